#include "jsonparser/jsonparser.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/gofmt.h"
#include "core/json.h"
#include "core/json_block.h"
#include "jsonparser/kernels.h"

namespace jsonparser {

namespace {

constexpr size_t kStackBuf = 64;  // member names up to this length unescape without allocation
constexpr size_t kStackPaths = 128;

// Space, tab, newline or carriage return.
inline bool isBlank(uint8_t c) noexcept {
  constexpr uint64_t kBlanks = uint64_t{1} << ' ' | uint64_t{1} << '\t' | uint64_t{1} << '\n' | uint64_t{1} << '\r';
  return c <= ' ' && ((kBlanks >> c) & 1) != 0;
}

inline std::string_view asText(ByteView b) noexcept { return {reinterpret_cast<const char*>(b.data()), b.size()}; }

// The offset of the first non-blank byte of data[from:], relative to `from`;
// -1 when there is none.
inline int64_t nextToken(ByteView d, size_t from = 0) noexcept {
  for (size_t i = from; i < d.size(); ++i) {
    if (!isBlank(d[i])) return static_cast<int64_t>(i - from);
  }
  return -1;
}

// The offset of the last non-blank byte, or -1.
inline int64_t lastToken(ByteView d) noexcept {
  for (size_t i = d.size(); i > 0; --i) {
    if (!isBlank(d[i - 1])) return static_cast<int64_t>(i - 1);
  }
  return -1;
}

struct strEnd {
  int64_t end;   // just past the closing quote, relative to the start; -1: none
  bool escaped;  // a backslash came before the closing quote
};

using core::jsonblock::BytesEqual;
using core::jsonblock::Load8;

// The offset of the first byte of p[0:n] that is `a` or `b`, or n; sixteen
// bytes at a time where the platform has them, else eight.
inline size_t findEither(const uint8_t* p, size_t n, uint8_t a, uint8_t b) noexcept {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(static_cast<char>(a)), vb = _mm_set1_epi8(static_cast<char>(b));
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const int hit = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)));
    if (hit != 0) return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hit)));
  }
#endif
  for (; i + 8 <= n; i += 8) {
    const uint64_t w = Load8(p + i);
    const uint64_t hit = BytesEqual(w, a) | BytesEqual(w, b);
    if (hit != 0) return i + static_cast<size_t>(std::countr_zero(hit) >> 3);
  }
  for (; i < n; ++i) {
    if (p[i] == a || p[i] == b) return i;
  }
  return n;
}

// The same for any of three bytes.
inline size_t findAny3(const uint8_t* p, size_t n, uint8_t a, uint8_t b, uint8_t c) noexcept {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const uint64_t w = Load8(p + i);
    const uint64_t hit = BytesEqual(w, a) | BytesEqual(w, b) | BytesEqual(w, c);
    if (hit != 0) return i + static_cast<size_t>(std::countr_zero(hit) >> 3);
  }
  for (; i < n; ++i) {
    if (p[i] == a || p[i] == b || p[i] == c) return i;
  }
  return n;
}

// Started just after an opening quote: the end of the string. A quote
// preceded by an odd run of backslashes does not end it.
inline strEnd stringEnd(const uint8_t* p, size_t n) noexcept {
  size_t i = 0;
#if defined(__SSE2__)
  // Most strings end before any backslash: sixteen bytes at a time up to
  // the first backslash (the first sixteen apart, as most end there).
  const auto chunk = [p](size_t at, unsigned& b) noexcept {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
    const unsigned q = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
    b = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))));
    return q & ((b & (0u - b)) - 1);  // quotes before the first backslash
  };
  if (n >= 16) {
    unsigned b;
    unsigned before = chunk(0, b);
    if (before != 0) return {std::countr_zero(before) + 1, false};
    if (b == 0) {
      for (i = 16; n - i >= 16; i += 16) {
        before = chunk(i, b);
        if (before != 0) return {static_cast<int64_t>(i) + std::countr_zero(before) + 1, false};
        if (b != 0) break;
      }
    }
  }
#endif
  bool escaped = false;
  for (;;) {
    i += findEither(p + i, n - i, '"', '\\');
    if (i >= n) return {-1, escaped};
    if (p[i] == '"') return {static_cast<int64_t>(i + 1), escaped};
    // A backslash takes the next byte with it.
    escaped = true;
    i += 2;
    if (i > n) return {-1, true};
  }
}

inline strEnd stringEnd(ByteView d, size_t from) noexcept { return stringEnd(d.data() + from, d.size() - from); }

// Started at an opening bracket: just past the bracket that closes it
// (strings skipped; the other kind of bracket is not counted), or -1.
[[gnu::noinline]] int64_t blockEndScalar(ByteView d, size_t from, uint8_t open, uint8_t close) noexcept {
  const uint8_t* p = d.data();
  const size_t n = d.size();
  int64_t level = 0;
  size_t i = from;
  while (i < n) {
    i += findAny3(p + i, n - i, '"', open, close);
    if (i >= n) break;
    const uint8_t c = p[i];
    if (c == '"') {
      const strEnd se = stringEnd(p + i + 1, n - i - 1);
      if (se.end == -1) return -1;
      i += static_cast<size_t>(se.end) + 1;
      continue;
    }
    if (c == open) {
      ++level;
    } else if (--level == 0) {
      return static_cast<int64_t>(i + 1 - from);
    }
    ++i;
  }
  return -1;
}

// blockEnd's walk over 64-byte blocks, shared by its kernels (each loads a
// block and asks it for masks its own way): the position, the bracket
// level and what carries from one block to the next. The strings of each
// block are found at once from its quote and backslash masks, and only the
// brackets outside them are visited.
//
// The last block, shorter than 64 bytes, is loaded as the data's last 64
// bytes and its masks are shifted down to its first byte (fit); data
// shorter than 64 bytes is copied out with zeros after it (a zero byte is
// none of the bytes looked for).
class blockWalk {
 public:
  blockWalk(ByteView d, size_t from, uint8_t open, uint8_t close) noexcept
      : p_(d.data()), n_(d.size()), from_(from), i_(from), open_(open), close_(close) {}

  bool more() const noexcept { return i_ < n_; }
  void next() noexcept { i_ += 64; }

  // Where the current block is to be loaded from (`tail`: room for a
  // copy).
  const uint8_t* block(uint8_t (&tail)[64]) noexcept {
    if (n_ - i_ >= 64) return p_ + i_;
    if (n_ >= 64) {
      shift_ = static_cast<unsigned>(64 - (n_ - i_));
      return p_ + n_ - 64;
    }
    std::memset(tail, 0, sizeof tail);
    std::memcpy(tail, p_ + i_, n_ - i_);
    return tail;
  }
  // A mask of the loaded block as a mask of the current one.
  uint64_t fit(uint64_t m) const noexcept { return m >> shift_; }

  // Whether the block's backslashes matter: it holds some, or its first
  // byte is escaped by the block before.
  bool wantsBackslashes(bool any) const noexcept { return any || escCarry_ != 0; }
  // The quotes that no backslash escapes.
  uint64_t quotes(uint64_t quote, uint64_t backslash) noexcept {
    if (backslash == 0 && escCarry_ == 0) return quote;
    return quote & ~core::jsonblock::EscapedBytes(backslash, escCarry_);
  }
  // The bytes inside strings (an opening quote included), given the
  // prefix-xor of the quotes.
  uint64_t strings(uint64_t quotesPrefixXor) noexcept {
    const uint64_t str = quotesPrefixXor ^ inString_;
    inString_ = static_cast<uint64_t>(static_cast<int64_t>(str) >> 63);
    return str;
  }
  // The walk counts the candidate brackets outside strings (bytes that may
  // be another byte with the brackets' bits, each told by its byte): the
  // end relative to `from` when the block closes the container, else -1.
  int64_t brackets(uint64_t candidates) noexcept {
    for (; candidates != 0; candidates &= candidates - 1) {
      const size_t k = i_ + static_cast<size_t>(std::countr_zero(candidates));
      const uint8_t c = p_[k];
      if (c == open_) {
        ++level_;
      } else if (c == close_ && --level_ == 0) {
        return static_cast<int64_t>(k + 1 - from_);
      }
    }
    return -1;
  }

