package main

import (
	"fmt"
	"regexp"
)

func main() {
	re := regexp.MustCompile(`(\w+)@(\w+)\.com`)
	s := "alice@example.com, bob@test.com; carol@nowhere.org"
	fmt.Println(re.MatchString(s), re.FindString(s), re.FindStringIndex(s))
	fmt.Println(re.FindStringSubmatch(s), re.FindStringSubmatchIndex(s))
	fmt.Println(re.FindAllString(s, -1), re.FindAllString(s, 1), len(re.FindAllString("none", -1)))
	fmt.Println(re.FindAllStringSubmatch(s, -1))
	fmt.Println(re.FindAllStringIndex(s, -1))
	fmt.Println(re.NumSubexp(), re.String())
	fmt.Printf("%q\n", re.Find([]byte(s)))
	fmt.Println(regexp.MustCompile(`a*`).FindAllStringIndex("baaab", -1))
	m, err := regexp.MatchString(`^\d{3}-\d{4}$`, "555-1234")
	fmt.Println(m, err)
}
