// File-type detection from first bytes: every kind of match, the kind
// groups, the tables of supported types, a type and matcher of our own, and
// readers and files.
package main

import (
	"bytes"
	"fmt"
	"os"
	"path/filepath"
	"strings"

	"varnetta/lib/filetype"
)

func main() {
	samples := []struct {
		name string
		head []byte
	}{
		{"png", []byte("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR")},
		{"jpeg", []byte{0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F'}},
		{"gif", []byte("GIF89a\x01\x00\x01\x00")},
		{"pdf", []byte("%PDF-1.7\n")},
		{"zip", []byte("PK\x03\x04\x14\x00\x00\x00")},
		{"gzip", []byte{0x1f, 0x8b, 8, 0, 0, 0, 0, 0}},
		{"bz2", []byte("BZh91AY&SY")},
		{"7z", []byte{'7', 'z', 0xbc, 0xaf, 0x27, 0x1c, 0, 4}},
		{"elf", []byte("\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00")},
		{"exe", []byte("MZ\x90\x00\x03\x00")},
		{"mp3", []byte("ID3\x03\x00\x00\x00\x00\x00\x00")},
		{"wav", []byte("RIFF\x24\x00\x00\x00WAVEfmt ")},
		{"sqlite", []byte("SQLite format 3\x00")},
		{"woff2", []byte("wOF2\x00\x01\x00\x00")},
		{"tar", append(make([]byte, 257), []byte("ustar\x0000")...)},
		{"mp4", []byte("\x00\x00\x00\x18ftypmp42\x00\x00\x00\x00mp42isom")},
		{"text", []byte("plain text, no magic")},
		{"empty", nil},
	}
	for _, s := range samples {
		k, err := filetype.Match(s.head)
		fmt.Printf("%-6s %-6s %-30s %s/%s %v img=%v arc=%v aud=%v vid=%v doc=%v font=%v app=%v\n", s.name, k.Extension,
			k.MIME.Value, k.MIME.Type, k.MIME.Subtype, err, filetype.IsImage(s.head), filetype.IsArchive(s.head),
			filetype.IsAudio(s.head), filetype.IsVideo(s.head), filetype.IsDocument(s.head), filetype.IsFont(s.head),
			filetype.IsApplication(s.head))
	}
	png := samples[0].head
	fmt.Println(filetype.Is(png, "png"), filetype.Is(png, "jpg"), filetype.Is(png, "nope"), filetype.IsExtension(png, "png"))
	fmt.Println(filetype.IsMIME(png, "image/png"), filetype.IsMIME(png, "image/jpeg"), filetype.Matches(png), filetype.Matches([]byte("x")))
	fmt.Println(filetype.IsSupported("jpg"), filetype.IsSupported("docx"), filetype.IsSupported("txt"))
	fmt.Println(filetype.IsMIMESupported("application/pdf"), filetype.IsMIMESupported("text/plain"))
	g := filetype.GetType("png")
	fmt.Println(g.Extension, g.MIME.Value, filetype.IsType(png, g), filetype.GetType("nothing") == filetype.Unknown)
	k, err := filetype.Image(samples[1].head)
	fmt.Println(k.Extension, err)
	k, err = filetype.Archive(samples[1].head)
	fmt.Println(k.Extension, err)
	k, err = filetype.Get(samples[3].head)
	fmt.Println(k.Extension, err)

	// A type of our own, found by a matcher of our own.
	foo := filetype.AddType("foo", "application/x-foo")
	filetype.AddMatcher(foo, func(buf []byte) bool { return bytes.HasPrefix(buf, []byte("FOO!")) })
	k, err = filetype.Match([]byte("FOO!bar"))
	fmt.Println(k.Extension, k.MIME.Value, k == foo, err, filetype.IsSupported("foo"), filetype.Is([]byte("FOO!"), "foo"))

	k, err = filetype.MatchReader(strings.NewReader("GIF87a" + strings.Repeat("x", 10000)))
	fmt.Println(k.Extension, err)
	dir, err := os.MkdirTemp("", "filetype")
	if err != nil {
		panic(err)
	}
	defer os.RemoveAll(dir)
	p := filepath.Join(dir, "f.bin")
	os.WriteFile(p, samples[4].head, 0o644)
	k, err = filetype.MatchFile(p)
	fmt.Println(k.Extension, err)
	_, err = filetype.MatchFile(filepath.Join(dir, "missing"))
	fmt.Println(os.IsNotExist(err))
}
