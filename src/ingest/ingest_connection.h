// ingest/ingest_connection.h: one authenticated, tag-negotiated connection to
// one indexer, and the ingester side of the authentication handshake.
//
// An `IngestConnection` bundles the network connection, the entry writer
// that speaks the ingest protocol on it, the source address given to entries
// without one, the map from tag names to the numbers this indexer assigned,
// and a running flag. It is made by the connection set-up (simple.h) right
// after `authenticate` succeeded, is created running, and stays running until
// the first Close; a closed connection is never reopened. Before its first
// entry the ingester sends IdentifyIngester, asks IngestOK until allowed and
// runs configureStream.
//
// IdentifyIngester, IngestOK, configureStream, GetTag and
// ejectOutstandingEntries do not look at the running flag. Errors:
// operations on a closed connection fail at once: NegotiateTag,
// SendIngesterState, Sync and syncTimeout with ErrNotRunning; the entry
// writes with an error reading "Not running" that is NOT ErrNotRunning;
// Source with "not running"; a second Close with "Already closed". Errors of
// the entry writer and of CheckTag pass through unchanged. A failed write
// leaves the connection running: the caller decides whether to close it.
//
// Thread safety: any number of threads may use one connection at once.
// Writes, synchronisation, state reports and tag look-ups take the read side
// of the connection's lock and meet again at the entry writer's own mutex,
// which serialises the protocol. Only Close and the adding of a negotiated
// tag take the write side, so a Close waits for running writes and
// synchronisations (up to their own time limits) to return. Write and String
// read only fields that never change and take no lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/io.h"
#include "core/ip.h"
#include "core/mutex.h"
#include "core/net/conn.h"
#include "ingest/auth.h"
#include "ingest/entry/entry.h"
#include "ingest/entry_writer.h"
#include "ingest/state.h"

namespace ingest {

inline const core::Error ErrNotRunning{"Not running"};
inline const core::Error ErrTooManyTags{"All tag IDs exhausted, too many tags"};
inline const core::Error ErrNilChallengeResponse{"Got a nil challenge response"};
inline const core::Error ErrTenantAuthUnsupported{"authentication endpoint does not support tenants"};
inline const core::Error ErrFailedTagNegotiation{"Failed to negotiate tags"};
inline const core::Error ErrFailedAuth{"Failed authentication, bad secret"};

// The entry writes on a closed connection: same text as ErrNotRunning, but a
// different error.
inline const core::Error errWriteNotRunning{"Not running"};
// Source on a closed connection.
inline const core::Error errSourceNotRunning{"not running"};
// Close on a closed connection.
inline const core::Error errAlreadyClosed{"Already closed"};

// Most tag names one connection can hold (the tag numbers are 16 bits wide).
inline constexpr size_t kMaxConnectionTags = 65535;

// Tag name to the number the indexer assigned.
using TagMap = std::map<std::string, entry::EntryTag, std::less<>>;

// What the handshake gives: the indexer's tag numbers and the protocol
// version the indexer's challenge carried.
struct AuthResult {
  TagMap tags;
  uint16_t version = 0;
};

// The ingester side of the handshake on a fresh connection, read through `r`
// and written through `w`: read the Challenge, answer it (with `tenant` when
// not empty), read the StateResponse; when authenticated, send the tag
// request with `tags` in order, read the tag response and send STATE_HOT.
// Errors: ErrTenantAuthUnsupported for a tenant towards an indexer below
// version 7 (nothing written); ErrFailedAuth when the indexer refuses the
// secret; ErrFailedTagNegotiation for a tag response with Count 0;
// ErrReservedTagNumber when it gives a name 0xFFFF; an error whose text is the response's Info for any other state; read, write and
// message errors unchanged. The names in the tag response are not compared
// with those requested. Sets no deadline of its own.
core::Result<AuthResult> authenticate(core::Reader& r, core::Writer& w, std::string_view tenant, const AuthHash& auth,
                                      std::span<const std::string> tags);
// The same on one connection.
core::Result<AuthResult> authenticate(core::net::Conn& c, std::string_view tenant, const AuthHash& auth,
                                      std::span<const std::string> tags);

class IngestConnection {
 public:
  // A running connection. `conn` is the dialled connection, which `ew` writes
  // on and owns (closing the writer closes it); `src` the source for entries
  // without one (empty: 127.0.0.1 is reported by Source); `tags` the map from
  // the handshake; `ctx` bounds synchronisation. `ew` must be present.
  IngestConnection(std::shared_ptr<core::net::Conn> conn, std::unique_ptr<EntryWriter> ew, core::IP src, TagMap tags,
                   core::Context ctx);
  // Destroying a connection without Close drops the network connection at
  // once, and with it the unconfirmed entries (eject them first to keep them).
  ~IngestConnection();
  IngestConnection(const IngestConnection&) = delete;
  IngestConnection& operator=(const IngestConnection&) = delete;

