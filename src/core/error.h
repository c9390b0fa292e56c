// core/error.h: errors as values.
//
// `Error` is the one error type of the project. An empty `Error` means "no
// error"; a non-empty one carries a message and, optionally, the error it
// wraps. Errors are compared by identity: every `Error` built from a message
// is distinct from every other, and copies share the identity of their
// original. Fixed errors are declared once per package as
//
//     inline const core::Error ErrNotRunning{"not running"};
//
// and tested with `Is(err, ErrNotRunning)`, which walks the chain of wrapped
// causes. `Errorf` (core/gofmt.h) builds wrapping errors with "%w".
//
// Thread safety: an `Error` is immutable; copies may be used from any thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace core {

class [[nodiscard]] Error {
 public:
  // No error.
  Error() noexcept = default;
  // A new error with its own identity.
  explicit Error(std::string message);
  explicit Error(const char* message) : Error(std::string(message)) {}
  // A new error whose text is `message` and that wraps `cause` (which stays
  // reachable through `Unwrap` and `Is`).
  Error(std::string message, Error cause);

  // True when this holds an error.
  explicit operator bool() const noexcept { return rep_ != nullptr; }
  bool ok() const noexcept { return rep_ == nullptr; }

  // The error's text; empty for no error.
  const std::string& Message() const noexcept;
  // The wrapped cause; empty when there is none.
  Error Unwrap() const noexcept;

  // Identity: two errors are equal when one is a copy of the other (or both
  // are empty).
  friend bool operator==(const Error& a, const Error& b) noexcept { return a.rep_ == b.rep_; }

 private:
  struct Rep {
    std::string message;
    std::shared_ptr<const Rep> cause;
  };
  explicit Error(std::shared_ptr<const Rep> rep) noexcept : rep_(std::move(rep)) {}
  std::shared_ptr<const Rep> rep_;
};

// True when `err` or any error it wraps is `target`. `Is(err, Error{})` is
// true only for an empty `err`.
bool Is(const Error& err, const Error& target) noexcept;

// An error for a failed system call: "op: " and the system's text for
// `errnum` (strerror).
Error SysError(std::string_view op, int errnum);

// The system's text for `errnum` as Go words it: strerror with a lower-case
// first letter ("no such file or directory").
std::string ErrnoText(int errnum);
// Go's os.PathError text for a failed call on a path: "op path: " and
// ErrnoText ("open /x: no such file or directory").
Error PathError(std::string_view op, std::string_view path, int errnum);

// A value together with an error, for operations that return both (Go's
// `(n int, err error)`): `auto [n, err] = e.Decode(buf);`.
template <class T>
struct [[nodiscard]] Result {
  T value{};
  Error err;
};

}  // namespace core
