#include "ingest/entry/evblock.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/json.h"
#include "ingest/entry/enumerated_internal.h"

namespace ingest::entry {

namespace {

// The smallest wire form of one value: the header and a one-byte name.
constexpr size_t kMinEvSize = kEvHeaderLen + 1;
// Room reserved up front for decoded values: a header's count is not trusted
// beyond this, the list grows as values actually arrive.
constexpr size_t kReserveCap = 64;

core::Error CheckLimits(size_t count, uint64_t size) noexcept {
  if (count > MaxEvBlockCount) return ErrEnumeratedValueBlockInvalidCount;
  if (size > MaxEvBlockSize) return ErrEnumeratedValueBlockInvalidSize;
  return {};
}

void PutHeader(uint8_t* p, uint64_t size, size_t count) noexcept {
  core::PutU32(p, static_cast<uint32_t>(size));
  core::PutU16(p + 4, static_cast<uint16_t>(count));
  core::PutU16(p + 6, 0);
}

// How many values to reserve for a block whose header states `count` values
// in `total` bytes.
size_t ReserveFor(size_t count, size_t total) noexcept {
  return std::min({count, (total - EVBlockHeaderLen) / kMinEvSize, kReserveCap});
}

}  // namespace

core::Result<EVBlockHeader> DecodeEVBlockHeader(std::span<const uint8_t> buf) noexcept {
  if (buf.size() < EVBlockHeaderLen) return {{}, ErrInvalidBufferSize};
  EVBlockHeader h;
  h.Size = core::GetU32(buf.data());
  h.Count = core::GetU16(buf.data() + 4);
  h.pad = core::GetU16(buf.data() + 6);
  if (h.pad != 0 || h.Size > MaxEvBlockSize) return {h, ErrEnumeratedValueBlockCorrupt};
  return {h, {}};
}

// ---------------------------------------------------------------------------
// The lists.

struct EVBlock::SharedList {
  std::atomic<uint64_t> refs{1};
  std::shared_ptr<const std::vector<EnumeratedValue>> list;
};

// The list last shared on this thread, with a reference of its own: a
// stream gives the same list (its host value) to every entry it makes, and
// this way only the first of them allocates.
struct EVBlock::SharedCache {
  SharedList* last = nullptr;
  ~SharedCache() {
    if (last != nullptr) Release(last);
  }
};

void EVBlock::Release(SharedList* s) noexcept {
  if (s->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete s;
}

// References to lists taken ahead, in bulk, by the thread that copies
// their blocks: a stream copies its host block into every entry it makes
// while the muxer's thread drops them, and a count touched by both for
// every entry would travel between their caches each time. A few lists are
// held at once (a program's results take turns among a handful of lists,
// one per position): each in one of the few places of the set its address
// picks, a new one in the place used longest ago. The references held ahead
// for a list are given back when another list takes its place, and when the
// thread ends.
struct EVBlock::RefCredit {
  static constexpr uint32_t kBatch = 64;
  static constexpr int kSetBits = 4;
  static constexpr size_t kWays = 4;
  struct Place {
    SharedList* list = nullptr;
    uint32_t n = 0;     // references held ahead
    uint32_t used = 0;  // the tick of its last use
  };
  Place places[size_t{1} << kSetBits][kWays];
  uint32_t tick = 0;
  ~RefCredit() {
    for (auto& set : places) {
      for (Place& p : set) Settle(p);
    }
  }
  // Fibonacci hashing of the address: lists made one after another fall
  // into different sets.
  static uint64_t HashOf(const SharedList* s) noexcept {
    return reinterpret_cast<uintptr_t>(s) * 0x9E3779B97F4A7C15ull;
  }
  static void Settle(Place& p) noexcept {
    if (p.list != nullptr && p.n > 0 && p.list->refs.fetch_sub(p.n, std::memory_order_acq_rel) == p.n) delete p.list;
    p.list = nullptr;
    p.n = 0;
  }
};

void EVBlock::AddRef(SharedList* s) noexcept {
  static thread_local RefCredit credit;
  // While credit is held for a list, the list is alive, so its address
  // names it.
  RefCredit::Place* set = credit.places[RefCredit::HashOf(s) >> (64 - RefCredit::kSetBits)];
  const uint32_t now = ++credit.tick;
  RefCredit::Place* p = nullptr;
  for (size_t w = 0; w < RefCredit::kWays; ++w) {
    if (set[w].list == s) {
      p = &set[w];
      break;
    }
  }
  if (p == nullptr) {
    // The place used longest ago (ages wrap with the tick).
    p = &set[0];
    for (size_t w = 1; w < RefCredit::kWays; ++w) {
      if (now - set[w].used > now - p->used) p = &set[w];
    }
  }
  p->used = now;
  if (p->list == s && p->n > 0) {
    --p->n;
    return;
  }
  RefCredit::Settle(*p);
  s->refs.fetch_add(RefCredit::kBatch, std::memory_order_relaxed);
  p->list = s;
  p->n = RefCredit::kBatch - 1;
}

void EVBlock::drop() noexcept {
  if (SharedList* s = sharedList()) {
    Release(s);
  } else {
    delete ownList();
  }
  rep_ = 0;
}

EVBlock::EVBlock(const EVBlock& o) : size_(o.size_) {
  if (SharedList* s = o.sharedList()) {
    AddRef(s);
    rep_ = o.rep_;
  } else if (const std::vector<EnumeratedValue>* v = o.ownList(); v != nullptr && !v->empty()) {
    rep_ = reinterpret_cast<uintptr_t>(new std::vector<EnumeratedValue>(*v));
  }
}

EVBlock::EVBlock(EVBlock&& o) noexcept : size_(std::exchange(o.size_, 0)), rep_(std::exchange(o.rep_, 0)) {}

EVBlock& EVBlock::operator=(const EVBlock& o) {
  if (&o == this) return *this;
  if (SharedList* s = o.sharedList()) {
    // Counted before this block lets go of what it held, which may be the
    // same list.
    AddRef(s);
    if (rep_ != 0) drop();  // most blocks given a shared list held none
    rep_ = o.rep_;
    size_ = o.size_;
    return *this;
  }
  EVBlock copy(o);
  *this = std::move(copy);
  return *this;
}

EVBlock& EVBlock::operator=(EVBlock&& o) noexcept {
  if (&o != this) {
    drop();
    size_ = std::exchange(o.size_, 0);
    rep_ = std::exchange(o.rep_, 0);
  }
  return *this;
}

const std::vector<EnumeratedValue>& EVBlock::vals() const noexcept {
  static const std::vector<EnumeratedValue> kNone;
  if (SharedList* s = sharedList()) return *s->list;
  const std::vector<EnumeratedValue>* v = ownList();
  return v != nullptr ? *v : kNone;
}

std::vector<EnumeratedValue>& EVBlock::evs() {
  if (isShared()) drop();
  if (rep_ == 0) rep_ = reinterpret_cast<uintptr_t>(new std::vector<EnumeratedValue>());
  return *ownList();
}

// ---------------------------------------------------------------------------
// Changes.

void EVBlock::Add(EnumeratedValue ev) {
  if (size_ == 0) {
    std::vector<EnumeratedValue>& list = evs();
    list.clear();
    size_ = EVBlockHeaderLen + ev.Size();
    list.push_back(std::move(ev));
    return;
  }
  own();
  std::vector<EnumeratedValue>& list = evs();
  for (EnumeratedValue& cur : list) {
    if (cur.Name == ev.Name) {
      size_ = size_ - cur.Size() + ev.Size();
      cur = std::move(ev);
      return;
    }
  }
  size_ += ev.Size();
  list.push_back(std::move(ev));
}

void EVBlock::AddSet(std::span<const EnumeratedValue> evs) {
  if (evs.empty()) return;
  if (size_ == 0) {
    // Taken over as given, without comparing names.
    std::vector<EnumeratedValue>& list = this->evs();
    list.assign(evs.begin(), evs.end());
    size_ = EVBlockHeaderLen;
    for (const EnumeratedValue& ev : list) size_ += ev.Size();
    return;
  }
  for (const EnumeratedValue& ev : evs) Add(ev);
}

void EVBlock::AddSet(std::vector<EnumeratedValue>&& evs) {
  if (evs.empty()) return;
  if (size_ == 0) {
    std::vector<EnumeratedValue>& list = this->evs();
    list = std::move(evs);
    size_ = EVBlockHeaderLen;
    for (const EnumeratedValue& ev : list) size_ += ev.Size();
    return;
  }
  for (EnumeratedValue& ev : evs) Add(std::move(ev));
}

void EVBlock::Append(const EVBlock& other) {
  if (&other == this) {
    // Adding changes the list being walked; walk a copy.
    const EVBlock copy = other;
    Append(copy);
    return;
  }
  for (const EnumeratedValue& ev : other.vals()) {
    if (ev.Valid()) Add(ev);
  }
}

void EVBlock::Reset() noexcept {
  size_ = 0;
  if (isShared()) {
    drop();
  } else if (std::vector<EnumeratedValue>* v = ownList()) {
    v->clear();
  }
}

void EVBlock::Share(std::shared_ptr<const std::vector<EnumeratedValue>> evs) {
  Reset();
  if (evs == nullptr || evs->empty()) return;
  uint64_t size = EVBlockHeaderLen;
  for (const EnumeratedValue& ev : *evs) size += ev.Size();
  static thread_local SharedCache cache;
  if (cache.last == nullptr || cache.last->list != evs) {
    auto* s = new SharedList{};
    s->list = std::move(evs);
    if (cache.last != nullptr) Release(cache.last);
    cache.last = s;
  }
  cache.last->refs.fetch_add(1, std::memory_order_relaxed);
  drop();
  rep_ = reinterpret_cast<uintptr_t>(cache.last) | 1;
  size_ = size;
}

void EVBlock::own() {
  SharedList* s = sharedList();
  if (s == nullptr) return;
  // A reference of our own keeps the list alive while it is copied.
  const std::shared_ptr<const std::vector<EnumeratedValue>> list = s->list;
  evs().assign(list->begin(), list->end());
}

// ---------------------------------------------------------------------------
// Reading.

const EnumeratedValue* EVBlock::Get(std::string_view name) const noexcept {
  for (const EnumeratedValue& ev : vals()) {
    if (ev.Name == name) return &ev;
  }
  return nullptr;
}

core::Error EVBlock::Valid() const noexcept { return CheckLimits(vals().size(), size_); }

EVBlock EVBlock::DeepCopy() const {
  EVBlock out;
  if (size_ == 0 || vals().empty()) return out;
  out.size_ = size_;
  std::vector<EnumeratedValue>& list = out.evs();
  list.reserve(vals().size());
  for (const EnumeratedValue& ev : vals()) {
    list.emplace_back(ev.Name, EnumeratedData::Make(ev.TypeID(), core::Bytes::Copy(ev.ValueBuff().span())));
  }
  return out;
}

core::Error EVBlock::Compare(const EVBlock& other) const {
  if (size_ != other.size_) return core::Error(fmt::format("mismatch size: {} != {}", size_, other.size_));
  if (vals().size() != other.vals().size()) {
    return core::Error(fmt::format("mismatch count: {} != {}", vals().size(), other.vals().size()));
  }
  for (size_t i = 0; i < vals().size(); ++i) {
    if (core::Error err = vals()[i].Compare(other.vals()[i]); err) {
      return core::Error(fmt::format("EV compare on {} failed: {}", i, err.Message()));
    }
  }
  return {};
}

// ---------------------------------------------------------------------------
// Encoding.

std::expected<core::Bytes, core::Error> EVBlock::Encode() const {
  if (core::Error err = CheckLimits(vals().size(), size_); err) return std::unexpected(err);
  if (vals().empty()) return core::Bytes();
  core::Bytes b = core::Bytes::MakeUninit(size_);
  auto [n, err] = EncodeBuffer(b.mutable_span());
  if (err) return std::unexpected(err);
  (void)n;
  return b;
}

core::Result<int64_t> EVBlock::EncodeBuffer(std::span<uint8_t> buf) const {
  if (core::Error err = CheckLimits(vals().size(), size_); err) return {-1, err};
  if (vals().empty()) return {0, {}};
  if (buf.size() < size_) return {0, ErrInvalidBufferSize};
  PutHeader(buf.data(), size_, vals().size());
  size_t off = EVBlockHeaderLen;
  // Written within the block's own size, so that values never spill past
  // the size the header states.
  const std::span<uint8_t> block = buf.first(size_);
  for (const EnumeratedValue& ev : vals()) {
    auto [n, err] = ev.encode(block.subspan(off));
    if (err) return {-1, err};
    off += static_cast<size_t>(n);
  }
  return {static_cast<int64_t>(off), {}};
}

core::Result<int64_t> EVBlock::EncodeWriter(core::Writer& w) const {
  if (core::Error err = CheckLimits(vals().size(), size_); err) return {-1, err};
  if (vals().empty()) return {0, {}};
  uint8_t hdr[EVBlockHeaderLen];
  PutHeader(hdr, size_, vals().size());
  if (core::Error err = writeAll(w, hdr); err) return {0, err};
  int64_t total = EVBlockHeaderLen;
  for (const EnumeratedValue& ev : vals()) {
    auto [n, err] = ev.EncodeWriter(w);
    if (err) return {-1, err};
    total += n;
  }
  return {total, {}};
}

// ---------------------------------------------------------------------------
// Decoding.

namespace {

// Shared by Decode and DecodeAlt; `decode_one` decodes one value from the
// given offset of the buffer.
template <class DecodeOne>
core::Result<int64_t> DecodeBlock(std::span<const uint8_t> buf, std::vector<EnumeratedValue>& evs, uint64_t& size,
                                  DecodeOne decode_one) {
  if (buf.size() < EVBlockHeaderLen) return {-1, ErrInvalidBufferSize};
  auto [h, herr] = DecodeEVBlockHeader(buf);
  if (herr) return {-1, herr};
  if (buf.size() < h.Size || h.Size < EVBlockHeaderLen) return {-1, ErrEnumeratedValueBlockCorrupt};
  evs.reserve(ReserveFor(h.Count, h.Size));
  size_t off = EVBlockHeaderLen;
  for (size_t i = 0; i < h.Count; ++i) {
    EnumeratedValue& ev = evs.emplace_back();
    auto [n, err] = decode_one(ev, off);
    if (err) return {-1, err};
    off += static_cast<size_t>(n);
  }
  if (off != h.Size) return {-1, ErrCorruptedEnumeratedValue};
  // A block of no values is the empty block, whatever its header said.
  size = evs.empty() ? 0 : h.Size;
  return {static_cast<int64_t>(h.Size), {}};
}

}  // namespace

core::Result<int64_t> EVBlock::Decode(std::span<const uint8_t> buf) {
  Reset();
  if (buf.empty()) return {0, {}};
  auto r = DecodeBlock(buf, evs(), size_, [&](EnumeratedValue& ev, size_t off) { return ev.Decode(buf.subspan(off)); });
  if (r.err) Reset();  // never a block whose values and size disagree
  return r;
}

core::Result<int64_t> EVBlock::DecodeAlt(const core::Bytes& buf) {
  Reset();
  auto r = DecodeBlock(buf.span(), evs(), size_,
                       [&](EnumeratedValue& ev, size_t off) { return ev.DecodeAlt(buf.Sub(off)); });
  if (r.err) Reset();
  return r;
}

core::Result<int64_t> EVBlock::DecodeReader(core::Reader& r) {
  Reset();
  uint8_t hdr[EVBlockHeaderLen];
  if (core::Error err = readAll(r, hdr); err) return {-1, err};
  auto [h, herr] = DecodeEVBlockHeader(hdr);
  if (herr) return {-1, herr};
  if (h.Size < EVBlockHeaderLen) return {-1, ErrEnumeratedValueBlockCorrupt};
  std::vector<EnumeratedValue>& out = evs();
  out.reserve(ReserveFor(h.Count, h.Size));
  uint64_t total = EVBlockHeaderLen;
  for (size_t i = 0; i < h.Count; ++i) {
    EnumeratedValue& ev = out.emplace_back();
    auto [n, err] = ev.DecodeReader(r);
    if (err) {
      Reset();
      return {-1, err};
    }
    total += static_cast<uint64_t>(n);
    // Stop as soon as the values outgrow the stated size: a hostile count
    // must not keep us reading.
    if (total > h.Size) {
      Reset();
      return {-1, ErrCorruptedEnumeratedValue};
    }
  }
  if (total != h.Size) {
    Reset();
    return {-1, ErrCorruptedEnumeratedValue};
  }
  size_ = out.empty() ? 0 : h.Size;
  return {static_cast<int64_t>(h.Size), {}};
}

core::Error EVBlock::GobDecode(std::span<const uint8_t> buf) { return Decode(buf).err; }

// ---------------------------------------------------------------------------
// JSON.

std::expected<std::string, core::Error> EVBlock::MarshalJSON() const {
  if (vals().empty()) return std::string("[]");
  std::string out;
  out.reserve(size_ * 2);
  out.push_back('[');
  for (size_t i = 0; i < vals().size(); ++i) {
    if (i > 0) out.push_back(',');
    auto v = vals()[i].MarshalJSON();
    if (!v) return v;
    out += *v;
  }
  out.push_back(']');
  return out;
}

core::Error EVBlock::UnmarshalJSON(std::string_view json) {
  if (json.empty()) {
    Reset();
    return {};
  }
  nlohmann::json j;
  if (core::Error err = core::CheckJSONDepth(json)) return err;
  try {
    j = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    return core::Error(e.what());
  }
  std::vector<EnumeratedValue> evs;
  if (!j.is_null()) {
    if (!j.is_array()) {
      return core::Error(std::string("json: cannot unmarshal ") + internal::JSONKind(j) +
                         " into Go value of type []entry.EnumeratedValue");
    }
    evs.reserve(j.size());
    for (const nlohmann::json& item : j) {
      EnumeratedValue& ev = evs.emplace_back();
      if (core::Error err = internal::ValueFromJSON(item, ev); err) return err;
    }
  }
  // Replaced only once the whole input was read.
  std::vector<EnumeratedValue>& list = this->evs();
  list = std::move(evs);
  size_ = 0;
  if (!list.empty()) {
    size_ = EVBlockHeaderLen;
    for (const EnumeratedValue& ev : list) size_ += ev.Size();
  }
  return {};
}

}  // namespace ingest::entry
