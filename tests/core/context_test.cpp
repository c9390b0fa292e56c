#include "core/context.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace {

using core::CancelFunc;
using core::Context;
using core::Deadline;
using std::chrono::steady_clock;

// Generous bound for waits that must end (a slow, busy machine included):
// reaching it means a missed wake-up.
constexpr core::Duration kLong = 120 * core::Second;

TEST(Context, BackgroundNeverEnds) {
  const Context bg = Context::Background();
  EXPECT_FALSE(bg.Err());
  EXPECT_FALSE(bg.Done());
  EXPECT_FALSE(bg.GetDeadline().has_value());
  EXPECT_FALSE(bg.StopToken().stop_possible());
  EXPECT_FALSE(bg.WaitFor(core::Millisecond));
  EXPECT_FALSE(bg.WaitFor(0));
  bool ran = false;
  core::DoneRegistration reg = bg.OnDone([&] { ran = true; });
  EXPECT_FALSE(reg);
  EXPECT_FALSE(ran);
  // A default-constructed context is Background.
  EXPECT_FALSE(Context().Done());
  // A default CancelFunc does nothing.
  CancelFunc()();
}

TEST(Context, CancelEndsOnceWithErrCanceled) {
  auto [ctx, cancel] = core::WithCancel(Context::Background());
  EXPECT_FALSE(ctx.Done());
  EXPECT_FALSE(ctx.Err());
  EXPECT_FALSE(ctx.StopToken().stop_requested());
  int fired = 0;
  core::DoneRegistration reg = ctx.OnDone([&] { ++fired; });
  cancel();
  EXPECT_TRUE(ctx.Done());
  EXPECT_TRUE(core::Is(ctx.Err(), core::ErrCanceled));
  EXPECT_EQ(ctx.Err().Message(), "context canceled");
  EXPECT_TRUE(ctx.StopToken().stop_requested());
  EXPECT_EQ(fired, 1);
  cancel();
  CancelFunc copy = cancel;
  copy();
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(core::Is(ctx.Err(), core::ErrCanceled));
  EXPECT_TRUE(ctx.WaitFor(kLong));
  ctx.Wait();
}

// Which node of a three-level tree ends, and what every node reports after.
TEST(Context, TreesEndDownwardOnly) {
  enum Node { kRoot, kChild, kGrandchild, kSibling };
  struct Case {
    const char* name;
    Node ended;
    bool done[4];  // root, child, grandchild, sibling
  };
  const Case cases[] = {
      {"root", kRoot, {true, true, true, true}},
      {"child", kChild, {false, true, true, false}},
      {"grandchild", kGrandchild, {false, false, true, false}},
      {"sibling", kSibling, {false, false, false, true}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto [root, cancel_root] = core::WithCancel(Context::Background());
    auto [child, cancel_child] = core::WithCancel(root);
    auto [grandchild, cancel_grandchild] = core::WithTimeout(child, core::Hour);
    auto [sibling, cancel_sibling] = core::WithCancel(root);
    const Context nodes[] = {root, child, grandchild, sibling};
    const CancelFunc cancels[] = {cancel_root, cancel_child, cancel_grandchild, cancel_sibling};
    int fired[4] = {};
    std::vector<core::DoneRegistration> regs;
    for (int i = 0; i < 4; ++i) regs.push_back(nodes[i].OnDone([&fired, i] { ++fired[i]; }));

    cancels[tc.ended]();
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(nodes[i].Done(), tc.done[i]);
      EXPECT_EQ(nodes[i].StopToken().stop_requested(), tc.done[i]);
      EXPECT_EQ(fired[i], tc.done[i] ? 1 : 0);
      if (tc.done[i]) {
        EXPECT_TRUE(core::Is(nodes[i].Err(), core::ErrCanceled));
      }
    }
    // Ending the rest later changes no error already set and fires nothing twice.
    cancel_root();
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(core::Is(nodes[i].Err(), core::ErrCanceled));
      EXPECT_EQ(fired[i], 1);
    }
  }
}

