/*
 * Serves standard-library Go source to a source importer: one loader for GoRoot and the host build
 * context, made on first use, feeds the importer's provider.
 */
#include "gointerp/loader/stdsrc.h"

namespace gointerp::loader {

const Loader& StdSource() {
  static const Loader l(GoRoot(), std::string(), BuildContext::Host());
  return l;
}

void ProvideSources(types::SourceImporter& imp) {
  imp.SetProvider([](std::string_view path, std::vector<types::SourceImporter::File>& out) {
    std::shared_ptr<const Files> files = StdSource().Load(path, nullptr);
    // A package the loader cannot give yields false, and each file it gives is named "path/file".
    if (files == nullptr) return false;
    for (const File& f : *files) out.push_back({std::string(path) + "/" + f.name, f.source});
    return true;
  });
}

}  // namespace gointerp::loader
