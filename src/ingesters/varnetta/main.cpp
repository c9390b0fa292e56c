// varnetta: ingests the host's unified log through the log command, one
// stream per configured Stream section, into the indexers.
#include "ingesters/varnetta/program.h"

int main(int argc, char** argv) { return ingesters::varnetta::Run(argc, argv); }