 private:
  const uint8_t* p_;
  size_t n_, from_, i_;
  uint8_t open_, close_;
  int64_t level_ = 0;
  unsigned shift_ = 0;
  uint64_t inString_ = 0, escCarry_ = 0;
};

// "[" and "]" differ from "_" only in the bits 0x06, as "{" and "}" do
// from DEL: one look finds both brackets (and a few bytes that cannot stand
// outside a string in valid JSON).
constexpr uint8_t kBracketBits = 0x06;
static_assert(('[' | kBracketBits) == (']' | kBracketBits) && ('{' | kBracketBits) == ('}' | kBracketBits));

// blockEndScalar's result, 64 bytes at a time: `Block` (a classifier of
// core/json_block.h) loads each block and gives its masks, `prefixXor`
// their prefix XOR. A backslash outside every string (which the scalar walk
// does not treat as an escape) hands the whole search to the scalar walk.
template <class Block, uint64_t (*prefixXor)(uint64_t) noexcept>
inline int64_t blockEndWith(ByteView d, size_t from, uint8_t open, uint8_t close) noexcept {
  blockWalk w(d, from, open, close);
  alignas(32) uint8_t tail[64];
  for (; w.more(); w.next()) {
    const Block b(w.block(tail));
    const uint64_t backslash = w.wantsBackslashes(b.Any('\\')) ? w.fit(b.Mask('\\')) : 0;
    const uint64_t str = w.strings(prefixXor(w.quotes(w.fit(b.Mask('"')), backslash)));
    if ((backslash & ~str) != 0) return blockEndScalar(d, from, open, close);
    const uint8_t bracket = close | kBracketBits;
    const int64_t e = w.brackets(w.fit(b.MaskFolded(kBracketBits, bracket, bracket)) & ~str);
    if (e != -1) return e;
  }
  return -1;
}

