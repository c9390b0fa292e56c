// ingesters/base/base.h: the start-up frame of an ingester program.
//
// The program hands its fixed settings (`IngesterBaseConfig`) to `Init`,
// which reads the command line, answers `-version`, runs the `-validate`
// check, builds the start-up logger (optionally moving standard error into
// a file under /dev/shm), loads and checks the configuration, makes sure an
// ingester UUID exists and is written back into the main configuration
// file, sets up local logging and the statistics sampler. The program then
// takes its record (`AssignConfig`), obtains the started and connected muxer
// (`GetMuxer`), and announces its start and exit (`AnnounceStartup`,
// `AnnounceShutdown`).
//
// Several requests end the process from inside (exit statuses):
//   -version                                         0
//   -h / -help                                       0
//   a malformed command line (usage on stderr)       2
//   -validate (ingest/config/validate)               0 valid, 255 otherwise
//   -validate-uuid-config                            0 done, 5 write-back failed
//   local logging set-up failures (AddLocalLogging)  0 or 255
//   GetMuxer: targets, rate limit, start, connection wait and raw
//     configuration failures (FATAL lines)           0
//   GetMuxer: the muxer cannot be built (FATAL)      255
//
// The configuration record: the loader returns the program's own record
// type C (as std::shared_ptr<C>, std::unique_ptr<C>, a pointer or a value,
// inside core::Result, std::expected or a std::pair with core::Error) when
// called with the main file's path and, if it takes a second parameter, the
// overlay directory. The base asks of C:
//   core::Error Verify();
//   ingest::attach::AttachConfig AttachConfig();            (helper)
//   ingest::config::IngestConfig IngestBaseConfig();        (helper, a copy)
//   core::Result<std::vector<std::string>> Tags();          (helper)
//   a std::string Ingester_UUID, as a member or inside a member `Global`;
// and, optionally, the JSON form sent in the ingester state reports:
//   std::string JSON() or std::expected<std::string, core::Error> JSON().
// Missing operations are reported at run time with the messages below, as
// for a loosely typed record.
//
// Thread safety: Init, AssignConfig and GetMuxer run on the main thread at
// start-up; Debug and the announcements may run on any thread, one at a
// time.
#pragma once

#include <cstdio>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/gofmt.h"
#include "ingest/attach/attach.h"
#include "ingest/config/config.h"
#include "ingest/config/validate/validate.h"
#include "ingest/log/logging.h"
#include "ingest/muxer.h"
#include "ingesters/utils/stats.h"

