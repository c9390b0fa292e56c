// Package os: the standard files write to the program's output sink
// (`Program::output`), or to its print sink when it has none.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/bytes.h"
#include "core/error.h"
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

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

void SetErrno(Task* t, Slot* res, int e);

// A path holding a NUL byte names no file (the system would read it only
// up to that byte): true, with errno EINVAL, as Go's system calls refuse it.
bool BadPath(const std::string& path) {
  if (path.find('\0') == std::string::npos) return false;
  errno = EINVAL;
  return true;
}

// The flags of OpenFile, the host's own values (as Go's are).
std::string FlagDecls() {
  std::string s = "\nconst (\n";
  for (auto [name, v] : {std::pair{"O_RDONLY", O_RDONLY},
                         {"O_WRONLY", O_WRONLY},
                         {"O_RDWR", O_RDWR},
                         {"O_APPEND", O_APPEND},
                         {"O_CREATE", O_CREAT},
                         {"O_EXCL", O_EXCL},
                         {"O_SYNC", O_SYNC},
                         {"O_TRUNC", O_TRUNC}})
    s += std::string("\t") + name + " int = " + std::to_string(v) + "\n";
  s += ")\n";
  return s;
}

void Args(Task* t, Slot*, Slot* res, const void*) { SetStrs(t, res, t->prog.args); }

void Getenv(Task* t, Slot* args, Slot* res, const void*) {
  std::string key(Str(args));
  const char* v = std::getenv(key.c_str());
  SetStr(t, res, v != nullptr ? v : "");
  res[3].u = v != nullptr;
}

// The owner of an open descriptor, kept by a File's handle: closes it when
// the handle's last reference goes, unless Close took it first.
struct FdOwner {
  mutable std::atomic<int> fd;
  explicit FdOwner(int f) : fd(f) {}
  FdOwner(const FdOwner&) = delete;
  FdOwner& operator=(const FdOwner&) = delete;
  ~FdOwner() {
    if (int f = fd.exchange(-1); f >= 0) ::close(f);
  }
};

// openFile(name string, flag int, perm uint32) (fd int, h []byte, msg string, kind int)
void OpenFileNative(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  int flag = static_cast<int>(args[3].i);
  auto perm = static_cast<mode_t>(args[4].u & 0777);
  int fd, err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    do {
      fd = BadPath(name) ? -1 : ::open(name.c_str(), flag | O_CLOEXEC, perm);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) err = errno;
  }
  if (fd < 0) {
    SetErrno(t, res + 5, err);
    return;
  }
  res[0].i = fd;
  core::Bytes b = core::Bytes::View(std::make_shared<FdOwner>(fd), nullptr, 0);
  res[1].p = nullptr;
  res[2].u = 0;
  res[3].u = 0;
  res[4].p = t->heap.Adopt(b);
}

// fileRead(fd int, b []byte, off int64) (n int, msg string, kind int): at
// the file's offset when off < 0. Read into a buffer of its own while the
// program lock is free (other goroutines may change the slice), copied in
// after.
void FileRead(Task* t, Slot* args, Slot* res, const void*) {
  int fd = static_cast<int>(args[0].i);
  size_t len = static_cast<size_t>(args[2].u);
  int64_t off = args[5].i;
  std::string buf(std::min<size_t>(len, size_t{1} << 20), '\0');
  ssize_t n;
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    do {
      n = off < 0 ? ::read(fd, buf.data(), buf.size()) : ::pread(fd, buf.data(), buf.size(), off);
    } while (n < 0 && errno == EINTR);
    if (n < 0) err = errno;
  }
  if (n < 0) {
    SetErrno(t, res + 1, err);
    return;
  }
  std::memcpy(args[0 + 1].p, buf.data(), static_cast<size_t>(n));
  res[0].i = n;
}

// fileWrite(fd int, b []byte, off int64) (n int, msg string, kind int)
void FileWrite(Task* t, Slot* args, Slot* res, const void*) {
  int fd = static_cast<int>(args[0].i);
  std::string data(ByteSlice(args + 1));
  int64_t off = args[5].i;
  size_t done = 0;
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    while (done < data.size()) {
      ssize_t n = off < 0 ? ::write(fd, data.data() + done, data.size() - done)
                          : ::pwrite(fd, data.data() + done, data.size() - done, off + static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        err = errno;
        break;
      }
      done += static_cast<size_t>(n);
    }
  }
  res[0].i = static_cast<int64_t>(done);
  if (err != 0) SetErrno(t, res + 1, err);
}

// fileSeek(fd int, offset int64, whence int) (ret int64, msg string, kind int)
void FileSeek(Task* t, Slot* args, Slot* res, const void*) {
  off_t r = ::lseek(static_cast<int>(args[0].i), static_cast<off_t>(args[1].i), static_cast<int>(args[2].i));
  if (r < 0) {
    SetErrno(t, res + 1, errno);
    return;
  }
  res[0].i = r;
}

