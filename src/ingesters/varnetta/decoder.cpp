// ingesters/varnetta/decoder.cpp: the log command's JSON output, event by
// event; and the event's own time.
#include "ingesters/varnetta/decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/ascii.h"
#include "core/bufio.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingesters/varnetta/event_scan.h"

namespace ingesters::varnetta {

namespace {

constexpr size_t kBufSize = 65536;
// A read that fills the buffer doubles it, up to the size the command's
// output pipe can have (1 MiB on Linux): a busy command's output is then
// taken in few large reads.
constexpr size_t kMaxBufSize = 1 << 20;
// Events are compacted one after another into shared chunks, each event's
// bytes a view into its chunk; a chunk is left for a new one when less
// than kMinRoom is free. The first chunk has 16 KiB, each next one twice
// as much up to this size. A chunk lives as long as any of its events, so
// its size bounds what a lone survivor of a filtered stream keeps alive in
// a queue: 64 KiB already makes the allocation a rare event per event.
constexpr size_t kChunkSize = 65536;
constexpr size_t kMinRoom = 4096;
constexpr size_t kLinePiece = 4096;  // a preamble line is read in pieces of at most this

constexpr size_t kMaxDepth = 10000;
constexpr int kMaxEmptyReads = 100;

constexpr auto kSpace = [] {
  std::array<bool, 256> t{};
  t[' '] = t['\t'] = t['\n'] = t['\r'] = true;
  return t;
}();
bool isSpace(uint8_t c) noexcept { return kSpace[c]; }
bool isDigit(uint8_t c) noexcept { return c >= '0' && c <= '9'; }
bool isHex(uint8_t c) noexcept { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The byte is quoted as the rune of that value ('x', '\n', '\x01', 0xC3 as
// 'Ã'), as the JSON scanner's messages show it.
core::Error syntaxError(uint8_t c, std::string_view context) {
  return core::Error("invalid character " + core::QuoteRune(c) + " " + std::string(context));
}

}  // namespace

// ---- limitReader ------------------------------------------------------------------------------

core::Result<int64_t> limitReader::Read(std::span<uint8_t> p) {
  if (n_ <= 0) return {0, errEventTooLarge};
  if (static_cast<int64_t>(p.size()) > n_) p = p.first(static_cast<size_t>(n_));
  auto [n, err] = r_->Read(p);
  if (n > 0) n_ -= n;
  return {n, err};
}

// ---- eventDecoder -------------------------------------------------------------------------------

eventDecoder::eventDecoder(core::Reader* r, int64_t maxSize, std::function<void(std::string_view)> preamble)
    : r_(r), lr_(r, maxSize), maxSize_(maxSize), preamble_(std::move(preamble)), buf_(kBufSize + kScanInSlack) {}

bool eventDecoder::fill() {
  if (pos_ < end_) return true;
  if (err_) return false;
  pos_ = end_ = 0;
  // The buffer has kScanInSlack bytes past its room for reading, which the
  // block scan may load (and ignore).
  size_t room = buf_.size() - kScanInSlack;
  if (grow_) {
    grow_ = false;
    room = std::min(2 * room, kMaxBufSize);
    buf_.resize(room + kScanInSlack);
  }
  return readInto(room);
}

bool eventDecoder::readInto(size_t room) {
  const std::span<uint8_t> into(buf_.data() + end_, room - end_);
  for (int i = 0; i < kMaxEmptyReads; ++i) {
    auto [n, err] = limited_ ? lr_.Read(into) : r_->Read(into);
    if (n > 0) {
      end_ += static_cast<size_t>(n);
      if (end_ == room && room < kMaxBufSize) grow_ = true;
      // An error that came with bytes is reported once they are used up.
      if (err) err_ = err;
      return true;
    }
    if (err) {
      err_ = err;
      return false;
    }
  }
  err_ = core::ErrNoProgress;
  return false;
}

bool eventDecoder::peek(uint8_t& c) {
  if (pos_ >= end_ && !fill()) return false;
  c = buf_[pos_];
  return true;
}

bool eventDecoder::skipSpace(uint8_t& c) {
  for (;;) {
    while (pos_ < end_) {
      c = buf_[pos_];
      if (!isSpace(c)) return true;
      ++pos_;
    }
    if (!fill()) return false;
  }
}

lineRead eventDecoder::readLine(int64_t max) {
  lineRead out;
  while (out.consumed < max) {
    if (pos_ >= end_ && !fill()) {
      out.err = err_;
      return out;
    }
    const size_t avail = std::min(end_ - pos_, kLinePiece);
    const uint8_t* p = buf_.data() + pos_;
    const auto* nl = static_cast<const uint8_t*>(std::memchr(p, '\n', avail));
    const size_t piece = nl != nullptr ? static_cast<size_t>(nl - p) + 1 : avail;
    const int64_t room = max - static_cast<int64_t>(out.text.size());
    if (room > 0) {
      out.text.append(reinterpret_cast<const char*>(p), std::min<size_t>(piece, static_cast<size_t>(room)));
    }
    pos_ += piece;
    out.consumed += static_cast<int64_t>(piece);
    if (nl != nullptr) return out;
  }
  return out;
}

core::Error eventDecoder::start() {
  int64_t count = 0;
  uint8_t c = 0;
  for (;;) {
    if (!peek(c)) return err_;
    if (isSpace(c)) {
      ++pos_;
      continue;
    }
    if (c == '[' || c == '{') break;
    lineRead line = readLine(kMaxPreamble - count);
    const std::string_view trimmed = core::TrimSpace(line.text);
    if (!trimmed.empty() && preamble_) preamble_(trimmed);
    if (line.err) return line.err;
    count += line.consumed;
    if (count >= kMaxPreamble) return errPreambleTooLarge;
  }
  // From here on reads go through the allowance; what is already buffered
  // belongs to the first event and counts against it.
  limited_ = true;
  lr_.reset(maxSize_ - static_cast<int64_t>(end_ - pos_));
  if (c == '[') {
    ++pos_;
    inArray_ = true;
  }
  started_ = true;
  return {};
}

core::Result<core::Bytes> eventDecoder::Next() {
  if (sticky_) return {core::Bytes(), sticky_};
  auto fail = [&](core::Error err) {
    sticky_ = err;
    return core::Result<core::Bytes>{core::Bytes(), err};
  };
  if (!started_) {
    if (core::Error err = start()) return fail(err);
  } else {
    lr_.reset(maxSize_);
  }
  uint8_t c = 0;
  if (!skipSpace(c)) return fail(err_);
  if (inArray_) {
    if (c == ']') {
      ++pos_;
      return fail(core::ErrEOF);
    }
    if (!firstElement_) {
      if (c != ',') return fail(syntaxError(c, "after array element"));
      ++pos_;
    }
    firstElement_ = false;
  }
  if (!scanBuffered()) {
    if (core::Error err = readValue()) return fail(err);
  }
  // The event stays where it was compacted; the next one follows it.
  core::Bytes ev = core::Bytes::View(chunk_, chunk_.get() + base_, outLen_);
  base_ += outLen_;
  outLen_ = 0;
  return {std::move(ev), {}};
}

namespace {

// The scanners of readValue are lambdas over the read and write pointers;
// inlined, the pointers stay in registers.
#define VARNETTA_INLINE __attribute__((always_inline))

// The SWAR helpers below work on eight bytes read little-endian, so the
// first byte of the text is the lowest byte of the word.
constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighs = 0x8080808080808080ULL;
constexpr uint64_t kLows7 = 0x7F7F7F7F7F7F7F7FULL;

uint64_t loadWord(const uint8_t* p) noexcept {
  uint64_t w;
  std::memcpy(&w, p, 8);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

// The high bit of each byte of `w` that is zero, and of no other byte.
uint64_t zeroBytes(uint64_t w) noexcept { return ~(((w & kLows7) + kLows7) | w | kLows7); }

// The number of leading bytes of `w` whose high bit is set in `mask`.
size_t leadingSet(uint64_t mask) noexcept {
  const uint64_t clear = ~mask & kHighs;
  return clear == 0 ? 8 : static_cast<size_t>(std::countr_zero(clear)) / 8;
}

// The length of the run of JSON white space at the start of [p, e); most
// runs are empty or short (a line end and an indentation, a blank around
// ':').
size_t spaceRun(const uint8_t* p, const uint8_t* e) noexcept {
  const uint8_t* q = p;
  if (q == e || !isSpace(q[0])) return 0;
  if (e - q < 2 || !isSpace(q[1])) return 1;
#if defined(__SSE2__)
  while (e - q >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i space =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                     _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))));
    const auto other = static_cast<unsigned>(~_mm_movemask_epi8(space)) & 0xFFFFu;
    if (other != 0) return static_cast<size_t>(q - p) + static_cast<size_t>(std::countr_zero(other));
    q += 16;
  }
#endif
  while (e - q >= 8) {
    const uint64_t w = loadWord(q);
    const uint64_t space = zeroBytes(w ^ (kOnes * ' ')) | zeroBytes(w ^ (kOnes * '\n')) |
                           zeroBytes(w ^ (kOnes * '\t')) | zeroBytes(w ^ (kOnes * '\r'));
    const size_t n = leadingSet(space);
    q += n;
    if (n < 8) return static_cast<size_t>(q - p);
  }
  while (q < e && isSpace(*q)) ++q;
  return static_cast<size_t>(q - p);
}

// Copies the run of decimal digits at the start of [p, e) to `o` and returns
// its length. `o` must have room for e - p bytes: whole words are stored
// before they are tested.
size_t copyDigits(const uint8_t* p, const uint8_t* e, uint8_t* o) noexcept {
  const uint8_t* q = p;
  while (e - q >= 8) {
    const uint64_t w = loadWord(q);
    std::memcpy(o + (q - p), q, 8);
    // A digit has the high nibble 3 and a low nibble below 10 (adding 6
    // to a low nibble of 10 or more carries into bit 4; never further).
    const uint64_t high3 = zeroBytes((w & (kOnes * 0xF0)) ^ (kOnes * 0x30));
    const uint64_t lowBig = (((w & (kOnes * 0x0F)) + kOnes * 6) & (kOnes * 0x10)) << 3;
    const size_t n = leadingSet(high3 & ~lowBig);
    q += n;
    if (n < 8) return static_cast<size_t>(q - p);
  }
  while (q < e && isDigit(*q)) {
    o[q - p] = *q;
    ++q;
  }
  return static_cast<size_t>(q - p);
}

// Copies the n bytes at p to o: in whole words while they stay inside
// [p, e), as `o` has room for e - p bytes.
void copyRun(uint8_t* o, const uint8_t* p, size_t n, const uint8_t* e) noexcept {
  if (static_cast<size_t>(e - p) < ((n + 7) & ~size_t{7})) {
    std::memcpy(o, p, n);
    return;
  }
  for (size_t i = 0; i < n; i += 8) std::memcpy(o + i, p + i, 8);
}

}  // namespace

