// Goroutines, the program lock and channels at the runtime level: host
// threads calling into one program, cancellation reaching every goroutine.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "gointerp/runtime/interp.h"
#include "gointerp/runtime/ops.h"

namespace gointerp::runtime {
namespace {

using namespace op;  // NOLINT: the instruction set reads best unqualified

// Host threads, each with a task of its own, run a read-modify-write loop on
// one global variable at the same time as a goroutine does: the program
// lock makes every increment count.
TEST(GointerpRuntimeSched, HostThreadsAndGoroutinesTakeTurns) {
  Program p(Program::Options{size_t{1} << 14, 1000});
  const TypeDesc* I = p.types().Basic(Kind::Int);
  const TypeDesc* F = p.types().FuncOf({}, {}, false);
  Slot* counter = p.AddGlobal(I);
  constexpr int64_t kRounds = 20000;

  // func bump() { for i := 0; i < kRounds; i++ { *counter++ } }
  FuncBuilder b(p, "main.bump");
  int32_t i = b.Local(I), ptr = b.Local(p.types().PointerTo(I)), v = b.Local(I);
  b.Emit(GlobalAddr, ptr, 0, AuxArg(counter));
  auto top = b.NewLabel(), end = b.NewLabel();
  b.Bind(top);
  b.EmitJump(IntCompareJump(Cmp::Ge, Kind::Int, true), end, i, kRounds);
  b.Emit(LoadW, v, ptr);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), v, v, 1);
  b.Emit(StoreW, ptr, v);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), i, i, 1);
  b.EmitJump(Jump, top);
  b.Bind(end);
  b.Emit(Return, 0, 0);
  Func* bump = b.Finish();

  // func start() { go bump() }
  ClosureArg clo{bump, 0};
  FuncBuilder s(p, "main.start");
  int32_t fv = s.Local(F);
  s.Emit(MakeClosure, fv, 0, AuxArg(&clo));
  s.Emit(Go, fv);
  s.Emit(Return, 0, 0);
  Func* start = s.Finish();

  Slot none[1] = {};
  ASSERT_EQ(p.task().Call(start, none, none), Status::Ok);
  std::vector<std::thread> hosts;
  std::atomic<int> ok{0};
  for (int h = 0; h < 3; ++h) {
    hosts.emplace_back([&] {
      std::unique_ptr<Task> t = p.NewTask();
      Slot n[1] = {};
      if (t->Call(bump, n, n) == Status::Ok) ++ok;
    });
  }
  for (auto& h : hosts) h.join();
  p.StopGoroutines();  // after the goroutine ran to its end: nothing to stop
  EXPECT_EQ(ok.load(), 3);
  EXPECT_EQ(counter->i, 4 * kRounds);
}

// Cancelling the program from another thread ends a goroutine spinning in
// a loop, one blocked on a nil channel and main blocked on a receive; the
// program's objects are all released.
TEST(GointerpRuntimeSched, CancelEndsSpinningAndBlockedGoroutines) {
  Program p(Program::Options{size_t{1} << 14, 1000});
  const TypeDesc* I = p.types().Basic(Kind::Int);
  const TypeDesc* C = p.types().ChanOf(I);
  const TypeDesc* F = p.types().FuncOf({}, {}, false);
  std::atomic<int> started{0};
  Func* mark = p.NewNative(
      "host.started",
      [](Task*, Slot*, Slot*, const void* d) { ++*static_cast<std::atomic<int>*>(const_cast<void*>(d)); }, 0, 0, {},
      &started);

  FuncBuilder sb(p, "main.spin");
  int32_t sca = sb.CallArea(0);
  sb.Emit(CallDirect, sca, 0, AuxArg(mark));
  auto top = sb.NewLabel();
  sb.Bind(top);
  sb.EmitJump(Jump, top);
  Func* spin = sb.Finish();

  FuncBuilder nb(p, "main.block");
  int32_t nilc = nb.Local(C), v = nb.Local(I);
  int32_t nca = nb.CallArea(0);
  nb.Emit(CallDirect, nca, 0, AuxArg(mark));
  nb.Emit(ChanRecv, v, nilc, -1);
  nb.Emit(Return, 0, 0);
  Func* block = nb.Finish();

  ClosureArg spinClo{spin, 0}, blockClo{block, 0};
  FuncBuilder mb(p, "main.main");
  int32_t f1 = mb.Local(F), f2 = mb.Local(F), ch = mb.Local(C), got = mb.Local(I);
  mb.Emit(MakeClosure, f1, 0, AuxArg(&spinClo));
  mb.Emit(Go, f1);
  mb.Emit(MakeClosure, f2, 0, AuxArg(&blockClo));
  mb.Emit(Go, f2);
  mb.Emit(MakeChan, ch, -1, AuxArg(C));
  mb.Emit(ChanRecv, got, ch, -1);
  mb.Emit(Return, 0, 0);
  Func* mainFn = mb.Finish();

  std::thread canceller([&] {
    while (started.load() < 2) std::this_thread::yield();
    p.Cancel();
  });
  Slot none[1] = {};
  EXPECT_EQ(p.task().Call(mainFn, none, none), Status::Cancelled);
  canceller.join();
  EXPECT_EQ(p.task().FailureText(), "context canceled\n");
  p.StopGoroutines();
  EXPECT_EQ(p.heap().Live(), 0u);
}

