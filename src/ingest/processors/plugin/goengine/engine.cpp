#include "ingest/processors/plugin/goengine/engine.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "gointerp/compile/compile.h"
#include "gointerp/lib/fmt_print.h"
#include "gointerp/lib/std.h"
#include "gointerp/loader/policy.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/stdsrc/stdsrc.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"
#include "ingest/processors/plugin/configmap.h"
#include "ingest/processors/plugin/goengine/entries.h"
#include "ingest/processors/plugin/goengine/packages.h"
#include "ingest/processors/plugin/goengine/pkg_config.h"
#include "ingest/processors/plugin/goengine/pkg_ingest.h"
#include "ingest/processors/plugin/goengine/pkg_ipfix.h"
#include "ingest/processors/plugin/packages.h"
#include "ingest/processors/plugin/tagger.h"

namespace ingest::processors::plugin::goengine {

namespace {

namespace rt = gointerp::runtime;
namespace syn = gointerp::syntax;
namespace ty = gointerp::types;
namespace nat = gointerp::native;
using rt::Slot;
using rt::Status;

constexpr size_t kMaxErrors = 10;

// Packages linked in behind a path of the table: a program that imports the
// path gets each of them compiled and initialized after it, as if it had
// imported them blank, though it cannot name them. gopacket's protocol
// decoders fill the core's registries of decoders and layer types when
// initialized, so a program decodes frames through varnetta/lib/packet alone
// (packet.DecodersByLayerName["Ethernet"]).
constexpr std::pair<std::string_view, std::string_view> kLinkedBehind[] = {
    {"varnetta/lib/packet", "varnetta/lib/packet/layers"},
};

// The import paths of one program: the host's table and builtin package,
// checked against the natives they bind.
class TableImporter final : public ty::Importer {
 public:
  TableImporter(const plugin::Importer& table, nat::Binder& binder, const std::set<std::string, std::less<>>& absent)
      : table_(table), binder_(binder), absent_(absent) {}
  const ty::Package* Import(std::string_view path, std::string* err) override {
    if (table_.Import(path) == nullptr) {
      if (err != nullptr) *err = "not offered to plugin programs";
      return nullptr;
    }
    if (absent_.contains(path)) {
      if (err != nullptr) *err = "package " + std::string(path) + " is not offered by this engine";
      return nullptr;
    }
    const ty::Package* pkg = binder_.Import(path, err);
    if (pkg == nullptr) return nullptr;
    for (const auto& [behind, linked] : kLinkedBehind) {
      if (behind == path && binder_.Import(linked, err) == nullptr) return nullptr;
    }
    return pkg;
  }

 private:
  const plugin::Importer& table_;
  nat::Binder& binder_;
  // The table's paths this engine has no package for (yet).
  const std::set<std::string, std::less<>>& absent_;
};

// Everything of one program, shared by the Program the host holds and the
// callbacks it was given.
class State final : public ExecuteHost, public std::enable_shared_from_this<State> {
 public:
  // The builtin is held by the Program the host holds (a builtin may hold
  // the registration, whose callbacks hold this state).
  explicit State(std::weak_ptr<Builtin> builtin) : builtin_(std::move(builtin)) {}
  // Goroutines still running (main returned, or never ran) run the compiled
  // code and natives held below: they end before any of it goes.
  ~State() { prog_.StopGoroutines(); }

  // Parses, checks and compiles; the error text on failure.
  core::Error Build(const SourceFiles& files, const plugin::Importer& imp);
  Guarded<core::Error> Run(const core::Context& ctx, PrintSink print);
  CommandResult RunCommand(const core::Context& ctx);
  std::string Execute(rt::Task* t, const Execution& ex) override;
  size_t HeapObjects() {
    std::lock_guard<std::mutex> lk(task_);
    return prog_.heap().Live();
  }
  void SetMemoryLimit(size_t bytes) { prog_.heap().SetLimit(bytes); }

