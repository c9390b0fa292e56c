// Connection set-up and the ingest connection, against the test indexer
// (tcp, tls, unix) and against small scripted indexers for the handshake's
// failure paths.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/net/net_test_util.h"
#include "core/net/socket.h"
#include "core/net/tls.h"
#include "ingest/auth.h"
#include "ingest/ingest_connection.h"
#include "ingest/simple.h"
#include "ingest/tags.h"
#include "support/assert_ok.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"
#include "testindexer/testindexer.h"

namespace ingest {
namespace {

// Relative to the test's working directory; it holds the CA, server and client certificates and
// keys used below.
const std::string kCerts = "../core/net/testdata/";
// The test indexer accepts this secret; the wrong-secret test shows that any other secret fails
// authentication.
const std::string kSecret = "IngestSecrets";

using ConnPtr = std::shared_ptr<IngestConnection>;

// Set-up options for a loaded machine: every limit of the set-up and of the
// connection's own waits is a safety net here, never a measure of speed.
ConnectionOptions Patient() {
  // Every timer is raised to kPatience, so a slow machine does not turn a passing test into a
  // timeout.
  ConnectionOptions o;
  o.Timers.NegotiateTimeout = testsupport::kPatience;
  o.Timers.TLSDialTimeout = testsupport::kPatience;
  o.Timers.CommandResponseTimeout = testsupport::kPatience;
  o.Timers.CommandReadTimeout = testsupport::kPatience;
  o.Timers.StreamConfigReadTimeout = testsupport::kPatience;
  return o;
}

// Set-up options whose handshake deadline is `d`.
ConnectionOptions NegotiateWithin(core::Duration d) {
  // Only the handshake deadline is short, so the handshake tests time out there and nowhere else.
  ConnectionOptions o = Patient();
  o.Timers.NegotiateTimeout = d;
  return o;
}

// Seconds are offset by `i` and the data is "entry <i>", so each entry can be told apart; for
// example, the ejected entry in SyncTimeoutGivesUpAndEjects is matched by "entry 0".
EntryPtr NewEntry(int i, entry::EntryTag tag, core::IP src = core::IP()) {
  auto e = std::make_shared<entry::Entry>();
  e->TS = entry::Timestamp{63800000000 + i, 0};
  e->SRC = src;
  e->Tag = tag;
  e->Data = core::Bytes::Copy(std::string_view("entry " + std::to_string(i)));
  return e;
}

// The conversation before the first entry: API version and identity, the
// indexer's permission (asked until given), the stream configuration.
void Ready(IngestConnection& c) {
  // Identification comes first; the permission query follows it.
  ASSERT_OK(c.IdentifyIngester("conntest", "1.0", "uuid-1"));
  // IngestOK can answer false, as when the indexer refuses ingest, so it is asked again up to 11
  // times before the test fails.
  for (int i = 0;; ++i) {
    auto [ok, err] = c.IngestOK();
    ASSERT_OK(err);
    if (ok) break;
    ASSERT_LT(i, 10) << "ingest never allowed";
  }
  // The stream is configured without compression; entries are written only after this step.
  ASSERT_OK(c.configureStream(StreamConfiguration{CompressNone}));
}

// Starts the in-process test indexer; for "tls" it fills in the test server certificate and key
// unless the caller supplied its own.
std::unique_ptr<testindexer::Server> StartIndexer(const std::string& network, const std::string& address,
                                                  testindexer::Options opts = {}) {
  if (network == "tls") {
    if (opts.cert_file.empty()) opts.cert_file = kCerts + "server.pem";
    if (opts.key_file.empty()) opts.key_file = kCerts + "server.key";
  }
  auto [srv, err] = testindexer::Server::Start(network, address, std::move(opts));
  // EXPECT rather than ASSERT, because this helper returns a value; callers check the returned
  // pointer with ASSERT_TRUE.
  EXPECT_FALSE(err) << err.Message();
  return std::move(srv);
}

// ---- Target strings --------------------------------------------------------------------------

TEST(ConnectionType, Targets) {
  // A row with a non-empty `want` must fail with that error; otherwise the scheme and address must
  // match.
  struct Row {
    const char* name;
    const char* target;
    const char* scheme;
    const char* address;
    core::Error want;
  };
  const Row rows[] = {
      {"tcp upper", "TCP://10.1.1.1:4023", "tcp", "10.1.1.1:4023", {}},
      {"tls mixed", "Tls://host:4024", "tls", "host:4024", {}},
      {"pipe upper", "PIPE:///opt/sock", "pipe", "/opt/sock", {}},
      {"empty address", "tcp://", "tcp", "", {}},
      {"one slash", "tcp:/host:4023", "", "", ErrMalformedDestination},
      {"two separators", "tcp://a://b", "", "", ErrMalformedDestination},
      {"no scheme at all", "host:4023", "", "", ErrMalformedDestination},
      {"empty", "", "", "", ErrMalformedDestination},
      {"udp", "udp://host:1", "", "", ErrInvalidConnectionType},
      {"empty scheme", "://host:1", "", "", ErrInvalidConnectionType},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto [parts, err] = ConnectionType(r.target);
    if (r.want) {
      EXPECT_TRUE(core::Is(err, r.want)) << err.Message();
      continue;
    }
    ASSERT_FALSE(err) << err.Message();
    EXPECT_EQ(parts.scheme, r.scheme);
    EXPECT_EQ(parts.address, r.address);
  }
}

// ---- Failures before any dial ---------------------------------------------------------------------

TEST(InitConnection, FailsBeforeDialling) {
  auto srv = StartIndexer("tcp", "127.0.0.1:0");
  ASSERT_TRUE(srv);
  std::atomic<int> dials{0};
  ConnectionOptions counting;
  // Wraps the default dialer only to count calls; the test ends by requiring zero calls.
  counting.TCPDial = [&](std::string_view addr) {
    ++dials;
    return defaultTCPDial(addr);
  };
  // One tag more than kMaxConnectionTags, enough to trigger ErrTooManyTags.
  std::vector<std::string> tooMany(kMaxConnectionTags + 1, "t");

  struct Row {
    const char* name;
    std::string target;
    std::vector<std::string> tags;
    std::string pub, priv;
    core::Error want;
  };
  const std::vector<Row> rows = {
      {"empty tag", srv->Target(), {"default", "", "other"}, "", "", ErrEmptyTag},
      {"blank tag", srv->Target(), {"  "}, "", "", ErrEmptyTag},
      {"forbidden tag", srv->Target(), {"a|b"}, "", "", ErrForbiddenTag},
      {"too many tags", srv->Target(), tooMany, "", "", ErrTooManyTags},
      {"malformed target", "tcp:/127.0.0.1:1", {"default"}, "", "", ErrMalformedDestination},
      {"unknown scheme", "udp://127.0.0.1:1", {"default"}, "", "", ErrInvalidConnectionType},
      {"tls unreadable key",
       "tls://127.0.0.1:1",
       {"default"},
       kCerts + "client.pem",
       kCerts + "nosuch.key",
       ErrInvalidCerts},
      {"tls key of another cert",
       "tls://127.0.0.1:1",
       {"default"},
       kCerts + "client.pem",
       kCerts + "other_client.key",
       ErrInvalidCerts},
      {"tls cert is no cert",
       "tls://127.0.0.1:1",
       {"default"},
       kCerts + "client.key",
       kCerts + "client.key",
       ErrInvalidCerts},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row must fail during argument, target or certificate checks, with a null connection.
    auto [c, err] = InitializeConnection(r.target, kSecret, r.tags, r.pub, r.priv, false, counting);
    EXPECT_TRUE(core::Is(err, r.want)) << err.Message();
    EXPECT_EQ(c, nullptr);
  }
  // Zero dials and zero accepted connections show that every rejection happened before any network
  // traffic.
  EXPECT_EQ(dials.load(), 0);
  EXPECT_EQ(srv->Connections(), 0u);
}

TEST(GetCerts, Pairs) {
  {
    // With both files named, the pair is loaded and the certificate's file name is recorded.
    auto [certs, err] = getCerts(kCerts + "client.pem", kCerts + "client.key");
    ASSERT_FALSE(err) << err.Message();
    ASSERT_TRUE(certs.Cert.has_value());
    EXPECT_EQ(certs.Cert->CertFile, kCerts + "client.pem");
  }
  // If either file name is empty, no certificate is loaded and no error is returned.
  for (auto [pub, priv] :
       {std::pair<std::string, std::string>{"", kCerts + "client.key"}, {kCerts + "client.pem", ""}, {"", ""}}) {
    auto [certs, err] = getCerts(pub, priv);
    EXPECT_FALSE(err) << err.Message();
    EXPECT_FALSE(certs.Cert.has_value());
  }
}

// ---- Whole connections against the test indexer ------------------------------------------------

struct Net {
  const char* name;
  // wantSrc is the source address the connection should report and stamp on entries without a
  // source.
  std::string network;  // the test indexer's
  core::IP wantSrc;
};

// Gives gtest a readable name for each parameter in failure output.
void PrintTo(const Net& n, std::ostream* os) { *os << n.name; }

class Networks : public ::testing::TestWithParam<Net> {};

TEST_P(Networks, WriteSyncClose) {
  const Net& n = GetParam();
  testsupport::TempDir dir;
  // A Unix socket gets a path inside the temp dir; TCP and TLS bind port 0 so the system picks a
  // free port.
  auto srv = StartIndexer(n.network, n.network == "unix" ? dir.path() + "/idx.sock" : "127.0.0.1:0");
  ASSERT_TRUE(srv);
  const std::vector<std::string> tags = {"default", "syslog"};
  auto [c, err] = InitializeConnection(srv->Target(), kSecret, tags, "", "", false, Patient());
  ASSERT_FALSE(err) << err.Message();
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->Running());

