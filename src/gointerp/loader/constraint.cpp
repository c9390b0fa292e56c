#include "gointerp/loader/constraint.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace gointerp::loader {

namespace {

// The systems and architectures Go 1.19 knows (go/build's lists).
constexpr std::array<std::string_view, 17> kOS = {
    "aix",   "android", "darwin", "dragonfly", "freebsd", "hurd",    "illumos", "ios", "js",
    "linux", "nacl",    "netbsd", "openbsd",   "plan9",   "solaris", "windows", "zos",
};
constexpr std::array<std::string_view, 12> kUnixOS = {
    "aix",     "android", "darwin", "dragonfly", "freebsd", "hurd",
    "illumos", "ios",     "linux",  "netbsd",    "openbsd", "solaris",
};
constexpr std::array<std::string_view, 24> kArch = {
    "386",     "amd64",  "amd64p32", "arm",      "armbe",     "arm64",       "arm64be", "loong64",
    "mips",    "mipsle", "mips64",   "mips64le", "mips64p32", "mips64p32le", "ppc",     "ppc64",
    "ppc64le", "riscv",  "riscv64",  "s390",     "s390x",     "sparc",       "sparc64", "wasm",
};

template <size_t N>
bool In(const std::array<std::string_view, N>& a, std::string_view s) {
  return std::find(a.begin(), a.end(), s) != a.end();
}

bool TagChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.'; }

// Recursive descent over: or := and {"||" and}; and := not {"&&" not};
// not := "!" not | "(" or ")" | tag.
class Parser {
 public:
  Parser(std::string_view s, const BuildContext& ctx) : s_(s), ctx_(ctx) {}

