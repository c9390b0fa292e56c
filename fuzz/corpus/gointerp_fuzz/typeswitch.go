package p

func f(x int) (int, error) {
	switch y := x.(type) {
	case int:
		return y, nil
	}
	return 0, nil
}
