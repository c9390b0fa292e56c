// Time zones for core/gotime.h: UTC, fixed zones, zones of the time-zone
// database and the local zone.
//
// A database zone is read twice: once here, for what Go's time package knows
// that Abseil does not expose (the list of zone types, by which Go resolves
// abbreviations, and the zone used before the first transition), and once by
// Abseil, which evaluates the transitions and the rule for later years. Both
// read the same file, so they agree.

#include "core/gotime.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <absl/time/time.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "core/gotime_internal.h"

namespace core {

namespace gotime_internal {

struct ZoneType {
  std::string abbr;
  int offset;
  bool dst;
};

// What a database zone holds. Immutable once made; never freed.
struct ZoneData {
  std::vector<ZoneType> types;  // in the file's order, as Go keeps them
  // The first transition; instants before it use types[first_zone]. The
  // minimum int64 for a file without transitions (Go's sentinel).
  int64_t first_tx = std::numeric_limits<int64_t>::min();
  size_t first_zone = 0;
  absl::TimeZone tz;
  // The zone period in effect when the zone was loaded, [cache_start,
  // cache_end): most instants looked up are near the present (Go keeps the
  // same cache).
  int64_t cache_start = 0;
  int64_t cache_end = 0;
  ZoneInfo cache_zone{};
};

}  // namespace gotime_internal

namespace {

using gotime_internal::ZoneData;
using gotime_internal::ZoneType;

// ---- TZif -------------------------------------------------------------------

// Go's dataIO: a cursor over the bytes that remembers running out.
class TZifReader {
 public:
  explicit TZifReader(std::string_view p) : p_(p) {}
  std::string_view Read(uint64_t n) {
    if (p_.size() < n) {
      p_ = {};
      error_ = true;
      return {};
    }
    std::string_view r = p_.substr(0, static_cast<size_t>(n));
    p_.remove_prefix(static_cast<size_t>(n));
    return r;
  }
  bool Big4(uint32_t& n) {
    std::string_view p = Read(4);
    if (p.size() < 4) {
      error_ = true;
      return false;
    }
    const auto byte = [&p](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(p[i])); };
    n = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    return true;
  }
  bool Big8(uint64_t& n) {
    uint32_t hi = 0, lo = 0;
    const bool ok1 = Big4(hi);
    const bool ok2 = Big4(lo);
    if (!ok1 || !ok2) {
      error_ = true;
      return false;
    }
    n = static_cast<uint64_t>(hi) << 32 | lo;
    return true;
  }
  bool Byte(uint8_t& b) {
    std::string_view p = Read(1);
    if (p.size() < 1) {
      error_ = true;
      return false;
    }
    b = static_cast<uint8_t>(p[0]);
    return true;
  }
  bool error() const noexcept { return error_; }

