// ingest/config/config.h: the global configuration that every ingester
// shares (`IngestConfig`), its checks and the values derived from it, the
// ingester's identity (`UUID`) and named custom timestamp formats
// (`CustomTimeFormat`).
//
// The INI reader (inibind) fills a zero `IngestConfig` from the main file and
// the overlay files; `Verify` then applies the OSTRELIX_* environment
// fallbacks (env.h), fills defaults, normalises and checks the record in
// place; the accessors read the record as `Verify` left it.
//
// Thread safety: a record is a plain value. It is loaded, verified and
// adjusted by one thread during start-up and only read afterwards; it has no
// lock. `Verify` reads the process environment.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/duration.h"
#include "core/error.h"
#include "inibind/schema.h"
#include "timegrinder/timegrinder.h"

namespace ingest::config {

inline constexpr int64_t CACHE_DEPTH_DEFAULT = 128;
inline constexpr std::string_view CACHE_MODE_DEFAULT = "always";
inline constexpr int64_t CACHE_SIZE_DEFAULT = 1000;  // MB
// The largest Cache-Depth (the disk cache's own bound on its queue) and
// Max-Ingest-Cache (MB; 1 PiB) the check accepts.
inline constexpr int64_t kMaxCacheDepth = 1000000;
inline constexpr int64_t kMaxIngestCacheMB = int64_t{1} << 30;
inline constexpr uint16_t DefaultCleartextPort = 4023;
inline constexpr uint16_t DefaultTLSPort = 4024;

// The largest entry the muxer accepts, and the default of Max-Entry-Size.
inline constexpr int64_t kMaxEntrySizeDefault = (int64_t{1} << 30) - 1;
// The lowest rate limit RateLimit accepts, in bits per second (1 Mbit).
inline constexpr int64_t kMinRateLimit = 1048576;

// Fixed errors of the package; compare with core::Is.
inline const core::Error ErrNoConnections{"No connections specified"};
inline const core::Error ErrMissingIngestSecret{"Ingest-Secret value missing"};
inline const core::Error ErrInvalidConnectionTimeout{"Invalid connection timeout"};
inline const core::Error ErrInvalidLogLevel{"Invalid Log Level"};
inline const core::Error ErrInvalidArg{"Invalid arguments"};
inline const core::Error ErrBadValue{"Environment value is invalid"};
inline const core::Error ErrEmptyEnvFile{"Environment secret file is empty"};
inline const core::Error ErrConfigFileTooLarge{"Config file is too large"};
inline const core::Error ErrFailedFileRead{"Failed to read entire config file"};
inline const core::Error ErrIsNotDirectory{"path is not a directory"};
inline const core::Error ErrBadMap{"VariableConfig has not be initialized"};
inline const core::Error ErrInvalidImportParameter{"parameter is not a pointer"};
inline const core::Error ErrInvalidMapValueType{"invalid map value type, must be pointer to struct"};
inline const core::Error ErrInvalidArgument{"Invalid argument"};
inline const core::Error ErrGlobalSectionNotFound{"Global config section not found"};
inline const core::Error ErrInvalidLineLocation{"Invalid line location"};
inline const core::Error ErrInvalidUpdateLineParameter{"Update line location does not contain the specified paramter"};
inline const core::Error ErrConfigNotOpen{"Configuration is not open"};
inline const core::Error ErrInvalidImportInterface{"Invalid import interface argument"};
inline const core::Error ErrInvalidMapKeyType{"invalid map key type, must be string"};
inline const core::Error ErrNotFound{"not found"};

// A 16-byte UUID (RFC 4122). The zero value is the all-zero UUID.
struct UUID {
  std::array<uint8_t, 16> bytes{};

  // A new random (version 4) UUID.
  static UUID New();
  // Reads the usual text forms: 32 hexadecimal digits; 36 characters with
  // hyphens after the 8th, 12th, 16th and 20th digit; those 36 in braces; or
  // those 36 after "urn:uuid:" (any case). Errors: "invalid UUID length: N",
  // "invalid urn prefix: %q", "invalid UUID format".
  static std::expected<UUID, core::Error> Parse(std::string_view text);

