// ingest/processors/common/template.h: entry templates, internal to the package.
//
// A template is a text with fields written "${name}", compiled once when a
// preprocessor is built and rendered against one entry at a time:
//
//   ${_SRC_}   the entry's source address as text ("<nil>" without one)
//   ${_DATA_}  the entry's data
//   ${_TS_}    the entry's time, RFC 3339 in UTC ("2024-05-01T10:00:00.5Z")
//   ${name}    a named value: a group of a regular-expression match
//              (render, after setReplaceNames) or whatever an accessor
//              gives for the name (renderWithAccessor)
//
// Text outside fields is copied. There is no escape: every "${" opens a
// field, closed by the first "}" after it (the name is taken as written, and
// may be empty or hold "$" and "{"); a "$" not followed by "{" and a "}"
// outside a field are plain text. The special names are case-sensitive:
// "${_src_}" is an ordinary name.
//
// Thread safety: a formatter reuses one output buffer for every rendering,
// so one formatter renders on one thread at a time (each preprocessor owns
// its own and runs under its chain's lock).
#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"
#include "ingest/entry/entry.h"

namespace ingest::processors {

inline const core::Error ErrMissingTemplate{"missing template"};
inline const core::Error ErrMissingCloseBracket{"Closing curly bracket } missing missing on field"};

// Looks up named values for renderWithAccessor.
class accessor {
 public:
  virtual ~accessor() = default;
  // The value's text form (an integer in decimal, a text unchanged), or
  // nothing for a name without a value.
  virtual std::optional<std::string> Get(std::string_view name) const = 0;
};

class formatter {
 public:
  enum class kind { constant, lookup, src, data, ts };
  struct replaceNode {
    kind k = kind::constant;
    std::string val;   // constant: the text; lookup: the name
    ptrdiff_t idx = -1;  // lookup: the position in the value list (-1: none)
  };

  // Compiles a template: ErrMissingTemplate for an empty one,
  // ErrMissingCloseBracket when a "${" has no "}" after it.
  static std::expected<formatter, core::Error> New(std::string_view tmpl);

  // Binds every lookup field, in template order, to the position of the
  // first equal name in `names` (a regular expression's group names: 0 is
  // the whole match with the empty name). "Replacement name %s not found in
  // regular expression list" for a name not in the list.
  core::Error setReplaceNames(std::span<const std::string> names);

  // Renders against an entry and a positional value list: a lookup field
  // renders the value at its position (nothing when out of range or when
  // the value is absent: a view with a null data pointer). The result is a
  // fresh copy the caller may keep.
  core::Bytes render(const entry::Entry& ent, std::span<const std::string_view> vals);
  // Renders with values looked up by name through `acc`.
  std::string renderWithAccessor(const entry::Entry& ent, const accessor& acc);

  const std::vector<replaceNode>& nodes() const noexcept { return nodes_; }

 private:
  void appendSpecial(const replaceNode& n, const entry::Entry& ent);

  std::vector<replaceNode> nodes_;
  std::string bb_;
};

}  // namespace ingest::processors
