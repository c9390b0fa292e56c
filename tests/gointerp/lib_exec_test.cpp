// os/exec: the processes a program starts end with it. Each program starts
// `sleep 60` children, prints their process ids and ends in its own way
// while something still waits for them; once the run is over, no child may
// be left (the watcher that reaps a child kills it when its program ends).
#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "compile_run.h"

namespace {

using gointerp::compile::runtest::RunWithStd;

// Whether the process `pid` still exists, after waiting up to a generous
// bound for it to be gone (its watcher reaps it on a thread of its own).
bool StillThere(pid_t pid) {
  for (int i = 0; i < 2000; ++i) {
    if (::kill(pid, 0) != 0 && errno == ESRCH) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(GointerpLibExec, ChildrenEndWithTheProgram) {
  struct Case {
    const char* name;
    const char* body;  // main's statements after the children started
    const char* failure;
  } cases[] = {
      {"main returns while a goroutine waits", "go a.Wait()\n\tgo b.Wait()\n\ttime.Sleep(time.Millisecond)", ""},
      {"main returns while a goroutine reads a child's output",
       "go func() { io.ReadAll(out) }()\n\ttime.Sleep(time.Millisecond)", ""},
      {"children never waited for", "", ""},
      {"another goroutine panics while main waits",
       "go func() { time.Sleep(time.Millisecond); panic(\"boom\") }()\n\ta.Wait()", "panic: boom"},
      {"the program deadlocks", "select {}", "fatal error: all goroutines are asleep - deadlock!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string src = std::string(R"(package main

import (
	"fmt"
	"io"
	"os/exec"
	"time"
)

var _ = io.EOF
var _ = time.Second

func main() {
	a := exec.Command("sleep", "60")
	b := exec.Command("sleep", "60")
	out, _ := b.StdoutPipe()
	_ = out
	if err := a.Start(); err != nil {
		panic(err)
	}
	if err := b.Start(); err != nil {
		panic(err)
	}
	fmt.Println(a.Process.Pid, b.Process.Pid)
	)") + c.body + "\n}\n";
    gointerp::compile::runtest::StdRunOptions ro;
    ro.program = gointerp::runtime::Program::Options{size_t{1} << 26, 4096};
    auto r = RunWithStd(src, ro);
    EXPECT_EQ(r.failure.substr(0, std::string(c.failure).size()), c.failure) << r.failure;
    std::istringstream in(r.out);
    pid_t a = 0, b = 0;
    ASSERT_TRUE(in >> a >> b) << r.out << r.failure;
    EXPECT_FALSE(StillThere(a)) << "pid " << a;
    EXPECT_FALSE(StillThere(b)) << "pid " << b;
  }
}

}  // namespace
