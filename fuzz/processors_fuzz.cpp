// Fuzzes the preprocessors that read entry data as text: the CSV router's
// first-record reader, the regular-expression extractor and replacer, with
// fixed sections. The input is the entry's data. Checks what must hold
// whatever the data: the extractor's result is the template filled with the
// match, the replacer's equals a plain re-run of ReplaceAll, the CSV reader
// never returns fields for empty text.
//
//   clang build:  cmake -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF
//   run:          mkdir -p /tmp/corpus && build/fuzz/fuzz/processors_fuzz -max_total_time=60 /tmp/corpus fuzz/corpus/processors_fuzz
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv.h"
#include "core/regexp/regexp.h"
#include "ingest/processors/regex/regexextract.h"
#include "ingest/processors/regex/regexreplace.h"

namespace {

using namespace ingest::processors;

void check(bool ok) {
  if (!ok) std::abort();
}

struct fixture {
  std::unique_ptr<RegexExtractor> extract;
  std::unique_ptr<RegexReplacer> replace;
  std::unique_ptr<core::Regexp> replaceRx;
  std::unique_ptr<core::Regexp> extractRx;

  fixture() {
    RegexExtractConfig xc;
    xc.Regex = R"((?P<k>\w+)=(?P<v>[^ ]*)(?P<opt> x)?)";
    xc.Template = "${k}|${v}|${opt}|${}|${_SRC_}";
    xc.Attach = {"k", "opt"};
    extract = std::move(*RegexExtractor::New(xc));
    extractRx = std::move(*core::CompileRegexp(xc.Regex));
    RegexReplaceConfig rc;
    rc.Regex = R"(a*|(?P<d>\d+)|é)";
    rc.Replacement = "<$d${d}x$1x$$>";
    replace = std::move(*RegexReplacer::New(rc));
    replaceRx = std::move(*core::CompileRegexp("(?i)" + rc.Regex));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fixture* f = new fixture();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::vector<std::string> fields;
  if (core::ReadCSVFirstRecord(text, fields)) check(!fields.empty() && !text.empty());

  auto e = std::make_shared<ingest::entry::Entry>();
  e->Data = core::Bytes::Copy(text);
  auto xr = f->extract->Process({e});
  check(!xr.err && xr.value.size() == 1);
  const auto m = f->extractRx->FindSubmatchIndex(text);
  if (m.empty()) {
    check(xr.value[0]->Data.view() == text && xr.value[0]->EVCount() == 0);
  } else {
    auto group = [&](size_t i) {
      return m[i].matched() ? std::string(text.substr(m[i].begin, m[i].end - m[i].begin)) : std::string();
    };
    check(xr.value[0]->Data.view() == group(1) + "|" + group(2) + "|" + group(3) + "|" + group(0) + "|<nil>");
    check(xr.value[0]->EVCount() == (m[3].matched() ? 2u : 1u));
  }

  auto r = std::make_shared<ingest::entry::Entry>();
  r->Data = core::Bytes::Copy(text);
  auto rr = f->replace->Process({r});
  check(!rr.err && rr.value.size() == 1);
  const std::string want = text.empty() ? std::string() : f->replaceRx->ReplaceAll(text, "<$d${d}x$1x$$>");
  check(rr.value[0]->Data.view() == want);
  return 0;
}
