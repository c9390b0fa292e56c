/*
 * Stores the validate flag and provides the two helpers that the header's templates call: printing
 * one verdict line before ending the process, and testing whether the overlay directory exists.
 */
#include "ingest/config/validate/validate.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ingest::config::validate {

bool& Flag() {
  // A function-local static is set up on first use, so the flag is valid even when the parser
  // assigns it during another static initialiser.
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

bool OverlayRead(std::string_view dir) {
  if (dir.empty()) return false;
  struct stat st {};
  // stat follows symbolic links, so a link to a directory counts as read.
  return ::stat(std::string(dir).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace validate_internal

}  // namespace ingest::config::validate
