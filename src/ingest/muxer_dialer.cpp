// ingest/muxer_dialer.cpp: a destination's connection set-up.
#include "ingest/muxer_dialer.h"

#include "core/chan.h"
#include "ingest/api.h"
#include "ingest/tags.h"
#include "ingesters/version/version.h"

namespace ingest {

bool fatalSetupError(const core::Error& err) {
  for (const core::Error* f : {&ErrMalformedDestination, &ErrInvalidConnectionType, &ErrTenantAuthUnsupported,
                               &ErrForbiddenTag, &ErrFailedParseLocalIP, &ErrEmptyTag}) {
    if (core::Is(err, *f)) return true;
  }
  return false;
}

void destLog::operator()(log::Level l, const std::string& indexer, bool withVersion, log::Msg m,
                         std::vector<log::KVPair> extra) const {
  std::vector<log::KVPair> pairs;
  pairs.reserve(4 + extra.size());
  pairs.push_back(log::KV("indexer", indexer));
  pairs.push_back(log::KV("ingester", name_));
  if (withVersion) pairs.push_back(log::KV("version", ingesters::version::GetVersion()));
  pairs.push_back(log::KV("ingesteruuid", uuid_));
  for (auto& p : extra) pairs.push_back(std::move(p));
  lgr_->LogKV(l, 4, m, pairs);
}

Dialer::Dialer(DialerConfig cfg, const TagRegistry& tags, destLog log, core::Context ctx)
    : cfg_(std::move(cfg)), tags_(tags), log_(std::move(log)), ctx_(std::move(ctx)) {}

bool Dialer::Sleep(core::Duration d) const {
  if (d > 0) {
    core::Select sel;
    sel.Done(ctx_, [] {}).Until(core::DeadlineAfter(d), [] {});
    sel.Wait();
  }
  return ctx_.Done();
}

Dialer::step Dialer::admit(const Target& tgt, IngestConnection& ig) const {
  // Gives the connection up; whether the muxer is closing.
  auto giveUp = [&] {
    (void)ig.closeTimeout(cfg_.Timers.SetupCloseTimeout);
    return ctx_.Done();
  };
  if (core::Error ierr = ig.IdentifyIngester(cfg_.Name, cfg_.Version, cfg_.UUID)) {
    if (giveUp()) return step::kClosing;
    log_(log::Level::ERROR, tgt.Address, true, "Failed to identify ingester", {log::KV("error", ierr)});
    return step::kRetry;
  }
  for (;;) {
    if (ctx_.Done()) {
      (void)giveUp();
      return step::kClosing;
    }
    auto [ok, oerr] = ig.IngestOK();
    if (oerr) {
      if (giveUp()) return step::kClosing;
      log_(log::Level::ERROR, tgt.Address, true, "IngestOK query failed", {log::KV("error", oerr)});
      return step::kRetry;
    }
    if (ok) break;
    log_(log::Level::WARN, tgt.Address, true, "indexer does not yet allow ingest, sleeping");
    (void)Sleep(cfg_.Timers.IngestOKPause);  // the loop checks the context
  }
  if (core::Error cerr = ig.configureStream(cfg_.Stream)) {
    (void)giveUp();
    log_(log::Level::WARN, tgt.Address, true, "failed to configure stream", {log::KV("error", cerr)});
    return step::kRetry;
  }
  return step::kReady;
}

core::Result<Dialer::Dialed> Dialer::Dial(const Target& tgt) const {
  Backoff backoff(cfg_.Timers.BackoffStart, cfg_.Timers.BackoffMax);
  for (bool first = true;; first = false) {
    // Every attempt but the first waits its back-off pause.
    if (!first && Sleep(backoff.Next())) return {Dialed{}, errMuxerClosing};
    if (ctx_.Done()) return {Dialed{}, errMuxerClosing};
    log_(log::Level::INFO, tgt.Address, true, "initializing connection");
    // The dial and the handshake can take up to their deadlines, so they run
    // on a copy of the names: the registry stays free for the other
    // destinations and new names. Names added meanwhile are queued for
    // negotiation when the connection is handed over.
    auto [names, tagMap] = tags_.Copy();
    if (cfg_.AlterTagMap) cfg_.AlterTagMap(tagMap);
    auto [ig, err] = initConnection(tgt, names, cfg_.PublicKey, cfg_.PrivateKey, cfg_.VerifyCert, ctx_,
                                    ConnectionOptions{cfg_.Timers.Stream, {}});
    if (err) {
      if (fatalSetupError(err)) {
        log_(log::Level::ERROR, tgt.Address, true, "fatal connection error", {log::KV("error", err)});
        return {Dialed{}, err};
      }
      log_(log::Level::WARN, tgt.Address, true, "connection error", {log::KV("error", err)});
      continue;
    }
    if (cfg_.MinVersion != 0 && ig->serverVersion() < cfg_.MinVersion) {
      const uint16_t sv = ig->serverVersion();
      (void)ig->closeTimeout(cfg_.Timers.SetupCloseTimeout);
      log_(log::Level::WARN, tgt.Address, true,
           "indexer server version is less than specified minimum API level, refusing to connect",
           {log::KV("server-version", sv), log::KV("min-version", cfg_.MinVersion)});
      continue;
    }
    if (cfg_.Rate) ig->setThrottle(*cfg_.Rate);
    auto [tt, terr] = newTagTransFor(tagMap, *ig);
    if (terr) {
      (void)ig->closeTimeout(cfg_.Timers.SetupCloseTimeout);
      log_(log::Level::ERROR, tgt.Address, true, "fatal connection error, failed to get get tag translation map",
           {log::KV("error", terr)});
      // A map that is not dense is our own inconsistency: every later
      // attempt would meet it again, so the destination ends for good.
      if (core::Is(terr, ErrTagMapInvalid)) return {Dialed{}, terr};
      continue;
    }
    // Names the indexer left out of its answer: their entries are dropped
    // on this connection, and the next handshake asks for them again.
    for (const auto& [name, local] : tagMap) {
      if (tt->refused(local)) {
        log_(log::Level::ERROR, tgt.Address, false, "indexer refused tag, dropping its entries",
             {log::KV("tag", name), log::KV("error", ErrTagRefused)});
      }
    }
    log_(log::Level::INFO, tgt.Address, true,
         "connection established, completing negotiation and requesting approval to ingest");
    switch (admit(tgt, *ig)) {
      case step::kClosing:
        return {Dialed{}, errMuxerClosing};
      case step::kRetry:
        continue;
      case step::kReady:
        break;
    }
    log_(log::Level::INFO, tgt.Address, true, "successfully connected with ingest OK");
    return {Dialed{std::move(ig), std::move(tt)}, {}};
  }
}

}  // namespace ingest
