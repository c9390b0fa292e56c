// Renames, symbolic links, modes and removal of trees, with the errors Go
// gives (paths shown relative to the temporary folder).
package main

import (
	"errors"
	"fmt"
	"io/fs"
	"io/ioutil"
	"os"
	"path/filepath"
	"sort"
	"strings"
)

var dir string

func show(err error) {
	if err == nil {
		fmt.Println("  <nil>")
		return
	}
	var le *os.LinkError
	var pe *os.PathError
	fmt.Printf("  %s link=%v path=%v notexist=%v exist=%v perm=%v\n", strings.ReplaceAll(err.Error(), dir, "D"),
		errors.As(err, &le), errors.As(err, &pe), os.IsNotExist(err), os.IsExist(err), errors.Is(err, fs.ErrExist))
}

func tree() {
	ents, _ := os.ReadDir(dir)
	var names []string
	for _, e := range ents {
		info, _ := e.Info()
		names = append(names, fmt.Sprintf("%s %v", e.Name(), info.Mode()))
	}
	sort.Strings(names)
	fmt.Println(" ", names)
}

func main() {
	var err error
	dir, err = os.MkdirTemp("", "links")
	if err != nil {
		panic(err)
	}
	defer os.RemoveAll(dir)
	j := func(p string) string { return filepath.Join(dir, p) }
	os.WriteFile(j("a"), []byte("A"), 0o644)
	os.Mkdir(j("d"), 0o755)
	os.Mkdir(j("e"), 0o755)

	fmt.Println("rename:")
	show(os.Rename(j("a"), j("b")))
	show(os.Rename(j("a"), j("c")))
	show(os.Rename(j("b"), j("d")))
	show(os.Rename(j("missing"), j("d")))
	show(os.Rename(j("e"), j("f")))
	show(os.Rename(j("b"), j("no/such")))
	tree()

	fmt.Println("symlink:")
	show(os.Symlink("b", j("l")))
	show(os.Symlink("b", j("l")))
	show(os.Symlink("x", j("no/such")))
	fi, err := os.Lstat(j("l"))
	fmt.Println(" ", fi.Mode()&os.ModeSymlink != 0, err)
	b, err := os.ReadFile(j("l"))
	fmt.Printf("  %q %v\n", b, err)

	fmt.Println("chmod:")
	show(os.Chmod(j("b"), 0o600))
	show(os.Chmod(j("b"), 0o640|os.ModeSticky))
	show(os.Chmod(j("missing"), 0o600))
	f, _ := os.Open(j("b"))
	show(f.Chmod(0o604))
	f.Close()
	show(f.Chmod(0o600))
	tree()

	fmt.Println("removeall:")
	os.MkdirAll(j("t/u/v"), 0o755)
	os.WriteFile(j("t/u/v/w"), nil, 0o644)
	os.WriteFile(j("t/x"), nil, 0o644)
	show(os.RemoveAll(j("t")))
	show(os.RemoveAll(j("t")))
	show(os.RemoveAll(j("missing/deeper")))
	show(os.RemoveAll(""))
	show(os.RemoveAll(dir + "/."))
	show(os.RemoveAll(j("b")))
	tree()

	fmt.Println("ioutil:")
	tf, err := ioutil.TempFile(dir, "pre*.suf")
	fmt.Println(" ", err, strings.HasPrefix(filepath.Base(tf.Name()), "pre"), strings.HasSuffix(tf.Name(), ".suf"))
	tf.Close()
	td, err := ioutil.TempDir(dir, "dir")
	st, _ := os.Stat(td)
	fmt.Println(" ", err, st.IsDir(), strings.HasPrefix(filepath.Base(td), "dir"))
	_, err = ioutil.TempFile(dir, "bad/pattern")
	show(err)
	os.WriteFile(j("0first"), []byte("12345"), 0o600)
	infos, err := ioutil.ReadDir(dir)
	for _, fi := range infos {
		if !strings.HasPrefix(fi.Name(), "pre") && !strings.HasPrefix(fi.Name(), "dir") {
			size := fi.Size()
			if fi.IsDir() {
				size = -1 // a folder's size depends on the file system
			}
			fmt.Println(" ", fi.Name(), size, fi.Mode(), fi.IsDir())
		}
	}
	fmt.Println(" ", len(infos), err)
	_, err = ioutil.ReadDir(j("missing"))
	show(err)
	_, err = ioutil.ReadDir(j("0first"))
	show(err)
	fmt.Println(os.Getuid() >= 0, os.Getgid() >= 0)
}
