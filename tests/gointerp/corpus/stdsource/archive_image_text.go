package main

import (
	"archive/zip"
	"bytes"
	"fmt"
	"image"
	"image/color"
	"image/gif"
	"image/jpeg"
	"image/png"
	"log"
	"mime"
	"mime/quotedprintable"
	"os"
	"regexp/syntax"
	"strings"
	"text/template/parse"
)

func main() {
	var buf bytes.Buffer
	zw := zip.NewWriter(&buf)
	w, _ := zw.Create("a.txt")
	w.Write([]byte("hello zip"))
	zw.Close()
	zr, err := zip.NewReader(bytes.NewReader(buf.Bytes()), int64(buf.Len()))
	fmt.Println(err, len(zr.File), zr.File[0].Name)

	img := image.NewPaletted(image.Rect(0, 0, 4, 4), color.Palette{color.Black, color.White})
	img.SetColorIndex(1, 1, 1)
	var g bytes.Buffer
	fmt.Println(gif.Encode(&g, img, nil))
	gi, err := gif.Decode(&g)
	fmt.Println(err, gi.Bounds(), gi.At(1, 1))
	var p bytes.Buffer
	fmt.Println(png.Encode(&p, img))
	pi, err := png.Decode(&p)
	fmt.Println(err, pi.Bounds())
	var j bytes.Buffer
	fmt.Println(jpeg.Encode(&j, img, &jpeg.Options{Quality: 90}))
	ji, err := jpeg.Decode(&j)
	fmt.Println(err, ji.Bounds())

	l := log.New(os.Stdout, "p: ", 0)
	l.Printf("logged %d", 3)

	fmt.Println(mime.TypeByExtension(".html"))
	mt, params, err := mime.ParseMediaType("text/plain; charset=utf-8")
	fmt.Println(mt, params, err)
	var q strings.Builder
	qw := quotedprintable.NewWriter(&q)
	qw.Write([]byte("caf\xc3\xa9 = ok"))
	qw.Close()
	fmt.Println(q.String())

	re, err := syntax.Parse(`a+b|c*`, syntax.Perl)
	fmt.Println(re, err, re.Simplify())
	prog, _ := syntax.Compile(re.Simplify())
	fmt.Println(prog.NumCap)

	trees, err := parse.Parse("t", "{{.Name}} has {{range .Items}}{{.}}{{end}}", "{{", "}}")
	fmt.Println(err, trees["t"].Root)
}
