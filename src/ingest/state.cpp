/*
 * Encodes and decodes IngesterState as its JSON frame body. One Encoder template writes the fields
 * in fixed key order to any sink that has put. stringSink builds the text for MarshalJSON, and
 * writeCounter only counts bytes for EncodedSize, so both measure the same output. Write sends the
 * MarshalJSON text behind a length prefix. Read checks the length, parses the body, and applies
 * each key through decodeState and decodeField to a copy of the record, recursing into Children.
 */
#include "ingest/state.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/bufio.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/json_internal.h"

namespace ingest {

namespace {

namespace js = json_internal;

// Nesting of children a received state may have. Our own reports are cut at
// nine levels; the bound keeps the recursive decoder's stack use small.
constexpr int kMaxChildDepth = 100;

// A byte sink that only counts, to measure an encoding without building it.
struct writeCounter {
  // Kept as int64 so a very large state can pass UINT32_MAX before EncodedSize clamps the count.
  int64_t bts = 0;
  void put(std::string_view s) noexcept { bts += static_cast<int64_t>(s.size()); }
};

struct stringSink {
  std::string& out;
  void put(std::string_view s) { out.append(s); }
};

// Appends `raw` (valid JSON) without white space between tokens, with <, >,
// & and U+2028/U+2029 inside strings escaped, as Go's encoder writes a raw
// message.
void compactJSON(std::string& out, std::string_view raw) {
  bool inString = false;
  bool escaped = false;
  for (size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      } else if (c == '<' || c == '>' || c == '&') {
        out += c == '<' ? "\\u003c" : c == '>' ? "\\u003e" : "\\u0026";
        continue;
      } else if (c == '\xE2' && i + 2 < raw.size() && raw[i + 1] == '\x80' &&
                 (raw[i + 2] == '\xA8' || raw[i + 2] == '\xA9')) {
        // U+2028 and U+2029 are the UTF-8 bytes E2 80 A8 and E2 80 A9; one escape replaces all
        // three bytes, hence skipping two more.
        out += raw[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
        i += 2;
        continue;
      }
      out += c;
      continue;
    }
    // Outside strings all JSON whitespace is dropped; the input is valid JSON, so no other byte
    // needs checking.
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    if (c == '"') inString = true;
    out += c;
  }
}

// Null and empty raw members are both treated as absent.
bool isEmpty(const RawJSON& r) noexcept { return r == nullptr || r->empty(); }

template <class Sink>
class Encoder {
 public:
  explicit Encoder(Sink& sink) : sink_(sink) {}

  // Writes to the sink as it goes, so on error the sink already holds part of an object;
  // MarshalJSON then discards it.
  core::Error encode(const IngesterState& s) {
    put("{\"UUID\":");
    str(s.UUID);
    put(",\"Name\":");
    str(s.Name);
    put(",\"Version\":");
    str(s.Version);
    put(",\"Label\":");
    str(s.Label);
    put(",\"IP\":");
    // An absent IP is written as an empty string.
    str(s.IP.empty() ? std::string() : s.IP.String());
    put(",\"Hostname\":");
    str(s.Hostname);
    put(",\"Entries\":");
    put(std::to_string(s.Entries));
    put(",\"Size\":");
    put(std::to_string(s.Size));
    put(",\"Uptime\":");
    put(std::to_string(s.Uptime));
    put(",\"Tags\":[");
    for (size_t i = 0; i < s.Tags.size(); ++i) {
      if (i > 0) put(",");
      str(s.Tags[i]);
    }
    put("],\"CacheState\":");
    str(s.CacheState);
    put(",\"CacheSize\":");
    put(std::to_string(s.CacheSize));
    put(",\"LastSeen\":");
    const int64_t year = s.LastSeen.Year();
    // Checked before the timestamp is written, since RFC 3339 needs a four-digit year; the error
    // text matches Go's.
    if (year < 0 || year > 9999) {
      return core::Error(
          "json: error calling MarshalJSON for type time.Time: Time.MarshalJSON: year outside of range [0,9999]");
    }
    str(s.LastSeen.FormatRFC3339Nano());
    put(",\"Children\":{");
    bool first = true;
    // std::map yields children in ascending key order, and each child is encoded recursively by
    // this same encoder, with no depth limit on this side.
    for (const auto& [name, child] : s.Children) {
      if (!first) put(",");
      first = false;
      str(name);
      put(":");
      if (core::Error err = encode(child)) return err;
    }
    put("}");
    if (core::Error err = raw(",\"Configuration\":", s.Configuration)) return err;
    if (core::Error err = raw(",\"Metadata\":", s.Metadata)) return err;
    // Dropped is the only numeric member left out at zero.
    if (s.Dropped != 0) {
      put(",\"Dropped\":");
      put(std::to_string(s.Dropped));
    }
    put("}");
    return {};
  }

