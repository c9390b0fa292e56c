// Parsing messages, template registration and ID aliasing.
#include <gtest/gtest.h>

#include <cstring>

#include "core/io.h"
#include "ipfix/ipfix.h"
#include "ipfix/wire_util.h"

namespace {

using namespace ipfix_test;
using ipfix::Session;
using ipfix::TemplateFieldSpecifier;

struct ParseCase {
  const char* name;
  Bytes msg;
  // An empty error means the parse must succeed.
  core::Error err;  // empty: no error
  size_t templates;
  size_t data;
};

// Single messages into a new session without aliasing.
TEST(IpfixParseBuffer, Table) {
  const Bytes t256 = set(2, tmpl(256, kTwo));
  const Bytes d256 = set(256, cat({rec2(1, 80), rec2(2, 443)}));
  // Set lengths below 4 are EOF errors and a set longer than its bytes is a read error; reserved
  // set IDs may be empty but not carry a body; data before its template, options templates and
  // their data are dropped; leftover bytes shorter than a record are padding, but four zero bytes
  // in a template set parse as a second template.
  const std::vector<ParseCase> cases = {
      {"empty buffer", {}, {}, 0, 0},
      {"v9 header cut after the count", {0, 9, 0, 3}, {}, 0, 0},
      {"set length 0", ipfixMsg(set(256, {}, 0)), core::ErrUnexpectedEOF, 0, 0},
      {"set length 3", ipfixMsg(set(256, {}, 3)), core::ErrUnexpectedEOF, 0, 0},
      {"set header cut", ipfixMsg({0, 2}), core::ErrUnexpectedEOF, 0, 0},
      {"set longer than the bytes", ipfixMsg(set(256, {1, 2, 3}, 12)), ipfix::ErrRead, 0, 0},
      {"empty template set", ipfixMsg(set(2, {})), {}, 0, 0},
      {"empty reserved set", ipfixMsg(set(5, {})), {}, 0, 0},
      {"empty data set", ipfixMsg(set(300, {})), {}, 0, 0},
      {"reserved set with a body", ipfixMsg(set(200, {0, 0, 0, 0})), ipfix::ErrProtocol, 0, 0},
      {"template then data", ipfixMsg(cat({t256, d256})), {}, 1, 2},
      {"data before template", ipfixMsg(cat({d256, t256})), {}, 1, 0},
      {"two bytes of padding", ipfixMsg(cat({t256, set(256, cat({rec2(1, 80), {0, 0}}))})), {}, 1, 1},
      {"four zero bytes end a template set", ipfixMsg(set(2, cat({tmpl(256, kTwo), {0, 0, 0, 0}}))), {}, 2, 0},
      {"three bytes end a template set", ipfixMsg(set(2, cat({tmpl(256, kTwo), {0, 0, 0}}))), ipfix::ErrRead, 0, 0},
      {"one byte ends a template set", ipfixMsg(set(2, cat({tmpl(256, kTwo), {0}}))), ipfix::ErrRead, 0, 0},
      {"cut-off template record", ipfixMsg(set(2, {1, 0, 0, 2, 0, 8, 0, 4})), ipfix::ErrRead, 0, 0},
      {"cut-off data record",
       ipfixMsg(cat({set(2, tmpl(256, {{0, 82, 65535}, {0, 8, 4}})), set(256, {3, 'a', 'b', 'c', 1, 2, 3})})),
       ipfix::ErrRead, 0, 0},
      {"cut-off variable-length value",
       ipfixMsg(cat({set(2, tmpl(256, {{0, 8, 4}, {0, 82, 65535}})), set(256, {1, 2, 3, 4, 255, 1})})), ipfix::ErrRead,
       0, 0},
      {"fewer bytes than a record are padding",
       ipfixMsg(cat({t256, set(256, cat({rec2(1, 80), {192, 0, 2, 9, 0}}))})),
       {},
       1,
       1},
      {"options template set skipped", ipfixMsg(set(3, tmpl(400, kTwo))), {}, 0, 0},
      {"data of an options template dropped", ipfixMsg(cat({set(3, tmpl(400, kTwo)), set(400, rec2(1, 1))})), {}, 0, 0},
      // The header's Length bounds the message.
      {"Length below 16", ipfixMsg(cat({t256, d256}), 1, 15), core::ErrUnexpectedEOF, 0, 0},
      {"Length 0", ipfixMsg({}, 1, 0), core::ErrUnexpectedEOF, 0, 0},
      {"buffer shorter than Length", ipfixMsg(cat({t256, d256}), 1, 200), ipfix::ErrRead, 0, 0},
      {"bytes after Length are not sets", cat({ipfixMsg(cat({t256, d256})), {0xFF, 0xFF, 0, 1}}), {}, 1, 2},
      {"v9 reads every byte", v9Msg(cat({set(0, tmpl(256, kTwo)), d256}), 3), {}, 1, 2},
  };
  // A new Session per case keeps templates from leaking between cases; both the error text and its
  // identity under core::Is are checked, and on error the message holds no records.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    auto [m, err] = s.ParseBuffer(c.msg);
    EXPECT_EQ(err.Message(), c.err.Message());
    EXPECT_TRUE(core::Is(err, c.err));
    EXPECT_EQ(m.TemplateRecords.size(), c.templates);
    EXPECT_EQ(m.DataRecords.size(), c.data);
  }
}

