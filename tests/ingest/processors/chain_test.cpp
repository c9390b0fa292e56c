/*
 * Tests ProcessorSet, which runs entries through its preprocessors in the order they were added
 * and then hands the result to a writer. The tests check that entries go straight to the writer
 * when there are no preprocessors, that the result keeps the caller's form (single entries or
 * lists), and how throws, plugin faults and plain errors are handled. They also cover calls that
 * are refused, the cascade in Close where each preprocessor's flushed entries run through the rest
 * of the chain, how Close joins its errors, and whether preprocessors see the caller's context.
 * Chain gives each test a FakeWriter and a shared EventLog, and `call` reaches the set's four
 * entry points through a single switch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/gofmt.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/plugin/fault.h"
#include "ingest/processors/processors.h"
#include "support/assert_ok.h"

namespace ingest::processors {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using namespace ingest::processors::testing;

// The four ways into a set.
enum class Call { kProcess, kProcessContext, kBatch, kBatchContext };

// The single-entry forms get the first entry, or nullptr when the list is empty; RefusedCalls uses
// that null to reach ErrInvalidEntry.
core::Error call(ProcessorSet& s, Call c, std::vector<EntryPtr> ents) {
  switch (c) {
    case Call::kProcess:
      return s.Process(ents.empty() ? nullptr : ents.front());
    case Call::kProcessContext:
      return s.ProcessContext(ents.empty() ? nullptr : ents.front(), core::Context::Background());
    case Call::kBatch:
      return s.ProcessBatch(std::move(ents));
    case Call::kBatchContext:
      return s.ProcessBatchContext(std::move(ents), core::Context::Background());
  }
  return {};
}

// A set writing into a fresh FakeWriter, with the given preprocessors.
struct Chain {
  // `w` and `log` must be declared before `set`, because `set{w}` is initialized in declaration
  // order and needs the writer to exist already.
  std::shared_ptr<FakeWriter> w = std::make_shared<FakeWriter>();
  std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
  ProcessorSet set{w};
  // These raw pointers stay valid only while `set` lives, since the set owns each FnProc after
  // AddProcessor.
  std::vector<FnProc*> procs;

  FnProc& add(const std::string& name, FnProc::ProcessFn fn) {
    auto p = std::make_unique<FnProc>(name, std::move(fn), log);
    procs.push_back(p.get());
    set.AddProcessor(std::move(p));
    return *procs.back();
  }
};

TEST(ProcessorSet, WithoutPreprocessorsWritesStraightThrough) {
  struct Case {
    const char* name;
    Call call;
    int entries;
    const char* op;
  } cases[] = {
      {"Process", Call::kProcess, 1, "WriteEntry"},
      {"ProcessContext", Call::kProcessContext, 1, "WriteEntryContext"},
      {"ProcessBatch of one still a batch", Call::kBatch, 1, "WriteBatch"},
      {"ProcessBatch of three", Call::kBatch, 3, "WriteBatch"},
      // A list stays a list even of one: lists and single entries take
      // separate queues in the muxer, which would reorder them.
      {"ProcessBatchContext of one still a batch", Call::kBatchContext, 1, "WriteBatchContext"},
      {"ProcessBatchContext of three", Call::kBatchContext, 3, "WriteBatchContext"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chain ch;
    std::vector<EntryPtr> ents;
    for (int i = 0; i < c.entries; ++i) ents.push_back(makeEntry("e" + std::to_string(i)));
    ASSERT_OK(call(ch.set, c.call, ents));
    auto calls = ch.w->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, c.op);
    ASSERT_EQ(calls[0].ents.size(), ents.size());
    // Comparing pointers shows that the writer receives the caller's own entries, not copies.
    for (size_t i = 0; i < ents.size(); ++i) EXPECT_EQ(calls[0].ents[i], ents[i]) << "entries are not copied";
    // Without preprocessors the set reports itself as not enabled, yet it still writes.
    EXPECT_FALSE(ch.set.Enabled());
    EXPECT_EQ(ch.set.Count(), 0u);
  }
}

// A result is written the way its caller hands entries on: a single
// entry's result entry by entry, a list's result as one list of any size.
// The muxer keeps single entries and lists in separate queues, so writing
// a single entry's split result as a list could let it overtake entries
// the caller handed on before it.
TEST(ProcessorSet, ResultIsWrittenAsTheCallerWrites) {
  struct Case {
    const char* name;
    Call call;
    int copies;  // what one input entry becomes
    const char* op;
    size_t writes;  // calls on the writer
  } cases[] = {
      {"one entry", Call::kProcess, 1, "WriteEntry", 1},
      {"one entry, context", Call::kProcessContext, 1, "WriteEntryContext", 1},
      {"three from one", Call::kProcess, 3, "WriteEntry", 3},
      {"three from one, context", Call::kProcessContext, 3, "WriteEntryContext", 3},
      {"none from one: nothing written", Call::kProcess, 0, "", 0},
      {"none from a list: an empty list", Call::kBatchContext, 0, "WriteBatchContext", 1},
      {"list of one that stays one", Call::kBatch, 1, "WriteBatch", 1},
      {"list of one that becomes three, context", Call::kBatchContext, 3, "WriteBatchContext", 1},
  };
  // Each case turns one input entry into `copies` entries. For example, Process with three copies
  // gives three WriteEntry calls of one entry each. A dropped single entry writes nothing, while a
  // dropped list still writes one empty list.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chain ch;
    ch.add("a", c.copies == 0 ? dropAll() : split(c.copies));
    ASSERT_OK(call(ch.set, c.call, {makeEntry("x")}));
    auto calls = ch.w->calls();
    ASSERT_EQ(calls.size(), c.writes);
    size_t written = 0;
    for (const auto& w : calls) {
      EXPECT_EQ(w.op, c.op);
      written += w.ents.size();
    }
    EXPECT_EQ(written, static_cast<size_t>(c.copies));
  }
}

TEST(ProcessorSet, PreprocessorsRunInOrderOnTheSameEntries) {
  Chain ch;
  ch.add("a", appendData("-a"));
  ch.add("b", appendData("-b"));
  ch.add("c", appendData("-c"));
  auto e = makeEntry("x");
  ASSERT_OK(ch.set.Process(e));
  EXPECT_THAT(ch.log->get(), ElementsAre("a.process", "b.process", "c.process"));
  EXPECT_THAT(ch.w->written(), ElementsAre("x-a-b-c"));
  // Because the entry is changed in place, the writer gets the very pointer the caller passed in.
  EXPECT_EQ(ch.w->calls()[0].ents[0], e) << "the entry itself travels, changed in place";
  EXPECT_TRUE(ch.set.Enabled());
  EXPECT_EQ(ch.set.Count(), 3u);
}

TEST(ProcessorSet, RetagThroughTheTagger) {
  Chain ch;
  // FakeWriter is also the Tagger, so "default" becomes tag 0 and "routed" becomes tag 1 when the
  // preprocessor negotiates it.
  std::shared_ptr<Tagger> tagger = ch.w;
  ASSERT_OK(tagger->NegotiateTag("default").err);
  ch.add("retag", [tagger](std::vector<EntryPtr> ents) -> core::Result<std::vector<EntryPtr>> {
    auto [tag, err] = tagger->NegotiateTag("routed");
    if (err) return {{}, err};
    for (auto& e : ents) e->Tag = tag;
    return {std::move(ents), {}};
  });
  ASSERT_OK(ch.set.ProcessBatch(makeEntries({"a", "b"})));
  auto calls = ch.w->calls();
  ASSERT_EQ(calls.size(), 1u);
  for (const auto& e : calls[0].ents) EXPECT_EQ(ch.w->LookupTag(e->Tag).first, "routed");
}

TEST(ProcessorSet, MoreEntriesReachTheNextPreprocessorAsOneBatch) {
  Chain ch;
  ch.add("split", split(3));
  FnProc& next = ch.add("next", passAll());
  ASSERT_OK(ch.set.Process(makeEntry("x")));
  ASSERT_EQ(next.seen.size(), 1u);
  // The three entries from the split reach the next preprocessor together in one call, not one
  // call each.
  EXPECT_THAT(dataOf(next.seen[0]), ElementsAre("x#0", "x#1", "x#2"));
  // ... and go on to the writer one by one, as the entry came.
  std::vector<std::string> written;
  for (const auto& w : ch.w->calls()) {
    EXPECT_EQ(w.op, "WriteEntry");
    for (const auto& d : dataOf(w.ents)) written.push_back(d);
  }
  EXPECT_THAT(written, ElementsAre("x#0", "x#1", "x#2"));
}

TEST(ProcessorSet, EmptyListEndsTheRun) {
  Chain ch;
  ch.add("drop", dropAll());
  FnProc& after = ch.add("after", passAll());
  ASSERT_OK(ch.set.ProcessBatch(makeEntries({"a", "b"})));
  // Once a preprocessor returns an empty list, the preprocessors after it are skipped, but the
  // writer still gets the empty list.
  EXPECT_TRUE(after.seen.empty()) << "a preprocessor after an empty list is not called";
  auto calls = ch.w->calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].op, "WriteBatch");
  EXPECT_THAT(calls[0].ents, IsEmpty());
}

TEST(ProcessorSet, ThrowingPreprocessorFailsThatCallOnly) {
  struct Case {
    const char* name;
    FnProc::ProcessFn fn;
    const char* text;  // the fault's text in the message
  } cases[] = {
      {"std::exception", throwing(std::runtime_error("boom")), "boom"},
      {"std::string", throwing(std::string("a string")), "a string"},
      {"anything else", throwing(42), "unknown exception"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Throws on the first call only.
    bool fail = true;
    Chain ch;
    ch.add("first", passAll());
    ch.add("second", [&fail, fn = c.fn](std::vector<EntryPtr> ents) -> core::Result<std::vector<EntryPtr>> {
      if (fail) {
        fail = false;
        return fn(std::move(ents));
      }
      return {std::move(ents), {}};
    });
    FnProc& last = ch.add("third", passAll());

    core::Error err = ch.set.Process(makeEntry("x"));
    // A throw is turned into an ErrProcessorPanic error whose text names the throwing class and
    // the exception text. Thrown values that are neither std::exception nor std::string are
    // reported as "unknown exception".
    ASSERT_TRUE(core::Is(err, ErrProcessorPanic)) << err.Message();
    EXPECT_THAT(err.Message(), StartsWith("preprocessor panicked: "));
    EXPECT_THAT(err.Message(), HasSubstr("FnProc"));
    EXPECT_THAT(err.Message(), HasSubstr(c.text));
    EXPECT_TRUE(last.seen.empty());
    EXPECT_TRUE(ch.w->calls().empty()) << "nothing of a failed call is written";

    // A throw fails only the call it happened in; the set keeps working afterwards.
    ASSERT_OK(ch.set.Process(makeEntry("y")));
    EXPECT_EQ(last.seen.size(), 1u);
    EXPECT_THAT(ch.w->written(), ElementsAre("y"));
  }
}

TEST(ProcessorSet, ErrorsOfPreprocessors) {
  const core::Error own{"own failure"};
  const core::Error fault = plugin::NewFaultError("Process", "index out of range");
  struct Case {
    const char* name;
    core::Error err;
    bool fails;  // else the third preprocessor gets the list and it is written
  } cases[] = {
      {"plain error fails the call unchanged", own, true},
      {"plugin fault is skipped", fault, false},
      {"error wrapping a plugin fault fails", core::Errorf("program: %w", fault), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chain ch;
    ch.add("first", appendData("-1"));
    ch.add("second", [err = c.err](std::vector<EntryPtr> ents) -> core::Result<std::vector<EntryPtr>> {
      // The entries are changed and then nothing is returned, which shows that after a skipped
      // fault the next preprocessor gets the original list and not the returned one.
      for (auto& e : ents) e->Tag = 7;  // a fault may leave the entries touched; the list passes on
      return {{}, err};
    });
    FnProc& third = ch.add("third", appendData("-3"));
    auto ents = makeEntries({"a", "b"});
    core::Error err = ch.set.ProcessBatch(ents);
    // Only an unwrapped plugin fault is skipped. A plain error, or one that wraps a fault, comes
    // back unchanged and stops both the chain and the write.
    if (c.fails) {
      EXPECT_EQ(err, c.err) << "returned unchanged: " << err.Message();
      EXPECT_TRUE(third.seen.empty());
      EXPECT_TRUE(ch.w->calls().empty());
    } else {
      ASSERT_OK(err);
      ASSERT_EQ(third.seen.size(), 1u);
      EXPECT_EQ(third.seen[0], ents) << "the same list the faulting preprocessor was given";
      EXPECT_THAT(ch.w->written(), ElementsAre("a-1-3", "b-1-3"));
    }
  }
}

TEST(ProcessorSet, FaultErrorText) {
  core::Error f = plugin::NewFaultError("Process", "runtime error");
  // The fault text has the form "<op> - <text>". Only the fault value itself counts as a fault: a
  // wrapped fault, a plain error with the same text, and an empty error do not.
  EXPECT_EQ(f.Message(), "Process - runtime error");
  EXPECT_TRUE(plugin::IsFaultError(f));
  EXPECT_FALSE(plugin::IsFaultError(core::Errorf("x: %w", f)));
  EXPECT_FALSE(plugin::IsFaultError(core::Error("Process - runtime error")));
  EXPECT_FALSE(plugin::IsFaultError(core::Error{}));
}

TEST(ProcessorSet, RefusedCalls) {
  auto w = std::make_shared<FakeWriter>();
  struct Case {
    const char* name;
    bool writer;
    bool procs;
    Call call;
    std::vector<EntryPtr> ents;
    core::Error want;
  } cases[] = {
      {"missing entry", true, true, Call::kProcess, {}, ErrInvalidEntry},
      {"missing entry, context", true, false, Call::kProcessContext, {}, ErrInvalidEntry},
      {"missing entry even without writer", false, false, Call::kProcess, {}, ErrInvalidEntry},
      {"no writer", false, true, Call::kProcess, {makeEntry("a")}, ErrNotReady},
      {"no writer, batch", false, false, Call::kBatch, {makeEntry("a")}, ErrNotReady},
      {"empty batch succeeds even without writer", false, true, Call::kBatch, {}, core::Error{}},
      {"empty batch, context", false, true, Call::kBatchContext, {}, core::Error{}},
      {"null inside a batch for preprocessors", true, true, Call::kBatch, {makeEntry("a"), nullptr}, ErrInvalidEntry},
  };
  // As the cases show, a missing entry is checked before the writer, an empty batch succeeds even
  // without a writer, and a null inside a batch is refused when there are preprocessors. No
  // preprocessor runs in any of these cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessorSet s(c.writer ? w : nullptr);
    FnProc* p = nullptr;
    if (c.procs) {
      auto up = std::make_unique<FnProc>("p", passAll());
      p = up.get();
      s.AddProcessor(std::move(up));
    }
    core::Error err = call(s, c.call, c.ents);
    EXPECT_EQ(err, c.want) << err.Message();
    if (p != nullptr) {
      EXPECT_TRUE(p->seen.empty());
    }
  }
  // One writer is shared by every case, and none of them may reach it.
  EXPECT_TRUE(w->calls().empty());
  EXPECT_EQ(ErrNotReady.Message(), "ProcessorSet not ready");
  EXPECT_EQ(ErrInvalidEntry.Message(), "ErrInvalidEntry");
}

TEST(ProcessorSet, WriterErrorsComeBackUnchanged) {
  const core::Error full{"queue full"};
  for (Call c : {Call::kProcess, Call::kProcessContext, Call::kBatch, Call::kBatchContext}) {
    // All four entry points, each with and without a preprocessor, give eight runs; every one must
    // return the writer's error unchanged.
    for (bool procs : {false, true}) {
      Chain ch;
      ch.w->fail = full;
      if (procs) ch.add("a", passAll());
      EXPECT_EQ(call(ch.set, c, {makeEntry("a")}), full);
    }
  }
}

TEST(ProcessorSet, NullEntriesOfAPreprocessorAreDropped) {
  Chain ch;
  ch.add("nulls", [](std::vector<EntryPtr> ents) -> core::Result<std::vector<EntryPtr>> {
    ents.insert(ents.begin(), nullptr);
    ents.push_back(nullptr);
    return {std::move(ents), {}};
  });
  FnProc& next = ch.add("next", passAll());
  ASSERT_OK(ch.set.Process(makeEntry("a")));
  ASSERT_EQ(next.seen.size(), 1u);
  // The nulls a preprocessor returns are removed before the next preprocessor and before the
  // writer.
  EXPECT_THAT(dataOf(next.seen[0]), ElementsAre("a"));
  EXPECT_THAT(ch.w->written(), ElementsAre("a"));
}

TEST(ProcessorSet, AddProcessorIgnoresNull) {
  ProcessorSet s(std::make_shared<FakeWriter>());
  s.AddProcessor(nullptr);
  EXPECT_EQ(s.Count(), 0u);
  // A set is enabled only when it has both a writer and at least one preprocessor: a null
  // preprocessor is not added, and a set without a writer stays disabled.
  EXPECT_FALSE(s.Enabled());
  ProcessorSet noWriter(nullptr);
  noWriter.AddProcessor(std::make_unique<FnProc>("p", passAll()));
  EXPECT_EQ(noWriter.Count(), 1u);
  EXPECT_FALSE(noWriter.Enabled()) << "a set without writer is not enabled";
}

// ---- Close ------------------------------------------------------------------------------------

// Flushed entries go on as the set's caller last handed entries on:
// entry by entry after Process, as lists after ProcessBatch.
TEST(ProcessorSetClose, FlushesThroughTheRestOfTheChainInOrder) {
  // Only the log entries after the first call are compared, so the entry processed before Close
  // does not count.
  for (bool lists : {false, true}) {
    SCOPED_TRACE(lists ? "after a list" : "after single entries");
    Chain ch;
    FnProc& a = ch.add("a", appendData("-a"));
    FnProc& b = ch.add("b", appendData("-b"));
    FnProc& c = ch.add("c", appendData("-c"));
    if (lists) {
      ASSERT_OK(ch.set.ProcessBatch(makeEntries({"x"})));
    } else {
      ASSERT_OK(ch.set.Process(makeEntry("x")));
    }
    const size_t before = ch.log->get().size();
    a.flushed = makeEntries({"fa"});
    b.flushed = makeEntries({"fb1", "fb2"});
    c.flushed = makeEntries({"fc"});
    ASSERT_OK(ch.set.Close());
    const auto log = ch.log->get();
    // Each preprocessor is flushed, its flushed entries run through the preprocessors after it,
    // and then it is closed, going from first to last. The last preprocessor's flushed entries go
    // straight to the writer.
    EXPECT_THAT(std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(before), log.end()),
                ElementsAre("a.flush", "b.process", "c.process", "a.close",  //
                            "b.flush", "c.process", "b.close",               //
                            "c.flush", "c.close"));
    auto calls = ch.w->calls();
    ASSERT_FALSE(calls.empty());
    calls.erase(calls.begin());  // the entry handed on before Close
    std::vector<std::string> got;
    for (const auto& w : calls) {
      EXPECT_EQ(w.op, lists ? "WriteBatch" : "WriteEntry");
      std::string one;
      for (const auto& d : dataOf(w.ents)) one += (one.empty() ? "" : " ") + d;
      got.push_back(one);
    }
    if (lists) {
      // After lists, each flush result is written as one WriteBatch, so "fb1-c fb2-c" arrives
      // together; after single entries the same result becomes two WriteEntry calls.
      EXPECT_THAT(got, ElementsAre("fa-b-c", "fb1-c fb2-c", "fc")) << "the last one's entries are written directly";
    } else {
      EXPECT_THAT(got, ElementsAre("fa-b-c", "fb1-c", "fb2-c", "fc"));
    }
  }
}

TEST(ProcessorSetClose, FlushedEntriesDroppedLaterAreNotWritten) {
  Chain ch;
  FnProc& a = ch.add("a", passAll());
  ch.add("drop", dropAll());
  a.flushed = makeEntries({"fa1", "fa2"});
  ASSERT_OK(ch.set.Close());
  // A later preprocessor that drops the flushed entries means nothing reaches the writer.
  EXPECT_TRUE(ch.w->calls().empty());
}

TEST(ProcessorSetClose, ErrorsAreJoinedNewestFirst) {
  const core::Error e1{"first close"}, e2{"second close"}, e3{"third close"};
  Chain ch;
  ch.add("a", passAll()).closeErr = e1;
  ch.add("b", passAll()).closeErr = e2;
  ch.add("c", passAll()).closeErr = e3;
  core::Error err = ch.set.Close();
  // The errors are joined with " : ", newest first, and a nil error adds nothing, which is why the
  // second chain lists only two. A single error comes back as the same value.
  EXPECT_EQ(err.Message(), "third close : second close : first close");
  for (FnProc* p : ch.procs) EXPECT_EQ(p->closes, 1);

  Chain two;
  two.add("a", passAll()).closeErr = e1;
  two.add("b", passAll());
  two.add("c", passAll()).closeErr = e2;
  EXPECT_EQ(two.set.Close().Message(), "second close : first close");

  Chain one;
  one.add("a", passAll()).closeErr = e1;
  EXPECT_EQ(one.set.Close(), e1) << "a single failure comes back unchanged";
}

TEST(ProcessorSetClose, EveryFailureIsJoinedAndEveryPreprocessorClosed) {
  const core::Error werr{"write refused"};
  const core::Error fault = plugin::NewFaultError("Flush", "bad");
  Chain ch;
  FnProc& a = ch.add("a", passAll());
  a.flushed = makeEntries({"to the faulting one"});
  ch.add("faulting", failWith(fault));  // a fault fails a flush run
  FnProc& b = ch.add("thrower", passAll());
  b.flushThrows = true;
  b.closeThrows = true;
  FnProc& c = ch.add("writer-fails", passAll());
  c.flushed = makeEntries({"refused"});
  ch.w->fail = werr;

  // Trace of the failures: a's flushed entry makes "faulting" return a fault, and during a flush
  // run that fault counts as a failure. "thrower" then throws in Flush and again in Close. Finally
  // the writer refuses c's flushed entry. Joined newest first, these give the message below.
  core::Error err = ch.set.Close();
  EXPECT_EQ(err.Message(),
            "write refused : preprocessor panicked: ingest::processors::testing::FnProc: close blew up : "
            "preprocessor panicked: ingest::processors::testing::FnProc: flush blew up : Flush - bad");
  // Every preprocessor is closed exactly once, even after throws, and the refused entry is still
  // recorded by the writer.
  for (FnProc* p : ch.procs) EXPECT_EQ(p->closes, 1);
  EXPECT_THAT(ch.w->written(), ElementsAre("refused"));
}

TEST(ProcessorSetClose, WithoutWriterFlushedEntriesAreReported) {
  ProcessorSet s(nullptr);
  auto p = std::make_unique<FnProc>("p", passAll());
  p->flushed = makeEntries({"held"});
  FnProc& ref = *p;
  s.AddProcessor(std::move(p));
  // With no writer the flushed entries have nowhere to go, so Close returns ErrNotReady but still
  // closes the preprocessor.
  EXPECT_EQ(s.Close(), ErrNotReady);
  EXPECT_EQ(ref.closes, 1);
}

TEST(ProcessorSetClose, ClosedSetRefusesAndClosesOnce) {
  Chain ch;
  FnProc& a = ch.add("a", passAll());
  ASSERT_OK(ch.set.Close());
  ASSERT_OK(ch.set.Close());
  // A second Close succeeds without closing the preprocessors again; after that, every entry point
  // returns ErrNotReady.
  EXPECT_EQ(a.closes, 1);
  EXPECT_EQ(ch.set.Process(makeEntry("late")), ErrNotReady);
  EXPECT_EQ(ch.set.ProcessBatch(makeEntries({"late"})), ErrNotReady);
  EXPECT_TRUE(a.seen.empty());
  EXPECT_TRUE(ch.w->calls().empty());
}

// A preprocessor that waits sees the caller's context: the context forms of
// the set hand theirs on, the plain forms a context that never ends.
class ContextProbe final : public nocloser {
 public:
  using Processor::Process;
  // One flag per call with a context: true when that context had already ended.
  std::vector<bool> ended;
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override { return {std::move(ents), {}}; }
  core::Result<std::vector<EntryPtr>> Process(const core::Context& ctx, std::vector<EntryPtr> ents) override {
    ended.push_back(static_cast<bool>(ctx.Err()));
    return {std::move(ents), {}};
  }
};

TEST(ProcessorSet, PreprocessorsSeeTheCallersContext) {
  auto w = std::make_shared<FakeWriter>();
  ProcessorSet set{w};
  auto probe = std::make_unique<ContextProbe>();
  ContextProbe* p = probe.get();
  set.AddProcessor(std::move(probe));
  auto [ctx, cancel] = core::WithCancel(core::Context::Background());
  // The context is cancelled before use, so every call given `ctx` must see an error from it.
  cancel();
  auto ent = [] { return makeEntry("x"); };
  EXPECT_OK(set.Process(ent()));
  EXPECT_OK(set.ProcessBatch({ent()}));
  (void)set.ProcessContext(ent(), ctx);
  (void)set.ProcessBatchContext({ent(), ent()}, ctx);
  // The plain forms pass a context that never ends (false); the context forms pass the caller's
  // cancelled one (true).
  EXPECT_EQ(p->ended, (std::vector<bool>{false, false, true, true}));
}

}  // namespace
}  // namespace ingest::processors
