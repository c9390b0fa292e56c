// Direct cases of core/json.h; Go's outputs are checked in go_golden_test.cpp.
#include "core/json.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/bytes.h"
#include "core/gofmt.h"
#include "core/json_internal.h"

namespace {

TEST(JSONString, AppendsAfterExistingText) {
  std::string out = "{\"k\":";
  core::AppendJSONString(out, "a<b>&\u2028\xff");
  EXPECT_EQ(out, "{\"k\":\"a\\u003cb\\u003e\\u0026\\u2028\\ufffd\"");
}

TEST(JSONFloat, RefusesNaNAndInfinities) {
  for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    std::string out = "keep";
    EXPECT_FALSE(core::AppendJSONFloat(out, v));
    EXPECT_FALSE(core::AppendJSONFloat32(out, static_cast<float>(v)));
    EXPECT_EQ(out, "keep");
  }
}

TEST(JSONFloat, ExponentCleanup) {
  struct Case {
    double v;
    const char* want;
  };
  const Case cases[] = {
      {1e-7, "1e-7"},         {1.5e-7, "1.5e-7"}, {1e-10, "1e-10"}, {1e21, "1e+21"}, {1e20, "100000000000000000000"},
      {0.000001, "0.000001"}, {-0.0, "-0"}};
  for (const Case& c : cases) {
    std::string out;
    ASSERT_TRUE(core::AppendJSONFloat(out, c.v));
    EXPECT_EQ(out, c.want);
  }
}

TEST(Base64, RoundTripsEveryLength) {
  std::mt19937 rng(7);
  for (size_t n = 0; n <= 64; n++) {
    std::vector<uint8_t> b(n);
    for (uint8_t& x : b) x = static_cast<uint8_t>(rng());
    const std::string enc = core::Base64(b);
    EXPECT_EQ(enc.size(), (n + 2) / 3 * 4);
    std::optional<std::vector<uint8_t>> dec = core::DecodeBase64(enc);
    ASSERT_TRUE(dec.has_value()) << enc;
    EXPECT_EQ(*dec, b) << enc;
  }
}

TEST(Base64, DecodeFailures) {
  struct Case {
    const char* name;
    const char* in;
  };
  const Case cases[] = {
      {"short group", "QUJDR"},     {"pad too early", "Q==="}, {"missing second pad", "QQ="},
      {"data after pad", "QQ==QQ"}, {"url alphabet", "-_-_"},  {"space", "QU JD"},
  };
  for (const Case& c : cases) EXPECT_FALSE(core::DecodeBase64(c.in).has_value()) << c.name;
}

