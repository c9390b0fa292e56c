// The UDP relay's lines as a real RFC 5424 receiver sees them: rsyslogd is
// started on a loopback port with a template that writes the fields it parsed
// (host name, app-name, procid, msgid, structured data, message) tab-separated,
// one line per datagram. The test is skipped where rsyslogd is not installed
// (scripts/setup.sh installs it).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ingest/log/udp.h"
#include "support/temp_dir.h"

extern char** environ;

namespace ingest::log {
namespace {

// Returns the first of these install paths that the test process may execute, or nullptr when none
// is executable, which makes the test skip rather than fail.
const char* FindRsyslogd() {
  for (const char* p : {"/usr/sbin/rsyslogd", "/sbin/rsyslogd", "/usr/local/sbin/rsyslogd"}) {
    if (::access(p, X_OK) == 0) return p;
  }
  return nullptr;
}

// A free UDP port on 127.0.0.1 (bound and released; rsyslogd binds it next).
int FreeUdpPort() {
  int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  // sin_port stays 0 from value-initialisation, so bind lets the kernel choose a free port;
  // getsockname then reads the chosen number back, and ntohs turns it from network into host byte
  // order.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

class Rsyslog {
 public:
  Rsyslog(const char* bin, const testsupport::TempDir& dir) : out_(dir.path() + "/out.txt") {
    port_ = FreeUdpPort();
    const std::string conf =
        dir.Write("rsyslog.conf", "global(workDirectory=\"" + dir.path() +
                                      "\")\n"
                                      "module(load=\"imudp\")\n"
                                      "template(name=\"fields\" type=\"list\") {\n"
                                      "  property(name=\"hostname\") constant(value=\"\\t\")\n"
                                      "  property(name=\"app-name\") constant(value=\"\\t\")\n"
                                      "  property(name=\"procid\") constant(value=\"\\t\")\n"
                                      "  property(name=\"msgid\") constant(value=\"\\t\")\n"
                                      "  property(name=\"structured-data\") constant(value=\"\\t\")\n"
                                      "  property(name=\"msg\") constant(value=\"\\n\")\n"
                                      "}\n"
                                      "ruleset(name=\"r\") { action(type=\"omfile\" file=\"" +
                                      out_ +
                                      "\" template=\"fields\") }\n"
                                      "input(type=\"imudp\" address=\"127.0.0.1\" port=\"" +
                                      std::to_string(port_) + "\" ruleset=\"r\")\n");
    const std::string pid = dir.path() + "/rsyslogd.pid";
    // -n keeps rsyslogd in the foreground, so the spawned pid is the daemon itself and the
    // destructor can signal and reap it; -f names the written config and -i puts the pid file in
    // the temp directory.
    std::vector<std::string> args = {bin, "-n", "-f", conf, "-i", pid};
    std::vector<char*> argv;
    // argv points into the strings held by args, so args must stay alive until posix_spawn
    // returns, which it does inside this constructor.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // A failed spawn leaves pid_ at -1, which started() reports and the destructor skips.
    if (::posix_spawn(&pid_, bin, nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
  }
  // SIGTERM followed by waitpid stops the daemon and reaps it, so no rsyslogd process or zombie
  // outlives the test.
  ~Rsyslog() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int st = 0;
      ::waitpid(pid_, &st, 0);
    }
  }
  bool started() const { return pid_ > 0; }
  std::string Target() const { return "127.0.0.1:" + std::to_string(port_); }

  // Rereads the whole output file on every call; before rsyslogd creates the file the result is
  // simply empty.
  std::vector<std::string> Lines() const {
    std::ifstream in(out_);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  // Waits until `done` holds for the output (rsyslogd writes it
  // asynchronously); returns the output as it is by then.
  template <class Pred>
  std::vector<std::string> WaitFor(Pred done) const {
    // Polls every 20 ms for at most 120 seconds; a timeout is not an error here, so callers still
    // assert on what comes back.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    auto lines = Lines();
    while (!done(lines) && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      lines = Lines();
    }
    return lines;
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string out_;
};

// Splits on every tab; getline yields no trailing empty field, so an empty last property would
// give five fields instead of six and fail the size check.
std::vector<std::string> SplitTabs(const std::string& s) {
  std::vector<std::string> f;
  std::stringstream ss(s);
  for (std::string x; std::getline(ss, x, '\t');) f.push_back(x);
  return f;
}

TEST(UdpRelayRsyslog, ReceiverParsesEveryField) {
  const char* bin = FindRsyslogd();
  if (bin == nullptr) GTEST_SKIP() << "rsyslogd is not installed (scripts/setup.sh installs it)";
  testsupport::TempDir dir("rsyslog");
  Rsyslog rs(bin, dir);
  ASSERT_TRUE(rs.started());

  // Hostname and appname are fixed so the first two parsed fields can be compared exactly.
  auto [lg, err] = NewUDPLogger(rs.Target());
  ASSERT_FALSE(err);
  ASSERT_FALSE(lg->SetHostname("host-1"));
  ASSERT_FALSE(lg->SetAppname("varnetta"));

  // rsyslogd binds its port some time after it starts: probe until a line
  // comes through, then send a marker and start after it.
  for (int i = 0; i < 2400 && rs.Lines().empty(); ++i) {  // two minutes at most
    // Each probe is a real log line; the first one to reach the output file shows that rsyslogd
    // has bound its port.
    ASSERT_FALSE(lg->Info("probe"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_FALSE(rs.Lines().empty()) << "rsyslogd received nothing";
  ASSERT_FALSE(lg->Info("marker"));
  // base counts every line up to and including the marker, so the three lines sent next sit at
  // indexes base, base+1 and base+2 however many probes got through.
  const size_t base = rs.WaitFor([](const auto& l) { return !l.empty() && l.back().ends_with("\tmarker"); }).size();

  // The msgid carries the caller's file and line, so each expected number is taken from __LINE__
  // on the line just before its call.
  const int line1 = __LINE__ + 1;
  ASSERT_FALSE(lg->Warn("disk almost full", KV("mount", "/var"), KV("used", 91)));
  const int line2 = __LINE__ + 1;
  // RFC 5424 requires the characters double quote, backslash and ] to be escaped with a backslash
  // inside a PARAM-VALUE, as the expected structured data shows; an empty value stays as "".
  ASSERT_FALSE(lg->Error("odd \"value\"", KV("q", "a\"b\\c]d"), KV("empty", "")));
  const int line3 = __LINE__ + 1;
  ASSERT_FALSE(lg->Info("no pairs, unicode é ✓"));
  const auto lines = rs.WaitFor([&](const auto& l) { return l.size() >= base + 3; });
  // Waiting for at least three new lines and then requiring exactly three makes any extra datagram
  // fail the test.
  ASSERT_EQ(lines.size(), base + 3);

  struct Want {
    std::string msgid, sd, msg;
  };
  // With no pairs the structured-data field is the nil value "-"; procid is "-" on every line, as
  // checked below.
  const Want want[] = {
      {"log/rsyslog_test.cpp:" + std::to_string(line1), R"([qz@1 mount="/var" used="91"])", "disk almost full"},
      {"log/rsyslog_test.cpp:" + std::to_string(line2), R"([qz@1 q="a\"b\\c\]d" empty=""])", "odd \"value\""},
      {"log/rsyslog_test.cpp:" + std::to_string(line3), "-", "no pairs, unicode é ✓"},
  };
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(lines[base + i]);
    const auto f = SplitTabs(lines[base + i]);
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[0], "host-1");
    EXPECT_EQ(f[1], "varnetta");
    EXPECT_EQ(f[2], "-");
    EXPECT_EQ(f[3], want[i].msgid);
    EXPECT_EQ(f[4], want[i].sd);
    EXPECT_EQ(f[5], want[i].msg);
  }
  EXPECT_FALSE(lg->Close());
}

}  // namespace
}  // namespace ingest::log