TEST(IpfixParseBuffer, HeaderAndRecords) {
  Session s;
  Bytes msg = ipfixMsg(cat({set(2, tmpl(256, {{0, 8, 4}, {29305, 1, 8}, {0, 82, 65535}})),
                            set(256, cat({{10, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 1, 0}, varlen({'e', 't', 'h', '0'})}))}),
                       42, -1, 1700000000, 99);
  auto [m, err] = s.ParseBuffer(msg);
  ASSERT_FALSE(err) << err.Message();
  EXPECT_EQ(m.Header, (ipfix::MessageHeader{10, static_cast<uint16_t>(msg.size()), 0, 1700000000, 99, 42}));
  ASSERT_EQ(m.TemplateRecords.size(), 1u);
  EXPECT_EQ(m.TemplateRecords[0], (ipfix::TemplateRecord{256, {{0, 8, 4}, {29305, 1, 8}, {0, 82, 65535}}}));
  ASSERT_EQ(m.DataRecords.size(), 1u);
  const auto& dr = m.DataRecords[0];
  EXPECT_EQ(dr.TemplateID, 256);
  ASSERT_EQ(dr.Fields.size(), 3u);
  // The variable-length field reads back as its four bytes, without the one-byte prefix.
  EXPECT_EQ(dr.Fields[2].str(), "eth0");
  // The fields live in one block of their own, not in the input.
  EXPECT_EQ(dr.Fields[0].owner(), dr.Fields[2].owner());
  std::memset(msg.data(), 0, msg.size());
  EXPECT_EQ(dr.Fields[0][0], 10);
  EXPECT_EQ(dr.Fields[2].str(), "eth0");
}

TEST(IpfixParseBuffer, NetflowV9Header) {
  Session s;
  auto [m, err] = s.ParseBuffer(v9Msg(set(0, tmpl(300, kTwo)), 1, 77));
  ASSERT_FALSE(err);
  // A v9 header reports its count, system uptime, export time, sequence number and source ID, and
  // switches the session version to 9.
  EXPECT_EQ(m.Header, (ipfix::MessageHeader{9, 1, 5000, 1000, 7, 77}));
  EXPECT_EQ(s.Version(), 9);
}

TEST(IpfixParseBuffer, VariableLengthPrefixes) {
  for (size_t n : {0u, 1u, 254u, 255u, 300u, 65535u}) {
    SCOPED_TRACE(n);
    Session s;
    Bytes v(n, 'x');
    Bytes enc = varlen(v);
    if (n == 300) {
      // 300 is above 254, so the prefix is 255 followed by 300 as two bytes, 0x012C; 254 still
      // fits in one byte.
      EXPECT_EQ(Bytes(enc.begin(), enc.begin() + 3), (Bytes{255, 0x01, 0x2C}));
    }
    if (n == 254) {
      EXPECT_EQ(enc[0], 254);
    }
    Bytes sets = cat({set(2, tmpl(256, {{0, 82, 65535}})), set(256, enc)});
    // A 65535-byte value cannot be inside a 16-bit IPFIX message: use v9.
    auto [m, err] = s.ParseBuffer(n > 60000 ? Bytes() : ipfixMsg(sets));
    if (n > 60000) continue;
    ASSERT_FALSE(err) << err.Message();
    ASSERT_EQ(m.DataRecords.size(), 1u);
    EXPECT_EQ(m.DataRecords[0].Fields[0].size(), n);
  }
}

