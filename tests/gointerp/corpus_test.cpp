// Runs every program of corpus/<group>/<name>.go through the gointerp
// command and compares its standard output, standard error and exit status
// with what Go 1.19 gives (corpus/<group>/<name>.out, made by
// gen_golden.py). corpus/known_failures.txt lists the programs that do not
// pass yet; it may only shrink: a listed program that passes fails the test,
// so that it is taken off the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

struct Expected {
  std::string out, err;
  int status = -1;
};

// Splits a .out file into its "-- stdout --", "-- stderr --" and "-- exit --"
// sections.
bool ParseExpected(const std::string& text, Expected* e) {
  const std::string kOut = "-- stdout --\n", kErr = "-- stderr --\n", kExit = "-- exit --\n";
  size_t o = text.find(kOut), r = text.find(kErr), x = text.find(kExit);
  if (o != 0 || r == std::string::npos || x == std::string::npos || r > x) return false;
  e->out = text.substr(kOut.size(), r - kOut.size());
  e->err = text.substr(r + kErr.size(), x - r - kErr.size());
  e->status = std::stoi(text.substr(x + kExit.size()));
  return true;
}

// gc's programs print a signal line after a nil dereference's panic; the
// expected outputs leave it out, as they leave out the goroutine trace.
std::string WithoutSignalLine(std::string s) {
  size_t at = s.find("\n[signal ");
  if (at == std::string::npos) return s;
  size_t end = s.find('\n', at + 1);
  return s.erase(at + 1, end == std::string::npos ? std::string::npos : end - at);
}

std::string Strip(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

// How long a program may run before it counts as hung and is killed.
constexpr std::chrono::seconds kProgramLimit{300};

TEST(GointerpCorpus, ProgramsBehaveAsUnderGo) {
  namespace fs = std::filesystem;
  std::set<std::string> known;
  for (const std::string& line : testsupport::ReadLines("corpus/known_failures.txt")) {
    std::string l = Strip(line);
    if (!l.empty() && l[0] != '#') known.insert(l);
  }
  std::vector<std::string> programs;
  for (const auto& group : fs::directory_iterator("corpus")) {
    if (!group.is_directory()) continue;
    for (const auto& f : fs::directory_iterator(group.path())) {
      if (f.path().extension() == ".go") programs.push_back(f.path().lexically_relative("corpus").string());
    }
  }
  std::sort(programs.begin(), programs.end());
  ASSERT_FALSE(programs.empty());

  // The entries group imports the system's entry package, which this tool
  // does not offer: ingest_processors_goengine_test runs it with the plugin
  // engine's packages (GoEngineCorpus.EntriesProgramsBehaveAsUnderGo), under
  // the same list.
  std::erase_if(programs, [](const std::string& name) { return name.starts_with("entries/"); });

  // The command runs them side by side, one per core this process may use,
  // each a process of its own forked from one that checked the standard
  // packages they import (most of a program's time otherwise).
  testsupport::TempDir dir("gointerp-corpus");
  std::vector<std::string> args = {"runall", "-t", std::to_string(kProgramLimit.count()), dir.path()};
  for (const std::string& name : programs) args.push_back("corpus/" + name);
  testsupport::Child child(GOINTERP_TOOL, args, "", testsupport::SanitizerOptions());
  ASSERT_EQ(child.Wait(), 0) << child.err;

  size_t passed = 0;
  for (size_t i = 0; i < programs.size(); ++i) {
    const std::string& name = programs[i];
    const std::string path = "corpus/" + name;
    Expected want;
    ASSERT_TRUE(ParseExpected(testsupport::ReadFile(path.substr(0, path.size() - 3) + ".out"), &want)) << name;
    const std::string base = dir.path() + "/" + std::to_string(i);
    std::string status = testsupport::ReadFile(base + ".status");
    if (!status.empty() && status.back() == '\n') status.pop_back();
    const bool killed = status == "killed";
    const int code = status.empty() || killed || status.starts_with("signal") ? -1 : std::stoi(status);
    const std::string out = testsupport::ReadFile(base + ".stdout");
    const std::string err = WithoutSignalLine(testsupport::ReadFile(base + ".stderr"));
    bool ok = !killed && code == want.status && out == want.out && err == want.err;
    passed += ok;
    if (known.contains(name)) {
      EXPECT_FALSE(ok) << name << " passes now: take it off corpus/known_failures.txt";
      continue;
    }
    EXPECT_FALSE(killed) << name << " did not end within " << kProgramLimit.count() << " s and was killed";
    EXPECT_EQ(out, want.out) << name;
    EXPECT_EQ(err, want.err) << name;
    EXPECT_EQ(code, want.status) << name;
  }
  for (const std::string& k : known) {
    EXPECT_TRUE(std::find(programs.begin(), programs.end(), k) != programs.end())
        << k << " is listed as a known failure but does not exist";
  }
  std::printf("gointerp corpus: %zu of %zu programs pass\n", passed, programs.size());
}

// As `go run`: the arguments after the program's files are its own, and
// os.Args starts with the program's name.
TEST(GointerpTool, ArgumentsAfterTheFilesReachTheProgram) {
  testsupport::TempDir dir("gointerp-args");
  std::string main = dir.Write("prog.go", R"(package main

import (
	"fmt"
	"os"
)

func main() {
	fmt.Printf("%d %q\n", len(os.Args), os.Args[1:])
	fmt.Println(os.Args[0])
	say()
}
)");
  dir.Write("say.go", "package main\n\nfunc say() { println(\"say\") }\n");
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{}, "1 []\n" + dir.path() + "/prog\n"},
      {{"a", "b c"}, "3 [\"a\" \"b c\"]\n" + dir.path() + "/prog\n"},
      // After the first argument every one is the program's, .go or not.
      {{"-x", "other.go", ""}, "4 [\"-x\" \"other.go\" \"\"]\n" + dir.path() + "/prog\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {"run", main, dir.path() + "/say.go"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    testsupport::Child child(GOINTERP_TOOL, argv);
    EXPECT_EQ(child.Wait(), 0) << child.err;
    EXPECT_EQ(child.out, c.out);
    EXPECT_EQ(child.err, "say\n");
  }
}