  // The indexer numbers from 100 in request order.
  auto def = c->GetTag("default");
  // Tags were requested in the order default, syslog, so they get 100 and 101.
  auto sys = c->GetTag("syslog");
  ASSERT_TRUE(def && sys);
  EXPECT_EQ(*def, 100);
  EXPECT_EQ(*sys, 101);
  // A name that was never negotiated gives an empty optional.
  EXPECT_FALSE(c->GetTag("nosuch"));

  auto [src, serr] = c->Source();
  ASSERT_FALSE(serr) << serr.Message();
  EXPECT_EQ(src, n.wantSrc) << src.String();
  EXPECT_NE(c->String(), "disconnected");

  // The indexer reports the same protocol VERSION that the client was built with.
  EXPECT_EQ(c->serverVersion(), VERSION);
  ASSERT_NO_FATAL_FAILURE(Ready(*c));

  // An entry without a source gets the connection's; one with a source keeps it.
  auto e0 = NewEntry(0, *def);
  ASSERT_OK(c->WriteEntry(e0));
  EXPECT_EQ(e0->SRC, n.wantSrc);
  const core::IP own = core::IP::V4(10, 1, 2, 3);
  auto e1 = NewEntry(1, *sys, own);
  ASSERT_OK(c->WriteEntrySync(e1));
  EXPECT_EQ(e1->SRC, own);
  // Batches are written as they are: an empty source stays empty.
  std::vector<EntryPtr> batch = {NewEntry(2, *sys), NewEntry(3, *def)};
  // The batch call returns how many entries it wrote.
  auto [nw, berr] = c->writeBatchEntry(batch);
  ASSERT_FALSE(berr) << berr.Message();
  EXPECT_EQ(nw, 2);
  // Unlike WriteEntry, the batch path does not fill in a missing source.
  EXPECT_TRUE(batch[0]->SRC.empty());
  ASSERT_OK(c->Write(entry::Timestamp{63800000004, 0}, *def, core::Bytes::Copy(std::string_view("plain"))));
  ASSERT_OK(c->Sync());

