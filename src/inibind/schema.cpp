/*
 * Parses a field's binding options, copies the described fields between two records of one schema,
 * and turns the "int=" letters into base flags.
 */
#include "inibind/schema.h"

namespace inibind {

// The first item is the name, and with no comma the whole text is the name. Later items may come
// in any order, unknown ones are ignored, and a repeated option keeps its last value:
// "x,int=d,int=h" gives ident "x" and intMode "h".
Tag Tag::Parse(std::string_view text) {
  Tag t;
  size_t comma = text.find(',');
  t.ident = std::string(text.substr(0, comma));
  while (comma != std::string_view::npos) {
    text.remove_prefix(comma + 1);
    comma = text.find(',');
    std::string_view item = text.substr(0, comma);
    if (item.starts_with("int=")) {
      t.intMode = std::string(item.substr(4));
    } else if (item.starts_with("section=")) {
      t.sectionMode = std::string(item.substr(8));
    } else if (item.starts_with("ident=")) {
      t.identMode = std::string(item.substr(6));
    }
  }
  return t;
}

// Record fields, embedded ones included, recurse instead of being assigned whole.
void Schema::CopyFields(void* dst, const void* src) const {
  for (const FieldInfo& f : fields_) {
    switch (f.kind) {
      case FieldKind::kValue:
        f.value->assign(f.Address(dst), f.Address(src));
        break;
      case FieldKind::kMap:
        f.map->assign(f.Address(dst), f.Address(src));
        break;
      case FieldKind::kRecord:
        f.Record()->CopyFields(f.Address(dst), f.Address(src));
        break;
    }
  }
}

namespace schema_internal {

// A letter counts anywhere in the text: "hd" gives Dec|Hex, and "x" gives 0.
unsigned IntModeOf(std::string_view mode) {
  unsigned m = 0;
  if (mode.find_first_of("dD") != std::string_view::npos) m |= types::Dec;
  if (mode.find_first_of("hH") != std::string_view::npos) m |= types::Hex;
  if (mode.find_first_of("oO") != std::string_view::npos) m |= types::Oct;
  return m;
}

}  // namespace schema_internal

}  // namespace inibind