  std::optional<bool> Parse() {
    std::optional<bool> v = Or();
    Skip();
    if (!v || i_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  void Skip() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
  }
  bool Eat(std::string_view tok) {
    Skip();
    if (s_.substr(i_, tok.size()) != tok) return false;
    i_ += tok.size();
    return true;
  }
  std::optional<bool> Or() {
    std::optional<bool> v = And();
    while (v && Eat("||")) {
      std::optional<bool> r = And();
      if (!r) return std::nullopt;
      v = *v || *r;
    }
    return v;
  }
  std::optional<bool> And() {
    std::optional<bool> v = Not();
    while (v && Eat("&&")) {
      std::optional<bool> r = Not();
      if (!r) return std::nullopt;
      v = *v && *r;
    }
    return v;
  }
  std::optional<bool> Not() {
    if (++depth_ > 100) return std::nullopt;
    std::optional<bool> v;
    if (Eat("!")) {
      v = Not();
      if (v) v = !*v;
    } else if (Eat("(")) {
      v = Or();
      if (v && !Eat(")")) v = std::nullopt;
    } else {
      Skip();
      size_t start = i_;
      while (i_ < s_.size() && TagChar(s_[i_])) ++i_;
      if (i_ != start) v = ctx_.Holds(s_.substr(start, i_ - start));
    }
    --depth_;
    return v;
  }

  std::string_view s_;
  const BuildContext& ctx_;
  size_t i_ = 0;
  int depth_ = 0;
};

}  // namespace

bool KnownOS(std::string_view s) { return In(kOS, s); }
bool KnownArch(std::string_view s) { return In(kArch, s); }

bool BuildContext::Holds(std::string_view tag) const {
  if (tag == goos || tag == goarch) return true;
  // GOOS=android implies linux, ios implies darwin, illumos implies solaris.
  if ((goos == "android" && tag == "linux") || (goos == "ios" && tag == "darwin") ||
      (goos == "illumos" && tag == "solaris")) {
    return true;
  }
  if (tag == "unix" && In(kUnixOS, goos)) return true;
  // The release tags of Go 1.19: go1.1 to go1.19.
  if (tag.starts_with("go1.")) {
    std::string_view minor = tag.substr(4);
    int n = 0;
    for (char ch : minor) n = ch >= '0' && ch <= '9' && n < 100 ? n * 10 + (ch - '0') : 1000;
    if (!minor.empty() && minor.front() != '0' && n >= 1 && n <= 19) return true;
  }
  return tags.contains(tag);
}

BuildContext BuildContext::Host() {
  BuildContext c;
#if defined(__APPLE__)
  c.goos = "darwin";
#elif defined(__FreeBSD__)
  c.goos = "freebsd";
#else
  c.goos = "linux";
#endif
#if defined(__aarch64__)
  c.goarch = "arm64";
#elif defined(__i386__)
  c.goarch = "386";
#else
  c.goarch = "amd64";
#endif
  // Portable Go in place of assembly, the packages' bootstrap forms, which
  // avoid the compiler's internal packages, and the forms of libraries that
  // do without unsafe's pointer tricks (the engine cannot follow them).
  c.tags = {"purego", "math_big_pure_go", "compiler_bootstrap", "disableunsafe"};
  return c;
}

std::optional<bool> EvalBuildExpr(std::string_view expr, const BuildContext& ctx) { return Parser(expr, ctx).Parse(); }

bool MatchFileName(std::string_view name, const BuildContext& ctx) {
  if (!name.ends_with(".go")) return false;
  if (name.starts_with("_") || name.starts_with(".")) return false;
  std::string_view stem = name.substr(0, name.size() - 3);
  if (stem.ends_with("_test")) return false;
  // The suffixes after the first "_": *_GOOS, *_GOARCH, *_GOOS_GOARCH.
  size_t us = stem.find('_');
  if (us == std::string_view::npos) return true;
  stem = stem.substr(us);
  std::string_view last, prev;
  size_t p = stem.rfind('_');
  last = stem.substr(p + 1);
  if (p > 0) {
    size_t q = stem.rfind('_', p - 1);
    prev = stem.substr(q + 1, p - q - 1);
  }
  if (!prev.empty() && KnownOS(prev) && KnownArch(last)) return ctx.Holds(prev) && ctx.Holds(last);
  if (KnownOS(last) || KnownArch(last)) return ctx.Holds(last);
  return true;
}

namespace {

// The value of an old-style "// +build" line's options (after "+build"):
// options separated by spaces, any of which holds; each a list of terms
// separated by commas, all of which hold; a term is a tag or "!" and a tag.
bool EvalPlusBuild(std::string_view opts, const BuildContext& ctx) {
  bool any = false;
  size_t i = 0;
  while (i < opts.size()) {
    while (i < opts.size() && (opts[i] == ' ' || opts[i] == '\t')) ++i;
    size_t end = i;
    while (end < opts.size() && opts[end] != ' ' && opts[end] != '\t') ++end;
    if (end == i) break;
    std::string_view opt = opts.substr(i, end - i);
    i = end;
    bool all = true;
    while (!opt.empty()) {
      size_t comma = opt.find(',');
      std::string_view term = opt.substr(0, comma);
      opt = comma == std::string_view::npos ? std::string_view() : opt.substr(comma + 1);
      bool neg = term.starts_with('!');
      if (neg) term.remove_prefix(1);
      if (term.empty() || ctx.Holds(term) == neg) all = false;
    }
    if (all) any = true;
  }
  return any;
}

}  // namespace

bool MatchBuildLine(std::string_view source, const BuildContext& ctx) {
  // Only the header counts: blank lines and comments before the package
  // clause. A "//go:build" line decides alone; without one, every
  // "// +build" line of the header must hold.
  bool plus = true;
  size_t i = 0;
  bool inBlock = false;
  while (i < source.size()) {
    size_t nl = source.find('\n', i);
    std::string_view line = source.substr(i, nl == std::string_view::npos ? std::string_view::npos : nl - i);
    i = nl == std::string_view::npos ? source.size() : nl + 1;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
    if (inBlock) {
      size_t end = line.find("*/");
      if (end == std::string_view::npos) continue;
      inBlock = false;
      line = line.substr(end + 2);
      while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    }
    if (line.empty()) continue;
    if (line.starts_with("//go:build") && (line.size() == 10 || line[10] == ' ' || line[10] == '\t')) {
      return EvalBuildExpr(line.substr(10), ctx).value_or(false);
    }
    if (line.starts_with("//")) {
      std::string_view c = line.substr(2);
      while (!c.empty() && (c.front() == ' ' || c.front() == '\t')) c.remove_prefix(1);
      if (c.starts_with("+build") && (c.size() == 6 || c[6] == ' ' || c[6] == '\t')) {
        plus = plus && EvalPlusBuild(c.substr(6), ctx);
      }
      continue;
    }
    if (line.starts_with("/*")) {
      if (line.find("*/", 2) == std::string_view::npos) inBlock = true;
      continue;
    }
    break;  // the package clause or any code: the header is over
  }
  return plus;
}

}  // namespace gointerp::loader
