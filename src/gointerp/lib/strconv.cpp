// Package strconv: parsing and formatting natively; NumError and the
// Append* helpers in Go.
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "core/gofmt.h"
#include "core/strconv.h"
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// The outcome codes of the Go side (parseOK ...) are core::NumErr's values.
int64_t Code(core::NumErr e) { return static_cast<int64_t>(e); }

// A base or bit size from the program as an int; one beyond int's range
// becomes -1, which the parsers refuse as they refuse the value itself.
int Narrow(int64_t x) { return x < INT32_MIN || x > INT32_MAX ? -1 : static_cast<int>(x); }

// parseUint(s string, base int, bitSize int) (uint64, int)
void ParseUint(Task*, Slot* a, Slot* r, const void*) {
  const core::ParsedNum<uint64_t> p = core::ParseUint(Str(a), Narrow(a[3].i), Narrow(a[4].i));
  r[0].u = p.value;
  r[1].i = Code(p.err);
}

void ParseIntCode(Slot* a, Slot* r) {
  const core::ParsedNum<int64_t> p = core::ParseInt(Str(a), Narrow(a[3].i), Narrow(a[4].i));
  r[0].i = p.value;
  r[1].i = Code(p.err);
}

// parseInt(s string, base int, bitSize int) (int64, int)
void ParseInt(Task*, Slot* a, Slot* r, const void*) { ParseIntCode(a, r); }

// ParseInt(s string, base int, bitSize int) (int64, error)
void ParseIntN(Task* t, Slot* a, Slot* r, const void*) {
  Slot out[2] = {};
  ParseIntCode(a, out);
  if (out[1].i != Code(core::NumErr::kNone)) {
    (void)native::CallSlow(t, a, r);
    return;
  }
  r[0] = out[0];
}

// Atoi(s string) (int, error)
void AtoiN(Task* t, Slot* a, Slot* r, const void*) {
  Slot args[5] = {a[0], a[1], a[2]};
  args[3].i = 10;
  Slot out[2] = {};
  ParseIntCode(args, out);
  if (out[1].i != Code(core::NumErr::kNone)) {
    (void)native::CallSlow(t, a, r);
    return;
  }
  r[0] = out[0];
}

// parseFloat(s string, bitSize int) (float64, int)
void ParseFloat(Task*, Slot* a, Slot* r, const void*) {
  const core::ParsedNum<double> p = core::ParseFloat(Str(a), a[3].i == 32 ? 32 : 64);
  r[0].f = p.value;
  r[1].i = Code(p.err);
}

std::string FormatBase(uint64_t u, bool neg, int64_t base) {
  std::string out;
  do {
    out += "0123456789abcdefghijklmnopqrstuvwxyz"[u % static_cast<uint64_t>(base)];
    u /= static_cast<uint64_t>(base);
  } while (u != 0);
  if (neg) out += '-';
  return {out.rbegin(), out.rend()};
}

void FormatInt(Task* t, Slot* a, Slot* r, const void*) {
  if (a[1].i < 2 || a[1].i > 36) {
    PanicString(t, "strconv: illegal AppendInt/FormatInt base");
    return;
  }
  bool neg = a[0].i < 0;
  SetStr(t, r, FormatBase(neg ? -a[0].u : a[0].u, neg, a[1].i));
}

void FormatUint(Task* t, Slot* a, Slot* r, const void*) {
  if (a[1].i < 2 || a[1].i > 36) {
    PanicString(t, "strconv: illegal AppendInt/FormatInt base");
    return;
  }
  SetStr(t, r, FormatBase(a[0].u, false, a[1].i));
}

void FormatFloat(Task* t, Slot* a, Slot* r, const void*) {
  if (a[3].i != 32 && a[3].i != 64) {
    PanicString(t, "strconv: illegal AppendFloat/FormatFloat bitSize");
    return;
  }
  SetStr(t, r,
         core::FormatFloat(a[0].f, static_cast<char>(a[1].u), static_cast<int>(a[2].i), static_cast<int>(a[3].i)));
}

void Quote(Task* t, Slot* a, Slot* r, const void*) { SetStr(t, r, core::Quote(Str(a))); }
void QuoteToASCII(Task* t, Slot* a, Slot* r, const void*) { SetStr(t, r, core::QuoteToASCII(Str(a))); }

char32_t ValidRune(int64_t r) {
  if (r < 0 || r > static_cast<int64_t>(core::kMaxRune) || (r >= 0xD800 && r <= 0xDFFF)) return core::kRuneError;
  return static_cast<char32_t>(r);
}

void QuoteRune(Task* t, Slot* a, Slot* r, const void*) { SetStr(t, r, core::QuoteRune(ValidRune(a[0].i))); }

void QuoteRuneToASCII(Task* t, Slot* a, Slot* r, const void*) {
  SetStr(t, r, core::QuoteRuneToASCII(ValidRune(a[0].i)));
}

void QuoteToGraphic(Task* t, Slot* a, Slot* r, const void*) { SetStr(t, r, core::QuoteToGraphic(Str(a))); }

void QuoteRuneToGraphic(Task* t, Slot* a, Slot* r, const void*) {
  SetStr(t, r, core::QuoteRuneToGraphic(ValidRune(a[0].i)));
}

void CanBackquote(Task*, Slot* a, Slot* r, const void*) { r[0].u = core::CanBackquote(Str(a)); }

// By Go 1.19's tables, as unicode's (the quoting functions' own test
// follows core's).
void IsPrint(Task*, Slot* a, Slot* r, const void*) { r[0].u = GoIsPrint(a[0].i); }

void IsGraphic(Task*, Slot* a, Slot* r, const void*) { r[0].u = GoIsGraphic(a[0].i); }

void Unquote(Task* t, Slot* a, Slot* r, const void*) {
  auto [u, err] = core::Unquote(Str(a));
  if (err) return;
  SetStr(t, r, u);
  r[3].u = 1;
}

}  // namespace

native::Package StrconvPackage() {
  return {"strconv",
          std::string(GoFile("strconv/strconv.go")),
          {
              {"parseInt", ParseInt, 5, 2},
              {"ParseInt", ParseIntN, 5, 3, nullptr, "parseIntErr"},
              {"Atoi", AtoiN, 3, 3, nullptr, "atoiErr"},
              {"parseUint", ParseUint, 5, 2},
              {"parseFloat", ParseFloat, 4, 2},
              {"FormatInt", FormatInt, 2, 3},
              {"FormatUint", FormatUint, 2, 3},
              {"FormatFloat", FormatFloat, 4, 3},
              {"Quote", Quote, 3, 3},
              {"QuoteToASCII", QuoteToASCII, 3, 3},
              {"QuoteRune", QuoteRune, 1, 3},
              {"QuoteRuneToASCII", QuoteRuneToASCII, 1, 3},
              {"QuoteToGraphic", QuoteToGraphic, 3, 3},
              {"QuoteRuneToGraphic", QuoteRuneToGraphic, 1, 3},
              {"IsGraphic", IsGraphic, 1, 1},
              {"CanBackquote", CanBackquote, 3, 1},
              {"IsPrint", IsPrint, 1, 1},
              {"unquote", Unquote, 3, 4},
          }};
}

}  // namespace gointerp::lib
