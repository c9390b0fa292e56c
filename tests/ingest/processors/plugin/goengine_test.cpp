// The gointerp engine running the example plugin programs: each case of
// tests/gointerp/plugins/cases (a section, batches of entries) is driven the
// way the plugin host drives a program, and what the program gives back, its
// print output and its exit must be what Go 1.19 gave for the same program
// under the stand-in host (the .out files). The same programs then run as
// "plugin" preprocessors of a chain.
#include "ingest/processors/plugin/goengine/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/gofmt.h"
#include "gointerp/runtime/timers.h"
#include "ingest/config/load.h"
#include "ingest/entry/entryblock.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/plugin/configmap.h"
#include "ingest/processors/plugin/goengine/packages.h"
#include "ingest/processors/plugin/host.h"
#include "ingest/processors/plugin/packages.h"
#include "ingest/processors/registry.h"
#include "ingest/processors/section.h"
#include "support/assert_ok.h"
#include "support/plugin_case.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace ingest::processors::plugin::goengine {
namespace {

namespace fs = std::filesystem;

// Root of the example plugin programs: each program is kPlugins/<name>.go, and its cases sit under
// cases/ as a <program>_<case>.txt input beside a .out file holding the expected output, print
// output and exit.
const fs::path kPlugins = fs::path(VARNETTA_SOURCE_DIR) / "tests/gointerp/plugins";

// Reads the whole file as bytes. A file that cannot be opened records a non-fatal failure and
// yields an empty string, so the test runs on and fails again where that text is compared or
// parsed.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  EXPECT_TRUE(in) << p;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// ---- The cases ----------------------------------------------------------------------------------

// The tagger of the stand-in host: "default" is 0, further names are
// numbered in order of first use.
class CaseTagger final : public Tagger {
 public:
  // Hands back a copy of the names in tag order, so index i is the name of tag i.
  std::vector<std::string> KnownTags() const override { return names_; }
  // A tag is just an index into names_; any tag at or past the count of names gives an empty name
  // and false.
  std::pair<std::string, bool> LookupTag(entry::EntryTag t) const override {
    if (t < names_.size()) return {names_[t], true};
    return {"", false};
  }
  // Looks the name up by a linear scan and gives the index of an earlier use; otherwise appends
  // it. Starting from {"default"}, "web" gives 1, "db" gives 2, and "web" again gives 1. It never
  // fails and never renumbers a name.
  core::Result<entry::EntryTag> NegotiateTag(std::string_view name) override {
    for (size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == name) return {static_cast<entry::EntryTag>(i), {}};
    }
    names_.emplace_back(name);
    return {static_cast<entry::EntryTag>(names_.size() - 1), {}};
  }
  // For display only: a tag the program set without negotiating prints as "#" and its number. With
  // names {"default", "upper"}, tag 7 prints as "#7", so describe can still show such an entry.
  std::string Name(entry::EntryTag t) const {
    auto [n, ok] = LookupTag(t);
    return ok ? n : "#" + std::to_string(t);
  }

 private:
  // Starts with "default" so tag 0 means the same here as on the chain's FakeWriter, whose first
  // negotiated tag the chain test checks is 0; the case files' tag numbering rests on this.
  std::vector<std::string> names_{"default"};
};

// One case file parsed: the configuration lines the program's section gets, and the batches handed
// to process in order.
struct Case {
  std::string section;  // "KEY = VALUE" lines
  std::vector<std::vector<EntryPtr>> batches;
};

// Parses a case file line by line. Blank lines and lines starting with '#' are skipped, and the
// first word picks the kind: "config KEY VALUE", "batch" (opens a new batch) or "entry TAG QUOTED"
// (adds to the last batch). Tags are negotiated on the tagger passed in, so the numbers match the
// ones that tagger later reports for the program's output.
Case readCase(const std::string& text, Tagger& tg) {
  Case c;
  std::istringstream in(text);
  int64_t n = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::string_view rest = line;
    // The first word runs up to the first blank, or is the whole line when there is none, as for
    // "batch".
    std::string word(rest.substr(0, rest.find(' ')));
    // Clamped so that a line with no blank leaves rest empty instead of removing more than the
    // line holds: "batch" has 5 characters, and word.size()+1 is 6.
    rest.remove_prefix(std::min(rest.size(), word.size() + 1));
    if (word == "config") {
      // The key is everything before the first blank after "config"; the value, everything after
      // it, is rendered for the section by PluginSectionValue.
      size_t sp = rest.find(' ');
      c.section +=
          std::string(rest.substr(0, sp)) + " = " + testsupport::PluginSectionValue(rest.substr(sp + 1)) + "\n";
    } else if (word == "batch") {
      c.batches.emplace_back();
    } else if (word == "entry") {
      size_t sp = rest.find(' ');
      auto tag = tg.NegotiateTag(rest.substr(0, sp));
      // The data is a Go-quoted string. An unquoting error is reported against the line, but the
      // entry is still made from whatever value came back.
      auto data = core::Unquote(rest.substr(sp + 1));
      EXPECT_FALSE(data.err) << line;
      auto e = std::make_shared<entry::Entry>();
      // The timestamps are fixed and rise by one second per entry across all batches (1704164645,
      // 1704164646, ...), so the time fields in the golden output can match exactly.
      e->TS = entry::Timestamp::UnixTime(1704164645 + n++, 0);
      e->SRC = core::IP::V4(192, 0, 2, 1);
      e->Tag = tag.value;
      e->Data = core::Bytes::Copy(data.value);
      c.batches.back().push_back(std::move(e));
    } else {
      // An unrecognised first word is a non-fatal failure; parsing goes on with the next line.
      ADD_FAILURE() << "unknown case line " << line;
    }
  }
  return c;
}

// The single formatter of an entry's line, shared by describe and the chain test, so both compare
// against the golden files' "  tag=..." lines in one format.
std::string entryLine(const std::string& tagName, const entry::Entry& e) {
  return testsupport::PluginEntryLine(tagName, e);
}

// Renders a result as a header "what: N entries" plus one two-space-indented line per entry, with
// "<nil>" for a null pointer. Two entries from batch 0 give "process 0: 2 entries\n" followed by
// two entry lines.
std::string describe(const CaseTagger& tg, const std::string& what, const std::vector<EntryPtr>& ents) {
  std::string s = what + ": " + std::to_string(ents.size()) + " entries\n";
  for (const auto& e : ents) {
    if (!e) {
      s += "  <nil>\n";
      continue;
    }
    s += "  " + entryLine(tg.Name(e->Tag), *e) + "\n";
  }
  return s;
}

// The shape of a configuration file that may hold named [Preprocessor "name"] sections, each read
// into a VariableConfig.
struct SectionsFile {
  std::optional<inibind::SectionMap<config::VariableConfig>> Preprocessor;
};
// Binds the Preprocessor field to its sections, so LoadConfigBytes can fill it.
INIBIND_FIELDS(SectionsFile, INIBIND_FIELD(Preprocessor))

std::optional<inibind::SectionMap<config::VariableConfig>> sectionsOf(const std::string& text) {
  SectionsFile f;
  // Parse errors only record a failure; the caller then gets whatever sections were filled, or an
  // empty optional when there were none.
  core::Error err = config::LoadConfigBytes(&f, text);
  EXPECT_FALSE(err) << err.Message();
  return f.Preprocessor;
}

using Golden = testsupport::PluginGolden;
// Splits a golden file into its out, err and exit parts, the three fields every comparison in this
// file uses.
Golden readGolden(const std::string& text) { return testsupport::ReadPluginGolden(text); }

// ---- Driving one program ------------------------------------------------------------------------

// A builtin package that registers the program and holds its Execute until
// released, as the host does.
class HeldBuiltin final : public Builtin {
 public:
  // Runs on the program's main thread when it calls Execute. It checks the name, then that all
  // five callbacks are present, then that nothing registered before, stores the registration,
  // wakes Wait, and blocks until Release. Holding main here keeps the program alive while the test
  // calls its callbacks from another thread.
  core::Error Execute(Registration r) override {
    std::unique_lock lk(mu_);
    if (r.name.empty()) return ErrInvalidName;
    if (!r.configure || !r.start || !r.close || !r.process || !r.flush) return ErrInvalidParameters;
    if (reg_) return ErrAlreadyRegistered;
    reg_ = std::move(r);
    cv_.notify_all();
    // The wait gives up mu_ while blocked, so Wait, Release and Ended can take the lock in the
    // meantime.
    cv_.wait(lk, [&] { return released_; });
    return {};
  }
  // The registration, once the program made it (bounded wait: a safety net).
  std::optional<Registration> Wait() {
    std::unique_lock lk(mu_);
    cv_.wait_for(lk, std::chrono::seconds(60), [&] { return reg_.has_value() || ended_; });
    return reg_;
  }
  // Lets a blocked Execute return nil. It must come before the program's thread is joined, or the
  // join waits on Execute forever.
  void Release() {
    std::lock_guard lk(mu_);
    released_ = true;
    cv_.notify_all();
  }
  // Called by the runner once Run has returned, whether or not the program registered, so a Wait
  // with nothing to wait for ends at once.
  void Ended() {
    std::lock_guard lk(mu_);
    ended_ = true;
    cv_.notify_all();
  }

 private:
  // mu_ and cv_ guard and signal all three of reg_, released_ and ended_; Execute, Wait, Release
  // and Ended each take mu_ before touching them.
  std::mutex mu_;
  std::condition_variable cv_;
  // Filled by the first valid Execute only; a second call is refused with ErrAlreadyRegistered, so
  // each program needs its own HeldBuiltin.
  std::optional<Registration> reg_;
  bool released_ = false;
  bool ended_ = false;
};

// Runs `prog` over `c`, as the stand-in host does, and gives what it wrote.
Golden runCase(Program& prog, HeldBuiltin& bi, Case c, CaseTagger& tg, const config::VariableConfig& vc) {
  // out collects what the callbacks gave back, err what the program printed, exit its exit in the
  // golden files' form.
  Golden g;
  // The print callback runs on the program's threads, so appending to g.err is serialised by this
  // mutex.
  std::mutex printMu;
  // Written on the program's thread and read only after the join, through Guarded.
  Guarded<core::Error> result = core::Error();
  // Main gets its own thread because Execute blocks there until Release; this thread goes on to
  // call the callbacks meanwhile.
  std::thread main([&] {
    result = prog.Run(core::Context::Background(), [&](std::string_view s) {
      std::lock_guard lk(printMu);
      // Prints go to the err part, the part of the golden file the program's print output is
      // compared with.
      g.err += s;
    });
    // Signalled after Run returns so that Wait also returns for a program that never registered.
    bi.Ended();
  });
  // Without a registration no callback is called and no "registered" line is written; only the
  // program's prints and exit are compared.
  std::optional<Registration> reg = bi.Wait();
  if (reg) {
    core::Context ctx;
    g.out += "registered " + reg->name + "\n";
    // A shared_ptr whose deleter does nothing: the tagger is the caller's, and whatever keeps this
    // pointer must not delete it.
    auto tgp = std::shared_ptr<Tagger>(&tg, [](Tagger*) {});
    // Each callback result has two layers: no value means the call itself faulted, with the
    // fault's text in error().value; a value holds the program's own returned error.
    auto cr = reg->configure(ctx, std::make_shared<VariableConfigMap>(vc), tgp);
    EXPECT_TRUE(cr.has_value()) << cr.error().value;
    // The stages stop at the first program error, as the host does: a configure error is written
    // as "config: ..." and nothing more is called; a start error likewise skips processing, flush
    // and close.
    if (cr && *cr) {
      g.out += "config: " + cr->Message() + "\n";
    } else if (auto sr = reg->start(ctx); sr && *sr) {
      g.out += "start: " + sr->Message() + "\n";
    } else {
      // Batches go in file order. A faulted call records a failure and adds no lines for that
      // batch; the rest still run.
      for (size_t i = 0; i < c.batches.size(); ++i) {
        auto pr = reg->process(ctx, c.batches[i]);
        EXPECT_TRUE(pr.has_value()) << pr.error().value;
        if (!pr) continue;
        // A returned error is written before the batch's entries line, and the entries given with
        // it are still described, possibly none.
        if (pr->err) g.out += "process " + std::to_string(i) + ": error: " + pr->err.Message() + "\n";
        g.out += describe(tg, "process " + std::to_string(i), pr->value);
      }
      // Flush comes after every batch and close after flush; a faulted flush is described as an
      // empty result.
      auto fr = reg->flush(ctx);
      EXPECT_TRUE(fr.has_value());
      g.out += describe(tg, "flush", fr ? *fr : std::vector<EntryPtr>{});
      auto clr = reg->close(ctx);
      EXPECT_TRUE(clr.has_value());
      // A nil close error is written as "<nil>", so the close line is present in every run that
      // gets this far.
      g.out += "close: " + (clr && *clr ? clr->Message() : std::string("<nil>")) + "\n";
    }
  }
  // Released in every path, registered or not, so the join below cannot wait on a blocked Execute.
  bi.Release();
  main.join();
  // A fault gives "panic: " plus its text on the print output and exit 2; otherwise main's
  // returned error gives exit 1 and a nil error exit 0, each with a trailing newline as in the
  // golden files.
  if (!result) {
    g.err += "panic: " + result.error().value + "\n";
    g.exit = "2\n";
  } else {
    g.exit = *result ? "1\n" : "0\n";
  }
  return g;
}

// Compiles with an importer offering the plugin packages and the given builtin. The outer result
// fails when the engine itself cannot run; the inner one holds the compile errors. Either failure
// is recorded and gives nullptr, so callers check before use.
std::unique_ptr<Program> compile(Engine& eng, const SourceFiles& files, std::shared_ptr<Builtin> bi) {
  Importer imp(Packages(), std::move(bi));
  auto res = eng.Compile(files, imp);
  EXPECT_TRUE(res.has_value()) << res.error().value;
  if (!res) return nullptr;
  EXPECT_TRUE(res->has_value()) << res->error().Message();
  if (!res->has_value()) return nullptr;
  // Unwraps both layers and takes ownership of the compiled program.
  return std::move(**res);
}

// Compile errors are the checker's, in gc's form and naming the file; the
// program sees the table's paths, ostrelix and the entry package, nothing
// else.
TEST(GoEngineCompile, ErrorsNameTheFile) {
  // Each row is compiled alone and must fail with exactly the given message; the rows cover an
  // import not offered, a missing field of an entry, an error in a second file and a syntax error
  // at end of file.
  auto eng = NewEngine();
  struct Case {
    const char* name;
    SourceFiles files;
    std::string want;  // the error's text; empty: compiles
  } cases[] = {
      {"unknown import",
       {{"main.go", "package main\n\nimport \"foo/bar\"\n\nfunc main() { bar.X() }\n"}},
       "main.go:3:8: could not import foo/bar (not offered to plugin programs)"},
      {"no such field of an entry",
       {{"main.go",
         "package main\n\nimport \"varnetta/ingest/entry\"\n\nfunc main() {\n\tvar e entry.Entry\n\t_ = e.Foo\n}\n"}},
       "main.go:7:8: e.Foo undefined (type entry.Entry has no field or method Foo)"},
      {"error in the second file",
       {{"a.go", "package main\n\nfunc main() { f() }\n"},
        {"b.go", "package main\n\nfunc f() { var x int = \"s\" }\n"}},
       "b.go:3:24: cannot use \"s\" (untyped string constant) as int value in variable declaration"},
      {"syntax error",
       {{"main.go", "package main\n\nfunc main() {\n"}},
       "main.go:4:1: syntax error: unexpected EOF, expecting }"},
  };
  for (const Case& c : cases) {
    // No builtin is offered, as none of these sources get past compilation.
    Importer imp(Packages(), nullptr);
    auto res = eng->Compile(c.files, imp);
    // The engine must run (outer value) while the compile must fail (inner error); a row that
    // compiled would stop the test here.
    ASSERT_TRUE(res.has_value()) << c.name;
    ASSERT_FALSE(res->has_value()) << c.name;
    // The whole message is compared, so file name, line, column and wording must all match; in the
    // third row the file is b.go, not the first file given.
    EXPECT_EQ(res->error().Message(), c.want) << c.name;
  }
}

// The cases that run; each is <program>_<case>.
constexpr const char* kCases[] = {"passthrough_batches", "substring_drop",          "substring_missing_text",
                                  "dedupe_collapse",     "dedupe_single",           "dedupe_stream",
                                  "jsonsplit_split",     "jsonsplit_keep_original", "jsonsplit_missing_field",
                                  "jsonsplit_stream",    "evextract_fields",        "evextract_drop_misses",
                                  "evextract_bad_regex", "evextract_stream"};

// Each case compiles its program afresh, runs it through runCase and compares out, err and exit
// with the golden file; the engine's name is checked once first.
TEST(GoEnginePlugins, CasesGiveWhatGoGives) {
  auto eng = NewEngine();
  EXPECT_EQ(eng->Name(), "gointerp");
  for (const char* name : kCases) {
    SCOPED_TRACE(name);
    std::string plugin(name);
    // The program is the case name up to its first underscore: "jsonsplit_keep_original" runs
    // jsonsplit.go.
    plugin.resize(plugin.find('_'));
    // A fresh builtin per case, since a HeldBuiltin accepts one registration only.
    auto bi = std::make_shared<HeldBuiltin>();
    auto prog = compile(*eng, {{plugin + ".go", readFile(kPlugins / (plugin + ".go"))}}, bi);
    ASSERT_NE(prog, nullptr);
    // A fresh tagger per case, so each case's numbering starts again from "default" as 0.
    CaseTagger tg;
    Case c = readCase(readFile(kPlugins / "cases" / (std::string(name) + ".txt")), tg);
    // The section is "Type = plugin" followed by the case's config lines, in the form the host
    // gives a plugin preprocessor.
    config::VariableConfig vc = testing::section("Type = plugin\n" + c.section);
    // The same tagger that numbered the tags while reading is the one handed to configure, so
    // names negotiated by the program follow the case's own.
    Golden got = runCase(*prog, *bi, std::move(c), tg, vc);
    Golden want = readGolden(readFile(kPlugins / "cases" / (std::string(name) + ".out")));
    EXPECT_EQ(got.out, want.out);
    EXPECT_EQ(got.err, want.err);
    EXPECT_EQ(got.exit, want.exit);
  }
}

