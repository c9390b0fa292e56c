// The INI reader over small fixture files: grammar, lexical errors with their
// positions, every field kind, and the warnings for data no field takes.
#include "inibind/inibind.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/io.h"
#include "test_records.h"

namespace {

using namespace inibind_test;
using Strings = std::vector<std::string>;

// Reads in binary mode so that CRLF line ends and invalid bytes reach the reader unchanged. The
// path is relative, so the tests must run from tests/inibind. If the file is missing, the test
// fails and the text read is empty.
std::string slurp(const std::string& name) {
  std::ifstream in("testdata/" + name, std::ios::binary);
  EXPECT_TRUE(in) << "cannot open testdata/" << name << " (the tests run in tests/inibind)";
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

core::Error readFixture(Config* cfg, const std::string& name) { return inibind::ReadStringInto(cfg, slurp(name)); }

// A fatal error stops reading and its message starts with the line and column, both counted from
// 1, of where the problem was found.
TEST(Read, FatalErrorsCarryTheirPosition) {
  struct Case {
    const char* file;
    const char* want;
  };
  // For lexical errors, "(and N more errors)" counts the further errors found after the one shown.
  const Case cases[] = {
      // grammar
      {"key_before_header.ini", "1:1: expected section header"},
      {"header_without_bracket.ini", "1:8: expected subsection name or right bracket"},
      {"header_stray_word.ini", "1:13: expected right bracket"},
      {"header_empty_subsection.ini", "1:9: empty subsection name"},
      {"header_without_name.ini", "1:3: expected section name"},
      {"header_then_key.ini", "1:10: expected EOL, EOF, or comment"},
      {"key_two_words.ini", "2:6: expected '='"},
      {"line_starts_with_equals.ini", "2:1: expected section header or variable declaration"},
      {"raw_then_word.ini", "2:21: expected EOL, EOF, or comment"},
      // lexical
      {"bom.ini", "1:1: illegal character U+FEFF"},
      {"nul_first.ini", "1:1: illegal character NUL (and 1 more errors)"},
      {"nul.ini", "2:5: illegal character NUL"},
      {"bad_utf8.ini", "2:18: illegal UTF-8 encoding"},
      {"unquoted_backslash.ini", "2:17: unquoted '\\' must be followed by new line or double quote"},
      {"unterminated_quote.ini", "2:17: string not terminated"},
      {"unterminated_raw.ini", "2:17: raw string not terminated"},
      {"underscore_key.ini", "2:6: illegal character U+005F '_'"},
      {"bad_escape_in_subsection.ini", "1:12: unknown escape sequence"},
      // values the field refuses
      {"bad_value_line7.ini",
       "7:18: failed to parse \"300\" as int8: integer overflow on token 300 at section \"Global\""},
      {"overflow_int8.ini",
       "2:9: failed to parse \"300\" as int8: integer overflow on token 300 at section \"Global\""},
      {"overflow_uint_negative.ini", "2:9: failed to parse \"-1\" as uint32: expected integer at section \"Global\""},
      {"upper_0x.ini", "2:11: failed to parse \"0X1F\" as int64: extra characters \"X1F\" at section \"Global\""},
      {"underscore_digits.ini",
       "2:12: failed to parse \"1_000\" as int64: extra characters \"_000\" at section \"Global\""},
      {"binary_prefix.ini",
       "2:12: failed to parse \"0b101\" as int64: extra characters \"b101\" at section \"Global\""},
      {"blank_string.ini", "2:14: blank value not supported for type at section \"Global\""},
      {"blank_int.ini", "2:4: blank value not supported for type at section \"Global\""},
      {"bad_bool.ini", "2:13: failed to parse bool `maybe` at section \"Global\""},
      {"bad_float.ini", "2:11: failed to parse \"1.5x\" as float64: extra characters \"x\" at section \"Global\""},
      {"bad_text_type.ini", "2:15: missing port at section \"Global\""},
      {"throwing_text_type.ini", "2:16: bad port at section \"Global\""},
      {"warning_then_fatal.ini",
       "3:10: failed to parse \"0x80\" as int8: integer overflow on token 0x80 at section \"Global\""},
      // sections of the wrong shape
      {"raw_duplicate.ini", "3:6: duplicate key in raw section at section \"Raw\""},
      {"bad_ident_mode.ini", "1:12: invalid ident (fancy) provided"},
      {"not_records_map.ini",
       "1:18: map field for section must have string keys and  pointer-to-struct values: section \"Not-Records\""},
      {"raw_of_records.ini", "1:9: map for raw section must have string keys and string values: section \"Rawish\""},
      {"scalar_section.ini", "1:9: field for section must be a map or a struct: section \"Scalar\""},
  };
  // A fatal error must never be reported as the warnings kind, even when warnings came before it,
  // as in warning_then_fatal.ini.
  for (const auto& c : cases) {
    Config cfg;
    core::Error err = readFixture(&cfg, c.file);
    EXPECT_EQ(err.Message(), c.want) << c.file;
    EXPECT_FALSE(core::Is(err, inibind::ErrWarnings)) << c.file;
  }
}

TEST(Read, FatalErrorsKeepTheirCause) {
  Config cfg;
  // core::Is finds the underlying cause inside the positioned error.
  EXPECT_TRUE(core::Is(readFixture(&cfg, "blank_int.ini"), inibind::errBlankUnsupported));
  EXPECT_TRUE(core::Is(readFixture(&cfg, "raw_duplicate.ini"), inibind::ErrDuplicateRawKey));
  // A bad value ends reading; what came before stays bound.
  Config partial;
  EXPECT_TRUE(readFixture(&partial, "bad_value_line7.ini"));
  EXPECT_TRUE(partial.Global.Flag);
  EXPECT_EQ(partial.Global.I16, 1);
}

// Keys or sections no field takes do not stop reading. Their messages are gathered over the whole
// text and returned as one error matching ErrWarnings, headed "warning:" for one and "warnings:"
// for more, with one message per line.
TEST(Read, WarningsAreGatheredOverTheWholeText) {
  struct Case {
    const char* file;
    const char* want;
    std::function<void(const Config&)> check;
  };
  // Expected results: an unknown section warns once for itself and once for each key in it. A
  // subsection on a plain section is refused together with its keys, so Flag stays false.
  const Case cases[] = {
      {"unknown_key.ini", "warning:\ncan't store data into key \"Nope\" at section \"Global\"\n",
       [](const Config& c) {
         EXPECT_TRUE(c.Global.Flag);
         EXPECT_EQ(c.Global.I8, 5);  // read after the unknown key
       }},
      {"unknown_keys_two.ini",
       "warnings:\ncan't store data into key \"Nope\" at section \"Global\"\n"
       "can't store data into key \"Also-Nope\" at section \"Global\"\n",
       [](const Config& c) { EXPECT_TRUE(c.Global.Flag); }},
      {"unknown_section.ini",
       "warnings:\ncan't store data at section \"Nowhere\"\ncan't store data into key \"a\" at section \"Nowhere\"\n"
       "can't store data into key \"b\" at section \"Nowhere\"\n",
       [](const Config& c) { EXPECT_TRUE(c.Global.Flag); }},
      {"warnings_pass_order.ini",
       "warnings:\ncan't store data into key \"Nope\" at section \"Global\"\n"
       "can't store data into key \"Not-A-Key\" at section \"Stream\", subsection \"s\"\n",
       [](const Config& c) { EXPECT_TRUE(c.Stream.Contains("s")); }},
      {"subsection_on_plain.ini",
       "warnings:\ncan't store data at section \"Global\"\ncan't store data into key \"Flag\" at section \"Global\"\n",
       [](const Config& c) { EXPECT_FALSE(c.Global.Flag); }},
      {"uservar_two_fields.ini",
       "warning:\ncan't store data into key \"uservar struct should only have one field besides Idxer\" at section "
       "\"Bad-Vars\"\n",
       nullptr},
      {"uservar_no_map.ini",
       "warning:\ncan't store data into key \"uservar struct should have a single map[inibind.Idx]*... field\" at "
       "section \"Bad-Vars2\"\n",
       nullptr},
      {"ambiguous_key.ini", "warning:\ncan't store data into key \"Dup\" at section \"Ambig\"\n",
       [](const Config& c) {
         // Dup exists in both bases, so it is ambiguous and neither copy is set. Own is set only
         // in the member its unqualified name reaches, not in Right's.
         EXPECT_EQ(c.Ambig.Own, 2);
         EXPECT_EQ(c.Ambig.Right::Own, 0);
         EXPECT_EQ(c.Ambig.Left::Dup, 0);
         EXPECT_EQ(c.Ambig.Right::Dup, 0);
       }},
  };
  for (const auto& c : cases) {
    Config cfg;
    core::Error err = readFixture(&cfg, c.file);
    EXPECT_EQ(err.Message(), c.want) << c.file;
    EXPECT_TRUE(core::Is(err, inibind::ErrWarnings)) << c.file;
    if (c.check) c.check(cfg);
  }
}

// Each fixture must read without any error, fatal or warning, before its checks run.
TEST(Read, Successes) {
  struct Case {
    const char* file;
    std::function<void(const Config&)> check;
  };
  const Case cases[] = {
      {"empty.ini", [](const Config& c) { EXPECT_FALSE(c.Global.Flag); }},
      {"comments_only.ini", [](const Config& c) { EXPECT_TRUE(c.Stream.empty()); }},
      {"values.ini",
       [](const Config& c) {
         // Values here come from a free-form section. vals gives every value stored for a name, in
         // order.
         const VarSection& a = c.Attach;
         EXPECT_EQ(vals(a, "plain"), Strings{"a b"});
         EXPECT_EQ(vals(a, "quoted"), Strings{"a  b"});
         EXPECT_EQ(vals(a, "hash"), Strings{"x#y;z"});
         EXPECT_EQ(vals(a, "cont"), Strings{"one  two"});
         // Escapes inside quotes become tab, newline, double quote and backslash.
         EXPECT_EQ(vals(a, "esc"), Strings{"tab\there\nnl \"q\" back\\slash"});
         EXPECT_EQ(vals(a, "outside"), Strings{"say\"hi\""});
         EXPECT_EQ(vals(a, "raw"), Strings{"a\\\"b #;"});
         EXPECT_EQ(vals(a, "rawml"), Strings{"line1\nline2"});
         EXPECT_EQ(vals(a, "mixed"), Strings{"pre  mid  post"});
         // A key with an empty value still stores one entry, the empty string.
         EXPECT_EQ(vals(a, "empty"), Strings{""});
         EXPECT_EQ(vals(a, "brackets"), Strings{"[x] = y"});
       }},
      {"crlf.ini",
       [](const Config& c) {
         // CRLF line ends are accepted, and the carriage returns do not end up in the values.
         EXPECT_EQ(c.Global.Ingest_Secret, "s3cret");
         EXPECT_EQ(c.Global.Target, (Strings{"a  b", "c"}));
         EXPECT_TRUE(c.Global.Flag);
       }},
      {"kinds.ini",
       [](const Config& c) {
         const GlobalCfg& g = c.Global;
         EXPECT_EQ(g.Ingest_Secret, "s3cret with blanks");
         EXPECT_TRUE(g.Flag);
         EXPECT_TRUE(g.Enable_Compression);  // embedded one level down
         EXPECT_EQ(g.Deep_Key, "found");     // two levels down
         EXPECT_EQ(g.I8, -128);
         EXPECT_EQ(g.I16, 17);  // a leading zero is no octal prefix by default
         EXPECT_EQ(g.I32, INT32_MIN);
         EXPECT_EQ(g.I64, INT64_MAX);
         EXPECT_EQ(g.Plain_Int, 42);
         EXPECT_EQ(g.U8, 255);
         EXPECT_EQ(g.U16, 65535);
         EXPECT_EQ(g.U32, 16u);
         EXPECT_EQ(g.U64, UINT64_MAX);
         EXPECT_EQ(g.F32, 1.5f);
         EXPECT_EQ(g.F64, -2500.0);
         EXPECT_EQ(g.Target, (Strings{"10.0.0.1", "10.0.0.2", "10.0.0.3"}));
         EXPECT_EQ(g.Nums, (std::vector<int>{1, 2}));
         EXPECT_EQ(g.Flags, (std::vector<bool>{true, true, true, true, false, false, false, false}));
         EXPECT_EQ(g.Maybe, 7);
         EXPECT_EQ(g.Opt_List, Strings{"x"});
         EXPECT_EQ(g.Mode, Level::kEight);  // the program's own integer type reads octal
         EXPECT_EQ(g.Oct_Only, 15);
         EXPECT_EQ(g.Any_Base, 3);
         EXPECT_EQ(g.Renamed, "renamed");
         EXPECT_EQ(g.Addr.host, "host");
         EXPECT_EQ(g.Addr.port, 80);
         EXPECT_EQ(g.internal_note, "untouched");
       }},
      {"list_reset.ini",
       [](const Config& c) {
         EXPECT_EQ(c.Global.Target, Strings{"c"});
         ASSERT_TRUE(c.Global.Opt_List.has_value());  // a key alone makes the list, empty
         EXPECT_TRUE(c.Global.Opt_List->empty());
         EXPECT_FALSE(c.Global.Maybe.has_value());
       }},
      {"section_twice.ini",
       [](const Config& c) {
         // A section header that appears twice keeps filling the same record: lists gain entries
         // and scalars take the last value.
         EXPECT_EQ(c.Global.Target, (Strings{"a", "b"}));
         EXPECT_EQ(c.Global.I8, 2);
       }},
      {"raw_section.ini",
       [](const Config& c) {
         // A raw section keeps keys exactly as written, in order of appearance, so keys differing
         // only in case are separate. A key with no value maps to an empty string.
         EXPECT_EQ(c.Raw.Keys(), (Strings{"Some-Key", "some-key", "alone"}));
         EXPECT_EQ(*c.Raw.Find("Some-Key"), "v1");
         EXPECT_EQ(*c.Raw.Find("some-key"), "v2");
         EXPECT_EQ(*c.Raw.Find("alone"), "");
       }},
      {"regex_keys.ini",
       [](const Config& c) {
         // With ident=regex, keys containing underscores reach their fields, and that mode ends
         // with the section.
         EXPECT_EQ(c.Regexy.Under_score, "a");
         EXPECT_EQ(c.Regexy._lead, "b");
         EXPECT_TRUE(c.Global.Flag);  // the next section scans in the default mode again
       }},
      {"free_form.ini",
       [](const Config& c) {
         // Names keep the first spelling seen, and lookups ignore case.
         EXPECT_EQ(c.Attach.Names(), (Strings{"Path", "region"}));
         EXPECT_EQ(vals(c.Attach, "path"), (Strings{"/a", "/b", "/c"}));
         EXPECT_TRUE(vals(c.Attach, "REGION").empty());  // emptied by the key alone
         // Each subsection of Preprocessor becomes its own free-form section, kept in header
         // order.
         EXPECT_EQ(c.Preprocessor.Keys(), (Strings{"p1", "p2"}));
         const VarSection& p1 = *c.Preprocessor.Find("p1");
         EXPECT_EQ(vals(p1, "type"), Strings{"regexextract"});
         EXPECT_EQ(vals(p1, "Regex"), (Strings{"a", "b"}));
         EXPECT_EQ(vals(*c.Preprocessor.Find("p2"), "Type"), Strings{"gzip"});
         // Cased keeps both spellings apart. The values checked show that Key ends with 3 and KEY
         // with 2, and a third spelling finds nothing.
         EXPECT_EQ(c.Cased.Names(), (Strings{"Key", "KEY"}));
         EXPECT_EQ(*c.Cased.Vals.Find(c.Cased.Idx("Key")), "3");
         EXPECT_EQ(*c.Cased.Vals.Find(c.Cased.Idx("KEY")), "2");
         EXPECT_TRUE(c.Cased.Idx("key").empty());
       }},
  };
  for (const auto& c : cases) {
    Config cfg;
    core::Error err = readFixture(&cfg, c.file);
    EXPECT_FALSE(err) << c.file << ": " << err.Message();
    c.check(cfg);
  }
}

// Each new subsection record starts as a copy of Default_Stream's listed fields, then takes its
// own keys. Subsection names are kept in order of first header, are case-sensitive ("b" and "B"
// differ) and may be empty.
TEST(Read, SubsectionsStartFromTheDefaultRecord) {
  Config cfg;
  cfg.Default_Stream.hidden = "not copied";
  ASSERT_FALSE(readFixture(&cfg, "streams.ini"));
  EXPECT_EQ(cfg.Stream.Keys(), (Strings{"b", "a", "B", ""}));
  const StreamCfg& b = *cfg.Stream.Find("b");
  EXPECT_EQ(b.Tag_Name, "tag-b");
  EXPECT_EQ(b.Args, (Strings{"--default", "--b", "--b2"}));  // one record for both headers
  EXPECT_TRUE(b.Enabled);
  EXPECT_EQ(b.hidden, "h");  // unlisted fields are not copied
  const StreamCfg& a = *cfg.Stream.Find("a");
  EXPECT_EQ(a.Tag_Name, "tag-a");
  EXPECT_EQ(a.Args, Strings{"--default"});
  EXPECT_EQ(cfg.Stream.Find("B")->Tag_Name, "upper");
  EXPECT_EQ(cfg.Stream.Find("")->Tag_Name, "unnamed");
  EXPECT_EQ(cfg.Default_Stream.Args, Strings{"--default"});  // the default itself is unchanged
}

// A second read into the same Config appends to list fields and replaces scalar fields, in
// subsections as well.
TEST(Read, ReadingAgainAddsToListsAndReplacesValues) {
  // The way overlay files are read on top of the main file.
  Config cfg;
  ASSERT_FALSE(inibind::ReadStringInto(&cfg, "[Global]\nTarget = a\nI8 = 1\n[Stream \"s\"]\nArgs = x\n"));
  ASSERT_FALSE(inibind::ReadStringInto(&cfg, "[Global]\nTarget = b\nI8 = 2\n[Stream \"s\"]\nArgs = y\n"));
  EXPECT_EQ(cfg.Global.Target, (Strings{"a", "b"}));
  EXPECT_EQ(cfg.Global.I8, 2);
  EXPECT_EQ(cfg.Stream.Find("s")->Args, (Strings{"x", "y"}));
}

// Hands out one byte per Read so the reader's loop runs once per byte. At the end it returns 0
// bytes with fail_ when set, otherwise core::ErrEOF.
class ChunkReader final : public core::Reader {
 public:
  ChunkReader(std::string s, core::Error fail) : s_(std::move(s)), fail_(std::move(fail)) {}
  core::Result<int64_t> Read(std::span<uint8_t> p) override {
    if (pos_ >= s_.size()) return {0, fail_ ? fail_ : core::ErrEOF};
    p[0] = static_cast<uint8_t>(s_[pos_++]);  // one byte at a time
    return {1, {}};
  }

 private:
  std::string s_;
  size_t pos_ = 0;
  core::Error fail_;
};

// Returns no bytes and no error on every call, which ReadInto must report as ErrNoProgress instead
// of looping.
class StuckReader final : public core::Reader {
 public:
  core::Result<int64_t> Read(std::span<uint8_t>) override { return {0, {}}; }
};

TEST(Read, FromAReader) {
  Config cfg;
  ChunkReader ok("[Global]\nFlag\n", {});
  EXPECT_FALSE(inibind::ReadInto(&cfg, ok));
  EXPECT_TRUE(cfg.Global.Flag);

  const core::Error broken{"disk on fire"};
  ChunkReader bad("[Global]\n", broken);
  // An error other than EOF from the reader comes back unchanged.
  EXPECT_EQ(inibind::ReadInto(&cfg, bad), broken);

  StuckReader stuck;
  EXPECT_EQ(inibind::ReadInto(&cfg, stuck), inibind::ErrNoProgress);
}

TEST(Read, AValueOfManyBadBytesIsOneErrorWithACount) {
  // Each bad byte is a lexical error; the list keeps a few and counts the
  // rest, so a large text of them cannot exhaust memory.
  Config cfg;
  // "Ingest-Secret = " is 16 characters, so the first bad byte is at column 17. 1 << 20 is 1048576
  // bad bytes: one is shown and 1048575 are counted.
  std::string text = "[Global]\nIngest-Secret = " + std::string(1 << 20, '\xff') + "\n";
  EXPECT_EQ(inibind::ReadStringInto(&cfg, text).Message(), "2:17: illegal UTF-8 encoding (and 1048575 more errors)");
  text = "[Global]\nIngest-Secret = \xff\xff\n";
  // With two bad bytes, one is shown and 1 is counted.
  EXPECT_EQ(inibind::ReadStringInto(&cfg, text).Message(), "2:17: illegal UTF-8 encoding (and 1 more errors)");
}

TEST(Read, NullRecord) {
  Config* none = nullptr;
  // Text with no section header needs no record, so a null pointer passes. The header "[Global]"
  // is 8 characters, so the error reported against it is placed at column 9.
  EXPECT_FALSE(inibind::ReadStringInto(none, "# nothing to bind\n"));
  core::Error err = inibind::ReadStringInto(none, "[Global]\n");
  EXPECT_EQ(err.Message(), "1:9: config must be a pointer to a struct");
  EXPECT_TRUE(core::Is(err, inibind::ErrConfigNotPointer));
}

TEST(Unquote, Table) {
  struct Case {
    const char* name;
    const char* in;
    const char* want;
    core::Error err;
  };
  // Double quotes may open and close anywhere and are dropped. A backslash before a newline joins
  // lines only outside quotes. An unclosed quote is reported in preference to a bad escape.
  const Case cases[] = {
      {"plain", "abc", "abc", {}},
      {"quotes dropped anywhere", "a\"b c\"d", "ab cd", {}},
      {"escapes", "\"\\\\ \\\" \\n \\t\"", "\\ \" \n \t", {}},
      {"continued line", "a\\\nb", "ab", {}},
      {"line feed escape inside quotes", "\"a\\\nb\"", "", inibind::ErrInvalidEscapeSequence},
      {"unknown escape", "a\\qb", "", inibind::ErrInvalidEscapeSequence},
      {"trailing backslash", "a\\", "", inibind::ErrInvalidEscapeSequence},
      {"missing end quote", "\"abc", "", inibind::ErrMissingEndQuote},
      {"missing end quote wins", "\"a\\", "", inibind::ErrMissingEndQuote},
  };
  for (const auto& c : cases) {
    // unquote returns either the unquoted text or the error, and never both.
    auto got = inibind::unquote(c.in);
    if (c.err) {
      ASSERT_FALSE(got.has_value()) << c.name;
      EXPECT_EQ(got.error(), c.err) << c.name;
    } else {
      ASSERT_TRUE(got.has_value()) << c.name;
      EXPECT_EQ(*got, c.want) << c.name;
    }
  }
}

}  // namespace
