// The thread list of the debug dump, from /proc/self/task.
#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "debug/dump_internal.h"

namespace debug::internal {

namespace {

std::string readSmall(const std::string& path) {
  std::ifstream in(path);
  std::string s;
  std::getline(in, s);
  return s;
}

std::string stateWord(char c) {
  switch (c) {
    case 'R': return "running";
    case 'S': return "sleeping";
    case 'D': return "disk sleep";
    case 'T': return "stopped";
    case 't': return "tracing stop";
    case 'Z': return "zombie";
    case 'X': return "dead";
    case 'I': return "idle";
    default: return "unknown";
  }
}

}  // namespace

std::string ThreadList() {
  DIR* d = ::opendir("/proc/self/task");
  if (d == nullptr) return "  (the thread list cannot be read)\n";
  std::vector<long> tids;
  while (dirent* e = ::readdir(d)) {
    char* end = nullptr;
    const long tid = std::strtol(e->d_name, &end, 10);
    if (end != e->d_name && *end == '\0') tids.push_back(tid);
  }
  ::closedir(d);
  std::sort(tids.begin(), tids.end());
  std::ostringstream out;
  for (long tid : tids) {
    const std::string dir = "/proc/self/task/" + std::to_string(tid);
    const std::string comm = readSmall(dir + "/comm");
    // "tid (name) S ...": the name may hold ")", so the state follows the last one.
    const std::string stat = readSmall(dir + "/stat");
    char state = '?';
    if (const size_t rp = stat.rfind(')'); rp != std::string::npos && rp + 2 < stat.size()) state = stat[rp + 2];
    std::string wchan = readSmall(dir + "/wchan");
    out << "  tid " << tid << " \"" << comm << "\" state " << state << " (" << stateWord(state) << ")";
    if (!wchan.empty() && wchan != "0") out << " waiting in " << wchan;
    out << "\n";
  }
  return out.str();
}

}  // namespace debug::internal
