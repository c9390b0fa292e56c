/*
 * Exercises the Go scanner, parser and tree walker by turning what they produce back into short
 * strings and comparing those with expected text. Tokens flattens one scanner run into words,
 * Shape prints an expression tree fully parenthesised, and Visits lists nodes in the order Inspect
 * reaches them. ParseBody wraps loose statements in a package and a function so that single
 * statements can go through ParseFile. Every case builds its own Arena, Interner and Diagnostics,
 * so nothing from one case carries into the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gointerp/syntax/parser.h"
#include "gointerp/syntax/scanner.h"
#include "gointerp/syntax/walk.h"

namespace gointerp::syntax {
namespace {

// The tokens of `src` as "text" words: names and literals by their text,
// semicolons by their kind ("newline", "EOF", "semicolon"), others by their
// token or operator text.
std::string Tokens(std::string_view src, std::string* errors = nullptr) {
  // The scanner needs an interner to turn name tokens into Names, even though only the token text
  // is printed here.
  Interner names;
  std::string errs;
  // Each scanner error becomes one "line:col: msg" line in errs. Errors are gathered even when the
  // caller passes no errors pointer, and are only copied out at the end.
  Scanner s(src, names, [&](Pos p, std::string msg) {
    errs += std::to_string(p.line) + ":" + std::to_string(p.col) + ": " + msg + "\n";
  });
  std::string out;
  // Next is called once before the first check because the scanner holds no token until it is
  // asked for one. The loop stops at EOF_, so an "<EOF>" in the output comes from a Semi token
  // whose text is "EOF". That token appears only when the last token allows a semicolon: "x" gives
  // "x <EOF>", but "func\nif\n" gives just "func if".
  for (s.Next(); s.tok != Token::EOF_; s.Next()) {
    if (!out.empty()) out += ' ';
    switch (s.tok) {
      case Token::Name:
      case Token::Literal:
        out += s.lit;
        break;
      case Token::Semi:
        // Semi tokens are printed as their text in angle brackets, which tells an inserted
        // "<newline>" apart from a written "<semicolon>".
        out += "<" + std::string(s.lit) + ">";
        break;
      case Token::Operator:
      case Token::Star:
        out += OpString(s.op);
        break;
      case Token::AssignOp:
        // An AssignOp token holds only its operator, so "=" is added back. For example, the op &^
        // prints as "&^=".
        out += std::string(OpString(s.op)) + "=";
        break;
      case Token::IncOp:
        // An IncOp token stores a single op, so it is printed twice: Add gives "++" and Sub gives
        // "--".
        out += std::string(OpString(s.op)) + std::string(OpString(s.op));
        break;
      default:
        out += TokenString(s.tok);
    }
  }
  if (errors != nullptr) *errors = errs;
  return out;
}

TEST(GointerpScanner, TokensAndSemicolons) {
  struct Case {
    const char* name;
    const char* src;
    const char* want;
  } cases[] = {
      {"after name", "x\ny", "x <newline> y <EOF>"},
      {"after literal and closers", "1\n)\n]\n}\n'a'\n\"s\"\n`r`\n",
       "1 <newline> ) <newline> ] <newline> } <newline> 'a' <newline> \"s\" <newline> `r` <newline>"},
      {"after keywords that end statements", "return\nbreak\ncontinue\nfallthrough\n",
       "return <newline> break <newline> continue <newline> fallthrough <newline>"},
      {"not after other keywords", "func\nif\n", "func if"},
      {"after ++ and --", "i++\nj--\n", "i ++ <newline> j -- <newline>"},
      {"not after operators", "a +\nb", "a + b <EOF>"},
      {"at end of file", "x", "x <EOF>"},
      {"line comment", "x // c\ny", "x <newline> y <EOF>"},
      {"comment spanning lines", "x /* a\nb */ y", "x <newline> y <EOF>"},
      {"comment on one line", "x /* a */ y", "x y <EOF>"},
      {"explicit semicolon", "a; b", "a <semicolon> b <EOF>"},
      {"operators", "a &^= b << 2 >>= c && d || !e <- f &^ g ~h", "a &^= b << 2 >>= c && d || ! e <- f &^ g ~ h <EOF>"},
      {"dots", "f(a...) . .. x.y", "f ( a ... ) . . . x . y <EOF>"},
      {"define and colon", "a := b: c", "a := b : c <EOF>"},
      {"numbers", "0 07 0x1F 0X1p-2 0b101 0o17 1_000 .5 1. 1e3 1E+3i 0x_1 3i",
       "0 07 0x1F 0X1p-2 0b101 0o17 1_000 .5 1. 1e3 1E+3i 0x_1 3i <EOF>"},
      {"runes and escapes", R"('a' '\n' '\x41' '\u00e9' '\U0001F600' '\'' '\\' '\101')",
       R"('a' '\n' '\x41' '\u00e9' '\U0001F600' '\'' '\\' '\101' <EOF>)"},
      {"strings", R"("a\"b" "\t\u263a" `c\n`)", R"("a\"b" "\t\u263a" `c\n` <EOF>)"},
      {"unicode names", "héllo ñ _x9", "héllo ñ _x9 <EOF>"},
  };
  // Every case must also scan with no errors at all, so forms such as "0x_1", "1_000" and
  // "\U0001F600" have to be accepted as valid.
  for (const Case& c : cases) {
    std::string errs;
    EXPECT_EQ(Tokens(c.src, &errs), c.want) << c.name;
    EXPECT_EQ(errs, "") << c.name;
  }
}

