// The system's own packages ipfix and config as plugin programs see them:
// a program per package that uses every declaration the package offers, run
// as a command (its output must be the .out file beside it), and programs
// run as "plugin" preprocessors of a chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/gofmt.h"
#include "ingest/config/load.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/plugin/engine.h"
#include "ingest/processors/plugin/goengine/engine.h"
#include "ingest/processors/plugin/packages.h"
#include "ingest/processors/registry.h"
#include "ingest/processors/section.h"
#include "inibind/types/scan.h"
#include "support/assert_ok.h"

namespace ingest::processors::plugin::goengine {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(VARNETTA_SOURCE_DIR) / "tests/ingest/processors/plugin/testdata/own";

// Reads the whole file in binary mode, so the bytes compared against program output are exact. A
// file that cannot be opened records a failure but still returns an empty string, so the test goes
// on and fails at its comparison.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  EXPECT_TRUE(in) << p;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A builtin package for programs that never call Execute.
class NoBuiltin final : public Builtin {
 public:
  // Every call fails with "not a plugin host", so a command program that tries to register a
  // preprocessor gets an error instead of a chain.
  core::Error Execute(Registration) override { return core::Error("not a plugin host"); }
};

// Compiles and runs one file from kData as main.go against the full package table and NoBuiltin.
// The result carries the program's stdout in out, its error text in err and its exit status in
// status.
CommandResult run(const std::string& file) {
  Importer imp(Packages(), std::make_shared<NoBuiltin>());
  return RunCommand({{"main.go", readFile(kData / file)}}, imp, core::Context::Background());
}

TEST(GoEngineOwnPackages, IpfixEveryDeclaration) {
  CommandResult got = run("ipfix_all.go");
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.out, readFile(kData / "ipfix_all.out"));
}

TEST(GoEngineOwnPackages, ConfigEveryDeclaration) {
  // These variables stay set in the process after this test, since nothing restores them. The list
  // value holds spaces and an empty item.
  ASSERT_EQ(setenv("PLUGIN_TEST_NAME", "from-env", 1), 0);
  ASSERT_EQ(setenv("PLUGIN_TEST_PORT", "70000", 1), 0);
  ASSERT_EQ(setenv("PLUGIN_TEST_LIST", " a, b,,c ", 1), 0);
  ASSERT_EQ(setenv("PLUGIN_TEST_FLAG", "yes", 1), 0);
  // Unset explicitly so the program sees the variable as absent, whatever the environment running
  // the tests holds.
  ASSERT_EQ(unsetenv("PLUGIN_TEST_UNSET"), 0);
  CommandResult got = run("config_all.go");
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.out, readFile(kData / "config_all.out"));
}

// ---- Loading a program's own record --------------------------------------------------------------

// The record of config_load.go, as a C++ record read by the process's own
// loader: each text must give the program the same values and errors.
enum class TLevel : int64_t {};
struct TWord {
  std::string v;
  // Because the type has UnmarshalText, the loader hands it the raw value. ScanWord accepts a
  // single word: the case "Word = two words" expects "extra characters".
  core::Error UnmarshalText(std::string_view s) { return inibind::types::scan_internal::ScanWord(s, "string", &v); }
};
// A field type with nothing to bind to: the case "Other = 1" expects "unsupported type".
struct TOpaque {};
// Inherits Enable_Compression from IngestStreamConfig, which dumpOf prints as comp=.
struct TGlobal : config::IngestStreamConfig {
  std::string Name;
  TWord Word;
  bool Flag = false;
  int8_t Small = 0;
  uint16_t Port = 0;
  int64_t Count = 0;
  TLevel Mode{};
  double Ratio = 0;
  float Half = 0;
  std::vector<std::string> Item;
  std::vector<int32_t> Num;
  std::optional<int64_t> Opt;
  std::optional<std::vector<std::string>> Opts;
  int64_t Hexy = 0;
  TOpaque Other;
};
// Key names are matched without regard to case, with underscores read as dashes: "COUNT" sets
// Count and "Enable-Compression" sets the base field. The tag on Hexy binds it to the key
// Hex-Only, and the first case shows "ff" read as 255.
INIBIND_FIELDS(TGlobal, INIBIND_BASE(config::IngestStreamConfig), INIBIND_FIELD(Name), INIBIND_FIELD(Word),
               INIBIND_FIELD(Flag), INIBIND_FIELD(Small), INIBIND_FIELD(Port), INIBIND_FIELD(Count),
               INIBIND_FIELD(Mode), INIBIND_FIELD(Ratio), INIBIND_FIELD(Half), INIBIND_FIELD(Item), INIBIND_FIELD(Num),
               INIBIND_FIELD(Opt), INIBIND_FIELD(Opts), INIBIND_FIELD_TAG(Hexy, "hex-only,int=h"), INIBIND_FIELD(Other))
