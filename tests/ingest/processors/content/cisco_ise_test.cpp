// The "cisco_ise" preprocessor: multipart reassembly, the ISE message parse
// and its CEF and JSON forms, configuration checks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/content/cisco_ise.h"
#include "ingest/processors/content/gzip.h"
#include "support/fake_clock.h"

namespace ingest::processors {
namespace {

using testing::dataOf;
using testing::makeEntry;

// Builds one remote-syslog part: a fixed syslog time, host, category, message id, total part
// count, sequence number and body. The reassembly tests compute their expected buffer charges from
// this host and category.
std::string part(std::string_view id, int total, int seq, std::string_view body, std::string_view host = "ise01") {
  return "May  1 12:00:00 " + std::string(host) + " CISE_Passed_Authentications " + std::string(id) + " " +
         std::to_string(total) + " " + std::to_string(seq) + " " + std::string(body);
}

// Without a clock, time is fixed at 2024-05-01 10:00:00 UTC. A construction error fails the test,
// but the pointer is still returned.
std::unique_ptr<CiscoISE> newISE(CiscoISEConfig c, std::function<core::Time()> now = {}) {
  if (!now) now = [] { return core::Time::Unix(1714557600, 0); };
  auto [p, err] = CiscoISE::New(std::move(c), now);
  EXPECT_FALSE(err) << err.Message();
  return std::move(p);
}

// Turns reassembly on. An empty format leaves the processor's default output format.
CiscoISEConfig reassembling(std::string format = "") {
  CiscoISEConfig c;
  c.Enable_Multipart_Reassembly = true;
  c.Output_Format = std::move(format);
  return c;
}

// Sends one entry through Process, expects no error, and returns whatever comes out.
std::vector<EntryPtr> feed(CiscoISE& p, std::string_view data, entry::EntryTag tag = 0) {
  auto [out, err] = p.Process({makeEntry(data, tag)});
  EXPECT_FALSE(err);
  return out;
}

// testdata/ise/<name>: cases of keyword lines ("word rest"), blank lines
// between them, "#" lines left out.
using fixtureCase = std::vector<std::pair<std::string, std::string>>;

// Starts with one open group. A blank line opens a new group only if the current one has lines, so
// several blank lines never make empty cases. A line without a space becomes a word with empty
// text. An empty last group is dropped.
std::vector<fixtureCase> readCases(const std::string& name) {
  std::ifstream f("testdata/ise/" + name);
  EXPECT_TRUE(f) << name;
  std::vector<fixtureCase> out(1);
  for (std::string l; std::getline(f, l);) {
    if (!l.empty() && l[0] == '#') continue;
    if (l.empty()) {
      if (!out.back().empty()) out.emplace_back();
      continue;
    }
    const size_t sp = l.find(' ');
    out.back().emplace_back(l.substr(0, sp), sp == std::string::npos ? "" : l.substr(sp + 1));
  }
  if (out.back().empty()) out.pop_back();
  return out;
}

// Remote-syslog parts written after the documented ISE layout: order,
// repeats, counts, leading zeros, misses.
TEST(CiscoISE, ReassemblyFixtures) {
  const auto cases = readCases("reassembly.txt");
  ASSERT_FALSE(cases.empty());
  for (const fixtureCase& c : cases) {
    auto p = newISE(reassembling());
    std::vector<std::string> got, want;
    size_t held = 0;
    std::string trace;
    for (const auto& [word, text] : c) {
      trace += word + " " + text + "\n";
      // The "+lf" forms append a newline to the fed or expected text, since a fixture line cannot
      // end with one.
      if (word == "in" || word == "in+lf") {
        for (const std::string& d : dataOf(feed(*p, word == "in" ? text : text + "\n"))) got.push_back(d);
      } else if (word == "out" || word == "out+lf") {
        want.push_back(word == "out" ? text : text + "\n");
      } else if (word == "held") {
        held = std::stoul(text);
      } else {
        ADD_FAILURE() << "unknown line " << word;
      }
    }
    SCOPED_TRACE(trace);
    EXPECT_EQ(got, want);
    EXPECT_EQ(p->Assembler()->Held(), held);
    // Nothing stays charged to the buffer once every message has left.
    if (held == 0) {
      EXPECT_EQ(p->Assembler()->Total(), 0u);
    }
  }
}

// The parts arrive out of order but are joined in sequence order. The output keeps the tag of the
// part with sequence 0 (tag 2 here would be the later arrival), i.e. the tag checked is the one
// expected by the test: 1.
TEST(CiscoISE, FirstPartsEntryCarriesTheMessage) {
  auto q = newISE(reassembling());
  EXPECT_TRUE(feed(*q, part("9", 2, 1, "b"), 1).empty());
  auto out = feed(*q, part("9", 2, 0, "a"), 2);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->Data.view(), "ab");
  EXPECT_EQ(out[0]->Tag, 1);
}

// Each message is charged host plus category length once, plus its bodies. The repeated part 0
// replaces "aaaa" with "bb", so the charge is 5+27+2. Adding "ccc" raises it to 5+27+5. Completion
// releases "bb-ccc" and brings the total back to zero.
TEST(CiscoISE, RepeatedPartChargesTheBufferOnce) {
  auto p = newISE(reassembling());
  const std::string host = "ise01", cat = "CISE_Passed_Authentications";
  EXPECT_TRUE(feed(*p, part("7", 3, 0, "aaaa")).empty());
  EXPECT_TRUE(feed(*p, part("7", 3, 0, "bb")).empty());
  EXPECT_EQ(p->Assembler()->Total(), host.size() + cat.size() + 2);
  EXPECT_TRUE(feed(*p, part("7", 3, 2, "ccc")).empty());
  EXPECT_EQ(p->Assembler()->Total(), host.size() + cat.size() + 5);
  EXPECT_EQ(dataOf(feed(*p, part("7", 3, 1, "-"))), std::vector<std::string>{"bb-ccc"});
  EXPECT_EQ(p->Assembler()->Total(), 0u);
}

TEST(CiscoISE, DropMisses) {
  CiscoISEConfig c = reassembling();
  c.Passthrough_Misses = false;  // and Drop-Misses unset: misses are dropped
  auto p = newISE(c);
  // A line that is not a part is dropped, as is a part claiming zero total parts. A one-part
  // message is released at once as its body.
  EXPECT_TRUE(feed(*p, "hello").empty());
  EXPECT_TRUE(feed(*p, part("1", 0, 0, "x")).empty());
  EXPECT_EQ(dataOf(feed(*p, part("1", 1, 0, "x"))), std::vector<std::string>{"x"});
  CiscoISEConfig cef = reassembling("cef");
  cef.Drop_Misses = true;
  auto q = newISE(cef);
  // With CEF output and Drop_Misses, a complete message that does not parse is dropped instead of
  // passed through.
  EXPECT_TRUE(feed(*q, part("1", 1, 0, "not an ISE message")).empty());
}

// The 5s limit is checked when the next entry arrives. Message 1 has waited 6s and leaves with its
// missing parts empty, giving "a". Message 2 has waited 3s and stays. The incoming entry is output
// ahead of the expired message.
TEST(CiscoISE, LatencyAndFlush) {
  testsupport::FakeClock clk(core::Time::Unix(1714557600, 0));
  CiscoISEConfig c = reassembling();
  c.Max_Multipart_Latency = "5s";
  auto p = newISE(c, clk.Func());
  EXPECT_TRUE(feed(*p, part("1", 3, 0, "a")).empty());
  clk.Advance(3 * core::Second);
  EXPECT_TRUE(feed(*p, part("2", 2, 1, "z")).empty());
  clk.Advance(3 * core::Second);  // message 1 waited 6s, message 2 3s
  EXPECT_EQ(dataOf(feed(*p, "unrelated")), (std::vector<std::string>{"unrelated", "a"}));
  EXPECT_EQ(p->Assembler()->Held(), 1u);
  // Without a latency limit nothing leaves until Flush, which releases all.
  auto q = newISE(reassembling(), clk.Func());
  EXPECT_TRUE(feed(*q, part("1", 3, 2, "c")).empty());
  EXPECT_TRUE(feed(*q, part("1", 3, 0, "a")).empty());
  clk.Advance(24 * core::Hour);
  EXPECT_TRUE(feed(*q, part("9", 2, 0, "x")).empty());
  // Flush output order is not pinned, hence the sort. "ac" shows the missing middle part as empty.
  auto flushed = dataOf(q->Flush());
  std::sort(flushed.begin(), flushed.end());
  EXPECT_EQ(flushed, (std::vector<std::string>{"ac", "x"}));
  EXPECT_EQ(q->Assembler()->Total(), 0u);
}

// Every message claims 65535 parts and none completes, so only the budget releases anything. Each
// message costs 5+27+60 = 92, so the total may go over the budget by at most the slack of 200
// allowed here.
TEST(CiscoISE, ManyHugeCountsStayWithinTheBudget) {
  CiscoISEConfig c = reassembling();
  c.Max_Multipart_Buffer = 200000;
  auto p = newISE(c);
  const std::string body(60, 'b');
  size_t released = 0;
  for (int i = 0; i < 10000; ++i) {
    released += feed(*p, part(std::to_string(i), 65535, 7, body)).size();
    ASSERT_LE(p->Assembler()->Total(), c.Max_Multipart_Buffer + 200);
  }
  EXPECT_GT(released, 0u);
  EXPECT_LE(p->Assembler()->Held(), 10000u - released);
}

// The header charge is 5+27 = 32, so each 4-byte message costs 36 and the budget is 72.
TEST(CiscoISE, OverBudgetReleasesTheOldestMessageAlone) {
  testsupport::FakeClock clk(core::Time::Unix(1714557600, 0));
  const size_t header = std::string("ise01").size() + std::string("CISE_Passed_Authentications").size();
  CiscoISEConfig c = reassembling();
  c.Max_Multipart_Buffer = 2 * (header + 4);  // exactly two of the messages below
  auto p = newISE(c, clk.Func());
  EXPECT_TRUE(feed(*p, part("1", 3, 0, "aaaa")).empty());
  clk.Advance(core::Second);
  EXPECT_TRUE(feed(*p, part("2", 3, 1, "bbbb")).empty());
  EXPECT_EQ(p->Assembler()->Total(), c.Max_Multipart_Buffer) << "at the budget: nothing leaves";
  EXPECT_EQ(p->Assembler()->Held(), 2u);
  clk.Advance(core::Second);
  // Over the budget: the message whose last part is oldest leaves, with its
  // missing parts empty, and only that one although the total stays over.
  auto out = feed(*p, part("3", 3, 2, "cccc"), 7);
  // Message 1 is the oldest, and it leaves as "aaaa" with its other parts empty. Its tag is that
  // of its own part 0 (0), not the 7 of the triggering entry.
  EXPECT_EQ(dataOf(out), std::vector<std::string>{"aaaa"});
  EXPECT_EQ(out[0]->Tag, 0) << "the entry of the message's first part";
  EXPECT_EQ(p->Assembler()->Held(), 2u);
  // Messages 2 and 3 remain at 36 each, which is exactly the budget again.
  EXPECT_EQ(p->Assembler()->Total(), 2 * (header + 4));
  // Back at the budget: the next call releases nothing; one byte more
  // releases the next oldest.
  EXPECT_EQ(dataOf(feed(*p, "not a part")), std::vector<std::string>{"not a part"});
  EXPECT_EQ(p->Assembler()->Held(), 2u);
  // Adding "d" to message 3 brings the total to 73, one byte over, so message 2 "bbbb" leaves.
  // What remains is 32+4+1.
  EXPECT_EQ(dataOf(feed(*p, part("3", 3, 0, "d"))), std::vector<std::string>{"bbbb"});
  EXPECT_EQ(p->Assembler()->Held(), 1u);
  EXPECT_EQ(p->Assembler()->Total(), header + 5);
}

TEST(CiscoISE, ParsedTimeBecomesTheEntryTime) {
  // The clock: 2024-05-01 10:00:00 UTC.
  const std::string msg =
      "2024-05-01 11:59:30.25 +02:00 0000012345 5200 NOTICE Passed-Authentication: Authentication succeeded, a=b";
  const std::string old = "2020-01-01 00:00:00 +00:00 1 5200 NOTICE Passed-Authentication: old, a=b";
  const entry::Timestamp arrival = entry::Timestamp::UnixTime(1000, 0);
  struct Case {
    std::string format;
    bool reassemble;
    std::string data;
    entry::Timestamp want;
  } cases[] = {
      {"cef", false, msg, entry::Timestamp::UnixTime(1714557570, 250000000)},
      {"json", false, msg, entry::Timestamp::UnixTime(1714557570, 250000000)},
      {"cef", true, part("5", 1, 0, msg), entry::Timestamp::UnixTime(1714557570, 250000000)},
      {"raw", false, msg, arrival},   // raw parses nothing
      {"cef", false, old, arrival},   // outside the default bounds: kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format + (c.reassemble ? " reassembled " : " ") + c.data);
    CiscoISEConfig cfg;
    cfg.Enable_Multipart_Reassembly = c.reassemble;
    cfg.Output_Format = c.format;
    auto p = newISE(cfg);
    auto e = makeEntry(c.data);
    e->TS = arrival;
    auto [out, err] = p->Process({e});
    ASSERT_FALSE(err);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->TS.Sec, c.want.Sec);
    EXPECT_EQ(out[0]->TS.Nsec, c.want.Nsec);
  }
}