int64_t blockEndPortable(ByteView d, size_t from, uint8_t open, uint8_t close) noexcept {
  return blockEndWith<core::jsonblock::BaseBlock, core::jsonblock::PrefixXor>(d, from, open, close);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define JSONPARSER_WIDE_SCAN 1
#define JSONPARSER_WIDE [[gnu::target("avx2,pclmul")]]

// blockEndPortable with AVX2 blocks and the prefix XOR as a carry-less
// multiply, everything inlined into this one function built for AVX2 and
// PCLMUL.
JSONPARSER_WIDE [[gnu::flatten]] int64_t blockEndWide(ByteView d, size_t from, uint8_t open, uint8_t close) noexcept {
  return blockEndWith<core::jsonblock::Avx2Block, core::jsonblock::ClmulPrefixXor>(d, from, open, close);
}

bool cpuHasWideScan() noexcept {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("pclmul");
}
#else
bool cpuHasWideScan() noexcept { return false; }
#endif

using blockEndKernel = int64_t (*)(ByteView d, size_t from, uint8_t open, uint8_t close) noexcept;

blockEndKernel kernelOf(kernels::Scan s) noexcept {
  switch (s) {
#if defined(JSONPARSER_WIDE_SCAN)
    case kernels::Scan::Wide:
      return &blockEndWide;
#endif
    case kernels::Scan::Bytewise:
      return &blockEndScalar;
    default:
      return &blockEndPortable;
  }
}

const bool kWideScanAvailable = cpuHasWideScan();
// The kernel blockEnd uses: the widest the CPU has unless a test chose
// (the portable one until the process has looked at its CPU).
std::atomic<kernels::Scan> scanChoice{kernels::Scan::Portable};
std::atomic<blockEndKernel> scanKernel{&blockEndPortable};
const bool kScanChosen = [] {
  const kernels::Scan s = kWideScanAvailable ? kernels::Scan::Wide : kernels::Scan::Portable;
  scanChoice.store(s, std::memory_order_relaxed);
  scanKernel.store(kernelOf(s), std::memory_order_relaxed);
  return true;
}();

// Started at an opening bracket: just past the bracket that closes it
// (strings skipped; the other kind of bracket is not counted), or -1.
inline int64_t blockEnd(ByteView d, size_t from, uint8_t open, uint8_t close) noexcept {
  return scanKernel.load(std::memory_order_relaxed)(d, from, open, close);
}

// The offset (relative to `from`) of the first byte that is blank, ",", "]"
// or "}"; the data's remaining length when there is none.
inline size_t tokenEnd(ByteView d, size_t from) noexcept {
  for (size_t i = from; i < d.size(); ++i) {
    const uint8_t c = d[i];
    if (isBlank(c) || c == ',' || c == ']' || c == '}') return i - from;
  }
  return d.size() - from;
}

struct typed {
  ValueType type;
  int64_t end;  // just past the value; its start on error
  core::Error err;
};

// Reads the value starting at the non-blank byte d[off].
typed getType(ByteView d, size_t off) {
  const uint8_t c = d[off];
  if (c == '"') {
    const strEnd se = stringEnd(d, off + 1);
    if (se.end == -1) return {ValueType::String, static_cast<int64_t>(off), MalformedStringError};
    return {ValueType::String, static_cast<int64_t>(off + 1) + se.end, {}};
  }
  if (c == '[') {
    const int64_t e = blockEnd(d, off, '[', ']');
    if (e == -1) return {ValueType::Array, static_cast<int64_t>(off), MalformedArrayError};
    return {ValueType::Array, static_cast<int64_t>(off) + e, {}};
  }
  if (c == '{') {
    const int64_t e = blockEnd(d, off, '{', '}');
    if (e == -1) return {ValueType::Object, static_cast<int64_t>(off), MalformedObjectError};
    return {ValueType::Object, static_cast<int64_t>(off) + e, {}};
  }
  const size_t len = tokenEnd(d, off);
  const std::string_view tok = asText(d.subspan(off, len));
  const int64_t end = static_cast<int64_t>(off + len);
  switch (c) {
    case 't':
    case 'f':
      if (tok == trueLiteral || tok == falseLiteral) return {ValueType::Boolean, end, {}};
      return {ValueType::Unknown, static_cast<int64_t>(off), UnknownValueTypeError};
    case 'u':
    case 'n':
      if (tok == nullLiteral) return {ValueType::Null, end, {}};
      return {ValueType::Unknown, static_cast<int64_t>(off), UnknownValueTypeError};
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      return {ValueType::Number, end, {}};
    default:
      return {ValueType::Unknown, static_cast<int64_t>(off), UnknownValueTypeError};
  }
}

inline bool isHex(uint8_t c) noexcept {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
inline uint32_t hexVal(uint8_t c) noexcept {
  if (c <= '9') return c - '0';
  if (c >= 'a') return c - 'a' + 10;
  return c - 'A' + 10;
}

// The four hexadecimal digits at p[0..3], or -1.
inline int32_t hex4(const uint8_t* p) noexcept {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    if (!isHex(p[i])) return -1;
    v = v << 4 | hexVal(p[i]);
  }
  return static_cast<int32_t>(v);
}

inline size_t putRune(uint8_t* out, uint32_t r) noexcept {
  if (r < 0x80) {
    out[0] = static_cast<uint8_t>(r);
    return 1;
  }
  if (r < 0x800) {
    out[0] = static_cast<uint8_t>(0xC0 | (r >> 6));
    out[1] = static_cast<uint8_t>(0x80 | (r & 0x3F));
    return 2;
  }
  if (r < 0x10000) {
    out[0] = static_cast<uint8_t>(0xE0 | (r >> 12));
    out[1] = static_cast<uint8_t>(0x80 | ((r >> 6) & 0x3F));
    out[2] = static_cast<uint8_t>(0x80 | (r & 0x3F));
    return 3;
  }
  out[0] = static_cast<uint8_t>(0xF0 | (r >> 18));
  out[1] = static_cast<uint8_t>(0x80 | ((r >> 12) & 0x3F));
  out[2] = static_cast<uint8_t>(0x80 | ((r >> 6) & 0x3F));
  out[3] = static_cast<uint8_t>(0x80 | (r & 0x3F));
  return 4;
}

// Decodes the escaped `in` into `out` (room for in.size() bytes); the
// decoded length, or -1 for a bad escape. Never writes more than in.size().
int64_t unescapeInto(ByteView in, uint8_t* out) noexcept {
  const uint8_t* p = in.data();
  const size_t n = in.size();
  size_t i = 0, o = 0;
  while (i < n) {
    const void* bs = std::memchr(p + i, '\\', n - i);
    const size_t j = bs == nullptr ? n : static_cast<size_t>(static_cast<const uint8_t*>(bs) - p);
    std::memcpy(out + o, p + i, j - i);
    o += j - i;
    i = j;
    if (i == n) break;
    if (n - i < 2) return -1;
    const uint8_t e = p[i + 1];
    uint8_t one = 0;
    switch (e) {
      case '"':
        one = 0x22;
        break;
      case '\\':
        one = 0x5C;
        break;
      case '/':
        one = 0x2F;
        break;
      case 'b':
        one = 0x08;
        break;
      case 'f':
        one = 0x0C;
        break;
      case 'n':
        one = 0x0A;
        break;
      case 'r':
        one = 0x0D;
        break;
      case 't':
        one = 0x09;
        break;
      case 'u': {
        if (n - i < 6) return -1;
        const int32_t v = hex4(p + i + 2);
        if (v < 0) return -1;
        if (v < 0xD800 || v > 0xDFFF) {
          o += putRune(out + o, static_cast<uint32_t>(v));
          i += 6;
          continue;
        }
        // Only a high half followed by "\u" and a low half makes a pair.
        if (v > 0xDBFF || n - i < 12 || p[i + 6] != '\\' || p[i + 7] != 'u') return -1;
        const int32_t w = hex4(p + i + 8);
        if (w < 0xDC00 || w > 0xDFFF) return -1;
        const uint32_t r = (static_cast<uint32_t>(v) - 0xD800) * 0x400 + (static_cast<uint32_t>(w) - 0xDC00) + 0x10000;
        o += putRune(out + o, r);
        i += 12;
        continue;
      }
      default:
        return -1;
    }
    out[o++] = one;
    i += 2;
  }
  return static_cast<int64_t>(o);
}

// A member name, unescaped when escaped, in a stack buffer when it fits.
class nameBuf {
 public:
  // False for a bad escape.
  bool set(ByteView raw, bool escaped) {
    if (!escaped) {
      view_ = asText(raw);
      return true;
    }
    uint8_t* out = stack_.data();
    if (raw.size() > stack_.size()) {
      heap_.resize(raw.size());
      out = heap_.data();
    }
    const int64_t n = unescapeInto(raw, out);
    if (n < 0) return false;
    view_ = std::string_view(reinterpret_cast<const char*>(out), static_cast<size_t>(n));
    return true;
  }
  std::string_view view() const noexcept { return view_; }

 private:
  std::array<uint8_t, kStackBuf> stack_;
  std::vector<uint8_t> heap_;
  std::string_view view_;
};

// An index element ("[n]"): its value, or false when it is not one (fewer
// than three bytes, no closing "]", not a decimal integer with an optional
// sign, out of range).
bool parseIndex(std::string_view k, int64_t* idx) noexcept {
  if (k.size() < 3 || k.front() != '[' || k.back() != ']') return false;
  std::string_view num = k.substr(1, k.size() - 2);
  bool neg = false;
  if (num.front() == '+' || num.front() == '-') {
    neg = num.front() == '-';
    num.remove_prefix(1);
  }
  if (num.empty()) return false;
  int64_t v = 0;
  auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
  if (ec != std::errc() || ptr != num.data() + num.size()) return false;
  *idx = neg ? -v : v;
  return true;
}

inline bool isIndexElem(std::string_view k) noexcept { return !k.empty() && k.front() == '['; }

// A string read where a member name may stand.
struct nameScan {
  size_t begin, end;  // its inside
  bool escaped;       // a backslash came before its closing quote
};

// Started at the opening quote d[i]: reads the string and moves `i` to the
// first non-blank byte after it; false when the data ends first.
inline bool scanName(ByteView d, size_t& i, nameScan& s) noexcept {
  const uint8_t* p = d.data();
  const size_t n = d.size();
  s.begin = ++i;
  const strEnd se = stringEnd(p + i, n - i);
  if (se.end == -1) return false;
  i += static_cast<size_t>(se.end);
  s.end = i - 1;
  s.escaped = se.escaped;
  if (i >= n) return false;
  if (p[i] != ':' && isBlank(p[i])) {  // a name's colon comes first
    const int64_t vo = nextToken(d, i);
    if (vo == -1) return false;
    i += static_cast<size_t>(vo);
  }
  return true;
}

int64_t searchKeys(ByteView d, KeyPath keys);

// Walks the array whose "[" is d[from] and finds element `idx`: its start
// (relative to `from`, a string's opening quote) and end. False when there
// is no such element.
bool arrayElement(ByteView d, size_t from, int64_t idx, size_t* start, size_t* end);

int64_t searchKeys(ByteView d, KeyPath keys) {
  const size_t lk = keys.size();
  if (lk == 0) return 0;
  const uint8_t* p = d.data();
  const size_t n = d.size();
  size_t keyLevel = 0;
  int64_t level = 0;
  bool lastMatched = true;
  nameBuf name;
  size_t i = 0;
  while (i < n) {
    switch (p[i]) {
      case '"': {
        nameScan ns;
        if (!scanName(d, i, ns)) return -1;
        if (p[i] != ':') continue;  // not a name: resume at that token
        if (level < 1) return -1;
        if (!name.set(d.subspan(ns.begin, ns.end - ns.begin), ns.escaped)) return -1;
        if (static_cast<size_t>(level) > lk) return -1;
        if (name.view() == keys[static_cast<size_t>(level) - 1]) {
          lastMatched = true;
          if (keyLevel == static_cast<size_t>(level) - 1) {
            if (++keyLevel == lk) return static_cast<int64_t>(i + 1);
          }
        } else {
          lastMatched = false;
          // A string value of a member passed over is skipped here when a
          // "," or "}" follows it; anything else is left to the walk.
          const int64_t vt = nextToken(d, i + 1);
          if (vt != -1 && p[i + 1 + static_cast<size_t>(vt)] == '"') {
            const size_t vs = i + 2 + static_cast<size_t>(vt);
            const strEnd ve = stringEnd(p + vs, n - vs);
            if (ve.end != -1) {
              const size_t after = vs + static_cast<size_t>(ve.end);
              const int64_t ft = nextToken(d, after);
              if (ft != -1 &&
                  (p[after + static_cast<size_t>(ft)] == ',' || p[after + static_cast<size_t>(ft)] == '}')) {
                i = after + static_cast<size_t>(ft);
                continue;
              }
            }
          }
        }
        break;
      }
      case '{':
        if (!lastMatched) {
          const int64_t e = blockEnd(d, i, '{', '}');
          if (e == -1) return -1;
          i += static_cast<size_t>(e) - 1;
        } else {
          ++level;
        }
        break;
      case '}':
        --level;
        if (level >= 0 && static_cast<size_t>(level) == keyLevel && keyLevel > 0) --keyLevel;
        break;
      case '[': {
        if (level >= 0 && static_cast<size_t>(level) == keyLevel && keyLevel < lk && isIndexElem(keys[keyLevel])) {
          int64_t idx = 0;
          if (!parseIndex(keys[keyLevel], &idx)) return -1;
          size_t es = 0, ee = 0;
          if (!arrayElement(d, i, idx, &es, &ee)) return -1;
          const ByteView elem = d.subspan(i + es, ee - es);
          const int64_t sub = searchKeys(elem, keys.subspan(keyLevel + 1));
          if (sub < 0) return -1;
          return static_cast<int64_t>(i + es) + sub;
        }
        const int64_t e = blockEnd(d, i, '[', ']');
        if (e == -1) return -1;
        i += static_cast<size_t>(e) - 1;
        break;
      }
      case ':':
        return -1;
      default:
        break;
    }
    ++i;
  }
  return -1;
}

struct internal {
  ByteView value;
  ValueType type = ValueType::NotExist;
  int64_t start = -1;  // the value's first byte (a string's quote)
  int64_t end = -1;    // just past the value
  core::Error err;
};

internal internalGet(ByteView d, KeyPath keys) {
  internal r;
  int64_t off = 0;
  if (!keys.empty()) {
    off = searchKeys(d, keys);
    if (off == -1) {
      r.err = KeyPathNotFoundError;
      return r;
    }
  }
  const int64_t nt = nextToken(d, static_cast<size_t>(off));
  if (nt == -1) {
    r.start = off;
    r.err = MalformedJsonError;
    return r;
  }
  off += nt;
  r.start = off;
  typed t = getType(d, static_cast<size_t>(off));
  r.type = t.type;
  r.end = t.end;
  if (t.err) {
    r.err = std::move(t.err);
    return r;
  }
  size_t vs = static_cast<size_t>(off), ve = static_cast<size_t>(t.end);
  if (t.type == ValueType::String) {
    ++vs;
    --ve;
  }
  r.value = d.subspan(vs, ve - vs);
  return r;
}

bool arrayElement(ByteView d, size_t from, int64_t idx, size_t* start, size_t* end) {
  if (idx < 0) return false;
  int64_t cur = 0;
  bool found = false;
  const ByteView sub = d.subspan(from);
  // The walk stops at the first error; elements before it still count.
  auto res = ArrayEach(sub, [&](ByteView value, ValueType type, int64_t offset, const core::Error&) {
    if (cur == idx && !found) {
      found = true;
      size_t s = static_cast<size_t>(offset);
      size_t e = s + value.size();
      if (type == ValueType::String) {
        s -= 2;
        e = s + value.size() + 2;
      }
      *start = s;
      *end = e;
    }
    ++cur;
  });
  (void)res;  // a walk that fails after the element still found it
  return found;
}

std::string notA(std::string_view what, ByteView v) {
  std::string s = "Value is not a ";
  s += what;
  s += ": ";
  s += asText(v);
  return s;
}

}  // namespace

