/*
 * Exercises the plugin preprocessor against a scripted test engine, where a comment line in each
 * program file selects which defined test program runs. Config tests parse INI sections and
 * compare load errors and the marshalled JSON of the checked configuration. Processor tests
 * register programs with Installed().Define, build processors from a section and read back what
 * the programs saw through shared Seen state. They cover a two-instance chain, the repeated
 * slow-call warning, build failures that must release the program, running with no engine, and
 * replacing the program through Config.
 */
#include "ingest/processors/plugin/preprocessor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/gofmt.h"
#include "ingest/config/load.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/content/attach.h"
#include "ingest/processors/plugin/test_engine.h"
#include "ingest/processors/registry.h"
#include "support/assert_ok.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace ingest::processors {
namespace {

using namespace ingest::processors::testing;
using namespace plugin::testengine;
using plugin::Registration;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Binds the optional [Preprocessor "name"] sections of INI text, so helpers can pick one section
// out by name.
struct PluginFile {
  std::optional<inibind::SectionMap<config::VariableConfig>> Preprocessor;
};
INIBIND_FIELDS(PluginFile, INIBIND_FIELD(Preprocessor))

std::optional<inibind::SectionMap<config::VariableConfig>> sectionsOf(const std::string& text) {
  PluginFile f;
  core::Error err = config::LoadConfigBytes(&f, text);
  // A load error fails the test but the parsed result is still returned to the caller.
  EXPECT_FALSE(err) << err.Message();
  return f.Preprocessor;
}

config::VariableConfig pluginSectionOf(const std::string& body) {
  // The section is always named "p" and typed plugin, so each body supplies only the remaining
  // keys.
  return *sectionsOf("[Preprocessor \"p\"]\nType = plugin\n" + body)->Find("p");
}

// A program file selecting the test program `name`.
std::string program(const std::string& name) { return "package main\n// testengine: " + name + "\n"; }

// A file of `size` bytes (sparse) at `path`.
void sizedFile(const std::string& path, off_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // ftruncate grows the empty file to exactly size bytes without writing them.
  ASSERT_EQ(::ftruncate(fileno(f), size), 0);
  std::fclose(f);
}

// ---- Loading and checking ------------------------------------------------------------------------

TEST(PluginConfig, LoadAndCheck) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() + "/a");
  std::filesystem::create_directories(dir.path() + "/b");
  const std::string main = dir.Write("main.go", program("passthrough"));
  dir.Write("a/x.go", program("passthrough"));
  // Shares the base name x.go with a/x.go, which drives the duplicate-name case.
  dir.Write("b/x.go", "package main\n");
  // The limit file and the file one byte larger bracket the size check, which the cases show is
  // inclusive.
  sizedFile(dir.path() + "/limit.go", kMaxPluginFileSize);
  sizedFile(dir.path() + "/over.go", kMaxPluginFileSize + 1);
  const std::string& d = dir.path();
  struct Case {
    const char* name;
    std::string body;
    std::string err;  // empty: loads
    // Expected MarshalJSON of the checked configuration; empty skips that comparison.
    std::string json;
  } cases[] = {
      {"engine left out", "Plugin-Path = " + main + "\n", "",
       R"({"Plugin_Path":[")" + main + R"("],"Plugin_Engine":"gointerp","Debug":false})"},
      {"engine in capitals with blanks", "Plugin-Path = " + main + "\nPlugin-Engine = \" GOINTERP \"\nDebug = T\n", "",
       R"({"Plugin_Path":[")" + main + R"("],"Plugin_Engine":"gointerp","Debug":true})"},
      {"another engine", "Plugin-Path = " + main + "\nPlugin-Engine = \" Lua \"\n", "Unknown plugin engine \"lua\"",
       ""},
      {"no path", "Debug = true\n", "No plugins provided in Plugin-Path", ""},
      {"missing file", "Plugin-Path = " + d + "/nosuch.go\n", "open " + d + "/nosuch.go: no such file or directory",
       ""},
      {"path cleaned before opening", "Plugin-Path = " + d + "/a/..//main.go\n", "", ""},
      {"a directory", "Plugin-Path = " + d + "/a\n", "read " + d + "/a: is a directory", ""},
      {"same base name twice", "Plugin-Path = " + d + "/a/x.go\nPlugin-Path = " + d + "/b/x.go\n",
       "dupclicate plugin file", ""},
      {"exactly the limit", "Plugin-Path = " + d + "/limit.go\n", "", ""},
      {"one byte over", "Plugin-Path = " + d + "/over.go\n", "Plugin file size is too large: 33554433 > 33554432", ""},
      {"bad boolean", "Plugin-Path = " + main + "\nDebug = yes\n", "*", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // PluginLoadConfig reads the files, while ProcessorLoadConfig is the configuration check;
    // every failing case must fail in both.
    auto pc = PluginLoadConfig(pluginSectionOf(c.body));
    if (!c.err.empty()) {
      ASSERT_FALSE(pc);
      if (c.err != "*") {  // "*": the parser's own words
        EXPECT_EQ(pc.error().Message(), c.err);
      }
      auto lc = ProcessorLoadConfig(pluginSectionOf(c.body));
      EXPECT_FALSE(lc) << "the configuration check fails too";
      continue;
    }
    ASSERT_TRUE(pc) << pc.error().Message();
    // A successful load always holds the contents of at least one file.
    EXPECT_FALSE(pc->pd.files.empty());
    if (!c.json.empty()) {
      auto lc = ProcessorLoadConfig(pluginSectionOf(c.body));
      ASSERT_TRUE(lc) << lc.error().Message();
      EXPECT_EQ(lc->MarshalJSON().value(), c.json);
    }
  }
  // An empty body must match ErrNoPlugins through core::Is, not only by its message text.
  EXPECT_TRUE(core::Is(PluginLoadConfig(pluginSectionOf("")).error(), ErrNoPlugins));

  // The limit file is read whole; files are kept by base name.
  auto pc = PluginLoadConfig(pluginSectionOf("Plugin-Path = " + d + "/limit.go\nPlugin-Path = " + main + "\n"));
  ASSERT_TRUE(pc);
  // Files are keyed by base name, and the limit-sized file is read in full.
  EXPECT_EQ(pc->pd.files.at("limit.go").size(), static_cast<size_t>(kMaxPluginFileSize));
  EXPECT_EQ(pc->pd.files.at("main.go"), program("passthrough"));
}