size_t eventDecoder::reserveOut(size_t want) {
  const size_t room = chunkCap_ - base_ - outLen_;
  if (room >= std::min(want, kMinRoom)) return std::min(want, room);
  // A new chunk, the event so far moved to its start. An event that
  // outgrows chunks gets one of its own, doubled as it grows.
  newChunk(std::max({chunkSize_, 2 * outLen_ + kMinRoom}));
  return std::min(want, chunkCap_ - outLen_);
}

void eventDecoder::newChunk(size_t cap) {
  chunkSize_ = std::min(2 * chunkSize_, kChunkSize);
  // The bytes apart from the reference counts: a chunk of exactly 64 KiB
  // then fills the allocator's 64 KiB size class, where one with the counts
  // in front would take the next class up (80 KiB with jemalloc).
  std::shared_ptr<uint8_t[]> grown(new uint8_t[cap]);
  if (outLen_ > 0) std::memcpy(grown.get(), chunk_.get() + base_, outLen_);
  chunk_ = std::move(grown);
  chunkCap_ = cap;
  base_ = 0;
}

bool eventDecoder::scanBuffered() {
  // The event's first byte, if it is buffered.
  size_t at = pos_;
  while (at < end_ && isSpace(buf_[at])) ++at;
  if (at == end_ || buf_[at] != '{') return false;
  pos_ = at;
  bool fresh = false;  // a new chunk was taken for this event
  int reads = 0;
  for (;;) {
    const size_t avail = end_ - pos_;
    const size_t room = chunkCap_ - base_;
    const size_t window = room > kScanOutSlack ? std::min(avail, room - kScanOutSlack) : 0;
    if (window > 0) {
      const scanResult r = scanEvent(buf_.data() + pos_, buf_.data() + pos_ + window, chunk_.get() + base_);
      if (r.kind == scanResult::kDone) {
        pos_ += r.consumed;
        outLen_ = r.written;
        hint_ = r.hint;
        return true;
      }
      if (r.kind == scanResult::kFail) return false;
    }
    if (window < avail) {
      // The chunk's room ends before the buffered bytes: the event may fit
      // in a new chunk.
      if (fresh) return false;
      newChunk(chunkSize_);
      fresh = true;
      continue;
    }
    // The buffer ends inside the event: its rest is read after it, as the
    // exact reader would read it (a few times at most: an event that comes
    // in small pieces is left to that reader, which reads it only once).
    if (++reads > 2 || !readMore()) return false;
  }
}

