/*
 * Turns a glob pattern into tokens on demand and names token kinds for display. Next drains a
 * queue and refills it through fetchItem, which may push several tokens at once, as fetchRange
 * does for a whole bracket expression. Characters are decoded one at a time through peek and read,
 * with a single step of unread. Once an error is recorded it is sticky, and every later Next
 * returns it.
 */
#include "glob/syntax/lexer/lexer.h"

#include <utility>

#include "core/gofmt.h"
#include "glob/util/runes/runes.h"

namespace glob::syntax::lexer {

std::string_view TokenTypeName(TokenType t) noexcept {
  switch (t) {
    case TokenType::EOF_:
      return "eof";
    case TokenType::Error:
      return "error";
    case TokenType::Text:
      return "text";
    case TokenType::Char:
      return "char";
    case TokenType::Any:
      return "any";
    case TokenType::Super:
      return "super";
    case TokenType::Single:
      return "single";
    case TokenType::Not:
      return "not";
    case TokenType::Separator:
      return "separator";
    case TokenType::RangeOpen:
      return "range_open";
    case TokenType::RangeClose:
      return "range_close";
    case TokenType::RangeLo:
      return "range_lo";
    case TokenType::RangeHi:
      return "range_hi";
    case TokenType::RangeBetween:
      return "range_between";
    case TokenType::TermsOpen:
      return "terms_open";
    case TokenType::TermsClose:
      return "terms_close";
  }
  // Reached only for a value outside the enumerators.
  return "undef";
}

std::string Token::String() const {
  std::string out(TokenTypeName(Type));
  out += '<';
  core::AppendQuote(out, Raw);
  out += '>';
  return out;
}

namespace {

bool InBreakers(std::u32string_view breakers, char32_t r) { return breakers.find(r) != std::u32string_view::npos; }

}  // namespace

// An overlong pattern is rejected here, so the first Next returns the error without reading
// anything.
Lexer::Lexer(std::string_view data) : data_(data) {
  if (data.size() > kMaxPatternBytes) {
    errorf(core::Sprintf("pattern is %d bytes long, longer than the limit of %d", data.size(), kMaxPatternBytes));
  }
}

Token Lexer::Next() {
  for (;;) {
    // The error is checked before the queue, so tokens already queued are discarded. "[a" queues
    // RangeOpen and Text a, then fails with unexpected end of input, and Next returns only the
    // Error.
    if (hasErr_) return Token{TokenType::Error, err_};
    if (!tokens_.empty()) {
      Token t = std::move(tokens_.front());
      tokens_.pop_front();
      return t;
    }
    fetchItem();
  }
}

Lexer::Rune Lexer::peek() {
  // At the end the width is 0, so read does not move pos_.
  if (pos_ >= data_.size()) return {eof, 0};
  const auto d = core::DecodeRune(data_.substr(pos_));
  // An undecodable character records an error and looks like end of input to the caller.
  if (d.rune == core::kRuneError) {
    errorf("could not read rune");
    return {eof, 0};
  }
  return {d.rune, d.size};
}

// After unread, the remembered rune is returned again and pos_ advances by its stored size instead
// of decoding anew.
char32_t Lexer::read() {
  if (hasRune_) {
    hasRune_ = false;
    pos_ += lastRuneSize_;
    return lastRune_;
  }
  const Rune r = peek();
  pos_ += r.width;
  lastRune_ = r.r;
  lastRuneSize_ = r.width;
  return r.r;
}

// Steps back one rune only. After end of input lastRuneSize_ is 0, so pos_ stays and the next read
// returns eof again, as after a trailing '*'.
void Lexer::unread() {
  pos_ -= lastRuneSize_;
  hasRune_ = true;
}

void Lexer::errorf(std::string msg) {
  err_ = std::move(msg);
  hasErr_ = true;
}

void Lexer::push(TokenType t, std::string raw) { tokens_.push_back(Token{t, std::move(raw)}); }

void Lexer::fetchItem() {
  const char32_t r = read();
  if (r == eof) {
    // An undecodable character keeps its own error.
    if (hasErr_) return;
    if (termsLevel_ > 0) {
      errorf("unbalanced {} operators");
      return;
    }
    push(TokenType::EOF_, "");
    return;
  }
  if (r == char_terms_open) {
    if (termsLevel_ >= kMaxTermsDepth) {
      errorf(core::Sprintf("braces nested deeper than %d levels", kMaxTermsDepth));
      return;
    }
    termsLevel_++;
    push(TokenType::TermsOpen, "{");
    return;
  }
  // Commas and close braces are ordinary text outside braces, so "a,b}" lexes as one Text.
  if (r == char_comma && termsLevel_ > 0) {
    push(TokenType::Separator, ",");
    return;
  }
  if (r == char_terms_close && termsLevel_ > 0) {
    push(TokenType::TermsClose, "}");
    termsLevel_--;
    return;
  }
  if (r == char_range_open) {
    push(TokenType::RangeOpen, "[");
    fetchRange();
    return;
  }
  if (r == char_single) {
    push(TokenType::Single, "?");
    return;
  }
  if (r == char_any) {
    // "**" becomes Super; otherwise the extra rune is put back, so "*a" gives Any, then Text a.
    if (read() == char_any) {
      push(TokenType::Super, "**");
    } else {
      unread();
      push(TokenType::Any, "*");
    }
    return;
  }
  // The rune is put back so fetchText reads it as the text's first character, escapes included.
  unread();
  fetchText(termsLevel_ > 0 ? inTermsBreakers : inTextBreakers);
}

// Pushes the tokens of one bracket expression after its '['. "[a-z]" gives RangeLo a,
// RangeBetween, RangeHi z and RangeClose; "[]" gives only RangeClose, which the parser rejects.
void Lexer::fetchRange() {
  bool wantHi = false, wantClose = false, seenNot = false;
  for (;;) {
    const char32_t r = read();
    if (r == eof) {
      // A read error keeps its own message.
      if (!hasErr_) errorf("unexpected end of input");
      return;
    }
    if (wantClose) {
      if (r == char_range_close) {
        push(TokenType::RangeClose, "]");
      } else {
        errorf("expected close range character");
      }
      return;
    }
    // Any character is taken as hi, even ']': "[a-]" takes ']' as hi and then fails at the end.
    if (wantHi) {
      push(TokenType::RangeHi, util::runes::String(r));
      wantClose = true;
      continue;
    }
    // '!' counts only as the first character, because a text absorbs the rest; "[!!a]" gives Not,
    // then Text !a.
    if (!seenNot && r == char_range_not) {
      push(TokenType::Not, "!");
      seenNot = true;
      continue;
    }
    const Rune next = peek();
    // peek may have hit an undecodable character.
    if (hasErr_) return;
    if (next.r == char_range_between) {
      read();
      push(TokenType::RangeLo, util::runes::String(r));
      push(TokenType::RangeBetween, "-");
      wantHi = true;
      continue;
    }
    unread();
    // The text runs to the next ']' or the end; wantClose then demands ']'.
    fetchText(U"]");
    if (hasErr_) return;
    wantClose = true;
  }
}

// A backslash makes the next character literal, breaker or backslash alike, and is itself dropped,
// so a trailing backslash is lost. A text is pushed only when it is non-empty.
void Lexer::fetchText(std::u32string_view breakers) {
  std::string text;
  bool escaped = false;
  for (;;) {
    const char32_t r = read();
    if (r == eof) break;
    if (!escaped) {
      if (r == char_escape) {
        escaped = true;
        continue;
      }
      if (InBreakers(breakers, r)) {
        unread();
        break;
      }
    }
    escaped = false;
    core::AppendRune(text, r);
  }
  if (!text.empty()) push(TokenType::Text, std::move(text));
}

}  // namespace glob::syntax::lexer
