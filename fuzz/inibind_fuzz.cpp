// Fuzzes the INI reader with untrusted configuration texts, bound into a
// record of every shape the binding knows (plain, embedded, subsection, raw
// and free-form sections, every value kind).
//
// Checks: nothing crashes; every error that ends reading starts with a
// "line:column: " position that lies inside the text; reading the same text
// again gives the same result.
//
//   clang build:  cmake -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF
//   run:          mkdir -p /tmp/inicorpus && build/fuzz/fuzz/inibind_fuzz -max_total_time=60 /tmp/inicorpus fuzz/corpus/inibind_fuzz
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../tests/inibind/test_records.h"
#include "inibind/inibind.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// Reads "L:C: " at the front of `msg`; false when it is not there.
bool leadingPosition(std::string_view msg, int64_t* line, int64_t* col) {
  int64_t* out[2] = {line, col};
  size_t i = 0;
  for (int part = 0; part < 2; part++) {
    size_t start = i;
    int64_t v = 0;
    while (i < msg.size() && msg[i] >= '0' && msg[i] <= '9' && i - start < 18) v = v * 10 + (msg[i++] - '0');
    if (i == start || i >= msg.size() || msg[i] != ':') return false;
    i++;
    *out[part] = v;
  }
  return i < msg.size() && msg[i] == ' ';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  inibind_test::Config cfg;
  const core::Error err = inibind::ReadStringInto(&cfg, text);
  if (err && !core::Is(err, inibind::ErrWarnings)) {
    int64_t line = 0, col = 0;
    check(leadingPosition(err.Message(), &line, &col));
    // The position lies inside the text (or just after its last byte).
    const int64_t lines = 1 + std::count(text.begin(), text.end(), '\n');
    check(line >= 1 && line <= lines && col >= 1 && col <= static_cast<int64_t>(size) + 1);
  }
  inibind_test::Config again;
  const core::Error err2 = inibind::ReadStringInto(&again, text);
  check(err.Message() == err2.Message());
  return 0;
}
