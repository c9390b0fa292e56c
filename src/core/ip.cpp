/*
 * Parses and prints IP addresses and CIDR networks by the rules of Go's net package. IP::Parse
 * sends text to ParseV4 or ParseV6 by its first separator, and ParseCIDR builds on it. IPString
 * writes dotted decimal for 4-byte and IPv4-in-16 addresses, and otherwise writes colon-separated
 * hex with the longest zero run folded into "::". IPNet::Contains and IPNet::String both go
 * through networkNumberAndMask, which reduces an IPv4-in-16 network and its mask to 4 bytes before
 * comparing or printing.
 */
#include "core/ip.h"

namespace core {

namespace {

// The 12 bytes that mark a 16-byte address as carrying an IPv4 address in its last 4 bytes;
// IsV4InV6 tests for them and To16 writes them.
constexpr uint8_t kV4InV6Prefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
constexpr char kHex[] = "0123456789abcdef";

bool IsV4InV6(std::span<const uint8_t> b) noexcept {
  return b.size() == IP::kV6Len && std::memcmp(b.data(), kV4InV6Prefix, sizeof kV4InV6Prefix) == 0;
}

// Writes no leading zeros: 7 gives "7", 40 gives "40", 205 gives "205".
void AppendDecimalByte(std::string& out, uint8_t v) {
  if (v >= 100) out.push_back(static_cast<char>('0' + v / 100));
  if (v >= 10) out.push_back(static_cast<char>('0' + (v / 10) % 10));
  out.push_back(static_cast<char>('0' + v % 10));
}

// A 16-bit group in hexadecimal without leading zeros.
void AppendGroup(std::string& out, unsigned v) {
  bool started = false;
  for (int shift = 12; shift >= 0; shift -= 4) {
    const unsigned digit = (v >> shift) & 0xF;
    // The shift == 0 case makes a zero group print as "0" and not as nothing; 0x0db8 gives "db8".
    if (digit != 0 || started || shift == 0) {
      out.push_back(kHex[digit]);
      started = true;
    }
  }
}

// Decimal digits at the front of s (value capped as Go's dtoi: 0xFFFFFF).
struct Num {
  int value;
  size_t len;
  bool ok;
};
// Dtoi stops at this cap with value kBig and ok false. Xtoi stops at it with value 0 and ok false.
constexpr int kBig = 0xFFFFFF;

// ok is false when s starts with no digit, so an empty field fails.
Num Dtoi(std::string_view s) noexcept {
  int n = 0;
  size_t i = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; i++) {
    n = n * 10 + (s[i] - '0');
    if (n >= kBig) return {kBig, i, false};
  }
  return {n, i, i > 0};
}

Num Xtoi(std::string_view s) noexcept {
  int n = 0;
  size_t i = 0;
  for (; i < s.size(); i++) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      n = n * 16 + (c - '0');
    } else if (c >= 'a' && c <= 'f') {
      n = n * 16 + (c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      n = n * 16 + (c - 'A' + 10);
    } else {
      break;
    }
    if (n >= kBig) return {0, i, false};
  }
  return {n, i, i > 0};
}

// Dotted decimal: exactly four fields of 0 to 255, no leading zeros.
bool ParseV4(std::string_view s, uint8_t out[4]) noexcept {
  for (int i = 0; i < 4; i++) {
    if (s.empty()) return false;
    if (i > 0) {
      if (s[0] != '.') return false;
      s.remove_prefix(1);
    }
    Num n = Dtoi(s);
    if (!n.ok || n.value > 0xFF) return false;
    // Rejects leading zeros: "01" fails, while "0" alone passes.
    if (n.len > 1 && s[0] == '0') return false;
    s.remove_prefix(n.len);
    out[i] = static_cast<uint8_t>(n.value);
  }
  // Text left after the fourth field fails the parse, as in "1.2.3.4.5".
  return s.empty();
}

