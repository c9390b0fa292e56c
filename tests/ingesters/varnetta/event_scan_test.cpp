// The decoder's block scan against its exact reader: the same compact bytes,
// the same timestamp hint and the same end for every form of event (blanks,
// escapes, numbers, literals, nesting, keys named "timestamp"), for invalid
// events made by mutating valid ones, and for events cut anywhere; and the
// scan must take the common forms itself (else the comparison is empty).
#include "ingesters/varnetta/event_scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ingesters/varnetta/decoder.h"
#include "support/fake_streams.h"
#include "support/temp_dir.h"

namespace ingesters::varnetta {
namespace {

struct Run {
  std::vector<std::string> events;
  std::vector<timestampHint> hints;
  std::string end;
};

// Decodes `input` handed over in reads of `chunk` bytes. Reads of one byte
// never leave a whole event in the buffer, so the exact reader reads all.
Run decode(const std::string& input, size_t chunk) {
  testsupport::ChunkReader r(std::vector<uint8_t>(input.begin(), input.end()), chunk);
  eventDecoder d(&r, kMaxEventSize);
  Run out;
  for (;;) {
    auto [ev, err] = d.Next();
    if (err) {
      out.end = err.Message();
      return out;
    }
    out.events.push_back(ev.str());
    out.hints.push_back(d.hint());
  }
}

void expectSameAsExact(const std::string& input) {
  const Run exact = decode(input, 1);
  for (size_t chunk : {size_t{1} << 20, size_t{100}}) {
    SCOPED_TRACE(chunk);
    const Run fast = decode(input, chunk);
    ASSERT_EQ(fast.events, exact.events) << input;
    EXPECT_EQ(fast.end, exact.end) << input;
    for (size_t i = 0; i < exact.hints.size(); ++i) {
      EXPECT_EQ(fast.hints[i].usable, exact.hints[i].usable) << exact.events[i];
      EXPECT_EQ(fast.hints[i].at, exact.hints[i].at) << exact.events[i];
    }
  }
}

// The scan alone over `text` (with readable slack after it, filled with
// `fill`), and the compact bytes it wrote.
scanResult scan(const std::string& text, uint8_t fill = 'x', scanFunc f = scanEvent, std::string* compact = nullptr) {
  std::vector<uint8_t> in(text.size() + kScanInSlack, fill);
  std::memcpy(in.data(), text.data(), text.size());
  std::vector<uint8_t> out(text.size() + kScanOutSlack);
  const scanResult r = f(in.data(), in.data() + text.size(), out.data());
  if (compact != nullptr) compact->assign(out.begin(), out.begin() + static_cast<ptrdiff_t>(r.written));
  return r;
}

// Every build of the scan this processor runs gives the same outcome for
// the event at the start of `text`; what it takes, it takes as the exact
// reader reads it. Returns whether the scan took it.
bool scanMatchesExact(const std::string& text) {
  const Run exact = decode(text, 1);
  bool done = false;
  for (const scanVariant& v : scanVariants()) {
    SCOPED_TRACE(v.name);
    std::string compact;
    const scanResult r = scan(text, '"', v.scan, &compact);
    const scanResult other = scan(text, '\\', v.scan);
    EXPECT_EQ(r.kind, other.kind) << text;
    if (r.kind != scanResult::kDone) {
      EXPECT_FALSE(done) << text;
      continue;
    }
    done = true;
    EXPECT_EQ(other.consumed, r.consumed);
    if (exact.events.empty()) {
      ADD_FAILURE() << "taken by the scan, refused by the exact reader (" << exact.end << "): " << text;
      continue;
    }
    EXPECT_EQ(compact, exact.events[0]) << text;
    EXPECT_EQ(r.hint.usable, exact.hints[0].usable) << text;
    EXPECT_EQ(r.hint.at, exact.hints[0].at) << text;
  }
  return done;
}

// Random events of every form.
class eventGen {
 public:
  explicit eventGen(uint64_t seed) : rng_(seed) {}

