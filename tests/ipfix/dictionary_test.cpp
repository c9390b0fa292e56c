// The built-in dictionaries, value decoding and the interpreter.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ipfix/dictionary.h"
#include "ipfix/wire_util.h"

namespace {

using namespace ipfix_test;
using ipfix::FieldType;
using ipfix::FieldValue;

// Reads the file at path, drops the first line as a header and splits every other line on commas
// with no quote handling; a file that cannot be opened gives no rows, since the first getline
// already fails.
std::vector<std::vector<std::string>> readCSV(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    // Strips the CR of CRLF line endings; without this the last column would carry a trailing '\r'
    // and the name comparisons would fail.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> cols;
    std::stringstream ss(line);
    std::string col;
    while (std::getline(ss, col, ',')) cols.push_back(col);
    // getline yields no token after a final comma, so "5,x," splits into "5" and "x" only; this
    // adds the empty last column so such a row still has its full column count.
    if (!line.empty() && line.back() == ',') cols.emplace_back();
    rows.push_back(cols);
  }
  return rows;
}

// Relative path, so these tests only find the CSV files when the binary runs from a directory two
// levels below the repository root.
const char* kDataDir = "../../src/ipfix/data/";

// Columns used: 0 is the ID, 1 the name, 2 the type text, 5 "yes" when a reverse element exists
// and 6 the reverse name; the reverse dictionary is looked up under kReverseEnterpriseID.
TEST(IpfixDictionary, IpfixRowsMatchTheCSV) {
  auto rows = readCSV(std::string(kDataDir) + "ipfix-dictionary.csv");
  ASSERT_EQ(rows.size(), 402u);
  size_t reversible = 0;
  for (const auto& r : rows) {
    ASSERT_EQ(r.size(), 7u);
    SCOPED_TRACE(r[0] + " " + r[1]);
    uint16_t id = static_cast<uint16_t>(std::stoi(r[0]));
    auto [name, found] = ipfix::IpfixIDLookup(0, id);
    EXPECT_TRUE(found);
    EXPECT_EQ(name, r[1]);
    EXPECT_EQ(ipfix::IPfixIDTypeLookup(0, id).first, ipfix::UnmarshalText(r[2]));
    // UnmarshalText maps the three list types to Unknown (see Lookups), so only the other types
    // must resolve to a real FieldType.
    if (r[2] != "basicList" && r[2] != "subTemplateList" && r[2] != "subTemplateMultiList") {
      EXPECT_NE(ipfix::UnmarshalText(r[2]), ipfix::Unknown);
    }
    auto [rname, rfound] = ipfix::IpfixIDLookup(ipfix::kReverseEnterpriseID, id);
    EXPECT_EQ(rfound, r[5] == "yes");
    if (rfound) {
      reversible++;
      std::string want = "reverse" + r[1];
      // Index 7 is the first character after the seven letters of "reverse", so octetDeltaCount
      // becomes reverseOctetDeltaCount.
      want[7] = static_cast<char>(std::toupper(static_cast<unsigned char>(want[7])));
      EXPECT_EQ(rname, want);
      // The derived name must also equal the CSV's own reverse column, so the rule and the table
      // cannot drift apart.
      EXPECT_EQ(rname, r[6]);
      EXPECT_EQ(ipfix::IPfixIDTypeLookup(ipfix::kReverseEnterpriseID, id).first, ipfix::UnmarshalText(r[2]));
    }
  }
  EXPECT_EQ(reversible, 378u);
}

// Each row is checked in three directions, ID to name, ID to type and name to ID, with every
// lookup also reporting found as true.
TEST(IpfixDictionary, NetflowRowsMatchTheCSV) {
  auto rows = readCSV(std::string(kDataDir) + "netflow-v9-dictionary.csv");
  ASSERT_EQ(rows.size(), 65u);
  for (const auto& r : rows) {
    SCOPED_TRACE(r[1]);
    uint16_t id = static_cast<uint16_t>(std::stoi(r[0]));
    EXPECT_EQ(ipfix::NetflowV9IDLookup(id), std::make_pair(r[1], true));
    EXPECT_EQ(ipfix::NetflowV9IDTypeLookup(id), std::make_pair(ipfix::UnmarshalText(r[2]), true));
    EXPECT_EQ(ipfix::NetflowV9NameLookup(r[1]), std::make_pair(id, true));
  }
}

