/*
 * Exposes the standard package pack that is linked into the program as one string view. It builds
 * a single loader over that pack, shared by the whole process. It then turns that loader into an
 * importer provider that hands back each package's files.
 */
#include "gointerp/stdsrc/stdsrc.h"

extern "C" const char gointerp_stdpack_begin[];
extern "C" const char gointerp_stdpack_end[];

namespace gointerp::loader {

std::string_view StdPack() {
  return {gointerp_stdpack_begin, static_cast<size_t>(gointerp_stdpack_end - gointerp_stdpack_begin)};
}

const Loader& StdSource() {
  // A function-local static is built on the first call only. Every later caller gets the same
  // loader.
  static const Loader l(GoRoot(), StdPack(), BuildContext::Host());
  return l;
}

types::SourceImporter::Provider SourceProvider() {
  return [](std::string_view path, std::vector<types::SourceImporter::File>& out) {
    std::shared_ptr<const Files> files = StdSource().Load(path, nullptr);
    if (files == nullptr) return false;
    // File names are prefixed with the import path, so path "fmt" and file "print.go" become
    // "fmt/print.go".
    for (const File& f : *files) out.push_back({std::string(path) + "/" + f.name, f.source});
    return true;
  };
}

void ProvideSources(types::SourceImporter& imp) { imp.SetProvider(SourceProvider()); }

}  // namespace gointerp::loader
