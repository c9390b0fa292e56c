// The "attach" and "drop" preprocessors.
#include "ingest/processors/content/attach.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/registry.h"
#include "ingest/processors/section.h"
#include "support/assert_ok.h"

namespace ingest::processors {
namespace {

using namespace ingest::processors::testing;
using ::testing::ElementsAre;

std::string valueText(const entry::Entry& e, std::string_view name) {
  const entry::EnumeratedValue* v = e.EVB.Get(name);
  if (v == nullptr) return "<none>";
  return v->Value.String();
}

// Both the load step and newProcessor must fail with the same message. The Type key matches in any
// case and is left out of the loaded record. Upper-case "$UUID" is refused, while "$uuid" and
// "$ZONE" are stored literally for expansion later. A key given twice is refused with its count.
TEST(AttachProc, LoadChecks) {
  struct Case {
    const char* body;
    const char* err;   // nullptr: loads
    const char* json;  // of the loaded record
  } cases[] = {
      {"Type = attach\n", nullptr, "{}"},
      {"TYPE = attach\nsite = lab\nzone = $ZONE\n", nullptr, R"({"site":"lab","zone":"$ZONE"})"},
      {"Type = attach\nid = $UUID\n", ErrAttachUUIDNotSupported.Message().c_str(), nullptr},
      {"Type = attach\nid = $uuid\n", nullptr, R"({"id":"$uuid"})"},
      {"Type = attach\nsite = a\nsite = b\n", "attach key of \"site\" is duplicated 2 times", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    config::VariableConfig vc = section(c.body);
    auto lc = ProcessorLoadConfig(vc);
    auto p = newProcessor(vc, BuildEnv{});
    if (c.err) {
      ASSERT_FALSE(lc);
      EXPECT_EQ(lc.error().Message(), c.err);
      ASSERT_FALSE(p);
      EXPECT_EQ(p.error().Message(), c.err);
      continue;
    }
    ASSERT_TRUE(lc) << lc.error().Message();
    EXPECT_EQ(lc->MarshalJSON().value(), c.json);
    ASSERT_TRUE(p) << p.error().Message();
    EXPECT_TRUE(vc.Vals->Find(vc.Idx("Type")) != nullptr) << "the section keeps its Type";
  }
}

TEST(AttachProc, AddsValuesAndRefreshesNow) {
  auto ac = AttachLoadConfig(section("Type = attach\nsite = lab\nseen = $NOW\nlow = $uuid\n"));
  ASSERT_TRUE(ac);
  int64_t clock = 1700000000;
  attach::AttacherOptions opts;
  // The lambda captures clock by reference, so incrementing it later moves the processor's Now.
  opts.Now = [&] { return core::Time::Unix(clock, 0); };
  opts.Getenv = [](const std::string& k) -> std::optional<std::string> {
    if (k == "uuid") return std::string("from-env");
    return std::nullopt;
  };
  auto p = AttachProc::New(*ac, opts);
  ASSERT_TRUE(p) << p.error().Message();
  auto a = makeEntry("a");
  auto b = makeEntry("b");
  ASSERT_OK(a->AddEnumeratedValue(entry::EnumeratedValue("site", entry::StringEnumData("old"))));
  // The null entry in the list is tolerated, and the returned list keeps its size.
  auto r1 = (*p)->Process({a, nullptr});
  ASSERT_OK(r1.err);
  ASSERT_EQ(r1.value.size(), 2u) << "the same list comes back";
  clock += 1;
  // The second batch runs one second later. Its "seen" value is one second after the first,
  // showing that "$NOW" is evaluated on each call. The existing "site" was replaced, and "$uuid"
  // was filled through Getenv.
  ASSERT_OK((*p)->Process({b}).err);
  EXPECT_EQ(valueText(*a, "site"), "lab") << "replaced";
  EXPECT_EQ(valueText(*a, "low"), "from-env");
  auto ta = a->GetEnumeratedValue("seen");
  auto tb = b->GetEnumeratedValue("seen");
  ASSERT_TRUE(ta && tb);
  EXPECT_EQ(std::get<entry::Timestamp>(*tb).Sec - std::get<entry::Timestamp>(*ta).Sec, 1);
  // Only Type: entries pass unchanged.
  auto none = AttachProc::New(*AttachLoadConfig(section("Type = attach\n")));
  ASSERT_TRUE(none);
  auto c = makeEntry("c");
  ASSERT_OK((*none)->Process({c}).err);
  EXPECT_EQ(c->EVCount(), 0u);
}

// Config refuses an empty record, a foreign record type and a "$UUID" value, and a refused record
// keeps the earlier values. An accepted record replaces the whole set, so "site" disappears.
// Variables still expand through the Getenv given at construction.
TEST(AttachProc, ConfigRebuildsTheValues) {
  attach::AttacherOptions opts;
  opts.Getenv = [](const std::string& k) -> std::optional<std::string> {
    if (k == "ZONE") return std::string("east");
    return std::nullopt;
  };
  auto p = AttachProc::New(*AttachLoadConfig(section("Type = attach\nsite = lab\n")), opts);
  ASSERT_TRUE(p) << p.error().Message();
  EXPECT_EQ((*p)->Config(LoadedConfig{}).Message(), "Nil configuration");
  EXPECT_EQ((*p)->Config(LoadedConfig::Of(DropConfig{})).Message(),
            "Invalid configuration, unknown type type ingest::processors::DropConfig");
  attach::AttachConfig withUUID;
  withUUID.Add("id");
  withUUID.Vals[withUUID.Idx("id")] = {"$UUID"};
  EXPECT_EQ((*p)->Config(LoadedConfig::Of(withUUID)), ErrAttachUUIDNotSupported);
  auto a = makeEntry("a");
  ASSERT_OK((*p)->Process({a}).err);
  EXPECT_EQ(valueText(*a, "site"), "lab") << "a refused record leaves the values as they were";
  EXPECT_EQ(valueText(*a, "zone"), "<none>");

  ASSERT_OK((*p)->Config(LoadedConfig::Of(*AttachLoadConfig(section("Type = attach\nzone = $ZONE\n")))));
  auto b = makeEntry("b");
  ASSERT_OK((*p)->Process({b}).err);
  EXPECT_EQ(valueText(*b, "zone"), "east") << "the options it was built with";
  EXPECT_EQ(valueText(*b, "site"), "<none>");
}

// A pass-through stage before the drop holds one entry that it releases on flush, and a watcher
// stage follows the drop. Single entries, a batch and the entry released at Close all end at the
// drop. Neither the watcher nor the writer sees anything.
TEST(Drop, DropsEverythingInAChain) {
  config::VariableConfig vc = section("Type = drop\nWhatever = 1\n");
  auto lc = ProcessorLoadConfig(vc);
  ASSERT_TRUE(lc);
  // The drop record ignores keys other than Type and marshals as an empty object.
  EXPECT_EQ(lc->MarshalJSON().value(), "{}");
  auto w = std::make_shared<FakeWriter>();
  ProcessorSet set(w);
  auto before = std::make_unique<FnProc>("before", passAll());
  before->flushed = makeEntries({"held"});
  set.AddProcessor(std::move(before));
  auto d = newProcessor(vc, BuildEnv{});
  ASSERT_TRUE(d);
  set.AddProcessor(std::move(*d));
  auto after = std::make_unique<FnProc>("after", passAll());
  FnProc* afterp = after.get();
  set.AddProcessor(std::move(after));
  ASSERT_OK(set.Process(makeEntry("x")));
  ASSERT_OK(set.ProcessBatch(makeEntries({"y", "z"})));
  ASSERT_OK(set.Close());
  EXPECT_TRUE(afterp->seen.empty()) << "nothing passes the drop";
  EXPECT_THAT(w->written(), ElementsAre());
}

// Drop's Config accepts only its own DropConfig record.
TEST(Drop, ConfigTakesItsOwnRecord) {
  Drop d;
  EXPECT_EQ(d.Config(LoadedConfig{}), ErrNilConfig);
  EXPECT_EQ(d.Config(LoadedConfig::Of(attach::AttachConfig{})).Message(),
            "Invalid configuration, unknown type type ingest::attach::AttachConfig");
  EXPECT_OK(d.Config(LoadedConfig::Of(DropConfig{})));
}

}  // namespace
}  // namespace ingest::processors
