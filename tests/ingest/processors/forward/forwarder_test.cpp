// The forwarder preprocessor and its output forms, against listeners of the
// test (TCP, Unix, UDP).
#include "ingest/processors/forward/forwarder.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/json.h"
#include "core/net/socket.h"
#include "core/net/tls.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/forward/forwarder_encoders.h"
#include "ingest/processors/section.h"
#include "support/child_process.h"
#include "support/scoped_env.h"
#include "support/scoped_tz.h"
#include "support/temp_dir.h"
#include "support/udp_receiver.h"
#include "support/wait_for.h"

namespace ingest::processors::testing {
namespace {

using core::Second;

// A TCP or Unix listener that accepts connections one after another and
// keeps everything it reads, per connection.
class StreamSink {
 public:
  // Port 0 lets the system pick a free port, and Target reports the bound address; with read false
  // each accepted connection is held open but never read, so a peer's writes eventually stall.
  explicit StreamSink(const std::string& network = "tcp", const std::string& addr = "127.0.0.1:0", bool read = true)
      : read_(read) {
    auto [l, err] = core::net::Listen(network, addr);
    EXPECT_FALSE(err) << err.Message();
    ln_ = std::move(l);
    target_ = ln_->Addr().address;
    // The accept thread starts last because run uses ln_ at once.
    th_ = std::thread([this] { run(); });
  }
  ~StreamSink() { Stop(); }
  // Order matters: closing the listener ends Accept, setting stopping_ wakes readers parked in
  // stopCv_, closing connections ends blocking reads, and the accept thread is joined before the
  // readers because it is the one adding to readers_; a second call finds nothing left to do,
  // which keeps the destructor's call harmless.
  void Stop() {
    if (ln_) (void)ln_->Close();  // ends Accept
    {
      std::lock_guard lk(mu_);
      stopping_ = true;
      stopCv_.notify_all();
      for (auto& c : live_) (void)c->Close();  // ends the readers; a repeated close is harmless
    }
    if (th_.joinable()) th_.join();
    for (auto& t : readers_) t.join();
    readers_.clear();
    ln_.reset();
  }
  // Drops the live connections (the listener stays).
  void Kick() {
    std::lock_guard lk(mu_);
    for (auto& c : live_) (void)c->Close();  // the peer sees the connection go
  }
  const std::string& Target() const { return target_; }
  // Concatenates the per-connection buffers in accept order.
  std::string All() {
    std::lock_guard lk(mu_);
    std::string s;
    for (auto& b : bufs_) s += b;
    return s;
  }
  std::vector<std::string> Conns() {
    std::lock_guard lk(mu_);
    return bufs_;
  }

 private:
  // Each connection gets its own buffer slot idx; later emplace_back calls may move bufs_, but the
  // reader always indexes it under mu_, so the slot it writes stays valid.
  void run() {
    for (;;) {
      auto [c, err] = ln_->Accept();
      if (err) return;
      std::lock_guard lk(mu_);
      const size_t idx = bufs_.size();
      bufs_.emplace_back();
      // Shared ownership lets live_ and the reader thread each hold the connection.
      std::shared_ptr<core::net::Conn> sc(std::move(c));
      live_.push_back(sc);
      readers_.emplace_back([this, idx, conn = sc] {
        uint8_t buf[65536];
        while (read_) {
          auto [n, rerr] = conn->Read(buf);
          // Bytes that arrive together with an error are still kept before the loop ends.
          if (n > 0) {
            std::lock_guard lk2(mu_);
            bufs_[idx].append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
          }
          if (rerr) break;
        }
        // In the non-reading mode the loop never runs, so the reader parks here holding its
        // connection until Stop sets stopping_.
        if (!read_) {
          // A stalled peer: hold the connection open, reading nothing,
          // until the sink stops.
          std::unique_lock lk(mu_);
          stopCv_.wait(lk, [this] { return stopping_; });
        }
      });
    }
  }

