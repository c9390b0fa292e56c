// Fuzzes the ring-buffer file: arbitrary file contents through Open, then a
// sequence of operations, some of which rewrite the file's header behind the
// buffer's back as a process ignoring the lock would. After every operation
// the header must still describe a ring inside the file and every record
// read must fit in it.
//
// Input: a 2-byte length L, L bytes of file contents (none: a new file with
// a capacity from the next byte), then one byte per operation (and its
// argument bytes).
//
//   clang build:  cmake -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF
//   run:          mkdir -p /tmp/corpus && build/fuzz/fuzz/buffer_fuzz -max_total_time=60 /tmp/corpus fuzz/corpus/buffer_fuzz
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "buffer/buffer.h"
#include "core/io.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

const std::string& path() {
  static const std::string p = [] {
    // tmpfs when there is one: Sync and space reservation stay cheap.
    std::string tmpl = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/buffer_fuzz.XXXXXX";
    check(::mkdtemp(tmpl.data()) != nullptr);
    return tmpl + "/ring";
  }();
  return p;
}

struct Input {
  const uint8_t* p;
  size_t n;
  bool take(uint8_t& b) {
    if (n == 0) return false;
    b = *p++;
    --n;
    return true;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in{data, size};
  uint8_t l0 = 0, l1 = 0;
  (void)(in.take(l0) && in.take(l1));
  size_t len = std::min<size_t>(static_cast<size_t>(l0) | static_cast<size_t>(l1) << 8, in.n);
  const std::string& file = path();
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  check(fd >= 0);
  check(::write(fd, in.p, len) == static_cast<ssize_t>(len));
  in.p += len;
  in.n -= len;
  uint8_t capByte = 0;
  if (len == 0) (void)in.take(capByte);
  auto opened = buffer::Buffer::Open(file, 56 + uint64_t{capByte} * 8);
  if (!opened) {
    ::close(fd);
    return 0;
  }
  buffer::Buffer& b = **opened;
  const uint64_t cap = b.Capacity();
  std::string payload(cap, 'p');
  uint8_t op;
  while (in.take(op)) {
    uint8_t arg = 0;
    switch (op % 7) {
      case 0:
        (void)in.take(arg);
        (void)b.Insert(std::string_view(payload).substr(0, std::min<uint64_t>(arg * (cap / 64 + 1), cap)));
        break;
      case 1:
        (void)in.take(arg);
        (void)b.InsertWithOverwrite(std::string_view(payload).substr(0, std::min<uint64_t>(arg * (cap / 64 + 1), cap)));
        break;
      case 2:
      case 3: {
        auto [v, err] = op % 7 == 2 ? b.Pop() : b.Peek();
        check(v.size() + buffer::kMinCapacity <= cap);
        break;
      }
      case 4: {
        // Another writer changes one header field (or a record's bytes).
        uint8_t at = 0, v[8] = {};
        (void)in.take(at);
        for (uint8_t& c : v) (void)in.take(c);
        (void)!::pwrite(fd, v, 8, static_cast<off_t>(16 + at % 64));
        break;
      }
      case 5:
        check(b.Free() + buffer::kMinCapacity <= cap || b.Free() == 0);
        break;
      case 6:
        (void)b.Sync();
        break;
    }
  }
  check(!b.Close());
  ::close(fd);
  return 0;
}
