// gointerp/runtime/interp.h: compiled functions, the dispatch loop,
// programs and tasks.
//
// A function is a flat array of `Instr`s, each {handler, a, b, c}: `handler`
// is a C++ function specialised for its operand types, `a` and `b` are slot
// numbers of the current frame (or small immediates), `c` a 64-bit
// immediate, a third slot number or a pointer to side data. The loop is
//
//     while (ip) ip = ip->handler(task, ip);
//
// Jump targets are relative: a jump to `ip + ip->b`.
//
// Frames are windows of one contiguous slot stack. A frame holds the
// parameters at slots [0, paramSlots), then the function's own slots, then a
// call area where arguments for a callee are moved just before a call; the
// callee's frame starts there, so arguments become its parameters without a
// copy, and it leaves its results at its slots [0, resultSlots) when it
// returns. Go calls never recurse on the C++ stack.
//
// The contract with the code generator:
// - Every slot that can hold a reference is declared with its type
//   (`FuncBuilder::Local`), and only ever holds values of that type; the
//   frame's references are released when it is left (return or unwinding).
//   Slots are zeroed on entry.
// - The call area is not typed. Values are moved into it (`Move`, no
//   retain: ownership moves) only after everything that could panic for
//   that call, and the results are moved out right after the call returns.
// - Functions that defer end every return path with `RunDefers` before
//   `Return`, and name with `SetRecover` the epilogue where a recovered panic
//   resumes (it runs the remaining defers and returns the named results).
// - Backward jumps are plain `Jump`s (the builder turns them into jumps
//   that test for cancellation).
//
// Thread safety: see sched.h. A task runs interpreted code only while its
// thread holds the program's lock; the outermost `Task::Call` takes it (and
// gives it back on return), so host threads may call into a program at any
// time, each with a task of its own (`Program::NewTask`). `Program::Cancel`
// may be called from any thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gointerp/runtime/sched.h"
#include "gointerp/runtime/value.h"

namespace gointerp::runtime {

struct Instr;
using Handler = const Instr* (*)(Task* t, const Instr* ip);

struct Instr {
  Handler h;
  int32_t a;
  int32_t b;
  int64_t c;
};

template <class T>
inline const T* Aux(const Instr* ip) {
  return reinterpret_cast<const T*>(static_cast<intptr_t>(ip->c));
}
inline int64_t AuxArg(const void* p) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(p)); }

// A native function: arguments at `args` (owned by the caller: do not
// release them), results to be written (owned) at `results`. It raises a
// panic through the task's Panic* calls (taken up when it returns) and
// returns; when a Task::Call it makes into the program does not end Ok, it
// returns at once, and the panic or stop goes on from its frame.
using NativeFn = void (*)(Task* t, Slot* args, Slot* results, const void* data);

struct Func {
  std::string name;  // "main.f", "main.T.M", "main.f.func1"
  std::vector<Instr> code;
  uint32_t paramSlots = 0;
  uint32_t resultSlots = 0;
  uint32_t frameSlots = 0;          // params + locals + call area
  std::vector<RefSlot> refs;        // reference slots of the frame
  // The same split by kind (object slots; interface data words), made by
  // FuncBuilder::Finish for the release on return.
  std::vector<uint32_t> objRefs, ifaceRefs;
  int64_t recover = -1;             // instruction index of the recovery epilogue
  // A function that only calls another in its place: a defer statement's
  // thunk (the deferred function with the arguments bound at the
  // statement), a method value's or an interface method's wrapper. As in
  // Go, where such wrappers do not count as frames for recover, the
  // function it calls takes its frame's panic, so recover works in a method
  // or function deferred by name.
  bool wrapper = false;
  NativeFn native = nullptr;
  const void* nativeData = nullptr;
  const TypeDesc* type = nullptr;   // the signature, when known
  // A native's Go function of the same signature (in its package, named by
  // `slowName`) that it hands the calls it does not finish to: the native
  // keeps the common path, the Go body the rare ones (errors built in Go).
  std::string slowName;
  const Func* slow = nullptr;
  // Where the code came from (runtime.Caller and its kin): the source
  // file, and the line of each run of instructions as {first instruction,
  // line}, in order. Empty for natives and made-up functions.
  std::string file;
  std::vector<std::pair<uint32_t, uint32_t>> lines;

  // The source line of instruction `index` (0 when unknown).
  uint32_t LineAt(size_t index) const;
};

