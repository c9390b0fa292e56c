#include "ingest/processors/plugin/goengine/entries.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <new>
#include <string_view>

namespace ingest::processors::plugin::goengine {

namespace rt = gointerp::runtime;
using rt::Object;
using rt::Slot;

namespace {

const rt::Field* FindField(const rt::TypeDesc* st, std::string_view name) {
  for (const rt::Field& f : st->fields) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

// Whether the []byte value at `s` lies in bytes the chain owns (and can
// be shared rather than copied).
bool ChainOwned(const Slot* s) {
  auto* o = static_cast<Object*>(s[3].p);
  return o != nullptr && o->okind == rt::ObjKind::Adopted &&
         reinterpret_cast<const core::Bytes*>(o->slots())->owner() != nullptr;
}

// The copies one Take makes, cut out of a single buffer: the entries of a
// batch mostly live and die together, and one allocation for all of them
// costs far less than one for each. Each copy is a view of its own bytes
// only.
class CopyPool {
 public:
  explicit CopyPool(size_t n) : buf_(n == 0 ? core::Bytes() : core::Bytes::MakeUninit(n)) {}
  core::Bytes Copy(const uint8_t* p, size_t n) {
    if (n == 0) return core::Bytes::Empty();
    if (buf_.size() - used_ < n) return core::Bytes::Copy(std::span<const uint8_t>(p, n));
    uint8_t* at = buf_.mutable_data() + used_;
    std::memcpy(at, p, n);
    used_ += n;
    return core::Bytes::View(buf_.owner(), at, n);
  }

 private:
  core::Bytes buf_;
  size_t used_ = 0;
};

// The entries one Take makes, cut out of a single block as CopyPool cuts
// their bytes: a block lives while any of its entries does, and each entry
// costs a bump of a pointer rather than an allocation of its own. The
// block is made with a reference for each of its places besides the
// maker's: handing a place out touches no shared count, and the maker
// gives back those of the places never handed out, with its own, at once.
class alignas(std::max_align_t) EntryArena {
 public:
  // Room for `n` entries (with their shared_ptr control blocks) of up to
  // `each` bytes.
  static EntryArena* Make(size_t n, size_t each) {
    void* mem = ::operator new(sizeof(EntryArena) + n * each);
    return new (mem) EntryArena(n, each);
  }
  void* Allocate(size_t bytes, size_t align) {
    if (align > alignof(std::max_align_t) || bytes > each_ || given_ == places_) return ::operator new(bytes);
    return data() + each_ * given_++;
  }
  void Free(void* p) noexcept {
    auto* b = static_cast<unsigned char*>(p);
    if (b < data() || b >= data() + each_ * places_) {
      ::operator delete(p);
      return;
    }
    Release(1);
  }
  // The maker's end: its own reference and those of the places never
  // handed out.
  void Done() noexcept { Release(1 + places_ - given_); }

 private:
  EntryArena(size_t n, size_t each) : refs_(1 + n), places_(n), each_(each) {}
  unsigned char* data() noexcept { return reinterpret_cast<unsigned char*>(this + 1); }
  void Release(size_t n) noexcept {
    if (refs_.fetch_sub(n, std::memory_order_acq_rel) == n) {
      this->~EntryArena();
      ::operator delete(static_cast<void*>(this));
    }
  }

  std::atomic<size_t> refs_;
  const size_t places_;
  const size_t each_;  // a multiple of alignof(std::max_align_t)
  size_t given_ = 0;   // places handed out, by the maker's thread only
};
static_assert(sizeof(EntryArena) % alignof(std::max_align_t) == 0);

template <class T>
struct ArenaAllocator {
  using value_type = T;
  explicit ArenaAllocator(EntryArena* a) noexcept : arena(a) {}
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>& o) noexcept : arena(o.arena) {}
  T* allocate(size_t n) { return static_cast<T*>(arena->Allocate(n * sizeof(T), alignof(T))); }
  void deallocate(T* p, size_t) noexcept { arena->Free(p); }
  template <class U>
  bool operator==(const ArenaAllocator<U>& o) const noexcept {
    return arena == o.arena;
  }
  EntryArena* arena;
};

// The bytes of a []byte value as the chain's bytes: shared when they lie in
// bytes the chain owns, copied otherwise.
core::Bytes BytesOf(const Slot* s, CopyPool& pool) {
  auto* p = static_cast<const uint8_t*>(s[0].cp);
  size_t n = s[1].u;
  if (p == nullptr) return core::Bytes();
  if (ChainOwned(s)) {
    const auto& b = *reinterpret_cast<const core::Bytes*>(static_cast<Object*>(s[3].p)->slots());
    return core::Bytes::View(b.owner(), p, n);
  }
  return pool.Copy(p, n);
}

core::IP IPOf(const Slot* s) {
  const auto* p = static_cast<const uint8_t*>(s[0].cp);
  if (s[1].u == core::IP::kV4Len) return core::IP::V4(p[0], p[1], p[2], p[3]);  // the usual one, inline
  return core::IP::FromBytes(std::span<const uint8_t>(p, s[1].u));
}

// Whether the block's values are the `n` values at `ev`, in order.
bool SameValues(const EntryLayout& l, const entry::EVBlock& b, const Slot* ev, uint64_t n) {
  const std::vector<entry::EnumeratedValue>& vals = b.Values();
  if (vals.size() != n) return false;
  for (const entry::EnumeratedValue& v : vals) {
    const Slot* d = ev + l.evData;
    const core::Bytes& data = v.ValueBuff();
    const size_t len = d[1].u;
    // Cheapest first: most values that differ differ in their bytes.
    if (v.TypeID() != static_cast<uint8_t>(ev[l.evType].u) || data.size() != len ||
        (len != 0 && std::memcmp(data.data(), d[0].cp, len) != 0) || v.Name.size() != ev[l.evName + 1].u ||
        std::memcmp(v.Name.data(), ev[l.evName].cp, v.Name.size()) != 0) {
      return false;
    }
    ev += l.evSlots;
  }
  return true;
}

// Whether the `n` values at `a` and at `b` are the same by their slots: the
// same name and data bytes (by address; the program's values live through
// the Take) and the same type. Entries given one constant name and the
// shared encoding of a small number have such values.
inline bool SameSlots(const EntryLayout& l, const Slot* a, const Slot* b, uint64_t n) {
  for (uint64_t i = 0; i < n; ++i, a += l.evSlots, b += l.evSlots) {
    if (a[l.evName].cp != b[l.evName].cp || a[l.evName + 1].u != b[l.evName + 1].u || a[l.evType].u != b[l.evType].u ||
        a[l.evData].cp != b[l.evData].cp || a[l.evData + 1].u != b[l.evData + 1].u) {
      return false;
    }
  }
  return true;
}

// The value lists one Take gave to entries that had none: programs often
// attach the same values to many entries (a position, a label), and an entry
// whose values equal an earlier one's shares that entry's list, for one
// reference instead of a list of its own. A list is made shared on its
// first repeat, so entries whose values never repeat cost nothing more.
class ListCache {
 public:
  explicit ListCache(SharedLists& kept) : kept_(kept) { kept_.Begin(); }

