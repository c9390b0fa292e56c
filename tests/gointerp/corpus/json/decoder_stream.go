package main

import (
	"encoding/json"
	"fmt"
	"io"
	"strings"
)

func main() {
	dec := json.NewDecoder(strings.NewReader("{\"a\":1}\n{\"a\":2} {\"a\":3}\n[4]"))
	for {
		var v interface{}
		err := dec.Decode(&v)
		if err == io.EOF {
			break
		}
		fmt.Println(v, err)
		if err != nil {
			break
		}
	}
	dec = json.NewDecoder(strings.NewReader(`{"x":[1,"s",true,null]}`))
	for {
		tok, err := dec.Token()
		if err != nil {
			fmt.Println(err)
			break
		}
		fmt.Printf("%T %v\n", tok, tok)
	}
	dec = json.NewDecoder(strings.NewReader(`{"known":1,"other":2}`))
	dec.DisallowUnknownFields()
	var s struct{ Known int }
	fmt.Println(dec.Decode(&s))
}
