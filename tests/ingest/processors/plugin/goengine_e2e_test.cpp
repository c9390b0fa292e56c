// Plugin programs that reach the network and published libraries, as
// "plugin" preprocessors of a chain, against services on loopback run by the
// test: a host lookup over HTTPS with the service's own authority, a DNS
// question with the DNS library, and a captured frame decoded with the
// packet library (its result compared with what Go with gopacket's own
// layers decodes in the same frame, testdata/e2e/tcp_frame*.go.out).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/net/socket.h"
#include "core/net/tls.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/plugin/goengine/engine.h"
#include "ingest/processors/plugin/preprocessor.h"
#include "ingest/processors/section.h"
#include "support/assert_ok.h"
#include "support/temp_dir.h"

namespace ingest::processors::plugin::goengine {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(VARNETTA_SOURCE_DIR) / "tests/ingest/processors/plugin/testdata/e2e";
// The test authority, the server certificate it signed (localhost,
// 127.0.0.1, ::1) and an unrelated authority.
const fs::path kCerts = fs::path(VARNETTA_SOURCE_DIR) / "tests/core/net/testdata";

std::string readFile(const fs::path& p) { return testsupport::ReadFile(p.string()); }

// A chain writing to `w` of one "plugin" preprocessor running `program` (a
// file of testdata/e2e) with the extra section lines `keys`; the program's
// log goes to standard output (Debug). The preprocessor is made by hand so
// that the program's registration is waited for two minutes (the chain's
// own bound is a second): setting up net/http or the packet library's
// protocol tables takes longer than that in a sanitizer build on a busy
// machine.
core::Result<std::unique_ptr<ProcessorSet>> chainOf(const std::string& program, const std::string& keys,
                                                    std::shared_ptr<testing::FakeWriter> w) {
  auto cfg = PluginLoadConfig(
      testing::section("Type = plugin\nDebug = true\nPlugin-Path = " + (kData / program).string() + "\n" + keys));
  if (!cfg) return {nullptr, cfg.error()};
  auto pp = plugin::PluginProgram::NewPlugin(plugin::CurrentEngine(), cfg->pd.files, cfg->Debug);
  if (!pp) return {nullptr, pp.error()};
  core::Error err = (*pp)->Run(120 * core::Second);
  if (!err) err = (*pp)->Config(cfg->vc, w);
  if (!err) err = (*pp)->Start();
  if (err) {
    (void)(*pp)->Close();  // the step's error is what matters
    return {nullptr, err};
  }
  auto set = std::make_unique<ProcessorSet>(w);
  set->AddProcessor(std::make_unique<Plugin>(std::move(*cfg), std::move(*pp)));
  return {std::move(set), {}};
}

EntryPtr entryOf(std::string_view data, core::IP src) {
  auto e = std::make_shared<entry::Entry>();
  e->TS = entry::Timestamp::UnixTime(1704164645, 0);
  e->SRC = src;
  e->Data = core::Bytes::Copy(data);
  return e;
}

// The entry's enumerated values, "name=value" a line.
std::string valuesOf(const entry::Entry& e) {
  std::string s;
  for (const entry::EnumeratedValue& ev : e.EnumeratedValues()) s += ev.Name + "=" + ev.Value.String() + "\n";
  return s;
}

// Every entry the writer got, in order.
std::vector<EntryPtr> writtenEntries(const testing::FakeWriter& w) {
  std::vector<EntryPtr> out;
  for (const auto& call : w.calls()) out.insert(out.end(), call.ents.begin(), call.ents.end());
  return out;
}

// Runs one batch through a chain and closes it, capturing what the program
// logged.
std::string runBatch(ProcessorSet& set, std::vector<EntryPtr> batch) {
  ::testing::internal::CaptureStdout();
  core::Error err = set.ProcessBatch(std::move(batch));
  core::Error cerr = set.Close();
  std::string logged = ::testing::internal::GetCapturedStdout();
  EXPECT_FALSE(err) << err.Message();
  EXPECT_FALSE(cerr) << cerr.Message();
  return logged;
}

// ---- HTTPS ---------------------------------------------------------------------------------------

// An HTTPS service on 127.0.0.1 with the test authority's server
// certificate: GET /ADDRESS answers the host name `names` holds for it
// (404 for others), keeping connections open between requests.
class LookupService {
 public:
  explicit LookupService(std::map<std::string, std::string> names) : names_(std::move(names)) {
    auto ln = core::net::Listen("tcp", "127.0.0.1:0");
    EXPECT_FALSE(ln.err) << ln.err.Message();
    ln_ = std::move(ln.value);
    if (ln_) accepter_ = std::thread([this] { acceptAll(); });
  }
  ~LookupService() {
    if (ln_) (void)ln_->Close();  // ends Accept
    if (accepter_.joinable()) accepter_.join();
    {
      std::lock_guard lk(mu_);
      for (core::net::Conn* c : open_) (void)c->Close();  // ends their reads
    }
    for (std::thread& t : conns_) t.join();
  }
  std::string URL() const { return "https://" + ln_->Addr().String(); }
  int Handshakes() const { return handshakes_.load(); }

