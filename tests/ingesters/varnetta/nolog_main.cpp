// The program with a log command that does not exist, for the test of what
// the program does when the host has none.
#include "ingesters/varnetta/program.h"

int main(int argc, char** argv) { return ingesters::varnetta::Run(argc, argv, "/nonexistent/varnetta/log"); }
