// The test indexer against an ingester side built here from the project's
// own pieces (the handshake messages and EntryWriter): entries and tag names
// over TCP, TLS and a Unix socket, each fault knob, the shared and the
// per-connection numbering of tags, and a Stop that joins every thread. The
// program itself is run as a child process at the end.
#include <gtest/gtest.h>

#include <atomic>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/net/socket.h"
#include "core/net/tls.h"
#include "ingest/auth.h"
#include "ingest/entry_writer.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"
#include "testindexer/testindexer.h"

namespace testindexer {
namespace {

using core::net::Conn;
using ingest::entry::EntryTag;

// A relative path, so the tests must run from a directory where ../core/net/testdata/ exists.
const std::string kCerts = "../core/net/testdata/";

// A connection that keeps a copy of every byte read through it, so a test
// can look for frames the entry writer consumes silently (THROTTLE).
class TapConn final : public Conn {
 public:
  // Takes ownership of inner and forwards every call to it.
  explicit TapConn(std::unique_ptr<Conn> inner) : inner_(std::move(inner)) {}
  // Records only the r.value bytes actually read, so a failed or empty read adds nothing. The lock
  // lets Seen run on the test thread while the writer reads on another.
  core::Result<int64_t> Read(std::span<uint8_t> p) override {
    auto r = inner_->Read(p);
    if (r.value > 0) {
      std::lock_guard g(mu_);
      seen_.insert(seen_.end(), p.begin(), p.begin() + r.value);
    }
    return r;
  }
  // Writes pass straight through and are not recorded.
  core::Result<int64_t> Write(std::span<const uint8_t> p) override { return inner_->Write(p); }
  core::Error Close() override { return inner_->Close(); }
  core::net::Addr LocalAddr() const override { return inner_->LocalAddr(); }
  core::net::Addr RemoteAddr() const override { return inner_->RemoteAddr(); }
  core::Error SetDeadline(core::Deadline t) override { return inner_->SetDeadline(t); }
  core::Error SetReadDeadline(core::Deadline t) override { return inner_->SetReadDeadline(t); }
  core::Error SetWriteDeadline(core::Deadline t) override { return inner_->SetWriteDeadline(t); }
  // Returns a copy taken under the lock, so the caller can search it while reads go on.
  std::vector<uint8_t> Seen() const {
    std::lock_guard g(mu_);
    return seen_;
  }