// Where a panic stands.
struct PanicRec {
  Slot value[2];  // an interface value (owned)
  bool recovered = false;
  bool aborted = false;
  bool sigsegv = false;  // a nil dereference (gc prints a signal line)
  std::string text;      // the value as printed, filled when the panic escapes
};

// How a Call ended. A program whose main ends Panicked or Fatal exits with
// status 2 after writing FailureText to standard error, as gc's do.
enum class Status { Ok, Panicked, Fatal, Cancelled };

class Program;

// One program's thread of execution: the slot stack and the call frames.
class Task {
 public:
  struct CallInfo {
    const Func* fn;
    const Instr* ret;   // where the caller resumes
    Slot* base;
    Object* closure;    // retained for the call
    uint32_t deferBase;
    int32_t panicIdx;   // >= 0: a deferred call run by panic number panicIdx
    bool entry;         // the first frame of one Run
  };

  Task(Program& p, size_t stackSlots, size_t maxFrames);
  ~Task();
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  // Calls `fn` (or the closure `clo`, which supplies fn) with `args` (copied,
  // retained), leaving its results (owned by the caller) in `results`. Calls
  // from native functions re-enter the loop.
  Status Call(const Func* fn, const Slot* args, Slot* results, Object* clo = nullptr);
  Status CallClosure(Object* clo, const Slot* args, Slot* results) {
    return Call(static_cast<const Func*>(clo->slots()[0].cp), args, results, clo);
  }

  // The failure of the last Call that did not return Ok: the panic chain as
  // gc prints it ("panic: ...\n" lines, "[recovered]" marks), or the fatal
  // error's text. Empty after Ok.
  std::string FailureText() const { return failure_; }
  // The panic value of the last panicking Call (an interface), handed to
  // the caller (owned), or nil. The next Call drops a value not taken.
  void TakePanicValue(Slot out[2]);
  // Makes a task whose run ended normally as new, for another goroutine:
  // its stack and frames keep their mappings (Enter zeroes what a frame
  // uses).
  void Reset();

  // ---- used by handlers ----
  Slot* base;
  CallInfo* ci;
  Program& prog;
  Heap& heap;
  Types& types;
  Sched& sched;
  const std::atomic<uint32_t>* attn;  // the program's attention word (sched.h)
  SchedNode node;
  // Set by a native that leaves its call to its Go fallback (Func::slow):
  // when the native returns, the fallback runs in its place, as a call of
  // the same arguments to the same place.
  bool toSlow = false;
  // Three words a native package may keep on the task between its calls,
  // e.g. a type it derived from another: {its own tag, key, value}. The
  // task lives no longer than the program's types. Whoever finds another
  // tag in the first word takes the words over.
  const void* nativeMemo[3] = {};
  // The closure a native function was reached through (a func value made
  // over it), while its call begins; null for a direct call. A native
  // reads it before it calls anything.
  Object* nativeClosure = nullptr;

  // At a safepoint whose attention word was not zero: yields the lock when
  // others wait; false (status set) when the task must stop.
  bool Safepoint();
  // The task must stop: the program ended (the failure text it ended with,
  // Status::Fatal; Cancelled when it was stopped without one) or was
  // cancelled. Returns null.
  const Instr* Stop();

  // Starts a panic with `value` (an owned interface value); returns where
  // the loop continues (a deferred call, or null to leave Run).
  const Instr* Panic(Slot value[2], bool sigsegv = false);
  // Runtime errors, with gc's texts.
  const Instr* PanicRuntime(std::string_view msg);   // "runtime error: " + msg, boundsError
  const Instr* PanicIndex(int64_t i, uint64_t len);
  // A bounds error from gc's form ("slice bounds out of range [:%x] with
  // capacity %y"), "runtime error: " prefixed.
  const Instr* PanicSlice(std::string_view form, int64_t x, int64_t y);
  const Instr* PanicNil();
  const Instr* PanicDivide();
  const Instr* PanicPlain(std::string_view msg);     // "assignment to entry in nil map"
  const Instr* PanicAssert(const TypeDesc* iface, const TypeDesc* have, const TypeDesc* want, std::string_view missing);
  const Instr* PanicUncomparable(const TypeDesc* t, bool hash);
  // Ends the task at once without running deferred calls.
  const Instr* Fatal(std::string msg);
  const Instr* Cancelled();

