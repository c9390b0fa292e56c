// varnetta-testindexer: a stand-alone test indexer. It listens on any of TCP,
// TLS and a Unix socket at once, accepts ingesters that know the shared
// secret, prints each entry received when asked to, and prints a summary
// when stopped with SIGINT or SIGTERM.
//
//   varnetta-testindexer [-tcp ADDR] [-tls ADDR -cert F -key F [-client-ca F]]
//                        [-unix PATH] [-secret S] [-print] [-discard]
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/gofmt.h"
#include "core/gotime.h"
#include "testindexer/testindexer.h"

namespace {

constexpr std::string_view kUsage =
    "usage: varnetta-testindexer [-tcp ADDR] [-tls ADDR -cert FILE -key FILE [-client-ca FILE]]\n"
    "                            [-unix PATH] [-secret SECRET] [-print] [-discard]\n";

struct Flags {
  std::string tcp, tls, unix, cert, key, clientCA;
  std::string secret = testindexer::Options{}.secret;
  bool print = false;
  bool discard = false;  // keep no entries: a long load run must not grow without bound
};

int UsageError(const std::string& msg) {
  std::fprintf(stderr, "varnetta-testindexer: %s\n%s", msg.c_str(), std::string(kUsage).c_str());
  return 2;
}

// Parses Go-style flags: -name value, -name=value, --name as -name.
// Returns the exit status on error, -1 when parsing succeeded.
int ParseFlags(int argc, char** argv, Flags& f) {
  std::map<std::string_view, std::string*> valued{{"tcp", &f.tcp},      {"tls", &f.tls}, {"unix", &f.unix},
                                                  {"cert", &f.cert},    {"key", &f.key}, {"client-ca", &f.clientCA},
                                                  {"secret", &f.secret}};
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a.size() < 2 || a[0] != '-') return UsageError("unexpected argument " + core::Quote(a));
    a.remove_prefix(a.starts_with("--") ? 2 : 1);
    std::string_view name = a;
    std::optional<std::string_view> value;
    if (auto eq = a.find('='); eq != std::string_view::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
    }
    if (name == "h" || name == "help") {
      std::fputs(std::string(kUsage).c_str(), stdout);
      return 0;
    }
    if (name == "print" || name == "discard") {
      if (value && *value != "true" && *value != "false") {
        return UsageError("-" + std::string(name) + " takes no value");
      }
      (name == "print" ? f.print : f.discard) = !value || *value == "true";
      continue;
    }
    auto it = valued.find(name);
    if (it == valued.end()) return UsageError("unknown flag -" + std::string(name));
    if (!value) {
      if (i + 1 >= argc) return UsageError("flag -" + std::string(name) + " needs a value");
      value = argv[++i];
    }
    *it->second = std::string(*value);
  }
  if (f.tcp.empty() && f.tls.empty() && f.unix.empty()) {
    return UsageError("nothing to listen on: give -tcp, -tls or -unix");
  }
  if (f.tls.empty()) {
    for (auto [flag, v] : {std::pair{"-cert", &f.cert}, {"-key", &f.key}, {"-client-ca", &f.clientCA}}) {
      if (!v->empty()) return UsageError(std::string(flag) + " is only used with -tls");
    }
  } else {
    if (f.cert.empty()) return UsageError("-tls needs -cert");
    if (f.key.empty()) return UsageError("-tls needs -key");
    for (auto [flag, v] : {std::pair{"-cert", &f.cert}, {"-key", &f.key}, {"-client-ca", &f.clientCA}}) {
      if (!v->empty() && ::access(v->c_str(), R_OK) != 0) {
        std::fprintf(stderr, "varnetta-testindexer: %s: cannot read %s: %s\n", flag, core::Quote(*v).c_str(),
                     std::strerror(errno));
        return 1;
      }
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  Flags f;
  if (int rc = ParseFlags(argc, argv, f); rc >= 0) return rc;

  // The signals are taken by sigwait below; blocked before any thread starts
  // so that every thread inherits the mask.
  sigset_t sigs;
  sigemptyset(&sigs);
  sigaddset(&sigs, SIGINT);
  sigaddset(&sigs, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &sigs, nullptr);

  std::mutex outMu;
  testindexer::Options opts;
  opts.secret = f.secret;
  opts.cert_file = f.cert;
  opts.key_file = f.key;
  opts.client_ca = f.clientCA;
  opts.discard = f.discard;
  if (f.print) {
    opts.on_entry = [&outMu](const testindexer::Received& r) {
      std::string line = r.ent->TS.Format(core::layout::RFC3339);
      line += ' ';
      line += r.ent->SRC.String();
      line += ' ';
      line += r.tag;
      line += ' ';
      line += core::Quote(r.ent->Data.view());
      line += '\n';
      std::lock_guard g(outMu);
      std::fputs(line.c_str(), stdout);
      std::fflush(stdout);
    };
  }
  opts.on_close = [&outMu](std::string_view remote, const core::Error& why) {
    if (!why) return;
    std::lock_guard g(outMu);
    std::fprintf(stderr, "varnetta-testindexer: connection from %s ended: %s\n", std::string(remote).c_str(),
                 why.Message().c_str());
  };

  std::vector<std::unique_ptr<testindexer::Server>> servers;
  for (auto [flag, network, addr] :
       {std::tuple{"-tcp", "tcp", &f.tcp}, {"-tls", "tls", &f.tls}, {"-unix", "unix", &f.unix}}) {
    if (addr->empty()) continue;
    auto [s, err] = testindexer::Server::Start(network, *addr, opts);
    if (err) {
      std::fprintf(stderr, "varnetta-testindexer: %s %s: %s\n", flag, core::Quote(*addr).c_str(),
                   err.Message().c_str());
      return 1;
    }
    std::fprintf(stderr, "varnetta-testindexer: listening on %s\n", s->Target().c_str());
    servers.push_back(std::move(s));
  }

  int sig = 0;
  sigwait(&sigs, &sig);

  size_t conns = 0;
  std::map<std::string, size_t> perTag;
  size_t total = 0;
  for (auto& s : servers) {
    (void)s->Stop();  // the listeners closing now is all that matters
    conns += s->Connections();
    total += s->Count();
    for (const auto& r : s->Entries()) ++perTag[r.tag];
  }
  std::lock_guard g(outMu);
  std::fprintf(stderr, "varnetta-testindexer: stopped by %s: %zu connections, %zu entries\n",
               sig == SIGINT ? "SIGINT" : "SIGTERM", conns, total);
  for (const auto& [tag, n] : perTag) {
    std::fprintf(stderr, "  %s: %zu\n", core::Quote(tag).c_str(), n);
  }
  return 0;
}
