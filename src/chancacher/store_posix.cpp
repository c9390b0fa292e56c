// chancacher/store_posix.cpp: the cache directory on POSIX systems (open,
// flock, rename, fsync, ftruncate).
#include "chancacher/store_internal.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/gofmt.h"
#include "core/io.h"

namespace chancacher::internal {
namespace {

// The stream and record markers differ, so Next can tell a stream header from a record at any
// position.
constexpr uint8_t kStreamMagic[4] = {'V', 'N', 'C', 'Q'};
constexpr uint8_t kRecordMagic[4] = {'V', 'N', 'C', 'r'};
// The smallest read buffer; a record larger than this grows the buffer to its own size.
constexpr size_t kReadChunk = 256 * 1024;
// Append writes the buffer out once it reaches this many bytes.
constexpr size_t kWriteBuffer = 128 * 1024;

// zlib's CRC-32. The same function seals and checks both headers and payloads.
uint32_t Crc(const uint8_t* p, size_t n) noexcept {
  uLong c = crc32(0L, Z_NULL, 0);
  // zlib takes lengths as uInt; payloads may be larger.
  while (n > 0) {
    const uInt step = static_cast<uInt>(std::min<size_t>(n, 1u << 30));
    c = crc32(c, p, step);
    p += step;
    n -= step;
  }
  return static_cast<uint32_t>(c);
}

std::string Join(const std::string& dir, const char* name) { return dir + "/" + name; }

// Setting -1 makes a second close a no-op, which Close and the destructor rely on.
void CloseFd(int& fd) noexcept {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Writes all of `p` at the file's offset, retrying short writes and EINTR.
core::Error WriteAll(int fd, const std::string& path, const uint8_t* p, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return core::PathError("write", path, errno);
    }
    // A write that accepts nothing while bytes remain is reported rather than retried forever.
    if (w == 0) return core::ErrShortWrite;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return {};
}

// A missing file counts as size 0 with no error. Other stat failures set `err` and also return 0,
// so callers must test `err`.
int64_t FileSize(const std::string& path, core::Error& err) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) err = core::PathError("stat", path, errno);
    return 0;
  }
  return static_cast<int64_t>(st.st_size);
}

// mkdir -p with `mode` for every directory created.
core::Error MkdirAll(const std::string& dir, mode_t mode) {
  struct stat st {};
  // An existing path that is not a directory fails with ENOTDIR.
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return {};
    return core::PathError("mkdir", dir, ENOTDIR);
  }
  const size_t slash = dir.find_last_of('/');
  // Parents are created first by recursion; `slash > 0` stops at the root of an absolute path.
  if (slash != std::string::npos && slash > 0) {
    if (core::Error err = MkdirAll(dir.substr(0, slash), mode)) return err;
  }
  // EEXIST is accepted, since the directory may appear between the stat and the mkdir.
  if (::mkdir(dir.c_str(), mode) != 0 && errno != EEXIST) return core::PathError("mkdir", dir, errno);
  return {};
}

// Opens read-write (created with mode 0640) and seeds `count` with the current size, so Size
// includes records already on disk. The offset stays at 0; callers position it.
core::Error OpenCounter(FileCounter& f, const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0640);
  if (fd < 0) return core::PathError("open", path, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int e = errno;
    ::close(fd);
    return core::PathError("stat", path, e);
  }
  f.fd = fd;
  f.path = path;
  f.count.store(static_cast<int64_t>(st.st_size), std::memory_order_relaxed);
  return {};
}

// A file that starts with a sound stream header of another version or codec
// is not ours to read or to rewrite.
core::Error CheckForeign(const FileCounter& f, uint8_t codec) {
  uint8_t h[kStreamHeaderSize];
  const ssize_t n = ::pread(f.fd, h, sizeof h, 0);
  // A file too short for a header, or without the marker, is not judged foreign; the reader
  // handles it.
  if (n != static_cast<ssize_t>(sizeof h) || std::memcmp(h, kStreamMagic, 4) != 0) return {};
  // The version and codec bytes are trusted only when the header checksum matches.
  if (core::GetU32(h + 8) != Crc(h, 8)) return {};  // damage: the reader resynchronises
  if (h[4] != kFormatVersion || h[5] != codec) {
    return core::Errorf("%w: %s (version %d, type %d)", ErrForeignCacheFile, f.path, h[4], h[5]);
  }
  return {};
}

}  // namespace

