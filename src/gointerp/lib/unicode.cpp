// Package unicode: the character classes, Is and In over Go 1.19's own
// category, script, property and case folding tables, the case mappings
// over its case ranges, and SimpleFold from Go's own results
// (unicode_tables.inc, made by unicode_tables_gen.go).
#include <algorithm>
#include <span>
#include <string>

#include "core/gofmt.h"
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

bool Valid(int64_t r) { return r >= 0 && r <= 0x10FFFF; }

// Go 1.19's category and script tables.
struct UnicodeRange {
  uint32_t lo, hi, stride;
};

#define UNICODE_RANGES(name, ...) constexpr UnicodeRange kRanges_##name[] = {__VA_ARGS__};
#include "gointerp/lib/unicode_tables.inc"
#undef UNICODE_RANGES

enum TableKind { kCategory, kScript, kProperty, kFoldCategory, kFoldScript };

struct UnicodeTable {
  std::string_view name;
  std::span<const UnicodeRange> ranges;
  TableKind kind;
  size_t r16;  // how many of the ranges Go keeps in R16 (the first ones)
  int latinOffset;
};

// By id - 1.
constexpr UnicodeTable kTables[] = {
#define UNICODE_TABLE(name, kind, r16, latin) {#name, kRanges_##name, kind, r16, latin},
#include "gointerp/lib/unicode_tables.inc"
#undef UNICODE_TABLE
};

void InTable(Task*, Slot* a, Slot* r, const void*) {
  r[0].u = 0;
  const int64_t id = a[0].i, c = a[1].i;
  if (id < 1 || id > static_cast<int64_t>(std::size(kTables)) || c < 0) return;
  const std::span<const UnicodeRange> rs = kTables[id - 1].ranges;
  const auto u = static_cast<uint64_t>(c);
  auto it = std::upper_bound(rs.begin(), rs.end(), u, [](uint64_t x, const UnicodeRange& g) { return x < g.lo; });
  if (it == rs.begin()) return;
  --it;
  r[0].u = u <= it->hi && (u - it->lo) % it->stride == 0;
}

const UnicodeTable* TableOf(int64_t id) {
  return id < 1 || id > static_cast<int64_t>(std::size(kTables)) ? nullptr : &kTables[id - 1];
}

void TableSizes(Task*, Slot* a, Slot* r, const void*) {
  const UnicodeTable* t = TableOf(a[0].i);
  r[0].i = t != nullptr ? static_cast<int64_t>(t->r16) : 0;
  r[1].i = t != nullptr ? static_cast<int64_t>(t->ranges.size() - t->r16) : 0;
  r[2].i = t != nullptr ? t->latinOffset : 0;
}

// Writes the ranges into the slices tableSizes sized: a Range16 or Range32
// is three slots (lo, hi, stride).
void FillTable(Task*, Slot* a, Slot*, const void*) {
  const UnicodeTable* t = TableOf(a[0].i);
  if (t == nullptr) return;
  auto fill = [](std::span<const UnicodeRange> from, const Slot* slice) {
    auto* owner = static_cast<const runtime::Object*>(slice[3].p);
    if (owner == nullptr || owner->type == nullptr || owner->type->slots != 3) return;
    Slot* s = static_cast<Slot*>(slice[0].p);
    uint64_t len = slice[1].u;
    for (size_t i = 0; i < from.size() && i < len; ++i) {
      s[3 * i].u = from[i].lo;
      s[3 * i + 1].u = from[i].hi;
      s[3 * i + 2].u = from[i].stride;
    }
  };
  fill(t->ranges.first(t->r16), a + 1);
  fill(t->ranges.subspan(t->r16), a + 5);
}

// Go's case ranges, flat.
constexpr int32_t kCaseRanges[] = {
#define UNICODE_CASE(lo, hi, u, l, t) lo, hi, u, l, t,
#include "gointerp/lib/unicode_tables.inc"
#undef UNICODE_CASE
};
constexpr int32_t kTurkishCase[] = {
#define UNICODE_TURKISH(lo, hi, u, l, t) lo, hi, u, l, t,
#include "gointerp/lib/unicode_tables.inc"
#undef UNICODE_TURKISH
};

