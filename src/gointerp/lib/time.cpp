// Package time: durations, instants from the wall and monotonic clocks,
// Sleep, and timers and tickers as goroutines that sleep. A sleeping task
// gives up the program lock (runtime/sched.h) and wakes early when the
// program is cancelled or ends.
#include <chrono>
#include <string>

#include "gointerp/lib/std.h"
#include "gointerp/lib/time_calendar.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

constexpr std::string_view kTimeSource = R"(package time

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

// A sleeper is a sleep that a timer's Stop ends early, so that a stopped
// timer's goroutine does not linger until the time it would have fired.
func newSleeper() uintptr
func sleepOn(id uintptr, d Duration)
func wakeSleeper(id uintptr)
func dropSleeper(id uintptr)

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

// Timer: a goroutine sleeps for the duration and then sends, unless the
// timer was stopped or reset meanwhile (its generation moved on).
type Timer struct {
	C       <-chan Time
	c       chan Time
	f       func()
	gen     int
	active  bool
	sleeper uintptr
}

func NewTimer(d Duration) *Timer {
	c := make(chan Time, 1)
	t := &Timer{C: c, c: c}
	t.start(d)
	return t
}

func AfterFunc(d Duration, f func()) *Timer {
	t := &Timer{f: f}
	t.start(d)
	return t
}

func After(d Duration) <-chan Time {
	return NewTimer(d).C
}

func (t *Timer) start(d Duration) {
	t.gen++
	t.active = true
	t.sleeper = newSleeper()
	go t.fire(d, t.gen, t.sleeper)
}

func (t *Timer) fire(d Duration, gen int, sleeper uintptr) {
	sleepOn(sleeper, d)
	dropSleeper(sleeper)
	if t.gen != gen || !t.active {
		return
	}
	t.active = false
	if t.f != nil {
		go t.f()
		return
	}
	select {
	case t.c <- Now():
	default:
	}
}

func (t *Timer) Stop() bool {
	was := t.active
	t.active = false
	t.gen++
	wakeSleeper(t.sleeper)
	return was
}

func (t *Timer) Reset(d Duration) bool {
	was := t.Stop()
	t.start(d)
	return was
}

// Ticker: a goroutine that sends every period, dropping ticks a slow
// receiver misses.
type Ticker struct {
	C       <-chan Time
	c       chan Time
	d       Duration
	gen     int
	active  bool
	sleeper uintptr
}

func NewTicker(d Duration) *Ticker {
	if d <= 0 {
		panic("non-positive interval for NewTicker")
	}
	c := make(chan Time, 1)
	t := &Ticker{C: c, c: c}
	t.start(d)
	return t
}

func Tick(d Duration) <-chan Time {
	if d <= 0 {
		return nil
	}
	return NewTicker(d).C
}

func (t *Ticker) start(d Duration) {
	t.d = d
	t.gen++
	t.active = true
	t.sleeper = newSleeper()
	go t.run(t.gen, t.sleeper)
}

func (t *Ticker) run(gen int, sleeper uintptr) {
	defer dropSleeper(sleeper)
	for {
		sleepOn(sleeper, t.d)
		if t.gen != gen || !t.active {
			return
		}
		select {
		case t.c <- Now():
		default:
		}
	}
}

func (t *Ticker) Stop() {
	t.active = false
	t.gen++
	wakeSleeper(t.sleeper)
}

func (t *Ticker) Reset(d Duration) {
	if d <= 0 {
		panic("non-positive interval for Ticker.Reset")
	}
	t.Stop()
	t.start(d)
}
)";

void Now(Task*, Slot*, Slot* res, const void*) {
  using namespace std::chrono;
  res[0].i = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  // Never 0, which stands for "no monotonic reading".
  res[1].i = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count() | 1;
}

void Sleep(Task* t, Slot* args, Slot*, const void*) {
  using namespace std::chrono;
  int64_t ns = args[0].i;
  if (ns <= 0) return;
  constexpr int64_t kMax = int64_t{100} * 365 * 24 * 3600 * 1000000000;  // a century: "forever"
  if (ns > kMax) ns = kMax;
  runtime::Sched::Blocking unlocked(t);
  t->sched.SleepUntil(steady_clock::now() + nanoseconds(ns));
}

int64_t CappedSleep(int64_t ns) {
  constexpr int64_t kMax = int64_t{100} * 365 * 24 * 3600 * 1000000000;  // a century: "forever"
  return ns > kMax ? kMax : ns;
}

void NewSleeper(Task* t, Slot*, Slot* res, const void*) { res[0].u = t->sched.NewSleeper(); }

void SleepOn(Task* t, Slot* args, Slot*, const void*) {
  using namespace std::chrono;
  int64_t ns = args[1].i;
  if (ns <= 0) return;
  runtime::Sched::Blocking unlocked(t);
  t->sched.SleepUntil(steady_clock::now() + nanoseconds(CappedSleep(ns)), args[0].u);
}

void WakeSleeper(Task* t, Slot* args, Slot*, const void*) {
  if (args[0].u != 0) t->sched.WakeSleeper(args[0].u);
}

void DropSleeper(Task* t, Slot* args, Slot*, const void*) { t->sched.DropSleeper(args[0].u); }

}  // namespace

native::Package TimePackage() {
  native::Package p{"time",
                    std::string(kTimeSource),
                    {{"now", Now, 0, 2},
                     {"Sleep", Sleep, 1, 0},
                     {"newSleeper", NewSleeper, 0, 1},
                     {"sleepOn", SleepOn, 2, 0},
                     {"wakeSleeper", WakeSleeper, 1, 0},
                     {"dropSleeper", DropSleeper, 1, 0}}};
  p.source += TimeCalendarSource();
  for (native::Fn& f : TimeCalendarFns()) p.fns.push_back(std::move(f));
  return p;
}

}  // namespace gointerp::lib
