/*
 * Builds the registry of standard packages once and, from it, a shared importer for the whole
 * process. Each registration function in the list is called in turn, and its package is
 * registered. Then the loader's source provider is attached so Go's own files can be found.
 * SharedStd's importer fills any SourceImporter it is given from that registry, so its first use
 * also builds the registry.
 */
#include "gointerp/lib/std.h"

#include <stdexcept>

#include "gointerp/stdsrc/stdsrc.h"

namespace gointerp::lib {

const native::Registry& Std() {
  // A function-local static set by a lambda: the lambda runs once even if threads race on the
  // first call; if it throws, the static stays unset and the next call tries again.
  static const native::Registry reg = [] {
    native::Registry r;
    // One package a line.
    // clang-format off
    for (auto make : {
             // A Register result that tests true is rethrown as std::logic_error carrying its
             // message, so one bad package table stops the whole registry from being built.
             FmtPackage,
             ErrorsPackage,
             StringsPackage,
             StrconvPackage,
             OsPackage,
             Utf8Package,
             SortPackage,
             MathPackage,
             UnicodePackage,
             IoPackage,
             BytesPackage,
             SyncPackage,
             TimePackage,
             RegexpPackage,
             JsonPackage,
             ContextPackage,
             AtomicPackage,
             NetPackage,
             Md5Package,
             Sha1Package,
             Sha256Package,
             Crc32Package,
             BinaryPackage,
             HtmlPackage,
             IoutilPackage,
             RuntimePackage,
             CpuPackage,
             Sha512Package,
             BoringSigPackage,
             CipherPackage,
             InternalSubtlePackage,
             AesPackage,
             DesPackage,
             Rc4Package,
             CryptoRandPackage,
             SubtlePackage,
             DebugPackage,
             FlockPackage,
             MultipartPackage,
             FlatePackage,
             BbigPackage,
             BigPackage,
             EllipticPackage,
             Curve25519Package,
             UserPackage,
             ExecPackage,
             ReflectPackage,
             SyscallPackage,
             MaphashPackage,
             BytealgPackage,
             GoBuildPackage,
             GorootPackage,
             SrcimporterPackage,
             PprofPackage,
             TracePackage,
             AbiPackage,
         }) {
      // clang-format on
      if (core::Error e = r.Register(make())) throw std::logic_error(e.Message());
    }
    // Go's own source: the packages with natives and what they import.
    r.SetSources(loader::SourceProvider());
    // Sources are set only after every package is registered.
    return r;
  }();
  return reg;
}

types::SharedImporter& SharedStd() {
  // Allocated on the heap and never deleted, so it outlives static destruction for threads still
  // using it when the process exits.
  static types::SharedImporter* shared =
      new types::SharedImporter([](types::SourceImporter& imp) { Std().AddTo(imp); });
  return *shared;
}

}  // namespace gointerp::lib
