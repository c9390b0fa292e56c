#include "core/json.h"

#include "core/json_internal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/gofmt.h"

namespace core {

namespace {

constexpr char kJsonHex[] = "0123456789abcdef";
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes that go into a JSON string unchanged: printable ASCII (and DEL)
// except `"`, `\` and the HTML characters < > &.
constexpr bool JSONSafe(uint8_t b) {
  return b >= 0x20 && b < 0x80 && b != '"' && b != '\\' && b != '<' && b != '>' && b != '&';
}

constexpr std::array<int8_t, 256> MakeBase64Decode() {
  std::array<int8_t, 256> m{};
  for (auto& v : m) v = -1;
  for (int i = 0; i < 64; i++) m[static_cast<uint8_t>(kBase64Alphabet[i])] = static_cast<int8_t>(i);
  return m;
}
constexpr std::array<int8_t, 256> kBase64Decode = MakeBase64Decode();

// The JSON float layout shared by both widths: 'e' form gets its exponent
// cleaned from "e-07" to "e-7" (but "e+21" stays).
void AppendJSONNumber(std::string& out, double f, bool exp_form, int bits) {
  const size_t start = out.size();
  AppendFloat(out, f, exp_form ? 'e' : 'f', -1, bits);
  if (exp_form) {
    const size_t n = out.size() - start;
    const size_t e = out.size();
    if (n >= 4 && out[e - 4] == 'e' && out[e - 3] == '-' && out[e - 2] == '0') {
      out[e - 2] = out[e - 1];
      out.pop_back();
    }
  }
}

}  // namespace

void AppendJSONString(std::string& out, std::string_view s) {
  out.push_back('"');
  size_t start = 0;
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<uint8_t>(s[i]);
    if (b < 0x80) {
      if (JSONSafe(b)) {
        i++;
        continue;
      }
      out.append(s, start, i - start);
      out.push_back('\\');
      switch (b) {
        case '\\':
        case '"':
          out.push_back(static_cast<char>(b));
          break;
        case '\n':
          out.push_back('n');
          break;
        case '\r':
          out.push_back('r');
          break;
        case '\t':
          out.push_back('t');
          break;
        default:
          out += "u00";
          out.push_back(kJsonHex[b >> 4]);
          out.push_back(kJsonHex[b & 0xF]);
          break;
      }
      i++;
      start = i;
      continue;
    }
    DecodedRune d = DecodeRune(s.substr(i));
    if (d.rune == kRuneError && d.size == 1) {
      out.append(s, start, i - start);
      out += "\\ufffd";
      i++;
      start = i;
      continue;
    }
    // U+2028 and U+2029 end lines in JavaScript.
    if (d.rune == 0x2028 || d.rune == 0x2029) {
      out.append(s, start, i - start);
      out += "\\u202";
      out.push_back(kJsonHex[d.rune & 0xF]);
      i += d.size;
      start = i;
      continue;
    }
    i += d.size;
  }
  out.append(s, start, s.size() - start);
  out.push_back('"');
}

std::string JSONString(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  AppendJSONString(out, s);
  return out;
}

void AppendBase64(std::string& out, std::span<const uint8_t> b) {
  const size_t start = out.size();
  out.resize(start + (b.size() + 2) / 3 * 4);
  char* p = out.data() + start;
  size_t i = 0;
  for (; i + 3 <= b.size(); i += 3, p += 4) {
    const uint32_t v = (uint32_t{b[i]} << 16) | (uint32_t{b[i + 1]} << 8) | b[i + 2];
    p[0] = kBase64Alphabet[(v >> 18) & 0x3F];
    p[1] = kBase64Alphabet[(v >> 12) & 0x3F];
    p[2] = kBase64Alphabet[(v >> 6) & 0x3F];
    p[3] = kBase64Alphabet[v & 0x3F];
  }
  const size_t rest = b.size() - i;
  if (rest == 0) return;
  uint32_t v = uint32_t{b[i]} << 16;
  if (rest == 2) v |= uint32_t{b[i + 1]} << 8;
  p[0] = kBase64Alphabet[(v >> 18) & 0x3F];
  p[1] = kBase64Alphabet[(v >> 12) & 0x3F];
  p[2] = rest == 2 ? kBase64Alphabet[(v >> 6) & 0x3F] : '=';
  p[3] = '=';
}

