/*
 * Loads and builds the attach preprocessor. AttachLoadConfig copies a section's keys into an
 * attach configuration and checks it. AttachProc::New repeats those checks before creating the
 * attacher, and Process hands every entry to that attacher. Config rebuilds through New so the
 * same checks apply; Drop's Config only checks the record's type.
 */
#include "ingest/processors/content/attach.h"

#include <utility>

#include "core/ascii.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {

namespace {

core::Error checkNoUUID(const attach::AttachConfig& ac) {
  for (const auto& [idx, vals] : ac.Vals) {
    for (const std::string& v : vals) {
      // The comparison is exact and case-sensitive, so "$uuid" is not refused here.
      if (v == "$UUID") return ErrAttachUUIDNotSupported;
    }
  }
  return {};
}

}  // namespace

std::expected<attach::AttachConfig, core::Error> AttachLoadConfig(const config::VariableConfig& vc) {
  if (!vc.Vals) return std::unexpected(config::ErrBadMap);
  attach::AttachConfig ac;
  for (const std::string& name : vc.Names()) {
    // "Type" is skipped in any letter case because it selects the preprocessor and is not an
    // attached value.
    if (core::EqualFoldASCII(name, "Type")) continue;
    const std::vector<std::string>* vals = vc.Vals->Find(vc.Idx(name));
    ac.Add(name);
    // A name with no value list still gets an entry, with an empty list, so Attachments can report
    // it.
    ac.Vals[ac.Idx(name)] = vals ? *vals : std::vector<std::string>{};
  }
  if (core::Error err = checkNoUUID(ac)) return std::unexpected(err);
  // Attachments is checked only when there is at least one name, so an empty section loads without
  // error.
  if (!ac.Names().empty()) {
    if (core::Error err = ac.Attachments().err) return std::unexpected(err);
  }
  return ac;
}

std::expected<std::unique_ptr<AttachProc>, core::Error> AttachProc::New(attach::AttachConfig cfg,
                                                                        attach::AttacherOptions opts) {
  if (!cfg.Names().empty()) {
    if (core::Error err = cfg.Attachments().err) return std::unexpected(err);
  }
  if (core::Error err = checkNoUUID(cfg)) return std::unexpected(err);
  // A default-constructed UUID is passed; the "$UUID" check above keeps any value from referring
  // to it.
  auto [attacher, err] = attach::NewAttacher(cfg, config::UUID{}, opts);
  if (err) return std::unexpected(err);
  std::unique_ptr<AttachProc> p(new AttachProc());
  p->cfg_ = std::move(cfg);
  p->opts_ = std::move(opts);
  p->attacher_ = std::move(attacher);
  return p;
}

core::Error AttachProc::Config(const LoadedConfig& v) {
  auto [c, err] = configAs<attach::AttachConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  // A complete candidate is built first, and its config and attacher are moved in only on success,
  // so a failed call leaves this processor as it was. opts_ is kept.
  auto p = New(*c, opts_);
  if (!p) return p.error();
  cfg_ = std::move((*p)->cfg_);
  attacher_ = std::move((*p)->attacher_);
  return {};
}

core::Error Drop::Config(const LoadedConfig& v) {
  auto [c, err] = configAs<DropConfig>(v, "Invalid configuration, unknown type type %T");
  return err;
}

core::Result<std::vector<EntryPtr>> AttachProc::Process(std::vector<EntryPtr> ents) {
  for (const EntryPtr& e : ents) {
    // Null entries are skipped but still stay in the returned list.
    if (e) attacher_->Attach(e.get());
  }
  return {std::move(ents), {}};
}

}  // namespace ingest::processors