bool eventDecoder::readMore() {
  if (err_) return false;
  const size_t room = buf_.size() - kScanInSlack;
  if (pos_ > 0) {
    std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
  }
  if (end_ == room) return false;  // an event longer than the buffer
  return readInto(room);
}

// A value, compacted into the chunk after base_. States say what the next
// significant byte may be.
//
// The bytes are read through the pointer p up to e and written through o.
// Compaction never writes more than it reads, so e is set no further than
// the room left for output (the buffered output may go on beyond it) and
// no write checks for room: at e, `more` makes room or reads on.
core::Error eventDecoder::readValue() {
  enum State { kValue, kObjectFirst, kObjectKey, kColon, kObjectNext, kArrayFirst, kArrayNext };
  outLen_ = 0;
  stack_.clear();
  hint_ = timestampHint{};
  bool keyIsTimestamp = false;  // the last top-level key read was "timestamp"
  State st = kValue;
  const uint8_t* p = nullptr;
  const uint8_t* e = nullptr;
  uint8_t* o = nullptr;
  auto load = [&]() VARNETTA_INLINE {
    const size_t n = reserveOut(end_ - pos_);
    p = buf_.data() + pos_;
    e = p + n;
    o = chunk_.get() + base_ + outLen_;
  };
  auto save = [&]() VARNETTA_INLINE {
    pos_ = static_cast<size_t>(p - buf_.data());
    outLen_ = static_cast<size_t>(o - (chunk_.get() + base_));
  };
  // The next bytes once [p, e) is used up; false at the end of the output
  // or on a read error (err_).
  auto more = [&]() VARNETTA_INLINE -> bool {
    save();
    if (pos_ >= end_ && !fill()) return false;
    load();
    return true;
  };
  auto have = [&]() VARNETTA_INLINE -> bool { return p < e || more(); };
  auto eof = [&]() -> core::Error { return err_ == core::ErrEOF ? core::ErrUnexpectedEOF : err_; };
  auto outAt = [&]() VARNETTA_INLINE { return static_cast<size_t>(o - (chunk_.get() + base_)); };
  load();

  // Scanners of the scalar values, each called at the value's first byte;
  // each ends with the value complete in the chunk or an error.
  bool escaped = false;  // the last string scanned held an escape
  auto scanString = [&]() VARNETTA_INLINE -> core::Error {
    escaped = false;
    *o++ = *p++;
    for (;;) {
      if (!have()) return eof();
      const size_t n = core::JSONPlainRun(p, e);
      copyRun(o, p, n, e);
      o += n;
      p += n;
      if (p == e) continue;
      const uint8_t b = *p;
      if (b == '"') {
        *o++ = *p++;
        return {};
      }
      if (b < 0x20) return syntaxError(b, "in string literal");
      // An escape: the backslash, then one of the allowed letters or a \u
      // with four hexadecimal digits.
      escaped = true;
      *o++ = *p++;
      if (!have()) return eof();
      const uint8_t x = *p;
      switch (x) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
          *o++ = *p++;
          continue;
        case 'u':
          break;
        default:
          return syntaxError(x, "in string escape code");
      }
      *o++ = *p++;
      for (int k = 0; k < 4; ++k) {
        if (!have()) return eof();
        if (!isHex(*p)) return syntaxError(*p, "in \\u hexadecimal character escape");
        *o++ = *p++;
      }
    }
  };
  // A number ends at the first byte that cannot continue it (not taken) or
  // at the end of the output.
  auto scanNumber = [&]() VARNETTA_INLINE -> core::Error {
    auto endOrErr = [&]() -> core::Error { return err_ == core::ErrEOF ? core::Error() : err_; };
    // Takes digits up to the first other byte: false when the output ended
    // first (the error to return is then endOrErr()).
    auto digits = [&]() VARNETTA_INLINE -> bool {
      for (;;) {
        const size_t n = copyDigits(p, e, o);
        o += n;
        p += n;
        if (p < e) return true;
        if (!more()) return false;
      }
    };
    if (*p == '-') {
      *o++ = *p++;
      if (!have()) return eof();
      if (!isDigit(*p)) return syntaxError(*p, "in numeric literal");
    }
    if (*p == '0') {
      *o++ = *p++;
    } else if (!digits()) {
      return endOrErr();
    }
    if (!have()) return endOrErr();
    if (*p == '.') {
      *o++ = *p++;
      if (!have()) return eof();
      if (!isDigit(*p)) return syntaxError(*p, "after decimal point in numeric literal");
      if (!digits()) return endOrErr();
    }
    if (*p == 'e' || *p == 'E') {
      *o++ = *p++;
      if (!have()) return eof();
      if (*p == '+' || *p == '-') {
        *o++ = *p++;
        if (!have()) return eof();
      }
      if (!isDigit(*p)) return syntaxError(*p, "in exponent of numeric literal");
      if (!digits()) return endOrErr();
    }
    return {};
  };
  auto scanLiteral = [&](std::string_view word) -> core::Error {
    for (size_t k = 0; k < word.size(); ++k) {
      if (!have()) return eof();
      const uint8_t b = *p;
      if (b != static_cast<uint8_t>(word[k])) {
        if (k == 0) return syntaxError(b, "looking for beginning of value");
        return syntaxError(
            b, core::Sprintf("in literal %s (expecting %s)", word, core::QuoteRune(static_cast<uint8_t>(word[k]))));
      }
      *o++ = *p++;
    }
    return {};
  };
  // Ends the innermost container with its closing byte; a value is then complete.
  auto close = [&]() VARNETTA_INLINE {
    *o++ = *p++;
    stack_.pop_back();
    return true;
  };
  auto open = [&]() VARNETTA_INLINE -> core::Error {
    if (stack_.size() >= kMaxDepth) return core::Error("exceeded max depth");
    stack_.push_back(*p);
    *o++ = *p++;
    return {};
  };

  for (;;) {
    for (;;) {
      p += spaceRun(p, e);
      if (p < e) break;
      if (!more()) return eof();
    }
    const uint8_t c = *p;
    bool done = false;  // a value was completed
    switch (st) {
      case kArrayFirst:
        if (c == ']') {
          done = close();
          break;
        }
        [[fallthrough]];
      case kValue:
        if (stack_.empty() && c != '{') hint_.usable = false;  // not an object: the full reader says why
        if (c == '"') {
          if (core::Error err = scanString()) return err;
          done = true;
        } else if (c == '-' || isDigit(c)) {
          if (core::Error err = scanNumber()) return err;
          done = true;
        } else if (c == '{') {
          if (core::Error err = open()) return err;
          st = kObjectFirst;
        } else if (c == '[') {
          if (core::Error err = open()) return err;
          st = kArrayFirst;
        } else if (c == 't' || c == 'f' || c == 'n') {
          if (core::Error err = scanLiteral(c == 't' ? "true" : c == 'f' ? "false" : "null")) return err;
          done = true;
        } else {
          return syntaxError(c, "looking for beginning of value");
        }
        break;
      case kObjectFirst:
        if (c == '}') {
          done = close();
          break;
        }
        [[fallthrough]];
      case kObjectKey:
        if (c != '"') return syntaxError(c, "looking for beginning of object key string");
        if (stack_.size() == 1) {
          // A top-level key: note whether it names the event's time.
          const size_t from = outAt() + 1;
          if (core::Error err = scanString()) return err;
          const std::string_view key(reinterpret_cast<const char*>(chunk_.get() + base_) + from, outAt() - from - 1);
          if (escaped) hint_.usable = false;
          keyIsTimestamp = core::EqualFoldASCII(key, "timestamp");
        } else if (core::Error err = scanString()) {
          return err;
        }
        st = kColon;
        break;
      case kColon:
        if (c != ':') return syntaxError(c, "after object key");
        *o++ = *p++;
        // The last member of that name counts.
        if (stack_.size() == 1 && keyIsTimestamp) {
          if (hint_.at >= 0) hint_.usable = false;  // named twice: the full reader settles it
          hint_.at = static_cast<int64_t>(outAt());
        }
        st = kValue;
        break;
      case kObjectNext:
      case kArrayNext: {
        const bool obj = st == kObjectNext;
        if (c == ',') {
          *o++ = *p++;
          st = obj ? kObjectKey : kValue;
        } else if (c == (obj ? '}' : ']')) {
          done = close();
        } else {
          return syntaxError(c, obj ? "after object key:value pair" : "after array element");
        }
        break;
      }
    }
    if (!done) continue;
    if (stack_.empty()) {
      save();
      return {};
    }
    st = stack_.back() == '{' ? kObjectNext : kArrayNext;
  }
}

