// core/json_internal.h: the byte-at-a-time JSON validator, for the tests and
// fuzz targets that hold the validator behind ValidJSON to it.
#pragma once

#include <string_view>
#include <vector>

#include "core/json.h"

namespace core {

// ValidJSON and ValidJSONSpans read one byte after another: slow, and
// simple enough to be the reference.
bool ValidJSONBytewise(std::string_view s) noexcept;
bool ValidJSONSpansBytewise(std::string_view s, size_t minBytes, std::vector<JSONSpan>& spans);

}  // namespace core
