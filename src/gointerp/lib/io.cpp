// Package io: the interfaces and helpers, all in Go.
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"

namespace gointerp::lib {

native::Package IoPackage() { return {"io", std::string(GoFile("io/io.go")), {}}; }

}  // namespace gointerp::lib
