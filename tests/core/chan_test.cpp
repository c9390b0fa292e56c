/*
 * Tests the bounded channel and Select: first-in-first-out order, capacity 0 treated as 1,
 * move-only and shared values, a receive counter, batch sends and receives, an optional weight
 * bound, close rules, and the context and deadline forms. Blocking is tested without sleeps. A
 * thread counts down a latch just before its blocking call, and the main thread then fires the
 * waking event; the result must be the same whether or not the call had already blocked. The
 * Select tests cover each kind of case, one case run per Wait, fairness among ready cases, and
 * many selectors racing over shared channels.
 */
#include "core/chan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

using core::Chan;
using core::Context;
using core::Deadline;
using core::RecvStatus;
using core::Select;
using std::chrono::steady_clock;

// Gives a deadline the given number of milliseconds from now on the steady clock.
Deadline In(std::chrono::milliseconds ms) { return steady_clock::now() + ms; }

TEST(Chan, BufferedFirstInFirstOut) {
  Chan<int> ch(3);
  EXPECT_EQ(ch.Cap(), 3u);
  EXPECT_EQ(ch.Len(), 0u);
  EXPECT_FALSE(ch.TryRecv().has_value());
  EXPECT_TRUE(ch.Send(1));
  EXPECT_TRUE(ch.TrySend(2));
  const int three = 3;
  EXPECT_TRUE(ch.TrySend(three));
  EXPECT_FALSE(ch.TrySend(4));  // full
  EXPECT_EQ(ch.Len(), 3u);
  EXPECT_EQ(ch.Recv(), 1);
  EXPECT_EQ(ch.TryRecv(), 2);
  // Value 3 is already queued, so RecvUntil returns it at once; with the channel then empty, the
  // next call waits out its 2 ms and reports kTimeout with no value.
  auto r = ch.RecvUntil(In(std::chrono::milliseconds(1)));
  EXPECT_EQ(r.status, RecvStatus::kValue);
  EXPECT_EQ(r.value, 3);
  r = ch.RecvUntil(In(std::chrono::milliseconds(2)));
  EXPECT_EQ(r.status, RecvStatus::kTimeout);
  EXPECT_FALSE(r.value.has_value());

  // Go's unbuffered channel is not offered: capacity 0 means 1.
  Chan<int> one(0);
  EXPECT_EQ(one.Cap(), 1u);
  EXPECT_TRUE(one.TrySend(1));
  EXPECT_FALSE(one.TrySend(2));
}

TEST(Chan, MoveOnlyAndSharedValues) {
  Chan<std::unique_ptr<std::string>> ch(1);
  EXPECT_TRUE(ch.Send(std::make_unique<std::string>("first")));
  auto second = std::make_unique<std::string>("second");
  // The one-slot channel already holds "first", so this TrySend is refused.
  EXPECT_FALSE(ch.TrySend(std::move(second)));
  ASSERT_TRUE(second);  // a refused TrySend leaves the value with the caller
  EXPECT_EQ(*second, "second");
  auto got = ch.Recv();
  ASSERT_TRUE(got && *got);
  EXPECT_EQ(**got, "first");

  Chan<std::shared_ptr<int>> shared(2);
  auto p = std::make_shared<int>(7);
  EXPECT_TRUE(shared.Send(p));
  // The queued value is a second owner of the int, raising the count to 2 while it waits in the
  // channel.
  EXPECT_EQ(p.use_count(), 2);
  auto back = shared.TryRecv();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->get(), p.get());
  back.reset();
  EXPECT_EQ(p.use_count(), 1);  // nothing kept inside
}

