/*
 * Turns Go source into the arena-held syntax tree by recursive descent, one routine per grammar
 * rule. Each routine starts on the first token of its construct, read from the Scanner's
 * current-token fields, and leaves the scanner on the token after it. The first error appends a
 * diagnostic and throws Stop, so one bad token ends the parse; ParseFile catches the Stop. Each
 * function body is passed to CheckBranches as it closes, and those diagnostics do not stop
 * parsing. xnest_ decides whether `{` after a type name opens a composite literal, and Nest and
 * the chain counters bound recursion.
 */
#include "gointerp/syntax/parser.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "gointerp/syntax/branches.h"
#include "gointerp/syntax/scanner.h"

namespace gointerp::syntax {

namespace {

// Thrown at the first error to leave the recursive descent; never escapes
// ParseFile.
struct Stop {};

// Deeper nesting of expressions, types or blocks, and longer chains of
// selectors, indices and calls, are refused, so that no input can exhaust
// the stack of the threads that walk the tree.
constexpr int kMaxNesting = 1000;
// Longer chains of binary operations (each one a level of the tree, which
// later passes walk recursively) are refused too.
constexpr int kMaxChain = 10000;

class Parser {
 public:
  // The scanner reports its own errors through ErrorAt, so building it can already throw Stop. `_`
  // and `.` are interned once here for names the parser makes up.
  Parser(std::string_view filename, std::string_view src, Arena& arena, Interner& names, Diagnostics& diags)
      : filename_(filename),
        arena_(arena),
        names_(names),
        diags_(diags),
        s_(src, names, [this](Pos pos, std::string msg) { ErrorAt(pos, std::move(msg)); }) {
    underscore_ = names_.Intern("_");
    dot_ = names_.Intern(".");
  }

  File* Run() {
    // Loads the first token; every routine expects the current token to be loaded.
    Next();
    return FileOrNull();
  }

 private:
  // ---- helpers ----
  template <class T>
  T* New(Pos pos) {
    // Fields the caller does not set keep what arena_.New<T>() gave them. Later code relies on
    // them starting null or zero: it tests Field::name and FuncDecl::body for null and counts
    // nkeys up from there.
    T* n = arena_.New<T>();
    n->kind = T::kKind;
    n->pos = pos;
    return n;
  }
  template <class T>
  List<T> Freeze(const std::vector<T*>& v) {
    // Copies the vector's pointers into the arena, so the List stays valid after the local vector
    // is gone.
    auto s = arena_.Copy(std::span<T* const>(v));
    return List<T>(s.data(), s.size());
  }

  // Counts one level of nesting for its lifetime.
  class Nest {
   public:
    explicit Nest(Parser& p) : p_(p) {
      // Error throws, so the parse ends at the first level past kMaxNesting.
      if (++p_.depth_ > kMaxNesting) p_.Error("exceeded max nesting depth");
    }
    ~Nest() { --p_.depth_; }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;

   private:
    Parser& p_;
  };

  void Next() { s_.Next(); }
  Token tok() const { return s_.tok; }
  Pos pos() const { return s_.pos; }
  // Only Token::Operator matches. `*` arrives as Token::Star, so IsOp(Op::Mul) is false for it.
  bool IsOp(Op op) const { return s_.tok == Token::Operator && s_.op == op; }

  bool Got(Token t) {
    if (s_.tok == t) {
      Next();
      return true;
    }
    return false;
  }
  // Consumes t or throws; the message reads "unexpected X, expecting <word of t>".
  void Want(Token t) {
    if (!Got(t)) SyntaxError(std::string("expecting ") + std::string(TokenWord(t)));
  }
  // Accepts `=`. A `:=` in its place is reported as a syntax error, which throws.
  bool GotAssign() {
    switch (s_.tok) {
      case Token::Define:
        SyntaxError("expecting =");
        [[fallthrough]];
      case Token::Assign:
        Next();
        return true;
      default:
        return false;
    }
  }

  [[noreturn]] void ErrorAt(Pos pos, std::string msg) {
    // Every parse error passes through here: it is recorded, then the parse unwinds to ParseFile.
    diags_.push_back(Diagnostic{std::string(filename_), pos, std::move(msg)});
    throw Stop{};
  }
  [[noreturn]] void Error(std::string msg) { ErrorAt(pos(), std::move(msg)); }

  [[noreturn]] void SyntaxErrorAt(Pos at, std::string msg) {
    // Messages that continue a sentence are joined to "unexpected X": "in ...", "at ..." and
    // "after ..." with a space, "expecting ..." with a comma. Any other non-empty message is
    // reported alone. Example: SyntaxError("at end of statement") on a name token gives "syntax
    // error: unexpected ", then that token's lit, then " at end of statement".
    if (msg.starts_with("in ") || msg.starts_with("at ") || msg.starts_with("after ")) {
      msg = " " + msg;
    } else if (msg.starts_with("expecting ")) {
      msg = ", " + msg;
    } else if (!msg.empty()) {
      ErrorAt(at, "syntax error: " + msg);
    }
    std::string t;
    switch (s_.tok) {
      // A semicolon token's lit is shown as it is; HeaderError below uses it to tell "semicolon"
      // and "EOF" from a newline.
      case Token::Name:
      case Token::Semi:
        t = std::string(s_.lit);
        break;
      case Token::Literal:
        t = "literal " + std::string(s_.lit);
        break;
      case Token::Operator:
      case Token::Star:
        t = std::string(OpString(s_.op));
        break;
      case Token::AssignOp:
        t = std::string(OpString(s_.op)) + "=";
        break;
      case Token::IncOp:
        // An increment shows its operator twice: Op::Add gives "++".
        t = std::string(OpString(s_.op)) + std::string(OpString(s_.op));
        break;
      default:
        t = std::string(TokenWord(s_.tok));
    }
    ErrorAt(at, "syntax error: unexpected " + t + msg);
  }
  [[noreturn]] void SyntaxError(std::string msg) { SyntaxErrorAt(pos(), std::move(msg)); }

  // An error of the file's header as the go command words it: "expected
  // 'STRING', found newline".
  [[noreturn]] void HeaderError(std::string_view expected) {
    std::string found;
    switch (tok()) {
      case Token::Semi:
        // Any semicolon that is neither an explicit one nor EOF came from a line end and reads as
        // newline.
        found = s_.lit == "semicolon" ? "';'" : s_.lit == "EOF" ? "'EOF'" : "newline";
        break;
      case Token::Name:
      case Token::Literal:
        found = std::string(s_.lit);
        break;
      case Token::Operator:
      case Token::Star:
        found = "'" + std::string(OpString(s_.op)) + "'";
        break;
      default:
        found = "'" + std::string(TokenString(tok())) + "'";
    }
    ErrorAt(pos(), "expected " + std::string(expected) + ", found " + found);
  }

  NameExpr* MakeName(Pos p, Name n) {
    auto* x = New<NameExpr>(p);
    x->name = n;
    return x;
  }
  Expr* Bad() { return New<BadExpr>(pos()); }

  // ---- files and declarations ----
  File* FileOrNull() {
    File* f = New<File>(pos());
    // The name is copied into the arena, so the File does not point into the caller's string.
    f->filename = arena_.CopyString(filename_);
    // The go command reads the package clause and the imports before the
    // compiler sees the file, and reports faults there in its own words.
    if (!Got(Token::Package)) HeaderError("'package'");
    if (tok() != Token::Name) HeaderError("'IDENT'");
    f->pkg_name = ParseName();
    Want(Token::Semi);

    std::vector<Decl*> decls;
    // Imports are read only before the first other declaration. A later import falls to the
    // default case below and is reported as a non-declaration statement.
    while (Got(Token::Import)) {
      AppendGroup(decls, &Parser::ImportDeclOf);
      Want(Token::Semi);
    }
    while (tok() != Token::EOF_) {
      switch (tok()) {
        case Token::Const:
          Next();
          AppendGroup(decls, &Parser::ConstDeclOf);
          break;
        case Token::Type:
          Next();
          AppendGroup(decls, &Parser::TypeDeclOf);
          break;
        case Token::Var:
          Next();
          AppendGroup(decls, &Parser::VarDeclOf);
          break;
        case Token::Func:
          Next();
          decls.push_back(FuncDeclOrNull());
          break;
        default: {
          auto* last = decls.empty() ? nullptr : As<FuncDecl>(decls.back());
          // A `{` right after a body-less function is reported as a brace placed after the
          // declaration had already ended.
          if (tok() == Token::Lbrace && last != nullptr && last->body == nullptr) {
            SyntaxError("unexpected semicolon or newline before {");
          }
          SyntaxError("non-declaration statement outside function body");
        }
      }
      // Declarations end with a semicolon, explicit or automatic; the last one may run into EOF.
      if (tok() != Token::EOF_ && !Got(Token::Semi)) SyntaxError("after top level declaration");
    }
    f->eof = pos();
    f->decls = Freeze(decls);
    return f;
  }

