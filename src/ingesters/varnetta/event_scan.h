// ingesters/varnetta/event_scan.h: the event decoder's block-at-a-time path
// (private to the decoder and its tests).
//
// `scanEvent` compacts and validates one JSON object that lies whole in
// memory, 64 bytes at a time: each block is classified into bit masks
// (quotes, backslashes, blanks, structural bytes), the bytes inside strings
// are found by a running xor of the unescaped quotes, the tokens outside
// strings are checked by a small state machine, and the blanks outside
// strings are dropped by copying the runs between them. It takes only the
// common forms and leaves everything else to the decoder's exact reader,
// which gives the same bytes for what the scan takes, and the errors:
//   - kDone: the object [p, p + consumed) is valid JSON; its compact form
//     (consumed >= written bytes) is at `out`, and `hint` is what the exact
//     reader notes for it.
//   - kFail: the scan does not vouch for the object (a syntax error, nesting
//     deeper than 62 levels, a tab or carriage return between tokens, ...):
//     nothing is decided, the exact reader must read it.
//   - kIncomplete: the object does not end before `end`.
// The scan never reads the meaning of bytes past the object's closing
// brace: what follows it (the next event, or nothing yet) does not change
// the outcome.
//
// Memory: the bytes [p, end + kScanInSlack) must be readable (those past
// `end` may hold anything), and `out` must have room for (end - p) +
// kScanOutSlack bytes (words are stored past the compact text's end).
//
// Thread safety: reentrant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ingesters/varnetta/decoder.h"

namespace ingesters::varnetta {

inline constexpr size_t kScanInSlack = 128;
inline constexpr size_t kScanOutSlack = 64;

struct scanResult {
  enum Kind { kDone, kFail, kIncomplete };
  Kind kind = kFail;
  size_t consumed = 0;
  size_t written = 0;
  timestampHint hint;
};

// `p[0]` must be '{' and p < end. Uses the widest instructions the
// processor has.
scanResult scanEvent(const uint8_t* p, const uint8_t* end, uint8_t* out) noexcept;

// For tests: each build of the scan this processor can run (the baseline
// first), by name.
using scanFunc = scanResult (*)(const uint8_t* p, const uint8_t* end, uint8_t* out) noexcept;
struct scanVariant {
  const char* name;
  scanFunc scan;
};
std::vector<scanVariant> scanVariants();

}  // namespace ingesters::varnetta
