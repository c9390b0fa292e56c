/*
 * Completes, checks and reads the shared ingester configuration. Verify works through the record
 * in place, using the local helpers for host:port splitting, decimal port parsing, log-directory
 * creation and the UDP log-target check. The accessors below it parse the same text fields again
 * and quietly fall back to 0 where Verify would have reported an error. UUID wraps libuuid to
 * generate ids, read several text forms and print the lower-case form. jsonObject builds the
 * muxer's JSON key by key, and CustomTimeFormat turns named formats into timegrinder processors.
 */
#include "ingest/config/config.h"

#include <sys/stat.h>
#include <uuid/uuid.h>

#include <cerrno>
#include <cstring>
#include <tuple>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "core/ip.h"
#include "core/json.h"
#include "core/strconv.h"
#include "ingest/config/env.h"
#include "ingest/config/parsers.h"
#include "timegrinder/custom.h"

namespace ingest::config {

namespace {

// Compared exactly with Log_Level, so "warn" passes only because Verify upper-cases the level
// first.
constexpr std::string_view kLogLevels[] = {"OFF", "DEBUG", "INFO", "WARN", "ERROR", "CRITICAL", "FATAL"};

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Splits "host:port" or "[host]:port" as Go's net.SplitHostPort does, with
// its error texts ("address X: missing port in address", ...).
struct HostPort {
  // Both views point into the string passed to splitHostPort, so they are valid only while that
  // string lives.
  std::string_view host, port;
  core::Error err;
};

// Trace of "[::1]:80": the last colon is at 5 and ']' is at 4, so the host is "::1" and the port
// is "80". "a:b:c" fails because its host "a:b" still holds a colon. An empty input fails at the
// rfind, before front() is read.
HostPort splitHostPort(std::string_view hp) {
  auto addrErr = [hp](std::string_view why) {
    return HostPort{{}, {}, core::Error("address " + std::string(hp) + ": " + std::string(why))};
  };
  constexpr std::string_view missingPort = "missing port in address";
  constexpr std::string_view tooManyColons = "too many colons in address";
  size_t i = hp.rfind(':');
  if (i == std::string_view::npos) return addrErr(missingPort);
  std::string_view host;
  size_t j = 0, k = 0;
  if (hp.front() == '[') {
    size_t end = hp.find(']');
    if (end == std::string_view::npos) return addrErr("missing ']' in address");
    if (end + 1 == hp.size()) return addrErr(missingPort);
    // The ']' must sit directly before the last colon. If a colon follows it, as in "[::1]:80:90",
    // there are too many colons; if anything else follows, as in "[::1]x:80", the port is reported
    // missing.
    if (end + 1 != i) return addrErr(hp[end + 1] == ':' ? tooManyColons : missingPort);
    host = hp.substr(1, end - 1);
    j = 1;
    k = end + 1;
  } else {
    host = hp.substr(0, i);
    if (host.find(':') != std::string_view::npos) return addrErr(tooManyColons);
  }
  // j and k skip the bracket pair already consumed, so only stray brackets are reported. Without
  // brackets both are 0 and any bracket fails.
  if (hp.substr(j).find('[') != std::string_view::npos) return addrErr("unexpected '[' in address");
  if (hp.substr(k).find(']') != std::string_view::npos) return addrErr("unexpected ']' in address");
  return HostPort{host, hp.substr(i + 1), {}};
}

// Go's strconv.ParseUint(s, 10, bits), for port numbers, with its error.
core::Result<uint64_t> parseDecimalU(std::string_view s, int bits) {
  // The bit size bounds the value: with 16, "70000" fails as out of range. The value is returned
  // alongside the error.
  const core::ParsedNum<uint64_t> r = core::ParseUint(s, 10, bits);
  if (r.err != core::NumErr::kNone) {
    return {r.value, core::Errorf("strconv.ParseUint: parsing %q: %s", s, core::NumErrText(r.err))};
  }
  return {r.value, {}};
}

// Go's filepath.Dir for the log file's directory: "." without a slash.
std::string dirOf(std::string_view path) {
  // Examples: "log.txt" gives ".", "/var/log/x" gives "/var/log", "a//b" gives "a" (repeated
  // slashes are stripped), and "/x" or "//x" gives "/".
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  std::string_view dir = path.substr(0, slash);
  while (!dir.empty() && dir.back() == '/') dir.remove_suffix(1);
  if (dir.empty()) return "/";
  return std::string(dir);
}

// Creates `dir` and its missing parents with permission 0700.
core::Error mkdirAll(const std::string& dir) {
  struct stat st {};
  // An existing non-directory is reported with the ENOTDIR text rather than being replaced.
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return {};
    return core::Errorf("mkdir %s: %s", dir, std::strerror(ENOTDIR));
  }
  std::string parent = dirOf(dir);
  // The recursion stops at ".", at "/" or when a path is its own parent, so parents are created
  // top-down.
  if (parent != dir && parent != "." && parent != "/") {
    if (core::Error err = mkdirAll(parent)) return err;
  }
  // EEXIST is accepted, so a directory that appears between the stat and the mkdir does not fail.
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    return core::Errorf("mkdir %s: %s", dir, std::strerror(errno));
  }
  return {};
}

