/*
 * Encodes a list of StringTagEntry as a two-item CBOR sequence and decodes it back. Writing goes
 * through put and head, which append raw bytes and CBOR item heads to a caller's vector.
 * StreamEncoder first copies the cached type-description item, then writes an array head, then one
 * map per Add call. Reading walks the input with Reader, which keeps a byte position and the first
 * error it meets. readMap and the read helpers dispatch on map keys and skip unknown members.
 * DecodeStream checks the description's "type" before reading the records and requires the input
 * to end right after them.
 */
#include "client/types/stream.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "core/gofmt.h"

namespace client::types {
namespace {

// CBOR major types.
enum Major : uint8_t { kUint = 0, kNegInt = 1, kBytes = 2, kText = 3, kArray = 4, kMap = 5, kTag = 6, kSimple = 7 };

// ---- Writing ------------------------------------------------------------------------------------

void put(std::vector<uint8_t>& bb, const void* p, size_t n) {
  const size_t at = bb.size();
  bb.resize(at + n);
  // The copy is skipped for n of zero, where p may come from an empty span.
  if (n != 0) std::memcpy(bb.data() + at, p, n);
}

// Writes the shortest head for arg: below 24 it fits in the low five bits of the first byte;
// otherwise 24, 25, 26 or 27 there announce 1, 2, 4 or 8 big-endian bytes after it. For example,
// arg 500 exceeds 0xff but not 0xffff, so the head is mt|25, 0x01, 0xF4, three bytes in all.
void head(std::vector<uint8_t>& bb, Major m, uint64_t arg) {
  uint8_t h[9];
  // The major type takes the top three bits of the first byte.
  const uint8_t mt = static_cast<uint8_t>(m << 5);
  size_t n;
  if (arg < 24) {
    h[0] = static_cast<uint8_t>(mt | arg);
    n = 1;
  } else if (arg <= 0xff) {
    h[0] = mt | 24;
    h[1] = static_cast<uint8_t>(arg);
    n = 2;
  } else if (arg <= 0xffff) {
    h[0] = mt | 25;
    h[1] = static_cast<uint8_t>(arg >> 8);
    h[2] = static_cast<uint8_t>(arg);
    n = 3;
  } else if (arg <= 0xffffffff) {
    h[0] = mt | 26;
    for (int i = 0; i < 4; ++i) h[1 + i] = static_cast<uint8_t>(arg >> (24 - 8 * i));
    n = 5;
  } else {
    h[0] = mt | 27;
    for (int i = 0; i < 8; ++i) h[1 + i] = static_cast<uint8_t>(arg >> (56 - 8 * i));
    n = 9;
  }
  put(bb, h, n);
}

void text(std::vector<uint8_t>& bb, std::string_view s) {
  head(bb, kText, s.size());
  put(bb, s.data(), s.size());
}

void bytes(std::vector<uint8_t>& bb, std::span<const uint8_t> b) {
  head(bb, kBytes, b.size());
  put(bb, b.data(), b.size());
}

void sint(std::vector<uint8_t>& bb, int64_t v) {
  if (v >= 0) {
    head(bb, kUint, static_cast<uint64_t>(v));
  } else {
    // In two's complement ~v equals -1 - v, so v = -5 gives the argument 4, and the reader
    // rebuilds -1 - 4 = -5.
    head(bb, kNegInt, ~static_cast<uint64_t>(v));  // -1 - v
  }
}

struct FieldDesc {
  const char* name;
  const char* type;
};

// Writes one record description as a two-member map: its name, and an array of [field name, field
// type] pairs in the order of `fields`.
void describe(std::vector<uint8_t>& bb, const char* name, std::span<const FieldDesc> fields) {
  head(bb, kMap, 2);
  text(bb, "name");
  text(bb, name);
  text(bb, "fields");
  head(bb, kArray, fields.size());
  for (const FieldDesc& f : fields) {
    head(bb, kArray, 2);
    text(bb, f.name);
    text(bb, f.type);
  }
}

constexpr std::string_view kListType = "[]StringTagEntry";

// The first item of every stream, encoded once.
const std::vector<uint8_t>& descriptions() {
  // The static local is built once, on the first call, and its bytes are copied at the start of
  // every stream.
  static const std::vector<uint8_t> d = [] {
    static constexpr FieldDesc entry[] = {
        {"TS", "Time"}, {"Tag", "string"}, {"SRC", "bytes"}, {"Data", "bytes"}, {"Enumerated", "[]EnumeratedPair"}};
    static constexpr FieldDesc time[] = {{"Sec", "int"}, {"Nsec", "uint"}, {"Offset", "int"}};
    static constexpr FieldDesc pair[] = {{"Name", "string"}, {"Value", "string"}, {"RawValue", "RawEnumeratedValue"}};
    static constexpr FieldDesc raw[] = {{"Type", "uint"}, {"Data", "bytes"}};
    std::vector<uint8_t> bb;
    head(bb, kMap, 2);
    text(bb, "type");
    text(bb, kListType);
    text(bb, "types");
    // This count must match the four describe calls below it.
    head(bb, kArray, 4);
    describe(bb, "StringTagEntry", entry);
    describe(bb, "Time", time);
    describe(bb, "EnumeratedPair", pair);
    describe(bb, "RawEnumeratedValue", raw);
    return bb;
  }();
  return d;
}

// ---- Reading ------------------------------------------------------------------------------------

// Nesting deeper than this is refused while skipping unknown members.
constexpr int kMaxDepth = 64;

// A cursor over the input. Every method that fails records the failure through fail and returns
// false, so callers only pass false upward. After a failure, pos_ is where it happened.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> in) : in_(in) {}