TEST(IpfixParseBuffer, FailureKeepsEarlierTemplates) {
  Session s;
  // Set ID 4 is reserved, so a body there fails the parse after the template set has been read.
  auto [m, err] = s.ParseBuffer(ipfixMsg(cat({set(2, tmpl(256, kTwo)), set(4, {1, 2, 3, 4})})));
  EXPECT_TRUE(core::Is(err, ipfix::ErrProtocol));
  // The failed message returns no records but keeps its header, while template 256 stays
  // registered and serves the next message.
  EXPECT_TRUE(m.TemplateRecords.empty());
  EXPECT_EQ(m.Header.Version, 10);
  EXPECT_NE(s.lookupTemplateFieldSpecifiers(256), nullptr);
  auto [m2, err2] = s.ParseBuffer(ipfixMsg(set(256, rec2(1, 80))));
  ASSERT_FALSE(err2);
  EXPECT_EQ(m2.DataRecords.size(), 1u);
}

TEST(IpfixParseBuffer, Version) {
  Session s;
  EXPECT_EQ(s.Version(), 10);
  (void)s.ParseBuffer(v9Msg({}, 0));
  EXPECT_EQ(s.Version(), 9);
  (void)s.ParseBuffer(Bytes{0, 5});
  EXPECT_EQ(s.Version(), 10);
  (void)s.ParseBuffer(v9Msg({}, 0));
  (void)s.ParseBufferAll(ipfixMsg({}));
  EXPECT_EQ(s.Version(), 9);  // ParseBufferAll leaves it
}

TEST(IpfixSession, UnaliasedTemplates) {
  Session s;
  ASSERT_FALSE(s.ParseBuffer(ipfixMsg(set(2, tmpl(256, kTwo)))).err);
  // Redefined with another list: later data sets use the new one.
  ASSERT_FALSE(s.ParseBuffer(ipfixMsg(set(2, tmpl(256, {{0, 7, 2}})))).err);
  // Template 256 now has one 2-byte field, so four data bytes give two records and the second
  // holds 81.
  auto [m, err] = s.ParseBuffer(ipfixMsg(set(256, {0, 80, 0, 81})));
  ASSERT_FALSE(err);
  ASSERT_EQ(m.DataRecords.size(), 2u);
  EXPECT_EQ(m.DataRecords[1].Fields[0][1], 81);
  // A list of zero-length fields withdraws the ID; its data is dropped.
  auto [m2, err2] = s.ParseBuffer(ipfixMsg(cat({set(2, tmpl(256, {{0, 7, 0}})), set(256, {1, 2})})));
  EXPECT_FALSE(err2);
  EXPECT_TRUE(m2.DataRecords.empty());
  EXPECT_EQ(s.lookupTemplateFieldSpecifiers(256), nullptr);
}

TEST(IpfixSession, Aliasing) {
  auto s = ipfix::NewSession({ipfix::WithIDAliasing(true)});
  const std::vector<TemplateFieldSpecifier> third = {{0, 7, 2}};
  // With aliasing, identical field lists share a virtual ID starting at 256 and a new list gets
  // the next one, 257; returned records carry these virtual IDs, not the wire IDs.
  auto [m, err] = s->ParseBuffer(ipfixMsg(cat({set(2, cat({tmpl(300, kTwo), tmpl(301, kTwo), tmpl(302, third)})),
                                               set(300, rec2(1, 1)), set(301, rec2(2, 2)), set(302, {0, 3})})));
  ASSERT_FALSE(err) << err.Message();
  ASSERT_EQ(m.TemplateRecords.size(), 3u);
  EXPECT_EQ(m.TemplateRecords[0].TemplateID, 256);
  EXPECT_EQ(m.TemplateRecords[1].TemplateID, 256);
  EXPECT_EQ(m.TemplateRecords[2].TemplateID, 257);
  ASSERT_EQ(m.DataRecords.size(), 3u);
  EXPECT_EQ(m.DataRecords[0].TemplateID, 256);
  EXPECT_EQ(m.DataRecords[1].TemplateID, 256);
  EXPECT_EQ(m.DataRecords[2].TemplateID, 257);
  // Wire ID 300 defined again with the third list.
  auto [m2, err2] = s->ParseBuffer(ipfixMsg(cat({set(2, tmpl(300, third)), set(300, {0, 9})})));
  ASSERT_FALSE(err2);
  // Wire ID 300 now maps to the virtual ID of the third list.
  EXPECT_EQ(m2.DataRecords.at(0).TemplateID, 257);
  // A withdrawal removes only the alias.
  auto [m3, err3] = s->ParseBuffer(ipfixMsg(cat({set(2, tmpl(300, {})), set(300, {0, 9})})));
  ASSERT_FALSE(err3);
  ASSERT_EQ(m3.TemplateRecords.size(), 1u);
  // A withdrawal is reported under its wire ID, its data is dropped, virtual ID 257 stays defined
  // and wire 301 still maps to 256.
  EXPECT_EQ(m3.TemplateRecords[0].TemplateID, 300);
  EXPECT_TRUE(m3.DataRecords.empty());
  EXPECT_NE(s->lookupUnaliasedTemplateFieldSpecifiers(257), nullptr);
  EXPECT_EQ(s->unaliasTemplateID(300), 0);
  EXPECT_EQ(s->unaliasTemplateID(301), 256);
}

