// Package os: the standard files write to the program's output sink
// (`Program::output`), or to its print sink when it has none.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "core/error.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

constexpr std::string_view kOsSource = R"(package os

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
func Getpid() int

type FileMode uint32

// errno is a failed system call's error number, worded as Go words it;
// kind says which of the errors above it stands for (0 none).
type errno struct {
	s    string
	kind int
}

func (e *errno) Error() string { return e.s }

func (e *errno) Is(target error) bool {
	switch target {
	case ErrNotExist:
		return e.kind == 1
	case ErrExist:
		return e.kind == 2
	case ErrPermission:
		return e.kind == 3
	}
	return false
}

// The natives report a failure as the operation, the errno's text and kind.
func hostname() (name string, msg string, kind int)
func getwd() (dir string, msg string, kind int)
func readFile(name string) (data []byte, op string, msg string, kind int)
func writeFile(name string, data []byte, perm uint32) (op string, msg string, kind int)

type SyscallError struct {
	Syscall string
	Err     error
}

func (e *SyscallError) Error() string { return e.Syscall + ": " + e.Err.Error() }
func (e *SyscallError) Unwrap() error { return e.Err }

func Hostname() (name string, err error) {
	name, msg, kind := hostname()
	if msg != "" {
		return "", &SyscallError{"uname", &errno{msg, kind}}
	}
	return name, nil
}

func Getwd() (dir string, err error) {
	dir, msg, kind := getwd()
	if msg != "" {
		return "", &SyscallError{"getwd", &errno{msg, kind}}
	}
	return dir, nil
}

func ReadFile(name string) ([]byte, error) {
	data, op, msg, kind := readFile(name)
	if op != "" {
		return nil, &PathError{op, name, &errno{msg, kind}}
	}
	return data, nil
}

func WriteFile(name string, data []byte, perm FileMode) error {
	op, msg, kind := writeFile(name, data, uint32(perm))
	if op != "" {
		return &PathError{op, name, &errno{msg, kind}}
	}
	return nil
}

func remove(name string) (msg string, kind int)

func Remove(name string) error {
	msg, kind := remove(name)
	if msg != "" {
		return &PathError{"remove", name, &errno{msg, kind}}
	}
	return nil
}

func IsNotExist(err error) bool   { return underlyingIs(err, ErrNotExist) }
func IsExist(err error) bool      { return underlyingIs(err, ErrExist) }
func IsPermission(err error) bool { return underlyingIs(err, ErrPermission) }

func underlyingIs(err, target error) bool {
	switch pe := err.(type) {
	case *PathError:
		err = pe.Err
	case *SyscallError:
		err = pe.Err
	}
	if err == target {
		return true
	}
	e, ok := err.(*errno)
	return ok && e.Is(target)
}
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

void Getenv(Task* t, Slot* args, Slot* res, const void*) {
  std::string key(Str(args));
  const char* v = std::getenv(key.c_str());
  SetStr(t, res, v != nullptr ? v : "");
}

void LookupEnv(Task* t, Slot* args, Slot* res, const void*) {
  std::string key(Str(args));
  const char* v = std::getenv(key.c_str());
  SetStr(t, res, v != nullptr ? v : "");
  res[3].u = v != nullptr;
}

void Getpid(Task*, Slot*, Slot* res, const void*) { res[0].i = ::getpid(); }

// Which of os's errors (ErrNotExist 1, ErrExist 2, ErrPermission 3) an
// errno stands for.
int ErrnoKind(int e) {
  switch (e) {
    case ENOENT:
      return 1;
    case EEXIST:
    case ENOTEMPTY:
      return 2;
    case EACCES:
    case EPERM:
      return 3;
    default:
      return 0;
  }
}

// Sets the (msg string, kind int) pair at res for errno e.
void SetErrno(Task* t, Slot* res, int e) {
  SetStr(t, res, core::ErrnoText(e));
  res[3].i = ErrnoKind(e);
}

void Hostname(Task* t, Slot*, Slot* res, const void*) {
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) {
    SetErrno(t, res + 3, errno);
    return;
  }
  SetStr(t, res, buf);
}

void Getwd(Task* t, Slot*, Slot* res, const void*) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::current_path(ec);
  if (ec) {
    SetErrno(t, res + 3, ec.value());
    return;
  }
  SetStr(t, res, p.string());
}

// readFile(name string) (data []byte, op string, msg string, kind int).
// The file is read without the program lock: a slow disk or a FIFO stalls
// only the calling goroutine.
void ReadFile(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  std::string data;
  int err = 0;
  const char* op = nullptr;
  {
    runtime::Sched::Blocking unlocked(t);
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      err = errno, op = "open";
    } else {
      char buf[65536];
      for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          err = errno, op = "read";
          break;
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
      }
      ::close(fd);
    }
  }
  if (op != nullptr) {
    SetStr(t, res + 4, op);
    SetErrno(t, res + 7, err);
    return;
  }
  SetBytes(t, res, data);
}

// writeFile(name string, data []byte, perm uint32) (op string, msg string, kind int)
void WriteFile(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  // A copy: other goroutines may change the slice while the lock is free.
  std::string data(ByteSlice(args + 3));
  auto perm = static_cast<mode_t>(args[7].u & 0777);
  int err = 0;
  const char* op = nullptr;
  {
    runtime::Sched::Blocking unlocked(t);
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, perm);
    if (fd < 0) {
      err = errno, op = "open";
    } else {
      size_t off = 0;
      while (off < data.size()) {
        ssize_t n = ::write(fd, data.data() + off, data.size() - off);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          err = errno, op = "write";
          break;
        }
        off += static_cast<size_t>(n);
      }
      if (::close(fd) != 0 && op == nullptr) err = errno, op = "close";
    }
  }
  if (op != nullptr) {
    SetStr(t, res, op);
    SetErrno(t, res + 3, err);
  }
}

// remove(name string) (msg string, kind int): a file or an empty folder.
void Remove(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (::unlink(name.c_str()) != 0) {
      err = errno;
      // Then as a folder; rmdir's error is the real one unless it says
      // the name is not a folder.
      if (::rmdir(name.c_str()) == 0) {
        err = 0;
      } else if (errno != ENOTDIR) {
        err = errno;
      }
    }
  }
  if (err != 0) SetErrno(t, res, err);
}

}  // namespace

native::Package OsPackage() {
  return {"os",
          std::string(kOsSource),
          {{"write", Write, 4, 1},
           {"Exit", Exit, 1, 0},
           {"Getenv", Getenv, 3, 3},
           {"LookupEnv", LookupEnv, 3, 4},
           {"Getpid", Getpid, 0, 1},
           {"hostname", Hostname, 0, 7},
           {"getwd", Getwd, 0, 7},
           {"readFile", ReadFile, 3, 11},
           {"writeFile", WriteFile, 8, 7},
           {"remove", Remove, 3, 4}}};
}

}  // namespace gointerp::lib
