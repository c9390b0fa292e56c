// ingest/json_internal.h: reading JSON documents the way Go's encoding/json
// fills records (not part of the package interface).
//
// Member names match field names exactly or, failing that, without regard
// to case (ASCII case, plus U+017F for "s" and U+212A for "k", as Go's
// folding does); unknown members are ignored; null leaves a field as it was;
// a value of the wrong kind, or a number that does not fit, is an error
// worded as Go's: json: cannot unmarshal number 70000 into Go struct field
// TagResponse.Tags of type uint16.
//
// Thread safety: all functions are reentrant.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/error.h"

namespace ingest::json_internal {

using Json = nlohmann::ordered_json;

// Parses a whole document; on failure the error names the problem
// ("unexpected end of JSON input" for empty input).
core::Error Parse(std::span<const uint8_t> text, Json& out);

// True when the member name `key` selects the field `field`.
bool NameMatches(std::string_view key, std::string_view field) noexcept;

// Go's UnmarshalTypeError text for `v` stored into `field` ("Record.Field")
// of Go type `type`.
core::Error TypeError(const Json& v, std::string_view field, std::string_view type);

// Field decoders: null leaves *out unchanged.
core::Error DecodeUint(const Json& v, uint64_t max, std::string_view field, std::string_view type, uint64_t* out);
core::Error DecodeInt(const Json& v, std::string_view field, std::string_view type, int64_t* out);
core::Error DecodeString(const Json& v, std::string_view field, std::string* out);

}  // namespace ingest::json_internal
