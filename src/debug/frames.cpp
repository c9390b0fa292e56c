// Taking, naming and writing stack frames, for the dumps and the crash
// report.
#include <errno.h>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>
#include <unwind.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/gofmt.h"
#include "debug/dump_internal.h"

namespace debug::internal {

namespace {

// The walk's state: the caller's buffer and its capacity, how many frames are stored so far, and
// whether Unwind's own frame has been passed.
struct unwindState {
  void** frames;
  int max;
  int n;
  bool skippedSelf;
};

// _Unwind_Backtrace calls this once per frame, innermost first; returning _URC_END_OF_STACK ends
// the walk early, at a zero address or when the buffer is full.
_Unwind_Reason_Code onFrame(_Unwind_Context* ctx, void* arg) {
  auto* s = static_cast<unwindState*>(arg);
  const uintptr_t ip = _Unwind_GetIP(ctx);
  if (ip == 0) return _URC_END_OF_STACK;
  // The first frame is Unwind's own.
  if (!s->skippedSelf) {
    s->skippedSelf = true;
    return _URC_NO_REASON;
  }
  // With max 4, only the four frames nearest Unwind's caller are kept and the rest of the stack is
  // not walked.
  if (s->n >= s->max) return _URC_END_OF_STACK;
  s->frames[s->n++] = reinterpret_cast<void*>(ip);
  return _URC_NO_REASON;
}

// Replaces a mangled C++ name in one symbolizer line with its demangled
// form. The name follows "(" (glibc: "module(name+0x12) [0x...]") or a
// space (macOS: "3  module  0x... name + 18").
std::string demangleLine(std::string line) {
  size_t at = std::string::npos;
  // Only a "_Z" after "(" or a space starts a name, so one inside a word such as "lib_Zed" is
  // passed over.
  for (size_t p = line.find("_Z"); p != std::string::npos; p = line.find("_Z", p + 2)) {
    if (p > 0 && (line[p - 1] == '(' || line[p - 1] == ' ')) {
      at = p;
      break;
    }
  }
  if (at == std::string::npos) return line;
  // The name ends at "+", ")" or a space; without any, it runs to the end of the line.
  const size_t end = line.find_first_of("+) ", at);
  const std::string mangled = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
  return line.replace(at, mangled.size(), core::Demangle(mangled.c_str()));
}

// The address a frame is named by: a return address one byte back.
void* callSite(void* frame, bool isPc) noexcept {
  const auto a = reinterpret_cast<uintptr_t>(frame);
  // A pc and a null frame are kept as they are; a return address 0x401235 becomes 0x401234.
  return reinterpret_cast<void*>(isPc || a == 0 ? a : a - 1);
}

}  // namespace

int Unwind(void** frames, int max) noexcept {
  unwindState s{frames, max, 0, false};
  _Unwind_Backtrace(onFrame, &s);
  return s.n;
}

void WarmUpUnwinder() noexcept {
  void* frames[4];
  // Four frames are enough to make the unwinder and the symbolizer load what they need.
  const int n = Unwind(frames, 4);
  // The symbolizer of the crash report: its output goes nowhere here.
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Without /dev/null, only the unwinder is warmed up.
  if (null >= 0) {
    ::backtrace_symbols_fd(frames, n, null);
    ::close(null);
  }
}

int FirstFrameAt(void* const* frames, int n, uintptr_t pc) noexcept {
  if (pc == 0) return -1;
  for (int i = 0; i < n; ++i) {
    if (reinterpret_cast<uintptr_t>(frames[i]) == pc) return i;
  }
  return -1;
}

std::string FrameLines(void* const* frames, int n, bool firstIsPc) {
  std::string out;
  if (n <= 0) return "  (no frames)\n";
  std::vector<void*> at(frames, frames + n);
  for (int i = 0; i < n; ++i) at[i] = callSite(frames[i], i == 0 && firstIsPc);
  // backtrace_symbols returns one block freed with free; when it fails, the lines show only the
  // adjusted addresses.
  std::unique_ptr<char*, void (*)(void*)> syms(::backtrace_symbols(at.data(), n), std::free);
  for (int i = 0; i < n; ++i) {
    out += "  #" + std::to_string(i) + " ";
    if (syms) {
      out += demangleLine(syms.get()[i]);
    } else {
      out += core::Sprintf("%#x", static_cast<uint64_t>(reinterpret_cast<uintptr_t>(at[i])));
    }
    out += '\n';
  }
  return out;
}

FdWriter& FdWriter::Bytes(const char* s, size_t n) noexcept {
  for (size_t i = 0; i < n; ++i) {
    // Flushing before a store keeps the buffer within its 512 bytes, so a longer text goes out in
    // pieces.
    if (n_ == sizeof buf_) Flush();
    buf_[n_++] = s[i];
  }
  return *this;
}

FdWriter& FdWriter::Str(const char* s) noexcept {
  size_t n = 0;
  while (s[n] != '\0') ++n;
  return Bytes(s, n);
}

FdWriter& FdWriter::Dec(long long v) noexcept {
  char tmp[24];
  int i = sizeof tmp;
  const bool neg = v < 0;
  // Negating in unsigned arithmetic covers the smallest long long: its magnitude 2^63 fits, and 24
  // bytes hold 19 digits and a sign.
  unsigned long long u = neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  do {
    tmp[--i] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (neg) tmp[--i] = '-';
  return Bytes(tmp + i, sizeof tmp - static_cast<size_t>(i));
}

FdWriter& FdWriter::Hex(uintptr_t v) noexcept {
  char tmp[2 + 2 * sizeof v];
  int i = sizeof tmp;
  do {
    tmp[--i] = "0123456789abcdef"[v & 0xf];
    v >>= 4;
  } while (v != 0);
  tmp[--i] = 'x';
  tmp[--i] = '0';
  return Bytes(tmp + i, sizeof tmp - static_cast<size_t>(i));
}

void FdWriter::Flush() noexcept {
  // Keeping errno leaves the interrupted code's value unchanged when this runs in a signal
  // handler.
  const int saved = errno;
  size_t off = 0;
  while (off < n_) {
    const ssize_t w = ::write(fd_, buf_ + off, n_ - off);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) break;  // nowhere to report it: the text is dropped
    off += static_cast<size_t>(w);
  }
  // The buffer is emptied even when writing failed, so later text still has room.
  n_ = 0;
  errno = saved;
}

void WriteFrames(int fd, void* const* frames, int n, bool firstIsPc) noexcept {
  if (n <= 0) {
    FdWriter(fd).Str("  (no frames)\n");
    return;
  }
  for (int i = 0; i < n; ++i) {
    {
      // The inner scope flushes the "  #i " prefix before backtrace_symbols_fd writes to the same
      // descriptor, keeping the two in order.
      FdWriter w(fd);
      w.Str("  #").Dec(i).Str(" ");
    }
    void* at = callSite(frames[i], i == 0 && firstIsPc);
    ::backtrace_symbols_fd(&at, 1, fd);
  }
}

}  // namespace debug::internal
