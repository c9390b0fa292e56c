// syscall in programs: it compiles from Go's source, but no program reaches
// the kernel through it (each raw system call answers ENOSYS); its
// environment is the host's to read and the program's to change. Pointers
// become addresses through unsafe.Pointer; an address other than nil never
// becomes a pointer again.
#include <cstdlib>
#include <string>

#include "compile_run.h"

namespace {

using gointerp::compile::runtest::RunWithStd;

TEST(GointerpLibSyscall, NoKernelAndTheProgramsOwnEnvironment) {
  ::setenv("VARNETTA_SYSCALL_HOST", "from host", 1);
  ::unsetenv("VARNETTA_SYSCALL_SET");
  struct Case {
    const char* name;
    const char* body;
    const char* out;
    const char* failure;
  } cases[] = {
      {"system calls answer ENOSYS",
       "fd, err := syscall.Open(\"/\", syscall.O_RDONLY, 0)\n\t"
       "_, _, errno := syscall.Syscall(syscall.SYS_GETPID, 0, 0, 0)\n\t"
       "var st syscall.Stat_t\n\t"
       "fmt.Println(fd, err, err == syscall.ENOSYS, errno == syscall.ENOSYS, syscall.Stat(\"/\", &st), "
       "syscall.Getpid(), syscall.Getpagesize() > 0)",
       "-1 function not implemented true true function not implemented -1 true\n", ""},
      {"the environment is the host's to read",
       "v, ok := syscall.Getenv(\"VARNETTA_SYSCALL_HOST\")\n\t_, none := syscall.Getenv(\"VARNETTA_SYSCALL_SET\")\n\t"
       "fmt.Println(v, ok, none)",
       "from host true false\n", ""},
      {"and the program's to change",
       "fmt.Println(syscall.Setenv(\"VARNETTA_SYSCALL_SET\", \"x\"), syscall.Unsetenv(\"VARNETTA_SYSCALL_HOST\"))\n\t"
       "v, ok := syscall.Getenv(\"VARNETTA_SYSCALL_SET\")\n\t_, gone := syscall.Getenv(\"VARNETTA_SYSCALL_HOST\")\n\t"
       "fmt.Println(v, ok, gone)",
       "<nil> <nil>\nx true false\n", ""},
      {"pointers as addresses",
       "x := 5\n\tp := unsafe.Pointer(&x)\n\tu := uintptr(p)\n\t"
       "fmt.Println(u != 0, unsafe.Pointer(u) == p, uintptr(unsafe.Pointer(&x)) == u)",
       "true true true\n", ""},
      {"an address is no pointer", "x := 5\n\tp := unsafe.Pointer(&x)\n\tfmt.Println(*(*int)(p))", "",
       "panic: conversion from unsafe.Pointer to *int is not offered by this engine"},
      {"but nil is the nil pointer",
       "var p unsafe.Pointer\n\tq := (*int)(p)\n\tfmt.Println(q == nil, (*[4]byte)(unsafe.Pointer(uintptr(0))) == nil)",
       "true true\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = RunWithStd(std::string("package main\n\nimport (\n\t\"fmt\"\n\t\"syscall\"\n\t\"unsafe\"\n)\n\n"
                                    "var _ = unsafe.Sizeof(0)\nvar _ = syscall.ENOSYS\n\nfunc main() {\n\t") +
                        c.body + "\n}\n");
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.failure.substr(0, std::string(c.failure).size()), c.failure) << r.failure;
  }
  // The host's environment is as it was.
  EXPECT_STREQ(std::getenv("VARNETTA_SYSCALL_HOST"), "from host");
  EXPECT_EQ(std::getenv("VARNETTA_SYSCALL_SET"), nullptr);
  ::unsetenv("VARNETTA_SYSCALL_HOST");
}

}  // namespace
