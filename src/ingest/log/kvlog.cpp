/*
 * Sends a KVLogger's fixed pairs ahead of a call's pairs to its shared logger, and folds the fixed
 * pairs into a map by name.
 */
#include "ingest/log/kvlog.h"

namespace ingest::log {

Status KVLogger::Log(Level l, Msg m, std::span<const KVPair> pairs) {
  if (!lg_) return ErrNotOpen;
  return lg_->outputStructured(l, m.loc, m.text, sds_, pairs);
}

std::map<std::string, std::string> KVLogger::GetKVMap() const {
  std::map<std::string, std::string> m;
  for (const KVPair& p : sds_) m[p.Name] = p.Value;
  return m;
}

}  // namespace ingest::log
