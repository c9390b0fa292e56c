// Package io/ioutil: the old names of io's and os's functions.
#include "gointerp/lib/std.h"

namespace gointerp::lib {

native::Package IoutilPackage() {
  return {"io/ioutil",
          R"go(package ioutil

import (
	"io"
	"os"
)

func ReadAll(r io.Reader) ([]byte, error) { return io.ReadAll(r) }

func ReadFile(filename string) ([]byte, error) { return os.ReadFile(filename) }

func WriteFile(filename string, data []byte, perm os.FileMode) error {
	return os.WriteFile(filename, data, perm)
}

type nopCloser struct {
	io.Reader
}

func (nopCloser) Close() error { return nil }

func NopCloser(r io.Reader) io.ReadCloser { return nopCloser{r} }

var Discard io.Writer = io.Discard

func TempFile(dir, pattern string) (f *os.File, err error) { return os.CreateTemp(dir, pattern) }

func TempDir(dir, pattern string) (name string, err error) { return os.MkdirTemp(dir, pattern) }
)go",
          {}};
}

}  // namespace gointerp::lib
