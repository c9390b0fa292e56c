// The entry writer against the entry reader: the whole conversation of one
// connection (API version, identity, ingest permission, stream configuration,
// tags, entries with enumerated values, batches, a ditto block, the ingester
// state, forced confirmation, close) over a socket pair, TCP, a Unix socket
// and TLS, with and without Snappy, for each protocol version gate.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/net/socket.h"
#include "core/net/tls.h"
#include "ingest/entry_reader.h"
#include "ingest/entry_writer.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace ingest {
namespace {

using core::net::Conn;
using ConnPtr = std::unique_ptr<Conn>;

enum class Link { kSocketPair, kTCP, kUnix, kTLS };

const char* LinkName(Link l) {
  switch (l) {
    case Link::kSocketPair:
      return "socketpair";
    case Link::kTCP:
      return "tcp";
    case Link::kUnix:
      return "unix";
    case Link::kTLS:
      return "tls";
  }
  return "?";
}

// A connected pair {ingester side, indexer side}.
std::pair<ConnPtr, ConnPtr> Connect(Link link, const std::string& dir) {
  if (link == Link::kSocketPair) {
    auto [p, err] = core::net::SocketPair();
    EXPECT_FALSE(err) << err.Message();
    if (err) return {};
    return {std::move(p.first), std::move(p.second)};
  }
  const bool unix = link == Link::kUnix;
  auto [ln, lerr] = core::net::Listen(unix ? "unix" : "tcp", unix ? dir + "/ingest.sock" : "127.0.0.1:0");
  EXPECT_FALSE(lerr) << lerr.Message();
  if (lerr) return {};
  auto [c, derr] = core::net::Dial(unix ? "unix" : "tcp", ln->Addr().address, core::Second * 5);
  EXPECT_FALSE(derr) << derr.Message();
  auto [s, aerr] = ln->Accept();
  EXPECT_FALSE(aerr) << aerr.Message();
  if (derr || aerr || link != Link::kTLS) return {std::move(c), std::move(s)};

  // TLS: the server end with the test certificate, the client verifying it.
  const std::string certs = "../core/net/testdata/";
  core::net::TLSConfig scfg;
  scfg.cert_file = certs + "server.pem";
  scfg.key_file = certs + "server.key";
  core::net::TLSConfig ccfg;
  ccfg.ca_file = certs + "ca.pem";
  ccfg.server_name = "127.0.0.1";
  const core::Deadline until = core::DeadlineAfter(testsupport::kPatience);
  core::Result<ConnPtr> server;
  std::thread t([&] { server = core::net::TLSServer(std::move(s), scfg, until); });
  auto client = core::net::TLSClient(std::move(c), ccfg, until);
  t.join();
  EXPECT_FALSE(client.err) << client.err.Message();
  EXPECT_FALSE(server.err) << server.err.Message();
  return {std::move(client.value), std::move(server.value)};
}

// Numbers tags from 7 upwards, so a writer that confused names and numbers
// shows it.
class CountingTags final : public TagManager {
 public:
  core::Result<entry::EntryTag> GetAndPopulate(std::string_view name) override {
    std::lock_guard g(mu_);
    auto [it, added] = tags_.try_emplace(std::string(name), static_cast<entry::EntryTag>(7 + tags_.size()));
    return {it->second, {}};
  }

