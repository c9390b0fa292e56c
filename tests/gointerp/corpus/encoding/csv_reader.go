package main

import (
	"encoding/csv"
	"errors"
	"fmt"
	"io"
	"strings"
)

func readAll(name, in string, setup func(r *csv.Reader)) {
	r := csv.NewReader(strings.NewReader(in))
	if setup != nil {
		setup(r)
	}
	recs, err := r.ReadAll()
	fmt.Printf("%s: %q %v\n", name, recs, err)
	var pe *csv.ParseError
	if errors.As(err, &pe) {
		fmt.Println("  at", pe.StartLine, pe.Line, pe.Column, pe.Err)
	}
}

func main() {
	readAll("simple", "a,b,c\n1,2,3\n", nil)
	readAll("quoted", "\"a \"\"q\"\"\",\"multi\nline\",x\r\n", nil)
	readAll("empty", "", nil)
	readAll("blank lines", "\n\na,b\n\n", nil)
	readAll("no final newline", "x,y", nil)
	readAll("field count", "a,b\nc\n", nil)
	readAll("fixed count", "a,b\nc,d,e\n", func(r *csv.Reader) { r.FieldsPerRecord = 2 })
	readAll("any count", "a,b\nc\n", func(r *csv.Reader) { r.FieldsPerRecord = -1 })
	readAll("bare quote", "a,b\"c\n", nil)
	readAll("lazy", "a,b\"c\",\"d\"e\"\n", func(r *csv.Reader) { r.LazyQuotes = true })
	readAll("extra quote", "\"abc\"d,e\n", nil)
	readAll("unterminated", "\"abc\n", nil)
	readAll("semicolon", "a;b;\"c;d\"\n", func(r *csv.Reader) { r.Comma = ';' })
	readAll("comment", "#x,y\na,b\n", func(r *csv.Reader) { r.Comment = '#' })
	readAll("trim", "  a,  \"b\"\n", func(r *csv.Reader) { r.TrimLeadingSpace = true })
	readAll("bad comma", "a,b\n", func(r *csv.Reader) { r.Comma = '"' })

	r := csv.NewReader(strings.NewReader("h1,h2\nv1,v2\n"))
	r.ReuseRecord = true
	for {
		rec, err := r.Read()
		if err == io.EOF {
			fmt.Println("EOF")
			break
		}
		line, col := r.FieldPos(1)
		fmt.Println(rec, err, line, col, r.InputOffset())
	}
}
