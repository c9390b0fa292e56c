/*
 * Tests a file-backed ring buffer of length-prefixed records, reading its header straight from the
 * file to check the stored size and offsets after each operation. The file starts with a 48-byte
 * header: a 16-byte magic, then the stored byte count, the write offset, the read offset and the
 * capacity as 8-byte words. Records fill the area from offset 48 up to the capacity, and each one
 * is an 8-byte length word followed by its payload; both parts may wrap at the capacity. Other
 * tests cover corrupt files, closed buffers, locks held by other processes (run through Forked),
 * file size limits and a killed writer.
 */
#include "buffer/buffer.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/io.h"
#include "support/assert_ok.h"
#include "support/temp_dir.h"

namespace buffer {
namespace {

// Header fields as they sit in the file: size at 16, woff at 24, roff at 32 and cap at 40, after a
// 16-byte magic.
struct Header {
  std::string magic;
  uint64_t size = 0, woff = 0, roff = 0, cap = 0;
};

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The header as the file holds it (the mapping is shared with the file).
Header fileHeader(const std::string& path) {
  // Reads the whole file instead of using the buffer's accessors, so the tests see what a later
  // opener or another process would find on disk.
  const std::string b = readFile(path);
  Header h;
  // A file shorter than the header gives an empty magic and all-zero fields, so any later
  // comparison fails instead of reading past the end.
  if (b.size() < kHeaderSize) return h;
  const auto* p = reinterpret_cast<const uint8_t*>(b.data());
  h.magic = b.substr(0, 16);
  h.size = core::GetU64(p + 16);
  h.woff = core::GetU64(p + 24);
  h.roff = core::GetU64(p + 32);
  h.cap = core::GetU64(p + 40);
  return h;
}

// Writes a 48-byte header (and `pad` bytes after it) as a whole file.
std::string headerBytes(std::string_view magic, uint64_t size, uint64_t woff, uint64_t roff, uint64_t cap) {
  // The result is exactly kHeaderSize bytes. A magic shorter than 16 bytes leaves zero bytes after
  // it, and a longer one is cut to 16, which is how the corrupt-file cases build near-miss magics.
  std::string b(kHeaderSize, '\0');
  auto* p = reinterpret_cast<uint8_t*>(b.data());
  std::memcpy(p, magic.data(), std::min<size_t>(magic.size(), 16));
  core::PutU64(p + 16, size);
  core::PutU64(p + 24, woff);
  core::PutU64(p + 32, roff);
  core::PutU64(p + 40, cap);
  return b;
}

// Overwrites one 8-byte word of the file in place while a buffer has it open, to fake damage or a
// change by another writer; fails the test if the file cannot be opened or the write is short.
void pwriteU64(const std::string& path, off_t off, uint64_t v) {
  int fd = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  uint8_t b[8];
  core::PutU64(b, v);
  ASSERT_EQ(::pwrite(fd, b, 8, off), 8);
  ::close(fd);
}

// Records an open failure with its message but still returns nullptr, so callers follow it with
// ASSERT_TRUE to stop the test.
std::unique_ptr<Buffer> mustOpen(const std::string& path, uint64_t cap) {
  auto b = Buffer::Open(path, cap);
  EXPECT_TRUE(b) << b.error().Message();
  return b ? std::move(*b) : nullptr;
}

// Folds Pop's three outcomes into one string: an error becomes "error: " plus its message, an
// empty buffer becomes "<nothing>", and anything else is the payload. Scripts can then compare one
// value.
std::string popText(Buffer& b) {
  auto [v, err] = b.Pop();
  if (err) return "error: " + err.Message();
  return v.IsNil() ? "<nothing>" : v.str();
}

TEST(Buffer, NewFile) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/ring";
  auto b = mustOpen(path, 1048576);
  ASSERT_TRUE(b);
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 1048576);
  // The space is reserved on the disk, not left sparse.
  EXPECT_GE(static_cast<uint64_t>(st.st_blocks) * 512, uint64_t{1048576});
  Header h = fileHeader(path);
  EXPECT_EQ(h.magic, std::string("KESTRAVINEBUFER\0", 16));
  EXPECT_EQ(h.size, 0u);
  EXPECT_EQ(h.woff, 48u);
  EXPECT_EQ(h.roff, 48u);
  EXPECT_EQ(h.cap, 1048576u);
  EXPECT_EQ(b->Size(), 0u);
  // Free is the largest payload that still fits: the capacity minus the 48-byte header and one
  // 8-byte length word, so 1048576 - 56 here.
  EXPECT_EQ(b->Free(), 1048576u - 56);
  // Empty: nothing and no error.
  auto [peek, perr] = b->Peek();
  EXPECT_OK(perr);
  EXPECT_TRUE(peek.IsNil());
  EXPECT_EQ(popText(*b), "<nothing>");
  ASSERT_OK(b->Close());
}