TEST(Chan, CountsReceivesIntoACounter) {
  Chan<int> ch(4);
  std::atomic<int64_t> n{0};
  // Every successful receive adds one to n, whatever path takes it: TryRecv, Recv, RecvUntil and
  // the Select each take one of the four values.
  ch.CountReceivesInto(&n);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(ch.Send(i));
  (void)ch.TryRecv();
  (void)ch.Recv();
  (void)ch.RecvUntil(std::chrono::steady_clock::now());
  Select sel;
  sel.Recv(ch, [](std::optional<int>) {});
  sel.Wait();
  EXPECT_EQ(n.load(), 4);
  EXPECT_EQ(ch.Len(), 0u);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ch.Send(10 + i));
  std::vector<int> many = {7};
  // TryRecvMany appends after the existing 7 and takes at most the given number; its three
  // receives here bring the counter from 4 to 7.
  EXPECT_EQ(ch.TryRecvMany(many, 2), 2u);
  EXPECT_EQ(many, (std::vector<int>{7, 10, 11}));
  EXPECT_EQ(ch.TryRecvMany(many, 5), 1u);
  EXPECT_EQ(ch.TryRecvMany(many, 5), 0u);
  EXPECT_EQ(n.load(), 7);
  // Passing nullptr stops the counting, so the next receive leaves n at 7.
  ch.CountReceivesInto(nullptr);
  ASSERT_TRUE(ch.Send(9));
  (void)ch.TryRecv();
  EXPECT_EQ(n.load(), 7);
}

// Several values at once: only what fits, in order; receivers blocked in
// Recv and in a Select both wake; nothing goes into a closed channel.
TEST(Chan, TrySendManyTakesWhatFitsAndWakesReceivers) {
  Chan<std::string> ch(3);
  ASSERT_TRUE(ch.TrySend(std::string("a")));
  std::vector<std::string> vals = {"b", "c", "d"};
  // Capacity 3 with "a" queued leaves two slots, so "b" and "c" go in and "d" stays in the vector
  // unmoved.
  EXPECT_EQ(ch.TrySendMany(std::span(vals)), 2u);
  EXPECT_EQ(vals[2], "d") << "what did not fit is left alone";
  EXPECT_EQ(ch.TrySendMany(std::span(vals).subspan(2)), 0u);
  std::vector<std::string> got;
  EXPECT_EQ(ch.TryRecvMany(got, 10), 3u);
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c"}));

  std::optional<std::string> plain, selected;
  // r1 blocks in Recv and r2 in a Select on the same empty channel; each must end up with a
  // different value.
  std::thread r1([&] { plain = ch.Recv(); });
  std::thread r2([&] {
    Select sel;
    sel.Recv(ch, [&](std::optional<std::string> v) { selected = std::move(v); });
    sel.Wait();
  });
  // Both receivers may not be waiting yet; either way each gets one value.
  std::vector<std::string> two = {"x", "y"};
  EXPECT_EQ(ch.TrySendMany(std::span(two)), 2u);
  r1.join();
  r2.join();
  ASSERT_TRUE(plain && selected);
  EXPECT_NE(*plain, *selected);

  ch.Close();
  std::vector<std::string> late = {"z"};
  // A closed channel takes nothing, even though it has free slots.
  EXPECT_EQ(ch.TrySendMany(std::span(late)), 0u);
}

