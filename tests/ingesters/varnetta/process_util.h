// Helpers of the tests that run the built `varnetta` as a child process
// (testsupport::Child, which gives it an empty environment apart from
// TMPDIR and the pairs a test passes): a bounded wait for a text to appear
// in a file (the program's log file).
#pragma once

#include <string>

#include "core/duration.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace ingesters::varnetta::proctest {

// Waits (bounded, as a safety net) until the file holds `text`.
inline bool waitFile(const std::string& path, const std::string& text) {
  return testsupport::WaitFor([&] { return testsupport::ReadFile(path).find(text) != std::string::npos; },
                              testsupport::kPatience, 10 * core::Millisecond);
}

}  // namespace ingesters::varnetta::proctest