// One step of a ring script.
struct Step {
  enum Kind { kInsert, kOverwrite, kPop, kPeek } kind;
  std::string arg;   // payload to insert
  std::string want;  // error text for inserts; payload (or "<nothing>") for reads
  // When set, only size, woff and roff are compared after the step, so H leaves magic empty and
  // cap 0.
  std::optional<Header> hdr = std::nullopt;  // size, woff, roff after the step
};

std::string rep(char c, size_t n) { return std::string(n, c); }
// Builds the expected header for a step; the magic and cap it leaves blank are never checked.
Header H(uint64_t size, uint64_t woff, uint64_t roff) { return Header{"", size, woff, roff, 0}; }

// With cap 100 the data area is 52 bytes (48..99). A 44-byte payload plus its length word fills it
// exactly, so its insert wraps woff from 100 back to 48. Popping it leaves roff at 100, and the
// next read starts again at 48.
TEST(Buffer, RingScripts) {
  using S = Step;
  struct Case {
    const char* name;
    uint64_t cap;
    std::vector<Step> steps;
  } cases[] = {
      {"largest payload fits, one more byte does not",
       100,
       {{S::kInsert, rep('a', 45), "write exceeds file capacity", H(0, 48, 48)},
        {S::kOverwrite, rep('a', 45), "write exceeds file capacity", H(0, 48, 48)},
        {S::kInsert, rep('a', 44), "", H(52, 48, 48)},
        {S::kPeek, "", rep('a', 44), H(52, 48, 48)},
        {S::kPop, "", rep('a', 44), H(0, 48, 100)}}},
      {"full ring refuses without overwrite",
       100,
       {{S::kInsert, rep('a', 20), "", H(28, 76, 48)},
        {S::kInsert, rep('b', 17), "write exceeds remaining available space", H(28, 76, 48)},
        {S::kInsert, rep('b', 16), "", H(52, 48, 48)},
        {S::kInsert, "", "write exceeds remaining available space", H(52, 48, 48)},
        {S::kPop, "", rep('a', 20), H(24, 48, 76)},
        {S::kPop, "", rep('b', 16), H(0, 48, 100)},
        {S::kPop, "", "<nothing>", H(0, 48, 100)}}},
      {"record ending at cap: woff 48, roff cap, next read from 48",
       100,
       {{S::kInsert, rep('a', 44), "", H(52, 48, 48)},
        {S::kPop, "", rep('a', 44), H(0, 48, 100)},
        {S::kInsert, "next", "", H(12, 60, 100)},
        {S::kPeek, "", "next", H(12, 60, 100)},
        {S::kPop, "", "next", H(0, 60, 60)}}},
      {"reading restarts at 48 and a record ends at cap: it fits",
       100,
       {{S::kInsert, rep('a', 44), "", H(52, 48, 48)},
        {S::kPop, "", rep('a', 44), H(0, 48, 100)},
        {S::kInsert, "xxxx", "", H(12, 60, 100)},
        {S::kInsert, rep('b', 32), "", H(52, 48, 100)},
        {S::kInsert, "", "write exceeds remaining available space", H(52, 48, 100)},
        {S::kPop, "", "xxxx", H(40, 48, 60)},
        {S::kPop, "", rep('b', 32), H(0, 48, 100)}}},
      {"length word split 3 + 5 across cap",
       100,
       {{S::kInsert, rep('a', 41), "", H(49, 97, 48)},
        {S::kPop, "", rep('a', 41), H(0, 97, 97)},
        {S::kInsert, "xyz12", "", H(13, 58, 97)},
        {S::kPop, "", "xyz12", H(0, 58, 58)}}},
      {"payload split across cap",
       100,
       {{S::kInsert, rep('a', 30), "", H(38, 86, 48)},
        {S::kPop, "", rep('a', 30), H(0, 86, 86)},
        {S::kInsert, "0123456789", "", H(18, 52, 86)},
        {S::kPop, "", "0123456789", H(0, 52, 52)}}},
      {"zero-length records",
       64,
       {{S::kInsert, "", "", H(8, 56, 48)},
        {S::kInsert, "", "", H(16, 48, 48)},
        {S::kInsert, "", "write exceeds remaining available space", H(16, 48, 48)},
        {S::kPeek, "", "", H(16, 48, 48)},
        {S::kPop, "", "", H(8, 48, 56)}}},
      {"overwrite drops the oldest, only as many as needed",
       128,
       {{S::kInsert, rep('1', 12), "", H(20, 68, 48)},
        {S::kInsert, rep('2', 12), "", H(40, 88, 48)},
        {S::kInsert, rep('3', 12), "", H(60, 108, 48)},
        {S::kInsert, rep('4', 12), "", H(80, 48, 48)},
        {S::kOverwrite, rep('n', 30), "", H(78, 86, 88)},
        {S::kPop, "", rep('3', 12), {}},
        {S::kPop, "", rep('4', 12), {}},
        {S::kPop, "", rep('n', 30), H(0, 86, 86)}}},
      {"overwrite into room needs no drop",
       128,
       {{S::kInsert, "a", "", {}}, {S::kOverwrite, "b", "", H(18, 66, 48)}, {S::kPop, "", "a", {}}}},
  };
  // Every case gets a fresh directory and file, so its offsets start at 48/48 regardless of the
  // case before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    const std::string path = dir.path() + "/ring";
    auto b = mustOpen(path, c.cap);
    ASSERT_TRUE(b);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      SCOPED_TRACE("step " + std::to_string(i));
      switch (s.kind) {
        case Step::kInsert:
        case Step::kOverwrite: {
          // An insert's error is compared by message, and an empty want means the insert must
          // succeed.
          core::Error err = s.kind == Step::kInsert ? b->Insert(s.arg) : b->InsertWithOverwrite(s.arg);
          EXPECT_EQ(err ? err.Message() : "", s.want);
          break;
        }
        case Step::kPop:
          EXPECT_EQ(popText(*b), s.want);
          break;
        case Step::kPeek: {
          auto [v, err] = b->Peek();
          ASSERT_OK(err);
          EXPECT_EQ(v.IsNil() ? "<nothing>" : v.str(), s.want);
          break;
        }
      }
      // Header checks read the file after each step, showing that every operation updates the
      // shared header before it returns, not only at Close.
      if (s.hdr) {
        Header h = fileHeader(path);
        EXPECT_EQ(h.size, s.hdr->size);
        EXPECT_EQ(h.woff, s.hdr->woff);
        EXPECT_EQ(h.roff, s.hdr->roff);
        EXPECT_EQ(b->Size(), s.hdr->size);
      }
    }
    ASSERT_OK(b->Close());
  }
}