void CaseTable(Task* t, Slot* a, Slot* r, const void*) {
  std::span<const int32_t> flat = a[0].i == 0 ? std::span<const int32_t>(kCaseRanges) : kTurkishCase;
  runtime::Object* o = t->heap.NewData(t->types.Basic(runtime::Kind::Int32), flat.size());
  Slot* s = o->slots();
  for (size_t i = 0; i < flat.size(); ++i) s[i].i = flat[i];
  r[0].p = s;
  r[1].u = flat.size();
  r[2].u = flat.size();
  r[3].p = o;
}

// Whether c is in one of the package's tables `names` (kTables is sorted
// by name).
bool InAny(int64_t c, std::initializer_list<std::string_view> names) {
  if (!Valid(c)) return false;
  for (std::string_view n : names) {
    auto t = std::lower_bound(std::begin(kTables), std::end(kTables), n,
                              [](const UnicodeTable& x, std::string_view y) { return x.name < y; });
    if (t == std::end(kTables) || t->name != n) continue;
    Slot a[2], r[1];
    a[0].i = t - std::begin(kTables) + 1;
    a[1].i = c;
    InTable(nullptr, a, r, nullptr);
    if (r[0].u != 0) return true;
  }
  return false;
}

// The classes as Go 1.19 defines them, over its own tables (the C library's
// or utf8proc's tables follow other versions of Unicode).
#define CLASS(name, ...) \
  void name(Task*, Slot* a, Slot* r, const void*) { r[0].u = InAny(a[0].i, {__VA_ARGS__}); }
CLASS(IsDigit, "Nd")
CLASS(IsNumber, "N")
CLASS(IsLower, "Ll")
CLASS(IsUpper, "Lu")
CLASS(IsTitle, "Lt")
CLASS(IsMark, "M")
CLASS(IsPunct, "P")
CLASS(IsSymbol, "S")
CLASS(IsLetter, "L")
CLASS(IsSpace, "White_Space")
#undef CLASS
void IsPrint(Task*, Slot* a, Slot* r, const void*) { r[0].u = GoIsPrint(a[0].i); }
void IsGraphic(Task*, Slot* a, Slot* r, const void*) { r[0].u = GoIsGraphic(a[0].i); }

}  // namespace

// Of the spaces, only U+0020 is printable.
bool GoIsPrint(int64_t r) { return r == ' ' || InAny(r, {"L", "M", "N", "P", "S"}); }
bool GoIsGraphic(int64_t r) { return InAny(r, {"L", "M", "N", "P", "S", "Zs"}); }

// Go's mapping of r to `which` case (0 lower, 1 upper, 2 title) by its case
// ranges: a delta per case, or the alternation of upper and lower case
// letters over a range.
char32_t CaseMap(char32_t r, int which) {
  const int goCase = which == 0 ? 1 : which == 1 ? 0 : 2;  // Go's LowerCase is 1, UpperCase 0
  const size_t n = std::size(kCaseRanges) / 5;
  size_t lo = 0, hi = n;
  const auto c = static_cast<int64_t>(r);
  while (lo < hi) {
    size_t m = lo + (hi - lo) / 2;
    const int32_t* cr = kCaseRanges + 5 * m;
    if (cr[0] <= c && c <= cr[1]) {
      int64_t delta = cr[2 + goCase];
      if (delta > 0x10FFFF) {  // UpperLower
        return static_cast<char32_t>(cr[0] + (((c - cr[0]) & ~int64_t{1}) | (goCase & 1)));
      }
      return static_cast<char32_t>(c + delta);
    }
    if (c < cr[0]) {
      hi = m;
    } else {
      lo = m + 1;
    }
  }
  return r;
}

