// The gointerp engine running the example plugin programs: each case of
// tests/gointerp/plugins/cases (a section, batches of entries) is driven the
// way the plugin host drives a program, and what the program gives back, its
// print output and its exit must be what Go 1.19 gave for the same program
// under the stand-in host (the .out files). The same programs then run as
// "plugin" preprocessors of a chain.
#include "ingest/processors/plugin/goengine/engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/gofmt.h"
#include "ingest/config/load.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/plugin/configmap.h"
#include "ingest/processors/plugin/host.h"
#include "ingest/processors/plugin/packages.h"
#include "ingest/processors/registry.h"
#include "ingest/processors/section.h"
#include "support/assert_ok.h"

namespace ingest::processors::plugin::goengine {
namespace {

namespace fs = std::filesystem;

const fs::path kPlugins = fs::path(VARNETTA_SOURCE_DIR) / "tests/gointerp/plugins";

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
  std::vector<std::string> KnownTags() const override { return names_; }
  std::pair<std::string, bool> LookupTag(entry::EntryTag t) const override {
    if (t < names_.size()) return {names_[t], true};
    return {"", false};
  }
  core::Result<entry::EntryTag> NegotiateTag(std::string_view name) override {
    for (size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == name) return {static_cast<entry::EntryTag>(i), {}};
    }
    names_.emplace_back(name);
    return {static_cast<entry::EntryTag>(names_.size() - 1), {}};
  }
  std::string Name(entry::EntryTag t) const {
    auto [n, ok] = LookupTag(t);
    return ok ? n : "#" + std::to_string(t);
  }

 private:
  std::vector<std::string> names_{"default"};
};

struct Case {
  std::string section;  // "KEY = VALUE" lines
  std::vector<std::vector<EntryPtr>> batches;
};

Case readCase(const std::string& text, Tagger& tg) {
  Case c;
  std::istringstream in(text);
  int64_t n = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::string_view rest = line;
    std::string word(rest.substr(0, rest.find(' ')));
    rest.remove_prefix(std::min(rest.size(), word.size() + 1));
    if (word == "config") {
      size_t sp = rest.find(' ');
      c.section += std::string(rest.substr(0, sp)) + " = " + std::string(rest.substr(sp + 1)) + "\n";
    } else if (word == "batch") {
      c.batches.emplace_back();
    } else if (word == "entry") {
      size_t sp = rest.find(' ');
      auto tag = tg.NegotiateTag(rest.substr(0, sp));
      auto data = core::Unquote(rest.substr(sp + 1));
      EXPECT_FALSE(data.err) << line;
      auto e = std::make_shared<entry::Entry>();
      e->TS = entry::Timestamp::UnixTime(1704164645 + n++, 0);
      e->SRC = core::IP::V4(192, 0, 2, 1);
      e->Tag = tag.value;
      e->Data = core::Bytes::Copy(data.value);
      c.batches.back().push_back(std::move(e));
    } else {
      ADD_FAILURE() << "unknown case line " << line;
    }
  }
  return c;
}

std::string describe(const CaseTagger& tg, const std::string& what, const std::vector<EntryPtr>& ents) {
  std::string s = what + ": " + std::to_string(ents.size()) + " entries\n";
  for (const auto& e : ents) {
    if (!e) {
      s += "  <nil>\n";
      continue;
    }
    s += "  tag=" + tg.Name(e->Tag) + " ts=" + e->TS.String() + " src=" + e->SRC.String() +
         " data=" + core::Quote(e->Data.view()) + "\n";
  }
  return s;
}

// Splits a .out file into its stdout, stderr and exit parts.
struct Golden {
  std::string out, err, exit;
};
Golden readGolden(const std::string& text) {
  Golden g;
  std::string* cur = nullptr;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line == "-- stdout --") cur = &g.out;
    else if (line == "-- stderr --") cur = &g.err;
    else if (line == "-- exit --") cur = &g.exit;
    else if (cur != nullptr) *cur += line + "\n";
  }
  return g;
}

// ---- Driving one program ------------------------------------------------------------------------