  std::string object(int depth) {
    std::string s = "{" + blank();
    const int n = pick(depth == 0 ? 12 : 4);
    for (int i = 0; i < n; ++i) {
      if (i > 0) s += "," + blank();
      s += key() + blank() + ":" + blank() + value(depth + 1) + blank();
    }
    return s + "}";
  }

  int pick(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }

 private:
  std::string blank() {
    static const char* const forms[] = {"", "", "", " ", "\n  ", "\n      ", "\n", "  ", "\t", "\r\n  ", " \n \n"};
    return forms[pick(std::size(forms))];
  }
  std::string key() {
    static const char* const keys[] = {"\"timestamp\"",  "\"TimeStamp\"",       "\"a\"",         "\"\"",
                                       "\"timestamps\"", "\"time\\u0073tamp\"", "\"time\\\"x\"", "\"processImagePath\"",
                                       "\"timestam\"",   "\"eventMessage\""};
    return keys[pick(std::size(keys))];
  }
  std::string text() {
    static const char* const pieces[] = {
        "abc",
        " ",
        "é",
        "\\\"",
        "\\\\",
        "\\/",
        "\\b\\f\\n\\r\\t",
        "\\u00e9",
        "\\uD83D\\uDE00",
        "{}[]:,",
        "\x7f",
        "0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz",
        "2026-12-14 13:16:51.123456-0800",
    };
    std::string s = "\"";
    for (int n = pick(5); n > 0; --n) s += pieces[pick(std::size(pieces))];
    return s + "\"";
  }
  std::string value(int depth) {
    static const char* const scalars[] = {
        "0", "-0", "123", "-1.5", "1e10", "1E+2", "2.5e-3", "18446744073709551615", "0.0001", "true", "false", "null"};
    switch (pick(depth > 4 ? 2 : 5)) {
      case 0:
        return text();
      case 1:
        return scalars[pick(std::size(scalars))];
      case 2:
        return object(depth);
      case 3: {
        std::string s = "[" + blank();
        const int n = pick(4);
        for (int i = 0; i < n; ++i) {
          if (i > 0) s += "," + blank();
          s += value(depth + 1) + blank();
        }
        return s + "]";
      }
      default:
        return text();
    }
  }

