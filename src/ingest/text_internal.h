// ingest/text_internal.h: small Unicode text helpers shared by the files of
// package ingest (not part of its interface).
//
// Thread safety: all functions are reentrant.
#pragma once

#include <string_view>

namespace ingest::text_internal {

// Go's unicode.IsSpace: the Latin-1 spaces \t \n \v \f \r, space, U+0085,
// U+00A0, and above Latin-1 the Unicode space separators (Zs, Zl, Zp).
bool IsSpace(char32_t r) noexcept;

// Go's strings.TrimSpace: `s` without the white space at both ends (bytes of
// invalid UTF-8 are never trimmed).
std::string_view TrimSpace(std::string_view s) noexcept;

}  // namespace ingest::text_internal
