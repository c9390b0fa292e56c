// Runs the ingester base the way a program does, for the process-level
// tests (exit statuses, standard output and error, the redirect file):
//   base_child MODE [command-line arguments...]
// MODE "init": Init, then AssignConfig; prints "uuid <Ingester-UUID of the
// record>" and exits 0.
// MODE "muxer": as "init", then GetMuxer, AnnounceStartup and
// AnnounceShutdown; prints "connected" and exits 0.
// An error from Init is reported as a program reports it: "failed to get
// configuration %v\n" on standard error, status 1.
// The environment variable BASE_CHILD_SHM_DIR, when set, replaces the
// directory the stderr redirect prefers (IngesterBaseConfig::ShmDir).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ingesters/base/base.h"
#include "test_config.h"

int main(int argc, char** argv) {
  if (argc < 2) return 64;
  const std::string mode = argv[1];
  ingesters::base::IngesterBaseConfig ibc;
  ibc.IngesterName = "BaseChild";
  ibc.AppName = "basechild";
  ibc.DefaultConfigLocation = "/nonexistent/basechild.conf";
  ibc.DefaultConfigOverlayLocation = "/nonexistent/basechild.conf.d";
  ibc.GetConfigFunc = basetest::GetConfig;
  if (const char* shm = std::getenv("BASE_CHILD_SHM_DIR")) ibc.ShmDir = shm;
  // The program name, then the arguments after MODE.
  argv[1] = argv[0];
  auto [ib, err] = ingesters::base::Init(ibc, argc - 1, argv + 1);
  if (err) {
    std::fprintf(stderr, "failed to get configuration %s\n", err.Message().c_str());
    return 1;
  }
  std::shared_ptr<basetest::Config> cfg;
  if (core::Error aerr = ib->AssignConfig(&cfg); aerr || !cfg) {
    std::fprintf(stderr, "failed to assign configuration %s %s\n", aerr.Message().c_str(), cfg ? "false" : "true");
    return 1;
  }
  std::printf("uuid %s\n", cfg->Global.Ingester_UUID.c_str());
  if (mode == "muxer") {
    auto [mux, merr] = ib->GetMuxer();
    if (merr) ib->Logger->FatalCode(0, "failed to get ingest connection", ingest::log::KV("error", merr));
    ib->AnnounceStartup();
    ib->AnnounceShutdown();
    (void)ib->Logger->DeleteRelay(mux);
    (void)mux->Close();
    std::printf("connected\n");
  }
  std::fflush(stdout);
  return 0;
}