// A builtin package that registers the program and holds its Execute until
// released, as the host does.
class HeldBuiltin final : public Builtin {
 public:
  core::Error Execute(Registration r) override {
    std::unique_lock lk(mu_);
    if (r.name.empty()) return ErrInvalidName;
    if (!r.configure || !r.start || !r.close || !r.process || !r.flush) return ErrInvalidParameters;
    if (reg_) return ErrAlreadyRegistered;
    reg_ = std::move(r);
    cv_.notify_all();
    cv_.wait(lk, [&] { return released_; });
    return {};
  }
  // The registration, once the program made it (bounded wait: a safety net).
  std::optional<Registration> Wait() {
    std::unique_lock lk(mu_);
    cv_.wait_for(lk, std::chrono::seconds(60), [&] { return reg_.has_value() || ended_; });
    return reg_;
  }
  void Release() {
    std::lock_guard lk(mu_);
    released_ = true;
    cv_.notify_all();
  }
  void Ended() {
    std::lock_guard lk(mu_);
    ended_ = true;
    cv_.notify_all();
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  std::optional<Registration> reg_;
  bool released_ = false;
  bool ended_ = false;
};

// Runs `prog` over `c`, as the stand-in host does, and gives what it wrote.
Golden runCase(Program& prog, HeldBuiltin& bi, Case c, CaseTagger& tg, const config::VariableConfig& vc) {
  Golden g;
  std::mutex printMu;
  Guarded<core::Error> result = core::Error();
  std::thread main([&] {
    result = prog.Run(core::Context::Background(), [&](std::string_view s) {
      std::lock_guard lk(printMu);
      g.err += s;
    });
    bi.Ended();
  });
  std::optional<Registration> reg = bi.Wait();
  if (reg) {
    core::Context ctx;
    g.out += "registered " + reg->name + "\n";
    auto tgp = std::shared_ptr<Tagger>(&tg, [](Tagger*) {});
    auto cr = reg->configure(ctx, std::make_shared<VariableConfigMap>(vc), tgp);
    EXPECT_TRUE(cr.has_value()) << cr.error().value;
    if (cr && *cr) {
      g.out += "config: " + cr->Message() + "\n";
    } else if (auto sr = reg->start(ctx); sr && *sr) {
      g.out += "start: " + sr->Message() + "\n";
    } else {
      for (size_t i = 0; i < c.batches.size(); ++i) {
        auto pr = reg->process(ctx, c.batches[i]);
        EXPECT_TRUE(pr.has_value()) << pr.error().value;
        if (!pr) continue;
        if (pr->err) g.out += "process " + std::to_string(i) + ": error: " + pr->err.Message() + "\n";
        g.out += describe(tg, "process " + std::to_string(i), pr->value);
      }
      auto fr = reg->flush(ctx);
      EXPECT_TRUE(fr.has_value());
      g.out += describe(tg, "flush", fr ? *fr : std::vector<EntryPtr>{});
      auto clr = reg->close(ctx);
      EXPECT_TRUE(clr.has_value());
      g.out += "close: " + (clr && *clr ? clr->Message() : std::string("<nil>")) + "\n";
    }
  }
  bi.Release();
  main.join();
  if (!result) {
    g.err += "panic: " + result.error().value + "\n";
    g.exit = "2\n";
  } else {
    g.exit = *result ? "1\n" : "0\n";
  }
  return g;
}

std::unique_ptr<Program> compile(Engine& eng, const SourceFiles& files, std::shared_ptr<Builtin> bi) {
  Importer imp(Packages(), std::move(bi));
  auto res = eng.Compile(files, imp);
  EXPECT_TRUE(res.has_value()) << res.error().value;
  if (!res) return nullptr;
  EXPECT_TRUE(res->has_value()) << res->error().Message();
  if (!res->has_value()) return nullptr;
  return std::move(**res);
}

// Compile errors are the checker's, in gc's form and naming the file; the
// program sees the table's paths, ostrelix and the entry package, nothing
// else.
TEST(GoEngineCompile, ErrorsNameTheFile) {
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
       {{"main.go", "package main\n\nimport \"varnetta/ingest/entry\"\n\nfunc main() {\n\tvar e entry.Entry\n\t_ = e.Foo\n}\n"}},
       "main.go:7:8: e.Foo undefined (type entry.Entry has no field or method Foo)"},
      {"a table path the interpreter does not offer yet is empty",
       {{"main.go", "package main\n\nimport \"net/http\"\n\nfunc main() { _ = http.Get }\n"}},
       "main.go:5:24: undefined: http.Get"},
      {"error in the second file",
       {{"a.go", "package main\n\nfunc main() { f() }\n"}, {"b.go", "package main\n\nfunc f() { var x int = \"s\" }\n"}},
       "b.go:3:24: cannot use \"s\" (untyped string constant) as int value in variable declaration"},
      {"syntax error", {{"main.go", "package main\n\nfunc main() {\n"}}, "main.go:4:1: syntax error: unexpected EOF, expecting }"},
  };
  for (const Case& c : cases) {
    Importer imp(Packages(), nullptr);
    auto res = eng->Compile(c.files, imp);
    ASSERT_TRUE(res.has_value()) << c.name;
    ASSERT_FALSE(res->has_value()) << c.name;
    EXPECT_EQ(res->error().Message(), c.want) << c.name;
  }
}

}  // namespace
}  // namespace ingest::processors::plugin::goengine
