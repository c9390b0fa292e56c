// The program with a muxer whose tag map goes bad once the streams are set
// up: a local inconsistency that start-up cannot see, so that the test can
// check that the program ends with a FATAL line instead of reconnecting for
// ever. Only its test runs it.
#include <atomic>
#include <memory>
#include <span>
#include <string>

#include "ingest/muxer.h"
#include "ingesters/varnetta/program.h"

int main(int argc, char** argv) {
  using namespace ingesters::varnetta;
  static std::atomic<bool> broken{false};
  RunOptions opts;
  opts.BuildProcessorSet = [](const ingest::processors::ProcessorConfig& pc, const ingest::MuxerPtr& mux,
                              std::span<const std::string> names, const std::shared_ptr<ingest::log::Logger>& lg,
                              std::string_view stream) {
    auto built = defaultBuildProcessorSet(pc, mux, names, lg, stream);
    broken = true;
    return built;
  };
  // From then on every connection set-up sees a name whose number lies past
  // the end of the map, so the map is no longer dense and the translation is
  // refused (the names in use keep their numbers).
  opts.MuxerHooks.DialTagMap = [](ingest::TagNumberMap& m) {
    if (broken) m.emplace("broken", static_cast<ingest::entry::EntryTag>(m.size() + 5));
  };
  return Run(argc, argv, logCommand, opts);
}
