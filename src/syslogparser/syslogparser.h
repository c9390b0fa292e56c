// syslogparser: telling RFC 3164 (BSD) syslog records from RFC 5424 ones,
// and the parts of a parsed record.
//
// The parsers themselves are in rfc3164/ and rfc5424/, what they share in
// parsercommon/. A user detects the kind with DetectRFC, makes that kind's
// parser over the record with a parse limit, calls Parse and reads the
// parts (LogParts).
//
// Thread safety: the functions are reentrant; the errors are shared
// read-only values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "core/error.h"
#include "core/gotime.h"
#include "syslogparser/rfc3164/rfc3164.h"
#include "syslogparser/rfc5424/rfc5424.h"

namespace syslogparser {

inline const core::Error errNoHeader{"no syslog header"};

// The kind of a record.
enum class RFC : int {
  RFC_UNKNOWN = 0,
  RFC_3164 = 1,
  RFC_5424 = 2,
};

// The kind of the record in `buff`: the first ">" must lie within its first
// 10 bytes (else errNoHeader); the byte after it is a digit for RFC 5424 and
// anything else for RFC 3164; no byte there (within those 10 bytes) gives
// RFC_UNKNOWN and ErrVersionNotFound. Reads at most the first 10 bytes.
core::Result<RFC> DetectRFC(std::string_view buff);

// The named parts of a record.
enum class Part : uint8_t {
  Priority,
  Facility,
  Severity,
  Version,
  Timestamp,
  Hostname,
  Appname,
  ProcID,
  MsgID,
  StructuredData,
  Message,
};
// The part of a name, matched exactly ("Appname", "ProcID", ...).
std::optional<Part> LookupPart(std::string_view name) noexcept;

// The parts of one parsed record, as a fixed record. Texts are views into
// the parsed bytes. RFC 3164 records have no Version, ProcID, MsgID or
// StructuredData (`Has` says so); their Appname is the TAG and their Message
// the CONTENT.
struct LogParts {
  RFC rfc = RFC::RFC_UNKNOWN;
  int Priority = 0;
  int Facility = 0;
  int Severity = 0;
  int Version = 0;
  core::Time Timestamp;
  std::string_view Hostname;
  std::string_view Appname;
  std::string_view ProcID;
  std::string_view MsgID;
  std::string_view StructuredData;
  std::string_view Message;

  // Whether the record's kind has the part.
  bool Has(Part p) const noexcept;
};

// The parts of a parsed record.
LogParts PartsOf(const rfc3164::Parser& p);
LogParts PartsOf(const rfc5424::Parser& p);

}  // namespace syslogparser
