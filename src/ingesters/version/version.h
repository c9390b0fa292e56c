// ingesters/version/version.h: the program's version numbers and build date.
//
// `GetVersion` gives the version as "major.minor.point"; `PrintVersion`
// writes the three-line version report printed for the `version` flag and
// at the top of the standard-error redirect file.
//
// Thread safety: everything here is constant; any thread may call it.
#pragma once

#include <string>

#include "core/gotime.h"
#include "core/io.h"

namespace ingesters::version {

inline constexpr int MajorVersion = 5;
inline constexpr int MinorVersion = 10;
inline constexpr int PointVersion = 3;

// The build time, 2026-10-30 23:59:59 UTC.
core::Time BuildDate() noexcept;

// "5.10.3". Never fails.
std::string GetVersion();

// The version number of the compiler that built the program: digits and
// dots only ("12.2.0").
std::string RuntimeVersion();

// Writes "Version:\t5.10.3\n", "BuildDate:\t2026-10-30 23:59:59\n" and
// "Runtime:\t<compiler version>\n" to `w`. Write errors are ignored.
void PrintVersion(core::Writer& w);

}  // namespace ingesters::version
