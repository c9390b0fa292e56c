// ingest/processors/content/vector.h: the "vector" preprocessor, which asks an
// embeddings service over HTTP for one vector per entry and attaches it as
// the enumerated value "embeddings".
//
//   [Preprocessor "embed"]
//   Type = vector
//   Model = text-embedding-small
//   Endpoint = https://embed.example.net/v1/embeddings
//   Token = ...                  ; bearer token (never logged or encoded)
//   Timeout = 30                 ; seconds per attempt (at most 86400)
//   Retry-Attempts = 3           ; attempts per batch, the first included
//                                ; (at most 100)
//   Passthrough-On-Error = false ; pass batches on without vectors on failure
//
// One POST per call carries every non-blank entry. Transport failures, 429
// and 5xx answers are retried after 250 ms, 500 ms, 1 s, ... (at most 5 s);
// pauses and requests end when the caller's context ends, with its error.
// A response is read up to 1 MiB; error texts carry at most 1 KiB of it.
// Redirects are not followed.
//
// Thread safety: one task at a time (the chain's lock).
#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/duration.h"
#include "ingest/config/variable.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline constexpr std::string_view VectorProcessor = "vector";

inline const core::Error ErrMissingModel{"missing model in vector config"};
inline const core::Error ErrMissingEndpoint{"missing endpoint in vector config"};
inline const core::Error ErrInvalidEndpoint{"invalid endpoint in vector config"};
inline const core::Error ErrEmbeddingCount{"embedding response count does not match request"};
inline const core::Error ErrEmptyEmbedding{"empty embedding response"};

inline constexpr size_t maxEmbeddingResponse = 1048576;
// The largest Timeout (seconds) and Retry-Attempts; 0 or less takes the
// default.
inline constexpr int64_t kMaxVectorTimeout = 86400;
inline constexpr int64_t kMaxVectorAttempts = 100;

struct VectorConfig {
  std::string Model;
  std::string Endpoint;
  std::string Token;
  int64_t Timeout = 0;
  int64_t Retry_Attempts = 0;
  bool Passthrough_On_Error = false;

  core::Error validate();
  // Without the token.
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(VectorConfig, INIBIND_FIELD(Model), INIBIND_FIELD(Endpoint), INIBIND_FIELD(Token),
               INIBIND_FIELD(Timeout), INIBIND_FIELD(Retry_Attempts), INIBIND_FIELD(Passthrough_On_Error))

std::expected<VectorConfig, core::Error> VectorLoadConfig(const config::VariableConfig& vc);

// The vectors of a response body for `n` inputs, in input order.
core::Result<std::vector<std::vector<double>>> decodeEmbeddings(std::string_view body, size_t n);

class VectorProc final : public nocloser {
 public:
  static core::Result<std::unique_ptr<VectorProc>> New(VectorConfig c);
  ~VectorProc() override;

  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  core::Result<std::vector<EntryPtr>> Process(const core::Context& ctx, std::vector<EntryPtr> ents) override;
  core::Error Config(const LoadedConfig& v);

  // The first pause between attempts (250 ms); later ones double, to 5 s.
  void SetPauseBase(core::Duration d) noexcept { pauseBase_ = d; }
  // How a pause is taken: true when the context ended during it. The
  // default waits on the context.
  using PauseFunc = std::function<bool(const core::Context& ctx, core::Duration d)>;
  void SetPause(PauseFunc f) { pause_ = std::move(f); }

 private:
  VectorProc() = default;
  core::Result<std::vector<std::vector<double>>> getEmbeddings(const core::Context& ctx,
                                                               const std::vector<std::string_view>& inputs);
  // One attempt; `retry` tells whether a failure may pass.
  core::Result<std::vector<std::vector<double>>> attempt(const core::Context& ctx, const std::string& body, size_t n,
                                                         bool& retry);

  VectorConfig c_;
  void* curl_ = nullptr;  // the reused easy handle
  core::Duration pauseBase_ = 250 * core::Millisecond;
  PauseFunc pause_ = [](const core::Context& ctx, core::Duration d) { return ctx.WaitFor(d); };
};

// The "vector" type.
struct VectorType {
  using Record = VectorConfig;
  static constexpr std::string_view Name = VectorProcessor;
  static auto Load(const config::VariableConfig& vc) { return VectorLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv&) { return VectorProc::New(std::move(c)); }
};

}  // namespace ingest::processors
