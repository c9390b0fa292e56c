/*
 * Reads JSON with Go encoding/json behaviour. Parse rejects empty and over-deep text before
 * nlohmann parses it, and turns the library's exceptions into errors. NameMatches compares member
 * names exactly first, then by Go's simple fold. The Decode functions leave the output alone on
 * null and otherwise check kind and range, reporting failures through TypeError in Go's wording.
 */
#include "ingest/json_internal.h"

#include "core/gofmt.h"
#include "core/json.h"

namespace ingest::json_internal {

core::Error Parse(std::span<const uint8_t> text, Json& out) {
  // The empty case is caught first so its message is Go's own.
  if (text.empty()) return core::Error("unexpected end of JSON input");
  // The depth check works on the raw text, so a too-deeply nested document is refused with that
  // error before the library builds anything.
  if (core::Error err =
          core::CheckJSONDepth(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()))) {
    return err;
  }
  try {
    out = Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    return core::Error(std::string("json: ") + e.what());
  }
  return {};
}

namespace {

// Folds one name to compare: ASCII letters to lower case, U+017F (long s)
// to 's', U+212A (Kelvin sign) to 'k'.
std::string fold(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  while (!s.empty()) {
    const auto d = core::DecodeRune(s);
    if (d.rune == 0x017F) {
      out.push_back('s');
    } else if (d.rune == 0x212A) {
      out.push_back('k');
    } else if (d.rune >= 'A' && d.rune <= 'Z') {
      out.push_back(static_cast<char>(d.rune - 'A' + 'a'));
    } else {
      out.append(s.substr(0, d.size));
    }
    // The loop always moves forward at least one byte, so it ends even when decoding reports no
    // length.
    s.remove_prefix(d.size == 0 ? 1 : d.size);
  }
  return out;
}

std::string_view kindName(const Json& v) {
  switch (v.type()) {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "number";
    case Json::value_t::string:
      return "string";
    case Json::value_t::boolean:
      return "bool";
    case Json::value_t::array:
      return "array";
    case Json::value_t::object:
      return "object";
    case Json::value_t::null:
    case Json::value_t::binary:
    case Json::value_t::discarded:
      return "value";
  }
  return "value";
}

}  // namespace

bool NameMatches(std::string_view key, std::string_view field) noexcept {
  if (key == field) return true;
  try {
    // fold allocates and may throw; because the function is noexcept, any exception counts as no
    // match.
    return fold(key) == fold(field);
  } catch (...) {
    return false;
  }
}

core::Error TypeError(const Json& v, std::string_view field, std::string_view type) {
  std::string what(kindName(v));
  // Only numbers carry their text, as in "number 70000"; other kinds are named only, e.g.
  // "string".
  if (v.is_number()) {
    what.push_back(' ');
    what += v.dump();
  }
  return core::Errorf("json: cannot unmarshal %s into Go struct field %s of type %s", what, field, type);
}

core::Error DecodeUint(const Json& v, uint64_t max, std::string_view field, std::string_view type, uint64_t* out) {
  if (v.is_null()) return {};
  // Negative numbers and floats are not unsigned, so they fail here. With max 65535, the value
  // 70000 gives "cannot unmarshal number 70000 into Go struct field TagResponse.Tags of type
  // uint16".
  if (!v.is_number_unsigned() || v.get<uint64_t>() > max) return TypeError(v, field, type);
  *out = v.get<uint64_t>();
  return {};
}

core::Error DecodeInt(const Json& v, std::string_view field, std::string_view type, int64_t* out) {
  if (v.is_null()) return {};
  if (v.is_number_unsigned()) {
    // nlohmann stores non-negative integers as unsigned, so those must be range-checked for int64.
    if (v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return TypeError(v, field, type);
    *out = static_cast<int64_t>(v.get<uint64_t>());
    return {};
  }
  // Floats such as 1.5 fail here, as do non-numbers.
  if (!v.is_number_integer()) return TypeError(v, field, type);
  *out = v.get<int64_t>();
  return {};
}

core::Error DecodeString(const Json& v, std::string_view field, std::string* out) {
  if (v.is_null()) return {};
  if (!v.is_string()) return TypeError(v, field, "string");
  *out = v.get<std::string>();
  return {};
}

}  // namespace ingest::json_internal
