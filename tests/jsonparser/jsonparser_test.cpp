// Lookups, walks, parsers and edits of the JSON byte parser, as tables.
#include "jsonparser/jsonparser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "kernel_runs.h"

namespace jsonparser {
namespace {

ByteView B(std::string_view s) { return StringToBytes(s); }
std::string S(ByteView b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }
std::string S(const core::Bytes& b) { return b.str(); }

struct getCase {
  const char* name;
  std::string doc;
  std::vector<std::string_view> keys;
  std::string value;
  ValueType type;
  core::Error err;  // empty: success
};

TEST(JsonParserGet, Table) {
  ForEachKernel([&] {
    const std::string nested = R"({"a":{"b":[1,"x",{"c":true}]}})";
    const std::vector<getCase> cases = {
        {"index then member", nested, {"a", "b", "[2]", "c"}, "true", ValueType::Boolean, {}},
        {"string element", nested, {"a", "b", "[1]"}, "x", ValueType::String, {}},
        {"index past end", nested, {"a", "b", "[3]"}, "", ValueType::NotExist, KeyPathNotFoundError},
        {"negative index", nested, {"a", "b", "[-1]"}, "", ValueType::NotExist, KeyPathNotFoundError},
        {"bad index", nested, {"a", "b", "[x]"}, "", ValueType::NotExist, KeyPathNotFoundError},
        {"empty index", nested, {"a", "b", "[]"}, "", ValueType::NotExist, KeyPathNotFoundError},
        {"escaped quote kept", R"({"k":"a\"b"})", {"k"}, R"(a\"b)", ValueType::String, {}},
        {"escaped name", R"({"a\u0062":1})", {"ab"}, "1", ValueType::Number, {}},
        {"no keys", R"(  [1,2] x)", {}, "[1,2]", ValueType::Array, {}},
        {"not inside array", R"({"a":[{"b":1}]})", {"a", "b"}, "", ValueType::NotExist, KeyPathNotFoundError},
        {"not nested deeper", R"({"x":{"a":1},"a":2})", {"a"}, "2", ValueType::Number, {}},
        {"number token", R"({"a":1x})", {"a"}, "1x", ValueType::Number, {}},
        {"null", R"({"a":null})", {"a"}, "null", ValueType::Null, {}},
        {"bad literal", R"({"a":nul})", {"a"}, "", ValueType::Unknown, UnknownValueTypeError},
        {"unclosed string", R"({"a":"xy)", {"a"}, "", ValueType::String, MalformedStringError},
        {"unclosed array", R"({"a":[1,2)", {"a"}, "", ValueType::Array, MalformedArrayError},
        {"unclosed object", R"({"a":{"b":1)", {"a"}, "", ValueType::Object, MalformedObjectError},
        {"nothing after colon", R"({"a":   )", {"a"}, "", ValueType::NotExist, MalformedJsonError},
        {"empty name", R"({"":5})", {""}, "5", ValueType::Number, {}},
        {"empty name skips array", R"({"":[1]})", {"", "[0]"}, "1", ValueType::Number, {}},
        {"stray colon", R"({:1})", {"a"}, "", ValueType::NotExist, KeyPathNotFoundError},
        {"backslash run", R"({"a":"x\\","b":2})", {"b"}, "2", ValueType::Number, {}},
        {"top-level array index", R"([{"a":1},{"a":2}])", {"[1]", "a"}, "2", ValueType::Number, {}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      GetResult r = Get(B(c.doc), KeyPath(c.keys));
      EXPECT_EQ(S(r.value), c.value);
      EXPECT_EQ(r.type, c.type);
      if (c.err) {
        EXPECT_TRUE(core::Is(r.err, c.err)) << r.err.Message();
      } else {
        EXPECT_FALSE(r.err) << r.err.Message();
      }
    }
  });
}

// Objects and arrays a path passes over are skipped in 64-byte blocks; the
// member after them must be found wherever the block edges fall: strings
// holding brackets, escaped quotes and runs of backslashes, strings that
// cross a block edge, and a backslash outside any string (read as a plain
// byte, as the byte walk does). EachKey passes over the same values.
TEST(JsonParserGet, PassedOverValuesAtEveryBlockEdge) {
  ForEachKernel([&] {
    const std::vector<std::pair<const char*, std::string>> skipped = {
        {"brackets in strings", R"({"s":"}]{[","t":["]",{"u":"}"}]})"},
        {"escaped quotes", R"({"s":"a\"}\"b","t":"\\","u":"\\\"}"})"},
        {"backslash runs", R"({"s":"\\\\\\\\","t":"x\\\\\"}\\\\"})"},
        {"long string", "{\"s\":\"" + std::string(150, 'q') + "\\\"}\"}"},
        {"array of objects", R"([{"a":[1,2,{"b":"]"}]},{"c":"\"]"}])"},
        {"backslash outside strings", R"({\"s":1})"},
    };
    for (const auto& [name, value] : skipped) {
      for (size_t pad = 0; pad < 140; ++pad) {
        const std::string doc = "{\"p\":\"" + std::string(pad, 'x') + "\",\"v\":" + value + ",\"z\":7}";
        SCOPED_TRACE(std::string(name) + " after " + std::to_string(pad) + " bytes");
        const GetResult r = Get(B(doc), "z");
        ASSERT_FALSE(r.err) << r.err.Message();
        EXPECT_EQ(S(r.value), "7");
        const std::vector<std::vector<std::string_view>> paths = {{"z"}};
        std::string got;
        EachKey(
            B(doc), [&](int, ByteView v, ValueType, const core::Error&) { got = S(v); }, paths);
        EXPECT_EQ(got, "7");
      }
    }
  });
}

