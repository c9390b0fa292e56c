// ingest/config/uuid_writeback.h: writing a new ingester UUID back into the
// main configuration file (IngestConfig::SetIngesterUUID, config.h).
//
// The edit is line based and touches one line: the first Ingester-UUID key
// of the global section is rewritten in place, keeping its indentation, its
// comment and its line end (CRLF stays CRLF); without such a key a new line
// is put right after the "[Global]" header. Every other byte of the file is
// kept. The file is then replaced atomically: a temporary file in the same
// directory, flushed to stable storage, renamed over the configuration file
// (a symbolic link is followed, so the file it names is replaced). The new
// file keeps the old one's permission bits (and, where the process may, its
// owner), so readers see either the old or the new content, never a mix.
//
// Errors: "UUID is empty" for the all-zero UUID; "not loaded from file" for
// an empty path; ErrGlobalSectionNotFound; file-system errors naming the
// path. Nothing is written when the edit fails.
//
// Thread safety: runs once at start, before other tasks exist.
#pragma once

#include <string>
#include <string_view>

#include "core/error.h"
#include "ingest/config/config.h"

namespace ingest::config {

inline const core::Error ErrEmptyUUID{"UUID is empty"};
inline const core::Error ErrNotLoadedFromFile{"not loaded from file"};
inline const core::Error ErrLoadedWithBytes{"Configuration was loaded with bytes, cannot update"};
inline const core::Error ErrEmptyWrite{"empty write"};

// The content with the Ingester-UUID line of the global section set to
// `uuidText` (quoted). ErrGlobalSectionNotFound when the content has no
// global section header.
core::Result<std::string> SetIngesterUUIDText(std::string_view content, std::string_view uuidText);

// Replaces the file at `path` with `content` atomically, keeping the old
// file's permission bits. Errors: ErrLoadedWithBytes for an empty path,
// ErrEmptyWrite, or file-system errors naming the path.
core::Error ReplaceFileAtomically(std::string_view path, std::string_view content);

}  // namespace ingest::config
