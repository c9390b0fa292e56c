// The "corelight" preprocessor: Zeek JSON records to tab-separated lines
// under per-kind tags, the value forms and the custom formats.
#include <gtest/gtest.h>

#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/corelight.h"

namespace ingest::processors {
namespace {

using testing::FakeWriter;
using testing::makeEntry;

// Builds n empty fields as the expected lines write them, each a tab and a "-", so dashes(3) is
// "\t-\t-\t-"; it stands for the record's absent fields in the wanted strings below.
std::string dashes(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\t-";
  return s;
}

// Clock handed to the processor so any check it makes against "now" uses a fixed instant; it lies
// 3355 seconds after 1609556645, the time the record cases below carry.
const core::Time kZeekNow = core::Time::Unix(1609560000, 0);

// The config defaults to an empty one; a failed New is recorded through EXPECT_FALSE but p is
// still returned, so a caller may receive a null processor.
std::unique_ptr<Corelight> newCorelight(std::shared_ptr<FakeWriter> w, CorelightConfig c = {}) {
  // The third argument replaces the processor's clock with kZeekNow.
  auto [p, err] = Corelight::New(std::move(c), std::move(w), [] { return kZeekNow; });
  EXPECT_FALSE(err) << err.Message();
  return std::move(p);
}

// Records written after Zeek's documented log fields.
TEST(Corelight, RecordsTable) {
  auto w = std::make_shared<FakeWriter>();
  auto p = newCorelight(w);
  struct Case {
    std::string name, in, tag, want;
  };
  // Expected first column for a ts with no fraction: the Unix seconds of 2021-01-02T03:04:05Z
  // followed by six zero decimals.
  const std::string T = "1609556645.000000";
  const std::vector<Case> cases = {
      {"conn", R"({"_path":"conn","ts":"2021-01-02T03:04:05.123456Z","uid":"C1","id.orig_h":"10.0.0.1"})", "zeekconn",
       "1609556645.123456\tC1\t10.0.0.1" + dashes(19)},
      {"syslog prefix before the brace",
       R"(<13>Jan  2 03:04:05 sensor zeek: {"_path":"conn","ts":"2021-01-02T03:04:05.123456Z","uid":"C1","id.orig_h":"10.0.0.1"})",
       "zeekconn", "1609556645.123456\tC1\t10.0.0.1" + dashes(19)},
      {"dns",
       R"({"_path":"dns","ts":"2021-01-02T03:04:05Z","uid":"CD","id.orig_h":"10.0.0.2","id.orig_p":53124,"id.resp_h":"8.8.8.8","id.resp_p":53,"proto":"udp","trans_id":4711,"rtt":0.0123,"query":"example.com","qclass":1,"qclass_name":"C_INTERNET","qtype":1,"qtype_name":"A","rcode":0,"rcode_name":"NOERROR","AA":false,"TC":false,"RD":true,"RA":true,"Z":0,"answers":["93.184.216.34"],"TTLs":[3600.0],"rejected":false})",
       "zeekdns",
       T + "\tCD\t10.0.0.2\t53124\t8.8.8.8\t53\tudp\t4711\t0.01230\texample.com\t1\tC_INTERNET\t1\tA\t0\tNOERROR\tfalse\tfalse\ttrue\ttrue\t0\t[93.184.216.34]\t[3600]\tfalse"},
      {"http with control bytes",
       R"({"_path":"http","ts":"2021-01-02T03:04:05Z","uid":"CH","method":"GET","uri":"/a\tb\nc\r\u0001\u007f","tags":[],"status_code":200})",
       "zeekhttp", T + "\tCH" + dashes(5) + "\tGET\t-\t/a b\\x0ac\\x0d\\x01\\x7f" + dashes(6) + "\t200" + dashes(3) + "\t[]" + dashes(9)},
      {"ssl",
       R"({"_path":"ssl","ts":"2021-01-02T03:04:05Z","uid":"CS","version":"TLSv13","server_name":"example.com","resumed":false,"established":true,"cert_chain_fuids":["F1","F2"]})",
       "zeekssl",
       T + "\tCS" + dashes(4) + "\tTLSv13\t-\t-\texample.com\tfalse\t-\t-\ttrue\t[F1 F2]" + dashes(6)},
      {"x509 path_len",
       R"({"_path":"x509","ts":"2021-01-02T03:04:05Z","id":"F1","certificate.version":3,"basic_constraints.ca":true,"basic_constraints.path_len":0})",
       "zeekx509", T + "\tF1\t3" + dashes(15) + "\ttrue\t0"},
      {"dnp3", R"({"_path":"dnp3","ts":"2021-01-02T03:04:05Z","uid":"CN","fc_request":"READ","fc_reply":"RESPONSE","iin":0})",
       "zeekdnp3", T + "\tCN" + dashes(4) + "\tREAD\tRESPONSE\t0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The input tag 999 is irrelevant to a converted record, which gets the per-kind tag checked
    // below.
    auto [out, err] = p->Process({makeEntry(c.in, 999)});
    ASSERT_FALSE(err);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->Data.view(), c.want);
    // LookupTag returns a pair whose first member is the tag's name, here zeekconn, zeekdns and so
    // on.
    EXPECT_EQ(w->LookupTag(out[0]->Tag).first, c.tag);
    // Entry timestamps count from an internal epoch; removing kUnixToInternal gives Unix seconds,
    // proving the entry now carries the record's ts and not the time it arrived with.
    EXPECT_EQ(out[0]->TS.Sec - entry::kUnixToInternal, 1609556645);
  }
}

TEST(Corelight, UnconvertedEntriesPassUnchanged) {
  auto w = std::make_shared<FakeWriter>();
  auto p = newCorelight(w);
  // Every input here fails one step of the conversion: ts is not a string, _path is missing,
  // unknown or not a string, the time does not parse, text follows the object, the object is
  // unclosed, or no brace exists.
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
    // A distinct entry time, so the check at the end proves it was left untouched.
    e->TS = entry::Timestamp::UnixTime(77, 0);
    // A null entry in the batch is passed through in its place rather than dropped, hence the two
    // outputs.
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
  // A record dated 2001 is still converted, and its first column 978404645 is
  // 2001-01-02T03:04:05Z, exactly 7305 days (twenty years with five leap days) before 1609556645;
  // only the entry's timestamp refuses it.
  auto e = makeEntry(R"({"_path":"reporter","ts":"2001-01-02T03:04:05Z","level":"info"})");
  e->TS = entry::Timestamp::UnixTime(77, 0);
  auto [out, err] = p->Process({e});
  ASSERT_FALSE(err);
  EXPECT_EQ(out[0]->Data.view(), "978404645.000000\tinfo\t-\t-");
  EXPECT_TRUE(out[0]->TS.Equal(entry::Timestamp::UnixTime(77, 0)));
}

// Number and generic forms, checked against Go's fmt (%.5f, int64, %v).
TEST(Corelight, ValueFormsTable) {
  // corelightLine is called directly with the column list, so no record kind or tag is involved.
  const std::vector<std::string> cols = {"ts", "v"};
  // JSON value of column v and its expected text: whole doubles print as integers, others with
  // five decimals keeping the sign of tiny negatives; 9223372036854775807 parsed as a double
  // rounds to 2^63 and 18446744073709551615 to 2^64; inside arrays and objects the general %v
  // forms apply (1e+06, 1.234567e+06); object keys are sorted bytewise, so A precedes a.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"3.0", "3"},
      {"2.5", "2.50000"},
      {"-0.000001", "-0.00000"},
      {"123456789012", "123456789012"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"9223372036854775807", "9223372036854775808"},  // 2^63 as a double: past int64
      {"1e19", "10000000000000000000"},
      {"-1e19", "-10000000000000000000"},
      {"18446744073709551615", "18446744073709551616"},
      {"1e6", "1000000"},
      {"\"a\\tb\"", "a b"},
      {"\"caf\\u00e9\"", "caf\xc3\xa9"},
      {"null", "<nil>"},
      {"[1e6, 1e-5, 0.0001, 123456, 1234567, \"x\", null, true]", "[1e+06 1e-05 0.0001 123456 1.234567e+06 x <nil> true]"},
      {"{\"b\":1,\"a\":[2.5,{\"z\":\"q\"}],\"A\":false}", "map[A:false a:[2.5 map[z:q]] b:1]"},
      {"{}", "map[]"},
      {"[]", "[]"},
  };
  for (const auto& [v, want] : cases) {
    SCOPED_TRACE(v);
    // The first argument is nanoseconds: 1609556645123456000 gives the first column
    // "1609556645.123456".
    EXPECT_EQ(corelightLine(1609556645123456000, "{\"v\":" + v + "}", cols), "1609556645.123456\t" + want);
  }
}

TEST(Corelight, CustomFormats) {
  auto w = std::make_shared<FakeWriter>();
  CorelightConfig c;
  c.Prefix = "zk";
  // Spaces around the path and the field names are trimmed, so " conn : ts, uid " replaces conn's
  // layout with ts and uid; "newlog:" adds a kind with no listed fields, whose line holds only the
  // time.
  c.Custom_Format = {" conn : ts, uid ", "newlog:"};
  auto p = newCorelight(w, c);
  auto [out, err] = p->Process(
      {makeEntry(R"({"_path":"conn","ts":"2021-01-02T03:04:05Z","uid":"C1","id.orig_h":"10.0.0.1"})"),
       makeEntry(R"({"_path":"newlog","ts":"2021-01-02T03:04:05Z","uid":"C1"})")});
  ASSERT_FALSE(err);
  EXPECT_EQ(out[0]->Data.view(), "1609556645.000000\tC1");
  // The configured prefix takes the place of "zeek" in every tag name.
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
  // Invalid configs and the start of their messages: no colon, an empty path, a path with a space,
  // a prefix with '*'.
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
    // Only the message's start is compared, so text after the quoted value may vary.
    EXPECT_EQ(err.Message().substr(0, c.want.size()), c.want);
    // New applies the same validation and refuses each of these configs.
    auto [p, nerr] = Corelight::New(cfg, std::make_shared<FakeWriter>());
    EXPECT_TRUE(nerr);
  }
  // An untouched config validates, and its prefix is "zeek", the one behind the zeekconn-style
  // tags of the first test.
  CorelightConfig ok;
  EXPECT_FALSE(ok.Validate());
  EXPECT_EQ(ok.Prefix, "zeek");
}

}  // namespace
}  // namespace ingest::processors
