#include "core/mutex.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Whether another thread can take `mu` right now (a thread may not try a
// mutex it holds itself).
template <class M>
bool FreeForOthers(M& mu) {
  bool got = false;
  std::thread([&] {
    got = mu.try_lock();
    if (got) mu.unlock();
  }).join();
  return got;
}

bool SharedForOthers(core::SharedMutex& mu) {
  bool got = false;
  std::thread([&] {
    got = mu.try_lock_shared();
    if (got) mu.unlock_shared();
  }).join();
  return got;
}

// A wait hands the lock back to the UniqueLock: held after every form of
// wait returns, released once (by the lock's scope or unlock()).
TEST(CoreMutex, CondVarWaitsKeepTheLockHeld) {
  core::Mutex mu;
  core::CondVar cv;
  int value = 0;
  {
    core::UniqueLock lk(mu);
    EXPECT_FALSE(cv.wait_for(lk, 1ms, [&] { return value > 0; }));
    EXPECT_FALSE(FreeForOthers(mu));
    EXPECT_EQ(cv.wait_until(lk, std::chrono::steady_clock::now() - 1s), std::cv_status::timeout);
    EXPECT_FALSE(FreeForOthers(mu));
    EXPECT_TRUE(lk.owns_lock());
  }
  EXPECT_TRUE(FreeForOthers(mu));

  std::thread producer([&] {
    core::MutexLock lk(mu);
    value = 7;
    cv.notify_all();
  });
  {
    core::UniqueLock lk(mu);
    cv.wait(lk, [&] { return value > 0; });
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(FreeForOthers(mu));
    lk.unlock();
    EXPECT_FALSE(lk.owns_lock());
    EXPECT_TRUE(FreeForOthers(mu));
    lk.lock();
    EXPECT_FALSE(FreeForOthers(mu));
  }
  producer.join();
  EXPECT_TRUE(FreeForOthers(mu));
}

TEST(CoreMutex, SharedMutexReadersShareWritersExclude) {
  core::SharedMutex mu;
  {
    core::ReaderLock r(mu);
    EXPECT_TRUE(SharedForOthers(mu));
    EXPECT_FALSE(FreeForOthers(mu));
    r.unlock();
    EXPECT_TRUE(FreeForOthers(mu));
  }  // an unlocked ReaderLock does not unlock again
  {
    core::MutexLock w(mu);
    EXPECT_FALSE(SharedForOthers(mu));
    EXPECT_FALSE(FreeForOthers(mu));
  }
  EXPECT_TRUE(FreeForOthers(mu));
  EXPECT_TRUE(SharedForOthers(mu));
}

TEST(CoreMutex, DeferredUniqueLockTakesTheLockOnlyWhenAsked) {
  core::Mutex mu;
  core::UniqueLock lk(mu, std::defer_lock);
  EXPECT_FALSE(lk.owns_lock());
  EXPECT_TRUE(FreeForOthers(mu));
  lk.lock();
  EXPECT_FALSE(FreeForOthers(mu));
}

}  // namespace
