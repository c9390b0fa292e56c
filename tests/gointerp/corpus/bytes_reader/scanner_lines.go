package main

import (
	"bufio"
	"bytes"
	"fmt"
	"strings"
)

func main() {
	sc := bufio.NewScanner(bytes.NewReader([]byte("line one\nline two\r\n\nlast")))
	for sc.Scan() {
		fmt.Printf("%q\n", sc.Text())
	}
	fmt.Println(sc.Err())
	ws := bufio.NewScanner(strings.NewReader("  split  into\twords\n"))
	ws.Split(bufio.ScanWords)
	n := 0
	for ws.Scan() {
		n++
		fmt.Print(ws.Text(), "|")
	}
	fmt.Println(n)
	long := bufio.NewScanner(strings.NewReader(strings.Repeat("x", 100)))
	long.Buffer(make([]byte, 10), 20)
	fmt.Println(long.Scan(), long.Err())
	br := bufio.NewReader(strings.NewReader("ab\ncd"))
	l1, err1 := br.ReadString('\n')
	l2, err2 := br.ReadString('\n')
	fmt.Printf("%q %v %q %v\n", l1, err1, l2, err2)
}
