// ingesters/varnetta/decoder.h: the reader of the system log command's JSON
// output.
//
// `/usr/bin/log stream --style json` may write a few lines of plain text
// ("Filtering the log data using ...") and then its events, either as one
// JSON array of objects (pretty-printed, possibly cut off without its "]"
// when the command is killed) or as one JSON value after another (the
// ndjson style). `eventDecoder` skips and reports the plain text (at most
// 65535 bytes of it), then yields each event as compact JSON: white space
// outside strings removed, every other byte kept exactly as written (escapes,
// number spellings, integers beyond 2^53). It reads the output in one pass
// and compacts the events one after another into shared chunks (up to 256 KiB):
// each returned event is a view into its chunk (which lives as long as any
// of its events), so events cost no allocation of their own. An object that
// lies whole in the read buffer is compacted by a block scan (event_scan.h)
// when it has the common forms; everything else, and every error, is the
// byte-at-a-time reader's, with the same result.
//
// Limits: an event may pull at most `maxSize` bytes from the output (bytes
// already read ahead while finishing the previous event do not count);
// beyond that `Next` fails with errEventTooLarge, and keeps failing. Nesting
// deeper than 10000 levels is a syntax error.
//
// Errors of Next: core::ErrEOF at the end of the output (also after the
// array's "]", and when the output ends between two events of an array cut
// off by a kill); core::ErrUnexpectedEOF when it ends inside an event; a
// syntax error ("invalid character ...") for output that is not JSON where
// an event should be; errPreambleTooLarge; errEventTooLarge; the reader's
// own errors. The caller stops at the first error.
//
// `eventTimestamp` reads an event's "timestamp" member (name matched without
// regard to case) in the unified log's form "2026-12-14 13:16:51.123456-0800".
//
// Thread safety: one decoder is used by one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"
#include "core/gotime.h"
#include "core/io.h"

namespace ingesters::varnetta {

inline const core::Error errEventTooLarge{"event exceeds maximum size"};
inline const core::Error errPreambleTooLarge{"too much non-JSON output before the first event"};
inline const core::Error errNoEventTimestamp{"event has no timestamp"};

// Plain text before the first event is kept to fewer than this many bytes.
inline constexpr int64_t kMaxPreamble = 65536;
// The per-event allowance the streams use.
inline constexpr int64_t kMaxEventSize = 16777216;

// A reader that passes on at most `n` more bytes of `r`; once the allowance
// is used up it fails with errEventTooLarge without reading.
class limitReader final : public core::Reader {
 public:
  limitReader(core::Reader* r, int64_t n) : r_(r), n_(n) {}
  core::Result<int64_t> Read(std::span<uint8_t> p) override;
  void reset(int64_t n) noexcept { n_ = n; }
  int64_t remaining() const noexcept { return n_; }

 private:
  core::Reader* r_;
  int64_t n_;
};

// A line of `rd` (through the byte 10, or to the end of the output) of which
// at most `max` bytes are kept; reading stops once `max` bytes are consumed,
// even in the middle of a line. The kept text, the bytes consumed, and the
// error that ended the read (none when the line end was found).
struct lineRead {
  std::string text;
  int64_t consumed = 0;
  core::Error err;
};

// Where the last event's top-level "timestamp" member sits, noted while
// the event is read so that its time can be read without a second pass.
struct timestampHint {
  bool usable = true;  // false: the event is not an object, or a top-level key holds an escape
  int64_t at = -1;     // offset of the last such member's value in the event; -1: none
};

class eventDecoder {
 public:
  // `r` is the command's standard output (not owned); `maxSize` the
  // per-event allowance; `preamble` receives each non-empty line of plain
  // text before the first event, trimmed of white space (may be empty).
  eventDecoder(core::Reader* r, int64_t maxSize, std::function<void(std::string_view)> preamble = {});

  // The next event as compact JSON (see the top of this file for errors).
  core::Result<core::Bytes> Next();

  // The hint for the event Next returned last.
  const timestampHint& hint() const noexcept { return hint_; }

  // For tests: whether the events come as one array.
  bool inArray() const noexcept { return inArray_; }

 private:
  // The byte at the read position, refilling as needed; false at the end of
  // the output or on an error (in err_).
  bool peek(uint8_t& c);
  bool fill();
  lineRead readLine(int64_t max);
  core::Error start();
  // Skips white space; false when the output ended (err_ set).
  bool skipSpace(uint8_t& c);
  // Reads one complete JSON value into the chunk, compacted.
  core::Error readValue();
  // Room for output after the event read so far: at most `want` bytes, at
  // least kMinRoom or `want` (a new chunk when the current one has less).
  size_t reserveOut(size_t want);
  // Starts a chunk of `cap` bytes, the event read so far moved to it.
  void newChunk(size_t cap);
  // Reads an object that lies whole in the buffer by the block scan; false
  // (nothing read) when the scan cannot take it and readValue must.
  bool scanBuffered();
  // Moves the unread bytes to the buffer's start and reads more after them;
  // false when nothing was read (err_ says why, unless the buffer is full).
  bool readMore();
  // Reads into the buffer after end_, up to `room`: false when nothing was
  // read (err_ says why).
  bool readInto(size_t room);

  core::Reader* r_;
  limitReader lr_;
  int64_t maxSize_;
  std::function<void(std::string_view)> preamble_;
  bool started_ = false;
  bool inArray_ = false;
  bool limited_ = false;  // reads go through the allowance (after the preamble)
  bool firstElement_ = true;
  core::Error sticky_;    // a failed event size or read: every later Next returns it
  core::Error err_;       // why the last fill failed
  std::vector<uint8_t> buf_;
  bool grow_ = false;  // the last read filled buf_: double it before the next
  size_t pos_ = 0;
  size_t end_ = 0;
  std::shared_ptr<uint8_t[]> chunk_;  // events compacted so far; the events returned hold it too
  size_t chunkCap_ = 0;
  size_t chunkSize_ = 16384;  // the size of the next chunk
  size_t base_ = 0;    // where the event being read starts in the chunk
  size_t outLen_ = 0;  // its bytes so far
  std::vector<uint8_t> stack_;  // open containers: '{' or '['
  timestampHint hint_;
};

// Reads the "timestamp" member of an event. Errors: the JSON reading error
// when the event is not an object or the member is not text;
// errNoEventTimestamp when it is absent, null or empty; "unrecognized
// timestamp %q: %w" when the text is not in the unified log's form.
core::Result<core::Time> eventTimestamp(std::span<const uint8_t> event);

// The same for an event as Next returned it, with the decoder's hint for it:
// the value is read where the hint says (falling back to eventTimestamp when
// the hint cannot be used), with the same result.
core::Result<core::Time> eventTimestampAt(std::span<const uint8_t> event, const timestampHint& hint);

// A time in the unified log's form, as eventTimestamp reads it: the
// command's exact form "2026-12-14 13:16:51.123456-0800" is read directly
// (the offset's zone remembered per distinct text), everything else by
// parseLogTimeGeneral: blanks between date and time, a one-digit hour, any
// number of fraction digits after '.' or ',', no fraction, "Z". Both give
// the same instant and zone for the same text.
core::Result<core::Time> parseLogTime(std::string_view s);
core::Result<core::Time> parseLogTimeGeneral(std::string_view s);

}  // namespace ingesters::varnetta
