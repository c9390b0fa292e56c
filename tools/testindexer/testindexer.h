// testindexer/testindexer.h: a small in-process indexer for tests and local
// runs. It listens on TCP, TLS over TCP, or a Unix socket, runs the indexer
// side of the authentication handshake and of the ingest protocol (built
// from ingest's own indexer-side pieces: NewChallenge, VerifyResponse, the
// handshake messages and EntryReader), and records every entry it receives
// with the NAME of its tag.
//
// Observers in Options see each entry, each ingester state report and each
// connection's end. Fault knobs in Options let a test play a misbehaving indexer: refusing
// authentication or ingestion, refusing tags, never sending the challenge,
// acknowledging slowly, not reading at all, dropping connections (FIN or
// RST) and throttling.
//
// Tags are numbered from Options::tag_base in order of first appearance
// across the whole server (handshake and later TAG frames alike), so a test
// that mixes up numbers and names sees wrong names. With
// Options::tag_base_step each connection numbers its tags on its own instead,
// from a base of its own, so numbers also differ between connections.
//
// Thread safety: every public member may be called from any thread. Each
// accepted connection runs on its own thread; Stop (and the destructor)
// closes the listener and every live connection and joins all threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/duration.h"
#include "core/error.h"
#include "ingest/api.h"
#include "ingest/entry/entry.h"
#include "ingest/state.h"

namespace testindexer {

struct Received;

struct Options {
  std::string secret = "IngestSecrets";  // shared secret (auth hash via ingest::GenAuthHash)
  uint16_t version = ingest::VERSION;    // protocol version in the challenge (the server version)
  // TLS (listen "tls"): server certificate and key; `client_ca` set => a
  // client certificate is required and verified against it.
  std::string cert_file, key_file, client_ca;
  int tag_base = 100;  // tag numbers start here (not 0), so translation mistakes show
  // > 0: each connection keeps a numbering of its own, starting at tag_base +
  // tag_base_step * (connections accepted before it), so a number given out
  // on one connection names another tag (or none) on the next. 0: one
  // numbering shared by every connection of the server.
  int tag_base_step = 0;
  // The limits of each connection's entry reader (the close bound, the
  // keep-alive interval).
  ingest::StreamTimers timers;

  // Fault knobs:
  int refuse_ingest = 0;              // answer INGEST_OK with 0 this many times first (counted per server)
  std::set<std::string> tag_errors;   // names answered with TAG_ERROR (TAG frames) /
                                      // left out of the handshake's tag response
  std::set<std::string> tag_errors_once;  // the same, but only the first time any connection
                                          // asks for the name (counted per server, renewed
                                          // by SetOptions); numbered as usual afterwards
  bool refuse_auth = false;           // answer STATE_NOT_AUTHENTICATED whatever the response
  bool no_challenge = false;          // accept the connection and never send the challenge (a hung indexer)
  core::Duration ack_delay = 0;  // hold each read entry this long before reading the next (slow acknowledgements)
  bool stop_reading = false;  // after the set-up, read nothing more (the ingester's writes back up)
  int64_t drop_after = -1;  // drop the connection after this many entries (counted per connection) ...
  bool drop_with_rst = false;  // ... with RST (SO_LINGER 0) instead of FIN
  core::Duration throttle = 0;  // send THROTTLE with this duration after each entry batch
      // (each entry read, each ditto block)

  // Load runs: count each entry and pass it to on_entry, but keep none
  // (Entries stays empty; Count and WaitEntries still see every entry).
  bool discard = false;

  // Observers (may be empty), called on the connection's thread: each entry
  // as it is recorded, and each connection's end with the reason (empty
  // when the ingester simply closed the stream). They must not call Stop.
  std::function<void(const Received&)> on_entry;
  std::function<void(std::string_view remote, const core::Error& why)> on_close;
  // Each ingester state report as it arrives (on the connection's thread).
  std::function<void(const ingest::IngesterState&)> on_state;
};

// One entry as received: its tag's name ("" for a number this server never
// handed out), the entry itself (its Tag field still holds the number on the
// wire) and the name the ingester gave in its ID frame (empty when it sent
// none).
struct Received {
  std::string tag;
  std::shared_ptr<ingest::entry::Entry> ent;
  std::string ingester;
};

class Server {
 public:
  // Starts listening. network: "tcp" ("127.0.0.1:0" picks a port), "tls"
  // (TCP + TLS; needs cert_file and key_file, loaded here once), "unix" (a
  // path; an existing socket file there is replaced). A bad network,
  // address, certificate, key or client CA file gives an error naming it,
  // and no server.
  static core::Result<std::unique_ptr<Server>> Start(std::string_view network, std::string_view address, Options opts);
  ~Server();  // stops and joins everything
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // "tcp://127.0.0.1:PORT", "tls://127.0.0.1:PORT" or "pipe:///path".
  std::string Target() const;
  // Every entry received so far, in arrival order (ditto blocks included);
  // none that arrived while `discard` was set.
  std::vector<Received> Entries() const;
  // The number of entries received so far, kept or discarded.
  size_t Count() const;
  // True once at least n entries arrived; false when `limit` passes first.
  bool WaitEntries(size_t n, core::Duration limit) const;
  // Connections accepted so far.
  size_t Connections() const;
  // Connections whose set-up completed (the ingester may send entries): a
  // set-up that failed or timed out counts in Connections only.
  size_t Established() const;
  // Later connections use these (knobs change between reconnections); the
  // listener's network, address and TLS set-up stay as started.
  void SetOptions(Options opts);
  // Drops every live connection now (RST when `rst`, else FIN).
  void DropAll(bool rst);
  // Closes the listener and every connection and joins all threads. A second
  // call does nothing and returns no error.
  core::Error Stop();

  struct Impl;

 private:
  explicit Server(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace testindexer