  // list = [ f { sep f } [sep] ] close . Returns the position of close.
  template <class F>
  Pos ParseList(std::string_view context, Token sep, Token close, F f) {
    // Parses elements until close or EOF. A callback returns true to allow no more elements, after
    // which only an optional sep and close may follow, so `f(a..., b)` fails at Want. A trailing
    // sep is accepted, so `f(a, b,)` parses.
    bool done = false;
    while (tok() != Token::EOF_ && tok() != close && !done) {
      done = f();
      if (!Got(sep) && tok() != close) {
        SyntaxError("in " + std::string(context) + "; possibly missing " + std::string(TokenWord(sep)) + " or " +
                    std::string(TokenWord(close)));
      }
    }
    // The position of close is taken before Want consumes it; callers store it as rbrace.
    Pos p = pos();
    Want(close);
    return p;
  }

  using DeclFn = Decl* (Parser::*)(const Group*);
  // All members of a parenthesised group share one Group. Ids count from 1 within this parser, so
  // an ungrouped declaration (null group) shares with none. `var ()` yields no declarations.
  void AppendGroup(std::vector<Decl*>& list, DeclFn f) {
    if (tok() == Token::Lparen) {
      Group* g = arena_.New<Group>();
      g->id = ++groups_;
      Next();
      ParseList("grouped declaration", Token::Semi, Token::Rparen, [&] {
        list.push_back((this->*f)(g));
        return false;
      });
    } else {
      list.push_back((this->*f)(nullptr));
    }
  }

  BasicLit* OLiteral() {
    // Returns null without consuming anything when no literal follows, which makes struct tags
    // optional.
    if (tok() != Token::Literal) return nullptr;
    auto* b = New<BasicLit>(pos());
    // The text is copied into the arena, so the node's view lives as long as the tree.
    b->value = arena_.CopyString(s_.lit);
    b->lit = s_.kind;
    b->bad = s_.bad;
    Next();
    return b;
  }

  Decl* ImportDeclOf(const Group* g) {
    auto* d = New<ImportDecl>(pos());
    d->group = g;
    // The local name is optional: a name (including `_`) or `.`, which gets the shared dot_ Name.
    if (tok() == Token::Name) {
      d->local = ParseName();
    } else if (tok() == Token::Dot) {
      d->local = MakeName(pos(), dot_);
      Next();
    }
    // The path must be a string literal; anything else is reported in the go command's wording.
    if (tok() != Token::Literal || s_.kind != LitKind::String) HeaderError("'STRING'");
    d->path = OLiteral();
    return d;
  }

  Decl* ConstDeclOf(const Group* g) {
    auto* d = New<ConstDecl>(pos());
    d->group = g;
    d->names = NameList(ParseName());
    // In a group, a bare name list repeats the previous constant's type and values, so nothing
    // more is parsed when the line ends there. TypeOrNull returns null at `=`, so `X = 1` gets no
    // type.
    if (tok() != Token::EOF_ && tok() != Token::Semi && tok() != Token::Rparen) {
      d->type = TypeOrNull();
      if (GotAssign()) d->values = ExprList();
    }
    return d;
  }

  Decl* TypeDeclOf(const Group* g) {
    auto* d = New<TypeDecl>(pos());
    d->group = g;
    d->name = ParseName();
    if (tok() == Token::Lbrack) {
      // type T[P any] ... or type T [N]E
      Pos lpos = pos();
      Next();
      switch (tok()) {
        case Token::Name: {
          Expr* x = ParseName();
          // A name not followed by `[` is read on as an expression, with xnest_ raised as inside
          // brackets, because `P *C`, `P C` and `N * 2` all begin this way; ExtractName then
          // decides. A name directly followed by `[`, as in `type T[P []int]`, is kept bare, so
          // the bracket is not taken as an index.
          if (tok() != Token::Lbrack) {
            xnest_++;
            x = BinaryExpr(PrimaryExpr(x, false), kPrecNone);
            xnest_--;
          }
          auto [pname, ptype] = ExtractName(x, tok() == Token::Comma);
          // Type parameters when a name was split off with a constraint, or when a bare name is
          // not directly followed by `]`. Example: `[P any]` leaves x = P with `any` next, so a
          // parameter list; `[N]int` leaves x = N with `]` next, so an array of length N.
          if (pname != nullptr && (ptype != nullptr || tok() != Token::Rbrack)) {
            d->tparams = ParamList(pname, ptype, Token::Rbrack, true);
            d->alias = GotAssign();
            d->type = TypeOrNull();
          } else {
            d->type = ArrayTypeOf(lpos, x);
          }
          break;
        }
        // `type T []E`.
        case Token::Rbrack:
          Next();
          d->type = SliceTypeOf(lpos);
          break;
        // `type T [...]E`, or a length that does not start with a name, such as `[2]E`.
        default:
          d->type = ArrayTypeOf(lpos, nullptr);
      }
    } else {
      d->alias = GotAssign();
      d->type = TypeOrNull();
    }
    // TypeOrNull gives null when no type starts here.
    if (d->type == nullptr) SyntaxError("in type declaration");
    return d;
  }

  // Splits "P C" or "P *C" parsed as an expression into a type parameter name
  // and constraint when it reads as one.
  std::pair<NameExpr*, Expr*> ExtractName(Expr* x, bool force) {
    // A bare name has no constraint yet; the caller reads one from the tokens that follow.
    if (auto* n = As<NameExpr>(x)) return {n, nullptr};
    if (auto* op = As<Operation>(x)) {
      if (op->y != nullptr) {
        // `P *C` parses as the product P*C. It is split into P with constraint *C when C is
        // plainly a type, or when force says a comma follows.
        if (op->op == Op::Mul) {
          if (auto* n = As<NameExpr>(op->x); n != nullptr && (force || IsTypeElem(op->y))) {
            auto* u = New<Operation>(op->pos);
            u->op = Op::Mul;
            u->x = op->y;
            return {n, u};
          }
        } else if (op->op == Op::Or) {
          auto [n, lhs] = ExtractName(op->x, force || IsTypeElem(op->y));
          if (n != nullptr && lhs != nullptr) {
            auto* u = New<Operation>(op->pos);
            u->op = Op::Or;
            u->x = lhs;
            u->y = op->y;
            return {n, u};
          }
        }
      }
    }
    // `P (C)` parses as a call P(C) with one argument and no `...`.
    if (auto* c = As<CallExpr>(x)) {
      if (auto* n = As<NameExpr>(c->fun)) {
        if (c->args.size() == 1 && !c->has_dots && (force || IsTypeElem(c->args[0]))) return {n, c->args[0]};
      }
    }
    // Not a parameter: the whole expression is returned, to be used as an array length.
    return {nullptr, x};
  }

  // True for expressions only a type could be: composite type nodes, or an operation with such an
  // operand or a `~`. Plain names do not count, so `P * C` with a name C stays ambiguous unless a
  // comma follows.
  static bool IsTypeElem(const Expr* x) {
    switch (x->kind) {
      case Kind::ArrayType:
      case Kind::StructType:
      case Kind::FuncType:
      case Kind::InterfaceType:
      case Kind::SliceType:
      case Kind::MapType:
      case Kind::ChanType:
        return true;
      case Kind::Operation: {
        auto* op = static_cast<const Operation*>(x);
        return IsTypeElem(op->x) || (op->y != nullptr && IsTypeElem(op->y)) || op->op == Op::Tilde;
      }
      case Kind::ParenExpr:
        return IsTypeElem(static_cast<const ParenExpr*>(x)->x);
      default:
        return false;
    }
  }