 private:
  std::unique_ptr<Conn> inner_;
  mutable std::mutex mu_;
  std::vector<uint8_t> seen_;
};

struct DialOpts {
  bool clientCert = false;  // offer tests/core/net/testdata/client.pem
};

// Dials a server's target: "tcp://", "tls://" (verifying against the test
// CA) or "pipe://".
core::Result<std::unique_ptr<Conn>> DialTarget(const std::string& target, DialOpts o = {}) {
  const auto sep = target.find("://");
  const std::string scheme = target.substr(0, sep), addr = target.substr(sep + 3);
  // "pipe" dials a Unix socket. "tcp" and "tls" both dial TCP first, and "tls" then wraps the
  // connection.
  if (scheme == "pipe") return core::net::Dial("unix", addr, 5 * core::Second);
  auto [c, err] = core::net::Dial("tcp", addr, 5 * core::Second);
  if (err || scheme == "tcp") return {std::move(c), err};
  core::net::TLSConfig cfg;
  cfg.ca_file = kCerts + "ca.pem";
  // The server certificate is checked against the name 127.0.0.1.
  cfg.server_name = "127.0.0.1";
  if (o.clientCert) {
    cfg.cert_file = kCerts + "client.pem";
    cfg.key_file = kCerts + "client.key";
  }
  // The TLS handshake must finish within kPatience.
  return core::net::TLSClient(std::move(c), cfg, core::DeadlineAfter(testsupport::kPatience));
}

struct HandshakeResult {
  uint32_t state = 0;  // the indexer's StateResponse ID
  uint16_t version = 0;
  std::map<std::string, EntryTag> tags;
};

// The ingester side of the handshake, written out step by step.
core::Result<HandshakeResult> Handshake(Conn& c, std::string_view secret, const std::vector<std::string>& names) {
  // Order of steps: read the challenge, answer with the hash of secret, read the state, then
  // exchange the tag request and response, and finally send STATE_HOT. A failed step returns its
  // error along with whatever has been filled in so far.
  HandshakeResult hr;
  auto [hash, herr] = ingest::GenAuthHash(secret);
  if (herr) return {hr, herr};
  ingest::Challenge ch;
  if (core::Error err = ch.Read(c)) return {hr, err};
  hr.version = ch.Version;
  auto [resp, rerr] = ingest::GenerateResponse(hash, ch);
  if (rerr) return {hr, rerr};
  if (core::Error err = resp.Write(c)) return {hr, err};
  ingest::StateResponse st;
  if (core::Error err = st.Read(c)) return {hr, err};
  hr.state = st.ID;
  // A refusal is returned without an error. The caller checks hr.state, and no tags are asked for.
  if (st.ID != ingest::STATE_AUTHENTICATED) return {hr, {}};
  ingest::TagRequest req{static_cast<uint32_t>(names.size()), names};
  if (core::Error err = req.Write(c)) return {hr, err};
  ingest::TagResponse tr;
  if (core::Error err = tr.Read(c)) return {hr, err};
  hr.tags.insert(tr.Tags.begin(), tr.Tags.end());
  if (core::Error err = ingest::StateResponse{ingest::STATE_HOT, ""}.Write(c)) return {hr, err};
  return {hr, {}};
}

// A ready ingester: handshake, entry writer, API version, identity,
// permission to ingest and stream configuration.
struct Client {
  // conn and tap point to the same object. The writer uses conn, and tests read tap->Seen().
  std::shared_ptr<Conn> conn;
  std::shared_ptr<TapConn> tap;
  HandshakeResult hs;
  std::unique_ptr<ingest::EntryWriter> w;
  int refusals = 0;  // INGEST_OK answers of 0 before the 1
};

struct ClientOpts {
  std::string secret = "IngestSecrets";
  std::vector<std::string> tags = {"syslog", "kernel"};
  DialOpts dial;
  int outstanding = 0;        // writer ring size (0: default)
  core::Duration timeout = 0;  // writer ack wait (0: default)
  bool snappy = false;
};

// Returns nullptr after recording a failure at any step: dial, handshake, writer creation, or more
// than 10 ingest refusals.
std::unique_ptr<Client> Open(const Server& s, ClientOpts o = {}) {
  auto c = std::make_unique<Client>();
  auto [raw, derr] = DialTarget(s.Target(), o.dial);
  EXPECT_FALSE(derr) << derr.Message();
  if (derr) return nullptr;
  c->tap = std::make_shared<TapConn>(std::move(raw));
  c->conn = c->tap;
  (void)c->conn->SetDeadline(core::DeadlineAfter(testsupport::kPatience));
  auto [hs, herr] = Handshake(*c->conn, o.secret, o.tags);
  EXPECT_FALSE(herr) << herr.Message();
  EXPECT_EQ(hs.state, ingest::STATE_AUTHENTICATED);
  if (herr || hs.state != ingest::STATE_AUTHENTICATED) return nullptr;
  (void)c->conn->SetDeadline(core::Deadline{});
  c->hs = hs;
  ingest::EntryReaderWriterConfig cfg;
  cfg.Conn = c->conn;
  cfg.OutstandingEntryCount = o.outstanding;
  // A zero timeout in ClientOpts means kPatience.
  cfg.Timeout = o.timeout > 0 ? o.timeout : testsupport::kPatience;
  // The writer's own waits for answers are safety nets here.
  cfg.Timers.CommandResponseTimeout = testsupport::kPatience;
  cfg.Timers.CommandReadTimeout = testsupport::kPatience;
  cfg.Timers.StreamConfigReadTimeout = testsupport::kPatience;
  // validate returns an error value, empty when the configuration is accepted.
  EXPECT_FALSE(cfg.validate());
  auto [w, werr] = ingest::EntryWriter::NewEntryWriterEx(cfg);
  EXPECT_FALSE(werr) << werr.Message();
  if (werr) return nullptr;
  c->w = std::move(w);
  // The writer is told the version from the challenge so it speaks the indexer's protocol version.
  c->w->setServerVersion(hs.version);
  EXPECT_FALSE(c->w->SendIngesterAPIVersion());
  EXPECT_FALSE(c->w->IdentifyIngester("ti-test", "1.0", "5b1e0c1e-0000-4000-8000-000000000001"));
  // Each false IngestOK answer counts one refusal and asks again. The eleventh refusal fails the
  // open.
  for (;;) {
    auto [ok, err] = c->w->IngestOK();
    EXPECT_FALSE(err) << err.Message();
    if (err) return nullptr;
    if (ok) break;
    if (++c->refusals > 10) {
      ADD_FAILURE() << "ingest refused too often";
      return nullptr;
    }
  }
  ingest::StreamConfiguration sc;
  // Compression is chosen here, after ingest is allowed.
  sc.Compression = o.snappy ? ingest::CompressSnappy : ingest::CompressNone;
  EXPECT_FALSE(c->w->ConfigureStream(sc));
  return c;
}

// The data is "line i" and the source is 10.0.0.(i % 250 + 1), so i = 1 gives 10.0.0.2. The
// timestamp seconds grow with i.
ingest::EntryPtr MakeEntry(int i, EntryTag tag) {
  auto e = std::make_shared<ingest::entry::Entry>();
  e->TS = ingest::entry::Timestamp{63800000000 + i, 0};
  e->SRC = core::IP::V4(10, 0, 0, static_cast<uint8_t>(i % 250 + 1));
  e->Tag = tag;
  e->Data = core::Bytes::Copy(std::string_view("line " + std::to_string(i)));
  return e;
}

// Records a failed start and returns the server, null on failure.
std::unique_ptr<Server> StartServer(std::string_view network, std::string_view address, Options o) {
  auto [s, err] = Server::Start(network, address, std::move(o));
  EXPECT_FALSE(err) << err.Message();
  return std::move(s);
}

// ---- Links -------------------------------------------------------------------

struct LinkCase {
  const char* name;
  const char* network;
  // When set, the client dials with DialOpts::clientCert so the handshake can succeed.
  bool clientCA;  // the server requires a client certificate
  bool snappy;
};

// gtest calls this to print a parameter, so failures show the case name.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class Links : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Links, EntriesArriveUnderTheirTagNames) {
  const LinkCase lc = GetParam();
  testsupport::TempDir dir("testindexer");
  Options o;
  if (std::string_view(lc.network) == "tls") {
    o.cert_file = kCerts + "server.pem";
    o.key_file = kCerts + "server.key";
    if (lc.clientCA) o.client_ca = kCerts + "ca.pem";
  }
  // A Unix socket gets a path in the temporary directory. TCP and TLS listen on port 0, and Target
  // reports the port the system picked.
  const bool unix = std::string_view(lc.network) == "unix";
  auto s = StartServer(lc.network, unix ? dir.path() + "/idx.sock" : "127.0.0.1:0", o);
  ASSERT_TRUE(s);
  if (unix) {
    EXPECT_EQ(s->Target(), "pipe://" + dir.path() + "/idx.sock");
  } else {
    EXPECT_TRUE(s->Target().starts_with(std::string(lc.network) + "://127.0.0.1:")) << s->Target();
  }