// A channel bounded by weight takes values while what it holds weighs less
// than the bound (or it is empty), and every way out gives the weight back.
TEST(Chan, WeightBoundTakesValuesWhileBelowIt) {
  const auto weigh = [](const std::string& s) { return s.size(); };
  // The count limit is 100 values and the weight bound is 10, with weight measured as string
  // length.
  Chan<std::string> ch(100, 10, weigh);
  ASSERT_TRUE(ch.TrySend(std::string(4, 'a')));
  ASSERT_TRUE(ch.TrySend(std::string(5, 'b')));
  ASSERT_TRUE(ch.TrySend(std::string(3, 'c'))) << "9 < 10: one more goes in, past the bound";
  // 4 + 5 + 3 = 12: the bound is checked before a value is added, so the total can pass the bound
  // by one value.
  EXPECT_EQ(ch.Weight(), 12u);
  // At 12, no longer below 10, every send is refused, including the batch below.
  EXPECT_FALSE(ch.TrySend(std::string(1, 'd')));
  std::vector<std::string> many = {"e", "f"};
  EXPECT_EQ(ch.TrySendMany(std::span(many)), 0u);
  EXPECT_EQ(ch.TryRecv(), std::string(4, 'a'));
  EXPECT_EQ(ch.Weight(), 8u);
  EXPECT_EQ(ch.TrySendMany(std::span(many)), 2u) << "8, then 9: both go in";
  std::vector<std::string> got;
  // Draining all four values gives their weight back: 5 + 3 + 1 + 1 = 10, leaving 0.
  EXPECT_EQ(ch.TryRecvMany(got, 10), 4u);
  EXPECT_EQ(ch.Weight(), 0u);

  ASSERT_TRUE(ch.TrySend(std::string(50, 'h'))) << "an empty channel takes a value beyond the bound";
  // At 50 the channel is over the bound, so even a value of weight zero is refused.
  EXPECT_FALSE(ch.TrySend(std::string()));

  // Blocked senders (plain and in a select) all go on once one heavy value
  // leaves: it made room for all of them.
  std::atomic<int> sent{0};
  // Three senders, each of weight 2, block on the over-bound channel; one of them waits inside a
  // Select.
  std::thread s1([&] {
    if (ch.Send(std::string(2, 's'))) ++sent;
  });
  std::thread s3([&] {
    if (ch.Send(std::string(2, 'u'))) ++sent;
  });
  std::thread s2([&] {
    Select sel;
    sel.Send(ch, std::string(2, 't'), [&](const core::Error& err) {
      if (!err) ++sent;
    });
    sel.Wait();
  });
  // Taking the 50 brings the weight to 0, and 0, 2 and then 4 are all below 10, so all three
  // blocked sends complete and leave a weight of 6.
  auto r = ch.RecvUntil(In(std::chrono::milliseconds(10000)));
  ASSERT_EQ(r.status, RecvStatus::kValue);
  EXPECT_EQ(r.value->size(), 50u);
  s1.join();
  s2.join();
  s3.join();
  EXPECT_EQ(sent.load(), 3);
  EXPECT_EQ(ch.Len(), 3u);
  EXPECT_EQ(ch.Weight(), 6u);

  // A value whose weight changed while queued upsets the count only until
  // the channel empties.
  using Shared = std::shared_ptr<std::string>;
  // The weight is recomputed from the shared string, so changing the string after sending changes
  // what the function returns when the value leaves.
  Chan<Shared> drift(100, 10, [](const Shared& v) { return v->size(); });
  auto shrinks = std::make_shared<std::string>(8, 's');
  ASSERT_TRUE(drift.TrySend(Shared(shrinks)));
  ASSERT_TRUE(drift.TrySend(std::make_shared<std::string>(4, 'k')));
  shrinks->clear();
  // The queued weight is 8 + 4 = 12, so the one-byte send is refused even though the 8-byte string
  // is now empty.
  EXPECT_FALSE(drift.TrySend(std::make_shared<std::string>(1, 'x')));
  // Removing the emptied string subtracts its current weight of 0, leaving 12; the next receive
  // empties the channel, and the total goes back to 0.
  ASSERT_TRUE(drift.TryRecv());
  EXPECT_EQ(drift.Weight(), 12u) << "the 8 it was sent with are still counted";
  ASSERT_TRUE(drift.TryRecv());
  EXPECT_EQ(drift.Weight(), 0u);
  auto grows = std::make_shared<std::string>(2, 'g');
  ASSERT_TRUE(drift.TrySend(Shared(grows)));
  ASSERT_TRUE(drift.TrySend(std::make_shared<std::string>(3, 'k')));
  grows->resize(50);
  // 2 + 3 = 5 is queued; subtracting the 50 of the string that grew would go below zero, so the
  // total stops at 0 while the 3-byte value is still queued.
  ASSERT_TRUE(drift.TryRecv());
  EXPECT_EQ(drift.Weight(), 0u) << "never below nothing";
  EXPECT_EQ(drift.Len(), 1u);

  // With a null weight function only the capacity of 2 limits the channel, and Weight stays 0.
  Chan<std::string> counted(2, 10, nullptr);  // no weight function: the count alone
  ASSERT_TRUE(counted.TrySend(std::string(100, 'x')));
  ASSERT_TRUE(counted.TrySend(std::string(100, 'y')));
  EXPECT_FALSE(counted.TrySend(std::string()));
  EXPECT_EQ(counted.Weight(), 0u);
}