// Bytes 0–3 hold the marker, 4 the version, 5 the codec, 6–7 zero, and 8–11 the CRC of bytes 0–7.
void PutStreamHeader(uint8_t* out, uint8_t codec) noexcept {
  std::memcpy(out, kStreamMagic, 4);
  out[4] = kFormatVersion;
  out[5] = codec;
  out[6] = 0;
  out[7] = 0;
  core::PutU32(out + 8, Crc(out, 8));
}

// `rec` must start with 16 bytes of room. The header CRC is computed last because it covers the
// length and the payload CRC. For example, a 100-byte `rec` stores a length of 84.
void SealRecord(std::span<uint8_t> rec) noexcept {
  uint8_t* h = rec.data();
  const size_t n = rec.size() - kRecordHeaderSize;
  std::memcpy(h, kRecordMagic, 4);
  core::PutU32(h + 4, static_cast<uint32_t>(n));
  core::PutU32(h + 8, Crc(h + kRecordHeaderSize, n));
  core::PutU32(h + 12, Crc(h, 12));
}

core::Error CheckCachePath(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    return core::PathError("stat", path, errno);
  }
  if (!S_ISDIR(st.st_mode)) return core::Errorf("Cache Path %q is not a directory: %w", path, ErrInvalidCachePath);
  return {};
}

// ---- RecordReader ----------------------------------------------------------

RecordReader::RecordReader(uint8_t codec, ReportFn report) : codec_(codec), report_(std::move(report)) {}

// Reading resumes from the descriptor's current offset. `offset_` follows the file position of the
// next unread byte for reports and for the size check in Next. A buffer grown past 1 MiB is
// released.
void RecordReader::Reset(FileCounter* f) {
  f_ = f;
  pos_ = end_ = 0;
  offset_ = 0;
  eof_ = io_err_ = in_damage_ = false;
  if (f_ != nullptr && f_->fd >= 0) {
    const off_t at = ::lseek(f_->fd, 0, SEEK_CUR);
    offset_ = at < 0 ? 0 : static_cast<int64_t>(at);
  }
  if (buf_.size() > 4 * kReadChunk) {
    buf_.clear();
    buf_.shrink_to_fit();
  }
}

// Moves the unread tail to the front, then reads until `n` bytes are buffered; a single read may
// bring more. Each byte read is subtracted from the file's count, so Size falls as replay
// proceeds.
bool RecordReader::ensure(size_t n) {
  if (end_ - pos_ >= n) return true;
  if (eof_ || io_err_ || f_ == nullptr || f_->fd < 0) return false;
  if (pos_ > 0) {
    std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
  }
  // Grown to `n` when one record needs more than a chunk.
  if (buf_.size() < std::max(n, kReadChunk)) buf_.resize(std::max(n, kReadChunk));
  while (end_ < n) {
    const ssize_t r = ::read(f_->fd, buf_.data() + end_, buf_.size() - end_);
    if (r < 0) {
      if (errno == EINTR) continue;
      io_err_ = true;
      if (report_) report_(core::Error(core::PathError("read", f_->path, errno).Message(), ErrCacheRead));
      return false;
    }
    if (r == 0) {
      // Once set, later calls return false without reading until Reset.
      eof_ = true;
      return false;
    }
    end_ += static_cast<size_t>(r);
    f_->count.fetch_sub(r, std::memory_order_relaxed);
  }
  return true;
}

// `in_damage_` stays set until a sound header is accepted, so a run of bad bytes is counted and
// reported once. `offset_` moves with `pos_`.
void RecordReader::skipDamage(size_t n, const char* what) {
  if (!in_damage_) {
    in_damage_ = true;
    damaged_.fetch_add(1, std::memory_order_relaxed);
    if (report_) {
      report_(core::Errorf("%w: %s at offset %d of %s", ErrCacheDamaged, what, offset_, f_ ? f_->path : ""));
    }
  }
  pos_ += n;
  offset_ += static_cast<int64_t>(n);
}

