package time

type Duration int64

const (
	Nanosecond  Duration = 1
	Microsecond          = 1000 * Nanosecond
	Millisecond          = 1000 * Microsecond
	Second               = 1000 * Millisecond
	Minute               = 60 * Second
	Hour                 = 60 * Minute
)

func (d Duration) Nanoseconds() int64  { return int64(d) }
func (d Duration) Microseconds() int64 { return int64(d) / 1e3 }
func (d Duration) Milliseconds() int64 { return int64(d) / 1e6 }

func (d Duration) Seconds() float64 {
	sec := d / Second
	nsec := d % Second
	return float64(sec) + float64(nsec)/1e9
}

func (d Duration) Minutes() float64 {
	min := d / Minute
	nsec := d % Minute
	return float64(min) + float64(nsec)/(60*1e9)
}

func (d Duration) Hours() float64 {
	hour := d / Hour
	nsec := d % Hour
	return float64(hour) + float64(nsec)/(60*60*1e9)
}

// String gives "72h3m0.5s", "1.5ms", "0s".
func (d Duration) String() string {
	var buf [32]byte
	w := len(buf)
	u := uint64(d)
	neg := d < 0
	if neg {
		u = -u
	}
	if u < uint64(Second) {
		var prec int
		w--
		buf[w] = 's'
		w--
		switch {
		case u == 0:
			return "0s"
		case u < uint64(Microsecond):
			prec = 0
			buf[w] = 'n'
		case u < uint64(Millisecond):
			prec = 3
			w--
			copy(buf[w:], "µ")
		default:
			prec = 6
			buf[w] = 'm'
		}
		w, u = fmtFrac(buf[:w], u, prec)
		w = fmtInt(buf[:w], u)
	} else {
		w--
		buf[w] = 's'
		w, u = fmtFrac(buf[:w], u, 9)
		w = fmtInt(buf[:w], u%60)
		u /= 60
		if u > 0 {
			w--
			buf[w] = 'm'
			w = fmtInt(buf[:w], u%60)
			u /= 60
			if u > 0 {
				w--
				buf[w] = 'h'
				w = fmtInt(buf[:w], u)
			}
		}
	}
	if neg {
		w--
		buf[w] = '-'
	}
	return string(buf[w:])
}

func fmtFrac(buf []byte, v uint64, prec int) (nw int, nv uint64) {
	w := len(buf)
	print := false
	for i := 0; i < prec; i++ {
		digit := v % 10
		print = print || digit != 0
		if print {
			w--
			buf[w] = byte(digit) + '0'
		}
		v /= 10
	}
	if print {
		w--
		buf[w] = '.'
	}
	return w, v
}

func fmtInt(buf []byte, v uint64) int {
	w := len(buf)
	if v == 0 {
		w--
		buf[w] = '0'
	} else {
		for v > 0 {
			w--
			buf[w] = byte(v%10) + '0'
			v /= 10
		}
	}
	return w
}

// Time: seconds since January 1 of year 1 UTC (so that the zero Time is
// that instant, as in Go), nanoseconds within the second, a monotonic
// reading (0: none) that differences prefer, and the zone it is shown in.
type Time struct {
	sec  int64
	nsec int64
	mono int64
	loc  *Location // nil: UTC
}

// Seconds from January 1 of year 1 to January 1, 1970.
const unixToInternal int64 = (1969*365 + 1969/4 - 1969/100 + 1969/400) * 86400

// now gives the wall clock and the monotonic clock in nanoseconds.
func now() (wall int64, mono int64)

// Sleep pauses the calling goroutine for at least d.
func Sleep(d Duration)

// The runtime's timers (runtime/sched.h): addTimer arms one that fires
// after d and then every period (> 0), holding r until it is stopped or
// has fired; start: no timerproc runs, the caller starts one. stopTimer
// says whether the timer had not fired yet. nextFired parks timerproc
// until a timer fires; ok is false when the program ends.
func addTimer(r *timerRec, d Duration, period Duration) (id uintptr, start bool)
func stopTimer(id uintptr) bool
func nextFired() (r *timerRec, ok bool)

func Now() Time {
	w, m := now()
	s := floorDiv(w, 1e9)
	return Time{s + unixToInternal, w - s*1e9, m, Local}
}

func Unix(sec int64, nsec int64) Time {
	if nsec < 0 || nsec >= 1e9 {
		n := nsec / 1e9
		sec += n
		nsec -= n * 1e9
		if nsec < 0 {
			nsec += 1e9
			sec--
		}
	}
	return Time{sec + unixToInternal, nsec, 0, Local}
}

func UnixMilli(msec int64) Time {
	return Unix(msec/1e3, (msec%1e3)*1e6)
}

func UnixMicro(usec int64) Time {
	return Unix(usec/1e6, (usec%1e6)*1e3)
}

func Since(t Time) Duration { return Now().Sub(t) }
func Until(t Time) Duration { return t.Sub(Now()) }