TEST(GointerpScanner, PositionsAreLinesAndByteColumns) {
  Interner names;
  Scanner s("é x\n\tyy `a\nb` z", names, nullptr);
  std::vector<std::pair<std::string, Pos>> got;
  // The text of a Semi token is "newline" or "EOF", and that is what the expected pairs use for
  // them.
  for (s.Next(); s.tok != Token::EOF_; s.Next()) got.emplace_back(std::string(s.lit), s.pos);
  std::vector<std::pair<std::string, Pos>> want = {{"é", {1, 1}},  {"x", {1, 4}},      {"newline", {1, 5}},
                                                   {"yy", {2, 2}}, {"`a\nb`", {2, 5}}, {"z", {3, 4}},
                                                   {"EOF", {3, 5}}};
  EXPECT_EQ(got, want);
}

TEST(GointerpScanner, NamesAreInterned) {
  Interner names;
  Name a = names.Intern("alpha");
  // Equal text interned from a different buffer must give back the same Name pointer, so names can
  // be compared by pointer.
  EXPECT_EQ(names.Intern(std::string("alp") + "ha"), a);
  EXPECT_NE(names.Intern("beta"), a);
  EXPECT_EQ(a->text, "alpha");
  // Find only looks a name up and does not add it, so an unseen name gives nullptr.
  EXPECT_EQ(names.Find("gamma"), nullptr);
}

// A fully parenthesised form of an expression, to show the tree's shape.
std::string Shape(const Expr* x) {
  // Absent parts, such as an omitted operand, print as "_".
  if (x == nullptr) return "_";
  switch (x->kind) {
    case Kind::Operation: {
      auto* o = static_cast<const Operation*>(x);
      // A null y marks a unary operation, printed with its operator in front, so "-a" becomes
      // "(-a)".
      if (o->y == nullptr) return "(" + std::string(OpString(o->op)) + Shape(o->x) + ")";
      return "(" + Shape(o->x) + " " + std::string(OpString(o->op)) + " " + Shape(o->y) + ")";
    }
    case Kind::CallExpr: {
      auto* c = static_cast<const CallExpr*>(x);
      std::string s = "call(" + Shape(c->fun);
      for (const Expr* a : c->args) s += ", " + Shape(a);
      // has_dots marks a spread last argument, so f(a, b...) prints as "call(f, a, b...)".
      return s + (c->has_dots ? "...)" : ")");
    }
    case Kind::ParenExpr:
      return "paren(" + Shape(static_cast<const ParenExpr*>(x)->x) + ")";
    case Kind::CompositeLit: {
      auto* c = static_cast<const CompositeLit*>(x);
      // Only the element count is printed, not the elements. For example, "[]int{1, 2}" gives
      // "lit([]int, 2)".
      return "lit(" + Shape(c->type) + ", " + std::to_string(c->elems.size()) + ")";
    }
    default:
      // Any other kind falls back to String, which prints source-like text, as in "a[i:j:k]" or
      // "func(x int) int {…}".
      return String(x);
  }
}