  // The 36-character lower-case form, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
  std::string String() const;
  bool IsZero() const noexcept;
  friend bool operator==(const UUID&, const UUID&) = default;
};

struct IngestStreamConfig {
  bool Enable_Compression = false;
};
INIBIND_FIELDS(IngestStreamConfig, INIBIND_FIELD(Enable_Compression))

struct IngestConfig : IngestStreamConfig {
  std::string Ingester_Name;
  std::string Ingest_Secret;
  std::string Ingest_Secret_File;
  std::string Connection_Timeout;
  bool Verify_Remote_Certificates = false;
  bool Insecure_Skip_TLS_Verify = false;
  std::vector<std::string> Cleartext_Backend_Target;
  std::vector<std::string> Encrypted_Backend_Target;
  std::vector<std::string> Pipe_Backend_Target;
  std::string Log_Level;
  std::string Log_File;
  std::string Log_UDP_Target;
  bool Disable_Self_Ingest = false;
  std::string Source_Override;
  std::string Rate_Limit;
  std::string Ingester_UUID;
  int64_t Cache_Depth = 0;
  std::string Cache_Mode;
  std::string Ingest_Cache_Path;
  int64_t Max_Ingest_Cache = 0;
  std::string Log_Source_Override;
  std::string Label;
  bool Disable_Multithreading = false;
  std::string Stats_Sample_Interval;
  std::string Timestamp_Max_Past_Delta;
  std::string Timestamp_Max_Future_Delta;
  int64_t Max_Entry_Size = 0;

  // Completes and checks the record in place, in this order, returning the
  // first failure (what earlier steps changed stays):
  //  1. Verify-Remote-Certificates clears Insecure-Skip-TLS-Verify; the ten
  //     environment fallbacks (ApplyEnvFallbacks, env.h), whose error is
  //     returned unchanged;
  //  2. a malformed Ingester-UUID: "Malformed ingester UUID %v: %v";
  //  3. Log-Level trimmed and upper-cased;
  //  4. Max-Ingest-Cache 0 becomes 1000 when Ingest-Cache-Path is set;
  //  5. Connection-Timeout: the duration parser's error, or (wrapping)
  //     ErrInvalidConnectionTimeout for a negative one;
  //  6. an empty Ingest-Secret is read from Ingest-Secret-File ("Failed to
  //     load Ingest-Secret from Ingest-Secret-File %q %w"); no file, or a
  //     file that holds no secret, gives ErrMissingIngestSecret;
  //  7. no target at all: ErrNoConnections (nothing below runs);
  //  8. Log-Level: empty becomes "ERROR"; an unknown name gives (wrapping)
  //     ErrInvalidLogLevel;
  //  9. Log-UDP-Target: excludes Log-File, must be host:port with a port of
  //     1 to 65535;
  // 10. otherwise the directory of Log-File ("." without one) is created
  //     (mode 0700, with parents) when missing; "Log Location is not a
  //     directory" when it is something else;
  // 11/12. Source-Override and Log-Source-Override must be IP addresses;
  // 13. Cache-Mode: empty becomes "always"; "always" or "fail" in any case,
  //     kept as written;
  // 14. Cache-Depth 0 becomes 128;
  // 15-17. Stats-Sample-Interval and the two timestamp deltas must be
  //     durations;
  // 18. Max-Entry-Size 0 becomes 1073741823; negative or larger fails.
  // Running it again on a verified record gives the same result.
  core::Error Verify();

