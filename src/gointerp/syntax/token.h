// gointerp/syntax/token.h: the tokens and operators of Go source text.
//
// Tokens follow the compiler's own grouping: all binary and unary operators
// except '*' are one token `Operator` carrying an `Op` and a precedence, so
// the parser handles them in one place.
//
// Thread safety: constants and pure functions only.
#pragma once

#include <cstdint>
#include <string_view>

namespace gointerp::syntax {

enum class Token : uint8_t {
  None,
  EOF_,
  // names and literals
  Name,
  Literal,
  // operators and operations (Operator excludes '*', which is Star)
  Operator,  // op
  AssignOp,  // op=
  IncOp,     // opop
  Assign,    // =
  Define,    // :=
  Arrow,     // <-
  Star,      // *
  // delimiters
  Lparen,
  Lbrack,
  Lbrace,
  Rparen,
  Rbrack,
  Rbrace,
  Comma,
  Semi,
  Colon,
  Dot,
  DotDotDot,
  // keywords
  Break,
  Case,
  Chan,
  Const,
  Continue,
  Default,
  Defer,
  Else,
  Fallthrough,
  For,
  Func,
  Go,
  Goto,
  If,
  Import,
  Interface,
  Map,
  Package,
  Range,
  Return,
  Select,
  Struct,
  Switch,
  Type,
  Var,
  Count_,
};

// The token's own text ("name", "literal", "op", "(", "break", ...).
std::string_view TokenString(Token t) noexcept;
// The English word for the tokens where error messages use one ("comma",
// "semicolon or newline"), the token's text otherwise.
std::string_view TokenWord(Token t) noexcept;

enum class LitKind : uint8_t { Int, Float, Imag, Rune, String };

enum class Op : uint8_t {
  None,
  Def,    // : in :=
  Not,    // !
  Recv,   // <-
  Tilde,  // ~
  // precedence 1
  OrOr,  // ||
  // precedence 2
  AndAnd,  // &&
  // precedence 3
  Eql,  // ==
  Neq,  // !=
  Lss,  // <
  Leq,  // <=
  Gtr,  // >
  Geq,  // >=
  // precedence 4
  Add,  // +
  Sub,  // -
  Or,   // |
  Xor,  // ^
  // precedence 5
  Mul,     // *
  Div,     // /
  Rem,     // %
  And,     // &
  AndNot,  // &^
  Shl,     // <<
  Shr,     // >>
};

// The operator's text ("+", "&^", "<-", ...).
std::string_view OpString(Op op) noexcept;

enum Prec : uint8_t { kPrecNone = 0, kPrecOrOr, kPrecAndAnd, kPrecCmp, kPrecAdd, kPrecMul };

}  // namespace gointerp::syntax
