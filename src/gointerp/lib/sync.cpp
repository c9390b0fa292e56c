// Package sync: written in Go over channels. The program lock (see
// runtime/sched.h) makes the plain reads and writes between two calls
// atomic; a task waiting for a mutex is a task blocked on a channel, so a
// program that deadlocks on mutexes or wait groups is reported as one.
#include <string>

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

void Fatal(Task* t, Slot* args, Slot*, const void*) { t->Fatal("fatal error: " + std::string(Str(args))); }

}  // namespace

native::Package SyncPackage() { return {"sync", std::string(GoFile("sync/sync.go")), {{"fatal", Fatal, 3, 0}}}; }

}  // namespace gointerp::lib
