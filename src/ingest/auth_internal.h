// ingest/auth_internal.h: seams of auth.cpp for its tests (not part of the
// package interface).
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "core/error.h"

namespace ingest::auth_internal {

// Fills `buf` from a secure random source; returns the bytes filled.
using SecureReadFn = std::function<core::Result<size_t>(std::span<uint8_t> buf)>;

// SecureSeed over `read` instead of the system's source.
core::Result<int64_t> SecureSeedFrom(const SecureReadFn& read);

}  // namespace ingest::auth_internal
