#include "ingest/tags.h"

#include <utf8proc.h>

#include "core/gofmt.h"
#include "ingest/text_internal.h"

namespace ingest {

namespace text_internal {

bool IsSpace(char32_t r) noexcept {
  if (r < 0x100) return r == '\t' || r == '\n' || r == '\v' || r == '\f' || r == '\r' || r == ' ' || r == 0x85 || r == 0xA0;
  if (r > core::kMaxRune) return false;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(r))) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return true;
    default:
      return false;
  }
}

std::string_view TrimSpace(std::string_view s) noexcept {
  while (!s.empty()) {
    const auto d = core::DecodeRune(s);
    if (d.size == 1 && d.rune == core::kRuneError) break;
    if (!IsSpace(d.rune)) break;
    s.remove_prefix(d.size);
  }
  while (!s.empty()) {
    // Step back to the start of the last UTF-8 sequence.
    size_t start = s.size() - 1;
    while (start > 0 && s.size() - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    const auto d = core::DecodeRune(s.substr(start));
    if (d.size != s.size() - start || d.rune == core::kRuneError || !IsSpace(d.rune)) break;
    s.remove_suffix(d.size);
  }
  return s;
}

}  // namespace text_internal

namespace {

bool isQuoteLike(char32_t r) noexcept {
  switch (r) {
    case U'"':
    case U'$':
    case U'\'':
    case U'*':
    case U'[':
    case U'\\':
    case U']':
    case U'`':
    case 0x00B4:
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
      return true;
    default:
      return false;
  }
}

// Trims and checks the length; the trimmed name on success.
core::Result<std::string_view> trimmedName(std::string_view name) {
  const std::string_view t = text_internal::TrimSpace(name);
  if (t.empty()) return {{}, ErrEmptyTag};
  if (t.size() > MAX_TAG_LENGTH) return {{}, ErrOversizedTag};
  return {t, {}};
}

}  // namespace

bool isBadTagChar(char32_t r) noexcept {
  if (!core::IsPrint(r)) return true;
  if (r <= 0x1F || (r >= 0x7F && r <= 0x9F)) return true;
  if (text_internal::IsSpace(r)) return true;
  if (isQuoteLike(r)) return true;
  return r < 0x80 && ConstraintSpecials.find(static_cast<char>(r)) != std::string_view::npos;
}

core::Error CheckTag(std::string_view name) {
  auto [t, err] = trimmedName(name);
  if (err) return err;
  while (!t.empty()) {
    const auto d = core::DecodeRune(t);
    if (isBadTagChar(d.rune)) return ErrForbiddenTag;
    t.remove_prefix(d.size);
  }
  return {};
}

core::Result<std::string> RemapTag(std::string_view name, char32_t replacement) {
  if (isBadTagChar(replacement)) return {"", ErrBadTagCharacter};
  auto [t, err] = trimmedName(name);
  if (err) return {"", err};
  std::string out;
  out.reserve(t.size());
  while (!t.empty()) {
    const auto d = core::DecodeRune(t);
    core::AppendRune(out, isBadTagChar(d.rune) ? replacement : d.rune);
    t.remove_prefix(d.size);
  }
  return {std::move(out), {}};
}

}  // namespace ingest