// RFC 4291 text: hexadecimal groups, at most one "::", optionally a dotted
// IPv4 tail in the last 32 bits.
bool ParseV6(std::string_view s, uint8_t ip[16]) noexcept {
  std::memset(ip, 0, 16);
  int ellipsis = -1;
  // A leading "::" sets the gap at byte 0, and "::" alone is the all-zero address.
  if (s.size() >= 2 && s[0] == ':' && s[1] == ':') {
    ellipsis = 0;
    s.remove_prefix(2);
    if (s.empty()) return true;
  }
  int i = 0;
  while (i < 16) {
    Num n = Xtoi(s);
    if (!n.ok || n.value > 0xFFFF) return false;
    // A '.' after the hex digits means this field opens a dotted IPv4 tail. ParseV4 then reads it
    // again from its start as decimal. The tail may stand only at byte 12 when there is no "::",
    // or anywhere it fits after one.
    if (n.len < s.size() && s[n.len] == '.') {
      if (ellipsis < 0 && i != 16 - 4) return false;  // not the right place
      if (i + 4 > 16) return false;                    // no room
      uint8_t v4[4];
      if (!ParseV4(s, v4)) return false;
      std::memcpy(ip + i, v4, 4);
      s = {};
      i += 4;
      break;
    }
    ip[i] = static_cast<uint8_t>(n.value >> 8);
    ip[i + 1] = static_cast<uint8_t>(n.value);
    i += 2;
    s.remove_prefix(n.len);
    if (s.empty()) break;
    // A lone ':' at the end fails.
    if (s[0] != ':' || s.size() == 1) return false;
    s.remove_prefix(1);
    if (s[0] == ':') {
      if (ellipsis >= 0) return false;  // a second "::"
      ellipsis = i;
      s.remove_prefix(1);
      if (s.empty()) break;  // "::" at the end
    }
  }
  if (!s.empty()) return false;
  // Moves the groups after the gap to the end and zeroes the gap. For "1::2", ellipsis is 2 and i
  // is 4, so n is 12: bytes 2..3 move to 14..15 and bytes 2..13 become zero.
  if (i < 16) {
    if (ellipsis < 0) return false;
    const int n = 16 - i;
    for (int j = i - 1; j >= ellipsis; j--) ip[j + n] = ip[j];
    for (int j = ellipsis + n - 1; j >= ellipsis; j--) ip[j] = 0;
  } else if (ellipsis >= 0) {
    // Eight groups plus "::" fail, because the gap would stand for nothing.
    return false;  // "::" must stand for at least one group
  }
  return true;
}

}  // namespace

std::optional<IP> IP::Parse(std::string_view text) noexcept {
  // The first '.' or ':' decides the family, as in Go.
  for (char c : text) {
    if (c == '.') {
      uint8_t v4[4];
      if (!ParseV4(text, v4)) return std::nullopt;
      return FromBytes(v4);
    }
    if (c == ':') {
      uint8_t v6[16];
      if (!ParseV6(text, v6)) return std::nullopt;
      return FromBytes(v6);
    }
  }
  return std::nullopt;
}

std::optional<IP> IP::To4() const noexcept {
  if (len_ == kV4Len) return *this;
  if (IsV4InV6(span())) return FromBytes(std::span<const uint8_t>(b_ + 12, 4));
  return std::nullopt;
}

std::optional<IP> IP::To16() const noexcept {
  if (len_ == kV6Len) return *this;
  if (len_ == kV4Len) {
    uint8_t v6[16];
    std::memcpy(v6, kV4InV6Prefix, 12);
    std::memcpy(v6 + 12, b_, 4);
    return FromBytes(v6);
  }
  return std::nullopt;
}

// A 4-byte address equals its IPv4-in-16 form, in either order.
bool IP::Equal(const IP& other) const noexcept {
  if (len_ == other.len_) return std::memcmp(b_, other.b_, len_) == 0;
  if (len_ == kV4Len && IsV4InV6(other.span())) return std::memcmp(b_, other.b_ + 12, 4) == 0;
  if (other.len_ == kV4Len && IsV4InV6(span())) return std::memcmp(b_ + 12, other.b_, 4) == 0;
  return false;
}

std::string IP::String() const { return IPString(span()); }

std::string IPString(std::span<const uint8_t> p) {
  if (p.empty()) return "<nil>";
  std::string out;
  if (p.size() == IP::kV4Len || IsV4InV6(p)) {
    const uint8_t* v4 = p.data() + (p.size() - 4);
    for (int i = 0; i < 4; i++) {
      if (i > 0) out.push_back('.');
      AppendDecimalByte(out, v4[i]);
    }
    return out;
  }
  // Lengths other than 4 and 16 print as '?' followed by hex bytes.
  if (p.size() != IP::kV6Len) {
    out.push_back('?');
    for (uint8_t b : p) {
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 0xF]);
    }
    return out;
  }
  // The longest run of at least two zero groups (the first of equal runs)
  // becomes "::".
  int e0 = -1, e1 = -1;
  // Because the test is a strict '>', the first of equal runs wins. In 2001:db8:0:0:1:0:0:1 the
  // run at bytes 4..8 is kept over the one at 10..14, which gives "2001:db8::1:0:0:1".
  for (int i = 0; i < 16; i += 2) {
    int j = i;
    while (j < 16 && p[j] == 0 && p[j + 1] == 0) j += 2;
    if (j > i && j - i > e1 - e0) {
      e0 = i;
      e1 = j;
      i = j;
    }
  }
  // A run of a single zero group (2 bytes) is not folded.
  if (e1 - e0 <= 2) e0 = e1 = -1;
  for (int i = 0; i < 16; i += 2) {
    if (i == e0) {
      out += "::";
      i = e1;
      // A run that reaches the end leaves the output ending in "::", as in "1::".
      if (i >= 16) break;
    } else if (i > 0) {
      out.push_back(':');
    }
    AppendGroup(out, (unsigned{p[i]} << 8) | p[i + 1]);
  }
  return out;
}

