// Runs a test body once with each kernel that passes over objects and
// arrays (the ones this CPU has), the kernel named in failure messages.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "jsonparser/kernels.h"

namespace jsonparser {

template <class F>
void ForEachKernel(F&& body) {
  using kernels::Scan;
  for (const auto& [s, name] :
       {std::pair{Scan::Portable, "portable"}, std::pair{Scan::Bytewise, "bytewise"}, std::pair{Scan::Wide, "wide"}}) {
    if (s == Scan::Wide && !kernels::WideScanAvailable()) continue;
    const Scan before = kernels::SetScan(s);
    {
      SCOPED_TRACE(std::string("kernel ") + name);
      body();
    }
    kernels::SetScan(before);
  }
}

}  // namespace jsonparser
