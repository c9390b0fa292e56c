package main

import (
	"fmt"
	"regexp"
)

func main() {
	re := regexp.MustCompile(`(?P<year>\d{4})-(?P<month>\d{2})(?:-(?P<day>\d{2}))?`)
	fmt.Printf("%q\n", re.SubexpNames())
	fmt.Println(re.SubexpIndex("month"), re.SubexpIndex("none"))
	m := re.FindStringSubmatch("on 2024-03 and 2025-12-31")
	for i, name := range re.SubexpNames() {
		fmt.Printf("%d %q %q\n", i, name, m[i])
	}
	idx := re.FindStringSubmatchIndex("2024-03")
	fmt.Println(idx)
	tmpl := "$day/$month/$year"
	var dst []byte
	for _, sm := range re.FindAllStringSubmatchIndex("2024-03-09 2025-12-31", -1) {
		dst = re.ExpandString(dst, tmpl, "2024-03-09 2025-12-31", sm)
		dst = append(dst, ' ')
	}
	fmt.Println(string(dst))
}
