/*
 * Computes embeddings for entries by posting their data to an HTTP endpoint, then stores each
 * vector as the entry's "embeddings" enumerated value. Process collects the non-blank entries into
 * one batch. getEmbeddings builds the JSON request body and calls attempt, with a doubling pause
 * between retries. attempt performs one POST on the reused libcurl handle, and decodeEmbeddings
 * places each returned vector by its index. Process then writes each vector as a JSON array and
 * attaches it through setEmbeddings. The curl handle and c_ are shared across calls, and a libcurl
 * easy handle must not be used by two calls at once.
 */
#include "ingest/processors/content/vector.h"

#include <curl/curl.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/config/parsers.h"
#include "ingest/entry/enumerated.h"
#include "ingest/processors/common/config_internal.h"
#include "ingest/processors/common/jsonpaths.h"

namespace ingest::processors {

namespace {

using json = nlohmann::json;

constexpr size_t kMaxErrorBody = 1024;
// This is the largest embeddings text set on an entry; a longer vector fails that entry.
constexpr size_t kMaxStringValue = 64503;
constexpr core::Duration kMaxPause = 5 * core::Second;

std::string trimmed(std::string_view s) { return std::string(core::TrimASCIISpace(s)); }

bool validEndpoint(const std::string& ep) {
  CURLU* u = curl_url();
  if (u == nullptr) return false;
  bool ok = false;
  // CURLU_NON_SUPPORT_SCHEME lets URLs with other schemes parse, so they fail the scheme test
  // below instead of the parser. Both parts are freed whether or not they were read.
  if (curl_url_set(u, CURLUPART_URL, ep.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      const std::string s = core::ToLowerASCII(scheme);
      ok = (s == "http" || s == "https") && host[0] != '\0';
    }
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(u);
  return ok;
}

// Whether the URL has a host in an authority of its own ("//" right after
// the scheme), as a URL reader that follows the standard sees it: libcurl's
// lenient parser would take "v1" as the host of "http:///v1/embeddings".
bool authorityHasHost(std::string_view ep) {
  const size_t colon = ep.find(':');
  if (colon == std::string_view::npos) return false;
  std::string_view rest = ep.substr(colon + 1);
  if (!rest.starts_with("//")) return false;
  rest.remove_prefix(2);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // Everything up to the last '@' is user info and is skipped.
  if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  if (rest.starts_with('[')) {
    const size_t close = rest.find(']');
    // An IPv6 literal needs at least one character between the brackets, so "[]" has no host.
    return close != std::string_view::npos && close > 1;
  }
  return !rest.substr(0, rest.find(':')).empty();
}

// Sets the entry's `embeddings` value: an earlier value of that name is
// replaced where it stands (later ones of that name are removed), else the
// value is added at the end.
core::Error setEmbeddings(entry::Entry& e, std::string text) {
  auto ev = entry::NewEnumeratedValue("embeddings", entry::NativeValue(std::move(text)));
  if (!ev) return ev.error();
  const std::vector<entry::EnumeratedValue>& have = e.EnumeratedValues();
  // With no earlier value, the new one is simply appended and no rebuild is needed.
  if (std::none_of(have.begin(), have.end(), [](const entry::EnumeratedValue& v) { return v.Name == "embeddings"; })) {
    return e.AddEnumeratedValue(std::move(*ev));
  }
  // The first "embeddings" slot takes the new value and every later one is dropped. Example: [a,
  // embeddings, b, embeddings] becomes [a, embeddings(new), b].
  std::vector<entry::EnumeratedValue> vals;
  vals.reserve(have.size());
  bool placed = false;
  for (const entry::EnumeratedValue& v : have) {
    if (v.Name != "embeddings") {
      vals.push_back(v);
    } else if (!placed) {
      vals.push_back(std::move(*ev));
      placed = true;
    }
  }
  e.ClearEnumeratedValues();
  return e.AddEnumeratedValues(vals);
}

// The last member named `name` without regard to ASCII case.
const json* member(const json& obj, std::string_view name) {
  const json* found = nullptr;
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    // Only the key is lowered, so `name` must be passed in lower case to match.
    if (core::ToLowerASCII(it.key()) == name) found = &it.value();
  }
  return found;
}

struct transfer {
  std::string body;
  bool tooLarge = false;
  const core::Context* ctx = nullptr;
};

size_t onData(char* p, size_t size, size_t n, void* ud) {
  auto* t = static_cast<transfer*>(ud);
  const size_t len = size * n;
  // Returning fewer bytes than were delivered makes libcurl abort with a write error. tooLarge
  // lets attempt tell this case apart from other failures.
  if (t->body.size() + len > maxEmbeddingResponse) {
    t->tooLarge = true;
    return 0;
  }
  t->body.append(p, len);
  return len;
}

int onProgress(void* ud, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero return aborts the transfer, so a cancelled context stops a request that is in
  // flight.
  return static_cast<transfer*>(ud)->ctx->Done() ? 1 : 0;
}

struct curlInit {
  // This is built once, through a function-local static in New, so curl_global_init runs before
  // the first handle is made.
  curlInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

core::Error VectorConfig::validate() {
  Model = trimmed(Model);
  Endpoint = trimmed(Endpoint);
  Token = trimmed(Token);
  if (Model.empty()) return ErrMissingModel;
  if (Endpoint.empty()) return ErrMissingEndpoint;
  if (!validEndpoint(Endpoint) || !authorityHasHost(Endpoint)) return ErrInvalidEndpoint;
  // Only values above the ceiling fail here. Zero or negative Timeout and Retry-Attempts pass, and
  // New replaces them with defaults.
  if (Timeout > kMaxVectorTimeout) return config::CheckRange("Timeout", Timeout, 0, kMaxVectorTimeout);
  if (Retry_Attempts > kMaxVectorAttempts) {
    return config::CheckRange("Retry-Attempts", Retry_Attempts, 0, kMaxVectorAttempts);
  }
  return {};
}

std::expected<std::string, core::Error> VectorConfig::MarshalJSON() const {
  return jsonRecord()
      .Str("Model", Model)
      .Str("Endpoint", Endpoint)
      .Int("Timeout", Timeout)
      .Int("Retry_Attempts", Retry_Attempts)
      .Bool("Passthrough_On_Error", Passthrough_On_Error)
      .Done();
}

std::expected<VectorConfig, core::Error> VectorLoadConfig(const config::VariableConfig& vc) {
  VectorConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  if (core::Error err = c.validate()) return std::unexpected(err);
  return c;
}

core::Result<std::vector<std::vector<double>>> decodeEmbeddings(std::string_view body, size_t n) {
  using Out = std::vector<std::vector<double>>;
  const json doc = json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return {{}, core::Error("invalid embedding response: not a JSON object")};
  const json* data = member(doc, "data");
  // A missing or null "data" is accepted only for an empty batch.
  if (data == nullptr || data->is_null()) {
    if (n != 0) return {{}, ErrEmbeddingCount};
    return {{}, {}};
  }
  if (!data->is_array()) return {{}, core::Error("invalid embedding response: \"data\" is not a list")};
  // The response must hold exactly one element per input; the order comes from each element's
  // index, not its position.
  if (data->size() != n) return {{}, ErrEmbeddingCount};
  Out out(n);
  for (const json& el : *data) {
    if (!el.is_object()) return {{}, core::Error("invalid embedding response: an element is not an object")};
    const json* idx = member(el, "index");
    const json* emb = member(el, "embedding");
    int64_t i = 0;
    // A missing or null index counts as 0.
    if (idx != nullptr && !idx->is_null()) {
      if (!idx->is_number_integer())
        return {{}, core::Error("invalid embedding response: \"index\" is not an integer")};
      if (idx->is_number_unsigned() && idx->get<uint64_t>() > uint64_t(INT64_MAX)) return {{}, ErrEmbeddingCount};
      i = idx->get<int64_t>();
    }
    std::vector<double> v;
    if (emb != nullptr && !emb->is_null()) {
      if (!emb->is_array()) return {{}, core::Error("invalid embedding response: \"embedding\" is not a list")};
      v.reserve(emb->size());
      for (const json& x : *emb) {
        // A null inside a vector is stored as 0.
        if (x.is_null()) {
          v.push_back(0);
        } else if (x.is_number()) {
          v.push_back(x.get<double>());
        } else {
          return {{}, core::Error("invalid embedding response: an embedding holds a non-number")};
        }
      }
    }
    // Example with n = 2: elements with index 1 then 0 fill out[1] then out[0], while index 2 or
    // -1 is out of range.
    if (i < 0 || uint64_t(i) >= n) return {{}, ErrEmbeddingCount};
    if (v.empty()) return {{}, ErrEmptyEmbedding};
    out[size_t(i)] = std::move(v);
  }
  // A repeated index overwrites one slot and leaves another empty, which this check catches.
  for (const auto& v : out) {
    if (v.empty()) return {{}, ErrEmptyEmbedding};
  }
  return {std::move(out), {}};
}

core::Result<std::unique_ptr<VectorProc>> VectorProc::New(VectorConfig c) {
  static curlInit once;
  if (core::Error err = c.validate()) return {nullptr, err};
  if (c.Timeout <= 0) c.Timeout = 30;
  if (c.Retry_Attempts <= 0) c.Retry_Attempts = 3;
  std::unique_ptr<VectorProc> p(new VectorProc());
  p->curl_ = curl_easy_init();
  if (p->curl_ == nullptr) return {nullptr, core::Error("cannot make an HTTP client")};
  p->c_ = std::move(c);
  return {std::move(p), {}};
}

VectorProc::~VectorProc() {
  if (curl_ != nullptr) curl_easy_cleanup(static_cast<CURL*>(curl_));
}

core::Result<std::vector<std::vector<double>>> VectorProc::attempt(const core::Context& ctx, const std::string& body,
                                                                   size_t n, bool& retry) {
  CURL* h = static_cast<CURL*>(curl_);
  // Reset clears every option from the previous request while the handle keeps its connections, so
  // each option below must be set again.
  curl_easy_reset(h);
  transfer t;
  t.ctx = &ctx;
  curl_slist* hdrs = curl_slist_append(nullptr, "Content-Type: application/json");
  if (!c_.Token.empty()) hdrs = curl_slist_append(hdrs, ("Authorization: Bearer " + c_.Token).c_str());
  curl_easy_setopt(h, CURLOPT_URL, c_.Endpoint.c_str());
  curl_easy_setopt(h, CURLOPT_POST, 1L);
  // libcurl keeps only the pointer, so `body` must outlive curl_easy_perform; it does, as the
  // caller's string.
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, hdrs);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(c_.Timeout * 1000));
  // NOSIGNAL keeps timeouts from using signals, which matters when this runs off the main thread.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
  // Progress callbacks are off by default, and turning them on is what lets onProgress see a
  // cancellation.
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
  const CURLcode rc = curl_easy_perform(h);
  curl_slist_free_all(hdrs);
  retry = false;
  // Cancellation is checked first, so its error wins over the abort code curl reports. Neither a
  // cancellation nor an oversized response is retried.
  if (ctx.Done()) return {{}, ctx.Err()};
  if (t.tooLarge) return {{}, core::Errorf("embedding response exceeded %d bytes", maxEmbeddingResponse)};
  if (rc != CURLE_OK) {
    retry = true;
    return {{}, core::Errorf("embedding request failed: %s", curl_easy_strerror(rc))};
  }
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) {
    // Only 429 and 5xx are retried; a 400 or 401 fails at once. Example: a 503 with a long HTML
    // body gives an error holding the first 1024 bytes.
    retry = status == 429 || status >= 500;
    const std::string_view shown = std::string_view(t.body).substr(0, kMaxErrorBody);
    return {{}, core::Errorf("embedding API returned status %d: %s", status, shown)};
  }
  return decodeEmbeddings(t.body, n);
}

