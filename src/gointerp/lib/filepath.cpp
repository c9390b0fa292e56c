// Package path/filepath: slash-separated paths, as on the hosts plugins run
// on; the lexical functions are package path's, Abs asks os for the working
// directory.
#include "gointerp/lib/std.h"

namespace gointerp::lib {

// Registers path/filepath as Go source with no natives, for slash-only paths. Separator is '/',
// ListSeparator is ':', VolumeName is always empty, and ToSlash and FromSlash return their input,
// so Rel's volume and UNC checks never change its result. Clean, Join, Split, Ext, Base, Dir and
// Match call package path; IsAbs only looks for a leading slash, and Abs joins a relative path
// onto os.Getwd. SplitList of "" gives an empty list, not one empty element. Rel example: base
// /a/b and target /a/c/d share /a/, leaving b with no separator, so one .. is written, then /c/d,
// giving ../c/d.
native::Package FilepathPackage() {
  // EvalSymlinks Lstats each element in turn. A link's target is put in front of the rest of the
  // path, resolving from / when the target is absolute, and more than 255 links fail. A .. climbs
  // the resolved prefix with Dir, and a non-folder followed by more path fails with errNotDir.
  // Glob recurses once per folder level that holds meta characters, up to 10000 levels; it sorts
  // each folder's names and treats I/O errors as no match. In Walk and WalkDir, SkipDir from a
  // folder skips that folder, and from a file skips its remaining siblings. WalkDir calls fn a
  // second time for a folder it cannot read, while Walk passes that error in its single call.
  return {"path/filepath",
          R"go(// Copyright 2009 The Go Authors. All rights reserved.
// Use of this source code is governed by a BSD-style
// license that can be found in the LICENSE file.

package filepath

import (
	"errors"
	"io/fs"
	"os"
	"path"
	"sort"
	"strings"
)

const (
	Separator     = '/'
	ListSeparator = ':'
)

var ErrBadPattern = path.ErrBadPattern

func Clean(p string) string                      { return path.Clean(p) }
func Join(elem ...string) string                 { return path.Join(elem...) }
func Split(p string) (dir, file string)          { return path.Split(p) }
func Ext(p string) string                        { return path.Ext(p) }
func Base(p string) string                       { return path.Base(p) }
func Dir(p string) string                        { return path.Dir(p) }
func IsAbs(p string) bool                        { return strings.HasPrefix(p, "/") }
func ToSlash(p string) string                    { return p }
func FromSlash(p string) string                  { return p }
func VolumeName(p string) string                 { return "" }
func volumeNameLen(p string) int                 { return 0 }
func sameWord(a, b string) bool                  { return a == b }
func Match(pattern, name string) (bool, error)   { return path.Match(pattern, name) }

func SplitList(p string) []string {
	if p == "" {
		return []string{}
	}
	return strings.Split(p, string(ListSeparator))
}

func Abs(p string) (string, error) {
	if IsAbs(p) {
		return Clean(p), nil
	}
	wd, err := os.Getwd()
	if err != nil {
		return "", err
	}
	return Join(wd, p), nil
}

func Rel(basepath, targpath string) (string, error) {
	baseVol := VolumeName(basepath)
	targVol := VolumeName(targpath)
	base := Clean(basepath)
	targ := Clean(targpath)
	if sameWord(targ, base) {
		return ".", nil
	}
	base = base[len(baseVol):]
	targ = targ[len(targVol):]
	if base == "." {
		base = ""
	} else if base == "" && volumeNameLen(baseVol) > 2 /* isUNC */ {
		base = string(Separator)
	}

	baseSlashed := len(base) > 0 && base[0] == Separator
	targSlashed := len(targ) > 0 && targ[0] == Separator
	if baseSlashed != targSlashed || !sameWord(baseVol, targVol) {
		return "", errors.New("Rel: can't make " + targpath + " relative to " + basepath)
	}
	bl := len(base)
	tl := len(targ)
	var b0, bi, t0, ti int
	for {
		for bi < bl && base[bi] != Separator {
			bi++
		}
		for ti < tl && targ[ti] != Separator {
			ti++
		}
		if !sameWord(targ[t0:ti], base[b0:bi]) {
			break
		}
		if bi < bl {
			bi++
		}
		if ti < tl {
			ti++
		}
		b0 = bi
		t0 = ti
	}
	if base[b0:bi] == ".." {
		return "", errors.New("Rel: can't make " + targpath + " relative to " + basepath)
	}
	if b0 != bl {
		seps := strings.Count(base[b0:bl], string(Separator))
		size := 2 + seps*3
		if tl != t0 {
			size += 1 + tl - t0
		}
		buf := make([]byte, size)
		n := copy(buf, "..")
		for i := 0; i < seps; i++ {
			buf[n] = Separator
			copy(buf[n+1:], "..")
			n += 3
		}
		if t0 != tl {
			buf[n] = Separator
			copy(buf[n+1:], targ[t0:])
		}
		return string(buf), nil
	}
	return targ[t0:], nil
}

// SkipDir, returned by a walk function, skips the folder it was called
// for (or, for a file, the rest of the folder holding it).
var SkipDir error = fs.SkipDir

// WalkFunc is the function Walk calls for each file and folder.
type WalkFunc func(path string, info fs.FileInfo, err error) error

// HasPrefix tells whether p begins with prefix (bytewise; kept for old
// callers).
func HasPrefix(p, prefix string) bool { return strings.HasPrefix(p, prefix) }

// EvalSymlinks gives p with every symbolic link in it followed, cleaned; a
// relative p gives a path relative to the current directory. Every element
// must exist.
func EvalSymlinks(p string) (string, error) {
	const maxLinks = 255
	links := 0
	dest := "" // what is resolved so far: "", "/", or a cleaned path
	if IsAbs(p) {
		dest = "/"
	}
	for rest := p; rest != ""; {
		elem, more := rest, false // more: a separator follows elem
		if i := strings.IndexByte(rest, '/'); i >= 0 {
			elem, rest, more = rest[:i], rest[i+1:], true
		} else {
			rest = ""
		}
		switch elem {
		case "", ".":
			continue
		case "..":
			last := dest[strings.LastIndexByte(dest, '/')+1:]
			switch {
			case dest == "" || last == "..":
				dest = Join(dest, "..")
			case dest != "/":
				dest = Dir(dest)
				if dest == "." {
					dest = ""
				}
			}
			continue
		}
		next := Join(dest, elem)
		if dest == "" {
			next = elem
		}
		fi, err := os.Lstat(next)
		if err != nil {
			return "", err
		}
		if fi.Mode()&fs.ModeSymlink == 0 {
			if !fi.IsDir() && more {
				return "", errNotDir
			}
			dest = next
			continue
		}
		if links++; links > maxLinks {
			return "", errors.New("EvalSymlinks: too many links")
		}
		link, err := os.Readlink(next)
		if err != nil {
			return "", err
		}
		if IsAbs(link) {
			dest = "/"
		}
		if rest != "" {
			link += "/" + rest
		}
		rest = link
	}
	if dest == "" {
		return ".", nil
	}
	return Clean(dest), nil
}

// What Go gives as syscall.ENOTDIR, by its text (syscall's source is not
// made part of every program using filepath for it).
var errNotDir = errors.New("not a directory")

// Glob returns the names of the files matching pattern, sorted within each
// folder; I/O errors are ignored, a malformed pattern is ErrBadPattern (so
// is one with more than 10000 levels of folders holding meta characters,
// rather than a recursion that exhausts the stack).
func Glob(pattern string) ([]string, error) { return globDepth(pattern, 0) }

func globDepth(pattern string, depth int) ([]string, error) {
	if _, err := Match(pattern, ""); err != nil {
		return nil, err
	}
	if depth == 10000 {
		return nil, ErrBadPattern
	}
	if !strings.ContainsAny(pattern, `*?[\`) {
		if _, err := os.Lstat(pattern); err != nil {
			return nil, nil
		}
		return []string{pattern}, nil
	}
	dir, file := Split(pattern)
	switch {
	case dir == "":
		dir = "."
	case dir != string(Separator):
		dir = dir[:len(dir)-1]
	}
	if !strings.ContainsAny(dir, `*?[\`) {
		return globIn(dir, file, nil)
	}
	if dir == pattern {
		return nil, ErrBadPattern
	}
	dirs, err := globDepth(dir, depth+1)
	if err != nil {
		return nil, err
	}
	var matches []string
	for _, d := range dirs {
		if matches, err = globIn(d, file, matches); err != nil {
			return matches, err
		}
	}
	return matches, nil
}

// globIn appends to matches the names in folder dir that match pattern.
func globIn(dir, pattern string, matches []string) ([]string, error) {
	fi, err := os.Stat(dir)
	if err != nil || !fi.IsDir() {
		return matches, nil
	}
	f, err := os.Open(dir)
	if err != nil {
		return matches, nil
	}
	names, _ := f.Readdirnames(-1)
	f.Close()
	sort.Strings(names)
	for _, n := range names {
		ok, err := Match(pattern, n)
		if err != nil {
			return matches, err
		}
		if ok {
			matches = append(matches, Join(dir, n))
		}
	}
	return matches, nil
}

// WalkDir calls fn for root and everything under it, each folder's entries
// in lexical order, without following symbolic links.
func WalkDir(root string, fn fs.WalkDirFunc) error {
	info, err := os.Lstat(root)
	if err != nil {
		err = fn(root, nil, err)
	} else {
		err = walkDirEntry(root, fs.FileInfoToDirEntry(info), fn)
	}
	if err == SkipDir {
		return nil
	}
	return err
}

func walkDirEntry(p string, d fs.DirEntry, fn fs.WalkDirFunc) error {
	if err := fn(p, d, nil); err != nil || !d.IsDir() {
		if err == SkipDir && d.IsDir() {
			err = nil
		}
		return err
	}
	entries, err := os.ReadDir(p)
	if err != nil {
		// A second call for the folder, with the error of reading it.
		if err = fn(p, d, err); err != nil {
			if err == SkipDir && d.IsDir() {
				err = nil
			}
			return err
		}
	}
	for _, e := range entries {
		if err := walkDirEntry(Join(p, e.Name()), e, fn); err != nil {
			if err == SkipDir {
				break
			}
			return err
		}
	}
	return nil
}

// Walk calls fn for root and everything under it, each folder's entries in
// lexical order, with each file's Lstat information.
func Walk(root string, fn WalkFunc) error {
	info, err := os.Lstat(root)
	if err != nil {
		err = fn(root, nil, err)
	} else {
		err = walkInfo(root, info, fn)
	}
	if err == SkipDir {
		return nil
	}
	return err
}

func walkInfo(p string, info fs.FileInfo, fn WalkFunc) error {
	if !info.IsDir() {
		return fn(p, info, nil)
	}
	var names []string
	f, err := os.Open(p)
	if err == nil {
		names, err = f.Readdirnames(-1)
		f.Close()
		sort.Strings(names)
	}
	// The folder itself, with the error of reading it if any.
	if err1 := fn(p, info, err); err != nil || err1 != nil {
		return err1
	}
	for _, name := range names {
		child := Join(p, name)
		ci, err := os.Lstat(child)
		if err != nil {
			if err := fn(child, ci, err); err != nil && err != SkipDir {
				return err
			}
			continue
		}
		if err := walkInfo(child, ci, fn); err != nil {
			if !ci.IsDir() || err != SkipDir {
				return err
			}
		}
	}
	return nil
}
)go",
          {}};
}

}  // namespace gointerp::lib