// A template whose fields are all zero length is a protocol error with aliasing but a withdrawal
// without it, and the data that follows is dropped.
TEST(IpfixSession, ZeroLengthTemplate) {
  const Bytes msg = ipfixMsg(cat({set(2, tmpl(256, {{0, 7, 0}, {0, 8, 0}})), set(256, {1, 2, 3, 4})}));
  Session aliased({ipfix::WithIDAliasing(true)});
  EXPECT_TRUE(core::Is(aliased.ParseBuffer(msg).err, ipfix::ErrProtocol));
  Session plain;
  auto [m, err] = plain.ParseBuffer(msg);
  EXPECT_FALSE(err);
  EXPECT_TRUE(m.DataRecords.empty());
}

TEST(IpfixSession, OutOfVirtualIDs) {
  Session s({ipfix::WithIDAliasing(true)});
  // 65278 distinct field lists fill the virtual IDs 256 to 65533.
  uint32_t n = 0;
  // i/65536 is 0 for every i here, so each list is enterprise 1 with field ID i and all lists
  // differ; wire IDs cycle through 1000 values, yet each new list takes the next virtual ID, 256 +
  // i.
  for (uint32_t i = 0; i < 65278; i++) {
    ipfix::TemplateRecord tr{static_cast<uint16_t>(256 + (i % 1000)),
                             {{i / 65536 + 1, static_cast<uint16_t>(i % 65536), 4}}};
    auto [id, err] = s.registerTemplateRecord(tr);
    ASSERT_FALSE(err) << i;
    ASSERT_EQ(id, 256 + i);
    n++;
  }
  // Once 65533 is used, a new list fails and its wire ID 2000 is left unmapped.
  auto [m, err] = s.ParseBuffer(ipfixMsg(set(2, tmpl(2000, {{0, 1, 8}}))));
  EXPECT_EQ(err, ipfix::ErrOutOfTemplateIDs);
  EXPECT_EQ(err.Message(), "IPFIX has run out of virtual template ids!");
  EXPECT_EQ(s.unaliasTemplateID(2000), 0);
  // Known lists still work.
  auto [m2, err2] = s.ParseBuffer(ipfixMsg(cat({set(2, tmpl(401, {{1, 0, 4}})), set(401, {1, 2, 3, 4})})));
  ASSERT_FALSE(err2);
  EXPECT_EQ(m2.DataRecords.at(0).TemplateID, 256);
  EXPECT_EQ(n, 65278u);
}