TEST(JSONDepth, CountsBracketsOutsideStrings) {
  const size_t max = core::kMaxJSONDepth;
  auto nest = [](size_t n) { return std::string(n, '[') + std::string(n, ']'); };
  struct Case {
    const char* name;
    std::string text;
    bool refused;
  } cases[] = {
      {"flat", R"({"a":[1,2,{"b":3}]})", false},
      {"at the bound", nest(max), false},
      {"one past", nest(max + 1), true},
      {"objects count too", std::string(max + 1, '{'), true},
      {"unclosed but shallow", std::string(max, '['), false},
      {"brackets in a string", "[\"" + std::string(2 * max, '[') + "\"]", false},
      {"escaped quote keeps the string open", "[\"\\\"" + std::string(2 * max, '{') + "\"]", false},
      {"siblings do not add up", "[" + nest(max - 1) + "," + nest(max - 1) + "]", false},
      {"stray closers do not lend depth", std::string(10, ']') + nest(max + 1), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Error err = core::CheckJSONDepth(c.text);
    EXPECT_EQ(core::Is(err, core::ErrJSONTooDeep), c.refused) << err.Message();
    EXPECT_EQ(static_cast<bool>(err), c.refused);
  }
}

// After a nested container closes, what may follow is decided by the
// container around it, at every depth (past the 64 levels one word of the
// validator's stack holds, too): a member where an object goes on, an
// element where an array does; the other one is refused there.
TEST(JSONValid, WhatFollowsAClosedContainerDependsOnTheEnclosingOne) {
  struct Pattern {
    const char* name;
    bool (*object)(size_t depth);
  } patterns[] = {
      {"objects", [](size_t) { return true; }},
      {"arrays", [](size_t) { return false; }},
      {"alternating", [](size_t d) { return d % 2 == 0; }},
      {"object every 64th", [](size_t d) { return d % 64 == 63; }},
      {"arrays then objects", [](size_t d) { return d >= 64; }},
  };
  std::vector<core::JSONSpan> spans;
  for (const Pattern& p : patterns) {
    for (size_t depth : {size_t{1}, size_t{2}, size_t{63}, size_t{64}, size_t{65}, size_t{130}}) {
      // After level `wrong` closes (1 to depth - 1), the level around it
      // gets the other kind's follower; 0 and `depth` leave all right.
      for (size_t wrong = 0; wrong <= depth; ++wrong) {
        std::string doc;
        for (size_t d = 0; d < depth; ++d) doc += p.object(d) ? "{\"k\":" : "[";
        doc += "0";
        for (size_t d = depth; d-- > 0;) {
          const bool obj = p.object(d);
          doc += obj ? "}" : "]";
          if (d == 0) break;
          // A further member or element of the level around it.
          const bool outer = p.object(d - 1);
          const bool asObject = d == wrong ? !outer : outer;
          doc += asObject ? ",\"m\":1" : ",1";
        }
        const bool valid = wrong == 0 || wrong == depth;
        EXPECT_EQ(core::ValidJSON(doc), valid) << p.name << " depth " << depth << " wrong " << wrong;
        EXPECT_EQ(core::ValidJSONSpans(doc, 0, spans), valid) << p.name << " depth " << depth << " wrong " << wrong;
      }
    }
  }
}

// The validator behind ValidJSON and ValidJSONSpans against the one that
// reads a byte at a time: the same verdict and the same spans for tricky
// documents, for each of their prefixes, with blanks around and between
// their tokens in runs that end on either side of 16-, 32- and 64-byte
// boundaries, and with each byte replaced by one of a few that change the
// grammar.
TEST(JSONValid, AgreesWithTheBytewiseReader) {
  struct Case {
    const char* name;
    std::string doc;
  };
  const std::vector<Case> cases = {
      {"object", R"({"host":"mac-build-03","seq":3,"agent":{"name":"auditd"},"records":[{"id":30,"ok":true}]})"},
      {"escapes", R"(["\"","\\","\/\b\f\n\r\t","\u00e9\uD800x","a\\\"b\\"])"},
      {"long strings",
       "[\"" + std::string(40, 'x') + "\\n" + std::string(20, 'y') + "\",\"" + std::string(70, 'z') + "\"]"},
      {"invalid UTF-8 and DEL", "[\"\xff\xfe\x80\",\"\xc3\xa9\x7f\"]"},
      {"numbers", "[0,-0,1.5,-12.25e+3,1E-05,0.0e0,123456789012345678901234567890]"},
      {"bad numbers", "[01,1.,.5,1e,-,+1,0x1]"},
      {"literals", "[true,false,null]"},
      {"literal run-ons", "[truefalse,nulls,tru]"},
      {"blanks", " \t\r\n{ \"a\" : [ 1 , 2 ] ,\n\"b\"\t:\r{ } }\n"},
      {"empty containers", "[[],{},[{}],{\"a\":[]}]"},
      {"nested", R"({"a":{"b":[1,{"c":null,"d":[[["e"]]]}]},"f":"g"})"},
      {"scalar at the top", "  -0.5e-7  "},
      {"string at the top", "\"abc\\u0041\""},
  };
  // Bytes that turn a document into another one of interest when put
  // anywhere.
  std::string swaps = "\"\\ \t\x01\x1f,:[]{}0e-.tu\x80";
  swaps.push_back('\0');
  std::vector<core::JSONSpan> fast, ref;
  const auto agree = [&](const std::string& text, const std::string& what) {
    // In a buffer of its own size, so that a read past the end is found.
    const std::unique_ptr<char[]> buf(new char[text.size()]);
    std::memcpy(buf.get(), text.data(), text.size());
    const std::string_view doc(buf.get(), text.size());
    const bool want = core::ValidJSONBytewise(doc);
    ASSERT_EQ(core::ValidJSON(doc), want) << what << ": " << core::Quote(doc);
    for (size_t min : {size_t{0}, size_t{32}}) {
      ASSERT_EQ(core::ValidJSONSpans(doc, min, fast), want) << what << ": " << core::Quote(doc);
      ASSERT_EQ(core::ValidJSONSpansBytewise(doc, min, ref), want);
      ASSERT_EQ(fast.size(), ref.size()) << what << ": " << core::Quote(doc);
      for (size_t i = 0; i < fast.size(); ++i) {
        ASSERT_EQ(fast[i].start, ref[i].start) << what << ": " << core::Quote(doc);
        ASSERT_EQ(fast[i].end, ref[i].end) << what << ": " << core::Quote(doc);
      }
    }
  };
  for (const Case& c : cases) {
    for (size_t n = 0; n <= c.doc.size(); ++n) agree(c.doc.substr(0, n), std::string(c.name) + " prefix");
    for (size_t at = 0; at < c.doc.size(); ++at) {
      for (char b : swaps) {
        std::string d = c.doc;
        d[at] = b;
        agree(d, std::string(c.name) + " swapped at " + std::to_string(at));
      }
    }
    for (size_t run : {size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{31}, size_t{32}, size_t{33}, size_t{63},
                       size_t{64}, size_t{65}}) {
      for (const std::string blank : {" ", "\n", "\t\r"}) {
        std::string pad;
        while (pad.size() < run) pad += blank;
        agree(pad + c.doc + pad, std::string(c.name) + " padded");
        // After each byte outside strings that may have blanks after it.
        for (size_t at = 0; at < c.doc.size(); ++at) {
          if (std::string_view(",:[{").find(c.doc[at]) == std::string_view::npos) continue;
          agree(c.doc.substr(0, at + 1) + pad + c.doc.substr(at + 1), std::string(c.name) + " blanks inside");
        }
      }
      // A string whose end (or an escape or control byte in it) falls at
      // the run's length.
      for (const std::string inner : {"", "\\n", "\\u00e9", "\x01", "\\q"}) {
        agree("[\"" + std::string(run, 'a') + inner + "\",1]", "string of " + std::to_string(run));
      }
    }
  }
  // The deepest nesting allowed and one level more.
  for (size_t depth : {size_t{9999}, size_t{10000}, size_t{10001}}) {
    agree(std::string(depth, '[') + std::string(depth, ']'), "arrays " + std::to_string(depth));
    std::string objects;
    for (size_t d = 0; d < depth; ++d) objects += "{\"a\":";
    agree(objects + "1" + std::string(depth, '}'), "objects " + std::to_string(depth));
  }
}

}  // namespace