 private:
  std::mutex mu_;
  std::map<std::string, entry::EntryTag, std::less<>> tags_;
};

EntryPtr MakeEntry(int i, entry::EntryTag tag) {
  auto e = std::make_shared<entry::Entry>();
  e->TS = entry::Timestamp{63800000000 + i, (i * 7919) % 1000000000};
  e->SRC = i % 3 == 0 ? core::IP()
                      : (i % 3 == 1 ? core::IP::V4(10, 0, 0, static_cast<uint8_t>(i))
                                    : *core::IP::Parse("fe80::1:" + std::to_string(i % 1000)));
  e->Tag = tag;
  std::string data = "entry " + std::to_string(i) + " ";
  data.append(static_cast<size_t>(i * 37 % 700), static_cast<char>('a' + i % 26));
  e->Data = core::Bytes::Copy(std::string_view(data));
  if (i % 2 == 0) {
    EXPECT_FALSE(e->AddEnumeratedValueEx("n", static_cast<int64_t>(i)));
    EXPECT_FALSE(e->AddEnumeratedValueEx("host", std::string("h") + std::to_string(i)));
  }
  return e;
}

struct Gate {
  uint16_t version;
  bool snappy;
};

// What the indexer side saw.
struct Seen {
  core::Error err;
  std::vector<EntryPtr> entries;
  std::vector<std::vector<EntryPtr>> dittos;
  EntryReader::IngesterInfo info;
  uint16_t apiVersion = 0;
  std::vector<IngesterState> states;
};

// The indexer side of one connection, speaking as an indexer of protocol
// version `v`: it skips what such an indexer would not do. PING is answered
// with the next keep-alive PONG: a short interval keeps the test quick.
void Serve(std::shared_ptr<Conn> c, uint16_t v, Seen* seen) {
  EntryReaderWriterConfig cfg;
  cfg.Conn = std::move(c);
  cfg.Timeout = testsupport::kPatience;
  cfg.Timers.KeepAliveInterval = 50 * core::Millisecond;
  cfg.TagMan = std::make_shared<CountingTags>();
  auto [r, err] = NewEntryReaderEx(cfg);
  if (err) {
    seen->err = err;
    return;
  }
  std::mutex mu;
  r->AddIngesterStateCallback([&](IngesterState s) {
    std::lock_guard g(mu);
    seen->states.push_back(std::move(s));
  });
  // The client closes once its last command is answered, so the reader's
  // final acknowledgements may meet a closed socket: that is the client
  // hanging up, not a fault of the conversation (whatever was sent is
  // checked entry by entry).
  auto hungUp = [](const core::Error& e) {
    const std::string m = e.Message();
    return m.ends_with("broken pipe") || m.ends_with("connection reset by peer");
  };
  auto step = [&](core::Error e) {
    if (e && !seen->err && !hungUp(e)) seen->err = e;
    return !e;
  };
  if (!step(r->Start()) || !step(r->SetupConnection())) return;
  if (v >= MINIMUM_INGEST_OK_VERSION && !step(r->IngestOK(true))) return;
  if (v >= MINIMUM_DYN_CONFIG_VERSION && !step(r->ConfigureStream())) return;
  for (;;) {
    auto [e, rerr] = r->Read();
    if (core::Is(rerr, ErrPendingDittoBlock)) {
      auto [block, berr] = r->GetPendingDittoBlock();
      if (!step(berr)) break;
      seen->dittos.push_back(std::move(block));
      if (!step(r->AckDittoBlock())) break;
      continue;
    }
    if (core::Is(rerr, core::ErrEOF)) break;
    if (!step(rerr)) break;
    seen->entries.push_back(std::move(e));
  }
  seen->info = r->GetIngesterInfo();
  seen->apiVersion = r->GetIngesterAPIVersion();
  step(r->Close());
}

void ExpectSameEntry(const entry::Entry& got, const entry::Entry& sent, bool withEVs) {
  EXPECT_EQ(got.TS.Sec, sent.TS.Sec);
  EXPECT_EQ(got.TS.Nsec, sent.TS.Nsec);
  // The header has no form for "no source": it travels as 16 zero bytes.
  const core::IP want = sent.SRC.empty() ? core::IP::FromBytes(std::vector<uint8_t>(16, 0)) : sent.SRC;
  EXPECT_TRUE(got.SRC.Equal(want)) << got.SRC.String() << " vs " << want.String();
  EXPECT_EQ(got.Tag, sent.Tag);
  EXPECT_EQ(got.Data.view(), sent.Data.view());
  if (withEVs) {
    EXPECT_FALSE(got.EVB.Compare(sent.EVB)) << "enumerated values differ";
  } else {
    EXPECT_EQ(got.EVCount(), 0u);
  }
}

class Transport : public ::testing::TestWithParam<std::tuple<Link, Gate>> {};

TEST_P(Transport, WholeConversation) {
  const auto [link, gate] = GetParam();
  testsupport::TempDir dir("transport");
  auto [client, server] = Connect(link, dir.path());
  ASSERT_TRUE(client && server);

  Seen seen;
  std::shared_ptr<Conn> serverConn(std::move(server));
  // Joined however the test ends: a failed step below closes the writer's
  // side first, which ends the conversation.
  std::jthread indexer([&, v = gate.version] { Serve(serverConn, v, &seen); });

  std::shared_ptr<Conn> shared(std::move(client));
  // The waits for the indexer's answers are safety nets here.
  StreamTimers timers;
  timers.CommandResponseTimeout = testsupport::kPatience;
  timers.CommandReadTimeout = testsupport::kPatience;
  timers.StreamConfigReadTimeout = testsupport::kPatience;
  auto [w, werr] = EntryWriter::NewEntryWriter(shared, timers);
  ASSERT_FALSE(werr) << werr.Message();
  w->setServerVersion(gate.version);
  const uint16_t v = gate.version;

  ASSERT_FALSE(w->SendIngesterAPIVersion());
  ASSERT_FALSE(w->IdentifyIngester("transport-test", "1.2.3", "0b0e2b8e-31b4-4a44-9d5c-2a8f0c1d7e11"));
  auto [ok, okerr] = w->IngestOK();
  ASSERT_FALSE(okerr) << okerr.Message();
  EXPECT_TRUE(ok);
  StreamConfiguration sc;
  sc.Compression = gate.snappy ? CompressSnappy : CompressNone;
  ASSERT_FALSE(w->ConfigureStream(sc));

  entry::EntryTag tag = 0;
  if (v >= MINIMUM_TAG_RENEGOTIATE_VERSION) {
    auto [t, terr] = w->NegotiateTag("syslog");
    ASSERT_FALSE(terr) << terr.Message();
    EXPECT_EQ(t, 7);
    tag = t;
    auto [t2, t2err] = w->NegotiateTag("kernel");
    ASSERT_FALSE(t2err);
    EXPECT_EQ(t2, 8);
  }

  std::vector<EntryPtr> sent;
  for (int i = 0; i < 3000; ++i) {
    sent.push_back(MakeEntry(i, tag));
    ASSERT_FALSE(w->Write(sent.back())) << i;
  }
  std::vector<EntryPtr> batch;
  for (int i = 3000; i < 3500; ++i) batch.push_back(MakeEntry(i, tag));
  auto [n, berr] = w->WriteBatch(batch);
  ASSERT_FALSE(berr) << berr.Message();
  EXPECT_EQ(n, 500);
  sent.insert(sent.end(), batch.begin(), batch.end());
  ASSERT_FALSE(w->WriteSync(MakeEntry(3500, tag)));
  sent.push_back(MakeEntry(3500, tag));

  std::vector<entry::Entry> ditto;
  for (int i = 0; i < 5; ++i) ditto.push_back(*MakeEntry(9000 + i, tag));
  core::Error derr = w->WriteDittoBlock(ditto);
  if (v >= MINIMUM_DITTO_VERSION) {
    EXPECT_FALSE(derr) << derr.Message();
  } else {
    EXPECT_TRUE(derr);
  }

  IngesterState st;
  st.Name = "transport-test";
  st.Entries = 3501;
  st.Tags = {"syslog", "kernel"};
  ASSERT_FALSE(w->SendIngesterState(st));
  ASSERT_FALSE(w->Ping());
  ASSERT_FALSE(w->ForceAck());
  ASSERT_FALSE(w->Close());
  indexer.join();
  ASSERT_FALSE(seen.err) << seen.err.Message();

  ASSERT_EQ(seen.entries.size(), sent.size());
  const bool withEVs = v >= MINIMUM_INGEST_EV_VERSION;
  for (size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectSameEntry(*seen.entries[i], *sent[i], withEVs);
  }
  if (v >= MINIMUM_DITTO_VERSION) {
    ASSERT_EQ(seen.dittos.size(), 1u);
    ASSERT_EQ(seen.dittos[0].size(), ditto.size());
    for (size_t i = 0; i < ditto.size(); ++i) ExpectSameEntry(*seen.dittos[0][i], ditto[i], withEVs);
  } else {
    EXPECT_TRUE(seen.dittos.empty());
  }
  if (v >= MINIMUM_ID_VERSION) {
    EXPECT_EQ(seen.info.name, "transport-test");
    EXPECT_EQ(seen.info.version, "1.2.3");
  }
  EXPECT_EQ(seen.apiVersion, v >= MINIMUM_INGEST_OK_VERSION ? VERSION : 3);
  if (v >= MINIMUM_INGEST_STATE_VERSION) {
    ASSERT_EQ(seen.states.size(), 1u);
    EXPECT_EQ(seen.states[0].Name, "transport-test");
    EXPECT_EQ(seen.states[0].Entries, 3501u);
  } else {
    EXPECT_TRUE(seen.states.empty());
  }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Link, Gate>>& info) {
  const auto& [link, gate] = info.param;
  return std::string(LinkName(link)) + "_v" + std::to_string(gate.version) + (gate.snappy ? "_snappy" : "");
}

// Every link with and without Snappy at the current version; the older
// versions (each gate's last version without the feature) over a socket pair.
INSTANTIATE_TEST_SUITE_P(CurrentVersion, Transport,
                         ::testing::Combine(::testing::Values(Link::kSocketPair, Link::kTCP, Link::kUnix, Link::kTLS),
                                            ::testing::Values(Gate{VERSION, false}, Gate{VERSION, true})),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(OlderIndexers, Transport,
                         ::testing::Combine(::testing::Values(Link::kSocketPair),
                                            ::testing::Values(Gate{2, false}, Gate{3, false}, Gate{4, true},
                                                              Gate{5, true}, Gate{6, false}, Gate{7, true},
                                                              Gate{8, true})),
                         CaseName);

}  // namespace
}  // namespace ingest
