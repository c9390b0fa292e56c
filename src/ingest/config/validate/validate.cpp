#include "ingest/config/validate/validate.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ingest::config::validate {

bool& Flag() {
  static bool flag = false;
  return flag;
}

namespace validate_internal {

void Exit(const std::string& line, int status) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  std::exit(status);
}

std::string Demangle(const std::type_info& ti) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(ti.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(ti.name());
}

}  // namespace validate_internal

}  // namespace ingest::config::validate
