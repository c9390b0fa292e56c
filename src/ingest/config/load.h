// ingest/config/load.h: reading configuration files and overlay
// directories into a record.
//
// The main file is read first (LoadConfigFile), then every overlay file of
// the overlay directory on top of it (LoadConfigOverlays): regular files
// whose names end in ".conf" (case counts), in byte order of their names.
// An overlay is read into the same record as the main file: a single-valued
// key given again replaces the earlier value, a key that repeats adds to
// its list.
//
// Errors: a file or buffer above 4 MiB gives ErrConfigFileTooLarge; the
// reader's errors (with their line:column) are returned unchanged; a
// failing overlay file gives "failed to load %q %w" naming its path, and the
// overlay files read before it stay applied. Errors of the file system name
// the path ("open /etc/x.conf: permission denied"). An exception escaping
// the reader becomes the error "config parse error: %v".
//
// Thread safety: each call reads into the record it is given; calls on
// different records may run at once.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/error.h"
#include "ingest/config/config.h"  // the package's fixed errors
#include "inibind/inibind.h"

namespace ingest::config {

// The largest configuration file or buffer, in bytes.
inline constexpr int64_t kMaxConfigSize = 4 * 1024 * 1024;

// Reads the file at `path` into the record.
core::Error LoadConfigFile(inibind::RecordRef rec, std::string_view path);
// Reads `content` into the record.
core::Error LoadConfigBytes(inibind::RecordRef rec, std::string_view content);
// Reads the overlay files of `dir` into the record. An empty `dir`, a null
// record or a directory that does not exist do nothing; a path that is not
// a directory gives ErrIsNotDirectory.
core::Error LoadConfigOverlays(inibind::RecordRef rec, std::string_view dir);

template <inibind::Record T>
core::Error LoadConfigFile(T* rec, std::string_view path) {
  return LoadConfigFile(rec == nullptr ? inibind::RecordRef{} : inibind::RecordRef::Of(rec), path);
}
template <inibind::Record T>
core::Error LoadConfigBytes(T* rec, std::string_view content) {
  return LoadConfigBytes(rec == nullptr ? inibind::RecordRef{} : inibind::RecordRef::Of(rec), content);
}
template <inibind::Record T>
core::Error LoadConfigOverlays(T* rec, std::string_view dir) {
  return LoadConfigOverlays(rec == nullptr ? inibind::RecordRef{} : inibind::RecordRef::Of(rec), dir);
}

}  // namespace ingest::config
