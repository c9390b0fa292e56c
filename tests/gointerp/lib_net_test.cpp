// The net package's blocking calls, run in-process against peers of
// core::net on loopback: a program stopped while it waits in Accept, Read,
// ReadFrom or a name look-up ends (the wait does not hold the program, nor
// the host call, forever), a goroutine left waiting in Read ends with the
// program, deadlines or a Close from another goroutine end a wait already
// begun, and a look-up ends with its context.
// The corpus (corpus/netconn) compares the package's results with Go 1.19.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "compile_run.h"
#include "core/net/socket.h"
#include "gointerp/runtime/interp.h"
#include "support/silent_resolver.h"

namespace gointerp::libnet {
namespace {

using compile::runtest::StdOutcome;
using compile::runtest::StdRunOptions;

// Generous: a loaded 2-core machine under the sanitizers is slow.
constexpr auto kBound = std::chrono::seconds(120);

std::string Replace(std::string s, const std::string& from, const std::string& to) {
  for (size_t i = s.find(from); i != std::string::npos; i = s.find(from, i + to.size())) s.replace(i, from.size(), to);
  return s;
}

// Runs `src` on a thread of its own; `peer` runs on this thread with the
// program once it has started. A run that does not end within kBound fails
// and ends the test process (its thread cannot be joined).
StdOutcome RunWithPeer(const std::string& src, const std::function<void(runtime::Program&)>& peer) {
  std::promise<runtime::Program*> started;
  auto prog = started.get_future();
  StdRunOptions o;
  o.started = [&](runtime::Program& p) { started.set_value(&p); };
  auto run = std::async(std::launch::async, [&] { return compile::runtest::RunWithStd(src, o); });
  if (prog.wait_for(kBound) == std::future_status::ready) peer(*prog.get());
  if (run.wait_for(kBound) != std::future_status::ready) {
    ADD_FAILURE() << "the program did not end";
    std::_Exit(1);
  }
  return run.get();
}

// The time a program is given to reach its wait before it is stopped. The
// tests pass whenever the stop comes; they only show a fault when it comes
// during the wait.
void LetItWait() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

class NetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/gointerp_net_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

// A program stopped while it waits in a blocking call ends Cancelled.
TEST_F(NetTest, ProgramStoppedWhileBlockedEnds) {
  testsupport::SilentResolver silent;                  // names are never answered; addresses need no look-up
  std::vector<std::unique_ptr<core::net::Conn>> held;  // the test's ends, open until the test ends
  // Waits for the program's socket file to appear.
  const auto socketFileMade = [](core::net::Listener*, const std::string& path) {
    const auto until = std::chrono::steady_clock::now() + kBound;
    while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  // Takes the program's connection and its "ready".
  const auto readyReceived = [&held](core::net::Listener* ln, const std::string&) {
    auto [c, err] = ln->Accept();
    ASSERT_FALSE(err) << err.Message();
    uint8_t b[5];
    auto [n, rerr] = c->Read(b);
    EXPECT_FALSE(rerr) << rerr.Message();
    held.push_back(std::move(c));
  };
  struct Case {
    const char* name;
    const char* src;  // ADDR: the peer's address, PATH: a fresh socket path
    // Brings the program to its wait (peer: a listener of the test's own).
    std::function<void(core::net::Listener* tcp, const std::string& path)> reach;
  };
  const Case cases[] = {
      {"Accept", R"(package main

import (
	"fmt"
	"net"
)

func main() {
	ln, err := net.Listen("unix", "PATH")
	if err != nil {
		fmt.Println(err)
		return
	}
	c, err := ln.Accept()
	fmt.Println("accepted", c, err)
}
)",
       socketFileMade},
      {"Read", R"(package main

import (
	"fmt"
	"net"
)

func main() {
	c, err := net.Dial("tcp", "ADDR")
	if err != nil {
		fmt.Println(err)
		return
	}
	n, err := c.Read(make([]byte, 10))
	fmt.Println("read", n, err)
}
)",
       [&held](core::net::Listener* ln, const std::string&) {
         auto [c, err] = ln->Accept();
         ASSERT_FALSE(err) << err.Message();
         held.push_back(std::move(c));  // kept open so that the read waits
       }},
      {"ReadFrom", R"(package main

import (
	"fmt"
	"net"
)

func main() {
	pc, err := net.ListenPacket("udp", "127.0.0.1:0")
	if err != nil {
		fmt.Println(err)
		return
	}
	c, _ := net.Dial("tcp", "ADDR")
	c.Write([]byte("ready"))
	n, from, err := pc.ReadFrom(make([]byte, 10))
	fmt.Println("read", n, from, err)
}
)",
       readyReceived},
      {"ReadFrom unixgram", R"(package main

import (
	"fmt"
	"net"
)

func main() {
	pc, err := net.ListenPacket("unixgram", "PATH")
	if err != nil {
		fmt.Println(err)
		return
	}
	n, from, err := pc.ReadFrom(make([]byte, 10))
	fmt.Println("read", n, from, err)
}
)",
       socketFileMade},
      {"LookupHost", R"(package main

import (
	"fmt"
	"net"
)

func main() {
	c, _ := net.Dial("tcp", "ADDR")
	c.Write([]byte("ready"))
	addrs, err := net.LookupHost("silent.example")
	fmt.Println("looked up", addrs, err)
}
)",
       readyReceived},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [ln, err] = core::net::Listen("tcp", "127.0.0.1:0");
    ASSERT_FALSE(err) << err.Message();
    const std::string path = dir_ + "/" + c.name + ".sock";
    std::string src = Replace(Replace(c.src, "ADDR", ln->Addr().address), "PATH", path);
    StdOutcome r = RunWithPeer(src, [&](runtime::Program& p) {
      c.reach(ln.get(), path);
      LetItWait();
      p.Cancel();
    });
    EXPECT_EQ(r.failure, "context canceled\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, runtime::Status::Cancelled);
  }
}