 private:
  struct Returned {
    std::string msg;
    bool bad = false;
  };
  // Runs main on the calling thread; the program then refuses callbacks.
  Status RunMain(const core::Context& ctx);
  // Calls `fn` (an ostrelix call* function) with `args` under the program's
  // lock; fills `res` (owned) or gives the fault.
  std::optional<Fault> Call(const core::Context& ctx, rt::Object* fn, const Slot* args, Slot* res);
  // The (msg, bad, fault, ok) tail of a call* result at `r`, released.
  std::expected<Returned, Fault> Tail(Slot* r);
  Guarded<core::Error> CallErr(const core::Context& ctx, rt::Object* call, const Slot* args);
  Registration MakeRegistration(const Execution& ex);
  std::string PanicText();

  std::weak_ptr<Builtin> builtin_;
  syn::Arena arena_;
  // The standard packages are checked once per process for every program:
  // names and predeclared types are those of the shared importer.
  syn::Interner& names_ = gointerp::lib::SharedStd().names();
  syn::Diagnostics diags_;
  std::vector<syn::File*> parsed_;
  ty::TypeTable types_;
  const ty::Universe* universe_ = &gointerp::lib::SharedStd().universe();
  std::unique_ptr<ty::SourceImporter> sources_;
  // The muxers the program built: closed once its goroutines ended.
  IngestOwner ingest_;
  nat::Registry reg_;
  std::unique_ptr<nat::Binder> binder_;
  std::unique_ptr<ty::Checker> checker_;
  rt::Program prog_;
  std::unique_ptr<gointerp::compile::Unit> unit_;

  // Held by whoever runs the program's task: Run, or a callback while the
  // main task is parked in Execute.
  std::mutex task_;
  std::unique_lock<std::mutex>* runLock_ = nullptr;
  std::thread::id runThread_;
  bool stopped_ = false;  // a fatal end or a stopped call: no further calls
  bool ended_ = false;    // its goroutines were ended (StopGoroutines)
  Execution ex_;
  EntryLayout layout_;
  SharedLists lists_;
  // What the program was handed through ConfigMap and Tagger values; their
  // addresses are the values' handles.
  std::vector<std::shared_ptr<const ConfigMap>> cms_;
  std::vector<std::shared_ptr<Tagger>> tgs_;
};

// A host call's hold on the program's lock (sched.h), on the task the
// callbacks run on: the values it hands in and takes back are made and
// freed under it, as the program's goroutines run beside it. When the call
// stopped the program (`stopped`: a fatal error such as its memory limit, a
// fault, a cancellation), its goroutines end, its threads are joined, its
// timers dropped and the values its global variables held let go as the
// hold ends (`ended` is then set), not when the program goes.
class HostHold {
 public:
  HostHold(rt::Program& p, const bool& stopped, bool& ended)
      : prog_(p), locked_(p.sched().Lock(&p.task())), stopped_(stopped), ended_(ended) {}
  ~HostHold() {
    if (!locked_) return;  // an inner call: the outer one ends the hold
    prog_.sched().Unlock();
    if (stopped_ && !ended_) {
      ended_ = true;
      prog_.StopGoroutines();
      const bool relocked = prog_.sched().Lock(&prog_.task());
      prog_.ReleaseGlobals();
      if (relocked) prog_.sched().Unlock();
    }
  }
  HostHold(const HostHold&) = delete;
  HostHold& operator=(const HostHold&) = delete;

