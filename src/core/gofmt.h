// core/gofmt.h: Go's text formatting (fmt, strconv, unicode/utf8) in C++.
//
// Defines:
//   - UTF-8 helpers with Go's semantics: `DecodeRune` (utf8.DecodeRuneInString),
//     `AppendRune` (utf8.AppendRune), `IsLetter` (unicode.IsLetter), `IsPrint`
//     (strconv.IsPrint);
//   - quoting: `Quote`/`AppendQuote` (strconv.Quote), `QuoteToASCII`,
//     `QuoteToGraphic`, `QuoteRune` (strconv.QuoteRune) and its ASCII and
//     graphic forms, `IsGraphic`;
//   - `FormatFloat`/`AppendFloat` (strconv.FormatFloat, all its formats);
//   - `Sprintf` and `Errorf` with Go's verbs (see below);
//   - `GoTypeName<T>`, the trait naming a C++ type as Go would print it for %T.
//
// Sprintf/Errorf verbs and flags (one value under one verb is formatted by
// VerbPrinter, core/gofmt_verb.h, which the Go interpreter's fmt shares):
//   %v %s %d %x %X %o %O %b %c %q %U %t %e %E %f %F %g %G %T %w %%, the flags
//   '-' '+' '#' ' ' '0', a decimal width and a decimal precision ("%5s",
//   "%02d", "%.3f", "%-8q"). Explicit argument indexes ("%[2]d") and '*'
//   widths are not supported. Mistakes print as Go prints them:
//   "%!d(MISSING)", "%!(EXTRA int=1, string=a)", "%!d(string=hi)",
//   "%!(NOVERB)".
//   Argument kinds and their verbs:
//     integers (any width, signed or unsigned; `char` is a rune): v d x X o O b c q U
//     bool: v t
//     double, float: v e E f F g G b x X
//     std::string, std::string_view, const char*: v s q x X
//     core::Bytes and std::vector<uint8_t> (Go's []byte): v d ("[1 2 3]"), s, q, x, X
//     core::Error: v s q x X print its message; an empty Error is Go's nil
//       error ("<nil>" for %v, "%!s(<nil>)" for %s); %w in Errorf prints the
//       message and makes the result wrap it, so `Is` finds it through the
//       result (in Sprintf, or a second %w, it is a bad verb as in Go)
//     any type with `String()` (core::IP among them): v s q x X on that text
//     std::vector<T> of the above: "[a b c]", each element with the verb
//   A `Duration` is a plain int64 here: format it with `FormatDuration`.
//   Known differences from Go, all in texts of misused verbs: a bad verb on
//   an Error prints "&{message}" for its value, one on a String() type its
//   String() text, where Go prints the underlying struct.
//
// Unicode classes come from utf8proc (its Unicode version may be newer than
// the Go release being matched; only characters assigned since then differ).
//
// Thread safety: all functions are reentrant.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"

