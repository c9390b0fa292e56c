package main

import "fmt"

type MyErr struct{}

func (*MyErr) Error() string { return "myerr" }

func mayFail(fail bool) error {
	var p *MyErr
	if fail {
		p = &MyErr{}
	}
	return p
}

func clean() error { return nil }

func main() {
	e := mayFail(false)
	fmt.Println(e == nil, e != nil)
	fmt.Printf("%T %v\n", e, e == (*MyErr)(nil))
	fmt.Println(clean() == nil)
	var i interface{}
	var p *int
	fmt.Println(i == nil)
	i = p
	fmt.Println(i == nil, i.(*int) == nil)
	var s fmt.Stringer
	fmt.Println(s == nil)
}
