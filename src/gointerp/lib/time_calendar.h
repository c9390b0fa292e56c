// gointerp/lib/time_calendar.h: the calendar half of package time (zones,
// dates, layouts): the natives of the declarations at the end of
// time/time.go, appended to the package's natives.
#pragma once

#include <vector>

#include "gointerp/lib/util.h"
#include "gointerp/native/native.h"

namespace gointerp::lib {

std::vector<native::Fn> TimeCalendarFns();

}  // namespace gointerp::lib
