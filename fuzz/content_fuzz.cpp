// Fuzzes the content preprocessors: the first byte picks the target, the
// rest is its input. 0: ISE remote header and message parses (and the CEF
// and JSON forms); 1: Zeek record to a line; 2: "gzip" Process; 3: "vpc"
// Process; 4: the embeddings response decoder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ingest/processors/content/cisco_ise.h"
#include "ingest/processors/content/corelight.h"
#include "ingest/processors/content/gzip.h"
#include "ingest/processors/content/vector.h"
#include "ingest/processors/content/vpc.h"

using namespace ingest::processors;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view in(reinterpret_cast<const char*>(data) + 1, size - 1);
  auto entryOf = [&] {
    auto e = std::make_shared<ingest::entry::Entry>();
    e->Data = core::Bytes::Copy(in);
    return e;
  };
  switch (data[0] % 5) {
    case 0: {
      remoteISE r;
      (void)r.Parse(in);
      iseMessage m;
      if (!m.Parse(in, {}, (size & 1) != 0)) {
        (void)m.formatAsCEF();
        (void)m.MarshalJSON();
      }
      break;
    }
    case 1: {
      static const std::vector<std::string> cols = {"ts", "a", "b.c", "d"};
      (void)corelightLine(1609556645123456000, in, cols);
      break;
    }
    case 2: {
      static auto p = [] {
        auto [g, err] = GzipDecompressor::New({.Passthrough_Non_Gzip = true, .Min_Buff_MB = 1, .Max_Buff_MB = 2});
        g->Unzipper().SetLimit(8 << 20);
        return std::move(g);
      }();
      (void)p->Process({entryOf()});
      break;
    }
    case 3: {
      static auto p = [] {
        VpcConfig c;
        c.Min_Buff_MB = 1;
        auto [v, err] = Vpc::New(c);
        v->Unzipper().SetLimit(8 << 20);
        return std::move(v);
      }();
      (void)p->Process({entryOf()});
      break;
    }
    default:
      (void)decodeEmbeddings(in, size % 4);
      break;
  }
  return 0;
}
