// ingest/processors/plugin/goengine/pkg_ingest.h: package varnetta/ingest
// offered to plugin programs.
//
// The package's tags, authentication hashes, human-readable sizes and rates,
// protocol constants and error values, and the muxers a program builds
// (NewMuxer and the other constructors). Error values are those package
// ingest returns: a native names the value its error carries and the Go side
// gives the package's own variable (or an error that unwraps to it), so
// errors.Is holds in a program.
//
// A muxer or connection a program makes belongs to the program: the
// program's `IngestOwner` holds it, and closes every one it holds when the
// program goes. So do the entry writers and readers a program builds over a
// connection of its net package; their waits end when the program is
// cancelled (the socket's deadlines are moved into the past). The muxer's waits (writes, Sync, WaitForHot, Close) run
// without the program's lock and end when the program is cancelled; a
// connection's set-up and writes run without the lock, bounded by the
// connection's own time-outs.
//
// Thread safety: an IngestOwner's muxer table is guarded by its own lock;
// the entry layout and value lists are used under the program's lock.
#pragma once

#include <cstdint>
#include <expected>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/net/conn.h"
#include "gointerp/native/native.h"
#include "ingest/entry_reader.h"
#include "ingest/entry_writer.h"
#include "ingest/ingest_connection.h"
#include "ingest/muxer.h"
#include "ingest/processors/plugin/goengine/entries.h"

namespace ingest::processors::plugin::goengine {

inline constexpr std::string_view kIngestPath = "varnetta/ingest";

// What one program's package varnetta/ingest holds: its muxers and
// connections, by handle.
class IngestOwner {
 public:
  IngestOwner() = default;
  ~IngestOwner();
  IngestOwner(const IngestOwner&) = delete;
  IngestOwner& operator=(const IngestOwner&) = delete;

  // The handle of a new muxer of the program (never 0).
  uint64_t Add(MuxerPtr m);
  // The muxer of a handle; null for one the program does not hold.
  MuxerPtr Get(uint64_t h) const;
  // The same for the program's connections.
  uint64_t AddConn(std::shared_ptr<IngestConnection> c);
  std::shared_ptr<IngestConnection> GetConn(uint64_t h) const;
  // The program's entry writers and readers, each with the socket it runs
  // over (a socket of the program's net package, shared with it).
  struct Writer {
    std::shared_ptr<EntryWriter> w;
    std::shared_ptr<core::net::Conn> sock;
  };
  struct Reader {
    std::shared_ptr<EntryReader> r;
    std::shared_ptr<core::net::Conn> sock;
  };
  uint64_t AddWriter(Writer w);
  Writer GetWriter(uint64_t h) const;
  uint64_t AddReader(Reader r);
  Reader GetReader(uint64_t h) const;
  // Closes every muxer, connection, entry writer and reader of the program
  // (they stay in the tables, closed; the sockets under writers and readers
  // are closed first, so that nothing waits on a peer).
  void CloseAll();
  // The layout of []*entry.Entry in this program.
  std::expected<const EntryLayout*, core::Error> Layout(const gointerp::runtime::TypeDesc* batch);
  SharedLists& lists() { return lists_; }

 private:
  mutable std::mutex mu_;
  std::vector<MuxerPtr> muxers_;
  std::vector<std::shared_ptr<IngestConnection>> conns_;
  std::vector<Writer> writers_;
  std::vector<Reader> readers_;
  std::optional<EntryLayout> layout_;
  SharedLists lists_;
};

// Package varnetta/ingest bound to `owner` (which must outlive the program's
// code).
gointerp::native::Package IngestPackage(IngestOwner* owner);

}  // namespace ingest::processors::plugin::goengine