struct TStream {
  std::string Tag_Name;
  std::vector<std::string> Match;
};
// Tag_Name is written in the texts as Tag-Name.
INIBIND_FIELDS(TStream, INIBIND_FIELD(Tag_Name), INIBIND_FIELD(Match))
struct TFile {
  TGlobal Global;
  // The values of [Default-Stream] seed each [Stream "x"] section the text creates. The case with
  // "a", "pre" and "A" shows a stream that already exists, "pre" with tag t0, keeping its own tag
  // and match list.
  TStream Default_Stream;
  inibind::SectionMap<TStream> Stream;
  inibind::SectionMap<config::VariableConfig> Preprocessor;
  // Binds to the section named Raw. The cases show keys taken as written ("K1" and "k1" are
  // distinct), an underscore in a key rejected, and a repeated key rejected as a duplicate.
  inibind::SectionMap<std::string> Raw;
  // Cannot be bound: the case "[Bad \"x\"]" expects the loader's message about string keys and
  // pointer-to-struct values.
  inibind::SectionMap<int> Bad;
};
INIBIND_FIELDS(TFile, INIBIND_FIELD(Global), INIBIND_FIELD(Default_Stream), INIBIND_FIELD(Stream),
               INIBIND_FIELD(Preprocessor), INIBIND_FIELD_TAG(Raw, ",section=raw"), INIBIND_FIELD(Bad))

std::string listOf(const std::vector<std::string>& l) {
  // Formats a list as [a,b] with no spaces and [] when empty, the form config_load.go prints.
  std::string s = "[";
  for (size_t i = 0; i < l.size(); ++i) s += (i > 0 ? "," : "") + l[i];
  return s + "]";
}