// The same programs as "plugin" preprocessors of a chain: what reaches the
// writer is what the program gave back, in order, for every batch and at
// close; a refused configuration fails the chain's build with the
// program's error.
TEST(GoEnginePlugins, CasesThroughTheChain) {
  // Plugin preprocessors built by a chain from here on use this engine.
  SetEngine(NewEngine());
  for (const char* name : kCases) {
    SCOPED_TRACE(name);
    std::string plugin(name);
    plugin.resize(plugin.find('_'));
    // The writer at the chain's end: it records each write call in order and also serves as the
    // tagger the program negotiates with.
    auto w = std::make_shared<testing::FakeWriter>();
    // Tag 0 must be "default" here as in CaseTagger, or the tag numbers read from the case would
    // differ from the golden run.
    ASSERT_EQ(w->NegotiateTag("default").value, 0);
    Case c = readCase(readFile(kPlugins / "cases" / (std::string(name) + ".txt")), *w);
    Golden want = readGolden(readFile(kPlugins / "cases" / (std::string(name) + ".out")));
    // A configuration file with a single preprocessor "p" pointing at the program's source,
    // followed by the case's config lines.
    ProcessorConfig pc(sectionsOf("[Preprocessor \"p\"]\nType = plugin\nPlugin-Path = " +
                                  (kPlugins / (plugin + ".go")).string() + "\n" + c.section));
    ASSERT_OK(pc.Validate());
    const std::vector<std::string> names = {"p"};
    // Builds the chain of the named preprocessors, in that order, in front of the writer; a
    // refused configuration comes back as err.
    auto [set, err] = pc.ProcessorSet(w, names);
    // A golden "config: ..." line means the program refused its configuration; the chain must then
    // fail to build with "p " followed by the rest of that line. For "\nconfig: bad" found at
    // offset 20, from is 29, just past the nine characters of "\nconfig: ".
    if (size_t at = want.out.find("\nconfig: "); at != std::string::npos) {
      // The chain names the preprocessor before the program's error.
      ASSERT_TRUE(err);
      const size_t from = at + 9;
      EXPECT_EQ(err.Message(), "p " + want.out.substr(from, want.out.find('\n', from) - from));
      continue;
    }
    ASSERT_OK(err);
    // Every batch goes through the chain, then Close drives the program's flush and close, so
    // entries it held also reach the writer.
    for (auto& b : c.batches) ASSERT_OK(set->ProcessBatch(b));
    ASSERT_OK(set->Close());
    std::string got, wantLines;
    // All written entries are flattened in write order; how they were split among write calls is
    // not compared.
    for (const auto& call : w->calls()) {
      for (const auto& e : call.ents) {
        got += "  " + entryLine(w->LookupTag(e->Tag).first, *e) + "\n";
      }
    }
    // The expected side keeps only the golden entry lines (those starting "  tag="), dropping
    // headers and error lines, so the two lists compare entry by entry in order.
    std::istringstream in(want.out);
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("  tag=")) wantLines += line + "\n";
    }
    EXPECT_EQ(got, wantLines);
  }
}

// A program run by hand: compiled, running on its own thread, registered and
// configured with `section`; Close releases it and waits for its end.
struct Running {
  // Each Running has its own builtin, so it can take this program's single registration.
  std::shared_ptr<HeldBuiltin> bi = std::make_shared<HeldBuiltin>();
  std::unique_ptr<Program> prog;
  std::optional<Registration> reg;
  std::thread main;
  // Written on the program's thread and read after Close has joined it.
  Guarded<core::Error> result = core::Error();
  CaseTagger tg;
  std::mutex printMu;
  std::string printed;

  // Compiles src as main.go, starts main on its own thread, waits for the registration, then calls
  // configure with "Type = plugin" plus section and start. A failed compile or a missing
  // registration leaves reg empty, which tests check before use; a configure or start error is
  // only a non-fatal failure.
  Running(Engine& eng, const std::string& src, const std::string& section = "") {
    prog = compile(eng, {{"main.go", src}}, bi);
    if (!prog) return;
    // The thread captures this, so a Running stays where it was built until Close has joined the
    // thread.
    main = std::thread([this] {
      result = prog->Run(core::Context::Background(), [this](std::string_view s) {
        std::lock_guard lk(printMu);
        printed += s;
      });
      bi->Ended();
    });
    reg = bi->Wait();
    if (!reg) return;
    auto tgp = std::shared_ptr<Tagger>(&tg, [](Tagger*) {});
    // Called with an empty context and a fresh VariableConfigMap, which the call receives as a
    // shared_ptr.
    auto cr =
        reg->configure({}, std::make_shared<VariableConfigMap>(testing::section("Type = plugin\n" + section)), tgp);
    // Both conditions: the call did not fault, and the program returned a nil error.
    EXPECT_TRUE(cr && !*cr);
    auto sr = reg->start({});
    EXPECT_TRUE(sr && !*sr);
  }
  // Closing in the destructor means a test that stops early at an ASSERT still releases Execute
  // and joins main.
  ~Running() { Close(); }
  // Safe to call again: after the first join, or when no thread was started, joinable is false and
  // it returns at once.
  void Close() {
    if (!main.joinable()) return;
    bi->Release();
    main.join();
  }
};

// The main of a program whose only callback of its own is `process`, run
// under `name`.
std::string processOnlyMain(std::string_view name) {
  // The Go main for a program that only defines process: it registers under name with configure,
  // start and close returning nil and a flush returning no entries, and panics if Execute fails.
  // The text it is appended to must import ostrelix and the entry package and define process.
  return R"(
func main() {
	err := ostrelix.Execute(")" +
         std::string(name) + R"(",
		func(ostrelix.ConfigMap, ostrelix.Tagger) error { return nil },
		func() error { return nil },
		func() error { return nil },
		process,
		func() []*entry.Entry { return nil })
	if err != nil {
		panic(err)
	}
}
)";
}

// A program whose process acts on each entry's data: "boom" writes into a nil map and faults,
// "fail" returns an error, data with commas becomes new entries (one per part, each with "part"
// set to its index), "up X" rewrites the entry in place, and anything else passes as is. Configure
// negotiates the "upper" tag, and flush gives back one new entry with data "held".
constexpr const char* kEditor = R"(package main

import (
	"bytes"
	"errors"
	"strings"

	"ostrelix"
	"varnetta/ingest/entry"
)

func main() {
	var tg ostrelix.Tagger
	var upper entry.EntryTag
	process := func(ents []*entry.Entry) ([]*entry.Entry, error) {
		var out []*entry.Entry
		for _, ent := range ents {
			s := string(ent.Data)
			switch {
			case s == "boom":
				var m map[string]int
				m["x"] = 1
			case s == "fail":
				return nil, errors.New("asked to fail")
			case strings.Contains(s, ","):
				for i, part := range strings.Split(s, ",") {
					ne := &entry.Entry{TS: ent.TS, SRC: ent.SRC, Tag: ent.Tag, Data: []byte(part)}
					if err := ne.AddEnumeratedValueEx("part", i); err != nil {
						return nil, err
					}
					out = append(out, ne)
				}
			case strings.HasPrefix(s, "up "):
				ent.Data = bytes.ToUpper(ent.Data[3:])
				ent.Tag = upper
				ent.TS.Sec++
				if err := ent.AddEnumeratedValueEx("bad", []int{1}); err != entry.ErrUnknownType {
					return nil, errors.New("want ErrUnknownType")
				}
				ent.AddEnumeratedValueEx("was", string(ent.Data))
				ent.AddEnumeratedValueEx("was", "replaced")
				out = append(out, ent)
			default:
				out = append(out, ent)
			}
		}
		return out, nil
	}
	err := ostrelix.Execute("editor",
		func(_ ostrelix.ConfigMap, t ostrelix.Tagger) error {
			tg = t
			var err error
			upper, err = tg.NegotiateTag("upper")
			return err
		},
		func() error { return nil },
		func() error { return nil },
		process,
		func() []*entry.Entry { return []*entry.Entry{{Data: []byte("held")}} })
	if err != nil {
		panic(err)
	}
}
)";

// Fresh entries with the given data, tag 0 and no values, timestamped 1700000000, 1700000001, ...
// in list order, all from 10.1.2.3.
std::vector<EntryPtr> entriesOf(std::initializer_list<std::string_view> data) {
  std::vector<EntryPtr> out;
  int64_t n = 0;
  for (auto d : data) {
    auto e = std::make_shared<entry::Entry>();
    e->Data = core::Bytes::Copy(d);
    e->TS = entry::Timestamp::UnixTime(1700000000 + n++, 0);
    e->SRC = core::IP::V4(10, 1, 2, 3);
    out.push_back(std::move(e));
  }
  return out;
}

// Entries pass in and out without their data being copied; what the program
// changes, drops or makes reaches the chain's entries; a fault fails only
// its own batch, with the panic's text.
TEST(GoEngineBoundary, EntriesInAndOut) {
  // One batch covers pass-through, split, in-place edit and a second pass-through; later calls
  // cover a returned error, a fault and a call after the fault.
  auto eng = NewEngine();
  Running r(*eng, kEditor);
  ASSERT_TRUE(r.reg);
  // Expected output order: "keep" as out[0], "a" and "b" as out[1] and out[2], the edited "up
  // shout" as out[3], "keep too" as out[4]; five in all.
  auto in = entriesOf({"keep", "a,b", "up shout", "keep too"});
  // An entry that arrives with a value of its own; it must come back with that value.
  ASSERT_OK(in[0]->AddEnumeratedValueEx("host", std::string("h1")));
  auto res = r.reg->process({}, in);
  ASSERT_TRUE(res) << res.error().value;
  ASSERT_OK(res->err);
  const auto& out = res->value;
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[0], in[0]) << "the same entry comes back";
  // The same data bytes, compared by address, not by content.
  EXPECT_EQ(out[0]->Data.data(), in[0]->Data.data()) << "its data not copied";
  EXPECT_EQ(out[0]->EVCount(), 1u) << "its enumerated values kept";
  // Each part of "a,b" is a new entry that takes its time and source from the entry it was split
  // from.
  for (int i : {1, 2}) {
    EXPECT_NE(out[i], in[1]);
    EXPECT_EQ(out[i]->TS.Sec, in[1]->TS.Sec);
    EXPECT_EQ(out[i]->SRC.String(), "10.1.2.3");
  }
  EXPECT_EQ(out[1]->Data.str(), "a");
  EXPECT_EQ(out[2]->Data.str(), "b");
  // Each entry made has bytes of its own: writing into one leaves the
  // others' data and values as they were.
  out[1]->Data.mutable_data()[0] = 'z';
  EXPECT_EQ(out[1]->Data.str(), "z");
  EXPECT_EQ(out[2]->Data.str(), "b");
  ASSERT_EQ(out[2]->EVCount(), 1u);
  // The second part, "b", was made at index 1 of the split, so its "part" value is the integer 1.
  auto part = out[2]->GetEnumeratedValue("part");
  ASSERT_TRUE(part && std::holds_alternative<int64_t>(*part));
  EXPECT_EQ(std::get<int64_t>(*part), 1);
  // The rewritten entry holds one value only: the []int was refused and added nothing, and the
  // second "was" replaced the first in its place.
  ASSERT_EQ(in[2]->EVCount(), 1u);
  auto was = in[2]->GetEnumeratedValue("was");
  ASSERT_TRUE(was && std::holds_alternative<std::string>(*was));
  EXPECT_EQ(std::get<std::string>(*was), "replaced");
  EXPECT_EQ(out[3], in[2]);
  EXPECT_EQ(out[3]->Data.str(), "SHOUT");
  // The chain's tagger here is CaseTagger, where "default" is 0, so the "upper" negotiated in
  // configure is 1.
  EXPECT_EQ(out[3]->Tag, 1) << "negotiated through the chain's tagger";
  // The third entry was stamped 1700000002 and the program added one second to it in place.
  EXPECT_EQ(out[3]->TS.Sec, entry::Timestamp::UnixTime(1700000002, 0).Sec + 1);
  EXPECT_EQ(out[4], in[3]);

  // A returned error comes back as the result's error, with no entries.
  auto failed = r.reg->process({}, entriesOf({"fail"}));
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->err.Message(), "asked to fail");
  EXPECT_TRUE(failed->value.empty());

  // The fault in "boom" fails the whole call, taking "ok" with it; its text is the Go run-time
  // panic text.
  auto fault = r.reg->process({}, entriesOf({"ok", "boom"}));
  ASSERT_FALSE(fault);
  EXPECT_EQ(fault.error().value, "assignment to entry in nil map");

  // After a fault the program is still registered and processes the next batch as before.
  auto again = r.reg->process({}, entriesOf({"x"}));
  ASSERT_TRUE(again) << "a fault fails only its batch";
  EXPECT_EQ(again->value.size(), 1u);

  // Flush gives back the entry the program made there; it did not come from any batch.
  auto held = r.reg->flush({});
  ASSERT_TRUE(held);
  ASSERT_EQ(held->size(), 1u);
  EXPECT_EQ((*held)[0]->Data.str(), "held");
  // Close releases Execute, which returns nil, so main ends without error.
  r.Close();
  ASSERT_TRUE(r.result);
  EXPECT_FALSE(*r.result);
}

// The batch's own entries come back as themselves in whatever order the
// program gives them, among entries it made (which are new, even where a
// made record is a copy of one of the batch's), and an entry given twice
// comes back twice.
TEST(GoEngineBoundary, BatchEntriesInAnyOrderAmongNewOnes) {
  // The program walks the batch backwards and gives back, for each entry, a new copy (data
  // prefixed "new ") and then the entry itself, adds the first entry again at the end, and only
  // then sets the second entry's data.
  auto eng = NewEngine();
  Running r(*eng, R"(package main

import (
	"ostrelix"
	"varnetta/ingest/entry"
)

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	var out []*entry.Entry
	for i := len(ents) - 1; i >= 0; i-- {
		c := *ents[i]
		c.Data = append([]byte("new "), ents[i].Data...)
		out = append(out, &c, ents[i])
	}
	out = append(out, ents[0])
	ents[1].Data = []byte("edited")
	return out, nil
}

)" + processOnlyMain("order"));
  ASSERT_TRUE(r.reg);
  std::vector<std::string> data;
  // Forty entries give a batch large enough for the reversal to be checked at many positions.
  for (int i = 0; i < 40; ++i) data.push_back("e" + std::to_string(i));
  std::vector<EntryPtr> in;
  for (const std::string& d : data) in.push_back(entriesOf({d})[0]);
  auto res = r.reg->process({}, in);
  ASSERT_TRUE(res) << res.error().value;
  ASSERT_OK(res->err);
  const auto& out = res->value;
  // Two results per input plus the repeated first entry: 2 × 40 + 1 = 81.
  ASSERT_EQ(out.size(), 2 * in.size() + 1);
  for (size_t k = 0; k < in.size(); ++k) {
    // Output pair k comes from input n-1-k: with 40 entries, out[0] is the copy of e39 and out[1]
    // is in[39] itself.
    const size_t i = in.size() - 1 - k;
    SCOPED_TRACE(data[i]);
    const EntryPtr& made = out[2 * k];
    // A copy made from an entry's record is still a new entry, distinct from every input.
    for (const EntryPtr& e : in) EXPECT_NE(made, e);
    EXPECT_EQ(made->Data.str(), "new " + data[i]);
    EXPECT_EQ(made->TS.Sec, in[i]->TS.Sec);
    EXPECT_EQ(out[2 * k + 1], in[i]);
  }
  EXPECT_EQ(out.back(), in[0]);
  // The program set the second entry's data after building its result, and that change still
  // reached the chain's entry; the third entry was not changed.
  EXPECT_EQ(in[1]->Data.str(), "edited");
  EXPECT_EQ(in[2]->Data.str(), "e2");
  r.Close();
  ASSERT_TRUE(r.result);
  EXPECT_FALSE(*r.result);
}

// Declared here because the tests below use it; it is defined with the entry package tests.
std::string goValue(const entry::EnumeratedData& d);

// For each entry, attaches twelve values of different Go types by inference (with "int" set
// twice), checks that invalid names, unsupported types, an oversized string and a nil entry are
// refused, then gives back the entry and a copy of it, each after one more value.
const std::string kAttacher = std::string(R"(package main

import (
	"errors"
	"strings"
	"time"

	"ostrelix"
	"varnetta/ingest/entry"
)

type named int64

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	var out []*entry.Entry
	for _, e := range ents {
		for _, err := range []error{
			e.AddEnumeratedValueEx("int", 3),
			e.AddEnumeratedValueEx("i64", int64(-5)),
			e.AddEnumeratedValueEx("u64", uint64(1<<63)),
			e.AddEnumeratedValueEx("when", time.Unix(1700000000, 5).In(time.FixedZone("x", 3600))),
			e.AddEnumeratedValueEx("dur", 2*time.Second),
			e.AddEnumeratedValueEx("str", "h\u00e9"),
			e.AddEnumeratedValueEx("f64", 1.5),
			e.AddEnumeratedValueEx("u16", uint16(513)),
			e.AddEnumeratedValueEx("raw", []byte{0, 255}),
			e.AddEnumeratedValueEx("zero", 0),
			e.AddEnumeratedValueEx("small", uint(1023)),
			e.AddEnumeratedValueEx("past", int64(1024)),
			e.AddEnumeratedValueEx("int", "three"), // replaces, in place
		} {
			if err != nil {
				return nil, err
			}
		}
		var none *entry.Entry
		switch {
		case e.AddEnumeratedValueEx("", 1) != entry.ErrInvalidName:
			return nil, errors.New("empty name taken")
		case e.AddEnumeratedValueEx(strings.Repeat("n", 1025), 1) != entry.ErrInvalidName:
			return nil, errors.New("long name taken")
		case e.AddEnumeratedValueEx("x", struct{}{}) != entry.ErrUnknownType:
			return nil, errors.New("a struct taken")
		case e.AddEnumeratedValueEx("x", named(7)) != entry.ErrUnknownType:
			return nil, errors.New("a type declared over int64 taken")
		case e.AddEnumeratedValueEx("x", entry.EntryTag(7)) != entry.ErrUnknownType:
			return nil, errors.New("a type declared over uint16 taken")
		case e.AddEnumeratedValueEx("x", nil) != entry.ErrUnknownType:
			return nil, errors.New("nil taken")
		case e.AddEnumeratedValueEx("big", strings.Repeat("a", 70000)) == nil:
			return nil, errors.New("a long string taken")
		case none.AddEnumeratedValueEx("n", 1) != entry.ErrNilEntry:
			return nil, errors.New("a nil entry taken")
		}
		// A copy of the entry shares its values' array, as Go slices do:
		// with 12 values in an array of 16, both appends land in element 12.
		c := *e
		c.AddEnumeratedValueEx("copy", 1)
		e.AddEnumeratedValueEx("orig", 2)
		out = append(out, e, &c)
	}
	return out, nil
}

)") + processOnlyMain("attacher");

// Values a program attaches by inference reach the chain's entries encoded
// as the entry package encodes them; refused values change nothing.
TEST(GoEngineBoundary, ValuesAttachedByInference) {
  // The encodings of the program's values are compared with the native constructors' through
  // goValue, type and bytes alike.
  auto eng = NewEngine();
  Running r(*eng, kAttacher);
  ASSERT_TRUE(r.reg);
  auto in = entriesOf({"one"});
  auto res = r.reg->process({}, in);
  ASSERT_TRUE(res) << res.error().value;
  ASSERT_OK(res->err);
  // The entry and its copy, in that order.
  ASSERT_EQ(res->value.size(), 2u);
  // Expected in order of first attachment; "int" keeps first place but holds the later string
  // "three".
  std::vector<std::pair<std::string, entry::EnumeratedData>> want = {
      {"int", entry::StringEnumData("three")},
      {"i64", entry::Int64EnumData(-5)},
      {"u64", entry::Uint64EnumData(uint64_t{1} << 63)},
      {"when", entry::TSEnumData(entry::Timestamp::UnixTime(1700000000, 5))},
      {"dur", entry::DurationEnumData(std::chrono::seconds(2))},
      {"str", entry::StringEnumData("h\xc3\xa9")},
      {"f64", entry::Float64EnumData(1.5)},
      {"u16", entry::Uint16EnumData(513)},
      {"raw", entry::SliceEnumData(core::Bytes::Copy(std::string_view("\x00\xff", 2)))},
      {"zero", entry::Int64EnumData(0)},
      {"small", entry::Uint64EnumData(1023)},
      {"past", entry::Int64EnumData(1024)},
  };
  // Both views of the shared array end in the same thirteenth value: the copy's "copy" was written
  // there first and then the entry's "orig" overwrote that same element, so both show "orig" = 2.
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "the entry" : "its copy");
    const auto& evs = res->value[k]->EnumeratedValues();
    // Twelve values plus the last; none of the refused attempts added anything.
    ASSERT_EQ(evs.size(), want.size() + 1);
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(evs[i].Name, want[i].first);
      EXPECT_EQ(goValue(evs[i].Value), goValue(want[i].second)) << want[i].first;
    }
    EXPECT_EQ(evs.back().Name, "orig");
    EXPECT_EQ(goValue(evs.back().Value), goValue(entry::Int64EnumData(2)));
  }
  r.Close();
  ASSERT_TRUE(r.result);
  EXPECT_FALSE(*r.result);
}

