// ingest/log/kvlog.h: a logger with fixed leading pairs.
//
// `KVLogger` pairs a shared `Logger` with a list of fixed pairs (a stream's
// logger carries "stream"). Its structured operations log the fixed pairs
// followed by the call's pairs; every other operation is reached through
// `->` and acts on the shared logger unchanged (no fixed pairs):
//
//   KVLogger kl(lg, {KV("stream", name)});
//   kl.Error("read failed", KV("error", err));   // stream="..." error="..."
//   kl->Errorf("read failed: %v", err);           // no stream pair
//
// Thread safety: the logging operations may run from many threads at once;
// they only read the fixed list and build no shared state. `AddKV` must not
// run while another thread logs through the same KVLogger.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ingest/log/logging.h"

namespace ingest::log {

class KVLogger : public StructuredCalls<KVLogger> {
 public:
  KVLogger() = default;
  explicit KVLogger(std::shared_ptr<Logger> lg, std::vector<KVPair> sds = {})
      : lg_(std::move(lg)), sds_(std::move(sds)) {}

  // The shared logger, for every operation that does not add the fixed pairs.
  Logger* operator->() const noexcept { return lg_.get(); }
  const std::shared_ptr<Logger>& GetLogger() const noexcept { return lg_; }

  // Logging with the fixed pairs first; ErrNotOpen without a logger,
  // otherwise as the Logger's operations of the same name.
  // Debug, Info, Warn, Error, Critical and their WithDepth forms come from
  // StructuredCalls.

  // A structured message whose pairs are already in a list.
  Status Log(Level l, Msg m, std::span<const KVPair> pairs);

  // Appends to the fixed list.
  template <class... Ps>
    requires KVPairs<Ps...>
  void AddKV(Ps&&... ps) {
    (sds_.emplace_back(std::forward<Ps>(ps)), ...);
  }
  void AddKV(std::span<const KVPair> ps) { sds_.insert(sds_.end(), ps.begin(), ps.end()); }
  const std::vector<KVPair>& GetKV() const noexcept { return sds_; }
  // Name to value; of two pairs with one name the later wins.
  std::map<std::string, std::string> GetKVMap() const;

 private:
  friend class StructuredCalls<KVLogger>;
  template <class... Ps>
  Status structured(Level l, const Msg& m, Ps&&... ps) {
    if (!lg_) return ErrNotOpen;
    if (!lg_->passes(l)) return {};
    if constexpr (sizeof...(Ps) == 0) {
      return lg_->outputStructured(l, m.loc, m.text, sds_, {});
    } else {
      const KVPair pairs[] = {KVPair(std::forward<Ps>(ps))...};
      return lg_->outputStructured(l, m.loc, m.text, sds_, pairs);
    }
  }

  std::shared_ptr<Logger> lg_;
  std::vector<KVPair> sds_;
};

}  // namespace ingest::log
