// The "vector" preprocessor against a scripted python3 http.server stub:
// retries and pauses, status handling, response decoding, size limits,
// attaching vectors and shutdown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "ingest/entry/enumerated.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/content/gzip.h"
#include "ingest/processors/content/vector.h"

namespace ingest::processors {
namespace {

using testing::dataOf;
using testing::makeEntry;

// A stub service running testdata/vector/stub.py with a script of answers.
class Stub {
 public:
  explicit Stub(const std::string& script) {
    // Proxy variables are cleared so that any proxy settings the HTTP client may read cannot come
    // between it and the local stub.
    for (const char* v :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy"})
      ::unsetenv(v);
    const std::string dir = ::testing::TempDir();
    // The counter and the process id make each stub's script and log file names unique.
    static int n = 0;
    const std::string tag = std::to_string(::getpid()) + "_" + std::to_string(n++);
    scriptPath_ = dir + "vstub_script_" + tag + ".json";
    logPath_ = dir + "vstub_log_" + tag + ".txt";
    std::ofstream(scriptPath_) << script;
    ::unlink(logPath_.c_str());
    int fds[2];
    // If the pipe cannot be made, the port stays empty and ok() is false, so the test is skipped.
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    // In the child, stdout goes to the pipe so the parent can read the port the stub prints; exit
    // code 127 marks a failed exec.
    if (pid_ == 0) {
      ::dup2(fds[1], 1);
      ::close(fds[0]);
      ::execlp("python3", "python3", "testdata/vector/stub.py", scriptPath_.c_str(), logPath_.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(fds[1]);
    std::string line;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(fds[0]);
    port_ = line;
  }
  ~Stub() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool ok() const { return !port_.empty(); }
  std::string url() const { return "http://127.0.0.1:" + port_ + "/v1/embeddings"; }
  // Each line of the stub's log is one request it received.
  std::vector<std::string> requests() const {
    std::ifstream f(logPath_);
    std::vector<std::string> out;
    for (std::string l; std::getline(f, l);) out.push_back(l);
    return out;
  }

 private:
  pid_t pid_ = -1;
  std::string port_, scriptPath_, logPath_;
};

std::unique_ptr<VectorProc> newVector(const Stub& s, int64_t attempts = 0, bool passthrough = false,
                                      int64_t timeout = 0) {
  VectorConfig c;
  // The spaces are trimmed: requests carry "m1".
  c.Model = " m1 ";
  c.Endpoint = s.url();
  c.Token = "s3cret";
  c.Retry_Attempts = attempts;
  c.Passthrough_On_Error = passthrough;
  c.Timeout = timeout;
  auto [p, err] = VectorProc::New(c);
  EXPECT_FALSE(err) << err.Message();
  // A 20 ms base keeps retry pauses short in tests that really wait them out.
  p->SetPauseBase(20 * core::Millisecond);
  return std::move(p);
}

std::string embeddingsOf(const EntryPtr& e) {
  for (const auto& ev : e->EnumeratedValues()) {
    if (ev.Name == "embeddings") return ev.Value.String();
  }
  return "<none>";
}

#define NEED_STUB(s) \
  if (!(s).ok()) GTEST_SKIP() << "python3 stub did not start"

TEST(VectorProc, AttachesVectorsByIndex) {
  // The keys "DATA" and "Index" match regardless of case, and the items come in reverse order, so
  // vectors are placed by index, not by position.
  Stub s(
      R"([{"status":200,"body":"{\"DATA\":[{\"Index\":1,\"embedding\":[3]},{\"index\":0,\"embedding\":[0.5,-1e-7,1e21,1]}]}"}])");
  NEED_STUB(s);
  auto p = newVector(s);
  auto e0 = makeEntry("first");
  // The entry already carries an "embeddings" value, which is replaced rather than duplicated.
  ASSERT_FALSE(e0->AddEnumeratedValueEx("embeddings", entry::NativeValue(std::string("old"))));
  // Only "first" and "third" are sent: the blank entry is returned without a vector, and the null
  // slot does not appear in the result.
  auto [out, err] = p->Process({e0, makeEntry("  \t"), nullptr, makeEntry("third")});
  ASSERT_FALSE(err) << err.Message();
  ASSERT_EQ(out.size(), 3u);
  // Numbers are written back in the shortest form, so 1e21 becomes 1e+21 and -1e-7 stays as it
  // was.
  EXPECT_EQ(embeddingsOf(out[0]), "[0.5,-1e-7,1e+21,1]");
  EXPECT_EQ(out[0]->EnumeratedValues().size(), 1u);
  EXPECT_EQ(embeddingsOf(out[1]), "<none>");
  EXPECT_EQ(embeddingsOf(out[2]), "[3]");
  const auto reqs = s.requests();
  ASSERT_EQ(reqs.size(), 1u);
  // The log holds the body JSON-escaped, hence the backslashes; index 0 is "first" and index 1 is
  // "third".
  EXPECT_NE(reqs[0].find(R"(\"input\":[\"first\",\"third\"],\"model\":\"m1\")"), std::string::npos) << reqs[0];
  EXPECT_NE(reqs[0].find("Bearer s3cret"), std::string::npos);
  EXPECT_NE(reqs[0].find("application/json"), std::string::npos);
}

TEST(VectorProc, ReplacesEmbeddingsWhereItStands) {
  Stub s(R"([{"status":200,"body":"{\"data\":[{\"index\":0,\"embedding\":[2]},{\"index\":1,\"embedding\":[4]}]}"}])");
  NEED_STUB(s);
  auto p = newVector(s);
  auto str = [](const char* v) { return entry::NativeValue(std::string(v)); };
  auto withOld = makeEntry("a");
  ASSERT_FALSE(withOld->AddEnumeratedValueEx("before", str("1")));
  ASSERT_FALSE(withOld->AddEnumeratedValueEx("embeddings", str("old")));
  ASSERT_FALSE(withOld->AddEnumeratedValueEx("after", str("2")));
  ASSERT_FALSE(withOld->AddEnumeratedValueEx("embeddings", str("older")));
  auto fresh = makeEntry("b");
  ASSERT_FALSE(fresh->AddEnumeratedValueEx("other", str("3")));
  auto [out, err] = p->Process({withOld, fresh});
  ASSERT_FALSE(err) << err.Message();
  ASSERT_EQ(out.size(), 2u);
  auto names = [](const EntryPtr& e) {
    std::vector<std::string> n;
    for (const auto& ev : e->EnumeratedValues()) n.push_back(ev.Name + "=" + ev.Value.String());
    return n;
  };
  // The new vector takes the place of the first old "embeddings", and the later duplicate is
  // removed.
  EXPECT_THAT(names(out[0]), ::testing::ElementsAre("before=1", "embeddings=[2]", "after=2"));
  // An entry with no "embeddings" gets one at the end.
  EXPECT_THAT(names(out[1]), ::testing::ElementsAre("other=3", "embeddings=[4]"));
}

TEST(VectorProc, BlankBatchMakesNoRequest) {
  Stub s(R"([{"status":500}])");
  NEED_STUB(s);
  auto p = newVector(s);
  // Only blank entries means no request is made, so the stub's 500 is never served and both
  // entries come back.
  auto [out, err] = p->Process({makeEntry(" "), makeEntry("")});
  ASSERT_FALSE(err);
  EXPECT_EQ(out.size(), 2u);
  EXPECT_TRUE(s.requests().empty());
}

TEST(VectorProc, FailuresTable) {
  const std::string big(5000, 'x');
  struct Case {
    std::string name, script;
    int64_t timeout;
    size_t requests;
    std::string wantPrefix;
    // Pauses double from the base: 250, then 500.
    std::vector<int64_t> pausesMs = {};  // the pauses taken between attempts
  };
  // With Retry_Attempts 0, three attempts are made. 503, 429 and a timed-out request are retried,
  // while 400 is not. Bodies over 1048576 bytes are refused, and error text is cut to 1024
  // characters.
  const std::vector<Case> cases = {
      {"503 three times",
       R"([{"status":503,"body":"busy"}])",
       0,
       3,
       "embedding API returned status 503: busy",
       {250, 500}},
      {"400 once", R"([{"status":400,"body":"bad"}])", 0, 1, "embedding API returned status 400: bad"},
      {"429 then success",
       R"([{"status":429},{"status":200,"body":"{\"data\":[{\"index\":0,\"embedding\":[1]}]}"}])",
       0,
       2,
       "",
       {250}},
      {"two vectors for one input",
       R"([{"status":200,"body":"{\"data\":[{\"index\":0,\"embedding\":[1]},{\"index\":0,\"embedding\":[2]}]}"}])", 0,
       1, "embedding response count does not match request"},
      {"empty vector", R"([{"status":200,"body":"{\"data\":[{\"index\":0,\"embedding\":[]}]}"}])", 0, 1,
       "empty embedding response"},
      {"not JSON", R"([{"status":200,"body":"nope"}])", 0, 1, "invalid embedding response"},
      {"2 MiB body", R"([{"status":200,"repeat":"x","times":2097152}])", 0, 1,
       "embedding response exceeded 1048576 bytes"},
      {"error text capped", R"([{"status":400,"repeat":"y","times":5000}])", 0, 1,
       "embedding API returned status 400: " + std::string(1024, 'y')},
      {"slower than the timeout",
       R"([{"status":200,"delay":3,"body":"{}"}])",
       1,
       3,
       "embedding request failed",
       {250, 500}},
  };
  (void)big;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stub s(c.script);
    NEED_STUB(s);
    auto p = newVector(s, 0, false, c.timeout);
    // The schedule is recorded, not waited out.
    std::vector<int64_t> pauses;
    // Overrides the 20 ms base set by newVector, so the recorded schedule starts at 250 ms.
    p->SetPauseBase(250 * core::Millisecond);
    // The replacement pause only records its length; returning false lets the retries continue
    // without waiting.
    p->SetPause([&](const core::Context&, core::Duration d) {
      pauses.push_back(d / core::Millisecond);
      return false;
    });
    auto [out, err] = p->Process({makeEntry("one")});
    EXPECT_EQ(s.requests().size(), c.requests);
    EXPECT_EQ(pauses, c.pausesMs);
    if (c.wantPrefix.empty()) {
      EXPECT_FALSE(err) << err.Message();
      continue;
    }
    ASSERT_TRUE(err);
    // A failed batch without passthrough yields no entries.
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(err.Message().substr(0, c.wantPrefix.size()), c.wantPrefix);
    if (c.name == "error text capped") {
      // The body is cut to exactly 1024 characters, with nothing appended after it.
      EXPECT_EQ(err.Message().size(), c.wantPrefix.size());
    }
  }
}

