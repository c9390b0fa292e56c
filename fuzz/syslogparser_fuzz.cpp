// The syslog parsers over arbitrary bytes: the first two bytes choose the
// parse limit, the rest is the record. Detection and both parsers must end
// with a result or one of their errors, never read past a buffer that ends
// at the limit (the record is copied into a buffer of exactly the limit's
// size, so the sanitizer sees any such read), and give the same answer
// whatever bytes follow the limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/gotime.h"
#include "syslogparser/syslogparser.h"

using namespace syslogparser;

namespace {

core::Time pinned() { return core::Time::Date(2024, 2, 1, 0, 0, 0, 0, core::Location::UTC()); }

std::string run(std::string_view buf, size_t l) {
  std::string out;
  rfc3164::Parser a(buf, l, nullptr, pinned);
  if (core::Error e = a.Parse()) {
    out += e.Message();
  } else {
    out += std::string(a.Hostname()) + '|' + std::string(a.Tag()) + '|' + std::string(a.Content());
  }
  out += '#';
  rfc5424::Parser b(buf, l);
  if (core::Error e = b.Parse()) {
    out += e.Message();
  } else {
    out += std::string(b.Hostname()) + '|' + std::string(b.AppName()) + '|' + std::string(b.StructuredData()) + '|' +
           std::string(b.Message()) + '|' + std::to_string(b.Timestamp().UnixNano());
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string_view rec(reinterpret_cast<const char*>(data) + 2, size - 2);
  const size_t l = (static_cast<size_t>(data[0]) << 8 | data[1]) % (rec.size() + 1);
  (void)DetectRFC(rec);
  std::unique_ptr<char[]> exact(new char[l == 0 ? 1 : l]);
  std::memcpy(exact.get(), rec.data(), l);
  (void)run(std::string_view(exact.get(), l), l);
  std::string other(rec);
  for (size_t i = l; i < other.size(); ++i) other[i] = static_cast<char>(other[i] ^ 0x20);
  // Only the one blank test of RFC 3164 may look at the byte at the limit,
  // and what it finds never changes the result.
  if (run(rec, l) != run(other, l)) std::abort();
  return 0;
}
