// What the start announcement tells of the host: uname for the system, its
// machine and kernel release; the platform's own source for the product or
// distribution and its version (host_internal.h).
#include <sys/utsname.h>

#include <string>

#include "core/ascii.h"
#include "ingesters/base/base.h"
#include "ingesters/base/host_internal.h"

namespace ingesters::base {

HostInfo GetHostInfo() {
  HostInfo h;
  struct utsname u;
  if (::uname(&u) == 0) {
    h.os = core::ToLowerASCII(u.sysname);
    h.arch = GoArch(u.machine);
    h.kernelVersion = u.release;
  }
  host_internal::PlatformFamily(h.family, h.familyVersion);
  return h;
}

}  // namespace ingesters::base