// An empty Log_File resolves to ".", which is checked like any other directory. Only ENOENT
// triggers creation; any other stat failure, such as a permission error, is returned.
core::Error checkLogDirectory(const std::string& logFile) {
  std::string dir = dirOf(logFile);
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) {
    if (errno == ENOENT) return mkdirAll(dir);
    return core::Errorf("stat %s: %s", dir, std::strerror(errno));
  }
  if (!S_ISDIR(st.st_mode)) return core::Error("Log Location is not a directory");
  return {};
}

core::Error checkUDPTarget(const std::string& target) {
  HostPort hp = splitHostPort(target);
  if (hp.err) return core::Errorf("Invalid Log-UDP-Target %q %w", target, hp.err);
  if (hp.host.empty()) return core::Errorf("Invalid Log-UDP-Target %q missing host", target);
  if (hp.port.empty()) return core::Errorf("Invalid Log-UDP-Target %q missing port", target);
  // Parsing with 16 bits rejects ports above 65535, and the zero check below rejects 0, which
  // leaves 1 to 65535.
  auto [port, err] = parseDecimalU(hp.port, 16);
  if (err) return core::Errorf("Invalid Log-UDP-Target %q port %s is invalid %w", target, hp.port, err);
  if (port == 0) return core::Errorf("Invalid Log-UDP-Target %q port %s is invalid", target, hp.port);
  return {};
}

// Lets GlobalTimestampWindow accept the negative deltas that Verify allows: "-2h" becomes 2h.
core::Duration abs(core::Duration d) { return d < 0 ? -d : d; }

// The JSON writer of IngestConfig::JSON.
class jsonObject {
 public:
  // With always false, an empty value writes no key at all.
  void str(std::string_view key, const std::string& v, bool always = false) {
    if (!always && v.empty()) return;
    name(key);
    core::AppendJSONString(out_, v);
  }
  void boolean(std::string_view key, bool v, bool always = false) {
    if (!always && !v) return;
    name(key);
    out_ += v ? "true" : "false";
  }
  // Zero is always skipped; there is no always flag for integers.
  void integer(std::string_view key, int64_t v) {
    if (v == 0) return;
    name(key);
    out_ += std::to_string(v);
  }
  void list(std::string_view key, const std::vector<std::string>& v) {
    if (v.empty()) return;
    name(key);
    out_ += '[';
    for (size_t i = 0; i < v.size(); ++i) {
      if (i > 0) out_ += ',';
      core::AppendJSONString(out_, v[i]);
    }
    out_ += ']';
  }
  // Moves the buffer out, so the writer is finished after one call.
  std::string finish() { return std::move(out_) + "}"; }

