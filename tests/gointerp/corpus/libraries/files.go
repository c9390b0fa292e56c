// Safe file writing and atomic file replacement: the file appears whole or
// not at all, with the permissions asked for, and no temporary file is left.
package main

import (
	"fmt"
	"os"
	"path/filepath"
	"sort"

	"varnetta/lib/atomicfile"
	"varnetta/lib/safefile"
)

func list(dir string) {
	ents, err := os.ReadDir(dir)
	if err != nil {
		fmt.Println(err)
		return
	}
	var names []string
	for _, e := range ents {
		info, _ := e.Info()
		names = append(names, fmt.Sprintf("%s(%v,%d)", e.Name(), info.Mode(), info.Size()))
	}
	sort.Strings(names)
	fmt.Println(" ", names)
}

func show(p string) {
	b, err := os.ReadFile(p)
	if err != nil {
		fmt.Println("  missing:", os.IsNotExist(err))
		return
	}
	fmt.Printf("  %q\n", b)
}

func main() {
	dir, err := os.MkdirTemp("", "libfiles")
	if err != nil {
		panic(err)
	}
	defer os.RemoveAll(dir)
	p := filepath.Join(dir, "a.txt")

	fmt.Println("safefile:")
	f, err := safefile.Create(p, 0o640)
	fmt.Println(err)
	fmt.Fprintf(f, "hello %d\n", 1)
	show(p)
	fmt.Println(f.Commit(), f.Close())
	show(p)
	list(dir)
	fmt.Println(f.Commit())
	f, _ = safefile.Create(p, 0o600)
	f.WriteString("never committed")
	fmt.Println(f.Close())
	show(p)
	list(dir)
	fmt.Println(safefile.WriteFile(p, []byte("second\n"), 0o600))
	show(p)
	list(dir)
	_, err = safefile.Create(filepath.Join(dir, "no", "such"), 0o600)
	fmt.Println(os.IsNotExist(err), safefile.ErrAlreadyCommitted)

	fmt.Println("renameio:")
	q := filepath.Join(dir, "b.txt")
	fmt.Println(renameio.WriteFile(q, []byte("atomic\n"), 0o644))
	show(q)
	t, err := renameio.NewPendingFile(q, renameio.WithPermissions(0o600))
	fmt.Println(err)
	t.Write([]byte("pending\n"))
	show(q)
	fmt.Println(t.CloseAtomicallyReplace(), t.Cleanup())
	show(q)
	t, _ = renameio.NewPendingFile(q)
	t.Write([]byte("dropped\n"))
	fmt.Println(t.Cleanup())
	show(q)
	list(dir)
	fmt.Println(renameio.WriteFile(q, []byte("kept mode\n"), 0o644, renameio.WithExistingPermissions()))
	list(dir)
	fmt.Println(renameio.TempDir(dir) == dir)
	fmt.Println(renameio.Symlink("a.txt", filepath.Join(dir, "link")))
	fi, err := os.Lstat(filepath.Join(dir, "link"))
	fmt.Println(fi.Mode()&os.ModeSymlink != 0, err)
	show(filepath.Join(dir, "link"))
	fmt.Println(renameio.Symlink("b.txt", filepath.Join(dir, "link")))
	show(filepath.Join(dir, "link"))
	err = renameio.WriteFile(filepath.Join(dir, "no", "such"), nil, 0o644)
	fmt.Println(os.IsNotExist(err))
	list(dir)
}
