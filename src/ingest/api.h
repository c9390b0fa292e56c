// ingest/api.h: the vocabulary of the ingest protocol: command words, the
// acknowledgement frames an indexer sends back, the stream configuration
// block that switches on compression, the protocol and API versions with
// their version gates, and the package's protocol constants.
//
// Wire rules: every integer is little-endian. A frame is a 32-bit command
// word followed by a payload whose layout the command alone fixes (there is
// no frame length). The stream configuration block travels without a
// command word: a u32 length (always 1 when written) and the payload, whose
// first byte is the CompressionType.
//
// Thread safety: the types here are plain values; functions are reentrant.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/bufio.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/io.h"
#include "core/ip.h"

namespace ingest {

// ---- Command words --------------------------------------------------------

// A 32-bit frame command word.
struct IngestCommand {
  uint32_t value = 0;

  constexpr IngestCommand() noexcept = default;
  constexpr IngestCommand(uint32_t v) noexcept : value(v) {}  // NOLINT: implicit, as Go's typed constant

  // The command's name ("NEW", "TAG_CONFIRM", ...); "UNKNOWN" for a value
  // that is no command.
  std::string String() const;
  // The 4-byte little-endian wire form.
  std::array<uint8_t, 4> Buff() const noexcept;

  friend constexpr bool operator==(IngestCommand a, IngestCommand b) noexcept = default;
};

inline constexpr IngestCommand INVALID_MAGIC{0};
inline constexpr IngestCommand NEW_ENTRY_MAGIC{0xC7C95ACB};
inline constexpr IngestCommand DITTO_BLOCK_MAGIC{0xDDCCBBAA};
inline constexpr IngestCommand FORCE_ACK_MAGIC{0x1ADF7350};
inline constexpr IngestCommand TAG_MAGIC{0x18675300};
inline constexpr IngestCommand CONFIRM_TAG_MAGIC{0x18675301};
inline constexpr IngestCommand ERROR_TAG_MAGIC{0x18675302};
inline constexpr IngestCommand API_VER_MAGIC{0x22334400};
inline constexpr IngestCommand CONFIRM_API_VER_MAGIC{0x22334401};
inline constexpr IngestCommand ID_MAGIC{0x22793400};
inline constexpr IngestCommand CONFIRM_ID_MAGIC{0x22793401};
inline constexpr IngestCommand INGEST_OK_MAGIC{0x33445500};
inline constexpr IngestCommand CONFIRM_INGEST_OK_MAGIC{0x33445501};
inline constexpr IngestCommand INGESTER_STATE_MAGIC{0x44556600};
inline constexpr IngestCommand CONFIRM_INGESTER_STATE_MAGIC{0x44556601};
inline constexpr IngestCommand CONFIRM_DITTO_BLOCK_MAGIC{0x55667788};
inline constexpr IngestCommand PING_MAGIC{0x88770001};
inline constexpr IngestCommand PONG_MAGIC{0x88770008};
inline constexpr IngestCommand THROTTLE_MAGIC{0xBDEACC1E};
inline constexpr IngestCommand CONFIRM_ENTRY_MAGIC{0xF6E0307E};

// ---- Versions ---------------------------------------------------------------

// The protocol version this system speaks.
inline constexpr uint16_t VERSION = 9;
inline constexpr int API_VERSION_MAJOR = 0;
inline constexpr int API_VERSION_MINOR = 9;

// Version gates: a peer below the version does not get the feature.
inline constexpr uint16_t MINIMUM_TAG_RENEGOTIATE_VERSION = 2;
inline constexpr uint16_t MINIMUM_ID_VERSION = 3;
inline constexpr uint16_t MINIMUM_INGEST_OK_VERSION = 4;
inline constexpr uint16_t MINIMUM_DYN_CONFIG_VERSION = 5;
inline constexpr uint16_t MINIMUM_INGEST_STATE_VERSION = 6;
inline constexpr uint16_t MinTenantAuthVersion = 7;
inline constexpr uint16_t MINIMUM_INGEST_EV_VERSION = 8;
inline constexpr uint16_t MINIMUM_DITTO_VERSION = 9;

// ---- Protocol constants ------------------------------------------------------

inline constexpr int MAX_UNCONFIRMED_COUNT = 4096;
inline constexpr int ABSOLUTE_MAX_UNCONFIRMED_WRITES = 65535;
inline constexpr int WRITE_BUFFER_SIZE = 1048576;
inline constexpr int READ_BUFFER_SIZE = 4194304;
inline constexpr int BUFFERED_ACK_READER_SIZE = 49152;
inline constexpr int ACK_WRITER_BUFFER_SIZE = 49152;
inline constexpr int ACK_WRITER_CAN_WRITE = 24576;
inline constexpr int ACK_SIZE = 12;
inline constexpr int READ_ENTRY_HEADER_SIZE = 46;
inline constexpr core::Duration CLOSING_SERVICE_ACK_TIMEOUT = 3 * core::Second;
inline constexpr core::Duration DIAL_TIMEOUT = 1 * core::Second;
inline constexpr int MAX_WRITE_ERROR = 4;
inline constexpr int CHANNEL_BUFFER = 4096;

// Read time-out filled in when an entry reader/writer configuration has none.
inline constexpr core::Duration defaultReaderTimeout = 600 * core::Second;

// ---- Time limits of one connection --------------------------------------------

// The time limits of one connection's set-up, entry writer or entry reader,
// fixed when it is made (EntryReaderWriterConfig::Timers, the muxer's
// MuxerTimers::Stream). The defaults are the ones to run with; tests shrink
// them.
struct StreamTimers {
  // Time allowed to close an entry writer or reader.
  core::Duration CloseTimeout = 10 * core::Second;
  // Reader: idle period after which the indexer side sends PONG.
  core::Duration KeepAliveInterval = 1 * core::Second;
  // Writer: longest a request waits for its answer while other frames keep
  // arriving, and the read time-out of each single read meanwhile.
  core::Duration CommandResponseTimeout = 10 * core::Second;
  core::Duration CommandReadTimeout = 2 * core::Second;
  // Writer: read time-out of the indexer's stream configuration answer.
  core::Duration StreamConfigReadTimeout = 1 * core::Second;
  // Writer: longest pause one THROTTLE frame can cause.
  core::Duration MaxThrottleDur = 5 * core::Second;
  // Set-up: deadline of the whole handshake and tag negotiation, from its start.
  core::Duration NegotiateTimeout = 5 * core::Second;
  // Set-up of a "tls" target: limit of the TCP connect and the TLS handshake
  // together (TLS_DIAL_TIMEOUT).
  core::Duration TLSDialTimeout = 5 * core::Second;
};

// 127.0.0.1 in its 16-byte IPv4-mapped form: the source a live connection
// reports when it has none of its own.
inline const core::IP localSrc =
    core::IP::FromBytes(std::array<uint8_t, 16>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 127, 0, 0, 1});
