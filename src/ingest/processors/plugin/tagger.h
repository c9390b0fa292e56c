// ingest/processors/plugin/tagger.h: tag names and numbers, as the ingest
// muxer keeps them.
//
// One interface for the preprocessor chain (processors::Tagger names it),
// the preprocessors that route, forward or name tags, and the plugin
// programs, which get the chain's tagger at configuration. It is the sink's
// tag side (ingest/sink.h).
//
// Thread safety: implementations accept calls from several threads at once
// (several chains, and the tasks a plugin program starts).
#pragma once

#include "ingest/sink.h"

namespace ingest::processors::plugin {

using Tagger = ingest::Tagger;

}  // namespace ingest::processors::plugin
