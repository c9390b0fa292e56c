// ingest/entry/enumerated_internal.h: helpers shared by the package's own
// files; not part of its interface.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/error.h"
#include "ingest/entry/enumerated.h"

namespace ingest::entry::internal {

// Reads a parsed JSON value into `out` as EnumeratedData::UnmarshalJSON does;
// `out` is unchanged on failure.
core::Error DataFromJSON(const nlohmann::json& j, EnumeratedData& out);
// Reads a parsed JSON object {"Name":...,"Value":...} into `out` (keys matched
// without regard to case, others ignored, null leaves `out` as it is); `out`
// is unchanged on failure.
core::Error ValueFromJSON(const nlohmann::json& j, EnumeratedValue& out);
// The name Go's JSON reader gives a JSON value's kind in its errors
// ("number", "string", "object", ...).
const char* JSONKind(const nlohmann::json& j) noexcept;

}  // namespace ingest::entry::internal