// Checks the wrapped layout byte by byte. After a 41-byte record (49 bytes) woff is 97, so the
// next length word has 3 bytes at 97..99 and 5 at 48..52, and the payload follows at 53..57.
TEST(Buffer, SplitLengthWordLayout) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/ring";
  auto b = mustOpen(path, 100);
  ASSERT_OK(b->Insert(rep('a', 41)));
  ASSERT_EQ(popText(*b), rep('a', 41));
  ASSERT_OK(b->Insert("xyz12"));
  const std::string f = readFile(path);
  uint8_t lw[8];
  // Joining the two pieces in file order rebuilds the length word, which must read 5.
  std::memcpy(lw, f.data() + 97, 3);
  std::memcpy(lw + 3, f.data() + 48, 5);
  EXPECT_EQ(core::GetU64(lw), 5u);
  EXPECT_EQ(f.substr(53, 5), "xyz12");
  ASSERT_OK(b->Close());
}

// A file that already exists keeps the capacity in its header; the capacity passed to the second
// Open (1 MiB) is ignored.
TEST(Buffer, ReopenKeepsCapacityAndRecords) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/ring";
  {
    auto b = mustOpen(path, 4096);
    for (int i = 0; i < 5; ++i) ASSERT_OK(b->Insert("rec" + std::to_string(i)));
    ASSERT_EQ(popText(*b), "rec0");
    ASSERT_OK(b->Close());
  }
  auto b = mustOpen(path, 1 << 20);
  EXPECT_EQ(b->Capacity(), 4096u);
  EXPECT_EQ(fileHeader(path).cap, 4096u);
  // rec0 was popped before Close, so the reopened buffer resumes at rec1, showing that roff was
  // kept as well as the records.
  for (int i = 1; i < 5; ++i) EXPECT_EQ(popText(*b), "rec" + std::to_string(i));
  EXPECT_EQ(popText(*b), "<nothing>");
  ASSERT_OK(b->Close());
}

