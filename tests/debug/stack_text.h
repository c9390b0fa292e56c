// Helpers for the tests of stack texts (a dump's "stack" file, a crash
// report): sections by thread, and the sanitizer the tests run under, which
// changes how a crash ends and when signals reach a thread.
#pragma once

#include <pthread.h>

#include <initializer_list>
#include <map>
#include <sstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define VARNETTA_TEST_ASAN 1
#elif defined(__SANITIZE_THREAD__)
#define VARNETTA_TEST_TSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNETTA_TEST_ASAN 1
#elif __has_feature(thread_sanitizer)
#define VARNETTA_TEST_TSAN 1
#endif
#endif

namespace debug::testing {

// Names the calling thread as the stack texts show it.
inline void nameThread(const char* name) {
#if defined(__linux__)
  pthread_setname_np(pthread_self(), name);
#elif defined(__APPLE__)
  pthread_setname_np(name);
#endif
}

#if defined(VARNETTA_TEST_ASAN)
inline constexpr bool kAsan = true;
#else
inline constexpr bool kAsan = false;
#endif
#if defined(VARNETTA_TEST_TSAN)
inline constexpr bool kTsan = true;
#else
inline constexpr bool kTsan = false;
#endif

// A section starts at a line beginning with one of the `starts` and
// holding the thread's name in double quotes; its body is the following
// lines that begin with two spaces. A name seen twice keeps the bodies of
// both, one after the other.
inline std::map<std::string, std::string> SectionsByName(const std::string& text,
                                                         std::initializer_list<std::string> starts) {
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  std::string line;
  std::string* body = nullptr;
  while (std::getline(in, line)) {
    bool header = false;
    for (const std::string& s : starts) header = header || line.starts_with(s);
    if (header) {
      const size_t q1 = line.find('"');
      const size_t q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
      body = q2 == std::string::npos ? nullptr : &out[line.substr(q1 + 1, q2 - q1 - 1)];
      if (body != nullptr) *body += line + "\n";  // the header too, for messages
      continue;
    }
    if (body != nullptr && line.starts_with("  ")) {
      *body += line + "\n";
    } else {
      body = nullptr;
    }
  }
  return out;
}

}  // namespace debug::testing
