// Package io/ioutil: the old names of io's and os's functions.
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"

namespace gointerp::lib {

native::Package IoutilPackage() { return {"io/ioutil", std::string(GoFile("io/ioutil/ioutil.go")), {}}; }

}  // namespace gointerp::lib
