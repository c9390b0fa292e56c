/*
 * Implements the jsonarraysplit splitter. New turns the Extraction and Additional-Fields texts
 * into prepared key paths, plus a builder when extra fields are set. Process hands each non-null
 * entry to processItem, which walks the array with ArrayEach and collects every element's new
 * entry in made_. Only after the whole array parses are those entries appended to the output. That
 * staging makes each input all-or-nothing: a parse error or a failed field lookup throws away all
 * its elements, and the input itself is forwarded or dropped according to Drop_Misses.
 */
#include "ingest/processors/json/jsonarraysplit.h"

#include "core/json.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {

std::expected<std::string, core::Error> JsonArraySplitConfig::MarshalJSON() const {
  return jsonRecord()
      .Bool("Passthrough_Misses", Passthrough_Misses)
      .Bool("Drop_Misses", Drop_Misses)
      .Str("Extraction", Extraction)
      .Bool("Force_JSON_Object", Force_JSON_Object)
      .Str("Additional_Fields", Additional_Fields)
      .Done();
}

std::expected<JsonArraySplitConfig, core::Error> JsonArraySplitLoadConfig(const config::VariableConfig& vc) {
  JsonArraySplitConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  // When both miss flags are false, misses are dropped. For example, Passthrough-Misses=false with
  // Drop-Misses unset ends with Drop_Misses true.
  if (!c.Drop_Misses && !c.Passthrough_Misses) c.Drop_Misses = true;
  return c;
}

core::Result<std::unique_ptr<JsonArraySplitter>> JsonArraySplitter::New(JsonArraySplitConfig c) {
  std::unique_ptr<JsonArraySplitter> p(new JsonArraySplitter(std::move(c)));
  JsonArraySplitConfig& cf = p->c_;
  // With a path, exactly one list element is allowed. "a,b" splits into two pieces and fails,
  // while a comma inside quotes does not split.
  if (!cf.Extraction.empty()) {
    const std::vector<std::string> pieces = splitRespectQuotes(cf.Extraction, commaSplitter);
    if (pieces.size() != 1) return {nullptr, ErrSingleArraySplitOnly};
    auto [kn, err] = getKeys(pieces[0]);
    if (err) return {nullptr, err};
    p->key_ = std::move(kn.key);
    p->keyname_ = std::move(kn.name);
  } else {
    // Without a path the document itself is the array, so there is no key name to wrap elements in
    // or to pair extra fields with. Extra fields are refused, and Force_JSON_Object is switched
    // off rather than rejected.
    if (!cf.Additional_Fields.empty()) return {nullptr, ErrNoAdditionalFields};
    cf.Force_JSON_Object = false;
  }
  if (!cf.Additional_Fields.empty()) {
    std::vector<jsonKey> keys;
    std::vector<std::string> names;
    for (const std::string& piece : splitRespectQuotes(cf.Additional_Fields, commaSplitter)) {
      auto [kn, err] = getKeys(piece);
      if (err) return {nullptr, err};
      keys.push_back(std::move(kn.key));
      names.push_back(std::move(kn.name));
    }
    // Each element becomes an object holding the element under keyname_ followed by the extra
    // fields, in the order they were listed.
    p->bldr_ = builder(true, std::move(keys), std::move(names));
    p->useBuilder_ = true;
  }
  return {std::move(p), {}};
}

void JsonArraySplitter::processItem(const EntryPtr& ent, std::vector<EntryPtr>& out) {
  // made_ is reused across inputs so it keeps its capacity.
  made_.clear();
  const jsonparser::ByteView doc = ent->Data.span();
  bool failed = false;
  // Only the whole-document case is checked before parsing: leading whitespace is skipped, and
  // anything other than '[' is a miss.
  if (key_.empty()) {
    // The document itself must be the array.
    size_t i = 0;
    while (i < doc.size() && (doc[i] == ' ' || doc[i] == '\t' || doc[i] == '\n' || doc[i] == '\r')) ++i;
    if (i == doc.size() || doc[i] != '[') {
      if (!c_.Drop_Misses) out.push_back(ent);
      return;
    }
  }
  auto emit = [&](core::Bytes data) {
    auto ne = std::make_shared<entry::Entry>();
    ne->TS = ent->TS;
    ne->SRC = ent->SRC;
    ne->Tag = ent->Tag;
    ne->Data = std::move(data);
    // The enumerated values are copied as well, so every element keeps what earlier processors
    // attached to the input.
    ne->CopyEnumeratedBlock(ent.get());
    made_.push_back(std::move(ne));
  };
  auto [off, err] = jsonparser::ArrayEach(
      doc,
      [&](jsonparser::ByteView value, jsonparser::ValueType type, int64_t, const core::Error&) {
        // After one element has failed, the remaining callbacks do nothing. Empty values produce
        // nothing, so [] yields no entries and the input disappears without being a miss.
        if (failed || value.empty()) return;
        if (useBuilder_) {
          bldr_.add(keyname_, type, value);
          const auto& keys = bldr_.keys();
          for (size_t i = 0; i < keys.size(); ++i) {
            // Extra fields are read from the whole input document, not from the element, so every
            // element gets the same values. A missing field is left out; any other lookup error
            // fails the input.
            jsonparser::GetResult r = jsonparser::Get(doc, keys[i].path());
            if (r.err) {
              if (core::Is(r.err, jsonparser::KeyPathNotFoundError)) continue;
              // The builder is cleared so that the values already added do not carry into a later
              // element or input.
              bldr_.clear();
              failed = true;
              return;
            }
            bldr_.add(bldr_.keynames()[i], r.type, r.value);
          }
          emit(bldr_.renderObject().first);
          return;
        }
        if (c_.Force_JSON_Object) {
          std::string s = "{";
          core::AppendJSONString(s, keyname_);
          s += ':';
          const std::string_view v(reinterpret_cast<const char*>(value.data()), value.size());
          // For a string the parser gives the inside without quotes, so the quotes are put back;
          // other types are copied as they are. For example, key items and element "x" give
          // {"items":"x"}.
          if (type == jsonparser::ValueType::String) {
            s += '"';
            s += v;
            s += '"';
          } else {
            s += v;
          }
          s += '}';
          emit(core::Bytes::Copy(s));
          return;
        }
        // The element's own bytes, shared with the input's buffer.
        const size_t at = static_cast<size_t>(value.data() - doc.data());
        emit(ent->Data.Sub(at, at + value.size()));
      },
      key_.path());
  (void)off;
  if (err || failed) {
    made_.clear();
    if (!c_.Drop_Misses) out.push_back(ent);
    return;
  }
  for (EntryPtr& e : made_) out.push_back(std::move(e));
  made_.clear();
}

// Null entries are dropped silently, and the returned error is always empty.
core::Result<std::vector<EntryPtr>> JsonArraySplitter::Process(std::vector<EntryPtr> ents) {
  std::vector<EntryPtr> out;
  out.reserve(ents.size());
  for (const EntryPtr& e : ents) {
    if (e) processItem(e, out);
  }
  return {std::move(out), {}};
}

core::Error JsonArraySplitter::Config(const LoadedConfig& v) {
  auto [c, err] = configAs<JsonArraySplitConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  c_ = *c;
  return {};
}

}  // namespace ingest::processors
