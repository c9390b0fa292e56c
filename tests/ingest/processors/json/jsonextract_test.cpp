// Path texts, the object builder and the JSON extractor, array splitter and
// timestamp extractor.
#include <gtest/gtest.h>

#include <fstream>

#include "core/ascii.h"
#include "core/gotime.h"
#include "ingest/config/load.h"
#include "ingest/entry/enumerated.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/common/jsonpaths.h"
#include "ingest/processors/json/jsonarraysplit.h"
#include "ingest/processors/json/jsonextract.h"
#include "ingest/processors/json/jsonfilter.h"
#include "ingest/processors/json/jsontimeextract.h"
#include "support/fake_clock.h"

namespace ingest::processors {
namespace {

using testing::dataOf;
using testing::makeEntries;
using testing::makeEntry;

using Paths = std::vector<std::vector<std::string>>;

// Turns each parsed key into its list of path elements, in key order, so the parsed paths compare
// as plain nested string vectors.
Paths pathsOf(const std::vector<jsonKey>& keys) {
  Paths out;
  for (const auto& k : keys) out.push_back(k.elems());
  return out;
}

// A record with one optional map of "Preprocessor" sections, bound to the ini loader by the
// INIBIND_FIELDS line below, so a test body can be read as a single named section.
struct jsFile {
  std::optional<inibind::SectionMap<config::VariableConfig>> Preprocessor;
};
INIBIND_FIELDS(jsFile, INIBIND_FIELD(Preprocessor))

config::VariableConfig jsSection(const std::string& body) {
  jsFile f;
  // The body is put under a header naming the section "p", which the Find below looks up; a load
  // error is only reported, not fatal.
  core::Error err = config::LoadConfigBytes(&f, "[Preprocessor \"p\"]\n" + body);
  EXPECT_FALSE(err) << err.Message();
  return *f.Preprocessor->Find("p");
}

// Reports a processing error without stopping the test and still returns the output, so a failing
// row goes on to compare its data.
std::vector<EntryPtr> run(Processor& p, std::vector<EntryPtr> in) {
  auto [out, err] = p.Process(std::move(in));
  EXPECT_FALSE(err) << err.Message();
  return out;
}

TEST(JsonPaths, SplitAndUnquote) {
  struct row {
    const char* name;
    std::string text;
    splitTest sep;
    std::vector<std::string> want;
  };
  // The rows show that empty pieces from leading, trailing or repeated separators are dropped, yet
  // a text of separators only gives one empty piece; a separator inside quotes or after a
  // backslash does not split, quotes stay on the pieces, and spaces are kept.
  const std::vector<row> rows = {
      {"empty", "", commaSplitter, {}},
      {"two", "a.b,c", commaSplitter, {"a.b", "c"}},
      {"runs and ends", ",a,,b,", commaSplitter, {"a", "b"}},
      {"separators only", ",,,", commaSplitter, {""}},
      {"quoted separator", "\"a.b\".c", dotSplitter, {"\"a.b\"", "c"}},
      {"quoted comma", "\"x,y\",z", commaSplitter, {"\"x,y\"", "z"}},
      {"escaped separator", "a\\.b", dotSplitter, {"a\\.b"}},
      {"space kept", "a, b", commaSplitter, {"a", " b"}},
      {"trailing dot", "a.", dotSplitter, {"a"}},
      {"empty quoted", "a.\"\"", dotSplitter, {"a", "\"\""}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(splitRespectQuotes(r.text, r.sep), r.want);
  }
  EXPECT_EQ(unquoteFields({"\"a.b\"", "c", "`x\\n`", "'y'", "\"bad", "a\\.b", "\"\\u00e9\""}),
            (std::vector<std::string>{"a.b", "c", "x\\n", "y", "\"bad", "a\\.b", "\xC3\xA9"}));
}

TEST(JsonPaths, Extractions) {
  struct row {
    const char* name;
    std::string text;
    Paths want;
    std::vector<std::string> names;
    core::Error err;
  };
  // Each key's name is the last element of its path. Where splitting gives {""} for ",,,", parsing
  // rejects it; two paths ending in the same name, the same path twice, or an empty quoted element
  // are each their own error.
  const std::vector<row> rows = {
      {"two paths", "a.b,c", {{"a", "b"}, {"c"}}, {"b", "c"}, {}},
      {"quoted element", "\"a.b\".c", {{"a.b", "c"}}, {"c"}, {}},
      {"empty pieces", "a,,b,", {{"a"}, {"b"}}, {"a", "b"}, {}},
      {"space is part of the name", "a, b", {{"a"}, {" b"}}, {"a", " b"}, {}},
      {"trailing dot", "a.", {{"a"}}, {"a"}, {}},
      {"commas only", ",,,", {}, {}, ErrInvalidExtractions},
      {"same key name", "a,b.a", {}, {}, ErrDuplicateKeyname},
      {"same path", "a,a", {}, {}, ErrDuplicateKey},
      {"empty quoted name", "a.\"\"", {}, {}, ErrInvalidKeyname},
      {"empty", "", {}, {}, ErrMissingExtractions},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto [kd, err] = parseExtractions(r.text);
    // Error rows check only the error's identity through core::Is, so a wrapped error still
    // matches, and skip the path checks.
    if (r.err) {
      EXPECT_TRUE(core::Is(err, r.err)) << err.Message();
      continue;
    }
    ASSERT_FALSE(err) << err.Message();
    EXPECT_EQ(pathsOf(kd.keys), r.want);
    EXPECT_EQ(kd.names, r.names);
  }
  // The key getter gives the same error on empty text as the full parser.
  EXPECT_TRUE(core::Is(getKeys("").err, ErrMissingExtractions));
}

// Load and build are checked without stopping the test, so a failure returns null, which each
// caller guards with ASSERT_NE.
std::unique_ptr<JsonExtractor> extractor(const std::string& body) {
  auto lc = JsonExtractLoadConfig(jsSection(body));
  EXPECT_TRUE(lc) << lc.error().Message();
  auto [p, err] = JsonExtractor::New(*lc);
  EXPECT_FALSE(err) << err.Message();
  return std::move(p);
}

TEST(JsonExtract, Extracts) {
  struct row {
    const char* name;
    std::string body;
    std::vector<std::string> in;
    std::vector<std::string> want;
  };
  // With one path and no forced object the bare value is written, string quotes removed but
  // escapes such as \n left as two characters; with two paths an object is built under each path's
  // last name. An empty string value leaves the entry unchanged. Damage after the wanted value
  // still extracts, damage before it makes the whole entry pass unchanged.
  const std::vector<row> rows = {
      {"single string", "Extractions = a\n", {R"({"a":"x\ny"})", R"({"a":{"b":1}})"}, {R"(x\ny)", R"({"b":1})"}},
      {"forced object",
       "Extractions = a\nForce-JSON-Object = true\n",
       {R"({"a":"x\ny"})", R"({"a":{"b":1}})"},
       {R"({"a":"x\ny"})", R"({"a":{"b":1}})"}},
      {"two paths", "Extractions = a,c.d\n", {R"({"a":1,"c":{"d":"z"},"e":2})"}, {R"({"a":1,"d":"z"})"}},
      {"empty string value", "Extractions = a\n", {R"({"a":""})"}, {R"({"a":""})"}},
      {"miss passes", "Extractions = a\n", {R"({"b":1})"}, {R"({"b":1})"}},
      {"strict drops",
       "Extractions = a,c.d\nStrict-Extraction = true\nDrop-Misses = true\n",
       {R"({"e":2})", R"({"a":1})", R"({"a":1,"c":{"d":2}})"},
       {R"({"a":1,"d":2})"}},
      {"drop misses: invalid and valid-without-paths",
       "Extractions = a\nDrop-Misses = true\n",
       {R"({"a":1)", R"({"b":1})", R"({"a":2})"},
       {"2"}},
      {"passthrough false drops", "Extractions = a\nPassthrough-Misses = false\n", {R"({"b":1})"}, {}},
      {"damage after the value", "Extractions = a\n", {R"({"a":5,"b":[)"}, {"5"}},
      {"damage before the value", "Extractions = b,a\n", {R"({"b":tru,"a":1})"}, {R"({"b":tru,"a":1})"}},
      {"name escaped", "Extractions = \"q\\\"x\"\nForce-JSON-Object = true\n", {R"({"q\"x":1})"}, {R"({"q\"x":1})"}},
  };
  // Each row builds its own extractor, and every entry carries tag 7, which every output must
  // keep.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto p = extractor(r.body);
    ASSERT_NE(p, nullptr);
    std::vector<EntryPtr> in;
    for (const auto& d : r.in) in.push_back(makeEntry(d, 7));
    auto out = run(*p, in);
    EXPECT_EQ(dataOf(out), r.want);
    for (const auto& e : out) EXPECT_EQ(e->Tag, 7);
  }
}

// A path element in double quotes, written in a configuration file: the
// file's reader removes double quotes it finds in a value, so the list text
// goes whole between backticks (the form the extractor's header shows).
TEST(JsonExtract, QuotedElementFromTheConfigurationFile) {
  // The document has both a key "a.b" and a nested a.b.c, so the result shows how the path was
  // read: c is 1 when "a.b" stayed one quoted element, 2 when the quotes were lost and it split
  // into a and b.
  const std::string doc = R"({"host":"h","a.b":{"c":1},"a":{"b":{"c":2}}})";
  struct row {
    const char* name;
    const char* line;
    const char* extractions;  // as the extractor gets it
    const char* want;
  } rows[] = {
      {"between backticks", "Extractions = `host,\"a.b\".c`\n", R"(host,"a.b".c)", R"({"host":"h","c":1})"},
      {"quoted value with escaped quotes", "Extractions = \"host,\\\"a.b\\\".c\"\n", R"(host,"a.b".c)",
       R"({"host":"h","c":1})"},
      {"bare: the quotes are the reader's", "Extractions = host,\"a.b\".c\n", "host,a.b.c", R"({"host":"h","c":2})"},
  };
  // The example line of the extractor's header reads the same.
  std::ifstream header("../../../src/ingest/processors/json/jsonextract.h");
  // The header path is relative, so the test opens it only when run from its source directory.
  ASSERT_TRUE(header) << "run from the test's source directory";
  std::string example;
  // Takes the first header line starting with the indented example, drops the comment prefix, cuts
  // at the first ';', trims spaces and adds a newline to make one configuration line.
  for (std::string l; std::getline(header, l);) {
    if (!l.starts_with("//   Extractions = ")) continue;
    example = l.substr(std::string_view("//   ").size());
    example = std::string(core::TrimASCIISpace(example.substr(0, example.find(';')))) + "\n";
    break;
  }
  // The header must hold such an example line for the check below to mean anything.
  ASSERT_FALSE(example.empty());
  {
    SCOPED_TRACE(example);
    auto lc = JsonExtractLoadConfig(jsSection("Type = jsonextract\n" + example));
    ASSERT_TRUE(lc) << lc.error().Message();
    auto [p, err] = JsonExtractor::New(*lc);
    ASSERT_FALSE(err) << err.Message();
    // The header's example must select c = 1, that is keep "a.b" as one element.
    EXPECT_EQ(dataOf(run(*p, {makeEntry(doc)})), std::vector<std::string>{R"({"host":"h","c":1})"});
  }
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto lc = JsonExtractLoadConfig(jsSection(std::string("Type = jsonextract\n") + r.line));
    ASSERT_TRUE(lc) << lc.error().Message();
    // Checks the text the reader hands the extractor: the third row shows the reader removed the
    // double quotes, so the path split at both dots.
    EXPECT_EQ(lc->Extractions, r.extractions);
    auto [p, err] = JsonExtractor::New(*lc);
    ASSERT_FALSE(err) << err.Message();
    EXPECT_EQ(dataOf(run(*p, {makeEntry(doc)})), std::vector<std::string>{r.want});
  }
}

TEST(JsonExtract, Configuration) {
  // Strict-Extraction loads without Drop-Misses but does not build.
  auto lc = JsonExtractLoadConfig(jsSection("Extractions = a\nStrict-Extraction = true\n"));
  ASSERT_TRUE(lc);
  // Strict-Extraction without dropping misses loads but fails at construction.
  EXPECT_TRUE(core::Is(JsonExtractor::New(*lc).err, ErrMissStrictConflict));
  auto lc2 =
      JsonExtractLoadConfig(jsSection("Extractions = a\nStrict-Extraction = true\nPassthrough-Misses = false\n"));
  ASSERT_TRUE(lc2);
  // Passthrough-Misses = false sets Drop_Misses at load, which removes the strict conflict.
  EXPECT_TRUE(lc2->Drop_Misses);
  EXPECT_FALSE(JsonExtractor::New(*lc2).err);
  // Drop-Misses alone fails at load for lack of Extractions; a list of commas only fails as
  // invalid.
  EXPECT_TRUE(core::Is(JsonExtractLoadConfig(jsSection("Drop-Misses = true\n")).error(), ErrMissingExtractions));
  EXPECT_TRUE(core::Is(JsonExtractLoadConfig(jsSection("Extractions = ,,,\n")).error(), ErrInvalidExtractions));
  // The JSON keeps this field order and shows the defaults: misses pass, nothing dropped, no
  // forced object.
  EXPECT_EQ(
      lc->MarshalJSON().value(),
      R"({"Passthrough_Misses":true,"Drop_Misses":false,"Strict_Extraction":true,"Force_JSON_Object":false,"Extractions":"a"})");

  auto p = extractor("Extractions = a\n");
  // An empty loaded config is refused as nil, one of another type names that type in the message,
  // and the extractor's own config is accepted.
  EXPECT_TRUE(core::Is(p->Config(LoadedConfig{}), ErrNilConfig));
  EXPECT_EQ(p->Config(LoadedConfig::Of(JsonTimestampConfig{})).Message(),
            "Invalid configuration, unknown type type ingest::processors::JsonTimestampConfig");
  EXPECT_FALSE(p->Config(LoadedConfig::Of(*lc)));
}

// Same load-then-build pattern as the extractor helper, returning null on failure.
std::unique_ptr<JsonArraySplitter> splitter(const std::string& body) {
  auto lc = JsonArraySplitLoadConfig(jsSection(body));
  EXPECT_TRUE(lc) << lc.error().Message();
  auto [p, err] = JsonArraySplitter::New(*lc);
  EXPECT_FALSE(err) << err.Message();
  return std::move(p);
}

TEST(JsonArraySplit, Splits) {
  const std::string doc = R"({"items":[1,"a",{"b":2}],"host":"h"})";
  struct row {
    const char* name;
    std::string body;
    std::vector<std::string> in;
    std::vector<std::string> want;
  };
  // Array elements become entries, strings unquoted; a forced object wraps each under the path's
  // name; additional fields that exist are added and missing ones skipped. An empty array or empty
  // strings give no entries. A malformed element or a failing additional field makes the whole
  // entry a miss, with no partial output. Without Extraction a top-level array is split and the
  // second, non-array document passes unchanged.
  const std::vector<row> rows = {
      {"plain", "Extraction = items\n", {doc}, {"1", "a", R"({"b":2})"}},
      {"forced",
       "Extraction = items\nForce-JSON-Object = true\n",
       {doc},
       {R"({"items":1})", R"({"items":"a"})", R"({"items":{"b":2}})"}},
      {"additional",
       "Extraction = items\nAdditional-Fields = host,missing\n",
       {doc},
       {R"({"items":1,"host":"h"})", R"({"items":"a","host":"h"})", R"({"items":{"b":2},"host":"h"})"}},
      {"empty array and empty strings", "Extraction = items\n", {R"({"items":[]})", R"({"items":["",""]})"}, {}},
      {"missing path passes", "Extraction = items\n", {R"({"x":1})"}, {R"({"x":1})"}},
      {"missing path dropped", "Extraction = items\nDrop-Misses = true\n", {R"({"x":1})"}, {}},
      {"object rfcTime the path is a miss", "Extraction = items\n", {R"({"items":{"a":1}})"}, {R"({"items":{"a":1}})"}},
      {"malformed third element is a miss",
       "Extraction = items\n",
       {R"({"items":[1,2,tru,4]})"},
       {R"({"items":[1,2,tru,4]})"}},
      {"malformed third element dropped", "Extraction = items\nDrop-Misses = true\n", {R"({"items":[1,2,tru,4]})"}, {}},
      {"failing additional field is a miss",
       "Extraction = items\nAdditional-Fields = host\n",
       {R"({"items":[1,2],"host":tru})"},
       {R"({"items":[1,2],"host":tru})"}},
      {"whole document", "Force-JSON-Object = true\n", {R"([1, "x"])", R"({"a":1})"}, {"1", "x", R"({"a":1})"}},
      {"escaped key name",
       "Extraction = \"i\\\"s\"\nForce-JSON-Object = true\n",
       {R"({"i\"s":[1]})"},
       {R"({"i\"s":1})"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto p = splitter(r.body);
    ASSERT_NE(p, nullptr);
    std::vector<EntryPtr> in;
    for (const auto& d : r.in) in.push_back(makeEntry(d));
    EXPECT_EQ(dataOf(run(*p, in)), r.want);
  }
}

