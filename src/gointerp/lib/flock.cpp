// Package varnetta/lib/flock: the published library of advisory file locks,
// its own Go source with the system's flock call as a native (the library
// calls it through package syscall, which the interpreter does not offer).
#include <sys/file.h>

#include <cerrno>

#include "core/error.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// flockFd(fd int, how int) (busy bool, reopen bool, msg string): never
// waits (the caller adds LOCK_NB to a lock it may wait for, and waits in Go).
void FlockFd(Task* t, Slot* a, Slot* r, const void*) {
  int how = 0;
  const auto op = a[1].i;
  if (op & 1) how |= LOCK_SH;
  if (op & 2) how |= LOCK_EX;
  if (op & 4) how |= LOCK_NB;
  if (op & 8) how |= LOCK_UN;
  if (::flock(static_cast<int>(a[0].i), how) == 0) return;
  const int e = errno;
  if (e == EWOULDBLOCK && (how & LOCK_NB) != 0) {
    r[0].u = 1;
    return;
  }
  r[1].u = e == EIO || e == EBADF ? 1 : 0;
  SetStr(t, r + 2, core::ErrnoText(e));
}

}  // namespace

native::Package FlockPackage() {
  native::Package p{"varnetta/lib/flock", "", {{"flockFd", FlockFd, 2, 5}}};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
