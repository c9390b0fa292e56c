// Records of every shape the binding knows, shared by the reader's tests.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/error.h"
#include "inibind/inibind.h"

namespace inibind_test {

using inibind::IdxMap;
using inibind::SectionMap;

// A type that parses itself from text: "host:port". A port that is no
// number throws, as careless parsers do.
struct HostPort {
  // Splits at the last colon, so "a:b:80" gives host "a:b" and port 80.
  std::string host;
  int port = 0;
  core::Error UnmarshalText(std::string_view s) {
    auto colon = s.rfind(':');
    // Without a colon an error is returned and nothing is assigned.
    if (colon == std::string_view::npos) return core::Error("missing port");
    std::string_view p = s.substr(colon + 1);
    int v = 0;
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), v);
    // The whole port text must be digits: "80x" leaves end short of the text and throws.
    if (ec != std::errc() || end != p.data() + p.size()) throw std::invalid_argument("bad port");
    // host and port are assigned only after the port parsed, so a failure leaves both at their
    // earlier values.
    host = std::string(s.substr(0, colon));
    port = v;
    return {};
  }
};

// Its two values are 0 and 8; it is the type of GlobalCfg::Mode.
enum class Level : int { kZero = 0, kEight = 8 };

struct Deepest {
  std::string Deep_Key;
};
// Only members named in INIBIND_FIELDS are bound; others, such as internal_note and hidden, keep
// their initial values.
INIBIND_FIELDS(Deepest, INIBIND_FIELD(Deep_Key))

struct StreamBase : Deepest {
  bool Enable_Compression = false;
};
// INIBIND_BASE exposes the base's listed fields through the derived record, so GlobalCfg reaches
// Deep_Key two levels down.
INIBIND_FIELDS(StreamBase, INIBIND_BASE(Deepest), INIBIND_FIELD(Enable_Compression))

struct GlobalCfg : StreamBase {
  std::string Ingest_Secret;
  bool Flag = false;
  int8_t I8 = 0;
  int16_t I16 = 0;
  int32_t I32 = 0;
  int64_t I64 = 0;
  int Plain_Int = 0;
  uint8_t U8 = 0;
  uint16_t U16 = 0;
  uint32_t U32 = 0;
  uint64_t U64 = 0;
  float F32 = 0;
  double F64 = 0;
  std::vector<std::string> Target;
  std::vector<int> Nums;
  std::vector<bool> Flags;
  std::optional<int> Maybe;
  std::optional<std::vector<std::string>> Opt_List;
  Level Mode = Level::kZero;
  int Oct_Only = 0;
  int Any_Base = 0;
  std::string Renamed;
  HostPort Addr;
  std::string internal_note = "untouched";  // not listed: never bound
};
INIBIND_FIELDS(GlobalCfg, INIBIND_BASE(StreamBase), INIBIND_FIELD(Ingest_Secret), INIBIND_FIELD(Flag),
               INIBIND_FIELD(I8), INIBIND_FIELD(I16), INIBIND_FIELD(I32), INIBIND_FIELD(I64), INIBIND_FIELD(Plain_Int),
               INIBIND_FIELD(U8), INIBIND_FIELD(U16), INIBIND_FIELD(U32), INIBIND_FIELD(U64), INIBIND_FIELD(F32),
               INIBIND_FIELD(F64), INIBIND_FIELD(Target), INIBIND_FIELD(Nums), INIBIND_FIELD(Flags),
               INIBIND_FIELD(Maybe), INIBIND_FIELD(Opt_List), INIBIND_FIELD(Mode),
               INIBIND_FIELD_TAG(Oct_Only, ",int=o"), INIBIND_FIELD_TAG(Any_Base, ",int=dho"),
               INIBIND_FIELD_TAG(Renamed, "other-name"), INIBIND_FIELD(Addr))

struct StreamCfg {
  std::string Tag_Name;
  std::vector<std::string> Args;
  bool Enabled = false;
  std::string hidden = "h";  // not listed: a default record does not copy it
};
INIBIND_FIELDS(StreamCfg, INIBIND_FIELD(Tag_Name), INIBIND_FIELD(Args), INIBIND_FIELD(Enabled))