// ---- The event's time -------------------------------------------------------------------------------

namespace {

const core::Error errNotObject{"event is not a JSON object"};
const core::Error errTimestampNotText{"event member \"timestamp\" is not text"};

// A minimal reader of one JSON document held in memory, enough to find a
// top-level member; every malformed input gives an error, never a crash.
class docReader {
 public:
  explicit docReader(std::span<const uint8_t> d) : d_(d) {}

  void space() {
    while (i_ < d_.size() && isSpace(d_[i_])) ++i_;
  }
  bool at(uint8_t c) {
    space();
    return i_ < d_.size() && d_[i_] == c;
  }
  bool eat(uint8_t c) {
    if (!at(c)) return false;
    ++i_;
    return true;
  }
  bool done() {
    space();
    return i_ >= d_.size();
  }
  // A string at the position as its raw bytes between the quotes (escapes
  // still written), and whether it holds any escape; nothing is copied.
  core::Result<std::pair<std::string_view, bool>> rawStr() {
    if (!eat('"')) return {{}, core::Error("expected a JSON string")};
    const size_t from = i_;
    bool escaped = false;
    while (i_ < d_.size()) {
      const uint8_t c = d_[i_];
      if (c == '"') {
        const std::string_view raw(reinterpret_cast<const char*>(d_.data()) + from, i_ - from);
        ++i_;
        return {{raw, escaped}, {}};
      }
      if (c == '\\') {
        escaped = true;
        ++i_;
      }
      ++i_;
    }
    return {{}, core::ErrUnexpectedEOF};
  }
  // A string at the position, unescaped (invalid escapes are errors).
  core::Result<std::string> str() {
    if (!eat('"')) return {"", core::Error("expected a JSON string")};
    std::string out;
    while (i_ < d_.size()) {
      const uint8_t c = d_[i_++];
      if (c == '"') return {std::move(out), {}};
      if (c != '\\') {
        out.push_back(static_cast<char>(c));
        continue;
      }
      if (i_ >= d_.size()) break;
      const uint8_t e = d_[i_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out.push_back(static_cast<char>(e));
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'n':
          out.push_back('\n');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'u': {
          if (i_ + 4 > d_.size()) return {"", core::Error("truncated \\u escape")};
          uint32_t cp = 0;
          for (int k = 0; k < 4; ++k) {
            const uint8_t h = d_[i_++];
            if (!isHex(h)) return {"", core::Error("bad \\u escape")};
            cp = cp * 16 + static_cast<uint32_t>(isDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
          }
          // Enough for a time text: anything outside ASCII makes it
          // unparseable anyway, so it is kept as a replacement character.
          if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
          } else {
            out += "\xEF\xBF\xBD";
          }
          break;
        }
        default:
          return {"", core::Error("bad escape in JSON string")};
      }
    }
    return {"", core::ErrUnexpectedEOF};
  }
  // Skips any value.
  core::Error skip(int depth = 0) {
    if (depth > static_cast<int>(kMaxDepth)) return core::Error("exceeded max depth");
    space();
    if (i_ >= d_.size()) return core::ErrUnexpectedEOF;
    const uint8_t c = d_[i_];
    if (c == '"') return rawStr().err;
    if (c == '{' || c == '[') {
      const uint8_t close = c == '{' ? '}' : ']';
      ++i_;
      if (eat(close)) return {};
      for (;;) {
        if (c == '{') {
          if (core::Error err = rawStr().err) return err;
          if (!eat(':')) return core::Error("expected ':' in JSON object");
        }
        if (core::Error err = skip(depth + 1)) return err;
        if (eat(',')) continue;
        if (eat(close)) return {};
        return core::Error("expected ',' or a closing bracket in JSON");
      }
    }
    // A number or literal: the bytes up to the next delimiter.
    const size_t from = i_;
    while (i_ < d_.size() && !isSpace(d_[i_]) && d_[i_] != ',' && d_[i_] != '}' && d_[i_] != ']') ++i_;
    if (i_ == from) return core::Error("expected a JSON value");
    return {};
  }
  size_t pos() const noexcept { return i_; }
  void seek(size_t i) noexcept { i_ = i; }
  bool atNull() {
    space();
    if (d_.size() - i_ >= 4 && std::memcmp(d_.data() + i_, "null", 4) == 0) {
      i_ += 4;
      return true;
    }
    return false;
  }

