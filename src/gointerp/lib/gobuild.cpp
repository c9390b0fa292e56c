// Packages go/build and internal/goroot: Go's source of go/build with a file
// of ours for what the gc toolchain's own file gives (its tool directory),
// and internal/goroot, all ours (Go's files are for a toolchain's build);
// go/internal/srcimporter's hook into go/types, which Go links by name.
// GOROOT is what the environment says (runtime.GOROOT): the standard
// packages are built into the interpreter, so without it go/build finds
// none of them in a directory.
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

native::Package GoBuildPackage() {
  native::Package p{"go/build", std::string(GoFile("go/build/tooldir.go")), {}};
  p.goSource = true;
  return p;
}

native::Package GorootPackage() { return {"internal/goroot", std::string(GoFile("internal/goroot/goroot.go")), {}}; }

native::Package SrcimporterPackage() {
  // setUsesCgo(conf *types.Config)
  native::Package p{
      "go/internal/srcimporter", "", {{"setUsesCgo", LinkedByName, 2, 0, nullptr, "go/types.srcimporter_setUsesCgo"}}};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
