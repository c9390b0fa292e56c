package main

import (
	"errors"
	"fmt"
	"io/fs"
	"os"
	"path/filepath"
	"strings"
)

func main() {
	root, err := os.MkdirTemp("", "evalsymlinks")
	if err != nil {
		fmt.Println(err)
		return
	}
	defer os.RemoveAll(root)
	// Through the temporary folder's own links (if any), as the results are.
	root, err = filepath.EvalSymlinks(root)
	if err != nil {
		fmt.Println(err)
		return
	}
	must := func(err error) {
		if err != nil {
			panic(err)
		}
	}
	must(os.MkdirAll(filepath.Join(root, "a", "b"), 0o755))
	must(os.WriteFile(filepath.Join(root, "a", "b", "file"), []byte("x"), 0o644))
	must(os.Symlink("a/b", filepath.Join(root, "tob")))
	must(os.Symlink(filepath.Join(root, "a"), filepath.Join(root, "abs")))
	must(os.Symlink("../tob/file", filepath.Join(root, "a", "up")))
	must(os.Symlink("tob", filepath.Join(root, "chain")))
	must(os.Symlink("missing", filepath.Join(root, "dangling")))
	must(os.Symlink("loop2", filepath.Join(root, "loop1")))
	must(os.Symlink("loop1", filepath.Join(root, "loop2")))
	must(os.Symlink("b/..", filepath.Join(root, "a", "dotdot")))

	for _, p := range []string{
		"a", "a/b/file", "tob", "tob/file", "abs/b", "a/up", "chain/file",
		"a/./b/../b/", "abs/../tob", "a/dotdot/b", "a/b/file/", "a/b/file/.",
		"dangling", "a/none", "loop1",
	} {
		got, err := filepath.EvalSymlinks(filepath.Join(root, p) + suffix(p))
		if err != nil {
			fmt.Printf("%-14s error %s (not exist %v)\n", p, strings.ReplaceAll(err.Error(), root, "ROOT"),
				errors.Is(err, fs.ErrNotExist))
			continue
		}
		fmt.Printf("%-14s %s\n", p, strings.Replace(got, root, "ROOT", 1))
	}
	// A relative path stays relative.
	rel, err := filepath.EvalSymlinks(".")
	fmt.Println(rel, err)
}

// The trailing slash or dot a case ends with, which Join would drop.
func suffix(p string) string {
	switch {
	case strings.HasSuffix(p, "/"):
		return "/"
	case strings.HasSuffix(p, "/."):
		return "/."
	}
	return ""
}