// What config_load.go prints for its record.
std::string dumpOf(const TFile& f, const core::Error& err) {
  const TGlobal& g = f.Global;
  std::string b =
      core::Sprintf("comp=%v name=%q word=%q flag=%v small=%d port=%d count=%d mode=%d ratio=%g half=%g item=%s num=[",
                    g.Enable_Compression, g.Name, g.Word.v, g.Flag, g.Small, g.Port, g.Count,
                    static_cast<int64_t>(g.Mode), g.Ratio, static_cast<double>(g.Half), listOf(g.Item));
  for (size_t i = 0; i < g.Num.size(); ++i) b += (i > 0 ? "," : "") + std::to_string(g.Num[i]);
  // An absent optional prints as nil. A present one prints its value, even 0 or an empty list.
  b += "] opt=" + (g.Opt ? std::to_string(*g.Opt) : std::string("nil"));
  b += " opts=" + (g.Opts ? listOf(*g.Opts) : std::string("nil"));
  b += core::Sprintf(" hexy=%d\n", g.Hexy);
  b += core::Sprintf("default tag=%q match=%s\n", f.Default_Stream.Tag_Name, listOf(f.Default_Stream.Match));
  // Copied into a std::map so streams print in byte order: "A" sorts before "a", which sorts
  // before "pre", as the expected block shows.
  std::map<std::string, const TStream*> streams;
  for (const auto& [k, v] : f.Stream) streams[k] = &v;
  for (const auto& [k, v] : streams)
    b += core::Sprintf("stream %q tag=%q match=%s\n", k, v->Tag_Name, listOf(v->Match));
  std::map<std::string, const config::VariableConfig*> pps;
  for (const auto& [k, v] : f.Preprocessor) pps[k] = &v;
  for (const auto& [k, vc] : pps) {
    b += core::Sprintf("pp %q", k);
    std::map<std::string, std::vector<std::string>> vals;
    // Vals may be absent. Each key's values are gathered under idx.Name() and sorted, so p1 prints
    // Path before Type, and the key-only "Empty" prints as [].
    if (vc->Vals) {
      for (const auto& [idx, l] : *vc->Vals) vals[idx.Name()] = l;
    }
    for (const auto& [n, l] : vals) b += " " + n + "=" + listOf(l);
    b += "\n";
  }
  std::map<std::string, std::string> raw(f.Raw.begin(), f.Raw.end());
  for (const auto& [k, v] : raw) b += core::Sprintf("raw %q=%q\n", k, v);
  // The error is appended after the values, so a load that fails halfway is still checked for what
  // it stored before failing.
  if (err) b += "err=" + err.Message() + "\n";
  return b + "--\n";
}

