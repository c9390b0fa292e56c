#include "syslogparser/syslogparser.h"

#include <algorithm>
#include <array>

#include "syslogparser/parsercommon/parsercommon.h"

namespace syslogparser {

std::pair<RFC, core::Error> DetectRFC(std::string_view buff) {
  constexpr size_t kHeaderWindow = 10;
  const size_t l = std::min(buff.size(), kHeaderWindow);
  const size_t gt = buff.substr(0, l).find('>');
  if (gt == std::string_view::npos) return {RFC::RFC_UNKNOWN, errNoHeader};
  size_t cursor = gt + 1;
  auto v = parsercommon::ParseVersion(buff, cursor, l);
  if (!v) return {RFC::RFC_UNKNOWN, v.error()};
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
      break;
  }
  return false;
}

LogParts PartsOf(const rfc3164::Parser& p) {
  LogParts lp;
  lp.rfc = RFC::RFC_3164;
  lp.Priority = p.Priority().P;
  lp.Facility = p.Priority().F.Value;
  lp.Severity = p.Priority().S.Value;
  lp.Timestamp = p.Timestamp();
  lp.Hostname = p.Hostname();
  lp.Appname = p.Tag();
  lp.Message = p.Content();
  return lp;
}

LogParts PartsOf(const rfc5424::Parser& p) {
  LogParts lp;
  lp.rfc = RFC::RFC_5424;
  lp.Priority = p.Priority().P;
  lp.Facility = p.Priority().F.Value;
  lp.Severity = p.Priority().S.Value;
  lp.Version = p.Version();
  lp.Timestamp = p.Timestamp();
  lp.Hostname = p.Hostname();
  lp.Appname = p.AppName();
  lp.ProcID = p.ProcId();
  lp.MsgID = p.MsgId();
  lp.StructuredData = p.StructuredData();
  lp.Message = p.Message();
  return lp;
}

}  // namespace syslogparser