namespace ingesters::base {

inline const core::Error ErrNotReady{"IngesterBase is not ready"};
inline const core::Error ErrInvalidParameter{"invalid parameter"};

// The API version printed with the version report.
inline constexpr int kAPIVersionMajor = 0;
inline constexpr int kAPIVersionMinor = 9;

// Exit statuses of the requests that end the process.
inline constexpr int kExitUsage = 2;
inline constexpr int kExitUUIDWriteback = 5;

namespace base_internal {

using core::TypeName;

// The loaded record as the base sees it, whatever its type.
class ConfigHolder {
 public:
  virtual ~ConfigHolder() = default;
  virtual const std::type_info& Type() const = 0;
  // "*" and the record's type name: the record is held by reference.
  virtual std::string TypeName() const = 0;
  virtual std::shared_ptr<void> Ptr() const = 0;
  virtual bool HasHelper() const = 0;
  virtual bool HasVerify() const = 0;
  virtual core::Error Verify() = 0;
  virtual ingest::attach::AttachConfig AttachConfig() = 0;
  virtual ingest::config::IngestConfig IngestBaseConfig() = 0;
  virtual core::Result<std::vector<std::string>> Tags() = 0;
  // Writes the text into the record's Ingester_UUID (writebackUUID).
  virtual core::Error SetUUID(const std::string& text) = 0;
  // The record's JSON form; nullopt when it has none.
  virtual core::Result<std::optional<std::string>> JSON() = 0;
};

template <class C>
concept HasHelper = requires(C& c) {
  { c.AttachConfig() } -> std::convertible_to<ingest::attach::AttachConfig>;
  { c.IngestBaseConfig() } -> std::convertible_to<ingest::config::IngestConfig>;
  { c.Tags() } -> std::convertible_to<core::Result<std::vector<std::string>>>;
};
template <class C>
concept HasVerify = requires(C& c) {
  { c.Verify() } -> std::convertible_to<core::Error>;
};

template <class C>
class TypedHolder final : public ConfigHolder {
 public:
  explicit TypedHolder(std::shared_ptr<C> p) : p_(std::move(p)) {}
  const std::type_info& Type() const override { return typeid(C); }
  std::string TypeName() const override { return "*" + base_internal::TypeName<C>(); }
  std::shared_ptr<void> Ptr() const override { return p_; }
  bool HasHelper() const override { return base_internal::HasHelper<C>; }
  bool HasVerify() const override { return base_internal::HasVerify<C>; }
  core::Error Verify() override {
    if constexpr (base_internal::HasVerify<C>) {
      return p_->Verify();
    } else {
      return core::Error("config object has not Verify function");
    }
  }
  ingest::attach::AttachConfig AttachConfig() override {
    if constexpr (base_internal::HasHelper<C>) return p_->AttachConfig();
    return {};
  }
  ingest::config::IngestConfig IngestBaseConfig() override {
    if constexpr (base_internal::HasHelper<C>) return p_->IngestBaseConfig();
    return {};
  }
  core::Result<std::vector<std::string>> Tags() override {
    if constexpr (base_internal::HasHelper<C>) return p_->Tags();
    return {};
  }
  core::Error SetUUID(const std::string& text) override {
    // A member of the record itself is preferred over the one in Global.
    if constexpr (requires { p_->Ingester_UUID; }) {
      using F = std::remove_reference_t<decltype(p_->Ingester_UUID)>;
      if constexpr (std::is_const_v<F>) {
        return core::Error(core::Sprintf("Cannot set Ingester_UUID field in type %s", TypeName()));
      } else if constexpr (!std::is_assignable_v<F&, const std::string&> ||
                           !std::is_convertible_v<const F&, std::string_view>) {
        return core::Error(core::Sprintf("Cannot set Ingester_UUID, type %s is not a string", TypeName()));
      } else {
        p_->Ingester_UUID = text;
        return {};
      }
    } else if constexpr (requires { p_->Global; }) {
      using G = std::remove_reference_t<decltype(p_->Global)>;
      if constexpr (!requires { p_->Global.Ingester_UUID; }) {
        return core::Error(core::Sprintf("Failed to find Ingester_UUID in nested Global type %s",
                                         base_internal::TypeName<std::remove_cv_t<G>>()));
      } else {
        using F = std::remove_reference_t<decltype(p_->Global.Ingester_UUID)>;
        if constexpr (std::is_const_v<G> || std::is_const_v<F> || !std::is_assignable_v<F&, const std::string&> ||
                      !std::is_convertible_v<const F&, std::string_view>) {
          return core::Error(core::Sprintf("Cannot set Ingester_UUID inside nested global type %s",
                                           base_internal::TypeName<std::remove_cv_t<G>>()));
        } else {
          p_->Global.Ingester_UUID = text;
          return {};
        }
      }
    } else {
      return core::Error(core::Sprintf("Failed to find Ingester_UUID in config type %s", TypeName()));
    }
  }
  core::Result<std::optional<std::string>> JSON() override {
    if constexpr (requires {
                    { p_->JSON() } -> std::convertible_to<std::string>;
                  }) {
      return {std::optional<std::string>(p_->JSON()), {}};
    } else if constexpr (requires {
                           { p_->JSON() } -> std::same_as<std::expected<std::string, core::Error>>;
                         }) {
      auto r = p_->JSON();
      if (!r) return {std::nullopt, r.error()};
      return {std::optional<std::string>(std::move(*r)), {}};
    } else {
      return {std::nullopt, {}};
    }
  }

