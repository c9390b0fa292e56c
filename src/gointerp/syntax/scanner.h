// gointerp/syntax/scanner.h: the scanner of Go source text.
//
// `Scanner` cuts one file's text into tokens, inserting the semicolons Go's
// rules ask for at line ends and at the end of the file ("newline" and "EOF"
// in the token's text, "semicolon" for one written out). Comments are
// skipped; a comment spanning lines counts as a newline. Literal and name
// texts are views into the source, which must outlive the scanner.
//
// Errors (invalid characters and encodings, malformed literals, unterminated
// strings and comments) go to the error function with their position and the
// Go compiler's wording; scanning goes on after them and the literal is marked
// `bad`.
//
// Thread safety: one scanner is used by one thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "gointerp/syntax/intern.h"
#include "gointerp/syntax/pos.h"
#include "gointerp/syntax/token.h"

namespace gointerp::syntax {

class Scanner {
 public:
  using ErrorFn = std::function<void(Pos, std::string)>;

  // Scans `src`; `names` interns the names met.
  Scanner(std::string_view src, Interner& names, ErrorFn err);

  // Moves to the next token.
  void Next();

  // The current token.
  Token tok = Token::None;
  Pos pos;               // where it starts
  std::string_view lit;  // Name, Literal and Semi: its text
  Name name = nullptr;   // Name: the interned name
  LitKind kind = LitKind::Int;
  bool bad = false;      // Literal: malformed (an error was reported)
  Op op = Op::None;      // Operator, AssignOp, IncOp, Star
  Prec prec = kPrecNone;  // Operator, Star

 private:
  void NextCh();
  void Error(Pos at, std::string msg);
  void ErrorHere(std::string msg) { Error(CurPos(), std::move(msg)); }
  // At a byte offset from the token's start (the token lies on one line).
  void ErrorAt(size_t offset, std::string msg) {
    Error(Pos{pos.line, pos.col + static_cast<uint32_t>(offset)}, std::move(msg));
  }
  Pos CurPos() const { return Pos{line_ + 1, col_ + 1}; }
  std::string_view Segment() const { return src_.substr(start_, r_ - chw_ - start_); }

  // Ends a literal token of kind `k`; `ok` false marks it bad.
  void SetLit(LitKind k, bool ok);
  void Ident();
  bool AtIdentChar(bool first);
  void Number(bool seen_point);
  int Digits(int base, int* invalid);
  void RuneLit();
  void StdString();
  void RawString();
  bool Escape(char32_t quote);
  void SkipLine();
  bool SkipComment();

  std::string_view src_;
  Interner& names_;
  ErrorFn err_;
  size_t r_ = 0;       // next byte to read
  size_t chw_ = 0;     // width of ch_
  size_t start_ = 0;   // start of the current token's text
  int32_t ch_ = ' ';   // current character, -1 at the end
  uint32_t line_ = 0;  // 0-based position of ch_
  uint32_t col_ = 0;
  bool nlsemi_ = false;  // a newline here ends a statement
};

// "binary", "octal", "decimal", "hexadecimal".
std::string_view BaseName(int base) noexcept;

}  // namespace gointerp::syntax
