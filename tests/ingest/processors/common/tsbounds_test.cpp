/*
 * Checks newTSBounds, which turns two duration strings into a window of allowed past and future
 * offsets, together with the tsBounds methods valid, validUnix and apply. Deltas covers parsing.
 * Blank strings mean 8760h past and 24h future, and signs are dropped. Zero is rejected, and the
 * past string is read before the future one. The other tests pin a fake clock at
 * 2026-06-01T12:00:00Z. They check that both bounds are inclusive, that times before the Unix
 * epoch fail, and that the clock is read again on each call.
 */
#include "ingest/processors/common/tsbounds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/duration.h"
#include "core/gotime.h"
#include "support/fake_clock.h"

namespace ingest::processors {
namespace {

// Parses a fixed RFC3339 string. A bad string fails the enclosing test but still returns the zero
// Time, so the caller always gets a value.
core::Time at(std::string_view rfc3339) {
  auto t = core::ParseRFC3339(rfc3339);
  EXPECT_TRUE(t) << rfc3339;
  return t.value_or(core::Time{});
}

// The most negative duration has no positive counterpart, so it saturates to the largest Duration.
// Error messages quote the raw input including its whitespace. The past delta is parsed first, so
// a bad past string hides a bad future string.
TEST(TSBounds, Deltas) {
  struct Case {
    const char* name;
    const char* past;
    const char* future;
    core::Duration wantPast, wantFuture;
    const char* err;  // the whole message; nullptr for none
    core::Error is;
  } cases[] = {
      {"defaults", "", "", 8760 * core::Hour, 24 * core::Hour, nullptr, {}},
      {"blank is default", "  \t", " ", 8760 * core::Hour, 24 * core::Hour, nullptr, {}},
      {"negative counts as positive", "-48h", "-1m30s", 48 * core::Hour, 90 * core::Second, nullptr, {}},
      {"trimmed", " 2h ", "1s", 2 * core::Hour, core::Second, nullptr, {}},
      {"most negative saturates",
       "-2562047h47m16.854775808s",
       "",
       std::numeric_limits<core::Duration>::max(),
       24 * core::Hour,
       nullptr,
       {}},
      {"zero past", "0s", "1h", 0, 0, "invalid Timestamp-Max-Past-Delta \"0s\": delta must be non-zero",
       ErrZeroTSDelta},
      {"zero future", "", " 0 ", 0, 0, "invalid Timestamp-Max-Future-Delta \" 0 \": delta must be non-zero",
       ErrZeroTSDelta},
      {"bad past first, future not looked at",
       "day",
       "0",
       0,
       0,
       "invalid Timestamp-Max-Past-Delta \"day\": time: invalid duration \"day\"",
       {}},
      {"bad future",
       "1h",
       "2x",
       0,
       0,
       "invalid Timestamp-Max-Future-Delta \"2x\": time: unknown unit \"x\" in duration \"2x\"",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = newTSBounds(c.past, c.future);
    if (c.err != nullptr) {
      ASSERT_FALSE(b);
      EXPECT_EQ(b.error().Message(), c.err);
      // Only the zero-delta cases carry a sentinel. They must also match ErrZeroTSDelta through
      // core::Is, not just by message text.
      if (c.is) {
        EXPECT_TRUE(core::Is(b.error(), c.is));
      }
      continue;
    }
    ASSERT_TRUE(b) << b.error().Message();
    EXPECT_EQ(b->window.MaxPastDelta, c.wantPast);
    EXPECT_EQ(b->window.MaxFutureDelta, c.wantFuture);
  }
}

TEST(TSBounds, Valid) {
  testsupport::FakeClock clock(at("2026-06-01T12:00:00Z"));
  auto def = newTSBounds("", "", clock.Func());
  // With the largest past delta the lower limit never binds, so these cases exercise only the
  // epoch check.
  auto wide = newTSBounds("-2562047h47m16.854775808s", "1h", clock.Func());
  ASSERT_TRUE(def && wide);
  // Offsets are applied before comparing: 13:00+02:00 is 11:00Z, which is 23 hours ahead. "exactly
  // 8760 hours back" passes while one second earlier fails, so both ends are inclusive.
  struct Case {
    const char* name;
    const tsBounds* b;
    core::Time t;
    bool want;
  } cases[] = {
      {"now", &*def, at("2026-06-01T12:00:00Z"), true},
      {"23 hours ahead", &*def, at("2026-06-02T11:00:00Z"), true},
      {"exactly 24 hours ahead", &*def, at("2026-06-02T12:00:00Z"), true},
      {"25 hours ahead", &*def, at("2026-06-02T13:00:00Z"), false},
      {"a nanosecond past the future bound", &*def, at("2026-06-02T12:00:00.000000001Z"), false},
      {"exactly 8760 hours back", &*def, clock.Now().Add(-8760 * core::Hour), true},
      {"a second more", &*def, clock.Now().Add(-8760 * core::Hour - core::Second), false},
      {"zone does not matter", &*def, at("2026-06-02T13:00:00+02:00"), true},
      {"zero time", &*wide, core::Time{}, false},
      {"1969", &*wide, at("1969-12-31T23:59:59Z"), false},
      {"the epoch itself", &*wide, at("1970-01-01T00:00:00Z"), true},
      {"old but inside a wide window", &*wide, at("1990-01-01T00:00:00Z"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.b->valid(c.t), c.want);
  }
  // The clock is read on every call.
  clock.Advance(2 * core::Hour);
  EXPECT_TRUE(def->valid(at("2026-06-02T13:00:00Z")));
}

TEST(TSBounds, ValidUnix) {
  testsupport::FakeClock clock(at("2026-06-01T12:00:00Z"));
  auto b = newTSBounds("", "", clock.Func());
  ASSERT_TRUE(b);
  // validUnix works in whole seconds, so the bounds here are the same 24h and 8760h expressed in
  // seconds from now.
  const int64_t now = clock.Now().Unix();
  struct Case {
    const char* name;
    int64_t sec;
    bool want;
  } cases[] = {
      {"negative", -1, false},
      {"now", now, true},
      {"at the future bound", now + 24 * 3600, true},
      {"past the future bound", now + 24 * 3600 + 1, false},
      {"at the past bound", now - 8760 * 3600, true},
      {"before the past bound", now - 8760 * 3600 - 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(b->validUnix(c.sec), c.want);
  }
  // A zero-valued tsBounds rejects only negative seconds, so even the largest int64 passes.
  tsBounds open;  // zero deltas: only the sign matters
  EXPECT_TRUE(open.validUnix(0));
  EXPECT_TRUE(open.validUnix(std::numeric_limits<int64_t>::max()));
  EXPECT_FALSE(open.validUnix(-5));
}

// apply replaces the entry time only when the found time lies inside the bounds. The nanoseconds
// are carried over as well. Out-of-bounds times leave the time the entry already had.
TEST(TSBounds, Apply) {
  testsupport::FakeClock clock(at("2026-06-01T12:00:00Z"));
  auto b = newTSBounds("", "", clock.Func());
  ASSERT_TRUE(b);
  const entry::Timestamp own = entry::Timestamp::FromStandard(at("2026-06-01T11:00:00Z"));
  entry::Entry e;
  e.TS = own;
  b->apply(e, at("2026-06-02T13:00:00Z"));  // 25 hours ahead
  EXPECT_EQ(e.TS.Sec, own.Sec);
  b->apply(e, at("1969-07-20T20:17:40Z"));
  EXPECT_EQ(e.TS.Sec, own.Sec);
  const core::Time found = at("2026-06-01T10:30:00.5Z");
  b->apply(e, found);
  EXPECT_EQ(e.TS.Sec, entry::Timestamp::FromStandard(found).Sec);
  EXPECT_EQ(e.TS.Nsec, 500000000);
}

}  // namespace
}  // namespace ingest::processors