 private:
  void acceptAll() {
    for (;;) {
      auto c = ln_->Accept();
      if (c.err) return;
      std::lock_guard lk(mu_);
      conns_.emplace_back([this, raw = std::move(c.value)]() mutable { serve(std::move(raw)); });
    }
  }
  void serve(std::unique_ptr<core::net::Conn> raw) {
    core::net::TLSConfig cfg;
    cfg.cert_file = (kCerts / "server.pem").string();
    cfg.key_file = (kCerts / "server.key").string();
    auto tc = core::net::TLSServer(std::move(raw), cfg, core::Deadline{});
    if (tc.err) return;  // a client that refused the certificate
    ++handshakes_;
    std::unique_ptr<core::net::Conn> c = std::move(tc.value);
    {
      std::lock_guard lk(mu_);
      open_.push_back(c.get());
    }
    std::string in;
    uint8_t buf[4096];
    for (;;) {
      size_t end = in.find("\r\n\r\n");
      if (end == std::string::npos) {
        auto n = c->Read(buf);
        if (n.err || n.value <= 0) break;
        in.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n.value));
        continue;
      }
      // "GET /ADDRESS HTTP/1.1"
      std::istringstream line(in.substr(0, in.find("\r\n")));
      in.erase(0, end + 4);
      std::string method, target;
      line >> method >> target;
      auto it = names_.find(target.substr(1));
      const std::string body = it != names_.end() ? it->second + "\n" : "no such address\n";
      const std::string resp = std::string(it != names_.end() ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                               "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\n\r\n" + body;
      if (c->Write({reinterpret_cast<const uint8_t*>(resp.data()), resp.size()}).err) break;
    }
    std::lock_guard lk(mu_);
    std::erase(open_, c.get());
  }

  std::map<std::string, std::string> names_;
  std::unique_ptr<core::net::Listener> ln_;
  std::thread accepter_;
  std::mutex mu_;
  std::vector<std::thread> conns_;
  std::vector<core::net::Conn*> open_;
  std::atomic<int> handshakes_{0};
};