// Members written compactly, "name":"value", with names and values of every
// length around the 32 bytes the validator reads at once after a name's
// opening quote, holding an escape or a wrong byte at the start, in the
// middle or at the end of either string: the verdict and the spans are the
// byte-at-a-time reader's.
TEST(JSONValid, CompactMembersAgreeWithTheBytewiseReader) {
  const std::string inners[] = {"", "\\\"", "\\\\", "\\u0041", "\x01", "\\x", "\"", "\t"};
  std::vector<core::JSONSpan> fast, ref;
  for (size_t nameLen = 0; nameLen <= 35; ++nameLen) {
    for (size_t valueLen = 0; valueLen <= 35; ++valueLen) {
      for (const std::string& inner : inners) {
        for (const bool inName : {true, false}) {
          const size_t len = inName ? nameLen : valueLen;
          for (const size_t at : {size_t{0}, len / 2, len}) {
            std::string name(nameLen, 'n'), value(valueLen, 'v');
            (inName ? name : value).insert(at, inner);
            const std::string member = "\"" + name + "\":\"" + value + "\"";
            for (const std::string& text : {"{" + member + "}", "{\"a\":1," + member + ",\"b\":[1,2]}"}) {
              // In a buffer of its own size, so that a read past the end is found.
              const std::unique_ptr<char[]> buf(new char[text.size()]);
              std::memcpy(buf.get(), text.data(), text.size());
              const std::string_view doc(buf.get(), text.size());
              const bool want = core::ValidJSONBytewise(doc);
              ASSERT_EQ(core::ValidJSON(doc), want) << core::Quote(doc);
              ASSERT_EQ(core::ValidJSONSpans(doc, 0, fast), want) << core::Quote(doc);
              ASSERT_TRUE(core::ValidJSONSpansBytewise(doc, 0, ref) == want);
              ASSERT_EQ(fast.size(), ref.size()) << core::Quote(doc);
              for (size_t i = 0; i < fast.size(); ++i) {
                ASSERT_EQ(fast[i].start, ref[i].start) << core::Quote(doc);
                ASSERT_EQ(fast[i].end, ref[i].end) << core::Quote(doc);
              }
            }
          }
        }
      }
    }
  }
}

