// ingest/processors/common/jsonpaths.h: key paths written in configuration texts,
// and the object builder of the JSON preprocessors.
//
// A path text is one key path written as elements joined by "." (a.b.[2].c);
// an element in double quotes may hold full stops and commas ("a.b".c is the
// elements a.b and c). A list text joins several path texts with ",".
// Backslashes protect a separator; quotes and backslashes stay in the pieces
// until unquoteFields replaces each piece that is one complete Go string
// literal by the text it denotes.
//
// `builder` collects values found in one document into a new JSON object
// (member names written as JSON strings, values as their JSON text), or
// keeps a single value's bytes as they are; the extractor and the array
// splitter own one each.
//
// Thread safety: the functions are reentrant; a builder belongs to one
// preprocessor, which its chain's lock serialises.
#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"
#include "core/gofmt.h"
#include "ingest/config/variable.h"
#include "ingest/processors/processors.h"
#include "jsonparser/jsonparser.h"

namespace ingest::processors {

inline const core::Error ErrMissingExtractions{"Extractions specifications missing"};
inline const core::Error ErrInvalidKeyname{"Invalid keyname"};
inline const core::Error ErrDuplicateKey{"Duplicate extraction key"};
inline const core::Error ErrDuplicateKeyname{"Duplicate keys"};
inline const core::Error ErrInvalidExtractions{"Invalid Extractions"};

// A key path that owns its elements and offers them as the parser's KeyPath.
class jsonKey {
 public:
  jsonKey() = default;
  explicit jsonKey(std::vector<std::string> elems) : elems_(std::move(elems)) { rebuild(); }
  jsonKey(const jsonKey& o) : elems_(o.elems_) { rebuild(); }
  jsonKey& operator=(const jsonKey& o) {
    if (this != &o) {
      elems_ = o.elems_;
      rebuild();
    }
    return *this;
  }
  jsonKey(jsonKey&&) = default;  // moving the vector keeps its strings in place
  jsonKey& operator=(jsonKey&&) = default;

  const std::vector<std::string>& elems() const noexcept { return elems_; }
  jsonparser::KeyPath path() const noexcept { return views_; }
  bool empty() const noexcept { return elems_.empty(); }
  bool operator==(const jsonKey& o) const { return elems_ == o.elems_; }

 private:
  void rebuild() { views_.assign(elems_.begin(), elems_.end()); }
  std::vector<std::string> elems_;
  std::vector<std::string_view> views_;
};

using splitTest = bool (*)(char32_t) noexcept;
bool commaSplitter(char32_t r) noexcept;
bool dotSplitter(char32_t r) noexcept;

// Cuts `s` at the characters `sep` accepts, outside double quotes and not
// escaped by a backslash; each piece is trimmed of separators at both ends
// (nothing else), runs of separators and separators at either end give no
// empty pieces, and a text of separators alone gives one empty piece. An
// empty text gives no pieces.
std::vector<std::string> splitRespectQuotes(std::string_view s, splitTest sep);

// Each piece that is one complete Go string literal ("...", `...` or a
// single-quoted character) replaced by the text it denotes; every other
// piece kept as written.
std::vector<std::string> unquoteFields(std::vector<std::string> pieces);

// The key path of one path text and its key name (the last element);
// ErrMissingExtractions when the text has no element.
struct keyAndName {
  jsonKey key;
  std::string name;
};
core::Result<keyAndName> getKeys(std::string_view pathText);

// The paths of a list text, for the extractor: empty pieces skipped;
// ErrMissingExtractions for an empty text, ErrInvalidKeyname for an empty
// key name, ErrDuplicateKey for a path given twice, ErrDuplicateKeyname for
// a key name given twice, ErrInvalidExtractions when no path remains.
struct keyData {
  std::vector<jsonKey> keys;
  std::vector<std::string> names;
};
core::Result<keyData> parseExtractions(std::string_view list);

// Collects values into a JSON object (or one value's bytes).
class builder {
 public:
  builder() = default;
  builder(bool forceJson, std::vector<jsonKey> keys, std::vector<std::string> keynames)
      : forceJson_(forceJson), keys_(std::move(keys)), keynames_(std::move(keynames)) {}

  // Extracts the configured paths from `doc`: one value's bytes for a
  // single path without forceJson, an object otherwise. A lookup error other
  // than not found is returned (what was written stays until clear).
  core::Error extract(jsonparser::ByteView doc);
  // Appends one member: the name as a JSON string, then the value (a string
  // in quotes with its escapes as found, anything else as its JSON text).
  void add(std::string_view name, jsonparser::ValueType type, jsonparser::ByteView value);
  // The collected bytes (closed with "}" for an object) and the number of
  // values; the builder is cleared. Nothing and 0 when no value was added.
  std::pair<core::Bytes, int> render();
  // Closes the object whatever the number of paths (the splitter's form).
  std::pair<core::Bytes, int> renderObject();
  void clear() noexcept;

  const std::vector<jsonKey>& keys() const noexcept { return keys_; }
  const std::vector<std::string>& keynames() const noexcept { return keynames_; }

 private:
  core::Error extractObject(jsonparser::ByteView doc);
  core::Error extractJson(jsonparser::ByteView doc);
  std::pair<core::Bytes, int> finish(bool close);

  bool comma_ = false;
  bool forceJson_ = false;
  int cnt_ = 0;
  std::string bb_;
  std::vector<jsonKey> keys_;
  std::vector<std::string> keynames_;
};

}  // namespace ingest::processors
