// ingest/config/logging.h: the local log outputs of an `IngestConfig`.
//
// `AddLocalLogging` attaches the configured log file or UDP log target to the
// process logger and sets its level; `GetLogger` builds a separate logger
// from the same keys. Both expect a record that `Verify` has checked.
//
// Thread safety: called once, at start, by the thread that owns the record.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/error.h"
#include "ingest/config/config.h"
#include "ingest/log/logging.h"

namespace ingest::config {

// The rotating log file's settings.
inline constexpr int64_t kLogFileMaxSize = 4194304;  // 4 MiB
inline constexpr uint64_t kLogFileHistory = 3;
inline constexpr mode_t kLogFilePerm = 0640;

// The path that discards the log lines instead of opening a file.
inline constexpr std::string_view kDiscardLogFile = "/dev/null";

// Attaches the local log output to `lg` (nothing happens when it is null):
//  1. a non-empty Log-Level sets the logger's level;
//  2. with Log-UDP-Target: a UDP relay to it is added as a writer, and
//     nothing else is done;
//  3. otherwise with Log-File: a path whose last element has no extension
//     gets ".log" (in the record too), then a rotating file (0640, 4 MiB,
//     3 gzipped history files) is added as a writer. "/dev/null" is kept as
//     written and means "discard the lines": a discarding writer is added
//     and no file is opened.
// Never returns a failure: it logs one FATAL line and ends the process, with
// status 0 for a bad level ("invalid Log Level"), UDP target ("failed to
// open UDP writer") or log file ("failed to open log file"), and with the
// logger's default FATAL status when a writer cannot be added ("failed to
// add a writer").
void AddLocalLogging(IngestConfig& c, const std::shared_ptr<log::Logger>& lg);

// The Log-File path after the ".log" rule of AddLocalLogging.
std::string LogFilePath(std::string_view path);

// A new logger from the record's keys: with Log-UDP-Target a UDP logger,
// else with Log-File an appending file logger (no rotation, no ".log"
// rule), else a discarding logger; its level from Log-Level. Errors: the
// level lookup's (before anything is made); the constructor's, returned
// together with whatever was made; the level setting's.
core::Result<std::shared_ptr<log::Logger>> GetLogger(const IngestConfig& c);

}  // namespace ingest::config
