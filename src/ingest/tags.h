// ingest/tags.h: what a valid tag name is.
//
// A tag name is UTF-8 text. It is valid when, once white space is trimmed
// from both ends, it holds 1 to MAX_TAG_LENGTH bytes and none of its
// characters is forbidden (`isBadTagChar`). Bytes of invalid UTF-8 count as
// U+FFFD, which is allowed. `CheckTag` only judges a name: callers store and
// send names unchanged, blanks at the ends included.
//
// Thread safety: all functions are reentrant.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/error.h"

namespace ingest {

inline constexpr size_t MAX_TAG_LENGTH = 4096;

// Characters that, besides the general rules, may not appear in a tag name.
inline constexpr std::string_view ConstraintSpecials = "|{}();=<!>~%^&\".:,/";

// A set of characters offered to plugin programs; the checks here do not use it.
inline constexpr std::string_view FORBIDDEN_TAG_SET = "!@#$%^&*()=+<>,.:;`\"'{[}]|\\ \t";

inline const core::Error ErrEmptyTag{"Tag name is empty"};
inline const core::Error ErrOversizedTag{"Tag name is too long"};
inline const core::Error ErrForbiddenTag{"Forbidden character in tag"};
inline const core::Error ErrBadTagCharacter{"Bad tag remap character"};

// True when `r` may not appear in a tag name: it is not printable (letters,
// marks, numbers, punctuation, symbols and the ASCII space are), a Latin-1
// control, Unicode white space, one of " $ ' * [ \ ] ` U+00B4 U+2018 U+2019
// U+201C U+201D, or one of ConstraintSpecials.
bool isBadTagChar(char32_t r) noexcept;

// No error for a valid name; else ErrEmptyTag, ErrOversizedTag or
// ErrForbiddenTag (see the top of this file).
core::Error CheckTag(std::string_view name);

// The trimmed `name` with every forbidden character replaced by
// `replacement` (and every byte of invalid UTF-8 written as U+FFFD).
// ErrBadTagCharacter (and "") when `replacement` is itself forbidden;
// ErrEmptyTag or ErrOversizedTag as CheckTag. The length limit applies to
// the trimmed name before replacement, so a multi-byte replacement can give
// a result longer than MAX_TAG_LENGTH.
core::Result<std::string> RemapTag(std::string_view name, char32_t replacement);

// Names built from entry data (a router's template): an indexer may decode
// a name's invalid UTF-8 with replacement, so two names that differ only in
// such bytes would become one name there while they hold two numbers here.
// `DataTagNeedsRemap` tells whether `name` must be rewritten (CheckTag
// refuses it, or it holds invalid UTF-8); `RemapDataTag` is RemapTag with
// every byte of invalid UTF-8 replaced by `replacement` as well, like any
// character the rules refuse.
bool DataTagNeedsRemap(std::string_view name);
core::Result<std::string> RemapDataTag(std::string_view name, char32_t replacement);

}  // namespace ingest
