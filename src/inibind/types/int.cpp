/*
 * Picks how an integer text is scanned from the mode bits and, for some modes, its leading
 * characters. ParseInt trims the text, calls FormFor and hands the chosen form to ScanFully.
 */
#include "inibind/types/int.h"

namespace inibind::types::int_internal {

namespace {

bool hasPrefix(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool prefix0x(std::string_view s) { return hasPrefix(s, "0x") || hasPrefix(s, "-0x"); }
// "0x" also starts with "0", so the Dec|Oct case has to rule it out separately.
bool prefix0(std::string_view s) { return hasPrefix(s, "0") || hasPrefix(s, "-0"); }

}  // namespace

std::string_view TrimSpace(std::string_view s) { return core::TrimSpace(s); }

core::Error FormFor(std::string_view val, unsigned mode, ScanForm* form) {
  switch (mode) {
    case Dec:
      *form = ScanForm::Decimal;
      return {};
    case Hex:
      *form = prefix0x(val) ? ScanForm::Prefixed : ScanForm::Hex;
      return {};
    case Dec | Hex:
      *form = prefix0x(val) ? ScanForm::Prefixed : ScanForm::Decimal;
      return {};
    case Oct:
      *form = ScanForm::Octal;
      return {};
    case Dec | Oct:
      *form = prefix0(val) && !prefix0x(val) ? ScanForm::Prefixed : ScanForm::Decimal;
      return {};
    case Hex | Oct:
      // Without a leading "0", a text such as "10" could be either base.
      if (!prefix0(val)) return errIntAmbig;
      *form = ScanForm::Prefixed;
      return {};
    case Dec | Hex | Oct:
      *form = ScanForm::Prefixed;
      return {};
    default:
      // Mode 0 lands here too.
      return ErrUnsupportedMode;
  }
}

}  // namespace inibind::types::int_internal