std::string_view String(ValueType vt) noexcept {
  switch (vt) {
    case ValueType::NotExist:
      return "non-existent";
    case ValueType::String:
      return "string";
    case ValueType::Number:
      return "number";
    case ValueType::Object:
      return "object";
    case ValueType::Array:
      return "array";
    case ValueType::Boolean:
      return "boolean";
    case ValueType::Null:
      return "null";
    case ValueType::Unknown:
      return "unknown";
  }
  return "unknown";
}

// ---- Lookups ---------------------------------------------------------------------------------

GetResult Get(ByteView data, KeyPath keys) {
  internal r = internalGet(data, keys);
  if (r.err) {
    if (core::Is(r.err, KeyPathNotFoundError) || core::Is(r.err, MalformedJsonError)) {
      return {{}, ValueType::NotExist, -1, std::move(r.err)};
    }
    return {{}, r.type, r.end, std::move(r.err)};
  }
  return {r.value, r.type, r.end, {}};
}

core::Result<std::string_view> GetUnsafeString(ByteView data, KeyPath keys) {
  GetResult r = Get(data, keys);
  if (r.err) return {{}, std::move(r.err)};
  return {asText(r.value), {}};
}

core::Result<std::string> GetString(ByteView data, KeyPath keys) {
  GetResult r = Get(data, keys);
  if (r.err) return {{}, std::move(r.err)};
  switch (r.type) {
    case ValueType::String:
      if (std::memchr(r.value.data(), '\\', r.value.size()) == nullptr) return {std::string(asText(r.value)), {}};
      return ParseString(r.value);
    case ValueType::Null:
      return {{}, NullValueError};
    default:
      return {{}, core::Error(notA("string", r.value))};
  }
}

core::Result<int64_t> GetInt(ByteView data, KeyPath keys) {
  GetResult r = Get(data, keys);
  if (r.err) return {0, std::move(r.err)};
  if (r.type == ValueType::Number) return ParseInt(r.value);
  if (r.type == ValueType::Null) return {0, NullValueError};
  return {0, core::Error(notA("number", r.value))};
}

core::Result<double> GetFloat(ByteView data, KeyPath keys) {
  GetResult r = Get(data, keys);
  if (r.err) return {0, std::move(r.err)};
  if (r.type == ValueType::Number) return ParseFloat(r.value);
  if (r.type == ValueType::Null) return {0, NullValueError};
  return {0, core::Error(notA("number", r.value))};
}

core::Result<bool> GetBoolean(ByteView data, KeyPath keys) {
  GetResult r = Get(data, keys);
  if (r.err) return {false, std::move(r.err)};
  if (r.type == ValueType::Boolean) return ParseBoolean(r.value);
  if (r.type == ValueType::Null) return {false, NullValueError};
  return {false, core::Error(notA("boolean", r.value))};
}

core::Result<int64_t> ArrayEach(ByteView data, const ArrayCallback& cb, KeyPath keys) {
  if (data.empty()) return {-1, MalformedObjectError};
  const int64_t nt = nextToken(data);
  if (nt == -1) return {-1, MalformedJsonError};
  int64_t offset = nt + 1;
  if (!keys.empty()) {
    offset = searchKeys(data, keys);
    if (offset == -1) return {-1, KeyPathNotFoundError};
    const int64_t no = nextToken(data, static_cast<size_t>(offset));
    if (no == -1) return {offset, MalformedJsonError};
    offset += no;
    if (data[static_cast<size_t>(offset)] != '[') return {offset, MalformedArrayError};
    ++offset;
  }
  const int64_t no = nextToken(data, static_cast<size_t>(offset));
  if (no == -1) return {offset, MalformedJsonError};
  offset += no;
  if (data[static_cast<size_t>(offset)] == ']') return {offset, {}};
  while (true) {
    GetResult r = Get(data.subspan(static_cast<size_t>(offset)));
    if (r.err) return {offset, std::move(r.err)};
    if (r.offset == 0) break;
    if (r.type != ValueType::NotExist) {
      cb(r.value, r.type, offset + r.offset - static_cast<int64_t>(r.value.size()), core::Error{});
    }
    offset += r.offset;
    const int64_t skip = nextToken(data, static_cast<size_t>(offset));
    if (skip == -1) return {offset, MalformedArrayError};
    offset += skip;
    const uint8_t c = data[static_cast<size_t>(offset)];
    if (c == ']') break;
    if (c != ',') return {offset, MalformedArrayError};
    ++offset;
  }
  return {offset, {}};
}

core::Error ObjectEach(ByteView data, const ObjectCallback& cb, KeyPath keys) {
  size_t offset = 0;
  if (!keys.empty()) {
    const int64_t off = searchKeys(data, keys);
    if (off == -1) return KeyPathNotFoundError;
    offset = static_cast<size_t>(off);
  }
  int64_t nt = nextToken(data, offset);
  if (nt == -1) return MalformedObjectError;
  offset += static_cast<size_t>(nt);
  if (data[offset] != '{') return MalformedObjectError;
  ++offset;
  nt = nextToken(data, offset);
  if (nt == -1) return MalformedJsonError;
  offset += static_cast<size_t>(nt);
  if (data[offset] == '}') return {};
  nameBuf name;
  while (offset < data.size()) {
    const uint8_t c = data[offset];
    if (c == '}') return {};
    if (c != '"') return MalformedObjectError;
    ++offset;
    const strEnd se = stringEnd(data, offset);
    if (se.end == -1) return MalformedJsonError;
    const ByteView rawKey = data.subspan(offset, static_cast<size_t>(se.end) - 1);
    offset += static_cast<size_t>(se.end);
    if (!name.set(rawKey, se.escaped)) return MalformedStringEscapeError;
    nt = nextToken(data, offset);
    if (nt == -1) return MalformedJsonError;
    offset += static_cast<size_t>(nt);
    if (data[offset] != ':') return MalformedJsonError;
    ++offset;
    GetResult r = Get(data.subspan(offset));
    if (r.err) return r.err;
    if (core::Error err = cb(StringToBytes(name.view()), r.value, r.type, static_cast<int64_t>(offset) + r.offset)) {
      return err;
    }
    offset += static_cast<size_t>(r.offset);
    nt = nextToken(data, offset);
    if (nt == -1) return MalformedObjectError;
    offset += static_cast<size_t>(nt);
    if (data[offset] == '}') return {};
    if (data[offset] != ',') return MalformedObjectError;
    ++offset;
    nt = nextToken(data, offset);
    if (nt == -1) return MalformedObjectError;
    offset += static_cast<size_t>(nt);
  }
  return MalformedObjectError;
}