  // A digest of the `n` values at `ev` (count, then the first one's type,
  // length and leading bytes) that tells most different lists apart
  // without reading them.
  struct Key {
    uint64_t n = 0;
    uint64_t head = 0;
    uint64_t size = 0;
    uint64_t type = 0;
    bool operator==(const Key&) const = default;
  };
  static Key KeyOf(const EntryLayout& l, const Slot* ev, uint64_t n) {
    Key k;
    k.n = n;
    if (n == 0) return k;
    const Slot* d = ev + l.evData;
    k.size = d[1].u;
    k.type = ev[l.evType].u;
    if (k.size != 0) std::memcpy(&k.head, d[0].cp, std::min<size_t>(k.size, sizeof k.head));
    return k;
  }

  // Whether looking may still pay: not once the candidates are all in
  // without a single repeat among them (values that differ from entry to
  // entry, most likely).
  bool Active() const { return hits_ != 0 || seen_.size() < kMax; }

  // The block last found for values at the same addresses as the `n` at
  // `ev` (the same name and data slices, as the constant name and the
  // shared encoding of a small number give): one look in a table by those
  // addresses, before the digest. Null when there is none.
  const entry::EVBlock* FindSame(const EntryLayout& l, const Slot* ev, uint64_t n) const {
    const Recent& r = recent_[RecentOf(l, ev, n)];
    return r.block != nullptr && r.n == n && SameSlots(l, r.ev, ev, n) ? r.block : nullptr;
  }

