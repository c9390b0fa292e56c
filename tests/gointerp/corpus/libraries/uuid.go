// The UUID library: parsing every written form, name-based and random
// UUIDs, their fields, and the errors of malformed input.
package main

import (
	"bytes"
	"crypto/md5"
	"fmt"
	"strings"

	"varnetta/lib/uuid"
)

func main() {
	for _, s := range []string{
		"f47ac10b-58cc-4372-a567-0e02b2c3d479",
		"urn:uuid:f47ac10b-58cc-4372-a567-0e02b2c3d479",
		"{f47ac10b-58cc-4372-a567-0e02b2c3d479}",
		"f47ac10b58cc4372a5670e02b2c3d479",
		"F47AC10B-58CC-1372-8567-0E02B2C3D479",
		"f47ac10b-58cc-4372-a567-0e02b2c3d47",
		"f47ac10b-58cc-4372-a567_0e02b2c3d479",
		"f47ac10b-58cc-4372-a567-0e02b2c3d47g",
		"urn:uuix:f47ac10b-58cc-4372-a567-0e02b2c3d479",
		"(f47ac10b-58cc-4372-a567-0e02b2c3d479)",
		"",
	} {
		u, err := uuid.Parse(s)
		if err != nil {
			fmt.Printf("%q: %v\n", s, err)
			continue
		}
		fmt.Printf("%q: %v %s %s %s\n", s, u, u.Version(), u.Variant(), u.URN())
	}
	b, err := uuid.ParseBytes([]byte("6ba7b810-9dad-11d1-80b4-00c04fd430c8"))
	fmt.Println(b == uuid.NameSpaceDNS, err)

	// Name-based UUIDs are the same everywhere.
	fmt.Println(uuid.NewSHA1(uuid.NameSpaceDNS, []byte("example.com")))
	fmt.Println(uuid.NewMD5(uuid.NameSpaceURL, []byte("http://example.com/")))
	fmt.Println(uuid.NewSHA1(uuid.NameSpaceOID, nil), uuid.NewMD5(uuid.NameSpaceX500, nil))
	fmt.Println(uuid.Nil, uuid.Nil.Version(), uuid.Nil.Variant())

	// Version 1 fields of a fixed UUID.
	v1 := uuid.MustParse("6ba7b810-9dad-11d1-80b4-00c04fd430c8")
	sec, nsec := v1.Time().UnixTime()
	fmt.Println(v1.Version(), v1.Time(), sec, nsec, v1.ClockSequence())
	fmt.Printf("%x %s\n", v1.NodeID(), v1.Domain())

	// Random UUIDs from a reader of our own.
	r := bytes.NewReader(bytes.Repeat([]byte{0xa5, 0x17, 0x3c}, 40))
	u1, err := uuid.NewRandomFromReader(r)
	fmt.Println(u1, u1.Version(), u1.Variant(), err)
	_, err = uuid.NewRandomFromReader(strings.NewReader("short"))
	fmt.Println(err)
	uuid.SetRand(bytes.NewReader(bytes.Repeat([]byte{1, 2, 3, 4, 5, 6, 7}, 20)))
	u2 := uuid.New()
	fmt.Println(u2)
	uuid.SetRand(nil)
	u3 := uuid.New()
	fmt.Println(u3.Version(), u3.Variant(), len(u3.String()), u3 != u2)
	uuid.EnableRandPool()
	p1, p2 := uuid.New(), uuid.New()
	fmt.Println(p1.Version(), p2.Version(), p1 != p2)
	uuid.DisableRandPool()

	// Bytes and text.
	fb, err := uuid.FromBytes(v1[:])
	fmt.Println(fb, err)
	_, err = uuid.FromBytes([]byte{1, 2, 3})
	fmt.Println(err)
	text, _ := v1.MarshalText()
	var back uuid.UUID
	fmt.Println(string(text), back.UnmarshalText(text), back == v1)
	bin, _ := v1.MarshalBinary()
	fmt.Println(len(bin), back.UnmarshalBinary(bin[:5]))
	fmt.Println(uuid.MustParse(strings.ToUpper(v1.String())).String())
	func() {
		defer func() { fmt.Println("recovered:", recover()) }()
		uuid.MustParse("not a uuid")
	}()
	fmt.Println(uuid.Must(uuid.Parse(v1.String())))
	ts, err := uuid.FromBytes(bytes.Repeat([]byte{0xff}, 16))
	fmt.Println(ts.Version(), ts.Variant(), err)
	fmt.Println(uuid.NewHash(md5.New(), uuid.NameSpaceDNS, []byte("x"), 3) == uuid.NewMD5(uuid.NameSpaceDNS, []byte("x")))
	fmt.Println(uuid.Variant(9), uuid.Version(16), uuid.Domain(3))
	fmt.Println(uuid.IsInvalidLengthError(err))
}