TEST(Context, ChildrenTakeTheParentsError) {
  auto [parent, cancel_parent] = core::WithTimeout(Context::Background(), 20 * core::Millisecond);
  auto [child, cancel_child] = core::WithCancel(parent);
  auto [grandchild, cancel_grandchild] = core::WithTimeout(child, core::Hour);
  ASSERT_TRUE(grandchild.WaitFor(kLong));
  EXPECT_TRUE(core::Is(parent.Err(), core::ErrDeadlineExceeded));
  EXPECT_TRUE(core::Is(child.Err(), core::ErrDeadlineExceeded));
  EXPECT_TRUE(core::Is(grandchild.Err(), core::ErrDeadlineExceeded));
  EXPECT_EQ(grandchild.Err().Message(), "context deadline exceeded");
  cancel_child();
  cancel_parent();
  EXPECT_TRUE(core::Is(child.Err(), core::ErrDeadlineExceeded));

  // A child of an ended parent is born ended, with the parent's error.
  auto [late, cancel_late] = core::WithCancel(parent);
  EXPECT_TRUE(late.Done());
  EXPECT_TRUE(core::Is(late.Err(), core::ErrDeadlineExceeded));
  EXPECT_TRUE(late.StopToken().stop_requested());
  auto [late2, cancel_late2] = core::WithTimeout(child, core::Hour);
  EXPECT_TRUE(core::Is(late2.Err(), core::ErrDeadlineExceeded));
}

TEST(Context, Deadlines) {
  const Deadline now = steady_clock::now();
  const Deadline soon = now + std::chrono::hours(1);
  const Deadline later = now + std::chrono::hours(2);
  auto [parent, cancel_parent] = core::WithDeadline(Context::Background(), soon);
  EXPECT_EQ(parent.GetDeadline(), soon);

  struct Case {
    const char* name;
    Deadline asked;
    Deadline expected;
  };
  const Case cases[] = {
      {"earlier than the parent's", now + std::chrono::minutes(30), now + std::chrono::minutes(30)},
      {"later is clamped", later, soon},
      {"none inherits", Deadline{}, soon},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto [child, cancel] = core::WithDeadline(parent, tc.asked);
    EXPECT_EQ(child.GetDeadline(), tc.expected);
    EXPECT_FALSE(child.Done());
    cancel();
    EXPECT_TRUE(core::Is(child.Err(), core::ErrCanceled));
    EXPECT_FALSE(parent.Done());
  }
  auto [plain, cancel_plain] = core::WithCancel(Context::Background());
  EXPECT_FALSE(plain.GetDeadline().has_value());
}

TEST(Context, DeadlineAlreadyPassedGivesAnEndedContext) {
  struct Case {
    const char* name;
    std::function<std::pair<Context, CancelFunc>()> make;
  };
  const Case cases[] = {
      {"timeout 0", [] { return core::WithTimeout(Context::Background(), 0); }},
      {"negative timeout", [] { return core::WithTimeout(Context::Background(), -core::Second); }},
      {"past deadline",
       [] { return core::WithDeadline(Context::Background(), steady_clock::now() - std::chrono::seconds(1)); }},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto [ctx, cancel] = tc.make();
    EXPECT_TRUE(ctx.Done());
    EXPECT_TRUE(core::Is(ctx.Err(), core::ErrDeadlineExceeded));
    int fired = 0;
    core::DoneRegistration reg = ctx.OnDone([&] { ++fired; });
    EXPECT_EQ(fired, 1);  // at once, in this thread
    cancel();
    EXPECT_TRUE(core::Is(ctx.Err(), core::ErrDeadlineExceeded));
  }
}

// The first end wins: a deadline passing after a cancel changes nothing.
TEST(Context, TheFirstEndWins) {
  const auto start = steady_clock::now();
  auto [ctx, cancel] = core::WithTimeout(Context::Background(), 20 * core::Millisecond);
  int fired = 0;
  core::DoneRegistration reg = ctx.OnDone([&] { ++fired; });
  cancel();
  const core::Error first = ctx.Err();
  ASSERT_TRUE(first);
  if (steady_clock::now() - start < std::chrono::milliseconds(20)) {
    EXPECT_TRUE(core::Is(first, core::ErrCanceled));
  }
  // Outlive the deadline: the error and the callback count stay.
  auto [other, cancel_other] = core::WithTimeout(Context::Background(), 40 * core::Millisecond);
  ASSERT_TRUE(other.WaitFor(kLong));
  EXPECT_EQ(ctx.Err(), first);
  EXPECT_EQ(fired, 1);
}

TEST(Context, WaitUntilReturnsAtTheTime) {
  auto [ctx, cancel] = core::WithCancel(Context::Background());
  EXPECT_FALSE(ctx.WaitUntil(steady_clock::now() + std::chrono::milliseconds(5)));
  EXPECT_FALSE(ctx.WaitUntil(steady_clock::now() - std::chrono::milliseconds(5)));
  EXPECT_FALSE(ctx.WaitFor(-core::Second));
  std::latch waiting(1);
  std::jthread canceller([&, cancel = cancel] {
    waiting.wait();
    cancel();
  });
  waiting.count_down();
  EXPECT_TRUE(ctx.WaitUntil(Deadline{}));  // no limit: returns when cancelled
  EXPECT_TRUE(ctx.WaitFor(0));
}