// The kernels that pass over containers against the byte-at-a-time one, on
// random bytes rich in what they look for: quotes, backslash runs, both
// kinds of bracket and bytes that share the brackets' bits, in containers
// of every length (closed or not), started at every offset of a block and
// ended at every offset of the data's last block.
TEST(JsonParserGet, KernelsAgreeWithTheByteWalk) {
  std::mt19937 rng(20261215);
  const std::string alphabet = R"({}[]""\\\ax_^~,:)"
                               "\x7f";
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1), len(0, 200);
  const auto get = [](const std::string& doc) {
    const GetResult r = Get(B(doc));
    return std::to_string(static_cast<int>(r.type)) + " " + std::to_string(r.offset) + " " + S(r.value) + " " +
           r.err.Message();
  };
  for (int round = 0; round < 1000; ++round) {
    std::string doc(static_cast<size_t>(round % 70), ' ');  // the container starts anywhere in a block
    doc += round % 2 ? '{' : '[';
    for (size_t k = len(rng); k > 0; --k) doc += alphabet[pick(rng)];
    SCOPED_TRACE(doc);
    const kernels::Scan before = kernels::SetScan(kernels::Scan::Bytewise);
    std::vector<std::string> want;
    for (size_t cut = doc.size(); cut + 70 > doc.size() && cut > 0; --cut) want.push_back(get(doc.substr(0, cut)));
    kernels::SetScan(before);
    ForEachKernel([&] {
      size_t w = 0;
      for (size_t cut = doc.size(); cut + 70 > doc.size() && cut > 0; --cut) {
        ASSERT_EQ(get(doc.substr(0, cut)), want[w++]) << "first " << cut << " bytes";
      }
    });
  }
}

