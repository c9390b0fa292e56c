// debug/dump.h: debug dumps on SIGUSR1. (The header is not called debug.h:
// that name would shadow the standard library's own <debug/debug.h>.)
//
// Every SIGUSR1 makes a new directory, owner-only, in the system's
// temporary directory (TMPDIR, else /tmp) named after the program with a
// random suffix, and writes the dump files into it:
//   "stack"   the process's threads as far as the platform shows them: on
//             Linux every thread's id, name, scheduler state and wait
//             channel (from /proc/self/task), on every platform the
//             backtrace of the thread writing the dump;
//   a note    ("profiles-unavailable.txt") saying that heap and CPU
//             profiles are not available, since the build carries no
//             profiler.
// Files are created with mode 0666 before the umask; a file that cannot be
// created is skipped. Nothing is logged and failures are silent: a dump is a
// diagnostic aid and must never disturb the process.
//
// The signal handler only marks a dump as pending and writes one byte to a
// pipe; the dump itself is made on the serving thread. One signal can be
// pending: signals that arrive while one is pending are dropped, while a
// signal arriving during a dump makes one more dump afterwards.
//
// Thread safety: one serving call at a time per process (a second one
// returns at once). DumpDebugFiles may be called from any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/context.h"

namespace debug {

// The note written in place of the heap and CPU profiles.
inline constexpr std::string_view kProfilesNoteFile = "profiles-unavailable.txt";
// The largest stack text written; a larger one leaves "stack" empty.
inline constexpr size_t kMaxStackText = 134217728;  // 128 MiB

// Serves SIGUSR1 for the rest of the process's life, with dump directories
// named `name` plus a random suffix. Never returns; run it on a thread of
// its own.
[[noreturn]] void HandleDebugSignals(std::string_view name);

// As HandleDebugSignals, with the dump directories made under `tmpDir`
// (empty: the system's temporary directory), returning once `ctx` has
// ended; SIGUSR1 then gets back the disposition it had before.
void ServeDebugSignals(const core::Context& ctx, std::string_view name, const std::string& tmpDir);

// Writes the dump files into `dir` (which must exist).
void DumpDebugFiles(const std::string& dir);

// The text of the "stack" file.
std::string StackText();

}  // namespace debug
