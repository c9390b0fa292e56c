// Package context: cancellation, deadlines and request values, written in
// Go over channels, sync.Mutex and time.AfterFunc. A cancelable context
// closes its done channel once and cancels the children registered with
// it; a child of a context this package did not make watches its parent
// from a goroutine of its own.
#include <string>

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"

namespace gointerp::lib {

native::Package ContextPackage() { return {"context", std::string(GoFile("context/context.go")), {}}; }

}  // namespace gointerp::lib
