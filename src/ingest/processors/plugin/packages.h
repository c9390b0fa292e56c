// ingest/processors/plugin/packages.h: the packages a plugin program may
// import.
//
// The table holds 144 import paths: the 125 standard packages of the Go
// language under their usual paths, 12 published libraries under
// "varnetta/lib/...", and the system's own packages under "varnetta/...",
// each path ending in the package's own path:
//
//   varnetta/ingest/entry    entries, tags, timestamps, enumerated values
//   varnetta/ingest/config   configuration records and value parsers
//   varnetta/ingest          the ingest muxer, connections and protocol
//   varnetta/jsonparser      the JSON byte parser
//   varnetta/glob            the glob matcher
//   varnetta/ipfix           IPFIX and NetFlow v9
//
// The JSON byte parser is offered a second time, with the same declarations,
// as "varnetta/lib/jsonparser" (beside the published libraries). For the six
// own packages the table lists exactly the declarations offered (name and
// kind); what each means is bound by the engine. The standard packages and
// the published libraries carry no list: their declarations are the
// engine's and the libraries' own.
//
// Published libraries:
//   varnetta/lib/rfc5424          RFC 5424 message writer
//   varnetta/lib/safefile         safe file writing (temporary file, rename)
//   varnetta/lib/flock            advisory file locks
//   varnetta/lib/packet           network packet decoding
//   varnetta/lib/atomicfile       atomic file replacement
//   varnetta/lib/uuid             UUIDs
//   varnetta/lib/filetype         file-type detection from the first bytes
//   varnetta/lib/ipmi             IPMI client
//   varnetta/lib/compressibility  compressibility estimate, Shannon entropy
//   varnetta/lib/dns              DNS messages, clients and servers
//   varnetta/lib/spreadsheet      spreadsheet files
//   varnetta/lib/japanese         Japanese text encodings
//
// Besides the table, every program may import its builtin package
// "ostrelix" (engine.h, BuiltinPackage below).
//
// Thread safety: the table is built once, at first use (the host builds it
// when the first program is made), and only read afterwards.
#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ingest::processors::plugin {

// What a declaration of a package is.
enum class DeclKind : unsigned char {
  Function,
  Type,        // a named type (records and interfaces alike)
  ErrorValue,  // a fixed error value
  Value,       // a constant or a variable
};

// One declaration of a package.
struct Decl {
  std::string_view name;
  DeclKind kind;
};

// Where a package comes from.
enum class PackageKind : unsigned char {
  Standard,  // a standard package of the Go language
  Library,   // a published library
  Own,       // one of the system's own packages
  Builtin,   // the program's builtin package "ostrelix"
};

struct Package {
  std::string_view path;  // the import path
  std::string_view name;  // the package name (the path's last element)
  PackageKind kind;
  // Own packages: the system's package path ("ingest/entry"), the key the
  // engine binds the declarations by; empty otherwise.
  std::string_view own;
  // Own and builtin packages: the exact declarations offered, sorted by
  // name. Empty for standard packages and libraries.
  std::span<const Decl> decls;
};

// The import paths and their packages.
class PackageTable {
 public:
  explicit PackageTable(std::vector<Package> pkgs);

  // The package at `path`, or nullptr.
  const Package* Find(std::string_view path) const;
  // Every package, in the table's order (standard, libraries, own).
  const std::vector<Package>& All() const noexcept { return pkgs_; }

 private:
  std::vector<Package> pkgs_;
  std::unordered_map<std::string_view, const Package*> index_;
};

// The table offered to every plugin program.
const PackageTable& Packages();

// The description of the builtin package "ostrelix" (path and name
// "ostrelix"): Execute (function), Config, Flush, Process, ConfigMap and
// Tagger (types).
const Package& BuiltinPackage();

}  // namespace ingest::processors::plugin