// ---- Building and running -------------------------------------------------------------------------

// What the programs of these tests saw.
struct Seen {
  // Guards values, names and paths; the counters are atomics so program threads can bump them
  // without the lock.
  std::mutex mu;
  std::map<std::string, std::string> values;
  std::vector<std::string> names;
  std::vector<std::string> paths;
  // instances counts main-function calls; ended counts returns from Execute, i.e. programs
  // released.
  std::atomic<int> instances{0};
  std::atomic<int> ended{0};
};

TEST(PluginProcessor, ProgramReadsItsSection) {
  testsupport::TempDir dir;
  auto seen = std::make_shared<Seen>();
  // Define ties the main function to the name that the file's testengine comment selects.
  Installed().Define("reads-section", [seen](Env& env) {
    Registration r = Passthrough("reads-section");
    r.configure = Configure([seen](std::shared_ptr<const plugin::ConfigMap> cm, std::shared_ptr<plugin::Tagger> tg) {
      std::lock_guard lk(seen->mu);
      // Dash and underscore spellings of the key must both read the first Plugin-Path value.
      seen->values["Plugin-Path"] = cm->GetString("Plugin-Path").value;
      seen->values["Plugin_Path"] = cm->GetString("Plugin_Path").value;
      // Looked up in lower case yet expected to find Count; 0x10 must read as 16.
      seen->values["Count"] = std::to_string(cm->GetInt("count").value);
      // 2.5e3 printed with %v must give "2500".
      seen->values["Ratio"] = core::Sprintf("%v", cm->GetFloat("Ratio").value);
      seen->values["Flag"] = cm->GetBool("Flag").value ? "true" : "false";
      // A key missing from the section yields the zero value.
      seen->values["Absent"] = std::to_string(cm->GetUint("Absent").value);
      // Word = x is no integer, so only the error is inspected.
      seen->values["BadInt"] = cm->GetInt("Word").err ? "error" : "no error";
      // A repeated key returns every value in file order, here a then b.
      seen->paths = cm->GetStringSlice("Plugin-Path").value;
      seen->names = cm->Names();
      // The tagger is the chain's writer, where "default" already holds 0, so the new tag gets 1.
      auto [tag, err] = tg->NegotiateTag("from-plugin");
      seen->values["Tag"] = err ? err.Message() : std::to_string(tag);
      return core::Error{};
    });
    return env.Execute(std::move(r));
  });
  const std::string a = dir.Write("a.go", program("reads-section"));
  const std::string b = dir.Write("b.go", "package main\n");
  auto w = std::make_shared<FakeWriter>();
  // Fixes "default" at tag 0 before the build, so the plugin's tag must be the next number.
  ASSERT_EQ(w->NegotiateTag("default").value, 0);
  auto p = newProcessor(pluginSectionOf("Plugin-Path = " + a + "\nPlugin-Path = " + b +
                                        "\nCount = 0x10\nRatio = 2.5e3\nFlag = TRUE\nWord = x\n"),
                        BuildEnv{w, nullptr});
  // Configure runs during construction, so Seen is filled by the time the processor exists.
  ASSERT_TRUE(p) << p.error().Message();
  {
    std::lock_guard lk(seen->mu);
    EXPECT_EQ(seen->values["Plugin-Path"], a);
    EXPECT_EQ(seen->values["Plugin_Path"], a);
    EXPECT_EQ(seen->values["Count"], "16");
    EXPECT_EQ(seen->values["Ratio"], "2500");
    EXPECT_EQ(seen->values["Flag"], "true");
    EXPECT_EQ(seen->values["Absent"], "0");
    EXPECT_EQ(seen->values["BadInt"], "error");
    EXPECT_EQ(seen->values["Tag"], "1") << "the chain's tagger";
    EXPECT_THAT(seen->paths, ElementsAre(a, b));
    // Names lists the section's keys as written, Type included, in any order.
    EXPECT_THAT(seen->names, UnorderedElementsAre("Type", "Plugin-Path", "Count", "Ratio", "Flag", "Word"));
  }
  EXPECT_THAT(w->KnownTags(), ElementsAre("default", "from-plugin"));
  EXPECT_OK((*p)->Close());
}

