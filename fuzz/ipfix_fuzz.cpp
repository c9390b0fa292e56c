// Fuzzes the IPFIX / NetFlow v9 parsers, the walker and the encoder with
// untrusted bytes. The first input byte picks the entry point; the rest is
// its input:
//   0: ParseBuffer into a session kept across inputs, without aliasing
//   1: the same with ID aliasing
//   2: ParseBufferAll
//   3: Read and ParseReader over a stream of the bytes
//   4: WalkBuffer (with and without a filter)
//   5: parse, Marshal, parse again: the records must come back unchanged
//
//   clang build:  cmake -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF
//   run:          mkdir -p /tmp/corpus && build/fuzz/fuzz/ipfix_fuzz -max_total_time=60 /tmp/corpus fuzz/corpus/ipfix_fuzz
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/io.h"
#include "ipfix/dictionary.h"
#include "ipfix/ipfix.h"
#include "ipfix/walker.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void interpretAll(const std::shared_ptr<ipfix::Session>& s, const ipfix::Message& m) {
  auto in = ipfix::NewInterpreter(s);
  std::vector<ipfix::InterpretedField> list;
  for (const auto& dr : m.DataRecords) {
    in->InterpretIntoInPlace(dr, list);
    check(list.size() <= dr.Fields.size());
  }
  for (const auto& tr : m.TemplateRecords) check(in->InterpretTemplate(tr).size() == tr.FieldSpecifiers.size());
}

void roundTrip(std::span<const uint8_t> in) {
  auto s = ipfix::NewSession();
  auto [m, err] = s->ParseBuffer(in);
  if (err) return;
  auto [out, merr] = s->Marshal(m);
  if (merr) return;
  ipfix::Session back;
  auto [m2, err2] = back.ParseBuffer(out.span());
  check(!err2);
  check(m2.DataRecords.size() == m.DataRecords.size());
  for (size_t i = 0; i < m.DataRecords.size(); i++) {
    check(m2.DataRecords[i].TemplateID == m.DataRecords[i].TemplateID);
    check(m2.DataRecords[i].Fields.size() == m.DataRecords[i].Fields.size());
    for (size_t f = 0; f < m.DataRecords[i].Fields.size(); f++) {
      check(core::Equal(m2.DataRecords[i].Fields[f], m.DataRecords[i].Fields[f]));
    }
  }
  check(m2.TemplateRecords == m.TemplateRecords);
  // The message's own templates, completed from the session, encode it too.
  auto trs = s->LookupTemplateRecords(m);
  if (!trs.err) {
    ipfix::Message own = m;
    own.TemplateRecords = trs.value;
    (void)own.Marshal();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static auto plain = ipfix::NewSession();
  static auto aliased = ipfix::NewSession({ipfix::WithIDAliasing(true)});
  std::span<const uint8_t> in(data + 1, size - 1);
  switch (data[0] % 6) {
    case 0:
    case 1: {
      auto& s = data[0] % 6 == 0 ? plain : aliased;
      auto [m, err] = s->ParseBuffer(in);
      if (!err) {
        interpretAll(s, m);
        (void)s->Marshal(m);
        (void)s->ExportTemplateRecords();
      } else {
        check(m.DataRecords.empty() && m.TemplateRecords.empty());
      }
      break;
    }
    case 2: {
      ipfix::Session s;
      auto [msgs, err] = s.ParseBufferAll(in);
      (void)msgs;
      (void)err;
      break;
    }
    case 3: {
      core::SpanReader r(in);
      auto rr = ipfix::Read(r);
      if (!rr.err) check(rr.message.size() == rr.header.Length);
      core::SpanReader r2(in);
      ipfix::Session s;
      for (int i = 0; i < 4; i++) {
        if (s.ParseReader(r2).err) break;
      }
      break;
    }
    case 4: {
      static ipfix::Filter filter = [] {
        ipfix::Filter f;
        f.Set(0, 8);
        f.Set(29305, 1);
        return f;
      }();
      size_t calls = 0;
      auto cb = [&](ipfix::Record& rec, uint32_t, uint16_t, std::span<const uint8_t> v) -> core::Error {
        calls++;
        if (!v.empty()) check(v.data() >= in.data() && v.data() + v.size() <= in.data() + in.size());
        (void)rec;
        return {};
      };
      ipfix::Walker w(nullptr, 0, 0);
      (void)w.WalkBuffer(in, cb);
      ipfix::Walker wf(&filter, 1, 1);
      (void)wf.WalkBuffer(in, cb);
      break;
    }
    case 5:
      roundTrip(in);
      break;
  }
  return 0;
}