// fileClose(h []byte) (msg string, kind int): the descriptor is taken from
// its owner, which then closes nothing.
void FileClose(Task* t, Slot* args, Slot* res, const void*) {
  auto* o = static_cast<runtime::Object*>(args[3].p);
  if (o == nullptr || o->okind != runtime::ObjKind::Adopted) return;
  auto* owner = static_cast<const FdOwner*>(reinterpret_cast<const core::Bytes*>(o->slots())->owner().get());
  int fd = owner->fd.exchange(-1);
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) SetErrno(t, res, errno);
}

// fileSync (fd int) and fileTruncate (fd int, size int64): (msg string, kind int)
void FileSync(Task* t, Slot* args, Slot* res, const void*) {
  int r, err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    r = ::fsync(static_cast<int>(args[0].i));
    if (r != 0) err = errno;
  }
  if (r != 0) SetErrno(t, res, err);
}
void FileTruncate(Task* t, Slot* args, Slot* res, const void*) {
  if (::ftruncate(static_cast<int>(args[0].i), static_cast<off_t>(args[1].i)) != 0) SetErrno(t, res, errno);
}

// The random part of a temporary file's name.
void TempSuffix(Task* t, Slot*, Slot* res, const void*) {
  static std::atomic<uint64_t> seq{0};
  uint64_t x = static_cast<uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ULL ^
               static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (seq.fetch_add(1) * 0xBF58476D1CE4E5B9ULL);
  x ^= x >> 31;
  SetStr(t, res, std::to_string(static_cast<uint32_t>(x)));
}

void Getpid(Task*, Slot*, Slot* res, const void*) { res[0].i = ::getpid(); }
void Getuid(Task*, Slot*, Slot* res, const void*) { res[0].i = ::getuid(); }
void Getgid(Task*, Slot*, Slot* res, const void*) { res[0].i = ::getgid(); }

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
    int fd = BadPath(name) ? -1 : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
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
    int fd = BadPath(name) ? -1 : ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, perm);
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
    if (BadPath(name)) {
      err = EINVAL;
    } else if (::unlink(name.c_str()) != 0) {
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

// Go's mode bits from a stat mode.
uint32_t GoMode(mode_t m) {
  uint32_t mode = m & 0777;
  switch (m & S_IFMT) {
    case S_IFBLK:
      mode |= 1u << 26;  // ModeDevice
      break;
    case S_IFCHR:
      mode |= (1u << 26) | (1u << 21);  // ModeDevice | ModeCharDevice
      break;
    case S_IFDIR:
      mode |= 1u << 31;  // ModeDir
      break;
    case S_IFIFO:
      mode |= 1u << 25;  // ModeNamedPipe
      break;
    case S_IFLNK:
      mode |= 1u << 27;  // ModeSymlink
      break;
    case S_IFSOCK:
      mode |= 1u << 24;  // ModeSocket
      break;
    default:
      break;
  }
  if (m & S_ISGID) mode |= 1u << 22;  // ModeSetgid
  if (m & S_ISUID) mode |= 1u << 23;  // ModeSetuid
  if (m & S_ISVTX) mode |= 1u << 20;  // ModeSticky
  return mode;
}

// statNative(name string, fd int, follow bool) (size int64, mode uint32,
// sec, nsec int64, dev, ino uint64, msg string, kind int)
void StatNative(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  const int64_t fd = args[3].i;
  const bool follow = args[4].u != 0;
  struct stat st {};
  int rc, err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (fd >= 0) {
      rc = ::fstat(static_cast<int>(fd), &st);
    } else {
      rc = BadPath(name) ? -1 : follow ? ::stat(name.c_str(), &st) : ::lstat(name.c_str(), &st);
    }
    if (rc != 0) err = errno;
  }
  if (err != 0) {
    SetErrno(t, res + 6, err);
    return;
  }
  res[0].i = st.st_size;
  res[1].u = GoMode(st.st_mode);
#ifdef __APPLE__
  res[2].i = st.st_mtimespec.tv_sec;
  res[3].i = st.st_mtimespec.tv_nsec;
#else
  res[2].i = st.st_mtim.tv_sec;
  res[3].i = st.st_mtim.tv_nsec;
#endif
  res[4].u = static_cast<uint64_t>(st.st_dev);
  res[5].u = static_cast<uint64_t>(st.st_ino);
}

void Getpagesize(Task*, Slot*, Slot* r, const void*) { r[0].i = ::sysconf(_SC_PAGESIZE); }

// mkdir(name string, perm uint32) (msg string, kind int)
// The mode bits of a Go FileMode's permissions and setuid (bit 23), setgid
// (22) and sticky (20) bits.
mode_t SysMode(uint32_t perm) {
  mode_t m = perm & 0777;
  if (perm & (1u << 23)) m |= S_ISUID;
  if (perm & (1u << 22)) m |= S_ISGID;
  if (perm & (1u << 20)) m |= S_ISVTX;
  return m;
}