 private:
  void put(std::string_view v) { sink_.put(v); }
  // One scratch_ serves every string; put consumes it before the next use, including inside
  // recursive child encoding.
  void str(std::string_view v) {
    scratch_.clear();
    core::AppendJSONString(scratch_, v);
    put(scratch_);
  }
  core::Error raw(std::string_view key, const RawJSON& r) {
    if (isEmpty(r)) return {};
    // Invalid raw JSON fails the whole encoding, and the key is written only after the check
    // passes.
    if (!js::Json::accept(*r)) {
      return core::Error("json: error calling MarshalJSON for type json.RawMessage: invalid JSON value");
    }
    put(key);
    scratch_.clear();
    compactJSON(scratch_, *r);
    put(scratch_);
    return {};
  }

  Sink& sink_;
  std::string scratch_;
};

core::Error decodeState(const js::Json& doc, IngesterState& s, int depth);

// Each matcher returns nullopt when the key is not its name, and an optional holding the decode
// result, success included, when it is, so the first matching field ends the chain.
core::Error decodeField(const std::string& key, const js::Json& v, IngesterState& s, int depth) {
  const auto strField = [&](std::string_view name, std::string* out) -> std::optional<core::Error> {
    if (!js::NameMatches(key, name)) return std::nullopt;
    return js::DecodeString(v, std::string("IngesterState.") + std::string(name), out);
  };
  const auto uintField = [&](std::string_view name, uint64_t* out) -> std::optional<core::Error> {
    if (!js::NameMatches(key, name)) return std::nullopt;
    return js::DecodeUint(v, UINT64_MAX, std::string("IngesterState.") + std::string(name), "uint64", out);
  };
  if (auto e = strField("UUID", &s.UUID)) return *e;
  if (auto e = strField("Name", &s.Name)) return *e;
  if (auto e = strField("Version", &s.Version)) return *e;
  if (auto e = strField("Label", &s.Label)) return *e;
  if (auto e = strField("Hostname", &s.Hostname)) return *e;
  if (auto e = strField("CacheState", &s.CacheState)) return *e;
  if (auto e = uintField("Entries", &s.Entries)) return *e;
  if (auto e = uintField("Size", &s.Size)) return *e;
  if (auto e = uintField("CacheSize", &s.CacheSize)) return *e;
  if (auto e = uintField("Dropped", &s.Dropped)) return *e;
  if (js::NameMatches(key, "IP")) {
    std::string text;
    // A null IP leaves the field as it was; an empty string clears it.
    if (v.is_null()) return {};
    if (core::Error err = js::DecodeString(v, "IngesterState.IP", &text)) return err;
    if (text.empty()) {
      s.IP = core::IP();
      return {};
    }
    auto ip = core::IP::Parse(text);
    if (!ip) return core::Errorf("invalid IP address: %s", text);
    s.IP = *ip;
    return {};
  }
  if (js::NameMatches(key, "Uptime")) {
    return js::DecodeInt(v, "IngesterState.Uptime", "time.Duration", &s.Uptime);
  }
  if (js::NameMatches(key, "LastSeen")) {
    if (v.is_null()) return {};
    if (!v.is_string()) return js::TypeError(v, "IngesterState.LastSeen", "time.Time");
    // Text that does not parse returns the parser's error and leaves LastSeen unchanged.
    auto t = core::ParseRFC3339(v.get_ref<const std::string&>());
    if (!t) return t.error();
    s.LastSeen = *t;
    return {};
  }
  if (js::NameMatches(key, "Tags")) {
    if (v.is_null()) {
      s.Tags.clear();
      return {};
    }
    if (!v.is_array()) return js::TypeError(v, "IngesterState.Tags", "ingest.es");
    // Tags are built in a new vector and replace the old list only when every element is a string.
    std::vector<std::string> tags;
    tags.reserve(v.size());
    for (const auto& t : v) {
      std::string one;
      if (core::Error err = js::DecodeString(t, "IngesterState.Tags", &one)) return err;
      tags.push_back(std::move(one));
    }
    s.Tags = std::move(tags);
    return {};
  }
  if (js::NameMatches(key, "Children")) {
    if (v.is_null()) {
      s.Children.clear();
      return {};
    }
    if (!v.is_object()) return js::TypeError(v, "IngesterState.Children", "ingest.mis");
    // depth counts Children levels from the top report; at 100 decoding stops before recursing,
    // which bounds stack use.
    if (depth >= kMaxChildDepth) return core::Error("json: exceeded max depth");
    // Each received child is decoded from an empty state and replaces the entry of that name;
    // children not named in the JSON are kept.
    for (const auto& [name, c] : v.items()) {
      IngesterState child;
      if (core::Error err = decodeState(c, child, depth + 1)) return err;
      s.Children[name] = std::move(child);
    }
    return {};
  }
  // Stores the member re-serialized compactly, with invalid UTF-8 replaced rather than thrown on;
  // any JSON value is accepted, and null is kept as the text null.
  const auto rawField = [&](std::string_view name, RawJSON* out) -> bool {
    if (!js::NameMatches(key, name)) return false;
    *out = std::make_shared<const std::string>(v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return true;
  };
  if (rawField("Configuration", &s.Configuration)) return {};
  // Keys that match no field fall through and are ignored.
  rawField("Metadata", &s.Metadata);
  return {};
}

core::Error decodeState(const js::Json& doc, IngesterState& s, int depth) {
  // A JSON null body leaves the record unchanged.
  if (doc.is_null()) return {};
  if (!doc.is_object()) return js::TypeError(doc, "IngesterState", "ingest.IngesterState");
  for (const auto& [key, v] : doc.items()) {
    if (core::Error err = decodeField(key, v, s, depth)) return err;
  }
  return {};
}

}  // namespace

core::Result<std::string> IngesterState::MarshalJSON() const {
  std::string out;
  stringSink sink{out};
  Encoder enc(sink);
  if (core::Error err = enc.encode(*this)) return {"", err};
  return {std::move(out), {}};
}

core::Result<uint32_t> IngesterState::EncodedSize() const {
  writeCounter wc;
  Encoder enc(wc);
  if (core::Error err = enc.encode(*this)) return {0, err};
  // Adds the line feed that a stream encoder appends and MarshalJSON does not produce.
  wc.put("\n");
  // Sizes above UINT32_MAX are reported as UINT32_MAX instead of wrapping.
  if (wc.bts > static_cast<int64_t>(UINT32_MAX)) return {UINT32_MAX, {}};
  return {static_cast<uint32_t>(wc.bts), {}};
}

core::Error IngesterState::Write(core::Writer& w) const {
  auto [text, err] = MarshalJSON();
  if (err) return err;
  // Checked before anything is written, so a rejected report sends no length prefix.
  if (text.empty() || text.size() > maxIngestStateSize) return ErrInvalidIngestStateHeader;
  uint8_t lb[4];
  core::PutU32(lb, static_cast<uint32_t>(text.size()));
  {
    // The prefix and the body go in two writes, and each short write has its own error.
    auto [n, werr] = w.Write(lb);
    if (werr) return werr;
    if (n != 4) return errStateSizeWrite;
  }
  auto [n, werr] = w.Write(core::AsBytes(text));
  if (werr) return werr;
  if (n != static_cast<int64_t>(text.size())) return errStateBodyWrite;
  return {};
}

core::Error IngesterState::Read(core::Reader& r) {
  uint8_t lb[4];
  if (core::Error err = core::ReadFull(r, lb)) return err;
  const uint32_t len = core::GetU32(lb);
  if (len == 0) return ErrInvalidIngestStateHeader;
  // Such lengths fail at once without reading the body.
  if (len > maxIngestStateStupidSize) return ErrOversizedIngestState;
  // Bodies between the two limits are read and dropped in 64 KiB pieces, and Read reports success;
  // e.g. 2000000 bytes take 31 reads, 30 of 65536 and one of 33920.
  if (len > maxIngestStateSize) {
    std::vector<uint8_t> scratch(64 * 1024);
    uint32_t left = len;
    while (left > 0) {
      const size_t n = std::min<size_t>(left, scratch.size());
      if (core::Error err = core::ReadFull(r, std::span(scratch.data(), n))) {
        return core::Errorf("failed to discard oversized ingest state: %w", err);
      }
      left -= static_cast<uint32_t>(n);
    }
    return {};
  }
  std::vector<uint8_t> body(len);
  if (core::Error err = core::ReadFull(r, body)) return core::Errorf("failed to read ingest state: %w", err);
  js::Json doc;
  // A parse failure returns before the record is touched.
  if (core::Error err = js::Parse(body, doc)) return err;
  // Decode into a copy so that a bad report leaves the record as it was.
  IngesterState next = *this;
  // Only after every key decodes does the copy replace the record whole.
  if (core::Error err = decodeState(doc, next, 0)) return err;
  *this = std::move(next);
  return {};
}

void trimChildConfigs(std::map<std::string, IngesterState>& children, int depth) {
  for (auto& [name, child] : children) {
    // A child at depth 0 or below loses its children before the recursion test, so nothing beneath
    // it is visited; Configuration and Metadata are cleared at every visited level, but never on
    // the state that owns the top map.
    if (depth <= 0) child.Children.clear();
    child.Configuration.reset();
    child.Metadata.reset();
    if (!child.Children.empty()) trimChildConfigs(child.Children, depth - 1);
  }
}

}  // namespace ingest