std::string Base64(std::span<const uint8_t> b) {
  std::string out;
  AppendBase64(out, b);
  return out;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view src) {
  std::vector<uint8_t> out;
  out.reserve(src.size() / 4 * 3);
  const auto skip_newlines = [&](size_t& si) {
    while (si < src.size() && (src[si] == '\n' || src[si] == '\r')) si++;
  };
  size_t si = 0;
  for (;;) {
    // One group of four characters (newlines skipped), perhaps padded.
    uint8_t q[4] = {};
    int len = 4;
    bool padded = false;
    for (int j = 0; j < 4; j++) {
      if (si == src.size()) {
        if (j == 0) return out;
        return std::nullopt;  // a group cut short without padding
      }
      const char in = src[si++];
      const int8_t v = kBase64Decode[static_cast<uint8_t>(in)];
      if (v >= 0) {
        q[j] = static_cast<uint8_t>(v);
        continue;
      }
      if (in == '\n' || in == '\r') {
        j--;
        continue;
      }
      if (in != '=' || j < 2) return std::nullopt;
      if (j == 2) {
        // "==" is expected; the first '=' is consumed.
        skip_newlines(si);
        if (si == src.size() || src[si] != '=') return std::nullopt;
        si++;
      }
      skip_newlines(si);
      if (si < src.size()) return std::nullopt;  // data after the padding
      len = j;
      padded = true;
      break;
    }
    const uint32_t v = (uint32_t{q[0]} << 18) | (uint32_t{q[1]} << 12) | (uint32_t{q[2]} << 6) | q[3];
    out.push_back(static_cast<uint8_t>(v >> 16));
    if (len >= 3) out.push_back(static_cast<uint8_t>(v >> 8));
    if (len == 4) out.push_back(static_cast<uint8_t>(v));
    if (padded) return out;
  }
}

bool AppendJSONFloat(std::string& out, double f) {
  if (!std::isfinite(f)) return false;
  const double a = std::fabs(f);
  AppendJSONNumber(out, f, a != 0 && (a < 1e-6 || a >= 1e21), 64);
  return true;
}

bool AppendJSONFloat32(std::string& out, float f) {
  if (!std::isfinite(f)) return false;
  const float a = std::fabs(f);
  AppendJSONNumber(out, f, a != 0 && (a < 1e-6F || a >= 1e21F), 32);
  return true;
}

namespace {

// JSONPlainRun's body, inlined into the validator's string loop (most
// strings are short, and the call would cost as much as the scan).
[[gnu::always_inline]] inline size_t plainRun(const uint8_t* p, const uint8_t* end) noexcept {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  constexpr uint64_t kLows = 0x7F7F7F7F7F7F7F7FULL;
  // The high bit of each byte that is zero (exact: no borrow between bytes).
  auto zero = [](uint64_t x) { return ~(((x & kLows) + kLows) | x | kLows); };
  const uint8_t* q = p;
#if defined(__SSE2__)
  // Sixteen bytes at a time where the instructions exist: a byte is below
  // 0x20 when the unsigned minimum with 0x1F leaves it unchanged.
  const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), c1f = _mm_set1_epi8(0x1F);
  while (end - q >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)),
                                     _mm_cmpeq_epi8(_mm_min_epu8(v, c1f), v));
    if (const int m = _mm_movemask_epi8(hit); m != 0) {
      return static_cast<size_t>(q - p) + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(m)));
    }
    q += 16;
  }
#endif
  while (end - q >= 8) {
    uint64_t w;
    std::memcpy(&w, q, 8);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    // Below 0x20: the high bit clear and the low seven bits plus 0x60 not
    // reaching 0x80.
    const uint64_t control = ~(((w & kLows) + kOnes * 0x60) | w) & kHighs;
    const uint64_t hit = control | zero(w ^ (kOnes * '"')) | zero(w ^ (kOnes * '\\'));
    if (hit != 0) return static_cast<size_t>(q - p) + static_cast<size_t>(std::countr_zero(hit)) / 8;
    q += 8;
  }
  while (q < end && *q != '"' && *q != '\\' && *q >= 0x20) ++q;
  return static_cast<size_t>(q - p);
}

}  // namespace

size_t JSONPlainRun(const uint8_t* p, const uint8_t* end) noexcept { return plainRun(p, end); }