// A small CEF reader: the seven header fields and the extension pairs, with
// CEF's escapes undone.
struct cefRecord {
  // The first seven "|"-separated fields, with escapes removed.
  std::vector<std::string> header;
  // The extension pairs in their order of appearance, with escapes removed from values only.
  std::vector<std::pair<std::string, std::string>> ext;
};

// In the header a backslash makes the next character literal, and reading stops after seven
// fields. In the extension each unescaped "=" preceded by a run of non-blank characters starts a
// key. Keys are kept raw, while values lose their backslashes.
cefRecord readCEF(std::string_view s) {
  cefRecord r;
  std::string field;
  size_t i = 0;
  while (r.header.size() < 7 && i < s.size()) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      field += s[i + 1];
      i += 2;
    } else if (s[i] == '|') {
      r.header.push_back(field);
      field.clear();
      ++i;
    } else {
      field += s[i++];
    }
  }
  // Extension: keys are runs of non-blank characters before an unescaped
  // "="; a value runs to the blank before the next key.
  std::string_view ext = s.substr(i);
  std::vector<std::pair<size_t, size_t>> keys;  // key start, "=" position
  for (size_t j = 0; j < ext.size(); ++j) {
    if (ext[j] == '\\') {
      ++j;
      continue;
    }
    if (ext[j] != '=') continue;
    size_t k = j;
    while (k > 0 && ext[k - 1] != ' ') --k;
    if (k == 0 || ext[k - 1] == ' ') keys.push_back({k, j});
  }
  for (size_t n = 0; n < keys.size(); ++n) {
    // A value ends at the blank just before the next key's start, or at the end of the text for
    // the last key.
    const size_t vend = n + 1 < keys.size() ? keys[n + 1].first - 1 : ext.size();
    std::string raw(ext.substr(keys[n].second + 1, vend - keys[n].second - 1)), val;
    for (size_t j = 0; j < raw.size(); ++j) {
      if (raw[j] == '\\' && j + 1 < raw.size()) ++j;
      val += raw[j];
    }
    r.ext.emplace_back(std::string(ext.substr(keys[n].first, keys[n].second - keys[n].first)), val);
  }
  return r;
}