TEST(IpfixParseBufferAll, Table) {
  const Bytes t = set(2, tmpl(256, kTwo));
  const Bytes m40 = ipfixMsg(cat({t, set(256, cat({rec2(1, 1), {0, 0}}))}));
  const Bytes m60 = ipfixMsg(set(256, cat({rec2(2, 2), rec2(3, 3), rec2(4, 4)})));
  struct Case {
    const char* name;
    Bytes buf;
    core::Error err;
    size_t messages;
  };
  // One session carries templates from the first message to the next; parsing stops at the first
  // bad message and returns those before it, while v9 messages and leftover bytes too short for a
  // header give ErrVersion.
  const std::vector<Case> cases = {
      {"two messages", cat({m40, m60}), {}, 2},
      {"none", {}, {}, 0},
      {"second one short of its Length", cat({m40, ipfixMsg(set(256, rec2(2, 2)), 1, 100)}), ipfix::ErrRead, 1},
      {"second one Length below 16", cat({m40, ipfixMsg({}, 1, 8)}), core::ErrUnexpectedEOF, 1},
      {"NetFlow v9", v9Msg({}, 0), ipfix::ErrVersion, 0},
      {"garbage after a message", cat({m40, {0, 0, 0}}), ipfix::ErrVersion, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    auto [msgs, err] = s.ParseBufferAll(c.buf);
    EXPECT_TRUE(core::Is(err, c.err)) << err.Message();
    EXPECT_EQ(msgs.size(), c.messages);
  }
  Session s;
  auto [msgs, err] = s.ParseBufferAll(cat({m40, m60}));
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0].DataRecords.size(), 1u);
  EXPECT_EQ(msgs[1].DataRecords.size(), 3u);
}

TEST(IpfixRead, Table) {
  const Bytes good = ipfixMsg(cat({set(2, tmpl(256, kTwo)), set(256, rec2(1, 1))}));
  struct Case {
    const char* name;
    Bytes stream;
    core::Error err;
    uint16_t version;  // of the header returned
  };
  // Without a full header the reader gives EOF errors with version 0; once the header is read it
  // is returned even when the body is short, and a stream ending right after the header is a plain
  // ErrEOF.
  const std::vector<Case> cases = {
      {"one message", good, {}, 10},
      {"empty stream", {}, core::ErrEOF, 0},
      {"ends in the header", Bytes(good.begin(), good.begin() + 7), core::ErrUnexpectedEOF, 0},
      {"ends in the body", Bytes(good.begin(), good.end() - 1), core::ErrUnexpectedEOF, 10},
      {"ends after the header", Bytes(good.begin(), good.begin() + 16), core::ErrEOF, 10},
      {"NetFlow v9", v9Msg({}, 0), ipfix::ErrVersion, 9},
      {"Length below 16", ipfixMsg({}, 1, 12), core::ErrUnexpectedEOF, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    core::SpanReader r(c.stream);
    auto rr = ipfix::Read(r);
    EXPECT_TRUE(core::Is(rr.err, c.err)) << rr.err.Message();
    EXPECT_EQ(rr.header.Version, c.version);
    // A message is only returned on success, and then holds the whole message, header included.
    EXPECT_EQ(rr.message.size(), c.err ? 0 : good.size());
  }
  // A small caller buffer is replaced by one that holds the message.
  core::SpanReader r(good);
  // A 20-byte buffer is too small for the message, so Read returns a larger one instead of
  // failing.
  auto rr = ipfix::Read(r, core::Bytes::Make(20));
  ASSERT_FALSE(rr.err);
  EXPECT_TRUE(core::Equal(rr.message.span(), std::span<const uint8_t>(good)));
}

TEST(IpfixRead, ParseReaderReusesBuffers) {
  const Bytes one = ipfixMsg(cat({set(2, tmpl(256, kTwo)), set(256, rec2(1, 1))}));
  const Bytes two = ipfixMsg(set(256, cat({rec2(2, 2), rec2(3, 3)})));
  Bytes stream = cat({one, two, v9Msg({}, 0)});
  core::SpanReader r(stream);
  Session s;
  auto [m1, e1] = s.ParseReader(r);
  ASSERT_FALSE(e1);
  auto [m2, e2] = s.ParseReader(r);
  ASSERT_FALSE(e2);
  EXPECT_EQ(m1.DataRecords.size(), 1u);
  ASSERT_EQ(m2.DataRecords.size(), 2u);
  EXPECT_EQ(m2.DataRecords[1].Fields[0][3], 3);
  // ParseReader reuses its read buffer, but the parsed fields own their bytes, so the first
  // message's data is not overwritten.
  EXPECT_EQ(m1.DataRecords[0].Fields[0][3], 1);  // not overwritten by the reused buffer
  auto [m3, e3] = s.ParseReader(r);
  EXPECT_TRUE(core::Is(e3, ipfix::ErrVersion));
  // The v9 message is rejected with version 0 in the returned header, and the session version
  // stays 10.
  EXPECT_EQ(m3.Header.Version, 0);
  EXPECT_EQ(s.Version(), 10);
}

}  // namespace
