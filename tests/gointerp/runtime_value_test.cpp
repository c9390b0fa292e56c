// The runtime's values: type descriptors, append growth (against Go's own
// capacities in testdata/growth.tsv, written by growgen/main.go), maps and
// the heap.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "gointerp/runtime/chan.h"
#include "gointerp/runtime/map.h"
#include "gointerp/runtime/ops.h"
#include "gointerp/runtime/value.h"
#include "support/temp_dir.h"
#include "support/tsv.h"

namespace gointerp::runtime {
namespace {

TEST(GointerpRuntimeValue, TypeDescriptors) {
  Types ty;
  const TypeDesc* I = ty.Basic(Kind::Int);
  const TypeDesc* S = ty.Basic(Kind::String);
  const TypeDesc* B = ty.Basic(Kind::Uint8);
  const TypeDesc* E = ty.EmptyInterface();
  const TypeDesc* sig = ty.FuncOf({I, ty.SliceOf(S)}, {S, ty.Named("", "error", E)}, true);
  TypeDesc* T = ty.Named(
      "main", "T",
      ty.StructOf(
          {{"X", I, 0, "json:\"x\"", false, true}, {"name", S, 0, "", false, false}, {"b", B, 0, "", false, false}}));
  struct Case {
    const char* name;
    const TypeDesc* t;
    std::string str;
    uint32_t slots;
    uint64_t goSize;
    bool comparable;
    size_t refs;
  } cases[] = {
      {"int", I, "int", 1, 8, true, 0},
      {"string", S, "string", 3, 16, true, 1},
      {"byte slice", ty.SliceOf(B), "[]uint8", 4, 24, false, 1},
      {"byte array", ty.ArrayOf(B, 9), "[9]uint8", 2, 9, true, 0},
      {"string array", ty.ArrayOf(S, 2), "[2]string", 6, 32, true, 2},
      {"map", ty.MapOf(S, ty.PointerTo(T)), "map[string]*main.T", 1, 8, false, 1},
      {"empty interface", E, "interface {}", 2, 16, true, 1},
      {"func", sig, "func(int, ...string) (string, error)", 1, 8, false, 1},
      {"named struct", T, "main.T", 5, 32, true, 1},
      {"anonymous struct", ty.StructOf({{"A", I, 0, "k:\"v\"", false, true}}), "struct { A int \"k:\\\"v\\\"\" }", 1, 8,
       true, 0},
      {"complex64", ty.Basic(Kind::Complex64), "complex64", 2, 8, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.t->String(), c.str);
    EXPECT_EQ(c.t->slots, c.slots);
    EXPECT_EQ(c.t->goSize, c.goSize);
    EXPECT_EQ(c.t->comparable, c.comparable);
    EXPECT_EQ(c.t->refs.size(), c.refs);
  }
  // Structural types are made once; named ones are distinct.
  EXPECT_EQ(ty.SliceOf(I), ty.SliceOf(I));
  EXPECT_NE(ty.Named("main", "A", I), ty.Named("main", "A", I));
  EXPECT_EQ(T->fields[2].offset, 4u);
  // Interface data words: scalars inline, one-reference values direct, the
  // rest boxed.
  EXPECT_EQ(I->ifaceRep, IfaceRep::Inline);
  EXPECT_EQ(ty.MapOf(I, I)->ifaceRep, IfaceRep::Ref);
  EXPECT_EQ(S->ifaceRep, IfaceRep::Boxed);
  EXPECT_EQ(ty.PointerTo(I)->ifaceRep, IfaceRep::Boxed);
}

TEST(GointerpRuntimeValue, AppendGrowthMatchesGo) {
  std::vector<std::string> lines = testsupport::ReadLines("testdata/growth.tsv");
  ASSERT_GT(lines.size(), 100u);
  for (const std::string& line : lines) {
    std::vector<std::string> f = testsupport::tsv::Split(line);
    uint64_t size = std::stoull(f[2]);
    if (f[0] == "one") {
      // Appending one element at a time from a nil slice.
      std::string caps;
      uint64_t cap = 0;
      for (uint64_t len = 0; len < 5000; ++len) {
        if (len == cap) {
          cap = op::GrowCap(cap, len + 1, size);
          caps += (caps.empty() ? "" : " ") + std::to_string(cap);
        }
      }
      EXPECT_EQ(caps, f[3]) << line;
    } else {
      uint64_t c = std::stoull(f[3]), n = std::stoull(f[4]);
      EXPECT_EQ(op::GrowCap(c, c + n, size), std::stoull(f[5])) << line;
    }
  }
}

// A map of key type `k` to int, driven through Insert/Find/Delete.
struct MapFixture {
  Heap heap;
  Object* obj;
  Map* m;
  MapFixture(const TypeDesc* k, const TypeDesc* v) : obj(NewMap(heap, k, v)), m(MapOf(obj)) {}
  ~MapFixture() { Release(obj); }
  void Put(const Slot* key, int64_t v) {
    const TypeDesc* bad = nullptr;
    Slot* s = m->Insert(key, &bad);
    ASSERT_EQ(bad, nullptr);
    s->i = v;
  }
  int64_t Get(const Slot* key) {
    const TypeDesc* bad = nullptr;
    Slot* s = m->Find(key, &bad);
    return s == nullptr ? -1 : s->i;
  }
};

TEST(GointerpRuntimeValue, MapKeysWithGoEquality) {
  Types ty;
  const TypeDesc* I = ty.Basic(Kind::Int);
  {
    SCOPED_TRACE("floats: +0 and -0 are one key, NaN never found");
    MapFixture f(ty.Basic(Kind::Float64), I);
    Slot pz{.f = 0.0}, nz{.f = -0.0}, nan{.f = std::nan("")};
    f.Put(&pz, 1);
    f.Put(&nz, 2);
    EXPECT_EQ(f.m->Len(), 1u);
    EXPECT_EQ(f.Get(&pz), 2);
    f.Put(&nan, 3);
    f.Put(&nan, 4);
    EXPECT_EQ(f.m->Len(), 3u);
    EXPECT_EQ(f.Get(&nan), -1);
    const TypeDesc* bad = nullptr;
    f.m->Delete(&nan, &bad);
    EXPECT_EQ(f.m->Len(), 3u);
  }
  {
    SCOPED_TRACE("interfaces: the dynamic type is part of the key");
    const TypeDesc* E = ty.EmptyInterface();
    const TypeDesc* I64 = ty.Basic(Kind::Int64);
    MapFixture f(E, I);
    Slot one = {.i = 1};
    Slot k1[2] = {{.cp = I}, IfaceData(f.heap, I, &one)};
    Slot k2[2] = {{.cp = I64}, IfaceData(f.heap, I64, &one)};
    Slot str[3];
    NewString(f.heap, str, "one");
    Slot k3[2] = {{.cp = ty.Basic(Kind::String)}, IfaceData(f.heap, ty.Basic(Kind::String), str)};
    Slot k3b[3];
    NewString(f.heap, k3b, "one");
    Slot k4[2] = {{.cp = ty.Basic(Kind::String)}, IfaceData(f.heap, ty.Basic(Kind::String), k3b)};
    f.Put(k1, 10);
    f.Put(k2, 20);
    f.Put(k3, 30);
    EXPECT_EQ(f.m->Len(), 3u);
    EXPECT_EQ(f.Get(k1), 10);
    EXPECT_EQ(f.Get(k2), 20);
    EXPECT_EQ(f.Get(k4), 30);  // equal strings from different storage
    // A slice inside an interface cannot be hashed: reported, nothing changed.
    Slot sl[4] = {};
    Slot k5[2] = {{.cp = ty.SliceOf(I)}, IfaceData(f.heap, ty.SliceOf(I), sl)};
    const TypeDesc* bad = nullptr;
    EXPECT_EQ(f.m->Insert(k5, &bad), nullptr);
    EXPECT_EQ(bad, ty.SliceOf(I));
    EXPECT_EQ(f.m->Len(), 3u);
    for (Slot* k : {k1, k2, k3, k4, k5}) ReleaseValue(E, k);
    ReleaseValue(ty.Basic(Kind::String), str);
    ReleaseValue(ty.Basic(Kind::String), k3b);
  }
  {
    SCOPED_TRACE("struct keys compare field by field");
    const TypeDesc* P =
        ty.StructOf({{"a", I, 0, "", false, false}, {"s", ty.Basic(Kind::String), 0, "", false, false}});
    MapFixture f(P, I);
    Slot k[4] = {{.i = 7}};
    StaticString(k + 1, "x");
    Slot k2[4] = {{.i = 7}};
    StaticString(k2 + 1, std::string_view("xy", 1));
    f.Put(k, 5);
    EXPECT_EQ(f.Get(k2), 5);
    k2[0].i = 8;
    EXPECT_EQ(f.Get(k2), -1);
  }
}

TEST(GointerpRuntimeValue, MapRangeWithChanges) {
  Types ty;
  const TypeDesc* I = ty.Basic(Kind::Int);
  MapFixture f(I, I);
  for (int64_t i = 0; i < 100; ++i) {
    Slot k{.i = i};
    f.Put(&k, i);
  }
  Object* it = NewMapIter(f.heap, f.obj);
  std::multiset<int64_t> seen;
  size_t pos;
  int64_t next = 1000;
  while (MapIterOf(it)->Next(&pos)) {
    int64_t k = f.m->KeyAt(pos)->i;
    seen.insert(k);
    if (k < 100 && k % 2 == 0) {
      // Delete an entry not reached yet and one already seen; insert new
      // ones, enough to make the table grow and compact under the iterator.
      Slot later{.i = k + 1}, self{.i = k};
      const TypeDesc* bad = nullptr;
      f.m->Delete(&later, &bad);
      f.m->Delete(&self, &bad);
      for (int j = 0; j < 3; ++j) {
        Slot n{.i = next++};
        f.Put(&n, 0);
      }
    }
  }
  Release(it);
  for (int64_t i = 0; i < 100; ++i) EXPECT_EQ(seen.count(i), i % 2 == 0 ? 1u : 0u) << i;
  for (int64_t k : seen) EXPECT_EQ(seen.count(k), 1u) << "produced twice: " << k;
  EXPECT_EQ(f.m->Len(), 150u);
}

TEST(GointerpRuntimeValue, HeapFreesChainsAndCycles) {
  Types ty;
  TypeDesc* node = ty.Declare("main", "node");
  ty.SetUnderlying(node, ty.StructOf({{"next", ty.PointerTo(node), 0, "", false, false}}));
  {
    // A long list freed from its head does not recurse per node.
    Heap h;
    Object* head = h.NewData(node, 1);
    Object* cur = head;
    for (int i = 0; i < 200000; ++i) {
      Object* n = h.NewData(node, 1);
      cur->slots()[0].p = n->slots();
      cur->slots()[1].p = n;
      cur = n;
    }
    EXPECT_EQ(h.Live(), 200001u);
    Release(head);
    EXPECT_EQ(h.Live(), 0u);
  }
  {
    // A cycle outlives its last outside reference; the heap frees it.
    Heap h;
    Object* a = h.NewData(node, 1);
    Object* b = h.NewData(node, 1);
    a->slots()[0].p = b->slots();
    a->slots()[1].p = b;
    b->slots()[0].p = a->slots();
    b->slots()[1].p = a;
    Retain(a);
    Release(a);
    EXPECT_EQ(h.Live(), 2u);
  }  // LeakSanitizer checks that the heap's destruction freed them
}

// Whatever is alive when the heap goes is freed with it, whatever its kind
// and size: small objects and those past the reused sizes, in cycles, a map
// (its storage large or small) holding the only references to its keys'
// bytes, an iterator over it, a channel and an adopted buffer, whose owner
// is let go. (Built with AddressSanitizer, LeakSanitizer checks the rest.)
TEST(GointerpRuntimeValue, HeapFreesWhatIsLeftOfEveryKind) {
  Types ty;
  TypeDesc* node = ty.Declare("main", "node");
  ty.SetUnderlying(node, ty.StructOf({{"next", ty.PointerTo(node), 0, "", false, false}}));
  const TypeDesc* I = ty.Basic(Kind::Int);
  const TypeDesc* S = ty.Basic(Kind::String);
  auto owner = std::make_shared<int>(0);
  static const uint8_t kBuf[4] = {1, 2, 3, 4};
  for (uint64_t entries : {3, 400}) {
    Heap h;
    Object* small = h.NewData(node, 1);
    Object* large = h.NewData(node, 1000);
    small->slots()[0].p = large->slots();
    small->slots()[1].p = large;
    large->slots()[0].p = small->slots();
    large->slots()[1].p = small;
    Object* m = NewMap(h, S, I);
    for (uint64_t i = 0; i < entries; ++i) {
      const uint64_t n = i % 2 == 0 ? 8 : 5000;
      Object* b = h.NewBytes(n);
      std::memcpy(b->bytes(), &i, sizeof i);
      Slot key[3];
      key[0].p = b->bytes();
      key[1].u = n;
      key[2].p = b;
      const TypeDesc* bad = nullptr;
      MapOf(m)->Insert(key, &bad)->i = static_cast<int64_t>(i);
      Release(b);  // the map's now
    }
    Object* it = NewMapIter(h, m);
    Object* ch = NewChan(h, ty.ChanOf(I), 4);
    Object* clo = h.NewClosure(nullptr, 1);
    clo->slots()[1].p = it;
    Object* ad = h.Adopt(core::Bytes::View(owner, kBuf, sizeof kBuf));
    (void)ch;
    (void)ad;
    EXPECT_EQ(h.Live(), 7 + entries) << entries << " entries";
    EXPECT_EQ(owner.use_count(), 2);
  }
  EXPECT_EQ(owner.use_count(), 1);
}

// An object that would take the heap over its limit is refused and leaves
// nothing behind: the count of bytes and of objects stays as it was, and
// the block it was to have goes back for reuse without overlapping any
// other (each object made afterwards keeps its own bytes).
TEST(GointerpRuntimeValue, HeapRefusesObjectsOverItsLimit) {
  Types ty;
  const TypeDesc* I = ty.Basic(Kind::Int);
  const TypeDesc* S = ty.Basic(Kind::String);
  struct Case {
    const char* what;
    std::function<Object*(Heap&)> make;
  };
  Object* someMap = nullptr;  // for the iterator
  const std::vector<Case> cases = {
      {"small data", [&](Heap& h) { return h.NewData(I, 3); }},
      {"large data", [&](Heap& h) { return h.NewData(I, 1000); }},
      {"small bytes", [&](Heap& h) { return h.NewBytes(20); }},
      {"large bytes", [&](Heap& h) { return h.NewBytes(10000); }},
      {"closure", [&](Heap& h) { return h.NewClosure(nullptr, 2); }},
      {"adopted", [&](Heap& h) { return h.Adopt(core::Bytes::Copy(std::string(50, 'a'))); }},
      {"map", [&](Heap& h) { return NewMap(h, S, I); }},
      {"iterator", [&](Heap& h) { return NewMapIter(h, someMap); }},
      {"channel", [&](Heap& h) { return NewChan(h, ty.ChanOf(I), 100); }},
  };
  for (const Case& c : cases) {
    Heap h;
    someMap = NewMap(h, S, I);
    std::vector<Object*> filled;  // each full of its own number
    auto fill = [&](uint64_t n) {
      Object* b = h.NewBytes(n);
      std::memset(b->bytes(), static_cast<int>(filled.size() + 1), n);
      filled.push_back(b);
    };
    for (uint64_t n : {8, 40, 100}) fill(n);
    for (int round = 0; round < 3; ++round) {
      const size_t used = h.Used(), live = h.Live();
      h.SetLimit(used + 16);
      EXPECT_THROW(c.make(h), HeapLimitExceeded) << c.what;
      EXPECT_EQ(h.Used(), used) << c.what;
      EXPECT_EQ(h.Live(), live) << c.what;
      h.SetLimit(0);
      for (uint64_t n = 8; n <= 1200; n += 16) fill(n);  // every size of block around
      Object* o = c.make(h);
      EXPECT_EQ(h.Live(), live + 76) << c.what;
      Release(o);
    }
    for (size_t i = 0; i < filled.size(); ++i) {
      for (uint64_t k = 0; k < filled[i]->count; ++k) {
        ASSERT_EQ(filled[i]->bytes()[k], static_cast<uint8_t>(i + 1)) << c.what << ": object " << i << ", byte " << k;
      }
      Release(filled[i]);
    }
    Release(someMap);
    EXPECT_EQ(h.Live(), 0u) << c.what;
  }
}

// Objects made after others were freed (their blocks may be reused) start
// zeroed; the heap counts each object as ObjectCharge tells, and its count
// of bytes goes back to where it was.
TEST(GointerpRuntimeValue, HeapReusesBlocksZeroed) {
  Types ty;
  const TypeDesc* I = ty.Basic(Kind::Int);
  Heap h;
  const size_t before = h.Used();
  for (int round = 0; round < 3; ++round) {
    std::vector<Object*> objs;
    for (uint64_t n : {1, 2, 5, 9, 40, 100}) {  // small and past the reused sizes
      Object* d = h.NewData(I, n);
      for (uint64_t i = 0; i < n; ++i) {
        ASSERT_EQ(d->slots()[i].u, 0u) << "round " << round << ", " << n << " ints, slot " << i;
        d->slots()[i].u = ~uint64_t{0};
      }
      objs.push_back(d);
      Object* b = h.NewBytes(n * 3);
      for (uint64_t i = 0; i < n * 3; ++i) {
        ASSERT_EQ(b->bytes()[i], 0) << "round " << round << ", " << n * 3 << " bytes, byte " << i;
        b->bytes()[i] = 0xFF;
      }
      objs.push_back(b);
      // A copy's new array: the part past the copied elements starts zeroed.
      for (const TypeDesc* e : {I, ty.Basic(Kind::Uint8)}) {
        Object* c = h.NewDataFor(e, n * 2, n);
        const uint64_t eb = e->ElemBytes();
        for (uint64_t i = n * eb; i < n * 2 * eb; ++i) {
          ASSERT_EQ(c->bytes()[i], 0) << "round " << round << ", " << n * 2 << " " << e->String() << ", byte " << i;
        }
        std::memset(c->bytes(), 0xFF, n * 2 * eb);
        objs.push_back(c);
      }
      objs.push_back(h.NewClosure(nullptr, static_cast<uint32_t>(n)));
      objs.push_back(h.Adopt(core::Bytes::Copy(std::string(n, 'x'))));
    }
    EXPECT_EQ(h.Live(), objs.size());
    size_t charged = 0;
    for (const Object* o : objs) charged += ObjectCharge(o);
    EXPECT_EQ(h.Used() - before, charged) << "round " << round;
    for (Object* o : objs) Release(o);
    EXPECT_EQ(h.Live(), 0u);
    EXPECT_EQ(h.Used(), before);
  }
}

}  // namespace
}  // namespace gointerp::runtime
