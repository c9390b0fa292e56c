// Package math against Go 1.19 bit for bit: every function over special and
// pseudo-random arguments (testdata/math.tsv, made by mathgen; see
// SOURCES.md), called through the natives as a program calls them.
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gointerp/lib/std.h"

namespace gointerp::lib {
namespace {

using runtime::Slot;

// A float64 is 16 hex digits of its bits, a float32 8, an int, a bool and
// Float32frombits' uint32 decimal.
Slot Arg(const std::string& name, const std::string& tok) {
  Slot s{};
  if (name == "Float32frombits") {  // a uint32, in decimal
    s.u = std::strtoull(tok.c_str(), nullptr, 10);
  } else if (tok.size() == 16) {
    s.u = std::strtoull(tok.c_str(), nullptr, 16);
  } else if (tok.size() == 8) {
    s.f = std::bit_cast<float>(static_cast<uint32_t>(std::strtoul(tok.c_str(), nullptr, 16)));
  } else {
    s.i = std::strtoll(tok.c_str(), nullptr, 10);
  }
  return s;
}

std::string Result(const std::string& name, const std::string& tok, const Slot& r) {
  char buf[32];
  if (tok.size() == 16) {
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(r.u));
  } else if (tok.size() == 8) {
    bool f32 = name == "Nextafter32" || name == "Float32frombits";
    uint32_t b = f32 ? std::bit_cast<uint32_t>(static_cast<float>(r.f)) : static_cast<uint32_t>(r.u);
    std::snprintf(buf, sizeof buf, "%08x", b);
  } else {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(r.i));
  }
  return buf;
}

TEST(GointerpLibMath, EveryFunctionGivesGosBits) {
  native::Package pkg = MathPackage();
  std::map<std::string, const native::Fn*> fns;
  for (const native::Fn& f : pkg.fns) fns[f.name] = &f;
  std::ifstream in("testdata/math.tsv");
  ASSERT_TRUE(in) << "testdata/math.tsv";
  std::map<std::string, int> rows, wrong;
  std::string line, shown;
  while (std::getline(in, line)) {
    std::vector<std::string> cols;
    std::istringstream ls(line);
    for (std::string c; std::getline(ls, c, '\t');) cols.push_back(c);
    auto it = fns.find(cols[0]);
    ASSERT_NE(it, fns.end()) << cols[0];
    const native::Fn* f = it->second;
    std::vector<Slot> args, res(4);
    size_t i = 1;
    for (; i < cols.size() && cols[i] != "="; ++i) args.push_back(Arg(cols[0], cols[i]));
    ASSERT_EQ(args.size(), f->params) << line;
    args.push_back(Slot{});
    f->fn(nullptr, args.data(), res.data(), f->data);
    std::string got = "";
    for (size_t k = i + 1, n = 0; k < cols.size(); ++k, ++n) got += "\t" + Result(cols[0], cols[k], res[n]);
    std::string want = "";
    for (size_t k = i + 1; k < cols.size(); ++k) want += "\t" + cols[k];
    ++rows[cols[0]];
    if (got != want && ++wrong[cols[0]] <= 3) shown += line + "\tgot" + got + "\n";
  }
  EXPECT_EQ(shown, "");
  for (const auto& [name, n] : wrong) ADD_FAILURE() << name << ": " << n << " of " << rows[name] << " rows differ";
  EXPECT_EQ(fns.size(), rows.size()) << "every function has rows";
}

}  // namespace
}  // namespace gointerp::lib
