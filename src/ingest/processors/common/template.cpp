/*
 * Compiles a "${name}" template into a list of nodes (constant text, the three special fields,
 * named lookups) and renders those nodes into one reused buffer. setReplaceNames must run before
 * render so that lookup nodes carry list positions. renderWithAccessor resolves lookups by name at
 * render time and ignores the positions.
 */
#include "ingest/processors/common/template.h"

#include <utility>

#include "core/gofmt.h"

namespace ingest::processors {

std::expected<formatter, core::Error> formatter::New(std::string_view tmpl) {
  if (tmpl.empty()) return std::unexpected(ErrMissingTemplate);
  formatter f;
  while (!tmpl.empty()) {
    // Worked example: "ab${x}c" becomes a constant "ab", a lookup "x", then a constant "c".
    const size_t open = tmpl.find("${");
    if (open == std::string_view::npos) {
      f.nodes_.push_back({kind::constant, std::string(tmpl), -1});
      break;
    }
    if (open > 0) {
      f.nodes_.push_back({kind::constant, std::string(tmpl.substr(0, open)), -1});
      tmpl.remove_prefix(open);
    }
    // The search starts at 2, so the "}" must come after the "${". For example, "${}" gives a
    // lookup with an empty name.
    const size_t close = tmpl.find('}', 2);
    if (close == std::string_view::npos) return std::unexpected(ErrMissingCloseBracket);
    const std::string_view name = tmpl.substr(2, close - 2);
    if (name == "_SRC_") {
      f.nodes_.push_back({kind::src, {}, -1});
    } else if (name == "_DATA_") {
      f.nodes_.push_back({kind::data, {}, -1});
    } else if (name == "_TS_") {
      f.nodes_.push_back({kind::ts, {}, -1});
    } else {
      f.nodes_.push_back({kind::lookup, std::string(name), -1});
    }
    tmpl.remove_prefix(close + 1);
  }
  return f;
}

core::Error formatter::setReplaceNames(std::span<const std::string> names) {
  for (replaceNode& n : nodes_) {
    if (n.k != kind::lookup) continue;
    // The index is reset so that binding again to a different list never keeps a stale position.
    n.idx = -1;
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == n.val) {
        n.idx = static_cast<ptrdiff_t>(i);
        break;
      }
    }
    if (n.idx < 0) return core::Errorf("Replacement name %s not found in regular expression list", n.val);
  }
  return {};
}

void formatter::appendSpecial(const replaceNode& n, const entry::Entry& ent) {
  switch (n.k) {
    case kind::constant:
      bb_.append(n.val);
      return;
    case kind::src:
      bb_.append(ent.SRC.String());
      return;
    case kind::data:
      bb_.append(ent.Data.view());
      return;
    case kind::ts:
      bb_.append(ent.TS.String());
      return;
    // Lookup nodes are resolved by the two render methods themselves, so nothing is appended here.
    case kind::lookup:
      return;
  }
}

core::Bytes formatter::render(const entry::Entry& ent, std::span<const std::string_view> vals) {
  bb_.clear();
  for (const replaceNode& n : nodes_) {
    if (n.k != kind::lookup) {
      appendSpecial(n, ent);
      continue;
    }
    // An unbound index (-1) or one past the end of `vals` renders nothing rather than failing.
    if (n.idx >= 0 && static_cast<size_t>(n.idx) < vals.size()) {
      const std::string_view v = vals[static_cast<size_t>(n.idx)];
      if (v.data() != nullptr) bb_.append(v);
    }
  }
  // The copy is needed because bb_ is cleared and rewritten by the next rendering.
  return core::Bytes::Copy(bb_);
}

std::string formatter::renderWithAccessor(const entry::Entry& ent, const accessor& acc) {
  bb_.clear();
  for (const replaceNode& n : nodes_) {
    if (n.k != kind::lookup) {
      appendSpecial(n, ent);
      continue;
    }
    if (auto v = acc.Get(n.val)) bb_.append(*v);
  }
  // Returning the member by value hands back a copy, so the next call's clear does not affect the
  // caller.
  return bb_;
}

}  // namespace ingest::processors