 private:
  std::shared_ptr<C> p_;
};

template <class T>
concept SmartPointer =
    requires { typename T::element_type; } && std::is_convertible_v<T, std::shared_ptr<typename T::element_type>>;

// What a loader's result holds: the record (as a shared pointer, null for
// none) and the error.
template <class P>
std::shared_ptr<ConfigHolder> Hold(P&& p) {
  using T = std::remove_cvref_t<P>;
  if constexpr (SmartPointer<T>) {
    using C = typename T::element_type;
    std::shared_ptr<C> sp(std::forward<P>(p));
    if (!sp) return nullptr;
    return std::make_shared<TypedHolder<C>>(std::move(sp));
  } else if constexpr (std::is_pointer_v<T>) {
    // A raw pointer: the base takes it over.
    using C = std::remove_pointer_t<T>;
    if (p == nullptr) return nullptr;
    return std::make_shared<TypedHolder<C>>(std::shared_ptr<C>(p));
  } else if constexpr (requires {
                         p.has_value();
                         *p;
                       }) {
    using C = std::remove_cvref_t<decltype(*p)>;
    if (!p.has_value()) return nullptr;
    return std::make_shared<TypedHolder<C>>(std::make_shared<C>(std::move(*p)));
  } else {
    return std::make_shared<TypedHolder<T>>(std::make_shared<T>(std::forward<P>(p)));
  }
}

template <class R>
core::Result<std::shared_ptr<ConfigHolder>> Unpack(R&& r) {
  using T = std::remove_cvref_t<R>;
  if constexpr (requires {
                  r.value;
                  r.err;
                }) {
    core::Error err = r.err;
    return {Hold(std::move(r.value)), err};
  } else if constexpr (requires {
                         r.first;
                         r.second;
                       }) {
    core::Error err = r.second;
    return {Hold(std::move(r.first)), err};
  } else if constexpr (requires {
                         r.has_value();
                         r.error();
                       }) {
    if (!r.has_value()) return {nullptr, r.error()};
    return {Hold(std::move(*r)), {}};
  } else {
    static_assert(!sizeof(T), "a configuration loader returns the record together with a core::Error");
  }
}

}  // namespace base_internal

// The configuration loader handed to the base: any callable taking the main
// file's path, or the path and the overlay directory, and returning the
// record with an error (see the top of the file). Empty when default-made.
class ConfigLoader {
 public:
  using LoadFn =
      std::function<core::Result<std::shared_ptr<base_internal::ConfigHolder>>(const std::string&, const std::string&)>;
  using ValidateFn = std::function<void(std::string_view, std::string_view)>;

  ConfigLoader() = default;
  ConfigLoader(std::nullptr_t) {}  // NOLINT: implicit, "no loader"
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ConfigLoader> &&
             (std::is_invocable_v<const F&, std::string, std::string> || std::is_invocable_v<const F&, std::string>))
  ConfigLoader(F fn) {  // NOLINT: implicit, so a function can be given directly
    if constexpr (std::is_pointer_v<F>) {
      if (fn == nullptr) return;
    }
    load_ = [fn](const std::string& path, const std::string& overlay) {
      if constexpr (std::is_invocable_v<const F&, std::string, std::string>) {
        return base_internal::Unpack(std::invoke(fn, path, overlay));
      } else {
        return base_internal::Unpack(std::invoke(fn, path));
      }
    };
    validate_ = [fn](std::string_view path, std::string_view overlay) {
      ingest::config::validate::ValidateConfig(fn, path, overlay, true);
    };
  }

  explicit operator bool() const noexcept { return static_cast<bool>(load_); }
  // Calls the loader (which must be set).
  core::Result<std::shared_ptr<base_internal::ConfigHolder>> Load(const std::string& path,
                                                                  const std::string& overlay) const {
    return load_(path, overlay);
  }
  // Runs the configuration check flag with the typed loader.
  void Validate(std::string_view path, std::string_view overlay) const {
    if (validate_) {
      validate_(path, overlay);
    } else {
      ingest::config::validate::ValidateConfig(nullptr, path, overlay, true);
    }
  }

 private:
  LoadFn load_;
  ValidateFn validate_;
};

// The fixed settings of a program.
// The shared-memory directory the stderr redirect prefers.
inline constexpr std::string_view kShmDir = "/dev/shm";

struct IngesterBaseConfig {
  std::string IngesterName;
  std::string AppName;
  std::string DefaultConfigLocation;
  std::string DefaultConfigOverlayLocation;
  ConfigLoader GetConfigFunc;
  ingest::MuxerHooks MuxerHooks;  // handed to the muxer (test programs only)
  // The directory the stderr redirect prefers (see RedirectDir); tests point
  // it elsewhere.
  std::string ShmDir = std::string(kShmDir);
};

class IngesterBase;

// Reads the command line (`argv[0]` is the program name, the rest the
// arguments) and starts the program up (see the top of the file). Errors,
// after which the base must not be used: "missing ingester name",
// "missing app name", "GetConfigFunc is not a function", the stderr
// redirect's ("Failed to get stderr logger: %v" is also written to standard
// error), the loader's (getConfig), "config object is nil", "config object
// has not Verify function", the record's Verify, the UUID write-back's, and
// "failed to get Stats Manager with interval %v - %v" (wrapping the
// sampler's error).
core::Result<std::unique_ptr<IngesterBase>> Init(const IngesterBaseConfig& ibc, int argc, const char* const* argv);

