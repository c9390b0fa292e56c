// Messages of a real exporter (softflowd 1.1.0) decoded by us and by tshark:
// ParseBuffer + Interpret and WalkBuffer must give tshark's values field by
// field. The captures and tshark's decodes are made by
// testdata/softflowd/make_softflowd.py (see testdata/SOURCES.md).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "core/gofmt.h"
#include "ipfix/dictionary.h"
#include "ipfix/walker.h"

namespace {

using Key = std::pair<uint32_t, uint16_t>;
using Fields = std::map<Key, std::string>;

// If the file cannot be opened the stream iterator is at its end at once, so the result is empty,
// and the tests' ASSERT_FALSE(...empty()) then fails loudly rather than comparing nothing.
std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Splits a .dgrams file into its datagrams; each one is stored as a 2-byte big-endian length
// followed by that many bytes.
std::vector<std::vector<uint8_t>> datagrams(const std::string& name) {
  auto all = readFile("testdata/softflowd/" + name + ".dgrams");
  std::vector<std::vector<uint8_t>> out;
  // The loop stops as soon as fewer than two bytes remain, so a stray trailing byte is ignored.
  for (size_t off = 0; off + 2 <= all.size();) {
    // Example: length bytes 0x01 0x2C give (1 << 8) | 44 = 300.
    size_t n = (size_t{all[off]} << 8) | all[off + 1];
    off += 2;
    out.emplace_back(all.begin() + static_cast<ptrdiff_t>(off), all.begin() + static_cast<ptrdiff_t>(off + n));
    off += n;
  }
  return out;
}

// tshark's records: datagram index and fields.
std::vector<std::pair<int, Fields>> expected(const std::string& name) {
  std::ifstream in("testdata/softflowd/" + name + ".expect");
  std::vector<std::pair<int, Fields>> out;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ss(line);
    int dg;
    ss >> dg;
    Fields f;
    std::string item;
    while (ss >> item) {
      // The field ID is the text between the slash and the '=', hence the length eq - slash - 1;
      // the value is everything after the '='.
      auto slash = item.find('/'), eq = item.find('=');
      f[{static_cast<uint32_t>(std::stoul(item.substr(0, slash))),
         static_cast<uint16_t>(std::stoul(item.substr(slash + 1, eq - slash - 1)))}] = item.substr(eq + 1);
    }
    out.emplace_back(dg, std::move(f));
  }
  return out;
}

// The value as the expectation files write it.
std::string canon(const ipfix::FieldValue& v) {
  // Turns each alternative of the variant into the text the .expect files hold, so decoded values
  // can be compared as strings.
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "";
        } else if constexpr (std::is_same_v<T, bool>) {
          return x ? "true" : "false";
        } else if constexpr (std::is_integral_v<T>) {
          return std::to_string(x);
        } else if constexpr (std::is_floating_point_v<T>) {
          return std::to_string(x);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return x;
        } else if constexpr (std::is_same_v<T, core::Time>) {
          // Seconds, a dot and exactly nine digits of nanoseconds; nanos() below depends on that
          // fixed width.
          return core::Sprintf("%d.%09d", x.Unix(), x.Nanosecond());
        } else if constexpr (std::is_same_v<T, core::IP>) {
          return x.String();
        } else {
          // Raw bytes (elements the dictionary lacks): as an unsigned number.
          uint64_t n = 0;
          // Reads at most the first 8 bytes big-endian, e.g. {0x01, 0x02} gives 258.
          for (size_t i = 0; i < x.size() && i < 8; i++) n = (n << 8) | x[i];
          return std::to_string(n);
        }
      },
      v);
}

// Nanoseconds of "sec.nnnnnnnnn".
int64_t nanos(const std::string& s) {
  auto dot = s.find('.');
  // The fraction is read as a plain integer, so it must be the nine-digit form: "12.000000500"
  // gives 12000000500.
  return std::stoll(s.substr(0, dot)) * 1000000000 + std::stoll(s.substr(dot + 1));
}

void compare(const Fields& got, const Fields& want) {
  // Only fields tshark reports are checked; extra fields we decode are not an error.
  for (const auto& [k, v] : want) {
    SCOPED_TRACE(core::Sprintf("field %d/%d", k.first, k.second));
    auto it = got.find(k);
    ASSERT_NE(it, got.end());
    // IEs 154 and 155 in enterprise 0 carry a 32-bit binary fraction of a second; 2^11 / 2^32 s is
    // about 476.8 ns, hence the 477 ns tolerance.
    if (k.first == 0 && (k.second == 154 || k.second == 155)) {
      // dateTimeMicroseconds: the low 11 bits of the fraction (under 477 ns)
      // are not significant, and tshark reads them.
      EXPECT_LT(std::llabs(nanos(it->second) - nanos(v)), 477) << it->second << " vs " << v;
    } else {
      EXPECT_EQ(it->second, v);
    }
  }
}

