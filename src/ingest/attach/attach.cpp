/*
 * Turns the Attach section's keys and texts into enumerated values and copies them onto entries.
 * AttachConfig::Attachments checks the section and yields items; Verify and MarshalJSON both build
 * on it. NewAttacher resolves each item once (fixed text, UUID, host name) and records which slots
 * of evs hold the time or an environment variable, so Attach only refreshes those slots before
 * copying. The recorded indexes are positions in evs, so evs keeps its order after construction.
 * An attacher with such slots does the refresh and the copy together under mu.
 */
#include "ingest/attach/attach.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/entry/enumerated.h"
#include "ingest/entry/evblock.h"
#include "ingest/entry/timestamp.h"

namespace ingest::attach {

namespace {

using ingest::entry::EnumeratedValue;
using ingest::entry::MaxEvBlockCount;
using ingest::entry::MaxEvBlockSize;
using ingest::entry::MaxEvDataLength;
using ingest::entry::MaxEvNameLength;

// The caller's buffer is filled by gethostname, which need not end a truncated name with a
// terminator.
std::expected<std::string, core::Error> systemHostname() {
  char buf[1024];
  if (::gethostname(buf, sizeof buf) != 0) return std::unexpected(core::Error(std::strerror(errno)));
  // The last byte is forced to a terminator so the string constructor stops inside the buffer even
  // when the name filled it.
  buf[sizeof buf - 1] = '\0';
  return std::string(buf);
}

// Returns nullopt for an unset variable and an empty string for one set to nothing. A refresh
// keeps the last value only in the unset case.
std::optional<std::string> systemGetenv(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

// The refresh period in nanoseconds, e.g. 300 s gives 300,000,000,000.
constexpr int64_t kRefreshNanos = kEnvRefreshSeconds * 1'000'000'000LL;

}  // namespace

core::Result<std::vector<attachItem>> AttachConfig::Attachments() const {
  std::vector<attachItem> items;
  // With no values at all there is nothing to walk, and the result is an empty list without error.
  if (Vals.empty()) return {std::move(items), {}};
  const std::vector<std::string> names = Names();
  for (size_t i = 0; i < names.size(); ++i) {
    const std::vector<std::string>* vals = Vals.Find(Idx(names[i]));
    if (vals == nullptr || vals->empty()) continue;
    // The duplicate check comes before the empty-name and empty-value checks, so a repeated empty
    // key reports the duplication.
    if (vals->size() > 1) {
      return {{}, core::Errorf("attach key of %q is duplicated %d times", names[i], vals->size())};
    }
    if (names[i].empty()) return {{}, core::Errorf("Attach item %d has an empty name", i)};
    if (vals->front().empty()) return {{}, core::Errorf("Attach item (%s)%d has an empty value", names[i], i)};
    items.push_back({names[i], vals->front()});
  }
  return {std::move(items), {}};
}

core::Error AttachConfig::Verify() const {
  if (Names().empty()) return {};
  auto [items, err] = Attachments();
  if (err) return err;
  // What every entry would carry: the values an attacher adds (a name or a
  // fixed text over an entry's limits is left out with a warning), and the
  // fewest bytes they take (texts filled in later count as empty). A set
  // beyond an entry's limits could never be sent.
  size_t count = 0;
  // Example: a single item site=lab-2 gives count 1 and size EVBlockHeaderLen + kEvHeaderLen + 4 +
  // 5.
  uint64_t size = ingest::entry::EVBlockHeaderLen;
  for (const attachItem& it : items) {
    if (it.key.size() > MaxEvNameLength) continue;
    // A "$" text is filled in at construction or refresh, so only its key's bytes are counted
    // here.
    const bool special = it.value.starts_with("$");
    if (!special && it.value.size() > MaxEvDataLength) continue;
    ++count;
    size += ingest::entry::kEvHeaderLen + it.key.size() + (special ? 0 : it.value.size());
  }
  if (count > MaxEvBlockCount) {
    return core::Errorf("Attach section has %d values, more than the %d an entry can carry", count, MaxEvBlockCount);
  }
  if (size > MaxEvBlockSize) {
    return core::Errorf("Attach section's values take at least %d bytes, more than the %d an entry can carry", size,
                        MaxEvBlockSize);
  }
  return {};
}

std::expected<std::string, core::Error> AttachConfig::MarshalJSON() const {
  auto [items, err] = Attachments();
  if (err) return std::unexpected(err);
  std::sort(items.begin(), items.end(), [](const attachItem& a, const attachItem& b) { return a.key < b.key; });
  std::string out = "{";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    core::AppendJSONString(out, items[i].key);
    out += ':';
    core::AppendJSONString(out, items[i].value);
  }
  out += '}';
  return out;
}

core::Result<std::unique_ptr<Attacher>> NewAttacher(const AttachConfig& ac, const ingest::config::UUID& uuid,
                                                    AttacherOptions opts) {
  // Empty hooks get the real clock, gethostname and getenv, so tests can replace any one of them.
  if (!opts.Now) opts.Now = [] { return core::Time::Now(); };
  if (!opts.Hostname) opts.Hostname = systemHostname;
  if (!opts.Getenv) opts.Getenv = systemGetenv;

  auto a = std::unique_ptr<Attacher>(new Attacher());
  // The options are moved in first so that o refers to the attacher's own copy, whose functions
  // then live as long as the attacher.
  a->opts = std::move(opts);
  const AttacherOptions& o = a->opts;
  auto [items, err] = ac.Attachments();
  // An error or an empty item list still yields an attacher, inactive because evs stays empty,
  // together with the error.
  if (err || items.empty()) return {std::move(a), err};
  // One base time for all environment items, so they all come due on the same period boundaries.
  const int64_t start = o.Now().UnixNano();
  for (size_t i = 0; i < items.size(); ++i) {
    const attachItem& it = items[i];
    if (it.key.size() > MaxEvNameLength) {
      a->warnInvalid(it.key, "name longer than 1024 bytes");
      continue;
    }
    const std::string& v = it.value;
    if (v == "$NOW") {
      // The index is taken before emplace_back, so it is the position the new value gets.
      a->times.push_back({a->evs.size()});
      a->evs.emplace_back(it.key, ingest::entry::TSEnumData(ingest::entry::Timestamp::FromStandard(o.Now())));
    } else if (v == "$UUID") {
      a->evs.emplace_back(it.key, ingest::entry::StringEnumData(uuid.String()));
    } else if (v == "$HOSTNAME") {
      auto host = o.Hostname();
      // A failed lookup discards the whole attacher, not just this item.
      if (!host)
        return {nullptr, core::Errorf("Attach item %s(%d) failed to get hostname: %v", it.key, i, host.error())};
      a->evs.emplace_back(it.key, ingest::entry::StringEnumData(*host));
    } else if (v.starts_with("$")) {
      std::string name = v.substr(1);
      // An unset variable starts as an empty text. The item is still registered below so a later
      // refresh can fill it.
      std::string text = o.Getenv(name).value_or("");
      if (text.size() > MaxEvDataLength) {
        a->warnInvalid(it.key, "environment value longer than 64503 bytes, using an empty text");
        text.clear();
      }
      // The first re-read becomes due one period after start.
      a->envs.push_back({a->evs.size(), std::move(name), start, start + kRefreshNanos});
      a->evs.emplace_back(it.key, ingest::entry::StringEnumData(text));
    } else {
      if (v.size() > MaxEvDataLength) {
        a->warnInvalid(it.key, "value longer than 64503 bytes");
        continue;
      }
      a->evs.emplace_back(it.key, ingest::entry::StringEnumData(v));
    }
  }
  // Only attachers with time or environment slots take the lock in Attach.
  a->haveDynamic = !a->times.empty() || !a->envs.empty();
  a->active = !a->evs.empty();
  return {std::move(a), {}};
}

void Attacher::warnInvalid(std::string_view key, std::string_view why) const {
  if (!opts.Warn) return;
  opts.Warn("attach value cannot be added to entries", {{"key", std::string(key)}, {"reason", std::string(why)}});
}

void Attacher::refreshNoLock() {
  // All time slots get the same timestamp, taken once per Attach.
  if (!times.empty()) {
    const auto ts = ingest::entry::Timestamp::FromStandard(opts.Now());
    for (const timeDynamic& t : times) evs[t.index].Value = ingest::entry::TSEnumData(ts);
  }
  if (envs.empty()) return;
  const int64_t now = opts.Now().UnixNano();
  for (envDynamic& d : envs) {
    if (now < d.nextFire) continue;
    // One waiting firing is taken; the next comes at the following period
    // boundary counted from construction.
    d.nextFire = d.start + ((now - d.start) / kRefreshNanos + 1) * kRefreshNanos;
    std::optional<std::string> text = opts.Getenv(d.key);
    // An unset variable keeps the last text.
    if (!text) continue;  // unset: the last value stays
    if (text->size() > MaxEvDataLength) {
      warnInvalid(evs[d.index].Name, "environment value longer than 64503 bytes, keeping the last value");
      continue;
    }
    // New data for the value: entries already given the old data keep it.
    evs[d.index].Value = ingest::entry::StringEnumData(*text);
  }
}

void Attacher::Attach(ingest::entry::Entry* e) {
  if (e == nullptr || !active) return;
  if (haveDynamic) {
    // Refresh and copy share one lock, so concurrent callers never see a half-refreshed set. The
    // result of AddEnumeratedValues is not used.
    std::lock_guard lock(mu);
    refreshNoLock();
    // Every value was checked when it was made, so the entry takes them.
    (void)e->AddEnumeratedValues(evs);
    return;
  }
  // The set never changes: no lock needed; every value was checked.
  (void)e->AddEnumeratedValues(evs);
}

}  // namespace ingest::attach
