package main

func f() {
L:
	for {
		break L
	}
}

func main() {
	goto L
}
