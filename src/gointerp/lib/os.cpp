// Package os: the standard files write to the program's output sink
// (`Program::output`), or to its print sink when it has none.
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

constexpr std::string_view kSource = R"(package os

type File struct {
	name string
	fd   int
}

func (f *File) Name() string {
	return f.name
}

func (f *File) Write(b []byte) (n int, err error) {
	return f.WriteString(string(b))
}

// write sends s to the program's output when fd is 1 or 2.
func write(fd int, s string) bool

func (f *File) WriteString(s string) (n int, err error) {
	if f == nil {
		return 0, ErrInvalid
	}
	if !write(f.fd, s) {
		return 0, &PathError{"write", f.name, ErrPermission}
	}
	return len(s), nil
}

func (f *File) Read(b []byte) (n int, err error) {
	return 0, &PathError{"read", f.name, ErrPermission}
}

func (f *File) Close() error {
	return nil
}

type PathError struct {
	Op   string
	Path string
	Err  error
}

func (e *PathError) Error() string {
	return e.Op + " " + e.Path + ": " + e.Err.Error()
}

func (e *PathError) Unwrap() error {
	return e.Err
}

type errorString struct {
	s string
}

func (e *errorString) Error() string {
	return e.s
}

var Args []string
var Stdin = &File{"/dev/stdin", 0}
var Stdout = &File{"/dev/stdout", 1}
var Stderr = &File{"/dev/stderr", 2}

var ErrInvalid error = &errorString{"invalid argument"}
var ErrNotExist error = &errorString{"file does not exist"}
var ErrExist error = &errorString{"file already exists"}
var ErrPermission error = &errorString{"permission denied"}

func Exit(code int)
func Getenv(key string) string
func LookupEnv(key string) (string, bool)
func Setenv(key, value string) error
func Hostname() (name string, err error)
func Getpid() int
)";

void Write(Task* t, Slot* args, Slot* res, const void*) {
  int64_t fd = args[0].i;
  if (fd != 1 && fd != 2) return;
  if (t->prog.output) {
    t->prog.output(static_cast<int>(fd), Str(args + 1));
  } else if (t->prog.print) {
    t->prog.print(Str(args + 1));
  }
  res[0].u = 1;
}

// Exit ends the program at once: deferred calls do not run; the host
// reads the status from Program::exitCode.
void Exit(Task* t, Slot* args, Slot*, const void*) {
  int code = static_cast<int>(args[0].i);
  t->prog.exitCode = code;
  (void)t->Fatal("exit status " + std::to_string(code));
}

}  // namespace

native::Package OsPackage() {
  return {"os", std::string(kSource), {{"write", Write, 4, 1}, {"Exit", Exit, 1, 0}}};
}

}  // namespace gointerp::lib
