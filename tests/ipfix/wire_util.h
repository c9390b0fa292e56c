// Builders of IPFIX and NetFlow v9 bytes for the ipfix tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "ipfix/ipfix.h"

namespace ipfix_test {

using Bytes = std::vector<uint8_t>;

// Big-endian, high byte first: 0x0102 gives 01 02.
inline void put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v >> 8));
  b.push_back(static_cast<uint8_t>(v));
}
// Two big-endian halves, e.g. 1000 gives 00 00 03 E8.
inline void put32(Bytes& b, uint32_t v) {
  put16(b, static_cast<uint16_t>(v >> 16));
  put16(b, static_cast<uint16_t>(v));
}
inline Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A set with its 4-byte header; `length` overrides the computed length.
inline Bytes set(uint16_t id, const Bytes& body, int length = -1) {
  Bytes b;
  put16(b, id);
  // The computed length counts the 4-byte header; overrides let tests write lengths such as 3 or
  // 20 that disagree with the body.
  put16(b, static_cast<uint16_t>(length >= 0 ? length : static_cast<int>(body.size() + 4)));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

// One template record.
inline Bytes tmpl(uint16_t id, const std::vector<ipfix::TemplateFieldSpecifier>& fields) {
  Bytes b;
  put16(b, id);
  // Field count, followed by one specifier per field.
  put16(b, static_cast<uint16_t>(fields.size()));
  for (const auto& f : fields) {
    // A nonzero enterprise sets the 0x8000 bit of the field ID and adds the 4-byte enterprise
    // number after the length.
    put16(b, static_cast<uint16_t>(f.FieldID | (f.EnterpriseID != 0 ? 0x8000 : 0)));
    put16(b, f.Length);
    if (f.EnterpriseID != 0) put32(b, f.EnterpriseID);
  }
  return b;
}

// An IPFIX message; `length` overrides the header's Length.
inline Bytes ipfixMsg(const Bytes& sets, uint32_t domain = 1, int length = -1, uint32_t exportTime = 1000,
                      uint32_t seq = 7) {
  // IPFIX header: version 10, total length, export time, sequence number and observation domain,
  // 16 bytes in all.
  Bytes b;
  put16(b, 10);
  // The default Length is the sets plus the 16-byte header.
  put16(b, static_cast<uint16_t>(length >= 0 ? length : static_cast<int>(sets.size() + 16)));
  put32(b, exportTime);
  put32(b, seq);
  put32(b, domain);
  b.insert(b.end(), sets.begin(), sets.end());
  return b;
}

// A NetFlow v9 message.
inline Bytes v9Msg(const Bytes& sets, uint16_t count, uint32_t source = 1) {
  // v9 header: version 9, then count, which is a number of records (template and data), not bytes.
  Bytes b;
  put16(b, 9);
  put16(b, count);
  put32(b, 5000);  // uptime
  put32(b, 1000);  // export time
  put32(b, 7);     // sequence
  put32(b, source);
  b.insert(b.end(), sets.begin(), sets.end());
  return b;
}

inline Bytes varlen(const Bytes& v) {
  Bytes b;
  // Values under 255 bytes take a 1-byte length; longer ones take 255 and a 16-bit length, e.g.
  // 300 gives FF 01 2C.
  if (v.size() < 255) {
    b.push_back(static_cast<uint8_t>(v.size()));
  } else {
    b.push_back(255);
    put16(b, static_cast<uint16_t>(v.size()));
  }
  b.insert(b.end(), v.begin(), v.end());
  return b;
}

inline std::string str(const core::Bytes& b) { return b.str(); }
inline core::Bytes cb(const Bytes& b) { return core::Bytes::Copy(std::span<const uint8_t>(b)); }

// Two fields: sourceIPv4Address (8, 4 bytes) and destinationTransportPort (11, 2 bytes).
inline const std::vector<ipfix::TemplateFieldSpecifier> kTwo = {{0, 8, 4}, {0, 11, 2}};
// A 6-byte kTwo record: address 192.0.2.a then the port big-endian.
inline Bytes rec2(uint8_t a, uint16_t port) {
  Bytes b = {192, 0, 2, a};
  put16(b, port);
  return b;
}

}  // namespace ipfix_test
