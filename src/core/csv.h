// core/csv.h: the first record of a CSV text, as Go's encoding/csv reads it
// with a comma separator, leading white space of fields trimmed and any
// number of fields per record.
//
// Fields in double quotes follow RFC 4180: a doubled quote stands for one,
// a quoted field may hold separators and line breaks. Empty lines before
// the record are skipped; "\r\n" counts as "\n", and a "\r" right before the
// end of the text is dropped. Errors (no record is returned): empty text
// (or only empty lines), a quote inside an unquoted field, text after the
// closing quote of a field, a quoted field never closed.
//
// Thread safety: a plain function.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// Reads the first record of `text` into `fields` (reused; cleared first).
// False on an error or when there is no record.
bool ReadCSVFirstRecord(std::string_view text, std::vector<std::string>& fields, char32_t comma = ',');

}  // namespace core