RecordReader::Status RecordReader::Next(core::Bytes& payload) {
  for (;;) {
    if (!ensure(4)) break;
    const uint8_t* p = buf_.data() + pos_;
    // A stream header is accepted at any position. A sound one of this format is stepped over and
    // ends a damaged run.
    if (std::memcmp(p, kStreamMagic, 4) == 0) {
      if (!ensure(kStreamHeaderSize)) break;
      p = buf_.data() + pos_;
      if (core::GetU32(p + 8) != Crc(p, 8)) {
        skipDamage(1, "bad stream header");
        continue;
      }
      // A sound header of another version or codec ends the read, reported once, with the file
      // untouched.
      if (p[4] != kFormatVersion || p[5] != codec_) {
        if (report_) report_(core::Errorf("%w: %s (version %d, type %d)", ErrForeignCacheFile, f_->path, p[4], p[5]));
        return Status::kForeign;
      }
      in_damage_ = false;
      pos_ += kStreamHeaderSize;
      offset_ += kStreamHeaderSize;
      continue;
    }
    // Without a marker the scan moves one byte on, looking for the next header.
    if (std::memcmp(p, kRecordMagic, 4) != 0) {
      skipDamage(1, "no record header");
      continue;
    }
    if (!ensure(kRecordHeaderSize)) break;
    p = buf_.data() + pos_;
    // The header checksum is checked before its length is used for anything.
    if (core::GetU32(p + 12) != Crc(p, 12)) {
      skipDamage(1, "bad record header");
      continue;
    }
    const uint32_t len = core::GetU32(p + 4);
    if (len > kMaxPayload) {
      skipDamage(1, "impossible record length");
      continue;
    }
    // A record longer than what is left of the file is never allocated for:
    // it is a write cut short, or a length damaged in a way its checksum
    // missed; either way the scan goes on after its marker.
    if (kRecordHeaderSize + len > end_ - pos_) {
      // fstat is consulted only when the buffered bytes fall short. The length is then compared
      // with what the file holds after `offset_`. For example, at offset 1000 of an 1100-byte
      // file, a length of 200 needs 216 bytes, which exceeds 100, so only the marker byte is
      // skipped.
      struct stat st {};
      if (::fstat(f_->fd, &st) != 0) {
        io_err_ = true;
        if (report_) report_(core::Error(core::PathError("stat", f_->path, errno).Message(), ErrCacheRead));
        break;
      }
      if (static_cast<int64_t>(kRecordHeaderSize + len) > st.st_size - offset_) {
        skipDamage(1, "record longer than the file");
        continue;
      }
    }
    if (!ensure(kRecordHeaderSize + len)) break;
    p = buf_.data() + pos_;
    // The header passed its check, so its length is trusted and the whole record is skipped.
    if (core::GetU32(p + 8) != Crc(p + kRecordHeaderSize, len)) {
      skipDamage(kRecordHeaderSize + len, "bad record checksum");
      continue;
    }
    in_damage_ = false;
    // A copy, because `buf_` is compacted and reused by later reads.
    payload = core::Bytes::Copy(std::span<const uint8_t>(p + kRecordHeaderSize, len));
    pos_ += kRecordHeaderSize + len;
    offset_ += kRecordHeaderSize + len;
    return Status::kRecord;
  }
  if (io_err_) return Status::kIOError;
  // Leftover bytes at the end are reported unless a damaged run already covered them, then
  // consumed so `offset_` reaches the file's end.
  if (end_ > pos_ && report_ && !in_damage_) {
    report_(core::Errorf("%w: incomplete record of %d bytes at the end of %s", ErrCacheDamaged,
                         static_cast<int64_t>(end_ - pos_), f_ ? f_->path : ""));
  }
  offset_ += static_cast<int64_t>(end_ - pos_);
  pos_ = end_;
  return Status::kEnd;
}

// ---- Store -----------------------------------------------------------------

Store::Store(uint8_t codec, ReportFn report) : codec_(codec), report_(report), reader_(codec, std::move(report)) {}

Store::~Store() { Close(); }

