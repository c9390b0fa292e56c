/*
 * Tests the command-line flag parser: a table of argument lists is run through Parse, and each
 * case is checked against either an exact error text or the bound fields plus the arguments left
 * over. makeSet registers two string flags and two bool flags against one Values record, and each
 * test builds a fresh pair. Further tests check that Given tells a named flag from a defaulted
 * one, check the exact Usage text, and check which spellings ParseBool accepts.
 */
#include "ingesters/base/flags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ingesters::base {
namespace {

// The string fields start as "unset", so the "no arguments" case shows that each field ends up
// holding the default given in makeSet, not its starting value.
struct Values {
  std::string file = "unset";
  std::string shm = "unset";
  bool verbose = false;
  bool version = true;  // default given below is false: Bool must reset it
};

// The FlagSet is given pointers into v, and Parse writes through them. So v must outlive the
// returned set, which is why each test declares both in the same scope.
FlagSet makeSet(Values& v) {
  FlagSet fs("prog");
  fs.String(&v.file, "config-file", "/etc/default.conf", "Location for configuration file");
  fs.String(&v.shm, "stderr", "", "Redirect stderr to a shared memory file");
  fs.Bool(&v.verbose, "v", false, "Display verbose status updates to stdout");
  fs.Bool(&v.version, "version", false, "Print the version information and exit");
  return fs;
}

TEST(FlagSet, Parse) {
  // Members after err default to the values makeSet registers, so a case lists only the fields it
  // changes. Aggregate initialisation fills them by position: "bool with two dashes" sets only
  // version to true.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string err;  // empty: success
    std::string file = "/etc/default.conf";
    std::string shm = "";
    bool verbose = false;
    bool version = false;
    std::vector<std::string> rest = {};
  } cases[] = {
      {"no arguments", {}, ""},
      {"one dash, separate value", {"-config-file", "/a.conf"}, "", "/a.conf"},
      {"two dashes, separate value", {"--config-file", "/a.conf"}, "", "/a.conf"},
      {"value after equals", {"-config-file=/a.conf"}, "", "/a.conf"},
      {"two dashes and equals", {"--config-file=/a=b.conf"}, "", "/a=b.conf"},
      {"empty value after equals", {"-stderr="}, "", "/etc/default.conf", ""},
      {"a value that looks like a flag is still the value", {"-stderr", "-v"}, "", "/etc/default.conf", "-v"},
      {"bool alone", {"-v"}, "", "/etc/default.conf", "", true},
      {"bool with two dashes", {"--version"}, "", "/etc/default.conf", "", false, true},
      {"bool explicitly false", {"-v=false", "-version=T"}, "", "/etc/default.conf", "", false, true},
      {"bool does not take the next argument", {"-v", "false"}, "", "/etc/default.conf", "", true, false, {"false"}},
      {"stops at the first non-flag",
       {"-v", "run", "-version"},
       "",
       "/etc/default.conf",
       "",
       true,
       false,
       {"run", "-version"}},
      {"a lone dash is not a flag", {"-", "-v"}, "", "/etc/default.conf", "", false, false, {"-", "-v"}},
      {"double dash ends the flags", {"--", "-v"}, "", "/etc/default.conf", "", false, false, {"-v"}},
      {"later value wins", {"-config-file", "/a", "-config-file=/b"}, "", "/b"},
      {"undefined flag", {"-nope"}, "flag provided but not defined: -nope"},
      {"undefined flag with value", {"--nope=1"}, "flag provided but not defined: -nope"},
      {"three dashes", {"---v"}, "bad flag syntax: ---v"},
      {"no name before equals", {"-=x"}, "bad flag syntax: -=x"},
      {"missing value", {"-config-file"}, "flag needs an argument: -config-file"},
      {"bad boolean", {"-v=yes"}, "invalid boolean value \"yes\" for -v: parse error"},
      {"help", {"-h"}, "flag: help requested"},
      {"long help", {"--help"}, "flag: help requested"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record and set for every case keeps a value parsed in one case from showing up in
    // the next.
    Values v;
    FlagSet fs = makeSet(v);
    const core::Error err = fs.Parse(c.args);
    if (!c.err.empty()) {
      ASSERT_TRUE(err);
      EXPECT_EQ(err.Message(), c.err);
      // Only the help cases also check identity, because a caller can tell ErrHelp apart from a
      // real syntax error.
      if (c.err == "flag: help requested") {
        EXPECT_TRUE(core::Is(err, ErrHelp));
      }
      // On error the fields and leftovers are not compared; a partly parsed command line is not
      // specified.
      continue;
    }
    ASSERT_FALSE(err) << err.Message();
    EXPECT_EQ(v.file, c.file);
    EXPECT_EQ(v.shm, c.shm);
    EXPECT_EQ(v.verbose, c.verbose);
    EXPECT_EQ(v.version, c.version);
    // Parsing stops at the first non-flag, a lone "-", or "--". For {"-v", "run", "-version"} the
    // leftovers are {"run", "-version"}, while "--" itself is dropped.
    EXPECT_EQ(fs.Args(), c.rest);
  }
}

TEST(FlagSet, GivenTellsSetFromDefault) {
  Values v;
  FlagSet fs = makeSet(v);
  // The value given equals the default, so Given must track whether the flag was named, not
  // compare values.
  ASSERT_FALSE(fs.Parse({"-stderr", ""}));
  EXPECT_TRUE(fs.Given("stderr"));
  EXPECT_FALSE(fs.Given("config-file"));
  EXPECT_FALSE(fs.Given("no-such-flag"));
}

// Flags are sorted by name. A string flag prints its type word and puts its description on an
// indented line after a tab. The default is quoted only when it is non-empty and not a false bool.
// The one-letter "-v" keeps its description on the same line.
TEST(FlagSet, UsageListsFlagsInNameOrder) {
  Values v;
  FlagSet fs = makeSet(v);
  EXPECT_EQ(fs.Usage(),
            "Usage of prog:\n"
            "  -config-file string\n"
            "    \tLocation for configuration file (default \"/etc/default.conf\")\n"
            "  -stderr string\n"
            "    \tRedirect stderr to a shared memory file\n"
            "  -v\tDisplay verbose status updates to stdout\n"
            "  -version\n"
            "    \tPrint the version information and exit\n");
}

TEST(ParseBool, AcceptsGoForms) {
  struct Case {
    const char* in;
    bool ok;
    bool value;
  } cases[] = {{"1", true, true},      {"t", true, true},      {"T", true, true},      {"TRUE", true, true},
               {"true", true, true},   {"True", true, true},   {"0", true, false},     {"f", true, false},
               {"F", true, false},     {"FALSE", true, false}, {"false", true, false}, {"False", true, false},
               {"tRUE", false, false}, {"yes", false, false},  {"", false, false},     {" true", false, false}};
  for (const auto& c : cases) {
    // v starts as the opposite of the expected result, so a successful call that never writes v is
    // caught.
    bool v = !c.value;
    EXPECT_EQ(ParseBool(c.in, &v), c.ok) << c.in;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.in;
    }
  }
}

}  // namespace
}  // namespace ingesters::base