  Decl* VarDeclOf(const Group* g) {
    auto* d = New<VarDecl>(pos());
    d->group = g;
    d->names = NameList(ParseName());
    // `var x = v` has no type; otherwise a type is required and the value is optional.
    if (GotAssign()) {
      d->values = ExprList();
    } else {
      d->type = Type();
      if (GotAssign()) d->values = ExprList();
    }
    return d;
  }

  Decl* FuncDeclOrNull() {
    auto* f = New<FuncDecl>(pos());
    // A receiver list must hold exactly one field. Error throws, so rcvr[0] is read only after
    // both checks pass.
    if (Got(Token::Lparen)) {
      List<Field> rcvr = ParamList(nullptr, nullptr, Token::Rparen, false);
      if (rcvr.empty()) Error("method has no receiver");
      if (rcvr.size() > 1) Error("method has multiple receivers");
      f->recv = rcvr[0];
    }
    if (tok() != Token::Name) SyntaxError("expecting name or (");
    f->name = ParseName();
    // An empty context lets functions take type parameters; "method" makes FuncTypeOf refuse them.
    auto [tparams, type] = FuncTypeOf(f->recv != nullptr ? "method" : "");
    f->tparams = tparams;
    f->type = type;
    // Without `{`, body stays null: a declaration without body.
    if (tok() == Token::Lbrace) f->body = FuncBody();
    return f;
  }

  BlockStmt* FuncBody() {
    fnest_++;
    BlockStmt* body = Block("");
    fnest_--;
    // Label faults do not stop the parse; the first fault by position is
    // reported first (ParseFile sorts).
    CheckBranches(body, filename_, diags_);
    return body;
  }

  // ---- expressions ----
  Expr* ParseExpr() { return BinaryExpr(nullptr, kPrecNone); }

  // Precedence climbing: keeps taking operators that bind tighter than prec, parsing each right
  // operand at the operator's own level, so equal levels associate left. Example, `a - b * c - d`:
  // the first `-` calls BinaryExpr(null, prec of -), which takes b * c and stops at the second
  // `-`; the loop then builds (a - (b*c)) - d.
  Expr* BinaryExpr(Expr* x, int prec) {
    if (x == nullptr) x = UnaryExpr();
    int chain = 0;
    while ((tok() == Token::Operator || tok() == Token::Star) && s_.prec > prec) {
      // The loop deepens the tree without recursing, so Nest does not count it; kMaxChain bounds
      // it.
      if (++chain > kMaxChain) Error("exceeded max nesting depth");
      auto* t = New<Operation>(pos());
      t->op = s_.op;
      int tprec = s_.prec;
      Next();
      t->x = x;
      t->y = BinaryExpr(nullptr, tprec);
      x = t;
    }
    return x;
  }

  Expr* UnaryExpr() {
    // Each prefix operator recurses once, so Nest bounds chains such as `- - - x`.
    Nest nest(*this);
    switch (tok()) {
      case Token::Operator:
      case Token::Star:
        switch (s_.op) {
          case Op::Mul:
          case Op::Add:
          case Op::Sub:
          case Op::Not:
          case Op::Xor:
          case Op::Tilde: {
            auto* x = New<Operation>(pos());
            x->op = s_.op;
            Next();
            x->x = UnaryExpr();
            return x;
          }
          case Op::And: {
            auto* x = New<Operation>(pos());
            x->op = Op::And;
            Next();
            // Parentheses after & are dropped, so `&(T{})` and `&T{}` give the same tree.
            x->x = Unparen(UnaryExpr());
            return x;
          }
          default:
            break;
        }
        break;
      case Token::Arrow: {
        Pos p = pos();
        Next();
        Expr* x = UnaryExpr();
        if (As<ChanType>(x) != nullptr) {
          // <-chan T: the arrow belongs to the channel type.
          ChanDir dir = ChanDir::Send;
          Expr* t = x;
          // Each channel in the chain turns receive-only, and the loop goes on while the previous
          // one was send-only. `<-chan int` parses chan int, turns it receive-only and stops.
          // `<-chan<- int` turns chan<- int receive-only, then reaches int while still send-only,
          // and int is reported.
          while (dir == ChanDir::Send) {
            auto* c = As<ChanType>(t);
            if (c == nullptr) break;
            dir = c->dir;
            if (dir == ChanDir::Recv) SyntaxError("unexpected <-, expecting chan");
            c->dir = ChanDir::Recv;
            t = c->elem;
          }
          if (dir == ChanDir::Send) SyntaxError("unexpected " + String(t) + ", expecting chan");
          return x;
        }
        // Otherwise a receive operation <-x, positioned at the arrow.
        auto* o = New<Operation>(p);
        o->op = Op::Recv;
        o->x = x;
        return o;
      }
      default:
        break;
    }
    return PrimaryExpr(nullptr, true);
  }

  Stmt* CallStmtOf() {
    auto* s = New<CallStmt>(pos());
    s->tok = tok();
    Next();
    // Parentheses are kept only when the operand starts with `(`, so `defer (f())` can be told
    // from `defer f()`.
    Expr* x = PrimaryExpr(nullptr, tok() == Token::Lparen);
    std::string_view what = s->tok == Token::Go ? "go" : "defer";
    if (Expr* t = Unparen(x); t != x) {
      ErrorAt(x->pos, "expression in " + std::string(what) + " must not be parenthesized");
    }
    auto* cx = As<CallExpr>(x);
    if (cx == nullptr) ErrorAt(x->pos, "expression in " + std::string(what) + " must be function call");
    s->call = cx;
    return s;
  }

  Expr* Operand(bool keep_parens) {
    switch (tok()) {
      case Token::Name:
        return ParseName();
      case Token::Literal:
        return OLiteral();
      case Token::Lparen: {
        Pos p = pos();
        Next();
        // Inside parentheses xnest_ rises, so `if x == (T{}) {` may hold a composite literal even
        // in a statement header.
        xnest_++;
        Expr* x = ParseExpr();
        xnest_--;
        Want(Token::Rparen);
        // A parenthesised expression followed by `{` keeps its ParenExpr, so PrimaryExpr can
        // report a parenthesised literal type. Otherwise the parentheses survive only when
        // keep_parens asks for them.
        if (tok() == Token::Lbrace) keep_parens = true;
        if (keep_parens) {
          auto* px = New<ParenExpr>(p);
          px->x = x;
          x = px;
        }
        return x;
      }
      case Token::Func: {
        Pos p = pos();
        Next();
        FuncType* ftyp = FuncTypeOf("function type").second;
        // `func(...)` followed by `{` is a function literal, whose body is checked for labels like
        // any function body. The "function type" context refuses type parameters on it.
        if (tok() == Token::Lbrace) {
          xnest_++;
          auto* f = New<FuncLit>(p);
          f->type = ftyp;
          f->body = FuncBody();
          xnest_--;
          return f;
        }
        return ftyp;
      }
      // A composite type can start an operand, as in the conversion `[]byte(s)` or the literal
      // `map[K]V{}`.
      case Token::Lbrack:
      case Token::Chan:
      case Token::Map:
      case Token::Struct:
      case Token::Interface:
        return Type();
      default:
        SyntaxError("expecting expression");
    }
  }

