/*
 * Walks one function body with a LabelScope, binding every break, continue and goto to its target
 * and checking where each fallthrough sits. BlockBranches recurses into nested statement lists and
 * keeps a chain of Block records on the stack, so a label's declaring block can be compared with
 * the blocks around a branch. Targets carries the innermost break and continue statements, and the
 * case index, down that recursion. Gotos whose label is not yet declared travel upward as forward
 * gotos until a later label in the same or an outer list claims them. Check then reports the
 * leftovers and every label no branch names.
 */
#include "gointerp/syntax/branches.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "core/gofmt.h"

namespace gointerp::syntax {

namespace {

// One level of statement nesting. The parent links form the chain that GotoTarget and
// EnclosingTarget climb. start appears in "jumps into block" messages. lstmt is the label on the
// statement whose body this is, or null.
struct Block {
  const Block* parent;
  Pos start;
  LabeledStmt* lstmt;  // the labelled statement this block belongs to
};

// parent is the block whose list holds the labelled statement. used is set by any break, continue
// or goto that names the label, valid or not.
struct Label {
  const Block* parent;
  LabeledStmt* lstmt;
  bool used;
};

// Passed by value down the recursion, so a nested statement overrides its own targets without
// affecting its siblings. case_index is -1 except directly in a switch case's statement list.
struct Targets {
  Stmt* breaks = nullptr;       // ForStmt, SwitchStmt or SelectStmt
  ForStmt* continues = nullptr;
  int case_index = -1;          // in the immediately enclosing switch
};

class LabelScope {
 public:
  LabelScope(std::string_view filename, Diagnostics& diags) : filename_(filename), diags_(diags) {}

  // The top level has no parent block, no break or continue target and no label. A goto still
  // unresolved after the whole body has no matching label in its own or an enclosing block. If the
  // label exists, it sits in a block the goto is outside of; otherwise it is undefined.
  void Check(BlockStmt* body) {
    std::vector<BranchStmt*> fwd = BlockBranches(nullptr, Targets{}, nullptr, body->pos, body->stmts);
    for (BranchStmt* g : fwd) {
      Name name = g->label->name;
      auto it = labels_.find(name);
      if (it != labels_.end()) {
        // Marked used, so the same label is not also reported as unused below.
        it->second.used = true;
        Err(g->label->pos,
            core::Sprintf("goto %s jumps into block starting at %s", name->text, PosString(it->second.parent->start)));
      } else {
        Err(g->label->pos, core::Sprintf("label %s not defined", name->text));
      }
    }
    // order_ gives the declaration order; iterating the map would give an unspecified order.
    for (const Name n : order_) {
      const Label& l = labels_.at(n);
      if (!l.used) Err(l.lstmt->label->pos, core::Sprintf("label %s defined and not used", n->text));
    }
  }

 private:
  void Err(Pos pos, std::string msg) { diags_.push_back(Diagnostic{std::string(filename_), pos, std::move(msg)}); }

  std::string PosString(Pos p) const { return core::Sprintf("%s:%d:%d", filename_, p.line, p.col); }

  // A duplicate is reported against the first definition and returns the first Label, so marking
  // it used affects that one. Only first definitions enter order_.
  Label* Declare(const Block* b, LabeledStmt* s) {
    Name name = s->label->name;
    auto it = labels_.find(name);
    if (it != labels_.end()) {
      Err(s->label->pos,
          core::Sprintf("label %s already defined at %s", name->text, PosString(it->second.lstmt->label->pos)));
      return &it->second;
    }
    order_.push_back(name);
    return &labels_.emplace(name, Label{b, s, false}).first->second;
  }

  // Resolves a backward goto: the label must already be declared, in b or one of b's ancestors. A
  // label declared in a block that does not enclose the goto gives null, so Branch queues the goto
  // and Check later reports it as jumping into a block.
  LabeledStmt* GotoTarget(const Block* b, Name name) {
    auto it = labels_.find(name);
    if (it == labels_.end()) return nullptr;
    it->second.used = true;
    for (; b != nullptr; b = b->parent) {
      if (it->second.parent == b) return it->second.lstmt;
    }
    return nullptr;
  }

  // The labelled statement enclosing `b` named `name`; `invalid` when the
  // label exists but does not enclose; null when it does not exist.
  LabeledStmt* EnclosingTarget(const Block* b, Name name, bool* invalid) {
    *invalid = false;
    auto it = labels_.find(name);
    if (it == labels_.end()) return nullptr;
    it->second.used = true;
    for (; b != nullptr; b = b->parent) {
      // Each block records the label of the statement it belongs to, so the label encloses b
      // exactly when some ancestor carries that LabeledStmt. Example: in `L: for { if c { break L
      // } }`, the if's block has no label, but the climb reaches the for body's block, which
      // carries L.
      if (it->second.lstmt == b->lstmt) return it->second.lstmt;
    }
    *invalid = true;
    return nullptr;
  }

