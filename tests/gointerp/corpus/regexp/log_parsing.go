package main

import (
	"fmt"
	"regexp"
	"strconv"
)

var line = regexp.MustCompile(`^(?P<ip>\d+\.\d+\.\d+\.\d+) - - \[(?P<ts>[^\]]+)\] "(?P<method>[A-Z]+) (?P<path>\S+) HTTP/1\.[01]" (?P<status>\d{3}) (?P<size>\d+|-)$`)

func main() {
	logs := []string{
		`10.0.0.1 - - [09/Mar/2024:14:05:07 +0000] "GET /index.html HTTP/1.1" 200 512`,
		`10.0.0.2 - - [09/Mar/2024:14:05:08 +0000] "POST /api HTTP/1.0" 500 -`,
		`garbage line`,
	}
	names := line.SubexpNames()
	for _, l := range logs {
		m := line.FindStringSubmatch(l)
		if m == nil {
			fmt.Println("no match:", l)
			continue
		}
		fields := map[string]string{}
		for i, n := range names {
			if n != "" {
				fields[n] = m[i]
			}
		}
		size, err := strconv.Atoi(fields["size"])
		fmt.Println(fields["ip"], fields["method"], fields["path"], fields["status"], size, err != nil)
	}
}