  bool read_;
  std::unique_ptr<core::net::Listener> ln_;
  std::string target_;
  std::thread th_;
  std::vector<std::thread> readers_;
  std::mutex mu_;
  std::condition_variable stopCv_;
  bool stopping_ = false;
  // One buffer per accepted connection, in accept order; live_ holds the connections in the same
  // order.
  std::vector<std::string> bufs_;
  std::vector<std::shared_ptr<core::net::Conn>> live_;
};

// With format and delimiter left empty, the deliveries below come out as raw lines ending in a
// newline.
ForwarderConfig cfgFor(const std::string& target, const std::string& proto = "tcp", const std::string& format = "") {
  ForwarderConfig c;
  c.Target = target;
  c.Protocol = proto;
  c.Format = format;
  return c;
}

// Returns null after recording the failure, so every caller checks with ASSERT_NE before use.
std::unique_ptr<Forwarder> mustNew(ForwarderConfig c, std::shared_ptr<Tagger> tg = std::make_shared<FakeWriter>()) {
  auto f = Forwarder::New(std::move(c), std::move(tg));
  EXPECT_TRUE(f) << (f ? "" : f.error().Message());
  return f ? std::move(*f) : nullptr;
}

// ---- configuration ----------------------------------------------------------------------------

TEST(ForwarderConfig, SectionsAreNormalisedOrRefused) {
  // A plain file and a path that does not exist, for the two ways a Unix target is refused.
  testsupport::TempDir dir;
  const std::string file = dir.Write("plain", "x");
  const std::string missing = dir.path() + "/nosock";
  struct Row {
    const char* name;
    std::string body;
    std::string err;  // "" for a valid section
  };
  // A quoted format with spaces and capitals is accepted (trimmed and lowercased, as checked
  // below) while a protocol with a leading space is refused; a /33 prefix is past the 32 bits of
  // an IPv4 address.
  const Row rows[] = {
      {"no target", "Protocol = tcp\n", "Target IP:Port or Unix path required"},
      {"format in capitals between spaces", "Target = 127.0.0.1:5\nFormat = \" JSON \"\n", ""},
      {"protocol with a leading space", "Target = 127.0.0.1:5\nProtocol = \" tcp\"\n", "Unknown protocol"},
      {"xml", "Target = 127.0.0.1:5\nFormat = xml\n", "Unknown format"},
      {"no port", "Target = 127.0.0.1\n", "address 127.0.0.1: missing port in address"},
      {"unix path missing", "Protocol = unix\nTarget = " + missing + "\n",
       missing + " is not a valid Unix named socket"},
      {"unix path a file", "Protocol = unix\nTarget = " + file + "\n",
       "Path " + file + " does not point to a Unix Named socket"},
      {"bad tag", "Target = 127.0.0.1:5\nTag = \"a b\"\n", "Invalid tag name: "},
      {"prefix over 32", "Target = 127.0.0.1:5\nSource = 10.0.0.0/33\n", "invalid CIDR address: 10.0.0.0/33"},
      {"bad regex", "Target = 127.0.0.1:5\nRegex = \"(\"\n", "error parsing regexp"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto [c, err] = ForwarderLoadConfig(section(r.body));
    if (r.err.empty()) {
      EXPECT_FALSE(err) << err.Message();
    } else {
      ASSERT_TRUE(err);
      // rfind(r.err, 0) returns 0 only when the message starts with r.err.
      EXPECT_EQ(err.Message().rfind(r.err, 0), 0u) << err.Message();
    }
  }
  auto [c, err] = ForwarderLoadConfig(section("Target = 127.0.0.1:5\nFormat = \" JSON \"\n"));
  EXPECT_EQ(c.Format, "json");
  // With only a target the loader fills tcp, raw, a newline delimiter, a queue of 256 and blocking
  // mode.
  auto [d, derr] = ForwarderLoadConfig(section("Target = 127.0.0.1:5\n"));
  ASSERT_FALSE(derr);
  EXPECT_EQ(d.Protocol, "tcp");
  EXPECT_EQ(d.Format, "raw");
  EXPECT_EQ(d.Delimiter, "\n");
  EXPECT_EQ(d.Buffer, 256u);
  EXPECT_FALSE(d.Non_Blocking);
  // The marshalled record shows every field in order, with unset Tag, Regex and Source as null.
  EXPECT_EQ(*d.MarshalJSON(),
            "{\"Target\":\"127.0.0.1:5\",\"Protocol\":\"tcp\",\"Format\":\"raw\",\"Delimiter\":\"\\n\",\"Tag\":null,"
            "\"Regex\":null,\"Source\":null,\"Timeout\":0,\"Buffer\":256,\"Non_Blocking\":false,"
            "\"Insecure_Skip_TLS_Verify\":false}");
}

TEST(ForwarderConfig, RefusedTargetFailsBlockingBuildOnly) {
  // A port nobody listens on: bind one, note it, close it.
  std::string target;
  {
    // The listener closes at the end of this block, leaving a port that refuses connections.
    auto [l, err] = core::net::Listen("tcp", "127.0.0.1:0");
    ASSERT_FALSE(err);
    target = l->Addr().address;
  }
  // In blocking mode New connects at build time, so the refusal surfaces here.
  auto f = Forwarder::New(cfgFor(target), std::make_shared<FakeWriter>());
  ASSERT_FALSE(f);
  EXPECT_NE(f.error().Message().find("connection refused"), std::string::npos) << f.error().Message();
  // Non-blocking mode builds without connecting and accepts entries; the first Close reports
  // ErrCanceled and any later Close reports ErrClosed.
  ForwarderConfig nb = cfgFor(target);
  nb.Non_Blocking = true;
  auto g = mustNew(nb);
  ASSERT_NE(g, nullptr);
  (void)g->Process(makeEntries({"a"}));
  EXPECT_TRUE(core::Is(g->Close(), core::ErrCanceled));  // still dialling when the wait ran out
  EXPECT_TRUE(core::Is(g->Close(), ErrClosed));
}

// ---- filters ----------------------------------------------------------------------------------

TEST(ForwarderFilter, TagRegexAndSource) {
  // A UDP receiver gives New a usable target; filter is then called directly for each entry,
  // without sending it.
  testsupport::UdpReceiver rx;
  auto tg = std::make_shared<FakeWriter>();
  // Tag 0 is "default", the tag entries built with an empty tag name get.
  ASSERT_EQ(tg->NegotiateTag("default").value, 0);
  ASSERT_FALSE(tg->NegotiateTag("web").err);
  struct Ent {
    std::string data;
    std::string tag;  // "" for tag 0
    std::string src;  // "" for none
    bool want;
  };
  struct Row {
    const char* name;
    std::string section;
    std::vector<Ent> ents;
  };
  // With Source set, an entry without a source never passes; a mapped IPv6 address matches the
  // plain IPv4 one; any one of several regexes may match, anywhere unless anchored; tag, regex and
  // source must all hold at once.
  const Row rows[] = {
      {"no filters", "", {{"a", "", "", true}, {"b", "web", "10.0.0.1", true}}},
      {"single address",
       "Source = 10.1.2.3\n",
       {{"a", "", "10.1.2.3", true}, {"b", "", "10.1.2.4", false}, {"c", "", "", false}}},
      {"network", "Source = 10.0.0.0/8\n", {{"a", "", "10.200.0.1", true}, {"b", "", "11.0.0.1", false}}},
      {"mapped address",
       "Source = \" ::ffff:10.1.2.3 \"\n",
       {{"a", "", "10.1.2.3", true}, {"b", "", "10.1.2.2", false}}},
      {"v6 network", "Source = 2001:db8::/32\n", {{"a", "", "2001:db8::1", true}, {"b", "", "10.0.0.1", false}}},
      {"tag and regex",
       "Tag = web\nRegex = ^GET\nRegex = POST\n",
       {{"GET /", "web", "", true},
        {"x POST", "web", "", true},
        {"PUT /", "web", "", false},
        {"GET /", "", "", false}}},
      {"tag regex and source",
       "Tag = web\nRegex = GET\nSource = 10.0.0.0/8\n",
       {{"GET", "web", "10.0.0.9", true}, {"GET", "web", "", false}, {"GET", "web", "12.0.0.1", false}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto [c, err] = ForwarderLoadConfig(section("Target = " + rx.Target() + "\nProtocol = udp\n" + r.section));
    ASSERT_FALSE(err) << err.Message();
    auto f = mustNew(c, tg);
    ASSERT_NE(f, nullptr);
    for (const Ent& e : r.ents) {
      // tagOf turns the tag name back into the number the tagger gave it.
      auto ent = makeEntry(e.data, e.tag.empty() ? 0 : tg->tagOf(e.tag));
      if (!e.src.empty()) ent->SRC = *core::IP::Parse(e.src);
      EXPECT_EQ(f->filter(*ent), e.want) << e.data << " " << e.src;
    }
    EXPECT_FALSE(f->Close());
  }
}

// ---- output forms -----------------------------------------------------------------------------

// Keeps what is written and counts the writes.
struct stringWriter final : core::Writer {
  std::string out;
  int writes = 0;
  // Appends everything and reports the full length; writes counts the calls, letting each form be
  // checked to make one Write per entry.
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    ++writes;
    out.append(reinterpret_cast<const char*>(p.data()), p.size());
    return {static_cast<int64_t>(p.size()), {}};
  }
};

EntryPtr stamped(std::string_view data, int64_t unixSec, int64_t nsec, entry::EntryTag tag = 0) {
  auto e = makeEntry(data, tag);
  e->TS = entry::Timestamp::UnixTime(unixSec, nsec);
  return e;
}

TEST(ForwarderEncoders, RecordsPerForm) {
  // UTC keeps the syslog times and the nonzero JSON times below in Z form.
  testsupport::ScopedTZ utc("UTC");
  auto tg = std::make_shared<FakeWriter>();
  ASSERT_EQ(tg->NegotiateTag("default").value, 0);
  const entry::EntryTag web = tg->NegotiateTag("web").value;
  // A 49-byte tag name, which the syslog form cuts to 48 bytes; the accented name is non-ASCII and
  // becomes "-".
  const entry::EntryTag long49 = tg->NegotiateTag(std::string(49, 'x')).value;
  const entry::EntryTag accent = tg->NegotiateTag("caf\xc3\xa9").value;
  const entry::EntryTag unknown = 999;

  // A default entry: no data, the zero time, tag 0 and no source.
  auto noData = std::make_shared<entry::Entry>();
  auto withAll = stamped("<hi>", 1700000000, 123456789, web);
  withAll->SRC = *core::IP::Parse("10.1.2.3");
  ASSERT_FALSE(withAll->AddEnumeratedValueEx("k", entry::NativeValue(std::string("v<&>"))));
  // Unlike noData this entry has empty data, which JSON keeps apart as "" rather than null;
  // resetting TS gives the zero time 0001-01-01.
  auto v6 = stamped("", 0, 0, web);
  v6->SRC = *core::IP::Parse("2001:db8::1");
  v6->TS = entry::Timestamp{};

  struct Row {
    const char* name;
    std::string format;
    std::string delim;
    EntryPtr ent;
    std::string want;
  };
  const Row rows[] = {
      {"raw", "raw", "\n", makeEntry("abc"), "abc\n"},
      {"raw no data", "raw", "\n", noData, "\n"},
      {"raw delimiter kept in data", "raw", "|", makeEntry("a|b"), "a|b|"},
      {"json empty entry", "json", "", noData,
       "{\"TS\":\"0001-01-01T00:00:00Z\",\"SRC\":\"\",\"Data\":null,\"EVB\":[],\"Tag\":\"default\"}\n"},
      {"json empty data", "json", "", v6,
       "{\"TS\":\"0001-01-01T00:00:00Z\",\"SRC\":\"2001:db8::1\",\"Data\":\"\",\"EVB\":[],\"Tag\":\"web\"}\n"},
      {"json all members", "json", "", withAll,
       "{\"TS\":\"2023-11-14T22:13:20.123456789Z\",\"SRC\":\"10.1.2.3\",\"Data\":\"PGhpPg==\","
       "\"EVB\":[{\"Name\":\"k\",\"Value\":\"v\\u003c\\u0026\\u003e\"}],\"Tag\":\"web\"}\n"},
      {"json unknown tag", "json", "", makeEntry("x", unknown),
       "{\"TS\":\"0001-01-01T00:00:00Z\",\"SRC\":\"\",\"Data\":\"eA==\",\"EVB\":[],\"Tag\":\"\"}\n"},
      {"syslog zero time", "syslog", "", makeEntry("hello", web),
       "<134>1 0001-01-01T00:00:00Z ostrelix web - - - hello\n"},
      {"syslog nanoseconds cut to six digits", "syslog", "", stamped("m", 1700000000, 123456789, web),
       "<134>1 2023-11-14T22:13:20.123456Z ostrelix web - - - m\n"},
      {"syslog trailing zeros dropped", "syslog", "", stamped("m", 1700000000, 500000000, web),
       "<134>1 2023-11-14T22:13:20.5Z ostrelix web - - - m\n"},
      {"syslog CR LF", "syslog", "", makeEntry("a\r\nb\nc", web),
       "<134>1 0001-01-01T00:00:00Z ostrelix web - - - a#015#012b#012c\n"},
      {"syslog empty data", "syslog", "", noData, "<134>1 0001-01-01T00:00:00Z ostrelix default - - - \n"},
      {"syslog unknown tag", "syslog", "", makeEntry("m", unknown), "<134>1 0001-01-01T00:00:00Z ostrelix - - - - m\n"},
      {"syslog 49-byte tag", "syslog", "", makeEntry("m", long49),
       "<134>1 0001-01-01T00:00:00Z ostrelix " + std::string(48, 'x') + " - - - m\n"},
      {"syslog non-ASCII tag", "syslog", "", makeEntry("m", accent),
       "<134>1 0001-01-01T00:00:00Z ostrelix - - - - m\n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    stringWriter w;
    // newEncoder takes the form, the writer, the delimiter and the tagger for tag names, and
    // returns an expected.
    auto enc = newEncoder(r.format, &w, r.delim, tg);
    ASSERT_TRUE(enc);
    ASSERT_FALSE((*enc)->Encode(*r.ent));
    EXPECT_EQ(w.writes, 1);
    const std::string& got = w.out;
    EXPECT_EQ(got, r.want);
  }
}

TEST(ForwarderEncoders, ErrorsAndLateTagNames) {
  auto tg = std::make_shared<FakeWriter>();
  ASSERT_EQ(tg->NegotiateTag("default").value, 0);
  // A null writer and an unknown form are both refused at construction, each with its own error.
  EXPECT_TRUE(core::Is(newEncoder("json", nullptr, "", tg).error(), ErrInvalidWriter));
  auto [pair, perr] = core::net::SocketPair();
  ASSERT_FALSE(perr);
  EXPECT_TRUE(core::Is(newEncoder("xml", pair.first.get(), "", tg).error(), ErrUnknownFormat));
  // A socket pair supplies a real writer; the test then uses Append, which builds text in a
  // string.
  auto enc = *newEncoder("json", pair.first.get(), "", tg);
  // Year 10000 cannot be written as JSON: an error and nothing appended.
  auto far = stamped("x", 253402300800, 0);
  std::string out = "keep";
  // Append reports an error and leaves the string it was given untouched.
  EXPECT_TRUE(enc->Append(*far, out));
  EXPECT_EQ(out, "keep");
  // A tag the tagger learns later is named once it knows it.
  out.clear();
  ASSERT_FALSE(enc->Append(*makeEntry("x", 1), out));
  EXPECT_NE(out.find("\"Tag\":\"\""), std::string::npos) << out;
  // The same encoder names tag 1 once the tagger has it, so names are looked up for each record,
  // not fixed when the encoder is built.
  ASSERT_EQ(tg->NegotiateTag("late").value, 1);
  out.clear();
  ASSERT_FALSE(enc->Append(*makeEntry("x", 1), out));
  EXPECT_NE(out.find("\"Tag\":\"late\""), std::string::npos) << out;
}

// ---- delivery ---------------------------------------------------------------------------------

TEST(ForwarderDelivery, TcpAndUnixDeliverEveryEntryInOrder) {
  testsupport::TempDir dir;
  // The same check over TCP and over a Unix socket placed in the temporary directory.
  for (const std::string proto : {"tcp", "unix"}) {
    SCOPED_TRACE(proto);
    StreamSink sink(proto, proto == "tcp" ? "127.0.0.1:0" : dir.path() + "/s.sock");
    auto f = mustNew(cfgFor(sink.Target(), proto));
    ASSERT_NE(f, nullptr);
    std::string want;
    // Twenty batches of fifty numbered entries; want holds their data in order, each line ending
    // in the newline delimiter.
    for (int b = 0; b < 20; ++b) {
      std::vector<EntryPtr> batch;
      for (int i = 0; i < 50; ++i) {
        const std::string d = "entry-" + std::to_string(b * 50 + i);
        want += d + "\n";
        batch.push_back(makeEntry(d));
      }
      auto [out, err] = f->Process(batch);
      EXPECT_FALSE(err);
      // Process returns the same batch it was given.
      EXPECT_EQ(out, batch);  // the same entries come back
    }
    EXPECT_FALSE(f->Close());
    // Waits for at least the expected length, then compares, so both loss and reordering fail.
    EXPECT_TRUE(testsupport::WaitFor([&] { return sink.All().size() >= want.size(); }, testsupport::kPatience));
    EXPECT_EQ(sink.All(), want);
    EXPECT_EQ(f->Dropped(), 0u);
  }
}

// A record with MarshalJSON that is not a forwarder config, used to make Config refuse an unknown
// type.
struct otherRecord {
  std::expected<std::string, core::Error> MarshalJSON() const { return std::string("{}"); }
};

// Config stops the running sender and starts one for the new record; a
// record it cannot use leaves the forwarder closed.
TEST(ForwarderDelivery, ConfigRebuildsTheSender) {
  StreamSink first, second;
  auto f = mustNew(cfgFor(first.Target()));
  ASSERT_NE(f, nullptr);
  // An empty LoadedConfig is refused with ErrNilConfig; a foreign record with the unknown-type
  // message.
  EXPECT_TRUE(core::Is(f->Config(LoadedConfig{}), ErrNilConfig));
  EXPECT_TRUE(
      f->Config(LoadedConfig::Of(otherRecord{})).Message().starts_with("Invalid configuration, unknown type type "));
  ASSERT_FALSE(f->Process(makeEntries({"one"})).err);
  ForwarderConfig c = cfgFor(second.Target(), "tcp", "syslog");
  c.Delimiter = "|";
  // The new sender uses the second sink and the syslog form; its record still ends in a newline
  // despite the "|" delimiter, as the check on " two\n" shows.
  ASSERT_FALSE(f->Config(LoadedConfig::Of(c)));
  ASSERT_FALSE(f->Process(makeEntries({"two"})).err);
  EXPECT_TRUE(testsupport::WaitFor([&] { return first.All() == "one\n"; }, testsupport::kPatience)) << first.All();
  EXPECT_FALSE(f->Close());
  EXPECT_TRUE(testsupport::WaitFor([&] { return second.All().ends_with(" two\n"); }, testsupport::kPatience))
      << second.All();
  EXPECT_TRUE(second.All().starts_with("<134>1 ")) << second.All();

  // A config without a target fails and leaves the forwarder closed: Process still returns the
  // entry without error, and Close reports ErrClosed.
  EXPECT_EQ(f->Config(LoadedConfig::Of(cfgFor(""))).Message(), ErrMissingTarget.Message());
  auto [out, err] = f->Process(makeEntries({"three"}));
  EXPECT_FALSE(err);
  EXPECT_EQ(out.size(), 1u);
  EXPECT_TRUE(core::Is(f->Close(), ErrClosed));
}

TEST(ForwarderDelivery, ListenerRestartedMidStreamGetsWholeEntries) {
  StreamSink sink;
  auto f = mustNew(cfgFor(sink.Target(), "tcp", "json"));
  ASSERT_NE(f, nullptr);
  int sent = 0;
  // One Process call per entry, numbered from sent, so the data value of every entry is known
  // later.
  auto sendSome = [&](int n) {
    for (int i = 0; i < n; ++i) (void)f->Process({makeEntry("e" + std::to_string(sent++))});
  };
  sendSome(100);
  ASSERT_TRUE(
      testsupport::WaitFor([&] { return sink.All().find("\"ZTk5\"") != std::string::npos; }, testsupport::kPatience));
  sink.Kick();
  // Writes into the dropped connection fail sooner or later; the sender
  // reconnects and sends them again.
  for (int round = 0; round < 50 && sink.Conns().size() < 2; ++round) sendSome(20);
  ASSERT_TRUE(testsupport::WaitFor([&] { return sink.Conns().size() >= 2; }, testsupport::kPatience));
  sendSome(10);
  EXPECT_FALSE(f->Close());
  // The last entry's data in Base64, the form the JSON Data member uses.
  const std::string last = core::Base64(core::Bytes::Copy("e" + std::to_string(sent - 1)).span());
  ASSERT_TRUE(testsupport::WaitFor([&] { return sink.All().find(last) != std::string::npos; }, testsupport::kPatience));
  sink.Stop();
  const auto conns = sink.Conns();
  // Every connection after the first starts at a record boundary and holds
  // only whole lines.
  for (size_t i = 1; i < conns.size(); ++i) {
    if (conns[i].empty()) continue;
    EXPECT_EQ(conns[i].front(), '{') << conns[i].substr(0, 40);
    EXPECT_EQ(conns[i].back(), '\n');
  }
}

TEST(ForwarderDelivery, UdpDropsWhatItCannotSendAndGoesOn) {
  testsupport::UdpReceiver rx;
  {
    // One datagram per entry, data and delimiter together, whatever the size.
    auto f = mustNew(cfgFor(rx.Target(), "udp"));
    ASSERT_NE(f, nullptr);
    (void)f->Process({makeEntry(std::string(4095, 'a')), makeEntry(std::string(4096, 'b'))});
    EXPECT_EQ(rx.Recv(), std::string(4095, 'a') + "\n");
    EXPECT_EQ(rx.Recv(), std::string(4096, 'b') + "\n");
    // A 70 KB entry is too large for a datagram: dropped, the next delivered.
    (void)f->Process({makeEntry(std::string(70 * 1024, 'c')), makeEntry("next")});
    EXPECT_EQ(rx.Recv(), "next\n");
    EXPECT_EQ(f->Dropped(), 1u);
    EXPECT_FALSE(f->Close());
  }
  {
    // An entry the JSON form cannot hold: dropped, the next delivered.
    auto f = mustNew(cfgFor(rx.Target(), "udp", "json"));
    ASSERT_NE(f, nullptr);
    (void)f->Process({stamped("far", 253402300800, 0), makeEntry("ok")});
    auto got = rx.Recv();
    ASSERT_TRUE(got);
    // The check looks for the Data value of the entry after the dropped one.
    EXPECT_NE(got->find("\"b2s=\""), std::string::npos) << *got;
    EXPECT_EQ(f->Dropped(), 1u);
    EXPECT_FALSE(f->Close());
  }
}

TEST(ForwarderDelivery, StalledPeer) {
  // A peer that never reads, so the kernel buffers fill and the sender's write stalls.
  StreamSink sink("tcp", "127.0.0.1:0", /*read=*/false);
  const std::string big(256 * 1024, 'z');
  {
    // Non-blocking: Process never waits; what finds no room is counted.
    ForwarderConfig c = cfgFor(sink.Target());
    c.Non_Blocking = true;
    // A queue of four entries, so drops begin soon once the sender stops draining.
    c.Buffer = 4;
    auto f = mustNew(c);
    ASSERT_NE(f, nullptr);
    // Until the peer's buffers must be full (64 entries, 16 MiB, taken) or
    // drops show the sender stuck.
    for (uint64_t i = 0; i - f->Dropped() < 64 && f->Dropped() < 200; ++i) {
      auto [out, err] = f->Process({makeEntry(big)});
      EXPECT_EQ(out.size(), 1u);
    }
    EXPECT_GT(f->Dropped(), 0u);
    // Close gives up after its Timeout and ends the stuck write.
    const core::Error cerr = f->Close();
    EXPECT_TRUE(core::Is(cerr, core::ErrCanceled)) << cerr.Message();
  }
  {
    // Blocking: the wait for room ends with the caller's context.
    ForwarderConfig c = cfgFor(sink.Target());
    // A queue of one, so a single stuck entry leaves no room.
    c.Buffer = 1;
    auto f = mustNew(c);
    ASSERT_NE(f, nullptr);
    // Each call may wait 2 s for room: plenty while the sender still moves
    // entries into the socket, and the end of the wait once the peer's
    // buffers are full and the sender is stuck in its write.
    for (int i = 0; i < 200 && f->Dropped() == 0; ++i) {
      // Each call gets its own 2-second deadline through the Process overload that takes a
      // context.
      auto [ctx, cancel] = core::WithTimeout(core::Context::Background(), 2 * Second);
      auto [out, err] = f->Process(ctx, {makeEntry(big)});
      EXPECT_EQ(out.size(), 1u);
      EXPECT_FALSE(err);
    }
    // The loop ends at the first drop, and that drop returned no error from Process.
    EXPECT_EQ(f->Dropped(), 1u);
    EXPECT_TRUE(core::Is(f->Close(), core::ErrCanceled));
  }
}

TEST(ForwarderDelivery, ClosedForwarderQueuesNothing) {
  StreamSink sink;
  auto f = mustNew(cfgFor(sink.Target()));
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->Close());
  auto batch = makeEntries({"a", "b"});
  // A null entry in the middle checks that nulls, too, are handed back in place.
  batch.insert(batch.begin() + 1, nullptr);
  auto [out, err] = f->Process(batch);
  EXPECT_FALSE(err);
  EXPECT_EQ(out, batch);
  EXPECT_TRUE(core::Is(f->Close(), ErrClosed));
  // Nothing reached the sink, since the forwarder was closed before Process.
  EXPECT_EQ(sink.All(), "");
}

TEST(ForwarderDelivery, ConcurrentClosesStopOnce) {
  StreamSink sink;
  // Twenty rounds against one sink, each closing a new forwarder from three threads at once.
  for (int round = 0; round < 20; ++round) {
    auto f = mustNew(cfgFor(sink.Target()));
    ASSERT_NE(f, nullptr);
    std::atomic<int> second{0};
    std::vector<std::thread> ts;
    for (int i = 0; i < 3; ++i) {
      ts.emplace_back([&] {
        if (core::Is(f->Close(), ErrClosed)) second.fetch_add(1);
      });
    }
    for (auto& t : ts) t.join();
    // Exactly one of the three Close calls does the stopping; the other two get ErrClosed.
    EXPECT_EQ(second.load(), 2);
  }
}

// A TLS listener with the test server certificate (names localhost,
// 127.0.0.1 and ::1) on all IPv4 addresses; keeps what it reads.
class TLSSink {
 public:
  TLSSink() {
    auto [l, err] = core::net::Listen("tcp", "0.0.0.0:0");
    EXPECT_FALSE(err);
    ln_ = std::move(l);
    port_ = std::to_string(ln_->Addr().port);
    th_ = std::thread([this] {
      for (;;) {
        auto [c, aerr] = ln_->Accept();
        if (aerr) return;
        core::net::TLSConfig tc;
        tc.cert_file = kCerts + "server.pem";
        tc.key_file = kCerts + "server.key";
        // The handshake must finish within kPatience; on failure the connection is given up and
        // the next Accept runs.
        auto [t, terr] = core::net::TLSServer(std::move(c), tc, core::DeadlineAfter(testsupport::kPatience));
        if (terr) continue;
        uint8_t buf[4096];
        // Connections are read one at a time; the next Accept waits until this peer closes.
        for (;;) {
          auto [n, rerr] = t->Read(buf);
          if (n > 0) {
            std::lock_guard lk(mu_);
            got_.append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
          }
          if (rerr) break;
        }
      }
    });
  }
  ~TLSSink() {
    (void)ln_->Close();  // ends Accept
    // The join waits for a connection still being read, since its read loop ends only when the
    // peer closes.
    th_.join();
  }
  std::string Target(const std::string& host) const { return host + ":" + port_; }
  std::string Got() {
    std::lock_guard lk(mu_);
    return got_;
  }

  // The path is relative to the test's working directory.
  static inline const std::string kCerts = "../../core/net/testdata/";

 private:
  std::unique_ptr<core::net::Listener> ln_;
  std::string port_;
  std::thread th_;
  std::mutex mu_;
  std::string got_;
};

TEST(ForwarderDelivery, TLSVerifiesTheTargetHost) {
  TLSSink sink;
  {
    // Against the system's roots the test authority is unknown.
    auto f = Forwarder::New(cfgFor(sink.Target("127.0.0.1"), "tls"), std::make_shared<FakeWriter>());
    ASSERT_FALSE(f);
    EXPECT_NE(f.error().Message().find("certificate verify failed"), std::string::npos) << f.error().Message();
  }
  {
    // Insecure: any certificate.
    ForwarderConfig c = cfgFor(sink.Target("127.0.0.1"), "tls");
    c.Insecure_Skip_TLS_Verify = true;
    auto f = mustNew(c);
    ASSERT_NE(f, nullptr);
    (void)f->Process({makeEntry("insecure")});
    EXPECT_FALSE(f->Close());
  }
  testsupport::ScopedEnv env;
  // SSL_CERT_FILE points the root set at the test authority for the rest of the test.
  env.Set("SSL_CERT_FILE", TLSSink::kCerts + "ca.pem");
  {
    // Trusted authority, the host of Target on the certificate.
    auto f = mustNew(cfgFor(sink.Target("127.0.0.1"), "tls"));
    ASSERT_NE(f, nullptr);
    (void)f->Process({makeEntry("verified")});
    EXPECT_FALSE(f->Close());
  }
  {
    // Trusted authority, but 127.0.0.2 is not a name of the certificate.
    auto f = Forwarder::New(cfgFor(sink.Target("127.0.0.2"), "tls"), std::make_shared<FakeWriter>());
    EXPECT_FALSE(f);
  }
  // Only the insecure and verified entries arrive, in that order.
  EXPECT_TRUE(testsupport::WaitFor([&] { return sink.Got() == "insecure\nverified\n"; }, testsupport::kPatience))
      << sink.Got();
}

// ---- outside readers of the output forms ------------------------------------------------------

// Python's json reads every JSON line back: members in order, Data as
// Base64 of the exact bytes (null and "" kept apart), escaped characters
// decoded, EVB as an array, tag names as the tagger knew them at the time.
TEST(ForwarderOracles, JsonLinesReadByPython) {
  const std::string python = "/usr/bin/python3";
  // The test is skipped unless python3 exists at this fixed path.
  if (::access(python.c_str(), X_OK) != 0) GTEST_SKIP() << "python3 is not installed";
  // New York time shows JSON times in local offset form (-05:00), while the zero time stays Z.
  testsupport::ScopedTZ tz("America/New_York");
  auto tg = std::make_shared<FakeWriter>();
  ASSERT_EQ(tg->NegotiateTag("default").value, 0);
  const entry::EntryTag web = tg->NegotiateTag("web").value;

  // The length argument keeps the embedded NUL; the data ends with a lone 0xc3 byte, which is not
  // valid UTF-8.
  auto binary = stamped(std::string("\x00\xff<a&b>\xc3", 8), 1700000000, 123456789, web);
  binary->SRC = *core::IP::Parse("2001:db8::1");
  ASSERT_FALSE(binary->AddEnumeratedValueEx("html", entry::NativeValue(std::string("<tag>&\xe2\x80\xa8\xff"))));
  ASSERT_FALSE(binary->AddEnumeratedValueEx("n", entry::NativeValue(int64_t{-42})));
  ASSERT_FALSE(binary->AddEnumeratedValueEx("ok", entry::NativeValue(true)));
  auto v4 = stamped("", 1700000000, 500000000, web);
  // The mapped IPv6 address comes out as plain 10.1.2.3.
  v4->SRC = *core::IP::Parse("::ffff:10.1.2.3");

  stringWriter w;
  auto enc = *newEncoder("json", &w, "", tg);
  ASSERT_FALSE(enc->Encode(entry::Entry{}));
  ASSERT_FALSE(enc->Encode(*binary));
  ASSERT_FALSE(enc->Encode(*v4));
  // Tag 2 has no name yet, so this line's Tag is "", and the next, after NegotiateTag, is "late".
  ASSERT_FALSE(enc->Encode(*makeEntry("x", 2)));  // a number the tagger does not know yet
  ASSERT_EQ(tg->NegotiateTag("late").value, 2);
  ASSERT_FALSE(enc->Encode(*makeEntry("x", 2)));
  // The raw output holds no <, > or & anywhere, Data and EVB values included.
  EXPECT_EQ(w.out.find_first_of("<>&"), std::string::npos) << "HTML characters escaped everywhere";

  testsupport::TempDir dir;
  const std::string file = dir.Write("lines.json", w.out);
  // The script keeps member order through object_pairs_hook and prints, per line: the key list,
  // TS, SRC, Data as hex or "null", the EVB pairs as name=JSON value and Tag.
  const char* script = R"(
import base64, json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    pairs = json.loads(line, object_pairs_hook=lambda p: p)
    d = dict(pairs)
    data = "null" if d["Data"] is None else base64.b64decode(d["Data"], validate=True).hex()
    evb = ",".join("%s=%s" % (dict(v)["Name"], json.dumps(dict(v)["Value"])) for v in d["EVB"])
    print("|".join([",".join(k for k, _ in pairs), d["TS"], d["SRC"], data, "[" + evb + "]", d["Tag"]]))
)";
  testsupport::Child py(python, {"-c", script, file});
  ASSERT_EQ(py.Wait(), 0) << py.err;
  const std::string keys = "TS,SRC,Data,EVB,Tag";
  // An absent Data prints as null and an empty one as nothing, keeping the two apart.
  EXPECT_EQ(py.out, keys + "|0001-01-01T00:00:00Z||null|[]|default\n" +  //
                        keys + "|2023-11-14T17:13:20.123456789-05:00|2001:db8::1|00ff3c6126623ec3|" +
                        "[html=\"<tag>&\\u2028\\ufffd\",n=-42,ok=true]|web\n" +  //
                        keys + "|2023-11-14T17:13:20.5-05:00|10.1.2.3||[]|web\n" +  //
                        keys + "|0001-01-01T00:00:00Z||78|[]|\n" +                    //
                        keys + "|0001-01-01T00:00:00Z||78|[]|late\n");
}

// A syslog daemon of the system takes the syslog form over TCP and UDP and
// finds one record per entry, its fields as sent.
TEST(ForwarderOracles, SyslogLinesReadByRsyslog) {
  const std::string rsyslogd = "/usr/sbin/rsyslogd";
  if (::access(rsyslogd.c_str(), X_OK) != 0) GTEST_SKIP() << "rsyslog is not installed";
  testsupport::TempDir dir;
  // Binds port 0 on loopback, reads the assigned port and closes it, so another process could take
  // the port before rsyslogd binds it.
  auto freePort = [](int type) {
    const int fd = ::socket(AF_INET, type, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len), 0);
    ::close(fd);
    return std::to_string(ntohs(a.sin_port));
  };
  const std::string tcpPort = freePort(SOCK_STREAM), udpPort = freePort(SOCK_DGRAM);
  const std::string out = dir.path() + "/out.log";
  // TCP and UDP inputs on loopback; the template writes the timestamp, hostname, app name and
  // message between bars, so each field the forwarder sent can be compared.
  const std::string conf =
      dir.Write("rsyslog.conf", "global(workDirectory=\"" + dir.path() +
                                    "\")\n"
                                    "module(load=\"imtcp\")\nmodule(load=\"imudp\")\n"
                                    "input(type=\"imtcp\" address=\"127.0.0.1\" port=\"" +
                                    tcpPort + "\")\ninput(type=\"imudp\" address=\"127.0.0.1\" port=\"" + udpPort +
                                    "\")\n"
                                    "template(name=\"t\" type=\"string\" "
                                    "string=\"%timestamp:::date-rfc3339%|%hostname%|%app-name%|%msg%|\\n\")\n"
                                    "*.* action(type=\"omfile\" file=\"" +
                                    out + "\" template=\"t\")\n");
  // -n keeps rsyslogd in the foreground as the test's child, -f selects the config and -i puts its
  // pid file in the temporary directory.
  testsupport::Child daemon(rsyslogd, {"-n", "-f", conf, "-i", dir.path() + "/rsyslogd.pid"});
  // Ready once its TCP port takes connections.
  ASSERT_TRUE(testsupport::WaitFor(
      [&] { return !core::net::Dial("tcp", "127.0.0.1:" + tcpPort, Second).err || daemon.Ended(); }, 60 * Second));
  ASSERT_FALSE(daemon.Ended()) << "rsyslogd ended at start";

  testsupport::ScopedTZ utc("UTC");
  auto tg = std::make_shared<FakeWriter>();
  ASSERT_EQ(tg->NegotiateTag("default").value, 0);
  const entry::EntryTag web = tg->NegotiateTag("web").value;
  const entry::EntryTag long49 = tg->NegotiateTag(std::string(49, 'x')).value;
  const entry::EntryTag accent = tg->NegotiateTag("caf\xc3\xa9").value;
  // Per protocol: a multi-line message, empty data, the unknown tag 999, the 49-byte tag and the
  // non-ASCII tag; 1000 ns appears as .000001.
  auto entries = [&](const std::string& via) {
    return std::vector<EntryPtr>{
        stamped(via + " line one\r\nline two\n", 1700000000, 123456789, web),
        stamped("", 1700000000, 0, web),
        stamped(via + " unknown", 1700000000, 1000, 999),
        stamped(via + " long", 1700000000, 1000, long49),
        stamped(via + " accent", 1700000000, 1000, accent),
    };
  };
  // The lines as rsyslog writes them, with the same #015 and #012 escapes, the 48-byte tag and "-"
  // for the unknown and non-ASCII tags.
  auto want = [](const std::string& via) {
    return std::vector<std::string>{
        "2023-11-14T22:13:20.123456Z|ostrelix|web|" + via + " line one#015#012line two#012|",
        "2023-11-14T22:13:20Z|ostrelix|web||",
        "2023-11-14T22:13:20.000001Z|ostrelix|-|" + via + " unknown|",
        "2023-11-14T22:13:20.000001Z|ostrelix|" + std::string(48, 'x') + "|" + via + " long|",
        "2023-11-14T22:13:20.000001Z|ostrelix|-|" + via + " accent|",
    };
  };
  std::vector<std::string> wanted;
  // TCP first, then UDP; wanted grows by five lines per protocol, and each pass waits until the
  // file holds them all.
  for (const std::string proto : {"tcp", "udp"}) {
    SCOPED_TRACE(proto);
    auto f = mustNew(cfgFor("127.0.0.1:" + (proto == "tcp" ? tcpPort : udpPort), proto, "syslog"), tg);
    ASSERT_NE(f, nullptr);
    (void)f->Process(entries(proto));
    EXPECT_FALSE(f->Close());
    EXPECT_EQ(f->Dropped(), 0u);
    for (auto& l : want(proto)) wanted.push_back(l);
    ASSERT_TRUE(testsupport::WaitFor([&] { return testsupport::ReadLines(out).size() >= wanted.size(); }, 60 * Second))
        << testsupport::ReadFile(out);
  }
  daemon.Signal(SIGTERM);
  (void)daemon.Wait();  // its status adds nothing once the lines are in
  // All ten lines in order: the five TCP lines, then the five UDP lines.
  EXPECT_EQ(testsupport::ReadLines(out), wanted);
}

}  // namespace
}  // namespace ingest::processors::testing
