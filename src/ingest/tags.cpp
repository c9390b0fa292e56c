/*
 * Judges and rewrites tag names. CheckTag trims the name and checks its byte length through
 * trimmedName, then decodes the trimmed text rune by rune and stops at the first rune isBadTagChar
 * refuses. remap makes the same walk but copies each rune into a new string, writing the
 * replacement for refused runes and, when asked, for single bytes of invalid UTF-8. RemapTag and
 * RemapDataTag differ only in that flag, and DataTagNeedsRemap pairs CheckTag with a scan for such
 * bytes.
 */
#include "ingest/tags.h"

#include "core/gofmt.h"

namespace ingest {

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
  const std::string_view t = core::TrimSpace(name);
  // A name of only white space is empty once trimmed and gets ErrEmptyTag, not ErrForbiddenTag.
  if (t.empty()) return {{}, ErrEmptyTag};
  // The limit counts bytes of the trimmed text: 4096 ASCII letters pass and 4097 fail, while 2048
  // two-byte runes already reach the limit.
  if (t.size() > MAX_TAG_LENGTH) return {{}, ErrOversizedTag};
  return {t, {}};
}

}  // namespace

bool isBadTagChar(char32_t r) noexcept {
  if (!core::IsPrint(r)) return true;
  // C0 controls, DEL and the C1 range are refused here whatever IsPrint says about them.
  if (r <= 0x1F || (r >= 0x7F && r <= 0x9F)) return true;
  if (core::IsSpace(r)) return true;
  if (isQuoteLike(r)) return true;
  // Only ASCII runes are looked up, because the cast to char would cut a larger rune down to its
  // low byte: U+017C would become 0x7C, '|', and be refused for no reason.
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

namespace {

// A decoded byte of invalid UTF-8 (a real U+FFFD takes three bytes).
bool invalidByte(const core::DecodedRune& d) noexcept { return d.rune == core::kRuneError && d.size == 1; }

core::Result<std::string> remap(std::string_view name, char32_t replacement, bool invalidBytes) {
  // The replacement is checked before the name, so a refused replacement gives ErrBadTagCharacter
  // even for an empty name.
  if (isBadTagChar(replacement)) return {"", ErrBadTagCharacter};
  auto [t, err] = trimmedName(name);
  if (err) return {"", err};
  std::string out;
  out.reserve(t.size());
  while (!t.empty()) {
    const auto d = core::DecodeRune(t);
    const bool replace = isBadTagChar(d.rune) || (invalidBytes && invalidByte(d));
    // An invalid byte that is not replaced decodes to kRuneError, so one input byte becomes the
    // three bytes of U+FFFD; the output can outgrow the reserved size.
    core::AppendRune(out, replace ? replacement : d.rune);
    t.remove_prefix(d.size);
  }
  return {std::move(out), {}};
}

}  // namespace

core::Result<std::string> RemapTag(std::string_view name, char32_t replacement) {
  return remap(name, replacement, false);
}

bool DataTagNeedsRemap(std::string_view name) {
  if (CheckTag(name)) return true;
  // Any CheckTag error counts, even empty or oversized names that a remap then refuses too; this
  // scan runs over the untrimmed name.
  while (!name.empty()) {
    const auto d = core::DecodeRune(name);
    if (invalidByte(d)) return true;
    name.remove_prefix(d.size);
  }
  return false;
}

core::Result<std::string> RemapDataTag(std::string_view name, char32_t replacement) {
  return remap(name, replacement, true);
}

}  // namespace ingest
