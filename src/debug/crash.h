// debug/crash.h: a report on standard error when the process crashes.
//
// InstallCrashHandler puts, once per process, a handler on SIGSEGV, SIGBUS,
// SIGILL, SIGFPE and SIGABRT. On such a signal the handler writes to
// standard error:
//   - a line naming the signal, e.g.
//       "fatal signal 11 (SIGSEGV: segmentation fault), code 1, address 0x0, pid 4242";
//   - the stack of the crashing thread ("Stack of the crashing thread, tid
//     N "name":" and one line per frame);
//   - the stack of every other thread (on Linux: each thread is asked with
//     the capture signal of debug/dump.h and writes its own frames, one
//     thread after another, waiting at most 500 ms for each; a thread that
//     blocks the signal or does not answer gets a line saying so; elsewhere
//     a line says these stacks are not available);
//   - the line "end of the crash report".
// It then gives the signal back to the disposition that was in place
// before InstallCrashHandler (the default action, or a sanitizer's handler,
// which then writes its own report), so the process still dies of the
// signal: a fault is left to happen again on return, a sent signal is
// raised again.
//
// Frames are written by the platform's symbolizer (module, mangled name,
// offset, address); names of functions in the program itself appear only
// when the program exports its symbols (linked with -rdynamic), otherwise
// the offsets serve with addr2line.
//
// The handler makes only async-signal-safe calls. A second fatal signal on
// the thread writing the report gets the default action at once; one on
// another thread waits (at most 30 s) for the report, which ends the
// process. A stack overflow is reported when the crashing thread has an
// alternate signal stack: InstallCrashHandler gives the calling thread one,
// and other threads get one by calling UseAltSignalStack.
//
// Thread safety: both functions may be called from any thread, any number
// of times.
#pragma once

namespace debug {

// Installs the crash handler (the first call; later calls only give the
// calling thread an alternate signal stack). Also installs the handler of
// the capture signal (debug/dump.h) and unblocks the fatal signals and the
// capture signal in the calling thread, whose mask new threads inherit.
// Failures leave the signal concerned as it was, silently.
void InstallCrashHandler() noexcept;

// Gives the calling thread an alternate signal stack, freed when the thread
// ends, unless it has one already.
void UseAltSignalStack() noexcept;

}  // namespace debug
