// gointerp/compile/compiler.h: the compiler's state and the lowering of
// each construct (private to compile/).
//
// One `Compiler` lowers a program. Its member functions are spread over
// files by construct, as the checker's are in types/ (the same file name
// where the checker has one):
//
//   compile.cpp      the driver: packages, functions, the entry function
//   emit.h/.cpp      how instructions are emitted (frame slots, call area,
//                    ownership moves, fix-ups): free functions on `Fn`
//   type.cpp         runtime type descriptors of the checker's types
//   escape.cpp       which local variables live in heap cells
//   decl.cpp         local and package variable declarations
//   func.cpp         function bodies, returns, function literals
//   stmt.cpp         statements and control flow
//   order.cpp        the order in which a statement's operands are evaluated
//   assign.cpp       assignments and the places they store to
//   expr.cpp         expressions: operands, operators, index, selector,
//                    address, composite literals, assertions
//   call.cpp         calls, go and defer, method values
//   builtins.cpp     builtin function calls
//   conversions.cpp  conversions
//   chan.cpp         send, receive and select
//   methodset.cpp    method sets and the wrappers they are made of
//
// Faults are thrown as `Unsupported` (emit.h) and reported by `Compile`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "gointerp/compile/compile.h"
#include "gointerp/compile/emit.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/runtime/ops.h"
#include "gointerp/syntax/ast.h"
#include "gointerp/types/checker.h"

namespace gointerp::compile::internal {

class Compiler {
 public:
  Compiler(rt::Program& p, const ty::Info& info, sx::Diagnostics& diags, const Options& o)
      : p_(p), T_(p.types()), info_(&info), diags_(diags), opts_(o) {}

  rt::Func* Run(std::span<sx::File* const> files);
  // The file being compiled (where a fault was found).
  std::string_view file() const { return file_; }

 private:
  [[noreturn]] void Fail(const sx::Node* n, std::string what) { throw Unsupported{sx::StartPos(n), std::move(what)}; }

  // ---- what the checker recorded
  const ty::TypeAndValue* TV(const sx::Expr* e) const {
    auto it = info_->types.find(e);
    return it == info_->types.end() ? nullptr : &it->second;
  }
  const ty::Type* TypeOf(const sx::Expr* e) {
    const ty::TypeAndValue* tv = TV(e);
    if (tv == nullptr) Fail(e, "expression");
    return ty::Default(tv->type);
  }
  const ty::Object* ObjOf(const sx::NameExpr* n) const {
    if (auto it = info_->uses.find(n); it != info_->uses.end()) return it->second;
    if (auto it = info_->defs.find(n); it != info_->defs.end()) return it->second;
    return nullptr;
  }
  bool IsNil(const sx::Expr* e) const {
    const ty::TypeAndValue* tv = TV(e);
    return tv != nullptr && ty::AsBasic(tv->type) != nullptr &&
           ty::AsBasic(tv->type)->basic == ty::BasicKind::UntypedNil;
  }
  // Side data an instruction points to (its aux operand), kept as long as
  // the compiled unit.
  template <class T>
  int64_t Keep(T v) {
    auto p = std::make_shared<T>(std::move(v));
    keep_.push_back(p);
    return rt::AuxArg(p.get());
  }

  // ---- types (type.cpp)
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

  // ---- escape analysis (escape.cpp)
  void FindEscapes(const sx::Node* n);

  // ---- declarations (decl.cpp)
  void DeclareVar(Fn& f, const ty::Object* obj, int32_t init = -1);
  // var declarations in a function body.
  void VarDecls(Fn& f, const sx::DeclStmt* s);
  // The current package's variables, initialized in the checker's order,
  // by the entry function f.
  void PackageVars(Fn& f);

  // ---- functions (func.cpp)
  void CompileBody(Fn& f, const sx::Node* node, const sx::FuncType* ftype, const sx::Field* recv,
                   const sx::BlockStmt* body, const ty::Object* fnObj, const std::vector<const ty::Object*>* caps);
  void Return(Fn& f, const sx::ReturnStmt* s);
  void EmitReturn(Fn& f);
  V FuncLit(Fn& f, const sx::FuncLit* e);

