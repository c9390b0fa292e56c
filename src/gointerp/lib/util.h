// gointerp/lib/util.h: reading and writing Go values in native functions.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "gointerp/runtime/interp.h"

namespace gointerp::lib {

using runtime::Slot;
using runtime::Task;

inline std::string_view Str(const Slot* s) { return runtime::StrView(s); }
// A new string (copied bytes) into `dst`.
inline void SetStr(Task* t, Slot* dst, std::string_view s) { runtime::NewString(t->heap, dst, s); }
// `sub`, a view into the string `src`, as a string sharing src's bytes.
inline void SubStr(Slot* dst, const Slot* src, std::string_view sub) {
  dst[0].cp = sub.data();
  dst[1].u = sub.size();
  dst[2].p = src[2].p;
  runtime::Retain(static_cast<runtime::Object*>(src[2].p));
}
// The length of a slice value.
inline size_t SliceLen(const Slot* s) { return static_cast<size_t>(s[1].u); }
// The bytes of a []byte value.
inline std::string_view ByteSlice(const Slot* s) {
  return {static_cast<const char*>(s[0].cp), static_cast<size_t>(s[1].u)};
}
// A new []byte holding `b`.
void SetBytes(Task* t, Slot* dst, std::string_view b);
// A handle: a []byte with no bytes whose owner is `owner`, the way a native
// package keeps a C++ object in a Go value (shared by the value's copies,
// freed with the last of them).
void SetHandle(Task* t, Slot* dst, std::shared_ptr<const void> owner);
// The owner of the handle `h` (a []byte's four slots) as a T; null for a
// nil or zero one.
template <typename T>
T* HandleOwner(const Slot* h) {
  auto* o = static_cast<runtime::Object*>(h[3].p);
  if (o == nullptr || o->okind != runtime::ObjKind::Adopted) return nullptr;
  return static_cast<T*>(const_cast<void*>(reinterpret_cast<const core::Bytes*>(o->slots())->owner().get()));
}
// A []string of views into the string `src` (sharing its bytes).
void SetSubStrs(Task* t, Slot* dst, const Slot* src, const std::vector<std::string_view>& parts);
// A []string of new strings.
void SetStrs(Task* t, Slot* dst, const std::vector<std::string>& parts);
// Go's unicode.ToLower (which 0), ToUpper (1) and ToTitle (2), over Go
// 1.19's case ranges (unicode.cpp).
char32_t CaseMap(char32_t r, int which);
// Go 1.19's unicode.IsPrint and IsGraphic (unicode.cpp).
bool GoIsPrint(int64_t r);
bool GoIsGraphic(int64_t r);
// A native that does nothing (a hook with no effect here).
void Nothing(Task*, Slot*, Slot*, const void*);
// Panics with a string value, as panic("...") does.
void PanicString(Task* t, std::string_view msg);
// Hands every call to the Go function named as the native's fallback
// (native::Fn::slow): a bodiless declaration that Go links to another
// package's function by name (go:linkname), or one whose work a Go function
// of the package does (math's portable forms, our own engine.go files).
void LinkedByName(Task* t, Slot* args, Slot* res, const void*);
// The value of key `key` in a Go struct tag (`json:"name,opt" ini:"x"`), as
// reflect.StructTag.Lookup gives it, or nullopt.
std::optional<std::string> StructTagLookup(std::string_view tag, std::string_view key);

}  // namespace gointerp::lib
