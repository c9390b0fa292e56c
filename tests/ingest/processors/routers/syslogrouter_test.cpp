/*
 * Checks the syslog router, which parses each entry's data as an RFC 5424 or RFC 3164 record,
 * fills a template of ${Field} references from the record's parts, and sets the entry's tag to the
 * resulting name, negotiated through a FakeWriter. The cases cover template validation, how each
 * field renders, timestamps, repair of invalid UTF-8, how often names are negotiated, the cap on
 * parsed bytes and rebuilding through Config. A record that fails to parse, or renders an empty
 * name, is a miss: it keeps its tag, or leaves the list when Drop_Misses is set.
 */
#include "ingest/processors/routers/syslogrouter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/section.h"
#include "support/assert_ok.h"

namespace ingest::processors {
namespace {

using namespace ingest::processors::testing;

// Records a test failure and returns null when the template is rejected, so callers assert on the
// result before using it.
std::unique_ptr<SyslogRouter> router(const std::string& tmpl, const std::shared_ptr<FakeWriter>& w,
                                     bool dropMisses = false) {
  SyslogRouterConfig c;
  c.Template = tmpl;
  c.Drop_Misses = dropMisses;
  auto r = SyslogRouter::New(c, w);
  EXPECT_TRUE(r) << (r ? "" : r.error().Message());
  return r ? std::move(*r) : nullptr;
}

// Constant text between fields must itself be a valid tag, so a space or "." there is refused when
// the config loads.
TEST(SyslogRouterConfig, Validation) {
  struct Case {
    std::string body;
    std::string err;  // "" for none
  } cases[] = {
      {"Template = ${Appname}\n", ""},
      {"Template = syslog_${Hostname}-${Appname}\n", ""},
      {"", "missing Template"},
      {"Template = \"${Appname} ${Hostname}\"\n", "constant value \" \" violates tag spec"},
      {"Template = \"a.b${Appname}\"\n", "constant value \"a.b\" violates tag spec"},
      {"Template = ${Appname\n", "Closing curly bracket } missing missing on field"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    auto lc = SyslogRouterLoadConfig(section("Type = syslogrouter\n" + c.body));
    if (c.err.empty()) {
      EXPECT_TRUE(lc) << lc.error().Message();
    } else {
      ASSERT_FALSE(lc);
      // rfind at position 0 can only match at the start, so this checks that the message begins
      // with the expected text.
      EXPECT_EQ(lc.error().Message().rfind(c.err, 0), 0u) << lc.error().Message();
    }
  }
}

TEST(SyslogRouter, RoutesByTheRecordsParts) {
  struct Case {
    std::string tmpl, data;
    std::string tag;  // "" for a miss
  } cases[] = {
      {"${Appname}", "<13>1 2003-10-11T22:14:15.003Z host sshd 12 ID1 - login", "sshd"},
      {"${Appname}", "<13>1 - host - 12 ID1 - login", ""},  // "-" renders nothing
      {"${Appname}", "<13>Oct 11 22:14:15 host sshd[12]: login", "sshd"},
      {"h_${Hostname}", "<13>1 - web.example.com a - - - x", "h_web_example_com"},  // "." remapped
      {"p${ProcID}", "<13>Oct 11 22:14:15 host sshd[12]: login", "p"},  // absent from RFC 3164
      {"x${appname}", "<13>1 - host sshd - - - x", "x"},               // names are case-sensitive
      {"s${Severity}f${Facility}v${Version}", "<165>1 - h a - - - x", "s5f20v1"},
      {"${Appname}", "not syslog at all", ""},
      {"${Appname}", "<13>1 20x1-01-01T00:00:00Z h a - - - x", ""},  // refused by the parser
      // Invalid UTF-8 is replaced like a refused character; valid UTF-8 stays.
      {"${Message}", "<13>1 - h a - - - x\xffy", "x_y"},
      {"${Message}", "<13>1 - h a - - - \xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
  };
  // PRI 165 is facility 20 × 8 plus severity 5, hence "s5f20v1". A "-" field, a field absent from
  // RFC 3164, or a lowercase field name renders nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tmpl + " | " + c.data);
    auto w = std::make_shared<FakeWriter>();
    auto r = router(c.tmpl, w);
    ASSERT_TRUE(r);
    auto in = makeEntry(c.data, 0xFFFF);
    auto res = r->Process({in});
    ASSERT_OK(res.err);
    ASSERT_EQ(res.value.size(), 1u);
    if (c.tag.empty()) {
      // A miss leaves the entry on its original tag.
      EXPECT_EQ(res.value[0]->Tag, 0xFFFF);
    } else {
      EXPECT_EQ(res.value[0]->Tag, w->tagOf(c.tag));
    }
    // With Drop-Misses a miss leaves the list.
    auto w2 = std::make_shared<FakeWriter>();
    auto dr = router(c.tmpl, w2, true);
    auto res2 = dr->Process({makeEntry(c.data)});
    EXPECT_EQ(res2.value.size(), c.tag.empty() ? 0u : 1u);
  }
}

// Separators in the time become "_", and the name ends with the offset and the zone name. A "-"
// timestamp renders as the zero time, not as nothing.
TEST(SyslogRouter, TimestampsRenderAsGoWritesThem) {
  struct Case {
    std::string data, tag;
  } cases[] = {
      {"<13>1 2003-10-11T22:14:15.003Z h a - - - x", "2003-10-11_22_14_15_003_+0000_UTC"},
      {"<13>1 2003-10-11T22:14:15-07:00 h a - - - x", "2003-10-11_22_14_15_-0700_-0700"},
      {"<13>1 - h a - - - x", "0001-01-01_00_00_00_+0000_UTC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    auto w = std::make_shared<FakeWriter>();
    auto r = router("${Timestamp}", w);
    auto res = r->Process({makeEntry(c.data)});
    ASSERT_EQ(res.value.size(), 1u);
    EXPECT_EQ(w->KnownTags(), std::vector<std::string>{c.tag});
  }
}

// Two names that differ only in invalid UTF-8 would be two numbers here and
// one name at an indexer that decodes with replacement: both become one
// valid name before anything is negotiated.
TEST(SyslogRouter, NamesWithInvalidUTF8AreNegotiatedValid) {
  auto w = std::make_shared<FakeWriter>();
  auto r = router("${Message}", w);
  auto res = r->Process({makeEntry("<13>1 - h a - - - x\xffy", 0xFFFF), makeEntry("<13>1 - h a - - - x\xfey", 0xFFFF)});
  ASSERT_OK(res.err);
  ASSERT_EQ(res.value.size(), 2u);
  EXPECT_EQ(w->KnownTags(), std::vector<std::string>{"x_y"});
  // Both names collapse to "x_y" before lookup, so one negotiation serves both entries.
  EXPECT_EQ(w->negotiations("x_y"), 1);
  EXPECT_EQ(res.value[0]->Tag, w->tagOf("x_y"));
  EXPECT_EQ(res.value[1]->Tag, w->tagOf("x_y"));
}

TEST(SyslogRouter, NamesAreNegotiatedOnceAndRefusalsRetried) {
  auto w = std::make_shared<FakeWriter>();
  w->refuse.insert("bad");
  auto r = router("${Appname}", w);
  std::vector<EntryPtr> batch;
  for (int i = 0; i < 3; ++i) {
    batch.push_back(makeEntry("<13>1 - h good - - - x", 0xFFFF));
    batch.push_back(makeEntry("<13>1 - h bad - - - x", 0xFFFF));
  }
  auto res = r->Process(batch);
  ASSERT_EQ(res.value.size(), 6u);
  EXPECT_EQ(w->negotiations("good"), 1);
  // A refused name is not cached: each of the three "bad" entries asks again, while "good" is
  // negotiated once and reused.
  EXPECT_EQ(w->negotiations("bad"), 3);
  // Even indices hold the "good" records; the refused ones keep 0xFFFF.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(res.value[i]->Tag, i % 2 == 0 ? w->tagOf("good") : 0xFFFF);
}

TEST(SyslogRouter, OnlyTheFirstBytesAreParsed) {
  auto w = std::make_shared<FakeWriter>();
  auto r = router("m${Message}", w);
  // An RFC 3164 record whose message runs past byte 2048: the message is cut
  // there, so the name is "m" and the message's bytes up to byte 2048.
  const std::string head = "<13>Oct 11 22:14:15 h t: ";
  const std::string rec = head + std::string(3000, 'z');
  auto res = r->Process({makeEntry(rec)});
  ASSERT_EQ(res.value.size(), 1u);
  // The name is "m" plus the message bytes that fit within kSyslogMax3164 after the 25-byte
  // header.
  EXPECT_EQ(w->KnownTags(), std::vector<std::string>{"m" + std::string(kSyslogMax3164 - head.size(), 'z')});
}

TEST(SyslogRouter, ConfigRebuildsTheTemplate) {
  auto w = std::make_shared<FakeWriter>();
  auto r = router("${Appname}", w);
  // A default LoadedConfig is refused with "Nil configuration".
  EXPECT_EQ(r->Config(LoadedConfig{}).Message(), "Nil configuration");
  SyslogRouterConfig c;
  c.Template = "h${Hostname}";
  EXPECT_OK(r->Config(LoadedConfig::Of(c)));
  auto res = r->Process({makeEntry("<13>1 - host1 a - - - x")});
  // Only "hhost1" is known, so the new template replaced the old one before any entry was routed.
  EXPECT_EQ(w->KnownTags(), std::vector<std::string>{"hhost1"});
}

}  // namespace
}  // namespace ingest::processors