 private:
  std::string_view p_;
  bool error_ = false;
};

// Reads the zone types and the first transition of a TZif file with the
// checks of Go's LoadLocationFromTZData; false for data Go would reject.
bool ReadTZif(std::string_view data, ZoneData& z) {
  TZifReader d(data);
  if (d.Read(4) != "TZif") return false;
  std::string_view p = d.Read(16);
  if (p.size() != 16) return false;
  int version = 0;
  switch (p[0]) {
    case 0:
      version = 1;
      break;
    case '2':
      version = 2;
      break;
    case '3':
      version = 3;
      break;
    default:
      return false;
  }
  enum { kUTCLocal, kStdWall, kLeap, kTime, kZone, kChar };
  uint64_t n[6];
  for (uint64_t& v : n) {
    uint32_t nn = 0;
    if (!d.Big4(nn)) return false;
    v = nn;
  }
  bool is64 = false;
  if (version > 1) {
    // Skip the 32-bit data and the second header; the 64-bit data follows.
    const uint64_t skip =
        n[kTime] * 4 + n[kTime] + n[kZone] * 6 + n[kChar] + n[kLeap] * 8 + n[kStdWall] + n[kUTCLocal] + 4 + 16;
    d.Read(skip);
    is64 = true;
    for (uint64_t& v : n) {
      uint32_t nn = 0;
      if (!d.Big4(nn)) return false;
      v = nn;
    }
  }
  const uint64_t size = is64 ? 8 : 4;
  TZifReader txtimes(d.Read(n[kTime] * size));
  const std::string_view txzones = d.Read(n[kTime]);
  TZifReader zonedata(d.Read(n[kZone] * 6));
  const std::string_view abbrev = d.Read(n[kChar]);
  d.Read(n[kLeap] * (size + 4));
  d.Read(n[kStdWall]);
  d.Read(n[kUTCLocal]);
  if (d.error()) return false;
  if (n[kZone] == 0) return false;

  z.types.reserve(static_cast<size_t>(n[kZone]));
  for (uint64_t i = 0; i < n[kZone]; ++i) {
    uint32_t off = 0;
    uint8_t isdst = 0, idx = 0;
    if (!zonedata.Big4(off) || !zonedata.Byte(isdst) || !zonedata.Byte(idx) || idx >= abbrev.size()) return false;
    std::string_view name = abbrev.substr(idx);
    name = name.substr(0, name.find('\0'));
    z.types.push_back(ZoneType{std::string(name), static_cast<int32_t>(off), isdst != 0});
  }

  bool first_zone_used = n[kTime] == 0;  // Go's sentinel transition uses zone 0
  size_t first_index = 0;
  for (uint64_t i = 0; i < n[kTime]; ++i) {
    int64_t when = 0;
    if (!is64) {
      uint32_t v = 0;
      if (!txtimes.Big4(v)) return false;
      when = static_cast<int32_t>(v);
    } else {
      uint64_t v = 0;
      if (!txtimes.Big8(v)) return false;
      when = static_cast<int64_t>(v);
    }
    const auto index = static_cast<uint8_t>(txzones[static_cast<size_t>(i)]);
    if (index >= z.types.size()) return false;
    if (i == 0) {
      z.first_tx = when;
      first_index = index;
    }
    if (index == 0) first_zone_used = true;
  }

  // Go's lookupFirstZone, after tzcode's localtime.c: the first zone type if
  // no transition uses it; else, when the first transition is to daylight
  // time, the nearest standard-time type before it; else the first standard
  // type; else the first type.
  z.first_zone = 0;
  if (first_zone_used) {
    bool found = false;
    if (n[kTime] > 0 && z.types[first_index].dst) {
      for (size_t zi = first_index; zi-- > 0;) {
        if (!z.types[zi].dst) {
          z.first_zone = zi;
          found = true;
          break;
        }
      }
    }
    if (!found) {
      for (size_t zi = 0; zi < z.types.size(); ++zi) {
        if (!z.types[zi].dst) {
          z.first_zone = zi;
          found = true;
          break;
        }
      }
    }
  }
  return true;
}

// ---- Loading ----------------------------------------------------------------

// The outcome of reading one zone file: the zone, "no such file" (try the
// next source), or an error text.
struct FileResult {
  const ZoneData* zone = nullptr;
  bool not_found = false;
  std::string error;
};

const std::string kMalformed = "malformed time zone information";

std::mutex& ZoneMutex() {
  static auto& mu = *new std::mutex;
  return mu;
}

void FillCache(ZoneData& z);

// Reads, checks and caches (by path) the zone file at `path`. The caller
// holds ZoneMutex().
FileResult LoadZoneFile(const std::string& path) {
  // Never destroyed: locations (and times) may be used during exit.
  static auto& cache = *new std::map<std::string, std::unique_ptr<ZoneData>, std::less<>>;
  if (auto it = cache.find(path); it != cache.end()) return FileResult{it->second.get(), false, {}};
  if (path.find('\0') != std::string::npos) return FileResult{nullptr, false, ErrnoText(EINVAL)};

  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT) return FileResult{nullptr, true, {}};
    return FileResult{nullptr, false, ErrnoText(err)};
  }
  // Go refuses files over 10 MB.
  constexpr size_t kMaxFileSize = 10 << 20;
  std::string data;
  char buf[4096];
  int read_err = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) read_err = errno;
    if (n <= 0) break;
    data.append(buf, static_cast<size_t>(n));
    if (data.size() > kMaxFileSize) {
      ::close(fd);
      return FileResult{nullptr, false, "time: file " + path + " is too large"};
    }
  }
  ::close(fd);
  if (read_err != 0) {
    if (read_err == ENOENT) return FileResult{nullptr, true, {}};
    return FileResult{nullptr, false, ErrnoText(read_err)};
  }

  auto z = std::make_unique<ZoneData>();
  if (!ReadTZif(data, *z)) return FileResult{nullptr, false, kMalformed};
  // Abseil reads the same file for the rules (an absolute path is taken as
  // is).
  if (!absl::LoadTimeZone(path, &z->tz)) return FileResult{nullptr, false, kMalformed};
  FillCache(*z);
  const ZoneData* result = z.get();
  cache.emplace(path, std::move(z));
  return FileResult{result, false, {}};
}

