// ingest/processors/content/vpc.h: the "vpc" preprocessor, which splits batches of
// VPC flow-log events (a JSON object with a "logEvents" array, plain or
// gzip-compressed) into one entry per event.
//
//   [Preprocessor "flows"]
//   Type = vpc
//   Extract-JSON = false                ; emit "extractedFields", not "message"
//   Min-Buff-MB = 0                     ; as for "gzip" (at most 1024)
//   Max-Buff-MB = 0
//   Timestamp-Max-Past-Delta = 8760h    ; bounds for each event's "start"
//   Timestamp-Max-Future-Delta = 24h
//
// An event's data is its "message" string as written (escapes kept) or its
// "extractedFields" object's text exactly as written; its time is the
// "start" field (a decimal count of Unix seconds, in a string) when within
// the bounds, otherwise the batch entry's. The new entries keep the batch's
// tag, source and enumerated values and share its data storage. A batch
// with any bad event yields nothing; the batch entry itself never passes on.
//
// Thread safety: one task at a time (the chain's lock).
#pragma once

#include <expected>
#include <functional>
#include <string>

#include "ingest/config/variable.h"
#include "ingest/processors/common/tsbounds.h"
#include "ingest/processors/content/gzip.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline constexpr std::string_view VpcProcessor = "vpc";

struct VpcConfig {
  uint64_t Min_Buff_MB = 0;
  uint64_t Max_Buff_MB = 0;
  bool Extract_JSON = false;
  std::string Timestamp_Max_Past_Delta;
  std::string Timestamp_Max_Future_Delta;

  bufferSizes BufferSizes() const { return processors::BufferSizes(Min_Buff_MB, Max_Buff_MB); }
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(VpcConfig, INIBIND_FIELD(Min_Buff_MB), INIBIND_FIELD(Max_Buff_MB), INIBIND_FIELD(Extract_JSON),
               INIBIND_FIELD(Timestamp_Max_Past_Delta), INIBIND_FIELD(Timestamp_Max_Future_Delta))

// MapTo, checkBufferSizes, then the timestamp bounds are built to check
// them.
std::expected<VpcConfig, core::Error> VpcLoadConfig(const config::VariableConfig& vc);

class Vpc final : public nocloser {
 public:
  using Processor::Process;
  // checkBufferSizes' errors, the bounds' errors. `now` is the bounds' clock (empty: the real one).
  static core::Result<std::unique_ptr<Vpc>> New(VpcConfig c, std::shared_ptr<log::Logger> lg = nullptr,
                                                std::function<core::Time()> now = {});

  // Never fails.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  // Builds the bounds and, when valid, replaces the settings.
  core::Error Config(const LoadedConfig& v);

  gunzipper& Unzipper() noexcept { return z_; }

 private:
  Vpc(VpcConfig c, tsBounds b, std::shared_ptr<log::Logger> lg, std::function<core::Time()> now)
      : c_(std::move(c)), bounds_(std::move(b)), now_(std::move(now)), z_(c_.BufferSizes(), std::move(lg)) {}
  void processItem(const EntryPtr& ent, std::vector<EntryPtr>& out);

  VpcConfig c_;
  tsBounds bounds_;
  std::function<core::Time()> now_;
  gunzipper z_;
};

// The "vpc" type.
struct VpcType {
  using Record = VpcConfig;
  static constexpr std::string_view Name = VpcProcessor;
  static auto Load(const config::VariableConfig& vc) { return VpcLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv& env) { return Vpc::New(std::move(c), env.logger); }
};

}  // namespace ingest::processors