  Expr* PrimaryExpr(Expr* x, bool keep_parens) {
    if (x == nullptr) x = Operand(keep_parens);
    int chain = 0;  // selectors, indices, calls: each a level of the tree
    for (;;) {
      Pos p = pos();
      // Each suffix adds a tree level in this loop, without recursion. The count includes `{` even
      // when it turns out not to start a literal.
      if ((tok() == Token::Dot || tok() == Token::Lbrack || tok() == Token::Lparen || tok() == Token::Lbrace) &&
          ++chain > kMaxNesting) {
        Error("exceeded max nesting depth");
      }
      switch (tok()) {
        case Token::Dot:
          Next();
          switch (tok()) {
            case Token::Name: {
              auto* t = New<SelectorExpr>(p);
              t->x = x;
              t->sel = ParseName();
              x = t;
              break;
            }
            // `.(type)` makes a TypeSwitchGuard and `.(T)` an AssertExpr; both are positioned at
            // the dot.
            case Token::Lparen:
              Next();
              if (Got(Token::Type)) {
                auto* t = New<TypeSwitchGuard>(p);
                t->x = x;
                x = t;
              } else {
                auto* t = New<AssertExpr>(p);
                t->x = x;
                t->type = Type();
                x = t;
              }
              Want(Token::Rparen);
              break;
            default:
              SyntaxError("expecting name or (");
          }
          break;
        case Token::Lbrack: {
          Next();
          // `x[]` is refused.
          if (tok() == Token::Rbrack) SyntaxError("expecting operand");
          Expr* i = nullptr;
          if (tok() != Token::Colon) {
            auto [idx, comma] = TypeList();
            i = idx;
            // A comma (type arguments) or `]` after the first operand makes an index; a colon
            // makes a slice. `a[:j]` skips the first operand and leaves index[0] null.
            if (comma || tok() == Token::Rbrack) {
              Want(Token::Rbrack);
              auto* t = New<IndexExpr>(p);
              t->x = x;
              t->index = i;
              x = t;
              break;
            }
          }
          if (!Got(Token::Colon)) SyntaxError("expecting comma, : or ]");
          xnest_++;
          auto* t = New<SliceExpr>(p);
          t->x = x;
          t->index[0] = i;
          // `a[i:]` leaves index[1] null. A second colon demands both the middle and the final
          // index, so `a[i::k]` fails.
          if (tok() != Token::Colon && tok() != Token::Rbrack) t->index[1] = ParseExpr();
          if (tok() == Token::Colon) {
            t->full = true;
            if (t->index[1] == nullptr) Error("middle index required in 3-index slice");
            Next();
            if (tok() == Token::Rbrack) Error("final index required in 3-index slice");
            t->index[2] = ParseExpr();
          }
          xnest_--;
          Want(Token::Rbrack);
          x = t;
          break;
        }
        case Token::Lparen: {
          auto* t = New<CallExpr>(p);
          Next();
          t->fun = x;
          ArgList(t);
          x = t;
          break;
        }
        case Token::Lbrace: {
          // Decides whether `{` opens a composite literal. After a plain or qualified name it does
          // only outside statement headers, so in `if x == T {` the brace opens the block. After
          // an index it does only if the index could instantiate a type. After an array, slice,
          // struct or map type it always does.
          Expr* t = Unparen(x);
          bool complit_ok = false;
          switch (t->kind) {
            case Kind::NameExpr:
            case Kind::SelectorExpr:
              complit_ok = xnest_ >= 0;
              break;
            case Kind::IndexExpr:
              complit_ok = xnest_ >= 0 && !IsValue(t);
              break;
            case Kind::ArrayType:
            case Kind::SliceType:
            case Kind::StructType:
            case Kind::MapType:
              complit_ok = true;
              break;
            default:
              break;
          }
          if (!complit_ok) return x;
          // A literal's type may not be parenthesised; x differs from its Unparen only when it
          // was.
          if (t != x) SyntaxError("cannot parenthesize type in composite literal");
          CompositeLit* n = CompositeLitOf();
          n->type = x;
          x = n;
          break;
        }
        default:
          return x;
      }
    }
  }

  // True when the expression can only be a value, so `a[i]{` is not taken as an instantiated
  // type's literal. A unary `*` may be a pointer type and does not count. An index counts if
  // either side does, as in `m[f()]`.
  static bool IsValue(const Expr* x) {
    switch (x->kind) {
      case Kind::BasicLit:
      case Kind::CompositeLit:
      case Kind::FuncLit:
      case Kind::SliceExpr:
      case Kind::AssertExpr:
      case Kind::TypeSwitchGuard:
      case Kind::CallExpr:
        return true;
      case Kind::Operation: {
        auto* op = static_cast<const Operation*>(x);
        return op->op != Op::Mul || op->y != nullptr;
      }
      case Kind::ParenExpr:
        return IsValue(static_cast<const ParenExpr*>(x)->x);
      case Kind::IndexExpr: {
        auto* ix = static_cast<const IndexExpr*>(x);
        return IsValue(ix->x) || IsValue(ix->index);
      }
      default:
        return false;
    }
  }

  // An element or key may be a bare `{...}` whose type is elided.
  Expr* BareComplitExpr() {
    if (tok() == Token::Lbrace) return CompositeLitOf();
    return ParseExpr();
  }

  CompositeLit* CompositeLitOf() {
    Nest nest(*this);
    auto* x = New<CompositeLit>(pos());
    // Raising xnest_ lets named-type literals appear among the elements even when this literal
    // sits in a statement header.
    xnest_++;
    Want(Token::Lbrace);
    std::vector<Expr*> elems;
    x->rbrace = ParseList("composite literal", Token::Comma, Token::Rbrace, [&] {
      Expr* e = BareComplitExpr();
      // `k: v` becomes a KeyValueExpr at the colon, and nkeys counts these: `{1: a, b}` has two
      // elements and nkeys 1.
      if (tok() == Token::Colon) {
        auto* l = New<KeyValueExpr>(pos());
        Next();
        l->key = e;
        l->value = BareComplitExpr();
        e = l;
        x->nkeys++;
      }
      elems.push_back(e);
      return false;
    });
    x->elems = Freeze(elems);
    xnest_--;
    return x;
  }

  // ---- types ----
  Expr* Type() {
    // Like TypeOrNull, but a missing type is a syntax error.
    Expr* t = TypeOrNull();
    if (t == nullptr) SyntaxError("expecting type");
    return t;
  }

  Expr* Indirect(Pos p, Expr* typ) {
    auto* o = New<Operation>(p);
    o->op = Op::Mul;
    o->x = typ;
    return o;
  }

  // Returns null without consuming when the token cannot start a type. Nest bounds nested types
  // such as `[][][]T`.
  Expr* TypeOrNull() {
    Nest nest(*this);
    Pos p = pos();
    switch (tok()) {
      case Token::Star:
        Next();
        return Indirect(p, Type());
      // `<-chan T` is receive-only; below, `chan<- T` is send-only and `chan T` goes both ways.
      case Token::Arrow: {
        Next();
        Want(Token::Chan);
        auto* t = New<ChanType>(p);
        t->dir = ChanDir::Recv;
        t->elem = ChanElem();
        return t;
      }
      case Token::Func:
        Next();
        return FuncTypeOf("function type").second;
      case Token::Lbrack:
        Next();
        if (Got(Token::Rbrack)) return SliceTypeOf(p);
        return ArrayTypeOf(p, nullptr);
      case Token::Chan: {
        Next();
        auto* t = New<ChanType>(p);
        if (Got(Token::Arrow)) t->dir = ChanDir::Send;
        t->elem = ChanElem();
        return t;
      }
      case Token::Map: {
        Next();
        Want(Token::Lbrack);
        auto* t = New<MapType>(p);
        t->key = Type();
        Want(Token::Rbrack);
        t->value = Type();
        return t;
      }
      case Token::Struct:
        return StructTypeOf();
      case Token::Interface:
        return InterfaceTypeOf();
      case Token::Name:
        return QualifiedName(nullptr);
      // A parenthesised type is returned unwrapped, without a ParenExpr.
      case Token::Lparen: {
        Next();
        Expr* t = Type();
        Want(Token::Rparen);
        return t;
      }
      default:
        return nullptr;
    }
  }

  // Builds T[A] or T[A, B] as an IndexExpr at the `[`; the index is a ListExpr when there are
  // several arguments. `T[]` is refused.
  Expr* TypeInstance(Expr* typ) {
    Pos p = pos();
    Want(Token::Lbrack);
    auto* x = New<IndexExpr>(p);
    x->x = typ;
    if (tok() == Token::Rbrack) SyntaxError("expecting type");
    x->index = TypeList().first;
    Want(Token::Rbrack);
    return x;
  }

  // Reads an optional type parameter list, then parameters and results, starting after `func` and
  // any name. The type parameters are returned beside the FuncType, which has no field for them. A
  // non-empty context names the construct that may not have them, and an empty list `[]` is
  // refused.
  std::pair<List<Field>, FuncType*> FuncTypeOf(std::string_view context) {
    auto* typ = New<FuncType>(pos());
    List<Field> tparams;
    if (Got(Token::Lbrack)) {
      if (!context.empty()) SyntaxErrorAt(typ->pos, std::string(context) + " must have no type parameters");
      if (tok() == Token::Rbrack) SyntaxError("empty type parameter list");
      tparams = ParamList(nullptr, nullptr, Token::Rbrack, true);
    }
    Want(Token::Lparen);
    typ->params = ParamList(nullptr, nullptr, Token::Rparen, false);
    typ->results = FuncResult();
    return {tparams, typ};
  }