// The first value attached to an entry the program made, wherever that
// entry lives (its own record, an element of a slice, a field of another
// struct, a package variable), and string values whose string the program
// drops at once, reach the chain's entries intact.
TEST(GoEngineBoundary, FirstValuesOfEntriesAnywhere) {
  // Five entries living in different places (a new record, a slice element, a struct field, a
  // package variable and a batch entry) each get an integer, a fresh string and a literal string.
  auto eng = NewEngine();
  Running r(*eng, R"(package main

import (
	"strings"

	"ostrelix"
	"varnetta/ingest/entry"
)

type holder struct {
	n int
	e entry.Entry
}

var global entry.Entry

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	arr := make([]entry.Entry, 3)
	h := &holder{}
	out := []*entry.Entry{&entry.Entry{}, &arr[1], &h.e, &global, ents[0]}
	for i, e := range out {
		if err := e.AddEnumeratedValueEx("n", i); err != nil {
			return nil, err
		}
		if err := e.AddEnumeratedValueEx("s", strings.Repeat("x", i+1)); err != nil {
			return nil, err
		}
		if err := e.AddEnumeratedValueEx("lit", "literal"); err != nil {
			return nil, err
		}
	}
	return out, nil
}

)" + processOnlyMain("first"));
  ASSERT_TRUE(r.reg);
  auto in = entriesOf({"one"});
  auto res = r.reg->process({}, in);
  ASSERT_TRUE(res) << res.error().value;
  ASSERT_OK(res->err);
  ASSERT_EQ(res->value.size(), 5u);
  // Entry i holds "n" = i, "s" of i+1 x's and "lit" = "literal", in that order: entry 2 holds 2,
  // "xxx" and "literal".
  for (size_t i = 0; i < res->value.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& evs = res->value[i]->EnumeratedValues();
    ASSERT_EQ(evs.size(), 3u);
    EXPECT_EQ(evs[0].Name, "n");
    EXPECT_EQ(goValue(evs[0].Value), goValue(entry::Int64EnumData(static_cast<int64_t>(i))));
    EXPECT_EQ(evs[1].Name, "s");
    EXPECT_EQ(goValue(evs[1].Value), goValue(entry::StringEnumData(std::string(i + 1, 'x'))));
    EXPECT_EQ(evs[2].Name, "lit");
    EXPECT_EQ(goValue(evs[2].Value), goValue(entry::StringEnumData("literal")));
  }
  r.Close();
  ASSERT_TRUE(r.result);
  EXPECT_FALSE(*r.result);
}

// Copies of an entry share its values' array, as Go slices do, so one copy
// can write a name over a slot that a longer copy sees too: the longer copy
// then holds that name twice, and the later value is the one the chain's
// entry gets, in the earlier one's place.
TEST(GoEngineBoundary, ANameSeenTwiceKeepsTheLaterValue) {
  // A copy taken at five values shares e's array; after e adds "f" and "g", the copy's "g" lands
  // in the slot where e holds "f".
  auto eng = NewEngine();
  Running r(*eng, R"(package main

import (
	"ostrelix"
	"varnetta/ingest/entry"
)

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	e := ents[0]
	for _, n := range []string{"a", "b", "c", "d", "e"} {
		e.AddEnumeratedValueEx(n, n)
	}
	five := *e // 5 values in an array of 8
	e.AddEnumeratedValueEx("f", 6)
	e.AddEnumeratedValueEx("g", 7)
	five.AddEnumeratedValueEx("g", 66) // over "f" in e's view
	return []*entry.Entry{e, &five}, nil
}

)" + processOnlyMain("twice"));
  ASSERT_TRUE(r.reg);
  // e now sees a to e, then "g" = 66 in slot six and "g" = 7 in slot seven; the chain's entry
  // keeps one "g" in slot six with the later value, 7.
  auto res = r.reg->process({}, entriesOf({"one"}));
  ASSERT_TRUE(res) << res.error().value;
  ASSERT_OK(res->err);
  ASSERT_EQ(res->value.size(), 2u);
  const auto text = [](const EntryPtr& e) {
    std::string s;
    for (const auto& ev : e->EnumeratedValues()) s += ev.Name + "=" + goValue(ev.Value) + " ";
    return s;
  };
  const std::string abcde = "a=" + goValue(entry::StringEnumData("a")) + " b=" + goValue(entry::StringEnumData("b")) +
                            " c=" + goValue(entry::StringEnumData("c")) + " d=" + goValue(entry::StringEnumData("d")) +
                            " e=" + goValue(entry::StringEnumData("e")) + " ";
  EXPECT_EQ(text(res->value[0]), abcde + "g=" + goValue(entry::Int64EnumData(7)) + " ");
  // The copy sees only its six slots, a to e and its own "g" = 66.
  EXPECT_EQ(text(res->value[1]), abcde + "g=" + goValue(entry::Int64EnumData(66)) + " ");
  r.Close();
  ASSERT_TRUE(r.result);
  EXPECT_FALSE(*r.result);
}

// Entries a batch makes live on their own: each can outlive the others,
// later batches and the program, and be dropped on any thread.
TEST(GoEngineBoundary, EntriesMadeOutliveTheirBatch) {
  // Each round keeps two made entries and drops the other six; all are checked only after the
  // program has ended.
  auto eng = NewEngine();
  std::vector<EntryPtr> kept;
  {
    Running r(*eng, kEditor);
    ASSERT_TRUE(r.reg);
    for (int round = 0; round < 3; ++round) {
      // Eight results per round: "keep", the four parts a to d, the two parts e and f, "keep too".
      auto res = r.reg->process({}, entriesOf({"keep", "a,b,c,d", "e,f", "keep too"}));
      ASSERT_TRUE(res) << res.error().value;
      ASSERT_OK(res->err);
      ASSERT_EQ(res->value.size(), 8u);
      // One made entry from the middle, one from the end; the rest go now.
      kept.push_back(res->value[2]);
      kept.push_back(res->value[6]);
    }
    // The program ends here, while six of the entries it made are still held.
    r.Close();
  }
  ASSERT_EQ(kept.size(), 6u);
  // The kept entries come in pairs ("b", "f") per round; each "f" was made at index 1 of its
  // split.
  for (size_t i = 0; i < kept.size(); i += 2) {
    EXPECT_EQ(kept[i]->Data.str(), "b");
    EXPECT_EQ(kept[i + 1]->Data.str(), "f");
    auto part = kept[i + 1]->GetEnumeratedValue("part");
    ASSERT_TRUE(part && std::holds_alternative<int64_t>(*part));
    EXPECT_EQ(std::get<int64_t>(*part), 1);
  }
  // Dropped on threads of their own, in no particular order.
  std::vector<std::thread> threads;
  for (auto& e : kept) {
    // Each entry is moved into its own thread, so its last reference is dropped there, in whatever
    // order the threads run.
    threads.emplace_back([e = std::move(e)]() mutable {
      EXPECT_EQ(e->EVCount(), 1u);
      e.reset();
    });
  }
  for (auto& t : threads) t.join();
}

// Entries given the same values (names, types and bytes, in order) share
// one list; a difference in any of them keeps the lists apart, and a later
// change to one entry leaves the others' values as they were.
TEST(GoEngineBoundary, EqualValuesShareOneList) {
  // Ten made entries differ from entry 0 in one respect each (type, name, bytes, count, order), or
  // equal it or entry 5; one is a batch entry.
  auto eng = NewEngine();
  Running r(*eng, R"(package main

import (
	"ostrelix"
	"varnetta/ingest/entry"
)

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	out := []*entry.Entry{}
	add := func(e *entry.Entry, kv ...interface{}) {
		for i := 0; i < len(kv); i += 2 {
			e.AddEnumeratedValueEx(kv[i].(string), kv[i+1])
		}
		out = append(out, e)
	}
	add(&entry.Entry{}, "n", int64(1))              // 0
	add(&entry.Entry{}, "n", int64(1))              // 1: as 0
	add(&entry.Entry{}, "n", uint64(1))             // 2: another type, the same bytes
	add(&entry.Entry{}, "m", int64(1))              // 3: another name
	add(&entry.Entry{}, "n", int64(2))              // 4: other bytes
	add(&entry.Entry{}, "n", int64(1), "s", "x")    // 5: one value more
	add(ents[0], "n", int64(1))                     // 6: an entry of the batch, as 0
	add(&entry.Entry{}, "n", int64(1), "s", "x")    // 7: as 5
	add(&entry.Entry{}, "s", "x", "n", int64(1))    // 8: the values of 5 in another order
	add(&entry.Entry{})                             // 9: none
	return out, nil
}

)" + processOnlyMain("same"));
  ASSERT_TRUE(r.reg);
  auto in = entriesOf({"one"});
  auto res = r.reg->process({}, in);
  ASSERT_TRUE(res) << res.error().value;
  ASSERT_OK(res->err);
  const auto& out = res->value;
  ASSERT_EQ(out.size(), 10u);
  EXPECT_EQ(out[6], in[0]);
  const auto text = [](const EntryPtr& e) {
    std::string s;
    for (const auto& ev : e->EnumeratedValues()) s += ev.Name + "=" + goValue(ev.Value) + " ";
    return s;
  };
  const std::string n1 = "n=" + goValue(entry::Int64EnumData(1)) + " ";
  const std::string sx = "s=" + goValue(entry::StringEnumData("x")) + " ";
  const std::string want[] = {n1,
                              n1,
                              "n=" + goValue(entry::Uint64EnumData(1)) + " ",
                              "m=" + goValue(entry::Int64EnumData(1)) + " ",
                              "n=" + goValue(entry::Int64EnumData(2)) + " ",
                              n1 + sx,
                              n1,
                              n1 + sx,
                              sx + n1,
                              ""};
  // The entry each one shares its list with (itself when none).
  const size_t sharesWith[] = {0, 0, 2, 3, 4, 5, 0, 5, 8, 9};
  // For each pair, sharing must follow the table: two entries share a list only when they map to
  // the same entry and the later one is not that entry itself.
  for (size_t i = 0; i < out.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(text(out[i]), want[i]);
    // Entries that share a list report the same encoded size of their values.
    EXPECT_EQ(out[i]->EVSize(), out[sharesWith[i]]->EVSize());
    for (size_t j = 0; j < i; ++j) {
      // With i = 6 and j = 1, both map to 0 and 6 is not 0, so they must share; entry 2 has 1's
      // bytes under another type and shares with none.
      EXPECT_EQ(out[i]->EVB.SharesList(out[j]->EVB), sharesWith[i] == sharesWith[j] && i != sharesWith[i]) << j;
    }
  }
  // Setting "n" again on out[1] replaces its value in its own list; out[0] and out[6], which
  // shared that list, keep n = 1.
  ASSERT_OK(out[1]->AddEnumeratedValue(entry::EnumeratedValue("n", entry::Int64EnumData(9))));
  EXPECT_EQ(text(out[1]), "n=" + goValue(entry::Int64EnumData(9)) + " ");
  EXPECT_EQ(text(out[0]), n1);
  EXPECT_EQ(text(out[6]), n1);
  r.Close();
  ASSERT_TRUE(r.result);
  EXPECT_FALSE(*r.result);
}

// A list shared in one batch is shared again by the entries of later
// batches given equal values (a small list), so every batch's entries
// of one position hold one list; a change to one of them stays its own,
// before and after the program ends. Big lists are shared within their
// batch only.
TEST(GoEngineBoundary, SmallListsSharedAcrossBatches) {
  // Each call gives twelve entries: three groups of three small entries (index 0, 1, 2) each
  // followed by one entry holding a 300-byte string.
  auto eng = NewEngine();
  Running r(*eng, R"(package main

import (
	"strings"

	"ostrelix"
	"varnetta/ingest/entry"
)

var big = strings.Repeat("b", 300)

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	out := []*entry.Entry{}
	for i := 0; i < 3; i++ {
		for k := 0; k < 3; k++ {
			e := &entry.Entry{Data: []byte("x")}
			e.AddEnumeratedValueEx("index", int64(k))
			out = append(out, e)
		}
		e := &entry.Entry{}
		e.AddEnumeratedValueEx("big", big)
		out = append(out, e)
	}
	return out, nil
}

)" + processOnlyMain("kept"));
  ASSERT_TRUE(r.reg);
  std::vector<std::vector<EntryPtr>> batches;
  // Three batches, each kept whole for the comparison below.
  for (int b = 0; b < 3; ++b) {
    auto res = r.reg->process({}, entriesOf({"one"}));
    ASSERT_TRUE(res) << res.error().value;
    ASSERT_OK(res->err);
    ASSERT_EQ(res->value.size(), 12u);
    batches.push_back(res->value);
  }
  const auto index = [](const EntryPtr& e) {
    auto v = e->GetEnumeratedValue("index");
    return v && std::holds_alternative<int64_t>(*v) ? std::get<int64_t>(*v) : -1;
  };
  for (size_t b = 0; b < batches.size(); ++b) {
    SCOPED_TRACE(b);
    for (size_t i = 0; i < 12; ++i) {
      // Positions 3, 7 and 11 hold the big value; the others hold index i % 4.
      const bool isBig = i % 4 == 3;
      const EntryPtr& e = batches[b][i];
      const EntryPtr& first = batches[0][i];
      if (isBig) {
        ASSERT_EQ(e->EVCount(), 1u);
        EXPECT_EQ(e->EnumeratedValues()[0].Value.Data().size(), 300u);
        // Shared within the batch (a block shares its own list too).
        EXPECT_TRUE(e->EVB.SharesList(batches[b][3]->EVB)) << i;
        // Big lists are shared with the first batch's only within the first batch itself.
        EXPECT_EQ(e->EVB.SharesList(first->EVB), b == 0) << i;
      } else {
        EXPECT_EQ(index(e), static_cast<int64_t>(i % 4)) << i;
        // A small list at any position is the one the first batch has at that position, and
        // differs from the list one position further along: position 0 (index 0) against position
        // 1 (index 1), position 2 against the big position 3.
        EXPECT_TRUE(e->EVB.SharesList(first->EVB)) << i;
        EXPECT_FALSE(e->EVB.SharesList(batches[b][(i + 1) % 4]->EVB)) << i;
      }
    }
  }
  // One entry's change is its own.
  ASSERT_OK(batches[1][0]->AddEnumeratedValue(entry::EnumeratedValue("index", entry::Int64EnumData(7))));
  EXPECT_EQ(index(batches[1][0]), 7);
  EXPECT_EQ(index(batches[0][0]), 0);
  EXPECT_EQ(index(batches[2][0]), 0);
  r.Close();
  ASSERT_TRUE(r.result);
  EXPECT_FALSE(*r.result);
  // The lists outlive the program that kept them.
  for (const auto& batch : batches) {
    // After the program ended, positions 1, 5 and 9 of every batch still read index 1.
    for (size_t i = 0; i < 12; i += 4) EXPECT_EQ(index(batch[i + 1]), 1);
  }
}

// Batches leave nothing behind in the program's heap, whatever the program
// keeps or drops of them.
TEST(GoEngineMemory, BatchesLeaveNothingBehind) {
  // Both programs run with the same extra section key; each call's batch holds data with and
  // without "x".
  auto eng = NewEngine();
  for (const char* plugin : {"passthrough", "substring"}) {
    SCOPED_TRACE(plugin);
    Running r(*eng, readFile(kPlugins / (std::string(plugin) + ".go")), "Drop-Text = x\n");
    ASSERT_TRUE(r.reg);
    // A first batch before counting, so objects a program makes only on its first call are already
    // in the baseline.
    ASSERT_TRUE(r.reg->process({}, entriesOf({"warm", "x"})));
    // HeapObjects counts the objects alive in the program's heap.
    const size_t before = HeapObjects(*r.prog);
    for (int i = 0; i < 50; ++i) {
      auto res = r.reg->process({}, entriesOf({"a", "xb", "c", "dx", "e"}));
      ASSERT_TRUE(res);
    }
    // Fifty batches later the count must equal the baseline exactly.
    EXPECT_EQ(HeapObjects(*r.prog), before);
    r.Close();
  }
}

// ---- Whole entries through a chain ----------------------------------------------------------------

// A program that holds entries: those whose data starts with "hold" until
// the flush, those with "late" until the next batch (or the flush). Each
// entry gets the number of values it came with.
constexpr const char* kHolder = R"(package main

import (
	"strings"

	"ostrelix"
	"varnetta/ingest/entry"
)

var held, late []*entry.Entry

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	out := late
	late = nil
	for _, e := range ents {
		if err := e.AddEnumeratedValueEx("count", e.EVB.Count()); err != nil {
			return nil, err
		}
		switch {
		case strings.HasPrefix(string(e.Data), "hold"):
			held = append(held, e)
		case strings.HasPrefix(string(e.Data), "late"):
			late = append(late, e)
		default:
			out = append(out, e)
		}
	}
	return out, nil
}

func main() {
	err := ostrelix.Execute("holder",
		func(ostrelix.ConfigMap, ostrelix.Tagger) error { return nil },
		func() error { return nil },
		func() error { return nil },
		process,
		func() []*entry.Entry {
			out := append(held, late...)
			held, late = nil, nil
			return out
		})
	if err != nil {
		panic(err)
	}
}
)";

// Entries with a host value of their own, as a stream makes them.
std::vector<EntryPtr> hostEntries(std::initializer_list<std::pair<std::string_view, std::string_view>> dataHost) {
  // Each entry arrives with a "host" value already attached, data and host in list order,
  // timestamps rising by one second.
  std::vector<EntryPtr> out;
  int64_t n = 0;
  for (auto [data, host] : dataHost) {
    auto e = std::make_shared<entry::Entry>();
    e->Data = core::Bytes::Copy(data);
    e->TS = entry::Timestamp::UnixTime(1700000000 + n++, 0);
    e->SRC = core::IP::V4(10, 1, 2, 3);
    EXPECT_OK(e->AddEnumeratedValueEx("host", std::string(host)));
    out.push_back(std::move(e));
  }
  return out;
}

// Values as "name=value" joined by blanks; a timestamp value shows as "<ts>" since the "seen"
// value is the time of the run.
std::string valuesText(const entry::Entry& e) {
  std::string s;
  for (const auto& ev : e.EnumeratedValues()) {
    if (!s.empty()) s += " ";
    s += ev.Name + "=" + (ev.TypeID() == entry::EVTypeTS ? std::string("<ts>") : ev.Value.String());
  }
  return s;
}