 private:
  std::span<const uint8_t> d_;
  size_t i_ = 0;
};

const core::Error errBadLayout{"not in the form 2006-01-02 15:04:05.000000-0700"};

}  // namespace

// "2026-12-14 13:16:51.123456-0800": date, blanks, time with an optional
// fraction (. or ,), then Z or a four-digit offset.
core::Result<core::Time> parseLogTimeGeneral(std::string_view s) {
  size_t i = 0;
  auto digits = [&](size_t n, int& v) {
    if (i + n > s.size()) return false;
    v = 0;
    for (size_t k = 0; k < n; ++k) {
      const char c = s[i + k];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    i += n;
    return true;
  };
  auto lit = [&](char c) {
    if (i >= s.size() || s[i] != c) return false;
    ++i;
    return true;
  };
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!digits(4, year) || !lit('-') || !digits(2, month) || !lit('-') || !digits(2, day)) {
    return {core::Time(), errBadLayout};
  }
  if (i >= s.size() || s[i] != ' ') return {core::Time(), errBadLayout};
  while (i < s.size() && s[i] == ' ') ++i;
  // The hour has one or two digits.
  if (i + 1 < s.size() && s[i + 1] != ':') {
    if (!digits(2, hour)) return {core::Time(), errBadLayout};
  } else if (!digits(1, hour)) {
    return {core::Time(), errBadLayout};
  }
  if (!lit(':') || !digits(2, minute) || !lit(':') || !digits(2, second)) return {core::Time(), errBadLayout};
  int64_t nsec = 0;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    ++i;
    const size_t from = i;
    int64_t scale = 100000000;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      if (scale > 0) {
        nsec += (s[i] - '0') * scale;
        scale /= 10;
      }
      ++i;
    }
    if (i == from) return {core::Time(), errBadLayout};
  }
  const core::Location* loc = core::Location::UTC();
  if (lit('Z')) {
    // UTC
  } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    const int sign = s[i] == '-' ? -1 : 1;
    ++i;
    int oh = 0, om = 0;
    if (!digits(2, oh) || !digits(2, om)) return {core::Time(), errBadLayout};
    if (oh > 23 || om > 59) return {core::Time(), core::Error("time zone offset out of range")};
    loc = core::Location::Fixed("", sign * (oh * 3600 + om * 60));
  } else {
    return {core::Time(), errBadLayout};
  }
  if (i != s.size()) return {core::Time(), core::Error("extra text after the time")};
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return {core::Time(), core::Error("month out of range")};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (day < 1 || day > kDays[month - 1] || (month == 2 && day == 29 && !leap)) {
    return {core::Time(), core::Error("day out of range")};
  }
  if (hour > 23 || minute > 59 || second > 59) return {core::Time(), core::Error("time out of range")};
  return {core::Time::Date(year, month, day, hour, minute, second, nsec, loc), {}};
}