 private:
  void name(std::string_view key) {
    // More than the opening brace in the buffer means a member is already written, so a comma
    // separates the next one.
    out_ += out_.size() > 1 ? "," : "";
    core::AppendJSONString(out_, key);
    out_ += ':';
  }
  std::string out_ = "{";
};

}  // namespace

// UUID

UUID UUID::New() {
  UUID u;
  uuid_generate_random(u.bytes.data());
  return u;
}

// The 32-digit form is rebuilt with hyphens before digits 8, 12, 16 and 20. For example,
// "0123456789abcdef0123456789abcdef" becomes "01234567-89ab-cdef-0123-456789abcdef". The urn form
// checks its prefix without regard to case, and the braced form keeps the 36 characters inside the
// braces.
std::expected<UUID, core::Error> UUID::Parse(std::string_view text) {
  std::string canonical;
  switch (text.size()) {
    case 36:
      canonical = text;
      break;
    case 36 + 9:
      if (core::ToLowerASCII(text.substr(0, 9)) != "urn:uuid:") {
        return std::unexpected(core::Errorf("invalid urn prefix: %q", text.substr(0, 9)));
      }
      canonical = text.substr(9);
      break;
    case 38:
      if (text.front() != '{' || text.back() != '}') return std::unexpected(core::Error("invalid UUID format"));
      canonical = text.substr(1, 36);
      break;
    case 32:
      for (size_t i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) canonical += '-';
        canonical += text[i];
      }
      break;
    default:
      return std::unexpected(core::Errorf("invalid UUID length: %d", static_cast<int64_t>(text.size())));
  }
  // libuuid checks the hyphens and the digits of the 36-character form.
  for (size_t i = 0; i < canonical.size(); ++i) {
    // The hyphens must sit at 8, 13, 18 and 23, and every other character must be a hexadecimal
    // digit; this also covers the digits of the rebuilt 32-digit form.
    bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphen ? canonical[i] != '-' : !isHex(canonical[i])) return std::unexpected(core::Error("invalid UUID format"));
  }
  UUID u;
  if (uuid_parse(canonical.c_str(), u.bytes.data()) != 0) return std::unexpected(core::Error("invalid UUID format"));
  return u;
}

std::string UUID::String() const {
  // 36 characters plus the terminator that uuid_unparse_lower writes.
  char buf[37];
  uuid_unparse_lower(bytes.data(), buf);
  return std::string(buf, 36);
}

bool UUID::IsZero() const noexcept {
  for (uint8_t b : bytes) {
    if (b != 0) return false;
  }
  return true;
}

// IngestConfig

