// A program's configuration record in small, shared by the base tests and
// base_child: a global section embedding the shared keys, the attach
// section, and a list of tags in the global section.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "ingest/attach/attach.h"
#include "ingest/config/config.h"
#include "ingest/config/load.h"

namespace basetest {

struct GlobalSection : ingest::config::IngestConfig {
  std::vector<std::string> Tag;
};
INIBIND_FIELDS(GlobalSection, INIBIND_BASE(ingest::config::IngestConfig), INIBIND_FIELD(Tag))

struct Config {
  GlobalSection Global;
  ingest::attach::AttachConfig Attach;

  core::Error Verify() { return Global.Verify(); }
  ingest::config::IngestConfig IngestBaseConfig() const { return Global; }
  ingest::attach::AttachConfig AttachConfig() const { return Attach; }
  core::Result<std::vector<std::string>> Tags() const {
    if (Global.Tag.empty()) return {{}, core::Error("no tags specified")};
    return {Global.Tag, {}};
  }
  std::string JSON() const { return "{\"Global\":" + Global.JSON() + "}"; }
};
INIBIND_FIELDS(Config, INIBIND_FIELD(Global), INIBIND_FIELD(Attach))

inline core::Result<std::shared_ptr<Config>> GetConfig(std::string_view path, std::string_view overlays) {
  auto c = std::make_shared<Config>();
  if (core::Error err = ingest::config::LoadConfigFile(c.get(), path)) return {nullptr, err};
  if (core::Error err = ingest::config::LoadConfigOverlays(c.get(), overlays)) return {nullptr, err};
  if (core::Error err = c->Verify()) return {nullptr, err};
  return {c, {}};
}

}  // namespace basetest
