#include "inibind/types/int.h"

#include <utf8proc.h>

namespace inibind::types::int_internal {

namespace {

// Go's unicode.IsSpace.
bool isSpace(char32_t r) {
  if (r < 0x100) return r == '\t' || r == '\n' || r == '\v' || r == '\f' || r == '\r' || r == ' ' || r == 0x85 || r == 0xA0;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(r))) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return true;
    default:
      return false;
  }
}

bool hasPrefix(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool prefix0x(std::string_view s) { return hasPrefix(s, "0x") || hasPrefix(s, "-0x"); }
bool prefix0(std::string_view s) { return hasPrefix(s, "0") || hasPrefix(s, "-0"); }

}  // namespace

std::string_view TrimSpace(std::string_view s) {
  while (!s.empty()) {
    auto d = core::DecodeRune(s);
    if (!isSpace(d.rune) || d.rune == core::kRuneError) break;
    s.remove_prefix(d.size);
  }
  while (!s.empty()) {
    // Step back over one UTF-8 sequence.
    size_t start = s.size() - 1;
    while (start > 0 && s.size() - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) start--;
    auto d = core::DecodeRune(s.substr(start));
    if (d.size != s.size() - start || !isSpace(d.rune) || d.rune == core::kRuneError) break;
    s.remove_suffix(d.size);
  }
  return s;
}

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
      if (!prefix0(val)) return errIntAmbig;
      *form = ScanForm::Prefixed;
      return {};
    case Dec | Hex | Oct:
      *form = ScanForm::Prefixed;
      return {};
    default:
      return ErrUnsupportedMode;
  }
}

}  // namespace inibind::types::int_internal