namespace core {

class IP;

// ---- UTF-8 ---------------------------------------------------------------

inline constexpr char32_t kRuneError = 0xFFFD;
inline constexpr char32_t kMaxRune = 0x10FFFF;

struct DecodedRune {
  char32_t rune;
  size_t size;
};

// The first UTF-8 sequence of `s`, as Go's utf8.DecodeRuneInString: for an
// empty `s` {kRuneError, 0}; for an invalid or truncated sequence, a
// surrogate or an overlong form {kRuneError, 1}.
DecodedRune DecodeRune(std::string_view s) noexcept;

// Appends the UTF-8 form of `r`; surrogates and values above kMaxRune are
// written as U+FFFD (as Go's utf8.AppendRune).
void AppendRune(std::string& out, char32_t r);

// Go's unicode.IsLetter: a rune of a letter category (Lu, Ll, Lt, Lm, Lo);
// false above kMaxRune.
bool IsLetter(char32_t r) noexcept;

// Go's strconv.IsPrint: letters, marks, numbers, punctuation, symbols and the
// ASCII space. Other spaces, controls, surrogates and unassigned code points
// are not printable.
bool IsPrint(char32_t r) noexcept;

// Go's unicode.IsSpace: the Latin-1 spaces \t \n \v \f \r, space, U+0085,
// U+00A0, and above Latin-1 the Unicode space separators (Zs, Zl, Zp).
bool IsSpace(char32_t r) noexcept;

// Go's strings.TrimSpace: `s` without the white space (IsSpace) at both ends;
// bytes of invalid UTF-8 are never trimmed.
std::string_view TrimSpace(std::string_view s) noexcept;
// The same at one end only (Go's TrimLeftFunc/TrimRightFunc with IsSpace).
std::string_view TrimLeftSpace(std::string_view s) noexcept;
std::string_view TrimRightSpace(std::string_view s) noexcept;

// ---- Quoting -------------------------------------------------------------

// Go's strconv.Quote: a double-quoted literal with \a \b \f \n \r \t \v \\ \"
// escapes, \xNN for bytes of invalid UTF-8 and control runes below U+0020 or
// U+007F, \uNNNN / \UNNNNNNNN for other non-printable runes; printable runes
// stay as UTF-8.
std::string Quote(std::string_view s);
void AppendQuote(std::string& out, std::string_view s);
// Go's strconv.QuoteToASCII: as Quote, but every non-ASCII rune escaped.
std::string QuoteToASCII(std::string_view s);
// Go's strconv.QuoteToGraphic: as Quote, but the spaces IsGraphic takes
// (U+00A0, U+2000 and the like) are kept as they are.
std::string QuoteToGraphic(std::string_view s);
// Go's strconv.IsGraphic: IsPrint, or one of the Unicode spaces of category Zs.
bool IsGraphic(char32_t r) noexcept;
// Go's strconv.QuoteRune: a single-quoted rune literal; values above kMaxRune
// and surrogates print as U+FFFD.
std::string QuoteRune(char32_t r);
// Go's strconv.QuoteRuneToASCII and QuoteRuneToGraphic.
std::string QuoteRuneToASCII(char32_t r);
std::string QuoteRuneToGraphic(char32_t r);
// Go's strconv.CanBackquote.
bool CanBackquote(std::string_view s) noexcept;

// Go's strconv.ErrSyntax.
inline const Error ErrSyntax{"invalid syntax"};
// Go's strconv.Unquote: the text that the double-quoted, backquoted or
// single-quoted literal `s` denotes (escapes \a \b \f \n \r \t \v \\, the
// quote's own, \xNN, octal \NNN up to 255, \uNNNN and \UNNNNNNNN of valid
// runes; carriage returns dropped from a backquoted one). ErrSyntax for
// anything that is not exactly one such literal.
Result<std::string> Unquote(std::string_view s);

// ---- Floating point ------------------------------------------------------

// Go's strconv.FormatFloat for fmt 'e', 'E', 'f', 'g', 'G', 'b' (decimal
// mantissa, binary exponent), 'x' and 'X' (hexadecimal mantissa, binary
// exponent). `prec` is the number of digits after the point ('e', 'f', 'x')
// or of significant digits ('g'), or -1 for the fewest digits that read back
// as the same value of `bitSize` bits (32 or 64; with 32, `f` is first
// rounded to float); 'b' ignores it. NaN and
// infinities print as "NaN", "+Inf", "-Inf". Any other `fmt` gives "%" and
// the character, as Go does for unknown formats.
std::string FormatFloat(double f, char fmt, int prec, int bitSize);
void AppendFloat(std::string& out, double f, char fmt, int prec, int bitSize);

// ---- Go type names -------------------------------------------------------

namespace gofmt_internal {
template <class T>
constexpr std::string_view DefaultTypeName() {
  if constexpr (std::is_same_v<T, bool>) {
    return "bool";
  } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char32_t>) {
    return "int32";  // a rune
  } else if constexpr (std::is_same_v<T, int>) {
    return "int";
  } else if constexpr (std::is_same_v<T, unsigned>) {
    return "uint";
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return sizeof(T) == 1 ? "int8" : sizeof(T) == 2 ? "int16" : sizeof(T) == 4 ? "int32" : "int64";
  } else if constexpr (std::is_integral_v<T>) {
    return sizeof(T) == 1 ? "uint8" : sizeof(T) == 2 ? "uint16" : sizeof(T) == 4 ? "uint32" : "uint64";
  } else if constexpr (std::is_same_v<T, float>) {
    return "float32";
  } else if constexpr (std::is_floating_point_v<T>) {
    return "float64";
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return "string";
  } else {
    return "?";
  }
}
}  // namespace gofmt_internal

// The name %T prints for a T. Specialise it for own types:
//   template <> struct core::GoTypeName<Foo> { static constexpr std::string_view value = "pkg.Foo"; };
template <class T>
struct GoTypeName {
  static constexpr std::string_view value = gofmt_internal::DefaultTypeName<T>();
};
template <>
struct GoTypeName<Error> {
  // An Error that wraps another prints as "*fmt.wrapError" instead.
  static constexpr std::string_view value = "*errors.errorString";
};
template <>
struct GoTypeName<Bytes> {
  static constexpr std::string_view value = "[]uint8";
};
template <>
struct GoTypeName<IP> {
  static constexpr std::string_view value = "net.IP";
};

// The readable C++ name of a type (the compiler's name when it cannot be
// demangled).
std::string Demangle(const std::type_info& ti);

// The readable form of a mangled C++ symbol or type name ("_ZN1a1bEv" ->
// "a::b()"); `mangled` itself when it cannot be demangled. Allocates: not
// for signal handlers.
std::string Demangle(const char* mangled);

// GoTypeName's name when one is set for T, else the readable C++ name.
template <class T>
std::string TypeName() {
  if constexpr (GoTypeName<T>::value != std::string_view("?")) {
    return std::string(GoTypeName<T>::value);
  } else {
    return Demangle(typeid(T));
  }
}

