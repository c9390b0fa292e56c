// Helpers of the tests that run the built `varnetta` as a child process: the
// child with both output streams collected, and a bounded wait for a text to
// appear in a file (the program's log file).
//
// The child gets an empty environment apart from TMPDIR (when given) and the
// extra "NAME=value" pairs a test passes, so nothing of the test runner's
// environment leaks into the program or into the log command it starts.
#pragma once

#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace ingesters::varnetta::proctest {

// The built program as a child (see testsupport::Child).
class Child : public testsupport::Child {
 public:
  Child(const std::vector<std::string>& args, const std::string& tmpdir = "", const char* bin = VARNETTA_BIN,
        const std::vector<std::string>& env = {})
      : testsupport::Child(bin, args, tmpdir, env) {}
};

// Waits (bounded, as a safety net) until the file holds `text`.
inline bool waitFile(const std::string& path, const std::string& text) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (testsupport::ReadFile(path).find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > end) return false;
    ::usleep(10000);
  }
  return true;
}

}  // namespace ingesters::varnetta::proctest
