// inibind/inibind.h: reads configuration texts in the system's INI dialect
// into records.
//
//   [Global]
//   Ingest-Secret = "s3cret"            ; a comment
//   Cleartext-Backend-Target = 10.0.0.1 # keys that repeat fill a list
//   Cleartext-Backend-Target = 10.0.0.2
//   Disable-Self-Ingest                 # a key alone: true for a boolean
//   [Stream "system"]
//   Tag-Name = syslog
//
// The record describes its fields with INIBIND_FIELDS (schema.h). Reading
// runs two passes over the text: the first binds plain sections, the second
// sections of named records (SectionMap fields), so that a "Default-Stream"
// record read in the first pass can seed every `Stream` record of the second.
//
// Errors: every error that ends reading carries its position, "3:17: ...".
// Data that no field takes (an unknown section or key) does not end reading:
// such warnings are gathered over the whole text and returned together as
// one error, "warning:\n<text>\n" or "warnings:\n<text>\n<text>\n", that
// wraps ErrWarnings. A fatal error is returned alone and leaves the record
// with whatever was bound before it.
//
// Thread safety: a read keeps its state in the call and writes only the
// given record; reads into different records may run at once.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "core/error.h"
#include "core/io.h"
#include "inibind/idxer.h"
#include "inibind/ordered_map.h"
#include "inibind/schema.h"

namespace inibind {

inline const core::Error ErrInvalidEscapeSequence{"invalid escape sequence"};
inline const core::Error ErrMissingEndQuote{"missing end quote"};
inline const core::Error ErrUservarStructShouldOnlyHaveOneField{
    "uservar struct should only have one field besides Idxer"};
inline const core::Error ErrUservarStructShouldHaveSingleMapField{
    "uservar struct should have a single map[inibind.Idx]*... field"};
inline const core::Error ErrConfigNotPointer{"config must be a pointer to a struct"};
inline const core::Error ErrDuplicateRawKey{"duplicate key in raw section"};
// A reader returned nothing and no error a hundred times in a row.
inline const core::Error ErrNoProgress{"multiple Read calls return no data or error"};
// Wrapped by the warning list that a read returns when some data found no
// field (and nothing worse happened).
inline const core::Error ErrWarnings{"configuration data that no field takes"};

// Reads `text` into the record. No error, a fatal error with its position,
// or the warning list (wrapping ErrWarnings).
core::Error ReadStringInto(RecordRef rec, std::string_view text);
// Reads `r` to its end (a read error is returned unchanged), then as
// ReadStringInto.
core::Error ReadInto(RecordRef rec, core::Reader& r);

// A null record gives ErrConfigNotPointer.
template <Record T>
core::Error ReadStringInto(T* rec, std::string_view text) {
  return ReadStringInto(rec == nullptr ? RecordRef{} : RecordRef::Of(rec), text);
}
template <Record T>
core::Error ReadInto(T* rec, core::Reader& r) {
  return ReadInto(rec == nullptr ? RecordRef{} : RecordRef::Of(rec), r);
}

// Decodes a scanned value or subsection name: double quotes are dropped
// wherever they stand, \\ \" \n \t are escapes, a backslash before a line
// feed outside quotes joins the lines. ErrMissingEndQuote or
// ErrInvalidEscapeSequence otherwise.
std::expected<std::string, core::Error> unquote(std::string_view s);

}  // namespace inibind