// Each entry's source address is looked up over HTTPS, the client trusting
// only the authority of CA-File: with the service's authority each entry
// gets its host name (one known address, one the service does not know,
// whose 404 is logged); with another authority every lookup fails on the
// certificate, each entry passes as it came and the failure is logged.
TEST(GoEngineNetworkPlugins, HostLookupOverHTTPSWithItsOwnAuthority) {
  SetEngine(NewEngine());
  LookupService svc({{"192.0.2.1", "web-frontend"}, {"192.0.2.7", "mail"}});
  struct Case {
    const char* name;
    const char* ca;
    std::vector<std::string> values;  // of the entries, in order
    std::vector<std::string> logged;  // texts the log holds
  } cases[] = {
      {"the service's authority",
       "ca.pem",
       {"host=web-frontend\n", "host=mail\n", ""},
       {"hostlookup: lookup of 198.51.100.9: 404 Not Found\n"}},
      {"another authority",
       "other_ca.pem",
       {"", "", ""},
       {"hostlookup: Get \"" + svc.URL() + "/192.0.2.1\": x509: certificate signed by unknown authority\n",
        "hostlookup: Get \"" + svc.URL() + "/198.51.100.9\": x509: certificate signed by unknown authority\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = std::make_shared<testing::FakeWriter>();
    auto [set, err] =
        chainOf("hostlookup.go", "Lookup-URL = " + svc.URL() + "\nCA-File = " + (kCerts / c.ca).string() + "\n", w);
    ASSERT_OK(err);
    std::vector<EntryPtr> batch = {entryOf("a", core::IP::V4(192, 0, 2, 1)), entryOf("b", core::IP::V4(192, 0, 2, 7)),
                                   entryOf("c", core::IP::V4(198, 51, 100, 9))};
    const std::string logged = runBatch(*set, batch);
    EXPECT_EQ(w->written(), (std::vector<std::string>{"a", "b", "c"}));
    std::vector<EntryPtr> got = writtenEntries(*w);
    ASSERT_EQ(got.size(), 3u);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(valuesOf(*got[i]), c.values[i]) << i;
    for (const std::string& text : c.logged) EXPECT_NE(logged.find(text), std::string::npos) << logged;
  }
  // The three lookups with the right authority shared one connection.
  EXPECT_EQ(svc.Handshakes(), 1);
}

// ---- DNS -----------------------------------------------------------------------------------------

// A UDP socket bound to a free port of 127.0.0.1, and its address.
int loopbackUDP(sockaddr_in* addr) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  EXPECT_GE(fd, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  socklen_t len = sizeof a;
  EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len), 0);
  *addr = a;
  return fd;
}

// A DNS server on 127.0.0.1 (UDP) answering A questions for `names`
// (NXDOMAIN for others).
class DNSService {
 public:
  explicit DNSService(std::map<std::string, std::array<uint8_t, 4>> names)
      : names_(std::move(names)), fd_(loopbackUDP(&self_)) {
    th_ = std::thread([this] { serve(); });
  }
  ~DNSService() {
    stop_ = true;
    // A datagram to itself ends the wait for the next question.
    (void)::sendto(fd_, "", 0, 0, reinterpret_cast<const sockaddr*>(&self_), sizeof self_);
    th_.join();
    ::close(fd_);
  }
  std::string Address() const { return "127.0.0.1:" + std::to_string(ntohs(self_.sin_port)); }

 private:
  void serve() {
    uint8_t q[512];
    while (!stop_) {
      sockaddr_in from{};
      socklen_t flen = sizeof from;
      const ssize_t n = ::recvfrom(fd_, q, sizeof q, 0, reinterpret_cast<sockaddr*>(&from), &flen);
      if (n < 12 || stop_) continue;
      // The question's name, as "label.label."; then its type and class.
      std::string name;
      size_t at = 12;
      while (at < static_cast<size_t>(n) && q[at] != 0 && at + 1 + q[at] < static_cast<size_t>(n)) {
        name.append(reinterpret_cast<const char*>(q + at + 1), q[at]);
        name += '.';
        at += 1 + q[at];
      }
      const size_t qend = at + 5;  // the root label, type, class
      if (qend > static_cast<size_t>(n)) continue;
      std::vector<uint8_t> r(q, q + qend);
      auto it = names_.find(name);
      r[2] = static_cast<uint8_t>(0x84 | (q[2] & 0x01));  // QR, AA, RD as asked
      r[3] = it == names_.end() ? 3 : 0;                  // NXDOMAIN or no error
      r[4] = 0, r[5] = 1;                                 // one question
      r[6] = 0, r[7] = it == names_.end() ? 0 : 1;        // answers
      r[8] = r[9] = r[10] = r[11] = 0;
      if (it != names_.end()) {
        // The question's name (a pointer to it), A, IN, TTL 60, 4 bytes.
        const uint8_t rr[] = {0xc0, 12, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4};
        r.insert(r.end(), rr, rr + sizeof rr);
        r.insert(r.end(), it->second.begin(), it->second.end());
      }
      (void)::sendto(fd_, r.data(), r.size(), 0, reinterpret_cast<sockaddr*>(&from), flen);
    }
  }

  std::map<std::string, std::array<uint8_t, 4>> names_;
  sockaddr_in self_{};
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread th_;
};

// A UDP port on 127.0.0.1 nothing listens on: questions sent there are
// refused by the host at once.
std::string closedUDPPort() {
  sockaddr_in a{};
  ::close(loopbackUDP(&a));
  return "127.0.0.1:" + std::to_string(ntohs(a.sin_port));
}

