package main

func main() {
	x := 5
	switch x.(type) {
	}
}