  size_t pos() const noexcept { return pos_; }
  bool done() const noexcept { return pos_ == in_.size(); }
  const core::Error& err() const noexcept { return err_; }

  // A failure at the current offset; the first one sticks.
  bool fail(std::string_view what) {
    // Errorf's %w wraps ErrBadStream. pos_ is the offset at the time of the failure, and a later
    // failure never replaces the first.
    if (!err_) err_ = core::Errorf("%w: %s at byte %d", ErrBadStream, what, static_cast<int64_t>(pos_));
    return false;
  }

  // The head of the next item: its major type and argument. Indefinite
  // lengths, reserved values and simple values other than the plain ones
  // are refused.
  bool Head(Major& m, uint64_t& arg) {
    if (pos_ >= in_.size()) return fail("unexpected end");
    const uint8_t b = in_[pos_];
    m = static_cast<Major>(b >> 5);
    const uint8_t ai = b & 0x1f;
    if (ai < 24) {
      arg = ai;
      ++pos_;
      return true;
    }
    // Values 28 to 30 are reserved, and 31 marks an indefinite length.
    if (ai > 27) return fail(ai == 31 ? "indefinite length" : "reserved head");
    // ai 24, 25, 26 and 27 give 1, 2, 4 and 8 argument bytes.
    const size_t n = size_t{1} << (ai - 24);
    // The check at the top guarantees pos_ < size, so this subtraction cannot wrap.
    if (in_.size() - pos_ - 1 < n) return fail("unexpected end");
    arg = 0;
    for (size_t i = 0; i < n; ++i) arg = (arg << 8) | in_[pos_ + 1 + i];
    pos_ += 1 + n;
    return true;
  }

  // The payload of a byte or text string whose head was read.
  bool Payload(uint64_t len, std::span<const uint8_t>& out) {
    // The 64-bit length is compared with the remaining bytes before any cast to size_t, so a huge
    // length cannot wrap.
    if (len > in_.size() - pos_) return fail("string longer than the input");
    out = in_.subspan(pos_, static_cast<size_t>(len));
    pos_ += static_cast<size_t>(len);
    return true;
  }