// Every value an entry brings to a program (the stream's host value, what
// the preprocessors before it attached) is the program's to see, and
// reaches the writer with what the program and the preprocessors after it
// add, whenever the program gives the entry back: in its batch, in a later
// batch, or at the flush.
TEST(GoEngineChain, EveryValueArrivesThroughAHoldingPlugin) {
  // Chain of three: "site" attaches site and seen, the holding program adds count and keeps some
  // entries back, then "after" attaches after.
  SetEngine(NewEngine());
  testsupport::TempDir dir;
  const std::string path = dir.Write("holder.go", kHolder);
  auto w = std::make_shared<testing::FakeWriter>();
  ProcessorConfig pc(
      sectionsOf("[Preprocessor \"site\"]\nType = attach\nsite = lab\nseen = $NOW\n"
                 "[Preprocessor \"holder\"]\nType = plugin\nPlugin-Path = " +
                 path + "\n[Preprocessor \"after\"]\nType = attach\nafter = yes\n"));
  ASSERT_OK(pc.Validate());
  const std::vector<std::string> names = {"site", "holder", "after"};
  auto [set, err] = pc.ProcessorSet(w, names);
  ASSERT_OK(err);
  // Batch one: "pass 1" goes on now, "hold 1" is kept until the flush, "late 1" until the next
  // batch.
  ASSERT_OK(set->ProcessBatch(hostEntries({{"pass 1", "h1"}, {"hold 1", "h2"}, {"late 1", "h3"}})));
  // Batch two gives back "late 1" first, then "pass 2"; "late 2" is kept.
  ASSERT_OK(set->ProcessBatch(hostEntries({{"pass 2", "h4"}, {"late 2", "h5"}})));
  // Close drives the flush, which gives the held entries before the late ones: "hold 1", then
  // "late 2".
  ASSERT_OK(set->Close());
  std::vector<std::string> got;
  for (const auto& call : w->calls()) {
    for (const auto& e : call.ents) got.push_back(e->Data.str() + ": " + valuesText(*e));
  }
  // count is 3 in every line: host, site and seen were all visible to the program; after comes
  // last, attached once the program gave the entry back.
  const std::vector<std::string> want = {
      "pass 1: host=h1 site=lab seen=<ts> count=3 after=yes", "late 1: host=h3 site=lab seen=<ts> count=3 after=yes",
      "pass 2: host=h4 site=lab seen=<ts> count=3 after=yes", "hold 1: host=h2 site=lab seen=<ts> count=3 after=yes",
      "late 2: host=h5 site=lab seen=<ts> count=3 after=yes",
  };
  EXPECT_EQ(got, want);
}

// A program that changes its entries in place (data, tag, time, values)
// and then faults: the chain passes the batch on exactly as it was; the
// same changes without the fault reach the writer.
TEST(GoEngineChain, AFaultingCallLeavesTheBatchAsItWas) {
  // The program changes every entry in place (first byte to 'X', tag 7, one second later, values
  // replaced by edited=true) and panics once any data reads "Xoom".
  SetEngine(NewEngine());
  testsupport::TempDir dir;
  const std::string path = dir.Write("editor.go", std::string(R"(package main

import (
	"ostrelix"
	"varnetta/ingest/entry"
)

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	boom := false
	for _, e := range ents {
		e.Data[0] = 'X'
		e.Tag = 7
		e.TS.Sec++
		e.EVB = entry.EVBlock{}
		e.AddEnumeratedValueEx("edited", true)
		boom = boom || string(e.Data) == "Xoom"
	}
	if boom {
		panic("boom")
	}
	return ents, nil
}

)") + processOnlyMain("editor"));
  auto w = std::make_shared<testing::FakeWriter>();
  ProcessorConfig pc(sectionsOf("[Preprocessor \"editor\"]\nType = plugin\nPlugin-Path = " + path + "\n"));
  ASSERT_OK(pc.Validate());
  const std::vector<std::string> names = {"editor"};
  auto [set, err] = pc.ProcessorSet(w, names);
  ASSERT_OK(err);
  // The faulting batch runs first; the same program then processes an ordinary batch.
  for (bool fault : {true, false}) {
    SCOPED_TRACE(fault ? "faulting" : "not faulting");
    auto in = hostEntries({{"abc", "h1"}, {fault ? "boom" : "bye", "h2"}});
    const auto ts = in[0]->TS;
    const size_t before = w->calls().size();
    // Even with the fault, the chain's call succeeds and writes the batch once.
    ASSERT_OK(set->ProcessBatch(in));
    auto calls = w->calls();
    ASSERT_EQ(calls.size(), before + 1);
    const auto& out = calls.back().ents;
    ASSERT_EQ(out.size(), 2u);
    // "boom" became "Xoom" and set off the fault, so the batch comes through with its data, tag,
    // time and values as they were before the call.
    EXPECT_EQ(out[0]->Data.str(), fault ? "abc" : "Xbc");
    EXPECT_EQ(out[1]->Data.str(), fault ? "boom" : "Xye");
    EXPECT_EQ(out[0]->Tag, fault ? 0 : 7);
    EXPECT_EQ(out[0]->TS.Sec, fault ? ts.Sec : ts.Sec + 1);
    EXPECT_EQ(valuesText(*out[0]), fault ? "host=h1" : "edited=true");
    // The size must match the entry's current contents: header, 3 data bytes and the values'
    // encoded size, before and after the program's edits.
    EXPECT_EQ(out[0]->Size(), entry::ENTRY_HEADER_SIZE + 3 + out[0]->EVB.Size());
  }
  ASSERT_OK(set->Close());
}

// A batch too big for the program's memory limit fails the call before the
// program sees it (the batch passes on as it was) and leaves nothing
// behind: a batch of half the limit goes on being processed, again and
// again.
TEST(GoEngineMemory, ABatchOverTheLimitLeavesNothingBehind) {
  // A limit of 8 MiB.
  HostOptions opts;
  opts.memoryLimit = size_t{8} << 20;
  auto pp = PluginProgram::NewPlugin(NewEngine(), {{"main.go", readFile(kPlugins / "passthrough.go")}}, false, opts);
  ASSERT_TRUE(pp) << pp.error().Message();
  // Runs main with 60 seconds to register.
  ASSERT_OK((*pp)->Run(60 * core::Second));
  ASSERT_OK((*pp)->Config(testing::section("Type = plugin\n"), std::make_shared<CaseTagger>()));
  ASSERT_OK((*pp)->Start());
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    std::vector<EntryPtr> big = entriesOf({"a", "b", "c"});
    // Three entries of 3 MiB, 9 MiB in all, more than the limit.
    for (auto& e : big) e->Data = core::Bytes::Copy(std::string(size_t{3} << 20, 'x'));
    auto over = (*pp)->Process(big);
    EXPECT_TRUE(IsFaultError(over.err)) << over.err.Message();
    // The over-limit batch is left as it was.
    EXPECT_EQ(big[0]->Data.size(), size_t{3} << 20);
    // Half the limit: room for it only when the failed batch left nothing.
    std::vector<EntryPtr> half = entriesOf({"d", "e"});
    // Two entries of 2 MiB, 4 MiB: it fits only if the failed batch's 9 MiB is gone. Eight rounds
    // repeat this, so leftovers that add up would be caught too.
    for (auto& e : half) e->Data = core::Bytes::Copy(std::string(size_t{2} << 20, 'y'));
    auto fits = (*pp)->Process(half);
    ASSERT_OK(fits.err);
    EXPECT_EQ(fits.value.size(), 2u);
  }
  EXPECT_OK((*pp)->Close());
}

// ---- Programs that misbehave -------------------------------------------------------------------

// Each entry's text makes the program misbehave in one way (and a section
// key makes its close callback spin); see the table below.
constexpr const char* kMisbehaving = R"(package main

import (
	"time"

	"ostrelix"
	"varnetta/ingest/entry"
)

var (
	keep      [][]byte
	closeSpin bool
	panicNow  = make(chan bool, 1)
)

func configure(cm ostrelix.ConfigMap, _ ostrelix.Tagger) error {
	closeSpin, _ = cm.GetBool("Close-Spins")
	return nil
}

func start() error {
	go func() { // runs outside every callback
		<-panicNow
		panic("boom in a goroutine")
	}()
	return nil
}

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	for _, e := range ents {
		switch string(e.Data) {
		case "spin":
			for {
			}
		case "deadlock":
			<-make(chan int)
		case "sleep":
			time.Sleep(time.Hour)
		case "leak":
			go func() {
				var s []byte
				for {
					s = append(s[:0], "busy"...)
				}
			}()
		case "panic":
			panicNow <- true
		case "hog":
			for {
				keep = append(keep, make([]byte, 1<<16))
			}
		}
	}
	return ents, nil
}

func main() {
	err := ostrelix.Execute("misbehaving", configure, start,
		func() error {
			for closeSpin {
			}
			return nil
		},
		process,
		func() []*entry.Entry { return nil })
	if err != nil {
		panic(err)
	}
	for closeSpin { // nor does main end of itself
		time.Sleep(time.Hour)
	}
}
)";

// Whatever a program does, the host stays usable: the faulting batch comes
// back as a FaultError (on which the chain passes the batch on unchanged),
// a program that died refuses later batches the same way at once, one that
// lives on keeps processing, and Close returns without abandoning the
// program. The bounds are the host's options, small here where a row
// waits for them and generous elsewhere.
TEST(GoEngineMisbehaving, TheHostKeepsRunning) {
  // One way to misbehave per row, with the timeout the host uses and the texts expected in the
  // triggering batch's error, a later batch's error and Close's error.
  struct Row {
    const char* name;
    const char* section;  // extra keys
    const char* trigger;  // the entry that misbehaves
    core::Duration callTimeout;
    std::string processFault;  // in the triggering batch's FaultError; empty: processed
    std::string laterFault;    // in later batches' FaultError; empty: processed
    std::string closeErr;      // in Close's error; empty: none
  } rows[] = {
      {"endless loop in Process", "", "spin", 5 * core::Second,
       "failed to call Process - Process did not return within 5s", "failed to call Process - ",
       "failed to close program - "},
      {"waits without end in a native call", "", "sleep", 5 * core::Second,
       "failed to call Process - Process did not return within 5s", "failed to call Process - ",
       "failed to close program - "},
      {"deadlock on a channel", "", "deadlock", 120 * core::Second,
       "failed to call Process - fatal error: all goroutines are asleep - deadlock!", "failed to call Process - ",
       "failed to close program - "},
      {"goroutine that never ends", "", "leak", 120 * core::Second, "", "", ""},
      {"panic in a goroutine", "", "panic", 120 * core::Second, "",
       "failed to call Process - panic: boom in a goroutine", "failed to close program - "},
      {"close ignores its context", "Close-Spins = true\n", "", 5 * core::Second, "", "",
       "failed to close program - Close did not return within 5s"},
      {"allocates without end", "", "hog", 120 * core::Second,
       "failed to call Process - fatal error: out of memory: the program's values went over its limit of 33554432 "
       "bytes",
       "failed to call Process - ", "failed to close program - "},
  };
  // Each row gets its own program and host from one engine.
  auto eng = NewEngine();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HostOptions opts;
    // A short grace for close, and abandonment set far beyond any row's wait; Close must then
    // never report ErrAbandoned.
    opts.closeGrace = 10 * core::Millisecond;
    opts.abandonAfter = 120 * core::Second;
    // Five seconds for the rows whose expected message is the call timeout; 120 seconds for rows
    // that end another way, so the timeout cannot come first.
    opts.callTimeout = row.callTimeout;
    // 32 MiB, the 33554432 bytes named in the "hog" row's message.
    opts.memoryLimit = size_t{32} << 20;
    auto pp = PluginProgram::NewPlugin(eng, {{"main.go", kMisbehaving}}, false, opts);
    ASSERT_TRUE(pp) << pp.error().Message();
    ASSERT_OK((*pp)->Run(60 * core::Second));
    ASSERT_OK(
        (*pp)->Config(testing::section(std::string("Type = plugin\n") + row.section), std::make_shared<CaseTagger>()));
    ASSERT_OK((*pp)->Start());
    // A first ordinary batch shows the program works before it is made to misbehave.
    auto first = (*pp)->Process(entriesOf({"a"}));
    ASSERT_OK(first.err);
    EXPECT_EQ(first.value.size(), 1u);

    // The triggering entry sits between two ordinary ones; a row that processes normally gets all
    // three back.
    auto hit = (*pp)->Process(entriesOf({"x", row.trigger, "y"}));
    if (row.processFault.empty()) {
      ASSERT_OK(hit.err);
      EXPECT_EQ(hit.value.size(), 3u);
    } else {
      EXPECT_TRUE(IsFaultError(hit.err)) << hit.err.Message();
      EXPECT_NE(hit.err.Message().find(row.processFault), std::string::npos) << hit.err.Message();
      // A faulting batch gives no entries.
      EXPECT_TRUE(hit.value.empty());
    }

    if (row.laterFault.empty()) {
      auto later = (*pp)->Process(entriesOf({"z"}));
      ASSERT_OK(later.err);
      EXPECT_EQ(later.value.size(), 1u);
    } else {
      // A goroutine's end reaches the host on its own time.
      core::Error later;
      // Polls every 10 ms for up to 60 seconds until a later batch fails, since the panic in a
      // goroutine reaches the host after the call that set it off has returned.
      ASSERT_TRUE(testsupport::WaitFor(
          [&] {
            later = (*pp)->Process(entriesOf({"z"})).err;
            return static_cast<bool>(later);
          },
          60 * core::Second, 10 * core::Millisecond));
      EXPECT_TRUE(IsFaultError(later)) << later.Message();
      EXPECT_NE(later.Message().find(row.laterFault), std::string::npos) << later.Message();
    }
    // Flush gives nothing in every row, whether the program lives or not.
    EXPECT_TRUE((*pp)->Flush().empty());

    core::Error closed = (*pp)->Close();
    // Close ends every row without abandoning; rows that name a close error must report it.
    EXPECT_FALSE(core::Is(closed, ErrAbandoned)) << closed.Message();
    if (row.closeErr.empty()) {
      EXPECT_FALSE(closed) << closed.Message();
    } else {
      EXPECT_NE(closed.Message().find(row.closeErr), std::string::npos) << closed.Message();
    }
  }
}

// The process's threads; -1 where /proc/self/task is not there.
int processThreads() {
  // Counts the entries of /proc/self/task; -1 when the directory cannot be opened or its listing
  // fails partway.
  std::error_code ec;
  fs::directory_iterator it("/proc/self/task", ec);
  if (ec) return -1;
  int n = 0;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return -1;
    ++n;
  }
  return n;
}

// A program stopped for going over its memory limit gives its threads back
// at once, while the host still holds it: its goroutines (asleep, waiting on
// timers and tickers, blocked on a channel, spinning) end and the threads
// that ran them are joined. What stays is the program's main thread, parked
// in Execute until Close, and the process's one timer thread.
TEST(GoEngineMemory, StoppedProgramLeavesNoThreadBehind) {
  // Skipped where the thread count cannot be read.
  if (processThreads() < 0) GTEST_SKIP() << "no /proc/self/task to count threads";
  // Start launches 81 goroutines (twenty each asleep, in a select with a timer, on a ticker and on
  // a channel, plus one spinning); a "hog" batch then allocates until the memory limit stops the
  // program.
  constexpr const char* kProgram = R"(package main

import (
	"time"

	"ostrelix"
	"varnetta/ingest/entry"
)

var keep [][]byte

func spin(n int) int { return n + 1 }

func start() error {
	never := make(chan int)
	for i := 0; i < 20; i++ {
		go func() { time.Sleep(time.Hour) }()
		go func() {
			select {
			case <-never:
			case <-time.After(time.Hour):
			}
		}()
		go func() {
			for range time.Tick(time.Hour) {
			}
		}()
		go func() { <-never }()
	}
	go func() {
		n := 0
		for {
			n = spin(n)
		}
	}()
	return nil
}

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	if len(ents) > 0 && string(ents[0].Data) == "hog" {
		for {
			keep = append(keep, make([]byte, 1<<16))
		}
	}
	return ents, nil
}

func main() {
	ostrelix.Execute("stopped", func(ostrelix.ConfigMap, ostrelix.Tagger) error { return nil }, start,
		func() error { return nil }, process, func() []*entry.Entry { return nil })
}
)";
  // The process's threads for deadlines (contexts) and for the
  // interpreter's timers run before the count is taken.
  auto [deadline, cancelDeadline] = core::WithTimeout(core::Context::Background(), core::Hour);
  // A timer entry that does nothing; arming and disarming it makes the interpreter's timer queue
  // start its thread before the count.
  struct Idle final : gointerp::runtime::TimerQueue::Entry {
    void Fire() override {}
  } idle;
  // Armed an hour out, so it cannot fire before the Disarm, which must find it.
  gointerp::runtime::TimerQueue::Get().Arm(&idle, gointerp::runtime::TimerQueue::After(std::chrono::hours(1)));
  EXPECT_TRUE(gointerp::runtime::TimerQueue::Get().Disarm(&idle));
  // The baseline, taken once the deadline and timer threads exist.
  const int before = processThreads();
  HostOptions opts;
  opts.closeGrace = 10 * core::Millisecond;
  opts.abandonAfter = 120 * core::Second;
  opts.callTimeout = 120 * core::Second;
  opts.memoryLimit = size_t{32} << 20;
  auto pp = PluginProgram::NewPlugin(NewEngine(), {{"main.go", kProgram}}, false, opts);
  ASSERT_TRUE(pp) << pp.error().Message();
  ASSERT_OK((*pp)->Run(60 * core::Second));
  ASSERT_OK((*pp)->Config(testing::section("Type = plugin\n"), std::make_shared<CaseTagger>()));
  ASSERT_OK((*pp)->Start());
  auto ok = (*pp)->Process(entriesOf({"a"}));
  ASSERT_OK(ok.err);

  // The fault must name the memory limit, not some other cause.
  auto hit = (*pp)->Process(entriesOf({"hog"}));
  EXPECT_TRUE(IsFaultError(hit.err)) << hit.err.Message();
  EXPECT_NE(hit.err.Message().find("went over its limit"), std::string::npos) << hit.err.Message();
  // Main's thread, parked in Execute until Close.
  int now = 0;
  EXPECT_TRUE(testsupport::WaitFor(
      [&] {
        now = processThreads();
        // At most one thread more than the baseline; threads end on their own time, so the count
        // is polled.
        return now <= before + 1;
      },
      60 * core::Second, 10 * core::Millisecond))
      << now << " threads, " << before << " before the program";
  // A stopped program refuses later batches at once.
  auto later = (*pp)->Process(entriesOf({"b"}));
  EXPECT_TRUE(IsFaultError(later.err)) << later.err.Message();
  core::Error closed = (*pp)->Close();
  EXPECT_FALSE(core::Is(closed, ErrAbandoned)) << closed.Message();
  // Cancelled only at the end, so the deadline's thread counted in the baseline is still there
  // during the count.
  cancelDeadline();
}