  // A tag negotiated on the live connection continues the indexer's numbering.
  auto [extra, nerr] = c->NegotiateTag("extra");
  ASSERT_FALSE(nerr) << nerr.Message();
  EXPECT_EQ(extra, 102);
  EXPECT_EQ(c->GetTag("extra"), std::optional<entry::EntryTag>(102));
  ASSERT_OK(c->WriteEntry(NewEntry(5, extra)));
  // syncTimeout is called here with a zero duration.
  ASSERT_OK(c->syncTimeout(0));
  // A ditto block of two entries; both count among the eight entries checked below.
  ASSERT_OK(c->WriteDittoBlock({*NewEntry(6, *sys, own), *NewEntry(7, *sys, own)}));
  IngesterState st;
  st.Name = "conntest";
  // Ingester state is a separate message and adds no entry.
  ASSERT_OK(c->SendIngesterState(st));
  ASSERT_OK(c->Sync());

  // Eight entries: e0, e1, the two batch entries, "plain", the "extra" entry and the two ditto
  // entries, in that order, which matches wantTags.
  ASSERT_TRUE(srv->WaitEntries(8, testsupport::kPatience));
  auto got = srv->Entries();
  ASSERT_EQ(got.size(), 8u);
  const char* wantTags[] = {"default", "syslog", "syslog", "default", "default", "extra", "syslog", "syslog"};
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].tag, wantTags[i]);
    EXPECT_EQ(got[i].ingester, "conntest");
  }
  EXPECT_TRUE(got[0].ent->SRC.Equal(n.wantSrc)) << got[0].ent->SRC.String();
  EXPECT_TRUE(got[1].ent->SRC.Equal(own)) << got[1].ent->SRC.String();
  // Index 4 is the entry sent with Write(), after the two batch entries.
  EXPECT_EQ(got[4].ent->Data.view(), "plain");

  ASSERT_OK(c->Close());
  EXPECT_FALSE(c->Running());
}

