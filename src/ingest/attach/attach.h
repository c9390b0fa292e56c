// ingest/attach/attach.h: the `Attach` section and the attacher that adds
// its values to entries.
//
//   [Attach]
//   site = lab-2          ; a fixed text
//   seen = $NOW           ; the time of each entry's Attach (type 16)
//   id   = $UUID          ; the ingester UUID, 36 characters
//   host = $HOSTNAME      ; the host name, read once
//   zone = $ZONE          ; environment variable ZONE, re-read every 300 s
//
// `AttachConfig` is a free-form section: the reader fills its name set and
// `Vals`. `Attachments` turns it into items (each key must have exactly one
// non-empty value); `NewAttacher` builds an `Attacher` whose `Attach` adds
// one enumerated value per item to an entry, replacing values of the same
// name.
//
// A value that no entry can carry (a name over 1024 bytes, a text over 64503
// bytes) is left out with a warning, so the other values still reach every
// entry; an environment value that grows too long keeps its last good text.
//
// Warnings go through `AttachWarnFunc`, a minimal logging hook (the process
// logger plugs in here); without one they are dropped.
//
// Thread safety: an `AttachConfig` is filled once and read afterwards.
// `Attach` may be called by many tasks at once: an attacher with dynamic
// values refreshes them and copies the set onto the entry under its own lock.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/gotime.h"
#include "ingest/config/config.h"
#include "ingest/entry/entry.h"
#include "inibind/inibind.h"

namespace ingest::attach {

// One accepted key and value text of the section.
struct attachItem {
  std::string key;
  std::string value;
  friend bool operator==(const attachItem&, const attachItem&) = default;
};

struct AttachConfig : inibind::Idxer {
  // Each key's values in file order.
  inibind::IdxMap<std::vector<std::string>> Vals;

  // The items in the order of the name set (keys as first written). Keys
  // without values are skipped. Errors, the first one ending the walk:
  // "attach key of %q is duplicated %d times", "Attach item %d has an empty
  // name", "Attach item (%s)%d has an empty value".
  core::Result<std::vector<attachItem>> Attachments() const;
  // Nothing for a section without keys, else the error of Attachments.
  core::Error Verify() const;
  // {"key":"value",...} with keys in ascending byte order and value texts
  // as written ("$NOW", not a time); "{}" without items; the error of
  // Attachments.
  std::expected<std::string, core::Error> MarshalJSON() const;
};

INIBIND_FIELDS(AttachConfig, INIBIND_BASE(inibind::Idxer), INIBIND_FIELD(Vals))

// Receives warnings: a message and name/value pairs, in order.
using AttachWarnFunc =
    std::function<void(std::string_view msg, const std::vector<std::pair<std::string, std::string>>& kvs)>;

// What the attacher takes from its surroundings; every member may be left
// empty for the real one.
struct AttacherOptions {
  std::function<core::Time()> Now;                              // the clock
  std::function<std::expected<std::string, core::Error>()> Hostname;  // the host name
  std::function<std::optional<std::string>(const std::string&)> Getenv;  // nullopt: unset
  AttachWarnFunc Warn;
};

// The period after which environment values are looked up again.
inline constexpr int64_t kEnvRefreshSeconds = 300;

class Attacher {
 public:
  // Adds the values to `e`, replacing values of the same name; nothing for
  // a null entry or an inactive attacher. Never fails.
  void Attach(ingest::entry::Entry* e);
  // Whether the attacher has at least one value.
  bool Active() const noexcept { return active; }

 private:
  friend core::Result<std::unique_ptr<Attacher>> NewAttacher(const AttachConfig&, const ingest::config::UUID&,
                                                             AttacherOptions);
  struct envDynamic {
    size_t index;        // into evs
    std::string key;     // the variable's name
    int64_t start = 0;   // construction time, Unix nanoseconds
    int64_t nextFire = 0;
  };
  struct timeDynamic {
    size_t index;
  };
  void refreshNoLock();
  void warnInvalid(std::string_view key, std::string_view why) const;

  bool active = false;
  bool haveDynamic = false;
  std::vector<ingest::entry::EnumeratedValue> evs;
  std::vector<timeDynamic> times;
  std::vector<envDynamic> envs;
  AttacherOptions opts;
  std::mutex mu;
};

// Builds an attacher from the section. On an Attachments error, or without
// items, an inactive attacher (with the error). A failed host name lookup
// gives no attacher and "Attach item %s(%d) failed to get hostname: %v".
// Callers treat every error as failure.
core::Result<std::unique_ptr<Attacher>> NewAttacher(const AttachConfig& ac, const ingest::config::UUID& uuid,
                                                    AttacherOptions opts = {});

}  // namespace ingest::attach