// Parses `body` as the statements of a function and returns the file.
File* ParseBody(Arena& arena, Interner& names, Diagnostics& diags, const std::string& body) {
  // The body goes inside func f of package p, so decls[0] of the result is that FuncDecl. The
  // newline after the body ends the last statement before the closing brace.
  return ParseFile("t.go", "package p\nfunc f() {\n" + body + "\n}\n", arena, names, diags);
}

TEST(GointerpParser, ExpressionShapes) {
  struct Case {
    const char* expr;
    const char* want;
  } cases[] = {
      {"a + b*c", "(a + (b * c))"},
      {"a*b + c", "((a * b) + c)"},
      {"a || b && c == d", "(a || (b && (c == d)))"},
      {"-a * b", "((-a) * b)"},
      {"a << 1 | b &^ c", "((a << 1) | (b &^ c))"},
      {"<-ch + 1", "((<-ch) + 1)"},
      {"*p.x", "(*p.x)"},
      {"&T{1}", "(&lit(T, 1))"},
      {"f(a, b...)", "call(f, a, b...)"},
      {"(a + b) * c", "(paren((a + b)) * c)"},
      {"a[i:j:k]", "a[i:j:k]"},
      {"a[:]", "a[:]"},
      {"x.(T).m()", "call(x.(T).m)"},
      {"[]int{1, 2}", "lit([]int, 2)"},
      {"map[string][]int{}", "lit(map[string][]int, 0)"},
      {"func(x int) int { return x }(1)", "call(func(x int) int {…}, 1)"},
      {"(<-chan int)(c)", "call(paren(<-chan int), c)"},
      {"chan<- chan int(nil)", "call(chan<- chan int, nil)"},
      {"struct{ a, b int }{}", "lit(struct{a int; b int}, 0)"},
  };
  for (const Case& c : cases) {
    Arena arena;
    Interner names;
    Diagnostics diags;
    // The "_ = " prefix makes the expression the right-hand side of an assignment, so its tree is
    // found at as->rhs.
    File* f = ParseBody(arena, names, diags, std::string("_ = ") + c.expr);
    ASSERT_NE(f, nullptr) << c.expr << ": " << (diags.empty() ? "" : diags[0].String());
    auto* fn = As<FuncDecl>(f->decls[0]);
    auto* as = As<AssignStmt>(fn->body->stmts[0]);
    ASSERT_NE(as, nullptr) << c.expr;
    // The shapes check precedence and binding. For example, "*p.x" must give "(*p.x)": the star
    // applies to the whole selector, not to p alone.
    EXPECT_EQ(Shape(as->rhs), c.want) << c.expr;
  }
}

TEST(GointerpParser, CompositeLiteralsInStatementHeaders) {
  // In an if, for or switch header a '{' after a type name opens the block,
  // unless the literal is parenthesised or inside a call or index.
  struct Case {
    const char* body;
    bool ok;
  } cases[] = {
      {"if x == (T{}) {}", true},
      {"if f(T{}) {}", true},
      {"for _, v := range []T{{1}} { _ = v }", true},
      {"switch x := (T{}); x {}", true},
      {"if x := T{}; true {}", false},
  };
  for (const Case& c : cases) {
    Arena arena;
    Interner names;
    Diagnostics diags;
    File* f = ParseBody(arena, names, diags, c.body);
    // Only success is checked here, that is, whether a file came back. The one failing case fails
    // because "T{" in an if header opens the block.
    EXPECT_EQ(f != nullptr, c.ok) << c.body << ": " << (diags.empty() ? "" : diags[0].String());
  }
}

