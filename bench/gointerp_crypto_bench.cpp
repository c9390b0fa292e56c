// SHA-512 and AES-128-GCM through the Go interpreter: a program hashes or
// seals 64 MB in calls of 1 MB or 16 KB (compiled once per run); reported
// as milliseconds per MB, of which BM_Setup's (compiling the program and
// filling its buffer, counted over the same 64 MB) is not the loop's. Go 1.19's figures for the same loops come from
// bench/go/crypto.go run on the same cores. Report only.
//
//   ninja -C build/rel gointerp_crypto_bench && taskset -c 4,5 build/rel/bench/gointerp_crypto_bench
//   GO111MODULE=off taskset -c 4,5 go run bench/go/crypto.go
#include <benchmark/benchmark.h>

#include <string>

#include "gointerp_bench_run.h"

namespace {

using benchgo::RunGo;

constexpr int64_t kTotalMB = 64;

std::string Program(const std::string& body, int64_t piece) {
  return R"(package main

import (
	"crypto/aes"
	"crypto/cipher"
	"crypto/sha512"
)

var _ = aes.BlockSize
var _ = cipher.NewGCM
var _ = sha512.Size

func main() {
	const total = )" +
         std::to_string(kTotalMB) + R"( << 20
	const piece = )" +
         std::to_string(piece) + R"(
	buf := make([]byte, 1<<20)
	for i := range buf {
		buf[i] = byte(i)
	}
)" + body +
         "}\n";
}

const char* kSha = R"(	h := sha512.New()
	for done := 0; done < total; done += piece {
		h.Write(buf[:piece])
	}
	h.Sum(nil)
)";

const char* kGcm = R"(	b, _ := aes.NewCipher(make([]byte, 16))
	g, _ := cipher.NewGCM(b)
	nonce := make([]byte, 12)
	out := make([]byte, 0, piece+16)
	for done := 0; done < total; done += piece {
		out = g.Seal(out[:0], nonce, buf[:piece], nil)
	}
)";

void Run(benchmark::State& state, const char* body) {
  const std::string src = Program(body, state.range(0));
  for (auto _ : state) RunGo(src);
  state.counters["ms_per_MB"] = benchmark::Counter(static_cast<double>(state.iterations() * kTotalMB) / 1e3,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The program without its loop (compiling it, filling the buffer): to be
// taken off the others' time.
void BM_Setup(benchmark::State& state) { Run(state, ""); }
void BM_Sha512(benchmark::State& state) { Run(state, kSha); }
void BM_AesGcmSeal(benchmark::State& state) { Run(state, kGcm); }
BENCHMARK(BM_Setup)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sha512)->Arg(1 << 20)->Arg(16 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AesGcmSeal)->Arg(1 << 20)->Arg(16 << 10)->Unit(benchmark::kMillisecond);

}  // namespace