  bool String(Major want, std::span<const uint8_t>& out) {
    Major m = kUint;
    uint64_t len = 0;
    if (!Head(m, len)) return false;
    if (m != want) return fail(want == kText ? "text expected" : "byte string expected");
    return Payload(len, out);
  }
  bool Text(std::string& out) {
    std::span<const uint8_t> s;
    if (!String(kText, s)) return false;
    out.assign(core::AsString(s));
    return true;
  }
  bool Container(Major want, uint64_t& count) {
    Major m = kUint;
    if (!Head(m, count)) return false;
    if (m != want) return fail(want == kMap ? "map expected" : "array expected");
    // Every member takes at least one byte: a count beyond the input is a lie.
    if (count > in_.size() - pos_) return fail("count larger than the input");
    return true;
  }
  bool Int(int64_t& out) {
    Major m = kUint;
    uint64_t arg = 0;
    if (!Head(m, arg)) return false;
    // An argument above INT64_MAX is refused for both signs. For a negative, arg = INT64_MAX
    // decodes to -1 - INT64_MAX = INT64_MIN, which still fits.
    if ((m != kUint && m != kNegInt) || arg > static_cast<uint64_t>(INT64_MAX)) return fail("integer out of range");
    out = m == kUint ? static_cast<int64_t>(arg) : -1 - static_cast<int64_t>(arg);
    return true;
  }
  bool Uint(uint64_t& out, uint64_t max) {
    Major m = kUint;
    if (!Head(m, out)) return false;
    // out is overwritten even when the check fails, but the false return ends the decode.
    if (m != kUint || out > max) return fail("unsigned integer out of range");
    return true;
  }

  // Skips one whole item of any kind.
  bool Skip(int depth = 0) {
    // depth grows with each nested array, map or tag, which bounds recursion on deeply nested
    // input.
    if (depth > kMaxDepth) return fail("nesting too deep");
    Major m = kUint;
    uint64_t arg = 0;
    if (!Head(m, arg)) return false;
    switch (m) {
      case kUint:
      case kNegInt:
        return true;
      case kBytes:
      case kText: {
        std::span<const uint8_t> s;
        return Payload(arg, s);
      }
      case kArray:
      case kMap: {
        // This is the same bound as in Container, applied before doubling. Because arg cannot
        // exceed the remaining byte count, arg * 2 cannot overflow.
        if (arg > in_.size() - pos_) return fail("count larger than the input");
        const uint64_t items = m == kMap ? arg * 2 : arg;
        for (uint64_t i = 0; i < items; ++i) {
          if (!Skip(depth + 1)) return false;
        }
        return true;
      }
      case kTag:
        return Skip(depth + 1);
      case kSimple:
        return true;  // simple values and floats: the head held them whole
    }
    // No value of b >> 5 reaches this line, since all eight major types have a case.
    return fail("unknown major type");
  }