// A deadline earlier than every pending one must wake the timer thread.
TEST(Context, EarlierDeadlineWakesTheTimer) {
  auto [far, cancel_far] = core::WithTimeout(Context::Background(), core::Hour);
  const auto start = steady_clock::now();
  auto [near, cancel_near] = core::WithTimeout(Context::Background(), 10 * core::Millisecond);
  ASSERT_TRUE(near.WaitFor(kLong));
  // Never early.
  EXPECT_GE(steady_clock::now() - start, std::chrono::milliseconds(10));
  EXPECT_TRUE(core::Is(near.Err(), core::ErrDeadlineExceeded));
  EXPECT_FALSE(far.Done());
  cancel_far();
}

// Contexts made and ended one after another (a time-out per call), each
// deadline later than the last: the timer thread may sleep on until an
// ended one's time, but a live deadline must still end its context, never
// early.
TEST(Context, EndedDeadlinesLeaveLaterOnesOnTime) {
  struct Case {
    const char* name;
    core::Duration ended;  // time-out of each context ended before the live one
    int count;
    core::Duration live;
  };
  const Case cases[] = {
      {"the thread sleeps past the live deadline's time", 30 * core::Millisecond, 1, 60 * core::Millisecond},
      {"many ended, the live one later than all", 20 * core::Millisecond, 50, 80 * core::Millisecond},
      {"ended ones far off, the live one sooner", core::Hour, 20, 10 * core::Millisecond},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.count; ++i) {
      auto [ctx, cancel] = core::WithTimeout(Context::Background(), c.ended);
      cancel();
    }
    const auto start = steady_clock::now();
    auto [live, cancel_live] = core::WithTimeout(Context::Background(), c.live);
    ASSERT_TRUE(live.WaitFor(kLong));
    EXPECT_GE(steady_clock::now() - start, std::chrono::nanoseconds(c.live));
    EXPECT_TRUE(core::Is(live.Err(), core::ErrDeadlineExceeded));
    cancel_live();
  }
}

TEST(Context, StopTokenServesTheStandardWaits) {
  auto [ctx, cancel] = core::WithCancel(Context::Background());
  std::stop_token token = ctx.StopToken();
  EXPECT_TRUE(token.stop_possible());
  std::atomic<int> callbacks{0};
  std::stop_callback cb(token, [&] { callbacks.fetch_add(1); });

  std::mutex mu;
  std::condition_variable_any cv;
  std::latch started(1);
  std::atomic<bool> woke{false};
  std::jthread waiter([&] {
    std::unique_lock l(mu);
    started.count_down();
    cv.wait(l, token, [] { return false; });
    woke = true;
  });
  started.wait();
  cancel();
  waiter.join();
  EXPECT_TRUE(woke);
  EXPECT_EQ(callbacks.load(), 1);
}

TEST(Context, OnDoneRegistrations) {
  auto [ctx, cancel] = core::WithCancel(Context::Background());
  int kept = 0;
  int dropped = 0;
  int moved = 0;
  core::DoneRegistration keep = ctx.OnDone([&] { ++kept; });
  core::DoneRegistration drop = ctx.OnDone([&] { ++dropped; });
  core::DoneRegistration from = ctx.OnDone([&] { ++moved; });
  core::DoneRegistration to = std::move(from);
  EXPECT_FALSE(from);
  EXPECT_TRUE(to);
  drop.Reset();
  EXPECT_FALSE(drop);
  // A callback may drop its own registration.
  core::DoneRegistration self;
  int self_ran = 0;
  self = ctx.OnDone([&] {
    ++self_ran;
    self.Reset();
  });
  cancel();
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(self_ran, 1);
  EXPECT_FALSE(self);

  // A registration keeps the context it watches alive: ending it through the
  // parent still runs the callback after every handle is gone.
  auto [parent, cancel_parent] = core::WithCancel(Context::Background());
  int orphan = 0;
  core::DoneRegistration reg = core::WithCancel(parent).first.OnDone([&] { ++orphan; });
  cancel_parent();
  EXPECT_EQ(orphan, 1);
}