namespace {

constexpr size_t kMaxValidJSONDepth = 10000;

inline bool jsonBlank(uint8_t c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool jsonDigit(uint8_t c) noexcept { return c >= '0' && c <= '9'; }
inline bool jsonHex(uint8_t c) noexcept { return jsonDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Notes nothing.
struct noSpans {
  void open(size_t, const uint8_t*) {}
  void close(size_t, const uint8_t*) {}
};

// Notes the objects and arrays of at least `min` bytes (see ValidJSONSpans),
// in the order they open: each gets its place in `spans` when it opens and
// its end when it closes; the smaller ones are taken out at the end.
struct spanRecorder {
  static constexpr size_t kNear = 64;
  spanRecorder(const uint8_t* b, size_t m, std::vector<JSONSpan>& s) : base(b), min(m), spans(s) {}
  const uint8_t* base;
  size_t min;
  std::vector<JSONSpan>& spans;
  bool small = false;  // whether a container below `min` was closed
  // The places in `spans` of the open containers by depth (from 1): the
  // first levels in place, deeper ones in `far`.
  uint32_t near[kNear];  // each level written when it opens
  std::vector<uint32_t> far = {};
  uint32_t& at(size_t depth) {
    if (depth < kNear) return near[depth];
    if (far.size() <= depth - kNear) far.resize(depth - kNear + 1);
    return far[depth - kNear];
  }
  void open(size_t depth, const uint8_t* p) {
    at(depth) = static_cast<uint32_t>(spans.size());
    spans.push_back({static_cast<uint32_t>(p - base), 0});
  }
  // `p` is just past the closing bracket.
  void close(size_t depth, const uint8_t* p) {
    JSONSpan& s = spans[at(depth)];
    s.end = static_cast<uint32_t>(p - base);
    // (A container has two bytes at least: an end of 0 marks none.)
    if (s.end - s.start < min) {
      s.end = 0;
      small = true;
    }
  }
  // Takes out the spans of the small containers.
  void finish() {
    if (small) std::erase_if(spans, [](const JSONSpan& s) { return s.end == 0; });
  }
};

// A validating scanner over [p, end), one byte after another: one value at
// a time, containers kept as a bit stack (1: object) so nothing is
// allocated; `rec` hears of each container's opening and closing. The
// reference the validator below must agree with.
template <class Rec>
class validator {
 public:
  validator(const uint8_t* p, const uint8_t* end, Rec& rec) : p_(p), end_(end), rec_(rec) {}

  bool run() {
    skip();
    if (!value()) return false;
    skip();
    return p_ == end_;
  }

 private:
  void skip() {
    // Most documents are compact: a byte above the blanks ends it at once.
    while (p_ < end_ && *p_ <= ' ' && jsonBlank(*p_)) ++p_;
  }
  bool lit(std::string_view w) {
    if (static_cast<size_t>(end_ - p_) < w.size() || std::memcmp(p_, w.data(), w.size()) != 0) return false;
    p_ += w.size();
    return true;
  }
  bool string() {
    ++p_;  // the opening quote
    while (true) {
      while (p_ < end_ && *p_ != '"' && *p_ != '\\' && *p_ >= 0x20) ++p_;
      if (p_ == end_) return false;
      const uint8_t c = *p_;
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      // A backslash.
      if (end_ - p_ < 2) return false;
      switch (p_[1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
          p_ += 2;
          break;
        case 'u':
          if (end_ - p_ < 6 || !jsonHex(p_[2]) || !jsonHex(p_[3]) || !jsonHex(p_[4]) || !jsonHex(p_[5])) return false;
          p_ += 6;
          break;
        default:
          return false;
      }
    }
  }
  bool number() {
    if (*p_ == '-') ++p_;
    if (p_ == end_) return false;
    if (*p_ == '0') {
      ++p_;
    } else if (jsonDigit(*p_)) {
      while (p_ < end_ && jsonDigit(*p_)) ++p_;
    } else {
      return false;
    }
    if (p_ < end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !jsonDigit(*p_)) return false;
      while (p_ < end_ && jsonDigit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !jsonDigit(*p_)) return false;
      while (p_ < end_ && jsonDigit(*p_)) ++p_;
    }
    return true;
  }
  bool push(bool object) {
    if (depth_ >= kMaxValidJSONDepth) return false;
    const size_t w = depth_ / 64, b = depth_ % 64;
    // A word is written whole when its first level opens, so the stack
    // needs no clearing beforehand.
    const uint64_t bit = uint64_t{object} << b;
    stack_[w] = b == 0 ? bit : (stack_[w] & ~(uint64_t{1} << b)) | bit;
    ++depth_;
    object_ = object;
    return true;
  }
  void pop() {
    --depth_;
    if (depth_ > 0) object_ = (stack_[(depth_ - 1) / 64] >> ((depth_ - 1) % 64)) & 1;
  }
  // Whether the innermost open container is an object.
  bool top() const { return object_; }

  // One value, containers included, without recursion.
  bool value() {
    while (true) {
      // Read a value's start.
      if (p_ == end_) return false;
      const uint8_t c = *p_;
      if (c == '{' || c == '[') {
        if (!push(c == '{')) return false;
        rec_.open(depth_, p_);
        ++p_;
        skip();
        if (p_ < end_ && *p_ == (c == '{' ? '}' : ']')) {
          ++p_;
          rec_.close(depth_, p_);
          pop();
        } else if (c == '{') {
          if (!member()) return false;
          continue;
        } else {
          continue;
        }
      } else if (c == '"') {
        if (!string()) return false;
      } else if (c == '-' || jsonDigit(c)) {
        if (!number()) return false;
      } else if (!lit("true") && !lit("false") && !lit("null")) {
        return false;
      }
      // After a value: close containers or move to the next element.
      while (true) {
        if (depth_ == 0) return true;
        skip();
        if (p_ == end_) return false;
        if (*p_ == ',') {
          ++p_;
          skip();
          if (top() && !member()) return false;
          break;
        }
        if (*p_ != (top() ? '}' : ']')) return false;
        ++p_;
        rec_.close(depth_, p_);
        pop();
      }
    }
  }
  // A member's name and colon; leaves p_ at the value.
  bool member() {
    if (p_ == end_ || *p_ != '"' || !string()) return false;
    skip();
    if (p_ == end_ || *p_ != ':') return false;
    ++p_;
    skip();
    return true;
  }

  const uint8_t* p_;
  const uint8_t* end_;
  size_t depth_ = 0;
  bool object_ = false;
  uint64_t stack_[(kMaxValidJSONDepth + 63) / 64];  // written before read (see push)
  Rec& rec_;
};

// ---- The validator ------------------------------------------------------------------------------
//
// The reference's grammar with the state kept in the code's place (each
// label below is one state) rather than in variables, the checks of the
// common compact forms first, and strings taken sixteen or eight bytes at
// a time. A document is read in order, so the time goes mostly into the
// chain of steps from one token's end to the next one's: a string's end is
// read off its quotes alone, and a compact member "name":"value" whole.

// Past the blanks from p (which is below end and at most ' ').
[[gnu::noinline]] const uint8_t* skipBlanks(const uint8_t* p, const uint8_t* end) noexcept {
  while (p < end && *p <= ' ' && jsonBlank(*p)) ++p;
  return p;
}

// The rest of a string from p (just past its opening quote): past its
// closing quote, or null when it has none or holds a control byte or a
// wrong escape.
inline const uint8_t* stringEnd(const uint8_t* p, const uint8_t* end) noexcept {
#if defined(__SSE2__)
  // Most strings end within sixteen bytes and hold no escape: one test
  // for those.
  if (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // The quotes apart from the other special bytes: the string's end is
    // read off the quotes alone, one step less on the way to the next
    // token, and the others are only checked for before it.
    const auto quote = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
    const auto other = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\\')), _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v))));
    // The bits below the first quote (all of them without one).
    const unsigned before = (quote - 1) & ~quote;
    if ((other & before) == 0) {
      if (quote != 0) return p + std::countr_zero(quote) + 1;
      p += 16;
    } else {
      p += std::countr_zero(other);
    }
  }
#endif
  while (true) {
    p += plainRun(p, end);
    if (p == end) return nullptr;
    const uint8_t c = *p;
    if (c == '"') return p + 1;
    if (c < 0x20) return nullptr;
    // A backslash.
    if (end - p < 2) return nullptr;
    switch (p[1]) {
      case '"':
      case '\\':
      case '/':
      case 'b':
      case 'f':
      case 'n':
      case 'r':
      case 't':
        p += 2;
        break;
      case 'u':
        if (end - p < 6 || !jsonHex(p[2]) || !jsonHex(p[3]) || !jsonHex(p[4]) || !jsonHex(p[5])) return nullptr;
        p += 6;
        break;
      default:
        return nullptr;
    }
  }
}

// The rest of a number from p (its first byte, '-' or a digit): past it,
// or null when it breaks the grammar. What follows is the caller's matter.
inline const uint8_t* numberEnd(const uint8_t* p, const uint8_t* end) noexcept {
  if (*p == '-') {
    ++p;
    if (p == end) return nullptr;
  }
  if (*p == '0') {
    ++p;
  } else if (jsonDigit(*p)) {
    ++p;
    while (p < end && jsonDigit(*p)) ++p;
  } else {
    return nullptr;
  }
  if (p < end && *p == '.') {
    ++p;
    if (p == end || !jsonDigit(*p)) return nullptr;
    ++p;
    while (p < end && jsonDigit(*p)) ++p;
  }
  if (p < end && (*p | 0x20) == 'e') {
    ++p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    if (p == end || !jsonDigit(*p)) return nullptr;
    ++p;
    while (p < end && jsonDigit(*p)) ++p;
  }
  return p;
}

template <class Rec>
bool fastValid(const uint8_t* p, const uint8_t* const end, Rec& rec) noexcept {
  size_t depth = 0;
  bool object = false;  // whether the innermost open container is one
  uint64_t stack[(kMaxValidJSONDepth + 63) / 64];  // 1: object; a word written whole when its first level opens
  // Past the blanks at p, if any (one test for the compact forms).
#define VARNETTA_SKIP_BLANKS()                        \
  do {                                                \
    if (p < end && *p <= ' ') p = skipBlanks(p, end); \
  } while (0)

  VARNETTA_SKIP_BLANKS();
  if (p == end) return false;
  // Each label is a state. valueHere: a value starts at p (< end), perhaps
  // after blanks.
valueHere:
  // Strings first, the commonest values, without the table jump.
  if (*p == '"') {
    p = stringEnd(p + 1, end);
    if (p == nullptr) return false;
    goto after;
  }
  switch (*p) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
      p = skipBlanks(p, end);
      if (p == end) return false;
      goto valueHere;
    case '{':
    case '[': {
      if (depth >= kMaxValidJSONDepth) return false;
      object = *p == '{';
      const size_t w = depth / 64, bit = depth % 64;
      const uint64_t v = uint64_t{object} << bit;
      stack[w] = bit == 0 ? v : (stack[w] & ~(uint64_t{1} << bit)) | v;
      ++depth;
      rec.open(depth, p);
      ++p;
      if (p == end) return false;
      if (*p <= ' ') {
        p = skipBlanks(p, end);
        if (p == end) return false;
      }
      if (*p == (object ? '}' : ']')) {
        ++p;
        goto close;
      }
      if (object) goto nameHere;
      goto valueHere;
    }
    case 't':
      if (end - p < 4 || std::memcmp(p, "true", 4) != 0) return false;
      p += 4;
      goto after;
    case 'f':
      if (end - p < 5 || std::memcmp(p, "false", 5) != 0) return false;
      p += 5;
      goto after;
    case 'n':
      if (end - p < 4 || std::memcmp(p, "null", 4) != 0) return false;
      p += 4;
      goto after;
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
      p = numberEnd(p, end);
      if (p == nullptr) return false;
      goto after;
    default:
      return false;
  }
  // after: a value ended just before p.
after:
  if (depth == 0) {
    VARNETTA_SKIP_BLANKS();
    return p == end;
  }
  if (p == end) return false;
  if (*p <= ' ') {
    p = skipBlanks(p, end);
    if (p == end) return false;
  }
  if (*p == ',') {
    ++p;
    if (p == end) return false;
    if (object) goto nameHere;
    goto valueHere;
  }
  if (*p != (object ? '}' : ']')) return false;
  ++p;
  // close: the innermost container's closing bracket is just before p.
close:
  rec.close(depth, p);
  --depth;
  if (depth > 0) object = (stack[(depth - 1) / 64] >> ((depth - 1) % 64)) & 1;
  goto after;
  // nameHere: a member's name should start at p (< end), perhaps after
  // blanks.
nameHere:
  if (*p != '"') {
    if (*p > ' ') return false;
    p = skipBlanks(p, end);
    if (p == end || *p != '"') return false;
  }
#if defined(__SSE2__)
  // The compact member "name":"value" whole from the 32 bytes after the
  // name's opening quote: both strings' ends are read off one set of quote
  // bits, rather than the value's waiting for the name's.
  if (end - p > 34) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 17));
    const __m128i quoteChar = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), c1f = _mm_set1_epi8(0x1F);
    const auto bits = [](__m128i lo, __m128i hi) {
      return static_cast<uint32_t>(_mm_movemask_epi8(lo)) | (static_cast<uint32_t>(_mm_movemask_epi8(hi)) << 16);
    };
    const uint32_t quote = bits(_mm_cmpeq_epi8(v0, quoteChar), _mm_cmpeq_epi8(v1, quoteChar));
    const uint32_t other = bits(_mm_or_si128(_mm_cmpeq_epi8(v0, backslash), _mm_cmpeq_epi8(_mm_min_epu8(v0, c1f), v0)),
                                _mm_or_si128(_mm_cmpeq_epi8(v1, backslash), _mm_cmpeq_epi8(_mm_min_epu8(v1, c1f), v1)));
    // Bit i stands for p[1 + i]; the name ends at its first quote, when no
    // backslash or control byte comes before it.
    const auto nameEnd = static_cast<unsigned>(std::countr_zero(quote));
    if (quote != 0 && (other & ((uint32_t{1} << nameEnd) - 1)) == 0) {
      const uint8_t* const colon = p + 2 + nameEnd;  // (at most p + 33)
      if (colon[0] == ':' && colon[1] == '"') {
        // The quotes after the value's opening one (bit nameEnd + 2).
        const uint32_t later = quote & ~static_cast<uint32_t>((uint64_t{8} << nameEnd) - 1);
        const auto valueEnd = static_cast<unsigned>(std::countr_zero(later));
        if (later != 0 && (other & ((uint32_t{1} << valueEnd) - 1)) == 0) {
          p += 2 + valueEnd;
          goto after;
        }
        p = stringEnd(colon + 2, end);
        if (p == nullptr) return false;
        goto after;
      }
      p = colon;
      goto nameEnded;
    }
  }