TEST(Chan, CloseDrainsThenReportsClosed) {
  Chan<int> ch(4);
  ASSERT_TRUE(ch.Send(1));
  ASSERT_TRUE(ch.Send(2));
  ch.Close();
  ch.Close();  // idempotent
  EXPECT_TRUE(ch.Closed());
  EXPECT_FALSE(ch.Send(3));
  EXPECT_FALSE(ch.TrySend(3));
  // The context form of Send reports closing as ErrChanClosed instead of returning false.
  EXPECT_TRUE(core::Is(ch.Send(3, Context::Background()), core::ErrChanClosed));
  EXPECT_EQ(core::ErrChanClosed.Message(), "send on closed channel");
  EXPECT_EQ(ch.Len(), 2u);
  // Buffered values still drain after Close; only an empty closed channel reports closed, as
  // nullopt, as no value with a nil error, or as kClosed from RecvUntil, even with the default
  // deadline.
  EXPECT_EQ(ch.Recv(), 1);
  auto [v, err] = ch.Recv(Context::Background());
  EXPECT_FALSE(err);
  EXPECT_EQ(v, 2);
  EXPECT_EQ(ch.Recv(), std::nullopt);
  auto [none, err2] = ch.Recv(Context::Background());
  EXPECT_FALSE(err2);
  EXPECT_FALSE(none.has_value());
  EXPECT_EQ(ch.RecvUntil(In(std::chrono::hours(1))).status, RecvStatus::kClosed);
  EXPECT_EQ(ch.RecvUntil(Deadline{}).status, RecvStatus::kClosed);
  EXPECT_FALSE(ch.TryRecv().has_value());
}

TEST(Chan, ContextFormsGiveTheContextsError) {
  Chan<int> ch(1);
  auto [cancelled, cancel] = core::WithCancel(Context::Background());
  cancel();
  // A zero timeout gives a context that is already past its deadline.
  auto [expired, cancel_expired] = core::WithTimeout(Context::Background(), 0);

  struct Case {
    const char* name;
    Context ctx;
    core::Error want;
  };
  const Case cases[] = {
      {"cancelled", cancelled, core::ErrCanceled},
      {"deadline", expired, core::ErrDeadlineExceeded},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    // An ended context wins even when the channel is ready.
    EXPECT_TRUE(core::Is(ch.Send(1, tc.ctx), tc.want));
    EXPECT_EQ(ch.Len(), 0u);
    // Refills the channel so the receive below has a value it must leave alone; TryRecv then shows
    // the value is still there.
    ASSERT_TRUE(ch.TrySend(5));
    auto [v, err] = ch.Recv(tc.ctx);
    EXPECT_TRUE(core::Is(err, tc.want));
    EXPECT_FALSE(v.has_value());
    EXPECT_EQ(ch.TryRecv(), 5);
  }
  // A closed channel is reported before an ended context on send.
  ch.Close();
  EXPECT_TRUE(core::Is(ch.Send(1, cancelled), core::ErrChanClosed));
}

