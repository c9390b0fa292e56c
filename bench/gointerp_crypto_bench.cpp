// SHA-512 and AES-128-GCM through the Go interpreter: a program hashes or
// seals 64 MB in calls of 1 MB or 16 KB (compiled once per run); reported
// as milliseconds per MB; and RSA-2048 signatures, in milliseconds each, of which BM_Setup's (compiling the program and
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

// RSA-2048 PKCS #1 v1.5 signatures of a SHA-256 digest (blinded, checked,
// as Go signs), 200 a program, against BM_RsaSetup (the same program
// signing none); reported as milliseconds a signature.
constexpr int kSignatures = 200;

std::string RsaProgram(int n) {
  return R"(package main

import (
	"crypto"
	"crypto/rand"
	"crypto/rsa"
	"crypto/sha256"
	"math/big"
)

// A fixed RSA-2048 key (its primes), so that runs do not differ by the
// time a key takes to find.
const (
	primeP = "ce1e0fe69547aca5700c3c15597e3084ec4666ca5db1ed2be46307b234d7581e" +
		"4c87124990a9a59139ece49019cbfd6707c89b178099cc5f5da0609e79ca8e35" +
		"2abcad669559007f6af3d6d1d6d8648a5d00ac647aab8d35ae666a30ec346026" +
		"1a726e272a1c0f72ec8ce8f31064ed0a7a14b44f5c6739f454a45e0ae70b3cb5"
	primeQ = "cbf6ed21f22c2df920aa13daa263ae1f61bfe3ec46620c363deb6e530ef49189" +
		"36a05e5cfe1509251779e786473bbc051fcee0bc0ee75703eb477c47c30545eb" +
		"950b7e775cd32b47447bbf4595914cbc928b6a30fbf1042e267693f4576cd872" +
		"1fd3dee4a4d2b54f5aff216b7177553f16375c94e1bcb936ee1a915d50286cfd"
)

func fixedKey() *rsa.PrivateKey {
	p, _ := new(big.Int).SetString(primeP, 16)
	q, _ := new(big.Int).SetString(primeQ, 16)
	one := big.NewInt(1)
	phi := new(big.Int).Mul(new(big.Int).Sub(p, one), new(big.Int).Sub(q, one))
	k := &rsa.PrivateKey{PublicKey: rsa.PublicKey{N: new(big.Int).Mul(p, q), E: 65537},
		D: new(big.Int).ModInverse(big.NewInt(65537), phi), Primes: []*big.Int{p, q}}
	k.Precompute()
	return k
}

func main() {
	k := fixedKey()
	d := sha256.Sum256([]byte("message"))
	for i := 0; i < )" +
         std::to_string(n) + R"(; i++ {
		if _, err := rsa.SignPKCS1v15(rand.Reader, k, crypto.SHA256, d[:]); err != nil {
			panic(err)
		}
	}
}
)";
}

void RunRsa(benchmark::State& state, int n) {
  const std::string src = RsaProgram(n);
  for (auto _ : state) RunGo(src);
  state.counters["ms_per_sig"] = benchmark::Counter(static_cast<double>(state.iterations() * kSignatures) / 1e3,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_RsaSetup(benchmark::State& state) { RunRsa(state, 0); }
void BM_RsaSign2048(benchmark::State& state) { RunRsa(state, kSignatures); }

BENCHMARK(BM_Setup)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RsaSetup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RsaSign2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sha512)->Arg(1 << 20)->Arg(16 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AesGcmSeal)->Arg(1 << 20)->Arg(16 << 10)->Unit(benchmark::kMillisecond);

}  // namespace