// rename, symlink: (a, b string) (msg string, kind int).
template <int (*Call)(const char*, const char*)>
void TwoPaths(Task* t, Slot* args, Slot* res, const void*) {
  std::string a(Str(args)), b(Str(args + 3));
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (BadPath(a) || BadPath(b) || Call(a.c_str(), b.c_str()) != 0) err = errno;
  }
  if (err != 0) SetErrno(t, res, err);
}

// readlink(name string) (target string, msg string, kind int).
void Readlink(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  std::string target;
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (BadPath(name)) {
      err = EINVAL;
    } else {
      std::vector<char> buf(256);
      for (;;) {
        const ssize_t n = ::readlink(name.c_str(), buf.data(), buf.size());
        if (n < 0) {
          err = errno;
          break;
        }
        if (static_cast<size_t>(n) < buf.size()) {
          target.assign(buf.data(), static_cast<size_t>(n));
          break;
        }
        buf.resize(buf.size() * 2);  // the link may be longer than the buffer
      }
    }
  }
  if (err != 0) {
    SetErrno(t, res + 3, err);
    return;
  }
  SetStr(t, res, target);
}

void Chmod(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  const mode_t m = SysMode(static_cast<uint32_t>(args[3].u));
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (BadPath(name) || ::chmod(name.c_str(), m) != 0) err = errno;
  }
  if (err != 0) SetErrno(t, res, err);
}

void Fchmod(Task* t, Slot* args, Slot* res, const void*) {
  if (::fchmod(static_cast<int>(args[0].i), SysMode(static_cast<uint32_t>(args[1].u))) != 0) SetErrno(t, res, errno);
}

void Mkdir(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  const uint32_t perm = static_cast<uint32_t>(args[3].u);
  mode_t m = perm & 0777;
  if (perm & (1u << 23)) m |= S_ISUID;
  if (perm & (1u << 22)) m |= S_ISGID;
  if (perm & (1u << 20)) m |= S_ISVTX;
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (BadPath(name) || ::mkdir(name.c_str(), m) != 0) err = errno;
  }
  if (err != 0) SetErrno(t, res, err);
}

// readDirNames(name string) (names []string, msg string, kind int)
void ReadDirNames(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  std::vector<std::string> names;
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (DIR* d = BadPath(name) ? nullptr : ::opendir(name.c_str())) {
      errno = 0;
      while (const dirent* e = ::readdir(d)) {
        std::string_view n(e->d_name);
        if (n != "." && n != "..") names.emplace_back(n);
      }
      err = errno;
      ::closedir(d);
    } else {
      err = errno;
    }
  }
  if (err != 0) {
    SetErrno(t, res + 4, err);
    return;
  }
  SetStrs(t, res, names);
}

}  // namespace

void SetOsErrno(Task* t, Slot* res, int e) { SetErrno(t, res, e); }
void OsExit(Task* t, Slot* args, Slot* res, const void* data) { Exit(t, args, res, data); }

native::Package OsPackage() {
  native::Package p{"os",
                    std::string(GoFile("os/os.go")) + FlagDecls() + OsProcessSource(),
                    {{"write", Write, 4, 1},
                     {"Exit", Exit, 1, 0},
                     {"getenv", Getenv, 3, 4},
                     {"args", Args, 0, 4},
                     {"openFile", OpenFileNative, 5, 9},
                     {"fileRead", FileRead, 6, 5},
                     {"fileWrite", FileWrite, 6, 5},
                     {"fileSeek", FileSeek, 3, 5},
                     {"fileClose", FileClose, 4, 4},
                     {"fileSync", FileSync, 1, 4},
                     {"fileTruncate", FileTruncate, 2, 4},
                     {"tempSuffix", TempSuffix, 0, 3},
                     {"Getpid", Getpid, 0, 1},
                     {"Getuid", Getuid, 0, 1},
                     {"Getgid", Getgid, 0, 1},
                     {"hostname", Hostname, 0, 7},
                     {"getwd", Getwd, 0, 7},
                     {"readFile", ReadFile, 3, 11},
                     {"writeFile", WriteFile, 8, 7},
                     {"remove", Remove, 3, 4},
                     {"statNative", StatNative, 5, 10},
                     {"Getpagesize", Getpagesize, 0, 1},
                     {"mkdir", Mkdir, 4, 4},
                     {"rename", TwoPaths<::rename>, 6, 4},
                     {"symlink", TwoPaths<::symlink>, 6, 4},
                     {"readlink", Readlink, 3, 7},
                     {"chmod", Chmod, 4, 4},
                     {"fchmod", Fchmod, 2, 4},
                     {"readDirNames", ReadDirNames, 3, 8}}};
  for (native::Fn& f : OsProcessFns()) p.fns.push_back(std::move(f));
  return p;
}

}  // namespace gointerp::lib