// Every kind of blocked call is woken by the event that concerns it. The
// outcome does not depend on whether the call was already blocked when the
// event came, so the test needs no sleeps.
TEST(Chan, BlockedCallsWake) {
  using Op = std::function<std::string(Chan<int>&, const Context&)>;
  using Wake = std::function<void(Chan<int>&, const core::CancelFunc&)>;
  // Each op turns its outcome into a string so all the cases compare a single field; recv_ctx
  // checks the error first, so a context failure appears as its message.
  const auto recv = [](Chan<int>& ch, const Context&) {
    auto v = ch.Recv();
    return v ? "value " + std::to_string(*v) : std::string("closed");
  };
  const auto recv_ctx = [](Chan<int>& ch, const Context& ctx) {
    auto [v, err] = ch.Recv(ctx);
    if (err) return err.Message();
    return v ? "value " + std::to_string(*v) : std::string("closed");
  };
  const auto recv_until = [](Chan<int>& ch, const Context&) {
    auto r = ch.RecvUntil(steady_clock::now() + std::chrono::seconds(5));
    switch (r.status) {
      case RecvStatus::kValue:
        return "value " + std::to_string(*r.value);
      case RecvStatus::kClosed:
        return std::string("closed");
      case RecvStatus::kTimeout:
        return std::string("timeout");
    }
    return std::string("?");
  };
  const auto send = [](Chan<int>& ch, const Context&) { return std::string(ch.Send(9) ? "sent" : "refused"); };
  const auto send_ctx = [](Chan<int>& ch, const Context& ctx) {
    core::Error err = ch.Send(9, ctx);
    return err ? err.Message() : std::string("sent");
  };
  // The wake actions: put fills the empty channel, take frees the full one (its single value is
  // 1), close, cancel the context, or nothing, which leaves only a context timeout to end the
  // call.
  const Wake put = [](Chan<int>& ch, const core::CancelFunc&) { ASSERT_TRUE(ch.Send(7)); };
  const Wake take = [](Chan<int>& ch, const core::CancelFunc&) { ASSERT_EQ(ch.Recv(), 1); };
  const Wake close = [](Chan<int>& ch, const core::CancelFunc&) { ch.Close(); };
  const Wake cancel = [](Chan<int>&, const core::CancelFunc& c) { c(); };
  const Wake nothing = [](Chan<int>&, const core::CancelFunc&) {};

  struct Case {
    const char* name;
    bool full;  // start full so that sends block; else empty
    core::Duration timeout;  // of the context; 0 for none
    Op op;
    Wake wake;
    std::string want;
  };
  // Receives start on an empty channel and sends on a full one, so each op stays blocked until its
  // wake; a plain Send reports close as "refused", while the context form gives the error message.
  const Case cases[] = {
      {"recv by send", false, 0, recv, put, "value 7"},
      {"recv by close", false, 0, recv, close, "closed"},
      {"recv ctx by send", false, 0, recv_ctx, put, "value 7"},
      {"recv ctx by cancel", false, 0, recv_ctx, cancel, "context canceled"},
      {"recv ctx by deadline", false, 20 * core::Millisecond, recv_ctx, nothing, "context deadline exceeded"},
      {"recv ctx by close", false, 0, recv_ctx, close, "closed"},
      {"recv until by send", false, 0, recv_until, put, "value 7"},
      {"recv until by close", false, 0, recv_until, close, "closed"},
      {"send by recv", true, 0, send, take, "sent"},
      {"send by close", true, 0, send, close, "refused"},
      {"send ctx by recv", true, 0, send_ctx, take, "sent"},
      {"send ctx by cancel", true, 0, send_ctx, cancel, "context canceled"},
      {"send ctx by deadline", true, 20 * core::Millisecond, send_ctx, nothing, "context deadline exceeded"},
      {"send ctx by close", true, 0, send_ctx, close, "send on closed channel"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Chan<int> ch(1);
    if (tc.full) {
      ASSERT_TRUE(ch.Send(1));
    }
    auto [ctx, cancel_ctx] =
        tc.timeout > 0 ? core::WithTimeout(Context::Background(), tc.timeout) : core::WithCancel(Context::Background());
    std::latch calling(1);
    std::string got;
    std::jthread blocked([&, ctx = ctx] {
      // The wake may arrive before the op has blocked; no case's result may depend on that.
      calling.count_down();
      got = tc.op(ch, ctx);
    });
    calling.wait();
    tc.wake(ch, cancel_ctx);
    blocked.join();
    EXPECT_EQ(got, tc.want);
    // Releases the context in every case, including the timeout cases that were never cancelled.
    cancel_ctx();
  }
}

// Many senders and receivers at once: every value arrives exactly once and
// the values of one sender arrive in the order it sent them.
TEST(Chan, ProducersAndConsumers) {
  constexpr int kProducers = 6;
  constexpr int kConsumers = 4;
  constexpr int kPerProducer = 5000;
  struct Item {
    int producer;
    int seq;
  };
  // A buffer of 8 shared by 6 senders and 4 receivers keeps both sides blocking often.
  Chan<Item> ch(8);
  // There is one vector for each consumer and producer pair, so each consumer writes only its own
  // slots and needs no lock.
  std::vector<std::vector<int>> seen(kConsumers * kProducers);
  {
    std::vector<std::jthread> consumers;
    for (int c = 0; c < kConsumers; ++c) {
      consumers.emplace_back([&, c] {
        std::vector<int> last(kProducers, -1);
        while (auto item = ch.Recv()) {
          // Order per producer holds for what one consumer sees.
          EXPECT_GT(item->seq, last[item->producer]);
          last[item->producer] = item->seq;
          seen[c * kProducers + item->producer].push_back(item->seq);
        }
      });
    }
    {
      std::vector<std::jthread> producers;
      for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
          for (int i = 0; i < kPerProducer; ++i) {
            // Every third value uses the context form, whose Error tests false when there is none,
            // so both send paths are mixed.
            if (i % 3 == 0) {
              ASSERT_FALSE(ch.Send(Item{p, i}, Context::Background()));
            } else {
              ASSERT_TRUE(ch.Send(Item{p, i}));
            }
          }
        });
      }
    }
    // Leaving the producers' scope joined them all, so Close comes after every send; the consumers
    // then drain, exit when Recv returns nullopt, and are joined at the end of the outer scope.
    ch.Close();
  }
  for (int p = 0; p < kProducers; ++p) {
    std::vector<int> all;
    for (int c = 0; c < kConsumers; ++c) {
      const auto& v = seen[c * kProducers + p];
      all.insert(all.end(), v.begin(), v.end());
    }
    // Merged across consumers and sorted, each producer's values must be exactly 0 through 4999,
    // so none is lost or duplicated.
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), static_cast<size_t>(kPerProducer)) << "producer " << p;
    for (int i = 0; i < kPerProducer; ++i) ASSERT_EQ(all[i], i) << "producer " << p;
  }
}

