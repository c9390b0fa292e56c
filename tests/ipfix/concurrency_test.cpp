// Several threads sharing one aliasing session while templates change.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ipfix/dictionary.h"
#include "ipfix/ipfix.h"
#include "ipfix/wire_util.h"

namespace {

using namespace ipfix_test;

TEST(IpfixConcurrency, SharedAliasingSession) {
  auto s = ipfix::NewSession({ipfix::WithIDAliasing(true)});
  // Two field lists that every thread keeps swapping under the same wire IDs.
  const std::vector<ipfix::TemplateFieldSpecifier> a = {{0, 8, 4}, {0, 7, 2}};
  const std::vector<ipfix::TemplateFieldSpecifier> b = {{0, 8, 4}, {0, 7, 2}, {0, 4, 1}};
  std::atomic<int> failures{0};
  std::atomic<size_t> records{0};
  auto work = [&](int t) {
    auto in = ipfix::NewInterpreterVersion(s, 10).value;
    std::vector<ipfix::InterpretedField> list;
    for (int i = 0; i < 300; i++) {
      const bool useB = ((i + t) % 2) == 0;
      const uint16_t wire = static_cast<uint16_t>(300 + (i % 4));
      Bytes rec = useB ? Bytes{10, 0, 0, 1, 0, 80, 6} : Bytes{10, 0, 0, 1, 0, 80};
      Bytes msg = ipfixMsg(cat({set(2, tmpl(wire, useB ? b : a)), set(wire, cat({rec, rec}))}));
      auto [m, err] = s->ParseBuffer(msg);
      if (err) {
        failures++;
        continue;
      }
      for (const auto& dr : m.DataRecords) {
        records++;
        in->InterpretIntoInPlace(dr, list);
        // A record is decoded with the list its template ID stands for.
        if (list.size() != dr.Fields.size() || list[0].Name != "sourceIPv4Address") failures++;
      }
      if (i % 10 == 0) {
        auto exported = s->ExportTemplateRecords();
        if (exported.empty()) failures++;
        if (auto [out, merr] = s->Marshal(m); merr) failures++;
      }
      if (i % 50 == 0) in->AddDictionaryEntry({"vendorField", static_cast<uint16_t>(t), 4242, ipfix::Uint8});
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; t++) threads.emplace_back(work, t);
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_GT(records.load(), 0u);
  // Two field lists, two virtual IDs, whatever the interleaving.
  EXPECT_NE(s->lookupUnaliasedTemplateFieldSpecifiers(256), nullptr);
  EXPECT_NE(s->lookupUnaliasedTemplateFieldSpecifiers(257), nullptr);
  EXPECT_EQ(s->lookupUnaliasedTemplateFieldSpecifiers(258), nullptr);
}

}  // namespace
