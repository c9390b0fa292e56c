// inibind/scanner/scanner.h: cuts an INI text into tokens.
//
// The dialect: section headers "[name]" or `[name "sub"]`, key lines
// "key = value" or "key" alone, comments from "#" or ";" to the end of the
// line. After "=" the rest of the line is one value token (`STRING`):
// blanks around it are dropped, quoted stretches keep theirs, "#" and ";"
// only end it outside quotes, a backslash at the end of a line continues it,
// and a value that starts with a backtick runs verbatim to the next backtick
// (handed on in double-quoted form, so that unquoting gives it back).
// Quotes and escapes stay in the literal; the reader decodes them.
//
// Lexical errors never stop the scanner: each goes to the error handler with
// its position and counts in `ErrorCount`.
//
// Thread safety: a Scanner belongs to one task.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/error.h"
#include "inibind/scanner/errors.h"
#include "inibind/token/token.h"

namespace inibind::scanner {

// Called once for every lexical error.
using ErrorHandler = std::function<void(const token::Position&, std::string_view msg)>;

// Scanner options.
enum Mode : unsigned {
  ScanComments = 1,  // return comments as COMMENT tokens instead of skipping them
};

// One token: where it starts, its kind, its literal (for IDENT, STRING,
// COMMENT and ILLEGAL), and an error value (ErrIllegalFileOffset only).
struct ScanResult {
  token::Pos pos = token::NoPos;
  token::Token tok = token::ILLEGAL;
  std::string lit;
  core::Error err;
};

class Scanner {
 public:
  // Prepares the scanner over `src`, which must stay alive while it is used
  // and be exactly file->Size() bytes long ("file size (%d) does not match
  // src len (%d)" otherwise). `handler` may be empty.
  core::Error Init(token::File* file, std::string_view src, ErrorHandler handler, unsigned mode);

  // The next token.
  ScanResult Scan();

  // "regex" lets identifiers contain and begin with "_"; "default" does not.
  // Any other text fails with "invalid ident (%s) provided" and changes
  // nothing.
  core::Error IdentMode(std::string_view mode);

  // Number of errors reported so far.
  int ErrorCount = 0;

 private:
  void next();
  void error(int64_t offset, std::string_view msg);
  bool letter(char32_t ch) const;
  std::string scanIdentifier();
  std::string scanString();
  std::string scanComment();
  std::string scanValString();
  std::string scanRawValue();
  bool scanEscape(bool value);

  token::File* file_ = nullptr;
  std::string_view src_;
  ErrorHandler err_;
  unsigned mode_ = 0;
  int32_t ch_ = ' ';  // current character; -1 at the end of the text
  int64_t offset_ = 0;
  int64_t rdOffset_ = 0;
  bool nextVal_ = false;
  bool regexIdent_ = false;
};

}  // namespace inibind::scanner