// An input with tag, time, source and one enumerated value shows what each split entry inherits.
TEST(JsonArraySplit, KeepsEntryFieldsAndSharesBytes) {
  auto p = splitter("Extraction = items\n");
  EntryPtr in = makeEntry(R"({"items":["ab",2]})", 9);
  in->TS = entry::Timestamp{123, 456};
  in->SRC = *core::IP::Parse("10.1.2.3");
  ASSERT_FALSE(in->AddEnumeratedValue(entry::EnumeratedValue("k", entry::StringEnumData("v"))));
  auto out = run(*p, {in});
  ASSERT_EQ(out.size(), 2u);
  for (const auto& e : out) {
    EXPECT_EQ(e->Tag, 9);
    EXPECT_EQ(e->TS.Sec, 123);
    EXPECT_EQ(e->SRC.String(), "10.1.2.3");
    ASSERT_EQ(e->EnumeratedValues().size(), 1u);
    EXPECT_EQ(e->EnumeratedValues()[0].Name, "k");
  }
  // Without formatting an element's data is a view of the input's bytes.
  EXPECT_EQ(out[0]->Data.data(), in->Data.data() + 11);
}

TEST(JsonArraySplit, Configuration) {
  // Two paths in the extraction fail as single-split only; additional fields without an extraction
  // fail; additional fields of commas only give no keys.
  EXPECT_TRUE(core::Is(JsonArraySplitter::New({true, false, "a,b", false, ""}).err, ErrSingleArraySplitOnly));
  EXPECT_TRUE(core::Is(JsonArraySplitter::New({true, false, "", false, "host"}).err, ErrNoAdditionalFields));
  EXPECT_TRUE(core::Is(JsonArraySplitter::New({true, false, "a", false, ",,,"}).err, ErrMissingExtractions));
  // As with the extractor, turning off passthrough sets Drop_Misses at load.
  auto lc = JsonArraySplitLoadConfig(jsSection("Passthrough-Misses = false\n"));
  ASSERT_TRUE(lc);
  EXPECT_TRUE(lc->Drop_Misses);
}