namespace {

// The zone of an offset text such as "-0800" (always a fixed zone without
// a name, as the general reader makes it), remembered per thread for the
// few distinct texts a host's log shows.
const core::Location* offsetZone(std::string_view text, int offset) {
  struct Slot {
    char text[5];
    const core::Location* loc;
  };
  constexpr size_t kSlots = 8;
  thread_local std::array<Slot, kSlots> slots{};
  thread_local size_t used = 0, next = 0;
  for (size_t i = 0; i < used; ++i) {
    if (std::memcmp(slots[i].text, text.data(), 5) == 0) return slots[i].loc;
  }
  const core::Location* loc = core::Location::Fixed("", offset);
  Slot& slot = slots[used < kSlots ? used++ : next++ % kSlots];
  std::memcpy(slot.text, text.data(), 5);
  slot.loc = loc;
  return loc;
}

// Days from 1970-01-01 to the proleptic Gregorian date y-m-d.
int64_t daysFromCivil(int64_t y, int m, int d) noexcept {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The length of the command's own form of a time.
constexpr size_t kLogTimeLen = 31;

// The command's own form, exactly "2026-12-14 13:16:51.123456-0800", read
// directly; false for anything else (the general reader then decides).
//
// A host's events share their date and zone offset for long runs, so the
// last date and offset texts seen on this thread are kept with what they
// give (the day's first second, the offset's zone): an event of the same
// day reads only its clock.
bool parseLogTimeFixed(std::string_view s, core::Time& out) {
  if (s.size() != kLogTimeLen || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':' ||
      s[19] != '.' || (s[26] != '+' && s[26] != '-')) {
    return false;
  }
  bool ok = true;
  auto num = [&](size_t at, size_t n) {
    int v = 0;
    for (size_t k = at; k < at + n; ++k) {
      const auto d = static_cast<unsigned>(s[k] - '0');
      ok &= d < 10;
      v = v * 10 + static_cast<int>(d);
    }
    return v;
  };
  const int hour = num(11, 2), minute = num(14, 2), second = num(17, 2), micro = num(20, 6);
  if (!ok || hour > 23 || minute > 59 || second > 59) return false;
  // The date's ten bytes and the offset's five, read as words of their
  // own sizes (a word put together from pieces would stall its load).
  struct dayKey {
    uint64_t date, dateEnd;
    uint32_t offset;
    char offsetEnd;
    bool operator==(const dayKey&) const = default;
  };
  dayKey key{};
  std::memcpy(&key.date, s.data(), 8);
  std::memcpy(&key.dateEnd, s.data() + 2, 8);
  std::memcpy(&key.offset, s.data() + 26, 4);
  key.offsetEnd = s[30];
  struct dayMemo {
    dayKey key;
    bool set;
    int64_t start;  // the day's first second in the offset's zone, Unix time
    const core::Location* loc;
  };
  thread_local dayMemo memo{};
  if (!memo.set || !(memo.key == key)) {
    const int year = num(0, 4), month = num(5, 2), day = num(8, 2), oh = num(27, 2), om = num(29, 2);
    if (!ok || month < 1 || month > 12 || day < 1 || oh > 23 || om > 59) return false;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kDays[month - 1] || (month == 2 && day == 29 && !leap)) return false;
    const int offset = (s[26] == '-' ? -1 : 1) * (oh * 3600 + om * 60);
    memo.key = key;
    memo.set = true;
    memo.start = daysFromCivil(year, month, day) * 86400 - offset;
    memo.loc = offsetZone(s.substr(26, 5), offset);
  }
  out = core::Time::Unix(memo.start + hour * 3600 + minute * 60 + second, int64_t{micro} * 1000, memo.loc);
  return true;
}

}  // namespace

