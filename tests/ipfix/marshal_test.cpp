// Encoding messages and moving templates between sessions.
#include <gtest/gtest.h>

#include <algorithm>

#include "ipfix/dictionary.h"
#include "ipfix/ipfix.h"
#include "ipfix/wire_util.h"

namespace {

using namespace ipfix_test;
using ipfix::DataRecord;
using ipfix::Message;
using ipfix::TemplateRecord;

// Splits the flat bytes from rec2 into a DataRecord of two fields: the first four bytes and the
// rest.
DataRecord dr2(uint16_t id, uint8_t a, uint16_t port) {
  Bytes r = rec2(a, port);
  return DataRecord{id, {cb(Bytes(r.begin(), r.begin() + 4)), cb(Bytes(r.begin() + 4, r.end()))}};
}

Message msg10(std::vector<TemplateRecord> trs, std::vector<DataRecord> drs) {
  Message m;
  // Header fields in order: version, length (left 0 here), system uptime, export time, sequence
  // number and domain ID.
  m.Header = {10, 0, 0, 1700000000, 5, 42};
  m.TemplateRecords = std::move(trs);
  m.DataRecords = std::move(drs);
  return m;
}

TEST(IpfixMarshal, Layouts) {
  {
    auto [b, err] = msg10({}, {}).Marshal();
    ASSERT_FALSE(err);
    // A message with no records marshals to the header alone.
    EXPECT_EQ(Bytes(b.span().begin(), b.span().end()), ipfixMsg({}, 42, -1, 1700000000, 5));
  }
  {
    // NetFlow v9: one template of two specifiers, three data records.
    Message m = msg10({{256, kTwo}}, {dr2(256, 1, 1), dr2(256, 2, 2), dr2(256, 3, 3)});
    m.Header.Version = 9;
    m.Header.SysUptime = 5000;
    m.Header.ExportTime = 1000;
    m.Header.SequenceNumber = 7;
    m.Header.DomainID = 1;
    auto [b, err] = m.Marshal();
    ASSERT_FALSE(err);
    // The v9 header count is 4: one template record plus three data records.
    Bytes want = v9Msg(cat({set(0, tmpl(256, kTwo)), set(256, cat({rec2(1, 1), rec2(2, 2), rec2(3, 3)}))}), 4);
    EXPECT_EQ(Bytes(b.span().begin(), b.span().end()), want);
    // The v9 header is 20 bytes, so byte 23 is the low byte of the template set length: 4 for the
    // set header, 4 for the template header and 4 for each of the two specifiers, 16 in all.
    EXPECT_EQ(want[20 + 3], 16);  // template set length
  }
  {
    // 256, 256, 257, 256: three data sets.
    Message m = msg10({{256, kTwo}, {257, kTwo}}, {dr2(256, 1, 1), dr2(256, 2, 2), dr2(257, 3, 3), dr2(256, 4, 4)});
    // Consecutive records with the same template share one data set and a change of template
    // starts a new one, so 256, 256, 257, 256 gives three data sets, while both templates share
    // one set with ID 2.
    auto [b, err] = m.Marshal();
    ASSERT_FALSE(err);
    Bytes want = ipfixMsg(cat({set(2, cat({tmpl(256, kTwo), tmpl(257, kTwo)})), set(256, cat({rec2(1, 1), rec2(2, 2)})),
                               set(257, rec2(3, 3)), set(256, rec2(4, 4))}),
                          42, -1, 1700000000, 5);
    EXPECT_EQ(Bytes(b.span().begin(), b.span().end()), want);
  }
  {
    // Enterprise specifier: 0x8001, length, enterprise number.
    Message m = msg10({{256, {{29305, 1, 8}}}}, {});
    auto [b, err] = m.Marshal();
    ASSERT_FALSE(err);
    // The field ID gets its top bit set (0x8001), then length 8, then 29305 as four bytes
    // (0x7279); offset 24 skips the 16-byte header, the set header and the template header.
    Bytes want = {0x80, 0x01, 0, 8, 0, 0, 0x72, 0x79};
    EXPECT_EQ(Bytes(b.span().begin() + 24, b.span().end()), want);
  }
}

// A value under 255 bytes gets a one-byte length prefix, otherwise 255 and a two-byte length: 254
// takes 255 bytes, 1000 takes 1003.
TEST(IpfixMarshal, VariableLengthSizes) {
  for (size_t n : {0u, 254u, 255u, 1000u}) {
    SCOPED_TRACE(n);
    Message m = msg10({{256, {{0, 82, 65535}}}}, {{256, {cb(Bytes(n, 'a'))}}});
    auto [b, err] = m.Marshal();
    ASSERT_FALSE(err);
    // Header, template set header and one template record with one specifier; the extra 4 on the
    // next line is the data set header.
    size_t head = 16 + 4 + 8;
    EXPECT_EQ(b.size() - head - 4, n + (n < 255 ? 1 : 3));
    ipfix::Session s;
    auto [back, perr] = s.ParseBuffer(b.span());
    ASSERT_FALSE(perr);
    EXPECT_EQ(back.DataRecords.at(0).Fields.at(0).size(), n);
  }
}

TEST(IpfixMarshal, Errors) {
  struct Case {
    const char* name;
    Message m;
    core::Error err;
  };
  auto bigRecords = [](size_t n) {
    std::vector<DataRecord> v;
    for (size_t i = 0; i < n; i++) v.push_back(dr2(256, 1, 1));
    return v;
  };
  // 11000 two-field records are enough to push the message past 65535 bytes.
  Message v9 = msg10({{256, kTwo}}, bigRecords(11000));
  v9.Header.Version = 9;
  Message v9count = msg10({{256, {{0, 8, 1}}}}, {});
  v9count.Header.Version = 9;
  // 65536 one-byte records push the v9 record count past its 16-bit range.
  for (int i = 0; i < 65536; i++) v9count.DataRecords.push_back(DataRecord{256, {cb({1})}});
  Message v7 = msg10({}, {});
  v7.Header.Version = 7;
  const std::vector<Case> cases = {
      {"unknown template", msg10({{257, kTwo}}, {dr2(256, 1, 1)}), ipfix::ErrUnknownTemplate},
      {"one field too many", msg10({{256, {{0, 8, 4}}}}, {dr2(256, 1, 1)}), ipfix::ErrTooManyTemplates},
      {"one field too few", msg10({{256, {{0, 8, 4}, {0, 11, 2}, {0, 7, 2}}}}, {dr2(256, 1, 1)}),
       ipfix::ErrFieldOverflow},
      {"fixed field shorter than its template", msg10({{256, kTwo}}, {DataRecord{256, {cb({1, 2, 3}), cb({0, 1})}}}),
       ipfix::ErrFieldOverflow},
      {"fixed field longer than its template",
       msg10({{256, kTwo}}, {DataRecord{256, {cb({1, 2, 3, 4, 5}), cb({0, 1})}}}), ipfix::ErrFieldOverflow},
      {"message over 65535 bytes", msg10({{256, kTwo}}, bigRecords(11000)), ipfix::ErrFieldOverflow},
      {"NetFlow v9 over 65535 bytes", v9, ipfix::ErrFieldOverflow},
      {"NetFlow v9 count over 65535", v9count, ipfix::ErrFieldOverflow},
      {"variable-length value over 65535", msg10({{256, {{0, 82, 65535}}}}, {{256, {cb(Bytes(70000, 'a'))}}}),
       ipfix::ErrFieldOverflow},
      {"version 7", v7, ipfix::ErrVersion},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [b, err] = c.m.Marshal();
    EXPECT_TRUE(core::Is(err, c.err)) << err.Message();
    // On any error no partial bytes come back.
    EXPECT_TRUE(b.IsNil());
  }
}

TEST(IpfixMarshal, EmptyDataSetHasLengthFour) {
  // A template with no specifiers and a record with no fields still produce a data set made of
  // only its 4-byte header.
  Message m = msg10({{256, {}}}, {DataRecord{256, {}}});
  auto [b, err] = m.Marshal();
  ASSERT_FALSE(err);
  ASSERT_EQ(b.size(), 16u + 8u + 4u);
  // Set ID 256 is 0x0100, so byte 24 is 1; byte 27 is the low byte of the set length, 4.
  EXPECT_EQ(b[16 + 8], 1);
  EXPECT_EQ(b[16 + 8 + 3], 4);
}

TEST(IpfixMarshal, SessionTemplates) {
  auto s = ipfix::NewSession();
  auto [parsed, err] = s->ParseBuffer(ipfixMsg(cat({set(2, tmpl(256, kTwo)), set(256, rec2(1, 1))})));
  ASSERT_FALSE(err);
  Message m = msg10({}, {dr2(256, 7, 7)});
  // The message alone does not know template 256; the session does.
  EXPECT_EQ(m.Marshal().err, ipfix::ErrUnknownTemplate);
  auto [sb, serr] = s->Marshal(m);
  ASSERT_FALSE(serr);
  // LookupTemplateRecords returns the session's templates for the IDs the data records use, so
  // they can be attached to the message.
  auto [trs, lerr] = s->LookupTemplateRecords(m);
  ASSERT_FALSE(lerr);
  ASSERT_EQ(trs.size(), 1u);
  EXPECT_EQ(trs[0], (TemplateRecord{256, kTwo}));
  m.TemplateRecords = trs;
  ASSERT_FALSE(m.Marshal().err);

  // More fields than the template: a value of its own with the same text.
  Message extra = msg10({}, {DataRecord{256, {cb({1, 2, 3, 4}), cb({0, 1}), cb({0})}}});
  auto [eb, eerr] = s->Marshal(extra);
  // Through the session, an extra field gives ErrTooManyFields, a separate error value that shares
  // its text with ErrTooManyTemplates, so callers must compare values, not messages.
  EXPECT_EQ(eerr, ipfix::ErrTooManyFields);
  EXPECT_NE(eerr, ipfix::ErrTooManyTemplates);
  EXPECT_EQ(eerr.Message(), ipfix::ErrTooManyTemplates.Message());
  extra.TemplateRecords = {{256, kTwo}};
  EXPECT_EQ(extra.Marshal().err, ipfix::ErrTooManyTemplates);

  // Both session paths reject a data record whose template ID 300 the session never saw.
  EXPECT_EQ(s->LookupTemplateRecords(msg10({}, {dr2(300, 1, 1)})).err, ipfix::ErrUnknownTemplate);
  EXPECT_EQ(s->Marshal(msg10({}, {dr2(300, 1, 1)})).err, ipfix::ErrUnknownTemplate);
}

TEST(IpfixMarshal, RoundTrip) {
  // Covers fixed, enterprise, variable-length (65535) and 8-byte NTP time (ID 156) fields; lengths
  // i*100 go from 0 to 400, so both prefix forms occur.
  const std::vector<ipfix::TemplateFieldSpecifier> fields = {{0, 8, 4},      {0, 7, 2},   {29305, 1, 8},
                                                             {0, 82, 65535}, {0, 156, 8}, {6871, 3, 65535}};
  Message m = msg10({{300, fields}, {301, kTwo}}, {});
  for (uint8_t i = 0; i < 5; i++) {
    m.DataRecords.push_back(DataRecord{300,
                                       {cb({10, 0, 0, i}), cb({0, i}), cb({0, 0, 0, 0, 0, 0, 1, i}),
                                        cb(Bytes(i * 100u, 'n')), cb({0xE9, 0, 0, 0, 0x80, 0, 0, 0}), cb({i})}});
  }
  m.DataRecords.push_back(dr2(301, 9, 9));
  for (uint16_t version : {9, 10}) {
    SCOPED_TRACE(version);
    m.Header.Version = version;
    auto [b, err] = m.Marshal();
    ASSERT_FALSE(err);
    ipfix::Session s;
    auto [back, perr] = s.ParseBuffer(b.span());
    ASSERT_FALSE(perr) << perr.Message();
    EXPECT_EQ(back.TemplateRecords, m.TemplateRecords);
    ASSERT_EQ(back.DataRecords.size(), m.DataRecords.size());
    for (size_t i = 0; i < m.DataRecords.size(); i++) {
      EXPECT_EQ(back.DataRecords[i].TemplateID, m.DataRecords[i].TemplateID);
      ASSERT_EQ(back.DataRecords[i].Fields.size(), m.DataRecords[i].Fields.size());
      for (size_t f = 0; f < m.DataRecords[i].Fields.size(); f++) {
        EXPECT_TRUE(core::Equal(back.DataRecords[i].Fields[f], m.DataRecords[i].Fields[f]));
      }
    }
    // Field bytes go through unchanged, so an NTP time reads the same.
    auto in = ipfix::NewInterpreter(std::shared_ptr<ipfix::Session>(&s, [](ipfix::Session*) {}));
    auto fs = in->Interpret(back.DataRecords[0]);
    // Only the IPFIX dictionary is checked here: seconds 0xE9000000 less the 1900-to-1970 offset,
    // and fraction 0x80000000 gives 500000000 ns.
    if (version == 10) {
      auto t = std::get<core::Time>(fs.at(4).Value);
      EXPECT_EQ(t.Unix(), 0xE9000000ll - 2208988800ll);
      EXPECT_EQ(t.Nanosecond(), 500000000);
    }
    // Marshalling the parsed message through the session must reproduce the original bytes
    // exactly.
    auto [b2, err2] = s.Marshal(back);
    ASSERT_FALSE(err2);
    EXPECT_TRUE(core::Equal(b, b2));
  }
}

TEST(IpfixMarshal, ExportAndLoadTemplates) {
  ipfix::Session a({ipfix::WithIDAliasing(true)});
  ASSERT_FALSE(a.ParseBuffer(ipfixMsg(set(2, cat({tmpl(300, kTwo), tmpl(301, kTwo)})))).err);
  auto exported = a.ExportTemplateRecords();
  // ExportTemplateRecords gives no fixed order, so it is sorted before comparing.
  std::sort(exported.begin(), exported.end(),
            [](const TemplateRecord& x, const TemplateRecord& y) { return x.TemplateID < y.TemplateID; });
  ASSERT_EQ(exported.size(), 2u);
  EXPECT_EQ(exported[0], (TemplateRecord{300, kTwo}));
  EXPECT_EQ(exported[1], (TemplateRecord{301, kTwo}));
  ipfix::Session b({ipfix::WithIDAliasing(true)});
  const auto copy = exported;
  b.LoadTemplateRecords(exported);
  // LoadTemplateRecords leaves the vector it is given unchanged.
  EXPECT_EQ(exported, copy);
  // With aliasing, wire IDs 300 and 301 share one field list and so map to the same virtual ID
  // 256.
  EXPECT_EQ(b.unaliasTemplateID(300), 256);
  EXPECT_EQ(b.unaliasTemplateID(301), 256);
  // Without aliasing: one record per stored template.
  ipfix::Session c;
  c.LoadTemplateRecords(exported);
  EXPECT_EQ(c.ExportTemplateRecords().size(), 2u);
  EXPECT_NE(c.lookupTemplateFieldSpecifiers(301), nullptr);
}

}  // namespace
