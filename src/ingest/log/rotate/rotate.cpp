/*
 * Implements the rotator declared in rotate.h. OpenEx splits the cleaned path into directory and
 * file name and requires an extension. It opens the log for appending, takes its current length as
 * the running size, and rolls at once if that size is already at the limit. Write keeps that size
 * up to date and calls rotateNoLock under the lock. That step first shifts or prunes the numbered
 * history found by scanning the directory, then rollCurrentNoLock moves or gzips the live file
 * into slot 1 and reopens it. resolveHistory and historyFile both take names apart and build them
 * back up.
 */
#include "ingest/log/rotate/rotate.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include "core/gofmt.h"
#include "core/path.h"

namespace ingest::log::rotate {

namespace {

using core::PathError;

// The last "." of a name and all that follows it; "" when there is none.
std::string_view getExt(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  // A dot followed by a '/' belongs to a directory, so "logs.d/app" has no extension.
  if (name.find('/', dot) != std::string_view::npos) return {};
  return name.substr(dot);
}

// A non-empty run of decimal digits that fits 64 bits.
bool parseDecimal(std::string_view s, uint64_t* out) {
  if (s.empty()) return false;
  for (char c : s) {
    // Non-digits are rejected here, so from_chars below can fail only on overflow, such as
    // "18446744073709551616".
    if (c < '0' || c > '9') return false;
  }
  uint64_t v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || ptr != s.data() + s.size()) return false;
  if (out != nullptr) *out = v;
  return true;
}

// The parts of one file name: base name, history number (0 for none) and
// extension (".log", ".log.gz" or ".gz").
struct historyFile {
  std::string base;  // directory with its trailing "/", or "."
  // The name exactly as found in the directory, used for removing and renaming it.
  std::string orig;
  std::string baseName;
  std::string ext;
  uint64_t historyID = 0;

