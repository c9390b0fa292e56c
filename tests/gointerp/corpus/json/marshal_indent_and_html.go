package main

import (
	"bytes"
	"encoding/json"
	"fmt"
	"os"
)

func main() {
	v := map[string]interface{}{"list": []int{1, 2}, "obj": map[string]string{"k": "<v>"}, "empty": []int{}, "none": map[string]int{}}
	b, _ := json.MarshalIndent(v, "", "  ")
	fmt.Println(string(b))
	b, _ = json.MarshalIndent([]interface{}{1, map[string]int{"a": 1}}, ">", "\t")
	fmt.Println(string(b))
	enc := json.NewEncoder(os.Stdout)
	enc.Encode(map[string]string{"html": "<a&b>"})
	enc.SetEscapeHTML(false)
	enc.Encode(map[string]string{"html": "<a&b>"})
	enc.SetIndent("", " ")
	enc.Encode([]int{1})
	var buf bytes.Buffer
	json.Compact(&buf, []byte("{ \"a\" : [ 1 , 2 ] }"))
	fmt.Println(buf.String())
	buf.Reset()
	json.Indent(&buf, []byte(`{"a":[1,{"b":2}]}`), "", "  ")
	fmt.Println(buf.String())
	buf.Reset()
	json.HTMLEscape(&buf, []byte(`{"x":"<y>"}`))
	fmt.Println(buf.String())
}