// A program stopped by a fault in a callback lets go of its values at once,
// while the host still holds it: what its global variables and its
// goroutines held is freed (the heap's objects drop back to what the
// program held before it filled them).
TEST(GoEngineMemory, StoppedProgramLetsGoOfItsValues) {
  // "fill" makes 200 slices held by a package variable and 100 held by a goroutine that blocks
  // forever; "fault" recurses without end.
  auto eng = NewEngine();
  Running r(*eng, R"(package main

import (
	"ostrelix"
	"varnetta/ingest/entry"
)

var keep [][]byte

func deep(n int) int { return deep(n+1) + 1 }

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	switch string(ents[0].Data) {
	case "fill":
		for i := 0; i < 200; i++ {
			keep = append(keep, make([]byte, 1<<12))
		}
		go func() {
			held := make([][]byte, 100)
			for i := range held {
				held[i] = make([]byte, 1<<12)
			}
			<-make(chan int)
			_ = held
		}()
	case "fault":
		deep(0)
	}
	return ents, nil
}

func main() {
	ostrelix.Execute("stops", func(ostrelix.ConfigMap, ostrelix.Tagger) error { return nil },
		func() error { return nil }, func() error { return nil }, process,
		func() []*entry.Entry { return nil })
}
)");
  ASSERT_TRUE(r.reg);
  // A first batch so that objects made on the first call are in the baseline.
  ASSERT_TRUE(r.reg->process({}, entriesOf({"a"})));
  const size_t before = HeapObjects(*r.prog);
  ASSERT_TRUE(r.reg->process({}, entriesOf({"fill"})));
  // At least the 200 slices kept in keep are new objects.
  EXPECT_GE(HeapObjects(*r.prog), before + 200);
  auto hit = r.reg->process({}, entriesOf({"fault"}));
  ASSERT_FALSE(hit);
  // The recursion ends the call with a stack overflow fault.
  EXPECT_NE(hit.error().value.find("stack overflow"), std::string::npos) << hit.error().value;
  // The globals' and the blocked goroutine's values are gone, leaving no more objects than before
  // the fill.
  EXPECT_LE(HeapObjects(*r.prog), before);
  r.Close();
}

// Main on its own, without Execute: how its run ends (its error, or the
// fault with the panic's text), what its print builtins and fmt wrote, and a
// cancelled context stopping a program that never returns.
TEST(GoEngineRun, HowMainEnds) {
  // Each row is compiled alone into a main that imports fmt, and run directly without Execute.
  auto eng = NewEngine();
  struct Case {
    const char* name;
    const char* body;  // main's statements; the program imports fmt
    bool cancel;
    std::string fault;  // the Fault's value, or empty
    std::string err;    // the exit error, when no fault
    std::string printed;
  } cases[] = {
      {"returns", "println(\"hi\", 2)\n\tfmt.Println(\"out\")", false, "", "", "hi 2\nout\n"},
      {"panics with a text", "panic(\"boom\")", false, "boom", "", ""},
      {"panics with an error", "panic(fmt.Errorf(\"bad %d\", 7))", false, "bad 7", "", ""},
      {"run-time error", "var a []int\n\t_ = a[3]", false, "runtime error: index out of range [3] with length 0", "",
       ""},
      {"loops until cancelled", "for {\n\t}", true, "", "context canceled", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto prog =
        compile(*eng,
                {{"main.go", std::string("package main\n\nimport \"fmt\"\n\nvar _ = fmt.Sprint\n\nfunc main() {\n\t") +
                                 c.body + "\n}\n"}},
                std::make_shared<HeldBuiltin>());
    ASSERT_NE(prog, nullptr);
    auto [ctx, cancel] = core::WithCancel(core::Context::Background());
    // For the endless loop the context is cancelled before Run, so Run returns the context's error
    // as the exit error, not a fault.
    if (c.cancel) cancel();
    std::string printed;
    // One sink takes both the print builtins and fmt, so the first row gives "hi 2\nout\n".
    auto res = prog->Run(ctx, [&](std::string_view s) { printed += s; });
    // A fault leaves the outer result empty with the panic's text, including a panic with an
    // error, whose text is its message; otherwise the inner error's message is compared, empty
    // when main returned.
    if (!c.fault.empty()) {
      ASSERT_FALSE(res);
      EXPECT_EQ(res.error().value, c.fault);
    } else {
      ASSERT_TRUE(res) << res.error().value;
      EXPECT_EQ(res->Message(), c.err);
    }
    EXPECT_EQ(printed, c.printed);
  }
}

// A program has no command line: os.Args holds only its name, its first
// file's.
TEST(GoEngineRun, ArgsHoldTheProgramName) {
  // The program is compiled from a file named tagger.go.
  auto eng = NewEngine();
  auto prog = compile(*eng,
                      {{"tagger.go",
                        "package main\n\nimport (\n\t\"fmt\"\n\t\"os\"\n)\n\n"
                        "func main() {\n\tfmt.Println(len(os.Args), os.Args[0])\n}\n"}},
                      std::make_shared<HeldBuiltin>());
  ASSERT_NE(prog, nullptr);
  std::string printed;
  auto res = prog->Run(core::Context::Background(), [&](std::string_view s) { printed += s; });
  ASSERT_TRUE(res) << res.error().value;
  // One argument, the file name without its extension.
  EXPECT_EQ(printed, "1 tagger\n");
}

// ---- The entry package ------------------------------------------------------------------------

// `%v` of a Go EnumeratedData: {type [bytes]}.
std::string goValue(const entry::EnumeratedData& d) {
  // Prints the type number and the decimal bytes: a value of type 5 with bytes 1 and 2 gives "{5
  // [1 2]}", the form the Go side's show prints.
  std::string s = "{" + std::to_string(d.Type()) + " [";
  for (size_t i = 0; i < d.Data().size(); ++i) {
    if (i > 0) s += " ";
    s += std::to_string(d.Data()[i]);
  }
  return s + "]}";
}

// A Go []byte literal of the bytes, such as "[]byte{1,2,}"; the trailing comma is valid Go.
std::string goBytes(std::span<const uint8_t> b) {
  std::string s = "[]byte{";
  for (uint8_t c : b) s += std::to_string(c) + ",";
  return s + "}";
}

// Programs using the entry package's constructors, codecs and blocks print
// what the C++ package gives for the same values and bytes (encoded by the
// C++ side and decoded by the program), and its error values.
TEST(GoEngineEntryPackage, AgreesWithTheNativePackage) {
  // The entry whose C++ encoding becomes b in every program below; its header and block results
  // are taken on the C++ side for comparison.
  entry::Entry e;
  e.TS = entry::Timestamp::UnixTime(1700000000, 123456789);
  e.SRC = core::IP::V4(10, 1, 2, 3);
  e.Tag = 7;
  e.Data = core::Bytes::Copy(std::string_view("hello"));
  ASSERT_FALSE(e.AddEnumeratedValue(entry::EnumeratedValue("n", entry::Uint16EnumData(513))));
  // The native encoding of e, given to each program as var b.
  auto enc = e.MarshallBytes();
  ASSERT_TRUE(enc.has_value());
  const std::span<const uint8_t> b = enc->span();
  const entry::HeaderFields h = entry::DecodeHeader(b.data());
  const entry::HeaderFields ph = entry::DecodePartialHeader(b.data());
  // The value block follows the 34-byte header and the 5 data bytes, so it starts at offset 39,
  // where the Go case reads b[39:].
  const auto evb = entry::DecodeEVBlockHeader(b.subspan(34 + 5));
  // The first 40 bytes, a buffer shorter than the whole entry.
  const auto short40 = entry::EntrySize(b.first(40));

  std::string tail(40000, '\0');
  for (size_t i = 0; i < tail.size(); i += 2) tail.replace(i, 2, "\xc3\xa9");  // "é" over and over
  // Whatever tail the native package keeps of 40000 bytes of two-byte characters is the text the
  // program's result must equal.
  const auto td = entry::StringEnumDataTail(tail);

  // A block of the entry, a null and an empty entry, matching the program's NewEntryBlock call.
  const entry::EntryBlock blk = entry::EntryBlock::NewEntryBlock(
      {std::make_shared<entry::Entry>(e), nullptr, std::make_shared<entry::Entry>()}, 0);

  struct Case {
    const char* name;
    std::string body;  // main's statements; b is the C++ encoding of the entry
    std::string out;
  } cases[] = {
      {"constructors",
       "fmt.Println(show(entry.BoolEnumData(true), entry.ByteEnumData(200), entry.Int8EnumData(-2)))\n"
       "fmt.Println(show(entry.Int16EnumData(-300), entry.Uint16EnumData(65000), entry.Int32EnumData(-70000)))\n"
       "fmt.Println(show(entry.Uint32EnumData(4000000000), entry.Int64EnumData(-5), entry.IntEnumData(-1 << 40)))\n"
       "fmt.Println(show(entry.Uint64EnumData(1 << 63), entry.UintEnumData(7), entry.Float32EnumData(1.5)))\n"
       "fmt.Println(show(entry.Float64EnumData(-0.1), entry.StringEnumData(\"h\\u00e9\"), "
       "entry.SliceEnumData([]byte{0, "
       "255})))\n"
       "fmt.Println(show(entry.MACEnumData([]byte{1, 2, 3, 4, 5, 6}), entry.IPEnumData([]byte{10, 0, 0, 1})))\n"
       "fmt.Println(show(entry.TSEnumData(entry.UnixTime(1700000000, 5)), entry.DurationEnumData(-3 * time.Second)))",
       goValue(entry::BoolEnumData(true)) + " " + goValue(entry::ByteEnumData(200)) + " " +
           goValue(entry::Int8EnumData(-2)) + "\n" + goValue(entry::Int16EnumData(-300)) + " " +
           goValue(entry::Uint16EnumData(65000)) + " " + goValue(entry::Int32EnumData(-70000)) + "\n" +
           goValue(entry::Uint32EnumData(4000000000u)) + " " + goValue(entry::Int64EnumData(-5)) + " " +
           goValue(entry::IntEnumData(-(int64_t{1} << 40))) + "\n" + goValue(entry::Uint64EnumData(uint64_t{1} << 63)) +
           " " + goValue(entry::UintEnumData(7)) + " " + goValue(entry::Float32EnumData(1.5f)) + "\n" +
           goValue(entry::Float64EnumData(-0.1)) + " " + goValue(entry::StringEnumData("h\xc3\xa9")) + " " +
           goValue(entry::SliceEnumData(core::Bytes::Copy(std::string_view("\x00\xff", 2)))) + "\n" +
           goValue(entry::MACEnumData(core::Bytes::Copy(std::string_view("\1\2\3\4\5\6")))) + " " +
           goValue(entry::IPEnumData(core::IP::V4(10, 0, 0, 1))) + "\n" +
           goValue(entry::TSEnumData(entry::Timestamp::UnixTime(1700000000, 5))) + " " +
           goValue(entry::DurationEnumData(std::chrono::seconds(-3))) + "\n"},
      {"inference of addresses",
       "ip, err1 := entry.InferEnumeratedData(net.ParseIP(\"10.0.0.1\").To4())\n"
       "mac, err2 := entry.InferEnumeratedData(net.HardwareAddr{1, 2, 3, 4, 5, 6})\n"
       "fmt.Println(show(ip, mac), err1, err2)\n"
       "_, err1 = entry.InferEnumeratedData(net.IP{1, 2, 3})\n"
       "_, err2 = entry.InferEnumeratedData(net.HardwareAddr{1, 2, 3})\n"
       "fmt.Println(err1)\n"
       "fmt.Println(err2)",
       goValue(entry::IPEnumData(core::IP::V4(10, 0, 0, 1))) + " " +
           goValue(entry::MACEnumData(core::Bytes::Copy(std::string_view("\1\2\3\4\5\6")))) +
           " <nil> <nil>\ninvalid IP length\ninvalid HardwareAddr length\n"},
      {"string tail keeps whole characters",
       "d := entry.StringEnumDataTail(strings.Repeat(\"\\u00e9\", 20000))\n"
       "fmt.Println(show(d) == " +
           std::string("\"") + goValue(td) + "\")",
       "true\n"},
      {"checked constructors",
       "d, err := entry.NewEnumeratedData(2, []byte{1})\n"
       "fmt.Println(show(d), err)\n"
       "_, err = entry.NewEnumeratedData(2, []byte{1, 2})\n"
       "fmt.Println(err == entry.ErrInvalidEnumeratedData, err)\n"
       "_, err = entry.RawEnumeratedData(99, nil)\n"
       "fmt.Println(err == entry.ErrInvalid, err)",
       goValue(*entry::NewEnumeratedData(2, core::Bytes::Copy(std::string_view("\1")))) + " <nil>\ntrue " +
           entry::NewEnumeratedData(2, core::Bytes::Copy(std::string_view("\1\2"))).error().Message() + "\ntrue " +
           entry::RawEnumeratedData(99, core::Bytes()).error().Message() + "\n"},
      {"times",
       "fmt.Println(entry.FromStandard(time.Unix(1700000000, 42)), entry.FromStandard(time.Time{}))\n"
       "d := entry.Since(entry.Now())\n"
       "fmt.Println(d >= 0 && d < time.Hour)",
       entry::Timestamp::FromStandard(core::Time::Unix(1700000000, 42)).String() + " " + entry::Timestamp().String() +
           "\ntrue\n"},
      {"header decoders",
       "ts, src, tag, hasEvs, n := entry.DecodeHeader(b)\n"
       "fmt.Println(ts, src, tag, hasEvs, n)\n"
       "tag, sec := entry.DecodeHeaderTagSec(b)\n"
       "fmt.Println(tag, sec)\n"
       "ts, tag, v4, hasEvs, n := entry.DecodePartialHeader(b)\n"
       "fmt.Println(ts, tag, v4, hasEvs, n)",
       h.TS.String() + " " + h.SRC.String() + " " + std::to_string(h.Tag) + " " + (h.HasEVs ? "true " : "false ") +
           std::to_string(h.DataLen) + "\n" + std::to_string(h.Tag) + " " + std::to_string(h.TS.Sec) + "\n" +
           ph.TS.String() + " " + std::to_string(ph.Tag) + " " + (ph.IPv4 ? "true " : "false ") +
           (ph.HasEVs ? "true " : "false ") + std::to_string(ph.DataLen) + "\n"},
      {"sizes and block headers",
       "n, err := entry.EntrySize(b)\n"
       "fmt.Println(n, err)\n"
       "n, err = entry.EntrySize(b[:20])\n"
       "fmt.Println(n, err == entry.ErrInvalidHeader)\n"
       "n, err = entry.EntrySize(b[:40])\n"
       "fmt.Println(n, err == entry.ErrInvalidBufferSize)\n"
       "h, err := entry.DecodeEVBlockHeader(b[39:])\n"
       "fmt.Println(h.Size, h.Count, err)\n"
       "_, err = entry.DecodeEVBlockHeader(b[:3])\n"
       "fmt.Println(err == entry.ErrInvalidBufferSize)",
       std::to_string(entry::EntrySize(b).value) + " <nil>\n0 true\n" + std::to_string(short40.value) +
           (short40.err == entry::ErrInvalidBufferSize ? " true\n" : " false\n") + std::to_string(evb.value.Size) +
           " " + std::to_string(evb.value.Count) + " <nil>\ntrue\n"},
      {"short headers fault as Go does",
       "defer func() { fmt.Println(recover()) }()\n"
       "entry.DecodeHeader(b[:20])",
       "runtime error: index out of range [33] with length 20\n"},
      {"entry blocks",
       "e := &entry.Entry{TS: entry.UnixTime(1700000000, 123456789), Tag: 7, Data: []byte(\"hello\")}\n"
       "if err := e.AddEnumeratedValue(entry.EnumeratedValue{Name: \"n\", Value: entry.Uint16EnumData(513)}); err != "
       "nil {\n"
       "\tpanic(err)\n}\n"
       "blk := entry.NewEntryBlock([]*entry.Entry{e, nil, &entry.Entry{}}, 0)\n"
       "fmt.Println(blk.Key(), blk.Size(), blk.EncodedSize(), blk.Count(), blk.Entry(1) == nil, blk.Entry(3) == nil)\n"
       "cp := entry.NewDeepCopyEntryBlock(blk.Entries(), 0)\n"
       "e.Data[0] = 'j'\n"
       "fmt.Println(cp.Key(), cp.Size(), cp.Count(), string(cp.Entry(0).Data), string(blk.Entry(0).Data))\n"
       "np := entry.NewEntryBlockNP([]entry.Entry{{}, *e}, 99)\n"
       "np.Add(e)\n"
       "np.Add(nil)\n"
       "fmt.Println(np.Key(), np.Size(), np.Len())",
       std::to_string(blk.Key()) + " " + std::to_string(blk.Size()) + " " + std::to_string(blk.EncodedSize()) +
           " 3 true true\n" + std::to_string(blk.Key()) + " " + std::to_string(blk.Size()) + " 2 hello jello\n" +
           std::to_string(blk.Key()) + " " + std::to_string(99 + e.Size()) + " 3\n"},
  };
  auto eng = NewEngine();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string body;
    // Each line after the first is indented by a tab, to sit inside main.
    for (char ch : c.body) {
      body += ch;
      if (ch == '\n') body += '\t';
    }
    auto prog =
        compile(*eng,
                {{"main.go", "package main\n\nimport (\n\t\"fmt\"\n\t\"net\"\n\t\"strings\"\n\t\"time\"\n\n\t\"" +
                                 std::string(kEntryPath) +
                                 "\"\n)\n\nvar _, _, _, _ = fmt.Sprint, strings.Repeat, time.Now, net.ParseIP\n\n"
                                 "// show prints data as {type [bytes]}, joined by blanks.\n"
                                 "func show(ds ...entry.EnumeratedData) string {\n"
                                 "\tvar parts []string\n"
                                 "\tfor _, d := range ds {\n"
                                 "\t\tev := entry.EnumeratedValue{Value: d}\n"
                                 "\t\tparts = append(parts, fmt.Sprintf(\"{%d %v}\", ev.TypeID(), ev.ValueBuff()))\n"
                                 "\t}\n"
                                 "\treturn strings.Join(parts, \" \")\n"
                                 "}\n\nvar b = " +
                                 goBytes(b) + "\n\nfunc main() {\n\t_ = b\n\t" + body + "\n}\n"}},
                std::make_shared<HeldBuiltin>());
    ASSERT_NE(prog, nullptr);
    std::string printed;
    auto res = prog->Run(core::Context::Background(), [&](std::string_view s) { printed += s; });
    ASSERT_TRUE(res) << res.error().value;
    // Main must end without a fault and without an error before its output is compared.
    EXPECT_FALSE(*res) << res->Message();
    EXPECT_EQ(printed, c.out);
  }
}

// `%v` of a Go []byte: [1 2 3].
std::string goList(std::span<const uint8_t> b) {
  // Decimal bytes between brackets, separated by blanks: {1, 2, 3} prints as "[1 2 3]".
  std::string s = "[";
  for (size_t i = 0; i < b.size(); ++i) s += (i > 0 ? " " : "") + std::to_string(b[i]);
  return s + "]";
}
std::string goList(const core::Bytes& b) { return goList(b.span()); }
// A nil error prints as "<nil>", as Go's %v does.
std::string goErr(const core::Error& e) { return e ? e.Message() : "<nil>"; }
std::string goBool(bool b) { return b ? "true" : "false"; }