// The program of the chain tests: each instance numbers itself; its process
// callback faults on its first batch and tags the data with its number
// afterwards; flush hands back one entry.
MainFunc numbered(std::shared_ptr<Seen> seen) {
  return [seen](Env& env) {
    // Instances number themselves from 1 in the order their main functions run.
    const int me = ++seen->instances;
    // A per-instance counter shared with the process callback, which may run on other threads.
    auto batches = std::make_shared<std::atomic<int>>(0);
    Registration r = Passthrough("numbered");
    r.process = Process([me, batches](std::vector<EntryPtr> ents) -> core::Result<std::vector<EntryPtr>> {
      // The post-increment makes only the first call see 0 and throw; every later call proceeds.
      if ((*batches)++ == 0) throw Panic{"first batch"};
      for (auto& e : ents) e->Data = core::Bytes::Copy(std::string(e->Data.view()) + "+" + std::to_string(me));
      return {std::move(ents), {}};
    });
    r.flush = Flush([me] { return std::vector<EntryPtr>{makeEntry("flushed+" + std::to_string(me))}; });
    core::Error err = env.Execute(std::move(r));
    // Counted only after Execute returns, which is when the host has released the program.
    ++seen->ended;
    return err;
  };
}

TEST(PluginProcessor, ThroughTheChain) {
  testsupport::TempDir dir;
  auto seen = std::make_shared<Seen>();
  Installed().Define("numbered", numbered(seen));
  const std::string path = dir.Write("numbered.go", program("numbered"));
  ProcessorConfig pc(sectionsOf("[Preprocessor \"p\"]\nType = plugin\nPlugin-Path = " + path + "\n"));
  ASSERT_OK(pc.Validate());
  auto w = std::make_shared<FakeWriter>();
  // Compiled counts engine compilations; two names for the same section must compile twice.
  const int compiledBefore = Installed().Compiled();
  const std::vector<std::string> names = {"p", "p"};  // two programs from the same files
  auto [set, err] = pc.ProcessorSet(w, names);
  ASSERT_OK(err);
  // Two names referring to one section build two separate programs.
  EXPECT_EQ(Installed().Compiled() - compiledBefore, 2);
  EXPECT_EQ(seen->instances.load(), 2);

  // Batch 1: both programs fault, the batch passes unchanged. Batch 2: both
  // see it. Each program counts its own batches.
  ASSERT_OK(set->ProcessBatch(makeEntries({"a", "b"})));
  ASSERT_OK(set->ProcessBatch(makeEntries({"c"})));
  ASSERT_OK(set->ProcessContext(makeEntry("d"), core::Context::Background()));
  // "c" gets +1 from the first program, then +2 from the second, giving "c+1+2"; "d" through
  // ProcessContext follows the same path.
  EXPECT_THAT(w->written(), ElementsAre("a", "b", "c+1+2", "d+1+2"));

  // At close the first program's held entry passes through the second.
  ASSERT_OK(set->Close());
  EXPECT_THAT(w->written(), ElementsAre("a", "b", "c+1+2", "d+1+2", "flushed+1+2", "flushed+2"));
  EXPECT_EQ(seen->ended.load(), 2) << "both programs released and ended";
}

