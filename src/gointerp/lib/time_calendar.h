// gointerp/lib/time_calendar.h: the calendar half of package time (zones,
// dates, layouts), appended to the package's source and natives.
#pragma once

#include <string_view>
#include <vector>

#include "gointerp/lib/util.h"
#include "gointerp/native/native.h"

namespace gointerp::lib {

// Go declarations (no package clause, no imports).
std::string_view TimeCalendarSource();
std::vector<native::Fn> TimeCalendarFns();

}  // namespace gointerp::lib