// `%v` of the native values Interface gives, for the values used below.
std::string goNative(const entry::NativeValue& v) {
  // Formats each kind of value Interface may give as Go's %v would: nil as "<nil>", bytes as a
  // list, a MAC and durations through the native String of the matching data, core::Time as the
  // fixed word "time", and other integer kinds as signed decimals.
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "<nil>";
        } else if constexpr (std::is_same_v<T, core::Bytes>) {
          return goList(x);
        } else if constexpr (std::is_same_v<T, bool>) {
          return goBool(x);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return x;
        } else if constexpr (std::is_same_v<T, entry::HardwareAddr>) {
          return entry::MACEnumData(x.bytes).String();
        } else if constexpr (std::is_same_v<T, core::IP>) {
          return x.String();
        } else if constexpr (std::is_same_v<T, entry::Timestamp>) {
          return x.String();
        } else if constexpr (std::is_same_v<T, core::Time>) {
          return "time";
        } else if constexpr (std::is_same_v<T, std::chrono::nanoseconds>) {
          return entry::DurationEnumData(x).String();
        } else if constexpr (std::is_floating_point_v<T>) {
          // Floats go through %v as doubles; 1.5 as a float prints the same either way.
          return core::Sprintf("%v", static_cast<double>(x));
        } else {
          return std::to_string(static_cast<int64_t>(x));
        }
      },
      v);
}

// Each method of the package's types, called from a program, gives what the
// C++ package gives for the same values: results, bytes and error texts.
TEST(GoEngineEntryPackage, EveryMethodAgreesWithTheNativePackage) {
  using entry::EnumeratedValue;
  // The entry every case starts from (e in the programs).
  entry::Entry e;
  e.TS = entry::Timestamp::UnixTime(1700000000, 123456789);
  e.SRC = core::IP::V4(10, 1, 2, 3);
  e.Tag = 7;
  e.Data = core::Bytes::Copy(std::string_view("hello"));
  ASSERT_OK(e.AddEnumeratedValue(EnumeratedValue("n", entry::Uint16EnumData(513))));
  ASSERT_OK(e.AddEnumeratedValue(EnumeratedValue("s", entry::StringEnumData("x"))));
  // The encoding of e with its two values, given to the program as b.
  const core::Bytes enc = *e.MarshallBytes();
  const entry::Timestamp t = e.TS;
  // Five and six tenths seconds, the program's u.
  const entry::Timestamp u{5, 600000000};

  // Timestamps.
  std::string tsOut;
  {
    entry::Timestamp back;
    const std::string j = *t.MarshalJSON();
    ASSERT_OK(back.UnmarshalJSON(j));
    const std::string x = *t.MarshalText();
    const core::Time st = t.StandardTime();
    uint8_t buf[12];
    t.Encode(buf);
    entry::Timestamp bad;
    // The expected output of the "timestamps" case, line for line in the program's order; fixed
    // parts such as "<nil> true" stand where a round trip must succeed and compare equal.
    tsOut = std::to_string(st.Unix()) + " " + std::to_string(st.Nanosecond()) + " " +
            goBool(entry::Timestamp().StandardTime().IsZero()) + "\n" + t.Format("2006-01-02 15:04:05.000 MST") + " " +
            t.String() + "\n" + j + " <nil>\n<nil> true\n<nil> true " + goErr(bad.UnmarshalJSON("1")) + "\n" + x +
            " <nil>\n<nil> true " + goErr(bad.UnmarshalText("nope")) + "\n" + goList(std::span<const uint8_t>(buf)) +
            " true\n" + goList(t.MarshalBinary()) + " " +
            goErr(bad.UnmarshalBinary(std::span<const uint8_t>(buf, 11))) + "\n" + goBool(t.Before(u)) + " " +
            goBool(t.After(u)) + " " + goBool(t.Equal(t)) + " " + goBool(t.IsZero()) + " true\n" +
            u.Add(1500000000).String() + " " + u.Add(-1).String() + " " +
            std::to_string(entry::Timestamp{10, 0}.Sub(entry::Timestamp{9, 999999999})) + "\n";
  }

  // Enumerated data and values.
  const std::vector<entry::EnumeratedData> datas = {
      entry::BoolEnumData(true),
      entry::Int8EnumData(-2),
      entry::Uint16EnumData(513),
      entry::Int64EnumData(-7),
      entry::Float32EnumData(1.5f),
      entry::Float64EnumData(1e21),
      entry::StringEnumData("h\xc3\xa9"),
      entry::SliceEnumData(core::Bytes::Copy(std::string_view("\x00\xff", 2))),
      entry::MACEnumData(core::Bytes::Copy(std::string_view("\1\2\3\4\5\6"))),
      entry::IPEnumData(core::IP::V4(10, 0, 0, 1)),
      entry::TSEnumData(t),
      entry::DurationEnumData(std::chrono::minutes(90)),
      entry::StringEnumData(std::string(64504, 'a')),
      *entry::RawEnumeratedData(9, core::Bytes::Copy(std::string_view("12345678"))),
  };
  std::string edOut;
  for (const auto& d : datas) {
    auto j = d.MarshalJSON();
    // Only the 64504-byte string is over 100 bytes, and it is also the only String the program
    // finds longer than 100, so both sides print "long" for the same value.
    edOut += goBool(d.Valid()) + "|" + (d.Data().size() > 100 ? std::string("long") : goNative(d.Interface())) + "|" +
             (d.Data().size() > 100 ? std::string("long") : d.String()) + "|" + (j ? *j : "") + " " +
             goErr(j ? core::Error() : j.error()) + "\n";
  }
  {
    entry::EnumeratedData x;
    core::Error e1 = x.UnmarshalJSON("5");
    // JSON "5" and then "null" into the same data, showing it after each as the program does.
    edOut += goErr(e1) + " " + goValue(x) + " " + goErr(x.UnmarshalJSON("null")) + " " + goValue(x) + "\n";
  }
  const EnumeratedValue ev("host", entry::StringEnumData("a"));
  std::string evOut;
  {
    const core::Bytes evEnc = ev.Encode();
    EnumeratedValue d, alt, bad;
    auto r1 = d.Decode(evEnc.span());
    // Decoding only the first 12 bytes, as the program's w.Bytes()[:12].
    auto r2 = alt.DecodeAlt(evEnc.Sub(0, 12));
    std::vector<uint8_t> badType(evEnc.data(), evEnc.data() + evEnc.size());
    // The same byte change the program makes to its copy of the encoding.
    badType[6] = 18;
    auto r3 = bad.Decode(badType);
    // The "enumerated values" output; EncodeWriter's count and bytes are taken as ev.Size() and
    // the encoding, and the reader-decoded value prints as ev does.
    evOut = goBool(ev.Valid()) + " " + std::to_string(ev.Size()) + " " + std::to_string(ev.TypeID()) + " " +
            goList(ev.ValueBuff()) + " " + ev.String() + " " + goList(evEnc) + "\n" + std::to_string(ev.Size()) +
            " <nil> " + goList(evEnc) + "\n" + std::to_string(r1.value) + " " + goErr(r1.err) + " " + d.String() +
            "\n" + std::to_string(r2.value) + " " + goErr(r2.err) + "\n" + std::to_string(r3.value) + " " +
            goErr(r3.err) + " " + bad.Name + " " + std::to_string(bad.TypeID()) + "\n" + std::to_string(ev.Size()) +
            " <nil> " + ev.String() + "\n" + goErr(ev.Compare(d)) + "|" +
            goErr(ev.Compare(EnumeratedValue("h", ev.Value))) + "|" +
            goErr(ev.Compare(EnumeratedValue("host", entry::SliceEnumData(core::Bytes::Copy(std::string_view("a")))))) +
            "|" + goErr(ev.Compare(EnumeratedValue("host", entry::StringEnumData("b")))) + "\n" +
            goList(EnumeratedValue("", ev.Value).Encode()) + " " + goErr(core::Error(entry::ErrInvalid)) + "\n";
  }

  // Value blocks.
  std::string evbOut;
  {
    // host=a first, then a set giving n and host=b, then the appended block with z and a string of
    // 64504 bytes; the program builds the same block.
    entry::EVBlock b;
    b.Add(ev);
    b.AddSet(std::vector<EnumeratedValue>{EnumeratedValue("n", entry::Uint16EnumData(513)),
                                          EnumeratedValue("host", entry::StringEnumData("b"))});
    entry::EVBlock other;
    other.Add(EnumeratedValue("z", entry::BoolEnumData(false)));
    other.Add(EnumeratedValue("bad", entry::StringEnumData(std::string(64504, 'a'))));
    b.Append(other);
    const core::Bytes benc = *b.Encode();
    entry::EVBlock d, alt, fromJSON, rev;
    auto r1 = d.Decode(benc.span());
    auto r2 = alt.DecodeAlt(benc);
    const std::string j = *b.MarshalJSON();
    ASSERT_OK(fromJSON.UnmarshalJSON(j));
    auto vals = b.Values();
    std::reverse(vals.begin(), vals.end());
    rev.AddSet(std::span<const EnumeratedValue>(vals));
    // A block given the same value twice in one set.
    entry::EVBlock dup;
    dup.AddSet(std::vector<EnumeratedValue>{ev, ev});
    entry::EVBlock cutBlock;
    // Decoding one byte short of the whole encoding.
    auto r3 = cutBlock.Decode(benc.span().first(benc.size() - 1));
    // The "value blocks" output; EncodeBuffer, GobEncode and the reader-decoded block are taken to
    // agree with Encode, and the last line is the empty block after Reset.
    evbOut = std::to_string(b.Size()) + " " + std::to_string(b.Count()) + " " + goBool(b.Populated()) + " " +
             std::to_string(b.Values().size()) + " " + goErr(b.Valid()) + "\n" + b.Get("n")->String() +
             " true false\n" + goList(benc) + " <nil>\n" + std::to_string(benc.size()) + " <nil> true true\n" +
             std::to_string(benc.size()) + " <nil> true\n" + std::to_string(r1.value) + " " + goErr(r1.err) + " " +
             goErr(d.Compare(b)) + "\n" + std::to_string(r2.value) + " " + goErr(r2.err) + " " + goErr(alt.Compare(b)) +
             "\n" + std::to_string(benc.size()) + " <nil> <nil>\n<nil> <nil>\n" + j + " <nil>\n" +
             std::to_string(fromJSON.Size()) + " " + std::to_string(fromJSON.Count()) + "\n" +
             goErr(b.DeepCopy().Compare(b)) + "|" + goErr(rev.Compare(b)) + "|" + goErr(dup.Compare(b)) + "\n" +
             std::to_string(r3.value) + " " + goErr(r3.err) + " " + std::to_string(cutBlock.Count()) +
             "\n0 0 [] <nil>\n";
  }

  // Entries.
  std::string entOut;
  {
    // A zeroed 34-byte header buffer, as the program's make([]byte, 34).
    uint8_t hdr[34] = {};
    auto h = e.EncodeHeader(hdr);
    entry::Entry dh;
    auto dhr = dh.DecodeHeader(hdr);
    std::vector<uint8_t> buf(e.Size());
    auto er = e.Encode(buf);
    entry::Entry d1, d2, d3, d4, bad;
    auto r1 = d1.Decode(enc.span());
    auto r2 = d2.DecodeAlt(enc);
    core::Error r3 = d3.DecodeEntry(enc.span());
    core::Error r4 = d4.DecodeEntryAlt(enc);
    // Decoding only the first 30 bytes of the encoding.
    auto r5 = bad.Decode(enc.span().first(30));
    entry::Entry cp = e.DeepCopy();
    entry::Entry other = e;
    // A copy of e differing only in its source address.
    other.SRC = core::IP::V4(10, 1, 2, 4);
    entry::Entry added;
    // Four attempts, in the program's order: an empty name, a set holding a value with an empty
    // name, a set giving the same value twice, and a Timestamp by inference; the count and size
    // after all four are printed too.
    core::Error a1 = added.AddEnumeratedValue(EnumeratedValue("", ev.Value));
    core::Error a2 = added.AddEnumeratedValues(std::vector<EnumeratedValue>{ev, EnumeratedValue("x", {})});
    core::Error a3 = added.AddEnumeratedValues(std::vector<EnumeratedValue>{ev, ev});
    core::Error a4 = added.AddEnumeratedValueEx("when", entry::Timestamp{1, 2});
    entry::Entry copied;
    copied.CopyEnumeratedBlock(&e);
    auto got = e.GetEnumeratedValue("n");
    // The "entries" output; the writer-encoded bytes and reader-decoded entry are taken to match
    // the encoding and e.
    entOut = goBool(h.value) + " " + goErr(h.err) + " " + goList(std::span<const uint8_t>(hdr)) + "\n" +
             std::to_string(dhr.dataLen) + " " + goBool(dhr.hasEVs) + " " + goErr(dhr.err) + " " + dh.TS.String() +
             " " + dh.SRC.String() + " " + std::to_string(dh.Tag) + "\n" + std::to_string(er.value) + " " +
             goErr(er.err) + " " + goBool(std::equal(buf.begin(), buf.end(), enc.data())) + " true\n" +
             std::to_string(r1.value) + " " + goErr(r1.err) + " " + goErr(d1.Compare(&e)) + "\n" +
             std::to_string(r2.value) + " " + goErr(r2.err) + " " + goErr(d2.Compare(&e)) + "\n" + goErr(r3) + " " +
             goErr(d3.Compare(&e)) + " " + goErr(r4) + " " + goErr(d4.Compare(&e)) + "\n" + std::to_string(r5.value) +
             " " + goErr(r5.err) + "\n" + std::to_string(enc.size()) + " <nil> true\n<nil> " + goErr(d1.Compare(&e)) +
             "\n" + std::to_string(e.EVB.Size()) + " <nil>\n<nil> " + std::to_string(e.EVCount()) + "\n" +
             std::to_string(e.EnumeratedValues().size()) + " " + goNative(*got) + " true false\n" + goErr(a1) + " " +
             goErr(a2) + " " + goErr(a3) + " " + goErr(a4) + " " + std::to_string(added.EVCount()) + " " +
             std::to_string(added.EVSize()) + "\n" + std::to_string(copied.EVCount()) + " " +
             std::to_string(e.EVCount()) + " " + std::to_string(e.EVSize()) + " " + std::to_string(e.Key()) + " " +
             std::to_string(e.Size()) + "\n" + goErr(cp.Compare(&e)) + " hello\n" + goErr(e.Compare(&other)) + "|" +
             goErr(entry::CompareEntries(&e, nullptr)) + "|" + goErr(entry::CompareEntries(nullptr, nullptr)) + "\n";
    // Cleared to print the empty count and size, then both values restored so the blocks below
    // start from the same e as the program.
    e.ClearEnumeratedValues();
    entOut += std::to_string(e.EVCount()) + " " + std::to_string(e.Size()) + "\n";
    ASSERT_OK(e.AddEnumeratedValue(EnumeratedValue("n", entry::Uint16EnumData(513))));
    ASSERT_OK(e.AddEnumeratedValue(EnumeratedValue("s", entry::StringEnumData("x"))));
  }

  // Entry slices and blocks.
  std::string blkOut;
  {
    entry::EntrySlice sl;
    sl.Entries = {e, e};
    // A second entry one second later than e.
    auto e2 = std::make_shared<entry::Entry>(e);
    e2->TS.Sec += 1;
    entry::EntryBlock blk = entry::EntryBlock::NewEntryBlock({std::make_shared<entry::Entry>(e), e2}, 0);
    const core::Bytes benc = *blk.Encode();
    entry::EntryBlock dec;
    ASSERT_OK(dec.Decode(benc));
    entry::EntryBlock cut;
    // Decoding a block one byte short of its encoding.
    core::Error cutErr = cut.Decode(benc.Sub(0, benc.size() - 1));
    entry::EntryBlock peeled = blk;
    // Peel works on a copy, leaving blk with both entries.
    entry::EntryBlock front = peeled.Peel(1, 1000);
    entry::EntryBlock other = entry::EntryBlock::NewEntryBlock({e2}, 0);
    entry::EntryBlock merged = blk;
    core::Error m1 = merged.Merge(other);
    core::Error k1 = merged.SetKey(9);
    entry::EntryBlock empty;
    // Keys on an empty block: -1, then 9, with the key read back after.
    core::Error k2 = empty.SetKey(-1);
    core::Error k3 = empty.SetKey(9);
    // Index 2 is past the end of a two-entry block.
    auto ek = blk.EntryKey(2);
    auto app = *blk.EncodeAppend({});
    // Appending to the first encoding, so app2 holds two encodings back to back.
    auto app2 = *blk.EncodeAppend(app);
    std::vector<uint8_t> into(blk.EncodedSize());
    auto ir = blk.EncodeInto(into);
    std::vector<uint8_t> ents(blk.Size());
    auto eer = blk.EncodeEntries(ents);
    entry::EntryBlock deep = blk.DeepCopy();
    // The "entry slices and blocks" output, built with the same calls on the C++ side.
    blkOut =
        std::to_string(sl.Size()) + " <nil> " + std::to_string(sl.Size()) + "\n<nil> 2 " +
        goErr(sl.Entries[1].Compare(&e)) + "\n" + std::to_string(blk.Count()) + " " + std::to_string(blk.Len()) + " " +
        std::to_string(blk.Size()) + " " + std::to_string(blk.EncodedSize()) + " " + std::to_string(blk.Key()) + " " +
        std::to_string(blk.Entries().size()) + " " + goBool(blk.Entry(1) != nullptr) + "\n" +
        std::to_string(benc.size()) + " <nil> " + std::to_string(dec.Count()) + " " + std::to_string(dec.Size()) + " " +
        std::to_string(dec.Key()) + " " + goErr(dec.Entry(1)->Compare(e2.get())) + "\n" + goErr(cutErr) + "\n" +
        std::to_string(front.Count()) + " " + std::to_string(front.Size()) + " " + std::to_string(peeled.Count()) +
        " " + std::to_string(peeled.Size()) + "\n" + goErr(m1) + " " + std::to_string(merged.Count()) + " " +
        goErr(k1) + " " + goErr(k2) + " " + goErr(k3) + " " + std::to_string(empty.Key()) + "\n" +
        std::to_string(ek.value) + " " + goErr(ek.err) + " " + std::to_string(blk.EntryKey(1).value) + "\n" +
        std::to_string(app.size()) + " " + std::to_string(app2.size()) + " " + goList(std::span(app2).first(8)) + "\n" +
        std::to_string(ir.value) + " " + goErr(ir.err) + " " + std::to_string(eer.value) + " " + goErr(eer.err) + "\n" +
        std::to_string(deep.Count()) + " " + std::to_string(deep.Size()) + " " + std::to_string(deep.Key()) + "\n";
  }

  // Each case's program starts from the same e as the C++ side and prints lines that must equal
  // the text built above.
  struct Case {
    const char* name;
    std::string body;
    std::string out;
  } cases[] = {
      {"timestamps",
       "t := e.TS\n"
       "u := entry.Timestamp{Sec: 5, Nsec: 600000000}\n"
       "st := t.StandardTime()\n"
       "fmt.Println(st.Unix(), st.Nanosecond(), entry.Timestamp{}.StandardTime().IsZero())\n"
       "fmt.Println(t.Format(\"2006-01-02 15:04:05.000 MST\"), t.String())\n"
       "j, err := t.MarshalJSON()\n"
       "fmt.Println(string(j), err)\n"
       "var back entry.Timestamp\n"
       "fmt.Println(back.UnmarshalJSON(j), back == t)\n"
       "fmt.Println(back.UnmarshalJSON([]byte(\"null\")), back.IsZero(), back.UnmarshalJSON([]byte(\"1\")))\n"
       "x, err := t.MarshalText()\n"
       "fmt.Println(string(x), err)\n"
       "fmt.Println(back.UnmarshalText(x), back.Equal(t), back.UnmarshalText([]byte(\"nope\")))\n"
       "buf := make([]byte, 12)\n"
       "t.Encode(buf)\n"
       "var d entry.Timestamp\n"
       "d.Decode(buf)\n"
       "fmt.Println(buf, d == t)\n"
       "bb, _ := t.MarshalBinary()\n"
       "fmt.Println(bb, d.UnmarshalBinary(bb[:11]))\n"
       "fmt.Println(t.Before(u), t.After(u), t.Equal(t), t.IsZero(), entry.Timestamp{}.IsZero())\n"
       "fmt.Println(u.Add(1500*time.Millisecond), u.Add(-1), int64(entry.Timestamp{Sec: 10}.Sub(entry.Timestamp{Sec: "
       "9, Nsec: 999999999})))",
       tsOut},
      {"enumerated data",
       "ds := []entry.EnumeratedData{entry.BoolEnumData(true), entry.Int8EnumData(-2), entry.Uint16EnumData(513),\n"
       "\tentry.Int64EnumData(-7), entry.Float32EnumData(1.5), entry.Float64EnumData(1e21),\n"
       "\tentry.StringEnumData(\"h\\u00e9\"), entry.SliceEnumData([]byte{0, 255}),\n"
       "\tentry.MACEnumData([]byte{1, 2, 3, 4, 5, 6}), entry.IPEnumData(net.IP{10, 0, 0, 1}),\n"
       "\tentry.TSEnumData(e.TS), entry.DurationEnumData(90 * time.Minute),\n"
       "\tentry.StringEnumData(strings.Repeat(\"a\", 64504))}\n"
       "raw, _ := entry.RawEnumeratedData(9, []byte(\"12345678\"))\n"
       "ds = append(ds, raw)\n"
       "for _, d := range ds {\n"
       "\tj, err := d.MarshalJSON()\n"
       "\tif len(d.String()) > 100 {\n"
       "\t\tfmt.Printf(\"%v|long|long|%s %v\\n\", d.Valid(), j, err)\n"
       "\t\tcontinue\n"
       "\t}\n"
       "\tfmt.Printf(\"%v|%v|%s|%s %v\\n\", d.Valid(), d.Interface(), d.String(), j, err)\n"
       "}\n"
       "var x entry.EnumeratedData\n"
       "e1 := x.UnmarshalJSON([]byte(\"5\"))\n"
       "fmt.Println(e1, show(x), x.UnmarshalJSON([]byte(\"null\")), show(x))",
       edOut},
      {"enumerated values",
       "ev := entry.EnumeratedValue{Name: \"host\", Value: entry.StringEnumData(\"a\")}\n"
       "fmt.Println(ev.Valid(), ev.Size(), ev.TypeID(), ev.ValueBuff(), ev.String(), ev.Encode())\n"
       "var w bytes.Buffer\n"
       "n, err := ev.EncodeWriter(&w)\n"
       "fmt.Println(n, err, w.Bytes())\n"
       "var d, alt, bad entry.EnumeratedValue\n"
       "n, err = d.Decode(w.Bytes())\n"
       "fmt.Println(n, err, d.String())\n"
       "n, err = alt.DecodeAlt(w.Bytes()[:12])\n"
       "fmt.Println(n, err)\n"
       "badType := append([]byte(nil), w.Bytes()...)\n"
       "badType[6] = 18\n"
       "n, err = bad.Decode(badType)\n"
       "fmt.Println(n, err, bad.Name, bad.TypeID())\n"
       "var r entry.EnumeratedValue\n"
       "n, err = r.DecodeReader(bytes.NewReader(w.Bytes()))\n"
       "fmt.Println(n, err, r.String())\n"
       "fmt.Printf(\"%v|%v|%v|%v\\n\", ev.Compare(d), ev.Compare(entry.EnumeratedValue{Name: \"h\", Value: "
       "ev.Value}),\n"
       "\tev.Compare(entry.EnumeratedValue{Name: \"host\", Value: entry.SliceEnumData([]byte(\"a\"))}),\n"
       "\tev.Compare(entry.EnumeratedValue{Name: \"host\", Value: entry.StringEnumData(\"b\")}))\n"
       "_, err = entry.EnumeratedValue{Value: ev.Value}.EncodeWriter(&w)\n"
       "fmt.Println(entry.EnumeratedValue{Value: ev.Value}.Encode(), err)",
       evOut},
      {"value blocks",
       "ev := entry.EnumeratedValue{Name: \"host\", Value: entry.StringEnumData(\"a\")}\n"
       "var b entry.EVBlock\n"
       "b.Add(ev)\n"
       "b.AddSet([]entry.EnumeratedValue{{Name: \"n\", Value: entry.Uint16EnumData(513)},\n"
       "\t{Name: \"host\", Value: entry.StringEnumData(\"b\")}})\n"
       "var other entry.EVBlock\n"
       "other.Add(entry.EnumeratedValue{Name: \"z\", Value: entry.BoolEnumData(false)})\n"
       "other.Add(entry.EnumeratedValue{Name: \"bad\", Value: entry.StringEnumData(strings.Repeat(\"a\", 64504))})\n"
       "b.Append(other)\n"
       "fmt.Println(b.Size(), b.Count(), b.Populated(), len(b.Values()), b.Valid())\n"
       "g, ok := b.Get(\"n\")\n"
       "_, missing := b.Get(\"none\")\n"
       "fmt.Println(g.String(), ok, missing)\n"
       "enc, err := b.Encode()\n"
       "fmt.Println(enc, err)\n"
       "buf := make([]byte, len(enc))\n"
       "n, err := b.EncodeBuffer(buf)\n"
       "gob, _ := b.GobEncode()\n"
       "fmt.Println(n, err, bytes.Equal(buf, enc), bytes.Equal(gob, enc))\n"
       "var w bytes.Buffer\n"
       "n, err = b.EncodeWriter(&w)\n"
       "fmt.Println(n, err, bytes.Equal(w.Bytes(), enc))\n"
       "var d, alt, rd, gd entry.EVBlock\n"
       "n, err = d.Decode(enc)\n"
       "fmt.Println(n, err, d.Compare(b))\n"
       "n, err = alt.DecodeAlt(enc)\n"
       "fmt.Println(n, err, alt.Compare(b))\n"
       "n, err = rd.DecodeReader(bytes.NewReader(enc))\n"
       "fmt.Println(n, err, rd.Compare(b))\n"
       "fmt.Println(gd.GobDecode(gob), gd.Compare(b))\n"
       "j, err := b.MarshalJSON()\n"
       "fmt.Println(string(j), err)\n"
       "var fj entry.EVBlock\n"
       "if err := fj.UnmarshalJSON(j); err != nil {\n"
       "\tpanic(err)\n"
       "}\n"
       "fmt.Println(fj.Size(), fj.Count())\n"
       "vals := b.Values()\n"
       "var rev, dup entry.EVBlock\n"
       "for i := len(vals) - 1; i >= 0; i-- {\n"
       "\trev.AddSet([]entry.EnumeratedValue{vals[i]})\n"
       "}\n"
       "dup.AddSet([]entry.EnumeratedValue{ev, ev})\n"
       "fmt.Printf(\"%v|%v|%v\\n\", b.DeepCopy().Compare(b), rev.Compare(b), dup.Compare(b))\n"
       "n, err = d.Decode(enc[:len(enc)-1])\n"
       "fmt.Println(n, err, d.Count())\n"
       "b.Reset()\n"
       "j, err = b.MarshalJSON()\n"
       "fmt.Println(b.Size(), b.Count(), string(j), err)",
       evbOut},
      {"entries",
       "hdr := make([]byte, 34)\n"
       "has, err := e.EncodeHeader(hdr)\n"
       "fmt.Println(has, err, hdr)\n"
       "var dh entry.Entry\n"
       "n, has, err := dh.DecodeHeader(hdr)\n"
       "fmt.Println(n, has, err, dh.TS, dh.SRC, dh.Tag)\n"
       "buf := make([]byte, e.Size())\n"
       "n, err = e.Encode(buf)\n"
       "mb, _ := e.MarshallBytes()\n"
       "fmt.Println(n, err, bytes.Equal(buf, b), bytes.Equal(mb, b))\n"
       "var d1, d2, d3, d4, bad entry.Entry\n"
       "n, err = d1.Decode(b)\n"
       "fmt.Println(n, err, d1.Compare(e))\n"
       "n, err = d2.DecodeAlt(b)\n"
       "fmt.Println(n, err, d2.Compare(e))\n"
       "err3 := d3.DecodeEntry(b)\n"
       "err4 := d4.DecodeEntryAlt(b)\n"
       "fmt.Println(err3, d3.Compare(e), err4, d4.Compare(e))\n"
       "n, err = bad.Decode(b[:30])\n"
       "fmt.Println(n, err)\n"
       "var w bytes.Buffer\n"
       "n, err = e.EncodeWriter(&w)\n"
       "fmt.Println(n, err, bytes.Equal(w.Bytes(), b))\n"
       "fmt.Println(d1.DecodeReader(bytes.NewReader(b)), d1.Compare(e))\n"
       "var ew bytes.Buffer\n"
       "n, err = e.EVEncodeWriter(&ew)\n"
       "fmt.Println(n, err)\n"
       "var rv entry.Entry\n"
       "fmt.Println(rv.ReadEVs(bytes.NewReader(ew.Bytes())), rv.EVCount())\n"
       "got, ok := e.GetEnumeratedValue(\"n\")\n"
       "_, missing := e.GetEnumeratedValue(\"none\")\n"
       "fmt.Println(len(e.EnumeratedValues()), got, ok, missing)\n"
       "var added entry.Entry\n"
       "ev := entry.EnumeratedValue{Name: \"host\", Value: entry.StringEnumData(\"a\")}\n"
       "a1 := added.AddEnumeratedValue(entry.EnumeratedValue{Value: ev.Value})\n"
       "a2 := added.AddEnumeratedValues([]entry.EnumeratedValue{ev, {Name: \"x\"}})\n"
       "a3 := added.AddEnumeratedValues([]entry.EnumeratedValue{ev, ev})\n"
       "a4 := added.AddEnumeratedValueEx(\"when\", entry.Timestamp{Sec: 1, Nsec: 2})\n"
       "fmt.Println(a1, a2, a3, a4, added.EVCount(), added.EVSize())\n"
       "var copied entry.Entry\n"
       "copied.CopyEnumeratedBlock(e)\n"
       "fmt.Println(copied.EVCount(), e.EVCount(), e.EVSize(), e.Key(), e.Size())\n"
       "cp := e.DeepCopy()\n"
       "cp.Data[0] = 'j'\n"
       "cp.Data[0] = 'h'\n"
       "fmt.Println(cp.Compare(e), string(e.Data))\n"
       "other := *e\n"
       "other.SRC = net.IP{10, 1, 2, 4}\n"
       "var none *entry.Entry\n"
       "fmt.Printf(\"%v|%v|%v\\n\", e.Compare(&other), e.Compare(none), none.Compare(nil))\n"
       "e.ClearEnumeratedValues()\n"
       "fmt.Println(e.EVCount(), e.Size())",
       entOut},
      {"entry slices and blocks",
       "sl := entry.EntrySlice{*e, *e}\n"
       "var w bytes.Buffer\n"
       "err := sl.EncodeWriter(&w)\n"
       "fmt.Println(sl.Size(), err, w.Len())\n"
       "var back entry.EntrySlice\n"
       "err = back.DecodeReader(&w)\n"
       "fmt.Println(err, len(back), back[1].Compare(e))\n"
       "e2 := e.DeepCopy()\n"
       "e2.TS.Sec++\n"
       "blk := entry.NewEntryBlock([]*entry.Entry{e.DeepCopy(), e2}, 0)\n"
       "fmt.Println(blk.Count(), blk.Len(), blk.Size(), blk.EncodedSize(), blk.Key(), len(blk.Entries()), "
       "blk.Entry(1) != nil)\n"
       "enc, err := blk.Encode()\n"
       "var dec entry.EntryBlock\n"
       "derr := dec.Decode(enc)\n"
       "fmt.Println(len(enc), err, dec.Count(), dec.Size(), dec.Key(), dec.Entry(1).Compare(e2))\n"
       "if derr != nil {\n"
       "\tpanic(derr)\n"
       "}\n"
       "var cut entry.EntryBlock\n"
       "fmt.Println(cut.Decode(enc[:len(enc)-1]))\n"
       "peeled := entry.NewEntryBlock([]*entry.Entry{e.DeepCopy(), e2}, 0)\n"
       "front := peeled.Peel(1, 1000)\n"
       "fmt.Println(front.Count(), front.Size(), peeled.Count(), peeled.Size())\n"
       "merged := entry.NewEntryBlock([]*entry.Entry{e.DeepCopy(), e2}, 0)\n"
       "m1 := merged.Merge(entry.NewEntryBlock([]*entry.Entry{e2}, 0))\n"
       "k1 := merged.SetKey(9)\n"
       "var empty entry.EntryBlock\n"
       "k2 := empty.SetKey(-1)\n"
       "k3 := empty.SetKey(9)\n"
       "fmt.Println(m1, merged.Count(), k1, k2, k3, empty.Key())\n"
       "ek, eerr := blk.EntryKey(2)\n"
       "ek1, _ := blk.EntryKey(1)\n"
       "fmt.Println(ek, eerr, ek1)\n"
       "app, _ := blk.EncodeAppend(nil)\n"
       "app2, _ := blk.EncodeAppend(app)\n"
       "fmt.Println(len(app), len(app2), app2[:8])\n"
       "into := make([]byte, blk.EncodedSize())\n"
       "n, err := blk.EncodeInto(into)\n"
       "ents := make([]byte, blk.Size())\n"
       "n2, err2 := blk.EncodeEntries(ents)\n"
       "fmt.Println(n, err, n2, err2)\n"
       "deep := blk.DeepCopy()\n"
       "fmt.Println(deep.Count(), deep.Size(), deep.Key())",
       blkOut},
  };
  auto eng = NewEngine();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string body;
    // Each line after the first is indented by a tab, to sit inside main.
    for (char ch : c.body) {
      body += ch;
      if (ch == '\n') body += '\t';
    }
    // The prelude builds e with the same time, source, tag, data and values as the C++ e, and b is
    // the C++ encoding of e.
    auto prog = compile(
        *eng,
        {{"main.go", "package main\n\nimport (\n\t\"bytes\"\n\t\"fmt\"\n\t\"net\"\n\t\"strings\"\n\t\"time\"\n\n\t\"" +
                         std::string(kEntryPath) +
                         "\"\n)\n\nvar _, _, _, _, _ = bytes.Equal, fmt.Sprint, strings.Repeat, time.Now, "
                         "net.ParseIP\n\n"
                         "func show(d entry.EnumeratedData) string {\n"
                         "\tev := entry.EnumeratedValue{Value: d}\n"
                         "\treturn fmt.Sprintf(\"{%d %v}\", ev.TypeID(), ev.ValueBuff())\n"
                         "}\n\nvar b = " +
                         goBytes(enc.span()) +
                         "\n\nfunc main() {\n"
                         "\te := &entry.Entry{TS: entry.UnixTime(1700000000, 123456789), SRC: net.IP{10, "
                         "1, 2, 3}, Tag: 7, Data: []byte(\"hello\")}\n"
                         "\te.AddEnumeratedValue(entry.EnumeratedValue{Name: \"n\", Value: "
                         "entry.Uint16EnumData(513)})\n"
                         "\te.AddEnumeratedValue(entry.EnumeratedValue{Name: \"s\", Value: "
                         "entry.StringEnumData(\"x\")})\n\t_ = b\n\t" +
                         body + "\n}\n"}},
        std::make_shared<HeldBuiltin>());
    ASSERT_NE(prog, nullptr);
    std::string printed;
    auto res = prog->Run(core::Context::Background(), [&](std::string_view s) { printed += s; });
    ASSERT_TRUE(res) << res.error().value;
    EXPECT_FALSE(*res) << res->Message();
    EXPECT_EQ(printed, c.out);
  }
}