  // Walks one statement list as block b and returns the gotos in it, or in blocks nested in it,
  // that still wait for a label. Statements are taken in order, so a label here claims only the
  // forward gotos seen before it. Gotos after a label reach it through GotoTarget.
  std::vector<BranchStmt*> BlockBranches(const Block* parent, Targets ctxt, LabeledStmt* lstmt, Pos start,
                                         List<Stmt> body) {
    Block b{parent, start, lstmt};
    Pos var_pos;
    const Expr* var_name = nullptr;
    std::vector<BranchStmt*> fwd_gotos, bad_gotos;

    // Snapshots the gotos pending when a variable is declared. Such a goto jumps over the
    // declaration if its label comes later in this list. Only the latest declaration is kept, so
    // the message names that one.
    auto record_var_decl = [&](Pos pos, const Expr* name) {
      var_pos = pos;
      var_name = name;
      bad_gotos = fwd_gotos;
    };
    // var_pos stays unknown until a declaration is seen, so before that no goto counts as jumping
    // over one.
    auto jumps_over_var_decl = [&](BranchStmt* fwd) {
      if (!var_pos.Known()) return false;
      for (BranchStmt* bad : bad_gotos) {
        if (bad == fwd) return true;
      }
      return false;
    };
    // A nested list gets b as parent and the label of the statement now being walked. Its
    // unresolved gotos join this list's, so a later label here can still claim them.
    auto inner_block = [&](Targets t, Pos s, List<Stmt> stmts) {
      std::vector<BranchStmt*> inner = BlockBranches(&b, t, lstmt, s, stmts);
      fwd_gotos.insert(fwd_gotos.end(), inner.begin(), inner.end());
    };

    // Trailing empty statements are dropped, so a fallthrough followed only by them still counts
    // as the last statement of its case.
    size_t n = body.size();
    while (n > 0 && body[n - 1]->kind == Kind::EmptyStmt) n--;
    for (size_t index = 0; index < n; index++) {
      Stmt* stmt = body[index];
      // The parameter lstmt is reused for the current statement's label; b already holds the label
      // of this list's own statement.
      lstmt = nullptr;
      // Peels chained labels such as `A: B: stmt`, declaring each one in this block. lstmt ends as
      // the innermost non-blank label.
      for (;;) {
        if (auto* ls = As<LabeledStmt>(stmt)) {
          Name name = ls->label->name;
          // The blank label `_` is neither declared nor made a target.
          if (name->text != "_") {
            Label* l = Declare(&b, ls);
            size_t keep = 0;
            // Pending gotos that name this label are bound to it and removed by compacting the
            // vector in place. The rest keep their order.
            for (BranchStmt* fwd : fwd_gotos) {
              if (fwd->label->name == name) {
                fwd->target = ls;
                l->used = true;
                if (jumps_over_var_decl(fwd)) {
                  Err(fwd->label->pos, core::Sprintf("goto %s jumps over declaration of %s at %s", name->text,
                                                     String(var_name), PosString(var_pos)));
                }
              } else {
                fwd_gotos[keep++] = fwd;
              }
            }
            fwd_gotos.resize(keep);
            lstmt = ls;
          }
          stmt = ls->stmt;
          continue;
        }
        break;
      }
      switch (stmt->kind) {
        case Kind::DeclStmt:
          // Only the first var declaration of a DeclStmt is recorded, named by its first name.
          // Const and type declarations are not recorded.
          for (Decl* d : static_cast<DeclStmt*>(stmt)->decls) {
            if (auto* v = As<VarDecl>(d)) {
              record_var_decl(v->pos, v->names[0]);
              break;
            }
          }
          break;
        case Kind::BranchStmt:
          // more_stmts tells Branch whether anything other than trailing empty statements follows.
          Branch(static_cast<BranchStmt*>(stmt), ctxt, &b, index + 1 < n, fwd_gotos);
          break;
        case Kind::AssignStmt: {
          auto* a = static_cast<AssignStmt*>(stmt);
          // A `:=` counts as a declaration, and its message names the whole left side.
          if (a->op == Op::Def) record_var_decl(a->pos, a->lhs);
          break;
        }
        case Kind::BlockStmt: {
          auto* s = static_cast<BlockStmt*>(stmt);
          // A plain block inherits break and continue targets but resets the case index, so a
          // fallthrough inside it is misplaced.
          inner_block(Targets{ctxt.breaks, ctxt.continues, -1}, s->pos, s->stmts);
          break;
        }
        case Kind::IfStmt: {
          auto* s = static_cast<IfStmt*>(stmt);
          Targets inner{ctxt.breaks, ctxt.continues, -1};
          inner_block(inner, s->then->pos, s->then->stmts);
          if (s->els != nullptr) {
            // The else branch, an IfStmt or a BlockStmt, is walked as a one-statement list, so an
            // else-if comes back through the IfStmt case.
            Stmt* const one[] = {s->els};
            inner_block(inner, s->els->pos, List<Stmt>(one, 1));
          }
          break;
        }
        case Kind::ForStmt: {
          auto* s = static_cast<ForStmt*>(stmt);
          // A for is both the break and the continue target of its body.
          inner_block(Targets{s, s, -1}, s->body->pos, s->body->stmts);
          break;
        }
        case Kind::SwitchStmt: {
          auto* s = static_cast<SwitchStmt*>(stmt);
          // A switch changes only the break target. Each case body gets its own index, so
          // fallthrough can test whether a later case exists.
          Targets inner{s, ctxt.continues, -1};
          for (size_t i = 0; i < s->body.size(); i++) {
            inner.case_index = static_cast<int>(i);
            inner_block(inner, s->body[i]->pos, s->body[i]->body);
          }
          break;
        }
        case Kind::SelectStmt: {
          auto* s = static_cast<SelectStmt*>(stmt);
          // A select leaves case_index at -1, so a fallthrough in it is out of place.
          Targets inner{s, ctxt.continues, -1};
          for (CommClause* cc : s->body) inner_block(inner, cc->pos, cc->body);
          break;
        }
        // Statements inside expressions are not walked; a function literal's body gets its own
        // CheckBranches call from the parser.
        default:
          break;
      }
    }
    return fwd_gotos;
  }