  // Frames: enter `fn` with its frame at `nb` (arguments already there);
  // returns its first instruction, or the stack-overflow outcome.
  const Instr* Enter(const Func* fn, Slot* nb, const Instr* ret, Object* clo);
  const Instr* Leave(const Instr* ip, uint32_t resStart, uint32_t resCount);
  const Instr* CallNative(const Func* fn, Slot* nb, const Instr* next, bool entry = false);
  const Instr* Unwind();
  const Instr* AfterPanicDefer();
  const Instr* RunDefers(const Instr* ip);
  void PushDefer(Object* closure) { defers_.push_back(closure); }
  // recover(): the current panic's value when called by a deferred call
  // that a panic runs, else nil.
  void Recover(Slot out[2]);

  std::vector<PanicRec> panics;
  Status status = Status::Ok;
  // The task's first frame (below every call; `ci` is the current one).
  const CallInfo* bottom() const { return frames_.get(); }

 private:
  void PopFrame();
  void Escaped();
  std::string PanicText(PanicRec& p);

  int inNative_ = 0;
  bool pending_ = false;
  bool pendingSegv_ = false;
  Slot pendingValue_[2] = {};

  std::unique_ptr<Slot, void (*)(void*)> stack_;
  size_t stackSlots_;
  std::unique_ptr<CallInfo, void (*)(void*)> frames_;
  size_t maxFrames_;
  std::vector<Object*> defers_;
  std::string failure_;
  Slot panicValue_[2] = {};
};

// A program: its types, heap, functions, globals and task. Destroying it
// frees everything it allocated.
class Program {
 public:
  struct Options {
    size_t stackSlots = size_t{1} << 20;  // 8 MiB of slots
    size_t maxFrames = 100000;
  };
  Program();
  explicit Program(Options o);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Types& types() { return *types_; }
  Heap& heap() { return *heap_; }
  Task& task() { return *task_; }
  Sched& sched() { return *sched_; }
  const Options& options() const { return opts_; }
  // A task for a host thread calling into the program beside the others.
  std::unique_ptr<Task> NewTask() { return std::make_unique<Task>(*this, opts_.stackSlots, opts_.maxFrames); }
  // Ends every goroutine of the program and waits for their threads (main
  // returned). Any thread not holding the program's lock; also done when
  // the program is destroyed.
  void StopGoroutines() { sched_->StopAll(); }

  Func* NewFunc(std::string name);
  Func* NewNative(std::string name, NativeFn fn, uint32_t paramSlots, uint32_t resultSlots,
                  std::vector<RefSlot> paramRefs, const void* data = nullptr);
  // Program-lifetime storage for literal bytes (the operand of ConstStr).
  const std::string_view* Literal(std::string_view s);
  // A global variable of type `t`: zeroed slots at a fixed address for the
  // program's life (reach it with op::GlobalAddr). What it references goes
  // with the heap.
  Slot* AddGlobal(const TypeDesc* t);
  // Releases what every global variable references and zeroes them, so
  // that a program stopped for good (its goroutines ended: StopGoroutines)
  // gives back the memory only they held before it is destroyed. Holding
  // the program's lock; code of the program that still runs to its end
  // finds zero values.
  void ReleaseGlobals();
  // Whether the pointer at `ptr` (address, owner) points at an int8 that
  // has a slot to itself (Int8HasSlot): a struct field in a heap object or
  // a global, or a map's value.
  bool PointsAtInt8Slot(const Slot* ptr);
  // The function whose code holds the address `pc` (an instruction of it,
  // or for a native the Func itself), or null. Never reads through pc.
  const Func* FuncAt(uintptr_t pc);

  // Cancels the running program: it stops at the next call or backward jump
  // with Status::Cancelled. Any thread.
  void Cancel() { sched_->Cancel(); }
  void ResetCancel() { sched_->ResetCancel(); }

  // The sink of the print builtins (standard error by default).
  std::function<void(std::string_view)> print;
  // The sink of the os package's standard output and error (fd 1 and 2);
  // when empty, they write to `print`.
  std::function<void(int fd, std::string_view)> output;
  // The status os.Exit asked for (-1: not called); the task then ends
  // Fatal with "exit status N" without running deferred calls.
  int exitCode = -1;
  // os.Args: the program's name, then its arguments (set before it runs).
  std::vector<std::string> args;

