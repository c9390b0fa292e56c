package gotestfixture

import "testing"

func TestHalf(t *testing.T) {
	if half(8) != 4 {
		t.Fatal("half(8) != 4")
	}
}
