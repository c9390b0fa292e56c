// gointerp/lib/json_fields.cpp: the fields of a struct type as the encoder
// and decoder see them: exported fields and embedded structs, named by
// their json tags, with Go's rules for names met at several depths.
#include "gointerp/lib/json_internal.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <set>

#include "core/gofmt.h"

namespace gointerp::lib::json {

namespace {

// Whether `s` may name a field in a tag: letters, digits and the
// punctuation Go's encoder allows (a bad name is ignored, not an error).
bool ValidTagName(std::string_view s) {
  // A tag name must be non-empty; an empty or refused name leaves the field under its Go name, and
  // its options still apply.
  if (s.empty()) return false;
  for (size_t i = 0; i < s.size();) {
    core::DecodedRune d = core::DecodeRune(s.substr(i));
    char32_t c = d.rune;
    i += d.size;
    // ASCII punctuation from this list, the space included, is accepted as it stands; any other
    // rune must be a letter or a digit.
    if (c < 0x80 &&
        std::string_view("!#$%&()*+-./:;<=>?@[]^_{|}~ ").find(static_cast<char>(c)) != std::string_view::npos)
      continue;
    if (!core::IsLetter(c) && !(c >= '0' && c <= '9') && !(c > 0x7f && std::iswdigit(static_cast<wint_t>(c))))
      return false;
  }
  return true;
}

// Whether the comma-separated tag options `opts` hold `name`.
bool HasOption(std::string_view opts, std::string_view name) {
  // Each comma-separated piece is compared whole: "omitempty,string" holds "string" but not "str".
  while (!opts.empty()) {
    size_t k = opts.find(',');
    std::string_view o = opts.substr(0, k);
    if (o == name) return true;
    if (k == std::string_view::npos) break;
    opts.remove_prefix(k + 1);
  }
  return false;
}

}  // namespace

std::vector<JField> TypeFields(const TD* st) {
  struct Pending {
    const TD* type;
    std::vector<uint32_t> index;
  };
  // A breadth-first walk over embedded structs, one depth per pass, starting from the struct
  // itself with an empty index path.
  std::vector<Pending> current, next{{st, {}}};
  // For each struct type, how many times it was embedded at the depth now walked (count) and at
  // the next (nextCount).
  std::map<const TD*, int> count, nextCount;
  std::set<const TD*> visited;
  std::vector<JField> fields;
  while (!next.empty()) {
    current.swap(next);
    next.clear();
    count.swap(nextCount);
    nextCount.clear();
    for (const Pending& f : current) {
      // A type already expanded at a shallower depth, or earlier at this one, is not walked again;
      // this also ends embedding cycles.
      if (!visited.insert(f.type).second) continue;
      for (uint32_t i = 0; i < f.type->fields.size(); ++i) {
        const runtime::Field& sf = f.type->fields[i];
        if (sf.embedded) {
          const TD* t = sf.type->kind == Kind::Pointer ? sf.type->elem : sf.type;
          // An unexported embedded field is kept only when its type, after one pointer, is a
          // struct.
          if (!sf.exported && t->kind != Kind::Struct) continue;
        } else if (!sf.exported) {
          continue;
        }
        std::string tag = StructTagLookup(sf.tag, "json").value_or("");
        if (tag == "-") continue;
        size_t comma = tag.find(',');
        std::string name = tag.substr(0, comma);
        std::string_view opts =
            comma == std::string::npos ? std::string_view() : std::string_view(tag).substr(comma + 1);
        if (!ValidTagName(name)) name.clear();
        std::vector<uint32_t> index = f.index;
        index.push_back(i);
        const TD* ft = sf.type;
        // An unnamed pointer is looked through, so the ,string option and struct embedding judge
        // its element type.
        if (!ft->Named() && ft->kind == Kind::Pointer) ft = ft->elem;
        bool quoted = false;
        if (HasOption(opts, "string")) {
          Kind k = ft->kind;
          quoted = k == Kind::Bool || IsSigned(k) || IsUnsigned(k) || IsFloat(k) || k == Kind::String;
        }
        // Untagged embedded structs are not fields themselves; they are queued for the next depth.
        if (!name.empty() || !sf.embedded || ft->kind != Kind::Struct) {
          JField jf;
          jf.tagged = !name.empty();
          jf.name = name.empty() ? sf.name : name;
          jf.index = std::move(index);
          jf.type = sf.type;
          jf.omitEmpty = HasOption(opts, "omitempty");
          jf.quoted = quoted;
          fields.push_back(jf);
          // A struct embedded twice at one depth gives each field twice, with equal depth and tag,
          // so the check below drops it as ambiguous.
          if (count[f.type] > 1) fields.push_back(fields.back());
          continue;
        }
        // Only the first embedding per depth is queued; later ones just raise the count.
        if (++nextCount[ft] == 1) next.push_back({ft, std::move(index)});
      }
    }
  }
  std::stable_sort(fields.begin(), fields.end(), [](const JField& a, const JField& b) {
    if (a.name != b.name) return a.name < b.name;
    if (a.index.size() != b.index.size()) return a.index.size() < b.index.size();
    if (a.tagged != b.tagged) return a.tagged;
    return a.index < b.index;
  });
  std::vector<JField> out;
  for (size_t i = 0; i < fields.size();) {
    size_t j = i + 1;
    while (j < fields.size() && fields[j].name == fields[i].name) ++j;
    // In a group of one name, the first wins unless the second ties it on depth and tag; then the
    // whole group is dropped.
    bool ambiguous =
        j - i > 1 && fields[i].index.size() == fields[i + 1].index.size() && fields[i].tagged == fields[i + 1].tagged;
    if (!ambiguous) out.push_back(fields[i]);
    i = j;
  }
  // The survivors go back to declaration order, by index path.
  std::sort(out.begin(), out.end(), [](const JField& a, const JField& b) { return a.index < b.index; });
  for (JField& f : out) {
    f.key.clear();
    // The key is built with HTML escaping; the encoder uses it only when it escapes HTML.
    AppendString(f.key, f.name, true);
    f.key += ':';
  }
  return out;
}

}  // namespace gointerp::lib::json
