#include "gointerp/compile/compile.h"

#include <bit>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "gointerp/runtime/ops.h"

namespace gointerp::compile {

namespace {

namespace rt = gointerp::runtime;
namespace sx = gointerp::syntax;
namespace ty = gointerp::types;
using rt::Kind;
using sx::Op;

// Call-area slots are numbered from here while a function is emitted and
// moved behind the last local when it is finished.
constexpr int32_t kCallArea = 1 << 29;

struct Unsupported {
  sx::Pos pos;
  std::string what;
};

// A value in the frame: its first slot, and whether it is a temporary the
// expression made (owned) or a variable's own slots (borrowed).
struct V {
  int32_t s;
  bool tmp;
};

struct VarLoc {
  int32_t slot;
  bool cell;  // slot holds a pointer to the variable's heap cell
};

struct Loop {
  sx::Stmt* stmt;
  rt::FuncBuilder::Label brk, cont;
  bool hasCont;
};

class Compiler;

// One function being emitted.
struct Fn {
  rt::FuncBuilder b;
  std::unordered_map<const ty::Object*, VarLoc> vars;
  std::vector<const ty::Object*> results;  // result variables (named), or empty
  std::vector<const rt::TypeDesc*> resultTypes;
  int32_t retBlock = -1;
  uint32_t retSlots = 0;
  std::vector<Loop> loops;
  std::unordered_map<const sx::Stmt*, rt::FuncBuilder::Label> gotoLabels;
  std::vector<std::pair<size_t, int>> caFixups;  // instruction, field (0 a, 1 b)
  uint32_t caSize = 0;
  bool defers = false;
  // Expressions whose values were bound before (the arguments of a
  // deferred builtin, in its thunk).
  std::unordered_map<const sx::Expr*, V> bound;
  rt::FuncBuilder::Label recoverLabel{};
  const sx::Node* node = nullptr;
  int lits = 0;      // function literals numbered so far, as gc names them
  bool lit = false;  // a function literal's own

  Fn(rt::Program& p, std::string name) : b(p, std::move(name)) {}
};

class Compiler {
 public:
  Compiler(rt::Program& p, const ty::Info& info, sx::Diagnostics& diags, const Options& o)
      : p_(p), T_(p.types()), info_(&info), diags_(diags), opts_(o) {}

  rt::Func* Run(std::span<sx::File* const> files);
  // The file being compiled (where a fault was found).
  std::string_view file() const { return file_; }

 private:
  [[noreturn]] void Fail(const sx::Node* n, std::string what) { throw Unsupported{sx::StartPos(n), std::move(what)}; }

  // ---- types
  const rt::TypeDesc* Desc(const ty::Type* t);
  const rt::TypeDesc* NewDesc(const ty::Type* t);
  // The descriptor of a type reached through a pointer, slice, map or
  // channel: a named type not met yet is only declared here and gets its
  // layout when the outermost Desc call ends, so that a type seen first
  // through a pointer inside another one's fields (type E struct{ l *L };
  // type L struct{ root E }) is not laid out while E is still unfinished.
  const rt::TypeDesc* RefDesc(const ty::Type* t);
  int descDepth_ = 0;
  std::vector<std::pair<rt::TypeDesc*, const ty::Named*>> namedLater_;
  const ty::TypeAndValue* TV(const sx::Expr* e) const {
    auto it = info_->types.find(e);
    return it == info_->types.end() ? nullptr : &it->second;
  }
  const ty::Type* TypeOf(const sx::Expr* e) {
    const ty::TypeAndValue* tv = TV(e);
    if (tv == nullptr) Fail(e, "expression");
    return ty::Default(tv->type);
  }
  static bool HasRefs(const rt::TypeDesc* d) { return !d->refs.empty(); }
  static Kind KindOf(const rt::TypeDesc* d) { return d->underlying->kind; }

  // ---- escape analysis
  void FindEscapes(const sx::Node* n);

  // ---- functions
  void DeclareFuncs(std::span<sx::File* const> files);
  void CompileBody(Fn& f, const sx::Node* node, const sx::FuncType* ftype, const sx::Field* recv,
                   const sx::BlockStmt* body, const ty::Object* fnObj, const std::vector<const ty::Object*>* caps);
  rt::Func* FinishFn(Fn& f);
  int32_t CA(Fn& f, uint32_t slots) {
    f.caSize = std::max(f.caSize, slots);
    return kCallArea;
  }
  size_t EmitCA(Fn& f, rt::Handler h, int32_t a, int32_t b, int64_t c, bool caA, bool caB) {
    size_t at = f.b.Emit(h, a, b, c);
    if (caA) f.caFixups.emplace_back(at, 0);
    if (caB) f.caFixups.emplace_back(at, 1);
    return at;
  }
  int32_t Temp(Fn& f, const rt::TypeDesc* d) { return f.b.Local(d); }
  // Pointer p = a new object of type d holding the value v: a temporary's
  // value moves in (nothing else reads it), any other is copied.
  static bool Movable(const rt::TypeDesc* d) { return !rt::IsByteKind(d->kind); }
  void NewOf(Fn& f, int32_t p, V v, const rt::TypeDesc* d) {
    if (v.tmp && Movable(d)) {
      f.b.Emit(rt::op::NewMove, p, v.s, rt::AuxArg(d));
      return;
    }
    f.b.Emit(rt::op::New, p, 0, rt::AuxArg(d));
    f.b.Emit(rt::op::Store, p, v.s, rt::AuxArg(d));
  }
  // Moves a value of type d out of the call area into `dst`, releasing what
  // dst held (a temporary reused by a loop).
  void MoveOut(Fn& f, int32_t dst, int32_t ca, const rt::TypeDesc* d) {
    if (HasRefs(d)) f.b.Emit(rt::op::Clear, dst, 0, rt::AuxArg(d));
    EmitCA(f, rt::op::Move, dst, ca, d->slots, false, true);
  }
  const ty::Object* ObjOf(const sx::NameExpr* n) const {
    if (auto it = info_->uses.find(n); it != info_->uses.end()) return it->second;
    if (auto it = info_->defs.find(n); it != info_->defs.end()) return it->second;
    return nullptr;
  }
  void DeclareVar(Fn& f, const ty::Object* obj, int32_t init = -1);
  // For a left side of `:=`: declares the variable `l` newly defines, holding
  // the value in `slot`; false when `l` names a variable declared before.
  bool DeclaresNew(Fn& f, const sx::Expr* l, int32_t slot);

  // ---- statements
  void Block(Fn& f, sx::List<sx::Stmt> list);
  void Stmt(Fn& f, const sx::Stmt* s);
  void Stmt1(Fn& f, const sx::Stmt* s);
  void Assign(Fn& f, const sx::AssignStmt* s);
  // lhs = v, v of type d.
  void AssignTo(Fn& f, const sx::Expr* lhs, V v, const rt::TypeDesc* d) {
    Place p = PlaceOf(f, lhs);
    AssignPlace(f, p, v, d);
  }
  // The left side of an assignment and its operands: the map or slice and
  // the index, or the pointer stored through. As gc orders them, operands
  // holding calls or receives are evaluated first (the calls of every left
  // side, then those of the right sides, left to right); the others after
  // the right sides, just before the assignment (in a multi-value
  // assignment, before the first of them, into temporaries of their own).
  struct Place {
    const sx::Expr* e;
    int kind;  // 0 a variable or a part of one in the frame, 1 map element, 2 slice element,
               // 3 through a pointer, 4 array element in the frame
    const rt::TypeDesc* d;  // the type stored; null for the blank identifier
    V a{-1, false}, b{-1, false};
  };
  Place PlaceOf(Fn& f, const sx::Expr* lhs);
  // Evaluates the operands of p not evaluated yet (only those holding calls
  // when `callsOnly`), into temporaries of their own when `owned`.
  void PlaceOperands(Fn& f, Place& p, bool callsOnly, bool owned);
  // The value at p (its operands evaluated).
  V LoadPlace(Fn& f, Place& p);
  // Stores v, of type d, at p, converted to p's type.
  void AssignPlace(Fn& f, Place& p, V v, const rt::TypeDesc* d);
  // Whether evaluating e calls a function or receives (what gc evaluates
  // first, in order, before the other operands of a statement).
  bool HasCall(const sx::Expr* e) const;
  // gc evaluates a statement's function calls, receives and type
  // assertions to types an interface does not hold in its data word as is
  // (all but pointers, maps, channels, funcs and one-element wrappers of
  // them) first, in order, then the rest of its operands: Hoist evaluates
  // those within e (e itself too when `self`) into temporaries that the
  // statement's code then reads (Fn::bound). Not within function literals
  // or the operands of && and ||, which are evaluated in place.
  void Hoist(Fn& f, const sx::Expr* e, bool self);
  bool PointerShaped(const ty::Type* t) const;
  // Whether e holds an operation that may panic (an index, a slice, an
  // assertion, a division, a dereference): gc evaluates call arguments
  // holding one before the call's own checks.
  bool MayPanic(const sx::Expr* e) const;
  // The values of a right side giving several (f(), m[k], x.(T), <-ch
  // with comma-ok), each in a temporary, with its own type.
  std::vector<std::pair<V, const rt::TypeDesc*>> TupleValues(Fn& f, const sx::Expr* r);
  // The right sides rs as values of the types `to` (null: their own type),
  // those holding calls first, in order, then the others (as gc evaluates
  // a statement's operands); each in a temporary of its own when `owned`.
  std::vector<std::pair<V, const rt::TypeDesc*>> ValueList(Fn& f, const std::vector<const sx::Expr*>& rs,
                                                           const std::vector<const rt::TypeDesc*>& to, bool owned);
  // The slot of a variable in the frame, or of a field of one; -1 otherwise.
  int32_t FrameSlot(Fn& f, const sx::Expr* e);
  void If(Fn& f, const sx::IfStmt* s);
  void For(Fn& f, sx::ForStmt* s, const sx::Stmt* label);
  void Range(Fn& f, sx::ForStmt* s, const sx::RangeClause* r);
  void Switch(Fn& f, sx::SwitchStmt* s);
  void Return(Fn& f, const sx::ReturnStmt* s);
  void EmitReturn(Fn& f);

  // ---- expressions
  V Expr(Fn& f, const sx::Expr* e, int32_t hint = -1);
  V Const(Fn& f, const ty::Type* t, const ty::constant::Value& v, int32_t hint, const sx::Node* at);
  V Owned(Fn& f, V v, const rt::TypeDesc* d) {
    if (v.tmp) return v;
    int32_t t = Temp(f, d);
    Copy(f, t, v.s, d);
    return {t, true};
  }
  void Copy(Fn& f, int32_t dst, int32_t src, const rt::TypeDesc* d) {
    if (dst == src) return;
    if (d->slots == 1 && !HasRefs(d)) {
      f.b.Emit(rt::op::Mov1, dst, src);
    } else if (KindOf(d) == Kind::String) {
      f.b.Emit(rt::op::CopyStr, dst, src);
    } else {
      f.b.Emit(rt::op::Copy, dst, src, rt::AuxArg(d));
    }
  }
  V Binary(Fn& f, const sx::Operation* e, int32_t hint);
  rt::op::IntOp IntOpOf(Fn& f, const sx::Node* at, Op op);
  // dst = a op b for operands of kind k (shift counts of kind `countKind`).
  void Arith(Fn& f, const sx::Node* at, Op op, Kind k, int32_t dst, int32_t a, int32_t b, Kind countKind);
  V Compare(Fn& f, Op op, const sx::Expr* x, const sx::Expr* y, int32_t dst);
  void Cond(Fn& f, const sx::Expr* e, rt::FuncBuilder::Label target, bool jumpIf);
  V Unary(Fn& f, const sx::Operation* e, int32_t hint);
  V Call(Fn& f, const sx::CallExpr* e, int32_t hint, bool multi = false);
  V Builtin(Fn& f, const sx::CallExpr* e, ty::BuiltinId id, int32_t hint);
  // Makes `s` a slice of n elements of type ed, each the value elem(i)
  // gives (evaluated in order); leaves s nil when n is 0.
  void FillSlice(Fn& f, int32_t s, const rt::TypeDesc* ed, size_t n, const std::function<V(size_t)>& elem);
  V Convert(Fn& f, const sx::Expr* x, const ty::Type* to, int32_t hint, const sx::Node* at);
  V Index(Fn& f, const sx::IndexExpr* e, int32_t hint, int32_t ok = -1);
  V SliceX(Fn& f, const sx::SliceExpr* e);
  V Selector(Fn& f, const sx::SelectorExpr* e);
  // A composite literal's value in a temporary of its own. `movedOut`: the
  // caller moves the value out whole (NewMove), so the temporary is zero
  // every time the literal is evaluated (as the frame starts it) and needs
  // no clearing first.
  V Composite(Fn& f, const sx::CompositeLit* e, const ty::Type* t, bool movedOut = false);
  V FuncLit(Fn& f, const sx::FuncLit* e);
  V Ident(Fn& f, const sx::NameExpr* e);
  // A declared function as a func value.
  V FuncValue(Fn& f, const sx::Expr* e, const ty::Object* o);
  // A pointer to an addressable expression.
  V Addr(Fn& f, const sx::Expr* e);
  V ToIface(Fn& f, V v, const rt::TypeDesc* from, const rt::TypeDesc* to);
  // The value v of type `from` as a value of type `to`, which it is
  // assignable to: a concrete value assigned to an interface becomes an
  // interface value holding it and its dynamic type. Every form that
  // assigns (=, :=, op=, declarations, results, arguments, sends, elements
  // and fields of literals, range and select) converts through here.
  V AsType(Fn& f, V v, const rt::TypeDesc* from, const rt::TypeDesc* to) {
    if (to->IsInterface() && !from->IsInterface()) return ToIface(f, v, from, to);
    return v;
  }
  // The value of `e` as a value of type `to` (untyped nil, interfaces).
  V Value(Fn& f, const sx::Expr* e, const rt::TypeDesc* to);
  bool IsNil(const sx::Expr* e) const {
    const ty::TypeAndValue* tv = TV(e);
    return tv != nullptr && ty::AsBasic(tv->type) != nullptr &&
           ty::AsBasic(tv->type)->basic == ty::BasicKind::UntypedNil;
  }
  // A call's arguments (the receiver first), converted to the parameters' types.
  std::vector<std::pair<V, const rt::TypeDesc*>> CollectArgs(Fn& f, const sx::CallExpr* e, const ty::Signature* sig,
                                                             bool hasRecv, V recv, const rt::TypeDesc* recvDesc);
  struct Callee {
    const rt::Func* direct = nullptr;
    V fnv{-1, false};
    bool hasRecv = false;
    V recv{-1, false};
    const rt::TypeDesc* recvDesc = nullptr;
    V iface{-1, false};  // an interface method call: the interface value
    const rt::TypeDesc* ifaceDesc = nullptr;
    uint32_t method = 0;
  };
  // Method sets of the named types and pointers to them, with the
  // wrappers that take an interface's data word as the receiver.
  void MethodSets();
  // Wrappers: the parameters after the receiver, and the call that moves
  // them (after `off` receiver slots) to `target` and returns its results.
  struct WrapSig {
    std::vector<std::pair<int32_t, const rt::TypeDesc*>> ps;
    std::vector<const rt::TypeDesc*> rts;
    uint32_t res = 0;
  };
  WrapSig WrapParams(Fn& g, const ty::Signature* sig);
  rt::Func* WrapCall(Fn& g, const WrapSig& w, int32_t off, const rt::Func* target);
  // Moves the wrapper's parameters from the `first` on into the call area
  // after `off` slots, emits the call `call` makes, and returns its results.
  rt::Func* WrapTail(Fn& g, const WrapSig& w, size_t first, int32_t off, const std::function<void()>& call);
  // Ends wrapper g with a call of `method` of the interface value at slot
  // `iface` (of interface descriptor id), passing the wrapper's parameters
  // from the `first` on, and returns their results.
  rt::Func* IfaceCallTail(Fn& g, const WrapSig& w, size_t first, int32_t iface, const rt::TypeDesc* id,
                          std::string_view method);
  // An interface type with the one method `name` of the selection.
  const rt::TypeDesc* OneMethodIface(const std::string& name, const ty::Selection& sel);
  rt::Func* IfaceWrapper(const rt::TypeDesc* recv, bool ptrSet, const rt::Func* target, bool targetPtr,
                         const ty::Signature* sig, const std::string& name);
  // A method promoted through the embedded fields `path` (field indices,
  // outermost first) into the method set of `recv` (a pointer type when
  // `ptrSet`): `target` with a pointer receiver when `targetPtr`, or, for
  // a method of an embedded interface, the method `imethod` of `iface`.
  rt::Func* PromotedWrapper(const rt::TypeDesc* recv, bool ptrSet, const std::vector<int>& path, const rt::Func* target,
                            bool targetPtr, const rt::TypeDesc* iface, uint32_t imethod, const ty::Signature* sig,
                            const std::string& name);
  // The methods promoted into a struct type through its embedded fields,
  // by Go's rule: the shallowest depth wins, two at the same depth hide
  // each other, and a name of the outer type hides them all.
  struct Promoted {
    std::string name;
    const ty::Signature* sig;
    std::vector<int> path;
    bool ptrOnPath;
    const ty::Object* method;  // a declared method, or null for one of an embedded interface
    bool targetPtr;
    const ty::Type* iface;     // the embedded interface type (method == null)
  };
  std::vector<Promoted> PromotedMethods(const ty::Named* n);
  V Assert(Fn& f, const sx::AssertExpr* e, int32_t ok);
  void TypeSwitch(Fn& f, sx::SwitchStmt* s);
  Callee Target(Fn& f, const sx::Node* e, const sx::Expr* fun);
  V MethodValue(Fn& f, const sx::SelectorExpr* e, const ty::Selection& sel);
  // A method value in `r`: a closure over a cell holding the receiver
  // `recv` (of type rd), whose code `tail` ends with the call.
  V BoundMethod(Fn& f, const sx::SelectorExpr* e, int32_t r, const rt::TypeDesc* rd, int32_t recv,
                const std::function<rt::Func*(Fn& g, const WrapSig& w, int32_t v)>& tail);
  void DeferCall(Fn& f, const sx::CallExpr* e, bool go = false);
  // Channels and goroutines.
  void Send(Fn& f, const sx::SendStmt* s);
  void Select(Fn& f, sx::SelectStmt* s);
  // <-ch into a fresh temporary of the element type; ok into `ok` unless -1.
  V Recv(Fn& f, const sx::Expr* ch, int32_t ok);
  // The receive operand of `<-ch`, or null.
  static const sx::Operation* AsRecv(const sx::Expr* e);
  // A call's arguments moved into the call area; returns the area's first slot.
  void Args(Fn& f, const sx::CallExpr* e, const ty::Signature* sig, uint32_t firstSlot, bool hasRecv, V recv,
            const rt::TypeDesc* recvDesc, uint32_t* total);

  template <class T>
  int64_t Keep(T v) {
    auto p = std::make_shared<T>(std::move(v));
    keep_.push_back(p);
    return rt::AuxArg(p.get());
  }