core::Result<core::Time> parseLogTime(std::string_view s) {
  if (core::Time t; parseLogTimeFixed(s, t)) return {t, {}};
  return parseLogTimeGeneral(s);
}

core::Result<core::Time> eventTimestampAt(std::span<const uint8_t> event, const timestampHint& hint) {
  if (!hint.usable) return eventTimestamp(event);
  if (hint.at < 0) return {core::Time(), errNoEventTimestamp};
  // The event is compact, valid JSON: the member's value starts right here.
  const std::string_view rest(reinterpret_cast<const char*>(event.data()) + hint.at,
                              event.size() - static_cast<size_t>(hint.at));
  if (rest.starts_with("null")) return {core::Time(), errNoEventTimestamp};
  if (!rest.starts_with('"')) return {core::Time(), errTimestampNotText};
  // The usual case: the command's own form, 31 bytes of digits and
  // separators (never a quote or a backslash) between the quotes.
  if (rest.size() > kLogTimeLen + 1 && rest[kLogTimeLen + 1] == '"') {
    if (core::Time t; parseLogTimeFixed(rest.substr(1, kLogTimeLen), t)) return {t, {}};
  }
  size_t end = 1;
  while (end < rest.size() && rest[end] != '"' && rest[end] != '\\') ++end;
  if (end == rest.size() || rest[end] == '\\') return eventTimestamp(event);  // escapes: the full reader
  const std::string_view ts = rest.substr(1, end - 1);
  if (ts.empty()) return {core::Time(), errNoEventTimestamp};
  auto [t, err] = parseLogTime(ts);
  if (err) return {core::Time(), core::Errorf("unrecognized timestamp %q: %w", ts, err)};
  return {t, {}};
}

