// fmt's scanning run in-process: the corpus's scanning programs print what
// Go 1.19 printed for them and leave no heap object behind, through every
// error path (readers' errors, failing and panicking Scanners, nested
// scans, a reader fed by another goroutine).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "compile_run.h"
#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace gointerp {
namespace {

using ScanProgramResult = compile::runtest::StdOutcome;

// With the interpreter's default stack, as the gointerp command runs them.
ScanProgramResult RunScanProgram(const std::string& src) {
  compile::runtest::StdRunOptions o;
  o.program = runtime::Program::Options{};
  return compile::runtest::RunWithStd(src, o);
}

std::string ReadScanFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The standard output part of a corpus result.
std::string CorpusStdout(const std::string& result) {
  const std::string head = "-- stdout --\n";
  size_t from = result.find(head);
  size_t to = result.find("-- stderr --\n");
  if (from == std::string::npos || to == std::string::npos) return "";
  return result.substr(from + head.size(), to - from - head.size());
}

// The same program with its main run twice: what one run leaves behind
// beyond the packages' own variables shows up as a difference.
std::string Twice(std::string src) {
  const std::string head = "\nfunc main() {";
  size_t at = src.find(head);
  if (at == std::string::npos) return "";
  src.replace(at, head.size(), "\nfunc main() {\n\tonce()\n\tonce()\n}\n\nfunc once() {");
  return src;
}

TEST(GointerpLibFmtScan, ProgramsMatchGoAndLeaveNoObjects) {
  for (const char* name : {"sscan", "named_types", "named_verbs", "readers", "table", "random"}) {
    SCOPED_TRACE(name);
    const std::string base = std::string("corpus/scan/") + name;
    const std::string src = ReadScanFile(base + ".go");
    ASSERT_FALSE(src.empty()) << "run from tests/gointerp";
    ScanProgramResult once = RunScanProgram(src);
    EXPECT_EQ(once.failure, "");
    const std::string want = CorpusStdout(ReadScanFile(base + ".out"));
    EXPECT_EQ(once.out, want);
    ScanProgramResult twice = RunScanProgram(Twice(src));
    EXPECT_EQ(twice.failure, "");
    EXPECT_EQ(twice.out, want + want);
    EXPECT_EQ(twice.live, once.live) << "objects left by each run";
  }
}

}  // namespace
}  // namespace gointerp