// A string whose closing quote comes within sixteen bytes and before any
// backslash is ended by one compare; every other string (escaped quotes and
// backslash runs on either side of the sixteenth byte, strings ending near
// the end of the data) goes the long way. Values and member names of every
// such kind, at every offset, must end where they do.
TEST(JsonParserGet, StringEndsAroundSixteenBytes) {
  const std::vector<std::string> contents = {
      "",
      "a",
      std::string(14, 'x'),
      std::string(15, 'x'),
      std::string(16, 'x'),
      std::string(17, 'x'),
      R"(\")",
      R"(\\)",
      std::string(13, 'x') + R"(\"y)",
      std::string(14, 'x') + R"(\"y)",
      std::string(15, 'x') + R"(\\)",
      std::string(16, 'x') + R"(\\\")",
      R"(\\\\\\\"\\)",
      R"(x\u0022y)",
  };
  for (const std::string& c : contents) {
    for (size_t pad = 0; pad < 20; ++pad) {
      SCOPED_TRACE("\"" + c + "\" after " + std::to_string(pad) + " bytes");
      const std::string p(pad, 'p');
      // The value and the name in the middle, then at the very end.
      const std::string mid = "{\"" + p + "\":\"" + c + "\",\"n" + c + "\":\"" + c + "\",\"z\":7}";
      const std::string end = "{\"z\":7,\"" + p + "\":1,\"k\":\"" + c + "\"}";
      EXPECT_EQ(S(Get(B(mid), p).value), c);
      EXPECT_EQ(S(Get(B(mid), "z").value), "7");
      EXPECT_EQ(S(Get(B(end), "k").value), c);
      auto [name, err] = ParseString(B("n" + c));
      ASSERT_FALSE(err);
      const std::vector<std::vector<std::string_view>> paths = {{p}, {name}, {"z"}, {"k"}};
      std::vector<std::string> got(paths.size(), "-");
      const auto cb = [&](int idx, ByteView v, ValueType, const core::Error&) { got[static_cast<size_t>(idx)] = S(v); };
      EachKey(B(mid), cb, paths);
      EXPECT_EQ(got, (std::vector<std::string>{c, c, "7", "-"}));
      got.assign(paths.size(), "-");
      EachKey(B(end), cb, paths);
      EXPECT_EQ(got[3], c);
    }
  }
}

TEST(JsonParserGet, OffsetsAndTypedGetters) {
  const std::string doc = R"({"k":"a\"b","n":null,"i":-12,"f":1.5,"t":true,"s":"7","m":-})";
  GetResult r = Get(B(doc), "k");
  EXPECT_EQ(r.offset, 11);  // just past the closing quote
  EXPECT_EQ(GetString(B(doc), "k").value, "a\"b");
  EXPECT_EQ(GetInt(B(doc), "i").value, -12);
  EXPECT_DOUBLE_EQ(GetFloat(B(doc), KeyPath(std::vector<std::string_view>{"f"})).value, 1.5);
  EXPECT_TRUE(GetBoolean(B(doc), KeyPath(std::vector<std::string_view>{"t"})).value);
  for (std::string_view k : {"n"}) {
    const std::string_view ks[] = {k};
    EXPECT_TRUE(core::Is(GetString(B(doc), KeyPath(ks)).err, NullValueError));
    EXPECT_TRUE(core::Is(GetInt(B(doc), KeyPath(ks)).err, NullValueError));
    EXPECT_TRUE(core::Is(GetFloat(B(doc), KeyPath(ks)).err, NullValueError));
    EXPECT_TRUE(core::Is(GetBoolean(B(doc), KeyPath(ks)).err, NullValueError));
  }
  EXPECT_EQ(GetInt(B(doc), "s").err.Message(), "Value is not a number: 7");
  EXPECT_EQ(GetString(B(doc), "i").err.Message(), "Value is not a string: -12");
  const std::string_view kt[] = {"k"};
  EXPECT_EQ(GetBoolean(B(doc), KeyPath(kt)).err.Message(), R"(Value is not a boolean: a\"b)");
  // A lone minus sign is not a number.
  EXPECT_TRUE(core::Is(GetInt(B(doc), "m").err, MalformedValueError));
  EXPECT_EQ(GetUnsafeString(B(doc), KeyPath(kt)).value, R"(a\"b)");
  EXPECT_EQ(String(ValueType::Boolean), "boolean");
  EXPECT_EQ(String(ValueType::NotExist), "non-existent");
  EXPECT_EQ(String(static_cast<ValueType>(42)), "unknown");
}