// Name look-ups that get no answer end with their context: its deadline
// or its cancellation, in the errors Go gives.
TEST_F(NetTest, LookupsEndWithTheirContext) {
  testsupport::SilentResolver silent;
  struct Case {
    const char* name;
    const char* body;  // main's body
    const char* out;
  };
  const Case cases[] = {
      {"LookupHost past its deadline", R"(
	ctx, cancel := context.WithTimeout(context.Background(), 20*time.Millisecond)
	defer cancel()
	_, err := net.DefaultResolver.LookupHost(ctx, "silent.example")
	var de *net.DNSError
	if !errors.As(err, &de) {
		fmt.Println("not a DNSError:", err)
		return
	}
	fmt.Println(err, de.IsTimeout, de.Timeout(), de.IsNotFound)
)",
       "lookup silent.example: i/o timeout true true false\n"},
      {"LookupIPAddr cancelled", R"(
	ctx, cancel := context.WithCancel(context.Background())
	go func() {
		time.Sleep(20 * time.Millisecond)
		cancel()
	}()
	_, err := net.DefaultResolver.LookupIPAddr(ctx, "silent.example")
	var de *net.DNSError
	if !errors.As(err, &de) {
		fmt.Println("not a DNSError:", err)
		return
	}
	fmt.Println(err, !de.IsTimeout)
)",
       "lookup silent.example: operation was canceled true\n"},
      {"LookupCNAME cancelled before", R"(
	ctx, cancel := context.WithCancel(context.Background())
	cancel()
	_, err := net.DefaultResolver.LookupCNAME(ctx, "silent.example")
	fmt.Println(err)
)",
       "lookup silent.example: operation was canceled\n"},
      {"dial of a name past its deadline", R"(
	d := net.Dialer{Timeout: 20 * time.Millisecond}
	_, err := d.Dial("tcp", "silent.example:80")
	var de *net.DNSError
	if !errors.As(err, &de) {
		fmt.Println("not a DNSError:", err)
		return
	}
	fmt.Println(err, de.Timeout(), err.(net.Error).Timeout())
)",
       "dial tcp: lookup silent.example: i/o timeout true true\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string src = std::string(R"(package main

import (
	"context"
	"errors"
	"fmt"
	"net"
	"time"
)

var _ = context.Background
var _ = errors.As
var _ = time.Second

func main() {)") + c.body +
                      "}\n";
    StdOutcome r = RunWithPeer(src, [](runtime::Program&) {});
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.out, c.out);
  }
}