TEST(GoEngineConfigLoad, ProgramRecordsReadAsTheProcessReadsItsOwn) {
  // Worked cases: Item starts preset to [p], so two Item keys give [p,x,y], but a blank Item
  // clears it and "Item = 1, Item, Item = 2" ends as [2]. 017 reads as 15 into the enum Mode and
  // as 17 into Count, while 0X1F gives 31 for both. Loading stops at the first error, so "Name =
  // second" after a bad Small never applies.
  struct Case {
    std::string text;
    std::string want;  // a text the program's block must hold
  } cases[] = {
      {"[Global]\nEnable-Compression = yes\nname = \"a b\"\nWord = w1\nFlag\nSmall = -0x10\nPort = 65535\n"
       "COUNT = 017\nMode = 017\nRatio = 1.5e3\nHalf = 0.25\nItem = x\nItem = y\nNum = 1\nNum = -2\nOpt = 5\n"
       "Opts = a\nOpts = b\nHex-Only = ff\n",
       "comp=true name=\"a b\" word=\"w1\" flag=true small=-16 port=65535 count=17 mode=15 ratio=1500 half=0.25 "
       "item=[p,x,y] num=[1,-2] opt=5 opts=[a,b] hexy=255"},
      {"[Default-Stream]\nTag-Name = dflt\nMatch = d\n[Stream \"a\"]\nMatch = e\n[Stream \"pre\"]\nMatch = f\n"
       "[Stream \"A\"]\n",
       "stream \"A\" tag=\"dflt\" match=[d]\nstream \"a\" tag=\"dflt\" match=[d,e]\nstream \"pre\" tag=\"t0\" "
       "match=[f]"},
      {"[Preprocessor \"p1\"]\nType = plugin\nPath = /a\nPATH = /b\n[Preprocessor \"p2\"]\nEmpty\n",
       "pp \"p1\" Path=[/a,/b] Type=[plugin]\npp \"p2\" Empty=[]"},
      {"[Raw]\nK1 = v1\nk1 = v2\n", "raw \"K1\"=\"v1\"\nraw \"k1\"=\"v2\""},
      {"[Raw]\nK_1 = v1\n", "err=2:2: illegal character U+005F '_'"},
      {"[Raw]\nk = 1\nk = 2\n", "duplicate key in raw section at section \"Raw\""},
      {"[Global]\nItem = 1\nItem\nItem = 2\n", "item=[2]"},
      {"[Global]\nSmall = 300\n", "err=2:12: failed to parse \"300\" as int8"},
      {"[Global]\nPort = -1\n", "err=2:10:"},
      {"[Global]\nFlag = maybe\n", "failed to parse bool `maybe` at section \"Global\""},
      {"[Global]\nName\n", "blank value not supported for type"},
      {"[Global]\nWord = two words\n", "extra characters"},
      {"[Global]\nHalf = 1e39\n", "err="},
      {"[Global]\nMode = 0X1F\nCount = 0X1F\n", "mode=31 ratio=0 half=0 item=[p] num=[] opt=nil opts=nil hexy=0"},
      {"[Global]\nOther = 1\n", "err=2:10: unsupported type at section \"Global\""},
      {"[Global]\nhidden = 1\nUnknown = 2\n[Nope]\nA = 1\n[Global \"sub\"]\nName = x\n",
       "err=warnings:\ncan't store data into key \"hidden\" at section \"Global\"\n"},
      {"[Bad \"x\"]\nA = 1\n", "map field for section must have string keys and  pointer-to-struct values"},
      {"[Global]\nName = first\nSmall = x\nName = second\n", "name=\"first\""},
      {"A = 1\n", "err=1:1: expected section header"},
  };
  // The case texts are appended as a Go slice of raw string literals in backticks, so a case text
  // must never contain a backtick.
  std::string program = readFile(kData / "config_load.go") + "\nvar cases = []string{\n";
  for (const Case& c : cases) program += "`" + c.text + "`,\n";
  program += "}\n";
  Importer imp(Packages(), std::make_shared<NoBuiltin>());
  CommandResult got = RunCommand({{"main.go", program}}, imp, core::Context::Background());
  ASSERT_EQ(got.err, "");
  ASSERT_EQ(got.status, 0);
  // Position in the program's output. Each case consumes one block up to and including its "--\n".
  size_t at = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh record per case, preset with the values the program must also preset before loading,
    // since the dumps are compared whole.
    TFile f;
    f.Global.Name = "preset";
    f.Global.Item = {"p"};
    f.Stream["pre"].Tag_Name = "t0";
    const std::string want = dumpOf(f, config::LoadConfigBytes(&f, c.text));
    const size_t end = got.out.find("--\n", at);
    ASSERT_NE(end, std::string::npos);
    const std::string block = got.out.substr(at, end + 3 - at);
    at = end + 3;
    EXPECT_EQ(block, want);
    // Checks the expected substring too, so that a case's behaviour is pinned even when the
    // program and the C++ loader agree with each other.
    EXPECT_NE(block.find(c.want), std::string::npos) << block;
  }
  // Any output after the last block is a failure.
  EXPECT_EQ(at, got.out.size());
}

// The record of config_files.go.
struct FGlobal {
  std::string Name;
  std::vector<std::string> Item;
  int64_t Level = 0;
};
INIBIND_FIELDS(FGlobal, INIBIND_FIELD(Name), INIBIND_FIELD(Item), INIBIND_FIELD(Level))
struct FFile {
  FGlobal Global;
};
INIBIND_FIELDS(FFile, INIBIND_FIELD(Global))

