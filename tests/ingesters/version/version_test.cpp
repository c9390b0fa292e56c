/*
 * Checks that GetVersion joins the three version numbers with dots and that PrintVersion writes
 * three tab-separated lines: version, build date and runtime. The second test captures
 * PrintVersion's output in memory, compares the fixed first part exactly, and then checks the
 * runtime line on its own.
 */
#include "ingesters/version/version.h"

#include <string>

#include <gtest/gtest.h>

namespace ingesters::version {
namespace {

// Appends every byte it is given to out and reports the whole length with no error, so
// PrintVersion never sees a short write.
class StringWriter : public core::Writer {
 public:
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    out.append(reinterpret_cast<const char*>(p.data()), p.size());
    return {static_cast<int64_t>(p.size()), {}};
  }
  std::string out;
};

TEST(Version, GetVersionJoinsTheThreeNumbers) { EXPECT_EQ(GetVersion(), "5.10.3"); }

TEST(Version, PrintVersionWritesThreeLines) {
  StringWriter w;
  PrintVersion(w);
  const std::string head = "Version:\t5.10.3\nBuildDate:\t2026-10-30 23:59:59\nRuntime:\t";
  ASSERT_EQ(w.out.substr(0, head.size()), head);
  const std::string runtime = w.out.substr(head.size());
  ASSERT_FALSE(runtime.empty());
  EXPECT_EQ(runtime.back(), '\n');
  // Drops the trailing newline so the rest can be compared with RuntimeVersion().
  const std::string number = runtime.substr(0, runtime.size() - 1);
  EXPECT_EQ(number, RuntimeVersion());
  EXPECT_FALSE(number.empty());
  // The runtime version must be made only of digits and dots.
  EXPECT_EQ(number.find_first_not_of("0123456789."), std::string::npos) << number;
}

}  // namespace
}  // namespace ingesters::version
