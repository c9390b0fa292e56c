package ipmi

import "testing"

func TestWindowTakesEachSequenceNumberOnce(t *testing.T) {
	for _, c := range []struct {
		name string
		seqs []uint32
		want []bool
	}{
		{"in order", []uint32{5, 6, 7}, []bool{true, true, true}},
		{"again", []uint32{5, 6, 6, 5}, []bool{true, true, false, false}},
		{"late but new", []uint32{10, 12, 11, 11, 9}, []bool{true, true, true, false, true}},
		{"32 behind is kept", []uint32{100, 132, 100, 101}, []bool{true, true, false, true}},
		{"33 behind is too old", []uint32{100, 133, 100}, []bool{true, true, false}},
		{"jump past the window", []uint32{1, 2, 50, 2, 49}, []bool{true, true, true, false, true}},
		{"round the top", []uint32{0xfffffffe, 0xffffffff, 1, 0xffffffff, 0xfffffffd},
			[]bool{true, true, true, false, true}},
	} {
		var w window
		for i, seq := range c.seqs {
			if got := w.accept(seq); got != c.want[i] {
				t.Errorf("%s: accept(%d) #%d = %v, want %v", c.name, seq, i, got, c.want[i])
			}
		}
	}
}
