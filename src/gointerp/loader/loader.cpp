/*
 * Gives a Go package's built files from a GOROOT tree or, failing that, from a pack, and writes
 * and reads the pack format. Load works under mu_ and answers from cache_ first. A package whose
 * folder exists in the tree is read with ReadDir. Dir picks src or src/vendor, and the policy
 * table may fix the package's system or architecture. Otherwise the pack is parsed once into
 * packed_ and copied from there. Imports and RenameImports parse each file to list or rewrite its
 * import path literals. WritePack and ReadPack are inverses over the same header-plus-bytes
 * layout.
 */
#include "gointerp/loader/loader.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "core/gofmt.h"
#include "gointerp/loader/policy.h"
#include "gointerp/syntax/arena.h"
#include "gointerp/syntax/ast.h"
#include "gointerp/syntax/intern.h"
#include "gointerp/syntax/parser.h"

#ifndef GOINTERP_GOROOT
// An empty default means no tree was configured, so GoRoot gives empty unless the environment
// variable names a folder with src.
#define GOINTERP_GOROOT ""
#endif

namespace gointerp::loader {

namespace {

bool IsDir(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ReadFile(const std::string& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = std::move(ss).str();
  return !in.bad();
}

// A pack is "gopack 1\n", then per file "PATH NAME SIZE\n" and SIZE bytes.
constexpr std::string_view kPackMagic = "gopack 1\n";

}  // namespace

std::string GoRoot() {
  // A set variable decides alone: if its folder lacks src the result is empty, with no fall back
  // to the built setting.
  if (const char* env = std::getenv("VARNETTA_GOROOT"); env != nullptr && *env != '\0') {
    return IsDir(std::string(env) + "/src") ? std::string(env) : std::string();
  }
  std::string built = GOINTERP_GOROOT;
  return !built.empty() && IsDir(built + "/src") ? built : std::string();
}

std::string PackagedSourceDir(std::string_view gocode, std::string_view path) {
  const std::string base = std::string(gocode) + "/src/";
  if (IsDir(base + std::string(path))) return base + std::string(path);
  // Tries each "/vN" element in turn. For "example.com/a/v2/b", i is at "/v2", j stops at the
  // following '/', and alt becomes base + "example.com/a/b".
  for (size_t i = path.find("/v"); i != std::string_view::npos; i = path.find("/v", i + 2)) {
    size_t j = i + 2;
    while (j < path.size() && path[j] >= '0' && path[j] <= '9') ++j;
    // Skips "/v" with no digits or with more text in the same element, such as "/vendor" or
    // "/v2x".
    if (j == i + 2 || (j != path.size() && path[j] != '/')) continue;
    std::string alt = base + std::string(path.substr(0, i)) + std::string(path.substr(j));
    if (IsDir(alt)) return alt;
  }
  return {};
}

Loader::Loader(std::string root, std::string_view packed, BuildContext ctx)
    : root_(std::move(root)), pack_(packed), ctx_(std::move(ctx)) {}

// The folder of a package in the tree: the standard library's own copies
// of golang.org/x packages are under src/vendor, where its packages find
// them.
std::string Loader::Dir(std::string_view path) const {
  std::string dir = root_ + "/src/" + std::string(path);
  if (path.starts_with("golang.org/x/") && !IsDir(dir)) dir = root_ + "/src/vendor/" + std::string(path);
  return dir;
}

core::Error Loader::ReadDir(std::string_view path, Files& out) const {
  std::string dir = Dir(path);
  // A copy, so a policy's fixed system or architecture applies to this package only and not to the
  // loader's context.
  BuildContext ctx = ctx_;
  if (const PackagePolicy* pol = FindPolicy(path); pol != nullptr) {
    if (!pol->goarch.empty()) ctx.goarch = pol->goarch;
    if (!pol->goos.empty()) ctx.goos = pol->goos;
  }
  if (!IsDir(dir)) return core::Errorf("package %s is not in the Go source tree %s", path, root_);
  return ReadPackageDir(dir, path, ctx, out);
}

core::Error ReadPackageDir(const std::string& dir, std::string_view path, const BuildContext& ctx, Files& out) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return core::Errorf("package %s: cannot read %s", path, dir);
  std::vector<std::string> names;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (MatchFileName(n, ctx)) names.push_back(std::move(n));
  }
  ::closedir(d);
  // readdir's order is arbitrary; sorting makes the appended files, and so packs built from them,
  // come out in name order.
  std::sort(names.begin(), names.end());
  for (std::string& n : names) {
    File f{n, {}};
    if (!ReadFile(dir + "/" + n, f.source)) return core::Errorf("package %s: cannot read %s", path, n);
    // The //go:build line needs the file's text, so this filter runs only after the file is read.
    if (!MatchBuildLine(f.source, ctx)) continue;
    // Programs that write code (//go:build ignore) are filtered above; a
    // file of another package (package main beside a library) is too.
    out.push_back(std::move(f));
  }
  return {};
}

const Files* Loader::Packed(std::string_view path) const {
  if (pack_.empty()) return nullptr;
  // The pack is parsed only on the first lookup. pack_read_ is set whatever ReadPack returns, so
  // it is never parsed again.
  if (!pack_read_) {
    (void)ReadPack(pack_, packed_);
    pack_read_ = true;
  }
  auto it = packed_.find(path);
  return it == packed_.end() ? nullptr : &it->second;
}