  // ---- entries (the entry, or every entry of a list, must be present) ----
  // A new entry with `ts`, the connection's source, `tag` and `data` (no
  // enumerated values), written with WriteEntry.
  core::Error Write(entry::Timestamp ts, entry::EntryTag tag, core::Bytes data);
  // Fills an empty source with the connection's (in place), then writes the
  // entry; the writer keeps it until the indexer confirms or it is ejected.
  core::Error WriteEntry(const EntryPtr& ent);
  // As WriteEntry, written and flushed before returning.
  core::Error WriteEntrySync(const EntryPtr& ent);
  // The writer's batch write; sources are left as they are.
  core::Error WriteBatchEntry(std::span<const EntryPtr> ents);
  // As WriteBatchEntry, with the number of entries written.
  core::Result<int> writeBatchEntry(std::span<const EntryPtr> ents);
  core::Error WriteDittoBlock(std::vector<entry::Entry> ents);
  // The muxer's writes: the indexer's tag numbers go on the wire while the
  // entries keep their local ones (see EntryWriter::WriteTagged). WriteTagged
  // fills an empty source like WriteEntry; the batch form leaves sources
  // and moves the entries it wrote into the writer (their places left
  // empty; the first not written and those after it stay).
  core::Error writeEntryTagged(const EntryPtr& ent, entry::EntryTag wireTag);
  core::Result<int> writeBatchEntryTagged(std::span<EntryPtr> ents, std::span<const entry::EntryTag> wireTags);
  // Closes the network connection under everything, without waiting for
  // the connection's lock: a write or synchronisation blocked on a peer that
  // stopped reading fails at once. The unconfirmed entries stay in the
  // writer for ejectOutstandingEntries; Close is still to be called.
  void abort();
  // Writes from now on go through a wrapper charging `p`'s shared bucket,
  // built with the writer's flush time-out and write block size.
  void setThrottle(const parent& p);

  // ---- tags ----
  // The number this indexer gave `name`; nullopt when it has none.
  std::optional<entry::EntryTag> GetTag(std::string_view name) const;
  // The number for `name`: CheckTag's error first; a name already in the
  // map without traffic (even when closed); then ErrTooManyTags for a full
  // map, ErrNotRunning when closed, or the writer's negotiation result (added
  // to the map on success).
  core::Result<entry::EntryTag> NegotiateTag(std::string_view name);

  // ---- requests and synchronisation ----
  core::Error SendIngesterState(const IngesterState& state);
  // Waits until the indexer confirmed every written entry.
  core::Error Sync();
  // As Sync, giving up once `d` has passed (d <= 0: no limit of its own) or
  // the connection's context ended.
  core::Error syncTimeout(core::Duration d);
  // Sends the API version, then the identity; the first error is returned.
  core::Error IdentifyIngester(std::string_view name, std::string_view version, std::string_view id);
  // Asks the indexer whether ingest may start.
  core::Result<bool> IngestOK();
  // The writer's stream configuration exchange (after IngestOK, before the
  // first entry); does not look at the running flag.
  core::Error configureStream(StreamConfiguration sc);
  // The protocol version the indexer's challenge carried.
  uint16_t serverVersion() const;
  // The written but unconfirmed entries, taken out of the writer.
  std::vector<EntryPtr> ejectOutstandingEntries();

  // ---- state ----
  bool Running() const;
  // The connection's source; 127.0.0.1 when it has none; errSourceNotRunning
  // when closed.
  core::Result<core::IP> Source() const;
  // Closes within the writer's CloseTimeout: flushes, waits for the
  // confirmations, closes the network connection; the writer's error.
  // errAlreadyClosed on a closed connection. Closed for good even when the
  // writer's close fails.
  core::Error Close();
  // As Close with time-out `to` (<= 0: Close).
  core::Error closeTimeout(core::Duration to);
  // The remote address; "disconnected" without a connection or address.
  std::string String() const;

  // The source address as held (empty when none).
  const core::IP& src() const noexcept { return src_; }

 private:
  core::Error writeEntryLocked(const EntryPtr& ent, bool sync) REQUIRES_SHARED(mtx_);

  const std::shared_ptr<core::net::Conn> conn_;
  const std::unique_ptr<EntryWriter> ew_;
  const core::IP src_;
  TagMap tags_ GUARDED_BY(mtx_);
  bool running_ GUARDED_BY(mtx_) = true;
  mutable core::SharedMutex mtx_;
  const core::Context ctx_;
};

// "nil" for no connection, else c->String().
std::string String(const IngestConnection* c);

}  // namespace ingest
