/*
 * Turns environment variables into configuration values. loadEnv looks up NAME, then NAME_FILE
 * through loadEnvFile. The template loadInto converts the text by the target's type, and
 * LoadEnvVar reaches it by visiting the pointer variant, so each pointer type selects its own
 * instantiation. ApplyEnvFallbacks chains LoadEnvVar over the global record and stops at the first
 * error. loadStringFromFile is a separate whole-file reader with a size cap and trimming at both
 * ends; nothing here keeps state between calls.
 */
#include "ingest/config/env.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "ingest/config/config.h"
#include "ingest/config/parsers.h"

namespace ingest::config {

namespace {

// Checked after each 4096-byte chunk is appended, so reading stops as soon as the limit is crossed
// instead of scanning the rest of the file.
constexpr size_t kMaxEnvLine = 65536;  // a first line this long or longer is refused
constexpr off_t kMaxSecretFileSize = 16384;

// "op path: " and the system's text as it stands (capital first letter).
core::Error osError(std::string_view op, const std::string& path, int errnum) {
  return core::SysError(std::string(op) + " " + path, errnum);
}

template <class T>
bool isEmpty(const T& v) {
  // Only these two container types use empty(). Every scalar compares with its value-initialised
  // zero, so a stored false or 0 counts as unset and the environment may overwrite it.
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<std::string>>) {
    return v.empty();
  } else {
    return v == T{};
  }
}

// The range a narrow signed type accepts from the environment: its minimum
// is excluded (-128 for 8 bits).
template <class T>
bool inRange(int64_t v) {
  if constexpr (sizeof(T) == 8) {
    return true;
  } else {
    return v >= -static_cast<int64_t>(std::numeric_limits<T>::max()) && v <= std::numeric_limits<T>::max();
  }
}

template <class T>
bool inRangeU(uint64_t v) {
  return v <= std::numeric_limits<T>::max();
}

template <class T>
core::Error loadInto(T* target, std::string_view name, const EnvDefault& def) {
  if (target == nullptr) {
    if constexpr (std::is_same_v<T, std::vector<std::string>>) return ErrInvalidArgument;
    return ErrInvalidArg;
  }
  // The default must be of exactly the target's type (lists take none).
  const T* defValue = nullptr;
  if constexpr (!std::is_same_v<T, std::vector<std::string>>) {
    // The default is checked before the early return below, so a default of the wrong type is
    // refused even when the target already holds a value or the name is empty.
    if (!std::holds_alternative<std::monostate>(def)) {
      defValue = std::get_if<T>(&def);
      if (defValue == nullptr) return ErrInvalidArg;
    }
  }
  if (!isEmpty(*target) || name.empty()) return {};

  auto [text, readErr] = loadEnv(name);
  // Neither NAME nor NAME_FILE is set. Only this case applies the default; a failed file read
  // never falls back to it.
  if (core::Is(readErr, errNoEnvArg)) {
    if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      return {};
    } else {
      *target = defValue != nullptr ? *defValue : T{};
      return {};
    }
  }

  if constexpr (std::is_same_v<T, std::string>) {
    *target = readErr ? std::string() : std::move(text);
    return readErr;
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    if (readErr) return {};  // an unreadable list file leaves the list empty
    // Example: " a, ,b ," gives {"a", "b"}. Each piece between commas is trimmed and empty ones
    // are dropped, and the loop ends after the piece that follows the last comma.
    std::string_view rest = text;
    while (true) {
      size_t comma = rest.find(',');
      std::string_view piece = core::TrimASCIISpace(rest.substr(0, comma));
      if (!piece.empty()) target->emplace_back(piece);
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    return {};
  } else if constexpr (std::is_same_v<T, bool>) {
    // A failed read passes empty text, which ParseBool rejects. The caller then gets the
    // unknown-boolean error rather than the read error, and the target becomes false.
    auto [v, err] = ParseBool(readErr ? std::string_view() : std::string_view(text));
    *target = v;
    return err;
  } else if constexpr (std::is_signed_v<T>) {
    if (readErr) return readErr;
    auto [v, err] = ParseInt64(text);
    if constexpr (sizeof(T) == 8) {
      *target = v;
      return err;
    } else {
      if (err) return err;
      // Example for int8_t: "200" parses without error but fails the range check, so ErrBadValue
      // is returned and the target keeps its previous value.
      if (!inRange<T>(v)) return ErrBadValue;
      *target = static_cast<T>(v);
      return {};
    }
  } else {
    if (readErr) return readErr;
    auto [v, err] = ParseUint64(text);
    if constexpr (sizeof(T) == 8) {
      *target = v;
      return err;
    } else {
      if (err) return err;
      if (!inRangeU<T>(v)) return ErrBadValue;
      *target = static_cast<T>(v);
      return {};
    }
  }
}

}  // namespace

core::Result<std::string> loadEnv(std::string_view name) {
  std::string key(name);
  if (const char* v = std::getenv(key.c_str())) return {std::string(v), {}};
  key += "_FILE";
  if (const char* path = std::getenv(key.c_str())) return loadEnvFile(path);
  return {{}, errNoEnvArg};
}

