// inibind/types/int.h: integers in the bases a field accepts.
//
// Thread safety: reentrant.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "core/error.h"
#include "inibind/types/scan.h"

namespace inibind::types {

// The bases an integer may be written in (a bit set).
enum IntMode : uint8_t {
  Dec = 1,
  Hex = 2,
  Oct = 4,
};

inline const core::Error ErrUnsupportedMode{"unsupported mode"};
inline const core::Error errIntAmbig{"ambiguous integer value; must include '0' prefix"};

namespace int_internal {
// The scan form for `val` (already trimmed) under `mode`, or an error.
core::Error FormFor(std::string_view val, unsigned mode, ScanForm* form);
// Removes Unicode white space at both ends.
std::string_view TrimSpace(std::string_view s);
}  // namespace int_internal

// Parses `val` into *ptr after trimming white space around it. The mode
// picks the form:
//   Dec          decimal
//   Hex          "0x"/"-0x" prefixed, else bare hexadecimal digits
//   Dec|Hex      "0x"/"-0x" prefixed, else decimal
//   Oct          bare octal digits
//   Dec|Oct      prefixed when it starts with "0"/"-0" but not "0x"/"-0x", else decimal
//   Hex|Oct      prefixed when it starts with "0"/"-0", else errIntAmbig
//   Dec|Hex|Oct  prefixed
//   other        ErrUnsupportedMode
// The prefix tests are case-sensitive ("0X1F" is not hexadecimal under
// Dec|Hex). A value outside T's range fails. On failure *ptr is unchanged.
template <class T>
core::Error ParseInt(T* ptr, std::string_view val, unsigned mode) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
  val = int_internal::TrimSpace(val);
  ScanForm form;
  if (core::Error err = int_internal::FormFor(val, mode, &form)) return err;
  return ScanFully(ptr, val, form);
}

}  // namespace inibind::types
