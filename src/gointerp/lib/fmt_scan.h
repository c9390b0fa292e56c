// gointerp/lib/fmt_scan.h: fmt's scanning (Scan, Sscan, Fscan and their
// ln and f forms, the ScanState handed to Scanner methods).
//
// The scanning runs natively: the input is read a rune at a time, from the
// string itself, through the reader's ReadRune/UnreadRune when it has both,
// else through its Read a byte at a time (the one rune read ahead is then
// lost when the call returns). Scanner methods and the reader's methods are
// called back into the program. The Go part gives the errors their identity
// (io.EOF, io.ErrUnexpectedEOF, the reader's own).
//
// Thread safety: a scan belongs to the task that runs it.
#pragma once

#include <vector>

#include "gointerp/native/native.h"

namespace gointerp::lib {

// The natives of the scanning functions and types that fmt/fmt.go declares.
std::vector<native::Fn> FmtScanNatives();

}  // namespace gointerp::lib
