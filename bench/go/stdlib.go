// Go 1.19's side of gointerp_stdlib_bench: gzip and gunzip of 1 MB, a
// reflect loop over a struct's fields, a text/template execution and an
// encoding/xml Unmarshal, the same work as the interpreter's programs.
// Prints milliseconds per MB and microseconds per operation.
//
//	GO111MODULE=off taskset -c 4,5 go run bench/go/stdlib.go
package main

import (
	"bytes"
	"compress/gzip"
	"encoding/xml"
	"fmt"
	"io"
	"reflect"
	"strings"
	"text/template"
	"time"
)

func input() []byte {
	words := []string{"error", "info", "host", "varnetta", "ingest", "time=", "status", "ok", "12345", "\n",
		"user", "GET /index.html"}
	buf := make([]byte, 0, 1<<20+64)
	x := uint32(1)
	for len(buf) < 1<<20 {
		x = x*1664525 + 1013904223
		buf = append(buf, words[(x>>28)%uint32(len(words))]...)
		buf = append(buf, ' ')
	}
	return buf[:1<<20]
}

type rec struct {
	Name  string
	Count int
	Tags  []string
	Score float64
}

var total int

type item struct {
	Name  string
	Count int
}

type entry struct {
	ID   int    `xml:"id,attr"`
	Host string `xml:"host"`
	Msg  string `xml:"msg"`
}

type doc struct {
	Entries []entry `xml:"entry"`
}

func timeIt(name string, reps int, unit string, scale float64, f func()) {
	start := time.Now()
	for rep := 0; rep < reps; rep++ {
		f()
	}
	per := float64(time.Since(start).Nanoseconds()) / float64(reps)
	fmt.Printf("%-18s %.3f %s\n", name, per/scale, unit)
}

func main() {
	in := input()
	var out bytes.Buffer
	timeIt("gzip 1MB", 20, "ms/MB", 1e6, func() {
		out.Reset()
		w := gzip.NewWriter(&out)
		w.Write(in)
		w.Close()
	})
	z := append([]byte(nil), out.Bytes()...)
	plain := make([]byte, len(in))
	timeIt("gunzip 1MB", 20, "ms/MB", 1e6, func() {
		r, _ := gzip.NewReader(bytes.NewReader(z))
		io.ReadFull(r, plain)
	})

	r := rec{Name: "abc", Tags: []string{"x", "y"}, Score: 1.5}
	timeIt("reflect loop", 200000, "us/op", 1e3, func() {
		v := reflect.ValueOf(&r).Elem()
		t := v.Type()
		for j := 0; j < v.NumField(); j++ {
			f := v.Field(j)
			switch f.Kind() {
			case reflect.Int:
				f.SetInt(f.Int() + 1)
			case reflect.String:
				total += f.Len()
			case reflect.Slice:
				total += f.Len()
			case reflect.Float64:
				f.SetFloat(f.Float() * 1.0001)
			}
			total += len(t.Field(j).Name)
		}
	})

	t := template.Must(template.New("t").Parse("{{range .}}{{.Name}}: {{.Count}}{{if gt .Count 10}} many{{end}}\n{{end}}"))
	var items []item
	for i := 0; i < 20; i++ {
		items = append(items, item{Name: "name", Count: i})
	}
	var tout bytes.Buffer
	timeIt("template execute", 20000, "us/op", 1e3, func() {
		tout.Reset()
		t.Execute(&tout, items)
	})

	var sb strings.Builder
	sb.WriteString("<doc>")
	for i := 0; i < 10; i++ {
		sb.WriteString("<entry id=\"7\"><host>alpha.example</host><msg>disk usage at 91 percent</msg></entry>")
	}
	sb.WriteString("</doc>")
	data := []byte(sb.String())
	timeIt("xml unmarshal", 20000, "us/op", 1e3, func() {
		var d doc
		xml.Unmarshal(data, &d)
	})
}