TEST(GointerpParser, WholeGrammarSample) {
  // The path is relative to the working directory. A missing file leaves the stream empty, and the
  // next assertion catches that.
  std::ifstream in("testdata/all_syntax.go");
  std::stringstream ss;
  ss << in.rdbuf();
  ASSERT_FALSE(ss.str().empty());
  Arena arena;
  Interner names;
  Diagnostics diags;
  File* f = ParseFile("all_syntax.go", ss.str(), arena, names, diags);
  ASSERT_NE(f, nullptr) << diags[0].String();
  EXPECT_EQ(f->pkg_name->name->text, "main");
  // import group (2), generic type, struct, interface, const group (3), var,
  // method, main
  EXPECT_EQ(f->decls.size(), 11u);
  // The decl indices follow the order listed above: two imports at 0 and 1, the generic type at 2,
  // the struct at 3, and the method at 9.
  auto* generic = As<TypeDecl>(f->decls[2]);
  ASSERT_NE(generic, nullptr);
  EXPECT_EQ(generic->tparams.size(), 1u);
  auto* st = As<StructType>(As<TypeDecl>(f->decls[3])->type);
  ASSERT_NE(st, nullptr);
  EXPECT_EQ(st->fields.size(), 4u);  // X, Y, *bytes.Buffer, fmt.Stringer
  ASSERT_EQ(st->tags.size(), 2u);
  EXPECT_EQ(st->tags[1]->value, "`json:\"x\"`");
  auto* m = As<FuncDecl>(f->decls[9]);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->recv, nullptr);
  // String prints the signature with grouped parameter names, "a, b int", and a variadic
  // "...string".
  EXPECT_EQ(String(m->type), "func(a, b int, c ...string) (r int, err error)");
}

TEST(GointerpParser, TextMayGoAfterParsing) {
  Arena arena;
  Interner names;
  Diagnostics diags;
  std::string src = "package p\nvar s = \"text\"\n";
  File* f = ParseFile("t.go", src, arena, names, diags);
  ASSERT_NE(f, nullptr);
  // Overwriting the source after parsing means these checks pass only if the tree's literal values
  // and names do not point into src's buffer.
  src.assign(src.size(), 'x');
  auto* v = As<VarDecl>(f->decls[0]);
  EXPECT_EQ(String(v->values), "\"text\"");
  EXPECT_EQ(v->names[0]->name->text, "s");
}

}  // namespace
}  // namespace gointerp::syntax

namespace gointerp::syntax {
namespace {

TEST(GointerpParser, DeepNestingIsRefusedNotFatal) {
  struct Case {
    const char* name;
    std::string body;
  } cases[] = {
      {"parentheses", "_ = " + std::string(200000, '(')},
      {"unary operators", "_ = " + std::string(200000, '!') + "x"},
      {"blocks", std::string(200000, '{')},
      {"types", "var x " + std::string(200000, '*') + "int"},
      {"else if chain",
       [] {
         std::string s = "if a {}";
         for (int i = 0; i < 20000; i++) s += " else if a {}";
         return s;
       }()},
      {"selector chain",
       [] {
         std::string s = "_ = a";
         for (int i = 0; i < 5000; i++) s += ".b";
         return s;
       }()},
      {"binary chain",
       [] {
         std::string s = "_ = 1";
         for (int i = 0; i < 20000; i++) s += "+1";
         return s;
       }()},
  };
  for (const Case& c : cases) {
    Arena arena;
    Interner names;
    Diagnostics diags;
    // Each case is deep enough to be refused. The parse must return null with exactly one
    // diagnostic and must not crash. Long flat-looking chains (else if, selectors, binary
    // operators) are included because each link nests one more node.
    EXPECT_EQ(ParseBody(arena, names, diags, c.body), nullptr) << c.name;
    ASSERT_EQ(diags.size(), 1u) << c.name;
    EXPECT_EQ(diags[0].msg, "exceeded max nesting depth") << c.name;
  }
  // Nesting within the limits parses.
  Arena arena;
  Interner names;
  Diagnostics diags;
  // Three hundred nested parentheses around a literal stay within the depth limit and must parse.
  EXPECT_NE(ParseBody(arena, names, diags, "_ = " + std::string(300, '(') + "1" + std::string(300, ')')), nullptr);
}

}  // namespace
}  // namespace gointerp::syntax