  // Starts after the `[`. len is passed in when the caller has already parsed it; otherwise it is
  // `...` (len stays null) or an expression read with xnest_ raised. `[N, M]T` is refused.
  Expr* ArrayTypeOf(Pos p, Expr* len) {
    if (len == nullptr && !Got(Token::DotDotDot)) {
      xnest_++;
      len = ParseExpr();
      xnest_--;
    }
    if (tok() == Token::Comma) SyntaxError("unexpected comma; expecting ]");
    Want(Token::Rbrack);
    auto* t = New<ArrayType>(p);
    t->len = len;
    t->elem = Type();
    return t;
  }

  Expr* SliceTypeOf(Pos p) {
    auto* t = New<SliceType>(p);
    t->elem = Type();
    return t;
  }

  Expr* ChanElem() {
    Expr* t = TypeOrNull();
    if (t == nullptr) SyntaxError("missing channel element type");
    return t;
  }

  Expr* StructTypeOf() {
    auto* typ = New<StructType>(pos());
    Want(Token::Struct);
    Want(Token::Lbrace);
    std::vector<Field*> fields;
    std::vector<BasicLit*> tags;
    auto add = [&](Pos p, NameExpr* name, Expr* type, BasicLit* tag) {
      // tags is padded with nulls only up to the field being added, so it stays aligned with
      // fields but ends at the last tagged field. Example: fields a, b "t", c give tags [null,
      // "t"] for three fields.
      if (tag != nullptr) {
        while (tags.size() < fields.size()) tags.push_back(nullptr);
        tags.push_back(tag);
      }
      auto* f = New<Field>(p);
      f->name = name;
      f->type = type;
      fields.push_back(f);
    };
    ParseList("struct type", Token::Semi, Token::Rbrace, [&] {
      FieldDecl(add);
      return false;
    });
    typ->fields = Freeze(fields);
    typ->tags = Freeze(tags);
    return typ;
  }

  template <class Add>
  void FieldDecl(Add& add) {
    Pos p = pos();
    switch (tok()) {
      case Token::Name: {
        NameExpr* name = ParseName();
        // A name followed by `.`, a tag, `;` or `}` has no separate type, so it is an embedded
        // type such as `T` or `pkg.T`.
        if (tok() == Token::Dot || tok() == Token::Literal || tok() == Token::Semi || tok() == Token::Rbrace) {
          // embedded type
          Expr* typ = QualifiedName(name);
          add(p, nullptr, typ, OLiteral());
          return;
        }
        List<NameExpr> names = NameList(name);
        Expr* typ;
        // `a [N]T` (a field of array type) and `T[int]` (an embedded instantiated type) both start
        // with a name and `[`. ArrayOrTArgs decides, and an IndexExpr gets the name as its
        // operand.
        if (names.size() == 1 && tok() == Token::Lbrack) {
          typ = ArrayOrTArgs();
          if (auto* ix = As<IndexExpr>(typ)) {
            ix->x = name;
            add(p, nullptr, ix, OLiteral());
            return;
          }
        } else {
          typ = Type();
        }
        BasicLit* tag = OLiteral();
        // Each name in `a, b T "tag"` gets its own Field with the same type and tag.
        for (NameExpr* n : names) add(n->pos, n, typ, tag);
        return;
      }
      // An embedded pointer, `*T` or `*pkg.T`.
      case Token::Star: {
        Next();
        if (tok() == Token::Lparen) SyntaxError("cannot parenthesize embedded type");
        Expr* typ = QualifiedName(nullptr);
        add(p, nullptr, Indirect(p, typ), OLiteral());
        return;
      }
      case Token::Lparen:
        SyntaxError("cannot parenthesize embedded type");
      default:
        SyntaxError("expecting field name or embedded type");
    }
  }

  // Starts at the `[` after a name. `[]T` is a slice type, and `[X]` followed by a type is an
  // array of length X. A comma, or no type after `]`, makes type arguments: an IndexExpr whose x
  // the caller fills in, as for `T[int]` followed by `;`.
  Expr* ArrayOrTArgs() {
    Pos p = pos();
    Want(Token::Lbrack);
    if (Got(Token::Rbrack)) return SliceTypeOf(p);
    auto [n, comma] = TypeList();
    Want(Token::Rbrack);
    if (!comma) {
      if (Expr* elem = TypeOrNull()) {
        auto* t = New<ArrayType>(p);
        t->len = n;
        t->elem = elem;
        return t;
      }
    }
    auto* t = New<IndexExpr>(p);
    t->index = n;
    return t;
  }

  Expr* InterfaceTypeOf() {
    auto* typ = New<InterfaceType>(pos());
    Want(Token::Interface);
    Want(Token::Lbrace);
    std::vector<Field*> methods;
    ParseList("interface type", Token::Semi, Token::Rbrace, [&] {
      Field* f = nullptr;
      // A name starts a method `m(...)` or an embedded, possibly instantiated, type. When
      // MethodDecl returns an unnamed Field, EmbeddedElem continues it as a union `A | B`. Other
      // tokens, such as `~`, start an embedded element directly.
      if (tok() == Token::Name) f = MethodDecl();
      if (f == nullptr || f->name == nullptr) f = EmbeddedElem(f);
      methods.push_back(f);
      return false;
    });
    typ->methods = Freeze(methods);
    return typ;
  }

  // Results are a parenthesised list, one unnamed type, or nothing (an empty List).
  List<Field> FuncResult() {
    if (Got(Token::Lparen)) return ParamList(nullptr, nullptr, Token::Rparen, false);
    Pos p = pos();
    if (Expr* typ = TypeOrNull()) {
      auto* f = New<Field>(p);
      f->type = typ;
      return Freeze(std::vector<Field*>{f});
    }
    return {};
  }

  // Reads an interface element that starts with a name: a method `m(...)`, an embedded type `I` or
  // `pkg.I`, or an instantiated one `I[T]`.
  Field* MethodDecl() {
    auto* f = New<Field>(pos());
    NameExpr* name = ParseName();
    constexpr std::string_view context = "interface method";
    switch (tok()) {
      case Token::Lparen:
        f->name = name;
        f->type = FuncTypeOf(context).second;
        break;
      case Token::Lbrack: {
        Pos lpos = pos();
        Next();
        // `m[]` is refused either way; the message depends on whether `(` follows.
        if (tok() == Token::Rbrack) {
          Pos rpos = pos();
          Next();
          if (tok() == Token::Lparen) ErrorAt(rpos, "empty type parameter list");
          ErrorAt(rpos, "empty type argument list");
        }
        // The bracket content is read as a parameter list. Names with types mean type parameters
        // on a method; otherwise the entries are type arguments. For `I[int]`, int is read as a
        // name without a type, and ParamList turns it into the type.
        List<Field> list = ParamList(nullptr, nullptr, Token::Rbrack, false);
        if (list.empty()) {
          if (tok() == Token::Lparen) {
            f->name = name;
            f->type = FuncTypeOf(context).second;
          } else {
            f->type = name;
          }
          break;
        }
        if (list[0]->name != nullptr) {
          // generic method: report after the signature, as the compiler does
          f->name = name;
          f->type = FuncTypeOf(context).second;
          ErrorAt(lpos, "interface method must have no type parameters");
        }
        auto* t = New<IndexExpr>(lpos);
        t->x = name;
        // One argument is the index itself; several are wrapped in a ListExpr, as TypeInstance
        // does.
        if (list.size() == 1) {
          t->index = list[0]->type;
        } else {
          auto* l = New<ListExpr>(list[0]->pos);
          std::vector<Expr*> elems;
          for (Field* p : list) elems.push_back(p->type);
          l->elems = Freeze(elems);
          t->index = l;
        }
        f->type = t;
        break;
      }
      default:
        f->type = QualifiedName(name);
    }
    return f;
  }

