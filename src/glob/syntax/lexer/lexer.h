// glob/syntax/lexer: cuts a glob pattern into tokens.
//
// Defines `TokenType` and `Token` (with the kinds' names and the "%v<%q>"
// text form), the character constants and tables of the pattern language,
// `Special` (is a byte one of the seven special bytes), and `Lexer`, made by
// `NewLexer`, whose `Next` hands out one token at a time.
//
// Patterns longer than kMaxPatternBytes or with braces nested deeper than
// kMaxTermsDepth give an Error token, so no later step works on input of
// unbounded size or depth. NUL is an ordinary character.
//
// Thread safety: a Lexer belongs to one caller; the tables are constant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "core/error.h"

namespace glob::syntax::lexer {

// The longest pattern accepted, in bytes, and the deepest nesting of braces.
inline constexpr size_t kMaxPatternBytes = 4096;
inline constexpr int kMaxTermsDepth = 32;

enum class TokenType : int {
  EOF_ = 0,  // "eof"
  Error = 1,
  Text = 2,
  Char = 3,  // never produced
  Any = 4,
  Super = 5,
  Single = 6,
  Not = 7,
  Separator = 8,
  RangeOpen = 9,
  RangeClose = 10,
  RangeLo = 11,
  RangeHi = 12,
  RangeBetween = 13,
  TermsOpen = 14,
  TermsClose = 15,
};
// The kind's name ("eof", "error", "text", ..., "terms_close"); "undef" for
// any other value.
std::string_view TokenTypeName(TokenType t) noexcept;

struct Token {
  TokenType Type = TokenType::EOF_;
  std::string Raw;

  // The kind's name and the raw text quoted: `text<"abc">`.
  std::string String() const;
  friend bool operator==(const Token&, const Token&) = default;
};

// Character constants of the pattern language.
inline constexpr char32_t char_any = '*';
inline constexpr char32_t char_comma = ',';
inline constexpr char32_t char_single = '?';
inline constexpr char32_t char_escape = '\\';
inline constexpr char32_t char_range_open = '[';
inline constexpr char32_t char_range_close = ']';
inline constexpr char32_t char_terms_open = '{';
inline constexpr char32_t char_terms_close = '}';
inline constexpr char32_t char_range_not = '!';
inline constexpr char32_t char_range_between = '-';

// The end-of-input marker: a value no character has (characters end at
// U+10FFFF), so a NUL in a pattern is read as itself.
inline constexpr char32_t eof = 0xFFFFFFFF;

// The seven special bytes, in order: '*', '?', '\\', '[', ']', '{', '}'.
inline constexpr std::string_view specials = "*?\\[]{}";
// Characters that end a text outside braces, and inside braces.
inline constexpr std::u32string_view inTextBreakers = U"?*[{";
inline constexpr std::u32string_view inTermsBreakers = U"?*[{},";

// True when `c` is one of the seven special bytes.
constexpr bool Special(char c) noexcept { return specials.find(c) != std::string_view::npos; }

// One pattern's lexer (the design's `lexer` record). Not copyable while in
// use by a parse; it does not own the pattern, which must outlive it.
class Lexer {
 public:
  explicit Lexer(std::string_view data);

  // The next token. After an error every call returns a token of kind
  // Error with the error's message as its raw text.
  Token Next();

 private:
  struct Rune {
    char32_t r;
    size_t width;
  };
  Rune peek();
  char32_t read();
  void unread();
  void errorf(std::string msg);
  void fetchItem();
  void fetchRange();
  void fetchText(std::u32string_view breakers);
  void push(TokenType t, std::string raw);

  std::string_view data_;
  size_t pos_ = 0;
  std::string err_;
  bool hasErr_ = false;
  std::deque<Token> tokens_;
  int termsLevel_ = 0;
  char32_t lastRune_ = 0;
  size_t lastRuneSize_ = 0;
  bool hasRune_ = false;
};

// A lexer at offset 0 of `data` with an empty token queue.
inline Lexer NewLexer(std::string_view data) { return Lexer(data); }

}  // namespace glob::syntax::lexer