namespace kernels {

bool WideScanAvailable() noexcept { return kWideScanAvailable; }

Scan SetScan(Scan s) noexcept {
  if (s == Scan::Wide && !kWideScanAvailable) s = Scan::Portable;
  scanKernel.store(kernelOf(s), std::memory_order_relaxed);
  return scanChoice.exchange(s, std::memory_order_relaxed);
}

}  // namespace kernels

// ---- EachKey -----------------------------------------------------------------------------------

namespace {

// A table of `n` entries, zeroed, on the stack up to N entries. Only the
// `n` entries in use are made (the stack room stays raw).
template <class T, size_t N = kStackPaths>
class smallArray {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  explicit smallArray(size_t n) {
    if (n > N) {
      heap_ = std::make_unique<T[]>(n);
      p_ = heap_.get();
      return;
    }
    p_ = reinterpret_cast<T*>(stack_);
    for (size_t k = 0; k < n; ++k) ::new (static_cast<void*>(p_ + k)) T{};
  }
  smallArray(const smallArray&) = delete;
  smallArray& operator=(const smallArray&) = delete;
  T& operator[](size_t i) noexcept { return p_[i]; }
  const T& operator[](size_t i) const noexcept { return p_[i]; }

 private:
  alignas(T) unsigned char stack_[N * sizeof(T)];
  std::unique_ptr<T[]> heap_;
  T* p_;
};

using pathPaths = std::span<const std::vector<std::string_view>>;

// A 7-bit digest of a member name from its length and its last byte (the
// opening quote's for the empty name, so that a name read in place needs
// no test): most names no path holds at a depth are told at once by it.
inline unsigned nameDigest(size_t size, uint8_t last) noexcept { return static_cast<unsigned>(size * 8 ^ last) & 127; }
inline unsigned nameDigest(std::string_view nm) noexcept {
  return nameDigest(nm.size(), nm.empty() ? uint8_t{'"'} : static_cast<uint8_t>(nm.back()));
}

// A set of name digests, one bit each.
struct digestSet {
  uint64_t bits[2];
  void add(std::string_view nm) noexcept {
    const unsigned h = nameDigest(nm);
    bits[h >> 6] |= uint64_t{1} << (h & 63);
  }
  bool has(unsigned h) const noexcept { return (bits[h >> 6] >> (h & 63) & 1) != 0; }
  bool has(std::string_view nm) const noexcept { return has(nameDigest(nm)); }
};

// The sets of paths a one-pass lookup keeps, one bit per path (64 to a
// word). The road is the name of the member last met at each depth;
// live(k) is the set of open paths of at least k elements whose first k
// are the road's (live(0): every path); live(0..fresh) agree with the
// road, the deeper ones are worked out again when asked for. Answered
// paths leave every set.
class pathSets {
 public:
  pathSets(pathPaths paths, size_t maxPath)
      : paths_(paths), words_(paths.size() / 64 + 1), road_(maxPath), digests_(maxPath) {
    const size_t need = words_ * (maxPath + 2);
    bits_ = stack_.data();
    if (need > stack_.size()) {
      heap_ = std::make_unique<uint64_t[]>(need);
      bits_ = heap_.get();
    }
    for (size_t k = 0; k < need; ++k) bits_[k] = 0;
    answered_ = bits_ + words_ * (maxPath + 1);
    for (size_t pi = 0; pi < paths.size(); ++pi) bits_[pi / 64] |= uint64_t{1} << (pi % 64);
    for (const auto& pth : paths) {
      for (size_t k = 0; k < pth.size(); ++k) digests_[k].add(pth[k]);
    }
  }

  size_t words() const noexcept { return words_; }
  // Word w of live(k) without the answered paths.
  uint64_t open(size_t k, size_t w) const noexcept { return bits_[k * words_ + w] & ~answered_[w]; }
  bool answered(size_t pi) const noexcept { return (answered_[pi / 64] >> (pi % 64) & 1) != 0; }
  void answer(size_t pi) noexcept { answered_[pi / 64] |= uint64_t{1} << (pi % 64); }

  // The digests of the paths' names at depth k (k >= 1).
  const digestSet& digests(size_t k) const noexcept { return digests_[k - 1]; }
  // False when no path holds `nm` at depth k.
  bool mayHold(size_t k, std::string_view nm) const noexcept { return digests(k).has(nm); }

  // Makes `nm` the road at depth k (k >= 1) and works out live(k); whether
  // it holds an open path.
  bool enter(size_t k, std::string_view nm) {
    refresh(k - 1);
    road_[k - 1] = nm;
    if (!mayHold(k, nm)) {
      // No path holds this name here: live(k) is empty, worked out only
      // when the walk goes below this member (rare: its value is passed
      // over at once when well formed).
      fresh_ = k - 1;
      return false;
    }
    fresh_ = k;
    return narrow(k, nm);
  }

  // Makes the road at depth k (k >= 1) a member whose name no path holds
  // there, name unknown: what enter does for such a name.
  void pass(size_t k) {
    refresh(k - 1);
    road_[k - 1] = std::string_view(&kPassed, 0);
    fresh_ = k - 1;
  }

  // Brings live(k) up to date with the road.
  void refresh(size_t k) {
    for (; fresh_ < k; ++fresh_) narrow(fresh_ + 1, road_[fresh_]);
  }

 private:
  bool narrow(size_t k, std::string_view nm) {
    const uint64_t* from = bits_ + (k - 1) * words_;
    uint64_t* to = bits_ + k * words_;
    uint64_t any = 0;
    const bool passed = nm.data() == &kPassed;
    for (size_t w = 0; w < words_; ++w) {
      uint64_t in = passed ? 0 : from[w] & ~answered_[w], out = 0;
      while (in != 0) {
        const int b = std::countr_zero(in);
        in &= in - 1;
        const auto& pth = paths_[w * 64 + static_cast<size_t>(b)];
        if (pth.size() >= k && pth[k - 1] == nm) out |= uint64_t{1} << b;
      }
      to[w] = out;
      any |= out;
    }
    return any != 0;
  }

  // The address that marks a passed member's name on the road.
  static constexpr char kPassed = 0;

