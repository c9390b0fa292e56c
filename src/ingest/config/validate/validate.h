// ingest/config/validate/validate.h: the "validate" command-line flag: load
// and check the configuration, print the verdict on standard output and end
// the process.
//
//   validate::Flag() = parsed_validate_flag;          // after parsing flags
//   validate::ValidateConfig(GetConfig, confPath, overlayDir, true);
//   // returns only when the flag is not set
//
// The loader is any callable taking the configuration path, or the path and
// the overlay directory (std::string_view or std::string), and returning the
// configuration object together with an error: core::Result<P>,
// std::pair<P, core::Error>, std::tuple<P, core::Error> or
// std::expected<P, core::Error>, where P is a pointer (raw, unique_ptr,
// shared_ptr), a std::optional or a plain object. The object must offer
// `core::Error Verify()` and, when demanded, `IngestBaseConfig()`.
//
// Every failure prints one line and ends the process with status 255:
//   No config filepath provided
//   Configuration function is invalid                      (a null loader)
//   Given configuration function is not a function
//   Given configuration function produces %d output values instead of 2
//   Given configuration function expects %d parameters instead of 1 or 2
//   Given configuration function did not return an error type in second value, got %T
//   Config file %q returned error %v
//   Config file %q returned a nil object
//   Config Verify function returned error (%T): %v
//   config object does not implement IngestBaseConfig interface
// An object that also offers `core::Error CheckBuild()` (the checks of
// what start-up builds from the configuration, which Verify leaves to
// start-up) has it run after Verify; its error is reported like Verify's.
// Success prints "<path> is valid", or "<path> with overlay <dir> is valid"
// when the overlay directory was read (it exists, and the loader takes it),
// and ends the process with status 0.
//
// Thread safety: run once at start, on the main thread, before other tasks
// exist (it ends the process).
#pragma once

#include <concepts>
#include <cstdio>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/error.h"
#include "core/gofmt.h"

