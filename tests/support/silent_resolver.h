// A resolver that does not answer: for the object's life every name
// look-up of core::net (in place of getaddrinfo) waits until the object
// ends, then fails with EAI_AGAIN. Literal addresses (AI_NUMERICHOST) and
// services alone are answered as ever. One at a time.
#pragma once

#include <netdb.h>

#include <condition_variable>
#include <mutex>

#include "core/net/socket.h"

namespace testsupport {

class SilentResolver {
 public:
  SilentResolver() {
    {
      std::lock_guard l(mu());
      released() = false;
    }
    prev_ = core::net::internal::SetGetAddrInfoForTest(&Wait);
  }
  ~SilentResolver() {
    core::net::internal::SetGetAddrInfoForTest(prev_);
    std::lock_guard l(mu());
    released() = true;
    cv().notify_all();
  }
  SilentResolver(const SilentResolver&) = delete;
  SilentResolver& operator=(const SilentResolver&) = delete;

 private:
  static std::mutex& mu() {
    static std::mutex m;
    return m;
  }
  static std::condition_variable& cv() {
    static std::condition_variable c;
    return c;
  }
  static bool& released() {
    static bool r = true;
    return r;
  }
  static int Wait(const char* host, const char* service, const addrinfo* hints, addrinfo** out) {
    if (host == nullptr || (hints != nullptr && (hints->ai_flags & AI_NUMERICHOST) != 0)) {
      return ::getaddrinfo(host, service, hints, out);  // no look-up: answered as ever
    }
    std::unique_lock l(mu());
    cv().wait(l, [] { return released(); });
    return EAI_AGAIN;
  }

  core::net::internal::GetAddrInfoFunc prev_ = nullptr;
};

}  // namespace testsupport
