// The "corelight" preprocessor: Zeek JSON records to tab-separated lines
// under per-kind tags, the value forms and the custom formats.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/content/corelight.h"
#include "ingest/processors/content/gzip.h"

namespace ingest::processors {
namespace {

using testing::FakeWriter;
using testing::makeEntry;

// Fixed clock for every Corelight built here: the fixture time 2021-01-02T03:04:05Z is 1609556645,
// which is 3355 seconds before this instant, so it falls inside the default time bounds.
const core::Time kZeekNow = core::Time::Unix(1609560000, 0);

// Hands the processor the fixed kZeekNow clock, so time-bound checks do not depend on when the
// test runs; a construction error fails the test through EXPECT_FALSE instead of ending it.
std::unique_ptr<Corelight> newCorelight(std::shared_ptr<FakeWriter> w, CorelightConfig c = {}) {
  auto [p, err] = Corelight::New(std::move(c), std::move(w), [] { return kZeekNow; });
  EXPECT_FALSE(err) << err.Message();
  return std::move(p);
}

// Returns each line of the file. A file that cannot be opened fails the expectation and gives an
// empty vector.
std::vector<std::string> fixtureLines(const std::string& path) {
  std::ifstream f(path);
  EXPECT_TRUE(f) << path;
  std::vector<std::string> out;
  for (std::string l; std::getline(f, l);) out.push_back(l);
  return out;
}

// Records written after Zeek's documented logs (testdata/zeek/SOURCES.md),
// each with its tag and line.
TEST(Corelight, RecordFixtures) {
  auto w = std::make_shared<FakeWriter>();
  auto p = newCorelight(w);
  const auto records = fixtureLines("testdata/zeek/records.ndjson");
  const auto want = fixtureLines("testdata/zeek/records.tsv");
  // Records and expected lines pair up by index, so the two fixtures must have the same length.
  ASSERT_EQ(records.size(), want.size());
  // Without this check, two missing fixtures would both read as empty and the loop would pass
  // without testing anything.
  ASSERT_FALSE(records.empty());
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(records[i]);
    // Each expected line is the tag name, a tab, then the converted tab-separated record.
    const size_t tab = want[i].find('\t');
    ASSERT_NE(tab, std::string::npos);
    // The input tag 999 is replaced on conversion; the new tag is resolved to its name through the
    // FakeWriter below.
    auto [out, err] = p->Process({makeEntry(records[i], 999)});
    ASSERT_FALSE(err);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->Data.view(), want[i].substr(tab + 1));
    EXPECT_EQ(w->LookupTag(out[0]->Tag).first, want[i].substr(0, tab));
    // Entry timestamps count from an internal epoch, so kUnixToInternal is subtracted to get back
    // the Unix second shared by every fixture record.
    EXPECT_EQ(out[0]->TS.Sec - entry::kUnixToInternal, 1609556645);
  }
}

TEST(Corelight, UnconvertedEntriesPassUnchanged) {
  auto w = std::make_shared<FakeWriter>();
  auto p = newCorelight(w);
  // Each input fails conversion in a different way: numeric ts, no _path, unknown kind, unparsable
  // time, text after the object, unclosed object, no JSON at all, and a non-string _path.
  for (const std::string in : {
           R"({"_path":"conn","ts":1609556645.1,"uid":"C1"})",  // ts as a number
           R"({"ts":"2021-01-02T03:04:05Z","uid":"C1"})",       // no _path
           R"({"_path":"nosuch","ts":"2021-01-02T03:04:05Z"})",
           R"({"_path":"conn","ts":"not a time"})",
           R"({"_path":"conn","ts":"2021-01-02T03:04:05Z"} trailing)",
           R"({"_path":"conn","ts":"2021-01-02T03:04:05Z")",
           "no brace at all",
           R"({"_path":7,"ts":"2021-01-02T03:04:05Z"})",
       }) {
    SCOPED_TRACE(in);
    auto e = makeEntry(in, 42);
    // A distinctive timestamp shows that an unconverted entry keeps its own time rather than
    // taking one from the record.
    e->TS = entry::Timestamp::UnixTime(77, 0);
    // The null slot is carried into the result, which is why two entries come back for this batch.
    auto [out, err] = p->Process({e, nullptr});
    ASSERT_FALSE(err);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->Data.view(), in);
    EXPECT_EQ(out[0]->Tag, 42);
    EXPECT_TRUE(out[0]->TS.Equal(entry::Timestamp::UnixTime(77, 0)));
  }
}

