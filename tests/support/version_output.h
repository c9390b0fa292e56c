// What a program built on the ingester base prints for -version.
#pragma once

#include <string>

#include "core/io.h"
#include "ingesters/version/version.h"

namespace testsupport {

// The version report followed by the API version line.
inline std::string VersionOutput() {
  core::BufferWriter w;
  ingesters::version::PrintVersion(w);
  return std::string(w.bytes().begin(), w.bytes().end()) + "API Version:\t0.9\n";
}

}  // namespace testsupport