// A uint32 counter is needed because a uint16 would wrap at 65535 and the loop would never end;
// summing the bool found flags counts entries, and enterprise 1 must have none.
TEST(IpfixDictionary, Counts) {
  size_t nf = 0, fwd = 0, rev = 0, other = 0;
  for (uint32_t id = 0; id < 65536; id++) {
    auto fid = static_cast<uint16_t>(id);
    nf += ipfix::NetflowV9IDLookup(fid).second;
    fwd += ipfix::IpfixIDLookup(0, fid).second;
    rev += ipfix::IpfixIDLookup(ipfix::kReverseEnterpriseID, fid).second;
    other += ipfix::IpfixIDLookup(1, fid).second;
  }
  EXPECT_EQ(nf, 65u);
  EXPECT_EQ(fwd, 402u);
  EXPECT_EQ(rev, 378u);
  EXPECT_EQ(other, 0u);
  EXPECT_EQ(ipfix::FieldTypes().size(), 22u);
}

TEST(IpfixDictionary, Lookups) {
  auto r = ipfix::IpfixNameLookup("octetDeltaCount");
  EXPECT_TRUE(r.found && r.enterpriseID == 0 && r.fieldID == 1);
  r = ipfix::IpfixNameLookup("reversePacketDeltaCount");
  EXPECT_TRUE(r.found && r.enterpriseID == 29305 && r.fieldID == 2);
  // Not every element has a reverse form: ID 148 has no entry under 29305, and name lookup of a
  // reverse name that was never built fails too.
  EXPECT_FALSE(ipfix::IpfixNameLookup("reverseFlowId").found);
  EXPECT_FALSE(ipfix::IpfixIDLookup(29305, 148).second);
  EXPECT_EQ(ipfix::IpfixIDLookup(0, 236).first, "VRFname");
  EXPECT_EQ(ipfix::IpfixIDLookup(29305, 236).first, "reverseVRFname");
  EXPECT_EQ(ipfix::IpfixIDLookup(29305, 295).first, "reverseIPSecSPI");
  // Names come back exactly as the table spells them, including irregular capitals.
  EXPECT_EQ(ipfix::IpfixIDLookup(0, 43).first, "ipv4RouterSc");
  // The IPFIX ID space has gaps, ID 0 included, and lookups there report not found.
  for (uint16_t absent : {0, 65, 69, 97, 105, 127, 416, 419, 434}) {
    EXPECT_FALSE(ipfix::IpfixIDLookup(0, absent).second) << absent;
  }
  // The found flag separates an ID that is in the table but has no decodable type (Unknown, true)
  // from an ID that is not in the table at all (Unknown, false).
  EXPECT_EQ(ipfix::IPfixIDTypeLookup(0, 291), std::make_pair(ipfix::Unknown, true));
  EXPECT_EQ(ipfix::IPfixIDTypeLookup(0, 6).first, ipfix::Uint16);
  EXPECT_EQ(ipfix::IPfixIDTypeLookup(0, 1000), std::make_pair(ipfix::Unknown, false));
  // The NetFlow v9 table keeps its own types, such as VarInt and Uint24, apart from the IPFIX
  // ones.
  EXPECT_EQ(ipfix::NetflowV9IDTypeLookup(1).first, ipfix::VarInt);
  EXPECT_EQ(ipfix::NetflowV9IDTypeLookup(31).first, ipfix::Uint24);
  EXPECT_EQ(ipfix::NetflowV9IDLookup(25).second, false);

  // A NetFlow v9 name reports version 9 and an IPFIX name version 10; a miss gives zero IDs with
  // version 10.
  auto id = ipfix::LookupAndIdentify("IN_BYTES");
  EXPECT_TRUE(id.found && id.enterpriseID == 0 && id.fieldID == 1 && id.version == 9);
  id = ipfix::LookupAndIdentify("octetDeltaCount");
  EXPECT_TRUE(id.found && id.enterpriseID == 0 && id.fieldID == 1 && id.version == 10);
  id = ipfix::LookupAndIdentify("reverseOctetDeltaCount");
  EXPECT_TRUE(id.found && id.enterpriseID == 29305 && id.fieldID == 1 && id.version == 10);
  id = ipfix::LookupAndIdentify("noSuchElement");
  EXPECT_TRUE(!id.found && id.enterpriseID == 0 && id.fieldID == 0 && id.version == 10);

  EXPECT_EQ(ipfix::UnmarshalText("unsigned24"), ipfix::Uint24);
  EXPECT_EQ(ipfix::UnmarshalText("unsigned32"), ipfix::Uint32);
  EXPECT_EQ(ipfix::UnmarshalText("basicList"), ipfix::Unknown);
  // Pins the numeric enumerator values so that reordering FieldType fails here.
  EXPECT_EQ(ipfix::Uint32, 3);
  EXPECT_EQ(ipfix::Uint24, 4);
}

