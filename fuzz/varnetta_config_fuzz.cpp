// Fuzzes the program's whole configuration path with untrusted files: the
// bytes are loaded into the program's own record as a main file would be,
// then checked, checked again, asked for its tags and written as JSON.
//
// Checks: nothing crashes; a second check of a record gives the first
// check's result (the check's normalisations are stable); a record that
// passes gives its tags sorted and without repeats, and a JSON form that is
// one valid JSON object.
//
//   clang build:  cmake -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF
//   run:          mkdir -p /tmp/cfgcorpus && build/fuzz/fuzz/varnetta_config_fuzz -max_total_time=60 /tmp/cfgcorpus fuzz/corpus/varnetta_config_fuzz
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ingest/config/load.h"
#include "ingesters/varnetta/config.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ingesters::varnetta::cfgType cfg;
  if (ingest::config::LoadConfigBytes(inibind::RecordRef::Of(&cfg), text)) return 0;
  const core::Error first = cfg.Verify();
  const core::Error second = cfg.Verify();
  check(first.Message() == second.Message());
  if (first) return 0;
  auto [tags, terr] = cfg.Tags();
  if (!terr) {
    check(!tags.empty());
    check(std::is_sorted(tags.begin(), tags.end()));
    check(std::adjacent_find(tags.begin(), tags.end()) == tags.end());
  }
  const auto json = cfg.JSON();
  if (json) {
    const auto doc = nlohmann::json::parse(*json, nullptr, false);
    check(doc.is_object());
  }
  return 0;
}
