/*
 * Runs one log stream: builds the log command's arguments, starts the child through childProcess,
 * decodes its JSON output into entries and hands them to the stream's chain, restarting with a
 * growing delay until the context ends. Each runOnce owns one child and one stderrRelay; consume
 * gathers decoded events into a list and reads through a hookedReader, so pending entries are
 * handed on before every read. The kill timer in runOnce is a second thread that only signals the
 * child while the task waits on it.
 */
#include "ingesters/varnetta/stream.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "core/gofmt.h"
#include "core/gotime.h"
#include "ingest/entry/enumerated.h"
#include "ingest/entry/timestamp.h"
#include "ingest/log/format.h"
#include "ingesters/varnetta/decoder.h"

namespace ingesters::varnetta {

using ingest::log::KV;

// ---- standard error --------------------------------------------------------

int64_t stderrRelay::Write(std::span<const uint8_t> p) {
  // The unfinished tail of earlier writes stays in buf_, so appending first lets a line split
  // across writes be found whole.
  buf_.append(reinterpret_cast<const char*>(p.data()), p.size());
  std::string_view rest(buf_);
  for (size_t nl; (nl = rest.find('\n')) != std::string_view::npos;) {
    std::string_view line = rest.substr(0, nl);
    rest.remove_prefix(nl + 1);
    // A 9000-byte line gives two 4096-byte chunks marked not final, then the last 808 bytes as the
    // line's end.
    while (line.size() > kChunk) {
      emit(line.substr(0, kChunk), false);
      line.remove_prefix(kChunk);
    }
    emit(line, true);
  }
  // A line with no newline yet is logged in whole chunks now, so buf_ always holds fewer than
  // kChunk bytes afterwards.
  while (rest.size() >= kChunk) {
    emit(rest.substr(0, kChunk), false);
    rest.remove_prefix(kChunk);
  }
  // rest points into buf_, so it is copied to a new string before buf_ is replaced.
  buf_ = std::string(rest);
  return static_cast<int64_t>(p.size());
}

void stderrRelay::emit(std::string_view chunk, bool final) {
  // Only a line's first chunk loses leading space and only its last chunk trailing space; midLine_
  // carries which case applies across calls.
  if (!midLine_) chunk = core::TrimLeftSpace(chunk);
  midLine_ = !final;
  if (final) chunk = core::TrimRightSpace(chunk);
  if (chunk.empty()) return;
  lg_.Warn("log stream stderr", KV("output", chunk));
}

void stderrRelay::flush() {
  // Emitting with final set also resets midLine_, so a later Write starts a fresh line.
  const std::string rest = std::move(buf_);
  buf_.clear();
  emit(rest, true);
}

// ---- the streamer ------------------------------------------------------------

std::vector<std::string> logArgs(const streamConfig& sc) {
  std::vector<std::string> args = {"stream", "--style", "json"};
  // Each option is added only when set; Process and Type repeat their flag once per value.
  if (!sc.Level.empty()) args.insert(args.end(), {"--level", sc.Level});
  if (!sc.Predicate.empty()) args.insert(args.end(), {"--predicate", sc.Predicate});
  if (sc.Process) {
    for (const auto& p : *sc.Process) args.insert(args.end(), {"--process", p});
  }
  if (sc.Type) {
    for (const auto& t : *sc.Type) args.insert(args.end(), {"--type", t});
  }
  if (sc.Include_Source) args.push_back("--source");
  return args;
}

streamer newStreamer(std::string name, const streamConfig& sc, ingest::entry::EntryTag tag, const core::IP& globalSrc,
                     std::string host, entryHandler* proc, std::shared_ptr<ingest::log::Logger> lg, std::string cmd,
                     const streamDelays& delays) {
  streamer s;
  s.args_ = logArgs(sc);
  s.tag_ = tag;
  // An empty section source falls back to globalSrc; when that is empty too, entries carry an
  // empty source.
  s.src_ = sc.src.empty() ? globalSrc : sc.src;
  s.host_ = std::move(host);
  s.ignoreTS_ = sc.Ignore_Timestamps;
  s.proc_ = proc;
  s.lg_ = ingest::log::KVLogger(std::move(lg), {KV("stream", name)});
  s.name_ = std::move(name);
  s.minDelay_ = delays.minDelay;
  s.maxDelay_ = delays.maxDelay;
  s.minHealthy_ = delays.minHealthy;
  s.exitDelay_ = delays.exitDelay;
  s.cmd_ = std::move(cmd);
  if (!s.host_.empty()) {
    // One list shared by every entry of the stream; a value that would be
    // refused leaves the entries without it.
    ingest::entry::EnumeratedValue ev("host", ingest::entry::StringEnumData(s.host_));
    if (ev.Valid()) {
      s.hostEVB_.Share(std::make_shared<const std::vector<ingest::entry::EnumeratedValue>>(1, std::move(ev)));
    }
  }
  return s;
}

namespace {

// Go's Duration.Round(time.Millisecond) for durations that are not negative.
core::Duration roundToMillisecond(core::Duration d) {
  if (d <= 0) return d;
  // Example: 1234567 ns plus 500000 is 1734567, divided by 1000000 gives 1, so 1 ms.
  return (d + core::Millisecond / 2) / core::Millisecond * core::Millisecond;
}

core::Duration since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

void streamer::run(const core::Context& ctx) {
  core::Duration delay = minDelay_;
  for (;;) {
    const auto start = std::chrono::steady_clock::now();
    auto [events, err] = runOnce(ctx);
    // An ending caused by the context returns without the restart log line.
    if (ctx.Done()) return;
    const core::Duration runtime = since(start);
    // With the defaults the waits go 1, 2, 4, 8, 16 s, then 30 s, since 16 exceeds half of 30; a
    // run of at least minHealthy resets to 1 s.
    if (runtime >= minHealthy_) delay = minDelay_;
    lg_.Error("log stream stopped, restarting", KV("events", events),
              KV("runtime", core::FormatDuration(roundToMillisecond(runtime))),
              KV("delay", core::FormatDuration(delay)), KV("error", err));
    if (ctx.WaitFor(delay)) return;
    delay = delay > maxDelay_ / 2 ? maxDelay_ : delay * 2;
  }
}

core::Result<int64_t> streamer::runOnce(const core::Context& ctx) {
  stderrRelay relay(lg_);
  // The child's stderr goes into this run's relay, which is flushed only after Wait so its last
  // partial line is logged.
  auto [cp, perr] = childProcess::Prepare(
      ctx, cmd_, args_, [&relay](std::span<const uint8_t> b) { (void)relay.Write(b); }, exitDelay_);
  if (perr) return {0, perr};
  if (core::Error serr = cp->Start()) return {0, core::Errorf("failed to start %s: %w", cmd_, serr)};

  std::string joined;
  for (const auto& a : args_) {
    if (!joined.empty()) joined += ' ';
    joined += a;
  }
  lg_.Info("started log stream", KV("pid", static_cast<int64_t>(cp->Pid())), KV("args", joined));

  auto [count, cerr] = consume(ctx, cp->Stdout());
  // Only an end of the child's output gets the exit grace; a decoding error or the context's end
  // kills the child at once.
  const bool outputEnded = core::Is(cerr, core::ErrEOF) || core::Is(cerr, core::ErrUnexpectedEOF);
  core::Error werr;
  if (outputEnded) {
    // The child gets exitDelay to finish after its output ended.
    std::mutex mu;
    std::condition_variable cv;
    bool disarmed = false;
    // If disarmed is not set within exitDelay, the timer kills the child so that Wait below
    // returns; setting disarmed under mu after Wait lets it exit without killing.
    std::thread timer([&] {
      std::unique_lock lk(mu);
      if (!cv.wait_for(lk, std::chrono::nanoseconds(exitDelay_), [&] { return disarmed; })) {
        lk.unlock();
        killProcess(*cp);
      }
    });
    werr = cp->Wait();
    {
      std::lock_guard lk(mu);
      disarmed = true;
    }
    cv.notify_all();
    timer.join();
  } else {
    killProcess(*cp);
    werr = cp->Wait();
  }
  relay.flush();

  // A clean exit still yields "log exited", so every ending reaches run as an error.
  if (ctx.Done()) return {count, ctx.Err()};
  if (!outputEnded) return {count, cerr};
  if (werr) return {count, core::Errorf("log exited: %w", werr)};
  return {count, core::Error("log exited")};
}

void streamer::killProcess(childProcess& cp) {
  const core::Error err = cp.Kill();
  // ErrProcessDone means the child had already finished, which is not worth a warning.
  if (err && !core::Is(err, ErrProcessDone)) {
    lg_.Warn("failed to kill log process", KV("pid", static_cast<int64_t>(cp.Pid())), KV("error", err));
  }
}

namespace {

// Runs `before` ahead of every read of `r`; its error ends the read.
class hookedReader final : public core::Reader {
 public:
  hookedReader(core::Reader& r, std::function<core::Error()> before) : r_(r), before_(std::move(before)) {}
  core::Result<int64_t> Read(std::span<uint8_t> p) override {
    if (core::Error err = before_()) return {0, err};
    return r_.Read(p);
  }

