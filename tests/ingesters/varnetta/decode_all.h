// Runs the program's event decoder over a whole output of the log command:
// the events, the plain-text lines before the first one, and the error that
// ended the run (checked to be final).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ingesters/varnetta/decoder.h"
#include "support/fake_streams.h"

namespace ingesters::varnetta::dectest {

struct Decoded {
  std::vector<std::string> events;
  std::vector<std::string> preamble;
  core::Error end;  // the error that ended the run
};

// Decodes `input`, handed to the decoder in reads of at most `chunk` bytes,
// with events limited to `maxSize` bytes.
inline Decoded decodeAll(const std::string& input, size_t chunk = 1 << 20, int64_t maxSize = kMaxEventSize) {
  std::vector<uint8_t> bytes(input.begin(), input.end());
  testsupport::ChunkReader r(std::move(bytes), chunk);
  Decoded out;
  eventDecoder d(&r, maxSize, [&](std::string_view line) { out.preamble.emplace_back(line); });
  for (int i = 0; i < 100000; ++i) {
    auto [ev, err] = d.Next();
    if (err) {
      out.end = err;
      // Errors are final.
      EXPECT_EQ(d.Next().err.Message(), err.Message());
      return out;
    }
    out.events.push_back(ev.str());
  }
  ADD_FAILURE() << "decoder never ended";
  return out;
}

}  // namespace ingesters::varnetta::dectest
