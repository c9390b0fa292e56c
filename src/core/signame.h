// core/signame.h: the names of POSIX signals and what they mean.
//
// One table for the signals the program reports: the fatal ones of a crash
// report and those a child process is likely to end with. The meanings are
// Go's texts for the same signals ("segmentation fault", "terminated").
// Both lookups are async-signal-safe (a constant table, no allocation, no
// lock), so a signal handler may call them; any thread may.
#pragma once

namespace core {

// The signal's constant's name ("SIGSEGV"); nullptr for a signal not in
// the table.
const char* SignalName(int sig) noexcept;

// What the signal means ("segmentation fault"); nullptr for a signal not in
// the table.
const char* SignalMeaning(int sig) noexcept;

}  // namespace core
