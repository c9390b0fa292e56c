/*
 * Turns entries into the forwarder's raw, JSON and syslog records. `tagTrans` caches tag names
 * taken from the tagger. Each encoder's `Append` builds one record into a caller's buffer.
 * `Encode` builds the record in the encoder's own reused buffer and hands it to the current writer
 * in one `Write`. `newEncoder` picks the concrete encoder by its format string.
 */
#include "ingest/processors/forward/forwarder_encoders.h"

#include <utility>

#include "core/json.h"

namespace ingest::processors {

std::string tagTrans::TagName(entry::EntryTag tag) {
  // A cached name is returned without asking the tagger; a missing tagger or failed lookup caches
  // nothing, so that tag gives "" and is looked up again next call.
  if (auto it = mp_.find(tag); it != mp_.end()) return it->second;
  if (!tgr_) return {};
  auto [name, ok] = tgr_->LookupTag(tag);
  if (!ok) return {};
  mp_.emplace(tag, name);
  return name;
}

core::Error EntryEncoder::Encode(const entry::Entry& ent) {
  if (wtr_ == nullptr) return ErrInvalidWriter;
  // Clearing first means only this entry's record goes out; if Append fails, Encode returns before
  // writing.
  buf_.clear();
  if (core::Error err = Append(ent, buf_)) return err;
  // The byte count is discarded; only the writer's error reaches the caller.
  auto [n, err] = wtr_->Write({reinterpret_cast<const uint8_t*>(buf_.data()), buf_.size()});
  (void)n;
  return err;
}

core::Error EntryEncoder::Reset(core::Writer* w) {
  if (w == nullptr) return ErrInvalidWriter;
  wtr_ = w;
  buf_.clear();
  return {};
}

core::Error rawEncoder::Append(const entry::Entry& ent, std::string& out) {
  out.append(reinterpret_cast<const char*>(ent.Data.data()), ent.Data.size());
  out += delim_;
  return {};
}

core::Error jsonEncoder::Append(const entry::Entry& ent, std::string& out) {
  // Both marshals run before anything is appended, so a failure leaves `out` untouched.
  auto ts = ent.TS.MarshalJSON();
  if (!ts) return ts.error();
  auto evb = ent.EVB.MarshalJSON();
  if (!evb) return evb.error();
  out += "{\"TS\":";
  out += *ts;
  out += ",\"SRC\":";
  core::AppendJSONString(out, ent.SRC.empty() ? std::string() : ent.SRC.String());
  out += ",\"Data\":";
  // IsNil separates absent data, written as null, from empty data, whose Base64 is "".
  if (ent.Data.IsNil()) {
    out += "null";
  } else {
    out += '"';
    core::AppendBase64(out, ent.Data.span());
    out += '"';
  }
  out += ",\"EVB\":";
  out += *evb;
  out += ",\"Tag\":";
  core::AppendJSONString(out, tt_.TagName(ent.Tag));
  out += "}\n";
  return {};
}

std::string syslogAppName(std::string_view tag) {
  if (tag.empty()) return "-";
  // The cut comes before the check, so only the kept 48 bytes must be printable.
  if (tag.size() > kSyslogAppNameMax) tag = tag.substr(0, kSyslogAppNameMax);
  for (char c : tag) {
    // Whether char is signed or not, any byte of 128 or more fails one of these two tests.
    if (c < 33 || c > 126) return "-";
  }
  return std::string(tag);
}

core::Error syslogEncoder::Append(const entry::Entry& ent, std::string& out) {
  out += "<134>1 ";
  // RFC 5424 allows six fraction digits; more are cut, not rounded.
  out += ent.TS.StandardTime().Format("2006-01-02T15:04:05.999999Z07:00");
  out += " ostrelix ";
  out += syslogAppName(tt_.TagName(ent.Tag));
  out += " - - - ";
  for (uint8_t c : ent.Data.span()) {
    // Escaping CR and LF keeps each record on one line.
    if (c == '\r') {
      out += "#015";
    } else if (c == '\n') {
      out += "#012";
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '\n';
  return {};
}

std::expected<std::unique_ptr<EntryEncoder>, core::Error> newEncoder(std::string_view format, core::Writer* w,
                                                                     std::string_view delim,
                                                                     std::shared_ptr<Tagger> tgr) {
  if (w == nullptr) return std::unexpected(ErrInvalidWriter);
  if (format == "raw") return std::make_unique<rawEncoder>(w, std::string(delim));
  if (format == "json") return std::make_unique<jsonEncoder>(w, std::move(tgr));
  if (format == "syslog") return std::make_unique<syslogEncoder>(w, std::move(tgr));
  return std::unexpected(ErrUnknownFormat);
}

}  // namespace ingest::processors
