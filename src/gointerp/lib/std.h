// gointerp/lib/std.h: the standard packages offered to programs.
//
// Each package is Go source plus the C++ functions bound to its bodiless
// declarations (see gointerp/native/native.h). Packages written so far:
// fmt, errors, strings, strconv, os, unicode/utf8, sort, math, unicode, io, bytes, sync, time, regexp. The print functions of fmt write to
// os.Stdout, whose writes go to the program's output sink (`runtime::Program::output`) or, when it has none, to its
// print sink (`runtime::Program::print`), which the host replaces.
#pragma once

#include "gointerp/native/native.h"

namespace gointerp::lib {

// The registry of the standard packages (built once).
const native::Registry& Std();

// One registration function per package.
native::Package FmtPackage();
native::Package ErrorsPackage();
native::Package StringsPackage();
native::Package StrconvPackage();
native::Package OsPackage();
native::Package Utf8Package();
native::Package SortPackage();
native::Package MathPackage();
native::Package UnicodePackage();
native::Package IoPackage();
native::Package BytesPackage();
native::Package SyncPackage();
native::Package TimePackage();
native::Package JsonPackage();
native::Package RegexpPackage();

}  // namespace gointerp::lib
