// HTTPS requests from a Go program in the interpreter to a TLS server on
// loopback (OpenSSL, in this process): each request on a new connection
// with its own handshake (TLS 1.3, ECDSA P-256 certificate of the test
// authority, verified as Go does), and requests over one kept-alive
// connection; and the start of net/http/httptest's TLS server inside a
// program. The program times its own loop (after one request that sets the
// connection and the packages up), so compiling it is not counted; reported
// as time per request. Report only.
//
//   ninja -C build/relb gointerp_https_bench && taskset -c 4,5 build/relb/bench/gointerp_https_bench
#include <benchmark/benchmark.h>

#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/net/socket.h"
#include "core/net/tls.h"
#include "gointerp_bench_run.h"

namespace {

const std::string kCerts = VARNETTA_TEST_CERTS;

// Answers every request with "ok", keeping the connection unless the
// request says "Connection: close".
class Server {
 public:
  Server() {
    auto ln = core::net::Listen("tcp", "127.0.0.1:0");
    if (ln.err) throw std::runtime_error(ln.err.Message());
    ln_ = std::move(ln.value);
    accepter_ = std::thread([this] {
      for (;;) {
        auto c = ln_->Accept();
        if (c.err) return;
        std::lock_guard lk(mu_);
        conns_.emplace_back([this, raw = std::move(c.value)]() mutable { serve(std::move(raw)); });
      }
    });
  }
  ~Server() {
    (void)ln_->Close();  // ends Accept
    accepter_.join();
    {
      std::lock_guard lk(mu_);
      for (core::net::Conn* c : open_) (void)c->Close();
    }
    for (std::thread& t : conns_) t.join();
  }
  std::string URL() const { return "https://" + ln_->Addr().String() + "/"; }

 private:
  void serve(std::unique_ptr<core::net::Conn> raw) {
    core::net::TLSConfig cfg;
    cfg.cert_file = kCerts + "server.pem";
    cfg.key_file = kCerts + "server.key";
    auto tc = core::net::TLSServer(std::move(raw), cfg, core::Deadline{});
    if (tc.err) return;
    std::unique_ptr<core::net::Conn> c = std::move(tc.value);
    {
      std::lock_guard lk(mu_);
      open_.push_back(c.get());
    }
    std::string in;
    uint8_t buf[4096];
    for (bool more = true; more;) {
      const size_t end = in.find("\r\n\r\n");
      if (end == std::string::npos) {
        auto n = c->Read(buf);
        if (n.err || n.value <= 0) break;
        in.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n.value));
        continue;
      }
      std::string head = in.substr(0, end);
      in.erase(0, end + 4);
      for (char& ch : head) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      more = head.find("\r\nconnection: close") == std::string::npos;
      const std::string resp =
          std::string("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n") + (more ? "" : "Connection: close\r\n") + "\r\nok";
      if (c->Write({reinterpret_cast<const uint8_t*>(resp.data()), resp.size()}).err) break;
    }
    std::lock_guard lk(mu_);
    std::erase(open_, c.get());
    (void)c->Close();
  }

  std::unique_ptr<core::net::Listener> ln_;
  std::thread accepter_;
  std::mutex mu_;
  std::vector<std::thread> conns_;
  std::vector<core::net::Conn*> open_;
};

// Runs `src`, which prints the nanoseconds its timed part took, and gives
// them.
double TimedRun(const std::string& src) {
  std::unique_ptr<benchgo::CompiledGo> c = benchgo::CompileGo(src);
  if (!c->error.empty()) throw std::runtime_error(c->error);
  std::string printed;
  c->prog->print = [&printed](std::string_view s) { printed += s; };
  gointerp::runtime::Slot none[1] = {};
  if (c->prog->task().Call(c->unit->entry(), none, none) != gointerp::runtime::Status::Ok)
    throw std::runtime_error(c->prog->task().FailureText());
  c->prog->StopGoroutines();
  return std::stod(printed);
}

std::string ClientProgram(const std::string& url, bool keepAlive, int n) {
  return R"(package main

import (
	"crypto/tls"
	"crypto/x509"
	"io"
	"net/http"
	"os"
	"time"
)

func main() {
	pem, err := os.ReadFile(")" +
         kCerts + R"(ca.pem")
	if err != nil {
		panic(err)
	}
	pool := x509.NewCertPool()
	pool.AppendCertsFromPEM(pem)
	c := &http.Client{Transport: &http.Transport{TLSClientConfig: &tls.Config{RootCAs: pool},
		DisableKeepAlives: )" +
         (keepAlive ? "false" : "true") + R"(}}
	get := func() {
		resp, err := c.Get(")" +
         url + R"(")
		if err != nil {
			panic(err)
		}
		io.Copy(io.Discard, resp.Body)
		resp.Body.Close()
	}
	get()
	start := time.Now()
	for i := 0; i < )" +
         std::to_string(n) + R"(; i++ {
		get()
	}
	println(time.Since(start).Nanoseconds())
}
)";
}

// Time per request, from the program's own clock.
void Requests(benchmark::State& state, bool keepAlive, int n) {
  Server srv;
  const std::string src = ClientProgram(srv.URL(), keepAlive, n);
  for (auto _ : state) state.SetIterationTime(TimedRun(src) / 1e9 / n);
}

void BM_HTTPSNewHandshake(benchmark::State& state) { Requests(state, false, 20); }
void BM_HTTPSKeepAlive(benchmark::State& state) { Requests(state, true, 200); }

// httptest.NewTLSServer and its Close in a program (its RSA-2048 test
// certificate and key parsed, the listener and client set up).
void BM_HttptestTLSServerStart(benchmark::State& state) {
  const std::string src = R"(package main

import (
	"net/http"
	"net/http/httptest"
	"time"
)

func main() {
	start := time.Now()
	s := httptest.NewTLSServer(http.NotFoundHandler())
	s.Close()
	println(time.Since(start).Nanoseconds())
}
)";
  for (auto _ : state) state.SetIterationTime(TimedRun(src) / 1e9);
}

BENCHMARK(BM_HTTPSNewHandshake)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HTTPSKeepAlive)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);
BENCHMARK(BM_HttptestTLSServerStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
