/*
 * Maps a signal number to its constant's name and a short meaning by a linear search over one
 * constant table. Both public lookups go through find and return nullptr for any signal the table
 * does not list.
 */
#include "core/signame.h"

#include <signal.h>

namespace core {

namespace {

struct signalRow {
  int sig;
  const char* name;
  const char* meaning;
};

constexpr signalRow kSignals[] = {
    {SIGHUP, "SIGHUP", "hangup"},
    {SIGINT, "SIGINT", "interrupt"},
    {SIGQUIT, "SIGQUIT", "quit"},
    {SIGILL, "SIGILL", "illegal instruction"},
    {SIGABRT, "SIGABRT", "aborted"},
    {SIGBUS, "SIGBUS", "bus error"},
    {SIGFPE, "SIGFPE", "floating point exception"},
    {SIGKILL, "SIGKILL", "killed"},
    {SIGSEGV, "SIGSEGV", "segmentation fault"},
    {SIGPIPE, "SIGPIPE", "broken pipe"},
    {SIGTERM, "SIGTERM", "terminated"},
};

const signalRow* find(int sig) noexcept {
  for (const signalRow& r : kSignals) {
    // A plain scan is enough for eleven rows, and it needs no allocation or lock.
    if (r.sig == sig) return &r;
  }
  return nullptr;
}

}  // namespace

const char* SignalName(int sig) noexcept {
  const signalRow* r = find(sig);
  return r != nullptr ? r->name : nullptr;
}

const char* SignalMeaning(int sig) noexcept {
  const signalRow* r = find(sig);
  return r != nullptr ? r->meaning : nullptr;
}

}  // namespace core