// A process-logger writer that keeps its lines.
struct LogLines final : log::Writer {
  std::mutex mu;
  std::vector<std::string> lines;
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    std::lock_guard l(mu);
    lines.emplace_back(core::AsString(p));
    // Reports the whole buffer as written.
    return {static_cast<int64_t>(p.size()), {}};
  }
  core::Error Close() override { return {}; }
  std::vector<std::string> Matching(std::string_view what) {
    std::lock_guard l(mu);
    std::vector<std::string> out;
    for (const auto& line : lines) {
      if (line.find(what) != std::string::npos) out.push_back(line);
    }
    return out;
  }
};

// A process callback that does not return stalls its stream: the stream's
// log says which program and which stream, at WARN, again while it lasts.
TEST(PluginProcessor, ACallThatDoesNotReturnIsLogged) {
  testsupport::TempDir dir;
  // The gate holds the process callback until the test opens it, standing in for a call that does
  // not return.
  auto gate = std::make_shared<Gate>();
  Installed().Define("stuck", [gate](Env& env) {
    Registration r = Passthrough("stuck");
    r.process = Process([gate](std::vector<EntryPtr> ents) -> core::Result<std::vector<EntryPtr>> {
      gate->Wait();
      return {std::move(ents), {}};
    });
    return env.Execute(std::move(r));
  });
  auto cfg = PluginLoadConfig(pluginSectionOf("Plugin-Path = " + dir.Write("stuck.go", program("stuck")) + "\n"));
  ASSERT_TRUE(cfg) << cfg.error().Message();
  auto lines = std::make_shared<LogLines>();
  auto lg = log::New(lines);
  ASSERT_OK(lg.err);
  plugin::HostOptions opts;
  opts.callTimeout = 0;
  // The warning first appears after 10 ms and repeats every 10 ms; the wait below needs at least
  // two lines.
  opts.slowCallAfter = 10 * core::Millisecond;
  opts.slowCallEvery = 10 * core::Millisecond;
  // "unified" is the stream name every warning line must carry.
  auto p = NewPluginProcessor(std::move(*cfg), std::make_shared<FakeWriter>(), lg.value, "unified", opts);
  ASSERT_TRUE(p) << p.error().Message();
  // Process runs on its own thread because it blocks on the gate.
  auto call = std::async(std::launch::async, [&] { return (*p)->Process(makeEntries({"a"})); });
  const bool logged = testsupport::WaitFor([&] { return lines->Matching("plugin call has not returned").size() >= 2; },
                                           30 * core::Second);
  // The gate opens before any assertion, so the blocked call finishes even if the wait timed out.
  gate->Open();
  ASSERT_OK(call.get().err);
  ASSERT_TRUE(logged);
  for (const std::string& line : lines->Matching("plugin call has not returned")) {
    // Each line must begin with the "<12>" prefix, which the test treats as WARN level.
    EXPECT_EQ(line.rfind("<12>", 0), 0u) << "at WARN: " << line;
    EXPECT_THAT(line, ::testing::HasSubstr("stuck"));
    EXPECT_THAT(line, ::testing::HasSubstr("unified"));
    EXPECT_THAT(line, ::testing::HasSubstr("Process"));
  }
  EXPECT_OK((*p)->Close());
}

