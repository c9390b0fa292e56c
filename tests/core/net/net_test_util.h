// Helpers shared by the socket and TLS tests: connected pairs and a
// two-way bulk exchange that checks every byte.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/net/socket.h"

namespace nettest {

using ConnPtr = std::unique_ptr<core::net::Conn>;

// A connected TCP pair over the loopback: {dialled side, accepted side}.
inline std::pair<ConnPtr, ConnPtr> TCPPair() {
  auto [ln, lerr] = core::net::Listen("tcp", "127.0.0.1:0");
  EXPECT_FALSE(lerr) << lerr.Message();
  if (lerr) return {};
  auto [c, derr] = core::net::Dial("tcp", ln->Addr().address, core::Second * 5);
  EXPECT_FALSE(derr) << derr.Message();
  auto [s, aerr] = ln->Accept();
  EXPECT_FALSE(aerr) << aerr.Message();
  return {std::move(c), std::move(s)};
}

// Byte i of stream `seed`.
inline uint8_t PatternByte(uint64_t i, uint8_t seed) { return static_cast<uint8_t>((i * 7 + seed) % 251); }

// Writes n pattern bytes (seed) in uneven pieces; returns the first error.
inline core::Error SendPattern(core::net::Conn& c, size_t n, uint8_t seed) {
  std::vector<uint8_t> buf(70001);
  size_t sent = 0;
  while (sent < n) {
    const size_t len = std::min(buf.size() - (sent % 3) * 1000, n - sent);
    for (size_t i = 0; i < len; ++i) buf[i] = PatternByte(sent + i, seed);
    auto [w, err] = c.Write({buf.data(), len});
    if (err) return err;
    if (static_cast<size_t>(w) != len) return core::Error("short write without error");
    sent += len;
  }
  return {};
}

// Reads exactly n bytes and checks them against the pattern; returns the
// first error or mismatch.
inline core::Error ReceivePattern(core::net::Conn& c, size_t n, uint8_t seed) {
  std::vector<uint8_t> buf(50000);
  size_t got = 0;
  while (got < n) {
    auto [r, err] = c.Read(buf);
    for (int64_t i = 0; i < r; ++i) {
      if (buf[static_cast<size_t>(i)] != PatternByte(got + static_cast<size_t>(i), seed)) {
        return core::Error("mismatch at byte " + std::to_string(got + static_cast<size_t>(i)));
      }
    }
    got += static_cast<size_t>(r);
    if (err) return err;
  }
  return {};
}

// Sends n bytes each way at the same time (each direction its own pattern),
// so neither side can finish by writing alone: a stall would show as a hang.
inline void ExchangeBothWays(core::net::Conn& a, core::net::Conn& b, size_t n) {
  core::Error errs[4];
  std::thread t1([&] { errs[0] = SendPattern(a, n, 1); });
  std::thread t2([&] { errs[1] = SendPattern(b, n, 2); });
  std::thread t3([&] { errs[2] = ReceivePattern(b, n, 1); });
  std::thread t4([&] { errs[3] = ReceivePattern(a, n, 2); });
  for (auto* t : {&t1, &t2, &t3, &t4}) t->join();
  for (const auto& e : errs) EXPECT_FALSE(e) << e.Message();
}

inline std::chrono::steady_clock::time_point After(std::chrono::milliseconds d) {
  return std::chrono::steady_clock::now() + d;
}

// A TCP address where connecting hangs: a listening socket with a backlog
// of zero whose queue is full, so the kernel ignores further handshakes.
// Empty when this system answers anyway.
class HangingAddress {
 public:
  HangingAddress() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof sa;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&sa), len) != 0 || ::listen(fd_, 0) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&sa), &len) != 0) {
      return;
    }
    const std::string addr = "127.0.0.1:" + std::to_string(ntohs(sa.sin_port));
    for (int i = 0; i < 8; ++i) {
      auto [c, err] = core::net::Dial("tcp", addr, 100 * core::Millisecond);
      if (core::net::IsTimeout(err)) {
        address_ = addr;
        return;
      }
      if (c) queued_.push_back(std::move(c));
    }
  }
  ~HangingAddress() {
    if (fd_ >= 0) ::close(fd_);
  }
  const std::string& address() const { return address_; }

 private:
  int fd_ = -1;
  std::string address_;
  std::vector<ConnPtr> queued_;
};

}  // namespace nettest
