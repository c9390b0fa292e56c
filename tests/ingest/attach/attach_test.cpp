/*
 * Checks the [Attach] section end to end. inibind parses text into an AttachConfig, and its
 * Attachments, Verify, MarshalJSON and NewAttacher must all report the same error message.
 * NewAttacher then turns the config into an attacher whose Attach writes enumerated values onto
 * entries. AttacherOptions injects the clock, the environment lookup, the hostname and a warning
 * sink, so tests can change time and environment between Attach calls and trace the periodic
 * environment refresh second by second. Values that cannot fit an entry are dropped with a warning
 * at construction, or keep their last good text when a later refresh produces one too long.
 */
#include "ingest/attach/attach.h"

#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/duration.h"
#include "ingest/entry/enumerated.h"
#include "support/fake_clock.h"

namespace ingest::attach {
namespace {

using ingest::entry::Entry;
using ingest::entry::Timestamp;

// Wrapping the config in a field named Attach makes inibind bind it to the [Attach] section of the
// text.
struct File {
  AttachConfig Attach;
};
INIBIND_FIELDS(File, INIBIND_FIELD(Attach))

AttachConfig Load(std::string_view ini) {
  // A parse error fails the current test, but the config is still returned so the case can go on
  // to check what follows.
  File f;
  core::Error err = inibind::ReadStringInto(&f, ini);
  EXPECT_FALSE(err) << err.Message();
  return f.Attach;
}

// A settable environment for attachers.
struct FakeEnv {
  std::map<std::string, std::string> vars;
  // The lambda captures this, so the FakeEnv must outlive any attacher given it, and later edits
  // to vars are seen by later lookups.
  std::function<std::optional<std::string>(const std::string&)> Func() {
    return [this](const std::string& k) -> std::optional<std::string> {
      auto it = vars.find(k);
      if (it == vars.end()) return std::nullopt;
      return it->second;
    };
  }
};

const core::Time kStart = core::Time::Unix(1700000000, 0);

// Gives "<missing>" when the value is absent or not text, so a test can tell an absent value from
// one attached as an empty string.
std::string Text(const Entry& e, std::string_view name) {
  auto v = e.GetEnumeratedValue(name);
  if (!v || !std::holds_alternative<std::string>(*v)) return "<missing>";
  return std::get<std::string>(*v);
}

TEST(AttachConfig, AttachmentsAndErrors) {
  // err is the expected message, empty when the section is valid. The duplicate cases show keys
  // compared without regard to case, with the message naming the first spelling and the total
  // count. The empty-value case names key b at index 1.
  struct Case {
    const char* name;
    const char* ini;
    std::vector<attachItem> want;
    const char* err;
  } cases[] = {
      {"empty section", "[Attach]\n", {}, ""},
      {"items in written order", "[Attach]\nb = 2\na = $NOW\n", {{"b", "2"}, {"a", "$NOW"}}, ""},
      {"duplicate in another case",
       "[Attach]\nRegion = x\nregion = y\n",
       {},
       "attach key of \"Region\" is duplicated 2 times"},
      {"duplicate in the same case",
       "[Attach]\nk = x\nk = y\nk = z\n",
       {},
       "attach key of \"k\" is duplicated 3 times"},
      {"empty value", "[Attach]\na = 1\nb = \"\"\n", {}, "Attach item (b)1 has an empty value"},
  };
  for (const auto& c : cases) {
    AttachConfig ac = Load(c.ini);
    auto [items, err] = ac.Attachments();
    EXPECT_EQ(err.Message(), c.err) << c.name;
    EXPECT_EQ(ac.Verify().Message(), c.err) << c.name;
    // The item list is compared only for valid sections.
    if (*c.err == '\0') {
      EXPECT_EQ(items, c.want) << c.name;
    }
    auto [a, aerr] = NewAttacher(ac, {});
    EXPECT_EQ(aerr.Message(), c.err) << c.name;
    // A refused section still yields an attacher, but an inactive one.
    if (*c.err != '\0') {
      ASSERT_TRUE(a) << c.name;
      EXPECT_FALSE(a->Active()) << c.name;
    }
  }
}

// A section whose values no entry could carry is refused by the check;
// values an attacher would leave out (a name or a fixed text too long) do
// not count.
TEST(AttachConfig, VerifyRefusesWhatNoEntryCanCarry) {
  // Builds n lines "k0 = value", "k1 = value" and so on; the reserve is only a size estimate.
  auto many = [](size_t n, const std::string& value) {
    std::string ini = "[Attach]\n";
    ini.reserve(n * (value.size() + 12));
    for (size_t i = 0; i < n; ++i) ini += "k" + std::to_string(i) + " = " + value + "\n";
    return ini;
  };
  // The first case writes 65537 items, but the 1025-byte name and the 64504-byte text are ones an
  // attacher leaves out, so exactly 65535 count and the section passes. In the last case, 521
  // values of 64503 bytes are already 33606063 bytes of text alone, above the 33554432 bound, and
  // the reported total is higher still.
  struct Case {
    const char* name;
    std::string ini;
    const char* err;
  } cases[] = {
      {"most values, and two an attacher leaves out",
       many(65535, "v") + std::string(1025, 'n') + " = 1\nlong = " + std::string(64504, 'x') + "\n", ""},
      {"one value too many", many(65536, "$NOW"),
       "Attach section has 65536 values, more than the 65535 an entry can carry"},
      {"too many bytes", many(521, std::string(64503, 'x')),
       "Attach section's values take at least 33612213 bytes, more than the 33554432 an entry can carry"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Load(c.ini).Verify().Message(), c.err);
  }
}

TEST(AttachConfig, MarshalJSON) {
  EXPECT_EQ(Load("[Attach]\n").MarshalJSON().value(), "{}");
  EXPECT_EQ(Load("[Attach]\nb = $NOW\na = \"x<y\"\n").MarshalJSON().value(), R"({"a":"x\u003cy","b":"$NOW"})");
  // Keys that differ only in case make the JSON form fail with the same message Verify gives.
  auto bad = Load("[Attach]\nk = 1\nK = 2\n").MarshalJSON();
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().Message(), "attach key of \"k\" is duplicated 2 times");
}

TEST(Attacher, EmptySectionIsInactive) {
  auto [a, err] = NewAttacher(Load("[Attach]\n"), {});
  ASSERT_FALSE(err);
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->Active());
  Entry e;
  // An inactive attacher adds nothing to the entry, and a null entry is accepted without effect.
  a->Attach(&e);
  EXPECT_TRUE(e.EnumeratedValues().empty());
  a->Attach(nullptr);
}