  rt::Program& p_;
  rt::Types& T_;
  const ty::Info* info_;
  sx::Diagnostics& diags_;
  Options opts_;
  std::unordered_map<const ty::Type*, const rt::TypeDesc*> descs_;
  // Send-only and receive-only channel types by their bidirectional twin:
  // the same channel under another type (its own identity in interfaces,
  // its own name for %T).
  std::map<std::pair<const rt::TypeDesc*, ty::ChanDir>, const rt::TypeDesc*> dirChans_;
  std::unordered_set<const ty::Object*> escapes_;
  std::unordered_map<const ty::Object*, rt::Func*> funcs_;
  std::unordered_map<const ty::Object*, rt::Slot*> globals_;
  std::vector<std::unique_ptr<Fn>> pending_;
  std::vector<std::shared_ptr<void>> keep_;
  int litCount_ = 0;
  std::string curName_;
  std::string_view file_;
  // Bodiless functions of imported packages that have no native yet, by
  // their full name: a fault where they are used.
  std::unordered_map<const ty::Object*, std::string> unoffered_;
  void Unoffered(const sx::Node* at, const ty::Object* o) {
    if (auto it = unoffered_.find(o); it != unoffered_.end())
      throw Unsupported{sx::StartPos(at), it->second + " is not offered by this engine"};
  }
};

const rt::TypeDesc* Compiler::Desc(const ty::Type* t) {
  struct Depth {
    int& n;
    explicit Depth(int& d) : n(d) { ++n; }
    ~Depth() { --n; }
  };
  t = ty::Default(t);
  if (auto it = descs_.find(t); it != descs_.end()) {
    const rt::TypeDesc* found = it->second;
    // A type declared by RefDesc and needed whole before its turn.
    for (size_t i = 0; i < namedLater_.size(); ++i) {
      if (namedLater_[i].first != found) continue;
      auto [nd, n] = namedLater_[i];
      namedLater_.erase(namedLater_.begin() + static_cast<std::ptrdiff_t>(i));
      Depth depth(descDepth_);
      T_.SetUnderlying(nd, Desc(n->underlying));
      break;
    }
    return found;
  }
  const rt::TypeDesc* d;
  {
    Depth depth(descDepth_);
    d = NewDesc(t);
    if (descDepth_ == 1) {
      while (!namedLater_.empty()) {
        auto [nd, n] = namedLater_.back();
        namedLater_.pop_back();
        T_.SetUnderlying(nd, Desc(n->underlying));
      }
    }
  }
  return d;
}

const rt::TypeDesc* Compiler::RefDesc(const ty::Type* t) {
  t = ty::Default(t);
  if (auto it = descs_.find(t); it != descs_.end()) return it->second;
  if (t->kind != ty::TypeKind::Named || descDepth_ == 0) return Desc(t);
  auto* n = static_cast<const ty::Named*>(t);
  if (n->pkg.empty() && n->name->text == "error") return Desc(t);
  rt::TypeDesc* nd = T_.Declare(n->pkg.empty() ? "main" : std::string(n->pkg), std::string(n->name->text));
  descs_[t] = nd;
  namedLater_.emplace_back(nd, n);
  return nd;
}

const rt::TypeDesc* Compiler::NewDesc(const ty::Type* t) {
  const rt::TypeDesc* d = nullptr;
  switch (t->kind) {
    case ty::TypeKind::Basic: {
      auto bk = static_cast<const ty::Basic*>(t)->basic;
      if (bk == ty::BasicKind::UntypedNil || bk == ty::BasicKind::Invalid) throw Unsupported{{}, "untyped nil"};
      d = T_.Basic(static_cast<Kind>(static_cast<int>(bk) - 1));
      break;
    }
    case ty::TypeKind::Pointer:
      d = T_.PointerTo(RefDesc(static_cast<const ty::Pointer*>(t)->elem));
      break;
    case ty::TypeKind::Slice:
      d = T_.SliceOf(RefDesc(static_cast<const ty::Slice*>(t)->elem));
      break;
    case ty::TypeKind::Array: {
      auto* a = static_cast<const ty::Array*>(t);
      d = T_.ArrayOf(Desc(a->elem), static_cast<uint64_t>(a->len));
      break;
    }
    case ty::TypeKind::Map: {
      auto* m = static_cast<const ty::Map*>(t);
      d = T_.MapOf(RefDesc(m->key), RefDesc(m->elem));
      break;
    }
    case ty::TypeKind::Chan: {
      auto* c = static_cast<const ty::Chan*>(t);
      d = T_.ChanOf(RefDesc(c->elem));
      if (c->dir != ty::ChanDir::Both) {
        const rt::TypeDesc*& dd = dirChans_[{d, c->dir}];
        if (dd == nullptr) {
          // A type of its own over the channel's layout, named as Go
          // prints it.
          std::string name = (c->dir == ty::ChanDir::Send ? "chan<- " : "<-chan ") + d->elem->String();
          dd = T_.Named("", std::move(name), d);
        }
        d = dd;
      }
      break;
    }
    case ty::TypeKind::Struct: {
      std::vector<rt::Field> fs;
      for (const ty::Var& v : static_cast<const ty::Struct*>(t)->fields) {
        rt::Field f;
        f.name = v.name != nullptr ? std::string(v.name->text) : "_";
        f.type = Desc(v.type);
        f.tag = v.tag;
        f.embedded = v.embedded;
        f.exported = v.name != nullptr && ty::IsExported(v.name);
        fs.push_back(std::move(f));
      }
      d = T_.StructOf(std::move(fs));
      break;
    }
    case ty::TypeKind::Signature: {
      auto* s = static_cast<const ty::Signature*>(t);
      std::vector<const rt::TypeDesc*> ps, rs;
      for (const ty::Var& v : s->params->vars) ps.push_back(Desc(v.type));
      for (const ty::Var& v : s->results->vars) rs.push_back(Desc(v.type));
      d = T_.FuncOf(std::move(ps), std::move(rs), s->variadic);
      break;
    }
    case ty::TypeKind::Interface: {
      std::vector<rt::Method> ms;
      for (const ty::Method& m : static_cast<const ty::Interface*>(t)->methods)
        ms.push_back(rt::Method{std::string(m.name->text), Desc(m.sig), nullptr});
      d = T_.InterfaceOf(std::move(ms));
      break;
    }
    case ty::TypeKind::Named: {
      auto* n = static_cast<const ty::Named*>(t);
      if (n->pkg.empty() && n->name->text == "error" && ty::Underlying(n)->kind == ty::TypeKind::Interface) {
        // The predeclared error: the runtime's own, so that its errors satisfy it.
        d = p_.errorType();
        break;
      }
      rt::TypeDesc* nd = T_.Declare(n->pkg.empty() ? "main" : std::string(n->pkg), std::string(n->name->text));
      descs_[t] = nd;
      T_.SetUnderlying(nd, Desc(n->underlying));
      return nd;
    }
    default:
      throw Unsupported{{}, "type " + ty::TypeString(t)};
  }
  descs_[t] = d;
  return d;
}

// Variables captured by function literals or whose address is taken live
// in heap cells.
void Compiler::FindEscapes(const sx::Node* n) {
  if (n == nullptr) return;
  auto mark = [&](const sx::Expr* x) {
    // &x, &x.f, &x[i] on arrays: the root variable escapes.
    for (;;) {
      if (auto* p = sx::As<sx::ParenExpr>(x)) {
        x = p->x;
      } else if (auto* s = sx::As<sx::SelectorExpr>(x)) {
        auto it = info_->selections.find(s);
        if (it == info_->selections.end() || it->second.indirect) return;
        const ty::Type* xt = TypeOf(s->x);
        if (ty::Underlying(xt)->kind == ty::TypeKind::Pointer) return;
        x = s->x;
      } else if (auto* ix = sx::As<sx::IndexExpr>(x)) {
        if (ty::Underlying(TypeOf(ix->x))->kind != ty::TypeKind::Array) return;
        x = ix->x;
      } else {
        break;
      }
    }
    if (auto* id = sx::As<sx::NameExpr>(x)) {
      if (const ty::Object* o = ObjOf(id); o != nullptr && o->kind == ty::ObjKind::Var && o->local) escapes_.insert(o);
    }
  };
  switch (n->kind) {
    case sx::Kind::Operation: {
      auto* o = static_cast<const sx::Operation*>(n);
      if (o->op == Op::And && o->y == nullptr) mark(o->x);
      FindEscapes(o->x);
      FindEscapes(o->y);
      return;
    }
    case sx::Kind::FuncLit: {
      auto* l = static_cast<const sx::FuncLit*>(n);
      if (auto it = info_->captures.find(l); it != info_->captures.end())
        for (const ty::Object* o : it->second) escapes_.insert(o);
      FindEscapes(l->body);
      return;
    }
    case sx::Kind::CallExpr: {
      auto* c = static_cast<const sx::CallExpr*>(n);
      FindEscapes(c->fun);
      for (const sx::Expr* a : c->args) FindEscapes(a);
      return;
    }
    case sx::Kind::CompositeLit:
      for (const sx::Expr* a : static_cast<const sx::CompositeLit*>(n)->elems) FindEscapes(a);
      return;
    case sx::Kind::KeyValueExpr:
      FindEscapes(static_cast<const sx::KeyValueExpr*>(n)->key);
      FindEscapes(static_cast<const sx::KeyValueExpr*>(n)->value);
      return;
    case sx::Kind::ParenExpr:
      FindEscapes(static_cast<const sx::ParenExpr*>(n)->x);
      return;
    case sx::Kind::SelectorExpr: {
      // x.M, called or as a method value, with a pointer method reached
      // without a pointer on the way (an addressable x) takes &x.
      auto* s = static_cast<const sx::SelectorExpr*>(n);
      auto it = info_->selections.find(s);
      if (it != info_->selections.end() && it->second.kind == ty::SelectionKind::MethodVal &&
          it->second.method != nullptr && !it->second.indirect) {
        auto* sig = static_cast<const ty::Signature*>(it->second.method->type);
        if (sig->recv != nullptr && sig->recv->kind == ty::TypeKind::Pointer) mark(s->x);
      }
      FindEscapes(s->x);
      return;
    }
    case sx::Kind::IndexExpr:
      FindEscapes(static_cast<const sx::IndexExpr*>(n)->x);
      FindEscapes(static_cast<const sx::IndexExpr*>(n)->index);
      return;
    case sx::Kind::SliceExpr: {
      auto* s = static_cast<const sx::SliceExpr*>(n);
      // Slicing an array takes its address.
      if (ty::Underlying(TypeOf(s->x))->kind == ty::TypeKind::Array) mark(s->x);
      FindEscapes(s->x);
      for (auto* i : s->index) FindEscapes(i);
      return;
    }
    case sx::Kind::AssertExpr:
      FindEscapes(static_cast<const sx::AssertExpr*>(n)->x);
      return;
    case sx::Kind::TypeSwitchGuard:
      FindEscapes(static_cast<const sx::TypeSwitchGuard*>(n)->x);
      return;
    case sx::Kind::ListExpr:
      for (const sx::Expr* a : static_cast<const sx::ListExpr*>(n)->elems) FindEscapes(a);
      return;
    case sx::Kind::LabeledStmt:
      FindEscapes(static_cast<const sx::LabeledStmt*>(n)->stmt);
      return;
    case sx::Kind::BlockStmt:
      for (const sx::Stmt* s : static_cast<const sx::BlockStmt*>(n)->stmts) FindEscapes(s);
      return;
    case sx::Kind::ExprStmt:
      FindEscapes(static_cast<const sx::ExprStmt*>(n)->x);
      return;
    case sx::Kind::SendStmt:
      FindEscapes(static_cast<const sx::SendStmt*>(n)->chan);
      FindEscapes(static_cast<const sx::SendStmt*>(n)->value);
      return;
    case sx::Kind::DeclStmt:
      for (const sx::Decl* d : static_cast<const sx::DeclStmt*>(n)->decls)
        if (auto* v = sx::As<sx::VarDecl>(d)) FindEscapes(v->values);
      return;
    case sx::Kind::AssignStmt: {
      // x[i][j] = v, x[i].f = v on arrays held by a variable: assigned
      // through the variable's address.
      auto lhsPlace = [&](const sx::Expr* x) {
        int indices = 0;
        bool outer = true, outerIndex = false;
        for (const sx::Expr* y = x;;) {
          if (auto* p = sx::As<sx::ParenExpr>(y)) {
            y = p->x;
            continue;
          }
          if (auto* ix = sx::As<sx::IndexExpr>(y)) {
            if (ty::Underlying(TypeOf(ix->x))->kind != ty::TypeKind::Array) break;
            ++indices;
            if (outer) outerIndex = true;
            y = ix->x;
          } else if (auto* sl = sx::As<sx::SelectorExpr>(y)) {
            if (!info_->selections.contains(sl)) break;
            y = sl->x;
          } else {
            break;
          }
          outer = false;
        }
        if (indices >= 2 || (indices == 1 && !outerIndex)) mark(x);
      };
      const sx::Expr* l = static_cast<const sx::AssignStmt*>(n)->lhs;
      if (auto* le = sx::As<sx::ListExpr>(l)) {
        for (const sx::Expr* x : le->elems) lhsPlace(x);
      } else if (l != nullptr) {
        lhsPlace(l);
      }
    }
      FindEscapes(static_cast<const sx::AssignStmt*>(n)->lhs);
      FindEscapes(static_cast<const sx::AssignStmt*>(n)->rhs);
      return;
    case sx::Kind::CallStmt:
      FindEscapes(static_cast<const sx::CallStmt*>(n)->call);
      return;
    case sx::Kind::ReturnStmt:
      FindEscapes(static_cast<const sx::ReturnStmt*>(n)->results);
      return;
    case sx::Kind::IfStmt: {
      auto* s = static_cast<const sx::IfStmt*>(n);
      FindEscapes(s->init);
      FindEscapes(s->cond);
      FindEscapes(s->then);
      FindEscapes(s->els);
      return;
    }
    case sx::Kind::ForStmt: {
      auto* s = static_cast<const sx::ForStmt*>(n);
      FindEscapes(s->init);
      FindEscapes(s->cond);
      FindEscapes(s->post);
      FindEscapes(s->body);
      return;
    }
    case sx::Kind::RangeClause:
      FindEscapes(static_cast<const sx::RangeClause*>(n)->x);
      return;
    case sx::Kind::SelectStmt:
      for (const sx::CommClause* c : static_cast<const sx::SelectStmt*>(n)->body) {
        FindEscapes(c->comm);
        for (const sx::Stmt* st : c->body) FindEscapes(st);
      }
      return;
    case sx::Kind::SwitchStmt: {
      auto* s = static_cast<const sx::SwitchStmt*>(n);
      FindEscapes(s->init);
      FindEscapes(s->tag);
      for (const sx::CaseClause* c : s->body) {
        FindEscapes(c->cases);
        for (const sx::Stmt* st : c->body) FindEscapes(st);
      }
      return;
    }
    default:
      return;
  }
}

void Compiler::DeclareVar(Fn& f, const ty::Object* obj, int32_t init) {
  const rt::TypeDesc* d = Desc(obj->type);
  if (escapes_.contains(obj)) {
    int32_t p = Temp(f, T_.PointerTo(d));
    f.b.Emit(rt::op::New, p, 0, rt::AuxArg(d));
    if (init >= 0) f.b.Emit(rt::op::Store, p, init, rt::AuxArg(d));
    f.vars[obj] = {p, true};
    return;
  }
  auto it = f.vars.find(obj);
  int32_t s;
  if (it == f.vars.end()) {
    s = Temp(f, d);
    f.vars[obj] = {s, false};
  } else {
    s = it->second.slot;
  }
  if (init >= 0) {
    Copy(f, s, init, d);
  } else {
    f.b.Emit(rt::op::Clear, s, 0, rt::AuxArg(d));
  }
}

// ---- functions

rt::Func* Compiler::FinishFn(Fn& f) {
  int32_t ca = f.b.CallArea(f.caSize);
  for (auto [at, field] : f.caFixups) {
    rt::Instr& in = f.b.func()->code[at];
    int32_t& x = field == 0 ? in.a : in.b;
    x = ca + (x - kCallArea);
  }
  return f.b.Finish();
}

void Compiler::CompileBody(Fn& f, const sx::Node* node, const sx::FuncType* ftype, const sx::Field* recv,
                           const sx::BlockStmt* body, const ty::Object* fnObj,
                           const std::vector<const ty::Object*>* caps) {
  f.node = node;
  std::vector<std::pair<const ty::Object*, int32_t>> params;
  auto param = [&](const sx::Field* fd) {
    const ty::Object* o = fd->name != nullptr ? ObjOf(fd->name) : nullptr;
    const rt::TypeDesc* d = Desc(o != nullptr ? o->type : TypeOf(fd->type));
    int32_t s = f.b.Param(d);
    if (o != nullptr) params.emplace_back(o, s);
  };
  if (recv != nullptr) param(recv);
  const ty::Signature* sig = nullptr;
  if (fnObj != nullptr) {
    sig = static_cast<const ty::Signature*>(fnObj->type);
  } else {
    sig = static_cast<const ty::Signature*>(TypeOf(static_cast<const sx::FuncLit*>(node)));
  }
  size_t pi = 0;
  for (const sx::Field* fd : ftype->params) {
    if (fd->name != nullptr && ObjOf(fd->name) != nullptr) {
      param(fd);
    } else {
      f.b.Param(Desc(sig->params->vars[pi].type));
    }
    ++pi;
  }
  if (f.b.func()->paramSlots == 0) f.b.func()->paramSlots = 0;
  for (const ty::Var& r : sig->results->vars) {
    f.resultTypes.push_back(Desc(r.type));
    f.retSlots += Desc(r.type)->slots;
  }
  f.b.Results(f.retSlots);
  for (auto [o, s] : params) {
    if (escapes_.contains(o)) {
      DeclareVar(f, o, s);
    } else {
      f.vars[o] = {s, false};
    }
  }
  if (caps != nullptr) {
    for (size_t i = 0; i < caps->size(); ++i) {
      const ty::Object* o = (*caps)[i];
      int32_t p = Temp(f, T_.PointerTo(Desc(o->type)));
      f.b.Emit(rt::op::CapturePtr, p, static_cast<int32_t>(i));
      f.vars[o] = {p, true};
    }
  }
  for (const sx::Field* fd : ftype->results) {
    if (fd->name == nullptr) continue;
    const ty::Object* o = ObjOf(fd->name);
    if (o == nullptr) continue;
    f.results.push_back(o);
    DeclareVar(f, o);
  }
  if (f.retSlots > 0) {
    f.retBlock = -1;
    for (const rt::TypeDesc* d : f.resultTypes) {
      int32_t s = Temp(f, d);
      if (f.retBlock < 0) f.retBlock = s;
    }
  }
  f.recoverLabel = f.b.NewLabel();
  Block(f, body->stmts);
  EmitReturn(f);
  if (f.defers) {
    f.b.Bind(f.recoverLabel);
    EmitReturn(f);
    f.b.SetRecover(f.recoverLabel);
  }
}

void Compiler::EmitReturn(Fn& f) {
  if (f.defers) f.b.Emit(rt::op::RunDefers);
  if (!f.results.empty()) {
    int32_t at = f.retBlock;
    for (size_t i = 0; i < f.results.size(); ++i) {
      const rt::TypeDesc* d = f.resultTypes[i];
      VarLoc l = f.vars[f.results[i]];
      if (l.cell) {
        f.b.Emit(rt::op::Load, at, l.slot, rt::AuxArg(d));
      } else {
        Copy(f, at, l.slot, d);
      }
      at += static_cast<int32_t>(d->slots);
    }
  }
  f.b.Emit(rt::op::Return, f.retSlots > 0 ? f.retBlock : 0, static_cast<int32_t>(f.retSlots));
}

void Compiler::Return(Fn& f, const sx::ReturnStmt* s) {
  std::vector<const sx::Expr*> rs;
  if (auto* l = sx::As<sx::ListExpr>(s->results)) {
    rs.assign(l->elems.begin(), l->elems.end());
  } else if (s->results != nullptr) {
    rs.push_back(s->results);
  }
  if (rs.empty()) {
    EmitReturn(f);
    return;
  }
  std::vector<V> vals;
  if (rs.size() == 1 && f.resultTypes.size() > 1) {
    // return g(): g's results, as values of the result types.
    std::vector<std::pair<V, const rt::TypeDesc*>> outs = TupleValues(f, rs[0]);
    for (size_t i = 0; i < outs.size(); ++i) vals.push_back(AsType(f, outs[i].first, outs[i].second, f.resultTypes[i]));
  } else {
    // Each in a temporary of its own when there are several: the named
    // results are assigned one by one (return b, a).
    for (auto& [v, d] : ValueList(f, rs, f.resultTypes, rs.size() > 1 && !f.results.empty())) vals.push_back(v);
  }
  if (!f.results.empty()) {
    for (size_t i = 0; i < vals.size(); ++i) {
      VarLoc l = f.vars[f.results[i]];
      const rt::TypeDesc* d = f.resultTypes[i];
      if (l.cell) {
        f.b.Emit(rt::op::Store, l.slot, vals[i].s, rt::AuxArg(d));
      } else {
        Copy(f, l.slot, vals[i].s, d);
      }
    }
    EmitReturn(f);
    return;
  }
  int32_t at = f.retBlock;
  for (size_t i = 0; i < vals.size(); ++i) {
    Copy(f, at, vals[i].s, f.resultTypes[i]);
    at += static_cast<int32_t>(f.resultTypes[i]->slots);
  }
  if (f.defers) f.b.Emit(rt::op::RunDefers);
  f.b.Emit(rt::op::Return, f.retBlock, static_cast<int32_t>(f.retSlots));
}

// ---- statements

int32_t Compiler::FrameSlot(Fn& f, const sx::Expr* e) {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  if (auto* n = sx::As<sx::NameExpr>(e)) {
    auto it = f.vars.find(ObjOf(n));
    return it != f.vars.end() && !it->second.cell ? it->second.slot : -1;
  }
  if (auto* sel = sx::As<sx::SelectorExpr>(e)) {
    auto it = info_->selections.find(sel);
    if (it == info_->selections.end() || it->second.kind != ty::SelectionKind::FieldVal || it->second.indirect ||
        ty::Underlying(TypeOf(sel->x))->kind == ty::TypeKind::Pointer)
      return -1;
    int32_t base = FrameSlot(f, sel->x);
    if (base < 0) return -1;
    const rt::TypeDesc* sd = Desc(TypeOf(sel->x));
    for (int i : it->second.index) {
      const rt::Field& fl = sd->underlying->fields[static_cast<size_t>(i)];
      base += static_cast<int32_t>(fl.offset);
      sd = fl.type;
    }
    return base;
  }
  return -1;
}

void Compiler::Block(Fn& f, sx::List<sx::Stmt> list) {
  for (const sx::Stmt* s : list) Stmt(f, s);
}

void Compiler::Stmt(Fn& f, const sx::Stmt* s) {
  if (s == nullptr) return;
  rt::FuncBuilder::LineScope line(f.b, file_, s->pos.line);
  std::vector<const sx::Expr*> roots;  // the statement's operands, and whether each is bound itself
  std::vector<bool> selves;
  auto list = [&](const sx::Expr* e, bool tuple) {
    if (auto* l = sx::As<sx::ListExpr>(e)) {
      for (const sx::Expr* x : l->elems) roots.push_back(x), selves.push_back(true);
    } else if (e != nullptr) {
      roots.push_back(e);
      selves.push_back(!tuple);
    }
  };
  auto count = [](const sx::Expr* e) -> size_t {
    if (auto* l = sx::As<sx::ListExpr>(e)) return l->elems.size();
    return e != nullptr ? 1 : 0;
  };
  switch (s->kind) {
    case sx::Kind::ExprStmt:
      list(static_cast<const sx::ExprStmt*>(s)->x, true);
      break;
    case sx::Kind::AssignStmt: {
      auto* as = static_cast<const sx::AssignStmt*>(s);
      if (as->op != Op::Def) {
        list(as->lhs, false);
        std::fill(selves.begin(), selves.end(), false);
      }
      list(as->rhs, count(as->lhs) > 1 && count(as->rhs) == 1);
      break;
    }
    case sx::Kind::ReturnStmt: {
      auto* r = static_cast<const sx::ReturnStmt*>(s);
      list(r->results, count(r->results) == 1 && f.resultTypes.size() > 1);
      break;
    }
    case sx::Kind::SendStmt:
      list(static_cast<const sx::SendStmt*>(s)->chan, false);
      list(static_cast<const sx::SendStmt*>(s)->value, false);
      break;
    default:
      break;
  }
  if (!roots.empty()) {
    std::unordered_map<const sx::Expr*, V> before = f.bound;
    for (size_t i = 0; i < roots.size(); ++i) Hoist(f, roots[i], selves[i]);
    if (f.bound.size() != before.size()) {
      Stmt1(f, s);
      f.bound = std::move(before);
      return;
    }
  }
  Stmt1(f, s);
}

void Compiler::Stmt1(Fn& f, const sx::Stmt* s) {
  switch (s->kind) {
    case sx::Kind::EmptyStmt:
      return;
    case sx::Kind::BlockStmt:
      Block(f, static_cast<const sx::BlockStmt*>(s)->stmts);
      return;
    case sx::Kind::ExprStmt: {
      auto* x = static_cast<const sx::ExprStmt*>(s)->x;
      if (auto* c = sx::As<sx::CallExpr>(x)) {
        V r = Call(f, c, -1, true);
        // Results nobody takes are moved into typed slots, which release them.
        const ty::TypeAndValue* tv = TV(c);
        if (r.s == kCallArea && tv != nullptr && tv->type != nullptr) {
          std::vector<const ty::Type*> rts;
          if (tv->type->kind == ty::TypeKind::Tuple) {
            for (const ty::Var& v : static_cast<const ty::Tuple*>(tv->type)->vars) rts.push_back(v.type);
          } else if (tv->mode != ty::Mode::NoValue) {
            rts.push_back(tv->type);
          }
          int32_t off = 0;
          for (const ty::Type* t : rts) {
            const rt::TypeDesc* d = Desc(t);
            if (HasRefs(d)) MoveOut(f, Temp(f, d), kCallArea + off, d);
            off += static_cast<int32_t>(d->slots);
          }
        }
      } else {
        Expr(f, x);
      }
      return;
    }
    case sx::Kind::AssignStmt:
      Assign(f, static_cast<const sx::AssignStmt*>(s));
      return;
    case sx::Kind::IfStmt:
      If(f, static_cast<const sx::IfStmt*>(s));
      return;
    case sx::Kind::ForStmt:
      For(f, const_cast<sx::ForStmt*>(static_cast<const sx::ForStmt*>(s)), nullptr);
      return;
    case sx::Kind::SwitchStmt:
      Switch(f, const_cast<sx::SwitchStmt*>(static_cast<const sx::SwitchStmt*>(s)));
      return;
    case sx::Kind::ReturnStmt:
      Return(f, static_cast<const sx::ReturnStmt*>(s));
      return;
    case sx::Kind::LabeledStmt: {
      auto* l = static_cast<const sx::LabeledStmt*>(s);
      auto it = f.gotoLabels.find(l);
      if (it == f.gotoLabels.end()) it = f.gotoLabels.emplace(l, f.b.NewLabel()).first;
      f.b.Bind(it->second);
      Stmt(f, l->stmt);
      return;
    }
    case sx::Kind::BranchStmt: {
      auto* br = static_cast<const sx::BranchStmt*>(s);
      if (br->tok == sx::Token::Goto) {
        auto it = f.gotoLabels.find(br->target);
        if (it == f.gotoLabels.end()) it = f.gotoLabels.emplace(br->target, f.b.NewLabel()).first;
        f.b.EmitJump(rt::op::Jump, it->second);
        return;
      }
      if (br->tok == sx::Token::Fallthrough) return;  // handled by the switch
      for (auto it = f.loops.rbegin(); it != f.loops.rend(); ++it) {
        if (it->stmt != br->target) continue;
        f.b.EmitJump(rt::op::Jump, br->tok == sx::Token::Break ? it->brk : it->cont);
        return;
      }
      Fail(s, "branch");
    }
    case sx::Kind::DeclStmt: {
      for (const sx::Decl* d : static_cast<const sx::DeclStmt*>(s)->decls) {
        auto* vd = sx::As<sx::VarDecl>(d);
        if (vd == nullptr) continue;
        std::vector<const sx::Expr*> vals;
        if (auto* l = sx::As<sx::ListExpr>(vd->values)) {
          vals.assign(l->elems.begin(), l->elems.end());
        } else if (vd->values != nullptr) {
          vals.push_back(vd->values);
        }
        if (vals.size() == 1 && vd->names.size() > 1) {
          // var a, b T = f(); var v, ok = m[k], x.(T), <-ch
          std::unordered_map<const sx::Expr*, V> before = f.bound;
          Hoist(f, vals[0], false);
          std::vector<std::pair<V, const rt::TypeDesc*>> outs = TupleValues(f, vals[0]);
          f.bound = std::move(before);
          for (size_t i = 0; i < vd->names.size(); ++i) {
            const ty::Object* o = ObjOf(vd->names[i]);
            if (o == nullptr) continue;
            DeclareVar(f, o, AsType(f, outs[i].first, outs[i].second, Desc(o->type)).s);
          }
          continue;
        }
        std::vector<const rt::TypeDesc*> to;
        for (size_t i = 0; i < vals.size(); ++i) {
          const ty::Object* o = ObjOf(vd->names[i]);
          to.push_back(o != nullptr ? Desc(o->type) : nullptr);
        }
        // gc declares the variables one after another: each value is
        // evaluated as a statement of its own.
        std::vector<std::pair<V, const rt::TypeDesc*>> vs;
        for (size_t i = 0; i < vals.size(); ++i) {
          std::unordered_map<const sx::Expr*, V> before = f.bound;
          Hoist(f, vals[i], true);
          const rt::TypeDesc* d = to[i] != nullptr ? to[i] : Desc(TypeOf(vals[i]));
          vs.emplace_back(Value(f, vals[i], d), d);
          f.bound = std::move(before);
        }
        for (size_t i = 0; i < vd->names.size(); ++i) {
          const ty::Object* o = ObjOf(vd->names[i]);
          if (o == nullptr) continue;
          DeclareVar(f, o, vs.empty() ? -1 : vs[i].first.s);
        }
      }
      return;
    }
    case sx::Kind::CallStmt: {
      auto* c = static_cast<const sx::CallStmt*>(s);
      DeferCall(f, c->call, c->tok == sx::Token::Go);
      return;
    }
    case sx::Kind::SendStmt:
      Send(f, static_cast<const sx::SendStmt*>(s));
      return;
    case sx::Kind::SelectStmt:
      Select(f, const_cast<sx::SelectStmt*>(static_cast<const sx::SelectStmt*>(s)));
      return;
    default:
      Fail(s, "statement");
  }
}

bool Compiler::PointerShaped(const ty::Type* t) const {
  const ty::Type* u = ty::Underlying(t);
  switch (u->kind) {
    case ty::TypeKind::Pointer:
    case ty::TypeKind::Map:
    case ty::TypeKind::Chan:
    case ty::TypeKind::Signature:
      return true;
    case ty::TypeKind::Basic:
      return static_cast<const ty::Basic*>(u)->basic == ty::BasicKind::UnsafePointer;
    case ty::TypeKind::Array: {
      auto* a = static_cast<const ty::Array*>(u);
      return a->len == 1 && PointerShaped(a->elem);
    }
    case ty::TypeKind::Struct: {
      auto* st = static_cast<const ty::Struct*>(u);
      return st->fields.size() == 1 && PointerShaped(st->fields[0].type);
    }
    default:
      return false;
  }
}

void Compiler::Hoist(Fn& f, const sx::Expr* e, bool self) {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  if (e == nullptr || f.bound.contains(e)) return;
  const ty::TypeAndValue* tv = TV(e);
  if (tv == nullptr || tv->mode == ty::Mode::Constant || tv->mode == ty::Mode::TypeExpr) return;
  bool bind = false;
  switch (e->kind) {
    case sx::Kind::SelectorExpr:
      Hoist(f, static_cast<const sx::SelectorExpr*>(e)->x, true);
      break;
    case sx::Kind::IndexExpr: {
      auto* ix = static_cast<const sx::IndexExpr*>(e);
      Hoist(f, ix->x, true);
      Hoist(f, ix->index, true);
      break;
    }
    case sx::Kind::SliceExpr: {
      auto* sl = static_cast<const sx::SliceExpr*>(e);
      Hoist(f, sl->x, true);
      for (const sx::Expr* i : sl->index) Hoist(f, i, true);
      break;
    }
    case sx::Kind::AssertExpr: {
      auto* as = static_cast<const sx::AssertExpr*>(e);
      Hoist(f, as->x, true);
      bind = as->type != nullptr && tv->type != nullptr && tv->type->kind != ty::TypeKind::Tuple &&
             !PointerShaped(tv->type);
      break;
    }
    case sx::Kind::Operation: {
      auto* o = static_cast<const sx::Operation*>(e);
      if (o->op == Op::AndAnd || o->op == Op::OrOr) return;
      Hoist(f, o->x, true);
      Hoist(f, o->y, true);
      bind = o->op == Op::Recv && o->y == nullptr && tv->type != nullptr && tv->type->kind != ty::TypeKind::Tuple;
      break;
    }
    case sx::Kind::KeyValueExpr: {
      auto* kv = static_cast<const sx::KeyValueExpr*>(e);
      Hoist(f, kv->key, true);
      Hoist(f, kv->value, true);
      break;
    }
    case sx::Kind::CompositeLit:
      // A map literal's entries are stored one by one, each evaluated in
      // its turn.
      if (tv->type != nullptr && ty::Underlying(tv->type)->kind == ty::TypeKind::Map) return;
      for (const sx::Expr* x : static_cast<const sx::CompositeLit*>(e)->elems) Hoist(f, x, true);
      break;
    case sx::Kind::CallExpr: {
      auto* c = static_cast<const sx::CallExpr*>(e);
      const sx::Expr* fun = c->fun;
      while (auto* p = sx::As<sx::ParenExpr>(fun)) fun = p->x;
      const ty::TypeAndValue* ftv = TV(fun);
      if (ftv == nullptr) return;
      bool plain = ftv->mode != ty::Mode::TypeExpr && ftv->mode != ty::Mode::Builtin;
      if (plain) Hoist(f, fun, true);
      const ty::Signature* sig = nullptr;
      if (plain && ftv->type != nullptr && ty::Underlying(ftv->type)->kind == ty::TypeKind::Signature)
        sig = static_cast<const ty::Signature*>(ty::Underlying(ftv->type));
      for (size_t i = 0; i < c->args.size(); ++i) {
        const sx::Expr* a = c->args[i];
        const ty::TypeAndValue* atv = TV(a);
        // f(g()) with several results: g's own operands only.
        bool tuple = atv == nullptr || atv->type == nullptr || atv->type->kind == ty::TypeKind::Tuple;
        // An assertion's value or a slice expression made an interface
        // argument is evaluated first too, whatever its type.
        const sx::Expr* x = a;
        while (auto* p = sx::As<sx::ParenExpr>(x)) x = p->x;
        auto* as = sx::As<sx::AssertExpr>(x);
        auto* sl = sx::As<sx::SliceExpr>(x);
        if (!tuple && sig != nullptr && ((as != nullptr && as->type != nullptr) || sl != nullptr) &&
            !f.bound.contains(x)) {
          const auto& ps = sig->params->vars;
          const ty::Type* pt = nullptr;
          if (sig->variadic && !c->has_dots && i + 1 >= ps.size()) {
            pt = static_cast<const ty::Slice*>(ty::Underlying(ps.back().type))->elem;
          } else if (i < ps.size()) {
            pt = ps[i].type;
          }
          if (pt != nullptr && ty::Underlying(pt)->kind == ty::TypeKind::Interface &&
              ty::Underlying(atv->type)->kind != ty::TypeKind::Interface) {
            if (as != nullptr) {
              Hoist(f, as->x, true);
            } else {
              Hoist(f, sl->x, true);
              for (const sx::Expr* j : sl->index) Hoist(f, j, true);
            }
            V v = Owned(f, Expr(f, x), Desc(atv->type));
            f.bound[x] = {v.s, false};
            continue;
          }
        }
        Hoist(f, a, !tuple);
      }
      bind = plain && tv->mode != ty::Mode::NoValue && tv->type != nullptr && tv->type->kind != ty::TypeKind::Tuple;
      break;
    }
    default:
      return;  // names, literals, function literals
  }
  if (!bind || !self) return;
  const rt::TypeDesc* d = Desc(TypeOf(e));
  V v = Owned(f, Expr(f, e), d);
  f.bound[e] = {v.s, false};
}

bool Compiler::MayPanic(const sx::Expr* e) const {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  if (e == nullptr) return false;
  const ty::TypeAndValue* tv = TV(e);
  if (tv == nullptr || tv->mode == ty::Mode::Constant || tv->mode == ty::Mode::TypeExpr) return false;
  switch (e->kind) {
    case sx::Kind::IndexExpr:
    case sx::Kind::SliceExpr:
    case sx::Kind::AssertExpr:
      return true;
    case sx::Kind::SelectorExpr: {
      auto* se = static_cast<const sx::SelectorExpr*>(e);
      const ty::TypeAndValue* xt = TV(se->x);
      if (xt != nullptr && xt->type != nullptr && ty::Underlying(xt->type)->kind == ty::TypeKind::Pointer) return true;
      return MayPanic(se->x);
    }
    case sx::Kind::Operation: {
      auto* o = static_cast<const sx::Operation*>(e);
      if (o->y == nullptr && o->op == Op::Mul) return true;
      if (o->y != nullptr && (o->op == Op::Div || o->op == Op::Rem)) return true;
      return MayPanic(o->x) || MayPanic(o->y);
    }
    case sx::Kind::CallExpr: {
      auto* c = static_cast<const sx::CallExpr*>(e);
      for (const sx::Expr* a : c->args)
        if (MayPanic(a)) return true;
      return false;
    }
    default:
      return false;
  }
}

bool Compiler::HasCall(const sx::Expr* e) const {
  if (e == nullptr) return false;
  const ty::TypeAndValue* tv = TV(e);
  if (tv != nullptr && (tv->mode == ty::Mode::Constant || tv->mode == ty::Mode::TypeExpr)) return false;
  switch (e->kind) {
    case sx::Kind::ParenExpr:
      return HasCall(static_cast<const sx::ParenExpr*>(e)->x);
    case sx::Kind::SelectorExpr:
      return HasCall(static_cast<const sx::SelectorExpr*>(e)->x);
    case sx::Kind::IndexExpr: {
      auto* ix = static_cast<const sx::IndexExpr*>(e);
      return HasCall(ix->x) || HasCall(ix->index);
    }
    case sx::Kind::SliceExpr: {
      auto* sl = static_cast<const sx::SliceExpr*>(e);
      return HasCall(sl->x) || HasCall(sl->index[0]) || HasCall(sl->index[1]) || HasCall(sl->index[2]);
    }
    case sx::Kind::AssertExpr:
      return HasCall(static_cast<const sx::AssertExpr*>(e)->x);
    case sx::Kind::Operation: {
      auto* o = static_cast<const sx::Operation*>(e);
      if (o->op == Op::Recv && o->y == nullptr) return true;
      return HasCall(o->x) || HasCall(o->y);
    }
    case sx::Kind::KeyValueExpr: {
      auto* kv = static_cast<const sx::KeyValueExpr*>(e);
      return HasCall(kv->key) || HasCall(kv->value);
    }
    case sx::Kind::CompositeLit:
      for (const sx::Expr* x : static_cast<const sx::CompositeLit*>(e)->elems)
        if (HasCall(x)) return true;
      return false;
    case sx::Kind::ListExpr:
      for (const sx::Expr* x : static_cast<const sx::ListExpr*>(e)->elems)
        if (HasCall(x)) return true;
      return false;
    case sx::Kind::CallExpr: {
      auto* c = static_cast<const sx::CallExpr*>(e);
      const sx::Expr* fun = c->fun;
      while (auto* p = sx::As<sx::ParenExpr>(fun)) fun = p->x;
      const ty::TypeAndValue* ftv = TV(fun);
      bool pure = ftv != nullptr && ftv->mode == ty::Mode::TypeExpr;  // a conversion
      if (ftv != nullptr && ftv->mode == ty::Mode::Builtin) {
        auto it = info_->calls.find(c);
        const ty::Object* b = it != info_->calls.end() ? it->second : nullptr;
        if (b == nullptr) {
          if (auto* n = sx::As<sx::NameExpr>(fun)) b = ObjOf(n);
        }
        using B = ty::BuiltinId;
        pure = b != nullptr && b->kind == ty::ObjKind::Builtin &&
               (b->builtin == B::Len || b->builtin == B::Cap || b->builtin == B::Real || b->builtin == B::Imag ||
                b->builtin == B::Complex || b->builtin == B::New);
      }
      if (!pure) return true;
      for (const sx::Expr* x : c->args)
        if (HasCall(x)) return true;
      return false;
    }
    default:
      return false;  // names, literals, function literals (not called here), types
  }
}

Compiler::Place Compiler::PlaceOf(Fn& f, const sx::Expr* lhs) {
  while (auto* p = sx::As<sx::ParenExpr>(lhs)) lhs = p->x;
  if (auto* n = sx::As<sx::NameExpr>(lhs)) {
    if (n->name->text == "_") return {lhs, 0, nullptr};
    const ty::Object* o = ObjOf(n);
    return {lhs, 0, Desc(o != nullptr ? o->type : TypeOf(lhs))};
  }
  const rt::TypeDesc* d = Desc(TypeOf(lhs));
  if (auto* ix = sx::As<sx::IndexExpr>(lhs)) {
    const ty::Type* xt = ty::Underlying(TypeOf(ix->x));
    if (xt->kind == ty::TypeKind::Map) return {lhs, 1, d};
    if (xt->kind == ty::TypeKind::Slice) return {lhs, 2, d};
    if (xt->kind == ty::TypeKind::Array && FrameSlot(f, ix->x) >= 0) return {lhs, 4, d};
  }
  // Fields and array elements of variables in frame slots are assigned in place.
  if (FrameSlot(f, lhs) >= 0) return {lhs, 0, d};
  return {lhs, 3, d};
}

void Compiler::PlaceOperands(Fn& f, Place& p, bool callsOnly, bool owned) {
  if (p.kind == 0) return;
  auto want = [&](V have, const sx::Expr* x) { return have.s < 0 && (!callsOnly || HasCall(x)); };
  // What is evaluated ahead of the right sides is kept in temporaries: they
  // may change the variables it was read from.
  auto keep = [&](V v, const rt::TypeDesc* d) { return owned || callsOnly ? Owned(f, v, d) : v; };
  if (p.kind == 3) {
    if (want(p.a, p.e)) p.a = keep(Addr(f, p.e), T_.PointerTo(p.d));
    return;
  }
  auto* ix = static_cast<const sx::IndexExpr*>(p.e);
  if (p.kind == 1) {
    const rt::TypeDesc* md = Desc(ty::Underlying(TypeOf(ix->x)));
    if (want(p.a, ix->x)) p.a = keep(Expr(f, ix->x), md);
    if (want(p.b, ix->index)) p.b = keep(Value(f, ix->index, md->key), md->key);
    return;
  }
  if (p.kind == 2 && want(p.a, ix->x)) p.a = keep(Expr(f, ix->x), Desc(TypeOf(ix->x)));
  if (want(p.b, ix->index)) p.b = keep(Expr(f, ix->index), Desc(TypeOf(ix->index)));
}

V Compiler::LoadPlace(Fn& f, Place& p) {
  PlaceOperands(f, p, false, false);
  const rt::TypeDesc* d = p.d;
  if (p.kind == 0) return Expr(f, p.e);
  int32_t t = Temp(f, d);
  switch (p.kind) {
    case 1:
      f.b.Emit(
          rt::op::MapLoad, t, p.a.s,
          Keep(rt::op::MapArg{p.b.s, -1, Desc(ty::Underlying(TypeOf(static_cast<const sx::IndexExpr*>(p.e)->x)))}));
      break;
    case 2:
      f.b.Emit(rt::op::SliceLoad, t, p.a.s, Keep(rt::op::ElemArg{p.b.s, d, 0}));
      break;
    case 3:
      f.b.Emit(rt::op::Load, t, p.a.s, rt::AuxArg(d));
      break;
    default: {
      auto* ix = static_cast<const sx::IndexExpr*>(p.e);
      auto* at = static_cast<const ty::Array*>(ty::Underlying(TypeOf(ix->x)));
      f.b.Emit(rt::op::ArrayLoad, t, FrameSlot(f, ix->x),
               Keep(rt::op::ElemArg{p.b.s, d, static_cast<uint64_t>(at->len)}));
    }
  }
  return {t, true};
}

void Compiler::AssignPlace(Fn& f, Place& p, V v, const rt::TypeDesc* from) {
  if (p.d == nullptr) return;  // _ = v
  const rt::TypeDesc* d = p.d;
  v = AsType(f, v, from, d);
  // What is stored has the place's layout (a value left unconverted would
  // be taken for another type at run time).
  if (!d->IsInterface() && from->slots != d->slots) Fail(p.e, "assignment of " + from->String() + " to " + d->String());
  PlaceOperands(f, p, false, false);
  switch (p.kind) {
    case 0:
      break;
    case 1:
      f.b.Emit(rt::op::MapStore, p.a.s, p.b.s,
               Keep(rt::op::MapArg{v.s, -1, Desc(ty::Underlying(TypeOf(static_cast<const sx::IndexExpr*>(p.e)->x)))}));
      return;
    case 2:
      f.b.Emit(rt::op::SliceStore, p.a.s, p.b.s, Keep(rt::op::ElemArg{v.s, d, 0}));
      return;
    case 3:
      f.b.Emit(rt::op::Store, p.a.s, v.s, rt::AuxArg(d));
      return;
    default: {
      auto* ix = static_cast<const sx::IndexExpr*>(p.e);
      auto* at = static_cast<const ty::Array*>(ty::Underlying(TypeOf(ix->x)));
      f.b.Emit(rt::op::ArrayStore, FrameSlot(f, ix->x), v.s,
               Keep(rt::op::ElemArg{p.b.s, d, static_cast<uint64_t>(at->len)}));
      return;
    }
  }
  if (auto* n = sx::As<sx::NameExpr>(p.e)) {
    const ty::Object* o = ObjOf(n);
    if (auto it = f.vars.find(o); it != f.vars.end()) {
      if (it->second.cell) {
        f.b.Emit(rt::op::Store, it->second.slot, v.s, rt::AuxArg(d));
      } else {
        Copy(f, it->second.slot, v.s, d);
      }
      return;
    }
    if (auto it = globals_.find(o); it != globals_.end()) {
      int32_t q = Temp(f, T_.PointerTo(d));
      f.b.Emit(rt::op::GlobalAddr, q, 0, rt::AuxArg(it->second));
      f.b.Emit(rt::op::Store, q, v.s, rt::AuxArg(d));
      return;
    }
    Fail(p.e, "assignment to " + std::string(n->name->text));
  }
  Copy(f, FrameSlot(f, p.e), v.s, d);
}

std::vector<std::pair<V, const rt::TypeDesc*>> Compiler::TupleValues(Fn& f, const sx::Expr* r) {
  while (auto* p = sx::As<sx::ParenExpr>(r)) r = p->x;
  std::vector<std::pair<V, const rt::TypeDesc*>> vals;
  const rt::TypeDesc* B = T_.Basic(Kind::Bool);
  if (auto* c = sx::As<sx::CallExpr>(r)) {
    V v = Call(f, c, -1, true);
    auto* tup = static_cast<const ty::Tuple*>(TV(r)->type);
    int32_t off = 0;
    for (const ty::Var& tv : tup->vars) {
      const rt::TypeDesc* d = Desc(tv.type);
      int32_t t = Temp(f, d);
      MoveOut(f, t, v.s + off, d);
      off += static_cast<int32_t>(d->slots);
      vals.emplace_back(V{t, true}, d);
    }
  } else if (auto* ix = sx::As<sx::IndexExpr>(r)) {
    if (ty::Underlying(TypeOf(ix->x))->kind != ty::TypeKind::Map) Fail(r, "comma-ok form");
    int32_t ok = Temp(f, B);
    V v = Index(f, ix, -1, ok);
    vals.emplace_back(v, Desc(static_cast<const ty::Map*>(ty::Underlying(TypeOf(ix->x)))->elem));
    vals.emplace_back(V{ok, true}, B);
  } else if (auto* as = sx::As<sx::AssertExpr>(r)) {
    int32_t ok = Temp(f, B);
    V v = Assert(f, as, ok);
    vals.emplace_back(v, Desc(TypeOf(as->type)));
    vals.emplace_back(V{ok, true}, B);
  } else if (const sx::Operation* rv = AsRecv(r)) {
    int32_t ok = Temp(f, B);
    V v = Recv(f, rv->x, ok);
    vals.emplace_back(v, Desc(TypeOf(rv->x))->underlying->elem);
    vals.emplace_back(V{ok, true}, B);
  } else {
    Fail(r, "comma-ok form");
  }
  return vals;
}

std::vector<std::pair<V, const rt::TypeDesc*>> Compiler::ValueList(Fn& f, const std::vector<const sx::Expr*>& rs,
                                                                   const std::vector<const rt::TypeDesc*>& to,
                                                                   bool owned) {
  std::vector<std::pair<V, const rt::TypeDesc*>> vals(rs.size(), {V{-1, false}, nullptr});
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < rs.size(); ++i) {
      if (HasCall(rs[i]) != (pass == 0)) continue;
      const rt::TypeDesc* d = to[i] != nullptr ? to[i] : Desc(TypeOf(rs[i]));
      V v = Value(f, rs[i], d);
      vals[i] = {owned ? Owned(f, v, d) : v, d};
    }
  }
  return vals;
}