  std::mt19937_64 rng_;
};

TEST(EventScan, GeneratedEventsMatchExactReader) {
  eventGen gen(1);
  for (int i = 0; i < 400; ++i) {
    // An array of events as the command writes it, and the value series.
    std::string array = "[", series;
    for (int k = 0; k < 3; ++k) {
      const std::string ev = gen.object(0);
      // Tabs and carriage returns between tokens are left to the exact
      // reader; everything else valid is the scan's.
      const bool taken = scanMatchesExact(ev);
      if (ev.find_first_of("\t\r") == std::string::npos) EXPECT_TRUE(taken) << ev;
      array += (k > 0 ? "," : "") + ev;
      series += ev + "\n";
    }
    expectSameAsExact(array + "]");
    expectSameAsExact(series);
  }
}

// Single bytes changed, dropped or added anywhere in valid events: whatever
// the exact reader makes of them (mostly errors), the decoder must make too.
TEST(EventScan, MutatedEventsMatchExactReader) {
  eventGen gen(2);
  static const char nasty[] = "\"\\{}[]:, \n\t\r\x01\x1f\x7f\xc3-0.eEu+xtfn";
  for (int i = 0; i < 1500; ++i) {
    std::string ev = gen.object(0);
    for (int edits = 1 + gen.pick(2); edits > 0; --edits) {
      const auto at = static_cast<size_t>(gen.pick(static_cast<int>(ev.size())));
      const char c = nasty[gen.pick(sizeof nasty - 1)];
      switch (gen.pick(3)) {
        case 0:
          ev[at] = c;
          break;
        case 1:
          ev.erase(at, 1);
          break;
        default:
          ev.insert(at, 1, c);
          break;
      }
    }
    if (!ev.empty() && ev[0] == '{') scanMatchesExact(ev + "\n{\"next\":1}");
    expectSameAsExact(ev + "\n{\"next\":1}");
  }
}

// The scan takes the forms the log command writes, whatever follows them in
// the buffer, and takes no event before its closing brace.
TEST(EventScan, TakesCommonFormsWhole) {
  const std::string pretty =
      "{\n  \"timezoneName\" : \"\",\n  \"source\" : null,\n  \"userID\" : 501,\n  \"backtrace\" : {\n"
      "    \"frames\" : [\n      {\n        \"imageOffset\" : 44236\n      }\n    ]\n  },\n"
      "  \"processImagePath\" : \"\\/usr\\/libexec\\/netd\",\n  \"eventMessage\" : \"caf\\u00e9 \\\"x\\\" " +
      std::string(150, 'm') +
      "\",\n  \"timestamp\" : \"2026-12-14 13:16:51.123456-0800\",\n  \"f\" : -1.50E+10,\n"
      "  \"t\" : [true, false, [], {}]\n}";
  const std::string compact =
      "{\"timezoneName\":\"\",\"source\":null,\"userID\":501,\"backtrace\":{\"frames\":[{\"imageOffset\":44236}]},"
      "\"processImagePath\":\"\\/usr\\/libexec\\/netd\",\"eventMessage\":\"caf\\u00e9 \\\"x\\\" " +
      std::string(150, 'm') +
      "\",\"timestamp\":\"2026-12-14 13:16:51.123456-0800\",\"f\":-1.50E+10,\"t\":[true,false,[],{}]}";
  const auto at = static_cast<int64_t>(compact.find("\"2026"));
  for (const std::string& ev : {pretty, compact}) {
    SCOPED_TRACE(ev);
    for (const std::string after : {"", "\n", ",{\"a\":\"\\", "\\u12", "\"", "\x01", "]"}) {
      for (uint8_t fill : {uint8_t{'x'}, uint8_t{'"'}, uint8_t{'\\'}}) {
        const scanResult r = scan(ev + after, fill);
        ASSERT_EQ(r.kind, scanResult::kDone) << after;
        EXPECT_EQ(r.consumed, ev.size());
        ASSERT_EQ(r.written, compact.size());
        EXPECT_TRUE(r.hint.usable);
        EXPECT_EQ(r.hint.at, at);
      }
    }
    std::vector<uint8_t> in(ev.size() + kScanInSlack), out(ev.size() + kScanOutSlack);
    std::memcpy(in.data(), ev.data(), ev.size());
    const scanResult r = scanEvent(in.data(), in.data() + ev.size(), out.data());
    EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<ptrdiff_t>(r.written)), compact);
    // Cut anywhere before the end: never taken.
    for (size_t n = 1; n < ev.size(); ++n) {
      EXPECT_NE(scan(ev.substr(0, n), '}').kind, scanResult::kDone) << n;
    }
  }
}

// Nesting past what the scan keeps goes to the exact reader, which decides.
TEST(EventScan, DeepNestingMatchesExactReader) {
  for (int depth : {60, 61, 62, 63, 64, 100}) {
    SCOPED_TRACE(depth);
    std::string ev = "{\"a\":";
    for (int i = 1; i < depth; ++i) ev += i % 2 != 0 ? "[" : "{\"b\":";
    ev += "1";
    for (int i = depth - 1; i >= 1; --i) ev += i % 2 != 0 ? "]" : "}";
    ev += "}";
    expectSameAsExact(ev + "\n" + ev);
  }
}

TEST(EventScan, CapturesMatchExactReader) {
  for (const char* file :
       {"stream-json-macos14.4-sandbox-killed-short.json", "stream-json-macos14.4-sandbox-killed-unterminated.json",
        "show-json-2018-source-object.json", "show-ndjson-coreaudio-count-trailer.ndjson"}) {
    SCOPED_TRACE(file);
    const std::string raw = testsupport::ReadFile(std::string("testdata/macos-log/") + file);
    ASSERT_FALSE(raw.empty());
    expectSameAsExact(raw);
  }
}

// Many events: the decoder moves through several chunks, and events that
// would cross a chunk's end start a new one.
TEST(EventScan, ManyEventsAcrossChunks) {
  eventGen gen(3);
  std::string series;
  while (series.size() < 300000) series += gen.object(0) + "\n";
  expectSameAsExact(series);
}

}  // namespace
}  // namespace ingesters::varnetta