  pathPaths paths_;
  size_t words_;
  size_t fresh_ = 0;
  smallArray<std::string_view, 16> road_;
  smallArray<digestSet, 16> digests_;  // the digests of the paths' names at each depth
  std::array<uint64_t, 32> stack_;
  std::unique_ptr<uint64_t[]> heap_;
  uint64_t* bits_;
  uint64_t* answered_;
};

// The bytes that may follow a member value: ",", "}" and "]".
constexpr std::array<bool, 256> kValueEnds = [] {
  std::array<bool, 256> t{};
  for (const char c : {',', '}', ']'}) t[static_cast<uint8_t>(c)] = true;
  return t;
}();

// The bytes that end a number or a literal for the pass: blanks, what may
// follow a value, and what the pass acts on.
constexpr std::array<bool, 256> kScalarEnds = [] {
  std::array<bool, 256> t{};
  for (const char c : {' ', '\t', '\n', '\r', ',', '"', '{', '}', '[', ']'}) t[static_cast<uint8_t>(c)] = true;
  return t;
}();

// The bytes the pass acts on; it goes over every other byte at once.
constexpr std::array<bool, 256> kPassStops = [] {
  std::array<bool, 256> t{};
  for (const char c : {'"', '{', '}', '[', ']'}) t[static_cast<uint8_t>(c)] = true;
  return t;
}();

// Where the "," "}" or "]" after a member value ending just before d[after]
// lies (blanks passed over); 0 when something else follows.
inline size_t valueFollower(ByteView d, size_t after) noexcept {
  const uint8_t* p = d.data();
  const size_t n = d.size();
  if (after >= n) return 0;
  if (isBlank(p[after])) {
    const int64_t ft = nextToken(d, after);
    if (ft == -1) return 0;
    after += static_cast<size_t>(ft);
  }
  return kValueEnds[p[after]] ? after : 0;
}
// Passes over the member value starting at the first non-blank byte from
// d[from]: an object, an array or a string that is closed, or a number or
// a literal, followed by "," or "}" (or "]"). Where that next byte lies; 0
// when the value is not one of those, so the caller walks it byte by byte.
inline size_t skipValue(ByteView d, size_t from) noexcept {
  const uint8_t* p = d.data();
  const size_t n = d.size();
  size_t vs = from;
  if (vs >= n) return 0;
  if (isBlank(p[vs])) {
    const int64_t vt = nextToken(d, from);
    if (vt == -1) return 0;
    vs += static_cast<size_t>(vt);
  }
  int64_t len = -1;
  const uint8_t open = p[vs];
  if (open == '"') {
    const strEnd se = stringEnd(p + vs + 1, n - vs - 1);
    if (se.end != -1) len = se.end + 1;
  } else if (open == '{') {
    len = blockEnd(d, vs, '{', '}');
  } else if (open == '[') {
    len = blockEnd(d, vs, '[', ']');
  } else {
    // A number or a literal: its bytes hold nothing the walk would act on,
    // so passing them over to the byte after is what the walk would do.
    size_t e = vs;
    while (e < n && !kScalarEnds[p[e]]) ++e;
    return valueFollower(d, e);
  }
  if (len == -1) return 0;
  return valueFollower(d, vs + static_cast<size_t>(len));
}

// Whether d[i] is "," and a quote follows: then `i` is moved to the quote.
inline bool nextName(ByteView d, size_t& i) noexcept {
  constexpr uint16_t kCommaQuote = ',' | '"' << 8;
  uint16_t two = 0;
  if (i + 1 < d.size()) std::memcpy(&two, d.data() + i, 2);
  if (two != kCommaQuote) return false;
  ++i;
  return true;
}

// From the quote d[i] where a member's name may start, at a depth where the
// paths' names have `digests`: passes over the members whose name holds no
// backslash and is followed at once by ":", whose digest no path has there,
// and whose value skipValue passes over, as long as "," and a quote follow.
// Where the walk goes on: a quote that starts a member (or string) needing
// the walk's attention (`i` itself when none was passed over), or the byte
// after the last value passed over.
inline size_t passMembers(ByteView d, size_t i, const digestSet& digests) noexcept {
  const uint8_t* p = d.data();
  const size_t n = d.size();
  for (;;) {
    const strEnd se = stringEnd(p + i + 1, n - i - 1);
    if (se.end == -1 || se.escaped) return i;
    const size_t colon = i + 1 + static_cast<size_t>(se.end);
    if (colon >= n || p[colon] != ':') return i;
    // The name is d[i+1:colon-1]; the byte before its closing quote is the
    // opening quote when it is empty.
    if (digests.has(nameDigest(static_cast<size_t>(se.end) - 1, p[colon - 2]))) return i;
    size_t after;
    const size_t vs = colon + 1;
    if (vs < n && p[vs] == '"') {
      // A string right after the ":" (skipValue's way, the common case first).
      const strEnd ve = stringEnd(p + vs + 1, n - vs - 1);
      if (ve.end == -1) return i;
      after = vs + 1 + static_cast<size_t>(ve.end);
      if (nextName(d, after)) {
        i = after;
        continue;
      }
      after = valueFollower(d, after);
    } else {
      after = skipValue(d, vs);
    }
    if (after == 0) return i;
    i = after;
    if (!nextName(d, i)) return i;
  }
}

// Get(d[from:]): the value of a member whose ":" ends just before `from`,
// a closed string without the detour through the general lookup.
inline GetResult memberValue(ByteView d, size_t from) {
  const uint8_t* p = d.data();
  const size_t n = d.size();
  size_t vs = from;
  while (vs < n && isBlank(p[vs])) ++vs;
  if (vs < n && p[vs] == '"') {
    const strEnd se = stringEnd(p + vs + 1, n - vs - 1);
    if (se.end != -1) {
      return {d.subspan(vs + 1, static_cast<size_t>(se.end) - 1),
              ValueType::String,
              static_cast<int64_t>(vs + 1 - from) + se.end,
              {}};
    }
  }
  return Get(d.subspan(from));
}

}  // namespace

int64_t EachKey(ByteView data, const EachKeyCallback& cb, std::span<const std::vector<std::string_view>> paths) {
  const size_t np = paths.size();
  size_t maxPath = 0;
  for (const auto& pth : paths) maxPath = std::max(maxPath, pth.size());
  pathSets sets(paths, maxPath);
  const size_t words = sets.words();
  // Unescaped names stay alive for the road: one buffer per depth.
  std::vector<std::string> roadStore;
  size_t matched = 0;
  int64_t level = 0;
  const uint8_t* p = data.data();
  const size_t n = data.size();
  nameBuf name;
  size_t i = 0;
  while (i < n) {
    switch (p[i]) {
      case '"': {
        if (static_cast<uint64_t>(level) - 1 < maxPath) {
          // Members passed over still count as the last met at this depth.
          const size_t lv = static_cast<size_t>(level), from = i;
          i = passMembers(data, i, sets.digests(lv));
          if (i != from) sets.pass(lv);
          if (p[i] != '"') continue;
        }
        // A string, a member's name when a ":" follows; when the member's
        // value is passed over and "," and the next name follow, on with it
        // (from the quote, where passMembers may take the members after).
        do {
          nameScan ns;
          if (!scanName(data, i, ns)) return -1;
          if (p[i] != ':') break;  // not a name: resume at that token
          if (!name.set(data.subspan(ns.begin, ns.end - ns.begin), ns.escaped)) return -1;
          if (static_cast<uint64_t>(level) - 1 >= maxPath) {
            if (level > 0) {
              ++i;  // deeper than any path
              break;
            }
            cb(-1, {}, ValueType::Unknown, MalformedJsonError);
            return -1;
          }
          const size_t lv = static_cast<size_t>(level);
          std::string_view nm = name.view();
          if (ns.escaped) {
            // The unescaped name lives in a reused buffer: keep a copy.
            if (roadStore.size() < maxPath) roadStore.resize(maxPath);
            roadStore[lv - 1].assign(nm);
            nm = roadStore[lv - 1];
          }
          // Paths ending here are answered (in their order); any other in
          // live(lv) goes on below this member.
          bool deeper = false, answeredString = false;
          size_t answeredEnd = 0;
          if (sets.enter(lv, nm)) {
            GetResult r;
            bool got = false;
            for (size_t w = 0; w < words; ++w) {
              for (uint64_t open = sets.open(lv, w); open != 0; open &= open - 1) {
                const size_t pi = w * 64 + static_cast<size_t>(std::countr_zero(open));
                if (paths[pi].size() != lv) {
                  deeper = true;
                  continue;
                }
                sets.answer(pi);
                ++matched;
                if (!got) {
                  r = memberValue(data, i + 1);
                  got = true;
                  answeredString = r.type == ValueType::String && !r.err;
                  answeredEnd = i + 1 + static_cast<size_t>(r.offset);
                }
                cb(static_cast<int>(pi), r.value, r.type, r.err);
              }
            }
            if (matched == np) return static_cast<int64_t>(i);
          }
          // With no path going on below this member its value is passed
          // over at once (when it is well formed; anything else is left to
          // the walk).
          // (An answered string's end is known already.)
          const size_t after = deeper ? 0 : answeredString ? valueFollower(data, answeredEnd) : skipValue(data, i + 1);
          if (after == 0) {
            ++i;
            break;
          }
          i = after;
          (void)nextName(data, i);
        } while (false);
        continue;
      }
      case '{':
        ++level;
        break;
      case '}':
      case ']':
        --level;
        break;
      case '[': {
        if (level < 0) {
          cb(-1, {}, ValueType::Unknown, MalformedJsonError);
          return -1;
        }
        const size_t lv = static_cast<size_t>(level);
        // The open paths that take an element of this array, in order, and
        // the index each wants.
        smallArray<size_t> waiting(lv < maxPath ? np : 0);
        smallArray<int64_t> want(lv < maxPath ? np : 0);
        size_t nw = 0;
        if (lv < maxPath) {
          sets.refresh(lv);
          for (size_t w = 0; w < words; ++w) {
            for (uint64_t open = sets.open(lv, w); open != 0; open &= open - 1) {
              const size_t pi = w * 64 + static_cast<size_t>(std::countr_zero(open));
              const auto& pth = paths[pi];
              int64_t idx = 0;
              if (pth.size() < lv + 1 || !isIndexElem(pth[lv])) continue;
              if (!parseIndex(pth[lv], &idx) || idx < 0) continue;  // never matches
              waiting[nw] = pi;
              want[nw] = idx;
              ++nw;
            }
          }
        }
        if (nw == 0) {
          const int64_t e = blockEnd(data, i, '[', ']');
          if (e == -1) return -1;
          i += static_cast<size_t>(e);
          continue;
        }
        ++level;
        int64_t cur = 0;
        const ByteView arr = data.subspan(i);
        auto [arrOff, walkErr] =
            ArrayEach(arr, [&](ByteView value, ValueType type, int64_t offset, const core::Error&) {
              for (size_t k = 0; k < nw; ++k) {
                const size_t pi = waiting[k];
                if (want[k] != cur || sets.answered(pi)) continue;
            // A string element is searched with its quotes.
                ByteView elem = value;
                if (type == ValueType::String) elem = arr.subspan(static_cast<size_t>(offset) - 2, value.size() + 2);
                const auto& pth = paths[pi];
                const std::span<const std::string_view> rest(pth.data() + lv + 1, pth.size() - lv - 1);
                const int64_t of = searchKeys(elem, rest);
                sets.answer(pi);
                ++matched;
                if (of == -1) continue;
                if (type == ValueType::String && rest.empty()) {
                  cb(static_cast<int>(pi), value, ValueType::String, {});
                } else {
                  GetResult r = Get(elem.subspan(static_cast<size_t>(of)));
                  cb(static_cast<int>(pi), r.value, r.type, r.err);
                }
              }
              ++cur;
            });
        (void)walkErr;  // scanning goes on where the walk ended
        if (matched == np) return static_cast<int64_t>(i);
        // Go on at the walk's end (its "]" for a well-formed array); always forward.
        i += arrOff > 0 ? static_cast<size_t>(arrOff) : 1;
        continue;
      }
      default:
        // Nothing here for the pass up to the next quote or bracket.
        ++i;
        while (i < n && !kPassStops[p[i]]) ++i;
        continue;
    }
    ++i;
  }
  return -1;
}

