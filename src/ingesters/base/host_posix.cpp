// What the start announcement tells of the host: uname for the system, its
// machine and kernel release; /etc/os-release, where it exists, for the
// distribution and its version.
#include <sys/utsname.h>

#include <cctype>
#include <fstream>
#include <string>

#include "ingesters/base/base.h"

namespace ingesters::base {

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// One value of an os-release file, without its quotes.
std::string unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v;
}

}  // namespace

HostInfo GetHostInfo() {
  HostInfo h;
  struct utsname u;
  if (::uname(&u) == 0) {
    h.os = lower(u.sysname);
    h.arch = GoArch(u.machine);
    h.kernelVersion = u.release;
  }
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    if (key == "ID") h.family = unquote(line.substr(eq + 1));
    if (key == "VERSION_ID") h.familyVersion = unquote(line.substr(eq + 1));
  }
  return h;
}

}  // namespace ingesters::base