  // Types of runtime error values (Error() is their message).
  const TypeDesc* boundsErrorType() const { return boundsError_; }
  const TypeDesc* errorStringType() const { return errorString_; }
  const TypeDesc* plainErrorType() const { return plainError_; }
  const TypeDesc* assertErrorType() const { return assertError_; }
  const TypeDesc* errorType() const { return error_; }
  const TypeDesc* stringType() const { return types_->Basic(Kind::String); }

 private:
  void MakeRuntimeTypes();
  std::unique_ptr<Types> types_;
  std::unique_ptr<Heap> heap_;
  std::vector<std::unique_ptr<Func>> funcs_;
  std::deque<std::string> literals_;
  std::deque<std::string_view> views_;
  std::vector<std::unique_ptr<Slot[]>> globals_;
  std::vector<const TypeDesc*> globalTypes_;
  // The globals by address (for PointsAtInt8Slot), made when first needed
  // and again after globals were added.
  std::vector<std::pair<uintptr_t, size_t>> globalsByAddr_;
  // The functions by the addresses of their code (for FuncAt): {first
  // address, one past the last, function}, made when first needed and again
  // after functions were added.
  struct CodeRange {
    uintptr_t lo, hi;
    const Func* fn;
  };
  std::vector<CodeRange> funcsByAddr_;
  size_t funcsIndexed_ = 0;
  Options opts_;
  std::unique_ptr<Sched> sched_;
  std::unique_ptr<Task> task_;
  const TypeDesc* boundsError_ = nullptr;
  const TypeDesc* errorString_ = nullptr;
  const TypeDesc* plainError_ = nullptr;
  const TypeDesc* assertError_ = nullptr;
  const TypeDesc* error_ = nullptr;
};

// Assembles one function. Slots are allocated in order: parameters first
// (`Param`), then locals and temporaries (`Local`); the call area is the
// largest `CallArea` requested, placed after every local.
class FuncBuilder {
 public:
  struct Label {
    int32_t id;
  };
  FuncBuilder(Program& p, std::string name);

  // Slots for a parameter / local of type `t`; returns the first slot.
  int32_t Param(const TypeDesc* t);
  int32_t Local(const TypeDesc* t);
  // A slot holding a bare object reference (a map iterator; a boxed
  // receiver's data word).
  int32_t ObjLocal();
  int32_t ObjParam();
  // Declares the result slots count (results are returned from any slots).
  void Results(uint32_t slots) { fn_->resultSlots = slots; }
  // The first slot of the call area; its size is at least `slots` (a
  // callee's max(paramSlots, resultSlots)). Valid after all locals.
  int32_t CallArea(uint32_t slots);

  Label NewLabel();
  void Bind(Label l);
  void SetRecover(Label l);
  // Emits {h, a, b, c}; returns its index.
  size_t Emit(Handler h, int32_t a = 0, int32_t b = 0, int64_t c = 0);
  // Emits a jump-like instruction whose target (field b) is `l`.
  size_t EmitJump(Handler h, Label l, int32_t a = 0, int64_t c = 0);
  size_t Here() const { return fn_->code.size(); }
  // The source line of the instructions emitted from now on (0: none);
  // `file` is kept the first time one is given.
  void SetLine(std::string_view file, uint32_t line);
  uint32_t line() const { return line_; }
  // Sets the line for a scope (a statement, a call), the one before coming
  // back at its end.
  class LineScope {
   public:
    LineScope(FuncBuilder& b, std::string_view file, uint32_t line) : b_(b), prev_(b.line()) {
      if (line != 0) b.SetLine(file, line);
    }
    ~LineScope() {
      if (prev_ != 0) b_.SetLine({}, prev_);
    }
    LineScope(const LineScope&) = delete;
    LineScope& operator=(const LineScope&) = delete;

   private:
    FuncBuilder& b_;
    uint32_t prev_;
  };

  // Resolves labels and returns the function (owned by the program).
  Func* Finish();
  Func* func() { return fn_; }

 private:
  Program& p_;
  Func* fn_;
  uint32_t next_ = 0;
  uint32_t callArea_ = 0;
  bool params_ = true;
  std::vector<int64_t> labels_;
  std::vector<std::pair<size_t, int32_t>> fixups_;
  int32_t recoverLabel_ = -1;
  uint32_t line_ = 0;
};

}  // namespace gointerp::runtime