core::Error IngestConfig::Verify() {
  // Certificate verification overrides a request to skip it.
  if (Verify_Remote_Certificates) Insecure_Skip_TLS_Verify = false;
  if (core::Error err = ApplyEnvFallbacks(*this)) return err;

  // An empty UUID is accepted, and so is an all-zero one here; IngesterUUID treats the all-zero
  // UUID as absent.
  if (!Ingester_UUID.empty()) {
    auto id = UUID::Parse(Ingester_UUID);
    if (!id) return core::Errorf("Malformed ingester UUID %v: %v", Ingester_UUID, id.error());
  }

  Log_Level = core::ToUpperASCII(core::TrimASCIISpace(Log_Level));

  // Runs before the range check on Max_Ingest_Cache, so the default is checked as well.
  if (Max_Ingest_Cache == 0 && !Ingest_Cache_Path.empty()) Max_Ingest_Cache = CACHE_SIZE_DEFAULT;

  // Trimmed the same way as in Timeout(), so Verify and Timeout read the same text.
  if (std::string_view to = core::TrimASCIISpace(Connection_Timeout); !to.empty()) {
    auto d = core::ParseDuration(to);
    if (!d) return d.error();
    if (*d < 0)
      return core::Error(ErrInvalidConnectionTimeout.Message() + " " + core::Quote(to), ErrInvalidConnectionTimeout);
    if (core::Error err = CheckDurationRange("Connection-Timeout", *d, 0, kMaxSettingDuration)) return err;
  }

  // A non-empty Ingest_Secret takes precedence; the file is read only when the secret is empty.
  if (Ingest_Secret.empty()) {
    if (Ingest_Secret_File.empty()) return ErrMissingIngestSecret;
    if (core::Error err = loadStringFromFile(Ingest_Secret_File, &Ingest_Secret)) {
      return core::Errorf("Failed to load Ingest-Secret from Ingest-Secret-File %q %w", Ingest_Secret_File, err);
    }
    // A file that holds nothing but line ends gives no secret, and an
    // ingester without a secret cannot authenticate: refuse it here.
    if (Ingest_Secret.empty()) {
      return core::Errorf("%w: Ingest-Secret-File %q holds no secret", ErrMissingIngestSecret, Ingest_Secret_File);
    }
  }

  // Pipe targets alone are enough.
  if (Cleartext_Backend_Target.empty() && Encrypted_Backend_Target.empty() && Pipe_Backend_Target.empty()) {
    return ErrNoConnections;
  }
  // Each target as Targets gives it to the dialler: a port outside 1-65535
  // would otherwise reach the resolver, which keeps its low 16 bits.
  for (const auto& [key, list, port] :
       {std::tuple{"Cleartext-Backend-Target", &Cleartext_Backend_Target, DefaultCleartextPort},
        std::tuple{"Encrypted-Backend-Target", &Encrypted_Backend_Target, DefaultTLSPort}}) {
    // Pipe targets carry no port and are not checked here. A port error stops Verify with the
    // field name and the target as written.
    for (const std::string& t : *list) {
      const std::string full = AppendDefaultPort(t, port);
      HostPort hp = splitHostPort(full);
      if (hp.err) continue;  // a malformed target reaches the dialler, which reports it
      if (auto [n, perr] = core::PortNumber(hp.port); perr) return core::Errorf("Invalid %s %q: %w", key, t, perr);
    }
  }

  if (Log_Level.empty()) Log_Level = "ERROR";
  bool knownLevel = false;
  // An exact match with one of the seven names is required.
  for (std::string_view l : kLogLevels) knownLevel = knownLevel || l == Log_Level;
  if (!knownLevel) return core::Error(ErrInvalidLogLevel.Message() + " " + core::Quote(Log_Level), ErrInvalidLogLevel);

  // When a UDP target is set, Log_File must be empty and no directory is checked. Otherwise
  // checkLogDirectory runs even for an empty Log_File, which checks ".".
  if (!Log_UDP_Target.empty()) {
    if (!Log_File.empty()) return core::Error("Log-File and Log-UDP-Target are mutually exclusive");
    if (core::Error err = checkUDPTarget(Log_UDP_Target)) return err;
  } else if (core::Error err = checkLogDirectory(Log_File)) {
    return err;
  }

  // Only a parse failure is refused; any address form core::IP accepts passes.
  if (!Source_Override.empty() && !core::IP::Parse(Source_Override)) {
    return core::Error("Failed to parse Source_Override");
  }
  if (!Log_Source_Override.empty() && !core::IP::Parse(Log_Source_Override)) {
    return core::Error("Failed to parse Log_Source_Override");
  }

  if (Cache_Mode.empty()) {
    Cache_Mode = CACHE_MODE_DEFAULT;
  } else if (std::string m = core::ToLowerASCII(Cache_Mode); m != "always" && m != "fail") {
    return core::Error("Cache-Mode must be [always,fail]");
  }

  // The range check runs before the default, so a 0 that passes becomes 128, while a negative
  // depth or one above 1000000 fails.
  if (core::Error err = CheckRange("Cache-Depth", Cache_Depth, 0, kMaxCacheDepth)) return err;
  if (Cache_Depth == 0) Cache_Depth = CACHE_DEPTH_DEFAULT;
  // MB, turned into bytes in 64 bits.
  if (core::Error err = CheckRange("Max-Ingest-Cache", Max_Ingest_Cache, 0, kMaxIngestCacheMB)) return err;

  if (!Stats_Sample_Interval.empty()) {
    auto d = core::ParseDuration(Stats_Sample_Interval);
    if (!d) return core::Errorf("invalid Stats-Sample-Interval %s %w", Stats_Sample_Interval, d.error());
    // A negative interval is the sampler's to refuse.
    if (*d > kMaxSettingDuration) return CheckDurationRange("Stats-Sample-Interval", *d, 0, kMaxSettingDuration);
  }
  if (!Timestamp_Max_Past_Delta.empty()) {
    auto d = core::ParseDuration(Timestamp_Max_Past_Delta);
    if (!d) return core::Errorf("Could not parse Timestamp-Max-Past-Delta: %v", d.error());
    // Both deltas may be negative within the symmetric bound; GlobalTimestampWindow takes their
    // absolute values.
    if (core::Error err = CheckDurationRange("Timestamp-Max-Past-Delta", *d, -kMaxTimestampDelta, kMaxTimestampDelta)) {
      return err;
    }
  }
  if (!Timestamp_Max_Future_Delta.empty()) {
    auto d = core::ParseDuration(Timestamp_Max_Future_Delta);
    if (!d) return core::Errorf("Could not parse Timestamp-Max-Future-Delta: %v", d.error());
    if (core::Error err =
            CheckDurationRange("Timestamp-Max-Future-Delta", *d, -kMaxTimestampDelta, kMaxTimestampDelta)) {
      return err;
    }
  }

  // Example: 0 becomes 1073741823; 1073741824 or -1 fails.
  if (Max_Entry_Size == 0) Max_Entry_Size = kMaxEntrySizeDefault;
  if (Max_Entry_Size < 0 || Max_Entry_Size > kMaxEntrySizeDefault) {
    return core::Errorf("Invalid Max-Entry-Size %d", Max_Entry_Size);
  }
  return {};
}