void Compiler::Assign(Fn& f, const sx::AssignStmt* s) {
  std::vector<const sx::Expr*> lhs, rhs;
  auto split = [](const sx::Expr* e, std::vector<const sx::Expr*>& out) {
    if (auto* l = sx::As<sx::ListExpr>(e)) {
      out.assign(l->elems.begin(), l->elems.end());
    } else if (e != nullptr) {
      out.push_back(e);
    }
  };
  split(s->lhs, lhs);
  split(s->rhs, rhs);
  if (s->op != Op::None && s->op != Op::Def) {
    // x op= y, x++, x--: x's operands are evaluated once (those with calls
    // first, then y's calls), x is read, y evaluated, and the result stored.
    Place p = PlaceOf(f, lhs[0]);
    const rt::TypeDesc* d = p.d;
    const sx::Expr* ye = rhs.empty() ? nullptr : rhs[0];
    PlaceOperands(f, p, true, true);
    V y{-1, false};
    bool yFirst = ye != nullptr && HasCall(ye);
    if (yFirst) y = Owned(f, Expr(f, ye), Desc(TypeOf(ye)));
    V cur = LoadPlace(f, p);
    Kind k = KindOf(d);
    if (ye != nullptr) {
      if (!yFirst) y = Expr(f, ye);
    } else {
      y = {Temp(f, d), true};
      if (k == Kind::Float32 || k == Kind::Float64) {
        f.b.Emit(rt::op::Const, y.s, 0, std::bit_cast<int64_t>(1.0));
      } else if (k == Kind::Complex64 || k == Kind::Complex128) {
        f.b.Emit(rt::op::Const, y.s, 0, std::bit_cast<int64_t>(1.0));
      } else {
        f.b.Emit(rt::op::Const, y.s, 0, 1);
      }
    }
    int32_t dst = (!cur.tmp && !HasRefs(d)) ? cur.s : Temp(f, d);
    bool isShift = s->op == Op::Shl || s->op == Op::Shr;
    Arith(f, s, s->op, k, dst, cur.s, y.s, isShift ? KindOf(Desc(TypeOf(ye))) : Kind::Uint);
    if (dst != cur.s || cur.tmp) AssignPlace(f, p, {dst, true}, d);
    return;
  }
  // The left sides' operands with calls, then the right sides, then the
  // other operands of the left sides (a multi-value assignment keeps them
  // apart from the variables it assigns: i, s[i] = 1, 2), then the
  // assignments left to right.
  std::vector<Place> places;
  for (const sx::Expr* l : lhs) places.push_back(PlaceOf(f, l));
  for (Place& p : places) PlaceOperands(f, p, true, true);
  std::vector<std::pair<V, const rt::TypeDesc*>> vals;
  if (rhs.size() == 1 && lhs.size() > 1) {
    // a, b = f(); v, ok = m[k]; v, ok = x.(T); v, ok = <-ch
    vals = TupleValues(f, rhs[0]);
  } else {
    // Every right side is evaluated before any assignment (a, b = b, a).
    std::vector<const rt::TypeDesc*> to;
    for (const Place& p : places) to.push_back(p.d);  // null for _: the value's own type
    vals = ValueList(f, rhs, to, rhs.size() > 1);
  }
  if (lhs.size() > 1)
    for (Place& p : places) PlaceOperands(f, p, false, true);
  for (size_t i = 0; i < lhs.size(); ++i) {
    if (s->op == Op::Def && DeclaresNew(f, lhs[i], vals[i].first.s)) continue;
    AssignPlace(f, places[i], vals[i].first, vals[i].second);
  }
}

