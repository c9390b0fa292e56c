/*
 * Implements the ingest protocol's value types: naming and serializing command words, encoding and
 * decoding acknowledgement frames, writing and reading the stream configuration block, parsing a
 * compression name and printing the API version. encodeShape decides how many bytes encode writes
 * and whether the pending batch must be flushed. ackLength separately decides how many bytes
 * decode consumes for a command word. All integers pass through core's Put/Get helpers.
 */
#include "ingest/api.h"

#include <algorithm>

#include "core/ascii.h"
#include "core/gofmt.h"

namespace ingest {

// Each case matches a constant's value, so a value that matches none of them gives "UNKNOWN".
std::string IngestCommand::String() const {
  switch (value) {
    case NEW_ENTRY_MAGIC.value:
      return "NEW";
    case DITTO_BLOCK_MAGIC.value:
      return "DITTO_BLOCK";
    case FORCE_ACK_MAGIC.value:
      return "FORCE ACK";
    case TAG_MAGIC.value:
      return "TAG";
    case CONFIRM_TAG_MAGIC.value:
      return "TAG_CONFIRM";
    case ERROR_TAG_MAGIC.value:
      return "TAG_ERROR";
    case API_VER_MAGIC.value:
      return "API_VER";
    case CONFIRM_API_VER_MAGIC.value:
      return "API_VER_CONFIRM";
    case ID_MAGIC.value:
      return "ID";
    case CONFIRM_ID_MAGIC.value:
      return "ID_CONFIRM";
    case INGEST_OK_MAGIC.value:
      return "INGEST_OK";
    case CONFIRM_INGEST_OK_MAGIC.value:
      return "INGEST_OK_CONFIRM";
    case INGESTER_STATE_MAGIC.value:
      return "INGESTER_STATE";
    case CONFIRM_INGESTER_STATE_MAGIC.value:
      return "INGESTER_STATE_CONFIRM";
    case CONFIRM_DITTO_BLOCK_MAGIC.value:
      return "DITTO_BLOCK_CONFIRM";
    case PING_MAGIC.value:
      return "PING";
    case PONG_MAGIC.value:
      return "PONG";
    case THROTTLE_MAGIC.value:
      return "THROTTLE";
    case CONFIRM_ENTRY_MAGIC.value:
      return "CONFIRM ENTRY";
    case INVALID_MAGIC.value:
      return "INVALID";
    default:
      return "UNKNOWN";
  }
}

std::array<uint8_t, 4> IngestCommand::Buff() const noexcept {
  std::array<uint8_t, 4> b;
  core::PutU32(b.data(), value);
  return b;
}

// ---- ackCommand ------------------------------------------------------------

namespace {

enum class AckShape { kWithValue, kCommandOnly, kEntry, kForce, kUnknown };

AckShape encodeShape(IngestCommand c) noexcept {
  switch (c.value) {
    case CONFIRM_TAG_MAGIC.value:
    case CONFIRM_INGEST_OK_MAGIC.value:
    case CONFIRM_DITTO_BLOCK_MAGIC.value:
    case THROTTLE_MAGIC.value:
      return AckShape::kWithValue;
    case ERROR_TAG_MAGIC.value:
    case CONFIRM_API_VER_MAGIC.value:
    case CONFIRM_ID_MAGIC.value:
    case CONFIRM_INGESTER_STATE_MAGIC.value:
    case PONG_MAGIC.value:
      return AckShape::kCommandOnly;
    case CONFIRM_ENTRY_MAGIC.value:
      return AckShape::kEntry;
    case FORCE_ACK_MAGIC.value:
      return AckShape::kForce;
    default:
      return AckShape::kUnknown;
  }
}

}  // namespace

// The shape fixes the result. THROTTLE gives 12 bytes and a flush, and PONG gives 4 and a flush.
// CONFIRM_ENTRY with val 5 gives 12 bytes with no flush, so entry confirmations batch; with val 0
// it writes nothing but flushes. An unknown command gives errUnknownCommand. The return after the
// switch covers a value outside the enum.
ackCommand::Encoded ackCommand::size() const {
  switch (encodeShape(cmd)) {
    case AckShape::kWithValue:
      return {12, true, {}};
    case AckShape::kCommandOnly:
      return {4, true, {}};
    case AckShape::kEntry:
      return val == 0 ? Encoded{0, true, {}} : Encoded{12, false, {}};
    case AckShape::kForce:
      return {0, true, {}};
    case AckShape::kUnknown:
      return {0, false, errUnknownCommand};
  }
  return {0, false, errUnknownCommand};
}

ackCommand::Encoded ackCommand::encode(std::span<uint8_t> b) const {
  Encoded e = size();
  // Errors and zero-byte results return before the buffer is checked, so an empty span is accepted
  // for them.
  if (e.err || e.n == 0) return e;
  if (b.size() < e.n) return {0, false, ErrInvalidBuffer};
  core::PutU32(b.data(), cmd.value);
  // A 12-byte frame carries val at offset 4, right after the command word.
  if (e.n == 12) core::PutU64(b.data() + 4, val);
  return e;
}

namespace {

// The length of an acknowledgement command that starts with `c` (its word
// and, for some, a value); 0 for an unknown command.
size_t ackLength(IngestCommand c) noexcept {
  switch (c.value) {
    case CONFIRM_TAG_MAGIC.value:
    case CONFIRM_INGEST_OK_MAGIC.value:
    case CONFIRM_DITTO_BLOCK_MAGIC.value:
    case THROTTLE_MAGIC.value:
    case CONFIRM_ENTRY_MAGIC.value:
      return 12;
    case ERROR_TAG_MAGIC.value:
    case FORCE_ACK_MAGIC.value:
    case CONFIRM_API_VER_MAGIC.value:
    case CONFIRM_ID_MAGIC.value:
    case CONFIRM_INGESTER_STATE_MAGIC.value:
    case PONG_MAGIC.value:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

core::Result<bool> ackCommand::decode(core::BufReader& rdr, bool blocking) {
  // Returning here consumes nothing, so a later call sees the same bytes.
  if (!blocking && rdr.Buffered() < 4) return {false, {}};
  if (rdr.Buffered() >= 12) {
    // The longest command is already buffered (the usual case, with the
    // indexer confirming entries in runs): it is read in place. An unknown
    // word is consumed, as below.
    const uint8_t* p = rdr.Peek(12).value.data();
    const IngestCommand c{core::GetU32(p)};
    const size_t n = ackLength(c);
    (void)rdr.Discard(n == 0 ? 4 : n);  // buffered bytes: cannot fail
    if (n == 0) return {false, errUnknownCommand};
    cmd = c;
    if (n == 12) val = core::GetU64(p + 4);
    return {true, {}};
  }
  // Slow path with fewer than 12 bytes buffered, where reads may block. The command word is
  // consumed before it is checked. cmd is set only after the value has also been read, so a failed
  // value read leaves cmd and val unchanged.
  uint8_t b[8];
  if (core::Error err = core::ReadFull(rdr, std::span(b, 4))) return {false, err};
  const IngestCommand c{core::GetU32(b)};
  const size_t n = ackLength(c);
  if (n == 0) return {false, errUnknownCommand};
  if (n == 12) {
    if (core::Error err = core::ReadFull(rdr, std::span(b, 8))) return {false, err};
    val = core::GetU64(b);
  }
  cmd = c;
  return {true, {}};
}

// ---- Stream configuration ------------------------------------------------------

core::Error CompressionType::validate() const {
  if (*this == CompressNone || *this == CompressSnappy) return {};
  return core::Errorf("Unknown compression id %x", value);
}

core::Error StreamConfiguration::Write(core::Writer& w) const {
  uint8_t b[5];
  // The block is the u32 length configurationBlockSize followed by the compression byte, written
  // in one call.
  core::PutU32(b, configurationBlockSize);
  b[4] = Compression.value;
  auto [n, err] = w.Write(b);
  if (err) return err;
  if (n != static_cast<int64_t>(sizeof b)) return errFailedConfigWrite;
  return {};
}

core::Error StreamConfiguration::Read(core::Reader& r) {
  uint8_t lb[4];
  if (core::Error err = core::ReadFull(r, lb)) return err;
  const uint32_t len = core::GetU32(lb);
  // The length is checked before any payload is read. For example, length 2000 is read as chunks
  // of 512, 512, 512 and 464, and only the first byte of the first chunk is kept.
  if (len > maxStreamConfigurationBlockSize) return ErrOversizedConfigBlock;
  if (len == 0) return ErrEmptyConfigBlock;
  // Only the first payload byte means something; the rest is read past in
  // small pieces rather than held.
  uint8_t chunk[512];
  uint8_t first = 0;
  uint32_t left = len;
  bool haveFirst = false;
  while (left > 0) {
    const size_t n = std::min<size_t>(left, sizeof chunk);
    if (core::Error err = core::ReadFull(r, std::span(chunk, n))) {
      // A stream that ends inside the payload maps to errFailedConfigRead; other errors pass
      // through unchanged.
      if (core::Is(err, core::ErrEOF) || core::Is(err, core::ErrUnexpectedEOF)) {
        return errFailedConfigRead;
      }
      return err;
    }
    if (!haveFirst) {
      first = chunk[0];
      haveFirst = true;
    }
    left -= static_cast<uint32_t>(n);
  }
  const CompressionType ct{first};
  if (core::Error err = ct.validate()) return err;
  // Compression is assigned only after validation, so any error leaves the previous value in
  // place.
  Compression = ct;
  return {};
}

core::Result<CompressionType> ParseCompression(std::string_view v) {
  const std::string s = core::ToLowerASCII(core::TrimSpace(v));
  // Input is trimmed and lowered first, so " Snappy " gives CompressSnappy and whitespace-only
  // input gives CompressNone. On error the value is CompressNone and the message quotes the
  // original text.
  if (s.empty() || s == "none") return {CompressNone, {}};
  if (s == "snappy") return {CompressSnappy, {}};
  return {CompressNone, core::Errorf("Unknown compression type %q", v)};
}

core::Error PrintVersion(core::Writer& w) {
  const std::string line = core::Sprintf("API Version:\t%d.%d\n", API_VERSION_MAJOR, API_VERSION_MINOR);
  return w.Write(core::AsBytes(line)).err;
}

}  // namespace ingest