 private:
  std::span<const uint8_t> in_;
  size_t pos_ = 0;
  core::Error err_;
};

// Reads a map member by member: `member` reads the value of a key it knows
// and returns whether that worked, or nullopt for a key it does not know,
// whose value is skipped.
template <class F>
bool readMap(Reader& r, F&& member) {
  // When a key repeats, its value is read again into the same target, so a later occurrence
  // overwrites an earlier one.
  uint64_t n = 0;
  if (!r.Container(kMap, n)) return false;
  std::string key;
  for (uint64_t i = 0; i < n; ++i) {
    if (!r.Text(key)) return false;
    const std::optional<bool> ok = member(key);
    // For a key that member does not know, its value is skipped. Any false ends the map.
    if (!(ok ? *ok : r.Skip())) return false;
  }
  return true;
}

bool readBytes(Reader& r, core::Bytes& out) {
  std::span<const uint8_t> b;
  if (!r.String(kBytes, b)) return false;
  out = core::Bytes::Copy(b);
  return true;
}

bool readTime(Reader& r, core::Time& out) {
  int64_t sec = 0, off = 0;
  uint64_t nsec = 0;
  const bool ok = readMap(r, [&](const std::string& key) -> std::optional<bool> {
    if (key == "Sec") return r.Int(sec);
    if (key == "Nsec") return r.Uint(nsec, 999999999);
    // The offset must lie strictly within one day, between -86399 and 86399 seconds.
    if (key == "Offset") return r.Int(off) && (off > -86400 && off < 86400 ? true : r.fail("zone offset out of range"));
    return std::nullopt;
  });
  if (!ok) return false;
  // An offset of 0 maps to UTC, and any other offset maps to a nameless fixed zone; for example,
  // 3600 gives Fixed("", 3600).
  const core::Location* loc = off == 0 ? core::Location::UTC() : core::Location::Fixed("", static_cast<int>(off));
  // Nsec was already limited to 999999999, so the cast keeps its value.
  out = core::Time::Unix(sec, static_cast<int64_t>(nsec), loc);
  return true;
}

bool readRaw(Reader& r, RawEnumeratedValue& out) {
  return readMap(r, [&](const std::string& key) -> std::optional<bool> {
    if (key == "Type") {
      uint64_t t = 0;
      // The value is capped at 0xffff so the cast to uint16_t below loses nothing.
      const bool ok = r.Uint(t, 0xffff);
      out.Type = static_cast<uint16_t>(t);
      return ok;
    }
    if (key == "Data") return readBytes(r, out.Data);
    return std::nullopt;
  });
}

bool readPairs(Reader& r, std::vector<EnumeratedPair>& out) {
  uint64_t n = 0;
  if (!r.Container(kArray, n)) return false;
  // Clearing first means that a repeated "Enumerated" key replaces the list rather than extending
  // it.
  out.clear();
  for (uint64_t i = 0; i < n; ++i) {
    // The pair is added before it is read. If the read fails, it stays half-filled, but the error
    // makes DecodeStream drop every entry.
    EnumeratedPair& p = out.emplace_back();
    const bool ok = readMap(r, [&](const std::string& key) -> std::optional<bool> {
      if (key == "Name") return r.Text(p.Name);
      if (key == "Value") return r.Text(p.Value);
      if (key == "RawValue") return readRaw(r, p.RawValue);
      return std::nullopt;
    });
    if (!ok) return false;
  }
  return true;
}

bool readEntry(Reader& r, StringTagEntry& e) {
  return readMap(r, [&](const std::string& key) -> std::optional<bool> {
    if (key == "TS") return readTime(r, e.TS);
    if (key == "Tag") return r.Text(e.Tag);
    if (key == "SRC") {
      std::span<const uint8_t> b;
      if (!r.String(kBytes, b)) return false;
      // Only 0, 4 or 16 bytes are accepted, which are the lengths for no address, IPv4 and IPv6.
      if (b.size() != 0 && b.size() != 4 && b.size() != 16) return r.fail("source address of a bad length");
      e.SRC = core::IP::FromBytes(b);
      return true;
    }
    if (key == "Data") return readBytes(r, e.Data);
    if (key == "Enumerated") return readPairs(r, e.Enumerated);
    return std::nullopt;
  });
}

bool readDescriptions(Reader& r) {
  bool typed = false;
  const bool ok = readMap(r, [&](const std::string& key) -> std::optional<bool> {
    // Only "type" is checked. "types" and any other member are skipped, so the field layout is
    // never compared with the descriptions.
    if (key != "type") return std::nullopt;
    std::string t;
    if (!r.Text(t)) return false;
    if (t != kListType) return r.fail(core::Sprintf("value of type %q", t));
    typed = true;
    return true;
  });
  // A description map that decodes but has no "type" member is still refused.
  return ok && (typed || r.fail("no value type"));
}

}  // namespace

// ---- Public -------------------------------------------------------------------------------------

StreamEncoder::StreamEncoder(std::vector<uint8_t>& bb, size_t count) : bb_(bb) {
  // Anything the caller had in bb is discarded.
  bb_.clear();
  const std::vector<uint8_t>& d = descriptions();
  put(bb_, d.data(), d.size());
  // This count must equal the number of Add calls that follow, or the array head will not match
  // the items written.
  head(bb_, kArray, count);
}