// value() on a failed parse would throw, so this is only for the fixed literals below.
core::Time rfcTime(std::string_view rfc3339) { return core::ParseRFC3339(rfc3339).value(); }

TEST(JsonTimeExtract, SetsTimeWithinBounds) {
  // The fake clock fixes "now" at noon, so the rows place times two hours before, years before and
  // two days after it against the accepted window.
  testsupport::FakeClock clock(rfcTime("2024-06-01T12:00:00Z"));
  JsonTimestampConfig c;
  c.Path = "meta.ts";
  auto [p, err] = JsonTimestamp::New(c, clock.Func());
  ASSERT_FALSE(err) << err.Message();
  // Any row that sets no time must leave this marker time in place; the entry itself always passes
  // on.
  const entry::Timestamp keep{1000, 0};
  struct row {
    const char* name;
    std::string doc;
    std::optional<std::string> want;  // nullopt: time unchanged
  };
  const std::vector<row> rows = {
      {"inside", R"({"meta":{"ts":"2024-06-01T10:00:00Z"}})", "2024-06-01T10:00:00Z"},
      {"too old", R"({"meta":{"ts":"2020-01-01T10:00:00Z"}})", std::nullopt},
      {"too new", R"({"meta":{"ts":"2024-06-03T10:00:00Z"}})", std::nullopt},
      {"no ts", R"({"meta":{}})", std::nullopt},
      {"no timestamp", R"({"meta":{"ts":"soon"}})", std::nullopt},
      {"not json", "garbage", std::nullopt},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EntryPtr e = makeEntry(r.doc);
    e->TS = keep;
    auto out = run(*p, {e});
    ASSERT_EQ(out.size(), 1u);
    if (r.want) {
      // An accepted time is compared after conversion to the entry's timestamp form.
      EXPECT_EQ(out[0]->TS, entry::Timestamp::FromStandard(rfcTime(*r.want)));
    } else {
      EXPECT_EQ(out[0]->TS, keep);
    }
  }
}

