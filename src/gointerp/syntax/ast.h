// gointerp/syntax/ast.h: the syntax tree of a Go source file.
//
// Nodes live in an `Arena` (see arena.h) and are never destroyed one by one:
// they hold only trivially destructible members (pointers, `Name`s, spans,
// views of arena-held text). Every node starts with its kind and position,
// so code dispatches on `kind` and casts with `As<T>`.
//
// Types are expressions in this tree, as in the Go compiler: `*T` is a unary
// `Operation` with `Op::Mul`, `[]T` a `SliceType`, and so on; which one a
// node means is decided by the type checker.
//
// Positions follow the Go compiler's conventions, so diagnostics land on the
// same columns: a binary operation sits at its operator, a call at its '(',
// a selector at its '.', an index or slice expression at its '[', an
// assignment at its operator.
//
// Thread safety: a finished tree is read-only and may be read from any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "gointerp/syntax/intern.h"
#include "gointerp/syntax/pos.h"
#include "gointerp/syntax/token.h"

namespace gointerp::syntax {

enum class Kind : uint8_t {
  // expressions
  BadExpr,
  NameExpr,
  BasicLit,
  CompositeLit,
  KeyValueExpr,
  FuncLit,
  ParenExpr,
  SelectorExpr,
  IndexExpr,
  SliceExpr,
  AssertExpr,
  TypeSwitchGuard,
  Operation,
  CallExpr,
  ListExpr,
  // types
  ArrayType,
  SliceType,
  DotsType,
  StructType,
  FuncType,
  InterfaceType,
  MapType,
  ChanType,
  // statements
  EmptyStmt,
  LabeledStmt,
  BlockStmt,
  ExprStmt,
  SendStmt,
  DeclStmt,
  AssignStmt,
  BranchStmt,
  CallStmt,
  ReturnStmt,
  IfStmt,
  ForStmt,
  SwitchStmt,
  SelectStmt,
  RangeClause,
  CaseClause,
  CommClause,
  // declarations
  ImportDecl,
  ConstDecl,
  TypeDecl,
  VarDecl,
  FuncDecl,
  // other
  Field,
  File,
};

struct Node {
  Kind kind;
  Pos pos;
};

template <class T>
T* As(Node* n) {
  return n != nullptr && n->kind == T::kKind ? static_cast<T*>(n) : nullptr;
}
template <class T>
const T* As(const Node* n) {
  return n != nullptr && n->kind == T::kKind ? static_cast<const T*>(n) : nullptr;
}

struct Expr : Node {};
struct Stmt : Node {};
struct Decl : Node {};
struct Field;

template <class T>
using List = std::span<T* const>;

#define GOINTERP_NODE(K) static constexpr Kind kKind = Kind::K;

// ---- expressions ----------------------------------------------------------

struct BadExpr : Expr {
  GOINTERP_NODE(BadExpr)
};

// An identifier.
struct NameExpr : Expr {
  GOINTERP_NODE(NameExpr)
  Name name;
};

struct BasicLit : Expr {
  GOINTERP_NODE(BasicLit)
  std::string_view value;  // the literal's source text
  LitKind lit;
  bool bad;  // malformed; an error was reported
};

// Type{Elems}; Type is null for an elided type inside another literal.
struct CompositeLit : Expr {
  GOINTERP_NODE(CompositeLit)
  Expr* type;
  List<Expr> elems;
  uint32_t nkeys;  // how many elements are KeyValueExprs
  Pos rbrace;
};

struct KeyValueExpr : Expr {
  GOINTERP_NODE(KeyValueExpr)
  Expr* key;
  Expr* value;
};

struct FuncType;
struct BlockStmt;

struct FuncLit : Expr {
  GOINTERP_NODE(FuncLit)
  FuncType* type;
  BlockStmt* body;
};

struct ParenExpr : Expr {
  GOINTERP_NODE(ParenExpr)
  Expr* x;
};

struct SelectorExpr : Expr {
  GOINTERP_NODE(SelectorExpr)
  Expr* x;
  NameExpr* sel;
};

// X[Index]; Index may be a ListExpr (type arguments).
struct IndexExpr : Expr {
  GOINTERP_NODE(IndexExpr)
  Expr* x;
  Expr* index;
};

// X[Index[0] : Index[1] : Index[2]]; absent indices are null.
struct SliceExpr : Expr {
  GOINTERP_NODE(SliceExpr)
  Expr* x;
  Expr* index[3];
  bool full;  // three-index form
};

// X.(Type)
struct AssertExpr : Expr {
  GOINTERP_NODE(AssertExpr)
  Expr* x;
  Expr* type;
};

// [Lhs :=] X.(type)
struct TypeSwitchGuard : Expr {
  GOINTERP_NODE(TypeSwitchGuard)
  NameExpr* lhs;  // null when absent
  Expr* x;
};

// A unary (y null) or binary operation; *X is also a pointer type.
struct Operation : Expr {
  GOINTERP_NODE(Operation)
  Op op;
  Expr* x;
  Expr* y;
};

struct CallExpr : Expr {
  GOINTERP_NODE(CallExpr)
  Expr* fun;
  List<Expr> args;
  bool has_dots;  // last argument followed by ...
};

// A list of two or more expressions (lists of assignments, returns, cases).
struct ListExpr : Expr {
  GOINTERP_NODE(ListExpr)
  List<Expr> elems;
};

// ---- types ----------------------------------------------------------------

// [Len]Elem; Len is null for [...]Elem.
struct ArrayType : Expr {
  GOINTERP_NODE(ArrayType)
  Expr* len;
  Expr* elem;
};

struct SliceType : Expr {
  GOINTERP_NODE(SliceType)
  Expr* elem;
};

// ...Elem (last parameter only)
struct DotsType : Expr {
  GOINTERP_NODE(DotsType)
  Expr* elem;
};

struct StructType : Expr {
  GOINTERP_NODE(StructType)
  List<Field> fields;
  std::span<BasicLit* const> tags;  // tags[i] for fields[i]; shorter or null
};

struct FuncType : Expr {
  GOINTERP_NODE(FuncType)
  List<Field> params;
  List<Field> results;
};

// Methods have a name and a FuncType; embedded elements have no name.
struct InterfaceType : Expr {
  GOINTERP_NODE(InterfaceType)
  List<Field> methods;
};

struct MapType : Expr {
  GOINTERP_NODE(MapType)
  Expr* key;
  Expr* value;
};

enum class ChanDir : uint8_t { Both, Send, Recv };

struct ChanType : Expr {
  GOINTERP_NODE(ChanType)
  ChanDir dir;
  Expr* elem;
};

// A parameter, result, struct field or interface element: name is null for
// anonymous ones and embedded fields.
struct Field : Node {
  GOINTERP_NODE(Field)
  NameExpr* name;
  Expr* type;
};

// ---- statements -----------------------------------------------------------

struct EmptyStmt : Stmt {
  GOINTERP_NODE(EmptyStmt)
};

struct LabeledStmt : Stmt {
  GOINTERP_NODE(LabeledStmt)
  NameExpr* label;
  Stmt* stmt;
};

struct BlockStmt : Stmt {
  GOINTERP_NODE(BlockStmt)
  List<Stmt> stmts;
  Pos rbrace;
};

struct ExprStmt : Stmt {
  GOINTERP_NODE(ExprStmt)
  Expr* x;
};

struct SendStmt : Stmt {
  GOINTERP_NODE(SendStmt)
  Expr* chan;
  Expr* value;
};

struct DeclStmt : Stmt {
  GOINTERP_NODE(DeclStmt)
  List<Decl> decls;
};

// Lhs op= Rhs, Lhs := Rhs (op Def), Lhs = Rhs (op None), Lhs++ / Lhs-- (Rhs
// null, op Add/Sub).
struct AssignStmt : Stmt {
  GOINTERP_NODE(AssignStmt)
  Op op;
  Expr* lhs;
  Expr* rhs;
};

// break, continue, fallthrough, goto
struct BranchStmt : Stmt {
  GOINTERP_NODE(BranchStmt)
  Token tok;
  NameExpr* label;  // null when absent
  // Set by CheckBranches: the ForStmt, SwitchStmt or SelectStmt a break or
  // continue leaves, the LabeledStmt a goto jumps to; null for fallthrough.
  Stmt* target;
};

// go / defer Call
struct CallStmt : Stmt {
  GOINTERP_NODE(CallStmt)
  Token tok;
  CallExpr* call;
};

struct ReturnStmt : Stmt {
  GOINTERP_NODE(ReturnStmt)
  Expr* results;  // null, one expression or a ListExpr
};

struct IfStmt : Stmt {
  GOINTERP_NODE(IfStmt)
  Stmt* init;
  Expr* cond;
  BlockStmt* then;
  Stmt* els;  // null, an IfStmt or a BlockStmt
};

// for Init; Cond; Post {}, or for range: Init is a RangeClause.
struct ForStmt : Stmt {
  GOINTERP_NODE(ForStmt)
  Stmt* init;
  Expr* cond;
  Stmt* post;
  BlockStmt* body;
};

struct CaseClause;
struct CommClause;

struct SwitchStmt : Stmt {
  GOINTERP_NODE(SwitchStmt)
  Stmt* init;
  Expr* tag;  // null, an expression or a TypeSwitchGuard
  List<CaseClause> body;
  Pos rbrace;
};

struct SelectStmt : Stmt {
  GOINTERP_NODE(SelectStmt)
  List<CommClause> body;
  Pos rbrace;
};

// [Lhs = | Lhs :=] range X
struct RangeClause : Stmt {
  GOINTERP_NODE(RangeClause)
  Expr* lhs;  // null, one expression or a ListExpr
  bool def;
  Expr* x;
};

struct CaseClause : Stmt {
  GOINTERP_NODE(CaseClause)
  Expr* cases;  // null for default
  List<Stmt> body;
  Pos colon;
};

struct CommClause : Stmt {
  GOINTERP_NODE(CommClause)
  Stmt* comm;  // send or receive; null for default
  List<Stmt> body;
  Pos colon;
};

// ---- declarations -----------------------------------------------------------

// Declarations written in one parenthesised group share a Group.
struct Group {
  uint32_t id;
};

struct ImportDecl : Decl {
  GOINTERP_NODE(ImportDecl)
  const Group* group;
  NameExpr* local;  // null, a name, "." or "_"
  BasicLit* path;   // null when missing
};

struct ConstDecl : Decl {
  GOINTERP_NODE(ConstDecl)
  const Group* group;
  List<NameExpr> names;
  Expr* type;    // null when absent
  Expr* values;  // null (repeat the previous), one expression or a ListExpr
};

struct TypeDecl : Decl {
  GOINTERP_NODE(TypeDecl)
  const Group* group;
  NameExpr* name;
  List<Field> tparams;  // type parameters (refused by the checker)
  bool alias;
  Expr* type;
};

struct VarDecl : Decl {
  GOINTERP_NODE(VarDecl)
  const Group* group;
  List<NameExpr> names;
  Expr* type;    // null when absent
  Expr* values;  // null, one expression or a ListExpr
};

struct FuncDecl : Decl {
  GOINTERP_NODE(FuncDecl)
  Field* recv;  // null for functions
  NameExpr* name;
  List<Field> tparams;  // type parameters (refused by the checker)
  FuncType* type;
  BlockStmt* body;  // null for a declaration without body
};

struct File : Node {
  GOINTERP_NODE(File)
  std::string_view filename;
  NameExpr* pkg_name;
  List<Decl> decls;
  Pos eof;
};

#undef GOINTERP_NODE

// The expression without enclosing parentheses.
inline Expr* Unparen(Expr* x) {
  while (auto* p = As<ParenExpr>(x)) x = p->x;
  return x;
}

// The position where the text of `n` starts (the left-most token), as the
// Go compiler's StartPos.
Pos StartPos(const Node* n);

// The Go source form of an expression or simple statement, as the compiler
// prints it in messages ("x + 1", "a[i]", "f(x, y)", "x = y").
std::string String(const Node* n);

}  // namespace gointerp::syntax