bool Compiler::DeclaresNew(Fn& f, const sx::Expr* l, int32_t slot) {
  auto it = info_->defs.find(sx::As<sx::NameExpr>(l));
  if (it == info_->defs.end() || it->second == nullptr) return false;
  DeclareVar(f, it->second, slot);
  return true;
}

void Compiler::If(Fn& f, const sx::IfStmt* s) {
  Stmt(f, s->init);
  auto els = f.b.NewLabel(), end = f.b.NewLabel();
  {
    std::unordered_map<const sx::Expr*, V> before = f.bound;
    Hoist(f, s->cond, false);
    Cond(f, s->cond, els, false);
    f.bound = std::move(before);
  }
  Block(f, s->then->stmts);
  if (s->els != nullptr) f.b.EmitJump(rt::op::Jump, end);
  f.b.Bind(els);
  if (s->els != nullptr) Stmt(f, s->els);
  f.b.Bind(end);
}

void Compiler::For(Fn& f, sx::ForStmt* s, const sx::Stmt*) {
  if (auto* r = sx::As<sx::RangeClause>(s->init)) {
    Range(f, s, r);
    return;
  }
  Stmt(f, s->init);
  auto top = f.b.NewLabel(), cont = f.b.NewLabel(), end = f.b.NewLabel();
  f.b.Bind(top);
  if (s->cond != nullptr) {
    std::unordered_map<const sx::Expr*, V> before = f.bound;
    Hoist(f, s->cond, false);
    Cond(f, s->cond, end, false);
    f.bound = std::move(before);
  }
  f.loops.push_back({s, end, cont, true});
  Block(f, s->body->stmts);
  f.loops.pop_back();
  f.b.Bind(cont);
  Stmt(f, s->post);
  f.b.EmitJump(rt::op::Jump, top);
  f.b.Bind(end);
}

void Compiler::Range(Fn& f, sx::ForStmt* s, const sx::RangeClause* r) {
  std::vector<const sx::Expr*> lhs;
  if (auto* l = sx::As<sx::ListExpr>(r->lhs)) {
    lhs.assign(l->elems.begin(), l->elems.end());
  } else if (r->lhs != nullptr) {
    lhs.push_back(r->lhs);
  }
  const ty::Type* xt = ty::Underlying(TypeOf(r->x));
  const rt::TypeDesc* xd = Desc(TypeOf(r->x));
  const rt::TypeDesc* I = T_.Basic(Kind::Int);
  auto set = [&](size_t i, V v, const rt::TypeDesc* d) {
    if (i >= lhs.size() || lhs[i] == nullptr) return;
    auto* n = sx::As<sx::NameExpr>(lhs[i]);
    if (n != nullptr && n->name->text == "_") return;
    if (r->def) {
      const ty::Object* o = ObjOf(n);
      auto it = f.vars.find(o);
      if (it != f.vars.end() && it->second.cell) {
        f.b.Emit(rt::op::Store, it->second.slot, v.s, rt::AuxArg(d));
      } else if (it != f.vars.end()) {
        Copy(f, it->second.slot, v.s, d);
      }
      return;
    }
    AssignTo(f, lhs[i], v, d);
  };
  auto declare = [&]() {
    if (!r->def) return;
    for (const sx::Expr* e : lhs) {
      auto* n = sx::As<sx::NameExpr>(e);
      if (n == nullptr || n->name->text == "_") continue;
      if (const ty::Object* o = ObjOf(n)) DeclareVar(f, o);
    }
  };
  auto top = f.b.NewLabel(), cont = f.b.NewLabel(), end = f.b.NewLabel();
  if (xt->kind == ty::TypeKind::Map) {
    V m = Expr(f, r->x);
    const rt::TypeDesc* md = xd->underlying;
    int32_t it = f.b.ObjLocal();
    f.b.Emit(rt::op::MapIterInit, it, m.s);
    declare();
    int32_t k = Temp(f, md->key), v = Temp(f, md->elem);
    f.b.Bind(top);
    f.b.EmitJump(rt::op::MapIterNext, end, it, Keep(rt::op::IterArg{k, lhs.size() > 1 ? v : -1, md}));
    set(0, {k, true}, md->key);
    set(1, {v, true}, md->elem);
  } else if (xt->kind == ty::TypeKind::Basic) {
    // strings: [next offset, index, rune]
    V str = Owned(f, Expr(f, r->x), xd);
    int32_t st = Temp(f, I);
    Temp(f, I);
    Temp(f, T_.Basic(Kind::Int32));
    // From the start each time the statement runs (inside another loop too).
    f.b.Emit(rt::op::Const, st, 0, 0);
    declare();
    f.b.Bind(top);
    f.b.EmitJump(rt::op::StrRangeNext, end, str.s, st);
    set(0, {st + 1, true}, I);
    set(1, {st + 2, true}, T_.Basic(Kind::Int32));
  } else if (xt->kind == ty::TypeKind::Slice || xt->kind == ty::TypeKind::Array ||
             (xt->kind == ty::TypeKind::Pointer)) {
    bool slice = xt->kind == ty::TypeKind::Slice;
    // A pointer to an array: its elements are read through the pointer at
    // each step (the array is not copied).
    bool ptr = xt->kind == ty::TypeKind::Pointer;
    const rt::TypeDesc* ad = ptr ? xd->underlying->elem->underlying : xd->underlying;
    V x = Owned(f, Expr(f, r->x), xd);
    int32_t i = Temp(f, I), n = Temp(f, I);
    if (slice) {
      f.b.Emit(rt::op::Mov1, n, x.s + 1);
    } else {
      f.b.Emit(rt::op::Const, n, 0, static_cast<int64_t>(ad->len));
    }
    f.b.Emit(rt::op::Const, i, 0, -1);
    declare();
    int32_t v = lhs.size() > 1 ? Temp(f, ad->elem) : -1;
    f.b.Bind(top);
    f.b.Emit(rt::op::IntBinaryImm(rt::op::IntOp::Add, Kind::Int), i, i, 1);
    f.b.EmitJump(rt::op::IntCompareJump(rt::op::Cmp::Ge, Kind::Int, false), end, i, n);
    set(0, {i, false}, I);
    if (v >= 0) {
      if (slice) {
        f.b.Emit(rt::op::SliceLoad, v, x.s, Keep(rt::op::ElemArg{i, ad->elem, 0}));
      } else if (ptr) {
        int32_t q = Temp(f, T_.PointerTo(ad->elem));
        f.b.Emit(rt::op::ArrayElemAddr, q, x.s, Keep(rt::op::ElemArg{i, ad->elem, ad->len}));
        f.b.Emit(rt::op::Load, v, q, rt::AuxArg(ad->elem));
      } else {
        f.b.Emit(rt::op::ArrayLoad, v, x.s, Keep(rt::op::ElemArg{i, ad->elem, ad->len}));
      }
      set(1, {v, true}, ad->elem);
    }
  } else if (xt->kind == ty::TypeKind::Chan) {
    V c = Owned(f, Expr(f, r->x), xd);
    declare();
    const rt::TypeDesc* ed = xd->underlying->elem;
    int32_t v = Temp(f, ed), ok = Temp(f, T_.Basic(Kind::Bool));
    f.b.Bind(top);
    f.b.Emit(rt::op::ChanRecv, v, c.s, ok);
    f.b.EmitJump(rt::op::JumpIfFalse, end, ok);
    set(0, {v, true}, ed);
  } else {
    Fail(r, "range over " + ty::TypeString(xt));
  }
  f.loops.push_back({s, end, cont, true});
  Block(f, s->body->stmts);
  f.loops.pop_back();
  f.b.Bind(cont);
  f.b.EmitJump(rt::op::Jump, top);
  f.b.Bind(end);
}

void Compiler::Switch(Fn& f, sx::SwitchStmt* s) {
  if (sx::As<sx::TypeSwitchGuard>(s->tag) != nullptr) {
    TypeSwitch(f, s);
    return;
  }
  Stmt(f, s->init);
  V tag{-1, false};
  const rt::TypeDesc* td = nullptr;
  if (s->tag != nullptr) {
    td = Desc(TypeOf(s->tag));
    std::unordered_map<const sx::Expr*, V> before = f.bound;
    Hoist(f, s->tag, false);
    tag = Owned(f, Expr(f, s->tag), td);
    f.bound = std::move(before);
  }
  auto end = f.b.NewLabel();
  std::vector<rt::FuncBuilder::Label> bodies;
  for (size_t i = 0; i < s->body.size(); ++i) bodies.push_back(f.b.NewLabel());
  int dflt = -1;
  for (size_t i = 0; i < s->body.size(); ++i) {
    const sx::CaseClause* c = s->body[i];
    if (c->cases == nullptr) {
      dflt = static_cast<int>(i);
      continue;
    }
    std::vector<const sx::Expr*> cs;
    if (auto* l = sx::As<sx::ListExpr>(c->cases)) {
      cs.assign(l->elems.begin(), l->elems.end());
    } else {
      cs.push_back(c->cases);
    }
    for (const sx::Expr* e : cs) {
      if (tag.s < 0) {
        Cond(f, e, bodies[i], true);
      } else {
        int32_t b = Temp(f, T_.Basic(Kind::Bool));
        V y = Value(f, e, td);  // `case nil` too
        // Compare through a synthetic comparison of slots.
        sx::Operation op{};
        (void)op;
        Kind k = KindOf(td);
        if (k == Kind::String) {
          f.b.Emit(rt::op::StrCompare(rt::op::Cmp::Eq), b, tag.s, y.s);
        } else if (k == Kind::Float32 || k == Kind::Float64) {
          f.b.Emit(rt::op::FloatCompare(rt::op::Cmp::Eq), b, tag.s, y.s);
        } else if (k == Kind::Interface) {
          f.b.Emit(rt::op::IfaceCompare(rt::op::Cmp::Eq), b, tag.s, y.s);
        } else if (td->slots == 1) {
          f.b.Emit(rt::op::IntCompare(rt::op::Cmp::Eq, k == Kind::Bool ? Kind::Uint : k), b, tag.s, y.s);
        } else {
          f.b.Emit(rt::op::ValueEqual, b, tag.s, Keep(rt::op::ElemArg{y.s, td, 0}));
        }
        f.b.EmitJump(rt::op::JumpIfTrue, bodies[i], b);
      }
    }
  }
  f.b.EmitJump(rt::op::Jump, dflt >= 0 ? bodies[static_cast<size_t>(dflt)] : end);
  f.loops.push_back({s, end, end, false});
  for (size_t i = 0; i < s->body.size(); ++i) {
    f.b.Bind(bodies[i]);
    const sx::CaseClause* c = s->body[i];
    Block(f, c->body);
    bool ft = !c->body.empty() && sx::As<sx::BranchStmt>(c->body.back()) != nullptr &&
              sx::As<sx::BranchStmt>(c->body.back())->tok == sx::Token::Fallthrough;
    if (ft && i + 1 < s->body.size()) {
      f.b.EmitJump(rt::op::Jump, bodies[i + 1]);
    } else {
      f.b.EmitJump(rt::op::Jump, end);
    }
  }
  f.loops.pop_back();
  f.b.Bind(end);
}

// ---- expressions

V Compiler::Const(Fn& f, const ty::Type* t, const ty::constant::Value& v, int32_t hint, const sx::Node* at) {
  t = ty::Default(t);
  const rt::TypeDesc* d = Desc(t);
  Kind k = KindOf(d);
  int32_t dst = hint >= 0 && !HasRefs(d) && d->slots == 1 ? hint : Temp(f, d);
  namespace c = ty::constant;
  switch (k) {
    case Kind::Bool:
      f.b.Emit(rt::op::Const, dst, 0, v.BoolVal() ? 1 : 0);
      break;
    case Kind::String:
      f.b.Emit(rt::op::ConstStr, dst, 0, rt::AuxArg(p_.Literal(v.StringVal())));
      break;
    case Kind::Float32:
    case Kind::Float64: {
      auto [x, ok] = (k == Kind::Float32 ? c::ToFloat(v).Float32Val() : c::ToFloat(v).Float64Val());
      (void)ok;
      f.b.Emit(rt::op::Const, dst, 0, std::bit_cast<int64_t>(x));
      break;
    }
    case Kind::Complex64:
    case Kind::Complex128: {
      c::Value cv = c::ToComplex(v);
      double re = c::Value::Float(cv.Real()).Float64Val().first, im = c::Value::Float(cv.Imag()).Float64Val().first;
      if (k == Kind::Complex64) {
        re = static_cast<float>(re);
        im = static_cast<float>(im);
      }
      f.b.Emit(rt::op::Const, dst, 0, std::bit_cast<int64_t>(re));
      f.b.Emit(rt::op::Const, dst + 1, 0, std::bit_cast<int64_t>(im));
      break;
    }
    case Kind::Int:
    case Kind::Int8:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64: {
      f.b.Emit(rt::op::Const, dst, 0, c::ToInt(v).Int64Val().first);
      break;
    }
    case Kind::Uint:
    case Kind::Uint8:
    case Kind::Uint16:
    case Kind::Uint32:
    case Kind::Uint64:
    case Kind::Uintptr: {
      f.b.Emit(rt::op::Const, dst, 0, static_cast<int64_t>(c::ToInt(v).Uint64Val().first));
      break;
    }
    case Kind::Interface:
      Fail(at, "constant of interface type");
    default:
      Fail(at, "constant");
  }
  return {dst, true};
}

V Compiler::Expr(Fn& f, const sx::Expr* e, int32_t hint) {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  if (!f.bound.empty()) {
    if (auto it = f.bound.find(e); it != f.bound.end()) return it->second;
  }
  const ty::TypeAndValue* tv = TV(e);
  if (tv != nullptr && tv->mode == ty::Mode::Constant) return Const(f, tv->type, *tv->value, hint, e);
  switch (e->kind) {
    case sx::Kind::NameExpr:
      return Ident(f, static_cast<const sx::NameExpr*>(e));
    case sx::Kind::Operation: {
      auto* o = static_cast<const sx::Operation*>(e);
      if (o->y == nullptr) return Unary(f, o, hint);
      return Binary(f, o, hint);
    }
    case sx::Kind::CallExpr:
      return Call(f, static_cast<const sx::CallExpr*>(e), hint);
    case sx::Kind::IndexExpr:
      return Index(f, static_cast<const sx::IndexExpr*>(e), hint);
    case sx::Kind::SliceExpr:
      return SliceX(f, static_cast<const sx::SliceExpr*>(e));
    case sx::Kind::SelectorExpr:
      return Selector(f, static_cast<const sx::SelectorExpr*>(e));
    case sx::Kind::CompositeLit:
      return Composite(f, static_cast<const sx::CompositeLit*>(e), TypeOf(e));
    case sx::Kind::FuncLit:
      return FuncLit(f, static_cast<const sx::FuncLit*>(e));
    case sx::Kind::AssertExpr:
      return Assert(f, static_cast<const sx::AssertExpr*>(e), -1);
    default:
      Fail(e, "expression");
  }
}

V Compiler::FuncValue(Fn& f, const sx::Expr* e, const ty::Object* o) {
  auto it = funcs_.find(o);
  if (it == funcs_.end()) Unoffered(e, o), Fail(e, "function value");
  int32_t t = Temp(f, Desc(o->type));
  f.b.Emit(rt::op::MakeClosure, t, 0, Keep(rt::op::ClosureArg{it->second, 0}));
  return {t, true};
}

V Compiler::Ident(Fn& f, const sx::NameExpr* e) {
  const ty::Object* o = ObjOf(e);
  if (o == nullptr) Fail(e, "name");
  if (o->kind == ty::ObjKind::Nil) {
    const rt::TypeDesc* d = Desc(TypeOf(e));
    int32_t t = Temp(f, d);
    f.b.Emit(rt::op::Clear, t, 0, rt::AuxArg(d));
    return {t, true};
  }
  if (o->kind == ty::ObjKind::Func) return FuncValue(f, e, o);
  if (o->kind != ty::ObjKind::Var) Fail(e, "name");
  const rt::TypeDesc* d = Desc(o->type);
  if (auto it = f.vars.find(o); it != f.vars.end()) {
    if (!it->second.cell) return {it->second.slot, false};
    int32_t t = Temp(f, d);
    f.b.Emit(rt::op::Load, t, it->second.slot, rt::AuxArg(d));
    return {t, true};
  }
  if (auto it = globals_.find(o); it != globals_.end()) {
    int32_t p = Temp(f, T_.PointerTo(d));
    f.b.Emit(rt::op::GlobalAddr, p, 0, rt::AuxArg(it->second));
    int32_t t = Temp(f, d);
    f.b.Emit(rt::op::Load, t, p, rt::AuxArg(d));
    return {t, true};
  }
  Fail(e, "variable " + std::string(e->name->text));
}

namespace {
rt::op::Cmp CmpOf(Op op) {
  switch (op) {
    case Op::Eql:
      return rt::op::Cmp::Eq;
    case Op::Neq:
      return rt::op::Cmp::Ne;
    case Op::Lss:
      return rt::op::Cmp::Lt;
    case Op::Leq:
      return rt::op::Cmp::Le;
    case Op::Gtr:
      return rt::op::Cmp::Gt;
    default:
      return rt::op::Cmp::Ge;
  }
}
Op Negate(Op op) {
  switch (op) {
    case Op::Eql:
      return Op::Neq;
    case Op::Neq:
      return Op::Eql;
    case Op::Lss:
      return Op::Geq;
    case Op::Leq:
      return Op::Gtr;
    case Op::Gtr:
      return Op::Leq;
    default:
      return Op::Lss;
  }
}
bool IsCmp(Op op) { return op >= Op::Eql && op <= Op::Geq; }
bool IsInt(Kind k) { return k >= Kind::Int && k <= Kind::Uintptr; }
}  // namespace

V Compiler::Compare(Fn& f, Op op, const sx::Expr* x, const sx::Expr* y, int32_t dst) {
  const ty::TypeAndValue* xtv = TV(x);
  bool xnil =
      xtv != nullptr && ty::AsBasic(xtv->type) != nullptr && ty::AsBasic(xtv->type)->basic == ty::BasicKind::UntypedNil;
  if (xnil) std::swap(x, y);
  const ty::TypeAndValue* ytv = TV(y);
  bool ynil =
      ytv != nullptr && ty::AsBasic(ytv->type) != nullptr && ty::AsBasic(ytv->type)->basic == ty::BasicKind::UntypedNil;
  const rt::TypeDesc* xd = Desc(TypeOf(x));
  const rt::TypeDesc* yd = ynil ? xd : Desc(TypeOf(y));
  // Mixed interface / concrete comparisons compare as interfaces.
  const rt::TypeDesc* d = xd;
  if (yd->IsInterface() && !xd->IsInterface()) d = yd;
  V a = Expr(f, x);
  if (d != xd) a = ToIface(f, a, xd, d);
  V b;
  if (ynil) {
    b = {Temp(f, d), true};
  } else {
    b = Expr(f, y);
    // (Channel types of other directions share the layout: no conversion.)
    if (d != yd && d->IsInterface()) b = ToIface(f, b, yd, d);
  }
  Kind k = KindOf(d);
  rt::op::Cmp c = CmpOf(op);
  if (IsInt(k)) {
    f.b.Emit(rt::op::IntCompare(c, k), dst, a.s, b.s);
  } else if (k == Kind::Bool || k == Kind::Pointer || k == Kind::Map || k == Kind::Chan || k == Kind::Func ||
             k == Kind::UnsafePointer || (k == Kind::Slice && ynil)) {
    f.b.Emit(rt::op::IntCompare(c, Kind::Uint), dst, a.s, b.s);
  } else if (k == Kind::Float32 || k == Kind::Float64) {
    f.b.Emit(rt::op::FloatCompare(c), dst, a.s, b.s);
  } else if (k == Kind::String) {
    f.b.Emit(rt::op::StrCompare(c), dst, a.s, b.s);
  } else if (k == Kind::Complex64 || k == Kind::Complex128) {
    f.b.Emit(rt::op::ComplexCompare(c), dst, a.s, b.s);
  } else if (k == Kind::Interface) {
    f.b.Emit(rt::op::IfaceCompare(c), dst, a.s, b.s);
  } else {
    f.b.Emit(rt::op::ValueEqual, dst, a.s, Keep(rt::op::ElemArg{b.s, d, 0}));
    if (op == Op::Neq) f.b.Emit(rt::op::Not, dst, dst);
  }
  return {dst, true};
}

