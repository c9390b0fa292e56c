// The "cisco_ise" preprocessor: multipart reassembly, the ISE message parse
// and its CEF and JSON forms, configuration checks.
#include <gtest/gtest.h>

#include <cstdio>

#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/cisco_ise.h"
#include "ingest/processors/gzip.h"
#include "support/fake_clock.h"

namespace ingest::processors {
namespace {

using testing::dataOf;
using testing::makeEntry;

// Written by hand after the documented ISE remote-syslog message layout:
// "<time> <seq> <ode> <severity> <class>: <text>, <name>=<value>, ...".
const std::string kMsg =
    "2024-05-01 12:00:00.123 +02:00 0000012345 5200 NOTICE Passed-Authentication: Authentication succeeded, "
    "ConfigVersionId=44, Device IP Address=10.1.1.1, UserName=alice\\,admin, Step=11001, Step=11017, "
    "cisco-av-pair=audit-session-id=0a0b\\=c, Response={RadiusPacketType=AccessAccept}, Flags=a|b\\\\c";

std::string part(std::string_view id, int total, int seq, std::string_view body, std::string_view host = "ise01") {
  return "May  1 12:00:00 " + std::string(host) + " CISE_Passed_Authentications " + std::string(id) + " " +
         std::to_string(total) + " " + std::to_string(seq) + " " + std::string(body);
}

// Builds the processor from the given config, or fails the test if New reports an error. Without a
// clock it uses a fixed instant, Unix 1714557600, so time-based behaviour cannot vary between
// runs.
std::unique_ptr<CiscoISE> newISE(CiscoISEConfig c, std::function<core::Time()> now = {}) {
  if (!now) now = [] { return core::Time::Unix(1714557600, 0); };
  auto [p, err] = CiscoISE::New(std::move(c), now);
  EXPECT_FALSE(err) << err.Message();
  return std::move(p);
}

// Reassembly on, with the output format given as text. The empty default leaves the choice of
// format to the processor.
CiscoISEConfig reassembling(std::string format = "") {
  CiscoISEConfig c;
  c.Enable_Multipart_Reassembly = true;
  c.Output_Format = std::move(format);
  return c;
}

// Runs one entry through one Process call and returns whatever that call passed on. The result is
// empty while parts are still held or when a miss is dropped.
std::vector<EntryPtr> feed(CiscoISE& p, std::string_view data, entry::EntryTag tag = 0) {
  auto [out, err] = p.Process({makeEntry(data, tag)});
  EXPECT_FALSE(err);
  return out;
}

// Slices kMsg at bytes 60 and 130 and sends part 1 first, then 0, then 2. The ids "12345",
// "0000012345" and "012345" parse to the same number, so all three land in one message.
TEST(CiscoISE, ReassemblyOutOfOrder) {
  auto p = newISE(reassembling());
  const std::string a = kMsg.substr(0, 60), b = kMsg.substr(60, 70), c = kMsg.substr(130);
  EXPECT_TRUE(feed(*p, part("12345", 3, 1, b), 1).empty());
  EXPECT_TRUE(feed(*p, part("0000012345", 3, 0, a), 2).empty());  // leading zeros: the same message
  auto out = feed(*p, part("012345", 3, 2, c), 3);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->Data.view(), kMsg);
  EXPECT_EQ(out[0]->Tag, 1);  // the entry of the first part received
  // Once the message completes, nothing stays charged or held.
  EXPECT_EQ(p->Assembler()->Total(), 0u);
  EXPECT_EQ(p->Assembler()->Held(), 0u);
}

// A part's number is zero-based and must be below the count from the first part seen. Lines with
// no valid header, or whose header is out of range, pass on unchanged. In-range parts wait until
// every slot is filled.
TEST(CiscoISE, PartsTable) {
  struct Case {
    std::string name;
    std::vector<std::string> parts;
    std::vector<std::string> want;  // what passes on, in order, over all calls
    size_t held;
  };
  const std::vector<Case> cases = {
      {"one part at once", {part("1", 1, 0, "whole")}, {"whole"}, 0},
      {"count 0 is a miss", {part("1", 0, 0, "x")}, {part("1", 0, 0, "x")}, 0},
      {"part number above the count", {part("1", 2, 3, "x")}, {part("1", 2, 3, "x")}, 0},
      {"part number equal to the first count", {part("1", 3, 0, "a"), part("1", 3, 3, "x")}, {part("1", 3, 3, "x")}, 1},
      {"later part's own count not compared", {part("1", 2, 0, "a"), part("1", 9, 1, "b")}, {"ab"}, 0},
      // A repeated part replaces its slot and does not complete the message.
      {"repeated part", {part("1", 2, 0, "a"), part("1", 2, 0, "A"), part("1", 2, 1, "b")}, {"Ab"}, 0},
      {"repeated part alone stays held", {part("1", 3, 0, "a"), part("1", 3, 0, "a"), part("1", 3, 1, "b")}, {}, 1},
      {"other hosts are other messages", {part("1", 2, 0, "a"), part("1", 2, 1, "b", "ise02")}, {}, 2},
      {"no remote header", {"hello"}, {"hello"}, 0},
      {"line feed at the end", {part("1", 1, 0, "x\n")}, {part("1", 1, 0, "x\n")}, 0},
      {"message number over 32 bits", {part("4294967296", 1, 0, "x")}, {part("4294967296", 1, 0, "x")}, 0},
  };
  // Each case gets a fresh processor, so held state never leaks from one case into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = newISE(reassembling());
    std::vector<std::string> got;
    for (const std::string& in : c.parts) {
      for (const std::string& d : dataOf(feed(*p, in))) got.push_back(d);
    }
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(p->Assembler()->Held(), c.held);
  }
}