TEST(Buffer, CorruptFilesAreRefused) {
  const std::string M("KESTRAVINEBUFER\0", 16);
  // Pads with zero bytes or cuts the header to len bytes, so the file length and the header's cap
  // can disagree on purpose.
  auto file = [](std::string hdr, size_t len) {
    hdr.resize(std::max(hdr.size(), len), '\0');
    hdr.resize(len);
    return hdr;
  };
  struct Case {
    const char* name;
    std::string body;
    std::string want;  // error text; empty: opens
  } cases[] = {
      {"20 bytes", std::string(20, 'x'), "corrupted file header"},
      {"47 bytes", file(headerBytes(M, 0, 48, 48, 47), 47), "corrupted file header"},
      {"other magic", file(headerBytes("KESTRAVINEBUFES", 0, 48, 48, 128), 128), "Corrupt"},
      {"magic without its zero byte", file(headerBytes("KESTRAVINEBUFERX", 0, 48, 48, 128), 128), "Corrupt"},
      {"cap above file size", file(headerBytes(M, 0, 48, 48, 256), 128), "Corrupt"},
      {"cap below file size", file(headerBytes(M, 0, 48, 48, 100), 128), "Corrupt"},
      {"cap below 56", file(headerBytes(M, 0, 48, 48, 50), 50), "Corrupt"},
      {"woff below 48", file(headerBytes(M, 0, 47, 48, 128), 128), "Corrupt"},
      {"woff at cap", file(headerBytes(M, 0, 128, 48, 128), 128), "Corrupt"},
      {"woff far out", file(headerBytes(M, 0, uint64_t{1} << 62, 48, 128), 128), "Corrupt"},
      {"roff below 48", file(headerBytes(M, 0, 48, 0, 128), 128), "Corrupt"},
      {"roff past cap", file(headerBytes(M, 0, 48, 129, 128), 128), "Corrupt"},
      {"size above cap - 48", file(headerBytes(M, 81, 48, 48, 128), 128), "Corrupt"},
      {"size huge", file(headerBytes(M, UINT64_MAX, 48, 48, 128), 128), "Corrupt"},
      {"size smaller than a length word", file(headerBytes(M, 3, 48, 48, 128), 128), "Corrupt"},
      {"roff at cap is valid", file(headerBytes(M, 0, 48, 128, 128), 128), ""},
      {"smallest ring", file(headerBytes(M, 0, 48, 48, 56), 56), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    const std::string path = dir.Write("ring", c.body);
    auto b = Buffer::Open(path, 4096);
    if (c.want.empty()) {
      ASSERT_TRUE(b) << b.error().Message();
      EXPECT_OK((*b)->Close());
      continue;
    }
    ASSERT_FALSE(b);
    EXPECT_EQ(b.error().Message(), c.want);
    if (c.want == "Corrupt") {
      EXPECT_TRUE(core::Is(b.error(), ErrCorrupt));
    }
    // A refused open must neither rewrite nor resize the file.
    EXPECT_EQ(readFile(path), c.body) << "a refused file is left as it was";
    // Refused files hold no lock.
    int fd = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // A non-blocking exclusive flock succeeding shows the failed Open kept no lock on the file.
    const int locked = ::flock(fd, LOCK_EX | LOCK_NB);
    EXPECT_EQ(locked, 0);
    ::close(fd);
  }
}

TEST(Buffer, CorruptRecordsAndHeadersWhileOpen) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/ring";
  auto b = mustOpen(path, 256);
  ASSERT_OK(b->Insert("hello"));
  // A record length beyond the stored bytes.
  pwriteU64(path, 48, 1000);
  EXPECT_TRUE(core::Is(b->Pop().err, ErrCorrupt));
  EXPECT_TRUE(core::Is(b->Peek().err, ErrCorrupt));
  EXPECT_TRUE(core::Is(b->InsertWithOverwrite(std::string(200, 'x')), ErrCorrupt)) << "the drop fails";
  // Putting back the real length (5) makes the record readable again, showing the earlier failures
  // changed nothing.
  pwriteU64(path, 48, 5);
  EXPECT_EQ(popText(*b), "hello");
  // Header values another writer put in the shared file are checked before
  // they are used as offsets.
  struct Field {
    const char* name;
    off_t off;
    uint64_t value;
  } fields[] = {{"woff", 24, uint64_t{1} << 40}, {"roff", 32, 4096}, {"size", 16, 4096}, {"cap", 40, 1 << 20}};
  for (const Field& f : fields) {
    SCOPED_TRACE(f.name);
    const Header before = fileHeader(path);
    // Picks the field's current value by its offset so it can be restored after the checks.
    const uint64_t old = f.off == 16 ? before.size : f.off == 24 ? before.woff : f.off == 32 ? before.roff : before.cap;
    pwriteU64(path, f.off, f.value);
    EXPECT_TRUE(core::Is(b->Insert("x"), ErrCorrupt));
    EXPECT_TRUE(core::Is(b->InsertWithOverwrite("x"), ErrCorrupt));
    EXPECT_TRUE(core::Is(b->Pop().err, ErrCorrupt));
    // With an invalid header Free reports no room rather than a value computed from bad offsets.
    EXPECT_EQ(b->Free(), 0u);
    pwriteU64(path, f.off, old);
  }
  ASSERT_OK(b->Insert("after"));
  EXPECT_EQ(popText(*b), "after");
  ASSERT_OK(b->Close());
}

