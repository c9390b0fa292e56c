/*
 * Splits configuration texts into pieces while respecting quotes, turns them into key paths, and
 * builds the output of the JSON preprocessors. parseExtractions passes each comma piece to
 * getKeys, which splits it again on dots, unquotes each element, and then rejects empty names and
 * duplicates. builder::extract picks raw single-value mode or object mode by the same test render
 * uses to decide on the closing brace. bb_, comma_ and cnt_ carry the state between add, finish
 * and clear.
 */
#include "ingest/processors/common/jsonpaths.h"

#include "core/gofmt.h"
#include "core/json.h"

namespace ingest::processors {

bool commaSplitter(char32_t r) noexcept { return r == ','; }
bool dotSplitter(char32_t r) noexcept { return r == '.'; }

namespace {

// Each byte is tested as a separator on its own, so only single-byte separators such as ',' and
// '.' are trimmed.
std::string trimSeps(std::string_view s, splitTest sep) {
  while (!s.empty() && sep(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && sep(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

std::vector<std::string> splitRespectQuotes(std::string_view s, splitTest sep) {
  std::vector<std::string> out;
  size_t start = 0;
  bool escaped = false, inQuotes = false, hasData = false;
  size_t i = 0;
  while (i < s.size()) {
    const core::DecodedRune d = core::DecodeRune(s.substr(i));
    const char32_t r = d.rune;
    const size_t at = i;
    i += d.size;
    // The rune after a backslash is skipped whatever it is, even a quote inside quotes, so \"
    // never closes a quoted run and \. never splits; the backslash stays in the piece.
    if (escaped) {
      escaped = false;
      continue;
    }
    if (r == '\\') {
      escaped = true;
      continue;
    }
    if (inQuotes) {
      if (r == '"') {
        // A closed quote counts as data, so "" followed by a separator still yields a piece.
        inQuotes = false;
        hasData = true;
      }
      continue;
    }
    if (r == '"') {
      inQuotes = true;
      continue;
    }
    if (sep(r)) {
      // Leading separators and runs of them are skipped without moving start; the piece then
      // begins with them and trimSeps removes them. For example, ",,a,b" cuts ",,a" (trimmed to
      // "a"), then "b".
      if (!hasData) continue;
      out.push_back(trimSeps(s.substr(start, at - start), sep));
      start = i;
      escaped = inQuotes = hasData = false;
      continue;
    }
    hasData = true;
  }
  // For "a," start already equals the size, so nothing is added; for ",," start is 0 and trimSeps
  // leaves one empty piece.
  if (start < s.size()) out.push_back(trimSeps(s.substr(start), sep));
  return out;
}

std::vector<std::string> unquoteFields(std::vector<std::string> pieces) {
  for (std::string& p : pieces) {
    auto [u, err] = core::Unquote(p);
    // A piece that is not one complete literal fails to unquote and is kept as written.
    if (!err) p = std::move(u);
  }
  return pieces;
}

core::Result<keyAndName> getKeys(std::string_view pathText) {
  // The element list is empty only for empty text. For example, a."b.c" gives the elements a and
  // b.c, and the name b.c.
  std::vector<std::string> elems = unquoteFields(splitRespectQuotes(pathText, dotSplitter));
  if (elems.empty()) return {{}, ErrMissingExtractions};
  std::string name = elems.back();
  return {{jsonKey(std::move(elems)), std::move(name)}, {}};
}

core::Result<keyData> parseExtractions(std::string_view list) {
  if (list.empty()) return {{}, ErrMissingExtractions};
  keyData kd;
  for (const std::string& piece : splitRespectQuotes(list, commaSplitter)) {
    if (piece.empty()) continue;
    auto [kn, err] = getKeys(piece);
    if (err) return {{}, err};
    // A piece such as a."" unquotes its last element to empty text and fails here.
    if (kn.name.empty()) return {{}, ErrInvalidKeyname};
    // Duplicates are found by linear scans, and paths are compared element by element.
    for (const jsonKey& k : kd.keys) {
      if (k == kn.key) return {{}, ErrDuplicateKey};
    }
    for (const std::string& n : kd.names) {
      if (n == kn.name) return {{}, ErrDuplicateKeyname};
    }
    kd.keys.push_back(std::move(kn.key));
    kd.names.push_back(std::move(kn.name));
  }
  // A list made only of separators leaves nothing but empty pieces, and all of them are skipped.
  if (kd.keys.empty()) return {{}, ErrInvalidExtractions};
  return {std::move(kd), {}};
}

// ---- builder ------------------------------------------------------------------------------------

core::Error builder::extract(jsonparser::ByteView doc) {
  // Object mode applies with more than one path or with forceJson; render uses the same test to
  // decide on the closing brace.
  if (keys_.size() > 1 || forceJson_) return extractJson(doc);
  return extractObject(doc);
}

core::Error builder::extractObject(jsonparser::ByteView doc) {
  if (keys_.empty()) return {};
  jsonparser::GetResult r = jsonparser::Get(doc, keys_[0].path());
  if (r.err) {
    // A missing path is not an error: nothing is appended and cnt_ is unchanged, so render yields
    // nothing for this document.
    if (core::Is(r.err, jsonparser::KeyPathNotFoundError)) return {};
    return r.err;
  }
  ++cnt_;
  bb_.append(reinterpret_cast<const char*>(r.value.data()), r.value.size());
  return {};
}

core::Error builder::extractJson(jsonparser::ByteView doc) {
  for (size_t i = 0; i < keys_.size(); ++i) {
    jsonparser::GetResult r = jsonparser::Get(doc, keys_[i].path());
    if (r.err) {
      if (core::Is(r.err, jsonparser::KeyPathNotFoundError)) continue;
      // Returning here leaves the members already written in bb_.
      return r.err;
    }
    // keynames_ is indexed in step with keys_, so it must hold a name for every key.
    add(keynames_[i], r.type, r.value);
  }
  return {};
}

void builder::add(std::string_view name, jsonparser::ValueType type, jsonparser::ByteView value) {
  // The first member opens the object; each later one is preceded by a comma.
  bb_ += comma_ ? ',' : '{';
  core::AppendJSONString(bb_, name);
  bb_ += ':';
  const std::string_view v(reinterpret_cast<const char*>(value.data()), value.size());
  if (type == jsonparser::ValueType::String) {
    bb_ += '"';
    // String bytes go between quotes as found, with no re-escaping.
    bb_ += v;
    bb_ += '"';
  } else {
    bb_ += v;
  }
  ++cnt_;
  comma_ = true;
}

std::pair<core::Bytes, int> builder::finish(bool close) {
  // With no value the builder is not cleared and nothing is returned.
  if (cnt_ == 0) return {core::Bytes{}, 0};
  if (close) bb_ += '}';
  std::pair<core::Bytes, int> out{core::Bytes::Copy(bb_), cnt_};
  // The builder is cleared after the copy so it is ready for the next document.
  clear();
  return out;
}

std::pair<core::Bytes, int> builder::render() { return finish(keys_.size() > 1 || forceJson_); }

// Always closes the object, for callers that build it through add directly.
std::pair<core::Bytes, int> builder::renderObject() { return finish(true); }

void builder::clear() noexcept {
  bb_.clear();
  comma_ = false;
  cnt_ = 0;
}

}  // namespace ingest::processors
