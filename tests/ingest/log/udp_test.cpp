/*
 * Tests the UDP relay and the logger built on it against a local UDP receiver. Each Write becomes
 * one datagram, except that a write of just "\n" sends nothing. A closed relay answers
 * ErrUdpNotOpen, and bad targets fail with parse or range errors. The logger sends RFC 5424 lines
 * carrying the level as a syslog priority.
 */
#include "ingest/log/udp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "capture.h"
#include "ingest/log/format.h"
#include "support/udp_receiver.h"

namespace ingest::log {
namespace {

using logtest::FixedNow;

// Views a string's bytes as the uint8_t span that Write takes, without copying, so the string must
// outlive the span.
std::span<const uint8_t> Bytes(std::string_view s) {
  return std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

using Receiver = testsupport::UdpReceiver;

TEST(UdpRelay, SendsEachWriteAsOneDatagram) {
  Receiver rx;
  auto [r, err] = NewUdpRelay(rx.Target());
  ASSERT_FALSE(err);
  EXPECT_NE(r->LocalPort(), 0);

  auto lone = r->Write(Bytes("\n"));
  // The lone newline still reports its one byte written with no error, even though no datagram
  // goes out.
  EXPECT_EQ(lone.value, 1);
  EXPECT_FALSE(lone.err);
  auto two = r->Write(Bytes("\n\n"));
  EXPECT_EQ(two.value, 2);
  EXPECT_FALSE(two.err);
  auto line = r->Write(Bytes("<14>1 line\n"));
  EXPECT_EQ(line.value, 11);
  // The lone "\n" sent nothing: the first datagram is the two-byte one.
  EXPECT_EQ(rx.Recv(), "\n\n");
  EXPECT_EQ(rx.Recv(), "<14>1 line\n");

  EXPECT_FALSE(r->Close());
  // A second Close, and any Write after Close, return ErrUdpNotOpen.
  EXPECT_TRUE(core::Is(r->Close(), ErrUdpNotOpen));
  EXPECT_TRUE(core::Is(r->Write(Bytes("x")).err, ErrUdpNotOpen));
}

TEST(UdpRelay, BadTargets) {
  struct Case {
    const char* name;
    const char* target;
    const char* want;  // start of the error text
  };
  const Case cases[] = {
      {"no port", "127.0.0.1", "address 127.0.0.1: missing port in address"},
      {"bare v6", "::1", "address ::1: too many colons in address"},
      {"bad port", "127.0.0.1:notaport", "lookup 127.0.0.1:notaport: "},
      // Never cut to 16 bits (70000 would be 4464).
      {"port above 65535", "127.0.0.1:70000", "invalid UDP target \"127.0.0.1:70000\": port 70000 is outside 1-65535"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [r, err] = NewUdpRelay(c.target);
    EXPECT_FALSE(r);
    ASSERT_TRUE(err);
    // Only the start of the message is compared because the rest of the lookup error comes from
    // the resolver.
    EXPECT_TRUE(err.Message().starts_with(c.want)) << err.Message();
  }
  // NewUDPLogger rejects the same bad targets and returns no logger.
  auto [lg, err] = NewUDPLogger("127.0.0.1");
  EXPECT_TRUE(err);
  EXPECT_FALSE(lg);
}

TEST(UdpRelay, LoggerSendsRfcLines) {
  Receiver rx;
  auto [lg, err] = NewUDPLogger(rx.Target());
  ASSERT_FALSE(err);
  lg->SetClock(FixedNow);
  ASSERT_FALSE(lg->SetHostname("host1"));
  ASSERT_FALSE(lg->SetAppname("app"));
  EXPECT_EQ(lg->GetLevel(), Level::INFO);
  EXPECT_FALSE(lg->Debug("dropped"));
  const int line = __LINE__ + 1;
  EXPECT_FALSE(lg->Warn("hot", KV("temp", 91)));
  // <12> is the user facility plus warning; the Debug call was dropped at the default INFO level,
  // so the first datagram is the Warn line.
  EXPECT_EQ(rx.Recv(), "<12>1 2026-01-02T03:04:05.25-07:00 host1 app - log/udp_test.cpp:" + std::to_string(line) +
                           " [qz@1 temp=\"91\"] hot\n");
  EXPECT_FALSE(lg->Close());
}

}  // namespace
}  // namespace ingest::log