// Go's loadLocation: the first source that has a good file for `name`;
// else the first error other than "no such file"; else "unknown time zone".
// A source "" takes `name` as a path. The caller holds ZoneMutex().
std::expected<const ZoneData*, std::string> LoadFromSources(std::string_view name,
                                                            std::span<const std::string_view> sources) {
  std::string first_err;
  for (std::string_view source : sources) {
    std::string path;
    if (!source.empty()) {
      path.append(source);
      path.push_back('/');
    }
    path.append(name);
    FileResult r = LoadZoneFile(path);
    if (r.zone != nullptr) return r.zone;
    if (first_err.empty() && !r.not_found) first_err = std::move(r.error);
  }
  if (!first_err.empty()) return std::unexpected(std::move(first_err));
  return std::unexpected("unknown time zone " + std::string(name));
}

constexpr std::string_view kPlatformSources[] = {"/usr/share/zoneinfo/", "/usr/share/lib/zoneinfo/",
                                                 "/usr/lib/locale/TZ/"};

bool ContainsDotDot(std::string_view s) noexcept { return s.find("..") != std::string_view::npos; }

// ---- The local zone ---------------------------------------------------------

// One resolution of the local zone, for one value of TZ. Kept for the whole
// process (there are as many as distinct TZ values seen), so a pointer to
// one stays good after TZ changes again.
struct LocalState {
  bool tz_set;
  std::string tz;
  const Location* loc;
};

std::atomic<const LocalState*> g_local_current{nullptr};

// ---- Fixed zones ------------------------------------------------------------

// Fixed zones are interned, so that a caller (a parser, say) may ask for the
// same zone any number of times without the process growing. A small table
// of recent answers serves repeated requests without a lock or allocation.
struct FixedLess {
  using is_transparent = void;
  using Key = std::pair<int, std::string>;
  using View = std::pair<int, std::string_view>;
  static View AsView(const Key& k) noexcept { return {k.first, k.second}; }
  static View AsView(const View& v) noexcept { return v; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const noexcept {
    return AsView(a) < AsView(b);
  }
};

// The number of interned fixed zones past which the parser makes no more
// (see LocationAccess::ParsedFixed). Real logs know a handful.
constexpr size_t kMaxParsedFixedZones = 4096;

}  // namespace

namespace gotime_internal {

namespace {

constexpr size_t kFixedSlots = 256;

struct FixedTable {
  std::mutex mu;
  std::map<std::pair<int, std::string>, std::unique_ptr<Location>, FixedLess> zones;
  std::atomic<const Location*> slots[kFixedSlots] = {};
};

FixedTable& Fixeds() {
  static FixedTable* table = new FixedTable;  // never destroyed: times may outlive static destruction
  return *table;
}

size_t FixedSlot(std::string_view name, int offset) noexcept {
  const size_t h = std::hash<std::string_view>{}(name) ^
                   (static_cast<size_t>(static_cast<unsigned>(offset)) * 0x9E3779B97F4A7C15ull);
  return (h ^ (h >> 17)) % kFixedSlots;
}

// The interned zone (name, offset); null when it does not exist yet and
// `limit` forbids making it.
const Location* FindOrMakeFixed(std::string_view name, int offset, size_t limit) {
  FixedTable& t = Fixeds();
  std::atomic<const Location*>& slot = t.slots[FixedSlot(name, offset)];
  if (const Location* p = slot.load(std::memory_order_acquire);
      p != nullptr && p->OffsetAt(0) == offset && p->Name() == name) {
    return p;
  }
  std::lock_guard<std::mutex> lock(t.mu);
  auto it = t.zones.find(FixedLess::View{offset, name});
  if (it == t.zones.end()) {
    if (t.zones.size() >= limit) return nullptr;
    it = t.zones
             .emplace(std::make_pair(offset, std::string(name)),
                      LocationAccess::New(Location::Kind::kFixed, std::string(name), offset, nullptr))
             .first;
  }
  slot.store(it->second.get(), std::memory_order_release);
  return it->second.get();
}

}  // namespace

const Location* LocationAccess::ParsedFixed(std::string_view name, int offset) {
  const Location* loc = FindOrMakeFixed(name, offset, kMaxParsedFixedZones);
  if (loc == nullptr && !name.empty()) loc = FindOrMakeFixed({}, offset, kMaxParsedFixedZones);
  return loc;
}

}  // namespace gotime_internal

