package main

import (
	"fmt"
	"regexp"
	"strings"
)

func main() {
	re := regexp.MustCompile(`(\w+)=(\d+)`)
	s := "a=1 b=22 c=x"
	fmt.Println(re.ReplaceAllString(s, "$2=$1"))
	fmt.Println(re.ReplaceAllString(s, "${1}_x"))
	fmt.Println(re.ReplaceAllString(s, "$1_x"))
	fmt.Println(re.ReplaceAllLiteralString(s, "$1"))
	fmt.Println(re.ReplaceAllStringFunc(s, strings.ToUpper))
	fmt.Println(string(re.ReplaceAll([]byte(s), []byte("<$0>"))))
	fmt.Println(regexp.MustCompile(`x*`).ReplaceAllString("abc", "-"))
	fmt.Printf("%q\n", regexp.MustCompile(`\s*,\s*`).Split("a , b,c ,d", -1))
	fmt.Printf("%q\n", regexp.MustCompile(`,`).Split("a,b,c", 2))
	fmt.Printf("%q\n", regexp.MustCompile(``).Split("abc", -1))
	fmt.Println(regexp.QuoteMeta("a.b*c[d]$"))
}
