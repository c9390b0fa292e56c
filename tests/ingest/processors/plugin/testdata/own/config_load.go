// Reads each text of `cases` (added by the test) with config.LoadConfigBytes
// into a record that starts with the same preset values each time, and
// prints the record and the error, one block per case.
package main

import (
	"fmt"
	"sort"
	"strings"

	"varnetta/ingest/config"
)

type Level int
type Word string

type Global struct {
	config.IngestStreamConfig
	Name   string
	Word   Word
	Flag   bool
	Small  int8
	Port   uint16
	Count  int
	Mode   Level
	Ratio  float64
	Half   float32
	Item   []string
	Num    []int32
	Opt    *int64
	Opts   *[]string
	Hexy   int `inibind:"hex-only,int=h"`
	Other  chan int
	hidden string
}

type Stream struct {
	Tag_Name string
	Match    []string
}

type File struct {
	Global         Global
	Default_Stream Stream
	Stream         map[string]*Stream
	Preprocessor   map[string]*config.VariableConfig
	Raw            map[string]string `inibind:",section=raw"`
	Bad            map[string]int
}

func list(l []string) string { return "[" + strings.Join(l, ",") + "]" }

func sorted(ks []string) []string {
	sort.Strings(ks)
	return ks
}

func dump(f *File) string {
	g := &f.Global
	var b strings.Builder
	fmt.Fprintf(&b, "comp=%v name=%q word=%q flag=%v small=%d port=%d count=%d mode=%d ratio=%g half=%g item=%s num=",
		g.Enable_Compression, g.Name, string(g.Word), g.Flag, g.Small, g.Port, g.Count, int(g.Mode), g.Ratio,
		float64(g.Half), list(g.Item))
	b.WriteString("[")
	for i, n := range g.Num {
		if i > 0 {
			b.WriteString(",")
		}
		fmt.Fprintf(&b, "%d", n)
	}
	b.WriteString("] opt=")
	if g.Opt == nil {
		b.WriteString("nil")
	} else {
		fmt.Fprintf(&b, "%d", *g.Opt)
	}
	b.WriteString(" opts=")
	if g.Opts == nil {
		b.WriteString("nil")
	} else {
		b.WriteString(list(*g.Opts))
	}
	fmt.Fprintf(&b, " hexy=%d\n", g.Hexy)
	fmt.Fprintf(&b, "default tag=%q match=%s\n", f.Default_Stream.Tag_Name, list(f.Default_Stream.Match))
	var names []string
	for k := range f.Stream {
		names = append(names, k)
	}
	for _, k := range sorted(names) {
		fmt.Fprintf(&b, "stream %q tag=%q match=%s\n", k, f.Stream[k].Tag_Name, list(f.Stream[k].Match))
	}
	names = nil
	for k := range f.Preprocessor {
		names = append(names, k)
	}
	for _, k := range sorted(names) {
		fmt.Fprintf(&b, "pp %q", k)
		vc := f.Preprocessor[k]
		var vn []string
		for n := range vc.Vals {
			vn = append(vn, n)
		}
		for _, n := range sorted(vn) {
			fmt.Fprintf(&b, " %s=%s", n, list(vc.Vals[n]))
		}
		b.WriteString("\n")
	}
	names = nil
	for k := range f.Raw {
		names = append(names, k)
	}
	for _, k := range sorted(names) {
		fmt.Fprintf(&b, "raw %q=%q\n", k, f.Raw[k])
	}
	return b.String()
}

func main() {
	for _, c := range cases {
		f := &File{Stream: map[string]*Stream{"pre": {Tag_Name: "t0"}}}
		f.Global.Name = "preset"
		f.Global.Item = []string{"p"}
		err := config.LoadConfigBytes(f, []byte(c))
		fmt.Print(dump(f))
		if err != nil {
			fmt.Printf("err=%s\n", err.Error())
		}
		fmt.Println("--")
	}
}
