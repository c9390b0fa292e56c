// The thread list of the debug dump, from /proc/self/task.
#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "debug/dump_internal.h"

namespace debug::internal {

namespace {

// The first line of the file, without its newline; empty when the file cannot be opened or is
// empty.
std::string readSmall(const std::string& path) {
  std::ifstream in(path);
  std::string s;
  std::getline(in, s);
  return s;
}

}  // namespace

// Any letter not listed, including the '?' that ListThreads leaves when stat cannot be parsed,
// reads as "unknown".
const char* StateWord(char state) noexcept {
  switch (state) {
    case 'R':
      return "running";
    case 'S':
      return "sleeping";
    case 'D':
      return "disk sleep";
    case 'T':
      return "stopped";
    case 't':
      return "tracing stop";
    case 'Z':
      return "zombie";
    case 'X':
      return "dead";
    case 'I':
      return "idle";
    default:
      return "unknown";
  }
}

std::vector<ThreadInfo> ListThreads() {
  std::vector<ThreadInfo> out;
  DIR* d = ::opendir("/proc/self/task");
  if (d == nullptr) return out;
  while (dirent* e = ::readdir(d)) {
    char* end = nullptr;
    const long tid = std::strtol(e->d_name, &end, 10);
    // Only names made wholly of digits are taken, so "." and ".." are skipped because strtol stops
    // at once on them.
    if (end != e->d_name && *end == '\0') out.push_back(ThreadInfo{tid, "", '?', ""});
  }
  ::closedir(d);
  // Sorted so the dump lists threads in ascending tid order, since readdir returns entries in no
  // set order.
  std::sort(out.begin(), out.end(), [](const ThreadInfo& a, const ThreadInfo& b) { return a.tid < b.tid; });
  for (ThreadInfo& t : out) {
    const std::string dir = "/proc/self/task/" + std::to_string(t.tid);
    t.name = readSmall(dir + "/comm");
    // "tid (name) S ...": the name may hold ")", so the state follows the last one.
    const std::string stat = readSmall(dir + "/stat");
    // For "7 (a) b) S 1" the last ')' is at index 7, so the state is stat[9], 'S'; a line too
    // short to hold it leaves '?'.
    if (const size_t rp = stat.rfind(')'); rp != std::string::npos && rp + 2 < stat.size()) t.state = stat[rp + 2];
    t.wchan = readSmall(dir + "/wchan");
    // A wchan of "0" is cleared so ThreadLine leaves out the "waiting in" part.
    if (t.wchan == "0") t.wchan.clear();
  }
  return out;
}

std::string ThreadLine(const ThreadInfo& t) {
  std::string s =
      "tid " + std::to_string(t.tid) + " \"" + t.name + "\" state " + t.state + " (" + StateWord(t.state) + ")";
  if (!t.wchan.empty()) s += " waiting in " + t.wchan;
  return s;
}

std::string ThreadList(const std::vector<ThreadInfo>& threads) {
  if (threads.empty()) return "  (the thread list cannot be read)\n";
  std::string out;
  for (const ThreadInfo& t : threads) out += "  " + ThreadLine(t) + "\n";
  return out;
}

}  // namespace debug::internal
