// ingest/processors/forward/forwarder_encoders.h: the output forms of the forwarder
// preprocessor (forwarder.h): raw data with a delimiter, JSON lines and
// RFC 5424 syslog lines.
//
// An encoder turns one entry into the bytes of one record. `Append` adds
// them to a caller's buffer, so the forwarder can send several records in
// one write on a stream socket and exactly one record per datagram on UDP;
// `Encode` writes one record to the encoder's writer in a single write.
// Nothing is written for an entry the form cannot hold.
//
// Forms:
//   - raw: the data bytes as they are, then the delimiter;
//   - JSON: {"TS":..,"SRC":..,"Data":..,"EVB":[..],"Tag":..} and a newline;
//     Data in Base64 (null for absent data), "<", ">", "&" as \u escapes;
//     a timestamp outside the years 0 to 9999 cannot be written;
//   - syslog: "<134>1 TIMESTAMP ostrelix APP-NAME - - - MSG\n", with
//     TIMESTAMP of at most six fraction digits (truncated), APP-NAME the tag
//     name cut to 48 bytes ("-" when it is empty, unknown or holds a byte
//     outside printable US-ASCII) and CR / LF in the data written as "#015"
//     and "#012", so a record never spans lines.
//
// Thread safety: an encoder is used by one task at a time (the forwarder's
// sender task). Tag names come from the Tagger, which is safe to share.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/error.h"
#include "core/io.h"
#include "ingest/entry/entry.h"
#include "ingest/processors/processors.h"

namespace ingest::processors {

inline const core::Error ErrInvalidWriter{"Writer is nil"};
inline const core::Error ErrUnknownFormat{"Unknown format"};

// Tag names by number, in front of a Tagger. A number the tagger cannot
// name gives "" and is asked about again next time.
class tagTrans {
 public:
  explicit tagTrans(std::shared_ptr<Tagger> tgr) : tgr_(std::move(tgr)) {}
  std::string TagName(entry::EntryTag tag);

 private:
  std::unordered_map<entry::EntryTag, std::string> mp_;
  std::shared_ptr<Tagger> tgr_;
};

class EntryEncoder {
 public:
  virtual ~EntryEncoder() = default;
  // Appends one record for `ent` to `out`; on error `out` is unchanged.
  virtual core::Error Append(const entry::Entry& ent, std::string& out) = 0;
  // Writes one record to the writer in one write; the writer's error
  // unchanged. Nothing is written when the entry cannot be encoded.
  core::Error Encode(const entry::Entry& ent);
  // Points the encoder at another writer (null is refused with
  // ErrInvalidWriter). The tag-name cache survives.
  core::Error Reset(core::Writer* w);

 protected:
  explicit EntryEncoder(core::Writer* w) : wtr_(w) {}

 private:
  core::Writer* wtr_;
  std::string buf_;
};

class rawEncoder final : public EntryEncoder {
 public:
  rawEncoder(core::Writer* w, std::string delim) : EntryEncoder(w), delim_(std::move(delim)) {}
  core::Error Append(const entry::Entry& ent, std::string& out) override;

 private:
  std::string delim_;
};

class jsonEncoder final : public EntryEncoder {
 public:
  jsonEncoder(core::Writer* w, std::shared_ptr<Tagger> tgr) : EntryEncoder(w), tt_(std::move(tgr)) {}
  core::Error Append(const entry::Entry& ent, std::string& out) override;

 private:
  tagTrans tt_;
};

// The longest APP-NAME of RFC 5424.
inline constexpr size_t kSyslogAppNameMax = 48;

class syslogEncoder final : public EntryEncoder {
 public:
  syslogEncoder(core::Writer* w, std::shared_ptr<Tagger> tgr) : EntryEncoder(w), tt_(std::move(tgr)) {}
  core::Error Append(const entry::Entry& ent, std::string& out) override;

 private:
  tagTrans tt_;
};

// The encoder of a format ("raw" with `delim`, "json", "syslog"):
// ErrInvalidWriter without a writer, ErrUnknownFormat for another format.
std::expected<std::unique_ptr<EntryEncoder>, core::Error> newEncoder(std::string_view format, core::Writer* w,
                                                                     std::string_view delim,
                                                                     std::shared_ptr<Tagger> tgr);

// The syslog form's APP-NAME for a tag name: the name cut to 48 bytes, or
// "-" when it is empty or holds a byte outside printable US-ASCII.
std::string syslogAppName(std::string_view tag);

}  // namespace ingest::processors