// Unregistering while the callback runs in another thread waits for it, so
// what the callback uses may be destroyed as soon as Reset returns.
TEST(Context, ResetWaitsForARunningCallback) {
  auto [ctx, cancel] = core::WithCancel(Context::Background());
  std::latch in_callback(1);
  std::latch release(1);
  std::atomic<bool> finished{false};
  core::DoneRegistration reg = ctx.OnDone([&] {
    in_callback.count_down();
    release.wait();
    finished = true;
  });
  std::jthread canceller([cancel = cancel] { cancel(); });
  in_callback.wait();
  std::jthread resetter([&] {
    reg.Reset();
    EXPECT_TRUE(finished.load());
  });
  release.count_down();
}

TEST(Context, ConcurrentCancelsFireOnce) {
  constexpr int kThreads = 8;
  for (int round = 0; round < 20; ++round) {
    auto [parent, cancel_parent] = core::WithCancel(Context::Background());
    auto [ctx, cancel] = core::WithTimeout(parent, core::Millisecond);
    std::atomic<int> fired{0};
    core::DoneRegistration reg = ctx.OnDone([&] { fired.fetch_add(1); });
    std::latch go(kThreads);
    {
      std::vector<std::jthread> threads;
      for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i, cancel = cancel, cancel_parent = cancel_parent] {
          go.arrive_and_wait();
          if (i % 2 == 0) {
            cancel();
          } else {
            cancel_parent();
          }
          // Whoever finished marking, the context reports Done to everyone.
          EXPECT_TRUE(ctx.Done());
          EXPECT_TRUE(ctx.Err());
        });
      }
    }
    ASSERT_TRUE(ctx.WaitFor(kLong));
    const core::Error err = ctx.Err();
    EXPECT_TRUE(core::Is(err, core::ErrCanceled) || core::Is(err, core::ErrDeadlineExceeded)) << err.Message();
    EXPECT_EQ(fired.load(), 1);
  }
}

// Children made and ended (or dropped) in great numbers must leave nothing
// behind in their parent or in the timer: a stale entry would be touched when
// the parent ends or when the timer reaches it, which the sanitizers catch.
TEST(Context, ManyChildrenLeaveNothingBehind) {
  auto [parent, cancel_parent] = core::WithCancel(Context::Background());
  for (int i = 0; i < 10000; ++i) {
    auto [child, cancel] = core::WithTimeout(parent, core::Hour);
    cancel();
  }
  for (int i = 0; i < 1000; ++i) {
    auto [child, cancel] = core::WithTimeout(parent, (i % 5) * core::Millisecond);
    // dropped without cancelling
  }
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < 4; ++t) {
      threads.emplace_back([parent = parent] {
        for (int i = 0; i < 2000; ++i) {
          auto [child, cancel] = core::WithCancel(parent);
          auto [grandchild, cancel_grandchild] = core::WithTimeout(child, (i % 3) * core::Millisecond);
          if (i % 2 == 0) cancel();
        }
      });
    }
  }
  auto [witness, cancel_witness] = core::WithTimeout(parent, 20 * core::Millisecond);
  ASSERT_TRUE(witness.WaitFor(kLong));  // the timer has walked past the dropped ones
  cancel_parent();
  EXPECT_TRUE(core::Is(witness.Err(), core::ErrDeadlineExceeded));
}

// Parents ending while other threads make and end children under them. The
// registrations outlive the threads, so every callback must have run once.
TEST(Context, ConcurrentTreeChanges) {
  for (int round = 0; round < 20; ++round) {
    auto [root, cancel_root] = core::WithCancel(Context::Background());
    std::latch go(5);
    std::atomic<int> fired{0};
    std::mutex mu;
    std::vector<core::DoneRegistration> regs;
    {
      std::vector<std::jthread> threads;
      for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, root = root] {
          go.arrive_and_wait();
          std::vector<std::pair<Context, CancelFunc>> kids;
          for (int i = 0; i < 50; ++i) {
            kids.push_back(core::WithCancel(i % 2 || kids.empty() ? root : kids.back().first));
            core::DoneRegistration reg = kids.back().first.OnDone([&] { fired.fetch_add(1); });
            {
              std::lock_guard l(mu);
              regs.push_back(std::move(reg));
            }
            if (i % 7 == 0) kids.back().second();
          }
          for (auto& [ctx, cancel] : kids) {
            ASSERT_TRUE(ctx.WaitFor(kLong));
            EXPECT_TRUE(core::Is(ctx.Err(), core::ErrCanceled));
          }
        });
      }
      go.arrive_and_wait();
      cancel_root();
    }
    EXPECT_EQ(fired.load(), 200);
  }
}

}  // namespace
