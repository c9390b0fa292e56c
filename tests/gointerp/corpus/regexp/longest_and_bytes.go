package main

import (
	"fmt"
	"regexp"
)

func main() {
	re := regexp.MustCompile(`a(|b)`)
	fmt.Println(re.FindString("ab"))
	re.Longest()
	fmt.Println(re.FindString("ab"))
	b := []byte("key1=val1;key2=val2")
	kv := regexp.MustCompile(`(\w+)=(\w+)`)
	for _, m := range kv.FindAllSubmatch(b, -1) {
		fmt.Printf("%s -> %s\n", m[1], m[2])
	}
	fmt.Println(kv.Match(b), kv.FindIndex(b), kv.FindAllIndex(b, -1))
	fmt.Println(string(kv.Expand(nil, []byte("$2:$1"), b, kv.FindSubmatchIndex(b))))
	fmt.Println(string(kv.ReplaceAllFunc(b, func(m []byte) []byte { return []byte{byte(len(m)) + '0'} })))
}