  // The target texts: "tcp://" targets (default port 4023), then "tls://"
  // (4024), then "pipe://" paths, each list in order. ErrNoConnections when
  // there is none.
  core::Result<std::vector<std::string>> Targets() const;
  // Rate-Limit in bits per second, as ParseRate reads it; 0 for an empty
  // text (no limit). A limit below 1 Mbit (including 0 and negative values)
  // gives "Ingest cannot be limited below 1mbit"; an unreadable text gives
  // ParseRate's error.
  core::Result<int64_t> RateLimit() const;
  // Connection-Timeout trimmed and parsed; 0 (no limit) when empty,
  // unreadable, zero or negative.
  core::Duration Timeout() const;
  // The UUID and true when Ingester-UUID reads as a UUID that is not all
  // zero; false otherwise.
  std::pair<UUID, bool> IngesterUUID() const;
  // Stats-Sample-Interval parsed; 0 when empty or unreadable.
  core::Duration StatsSampleInterval() const;
  // The two timestamp deltas as absolute durations (0 when empty); the
  // duration parser's error for an unreadable one, the past delta first.
  core::Result<timegrinder::TimestampWindow> GlobalTimestampWindow() const;

  bool InsecureSkipTLSVerification() const { return Insecure_Skip_TLS_Verify; }
  const std::string& Secret() const { return Ingest_Secret; }
  const std::string& LogLevel() const { return Log_Level; }
  bool SelfIngest() const { return !Disable_Self_Ingest; }

  // Writes `id` into the Ingester-UUID line of the global section of the
  // configuration file at `path` (atomic replacement) and into the record.
  // Defined with the write-back (uuid_writeback.cpp).
  core::Error SetIngesterUUID(const UUID& id, std::string_view path);

  // The JSON form handed to the muxer for the ingester state: the keys are
  // the field names, in field order; the secret, its file and
  // Verify_Remote_Certificates are never written; Disable_Self_Ingest,
  // Disable_Multithreading and the two timestamp deltas always; every other
  // key only when it is not false, 0 or empty.
  std::string JSON() const;
};
INIBIND_FIELDS(IngestConfig, INIBIND_BASE(IngestStreamConfig), INIBIND_FIELD(Ingester_Name),
               INIBIND_FIELD(Ingest_Secret), INIBIND_FIELD(Ingest_Secret_File), INIBIND_FIELD(Connection_Timeout),
               INIBIND_FIELD(Verify_Remote_Certificates), INIBIND_FIELD(Insecure_Skip_TLS_Verify),
               INIBIND_FIELD(Cleartext_Backend_Target), INIBIND_FIELD(Encrypted_Backend_Target),
               INIBIND_FIELD(Pipe_Backend_Target), INIBIND_FIELD(Log_Level), INIBIND_FIELD(Log_File),
               INIBIND_FIELD(Log_UDP_Target), INIBIND_FIELD(Disable_Self_Ingest), INIBIND_FIELD(Source_Override),
               INIBIND_FIELD(Rate_Limit), INIBIND_FIELD(Ingester_UUID), INIBIND_FIELD(Cache_Depth),
               INIBIND_FIELD(Cache_Mode), INIBIND_FIELD(Ingest_Cache_Path), INIBIND_FIELD(Max_Ingest_Cache),
               INIBIND_FIELD(Log_Source_Override), INIBIND_FIELD(Label), INIBIND_FIELD(Disable_Multithreading),
               INIBIND_FIELD(Stats_Sample_Interval), INIBIND_FIELD(Timestamp_Max_Past_Delta),
               INIBIND_FIELD(Timestamp_Max_Future_Delta), INIBIND_FIELD(Max_Entry_Size))

// One named custom timestamp format.
struct TimeFormat {
  std::string Format;
  std::string Regex;
  std::string Extraction_Regex;
};

// Custom timestamp formats by name; an entry without a record is skipped.
class CustomTimeFormat : public std::map<std::string, std::optional<TimeFormat>> {
 public:
  using std::map<std::string, std::optional<TimeFormat>>::map;

  // Validates every present entry as a timegrinder::CustomFormat named by its
  // key; the first failure is returned.
  core::Error Validate() const;
  // Validate, then builds a custom processor per present entry and adds it
  // to `tg`; the first error ends the walk.
  core::Error LoadFormats(timegrinder::TimeGrinder& tg) const;
};

}  // namespace ingest::config
