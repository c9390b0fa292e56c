// ingesters/base/host_internal.h: the platform's part of GetHostInfo.
#pragma once

#include <string>

namespace ingesters::base::host_internal {

// The host's product or distribution and its version, each left empty when
// the platform does not tell. One definition per platform:
// host_darwin.cpp (macOS) and host_osrelease.cpp (/etc/os-release).
void PlatformFamily(std::string& family, std::string& version);

}  // namespace ingesters::base::host_internal