// ---- Set and Delete ------------------------------------------------------------------------------

namespace {

// Appends the nested form of `keys` around `value`: "[" for an index, "{"
// and the quoted name and ":" for a member; then the value and the closers.
void appendNested(std::string& out, KeyPath keys, ByteView value) {
  for (std::string_view k : keys) {
    if (isIndexElem(k)) {
      out += '[';
    } else {
      out += '{';
      core::AppendJSONString(out, k);
      out += ':';
    }
  }
  out += asText(value);
  for (size_t i = keys.size(); i > 0; --i) out += isIndexElem(keys[i - 1]) ? ']' : '}';
}

core::Bytes splice(ByteView d, size_t cutFrom, std::string_view insert, size_t resumeAt) {
  core::Bytes out = core::Bytes::MakeUninit(cutFrom + insert.size() + (d.size() - resumeAt));
  uint8_t* w = out.mutable_data();
  if (cutFrom > 0) std::memcpy(w, d.data(), cutFrom);
  if (!insert.empty()) std::memcpy(w + cutFrom, insert.data(), insert.size());
  if (d.size() > resumeAt) std::memcpy(w + cutFrom + insert.size(), d.data() + resumeAt, d.size() - resumeAt);
  return out;
}

// Whether the container starting at d[start] (a "{" or "[") holds nothing
// but blanks before its closing bracket.
bool emptyContainer(ByteView d, size_t start) {
  const int64_t nt = nextToken(d, start + 1);
  if (nt == -1) return false;  // a bracket with nothing after it counts as non-empty
  const uint8_t c = d[start + 1 + static_cast<size_t>(nt)];
  return c == (d[start] == '{' ? '}' : ']');
}

}  // namespace

core::Result<core::Bytes> Set(ByteView data, ByteView setValue, KeyPath keys) {
  if (keys.empty()) return {{}, KeyPathNotFoundError};
  internal whole = internalGet(data, keys);
  if (!whole.err) {
    return {splice(data, static_cast<size_t>(whole.start), asText(setValue), static_cast<size_t>(whole.end)), {}};
  }
  if (!core::Is(whole.err, KeyPathNotFoundError)) return {{}, whole.err};
  size_t depth = 0;
  int64_t start = -1, end = -1;
  for (size_t k = 0; k < keys.size(); ++k) {
    internal sub = internalGet(data, keys.first(k + 1));
    if (sub.err) break;
    start = sub.start;
    end = sub.end;
    ++depth;
  }
  const KeyPath rest = keys.subspan(depth);
  const std::string_view first = rest.front();
  std::string comp;
  comp.reserve(setValue.size() + 16 * rest.size() + 4);
  if (depth == 0) {
    const int64_t ft = nextToken(data);
    if (ft == -1) return {{}, KeyPathNotFoundError};
    const size_t fs = static_cast<size_t>(ft);
    const bool isIdx = isIndexElem(first);
    // A top-level array takes a new element at an index; a top-level object
    // a new member at a name; nothing else can be extended.
    if ((data[fs] == '{') == isIdx || (data[fs] != '{' && data[fs] != '[')) return {{}, KeyPathNotFoundError};
    const int64_t lt = lastToken(data);
    if (!emptyContainer(data, fs)) comp += ',';
    if (isIdx) {
      appendNested(comp, rest.subspan(1), setValue);
    } else {
      core::AppendJSONString(comp, first);
      comp += ':';
      appendNested(comp, rest.subspan(1), setValue);
    }
    return {splice(data, static_cast<size_t>(lt), comp, static_cast<size_t>(lt)), {}};
  }
  const size_t vs = static_cast<size_t>(start), ve = static_cast<size_t>(end);
  const uint8_t open = data[vs];
  if (isIndexElem(first)) {
    if (open == '[') {
      // An index past the end: one new element at the end of the array.
      if (!emptyContainer(data, vs)) comp += ',';
      appendNested(comp, rest.subspan(1), setValue);
      return {splice(data, ve - 1, comp, ve - 1), {}};
    }
    appendNested(comp, rest, setValue);
    return {splice(data, vs, comp, ve), {}};
  }
  if (open == '{' && !emptyContainer(data, vs)) {
    comp += ',';
    core::AppendJSONString(comp, first);
    comp += ':';
    appendNested(comp, rest.subspan(1), setValue);
    return {splice(data, ve - 1, comp, ve - 1), {}};
  }
  appendNested(comp, rest, setValue);
  return {splice(data, vs, comp, ve), {}};
}

namespace {

// Scanning back from the end of `d`: the offset of the first ",", or 0 at
// a "[" or "{" (or the start).
size_t findTokenStart(ByteView d, uint8_t token) {
  for (size_t i = d.size(); i > 0; --i) {
    const uint8_t c = d[i - 1];
    if (c == token) return i - 1;
    if (c == '[' || c == '{') return 0;
  }
  return 0;
}

// The offset of the opening quote of member `key` in the object region
// `d`, or -1.
int64_t findKeyStart(ByteView d, std::string_view key) {
  int64_t nt = nextToken(d);
  if (nt == -1) return -1;
  size_t i = static_cast<size_t>(nt);
  const size_t n = d.size();
  if (d[i] == '{' || d[i] == '[') ++i;
  std::vector<uint8_t> kbuf;
  std::string keyUnesc(key);
  if (auto [ku, err] = Unescape(StringToBytes(key), kbuf); !err) keyUnesc.assign(asText(ku));
  nameBuf name;
  while (i < n) {
    const uint8_t c = d[i];
    if (c == '"') {
      ++i;
      const size_t keyBegin = i;
      const strEnd se = stringEnd(d, i);
      if (se.end == -1) return -1;
      i += static_cast<size_t>(se.end);
      const size_t keyEnd = i - 1;
      const int64_t vo = nextToken(d, i);
      if (vo == -1) return -1;
      i += static_cast<size_t>(vo);
      if (d[i] == ':' && name.set(d.subspan(keyBegin, keyEnd - keyBegin), se.escaped) && name.view() == keyUnesc) {
        return static_cast<int64_t>(keyBegin - 1);
      }
      continue;
    }
    if (c == '[' || c == '{') {
      const int64_t e = blockEnd(d, i, c, c == '[' ? ']' : '}');
      if (e != -1) i += static_cast<size_t>(e);
    }
    ++i;
  }
  return -1;
}

}  // namespace