  std::string name() const {
    // For example baseName "app", historyID 3 and ext ".log.gz" give "app.3.log.gz".
    if (historyID != 0) return core::Sprintf("%s.%d%s", baseName, historyID, ext);
    return baseName + ext;
  }
  // A base of "." adds no prefix, so a log given without a directory keeps relative history paths.
  std::string path() const { return base == "." ? name() : base + name(); }
};

// Splits `name` into base name, extension and history number; false when
// the name has no extension.
bool resolveHistory(std::string_view name, historyFile* hf) {
  // Trace for "app.2.log.gz": ext ".gz", inner ".log" is not numeric, so ext becomes ".log.gz" and
  // stem "app.2", which gives id 2 and baseName "app". For "app.log" the result is id 0 and ext
  // ".log".
  std::string_view ext = getExt(name);
  if (ext.empty()) return false;
  std::string_view stem = name.substr(0, name.size() - ext.size());
  std::string fullExt(ext);
  if (ext == ".gz") {
    const std::string_view inner = getExt(stem);
    // A numeric inner part, as in "app.2.gz", is left in the stem to be read as the history
    // number.
    if (!inner.empty() && !parseDecimal(inner.substr(1), nullptr)) {
      fullExt = std::string(inner) + fullExt;
      stem = stem.substr(0, stem.size() - inner.size());
    }
  }
  uint64_t id = 0;
  const std::string_view num = getExt(stem);
  if (!num.empty() && parseDecimal(num.substr(1), &id)) {
    stem = stem.substr(0, stem.size() - num.size());
  } else {
    id = 0;
  }
  hf->orig = std::string(name);
  hf->baseName = std::string(stem);
  hf->ext = std::move(fullExt);
  hf->historyID = id;
  return true;
}

// Directory part with its trailing "/" (or ".") and the file name.
std::pair<std::string, std::string> splitPath(const std::string& p) {
  // For example "/var/log/app.log" splits into "/var/log/" and "app.log", and "app.log" splits
  // into "." and "app.log".
  const size_t slash = p.rfind('/');
  if (slash == std::string::npos) return {".", p};
  return {p.substr(0, slash + 1), p.substr(slash + 1)};
}

// Loops because write may accept fewer bytes than asked for or be interrupted. `written` reports
// how much reached the file before an error.
core::Error writeAll(int fd, const uint8_t* data, size_t len, const std::string& path, size_t* written) {
  *written = 0;
  while (*written < len) {
    const ssize_t n = ::write(fd, data + *written, len - *written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return PathError("write", path, errno);
    }
    *written += static_cast<size_t>(n);
  }
  return {};
}

// Writes a gzip stream (best compression, no file name) of `src` into a
// new `dst` created with `perm`. A failed compression removes the partial
// target, so no broken archive joins the history.
core::Error compressFile(const std::string& src, const std::string& dst, mode_t perm) {
  const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return PathError("open", src, errno);
  const int out = ::open(dst.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, perm);
  if (out < 0) {
    const int e = errno;
    ::close(in);
    return PathError("open", dst, e);
  }
  z_stream zs{};
  // A window-bits value of 15+16 makes zlib emit a gzip header and trailer rather than a zlib
  // wrapper.
  if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    ::close(in);
    ::close(out);
    ::unlink(dst.c_str());
    return core::Errorf("failed to create gzip writer on %v %w", dst, core::Error("zlib initialisation failed"));
  }
  std::vector<uint8_t> ibuf(64 * 1024), obuf(64 * 1024);
  core::Error err;
  bool done = false;
  while (!done && !err) {
    const ssize_t n = ::read(in, ibuf.data(), ibuf.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      err = PathError("read", src, errno);
      break;
    }
    // A read of 0 bytes is end of file, so Z_FINISH flushes the remaining data and the gzip
    // trailer.
    const int flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
    zs.next_in = ibuf.data();
    zs.avail_in = static_cast<uInt>(n);
    do {
      zs.next_out = obuf.data();
      zs.avail_out = static_cast<uInt>(obuf.size());
      const int rc = deflate(&zs, flush);
      if (rc == Z_STREAM_ERROR) {
        err = core::Error("deflate failed");
        break;
      }
      size_t written = 0;
      // The bytes deflate produced are the buffer size minus the space it left unused.
      err = writeAll(out, obuf.data(), obuf.size() - zs.avail_out, dst, &written);
      if (err) break;
      if (rc == Z_STREAM_END) done = true;
    } while (!done && (zs.avail_out == 0 || flush == Z_FINISH));
  }
  // Frees the zlib state on every path that reaches here, error or not.
  deflateEnd(&zs);
  ::close(in);
  // A close error is reported only when no earlier error exists, so the first cause is kept.
  if (::close(out) != 0 && !err) err = PathError("close", dst, errno);
  if (err) {
    ::unlink(dst.c_str());
    return core::Errorf("failed to compress file %v -> %v %w", src, dst, err);
  }
  return {};
}

