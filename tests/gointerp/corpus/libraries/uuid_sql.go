// The UUID library's database values (Scan, Value, NullUUID) and the node
// of version 1 UUIDs, taken from the host's interfaces or set by hand.
package main

import (
	"bytes"
	"encoding/json"
	"fmt"
	"net"

	"varnetta/lib/uuid"
)

func main() {
	const s = "f47ac10b-58cc-4372-a567-0e02b2c3d479"
	want := uuid.MustParse(s)

	// Scan takes the forms a database driver hands over.
	for _, src := range []interface{}{
		s,
		"urn:uuid:" + s,
		want[:],
		[]byte(s),
		"",
		nil,
		"not-a-uuid",
		[]byte{1, 2, 3},
		42,
	} {
		var u uuid.UUID
		err := u.Scan(src)
		fmt.Printf("%T: %v %v\n", src, u, err)
	}
	v, err := want.Value()
	fmt.Printf("%T %v %v\n", v, v, err)

	// NullUUID: null and valid values through Scan, Value and JSON.
	var n uuid.NullUUID
	fmt.Println(n.Scan(nil), n.Valid, n.UUID)
	nv, err := n.Value()
	fmt.Println(nv == nil, err)
	fmt.Println(n.Scan(s), n.Valid, n.UUID)
	nv, err = n.Value()
	fmt.Println(nv, err)
	fmt.Println(n.Scan("bad") != nil, n.Valid)
	for _, in := range []uuid.NullUUID{{}, {UUID: want, Valid: true}} {
		j, err := json.Marshal(in)
		fmt.Println(string(j), err)
		var back uuid.NullUUID
		fmt.Println(json.Unmarshal(j, &back), back == in)
		t, err := in.MarshalText()
		fmt.Printf("%q %v\n", t, err)
		b, err := in.MarshalBinary()
		fmt.Println(len(b), err)
	}
	var bad uuid.NullUUID
	fmt.Println(json.Unmarshal([]byte(`"nope"`), &bad) != nil, bad.Valid)

	// The node of version 1 UUIDs: the first interface with a hardware
	// address, the one named, or the one set by hand.
	var first string
	var hw net.HardwareAddr
	if ifs, err := net.Interfaces(); err == nil {
		for _, i := range ifs {
			if len(i.HardwareAddr) >= 6 {
				first, hw = i.Name, i.HardwareAddr
				break
			}
		}
	}
	ok := uuid.SetNodeInterface("")
	fmt.Println(ok == (first != ""), uuid.NodeInterface() == first)
	if ok {
		fmt.Println(bytes.Equal(uuid.NodeID(), hw[:6]))
	} else {
		fmt.Println(len(uuid.NodeID()) == 6)
	}
	fmt.Println(uuid.SetNodeInterface("no-such-interface"))
	fmt.Println(uuid.SetNodeID([]byte{1, 2, 3}), uuid.SetNodeID([]byte{0x02, 0x42, 0xac, 0x11, 0, 7, 9}))
	fmt.Printf("%x %q\n", uuid.NodeID(), uuid.NodeInterface())
	u1, err := uuid.NewUUID()
	fmt.Printf("%v %v %x %v\n", u1.Version(), u1.Variant(), u1.NodeID(), err)
	u2 := uuid.Must(uuid.NewUUID())
	fmt.Println(u1 != u2, u2.Time() >= u1.Time())
	d, err := uuid.NewDCEGroup()
	fmt.Println(d.Version(), d.Domain(), err)
}