namespace {

constexpr std::string_view kVersion =
#define UNICODE_VERSION(v) v
#include "gointerp/lib/unicode_tables.inc"
#undef UNICODE_VERSION
    ;

// The package's tables: each category, script and property (the case
// folding ones unexported), with Go's other names of the categories, and
// the maps of them.
std::string TableDecls() {
  std::string s = "\nvar (\n";
  for (size_t i = 0; i < std::size(kTables); ++i)
    s.append("\t")
        .append(kTables[i].name)
        .append(" = (&RangeTable{id: ")
        .append(std::to_string(i + 1))
        .append("}).fill()\n");
  s += "\tGraphicRanges = []*RangeTable{L, M, N, P, S, Zs}\n";
  s += "\tPrintRanges = []*RangeTable{L, M, N, P, S}\n";
  for (auto [alias, name] : {std::pair{"Digit", "Nd"},
                             {"Letter", "L"},
                             {"Lower", "Ll"},
                             {"Mark", "M"},
                             {"Number", "N"},
                             {"Other", "C"},
                             {"Punct", "P"},
                             {"Space", "Z"},
                             {"Symbol", "S"},
                             {"Title", "Lt"},
                             {"Upper", "Lu"}})
    s += std::string("\t") + alias + " = " + name + "\n";
  s += ")\n\nconst Version = \"" + std::string(kVersion) + "\"\n";
  for (auto [kind, var] : {std::pair{kCategory, "Categories"},
                           {kScript, "Scripts"},
                           {kProperty, "Properties"},
                           {kFoldCategory, "FoldCategory"},
                           {kFoldScript, "FoldScript"}}) {
    s += std::string("\nvar ") + var + " = map[string]*RangeTable{\n";
    for (const UnicodeTable& t : kTables) {
      if (t.kind != kind) continue;
      std::string_view key = t.name;
      if (kind == kFoldCategory || kind == kFoldScript) key.remove_prefix(4);  // "fold"
      s += "\t\"" + std::string(key) + "\": " + std::string(t.name) + ",\n";
    }
    s += "}\n";
  }
  return s;
}

// Go's SimpleFold for every rune it changes, in order.
struct Fold {
  uint32_t r, f;
};
constexpr Fold kFolds[] = {
#define UNICODE_FOLD(r, f) {r, f},
#include "gointerp/lib/unicode_tables.inc"
#undef UNICODE_FOLD
};

void SimpleFold(Task*, Slot* a, Slot* r, const void*) {
  const int64_t c = a[0].i;
  r[0].i = c;
  if (!Valid(c)) return;
  auto it = std::lower_bound(std::begin(kFolds), std::end(kFolds), static_cast<uint32_t>(c),
                             [](const Fold& f, uint32_t x) { return f.r < x; });
  if (it != std::end(kFolds) && it->r == c) r[0].i = it->f;
}

template <int Which>
void Map(Task*, Slot* a, Slot* r, const void*) {
  r[0].i = Valid(a[0].i) ? static_cast<int64_t>(CaseMap(static_cast<char32_t>(a[0].i), Which)) : a[0].i;
}

}  // namespace

native::Package UnicodePackage() {
  return {"unicode",
          std::string(GoFile("unicode/unicode.go")) + TableDecls(),
          {
              {"inTable", InTable, 2, 1},     {"caseTable", CaseTable, 1, 4},   {"tableSizes", TableSizes, 1, 3},
              {"fillTable", FillTable, 9, 0}, {"SimpleFold", SimpleFold, 1, 1}, {"IsDigit", IsDigit, 1, 1},
              {"IsGraphic", IsGraphic, 1, 1}, {"IsLetter", IsLetter, 1, 1},     {"IsLower", IsLower, 1, 1},
              {"IsMark", IsMark, 1, 1},       {"IsNumber", IsNumber, 1, 1},     {"IsPrint", IsPrint, 1, 1},
              {"IsPunct", IsPunct, 1, 1},     {"IsSpace", IsSpace, 1, 1},       {"IsSymbol", IsSymbol, 1, 1},
              {"IsTitle", IsTitle, 1, 1},     {"IsUpper", IsUpper, 1, 1},       {"ToLower", Map<0>, 1, 1},
              {"ToUpper", Map<1>, 1, 1},      {"ToTitle", Map<2>, 1, 1},
          }};
}

}  // namespace gointerp::lib