// runall: each program as `run` would give it, whatever the others do, the
// packages shared between them checked once.
TEST(GointerpTool, RunAllGivesEachProgramItsOwnResult) {
  testsupport::TempDir src("gointerp-runall-src"), out("gointerp-runall");
  struct Case {
    const char* name;
    const char* source;
    std::string out, err, status;
  };
  const std::vector<Case> cases = {
      {"prints", "package main\n\nimport \"fmt\"\n\nfunc main() { fmt.Println(\"a\"); println(\"b\") }\n", "a\n", "b\n",
       "0"},
      {"exits", "package main\n\nimport (\n\t\"fmt\"\n\t\"os\"\n)\n\nfunc main() { fmt.Print(\"x\"); os.Exit(3) }\n",
       "x", "", "3"},
      {"panics", "package main\n\nfunc main() { panic(\"no\") }\n", "", "panic: no\n\n", "2"},
      {"fails to check", "package main\n\nfunc main() { x := 1 }\n", "", "", "1"},
      {"imports what is not there", "package main\n\nimport \"no/such\"\n\nfunc main() {}\n", "", "", "1"},
  };
  std::vector<std::string> args = {"runall", "-j", "3", out.path()};
  for (size_t i = 0; i < cases.size(); ++i) args.push_back(src.Write("p" + std::to_string(i) + ".go", cases[i].source));
  testsupport::Child child(GOINTERP_TOOL, args, "", testsupport::SanitizerOptions());
  ASSERT_EQ(child.Wait(), 0) << child.err;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string base = out.path() + "/" + std::to_string(i);
    EXPECT_EQ(testsupport::ReadFile(base + ".status"), c.status + "\n") << c.name;
    EXPECT_EQ(testsupport::ReadFile(base + ".stdout"), c.out) << c.name;
    // A check's faults name the file; only that they were reported counts.
    if (c.status == "1") {
      EXPECT_NE(testsupport::ReadFile(base + ".stderr"), "") << c.name;
    } else {
      EXPECT_EQ(testsupport::ReadFile(base + ".stderr"), c.err) << c.name;
    }
  }
  // A program past the limit is killed.
  const std::string loops = src.Write("loops.go", "package main\n\nfunc main() {\n\tfor {\n\t}\n}\n");
  testsupport::Child limited(GOINTERP_TOOL, {"runall", "-t", "1", out.path(), loops}, "",
                             testsupport::SanitizerOptions());
  ASSERT_EQ(limited.Wait(), 0) << limited.err;
  EXPECT_EQ(testsupport::ReadFile(out.path() + "/0.status"), "killed\n");
  // A usage error is the command's.
  testsupport::Child bad(GOINTERP_TOOL, {"runall", "-j", "0", out.path(), "x.go"});
  EXPECT_EQ(bad.Wait(), 2);
}

}  // namespace
