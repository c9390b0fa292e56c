package main

import (
	"fmt"
	"regexp"
)

func main() {
	re := regexp.MustCompile(`^$`)
	fmt.Println(re.MatchString(""), re.MatchString("\n"), regexp.MustCompile(`(?m)^$`).FindAllStringIndex("a\n\nb", -1))
	fmt.Println(regexp.MustCompile(`\Aab\z`).MatchString("ab\n"), regexp.MustCompile(`ab$`).MatchString("ab\n"))
	fmt.Println(regexp.MustCompile(`\B`).FindAllStringIndex("ab cd", -1))
	fmt.Printf("%q\n", regexp.MustCompile(`(a)|(b)`).FindAllStringSubmatch("ab", -1))
	fmt.Printf("%q\n", regexp.MustCompile(`(a)?b`).FindStringSubmatch("b"))
	fmt.Println(regexp.MustCompile(`(a)?b`).FindStringSubmatchIndex("b"))
	fmt.Println(regexp.MustCompile(`[a-c]+`).FindAllString("abcxbca", 1))
}
