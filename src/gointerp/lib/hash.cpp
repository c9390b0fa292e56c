// Package hash: Go's own source.
#include "gointerp/lib/std.h"

namespace gointerp::lib {

// Package hash in Go source only: the interfaces Hash, Hash32 and Hash64, with the empty native
// list registering no native functions.
native::Package HashPackage() {
  return {"hash",
          R"go(// Copyright 2009 The Go Authors. All rights reserved.
// Use of this source code is governed by a BSD-style
// license that can be found in the LICENSE file.

package hash

import (
	"io"
)

type Hash interface {
	io.Writer

	Sum(b []byte) []byte

	Reset()

	Size() int

	BlockSize() int
}

type Hash32 interface {
	Hash
	Sum32() uint32
}

type Hash64 interface {
	Hash
	Sum64() uint64
}
)go",
          {}};
}

}  // namespace gointerp::lib
