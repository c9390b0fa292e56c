// ingest/processors/plugin/goengine/entries.h: entries across the boundary
// between the chain and an interpreted program.
//
// A batch goes in as a new []*entry.Entry whose entries are new Go records
// holding the whole entry: time, tag, source, data and every enumerated
// value, copied into the program's heap (the data and the values' names and
// data of one entry in one array; a slice's capacity is its length, so an
// append makes a new array). The chain's entries are not touched while the
// program runs: a call that faults leaves the batch as it was, and a record
// the program keeps past the call is its own.
//
// What the program gives back is turned into the chain's entries: a record
// made for an entry of the batch updates that entry in place, its values
// becoming exactly the record's (the entry keeps its own list, and its
// data, where the program left them as they were); any other record (made
// by the program, or kept from an earlier batch) becomes a new entry with
// all of its values. The copies one batch needs are cut out of one buffer,
// each entry viewing only its own bytes.
//
// Thread safety: used by the one thread that runs the program at that
// moment.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/error.h"
#include "gointerp/runtime/interp.h"
#include "ingest/entry/evblock.h"
#include "ingest/processors/plugin/engine.h"

namespace ingest::processors::plugin::goengine {

// The slot layout of entry.Entry in one program.
// Where entry.Entry holds EVB.evs, for natives that take an *Entry.
inline constexpr uint32_t kEvsSlot = 11;

struct EntryLayout {
  const gointerp::runtime::TypeDesc* batch = nullptr;  // []*entry.Entry
  const gointerp::runtime::TypeDesc* ptr = nullptr;    // *entry.Entry
  const gointerp::runtime::TypeDesc* entry = nullptr;  // entry.Entry
  uint32_t ts = 0, src = 0, tag = 0, data = 0;
  // The values the program attached: EVB.evs, and within one element its
  // Name, Value.evtype and Value.data.
  uint32_t evs = 0, evSlots = 0, evName = 0, evType = 0, evData = 0;
  const gointerp::runtime::TypeDesc* evElem = nullptr;  // entry.EnumeratedValue

  // From the type []*entry.Entry; an error when it is not laid out as the
  // package declares it.
  static std::expected<EntryLayout, core::Error> From(const gointerp::runtime::TypeDesc* batch);
};

// The value lists a program's results came to share, kept for the batches
// after: a program that attaches the same few lists over and over (a
// position, a label) finds them here, rather than making and sharing them
// again in every batch. Only small lists are kept, a bounded number of
// them, each a shared list that nothing changes (an entry given one copies
// it before a change of its own).
//
// Thread safety: used under the program's lock, as the batches are.
class SharedLists {
 public:
  // A batch begins: blocks found from here on are not given up for others
  // until the next one.
  void Begin() { begin_ = tick_; }
  // The kept block holding the `n` values at `ev` (by content); null when
  // there is none.
  const entry::EVBlock* Find(const EntryLayout& l, const gointerp::runtime::Slot* ev, uint64_t n);
  // Keeps a copy of `b` (a shared block, made from the `n` values at `ev`)
  // when it is small enough, in the place of the one used longest ago.
  void Keep(const EntryLayout& l, const gointerp::runtime::Slot* ev, uint64_t n, const entry::EVBlock& b);

 private:
  static constexpr uint64_t kMaxValues = 4;
  static constexpr size_t kMaxBytes = 256;  // names and data together
  static constexpr int kSetBits = 4;
  static constexpr size_t kWays = 4;
  // The content digest of the `n` values at `ev`, or 0 for a list too big
  // to keep.
  static uint64_t DigestOf(const EntryLayout& l, const gointerp::runtime::Slot* ev, uint64_t n);
  struct Place {
    uint64_t digest = 0;
    uint64_t used = 0;
    entry::EVBlock block;
  };
  Place places_[size_t{1} << kSetBits][kWays];
  uint64_t tick_ = 0;
  uint64_t begin_ = 0;  // the tick when the batch began
};

// One batch handed to the program.
class BatchIn {
 public:
  // `lists` outlives the object.
  BatchIn(gointerp::runtime::Heap& heap, const EntryLayout& l, SharedLists& lists, std::span<const EntryPtr> ents);
  // The []*entry.Entry value (4 slots), owned by this object until it is
  // destroyed.
  gointerp::runtime::Slot* slice() { return slice_; }
  ~BatchIn();
  BatchIn(const BatchIn&) = delete;
  BatchIn& operator=(const BatchIn&) = delete;

  // The entries of the []*entry.Entry value at `out` (not released).
  std::vector<EntryPtr> Take(const gointerp::runtime::Slot* out) const;

 private:
  static constexpr size_t kNone = ~size_t{0};
  // Makes the records of `ents` into the batch's array.
  void Fill(gointerp::runtime::Heap& heap, std::span<const EntryPtr> ents);
  // Lets go of everything made.
  void Drop();
  // The index of the batch's record at `es` (owned by `owner`), or kNone
  // for a record of any other origin; `cursor` is where the look ahead
  // resumes.
  size_t IndexOf(const gointerp::runtime::Slot* es, const gointerp::runtime::Object* owner, size_t& cursor) const;
  // Whether record `i` (at `es`) still holds entry i's data, unchanged.
  bool DataKept(size_t i, const gointerp::runtime::Slot* es) const;

  const EntryLayout& l_;
  SharedLists& lists_;
  gointerp::runtime::Slot slice_[4] = {};
  std::vector<EntryPtr> in_;
  std::vector<gointerp::runtime::Object*> recs_;   // the records made, by index
  std::vector<gointerp::runtime::Object*> datas_;  // their bytes (or null)
  std::vector<const uint8_t*> dataAt_;             // where their data lies (null: nil data)
  // The records by address with their indexes, sorted: made at the first
  // record found out of order (programs that make new entries find them
  // all out of order), and searched by halves.
  mutable std::vector<std::pair<const gointerp::runtime::Object*, size_t>> index_;
  // A bit per hash of the records' addresses, made with index_: most
  // records that are not the batch's are told apart by one test.
  mutable std::array<uint64_t, 16> seen_ = {};
};

// The entries of a []*entry.Entry value that did not come from a batch.
std::vector<EntryPtr> TakeNew(const EntryLayout& l, SharedLists& lists, const gointerp::runtime::Slot* out);

}  // namespace ingest::processors::plugin::goengine
