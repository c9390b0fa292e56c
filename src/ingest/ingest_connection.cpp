/*
 * Runs the ingester side of the handshake and wraps one negotiated connection to an indexer.
 * authenticate reads the challenge, answers it, reads the state, swaps tag names for numbers and
 * sends STATE_HOT; the tags and version it returns fill an IngestConnection. Each entry write,
 * request and synchronisation takes the read side of mtx_, checks running_ where it applies and
 * hands the work to the entry writer. Only NegotiateTag, setThrottle and closeTimeout take the
 * write side. Once closeTimeout clears running_, every later running check fails.
 */
#include "ingest/ingest_connection.h"

#include <mutex>
#include <utility>

#include "ingest/tags.h"

namespace ingest {

// ---- Handshake, ingester side ----------------------------------------------------------

core::Result<AuthResult> authenticate(core::Reader& r, core::Writer& w, std::string_view tenant, const AuthHash& auth,
                                      std::span<const std::string> tags) {
  Challenge ch;
  if (core::Error err = ch.Read(r)) return {{}, err};
  auto [resp, rerr] = GenerateResponse(auth, ch);
  if (rerr) return {{}, rerr};
  // The check comes after the response is built but before anything is written, so an indexer that
  // is too old for tenants receives no answer at all.
  if (!tenant.empty() && ch.Version < MinTenantAuthVersion) return {{}, ErrTenantAuthUnsupported};
  resp.Tenant = std::string(tenant);
  if (core::Error err = resp.Write(w)) return {{}, err};

  StateResponse state;
  if (core::Error err = state.Read(r)) return {{}, err};
  // The tag exchange happens only in the authenticated state; every other state ends the handshake
  // below.
  if (state.ID == STATE_AUTHENTICATED) {
    TagRequest treq;
    treq.Count = static_cast<uint32_t>(tags.size());
    treq.Tags.assign(tags.begin(), tags.end());
    if (core::Error err = treq.Write(w)) return {{}, err};
    TagResponse tresp;
    if (core::Error err = tresp.Read(r)) return {{}, err};
    // This tests the Count field the indexer sent, not the number of pairs in Tags.
    if (tresp.Count == 0) return {{}, ErrFailedTagNegotiation};
    // 0xFFFF marks the system's own log entries: entries sent under it would
    // be filed as those, so an indexer handing it out is refused here as in
    // a later tag negotiation.
    for (const auto& [name, tag] : tresp.Tags) {
      if (tag == entry::OstrelixTagId) return {{}, ErrReservedTagNumber};
    }
    // STATE_HOT goes out only after every assigned number has been checked, so a refused reply
    // never puts the stream into the hot state.
    StateResponse hot;
    hot.ID = STATE_HOT;
    if (core::Error err = hot.Write(w)) return {{}, err};
    AuthResult out;
    out.tags.insert(tresp.Tags.begin(), tresp.Tags.end());
    out.version = ch.Version;
    return {std::move(out), {}};
  }
  if (state.ID == STATE_NOT_AUTHENTICATED) return {{}, ErrFailedAuth};
  // Any other state becomes an error whose text is the indexer's Info string.
  return {{}, core::Error(state.Info)};
}

core::Result<AuthResult> authenticate(core::net::Conn& c, std::string_view tenant, const AuthHash& auth,
                                      std::span<const std::string> tags) {
  // The connection serves as both reader and writer.
  return authenticate(c, c, tenant, auth, tags);
}

// ---- IngestConnection ------------------------------------------------------------------------

IngestConnection::IngestConnection(std::shared_ptr<core::net::Conn> conn, std::unique_ptr<EntryWriter> ew, core::IP src,
                                   TagMap tags, core::Context ctx)
    : conn_(std::move(conn)), ew_(std::move(ew)), src_(src), tags_(std::move(tags)), ctx_(std::move(ctx)) {}

IngestConnection::~IngestConnection() = default;

core::Error IngestConnection::Write(entry::Timestamp ts, entry::EntryTag tag, core::Bytes data) {
  auto ent = std::make_shared<entry::Entry>();
  ent->TS = ts;
  ent->SRC = src_;
  ent->Tag = tag;
  ent->Data = std::move(data);
  return WriteEntry(ent);
}

// The caller holds the read side of mtx_. running_ is checked before the null check, so a null
// entry on a closed connection reports not running. The source is filled in the caller's own
// entry, and the caller sees that change.
core::Error IngestConnection::writeEntryLocked(const EntryPtr& ent, bool sync) {
  if (!running_) return errWriteNotRunning;
  if (!ent) return errNilEntry;
  if (ent->SRC.empty()) ent->SRC = src_;
  return sync ? ew_->WriteSync(ent) : ew_->Write(ent);
}

core::Error IngestConnection::WriteEntry(const EntryPtr& ent) {
  core::ReaderLock lk(mtx_);
  return writeEntryLocked(ent, false);
}

core::Error IngestConnection::WriteEntrySync(const EntryPtr& ent) {
  core::ReaderLock lk(mtx_);
  return writeEntryLocked(ent, true);
}

// The count of entries written is dropped; only the error is kept.
core::Error IngestConnection::WriteBatchEntry(std::span<const EntryPtr> ents) { return writeBatchEntry(ents).err; }

core::Result<int> IngestConnection::writeBatchEntry(std::span<const EntryPtr> ents) {
  core::ReaderLock lk(mtx_);
  // Unlike the single writes, there is no null check and no source filling here; the writer
  // receives the span as given.
  if (!running_) return {0, errWriteNotRunning};
  return ew_->WriteBatch(ents);
}

core::Error IngestConnection::writeEntryTagged(const EntryPtr& ent, entry::EntryTag wireTag) {
  core::ReaderLock lk(mtx_);
  if (!running_) return errWriteNotRunning;
  if (!ent) return errNilEntry;
  if (ent->SRC.empty()) ent->SRC = src_;
  return ew_->WriteTagged(ent, wireTag);
}

core::Result<int> IngestConnection::writeBatchEntryTagged(std::span<EntryPtr> ents,
                                                          std::span<const entry::EntryTag> wireTags) {
  core::ReaderLock lk(mtx_);
  if (!running_) return {0, errWriteNotRunning};
  return ew_->WriteBatchTagged(ents, wireTags);
}

void IngestConnection::abort() {
  (void)conn_->Close();  // the writer reports the failure to whoever is blocked on it
}

// The write side ensures no write is using the writer while its connection is replaced by the
// throttled wrapper.
void IngestConnection::setThrottle(const parent& p) {
  core::MutexLock lk(mtx_);
  ew_->setConn(p.newThrottleConn(conn_, ew_->flushTimeout(), ew_->writeBlockSize()));
}

core::Error IngestConnection::WriteDittoBlock(std::vector<entry::Entry> ents) {
  core::ReaderLock lk(mtx_);
  if (!running_) return errWriteNotRunning;
  return ew_->WriteDittoBlock(std::move(ents));
}

std::optional<entry::EntryTag> IngestConnection::GetTag(std::string_view name) const {
  core::ReaderLock lk(mtx_);
  auto it = tags_.find(name);
  if (it == tags_.end()) return std::nullopt;
  return it->second;
}

core::Result<entry::EntryTag> IngestConnection::NegotiateTag(std::string_view name) {
  if (core::Error err = CheckTag(name)) return {0, err};
  // The exclusive lock makes the look-up and the insert one step. Two threads negotiating the same
  // name therefore send one request: the second waits, then finds the name in the map.
  core::MutexLock lk(mtx_);
  if (auto it = tags_.find(name); it != tags_.end()) return {it->second, {}};
  if (tags_.size() >= kMaxConnectionTags) return {0, ErrTooManyTags};
  if (!running_) return {0, ErrNotRunning};
  auto [tag, err] = ew_->NegotiateTag(name);
  // Only a successful negotiation is remembered, so a later call for the same name asks the
  // indexer again.
  if (!err) tags_.emplace(std::string(name), tag);
  return {tag, err};
}

core::Error IngestConnection::SendIngesterState(const IngesterState& state) {
  core::ReaderLock lk(mtx_);
  if (!running_) return ErrNotRunning;
  return ew_->SendIngesterState(state);
}

core::Error IngestConnection::Sync() {
  core::ReaderLock lk(mtx_);
  if (!running_) return ErrNotRunning;
  return ew_->ForceAck();
}

core::Error IngestConnection::syncTimeout(core::Duration d) {
  core::ReaderLock lk(mtx_);
  if (!running_) return ErrNotRunning;
  // With no limit of its own, only the end of the connection's context stops the wait.
  if (d <= 0) return ew_->forceAckCtx(ctx_);
  // The derived context ends at d or when ctx_ ends, whichever comes first. cancel releases it
  // once the acknowledgement returns.
  auto [ctx, cancel] = core::WithTimeout(ctx_, d);
  core::Error err = ew_->forceAckCtx(ctx);
  cancel();
  return err;
}

core::Error IngestConnection::IdentifyIngester(std::string_view name, std::string_view version, std::string_view id) {
  core::ReaderLock lk(mtx_);
  // The identity is sent only if the API version went out without error.
  if (core::Error err = ew_->SendIngesterAPIVersion()) return err;
  return ew_->IdentifyIngester(name, version, id);
}

core::Result<bool> IngestConnection::IngestOK() {
  core::ReaderLock lk(mtx_);
  return ew_->IngestOK();
}

core::Error IngestConnection::configureStream(StreamConfiguration sc) {
  core::ReaderLock lk(mtx_);
  return ew_->ConfigureStream(sc);
}

uint16_t IngestConnection::serverVersion() const {
  core::ReaderLock lk(mtx_);
  return ew_->serverVersion();
}

std::vector<EntryPtr> IngestConnection::ejectOutstandingEntries() {
  core::ReaderLock lk(mtx_);
  if (!ew_) return {};
  return ew_->ejectOutstandingEntries();
}

bool IngestConnection::Running() const {
  core::ReaderLock lk(mtx_);
  return running_;
}

core::Result<core::IP> IngestConnection::Source() const {
  core::ReaderLock lk(mtx_);
  if (!running_) return {core::IP(), errSourceNotRunning};
  // localSrc is reported for an empty source; src_ itself stays empty.
  if (src_.empty()) return {localSrc, {}};
  return {src_, {}};
}

core::Error IngestConnection::Close() { return closeTimeout(0); }

core::Error IngestConnection::closeTimeout(core::Duration to) {
  core::MutexLock lk(mtx_);
  if (!running_) return errAlreadyClosed;
  // running_ is cleared before the writer closes, so a failed close still leaves the connection
  // closed. Holding the write side means running writes finish first.
  running_ = false;
  if (!ew_) return {};
  return ew_->closeTimeout(to);  // <= 0: the writer's own CloseTimeout
}

std::string IngestConnection::String() const {
  // No lock is needed because conn_ is const.
  if (!conn_) return "disconnected";
  std::string addr = conn_->RemoteAddr().String();
  if (addr.empty()) return "disconnected";
  return addr;
}

std::string String(const IngestConnection* c) {
  if (c == nullptr) return "nil";
  return c->String();
}

}  // namespace ingest
