package main

type MyErr struct{ op string }

func (e *MyErr) Error() string { return "op " + e.op + " failed" }

func main() {
	var err error = &MyErr{"read"}
	panic(err)
}