  ClientOpts co;
  co.dial.clientCert = lc.clientCA;
  co.snappy = lc.snappy;
  auto c = Open(*s, co);
  ASSERT_TRUE(c);
  // Numbered from the base in the order asked for.
  EXPECT_EQ(c->hs.version, ingest::VERSION);
  // By default, tags are numbered from 100 in the order the request lists them.
  EXPECT_EQ(c->hs.tags, (std::map<std::string, EntryTag>{{"syslog", 100}, {"kernel", 101}}));
  // A tag negotiated after the handshake takes the next free number.
  auto [extra, terr] = c->w->NegotiateTag("audit");
  ASSERT_FALSE(terr) << terr.Message();
  EXPECT_EQ(extra, 102);

  // Five entries go through every write path: Write, WriteSync and a two-entry ditto block.
  // ForceAck waits for the acknowledgements before Close.
  ASSERT_FALSE(c->w->Write(MakeEntry(0, 100)));
  ASSERT_FALSE(c->w->Write(MakeEntry(1, 101)));
  ASSERT_FALSE(c->w->WriteSync(MakeEntry(2, 102)));
  std::vector<ingest::entry::Entry> ditto = {*MakeEntry(3, 101), *MakeEntry(4, 100)};
  ASSERT_FALSE(c->w->WriteDittoBlock(ditto));
  ASSERT_FALSE(c->w->ForceAck());
  ASSERT_FALSE(c->w->Close());

  ASSERT_TRUE(s->WaitEntries(5, testsupport::kPatience));
  const auto got = s->Entries();
  ASSERT_EQ(got.size(), 5u);
  // Entries arrive in the order written, and the ditto block keeps its inner order. Entry i
  // carries the data "line i".
  const std::vector<std::string> wantTags = {"syslog", "kernel", "audit", "kernel", "syslog"};
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].tag, wantTags[i]);
    EXPECT_EQ(got[i].ent->Data.view(), "line " + std::to_string(i));
    EXPECT_EQ(got[i].ingester, "ti-test");
  }
  // Connections counts accepted connections. Established counts those that went on to a session
  // after the handshake.
  EXPECT_EQ(s->Connections(), 1u);
  EXPECT_EQ(s->Established(), 1u);
  EXPECT_FALSE(s->Stop());
}