// Threads waiting for the program lock spin only briefly before they sleep:
// main and a goroutine blocked on channels while another goroutine waits a
// second in a blocking native cost next to no CPU (a plugin waiting for
// events must not load its host). When the sleeper ends, nothing can wake
// the others: gc's deadlock. The bound is generous; unbounded spinning
// would cost about two CPU seconds.
TEST(GointerpRuntimeSched, BlockedTasksUseNoCpu) {
  Program p(Program::Options{size_t{1} << 14, 1000});
  const TypeDesc* I = p.types().Basic(Kind::Int);
  const TypeDesc* C = p.types().ChanOf(I);
  const TypeDesc* F = p.types().FuncOf({}, {}, false);
  Func* nap = p.NewNative(
      "host.nap",
      [](Task* t, Slot*, Slot*, const void*) {
        Sched::Blocking unlocked(t);
        std::this_thread::sleep_for(std::chrono::seconds(1));
      },
      0, 0, {}, nullptr);

  FuncBuilder nb(p, "main.napper");
  int32_t nca = nb.CallArea(0);
  nb.Emit(CallDirect, nca, 0, AuxArg(nap));
  nb.Emit(Return, 0, 0);
  Func* napper = nb.Finish();

  FuncBuilder bb(p, "main.block");
  int32_t nilc = bb.Local(C), v = bb.Local(I);
  bb.Emit(ChanRecv, v, nilc, -1);
  bb.Emit(Return, 0, 0);
  Func* block = bb.Finish();

  ClosureArg napClo{napper, 0}, blockClo{block, 0};
  FuncBuilder mb(p, "main.main");
  int32_t f1 = mb.Local(F), f2 = mb.Local(F), ch = mb.Local(C), got = mb.Local(I);
  mb.Emit(MakeClosure, f1, 0, AuxArg(&blockClo));
  mb.Emit(Go, f1);
  mb.Emit(MakeClosure, f2, 0, AuxArg(&napClo));
  mb.Emit(Go, f2);
  mb.Emit(MakeChan, ch, -1, AuxArg(C));
  mb.Emit(ChanRecv, got, ch, -1);
  mb.Emit(Return, 0, 0);
  Func* mainFn = mb.Finish();

  auto cpu = [] {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    auto d = [](const timeval& tv) { return std::chrono::seconds(tv.tv_sec) + std::chrono::microseconds(tv.tv_usec); };
    return d(ru.ru_utime) + d(ru.ru_stime);
  };
  const auto before = cpu();
  Slot none[1] = {};
  EXPECT_EQ(p.task().Call(mainFn, none, none), Status::Fatal);
  const auto used = cpu() - before;
  EXPECT_EQ(p.task().FailureText(), "fatal error: all goroutines are asleep - deadlock!\n");
  p.StopGoroutines();
  EXPECT_LT(used, std::chrono::milliseconds(400));
}

// Cancel from another thread, as the host's context does: the running loop
// stops at a backward jump.
TEST(GointerpRuntimeInterp, CancellationFromAnotherThread) {
  Program p(Program::Options{size_t{1} << 16, 20000});
  const TypeDesc* I = p.types().Basic(Kind::Int);
  std::atomic<bool> running{false};
  Func* started = p.NewNative(
      "host.started",
      [](Task*, Slot*, Slot*, const void* d) { static_cast<std::atomic<bool>*>(const_cast<void*>(d))->store(true); }, 0,
      0, {}, &running);
  FuncBuilder b(p, "main.spin");
  int32_t i = b.Local(I);
  int32_t ca = b.CallArea(0);
  b.Emit(CallDirect, ca, 0, AuxArg(started));
  auto top = b.NewLabel();
  b.Bind(top);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), i, i, 1);
  b.EmitJump(Jump, top);
  Func* spin = b.Finish();
  std::thread canceller([&] {
    while (!running.load()) std::this_thread::yield();
    p.Cancel();
  });
  Slot none[1] = {};
  std::vector<Slot> res(spin->resultSlots + 1);
  EXPECT_EQ(p.task().Call(spin, none, res.data()), Status::Cancelled);
  canceller.join();
  EXPECT_EQ(p.task().FailureText(), "context canceled\n");
}

}  // namespace
}  // namespace gointerp::runtime
