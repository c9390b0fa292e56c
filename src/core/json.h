// core/json.h: the byte-exact text forms of Go's encoding/json for strings,
// byte lists (base64) and floating-point numbers.
//
// These are the pieces a JSON document writer needs to produce the same bytes
// as Go's json.Marshal: strings with HTML-safe escaping, []byte as padded
// standard base64, and numbers in Go's float layout. Whole documents are
// written by the caller (or by a JSON library through these helpers).
//
// Thread safety: all functions are reentrant.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"

namespace core {

// The deepest nesting of arrays and objects a JSON document read from
// outside (a peer, a cache file) may have; the documents exchanged are
// nearly flat, and a reader spends time and memory on every level.
inline constexpr size_t kMaxJSONDepth = 256;
inline const Error ErrJSONTooDeep{"json: document nested more than 256 levels deep"};

// ErrJSONTooDeep when arrays and objects in the JSON text `s` nest deeper
// than kMaxJSONDepth (brackets inside strings do not count), else no error.
// One pass over the bytes, stopping at the first level too deep; the text is
// not otherwise checked, which is left to the reader that follows.
[[nodiscard]] Error CheckJSONDepth(std::string_view s) noexcept;

// Appends `s` as a quoted JSON string exactly as Go's json.Marshal writes it:
// `"` and `\` backslashed; \n \r \t; other bytes below 0x20 and the HTML
// characters < > & as \u00XX (lower-case hex); U+2028 and U+2029 as \u2028
// and \u2029; each byte of invalid UTF-8 as \ufffd; everything else as is.
void AppendJSONString(std::string& out, std::string_view s);
std::string JSONString(std::string_view s);

// Standard base64 with padding (Go's base64.StdEncoding), as json.Marshal
// writes a []byte (inside quotes, which the caller adds).
void AppendBase64(std::string& out, std::span<const uint8_t> b);
std::string Base64(std::span<const uint8_t> b);

// Decodes standard padded base64 as Go's base64.StdEncoding.DecodeString:
// "\r" and "\n" are skipped anywhere; a missing or misplaced "=", a byte
// outside the alphabet, a final group of one character or data after the
// padding is an error (nullopt). Unused low bits of the last group are not
// checked (Go's non-strict mode).
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view s);

// Appends a float64 as json.Marshal writes it: the shortest digits that read
// back as `f`, in plain decimal, or in exponent form ("1e-7", "1.5e+21") when
// |f| is below 1e-6 or at least 1e21. Returns false and appends nothing for
// NaN and infinities, which JSON cannot hold.
[[nodiscard]] bool AppendJSONFloat(std::string& out, double f);
// The same for a float32 (shortest digits for float32, cut-offs compared in
// float32).
[[nodiscard]] bool AppendJSONFloat32(std::string& out, float f);

// The length of the run of plain string bytes at the start of [p, end):
// bytes that are neither '"' nor '\\' nor control bytes (below 0x20).
// Sixteen bytes at a time with SSE2, then eight: each byte of a word is
// tested exactly (below 0x20, equal to either special byte) without borrows
// between bytes, so the first special byte's place in the word is read off
// the test's bits.
size_t JSONPlainRun(const uint8_t* p, const uint8_t* end) noexcept;

// Go's json.Valid: `s` is exactly one JSON value with optional blanks
// (space, tab, line feed, carriage return) around it. Strings may hold any
// byte from 0x20 up (invalid UTF-8 included) and the escapes \" \\ \/ \b
// \f \n \r \t \uXXXX; numbers follow JSON's grammar; nesting deeper than
// 10000 levels is invalid. One pass, no allocation.
bool ValidJSON(std::string_view s) noexcept;

// Where an object or array lies in a document: [start, end) in bytes.
struct JSONSpan {
  uint32_t start;
  uint32_t end;
};

// ValidJSON that also gives, when `s` is valid, the span of each object and
// array of at least `minBytes` bytes, ordered by start, so that a reader
// going over the document again can step over them without reading them.
// `spans` is emptied first (and left empty for invalid input or documents
// of 4 GiB and more). Nested containers each have a span, so there can be
// one span per two bytes of input (8 bytes each), not one per `minBytes`.
bool ValidJSONSpans(std::string_view s, size_t minBytes, std::vector<JSONSpan>& spans);

}  // namespace core