// The lambda turns each case name into the test-name suffix.
INSTANTIATE_TEST_SUITE_P(All, Links,
                         ::testing::Values(LinkCase{"tcp", "tcp", false, false},
                                           LinkCase{"tcp_snappy", "tcp", false, true},
                                           LinkCase{"tls", "tls", false, false},
                                           LinkCase{"tls_client_cert", "tls", true, false},
                                           LinkCase{"unix", "unix", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TestIndexer, TLSClientCertificateRequired) {
  Options o;
  o.cert_file = kCerts + "server.pem";
  o.key_file = kCerts + "server.key";
  o.client_ca = kCerts + "ca.pem";
  auto s = StartServer("tls", "127.0.0.1:0", o);
  ASSERT_TRUE(s);
  // Without a certificate the connection fails, at the handshake or at the
  // first read (TLS 1.3 reports the refusal after the client has finished).
  auto [c, err] = DialTarget(s->Target());
  if (!err) {
    (void)c->SetDeadline(core::DeadlineAfter(testsupport::kPatience));
    ingest::Challenge ch;
    err = ch.Read(*c);
  }
  // Whichever way the failure shows up, no entry may reach the server.
  EXPECT_TRUE(err);
  EXPECT_TRUE(s->Entries().empty());
}

// Every case must fail with no server and an error message containing want.
TEST(TestIndexer, StartErrors) {
  testsupport::TempDir dir("testindexer");
  Options tlsNoKey;
  tlsNoKey.cert_file = kCerts + "server.pem";
  Options tlsMissing;
  tlsMissing.cert_file = dir.path() + "/nosuch.pem";
  tlsMissing.key_file = kCerts + "server.key";
  Options tlsGarbage;
  tlsGarbage.cert_file = dir.Write("garbage.pem", "not a certificate\n");
  tlsGarbage.key_file = kCerts + "server.key";
  Options tlsMismatch;
  tlsMismatch.cert_file = kCerts + "server.pem";
  tlsMismatch.key_file = kCerts + "client.key";
  Options tlsBadCA;
  tlsBadCA.cert_file = kCerts + "server.pem";
  tlsBadCA.key_file = kCerts + "server.key";
  tlsBadCA.client_ca = tlsGarbage.cert_file;
  struct Case {
    const char* name;
    const char* network;
    std::string address;
    Options opts;
    std::string want;  // part of the message
  } cases[] = {
      {"unknown network", "udp", "127.0.0.1:0", {}, "unknown network \"udp\""},
      {"tls without key", "tls", "127.0.0.1:0", tlsNoKey, "certificate and a key"},
      {"unreadable certificate", "tls", "127.0.0.1:0", tlsMissing, "nosuch.pem"},
      {"certificate not PEM", "tls", "127.0.0.1:0", tlsGarbage, "cannot load the certificate"},
      {"key of another certificate", "tls", "127.0.0.1:0", tlsMismatch,
       "cannot load the key \"../core/net/testdata/client.key\""},
      {"client CA not PEM", "tls", "127.0.0.1:0", tlsBadCA, "cannot load the client authorities"},
      {"bad address", "tcp", "127.0.0.1", {}, "missing port"},
      {"unix path in missing directory", "unix", dir.path() + "/no/dir/sock", {}, "listen unix"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Server::Start is called directly so the error can be inspected instead of only recorded.
    auto [s, err] = Server::Start(c.network, c.address, c.opts);
    EXPECT_FALSE(s);
    ASSERT_TRUE(err);
    EXPECT_NE(err.Message().find(c.want), std::string::npos) << err.Message();
  }
}

// ---- Fault knobs -----------------------------------------------------------------

TEST(TestIndexer, RefuseIngestThenAccept) {
  Options o;
  // The first two IngestOK answers are refusals, and the count applies across connections.
  o.refuse_ingest = 2;
  auto s = StartServer("tcp", "127.0.0.1:0", o);
  ASSERT_TRUE(s);
  auto c = Open(*s);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->refusals, 2);
  ASSERT_FALSE(c->w->WriteSync(MakeEntry(0, 100)));
  ASSERT_FALSE(c->w->ForceAck());
  ASSERT_FALSE(c->w->Close());
  // The count is spent: the next connection is accepted at once.
  auto c2 = Open(*s);
  ASSERT_TRUE(c2);
  EXPECT_EQ(c2->refusals, 0);
  ASSERT_FALSE(c2->w->Close());
  EXPECT_TRUE(s->WaitEntries(1, testsupport::kPatience));
}

TEST(TestIndexer, TagErrors) {
  Options o;
  // Names in tag_errors are refused every time, both in the handshake and in later negotiation.
  o.tag_errors = {"secret", "later"};
  auto s = StartServer("tcp", "127.0.0.1:0", o);
  ASSERT_TRUE(s);
  ClientOpts co;
  co.tags = {"secret", "syslog"};
  auto c = Open(*s, co);
  ASSERT_TRUE(c);
  // Left out of the handshake's answer; the others still numbered from the base.
  EXPECT_EQ(c->hs.tags, (std::map<std::string, EntryTag>{{"syslog", 100}}));
  auto [t, err] = c->w->NegotiateTag("later");
  EXPECT_TRUE(core::Is(err, ingest::errFailedNegotiateTag)) << err.Message();
  auto [t2, err2] = c->w->NegotiateTag("fine");
  ASSERT_FALSE(err2) << err2.Message();
  // "fine" gets 101 because only "syslog" was numbered so far.
  EXPECT_EQ(t2, 101);
  ASSERT_FALSE(c->w->WriteSync(MakeEntry(0, t2)));
  ASSERT_FALSE(c->w->Close());
  ASSERT_TRUE(s->WaitEntries(1, testsupport::kPatience));
  EXPECT_EQ(s->Entries()[0].tag, "fine");
}

TEST(TestIndexer, TagErrorsOnceThenNumbered) {
  Options o;
  // A name in tag_errors_once is refused once and numbered on a later request.
  o.tag_errors_once = {"late"};
  auto s = StartServer("tcp", "127.0.0.1:0", o);
  ASSERT_TRUE(s);
  auto c = Open(*s);
  ASSERT_TRUE(c);
  EXPECT_TRUE(core::Is(c->w->NegotiateTag("late").err, ingest::errFailedNegotiateTag));
  auto [t, err] = c->w->NegotiateTag("late");  // refused only the first time
  ASSERT_FALSE(err) << err.Message();
  ASSERT_FALSE(c->w->Close());
}

TEST(TestIndexer, DiscardCountsButKeepsNothing) {
  Options o;
  // With discard, entries are counted and passed to on_entry but not kept.
  o.discard = true;
  std::atomic<int> seen{0};
  o.on_entry = [&](const Received&) { seen.fetch_add(1); };
  auto s = StartServer("tcp", "127.0.0.1:0", o);
  ASSERT_TRUE(s);
  auto c = Open(*s);
  ASSERT_TRUE(c);
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(c->w->WriteSync(MakeEntry(0, 100)));
  ASSERT_FALSE(c->w->Close());
  ASSERT_TRUE(s->WaitEntries(3, testsupport::kPatience));
  EXPECT_EQ(s->Count(), 3u);
  EXPECT_TRUE(s->Entries().empty());
  EXPECT_EQ(seen.load(), 3);
}

TEST(TestIndexer, Authentication) {
  // One server serves every case. SetOptions changes its options before each new connection.
  auto s = StartServer("tcp", "127.0.0.1:0", {});
  ASSERT_TRUE(s);
  Options refusing;
  refusing.refuse_auth = true;
  struct Case {
    const char* name;
    const char* secret;
    bool refuse;
    uint32_t want;
  } cases[] = {
      {"right secret", "IngestSecrets", false, ingest::STATE_AUTHENTICATED},
      {"wrong secret", "nope", false, ingest::STATE_NOT_AUTHENTICATED},
      {"refuse_auth with the right secret", "IngestSecrets", true, ingest::STATE_NOT_AUTHENTICATED},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    s->SetOptions(tc.refuse ? refusing : Options{});
    auto [c, derr] = DialTarget(s->Target());
    ASSERT_FALSE(derr) << derr.Message();
    (void)c->SetDeadline(core::DeadlineAfter(testsupport::kPatience));
    auto [hr, err] = Handshake(*c, tc.secret, {"syslog"});
    ASSERT_FALSE(err) << err.Message();
    EXPECT_EQ(hr.state, tc.want);
    if (tc.want == ingest::STATE_NOT_AUTHENTICATED) {
      // Nothing follows a refusal: the indexer hangs up.
      uint8_t b[1];
      // The next read sees the end of the stream, so the indexer has closed the connection.
      EXPECT_TRUE(core::Is(c->Read(b).err, core::ErrEOF));
    }
  }
  // Three connections were accepted, and none went on to a session.
  EXPECT_EQ(s->Connections(), 3u);
  EXPECT_EQ(s->Established(), 0u);  // no handshake went on to a session
}

TEST(TestIndexer, ChallengeVersionFollowsOptions) {
  Options o;
  // The challenge then announces version 6 instead of ingest::VERSION.
  o.version = 6;
  auto s = StartServer("tcp", "127.0.0.1:0", o);
  ASSERT_TRUE(s);
  auto c = Open(*s);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->hs.version, 6);
  // Version 6 knows no enumerated values or ditto blocks, but entries flow.
  ASSERT_FALSE(c->w->WriteSync(MakeEntry(7, 100)));
  ASSERT_FALSE(c->w->Close());
  ASSERT_TRUE(s->WaitEntries(1, testsupport::kPatience));
  EXPECT_EQ(s->Entries()[0].tag, "syslog");
}

TEST(TestIndexer, NoChallengeHangs) {
  Options o;
  // The indexer accepts the connection but never sends a challenge, so the read ends at the 200 ms
  // deadline.
  o.no_challenge = true;
  auto s = StartServer("tcp", "127.0.0.1:0", o);
  ASSERT_TRUE(s);
  auto [c, err] = DialTarget(s->Target());
  ASSERT_FALSE(err) << err.Message();
  (void)c->SetReadDeadline(core::DeadlineAfter(200 * core::Millisecond));
  ingest::Challenge ch;
  core::Error rerr = ch.Read(*c);
  EXPECT_TRUE(core::net::IsTimeout(rerr)) << rerr.Message();
  // A second connection left hanging while the server stops: Stop ends it.
  auto [c2, err2] = DialTarget(s->Target());
  ASSERT_FALSE(err2) << err2.Message();
  EXPECT_FALSE(s->Stop());
  (void)c2->SetReadDeadline(core::DeadlineAfter(testsupport::kPatience));
  uint8_t b[1];
  // Stop closes even a connection that never got its challenge, so the reader sees EOF.
  EXPECT_TRUE(core::Is(c2->Read(b).err, core::ErrEOF));
}

TEST(TestIndexer, DropAfterEntries) {
  for (bool rst : {false, true}) {
    SCOPED_TRACE(rst ? "RST" : "FIN");
    Options o;
    // The connection is dropped after five entries, closed with FIN or RST depending on
    // drop_with_rst.
    o.drop_after = 5;
    o.drop_with_rst = rst;
    auto s = StartServer("tcp", "127.0.0.1:0", o);
    ASSERT_TRUE(s);
    ClientOpts co;
    co.timeout = testsupport::kPatience;  // only the drop may end the writes
    auto c = Open(*s, co);
    ASSERT_TRUE(c);
    core::Error err;
    // Up to 200 synchronous writes, with a ForceAck after every tenth, until an error shows that
    // the writer noticed the drop.
    for (int i = 0; i < 200 && !err; ++i) {
      err = c->w->WriteSync(MakeEntry(i, 100));
      if (!err && i % 10 == 9) err = c->w->ForceAck();
    }
    if (!err) err = c->w->ForceAck();
    EXPECT_TRUE(err) << "the writer never noticed the drop";
    // The error must come from the dropped connection, not from a timeout.
    EXPECT_FALSE(core::net::IsTimeout(err)) << err.Message();
    // Exactly the five entries before the drop are kept.
    EXPECT_EQ(s->Entries().size(), 5u);
    (void)c->w->closeTimeout(core::Millisecond);  // the connection is gone already
  }
}

TEST(TestIndexer, DropAllFinOrRst) {
  struct Case {
    const char* name;
    bool rst;
    const char* want;  // part of the read error (empty: the end of the stream)
  } cases[] = {{"fin", false, ""}, {"rst", true, "reset"}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto s = StartServer("tcp", "127.0.0.1:0", {});
    ASSERT_TRUE(s);
    auto [c, err] = DialTarget(s->Target());
    ASSERT_FALSE(err) << err.Message();
    (void)c->SetDeadline(core::DeadlineAfter(testsupport::kPatience));
    auto [hr, herr] = Handshake(*c, "IngestSecrets", {"syslog"});
    ASSERT_FALSE(herr) << herr.Message();
    // DropAll runs after the handshake, while the client is idle.
    s->DropAll(tc.rst);
    uint8_t b[64];
    core::Error rerr;
    while (!rerr) rerr = c->Read(b).err;
    if (*tc.want == '\0') {
      EXPECT_TRUE(core::Is(rerr, core::ErrEOF)) << rerr.Message();
    } else {
      EXPECT_NE(rerr.Message().find(tc.want), std::string::npos) << rerr.Message();
    }
  }
}

TEST(TestIndexer, ThrottleFollowsEntries) {
  Options o;
  o.throttle = 3 * core::Millisecond;
  auto s = StartServer("tcp", "127.0.0.1:0", o);
  ASSERT_TRUE(s);
  auto c = Open(*s);
  ASSERT_TRUE(c);
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(c->w->WriteSync(MakeEntry(i, 100)));
  ASSERT_FALSE(c->w->ForceAck());
  ASSERT_TRUE(s->WaitEntries(3, testsupport::kPatience));
  // The writer obeys THROTTLE silently: find the frames in what it read.
  const auto seen = c->tap->Seen();
  // The expected frame is 12 bytes: the 4 magic bytes, then 3 ms (3,000,000 ns) as 8 little-endian
  // bytes, with byte i holding bits 8i to 8i+7.
  std::vector<uint8_t> frame(12);
  std::copy_n(ingest::THROTTLE_MAGIC.Buff().begin(), 4, frame.begin());
  const uint64_t ns = 3 * core::Millisecond;
  for (int i = 0; i < 8; ++i) frame[4 + i] = static_cast<uint8_t>(ns >> (8 * i));
  int found = 0;
  // Counts every match. Advancing one byte past each match also allows overlapping matches.
  for (auto it = seen.begin(); (it = std::search(it, seen.end(), frame.begin(), frame.end())) != seen.end(); ++it) {
    ++found;
  }
  EXPECT_GE(found, 1);
  ASSERT_FALSE(c->w->Close());
}

TEST(TestIndexer, StopReadingBacksUpTheWriter) {
  Options o;
  // The indexer stops reading entries.
  o.stop_reading = true;
  auto s = StartServer("tcp", "127.0.0.1:0", o);
  ASSERT_TRUE(s);
  ClientOpts co;
  co.outstanding = 8;
  // The ring holds 8 entries and the wait for acknowledgements is 300 ms, so WriteSync fails well
  // before 64 writes once nothing is confirmed.
  co.timeout = 300 * core::Millisecond;
  auto c = Open(*s, co);
  ASSERT_TRUE(c);
  core::Error err;
  int written = 0;
  for (; written < 64 && !err; ++written) err = c->w->WriteSync(MakeEntry(written, 100));
  EXPECT_TRUE(err) << "the ring never filled";
  EXPECT_LT(written, 64);
  // No entry was ever read by the server.
  EXPECT_TRUE(s->Entries().empty());
  EXPECT_FALSE(s->Stop());
  (void)c->w->closeTimeout(core::Millisecond);  // nothing will confirm
}

TEST(TestIndexer, AckDelayHoldsTheReader) {
  Options o;
  o.ack_delay = 60 * core::Second;  // longer than the test: Stop must cut it short
  auto s = StartServer("tcp", "127.0.0.1:0", o);
  ASSERT_TRUE(s);
  auto c = Open(*s);
  ASSERT_TRUE(c);
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(c->w->WriteSync(MakeEntry(i, 100)));
  ASSERT_TRUE(s->WaitEntries(1, testsupport::kPatience));
  // The reader holds after the first entry, so a second entry does not arrive within 200 ms.
  EXPECT_FALSE(s->WaitEntries(2, 200 * core::Millisecond));
  EXPECT_EQ(s->Entries().size(), 1u);
  EXPECT_FALSE(s->Stop());
  (void)c->w->closeTimeout(core::Millisecond);
}

// ---- Numbering and lifetime ---------------------------------------------------------

TEST(TestIndexer, NumberingIsPerServerAndSharedByConnections) {
  Options a;
  Options b;
  // Server a numbers from the default 100 and server b from 200. Each server keeps its own table.
  b.tag_base = 200;
  auto sa = StartServer("tcp", "127.0.0.1:0", a);
  auto sb = StartServer("tcp", "127.0.0.1:0", b);
  ASSERT_TRUE(sa && sb);
  ClientOpts xy;
  xy.tags = {"x", "y"};
  ClientOpts yx;
  yx.tags = {"y", "x"};
  auto ca = Open(*sa, xy);
  auto cb = Open(*sb, yx);
  ASSERT_TRUE(ca && cb);
  EXPECT_EQ(ca->hs.tags, (std::map<std::string, EntryTag>{{"x", 100}, {"y", 101}}));
  EXPECT_EQ(cb->hs.tags, (std::map<std::string, EntryTag>{{"y", 200}, {"x", 201}}));
  // A second connection to the first server keeps its numbers and adds on.
  ClientOpts zx;
  zx.tags = {"z", "x"};
  auto ca2 = Open(*sa, zx);
  ASSERT_TRUE(ca2);
  // The second connection to server a reuses 100 for x and gives z 102, after y's 101: the numbers
  // are shared by all connections to the server.
  EXPECT_EQ(ca2->hs.tags, (std::map<std::string, EntryTag>{{"z", 102}, {"x", 100}}));
  ASSERT_FALSE(ca2->w->WriteSync(MakeEntry(0, 102)));
  ASSERT_FALSE(cb->w->WriteSync(MakeEntry(1, 201)));
  ASSERT_TRUE(sa->WaitEntries(1, testsupport::kPatience));
  ASSERT_TRUE(sb->WaitEntries(1, testsupport::kPatience));
  EXPECT_EQ(sa->Entries()[0].tag, "z");
  EXPECT_EQ(sb->Entries()[0].tag, "x");
  for (auto* c : {ca.get(), cb.get(), ca2.get()}) ASSERT_FALSE(c->w->Close());
}

TEST(TestIndexer, NumberingPerConnectionWithAStep) {
  Options o;
  o.tag_base = 1;
  // With a step, each connection gets its own table. The first starts at 1, the second at 11.
  o.tag_base_step = 10;
  auto s = StartServer("tcp", "127.0.0.1:0", o);
  ASSERT_TRUE(s);
  ClientOpts xy;
  xy.tags = {"x", "y"};
  auto c1 = Open(*s, xy);
  ASSERT_TRUE(c1);
  EXPECT_EQ(c1->hs.tags, (std::map<std::string, EntryTag>{{"x", 1}, {"y", 2}}));
  s->SetOptions({});  // the numbering stays as started
  auto c2 = Open(*s, xy);
  ASSERT_TRUE(c2);
  EXPECT_EQ(c2->hs.tags, (std::map<std::string, EntryTag>{{"x", 11}, {"y", 12}}));
  // A tag negotiated later continues the connection's own numbering.
  auto [z, zerr] = c1->w->NegotiateTag("z");
  ASSERT_FALSE(zerr) << zerr.Message();
  // Continues the first connection's table: x 1, y 2, z 3.
  EXPECT_EQ(z, 3);
  // Each connection names numbers by its own table: 2 is "y" on the first
  // and no tag at all on the second.
  ASSERT_FALSE(c1->w->WriteSync(MakeEntry(0, 2)));
  // Waiting here makes the first connection's entry arrive first, so the order of got is fixed.
  ASSERT_TRUE(s->WaitEntries(1, testsupport::kPatience));
  ASSERT_FALSE(c2->w->WriteSync(MakeEntry(1, 2)));
  ASSERT_FALSE(c2->w->WriteSync(MakeEntry(2, 11)));
  ASSERT_TRUE(s->WaitEntries(3, testsupport::kPatience));
  const auto got = s->Entries();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].tag, "y");
  // Number 2 means nothing on the second connection, so the entry comes through with an empty tag
  // name.
  EXPECT_EQ(got[1].tag, "");
  EXPECT_EQ(got[2].tag, "x");
  for (auto* c : {c1.get(), c2.get()}) ASSERT_FALSE(c->w->Close());
}