// The buffer charges the host and category once per message, plus each held body. Here that is 5 +
// 27 + 2 = 34 after "bb" replaces "aaaa", and 34 + 3 = 37 after "ccc" arrives.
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
  // With passthrough off, both a headerless line and a count-0 header are dropped. A complete
  // one-part message still passes on.
  c.Passthrough_Misses = false;  // and Drop-Misses unset: misses are dropped
  auto p = newISE(c);
  EXPECT_TRUE(feed(*p, "hello").empty());
  EXPECT_TRUE(feed(*p, part("1", 0, 0, "x")).empty());
  EXPECT_EQ(dataOf(feed(*p, part("1", 1, 0, "x"))), std::vector<std::string>{"x"});
  // In CEF mode the single part completes at once, but its body does not parse as an ISE message.
  // Drop_Misses therefore discards it.
  CiscoISEConfig cef = reassembling("cef");
  cef.Drop_Misses = true;
  auto q = newISE(cef);
  EXPECT_TRUE(feed(*q, part("1", 1, 0, "not an ISE message")).empty());
}

// Message 1 arrives at t0 and message 2 at t3. At t6 message 1 has waited 6s, over the 5s limit,
// so it leaves incomplete, after the entry that triggered the check. Message 2, at 3s, stays held.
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
  // Flush joins what each message has: parts 0 and 2 of message 1 give "ac". Sorting is needed
  // because the order of flushed messages is not asserted.
  auto flushed = dataOf(q->Flush());
  std::sort(flushed.begin(), flushed.end());
  EXPECT_EQ(flushed, (std::vector<std::string>{"ac", "x"}));
  EXPECT_EQ(q->Assembler()->Total(), 0u);
}

// 10000 messages each claim 65535 parts but send only part 7, so none can complete. The only way
// out is release under the 200000-byte budget, checked after every feed with 200 bytes of slack.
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
  // Each message is fed once, so every release removes one held message.
  EXPECT_LE(p->Assembler()->Held(), 10000u - released);
}

// A small CEF reader: the seven header fields and the extension pairs, with
// CEF's escapes undone.
struct cefRecord {
  std::vector<std::string> header;
  std::vector<std::pair<std::string, std::string>> ext;
};

// In the header a backslash makes the next character literal, and each unescaped '|' closes a
// field. Reading stops after the seventh field.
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
  // The key search skips escaped characters, so it relies on every '=' inside a value being
  // written as "\=". That holds for "audit-session-id=0a0b\=c" in the expected output.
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
    // A value ends at the blank just before the next key, or at the end for the last key.
    const size_t vend = n + 1 < keys.size() ? keys[n + 1].first - 1 : ext.size();
    std::string raw(ext.substr(keys[n].second + 1, vend - keys[n].second - 1)), val;
    // Undoes the escapes: each backslash is dropped and the character after it is kept.
    for (size_t j = 0; j < raw.size(); ++j) {
      if (raw[j] == '\\' && j + 1 < raw.size()) ++j;
      val += raw[j];
    }
    r.ext.emplace_back(std::string(ext.substr(keys[n].first, keys[n].second - keys[n].first)), val);
  }
  return r;
}

