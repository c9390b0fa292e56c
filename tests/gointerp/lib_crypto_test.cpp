// The cryptographic packages against Go 1.19: cryptogen/main.go, run
// through the gointerp command, must print testdata/crypto.tsv (what it
// prints under Go, see SOURCES.md) row for row: digests, MACs and their
// marshalled states, AES, DES, triple DES and RC4, every mode of
// crypto/cipher over them and over a block cipher written in the program,
// GCM with several nonce and tag sizes, and the errors and panics of misuse.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> OutputLines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(GointerpLibCrypto, KnownAnswersAsUnderGo) {
  const std::vector<std::string> want = testsupport::ReadLines("testdata/crypto.tsv");
  ASSERT_GT(want.size(), 1000u);
  testsupport::Child child(GOINTERP_TOOL, {"run", "cryptogen/main.go"});
  ASSERT_EQ(child.Wait(), 0) << child.err;
  EXPECT_EQ(child.err, "");
  const std::vector<std::string> got = OutputLines(child.out);
  std::map<std::string, int> wrong;
  for (size_t i = 0; i < want.size(); ++i) {
    if (i < got.size() && got[i] == want[i]) continue;
    const std::string name = want[i].substr(0, want[i].find('\t'));
    if (++wrong[name] <= 2) {
      ADD_FAILURE() << "row " << i + 1 << "\n want: " << want[i] << "\n  got: " << (i < got.size() ? got[i] : "");
    }
  }
  EXPECT_EQ(got.size(), want.size()) << "rows printed";
}

// X25519 (golang.org/x/crypto/curve25519, TLS's key exchange) against
// RFC 7748's vectors (its section 5.2 and the Diffie-Hellman of 6.1), with
// Go's errors for a low-order point and bad lengths, ScalarMult's zeroes for
// a low-order point, and a result written over its own scalar.
TEST(GointerpLibCrypto, X25519AsRFC7748) {
  testsupport::TempDir dir;
  const std::string prog = dir.Write("main.go", R"(package main

import (
	"encoding/hex"
	"fmt"

	"golang.org/x/crypto/curve25519"
)

func b(s string) []byte {
	v, _ := hex.DecodeString(s)
	return v
}

func main() {
	for _, v := range [][2]string{
		{"a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4",
			"e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c"},
		{"4b66e9d4d1b4673c5ad22691957d6af5c11b6421e0ea01d42ca4169e7918ba0d",
			"e5210f12786811d3f4b7959d0538ae2c31dbe7106fc03c3efc4cd549c715a493"},
		{"77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a",
			"de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f"},
		{"0000000000000000000000000000000000000000000000000000000000000001",
			"0000000000000000000000000000000000000000000000000000000000000000"},
	} {
		out, err := curve25519.X25519(b(v[0]), b(v[1]))
		fmt.Printf("%x %v\n", out, err)
	}
	pub, err := curve25519.X25519(b("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a"), curve25519.Basepoint)
	fmt.Printf("%x %v\n", pub, err)
	_, err = curve25519.X25519(make([]byte, 31), curve25519.Basepoint)
	fmt.Println(err)
	_, err = curve25519.X25519(make([]byte, 32), make([]byte, 33))
	fmt.Println(err)
	var k, low [32]byte
	copy(k[:], b("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb"))
	low[0] = 1
	var dst [32]byte
	dst[0] = 7
	curve25519.ScalarMult(&dst, &k, &low)
	fmt.Printf("%x\n", dst)
	curve25519.ScalarBaseMult(&k, &k)
	fmt.Printf("%x\n", k)
}
)");
  testsupport::Child child(GOINTERP_TOOL, {"run", prog});
  ASSERT_EQ(child.Wait(), 0) << child.err;
  EXPECT_EQ(child.out,
            "c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552 <nil>\n"
            "95cbde9476e8907d7aade45cb4b873f88b595a68799fa152e6f8f7647aac7957 <nil>\n"
            "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742 <nil>\n"
            " bad input point: low order point\n"
            "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a <nil>\n"
            "bad scalar length: 31, expected 32\n"
            "bad point length: 33, expected 32\n"
            "0000000000000000000000000000000000000000000000000000000000000000\n"
            "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f\n");
}

// crypto/rand: what can be checked of random output (sizes, ranges,
// primality, a deterministic reader's answer) and its errors.
TEST(GointerpLibCrypto, RandomNumbers) {
  testsupport::TempDir dir;
  const std::string prog = dir.Write("main.go", R"(package main

import (
	"bytes"
	"crypto/rand"
	"fmt"
	"io"
	"math/big"
)

func main() {
	a, b := make([]byte, 64), make([]byte, 64)
	n, err := rand.Read(a)
	rand.Reader.Read(b)
	fmt.Println(n, err, !bytes.Equal(a, b))
	big1 := make([]byte, 100000)
	n, err = io.ReadFull(rand.Reader, big1)
	fmt.Println(n, err, bytes.Count(big1, []byte{0}) < 1000)
	for _, max := range []int64{1, 2, 255, 256, 1 << 40} {
		v, err := rand.Int(rand.Reader, big.NewInt(max))
		fmt.Println(max, v.Sign() >= 0 && v.Cmp(big.NewInt(max)) < 0, err)
	}
	// A reader of fixed bytes: 0xffff is refused (above 1000 once masked
	// to 10 bits: 1023), then 0x0123 masked to 0x123 = 291.
	v, err := rand.Int(bytes.NewReader([]byte{0xff, 0xff, 0x01, 0x23}), big.NewInt(1000))
	fmt.Println(v, err)
	_, err = rand.Int(bytes.NewReader([]byte{0xff}), big.NewInt(1000))
	fmt.Println(err)
	for _, bits := range []int{2, 3, 8, 17, 64, 130} {
		p, err := rand.Prime(rand.Reader, bits)
		fmt.Println(bits, p.BitLen(), p.ProbablyPrime(20), err)
	}
	_, err = rand.Prime(rand.Reader, 1)
	fmt.Println(err)
	_, err = rand.Prime(bytes.NewReader(nil), 64)
	fmt.Println(err)
	defer func() { fmt.Println(recover()) }()
	rand.Int(rand.Reader, big.NewInt(0))
}
)");
  testsupport::Child child(GOINTERP_TOOL, {"run", prog});
  ASSERT_EQ(child.Wait(), 0) << child.err;
  EXPECT_EQ(child.out,
            "64 <nil> true\n"
            "100000 <nil> true\n"
            "1 true <nil>\n2 true <nil>\n255 true <nil>\n256 true <nil>\n1099511627776 true <nil>\n"
            "291 <nil>\n"
            "unexpected EOF\n"
            "2 2 true <nil>\n3 3 true <nil>\n8 8 true <nil>\n17 17 true <nil>\n64 64 true <nil>\n"
            "130 130 true <nil>\n"
            "crypto/rand: prime size must be at least 2-bit\n"
            "EOF\n"
            "crypto/rand: argument to Int is <= 0\n");
}

}  // namespace
