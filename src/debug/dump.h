// debug/dump.h: debug dumps on SIGUSR1. (The header is not called debug.h:
// that name would shadow the standard library's own <debug/debug.h>.)
//
// Every SIGUSR1 makes a new directory, owner-only, in the system's
// temporary directory (TMPDIR, else /tmp) named after the program with a
// random suffix, and writes the dump files into it:
//   "stack"   a first line with the process id and the time, then
//             "Threads:", one line per thread (on Linux, from
//             /proc/self/task: id, name, scheduler state and the kernel
//             function it waits in), then "Stacks": for each thread a
//             header line with the same data and its frames, innermost
//             first ("  #0 module(function+0x12) [0x...]", C++ names
//             demangled). The thread writing the dump unwinds its own
//             stack; on Linux every other thread is asked, one at a time,
//             with the capture signal (below) to unwind its own stack in
//             the signal handler and send the frames back. A thread that
//             blocks that signal gets the line "(no answer: the thread
//             blocks signal N, ...)" at once; one that does not answer
//             within 500 ms (stuck in the kernel, or under a sanitizer
//             that defers signals) gets "(no answer within 500 ms: ...)",
//             and the dump moves on. Other platforms (macOS) have only the
//             writing thread's stack, followed by a line saying the other
//             threads' stacks are not available there. A text larger than
//             kMaxStackText leaves the file empty.
//   a note    ("profiles-unavailable.txt") saying that heap and CPU
//             profiles are not available, since the build carries no
//             profiler, and what "stack" holds instead.
// Frames name functions of the program itself only when the program
// exports its symbols (linked with -rdynamic); otherwise the module and
// offset serve with addr2line.
// Files are created with mode 0666 before the umask; a file that cannot be
// created is skipped. Nothing is logged and failures are silent: a dump is a
// diagnostic aid and must never disturb the process.
//
// The capture signal (Linux): SIGRTMIN + kStackSignalOffset, reserved for
// taking stacks. Its handler is installed for the whole process by the
// first dump, by ServeDebugSignals and by InstallCrashHandler
// (debug/crash.h), and is never removed: a request may still be queued on a
// thread that answers late. The handler ignores the signal unless this
// process sent it with a request, only unwinds into its own stack frame and
// writes to a pipe, and lets interrupted system calls restart where the
// kernel allows (poll, nanosleep and the like still return EINTR, as for
// any signal). Threads must not block the signal if their stacks are to be
// seen; children should start with it at its default disposition.
//
// The signal handler only marks a dump as pending and writes one byte to a
// pipe; the dump itself is made on the serving thread. One signal can be
// pending: signals that arrive while one is pending are dropped, while a
// signal arriving during a dump makes one more dump afterwards.
//
// Thread safety: one serving call at a time per process (a second one
// returns at once). DumpDebugFiles and StackText may be called from any
// thread; their captures of other threads' stacks run one at a time.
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
// The capture signal is SIGRTMIN plus this (Linux).
inline constexpr int kStackSignalOffset = 3;

// The capture signal's number; 0 where the platform takes no other
// thread's stack.
int StackCaptureSignal() noexcept;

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