// ::1, the source of every Unix-socket connection.
inline const core::IP localhostAddr =
    core::IP::FromBytes(std::array<uint8_t, 16>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});

// ---- Errors -------------------------------------------------------------------

inline const core::Error errUnknownCommand{"Unknown command id"};
inline const core::Error ErrOversizedConfigBlock{"configuration block too large"};
inline const core::Error ErrEmptyConfigBlock{"configuration block empty"};
inline const core::Error ErrInvalidBuffer{"invalid buffer"};
inline const core::Error errFailedConfigWrite{"Failed to write configuration block"};
inline const core::Error errFailedConfigRead{"Failed to read configuration block"};

// Largest entry data either end of a connection accepts (one below the
// width of the header's length field).
inline constexpr uint64_t MAX_ENTRY_SIZE = 1073741823;
inline const core::Error ErrOversizedEntry{"Entry data exceeds maximum size"};

// ---- Acknowledgement frames ----------------------------------------------------

// One frame the indexer sends back: a command and, for the commands that
// carry one, a u64 value.
struct ackCommand {
  IngestCommand cmd;
  uint64_t val = 0;

  struct Encoded {
    size_t n = 0;       // bytes written (or that would be written)
    bool flush = false;  // the pending batch must be written out now
    core::Error err;
  };

  // Writes the frame into `b`, which must hold the encoded size (ACK_SIZE
  // always suffices; ErrInvalidBuffer otherwise). 12 bytes for TAG_CONFIRM,
  // INGEST_OK_CONFIRM, DITTO_BLOCK_CONFIRM and THROTTLE (flush); 4 for
  // TAG_ERROR, API_VER_CONFIRM, ID_CONFIRM, INGESTER_STATE_CONFIRM and PONG
  // (flush); 12 for CONFIRM ENTRY with a non-zero id (batched, no flush);
  // nothing for CONFIRM ENTRY with id 0 and FORCE ACK (flush);
  // errUnknownCommand for anything else.
  Encoded encode(std::span<uint8_t> b) const;
  // The byte count and flush flag `encode` would give, without writing.
  Encoded size() const;

  // Reads one frame from `rdr`. Not blocking and fewer than 4 bytes
  // buffered: returns false and no error, without touching the underlying
  // stream. Otherwise reads the command word and the value if the command
  // carries one (commands without a value leave `val` as it was) and returns
  // true. A read failure is returned unchanged; a command word that is no
  // acknowledgement gives errUnknownCommand.
  core::Result<bool> decode(core::BufReader& rdr, bool blocking);
};

// ---- Stream configuration ---------------------------------------------------------

// The compression byte of the stream configuration block.
struct CompressionType {
  uint8_t value = 0;

  constexpr CompressionType() noexcept = default;
  constexpr CompressionType(uint8_t v) noexcept : value(v) {}  // NOLINT: implicit, as Go's typed constant

  // No error for CompressNone and CompressSnappy; else
  // "Unknown compression id %x".
  core::Error validate() const;

  friend constexpr bool operator==(CompressionType a, CompressionType b) noexcept = default;
};

inline constexpr CompressionType CompressNone{0};
// The Snappy framing format over the whole stream, in both directions.
inline constexpr CompressionType CompressSnappy{0x10};

// Largest stream configuration payload a reader accepts.
inline constexpr uint32_t maxStreamConfigurationBlockSize = 1048576;
// Payload size a writer sends.
inline constexpr uint32_t configurationBlockSize = 1;

struct StreamConfiguration {
  CompressionType Compression;

  // Writes the 5-byte block (01 00 00 00 and the compression byte) in one
  // write; a write of fewer bytes without an error gives errFailedConfigWrite.
  core::Error Write(core::Writer& w) const;
  // Reads a block: the length (0 gives ErrEmptyConfigBlock, above
  // maxStreamConfigurationBlockSize ErrOversizedConfigBlock), then the whole
  // payload (bytes after the first are skipped) and validates the
  // compression byte. A stream that ends inside the payload gives
  // errFailedConfigRead; other read errors
  // are returned unchanged. Short reads are normal and are read past.
  core::Error Read(core::Reader& r);
};

// Trims white space, ignores case: "" and "none" give CompressNone, "snappy"
// CompressSnappy; anything else "Unknown compression type %q" (the text as
// given).
core::Result<CompressionType> ParseCompression(std::string_view v);

// Writes the line "API Version:\t0.9\n".
core::Error PrintVersion(core::Writer& w);

}  // namespace ingest
