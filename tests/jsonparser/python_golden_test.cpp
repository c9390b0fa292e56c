// Get, GetString and EachKey against Python's json: random documents and
// paths from tools/jsongolden (see testdata/SOURCES.md).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "jsonparser/jsonparser.h"
#include "kernel_runs.h"

namespace jsonparser {
namespace {

// Turns pairs of hex digits into bytes, so "4142" gives "AB", and a trailing odd digit is dropped;
// the single field "-" stands for no value and gives nullopt.
std::optional<std::string> unhex(std::string_view h) {
  if (h == "-") return std::nullopt;
  std::string out;
  for (size_t i = 0; i + 1 < h.size(); i += 2)
    out += static_cast<char>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16));
  return out;
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  std::istringstream in(s);
  while (std::getline(in, cur, sep)) out.push_back(cur);
  // getline yields nothing for an empty last field, so "a\tb\t" would give two fields; this adds
  // the third, keeping the five-column count when the last column is empty.
  if (!s.empty() && s.back() == sep) out.emplace_back();
  return out;
}

TEST(JsonParserPython, GetAndGetStringAgree) {
  ForEachKernel([&] {
    std::ifstream in("testdata/python_golden.tsv");
    ASSERT_TRUE(in) << "testdata/python_golden.tsv";
    std::string line, doc;
    size_t rows = 0;
    while (std::getline(in, line)) {
      const std::vector<std::string> f = split(line, '\t');
      // A row starting with "D" carries the next document in hex, and every row after it up to the
      // next "D" row is a path queried against that document.
      if (f[0] == "D") {
        doc = *unhex(f[1]);
        continue;
      }
      ASSERT_EQ(f.size(), 5u) << line;
      std::vector<std::string> keys;
      // Column two is a comma-separated path whose keys each lose their first character before
      // being unhexed.
      for (const std::string& k : split(f[1], ',')) keys.push_back(*unhex(std::string_view(k).substr(1)));
      std::vector<std::string_view> kv(keys.begin(), keys.end());
      SCOPED_TRACE("doc " + doc + " path " + f[1]);
      GetResult g = Get(StringToBytes(doc), KeyPath(kv));
      EXPECT_EQ(String(g.type), f[2]);
      // A missing path must fail with KeyPathNotFoundError, and its value column is not compared.
      if (f[2] == "non-existent") {
        EXPECT_TRUE(core::Is(g.err, KeyPathNotFoundError)) << g.err.Message();
      } else {
        EXPECT_FALSE(g.err) << g.err.Message();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(g.value.data()), g.value.size()), *unhex(f[3]));
      }
      // Column five holds the decoded string, checked only for string-typed rows.
      if (f[2] == "string") {
        auto [s, err] = GetString(StringToBytes(doc), KeyPath(kv));
        EXPECT_FALSE(err) << err.Message();
        EXPECT_EQ(s, *unhex(f[4]));
      }
      ++rows;
    }
    EXPECT_GT(rows, 0u);
  });
}

// All the paths of a document answered in one pass: each path Python finds
// is answered once with its type and value, no other path is answered.
TEST(JsonParserPython, EachKeyAnswersEveryPathInOnePass) {
  ForEachKernel([&] {
    std::ifstream in("testdata/python_golden.tsv");
    ASSERT_TRUE(in) << "testdata/python_golden.tsv";
    struct want {
      std::string type, value;
    };
    std::string line, doc;
    std::vector<std::vector<std::string>> keys;
    std::vector<want> wants;
    size_t docs = 0;
    // Runs EachKey once over all the paths gathered for the current document; it does nothing
    // before the first document has any rows.
    const auto check = [&] {
      if (keys.empty()) return;
      std::vector<std::vector<std::string_view>> paths;
      for (const auto& k : keys) paths.emplace_back(k.begin(), k.end());
      // Answers are grouped by path index in a vector, so a path answered twice shows up as size
      // two below.
      std::map<int, std::vector<want>> got;
      EachKey(
          StringToBytes(doc),
          [&](int idx, ByteView v, ValueType t, const core::Error& err) {
            EXPECT_FALSE(err) << idx << ": " << err.Message();
            got[idx].push_back(
                {std::string(String(t)), std::string(reinterpret_cast<const char*>(v.data()), v.size())});
          },
          paths);
      SCOPED_TRACE("doc " + doc);
      for (size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE("path " + std::to_string(i));
        const auto it = got.find(static_cast<int>(i));
        if (wants[i].type == "non-existent") {
          EXPECT_TRUE(it == got.end());
          continue;
        }
        ASSERT_TRUE(it != got.end());
        ASSERT_EQ(it->second.size(), 1u);
        EXPECT_EQ(it->second[0].type, wants[i].type);
        EXPECT_EQ(it->second[0].value, wants[i].value);
      }
      // The map is ordered, so checking its first index rules out every negative index.
      EXPECT_TRUE(got.empty() || got.begin()->first >= 0);
      ++docs;
    };
    while (std::getline(in, line)) {
      const std::vector<std::string> f = split(line, '\t');
      if (f[0] == "D") {
        // The gathered paths belong to the previous document, so they are checked before doc and
        // the lists are replaced.
        check();
        doc = *unhex(f[1]);
        keys.clear();
        wants.clear();
        continue;
      }
      ASSERT_EQ(f.size(), 5u) << line;
      keys.emplace_back();
      for (const std::string& k : split(f[1], ',')) keys.back().push_back(*unhex(std::string_view(k).substr(1)));
      // Missing paths keep an empty value, and their value column is never unhexed.
      wants.push_back({f[2], f[2] == "non-existent" ? "" : *unhex(f[3])});
    }
    // The last document has no "D" row after it, so it is checked here.
    check();
    EXPECT_GT(docs, 0u);
  });
}

}  // namespace
}  // namespace jsonparser
