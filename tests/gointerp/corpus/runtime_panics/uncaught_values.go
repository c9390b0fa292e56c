package main

import "fmt"

type Code int
type Msg string

func main() {
	defer func() {
		r := recover()
		fmt.Println("first:", r)
		defer func() {
			fmt.Println("second:", recover())
			panic(Msg("custom string type"))
		}()
		panic(Code(7))
	}()
	panic(3.5)
}