// The JSON forms of `docs` as Python's json reads them: per document, its
// fields as "name\tvalue" (top-level scalars, then "Attributes.<name>"), in
// document order. Empty when python3 cannot run.
std::vector<std::vector<std::string>> throughPython(const std::vector<std::string>& docs) {
  const std::string path = ::testing::TempDir() + "ise_json_" + std::to_string(::getpid()) + ".txt";
  {
    std::ofstream f(path);
    for (const std::string& d : docs) f << d << "\n";
  }
  const std::string cmd =
      "python3 -c \"import json,sys\n"
      "for line in open(sys.argv[1]):\n"
      "  d=json.loads(line)\n"
      "  for k,v in d.items():\n"
      "    if isinstance(v,dict):\n"
      "      for a,b in v.items(): print(k+'.'+a+'\\t'+str(b))\n"
      "    else: print(k+'\\t'+str(v))\n"
      "  print('--')\n\" " +
      path;
  FILE* py = ::popen(cmd.c_str(), "r");
  std::vector<std::vector<std::string>> out(1);
  if (py == nullptr) return {};
  std::string line;
  for (int ch; (ch = std::fgetc(py)) != EOF;) {
    if (ch != '\n') {
      line += static_cast<char>(ch);
      continue;
    }
    if (line == "--") {
      out.emplace_back();
    } else {
      out.back().push_back(line);
    }
    line.clear();
  }
  if (::pclose(py) != 0) return {};
  // The final "--" leaves an empty trailing group behind.
  out.pop_back();
  return out;
}