// Does not depend on Verify having run. Pipe paths are taken verbatim, with no default port.
core::Result<std::vector<std::string>> IngestConfig::Targets() const {
  std::vector<std::string> out;
  for (const std::string& t : Cleartext_Backend_Target)
    out.push_back("tcp://" + AppendDefaultPort(t, DefaultCleartextPort));
  for (const std::string& t : Encrypted_Backend_Target) out.push_back("tls://" + AppendDefaultPort(t, DefaultTLSPort));
  for (const std::string& t : Pipe_Backend_Target) out.push_back("pipe://" + t);
  if (out.empty()) return {{}, ErrNoConnections};
  return {std::move(out), {}};
}

core::Result<int64_t> IngestConfig::RateLimit() const {
  if (Rate_Limit.empty()) return {0, {}};
  auto [bps, err] = ParseRate(Rate_Limit);
  if (err) return {0, err};
  // With the 1048576 threshold, 1048575 bits per second is refused and 1048576 is accepted.
  if (bps < kMinRateLimit) return {0, core::Error("Ingest cannot be limited below 1mbit")};
  return {bps, {}};
}

core::Duration IngestConfig::Timeout() const {
  std::string_view to = core::TrimASCIISpace(Connection_Timeout);
  if (to.empty()) return 0;
  auto d = core::ParseDuration(to);
  // A parse failure or a negative value gives 0 rather than an error.
  if (!d || *d < 0) return 0;
  return *d;
}

std::pair<UUID, bool> IngestConfig::IngesterUUID() const {
  if (Ingester_UUID.empty()) return {UUID{}, false};
  auto id = UUID::Parse(Ingester_UUID);
  // An all-zero UUID counts as no UUID.
  if (!id || id->IsZero()) return {UUID{}, false};
  return {*id, true};
}