TEST(JsonTimeExtract, Configuration) {
  // A section without Path fails at load with this message.
  EXPECT_EQ(JsonTimestampLoadConfig(jsSection("Assume-Local-Timezone = true\n")).error().Message(),
            "missing jsontimestamp extraction key");
  auto bad = JsonTimestampLoadConfig(jsSection("Path = ts\nTimestamp-Override = nosuch\n"));
  ASSERT_FALSE(bad);
  // A bad override is refused at load with the very message of the format validator.
  EXPECT_EQ(bad.error().Message(), timegrinder::ValidateFormatOverride("nosuch").Message());
  EXPECT_FALSE(JsonTimestampLoadConfig(jsSection("Path = ts\nTimestamp-Max-Past-Delta = x\n")));
  auto ok = JsonTimestampLoadConfig(jsSection("Path = ts\nTimestamp-Override = RFC3339\n"));
  ASSERT_TRUE(ok) << ok.error().Message();
  // Built without a clock argument, unlike the test above.
  auto [p, err] = JsonTimestamp::New(*ok);
  ASSERT_FALSE(err);
  JsonTimestampConfig badBounds = *ok;
  badBounds.Timestamp_Max_Future_Delta = "0s";
  // A zero future delta is refused on reconfiguration, and the valid config is then accepted.
  EXPECT_TRUE(core::Is(p->Config(LoadedConfig::Of(badBounds)), ErrZeroTSDelta));
  EXPECT_FALSE(p->Config(LoadedConfig::Of(*ok)));
}

