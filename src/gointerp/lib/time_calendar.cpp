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

constexpr std::string_view kTimeCalendarSource = R"go(
type Month int

const (
	January Month = 1 + iota
	February
	March
	April
	May
	June
	July
	August
	September
	October
	November
	December
)

var longMonthNames = []string{"January", "February", "March", "April", "May", "June", "July", "August",
	"September", "October", "November", "December"}

func (m Month) String() string {
	if January <= m && m <= December {
		return longMonthNames[m-1]
	}
	return "%!Month(" + uitoa(uint64(m)) + ")"
}

type Weekday int

const (
	Sunday Weekday = iota
	Monday
	Tuesday
	Wednesday
	Thursday
	Friday
	Saturday
)

var longDayNames = []string{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}

func (d Weekday) String() string {
	if Sunday <= d && d <= Saturday {
		return longDayNames[d]
	}
	return "%!Weekday(" + uitoa(uint64(d)) + ")"
}

func uitoa(u uint64) string {
	var buf [24]byte
	return string(buf[fmtInt(buf[:], u):])
}

func itoa(v int64) string {
	var buf [24]byte
	u := uint64(v)
	if v < 0 {
		u = -u
	}
	w := fmtInt(buf[:], u)
	if v < 0 {
		w--
		buf[w] = '-'
	}
	return string(buf[w:])
}

const (
	Layout      = "01/02 03:04:05PM '06 -0700"
	ANSIC       = "Mon Jan _2 15:04:05 2006"
	UnixDate    = "Mon Jan _2 15:04:05 MST 2006"
	RubyDate    = "Mon Jan 02 15:04:05 -0700 2006"
	RFC822      = "02 Jan 06 15:04 MST"
	RFC822Z     = "02 Jan 06 15:04 -0700"
	RFC850      = "Monday, 02-Jan-06 15:04:05 MST"
	RFC1123     = "Mon, 02 Jan 2006 15:04:05 MST"
	RFC1123Z    = "Mon, 02 Jan 2006 15:04:05 -0700"
	RFC3339     = "2006-01-02T15:04:05Z07:00"
	RFC3339Nano = "2006-01-02T15:04:05.999999999Z07:00"
	Kitchen     = "3:04PM"
	Stamp       = "Jan _2 15:04:05"
	StampMilli  = "Jan _2 15:04:05.000"
	StampMicro  = "Jan _2 15:04:05.000000"
	StampNano   = "Jan _2 15:04:05.000000000"
)

// A Location names a zone of the host's time library by its address.
type Location struct {
	name string
	id   uintptr
}

func utcID() uintptr
func localID() uintptr
func fixedZone(name string, offset int) uintptr
func loadLocation(name string) (id uintptr, err string)
func locName(id uintptr) string
func zoneAt(sec int64, id uintptr) (name string, offset int, dst bool)
func civil(sec int64, id uintptr) (year, month, day, hour, min, sec2, wday, yday int)
func date(year, month, day, hour, min, sec, nsec int, id uintptr) (s int64, ns int64)
func format(sec, nsec int64, id uintptr, layout string) string
func parse(layout, value string, id uintptr, inLocation bool) (sec, nsec int64, loc uintptr, err string)
func remainder(sec, nsec int64, d int64) int64
func parseDuration(s string) (d int64, err string)

var utcLoc = Location{"UTC", utcID()}
var localLoc = Location{"Local", localID()}

var UTC *Location = &utcLoc
var Local *Location = &localLoc

func (l *Location) get() *Location {
	if l == nil {
		return &utcLoc
	}
	return l
}

func (l *Location) String() string {
	l = l.get()
	if l == &localLoc {
		return locName(l.id)
	}
	return l.name
}

func FixedZone(name string, offset int) *Location {
	return &Location{name, fixedZone(name, offset)}
}

func LoadLocation(name string) (*Location, error) {
	switch name {
	case "", "UTC":
		return UTC, nil
	case "Local":
		return Local, nil
	}
	id, err := loadLocation(name)
	if err != "" {
		return nil, &timeError{err}
	}
	return &Location{name, id}, nil
}

// locFor gives the Location of the host zone id: one of loc, UTC and Local
// when it is theirs, else a new one.
func locFor(id uintptr, loc *Location) *Location {
	switch {
	case id == utcLoc.id:
		return nil
	case loc != nil && id == loc.id:
		return loc
	case id == localLoc.id:
		return &localLoc
	}
	return &Location{locName(id), id}
}

type timeError struct {
	s string
}

func (e *timeError) Error() string { return e.s }

// ParseError: a text that does not match its layout.
type ParseError struct {
	Layout     string
	Value      string
	LayoutElem string
	ValueElem  string
	Message    string
	text       string
}

func (e *ParseError) Error() string { return e.text }

// setLoc keeps UTC as the nil location, as the zero Time has it.
func (t *Time) setLoc(loc *Location) {
	if loc == &utcLoc {
		loc = nil
	}
	t.loc = loc
}

func (t Time) Location() *Location {
	l := t.loc
	if l == nil {
		l = UTC
	}
	return l
}

func (t Time) locID() uintptr { return t.loc.get().id }