  // Extends f's type into a left-associative union by `|`: `A | B | C` becomes ((A|B)|C). With a
  // null f, the first term is read here.
  Field* EmbeddedElem(Field* f) {
    if (f == nullptr) {
      f = New<Field>(pos());
      f->type = EmbeddedTerm();
    }
    while (IsOp(Op::Or)) {
      auto* t = New<Operation>(pos());
      t->op = Op::Or;
      Next();
      t->x = f->type;
      t->y = EmbeddedTerm();
      f->type = t;
    }
    return f;
  }

  // `~T` is a unary Tilde operation; any other term must be a type.
  Expr* EmbeddedTerm() {
    if (IsOp(Op::Tilde)) {
      auto* t = New<Operation>(pos());
      t->op = Op::Tilde;
      Next();
      t->x = Type();
      return t;
    }
    Expr* t = TypeOrNull();
    if (t == nullptr) SyntaxError("expecting ~ term or type");
    return t;
  }

  // Reads one parameter, type parameter or receiver; name is one the caller has already read.
  // follow == `]` marks a type parameter list, where ~ and | terms are allowed. A name followed by
  // `,` or the close comes back with only its name set, and ParamList decides later whether it was
  // a type.
  Field* ParamDeclOrNull(NameExpr* name, Token follow) {
    bool type_sets_ok = follow == Token::Rbrack;
    Pos p = pos();
    if (name != nullptr) {
      p = name->pos;
    } else if (type_sets_ok && IsOp(Op::Tilde)) {
      return EmbeddedElem(nullptr);
    }
    auto* f = New<Field>(p);
    if (tok() == Token::Name || name != nullptr) {
      if (name == nullptr) name = ParseName();
      // `a [N]T` gives a named parameter of array type; `T[int]` gives an unnamed instantiated
      // type.
      if (tok() == Token::Lbrack) {
        f->type = ArrayOrTArgs();
        if (auto* ix = As<IndexExpr>(f->type)) {
          ix->x = name;
        } else {
          f->name = name;
        }
        if (type_sets_ok && IsOp(Op::Or)) f = EmbeddedElem(f);
        return f;
      }
      // `pkg.T` is a qualified type, so the name was not a parameter name.
      if (tok() == Token::Dot) {
        f->type = QualifiedName(name);
        if (type_sets_ok && IsOp(Op::Or)) f = EmbeddedElem(f);
        return f;
      }
      // In type parameters, `int | string` takes the name as the first term.
      if (type_sets_ok && IsOp(Op::Or)) {
        f->type = name;
        return EmbeddedElem(f);
      }
      f->name = name;
    }
    // `...T` marks a variadic parameter; a name before it, if any, is kept.
    if (tok() == Token::DotDotDot) {
      auto* t = New<DotsType>(pos());
      Next();
      t->elem = TypeOrNull();
      if (t->elem == nullptr) SyntaxError("... is missing type");
      f->type = t;
      return f;
    }
    if (type_sets_ok && IsOp(Op::Tilde)) {
      f->type = EmbeddedElem(nullptr)->type;
      return f;
    }
    f->type = TypeOrNull();
    if (type_sets_ok && IsOp(Op::Or) && f->type != nullptr) f = EmbeddedElem(f);
    // Neither a name nor a type, as at the second comma of `(a, , b)`.
    if (f->name != nullptr || f->type != nullptr) return f;
    SyntaxError("expecting " + std::string(TokenWord(follow)));
  }

  // name and typ carry a first entry that TypeDeclOf has already parsed; when both are set and the
  // close follows, that entry is the whole list. named counts entries with both a name and a type;
  // typed counts those with a type.
  List<Field> ParamList(NameExpr* name, Expr* typ, Token close, bool require_names) {
    if (name != nullptr && typ != nullptr && tok() == close) {
      Next();
      auto* par = New<Field>(name->pos);
      par->name = name;
      par->type = typ;
      return Freeze(std::vector<Field*>{par});
    }
    std::vector<Field*> list;
    size_t named = 0, typed = 0;
    Pos end = ParseList("parameter list", Token::Comma, close, [&] {
      Field* par;
      if (typ != nullptr) {
        par = New<Field>(name->pos);
        par->name = name;
        par->type = typ;
      } else {
        par = ParamDeclOrNull(name, close);
      }
      name = nullptr;
      typ = nullptr;
      if (par->name != nullptr && par->type != nullptr) named++;
      if (par->type != nullptr) typed++;
      list.push_back(par);
      return false;
    });
    if (list.empty()) return {};
    if (named == 0 && !require_names) {
      // all unnamed: the "names" were types
      for (Field* par : list) {
        // `func(int, string)` parses two fields named int and string with no types; the names
        // become the types.
        if (par->name != nullptr) {
          par->type = par->name;
          par->name = nullptr;
        }
      }
    } else if (named != list.size()) {
      // some named: distribute types right to left, find the left-most fault
      Pos errpos;
      Expr* t = nullptr;
      // Walking right to left, each missing type is taken from the nearest typed entry to its
      // right, so `(a, b int, c string)` gives a and b the type int. A type without a name gets
      // `_`, and a name with no type to its right gets a BadExpr. Because the walk ends at the
      // left, errpos keeps the left-most fault.
      for (size_t i = list.size(); i-- > 0;) {
        Field* par = list[i];
        if (par->type != nullptr) {
          t = par->type;
          if (par->name == nullptr) {
            errpos = StartPos(t);
            par->name = MakeName(errpos, underscore_);
          }
        } else if (t != nullptr) {
          par->type = t;
        } else {
          errpos = par->name->pos;
          auto* b = New<BadExpr>(errpos);
          par->type = b;
        }
      }
      if (errpos.Known()) {
        std::string msg;
        if (require_names) {
          // For type parameters, named == typed means no entry has a type without a name, so the
          // fault is a name with no constraint, as in `func f[P]()`. It is reported at the closing
          // `]`.
          if (named == typed) {
            errpos = end;
            msg = "missing type constraint";
          } else {
            msg = "type parameters must be named";
          }
        } else {
          msg = "mixed named and unnamed parameters";
        }
        SyntaxErrorAt(errpos, msg);
      }
    }
    return Freeze(list);
  }

  // ---- statements ----
  Stmt* SimpleStmt(Expr* lhs, Token keyword) {
    // keyword names the enclosing header (For, Switch or None) and enables the forms only that
    // header allows: `range` after `for`, and `v := x.(type)` after `switch`. lhs is an expression
    // list the caller may already have read.
    if (keyword == Token::For && tok() == Token::Range) return NewRangeClause(nullptr, false);
    if (lhs == nullptr) lhs = ExprList();
    // A single expression not followed by = or := is an op-assignment, increment, send or
    // expression statement; a list must be followed by = or :=.
    if (As<ListExpr>(lhs) == nullptr && tok() != Token::Assign && tok() != Token::Define) {
      Pos p = pos();
      switch (tok()) {
        case Token::AssignOp: {
          Op op = s_.op;
          Next();
          return NewAssign(p, op, lhs, ParseExpr());
        }
        case Token::IncOp: {
          Op op = s_.op;
          Next();
          // `x++` and `x--` keep rhs null, with the scanner's op.
          return NewAssign(p, op, lhs, nullptr);
        }
        case Token::Arrow: {
          auto* s = New<SendStmt>(p);
          Next();
          s->chan = lhs;
          s->value = ParseExpr();
          return s;
        }
        default: {
          auto* s = New<ExprStmt>(lhs->pos);
          s->x = lhs;
          return s;
        }
      }
    }
    switch (tok()) {
      case Token::Assign:
      case Token::Define: {
        Pos p = pos();
        Op op = tok() == Token::Define ? Op::Def : Op::None;
        Next();
        if (keyword == Token::For && tok() == Token::Range) return NewRangeClause(lhs, op == Op::Def);
        Expr* rhs = ExprList();
        // `switch v := x.(type)` with a single name becomes an ExprStmt holding the guard with lhs
        // set, so HeaderOf takes it as the tag.
        if (auto* g = As<TypeSwitchGuard>(rhs); g != nullptr && keyword == Token::Switch && op == Op::Def) {
          if (auto* n = As<NameExpr>(lhs)) {
            g->lhs = n;
            auto* s = New<ExprStmt>(g->pos);
            s->x = g;
            return s;
          }
        }
        return NewAssign(p, op, lhs, rhs);
      }
      default:
        SyntaxError("expecting := or = or comma");
    }
  }