// The parameter names a capture, selecting both its .dgrams and .expect files.
class IpfixSoftflowd : public ::testing::TestWithParam<const char*> {};

TEST_P(IpfixSoftflowd, ParseAndInterpretAgreeWithTshark) {
  const std::string name = GetParam();
  auto dgs = datagrams(name);
  auto want = expected(name);
  ASSERT_FALSE(dgs.empty());
  ASSERT_FALSE(want.empty());
  // The same datagrams are decoded with ID aliasing off and on, and both must give tshark's
  // fields.
  for (bool aliasing : {false, true}) {
    SCOPED_TRACE(aliasing ? "aliasing" : "plain");
    // One session serves every datagram of a pass, so whatever it keeps from one datagram is there
    // for the next; a new pass starts from a new session.
    auto s = ipfix::NewSession({ipfix::WithIDAliasing(aliasing)});
    std::vector<std::pair<int, Fields>> got;
    for (size_t i = 0; i < dgs.size(); i++) {
      auto [m, err] = s->ParseBuffer(dgs[i]);
      ASSERT_FALSE(err) << err.Message();
      auto in = ipfix::NewInterpreter(s);
      // The v9 capture must pick the NetFlow v9 dictionary; every other capture is IPFIX (10).
      EXPECT_EQ(in->DictionaryVersion(), name == "v9" ? 9 : 10);
      std::vector<ipfix::InterpretedField> list;
      for (const auto& dr : m.DataRecords) {
        in->InterpretIntoInPlace(dr, list);
        Fields f;
        // A field with no dictionary name is compared through its raw bytes, which canon prints as
        // an unsigned number.
        for (const auto& x : list) f[{x.EnterpriseID, x.FieldID}] = x.Name.empty() ? canon(x.RawValue) : canon(x.Value);
        // Each record is tagged with its datagram index so both the order and the origin of
        // records are checked.
        got.emplace_back(static_cast<int>(i), std::move(f));
      }
    }
    // Records are paired by position, so the counts must match first.
    ASSERT_EQ(got.size(), want.size());
    for (size_t r = 0; r < want.size(); r++) {
      SCOPED_TRACE(r);
      EXPECT_EQ(got[r].first, want[r].first);
      compare(got[r].second, want[r].second);
    }
  }
}

TEST_P(IpfixSoftflowd, WalkAgreesWithTshark) {
  const std::string name = GetParam();
  auto dgs = datagrams(name);
  auto want = expected(name);
  ipfix::Walker w(nullptr, 0, 0);
  std::vector<std::pair<int, Fields>> got;
  Fields cur;
  int dg = 0;
  uint16_t version = 0;
  // The walker calls once per field and then once with EndOfRecord set; fields gather in cur until
  // that call closes the record.
  auto cb = [&](ipfix::Record& r, uint32_t eid, uint16_t fid, std::span<const uint8_t> v) -> core::Error {
    version = r.Version;
    if (r.EndOfRecord) {
      got.emplace_back(dg, std::move(cur));
      cur.clear();
      return {};
    }
    // v9 lookups use the field ID alone, IPFIX lookups also use the enterprise ID.
    auto type = r.Version == 9 ? ipfix::NetflowV9IDTypeLookup(fid) : ipfix::IPfixIDTypeLookup(eid, fid);
    // The span only views the datagram, so the bytes are copied before interpreting them with the
    // looked-up type.
    cur[{eid, fid}] = canon(ipfix::interpretBytes(type.first, core::Bytes::Copy(v)));
    return {};
  };
  for (size_t i = 0; i < dgs.size(); i++) {
    dg = static_cast<int>(i);
    core::Error err = w.WalkBuffer(dgs[i], cb);
    ASSERT_FALSE(err) << err.Message();
  }
  // version holds the last record's version, so this checks the capture's encoding was recognised.
  EXPECT_EQ(version, name == std::string("v9") ? 9 : 10);
  ASSERT_EQ(got.size(), want.size());
  for (size_t r = 0; r < want.size(); r++) {
    SCOPED_TRACE(r);
    EXPECT_EQ(got[r].first, want[r].first);
    compare(got[r].second, want[r].second);
  }
}

// Each capture name must have matching files in testdata/softflowd.
INSTANTIATE_TEST_SUITE_P(Modes, IpfixSoftflowd, ::testing::Values("v9", "v10", "micro", "nano", "bidir"));

}  // namespace