func (t Time) In(loc *Location) Time {
	if loc == nil {
		panic("time: missing Location in call to Time.In")
	}
	t.setLoc(loc)
	return t
}

func (t Time) UTC() Time {
	t.setLoc(&utcLoc)
	return t
}

func (t Time) Local() Time {
	t.setLoc(Local)
	return t
}

func (t Time) Zone() (name string, offset int) {
	name, offset, _ = zoneAt(t.sec, t.locID())
	return
}

func (t Time) IsDST() bool {
	_, _, dst := zoneAt(t.sec, t.locID())
	return dst
}

func Date(year int, month Month, day, hour, min, sec, nsec int, loc *Location) Time {
	if loc == nil {
		panic("time: missing Location in call to Date")
	}
	s, ns := date(year, int(month), day, hour, min, sec, nsec, loc.id)
	t := Time{sec: s, nsec: ns}
	t.setLoc(loc)
	return t
}

func (t Time) Date() (year int, month Month, day int) {
	y, m, d, _, _, _, _, _ := civil(t.sec, t.locID())
	return y, Month(m), d
}

func (t Time) Clock() (hour, min, sec int) {
	_, _, _, hour, min, sec, _, _ = civil(t.sec, t.locID())
	return
}

func (t Time) Year() int {
	y, _, _, _, _, _, _, _ := civil(t.sec, t.locID())
	return y
}

func (t Time) Month() Month {
	_, m, _, _, _, _, _, _ := civil(t.sec, t.locID())
	return Month(m)
}

func (t Time) Day() int {
	_, _, d, _, _, _, _, _ := civil(t.sec, t.locID())
	return d
}

func (t Time) Hour() int {
	_, _, _, h, _, _, _, _ := civil(t.sec, t.locID())
	return h
}

func (t Time) Minute() int {
	_, _, _, _, m, _, _, _ := civil(t.sec, t.locID())
	return m
}

func (t Time) Second() int {
	_, _, _, _, _, s, _, _ := civil(t.sec, t.locID())
	return s
}

func (t Time) Weekday() Weekday {
	_, _, _, _, _, _, wd, _ := civil(t.sec, t.locID())
	return Weekday(wd)
}

func (t Time) YearDay() int {
	_, _, _, _, _, _, _, yd := civil(t.sec, t.locID())
	return yd
}

func isLeap(year int) bool {
	return year%4 == 0 && (year%100 != 0 || year%400 == 0)
}

func daysInYear(year int) int {
	if isLeap(year) {
		return 366
	}
	return 365
}

// ISOWeek: weeks start on Monday and belong to the year of their Thursday.
func (t Time) ISOWeek() (year, week int) {
	y, _, _, _, _, _, wd, yd := civil(t.sec, t.locID())
	monday0 := (wd + 6) % 7
	yd += 3 - monday0 // the day of year of this week's Thursday
	if yd < 1 {
		y--
		yd += daysInYear(y)
	} else if n := daysInYear(y); yd > n {
		yd -= n
		y++
	}
	return y, (yd-1)/7 + 1
}

func (t Time) AddDate(years int, months int, days int) Time {
	year, month, day := t.Date()
	hour, min, sec := t.Clock()
	return Date(year+years, month+Month(months), day+days, hour, min, sec, int(t.nsec), t.Location())
}

func (t Time) Truncate(d Duration) Time {
	t.mono = 0
	if d <= 0 {
		return t
	}
	r := Duration(remainder(t.sec, t.nsec, int64(d)))
	return t.Add(-r)
}

func (t Time) Round(d Duration) Time {
	t.mono = 0
	if d <= 0 {
		return t
	}
	r := Duration(remainder(t.sec, t.nsec, int64(d)))
	if lessThanHalf(r, d) {
		return t.Add(-r)
	}
	return t.Add(d - r)
}

func lessThanHalf(x, y Duration) bool {
	return uint64(x)+uint64(x) < uint64(y)
}

func (d Duration) Truncate(m Duration) Duration {
	if m <= 0 {
		return d
	}
	return d - d%m
}

func (d Duration) Round(m Duration) Duration {
	if m <= 0 {
		return d
	}
	r := d % m
	if d < 0 {
		r = -r
		if lessThanHalf(r, m) {
			return d + r
		}
		if d1 := d - m + r; d1 < d {
			return d1
		}
		return minDuration
	}
	if lessThanHalf(r, m) {
		return d - r
	}
	if d1 := d + m - r; d1 > d {
		return d1
	}
	return maxDuration
}

func (d Duration) Abs() Duration {
	switch {
	case d >= 0:
		return d
	case d == minDuration:
		return maxDuration
	default:
		return -d
	}
}

func ParseDuration(s string) (Duration, error) {
	d, err := parseDuration(s)
	if err != "" {
		return 0, &timeError{err}
	}
	return Duration(d), nil
}

func (t Time) Format(layout string) string {
	return format(t.sec, t.nsec, t.locID(), layout)
}

func (t Time) AppendFormat(b []byte, layout string) []byte {
	return append(b, t.Format(layout)...)
}

