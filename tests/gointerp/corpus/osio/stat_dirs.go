// os.Stat, Lstat, File.Stat, Mkdir, MkdirAll, MkdirTemp, ReadDir, File.ReadDir
// in pieces and os.DirFS through io/fs, in a folder of its own under the
// temporary folder: names, sizes, modes, the errors and what they match;
// names holding a NUL byte refused.
package main

import (
	"errors"
	"fmt"
	"io"
	"io/fs"
	"os"
	"sort"
)

func main() {
	dir, err := os.MkdirTemp("", "osx")
	if err != nil {
		fmt.Println(err)
		return
	}
	defer os.Remove(dir)
	fmt.Println(os.MkdirAll(dir+"/a/b/c", 0o750))
	fmt.Println(os.MkdirAll(dir+"/a/b/c", 0o750))
	fmt.Println(os.WriteFile(dir+"/a/f.txt", []byte("hello"), 0o640))
	err = os.Mkdir(dir+"/a", 0o700)
	fmt.Println(err != nil, errors.Is(err, fs.ErrExist), os.IsExist(err))
	st, err := os.Stat(dir + "/a/f.txt")
	fmt.Println(st.Name(), st.Size(), st.Mode(), st.IsDir(), err, st.ModTime().IsZero())
	st, err = os.Stat(dir + "/a/b/")
	fmt.Println(st.Name(), st.Mode(), st.IsDir(), err)
	_, err = os.Stat(dir + "/none")
	fmt.Println(errors.Is(err, fs.ErrNotExist), os.IsNotExist(err))
	f, _ := os.Open(dir + "/a/f.txt")
	fst, err := f.Stat()
	fmt.Println(fst.Size(), fst.Mode().IsRegular(), err)
	f.Close()
	_, err = f.Stat()
	fmt.Println(err != nil)
	ents, err := os.ReadDir(dir + "/a")
	for _, e := range ents {
		info, _ := e.Info()
		fmt.Println(e.Name(), e.IsDir(), e.Type(), info.Size() > 0)
	}
	fsys := os.DirFS(dir)
	data, err := fs.ReadFile(fsys, "a/f.txt")
	fmt.Println(string(data), err)
	var names []string
	fs.WalkDir(fsys, ".", func(p string, d fs.DirEntry, err error) error {
		names = append(names, p)
		return nil
	})
	sort.Strings(names)
	fmt.Println(names)
	_, err = fsys.Open("../x")
	fmt.Println(err)
	d, _ := os.Open(dir + "/a")
	e1, err1 := d.ReadDir(1)
	e2, err2 := d.ReadDir(5)
	e3, err3 := d.ReadDir(5)
	fmt.Println(len(e1), err1, len(e2), err2, len(e3), err3 == io.EOF)
	// A name holding a NUL byte names no file.
	for _, name := range []string{dir + "/nul\x00name", "\x00"} {
		_, err1 := os.Stat(name)
		err2 := os.WriteFile(name, nil, 0o600)
		_, err3 := os.Open(name)
		err4 := os.Mkdir(name, 0o700)
		_, err5 := os.ReadDir(name)
		err6 := os.Remove(name)
		for _, err := range []error{err1, err2, err3, err4, err5, err6} {
			fmt.Print(err.(*fs.PathError).Op, ": ", err.(*fs.PathError).Err, "; ")
		}
		fmt.Println()
	}
	os.Remove(dir + "/a/f.txt")
	os.Remove(dir + "/a/b/c")
	os.Remove(dir + "/a/b")
	os.Remove(dir + "/a")
	fmt.Println(os.ModeDir, os.ModePerm, os.PathSeparator, os.DevNull)
}
