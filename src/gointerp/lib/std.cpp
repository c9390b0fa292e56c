#include "gointerp/lib/std.h"

#include <stdexcept>

namespace gointerp::lib {

const native::Registry& Std() {
  static const native::Registry reg = [] {
    native::Registry r;
    for (auto make : {FmtPackage, ErrorsPackage, StringsPackage, StrconvPackage, OsPackage, Utf8Package, SortPackage, MathPackage, UnicodePackage, IoPackage, BytesPackage, SyncPackage, TimePackage, JsonPackage, RegexpPackage}) {
      if (core::Error e = r.Register(make())) throw std::logic_error(e.Message());
    }
    return r;
  }();
  return reg;
}

}  // namespace gointerp::lib
