// varnetta: ingests the host's unified log through the log command, one
// stream per configured Stream section, into the indexers.
#include "ingesters/varnetta/program.h"

#include <string>

int main(int argc, char** argv) {
  namespace v = ingesters::varnetta;
  const std::string logCmd = v::findLogCommand(v::selfPath(argc > 0 ? argv[0] : nullptr));
  return v::Run(argc, argv, logCmd);
}
