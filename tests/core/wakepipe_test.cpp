/*
 * Tests WakeSlot, which holds at most one pending wake-up and shows it as readability of ReadFd,
 * and SetNonblockCloexec, which adds O_NONBLOCK and FD_CLOEXEC to a descriptor. Notify reports
 * whether it queued a wake-up and Take whether it consumed one, so repeated Notify calls collapse
 * into a single Take.
 */
#include "core/wakepipe.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(WakeSlot, HoldsOnePendingWakeUp) {
  WakeSlot s;
  ASSERT_FALSE(s.Err());
  EXPECT_FALSE(s.Take()) << "nothing pending";
  EXPECT_TRUE(s.Notify());
  EXPECT_FALSE(s.Notify()) << "a second one while pending is dropped";
  EXPECT_FALSE(s.Notify());
  EXPECT_TRUE(s.Take());
  EXPECT_FALSE(s.Take()) << "the dropped ones left nothing behind";
  EXPECT_TRUE(s.Notify()) << "once taken, the next one queues again";
  EXPECT_TRUE(s.Take());
}

TEST(WakeSlot, ReadFdIsReadableOnlyWhilePending) {
  WakeSlot s;
  ASSERT_FALSE(s.Err());
  const auto readable = [&] {
    // A zero timeout makes poll report the current state without waiting.
    struct pollfd p = {s.ReadFd(), POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
  };
  EXPECT_FALSE(readable());
  s.Notify();
  EXPECT_TRUE(readable());
  s.Take();
  EXPECT_FALSE(readable());
}

TEST(SetNonblockCloexec, SetsBothFlagsAndKeepsOthers) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // O_APPEND is set first, so the test can check that the helper adds to the existing status flags
  // instead of replacing them.
  ASSERT_EQ(::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_APPEND), 0);
  for (int fd : fds) {
    ASSERT_TRUE(SetNonblockCloexec(fd));
    EXPECT_NE(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  }
  EXPECT_NE(::fcntl(fds[1], F_GETFL) & O_APPEND, 0) << "the status flags set before stay";
  ::close(fds[0]);
  ::close(fds[1]);

  // errno is cleared first, so an EBADF afterwards can only come from the helper's call on the
  // closed descriptor.
  errno = 0;
  EXPECT_FALSE(SetNonblockCloexec(fds[0])) << "a closed descriptor";
  EXPECT_EQ(errno, EBADF);
}

}  // namespace
}  // namespace core
