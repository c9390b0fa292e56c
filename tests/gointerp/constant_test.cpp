// gointerp's exact constant arithmetic against Go 1.19's go/constant
// (testdata/constants.tsv, written by constgen/main.go).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gofmt.h"
#include "gointerp/syntax/literal.h"
#include "gointerp/types/constant.h"
#include "support/temp_dir.h"
#include "support/tsv.h"

namespace gointerp::types::constant {
namespace {

using syntax::LitKind;
using syntax::Op;

// The literal's kind as the generator guessed it.
LitKind KindOf(const std::string& s) {
  // The caller must pass a non-empty s. Quotes and a trailing 'i' are tested before the float
  // test, so "1.5i" is Imag, not Float.
  if (s[0] == '"' || s[0] == '`') return LitKind::String;
  if (s[0] == '\'') return LitKind::Rune;
  if (s.back() == 'i') return LitKind::Imag;
  // OR-ing with 0x20 folds 'X' to 'x', so both "0x" and "0X" count as hex.
  bool hex = s.size() > 1 && s[0] == '0' && (s[1] | 0x20) == 'x';
  // In hex, 'e' and 'E' are digits, so "0x1e3" is Int while "0x1p-2" and "1e3" are Float.
  if (s.find_first_of(".pP") != std::string::npos || (!hex && s.find_first_of("eE") != std::string::npos)) {
    return LitKind::Float;
  }
  return LitKind::Int;
}

Value Lit(const std::string& s) {
  // "(3+4i)" is not one literal token, so it is built as 3 + 4i.
  if (s == "(3+4i)") return BinaryOp(Value::Int64(3), Op::Add, Value::FromLiteral("4i", LitKind::Imag), false);
  return Value::FromLiteral(s, KindOf(s));
}

// Each kind maps to the name used in the table's kind column. An empty string matches no row.
std::string KindName(Kind k) {
  switch (k) {
    case Kind::Unknown:
      return "unknown";
    case Kind::Bool:
      return "bool";
    case Kind::String:
      return "string";
    case Kind::Int:
      return "int";
    case Kind::Float:
      return "float";
    case Kind::Complex:
      return "complex";
  }
  return "";
}

// Results are Go-quoted in the table. An invalid quote fails the test and returns whatever was
// unquoted.
std::string Unq(const std::string& q) {
  std::string out;
  EXPECT_TRUE(syntax::UnquoteString(q, &out)) << q;
  return out;
}

// "/" and "div" both map to Op::Div, and only "div" asks BinaryOp for integer division. An unknown
// token fails the test and yields Op::None.
Op OpOf(const std::string& s, bool* int_div) {
  *int_div = s == "div";
  static const std::pair<const char*, Op> kOps[] = {
      {"+", Op::Add},  {"-", Op::Sub},  {"*", Op::Mul}, {"/", Op::Div},     {"div", Op::Div}, {"%", Op::Rem},
      {"&", Op::And},  {"|", Op::Or},   {"^", Op::Xor}, {"&^", Op::AndNot}, {"<<", Op::Shl},  {">>", Op::Shr},
      {"==", Op::Eql}, {"!=", Op::Neq}, {"<", Op::Lss}, {"<=", Op::Leq},    {">", Op::Gtr},   {">=", Op::Geq}};
  for (auto& [t, op] : kOps) {
    if (s == t) return op;
  }
  ADD_FAILURE() << "operator " << s;
  return Op::None;
}

// f[at] holds the kind, and f[at+1] and f[at+2] hold the quoted String() and ExactString(). Rows
// whose kind is unknown carry nothing more to check.
void ExpectValue(const Value& v, const std::vector<std::string>& f, size_t at, const std::string& what) {
  EXPECT_EQ(KindName(v.kind()), f[at]) << what;
  if (f[at] == "unknown") return;
  EXPECT_EQ(v.String(), Unq(f[at + 1])) << what;
  EXPECT_EQ(v.ExactString(), Unq(f[at + 2])) << what;
}

// Uses format 'g', precision -1 and bit size 64, so the result is comparable with the table's
// float columns.
std::string G(double d) { return core::FormatFloat(d, 'g', -1, 64); }

TEST(GointerpConstant, MatchesGoConstant) {
  std::vector<std::string> lines = testsupport::ReadLines("testdata/constants.tsv");
  // More than 50 lines are required so that a missing or truncated table cannot pass with no rows.
  ASSERT_GT(lines.size(), 50u);
  for (const std::string& line : lines) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = testsupport::tsv::Split(line);
    const std::string& what = line;
    // A lit row gives the literal, kind and texts, and optionally columns 5 to 8: the Float64Val
    // result and exactness, then the Float32Val result and exactness.
    if (f[0] == "lit") {
      Value v = Lit(f[1]);
      ExpectValue(v, f, 2, what);
      if (f.size() > 5) {
        auto [d, exact] = v.Float64Val();
        EXPECT_EQ(G(d), f[5]) << what;
        EXPECT_EQ(exact ? "true" : "false", f[6]) << what;
        // The float32 result is widened to double and still formatted with bit size 64.
        auto [d32, exact32] = v.Float32Val();
        EXPECT_EQ(G(d32), f[7]) << what;
        EXPECT_EQ(exact32 ? "true" : "false", f[8]) << what;
      }
    } else if (f[0] == "bin") {
      bool int_div;
      Op op = OpOf(f[2], &int_div);
      ExpectValue(BinaryOp(Lit(f[1]), op, Lit(f[3]), int_div), f, 4, what);
    } else if (f[0] == "shift") {
      bool int_div;
      // A shift row gives value, operator and count, read as a 64-bit unsigned count. Here int_div
      // is unused.
      ExpectValue(Shift(Lit(f[1]), OpOf(f[2], &int_div), std::stoull(f[3])), f, 4, what);
    } else if (f[0] == "unary") {
      bool int_div;
      // Unary "^" is the bitwise complement, passed as Xor. f[3] is the precision handed to
      // UnaryOp.
      Op op = f[1] == "^" ? Op::Xor : OpOf(f[1], &int_div);
      ExpectValue(UnaryOp(op, Lit(f[2]), static_cast<unsigned>(std::stoul(f[3]))), f, 4, what);
    } else if (f[0] == "cmp") {
      bool int_div;
      EXPECT_EQ(Compare(Lit(f[1]), OpOf(f[2], &int_div), Lit(f[3])) ? "true" : "false", f[4]) << what;
    } else {
      ADD_FAILURE() << "row " << line;
    }
  }
}

TEST(GointerpConstant, OverflowAndDivisionByZeroAreUnknown) {
  // 1<<65535 needs 65536 bits and stays known. big+big is 2^65536, which needs 65537 bits, and
  // big*big is 2^131070.
  Value big = Shift(Value::Int64(1), Op::Shl, 65535);
  EXPECT_TRUE(big.known());
  EXPECT_FALSE(BinaryOp(big, Op::Add, big, false).known());  // beyond 2^16 bits
  EXPECT_FALSE(BinaryOp(big, Op::Mul, big, false).known());
  // Shifts are limited the same way: 1<<70000 is too wide, while 1<<600 is well within.
  EXPECT_FALSE(Shift(Value::Int64(1), Op::Shl, 70000).known());
  EXPECT_TRUE(Shift(Value::Int64(1), Op::Shl, 600).known());
  EXPECT_FALSE(BinaryOp(Value::Int64(1), Op::Div, Value::Int64(0), true).known());
  EXPECT_FALSE(BinaryOp(Value::Int64(1), Op::Rem, Value::Int64(0), true).known());
  // Float division by zero gives unknown rather than infinity.
  EXPECT_FALSE(BinaryOp(Value::Float64(1.5), Op::Div, Value::Float64(0), false).known());
  EXPECT_FALSE(Value::FromLiteral("1e100000", LitKind::Float).known());
  EXPECT_FALSE(Value::FromLiteral("0x", LitKind::Int).known());
  // NaN survives *0 and +Inf, so this is NaN, and a non-finite float is unknown.
  EXPECT_FALSE(Value::Float64(0.0 / 0.0 * 0 + 1.0 / 0.0).known());
  // -5 has no uint64 value, so exact is false. The returned number is not checked.
  auto [i, exact] = Value::Int64(-5).Uint64Val();
  EXPECT_FALSE(exact);
  (void)i;
  auto [u, uexact] = Value::Uint64(UINT64_MAX).Uint64Val();
  EXPECT_TRUE(uexact);
  EXPECT_EQ(u, UINT64_MAX);
  EXPECT_EQ(Value::Uint64(UINT64_MAX).String(), "18446744073709551615");
  // UINT64_MAX is exact as a uint64 but does not fit int64.
  EXPECT_FALSE(Value::Uint64(UINT64_MAX).Int64Val().second);
}

}  // namespace
}  // namespace gointerp::types::constant
