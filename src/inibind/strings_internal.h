// inibind/strings_internal.h: Unicode helpers of the binding (private).
#pragma once

#include <string>
#include <string_view>

namespace inibind::internal {

// The representative of r's simple case-folding class ('A' and 'a' give 'a',
// U+212A KELVIN SIGN gives 'k').
char32_t Fold(char32_t r);

// Go's strings.EqualFold: equal under simple case folding, rune by rune
// (invalid bytes read as U+FFFD).
bool EqualFold(std::string_view a, std::string_view b);

// A text that is equal for two names exactly when EqualFold holds for them.
std::string FoldKey(std::string_view s);

// Go's unicode.IsUpper, IsLower (IsLetter is core's).
bool IsUpper(char32_t r);
bool IsLower(char32_t r);

}  // namespace inibind::internal
