package main

func main() {
	var v interface{}
	switch t := v.(type) {
	case int:
	}
}
