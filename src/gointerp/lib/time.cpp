// Package time: durations, instants from the wall and monotonic clocks,
// Sleep, timers and tickers. Sleeps and timers wait in the process's one
// timer queue (runtime/timers.h, through the scheduler): a sleeping task is
// parked and wakes early when the program is cancelled or ends; a pending
// timer is an entry there, and its firing is handed to one goroutine per
// program (timerproc), which sends on the timer's channel or starts its
// function's goroutine.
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
)";

void Now(Task*, Slot*, Slot* res, const void*) {
  using namespace std::chrono;
  res[0].i = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  // Never 0, which stands for "no monotonic reading".
  res[1].i = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count() | 1;
}

void Sleep(Task* t, Slot* args, Slot*, const void*) { t->sched.Sleep(t, args[0].i); }

// addTimer(r *timerRec, d, period Duration) (id uintptr, start bool)
void AddTimer(Task* t, Slot* args, Slot* res, const void*) {
  bool start = false;
  res[0].u = t->sched.AddTimer(args[2].i, args[3].i, args[0].p, static_cast<runtime::Object*>(args[1].p), &start);
  res[1].u = start ? 1 : 0;
}

void StopTimer(Task* t, Slot* args, Slot* res, const void*) { res[0].u = t->sched.StopTimer(args[0].u) ? 1 : 0; }

// nextFired() (r *timerRec, ok bool)
void NextFired(Task* t, Slot*, Slot* res, const void*) {
  void* addr = nullptr;
  runtime::Object* owner = nullptr;
  bool ok = t->sched.NextFired(t, &addr, &owner);
  res[0].p = addr;
  res[1].p = owner;
  res[2].u = ok ? 1 : 0;
}

}  // namespace

native::Package TimePackage() {
  native::Package p{"time",
                    std::string(kTimeSource),
                    {{"now", Now, 0, 2},
                     {"Sleep", Sleep, 1, 0},
                     {"addTimer", AddTimer, 4, 2},
                     {"stopTimer", StopTimer, 1, 1},
                     {"nextFired", NextFired, 0, 3}}};
  p.source += TimeCalendarSource();
  for (native::Fn& f : TimeCalendarFns()) p.fns.push_back(std::move(f));
  return p;
}

}  // namespace gointerp::lib
