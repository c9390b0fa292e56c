#include "ingest/processors/processors.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "core/gofmt.h"
#include "ingest/processors/plugin/fault.h"

namespace ingest::processors {
namespace {

// The text of the exception being handled; call only inside a handler.
std::string currentExceptionText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (const std::string& s) {
    return s;
  } catch (const char* s) {
    return s != nullptr ? s : "<nil>";
  } catch (...) {
    return "unknown exception";
  }
}

// The error an exception escaping one of p's operations becomes; call only
// inside a handler.
core::Error panicError(const Processor& p) {
  return core::Errorf("%w: %s: %v", ErrProcessorPanic, processorTypeName(p), currentExceptionText());
}

void dropNulls(std::vector<EntryPtr>& ents) { std::erase(ents, EntryPtr{}); }

bool hasNull(const std::vector<EntryPtr>& ents) {
  for (const EntryPtr& e : ents) {
    if (!e) return true;
  }
  return false;
}

}  // namespace

std::string processorTypeName(const Processor& p) { return core::Demangle(typeid(p)); }

core::Result<std::vector<EntryPtr>> safeProcess(Processor& p, std::vector<EntryPtr> ents, const core::Context* ctx) {
  core::Result<std::vector<EntryPtr>> r;
  try {
    r = p.Process(ctx != nullptr ? *ctx : core::Context::Background(), std::move(ents));
  } catch (...) {
    return {{}, panicError(p)};
  }
  dropNulls(r.value);
  return r;
}

core::Error addError(const core::Error& add, const core::Error& joined) {
  if (add && joined) return core::Error(core::Sprintf("%v : %v", add, joined));
  return add ? add : joined;
}

// ---- ProcessorSet ----------------------------------------------------------------------------

core::Result<std::vector<EntryPtr>> ProcessorSet::run(std::vector<EntryPtr> ents, size_t first, bool faultsFail,
                                                      const core::Context* ctx) {
  for (size_t i = first; i < set_.size() && !ents.empty(); ++i) {
    Processor& p = *set_[i];
    // A plugin fault passes the batch on as this preprocessor got it, so
    // keep the list (not the entries) while it runs.
    std::vector<EntryPtr> given;
    if (!faultsFail) given = ents;
    auto r = safeProcess(p, std::move(ents), ctx);
    if (r.err) {
      if (!faultsFail && plugin::IsFaultError(r.err)) {
        ents = std::move(given);
        continue;
      }
      return {{}, std::move(r.err)};
    }
    ents = std::move(r.value);
  }
  return {std::move(ents), {}};
}

core::Error ProcessorSet::writeResult(std::vector<EntryPtr> ents, const core::Context* ctx) {
  if (lists_) {
    return ctx != nullptr ? wtr_->WriteBatchContext(*ctx, std::move(ents)) : wtr_->WriteBatch(std::move(ents));
  }
  for (EntryPtr& e : ents) {
    core::Error err = ctx != nullptr ? wtr_->WriteEntryContext(*ctx, std::move(e)) : wtr_->WriteEntry(std::move(e));
    if (err) return err;
  }
  return {};
}

core::Error ProcessorSet::processOne(EntryPtr ent, const core::Context* ctx) {
  if (!ent) return ErrInvalidEntry;
  core::MutexLock lk(mtx_);
  if (!wtr_ || closed_) return ErrNotReady;
  lists_ = false;
  if (set_.empty()) {
    return ctx != nullptr ? wtr_->WriteEntryContext(*ctx, std::move(ent)) : wtr_->WriteEntry(std::move(ent));
  }
  std::vector<EntryPtr> ents;
  ents.push_back(std::move(ent));
  auto r = run(std::move(ents), 0, false, ctx);
  if (r.err) return r.err;
  return writeResult(std::move(r.value), ctx);
}

// What came as a list is written as a list, whatever its size: the muxer
// keeps single entries and lists in separate queues, and a relay may take a
// single entry before a list queued earlier, so a caller that hands its
// entries on in lists (one list of one among them) would see them reach the
// indexer out of order.
core::Error ProcessorSet::processBatch(std::vector<EntryPtr> ents, const core::Context* ctx) {
  if (ents.empty()) return {};
  core::MutexLock lk(mtx_);
  if (!wtr_ || closed_) return ErrNotReady;
  lists_ = true;
  // Without preprocessors the writer judges the list itself (the muxer
  // refuses null entries).
  if (set_.empty()) return writeResult(std::move(ents), ctx);
  // Preprocessors are never handed a null entry.
  if (hasNull(ents)) return ErrInvalidEntry;
  auto r = run(std::move(ents), 0, false, ctx);
  if (r.err) return r.err;
  return writeResult(std::move(r.value), ctx);
}

core::Error ProcessorSet::Process(EntryPtr ent) { return processOne(std::move(ent), nullptr); }

core::Error ProcessorSet::ProcessContext(EntryPtr ent, const core::Context& ctx) {
  return processOne(std::move(ent), &ctx);
}

core::Error ProcessorSet::ProcessBatch(std::vector<EntryPtr> ents) { return processBatch(std::move(ents), nullptr); }

core::Error ProcessorSet::ProcessBatchContext(std::vector<EntryPtr> ents, const core::Context& ctx) {
  return processBatch(std::move(ents), &ctx);
}

core::Error ProcessorSet::Close() {
  core::MutexLock lk(mtx_);
  if (closed_) return {};
  closed_ = true;
  core::Error joined;
  for (size_t i = 0; i < set_.size(); ++i) {
    Processor& p = *set_[i];
    std::vector<EntryPtr> flushed;
    try {
      flushed = p.Flush();
    } catch (...) {
      joined = addError(panicError(p), joined);
    }
    dropNulls(flushed);
    if (!flushed.empty()) {
      // Through the preprocessors after this one only; any error, a plugin
      // fault included, drops what was flushed.
      auto r = run(std::move(flushed), i + 1, true, nullptr);
      if (r.err) {
        joined = addError(r.err, joined);
      } else if (!r.value.empty()) {
        if (!wtr_) {
          joined = addError(ErrNotReady, joined);
        } else if (core::Error err = writeResult(std::move(r.value), nullptr)) {
          joined = addError(err, joined);
        }
      }
    }
    try {
      if (core::Error err = p.Close()) joined = addError(err, joined);
    } catch (...) {
      joined = addError(panicError(p), joined);
    }
  }
  return joined;
}

bool ProcessorSet::Enabled() const {
  core::MutexLock lk(mtx_);
  return !set_.empty() && wtr_ != nullptr;
}

size_t ProcessorSet::Count() const {
  core::MutexLock lk(mtx_);
  return set_.size();
}

void ProcessorSet::AddProcessor(std::unique_ptr<Processor> p) {
  if (!p) return;
  core::MutexLock lk(mtx_);
  set_.push_back(std::move(p));
}

}  // namespace ingest::processors