 private:
  core::Reader& r_;
  std::function<core::Error()> before_;
};

}  // namespace

core::Result<int64_t> streamer::consume(const core::Context& ctx, core::Reader& out) {
  int64_t count = 0;
  std::vector<ingest::processors::EntryPtr> batch;
  batch.reserve(kStreamBatch);
  // Decided once per consume, from the chain as it is now.
  const bool together = proc_->batchSafe();
  // Hands the pending entries on; only the context's end is an error here.
  auto handOn = [&]() -> core::Error {
    if (together) {
      // The chain gets a copy of the list: a list it refuses is handed on
      // again entry by entry.
      if (!proc_->ProcessBatchContext(batch, ctx)) {
        count += static_cast<int64_t>(batch.size());
        return {};
      }
      if (ctx.Done()) return ctx.Err();
    }
    for (auto& ent : batch) {
      // A refused single entry is logged and dropped; only the context's end stops the handing on.
      if (core::Error perr = proc_->ProcessContext(std::move(ent), ctx)) {
        if (ctx.Done()) return ctx.Err();
        lg_.Error("failed to send entry", KV("error", perr));
        continue;
      }
      ++count;
    }
    return {};
  };
  // Empties the pending list whatever happens, keeping its room.
  auto flush = [&]() -> core::Error {
    if (batch.empty()) return {};
    core::Error err = handOn();
    batch.clear();
    return err;
  };
  // Each read first hands on what earlier reads decoded, so entries never wait while the read
  // blocks on the child.
  hookedReader in(out, flush);
  eventDecoder dec(&in, kMaxEventSize,
                   [this](std::string_view line) { lg_.Info("log stream status", KV("output", line)); });
  for (;;) {
    auto [event, err] = dec.Next();
    if (err) {
      // Entries decoded before the failure are handed on before the error is returned.
      if (core::Error ferr = flush()) return {count, ferr};
      if (ctx.Done()) return {count, ctx.Err()};
      if (core::Is(err, errEventTooLarge)) err = core::Errorf("%w (%d bytes)", err, kMaxEventSize);
      return {count, err};
    }
    // The decoder's hint lets the timestamp be read without searching the event.
    batch.push_back(newEntry(std::move(event), &dec.hint()));
    // The list is handed on once it holds kStreamBatch (64) entries, even without a read in
    // between.
    if (batch.size() >= kStreamBatch) {
      if (core::Error ferr = flush()) return {count, ferr};
    }
  }
}

ingest::processors::EntryPtr streamer::newEntry(core::Bytes data, const timestampHint* hint) {
  auto ent = std::make_shared<ingest::entry::Entry>();
  // The event's own time, else the current time.
  bool haveTS = false;
  if (!ignoreTS_) {
    auto [t, err] = hint != nullptr ? eventTimestampAt(data.span(), *hint) : eventTimestamp(data.span());
    if (!err) {
      ent->TS = ingest::entry::Timestamp::FromStandard(t);
      haveTS = true;
    } else if (!warnedTS_) {
      warnedTS_ = true;
      lg_.Warn("failed to read event timestamp, using the current time", KV("error", err));
    }
  }
  if (!haveTS) ent->TS = ingest::entry::Timestamp::Now();
  ent->SRC = src_;
  ent->Tag = tag_;
  ent->Data = std::move(data);
  // Copying the block shares its one list instead of copying the value.
  if (hostEVB_.Populated()) ent->EVB = hostEVB_;
  return ent;
}

}  // namespace ingesters::varnetta