// Free-form sections: any key, every value kept.
struct VarSection : inibind::Idxer {
  // Optional so that vals() can tell a section that set no keys from one that did.
  std::optional<IdxMap<std::vector<std::string>>> Vals;
};
INIBIND_FIELDS(VarSection, INIBIND_BASE(inibind::Idxer), INIBIND_FIELD(Vals))

struct CasedVars : inibind::CasedIdxer {
  IdxMap<std::string> Vals;
};
INIBIND_FIELDS(CasedVars, INIBIND_BASE(inibind::CasedIdxer), INIBIND_FIELD(Vals))

struct BadVars : inibind::Idxer {
  // Two maps in one free-form section, unlike VarSection's single map.
  IdxMap<std::string> A;
  IdxMap<std::string> B;
};
INIBIND_FIELDS(BadVars, INIBIND_BASE(inibind::Idxer), INIBIND_FIELD(A), INIBIND_FIELD(B))

struct BadVars2 : inibind::Idxer {
  // A plain string where VarSection holds a map.
  std::string A;
};
INIBIND_FIELDS(BadVars2, INIBIND_BASE(inibind::Idxer), INIBIND_FIELD(A))

struct RegexSection {
  // Both names contain '_', which the scanner accepts only in regex mode; the Regexy section is
  // tagged ",ident=regex".
  std::string Under_score;
  std::string _lead;
};
INIBIND_FIELDS(RegexSection, INIBIND_FIELD(Under_score), INIBIND_FIELD(_lead))

struct Left {
  int Dup = 0;
};
INIBIND_FIELDS(Left, INIBIND_FIELD(Dup))
struct Right {
  int Dup = 0;
  int Own = 0;
};
INIBIND_FIELDS(Right, INIBIND_FIELD(Dup), INIBIND_FIELD(Own))
struct Amb : Left, Right {
  int Own = 0;  // the own field wins over the embedded one
};
INIBIND_FIELDS(Amb, INIBIND_BASE(Left), INIBIND_BASE(Right), INIBIND_FIELD(Own))

struct Config {
  // Each member is one section of the file; the tags change how a section is read, and "fancy" is
  // an ident mode the scanner rejects, as in the scanner test.
  GlobalCfg Global;
  StreamCfg Default_Stream;
  SectionMap<StreamCfg> Stream;
  VarSection Attach;
  SectionMap<VarSection> Preprocessor;
  CasedVars Cased;
  SectionMap<std::string> Raw;
  RegexSection Regexy;
  RegexSection Bad_Ident;
  SectionMap<std::string> Not_Records;
  SectionMap<StreamCfg> Rawish;
  int Scalar = 0;
  BadVars Bad_Vars;
  BadVars2 Bad_Vars2;
  Amb Ambig;
};
INIBIND_FIELDS(Config, INIBIND_FIELD(Global), INIBIND_FIELD(Default_Stream), INIBIND_FIELD(Stream),
               INIBIND_FIELD(Attach), INIBIND_FIELD(Preprocessor), INIBIND_FIELD(Cased),
               INIBIND_FIELD_TAG(Raw, ",section=raw"), INIBIND_FIELD_TAG(Regexy, ",ident=regex"),
               INIBIND_FIELD_TAG(Bad_Ident, ",ident=fancy"), INIBIND_FIELD(Not_Records),
               INIBIND_FIELD_TAG(Rawish, ",section=raw"), INIBIND_FIELD(Scalar), INIBIND_FIELD(Bad_Vars),
               INIBIND_FIELD(Bad_Vars2), INIBIND_FIELD(Ambig))

// The values of a free-form section's key (empty when absent).
inline std::vector<std::string> vals(const VarSection& s, std::string_view key) {
  // A section whose Vals was never filled yields no values.
  if (!s.Vals) return {};
  // The key goes through s.Idx first, so lookups use the same form the map was filled with.
  auto* v = s.Vals->Find(s.Idx(key));
  return v == nullptr ? std::vector<std::string>{} : *v;
}

}  // namespace inibind_test