void Compiler::Cond(Fn& f, const sx::Expr* e, rt::FuncBuilder::Label target, bool jumpIf) {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  if (auto* o = sx::As<sx::Operation>(e); o != nullptr && !(TV(e) && TV(e)->mode == ty::Mode::Constant)) {
    if (o->op == Op::Not && o->y == nullptr) {
      Cond(f, o->x, target, !jumpIf);
      return;
    }
    if (o->op == Op::AndAnd || o->op == Op::OrOr) {
      bool isAnd = o->op == Op::AndAnd;
      if (isAnd != jumpIf) {
        // (a && b) false -> target: either false; (a || b) true -> target: either true.
        Cond(f, o->x, target, jumpIf);
        Cond(f, o->y, target, jumpIf);
      } else {
        auto skip = f.b.NewLabel();
        Cond(f, o->x, skip, !jumpIf);
        Cond(f, o->y, target, jumpIf);
        f.b.Bind(skip);
      }
      return;
    }
    if (IsCmp(o->op) && o->y != nullptr) {
      const ty::TypeAndValue* xtv = TV(o->x);
      const ty::TypeAndValue* ytv = TV(o->y);
      if (xtv != nullptr && ytv != nullptr && !ty::IsUntyped(xtv->type) && ytv->mode == ty::Mode::Constant) {
        const rt::TypeDesc* xd = Desc(xtv->type);
        Kind k = KindOf(xd);
        if (IsInt(k)) {
          V a = Expr(f, o->x);
          Op op = jumpIf ? o->op : Negate(o->op);
          int64_t imm = ty::constant::ToInt(*ytv->value).Int64Val().first;
          if (k == Kind::Uint64 || k == Kind::Uint || k == Kind::Uintptr)
            imm = static_cast<int64_t>(ty::constant::ToInt(*ytv->value).Uint64Val().first);
          f.b.EmitJump(rt::op::IntCompareJump(CmpOf(op), k, true), target, a.s, imm);
          return;
        }
      }
    }
  }
  V v = Expr(f, e);
  f.b.EmitJump(jumpIf ? rt::op::JumpIfTrue : rt::op::JumpIfFalse, target, v.s);
}

rt::op::IntOp Compiler::IntOpOf(Fn&, const sx::Node* at, Op op) {
  switch (op) {
    case Op::Add:
      return rt::op::IntOp::Add;
    case Op::Sub:
      return rt::op::IntOp::Sub;
    case Op::Mul:
      return rt::op::IntOp::Mul;
    case Op::Div:
      return rt::op::IntOp::Div;
    case Op::Rem:
      return rt::op::IntOp::Rem;
    case Op::And:
      return rt::op::IntOp::And;
    case Op::Or:
      return rt::op::IntOp::Or;
    case Op::Xor:
      return rt::op::IntOp::Xor;
    case Op::AndNot:
      return rt::op::IntOp::AndNot;
    case Op::Shl:
      return rt::op::IntOp::Shl;
    case Op::Shr:
      return rt::op::IntOp::Shr;
    default:
      Fail(at, "operator " + std::string(sx::OpString(op)));
  }
}

void Compiler::Arith(Fn& f, const sx::Node* at, Op op, Kind k, int32_t dst, int32_t a, int32_t b, Kind countKind) {
  if (k == Kind::String) {
    f.b.Emit(rt::op::StrConcat, dst, a, b);
    return;
  }
  bool isFloat = k == Kind::Float32 || k == Kind::Float64;
  if (isFloat || k == Kind::Complex64 || k == Kind::Complex128) {
    rt::op::FloatOp fo = op == Op::Add   ? rt::op::FloatOp::Add
                         : op == Op::Sub ? rt::op::FloatOp::Sub
                         : op == Op::Mul ? rt::op::FloatOp::Mul
                                         : rt::op::FloatOp::Div;
    f.b.Emit(isFloat ? rt::op::FloatBinary(fo, k) : rt::op::ComplexBinary(fo, k), dst, a, b);
    return;
  }
  if (!IsInt(k)) Fail(at, "operator " + std::string(sx::OpString(op)));
  f.b.Emit(rt::op::IntBinary(IntOpOf(f, at, op), k, countKind), dst, a, b);
}

V Compiler::Binary(Fn& f, const sx::Operation* e, int32_t hint) {
  const rt::TypeDesc* rd = Desc(TypeOf(e));
  int32_t dst = hint >= 0 && !HasRefs(rd) && rd->slots == 1 ? hint : Temp(f, rd);
  if (IsCmp(e->op)) return Compare(f, e->op, e->x, e->y, dst);
  if (e->op == Op::AndAnd || e->op == Op::OrOr) {
    auto f1 = f.b.NewLabel(), end = f.b.NewLabel();
    Cond(f, e, f1, false);
    f.b.Emit(rt::op::Const, dst, 0, 1);
    f.b.EmitJump(rt::op::Jump, end);
    f.b.Bind(f1);
    f.b.Emit(rt::op::Const, dst, 0, 0);
    f.b.Bind(end);
    return {dst, true};
  }
  Kind k = KindOf(rd);
  bool shift = e->op == Op::Shl || e->op == Op::Shr;
  if (!IsInt(k)) {
    V a = Expr(f, e->x);
    V b = Expr(f, e->y);
    Arith(f, e, e->op, k, dst, a.s, b.s, Kind::Uint);
    return {dst, true};
  }
  rt::op::IntOp io = IntOpOf(f, e, e->op);
  const sx::Expr* ex = e->x;
  const sx::Expr* ey = e->y;
  const ty::TypeAndValue* ytv = TV(ey);
  const auto isConst = [](const ty::TypeAndValue* tv) { return tv != nullptr && tv->mode == ty::Mode::Constant; };
  if ((io == rt::op::IntOp::Add || io == rt::op::IntOp::Mul || io == rt::op::IntOp::And || io == rt::op::IntOp::Or ||
       io == rt::op::IntOp::Xor) &&
      isConst(TV(ex)) && !isConst(ytv)) {
    // 2*i as i*2: the constant becomes the immediate.
    std::swap(ex, ey);
    ytv = TV(ey);
  }
  V a = Expr(f, ex);
  bool imm = isConst(ytv) && io != rt::op::IntOp::Div && io != rt::op::IntOp::Rem;
  if (imm) {
    auto [c, ok] = ty::constant::ToInt(*ytv->value).Int64Val();
    if (!ok) c = static_cast<int64_t>(ty::constant::ToInt(*ytv->value).Uint64Val().first);
    if (shift && (c < 0 || c > 255)) c = 255;
    f.b.Emit(rt::op::IntBinaryImm(io, k), dst, a.s, c);
    return {dst, true};
  }
  V b = Expr(f, ey);
  Kind ck = shift ? KindOf(Desc(TypeOf(ey))) : Kind::Uint;
  f.b.Emit(rt::op::IntBinary(io, k, ck), dst, a.s, b.s);
  return {dst, true};
}

V Compiler::Unary(Fn& f, const sx::Operation* e, int32_t hint) {
  if (e->op == Op::And) {
    const sx::Expr* x = e->x;
    while (auto* p = sx::As<sx::ParenExpr>(x)) x = p->x;
    if (auto* cl = sx::As<sx::CompositeLit>(x)) {
      const rt::TypeDesc* d = Desc(TypeOf(cl));
      V v = Composite(f, cl, TypeOf(cl), Movable(d));
      int32_t p = Temp(f, T_.PointerTo(d));
      NewOf(f, p, v, d);
      return {p, true};
    }
    return Addr(f, x);
  }
  if (e->op == Op::Mul) {
    const rt::TypeDesc* d = Desc(TypeOf(e));
    V p = Expr(f, e->x);
    int32_t t = Temp(f, d);
    f.b.Emit(rt::op::Load, t, p.s, rt::AuxArg(d));
    return {t, true};
  }
  if (e->op == Op::Recv) return Recv(f, e->x, -1);
  const rt::TypeDesc* d = Desc(TypeOf(e));
  int32_t dst = hint >= 0 && !HasRefs(d) && d->slots == 1 ? hint : Temp(f, d);
  Kind k = KindOf(d);
  V x = Expr(f, e->x);
  switch (e->op) {
    case Op::Not:
      f.b.Emit(rt::op::Not, dst, x.s);
      break;
    case Op::Add:
      Copy(f, dst, x.s, d);
      break;
    case Op::Sub:
      if (IsInt(k)) {
        f.b.Emit(rt::op::IntNeg(k), dst, x.s);
      } else if (k == Kind::Float32 || k == Kind::Float64) {
        f.b.Emit(rt::op::FloatNeg(), dst, x.s);
      } else {
        f.b.Emit(rt::op::FloatNeg(), dst, x.s);
        f.b.Emit(rt::op::FloatNeg(), dst + 1, x.s + 1);
      }
      break;
    case Op::Xor:
      f.b.Emit(rt::op::IntCom(k), dst, x.s);
      break;
    default:
      Fail(e, "operator " + std::string(sx::OpString(e->op)));
  }
  return {dst, true};
}

V Compiler::Value(Fn& f, const sx::Expr* e, const rt::TypeDesc* to) {
  if (IsNil(e)) {
    int32_t t = Temp(f, to);
    f.b.Emit(rt::op::Clear, t, 0, rt::AuxArg(to));
    return {t, true};
  }
  return AsType(f, Expr(f, e), Desc(TypeOf(e)), to);
}

V Compiler::ToIface(Fn& f, V v, const rt::TypeDesc* from, const rt::TypeDesc* to) {
  int32_t t = Temp(f, to);
  if (from->IsInterface()) {
    Copy(f, t, v.s, to);
  } else {
    f.b.Emit(rt::op::MakeIface, t, v.s, rt::AuxArg(from));
  }
  return {t, true};
}

void Compiler::FillSlice(Fn& f, int32_t s, const rt::TypeDesc* ed, size_t n, const std::function<V(size_t)>& elem) {
  if (n == 0) return;
  const rt::TypeDesc* I = T_.Basic(Kind::Int);
  int32_t lc = Temp(f, I);
  Temp(f, I);
  f.b.Emit(rt::op::Const, lc, 0, static_cast<int64_t>(n));
  f.b.Emit(rt::op::Const, lc + 1, 0, static_cast<int64_t>(n));
  f.b.Emit(rt::op::MakeSlice, s, lc, rt::AuxArg(ed));
  int32_t idx = Temp(f, I);
  for (size_t i = 0; i < n; ++i) {
    V v = elem(i);
    f.b.Emit(rt::op::Const, idx, 0, static_cast<int64_t>(i));
    f.b.Emit(rt::op::SliceStore, s, idx, Keep(rt::op::ElemArg{v.s, ed, 0}));
  }
}

std::vector<std::pair<V, const rt::TypeDesc*>> Compiler::CollectArgs(Fn& f, const sx::CallExpr* e,
                                                                     const ty::Signature* sig, bool hasRecv, V recv,
                                                                     const rt::TypeDesc* recvDesc) {
  std::vector<std::pair<V, const rt::TypeDesc*>> vals;
  if (hasRecv) vals.emplace_back(recv, recvDesc);
  const auto& ps = sig->params->vars;
  size_t np = ps.size();
  if (e->args.size() == 1 && TV(e->args[0]) != nullptr && TV(e->args[0])->type != nullptr &&
      TV(e->args[0])->type->kind == ty::TypeKind::Tuple) {
    // f(g()): g's results, moved out, become f's arguments.
    auto* tup = static_cast<const ty::Tuple*>(TV(e->args[0])->type);
    V r = Call(f, static_cast<const sx::CallExpr*>(e->args[0]), -1, true);
    int32_t off = 0;
    std::vector<std::pair<V, const rt::TypeDesc*>> outs;
    for (const ty::Var& v : tup->vars) {
      const rt::TypeDesc* d = Desc(v.type);
      int32_t t = Temp(f, d);
      MoveOut(f, t, r.s + off, d);
      off += static_cast<int32_t>(d->slots);
      outs.emplace_back(V{t, true}, d);
    }
    size_t fixed = sig->variadic ? np - 1 : np;
    for (size_t i = 0; i < fixed && i < outs.size(); ++i) {
      const rt::TypeDesc* pd = Desc(ps[i].type);
      vals.emplace_back(AsType(f, outs[i].first, outs[i].second, pd), pd);
    }
    if (sig->variadic) {
      // The remaining results make the variadic slice.
      const rt::TypeDesc* sd = Desc(ps[np - 1].type);
      const rt::TypeDesc* ed = sd->underlying->elem;
      int32_t s = Temp(f, sd);
      size_t n = outs.size() > fixed ? outs.size() - fixed : 0;
      FillSlice(f, s, ed, n, [&](size_t i) { return AsType(f, outs[fixed + i].first, outs[fixed + i].second, ed); });
      vals.emplace_back(V{s, true}, sd);
    }
  } else {
    size_t fixed = sig->variadic && !e->has_dots ? np - 1 : np;
    for (size_t i = 0; i < fixed && i < e->args.size(); ++i) {
      const rt::TypeDesc* pd = Desc(ps[i].type);
      vals.emplace_back(Value(f, e->args[i], pd), pd);
    }
    if (sig->variadic && !e->has_dots) {
      const rt::TypeDesc* sd = Desc(ps[np - 1].type);
      const rt::TypeDesc* ed = sd->underlying->elem;
      int32_t s = Temp(f, sd);
      size_t n = e->args.size() - fixed;
      FillSlice(f, s, ed, n, [&](size_t i) { return Value(f, e->args[fixed + i], ed); });
      vals.emplace_back(V{s, true}, sd);
    }
  }
  return vals;
}

void Compiler::Args(Fn& f, const sx::CallExpr* e, const ty::Signature* sig, uint32_t firstSlot, bool hasRecv, V recv,
                    const rt::TypeDesc* recvDesc, uint32_t* total) {
  std::vector<std::pair<V, const rt::TypeDesc*>> vals = CollectArgs(f, e, sig, hasRecv, recv, recvDesc);
  uint32_t off = firstSlot;
  for (auto& [v, d] : vals) {
    int32_t at = kCallArea + static_cast<int32_t>(off);
    if (HasRefs(d) && !v.tmp) {
      // A borrowed value: copied into the call area with its references
      // taken, as a copy into a temporary moved there would be.
      EmitCA(f, rt::op::CopyIn, at, v.s, rt::AuxArg(d), true, false);
    } else if (v.tmp) {
      EmitCA(f, rt::op::Move, at, v.s, d->slots, true, false);
    } else if (d->slots == 1) {
      EmitCA(f, rt::op::Mov1, at, v.s, 0, true, false);
    } else {
      EmitCA(f, rt::op::Copy, at, v.s, rt::AuxArg(d), true, false);
    }
    off += d->slots;
  }
  *total = off;
}

V Compiler::Call(Fn& f, const sx::CallExpr* e, int32_t hint, bool multi) {
  rt::FuncBuilder::LineScope line(f.b, file_, e->pos.line);
  const sx::Expr* fun = e->fun;
  while (auto* p = sx::As<sx::ParenExpr>(fun)) fun = p->x;
  const ty::TypeAndValue* ftv = TV(fun);
  if (ftv != nullptr && ftv->mode == ty::Mode::TypeExpr) return Convert(f, e->args[0], ftv->type, hint, e);
  if (ftv != nullptr && ftv->mode == ty::Mode::Builtin) {
    auto it = info_->calls.find(e);
    const ty::Object* b = it != info_->calls.end() ? it->second : nullptr;
    if (b == nullptr) {
      if (auto* n = sx::As<sx::NameExpr>(fun)) b = ObjOf(n);
    }
    if (b == nullptr || b->kind != ty::ObjKind::Builtin) Fail(e, "builtin");
    return Builtin(f, e, b->builtin, hint);
  }
  const ty::Signature* sig = static_cast<const ty::Signature*>(ty::Underlying(TypeOf(fun)));
  uint32_t resSlots = 0;
  for (const ty::Var& r : sig->results->vars) resSlots += Desc(r.type)->slots;
  uint32_t total = 0;
  Callee c = Target(f, e, fun);
  // A nil interface panics before the arguments are evaluated, unless one
  // may panic itself (gc evaluates those first).
  if (c.ifaceDesc != nullptr) {
    bool early = true;
    for (const sx::Expr* a : e->args) early = early && !MayPanic(a);
    if (early) f.b.Emit(rt::op::NilCheck, c.iface.s);
  }
  Args(f, e, sig, c.ifaceDesc != nullptr ? 1 : 0, c.hasRecv, c.recv, c.recvDesc, &total);
  CA(f, std::max(total, resSlots));
  if (c.ifaceDesc != nullptr) {
    EmitCA(f, rt::op::CallIface, c.iface.s, kCallArea, Keep(rt::op::CallSite{c.ifaceDesc, c.method}), false, true);
  } else if (c.direct != nullptr) {
    EmitCA(f, rt::op::CallDirect, kCallArea, 0, rt::AuxArg(c.direct), true, false);
  } else {
    EmitCA(f, rt::op::CallFunc, c.fnv.s, kCallArea, 0, false, true);
  }
  if (multi || resSlots == 0) return {kCallArea, false};
  const rt::TypeDesc* d = Desc(sig->results->vars[0].type);
  int32_t dst = hint >= 0 && !HasRefs(d) && d->slots == 1 ? hint : Temp(f, d);
  MoveOut(f, dst, kCallArea, d);
  return {dst, true};
}

Compiler::Callee Compiler::Target(Fn& f, const sx::Node* e, const sx::Expr* fun) {
  Callee c;
  const rt::Func*& direct = c.direct;
  V& fnv = c.fnv;
  bool& hasRecv = c.hasRecv;
  V& recv = c.recv;
  const rt::TypeDesc*& recvDesc = c.recvDesc;
  if (auto* n = sx::As<sx::NameExpr>(fun)) {
    const ty::Object* o = ObjOf(n);
    if (o != nullptr && o->kind == ty::ObjKind::Func) {
      auto it = funcs_.find(o);
      if (it == funcs_.end()) Unoffered(e, o), Fail(e, "call of " + std::string(n->name->text));
      direct = it->second;
    }
  } else if (auto* s = sx::As<sx::SelectorExpr>(fun)) {
    auto it = info_->selections.find(s);
    if (it == info_->selections.end()) {
      // A qualified identifier: a function of an imported package.
      const ty::Object* o = ObjOf(s->sel);
      auto fit = o != nullptr ? funcs_.find(o) : funcs_.end();
      if (fit == funcs_.end()) Unoffered(e, o), Fail(e, "call of " + sx::String(fun));
      direct = fit->second;
    } else if (it->second.kind == ty::SelectionKind::MethodVal &&
               (it->second.method != nullptr || it->second.index.size() > 1)) {
      // A declared method, or a method of an interface embedded in a struct.
      const ty::Selection& sel = it->second;
      bool isIface = sel.method == nullptr;
      bool ptrRecv = false;
      if (!isIface) {
        auto fit = funcs_.find(sel.method);
        if (fit == funcs_.end()) Unoffered(e, sel.method), Fail(e, "method call");
        direct = fit->second;
        auto* msig = static_cast<const ty::Signature*>(sel.method->type);
        ptrRecv = msig->recv != nullptr && ty::Underlying(msig->recv)->kind == ty::TypeKind::Pointer &&
                  msig->recv->kind != ty::TypeKind::Named;
        recvDesc = Desc(msig->recv);
        hasRecv = true;
      }
      // Walk the embedded fields to the receiver, holding either the value
      // (slots) or a pointer to it.
      const ty::Type* xt = TypeOf(s->x);
      bool xPtr = ty::Underlying(xt)->kind == ty::TypeKind::Pointer;
      bool pathHasPtr = false;
      {
        const rt::TypeDesc* sd = xPtr ? Desc(static_cast<const ty::Pointer*>(ty::Underlying(xt))->elem) : Desc(xt);
        for (size_t k = 0; k + 1 < sel.index.size(); ++k) {
          const rt::Field& fl = sd->underlying->fields[static_cast<size_t>(sel.index[k])];
          sd = fl.type;
          if (KindOf(sd) == Kind::Pointer) {
            pathHasPtr = true;
            sd = sd->underlying->elem;
          }
        }
        if (isIface) recvDesc = sd;  // the embedded interface
      }
      bool isPtr = xPtr;
      const rt::TypeDesc* cur = xPtr ? Desc(static_cast<const ty::Pointer*>(ty::Underlying(xt))->elem) : Desc(xt);
      V at{-1, false};
      if (xPtr) {
        at = Expr(f, s->x);
      } else if (ptrRecv && !pathHasPtr) {
        at = Addr(f, s->x);
        isPtr = true;
      } else {
        at = Expr(f, s->x);
      }
      for (size_t k = 0; k + 1 < sel.index.size(); ++k) {
        const rt::Field& fl = cur->underlying->fields[static_cast<size_t>(sel.index[k])];
        if (isPtr) {
          int32_t q = Temp(f, T_.PointerTo(fl.type));
          f.b.Emit(rt::op::FieldAddr, q, at.s, fl.offset);
          at = {q, true};
        } else {
          at = {at.s + static_cast<int32_t>(fl.offset), at.tmp};
        }
        cur = fl.type;
        if (KindOf(cur) == Kind::Pointer) {
          if (isPtr) {
            int32_t q = Temp(f, cur);
            f.b.Emit(rt::op::Load, q, at.s, rt::AuxArg(cur));
            at = {q, true};
          }
          isPtr = true;
          cur = cur->underlying->elem;
        }
      }
      if (ptrRecv) {
        if (!isPtr) Fail(e, "call of a pointer method on a value that is not addressable");
        recv = at;
      } else if (isPtr) {
        int32_t t = Temp(f, recvDesc);
        f.b.Emit(rt::op::Load, t, at.s, rt::AuxArg(recvDesc));
        recv = {t, true};
      } else {
        recv = at;
      }
      if (isIface) {
        c.ifaceDesc = recvDesc->underlying;
        c.iface = Owned(f, recv, recvDesc);
        recv = {-1, false};
        recvDesc = nullptr;
        std::string_view mname = s->sel->name->text;
        for (size_t i = 0; i < c.ifaceDesc->imethods.size(); ++i)
          if (c.ifaceDesc->imethods[i].name == mname) c.method = static_cast<uint32_t>(i);
        return c;
      }
    } else if (it->second.kind == ty::SelectionKind::MethodVal) {
      c.ifaceDesc = Desc(TypeOf(s->x))->underlying;
      if (!c.ifaceDesc->IsInterface()) Fail(e, "method call");
      c.iface = Owned(f, Expr(f, s->x), Desc(TypeOf(s->x)));
      std::string_view mname = s->sel->name->text;
      for (size_t i = 0; i < c.ifaceDesc->imethods.size(); ++i)
        if (c.ifaceDesc->imethods[i].name == mname) c.method = static_cast<uint32_t>(i);
      return c;
    }
  }
  if (direct == nullptr) fnv = Owned(f, Expr(f, fun), Desc(TypeOf(fun)));
  return c;
}

