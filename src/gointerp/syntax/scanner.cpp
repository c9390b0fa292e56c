/*
 * Turns Go source bytes into tokens for the parser. NextCh decodes one rune at a time and tracks
 * the 0-based line and byte column; it reports NUL bytes, bad UTF-8 and misplaced byte order
 * marks, then drops them. Next skips blanks and comments, dispatches on the first character and
 * fills the public token fields. Next copies and clears nlsemi_ on entry, and the tokens that may
 * end a statement set it again, so the newline or end of file that follows comes back as a Semi.
 * Number, the string and rune scanners and Escape report through ErrorAt or ErrorHere and record
 * failure in bad instead of stopping.
 */
#include "gointerp/syntax/scanner.h"

#include <utf8proc.h>

#include <utility>

#include "core/gofmt.h"

namespace gointerp::syntax {

namespace {

// ORing 0x20 maps 'A'..'Z' onto 'a'..'z' and leaves lower case alone, and no other value lands in
// 'a'..'z' this way, so one range test covers both cases.
constexpr bool IsLetterASCII(int32_t c) { return ('a' <= (c | 0x20) && (c | 0x20) <= 'z') || c == '_'; }
constexpr bool IsDecimal(int32_t c) { return '0' <= c && c <= '9'; }
// Meaningful only for letters; callers compare its result against lower-case letters, so 'X' and
// 'x' test alike.
constexpr int32_t Lower(int32_t c) { return c | 0x20; }
constexpr bool IsHex(int32_t c) { return IsDecimal(c) || ('a' <= Lower(c) && Lower(c) <= 'f'); }

// Go's unicode.IsDigit above ASCII: category Nd.
bool IsUnicodeDigit(char32_t r) {
  // Values past core::kMaxRune, among them -1 cast at the end of input, are refused before the
  // category lookup.
  if (r > core::kMaxRune) return false;
  return utf8proc_category(static_cast<utf8proc_int32_t>(r)) == UTF8PROC_CATEGORY_ND;
}

struct Keyword {
  std::string_view text;
  Token tok;
};
// Searched linearly by LookupKeyword; any text absent from it is an identifier.
constexpr Keyword kKeywords[] = {
    {"break", Token::Break},
    {"case", Token::Case},
    {"chan", Token::Chan},
    {"const", Token::Const},
    {"continue", Token::Continue},
    {"default", Token::Default},
    {"defer", Token::Defer},
    {"else", Token::Else},
    {"fallthrough", Token::Fallthrough},
    {"for", Token::For},
    {"func", Token::Func},
    {"go", Token::Go},
    {"goto", Token::Goto},
    {"if", Token::If},
    {"import", Token::Import},
    {"interface", Token::Interface},
    {"map", Token::Map},
    {"package", Token::Package},
    {"range", Token::Range},
    {"return", Token::Return},
    {"select", Token::Select},
    {"struct", Token::Struct},
    {"switch", Token::Switch},
    {"type", Token::Type},
    {"var", Token::Var},
};

Token LookupKeyword(std::string_view s) {
  // A cheap filter before the scan: the keywords run from 2 bytes ("go", "if") to 11
  // ("fallthrough") and start with letters from 'b' to 'v'.
  if (s.size() < 2 || s.size() > 11 || s[0] < 'b' || s[0] > 'v') return Token::None;
  for (const Keyword& k : kKeywords) {
    if (k.text == s) return k.tok;
  }
  return Token::None;
}

// The position of the first misplaced '_' in a number literal, or -1.
int InvalidSep(std::string_view x) {
  // d holds the class of the previous byte: '0' for a digit, '_' for a separator, '.' for anything
  // else. After a 0x, 0o or 0b prefix it starts at '0', so "0x_1" passes.
  int32_t x1 = ' ';
  int32_t d = '.';
  size_t i = 0;
  if (x.size() >= 2 && x[0] == '0') {
    x1 = Lower(x[1]);
    if (x1 == 'x' || x1 == 'o' || x1 == 'b') {
      d = '0';
      i = 2;
    }
  }
  for (; i < x.size(); i++) {
    int32_t p = d;
    // Examples: "1__2" fails at index 2, where a '_' follows a '_'; "1_.5" fails at 1, the '_'
    // before the point; "12_" fails at 2 through the check after the loop.
    d = x[i];
    if (d == '_') {
      if (p != '0') return static_cast<int>(i);
    } else if (IsDecimal(d) || (x1 == 'x' && IsHex(d))) {
      d = '0';
    } else {
      if (p == '_') return static_cast<int>(i) - 1;
      d = '.';
    }
  }
  if (d == '_') return static_cast<int>(x.size()) - 1;
  return -1;
}

}  // namespace

// Any base other than 2, 8 and 16 is named decimal.
std::string_view BaseName(int base) noexcept {
  switch (base) {
    case 2:
      return "binary";
    case 8:
      return "octal";
    case 16:
      return "hexadecimal";
    default:
      return "decimal";
  }
}

// The initial ch_ of ' ' with zero width lets this first NextCh read byte 0 without moving the
// line or column.
Scanner::Scanner(std::string_view src, Interner& names, ErrorFn err) : src_(src), names_(names), err_(std::move(err)) {
  NextCh();
}

void Scanner::Error(Pos at, std::string msg) {
  if (err_) err_(at, std::move(msg));
}

void Scanner::NextCh() {
  for (;;) {
    // Columns advance by the byte width of the previous character, so they count bytes, not runes;
    // after a newline the column is reset to 0.
    col_ += static_cast<uint32_t>(chw_);
    if (ch_ == '\n') {
      line_++;
      col_ = 0;
    }
    // At the end, width 0 keeps further calls from moving the column, and ch_ stays -1.
    if (r_ >= src_.size()) {
      ch_ = -1;
      chw_ = 0;
      return;
    }
    unsigned char c = static_cast<unsigned char>(src_[r_]);
    if (c < 0x80) {
      ch_ = c;
      chw_ = 1;
      r_++;
      // A NUL is reported and skipped, so no token sees it; the loop goes on with the next byte.
      if (c == 0) {
        ErrorHere("invalid NUL character");
        continue;
      }
      return;
    }
    core::DecodedRune d = core::DecodeRune(src_.substr(r_));
    ch_ = static_cast<int32_t>(d.rune);
    chw_ = d.size;
    r_ += d.size;
    // A rune error of width 1 marks a malformed byte; a correctly encoded U+FFFD is 3 bytes wide
    // and passes as an ordinary character.
    if (d.rune == core::kRuneError && d.size == 1) {
      ErrorHere("invalid UTF-8 encoding");
      continue;
    }
    // A byte order mark at the very start (line and column 0) is dropped silently; anywhere else
    // it is reported, then dropped too.
    if (d.rune == 0xFEFF) {
      if (line_ > 0 || col_ > 0) ErrorHere("invalid BOM in the middle of the file");
      continue;
    }
    return;
  }
}

void Scanner::Next() {
  // nlsemi says whether the previous token may end a statement. The member is cleared here and set
  // again only by tokens that allow it, while this local copy lives on through the goto redo after
  // comments.
  bool nlsemi = nlsemi_;
  nlsemi_ = false;
  lit = {};
  name = nullptr;
  bad = false;
redo:
  while (ch_ == ' ' || ch_ == '\t' || (ch_ == '\n' && !nlsemi) || ch_ == '\r') NextCh();

  // pos and start_ mark the first character after blanks; start_ is its byte offset, taken as r_ -
  // chw_ because r_ is already past it.
  pos = CurPos();
  start_ = r_ - chw_;
  // A non-ASCII start goes through AtIdentChar, which reports a digit or an invalid character but
  // still accepts it, so the rest is scanned as one name.
  if (IsLetterASCII(ch_) || (ch_ >= 0x80 && AtIdentChar(true))) {
    NextCh();
    Ident();
    return;
  }

  switch (ch_) {
    case -1:
      // With a pending statement end, end of file first yields a Semi with text "EOF"; nlsemi_ is
      // now false, so the next call returns EOF_.
      if (nlsemi) {
        lit = "EOF";
        tok = Token::Semi;
        break;
      }
      tok = Token::EOF_;
      break;
    // Reached only when nlsemi is set; otherwise the blank loop already skipped the newline.
    case '\n':
      NextCh();
      lit = "newline";
      tok = Token::Semi;
      break;
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      Number(false);
      break;
    case '"':
      StdString();
      break;
    case '`':
      RawString();
      break;
    case '\'':
      RuneLit();
      break;
    case '(':
      NextCh();
      tok = Token::Lparen;
      break;
    case '[':
      NextCh();
      tok = Token::Lbrack;
      break;
    case '{':
      NextCh();
      tok = Token::Lbrace;
      break;
    case ',':
      NextCh();
      tok = Token::Comma;
      break;
    case ';':
      NextCh();
      lit = "semicolon";
      tok = Token::Semi;
      break;
    case ')':
      NextCh();
      nlsemi_ = true;
      tok = Token::Rparen;
      break;
    case ']':
      NextCh();
      nlsemi_ = true;
      tok = Token::Rbrack;
      break;
    case '}':
      NextCh();
      nlsemi_ = true;
      tok = Token::Rbrace;
      break;
    case ':':
      NextCh();
      if (ch_ == '=') {
        NextCh();
        tok = Token::Define;
        break;
      }
      tok = Token::Colon;
      break;
    case '.':
      NextCh();
      if (IsDecimal(ch_)) {
        Number(true);
        break;
      }
      // Peeks at the byte after the second dot: ".." alone gives two Dot tokens, "..." one
      // DotDotDot.
      if (ch_ == '.' && r_ < src_.size() && src_[r_] == '.') {
        NextCh();
        NextCh();
        tok = Token::DotDotDot;
        break;
      }
      tok = Token::Dot;
      break;
    case '+':
      NextCh();
      op = Op::Add;
      prec = kPrecAdd;
      // op and prec are set before the form is known: "+=" keeps them for AssignOp, and "++"
      // becomes IncOp, which may end a statement.
      if (ch_ != '+') goto assignop;
      NextCh();
      nlsemi_ = true;
      tok = Token::IncOp;
      break;
    case '-':
      NextCh();
      op = Op::Sub;
      prec = kPrecAdd;
      if (ch_ != '-') goto assignop;
      NextCh();
      nlsemi_ = true;
      tok = Token::IncOp;
      break;
    case '*':
      NextCh();
      op = Op::Mul;
      prec = kPrecMul;
      if (ch_ == '=') {
        NextCh();
        tok = Token::AssignOp;
        break;
      }
      // '*' gets its own Star token, still carrying Mul and its precedence, because it also writes
      // pointer types and dereferences.
      tok = Token::Star;
      break;
    case '/':
      NextCh();
      // SkipLine stops on the newline without consuming it, so redo sees it and turns it into a
      // Semi when nlsemi is set.
      if (ch_ == '/') {
        SkipLine();
        goto redo;
      }
      if (ch_ == '*') {
        NextCh();
        SkipComment();
        if (line_ + 1 > pos.line && nlsemi) {
          // A comment spanning lines acts as a newline.
          lit = "newline";
          tok = Token::Semi;
          break;
        }
        goto redo;
      }
      op = Op::Div;
      prec = kPrecMul;
      goto assignop;
    case '%':
      NextCh();
      op = Op::Rem;
      prec = kPrecMul;
      goto assignop;
    case '&':
      NextCh();
      // "&&" has no assignment form, so it bypasses assignop; "&^" and "&^=" reuse the And
      // precedence.
      if (ch_ == '&') {
        NextCh();
        op = Op::AndAnd;
        prec = kPrecAndAnd;
        tok = Token::Operator;
        break;
      }
      op = Op::And;
      prec = kPrecMul;
      if (ch_ == '^') {
        NextCh();
        op = Op::AndNot;
      }
      goto assignop;
    case '|':
      NextCh();
      if (ch_ == '|') {
        NextCh();
        op = Op::OrOr;
        prec = kPrecOrOr;
        tok = Token::Operator;
        break;
      }
      op = Op::Or;
      prec = kPrecAdd;
      goto assignop;
    case '^':
      NextCh();
      op = Op::Xor;
      prec = kPrecAdd;
      goto assignop;
    case '<':
      NextCh();
      if (ch_ == '=') {
        NextCh();
        op = Op::Leq;
        prec = kPrecCmp;
        tok = Token::Operator;
        break;
      }
      if (ch_ == '<') {
        NextCh();
        op = Op::Shl;
        prec = kPrecMul;
        goto assignop;
      }
      // "<-" is the channel arrow, a token of its own with no op.
      if (ch_ == '-') {
        NextCh();
        tok = Token::Arrow;
        break;
      }
      op = Op::Lss;
      prec = kPrecCmp;
      tok = Token::Operator;
      break;
    case '>':
      NextCh();
      if (ch_ == '=') {
        NextCh();
        op = Op::Geq;
        prec = kPrecCmp;
        tok = Token::Operator;
        break;
      }
      if (ch_ == '>') {
        NextCh();
        op = Op::Shr;
        prec = kPrecMul;
        goto assignop;
      }
      op = Op::Gtr;
      prec = kPrecCmp;
      tok = Token::Operator;
      break;
    case '=':
      NextCh();
      if (ch_ == '=') {
        NextCh();
        op = Op::Eql;
        prec = kPrecCmp;
        tok = Token::Operator;
        break;
      }
      tok = Token::Assign;
      break;
    case '!':
      NextCh();
      if (ch_ == '=') {
        NextCh();
        op = Op::Neq;
        prec = kPrecCmp;
        tok = Token::Operator;
        break;
      }
      // A lone '!' or '~' has no binary form here, so it carries kPrecNone.
      op = Op::Not;
      prec = kPrecNone;
      tok = Token::Operator;
      break;
    case '~':
      NextCh();
      op = Op::Tilde;
      prec = kPrecNone;
      tok = Token::Operator;
      break;
    // An unknown character is reported with its code point and skipped, and scanning resumes with
    // the next character.
    default:
      ErrorHere(core::Sprintf("invalid character %#U", static_cast<uint32_t>(ch_)));
      NextCh();
      goto redo;
  }
  return;

// Shared tail of the operators that have an op= form: a following '=' makes AssignOp with op kept,
// else a plain Operator.
assignop:
  if (ch_ == '=') {
    NextCh();
    tok = Token::AssignOp;
    return;
  }
  tok = Token::Operator;
}

bool Scanner::AtIdentChar(bool first) {
  char32_t c = static_cast<char32_t>(ch_);
  // Letters and '_' pass; ASCII digits pass through IsUnicodeDigit, since category Nd includes
  // them.
  if (core::IsLetter(c) || c == '_') return true;
  if (IsUnicodeDigit(c)) {
    if (first) ErrorHere(core::Sprintf("identifier cannot begin with digit %#U", static_cast<uint32_t>(c)));
    return true;
  }
  // Any other non-ASCII character is reported but accepted, so the bad rune stays inside the name
  // instead of starting a new token.
  if (ch_ >= 0x80) {
    ErrorHere(core::Sprintf("invalid character %#U in identifier", static_cast<uint32_t>(c)));
    return true;
  }
  return false;
}

void Scanner::Ident() {
  while (IsLetterASCII(ch_) || IsDecimal(ch_)) NextCh();
  // The ASCII loop is the fast path; once a non-ASCII character appears, AtIdentChar takes over
  // for the rest of the name, ASCII included.
  if (ch_ >= 0x80) {
    while (AtIdentChar(false)) NextCh();
  }
  std::string_view text = Segment();
  Token kw = LookupKeyword(text);
  if (kw != Token::None) {
    // Of the keywords, only break, continue, fallthrough and return may end a statement at a
    // newline.
    nlsemi_ = kw == Token::Break || kw == Token::Continue || kw == Token::Fallthrough || kw == Token::Return;
    tok = kw;
    return;
  }
  nlsemi_ = true;
  lit = text;
  name = names_.Intern(text);
  tok = Token::Name;
}

int Scanner::Digits(int base, int* invalid) {
  // Bit 1 of the result means at least one digit was seen, bit 2 at least one '_'.
  int digsep = 0;
  if (base <= 10) {
    // For bases up to 10 every decimal digit is consumed, even those past the base, so "0o19"
    // stays one token; the first such digit's offset is kept for Number to report.
    int32_t max = '0' + base;
    while (IsDecimal(ch_) || ch_ == '_') {
      // Offset example: "0o19" starting at column 5 has its '9' at 0-based column 7, giving 7 + 1
      // - 5 = 3, the '9''s index in the text.
      int ds = 1;
      if (ch_ == '_') {
        ds = 2;
      } else if (ch_ >= max && invalid != nullptr && *invalid < 0) {
        *invalid = static_cast<int>(col_ + 1 - pos.col);
      }
      digsep |= ds;
      NextCh();
    }
  } else {
    while (IsHex(ch_) || ch_ == '_') {
      digsep |= ch_ == '_' ? 2 : 1;
      NextCh();
    }
  }
  return digsep;
}

void Scanner::Number(bool seen_point) {
  bool ok = true;
  LitKind k = LitKind::Int;
  int base = 10;
  int32_t prefix = 0;
  int digsep = 0;
  int invalid = -1;

  if (!seen_point) {
    if (ch_ == '0') {
      NextCh();
      switch (Lower(ch_)) {
        case 'x':
          NextCh();
          base = 16;
          prefix = 'x';
          break;
        case 'o':
          NextCh();
          base = 8;
          prefix = 'o';
          break;
        case 'b':
          NextCh();
          base = 2;
          prefix = 'b';
          break;
        // A bare leading 0 means octal with prefix '0'; the 0 itself counts as a digit, so "0"
        // alone is a valid literal.
        default:
          base = 8;
          prefix = '0';
          digsep = 1;  // leading 0
      }
    }
    digsep |= Digits(base, &invalid);
    // A radix point is refused after 0o and 0b but allowed after 0x (hexadecimal floats) and after
    // a leading 0, as in "0.5".
    if (ch_ == '.') {
      if (prefix == 'o' || prefix == 'b') {
        ErrorHere(core::Sprintf("invalid radix point in %s literal", BaseName(base)));
        ok = false;
      }
      NextCh();
      seen_point = true;
    }
  }
  if (seen_point) {
    k = LitKind::Float;
    digsep |= Digits(base, &invalid);
  }
  // Each later check runs only while ok holds, so one literal reports at most one error; "0x"
  // alone fails here.
  if ((digsep & 1) == 0 && ok) {
    ErrorHere(core::Sprintf("%s literal has no digits", BaseName(base)));
    ok = false;
  }
  int32_t e = Lower(ch_);
  if (e == 'e' || e == 'p') {
    if (ok) {
      // Hex digits consume 'e', so an 'e' here follows a decimal, leading-zero, 0o or 0b mantissa,
      // and only the last two are refused; 'p' needs a 0x mantissa.
      if (e == 'e' && prefix != 0 && prefix != '0') {
        ErrorHere(core::Sprintf("%s exponent requires decimal mantissa", core::QuoteRune(static_cast<char32_t>(ch_))));
        ok = false;
      } else if (e == 'p' && prefix != 'x') {
        ErrorHere(
            core::Sprintf("%s exponent requires hexadecimal mantissa", core::QuoteRune(static_cast<char32_t>(ch_))));
        ok = false;
      }
    }
    NextCh();
    k = LitKind::Float;
    if (ch_ == '+' || ch_ == '-') NextCh();
    // Exponent digits are always decimal; digsep now keeps the exponent's digit bit and any '_'
    // seen earlier.
    digsep = Digits(10, nullptr) | (digsep & 2);
    if ((digsep & 1) == 0 && ok) {
      ErrorHere("exponent has no digits");
      ok = false;
    }
  } else if (prefix == 'x' && k == LitKind::Float && ok) {
    ErrorHere("hexadecimal mantissa requires a 'p' exponent");
    ok = false;
  }
  if (ch_ == 'i') {
    k = LitKind::Imag;
    NextCh();
  }
  // SetLit fixes lit, which the two checks below index; bad is set again at the end because SetLit
  // used the earlier ok.
  SetLit(k, ok);  // lit is used below
  // Only integers report digits past the base: in "09" the '9' at offset 1 is an error, while
  // "09.5" is a decimal float and kept.
  if (k == LitKind::Int && invalid >= 0 && ok) {
    ErrorAt(
        static_cast<size_t>(invalid),
        core::Sprintf("invalid digit %s in %s literal",
                      core::QuoteRune(static_cast<unsigned char>(lit[static_cast<size_t>(invalid)])), BaseName(base)));
    ok = false;
  }
  if ((digsep & 2) != 0 && ok) {
    // Runs only if some '_' was seen; the separator rules are checked on the finished text by
    // InvalidSep.
    int i = InvalidSep(lit);
    if (i >= 0) {
      ErrorAt(static_cast<size_t>(i), "'_' must separate successive digits");
      ok = false;
    }
  }
  bad = !ok;
}

void Scanner::SetLit(LitKind k, bool ok) {
  nlsemi_ = true;
  lit = Segment();
  kind = k;
  tok = Token::Literal;
  bad = !ok;
}

bool Scanner::Escape(char32_t quote) {
  int n;
  uint32_t base, max;
  // Called after the backslash: the literal's own quote escapes itself, while the other quote
  // falls to "unknown escape".
  if (ch_ >= 0 && static_cast<char32_t>(ch_) == quote) {
    NextCh();
    return true;
  }
  switch (ch_) {
    case 'a':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't':
    case 'v':
    case '\\':
      NextCh();
      return true;
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
      // The first octal digit is not consumed here, so the loop reads it as one of exactly three
      // digits.
      n = 3;
      base = 8;
      max = 255;
      break;
    case 'x':
      NextCh();
      n = 2;
      base = 16;
      max = 255;
      break;
    case 'u':
      NextCh();
      n = 4;
      base = 16;
      max = core::kMaxRune;
      break;
    case 'U':
      NextCh();
      n = 8;
      base = 16;
      max = core::kMaxRune;
      break;
    default:
      // At end of text this returns true, so the caller gives only its own not-terminated error.
      if (ch_ < 0) return true;  // the caller reports the end of the text
      ErrorHere("unknown escape");
      return false;
  }
  uint32_t x = 0;
  // Reads exactly n digits; d starts at base so a non-digit fails the range test, as the 'g' in
  // \x4g does.
  for (int i = n; i > 0; i--) {
    if (ch_ < 0) return true;
    uint32_t d = base;
    if (IsDecimal(ch_)) {
      d = static_cast<uint32_t>(ch_ - '0');
    } else if ('a' <= Lower(ch_) && Lower(ch_) <= 'f') {
      d = static_cast<uint32_t>(Lower(ch_) - 'a' + 10);
    }
    if (d >= base) {
      ErrorHere(core::Sprintf("invalid character %s in %s escape", core::QuoteRune(static_cast<char32_t>(ch_)),
                              BaseName(static_cast<int>(base))));
      return false;
    }
    x = x * base + d;
    NextCh();
  }
  if (x > max && base == 8) {
    ErrorHere(core::Sprintf("octal escape value %d > 255", x));
    return false;
  }
  if (x > max || (0xD800 <= x && x < 0xE000)) {
    ErrorHere(core::Sprintf("escape is invalid Unicode code point %#U", x));
    return false;
  }
  return true;
}

void Scanner::RuneLit() {
  bool ok = true;
  NextCh();
  // n counts characters between the quotes, an escape counting as one; the length and termination
  // faults are reported only while ok is still true.
  for (int n = 0;; n++) {
    if (ch_ == '\'') {
      if (ok) {
        // An empty '' is reported at the closing quote, too many characters at the opening one.
        if (n == 0) {
          ErrorHere("empty rune literal or unescaped '");
          ok = false;
        } else if (n != 1) {
          ErrorAt(0, "more than one character in rune literal");
          ok = false;
        }
      }
      NextCh();
      break;
    }
    if (ch_ == '\\') {
      NextCh();
      if (!Escape('\'')) ok = false;
      continue;
    }
    // The newline is left unconsumed so it can still end the statement.
    if (ch_ == '\n') {
      if (ok) {
        ErrorHere("newline in rune literal");
        ok = false;
      }
      break;
    }
    if (ch_ < 0) {
      if (ok) {
        ErrorAt(0, "rune literal not terminated");
        ok = false;
      }
      break;
    }
    NextCh();
  }
  SetLit(LitKind::Rune, ok);
}

void Scanner::StdString() {
  bool ok = true;
  NextCh();
  for (;;) {
    if (ch_ == '"') {
      NextCh();
      break;
    }
    if (ch_ == '\\') {
      NextCh();
      if (!Escape('"')) ok = false;
      continue;
    }
    // As in rune literals the newline is not consumed; ok is not checked, so an escape error and
    // this one can both be reported.
    if (ch_ == '\n') {
      ErrorHere("newline in string");
      ok = false;
      break;
    }
    if (ch_ < 0) {
      ErrorAt(0, "string not terminated");
      ok = false;
      break;
    }
    NextCh();
  }
  SetLit(LitKind::String, ok);
}

void Scanner::RawString() {
  bool ok = true;
  NextCh();
  for (;;) {
    // Raw strings take newlines and no escapes; only a backquote ends them, and NextCh counts the
    // lines crossed.
    if (ch_ == '`') {
      NextCh();
      break;
    }
    if (ch_ < 0) {
      ErrorAt(0, "string not terminated");
      ok = false;
      break;
    }
    NextCh();
  }
  SetLit(LitKind::String, ok);
}

// Stops on the newline without consuming it, leaving it for Next to turn into a Semi.
void Scanner::SkipLine() {
  while (ch_ >= 0 && ch_ != '\n') NextCh();
}

bool Scanner::SkipComment() {
  while (ch_ >= 0) {
    while (ch_ == '*') {
      NextCh();
      if (ch_ == '/') {
        NextCh();
        return true;
      }
    }
    NextCh();
  }
  ErrorAt(0, "comment not terminated");
  return false;
}

}  // namespace gointerp::syntax