// A goroutine waiting in Read when main returns ends with the program
// (stopping the program's goroutines waits for it).
TEST_F(NetTest, GoroutineBlockedInReadEndsWithProgram) {
  auto [ln, err] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(err) << err.Message();
  std::unique_ptr<core::net::Conn> peer;
  const std::string src = Replace(R"(package main

import (
	"fmt"
	"net"
)

func main() {
	c, err := net.Dial("tcp", "ADDR")
	if err != nil {
		fmt.Println(err)
		return
	}
	reading := make(chan bool)
	go func() {
		reading <- true
		c.Read(make([]byte, 10))
		fmt.Println("read returned")
	}()
	<-reading
	c.Write([]byte("x"))
	fmt.Println("main returns")
}
)",
                                  "ADDR", ln->Addr().address);
  StdOutcome r = RunWithPeer(src, [&](runtime::Program&) {
    auto [c, aerr] = ln->Accept();
    ASSERT_FALSE(aerr) << aerr.Message();
    peer = std::move(c);
  });
  EXPECT_EQ(r.failure, "");
  EXPECT_EQ(r.out, "main returns\n");
}

// Waits already begun end when another goroutine moves the deadline into
// the past or closes the socket; the waits give the errors Go gives.
TEST_F(NetTest, WaitEndsOnDeadlineOrCloseFromAnotherGoroutine) {
  struct Case {
    const char* name;
    const char* body;  // main's body; ADDR is a listener of the test's own that accepts and stays silent
    const char* out;
  };
  const Case cases[] = {
      {"read deadline moved", R"(
	c, _ := net.Dial("tcp", "ADDR")
	done := make(chan error)
	go func() {
		_, err := c.Read(make([]byte, 1))
		done <- err
	}()
	time.Sleep(20 * time.Millisecond)
	c.SetReadDeadline(time.Now())
	err := <-done
	fmt.Println(errors.Is(err, os.ErrDeadlineExceeded), err.(net.Error).Timeout())
	c.SetReadDeadline(time.Time{})
	c.SetDeadline(time.Now().Add(time.Hour))
	fmt.Println(c.Close())
)",
       "true true\n<nil>\n"},
      {"conn closed", R"(
	c, _ := net.Dial("tcp", "ADDR")
	done := make(chan error)
	go func() {
		_, err := c.Read(make([]byte, 1))
		done <- err
	}()
	time.Sleep(20 * time.Millisecond)
	c.Close()
	err := <-done
	fmt.Println(errors.Is(err, net.ErrClosed))
)",
       "true\n"},
      {"listener closed", R"(
	ln, _ := net.Listen("tcp", "127.0.0.1:0")
	done := make(chan error)
	go func() {
		_, err := ln.Accept()
		done <- err
	}()
	time.Sleep(20 * time.Millisecond)
	ln.Close()
	err := <-done
	var oe *net.OpError
	fmt.Println(errors.Is(err, net.ErrClosed), errors.As(err, &oe), oe.Op)
)",
       "true true accept\n"},
      {"packet socket closed", R"(
	pc, _ := net.ListenPacket("udp", "127.0.0.1:0")
	done := make(chan error)
	go func() {
		_, _, err := pc.ReadFrom(make([]byte, 1))
		done <- err
	}()
	time.Sleep(20 * time.Millisecond)
	pc.Close()
	fmt.Println(errors.Is(<-done, net.ErrClosed))
)",
       "true\n"},
  };
  auto [ln, err] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(err) << err.Message();
  std::atomic<bool> stop{false};
  std::thread acceptor([&] {
    std::vector<std::unique_ptr<core::net::Conn>> held;
    while (!stop.load()) {
      auto [c, aerr] = ln->Accept();
      if (aerr) return;
      held.push_back(std::move(c));
    }
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string src = std::string(R"(package main

import (
	"errors"
	"fmt"
	"net"
	"os"
	"time"
)

var _ = os.ErrDeadlineExceeded
var _ = errors.Is

func main() {)") + Replace(c.body, "ADDR", ln->Addr().address) +
                      "}\n";
    StdOutcome r = RunWithPeer(src, [](runtime::Program&) {});
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.out, c.out);
  }
  stop.store(true);
  (void)ln->Close();  // ends the acceptor's wait
  acceptor.join();
}

}  // namespace
}  // namespace gointerp::libnet
