// Helpers shared by the timegrinder tests.
#pragma once

#include <string>

#include "core/gotime.h"

namespace timegrinder::tgtest {

inline const core::Location* UTC() { return core::Location::UTC(); }

// The time as RFC 3339 with nanoseconds, for readable comparisons.
inline std::string RFC3339(const core::Time& t) { return t.Format(core::layout::RFC3339Nano); }

}  // namespace timegrinder::tgtest
