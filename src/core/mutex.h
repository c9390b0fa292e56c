// core/mutex.h: mutexes, scoped locks and a condition variable that clang's
// thread-safety analysis understands (see core/thread_annotations.h).
//
// They are thin wrappers over the standard types, with the same cost:
//   core::Mutex        std::mutex          core::MutexLock   std::lock_guard
//   core::SharedMutex  std::shared_mutex   core::ReaderLock  std::shared_lock
//   core::UniqueLock   std::unique_lock (may unlock and lock again)
//   core::CondVar      std::condition_variable, waited on with a UniqueLock
// A UniqueLock also works with std::condition_variable_any (stop tokens).
//
// Thread safety: as the standard types they wrap.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <shared_mutex>

#include "core/thread_annotations.h"

namespace core {

class CAPABILITY("mutex") Mutex {
 public:
  Mutex() = default;
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void lock() ACQUIRE() { mu_.lock(); }
  void unlock() RELEASE() { mu_.unlock(); }
  bool try_lock() TRY_ACQUIRE(true) { return mu_.try_lock(); }
  // Tells the analysis that the caller holds the lock (checked nowhere).
  void AssertHeld() const ASSERT_CAPABILITY(this) {}

 private:
  friend class CondVar;
  std::mutex mu_;
};

class CAPABILITY("mutex") SharedMutex {
 public:
  SharedMutex() = default;
  SharedMutex(const SharedMutex&) = delete;
  SharedMutex& operator=(const SharedMutex&) = delete;

  void lock() ACQUIRE() { mu_.lock(); }
  void unlock() RELEASE() { mu_.unlock(); }
  bool try_lock() TRY_ACQUIRE(true) { return mu_.try_lock(); }
  void lock_shared() ACQUIRE_SHARED() { mu_.lock_shared(); }
  void unlock_shared() RELEASE_SHARED() { mu_.unlock_shared(); }
  bool try_lock_shared() TRY_ACQUIRE_SHARED(true) { return mu_.try_lock_shared(); }
  void AssertHeld() const ASSERT_CAPABILITY(this) {}
  void AssertReaderHeld() const ASSERT_SHARED_CAPABILITY(this) {}

 private:
  std::shared_mutex mu_;
};

// Holds a Mutex (or a SharedMutex exclusively) for its scope.
class SCOPED_CAPABILITY MutexLock {
 public:
  explicit MutexLock(Mutex& mu) ACQUIRE(mu) : unlock_(&Unlock<Mutex>), mu_(&mu) { mu.lock(); }
  explicit MutexLock(SharedMutex& mu) ACQUIRE(mu) : unlock_(&Unlock<SharedMutex>), mu_(&mu) { mu.lock(); }
  ~MutexLock() RELEASE() { unlock_(mu_); }
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

 private:
  template <class M>
  static void Unlock(void* mu) NO_THREAD_SAFETY_ANALYSIS {
    static_cast<M*>(mu)->unlock();
  }
  void (*unlock_)(void*);
  void* mu_;
};

// Holds a SharedMutex shared for its scope, or until unlock().
class SCOPED_CAPABILITY ReaderLock {
 public:
  explicit ReaderLock(SharedMutex& mu) ACQUIRE_SHARED(mu) : mu_(mu) { mu.lock_shared(); }
  ~ReaderLock() RELEASE() {
    if (held_) mu_.unlock_shared();
  }
  ReaderLock(const ReaderLock&) = delete;
  ReaderLock& operator=(const ReaderLock&) = delete;

  void unlock() RELEASE() {
    held_ = false;
    mu_.unlock_shared();
  }

 private:
  SharedMutex& mu_;
  bool held_ = true;
};

// Holds a Mutex from construction (or from lock()) until unlock() or the end
// of its scope; may be unlocked and locked again in between.
class SCOPED_CAPABILITY UniqueLock {
 public:
  explicit UniqueLock(Mutex& mu) ACQUIRE(mu) : mu_(mu), held_(true) { mu.lock(); }
  // Does not lock: the lock is taken by lock() later.
  UniqueLock(Mutex& mu, std::defer_lock_t) EXCLUDES(mu) : mu_(mu), held_(false) {}
  ~UniqueLock() RELEASE() {
    if (held_) mu_.unlock();
  }
  UniqueLock(const UniqueLock&) = delete;
  UniqueLock& operator=(const UniqueLock&) = delete;

  void lock() ACQUIRE() {
    mu_.lock();
    held_ = true;
  }
  void unlock() RELEASE() {
    held_ = false;
    mu_.unlock();
  }
  bool owns_lock() const { return held_; }
  Mutex* mutex() const { return &mu_; }

 private:
  Mutex& mu_;
  bool held_;
};

// A condition variable waited on with a held UniqueLock. The predicate
// forms return as the standard ones do; a predicate that reads guarded
// members says so: `[&]() REQUIRES(mu_) { return ready_; }`.
class CondVar {
 public:
  void notify_one() noexcept { cv_.notify_one(); }
  void notify_all() noexcept { cv_.notify_all(); }

  void wait(UniqueLock& lk) NO_THREAD_SAFETY_ANALYSIS {
    auto ul = Adopt(lk);
    cv_.wait(ul);
    ul.release();
  }
  template <class Pred>
  void wait(UniqueLock& lk, Pred pred) NO_THREAD_SAFETY_ANALYSIS {
    auto ul = Adopt(lk);
    cv_.wait(ul, std::move(pred));
    ul.release();
  }
  template <class Clock, class Dur>
  std::cv_status wait_until(UniqueLock& lk, const std::chrono::time_point<Clock, Dur>& t) NO_THREAD_SAFETY_ANALYSIS {
    auto ul = Adopt(lk);
    auto st = cv_.wait_until(ul, t);
    ul.release();
    return st;
  }
  template <class Clock, class Dur, class Pred>
  bool wait_until(UniqueLock& lk, const std::chrono::time_point<Clock, Dur>& t, Pred pred) NO_THREAD_SAFETY_ANALYSIS {
    auto ul = Adopt(lk);
    bool ok = cv_.wait_until(ul, t, std::move(pred));
    ul.release();
    return ok;
  }
  template <class Rep, class Period>
  std::cv_status wait_for(UniqueLock& lk, const std::chrono::duration<Rep, Period>& d) NO_THREAD_SAFETY_ANALYSIS {
    auto ul = Adopt(lk);
    auto st = cv_.wait_for(ul, d);
    ul.release();
    return st;
  }
  template <class Rep, class Period, class Pred>
  bool wait_for(UniqueLock& lk, const std::chrono::duration<Rep, Period>& d, Pred pred) NO_THREAD_SAFETY_ANALYSIS {
    auto ul = Adopt(lk);
    bool ok = cv_.wait_for(ul, d, std::move(pred));
    ul.release();
    return ok;
  }

 private:
  static std::unique_lock<std::mutex> Adopt(UniqueLock& lk) { return {lk.mutex()->mu_, std::adopt_lock}; }
  std::condition_variable cv_;
};

}  // namespace core