core::Duration IngestConfig::StatsSampleInterval() const {
  if (Stats_Sample_Interval.empty()) return 0;
  auto d = core::ParseDuration(Stats_Sample_Interval);
  return d ? *d : 0;
}

core::Result<timegrinder::TimestampWindow> IngestConfig::GlobalTimestampWindow() const {
  timegrinder::TimestampWindow w;
  if (!Timestamp_Max_Past_Delta.empty()) {
    auto d = core::ParseDuration(Timestamp_Max_Past_Delta);
    if (!d) return {{}, d.error()};
    // The past delta is parsed first, so its error is returned before the future delta's.
    w.MaxPastDelta = abs(*d);
  }
  if (!Timestamp_Max_Future_Delta.empty()) {
    auto d = core::ParseDuration(Timestamp_Max_Future_Delta);
    if (!d) return {{}, d.error()};
    w.MaxFutureDelta = abs(*d);
  }
  return {w, {}};
}

std::string IngestConfig::JSON() const {
  jsonObject j;
  j.boolean("Enable_Compression", Enable_Compression);
  j.str("Ingester_Name", Ingester_Name);
  j.str("Connection_Timeout", Connection_Timeout);
  j.boolean("Insecure_Skip_TLS_Verify", Insecure_Skip_TLS_Verify);
  j.list("Cleartext_Backend_Target", Cleartext_Backend_Target);
  j.list("Encrypted_Backend_Target", Encrypted_Backend_Target);
  j.list("Pipe_Backend_Target", Pipe_Backend_Target);
  j.str("Log_Level", Log_Level);
  j.str("Log_File", Log_File);
  j.str("Log_UDP_Target", Log_UDP_Target);
  j.boolean("Disable_Self_Ingest", Disable_Self_Ingest, true);
  j.str("Source_Override", Source_Override);
  j.str("Rate_Limit", Rate_Limit);
  j.str("Ingester_UUID", Ingester_UUID);
  j.integer("Cache_Depth", Cache_Depth);
  j.str("Cache_Mode", Cache_Mode);
  j.str("Ingest_Cache_Path", Ingest_Cache_Path);
  j.integer("Max_Ingest_Cache", Max_Ingest_Cache);
  j.str("Log_Source_Override", Log_Source_Override);
  j.str("Label", Label);
  j.boolean("Disable_Multithreading", Disable_Multithreading, true);
  j.str("Stats_Sample_Interval", Stats_Sample_Interval);
  j.str("Timestamp_Max_Past_Delta", Timestamp_Max_Past_Delta, true);
  j.str("Timestamp_Max_Future_Delta", Timestamp_Max_Future_Delta, true);
  j.integer("Max_Entry_Size", Max_Entry_Size);
  return j.finish();
}

// CustomTimeFormat

core::Error CustomTimeFormat::Validate() const {
  // std::map iterates in key order, so the first failing name in sorted order is the one reported.
  for (const auto& [name, tf] : *this) {
    if (!tf) continue;
    timegrinder::CustomFormat cf(name, tf->Regex, tf->Format, tf->Extraction_Regex);
    if (core::Error err = cf.Validate()) return err;
  }
  return {};
}

core::Error CustomTimeFormat::LoadFormats(timegrinder::TimeGrinder& tg) const {
  // An empty map returns before any validation.
  if (empty()) return {};
  // Validating everything first means no processor is added when a format is invalid. A later
  // failure in NewCustomProcessor or AddProcessor can still leave earlier processors added to tg.
  if (core::Error err = Validate()) return err;
  for (const auto& [name, tf] : *this) {
    if (!tf) continue;
    auto [proc, err] =
        timegrinder::NewCustomProcessor(timegrinder::CustomFormat(name, tf->Regex, tf->Format, tf->Extraction_Regex));
    if (err) return err;
    // Only the error member of AddProcessor's result is used.
    if (core::Error addErr = tg.AddProcessor(proc).err) return addErr;
  }
  return {};
}

}  // namespace ingest::config