namespace {

// ---- Zone lookups -----------------------------------------------------------

constexpr int64_t kSecondsPer400Years = gotime_internal::kDaysPer400Years * gotime_internal::kSecondsPerDay;
// Instants beyond ±2^40 seconds (some 35,000 years) are moved by whole
// 400-year cycles towards the present before Abseil sees them: the zone
// rules repeat every 400 Gregorian years, and Abseil's arithmetic must not
// overflow.
constexpr int64_t kFarFuture = int64_t{1} << 40;
constexpr int64_t kFarPast = -kFarFuture;

ZoneInfo LookupZone(const ZoneData& z, int64_t unix) noexcept {
  if (z.cache_start <= unix && unix < z.cache_end) return z.cache_zone;
  if (unix < z.first_tx) {
    const ZoneType& t = z.types[z.first_zone];
    return ZoneInfo{t.abbr, t.offset, t.dst};
  }
  if (unix >= kFarFuture) {
    unix -= ((unix - kFarFuture) / kSecondsPer400Years + 1) * kSecondsPer400Years;
  } else if (unix < kFarPast) {
    unix += ((kFarPast - unix - 1) / kSecondsPer400Years + 1) * kSecondsPer400Years;
  }
  const absl::TimeZone::CivilInfo ci = z.tz.At(absl::FromUnixSeconds(unix));
  return ZoneInfo{ci.zone_abbr, ci.offset, ci.is_dst};
}

bool SameZone(const ZoneInfo& a, const ZoneInfo& b) noexcept {
  return a.abbr == b.abbr && a.offset == b.offset && a.dst == b.dst;
}

// Fills the cache of `z` with the zone period around the present.
void FillCache(ZoneData& z) {
  const int64_t now_unix =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const absl::Time now = absl::FromUnixSeconds(now_unix);
  if (now_unix < z.first_tx) return;
  const ZoneInfo cur = LookupZone(z, now_unix);
  // Abseil names a transition by the civil times on either side of it.
  int64_t start = z.first_tx, end = std::numeric_limits<int64_t>::max();
  absl::TimeZone::CivilTransition tr;
  if (z.tz.PrevTransition(now, &tr)) {
    start = std::max(start, absl::ToUnixSeconds(absl::FromCivil(tr.to, absl::UTCTimeZone())) - cur.offset);
  }
  if (z.tz.NextTransition(now, &tr)) {
    end = absl::ToUnixSeconds(absl::FromCivil(tr.from, absl::UTCTimeZone())) - cur.offset;
  }
  // The bounds must lie inside the period (an instant at either end shows
  // the same zone); otherwise go without the cache.
  if (start >= end || !SameZone(LookupZone(z, start), cur) || !SameZone(LookupZone(z, end - 1), cur)) return;
  z.cache_zone = cur;
  z.cache_start = start;
  z.cache_end = end;
}

// Go's initLocal: the local zone for one value of TZ (`tz_set` false: TZ is
// not set).
const Location* LoadLocal(bool tz_set, std::string_view tz) {
  std::lock_guard<std::mutex> lock(ZoneMutex());
  if (!tz_set) {
    constexpr std::string_view kEtc[] = {"/etc"};
    if (auto z = LoadFromSources("localtime", kEtc)) {
      return gotime_internal::LocationAccess::New(Location::Kind::kZone, "Local", 0, *z).release();
    }
  } else if (!tz.empty()) {
    if (tz[0] == ':') tz.remove_prefix(1);
    if (!tz.empty() && tz[0] == '/') {
      constexpr std::string_view kAsPath[] = {""};
      if (auto z = LoadFromSources(tz, kAsPath)) {
        std::string name = tz == "/etc/localtime" ? std::string("Local") : std::string(tz);
        return gotime_internal::LocationAccess::New(Location::Kind::kZone, std::move(name), 0, *z).release();
      }
    } else if (!tz.empty() && tz != "UTC") {
      if (auto z = LoadFromSources(tz, kPlatformSources)) {
        return gotime_internal::LocationAccess::New(Location::Kind::kZone, std::string(tz), 0, *z).release();
      }
    }
  }
  return Location::UTC();
}

// The local zone for the current value of TZ.
const Location* ResolveLocal() noexcept {
  const char* tz = std::getenv("TZ");
  const LocalState* s = g_local_current.load(std::memory_order_acquire);
  if (s != nullptr && s->tz_set == (tz != nullptr) && (tz == nullptr || s->tz == tz)) return s->loc;

  static auto& mu = *new std::mutex;
  static auto* states = new std::vector<std::unique_ptr<LocalState>>;
  const bool tz_set = tz != nullptr;
  const std::string value = tz_set ? std::string(tz) : std::string();
  std::lock_guard<std::mutex> lock(mu);
  const LocalState* found = nullptr;
  for (const auto& st : *states) {
    if (st->tz_set == tz_set && st->tz == value) {
      found = st.get();
      break;
    }
  }
  if (found == nullptr) {
    states->push_back(std::make_unique<LocalState>(LocalState{tz_set, value, LoadLocal(tz_set, value)}));
    found = states->back().get();
  }
  g_local_current.store(found, std::memory_order_release);
  return found->loc;
}

}  // namespace