// Close while many senders and receivers are blocked: all of them return.
TEST(Chan, CloseReleasesEveryWaiter) {
  Chan<int> full(1);
  Chan<int> empty(1);
  ASSERT_TRUE(full.Send(0));
  constexpr int kEach = 8;
  // The latch counts both kinds of thread, so Close comes only after every thread is about to
  // block.
  std::latch started(2 * kEach);
  std::atomic<int> refused{0};
  std::atomic<int> closed{0};
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < kEach; ++i) {
      threads.emplace_back([&, i] {
        started.count_down();
        if (!full.Send(i)) refused.fetch_add(1);
      });
      threads.emplace_back([&] {
        started.count_down();
        if (!empty.Recv()) closed.fetch_add(1);
      });
    }
    started.wait();
    full.Close();
    empty.Close();
  }
  // Every sender on the full channel is refused, and every receiver on the empty one sees closed.
  EXPECT_EQ(refused.load(), kEach);
  EXPECT_EQ(closed.load(), kEach);
  EXPECT_EQ(full.Recv(), 0);  // the buffered value still drains
  EXPECT_EQ(full.Recv(), std::nullopt);
}

TEST(Select, RunsExactlyOneReadyCase) {
  Chan<int> a(1);
  Chan<int> b(1);
  ASSERT_TRUE(a.Send(1));
  ASSERT_TRUE(b.Send(2));
  int ran = 0;
  int got = 0;
  // Both channels are ready, so Wait runs exactly one callback and returns its index in the order
  // the cases were added.
  Select sel;
  sel.Recv(a,
           [&](std::optional<int> v) {
             ++ran;
             got = *v;
           })
      .Recv(b, [&](std::optional<int> v) {
        ++ran;
        got = *v;
      });
  const size_t which = sel.Wait();
  ASSERT_LT(which, 2u);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(got, which == 0 ? 1 : 2);
  // The other channel kept its value.
  EXPECT_EQ((which == 0 ? b : a).Len(), 1u);
}

