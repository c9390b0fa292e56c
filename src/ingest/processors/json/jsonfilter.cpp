/*
 * Implements the jsonfilter filter. New draws a random HighwayHash key, reads each Field-Filter's
 * value file into a set of 16-byte digests, and parses the action and logic words. keep hashes the
 * value at each field's path with the same key and looks it up in that set. The key must exist
 * before any file is loaded, because every stored digest depends on it. Process keeps an entry
 * when keep says so, and keeps every entry when no field is configured.
 */
#include "ingest/processors/json/jsonfilter.h"

#include <highwayhash/highwayhash_target.h>
#include <highwayhash/instruction_sets.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {

std::expected<std::string, core::Error> JsonFilterConfig::MarshalJSON() const {
  return jsonRecord()
      .Str("Match_Action", Match_Action)
      .Str("Match_Logic", Match_Logic)
      .Strs("Field_Filter", Field_Filter)
      .Done();
}

std::expected<JsonFilterConfig, core::Error> JsonFilterLoadConfig(const config::VariableConfig& vc) {
  JsonFilterConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  return c;
}

// The 128-bit result is copied into hsh as raw bytes; hshHash then uses its first 8 bytes as the
// bucket hash.
hsh JsonFilter::digest(jsonparser::ByteView b) const {
  highwayhash::HHResult128 r;
  highwayhash::InstructionSets::Run<highwayhash::HighwayHash>(key_, reinterpret_cast<const char*>(b.data()), b.size(),
                                                              &r);
  hsh h;
  std::memcpy(h.b.data(), r, sizeof r);
  return h;
}

core::Error JsonFilter::loadFile(field& f, const std::string& path) {
  // The unique_ptr closes the file on every return, including the error ones.
  std::unique_ptr<FILE, int (*)(FILE*)> fp(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!fp) return core::PathError("open", path, errno);
  char* line = nullptr;
  size_t cap = 0;
  // getline may move the buffer on any call, so hold is re-pointed at the current buffer after
  // each call. Releasing before the reset keeps the old pointer, which getline has already reused,
  // from being freed a second time.
  std::unique_ptr<char, void (*)(void*)> hold(nullptr, &std::free);
  int64_t lineNo = 0;
  while (true) {
    errno = 0;
    const ssize_t n = ::getline(&line, &cap, fp.get());
    hold.release();
    hold.reset(line);
    // A negative result means either end of file or an error, and only ferror tells them apart.
    // The line reported is the one that could not be read.
    if (n < 0) {
      if (std::ferror(fp.get())) {
        return core::Errorf("value file %s line %d: %v", path, lineNo + 1, core::Error(core::ErrnoText(errno)));
      }
      break;
    }
    ++lineNo;
    size_t len = static_cast<size_t>(n);
    // The line feed and then one carriage return are removed. For example, "bob\r\n" becomes the
    // 3-byte value bob, and an empty line becomes the empty value.
    if (len > 0 && line[len - 1] == '\n') --len;
    if (len > 0 && line[len - 1] == '\r') --len;
    // The limit applies after stripping, so a 65535-byte line plus its line ending is still
    // accepted.
    if (len >= kMaxValueLine) {
      return core::Errorf("value file %s line %d: line too long (%d bytes, the limit is %d)", path, lineNo, len,
                          kMaxValueLine - 1);
    }
    f.values.insert(digest({reinterpret_cast<const uint8_t*>(line), len}));
  }
  return {};
}

core::Result<std::unique_ptr<JsonFilter>> JsonFilter::New(JsonFilterConfig c) {
  std::unique_ptr<JsonFilter> p(new JsonFilter(std::move(c)));
  // RAND_bytes returns 1 on success; any other result fails construction.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(p->key_), sizeof p->key_) != 1) {
    return {nullptr, core::Error("jsonfilter: no random key could be drawn")};
  }
  for (const std::string& ff : p->c_.Field_Filter) {
    const std::vector<std::string> pieces = splitRespectQuotes(ff, commaSplitter);
    // Each entry must split into exactly a path and a file. "user,/x/users.txt" gives two pieces;
    // a path containing a comma needs quotes to stay one piece.
    if (pieces.size() != 2) return {nullptr, ErrFieldFilterSyntax};
    field f{pieces[0], jsonKey(unquoteFields(splitRespectQuotes(pieces[0], dotSplitter))), {}};
    if (core::Error err = p->loadFile(f, pieces[1])) return {nullptr, err};
    // A later Field-Filter with the same path text replaces the earlier field, values included, in
    // the earlier field's position. The file is still read first, so its errors are reported.
    bool replaced = false;
    for (field& old : p->fields_) {
      if (old.text == f.text) {
        old = std::move(f);
        replaced = true;
        break;
      }
    }
    if (!replaced) p->fields_.push_back(std::move(f));
  }
  const std::string& act = p->c_.Match_Action;
  // An empty action or logic word falls back to pass or and.
  if (act.empty() || act == "pass") {
    p->matchPass_ = true;
  } else if (act == "drop") {
    p->matchPass_ = false;
  } else {
    return {nullptr, ErrMatchAction};
  }
  const std::string& lg = p->c_.Match_Logic;
  if (lg.empty() || lg == "and") {
    p->matchAnd_ = true;
  } else if (lg == "or") {
    p->matchAnd_ = false;
  } else {
    return {nullptr, ErrMatchLogic};
  }
  return {std::move(p), {}};
}

// keep walks the fields in order and stops at the first field that decides: a match decides under
// or, a miss decides under and. For example, with and and pass, an entry whose user value is not
// in the file is dropped without the later fields being looked up.
bool JsonFilter::keep(const entry::Entry& ent) const {
  const jsonparser::ByteView doc = ent.Data.span();
  for (const field& f : fields_) {
    jsonparser::GetResult r = jsonparser::Get(doc, f.key.path());
    // A missing path or a lookup error counts as no match, not as an error.
    const bool match = !r.err && f.values.contains(digest(r.value));
    if (!matchAnd_ && match) return matchPass_;
    if (matchAnd_ && !match) return !matchPass_;
  }
  // Reaching the end means every field matched under and, or none matched under or.
  return matchAnd_ ? matchPass_ : !matchPass_;
}

core::Result<std::vector<EntryPtr>> JsonFilter::Process(std::vector<EntryPtr> ents) {
  std::vector<EntryPtr> out;
  out.reserve(ents.size());
  for (EntryPtr& e : ents) {
    if (e && (fields_.empty() || keep(*e))) out.push_back(std::move(e));
  }
  return {std::move(out), {}};
}

// Only the record is swapped. matchPass_, matchAnd_, the key and the loaded fields keep New's
// values, so a changed action or logic word does not change filtering.
core::Error JsonFilter::Config(const LoadedConfig& v) {
  auto [c, err] = configAs<JsonFilterConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  c_ = *c;
  return {};
}

}  // namespace ingest::processors
