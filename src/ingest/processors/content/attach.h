// ingest/processors/content/attach.h: the "attach" preprocessor, which adds fixed or
// dynamic enumerated values to every entry of the streams whose chain holds
// it, as the global Attach section does for all entries:
//
//   [Preprocessor "site"]
//   Type = attach
//   site = lab-2        ; a fixed text
//   seen = $NOW         ; the time the entry passes
//   host = $HOSTNAME    ; the host name, read once
//   zone = $ZONE        ; environment variable ZONE, re-read every 300 s
//
// "$UUID" is refused here (only the global section has the ingester's UUID).
// A name the global section also sets ends with the global value, which the
// muxer adds last.
//
// Thread safety: Process runs under the chain's lock.
#pragma once

#include <expected>
#include <memory>
#include <vector>

#include "core/error.h"
#include "ingest/attach/attach.h"
#include "ingest/config/variable.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"

namespace ingest::processors {

inline const core::Error ErrAttachUUIDNotSupported{
    "$UUID is not supported in the attach preprocessor; it is only available in the global Attach configuration"};

// The section's keys and values without `Type` (the section itself is left
// alone). ErrAttachUUIDNotSupported for a value "$UUID" (exact case); the
// errors of AttachConfig::Attachments (a key given twice, an empty name or
// value).
std::expected<attach::AttachConfig, core::Error> AttachLoadConfig(const config::VariableConfig& vc);

class AttachProc final : public nocloser {
 public:
  // The checks of AttachLoadConfig again, then the attacher (with an all-zero
  // UUID); their errors unchanged. `opts` replaces the clock, host name and
  // environment in tests.
  static std::expected<std::unique_ptr<AttachProc>, core::Error> New(attach::AttachConfig cfg,
                                                                     attach::AttacherOptions opts = {});

  using Processor::Process;
  // Adds the values to every entry (replacing values of the same name) and
  // returns the same list. Never fails.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;

  // Rebuilds as New does from an attach::AttachConfig (with the options it
  // was built with): ErrNilConfig for none, "Invalid configuration, unknown
  // type type %T" for another record, New's errors; on an error the values
  // stay as they were. Nothing in the program calls it.
  core::Error Config(const LoadedConfig& v);

 private:
  AttachProc() = default;
  attach::AttachConfig cfg_;
  attach::AttacherOptions opts_;
  std::unique_ptr<attach::Attacher> attacher_;
};

// "drop": discards every entry that reaches it; its section needs no key
// but Type and ignores all others.
struct DropConfig {
  std::expected<std::string, core::Error> MarshalJSON() const { return std::string("{}"); }
};
INIBIND_FIELDS(DropConfig)

class Drop final : public nocloser {
 public:
  using Processor::Process;
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr>) override { return {{}, {}}; }
  // A DropConfig has nothing to take: no error. ErrNilConfig for none,
  // "Invalid configuration, unknown type type %T" for another record.
  // Nothing in the program calls it.
  core::Error Config(const LoadedConfig& v);
};

// The "drop" type.
struct DropType {
  using Record = DropConfig;
  static constexpr std::string_view Name = "drop";
  static std::expected<std::unique_ptr<Drop>, core::Error> Build(Record, const BuildEnv&) {
    return std::make_unique<Drop>();
  }
};

// The "attach" type.
struct AttachType {
  using Record = attach::AttachConfig;
  static constexpr std::string_view Name = "attach";
  static auto Load(const config::VariableConfig& vc) { return AttachLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv&) { return AttachProc::New(std::move(c)); }
};

}  // namespace ingest::processors
