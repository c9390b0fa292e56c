/*
 * Resolves a program's imports, table first then the builtin path, and keeps the process's engine
 * in one mutex-guarded slot.
 */
#include "ingest/processors/plugin/engine.h"

#include <mutex>

#include "ingest/processors/plugin/packages.h"

namespace ingest::processors::plugin {

const Package* Importer::Import(std::string_view path) const {
  if (table_ != nullptr) {
    if (const Package* p = table_->Find(path)) return p;
  }
  if (path == BuiltinPackage().path) return &BuiltinPackage();
  return nullptr;
}

namespace {
std::mutex engineMu;
std::shared_ptr<Engine>& engineSlot() {
  static std::shared_ptr<Engine> slot;
  return slot;
}
}  // namespace

void SetEngine(std::shared_ptr<Engine> eng) {
  std::lock_guard lk(engineMu);
  engineSlot() = std::move(eng);
}

std::shared_ptr<Engine> CurrentEngine() {
  std::lock_guard lk(engineMu);
  // A copy of the pointer is returned, so the engine stays alive for the caller even after
  // SetEngine replaces it.
  return engineSlot();
}

}  // namespace ingest::processors::plugin
