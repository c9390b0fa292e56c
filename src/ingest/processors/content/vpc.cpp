/*
 * Splits a batch entry holding a JSON object with a "logEvents" array into one entry per event.
 * processItem unzips gzip data in place, walks the array with the parser and cuts each event's
 * payload out of the batch's data by its offset. The bounds built by New or Config decide whether
 * an event's "start" replaces the batch timestamp. Process runs processItem on each non-null entry
 * and returns only the new entries.
 */
#include "ingest/processors/content/vpc.h"

#include <charconv>

#include "core/json.h"
#include "ingest/processors/common/config_internal.h"
#include "ingest/processors/common/jsonpaths.h"
#include "ingest/processors/content/corelight.h"
#include "jsonparser/jsonparser.h"

namespace ingest::processors {

namespace {

// A signed 64-bit decimal number: an optional sign and digits only.
bool parseInt64(std::string_view s, int64_t& v) {
  // A leading '+' is stripped because from_chars accepts only '-'; after stripping, "+-5" would
  // parse as -5, so it is refused here. "+5" gives 5 and "-5" gives -5, while "", "+", " 5" and
  // "5x" fail.
  if (!s.empty() && s[0] == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s[0] == '-') return false;
  }
  if (s.empty()) return false;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::expected<std::string, core::Error> VpcConfig::MarshalJSON() const {
  return jsonRecord()
      .Uint("Min_Buff_MB", Min_Buff_MB)
      .Uint("Max_Buff_MB", Max_Buff_MB)
      .Bool("Extract_JSON", Extract_JSON)
      .Str("Timestamp_Max_Past_Delta", Timestamp_Max_Past_Delta)
      .Str("Timestamp_Max_Future_Delta", Timestamp_Max_Future_Delta)
      .Done();
}

std::expected<VpcConfig, core::Error> VpcLoadConfig(const config::VariableConfig& vc) {
  VpcConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  if (core::Error err = checkBufferSizes(c.Min_Buff_MB, c.Max_Buff_MB)) return std::unexpected(err);
  auto b = newTSBounds(c.Timestamp_Max_Past_Delta, c.Timestamp_Max_Future_Delta);
  if (!b) return std::unexpected(b.error());
  return c;
}

core::Result<std::unique_ptr<Vpc>> Vpc::New(VpcConfig c, std::shared_ptr<log::Logger> lg,
                                            std::function<core::Time()> now) {
  if (core::Error err = checkBufferSizes(c.Min_Buff_MB, c.Max_Buff_MB)) return {nullptr, err};
  auto b = newTSBounds(c.Timestamp_Max_Past_Delta, c.Timestamp_Max_Future_Delta, now);
  if (!b) return {nullptr, b.error()};
  return {std::unique_ptr<Vpc>(new Vpc(std::move(c), std::move(*b), std::move(lg), std::move(now))), {}};
}

void Vpc::processItem(const EntryPtr& ent, std::vector<EntryPtr>& out) {
  // Data that fails to decompress drops the batch entry with nothing emitted; otherwise the
  // unzipped bytes replace the entry's data before parsing.
  if (isGzipData(ent->Data.span())) {
    core::Bytes res;
    if (z_.Decompress(ent->Data.span(), res) != gunzipper::Outcome::ok) return;
    ent->Data = std::move(res);
  }
  // doc views the bytes of data, so a payload's distance from doc.data() indexes the same bytes
  // when data.Sub cuts the new entry's slice.
  const core::Bytes data = ent->Data;
  const jsonparser::ByteView doc = data.span();
  const std::string_view payloadKey = c_.Extract_JSON ? "extractedFields" : "message";
  static constexpr std::string_view kLogEvents[] = {"logEvents"};
  const size_t first = out.size();
  bool failed = false;
  auto [off, err] = jsonparser::ArrayEach(
      doc,
      [&](jsonparser::ByteView value, jsonparser::ValueType, int64_t, const core::Error& e) {
        if (failed) return;
        if (e) {
          failed = true;
          return;
        }
        if (value.empty()) return;
        const jsonparser::GetResult pl = jsonparser::Get(value, payloadKey);
        if (pl.err) {
          failed = true;
          return;
        }
        // The time always comes from "extractedFields.start", even when the payload is "message",
        // so an event without it fails the batch in either mode.
        auto start = jsonparser::GetString(value, "extractedFields", "start");
        int64_t sec = 0;
        if (start.err || !parseInt64(start.value, sec)) {
          failed = true;
          return;
        }
        auto ne = std::make_shared<entry::Entry>();
        ne->Tag = ent->Tag;
        ne->SRC = ent->SRC;
        // An empty payload gives offset 0 and length 0, an empty slice. Example: a 5-byte payload
        // starting 12 bytes into doc becomes Sub(12, 17).
        const size_t at = pl.value.empty() ? 0 : static_cast<size_t>(pl.value.data() - doc.data());
        ne->Data = data.Sub(at, at + pl.value.size());
        ne->TS = ent->TS;
        ne->CopyEnumeratedBlock(ent.get());
        if (bounds_.validUnix(sec)) ne->TS = entry::Timestamp::UnixTime(sec, 0);
        out.push_back(std::move(ne));
      },
      jsonparser::KeyPath(kLogEvents));
  (void)off;
  // Removes only the entries this batch added, so entries from earlier batches in the same call
  // remain.
  if (err || failed) out.resize(first);
}

core::Result<std::vector<EntryPtr>> Vpc::Process(std::vector<EntryPtr> ents) {
  std::vector<EntryPtr> out;
  out.reserve(ents.size());
  for (const EntryPtr& e : ents) {
    if (e) processItem(e, out);
  }
  return {std::move(out), {}};
}

core::Error Vpc::Config(const LoadedConfig& v) { return configWithBounds(v, now_, c_, bounds_); }

}  // namespace ingest::processors