TEST(JsonParserParse, Int) {
  struct row {
    const char* in;
    int64_t want;
    core::Error err;
  };
  const std::vector<row> rows = {
      {"0", 0, {}},
      {"9223372036854775807", INT64_MAX, {}},
      {"-9223372036854775808", INT64_MIN, {}},
      {"9223372036854775808", 0, OverflowIntegerError},
      {"18446744073709551616", 0, OverflowIntegerError},
      {"99999999999999999999", 0, OverflowIntegerError},
      {"", 0, MalformedValueError},
      {"+1", 0, MalformedValueError},
      {"1.0", 0, MalformedValueError},
      {"1e3", 0, MalformedValueError},
      {"-", 0, MalformedValueError},
      {"--1", 0, MalformedValueError},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.in);
    auto [v, err] = ParseInt(B(r.in));
    EXPECT_EQ(v, r.want);
    if (r.err) {
      EXPECT_TRUE(core::Is(err, r.err)) << err.Message();
    } else {
      EXPECT_FALSE(err);
    }
  }
}

TEST(JsonParserParse, FloatBoolString) {
  EXPECT_DOUBLE_EQ(ParseFloat(B("-1.25e2")).value, -125);
  for (const char* bad : {"", "1x", "1e400", "abc", " 1"}) {
    SCOPED_TRACE(bad);
    auto [v, err] = ParseFloat(B(bad));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(core::Is(err, MalformedValueError));
  }
  EXPECT_TRUE(ParseBoolean(B("true")).value);
  EXPECT_TRUE(core::Is(ParseBoolean(B("True")).err, MalformedValueError));
  EXPECT_EQ(ParseString(B(R"(a\nb\u00e9)")).value, "a\nb\xC3\xA9");
  EXPECT_TRUE(core::Is(ParseString(B(R"(\x)")).err, MalformedValueError));
}

