/*
 * Checks the log line formatters from ingest/log/format.h. The RFC-style syslog line is covered
 * through its timestamp, header repair, structured-data escaping and length limits. The raw line
 * and message forms, path trimming, level names and parsing, and KV value conversion are checked
 * too. Every case uses the fixed date 2026-01-02 03:04:05 and varies only the nanoseconds and the
 * zone.
 */
#include "ingest/log/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ingest::log {
namespace {

// Fixed zone seven hours west of UTC, so local times print with a -07:00 offset.
const core::Location* West7() { return core::Location::Fixed("", -7 * 3600); }

core::Time At(int64_t nsec, const core::Location* loc) { return core::Time::Date(2026, 1, 2, 3, 4, 5, nsec, loc); }

std::string Line(const core::Time& t, int pri, std::string_view host, std::string_view app, std::string_view loc,
                 std::string_view msg, std::vector<KVPair> pairs) {
  return GenRFCMessage(t, pri, host, app, loc, msg, pairs);
}

TEST(RFCTimestamp, Forms) {
  struct Case {
    const char* name;
    core::Time t;
    const char* want;
  };
  // Fractions are cut to microseconds, not rounded, and trailing zeros are dropped. Under a
  // microsecond no fraction is printed. UTC is written as Z and other zones as a signed hh:mm
  // offset.
  const Case cases[] = {
      {"whole seconds", At(0, core::Location::UTC()), "2026-01-02T03:04:05Z"},
      {"half second", At(500000000, core::Location::UTC()), "2026-01-02T03:04:05.5Z"},
      {"cut not rounded", At(123456789, core::Location::UTC()), "2026-01-02T03:04:05.123456Z"},
      {"below a microsecond", At(999, core::Location::UTC()), "2026-01-02T03:04:05Z"},
      {"seven hours west", At(0, West7()), "2026-01-02T03:04:05-07:00"},
      {"half hour east", At(10000, core::Location::Fixed("", 5 * 3600 + 1800)), "2026-01-02T03:04:05.00001+05:30"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendRFCTimestamp(out, c.t);
    EXPECT_EQ(out, c.want) << c.name;
  }
}

// INFO maps to priority 14. The process-id slot is always "-", the location fills the message-id
// slot, and the pairs go in one [qz@1 ...] element ahead of the message.
TEST(RFCLine, ExampleWithPairsAndMessage) {
  EXPECT_EQ(Line(At(500000000, West7()), Priority(Level::INFO), "host1", "ingester", "stream/reader:42",
                 "log stream stopped, restarting", {{"stream", "s1"}, {"events", "12"}}),
            "<14>1 2026-01-02T03:04:05.5-07:00 host1 ingester - stream/reader:42 "
            "[qz@1 stream=\"s1\" events=\"12\"] log stream stopped, restarting");
}

TEST(RFCLine, Fields) {
  const core::Time t = At(0, core::Location::UTC());
  const std::string head = "<11>1 2026-01-02T03:04:05Z h a - d/f.cpp:1 ";
  struct Case {
    const char* name;
    std::string msg;
    std::vector<KVPair> pairs;
    std::string want;  // after head
  };
  // An empty pair list prints "-", and a message follows only when non-empty. Only trailing line
  // ends and tabs are trimmed, so the space in "hello " survives. In names, blanks, '=', '/', ']'
  // and '"' become '_'. In values, '"', ']' and '\' are backslash-escaped. Each run of invalid
  // UTF-8 bytes collapses to one '_'.
  const Case cases[] = {
      {"neither pairs nor message", "", {}, "-"},
      {"message only", "hello", {}, "- hello"},
      {"pairs only", "", {{"k", "v"}}, "[qz@1 k=\"v\"]"},
      {"trailing line ends and tabs trimmed", "hello \n\r\t\n", {}, "- hello "},
      {"inner line ends kept", "a\nb", {}, "- a\nb"},
      {"message bytes unchanged", "\xff ]\"\\", {}, "- \xff ]\"\\"},
      {"name replacement", "", {{"a b=c/d]e\"f", "v"}}, "[qz@1 a_b_c_d_e_f=\"v\"]"},
      {"value escaping", "", {{"k", "a\"b]c\\d"}}, "[qz@1 k=\"a\\\"b\\]c\\\\d\"]"},
      {"invalid UTF-8 runs", "", {{"k", "\xff\xfex\xc3"}}, "[qz@1 k=\"_x_\"]"},
      {"valid UTF-8 kept", "", {{"k", "h\xc3\xa9llo \xe2\x82\xac"}}, "[qz@1 k=\"h\xc3\xa9llo \xe2\x82\xac\"]"},
      {"empty name and value", "", {{"", ""}}, "[qz@1 =\"\"]"},
      {"non-ASCII name", "", {{"n\xc3\xa4me\x01", "v"}}, "[qz@1 n_me_=\"v\"]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Line(t, 11, "h", "a", "d/f.cpp:1", c.msg, c.pairs), head + c.want) << c.name;
  }
}

TEST(RFCLine, HeaderFieldsAreRepairedNotDropped) {
  const core::Time t = At(0, core::Location::UTC());
  struct Case {
    const char* name;
    std::string host, app, loc;
    std::string want;
  };
  // An empty header field becomes "-". In these fields a blank, a tab or one whole non-ASCII
  // character becomes one '_', but each undecodable byte gets its own '_', as "h\xff\xfe" to "h__"
  // shows.
  const Case cases[] = {
      {"empty names", "", "", "", "<14>1 2026-01-02T03:04:05Z - - - - - m"},
      {"blank in host", "my host", "app", "d/f:1", "<14>1 2026-01-02T03:04:05Z my_host app - d/f:1 - m"},
      {"non-ASCII host", "h\xc3\xb3st", "app", "d/f:1", "<14>1 2026-01-02T03:04:05Z h_st app - d/f:1 - m"},
      {"undecodable bytes", "h\xff\xfe", "a\tb", "d/\xc3\xa9:1", "<14>1 2026-01-02T03:04:05Z h__ a_b - d/_:1 - m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Line(t, 14, c.host, c.app, c.loc, "m", {}), c.want) << c.name;
  }
}

// The host is cut to 255 bytes and the app to 48. With an empty location, no pairs and no message,
// the line ends in three "-" fields.
TEST(RFCLine, Limits) {
  const core::Time t = At(0, core::Location::UTC());
  const std::string host(300, 'h');
  const std::string app(60, 'a');
  EXPECT_EQ(Line(t, 14, host, app, "", "", {}),
            "<14>1 2026-01-02T03:04:05Z " + std::string(255, 'h') + " " + std::string(48, 'a') + " - - -");
}

TEST(TrimPathLength, Table) {
  struct Case {
    const char* name;
    std::string loc;
    std::string want;
  };
  const std::string long_file = std::string(33, 'f') + ".cpp:12";  // 40 bytes
  // A location over the limit is cut to the text after its last slash if that fits. Otherwise its
  // last 32 bytes are kept, which is why the 40-byte file name gives substr(8).
  const Case cases[] = {
      {"short kept", "stream/reader:42", "stream/reader:42"},
      {"exactly 32 kept", std::string(32, 'x'), std::string(32, 'x')},
      {"33 bytes: file and line", "averyveryverylongdir/reader.cpp:1", "reader.cpp:1"},
      {"long file: last 32", "d/" + long_file, long_file.substr(8)},
      {"no slash, too long", std::string(40, 'y'), std::string(32, 'y')},
  };
  for (const Case& c : cases) EXPECT_EQ(TrimPathLength(c.loc, 32), c.want) << c.name;
}

TEST(Levels, NamesPrioritiesAndParsing) {
  struct Case {
    int value;
    const char* name;
    int priority;
  };
  // Only 0 through 6 are valid levels. Any other value is named UNKNOWN with priority 15, the same
  // as DEBUG.
  const Case cases[] = {{0, "OFF", 0},       {1, "DEBUG", 15}, {2, "INFO", 14},    {3, "WARN", 12},    {4, "ERROR", 11},
                        {5, "CRITICAL", 10}, {6, "FATAL", 8},  {9, "UNKNOWN", 15}, {-1, "UNKNOWN", 15}};
  for (const Case& c : cases) {
    EXPECT_EQ(LevelString(static_cast<Level>(c.value)), c.name) << c.value;
    EXPECT_EQ(Priority(static_cast<Level>(c.value)), c.priority) << c.value;
    EXPECT_EQ(LevelValid(static_cast<Level>(c.value)), c.value >= 0 && c.value <= 6) << c.value;
  }
  struct Parse {
    const char* text;
    bool ok;
    Level want;
  };
  // Parsing ignores case but needs the exact word. "Warning", a leading blank and "UNKNOWN" are
  // all rejected with an error that matches ErrInvalidLevel.
  const Parse parses[] = {{"warn", true, Level::WARN},  {"Critical", true, Level::CRITICAL},
                          {"OFF", true, Level::OFF},    {"Warning", false, Level::OFF},
                          {"", false, Level::OFF},      {"UNKNOWN", false, Level::OFF},
                          {" INFO", false, Level::OFF}, {"criticalx", false, Level::OFF}};
  for (const Parse& p : parses) {
    auto [l, err] = LevelFromString(p.text);
    if (p.ok) {
      EXPECT_FALSE(err) << p.text;
      EXPECT_EQ(l, p.want) << p.text;
    } else {
      EXPECT_TRUE(core::Is(err, ErrInvalidLevel)) << p.text;
    }
  }
}

TEST(RawMessage, Table) {
  struct Case {
    const char* name;
    std::string msg;
    std::vector<KVPair> fixed, pairs;
    std::string want;
  };
  // The raw form appends name="value" pairs after the message with single spaces, and leaves out
  // the leading space when the message is empty. Fixed pairs come before call pairs, and names are
  // not altered. Values escape '"' and '\', use \n and \t, and write other non-printing bytes as
  // \xNN.
  const Case cases[] = {
      {"no pairs", "hello\n", {}, {}, "hello\n"},
      {"pairs", "msg", {}, {{"a", "1"}, {"b c", "x y"}}, "msg a=\"1\" b c=\"x y\""},
      {"empty message", "", {}, {{"a", "1"}, {"b", "2"}}, "a=\"1\" b=\"2\""},
      {"fixed first, empty message", "", {{"stream", "s"}}, {{"a", "1"}}, "stream=\"s\" a=\"1\""},
      {"quoting", "m", {}, {{"k", "q\"\\\n\t\xff\x01"}}, "m k=\"q\\\"\\\\\\n\\t\\xff\\x01\""},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendRawMessage(out, c.msg, c.fixed, c.pairs);
    EXPECT_EQ(out, c.want) << c.name;
  }
}

// Raw lines are always converted to UTC and lose the fraction, so 03:04:05.9-07:00 prints as
// 10:04:05Z. An empty location still leaves its separator, giving two spaces.
TEST(RawLine, UTCWholeSeconds) {
  std::string out;
  AppendRawLine(out, At(900000000, West7()), "d/f.cpp:3", Level::WARN, "m a=\"1\"");
  EXPECT_EQ(out, "2026-01-02T10:04:05Z d/f.cpp:3 WARN m a=\"1\"");
  out.clear();
  AppendRawLine(out, At(0, core::Location::UTC()), "", static_cast<Level>(9), "m");
  EXPECT_EQ(out, "2026-01-02T03:04:05Z  UNKNOWN m");
}

// Any type with a String() method is formatted by KV through that method.
struct Named {
  std::string String() const { return "named"; }
};

// Strings, integers up to the largest uint64, bools, doubles and error messages become text. An
// empty Error, nullptr and a null char pointer all become "<nil>".
TEST(KV, ValueForms) {
  const core::Error err("boom");
  const char* null_text = nullptr;
  EXPECT_EQ(KV("a", "text").Value, "text");
  EXPECT_EQ(KV("a", std::string("s")).Value, "s");
  EXPECT_EQ(KV("a", 5).Value, "5");
  EXPECT_EQ(KV("a", -12L).Value, "-12");
  EXPECT_EQ(KV("a", uint64_t{18446744073709551615u}).Value, "18446744073709551615");
  EXPECT_EQ(KV("a", true).Value, "true");
  EXPECT_EQ(KV("a", 1.5).Value, "1.5");
  EXPECT_EQ(KV("a", err).Value, "boom");
  EXPECT_EQ(KV("a", core::Error{}).Value, "<nil>");
  EXPECT_EQ(KV("a", nullptr).Value, "<nil>");
  EXPECT_EQ(KV("a", null_text).Value, "<nil>");
  EXPECT_EQ(KV("a", Named{}).Value, "named");
  EXPECT_EQ(KV("name", 1).Name, "name");
}

}  // namespace
}  // namespace ingest::log
