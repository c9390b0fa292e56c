// Package syscall: Go's source for linux/amd64 on every host, whose entry
// points into the kernel and hooks into Go's runtime are natives here.
//
// No program reaches the kernel through syscall: each raw system call
// answers ENOSYS (Linux's number, as the package's Errno values are
// Linux's), and a call whose result carries no error gives -1. The standard
// packages that call one report the error. The environment hooks read the
// host's environment, the one os reads; syscall.Setenv changes only the
// program's copy (the host process's environment is never written). The
// runtime's scheduler and fork hooks have nothing to do.
#include <unistd.h>

#include <string>
#include <vector>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

extern char** environ;

namespace gointerp::lib {

namespace {

constexpr uint64_t kEnosys = 38;  // ENOSYS on Linux
constexpr uint64_t kFailed = ~uint64_t{0};

// A raw system call of `kResults` result slots, the last `kErrno` of them
// the error number: the first result is -1, the error ENOSYS.
template <int kResults, bool kErrno>
void NoSyscall(Task*, Slot*, Slot* r, const void*) {
  for (int i = 0; i < kResults; ++i) r[i].u = 0;
  r[0].u = kFailed;
  if constexpr (kErrno) r[kResults - 1].u = kEnosys;
}

void Getpagesize(Task*, Slot*, Slot* r, const void*) { r[0].i = ::sysconf(_SC_PAGESIZE); }

// runtime_envs() []string: the host's environment, "KEY=value" each.
void Envs(Task* t, Slot*, Slot* r, const void*) {
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) env.emplace_back(*e);
  SetStrs(t, r, env);
}

}  // namespace

native::Package SyscallPackage() {
  native::Package p{"syscall",
                    "",
                    {
                        {"RawSyscall6", NoSyscall<3, true>, 7, 3},
                        {"rawSyscallNoError", NoSyscall<2, false>, 4, 2},
                        {"rawVforkSyscall", NoSyscall<2, true>, 2, 2},
                        {"runtime_doAllThreadsSyscall", NoSyscall<3, true>, 7, 3},
                        {"gettimeofday", NoSyscall<1, true>, 2, 1},
                        {"cgocaller", NoSyscall<1, false>, 5, 1},
                        {"runtime_entersyscall", Nothing, 0, 0},
                        {"runtime_exitsyscall", Nothing, 0, 0},
                        {"runtime_BeforeFork", Nothing, 0, 0},
                        {"runtime_AfterFork", Nothing, 0, 0},
                        {"runtime_AfterForkInChild", Nothing, 0, 0},
                        {"runtime_BeforeExec", Nothing, 0, 0},
                        {"runtime_AfterExec", Nothing, 0, 0},
                        {"Getpagesize", Getpagesize, 0, 1},
                        {"Exit", OsExit, 1, 0},
                        {"runtime_envs", Envs, 0, 4},
                        {"setenv_c", Nothing, 6, 0},
                        {"unsetenv_c", Nothing, 3, 0},
                    }};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