INSTANTIATE_TEST_SUITE_P(Connection, Networks,
                         ::testing::Values(Net{"tcp", "tcp", *core::IP::V4(127, 0, 0, 1).To16()},
                                           Net{"tls", "tls", *core::IP::V4(127, 0, 0, 1).To16()},
                                           Net{"unix", "unix", localhostAddr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IngestConnection, ClosedConnection) {
  auto srv = StartIndexer("tcp", "127.0.0.1:0");
  ASSERT_TRUE(srv);
  auto [c, err] =
      InitializeConnection(srv->Target(), kSecret, std::vector<std::string>{"default"}, "", "", false, Patient());
  ASSERT_FALSE(err) << err.Message();
  ASSERT_OK(c->Close());
  EXPECT_FALSE(c->Running());

  // Entry writes: "Not running", but not ErrNotRunning.
  const core::Error writes[] = {
      c->WriteEntry(NewEntry(0, 100)),
      c->WriteEntrySync(NewEntry(1, 100)),
      c->WriteBatchEntry(std::vector<EntryPtr>{NewEntry(2, 100)}),
      c->WriteDittoBlock({*NewEntry(3, 100)}),
      c->Write(entry::Timestamp{1, 0}, 100, core::Bytes()),
  };
  for (const core::Error& w : writes) {
    EXPECT_EQ(w.Message(), "Not running");
    EXPECT_FALSE(core::Is(w, ErrNotRunning));
  }
  // Sync, syncTimeout and SendIngesterState do return the ErrNotRunning sentinel.
  EXPECT_TRUE(core::Is(c->Sync(), ErrNotRunning));
  EXPECT_TRUE(core::Is(c->syncTimeout(core::Second), ErrNotRunning));
  EXPECT_TRUE(core::Is(c->SendIngesterState(IngesterState{}), ErrNotRunning));
  auto [src, serr] = c->Source();
  // Source reports "not running" in lowercase, unlike the write calls.
  EXPECT_EQ(serr.Message(), "not running");
  // A second close is answered with "Already closed" rather than success.
  EXPECT_EQ(c->Close().Message(), "Already closed");
  EXPECT_EQ(c->closeTimeout(core::Second).Message(), "Already closed");

  // Known names answer without traffic; new names need a live connection.
  auto [known, kerr] = c->NegotiateTag("default");
  EXPECT_FALSE(kerr) << kerr.Message();
  EXPECT_EQ(known, 100);
  EXPECT_TRUE(core::Is(c->NegotiateTag("fresh").err, ErrNotRunning));
  // Name checks run before the connection state is checked, so bad names get their own errors even
  // when the connection is closed.
  EXPECT_TRUE(core::Is(c->NegotiateTag("bad|name").err, ErrForbiddenTag));
  EXPECT_TRUE(core::Is(c->NegotiateTag("").err, ErrEmptyTag));
  // A closed connection has no outstanding entries left to eject.
  EXPECT_TRUE(c->ejectOutstandingEntries().empty());
}

TEST(IngestConnection, NilAndEmptySource) {
  // The free function String gives "nil" for a null connection.
  EXPECT_EQ(String(nullptr), "nil");
  // A connection built without a source reports 127.0.0.1.
  auto [p, err] = core::net::SocketPair();
  ASSERT_FALSE(err) << err.Message();
  std::shared_ptr<core::net::Conn> a = std::move(p.first);
  auto [ew, werr] = EntryWriter::NewEntryWriter(a);
  ASSERT_FALSE(werr) << werr.Message();
  // Built directly from one end of a socket pair, with an empty source IP.
  IngestConnection c(a, std::move(ew), core::IP(), {}, core::Context::Background());
  auto [src, serr] = c.Source();
  ASSERT_FALSE(serr) << serr.Message();
  EXPECT_EQ(src, localSrc);
  EXPECT_EQ(c.String(), "disconnected");  // an unnamed Unix socket has no remote address
  (void)p.second->Close();                  // the peer goes; the close below reports that
  (void)c.closeTimeout(100 * core::Millisecond);
}

TEST(IngestConnection, TagErrorsAndRefusedIngest) {
  testindexer::Options opts;
  // Makes the indexer answer the first permission query with false; the second gets true, as
  // checked below.
  opts.refuse_ingest = 1;
  // The indexer fails any negotiation of the tag named "refused".
  opts.tag_errors = {"refused"};
  auto srv = StartIndexer("tcp", "127.0.0.1:0", opts);
  ASSERT_TRUE(srv);
  auto [c, err] =
      InitializeConnection(srv->Target(), kSecret, std::vector<std::string>{"default"}, "", "", false, Patient());
  ASSERT_FALSE(err) << err.Message();
  ASSERT_OK(c->IdentifyIngester("conntest", "1.0", "uuid-1"));
  auto first = c->IngestOK();
  ASSERT_FALSE(first.err) << first.err.Message();
  EXPECT_FALSE(first.value);
  auto second = c->IngestOK();
  ASSERT_FALSE(second.err) << second.err.Message();
  EXPECT_TRUE(second.value);
  ASSERT_OK(c->configureStream(StreamConfiguration{CompressNone}));

  auto [tag, terr] = c->NegotiateTag("refused");
  EXPECT_TRUE(terr);
  // The failed tag is not recorded in the connection's tag map.
  EXPECT_FALSE(c->GetTag("refused"));
  EXPECT_TRUE(c->Running());  // a failed request leaves the closing to the caller
  ASSERT_OK(c->Close());
}

TEST(IngestConnection, SyncTimeoutGivesUpAndEjects) {
  testindexer::Options opts;
  // The indexer stops reading, so the written entry is never confirmed.
  opts.stop_reading = true;
  auto srv = StartIndexer("tcp", "127.0.0.1:0", opts);
  ASSERT_TRUE(srv);
  auto [c, err] =
      InitializeConnection(srv->Target(), kSecret, std::vector<std::string>{"default"}, "", "", false, Patient());
  ASSERT_FALSE(err) << err.Message();
  ASSERT_NO_FATAL_FAILURE(Ready(*c));
  ASSERT_OK(c->WriteEntry(NewEntry(0, 100)));
  // syncTimeout returns an error once 300 ms pass without confirmation.
  EXPECT_TRUE(c->syncTimeout(300 * core::Millisecond));
  // The entry that was written but never confirmed is handed back to the caller.
  auto out = c->ejectOutstandingEntries();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->Data.view(), "entry 0");
  (void)c->closeTimeout(100 * core::Millisecond);  // the indexer reads nothing: the close fails by design
  EXPECT_FALSE(c->Running());
}

// ---- TLS ---------------------------------------------------------------------------------------

TEST(TLSConnection, Verification) {
  // Verification on against the system's roots: our test authority is not among them.
  auto srv = StartIndexer("tls", "127.0.0.1:0");
  ASSERT_TRUE(srv);
  auto [c, err] =
      InitializeConnection(srv->Target(), kSecret, std::vector<std::string>{"default"}, "", "", true, Patient());
  EXPECT_TRUE(err);
  // The error carries the TLS library's verification failure text.
  EXPECT_NE(err.Message().find("certificate verify failed"), std::string::npos) << err.Message();
  EXPECT_EQ(c, nullptr);
}

TEST(TLSConnection, VerifiedAgainstTrustedAuthority) {
  // OpenSSL's default store honours SSL_CERT_FILE: trust the test authority.
  const char* old = std::getenv("SSL_CERT_FILE");
  // The old value is copied now, because setenv below may invalidate the pointer returned by
  // getenv.
  const std::string saved = old ? old : "";
  ASSERT_EQ(::setenv("SSL_CERT_FILE", (kCerts + "ca.pem").c_str(), 1), 0);
  {
    auto srv = StartIndexer("tls", "127.0.0.1:0");
    ASSERT_TRUE(srv);
    auto [c, err] =
        InitializeConnection(srv->Target(), kSecret, std::vector<std::string>{"default"}, "", "", true, Patient());
    EXPECT_FALSE(err) << err.Message();
    if (c) {
      ASSERT_NO_FATAL_FAILURE(Ready(*c));
      ASSERT_OK(c->WriteEntrySync(NewEntry(0, 100)));
      ASSERT_OK(c->Sync());
      ASSERT_OK(c->Close());
    }
  }
  if (old) {
    ::setenv("SSL_CERT_FILE", saved.c_str(), 1);
  } else {
    ::unsetenv("SSL_CERT_FILE");
  }
}

TEST(TLSConnection, ClientCertificate) {
  testindexer::Options opts;
  // The server demands a client certificate signed by this CA.
  opts.client_ca = kCerts + "ca.pem";
  auto srv = StartIndexer("tls", "127.0.0.1:0", opts);
  ASSERT_TRUE(srv);
  struct Row {
    const char* name;
    std::string pub, priv;
    bool ok;
  };
  const Row rows[] = {
      {"signed by the trusted authority", kCerts + "client.pem", kCerts + "client.key", true},
      {"signed by another authority", kCerts + "other_client.pem", kCerts + "other_client.key", false},
      {"only the certificate named", kCerts + "client.pem", "", false},
      {"none", "", "", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto [c, err] = InitializeConnection(srv->Target(), kSecret, std::vector<std::string>{"default"}, r.pub, r.priv,
                                         false, Patient());
    // Set-up must succeed only for the row that offers a certificate signed by the trusted CA.
    EXPECT_EQ(!err, r.ok) << err.Message();
    // A connection is returned only on success, and only then is it used and closed.
    if (c) {
      ASSERT_NO_FATAL_FAILURE(Ready(*c));
      ASSERT_OK(c->WriteEntrySync(NewEntry(0, 100)));
      ASSERT_OK(c->Sync());
      ASSERT_OK(c->Close());
    }
  }
}

TEST(TLSConnection, OneKeyFileConnectsWithoutCertificate) {
  auto srv = StartIndexer("tls", "127.0.0.1:0");
  ASSERT_TRUE(srv);
  // With only the key named, getCerts loads no certificate, and this server does not demand one,
  // so the connection succeeds.
  auto [c, err] = InitializeConnection(srv->Target(), kSecret, std::vector<std::string>{"default"}, "",
                                       kCerts + "client.key", false, Patient());
  ASSERT_FALSE(err) << err.Message();
  ASSERT_OK(c->Close());
}

// ---- Keep-alive ----------------------------------------------------------------------------------

int SockOpt(int fd, int level, int opt) {
  // -1 marks a failed getsockopt, so it cannot be mistaken for an option value of 0 or 1.
  int v = -1;
  socklen_t len = sizeof v;
  if (getsockopt(fd, level, opt, &v, &len) != 0) return -1;
  return v;
}

TEST(EnableKeepAlive, TCPAndUnix) {
  auto [ln, lerr] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(lerr) << lerr.Message();
  auto [c, derr] = core::net::DialSocket("tcp", ln->Addr().address, core::Second);
  ASSERT_FALSE(derr) << derr.Message();
  auto [s, aerr] = ln->Accept();
  ASSERT_FALSE(aerr) << aerr.Message();
  // Keep-alive is off on a freshly dialled socket.
  EXPECT_EQ(SockOpt(c->Fd(), SOL_SOCKET, SO_KEEPALIVE), 0);
  // An interval of 0 gives a 2-second keep-alive interval.
  EnableKeepAlive(c.get(), 0);
  EXPECT_EQ(SockOpt(c->Fd(), SOL_SOCKET, SO_KEEPALIVE), 1);
  EXPECT_EQ(SockOpt(c->Fd(), IPPROTO_TCP, TCP_KEEPINTVL), 2);
  EnableKeepAlive(c.get(), 7 * core::Second);
  EXPECT_EQ(SockOpt(c->Fd(), IPPROTO_TCP, TCP_KEEPINTVL), 7);

  auto [p, perr] = core::net::SocketPair();
  ASSERT_FALSE(perr) << perr.Message();
  // A Unix socket pair does not get keep-alive turned on.
  EnableKeepAlive(p.first.get(), 0);
  EXPECT_EQ(SockOpt(p.first->Fd(), SOL_SOCKET, SO_KEEPALIVE), 0);
  // A null connection is accepted and nothing happens.
  EnableKeepAlive(nullptr, 0);  // nothing to do, nothing to fail
}

TEST(EnableKeepAlive, UnderTLS) {
  auto [ln, lerr] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(lerr) << lerr.Message();
  auto [raw, derr] = core::net::DialSocket("tcp", ln->Addr().address, core::Second);
  ASSERT_FALSE(derr) << derr.Message();
  // The descriptor is saved before `raw` is moved into the TLS client, so the options can still be
  // read on it afterwards.
  const int fd = raw->Fd();
  auto [s, aerr] = ln->Accept();
  ASSERT_FALSE(aerr) << aerr.Message();
  core::net::TLSConfig scfg;
  scfg.cert_file = kCerts + "server.pem";
  scfg.key_file = kCerts + "server.key";
  core::net::TLSConfig ccfg;
  ccfg.insecure_skip_verify = true;
  const core::Deadline until = core::DeadlineAfter(testsupport::kPatience);
  core::Result<std::unique_ptr<core::net::Conn>> server;
  // Both sides of the TLS handshake block, so the server side runs on its own thread.
  std::thread t([&] { server = core::net::TLSServer(std::move(s), scfg, until); });
  auto client = core::net::TLSClient(std::move(raw), ccfg, until);
  t.join();
  ASSERT_FALSE(client.err) << client.err.Message();
  ASSERT_FALSE(server.err) << server.err.Message();
  // Called on the TLS connection, yet the options land on the underlying TCP socket.
  EnableKeepAlive(client.value.get(), 3 * core::Second);
  EXPECT_EQ(SockOpt(fd, SOL_SOCKET, SO_KEEPALIVE), 1);
  EXPECT_EQ(SockOpt(fd, IPPROTO_TCP, TCP_KEEPINTVL), 3);
}

// ---- Handshake failures ---------------------------------------------------------------------------

TEST(Handshake, WrongSecretAndRefusal) {
  {
    auto srv = StartIndexer("tcp", "127.0.0.1:0");
    ASSERT_TRUE(srv);
    // A secret that differs from the indexer's makes authentication fail with ErrFailedAuth.
    auto [c, err] = InitializeConnection(srv->Target(), "not the secret", std::vector<std::string>{"default"}, "", "",
                                         false, Patient());
    EXPECT_TRUE(core::Is(err, ErrFailedAuth)) << err.Message();
    EXPECT_EQ(c, nullptr);
  }
  {
    testindexer::Options opts;
    // An indexer that refuses authentication outright, here over a Unix socket, gives the same
    // ErrFailedAuth.
    opts.refuse_auth = true;
    testsupport::TempDir dir;
    auto srv = StartIndexer("unix", dir.path() + "/idx.sock", opts);
    ASSERT_TRUE(srv);
    auto [c, err] =
        InitializeConnection(srv->Target(), kSecret, std::vector<std::string>{"default"}, "", "", false, Patient());
    EXPECT_TRUE(core::Is(err, ErrFailedAuth)) << err.Message();
  }
}

TEST(Handshake, HungIndexerTimesOut) {
  testindexer::Options opts;
  // The indexer accepts the connection but never sends a challenge, so the client waits until its
  // 300 ms handshake deadline.
  opts.no_challenge = true;
  auto srv = StartIndexer("tcp", "127.0.0.1:0", opts);
  ASSERT_TRUE(srv);
  auto [c, err] = InitializeConnection(srv->Target(), kSecret, std::vector<std::string>{"default"}, "", "", false,
                                       NegotiateWithin(300 * core::Millisecond));
  EXPECT_TRUE(core::net::IsTimeout(err)) << err.Message();
  EXPECT_EQ(c, nullptr);
}

// A scripted indexer on a raw TCP listener: one connection, driven by `script`
// on its own thread.
class ScriptedIndexer {
 public:
  explicit ScriptedIndexer(std::function<void(core::net::Conn&)> script) {
    // Binds a free local port; Address() gives the host:port the client should dial.
    auto [ln, err] = core::net::Listen("tcp", "127.0.0.1:0");
    EXPECT_FALSE(err) << err.Message();
    ln_ = std::move(ln);
    // Accepts at most one connection; if the listener is closed first, Accept fails and the thread
    // returns.
    thread_ = std::thread([this, script = std::move(script)] {
      auto [c, aerr] = ln_->Accept();
      if (aerr) return;
      (void)c->SetDeadline(core::DeadlineAfter(testsupport::kPatience));
      script(*c);
      (void)c->Close();  // the script is done with it
    });
  }
  ~ScriptedIndexer() {
    (void)ln_->Close();  // ends an Accept that never got a connection
    // The destructor joins the thread, so values the script sets can be read safely once the
    // object is gone.
    thread_.join();
  }
  std::string Address() const { return ln_->Addr().address; }

 private:
  std::unique_ptr<core::net::Listener> ln_;
  std::thread thread_;
};

// Reads until the client closes: the bytes that arrived after the challenge.
size_t DrainUntilEOF(core::net::Conn& c, bool* eof) {
  size_t total = 0;
  uint8_t buf[512];
  for (;;) {
    auto [n, err] = c.Read(buf);
    // A negative count from Read is treated as zero bytes.
    total += static_cast<size_t>(std::max<int64_t>(n, 0));
    if (err) {
      *eof = core::Is(err, core::ErrEOF);
      return total;
    }
  }
}

TEST(Handshake, ScriptedAnswers) {
  auto [auth, herr] = GenAuthHash(kSecret);
  ASSERT_FALSE(herr);
  struct Row {
    const char* name;
    uint32_t state;
    std::string info;
    // Tags sent back in the tag response; used only for rows with STATE_AUTHENTICATED.
    TagMap tagMap;  // of the tag response (after STATE_AUTHENTICATED)
    core::Error wantIs;
    // The text to match exactly when wantIs is empty.
    std::string wantText;  // when wantIs is empty
  };
  // Rows: a not-authenticated state gives ErrFailedAuth; any other unexpected state gives an error
  // whose text is the indexer's info, even if empty; an empty tag map and a reserved tag number
  // each have their own sentinel.
  const Row rows[] = {
      {"not authenticated", STATE_NOT_AUTHENTICATED, "", {}, ErrFailedAuth, ""},
      {"unknown state", 0x1234, "indexer is shutting down", {}, {}, "indexer is shutting down"},
      {"unknown state, no info", STATE_HOT, "", {}, {}, ""},
      {"empty tag response", STATE_AUTHENTICATED, "", {}, ErrFailedTagNegotiation, ""},
      {"reserved tag number", STATE_AUTHENTICATED, "", {{"default", entry::OstrelixTagId}}, ErrReservedTagNumber, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The script plays the indexer: send a challenge, read the response, check it, send the row's
    // state and, only for STATE_AUTHENTICATED, answer one tag request.
    ScriptedIndexer idx([&](core::net::Conn& c) {
      auto [ch, cerr] = NewChallenge(auth);
      if (cerr || ch.Write(c)) return;
      ChallengeResponse resp;
      if (resp.Read(c)) return;
      // VerifyResponse returns an empty error on a match, so this checks that the client answered
      // correctly.
      EXPECT_FALSE(VerifyResponse(auth, ch, resp));
      StateResponse st;
      st.ID = r.state;
      st.Info = r.info;
      if (st.Write(c)) return;
      if (r.state != STATE_AUTHENTICATED) return;
      TagRequest treq;
      if (treq.Read(c)) return;
      TagResponse tresp;
      tresp.Count = static_cast<uint32_t>(r.tagMap.size());
      tresp.Tags.insert(r.tagMap.begin(), r.tagMap.end());
      (void)tresp.Write(c);
    });
    // NewTCPConnection takes a bare host:port and an already derived auth hash.
    auto [c, err] = NewTCPConnection(idx.Address(), auth, std::vector<std::string>{"default"}, Patient());
    ASSERT_TRUE(err);
    EXPECT_EQ(c, nullptr);
    if (r.wantIs) {
      EXPECT_TRUE(core::Is(err, r.wantIs)) << err.Message();
    } else {
      EXPECT_EQ(err.Message(), r.wantText);
    }
  }
}

TEST(Handshake, TenantTowardsOldIndexerSendsNothing) {
  auto [auth, herr] = GenAuthHash(kSecret);
  ASSERT_FALSE(herr);
  // Starts at 1 so the check below passes only if the script actually ran and counted zero bytes.
  size_t after = 1;
  bool eof = false;
  {
    ScriptedIndexer idx([&](core::net::Conn& c) {
      auto [ch, cerr] = NewChallenge(auth);
      // A challenge with version 6, which the client treats as too old for tenant authentication.
      ch.Version = 6;
      if (cerr || ch.Write(c)) return;
      // Counts every byte the client sends after the challenge, until it closes.
      after = DrainUntilEOF(c, &eof);
    });
    // The Target carries a tenant name, which is what makes this set-up ask for tenant
    // authentication.
    Target tgt{"tcp://" + idx.Address(), "tenant-a", kSecret};
    auto [c, err] =
        initConnection(tgt, std::vector<std::string>{"default"}, "", "", false, core::Context::Background(), Patient());
    EXPECT_TRUE(core::Is(err, ErrTenantAuthUnsupported)) << err.Message();
  }
  // The client sent nothing after the challenge and then closed the connection.
  EXPECT_EQ(after, 0u);
  EXPECT_TRUE(eof);  // the failed set-up closed its connection
}

TEST(Handshake, HungIndexerConnectionIsClosed) {
  bool eof = false;
  {
    // This indexer never sends a challenge; it only reads until the client closes.
    ScriptedIndexer idx([&](core::net::Conn& c) { (void)DrainUntilEOF(c, &eof); });
    auto [c, err] = InitializeConnection("tcp://" + idx.Address(), kSecret, std::vector<std::string>{"default"}, "", "",
                                         false, NegotiateWithin(200 * core::Millisecond));
    EXPECT_TRUE(core::net::IsTimeout(err)) << err.Message();
  }
  // The timed-out set-up closed its socket, so the read loop ended with EOF.
  EXPECT_TRUE(eof);
}

TEST(Handshake, TenantTowardsCurrentIndexer) {
  auto srv = StartIndexer("tcp", "127.0.0.1:0");
  ASSERT_TRUE(srv);
  Target tgt{srv->Target(), "tenant-a", kSecret};
  // The test indexer supports tenant authentication, so set-up and writes succeed.
  auto [c, err] =
      initConnection(tgt, std::vector<std::string>{"default"}, "", "", false, core::Context::Background(), Patient());
  ASSERT_FALSE(err) << err.Message();
  ASSERT_NO_FATAL_FAILURE(Ready(*c));
  ASSERT_OK(c->WriteEntrySync(NewEntry(0, *c->GetTag("default"))));
  ASSERT_OK(c->Sync());
  ASSERT_OK(c->Close());
}

// Writers, tag negotiations and synchronisations from several threads meet at
// the connection's lock; a close racing with them waits for those running.
TEST(IngestConnection, ConcurrentUseAndClose) {
  auto srv = StartIndexer("tcp", "127.0.0.1:0");
  ASSERT_TRUE(srv);
  auto [c, err] =
      InitializeConnection(srv->Target(), kSecret, std::vector<std::string>{"default"}, "", "", false, Patient());
  ASSERT_FALSE(err) << err.Message();
  ASSERT_NO_FATAL_FAILURE(Ready(*c));

  constexpr int kThreads = 4;
  constexpr int kPerThread = 100;
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  // Each thread negotiates its own tag, then writes 100 entries and syncs when i is 0, 25, 50 and
  // 75.
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const std::string name = "tag" + std::to_string(t);
      auto [tag, terr] = c->NegotiateTag(name);
      if (terr) {
        ++failures;
        return;
      }
      for (int i = 0; i < kPerThread; ++i) {
        if (c->WriteEntry(NewEntry(t * kPerThread + i, tag))) ++failures;
        if (i % 25 == 0 && c->Sync()) ++failures;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 0);
  ASSERT_OK(c->Sync());
  // 4 threads times 100 entries gives 400 entries to wait for.
  ASSERT_TRUE(srv->WaitEntries(kThreads * kPerThread, testsupport::kPatience));
  std::map<std::string, int> perTag;
  // Counting by tag shows that no thread's entries were lost or given another thread's tag.
  for (const auto& r : srv->Entries()) ++perTag[r.tag];
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(perTag["tag" + std::to_string(t)], kPerThread) << t;

  // Writers keep going while the connection is closed under them: every
  // write either went out before the close or reports "Not running".
  std::atomic<bool> stop{false};
  std::atomic<int> unexpected{0};
  std::atomic<int> written{0};
  std::vector<std::thread> writers;
  for (int t = 0; t < 2; ++t) {
    writers.emplace_back([&, t] {
      const entry::EntryTag tag = *c->GetTag("tag" + std::to_string(t));
      for (int i = 0; !stop.load(); ++i) {
        core::Error werr = c->WriteEntry(NewEntry(i, tag));
        // The only error allowed while the connection closes under the writers is "Not running".
        if (werr && werr.Message() != "Not running") ++unexpected;
        // A writer stops at its first error, since every write after the close fails the same way.
        if (werr) return;
        ++written;
      }
    });
  }
  while (written.load() < 50) std::this_thread::yield();
  ASSERT_OK(c->Close());
  // Set after the close; a writer that has not yet hit an error stops on this flag.
  stop = true;
  for (auto& th : writers) th.join();
  EXPECT_EQ(unexpected.load(), 0);
  EXPECT_FALSE(c->Running());
}

// The entry points that take an address without scheme and a derived hash.
TEST(DirectConnections, PipeAndTLS) {
  auto [auth, herr] = GenAuthHash(kSecret);
  ASSERT_FALSE(herr);
  testsupport::TempDir dir;
  auto unixSrv = StartIndexer("unix", dir.path() + "/idx.sock");
  ASSERT_TRUE(unixSrv);
  {
    auto [c, err] = NewPipeConnection(dir.path() + "/idx.sock", auth, std::vector<std::string>{"default"}, Patient());
    ASSERT_FALSE(err) << err.Message();
    // A pipe connection has no IP, so it reports localhostAddr as its source.
    EXPECT_EQ(c->Source().value, localhostAddr);
    ASSERT_NO_FATAL_FAILURE(Ready(*c));
    ASSERT_OK(c->WriteEntrySync(NewEntry(0, *c->GetTag("default"))));
    ASSERT_OK(c->Close());
  }
  {
    // A socket path that does not exist fails with default options and returns no connection.
    auto [c, err] = NewPipeConnection(dir.path() + "/nosuch.sock", auth, std::vector<std::string>{"default"});
    EXPECT_TRUE(err);
    EXPECT_EQ(c, nullptr);
  }
  testindexer::Options opts;
  opts.client_ca = kCerts + "ca.pem";
  auto tlsSrv = StartIndexer("tls", "127.0.0.1:0", opts);
  ASSERT_TRUE(tlsSrv);
  auto [certs, cerr] = getCerts(kCerts + "client.pem", kCerts + "client.key");
  ASSERT_FALSE(cerr) << cerr.Message();
  // ConnectionType strips the scheme, because NewTLSConnection takes the bare address.
  auto [parts, perr] = ConnectionType(tlsSrv->Target());
  ASSERT_FALSE(perr);
  auto [c, err] = NewTLSConnection(parts.address, auth, certs, false, std::vector<std::string>{"default"}, Patient());
  ASSERT_FALSE(err) << err.Message();
  ASSERT_NO_FATAL_FAILURE(Ready(*c));
  ASSERT_OK(c->WriteEntrySync(NewEntry(1, *c->GetTag("default"))));
  ASSERT_OK(c->Close());
  EXPECT_TRUE(unixSrv->WaitEntries(1, testsupport::kPatience));
  EXPECT_TRUE(tlsSrv->WaitEntries(1, testsupport::kPatience));
}

// -------------------------------------------------------------------------------------------------

TEST(TCPDial, LocalAddressWithoutIP) {
  std::unique_ptr<core::net::Conn> peer;
  ConnectionOptions pair;
  // The dialer is replaced by a socket pair, whose local address carries no IP; `peer` keeps the
  // other end open.
  pair.TCPDial = [&](std::string_view) -> core::Result<std::unique_ptr<core::net::Conn>> {
    auto [p, err] = core::net::SocketPair();
    if (err) return {nullptr, err};
    peer = std::move(p.second);
    return {std::move(p.first), {}};
  };
  auto [c, err] =
      InitializeConnection("tcp://10.9.9.9:4023", kSecret, std::vector<std::string>{"default"}, "", "", false, pair);
  // Set-up fails because no local IP can be parsed from the socket.
  EXPECT_TRUE(core::Is(err, ErrFailedParseLocalIP)) << err.Message();
  EXPECT_EQ(c, nullptr);
}

TEST(TCPDial, HungDialTimesOut) {
  // An indexer address where the TCP handshake never completes: the dial
  // gives up after DIAL_TIMEOUT with the socket's time-out error.
  nettest::HangingAddress hang;
  // Skipped where the helper cannot find an address that hangs.
  if (hang.address().empty()) GTEST_SKIP() << "connects to a full backlog do not hang here";
  // Default options, so the dial is bounded by DIAL_TIMEOUT rather than by kPatience.
  auto [c, err] =
      InitializeConnection("tcp://" + hang.address(), kSecret, std::vector<std::string>{"default"}, "", "", false);
  EXPECT_EQ(c, nullptr);
  EXPECT_EQ(err.Message(), "dial tcp " + hang.address() + ": i/o timeout");
  EXPECT_TRUE(core::net::IsTimeout(err));
}

TEST(TCPDial, DialErrorsComeBackAsTheyAre) {
  const core::Error refused("dial tcp 10.9.9.9:4023: connect: connection refused");
  ConnectionOptions refusing;
  // The dialer fails at once with a fixed error.
  refusing.TCPDial = [&](std::string_view) -> core::Result<std::unique_ptr<core::net::Conn>> {
    return {nullptr, refused};
  };
  auto [c, err] = InitializeConnection("tcp://10.9.9.9:4023", kSecret, std::vector<std::string>{"default"}, "", "",
                                       false, refusing);
  // The dial error comes back unchanged: equal to the one returned, not wrapped.
  EXPECT_EQ(err, refused);
}

}  // namespace
}  // namespace ingest