core::Result<std::string> loadEnvFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {{}, osError("open", path, errno)};
  std::string line;
  core::Error err;
  bool sawNewline = false;
  char buf[4096];
  // Reads in 4096-byte chunks until a chunk holds a line feed or the file ends; bytes after the
  // first line feed are never kept, so "abc\r\nxyz" yields "abc".
  while (!sawNewline) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = osError("read", path, errno);
      break;
    }
    if (n == 0) break;
    std::string_view chunk(buf, static_cast<size_t>(n));
    size_t nl = chunk.find('\n');
    if (nl != std::string_view::npos) {
      chunk = chunk.substr(0, nl);
      sawNewline = true;
    }
    line.append(chunk);
    // The line with its end must fit the line reader's buffer.
    if (line.size() >= kMaxEnvLine) {
      err = core::Error("bufio.Scanner: token too long");
      break;
    }
  }
  if (!err && sawNewline && !line.empty() && line.back() == '\r') line.pop_back();
  // A close failure after a good read returns the line together with the close error; an earlier
  // read error takes precedence over it.
  if (::close(fd) != 0 && !err) return {line, osError("close", path, errno)};
  if (err) return {{}, err};
  // An empty first line is an error even when later lines hold text, as in a file that starts with
  // "\n".
  if (line.empty()) return {{}, ErrEmptyEnvFile};
  return {std::move(line), {}};
}

core::Error loadStringFromFile(const std::string& path, std::string* out) {
  if (path.empty()) return core::Error("invalid path");
  if (out == nullptr) return core::Error("invalid string pointer");
  // Opened without blocking, so a FIFO named here is refused below rather
  // than waited on.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return osError("open", path, errno);
  struct stat st {};
  core::Error err;
  if (::fstat(fd, &st) != 0) {
    err = osError("stat", path, errno);
  } else if (!S_ISREG(st.st_mode)) {
    err = core::Errorf("%q is not a regular file", path);
  } else if (st.st_size > kMaxSecretFileSize) {
    err = core::Errorf("%q is too large %d", path, static_cast<int64_t>(st.st_size));
  } else {
    // Reads exactly the size fstat reported. A file that shrinks meanwhile gives the
    // unexpected-EOF error, and bytes appended after fstat are not read.
    std::string content(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    while (got < content.size()) {
      ssize_t n = ::read(fd, content.data() + got, content.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        err = core::Errorf("failed to read complete string from %q %w", path, osError("read", path, errno));
        break;
      }
      if (n == 0) {
        err = core::Errorf("failed to read complete string from %q %w", path, core::Error("unexpected EOF"));
        break;
      }
      got += static_cast<size_t>(n);
    }
    if (!err) {
      std::string_view v = content;
      // Only these four bytes are trimmed and spaces are kept: "\n value \t\n" becomes " value ".
      auto junk = [](char c) { return c == '\n' || c == '\t' || c == '\r' || c == '\0'; };
      while (!v.empty() && junk(v.front())) v.remove_prefix(1);
      while (!v.empty() && junk(v.back())) v.remove_suffix(1);
      out->assign(v);
    }
  }
  ::close(fd);
  return err;
}

core::Error LoadEnvVar(EnvTarget target, std::string_view name, EnvDefault def) {
  return std::visit([&](auto* t) { return loadInto(t, name, def); }, target);
}

core::Error ApplyEnvFallbacks(IngestConfig& c) {
  if (core::Error err = LoadEnvVar(&c.Ingest_Secret, "OSTRELIX_INGEST_SECRET", std::string())) return err;
  if (core::Error err = LoadEnvVar(&c.Log_Level, "OSTRELIX_LOG_LEVEL", std::string("ERROR"))) return err;
  // The three list keys pass no default, because lists take none. Each scalar key passes a default
  // typed exactly like its field, as loadInto requires.
  if (core::Error err = LoadEnvVar(&c.Cleartext_Backend_Target, "OSTRELIX_CLEARTEXT_TARGETS")) return err;
  if (core::Error err = LoadEnvVar(&c.Encrypted_Backend_Target, "OSTRELIX_ENCRYPTED_TARGETS")) return err;
  if (core::Error err = LoadEnvVar(&c.Pipe_Backend_Target, "OSTRELIX_PIPE_TARGETS")) return err;
  if (core::Error err = LoadEnvVar(&c.Enable_Compression, "OSTRELIX_ENABLE_COMPRESSION", false)) return err;
  if (core::Error err = LoadEnvVar(&c.Cache_Mode, "OSTRELIX_CACHE_MODE", std::string())) return err;
  if (core::Error err = LoadEnvVar(&c.Ingest_Cache_Path, "OSTRELIX_CACHE_PATH", std::string())) return err;
  if (core::Error err = LoadEnvVar(&c.Max_Ingest_Cache, "OSTRELIX_CACHE_SIZE", int64_t{0})) return err;
  return LoadEnvVar(&c.Disable_Self_Ingest, "OSTRELIX_DISABLE_SELF_INGEST", false);
}

}  // namespace ingest::config
