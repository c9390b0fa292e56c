// Fakes for the chain's tests: a recording writer and tagger, and a
// preprocessor whose behaviour is a function.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/bytes.h"
#include "ingest/processors/processors.h"
#include "ingest/tags.h"
#include "support/event_log.h"

namespace ingest::processors::testing {

inline EntryPtr makeEntry(std::string_view data, entry::EntryTag tag = 0) {
  auto e = std::make_shared<entry::Entry>();
  e->Tag = tag;
  e->Data = core::Bytes::Copy(data);
  return e;
}

inline std::vector<EntryPtr> makeEntries(std::initializer_list<std::string_view> data) {
  std::vector<EntryPtr> out;
  for (auto d : data) out.push_back(makeEntry(d));
  return out;
}

inline std::vector<std::string> dataOf(const std::vector<EntryPtr>& ents) {
  std::vector<std::string> out;
  for (const auto& e : ents) out.emplace_back(e ? std::string(e->Data.view()) : "<null>");
  return out;
}

// One call the writer received.
struct WriteCall {
  std::string op;  // "WriteEntry", "WriteEntryContext", "WriteBatch", "WriteBatchContext"
  std::vector<EntryPtr> ents;
};

// Records every write; fails them with `fail` when set. Tags: names are
// numbered in the order first negotiated, after the muxer's CheckTag; a name
// in `refuse` is refused with `refuseErr`.
class FakeWriter final : public tagWriter {
 public:
  core::Error fail;
  std::set<std::string> refuse;
  core::Error refuseErr{"tag refused"};
  // Called inside every write (after it is recorded).
  std::function<void()> onWrite;

  std::vector<std::string> KnownTags() const override {
    std::lock_guard lk(mu_);
    return names_;
  }
  std::pair<std::string, bool> LookupTag(entry::EntryTag t) const override {
    std::lock_guard lk(mu_);
    if (t < names_.size()) return {names_[t], true};
    return {"", false};
  }
  core::Result<entry::EntryTag> NegotiateTag(std::string_view name) override {
    std::lock_guard lk(mu_);
    ++negotiations_[std::string(name)];
    if (core::Error err = ingest::CheckTag(name)) return {0, err};
    if (refuse.contains(std::string(name))) return {0, refuseErr};
    for (size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == name) return {static_cast<entry::EntryTag>(i), {}};
    }
    names_.emplace_back(name);
    return {static_cast<entry::EntryTag>(names_.size() - 1), {}};
  }

  core::Error WriteBatch(std::vector<EntryPtr> ents) override { return record("WriteBatch", std::move(ents)); }
  core::Error WriteBatchContext(const core::Context&, std::vector<EntryPtr> ents) override {
    return record("WriteBatchContext", std::move(ents));
  }
  core::Error WriteEntry(EntryPtr ent) override { return record("WriteEntry", {std::move(ent)}); }
  core::Error WriteEntryContext(const core::Context&, EntryPtr ent) override {
    return record("WriteEntryContext", {std::move(ent)});
  }

  // How often `name` was negotiated (refusals included).
  int negotiations(const std::string& name) const {
    std::lock_guard lk(mu_);
    auto it = negotiations_.find(name);
    return it == negotiations_.end() ? 0 : it->second;
  }
  // The number of `name`, which must be known.
  entry::EntryTag tagOf(std::string_view name) const {
    std::lock_guard lk(mu_);
    for (size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == name) return static_cast<entry::EntryTag>(i);
    }
    return 0xFFFF;
  }

  std::vector<WriteCall> calls() const {
    std::lock_guard lk(mu_);
    return calls_;
  }
  // The data of every entry written, in order.
  std::vector<std::string> written() const {
    std::vector<std::string> out;
    for (const auto& c : calls()) {
      for (const auto& d : dataOf(c.ents)) out.push_back(d);
    }
    return out;
  }

 private:
  core::Error record(std::string op, std::vector<EntryPtr> ents) {
    {
      std::lock_guard lk(mu_);
      calls_.push_back({std::move(op), std::move(ents)});
    }
    if (onWrite) onWrite();
    return fail;
  }

  mutable std::mutex mu_;
  std::vector<WriteCall> calls_;
  std::vector<std::string> names_;
  std::map<std::string, int> negotiations_;
};