  // The block kept from earlier batches holding the `n` values at `ev`;
  // null when there is none.
  const entry::EVBlock* FindKept(const EntryLayout& l, const Slot* ev, uint64_t n) {
    const entry::EVBlock* b = kept_.Find(l, ev, n);
    if (b != nullptr) {
      ++hits_;
      recent_[RecentOf(l, ev, n)] = {ev, n, b};
    }
    return b;
  }

  // The earlier block holding the `n` values at `ev` (of key `k`), made
  // shared; null when there is none.
  const entry::EVBlock* Find(const EntryLayout& l, const Key& k, const Slot* ev, uint64_t n) {
    // From the one after the last found on: lists that repeat mostly
    // repeat in the order they came (an index, a position).
    const size_t count = seen_.size();
    for (size_t j = 0, at = next_; j < count; ++j, at = at + 1 == count ? 0 : at + 1) {
      Seen& s = seen_[at];
      if (!(s.key == k) || !(SameSlots(l, s.ev, ev, n) || SameValues(l, *s.block, ev, n))) continue;
      if (!s.shared) {
        s.block->Share(Detached(s.block->Values()));
        s.shared = true;
        kept_.Keep(l, ev, n, *s.block);
      }
      ++hits_;
      next_ = at + 1 == count ? 0 : at + 1;
      recent_[RecentOf(l, ev, n)] = {ev, n, s.block};
      return s.block;
    }
    return nullptr;
  }
  // `b` (a block of a taken entry, which outlives the Take), made from
  // the `k.n` values at `ev`, as a candidate.
  void Note(const Key& k, const Slot* ev, entry::EVBlock* b) {
    if (seen_.size() < kMax && b->Populated()) seen_.push_back({k, ev, b, false});
  }

 private:
  // A copy of `vals` whose data bytes are its own (in one buffer): a
  // shared list may be kept after the batch's entries are gone (threads
  // hold references to the lists they copy ahead), and must not keep the
  // batch's copies alive with it.
  static std::shared_ptr<const std::vector<entry::EnumeratedValue>> Detached(
      const std::vector<entry::EnumeratedValue>& vals) {
    size_t total = 0;
    for (const entry::EnumeratedValue& v : vals) total += v.ValueBuff().size();
    core::Bytes buf = total == 0 ? core::Bytes() : core::Bytes::MakeUninit(total);
    size_t used = 0;
    auto list = std::make_shared<std::vector<entry::EnumeratedValue>>();
    list->reserve(vals.size());
    for (const entry::EnumeratedValue& v : vals) {
      const core::Bytes& d = v.ValueBuff();
      core::Bytes data = d;
      if (!d.empty()) {
        std::memcpy(buf.mutable_data() + used, d.data(), d.size());
        data = core::Bytes::View(buf.owner(), buf.data() + used, d.size());
        used += d.size();
      }
      list->emplace_back(v.Name, entry::EnumeratedData::Make(v.TypeID(), std::move(data)));
    }
    return list;
  }

