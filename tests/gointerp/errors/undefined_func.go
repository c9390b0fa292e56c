package main

func main() {
	doThing()
}