TEST(PluginProcessor, BuildFailuresCloseTheProgram) {
  testsupport::TempDir dir;
  auto seen = std::make_shared<Seen>();
  const core::Error cfgErr("missing key"), startErr("cannot start");
  // Returns without calling Execute, so nothing registers and ended is never counted; hence ends
  // is false for it.
  Installed().Define("early-exit", [](Env&) { return core::Error("no registration today"); });
  Installed().Define("cfg-fails", [seen, cfgErr](Env& env) {
    Registration r = Passthrough("cfg-fails");
    r.configure = Configure([cfgErr](auto, auto) { return cfgErr; });
    core::Error err = env.Execute(std::move(r));
    ++seen->ended;
    return err;
  });
  Installed().Define("start-fails", [seen, startErr](Env& env) {
    Registration r = Passthrough("start-fails");
    r.start = Start([startErr] { return startErr; });
    core::Error err = env.Execute(std::move(r));
    ++seen->ended;
    return err;
  });
  Installed().Define("silent", [seen](Env& env) {
    // Never registers; it waits until its context is cancelled, which the host must do once
    // registration times out, so ends holds for it too.
    env.ctx.Wait();
    ++seen->ended;
    return env.ctx.Err();
  });
  struct Case {
    const char* program;
    const char* err;
    bool ends;  // the program was released and ended
  } cases[] = {
      {"early-exit", "program exited before registration: no registration today", false},
      {"cfg-fails", "missing key", true},
      {"start-fails", "cannot start", true},
      {"silent", "Timed out waiting for program to register", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    // Snapshot taken per case so a failed build can be shown to have released exactly one program.
    const int endedBefore = seen->ended.load();
    const std::string path = dir.Write(std::string(c.program) + ".go", program(c.program));
    auto p = newProcessor(pluginSectionOf("Plugin-Path = " + path + "\n"),
                          BuildEnv{std::make_shared<FakeWriter>(), nullptr});
    ASSERT_FALSE(p);
    EXPECT_EQ(p.error().Message(), c.err);
    if (c.ends) {
      EXPECT_EQ(seen->ended.load(), endedBefore + 1);
    }
  }

  // A compile error is the engine's, and nothing runs.
  const std::string bad = dir.Write("bad.go", "package main\n// testengine-error: syntax error: unexpected }\n");
  auto p = newProcessor(pluginSectionOf("Plugin-Path = " + bad + "\n"), BuildEnv{});
  ASSERT_FALSE(p);
  EXPECT_EQ(p.error().Message(), "bad.go:2:1: syntax error: unexpected }");
}

TEST(PluginProcessor, WithoutEngine) {
  testsupport::TempDir dir;
  const std::string path = dir.Write("main.go", program("passthrough"));
  auto eng = plugin::CurrentEngine();
  // The engine is restored right after the build, before any assertion can return early, so later
  // tests keep it.
  plugin::SetEngine(nullptr);
  auto p = newProcessor(pluginSectionOf("Plugin-Path = " + path + "\n"), BuildEnv{});
  plugin::SetEngine(eng);
  ASSERT_FALSE(p);
  EXPECT_EQ(p.error(), plugin::ErrNoEngine);
  // Only building needs an engine; the configuration check does not.
  EXPECT_TRUE(ProcessorLoadConfig(pluginSectionOf("Plugin-Path = " + path + "\n"))) << "the check needs no engine";

  // A Plugin built from an empty config with no writer never ran a program: Process and Close
  // report ErrNotReady and Flush yields nothing.
  Plugin empty(PluginConfig{}, nullptr);
  EXPECT_EQ(empty.Process(makeEntries({"a"})).err, ErrNotReady);
  EXPECT_TRUE(empty.Flush().empty());
  EXPECT_EQ(empty.Close(), ErrNotReady);
}

TEST(PluginProcessor, ConfigReplacesTheProgram) {
  testsupport::TempDir dir;
  auto seen = std::make_shared<Seen>();
  // Each instance appends its number to the data it sees.
  Installed().Define("marks", [seen](Env& env) {
    const int me = ++seen->instances;
    Registration r = Passthrough("marks");
    r.process = Process([me](std::vector<EntryPtr> ents) -> core::Result<std::vector<EntryPtr>> {
      for (auto& e : ents) e->Data = core::Bytes::Copy(std::string(e->Data.view()) + "+" + std::to_string(me));
      return {std::move(ents), {}};
    });
    core::Error err = env.Execute(std::move(r));
    ++seen->ended;
    return err;
  });
  // Refuses in configure, so a rebuild with this file fails after compiling.
  Installed().Define("marks-cfg-fails", [](Env& env) {
    Registration r = Passthrough("marks-cfg-fails");
    r.configure = Configure([](auto, auto) { return core::Error("refused by the program"); });
    return env.Execute(std::move(r));
  });
  const std::string good = dir.Write("marks.go", program("marks"));
  const std::string failing = dir.Write("fails.go", program("marks-cfg-fails"));
  auto w = std::make_shared<FakeWriter>();
  auto c = PluginLoadConfig(pluginSectionOf("Plugin-Path = " + good + "\n"));
  ASSERT_TRUE(c) << c.error().Message();
  auto p = NewPluginProcessor(*c, w);
  ASSERT_TRUE(p) << p.error().Message();
  auto data = [&] {
    auto r = (*p)->Process(makeEntries({"x"}));
    EXPECT_OK(r.err);
    return r.value.size() == 1 ? std::string(r.value[0]->Data.view()) : std::string("<none>");
  };
  // The first instance marks with 1.
  EXPECT_EQ(data(), "x+1");

  // An empty LoadedConfig is rejected before any rebuild.
  EXPECT_EQ((*p)->Config(LoadedConfig{}, w).Message(), "Nil configuration");
  // A config of another processor type is rejected, and the message names the type.
  EXPECT_EQ((*p)->Config(LoadedConfig::Of(DropConfig{}), w).Message(),
            "Invalid configuration, unknown type type ingest::processors::DropConfig");
  auto bad = PluginLoadConfig(pluginSectionOf("Plugin-Path = " + failing + "\n"));
  ASSERT_TRUE(bad) << bad.error().Message();
  // The program's refusal in configure becomes Config's error.
  EXPECT_EQ((*p)->Config(LoadedConfig::Of(*bad), w).Message(), "refused by the program");
  EXPECT_EQ(data(), "x+1") << "a failed rebuild keeps the running program";
  // Neither the refusing program nor the running first instance has ended.
  EXPECT_EQ(seen->ended.load(), 0);

  // The rebuild starts instance 2 and only then closes instance 1.
  ASSERT_OK((*p)->Config(LoadedConfig::Of(*c), w));
  EXPECT_EQ(seen->ended.load(), 1) << "the replaced program is closed";
  EXPECT_EQ(data(), "x+2");
  EXPECT_OK((*p)->Close());
  // Close ends the second program as well.
  EXPECT_EQ(seen->ended.load(), 2);
}

}  // namespace
}  // namespace ingest::processors
