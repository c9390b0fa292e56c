// Runs the configuration check with one of the tests' own loaders:
//   validate_child MODE CONFIG_PATH OVERLAY_DIR
// The check prints its verdict and ends the process; when it returns (the
// flag is off) this program exits with status 3 and prints nothing.
#include <cstdlib>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/error.h"
#include "ingest/config/config.h"
#include "ingest/config/load.h"
#include "ingest/config/validate/validate.h"
#include "ingest/config/variable.h"

namespace validate_child {

using ingest::config::IngestConfig;

// The program's configuration record in small: a global section embedding
// the shared keys, and free-form preprocessor sections.
struct GlobalSection : IngestConfig {};
// Registering the base lets the shared IngestConfig keys be read as keys of the Global section.
INIBIND_FIELDS(GlobalSection, INIBIND_BASE(IngestConfig))

struct Config {
  GlobalSection Global;
  // Each named Preprocessor section is kept as a free-form key set, not a typed record.
  inibind::SectionMap<ingest::config::VariableConfig> Preprocessor;

  core::Error Verify() { return Global.Verify(); }
  // Copies only the IngestConfig part of Global, which the check asks for when its last argument
  // is true.
  IngestConfig IngestBaseConfig() const { return Global; }
};
INIBIND_FIELDS(Config, INIBIND_FIELD(Global), INIBIND_FIELD(Preprocessor))

// The loader as the program has it: file, overlays, Verify.
core::Result<std::unique_ptr<Config>> GetConfig(std::string_view path, std::string_view overlays) {
  auto c = std::make_unique<Config>();
  // Each step's error is returned with no object. Overlays are applied only after the file loaded,
  // and Verify runs last, so it sees overlay values; the missing-secret test passes only through
  // an overlay.
  if (core::Error err = ingest::config::LoadConfigFile(c.get(), path)) return {nullptr, err};
  if (core::Error err = ingest::config::LoadConfigOverlays(c.get(), overlays)) return {nullptr, err};
  if (core::Error err = c->Verify()) return {nullptr, err};
  return {std::move(c), {}};
}

// A record whose own Verify always refuses, and that offers no
// IngestBaseConfig.
struct Strict {
  core::Error Verify() { return core::Error("strict says no"); }
};
struct Lenient {
  core::Error Verify() { return {}; }
};
// Has no Verify, so the check must report the missing Verify interface.
struct NoVerify {};

int run(std::string_view mode, const std::string& path, const std::string& overlays) {
  namespace v = ingest::config::validate;
  // Only "off" leaves the flag false, which makes ValidateConfig return at once; every other mode
  // sets it, so the check runs and ends the process.
  v::Flag() = mode != "off";
  if (mode == "off" || mode == "program") {
    // The last argument asks the check to require IngestBaseConfig; the modes that pass false use
    // records without it.
    v::ValidateConfig(GetConfig, path, overlays, true);
  } else if (mode == "one-param") {
    // A loader with one parameter never receives the overlay directory, so no overlay is named in
    // the verdict.
    v::ValidateConfig([](const std::string& p) { return GetConfig(p, ""); }, path, overlays, true);
  } else if (mode == "pair") {
    v::ValidateConfig(
        [](std::string_view p, std::string_view o) -> std::pair<std::shared_ptr<Config>, core::Error> {
          auto [c, err] = GetConfig(p, o);
          return {std::move(c), err};
        },
        path, overlays, true);
  } else if (mode == "expected") {
    // The unexpected value's error text becomes the error the check prints.
    v::ValidateConfig(
        [](std::string_view) -> std::expected<Lenient, core::Error> { return std::unexpected(core::Error("no luck")); },
        path, overlays, false);
  } else if (mode == "nil-object") {
    // A null object with no error is a failure of its own.
    v::ValidateConfig([](std::string_view) { return core::Result<Config*>{nullptr, {}}; }, path, overlays, true);
  } else if (mode == "verify-fails") {
    v::ValidateConfig(
        [](std::string_view) {
          return core::Result<std::unique_ptr<Strict>>{std::make_unique<Strict>(), {}};
        },
        path, overlays, false);
  } else if (mode == "no-verify") {
    v::ValidateConfig(
        [](std::string_view) {
          return core::Result<std::optional<NoVerify>>{NoVerify{}, {}};
        },
        path, overlays, false);
  } else if (mode == "no-base") {
    // Lenient has Verify but no IngestBaseConfig, so it fails here and passes below only because
    // the base is not required there.
    v::ValidateConfig([](std::string_view) { return core::Result<Lenient>{}; }, path, overlays, true);
  } else if (mode == "no-base-not-needed") {
    v::ValidateConfig([](std::string_view) { return core::Result<Lenient>{}; }, path, overlays, false);
  } else if (mode == "empty-function") {
    // This and the next two modes give empty callables: an empty std::function, a null function
    // pointer, and nullptr itself.
    std::function<core::Result<Config*>(std::string_view)> none;
    v::ValidateConfig(none, path, overlays, true);
  } else if (mode == "null-pointer") {
    core::Result<Config*> (*none)(std::string_view) = nullptr;
    v::ValidateConfig(none, path, overlays, true);
  } else if (mode == "nullptr") {
    v::ValidateConfig(nullptr, path, overlays, true);
  } else if (mode == "not-a-function") {
    // The remaining modes pass callables of the wrong shape: no function at all, three parameters,
    // one result, three results, and a pair whose second member is a string instead of an error.
    v::ValidateConfig(42, path, overlays, true);
  } else if (mode == "three-params") {
    v::ValidateConfig([](std::string_view, std::string_view, int) { return core::Result<Config*>{}; }, path, overlays,
                      true);
  } else if (mode == "one-output") {
    v::ValidateConfig([](std::string_view) { return std::make_shared<Config>(); }, path, overlays, true);
  } else if (mode == "three-outputs") {
    v::ValidateConfig([](std::string_view) { return std::tuple<Config*, core::Error, int>{}; }, path, overlays, true);
  } else if (mode == "bad-second") {
    v::ValidateConfig([](std::string_view) { return std::pair<Lenient*, std::string>{}; }, path, overlays, true);
  } else {
    // An unknown mode exits with 2, as a wrong argument count does in main.
    return 2;
  }
  // Reached only when the check returns, which happens when the flag is off.
  return 3;
}

}  // namespace validate_child

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  return validate_child::run(argv[1], argv[2], argv[3]);
}