std::optional<ParsedCIDR> ParseCIDR(std::string_view text) noexcept {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view addr = text.substr(0, slash);
  const std::string_view len = text.substr(slash + 1);
  auto ip = IP::Parse(addr);
  if (!ip) return std::nullopt;
  const int bits = ip->size() == IP::kV4Len ? 32 : 128;
  // Go's dtoi: decimal digits only, at least one, below 0xFFFFFF.
  if (len.empty()) return std::nullopt;
  int n = 0;
  for (char c : len) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
    if (n >= 0xFFFFFF) return std::nullopt;
  }
  if (n > bits) return std::nullopt;
  uint8_t mask[16] = {};
  const size_t nbytes = static_cast<size_t>(bits / 8);
  for (size_t i = 0; i < nbytes; ++i) {
    const int left = n - static_cast<int>(i) * 8;
    // Builds each mask byte from the bits left. For n = 20 this gives ff ff f0 00.
    mask[i] = left >= 8 ? 0xff : left <= 0 ? 0 : static_cast<uint8_t>(0xff << (8 - left));
  }
  uint8_t net[16] = {};
  for (size_t i = 0; i < nbytes; ++i) net[i] = ip->data()[i] & mask[i];
  ParsedCIDR out;
  out.ip = *ip;
  out.net.ip = IP::FromBytes(std::span<const uint8_t>(net, nbytes));
  out.net.mask = IP::FromBytes(std::span<const uint8_t>(mask, nbytes));
  return out;
}

namespace {

// Go's networkNumberAndMask: the network number (4 bytes for an IPv4 or
// IPv4-mapped one) and the mask bytes that go with it; false when the two
// do not fit together.
bool networkNumberAndMask(const IPNet& n, IP& nn, const uint8_t*& m, size_t& mlen) {
  if (auto v4 = n.ip.To4()) {
    nn = *v4;
  } else if (n.ip.size() == IP::kV6Len) {
    nn = n.ip;
  } else {
    return false;
  }
  m = n.mask.data();
  mlen = n.mask.size();
  // A 4-byte mask is valid only with a 4-byte network number.
  if (mlen == IP::kV4Len) return nn.size() == IP::kV4Len;
  if (mlen != IP::kV6Len) return false;
  // A 16-byte mask with an IPv4 number uses only its last 4 bytes.
  if (nn.size() == IP::kV4Len) {
    m += 12;
    mlen = 4;
  }
  return true;
}

// Counts the leading one bits. It returns -1 when a one follows a zero: ff f0 00 gives 12, and ff
// 00 ff gives -1.
int maskOnes(const uint8_t* m, size_t len) {
  int n = 0;
  size_t i = 0;
  for (; i < len && m[i] == 0xff; ++i) n += 8;
  if (i < len) {
    uint8_t v = m[i];
    while (v & 0x80) {
      ++n;
      v = static_cast<uint8_t>(v << 1);
    }
    if (v != 0) return -1;
    for (++i; i < len; ++i) {
      if (m[i] != 0) return -1;
    }
  }
  return n;
}

}  // namespace

bool IPNet::Contains(const IP& addr) const noexcept {
  IP nn;
  const uint8_t* m = nullptr;
  size_t mlen = 0;
  if (!networkNumberAndMask(*this, nn, m, mlen)) return false;
  IP a = addr;
  // The address is also reduced to 4 bytes when it can be, so that its form matches the network
  // number's.
  if (auto v4 = addr.To4()) a = *v4;
  if (a.size() != nn.size() || a.empty()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if ((nn.data()[i] & m[i]) != (a.data()[i] & m[i])) return false;
  }
  return true;
}

int IPNet::Ones() const noexcept { return maskOnes(mask.data(), mask.size()); }

std::string IPNet::String() const {
  IP nn;
  const uint8_t* m = nullptr;
  size_t mlen = 0;
  if (!networkNumberAndMask(*this, nn, m, mlen)) return "<nil>";
  std::string out = nn.String();
  const int ones = maskOnes(m, mlen);
  // A mask that is not contiguous is printed as hex bytes after the slash, as in "/ff00ff00".
  if (ones < 0) {
    static const char hex[] = "0123456789abcdef";
    out.push_back('/');
    for (size_t i = 0; i < mlen; ++i) {
      out.push_back(hex[m[i] >> 4]);
      out.push_back(hex[m[i] & 15]);
    }
    return out;
  }
  return out + "/" + std::to_string(ones);
}

Result<int> PortNumber(std::string_view port, int minPort) {
  auto outside = [&] {
    return Error("port " + std::string(port) + " is outside " + std::to_string(minPort) + "-65535");
  };
  // An empty port gives 0, and an error only when minPort is above 0.
  if (port.empty()) return minPort > 0 ? Result<int>{0, outside()} : Result<int>{0, {}};
  int64_t v = 0;
  for (const char c : port) {
    // A non-digit gives -1 with no error, which sets it apart from a port out of range.
    if (c < '0' || c > '9') return {-1, {}};
    // Accumulating stops once v exceeds 65535, so a long string of digits cannot overflow. It
    // still fails the range check below, as "70000" does.
    if (v <= 65535) v = v * 10 + (c - '0');
  }
  if (v < minPort || v > 65535) return {0, outside()};
  return {static_cast<int>(v), {}};
}

}  // namespace core
