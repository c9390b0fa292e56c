// ingest/processors/processors.h: the preprocessor chain.
//
// Defines:
//   - `Processor`, the interface every preprocessor implements, and
//     `nocloser`, the base of the preprocessors that hold nothing back and
//     release nothing;
//   - `Tagger`, `entWriter` and `tagWriter`: what a chain is built with and
//     what the preprocessors that route, forward or name tags are given: the
//     sink interfaces of ingest/sink.h (the program hands in the ingest
//     muxer, through MuxerTagWriter in ingest/muxer_sink.h);
//   - `ProcessorSet`, one stream's chain: it runs entries through its
//     preprocessors in order and writes the survivors into its writer;
//   - the package's fixed errors.
// The configuration sections and the type registry are in registry.h, the
// timestamp bounds in tsbounds.h.
//
// How a call runs: entries pass synchronously, as one list from one
// preprocessor to the next (a single entry travels as a one-element list);
// an empty list ends the run early. A preprocessor's error fails the call and
// nothing of it is written, except a plugin fault (plugin/fault.h), which
// only skips the faulting preprocessor for that batch. A preprocessor that
// throws is caught at the chain: the call fails with an error wrapping
// ErrProcessorPanic and the chain stays usable.
//
// Thread safety: every ProcessorSet operation holds the set's lock for its
// whole run, the write into the writer included, so a preprocessor
// never runs two calls at once and a writer that blocks (a full muxer queue)
// holds up the calling stream. Call Close once, after every other caller has
// stopped. A writer and a Tagger may be shared by many sets
// and must accept calls from several threads at once.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/error.h"
#include "core/mutex.h"
#include "ingest/entry/entry.h"
#include "ingest/processors/plugin/tagger.h"

namespace ingest::processors {

// Entries are shared between the stream that makes them, the preprocessors
// and the writer (which takes them over once written).
using EntryPtr = std::shared_ptr<entry::Entry>;

// ---- Errors --------------------------------------------------------------------------------

inline const core::Error ErrNotReady{"ProcessorSet not ready"};
inline const core::Error ErrInvalidEntry{"ErrInvalidEntry"};
inline const core::Error ErrNotFound{"Processor not found"};
inline const core::Error ErrUnknownProcessor{"Unknown preprocessor"};
inline const core::Error ErrProcessorPanic{"preprocessor panicked"};
// A preprocessor's Config given no configuration.
inline const core::Error ErrNilConfig{"Nil configuration"};

// ---- Interfaces ----------------------------------------------------------------------------

class Processor {
 public:
  virtual ~Processor() = default;

  // Releases what the preprocessor holds (connections, files, programs).
  // Called once, at shutdown, right after Flush.
  virtual core::Error Close() = 0;
  // Entries the preprocessor still holds back; called once, at shutdown.
  // They pass through the rest of the chain.
  virtual std::vector<EntryPtr> Flush() = 0;
  // Takes a batch (never empty, no null entries) and returns the batch to
  // pass on: the same entries (possibly changed in place), fewer (an empty
  // list drops them all), more, or new ones. An error means nothing of the
  // batch passes on; the one exception is a plugin fault
  // (plugin::IsFaultError), after which the chain passes on the list the
  // preprocessor was given (its entries as the preprocessor left them).
  // Null entries in the result are dropped by the chain.
  virtual core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) = 0;
  // As Process, for a caller whose work ends with `ctx` (a stream at
  // shutdown): a preprocessor that waits (for a peer, a queue, a program)
  // overrides this one and ends its wait when `ctx` ends. The chain calls
  // this form; by default it is the plain one. A type overriding only one
  // of the two adds `using Processor::Process;` to keep the other visible.
  virtual core::Result<std::vector<EntryPtr>> Process(const core::Context& ctx, std::vector<EntryPtr> ents) {
    (void)ctx;
    return Process(std::move(ents));
  }
};

// The base of preprocessors that hold no entries back and nothing to
// release: Close returns no error, Flush no entries.
class nocloser : public Processor {
 public:
  core::Error Close() override { return {}; }
  std::vector<EntryPtr> Flush() override { return {}; }
};

// Tag names and numbers, as the ingest muxer keeps them (plugin/tagger.h:
// one interface for the chain and the plugin programs it hands it to).
using Tagger = plugin::Tagger;

// Where a chain writes. Safe for calls from several threads at once.
using entWriter = ingest::EntrySink;

// What a chain is built with: a writer that also keeps the tags.
using tagWriter = ingest::TagSink;

// ---- The chain -----------------------------------------------------------------------------

