package main

import (
	"fmt"
	"io"
	"os"
	"path/filepath"
	"sort"
)

func names(infos []os.FileInfo) []string {
	var out []string
	for _, fi := range infos {
		if fi.IsDir() {
			out = append(out, fi.Name()+"/")
			continue
		}
		out = append(out, fmt.Sprintf("%s:%d", fi.Name(), fi.Size()))
	}
	sort.Strings(out)
	return out
}

func main() {
	dir, err := os.MkdirTemp("", "readdir")
	if err != nil {
		panic(err)
	}
	defer os.RemoveAll(dir)
	os.WriteFile(filepath.Join(dir, "a.txt"), []byte("abc"), 0o644)
	os.WriteFile(filepath.Join(dir, "b.txt"), []byte("hello"), 0o644)
	os.Mkdir(filepath.Join(dir, "sub"), 0o755)

	f, _ := os.Open(dir)
	all, err := f.Readdir(-1)
	fmt.Println(names(all), err)
	more, err := f.Readdir(-1)
	fmt.Println(more != nil, len(more), err)
	f.Close()

	// In steps: io.EOF once every entry is given.
	f, _ = os.Open(dir)
	var got []os.FileInfo
	for {
		infos, err := f.Readdir(2)
		got = append(got, infos...)
		if err == io.EOF {
			fmt.Println("eof", infos != nil, len(infos))
			break
		}
		if err != nil || len(infos) == 0 || len(infos) > 2 {
			fmt.Println("unexpected", len(infos), err)
			break
		}
	}
	fmt.Println(names(got))
	f.Close()

	empty, _ := os.MkdirTemp(dir, "empty")
	e, _ := os.Open(empty)
	infos, err := e.Readdir(-1)
	fmt.Println(infos != nil, len(infos), err)
	infos, err = e.Readdir(1)
	fmt.Println(infos != nil, len(infos), err)
	e.Close()

	// A closed file.
	infos, err = e.Readdir(-1)
	fmt.Println(infos != nil, len(infos), err != nil)
}