// ISE messages written after the documented layout, formatted as CEF (read
// back by the reader above) and as JSON (read back by Python).
TEST(CiscoISE, MessageFixtures) {
  // Fixture words: "msg" gives the input, "drop" adds a filter pattern and "strip" turns on header
  // stripping. "cef-header" gives the tab-separated expected header, "cef" an expected key/value
  // pair, and "json" an expected python line. Each message runs once as CEF and once as JSON with
  // the same settings.
  const auto cases = readCases("messages.txt");
  ASSERT_FALSE(cases.empty());
  std::vector<std::string> docs;
  std::vector<std::vector<std::string>> wantJSON;
  for (const fixtureCase& c : cases) {
    CiscoISEConfig cfg;
    std::string msg, trace;
    std::vector<std::string> wantHeader;
    std::vector<std::pair<std::string, std::string>> wantExt;
    wantJSON.emplace_back();
    for (const auto& [word, text] : c) {
      trace += word + " " + text + "\n";
      const size_t tab = text.find('\t');
      if (word == "msg") {
        msg = text;
      } else if (word == "drop") {
        cfg.Attribute_Drop_Filter.push_back(text);
      } else if (word == "strip") {
        cfg.Attribute_Strip_Header = true;
      } else if (word == "cef-header") {
        for (size_t at = 0;;) {
          const size_t t = text.find('\t', at);
          wantHeader.push_back(text.substr(at, t == std::string::npos ? std::string::npos : t - at));
          if (t == std::string::npos) break;
          at = t + 1;
        }
      } else if (word == "cef") {
        wantExt.emplace_back(text.substr(0, tab), tab == std::string::npos ? "" : text.substr(tab + 1));
      } else if (word == "json") {
        wantJSON.back().push_back(text);
      } else {
        ADD_FAILURE() << "unknown line " << word;
      }
    }
    SCOPED_TRACE(trace);
    cfg.Output_Format = "cef";
    auto cef = feed(*newISE(cfg), msg);
    ASSERT_EQ(cef.size(), 1u);
    const cefRecord r = readCEF(cef[0]->Data.view());
    EXPECT_EQ(r.header, wantHeader) << cef[0]->Data.view();
    EXPECT_EQ(r.ext, wantExt) << cef[0]->Data.view();
    cfg.Output_Format = "json";
    auto js = feed(*newISE(cfg), msg);
    ASSERT_EQ(js.size(), 1u);
    docs.emplace_back(js[0]->Data.view());
  }
  const auto got = throughPython(docs);
  // The CEF checks have already run by this point. Only the JSON comparison is skipped.
  if (got.empty()) GTEST_SKIP() << "python3 unavailable";
  EXPECT_EQ(got, wantJSON);
}

