// Fuzzes every decoder of entries, enumerated-value blocks and entry blocks
// with untrusted bytes. The first input byte picks the decoder; the rest is
// its input. Whatever decodes must re-encode and decode to an equal value.
//
//   clang build:  cmake -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF
//   run:          mkdir -p /tmp/corpus && build/fuzz/fuzz/entry_fuzz -max_total_time=60 /tmp/corpus fuzz/corpus/entry_fuzz
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/io.h"
#include "ingest/entry/entry.h"
#include "ingest/entry/entryblock.h"
#include "ingest/entry/evblock.h"

namespace {

using namespace ingest::entry;

void check(bool ok) {
  if (!ok) std::abort();
}

// Re-encodes a decoded entry and checks that it reads back the same.
void roundTrip(const Entry& e) {
  auto buf = e.MarshallBytes();
  check(buf.has_value());
  check(buf->size() == e.Size());
  Entry back;
  auto [n, err] = back.Decode(buf->span());
  check(!err && static_cast<uint64_t>(n) == e.Size());
  check(!back.Compare(&e));
}

void roundTripBlock(const EVBlock& b) {
  auto buf = b.Encode();
  check(buf.has_value() && buf->size() == b.Size());
  EVBlock back;
  auto [n, err] = back.Decode(buf->span());
  check(!err && static_cast<uint64_t>(n) == b.Size());
  check(!back.Compare(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0] % 8;
  std::span<const uint8_t> in(data + 1, size - 1);
  core::Bytes owned = core::Bytes::Copy(in);

  switch (mode) {
    case 0: {
      Entry e;
      auto [n, err] = e.Decode(in);
      if (!err) {
        check(n >= ENTRY_HEADER_SIZE && static_cast<size_t>(n) <= in.size());
        roundTrip(e);
      }
      break;
    }
    case 1: {
      Entry e;
      auto [n, err] = e.DecodeAlt(owned);
      if (!err) roundTrip(e);
      break;
    }
    case 2: {
      core::SpanReader r(in);
      Entry e;
      if (!e.DecodeReader(r)) roundTrip(e);
      break;
    }
    case 3: {
      core::SpanReader r(in);
      EntrySlice s;
      if (!s.DecodeReader(r)) {
        core::BufferWriter w;
        check(!s.EncodeWriter(w).err);
        check(w.bytes().size() == s.Size());
      }
      break;
    }
    case 4: {
      EVBlock b;
      auto [n, err] = b.Decode(in);
      if (!err && b.Populated()) roundTripBlock(b);
      if (err) check(b.Size() == 0 && !b.Populated());
      break;
    }
    case 5: {
      core::SpanReader r(in);
      EVBlock b;
      auto [n, err] = b.DecodeReader(r);
      if (!err && b.Populated()) roundTripBlock(b);
      if (err) check(b.Size() == 0 && !b.Populated());
      break;
    }
    case 6: {
      EntryBlock blk;
      if (!blk.Decode(owned) && blk.Count() > 0 && blk.Key() > 0) {
        auto enc = blk.Encode();
        check(enc.has_value() && enc->size() == owned.size());
        for (const auto& e : blk.Entries()) roundTrip(*e);
      }
      break;
    }
    case 7: {
      auto [n, err] = EntrySize(in);
      if (!err) check(n >= ENTRY_HEADER_SIZE);
      break;
    }
  }
  return 0;
}