TEST(Corelight, OutOfBoundsTimeKeepsTheEntryTime) {
  auto w = std::make_shared<FakeWriter>();
  auto p = newCorelight(w);
  // 2001-01-02T03:04:05Z lies about twenty years before kZeekNow, beyond the default past bound.
  auto e = makeEntry(R"({"_path":"reporter","ts":"2001-01-02T03:04:05Z","level":"info"})");
  e->TS = entry::Timestamp::UnixTime(77, 0);
  auto [out, err] = p->Process({e});
  ASSERT_FALSE(err);
  // The line is still converted: ts prints as Unix seconds with six decimals (978404645.000000),
  // and fields the record lacks print as "-".
  EXPECT_EQ(out[0]->Data.view(), "978404645.000000\tinfo\t-\t-");
  EXPECT_TRUE(out[0]->TS.Equal(entry::Timestamp::UnixTime(77, 0)));
}

// Decodes pairs of hex digits into bytes. A trailing odd digit is ignored because the loop needs
// two characters. The hex form lets fixture values hold tabs and newlines.
std::string fromHex(std::string_view h) {
  std::string out;
  for (size_t i = 0; i + 1 < h.size(); i += 2)
    out += static_cast<char>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16));
  return out;
}

// Number and generic forms against Go's own (testdata/zeek/go_values.tsv,
// made by tools/gogolden): %.5f, the integer form, %v of decoded values. A
// value Go cannot decode leaves the record unconverted.
TEST(Corelight, ValueFormsAgainstGo) {
  std::ifstream f("testdata/zeek/go_values.tsv");
  ASSERT_TRUE(f) << "testdata/zeek/go_values.tsv";
  // Only ts and the value column are requested, so a converted line is the time, a tab, then the
  // value's form.
  const std::vector<std::string> cols = {"ts", "v"};
  size_t rows = 0;
  for (std::string line; std::getline(f, line);) {
    // Blank lines and lines starting with # are comments in the fixture.
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    // Splits on every tab and keeps empty fields, so a row must have exactly five columns: column
    // 2 is the hex input, 3 the status and 4 the hex expected output.
    for (size_t at = 0;;) {
      const size_t tab = line.find('\t', at);
      fields.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
      if (tab == std::string::npos) break;
      at = tab + 1;
    }
    ASSERT_EQ(fields.size(), 5u) << line;
    const std::string in = fromHex(fields[2]);
    SCOPED_TRACE(in);
    ++rows;
    // The time is given in nanoseconds; 1609556645123456000 prints as 1609556645.123456, cut to
    // microseconds.
    const std::string got = corelightLine(1609556645123456000, "{\"v\":" + in + "}", cols);
    if (fields[3] != "ok") {
      // An empty result is how corelightLine reports a record it did not convert.
      EXPECT_EQ(got, "");
      continue;
    }
    EXPECT_EQ(got, "1609556645.123456\t" + fromHex(fields[4]));
  }
  EXPECT_GT(rows, 0u);
}

TEST(Corelight, CustomFormats) {
  auto w = std::make_shared<FakeWriter>();
  CorelightConfig c;
  c.Prefix = "zk";
  // Spaces around the kind and the column names are trimmed. " conn : ts, uid " replaces the
  // built-in conn layout, so id.orig_h is dropped, and "newlog:" lists no columns, so only ts is
  // written.
  c.Custom_Format = {" conn : ts, uid ", "newlog:"};
  auto p = newCorelight(w, c);
  auto [out, err] =
      p->Process({makeEntry(R"({"_path":"conn","ts":"2021-01-02T03:04:05Z","uid":"C1","id.orig_h":"10.0.0.1"})"),
                  makeEntry(R"({"_path":"newlog","ts":"2021-01-02T03:04:05Z","uid":"C1"})")});
  ASSERT_FALSE(err);
  EXPECT_EQ(out[0]->Data.view(), "1609556645.000000\tC1");
  // The tag name is the prefix followed by the _path kind.
  EXPECT_EQ(w->LookupTag(out[0]->Tag).first, "zkconn");
  EXPECT_EQ(out[1]->Data.view(), "1609556645.000000");
  EXPECT_EQ(w->LookupTag(out[1]->Tag).first, "zknewlog");
}

TEST(Corelight, ConfigErrors) {
  struct Case {
    std::string prefix;
    std::vector<std::string> formats;
    std::string want;
  };
  // An entry without a colon, with an empty kind, or with a space in the kind is rejected, and so
  // is a prefix containing "*".
  for (const Case& c : std::vector<Case>{
           {"", {"nocolon"}, "\"nocolon\" custom format is invalid"},
           {"", {" : ts"}, "\": ts\" custom format is invalid"},
           {"", {"bad path:ts"}, "\"bad path:ts\" custom format is invalid"},
           {"bad*prefix", {}, "prefix \"bad*prefix\" is invalid"},
       }) {
    CorelightConfig cfg;
    cfg.Prefix = c.prefix;
    cfg.Custom_Format = c.formats;
    const core::Error err = cfg.Validate();
    ASSERT_TRUE(err) << c.want;
    // Only the start of the message is compared, because the text after it may vary.
    EXPECT_EQ(err.Message().substr(0, c.want.size()), c.want);
    // New checks the same config and must refuse it as well.
    auto [p, nerr] = Corelight::New(cfg, std::make_shared<FakeWriter>());
    EXPECT_TRUE(nerr);
  }
  CorelightConfig ok;
  EXPECT_FALSE(ok.Validate());
  // A default config is valid and uses the prefix "zeek".
  EXPECT_EQ(ok.Prefix, "zeek");
}