const (
	minDuration Duration = -1 << 63
	maxDuration Duration = 1<<63 - 1
)

func (t Time) Sub(u Time) Duration {
	if t.mono != 0 && u.mono != 0 {
		return Duration(t.mono - u.mono)
	}
	d := Duration(t.sec-u.sec)*Second + Duration(t.nsec-u.nsec)
	// The difference overflowed a Duration when adding it back misses u.
	switch {
	case u.Add(d).Equal(t):
		return d
	case t.Before(u):
		return minDuration
	default:
		return maxDuration
	}
}

func (t Time) Add(d Duration) Time {
	dsec := int64(d / 1e9)
	nsec := t.nsec + int64(d%1e9)
	if nsec >= 1e9 {
		dsec++
		nsec -= 1e9
	} else if nsec < 0 {
		dsec--
		nsec += 1e9
	}
	t.sec += dsec
	t.nsec = nsec
	if t.mono != 0 {
		t.mono += int64(d)
	}
	return t
}

func (t Time) Before(u Time) bool {
	if t.mono != 0 && u.mono != 0 {
		return t.mono < u.mono
	}
	return t.sec < u.sec || t.sec == u.sec && t.nsec < u.nsec
}

func (t Time) After(u Time) bool {
	if t.mono != 0 && u.mono != 0 {
		return t.mono > u.mono
	}
	return t.sec > u.sec || t.sec == u.sec && t.nsec > u.nsec
}

func (t Time) Equal(u Time) bool {
	if t.mono != 0 && u.mono != 0 {
		return t.mono == u.mono
	}
	return t.sec == u.sec && t.nsec == u.nsec
}

func (t Time) IsZero() bool     { return t.sec == 0 && t.nsec == 0 }
func (t Time) UnixNano() int64  { return (t.sec-unixToInternal)*1e9 + t.nsec }
func (t Time) UnixMilli() int64 { return (t.sec-unixToInternal)*1e3 + t.nsec/1e6 }
func (t Time) UnixMicro() int64 { return (t.sec-unixToInternal)*1e6 + t.nsec/1e3 }
func (t Time) Unix() int64      { return t.sec - unixToInternal }
func (t Time) Nanosecond() int  { return int(t.nsec) }

func floorDiv(a, b int64) int64 {
	q := a / b
	if a%b < 0 {
		q--
	}
	return q
}

// What a timer or ticker does when it fires: a non-blocking send of the
// time on c (ticks a slow receiver misses are dropped), or f started in a
// goroutine of its own.
type timerRec struct {
	c  chan Time
	f  func()
	id uintptr // the runtime's timer; 0: none
}

func (r *timerRec) start(d, period Duration) {
	id, start := addTimer(r, d, period)
	if start {
		go timerproc()
	}
	r.id = id
}

// stop reports whether the timer had not fired yet.
func (r *timerRec) stop() bool {
	id := r.id
	r.id = 0
	return id != 0 && stopTimer(id)
}

func timerproc() {
	for {
		r, ok := nextFired()
		if !ok {
			return
		}
		if r.f != nil {
			go r.f()
			continue
		}
		select {
		case r.c <- Now():
		default:
		}
	}
}

type Timer struct {
	C <-chan Time
	r timerRec
}

func NewTimer(d Duration) *Timer {
	c := make(chan Time, 1)
	t := &Timer{C: c}
	t.r.c = c
	t.r.start(d, 0)
	return t
}

func AfterFunc(d Duration, f func()) *Timer {
	t := &Timer{}
	t.r.f = f
	t.r.start(d, 0)
	return t
}

func After(d Duration) <-chan Time {
	return NewTimer(d).C
}

func (t *Timer) Stop() bool {
	if t.r.c == nil && t.r.f == nil {
		panic("time: Stop called on uninitialized Timer")
	}
	return t.r.stop()
}

func (t *Timer) Reset(d Duration) bool {
	if t.r.c == nil && t.r.f == nil {
		panic("time: Reset called on uninitialized Timer")
	}
	was := t.r.stop()
	t.r.start(d, 0)
	return was
}

type Ticker struct {
	C <-chan Time
	r timerRec
}

func NewTicker(d Duration) *Ticker {
	if d <= 0 {
		panic("non-positive interval for NewTicker")
	}
	c := make(chan Time, 1)
	t := &Ticker{C: c}
	t.r.c = c
	t.r.start(d, d)
	return t
}

func Tick(d Duration) <-chan Time {
	if d <= 0 {
		return nil
	}
	return NewTicker(d).C
}

func (t *Ticker) Stop() {
	t.r.stop()
}

func (t *Ticker) Reset(d Duration) {
	if d <= 0 {
		panic("non-positive interval for Ticker.Reset")
	}
	if t.r.c == nil {
		panic("time: Reset called on uninitialized Ticker")
	}
	t.r.stop()
	t.r.start(d, d)
}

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
