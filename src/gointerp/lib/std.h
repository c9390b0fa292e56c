// gointerp/lib/std.h: the standard packages offered to programs.
//
// Each package is Go source plus the C++ functions bound to its bodiless
// declarations (see gointerp/native/native.h). Packages written so far:
// fmt, errors, strings, strconv, os, unicode/utf8, unicode, io, bytes, sync,
// sync/atomic, time, regexp, encoding/json, context, net,
// crypto/{aes,des,rc4,rand}, html, io/ioutil, runtime (its Error interface). The
// print functions of fmt write to os.Stdout, whose writes go to the program's output sink
// (`runtime::Program::output`) or, when it has none, to its print sink (`runtime::Program::print`), which the
// host replaces.
//
// Others are Go's own source with natives (`native::Package::goSource`; the
// registry's provider gives their files, gointerp/stdsrc): math (the
// conversions through unsafe and the amd64 assembly stubs), internal/cpu
// (its stubs, which report no processor features), compress/flate (matchLen),
// sort (the slice access of Slice and its kin, and Ints), hash/crc32 (its
// processor-specific updates),
// crypto/{md5,sha1,sha256,
// sha512} (block functions and one-shot sums over libcrypto), crypto/cipher
// (its XOR stub), crypto/subtle, crypto/internal/subtle and
// crypto/internal/boring/sig.
#pragma once

#include "gointerp/native/native.h"

namespace gointerp::lib {

// The registry of the standard packages (built once).
const native::Registry& Std();

// The process's shared importer of the standard packages: the registry's
// packages and Go's own sources, each checked once for every program that
// imports it (made on first use; never destroyed, as threads may use it
// to the end). A program using it parses and checks with its interner and
// universe (types/importer.h).
types::SharedImporter& SharedStd();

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
native::Package RegexpPackage();
native::Package JsonPackage();
native::Package ContextPackage();
native::Package AtomicPackage();
native::Package Md5Package();
native::Package Sha1Package();
native::Package Sha256Package();
native::Package Crc32Package();
native::Package BinaryPackage();
native::Package HtmlPackage();
native::Package IoutilPackage();
native::Package NetPackage();
native::Package RuntimePackage();
native::Package CpuPackage();
native::Package Sha512Package();
native::Package BoringSigPackage();
native::Package CipherPackage();
native::Package InternalSubtlePackage();
native::Package AesPackage();
native::Package DesPackage();
native::Package Rc4Package();
native::Package CryptoRandPackage();
native::Package SubtlePackage();
native::Package DebugPackage();
native::Package FlockPackage();
native::Package MultipartPackage();
native::Package FlatePackage();
native::Package BbigPackage();
native::Package BigPackage();
native::Package EllipticPackage();
native::Package Curve25519Package();
native::Package UserPackage();
native::Package ExecPackage();
// Package os's processes, pipes and environment (os_exec.cpp): Go source
// joined to os's, and its natives.
std::string OsProcessSource();
std::vector<native::Fn> OsProcessFns();
// Package os's error result for errno `e`: its text and kind, into the
// four slots at `res`.
void SetOsErrno(runtime::Task* t, runtime::Slot* res, int e);
// os.Exit(code int): the program ends at once with that status.
void OsExit(runtime::Task* t, runtime::Slot* args, runtime::Slot* res, const void* data);
native::Package ReflectPackage();
native::Package SyscallPackage();
native::Package MaphashPackage();
native::Package BytealgPackage();
native::Package GoBuildPackage();
native::Package GorootPackage();
native::Package SrcimporterPackage();
// runtime/pprof, runtime/trace and internal/abi (pprof.cpp).
native::Package PprofPackage();
native::Package TracePackage();
native::Package AbiPackage();

}  // namespace gointerp::lib