TEST(VectorProc, CountAndIndexErrorsOverThreeInputs) {
  for (const auto& [body, want] : std::vector<std::pair<std::string, std::string>>{
           {R"({"data":[{"index":0,"embedding":[1]},{"index":1,"embedding":[1]}]})",
            "embedding response count does not match request"},
           {R"({"data":[{"index":0,"embedding":[1]},{"index":0,"embedding":[1]},{"index":2,"embedding":[1]}]})",
            "empty embedding response"},
           {R"({"data":[{"index":0,"embedding":[1]},{"index":3,"embedding":[1]},{"index":2,"embedding":[1]}]})",
            "embedding response count does not match request"},
           {R"({"data":[{"index":2,"embedding":[3]},{"index":0,"embedding":[1]},{"index":1,"embedding":[2]}]})", ""},
       }) {
    // Three inputs expected. Two items are too few; a repeated index 0 leaves slot 1 empty; index
    // 3 is out of range and counts as a mismatch; items out of order are placed by index.
    auto [v, err] = decodeEmbeddings(body, 3);
    EXPECT_EQ(err.Message(), want) << body;
    if (want.empty()) {
      EXPECT_EQ(v, (std::vector<std::vector<double>>{{1}, {2}, {3}}));
    }
  }
}

TEST(VectorProc, PassthroughAndOversizedVectors) {
  std::string vec = "[";
  for (int i = 0; i < 7000; ++i) vec += (i ? ",0.123456789" : "0.123456789");  // about 70 KB of text
  vec += "]";
  std::string body = R"({"data":[{"index":0,"embedding":)" + vec + R"(},{"index":1,"embedding":[1]}]})";
  std::string esc;
  // Quotes are escaped so the body fits inside the JSON string of the stub script.
  for (char ch : body) {
    if (ch == '"') esc += '\\';
    esc += ch;
  }
  Stub s("[{\"status\":200,\"body\":\"" + esc + "\"}]");
  NEED_STUB(s);
  auto p = newVector(s);
  auto [out, err] = p->Process({makeEntry("big"), makeEntry("small")});
  ASSERT_FALSE(err);
  // The oversized vector drops only its own entry; "small" still gets its vector and is kept.
  EXPECT_EQ(dataOf(out), std::vector<std::string>{"small"});
  auto q = newVector(s, 0, true);
  auto [out2, err2] = q->Process({makeEntry("big"), makeEntry("small")});
  ASSERT_FALSE(err2);
  ASSERT_EQ(out2.size(), 2u);
  // With passthrough on, the entry whose vector is too large is kept without one.
  EXPECT_EQ(embeddingsOf(out2[0]), "<none>");
  // A failed batch passes on as it came, empty slots included.
  Stub f(R"([{"status":400}])");
  NEED_STUB(f);
  auto r = newVector(f, 0, true);
  // With passthrough on and a 400, the batch is returned as it came, null slot included.
  auto [out3, err3] = r->Process({makeEntry("a"), nullptr});
  ASSERT_FALSE(err3);
  EXPECT_EQ(out3.size(), 2u);
}

