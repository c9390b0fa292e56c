// Fuzzes the disk cache with untrusted files: the codecs of one entry and of
// an entry list on raw payloads, the record reader on damaged files, and
// the start-up fold of two files (rename or merge) before the replay.
//
// The first byte picks the layout, the second the codec (bit 0) and a split
// point; the rest is the material:
//   0: the material is decoded directly by the codec;
//   1: the material, cut at the split point, is written as records through
//      the store in two runs, so that opening the cache merges both files;
//   2: as 1, then the raw material is appended to the written file, and a
//      copy of it becomes the other file (damage on both sides of a merge);
//   3: the material is the whole write file, raw.
//
// Checks: nothing crashes; a value that decodes encodes again to bytes that
// decode to the same encoding; a replay hands on no empty value, ends, and
// leaves an empty cache once committed.
//
//   clang build:  cmake -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF
//   run:          mkdir -p /tmp/cccorpus && build/fuzz/fuzz/chancacher_fuzz -max_total_time=60 /tmp/cccorpus fuzz/corpus/chancacher_fuzz
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "chancacher/chancacher.h"
#include "chancacher/codec.h"
#include "chancacher/store_internal.h"
#include "core/bytes.h"

namespace {

using EntryPtr = std::shared_ptr<ingest::entry::Entry>;
using List = std::vector<EntryPtr>;

void check(bool ok) {
  if (!ok) std::abort();
}

// Decodes `b`; when it decodes, the value's encoding must decode to the
// same encoding again.
template <class T>
void roundTrip(std::span<const uint8_t> b) {
  using C = chancacher::Codec<T>;
  auto [v, err] = C::Decode(core::Bytes::Copy(b));
  if (err) return;
  std::vector<uint8_t> once;
  if (C::Encode(v, once)) return;  // a decoded value the encoder refuses (an empty entry) is fine
  auto [v2, err2] = C::Decode(core::Bytes::Copy(once));
  check(!err2);
  std::vector<uint8_t> twice;
  check(!C::Encode(v2, twice));
  check(once == twice);
}

// Writes `payloads` as records of codec `id` through a store on `dir`.
void writeRecords(const std::string& dir, uint8_t id, std::span<const uint8_t> material) {
  chancacher::internal::Store s(id, nullptr);
  if (s.Open(dir)) return;
  // Each record: a length byte, then that many bytes of payload.
  size_t pos = 0;
  while (pos < material.size()) {
    const size_t n = std::min<size_t>(material[pos], material.size() - pos - 1);
    std::vector<uint8_t> rec(chancacher::internal::kRecordHeaderSize);
    rec.insert(rec.end(), material.begin() + static_cast<std::ptrdiff_t>(pos + 1),
               material.begin() + static_cast<std::ptrdiff_t>(pos + 1 + n));
    (void)s.Append(rec);
    pos += 1 + n;
  }
  (void)s.SyncAndClose();
}

void appendFile(const std::string& path, std::span<const uint8_t> b) {
  std::ofstream(path, std::ios::binary | std::ios::app)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

template <class T>
void replay(const std::string& dir) {
  auto [cc, err] = chancacher::NewChanCacher<T>(4, dir, 0, [](const core::Error&) {});
  if (err) return;
  cc->In.Close();
  while (std::optional<T> v = cc->Out.Recv()) check(!chancacher::Codec<T>::Empty(*v));
  cc->Commit();
  check(cc->Size() == 0);
}

template <class T>
void run(uint8_t layout, size_t split, std::span<const uint8_t> material) {
  if (layout == 0) {
    roundTrip<T>(material);
    return;
  }
  char tmpl[] = "/tmp/chancacher_fuzz.XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) return;
  const std::string dir = tmpl;
  const uint8_t id = chancacher::Codec<T>::kId;
  split = std::min(split, material.size());
  switch (layout) {
    case 1:
      writeRecords(dir, id, material.first(split));
      writeRecords(dir, id, material.subspan(split));
      break;
    case 2:
      writeRecords(dir, id, material.first(split));
      writeRecords(dir, id, material.subspan(split));
      appendFile(dir + "/cache_b", material);
      appendFile(dir + "/cache_a", material.subspan(split));
      break;
    default:
      appendFile(dir + "/cache_b", material);
      break;
  }
  replay<T>(dir);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 1 << 16) return 0;
  const uint8_t layout = data[0] % 4;
  const bool list = (data[1] & 1) != 0;
  const size_t split = data[1] >> 1;
  const std::span<const uint8_t> material(data + 2, size - 2);
  if (list) {
    run<List>(layout, split, material);
  } else {
    run<EntryPtr>(layout, split, material);
  }
  return 0;
}
