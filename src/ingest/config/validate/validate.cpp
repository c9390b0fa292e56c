#include "ingest/config/validate/validate.h"

#include <cstdio>
#include <cstdlib>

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

}  // namespace validate_internal

}  // namespace ingest::config::validate
