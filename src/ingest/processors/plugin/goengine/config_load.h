// ingest/processors/plugin/goengine/config_load.h: the configuration loader
// of package config (LoadConfigFile, LoadConfigBytes, LoadConfigOverlays) over
// a record that a program declares.
//
// A program hands in a pointer to a struct of its own. The loader describes
// that struct to the INI binding from the interpreter's type descriptors: a
// record of C++ values laid out at run time (a mirror of the struct's
// exported fields) is filled from the program's struct, read by the same
// loader that reads the process's own configuration, and every field the
// read changed is written back, also when the read failed part way (the
// record keeps what was bound before the error, as with a C++ record).
//
// Field types: bool, every integer and floating-point type, string; an
// unnamed slice of these (a key that repeats; []byte too), a pointer to one
// of these or to such a slice (made by the first value); structs (a plain
// section, or an embedded record whose fields are promoted); map[string]*S
// with S a struct (a section of named records; "Default-" records seed new
// ones), map[string]string with `inibind:",section=raw"` (a raw section);
// config.VariableConfig (a free-form section). Integer types declared by
// the program take all three bases; string types declared by the program
// read one word. Struct tags under the key `inibind` give the binding
// options. Any other field type is one no value can be stored into.
//
// Thread safety: runs on the program's task; the descriptions live for one
// call.
#pragma once

#include <string_view>

#include "core/error.h"
#include "gointerp/runtime/interp.h"

namespace ingest::processors::plugin::goengine::config_load {

enum class Op { kFile, kBytes, kOverlays };

// Loads into the record the interface value `target` (two slots) points at;
// `arg` is the path, the bytes or the directory.
core::Error Load(gointerp::runtime::Task* t, const gointerp::runtime::Slot* target, Op op, std::string_view arg);

}  // namespace ingest::processors::plugin::goengine::config_load
