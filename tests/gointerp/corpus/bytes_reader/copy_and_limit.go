package main

import (
	"bytes"
	"fmt"
	"io"
	"strings"
)

func main() {
	r := bytes.NewReader([]byte("0123456789"))
	var sb strings.Builder
	n, err := io.Copy(&sb, io.LimitReader(r, 4))
	fmt.Println(n, err, sb.String())
	sec := io.NewSectionReader(r, 2, 5)
	all, _ := io.ReadAll(sec)
	fmt.Println(string(all), sec.Size())
	var out bytes.Buffer
	r.Seek(0, io.SeekStart)
	n, err = r.WriteTo(&out)
	fmt.Println(n, err, out.String())
	multi := io.MultiReader(strings.NewReader("ab"), bytes.NewReader([]byte("cd")))
	m, _ := io.ReadAll(multi)
	fmt.Println(string(m))
	full := make([]byte, 4)
	_, err = io.ReadFull(bytes.NewReader([]byte("xy")), full)
	fmt.Println(err)
	_, err = io.ReadFull(bytes.NewReader(nil), full)
	fmt.Println(err)
	var tee bytes.Buffer
	tr := io.TeeReader(strings.NewReader("tee"), &tee)
	io.ReadAll(tr)
	fmt.Println(tee.String())
}