TEST(JsonParserParse, Unescape) {
  struct row {
    const char* name;
    std::string in;
    std::string want;
    bool ok;
  };
  const std::vector<row> rows = {
      {"pair", R"(\uD83D\uDE00)", "\xF0\x9F\x98\x80", true},
      {"e acute", R"(\u00e9)", "\xC3\xA9", true},
      {"table", R"(\"\\\/\b\f\n\r\t)", "\"\\/\b\f\n\r\t", true},
      {"nul", R"(a\u0000b)", std::string("a\0b", 3), true},
      {"lone high", R"(\uD83D)", "", false},
      {"high then text", R"(\uD83Dxxxxxx)", "", false},
      {"high then non-low", R"(\uD800\uE000)", "", false},
      {"high then high", R"(\uD800\uD800)", "", false},
      {"lone low", R"(\uDC00\uDC00)", "", false},
      {"high without u", R"(\uD83D\\DE00)", "", false},
      {"bad letter", R"(\x)", "", false},
      {"trailing", "ab\\", "", false},
      {"short u", R"(\u12)", "", false},
      {"bad hex", R"(\u12G4)", "", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<uint8_t> buf;
    auto [v, err] = Unescape(B(r.in), buf);
    if (r.ok) {
      EXPECT_FALSE(err);
      EXPECT_EQ(S(v), r.want);
    } else {
      EXPECT_TRUE(core::Is(err, MalformedStringEscapeError));
    }
  }
  // Without a backslash the input itself comes back; a large enough buffer is used as is.
  const std::string plain = "plain";
  std::vector<uint8_t> buf;
  EXPECT_EQ(Unescape(B(plain), buf).value.data(), B(plain).data());
  buf.reserve(64);
  const uint8_t* before = buf.data();
  EXPECT_EQ(Unescape(B(R"(\n)"), buf).value.data(), before);
  uint8_t small[3] = {0, 0, 0};
  EXPECT_EQ(WriteToBuffer(small, "hello"), 5u);
  EXPECT_EQ(S(ByteView(small, 3)), "hel");
}

TEST(JsonParserWalk, ArrayEach) {
  std::vector<std::string> seen;
  auto rec = [&](ByteView v, ValueType t, int64_t, const core::Error&) {
    seen.push_back(std::string(String(t)) + ":" + S(v));
  };
  auto [off, err] = ArrayEach(B(R"({"a":[1, "x" ,{"b":2},[3]]})"), rec, KeyPath(std::vector<std::string_view>{"a"}));
  EXPECT_FALSE(err);
  EXPECT_EQ(off, 25);
  EXPECT_EQ(seen, (std::vector<std::string>{"number:1", "string:x", "object:{\"b\":2}", "array:[3]"}));

  // A string element's offset is two past its opening quote.
  std::vector<int64_t> offs;
  (void)ArrayEach(B(R"(["ab",1])"), [&](ByteView, ValueType, int64_t o, const core::Error&) { offs.push_back(o); });
  EXPECT_EQ(offs, (std::vector<int64_t>{3, 6}));

  seen.clear();
  auto r2 = ArrayEach(B(R"({"a":1})"), rec);
  EXPECT_TRUE(core::Is(r2.err, MalformedArrayError));
  EXPECT_EQ(seen, (std::vector<std::string>{"string:a"}));

  seen.clear();
  EXPECT_FALSE(ArrayEach(B("[]"), rec).err);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(core::Is(ArrayEach(B(""), rec).err, MalformedObjectError));
  EXPECT_TRUE(core::Is(ArrayEach(B("   "), rec).err, MalformedJsonError));
  const std::string_view kz[] = {"z"};
  EXPECT_EQ(ArrayEach(B(R"({"a":[]})"), rec, KeyPath(kz)).value, -1);
  const std::string_view ka[] = {"a"};
  EXPECT_TRUE(core::Is(ArrayEach(B(R"({"a":{}})"), rec, KeyPath(ka)).err, MalformedArrayError));
  EXPECT_TRUE(core::Is(ArrayEach(B(R"({"a":[1,2)"), rec, KeyPath(ka)).err, MalformedArrayError));
  EXPECT_TRUE(core::Is(ArrayEach(B(R"([1,2 3])"), rec).err, MalformedArrayError));
}

TEST(JsonParserWalk, ObjectEach) {
  std::vector<std::string> seen;
  auto rec = [&](ByteView k, ByteView v, ValueType t, int64_t) {
    seen.push_back(S(k) + "=" + std::string(String(t)) + ":" + S(v));
    return core::Error{};
  };
  EXPECT_FALSE(ObjectEach(B(R"({"a\u0062":1, "c" : "d" , "e":{}})"), rec));
  EXPECT_EQ(seen, (std::vector<std::string>{"ab=number:1", "c=string:d", "e=object:{}"}));

  struct row {
    const char* name;
    const char* doc;
    core::Error err;
    size_t calls;
  };
  const std::vector<row> rows = {
      {"truncated after value", R"({"a":1)", MalformedObjectError, 1},
      {"truncated after comma", R"({"a":1,)", MalformedObjectError, 1},
      {"not an object", "[1]", MalformedObjectError, 0},
      {"empty", "", MalformedObjectError, 0},
      {"brace only", "{", MalformedJsonError, 0},
      {"empty object", " { } ", {}, 0},
      {"no colon", R"({"a" 1})", MalformedJsonError, 0},
      {"bad escape in name", R"({"\q":1})", MalformedStringEscapeError, 0},
      {"bad separator", R"({"a":1 "b":2})", MalformedObjectError, 1},
      {"value error", R"({"a":tru})", UnknownValueTypeError, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    seen.clear();
    core::Error err = ObjectEach(B(r.doc), rec);
    if (r.err) {
      EXPECT_TRUE(core::Is(err, r.err)) << err.Message();
    } else {
      EXPECT_FALSE(err);
    }
    EXPECT_EQ(seen.size(), r.calls);
  }
  const core::Error stop("stop");
  EXPECT_TRUE(
      core::Is(ObjectEach(B(R"({"a":1,"b":2})"), [&](ByteView, ByteView, ValueType, int64_t) { return stop; }), stop));
  const std::string_view kb[] = {"b"};
  seen.clear();
  EXPECT_FALSE(ObjectEach(B(R"({"a":{"x":1},"b":{"y":2}})"), rec, KeyPath(kb)));
  EXPECT_EQ(seen, (std::vector<std::string>{"y=number:2"}));
}

// EachKey passes over the values of members no path wants (numbers and
// literals up to what follows them, strings and containers at once), reads
// an answered string without the general lookup, and works out the paths
// below a member lazily when no path holds its name. Each row's answers
// (index:value, or index:! for an error) in callback order.
TEST(JsonParserWalk, EachKeyPassesOverWhatNoPathWants) {
  ForEachKernel([&] {
    const std::vector<std::vector<std::string_view>> paths = {{"a"}, {"b", "a"}, {"k"}};
    const std::vector<std::pair<std::string, std::string>> rows = {
        // Numbers and literals, with and without blanks, before the answers.
        {R"({"n":-1.5e3,"t":true , "f":false,"u":null,"a":1,"k":"v"})", "0:1 2:v"},
        {R"({"n":12 ,"k": "v" ,"a":[1]})", "2:v 0:[1]"},
        // Bytes that share the brackets' bits outside strings, in a container
        // passed over: none of them is a bracket.
        {R"({"v":{x|y~z:_},"w":[X,Y,Z,^,_],"a":2})", "0:2"},
        {"{\"v\":{\x7f:[~]},\"a\":3}", "0:3"},
        // An answered string: blanks before it, escapes in it, the member after.
        {R"({"k":  "x\"y" ,"a":"s"})", "2:x\\\"y 0:s"},
        // An unclosed answered string is reported as the lookup reports it.
        {R"({"k":"open)", "2:!"},
        // A literal glued to the next member: the walk reads on from there.
        {R"({"n":1"a":5})", "0:5"},
        // A member no path holds, whose value is followed by something that
        // is not a value's end, is walked into: the "a" inside it is not
        // b.a, though "b" was met before it.
        {R"({"b":{"z":0},"c":{"a":1} x,"a":5})", "0:5"},
        // Members passed over in a run, and what ends the run: a blank
        // before the ":", an escaped name, blanks or a stray token after a
        // value, an escaped quote in a value, an unclosed value.
        {R"({"x" :1,"n\u0061":{"a":0},"s":"v\"w","a":2})", "0:2"},
        {R"({"s":"v" ,"o":{"z":1} ,"t":[1] ,"a":3})", "0:3"},
        {R"({"s":"v" x,"a":4})", "0:4"},
        {R"({"s":"v","u":"w"x"a":6})", "0:6"},
        {R"({"s":"open)", ""},
        {R"({"s":"v","o":{"z":1)", ""},
    };
    for (const auto& [doc, want] : rows) {
      SCOPED_TRACE(doc);
      std::string got;
      EachKey(
          B(doc),
          [&](int idx, ByteView v, ValueType, const core::Error& err) {
            if (!got.empty()) got += " ";
            got += std::to_string(idx) + ":" + (err ? "!" : S(v));
          },
          paths);
      EXPECT_EQ(got, want);
    }
  });
}

