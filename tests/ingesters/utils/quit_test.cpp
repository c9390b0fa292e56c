#include "ingesters/utils/quit.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

namespace ingesters::utils {
namespace {

TEST(QuitWaiter, ReturnsTheFirstSignal) {
  for (int sig : {SIGINT, SIGQUIT, SIGTERM}) {
    SCOPED_TRACE(sig);
    QuitWaiter w;
    ASSERT_FALSE(w.Err()) << w.Err().Message();
    std::thread t([sig] { ::kill(::getpid(), sig); });
    EXPECT_EQ(w.Wait(), sig);
    t.join();
    EXPECT_EQ(w.Wait(), sig) << "later calls repeat the answer";
  }
}

TEST(QuitWaiter, OnlyOneAtATime) {
  QuitWaiter first;
  ASSERT_FALSE(first.Err());
  QuitWaiter second;
  EXPECT_TRUE(second.Err());
  EXPECT_EQ(second.Wait(), 0);
}

TEST(QuitWaiter, SecondSignalHasTheDefaultEffect) {
  EXPECT_EXIT(
      {
        QuitWaiter w;
        ::raise(SIGTERM);
        if (w.Wait() != SIGTERM) ::_exit(3);
        ::raise(SIGINT);  // no longer caught: ends the process
        ::_exit(4);
      },
      testing::KilledBySignal(SIGINT), "");
}

TEST(QuitWaiter, AWakeUpLeftByAnEarlierWaiterIsDropped) {
  {
    QuitWaiter early;
    ASSERT_FALSE(early.Err());
    ::raise(SIGTERM);  // caught, never waited for
  }
  QuitWaiter w;
  ASSERT_FALSE(w.Err());
  // The delay only gives a stale wake-up the chance to end Wait early; the
  // answer must be SIGINT however the threads are scheduled.
  std::thread t([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(::getpid(), SIGINT);
  });
  EXPECT_EQ(w.Wait(), SIGINT);
  t.join();
}

TEST(QuitWaiter, SignalsArrivingTogetherGiveTheFirst) {
  QuitWaiter w;
  ::raise(SIGQUIT);
  ::raise(SIGTERM);  // dropped: one signal is kept
  EXPECT_EQ(w.Wait(), SIGQUIT);
}

}  // namespace
}  // namespace ingesters::utils
