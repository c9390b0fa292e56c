// The product and version of a macOS host: macOS has no /etc/os-release; its
// version ("14.4.1") is the sysctl kern.osproductversion.
#include <sys/sysctl.h>
#include <sys/types.h>

#include <cstring>
#include <string>

#include "ingesters/base/host_internal.h"

namespace ingesters::base::host_internal {

void PlatformFamily(std::string& family, std::string& version) {
  family = "macOS";
  char buf[64] = {};
  size_t len = sizeof buf - 1;
  if (::sysctlbyname("kern.osproductversion", buf, &len, nullptr, 0) == 0) version.assign(buf, ::strnlen(buf, len));
}

}  // namespace ingesters::base::host_internal