  // ---- statements (stmt.cpp)
  void Block(Fn& f, sx::List<sx::Stmt> list);
  void Stmt(Fn& f, const sx::Stmt* s);
  void Stmt1(Fn& f, const sx::Stmt* s);
  void If(Fn& f, const sx::IfStmt* s);
  void For(Fn& f, sx::ForStmt* s, const sx::Stmt* label);
  void Range(Fn& f, sx::ForStmt* s, const sx::RangeClause* r);
  void Switch(Fn& f, sx::SwitchStmt* s);
  void TypeSwitch(Fn& f, sx::SwitchStmt* s);

  // ---- evaluation order (order.cpp)
  // Whether evaluating e calls a function or receives (what gc evaluates
  // first, in order, before the other operands of a statement); with
  // `bound`, what the statement has evaluated already does not count.
  bool HasCall(const sx::Expr* e, const Fn* bound = nullptr) const;
  // gc evaluates a statement's function calls, receives, slice expressions
  // and type assertions to types an interface does not hold in its data
  // word as is (all but pointers, maps, channels, funcs and one-element
  // wrappers of them) first, in order, then the rest of its operands (so
  // their panics come first too): Hoist evaluates those within e (e itself
  // too when `self`) into temporaries that the statement's code then reads
  // (Fn::bound). Not within function literals or the operands of && and
  // ||, which are evaluated in place.
  void Hoist(Fn& f, const sx::Expr* e, bool self);
  bool PointerShaped(const ty::Type* t) const;
  // Whether e holds an operation that may panic (an index, a slice, an
  // assertion, a division, a dereference): gc evaluates call arguments
  // holding one before the call's own checks.
  bool MayPanic(const sx::Expr* e) const;

  // ---- assignments (assign.cpp)
  void Assign(Fn& f, const sx::AssignStmt* s);
  // For a left side of `:=`: declares the variable `l` newly defines, holding
  // the value in `slot`; false when `l` names a variable declared before.
  bool DeclaresNew(Fn& f, const sx::Expr* l, int32_t slot);
  // lhs = v, v of type d.
  void AssignTo(Fn& f, const sx::Expr* lhs, V v, const rt::TypeDesc* d) {
    Place p = PlaceOf(f, lhs);
    AssignPlace(f, p, v, d);
  }
  // Address steps not made yet: a field's offset (FieldAddr, which checks
  // for nil), an element of a slice (SliceElemAddr) or of an array through
  // a pointer (ArrayElemAddr), each from the previous step's result.
  struct AddrStep {
    enum Op { Field, SliceElem, ArrayElem } op;
    int64_t off;                     // Field: the field's offset
    V idx{-1, false};                // the element's index (an integer in one slot)
    const rt::TypeDesc* ed;          // the element's type
    uint64_t len;                    // ArrayElem: the array's length
  };
  struct AddrTail {
    const rt::TypeDesc* base = nullptr;  // the type of the value the first step starts from
    std::vector<AddrStep> steps;
  };
  // The left side of an assignment and its operands: the map or slice and
  // the index, or the pointer stored through. As gc orders them, operands
  // holding calls or receives are evaluated first (the calls of every left
  // side, then those of the right sides, left to right); the others after
  // the right sides, just before the assignment (in a multi-value
  // assignment, before the first of them, into temporaries of their own;
  // a place's own nil and bounds checks are still made as it is stored).
  struct Place {
    const sx::Expr* e;
    int kind;  // 0 a variable or a part of one in the frame, 1 map element, 2 slice element,
               // 3 through a pointer, 4 array element in the frame
    const rt::TypeDesc* d;  // the type stored; null for the blank identifier
    V a{-1, false}, b{-1, false};
    AddrTail tail;  // kind 3: the steps from a to the pointer stored through
  };
  Place PlaceOf(Fn& f, const sx::Expr* lhs);
  // Evaluates the operands of p not evaluated yet (only those holding calls
  // when `callsOnly`), into temporaries of their own when `owned`.
  void PlaceOperands(Fn& f, Place& p, bool callsOnly, bool owned);
  // A multi-value assignment of as many right sides as places.
  void MultiAssign(Fn& f, const sx::AssignStmt* s, std::vector<Place>& places, const std::vector<const sx::Expr*>& rhs);
  // The value at p (its operands evaluated).
  V LoadPlace(Fn& f, Place& p);
  // Stores v, of type d, at p, converted to p's type.
  void AssignPlace(Fn& f, Place& p, V v, const rt::TypeDesc* d);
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