// defer f(args): the callee and arguments are evaluated now into heap cells,
// and a closure without arguments that makes the call is deferred.
void Compiler::DeferCall(Fn& f, const sx::CallExpr* e, bool go) {
  const sx::Expr* fun = e->fun;
  while (auto* p = sx::As<sx::ParenExpr>(fun)) fun = p->x;
  const ty::TypeAndValue* ftv = TV(fun);
  const rt::Handler emit = go ? rt::op::Go : rt::op::Defer;
  const std::string wrapName = f.b.func()->name + (go ? ".gowrap" : ".deferwrap");
  if (ftv != nullptr && ftv->mode == ty::Mode::Builtin) {
    // defer println(x), close(ch), copy(a, b), delete(m, k), panic(v): the
    // arguments are bound now into cells; the thunk does the builtin's work
    // on them. recover() deferred itself is not called by a deferred
    // function: it recovers nothing.
    auto it = info_->calls.find(e);
    const ty::Object* b = it != info_->calls.end() ? it->second : nullptr;
    if (b == nullptr) {
      if (auto* n = sx::As<sx::NameExpr>(fun)) b = ObjOf(n);
    }
    if (b == nullptr || b->kind != ty::ObjKind::Builtin) Fail(e, "builtin");
    if (b->builtin == ty::BuiltinId::Recover) return;
    if (!go) f.defers = true;
    std::vector<std::pair<const sx::Expr*, const rt::TypeDesc*>> args;
    for (const sx::Expr* a : e->args) {
      while (auto* p = sx::As<sx::ParenExpr>(a)) a = p->x;
      const ty::TypeAndValue* tv = TV(a);
      if (IsNil(a) || (tv != nullptr && tv->mode == ty::Mode::Constant)) continue;  // the same in the thunk
      args.emplace_back(a, Desc(TypeOf(a)));
    }
    std::vector<int32_t> ptrs;
    for (auto& [a, d] : args) ptrs.push_back(Temp(f, T_.PointerTo(d)));
    for (size_t i = 0; i < args.size(); ++i) {
      V v = Expr(f, args[i].first);
      NewOf(f, ptrs[i], v, args[i].second);
    }
    Fn g(p_, wrapName + std::to_string(++litCount_));
    for (size_t i = 0; i < args.size(); ++i) {
      const rt::TypeDesc* d = args[i].second;
      int32_t p = Temp(g, T_.PointerTo(d));
      g.b.Emit(rt::op::CapturePtr, p, static_cast<int32_t>(i));
      int32_t t = Temp(g, d);
      g.b.Emit(rt::op::Load, t, p, rt::AuxArg(d));
      g.bound[args[i].first] = {t, false};
    }
    Builtin(g, e, b->builtin, -1);
    g.b.Emit(rt::op::Return, 0, 0);
    rt::Func* thunk = FinishFn(g);
    int32_t clo = Temp(f, T_.FuncOf({}, {}, false));
    f.b.Emit(rt::op::MakeClosure, clo, ptrs.empty() ? 0 : ptrs[0],
             Keep(rt::op::ClosureArg{thunk, static_cast<uint32_t>(ptrs.size())}));
    f.b.Emit(emit, clo);
    return;
  }
  if (ftv == nullptr || ftv->mode == ty::Mode::TypeExpr) Fail(e, std::string(go ? "go" : "defer") + " of a conversion");
  auto* lit = sx::As<sx::FuncLit>(fun);
  if (!go) f.defers = true;
  if (lit != nullptr && e->args.empty()) {
    V fv = Expr(f, lit);
    f.b.Emit(emit, fv.s);
    return;
  }
  const ty::Signature* sig = static_cast<const ty::Signature*>(ty::Underlying(TypeOf(fun)));
  Callee c = Target(f, e, fun);
  // An interface method call: the interface value is bound (a nil one
  // panics here, before the arguments, as the method value would), its
  // method found when called.
  if (c.ifaceDesc != nullptr) f.b.Emit(rt::op::NilCheck, c.iface.s);
  std::vector<std::pair<V, const rt::TypeDesc*>> vals = CollectArgs(f, e, sig, c.hasRecv, c.recv, c.recvDesc);
  if (c.ifaceDesc != nullptr) {
    vals.insert(vals.begin(), {c.iface, c.ifaceDesc});
  } else if (c.direct == nullptr) {
    vals.insert(vals.begin(), {c.fnv, Desc(TypeOf(fun))});
  }
  // Cells for the values, their pointers side by side for the closure.
  std::vector<int32_t> ptrs;
  for (auto& [v, d] : vals) ptrs.push_back(Temp(f, T_.PointerTo(d)));
  for (size_t i = 0; i < vals.size(); ++i) {
    const rt::TypeDesc* d = vals[i].second;
    f.b.Emit(rt::op::New, ptrs[i], 0, rt::AuxArg(d));
    f.b.Emit(rt::op::Store, ptrs[i], vals[i].first.s, rt::AuxArg(d));
  }
  Fn g(p_, wrapName + std::to_string(++litCount_));
  g.b.func()->wrapper = !go;
  std::vector<V> loaded;
  for (size_t i = 0; i < vals.size(); ++i) {
    const rt::TypeDesc* d = vals[i].second;
    int32_t p = Temp(g, T_.PointerTo(d));
    g.b.Emit(rt::op::CapturePtr, p, static_cast<int32_t>(i));
    int32_t t = Temp(g, d);
    g.b.Emit(rt::op::Load, t, p, rt::AuxArg(d));
    loaded.push_back({t, true});
  }
  size_t first = c.direct == nullptr ? 1 : 0;
  uint32_t off = c.ifaceDesc != nullptr ? 1 : 0;  // the receiver's data word first
  for (size_t i = first; i < vals.size(); ++i) {
    EmitCA(g, rt::op::Move, kCallArea + static_cast<int32_t>(off), loaded[i].s, vals[i].second->slots, true, false);
    off += vals[i].second->slots;
  }
  uint32_t resSlots = 0;
  for (const ty::Var& r : sig->results->vars) resSlots += Desc(r.type)->slots;
  CA(g, std::max(off, resSlots));
  if (c.ifaceDesc != nullptr) {
    EmitCA(g, rt::op::CallIface, loaded[0].s, kCallArea, Keep(rt::op::CallSite{c.ifaceDesc, c.method}), false, true);
  } else if (c.direct != nullptr) {
    EmitCA(g, rt::op::CallDirect, kCallArea, 0, rt::AuxArg(c.direct), true, false);
  } else {
    EmitCA(g, rt::op::CallFunc, loaded[0].s, kCallArea, 0, false, true);
  }
  // Results are dropped: moved into typed slots released on return.
  int32_t roff = 0;
  for (const ty::Var& r : sig->results->vars) {
    const rt::TypeDesc* d = Desc(r.type);
    int32_t t = Temp(g, d);
    MoveOut(g, t, kCallArea + roff, d);
    roff += static_cast<int32_t>(d->slots);
  }
  g.b.Emit(rt::op::Return, 0, 0);
  rt::Func* thunk = FinishFn(g);
  int32_t clo = Temp(f, T_.FuncOf({}, {}, false));
  f.b.Emit(rt::op::MakeClosure, clo, ptrs.empty() ? 0 : ptrs[0],
           Keep(rt::op::ClosureArg{thunk, static_cast<uint32_t>(ptrs.size())}));
  f.b.Emit(emit, clo);
}

// ---- channels ----

const sx::Operation* Compiler::AsRecv(const sx::Expr* e) {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  auto* o = sx::As<sx::Operation>(e);
  return o != nullptr && o->op == Op::Recv && o->y == nullptr ? o : nullptr;
}

V Compiler::Recv(Fn& f, const sx::Expr* ch, int32_t ok) {
  const rt::TypeDesc* ed = Desc(TypeOf(ch))->underlying->elem;
  V c = Expr(f, ch);
  int32_t dst = Temp(f, ed);
  f.b.Emit(rt::op::ChanRecv, dst, c.s, ok);
  return {dst, true};
}

void Compiler::Send(Fn& f, const sx::SendStmt* s) {
  const rt::TypeDesc* cd = Desc(TypeOf(s->chan));
  V c = Owned(f, Expr(f, s->chan), cd);
  V v = Value(f, s->value, cd->underlying->elem);
  f.b.Emit(rt::op::ChanSend, c.s, v.s, rt::AuxArg(cd->underlying->elem));  // the type for the trust checks
}

// The channels and sent values of every case are evaluated once, in source
// order; one instruction then picks the case, and the case's body follows
// the assignments of what it received.
void Compiler::Select(Fn& f, sx::SelectStmt* s) {
  const rt::TypeDesc* I = T_.Basic(Kind::Int);
  const rt::TypeDesc* B = T_.Basic(Kind::Bool);
  rt::op::SelectArg sa;
  sa.hasDefault = false;
  struct Case {
    const sx::CommClause* clause;
    int32_t index;  // -1: default
    std::vector<const sx::Expr*> lhs;
    const sx::AssignStmt* assign = nullptr;
    const rt::TypeDesc* elem = nullptr;
  };
  std::vector<Case> cases;
  for (const sx::CommClause* cc : s->body) {
    Case k{cc, -1, {}};
    if (cc->comm == nullptr) {
      sa.hasDefault = true;
      cases.push_back(std::move(k));
      continue;
    }
    k.index = static_cast<int32_t>(sa.cases.size());
    if (auto* ss = sx::As<sx::SendStmt>(cc->comm)) {
      const rt::TypeDesc* cd = Desc(TypeOf(ss->chan));
      V c = Owned(f, Expr(f, ss->chan), cd);
      V v = Owned(f, Value(f, ss->value, cd->underlying->elem), cd->underlying->elem);
      sa.cases.push_back({c.s, v.s, -1, true});
      cases.push_back(std::move(k));
      continue;
    }
    const sx::Expr* rx = nullptr;
    if (auto* es = sx::As<sx::ExprStmt>(cc->comm)) {
      rx = es->x;
    } else if (auto* as = sx::As<sx::AssignStmt>(cc->comm)) {
      rx = as->rhs;
      k.assign = as;
      if (auto* l = sx::As<sx::ListExpr>(as->lhs)) {
        k.lhs.assign(l->elems.begin(), l->elems.end());
      } else {
        k.lhs.push_back(as->lhs);
      }
    }
    const sx::Operation* ro = AsRecv(rx);
    if (ro == nullptr) Fail(cc->comm, "select case");
    const rt::TypeDesc* cd = Desc(TypeOf(ro->x));
    V c = Owned(f, Expr(f, ro->x), cd);
    k.elem = cd->underlying->elem;
    int32_t dst = Temp(f, k.elem);
    int32_t ok = k.lhs.size() > 1 ? Temp(f, B) : -1;
    sa.cases.push_back({c.s, dst, ok, false});
    cases.push_back(std::move(k));
  }
  int32_t chosen = Temp(f, I);
  f.b.Emit(rt::op::Select, chosen, 0, Keep(std::move(sa)));
  const rt::op::SelectArg& kept = *rt::Aux<rt::op::SelectArg>(&f.b.func()->code.back());
  auto end = f.b.NewLabel();
  f.loops.push_back({s, end, end, false});
  for (const Case& k : cases) {
    auto next = f.b.NewLabel();
    f.b.EmitJump(rt::op::IntCompareJump(rt::op::Cmp::Ne, Kind::Int, true), next, chosen, k.index);
    if (k.assign != nullptr) {
      const rt::op::SelectCase& sc = kept.cases[static_cast<size_t>(k.index)];
      std::pair<V, const rt::TypeDesc*> vals[2] = {{V{sc.val, true}, k.elem}, {V{sc.ok, true}, B}};
      for (size_t i = 0; i < k.lhs.size() && i < 2; ++i) {
        auto* n = sx::As<sx::NameExpr>(k.lhs[i]);
        if (n != nullptr && n->name->text == "_") continue;
        if (k.assign->op == Op::Def && DeclaresNew(f, k.lhs[i], vals[i].first.s)) continue;
        AssignTo(f, k.lhs[i], vals[i].first, vals[i].second);
      }
    }
    Block(f, k.clause->body);
    f.b.EmitJump(rt::op::Jump, end);
    f.b.Bind(next);
  }
  f.loops.pop_back();
  f.b.Bind(end);
}

V Compiler::Builtin(Fn& f, const sx::CallExpr* e, ty::BuiltinId id, int32_t hint) {
  const rt::TypeDesc* I = T_.Basic(Kind::Int);
  auto arg = [&](size_t i) { return e->args[i]; };
  switch (id) {
    case ty::BuiltinId::Print:
    case ty::BuiltinId::Println: {
      bool ln = id == ty::BuiltinId::Println;
      for (size_t i = 0; i < e->args.size(); ++i) {
        if (ln && i > 0) f.b.Emit(rt::op::PrintSpace);
        V v = Expr(f, arg(i));
        f.b.Emit(rt::op::PrintValue, v.s, 0, rt::AuxArg(Desc(TypeOf(arg(i)))));
      }
      f.b.Emit(ln ? rt::op::PrintNewline : rt::op::PrintFlush);
      return {-1, false};
    }
    case ty::BuiltinId::Len:
    case ty::BuiltinId::Cap: {
      const ty::Type* xt = ty::Underlying(TypeOf(arg(0)));
      if (xt->kind == ty::TypeKind::Pointer) xt = ty::Underlying(static_cast<const ty::Pointer*>(xt)->elem);
      int32_t dst = hint >= 0 ? hint : Temp(f, I);
      if (xt->kind == ty::TypeKind::Array) {
        f.b.Emit(rt::op::Const, dst, 0, static_cast<const ty::Array*>(xt)->len);
        return {dst, true};
      }
      V x = Expr(f, arg(0));
      if (xt->kind == ty::TypeKind::Map) {
        f.b.Emit(rt::op::MapLen, dst, x.s);
      } else if (xt->kind == ty::TypeKind::Chan) {
        f.b.Emit(id == ty::BuiltinId::Cap ? rt::op::ChanCap : rt::op::ChanLen, dst, x.s);
      } else if (xt->kind == ty::TypeKind::Slice || (xt->kind == ty::TypeKind::Basic)) {
        f.b.Emit(rt::op::Mov1, dst, x.s + (id == ty::BuiltinId::Cap ? 2 : 1));
      } else {
        Fail(e, "len of " + ty::TypeString(xt));
      }
      return {dst, true};
    }
    case ty::BuiltinId::Panic: {
      const rt::TypeDesc* E = T_.EmptyInterface();
      V v = Value(f, arg(0), E);
      f.b.Emit(rt::op::Panic, v.s);
      return {-1, false};
    }
    case ty::BuiltinId::Recover: {
      int32_t t = Temp(f, T_.EmptyInterface());
      f.b.Emit(rt::op::Recover, t);
      return {t, true};
    }
    case ty::BuiltinId::New: {
      const rt::TypeDesc* d = Desc(TypeOf(e));
      int32_t t = Temp(f, d);
      f.b.Emit(rt::op::New, t, 0, rt::AuxArg(d->underlying->elem));
      return {t, true};
    }
    case ty::BuiltinId::Make: {
      const rt::TypeDesc* d = Desc(TypeOf(e));
      int32_t t = Temp(f, d);
      if (KindOf(d) == Kind::Map) {
        f.b.Emit(rt::op::MakeMap, t, 0, rt::AuxArg(d->underlying));
        return {t, true};
      }
      if (KindOf(d) == Kind::Chan) {
        int32_t n = -1;
        if (e->args.size() > 1) n = Expr(f, arg(1)).s;
        f.b.Emit(rt::op::MakeChan, t, n, rt::AuxArg(d->underlying));
        return {t, true};
      }
      if (KindOf(d) != Kind::Slice) Fail(e, "make of " + d->String());
      int32_t lc = Temp(f, I);
      Temp(f, I);
      V l = Expr(f, arg(1), lc);
      if (l.s != lc) f.b.Emit(rt::op::Mov1, lc, l.s);
      if (e->args.size() > 2) {
        V c = Expr(f, arg(2), lc + 1);
        if (c.s != lc + 1) f.b.Emit(rt::op::Mov1, lc + 1, c.s);
      } else {
        f.b.Emit(rt::op::Mov1, lc + 1, lc);
      }
      f.b.Emit(rt::op::MakeSlice, t, lc, rt::AuxArg(d->underlying->elem));
      return {t, true};
    }
    case ty::BuiltinId::Append: {
      const rt::TypeDesc* d = Desc(TypeOf(e));
      const rt::TypeDesc* ed = d->underlying->elem;
      V s0 = Expr(f, arg(0));
      int32_t t = Temp(f, d);
      Copy(f, t, s0.s, d);
      if (e->has_dots) {
        V x = Expr(f, arg(1));
        if (KindOf(Desc(TypeOf(arg(1)))) == Kind::String) {
          f.b.Emit(rt::op::AppendStr, t, x.s);
        } else {
          f.b.Emit(rt::op::AppendSlice, t, x.s, rt::AuxArg(ed));
        }
        return {t, true};
      }
      if (e->args.size() == 2) {
        V x = Value(f, arg(1), ed);
        f.b.Emit(rt::op::Append1, t, x.s, rt::AuxArg(ed));
        return {t, true};
      }
      if (e->args.size() > 2) {
        // Several values grow the slice once, as Go does: they are
        // appended as one slice.
        int32_t xs = Temp(f, d);
        FillSlice(f, xs, ed, e->args.size() - 1, [&](size_t i) { return Value(f, arg(i + 1), ed); });
        f.b.Emit(rt::op::AppendSlice, t, xs, rt::AuxArg(ed));
      }
      return {t, true};
    }
    case ty::BuiltinId::Copy: {
      V dst = Expr(f, arg(0));
      V src = Expr(f, arg(1));
      int32_t r = hint >= 0 ? hint : Temp(f, I);
      f.b.Emit(rt::op::CopySlice, r, dst.s, Keep(rt::op::ElemArg{src.s, Desc(TypeOf(arg(1)))->underlying, 0}));
      return {r, true};
    }
    case ty::BuiltinId::Close: {
      V c = Expr(f, arg(0));
      f.b.Emit(rt::op::ChanClose, c.s);
      return {-1, false};
    }
    case ty::BuiltinId::Delete: {
      const rt::TypeDesc* md = Desc(TypeOf(arg(0)))->underlying;
      V m = Expr(f, arg(0));
      V k = Value(f, arg(1), md->key);
      f.b.Emit(rt::op::MapDelete, m.s, k.s, rt::AuxArg(md));
      return {-1, false};
    }
    case ty::BuiltinId::Complex: {
      const rt::TypeDesc* d = Desc(TypeOf(e));
      int32_t t = Temp(f, d);
      V re = Expr(f, arg(0)), im = Expr(f, arg(1));
      f.b.Emit(rt::op::ComplexMake, t, re.s, im.s);
      return {t, true};
    }
    case ty::BuiltinId::Real:
    case ty::BuiltinId::Imag: {
      const rt::TypeDesc* d = Desc(TypeOf(e));
      V c = Expr(f, arg(0));
      int32_t t = hint >= 0 ? hint : Temp(f, d);
      f.b.Emit(rt::op::Mov1, t, c.s + (id == ty::BuiltinId::Imag ? 1 : 0));
      return {t, true};
    }
    default:
      Fail(e, "builtin");
  }
}

V Compiler::Convert(Fn& f, const sx::Expr* x, const ty::Type* to, int32_t hint, const sx::Node* at) {
  const rt::TypeDesc* td = Desc(to);
  const ty::TypeAndValue* xtv = TV(x);
  if (xtv != nullptr && ty::AsBasic(xtv->type) != nullptr &&
      ty::AsBasic(xtv->type)->basic == ty::BasicKind::UntypedNil) {
    int32_t t = Temp(f, td);
    f.b.Emit(rt::op::Clear, t, 0, rt::AuxArg(td));
    return {t, true};
  }
  const rt::TypeDesc* fd = Desc(TypeOf(x));
  V v = Expr(f, x);
  if (td->IsInterface()) return ToIface(f, v, fd, td);
  Kind fk = KindOf(fd), tk = KindOf(td);
  auto out = [&]() { return hint >= 0 && !HasRefs(td) && td->slots == 1 ? hint : Temp(f, td); };
  bool fFloat = fk == Kind::Float32 || fk == Kind::Float64, tFloat = tk == Kind::Float32 || tk == Kind::Float64;
  if (IsInt(fk) && IsInt(tk)) {
    int32_t d = out();
    f.b.Emit(rt::op::IntConv(tk), d, v.s);
    return {d, true};
  }
  if (IsInt(fk) && tFloat) {
    int32_t d = out();
    f.b.Emit(rt::op::IntToFloat(fk, tk), d, v.s);
    return {d, true};
  }
  if (fFloat && IsInt(tk)) {
    int32_t d = out();
    f.b.Emit(rt::op::FloatToInt(fk, tk), d, v.s);
    return {d, true};
  }
  if (fFloat && tFloat) {
    int32_t d = out();
    f.b.Emit(rt::op::FloatConv(tk), d, v.s);
    return {d, true};
  }
  if ((fk == Kind::Complex64 || fk == Kind::Complex128) && (tk == Kind::Complex64 || tk == Kind::Complex128)) {
    int32_t d = Temp(f, td);
    if (tk == Kind::Complex64) {
      f.b.Emit(rt::op::ComplexConv64, d, v.s);
    } else {
      Copy(f, d, v.s, td);
    }
    return {d, true};
  }
  if (tk == Kind::String && IsInt(fk)) {
    int32_t d = Temp(f, td);
    f.b.Emit(rt::op::StrFromRune, d, v.s);
    return {d, true};
  }
  if (tk == Kind::String && fk == Kind::Slice) {
    int32_t d = Temp(f, td);
    bool bytes = rt::IsByteKind(KindOf(fd->underlying->elem));
    f.b.Emit(bytes ? rt::op::StrFromBytes : rt::op::StrFromRunes, d, v.s);
    return {d, true};
  }
  if (fk == Kind::String && tk == Kind::Slice) {
    int32_t d = Temp(f, td);
    bool bytes = rt::IsByteKind(KindOf(td->underlying->elem));
    f.b.Emit(bytes ? rt::op::BytesFromStr : rt::op::RunesFromStr, d, v.s);
    return {d, true};
  }
  if (fd->underlying->slots == td->underlying->slots && fk == tk) return v;  // same layout
  Fail(at, "conversion from " + fd->String() + " to " + td->String());
}

