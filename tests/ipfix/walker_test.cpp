// The in-place walker and its filter.
#include <gtest/gtest.h>

#include "ipfix/walker.h"
#include "ipfix/wire_util.h"

namespace {

using namespace ipfix_test;

// One recorded callback call; value is a copy, since the walker's span only views the message.
struct Call {
  uint32_t eid;
  uint16_t fid;
  Bytes value;
  bool end;
  int set;
  int record;
};

// Walks `msg` and records every call.
struct Recorder {
  std::vector<Call> calls;
  core::Error failWith;
  int failAt = -1;
  // failAt is the zero-based index of the call that returns failWith; -1 never fails.
  core::Error operator()(ipfix::Record& r, uint32_t eid, uint16_t fid, std::span<const uint8_t> v) {
    calls.push_back({eid, fid, Bytes(v.begin(), v.end()), r.EndOfRecord, r.SetID, r.DataRecordID});
    // calls.size() - 1 is the index of the call just recorded.
    if (static_cast<int>(calls.size()) - 1 == failAt) return failWith;
    return {};
  }
};

// Three fields: enterprise 0 field 8 of 4 bytes, enterprise 9 field 1 of 2 bytes, and field 82
// with length 65535, the IPFIX marker of a variable-length field.
const std::vector<ipfix::TemplateFieldSpecifier> kThree = {{0, 8, 4}, {9, 1, 2}, {0, 82, 65535}};
// An 8-byte kThree data record: 4 bytes, 2 bytes, then a 1-byte length and 'x'.
Bytes rec3(uint8_t a) { return cat({{10, 0, 0, a}, {0, a}, varlen({'x'})}); }

// Expected call counts include the end-of-record call, so one kThree record gives 3 field calls
// plus 1 end.
TEST(IpfixWalker, Table) {
  struct Case {
    const char* name;
    Bytes msg;
    core::Error err;
    size_t calls;
  };
  // Template set (ID 2) defining template 256 as kThree; most cases put it before their data.
  const Bytes t = set(2, tmpl(256, kThree));
  // "value cut" gives 2 calls: the 4- and 2-byte fields are delivered before the varlen length 5
  // runs past the set; the 2 bytes after two records are too short for a record and are passed
  // over as padding.
  const std::vector<Case> cases = {
      {"one record of three fields", ipfixMsg(cat({t, set(256, rec3(1))})), {}, 4},
      {"two records and padding", ipfixMsg(cat({t, set(256, cat({rec3(1), rec3(2), {0, 0}}))})), {}, 8},
      {"template from an earlier message only", ipfixMsg(set(256, rec3(1))), ipfix::ErrUnknownTemplate, 0},
      {"IPFIX set 0", ipfixMsg(set(0, tmpl(256, kThree))), ipfix::ErrProtocol, 0},
      {"IPFIX set 1", ipfixMsg(set(1, {0, 0, 0, 0})), ipfix::ErrProtocol, 0},
      {"NetFlow v9 set 2", v9Msg(set(2, tmpl(256, kThree)), 1), ipfix::ErrProtocol, 0},
      {"reserved set", ipfixMsg(set(100, {0, 0, 0, 0})), ipfix::ErrProtocol, 0},
      {"empty reserved set", ipfixMsg(set(100, {})), {}, 0},
      {"options set skipped", ipfixMsg(set(3, tmpl(400, kThree))), {}, 0},
      // Options data sets are passed over like their templates (an exporter
      // sends them before its flows).
      {"options data passed over",
       ipfixMsg(cat({t, set(3, {1, 0x90, 0, 2, 0, 1, 0, 10, 0, 4, 0, 34, 0, 4}), set(400, {0, 0, 0, 1, 0, 0, 0, 1}),
                     set(256, rec3(1))})),
       {},
       4},
      {"NetFlow v9 options data passed over",
       v9Msg(cat({set(0, tmpl(256, kThree)), set(1, {1, 0x90, 0, 4, 0, 4, 0, 10, 0, 4, 0, 34, 0, 4}),
                  set(400, {0, 0, 0, 1, 0, 0, 0, 1}), set(256, rec3(1))}),
             4),
       {},
       4},
      {"options template of another ID", ipfixMsg(cat({set(3, {1, 0x90, 0, 1, 0, 1, 0, 10, 0, 4}), set(401, {0})})),
       ipfix::ErrUnknownTemplate, 0},
      {"zero-field template", ipfixMsg(cat({set(2, tmpl(256, {})), set(256, {1, 2})})), ipfix::ErrProtocol, 0},
      {"zero-length fields", ipfixMsg(cat({set(2, tmpl(256, {{0, 8, 0}})), set(256, {1, 2})})), ipfix::ErrProtocol, 0},
      {"set header cut", ipfixMsg(cat({t, {1, 0}})), core::ErrUnexpectedEOF, 0},
      {"set length 3", ipfixMsg(set(256, {}, 3)), core::ErrUnexpectedEOF, 0},
      {"set longer than the message", ipfixMsg(set(256, {1}, 20)), ipfix::ErrRead, 0},
      {"template cut", ipfixMsg(set(2, {1, 0, 0, 3, 0, 8, 0, 4})), ipfix::ErrRead, 0},
      {"value cut", ipfixMsg(cat({t, set(256, cat({{10, 0, 0, 1}, {0, 1}, {5, 'a'}}))})), ipfix::ErrRead, 2},
      {"version 5", Bytes{0, 5, 0, 16}, ipfix::ErrVersion, 0},
      // The header's Length bounds an IPFIX message.
      {"Length below 16", ipfixMsg(cat({t, set(256, rec3(1))}), 1, 10), core::ErrUnexpectedEOF, 0},
      {"buffer shorter than Length", ipfixMsg(cat({t, set(256, rec3(1))}), 1, 300), ipfix::ErrRead, 0},
      {"bytes after Length are not walked", cat({ipfixMsg(cat({t, set(256, rec3(1))})), {0, 4, 0, 4}}), {}, 4},
      {"NetFlow v9 record", v9Msg(cat({set(0, tmpl(256, kThree)), set(256, rec3(1))}), 2), {}, 4},
  };
  // A new walker per case, so no template carries from one case to the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ipfix::Walker w(nullptr, 0, 0);
    Recorder rec;
    core::Error err = w.WalkBuffer(c.msg, rec);
    EXPECT_TRUE(core::Is(err, c.err)) << err.Message();
    EXPECT_EQ(rec.calls.size(), c.calls);
  }
}