// A shared, ordered log of what the preprocessors of a test did.
using EventLog = testsupport::EventLog;

// A preprocessor made of functions. Every call is logged as "<name>.<op>"
// into `log` when one is given; the batches it got are kept in `seen`.
class FnProc final : public Processor {
 public:
  using ProcessFn = std::function<core::Result<std::vector<EntryPtr>>(std::vector<EntryPtr>)>;

  FnProc(std::string name, ProcessFn fn, std::shared_ptr<EventLog> log = nullptr)
      : name_(std::move(name)), fn_(std::move(fn)), log_(std::move(log)) {}

  // What Flush returns; may throw when `flushThrows`.
  std::vector<EntryPtr> flushed;
  bool flushThrows = false;
  core::Error closeErr;
  bool closeThrows = false;

  std::vector<std::vector<EntryPtr>> seen;
  int closes = 0;

  core::Error Close() override {
    logEvent("close");
    ++closes;
    if (closeThrows) throw std::runtime_error("close blew up");
    return closeErr;
  }
  std::vector<EntryPtr> Flush() override {
    logEvent("flush");
    if (flushThrows) throw std::runtime_error("flush blew up");
    return std::move(flushed);
  }
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override {
    logEvent("process");
    seen.push_back(ents);
    if (!fn_) return {std::move(ents), {}};
    return fn_(std::move(ents));
  }

 private:
  void logEvent(std::string_view op) {
    if (log_) log_->add(name_ + "." + std::string(op));
  }
  std::string name_;
  ProcessFn fn_;
  std::shared_ptr<EventLog> log_;
};

// ---- behaviours --------------------------------------------------------------------------

// Passes the batch on unchanged.
inline FnProc::ProcessFn passAll() {
  return [](std::vector<EntryPtr> ents) -> core::Result<std::vector<EntryPtr>> { return {std::move(ents), {}}; };
}
// Drops everything.
inline FnProc::ProcessFn dropAll() {
  return [](std::vector<EntryPtr>) -> core::Result<std::vector<EntryPtr>> { return {{}, {}}; };
}
// Appends `suffix` to every entry's data.
inline FnProc::ProcessFn appendData(std::string suffix) {
  return [suffix](std::vector<EntryPtr> ents) -> core::Result<std::vector<EntryPtr>> {
    for (auto& e : ents) e->Data = core::Bytes::Copy(std::string(e->Data.view()) + suffix);
    return {std::move(ents), {}};
  };
}
// Each entry becomes `n` new entries "<data>#<i>".
inline FnProc::ProcessFn split(int n) {
  return [n](std::vector<EntryPtr> ents) -> core::Result<std::vector<EntryPtr>> {
    std::vector<EntryPtr> out;
    for (auto& e : ents) {
      for (int i = 0; i < n; ++i) {
        auto c = std::make_shared<entry::Entry>(e->DeepCopy());
        c->Data = core::Bytes::Copy(std::string(e->Data.view()) + "#" + std::to_string(i));
        out.push_back(std::move(c));
      }
    }
    return {std::move(out), {}};
  };
}
// Fails with `err`.
inline FnProc::ProcessFn failWith(core::Error err) {
  return [err](std::vector<EntryPtr>) -> core::Result<std::vector<EntryPtr>> { return {{}, err}; };
}
// Throws `what` (any copyable value).
template <class T>
FnProc::ProcessFn throwing(T what) {
  return [what](std::vector<EntryPtr>) -> core::Result<std::vector<EntryPtr>> { throw what; };
}

}  // namespace ingest::processors::testing
