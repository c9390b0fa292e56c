// gointerp_gopack GOROOT LICENSE OUT: writes the pack of the standard
// packages the policy table compiles from source, with every package they
// import that is not native, selected for the host, and Go's licence notice
// (the file LICENSE, packed as path "LICENSE", file "LICENSE"). With an
// empty GOROOT the pack holds nothing.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gointerp/loader/loader.h"
#include "gointerp/loader/policy.h"

namespace gl = gointerp::loader;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: gointerp_gopack GOROOT LICENSE OUT\n");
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
