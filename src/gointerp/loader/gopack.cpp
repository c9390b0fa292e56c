// gointerp_gopack GOROOT LICENSE OUT [LIBRARIES GOCODE OWN]: writes the pack
// of the standard packages the policy table compiles from source, with every
// package they import that is not native, selected for the host, and Go's
// licence notice (the file LICENSE, packed as path "LICENSE", file
// "LICENSE"). With LIBRARIES (src/gointerp/stdsrc/libraries.txt, which
// describes its lines) it packs the published libraries too: each under the
// path programs import it by, from GOCODE/src (Debian's packaged Go source)
// or from OWN/PATH (our own), with the non-standard packages they import,
// the standard ones they need and each library's licence notice as path
// "LICENSE/PATH". With an empty GOROOT the pack holds nothing.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/gofmt.h"
#include "gointerp/loader/loader.h"
#include "gointerp/loader/policy.h"

namespace gl = gointerp::loader;

namespace {

bool IsDir(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ReadAll(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = std::move(ss).str();
  return !in.bad();
}

// A path outside the standard library: its first element holds a dot.
bool NonStandard(std::string_view path) {
  std::string_view first = path.substr(0, path.find('/'));
  return first.find('.') != std::string_view::npos;
}

struct Library {
  std::string path, source, debian;
  std::set<std::string, std::less<>> omitted;
};

bool ReadLibraries(const std::string& file, std::vector<Library>& out) {
  std::ifstream in(file);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    Library lib;
    std::string omitted;
    if (!(ls >> lib.path >> lib.source >> lib.debian >> omitted)) {
      std::fprintf(stderr, "gointerp_gopack: %s: malformed line: %s\n", file.c_str(), line.c_str());
      return false;
    }
    if (omitted != "-") {
      std::istringstream os(omitted);
      for (std::string n; std::getline(os, n, ',');) lib.omitted.insert(n);
    }
    out.push_back(std::move(lib));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 7) {
    std::fprintf(stderr, "usage: gointerp_gopack GOROOT LICENSE OUT [LIBRARIES GOCODE OWN]\n");
    return 2;
  }
  std::string root = argv[1];
  std::map<std::string, gl::Files, std::less<>> pkgs;
  if (!root.empty()) {
    gl::Loader l(root, "", gl::BuildContext::Host());
    std::vector<std::string> todo;
    for (const gl::PackagePolicy& p : gl::Policies()) {
      if (p.policy != gl::Policy::Native) todo.emplace_back(p.path);
    }
    std::set<std::string> seen(todo.begin(), todo.end());
    // The published libraries, and the standard packages they import.
    if (argc == 7) {
      std::vector<Library> libs;
      if (!ReadLibraries(argv[4], libs)) {
        std::fprintf(stderr, "gointerp_gopack: cannot read the libraries' list %s\n", argv[4]);
        return 1;
      }
      const std::string gocode = argv[5], own = argv[6];
      std::vector<std::string> extern_todo;  // non-standard packages the libraries import
      std::set<std::string> extern_seen;
      auto addImports = [&](const gl::Files& files) {
        for (std::string& imp : gl::Loader::Imports(files)) {
          if (NonStandard(imp)) {
            if (extern_seen.insert(imp).second) extern_todo.push_back(std::move(imp));
            continue;
          }
          const gl::PackagePolicy* pol = gl::FindPolicy(imp);
          if (pol != nullptr && pol->policy == gl::Policy::Native) continue;
          if (seen.insert(imp).second) todo.push_back(std::move(imp));
        }
      };
      // A library with natives is in the policy table too: packed here.
      // A packed package that imports a library by its own path (a
      // library's subpackage imports its core) imports it by ours: one
      // copy of each library, with one set of package variables.
      std::map<std::string, std::string, std::less<>> renames;
      for (const Library& lib : libs) {
        std::erase(todo, lib.path);
        seen.insert(lib.path);
        if (lib.source != "-") renames.emplace(lib.source, lib.path);
      }
      for (const Library& lib : libs) {
        gl::Files files;
        core::Error err;
        if (lib.source != "-") {
          std::string dir = gl::PackagedSourceDir(gocode, lib.source);
          if (dir.empty()) {
            std::fprintf(stderr, "gointerp_gopack: library %s: %s is not in %s/src (Debian package %s)\n",
                         lib.path.c_str(), lib.source.c_str(), gocode.c_str(), lib.debian.c_str());
            return 1;
          }
          err = gl::ReadPackageDir(dir, lib.source, l.context(), files);
          std::erase_if(files, [&](const gl::File& f) { return lib.omitted.contains(f.name); });
        }
        // Our own files: the whole package, or what stands in for omitted files.
        if (!err && IsDir(own + "/" + lib.path))
          err = gl::ReadPackageDir(own + "/" + lib.path, lib.path, l.context(), files);
        if (!err && files.empty()) err = core::Errorf("library %s has no Go files", lib.path);
        if (!err) err = gl::Loader::RenameImports(files, renames);
        if (err) {
          std::fprintf(stderr, "gointerp_gopack: %s\n", err.Message().c_str());
          return 1;
        }
        std::sort(files.begin(), files.end(), [](const gl::File& a, const gl::File& b) { return a.name < b.name; });
        addImports(files);
        pkgs[lib.path] = std::move(files);
        if (lib.debian != "-") {
          std::string notice;
          std::string lic = "/usr/share/doc/" + lib.debian + "/copyright";
          if (!ReadAll(lic, notice)) {
            std::fprintf(stderr, "gointerp_gopack: cannot read the licence of %s (%s)\n", lib.path.c_str(),
                         lic.c_str());
            return 1;
          }
          pkgs["LICENSE/" + lib.path] = {gl::File{"LICENSE", std::move(notice)}};
        }
      }
      while (!extern_todo.empty()) {
        std::string path = extern_todo.back();
        extern_todo.pop_back();
        std::string dir = gl::PackagedSourceDir(gocode, path);
        gl::Files files;
        core::Error err = dir.empty() ? core::Errorf("package %s is not in %s/src", path, gocode)
                                      : gl::ReadPackageDir(dir, path, l.context(), files);
        if (!err && files.empty()) err = core::Errorf("package %s has no Go files", path);
        if (!err) err = gl::Loader::RenameImports(files, renames);
        if (err) {
          std::fprintf(stderr, "gointerp_gopack: %s\n", err.Message().c_str());
          return 1;
        }
        addImports(files);
        pkgs[path] = std::move(files);
      }
    }
    while (!todo.empty()) {
      std::string path = todo.back();
      todo.pop_back();
      core::Error err;
      auto files = l.Load(path, &err);
      if (files == nullptr) {
        std::fprintf(stderr, "gointerp_gopack: %s\n", err.Message().c_str());
        return 1;
      }
      pkgs[path] = *files;
      for (std::string& imp : gl::Loader::Imports(*files)) {
        const gl::PackagePolicy* pol = gl::FindPolicy(imp);
        if (pol != nullptr && pol->policy == gl::Policy::Native) continue;
        if (seen.insert(imp).second) todo.push_back(std::move(imp));
      }
    }
    std::ifstream lic(argv[2], std::ios::binary);
    if (!lic) {
      std::fprintf(stderr, "gointerp_gopack: cannot read Go's licence %s\n", argv[2]);
      return 1;
    }
    std::ostringstream ss;
    ss << lic.rdbuf();
    pkgs["LICENSE"] = {gl::File{"LICENSE", std::move(ss).str()}};
  }
  std::string packed = gl::WritePack(pkgs);
  std::string tmp = std::string(argv[3]) + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << packed;
    if (!out.flush()) {
      std::fprintf(stderr, "gointerp_gopack: cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), argv[3]) != 0) {
    std::perror("gointerp_gopack: rename");
    return 1;
  }
  return 0;
}
