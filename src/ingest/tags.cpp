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
  if (t.empty()) return {{}, ErrEmptyTag};
  if (t.size() > MAX_TAG_LENGTH) return {{}, ErrOversizedTag};
  return {t, {}};
}

}  // namespace

bool isBadTagChar(char32_t r) noexcept {
  if (!core::IsPrint(r)) return true;
  if (r <= 0x1F || (r >= 0x7F && r <= 0x9F)) return true;
  if (core::IsSpace(r)) return true;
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
