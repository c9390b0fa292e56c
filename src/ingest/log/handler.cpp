#include "ingest/log/handler.h"

#include <optional>
#include <utility>

namespace ingest::log {

namespace {

// The logger level a named record level maps to; none for any other level.
std::optional<Level> MappedLevel(int level) noexcept {
  switch (level) {
    case RecordDebug:
      return Level::DEBUG;
    case RecordInfo:
      return Level::INFO;
    case RecordWarn:
      return Level::WARN;
    case RecordError:
      return Level::ERROR;
    default:
      return std::nullopt;
  }
}

KVPair convertAttr(const Attr& a) { return KVPair{a.Key, a.Value}; }

// A handler over a KVLogger: a plain Logger is a KVLogger without pairs.
class LogHandler final : public Handler, public std::enable_shared_from_this<LogHandler> {
 public:
  explicit LogHandler(KVLogger kl) : kl_(std::move(kl)) {}

  bool Enabled(int level) const override {
    std::optional<Level> l = MappedLevel(level);
    if (!l || !kl_.GetLogger()) return false;
    // GetLevel is OFF for a closed logger, which enables nothing.
    const Level cur = kl_.GetLogger()->GetLevel();
    return cur != Level::OFF && static_cast<int>(*l) >= static_cast<int>(cur);
  }

  core::Error Handle(const Record& r) override {
    std::optional<Level> l = MappedLevel(r.Level);
    if (!l) return {};
    std::vector<KVPair> pairs;
    pairs.reserve(r.Attrs.size());
    for (const Attr& a : r.Attrs) pairs.push_back(convertAttr(a));
    // The logger applies its own level test (the same one Enabled makes) and
    // reports ErrNotOpen when closed; the fixed pairs come first.
    // Handler lines name the whole path of the record's source file.
    const SourceLoc loc = r.PC.file_name() != nullptr && *r.PC.file_name() != '\0'
                              ? SourceLoc::FullPath(r.PC.file_name(), r.PC.line())
                              : SourceLoc();
    return kl_.Log(*l, Msg(r.Message, loc), pairs);
  }

  std::shared_ptr<Handler> WithAttrs(std::span<const Attr> attrs) override {
    if (attrs.empty()) return shared_from_this();
    std::vector<KVPair> fixed = kl_.GetKV();
    fixed.reserve(fixed.size() + attrs.size());
    for (const Attr& a : attrs) fixed.push_back(convertAttr(a));
    return std::make_shared<LogHandler>(KVLogger(kl_.GetLogger(), std::move(fixed)));
  }

  std::shared_ptr<Handler> WithGroup(std::string_view) override { return shared_from_this(); }

 private:
  KVLogger kl_;
};

}  // namespace

std::shared_ptr<Handler> NewHandler(std::shared_ptr<Logger> lg) {
  return std::make_shared<LogHandler>(KVLogger(std::move(lg)));
}

std::shared_ptr<Handler> NewHandler(const KVLogger& kl) { return std::make_shared<LogHandler>(kl); }

core::Result<int64_t> LineLogger::Write(Msg line) {
  if (!h_ || !h_->Enabled(level_)) return {0, {}};
  std::string_view text = line.text;
  const auto n = static_cast<int64_t>(text.size());
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  const Record r{core::Time::Now(), level_, std::string(text), {}, line.loc};
  return {n, h_->Handle(r)};
}

int RecordLevelOf(Level l) noexcept {
  switch (l) {
    case Level::OFF:
      return -10;
    case Level::DEBUG:
      return RecordDebug;
    case Level::INFO:
      return RecordInfo;
    case Level::WARN:
      return RecordWarn;
    case Level::ERROR:
      return RecordError;
    case Level::CRITICAL:
      return 9;
    case Level::FATAL:
      return 10;
  }
  return 0;
}

LineLogger StandardLogger(const std::shared_ptr<Logger>& lg) {
  const Level l = lg ? lg->GetLevel() : Level::OFF;
  return LineLogger(NewHandler(lg), RecordLevelOf(l));
}

}  // namespace ingest::log