// The run of plain string bytes ends at the first quote, backslash or
// control byte wherever it falls in an eight-byte word, and only there:
// bytes next to the special ones in value (0x1F, 0x20, 0x21, 0x5B, 0x5D,
// 0x7F, 0x80, 0xFF) and a special byte after the first never shorten it.
TEST(JSONPlainRun, StopsAtTheFirstSpecialByteAtEveryOffset) {
  const uint8_t specials[] = {'"', '\\', 0x00, 0x0A, 0x1F};
  const uint8_t near[] = {0x20, 0x21, 0x23, 0x5B, 0x5D, 0x7F, 0x80, 0xA2, 0xDC, 0xFF};
  for (size_t len = 0; len <= 20; ++len) {
    for (size_t at = 0; at <= len; ++at) {
      for (const uint8_t sp : specials) {
        std::vector<uint8_t> b(len + 1);  // one byte more: the run must stop at `len`
        for (size_t i = 0; i < b.size(); ++i) b[i] = near[(i * 7 + len) % std::size(near)];
        if (at < len) b[at] = sp;
        if (at + 1 < len) b[at + 1] = '"';
        const size_t want = at < len ? at : len;
        EXPECT_EQ(core::JSONPlainRun(b.data(), b.data() + len), want)
            << "len " << len << " special " << int(sp) << " at " << at;
      }
    }
  }
}

// A string holding one byte or escape of interest at each place around the
// first sixteen bytes, in documents where the string is followed by more
// input (plain, or escapes right after its closing quote, which end no
// string early): the validity verdict depends only on that byte, wherever
// it falls.
TEST(JSONValid, StringContentAtEveryOffset) {
  struct Case {
    std::string inner;
    bool valid;
  } cases[] = {
      {"\\n", true},   {"\\u00e9", true}, {"\\\"", true},     {"\\\\", true}, {" ", true},
      {"\x7F", true},  {"\xFF", true},    {"\xC3\xA9", true}, {"\\x", false}, {"\\u00g0", false},
      {"\x01", false}, {"\x1F", false},   {"\t", false},      {"\"", false},  // ends the string early: what follows is not JSON
  };
  std::vector<core::JSONSpan> spans;
  for (const Case& c : cases) {
    for (size_t before = 0; before <= 20; ++before) {
      for (size_t after : {size_t{0}, size_t{1}, size_t{15}, size_t{20}}) {
        const std::string s = "\"" + std::string(before, 'a') + c.inner + std::string(after, 'b') + "\"";
        for (const std::string& doc :
             {s, "[" + s + ",\"" + std::string(20, 'c') + "\"]", "{" + s + ":1}", "[" + s + ",\"\\\\\\\"\\n\"]"}) {
          EXPECT_EQ(core::ValidJSON(doc), c.valid) << core::Quote(doc);
          EXPECT_EQ(core::ValidJSONSpans(doc, 0, spans), c.valid) << core::Quote(doc);
        }
      }
    }
  }
}