TEST(Buffer, BadCapacityForNewFiles) {
  testsupport::TempDir dir;
  // Both capacities are below 56, the header plus one length word.
  for (uint64_t cap : {uint64_t{0}, uint64_t{55}}) {
    auto b = Buffer::Open(dir.path() + "/missing", cap);
    ASSERT_FALSE(b);
    EXPECT_EQ(b.error().Message(), "Bad capacity");
    EXPECT_FALSE(std::ifstream(dir.path() + "/missing").good()) << "no file is made";
    // An empty file counts as new.
    const std::string empty = dir.Write("empty", "");
    b = Buffer::Open(empty, cap);
    ASSERT_FALSE(b);
    EXPECT_EQ(b.error().Message(), "Bad capacity");
  }
  // The empty file left by the loop can still become a 56-byte ring. Its Free is 0, yet a
  // zero-length record (8 bytes) still fits.
  auto b = mustOpen(dir.path() + "/empty", 56);
  EXPECT_EQ(b->Free(), 0u);
  ASSERT_OK(b->Insert(""));
  ASSERT_OK(b->Close());
  // A path that cannot be examined.
  auto bad = Buffer::Open(dir.path() + "/empty/below", 4096);
  ASSERT_FALSE(bad);
  // A path whose parent is a regular file makes the initial stat fail with ENOTDIR, reported with
  // the path.
  EXPECT_EQ(bad.error().Message(), "stat " + dir.path() + "/empty/below: not a directory");
}