core::Result<std::vector<std::vector<double>>> VectorProc::getEmbeddings(const core::Context& ctx,
                                                                         const std::vector<std::string_view>& inputs) {
  std::string body = "{\"input\":[";
  for (size_t i = 0; i < inputs.size(); ++i) {
    if (i) body += ',';
    core::AppendJSONString(body, inputs[i]);
  }
  body += "],\"model\":";
  core::AppendJSONString(body, c_.Model);
  body += '}';
  // Example with a 1 s base and 5 attempts: the pauses between attempts are 1, 2, 4 and 5 seconds.
  const int64_t attempts = std::max<int64_t>(c_.Retry_Attempts, 1);
  core::Result<std::vector<std::vector<double>>> last;
  core::Duration pause = pauseBase_;
  for (int64_t n = 0; n < attempts; ++n) {
    if (n > 0) {
      // pause_ returns true when the context ended during the wait.
      if (pause_(ctx, pause)) return {{}, ctx.Err()};
      pause = std::min(pause * 2, kMaxPause);
    }
    bool retry = false;
    last = attempt(ctx, body, inputs.size(), retry);
    // The loop stops on success or on an error not worth retrying; otherwise the last error is
    // returned after the final attempt.
    if (!last.err || !retry) return last;
  }
  return last;
}