namespace ingest::config::validate {

inline constexpr std::string_view kFlagName = "validate";
inline constexpr std::string_view kFlagUsage = "Load configuration file and exit";

// The value of the flag (default false), set by the program's command-line
// parser before ValidateConfig runs.
bool& Flag();

namespace validate_internal {

// Prints `line` on standard output and ends the process with `status`.
[[noreturn]] void Exit(const std::string& line, int status);
// Whether `dir` names an existing directory, the only overlay the loaders
// read; false for an empty path.
bool OverlayRead(std::string_view dir);
using core::TypeName;

// Arity of a callable whose call operator is not overloaded; -1 otherwise.
template <class F>
struct Arity {
  static constexpr int value = -1;
};
template <class R, class... A>
struct Arity<R (*)(A...)> {
  static constexpr int value = sizeof...(A);
};
template <class R, class... A>
struct Arity<R(A...)> {
  static constexpr int value = sizeof...(A);
};
template <class R, class... A>
struct Arity<std::function<R(A...)>> {
  static constexpr int value = sizeof...(A);
};
template <class C, class R, class... A>
struct Arity<R (C::*)(A...) const> {
  static constexpr int value = sizeof...(A);
};
template <class C, class R, class... A>
struct Arity<R (C::*)(A...)> {
  static constexpr int value = sizeof...(A);
};
template <class F>
  requires requires { &F::operator(); }
struct Arity<F> {
  static constexpr int value = Arity<decltype(&F::operator())>::value;
};

template <class F>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

template <class F>
constexpr bool kCallable = std::is_function_v<std::remove_pointer_t<F>> || requires { &F::operator(); };

// How many values a loader's result holds, and which of them is which.
template <class R>
struct Outputs {
  static constexpr int count = std::is_void_v<R> ? 0 : 1;
};
template <class P>
struct Outputs<core::Result<P>> {
  static constexpr int count = 2;
  using Object = P;
  using Second = core::Error;
  static P& object(core::Result<P>& r) { return r.value; }
  static core::Error error(core::Result<P>& r) { return r.err; }
};
template <class P, class E>
struct Outputs<std::pair<P, E>> {
  static constexpr int count = 2;
  using Object = P;
  using Second = E;
  static P& object(std::pair<P, E>& r) { return r.first; }
  static core::Error error(std::pair<P, E>& r) { return r.second; }
};
template <class... T>
struct Outputs<std::tuple<T...>> {
  static constexpr int count = sizeof...(T);
};
template <class P, class E>
struct Outputs<std::tuple<P, E>> {
  static constexpr int count = 2;
  using Object = P;
  using Second = E;
  static P& object(std::tuple<P, E>& r) { return std::get<0>(r); }
  static core::Error error(std::tuple<P, E>& r) { return std::get<1>(r); }
};
template <class P, class E>
struct Outputs<std::expected<P, E>> {
  static constexpr int count = 2;
  using Object = std::optional<P>;
  using Second = E;
  // Filled by error(): the value, when there is one.
};

template <class T>
struct IsPointerLike : std::is_pointer<T> {};
template <class T, class D>
struct IsPointerLike<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsPointerLike<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsPointerLike<std::optional<T>> : std::true_type {};

// The object a loader returned, seen through its pointer if it is one.
template <class P>
auto* Deref(P& p) {
  if constexpr (IsPointerLike<P>::value) {
    return p ? &*p : nullptr;
  } else {
    return &p;
  }
}

template <class P>
std::string ObjectTypeName() {
  if constexpr (IsPointerLike<P>::value) {
    using T = std::remove_cvref_t<decltype(*std::declval<P&>())>;
    return "*" + TypeName<T>();
  } else {
    return TypeName<P>();
  }
}

// The object's Verify, or why it cannot be called.
template <class T>
core::Error CallVerify(T* obj) {
  if (obj == nullptr) return core::Error("config is nil");
  if constexpr (requires {
                  { obj->Verify() } -> std::convertible_to<core::Error>;
                }) {
    return obj->Verify();
  } else {
    return core::Error("config object does not implement Verify interface");
  }
}

template <class R>
void Finish(R& result, std::string_view path, std::string_view overlayPath, bool needIngestBaseConfig) {
  using O = Outputs<R>;
  using Second = typename O::Second;
  if constexpr (!std::is_same_v<std::remove_cvref_t<Second>, core::Error>) {
    Exit(core::Sprintf("Given configuration function did not return an error type in second value, got %s",
                       TypeName<std::remove_cvref_t<Second>>()),
         255);
  } else {
    typename O::Object holder{};
    core::Error err;
    if constexpr (requires { O::object(result); }) {
      err = O::error(result);
      holder = std::move(O::object(result));
    } else {
      // std::expected: the object or the error.
      if (result.has_value()) {
        holder.emplace(std::move(*result));
      } else {
        err = result.error();
      }
    }
    if (err) Exit(core::Sprintf("Config file %q returned error %v", path, err), 255);
    auto* obj = Deref(holder);
    if (obj == nullptr) Exit(core::Sprintf("Config file %q returned a nil object", path), 255);
    if (core::Error verr = CallVerify(obj)) {
      Exit(core::Sprintf("Config Verify function returned error (%s): %v", ObjectTypeName<typename O::Object>(), verr),
           255);
    }
    if constexpr (!requires { obj->IngestBaseConfig(); }) {
      if (needIngestBaseConfig) Exit("config object does not implement IngestBaseConfig interface", 255);
    }
    if constexpr (requires {
                    { obj->CheckBuild() } -> std::convertible_to<core::Error>;
                  }) {
      if (core::Error berr = obj->CheckBuild()) {
        Exit(
            core::Sprintf("Config Verify function returned error (%s): %v", ObjectTypeName<typename O::Object>(), berr),
            255);
      }
    }
    // A missing overlay directory is skipped by the loaders: it was not read,
    // so the line does not name it.
    if (!OverlayRead(overlayPath)) Exit(core::Sprintf("%s is valid", path), 0);
    Exit(core::Sprintf("%s with overlay %s is valid", path, overlayPath), 0);
  }
}

}  // namespace validate_internal

// Does nothing when the flag is not set; otherwise loads the configuration
// with `loader`, verifies it and ends the process (see the top of the file).
template <class Loader>
void ValidateConfig(const Loader& loader, std::string_view path, std::string_view overlayPath,
                    bool needIngestBaseConfig) {
  namespace vi = validate_internal;
  if (!Flag()) return;
  if (path.empty()) vi::Exit("No config filepath provided", 255);
  using F = std::remove_cvref_t<Loader>;
  if constexpr (std::is_null_pointer_v<F>) {
    vi::Exit("Configuration function is invalid", 255);
  } else if constexpr (!vi::kCallable<F>) {
    vi::Exit("Given configuration function is not a function", 255);
  } else {
    if constexpr (std::is_pointer_v<F> || vi::IsStdFunction<F>::value) {
      if (!static_cast<bool>(loader)) vi::Exit("Configuration function is invalid", 255);
    }
    const std::string p(path), o(overlayPath);
    if constexpr (std::is_invocable_v<const F&, std::string, std::string>) {
      using R = std::remove_cvref_t<std::invoke_result_t<const F&, std::string, std::string>>;
      if constexpr (vi::Outputs<R>::count != 2) {
        vi::Exit(
            core::Sprintf("Given configuration function produces %d output values instead of 2", vi::Outputs<R>::count),
            255);
      } else {
        R result = std::invoke(loader, p, o);
        vi::Finish(result, path, overlayPath, needIngestBaseConfig);
      }
    } else if constexpr (std::is_invocable_v<const F&, std::string>) {
      using R = std::remove_cvref_t<std::invoke_result_t<const F&, std::string>>;
      if constexpr (vi::Outputs<R>::count != 2) {
        vi::Exit(
            core::Sprintf("Given configuration function produces %d output values instead of 2", vi::Outputs<R>::count),
            255);
      } else {
        R result = std::invoke(loader, p);
        // This loader never reads the overlay directory.
        vi::Finish(result, path, "", needIngestBaseConfig);
      }
    } else if constexpr (vi::Arity<F>::value >= 0 && vi::Arity<F>::value != 1 && vi::Arity<F>::value != 2) {
      vi::Exit(
          core::Sprintf("Given configuration function expects %d parameters instead of 1 or 2", vi::Arity<F>::value),
          255);
    } else {
      vi::Exit("Given configuration function is not a function", 255);
    }
  }
}

}  // namespace ingest::config::validate