// A fresh directory under the test's temporary directory.
fs::path freshDir(const std::string& name) {
  fs::path d = fs::path(::testing::TempDir()) / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// Writes the file in binary mode, without checking whether the write succeeded.
void writeFile(const fs::path& p, const std::string& content) {
  std::ofstream out(p, std::ios::binary);
  out << content;
}

TEST(GoEngineConfigLoad, ProgramRecordsFromFilesAndOverlays) {
  const fs::path dir = freshDir("goengine_config_files");
  writeFile(dir / "main.conf", "[Global]\nName = main\nItem = m\nLevel = 1\n");
  // A directory whose name ends in .conf, placed among the overlay files.
  fs::create_directories(dir / "over" / "e.conf");
  writeFile(dir / "over" / "20-b.conf", "[Global]\nLevel = 20\nItem = b\n");
  // Written after 20-b.conf on purpose. The expected "item=m,a,b level=20" shows 10-a.conf applied
  // before 20-b.conf, and shows the symlink f.conf not applied, since it would add a second item
  // a.
  writeFile(dir / "over" / "10-a.conf", "[Global]\nName = a\nLevel = 10\nItem = a\n");
  writeFile(dir / "over" / "c.CONF", "[Global]\nName = upper\n");
  writeFile(dir / "over" / "d.conf.bak", "[Global]\nName = bak\n");
  fs::create_symlink(dir / "over" / "10-a.conf", dir / "over" / "f.conf");
  // "[Global]\n" is 9 bytes, so the file is 9 + 4194304 - 9 + 1 = 4194305 bytes, one more than
  // 4194304. The in-memory text two calls below has the same length.
  writeFile(dir / "big.conf", "[Global]\n" + std::string(4194304 - 9 + 1, '\n'));
  fs::create_directories(dir / "bad");
  writeFile(dir / "bad" / "10-a.conf", "[Global]\nName = fromA\n");
  // The failing file sits in the middle. The expected "name=fromA ... level=0" shows 10-a.conf
  // applied and 30-c.conf never reached.
  writeFile(dir / "bad" / "20-b.conf", "[Global]\nLevel = x\n");
  writeFile(dir / "bad" / "30-c.conf", "[Global]\nName = fromC\n");

  const std::string d = dir.string();
  // Prints one line per load in the same format as config_files.go, with <nil> for no error.
  auto show = [](const FFile& f, const core::Error& err) {
    std::string items;
    for (size_t i = 0; i < f.Global.Item.size(); ++i) items += (i > 0 ? "," : "") + f.Global.Item[i];
    return "name=" + f.Global.Name + " item=" + items + " level=" + std::to_string(f.Global.Level) +
           " err=" + (err ? err.Message() : "<nil>") + "\n";
  };
  // Prints "true" or "false" for whether core::Is matches the error against the target, then the
  // message.
  auto is = [](const core::Error& err, const core::Error& target) {
    return std::string(core::Is(err, target) ? "true " : "false ") + err.Message() + "\n";
  };
  auto msg = [](const core::Error& err) { return (err ? err.Message() : "<nil>") + "\n"; };
  FFile f;
  // f accumulates: main.conf first, then each overlay directory on top of what is already stored.
  std::string want = show(f, config::LoadConfigFile(&f, d + "/main.conf"));
  want += show(f, config::LoadConfigOverlays(&f, d + "/over"));
  want += show(f, config::LoadConfigOverlays(&f, d + "/none"));
  want += show(f, config::LoadConfigOverlays(&f, ""));
  want += is(config::LoadConfigOverlays(&f, d + "/main.conf"), config::ErrIsNotDirectory);
  want += is(config::LoadConfigFile(&f, d + "/big.conf"), config::ErrConfigFileTooLarge);
  want += is(config::LoadConfigBytes(&f, std::string(4194305, '\0')), config::ErrConfigFileTooLarge);
  // A fresh record, so the failing directory's partial result is not mixed with f's values.
  FFile g;
  want += show(g, config::LoadConfigOverlays(&g, d + "/bad"));
  want += msg(config::LoadConfigFile(&g, d + "/missing.conf"));
  // An empty RecordRef is not a record. The program's output must hold its message on four lines,
  // followed by a final <nil> line.
  const core::Error notRecord = config::LoadConfigBytes(inibind::RecordRef{}, "[Global]\nName = x\n");
  want += msg(notRecord) + msg(notRecord) + msg(notRecord) + msg(notRecord);
  want += "<nil>\n";

  // What the process's loader gives, spelled out where it matters.
  EXPECT_NE(want.find("name=a item=m,a,b level=20 err=<nil>"), std::string::npos) << want;
  EXPECT_NE(want.find("name=fromA item= level=0 err=failed to load \"" + d + "/bad/20-b.conf\" 2:10: "),
            std::string::npos)
      << want;
  EXPECT_NE(want.find("config must be a pointer to a struct"), std::string::npos) << want;

  Importer imp(Packages(), std::make_shared<NoBuiltin>());
  // The directory is appended as a Go constant quoted with %q, so any path reads as a valid Go
  // string literal.
  CommandResult got =
      RunCommand({{"main.go", readFile(kData / "config_files.go") + "\nconst dir = " + core::Sprintf("%q", d) + "\n"}},
                 imp, core::Context::Background());
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.out, want);
}