namespace gointerp::syntax {
namespace {

TEST(GointerpParser, ErrorAtTheFirstCharacter) {
  // The scanner reads the first character when it is made; a fault there is
  // reported like any other.
  struct Case {
    // src is a std::string so that it can hold a NUL byte. The NUL case is built with an explicit
    // length, because a plain C string would end at that byte.
    std::string src;
    std::string want;
  } cases[] = {
      {"\xff"
       "package p\n",
       "t.go:1:1: invalid UTF-8 encoding"},
      {std::string("\0package p\n", 11), "t.go:1:1: invalid NUL character"},
      {"\xef\xbb\xbfpackage p\n", ""},  // a leading BOM is skipped
  };
  for (const Case& c : cases) {
    Arena arena;
    Interner names;
    Diagnostics diags;
    File* f = ParseFile("t.go", c.src, arena, names, diags);
    // A file must come back exactly when no error is expected. The BOM case must give no
    // diagnostic at all.
    EXPECT_EQ(f == nullptr, !c.want.empty()) << c.want;
    EXPECT_EQ(diags.empty() ? "" : diags[0].String(), c.want);
  }
}

}  // namespace
}  // namespace gointerp::syntax

namespace gointerp::syntax {
namespace {

TEST(GointerpParser, BranchesGetTheirTargets) {
  Arena arena;
  Interner names;
  Diagnostics diags;
  File* f = ParseBody(arena, names, diags,
                      "L:\n"
                      "for {\n"
                      "  switch {\n"
                      "  case true:\n"
                      "    break\n"
                      "  }\n"
                      "  continue L\n"
                      "}\n"
                      "goto M\n"
                      "M:\n"
                      "println()\n");
  ASSERT_NE(f, nullptr) << diags[0].String();
  // The statements of f are: the labeled for loop, the goto, and the statement labeled M.
  List<Stmt> body = As<FuncDecl>(f->decls[0])->body->stmts;
  auto* loop = As<ForStmt>(As<LabeledStmt>(body[0])->stmt);
  ASSERT_NE(loop, nullptr);
  auto* sw = As<SwitchStmt>(loop->body->stmts[0]);
  // sw->body[0] is the first case clause, and its body[0] is the break. An unlabelled break must
  // target the innermost switch, not the enclosing for loop.
  auto* brk = As<BranchStmt>(sw->body[0]->body[0]);
  EXPECT_EQ(brk->target, sw);
  auto* cont = As<BranchStmt>(loop->body->stmts[1]);
  // "continue L" must target the for loop itself, not the LabeledStmt that wraps it.
  EXPECT_EQ(cont->target, loop);
  auto* go = As<BranchStmt>(body[1]);
  // The goto must target body[2], the statement labeled M, not the println call inside it.
  EXPECT_EQ(go->target, body[2]);
}

// The nodes Inspect visits under `root`, in order: names and literals by
// their text, other nodes by their kind. Nothing below a node of kind
// `prune` is visited (BadExpr: prune nothing, it has no children).
std::string Visits(const Node* root, Kind prune) {
  // The entries must follow the order of Kind's enumerators, because a node's kind is used as the
  // index. The static_assert below checks only that the count reaches Kind::File + 1.
  static constexpr const char* kNames[] = {
      "BadExpr",     "NameExpr",     "BasicLit",      "CompositeLit", "KeyValueExpr", "FuncLit",
      "ParenExpr",   "SelectorExpr", "IndexExpr",     "SliceExpr",    "AssertExpr",   "TypeSwitchGuard",
      "Operation",   "CallExpr",     "ListExpr",      "ArrayType",    "SliceType",    "DotsType",
      "StructType",  "FuncType",     "InterfaceType", "MapType",      "ChanType",     "EmptyStmt",
      "LabeledStmt", "BlockStmt",    "ExprStmt",      "SendStmt",     "DeclStmt",     "AssignStmt",
      "BranchStmt",  "CallStmt",     "ReturnStmt",    "IfStmt",       "ForStmt",      "SwitchStmt",
      "SelectStmt",  "RangeClause",  "CaseClause",    "CommClause",   "ImportDecl",   "ConstDecl",
      "TypeDecl",    "VarDecl",      "FuncDecl",      "Field",        "File",
  };
  static_assert(std::size(kNames) == static_cast<size_t>(Kind::File) + 1);
  std::string out;
  Inspect(root, [&](const Node* n) {
    if (!out.empty()) out += ' ';
    if (auto* name = As<NameExpr>(n)) {
      out += name->name->text;
    } else if (auto* lit = As<BasicLit>(n)) {
      out += lit->value;
    } else {
      out += kNames[static_cast<size_t>(n->kind)];
    }
    // Returning false stops Inspect from going below this node, while its siblings are still
    // visited.
    return n->kind != prune;
  });
  return out;
}

TEST(GointerpWalk, VisitsEveryNodeInSourceOrder) {
  struct Case {
    const char* name;
    const char* src;  // a whole file, or statements of a function body
    Kind prune;
    const char* want;
  } cases[] = {
      {"declarations",
       "package p\nimport m \"fmt\"\nconst c = 1\ntype T struct {\n\ta, b int `k`\n\tE\n}\n"
       "func (r *T) M(x int, y ...string) (z bool) { return }\n",
       Kind::BadExpr,
       "File p ImportDecl m \"fmt\" ConstDecl c 1 TypeDecl T StructType Field a int `k` Field b int `k` Field E "
       "FuncDecl Field r Operation T M FuncType Field x int Field y DotsType string Field z bool BlockStmt ReturnStmt"},
      {"types", "var v struct{}; var w [2]map[string]chan<- int; var x func() interface{ M() }", Kind::BadExpr,
       "BlockStmt DeclStmt VarDecl v StructType DeclStmt VarDecl w ArrayType 2 MapType string ChanType int DeclStmt "
       "VarDecl x FuncType Field InterfaceType Field M FuncType"},
      {"expressions", "_ = f(a, b...)[i].s[1:j:k] + -(*p).(T)\n_ = &S{k: v, 2}\n_ = func() {}", Kind::BadExpr,
       "BlockStmt AssignStmt _ Operation SliceExpr SelectorExpr IndexExpr CallExpr f a b i s 1 j k Operation "
       "AssertExpr ParenExpr Operation p T AssignStmt _ Operation CompositeLit S KeyValueExpr k v 2 AssignStmt _ "
       "FuncLit FuncType BlockStmt"},
      {"control flow",
       "for i := 0; i < n; i++ {\n\tif x { break } else if y { continue } else {}\n}\n"
       "for k, v := range m {}\n"
       "switch y := g(); y { case 1, 2: fallthrough; default: }\n"
       "switch t := x.(type) { case int: }\n"
       "L: goto L",
       Kind::BadExpr,
       "BlockStmt ForStmt AssignStmt i 0 Operation i n AssignStmt i BlockStmt IfStmt x BlockStmt BranchStmt IfStmt y "
       "BlockStmt BranchStmt BlockStmt ForStmt RangeClause ListExpr k v m BlockStmt SwitchStmt AssignStmt y CallExpr g "
       "y "
       "CaseClause ListExpr 1 2 BranchStmt CaseClause SwitchStmt TypeSwitchGuard t x CaseClause int LabeledStmt L "
       "BranchStmt L"},
      {"channels, calls, returns",
       "select { case ch <- 1: case v, ok := <-ch: _ = v; default: }\ngo f(x)\ndefer g()\nm[k]++\nreturn a, b",
       Kind::BadExpr,
       "BlockStmt SelectStmt CommClause SendStmt ch 1 CommClause AssignStmt ListExpr v ok Operation ch AssignStmt _ v "
       "CommClause CallStmt CallExpr f x CallStmt CallExpr g AssignStmt IndexExpr m k ReturnStmt ListExpr a b"},
      {"pruned function literal", "_ = func() { f() }\ng()", Kind::FuncLit,
       "BlockStmt AssignStmt _ FuncLit ExprStmt CallExpr g"},
  };
  for (const Case& c : cases) {
    Arena arena;
    Interner names;
    Diagnostics diags;
    std::string src = c.src;
    // A source that starts with "package" is parsed as a whole file. Anything else is wrapped as a
    // function body.
    bool body = !src.starts_with("package");
    File* f = body ? ParseBody(arena, names, diags, src) : ParseFile("t.go", src, arena, names, diags);
    ASSERT_NE(f, nullptr) << c.name << ": " << (diags.empty() ? "" : diags[0].String());
    // For a body, the root is f's BlockStmt, which is why those expected strings begin with
    // "BlockStmt".
    const Node* root = body ? static_cast<const Node*>(As<FuncDecl>(f->decls[0])->body) : f;
    // The expected strings also show that fields sharing a type are visited once per name, each
    // with its own type and tag. In the pruned case the FuncLit is listed but its body is skipped,
    // and the walk goes on to g().
    EXPECT_EQ(Visits(root, c.prune), c.want) << c.name;
  }
}

}  // namespace
}  // namespace gointerp::syntax