TEST(Corelight, BuildFailures) {
  struct Case {
    std::string name;
    std::string past, future;
    std::set<std::string> refused;  // tags the tagger refuses
    bool noTagger = false;
    std::string want;
  } cases[] = {
      {"zero future delta", "", "0s", {}, false, "invalid Timestamp-Max-Future-Delta \"0s\": delta must be non-zero"},
      {"bad past delta", "ages", "", {}, false, "invalid Timestamp-Max-Past-Delta \"ages\": "},
      {"a refused tag", "", "", {"zeekconn"}, false, "tag refused"},
      {"a refused custom kind", "", "", {"zeeknewlog"}, false, "tag refused"},
      {"no tagger", "", "", {}, true, "corelight needs a tagger to name its tags"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CorelightConfig cfg;
    cfg.Timestamp_Max_Past_Delta = c.past;
    cfg.Timestamp_Max_Future_Delta = c.future;
    // The custom kind gives the "refused custom kind" case a zeeknewlog tag to refuse; the other
    // cases need it to build.
    cfg.Custom_Format = {"newlog:ts,uid"};
    auto w = std::make_shared<FakeWriter>();
    // The FakeWriter refuses to name any tag in this set.
    w->refuse = c.refused;
    auto [p, err] = Corelight::New(cfg, c.noTagger ? nullptr : w, [] { return kZeekNow; });
    ASSERT_TRUE(err);
    // No processor is returned on failure.
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(err.Message().substr(0, c.want.size()), c.want);
  }
  // The first refusal is returned unchanged.
  auto w = std::make_shared<FakeWriter>();
  // zeekdns is a built-in kind, so setting up the default config needs it.
  w->refuse = {"zeekdns"};
  auto [p, err] = Corelight::New(CorelightConfig{}, w);
  // The writer's error is returned as it is, not wrapped in another message.
  EXPECT_EQ(err, w->refuseErr);
}

TEST(Corelight, ConfigRunsTheSetUpAgain) {
  auto w = std::make_shared<FakeWriter>();
  auto p = newCorelight(w);
  const std::string conn = R"({"_path":"conn","ts":"2021-01-02T03:04:05Z","uid":"C1"})";
  const std::string mine = R"({"_path":"mine","ts":"2021-01-02T03:04:05Z","uid":"C2","note":"n"})";
  // A LoadedConfig with no value in it is refused before any set-up.
  EXPECT_EQ(p->Config(LoadedConfig{}, w).Message(), "Nil configuration");
  EXPECT_EQ(p->Config(LoadedConfig::Of(GzipDecompressorConfig{}), w).Message(),
            "Invalid configuration, unknown type type ingest::processors::GzipDecompressorConfig");
  CorelightConfig bad;
  // A zero past delta is refused, just as the zero future delta is in BuildFailures.
  bad.Timestamp_Max_Past_Delta = "0s";
  EXPECT_EQ(p->Config(LoadedConfig::Of(bad), w).Message(),
            "invalid Timestamp-Max-Past-Delta \"0s\": delta must be non-zero");
  auto tagOf = [&](const std::string& rec) {
    // 0xFFF0 was never named through the writer, so a record that passes unconverted looks up as
    // "".
    auto [out, err] = p->Process({makeEntry(rec, 0xFFF0)});
    EXPECT_FALSE(err);
    return w->LookupTag(out[0]->Tag).first;  // "" for the tag it came with
  };
  EXPECT_EQ(tagOf(conn), "zeekconn") << "a refused record leaves the set-up as it was";
  EXPECT_EQ(tagOf(mine), "") << "an unknown kind passes unchanged";

  CorelightConfig next;
  next.Prefix = "zk";
  next.Custom_Format = {"mine:ts,note"};
  ASSERT_TRUE(next.Validate() == core::Error{});
  // A valid Config rebuilds the whole set-up: the new prefix applies to built-in kinds, and the
  // custom kind "mine" becomes known.
  ASSERT_FALSE(p->Config(LoadedConfig::Of(next), w));
  EXPECT_EQ(tagOf(conn), "zkconn");
  auto [out, err] = p->Process({makeEntry(mine)});
  ASSERT_FALSE(err);
  EXPECT_EQ(w->LookupTag(out[0]->Tag).first, "zkmine");
  // "mine:ts,note" writes only ts and note, so uid C2 is left out.
  EXPECT_EQ(out[0]->Data.view(), "1609556645.000000\tn");
}

}  // namespace
}  // namespace ingest::processors
