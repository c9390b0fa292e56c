/*
 * Builds Go values in a native function's slots: a slice takes four (data, length, capacity,
 * owning heap object) and a string three. Every object comes from the task's heap. PanicString
 * wraps a string in an interface value, and StructTagLookup scans tag text.
 */
#include "gointerp/lib/util.h"

#include <utf8proc.h>

#include <cstring>

#include "core/gofmt.h"
#include "gointerp/native/native.h"

namespace gointerp::lib {

using runtime::Kind;

// The slice has no data and zero length. Only slot 3, the heap object adopting owner, carries the
// handle, which HandleOwner reads back.
void SetHandle(Task* t, Slot* dst, std::shared_ptr<const void> owner) {
  core::Bytes b = core::Bytes::View(std::move(owner), nullptr, 0);
  dst[0].p = nullptr;
  dst[1].u = 0;
  dst[2].u = 0;
  dst[3].p = t->heap.Adopt(b);
}

void SetBytes(Task* t, Slot* dst, std::string_view b) {
  runtime::Object* o = t->heap.NewBytes(b.size());
  // The copy is skipped on empty input, where data() may be null.
  if (!b.empty()) std::memcpy(o->bytes(), b.data(), b.size());
  dst[0].p = o->bytes();
  dst[1].u = b.size();
  dst[2].u = b.size();
  dst[3].p = o;
}

// Element i takes three slots at s + 3*i, and each SubStr retains src's owner, so the elements
// keep the source bytes alive.
void SetSubStrs(Task* t, Slot* dst, const Slot* src, const std::vector<std::string_view>& parts) {
  runtime::Object* o = t->heap.NewData(t->types.Basic(Kind::String), parts.size());
  Slot* s = o->slots();
  for (size_t i = 0; i < parts.size(); ++i) SubStr(s + 3 * i, src, parts[i]);
  dst[0].p = s;
  dst[1].u = parts.size();
  dst[2].u = parts.size();
  dst[3].p = o;
}

void SetStrs(Task* t, Slot* dst, const std::vector<std::string>& parts) {
  runtime::Object* o = t->heap.NewData(t->types.Basic(Kind::String), parts.size());
  Slot* s = o->slots();
  for (size_t i = 0; i < parts.size(); ++i) SetStr(t, s + 3 * i, parts[i]);
  dst[0].p = s;
  dst[1].u = parts.size();
  dst[2].u = parts.size();
  dst[3].p = o;
}

void LinkedByName(Task* t, Slot* args, Slot* res, const void*) { (void)native::CallSlow(t, args, res); }

void Nothing(Task*, Slot*, Slot*, const void*) {}

void PanicString(Task* t, std::string_view msg) {
  const runtime::TypeDesc* st = t->types.Basic(Kind::String);
  Slot s[3];
  SetStr(t, s, msg);
  Slot v[2];
  v[0].cp = st;
  v[1] = runtime::IfaceData(t->heap, st, s);
  runtime::ReleaseValue(st, s);
  (void)t->Panic(v);
}

// Steps over space-separated name:"value" pairs. For `json:"a" ini:"x"` and key ini, json's pair
// is skipped and "x" is unquoted. Malformed text or a bad quote ends the scan with nullopt.
std::optional<std::string> StructTagLookup(std::string_view tag, std::string_view key) {
  while (!tag.empty()) {
    size_t i = 0;
    while (i < tag.size() && tag[i] == ' ') ++i;
    tag.remove_prefix(i);
    if (tag.empty()) break;
    i = 0;
    while (i < tag.size() && tag[i] > ' ' && tag[i] != ':' && tag[i] != '"' && tag[i] != 0x7f) ++i;
    if (i == 0 || i + 1 >= tag.size() || tag[i] != ':' || tag[i + 1] != '"') break;
    std::string_view name = tag.substr(0, i);
    tag.remove_prefix(i + 1);
    i = 1;
    while (i < tag.size() && tag[i] != '"') {
      // A backslash skips the next byte, so an escaped quote does not end the value.
      if (tag[i] == '\\') ++i;
      ++i;
    }
    if (i >= tag.size()) break;
    std::string_view qvalue = tag.substr(0, i + 1);
    tag.remove_prefix(i + 1);
    if (name == key) {
      auto [v, err] = core::Unquote(qvalue);
      if (err) break;
      return v;
    }
  }
  return std::nullopt;
}

}  // namespace gointerp::lib
