// ingest/config/env.h: configuration values from the process environment,
// and the reader of secret files.
//
// A value that the configuration files leave empty may come from a variable
// NAME or, when NAME is not set, from the first line of the file named by
// NAME + "_FILE" (so secrets can be handed over in files). `LoadEnvVar` does
// this for one target; `ApplyEnvFallbacks` applies the ten OSTRELIX_*
// variables of the global configuration.
//
// Thread safety: these functions read the process environment (getenv);
// do not run them while another thread changes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/error.h"

namespace ingest::config {

struct IngestConfig;

// What LoadEnvVar may fill. The target is filled only while it is "empty":
// the empty text, an empty list, false, or 0.
using EnvTarget = std::variant<std::string*, std::vector<std::string>*, bool*, int64_t*, int32_t*, int16_t*, int8_t*,
                               uint64_t*, uint32_t*, uint16_t*, uint8_t*>;
// A default of exactly the target's type, or none (std::monostate). Lists
// take no default.
using EnvDefault = std::variant<std::monostate, std::string, bool, int64_t, int32_t, int16_t, int8_t, uint64_t,
                                uint32_t, uint16_t, uint8_t>;

// Fills `target` from the variable `name` (or name + "_FILE") while the
// target is empty; does nothing for an empty name or a target that holds a
// value. When neither variable is set the target takes `def` (its type's
// zero without one). Readings:
//   text: the value as is; a failed "_FILE" read stores "" and returns its
//     error;
//   list: split at ",", pieces trimmed of white space, empty pieces
//     dropped; a failed "_FILE" read is ignored (the list stays empty);
//   bool: ParseBool ("1", "t", "y", "true", "yes" / "0", "f", "n", "false",
//     "no", any case); its result and error ("Unknown boolean value");
//   integers: ParseInt64 / ParseUint64 (decimal, or hexadecimal after "0x");
//     a failed read or a parse error is returned. The 8-, 16- and 32-bit
//     types are written only with a number inside their range (signed ones
//     exclude their minimum), else ErrBadValue and the target is unchanged;
//     the 64-bit types store what the number reader produced (0, or the
//     nearest bound) and return its error.
// A null target or a default of another type gives ErrInvalidArg (a null
// list: ErrInvalidArgument).
core::Error LoadEnvVar(EnvTarget target, std::string_view name, EnvDefault def = {});

// Applies the ten fallbacks to the keys of `c` that are still empty, in this
// order: OSTRELIX_INGEST_SECRET, OSTRELIX_LOG_LEVEL (default "ERROR"),
// OSTRELIX_CLEARTEXT_TARGETS, OSTRELIX_ENCRYPTED_TARGETS,
// OSTRELIX_PIPE_TARGETS, OSTRELIX_ENABLE_COMPRESSION, OSTRELIX_CACHE_MODE,
// OSTRELIX_CACHE_PATH, OSTRELIX_CACHE_SIZE, OSTRELIX_DISABLE_SELF_INGEST.
// The first error is returned unchanged; keys filled before it stay.
core::Error ApplyEnvFallbacks(IngestConfig& c);

// Package internals, declared for the configuration check and for tests.

// The value of NAME when it is set (also when set to ""), else the first line
// of the file NAME_FILE names (loadEnvFile), else errNoEnvArg.
inline const core::Error errNoEnvArg{"no env arg"};
core::Result<std::string> loadEnv(std::string_view name);

// The first line of the file at `path`, without its line feed and a carriage
// return right before it; nothing else is trimmed. ErrEmptyEnvFile for an
// empty line; the open or read error otherwise; a line of 65536 bytes or
// more: "bufio.Scanner: token too long".
core::Result<std::string> loadEnvFile(const std::string& path);

// Reads a whole secret file into *out: at most 16384 bytes of a regular
// file (a symbolic link is followed), trimmed at both ends of line feeds,
// tabs, carriage returns and NUL bytes. Errors: "invalid path", "invalid
// string pointer", the open or stat error, "%q is not a regular file",
// "%q is too large %d", "failed to read complete string from %q %w". A
// special file is never waited on (opened without blocking).
core::Error loadStringFromFile(const std::string& path, std::string* out);

}  // namespace ingest::config