// ---- In a chain ----------------------------------------------------------------------------------

struct SectionsFile {
  std::optional<inibind::SectionMap<config::VariableConfig>> Preprocessor;
};
INIBIND_FIELDS(SectionsFile, INIBIND_FIELD(Preprocessor))

// A chain of the one plugin preprocessor "p" running `program` with the
// extra section lines `keys`, writing to `w`.
core::Result<std::unique_ptr<ProcessorSet>> chainOf(const std::string& program, const std::string& keys,
                                                    std::shared_ptr<testing::FakeWriter> w) {
  SectionsFile f;
  core::Error err = config::LoadConfigBytes(
      &f, "[Preprocessor \"p\"]\nType = plugin\nPlugin-Path = " + (kData / program).string() + "\n" + keys);
  // A load failure fails the test but does not stop it, so Validate still runs on what was loaded.
  EXPECT_FALSE(err) << err.Message();
  ProcessorConfig pc(f.Preprocessor);
  if (auto verr = pc.Validate()) return {nullptr, verr};
  const std::vector<std::string> names = {"p"};
  return pc.ProcessorSet(std::move(w), names);
}

// Builds an entry with its timestamp at `sec` whole seconds and a fixed IPv4 source. Data holds
// its own copy of the bytes.
EntryPtr entryOf(std::string_view data, int64_t sec) {
  auto e = std::make_shared<entry::Entry>();
  e->TS = entry::Timestamp::UnixTime(sec, 0);
  e->SRC = core::IP::V4(192, 0, 2, 1);
  e->Data = core::Bytes::Copy(data);
  return e;
}

TEST(GoEngineOwnPackages, ConfigRateFromTheSectionInAChain) {
  // Installs the engine globally before any chain is built, since the plugin preprocessor compiles
  // through it.
  SetEngine(NewEngine());
  struct Case {
    const char* rate;
    std::string err;  // of building the chain, empty for none
    std::string suffix;
  } cases[] = {
      {"10Mbit", "", " bps=10485760"},
      {"3KBps", "", " bps=24576"},
      {"12qbit", "p strconv.ParseInt: parsing \"12qbit\": invalid syntax", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    auto w = std::make_shared<testing::FakeWriter>();
    // When construction fails, set is null, so a case with an expected error must stop before
    // using it.
    auto [set, err] = chainOf("rate.go", std::string("Rate = ") + c.rate + "\n", w);
    if (!c.err.empty()) {
      EXPECT_EQ(err.Message(), c.err);
      continue;
    }
    ASSERT_OK(err);
    std::vector<EntryPtr> batch = {entryOf("one", 1704164645), entryOf("two", 1704164646)};
    ASSERT_OK(set->ProcessBatch(batch));
    ASSERT_OK(set->Close());
    // The program passes each entry on with its rate suffix appended, in input order.
    EXPECT_EQ(w->written(), (std::vector<std::string>{"one" + c.suffix, "two" + c.suffix}));
  }
}

// The datagrams of a file, each behind a 2-byte big-endian length.
std::vector<std::string> datagrams(const std::string& all) {
  std::vector<std::string> out;
  // Stops once fewer than 2 bytes remain. For example, length bytes 0x01 0x2C give 300. A length
  // past the end yields the truncated remainder and ends the loop.
  for (size_t i = 0; i + 2 <= all.size();) {
    const size_t n = static_cast<uint8_t>(all[i]) << 8 | static_cast<uint8_t>(all[i + 1]);
    out.push_back(all.substr(i + 2, n));
    i += 2 + n;
  }
  return out;
}

// The flows of an expectation file as the program writes them.
std::vector<std::string> expectedFlows(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::map<std::string, std::string> v;
    std::istringstream words(line);
    for (std::string w; words >> w;) {
      if (size_t eq = w.find('='); eq != std::string::npos) v[w.substr(0, eq)] = w.substr(eq + 1);
    }
    const std::string src = v.contains("0/8") ? v["0/8"] : v["0/27"];
    const std::string dst = v.contains("0/12") ? v["0/12"] : v["0/28"];
    out.push_back(src + ">" + dst + "/" + v["0/4"]);
  }
  return out;
}