// On a build failure a marker value is returned, so the row's comparison fails visibly instead of
// running a null filter.
std::vector<std::string> filterRun(const std::string& action, const std::string& logic, std::vector<std::string> fields,
                                   const std::vector<std::string>& docs) {
  auto [p, err] = JsonFilter::New({action, logic, std::move(fields)});
  EXPECT_FALSE(err) << err.Message();
  if (!p) return {"<no filter>"};
  std::vector<EntryPtr> in;
  for (const auto& d : docs) in.push_back(makeEntry(d));
  return dataOf(run(*p, in));
}

TEST(JsonFilter, Matches) {
  // Each field filter is a field name and a file path joined by one comma.
  const std::string users = "user,testdata/jsonfilter/users.txt";
  const std::string hosts = "host,testdata/jsonfilter/hosts.txt";
  const std::string u1 = R"({"user":"u1"})", u3 = R"({"user":"u3"})", none = R"({"x":1})";
  const std::string empty = R"({"user":""})", quoted = R"({"user":"u\"q"})";
  const std::string both = R"({"user":"u2","host":"h2"})", one = R"({"user":"u2","host":"h9"})";
  struct row {
    const char* name;
    std::string action, logic;
    std::vector<std::string> fields;
    std::vector<std::string> in, want;
  };
  // An empty action acts as pass and an empty logic as and, as the first and last pair of rows
  // show; an entry lacking the field is dropped under pass and kept under drop. With no fields all
  // entries pass, and the same field given twice keeps only the second file's values.
  const std::vector<row> rows = {
      {"pass and", "", "", {users}, {u1, u3, none, empty, quoted}, {u1, empty, quoted}},
      {"drop and", "drop", "and", {users}, {u1, u3, none}, {u3, none}},
      {"pass or", "pass", "or", {users, hosts}, {both, one, u3}, {both, one}},
      {"drop or", "drop", "or", {users, hosts}, {both, one, u3}, {u3}},
      {"pass and two", "pass", "and", {users, hosts}, {both, one}, {both}},
      {"drop and two", "drop", "", {users, hosts}, {both, one}, {one}},
      {"no fields keep all", "pass", "or", {}, {u1, none}, {u1, none}},
      {"same field twice keeps the second file",
       "",
       "",
       {"user,testdata/jsonfilter/users.txt", "user,testdata/jsonfilter/hosts.txt"},
       {u1, R"({"user":"h1"})"},
       {R"({"user":"h1"})"}},
      {"longest line", "", "", {"v,testdata/jsonfilter/longest_ok.txt"}, {R"({"v":1})"}, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(filterRun(r.action, r.logic, r.fields, r.in), r.want);
  }
}

