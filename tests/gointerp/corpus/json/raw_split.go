package main

import (
	"encoding/json"
	"fmt"
)

// Splits the array under "records" of each event into events of their own,
// passing through what is not a JSON object with such an array.
func split(event string) []string {
	var doc map[string]json.RawMessage
	if err := json.Unmarshal([]byte(event), &doc); err != nil {
		return []string{"pass: " + err.Error()}
	}
	raw, ok := doc["records"]
	if !ok {
		return []string{"pass: no records"}
	}
	var items []json.RawMessage
	if err := json.Unmarshal(raw, &items); err != nil {
		return []string{"pass: " + err.Error()}
	}
	var out []string
	for i, it := range items {
		out = append(out, fmt.Sprintf("%d %s", i, it))
	}
	return out
}

func main() {
	events := []string{
		`{"records":[{"a":1}, {"b":[1, 2]} ,"s", null, 3.50]}`,
		`{"records": [ ] }`,
		`{"records":{"not":"array"}}`,
		`{"other":1}`,
		`[1,2]`,
		`{"records":[{"x":"\u00e9\ud83d\ude00<>"}]`,
		`not json`,
		`{"records":[ {"deep":{"k":[{"v":true}]}} ]}`,
	}
	for _, e := range events {
		for _, line := range split(e) {
			fmt.Println(line)
		}
	}

	// Elements decoded generically and written back one by one.
	var recs []map[string]interface{}
	err := json.Unmarshal([]byte(`[{"b":2,"a":"x","n":null,"l":[1,"2",{"z":0}]},{},{"f":1.25e3,"neg":-0.5,"big":1e21}]`), &recs)
	fmt.Println(len(recs), err)
	for _, r := range recs {
		b, err := json.Marshal(r)
		fmt.Println(string(b), err)
	}
	// A nil RawMessage is written as null; a RawMessage field is compacted.
	type wrap struct {
		A json.RawMessage
		B json.RawMessage `json:",omitempty"`
		C *json.RawMessage
	}
	r := json.RawMessage(" { \"k\" : [ 1 , 2 ] } ")
	b, err := json.Marshal(wrap{A: nil, C: &r})
	fmt.Println(string(b), err)
	// Decoding into an existing RawMessage replaces its content.
	w := wrap{A: json.RawMessage(`"old value that is long"`)}
	fmt.Println(json.Unmarshal([]byte(`{"A":[1],"C":null,"B":"x"}`), &w), string(w.A), string(w.B), w.C == nil)
}