// Go's text form of permission bits: "-rw-r-----".
std::string modeString(mode_t perm) {
  std::string s = "-";
  const char* rwx = "rwxrwxrwx";
  // Bit 0400>>i tests owner read first and other execute last, so 0640 gives "-rw-r-----".
  for (int i = 0; i < 9; ++i) s += (perm & (0400 >> i)) ? rwx[i] : '-';
  return s;
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a symlink is never treated as history even if it points to a
  // regular file.
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::expected<std::unique_ptr<FileRotator>, core::Error> FileRotator::OpenEx(std::string_view path, mode_t perm,
                                                                             int64_t maxSize, uint64_t maxHistory,
                                                                             bool compress) {
  const std::string pth = core::CleanPath(path);
  const auto [dir, file] = splitPath(pth);
  if (file.empty()) return std::unexpected(core::Error("file path does not contain a filename"));
  historyFile hf;
  // A name with no dot, such as "app", is rejected here.
  if (!resolveHistory(file, &hf)) return std::unexpected(core::Error("file extension required on path"));

  std::unique_ptr<FileRotator> fr(new FileRotator());
  fr->perm_ = perm;
  fr->pth_ = pth;
  fr->baseName_ = hf.baseName;
  fr->maxSize_ = maxSize <= 0 ? kDefaultMaxSize : maxSize;
  // With 1, rotateNoLock skips the history shift and each roll replaces slot 1.
  fr->maxHistory_ = maxHistory == 0 ? 1 : maxHistory;
  fr->compress_ = compress;
  if (core::Error err = fr->openFileNoLock()) return std::unexpected(err);
  if (fr->currSize_ >= fr->maxSize_) {
    if (core::Error err = fr->rotateNoLock()) {
      // The rotator is given up; its own close error adds nothing.
      (void)fr->Close();
      return std::unexpected(core::Errorf("failed to rotate log file %s %w", pth, err));
    }
  }
  return fr;
}

FileRotator::~FileRotator() {
  if (fout_ >= 0) ::close(fout_);
}

core::Error FileRotator::openFileNoLock() {
  // O_APPEND puts every write at the end, and lseek to the end reads the existing length into
  // currSize_.
  const int fd = ::open(pth_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, perm_);
  if (fd < 0) return PathError("open", pth_, errno);
  const off_t end = ::lseek(fd, 0, SEEK_END);
  if (end < 0) {
    const int e = errno;
    ::close(fd);
    return core::Errorf("Failed to detect filesize %w", PathError("seek", pth_, e));
  }
  fout_ = fd;
  currSize_ = static_cast<int64_t>(end);
  return {};
}

core::Result<int64_t> FileRotator::Write(std::span<const uint8_t> p) {
  std::lock_guard lock(mu_);
  // closed_ is tested before fout_, so a closed rotator is never reopened by the recovery below.
  if (closed_) return {0, ErrInvalid};
  if (fout_ < 0) {
    // An earlier roll failed after closing the file: start a file afresh
    // (appending to whatever is there) instead of failing for good.
    if (core::Error err = openFileNoLock()) return {0, err};
  }
  size_t written = 0;
  if (core::Error err = writeAll(fout_, p.data(), p.size(), pth_, &written)) {
    return {static_cast<int64_t>(written), err};
  }
  currSize_ += static_cast<int64_t>(written);
  core::Error rerr;
  // Rolls only after a line end, so a line is never split across files. With a limit of 100 and
  // size 98, "abc" reaches 101 without a roll, and a later "\n" makes 102 and rolls.
  if (currSize_ >= maxSize_ && !p.empty() && (p.back() == '\n' || p.back() == '\r')) rerr = rotateNoLock();
  return {static_cast<int64_t>(written), rerr};
}

core::Error FileRotator::Close() {
  std::lock_guard lock(mu_);
  closed_ = true;
  // closed_ stays set even when nothing was open.
  if (fout_ < 0) return ErrAlreadyClosed;
  const int fd = fout_;
  fout_ = -1;  // POSIX leaves the descriptor unusable even when close fails
  if (::close(fd) != 0) return PathError("close", pth_, errno);
  return {};
}

core::Error FileRotator::rotateNoLock() {
  // The history is shifted first so slot 1 is free when the live file is moved into it.
  if (maxHistory_ > 1) {
    if (core::Error err = rotateHistoryNoLock()) return err;
  }
  return rollCurrentNoLock();
}

core::Error FileRotator::rotateHistoryNoLock() {
  const auto [dir, logName] = splitPath(pth_);
  historyFile self;
  if (!resolveHistory(logName, &self)) return core::Errorf("failed to resolve history state of (%v) %v", logName, pth_);
  // The log's own extension without a trailing ".gz" of a compressed log.
  const std::string logExt = self.ext;

  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return core::Errorf("failed to get log history for %v %w", pth_, PathError("open", dir, errno));
  std::vector<historyFile> files;
  const std::string prefix = baseName_ + ".";
  while (const dirent* de = ::readdir(d)) {
    const std::string_view name = de->d_name;
    // The live log is excluded, and so is anything not starting with the base name and a dot.
    if (name == logName || !name.starts_with(prefix)) continue;
    std::string_view rest = name.substr(prefix.size());
    // find_first_not_of gives npos for an all-digit rest, and min turns that into its length.
    const size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    uint64_t id = 0;
    if (!parseDecimal(rest.substr(0, digits), &id)) continue;
    const std::string_view tail = rest.substr(digits);
    // Both compressed and plain history count. With ".log", "app.2.log" and "app.3.log.gz" pass,
    // while "app.2.txt" does not.
    if (tail != logExt && tail != logExt + ".gz") continue;
    historyFile hf;
    hf.base = dir;
    hf.orig = std::string(name);
    hf.baseName = baseName_;
    hf.ext = std::string(tail);
    hf.historyID = id;
    if (!isRegularFile(hf.base == "." ? hf.orig : hf.base + hf.orig)) continue;
    files.push_back(std::move(hf));
  }
  ::closedir(d);
  // Ties on the number, such as app.2.log and app.2.log.gz, are ordered by name so the result is
  // repeatable.
  std::sort(files.begin(), files.end(), [](const historyFile& a, const historyFile& b) {
    if (a.historyID != b.historyID) return a.historyID < b.historyID;
    return a.orig < b.orig;
  });

  // One slot is kept for the file being rolled. With maxHistory 3 and ids 1, 2, 3, id 3 is
  // removed, 2 becomes 3, 1 becomes 2, and the roll fills 1.
  const uint64_t k = maxHistory_ - 1;
  auto origPath = [](const historyFile& hf) { return hf.base == "." ? hf.orig : hf.base + hf.orig; };
  while (files.size() > k) {
    const std::string p = origPath(files.back());
    if (::unlink(p.c_str()) != 0)
      return core::Errorf("failed to remove old file %v %w", p, PathError("remove", p, errno));
    files.pop_back();
  }
  // Highest number first, so no rename lands on a file that has not yet moved.
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    const std::string from = origPath(*it);
    // The copy keeps its extension, so a ".gz" file stays compressed under its new number.
    historyFile next = *it;
    next.historyID = it->historyID + 1;
    const std::string to = next.path();
    if (::rename(from.c_str(), to.c_str()) != 0) {
      return core::Errorf("failed to rotate %v -> %v %w", from, to, PathError("rename", from, errno));
    }
  }
  return {};
}

