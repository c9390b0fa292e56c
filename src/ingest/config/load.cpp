/*
 * Reads configuration text into an inibind record, either from one file or from the overlay files
 * of a directory. LoadConfigFile reads the whole file and hands it to LoadConfigBytes, which
 * bounds the size and passes the text to the inibind reader. LoadConfigOverlays lists the
 * directory, sorts the selected names and calls LoadConfigFile on each in turn, against the same
 * record.
 */
#include "ingest/config/load.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "core/gofmt.h"

namespace ingest::config {

namespace {

using core::PathError;

// Closes the descriptor on every path that does not close it explicitly.
class FdCloser {
 public:
  explicit FdCloser(int fd) : fd_(fd) {}
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(const FdCloser&) = delete;
  ~FdCloser() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Hands the descriptor back and disarms the destructor, so the caller can close it itself and
  // see the close error.
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Trailing slashes are dropped except for the root: "/etc/x.d//" with "a" gives "/etc/x.d/a", and
// "/" with "a" gives "/a".
std::string joinPath(std::string_view dir, std::string_view name) {
  std::string out(dir);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  if (out != "/") out += '/';
  out += name;
  return out;
}

// The entry is a regular file itself (a symbolic link is not, wherever it
// points).
bool isRegular(const std::string& dir, const struct dirent* de) {
#ifdef DT_REG
  // A reported entry type is used as is. Otherwise lstat decides, and an entry that lstat cannot
  // read is skipped.
  if (de->d_type != DT_UNKNOWN) return de->d_type == DT_REG;
#endif
  struct stat st {};
  if (::lstat(joinPath(dir, de->d_name).c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode);
}

bool hasConfExtension(std::string_view name) {
  // Uses the last dot: "b.conf" and ".conf" match, while "b.conf.bak" and "b.CONF" do not.
  const size_t dot = name.rfind('.');
  return dot != std::string_view::npos && name.substr(dot) == ".conf";
}

}  // namespace

core::Error LoadConfigFile(inibind::RecordRef rec, std::string_view path) {
  const std::string p(path);
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return PathError("open", path, errno);
  FdCloser closer(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return PathError("stat", path, errno);
  if (st.st_size > kMaxConfigSize) return ErrConfigFileTooLarge;
  // The buffer is sized from fstat and reading stops at end of file. A file that shrank meanwhile
  // leaves got short, which gives ErrFailedFileRead.
  std::string content(static_cast<size_t>(st.st_size), '\0');
  size_t got = 0;
  while (got < content.size()) {
    const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return PathError("read", path, errno);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (got != content.size()) return ErrFailedFileRead;
  if (::close(closer.release()) != 0) return PathError("close", path, errno);
  return LoadConfigBytes(rec, content);
}

core::Error LoadConfigBytes(inibind::RecordRef rec, std::string_view content) {
  if (content.size() > static_cast<size_t>(kMaxConfigSize)) return ErrConfigFileTooLarge;
  // The reader turns its own failures into errors; this is the last guard
  // for anything that still escapes it (such as a field type's text parser
  // throwing something that is not a std::exception).
  try {
    return inibind::ReadStringInto(rec, content);
  } catch (const std::exception& e) {
    return core::Errorf("config parse error: %v", e.what());
  } catch (...) {
    return core::Errorf("config parse error: %v", "unknown exception");
  }
}

core::Error LoadConfigOverlays(inibind::RecordRef rec, std::string_view dir) {
  if (dir.empty() || rec.ptr == nullptr) return {};
  const std::string d(dir);
  struct stat st {};
  if (::stat(d.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    return PathError("stat", dir, errno);
  }
  if (!S_ISDIR(st.st_mode)) return ErrIsNotDirectory;

  DIR* dp = ::opendir(d.c_str());
  if (dp == nullptr) return PathError("open", dir, errno);
  std::vector<std::string> names;
  for (;;) {
    // errno is cleared before each readdir because a null result means either the end of the
    // directory or a failure, and only errno tells them apart.
    errno = 0;
    const struct dirent* de = ::readdir(dp);
    if (de == nullptr) {
      const int e = errno;
      ::closedir(dp);
      if (e != 0) return PathError("readdirent", dir, e);
      break;
    }
    const std::string_view name = de->d_name;
    if (name == "." || name == "..") continue;
    if (hasConfExtension(name) && isRegular(d, de)) names.emplace_back(name);
  }
  // Byte order, not numeric: "10-a.conf" is read before "9-b.conf", so single values from the
  // later name win.
  std::sort(names.begin(), names.end());
  for (const auto& name : names) {
    const std::string path = joinPath(d, name);
    if (core::Error err = LoadConfigFile(rec, path)) return core::Errorf("failed to load %q %w", path, err);
  }
  return {};
}

}  // namespace ingest::config