// The "Step=*" filter removes both Step pairs, and spaces are dropped from key names.
TEST(CiscoISE, CEFReadsBackTheTexts) {
  CiscoISEConfig c;
  c.Output_Format = "CEF";
  c.Attribute_Drop_Filter = {"Step=*"};
  auto p = newISE(c);
  auto out = feed(*p, kMsg);
  ASSERT_EQ(out.size(), 1u);
  // The entry time is the message's own 12:00:00 +02:00, which is 10:00 UTC. Converted back from
  // the internal epoch, that is 1714557600.
  EXPECT_EQ(out[0]->TS.Sec - entry::kUnixToInternal, 1714557600);
  const cefRecord r = readCEF(out[0]->Data.view());
  EXPECT_EQ(r.header, (std::vector<std::string>{"CEF:0", "CISCO", "ISE_DEVICE", "", "", "Passed-Authentication", "NOTICE"}));
  const std::vector<std::pair<std::string, std::string>> want = {
      {"sequence", "12345"},
      {"ode", "5200"},
      {"class", "Passed-Authentication"},
      {"text", "Authentication succeeded"},
      {"ConfigVersionId", "44"},
      {"DeviceIPAddress", "10.1.1.1"},
      {"UserName", "alice\\,admin"},
      {"cisco-av-pair", "audit-session-id=0a0b\\=c"},
      {"Response", "{RadiusPacketType=AccessAccept}"},
      {"Flags", "a|b\\\\c"},
  };
  EXPECT_EQ(r.ext, want) << out[0]->Data.view();
}

// With the header stripped, "cisco-av-pair=" disappears and its inner name becomes the key. Of the
// repeated Step pairs, only the last value, 11017, is kept. Keys come out in byte order.
TEST(CiscoISE, JSONThroughPython) {
  CiscoISEConfig c;
  c.Output_Format = "json";
  c.Attribute_Strip_Header = true;
  auto p = newISE(c);
  auto out = feed(*p, kMsg);
  ASSERT_EQ(out.size(), 1u);
  const std::string js(out[0]->Data.view());
  EXPECT_EQ(js,
            "{\"TS\":\"2024-05-01T12:00:00.123+02:00\",\"Sequence\":12345,\"ODE\":\"5200\",\"Severity\":\"NOTICE\","
            "\"Class\":\"Passed-Authentication\",\"Text\":\"Authentication succeeded\",\"Attributes\":{"
            "\"ConfigVersionId\":\"44\",\"Device IP Address\":\"10.1.1.1\",\"Flags\":\"a|b\\\\c\","
            "\"Response\":\"{RadiusPacketType=AccessAccept}\",\"Step\":\"11017\",\"UserName\":\"alice,admin\","
            "\"audit-session-id\":\"0a0b\\\\=c\"}}");
  // The JSON goes to a temp file so Python can decode it and check the escapes independently of
  // this code.
  const std::string path = ::testing::TempDir() + "ise_json.txt";
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(js.c_str(), f);
  std::fclose(f);
  const std::string cmd = "python3 -c \"import json,sys; d=json.load(open(sys.argv[1])); "
                          "print(d['Attributes']['UserName'] + '|' + d['Attributes']['audit-session-id'])\" " + path;
  FILE* py = ::popen(cmd.c_str(), "r");
  ASSERT_NE(py, nullptr);
  char buf[256] = {};
  const bool read = std::fgets(buf, sizeof buf, py) != nullptr;
  const int rc = ::pclose(py);
  // A failed exit with no output is taken to mean python3 is missing, so the test is skipped
  // rather than failed.
  if (rc != 0 && !read) GTEST_SKIP() << "python3 unavailable";
  EXPECT_EQ(std::string(buf), "alice,admin|0a0b\\=c\n");
}

TEST(CiscoISE, MessageParseTable) {
  struct Case {
    std::string in;
    bool ok;
    std::vector<std::pair<std::string, std::string>> attrs;  // with stripping
  };
  // A one-digit hour and a half-hour zone offset are both accepted.
  const std::string h = "2024-05-01 9:00:00 -05:30 1 5200 INFO C: text";
  const std::vector<Case> cases = {
      {h, true, {}},
      {h + ",", true, {}},
      {h + ", a=b=c, p=(x=y), q={r=s}, noequals, k\\=v=w", true, {{"b", "c"}, {"p", "(x=y)"}, {"q", "{r=s}"}, {"k\\=v", "w"}}},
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
  // The parsed time keeps its own offset and is printed with the hour padded to two digits.
  EXPECT_EQ(m.ts.FormatRFC3339Nano(), "2024-05-01T09:00:00-05:30");
}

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
  // Only the start of each message is compared, since the errors for bad filters and latencies
  // continue with the underlying parse error. Format names match regardless of case.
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
  // Config rejects an empty LoadedConfig, and also a config of some other processor's type.
  auto p = newISE({});
  EXPECT_EQ(p->Config(LoadedConfig{}).Message(), "Nil configuration");
  EXPECT_EQ(p->Config(LoadedConfig::Of(GzipDecompressorConfig{})).Message(),
            "Invalid configuration, unknown type type ingest::processors::GzipDecompressorConfig");
}

}  // namespace
}  // namespace ingest::processors
