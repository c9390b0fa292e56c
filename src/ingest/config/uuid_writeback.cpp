#include "ingest/config/uuid_writeback.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "ingest/config/load.h"

namespace ingest::config {

namespace {

using core::PathError;

constexpr std::string_view kKey = "Ingester-UUID";
constexpr std::string_view kBOM = "\xEF\xBB\xBF";

bool hasPrefixFold(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && core::EqualFoldASCII(s.substr(0, prefix.size()), prefix);
}

size_t findFold(std::string_view s, std::string_view needle) {
  for (size_t i = 0; i + needle.size() <= s.size(); i++) {
    if (hasPrefixFold(s.substr(i), needle)) return i;
  }
  return std::string_view::npos;
}

// Lines cut at every line feed: a carriage return stays with its line, and
// a final line feed leaves an empty last line.
std::vector<std::string> splitLines(std::string_view content) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t nl = content.find('\n', start);
    if (nl == std::string_view::npos) {
      lines.emplace_back(content.substr(start));
      return lines;
    }
    lines.emplace_back(content.substr(start, nl - start));
    start = nl + 1;
  }
}

// The line as the key tests see it: trimmed, and the first line without a
// byte order mark.
std::string_view keyView(const std::vector<std::string>& lines, size_t i) {
  std::string_view s = lines[i];
  if (i == 0 && s.starts_with(kBOM)) s.remove_prefix(kBOM.size());
  return core::TrimASCIISpace(s);
}

// The comment of a key line: from the first "#" or ";" outside double
// quotes to the end of the line (without its carriage return).
std::string_view commentOf(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); i++) {
    const char c = line[i];
    if (c == '\\' && quoted) {
      i++;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == '#' || c == ';')) {
      return line.substr(i);
    }
  }
  return {};
}

// Rewrites the key's line: its indentation, then Ingester-UUID="<uuid>", a
// blank and the line's comment; the line end is kept.
core::Error updateLine(std::vector<std::string>& lines, size_t at, std::string_view uuidText) {
  if (at >= lines.size()) return ErrInvalidLineLocation;
  std::string_view line = lines[at];
  const bool cr = line.ends_with('\r');
  if (cr) line.remove_suffix(1);
  const size_t keyAt = findFold(line, kKey);
  if (keyAt == std::string_view::npos || !core::TrimASCIISpace(line.substr(0, keyAt)).empty()) {
    return ErrInvalidUpdateLineParameter;
  }
  std::string out =
      core::Sprintf("%s%s=%s %s", line.substr(0, keyAt), kKey, core::Quote(uuidText), commentOf(line.substr(keyAt)));
  if (cr) out += '\r';
  lines[at] = std::move(out);
  return {};
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); i++) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

core::Result<std::string> readWhole(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {{}, PathError("open", path, errno)};
  std::string content;
  char buf[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      return {{}, PathError("read", path, e)};
    }
    if (n == 0) break;
    content.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return {content, {}};
}

std::string dirOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

core::Result<std::string> SetIngesterUUIDText(std::string_view content, std::string_view uuidText) {
  std::vector<std::string> lines = splitLines(content);
  size_t header = lines.size();
  for (size_t i = 0; i < lines.size(); i++) {
    if (hasPrefixFold(keyView(lines, i), "[global]")) {
      header = i;
      break;
    }
  }
  if (header == lines.size()) return {{}, ErrGlobalSectionNotFound};
  size_t end = lines.size();
  for (size_t i = header + 1; i < lines.size(); i++) {
    if (keyView(lines, i).starts_with('[')) {
      end = i;
      break;
    }
  }
  for (size_t i = header + 1; i < end; i++) {
    if (hasPrefixFold(keyView(lines, i), kKey)) {
      if (core::Error err = updateLine(lines, i, uuidText)) return {{}, err};
      return {joinLines(lines), {}};
    }
  }
  // No key yet: a new line right after the header, ending as the header's
  // line does. A header on the last line, without a line end, gets one.
  std::string added = core::Sprintf("%s=%s", kKey, core::Quote(uuidText));
  if (header + 1 < lines.size() && lines[header].ends_with('\r')) added += '\r';
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(header) + 1, std::move(added));
  return {joinLines(lines), {}};
}

core::Error ReplaceFileAtomically(std::string_view path, std::string_view content) {
  if (path.empty()) return ErrLoadedWithBytes;
  // Replace the file a symbolic link names, not the link.
  std::string target(path);
  if (char* real = ::realpath(target.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return PathError("stat", target, errno);

  const std::string dir = dirOf(target);
  const std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
  std::string tmp = dir + "/." + base + ".XXXXXX";
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) return PathError("open", tmp, errno);
  auto fail = [&](core::Error err) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return err;
  };
  // Where the process may, the new file keeps the old one's owner; the
  // permission bits are always kept.
  if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
    // Not the owner and not privileged: the file becomes ours, as any
    // replacement by this process would.
  }
  if (::fchmod(fd, st.st_mode & 07777) != 0) return fail(PathError("chmod", tmp, errno));
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(PathError("write", tmp, errno));
    }
    if (n == 0) return fail(ErrEmptyWrite);
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) return fail(PathError("sync", tmp, errno));
  if (::close(fd) != 0) {
    const int e = errno;
    ::unlink(tmp.c_str());
    return PathError("close", tmp, e);
  }
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int e = errno;
    ::unlink(tmp.c_str());
    return PathError("rename", tmp + " " + target, e);
  }
  // Make the rename itself durable.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_CLOEXEC);
  if (dfd >= 0) {
    (void)::fsync(dfd);  // best effort: the data is already in place
    ::close(dfd);
  }
  return {};
}

core::Error IngestConfig::SetIngesterUUID(const UUID& id, std::string_view path) {
  if (id.IsZero()) return ErrEmptyUUID;
  if (path.empty()) return ErrNotLoadedFromFile;
  auto [content, err] = readWhole(std::string(path));
  if (err) return err;
  const std::string text = id.String();
  auto [updated, uerr] = SetIngesterUUIDText(content, text);
  if (uerr) return uerr;
  Ingester_UUID = text;
  return ReplaceFileAtomically(path, updated);
}

}  // namespace ingest::config
