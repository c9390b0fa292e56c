/*
 * Implements errors whose identity is their shared Rep pointer: each message constructor allocates
 * a new Rep, copies share it, and a wrapping error holds its cause's Rep so Unwrap and Is can walk
 * the chain. It also turns strerror text into system-call and path errors.
 */
#include "core/error.h"

#include <cctype>
#include <cstring>

namespace core {

Error::Error(std::string message) : rep_(std::make_shared<const Rep>(Rep{std::move(message), nullptr})) {}

Error::Error(std::string message, Error cause)
    : rep_(std::make_shared<const Rep>(Rep{std::move(message), std::move(cause.rep_)})) {}

const std::string& Error::Message() const noexcept {
  // Static so that the returned reference stays valid after the call when the error is empty.
  static const std::string kEmpty;
  return rep_ ? rep_->message : kEmpty;
}

Error Error::Unwrap() const noexcept { return rep_ ? Error(rep_->cause) : Error(); }

bool Is(const Error& err, const Error& target) noexcept {
  if (!target) return !err;
  for (Error e = err; e; e = e.Unwrap()) {
    if (e == target) return true;
  }
  return false;
}

Error SysError(std::string_view op, int errnum) {
  std::string s(op);
  s += ": ";
  s += std::strerror(errnum);
  return Error(std::move(s));
}

std::string ErrnoText(int errnum) {
  std::string s = std::strerror(errnum);
  if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
  return s;
}

Error PathError(std::string_view op, std::string_view path, int errnum) {
  std::string s(op);
  s += ' ';
  s += path;
  s += ": ";
  s += ErrnoText(errnum);
  return Error(std::move(s));
}

}  // namespace core
