#include "buffer/buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "buffer/buffer_internal.h"
#include "core/io.h"

namespace buffer {
namespace {

const core::Error errToBig{"write exceeds file capacity"};
const core::Error errOverflow{"write exceeds remaining available space"};
const core::Error errOverwrite{"write would overwrite another record"};
const core::Error errBadCapacity{"Bad capacity"};
const core::Error errShortHeader{"corrupted file header"};
const core::Error errFailedRead{"Failed read"};

constexpr uint64_t kSizeOff = 16;
constexpr uint64_t kWoffOff = 24;
constexpr uint64_t kRoffOff = 32;
constexpr uint64_t kCapOff = 40;

// Whether header values describe a ring that fits in `fileLen` bytes. A
// size below one length word (and not 0) cannot hold a record.
bool headerOK(uint64_t size, uint64_t woff, uint64_t roff, uint64_t cap, uint64_t fileLen) noexcept {
  return cap == fileLen && cap >= kMinCapacity && size <= cap - kHeaderSize && (size == 0 || size >= kLengthSize) &&
         woff >= kHeaderSize && woff < cap && roff >= kHeaderSize && roff <= cap;
}

// Closes `fd` after a failed step of Open and hands the step's error back.
core::Error abandon(int fd, const std::string& path, core::Error err) {
  (void)internal::closeFile(fd, path);  // the step's error is the one that counts
  return err;
}

}  // namespace

std::expected<std::unique_ptr<Buffer>, core::Error> Buffer::Open(const std::string& path, uint64_t capacity) {
  auto [absent, err] = internal::missing(path);
  if (err) return std::unexpected(err);
  if (absent && capacity < kMinCapacity) return std::unexpected(errBadCapacity);

  auto [fd, oerr] = internal::openFile(path);
  if (oerr) return std::unexpected(oerr);
  // The lock comes before anything reads, sizes or empties the file, so an
  // opener that loses never touches the holder's file.
  if (core::Error lerr = internal::lockFile(fd, path)) return std::unexpected(abandon(fd, path, lerr));

  auto [flen, serr] = internal::fileSize(fd, path);
  if (serr) return std::unexpected(abandon(fd, path, serr));

  if (flen == 0) {
    // New file (or one left empty): the header goes in once the space is
    // reserved and mapped.
    if (capacity < kMinCapacity) return std::unexpected(abandon(fd, path, errBadCapacity));
    if (core::Error rerr = internal::reserve(fd, path, capacity)) return std::unexpected(abandon(fd, path, rerr));
    auto [data, merr] = internal::mapFile(fd, path, capacity);
    if (merr) {
      (void)internal::emptyFile(fd, path);  // leave no half-made file behind
      return std::unexpected(abandon(fd, path, merr));
    }
    std::unique_ptr<Buffer> b(new Buffer(path, fd, data, capacity));
    {
      std::lock_guard lk(b->mu_);
      std::memcpy(data, kMagic.data(), kMagic.size());
      b->setSize(0);
      b->setWoff(kHeaderSize);
      b->setRoff(kHeaderSize);
      core::PutU64(data + kCapOff, capacity);
    }
    return b;
  }

  if (flen < kHeaderSize) return std::unexpected(abandon(fd, path, errShortHeader));
  uint8_t hdr[kHeaderSize];
  auto [got, rerr] = internal::readHeader(fd, path, hdr, kHeaderSize);
  if (rerr) return std::unexpected(abandon(fd, path, rerr));
  if (got < kHeaderSize) return std::unexpected(abandon(fd, path, errFailedRead));
  if (std::memcmp(hdr, kMagic.data(), kMagic.size()) != 0 ||
      !headerOK(core::GetU64(hdr + kSizeOff), core::GetU64(hdr + kWoffOff), core::GetU64(hdr + kRoffOff),
                core::GetU64(hdr + kCapOff), flen)) {
    return std::unexpected(abandon(fd, path, ErrCorrupt));
  }
  auto [data, merr] = internal::mapFile(fd, path, flen);
  if (merr) return std::unexpected(abandon(fd, path, merr));
  return std::unique_ptr<Buffer>(new Buffer(path, fd, data, flen));
}

Buffer::~Buffer() {
  // An unclosed buffer is closed; nobody is left to hear of a failure.
  if (data_ != nullptr) (void)Close();
}

uint64_t Buffer::hsize() const noexcept { return core::GetU64(data_ + kSizeOff); }
uint64_t Buffer::woff() const noexcept { return core::GetU64(data_ + kWoffOff); }
uint64_t Buffer::roff() const noexcept { return core::GetU64(data_ + kRoffOff); }
void Buffer::setSize(uint64_t v) noexcept { core::PutU64(data_ + kSizeOff, v); }
void Buffer::setWoff(uint64_t v) noexcept { core::PutU64(data_ + kWoffOff, v); }
void Buffer::setRoff(uint64_t v) noexcept { core::PutU64(data_ + kRoffOff, v); }

core::Error Buffer::check() const noexcept {
  if (data_ == nullptr) return ErrNotOpen;
  // The mapping is shared: a process that ignores the lock may have
  // written anything into the header since the last operation.
  if (!headerOK(hsize(), woff(), roff(), core::GetU64(data_ + kCapOff), cap_)) return ErrCorrupt;
  return {};
}

void Buffer::ringWrite(uint64_t off, const uint8_t* p, uint64_t n) noexcept {
  const uint64_t first = std::min(n, cap_ - off);
  std::memcpy(data_ + off, p, first);
  if (first < n) std::memcpy(data_ + kHeaderSize, p + first, n - first);
}

void Buffer::ringRead(uint64_t off, uint8_t* p, uint64_t n) const noexcept {
  const uint64_t first = std::min(n, cap_ - off);
  std::memcpy(p, data_ + off, first);
  if (first < n) std::memcpy(p + first, data_ + kHeaderSize, n - first);
}

uint64_t Buffer::freeLocked() const noexcept {
  const uint64_t room = cap_ - hsize() - kHeaderSize;
  return room < kLengthSize ? 0 : room - kLengthSize;
}

core::Error Buffer::insertLocked(std::span<const uint8_t> b) noexcept {
  const uint64_t n = b.size();
  if (n > cap_ - kMinCapacity) return errToBig;
  const uint64_t size = hsize();
  if (size + n + kMinCapacity > cap_) return errOverflow;
  const uint64_t w = woff();
  // A read offset at cap means the next record is read from 48 (a record
  // that ended exactly at cap was popped); compare with where it reads, or
  // a record that ends exactly at cap would be taken for an overwrite.
  uint64_t r = roff();
  if (r == cap_) r = kHeaderSize;
  uint64_t e = w + kLengthSize + n;
  if (e >= cap_) e = e - cap_ + kHeaderSize;
  if (r < w) {
    if (r < e && e < w) return errOverwrite;
  } else if (r > w) {
    if (e > r || e < w) return errOverwrite;
  }
  uint8_t lw[kLengthSize];
  core::PutU64(lw, n);
  ringWrite(w, lw, kLengthSize);
  uint64_t start = w + kLengthSize;
  if (start >= cap_) start = start - cap_ + kHeaderSize;
  ringWrite(start, b.data(), n);
  setWoff(e);
  setSize(size + n + kLengthSize);
  return {};
}

core::Result<core::Bytes> Buffer::readLocked(bool pop, bool copy) {
  const uint64_t size = hsize();
  if (size == 0) return {};
  uint64_t r = roff();
  if (r == cap_) r = kHeaderSize;
  uint8_t lw[kLengthSize];
  ringRead(r, lw, kLengthSize);
  const uint64_t n = core::GetU64(lw);
  if (n > size - kLengthSize) return {{}, ErrCorrupt};
  uint64_t start = r + kLengthSize;
  if (start >= cap_) start = start - cap_ + kHeaderSize;
  core::Bytes out;
  if (copy) {
    out = core::Bytes::MakeUninit(n);
    ringRead(start, out.mutable_data(), n);
  }
  if (pop) {
    uint64_t e = r + kLengthSize + n;
    if (e > cap_) e = e - cap_ + kHeaderSize;
    setRoff(e);
    setSize(size - n - kLengthSize);
  }
  return {std::move(out), {}};
}

core::Error Buffer::Insert(std::span<const uint8_t> b) {
  std::lock_guard lk(mu_);
  if (core::Error err = check()) return err;
  return insertLocked(b);
}

core::Error Buffer::InsertWithOverwrite(std::span<const uint8_t> b) {
  std::lock_guard lk(mu_);
  if (core::Error err = check()) return err;
  if (b.size() > cap_ - kMinCapacity) return errToBig;
  while (freeLocked() < b.size()) {
    // Dropped records are not copied out.
    if (core::Error err = readLocked(true, false).err) return err;
  }
  return insertLocked(b);
}

core::Result<core::Bytes> Buffer::Peek() {
  std::lock_guard lk(mu_);
  if (core::Error err = check()) return {{}, err};
  return readLocked(false);
}

core::Result<core::Bytes> Buffer::Pop() {
  std::lock_guard lk(mu_);
  if (core::Error err = check()) return {{}, err};
  return readLocked(true);
}

uint64_t Buffer::Size() {
  std::lock_guard lk(mu_);
  return data_ == nullptr ? 0 : hsize();
}

uint64_t Buffer::Free() {
  std::lock_guard lk(mu_);
  if (check()) return 0;
  return freeLocked();
}

uint64_t Buffer::Capacity() {
  std::lock_guard lk(mu_);
  return data_ == nullptr ? 0 : cap_;
}

core::Error Buffer::Sync() {
  std::lock_guard lk(mu_);
  if (data_ == nullptr) return ErrNotOpen;
  return internal::syncMap(data_, cap_, path_);
}

core::Error Buffer::Close() {
  std::lock_guard lk(mu_);
  if (data_ == nullptr) return ErrNotOpen;
  internal::unlockFile(fd_);
  core::Error uerr = internal::unmap(data_, cap_, path_);
  data_ = nullptr;
  const int fd = std::exchange(fd_, -1);
  core::Error cerr = internal::closeFile(fd, path_);
  return uerr ? uerr : cerr;
}

}  // namespace buffer