TEST(JsonParserWalk, EachKey) {
  ForEachKernel([&] {
    const std::string doc = R"({"a":1,"b":{"c":[10,{"d":"x"}]}})";
    struct hit {
      int idx;
      std::string v;
      ValueType t;
      bool operator==(const hit&) const = default;
    };
    std::vector<hit> hits;
    auto cb = [&](int idx, ByteView v, ValueType t, const core::Error&) { hits.push_back({idx, S(v), t}); };
    std::vector<std::vector<std::string_view>> paths = {{"a"}, {"b", "c", "[1]", "d"}, {"z"}};
    EXPECT_EQ(EachKey(B(doc), cb, paths), -1);
    EXPECT_EQ(hits, (std::vector<hit>{{0, "1", ValueType::Number}, {1, "x", ValueType::String}}));
    hits.clear();
    paths.pop_back();
    EXPECT_EQ(EachKey(B(doc), cb, paths), static_cast<int64_t>(doc.find('[')));
    EXPECT_EQ(hits.size(), 2u);

    // An index that is not a decimal integer is a miss, not element 0.
    hits.clear();
    const std::vector<std::vector<std::string_view>> bad = {{"b", "c", "[x]"}, {"b", "c", "[0]"}};
    EXPECT_EQ(EachKey(B(doc), cb, bad), -1);
    EXPECT_EQ(hits, (std::vector<hit>{{1, "10", ValueType::Number}}));

    // Nested members, escaped names, string elements and several paths waiting at one array.
    hits.clear();
    const std::string doc2 = R"({"x":{"n\u0061me":"v"},"arr":["s",{"k":true},3],"y":2})";
    const std::vector<std::vector<std::string_view>> p2 = {{"x", "name"},  {"arr", "[0]"}, {"arr", "[1]", "k"},
                                                           {"arr", "[2]"}, {"y"},          {"name"}};
    EXPECT_EQ(EachKey(B(doc2), cb, p2), -1);
    EXPECT_EQ(hits, (std::vector<hit>{{0, "v", ValueType::String},
                                      {1, "s", ValueType::String},
                                      {2, "true", ValueType::Boolean},
                                      {3, "3", ValueType::Number},
                                      {4, "2", ValueType::Number}}));

    // The empty name is a name like any other.
    hits.clear();
    const std::vector<std::vector<std::string_view>> empty = {{""}, {"x"}, {"y", ""}};
    EXPECT_EQ(EachKey(B(R"({"":1,"x":2,"y":{"":3}})"), cb, empty), 19);
    EXPECT_EQ(hits, (std::vector<hit>{
                        {0, "1", ValueType::Number}, {1, "2", ValueType::Number}, {2, "3", ValueType::Number}}));

    // A member passed over still counts as the last one met at its depth:
    // after a stray "]" the array below it is not b's.
    hits.clear();
    const std::vector<std::vector<std::string_view>> elem = {{"b", "[0]"}};
    EXPECT_EQ(EachKey(B(R"({"b":1,"r":"x"]{[5]})"), cb, elem), -1);
    EXPECT_EQ(hits, std::vector<hit>{});
    EXPECT_EQ(EachKey(B(R"({"b":1,"r"]{[5]})"), cb, elem), 12);
    EXPECT_EQ(hits, (std::vector<hit>{{0, "5", ValueType::Number}}));

    // A member at depth 0 ends the pass with the -1 callback.
    hits.clear();
    EXPECT_EQ(EachKey(B(R"("a":1)"), cb, paths), -1);
    EXPECT_EQ(hits, (std::vector<hit>{{-1, "", ValueType::Unknown}}));
    EXPECT_EQ(EachKey(B(doc), cb, {}), -1);
  });
}