TEST(TestIndexer, StopJoinsEveryConnection) {
  testsupport::TempDir dir("testindexer");
  auto s = StartServer("unix", dir.path() + "/idx.sock", {});
  ASSERT_TRUE(s);
  // Live connections in every state: writing, idle after set-up, mid-handshake.
  auto busy = Open(*s);
  auto idle = Open(*s);
  ASSERT_TRUE(busy && idle);
  ASSERT_FALSE(busy->w->WriteSync(MakeEntry(0, 100)));
  // The third connection is dialed but never starts its handshake.
  auto [half, err] = DialTarget(s->Target());
  ASSERT_FALSE(err);
  ASSERT_TRUE(s->WaitEntries(1, testsupport::kPatience));
  // The dial returns once the kernel has queued the connection; the accept
  // follows on the server's thread.
  (void)testsupport::WaitFor([&] { return s->Connections() >= 3; }, testsupport::kPatience);
  // Connections counts all three, including the one still waiting for its handshake.
  EXPECT_EQ(s->Connections(), 3u);
  EXPECT_FALSE(s->Stop());
  EXPECT_FALSE(s->Stop());  // a second Stop does nothing
  // The clients see their connections end.
  EXPECT_TRUE(busy->w->ForceAck());
  (void)busy->w->closeTimeout(core::Millisecond);
  (void)idle->w->closeTimeout(core::Millisecond);
  // Nothing listens any more.
  EXPECT_TRUE(DialTarget(s->Target()).err);
}

