// Package varnetta/glob for plugin programs, over the C++ glob matcher: a
// compiled pattern lives in the owner of a []byte handle that the program's
// Glob value holds, and is matched in C++.
#include <memory>
#include <string>

#include "glob/glob.h"
#include "gointerp/lib/util.h"
#include "gointerp/runtime/interp.h"
#include "ingest/processors/plugin/goengine/packages.h"

namespace ingest::processors::plugin::goengine {

namespace {

namespace rt = gointerp::runtime;
using gointerp::lib::SetStr;
using gointerp::lib::Str;
using rt::Slot;
using rt::Task;

// Go source of the package, compiled with the program: the bodyless funcs compile, match and
// quoteMeta are bound by name to the natives below, and a Glob is a compiled value whose h is the
// handle those natives read.
constexpr std::string_view kGlobSource = R"(package glob

import "errors"

// Glob is a compiled pattern.
type Glob interface {
	// Match tells whether the whole text matches the pattern.
	Match(string) bool
}

// compiled holds the C++ matcher in its handle's owner.
type compiled struct {
	h []byte
}

func compile(pattern string, separators []rune) (h []byte, msg string, ok bool)
func match(h []byte, text string) bool
func quoteMeta(s string) string

func (g compiled) Match(s string) bool {
	return match(g.h, s)
}

// Compile compiles pattern; '*' and '?' do not take the separators.
func Compile(pattern string, separators ...rune) (Glob, error) {
	h, msg, ok := compile(pattern, separators)
	if !ok {
		return nil, errors.New(msg)
	}
	return compiled{h}, nil
}

// MustCompile is Compile that panics with the error.
func MustCompile(pattern string, separators ...rune) Glob {
	g, err := Compile(pattern, separators...)
	if err != nil {
		panic(err)
	}
	return g
}

// QuoteMeta puts a backslash before every special byte of s.
func QuoteMeta(s string) string {
	return quoteMeta(s)
}
)";

// compile(pattern string, separators []rune) (h []byte, msg string, ok bool)
void Compile(Task* t, Slot* a, Slot* res, const void*) {
  // Arguments take 7 slots: the pattern string in a[0..2] and the separators []rune in a[3..6]
  // (data, length, capacity, owner), each rune in a slot of its own.
  std::u32string seps;
  const auto* rs = static_cast<const Slot*>(a[3].cp);
  for (uint64_t i = 0; i < a[4].u; ++i) seps.push_back(static_cast<char32_t>(rs[i].i));
  auto g = glob::Compile(Str(a), seps);
  if (!g) {
    // Results take 8 slots: h at res[0..3], msg at res[4..6], ok at res[7]; a failure writes only
    // the message, so ok is not set and Compile returns the error.
    SetStr(t, res + 4, g.error().Message());
    return;
  }
  // The handle is a zero-length view whose owner keeps the compiled Glob alive; only its owner
  // slot res[3] is filled, and match finds the matcher there.
  core::Bytes b = core::Bytes::View(std::make_shared<const glob::Glob>(std::move(*g)), nullptr, 0);
  res[3].p = t->heap.Adopt(b);
  res[7].u = 1;
}

// match(h []byte, text string) bool
void Match(Task* t, Slot* a, Slot* res, const void*) {
  auto* o = static_cast<rt::Object*>(a[3].p);
  // A nil owner (the zero compiled value) or one whose kind is not Adopted holds no matcher, so
  // the call panics as on nil.
  if (o == nullptr || o->okind != rt::ObjKind::Adopted) {
    (void)t->PanicNil();
    return;
  }
  const auto* g = static_cast<const glob::Glob*>(reinterpret_cast<const core::Bytes*>(o->slots())->owner().get());
  res[0].u = g->Match(Str(a + 4)) ? 1 : 0;
}

void QuoteMeta(Task* t, Slot* a, Slot* res, const void*) { SetStr(t, res, glob::QuoteMeta(Str(a))); }

}  // namespace

gointerp::native::Package GlobPackage() {
  return {std::string(kGlobPath),
          std::string(kGlobSource),
          {
              {"compile", Compile, 7, 8},
              {"match", Match, 7, 1},
              {"quoteMeta", QuoteMeta, 3, 3},
          }};
}

}  // namespace ingest::processors::plugin::goengine
