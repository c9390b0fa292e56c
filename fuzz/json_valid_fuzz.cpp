// Fuzzes the JSON validator behind core::ValidJSON and core::ValidJSONSpans
// against the one that reads a byte at a time: the same verdict for every
// input, and the same spans of objects and arrays for the valid ones.
//
// Input: the document itself.
//
//   run:  mkdir -p /tmp/jv_corpus && build/fuzz/fuzz/json_valid_fuzz -max_total_time=60 /tmp/jv_corpus fuzz/corpus/json_valid_fuzz
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "core/json_internal.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view doc(reinterpret_cast<const char*>(data), size);
  const bool want = core::ValidJSONBytewise(doc);
  check(core::ValidJSON(doc) == want);
  std::vector<core::JSONSpan> fast, ref;
  for (size_t min : {size_t{0}, size_t{32}}) {
    check(core::ValidJSONSpans(doc, min, fast) == want);
    check(core::ValidJSONSpansBytewise(doc, min, ref) == want);
    check(fast.size() == ref.size());
    for (size_t i = 0; i < fast.size(); ++i) check(fast[i].start == ref[i].start && fast[i].end == ref[i].end);
  }
  return 0;
}
