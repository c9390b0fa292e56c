/*
 * Classifies a raw syslog record by its header alone, maps part names to the Part enum, and copies
 * the fields of a finished RFC 3164 or RFC 5424 parser into one flat LogParts. DetectRFC runs
 * first so the caller can pick the matching parser. After Parse, PartsOf gathers the result, and
 * LogParts::Has tells which fields that record's kind actually fills.
 */
#include "syslogparser/syslogparser.h"

#include <algorithm>
#include <array>

#include "syslogparser/parsercommon/parsercommon.h"

namespace syslogparser {

core::Result<RFC> DetectRFC(std::string_view buff) {
  constexpr size_t kHeaderWindow = 10;
  // Both the '>' search and ParseVersion are bounded by l, so for a 6-byte buffer the window
  // shrinks to 6 bytes.
  const size_t l = std::min(buff.size(), kHeaderWindow);
  const size_t gt = buff.substr(0, l).find('>');
  if (gt == std::string_view::npos) return {RFC::RFC_UNKNOWN, errNoHeader};
  // For "<34>1 ..." the '>' is at index 3, so the version is read from index 4.
  size_t cursor = gt + 1;
  auto v = parsercommon::ParseVersion(buff, cursor, l);
  if (!v) return {RFC::RFC_UNKNOWN, v.error()};
  // A non-negative version selects RFC 5424; a negative one selects RFC 3164.
  return {*v >= 0 ? RFC::RFC_5424 : RFC::RFC_3164, {}};
}

std::optional<Part> LookupPart(std::string_view name) noexcept {
  static constexpr std::array<std::pair<std::string_view, Part>, 11> kNames = {{
      {"Priority", Part::Priority},
      {"Facility", Part::Facility},
      {"Severity", Part::Severity},
      {"Version", Part::Version},
      {"Timestamp", Part::Timestamp},
      {"Hostname", Part::Hostname},
      {"Appname", Part::Appname},
      {"ProcID", Part::ProcID},
      {"MsgID", Part::MsgID},
      {"StructuredData", Part::StructuredData},
      {"Message", Part::Message},
  }};
  // Linear, case-sensitive scan: "appname" gives nullopt.
  for (const auto& [n, p] : kNames) {
    if (n == name) return p;
  }
  return std::nullopt;
}

bool LogParts::Has(Part p) const noexcept {
  switch (rfc) {
    case RFC::RFC_5424:
      return true;
    case RFC::RFC_3164:
      return p != Part::Version && p != Part::ProcID && p != Part::MsgID && p != Part::StructuredData;
    case RFC::RFC_UNKNOWN:
      // RFC_UNKNOWN breaks out so that it reports no parts at all.
      break;
  }
  return false;
}

namespace {

// The parts both kinds of record have.
LogParts commonParts(RFC rfc, const parsercommon::Priority& pri, const core::Time& ts, std::string_view host) {
  LogParts lp;
  lp.rfc = rfc;
  lp.Priority = pri.P;
  lp.Facility = pri.F.Value;
  lp.Severity = pri.S.Value;
  lp.Timestamp = ts;
  lp.Hostname = host;
  return lp;
}

}  // namespace

LogParts PartsOf(const rfc3164::Parser& p) {
  LogParts lp = commonParts(RFC::RFC_3164, p.Priority(), p.Timestamp(), p.Hostname());
  lp.Appname = p.Tag();
  lp.Message = p.Content();
  return lp;
}

LogParts PartsOf(const rfc5424::Parser& p) {
  LogParts lp = commonParts(RFC::RFC_5424, p.Priority(), p.Timestamp(), p.Hostname());
  lp.Version = p.Version();
  lp.Appname = p.AppName();
  lp.ProcID = p.ProcId();
  lp.MsgID = p.MsgId();
  lp.StructuredData = p.StructuredData();
  lp.Message = p.Message();
  return lp;
}

}  // namespace syslogparser
