// The indexer's end of a connection, written at byte level for the entry
// writer's tests: exact reads with a deadline, and little-endian frames
// built by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/bufio.h"
#include "core/context.h"
#include "core/duration.h"
#include "core/io.h"
#include "core/net/socket.h"
#include "support/wait_for.h"

namespace ingest::testing {

// Command words, spelled out here from the frame table so the tests do not
// lean on the constants under test.
inline constexpr uint32_t kNEW = 0xC7C95ACB;
inline constexpr uint32_t kDITTO = 0xDDCCBBAA;
inline constexpr uint32_t kFORCE_ACK = 0x1ADF7350;
inline constexpr uint32_t kTAG = 0x18675300;
inline constexpr uint32_t kTAG_CONFIRM = 0x18675301;
inline constexpr uint32_t kTAG_ERROR = 0x18675302;
inline constexpr uint32_t kAPI_VER = 0x22334400;
inline constexpr uint32_t kAPI_VER_CONFIRM = 0x22334401;
inline constexpr uint32_t kID = 0x22793400;
inline constexpr uint32_t kID_CONFIRM = 0x22793401;
inline constexpr uint32_t kINGEST_OK = 0x33445500;
inline constexpr uint32_t kINGEST_OK_CONFIRM = 0x33445501;
inline constexpr uint32_t kSTATE = 0x44556600;
inline constexpr uint32_t kSTATE_CONFIRM = 0x44556601;
inline constexpr uint32_t kDITTO_CONFIRM = 0x55667788;
inline constexpr uint32_t kPING = 0x88770001;
inline constexpr uint32_t kPONG = 0x88770008;
inline constexpr uint32_t kTHROTTLE = 0xBDEACC1E;
inline constexpr uint32_t kCONFIRM_ENTRY = 0xF6E0307E;

// A connected pair: `writerSide` for the code under test, `peer` for the test.
struct Link {
  std::shared_ptr<core::net::Conn> writerSide;
  std::unique_ptr<core::net::SocketConn> peer;
};

inline Link MakeLink() {
  auto [pair, err] = core::net::SocketPair();
  EXPECT_FALSE(err) << err.Message();
  Link l;
  l.writerSide = std::shared_ptr<core::net::Conn>(std::move(pair.first));
  l.peer = std::move(pair.second);
  return l;
}

// Reads from a peer connection (or any reader), each call bounded as a
// safety net.
class PeerReader {
 public:
  PeerReader(core::net::SocketConn* c, core::Reader* r = nullptr) : c_(c), r_(r ? r : c) {}

  std::vector<uint8_t> Bytes(size_t n) {
    std::vector<uint8_t> b(n);
    if (c_) (void)c_->SetReadDeadline(core::DeadlineAfter(testsupport::kPatience));
    core::Error err = core::ReadFull(*r_, b);
    EXPECT_FALSE(err) << "reading " << n << " bytes: " << err.Message();
    if (err) b.clear();
    b.resize(n);
    return b;
  }
  uint16_t U16() {
    auto b = Bytes(2);
    return core::GetU16(b.data());
  }
  uint32_t U32() {
    auto b = Bytes(4);
    return core::GetU32(b.data());
  }
  uint64_t U64() {
    auto b = Bytes(8);
    return core::GetU64(b.data());
  }
  std::string Str() {
    const uint32_t n = U32();
    auto b = Bytes(n);
    return std::string(b.begin(), b.end());
  }
  // True when nothing arrives within `d` (the stream stays in step).
  bool Silent(core::Duration d) {
    (void)c_->SetReadDeadline(core::DeadlineAfter(d));
    uint8_t b[1];
    auto [n, err] = c_->Read(b);
    (void)c_->SetReadDeadline(core::Deadline{});
    return n == 0 && core::net::IsTimeout(err);
  }

 private:
  core::net::SocketConn* c_;
  core::Reader* r_;
};

inline std::vector<uint8_t> Word(uint32_t cmd) {
  std::vector<uint8_t> b(4);
  core::PutU32(b.data(), cmd);
  return b;
}
inline std::vector<uint8_t> WordVal(uint32_t cmd, uint64_t v) {
  std::vector<uint8_t> b(12);
  core::PutU32(b.data(), cmd);
  core::PutU64(b.data() + 4, v);
  return b;
}
inline void Send(core::Writer& w, const std::vector<uint8_t>& b) {
  auto [n, err] = w.Write(b);
  EXPECT_FALSE(err) << err.Message();
  EXPECT_EQ(n, static_cast<int64_t>(b.size()));
}

}  // namespace ingest::testing
