// ingesters/varnetta/process.h: the log command's child process.
//
// `childProcess` runs one program with a list of arguments, without a shell:
// standard input is the null device, standard output a pipe the caller reads
// through `Stdout`, standard error a pipe copied by a task of its own into a
// callback; the child inherits the environment and working directory, with
// default signal dispositions and an empty signal mask. Use:
//
//   auto [cp, perr] = childProcess::Prepare(ctx, path, args, onStderr, 5 * core::Second);
//   if (perr) ...                       // the pipes could not be made
//   if (core::Error err = cp->Start()) ...  // the program could not be started
//   read cp->Stdout() until it fails ...
//   core::Error werr = cp->Wait();
//
// The child is tied to `ctx`: when the context ends, the child is killed at
// once and a read of Stdout blocked in the pipe returns the context's error.
// Wait waits for the child to exit, then gives the standard-error copy at most
// `waitDelay` to reach the end of its pipe (a grandchild may hold it open);
// after that the pipe is abandoned and Wait fails with ErrWaitDelay unless the
// child's own status is an error. The child is reaped only by Wait (or the
// destructor), so a kill can never reach a recycled process id.
//
// Wait's errors: "exit status N", "signal: killed" (and the other signal
// names), ErrWaitDelay, or the error of waiting itself.
//
// Thread safety: Kill and Pid may be called from any thread at any time
// (a kill timer runs beside Wait); the rest by one thread. The stderr
// callback runs on the copying task until Wait has returned.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/io.h"

namespace ingesters::varnetta {

inline const core::Error ErrProcessDone{"os: process already finished"};
inline const core::Error ErrWaitDelay{"exec: WaitDelay expired before I/O complete"};

class childProcess {
 public:
  using stderrSink = std::function<void(std::span<const uint8_t>)>;

  // Makes the pipes; the program is started by Start. Errors: "pipe: ...".
  static core::Result<std::unique_ptr<childProcess>> Prepare(const core::Context& ctx, std::string path,
                                                             std::vector<std::string> args, stderrSink onStderr,
                                                             core::Duration waitDelay);
  ~childProcess();
  childProcess(const childProcess&) = delete;
  childProcess& operator=(const childProcess&) = delete;

  // Starts the program: the spawn error as the system reports it ("fork/exec
  // PATH: no such file or directory").
  core::Error Start();

  // The child's process id (0 before Start).
  pid_t Pid() const noexcept { return pid_; }

  // The child's standard output. Read fails with ErrEOF at its end and with
  // the context's error once the context has ended.
  core::Reader& Stdout() noexcept;

  // Sends the kill signal. ErrProcessDone once the child has been reaped (or
  // was never started); otherwise the signal's error ("os: ...").
  core::Error Kill();

  // Waits for the child and the standard-error copy (see the top of the
  // file). Call once, after Start succeeded.
  core::Error Wait();

 private:
  class pipeReader;
  childProcess(const core::Context& ctx, std::string path, std::vector<std::string> args, stderrSink onStderr,
               core::Duration waitDelay);
  void copyStderr();
  void wake() noexcept;
  void closeAll() noexcept;

  core::Context ctx_;
  std::string path_;
  std::vector<std::string> args_;
  stderrSink onStderr_;
  core::Duration waitDelay_;

  int outR_ = -1, outW_ = -1;    // standard output
  int errR_ = -1, errW_ = -1;    // standard error
  int wakeR_ = -1, wakeW_ = -1;  // wakes the output reader when the context ends
  int quitR_ = -1, quitW_ = -1;  // ends the standard-error copy when Wait gives up on it
  std::unique_ptr<pipeReader> stdout_;

  std::mutex mu_;  // guards pid_'s use for signals against the reaping
  pid_t pid_ = 0;
  bool reaped_ = false;
  bool waited_ = false;

  std::thread stderrTask_;
  std::mutex doneMu_;
  bool stderrDone_ = false;
  std::condition_variable stderrCv_;
  core::DoneRegistration onDone_;
};

}  // namespace ingesters::varnetta