  static constexpr size_t kMax = 16;
  struct Seen {
    Key key;
    const Slot* ev;  // the values the block was made from
    entry::EVBlock* block;
    bool shared;
  };
  // By the addresses of the first value's name and data, its type and the
  // count.
  static constexpr int kRecentBits = 6;
  static size_t RecentOf(const EntryLayout& l, const Slot* ev, uint64_t n) {
    const uint64_t h =
        (reinterpret_cast<uintptr_t>(ev[l.evName].cp) ^ (ev[l.evType].u << 7) ^ (n << 13)) * 0x9E3779B97F4A7C15ull +
        reinterpret_cast<uintptr_t>(ev[l.evData].cp);
    return static_cast<size_t>((h * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits));
  }
  struct Recent {
    const Slot* ev = nullptr;
    uint64_t n = 0;
    const entry::EVBlock* block = nullptr;  // shared
  };
  std::array<Recent, size_t{1} << kRecentBits> recent_{};
  SharedLists& kept_;
  std::vector<Seen> seen_;
  size_t hits_ = 0;
  size_t next_ = 0;  // where Find starts
};

// What one Take keeps between its entries.
struct TakeState {
  TakeState(SharedLists& kept, size_t copyBytes, size_t outputs) : pool(copyBytes), lists(kept), left(outputs) {}
  ~TakeState() {
    if (arena != nullptr) arena->Done();
  }
  TakeState(const TakeState&) = delete;
  TakeState& operator=(const TakeState&) = delete;