core::Result<core::Time> eventTimestamp(std::span<const uint8_t> event) {
  docReader d(event);
  if (!d.eat('{')) return {core::Time(), errNotObject};
  std::string ts;
  bool found = false;
  if (!d.eat('}')) {
    for (;;) {
      // Keys are compared as written unless they hold an escape.
      const size_t keyAt = d.pos();
      auto [raw, kerr] = d.rawStr();
      if (kerr) return {core::Time(), kerr};
      bool isTimestamp = false;
      if (raw.second) {
        d.seek(keyAt);
        auto [key, uerr] = d.str();
        if (uerr) return {core::Time(), uerr};
        isTimestamp = core::EqualFoldASCII(key, "timestamp");
      } else {
        isTimestamp = core::EqualFoldASCII(raw.first, "timestamp");
      }
      if (!d.eat(':')) return {core::Time(), core::Error("expected ':' in JSON object")};
      if (isTimestamp) {
        // The last member of that name counts.
        if (d.atNull()) {
          ts.clear();
          found = true;
        } else if (d.at('"')) {
          auto [v, verr] = d.str();
          if (verr) return {core::Time(), verr};
          ts = std::move(v);
          found = true;
        } else {
          return {core::Time(), errTimestampNotText};
        }
      } else if (core::Error err = d.skip()) {
        return {core::Time(), err};
      }
      if (d.eat(',')) continue;
      if (d.eat('}')) break;
      return {core::Time(), core::Error("expected ',' or '}' in JSON object")};
    }
  }
  if (!d.done()) return {core::Time(), core::Error("extra data after the event")};
  if (!found || ts.empty()) return {core::Time(), errNoEventTimestamp};
  auto [t, err] = parseLogTime(ts);
  if (err) return {core::Time(), core::Errorf("unrecognized timestamp %q: %w", ts, err)};
  return {t, {}};
}

}  // namespace ingesters::varnetta
