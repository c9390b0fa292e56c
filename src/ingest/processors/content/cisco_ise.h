// ingest/processors/content/cisco_ise.h: the "cisco_ise" preprocessor, which
// reassembles the multipart remote-syslog messages of Cisco ISE servers and
// rewrites them as CEF lines or JSON objects.
//
//   [Preprocessor "ise"]
//   Type = cisco_ise
//   Enable-Multipart-Reassembly = true
//   Max-Multipart-Buffer = 8388608     ; bytes held for incomplete messages
//   Max-Multipart-Latency = 5s         ; longest wait for a next part
//   Output-Format = cef                ; raw (default), cef or json
//   Attribute-Drop-Filter = Step=*     ; glob patterns of attributes left out
//   Attribute-Strip-Header = false     ; keep only the innermost name=value
//   Drop-Misses = false
//
// A message completes when every part number from 0 to its count has
// arrived (a repeated part replaces the earlier one); parts are kept only as
// received, so a large count costs nothing in advance. Incomplete messages
// leave over budget, after the latency limit (checked at each call) or at
// Flush, with missing parts empty. CEF output escapes "\" and "|" in the
// header fields and "\" and "=" in every extension value.
//
// Thread safety: one task at a time (the chain's lock).
#pragma once

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/duration.h"
#include "core/gotime.h"
#include "glob/glob.h"
#include "ingest/config/variable.h"
#include "ingest/processors/common/tsbounds.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline constexpr std::string_view CiscoISEProcessor = "cisco_ise";

inline const core::Error ErrInvalidRemoteISEHeader{"Failed to match remote ISE header"};
inline const core::Error ErrInvalidRemoteISESeq{"Invalid multipart message sequence"};
inline const core::Error ErrInvalidISEHeader{"Failed to match ISE header"};

inline constexpr uint64_t defaultMaxMultipartBuffer = 8388608;
// The largest Max-Multipart-Buffer (bytes held for reassembly).
inline constexpr uint64_t kMaxMultipartBuffer = uint64_t{1} << 30;

struct CiscoISEConfig {
  bool Passthrough_Misses = true;
  bool Drop_Misses = false;
  bool Enable_Multipart_Reassembly = false;
  uint64_t Max_Multipart_Buffer = 0;
  std::string Max_Multipart_Latency;
  std::string Output_Format;
  std::vector<std::string> Attribute_Drop_Filter;
  bool Attribute_Strip_Header = false;
  std::string Timestamp_Max_Past_Delta;
  std::string Timestamp_Max_Future_Delta;

  // Derived by validate.
  core::Duration maxLatency = 0;
  tsBounds bounds{};
  int format = 0;  // 0 raw, 1 cef, 2 json
  std::vector<glob::Glob> filters;

  core::Error validate(std::function<core::Time()> now = {});
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(CiscoISEConfig, INIBIND_FIELD(Passthrough_Misses), INIBIND_FIELD(Drop_Misses),
               INIBIND_FIELD(Enable_Multipart_Reassembly), INIBIND_FIELD(Max_Multipart_Buffer),
               INIBIND_FIELD(Max_Multipart_Latency), INIBIND_FIELD(Output_Format), INIBIND_FIELD(Attribute_Drop_Filter),
               INIBIND_FIELD(Attribute_Strip_Header), INIBIND_FIELD(Timestamp_Max_Past_Delta),
               INIBIND_FIELD(Timestamp_Max_Future_Delta))

std::expected<CiscoISEConfig, core::Error> CiscoISELoadConfig(const config::VariableConfig& vc);

struct remoteISEHeaderSource {
  std::string host;
  std::string cat;
  uint32_t id = 0;
  auto operator<=>(const remoteISEHeaderSource&) const = default;
};

struct remoteISE {
  remoteISEHeaderSource key;
  uint16_t total = 0;
  uint16_t seq = 0;
  std::string_view body;  // a view of the parsed data
  core::Error Parse(std::string_view data);
};

struct iseKV {
  std::string key;
  std::string value;
};

struct iseMessage {
  core::Time ts;
  uint32_t seq = 0;
  std::string ode, sev, cls, text;
  std::vector<iseKV> attrs;

  core::Error Parse(std::string_view data, const std::vector<glob::Glob>& filters, bool strip);
  std::string formatAsCEF() const;
  std::string MarshalJSON() const;
};

// The first `delim` not preceded by a backslash, or npos.
size_t indexOfNonEscaped(std::string_view s, char delim) noexcept;

struct messageSequenceResult {
  std::string output;
  EntryPtr meta;
};

class multipartAssembler {
 public:
  enum class Outcome { released, held, bad };
  multipartAssembler(uint64_t max, core::Duration maxLatency, std::function<core::Time()> now);

  Outcome add(const remoteISE& part, const EntryPtr& ent, messageSequenceResult& out);
  bool shouldFlush() const;
  std::vector<messageSequenceResult> flush(bool force);

  uint64_t Total() const noexcept { return total_; }
  size_t Held() const noexcept { return tracker_.size(); }

 private:
  struct messageSequence {
    uint64_t size = 0;
    uint16_t total = 0;
    std::map<uint16_t, std::string> bodies;  // only the parts received
    core::Time last;
    EntryPtr meta;
    std::string join() const;
  };

  uint64_t max_;
  uint64_t total_ = 0;
  core::Duration maxLatency_;
  std::function<core::Time()> now_;
  core::Time oldest_;
  std::map<remoteISEHeaderSource, messageSequence> tracker_;
};

class CiscoISE final : public Processor {
 public:
  using Processor::Process;
  // The configuration's errors. `now` is the clock (empty: the real one).
  static core::Result<std::unique_ptr<CiscoISE>> New(CiscoISEConfig c, std::function<core::Time()> now = {});

  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  std::vector<EntryPtr> Flush() override;
  core::Error Close() override { return {}; }
  // Checks the bounds and replaces the settings (formatter and buffer stay).
  core::Error Config(const LoadedConfig& v);

  const multipartAssembler* Assembler() const noexcept { return ma_.get(); }

 private:
  CiscoISE() = default;
  bool format(entry::Entry& ent) const;
  void release(messageSequenceResult r, std::vector<EntryPtr>& out);

  CiscoISEConfig c_;
  int fmt_ = 0;
  std::function<core::Time()> now_;
  std::unique_ptr<multipartAssembler> ma_;
};

// The "cisco_ise" type.
struct CiscoISEType {
  using Record = CiscoISEConfig;
  static constexpr std::string_view Name = CiscoISEProcessor;
  static auto Load(const config::VariableConfig& vc) { return CiscoISELoadConfig(vc); }
  static auto Build(Record c, const BuildEnv&) { return CiscoISE::New(std::move(c)); }
};

}  // namespace ingest::processors