#endif
  p = stringEnd(p + 1, end);
  if (p == nullptr) return false;
  // nameEnded: p is just past a member's name.
nameEnded:
  if (p < end && *p == ':') {
    ++p;
  } else {
    VARNETTA_SKIP_BLANKS();
    if (p == end || *p != ':') return false;
    ++p;
  }
  if (p == end) return false;
  goto valueHere;
#undef VARNETTA_SKIP_BLANKS
}

}  // namespace

namespace {

template <bool Bytewise>
bool validJSON(std::string_view s) noexcept {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  noSpans none;
  if constexpr (Bytewise) {
    validator v(p, p + s.size(), none);
    return v.run();
  } else {
    return fastValid(p, p + s.size(), none);
  }
}

template <bool Bytewise>
bool validJSONSpans(std::string_view s, size_t minBytes, std::vector<JSONSpan>& spans) {
  spans.clear();
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  if (s.size() > UINT32_MAX) return validJSON<Bytewise>(s);
  spanRecorder rec(p, minBytes, spans);
  bool ok;
  if constexpr (Bytewise) {
    validator v(p, p + s.size(), rec);
    ok = v.run();
  } else {
    ok = fastValid(p, p + s.size(), rec);
  }
  if (!ok) {
    spans.clear();
    return false;
  }
  rec.finish();
  return true;
}

}  // namespace

bool ValidJSON(std::string_view s) noexcept { return validJSON<false>(s); }

bool ValidJSONSpans(std::string_view s, size_t minBytes, std::vector<JSONSpan>& spans) {
  return validJSONSpans<false>(s, minBytes, spans);
}

bool ValidJSONBytewise(std::string_view s) noexcept { return validJSON<true>(s); }

bool ValidJSONSpansBytewise(std::string_view s, size_t minBytes, std::vector<JSONSpan>& spans) {
  return validJSONSpans<true>(s, minBytes, spans);
}

Error CheckJSONDepth(std::string_view s) noexcept {
  size_t depth = 0;
  bool inString = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped byte cannot end the string
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > kMaxJSONDepth) return ErrJSONTooDeep;
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return {};
}

}  // namespace core