// String adds the monotonic reading, when the time has one, in seconds
// from the start of the program.
func (t Time) String() string {
	s := t.Format("2006-01-02 15:04:05.999999999 -0700 MST")
	if t.mono != 0 {
		m := t.mono - startMono
		sign := byte('+')
		if m < 0 {
			sign = '-'
			m = -m
		}
		var frac [9]byte
		f := m % 1e9
		for i := 8; i >= 0; i-- {
			frac[i] = byte(f%10) + '0'
			f /= 10
		}
		s += " m=" + string(sign) + itoa(m/1e9) + "." + string(frac[:])
	}
	return s
}

var startMono = func() int64 {
	_, m := now()
	return m
}()

func Parse(layout, value string) (Time, error) {
	return parseIn(layout, value, nil, false)
}

func ParseInLocation(layout, value string, loc *Location) (Time, error) {
	if loc == nil {
		panic("time: missing Location in call to ParseInLocation")
	}
	return parseIn(layout, value, loc, true)
}

func parseIn(layout, value string, loc *Location, inLocation bool) (Time, error) {
	sec, nsec, id, err := parse(layout, value, loc.get().id, inLocation)
	if err != "" {
		return Time{}, &ParseError{Layout: layout, Value: value, text: err}
	}
	return Time{sec: sec, nsec: nsec, loc: locFor(id, loc)}, nil
}

func (t Time) MarshalJSON() ([]byte, error) {
	if y := t.Year(); y < 0 || y >= 10000 {
		return nil, &timeError{"Time.MarshalJSON: year outside of range [0,9999]"}
	}
	return []byte("\"" + t.Format(RFC3339Nano) + "\""), nil
}

func (t *Time) UnmarshalJSON(data []byte) error {
	if string(data) == "null" {
		return nil
	}
	var err error
	*t, err = Parse("\""+RFC3339+"\"", string(data))
	return err
}

func (t Time) MarshalText() ([]byte, error) {
	if y := t.Year(); y < 0 || y >= 10000 {
		return nil, &timeError{"Time.MarshalText: year outside of range [0,9999]"}
	}
	return []byte(t.Format(RFC3339Nano)), nil
}

func (t *Time) UnmarshalText(data []byte) error {
	var err error
	*t, err = Parse(RFC3339, string(data))
	return err
}

// The binary form: a version byte (1, or 2 when the zone's offset has
// seconds), the seconds since year 1 (8 bytes) and the nanoseconds (4),
// big-endian, the offset in minutes (2; -1 for UTC) and, in version 2, the
// offset's seconds.
func (t Time) MarshalBinary() ([]byte, error) {
	var offsetMin int16
	var offsetSec int8
	version := byte(1)
	if t.Location() == UTC {
		offsetMin = -1
	} else {
		_, offset := t.Zone()
		if offset%60 != 0 {
			version = 2
			offsetSec = int8(offset % 60)
		}
		offset /= 60
		if offset < -32768 || offset == -1 || offset > 32767 {
			return nil, &timeError{"Time.MarshalBinary: unexpected zone offset"}
		}
		offsetMin = int16(offset)
	}
	enc := make([]byte, 0, 16)
	enc = append(enc, version)
	for i := 56; i >= 0; i -= 8 {
		enc = append(enc, byte(t.sec>>i))
	}
	for i := 24; i >= 0; i -= 8 {
		enc = append(enc, byte(t.nsec>>i))
	}
	enc = append(enc, byte(offsetMin>>8), byte(offsetMin))
	if version == 2 {
		enc = append(enc, byte(offsetSec))
	}
	return enc, nil
}

func (t *Time) UnmarshalBinary(data []byte) error {
	buf := data
	if len(buf) == 0 {
		return &timeError{"Time.UnmarshalBinary: no data"}
	}
	version := buf[0]
	if version != 1 && version != 2 {
		return &timeError{"Time.UnmarshalBinary: unsupported version"}
	}
	wantLen := 1 + 8 + 4 + 2
	if version == 2 {
		wantLen++
	}
	if len(buf) != wantLen {
		return &timeError{"Time.UnmarshalBinary: invalid length"}
	}
	buf = buf[1:]
	var sec int64
	for i := 0; i < 8; i++ {
		sec = sec<<8 | int64(buf[i])
	}
	buf = buf[8:]
	nsec := int32(buf[3]) | int32(buf[2])<<8 | int32(buf[1])<<16 | int32(buf[0])<<24
	buf = buf[4:]
	offset := int(int16(buf[1])|int16(buf[0])<<8) * 60
	if version == 2 {
		offset += int(buf[2])
	}
	*t = Time{sec: sec, nsec: int64(nsec)}
	if offset == -1*60 {
		t.setLoc(&utcLoc)
	} else if _, localoff, _ := zoneAt(sec, localLoc.id); offset == localoff {
		t.setLoc(Local)
	} else {
		t.setLoc(FixedZone("", offset))
	}
	return nil
}

func (t Time) GobEncode() ([]byte, error) { return t.MarshalBinary() }

func (t *Time) GobDecode(data []byte) error { return t.UnmarshalBinary(data) }
)go";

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

std::string_view TimeCalendarSource() { return kTimeCalendarSource; }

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