  // ---- expressions (expr.cpp)
  V Expr(Fn& f, const sx::Expr* e, int32_t hint = -1);
  V Const(Fn& f, const ty::Type* t, const ty::constant::Value& v, int32_t hint, const sx::Node* at);
  V Ident(Fn& f, const sx::NameExpr* e);
  // A declared function as a func value.
  V FuncValue(Fn& f, const sx::Expr* e, const ty::Object* o);
  V Binary(Fn& f, const sx::Operation* e, int32_t hint);
  rt::op::IntOp IntOpOf(Fn& f, const sx::Node* at, Op op);
  // dst = a op b for operands of kind k (shift counts of kind `countKind`).
  void Arith(Fn& f, const sx::Node* at, Op op, Kind k, int32_t dst, int32_t a, int32_t b, Kind countKind);
  V Compare(Fn& f, Op op, const sx::Expr* x, const sx::Expr* y, int32_t dst);
  void Cond(Fn& f, const sx::Expr* e, rt::FuncBuilder::Label target, bool jumpIf);
  V Unary(Fn& f, const sx::Operation* e, int32_t hint);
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
  V Index(Fn& f, const sx::IndexExpr* e, int32_t hint, int32_t ok = -1);
  // Whether the array operand `x` of an index is addressable through a
  // pointer (indexed in place).
  bool ArrayInPlace(const sx::Expr* x);
  V SliceX(Fn& f, const sx::SliceExpr* e);
  V Selector(Fn& f, const sx::SelectorExpr* e);
  // A pointer to an addressable expression. With `tail`, the last steps
  // that only check and offset (field offsets, elements of slices and
  // arrays, after the last pointer read on the way) are not made but left
  // in tail, to be made from the value returned by FinishAddr.
  V Addr(Fn& f, const sx::Expr* e, AddrTail* tail = nullptr);
  V FinishAddr(Fn& f, V p, AddrTail& tail);
  // A composite literal's value in a temporary of its own. `movedOut`: the
  // caller moves the value out whole (NewMove), so the temporary is zero
  // every time the literal is evaluated (as the frame starts it) and needs
  // no clearing first.
  V Composite(Fn& f, const sx::CompositeLit* e, const ty::Type* t, bool movedOut = false);
  V Assert(Fn& f, const sx::AssertExpr* e, int32_t ok);

  // ---- calls (call.cpp)
  V Call(Fn& f, const sx::CallExpr* e, int32_t hint, bool multi = false);
  // What a call calls: a declared function (direct), a func value (fnv),
  // or a method of an interface value (iface); with the receiver of a
  // declared method, evaluated.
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
  Callee Target(Fn& f, const sx::Node* e, const sx::Expr* fun);
  // A call's arguments (the receiver first), converted to the parameters' types.
  std::vector<std::pair<V, const rt::TypeDesc*>> CollectArgs(Fn& f, const sx::CallExpr* e, const ty::Signature* sig,
                                                             bool hasRecv, V recv, const rt::TypeDesc* recvDesc);
  // A call's arguments moved into the call area from slot `firstSlot` on;
  // `total` is the slot after the last.
  void Args(Fn& f, const sx::CallExpr* e, const ty::Signature* sig, uint32_t firstSlot, bool hasRecv, V recv,
            const rt::TypeDesc* recvDesc, uint32_t* total);
  void DeferCall(Fn& f, const sx::CallExpr* e, bool go = false);
  V MethodValue(Fn& f, const sx::SelectorExpr* e, const ty::Selection& sel);
  // Wrappers: the parameters after the receiver, and the call that moves
  // them (after `off` receiver slots) to `target` and returns its results.
  struct WrapSig {
    std::vector<std::pair<int32_t, const rt::TypeDesc*>> ps;
    std::vector<const rt::TypeDesc*> rts;
    uint32_t res = 0;
  };
  // A method value in `r`: a closure over a cell holding the receiver
  // `recv` (of type rd), whose code `tail` ends with the call.
  V BoundMethod(Fn& f, const sx::SelectorExpr* e, int32_t r, const rt::TypeDesc* rd, int32_t recv,
                const std::function<rt::Func*(Fn& g, const WrapSig& w, int32_t v)>& tail);