 private:
  rt::Program& prog_;
  bool locked_;
  const bool& stopped_;
  bool& ended_;
};

std::string DiagText(syn::Diagnostics diags) {
  if (diags.size() > kMaxErrors) diags.resize(kMaxErrors);
  std::stable_sort(diags.begin(), diags.end(), [](const syn::Diagnostic& a, const syn::Diagnostic& b) {
    if (a.file != b.file) return a.file < b.file;
    return a.pos < b.pos;
  });
  std::string out;
  for (const syn::Diagnostic& d : diags) {
    if (!out.empty()) out += '\n';
    out += d.String();
  }
  return out;
}

core::Error State::Build(const SourceFiles& files, const plugin::Importer& imp) {
  for (const auto& [name, content] : files) {
    if (syn::File* f = syn::ParseFile(name, content, arena_, names_, diags_)) parsed_.push_back(f);
  }
  if (parsed_.size() != files.size() || !diags_.empty()) return core::Error(DiagText(diags_));
  if (parsed_.empty()) return core::Error("no Go files");
  // os.Args: the program has no command line; its name is its first file's.
  std::string_view argv0 = files.begin()->first;
  argv0 = argv0.substr(argv0.rfind('/') + 1);
  if (argv0.ends_with(".go")) argv0.remove_suffix(3);
  prog_.args.assign(1, std::string(argv0));

  sources_ = std::make_unique<ty::SourceImporter>(names_, types_, *universe_);
  sources_->SetShared(&gointerp::lib::SharedStd());
  const gointerp::native::Registry& std = gointerp::lib::Std();
  std::set<std::string, std::less<>> absent;
  for (const Package& p : Packages().All()) {
    if (p.kind == PackageKind::Standard) {
      if (const nat::Package* sp = std.Find(p.path)) {
        (void)reg_.Register(*sp);
        continue;
      }
      // Compiled from Go's own files when first imported.
      const gointerp::loader::PackagePolicy* pol = gointerp::loader::FindPolicy(p.path);
      if (pol != nullptr && pol->policy == gointerp::loader::Policy::Source) continue;
    }
    // A published library: Go source packed with the standard packages.
    if (p.kind == PackageKind::Library && gointerp::loader::StdSource().Load(p.path, nullptr) != nullptr) continue;
    if (p.kind == PackageKind::Own && p.own == "ingest/entry") {
      (void)reg_.Register(EntryPackage());
      // Programs import it by its path; the registry knows it by ours.
      if (p.path != kEntryPath) sources_->Add(std::string(p.path), "package entry\n");
      continue;
    }
    if (p.kind == PackageKind::Own && p.path == kGlobPath) {
      (void)reg_.Register(GlobPackage());
      continue;
    }
    if (p.kind == PackageKind::Own && p.own == "jsonparser") {
      (void)reg_.Register(JsonparserPackage(p.path));
      continue;
    }
    if (p.kind == PackageKind::Own && p.own == "ipfix") {
      (void)reg_.Register(IpfixPackage(p.path));
      continue;
    }
    if (p.kind == PackageKind::Own && p.own == "ingest/config") {
      (void)reg_.Register(ConfigPackage(p.path));
      continue;
    }
    if (p.kind == PackageKind::Own && p.path == kIngestPath) continue;  // registered below, with its owner
    absent.emplace(p.path);
  }
  (void)reg_.Register(IngestPackage(&ingest_));
  (void)reg_.Register(OstrelixPackage(this));
  // The packages Go's own source of the standard packages imports beside
  // the table's (internal/cpu, runtime): not importable by programs, which
  // go through the table.
  for (const std::string& path : std.Paths()) {
    const nat::Package* sp = std.Find(path);
    if ((sp->goSource || path == "runtime") && reg_.Find(path) == nullptr) (void)reg_.Register(*sp);
  }
  const auto goFiles = gointerp::loader::SourceProvider();
  reg_.AddTo(*sources_, &goFiles);
  gointerp::loader::ProvideSources(*sources_);
  binder_ = std::make_unique<nat::Binder>(reg_, *sources_);
  TableImporter timp(imp, *binder_, absent);
  ty::Config cfg;
  cfg.importer = &timp;
  cfg.universe = universe_;
  checker_ = std::make_unique<ty::Checker>(names_, types_, diags_, cfg);
  checker_->CheckPackage(parsed_);
  if (!sources_->diags().empty()) {
    return core::Error("fault in a package offered to programs: " + DiagText(sources_->diags()));
  }
  if (!diags_.empty()) return core::Error(DiagText(diags_));

  gointerp::compile::Options opts;
  opts.natives = binder_->Resolver(prog_);
  for (const ty::SourceImporter::Imported& im : sources_->imported()) {
    opts.imports.push_back({std::string(im.path), im.files, im.info});
  }
  syn::Diagnostics cdiags;
  unit_ = gointerp::compile::Compile(prog_, parsed_, checker_->info(), cdiags, opts);
  if (unit_ == nullptr) return core::Error(DiagText(cdiags));
  return {};
}

std::string State::PanicText() {
  rt::Task& t = prog_.task();
  std::string failure = t.FailureText();
  Slot v[2] = {};
  t.TakePanicValue(v);
  std::string text;
  if (v[0].cp != nullptr) {
    gointerp::lib::Printer p(&t);
    Slot args[4];
    args[0].p = v;
    args[1].u = args[2].u = 1;
    args[3].p = nullptr;
    p.Print(args, false);
    if (!p.failed()) text = p.out();
  }
  rt::ReleaseValue(prog_.types().EmptyInterface(), v);
  if (text.empty()) {
    text = std::move(failure);
    if (text.starts_with("panic: ")) text.erase(0, 7);
    while (!text.empty() && text.back() == '\n') text.pop_back();
  }
  return text;
}

Status State::RunMain(const core::Context& ctx) {
  core::DoneRegistration done = ctx.OnDone([this] { prog_.Cancel(); });
  std::unique_lock<std::mutex> lk(task_);
  runLock_ = &lk;
  runThread_ = std::this_thread::get_id();
  Slot none[1] = {};
  Status st = prog_.task().Call(unit_->entry(), none, none);
  runLock_ = nullptr;
  stopped_ = true;
  // As in Go, the program's goroutines end with main; their threads and
  // timers go with them, and so do the values of its global variables.
  ended_ = true;
  prog_.StopGoroutines();
  const bool relocked = prog_.sched().Lock(&prog_.task());
  prog_.ReleaseGlobals();
  if (relocked) prog_.sched().Unlock();
  return st;
}

Guarded<core::Error> State::Run(const core::Context& ctx, PrintSink print) {
  prog_.print = [print = std::move(print)](std::string_view s) {
    if (print) print(s);
  };
  Status st = RunMain(ctx);
  switch (st) {
    case Status::Ok:
      return core::Error();
    case Status::Cancelled:
      return core::Error("context canceled");
    case Status::Panicked:
      return std::unexpected(Fault{PanicText()});
    case Status::Fatal:
      break;
  }
  std::string text = prog_.task().FailureText();
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return std::unexpected(Fault{text});
}

CommandResult State::RunCommand(const core::Context& ctx) {
  CommandResult r;
  prog_.print = [&r](std::string_view s) { r.err += s; };
  prog_.output = [&r](int fd, std::string_view s) { (fd == 2 ? r.err : r.out) += s; };
  Status st = RunMain(ctx);
  prog_.print = nullptr;
  prog_.output = nullptr;
  if (st == Status::Ok) return r;
  if (prog_.exitCode >= 0) {
    r.status = prog_.exitCode & 0xff;
    return r;
  }
  std::string text = prog_.task().FailureText();
  if (st == Status::Cancelled && text.empty()) text = "context canceled";
  if (!text.empty() && text.back() != '\n') text += '\n';
  r.err += text + "\n";
  r.status = 2;
  return r;
}

std::optional<Fault> State::Call(const core::Context& ctx, rt::Object* fn, const Slot* args, Slot* res) {
  if (stopped_) return Fault{"the program has stopped"};
  if (ctx.Done()) return Fault{ctx.Err().Message()};
  core::DoneRegistration done = ctx.OnDone([this] { prog_.Cancel(); });
  Status st = prog_.task().CallClosure(fn, args, res);
  if (st == Status::Ok) return std::nullopt;
  // The task cannot be trusted any more: a fatal error, a stop, or a panic
  // the call's own recovery could not take.
  stopped_ = true;
  if (st == Status::Cancelled) return Fault{ctx.Err() ? ctx.Err().Message() : "context canceled"};
  std::string text = prog_.task().FailureText();
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return Fault{text.empty() ? "the program failed" : text};
}

std::expected<State::Returned, Fault> State::Tail(Slot* r) {
  const rt::TypeDesc* str = prog_.stringType();
  Returned out{std::string(rt::StrView(r)), r[3].u != 0};
  std::string fault(rt::StrView(r + 4));
  bool ok = r[7].u != 0;
  rt::ReleaseValue(str, r);
  rt::ReleaseValue(str, r + 4);
  if (!ok) return std::unexpected(Fault{std::move(fault)});
  return out;
}

Guarded<core::Error> State::CallErr(const core::Context& ctx, rt::Object* call, const Slot* args) {
  Slot res[8] = {};
  if (auto f = Call(ctx, call, args, res)) return std::unexpected(*f);
  auto r = Tail(res);
  if (!r) return std::unexpected(r.error());
  return r->bad ? core::Error(r->msg) : core::Error();
}

Registration State::MakeRegistration(const Execution& ex) {
  std::shared_ptr<State> self = shared_from_this();
  Registration reg;
  reg.name = ex.name;
  if (ex.configure != nullptr) {
    reg.configure = [self](const core::Context& ctx, std::shared_ptr<const ConfigMap> cm,
                           std::shared_ptr<Tagger> tg) -> Guarded<core::Error> {
      std::lock_guard<std::mutex> lk(self->task_);
      HostHold hold(self->prog_, self->stopped_, self->ended_);
      Slot args[3];
      args[0].p = self->ex_.configure;
      args[1].u = reinterpret_cast<uintptr_t>(cm.get());
      args[2].u = reinterpret_cast<uintptr_t>(tg.get());
      self->cms_.push_back(std::move(cm));
      self->tgs_.push_back(std::move(tg));
      return self->CallErr(ctx, self->ex_.callConfig, args);
    };
  }
  auto plain = [self](rt::Object* fn) {
    return [self, fn](const core::Context& ctx) -> Guarded<core::Error> {
      std::lock_guard<std::mutex> lk(self->task_);
      HostHold hold(self->prog_, self->stopped_, self->ended_);
      Slot args[1];
      args[0].p = fn;
      return self->CallErr(ctx, self->ex_.callStart, args);
    };
  };
  if (ex.start != nullptr) reg.start = plain(ex.start);
  if (ex.close != nullptr) reg.close = plain(ex.close);
  if (ex.process != nullptr) {
    reg.process = [self](const core::Context& ctx,
                         std::vector<EntryPtr> ents) -> Guarded<core::Result<std::vector<EntryPtr>>> {
      std::lock_guard<std::mutex> lk(self->task_);
      HostHold hold(self->prog_, self->stopped_, self->ended_);
      BatchIn in(self->prog_.heap(), self->layout_, self->lists_, ents);
      Slot args[5];
      args[0].p = self->ex_.process;
      std::copy_n(in.slice(), 4, args + 1);
      Slot res[12] = {};
      if (auto f = self->Call(ctx, self->ex_.callProcess, args, res)) return std::unexpected(*f);
      core::Result<std::vector<EntryPtr>> out;
      out.value = in.Take(res);
      rt::ReleaseValue(self->layout_.batch, res);
      auto r = self->Tail(res + 4);
      if (!r) return std::unexpected(r.error());
      if (r->bad) out.err = core::Error(r->msg);
      return out;
    };
  }
  if (ex.flush != nullptr) {
    reg.flush = [self](const core::Context& ctx) -> Guarded<std::vector<EntryPtr>> {
      std::lock_guard<std::mutex> lk(self->task_);
      HostHold hold(self->prog_, self->stopped_, self->ended_);
      Slot args[1];
      args[0].p = self->ex_.flush;
      Slot res[8] = {};
      if (auto f = self->Call(ctx, self->ex_.callFlush, args, res)) return std::unexpected(*f);
      std::vector<EntryPtr> out = TakeNew(self->layout_, self->lists_, res);
      rt::ReleaseValue(self->layout_.batch, res);
      std::string fault(rt::StrView(res + 4));
      bool ok = res[7].u != 0;
      rt::ReleaseValue(self->prog_.stringType(), res + 4);
      if (!ok) return std::unexpected(Fault{std::move(fault)});
      return out;
    };
  }
  return reg;
}

std::string State::Execute(rt::Task* t, const Execution& ex) {
  if (ex_.callProcess == nullptr) {
    // The first call: the package's own functions and the entry layout
    // stay with the program.
    auto l = EntryLayout::From(ex.batchType);
    if (!l) return l.error().Message();
    layout_ = *l;
    for (rt::Object* o : {ex.callConfig, ex.callStart, ex.callProcess, ex.callFlush}) rt::Retain(o);
    ex_.callConfig = ex.callConfig;
    ex_.callStart = ex.callStart;
    ex_.callProcess = ex.callProcess;
    ex_.callFlush = ex.callFlush;
  }
  Registration reg = MakeRegistration(ex);
  bool complete = !ex.name.empty() && ex.configure != nullptr && ex.start != nullptr && ex.close != nullptr &&
                  ex.process != nullptr && ex.flush != nullptr;
  if (complete && ex_.configure == nullptr) {
    // The callbacks the host may call, kept for the program's life (the
    // heap frees them with the program).
    for (rt::Object* o : {ex.configure, ex.start, ex.close, ex.process, ex.flush}) rt::Retain(o);
    ex_.configure = ex.configure;
    ex_.start = ex.start;
    ex_.close = ex.close;
    ex_.process = ex.process;
    ex_.flush = ex.flush;
  }
  // Parked: host threads run the callbacks on this task meanwhile.
  // (Only the main task parks: an Execute made inside a callback runs on a
  // host thread that keeps its lock, and one made by a goroutine, which may
  // run on main's thread while main waits, keeps it too.)
  std::unique_lock<std::mutex>* lk = runLock_;
  if (lk == nullptr || t != &prog_.task() || std::this_thread::get_id() != runThread_ || !lk->owns_lock()) lk = nullptr;
  if (lk != nullptr) lk->unlock();
  std::shared_ptr<Builtin> builtin = builtin_.lock();
  core::Error err;
  {
    // The parked task gives up the program's lock too, so the callbacks
    // (and the program's goroutines) run while it waits.
    std::optional<rt::Sched::Blocking> parked;
    if (lk != nullptr) parked.emplace(t);
    err = builtin ? builtin->Execute(std::move(reg)) : core::Error("the program's host is gone");
  }
  if (lk != nullptr) lk->lock();
  return err ? err.Message() : std::string();
}

class GoProgram final : public Program {
 public:
  GoProgram(std::shared_ptr<State> st, std::shared_ptr<Builtin> builtin)
      : st_(std::move(st)), builtin_(std::move(builtin)) {}
  Guarded<core::Error> Run(const core::Context& ctx, PrintSink print) override {
    return st_->Run(ctx, std::move(print));
  }
  void SetMemoryLimit(size_t bytes) override { st_->SetMemoryLimit(bytes); }
  State& state() { return *st_; }

 private:
  std::shared_ptr<State> st_;
  std::shared_ptr<Builtin> builtin_;
};

class GoEngine final : public Engine {
 public:
  std::string_view Name() const noexcept override { return kEngineName; }
  Guarded<CompileResult> Compile(const SourceFiles& files, const plugin::Importer& imp) override {
    auto st = std::make_shared<State>(imp.BuiltinImpl());
    if (core::Error e = st->Build(files, imp)) return CompileResult(std::unexpected(e));
    return CompileResult(std::make_unique<GoProgram>(std::move(st), imp.BuiltinImpl()));
  }
};

}  // namespace

std::shared_ptr<Engine> NewEngine() { return std::make_shared<GoEngine>(); }

CommandResult RunCommand(const SourceFiles& files, const Importer& imp, const core::Context& ctx) {
  auto st = std::make_shared<State>(imp.BuiltinImpl());
  if (core::Error e = st->Build(files, imp)) return CommandResult{"", e.Message() + "\n", 1};
  return st->RunCommand(ctx);
}

size_t HeapObjects(Program& p) {
  auto* gp = dynamic_cast<GoProgram*>(&p);
  return gp == nullptr ? 0 : gp->state().HeapObjects();
}

}  // namespace ingest::processors::plugin::goengine