  // Unlabelled break and continue take the innermost targets from ctxt. Labelled ones must name a
  // label enclosing b whose statement fits. A goto is bound now, if its label is already declared
  // around it, or is queued as a forward goto.
  void Branch(BranchStmt* s, const Targets& ctxt, const Block* b, bool more_stmts,
              std::vector<BranchStmt*>& fwd_gotos) {
    if (s->label == nullptr) {
      switch (s->tok) {
        case Token::Break:
          if (ctxt.breaks != nullptr) {
            s->target = ctxt.breaks;
          } else {
            Err(s->pos, "break is not in a loop, switch, or select");
          }
          return;
        case Token::Continue:
          if (ctxt.continues != nullptr) {
            s->target = ctxt.continues;
          } else {
            Err(s->pos, "continue is not in a loop");
          }
          return;
        case Token::Fallthrough: {
          const char* msg = "fallthrough statement out of place";
          // Fallthrough is accepted only as the last statement directly in a non-final case of an
          // expression switch. Example: with three cases, case_index 1 gives 1+1 != 3, so it is
          // accepted; at case_index 2 it is the final case and is refused.
          if (auto* sw = As<SwitchStmt>(ctxt.breaks)) {
            if (As<TypeSwitchGuard>(sw->tag) != nullptr) {
              msg = "cannot fallthrough in type switch";
            } else if (ctxt.case_index < 0 || more_stmts) {
              // out of place
            } else if (static_cast<size_t>(ctxt.case_index) + 1 == sw->body.size()) {
              msg = "cannot fallthrough final case in switch";
            } else {
              return;  // fallthrough ok
            }
          }
          Err(s->pos, msg);
          return;
        }
        default:
          return;  // a goto always has a label
      }
    }
    Name name = s->label->name;
    bool invalid = false;
    switch (s->tok) {
      case Token::Break:
        if (LabeledStmt* t = EnclosingTarget(b, name, &invalid)) {
          // `break L` needs L on a for, switch or select; `continue L` needs it on a for.
          Kind k = t->stmt->kind;
          if (k == Kind::SwitchStmt || k == Kind::SelectStmt || k == Kind::ForStmt) {
            s->target = t->stmt;
          } else {
            Err(s->label->pos, core::Sprintf("invalid break label %s", name->text));
          }
        } else if (invalid) {
          Err(s->label->pos, core::Sprintf("invalid break label %s", name->text));
        } else {
          Err(s->label->pos, core::Sprintf("break label not defined: %s", name->text));
        }
        return;
      case Token::Continue:
        if (LabeledStmt* t = EnclosingTarget(b, name, &invalid)) {
          if (t->stmt->kind == Kind::ForStmt) {
            s->target = t->stmt;
          } else {
            Err(s->label->pos, core::Sprintf("invalid continue label %s", name->text));
          }
        } else if (invalid) {
          Err(s->label->pos, core::Sprintf("invalid continue label %s", name->text));
        } else {
          Err(s->label->pos, core::Sprintf("continue label not defined: %s", name->text));
        }
        return;
      case Token::Goto:
        // If the label is not declared in this or an enclosing block yet, the goto waits in
        // fwd_gotos for a later label or for Check.
        if (LabeledStmt* t = GotoTarget(b, name)) {
          s->target = t;
        } else {
          fwd_gotos.push_back(s);
        }
        return;
      default:
        return;
    }
  }

  std::string_view filename_;
  Diagnostics& diags_;
  std::unordered_map<Name, Label> labels_;
  std::vector<Name> order_;  // labels in declaration order, for the report
};

}  // namespace

// A body-less function passes null and is skipped. A fresh LabelScope per body keeps the labels of
// different functions apart.
void CheckBranches(BlockStmt* body, std::string_view filename, Diagnostics& diags) {
  if (body == nullptr) return;
  LabelScope(filename, diags).Check(body);
}

}  // namespace gointerp::syntax