TEST(JsonFilter, BuildErrors) {
  struct row {
    const char* name;
    JsonFilterConfig c;
    std::string want;  // message, or "" for ErrFieldFilterSyntax etc. by identity below
    core::Error is;
  };
  // Action and logic words are case sensitive; a field filter needs exactly two comma pieces; a
  // space after the comma becomes part of the file name, hence two spaces in the message; a line
  // of 65536 bytes is over the limit.
  const std::vector<row> rows = {
      {"Pass", {"Pass", "", {}}, "", ErrMatchAction},
      {"AND", {"", "AND", {}}, "", ErrMatchLogic},
      {"no comma", {"", "", {"user"}}, "", ErrFieldFilterSyntax},
      {"three pieces", {"", "", {"a,b,c"}}, "", ErrFieldFilterSyntax},
      {"space before the file",
       {"", "", {"user, testdata/jsonfilter/users.txt"}},
       "open  testdata/jsonfilter/users.txt: no such file or directory",
       {}},
      {"long line",
       {"", "", {"v,testdata/jsonfilter/long.txt"}},
       "value file testdata/jsonfilter/long.txt line 2: line too long (65536 bytes, the limit is 65535)",
       {}},
      {"a directory", {"", "", {"v,testdata/jsonfilter"}}, "value file testdata/jsonfilter line 1: is a directory", {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto [p, err] = JsonFilter::New(r.c);
    // Every failing build returns no filter.
    EXPECT_EQ(p, nullptr);
    if (r.is) {
      EXPECT_TRUE(core::Is(err, r.is)) << err.Message();
    } else {
      EXPECT_EQ(err.Message(), r.want);
    }
  }
  // Loading does not check the action word, and a repeated Field-Filter key collects its values in
  // order.
  auto lc = JsonFilterLoadConfig(jsSection("Match-Action = nonsense\nField-Filter = a,b\nField-Filter = c,d\n"));
  ASSERT_TRUE(lc) << "loading only fills the record";
  EXPECT_EQ(lc->MarshalJSON().value(), R"({"Match_Action":"nonsense","Match_Logic":"","Field_Filter":["a,b","c,d"]})");
}

}  // namespace
}  // namespace ingest::processors