// Runs the same layout in both encodings: v9 uses template set ID 0, IPFIX 2; the v9 header count
// 4 is one template record plus three data records.
TEST(IpfixWalker, CallsAndPositions) {
  for (bool v9 : {false, true}) {
    SCOPED_TRACE(v9 ? "v9" : "ipfix");
    const uint16_t ts = v9 ? 0 : 2;
    Bytes sets = cat({set(ts, tmpl(256, kThree)), set(256, cat({rec3(1), rec3(2), rec3(3)}))});
    Bytes msg = v9 ? v9Msg(sets, 4) : ipfixMsg(sets);
    ipfix::Walker w(nullptr, 0, 0);
    Recorder rec;
    ASSERT_FALSE(w.WalkBuffer(msg, rec));
    // Three records of four calls each give 12.
    ASSERT_EQ(rec.calls.size(), 12u);
    // Third data record of the second set.
    const Call& c = rec.calls[8];
    EXPECT_EQ(c.set, 1);
    EXPECT_EQ(c.record, 2);
    EXPECT_EQ(c.value, (Bytes{10, 0, 0, 3}));
    EXPECT_EQ(rec.calls[9].eid, 9u);
    EXPECT_EQ(rec.calls[9].fid, 1);
    EXPECT_EQ(rec.calls[10].value, (Bytes{'x'}));
    // The end call carries no field: IDs 0 and an empty value.
    EXPECT_TRUE(rec.calls[11].end);
    EXPECT_EQ(rec.calls[11].eid, 0u);
    EXPECT_EQ(rec.calls[11].fid, 0);
    EXPECT_TRUE(rec.calls[11].value.empty());
    EXPECT_FALSE(rec.calls[10].end);
  }
}

// A 300-byte value takes the 3-byte varlen prefix 255, 0x01, 0x2C.
TEST(IpfixWalker, ValuesAreViews) {
  Bytes big(300, 'v');
  Bytes msg = ipfixMsg(cat({set(2, tmpl(256, {{0, 82, 65535}})), set(256, varlen(big))}));
  ipfix::Walker w(nullptr, 0, 0);
  const uint8_t* seen = nullptr;
  size_t len = 0;
  auto cb = [&](ipfix::Record& r, uint32_t, uint16_t, std::span<const uint8_t> v) -> core::Error {
    if (!r.EndOfRecord) seen = v.data(), len = v.size();
    return {};
  };
  ASSERT_FALSE(w.WalkBuffer(msg, cb));
  EXPECT_EQ(len, 300u);
  // 16-byte message header + 4-byte set header + 8-byte template record + 4-byte set header +
  // 3-byte prefix = 35, so the span points into msg itself.
  EXPECT_EQ(seen, msg.data() + 16 + 4 + 8 + 4 + 3);
}

