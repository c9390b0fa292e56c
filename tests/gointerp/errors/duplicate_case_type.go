package main

func main() {
	var v interface{}
	switch v.(type) {
	case int:
	case string, int:
	}
}
