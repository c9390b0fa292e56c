package main

import (
	"crypto/hmac"
	"crypto/md5"
	"crypto/sha1"
	"crypto/sha256"
	"encoding/hex"
	"fmt"
	"hash"
	"io"
	"strings"
)

func main() {
	for _, in := range []string{"", "abc", strings.Repeat("a", 1000)} {
		fmt.Printf("md5    %x\n", md5.Sum([]byte(in)))
		fmt.Printf("sha1   %x\n", sha1.Sum([]byte(in)))
		fmt.Printf("sha256 %x\n", sha256.Sum256([]byte(in)))
		fmt.Printf("sha224 %x\n", sha256.Sum224([]byte(in)))
	}
	news := []struct {
		name string
		f    func() hash.Hash
	}{{"md5", md5.New}, {"sha1", sha1.New}, {"sha256", sha256.New}, {"sha224", sha256.New224}}
	for _, n := range news {
		h := n.f()
		io.WriteString(h, "hello ")
		mid := h.Sum([]byte("prefix:"))
		h.Write([]byte("world"))
		fmt.Printf("%s size=%d block=%d mid=%q... full=%x\n", n.name, h.Size(), h.BlockSize(), mid[:7], h.Sum(nil))
		h.Reset()
		h.Write([]byte("hello world"))
		fmt.Printf("  after reset %x\n", h.Sum(nil))
	}
	for _, key := range []string{"", "key", strings.Repeat("k", 100)} {
		m := hmac.New(sha256.New, []byte(key))
		m.Write([]byte("The quick brown fox jumps over the lazy dog"))
		sum := m.Sum(nil)
		fmt.Println("hmac-sha256", len(key), hex.EncodeToString(sum), m.Size(), m.BlockSize())
		m.Reset()
		m.Write([]byte("The quick brown fox jumps over the lazy dog"))
		fmt.Println("  equal after reset:", hmac.Equal(sum, m.Sum(nil)))
		m1 := hmac.New(md5.New, []byte(key))
		m1.Write([]byte("msg"))
		fmt.Printf("hmac-md5 %x\n", m1.Sum(nil))
	}
	fmt.Println(hmac.Equal([]byte("a"), []byte("ab")), hmac.Equal(nil, []byte{}), hmac.Equal([]byte("x"), []byte("y")))
	var zero [md5.Size]byte
	fmt.Println(len(zero), md5.BlockSize, sha1.Size, sha256.Size, sha256.Size224)
}