core::Error Store::Open(const std::string& dir) {
  if (IsOpen()) return {};
  if (core::Error err = MkdirAll(dir, 0750)) return err;

  // The lock comes first: nothing in the directory is touched (not even a
  // leftover temporary) unless this process owns it.
  const std::string lockPath = Join(dir, kLockName);
  int lfd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (lfd < 0) return core::PathError("open", lockPath, errno);
  // LOCK_NB makes a held lock fail at once rather than wait; EINTR is retried.
  while (::flock(lfd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int e = errno;
    ::close(lfd);
    if (e == EWOULDBLOCK || e == EAGAIN) return ErrCacheLocked;
    return core::PathError("flock", lockPath, e);
  }
  // Set before the folding so that Close, on any failure below, releases the lock.
  lock_fd_ = lfd;

  core::Error err = foldFiles(dir);
  // After folding, "cache_b" is empty or absent, so only "cache_a" needs the foreign check.
  if (!err) err = OpenCounter(files_[0], Join(dir, kCacheA));
  if (!err) err = CheckForeign(files_[0], codec_);
  if (!err) err = OpenCounter(files_[1], Join(dir, kCacheB));
  // The write file is positioned at its end so that new records follow what it holds.
  if (!err && ::lseek(files_[1].fd, 0, SEEK_END) < 0) err = core::PathError("seek", files_[1].path, errno);
  if (err) {
    Close();
    return err;
  }
  r_ = &files_[0];
  w_ = &files_[1];
  // A nonempty write file is taken to begin with its stream header already.
  w_has_header_ = w_->count.load() > 0;
  w_written_ = w_->count.load();
  reader_.Reset(r_);
  return {};
}

// Removes stale merge temporaries, then folds. An empty or missing B needs nothing, an empty A
// takes B by rename, and otherwise both files are merged.
core::Error Store::foldFiles(const std::string& dir) {
  if (DIR* d = ::opendir(dir.c_str())) {
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(d)) {
      // Any name beginning with "merge" counts as a temporary.
      if (std::strncmp(e->d_name, kMergePrefix, std::strlen(kMergePrefix)) == 0) stale.emplace_back(e->d_name);
    }
    ::closedir(d);
    for (const std::string& name : stale) ::unlink(Join(dir, name.c_str()).c_str());  // best effort
  } else {
    return core::PathError("open", dir, errno);
  }
  core::Error err;
  const int64_t sizeA = FileSize(Join(dir, kCacheA), err);
  if (err) return err;
  const int64_t sizeB = FileSize(Join(dir, kCacheB), err);
  if (err) return err;
  if (sizeB == 0) return {};
  if (sizeA == 0) {
    if (::rename(Join(dir, kCacheB).c_str(), Join(dir, kCacheA).c_str()) != 0) {
      return core::Errorf("rename %s %s: %s", Join(dir, kCacheB), Join(dir, kCacheA), core::ErrnoText(errno));
    }
    return {};
  }
  return merge(dir);
}

// Writes a new file with one stream header, then each sound record of A and then of B, so replay
// order is kept. It is synced, renamed over "cache_a", and then "cache_b" is removed. Before the
// rename, any failure removes the temporary and leaves both files as they were.
core::Error Store::merge(const std::string& dir) {
  std::string tmp = Join(dir, "mergeXXXXXX");
  const int tfd = ::mkstemp(tmp.data());  // mode 0600
  if (tfd < 0) return core::PathError("open", tmp, errno);
  FileCounter out;
  out.fd = tfd;
  out.path = tmp;
  const auto fail = [&](core::Error e) {
    ::close(tfd);
    ::unlink(tmp.c_str());
    return e;
  };

  uint8_t header[kStreamHeaderSize];
  PutStreamHeader(header, codec_);
  if (core::Error e = WriteAll(tfd, tmp, header, sizeof header)) return fail(e);
  std::vector<uint8_t> rec;
  for (const char* name : {kCacheA, kCacheB}) {
    FileCounter in;
    in.path = Join(dir, name);
    in.fd = ::open(in.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in.fd < 0) return fail(core::PathError("open", in.path, errno));
    RecordReader rd(codec_, report_);
    rd.Reset(&in);
    core::Bytes payload;
    RecordReader::Status st;
    core::Error err;
    while ((st = rd.Next(payload)) == RecordReader::Status::kRecord) {
      // Each payload is resealed under a fresh header; damaged records are dropped here.
      rec.resize(kRecordHeaderSize + payload.size());
      std::memcpy(rec.data() + kRecordHeaderSize, payload.data(), payload.size());
      SealRecord(rec);
      if ((err = WriteAll(tfd, tmp, rec.data(), rec.size()))) break;
    }
    ::close(in.fd);
    // The damage is added even when the merge then fails.
    merge_damaged_.fetch_add(rd.Damaged(), std::memory_order_relaxed);
    if (err) return fail(err);
    if (st == RecordReader::Status::kForeign) return fail(core::Errorf("%w: %s", ErrForeignCacheFile, in.path));
    if (st == RecordReader::Status::kIOError) return fail(core::Errorf("%w: %s", ErrCacheRead, in.path));
  }
  // Synced before the rename, so the data are on stable storage before they become "cache_a".
  if (::fsync(tfd) != 0) return fail(core::PathError("sync", tmp, errno));
  ::close(tfd);
  const std::string a = Join(dir, kCacheA);
  if (::rename(tmp.c_str(), a.c_str()) != 0) {
    const int e = errno;
    ::unlink(tmp.c_str());
    return core::Errorf("rename %s %s: %s", tmp, a, core::ErrnoText(e));
  }
  const std::string b = Join(dir, kCacheB);
  if (::unlink(b.c_str()) != 0 && errno != ENOENT) return core::PathError("remove", b, errno);
  return {};
}