TEST(JsonParserEdit, Set) {
  struct row {
    const char* name;
    std::string doc;
    std::vector<std::string_view> keys;
    std::string value;
    std::string want;
    core::Error err;
  };
  const std::vector<row> rows = {
      {"into empty", "{}", {"a"}, "1", R"({"a":1})", {}},
      {"new member", R"({"a":1})", {"b"}, "2", R"({"a":1,"b":2})", {}},
      {"replace", R"({"a":1})", {"a"}, "2", R"({"a":2})", {}},
      {"replace string", R"({"a":"xy","b":1})", {"a"}, "[1]", R"({"a":[1],"b":1})", {}},
      {"nested new", R"({"a":{"b":1}})", {"a", "c", "d"}, "3", R"({"a":{"b":1,"c":{"d":3}}})", {}},
      {"append object", R"({"a":[{"b":1}]})", {"a", "[5]"}, R"({"c":2})", R"({"a":[{"b":1},{"c":2}]})", {}},
      {"append scalar", R"({"a":[1,2]})", {"a", "[5]"}, "3", R"({"a":[1,2,3]})", {}},
      {"append to empty array", R"({"a":[]})", {"a", "[0]"}, "3", R"({"a":[3]})", {}},
      {"replace element", R"({"a":[1,2]})", {"a", "[1]"}, "9", R"({"a":[1,9]})", {}},
      {"append nested", R"({"a":[1]})", {"a", "[3]", "b"}, "4", R"({"a":[1,{"b":4}]})", {}},
      {"member into element", R"({"a":[{"x":1}]})", {"a", "[0]", "y"}, "2", R"({"a":[{"x":1,"y":2}]})", {}},
      {"scalar replaced by object", R"({"a":5})", {"a", "b"}, "1", R"({"a":{"b":1}})", {}},
      {"empty object filled", R"({"a":{}})", {"a", "b"}, "1", R"({"a":{"b":1}})", {}},
      {"index under scalar", R"({"a":5})", {"a", "[0]"}, "1", R"({"a":[1]})", {}},
      {"escaped new name", R"({"a":1})", {"q\"x"}, "2", R"({"a":1,"q\"x":2})", {}},
      {"top-level array append", "[1]", {"[4]"}, "2", "[1,2]", {}},
      {"blank tail", "{\"a\":1} \n", {"b"}, "2", "{\"a\":1,\"b\":2} \n", {}},
      {"array with name", "[1]", {"a"}, "1", "", KeyPathNotFoundError},
      {"no keys", "{}", {}, "1", "", KeyPathNotFoundError},
      {"malformed", R"({"a":tru})", {"a"}, "1", "", UnknownValueTypeError},
      {"index into object top", "{}", {"[0]"}, "1", "", KeyPathNotFoundError},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string before = r.doc;
    auto [out, err] = Set(B(r.doc), B(r.value), KeyPath(r.keys));
    EXPECT_EQ(r.doc, before);
    if (r.err) {
      EXPECT_TRUE(core::Is(err, r.err)) << err.Message();
      continue;
    }
    ASSERT_FALSE(err) << err.Message();
    EXPECT_EQ(S(out), r.want);
    EXPECT_NE(out.data(), B(r.doc).data());
    // What was set at a member path is found again.
    if (std::none_of(r.keys.begin(), r.keys.end(), [](std::string_view k) { return k.starts_with('['); })) {
      GetResult g = Get(out.span(), KeyPath(r.keys));
      EXPECT_FALSE(g.err) << g.err.Message();
      EXPECT_EQ(S(g.value), r.value);
    }
  }
}

