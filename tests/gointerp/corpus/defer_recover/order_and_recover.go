package main

import "fmt"

func f() (r int) {
	defer func() { r *= 2 }()
	for i := 0; i < 3; i++ {
		defer fmt.Println("deferred", i)
	}
	return 21
}

func safeDiv(a, b int) (q int, err error) {
	defer func() {
		if e := recover(); e != nil {
			err = fmt.Errorf("recovered: %v", e)
		}
	}()
	return a / b, nil
}

func main() {
	fmt.Println(f())
	fmt.Println(safeDiv(7, 2))
	fmt.Println(safeDiv(7, 0))
	defer fmt.Println("main done")
	func() {
		defer func() { fmt.Println("inner recovered:", recover()) }()
		panic("boom")
	}()
	fmt.Println(recover())
}