  CopyPool pool;
  ListCache lists;
  // Made with the first new entry, with room for every output from there on.
  EntryArena* arena = nullptr;
  size_t left;  // the outputs not yet taken, this one included
};

// The fields every entry record sets, from the record at `es`, and (with
// `values`) its values, into an entry without values of its own.
void SetFields(const EntryLayout& l, const Slot* es, entry::Entry& e, TakeState& st, bool values = true) {
  CopyPool& pool = st.pool;
  e.TS.Sec = es[l.ts].i;
  e.TS.Nsec = es[l.ts + 1].i;
  e.Tag = static_cast<entry::EntryTag>(es[l.tag].u);
  e.SRC = IPOf(es + l.src);
  const Slot* evs = es + l.evs;
  const auto* ev = static_cast<const Slot*>(evs[0].cp);
  const uint64_t n = evs[1].u;
  const auto valueAt = [&](const Slot* v) {
    const Slot* d = v + l.evData;
    auto ed = entry::EnumeratedData::Make(static_cast<uint8_t>(v[l.evType].u),
                                          pool.Copy(static_cast<const uint8_t*>(d[0].cp), d[1].u));
    return entry::EnumeratedValue(std::string(rt::StrView(v + l.evName)), std::move(ed));
  };
  if (!values) return;
  if (n > 0) {
    const bool look = st.lists.Active();
    ListCache::Key key;
    if (look) {
      if (const entry::EVBlock* same = st.lists.FindSame(l, ev, n)) {
        e.EVB = *same;
        return;
      }
      if (const entry::EVBlock* kept = st.lists.FindKept(l, ev, n)) {
        e.EVB = *kept;
        return;
      }
      key = ListCache::KeyOf(l, ev, n);
      if (const entry::EVBlock* same = st.lists.Find(l, key, ev, n)) {
        e.EVB = *same;
        return;
      }
    }
    // Into an entry without values: one list, made to size, then taken over
    // whole. A later value of a name replaces the earlier one in its place,
    // as adding them one by one does.
    std::vector<entry::EnumeratedValue> list;
    list.reserve(n);
    const Slot* first = ev;
    for (uint64_t i = 0; i < n; ++i, ev += l.evSlots) {
      entry::EnumeratedValue v = valueAt(ev);
      if (!v.Valid()) continue;
      auto same =
          std::find_if(list.begin(), list.end(), [&](const entry::EnumeratedValue& x) { return x.Name == v.Name; });
      if (same != list.end()) {
        *same = std::move(v);
      } else {
        list.push_back(std::move(v));
      }
    }
    e.EVB.AddSet(std::move(list));
    if (look) st.lists.Note(key, first, &e.EVB);
  }
}

EntryPtr NewEntryOf(const EntryLayout& l, const Slot* es, TakeState& st) {
  // What allocate_shared asks for one entry: the entry and its control
  // block (counts, a table pointer, the allocator), with room to spare. An
  // entry that does not fit is allocated on its own.
  constexpr size_t kEach =
      (sizeof(entry::Entry) + 4 * sizeof(void*) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  if (st.arena == nullptr) st.arena = EntryArena::Make(st.left, kEach);
  auto e = std::allocate_shared<entry::Entry>(ArenaAllocator<entry::Entry>(st.arena));
  SetFields(l, es, *e, st);
  e->Data = BytesOf(es + l.data, st.pool);
  return e;
}

// The bytes the record at `es` may have copied: its values' data, and its
// data where the chain does not own it; `dataKept` and `valuesKept` leave
// either out (an entry of the batch keeps them as they were).
size_t CopyBytesOf(const EntryLayout& l, const Slot* es, bool dataKept = false, bool valuesKept = false) {
  size_t total = 0;
  const Slot* d = es + l.data;
  if (!dataKept && d[0].cp != nullptr && !ChainOwned(d)) total += d[1].u;
  if (valuesKept) return total;
  const Slot* evs = es + l.evs;
  const auto* ev = static_cast<const Slot*>(evs[0].cp);
  for (uint64_t i = 0; i < evs[1].u; ++i, ev += l.evSlots) total += ev[l.evData + 1].u;
  return total;
}

size_t CopyBytes(const EntryLayout& l, const Slot* out) {
  size_t total = 0;
  const auto* ps = static_cast<const Slot*>(out[0].cp);
  for (size_t j = 0; j < out[1].u; ++j) {
    const auto* es = static_cast<const Slot*>(ps[2 * j].cp);
    if (es != nullptr) total += CopyBytesOf(l, es);
  }
  return total;
}

}  // namespace

namespace {

// Up to the first 8 bytes of `s`, with its length: enough to tell most
// names and values apart (they are compared in full after).
uint64_t HeadOf(std::string_view s) {
  uint64_t v = 0;
  if (s.size() >= sizeof v) {
    std::memcpy(&v, s.data(), sizeof v);
  } else {
    for (size_t i = 0; i < s.size(); ++i) v |= uint64_t{static_cast<uint8_t>(s[i])} << (8 * i);
  }
  return v ^ (uint64_t{s.size()} << 56);
}

}  // namespace

uint64_t SharedLists::DigestOf(const EntryLayout& l, const Slot* ev, uint64_t n) {
  if (n == 0 || n > kMaxValues) return 0;
  size_t bytes = 0;
  uint64_t h = n;
  for (uint64_t i = 0; i < n; ++i, ev += l.evSlots) {
    const std::string_view name = rt::StrView(ev + l.evName);
    const std::string_view data(static_cast<const char*>(ev[l.evData].cp), ev[l.evData + 1].u);
    bytes += name.size() + data.size();
    if (bytes > kMaxBytes) return 0;
    h = (h ^ HeadOf(name)) * 0x9E3779B97F4A7C15ull;
    h = (h ^ HeadOf(data) ^ ev[l.evType].u) * 0x9E3779B97F4A7C15ull;
  }
  return h | 1;
}

const entry::EVBlock* SharedLists::Find(const EntryLayout& l, const Slot* ev, uint64_t n) {
  const uint64_t d = DigestOf(l, ev, n);
  if (d == 0) return nullptr;
  for (Place& p : places_[d >> (64 - kSetBits)]) {
    if (p.digest == d && SameValues(l, p.block, ev, n)) {
      p.used = ++tick_;
      return &p.block;
    }
  }
  return nullptr;
}

void SharedLists::Keep(const EntryLayout& l, const Slot* ev, uint64_t n, const entry::EVBlock& b) {
  const uint64_t d = DigestOf(l, ev, n);
  if (d == 0) return;
  Place* set = places_[d >> (64 - kSetBits)];
  Place* victim = &set[0];
  for (size_t w = 1; w < kWays; ++w) {
    if (set[w].used < victim->used) victim = &set[w];
  }
  // A block found during this batch stays: the batch may still hand it out.
  if (victim->used > begin_) return;
  victim->digest = d;
  victim->used = ++tick_;
  victim->block = b;
}

std::expected<EntryLayout, core::Error> EntryLayout::From(const rt::TypeDesc* batch) {
  EntryLayout l;
  l.batch = batch;
  if (batch == nullptr || batch->kind != rt::Kind::Slice || batch->elem == nullptr ||
      batch->elem->kind != rt::Kind::Pointer || batch->elem->elem == nullptr ||
      batch->elem->elem->kind != rt::Kind::Struct) {
    return std::unexpected(core::Error("entry batches are not []*entry.Entry"));
  }
  l.ptr = batch->elem;
  l.entry = batch->elem->elem;
  struct Want {
    const char* name;
    rt::Kind kind;
    uint32_t* off;
  } want[] = {{"TS", rt::Kind::Struct, &l.ts},
              {"SRC", rt::Kind::Slice, &l.src},
              {"Tag", rt::Kind::Uint16, &l.tag},
              {"Data", rt::Kind::Slice, &l.data}};
  for (const Want& w : want) {
    const rt::Field* f = FindField(l.entry, w.name);
    if (f == nullptr || f->type->kind != w.kind) {
      return std::unexpected(core::Error(std::string("entry.Entry has no field ") + w.name + " of the expected type"));
    }
    *w.off = f->offset;
  }
  // EVB struct { evs []EnumeratedValue }, EnumeratedValue struct { Name
  // string; Value struct { evtype uint8; data []byte } }.
  const rt::Field* evb = FindField(l.entry, "EVB");
  const rt::Field* evs = evb == nullptr ? nullptr : FindField(evb->type, "evs");
  const rt::TypeDesc* ev = evs == nullptr || evs->type->kind != rt::Kind::Slice ? nullptr : evs->type->elem;
  const rt::Field* name = ev == nullptr ? nullptr : FindField(ev, "Name");
  const rt::Field* value = ev == nullptr ? nullptr : FindField(ev, "Value");
  const rt::Field* evtype = value == nullptr ? nullptr : FindField(value->type, "evtype");
  const rt::Field* data = value == nullptr ? nullptr : FindField(value->type, "data");
  if (evtype == nullptr || data == nullptr || name == nullptr) {
    return std::unexpected(core::Error("entry.Entry has no EVB of the expected layout"));
  }
  l.evs = evb->offset + evs->offset;
  if (l.evs != kEvsSlot) return std::unexpected(core::Error("entry.Entry has no EVB of the expected layout"));
  l.evElem = ev;
  l.evSlots = ev->slots;
  l.evName = name->offset;
  l.evType = value->offset + evtype->offset;
  l.evData = value->offset + data->offset;
  return l;
}

BatchIn::BatchIn(rt::Heap& heap, const EntryLayout& l, SharedLists& lists, std::span<const EntryPtr> ents)
    : l_(l), lists_(lists), in_(ents.begin(), ents.end()) {
  size_t n = ents.size();
  recs_.resize(n);
  datas_.resize(n);
  dataAt_.resize(n);
  if (n == 0) return;
  Object* arr = heap.NewData(l.ptr, n);
  Slot* ps = arr->slots();
  slice_[0].p = ps;
  slice_[1].u = slice_[2].u = n;
  slice_[3].p = arr;
  try {
    Fill(heap, ents);
  } catch (...) {
    // Over the program's memory limit: what was made goes, and the call
    // fails without reaching the program.
    Drop();
    throw;
  }
}

void BatchIn::Fill(rt::Heap& heap, std::span<const EntryPtr> ents) {
  const EntryLayout& l = l_;
  Slot* ps = static_cast<Slot*>(slice_[0].p);
  for (size_t i = 0; i < ents.size(); ++i) {
    const entry::Entry* e = ents[i].get();
    if (e == nullptr) continue;
    Object* rec = heap.NewData(l.entry, 1);
    Slot* es = rec->slots();
    ps[2 * i].p = es;
    ps[2 * i + 1].p = rec;  // the array's reference
    // Ours, so that the record (and its bytes) cannot be freed and its
    // address reused while the batch is out.
    rt::Retain(rec);
    recs_[i] = rec;
    es[l.ts].i = e->TS.Sec;
    es[l.ts + 1].i = e->TS.Nsec;
    es[l.tag].u = e->Tag;
    if (!e->SRC.empty()) {
      Object* so = heap.NewBytes(e->SRC.size());
      std::memcpy(so->bytes(), e->SRC.data(), e->SRC.size());
      es[l.src].p = so->bytes();
      es[l.src + 1].u = es[l.src + 2].u = e->SRC.size();
      es[l.src + 3].p = so;
    }
    // The data and every value (name and data) are the record's own copies,
    // in one array: the program may write into them, keep them past the
    // call or fault half-way, and the chain's entry stays as it was until
    // the record comes back.
    const std::vector<entry::EnumeratedValue>& vals = e->EVB.Values();
    size_t bytes = e->Data.size();
    for (const entry::EnumeratedValue& v : vals) bytes += v.Name.size() + v.ValueBuff().size();
    if (vals.empty() && bytes == 0 && e->Data.IsNil()) continue;
    Object* own = heap.NewBytes(bytes);
    datas_[i] = own;  // ours, made with one reference
    uint8_t* at = own->bytes();
    const auto place = [&](Slot* s, const uint8_t* p, size_t len) {
      if (len != 0) std::memcpy(at, p, len);
      s[0].p = at;
      s[1].u = len;
      s[2].p = own;  // a string's owner; a slice's capacity, set below
      rt::Retain(own);
      at += len;
    };
    if (!e->Data.IsNil()) {
      Slot* d = es + l.data;
      dataAt_[i] = at;
      place(d, e->Data.data(), e->Data.size());
      // A slice: its capacity is its length (an append makes a new array).
      d[2].u = d[1].u;
      d[3].p = own;
    }
    if (vals.empty()) continue;
    Object* va = heap.NewData(l.evElem, vals.size());
    Slot* evs = es + l.evs;
    evs[0].p = va->slots();
    evs[1].u = evs[2].u = vals.size();
    evs[3].p = va;
    Slot* ev = va->slots();
    for (const entry::EnumeratedValue& v : vals) {
      place(ev + l.evName, reinterpret_cast<const uint8_t*>(v.Name.data()), v.Name.size());
      ev[l.evType].u = v.TypeID();
      Slot* d = ev + l.evData;
      place(d, v.ValueBuff().data(), v.ValueBuff().size());
      d[2].u = d[1].u;
      d[3].p = own;
      ev += l.evSlots;
    }
  }
}

BatchIn::~BatchIn() { Drop(); }

void BatchIn::Drop() {
  rt::ReleaseValue(l_.batch, slice_);
  std::memset(slice_, 0, sizeof slice_);
  for (Object*& o : recs_) {
    rt::Release(o);
    o = nullptr;
  }
  for (Object*& o : datas_) {
    rt::Release(o);
    o = nullptr;
  }
}

size_t BatchIn::IndexOf(const Slot* es, const Object* owner, size_t& cursor) const {
  // Programs mostly keep the batch's order: look ahead first.
  size_t i = recs_.size();
  while (cursor < recs_.size() && recs_[cursor] == nullptr) ++cursor;
  if (cursor < recs_.size() && recs_[cursor] == owner) {
    i = cursor++;
  } else {
    // Blocks are 16-byte aligned and a few hundred bytes apart.
    const auto bit = [](const Object* o) { return (reinterpret_cast<uintptr_t>(o) >> 4) & 1023; };
    if (index_.empty()) {  // out of order: look up by record from now on
      index_.reserve(recs_.size());
      for (size_t k = 0; k < recs_.size(); ++k) {
        if (recs_[k] == nullptr) continue;
        index_.emplace_back(recs_[k], k);
        seen_[bit(recs_[k]) / 64] |= uint64_t{1} << (bit(recs_[k]) % 64);
      }
      std::sort(index_.begin(), index_.end(),
                [](const auto& x, const auto& y) { return std::less<const Object*>()(x.first, y.first); });
    }
    if ((seen_[bit(owner) / 64] >> (bit(owner) % 64) & 1) != 0) {
      auto it = std::lower_bound(index_.begin(), index_.end(), owner,
                                 [](const auto& x, const Object* o) { return std::less<const Object*>()(x.first, o); });
      if (it != index_.end() && it->first == owner) i = it->second;
    }
  }
  if (i == recs_.size() || es != recs_[i]->slots()) return kNone;
  return i;
}

bool BatchIn::DataKept(size_t i, const Slot* es) const {
  const Slot* d = es + l_.data;
  const core::Bytes& was = in_[i]->Data;
  if (dataAt_[i] == nullptr) return d[0].cp == nullptr;
  return d[3].p == datas_[i] && d[0].cp == dataAt_[i] && d[1].u == was.size() &&
         (was.empty() || std::memcmp(dataAt_[i], was.data(), was.size()) == 0);
}

std::vector<EntryPtr> BatchIn::Take(const Slot* out) const {
  std::vector<EntryPtr> res;
  const size_t n = out[1].u;
  res.reserve(n);
  const Slot* ps = static_cast<const Slot*>(out[0].cp);
  // First which entry of the batch each record is, and what of it the
  // program changed: only changes are copied.
  struct Plan {
    size_t i = kNone;
    bool dataKept = false;
    bool valuesKept = false;
  };
  std::vector<Plan> plan(n);
  size_t copy = 0;
  size_t cursor = 0;
  for (size_t j = 0; j < n; ++j) {
    const auto* es = static_cast<const Slot*>(ps[2 * j].cp);
    if (es == nullptr) continue;
    Plan& p = plan[j];
    p.i = IndexOf(es, static_cast<const Object*>(ps[2 * j + 1].cp), cursor);
    if (p.i != kNone) {
      const Slot* evs = es + l_.evs;
      p.dataKept = DataKept(p.i, es);
      p.valuesKept = SameValues(l_, in_[p.i]->EVB, static_cast<const Slot*>(evs[0].cp), evs[1].u);
    }
    copy += CopyBytesOf(l_, es, p.dataKept, p.valuesKept);
  }
  TakeState st(lists_, copy, n);
  for (size_t j = 0; j < n; ++j, --st.left) {
    const auto* es = static_cast<const Slot*>(ps[2 * j].cp);
    if (es == nullptr) {
      res.push_back(nullptr);
      continue;
    }
    const Plan& p = plan[j];
    if (p.i == kNone) {
      res.push_back(NewEntryOf(l_, es, st));
      continue;
    }
    entry::Entry& e = *in_[p.i];
    if (!p.valuesKept) e.EVB = entry::EVBlock();
    SetFields(l_, es, e, st, !p.valuesKept);
    if (!p.dataKept) e.Data = BytesOf(es + l_.data, st.pool);
    res.push_back(in_[p.i]);
  }
  return res;
}

std::vector<EntryPtr> TakeNew(const EntryLayout& l, SharedLists& lists, const Slot* out) {
  std::vector<EntryPtr> res;
  size_t n = out[1].u;
  res.reserve(n);
  const Slot* ps = static_cast<const Slot*>(out[0].cp);
  TakeState st(lists, CopyBytes(l, out), n);
  for (size_t j = 0; j < n; ++j, --st.left) {
    const auto* es = static_cast<const Slot*>(ps[2 * j].cp);
    res.push_back(es == nullptr ? nullptr : NewEntryOf(l, es, st));
  }
  return res;
}

}  // namespace ingest::processors::plugin::goengine
