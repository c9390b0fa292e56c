// Package goroot tells whether a path names a standard package of a Go
// tree.
package goroot

import (
	"os"
	"path/filepath"
)

// IsStandardPackage reports whether path is a standard package of the gc
// toolchain's tree at goroot (a directory of its src). A gccgo toolchain is
// never found here.
func IsStandardPackage(goroot, compiler, path string) bool {
	switch compiler {
	case "gc":
		if goroot == "" {
			return false
		}
		fi, err := os.Stat(filepath.Join(goroot, "src", path))
		return err == nil && fi.IsDir()
	case "gccgo":
		return false
	default:
		panic("unknown compiler " + compiler)
	}
}
