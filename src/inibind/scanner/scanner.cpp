/*
 * Turns configuration text into tokens one at a time: next moves ch_ to the next decoded character
 * and records line starts, and Scan skips blanks and picks a token from ch_. An '=' sets nextVal_,
 * so the following Scan reads the rest of the line as one value. Lexical problems go to the
 * handler given to Init and are counted in ErrorCount, and scanning carries on. Init must come
 * before Scan; IdentMode may switch the identifier rules between calls.
 */
#include "inibind/scanner/scanner.h"

#include <utf8proc.h>

#include "core/gofmt.h"

namespace inibind::scanner {

namespace {

bool isDigit(int32_t ch) {
  return ('0' <= ch && ch <= '9') || (ch >= 0x80 && utf8proc_category(ch) == UTF8PROC_CATEGORY_ND);
}

bool isBlank(int32_t ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

}  // namespace

core::Error Scanner::Init(token::File* file, std::string_view src, ErrorHandler handler, unsigned mode) {
  // The file must describe exactly this text, because positions are computed from offsets into
  // src.
  if (file == nullptr || file->Size() != static_cast<int64_t>(src.size())) {
    return core::Errorf("file size (%d) does not match src len (%d)", file == nullptr ? int64_t{-1} : file->Size(),
                        src.size());
  }
  file_ = file;
  src_ = src;
  err_ = std::move(handler);
  mode_ = mode;
  regexIdent_ = false;
  // Starting from a space rather than a line feed keeps the first next call from adding a line at
  // offset 0; that call then loads the first character.
  ch_ = ' ';
  offset_ = 0;
  rdOffset_ = 0;
  nextVal_ = false;
  ErrorCount = 0;
  next();
  return {};
}

core::Error Scanner::IdentMode(std::string_view mode) {
  if (mode == "regex") {
    regexIdent_ = true;
  } else if (mode == "default") {
    regexIdent_ = false;
  } else {
    return core::Errorf("invalid ident (%s) provided", mode);
  }
  return {};
}

void Scanner::error(int64_t offset, std::string_view msg) {
  if (err_) {
    token::Position pos;
    // An offset outside the file gives an empty position, so the handler still receives the
    // message.
    if (offset >= 0 && offset <= file_->Size()) pos = file_->OffsetPosition(offset);
    err_(pos, msg);
  }
  ErrorCount++;
}

void Scanner::next() {
  if (rdOffset_ < static_cast<int64_t>(src_.size())) {
    offset_ = rdOffset_;
    // A new line starts at the offset just after each line feed, and it is recorded when the
    // scanner steps past that feed.
    if (ch_ == '\n') file_->AddLine(offset_);
    int32_t r = static_cast<unsigned char>(src_[static_cast<size_t>(rdOffset_)]);
    int64_t w = 1;
    if (r == 0) {
      error(offset_, "illegal character NUL");
    } else if (r >= 0x80) {
      auto d = core::DecodeRune(src_.substr(static_cast<size_t>(rdOffset_)));
      r = static_cast<int32_t>(d.rune);
      w = static_cast<int64_t>(d.size);
      // An invalid byte is reported and consumed alone, leaving ch_ as the replacement rune.
      if (d.rune == core::kRuneError && d.size == 1) error(offset_, "illegal UTF-8 encoding");
    }
    rdOffset_ += w;
    ch_ = r;
  } else {
    offset_ = static_cast<int64_t>(src_.size());
    if (ch_ == '\n') file_->AddLine(offset_);
    // ch_ is -1 at the end and offset_ stays at the text size, so further calls keep returning the
    // end.
    ch_ = -1;
  }
}

bool Scanner::letter(char32_t ch) const { return core::IsLetter(ch) || (regexIdent_ && ch == '_'); }

std::string Scanner::scanIdentifier() {
  const int64_t offs = offset_;
  while (ch_ >= 0 && (letter(static_cast<char32_t>(ch_)) || isDigit(ch_) || ch_ == '-')) next();
  return std::string(src_.substr(static_cast<size_t>(offs), static_cast<size_t>(offset_ - offs)));
}

// After a backslash: admits a double quote or a backslash, and in values also
// "n" and "t". Anything else is reported and left unconsumed.
bool Scanner::scanEscape(bool value) {
  const int32_t c = ch_;
  if (c == '"' || c == '\\' || (value && (c == 'n' || c == 't'))) {
    next();
    return true;
  }
  error(offset_, "unknown escape sequence");
  return false;
}

std::string Scanner::scanString() {
  // Scan has already consumed the opening quote, and the literal keeps both quotes for unquote.
  const int64_t offs = offset_ - 1;  // the opening quote
  for (;;) {
    const int32_t c = ch_;
    if (c == '\n' || c < 0) {
      error(offs, "string not terminated");
      break;
    }
    next();
    if (c == '"') break;
    // Escapes are only checked here; the backslash stays in the literal, and \n or \t are reported
    // because value is false.
    if (c == '\\') scanEscape(false);
  }
  return std::string(src_.substr(static_cast<size_t>(offs), static_cast<size_t>(offset_ - offs)));
}

std::string Scanner::scanComment() {
  const int64_t offs = offset_ - 1;  // the "#" or ";"
  while (ch_ != '\n' && ch_ >= 0) next();
  return std::string(src_.substr(static_cast<size_t>(offs), static_cast<size_t>(offset_ - offs)));
}

// A value that starts with a backtick: everything up to the next backtick,
// returned double-quoted with backslashes and double quotes escaped.
std::string Scanner::scanRawValue() {
  const int64_t offs = offset_;  // the opening backtick
  next();
  // A raw value may span lines and ends only at the next backtick.
  while (ch_ != '`') {
    if (ch_ < 0) {
      error(offs, "raw string not terminated");
      return "";
    }
    next();
  }
  std::string_view content = src_.substr(static_cast<size_t>(offs + 1), static_cast<size_t>(offset_ - offs - 1));
  next();  // the closing backtick
  std::string lit;
  lit.reserve(content.size() + 2);
  lit += '"';
  // Re-escaping lets unquote return the content unchanged; a"b becomes "a\"b".
  for (char c : content) {
    if (c == '\\' || c == '"') lit += '\\';
    lit += c;
  }
  lit += '"';
  return lit;
}

std::string Scanner::scanValString() {
  if (ch_ == '`') return scanRawValue();
  const int64_t offs = offset_;
  bool inQuote = false;
  bool hasCR = false;
  int64_t end = offs;
  // Outside quotes the value ends at a line feed, ';', '#' or the end of input; inside quotes only
  // an error ends it.
  while (inQuote || (ch_ >= 0 && ch_ != '\n' && ch_ != ';' && ch_ != '#')) {
    const int32_t c = ch_;
    next();
    if (c == '\\' && !inQuote) {
      if (ch_ == '\r') {
        hasCR = true;
        next();
      }
      if (ch_ != '\n' && ch_ != '"') {
        error(offs, "unquoted '\\' must be followed by new line or double quote");
        break;
      }
      next();
    } else if (c == '\\') {
      scanEscape(true);
    } else if (c == '"') {
      inQuote = !inQuote;
    } else if (c == '\r') {
      hasCR = true;
    } else if (c < 0 || (inQuote && c == '\n')) {
      error(offs, "string not terminated");
      break;
    }
    if (inQuote || !isBlank(c)) end = offset_;
  }
  std::string lit(src_.substr(static_cast<size_t>(offs), static_cast<size_t>(end - offs)));
  // Every CR is removed, including those inside quotes.
  if (hasCR) std::erase(lit, '\r');
  return lit;
}

ScanResult Scanner::Scan() {
  ScanResult r;
  for (;;) {
    while (isBlank(ch_)) next();
    r.pos = file_->PosOf(offset_);
    if (offset_ > file_->Size()) {
      r.pos = token::NoPos;
      r.err = token::ErrIllegalFileOffset;
      return r;
    }
    // After '=' the result is always a value, even an empty one when the line ends right after it.
    if (nextVal_) {
      r.lit = scanValString();
      r.tok = token::STRING;
      nextVal_ = false;
      return r;
    }
    const int32_t c = ch_;
    if (c >= 0 && letter(static_cast<char32_t>(c))) {
      r.lit = scanIdentifier();
      r.tok = token::IDENT;
      return r;
    }
    const int64_t at = offset_;
    next();
    switch (c) {
      case -1:
        r.tok = token::EOF_;
        return r;
      case '\n':
        r.tok = token::EOL;
        return r;
      case '"':
        r.tok = token::STRING;
        r.lit = scanString();
        return r;
      case '#':
      case ';': {
        std::string lit = scanComment();
        // Without ScanComments the comment is consumed and the loop moves on to the next token.
        if ((mode_ & ScanComments) == 0) continue;  // skipped
        r.tok = token::COMMENT;
        r.lit = std::move(lit);
        return r;
      }
      case '=':
        r.tok = token::ASSIGN;
        nextVal_ = true;
        return r;
      case '[':
        r.tok = token::LBRACK;
        return r;
      case ']':
        r.tok = token::RBRACK;
        return r;
      default:
        // The illegal character is reported at its own offset and handed back as the literal of an
        // ILLEGAL token.
        error(at, core::Sprintf("illegal character %#U", static_cast<char32_t>(c)));
        r.tok = token::ILLEGAL;
        core::AppendRune(r.lit, static_cast<char32_t>(c));
        return r;
    }
  }
}

}  // namespace inibind::scanner
