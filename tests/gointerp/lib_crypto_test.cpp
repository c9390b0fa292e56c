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
