// ingest/processors/plugin/goengine/pkg_ipfix.h: package ipfix for plugin
// programs.
//
// Go source over the C++ package ipfix: sessions, interpreters, filters and
// walkers are Go records holding a handle (a []byte whose owner keeps the C++
// object alive as long as the program holds the record); messages, records and
// template records are plain Go values, handed across encoded in byte strings.
// A walk runs in C++ over the program's buffer and the program's callback is
// then called for each field, in order, as the walk found them; an error of
// the callback ends the walk there, as it would have ended the walk itself.
//
// Thread safety: the functions build new values; a handle is used by the one
// program that holds it.
#pragma once

#include <string_view>

#include "gointerp/native/native.h"

namespace ingest::processors::plugin::goengine {

// Package ipfix at `path`.
gointerp::native::Package IpfixPackage(std::string_view path);

}  // namespace ingest::processors::plugin::goengine