// ---- Location ---------------------------------------------------------------

const Location* Location::UTC() noexcept {
  static const Location* utc = new Location(Kind::kUTC, "UTC", 0, nullptr);
  return utc;
}

const Location* Location::Local() noexcept {
  static const Location* local = new Location(Kind::kLocal, "Local", 0, nullptr);
  return local;
}

const Location* Location::Fixed(std::string name, int offset_seconds) {
  return gotime_internal::FindOrMakeFixed(name, offset_seconds, std::numeric_limits<size_t>::max());
}

std::expected<const Location*, Error> Location::Load(std::string_view name) {
  if (name.empty() || name == "UTC") return UTC();
  if (name == "Local") return Local();
  if (ContainsDotDot(name) || name[0] == '/' || name[0] == '\\') {
    return std::unexpected(Error("time: invalid location name"));
  }
  static auto* loaded = new std::map<std::string, std::unique_ptr<Location>, std::less<>>;
  std::lock_guard<std::mutex> lock(ZoneMutex());
  if (auto it = loaded->find(name); it != loaded->end()) return it->second.get();

  // ZONEINFO is read once, as Go reads it. Go also accepts a zip file there;
  // this module reads directories only.
  static const std::string zoneinfo = [] {
    const char* v = std::getenv("ZONEINFO");
    return v != nullptr ? std::string(v) : std::string();
  }();
  std::string first_err;
  if (!zoneinfo.empty() && !(zoneinfo.size() > 4 && zoneinfo.ends_with(".zip"))) {
    const std::string_view sources[] = {zoneinfo};
    auto z = LoadFromSources(name, sources);
    if (z) {
      auto loc = gotime_internal::LocationAccess::New(Kind::kZone, std::string(name), 0, *z);
      return loaded->emplace(std::string(name), std::move(loc)).first->second.get();
    }
    if (z.error() != "unknown time zone " + std::string(name)) first_err = std::move(z.error());
  }
  auto z = LoadFromSources(name, kPlatformSources);
  if (!z) return std::unexpected(Error(first_err.empty() ? std::move(z.error()) : std::move(first_err)));
  auto loc = gotime_internal::LocationAccess::New(Kind::kZone, std::string(name), 0, *z);
  return loaded->emplace(std::string(name), std::move(loc)).first->second.get();
}

const Location* Location::Resolve() const noexcept { return kind_ == Kind::kLocal ? ResolveLocal() : this; }

const std::string& Location::Name() const noexcept { return Resolve()->name_; }

ZoneInfo Location::Lookup(int64_t unix) const noexcept {
  const Location* l = Resolve();
  switch (l->kind_) {
    case Kind::kUTC:
    case Kind::kLocal:  // never the result of Resolve
      break;
    case Kind::kFixed:
      return ZoneInfo{l->name_, l->offset_, false};
    case Kind::kZone:
      return LookupZone(*l->zone_, unix);
  }
  return ZoneInfo{"UTC", 0, false};
}

std::optional<int> Location::LookupName(std::string_view abbr, int64_t unix) const noexcept {
  const Location* l = Resolve();
  switch (l->kind_) {
    case Kind::kUTC:
    case Kind::kLocal:
      return std::nullopt;
    case Kind::kFixed:
      // One zone type, in effect at every instant.
      if (l->name_ == abbr) return l->offset_;
      return std::nullopt;
    case Kind::kZone:
      break;
  }
  // First a zone type of that name in effect at the wall time read as UTC
  // (Sydney once called both its standard and its summer time "EST"), else
  // any zone type of that name.
  const ZoneData& z = *l->zone_;
  for (const ZoneType& t : z.types) {
    if (t.abbr == abbr) {
      const ZoneInfo zi = LookupZone(z, gotime_internal::WrapSub(unix, t.offset));
      if (zi.abbr == t.abbr) return zi.offset;
    }
  }
  for (const ZoneType& t : z.types) {
    if (t.abbr == abbr) return t.offset;
  }
  return std::nullopt;
}

}  // namespace core