TEST(JsonParserEdit, Delete) {
  struct row {
    const char* name;
    std::string doc;
    std::vector<std::string_view> keys;
    std::string want;
  };
  const std::vector<row> rows = {
      {"first member", R"({"a":1,"b":2})", {"a"}, R"({"b":2})"},
      {"last member", R"({"a":1,"b":2})", {"b"}, R"({"a":1})"},
      {"middle element", "[1,2,3]", {"[1]"}, "[1,3]"},
      {"last element", "[1,2,3]", {"[2]"}, "[1,2]"},
      {"nested member", R"({"a":{"x":1,"y":[2]},"b":3})", {"a", "y"}, R"({"a":{"x":1},"b":3})"},
      {"member after space", R"({"a":1 ,"b":2})", {"a"}, R"({"b":2})"},
      {"missing", R"({"a":1})", {"z"}, R"({"a":1})"},
      {"ends after value", R"({"a":1)", {"a"}, R"({"a":1)"},
      {"no keys", R"({"a":1})", {}, ""},
      {"not an object", R"([1])", {"a"}, "[1]"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string before = r.doc;
    core::Bytes out = Delete(B(r.doc), KeyPath(r.keys));
    EXPECT_EQ(S(out), r.want);
    EXPECT_EQ(r.doc, before);
  }
}

TEST(JsonParserFuzz, EntryPoints) {
  EXPECT_EQ(FuzzParseString(B("a")), 1);
  EXPECT_EQ(FuzzParseString(B("")), 0);
  EXPECT_EQ(FuzzParseInt(B("12")), 1);
  EXPECT_EQ(FuzzParseFloat(B("x")), 0);
  EXPECT_EQ(FuzzParseBool(B("false")), 1);
  EXPECT_EQ(FuzzGetString(B(R"({"test":"v"})")), 1);
  EXPECT_EQ(FuzzGetInt(B(R"({"test":"v"})")), 0);
  EXPECT_EQ(FuzzGetFloat(B(R"({"test":2.5})")), 1);
  EXPECT_EQ(FuzzGetBoolean(B(R"({"test":true})")), 1);
  EXPECT_EQ(FuzzGetUnsafeString(B(R"({"x":1})")), 0);
  EXPECT_EQ(FuzzSet(B("{}")), 1);
  EXPECT_EQ(FuzzSet(B("[]")), 0);
  for (const char* in : {"", "{", "[", "{\"test\":", "\"", "{\"test\":1}", "[[[", "}}}"}) {
    EXPECT_EQ(FuzzDelete(B(in)), 1);
    EXPECT_EQ(FuzzObjectEach(B(in)), 1);
    EXPECT_EQ(FuzzEachKey(B(in)), 1);
    EXPECT_EQ(FuzzTokenStart(B(in)), 1);
  }
}

}  // namespace
}  // namespace jsonparser