TEST(Buffer, ClosedBuffer) {
  testsupport::TempDir dir;
  auto b = mustOpen(dir.path() + "/ring", 4096);
  ASSERT_OK(b->Insert("x"));
  ASSERT_OK(b->Sync());
  ASSERT_OK(b->Close());
  EXPECT_EQ(b->Close().Message(), "Not open");
  EXPECT_EQ(b->Sync().Message(), "Not open");
  EXPECT_TRUE(core::Is(b->Insert("x"), ErrNotOpen));
  EXPECT_TRUE(core::Is(b->InsertWithOverwrite("x"), ErrNotOpen));
  EXPECT_TRUE(core::Is(b->Pop().err, ErrNotOpen));
  EXPECT_TRUE(core::Is(b->Peek().err, ErrNotOpen));
  // A closed buffer reports Size and Free as 0 instead of an error.
  EXPECT_EQ(b->Size(), 0u);
  EXPECT_EQ(b->Free(), 0u);
}

// ---- Other processes --------------------------------------------------------------------------

// A forked child running `body`; its exit status comes back from Wait.
class Forked {
 public:
  // Makes two pipes: p carries the child's messages to the parent (from_), and q carries nothing
  // but lets the parent end a waiting child by closing its write end (to_). Each side closes the
  // ends it does not use so end-of-file can be seen.
  template <class F>
  explicit Forked(F body) {
    int p[2], q[2];
    if (::pipe(p) != 0 || ::pipe(q) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(p[0]);
      ::close(q[1]);
      ::_exit(body(p[1], q[0]));
    }
    ::close(p[1]);
    ::close(q[0]);
    from_ = p[0];
    to_ = q[1];
  }
  ~Forked() {
    // A child not yet reaped is killed and reaped so no test leaves a process behind.
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    if (from_ >= 0) ::close(from_);
    if (to_ >= 0) ::close(to_);
  }
  // The child's next message (up to 512 bytes); empty at its end.
  std::string Read() {
    char buf[512];
    ssize_t n;
    // Retries a read interrupted by a signal. One call returns whatever is available, so a single
    // message may arrive split or joined with the next.
    do {
      n = ::read(from_, buf, sizeof buf);
    } while (n < 0 && errno == EINTR);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
  }
  // Closing the write end makes the child's waitRelease read return 0 and lets it continue.
  void Release() {
    ::close(to_);
    to_ = -1;
  }
  void Kill() { ::kill(pid_, SIGKILL); }
  int Wait() {
    int st = 0;
    // Retries waitpid on EINTR and returns the raw status for the WIF* macros.
    while (::waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
    return st;
  }

 private:
  pid_t pid_ = -1;
  int from_ = -1, to_ = -1;
  bool waited_ = false;
};

// The write result is explicitly discarded; a failed report shows up as a wrong message on the
// parent side.
void say(int fd, const std::string& s) { (void)!::write(fd, s.data(), s.size()); }
// Blocks until the parent closes its end.
void waitRelease(int fd) {
  char c;
  // Returns at end-of-file, which happens once the parent has no open write end left.
  while (::read(fd, &c, 1) != 0) {
  }
}

// A POSIX record lock over the whole file (what other programs take with
// fcntl or lockf): 0, or the errno of the refusal.
int recordLock(int fd, short type) {
  // Zero-initialised l_start and l_len mean the lock covers the whole file, however long it grows;
  // F_SETLK fails at once instead of waiting.
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  if (::fcntl(fd, F_SETLK, &fl) == 0) return 0;
  return errno;
}

// Programs that lock the file with POSIX record locks and the buffer keep
// each other out, both ways.
TEST(Buffer, RecordLocksOfOtherProgramsConflict) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/ring";
  {
    auto made = mustOpen(path, 4096);
    ASSERT_TRUE(made);
    ASSERT_OK(made->Insert("kept"));
    ASSERT_OK(made->Close());
  }
  {
    Forked child([&](int out, int in) {
      int fd = ::open(path.c_str(), O_RDWR);
      if (fd < 0 || recordLock(fd, F_WRLCK) != 0) {
        say(out, "no lock");
        return 1;
      }
      say(out, "locked");
      waitRelease(in);
      return 0;
    });
    // Waiting for "locked" ensures the record lock exists before the Open that must fail on it.
    ASSERT_EQ(child.Read(), "locked");
    auto b = Buffer::Open(path, 4096);
    ASSERT_FALSE(b) << "opened a file another process holds a record lock on";
    EXPECT_TRUE(core::Is(b.error(), ErrLocked)) << b.error().Message();
    child.Release();
    const int st = child.Wait();
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
  }
  auto held = mustOpen(path, 4096);
  ASSERT_TRUE(held);
  {
    Forked child([&](int out, int) {
      int fd = ::open(path.c_str(), O_RDWR);
      if (fd < 0) return 1;
      // Both a write and a read record lock must be refused while the buffer is open.
      for (short type : {F_WRLCK, F_RDLCK}) {
        const int e = recordLock(fd, type);
        say(out, e == EAGAIN || e == EACCES ? "refused;" : "granted;");
      }
      return 0;
    });
    std::string got;
    // The two answers may come in one read or several, so reads are joined until both arrive or
    // the child closes its end.
    while (got.size() < std::string("refused;refused;").size()) {
      const std::string part = child.Read();
      if (part.empty()) break;
      got += part;
    }
    EXPECT_EQ(got, "refused;refused;") << "a record lock was granted while the buffer is open";
    EXPECT_EQ(child.Wait(), 0);
  }
  EXPECT_EQ(popText(*held), "kept");
  ASSERT_OK(held->Close());
  // Closed: the file is free for record locks again.
  int fd = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  // After Close the whole-file write lock is granted, so Close released the buffer's lock.
  EXPECT_EQ(recordLock(fd, F_WRLCK), 0);
  ::close(fd);
}

