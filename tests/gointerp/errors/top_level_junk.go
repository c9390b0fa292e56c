package main

func main() {}
}