  // Called at the `range` keyword; lhs is null for `for range x`.
  Stmt* NewRangeClause(Expr* lhs, bool def) {
    auto* r = New<RangeClause>(pos());
    Next();
    r->lhs = lhs;
    r->def = def;
    r->x = ParseExpr();
    return r;
  }

  Stmt* NewAssign(Pos p, Op op, Expr* lhs, Expr* rhs) {
    auto* a = New<AssignStmt>(p);
    a->op = op;
    a->lhs = lhs;
    a->rhs = rhs;
    return a;
  }

  Stmt* LabeledStmtOrNull(NameExpr* label) {
    // Positioned at the colon, with the label already read. A label right before `}` gets an
    // EmptyStmt, so `L: }` is accepted.
    auto* s = New<LabeledStmt>(pos());
    s->label = label;
    Want(Token::Colon);
    if (tok() == Token::Rbrace) {
      s->stmt = New<EmptyStmt>(pos());
      return s;
    }
    s->stmt = StmtOrNull();
    if (s->stmt != nullptr) return s;
    SyntaxErrorAt(s->pos, "missing statement after label");
  }

  // context completes the message "expecting { after ...". rbrace is taken before the `}` is
  // consumed.
  BlockStmt* Block(std::string_view context) {
    auto* s = New<BlockStmt>(pos());
    if (!Got(Token::Lbrace)) SyntaxError("expecting { after " + std::string(context));
    s->stmts = StmtList();
    s->rbrace = pos();
    Want(Token::Rbrace);
    return s;
  }

  // Consumes the keyword, then reads one declaration or a parenthesised group, each built by f.
  Stmt* DeclStmtOf(DeclFn f) {
    auto* s = New<DeclStmt>(pos());
    Next();
    std::vector<Decl*> decls;
    AppendGroup(decls, f);
    s->decls = Freeze(decls);
    return s;
  }

  Stmt* ForStmtOf() {
    auto* s = New<ForStmt>(pos());
    Header h = HeaderOf(Token::For);
    s->init = h.init;
    s->cond = h.cond;
    s->post = h.post;
    s->body = Block("for clause");
    return s;
  }

  struct Header {
    Stmt* init = nullptr;
    Expr* cond = nullptr;
    Stmt* post = nullptr;
  };

  // Parses the header of a for, if or switch up to, but not including, its `{`. With xnest_ at -1,
  // a `{` after a name ends the header instead of opening a literal; the caller's value is
  // restored on the normal return paths. A lone statement before `{` is the condition; a statement
  // before `;` is the init. Example: `if x := f(); x > 0 {` gives init `x := f()` and cond `x >
  // 0`.
  Header HeaderOf(Token keyword) {
    Header h;
    Want(keyword);
    if (tok() == Token::Lbrace) {
      // `for {` and `switch {` have empty headers; `if {` is refused.
      if (keyword == Token::If) SyntaxError("missing condition in if statement");
      return h;
    }
    int outer = xnest_;
    xnest_ = -1;
    if (tok() != Token::Semi) {
      if (Got(Token::Var)) {
        SyntaxError("var declaration not allowed in " + std::string(TokenWord(keyword)) + " initializer");
      }
      h.init = SimpleStmt(nullptr, keyword);
      // A range clause is the whole header.
      if (As<RangeClause>(h.init) != nullptr) {
        xnest_ = outer;
        return h;
      }
    }
    Stmt* cond_stmt = nullptr;
    Pos semi_pos;
    std::string_view semi_lit;
    if (tok() != Token::Lbrace) {
      if (tok() == Token::Semi) {
        semi_pos = pos();
        // The semicolon's lit records whether it was written or came from a line end, for the
        // message below.
        semi_lit = s_.lit;
        Next();
      } else {
        // Any token other than `;` or `{` after the init fails here.
        Want(Token::Lbrace);
      }
      if (keyword == Token::For) {
        if (tok() != Token::Semi) {
          // `for init; {` lacks its condition; `for init; ; {` and `for ;; {` leave it empty.
          if (tok() == Token::Lbrace) SyntaxError("expecting for loop condition");
          cond_stmt = SimpleStmt(nullptr, Token::None);
        }
        Want(Token::Semi);
        if (tok() != Token::Lbrace) {
          h.post = SimpleStmt(nullptr, Token::None);
          // The post statement may not declare variables.
          if (auto* a = As<AssignStmt>(h.post); a != nullptr && a->op == Op::Def) {
            SyntaxErrorAt(a->pos, "cannot declare in post statement of for loop");
          }
        }
      } else if (tok() != Token::Lbrace) {
        cond_stmt = SimpleStmt(nullptr, keyword);
      }
    } else {
      // With no `;`, the lone statement read as init was the condition.
      cond_stmt = h.init;
      h.init = nullptr;
    }

    if (cond_stmt == nullptr) {
      // `if x := 1; {` has no condition. When the semicolon came from a line end, as in `if x`
      // followed by `{` on the next line, the message says so instead.
      if (keyword == Token::If && semi_pos.Known()) {
        if (semi_lit != "semicolon") {
          SyntaxErrorAt(semi_pos, "unexpected " + std::string(semi_lit) + ", expecting { after if clause");
        }
        SyntaxErrorAt(semi_pos, "missing condition in if statement");
      }
    } else if (auto* es = As<ExprStmt>(cond_stmt)) {
      h.cond = es->x;
    } else {
      // The condition or tag must be an expression statement; `if x = 1 {` gives "cannot use
      // assignment (x) = (1) as value".
      std::string str;
      if (auto* as = As<AssignStmt>(cond_stmt); as != nullptr && as->op == Op::None) {
        str = "assignment (" + String(as->lhs) + ") = (" + String(as->rhs) + ")";
      } else {
        str = String(cond_stmt);
      }
      SyntaxErrorAt(cond_stmt->pos, "cannot use " + str + " as value");
    }
    xnest_ = outer;
    return h;
  }

  Stmt* IfStmtOf() {
    // Nest bounds else-if chains, which recurse here.
    Nest nest(*this);
    auto* s = New<IfStmt>(pos());
    Header h = HeaderOf(Token::If);
    s->init = h.init;
    s->cond = h.cond;
    s->then = Block("if clause");
    if (Got(Token::Else)) {
      switch (tok()) {
        case Token::If:
          s->els = IfStmtOf();
          break;
        case Token::Lbrace:
          s->els = Block("");
          break;
        default:
          SyntaxError("else must be followed by if or statement block");
      }
    }
    return s;
  }

  Stmt* SwitchStmtOf() {
    auto* s = New<SwitchStmt>(pos());
    Header h = HeaderOf(Token::Switch);
    s->init = h.init;
    s->tag = h.cond;
    if (!Got(Token::Lbrace)) SyntaxError("missing { after switch clause");
    std::vector<CaseClause*> body;
    while (tok() != Token::EOF_ && tok() != Token::Rbrace) body.push_back(CaseClauseOf());
    s->body = Freeze(body);
    s->rbrace = pos();
    Want(Token::Rbrace);
    return s;
  }

  Stmt* SelectStmtOf() {
    auto* s = New<SelectStmt>(pos());
    Want(Token::Select);
    if (!Got(Token::Lbrace)) SyntaxError("missing { after select clause");
    std::vector<CommClause*> body;
    while (tok() != Token::EOF_ && tok() != Token::Rbrace) body.push_back(CommClauseOf());
    s->body = Freeze(body);
    s->rbrace = pos();
    Want(Token::Rbrace);
    return s;
  }

  // "case ...:" or "default:" and the statements after it; `parse_case`
  // reads what follows "case".
  template <class Clause, class F>
  Clause* ClauseOf(F parse_case) {
    auto* c = New<Clause>(pos());
    switch (tok()) {
      case Token::Case:
        Next();
        parse_case(c);
        break;
      case Token::Default:
        Next();
        break;
      default:
        SyntaxError("expecting case or default or }");
    }
    // colon is recorded before Want consumes it; StmtList stops at the next case, default or `}`.
    c->colon = pos();
    Want(Token::Colon);
    c->body = StmtList();
    return c;
  }

