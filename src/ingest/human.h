// ingest/human.h: byte counts, entry counts and rates as short texts for
// people ("1.50 KB", "800 bps", "1.50 KE/s").
//
// Byte steps are powers of 1024 (KB, MB, GB, TB, PB, then YB = 2^60: there
// are no E and Z steps); count steps are powers of 1000 labelled K, M, B,
// Q (10^12) and Y (10^15). Each row includes its upper bound ("1024.00 KB"
// for 2^20). Values print with two decimals, rounded as Go's strconv does.
//
// A rate over a duration of zero or less has no meaning; the rate functions
// then report a rate of zero ("0.00 Bps", "0 bps", "0.00 E/s").
//
// Thread safety: all functions are reentrant.
#pragma once

#include <cstdint>
#include <string>

#include "core/duration.h"

namespace ingest {

inline constexpr uint64_t KB = 1024;
inline constexpr uint64_t MB = 1024 * KB;
inline constexpr uint64_t GB = 1024 * MB;
inline constexpr uint64_t TB = 1024 * GB;
inline constexpr uint64_t PB = 1024 * TB;
inline constexpr uint64_t YB = 1024 * PB;  // 2^60

// "%d B" below 1 KB, else "%.02f KB" ... "%.02f YB".
std::string HumanSize(uint64_t b);
// Bytes per second: "%.02f Bps", "%.02f KB/s" ... "%.02f YB/s".
std::string HumanRate(uint64_t b, core::Duration dur);
// Bits per second: "%d bps", "%.02f Kb/s" ... "%.02f Yb/s".
std::string HumanLineRate(uint64_t b, core::Duration dur);
// Entries per second: "%.02f E/s", "%.02f KE/s" ... "%.02f YE/s".
std::string HumanEntryRate(uint64_t b, core::Duration dur);
// "%.02f", "%.02f K" ... "%.02f Y".
std::string HumanCount(uint64_t b);

}  // namespace ingest
