// ingest/processors/plugin/goengine/pkg_config.h: package config (the shared
// ingester configuration) for plugin programs.
//
// Go source over the C++ package ingest::config: the value parsers, the
// environment fallback and the records of the global configuration, whose
// methods hand the record's fields to the C++ record and back.
//
// Thread safety: the functions build new values; LoadEnvVar reads the
// process environment.
#pragma once

#include <string_view>

#include "gointerp/native/native.h"

namespace ingest::processors::plugin::goengine {

// Package config at `path`.
gointerp::native::Package ConfigPackage(std::string_view path);

}  // namespace ingest::processors::plugin::goengine