V Compiler::Index(Fn& f, const sx::IndexExpr* e, int32_t hint, int32_t ok) {
  const ty::Type* xt = ty::Underlying(TypeOf(e->x));
  const rt::TypeDesc* rd = Desc(TypeOf(e));
  if (xt->kind == ty::TypeKind::Map) {
    const rt::TypeDesc* md = Desc(xt);
    rd = md->elem;
    V m = Expr(f, e->x);
    V k = Value(f, e->index, md->key);
    int32_t t = Temp(f, rd);
    f.b.Emit(rt::op::MapLoad, t, m.s, Keep(rt::op::MapArg{k.s, ok, md}));
    return {t, true};
  }
  V x = Expr(f, e->x);
  V i = Expr(f, e->index);
  Kind ik = KindOf(Desc(TypeOf(e->index)));
  if (ik != Kind::Int && ik != Kind::Int64 && ik != Kind::Uint && ik != Kind::Uint64 && ik != Kind::Uintptr) {
    // Smaller index types are widened by their slot form already.
  }
  if (xt->kind == ty::TypeKind::Basic) {
    int32_t d = hint >= 0 ? hint : Temp(f, rd);
    f.b.Emit(rt::op::StrIndex, d, x.s, i.s);
    return {d, true};
  }
  if (xt->kind == ty::TypeKind::Slice) {
    int32_t d = hint >= 0 && !HasRefs(rd) && rd->slots == 1 ? hint : Temp(f, rd);
    f.b.Emit(rt::op::SliceLoad, d, x.s, Keep(rt::op::ElemArg{i.s, rd, 0}));
    return {d, true};
  }
  if (xt->kind == ty::TypeKind::Array) {
    int32_t d = Temp(f, rd);
    f.b.Emit(rt::op::ArrayLoad, d, x.s,
             Keep(rt::op::ElemArg{i.s, rd, static_cast<uint64_t>(static_cast<const ty::Array*>(xt)->len)}));
    return {d, true};
  }
  if (xt->kind == ty::TypeKind::Pointer) {
    auto* at = static_cast<const ty::Array*>(ty::Underlying(static_cast<const ty::Pointer*>(xt)->elem));
    int32_t p = Temp(f, T_.PointerTo(rd));
    f.b.Emit(rt::op::ArrayElemAddr, p, x.s, Keep(rt::op::ElemArg{i.s, rd, static_cast<uint64_t>(at->len)}));
    int32_t d = Temp(f, rd);
    f.b.Emit(rt::op::Load, d, p, rt::AuxArg(rd));
    return {d, true};
  }
  Fail(e, "index of " + ty::TypeString(xt));
}

V Compiler::SliceX(Fn& f, const sx::SliceExpr* e) {
  const ty::Type* xt = ty::Underlying(TypeOf(e->x));
  const rt::TypeDesc* rd = Desc(TypeOf(e));
  int32_t idx[3] = {-1, -1, -1};
  V x{-1, false};
  if (xt->kind == ty::TypeKind::Array) {
    x = Addr(f, e->x);
  } else {
    x = Expr(f, e->x);
  }
  for (int i = 0; i < 3; ++i) {
    if (e->index[i] == nullptr) continue;
    V v = Expr(f, e->index[i]);
    idx[i] = v.s;
  }
  int32_t d = Temp(f, rd);
  if (xt->kind == ty::TypeKind::Basic) {
    int64_t c = static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(idx[0])) |
                                     (static_cast<uint64_t>(static_cast<uint32_t>(idx[1])) << 32));
    f.b.Emit(rt::op::StrSlice, d, x.s, c);
    return {d, true};
  }
  if (xt->kind == ty::TypeKind::Slice) {
    f.b.Emit(rt::op::SliceExpr, d, x.s, Keep(rt::op::SliceArg{idx[0], idx[1], idx[2], rd->underlying->elem, 0}));
    return {d, true};
  }
  const ty::Array* at = xt->kind == ty::TypeKind::Array
                            ? static_cast<const ty::Array*>(xt)
                            : static_cast<const ty::Array*>(ty::Underlying(static_cast<const ty::Pointer*>(xt)->elem));
  f.b.Emit(rt::op::ArraySliceExpr, d, x.s,
           Keep(rt::op::SliceArg{idx[0], idx[1], idx[2], rd->underlying->elem, static_cast<uint64_t>(at->len)}));
  return {d, true};
}

V Compiler::Selector(Fn& f, const sx::SelectorExpr* e) {
  auto it = info_->selections.find(e);
  if (it == info_->selections.end()) {
    // pkg.Name
    const ty::Object* o = ObjOf(e->sel);
    if (o != nullptr && o->kind == ty::ObjKind::Func) return FuncValue(f, e, o);
    if (o != nullptr && o->kind == ty::ObjKind::Var) {
      if (auto g = globals_.find(o); g != globals_.end()) {
        const rt::TypeDesc* d = Desc(o->type);
        int32_t p = Temp(f, T_.PointerTo(d));
        f.b.Emit(rt::op::GlobalAddr, p, 0, rt::AuxArg(g->second));
        int32_t t = Temp(f, d);
        f.b.Emit(rt::op::Load, t, p, rt::AuxArg(d));
        return {t, true};
      }
    }
    Fail(e, "qualified name " + sx::String(e));
  }
  const ty::Selection& sel = it->second;
  if (sel.kind != ty::SelectionKind::FieldVal) return MethodValue(f, e, sel);
  const rt::TypeDesc* rd = Desc(TypeOf(e));
  bool xPtr = ty::Underlying(TypeOf(e->x))->kind == ty::TypeKind::Pointer;
  if (!sel.indirect && !xPtr) {
    // A field of a struct value: at its offset within the value.
    V x = Expr(f, e->x);
    const rt::TypeDesc* sd = Desc(TypeOf(e->x));
    int32_t off = 0;
    for (int i : sel.index) {
      const rt::Field& fl = sd->underlying->fields[static_cast<size_t>(i)];
      off += static_cast<int32_t>(fl.offset);
      sd = fl.type;
    }
    return {x.s + off, x.tmp ? true : false};
  }
  if (xPtr && sel.index.size() == 1) {
    // p.f: read through the pointer at the field's offset, without making
    // a pointer to the field.
    V p = Expr(f, e->x);
    const rt::TypeDesc* sd = Desc(static_cast<const ty::Pointer*>(ty::Underlying(TypeOf(e->x)))->elem);
    const rt::Field& fl = sd->underlying->fields[static_cast<size_t>(sel.index[0])];
    int32_t t = Temp(f, rd);
    f.b.Emit(rt::op::LoadField, t, p.s, Keep(rt::op::ElemArg{static_cast<int32_t>(fl.offset), rd, 0}));
    return {t, true};
  }
  V p = Addr(f, e);
  int32_t t = Temp(f, rd);
  f.b.Emit(rt::op::Load, t, p.s, rt::AuxArg(rd));
  return {t, true};
}

// x.M as a value: a closure over a cell holding the receiver, evaluated
// now; T.M and (*T).M: the method itself, whose receiver is its first
// parameter.
V Compiler::MethodValue(Fn& f, const sx::SelectorExpr* e, const ty::Selection& sel) {
  const rt::TypeDesc* fd = Desc(TypeOf(e));
  int32_t r = Temp(f, fd);
  std::string mname(e->sel->name->text);
  if (sel.kind == ty::SelectionKind::MethodExpr) {
    if (sel.method != nullptr && sel.index.size() == 1) {
      auto fit = funcs_.find(sel.method);
      if (fit == funcs_.end()) Unoffered(e, sel.method), Fail(e, "method value");
      auto* msig = static_cast<const ty::Signature*>(sel.method->type);
      bool ptrRecv = msig->recv != nullptr && msig->recv->kind == ty::TypeKind::Pointer;
      bool wantPtr = ty::Underlying(sel.recv)->kind == ty::TypeKind::Pointer;
      if (ptrRecv == wantPtr) {
        f.b.Emit(rt::op::MakeClosure, r, 0, Keep(rt::op::ClosureArg{fit->second, 0}));
        return {r, true};
      }
    }
    // Promoted, reached through a pointer type, or of an interface: a
    // function whose first parameter, the receiver, is called through the
    // method set of its type.
    Fn g(p_, f.b.func()->name + "-fm" + std::to_string(++litCount_));
    g.b.func()->wrapper = true;
    WrapSig w = WrapParams(g, static_cast<const ty::Signature*>(ty::Underlying(TypeOf(e))));
    auto [rslot, rd] = w.ps[0];
    const rt::TypeDesc* id = rd->IsInterface() ? rd : OneMethodIface(mname, sel);
    V iv = rd->IsInterface() ? V{rslot, false} : ToIface(g, {rslot, false}, rd, id);
    rt::Func* thunk = IfaceCallTail(g, w, 1, iv.s, id->underlying, mname);
    f.b.Emit(rt::op::MakeClosure, r, 0, Keep(rt::op::ClosureArg{thunk, 0}));
    return {r, true};
  }
  if (sel.method == nullptr) {
    // A method value of an interface (or of one embedded in a struct): the
    // interface value is evaluated now, the method found when called.
    const rt::TypeDesc* id;
    V iv{-1, false};
    if (sel.index.size() == 1) {
      id = Desc(TypeOf(e->x));
      iv = Owned(f, Expr(f, e->x), id);
    } else {
      Callee c = Target(f, e, e);
      iv = c.iface;
      id = c.ifaceDesc;
    }
    f.b.Emit(rt::op::NilCheck, iv.s);  // a nil interface panics here, as in Go
    return BoundMethod(f, e, r, id, iv.s, [&](Fn& g, const WrapSig& w, int32_t v) {
      return IfaceCallTail(g, w, 0, v, id->underlying, mname);
    });
  }
  auto fit = funcs_.find(sel.method);
  if (fit == funcs_.end()) Unoffered(e, sel.method), Fail(e, "method value");
  Callee c = Target(f, e, e);
  const rt::TypeDesc* rd = c.recvDesc;
  return BoundMethod(f, e, r, rd, c.recv.s, [&](Fn& g, const WrapSig& w, int32_t v) {
    EmitCA(g, rt::op::Move, kCallArea, v, rd->slots, true, false);
    return WrapCall(g, w, static_cast<int32_t>(rd->slots), c.direct);
  });
}

V Compiler::BoundMethod(Fn& f, const sx::SelectorExpr* e, int32_t r, const rt::TypeDesc* rd, int32_t recv,
                        const std::function<rt::Func*(Fn& g, const WrapSig& w, int32_t v)>& tail) {
  int32_t cell = Temp(f, T_.PointerTo(rd));
  f.b.Emit(rt::op::New, cell, 0, rt::AuxArg(rd));
  f.b.Emit(rt::op::Store, cell, recv, rt::AuxArg(rd));
  Fn g(p_, f.b.func()->name + "-fm" + std::to_string(++litCount_));
  g.b.func()->wrapper = true;
  WrapSig w = WrapParams(g, static_cast<const ty::Signature*>(ty::Underlying(TypeOf(e))));
  int32_t p = Temp(g, T_.PointerTo(rd));
  g.b.Emit(rt::op::CapturePtr, p, 0);
  int32_t v = Temp(g, rd);
  g.b.Emit(rt::op::Load, v, p, rt::AuxArg(rd));
  rt::Func* thunk = tail(g, w, v);
  f.b.Emit(rt::op::MakeClosure, r, cell, Keep(rt::op::ClosureArg{thunk, 1}));
  return {r, true};
}

V Compiler::Addr(Fn& f, const sx::Expr* e) {
  while (auto* p = sx::As<sx::ParenExpr>(e)) e = p->x;
  if (auto* n = sx::As<sx::NameExpr>(e)) {
    const ty::Object* o = ObjOf(n);
    if (auto it = f.vars.find(o); it != f.vars.end() && it->second.cell) return {it->second.slot, false};
    if (auto it = globals_.find(o); it != globals_.end()) {
      int32_t p = Temp(f, T_.PointerTo(Desc(o->type)));
      f.b.Emit(rt::op::GlobalAddr, p, 0, rt::AuxArg(it->second));
      return {p, true};
    }
    Fail(e, "address of " + std::string(n->name->text));
  }
  if (auto* s = sx::As<sx::SelectorExpr>(e)) {
    auto it = info_->selections.find(s);
    if (it == info_->selections.end()) {
      const ty::Object* o = ObjOf(s->sel);
      if (auto g = globals_.find(o); g != globals_.end()) {
        int32_t p = Temp(f, T_.PointerTo(Desc(o->type)));
        f.b.Emit(rt::op::GlobalAddr, p, 0, rt::AuxArg(g->second));
        return {p, true};
      }
      Fail(e, "address of " + sx::String(e));
    }
    const ty::Selection& sel = it->second;
    const ty::Type* xt = TypeOf(s->x);
    V p{-1, false};
    const rt::TypeDesc* sd;
    size_t k = 0;
    if (ty::Underlying(xt)->kind == ty::TypeKind::Pointer) {
      p = Expr(f, s->x);
      sd = Desc(static_cast<const ty::Pointer*>(ty::Underlying(xt))->elem);
    } else if (sel.indirect) {
      // A field reached through an embedded pointer of a value (which need
      // not be addressable): the value's fields up to the pointer, then
      // through it.
      V x = Expr(f, s->x);
      sd = Desc(xt);
      int32_t off = 0;
      for (; k + 1 < sel.index.size(); ++k) {
        const rt::Field& fl = sd->underlying->fields[static_cast<size_t>(sel.index[k])];
        off += static_cast<int32_t>(fl.offset);
        sd = fl.type;
        if (KindOf(sd) == Kind::Pointer) break;
      }
      if (KindOf(sd) != Kind::Pointer) Fail(e, "address of " + sx::String(e));
      p = {x.s + off, x.tmp};
      sd = sd->underlying->elem;
      ++k;
    } else {
      p = Addr(f, s->x);
      sd = Desc(xt);
    }
    for (; k < sel.index.size(); ++k) {
      const rt::Field& fl = sd->underlying->fields[static_cast<size_t>(sel.index[k])];
      int32_t q = Temp(f, T_.PointerTo(fl.type));
      f.b.Emit(rt::op::FieldAddr, q, p.s, fl.offset);
      p = {q, true};
      sd = fl.type;
      if (k + 1 < sel.index.size() && KindOf(sd) == Kind::Pointer) {
        int32_t r = Temp(f, sd);
        f.b.Emit(rt::op::Load, r, p.s, rt::AuxArg(sd));
        p = {r, true};
        sd = sd->underlying->elem;
      }
    }
    return p;
  }
  if (auto* ix = sx::As<sx::IndexExpr>(e)) {
    const ty::Type* xt = ty::Underlying(TypeOf(ix->x));
    const rt::TypeDesc* ed = Desc(TypeOf(e));
    int32_t q = Temp(f, T_.PointerTo(ed));
    if (xt->kind == ty::TypeKind::Slice) {
      V x = Expr(f, ix->x);
      V i = Expr(f, ix->index);
      f.b.Emit(rt::op::SliceElemAddr, q, x.s, Keep(rt::op::ElemArg{i.s, ed, 0}));
      return {q, true};
    }
    V p{-1, false};
    const ty::Array* at;
    if (xt->kind == ty::TypeKind::Array) {
      p = Addr(f, ix->x);
      at = static_cast<const ty::Array*>(xt);
    } else if (xt->kind == ty::TypeKind::Pointer) {
      p = Expr(f, ix->x);
      at = static_cast<const ty::Array*>(ty::Underlying(static_cast<const ty::Pointer*>(xt)->elem));
    } else {
      Fail(e, "address of " + sx::String(e));
    }
    V i = Expr(f, ix->index);
    f.b.Emit(rt::op::ArrayElemAddr, q, p.s, Keep(rt::op::ElemArg{i.s, ed, static_cast<uint64_t>(at->len)}));
    return {q, true};
  }
  if (auto* o = sx::As<sx::Operation>(e); o != nullptr && o->op == Op::Mul && o->y == nullptr) return Expr(f, o->x);
  if (auto* cl = sx::As<sx::CompositeLit>(e)) {
    const rt::TypeDesc* d = Desc(TypeOf(cl));
    V v = Composite(f, cl, TypeOf(cl), Movable(d));
    int32_t p = Temp(f, T_.PointerTo(d));
    NewOf(f, p, v, d);
    return {p, true};
  }
  Fail(e, "address of " + sx::String(e));
}

V Compiler::Composite(Fn& f, const sx::CompositeLit* e, const ty::Type* t, bool movedOut) {
  const rt::TypeDesc* d = Desc(t);
  const ty::Type* u = ty::Underlying(t);
  if (u->kind == ty::TypeKind::Pointer) {
    // &T{} elided inside another literal
    const ty::Type* et = static_cast<const ty::Pointer*>(u)->elem;
    const rt::TypeDesc* ed = Desc(et);
    V v = Composite(f, e, et, Movable(ed));
    int32_t p = Temp(f, d);
    NewOf(f, p, v, ed);
    return {p, true};
  }
  int32_t r = Temp(f, d);
  if (!movedOut) f.b.Emit(rt::op::Clear, r, 0, rt::AuxArg(d));
  auto elem = [&](const sx::Expr* x, const ty::Type* et) -> V {
    const rt::TypeDesc* ed = Desc(et);
    if (auto* cl = sx::As<sx::CompositeLit>(x); cl != nullptr && cl->type == nullptr) return Composite(f, cl, et);
    return Value(f, x, ed);
  };
  const rt::TypeDesc* I = T_.Basic(Kind::Int);
  if (u->kind == ty::TypeKind::Struct) {
    auto* st = static_cast<const ty::Struct*>(u);
    for (size_t i = 0; i < e->elems.size(); ++i) {
      const sx::Expr* x = e->elems[i];
      size_t fi = i;
      if (auto* kv = sx::As<sx::KeyValueExpr>(x)) {
        auto* kn = sx::As<sx::NameExpr>(kv->key);
        for (size_t j = 0; j < st->fields.size(); ++j)
          if (st->fields[j].name == kn->name) fi = j;
        x = kv->value;
      }
      const rt::Field& fl = d->underlying->fields[fi];
      V v = elem(x, st->fields[fi].type);
      Copy(f, r + static_cast<int32_t>(fl.offset), v.s, fl.type);
    }
    return {r, true};
  }
  if (u->kind == ty::TypeKind::Slice || u->kind == ty::TypeKind::Array) {
    const ty::Type* et = u->kind == ty::TypeKind::Slice ? static_cast<const ty::Slice*>(u)->elem
                                                        : static_cast<const ty::Array*>(u)->elem;
    const rt::TypeDesc* ed = Desc(et);
    // The length: the largest index + 1.
    int64_t n = 0, at = 0;
    std::vector<std::pair<int64_t, const sx::Expr*>> items;
    for (const sx::Expr* x : e->elems) {
      if (auto* kv = sx::As<sx::KeyValueExpr>(x)) {
        at = ty::constant::ToInt(*TV(kv->key)->value).Int64Val().first;
        x = kv->value;
      }
      items.emplace_back(at, x);
      ++at;
      n = std::max(n, at);
    }
    int32_t idx = Temp(f, I);
    if (u->kind == ty::TypeKind::Slice) {
      int32_t lc = Temp(f, I);
      Temp(f, I);
      f.b.Emit(rt::op::Const, lc, 0, n);
      f.b.Emit(rt::op::Const, lc + 1, 0, n);
      f.b.Emit(rt::op::MakeSlice, r, lc, rt::AuxArg(ed));
      for (auto& [i, x] : items) {
        V v = elem(x, et);
        f.b.Emit(rt::op::Const, idx, 0, i);
        f.b.Emit(rt::op::SliceStore, r, idx, Keep(rt::op::ElemArg{v.s, ed, 0}));
      }
      return {r, true};
    }
    auto len = static_cast<uint64_t>(static_cast<const ty::Array*>(u)->len);
    for (auto& [i, x] : items) {
      V v = elem(x, et);
      f.b.Emit(rt::op::Const, idx, 0, i);
      f.b.Emit(rt::op::ArrayStore, r, v.s, Keep(rt::op::ElemArg{idx, ed, len}));
    }
    return {r, true};
  }
  if (u->kind == ty::TypeKind::Map) {
    auto* mt = static_cast<const ty::Map*>(u);
    f.b.Emit(rt::op::MakeMap, r, 0, rt::AuxArg(d->underlying));
    for (const sx::Expr* x : e->elems) {
      auto* kv = sx::As<sx::KeyValueExpr>(x);
      // Each entry is stored as by a statement of its own (m[k] = v).
      std::unordered_map<const sx::Expr*, V> before = f.bound;
      Hoist(f, kv->key, true);
      Hoist(f, kv->value, true);
      V k = elem(kv->key, mt->key);
      V v = elem(kv->value, mt->elem);
      f.b.Emit(rt::op::MapStore, r, k.s, Keep(rt::op::MapArg{v.s, -1, d->underlying}));
      f.bound = std::move(before);
    }
    return {r, true};
  }
  Fail(e, "composite literal of " + ty::TypeString(t));
}

V Compiler::FuncLit(Fn& f, const sx::FuncLit* e) {
  static const std::vector<const ty::Object*> kNone;
  auto cit = info_->captures.find(e);
  const std::vector<const ty::Object*>& caps = cit != info_->captures.end() ? cit->second : kNone;
  std::string name = f.b.func()->name + (f.lit ? "." : ".func") + std::to_string(++f.lits);
  Fn g(p_, name);
  g.lit = true;
  CompileBody(g, e, e->type, nullptr, e->body, nullptr, &caps);
  rt::Func* fn = FinishFn(g);
  int32_t block = -1;
  for (const ty::Object* o : caps) {
    const rt::TypeDesc* pd = T_.PointerTo(Desc(o->type));
    int32_t t = Temp(f, pd);
    if (block < 0) block = t;
    auto it = f.vars.find(o);
    if (it == f.vars.end() || !it->second.cell) Fail(e, "capture of " + std::string(o->name->text));
    Copy(f, t, it->second.slot, pd);
  }
  int32_t r = Temp(f, Desc(TypeOf(e)));
  f.b.Emit(rt::op::MakeClosure, r, std::max(block, 0),
           Keep(rt::op::ClosureArg{fn, static_cast<uint32_t>(caps.size())}));
  return {r, true};
}

V Compiler::Assert(Fn& f, const sx::AssertExpr* e, int32_t ok) {
  const rt::TypeDesc* want = Desc(TypeOf(e->type));
  const rt::TypeDesc* id = Desc(TypeOf(e->x));
  V x = Expr(f, e->x);
  int32_t t = Temp(f, want);
  f.b.Emit(want->IsInterface() ? rt::op::AssertIface : rt::op::AssertType, t, x.s,
           Keep(rt::op::AssertArg{want, id, ok}));
  return {t, true};
}