void StreamEncoder::Add(const StreamTime* ts, std::string_view tag, std::span<const uint8_t> src,
                        std::span<const uint8_t> data, std::span<const EnumeratedPair> enumerated) {
  // A definite map head comes before its members, so the present fields are counted first, each
  // one adding 0 or 1. For example, a record with only a tag and data gets a map head of 2.
  const uint64_t fields = uint64_t{ts != nullptr} + !tag.empty() + !src.empty() + !data.empty() + !enumerated.empty();
  head(bb_, kMap, fields);
  if (ts != nullptr) {
    text(bb_, "TS");
    head(bb_, kMap, 3);
    text(bb_, "Sec");
    sint(bb_, ts->Sec);
    text(bb_, "Nsec");
    head(bb_, kUint, static_cast<uint64_t>(ts->Nsec));
    text(bb_, "Offset");
    sint(bb_, ts->Offset);
  }
  if (!tag.empty()) {
    text(bb_, "Tag");
    text(bb_, tag);
  }
  if (!src.empty()) {
    text(bb_, "SRC");
    bytes(bb_, src);
  }
  if (!data.empty()) {
    text(bb_, "Data");
    bytes(bb_, data);
  }
  if (!enumerated.empty()) {
    text(bb_, "Enumerated");
    head(bb_, kArray, enumerated.size());
    for (const EnumeratedPair& p : enumerated) {
      // RawValue is written only when it has a type or data, and the map head for the pair counts
      // it in the same way.
      const bool raw = p.RawValue.Type != 0 || !p.RawValue.Data.empty();
      head(bb_, kMap, uint64_t{!p.Name.empty()} + !p.Value.empty() + raw);
      if (!p.Name.empty()) {
        text(bb_, "Name");
        text(bb_, p.Name);
      }
      if (!p.Value.empty()) {
        text(bb_, "Value");
        text(bb_, p.Value);
      }
      if (!raw) continue;
      text(bb_, "RawValue");
      head(bb_, kMap, uint64_t{p.RawValue.Type != 0} + !p.RawValue.Data.empty());
      if (p.RawValue.Type != 0) {
        text(bb_, "Type");
        head(bb_, kUint, p.RawValue.Type);
      }
      if (!p.RawValue.Data.empty()) {
        text(bb_, "Data");
        bytes(bb_, p.RawValue.Data.span());
      }
    }
  }
}

void StreamEncoder::Add(const StringTagEntry& e) {
  const StreamTime ts = ToStreamTime(e.TS);
  // A zero time passes null, which leaves TS out of the record. ts is computed in every case but
  // is used only when the time is non-zero.
  Add(e.TS.IsZero() ? nullptr : &ts, e.Tag, e.SRC.span(), e.Data.span(), e.Enumerated);
}

StreamTime ToStreamTime(const core::Time& t) noexcept { return StreamTime{t.Unix(), t.Nanosecond(), t.Zone().offset}; }

void EncodeStream(std::vector<uint8_t>& bb, std::span<const StringTagEntry> ents) {
  StreamEncoder enc(bb, ents.size());
  for (const StringTagEntry& e : ents) enc.Add(e);
}

core::Result<std::vector<StringTagEntry>> DecodeStream(std::span<const uint8_t> rec) {
  Reader r(rec);
  std::vector<StringTagEntry> out;
  uint64_t n = 0;
  // The description item must come first, then the array of records.
  if (readDescriptions(r) && r.Container(kArray, n)) {
    for (uint64_t i = 0; i < n; ++i) {
      // Reading stops at the first record that fails, and the error is left in r.
      if (!readEntry(r, out.emplace_back())) break;
    }
    // The trailing-byte check runs only when no earlier failure was recorded.
    if (!r.err() && !r.done()) r.fail("bytes after the value");
  }
  // On any error the result is an empty vector, and the entries read so far are dropped.
  if (r.err()) return {{}, r.err()};
  return {std::move(out), {}};
}

}  // namespace client::types
