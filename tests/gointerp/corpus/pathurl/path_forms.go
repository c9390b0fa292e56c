package main

import (
	"fmt"
	"path"
	"path/filepath"
)

func main() {
	for _, p := range []string{"", ".", "/", "//", "a/b/../c/./d/", "/../x", "a//b", "../../a", "abc/..", "/a/b/c.tar.gz", "noext.", ".hidden"} {
		dir, file := path.Split(p)
		fmt.Printf("%q clean=%q base=%q dir=%q ext=%q split=%q,%q abs=%v\n", p, path.Clean(p), path.Base(p), path.Dir(p), path.Ext(p), dir, file, path.IsAbs(p))
		fdir, ffile := filepath.Split(p)
		fmt.Printf("   fp clean=%q base=%q dir=%q ext=%q split=%q,%q abs=%v\n", filepath.Clean(p), filepath.Base(p), filepath.Dir(p), filepath.Ext(p), fdir, ffile, filepath.IsAbs(p))
	}
	fmt.Printf("%q %q %q %q\n", path.Join(), path.Join("", ""), path.Join("a", "", "b/", "../c"), path.Join("/", "x"))
	fmt.Printf("%q %q\n", filepath.Join("a", "b", "..", "c"), filepath.Join("", "/x/"))
	pats := []struct{ pat, name string }{
		{"*.go", "main.go"}, {"*.go", "dir/main.go"}, {"a/*/c", "a/b/c"}, {"a?c", "abc"}, {"a?c", "a/c"},
		{"[a-c]x", "bx"}, {"[^a-c]x", "bx"}, {"[!a-c]x", "dx"}, {"\\*", "*"}, {"[", "a"}, {"a[", "a"},
		{"[a-]", "b"}, {"*", ""}, {"**", "x/y"}, {"[\\]]", "]"}, {"x*y*z", "xaaybbz"}, {"[]a]", "]"},
	}
	for _, c := range pats {
		ok, err := path.Match(c.pat, c.name)
		fok, ferr := filepath.Match(c.pat, c.name)
		fmt.Printf("match %q %q: %v %v / %v %v\n", c.pat, c.name, ok, err, fok, ferr)
	}
	fmt.Println(path.ErrBadPattern)
	for _, r := range [][2]string{{"/a/b", "/a/b/c/d"}, {"/a/b/c", "/a/x"}, {"a", "b"}, {"/a", "b"}, {"a/b", "a/b"}, {"../a", "b"}, {".", "x/y"}} {
		rel, err := filepath.Rel(r[0], r[1])
		fmt.Printf("rel %q %q: %q %v\n", r[0], r[1], rel, err)
	}
	fmt.Printf("%q %q %q\n", filepath.SplitList(""), filepath.SplitList("/bin:/usr/bin"), filepath.ToSlash("a/b"))
	abs, err := filepath.Abs("/x/../y")
	fmt.Println(abs, err)
	rel, err := filepath.Abs("some/file")
	fmt.Println(filepath.IsAbs(rel), filepath.Base(rel), err)
	fmt.Println(string(filepath.Separator), string(filepath.ListSeparator), filepath.VolumeName("/a"))
}
