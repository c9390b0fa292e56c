// Package time: durations, instants from the wall and monotonic clocks,
// Sleep, timers and tickers. Sleeps and timers wait in the process's one
// timer queue (runtime/timers.h, through the scheduler): a sleeping task is
// parked and wakes early when the program is cancelled or ends; a pending
// timer is an entry there, and its firing is handed to one goroutine per
// program (timerproc), which sends on the timer's channel or starts its
// function's goroutine.
#include <chrono>
#include <string>

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/time_calendar.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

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
                    std::string(GoFile("time/time.go")),
                    {{"now", Now, 0, 2},
                     {"Sleep", Sleep, 1, 0},
                     {"addTimer", AddTimer, 4, 2},
                     {"stopTimer", StopTimer, 1, 1},
                     {"nextFired", NextFired, 0, 3}}};
  for (native::Fn& f : TimeCalendarFns()) p.fns.push_back(std::move(f));
  return p;
}

}  // namespace gointerp::lib