core::Error FileRotator::rollCurrentNoLock() {
  const auto [dir, logName] = splitPath(pth_);
  historyFile hf;
  if (!resolveHistory(logName, &hf)) return core::Errorf("failed to resolve history state of (%v) %v", logName, pth_);
  hf.base = dir;
  // The live file has id 0, so its target is slot 1, for example app.1.log.
  hf.historyID += 1;
  if (compress_) hf.ext += ".gz";
  const std::string target = hf.path();

  if (fout_ < 0) return core::Errorf("failed to close %v %w", pth_, ErrAlreadyClosed);
  const int fd = fout_;
  // fout_ is cleared before closing, so any failure from here on leaves no open file and the next
  // Write reopens the log.
  fout_ = -1;
  if (::close(fd) != 0) return core::Errorf("failed to close %v %w", pth_, PathError("close", pth_, errno));

  if (compress_) {
    // If compression fails the original log is left in place, and a later reopen appends to it.
    if (core::Error err = compressFile(pth_, target, perm_)) return err;
    if (::unlink(pth_.c_str()) != 0) {
      return core::Errorf("failed to remove original file %s after compression %w", pth_,
                          PathError("remove", pth_, errno));
    }
  } else if (::rename(pth_.c_str(), target.c_str()) != 0) {
    return core::Errorf("failed to rename %v -> %v %w", pth_, target, PathError("rename", pth_, errno));
  }
  if (core::Error err = openFileNoLock()) {
    return core::Errorf("failed to open %v (%v) %w", pth_, modeString(perm_), err);
  }
  return {};
}

}  // namespace ingest::log::rotate