core::Result<std::vector<EntryPtr>> VectorProc::Process(std::vector<EntryPtr> ents) {
  return Process(core::Context::Background(), std::move(ents));
}

core::Result<std::vector<EntryPtr>> VectorProc::Process(const core::Context& ctx, std::vector<EntryPtr> ents) {
  std::vector<EntryPtr> out;
  if (ents.empty()) return {std::move(out), {}};
  std::vector<std::string_view> inputs;
  // slot maps each entry to its input, or -1 for null or blank data. Example: [A, blank, B] gives
  // slot [0, -1, 1] and inputs [A, B].
  std::vector<long> slot(ents.size(), -1);
  for (size_t i = 0; i < ents.size(); ++i) {
    if (!ents[i] || core::TrimASCIISpace(ents[i]->Data.view()).empty()) continue;
    slot[i] = static_cast<long>(inputs.size());
    inputs.push_back(ents[i]->Data.view());
  }
  // With nothing to embed, no request is made and only null entries are dropped.
  if (inputs.empty()) {
    for (EntryPtr& e : ents) {
      if (e) out.push_back(std::move(e));
    }
    return {std::move(out), {}};
  }
  auto [vecs, err] = getEmbeddings(ctx, inputs);
  if (err) {
    // With passthrough, a failed batch returns the input vector as it came, null entries included.
    // Without passthrough, the whole batch is replaced by the error.
    if (c_.Passthrough_On_Error) return {std::move(ents), {}};
    return {{}, err};
  }
  for (size_t i = 0; i < ents.size(); ++i) {
    if (!ents[i]) continue;
    if (slot[i] < 0) {
      out.push_back(std::move(ents[i]));
      continue;
    }
    std::string text = "[";
    bool ok = true;
    for (size_t k = 0; k < vecs[size_t(slot[i])].size(); ++k) {
      if (k) text += ',';
      // A value that AppendJSONFloat rejects marks the entry as failed, but the text is still
      // finished.
      if (!core::AppendJSONFloat(text, vecs[size_t(slot[i])][k])) ok = false;
    }
    text += ']';
    entry::Entry& e = *ents[i];
    // Text over kMaxStringValue bytes, or text that setEmbeddings refuses, fails this entry alone,
    // and the entry is passed on only with passthrough.
    if (ok && text.size() <= kMaxStringValue) {
      ok = !setEmbeddings(e, std::move(text));
    } else {
      ok = false;
    }
    if (ok || c_.Passthrough_On_Error) out.push_back(std::move(ents[i]));
  }
  return {std::move(out), {}};
}

core::Error VectorProc::Config(const LoadedConfig& v) {
  auto [c, err] = configAs<VectorConfig>(v, "Invalid configuration, unknown type %T");
  if (err) return err;
  VectorConfig nc = *c;
  if (core::Error err = nc.validate()) return err;
  if (nc.Retry_Attempts <= 0) nc.Retry_Attempts = 3;
  // Timeout keeps the value New settled on, so a reload changes the other settings but not the
  // timeout.
  nc.Timeout = c_.Timeout;
  c_ = std::move(nc);
  return {};
}

}  // namespace ingest::processors