// A program run as a plain command: its two outputs kept apart, and its
// exit status and last words as a gc-built program's.
TEST(GoEngineRun, AsACommand) {
  // Each row is compiled and run as a command; print builtins and os.Stderr go to err, fmt.Println
  // to out.
  struct Case {
    const char* name;
    const char* body;  // main's statements; the program imports fmt and os
    bool cancel;
    std::string out, err;
    int status;
  } cases[] = {
      {"writes to both outputs", "println(\"p\")\n\tfmt.Println(\"o\")\n\tfmt.Fprintln(os.Stderr, \"e\")", false, "o\n",
       "p\ne\n", 0},
      {"panics", "fmt.Println(\"before\")\n\tpanic(\"boom\")", false, "before\n", "panic: boom\n\n", 2},
      {"exits", "fmt.Println(\"x\")\n\tos.Exit(3)", false, "x\n", "", 3},
      {"does not compile", "undefinedName()", false, "", "main.go:9:2: undefined: undefinedName\n", 1},
      {"stopped by its context", "for {\n\t}", true, "", "context canceled\n\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The importer offers the plugin packages and a builtin, as for plugins.
    Importer imp(Packages(), std::make_shared<HeldBuiltin>());
    auto [ctx, cancel] = core::WithCancel(core::Context::Background());
    if (c.cancel) cancel();
    // RunCommand compiles and runs in one step: a compile error becomes a message on err and
    // status 1, a panic "panic: ..." and status 2, os.Exit its own status, and a cancelled context
    // "context canceled" and status 2.
    CommandResult got =
        RunCommand({{"main.go", std::string("package main\n\nimport (\n\t\"fmt\"\n\t\"os\"\n)\n\nfunc main() {\n\t") +
                                    c.body + "\n}\n\nvar _, _ = fmt.Sprint, os.Exit\n"}},
                   imp, ctx);
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(got.status, c.status);
  }
}

// Standard packages compiled from Go's own source tree are offered under
// their paths; the packages they import themselves are not.
TEST(GoEngineRun, StandardPackagesFromGoSource) {
  // Each row imports standard packages and prints results that must equal the expected out, err
  // and status; the last two rows import packages that are not offered and must fail to compile.
  struct Case {
    const char* name;
    const char* imports;
    const char* body;
    std::string out, err;
    int status;
  } cases[] = {
      {"heap, ring and bits", "\"container/heap\"\n\t\"container/ring\"\n\t\"math/bits\"",
       "var h heap.Interface\n\tfmt.Println(h == nil, ring.New(4).Len(), bits.Len(255), bits.TrailingZeros16(8))",
       "true 4 8 3\n", "", 0},
      {"encodings and hashes", "\"encoding/base32\"\n\t\"encoding/pem\"\n\t\"hash/adler32\"\n\t\"hash/crc64\"",
       "b := pem.EncodeToMemory(&pem.Block{Type: \"K\", Bytes: []byte(\"hi\")})\n\t"
       "fmt.Print(string(b), base32.HexEncoding.EncodeToString([]byte(\"f\")), \" \", "
       "adler32.Checksum([]byte(\"a\")), \" \", crc64.Size, \"\\n\")",
       "-----BEGIN K-----\naGk=\n-----END K-----\nCO====== 6422626 8\n", "", 0},
      {"public-key signatures",
       "\"crypto\"\n\t\"crypto/dsa\"\n\t\"crypto/elliptic\"\n\t"
       "\"crypto/rsa\"\n\t\"math/big\"",
       "k := &rsa.PrivateKey{PublicKey: rsa.PublicKey{N: big.NewInt(3233), E: 17}, D: big.NewInt(413), "
       "Primes: []*big.Int{big.NewInt(61), big.NewInt(53)}}\n\t"
       "_, err := rsa.SignPKCS1v15(nil, k, crypto.SHA256, make([]byte, 32))\n\t"
       "x, _ := elliptic.P256().ScalarBaseMult([]byte{1})\n\t"
       "fmt.Println(k.Validate(), err, x.Cmp(elliptic.P256().Params().Gx), dsa.L1024N160)",
       "<nil> crypto/rsa: message too long for RSA public key size 0 0\n", "", 0},
      {"accounts", "\"os/user\"",
       "u, err := user.LookupId(\"0\")\n\t_, err2 := user.Lookup(\"no-such-user-x43\")\n\tfmt.Println(u.Username, err, "
       "err2)",
       "root <nil> user: unknown user no-such-user-x43\n", "", 0},
      {"processes", "\"os/exec\"",
       "out, err := exec.Command(\"/bin/echo\", \"hi\").Output()\n\t_, err2 := "
       "exec.LookPath(\"no-such-program-x43\")\n\t"
       "fmt.Print(string(out), err, \" \", err2, \"\\n\")",
       "hi\n<nil> exec: \"no-such-program-x43\": executable file not found in $PATH\n", "", 0},
      {"archives, images, log, mime and parsers",
       "\"archive/zip\"\n\t\"image/gif\"\n\t\"image/jpeg\"\n\t\"image/png\"\n\t\"log\"\n\t\"mime\"\n\t"
       "\"mime/quotedprintable\"\n\t\"regexp/syntax\"\n\t\"text/template/parse\"",
       "fmt.Println(zip.Store, gif.DisposalNone, png.BestSpeed, jpeg.DefaultQuality, log.Lshortfile, "
       "mime.BEncoding,\n\t\t"
       "quotedprintable.NewReader(nil) != nil, syntax.Perl != 0, parse.NodeText)",
       "0 1 -2 75 16 98 true true 0\n", "", 0},
      {"reflect", "\"reflect\"",
       "v := reflect.ValueOf(&struct{ N int `k:\"v\"` }{}).Elem()\n\tv.Field(0).SetInt(3)\n\t"
       "fmt.Println(v.Type().Field(0).Tag.Get(\"k\"), v.Field(0).Int(), reflect.TypeOf(1).Kind())",
       "v 3 int\n", "", 0},
      {"gob", "\"encoding/gob\"", "fmt.Println(gob.NewEncoder(nil) != nil)", "true\n", "", 0},
      {"flag, xml and asn1", "\"encoding/asn1\"\n\t\"encoding/xml\"\n\t\"flag\"",
       "fs := flag.NewFlagSet(\"p\", flag.ContinueOnError)\n\tn := fs.Int(\"n\", 1, \"\")\n\t"
       "_ = fs.Parse([]string{\"-n\", \"7\"})\n\t"
       "var v struct{ A string `xml:\"a,attr\"` }\n\t_ = xml.Unmarshal([]byte(`<x a=\"q\"/>`), &v)\n\t"
       "b, _ := asn1.Marshal(5)\n\tfmt.Println(*n, v.A, b)",
       "7 q [2 1 5]\n", "", 0},
      {"sockets over loopback", "\"bufio\"\n\t\"net\"",
       "ln, _ := net.Listen(\"tcp\", \"127.0.0.1:0\")\n\t"
       "go func() {\n\t\tc, _ := ln.Accept()\n\t\tl, _ := bufio.NewReader(c).ReadString('\\n')\n\t\t"
       "c.Write([]byte(\"got \" + l))\n\t\tc.Close()\n\t}()\n\t"
       "c, _ := net.Dial(\"tcp\", ln.Addr().String())\n\tc.Write([]byte(\"hi\\n\"))\n\t"
       "l, err := bufio.NewReader(c).ReadString('\\n')\n\tfmt.Print(l, err, \" \", c.Close(), \" \", ln.Close(), "
       "\"\\n\")",
       "got hi\n<nil> <nil> <nil>\n", "", 0},
      {"mail, text protocols, media types and logs",
       "\"bytes\"\n\t\"log\"\n\t\"mime\"\n\t\"net/mail\"\n\t\"net/textproto\"",
       "a, err := mail.ParseAddress(\"Gopher <g@example.com>\")\n\t"
       "var b bytes.Buffer\n\tlog.New(&b, \"p: \", 0).Print(\"x\")\n\t"
       "fmt.Print(a.Name, \" \", err, \" \", textproto.CanonicalMIMEHeaderKey(\"x-key\"), \" \", "
       "mime.FormatMediaType(\"text/plain\", map[string]string{\"charset\": \"utf-8\"}), \" \", b.String())",
       "Gopher <nil> X-Key text/plain; charset=utf-8 p: x\n", "", 0},
      {"templates and ECDSA",
       "\"crypto/ecdsa\"\n\t\"crypto/elliptic\"\n\t\"crypto/rand\"\n\thtmltemplate "
       "\"html/template\"\n\t\"os\"\n\t\"text/template\"",
       "template.Must(template.New(\"t\").Parse(\"{{range .}}[{{.}}]{{end}}\\n\")).Execute(os.Stdout, []int{1, 2})\n\t"
       "htmltemplate.Must(htmltemplate.New(\"h\").Parse(\"<p>{{.}}</p>\\n\")).Execute(os.Stdout, \"<b>\")\n\t"
       "k, _ := ecdsa.GenerateKey(elliptic.P256(), rand.Reader)\n\th := make([]byte, 32)\n\t"
       "sig, err := ecdsa.SignASN1(rand.Reader, k, h)\n\tfmt.Println(err, ecdsa.VerifyASN1(&k.PublicKey, h, sig))",
       "[1][2]\n<p>&lt;b&gt;</p>\n<nil> true\n", "", 0},
      {"tar archives and seeded hashes", "\"archive/tar\"\n\t\"bytes\"\n\t\"hash/maphash\"\n\t\"io\"",
       "var b bytes.Buffer\n\tw := tar.NewWriter(&b)\n\t"
       "w.WriteHeader(&tar.Header{Name: \"a.txt\", Mode: 0600, Size: 2})\n\tw.Write([]byte(\"hi\"))\n\tw.Close()\n\t"
       "r := tar.NewReader(&b)\n\th, err := r.Next()\n\tdata, _ := io.ReadAll(r)\n\t_, end := r.Next()\n\t"
       "s := maphash.MakeSeed()\n\tvar m maphash.Hash\n\tm.SetSeed(s)\n\tm.WriteString(\"k\")\n\t"
       "fmt.Println(h.Name, err, string(data), end, m.Sum64() == maphash.String(s, \"k\"))",
       "a.txt <nil> hi EOF true\n", "", 0},
      {"certificates, TLS and HTTP",
       "\"crypto/tls\"\n\t\"crypto/x509\"\n\t\"crypto/x509/pkix\"\n\t\"io\"\n\t\"net\"\n\t\"net/http\"",
       "ln, _ := net.Listen(\"tcp\", \"127.0.0.1:0\")\n\t"
       "go http.Serve(ln, http.HandlerFunc(func(w http.ResponseWriter, r *http.Request) { fmt.Fprint(w, r.Method, "
       "\" \", r.URL.Path) }))\n\t"
       "resp, err := http.Get(\"http://\" + ln.Addr().String() + \"/x\")\n\tb, _ := io.ReadAll(resp.Body)\n\t"
       "_, perr := x509.ParseCertificate([]byte{0})\n\t"
       "fmt.Println(pkix.Name{CommonName: \"a\", Organization: []string{\"b\"}}, err, string(b), perr, "
       "tls.VersionTLS13, resp.Body.Close(), ln.Close())",
       "CN=a,O=b <nil> GET /x x509: malformed certificate 772 <nil> <nil>\n", "", 0},
      {"HTTP test servers, cookies, traces and dumps",
       "\"net/http\"\n\t\"net/http/cookiejar\"\n\t\"net/http/httptest\"\n\t\"net/http/httptrace\"\n\t"
       "\"net/http/httputil\"\n\t\"strings\"",
       "ts := httptest.NewServer(http.HandlerFunc(func(w http.ResponseWriter, r *http.Request) { "
       "http.SetCookie(w, &http.Cookie{Name: \"k\", Value: \"v\"}) }))\n\t"
       "jar, _ := cookiejar.New(nil)\n\tgot := false\n\treq, _ := http.NewRequest(\"GET\", ts.URL, nil)\n\t"
       "req = req.WithContext(httptrace.WithClientTrace(req.Context(), &httptrace.ClientTrace{GotConn: "
       "func(httptrace.GotConnInfo) { got = true }}))\n\t"
       "resp, err := (&http.Client{Jar: jar}).Do(req)\n\td, _ := httputil.DumpResponse(resp, false)\n\t"
       "ts.Close()\n\t"
       "fmt.Println(err, got, jar.Cookies(req.URL)[0], strings.HasPrefix(string(d), \"HTTP/1.1 200 OK\"))",
       "<nil> true k=v true\n", "", 0},
      {"a CGI script run by the handler, and a request from a CGI environment",
       "\"net/http/cgi\"\n\t\"net/http/httptest\"\n\t\"os\"",
       R"(dir, _ := os.MkdirTemp("", "cgi")
	script := dir + "/hello.cgi"
	os.WriteFile(script, []byte("#!/bin/sh\nprintf 'Content-Type: text/plain\\r\\nX-Q: %s\\r\\n\\r\\nhello %s' \"$QUERY_STRING\" \"$PATH_INFO\"\n"), 0o755)
	rec := httptest.NewRecorder()
	(&cgi.Handler{Path: script, Root: "/run"}).ServeHTTP(rec, httptest.NewRequest("GET", "/run/x?a=1", nil))
	os.RemoveAll(dir)
	req, err := cgi.RequestFromMap(map[string]string{"REQUEST_METHOD": "POST", "SERVER_PROTOCOL": "HTTP/1.1",
		"REQUEST_URI": "/y?b=2", "HTTP_HOST": "h", "CONTENT_LENGTH": "3"})
	fmt.Println(rec.Code, rec.Header().Get("X-Q"), rec.Body.String(), err, req.Method, req.URL, req.Host, req.ContentLength))",
       "200 a=1 hello /x <nil> POST http://h/y?b=2 h 3\n", "", 0},
      {"a FastCGI request over a listener; no listener from a file",
       "\"io\"\n\t\"net\"\n\t\"net/http\"\n\t\"net/http/fcgi\"\n\t\"os\"\n\t\"strings\"",
       R"(ln, _ := net.Listen("tcp", "127.0.0.1:0")
	go fcgi.Serve(ln, http.HandlerFunc(func(w http.ResponseWriter, r *http.Request) {
		fmt.Fprint(w, "fcgi ", r.Method, " ", r.URL.Path, " ", fcgi.ProcessEnv(r)["APP_ROLE"])
	}))
	record := func(typ byte, body []byte) []byte {
		return append([]byte{1, typ, 0, 1, byte(len(body) >> 8), byte(len(body)), 0, 0}, body...)
	}
	var params []byte
	for _, kv := range [][2]string{{"REQUEST_METHOD", "GET"}, {"SERVER_PROTOCOL", "HTTP/1.1"}, {"REQUEST_URI", "/f"}, {"APP_ROLE", "r"}} {
		params = append(append(append(params, byte(len(kv[0])), byte(len(kv[1]))), kv[0]...), kv[1]...)
	}
	c, _ := net.Dial("tcp", ln.Addr().String())
	c.Write(append(append(append(record(1, []byte{0, 1, 0, 0, 0, 0, 0, 0}), record(4, params)...), record(4, nil)...), record(5, nil)...))
	var out []byte
	for {
		h := make([]byte, 8)
		if _, err := io.ReadFull(c, h); err != nil || h[1] == 3 {
			break
		}
		body := make([]byte, int(h[4])<<8|int(h[5])+int(h[6]))
		io.ReadFull(c, body)
		if h[1] == 6 {
			out = append(out, body[:int(h[4])<<8|int(h[5])]...)
		}
	}
	c.Close()
	ln.Close()
	_, ferr := net.FileListener(os.Stdin)
	fmt.Println(strings.HasPrefix(string(out), "Status: 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\n"),
		strings.HasSuffix(string(out), "\r\n\r\nfcgi GET /f r"), ferr))",
       "true true file file+net /dev/stdin: protocol not available\n", "", 0},
      {"profiles served: goroutines and empty heaps real, CPU profiles and traces refused",
       "\"io\"\n\t\"net\"\n\t\"net/http\"\n\t_ \"net/http/pprof\"\n\t\"strings\"",
       R"(ln, _ := net.Listen("tcp", "127.0.0.1:0")
	go http.Serve(ln, nil)
	blocked := make(chan bool)
	go func() { <-blocked }()
	get := func(path string) string {
		resp, err := http.Get("http://" + ln.Addr().String() + path)
		if err != nil {
			return err.Error()
		}
		b, _ := io.ReadAll(resp.Body)
		resp.Body.Close()
		return fmt.Sprint(resp.StatusCode, " ", strings.TrimSpace(string(b)))
	}
	fmt.Println(get("/debug/pprof/profile?seconds=1"))
	fmt.Println(get("/debug/pprof/trace?seconds=1"))
	g := get("/debug/pprof/goroutine?debug=2")
	fmt.Println(g[:4], strings.Contains(g, "\nmain.main.func1(...)\n"), strings.Contains(g, "net/http.(*conn).serve"))
	fmt.Println(strings.HasPrefix(get("/debug/pprof/heap"), "200 \x1f\x8b"), get("/debug/pprof/symbol"))
	fmt.Println(get("/debug/pprof/threadcreate?debug=1"))
	close(blocked)
	ln.Close())",
       "500 Could not enable CPU profiling: cpu profiling is not supported by this engine\n"
       "500 Could not enable tracing: tracing is not supported by this engine\n"
       "200  true true\n"
       "true 200 num_symbols: 1\n"
       "200 threadcreate profile: total 0\n",
       "", 0},
      {"the collector's settings kept, its statistics empty", "\"runtime/debug\"\n\t\"strings\"",
       R"(_, ok := debug.ReadBuildInfo()
	var st debug.GCStats
	debug.ReadGCStats(&st)
	debug.FreeOSMemory()
	debug.SetTraceback("all")
	fmt.Println(debug.SetGCPercent(50), debug.SetGCPercent(-5), debug.SetGCPercent(100), debug.SetMaxStack(1<<20),
		debug.SetMaxThreads(100), debug.SetMemoryLimit(1<<30), debug.SetMemoryLimit(-1), debug.SetPanicOnFault(true),
		debug.SetPanicOnFault(false), ok, st.NumGC, strings.Contains(string(debug.Stack()), "main.main")))",
       "100 50 -1 1000000000 10000 9223372036854775807 1073741824 false true false 0 true\n", "", 0},
      {"what they import is theirs alone", "\"internal/oserror\"", "_ = oserror.ErrClosed", "",
       "main.go:5:2: could not import internal/oserror (not offered to plugin programs)\n", 1},
      {"syscall is theirs alone too", "\"syscall\"", "_ = syscall.ENOSYS", "",
       "main.go:5:2: could not import syscall (not offered to plugin programs)\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Importer imp(Packages(), std::make_shared<HeldBuiltin>());
    // The row's imports follow fmt's in one import block, and the blank var keeps fmt used in
    // every row.
    CommandResult got =
        RunCommand({{"main.go", std::string("package main\n\nimport (\n\t\"fmt\"\n\t") + c.imports +
                                    "\n)\n\nfunc main() {\n\t" + c.body + "\n}\n\nvar _ = fmt.Sprint\n"}},
                   imp, core::Context::Background());
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(got.status, c.status);
  }
}