TEST(VectorProc, ShutdownEndsThePause) {
  Stub s(R"([{"status":503}])");
  NEED_STUB(s);
  // Five attempts with a 60-second base pause, so only cancellation can end the wait in time.
  auto p = newVector(s, 5);
  p->SetPauseBase(60 * core::Second);
  auto [ctx, cancel] = core::WithCancel(core::Context::Background());
  std::thread t([&] {
    while (s.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    cancel();
  });
  auto [out, err] = p->Process(ctx, {makeEntry("x")});
  t.join();
  // The cancelled pause ends Process with ErrCanceled, and no second request is sent.
  EXPECT_TRUE(core::Is(err, core::ErrCanceled)) << err.Message();
  EXPECT_EQ(s.requests().size(), 1u);
}

TEST(VectorProc, ConfigChecks) {
  struct Case {
    std::string model, endpoint, want;
  };
  // The endpoint needs an http or https scheme in any case and a non-empty host. User info, a
  // port, a query and a bracketed IPv6 host are accepted, while a blank endpoint counts as
  // missing.
  for (const Case& c : std::vector<Case>{{"", "http://h/", "missing model in vector config"},
                                         {"m", " ", "missing endpoint in vector config"},
                                         {"m", "ftp://h/x", "invalid endpoint in vector config"},
                                         {"m", "http://", "invalid endpoint in vector config"},
                                         {"m", "host/x", "invalid endpoint in vector config"},
                                         {"m", "http:///v1/embeddings", "invalid endpoint in vector config"},
                                         {"m", "http:/h/v1/embeddings", "invalid endpoint in vector config"},
                                         {"m", "http://user@/v1", "invalid endpoint in vector config"},
                                         {"m", "http://:8080/v1", "invalid endpoint in vector config"},
                                         {"m", "http://[]/v1", "invalid endpoint in vector config"},
                                         {"m", "http://u:p@h:1/v1?x=1", ""},
                                         {"m", "http://[::1]:8080/v1", ""},
                                         {"m", "HTTPS://h:8443/x", ""}}) {
    VectorConfig vc;
    vc.Model = c.model;
    vc.Endpoint = c.endpoint;
    EXPECT_EQ(vc.validate().Message(), c.want) << c.endpoint;
  }
  VectorConfig vc;
  vc.Model = "m";
  vc.Endpoint = "http://h/";
  vc.Token = "topsecret";
  // The JSON form of the config leaves out the token.
  EXPECT_EQ(vc.MarshalJSON()->find("topsecret"), std::string::npos);
  auto [p, err] = VectorProc::New(vc);
  ASSERT_FALSE(err);
  EXPECT_EQ(p->Config(LoadedConfig::Of(GzipDecompressorConfig{})).Message(),
            "Invalid configuration, unknown type ingest::processors::GzipDecompressorConfig");
  EXPECT_EQ(p->Config(LoadedConfig{}).Message(), "Nil configuration");
}

}  // namespace
}  // namespace ingest::processors