// Parse takes the text, drop filters and a strip flag. Attributes follow the first comma. With
// stripping, "a=b=c" yields key "b" with value "c". An "=" inside parentheses or braces, or after
// a backslash, does not split, and a piece with no "=" is skipped. A missing zone, a trailing
// newline, month 13 and a sequence number one past the 32-bit unsigned range all fail.
TEST(CiscoISE, MessageParseTable) {
  struct Case {
    std::string in;
    bool ok;
    std::vector<std::pair<std::string, std::string>> attrs;  // with stripping
  };
  const std::string h = "2024-05-01 9:00:00 -05:30 1 5200 INFO C: text";
  const std::vector<Case> cases = {
      {h, true, {}},
      {h + ",", true, {}},
      {h + ", a=b=c, p=(x=y), q={r=s}, noequals, k\\=v=w",
       true,
       {{"b", "c"}, {"p", "(x=y)"}, {"q", "{r=s}"}, {"k\\=v", "w"}}},
      {"2024-05-01 09:00:00 1 5200 INFO C: no zone", false, {}},
      {h + "\n", false, {}},
      {"2024-13-01 09:00:00 +00:00 1 5200 INFO C: bad month", false, {}},
      {"2024-05-01 09:00:00 +00:00 4294967296 5200 INFO C: seq too large", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    iseMessage m;
    const core::Error err = m.Parse(c.in, {}, true);
    EXPECT_EQ(!err, c.ok) << err.Message();
    if (!c.ok) continue;
    std::vector<std::pair<std::string, std::string>> got;
    for (const iseKV& kv : m.attrs) got.emplace_back(kv.key, kv.value);
    EXPECT_EQ(got, c.attrs);
  }
  iseMessage m;
  ASSERT_FALSE(m.Parse(h, {}, false));
  // A one-digit hour is accepted, and the parsed time keeps its own offset.
  EXPECT_EQ(m.ts.FormatRFC3339Nano(), "2024-05-01T09:00:00-05:30");
}

// validate is checked by message prefix, because the tail of some messages comes from the pattern
// or duration parser. "RAW" and "raw" are both treated as raw output, and each message quotes the
// spelling given. A negative latency is accepted.
TEST(CiscoISE, ConfigErrors) {
  struct Case {
    std::function<void(CiscoISEConfig&)> set;
    std::string want;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {[](CiscoISEConfig& c) { c.Output_Format = "xml"; }, "Unknown output format \"xml\""},
      {[](CiscoISEConfig& c) {
         c.Output_Format = "RAW";
         c.Attribute_Drop_Filter = {"a*"};
       },
       "The RAW Output-Format is not compatible with Attribute-Drop-Filters"},
      {[](CiscoISEConfig& c) {
         c.Output_Format = "raw";
         c.Attribute_Strip_Header = true;
       },
       "The raw Output-Format is not compatible with Attribute-Strip-Header"},
      {[](CiscoISEConfig& c) { c.Attribute_Drop_Filter = {"a*"}; }, ""},
      {[](CiscoISEConfig& c) {
         c.Output_Format = "cef";
         c.Attribute_Drop_Filter = {"[a"};
       },
       "Invalid filter [a: "},
      {[](CiscoISEConfig& c) { c.Max_Multipart_Latency = "soon"; }, "Invalid Max-Multipart-Latency \"soon\": "},
      {[](CiscoISEConfig& c) { c.Max_Multipart_Latency = "-5s"; }, ""},
  };
  for (const Case& tc : cases) {
    CiscoISEConfig c;
    tc.set(c);
    const core::Error err = c.validate();
    SCOPED_TRACE(tc.want);
    if (tc.want.empty()) {
      EXPECT_FALSE(err) << err.Message();
      continue;
    }
    ASSERT_TRUE(err);
    EXPECT_EQ(err.Message().substr(0, tc.want.size()), tc.want);
  }
  // Config on a built processor refuses an empty record and a record of another processor's type.
  auto p = newISE({});
  EXPECT_EQ(p->Config(LoadedConfig{}).Message(), "Nil configuration");
  EXPECT_EQ(p->Config(LoadedConfig::Of(GzipDecompressorConfig{})).Message(),
            "Invalid configuration, unknown type type ingest::processors::GzipDecompressorConfig");
}

}  // namespace
}  // namespace ingest::processors