TEST(Select, TryAndEmptySelect) {
  Chan<int> a(1);
  bool ran = false;
  Select sel;
  sel.Recv(a, [&](std::optional<int>) { ran = true; });
  // Try never blocks: it returns npos when no case is ready and runs no callback.
  EXPECT_EQ(sel.Try(), Select::npos);
  EXPECT_FALSE(ran);
  ASSERT_TRUE(a.Send(3));
  EXPECT_EQ(sel.Try(), 0u);
  EXPECT_TRUE(ran);
  // A select with no cases returns npos instead of blocking forever.
  EXPECT_EQ(Select().Wait(), Select::npos);
  EXPECT_EQ(Select().Try(), Select::npos);

  // A send case sends its value once, however often the select is tried.
  Chan<std::string> text(2);
  std::string result = "unset";
  Select send;
  send.Send(text, "hello", [&](core::Error err) { result = err ? err.Message() : "sent"; });
  // A send case that has completed is spent, so a second Try finds nothing to do and the channel
  // holds just one copy.
  EXPECT_EQ(send.Try(), 0u);
  EXPECT_EQ(result, "sent");
  EXPECT_EQ(send.Try(), Select::npos);
  EXPECT_EQ(text.Len(), 1u);
  EXPECT_EQ(text.TryRecv(), "hello");
}

// Each kind of case, ready at once or after the select has blocked.
TEST(Select, EachKindOfCase) {
  struct Case {
    const char* name;
    // Builds the select on the two channels and the context; the case of
    // interest is the last one added, which `trigger` makes ready.
    std::function<void(Select&, Chan<int>&, Chan<int>&, const Context&, std::string&)> build;
    std::function<void(Chan<int>&, Chan<int>&, const core::CancelFunc&)> trigger;
    std::string want;
  };
  // The base receive case on the empty channel is never ready unless a trigger fills or closes it,
  // so the case added last decides when Wait returns.
  const auto base = [](Select& sel, Chan<int>& in, Chan<int>&, const Context&, std::string& out) {
    sel.Recv(in, [&out](std::optional<int> v) { out = v ? "recv " + std::to_string(*v) : "recv closed"; });
  };
  const Case cases[] = {
      {"recv value", base, [](Chan<int>& in, Chan<int>&, const core::CancelFunc&) { ASSERT_TRUE(in.Send(4)); },
       "recv 4"},
      {"recv closed", base, [](Chan<int>& in, Chan<int>&, const core::CancelFunc&) { in.Close(); }, "recv closed"},
      {"send when room appears",
       [&](Select& sel, Chan<int>& in, Chan<int>& out_ch, const Context& ctx, std::string& out) {
         base(sel, in, out_ch, ctx, out);
         sel.Send(out_ch, 8, [&out](core::Error err) { out = err ? err.Message() : "sent"; });
       },
       [](Chan<int>&, Chan<int>& out_ch, const core::CancelFunc&) { ASSERT_EQ(out_ch.Recv(), 1); }, "sent"},
      {"send on closed",
       [&](Select& sel, Chan<int>& in, Chan<int>& out_ch, const Context& ctx, std::string& out) {
         base(sel, in, out_ch, ctx, out);
         sel.Send(out_ch, 8, [&out](core::Error err) { out = err ? err.Message() : "sent"; });
       },
       [](Chan<int>&, Chan<int>& out_ch, const core::CancelFunc&) { out_ch.Close(); }, "send on closed channel"},
      {"context done",
       [&](Select& sel, Chan<int>& in, Chan<int>& out_ch, const Context& ctx, std::string& out) {
         base(sel, in, out_ch, ctx, out);
         sel.Done(ctx, [&out, ctx] { out = ctx.Err().Message(); });
       },
       [](Chan<int>&, Chan<int>&, const core::CancelFunc& cancel) { cancel(); }, "context canceled"},
      {"deadline",
       [&](Select& sel, Chan<int>& in, Chan<int>& out_ch, const Context& ctx, std::string& out) {
         base(sel, in, out_ch, ctx, out);
         // The default Deadline{} must not be the case that fires; only the 20 ms deadline ends
         // the wait.
         sel.Until(Deadline{}, [&out] { out = "never"; });
         sel.Until(steady_clock::now() + std::chrono::milliseconds(20), [&out] { out = "until"; });
       },
       [](Chan<int>&, Chan<int>&, const core::CancelFunc&) {}, "until"},
  };
  for (const Case& tc : cases) {
    // Each trigger is fired once before Wait and once while another thread is inside Wait.
    for (const bool before : {true, false}) {
      SCOPED_TRACE(std::string(tc.name) + (before ? " (ready before)" : " (ready after)"));
      Chan<int> in(1);
      Chan<int> out_ch(1);
      ASSERT_TRUE(out_ch.Send(1));  // full, so a send case waits for room
      auto [ctx, cancel] = core::WithCancel(Context::Background());
      std::string got;
      Select sel;
      tc.build(sel, in, out_ch, ctx, got);
      if (before) {
        tc.trigger(in, out_ch, cancel);
        sel.Wait();
      } else {
        std::latch waiting(1);
        std::jthread selecting([&] {
          waiting.count_down();
          sel.Wait();
        });
        waiting.wait();
        tc.trigger(in, out_ch, cancel);
        selecting.join();
      }
      EXPECT_EQ(got, tc.want);
      cancel();
    }
  }
}