// NTP timestamp bytes: seconds since 1900 and a 32-bit fraction.
Bytes ntp(uint32_t sec, uint32_t frac) {
  // Eight bytes: the seconds word, then the fraction word, each written by put32.
  Bytes b;
  put32(b, sec);
  put32(b, frac);
  return b;
}

// Unsigned values are read from the leading bytes as a big-endian number and cut to the type's
// width by keeping the low bytes, so {1, 2} as Uint32 is 258 and as Uint8 is 2; nine bytes for
// Uint64 give 0.
TEST(IpfixInterpretBytes, Table) {
  struct Case {
    const char* name;
    FieldType type;
    Bytes in;
    FieldValue want;
  };
  // Worked NTP cases: fraction 0x80000000 is half a second, 500000000 ns; 0x800 is 2048/2^32 s,
  // about 476.8 ns, truncated to 476; for microseconds the low 11 bits are dropped, so 0x7FF gives
  // 0 and 0x40000000 a quarter second, 250000000 ns.
  const int64_t kNTP = 2208988800;  // 1970 in NTP seconds
  // Floats and millisecond times only decode at their exact width and otherwise stay raw bytes;
  // eight 0xFF bytes are -1 ms, which is second -1 plus 999000000 ns; INT64_MAX ms is split into
  // seconds and remainder without overflow.
  const std::vector<Case> cases = {
      {"uint32 from 2 bytes", ipfix::Uint32, {1, 2}, uint32_t{258}},
      {"uint64 from 9 bytes", ipfix::Uint64, Bytes(9, 1), uint64_t{0}},
      {"uint8 cut to width", ipfix::Uint8, {1, 2}, uint8_t{2}},
      {"uint24", ipfix::Uint24, {1, 2, 3}, uint32_t{0x010203}},
      {"varint", ipfix::VarInt, {1, 0, 0, 0, 0}, uint64_t{0x100000000}},
      // Reduced-size signed values are sign-extended.
      {"int16 from one 0xFF", ipfix::Int16, {0xFF}, int16_t{-1}},
      {"int16 from one 0x7F", ipfix::Int16, {0x7F}, int16_t{127}},
      {"int32 from 0xFF80", ipfix::Int32, {0xFF, 0x80}, int32_t{-128}},
      {"int64 from three bytes", ipfix::Int64, {0xFF, 0xFF, 0xFE}, int64_t{-2}},
      {"int8 full width", ipfix::Int8, {0x80}, int8_t{-128}},
      {"int16 from four bytes cut", ipfix::Int16, {0, 1, 0xFF, 0xFE}, int16_t{-2}},
      {"int64 full width", ipfix::Int64, Bytes(8, 0xFF), int64_t{-1}},
      {"float32", ipfix::Float32, {0x3F, 0xC0, 0, 0}, 1.5f},
      {"float32 from 3 bytes stays raw", ipfix::Float32, {1, 2, 3}, cb({1, 2, 3})},
      {"float64", ipfix::Float64, {0x40, 0x09, 0x21, 0xFB, 0x54, 0x44, 0x2D, 0x18}, 3.141592653589793},
      {"boolean 1", ipfix::Boolean, {1}, true},
      {"boolean 2", ipfix::Boolean, {2}, false},
      {"string", ipfix::String, {'a', 'b'}, std::string("ab")},
      {"empty string", ipfix::String, {}, std::string()},
      {"mac", ipfix::MacAddress, {1, 2, 3, 4, 5, 6}, cb({1, 2, 3, 4, 5, 6})},
      {"seconds", ipfix::DateTimeSeconds, {0, 0, 0, 10}, core::Time::Unix(10, 0)},
      {"milliseconds", ipfix::DateTimeMilliseconds, {0, 0, 0, 0, 0, 0, 0x03, 0xE8}, core::Time::Unix(1, 0)},
      {"negative milliseconds", ipfix::DateTimeMilliseconds, Bytes(8, 0xFF), core::Time::Unix(-1, 999000000)},
      {"milliseconds near the int64 limit",
       ipfix::DateTimeMilliseconds,
       {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       core::Time::Unix(INT64_MAX / 1000, (INT64_MAX % 1000) * 1000000)},
      {"milliseconds from 4 bytes stay raw", ipfix::DateTimeMilliseconds, {0, 0, 3, 0xE8}, cb({0, 0, 3, 0xE8})},
      // NTP format: 1900 epoch, binary fraction.
      {"nanoseconds half a second", ipfix::DateTimeNanoseconds, ntp(static_cast<uint32_t>(kNTP + 5), 0x80000000),
       core::Time::Unix(5, 500000000)},
      {"nanoseconds fraction", ipfix::DateTimeNanoseconds, ntp(static_cast<uint32_t>(kNTP), 0x00000800),
       core::Time::Unix(0, 476)},
      {"microseconds ignore the low 11 bits", ipfix::DateTimeMicroseconds, ntp(static_cast<uint32_t>(kNTP), 0x000007FF),
       core::Time::Unix(0, 0)},
      {"microseconds", ipfix::DateTimeMicroseconds, ntp(static_cast<uint32_t>(kNTP + 1), 0x40000000),
       core::Time::Unix(1, 250000000)},
      {"ntp before 1970", ipfix::DateTimeNanoseconds, ntp(0, 0), core::Time::Unix(-kNTP, 0)},
      {"ipv4", ipfix::Ipv4Address, {192, 0, 2, 1}, core::IP::V4(192, 0, 2, 1)},
      {"ipv4 too short", ipfix::Ipv4Address, {192, 0, 2}, cb({192, 0, 2})},
      {"unknown", ipfix::Unknown, {9}, cb({9})},
      {"out of range type", static_cast<FieldType>(40), {9}, cb({9})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldValue got = ipfix::interpretBytes(c.type, cb(c.in));
    // The variant alternative is compared first, so a value of the wrong type fails before any
    // std::get could throw.
    ASSERT_EQ(got.index(), c.want.index());
    // Times are compared by seconds, nanoseconds and location; every decoded time must be in the
    // local location.
    if (auto* t = std::get_if<core::Time>(&got)) {
      const auto& w = std::get<core::Time>(c.want);
      EXPECT_EQ(t->Unix(), w.Unix());
      EXPECT_EQ(t->Nanosecond(), w.Nanosecond());
      EXPECT_EQ(t->Loc(), core::Location::Local());
    } else if (auto* b = std::get_if<core::Bytes>(&got)) {
      EXPECT_TRUE(core::Equal(*b, std::get<core::Bytes>(c.want)));
    } else {
      // The constexpr filter leaves out the alternatives handled above and monostate, so
      // std::get<T> and EXPECT_EQ are only instantiated for comparable value types.
      std::visit(
          [&](const auto& g) {
            using T = std::decay_t<decltype(g)>;
            if constexpr (!std::is_same_v<T, std::monostate> && !std::is_same_v<T, core::Time> &&
                          !std::is_same_v<T, core::Bytes>) {
              EXPECT_EQ(g, std::get<T>(c.want));
            }
          },
          got);
    }
  }
}

// The hash salt is global state; it is reset before any assertion runs, so a failing check cannot
// leave hashing switched on for later tests.
TEST(IpfixInterpretBytes, HashedAddresses) {
  const core::Bytes addr = cb({192, 0, 2, 1});
  ipfix::internal::SetIPHashSaltForTest("salt-one");
  FieldValue a = ipfix::interpretBytes(ipfix::Ipv4Address, addr);
  ipfix::internal::SetIPHashSaltForTest("salt-two");
  FieldValue b = ipfix::interpretBytes(ipfix::Ipv4Address, addr);
  ipfix::internal::SetIPHashSaltForTest("");
  ASSERT_TRUE(std::holds_alternative<std::string>(a));
  ASSERT_TRUE(std::holds_alternative<std::string>(b));
  // With a salt set, an IPv4 address decodes to a 32-character hex string instead of core::IP, and
  // a different salt gives a different string for the same bytes.
  EXPECT_EQ(std::get<std::string>(a).size(), 32u);
  EXPECT_NE(std::get<std::string>(a), std::get<std::string>(b));
  // MD5("salt-one" + c0 00 02 01), as `printf 'salt-one\xc0\x00\x02\x01' | md5sum` gives.
  EXPECT_EQ(std::get<std::string>(a), "0a59d21dce64c85f15fd95f8117e29d2");
  EXPECT_TRUE(std::holds_alternative<core::IP>(ipfix::interpretBytes(ipfix::Ipv4Address, addr)));
}

// The interpreter takes its dictionary version from the session: 10 for a new session, 9 once a v9
// message has been parsed; NewInterpreterVersion accepts 10 and rejects 8 with a null interpreter.
TEST(IpfixInterpreter, Versions) {
  auto s = ipfix::NewSession();
  EXPECT_EQ(ipfix::NewInterpreter(s)->DictionaryVersion(), 10);
  (void)s->ParseBuffer(v9Msg({}, 0));
  EXPECT_EQ(ipfix::NewInterpreter(s)->DictionaryVersion(), 9);
  auto [in, err] = ipfix::NewInterpreterVersion(s, 8);
  EXPECT_EQ(in, nullptr);
  EXPECT_EQ(err.Message(), "Invalid version");
  auto [in10, err10] = ipfix::NewInterpreterVersion(s, 10);
  ASSERT_FALSE(err10);
  EXPECT_EQ(in10->DictionaryVersion(), 10);
}

TEST(IpfixInterpreter, InterpretRecords) {
  auto s = ipfix::NewSession({ipfix::WithIDAliasing(true)});
  auto [m, err] = s->ParseBuffer(ipfixMsg(cat({set(2, tmpl(300, {{0, 8, 4}, {0, 7, 2}, {0, 999, 2}, {29305, 1, 2}})),
                                               set(300, {10, 0, 0, 1, 0, 80, 7, 7, 0, 9})})));
  ASSERT_FALSE(err);
  ASSERT_EQ(m.DataRecords.size(), 1u);
  auto in = ipfix::NewInterpreter(s);
  auto fields = in->Interpret(m.DataRecords[0]);
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0].Name, "sourceIPv4Address");
  EXPECT_EQ(std::get<core::IP>(fields[0].Value), core::IP::V4(10, 0, 0, 1));
  EXPECT_EQ(fields[1].Name, "sourceTransportPort");
  EXPECT_EQ(std::get<uint16_t>(fields[1].Value), 80);
  // An ID with no dictionary entry yields an empty name and a monostate value, yet keeps its field
  // ID and raw bytes.
  EXPECT_EQ(fields[2].Name, "");
  EXPECT_EQ(fields[2].FieldID, 999);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(fields[2].Value));
  // RawValue points into the record's own field bytes rather than a copy.
  EXPECT_EQ(fields[2].RawValue.data(), m.DataRecords[0].Fields[2].data());  // the same bytes
  EXPECT_EQ(fields[3].Name, "reverseOctetDeltaCount");
  EXPECT_EQ(fields[3].EnterpriseID, 29305u);
  // A 2-byte reduced-size counter still decodes to the uint64 alternative.
  EXPECT_EQ(std::get<uint64_t>(fields[3].Value), 9u);

  // A reused list keeps its storage.
  std::vector<ipfix::InterpretedField> list(10);
  const auto* storage = list.data();
  // InterpretInto fills the vector it is given and returns it; a capacity of 10 holds the 4
  // results, so no new allocation is made.
  list = in->InterpretInto(m.DataRecords[0], std::move(list));
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(list.data(), storage);

  // Unknown template: nothing; fewer fields than the template: stops there.
  ipfix::DataRecord unknown{999, m.DataRecords[0].Fields};
  // Template ID 999 is not registered in the session, so nothing is interpreted.
  EXPECT_TRUE(in->Interpret(unknown).empty());
  ipfix::DataRecord shortRec{m.DataRecords[0].TemplateID, {m.DataRecords[0].Fields[0]}};
  // With one field against a four-field template, only one result is produced.
  EXPECT_EQ(in->Interpret(shortRec).size(), 1u);

  // InterpretTemplate names specifiers without data and carries each specifier's length.
  auto named = in->InterpretTemplate(m.TemplateRecords[0]);
  ASSERT_EQ(named.size(), 4u);
  EXPECT_EQ(named[0].Name, "sourceIPv4Address");
  EXPECT_EQ(named[0].Length, 4);
  EXPECT_EQ(named[2].Name, "");
  EXPECT_EQ(named[3].Name, "reverseOctetDeltaCount");
}

// An entry added through one interpreter is visible to the free lookup functions and to an
// interpreter on another session, so the IPFIX dictionary is shared process-wide and stays changed
// for later tests; it uses enterprise 9, which the Counts test does not scan.
TEST(IpfixInterpreter, AddDictionaryEntry) {
  auto s1 = ipfix::NewSession();
  auto s2 = ipfix::NewSession();
  auto a = ipfix::NewInterpreter(s1);
  auto b = ipfix::NewInterpreter(s2);
  a->AddDictionaryEntry({"vendorThing", 5, 9, ipfix::Uint16});
  EXPECT_EQ(ipfix::IpfixIDLookup(9, 5), std::make_pair(std::string("vendorThing"), true));
  EXPECT_EQ(ipfix::IpfixNameLookup("vendorThing").enterpriseID, 9u);
  auto named = b->InterpretTemplate({256, {{9, 5, 2}}});
  EXPECT_EQ(named.at(0).Name, "vendorThing");
  // The NetFlow v9 dictionary is another table.
  EXPECT_FALSE(ipfix::NetflowV9NameLookup("vendorThing").second);
}

}  // namespace
