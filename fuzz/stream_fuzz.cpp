// Fuzzes the record stream reader with arbitrary bytes. Whatever it reads
// must encode again and read back to equal records.
//
//   clang build:  cmake -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF
//   run:          mkdir -p /tmp/corpus && build/fuzz/fuzz/stream_fuzz -max_total_time=60 /tmp/corpus fuzz/corpus/stream_fuzz
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "client/types/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [ents, err] = client::types::DecodeStream(std::span<const uint8_t>(data, size));
  if (err) return 0;
  std::vector<uint8_t> bb;
  client::types::EncodeStream(bb, ents);
  auto [back, berr] = client::types::DecodeStream(bb);
  if (berr || back.size() != ents.size()) std::abort();
  for (size_t i = 0; i < ents.size(); ++i) {
    if (!ents[i].Equal(back[i])) std::abort();
  }
  return 0;
}
