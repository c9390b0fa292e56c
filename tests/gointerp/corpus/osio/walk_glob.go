// Walking a tree and matching names: Walk and WalkDir visit each folder's
// entries in lexical order and honour SkipDir for folders and files; Glob
// matches one level at a time (meta characters in folders too), ignores
// unreadable folders and reports a malformed pattern. Readlink reads links.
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
	root, err := os.MkdirTemp("", "walk")
	if err != nil {
		fmt.Println(err)
		return
	}
	defer os.RemoveAll(root)
	for _, d := range []string{"b/x", "a/y/z", "c", "a/skip/deep"} {
		os.MkdirAll(filepath.Join(root, d), 0o755)
	}
	for _, f := range []string{"b/x/1.txt", "a/2.log", "a/1.txt", "a/y/z/3.txt", "top.txt", "c/k.txt", "a/skip/s.txt"} {
		os.WriteFile(filepath.Join(root, f), []byte(f), 0o644)
	}
	os.Symlink("top.txt", filepath.Join(root, "link"))
	rel := func(p string) string {
		r, _ := filepath.Rel(root, p)
		return r
	}

	fmt.Println("-- WalkDir")
	err = filepath.WalkDir(root, func(p string, d fs.DirEntry, err error) error {
		if err != nil {
			return err
		}
		if d.IsDir() && d.Name() == "skip" {
			return filepath.SkipDir
		}
		fmt.Println(rel(p), d.IsDir(), d.Type()&fs.ModeSymlink != 0)
		return nil
	})
	fmt.Println("err:", err)

	fmt.Println("-- Walk, SkipDir from a file skips the rest of its folder")
	err = filepath.Walk(root, func(p string, info fs.FileInfo, err error) error {
		if err != nil {
			return err
		}
		fmt.Println(rel(p), info.IsDir(), info.Size() > 0)
		if info.Name() == "1.txt" {
			return filepath.SkipDir
		}
		return nil
	})
	fmt.Println("err:", err)

	fmt.Println("-- a stop error ends the walk and is returned")
	stop := errors.New("stop")
	n := 0
	err = filepath.WalkDir(root, func(p string, d fs.DirEntry, err error) error {
		n++
		if n == 3 {
			return stop
		}
		return nil
	})
	fmt.Println(n, err == stop)

	fmt.Println("-- a root that is missing")
	err = filepath.Walk(filepath.Join(root, "none"), func(p string, info fs.FileInfo, err error) error {
		fmt.Println(rel(p), info == nil, errors.Is(err, fs.ErrNotExist))
		return err
	})
	fmt.Println(errors.Is(err, fs.ErrNotExist))
	err = filepath.WalkDir(filepath.Join(root, "none"), func(p string, d fs.DirEntry, err error) error {
		fmt.Println(rel(p), d == nil, errors.Is(err, fs.ErrNotExist))
		return nil
	})
	fmt.Println(err)

	fmt.Println("-- Glob")
	for _, pat := range []string{"*.txt", "a/*", "*/*.txt", "*/*/*/*.txt", "[ab]/?.*", "none*", "top.txt", "nothing", "link", "a/[", "*/["} {
		m, err := filepath.Glob(filepath.Join(root, pat))
		var out []string
		for _, p := range m {
			out = append(out, rel(p))
		}
		fmt.Printf("%-12s %q %v %v\n", pat, strings.Join(out, " "), m == nil, err)
	}

	fmt.Println("-- Readlink")
	t, err := os.Readlink(filepath.Join(root, "link"))
	fmt.Println(t, err)
	_, err = os.Readlink(filepath.Join(root, "top.txt"))
	fmt.Println(strings.ReplaceAll(err.Error(), root, "ROOT"))
	_, err = os.Readlink(filepath.Join(root, "none"))
	fmt.Println(strings.ReplaceAll(err.Error(), root, "ROOT"), errors.Is(err, fs.ErrNotExist))
}
