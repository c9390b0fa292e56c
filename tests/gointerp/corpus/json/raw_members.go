package main

import (
	"encoding/json"
	"fmt"
	"sort"
	"strings"
)

// An array of n values of mixed kinds.
func array(n int) string {
	parts := make([]string, n)
	for i := range parts {
		switch i % 5 {
		case 0:
			parts[i] = fmt.Sprintf(`{"id":%d,"tags":["a","b"]}`, i)
		case 1:
			parts[i] = fmt.Sprintf(`"s%d"`, i)
		case 2:
			parts[i] = fmt.Sprintf(" %d.5 ", i)
		case 3:
			parts[i] = "null"
		default:
			parts[i] = fmt.Sprintf(`[%d, {"k":[true,false]}]`, i)
		}
	}
	return "[" + strings.Join(parts, ",") + "]"
}

func show(items []json.RawMessage) string {
	var b strings.Builder
	for i, it := range items {
		if i > 0 {
			b.WriteString("|")
		}
		b.Write(it)
	}
	return b.String()
}

func keys(m map[string]json.RawMessage) string {
	var ks []string
	for k, v := range m {
		ks = append(ks, k+"="+string(v))
	}
	sort.Strings(ks)
	return strings.Join(ks, " ")
}

type key string

type upper string

func (u *upper) UnmarshalText(b []byte) error {
	*u = upper(strings.ToUpper(string(b)))
	return nil
}

func main() {
	// The slice's capacity after decoding n elements into it, from nil and
	// from slices that already have room or length.
	for _, n := range []int{0, 1, 3, 4, 5, 6, 7, 9, 10, 13, 14, 19, 20, 29, 100} {
		var items []json.RawMessage
		err := json.Unmarshal([]byte(array(n)), &items)
		fmt.Println(n, len(items), cap(items), err)
		if n == 7 {
			fmt.Println(show(items))
		}
		pre := make([]json.RawMessage, 2, 5)
		err = json.Unmarshal([]byte(array(n)), &pre)
		fmt.Println(" pre", len(pre), cap(pre), err)
	}

	// Each element has bytes of its own: changing or appending to one
	// leaves the others as they were.
	var items []json.RawMessage
	fmt.Println(json.Unmarshal([]byte(`["abc", {"x":1}, [1,2,3], 42, "tail"]`), &items))
	items[1][1] = '#'
	items[0] = append(items[0], "++"...)
	items[2] = append(items[2][:2], '9', ']')
	fmt.Println(show(items))
	copy(items[3], "77")
	fmt.Println(show(items))

	// An earlier element array is written over when the new value fits,
	// and seen so through another slice of it.
	keep := items[2]
	fmt.Println(json.Unmarshal([]byte(`["x", 1, 2]`), &items), show(items), string(keep))
	fmt.Println(json.Unmarshal([]byte(`[1, 2, 3, "abcdef"]`), &items), show(items), string(keep))

	// Members of a map, one by one, duplicates and into a map that has some.
	var doc map[string]json.RawMessage
	fmt.Println(json.Unmarshal([]byte(`{"a":"x","b":{"c":[1,2]},"a":[true],"d":null,"e":-1e3}`), &doc), len(doc))
	fmt.Println(keys(doc))
	doc["b"][1] = '!'
	doc["d"] = append(doc["d"], " x"...)
	fmt.Println(keys(doc))
	fmt.Println(json.Unmarshal([]byte(`{"e":"new","f":{}}`), &doc), len(doc), keys(doc))

	// Many members.
	var sb strings.Builder
	sb.WriteString("{")
	for i := 0; i < 300; i++ {
		if i > 0 {
			sb.WriteString(",")
		}
		fmt.Fprintf(&sb, `"k%d":[%d]`, i, i)
	}
	sb.WriteString("}")
	var big map[string]json.RawMessage
	fmt.Println(json.Unmarshal([]byte(sb.String()), &big), len(big), string(big["k0"]), string(big["k299"]))

	// Names with escapes, beyond ASCII, not UTF-8, empty; named key types,
	// one that reads its text itself, and integer keys.
	var names map[string]json.RawMessage
	fmt.Println(json.Unmarshal([]byte("{\"a\\u0062\":1,\"\\\"q\\\"\":2,\"\u00e9t\u00e9\":3,\"\xff\":4,\"\":5,\"tab\\t\":6,\"ab\":7}"), &names), len(names))
	var ks []string
	for k, v := range names {
		ks = append(ks, fmt.Sprintf("%q=%s", k, v))
	}
	sort.Strings(ks)
	fmt.Println(ks)
	var byKey map[key]json.RawMessage
	fmt.Println(json.Unmarshal([]byte(`{"x":[1],"y":{}}`), &byKey), len(byKey), string(byKey["x"]), string(byKey["y"]))
	var byText map[upper]json.RawMessage
	fmt.Println(json.Unmarshal([]byte(`{"x":[1],"y":{},"X":2}`), &byText), len(byText), string(byText["X"]), string(byText["Y"]))
	var byInt map[int]json.RawMessage
	fmt.Println(json.Unmarshal([]byte(`{"1":"a","-2":[3],"1":null}`), &byInt), len(byInt), string(byInt[1]), string(byInt[-2]))
	fmt.Println(json.Unmarshal([]byte(`{"3":"c","x":1,"4":true}`), &byInt), len(byInt), string(byInt[3]), string(byInt[4]))

	// An array of fixed length, longer and shorter than the input.
	var three [3]json.RawMessage
	fmt.Println(json.Unmarshal([]byte(`[1, "two", [3], {"four":4}]`), &three), show(three[:]))
	fmt.Println(json.Unmarshal([]byte(`[{"a":1}]`), &three), show(three[:]), three[1] == nil)

	// RawMessages inside structs and nested containers.
	type rec struct {
		Name  string
		Parts []json.RawMessage
		Attrs map[string]json.RawMessage
	}
	var rs []rec
	fmt.Println(json.Unmarshal([]byte(`[{"Name":"a","Parts":[1,[2],{"3":3}],"Attrs":{"x":"y","z":[]}},{"Name":"b","Parts":[],"Attrs":{}}]`), &rs))
	for _, r := range rs {
		fmt.Println(r.Name, len(r.Parts), show(r.Parts), keys(r.Attrs))
	}
	var nested map[string][]json.RawMessage
	fmt.Println(json.Unmarshal([]byte(`{"p":[1,2],"q":[{"a":[3]}, "s"],"r":[]}`), &nested))
	fmt.Println(show(nested["p"]), show(nested["q"]), len(nested["r"]), nested["r"] == nil)

	// Errors come before anything is written.
	var bad []json.RawMessage
	fmt.Println(json.Unmarshal([]byte(`[1, 2,]`), &bad), bad == nil)
	var badm map[string]json.RawMessage
	fmt.Println(json.Unmarshal([]byte(`{"a":1,"b":}`), &badm), badm == nil)
	fmt.Println(json.Unmarshal([]byte(`{"a":1}`), &bad), bad == nil)
	fmt.Println(json.Unmarshal([]byte(`[1]`), &badm), badm == nil)
}