  // ---- builtins (builtins.cpp)
  V Builtin(Fn& f, const sx::CallExpr* e, ty::BuiltinId id, int32_t hint);
  // Makes `s` a slice of n elements of type ed, each the value elem(i)
  // gives (evaluated in order); leaves s nil when n is 0.
  void FillSlice(Fn& f, int32_t s, const rt::TypeDesc* ed, size_t n, const std::function<V(size_t)>& elem);

  // ---- conversions (conversions.cpp)
  V Convert(Fn& f, const sx::Expr* x, const ty::Type* to, int32_t hint, const sx::Node* at);

  // ---- channels and select (chan.cpp)
  void Send(Fn& f, const sx::SendStmt* s);
  void Select(Fn& f, sx::SelectStmt* s);
  // <-ch into a fresh temporary of the element type; ok into `ok` unless -1.
  V Recv(Fn& f, const sx::Expr* ch, int32_t ok);
  // The receive operand of `<-ch`, or null.
  static const sx::Operation* AsRecv(const sx::Expr* e);

  // ---- method sets and wrappers (methodset.cpp)
  // Method sets of the named types and pointers to them, with the
  // wrappers that take an interface's data word as the receiver.
  void MethodSets();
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
  // `n` is a named type or a struct type without a name.
  std::vector<Promoted> PromotedMethods(const ty::Type* n);
  void SetPromoted(const rt::TypeDesc* d, const std::string& prefix, const std::string& tn,
                   const std::vector<Promoted>& promoted, std::vector<rt::Method>& vs, std::vector<rt::Method>& ps);

  rt::Program& p_;
  rt::Types& T_;
  const ty::Info* info_;  // the package being compiled
  sx::Diagnostics& diags_;
  Options opts_;
  std::unordered_map<const ty::Type*, const rt::TypeDesc*> descs_;
  // Instances of generic types made by different checkers (a package's and
  // the program's) are identical when their type arguments are: one of
  // them stands for all (Canonical), so that they share a descriptor.
  std::unordered_map<const ty::Named*, std::vector<const ty::Named*>> instances_;
  const ty::Type* Canonical(const ty::Type* t);
  // A named type's name as reflection shows it ("Pointer[main.T]").
  std::string NamedName(const ty::Named* n);
  // The package path of a named type's declaration, or empty.
  std::string_view NamedPath(const ty::Named* n);
  // The path of the package that declares each named type.
  std::unordered_map<const ty::Type*, std::string> namedPaths_;
  // Send-only and receive-only channel types by their bidirectional twin:
  // the same channel under another type (its own identity in interfaces,
  // its own name for %T).
  std::map<std::pair<const rt::TypeDesc*, ty::ChanDir>, const rt::TypeDesc*> dirChans_;
  std::unordered_set<const ty::Object*> escapes_;
  std::unordered_map<const ty::Object*, rt::Func*> funcs_;
  std::unordered_map<const ty::Object*, rt::Slot*> globals_;
  std::vector<std::shared_ptr<void>> keep_;
  int litCount_ = 0;  // numbers the function literals and wrappers of a program
  std::string_view file_;
  // Bodiless functions of imported packages that have no native yet, by
  // their full name: a fault where they are used.
  std::unordered_map<const ty::Object*, std::string> unoffered_;
  void Unoffered(const sx::Node* at, const ty::Object* o) {
    if (auto it = unoffered_.find(ty::OriginOf(o)); it != unoffered_.end())
      throw Unsupported{sx::StartPos(at), it->second + " is not offered by this engine"};
  }
};

}  // namespace gointerp::compile::internal