  CaseClause* CaseClauseOf() {
    return ClauseOf<CaseClause>([this](CaseClause* c) { c->cases = ExprList(); });
  }

  CommClause* CommClauseOf() {
    // A communication is read as a simple statement (a send, a receive, or an assignment from a
    // receive); its form is not checked here.
    return ClauseOf<CommClause>([this](CommClause* c) { c->comm = SimpleStmt(nullptr, Token::None); });
  }

  Stmt* StmtOrNull() {
    Nest nest(*this);
    // A statement that begins with a name is read as an expression list first; a single name
    // followed by `:` turns out to be a label.
    if (tok() == Token::Name) {
      Expr* lhs = ExprList();
      if (auto* label = As<NameExpr>(lhs); label != nullptr && tok() == Token::Colon) {
        return LabeledStmtOrNull(label);
      }
      return SimpleStmt(lhs, Token::None);
    }
    switch (tok()) {
      case Token::Var:
        return DeclStmtOf(&Parser::VarDeclOf);
      case Token::Const:
        return DeclStmtOf(&Parser::ConstDeclOf);
      case Token::Type:
        return DeclStmtOf(&Parser::TypeDeclOf);
      case Token::Lbrace:
        return Block("");
      case Token::Operator:
      case Token::Star:
        // Only operators that can start an expression are accepted. Any other token returns null,
        // so the caller reports it.
        switch (s_.op) {
          case Op::Add:
          case Op::Sub:
          case Op::Mul:
          case Op::And:
          case Op::Xor:
          case Op::Not:
            return SimpleStmt(nullptr, Token::None);
          default:
            return nullptr;
        }
      case Token::Literal:
      case Token::Func:
      case Token::Lparen:
      case Token::Lbrack:
      case Token::Struct:
      case Token::Map:
      case Token::Chan:
      case Token::Interface:
      case Token::Arrow:
        return SimpleStmt(nullptr, Token::None);
      case Token::For:
        return ForStmtOf();
      case Token::Switch:
        return SwitchStmtOf();
      case Token::Select:
        return SelectStmtOf();
      case Token::If:
        return IfStmtOf();
      // fallthrough, break and continue leave target null for CheckBranches to fill; goto below
      // requires its label.
      case Token::Fallthrough: {
        auto* s = New<BranchStmt>(pos());
        Next();
        s->tok = Token::Fallthrough;
        return s;
      }
      case Token::Break:
      case Token::Continue: {
        auto* s = New<BranchStmt>(pos());
        s->tok = tok();
        Next();
        if (tok() == Token::Name) s->label = ParseName();
        return s;
      }
      case Token::Go:
      case Token::Defer:
        return CallStmtOf();
      case Token::Goto: {
        auto* s = New<BranchStmt>(pos());
        s->tok = Token::Goto;
        Next();
        s->label = ParseName();
        return s;
      }
      case Token::Return: {
        auto* s = New<ReturnStmt>(pos());
        Next();
        // A bare `return` before `;` or `}` has no results.
        if (tok() != Token::Semi && tok() != Token::Rbrace) s->results = ExprList();
        return s;
      }
      // The EmptyStmt does not consume the `;`; StmtList's Got(Semi) does.
      case Token::Semi:
        return New<EmptyStmt>(pos());
      default:
        return nullptr;
    }
  }

  // Statements are separated by `;`, and the last one before `}` needs none. A null statement ends
  // the list and leaves the unexpected token to the caller's Want.
  List<Stmt> StmtList() {
    std::vector<Stmt*> l;
    while (tok() != Token::EOF_ && tok() != Token::Rbrace && tok() != Token::Case && tok() != Token::Default) {
      Stmt* s = StmtOrNull();
      if (s == nullptr) break;
      l.push_back(s);
      if (!Got(Token::Semi) && tok() != Token::Rbrace) SyntaxError("at end of statement");
    }
    return Freeze(l);
  }

  // Raising xnest_ allows composite literals in arguments even in headers. `...` ends the argument
  // list, and has_dots ends up telling whether the last argument had it.
  void ArgList(CallExpr* call) {
    std::vector<Expr*> list;
    xnest_++;
    ParseList("argument list", Token::Comma, Token::Rparen, [&] {
      list.push_back(ParseExpr());
      call->has_dots = Got(Token::DotDotDot);
      return call->has_dots;
    });
    xnest_--;
    call->args = Freeze(list);
  }

  // ---- names and lists ----
  NameExpr* ParseName() {
    if (tok() == Token::Name) {
      NameExpr* n = MakeName(pos(), s_.name);
      Next();
      return n;
    }
    SyntaxError("expecting name");
  }

  // first has already been read; further names follow commas.
  List<NameExpr> NameList(NameExpr* first) {
    std::vector<NameExpr*> l{first};
    while (Got(Token::Comma)) l.push_back(ParseName());
    return Freeze(l);
  }

  // Reads T or pkg.T, either one optionally followed by type arguments; at most one selector.
  Expr* QualifiedName(NameExpr* name) {
    Expr* x;
    if (name != nullptr) {
      x = name;
    } else if (tok() == Token::Name) {
      x = ParseName();
    } else {
      SyntaxError("expecting name");
    }
    if (tok() == Token::Dot) {
      auto* s = New<SelectorExpr>(pos());
      Next();
      s->x = x;
      s->sel = ParseName();
      x = s;
    }
    if (tok() == Token::Lbrack) x = TypeInstance(x);
    return x;
  }

  // One expression stays as it is; two or more become a ListExpr at the first one's position, so a
  // ListExpr always has at least two elements.
  Expr* ExprList() {
    Expr* x = ParseExpr();
    if (Got(Token::Comma)) {
      std::vector<Expr*> list{x, ParseExpr()};
      while (Got(Token::Comma)) list.push_back(ParseExpr());
      auto* t = New<ListExpr>(x->pos);
      t->elems = Freeze(list);
      x = t;
    }
    return x;
  }

  // Reads the contents of `[...]`: the first entry may be any expression (an index, a length or a
  // type), and the rest must be types. comma tells whether a comma followed the first entry even
  // if nothing came after it, so `T[A,]` counts as type arguments. The list stops at the first
  // comma that is not followed by a type.
  std::pair<Expr*, bool> TypeList() {
    xnest_++;
    Expr* x = ParseExpr();
    bool comma = false;
    if (Got(Token::Comma)) {
      comma = true;
      if (Expr* t = TypeOrNull()) {
        std::vector<Expr*> list{x, t};
        while (Got(Token::Comma)) {
          t = TypeOrNull();
          if (t == nullptr) break;
          list.push_back(t);
        }
        auto* l = New<ListExpr>(x->pos);
        l->elems = Freeze(list);
        x = l;
      }
    }
    xnest_--;
    return {x, comma};
  }

  std::string_view filename_;
  Arena& arena_;
  Interner& names_;
  Diagnostics& diags_;
  Scanner s_;
  // Used for names the parser makes up: `_` for unnamed entries in a mixed parameter list, `.` for
  // dot imports.
  Name underscore_ = nullptr;
  Name dot_ = nullptr;
  int xnest_ = 0;  // expression nesting; -1 in statement headers (no composite literals)
  int fnest_ = 0;  // function nesting
  int depth_ = 0;  // nesting counted by Nest
  // The last Group id handed out in this file.
  uint32_t groups_ = 0;
};

}  // namespace

// Returns the tree only when this parse added no diagnostic at all, including label faults from
// CheckBranches, which do not stop the parse. Otherwise it sorts just the new diagnostics by
// position and returns null; the sort is stable, so entries at the same position keep their order.
File* ParseFile(std::string_view filename, std::string_view src, Arena& arena, Interner& names, Diagnostics& diags) {
  // Entries already in diags were added before this call and are neither counted nor sorted.
  size_t first = diags.size();
  File* f = nullptr;
  try {
    // The scanner reads the first character, and may report it, at once.
    Parser p(filename, src, arena, names, diags);
    f = p.Run();
  } catch (const Stop&) {
  }
  if (diags.size() == first) return f;
  std::stable_sort(diags.begin() + static_cast<std::ptrdiff_t>(first), diags.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.pos < b.pos; });
  return nullptr;
}

}  // namespace gointerp::syntax