// With several cases ready every time, each is picked about as often.
TEST(Select, PicksFairlyAmongReadyCases) {
  constexpr int kRounds = 3000;
  // Three receive cases are refilled each round, plus a done case on an already cancelled context:
  // four cases are ready every time.
  Chan<int> chans[3] = {Chan<int>(1), Chan<int>(1), Chan<int>(1)};
  int counts[4] = {};
  auto [done, cancel] = core::WithCancel(Context::Background());
  cancel();
  for (int r = 0; r < kRounds; ++r) {
    for (auto& ch : chans) {
      // Only the channel that was drained last round needs refilling; Send on a full channel would
      // block.
      if (ch.Len() == 0) {
        ASSERT_TRUE(ch.Send(r));
      }
    }
    Select sel;
    for (int i = 0; i < 3; ++i) sel.Recv(chans[i], [&counts, i](std::optional<int>) { ++counts[i]; });
    sel.Done(done, [&counts] { ++counts[3]; });
    sel.Wait();
  }
  for (int i = 0; i < 4; ++i) {
    // Expected 750 each; 500 is far outside chance.
    EXPECT_GT(counts[i], 500) << "case " << i;
  }
}

// Selects in many threads over shared channels: each value is taken once.
TEST(Select, ManySelectorsShareChannels) {
  constexpr int kValues = 4000;
  Chan<int> evens(4);
  Chan<int> odds(4);
  std::atomic<long> sum{0};
  std::atomic<int> count{0};
  {
    std::vector<std::jthread> selectors;
    for (int t = 0; t < 4; ++t) {
      selectors.emplace_back([&] {
        bool evens_open = true;
        bool odds_open = true;
        // Each round rebuilds the select with only the channels still open, and the loop ends once
        // both have reported closed.
        while (evens_open || odds_open) {
          Select sel;
          if (evens_open) {
            sel.Recv(evens, [&](std::optional<int> v) {
              if (!v) {
                evens_open = false;
                return;
              }
              sum += *v;
              ++count;
            });
          }
          if (odds_open) {
            sel.Recv(odds, [&](std::optional<int> v) {
              if (!v) {
                odds_open = false;
                return;
              }
              sum += *v;
              ++count;
            });
          }
          sel.Wait();
        }
      });
    }
    std::jthread even_sender([&] {
      for (int i = 0; i < kValues; i += 2) ASSERT_TRUE(evens.Send(i));
      evens.Close();
    });
    std::jthread odd_sender([&] {
      for (int i = 1; i < kValues; i += 2) ASSERT_TRUE(odds.Send(i));
      odds.Close();
    });
  }
  EXPECT_EQ(count.load(), kValues);
  // The sum of 0 to 3999 is 4000 * 3999 / 2 = 7998000.
  EXPECT_EQ(sum.load(), static_cast<long>(kValues) * (kValues - 1) / 2);
}

}  // namespace
