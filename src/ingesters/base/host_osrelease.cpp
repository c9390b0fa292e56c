// The distribution and its version, from /etc/os-release where it exists.
#include <fstream>
#include <string>

#include "ingesters/base/host_internal.h"

namespace ingesters::base::host_internal {

namespace {

// One value of an os-release file, without its quotes.
std::string unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v;
}

}  // namespace

void PlatformFamily(std::string& family, std::string& version) {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    if (key == "ID") family = unquote(line.substr(eq + 1));
    if (key == "VERSION_ID") version = unquote(line.substr(eq + 1));
  }
}

}  // namespace ingesters::base::host_internal
