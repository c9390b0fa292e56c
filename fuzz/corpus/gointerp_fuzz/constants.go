package p

const (
	A = iota * 10
	B
	C uint8 = 1 << (A + 2)
)

type T struct {
	x [B]int
	y map[string]*T
}

const s = "x" + string(rune(65)) + "\u00e9"
const f float32 = 1.5e10 / 3
