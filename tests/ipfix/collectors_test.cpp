// Messages we write, read by real collectors. The messages are built here;
// testdata/marshal/NAME.bin must be exactly what Marshal writes for them, and
// testdata/marshal/NAME.flows holds the flows that tshark, nfdump (after
// nfcapd) and pmacct's nfacctd read from those bytes
// (testdata/marshal/check_collectors.sh makes them). Set
// IPFIX_WRITE_TESTDATA=1 to rewrite the .bin files after a deliberate change,
// then run the script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "core/gofmt.h"
#include "ipfix/ipfix.h"

namespace {

using ipfix::DataRecord;
using ipfix::Message;

core::Bytes be(uint64_t v, int n) {
  std::vector<uint8_t> b;
  for (int i = n - 1; i >= 0; i--) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  return core::Bytes::FromVector(std::move(b));
}
core::Bytes ip4(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return core::Bytes::Copy(std::vector<uint8_t>{a, b, c, d});
}

struct Flow {
  int src, dst;  // last octets of 10.1.0.x and 192.0.2.x
  uint16_t sport, dport;
  uint8_t proto;
  uint64_t bytes, packets;
  std::string ifname;
};

const std::vector<Flow> kFlows = {
    {1, 10, 40001, 443, 6, 1500, 3, "eth0"},
    {2, 20, 40002, 53, 17, 80, 1, std::string(254, 'a')},
    {3, 30, 40003, 80, 6, 987654321, 12345, std::string(300, 'b')},
};

// IPFIX: forward and reverse counters, millisecond times, a variable-length
// name and a variable-length enterprise element (PEN 32473, RFC 5612).
Message ipfixMessage() {
  Message m;
  m.Header = {10, 0, 0, 1700000100, 1, 7};
  m.TemplateRecords = {{300,
                        {{0, 8, 4},
                         {0, 12, 4},
                         {0, 7, 2},
                         {0, 11, 2},
                         {0, 4, 1},
                         {0, 1, 8},
                         {0, 2, 8},
                         {0, 152, 8},
                         {0, 153, 8},
                         {29305, 1, 8},
                         {0, 82, 65535},
                         {32473, 1, 65535}}}};
  for (const auto& f : kFlows) {
    m.DataRecords.push_back(
        DataRecord{300,
                   {ip4(10, 1, 0, static_cast<uint8_t>(f.src)), ip4(192, 0, 2, static_cast<uint8_t>(f.dst)),
                    be(f.sport, 2), be(f.dport, 2), be(f.proto, 1), be(f.bytes, 8), be(f.packets, 8),
                    be(1700000000000ull + f.src * 1000ull, 8), be(1700000001500ull + f.src * 1000ull, 8),
                    be(f.bytes / 2, 8), core::Bytes::Copy(f.ifname), core::Bytes::Copy(std::string("x"))}});
  }
  return m;
}

// NetFlow v9: the classic fields.
Message v9Message() {
  Message m;
  m.Header = {9, 0, 3600000, 1700000100, 1, 7};
  m.TemplateRecords = {
      {260, {{0, 8, 4}, {0, 12, 4}, {0, 7, 2}, {0, 11, 2}, {0, 4, 1}, {0, 1, 4}, {0, 2, 4}, {0, 22, 4}, {0, 21, 4}}}};
  for (const auto& f : kFlows) {
    m.DataRecords.push_back(
        DataRecord{260,
                   {ip4(10, 1, 0, static_cast<uint8_t>(f.src)), ip4(192, 0, 2, static_cast<uint8_t>(f.dst)),
                    be(f.sport, 2), be(f.dport, 2), be(f.proto, 1), be(f.bytes, 4), be(f.packets, 4),
                    be(3500000 + f.src * 1000u, 4), be(3501500 + f.src * 1000u, 4)}});
  }
  return m;
}

std::vector<uint8_t> readCapture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The flows a collector read, as "src dst sport dport proto bytes packets".
std::multiset<std::string> collected(const std::string& name, const std::string& collector) {
  std::ifstream in("testdata/marshal/" + name + "." + collector + ".flows");
  std::multiset<std::string> out;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty()) out.insert(line);
  }
  return out;
}

std::multiset<std::string> written(bool v9) {
  std::multiset<std::string> out;
  for (const auto& f : kFlows) {
    uint64_t bytes = v9 ? static_cast<uint32_t>(f.bytes) : f.bytes;
    out.insert(core::Sprintf("10.1.0.%d 192.0.2.%d %d %d %d %d %d", f.src, f.dst, f.sport, f.dport, f.proto, bytes,
                             f.packets));
  }
  return out;
}

TEST(IpfixCollectors, MarshalledBytesAreTheCheckedOnes) {
  const bool write = std::getenv("IPFIX_WRITE_TESTDATA") != nullptr;
  for (bool v9 : {false, true}) {
    const std::string name = v9 ? "v9" : "v10";
    SCOPED_TRACE(name);
    Message m = v9 ? v9Message() : ipfixMessage();
    auto [b, err] = m.Marshal();
    ASSERT_FALSE(err);
    const std::string path = "testdata/marshal/" + name + ".bin";
    if (write) {
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    auto want = readCapture(path);
    EXPECT_TRUE(core::Equal(b.span(), std::span<const uint8_t>(want)));
    // Parsing what we wrote gives back the records we marshalled.
    ipfix::Session s;
    auto [back, perr] = s.ParseBuffer(b.span());
    ASSERT_FALSE(perr);
    EXPECT_EQ(back.TemplateRecords, m.TemplateRecords);
    ASSERT_EQ(back.DataRecords.size(), m.DataRecords.size());
    for (size_t i = 0; i < m.DataRecords.size(); i++) {
      for (size_t f = 0; f < m.DataRecords[i].Fields.size(); f++) {
        EXPECT_TRUE(core::Equal(back.DataRecords[i].Fields.at(f), m.DataRecords[i].Fields[f]));
      }
    }
  }
}

TEST(IpfixCollectors, CollectorsReadOurFlows) {
  for (const char* name : {"v9", "v10"}) {
    const bool v9 = std::string(name) == "v9";
    for (const char* collector : {"tshark", "nfdump", "nfacctd"}) {
      SCOPED_TRACE(core::Sprintf("%s by %s", name, collector));
      EXPECT_EQ(collected(name, collector), written(v9));
    }
  }
  // tshark also read the variable-length names and the reverse counter.
  std::ifstream in("testdata/marshal/v10.tshark.extra");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string extra = ss.str();
  for (const auto& f : kFlows) {
    EXPECT_NE(extra.find("ifname=" + f.ifname + "\n"), std::string::npos) << f.ifname.size();
    EXPECT_NE(extra.find(core::Sprintf("reverse_octets=%d\n", f.bytes / 2)), std::string::npos);
  }
  EXPECT_NE(extra.find("pen=32473\n"), std::string::npos);
}

}  // namespace
