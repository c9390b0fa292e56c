package main

import (
	"bytes"
	"encoding/json"
	"fmt"
	"strings"
)

// A part of a document kept raw and decoded later, as it was, changed in
// place, or swapped for other bytes of the same length.

type Rec struct {
	ID   int
	Path string
}

func decode(name string, raw []byte) {
	var items []json.RawMessage
	err := json.Unmarshal(raw, &items)
	fmt.Printf("%s: %d items, err=%v\n", name, len(items), err)
	if err != nil {
		return
	}
	var recs []Rec
	err = json.Unmarshal(raw, &recs)
	fmt.Printf("%s: recs=%v err=%v\n", name, recs, err)
	var anyv interface{}
	err = json.Unmarshal(raw, &anyv)
	b, _ := json.Marshal(anyv)
	fmt.Printf("%s: %s err=%v\n", name, b, err)
}

func main() {
	var recs []string
	for i := 0; i < 6; i++ {
		recs = append(recs, fmt.Sprintf(`{"id":%d,"path":"/Users/u%04d/Library/Logs/app.log","tags":["a","b"]}`, i, i*7))
	}
	doc := `{"host":"mac-01","records":[` + strings.Join(recs, ",") + `],"note":"n"}`
	var m map[string]json.RawMessage
	if err := json.Unmarshal([]byte(doc), &m); err != nil {
		panic(err)
	}
	raw := m["records"]
	fmt.Println(len(raw))

	decode("as kept", raw)
	decode("a copy", append([]byte(nil), raw...))

	// The same length, other content: a digit changed, then a byte that
	// makes it invalid at different places.
	c := bytes.Replace(raw, []byte(`"id":3`), []byte(`"id":9`), 1)
	decode("digit", c)
	for _, at := range []int{0, 1, 7, len(raw) / 2, len(raw) - 2, len(raw) - 1} {
		bad := append([]byte(nil), raw...)
		bad[at] = '}'
		decode(fmt.Sprintf("brace at %d", at), bad)
	}
	bad := append([]byte(nil), raw...)
	bad[20] = '\n' // a control byte inside a string
	decode("newline in string", bad)

	// Changed in place and changed back.
	raw[len(raw)-1] = ' '
	decode("in place", raw)
	raw[len(raw)-1] = ']'
	decode("restored", raw)

	// The kept value with room around it.
	decode("padded", []byte(" \n"+string(raw)+"\t"))

	// A kept object decoded into a struct and a map.
	var objs []json.RawMessage
	big := `{"ID":1,"Path":"` + strings.Repeat("p", 300) + `","x":{"y":[1,2,3]}}`
	if err := json.Unmarshal([]byte(`[`+big+`]`), &objs); err != nil {
		panic(err)
	}
	var r Rec
	err := json.Unmarshal(objs[0], &r)
	fmt.Println(r.ID, len(r.Path), err)
	var mm map[string]interface{}
	err = json.Unmarshal(objs[0], &mm)
	fmt.Println(len(mm), mm["x"], err)
	objs[0][len(objs[0])-2] = ','
	err = json.Unmarshal(objs[0], &mm)
	fmt.Println(err)
}