class ProcessorSet {
 public:
  // A chain without preprocessors writing into `wtr` (null: a set that
  // refuses every call with ErrNotReady).
  explicit ProcessorSet(std::shared_ptr<entWriter> wtr) : wtr_(std::move(wtr)) {}
  ProcessorSet(const ProcessorSet&) = delete;
  ProcessorSet& operator=(const ProcessorSet&) = delete;

  // One entry. ErrInvalidEntry for a null entry (before the lock),
  // ErrNotReady without a writer; then the preprocessors' error (nothing is
  // written) or the writer's result. Without preprocessors the entry goes
  // to WriteEntry; otherwise the result goes to WriteEntry when it is one
  // entry and to WriteBatch when it is any other number (none included).
  core::Error Process(EntryPtr ent);
  // As Process, through WriteEntryContext / WriteBatchContext.
  core::Error ProcessContext(EntryPtr ent, const core::Context& ctx);
  // A batch. An empty list succeeds at once (before the lock); ErrNotReady
  // without a writer. Without preprocessors the whole list goes to
  // WriteBatch, even a single entry; otherwise it runs through them (a list
  // holding a null entry fails with ErrInvalidEntry and nothing is written)
  // and the result goes to WriteBatch whatever its size, so that entries
  // handed on in lists keep their order (the muxer queues single entries
  // apart from lists).
  core::Error ProcessBatch(std::vector<EntryPtr> ents);
  // As ProcessBatch, through WriteBatchContext.
  core::Error ProcessBatchContext(std::vector<EntryPtr> ents, const core::Context& ctx);

  // Flushes and closes every preprocessor in order. The entries preprocessor
  // i flushes run through the preprocessors after it only (any error,
  // a plugin fault included, drops them) and what is left is written
  // (ErrNotReady when the set has no writer). All errors of flushing,
  // writing and closing are joined, the newest first: "<third> : <second> :
  // <first>". Call it once every stream task has stopped; it takes the lock
  // all the same, so a call still running finishes first. Afterwards the
  // set refuses every call with ErrNotReady and a second Close does nothing.
  core::Error Close();

  // True when the set has at least one preprocessor and a writer.
  bool Enabled() const;
  // The number of preprocessors.
  size_t Count() const;
  // Appends a preprocessor at the end of the chain (null is ignored).
  void AddProcessor(std::unique_ptr<Processor> p);

 private:
  // Runs `ents` through the preprocessors from `first` on. The set's lock
  // is held (or, from Close, nothing else runs).
  core::Result<std::vector<EntryPtr>> run(std::vector<EntryPtr> ents, size_t first, bool faultsFail,
                                          const core::Context* ctx) REQUIRES(mtx_);
  core::Error processOne(EntryPtr ent, const core::Context* ctx);
  core::Error processBatch(std::vector<EntryPtr> ents, const core::Context* ctx);
  // Writes a result the way the caller hands entries on: as one list when
  // it gives lists (`lists_`), else entry by entry through
  // WriteEntry(Context). The muxer keeps single entries and lists in
  // separate queues and a relay may take either first, so mixing the two
  // for one caller would reorder its entries.
  core::Error writeResult(std::vector<EntryPtr> ents, const core::Context* ctx) REQUIRES(mtx_);

  mutable core::Mutex mtx_;
  std::shared_ptr<entWriter> wtr_ GUARDED_BY(mtx_);
  std::vector<std::unique_ptr<Processor>> set_ GUARDED_BY(mtx_);  // never holds null
  bool closed_ GUARDED_BY(mtx_) = false;
  bool lists_ GUARDED_BY(mtx_) = false;  // the last call was ProcessBatch(Context)
};

// ---- Helpers shared with the preprocessors and tests -----------------------------------------

// p->Process(ctx, ents) with every exception caught: an exception becomes
// no entries and the error "%w: %T: %v" (ErrProcessorPanic, the
// preprocessor's type name, the exception's text). Null entries of the
// result are dropped. Without a context, a background one (never ends).
core::Result<std::vector<EntryPtr>> safeProcess(Processor& p, std::vector<EntryPtr> ents,
                                                const core::Context* ctx = nullptr);

// The name of the dynamic type of `p`, as C++ writes it
// ("ingest::processors::Drop").
std::string processorTypeName(const Processor& p);

// The joined error of a close: `add` when `joined` is empty, `joined` when
// `add` is, otherwise "%v : %v" with `add` first.
core::Error addError(const core::Error& add, const core::Error& joined);

}  // namespace ingest::processors