void Compiler::TypeSwitch(Fn& f, sx::SwitchStmt* s) {
  Stmt(f, s->init);
  auto* g = static_cast<const sx::TypeSwitchGuard*>(s->tag);
  const rt::TypeDesc* xd = Desc(TypeOf(g->x));
  V x = Owned(f, Expr(f, g->x), xd);
  auto end = f.b.NewLabel();
  std::vector<rt::FuncBuilder::Label> bodies;
  for (size_t i = 0; i < s->body.size(); ++i) bodies.push_back(f.b.NewLabel());
  int dflt = -1;
  int32_t b = Temp(f, T_.Basic(Kind::Bool));
  std::vector<std::vector<const sx::Expr*>> types(s->body.size());
  for (size_t i = 0; i < s->body.size(); ++i) {
    const sx::CaseClause* c = s->body[i];
    if (c->cases == nullptr) {
      dflt = static_cast<int>(i);
      continue;
    }
    if (auto* l = sx::As<sx::ListExpr>(c->cases)) {
      types[i].assign(l->elems.begin(), l->elems.end());
    } else {
      types[i].push_back(c->cases);
    }
    for (const sx::Expr* te : types[i]) {
      const ty::TypeAndValue* tv = TV(te);
      if (tv == nullptr || tv->mode != ty::Mode::TypeExpr) {
        f.b.Emit(rt::op::TypeIs, b, x.s, 0);  // nil
      } else {
        const rt::TypeDesc* d = Desc(tv->type);
        if (d->IsInterface()) {
          f.b.Emit(rt::op::Implements, b, x.s, rt::AuxArg(d));
        } else {
          f.b.Emit(rt::op::TypeIs, b, x.s, rt::AuxArg(d));
        }
      }
      f.b.EmitJump(rt::op::JumpIfTrue, bodies[i], b);
    }
  }
  f.b.EmitJump(rt::op::Jump, dflt >= 0 ? bodies[static_cast<size_t>(dflt)] : end);
  f.loops.push_back({s, end, end, false});
  for (size_t i = 0; i < s->body.size(); ++i) {
    f.b.Bind(bodies[i]);
    const sx::CaseClause* c = s->body[i];
    if (auto it = info_->implicits.find(c); it != info_->implicits.end() && it->second != nullptr) {
      const ty::Object* v = it->second;
      const rt::TypeDesc* vd = Desc(v->type);
      if (vd->IsInterface()) {
        V cv = ToIface(f, x, xd, vd);
        DeclareVar(f, v, cv.s);
      } else {
        int32_t t = Temp(f, vd);
        f.b.Emit(rt::op::AssertType, t, x.s, Keep(rt::op::AssertArg{vd, xd, -1}));
        DeclareVar(f, v, t);
      }
    }
    Block(f, c->body);
    f.b.EmitJump(rt::op::Jump, end);
  }
  f.loops.pop_back();
  f.b.Bind(end);
}

Compiler::WrapSig Compiler::WrapParams(Fn& g, const ty::Signature* sig) {
  WrapSig w;
  for (const ty::Var& v : sig->params->vars) {
    const rt::TypeDesc* d = Desc(v.type);
    w.ps.emplace_back(g.b.Param(d), d);
  }
  for (const ty::Var& v : sig->results->vars) {
    w.rts.push_back(Desc(v.type));
    w.res += w.rts.back()->slots;
  }
  g.b.Results(w.res);
  return w;
}

rt::Func* Compiler::IfaceCallTail(Fn& g, const WrapSig& w, size_t first, int32_t iface, const rt::TypeDesc* id,
                                  std::string_view method) {
  uint32_t im = 0;
  for (size_t i = 0; i < id->imethods.size(); ++i)
    if (id->imethods[i].name == method) im = static_cast<uint32_t>(i);
  // The arguments go after the data word.
  return WrapTail(g, w, first, 1, [&] {
    EmitCA(g, rt::op::CallIface, iface, kCallArea, Keep(rt::op::CallSite{id, im}), false, true);
  });
}

const rt::TypeDesc* Compiler::OneMethodIface(const std::string& name, const ty::Selection& sel) {
  const ty::Type* mt = sel.method != nullptr ? sel.method->type : sel.type;
  return T_.InterfaceOf({rt::Method{name, Desc(mt), nullptr}});
}

rt::Func* Compiler::WrapCall(Fn& g, const WrapSig& w, int32_t off, const rt::Func* target) {
  return WrapTail(g, w, 0, off, [&] { EmitCA(g, rt::op::CallDirect, kCallArea, 0, rt::AuxArg(target), true, false); });
}

rt::Func* Compiler::WrapTail(Fn& g, const WrapSig& w, size_t first, int32_t off, const std::function<void()>& call) {
  for (size_t i = first; i < w.ps.size(); ++i) {
    auto [slot, d] = w.ps[i];
    EmitCA(g, rt::op::Move, kCallArea + off, slot, d->slots, true, false);
    off += static_cast<int32_t>(d->slots);
  }
  CA(g, std::max<uint32_t>(static_cast<uint32_t>(off), w.res));
  call();
  int32_t rb = -1, roff = 0;
  for (const rt::TypeDesc* d : w.rts) {
    int32_t t = Temp(g, d);
    if (rb < 0) rb = t;
    MoveOut(g, t, kCallArea + roff, d);
    roff += static_cast<int32_t>(d->slots);
  }
  g.b.Emit(rt::op::Return, rb < 0 ? 0 : rb, static_cast<int32_t>(w.res));
  return FinishFn(g);
}

rt::Func* Compiler::IfaceWrapper(const rt::TypeDesc* recv, bool ptrSet, const rt::Func* target, bool targetPtr,
                                 const ty::Signature* sig, const std::string& name) {
  // Receivers held inline or as the reference itself are the data word;
  // a receiver without slots (an empty struct) still gets one, unused.
  bool empty = recv->ifaceRep == rt::IfaceRep::Inline && recv->slots == 0;
  if (!empty && recv->ifaceRep != rt::IfaceRep::Boxed && ptrSet == targetPtr) return const_cast<rt::Func*>(target);
  Fn g(p_, name);
  g.b.func()->wrapper = true;
  int32_t box = recv->ifaceRep == rt::IfaceRep::Boxed ? g.b.ObjParam()
                : empty                               ? g.b.Param(T_.Basic(rt::Kind::Uint64))
                                                      : g.b.Param(recv);
  WrapSig w = WrapParams(g, sig);
  int32_t rv = box;
  if (recv->ifaceRep == rt::IfaceRep::Boxed) {
    rv = Temp(g, recv);
    g.b.Emit(rt::op::Unbox, rv, box, rt::AuxArg(recv));
  }
  const rt::TypeDesc* passed = recv;
  if (ptrSet && !targetPtr) {
    // A value method reached through a pointer.
    passed = recv->underlying->elem;
    int32_t v = Temp(g, passed);
    g.b.Emit(rt::op::Load, v, rv, rt::AuxArg(passed));
    rv = v;
  }
  int32_t off = 0;
  if (recv->ifaceRep == rt::IfaceRep::Boxed || passed != recv) {
    EmitCA(g, rt::op::Move, kCallArea, rv, passed->slots, true, false);
  } else {
    EmitCA(g, rt::op::Copy, kCallArea, rv, rt::AuxArg(passed), true, false);
  }
  off += static_cast<int32_t>(passed->slots);
  return WrapCall(g, w, off, target);
}

rt::Func* Compiler::PromotedWrapper(const rt::TypeDesc* recv, bool ptrSet, const std::vector<int>& path,
                                    const rt::Func* target, bool targetPtr, const rt::TypeDesc* iface, uint32_t imethod,
                                    const ty::Signature* sig, const std::string& name) {
  Fn g(p_, name);
  g.b.func()->wrapper = true;
  bool boxed = recv->ifaceRep == rt::IfaceRep::Boxed;
  // An empty struct's data word is one unused slot.
  bool empty = recv->ifaceRep == rt::IfaceRep::Inline && recv->slots == 0;
  int32_t box = boxed ? g.b.ObjParam() : g.b.Param(empty ? T_.Basic(rt::Kind::Uint64) : recv);
  WrapSig w = WrapParams(g, sig);
  int32_t rv = box;
  if (boxed) {
    rv = Temp(g, recv);
    g.b.Emit(rt::op::Unbox, rv, box, rt::AuxArg(recv));
  }
  // Walk the path holding either a pointer to the current value (ptr) or
  // the value's own slots (val).
  int32_t ptr = -1, val = -1;
  const rt::TypeDesc* cur;
  if (ptrSet) {
    ptr = rv;
    cur = recv->underlying->elem;
  } else {
    val = rv;
    cur = recv;
  }
  for (int fi : path) {
    const rt::Field& fl = cur->underlying->fields[static_cast<size_t>(fi)];
    bool fieldPtr = KindOf(fl.type) == Kind::Pointer;
    if (ptr >= 0) {
      int32_t q = Temp(g, T_.PointerTo(fl.type));
      g.b.Emit(rt::op::FieldAddr, q, ptr, fl.offset);
      ptr = q;
      if (fieldPtr) {
        int32_t r = Temp(g, fl.type);
        g.b.Emit(rt::op::Load, r, q, rt::AuxArg(fl.type));
        ptr = r;
      }
    } else if (fieldPtr) {
      ptr = val + static_cast<int32_t>(fl.offset);
    } else {
      val += static_cast<int32_t>(fl.offset);
    }
    cur = fieldPtr ? fl.type->underlying->elem : fl.type;
  }
  int32_t a = 0;
  if (iface == nullptr && targetPtr) {
    EmitCA(g, rt::op::Move, kCallArea, ptr, 2, true, false);
    a = 2;
  } else {
    if (val < 0 || ptr >= 0) {
      val = Temp(g, cur);
      g.b.Emit(rt::op::Load, val, ptr, rt::AuxArg(cur));
    }
    if (iface != nullptr) return IfaceCallTail(g, w, 0, val, iface, iface->imethods[imethod].name);
    EmitCA(g, rt::op::Move, kCallArea, val, cur->slots, true, false);
    a = static_cast<int32_t>(cur->slots);
  }
  return WrapCall(g, w, a, target);
}

std::vector<Compiler::Promoted> Compiler::PromotedMethods(const ty::Named* n) {
  std::vector<Promoted> out;
  if (ty::Underlying(n)->kind != ty::TypeKind::Struct) return out;
  struct Emb {
    const ty::Type* type;  // the embedded field's type, without its pointer
    std::vector<int> path;
    bool ptr;
  };
  std::unordered_set<std::string> blocked;
  for (const ty::Method& m : n->methods) blocked.insert(std::string(m.name->text));
  std::vector<Emb> level;
  std::unordered_set<const ty::Type*> visited{n};
  auto addFields = [&](const ty::Struct* st, const Emb& at, std::vector<Emb>& next,
                       std::unordered_map<std::string, int>* count) {
    for (size_t fi = 0; fi < st->fields.size(); ++fi) {
      const ty::Var& fv = st->fields[fi];
      if (count != nullptr && fv.name != nullptr) ++(*count)[std::string(fv.name->text)];
      if (!fv.embedded) continue;
      bool fp = fv.type->kind == ty::TypeKind::Pointer;
      Emb e{fp ? static_cast<const ty::Pointer*>(fv.type)->elem : fv.type, at.path, at.ptr || fp};
      e.path.push_back(static_cast<int>(fi));
      next.push_back(std::move(e));
    }
  };
  {
    auto* st = static_cast<const ty::Struct*>(ty::Underlying(n));
    for (const ty::Var& fv : st->fields)
      if (fv.name != nullptr) blocked.insert(std::string(fv.name->text));
    addFields(st, Emb{n, {}, false}, level, nullptr);
  }
  while (!level.empty()) {
    std::unordered_map<std::string, int> count;
    std::vector<Promoted> found;
    std::vector<Emb> next;
    for (const Emb& e : level) {
      if (e.type->kind == ty::TypeKind::Named && !visited.insert(e.type).second) continue;
      const ty::Type* u = ty::Underlying(e.type);
      if (u->kind == ty::TypeKind::Interface) {
        for (const ty::Method& m : static_cast<const ty::Interface*>(u)->methods) {
          std::string mn(m.name->text);
          if (++count[mn] == 1) found.push_back({mn, m.sig, e.path, e.ptr, nullptr, false, e.type});
        }
        continue;
      }
      if (e.type->kind == ty::TypeKind::Named) {
        auto* en = static_cast<const ty::Named*>(e.type);
        for (size_t i = 0; i < en->methods.size(); ++i) {
          const ty::Method& m = en->methods[i];
          std::string mn(m.name->text);
          bool ptr = i < en->pointer_recv.size() && en->pointer_recv[i];
          if (++count[mn] == 1) found.push_back({mn, m.sig, e.path, e.ptr, m.obj, ptr, nullptr});
        }
      }
      if (u->kind == ty::TypeKind::Struct) addFields(static_cast<const ty::Struct*>(u), e, next, &count);
    }
    for (Promoted& p : found)
      if (count[p.name] == 1 && !blocked.contains(p.name)) out.push_back(std::move(p));
    for (auto& [name, c] : count) blocked.insert(name);
    level = std::move(next);
  }
  return out;
}

void Compiler::MethodSets() {
  std::vector<std::pair<const ty::Named*, rt::TypeDesc*>> named;
  for (auto [t, d] : descs_)
    if (t->kind == ty::TypeKind::Named)
      named.emplace_back(static_cast<const ty::Named*>(t), const_cast<rt::TypeDesc*>(d));
  for (auto [n, d] : named) {
    if (ty::Underlying(n)->kind == ty::TypeKind::Interface) continue;
    auto* pd = const_cast<rt::TypeDesc*>(T_.PointerTo(d));
    std::string pkg = n->pkg.empty() ? "main" : std::string(n->pkg);
    std::vector<rt::Method> vs, ps;
    // Methods promoted through embedded fields.
    std::string tn(n->name->text);
    for (const Promoted& m : PromotedMethods(n)) {
      const rt::Func* target = nullptr;
      const rt::TypeDesc* iface = nullptr;
      uint32_t im = 0;
      if (m.method != nullptr) {
        auto it = funcs_.find(m.method);
        if (it == funcs_.end()) continue;
        target = it->second;
      } else {
        iface = Desc(m.iface)->underlying;
        for (size_t i = 0; i < iface->imethods.size(); ++i)
          if (iface->imethods[i].name == m.name) im = static_cast<uint32_t>(i);
      }
      const rt::TypeDesc* sd = Desc(m.sig);
      ps.push_back(
          {m.name, sd,
           PromotedWrapper(pd, true, m.path, target, m.targetPtr, iface, im, m.sig, pkg + ".(*" + tn + ")." + m.name)});
      if (!m.targetPtr || m.ptrOnPath)
        vs.push_back(
            {m.name, sd,
             PromotedWrapper(d, false, m.path, target, m.targetPtr, iface, im, m.sig, pkg + "." + tn + "." + m.name)});
    }
    for (size_t i = 0; i < n->methods.size(); ++i) {
      const ty::Method& m = n->methods[i];
      auto it = funcs_.find(m.obj);
      if (it == funcs_.end()) continue;
      bool ptr = i < n->pointer_recv.size() && n->pointer_recv[i];
      std::string mn(m.name->text);
      const rt::TypeDesc* sd = Desc(m.sig);
      std::string base = pkg + "." + std::string(n->name->text);
      ps.push_back(
          {mn, sd,
           IfaceWrapper(pd, true, it->second, ptr, m.sig, pkg + ".(*" + std::string(n->name->text) + ")." + mn)});
      if (!ptr) vs.push_back({mn, sd, IfaceWrapper(d, false, it->second, false, m.sig, base + "." + mn)});
    }
    rt::Types::SetMethods(d, std::move(vs));
    rt::Types::SetMethods(pd, std::move(ps));
  }
}

rt::Func* Compiler::Run(std::span<sx::File* const> files) {
  struct Decl {
    std::unique_ptr<Fn> fn;
    const sx::FuncDecl* decl;
    const ty::Object* obj;
    std::string_view file;
  };
  struct Pkg {
    std::string path;
    std::span<sx::File* const> files;
    const ty::Info* info;
    std::vector<Decl> decls;
    std::vector<rt::Func*> inits;
  };
  std::vector<Pkg> pkgs;
  for (const Package& ip : opts_.imports) pkgs.push_back(Pkg{ip.path, ip.files, ip.info, {}, {}});
  pkgs.push_back(Pkg{"main", files, info_, {}, {}});
  auto enter = [&](const Pkg& pk) {
    info_ = pk.info;
    file_ = pk.files.empty() ? std::string_view() : std::string_view(pk.files[0]->filename);
  };
  const ty::Object* mainObj = nullptr;
  std::map<std::string, rt::Func*, std::less<>> byName;  // of the packages' Go functions
  std::vector<std::pair<rt::Func*, std::string>> withSlow;  // natives and their fallbacks' names
  for (Pkg& pk : pkgs) {
    enter(pk);
    bool isMain = &pk == &pkgs.back();
    for (sx::File* file : pk.files) {
      file_ = file->filename;
      for (const sx::Decl* d : file->decls) {
        if (auto* fd = sx::As<sx::FuncDecl>(d)) {
          const ty::Object* o = ObjOf(fd->name);
          std::string local;
          if (fd->recv != nullptr) {
            const ty::Type* rt0 = TypeOf(fd->recv->type);
            bool ptr = rt0->kind == ty::TypeKind::Pointer;
            const ty::Type* base = ptr ? static_cast<const ty::Pointer*>(rt0)->elem : rt0;
            std::string tn =
                base->kind == ty::TypeKind::Named ? std::string(static_cast<const ty::Named*>(base)->name->text) : "?";
            local = ptr ? "(*" + tn + ")." : tn + ".";
          }
          local += fd->name->name->text;
          std::string name = pk.path + "." + local;
          if (fd->body == nullptr) {
            rt::Func* nf = opts_.natives ? opts_.natives(pk.path, local) : nullptr;
            if (nf == nullptr) {
              // The program's own: an error now; an imported package's: an
              // error where it is used.
              if (isMain) throw Unsupported{fd->name->pos, name + ": no native implementation"};
              if (o != nullptr) unoffered_[o] = name;
              continue;
            }
            if (o != nullptr) funcs_[o] = nf;
            if (!nf->slowName.empty()) withSlow.emplace_back(nf, pk.path + "." + nf->slowName);
            continue;
          }
          // An imported package's function that a native replaces.
          if (!isMain && opts_.natives && o != nullptr) {
            if (rt::Func* nf = opts_.natives(pk.path, local)) {
              funcs_[o] = nf;
              if (!nf->slowName.empty()) withSlow.emplace_back(nf, pk.path + "." + nf->slowName);
              continue;
            }
          }
          auto fn = std::make_unique<Fn>(p_, name);
          byName[name] = fn->b.func();
          if (fd->recv == nullptr && fd->name->name->text == "init") {
            pk.inits.push_back(fn->b.func());
          } else if (o != nullptr) {
            funcs_[o] = fn->b.func();
            if (isMain && fd->recv == nullptr && fd->name->name->text == "main") mainObj = o;
          }
          pk.decls.push_back({std::move(fn), fd, o, file->filename});
          FindEscapes(fd->body);
        } else if (auto* vd = sx::As<sx::VarDecl>(d)) {
          FindEscapes(vd->values);
          for (const sx::NameExpr* n : vd->names) {
            const ty::Object* o = ObjOf(n);
            if (o != nullptr) globals_[o] = p_.AddGlobal(Desc(o->type));
          }
        }
      }
    }
  }
  for (auto& [nf, slow] : withSlow) {
    auto it = byName.find(slow);
    if (it == byName.end()) throw Unsupported{{}, nf->name + ": no function " + slow + " to fall back to"};
    nf->slow = it->second;
  }
  for (Pkg& pk : pkgs) {
    enter(pk);
    for (Decl& d : pk.decls) {
      file_ = d.file;
      const ty::Object* fo = d.obj;
      if (fo == nullptr) {
        // init functions are not in defs' objects by name; build their signature from the tree.
        Fn& f = *d.fn;
        f.node = d.decl;
        f.recoverLabel = f.b.NewLabel();
        Block(f, d.decl->body->stmts);
        EmitReturn(f);
        if (f.defers) {
          f.b.Bind(f.recoverLabel);
          EmitReturn(f);
          f.b.SetRecover(f.recoverLabel);
        }
      } else {
        CompileBody(*d.fn, d.decl, d.decl->type, d.decl->recv, d.decl->body, fo, nullptr);
      }
      FinishFn(*d.fn);
    }
  }
  // The entry: each package's variables and init functions, imported
  // packages first; then main.
  Fn f(p_, "main.init");
  f.recoverLabel = f.b.NewLabel();
  CA(f, 0);
  for (Pkg& pk : pkgs) {
    enter(pk);
    for (const ty::Initializer& in : info_->init_order) {
      if (in.lhs.size() == 1) {
        const ty::Object* o = in.lhs[0];
        const rt::TypeDesc* d = Desc(o->type);
        V v = Value(f, in.rhs, d);
        int32_t p = Temp(f, T_.PointerTo(d));
        f.b.Emit(rt::op::GlobalAddr, p, 0, rt::AuxArg(globals_.at(o)));
        f.b.Emit(rt::op::Store, p, v.s, rt::AuxArg(d));
        continue;
      }
      // var a, b T = f(); var v, ok = m[k], x.(T), <-ch
      std::vector<std::pair<V, const rt::TypeDesc*>> outs = TupleValues(f, in.rhs);
      for (size_t i = 0; i < in.lhs.size(); ++i) {
        const ty::Object* o = in.lhs[i];
        auto g = globals_.find(o);
        if (g == globals_.end()) continue;  // _
        const rt::TypeDesc* d = Desc(o->type);
        V v = AsType(f, outs[i].first, outs[i].second, d);
        int32_t p = Temp(f, T_.PointerTo(d));
        f.b.Emit(rt::op::GlobalAddr, p, 0, rt::AuxArg(g->second));
        f.b.Emit(rt::op::Store, p, v.s, rt::AuxArg(d));
      }
    }
    for (rt::Func* in : pk.inits) EmitCA(f, rt::op::CallDirect, kCallArea, 0, rt::AuxArg(in), true, false);
  }
  if (mainObj == nullptr) throw Unsupported{{}, "function main is undeclared in the main package"};
  EmitCA(f, rt::op::CallDirect, kCallArea, 0, rt::AuxArg(funcs_.at(mainObj)), true, false);
  f.b.Emit(rt::op::Return, 0, 0);
  rt::Func* entry = FinishFn(f);
  MethodSets();
  return entry;
}

struct CompiledUnit final : Unit {
  CompiledUnit(rt::Program& p, const ty::Info& info, sx::Diagnostics& diags, const Options& o)
      : compiler(p, info, diags, o) {}
  rt::Func* entry() const override { return entry_; }
  Compiler compiler;  // holds the instructions' side data
  rt::Func* entry_ = nullptr;
};

}  // namespace

std::unique_ptr<Unit> Compile(rt::Program& prog, std::span<sx::File* const> files, const ty::Info& info,
                              sx::Diagnostics& diags, const Options& opts) {
  auto unit = std::make_unique<CompiledUnit>(prog, info, diags, opts);
  try {
    unit->entry_ = unit->compiler.Run(files);
    return unit;
  } catch (const Unsupported& u) {
    std::string file = std::string(unit->compiler.file());
    if (file.empty() && !files.empty()) file = std::string(files[0]->filename);
    diags.push_back(sx::Diagnostic{
        file, u.pos,
        u.what.ends_with("implementation") || u.what.ends_with("by this engine") || u.what.starts_with("function main")
            ? u.what
            : u.what + " not supported"});
    return nullptr;
  }
}

}  // namespace gointerp::compile