TEST(Buffer, LockedAgainstOtherOpens) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/ring";
  {
    // Another process holds the file.
    Forked child([&](int out, int in) {
      auto b = Buffer::Open(path, 4096);
      if (!b) {
        say(out, b.error().Message());
        return 1;
      }
      (void)(*b)->Insert("held");
      say(out, "open");
      waitRelease(in);
      // Exit status 2 reports a failed Close from the child.
      return (*b)->Close() ? 2 : 0;
    });
    ASSERT_EQ(child.Read(), "open");
    auto b = Buffer::Open(path, 4096);
    ASSERT_FALSE(b);
    EXPECT_EQ(b.error().Message(), "File is already locked");
    EXPECT_TRUE(core::Is(b.error(), ErrLocked));
    child.Release();
    const int st = child.Wait();
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
  }
  // This process holds it: a second Open fails, and its failure does not
  // release the first one's lock.
  auto first = mustOpen(path, 4096);
  ASSERT_TRUE(first);
  // A second Open in the same process is refused too, so the lock belongs to each opening of the
  // file, not to the whole process.
  auto second = Buffer::Open(path, 4096);
  ASSERT_FALSE(second);
  EXPECT_TRUE(core::Is(second.error(), ErrLocked));
  {
    Forked child([&](int out, int) {
      auto b = Buffer::Open(path, 4096);
      say(out, b ? std::string("opened") : b.error().Message());
      return 0;
    });
    // The child inherits first's descriptors yet still cannot open the file.
    EXPECT_EQ(child.Read(), "File is already locked");
  }
  EXPECT_EQ(popText(*first), "held") << "the holder's records are untouched";
  ASSERT_OK(first->Close());
  auto third = mustOpen(path, 4096);
  ASSERT_TRUE(third);
  ASSERT_OK(third->Close());
}

