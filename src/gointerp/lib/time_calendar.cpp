// Package time, continued: zones, calendar fields, layouts and parsing.
// Locations are core::Location values (process-lifetime and immutable), so
// a Location of the program carries the pointer as a uintptr; the calendar
// arithmetic and the layouts are core/gotime's.
#include "gointerp/lib/time_calendar.h"

#include <string>

#include "core/duration.h"
#include "core/gotime.h"

namespace gointerp::lib {

namespace {

const core::Location* Loc(const Slot& s) { return static_cast<const core::Location*>(s.cp); }
void SetLoc(Slot& s, const core::Location* l) { s.cp = l; }

void UtcID(Task*, Slot*, Slot* res, const void*) { SetLoc(res[0], core::Location::UTC()); }
void LocalID(Task*, Slot*, Slot* res, const void*) { SetLoc(res[0], core::Location::Local()); }

void FixedZone(Task*, Slot* args, Slot* res, const void*) {
  SetLoc(res[0], core::Location::Fixed(std::string(Str(args)), static_cast<int>(args[3].i)));
}

void LoadLocation(Task* t, Slot* args, Slot* res, const void*) {
  auto loc = core::Location::Load(Str(args));
  if (!loc) {
    res[0].cp = nullptr;
    SetStr(t, res + 1, loc.error().Message());
    return;
  }
  SetLoc(res[0], *loc);
}

void LocName(Task* t, Slot* args, Slot* res, const void*) { SetStr(t, res, Loc(args[0])->Name()); }

core::Time At(const Slot& sec, const Slot& nsec, const Slot& loc) {
  return core::Time::FromInternal(sec.i, nsec.i, Loc(loc));
}

void ZoneAt(Task* t, Slot* args, Slot* res, const void*) {
  core::ZoneInfo z = core::Time::FromInternal(args[0].i, 0, Loc(args[1])).Zone();
  SetStr(t, res, z.abbr);
  res[3].i = z.offset;
  res[4].u = z.dst;
}

void Civil(Task*, Slot* args, Slot* res, const void*) {
  core::Time tm = core::Time::FromInternal(args[0].i, 0, Loc(args[1]));
  core::Civil c = tm.ToCivil();
  res[0].i = c.year;
  res[1].i = c.month;
  res[2].i = c.day;
  res[3].i = c.hour;
  res[4].i = c.minute;
  res[5].i = c.second;
  res[6].i = tm.Weekday();
  res[7].i = tm.YearDay();
}

// Go's int parameters of Date wrap into the host's ints the way Go's own
// arithmetic would; the calendar fields past int's range are out of any
// real use.
void Date(Task*, Slot* args, Slot* res, const void*) {
  core::Time tm =
      core::Time::Date(args[0].i, static_cast<int>(args[1].i), static_cast<int>(args[2].i), static_cast<int>(args[3].i),
                       static_cast<int>(args[4].i), static_cast<int>(args[5].i), args[6].i, Loc(args[7]));
  res[0].i = tm.InternalSeconds();
  res[1].i = tm.Nanosecond();
}

void Format(Task* t, Slot* args, Slot* res, const void*) {
  SetStr(t, res, At(args[0], args[1], args[2]).Format(Str(args + 3)));
}

void Parse(Task* t, Slot* args, Slot* res, const void*) {
  std::string_view layout = Str(args), value = Str(args + 3);
  auto tm = args[7].u != 0 ? core::ParseInLocation(layout, value, Loc(args[6])) : core::Parse(layout, value);
  if (!tm) {
    res[0].i = res[1].i = 0;
    res[2].cp = nullptr;
    SetStr(t, res + 3, tm.error().Message());
    return;
  }
  res[0].i = tm->InternalSeconds();
  res[1].i = tm->Nanosecond();
  SetLoc(res[2], tm->Loc());
}

// The remainder of the time since year 1 divided by d, in [0, d).
__extension__ using Int128 = __int128;

void Remainder(Task*, Slot* args, Slot* res, const void*) {
  Int128 n = static_cast<Int128>(args[0].i) * 1000000000 + args[1].i;
  Int128 r = n % args[2].i;
  if (r < 0) r += args[2].i;
  res[0].i = static_cast<int64_t>(r);
}

void ParseDuration(Task* t, Slot* args, Slot* res, const void*) {
  auto d = core::ParseDuration(Str(args));
  if (!d) {
    res[0].i = 0;
    SetStr(t, res + 1, d.error().Message());
    return;
  }
  res[0].i = *d;
}

}  // namespace

std::vector<native::Fn> TimeCalendarFns() {
  return {
      {"utcID", UtcID, 0, 1},         {"localID", LocalID, 0, 1},
      {"fixedZone", FixedZone, 4, 1}, {"loadLocation", LoadLocation, 3, 4},
      {"locName", LocName, 1, 3},     {"zoneAt", ZoneAt, 2, 5},
      {"civil", Civil, 2, 8},         {"date", Date, 8, 2},
      {"format", Format, 6, 3},       {"parse", Parse, 8, 6},
      {"remainder", Remainder, 3, 1}, {"parseDuration", ParseDuration, 3, 4},
  };
}

}  // namespace gointerp::lib
