// The log command's output decoder over arbitrary bytes, delivered in pieces
// whose size the first byte chooses: it must end with an error (never
// crash or loop), every event it yields must be compact (no white space
// outside strings) and decode again to itself, and reading an event's time
// must never crash and give the same result with or without the decoder's
// hint.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/error.h"
#include "core/io.h"
#include "ingesters/varnetta/decoder.h"

namespace {

class PieceReader final : public core::Reader {
 public:
  PieceReader(std::span<const uint8_t> d, size_t piece) : d_(d), piece_(piece) {}
  core::Result<int64_t> Read(std::span<uint8_t> p) override {
    if (d_.empty()) return {0, core::ErrEOF};
    const size_t n = std::min({p.size(), piece_, d_.size()});
    std::copy_n(d_.begin(), n, p.begin());
    d_ = d_.subspan(n);
    return {static_cast<int64_t>(n), {}};
  }

 private:
  std::span<const uint8_t> d_;
  size_t piece_;
};

bool compact(std::span<const uint8_t> ev) {
  bool inString = false, escaped = false;
  for (uint8_t c : ev) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = 1 + data[0] % 64;
  PieceReader r(std::span(data + 1, size - 1), piece);
  ingesters::varnetta::eventDecoder d(&r, 4096, [](std::string_view) {});
  for (int i = 0; i < 100000; ++i) {
    auto [ev, err] = d.Next();
    if (err) return 0;
    if (!compact(ev.span())) std::abort();
    // The time read through the decoder's hint is the time (or the error)
    // the full reader gives.
    auto full = ingesters::varnetta::eventTimestamp(ev.span());
    auto hinted = ingesters::varnetta::eventTimestampAt(ev.span(), d.hint());
    if (full.err.Message() != hinted.err.Message()) std::abort();
    if (!full.err && !(full.value.Equal(hinted.value) && full.value.Zone().offset == hinted.value.Zone().offset)) {
      std::abort();
    }
    // A compact event reads back as itself (an array would be read as a
    // list of events, so objects only).
    if (ev.size() == 0 || ev.span()[0] != '{') continue;
    PieceReader again(ev.span(), 7);
    ingesters::varnetta::eventDecoder d2(&again, 1 << 20);
    auto [ev2, err2] = d2.Next();
    if (err2 || ev2.str() != ev.str()) std::abort();
  }
  std::abort();  // the input is finite: the decoder must have ended
}