// ---- The program -----------------------------------------------------------------------

struct RunResult {
  int status = -1;
  std::string out, err;
};

// Runs the program with `args`; `during` runs while it is up (after its
// listening line), then SIGTERM stops it.
RunResult RunProgram(const std::vector<std::string>& args, const std::function<void()>& during = nullptr) {
  testsupport::TempDir dir("testindexer-run");
  const std::string outPath = dir.path() + "/out", errPath = dir.path() + "/err";
  // Everything the child needs is prepared before the fork: it only execs.
  std::string prog = VARNETTA_TESTINDEXER_BIN;
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  argv.push_back(prog.data());
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  // O_CLOEXEC keeps these descriptors out of the program itself. dup2 gives the child plain copies
  // on 1 and 2, which stay open across execv.
  const int outFd = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int errFd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  EXPECT_TRUE(outFd >= 0 && errFd >= 0);
  pid_t pid = ::fork();
  if (pid == 0) {
    // _exit with 127 if redirection or execv fails, so the child runs none of the parent's exit
    // handlers.
    if (::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) ::_exit(127);
    ::execv(prog.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(outFd);
  ::close(errFd);
  RunResult rr;
  if (during) {
    // Wait for the listening line (or an early exit).
    for (int i = 0; i < 1000; ++i) {
      int st = 0;
      if (::waitpid(pid, &st, WNOHANG) == pid) {
        // A process ended by a signal reports 128 plus the signal number.
        rr.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        rr.out = testsupport::ReadFile(outPath);
        rr.err = testsupport::ReadFile(errPath);
        return rr;
      }
      // The listening line is looked for on standard error. If it never appears, during runs
      // anyway after the polls.
      if (testsupport::ReadFile(errPath).find("listening on") != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    during();
    ::kill(pid, SIGTERM);
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  rr.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  rr.out = testsupport::ReadFile(outPath);
  rr.err = testsupport::ReadFile(errPath);
  return rr;
}

TEST(TestIndexerProgram, FlagErrorsNameTheFlag) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string want;
  } cases[] = {
      {"nothing to listen on", {}, 2, "give -tcp, -tls or -unix"},
      {"unknown flag", {"-tcp", "127.0.0.1:0", "-bogus"}, 2, "unknown flag -bogus"},
      {"missing value", {"-tcp"}, 2, "flag -tcp needs a value"},
      {"tls without cert", {"-tls", "127.0.0.1:0", "-key", kCerts + "server.key"}, 2, "-tls needs -cert"},
      {"cert without tls", {"-tcp", "127.0.0.1:0", "-cert", kCerts + "server.pem"}, 2, "-cert is only used with -tls"},
      {"unreadable key",
       {"-tls", "127.0.0.1:0", "-cert", kCerts + "server.pem", "-key", "/nonexistent/k.pem"},
       1,
       "-key: cannot read \"/nonexistent/k.pem\""},
      {"bad listen address", {"-tcp", "127.0.0.1"}, 1, "-tcp \"127.0.0.1\""},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    RunResult rr = RunProgram(tc.args);
    EXPECT_EQ(rr.status, tc.status) << rr.err;
    EXPECT_NE(rr.err.find(tc.want), std::string::npos) << rr.err;
  }
}

TEST(TestIndexerProgram, PrintsEntriesAndSummary) {
  testsupport::TempDir dir("testindexer");
  const std::string sock = dir.path() + "/p.sock";
  // An ASSERT failing inside this lambda returns only from the lambda. The program is still sent
  // SIGTERM and its result is collected.
  RunResult rr = RunProgram({"-unix", sock, "-secret", "s3", "-print"}, [&] {
    auto [raw, derr] = core::net::Dial("unix", sock, 5 * core::Second);
    ASSERT_FALSE(derr) << derr.Message();
    std::shared_ptr<Conn> conn(std::move(raw));
    (void)conn->SetDeadline(core::DeadlineAfter(testsupport::kPatience));
    auto [hr, herr] = Handshake(*conn, "s3", {"syslog"});
    ASSERT_FALSE(herr) << herr.Message();
    ASSERT_EQ(hr.state, ingest::STATE_AUTHENTICATED);
    (void)conn->SetDeadline(core::Deadline{});
    // NewEntryWriter uses the writer's default settings.
    auto [w, werr] = ingest::EntryWriter::NewEntryWriter(conn);
    ASSERT_FALSE(werr);
    w->setServerVersion(hr.version);
    ASSERT_FALSE(w->SendIngesterAPIVersion());
    ASSERT_FALSE(w->IngestOK().err);
    ASSERT_FALSE(w->ConfigureStream({}));
    auto e = MakeEntry(1, hr.tags["syslog"]);
    e->Data = core::Bytes::Copy(std::string_view("a \"quoted\"\tline"));
    ASSERT_FALSE(w->WriteSync(e));
    ASSERT_FALSE(w->ForceAck());
    ASSERT_FALSE(w->Close());
  });
  EXPECT_EQ(rr.status, 0) << rr.err;
  EXPECT_NE(rr.out.find(" 10.0.0.2 syslog \"a \\\"quoted\\\"\\tline\"\n"), std::string::npos) << rr.out;
  // On SIGTERM the program exits 0 and writes a summary to standard error, including per-tag
  // counts.
  EXPECT_NE(rr.err.find("stopped by SIGTERM: 1 connections, 1 entries"), std::string::npos) << rr.err;
  EXPECT_NE(rr.err.find("\"syslog\": 1"), std::string::npos) << rr.err;
}

}  // namespace
}  // namespace testindexer