core::Bytes Delete(ByteView data, KeyPath keys) {
  if (keys.empty()) return core::Bytes::Empty();
  const auto unchanged = [&] { return core::Bytes::Copy(data); };
  const size_t n = data.size();
  size_t keyOffset = 0, endOffset = 0;
  if (!isIndexElem(keys.back())) {
    size_t rs = 0, re = n;
    if (keys.size() > 1) {
      internal parent = internalGet(data, keys.first(keys.size() - 1));
      if (parent.err) return unchanged();
      rs = static_cast<size_t>(parent.start);
      re = static_cast<size_t>(parent.end);
    }
    const ByteView region = data.subspan(rs, re - rs);
    const int64_t ks = findKeyStart(region, keys.back());
    if (ks == -1) return unchanged();
    keyOffset = rs + static_cast<size_t>(ks);
    internal member = internalGet(region, keys.last(1));
    if (member.err) return unchanged();
    endOffset = rs + static_cast<size_t>(member.end);
    const size_t te = endOffset + tokenEnd(data, endOffset);
    if (te >= n) return unchanged();
    const size_t ts = findTokenStart(data.first(keyOffset), ',');
    if (data[te] == ',') {
      endOffset = te + 1;
    } else if (data[te] == ' ' && te + 1 < n && data[te + 1] == ',') {
      endOffset = te + 2;
    } else if (data[te] == '}' && data[ts] == ',') {
      keyOffset = ts;
    }
  } else {
    internal elem = internalGet(data, keys);
    if (elem.err) return unchanged();
    keyOffset = static_cast<size_t>(elem.start);
    endOffset = static_cast<size_t>(elem.end);
    const size_t te = endOffset + tokenEnd(data, endOffset);
    if (te >= n) return unchanged();
    const size_t ts = findTokenStart(data.first(keyOffset), ',');
    if (data[te] == ',') {
      endOffset = te + 1;
    } else if (data[te] == ']' && data[ts] == ',') {
      keyOffset = ts;
    }
  }
  const int64_t prev = lastToken(data.first(keyOffset));
  size_t cut = 0;
  if (prev >= 0) {
    const int64_t nt = nextToken(data, endOffset);
    const bool closes = nt != -1 && data[endOffset + static_cast<size_t>(nt)] == '}';
    cut = closes && data[static_cast<size_t>(prev)] == ',' ? static_cast<size_t>(prev) : static_cast<size_t>(prev) + 1;
  }
  return splice(data, cut, {}, endOffset);
}

// ---- Value parsers -------------------------------------------------------------------------------

core::Result<bool> ParseBoolean(ByteView b) {
  const std::string_view s = asText(b);
  if (s == trueLiteral) return {true, {}};
  if (s == falseLiteral) return {false, {}};
  return {false, MalformedValueError};
}

core::Result<std::string> ParseString(ByteView b) {
  std::vector<uint8_t> buf;
  buf.reserve(std::max(b.size(), kStackBuf));
  auto [v, err] = Unescape(b, buf);
  if (err) return {{}, MalformedValueError};
  return {std::string(asText(v)), {}};
}

core::Result<double> ParseFloat(ByteView b) {
  const char* s = reinterpret_cast<const char*>(b.data());
  const char* e = s + b.size();
  double v = 0;
  auto [ptr, ec] = std::from_chars(s, e, v);
  if (b.empty() || ec != std::errc() || ptr != e) return {0, MalformedValueError};
  return {v, {}};
}

core::Result<int64_t> ParseInt(ByteView b) {
  if (b.empty()) return {0, MalformedValueError};
  bool neg = false;
  size_t i = 0;
  if (b[0] == '-') {
    neg = true;
    i = 1;
    if (b.size() == 1) return {0, MalformedValueError};
  }
  constexpr uint64_t kCut = UINT64_MAX / 10;
  uint64_t n = 0;
  for (; i < b.size(); ++i) {
    const uint8_t c = b[i];
    if (c < '0' || c > '9') return {0, MalformedValueError};
    if (n > kCut) return {0, OverflowIntegerError};
    const uint64_t m = n * 10;
    const uint64_t s = m + (c - '0');
    if (s < m) return {0, OverflowIntegerError};
    n = s;
  }
  constexpr uint64_t kMax = static_cast<uint64_t>(INT64_MAX);
  if (n > kMax) {
    if (neg && n == kMax + 1) return {INT64_MIN, {}};
    return {0, OverflowIntegerError};
  }
  const int64_t v = static_cast<int64_t>(n);
  return {neg ? -v : v, {}};
}

core::Result<ByteView> Unescape(ByteView in, std::vector<uint8_t>& out) {
  if (std::memchr(in.data(), '\\', in.size()) == nullptr) return {in, {}};
  out.resize(in.size());
  const int64_t n = unescapeInto(in, out.data());
  if (n < 0) return {{}, MalformedStringEscapeError};
  return {ByteView(out.data(), static_cast<size_t>(n)), {}};
}

size_t WriteToBuffer(std::span<uint8_t> buf, std::string_view s) noexcept {
  const size_t n = std::min(buf.size(), s.size());
  if (n > 0) std::memcpy(buf.data(), s.data(), n);
  return s.size();
}

// ---- Fuzz entry points ---------------------------------------------------------------------------

namespace {
constexpr std::string_view kTest[] = {"test"};
}

int FuzzParseString(ByteView data) {
  auto [s, err] = ParseString(data);
  return !err && !s.empty() ? 1 : 0;
}
int FuzzParseFloat(ByteView data) { return ParseFloat(data).err ? 0 : 1; }
int FuzzParseInt(ByteView data) { return ParseInt(data).err ? 0 : 1; }
int FuzzParseBool(ByteView data) { return ParseBoolean(data).err ? 0 : 1; }
int FuzzGetString(ByteView data) { return GetString(data, KeyPath(kTest)).err ? 0 : 1; }
int FuzzGetFloat(ByteView data) { return GetFloat(data, KeyPath(kTest)).err ? 0 : 1; }
int FuzzGetInt(ByteView data) { return GetInt(data, KeyPath(kTest)).err ? 0 : 1; }
int FuzzGetBoolean(ByteView data) { return GetBoolean(data, KeyPath(kTest)).err ? 0 : 1; }
int FuzzGetUnsafeString(ByteView data) { return GetUnsafeString(data, KeyPath(kTest)).err ? 0 : 1; }
int FuzzSet(ByteView data) { return Set(data, StringToBytes("\"new value\""), KeyPath(kTest)).err ? 0 : 1; }
int FuzzDelete(ByteView data) {
  (void)Delete(data, KeyPath(kTest));
  return 1;
}
int FuzzObjectEach(ByteView data) {
  (void)ObjectEach(data, [](ByteView, ByteView, ValueType, int64_t) { return core::Error{}; });
  return 1;
}
int FuzzEachKey(ByteView data) {
  static const std::vector<std::vector<std::string_view>> paths = {
      {"name"},
      {"order"},
      {"nested", "a"},
      {"nested", "b"},
      {"nested2", "a"},
      {"nested", "nested3", "b"},
      {"arr", "[1]", "b"},
      {"arrInt", "[3]"},
      {"arrInt", "[5]"},
      {"nested"},
      {"arr", "["},
      {"a\n", "b\n"},
  };
  (void)EachKey(
      data, [](int, ByteView, ValueType, const core::Error&) {}, paths);
  return 1;
}
int FuzzTokenStart(ByteView data) {
  for (size_t i = data.size(); i > 0; --i) {
    const uint8_t c = data[i - 1];
    if (c == '\t' || c == '\n' || c == '\r' || c == ',' || c == '[' || c == '{') break;
  }
  return 1;
}

}  // namespace jsonparser
