// Record streams as text lines, for comparing our reader with cbor2
// (tests/client/types/testdata/read_stream.py prints the same lines).
#pragma once

#include <stdio.h>

#include <span>
#include <string>
#include <vector>

#include "client/types/types.h"

namespace testsupport {

inline std::string Hex(std::span<const uint8_t> b) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (uint8_t c : b) {
    s += d[c >> 4];
    s += d[c & 15];
  }
  return s.empty() ? "-" : s;
}

// "stream <n>" and one line per entry: seconds, nanoseconds and zone offset
// (or "- - -"), tag (or "-"), source and data in hex (or "-"), the number of
// enumerated pairs.
inline std::string DescribeStream(const std::vector<client::types::StringTagEntry>& ents) {
  std::string s = "stream " + std::to_string(ents.size()) + "\n";
  for (const client::types::StringTagEntry& e : ents) {
    if (e.TS.IsZero()) {
      s += "- - -";
    } else {
      s += std::to_string(e.TS.Unix()) + " " + std::to_string(e.TS.Nanosecond()) + " " +
           std::to_string(e.TS.Zone().offset);
    }
    s += " " + (e.Tag.empty() ? std::string("-") : e.Tag) + " " + Hex(e.SRC.span()) + " " + Hex(e.Data.span()) + " " +
         std::to_string(e.Enumerated.size()) + "\n";
  }
  return s;
}

// The standard output of a shell command, with "exit status N" appended
// when it fails.
inline std::string RunCommand(const std::string& cmd) {
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (p == nullptr) return "popen failed";
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int st = ::pclose(p);
  if (st != 0) out += "exit status " + std::to_string(st);
  return out;
}

// Whether Debian's python3 has cbor2.
inline bool HaveCbor2() { return RunCommand("/usr/bin/python3 -c 'import cbor2' 2>&1").empty(); }

}  // namespace testsupport