// ---- Sprintf / Errorf ----------------------------------------------------

namespace gofmt_internal {

enum class Kind : uint8_t { kInt, kBool, kFloat, kString, kError, kBytes, kStringer, kList };

struct Arg;
using EmitFn = void (*)(void* ctx, const Arg& elem);

// One argument, type-erased. Views into the caller's objects, which outlive
// the call.
struct Arg {
  Kind kind;
  bool is_signed = false;   // kInt
  int float_bits = 64;      // kFloat
  std::string_view type;    // %T
  uint64_t u = 0;           // kInt (two's complement bits for signed), kBool
  double f = 0;             // kFloat
  std::string_view s;       // kString, kBytes
  const void* obj = nullptr;                         // kError (an Error), kStringer, kList
  std::string (*to_string)(const void*) = nullptr;   // kStringer
  void (*each)(const void* obj, EmitFn emit, void* ctx) = nullptr;  // kList
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept HasString = requires(const T& t) {
  { t.String() } -> std::convertible_to<std::string>;
};

template <class T>
Arg MakeArg(const T& v);

template <class V>
void EachElement(const void* obj, EmitFn emit, void* ctx) {
  for (const auto& e : *static_cast<const V*>(obj)) {
    emit(ctx, MakeArg<std::remove_cvref_t<typename V::value_type>>(e));
  }
}

template <class T>
std::string_view ListTypeName() {
  if constexpr (std::is_same_v<T, Error>) {
    return "[]error";  // a list of errors holds the interface type
  } else {
    static const std::string name = "[]" + std::string(GoTypeName<T>::value);
    return name;
  }
}

template <class T>
Arg MakeArg(const T& v) {
  Arg a{};
  if constexpr (std::is_same_v<T, bool>) {
    a.kind = Kind::kBool;
    a.u = v ? 1 : 0;
  } else if constexpr (std::is_integral_v<T>) {
    a.kind = Kind::kInt;
    a.is_signed = std::is_signed_v<T>;
    a.u = a.is_signed ? static_cast<uint64_t>(static_cast<int64_t>(v)) : static_cast<uint64_t>(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    a.kind = Kind::kFloat;
    a.f = static_cast<double>(v);
    a.float_bits = std::is_same_v<T, float> ? 32 : 64;
  } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
    a.kind = Kind::kString;
    if (v != nullptr) a.s = std::string_view(v);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    a.kind = Kind::kString;
    a.s = std::string_view(v);
  } else if constexpr (std::is_same_v<T, Error>) {
    a.kind = Kind::kError;
    a.obj = &v;
  } else if constexpr (std::is_same_v<T, Bytes>) {
    a.kind = Kind::kBytes;
    a.s = v.view();
    a.u = v.IsNil() ? 0 : 1;
  } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
    a.kind = Kind::kBytes;
    a.s = AsString(v);
    a.u = 1;
    a.type = GoTypeName<Bytes>::value;
    return a;
  } else if constexpr (HasString<T>) {
    a.kind = Kind::kStringer;
    a.obj = &v;
    a.to_string = [](const void* p) -> std::string { return static_cast<const T*>(p)->String(); };
  } else if constexpr (IsVector<T>::value) {
    a.kind = Kind::kList;
    a.obj = &v;
    a.each = &EachElement<T>;
    a.type = ListTypeName<std::remove_cvref_t<typename T::value_type>>();
    return a;
  } else {
    static_assert(!sizeof(T), "core::Sprintf: this type cannot be printed (give it a String() method)");
  }
  a.type = GoTypeName<T>::value;
  return a;
}

// The formatter behind Sprintf and Errorf. With `wrap` set (Errorf), a %w
// argument is stored into *wrapped.
std::string Format(std::string_view format, std::span<const Arg> args, bool wrap, Error* wrapped);

}  // namespace gofmt_internal

// Go's fmt.Sprintf for the verbs and argument kinds listed at the top.
template <class... Args>
std::string Sprintf(std::string_view format, const Args&... args) {
  const gofmt_internal::Arg list[sizeof...(Args) + 1] = {gofmt_internal::MakeArg(args)..., {}};
  return gofmt_internal::Format(format, std::span(list, sizeof...(Args)), false, nullptr);
}

// Go's fmt.Errorf: an error with the Sprintf text. With one %w whose argument
// is a non-empty Error, the result wraps that error (`Unwrap`, `Is`).
template <class... Args>
Error Errorf(std::string_view format, const Args&... args) {
  const gofmt_internal::Arg list[sizeof...(Args) + 1] = {gofmt_internal::MakeArg(args)..., {}};
  Error wrapped;
  std::string text = gofmt_internal::Format(format, std::span(list, sizeof...(Args)), true, &wrapped);
  if (wrapped) return Error(std::move(text), std::move(wrapped));
  return Error(std::move(text));
}

}  // namespace core