// The name each entry holds is asked of the DNS server: a known name gets
// its address as an IP value, an unknown one passes without; a server that
// refuses the question leaves every entry as it came, with the failure
// logged.
TEST(GoEngineNetworkPlugins, DNSAnswersFromALocalServer) {
  SetEngine(NewEngine());
  DNSService dns({{"printer.lab.", {192, 0, 2, 53}}, {"db.lab.", {198, 51, 100, 20}}});
  const std::string refused = closedUDPPort();
  struct Case {
    const char* name;
    std::string server;
    std::vector<std::string> values;
    std::string logged;  // a text the log holds; empty: nothing logged
  } cases[] = {
      {"answering server", dns.Address(), {"addr=192.0.2.53\n", "addr=198.51.100.20\n", ""}, ""},
      {"refusing server", refused, {"", "", ""}, "dnsanswer: read udp 127.0.0.1:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = std::make_shared<testing::FakeWriter>();
    auto [set, err] = chainOf("dnsanswer.go", "DNS-Server = " + c.server + "\n", w);
    ASSERT_OK(err);
    const core::IP src = core::IP::V4(192, 0, 2, 1);
    const std::string logged =
        runBatch(*set, {entryOf("printer.lab", src), entryOf("db.lab.", src), entryOf("nosuch.lab", src)});
    std::vector<EntryPtr> got = writtenEntries(*w);
    ASSERT_EQ(got.size(), 3u);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(valuesOf(*got[i]), c.values[i]) << i;
    if (c.logged.empty()) {
      EXPECT_EQ(logged, "");
    } else {
      EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
      EXPECT_NE(logged.find("connection refused"), std::string::npos) << logged;
    }
  }
}

// ---- Packets -------------------------------------------------------------------------------------

// A captured Ethernet/IPv4/TCP frame (testdata/e2e/tcp_frame.bin) decoded
// through varnetta/lib/packet alone: the layers' decoders are linked in
// behind it, so the program finds the Ethernet decoder by name and gets the
// layers, flows and dump Go with gopacket's layers gives (tcp_frame.go.out);
// a frame cut inside its IPv4 header gives Go's decode failure.
TEST(GoEngineNetworkPlugins, PacketDecodesACapturedFrame) {
  SetEngine(NewEngine());
  const std::string frame = readFile(kData / "tcp_frame.bin");
  ASSERT_EQ(frame.size(), 78u);
  // tshark's view of the same frame: addresses and ports.
  std::istringstream shark(readFile(kData / "tcp_frame.expect"));
  std::string ethSrc, ethDst, ipSrc, ipDst, sport, dport, tcpLen;
  ASSERT_TRUE(shark >> ethSrc >> ethDst >> ipSrc >> ipDst >> sport >> dport >> tcpLen);
  struct Case {
    const char* name;
    std::string data;
    std::string want;
  } cases[] = {
      {"whole frame", frame, readFile(kData / "tcp_frame.go.out")},
      {"cut in the IPv4 header", frame.substr(0, 30), readFile(kData / "tcp_frame_cut30.go.out")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = std::make_shared<testing::FakeWriter>();
    auto [set, err] = chainOf("packetdecode.go", "", w);
    ASSERT_OK(err);
    (void)runBatch(*set, {entryOf(c.data, core::IP::V4(192, 0, 2, 1))});
    EXPECT_EQ(w->written(), std::vector<std::string>{c.data});
    std::vector<EntryPtr> got = writtenEntries(*w);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(valuesOf(*got[0]), c.want);
  }
  EXPECT_NE(cases[0].want.find("network=" + ipSrc + "->" + ipDst + "\n"), std::string::npos);
  EXPECT_NE(cases[0].want.find("transport=" + sport + "->" + dport + "\n"), std::string::npos);
  EXPECT_NE(cases[0].want.find("payload=" + tcpLen + "\n"), std::string::npos);
  EXPECT_NE(cases[0].want.find("SrcMAC=" + ethSrc + " DstMAC=" + ethDst), std::string::npos);
}

}  // namespace
}  // namespace ingest::processors::plugin::goengine