// `rec` must start with 16 bytes of room. The count grows when a record is buffered, not when it
// is written, so Size includes buffered records.
core::Error Store::Append(std::vector<uint8_t>& rec) {
  if (!IsOpen()) return core::Errorf("%w: cache is closed", ErrValueLost);
  if (rec.size() - kRecordHeaderSize > kMaxPayload) return core::Errorf("%w: value too large", ErrValueLost);
  SealRecord(rec);
  // The first record of an empty write file is preceded by a stream header in the same buffer.
  if (!w_has_header_) {
    const size_t at = wbuf_.size();
    wbuf_.resize(at + kStreamHeaderSize);
    PutStreamHeader(wbuf_.data() + at, codec_);
    w_has_header_ = true;
    w_->count.fetch_add(kStreamHeaderSize, std::memory_order_relaxed);
  }
  wbuf_.insert(wbuf_.end(), rec.begin(), rec.end());
  ++wbuf_records_;
  w_->count.fetch_add(static_cast<int64_t>(rec.size()), std::memory_order_relaxed);
  if (wbuf_.size() >= kWriteBuffer) Flush();
  return {};
}

// On failure the file is cut back to `w_written_`, the bytes known to be on disk. For example,
// with `w_written_` 0 and a buffer holding the header and 3 records, the count returns to 0, the
// header is marked unwritten so the next Append adds it again, and Lost grows by 3.
void Store::Flush() {
  if (wbuf_.empty()) return;
  core::Error err = w_->fd < 0 ? core::Errorf("%w: cache is closed", ErrValueLost)
                               : WriteAll(w_->fd, w_->path, wbuf_.data(), wbuf_.size());
  if (!err) {
    w_written_ += static_cast<int64_t>(wbuf_.size());
  } else {
    // Cut the file back so that what is written later stays readable (were
    // that to fail, a reader resynchronises past the partial record).
    if (w_->fd >= 0 && ::ftruncate(w_->fd, static_cast<off_t>(w_written_)) == 0) {
      (void)::lseek(w_->fd, w_written_, SEEK_SET);
    }
    w_->count.store(w_written_, std::memory_order_relaxed);
    if (w_written_ == 0) w_has_header_ = false;
    lost_.fetch_add(wbuf_records_, std::memory_order_relaxed);
    if (report_) {
      report_(core::Errorf("%w: %d values: %s", ErrValueLost, static_cast<int64_t>(wbuf_records_), err));
    }
  }
  wbuf_.clear();
  wbuf_records_ = 0;
  // A buffer that has grown past 512 KiB is released.
  if (wbuf_.capacity() > 4 * kWriteBuffer) std::vector<uint8_t>().swap(wbuf_);
}

// The count is zeroed only when both the truncate and the seek succeed; the reader is rewound
// either way.
core::Error Store::EndPass() {
  if (r_->fd < 0) return {};
  core::Error err;
  if (::ftruncate(r_->fd, 0) != 0) err = core::PathError("truncate", r_->path, errno);
  if (::lseek(r_->fd, 0, SEEK_SET) < 0 && !err) err = core::PathError("seek", r_->path, errno);
  if (!err) r_->count.store(0, std::memory_order_relaxed);
  reader_.Reset(r_);
  return err;
}

void Store::Swap() {
  // Flushing first puts every appended record in the file that becomes the read file. The emptied
  // file that becomes the write file has count 0, so its next Append writes a new stream header.
  Flush();
  std::swap(r_, w_);
  if (r_->fd >= 0) ::lseek(r_->fd, 0, SEEK_SET);
  reader_.Reset(r_);
  if (w_->fd >= 0) ::lseek(w_->fd, 0, SEEK_END);
  w_has_header_ = w_->count.load(std::memory_order_relaxed) > 0;
  w_written_ = w_->count.load(std::memory_order_relaxed);
}

core::Error Store::SyncAndClose() {
  Flush();
  core::Error first;
  // Every file is synced even after a failure; only the first error is kept.
  for (FileCounter& f : files_) {
    if (f.fd >= 0 && ::fsync(f.fd) != 0 && !first) first = core::PathError("sync", f.path, errno);
  }
  Close();
  return first;
}

void Store::Close() {
  // Buffered records are written out only while the store is open.
  if (lock_fd_ >= 0) Flush();
  for (FileCounter& f : files_) CloseFd(f.fd);
  reader_.Reset(nullptr);
  if (lock_fd_ >= 0) {
    ::flock(lock_fd_, LOCK_UN);
    CloseFd(lock_fd_);
  }
}

}  // namespace chancacher::internal