TEST(IpfixWalker, CallbackErrors) {
  const core::Error mine("mine");
  Bytes msg = ipfixMsg(cat({set(2, tmpl(256, kThree)), set(256, cat({rec3(1), rec3(2)}))}));
  ipfix::Walker w(nullptr, 0, 0);
  EXPECT_EQ(w.WalkBuffer(msg, nullptr), ipfix::ErrNilCallback);
  // A field's error stops the walk.
  Recorder r1{{}, mine, 1};
  EXPECT_EQ(w.WalkBuffer(msg, r1), mine);
  EXPECT_EQ(r1.calls.size(), 2u);
  // The end-of-record call's error does not.
  Recorder r2{{}, mine, 3};
  EXPECT_FALSE(w.WalkBuffer(msg, r2));
  EXPECT_EQ(r2.calls.size(), 8u);
  // Header-only: one call, its error returned.
  w.SetHeaderOnly(true);
  Recorder r3{{}, mine, 0};
  EXPECT_EQ(w.WalkBuffer(msg, r3), mine);
  ASSERT_EQ(r3.calls.size(), 1u);
  EXPECT_TRUE(r3.calls[0].end);
  EXPECT_EQ(r3.calls[0].fid, 0);
  EXPECT_TRUE(r3.calls[0].value.empty());
}

// The message uses observation domain 6.
TEST(IpfixWalker, Filters) {
  Bytes msg = ipfixMsg(cat({set(2, tmpl(256, kThree)), set(256, rec3(1))}), 6);
  auto fids = [&](const ipfix::Filter& f) {
    ipfix::Walker w(&f, 0, 0);
    Recorder rec;
    EXPECT_FALSE(w.WalkBuffer(msg, rec));
    std::vector<std::pair<uint32_t, uint16_t>> out;
    for (const auto& c : rec.calls) {
      if (!c.end) out.emplace_back(c.eid, c.fid);
    }
    return out;
  };
  using V = std::vector<std::pair<uint32_t, uint16_t>>;
  ipfix::Filter f;
  EXPECT_EQ(fids(f), (V{{0, 8}, {9, 1}, {0, 82}}));
  // A domain other than the message's (5 against 6) drops every field.
  f.SetDomainID(5);
  EXPECT_EQ(fids(f), V{});
  EXPECT_TRUE(f.FilterHeader(6, 10));
  f.ClearDomainID();
  f.SetVersion(9);
  EXPECT_EQ(fids(f), V{});
  f.ClearVersion();
  // An enterprise with no Set passes every field; after Set(0, 8) enterprise 0 passes only field
  // 8, so 0/82 drops while 9/1 still passes.
  f.Set(0, 8);
  EXPECT_EQ(fids(f), (V{{0, 8}, {9, 1}}));
  // Setting 9/2 restricts enterprise 9 to field 2, which drops 9/1.
  f.Set(9, 2);
  EXPECT_EQ(fids(f), (V{{0, 8}}));
  f.Set(9, 1);
  EXPECT_EQ(fids(f), (V{{0, 8}, {9, 1}}));
  // Clearing leaves both enterprises restricted, so 0/8 and 9/1 now fail too, while the untouched
  // enterprise 7 still passes (IsSet(7, 1)).
  f.Clear(9, 1);
  f.Clear(0, 8);
  EXPECT_FALSE(f.IsSet(9, 1));
  EXPECT_FALSE(f.IsSet(0, 8));
  EXPECT_TRUE(f.IsSet(7, 1));
  // Every field filtered out: no calls at all, not even the record's end.
  ipfix::Walker w(&f, 0, 0);
  Recorder rec;
  EXPECT_FALSE(w.WalkBuffer(msg, rec));
  EXPECT_TRUE(rec.calls.empty());
}

TEST(IpfixWalker, ReusedAcrossMessages) {
  // Three templates and three passes through one walker check that its state is rebuilt for every
  // message.
  ipfix::Walker w(nullptr, 1, 1);
  Bytes big = ipfixMsg(cat(
      {set(2, cat({tmpl(256, kThree), tmpl(257, kTwo), tmpl(258, kThree)})), set(258, rec3(4)), set(257, rec2(1, 2))}));
  for (int i = 0; i < 3; i++) {
    Recorder rec;
    ASSERT_FALSE(w.WalkBuffer(big, rec));
    // The 258 record gives 4 calls and the kTwo record 3 (two fields plus end), so 7.
    ASSERT_EQ(rec.calls.size(), 7u);
    EXPECT_EQ(rec.calls[0].value, (Bytes{10, 0, 0, 4}));
    EXPECT_EQ(rec.calls[4].value, (Bytes{192, 0, 2, 1}));
    // Templates do not survive into the next message.
    Recorder none;
    EXPECT_EQ(w.WalkBuffer(ipfixMsg(set(256, rec3(1))), none), ipfix::ErrUnknownTemplate);
  }
}

}  // namespace