// ---- The corpus programs that use the entry package and the libraries -------------------------

// Every program of a group of the gointerp corpus runs as a plain
// command with the packages offered to plugin programs; its standard output,
// standard error and exit status are what Go 1.19 gave. The corpus's
// known_failures.txt holds for the group as for the rest of the corpus: a
// listed program must still fail (take it off the list once it passes).
void CorpusGroupBehavesAsUnderGo(const std::string& group) {
  // The corpus of Go programs, one directory per group, each program beside its .out golden file.
  const fs::path corpus = fs::path(VARNETTA_SOURCE_DIR) / "tests/gointerp/corpus";
  std::set<std::string> known;
  std::istringstream list(readFile(corpus / "known_failures.txt"));
  for (std::string line; std::getline(list, line);) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    // Only this group's entries, named with the group prefix, such as "entries/x.go".
    if (line.starts_with(group)) known.insert(line);
  }
  std::vector<std::string> programs;
  for (const auto& f : fs::directory_iterator(corpus / group)) {
    // Names take the same form, group prefix plus file name, so they compare with the list's
    // lines.
    if (f.path().extension() == ".go") programs.push_back(group + f.path().filename().string());
  }
  // Sorted so that programs run and report in a fixed order.
  std::sort(programs.begin(), programs.end());
  ASSERT_FALSE(programs.empty());

  for (const std::string& name : programs) {
    SCOPED_TRACE(name);
    fs::path path = corpus / name;
    Golden want = readGolden(readFile(fs::path(path).replace_extension(".out")));
    // A golden file without an exit section would compare every program against an empty exit.
    ASSERT_FALSE(want.exit.empty()) << "no exit section";
    Importer imp(Packages(), std::make_shared<HeldBuiltin>());
    // A program that runs away is stopped (and fails) rather than hanging
    // the test; far above what any of them needs on a slow machine.
    auto [ctx, cancel] = core::WithTimeout(core::Context::Background(), 60 * core::Second);
    // The file is compiled under its own name, so error messages name it as the golden file
    // expects.
    CommandResult got = RunCommand({{path.filename().string(), readFile(path)}}, imp, ctx);
    // Cancelled as soon as the run returns, releasing the timer behind the deadline.
    cancel();
    // A program counts as passing only when out, err and status all match.
    bool ok = got.out == want.out && got.err == want.err && std::to_string(got.status) + "\n" == want.exit;
    // A listed program must not pass; if it does, the list is out of date.
    if (known.contains(name)) {
      EXPECT_FALSE(ok) << name << " passes now: take it off known_failures.txt";
      continue;
    }
    EXPECT_EQ(got.out, want.out);
    EXPECT_EQ(got.err, want.err);
    EXPECT_EQ(std::to_string(got.status) + "\n", want.exit);
  }
  // Every listed name of this group must be an existing program, so stale entries are caught.
  for (const std::string& k : known) {
    EXPECT_TRUE(std::find(programs.begin(), programs.end(), k) != programs.end())
        << k << " is listed as a known failure but does not exist";
  }
}

// Runs the "entries/" group of the corpus, with the known failures listed for it.
TEST(GoEngineCorpus, EntriesProgramsBehaveAsUnderGo) { CorpusGroupBehavesAsUnderGo("entries/"); }

// The corpus's libraries group: programs using the published libraries
// (varnetta/lib/...), with what Go 1.19 gave for the same program importing
// each library by its own path.
TEST(GoEngineCorpus, LibrariesProgramsBehaveAsUnderGo) { CorpusGroupBehavesAsUnderGo("libraries/"); }

}  // namespace
}  // namespace ingest::processors::plugin::goengine