std::shared_ptr<const Files> Loader::Load(std::string_view path, core::Error* err) const {
  std::lock_guard lk(mu_);
  // Only successes are cached; a path that fails is looked up again on every call.
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  auto files = std::make_shared<Files>();
  core::Error e;
  // The tree takes precedence over the pack whenever the package's folder exists there.
  if (!root_.empty() && IsDir(Dir(path))) {
    e = ReadDir(path, *files);
  } else if (const Files* in_pack = Packed(path); in_pack != nullptr) {
    *files = *in_pack;
  } else {
    e = core::Errorf("package %s is not in the Go source tree", path);
  }
  // An empty result counts as failure even when every read succeeded, e.g. when all files were
  // excluded by build constraints.
  if (!e && files->empty()) e = core::Errorf("package %s has no Go files for %s/%s", path, ctx_.goos, ctx_.goarch);
  if (e) {
    if (err != nullptr) *err = std::move(e);
    return nullptr;
  }
  std::shared_ptr<const Files> done = std::move(files);
  cache_.emplace(std::string(path), done);
  return done;
}

std::vector<std::string> Loader::Imports(const Files& files) {
  std::set<std::string> paths;
  syntax::Arena arena;
  syntax::Interner names;
  for (const File& f : files) {
    syntax::Diagnostics diags;
    syntax::File* tree = syntax::ParseFile(f.name, f.source, arena, names, diags);
    // A file that does not parse adds no imports here, whereas RenameImports rejects it.
    if (tree == nullptr) continue;
    for (const syntax::Node* d : tree->decls) {
      if (d->kind != syntax::Kind::ImportDecl) continue;
      const auto* imp = static_cast<const syntax::ImportDecl*>(d);
      if (imp->path == nullptr) continue;
      std::string_view lit = imp->path->value;
      // The literal keeps its quotes: "\"fmt\"" gives "fmt". The set drops duplicates and sorts.
      if (lit.size() >= 2) paths.emplace(lit.substr(1, lit.size() - 2));
    }
  }
  return {paths.begin(), paths.end()};
}

core::Error Loader::RenameImports(Files& files, const std::map<std::string, std::string, std::less<>>& renames) {
  for (File& f : files) {
    syntax::Arena arena;
    syntax::Interner names;
    syntax::Diagnostics diags;
    syntax::File* tree = syntax::ParseFile(f.name, f.source, arena, names, diags);
    if (tree == nullptr || !diags.empty()) return core::Errorf("%s: does not parse", f.name);
    // Each renamed literal's offset in the source and its new text, last
    // first so that earlier offsets stay valid.
    struct Edit {
      size_t at, len;
      const std::string* to;
    };
    std::vector<Edit> edits;
    for (const syntax::Node* d : tree->decls) {
      if (d->kind != syntax::Kind::ImportDecl) continue;
      const auto* imp = static_cast<const syntax::ImportDecl*>(d);
      if (imp->path == nullptr || imp->path->value.size() < 2) continue;
      std::string_view lit = imp->path->value;
      auto it = renames.find(lit.substr(1, lit.size() - 2));
      if (it == renames.end()) continue;
      size_t at = 0;
      for (uint32_t line = 1; line < imp->path->pos.line && at != std::string::npos; ++line) {
        at = f.source.find('\n', at);
        if (at != std::string::npos) ++at;
      }
      if (at == std::string::npos || imp->path->pos.col == 0) return core::Errorf("%s: bad import position", f.name);
      at += imp->path->pos.col - 1;
      // Checks that the text at that offset really is the literal, so a column that does not count
      // bytes is caught before editing.
      if (f.source.compare(at, lit.size(), lit) != 0) return core::Errorf("%s: bad import position", f.name);
      edits.push_back({at, lit.size(), &it->second});
    }
    // Applying edits from the highest offset down keeps the offsets of earlier edits valid as
    // lengths change.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at > b.at; });
    for (const Edit& e : edits) f.source.replace(e.at, e.len, "\"" + *e.to + "\"");
  }
  return {};
}

std::string WritePack(const std::map<std::string, Files, std::less<>>& pkgs) {
  std::string out(kPackMagic);
  for (const auto& [path, files] : pkgs) {
    for (const File& f : files) {
      // ReadPack splits the header at its first two spaces, so path and name are expected to hold
      // no spaces or newlines. The map writes packages in path order.
      out += path + " " + f.name + " " + std::to_string(f.source.size()) + "\n";
      out += f.source;
    }
  }
  return out;
}

core::Error ReadPack(std::string_view bytes, std::map<std::string, Files, std::less<>>& pkgs) {
  if (!bytes.starts_with(kPackMagic)) return core::Error("not a Go source pack");
  bytes.remove_prefix(kPackMagic.size());
  while (!bytes.empty()) {
    size_t nl = bytes.find('\n');
    if (nl == std::string_view::npos) return core::Error("Go source pack: truncated header");
    std::string_view head = bytes.substr(0, nl);
    bytes.remove_prefix(nl + 1);
    size_t a = head.find(' ');
    size_t b = a == std::string_view::npos ? a : head.find(' ', a + 1);
    if (b == std::string_view::npos) return core::Error("Go source pack: malformed header");
    size_t size = 0;
    for (char c : head.substr(b + 1)) {
      // Rejecting once size exceeds the remaining bytes bounds size before the next multiply, so
      // the digits cannot overflow it. An empty size field parses as 0.
      if (c < '0' || c > '9' || size > bytes.size()) return core::Error("Go source pack: malformed size");
      size = size * 10 + static_cast<size_t>(c - '0');
    }
    if (size > bytes.size()) return core::Error("Go source pack: truncated file");
    // Entries for the same path append in pack order, so a package's files keep the order
    // WritePack wrote them in.
    pkgs[std::string(head.substr(0, a))].push_back(
        File{std::string(head.substr(a + 1, b - a - 1)), std::string(bytes.substr(0, size))});
    bytes.remove_prefix(size);
  }
  return {};
}

}  // namespace gointerp::loader