TEST(GoEngineOwnPackages, ConfigFileOfTheProgramInAChain) {
  SetEngine(NewEngine());
  const fs::path dir = freshDir("goengine_conffile");
  // The quotes keep the leading space of " !".
  writeFile(dir / "rules.conf", "[Global]\nSuffix = \" !\"\nDrop = two\n");
  fs::create_directories(dir / "rules.d");
  writeFile(dir / "rules.d" / "10-more.conf", "[Global]\nDrop = three\n");
  const std::string keys =
      "Conf-File = " + (dir / "rules.conf").string() + "\nConf-Overlays = " + (dir / "rules.d").string() + "\n";
  auto w = std::make_shared<testing::FakeWriter>();
  auto [set, err] = chainOf("conffile.go", keys, w);
  ASSERT_OK(err);
  std::vector<EntryPtr> batch = {entryOf("one", 1), entryOf("two", 2), entryOf("three", 3), entryOf("four", 4)};
  ASSERT_OK(set->ProcessBatch(batch));
  ASSERT_OK(set->Close());
  // Both Drop values apply, the one from rules.conf and the one from the overlay, so "two" and
  // "three" are removed and the other entries get the suffix.
  EXPECT_EQ(w->written(), (std::vector<std::string>{"one !", "four !"}));

  // A file the program cannot read stops the chain's construction with the
  // loader's error.
  writeFile(dir / "rules.d" / "20-bad.conf", "[Global]\nSuffix\n");
  auto [bad, berr] = chainOf("conffile.go", keys, std::make_shared<testing::FakeWriter>());
  EXPECT_NE(berr.Message().find("failed to load \"" + (dir / "rules.d" / "20-bad.conf").string() +
                                "\" 2:7: " + "blank value not supported for type at section \"Global\""),
            std::string::npos)
      << berr.Message();
}

TEST(GoEngineOwnPackages, IpfixWalkerOverACapturedMessageInAChain) {
  SetEngine(NewEngine());
  auto w = std::make_shared<testing::FakeWriter>();
  auto [set, err] = chainOf("flows.go", "", w);
  ASSERT_OK(err);
  std::vector<EntryPtr> batch;
  for (const std::string& d : datagrams(readFile(kData / "v10.dgrams"))) batch.push_back(entryOf(d, 1704164645));
  // The capture file must hold exactly one datagram.
  ASSERT_EQ(batch.size(), 1u);
  ASSERT_OK(set->ProcessBatch(batch));
  ASSERT_OK(set->Close());
  const std::vector<std::string> want = expectedFlows(readFile(kData / "v10.expect"));
  ASSERT_EQ(want.size(), 9u);
  EXPECT_EQ(w->written(), want);
  // Every entry across all writer calls must keep the input entry's timestamp.
  for (const auto& call : w->calls()) {
    for (const auto& e : call.ents) EXPECT_EQ(e->TS, entry::Timestamp::UnixTime(1704164645, 0));
  }
}

}  // namespace
}  // namespace ingest::processors::plugin::goengine
