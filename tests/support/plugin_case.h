// The example plugin programs' cases (tests/gointerp/plugins/cases): the
// line form of an entry the stand-in host prints, and the parts of a case's
// result file, shared by the engine's tests and the end-to-end tests.
#pragma once

#include <sstream>
#include <string>
#include <variant>

#include "core/gofmt.h"
#include "ingest/entry/entry.h"

namespace testsupport {

// An entry as the stand-in host prints it: tag, time, source, quoted data,
// then each enumerated value as Go's "%#v(%T)" gives it (the types the
// example programs attach; others by their text and type id).
inline std::string PluginEntryLine(const std::string& tagName, const ingest::entry::Entry& e) {
  std::string s =
      "tag=" + tagName + " ts=" + e.TS.String() + " src=" + e.SRC.String() + " data=" + core::Quote(e.Data.view());
  for (const ingest::entry::EnumeratedValue& ev : e.EnumeratedValues()) {
    s += " " + ev.Name + "=";
    ingest::entry::NativeValue v = ev.Value.Interface();
    if (auto* str = std::get_if<std::string>(&v)) {
      s += core::Quote(*str) + "(string)";
    } else if (auto* i = std::get_if<int64_t>(&v); i && ev.TypeID() == ingest::entry::EVTypeInt64) {
      s += std::to_string(*i) + "(int64)";
    } else if (auto* b = std::get_if<bool>(&v)) {
      s += std::string(*b ? "true" : "false") + "(bool)";
    } else {
      s += ev.Value.String() + "(type " + std::to_string(ev.TypeID()) + ")";
    }
  }
  return s;
}

// A case's `config` value as a section's quoted value.
inline std::string PluginSectionValue(std::string_view v) {
  std::string s = "\"";
  for (char c : v) {
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  return s + "\"";
}

// A case's result file: standard output, standard error, exit status.
struct PluginGolden {
  std::string out, err, exit;
};
inline PluginGolden ReadPluginGolden(const std::string& text) {
  PluginGolden g;
  std::string* cur = nullptr;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line == "-- stdout --")
      cur = &g.out;
    else if (line == "-- stderr --")
      cur = &g.err;
    else if (line == "-- exit --")
      cur = &g.exit;
    else if (cur != nullptr)
      *cur += line + "\n";
  }
  return g;
}

}  // namespace testsupport
