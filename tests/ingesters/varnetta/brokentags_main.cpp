// The program with a muxer whose tag map goes bad once the streams are set
// up: a local inconsistency that start-up cannot see, so that the test can
// check that the program ends with a FATAL line instead of reconnecting for
// ever. Only its test runs it.
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "ingest/muxer.h"
#include "ingesters/varnetta/program.h"

namespace ingest {

// The muxer's friend for tests, in this program only.
struct MuxerTestPeer {
  // Adds a name whose number lies past the end of the map, so the map is
  // no longer dense and the next connection's tag translation is refused
  // (the names in use keep their numbers).
  static void breakTagMap(IngestMuxer& m) {
    std::unique_lock lk(m.mtx_);
    m.tagMap_.emplace("broken", static_cast<entry::EntryTag>(m.tagMap_.size() + 5));
  }
};

}  // namespace ingest

int main(int argc, char** argv) {
  using namespace ingesters::varnetta;
  buildProcessorSet = [](const ingest::processors::ProcessorConfig& pc, const ingest::MuxerPtr& mux,
                         std::span<const std::string> names, const std::shared_ptr<ingest::log::Logger>& lg) {
    auto built = defaultBuildProcessorSet(pc, mux, names, lg);
    ingest::MuxerTestPeer::breakTagMap(*mux);
    return built;
  };
  return Run(argc, argv);
}