// A "$" prefix selects a dynamic value. UUID, HOSTNAME and NOW are special; any other name is an
// environment variable looked up with its case kept, so "$now" reads "now". A lone "$" or an unset
// variable gives empty text, and plain text is copied as written.
TEST(Attacher, ValueKinds) {
  FakeEnv env;
  env.vars["now"] = "lower";
  testsupport::FakeClock clock(kStart);
  AttacherOptions opts;
  opts.Now = clock.Func();
  opts.Getenv = env.Func();
  opts.Hostname = []() -> std::expected<std::string, core::Error> { return "box-1"; };
  auto [a, err] = NewAttacher(Load("[Attach]\n"
                                   "lit = plain text\n"
                                   "id = $UUID\n"
                                   "host = $HOSTNAME\n"
                                   "lower = $now\n"
                                   "dollar = $\n"
                                   "missing = $NOT_SET_ANYWHERE\n"
                                   "t = $NOW\n"),
                              ingest::config::UUID{}, opts);
  ASSERT_FALSE(err) << err.Message();
  ASSERT_TRUE(a->Active());
  Entry e;
  // A value already on the entry under the same name is replaced by Attach, as the count of seven
  // below confirms.
  ASSERT_FALSE(e.AddEnumeratedValueEx("lit", std::string("old")));
  a->Attach(&e);
  EXPECT_EQ(Text(e, "lit"), "plain text");
  // The UUID handed to NewAttacher here is the zero UUID.
  EXPECT_EQ(Text(e, "id"), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(Text(e, "host"), "box-1");
  EXPECT_EQ(Text(e, "lower"), "lower");
  EXPECT_EQ(Text(e, "dollar"), "");
  EXPECT_EQ(Text(e, "missing"), "");
  EXPECT_EQ(e.EnumeratedValues().size(), 7u);  // "lit" replaced, not repeated
  auto t = e.GetEnumeratedValue("t");
  ASSERT_TRUE(t && std::holds_alternative<Timestamp>(*t));
  EXPECT_EQ(std::get<Timestamp>(*t), Timestamp::FromStandard(kStart));
  // Each entry gets the time of its own Attach.
  clock.Advance(core::Second);
  Entry e2;
  a->Attach(&e2);
  EXPECT_EQ(std::get<Timestamp>(*e2.GetEnumeratedValue("t")), Timestamp::FromStandard(clock.Now()));
  EXPECT_EQ(std::get<Timestamp>(*e.GetEnumeratedValue("t")), Timestamp::FromStandard(kStart));
}

TEST(Attacher, HostnameFailure) {
  AttacherOptions opts;
  opts.Hostname = []() -> std::expected<std::string, core::Error> { return std::unexpected(core::Error("no name")); };
  // A hostname failure is fatal: no attacher is returned, and the message names item h at index 1.
  auto [a, err] = NewAttacher(Load("[Attach]\nx = 1\nh = $HOSTNAME\n"), {}, opts);
  EXPECT_FALSE(a);
  EXPECT_EQ(err.Message(), "Attach item h(1) failed to get hostname: no name");
}

TEST(Attacher, EnvironmentRefreshEvery300Seconds) {
  FakeEnv env;
  testsupport::FakeClock clock(kStart);
  AttacherOptions opts;
  opts.Now = clock.Func();
  opts.Getenv = env.Func();
  auto [a, err] = NewAttacher(Load("[Attach]\nzone = $ZONE\n"), {}, opts);
  ASSERT_FALSE(err);
  auto attached = [&] {
    Entry e;
    a->Attach(&e);
    return Text(e, "zone");
  };
  // Environment values are read at construction and then refreshed lazily. A refresh falls due
  // every 300 s counted from construction, and the first Attach after a due time does one look-up.
  // Trace: unset at 0, still unset at 299, east at 300, east again at 400, west at 600. After the
  // jump to 1600 a single look-up gives north. At 1799 the 1800 s refresh is not yet due, so due
  // times stay on multiples of 300 instead of moving with the last look-up.
  EXPECT_EQ(attached(), "");  // unset at construction
  env.vars["ZONE"] = "east";
  clock.Advance(299 * core::Second);
  EXPECT_EQ(attached(), "");  // period not over yet
  clock.Advance(core::Second);
  EXPECT_EQ(attached(), "east");  // first Attach after 300 s
  env.vars["ZONE"] = "west";
  clock.Advance(100 * core::Second);
  EXPECT_EQ(attached(), "east");  // next firing at 600 s from construction
  clock.Advance(200 * core::Second);
  EXPECT_EQ(attached(), "west");
  // Several periods pass unseen: one firing is waiting, one look-up.
  env.vars["ZONE"] = "north";
  clock.Advance(1000 * core::Second);  // 1600 s
  EXPECT_EQ(attached(), "north");
  env.vars["ZONE"] = "south";
  clock.Advance(199 * core::Second);  // 1799 s: the 1800 s firing is not due
  EXPECT_EQ(attached(), "north");
  // A variable removed later keeps its last value.
  env.vars.erase("ZONE");
  clock.Advance(300 * core::Second);
  EXPECT_EQ(attached(), "north");
}

// At construction three items are refused with a warning each: $BIG, whose text is one byte too
// long; the literal huge; and the name one byte too long. The first two warnings are checked in
// written order. A refused dynamic item still attaches empty text ("big"), while refused literal
// and name items attach nothing, which leaves three values.
TEST(Attacher, InvalidValueIsSkippedWithWarning) {
  FakeEnv env;
  testsupport::FakeClock clock(kStart);
  std::vector<std::string> warnings;
  AttacherOptions opts;
  opts.Now = clock.Func();
  opts.Getenv = env.Func();
  // The hook receives a message and key/value pairs; flattening them into one string lets the test
  // search for "key=big".
  opts.Warn = [&](std::string_view msg, const std::vector<std::pair<std::string, std::string>>& kvs) {
    std::string w(msg);
    for (const auto& [k, v] : kvs) w += " " + k + "=" + v;
    warnings.push_back(w);
  };
  const std::string longText(ingest::entry::MaxEvDataLength + 1, 'x');
  const std::string longName(ingest::entry::MaxEvNameLength + 1, 'n');
  env.vars["BIG"] = longText;
  env.vars["GROWS"] = "small";
  auto [a, err] = NewAttacher(Load("[Attach]\n"
                                   "good = yes\n"
                                   "big = $BIG\n"
                                   "grows = $GROWS\n"
                                   "huge = " +
                                   longText + "\n" + longName + " = 1\n"),
                              {}, opts);
  ASSERT_FALSE(err) << err.Message();
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("key=big"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("key=huge"), std::string::npos) << warnings[1];
  Entry e;
  a->Attach(&e);
  EXPECT_EQ(Text(e, "good"), "yes");
  EXPECT_EQ(Text(e, "big"), "");
  EXPECT_EQ(Text(e, "grows"), "small");
  EXPECT_EQ(Text(e, "huge"), "<missing>");
  EXPECT_EQ(e.EnumeratedValues().size(), 3u);
  // A variable that grows too long keeps its last good text.
  env.vars["GROWS"] = longText;
  env.vars["BIG"] = "fits now";
  // After the 300 s refresh, GROWS is too long and keeps "small" with one more warning, while BIG
  // now fits and replaces its empty text.
  clock.Advance(300 * core::Second);
  Entry e2;
  a->Attach(&e2);
  EXPECT_EQ(Text(e2, "grows"), "small");
  EXPECT_EQ(Text(e2, "big"), "fits now");
  EXPECT_EQ(Text(e2, "good"), "yes");
  EXPECT_EQ(warnings.size(), 4u);
}

// Four threads attach to separate entries through one attacher at once, and each entry must still
// receive all three values. An ASSERT failing inside a thread lambda only ends that lambda.
TEST(Attacher, ConcurrentAttachGivesCompleteSets) {
  FakeEnv env;
  env.vars["A"] = "a";
  AttacherOptions opts;
  opts.Getenv = env.Func();
  // Now is left unset, so $NOW comes from the attacher's own default clock.
  auto [a, err] = NewAttacher(Load("[Attach]\nt = $NOW\nenv = $A\nlit = x\n"), {}, opts);
  ASSERT_FALSE(err);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&a] {
      for (int j = 0; j < 500; ++j) {
        Entry e;
        a->Attach(&e);
        ASSERT_EQ(e.EnumeratedValues().size(), 3u);
      }
    });
  }
  for (auto& t : threads) t.join();
}

}  // namespace
}  // namespace ingest::attach