// The lock comes before the file is emptied or sized: an opener that loses
// to a holder still making its file (empty so far) leaves it as it is.
TEST(Buffer, LosingOpenerLeavesTheFileAlone) {
  testsupport::TempDir dir;
  // The file exists but is empty, as a holder that has just created it would leave it, and the
  // parent takes a record lock on it.
  const std::string path = dir.Write("ring", "");
  int held = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(held, 0);
  ASSERT_EQ(recordLock(held, F_WRLCK), 0);
  auto b = Buffer::Open(path, 4096);
  ASSERT_FALSE(b);
  EXPECT_TRUE(core::Is(b.error(), ErrLocked));
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // A size of 0 shows the losing opener never sized the file, so the lock check comes before any
  // change to it.
  EXPECT_EQ(st.st_size, 0) << "the holder's file was sized";
  ::close(held);
  auto after = mustOpen(path, 4096);
  ASSERT_TRUE(after);
  ASSERT_OK(after->Close());
}

TEST(Buffer, FileSizeLimitFailsOpen) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/ring";
  Forked child([&](int out, int) {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit rl {
      // 64 KiB is well below the 1 MiB capacity requested, so allocating the file's space must
      // fail.
      65536, 65536
    };
    if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) return 3;
    auto b = Buffer::Open(path, 1 << 20);
    if (b) {
      say(out, "opened");
      return 1;
    }
    // No mapping of the file is left behind.
    std::string maps = readFile("/proc/self/maps");
    say(out, b.error().Message() + (maps.find(path) != std::string::npos ? " (still mapped)" : ""));
    return 0;
  });
  EXPECT_EQ(child.Read(), "fallocate " + path + ": file too large");
  const int st = child.Wait();
  ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
  struct stat s;
  ASSERT_EQ(::stat(path.c_str(), &s), 0);
  // A failed open leaves the file empty, and an empty file is treated as new, so the next Open
  // makes a 4096-byte ring.
  EXPECT_EQ(s.st_size, 0) << "left empty, made new by the next Open";
  auto b = mustOpen(path, 4096);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Capacity(), 4096u);
  ASSERT_OK(b->Close());
}

TEST(Buffer, RecordsSurviveSIGKILL) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/ring";
  constexpr int kRecords = 200;
  Forked child([&](int out, int in) {
    auto b = Buffer::Open(path, 8192);
    if (!b) return 1;
    for (int i = 0; i < kRecords; ++i) {
      // Payloads of 8 to 10 bytes plus 8-byte length words total 3490 bytes for all 200 records,
      // under the 8144-byte data area, so no record should be dropped here.
      if ((*b)->InsertWithOverwrite("record " + std::to_string(i))) return 2;
    }
    say(out, "inserted");
    waitRelease(in);
    return 0;
  });
  ASSERT_EQ(child.Read(), "inserted");
  // SIGKILL gives the child no chance to flush or close, so only what the shared file already
  // holds can survive.
  child.Kill();
  const int st = child.Wait();
  ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << st;
  auto b = mustOpen(path, 8192);
  ASSERT_TRUE(b);
  std::vector<std::string> got;
  for (std::string s = popText(*b); s != "<nothing>"; s = popText(*b)) got.push_back(s);
  ASSERT_FALSE(got.empty());
  // The newest records, in order, ending with the last one inserted.
  const int first = kRecords - static_cast<int>(got.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], "record " + std::to_string(first + static_cast<int>(i)));
  ASSERT_OK(b->Close());
}

}  // namespace
}  // namespace buffer