class IngesterBase {
 public:
  IngesterBaseConfig Config;
  bool Verbose = false;
  // The process logger, made by Init.
  std::shared_ptr<ingest::log::Logger> Logger;

  IngesterBase(const IngesterBase&) = delete;
  IngesterBase& operator=(const IngesterBase&) = delete;
  ~IngesterBase();

  // Stores the loaded record into `*dst`. Errors, in this order:
  // ErrInvalidParameter for a null `dst`; ErrNotReady without a record;
  // "Type Mismatch: %T != %T" when `C` is not the record's type.
  template <class C>
  core::Error AssignConfig(std::shared_ptr<C>* dst) const {
    if (dst == nullptr) return ErrInvalidParameter;
    if (!cfg_) return ErrNotReady;
    if (cfg_->Type() != typeid(C)) {
      return core::Error(
          core::Sprintf("Type Mismatch: %s != %s", "**" + base_internal::TypeName<C>(), cfg_->TypeName()));
    }
    *dst = std::static_pointer_cast<C>(cfg_->Ptr());
    return {};
  }

  // Builds, starts and connects the muxer (its failures end the process,
  // see the top of the file). Errors: "nil config", "Config type %T does
  // not implement the helper interface", "Failed to get tags %w".
  core::Result<ingest::MuxerPtr> GetMuxer();

  // Writes the formatted text to standard output when Verbose is set.
  template <class... As>
  void Debug(std::string_view format, const As&... as) const {
    if (!Verbose) return;
    const std::string s = core::Sprintf(format, as...);
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fflush(stdout);
  }

  // Starts the statistics sampler and logs the WARN line "starting" with
  // version, runtime, os, arch (the host's, from uname), family and
  // family-version when known, kernel-version, and ingesteruuid once the
  // muxer has a UUID.
  void AnnounceStartup();
  // Logs the WARN line "exiting" (version, ingesteruuid), then stops the
  // statistics sampler and waits for it.
  void AnnounceShutdown();

  // The UUID handed to the muxer (all zero before GetMuxer).
  const ingest::config::UUID& ID() const noexcept { return id_; }
  const std::string& ConfigFile() const noexcept { return configFile_; }
  const std::string& ConfigOverlay() const noexcept { return configOverlay_; }

 private:
  friend core::Result<std::unique_ptr<IngesterBase>> Init(const IngesterBaseConfig&, int, const char* const*);
  friend struct IngesterBaseTestPeer;
  IngesterBase() = default;

  core::Result<std::shared_ptr<base_internal::ConfigHolder>> getConfig();
  core::Error validateUUID(const std::string& path, ingest::config::IngestConfig& copy);
  core::Error writebackUUID(const ingest::config::UUID& id);

  std::shared_ptr<base_internal::ConfigHolder> cfg_;
  ingest::config::UUID id_;
  bool emitUUID_ = false;
  std::unique_ptr<utils::StatsManager> sm_;
  std::string configFile_;
  std::string configOverlay_;
};

// ---- pieces of Init, for the program's tests and our own ----

// The directory the stderr redirect goes into: `shmDir` when it is a
// directory, the system's temporary directory ($TMPDIR, else "/tmp")
// otherwise.
std::string RedirectDir(std::string_view shmDir = kShmDir);

// The redirect file for a `stderr` flag value: empty for no redirect (an
// empty value, or one that cleans to "."); otherwise the last element of the
// cleaned value joined to `dir`, so no value can reach outside `dir`. A
// value whose last element is ".." or that names the root is refused with
// "invalid stderr redirect name %q".
core::Result<std::string> RedirectTarget(std::string_view value, std::string_view dir);

// What the start announcement tells of the host.
struct HostInfo {
  std::string os;              // the kernel's name in Go's spelling ("linux", "darwin")
  std::string arch;            // the machine in Go's spelling ("amd64", "arm64")
  std::string family;          // the distribution or product, when known
  std::string familyVersion;   // its version, when known
  std::string kernelVersion;   // the kernel release, when known
};
HostInfo GetHostInfo();
// Go's name for a machine name of uname ("x86_64" gives "amd64").
std::string GoArch(std::string_view machine);

// Limits the process to one processor for running its threads: the calling
// thread and every thread it starts afterwards. Does nothing where the
// platform cannot do it.
void LimitToOneProcessor();

}  // namespace ingesters::base
