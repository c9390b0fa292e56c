package main

import (
	"bytes"
	"encoding/csv"
	"fmt"
	"os"
)

func main() {
	var buf bytes.Buffer
	w := csv.NewWriter(&buf)
	w.Write([]string{"plain", "with,comma", "with \"quote\"", "new\nline", " lead", ""})
	w.Write([]string{`\.`, "#x", "tab\tin"})
	w.Flush()
	fmt.Printf("%q %v\n", buf.String(), w.Error())

	buf.Reset()
	w = csv.NewWriter(&buf)
	w.Comma = '\t'
	w.UseCRLF = true
	w.WriteAll([][]string{{"a", "b c"}, {"x\ry", "z\r\nw"}})
	fmt.Printf("%q %v\n", buf.String(), w.Error())

	w = csv.NewWriter(&buf)
	w.Comma = '\n'
	fmt.Println(w.Write([]string{"a"}))

	out := csv.NewWriter(os.Stdout)
	out.Write([]string{"to", "stdout"})
	out.Flush()
}
