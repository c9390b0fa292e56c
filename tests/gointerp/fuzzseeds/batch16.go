// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 161 to 170), run one after another.
package main
import (
	"errors"
	"fmt"
	"os"
	"sort"
	"strconv"
	"strings"
	"sync"
)

var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex

// seed 161
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p161_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p161_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p161_N0 int64
func (n p161_N0) Get() int { return int(n) * 3 }
func (n *p161_N0) Inc(d int) { *n += p161_N0(d) }
func (n p161_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p161_Err struct { Code int; Msg string }
func (e p161_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p161_S0 struct {
	F0 []float64
	F1 p161_N0
	F2 p161_N0
	p161_N0
}
func (s p161_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p161_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p161_S1 struct {
	F0 [1]uint32
	F1 p161_N0
	F2 p161_N0
}
func (s p161_S1) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p161_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p161_Getter interface { Get() int }
type p161_Summer interface { Sum() int }
type p161_SumSetter interface {
	p161_Summer
	Set(int)
}
func p161_f0(a0 int8, a1 map[string]uint32, a2 [4]uint32) p161_N0 {
	v1 := p161_N0(p161_id_uint32(0))
	_ = v1
	return p161_N0(951966742510289264)
}
func p161_f1() []string {
	return []string{"\u00e9t\u00e9"}
}
func p161_f2(a0 map[string]int) p161_Summer {
	var v2 uint32
	_ = v2
	v3 := map[uint16]float64{3: float64(0.0), 58045: float64(1e-7), 5: float64(0.1), 65535: float64(-2.25)}
	_ = v3
	var v4 map[bool]uint = map[bool]uint{false: 0}
	_ = v4
	return p161_Summer(p161_S1{F0: [1]uint32{}, F1: p161_N0(269550646162015796), F2: p161_N0(100)})
}
func p161_g0(a0 float32, a1 p161_S0, a2 [3]int32) (uint, error) {
	if ((p161_S1{F0: [1]uint32{}, F1: p161_N0(100), F2: p161_N0((-9223372036854775808))} == p161_S1{}) && ("x\x00y" > p161_id_string("12"))) {
		if ((6936077659251504906 + p161_id_uint64(1)) > 18446744073709551615) {
			var v5 map[int]p161_N0
			_ = v5
			a2 = a2
			cnt7 := 0
			fn6 := func(d int) int {
				cnt7 += d
				return cnt7
			}
			a8 := fn6(1)
			a9 := fn6(-2)
			fmt.Println("closure", a8, a9, cnt7)
		} else {
			v10 := map[int]bool{7: true, 0: false, (-7): false, 1: false}
			_ = v10
			delete(v10, (-2))
		}
		fmt.Println(func() map[int]float32 {
			if strings.Contains("日本語", "l") {
				return map[int]float32(nil)
			}
			return map[int]float32(nil)
		}())
	}
	a1.p161_N0 ^= (a1.F1 % (-p161_id_p161_N0(p161_N0(9223372036854775807))))
	cnt12 := 0
	fn11 := func(d int) int {
		cnt12 += d
		return cnt12
	}
	a13 := fn11(1)
	a14 := fn11(-1)
	fmt.Println("closure", a13, a14, cnt12)
	if true {
		return uint(0), p161_Err{8, "bad"}
	}
	return 18446744073709551614, nil
}
func p161_id_bool(x bool) bool { return x }
func p161_id_float32(x float32) float32 { return x }
func p161_id_float64(x float64) float64 { return x }
func p161_id_int(x int) int { return x }
func p161_id_int16(x int16) int16 { return x }
func p161_id_int32(x int32) int32 { return x }
func p161_id_int64(x int64) int64 { return x }
func p161_id_int8(x int8) int8 { return x }
func p161_id_p161_N0(x p161_N0) p161_N0 { return x }
func p161_id_string(x string) string { return x }
func p161_id_uint(x uint) uint { return x }
func p161_id_uint16(x uint16) uint16 { return x }
func p161_id_uint32(x uint32) uint32 { return x }
func p161_id_uint64(x uint64) uint64 { return x }
func p161_id_uint8(x uint8) uint8 { return x }
func p161_main() {
	p161_run("t0", func() {
		v15 := uint8(((p161_id_uint8(1) << 46) << ((-9223372036854775808) % p161_id_int64((-1)))))
		_ = v15
		v16 := p161_S0{F0: []float64{1e-7}, F1: p161_N0(100), F2: p161_N0((-1)), p161_N0: p161_N0(100)}
		_ = v16
		var any17 any = any(int64(p161_id_uint16(0)))
		_ = any17
		var iv18 p161_SumSetter = p161_SumSetter(&p161_S1{})
		_ = iv18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		v21 := p161_N0(func() uint64 {
			if (err20 != nil) {
				return uint64(p161_id_int8((-7)))
			}
			return any17.(uint64)
		}())
		_ = v21
		any17 = any17.(any)
	})
	p161_run("t1", func() {
		var v22 int = 2
		_ = v22
		var v23 p161_S0 = p161_S0{F0: []float64{float64(123.456), 1.5, 1.5, float64(3.0)}, F2: p161_N0(3), p161_N0: p161_N0(9223372036854775807)}
		_ = v23
		var v24 []uint8 = make([]uint8, 3, 4)[1:1]
		_ = v24
		var v25 float64
		_ = v25
		var v26 uint64
		_ = v26
		var any27 any = any(fmt.Sprintf("%#v", [4]int8{14}))
		_ = any27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		fmt.Printf("%v %+v\n", v24, any27)
		cnt31 := 0
		fn30 := func(d int) int {
			cnt31 += d
			return cnt31
		}
		a32 := fn30(1)
		a33 := fn30(1)
		fmt.Println("closure", a32, a33, cnt31)
		if any27.(bool) {
			panic(p161_N0((-7)))
		}
		v34 := [3][]float64{make([]float64, 2, 5), make([]float64, 3, 3)}
		_ = v34
		for i35 := 0; i35 < 4; i35++ {
			dst36 := make([]uint8, 1)
			fmt.Println("copied", copy(dst36, v24))
			_ = dst36
		}
		if (any27 == nil) {
			panic("\xff\xfe")
		}
		for c37 := 0; ; c37-- {
			if c37 <= 0 {
				break
			}
			v34 = v34
		}
		var v38 uint = 1
		_ = v38
		_, _ = p161_g0(7.0, v23, [3]int32{(-2147483648)})
	})
	p161_run("t2", func() {
		var v39 p161_N0
		_ = v39
		var v40 int16 = 0
		_ = v40
		var v41 bool = strings.HasPrefix((("x\x00y" + "\u00e9t\u00e9") + "Go"), "a")
		_ = v41
		v42 := v41
		_ = v42
		var v43 map[int]uint64 = map[int]uint64{9223372036854775807: 2}
		_ = v43
		var any44 any = any(p161_S1{F0: [1]uint32{}, F1: p161_N0((-1)), F2: p161_N0(9223372036854775807)})
		_ = any44
		var iv45 p161_Getter = p161_Getter(p161_S0{F0: []float64{float64(1e10)}, F1: p161_N0(0), F2: p161_N0((-1)), p161_N0: p161_N0((-2))})
		_ = iv45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		if (iv45 == nil) {
			delete(v43, (-13))
			v40, v40 = v40, v40
		} else {
			println(v42)
			switch x48 := err47.(type) {
			case p161_SumSetter:
				fmt.Println("is p161_SumSetter", x48)
			case p161_Summer:
				fmt.Println("is p161_Summer", x48)
			case p161_Getter:
				fmt.Println("is p161_Getter")
				_ = x48
			default:
				fmt.Printf("other %T\n", x48)
			}
		}
		v39.Inc((0 | p161_id_int(5)))
		switch "日本語" {
		case `raw\n`:
			var v49 uint16 = 0
			_ = v49
			fmt.Println("case", "x\x00y")
		case "\xff\xfe", "€":
			fmt.Println("case", "true")
		case "":
			fmt.Println(int32(2))
			_, _ = p161_g0((float32(p161_id_uint32(9)) * (-p161_id_float32(float32(3.0)))), p161_S0{F1: p161_N0((-7)), F2: p161_N0(5), p161_N0: p161_N0(1)}, [3]int32{2, 5})
			fmt.Println("case", "€")
		}
		if (func() bool { v, _ := any44.(bool); return v }() && (v41 || true)) {
			var v50 [4]uint = [4]uint{1, 18446744073709551615, 0, 18446744073709551615}
			_ = v50
		}
	})
	p161_run("t3", func() {
		v51 := (int32((p161_id_uint32(3577928349) << 8)) * (int32(p161_id_int16((-2))) &^ (1 - p161_id_int32((-11)))))
		_ = v51
		v52 := p161_S0{F1: p161_N0(10), F2: p161_N0((-9223372036854775808)), p161_N0: p161_N0((-9223372036854775808))}
		_ = v52
		var v53 int64 = (+func() int64 {
			if true {
				return 10
			}
			return ((-1) % p161_id_int64((-9223372036854775807)))
		}())
		_ = v53
		v54 := []string{`raw\n`, "a\tb"}
		_ = v54
		var any55 any = any((float32(1e10) - p161_id_float32(1e10)))
		_ = any55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		ch58 := make(chan string)
		go func() {
			defer close(ch58)
			for i := 0; i < 2; i++ {
				ch58 <- "\xff\xfe"
			}
		}()
		for x59 := range ch58 {
			fmt.Println("recv", x59)
		}
		var v60 bool = strings.Contains(string(rune(v51)), "l")
		_ = v60
		v52.F0 = func() []float64 {
			if true {
				return []float64{float64(-2.25), float64(0.0), float64(123.456)}
			}
			return []float64{float64(7.0), float64(3.0), float64(0.1)}
		}()
		if ok56 {
			v61, err62 := p161_g0((-p161_id_float32(float32(0.0))), v52, func() [3]int32 { v, _ := any55.([3]int32); return v }())
			if err62 != nil {
				fmt.Println("error:", err62)
			}
			_ = v61
			v63 := map[uint16]string{0: `raw\n`, 42090: "-3"}
			_ = v63
		}
	})
	p161_run("t4", func() {
		var v64 map[int8]p161_S0 = map[int8]p161_S0{5: p161_S0{}}
		_ = v64
		var v65 [][]int32
		_ = v65
		v66 := p161_N0(((0 &^ p161_id_uint32(3)) % 498583278))
		_ = v66
		var v67 uint32 = (0 * uint32((^p161_id_uint64(0))))
		_ = v67
		var v68 int16 = int16(p161_id_uint64(100))
		_ = v68
		var any69 any = any(map[string]uint16(nil))
		_ = any69
		ok70 := false
		_ = ok70
		var err71 error
		_ = err71
		_, _ = p161_g0(float32(p161_id_int(10)), p161_S0{F2: p161_N0((-2)), p161_N0: p161_N0(0)}, func() [3]int32 {
			if (ok70 || ok70) {
				return [3]int32{7, 1}
			}
			return [3]int32{2147483646, 3, 3}
		}())
		v65 = v65
		switch x72 := any69.(type) {
		case p161_S0:
			fmt.Println("is p161_S0", x72)
		case int:
			fmt.Println("is int", x72)
		case p161_Err:
			fmt.Println("is p161_Err", x72)
		case nil:
			fmt.Println("nil", x72)
		default:
			fmt.Printf("other %T\n", x72)
		}
		fmt.Println(v64)
	})
}

// seed 162
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p162_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p162_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p162_N0 int32
func (n p162_N0) Get() int { return int(n) * 9 }
func (n *p162_N0) Inc(d int) { *n += p162_N0(d) }
func (n p162_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p162_Err struct { Code int; Msg string }
func (e p162_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p162_S0 struct {
	F0 p162_N0
	F1 p162_N0
	p162_N0
}
func (s p162_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p162_N0) }
func (s *p162_S0) Set(v int) { s.F0 = p162_N0(v) }
type p162_S1 struct {
	F0 int16
	F1 p162_N0
	F2 p162_S0
	p162_S0
}
func (s p162_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p162_S1) Set(v int) { s.F0 = int16(v) }
type p162_Getter interface { Get() int }
type p162_Summer interface { Sum() int }
type p162_SumSetter interface {
	p162_Summer
	Set(int)
}
func p162_f0(a0 uint) p162_N0 {
	return (func() p162_N0 {
	if true {
		return (p162_N0((-1)) - p162_id_p162_N0(p162_N0((-2))))
	}
	return p162_N0(10)
}() &^ p162_N0((-2)))
}
func p162_g0(a0 p162_SumSetter, a1 map[bool]uint, a2 bool) {
	cnt2 := 0
	fn1 := func(d int) int {
		cnt2 += d
		return cnt2
	}
	a3 := fn1(1)
	a4 := fn1(-2)
	fmt.Println("closure", a3, a4, cnt2)
	v5 := strconv.Itoa(7)
	_ = v5
	a1 = map[bool]uint{false: 7, true: 0}
	var v6 uint = (((2471029940569123312 + p162_id_uint(0)) + (0 & p162_id_uint(18446744073709551615))) & (a1[a2] * (p162_id_uint(7) >> 42)))
	_ = v6
	n9 := 0
	for range a1 {
		n9++
	}
	fmt.Println("len", n9)
	for k7 := range a1 {
		_ = k7
	}
}
func p162_g1(a0 uint16, a1 uint16) (float64, error) {
	a0 *= (uint16(p162_id_int32(5)) % 65535)
	a1 >>= 4
	if (11375324112459368020 == (p162_id_uint64(12146884372881905212) << 9)) {
		var v10 uint64 = ((-p162_id_uint64(1)) * 0)
		_ = v10
		var v11 float64
		_ = v11
	} else {
		if (string([]int32(nil)) < `raw\n`) {
			a1 = (7 & (65535 % a1))
			if true {
				panic(p162_N0((-2)))
			}
			a1 |= func() uint16 {
				if strings.Contains(`raw\n`, "l") {
					return 65535
				}
				return a0
			}()
		} else {
			var v12 int64
			_ = v12
		}
		fmt.Println(p162_N0(5))
	}
	var v13 p162_S0
	_ = v13
	fmt.Println(v13, v13, a1)
	cnt15 := 0
	fn14 := func(d int) int {
		cnt15 += d
		return cnt15
	}
	a16 := fn14(1)
	a17 := fn14(-3)
	fmt.Println("closure", a16, a17, cnt15)
	if strings.HasPrefix("", "a") {
		return float64(0), p162_Err{3, "bad"}
	}
	return func() float64 {
	if (true || false) {
		return (1e-7 * p162_id_float64(-0.5))
	}
	return (-2.25 * p162_id_float64(float64(3.0)))
}(), nil
}
func p162_id_bool(x bool) bool { return x }
func p162_id_float64(x float64) float64 { return x }
func p162_id_int(x int) int { return x }
func p162_id_int32(x int32) int32 { return x }
func p162_id_int8(x int8) int8 { return x }
func p162_id_p162_N0(x p162_N0) p162_N0 { return x }
func p162_id_uint(x uint) uint { return x }
func p162_id_uint32(x uint32) uint32 { return x }
func p162_id_uint64(x uint64) uint64 { return x }
func p162_main() {
	p162_run("t0", func() {
		var v18 string = `raw\n`
		_ = v18
		var v19 int16 = (-32768)
		_ = v19
		var any20 any = any((1 + p162_id_uint32(0)))
		_ = any20
		var iv21 p162_Summer = p162_Summer(any20.(p162_S1))
		_ = iv21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		v24 := p162_f0(0)
		_ = v24
		L25:
		for c26 := 3; ; c26-- {
			if c26 <= 0 {
				break
			}
			fmt.Println((p162_N0(2147483647) / p162_id_p162_N0(p162_N0(0))))
			fmt.Printf("%-4d| %v\n", c26, any20)
			var v27 [4]float32 = [4]float32{float32(7.0), 0.0}
			_ = v27
			v28 := [2]p162_SumSetter{}
			_ = v28
			if false {
				continue L25
			}
		}
		err23 = error(p162_Err{Code: 9223372036854775806, Msg: "Go"})
		cnt30 := 0
		fn29 := func(d int) int {
			cnt30 += d
			return cnt30
		}
		a31 := fn29(1)
		a32 := fn29(2)
		fmt.Println("closure", a31, a32, cnt30)
		ok22 = strings.HasPrefix(("hello" + v18), "a")
		if !func() bool { v, _ := any20.(bool); return v }() {
			v24 = func() p162_N0 {
				if (ok22 || false) {
					return (p162_N0(2147483646) * v24)
				}
				return (v24 - v24)
			}()
		}
		if true {
			panic("日本語")
		}
		switch (-2) {
		case 3, (-127):
			fmt.Println((any20 == any(int8((-7)))))
			fmt.Println("case", "hello")
			fallthrough
		case 13, 7:
			cnt34 := 0
			fn33 := func(d int) int {
				cnt34 += d
				return cnt34
			}
			a35 := fn33(1)
			a36 := fn33(-3)
			fmt.Println("closure", a35, a36, cnt34)
			fmt.Println("case", "€")
			fallthrough
		case 127:
			fmt.Println("case", `raw\n`)
		}
	})
	p162_run("t1", func() {
		var v37 float32 = float32(1.5)
		_ = v37
		var v38 []uint64 = append(append([]uint64{}, 1), (0 - p162_id_uint64(1)))[2:2]
		_ = v38
		var v39 map[int]p162_Getter = map[int]p162_Getter{(-9223372036854775808): p162_Getter(p162_S0{F0: p162_N0(630129203), F1: p162_N0((-92373465)), p162_N0: p162_N0(2147483647)}), 2: p162_Getter(p162_S1{}), 7: p162_Getter(p162_S1{F0: 3, F2: p162_S0{F0: p162_N0((-2)), F1: p162_N0((-2147483648)), p162_N0: p162_N0((-2))}, p162_S0: p162_S0{F0: p162_N0(7), F1: p162_N0((-7)), p162_N0: p162_N0(17)}})}
		_ = v39
		var any40 any = any(((-9223372036854775808) | p162_id_int(0)))
		_ = any40
		var iv41 p162_Summer = p162_Summer(p162_S1{F0: 100, F1: p162_N0(7), p162_S0: p162_S0{}})
		_ = iv41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		var v44 float64
		_ = v44
		cnt46 := 0
		fn45 := func(d int) int {
			cnt46 += d
			return cnt46
		}
		a47 := fn45(1)
		a48 := fn45(-1)
		fmt.Println("closure", a47, a48, cnt46)
		switch (^(p162_id_int8(126) << 8)) {
		case (-128), 100:
			fmt.Println("case", "€")
		case 10, (-16):
			fmt.Println(v44, any40, v37)
			fmt.Println("case", "\u00e9t\u00e9")
		}
		var v49 p162_N0
		_ = v49
		if (v39 == nil) {
			var v50 p162_N0
			_ = v50
			for c51 := 0; ; c51-- {
				if c51 <= 0 {
					break
				}
				v50.Inc(v49.Get())
				me52 := p162_N0.Get
				fmt.Println("method expr", me52(v49))
				v53, err54 := p162_g1(func() uint16 {
					if (7.0 == v44) {
						return 65535
					}
					return 0
				}(), 0)
				if err54 != nil {
					fmt.Println("error:", err54)
				}
				_ = v53
				me55 := p162_N0.Get
				fmt.Println("method expr", me55(v49))
			}
		}
		p162_g0(p162_SumSetter(&p162_S1{}), map[bool]uint(nil), (any40 != nil))
		if any40.(bool) {
			fmt.Printf("%v %v %+v\n", err43, v37, any40)
			switch 7 {
			case 1:
				ok42, ok42 = ok42, ok42
				fmt.Println("case", "ab cd ef")
			case 9, 7:
				me56 := p162_N0.Get
				fmt.Println("method expr", me56(v49))
				fmt.Println("case", "\u00e9t\u00e9")
				fallthrough
			case 126:
				for i := 0; i < 2; i++ {
					defer func(k int) { fmt.Println("defer loop", k) }(i)
				}
				fmt.Println("case", "héllo")
			default:
				fmt.Println("default")
			}
		}
		var v57 map[bool]p162_SumSetter
		_ = v57
		var wg59 sync.WaitGroup
		var mu60 sync.Mutex
		acc61 := 0
		for i := 0; i < 5; i++ {
			wg59.Add(1)
			go func(k int) {
				defer wg59.Done()
				mu60.Lock()
				acc61 += k * k
				mu60.Unlock()
			}(i)
		}
		wg59.Wait()
		fmt.Println("acc", acc61)
	})
}

// seed 163
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p163_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p163_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p163_N0 int64
func (n p163_N0) Get() int { return int(n) * 3 }
func (n *p163_N0) Inc(d int) { *n += p163_N0(d) }
func (n p163_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p163_N1 string
func (n p163_N1) Get() int { return len(n) * 5 }
func (n *p163_N1) Inc(d int) { *n += p163_N1(fmt.Sprint(d)) }
func (n p163_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p163_Err struct { Code int; Msg string }
func (e p163_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p163_S0 struct {
	F0 int64
	F1 int16
	p163_N1
}
func (s p163_S0) Sum() int { return int(s.F0) + int(s.F1) + len(s.p163_N1) }
func (s *p163_S0) Set(v int) { s.F0 = int64(v) }
func (s p163_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p163_S1 struct {
	F0 map[string]int16
	F1 p163_S0
	F2 string
	p163_S0
}
func (s p163_S1) Sum() int { return len(s.F0) + len(s.F2) }
func (s *p163_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p163_Getter interface { Get() int }
type p163_Summer interface { Sum() int }
type p163_SumSetter interface {
	p163_Summer
	Set(int)
}
func p163_f0(a0 p163_N1, a1 uint16) int {
	var v1 p163_N0 = p163_N0(0)
	_ = v1
	var v2 int32 = 5
	_ = v2
	return int(uint((4294967294 &^ p163_id_uint32(0))))
}
func p163_f1() [1]string {
	v3 := int((p163_id_int32(2) << (p163_id_uint8(1) << 5)))
	_ = v3
	var v4 [2]string
	_ = v4
	var v5 [4][3]uint16
	_ = v5
	return [1]string{}
}
func p163_f2(a0 map[int]bool, a1 uint8) p163_S1 {
	var v6 p163_N1
	_ = v6
	var v7 p163_N0
	_ = v7
	var v8 p163_N0 = p163_N0(0)
	_ = v8
	return func() p163_S1 {
	if true {
		return p163_S1{F0: map[string]int16{"Go": 10, "日本語": (-32767), "hello": 3}, F1: p163_S0{F0: 5, F1: 18, p163_N1: p163_N1("12")}, p163_S0: p163_S0{F0: 1, p163_N1: p163_N1("")}}
	}
	return p163_S1{F0: map[string]int16{"ab cd ef": 2}, F2: "\u00e9t\u00e9", p163_S0: p163_S0{F1: (-32767), p163_N1: p163_N1("\xff\xfe")}}
}()
}
func p163_g0() (float64, error) {
	v9 := (((0.0 + p163_id_float32(123.456)) + (1e-7 - p163_id_float32(float32(1e-7)))) / ((float32(7.0) - p163_id_float32(-0.5)) / (float32(0.1) + p163_id_float32(float32(3.0)))))
	_ = v9
	var v10 [4]uint32
	_ = v10
	if false {
		return float64(0), p163_Err{5, "bad"}
	}
	return ((123.456 + p163_id_float64(1e10)) / (-p163_id_float64(float64(123.456)))), nil
}
func p163_id_float32(x float32) float32 { return x }
func p163_id_float64(x float64) float64 { return x }
func p163_id_int32(x int32) int32 { return x }
func p163_id_int8(x int8) int8 { return x }
func p163_id_uint(x uint) uint { return x }
func p163_id_uint16(x uint16) uint16 { return x }
func p163_id_uint32(x uint32) uint32 { return x }
func p163_id_uint64(x uint64) uint64 { return x }
func p163_id_uint8(x uint8) uint8 { return x }
func p163_main() {
	p163_run("t0", func() {
		var v11 p163_N0 = p163_N0((-1))
		_ = v11
		v12 := p163_N1(func() string {
			if (p163_S0{F1: (-2)} != p163_S0{F1: 32766, p163_N1: p163_N1("ab cd ef")}) {
				return "hello"
			}
			return ("true" + "\xff\xfe")
		}())
		_ = v12
		var any13 any = any(strconv.Itoa(7))
		_ = any13
		var iv14 p163_Summer = p163_Summer(p163_S1{F0: map[string]int16(nil), F1: p163_S0{}, F2: "a\tb"})
		_ = iv14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		cnt18 := 0
		fn17 := func(d int) int {
			cnt18 += d
			return cnt18
		}
		a19 := fn17(1)
		a20 := fn17(-2)
		fmt.Println("closure", a19, a20, cnt18)
		var wg22 sync.WaitGroup
		var mu23 sync.Mutex
		acc24 := 0
		for i := 0; i < 3; i++ {
			wg22.Add(1)
			go func(k int) {
				defer wg22.Done()
				mu23.Lock()
				acc24 += k * k
				mu23.Unlock()
			}(i)
		}
		wg22.Wait()
		fmt.Println("acc", acc24)
		res25 := make(chan string, 1)
		go func() { res25 <- fmt.Sprintf("%v|%+v", uint64(0), uint64(0)) }()
		select {
		case v := <-res25:
			fmt.Println("select", v)
		}
		fmt.Println(v12)
		if (strings.HasPrefix("€", "a") || (false && true)) {
			fmt.Println(iv14, err16, any13)
		}
		cnt27 := 0
		fn26 := func(d int) int {
			cnt27 += d
			return cnt27
		}
		a28 := fn26(1)
		a29 := fn26(2)
		fmt.Println("closure", a28, a29, cnt27)
	})
	p163_run("t1", func() {
		var v30 p163_N1 = p163_N1("a")
		_ = v30
		var v31 uint
		_ = v31
		v32 := (p163_f0(p163_N1(""), 0) - len(map[string]int{"a": (-7), "\u00e9t\u00e9": (-9223372036854775807), "ab cd ef": (-7)}))
		_ = v32
		var any33 any = any(make(map[bool]uint32))
		_ = any33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Println(ok34, err35)
		for c36 := 0; ; c36-- {
			if c36 <= 0 {
				break
			}
			var v37 float64 = float64(p163_id_float32(0.1))
			_ = v37
			me38 := p163_N1.Get
			fmt.Println("method expr", me38(v30))
		}
		L39:
		for i40 := 0; i40 < 2; i40++ {
			switch string([]uint8{2, 10}) {
			case `raw\n`:
				fmt.Println("case", "日本語")
			default:
				fmt.Println("default")
			}
			err35 = error(p163_Err{Code: (-12), Msg: "true"})
			err35 = error(p163_Err{})
			v41, err42 := p163_g0()
			if err42 != nil {
				fmt.Println("error:", err42)
			}
			_ = v41
			if false {
				continue L39
			}
		}
		switch int8((+v32)) {
		case (-5), 0:
			if func() bool {
				if !ok34 {
					return false
				}
				return (2 > p163_id_uint64(0))
			}() {
				me43 := p163_N1.Get
				fmt.Println("method expr", me43(v30))
			}
			fmt.Println("case", "\xff\xfe")
		case 2:
			fmt.Println("case", "-3")
		case (-7):
			v44, err45 := p163_g0()
			if err45 != nil {
				fmt.Println("error:", err45)
			}
			_ = v44
			fmt.Println("case", "")
		}
		v46 := append([]p163_N1(nil)[0:3][1:4], p163_N1(("€" + "ab cd ef")))
		_ = v46
		v47, err48 := p163_g0()
		if err48 != nil {
			fmt.Println("error:", err48)
		}
		_ = v47
		fmt.Println(err35, any33, v46)
		v46 = append(v46, func() p163_N1 { v, _ := any33.(p163_N1); return v }())
	})
	p163_run("t2", func() {
		var v49 []int8 = []int8{(-127), (-128), 5, 0}
		_ = v49
		var v50 p163_SumSetter = p163_SumSetter(&p163_S1{F1: p163_S0{F0: 2, F1: 3, p163_N1: p163_N1("ab cd ef")}, p163_S0: p163_S0{F0: 9223372036854775806, p163_N1: p163_N1("日本語")}})
		_ = v50
		var v51 uint8 = uint8(len(map[string]int{"héllo": 9223372036854775807}))
		_ = v51
		v52 := strings.TrimSpace("Go")
		_ = v52
		var v53 uint64 = 0
		_ = v53
		var any54 any = any([1]int8{126})
		_ = any54
		var iv55 p163_SumSetter = p163_SumSetter(&p163_S0{F0: 8831807296055994911})
		_ = iv55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		cnt59 := 0
		fn58 := func(d int) int {
			cnt59 += d
			return cnt59
		}
		a60 := fn58(1)
		a61 := fn58(-3)
		fmt.Println("closure", a60, a61, cnt59)
		fmt.Println(any54.(int32))
		_, _ = p163_g0()
		var v62 p163_N0 = p163_N0((-2))
		_ = v62
		switch ((p163_id_int8(3) << cnt59) >> (0 + p163_id_uint(0))) {
		case 7, 127:
			var v63 int = len(func() []int {
				if true {
					return []int{cnt59, cnt59, cnt59}
				}
				return []int{}
			}())
			_ = v63
			_, _ = p163_g0()
			fmt.Println("case", "\xff\xfe")
			fallthrough
		case 100, (-6):
			fmt.Println("case", "héllo")
		case (-14):
			v50, v50 = v50, v50
			fmt.Println("case", "a")
			fallthrough
		case (-2):
			iv55.Set((+cnt59))
			fmt.Println("sum", iv55.Sum())
			cnt59 = (10 | cnt59)
			fmt.Println("case", "Go")
		}
		ok56 = func() bool {
			if (ok56 && ok56) {
				return (iv55 != nil)
			}
			return ok56
		}()
		switch func() int8 {
			if strings.Contains(v52, "l") {
				return func() int8 { v, _ := any54.(int8); return v }()
			}
			return int8(p163_id_int8(3))
		}() {
		case 7, (-2):
			println(v52, v53)
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
		for k64, e65 := range v52 {
			_, _ = k64, e65
			var v66 string = "a\tb"
			_ = v66
		}
		cnt68 := 0
		fn67 := func(d int) int {
			cnt68 += d
			return cnt68
		}
		a69 := fn67(1)
		a70 := fn67(-3)
		fmt.Println("closure", a69, a70, cnt68)
	})
	p163_run("t3", func() {
		var v71 uint = ((100 + p163_id_uint(1)) ^ 18446744073709551614)
		_ = v71
		var v72 map[string][4]int8 = make(map[string][4]int8)
		_ = v72
		var any73 any = any([1]float64{1e10})
		_ = any73
		ok74 := false
		_ = ok74
		var err75 error
		_ = err75
		any73 = func() any {
			if true {
				return any(uint16(7))
			}
			return any(int64(2))
		}()
		v71 = (v71 & func() uint { v, _ := any73.(uint); return v }())
		any73 = any(p163_N1("Go"))
		if false {
			fmt.Println([2]uint32{4294967295, 0})
		}
		var v76 float64 = 1e-7
		_ = v76
		v72["x\x00y"] = [4]int8{}
		v77 := int16(v71)
		_ = v77
	})
}

// seed 164
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p164_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p164_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p164_N0 uint8
func (n p164_N0) Get() int { return int(n) * 5 }
func (n *p164_N0) Inc(d int) { *n += p164_N0(d) }
func (n p164_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p164_Err struct { Code int; Msg string }
func (e p164_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p164_S0 struct {
	F0 []int
	F1 uint8
	p164_N0
}
func (s p164_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p164_N0) }
func (s *p164_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p164_S1 struct {
	F0 map[bool]int32
}
func (s p164_S1) Sum() int { return len(s.F0) }
func (s *p164_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p164_S2 struct {
	F0 int16
	p164_N0
}
func (s p164_S2) Sum() int { return int(s.F0) + int(s.p164_N0) }
func (s *p164_S2) Set(v int) { s.F0 = int16(v) }
type p164_Getter interface { Get() int }
type p164_Summer interface { Sum() int }
type p164_SumSetter interface {
	p164_Summer
	Set(int)
}
func p164_f0(a0 int8, a1 p164_SumSetter, a2 int8) []bool {
	return []bool{false, true, true}
}
func p164_f1(a0 string, a1 int, a2 p164_S1) [4]uint8 {
	v1 := func() uint8 {
		if true {
			return ((7 - p164_id_uint8(83)) / 1)
		}
		return 255
	}()
	_ = v1
	var v2 [4]int16 = [4]int16{}
	_ = v2
	return [4]uint8{v1}
}
func p164_g0(a0 string) (p164_Summer, error) {
	for i3 := 0; i3 < 3; i3++ {
		v4 := p164_S2{F0: (-32768), p164_N0: p164_N0(0)}
		_ = v4
		var v5 p164_N0 = p164_N0(151)
		_ = v5
		for c6 := 2; ; c6-- {
			if c6 <= 0 {
				break
			}
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
		}
		L7:
		for i8 := 0; i8 < 0; i8++ {
			fmt.Printf("%#v %d %T\n", i3, i3, v4)
			if true {
				continue L7
			}
		}
	}
	var v9 int64 = (int64(p164_id_int64(10)) + (100 + (p164_id_int64((-1)) << 53)))
	_ = v9
	cnt11 := 0
	fn10 := func(d int) int {
		cnt11 += d
		return cnt11
	}
	a12 := fn10(1)
	a13 := fn10(-3)
	fmt.Println("closure", a12, a13, cnt11)
	if (a0 < "€") {
		return nil, p164_Err{7, "bad"}
	}
	return p164_Summer(p164_S2{}), nil
}
func p164_g1(a0 int32, a1 int, a2 map[int]int64) ([1]int8, error) {
	fmt.Println(p164_S2{F0: 32767, p164_N0: p164_N0(10)})
	cnt15 := 0
	fn14 := func(d int) int {
		cnt15 += d
		return cnt15
	}
	a16 := fn14(1)
	a17 := fn14(-2)
	fmt.Println("closure", a16, a17, cnt15)
	v18, err19 := p164_g0(("日本語" + "Go"))
	if err19 != nil {
		fmt.Println("error:", err19)
	}
	_ = v18
	if true {
		switch x20 := err19.(type) {
		case p164_Err:
			fmt.Println("is p164_Err", x20)
		case p164_SumSetter:
			fmt.Println("is p164_SumSetter", x20)
		default:
			fmt.Printf("other %T\n", x20)
		}
		if (err19 != nil) {
			_, _ = p164_g0((("\u00e9t\u00e9" + "true") + strconv.Quote("Go")))
			fmt.Println(a2, a0)
		}
		n23 := 0
		for range a2 {
			n23++
		}
		fmt.Println("len", n23)
		for k21 := range a2 {
			_ = k21
		}
	} else {
	}
	switch strings.ToUpper(("hello" + "-3")) {
	case "hello", "日本語":
		fmt.Println("case", "ab cd ef")
	case "\u00e9t\u00e9", "a":
		switch x24 := v18.(type) {
		case p164_S0:
			fmt.Println("is p164_S0", x24)
		case *p164_S0:
			fmt.Println("is *p164_S0", x24)
		case p164_Summer:
			fmt.Println("is p164_Summer", x24)
		case nil:
			fmt.Println("nil", x24)
		default:
			fmt.Printf("other %T\n", x24)
		}
		fmt.Println("case", "€")
		fallthrough
	case `raw\n`:
		fmt.Println("case", "héllo")
	default:
		fmt.Println("default")
	}
	cnt26 := 0
	fn25 := func(d int) int {
		cnt26 += d
		return cnt26
	}
	a27 := fn25(1)
	a28 := fn25(-1)
	fmt.Println("closure", a27, a28, cnt26)
	if strings.Contains("12", "l") {
		return [1]int8{}, p164_Err{5, "bad"}
	}
	return [1]int8{(-128)}, nil
}
func p164_g2(a0 uint8, a1 float64, a2 p164_N0) ([]uint32, error) {
	a1 -= ((a1 * 1.5) / (-2.25 - a1))
	if (true || true) {
		return []uint32(nil), p164_Err{3, "bad"}
	}
	return append([]uint32{0, 100, 0, 0}, 10)[2:2], nil
}
func p164_id_float64(x float64) float64 { return x }
func p164_id_int(x int) int { return x }
func p164_id_int16(x int16) int16 { return x }
func p164_id_int32(x int32) int32 { return x }
func p164_id_int64(x int64) int64 { return x }
func p164_id_p164_N0(x p164_N0) p164_N0 { return x }
func p164_id_string(x string) string { return x }
func p164_id_uint(x uint) uint { return x }
func p164_id_uint16(x uint16) uint16 { return x }
func p164_id_uint32(x uint32) uint32 { return x }
func p164_id_uint64(x uint64) uint64 { return x }
func p164_id_uint8(x uint8) uint8 { return x }
func p164_main() {
	p164_run("t0", func() {
		v29 := (float64(0.0) / (-(float64(7.0) * p164_id_float64(float64(0.0)))))
		_ = v29
		v30 := (int32(p164_id_int32(3)) & ((^p164_id_int32((-20))) >> 2))
		_ = v30
		var v31 p164_N0 = func() p164_N0 {
			if ((2374084482701787524 &^ p164_id_int(3)) >= (0 - p164_id_int(3))) {
				return p164_N0(10)
			}
			return p164_N0(0)
		}()
		_ = v31
		var any32 any = any((+p164_id_int(5)))
		_ = any32
		var iv33 p164_SumSetter = p164_SumSetter(&p164_S1{F0: make(map[bool]int32)})
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		cnt37 := 0
		fn36 := func(d int) int {
			cnt37 += d
			return cnt37
		}
		a38 := fn36(1)
		a39 := fn36(-2)
		fmt.Println("closure", a38, a39, cnt37)
		if ((ok34 == ok34) || func() bool { v, _ := any32.(bool); return v }()) {
			switch x40 := any32.(type) {
			case *p164_S2:
				fmt.Println("is *p164_S2", x40)
			case p164_Getter:
				fmt.Println("is p164_Getter")
				_ = x40
			case int:
				fmt.Println("is int", x40)
			case nil:
				fmt.Println("nil", x40)
			default:
				fmt.Printf("other %T\n", x40)
			}
			iv33.Set(len(p164_id_string(`raw\n`)))
			fmt.Println("sum", iv33.Sum())
		}
		if func() bool {
			if (false || ok34) {
				return func() bool { v, _ := any32.(bool); return v }()
			}
			return !true
		}() {
			defer fmt.Println("deferred arg", err35)
			defer func() {
				fmt.Println("deferred closure", err35)
			}()
			cnt37 = ((cnt37 >> 2) | (cnt37 + cnt37))
			if false {
				fmt.Println(v31, cnt37)
			} else {
			}
		}
		fmt.Print(iv33, "\n")
		cnt42 := 0
		fn41 := func(d int) int {
			cnt42 += d
			return cnt42
		}
		a43 := fn41(1)
		a44 := fn41(3)
		fmt.Println("closure", a43, a44, cnt42)
		for range "€" {
		}
	})
	p164_run("t1", func() {
		var v45 map[uint16]map[int8]bool = map[uint16]map[int8]bool{7: map[int8]bool{14: true, 7: true}, 100: map[int8]bool{126: true, 10: true, (-11): true}}
		_ = v45
		var v46 p164_S0
		_ = v46
		var v47 string
		_ = v47
		var any48 any = any((0 & p164_id_uint32(10)))
		_ = any48
		var iv49 p164_Summer = p164_Summer(func() p164_S2 { v, _ := any48.(p164_S2); return v }())
		_ = iv49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		v46.p164_N0 = (p164_N0(0) / v46.p164_N0)
		var v52 bool
		_ = v52
		v45 = map[uint16]map[int8]bool{0: map[int8]bool(nil)}
		switch any48.(int8) {
		case 2, 100:
			fmt.Println("case", "12")
		case 14:
			for c53 := 2; ; c53-- {
				if c53 <= 0 {
					break
				}
				delete(v45, 100)
				fmt.Println(p164_S0{F0: make([]int, 0, 2), p164_N0: p164_N0(255)})
			}
			fmt.Println("case", "Go")
		case (-127):
			fmt.Println(make(map[bool]string))
			fmt.Println("case", `raw\n`)
			fallthrough
		default:
			fmt.Println("default")
		}
		ok50, ok50 = ok50, ok50
		for i54 := 0; i54 < 3; i54++ {
			var v55 p164_N0 = p164_N0(7)
			_ = v55
			me56 := p164_S0.Sum
			fmt.Println("method expr", me56(v46))
		}
		fmt.Println(v47, iv49)
		v45[0] = map[int8]bool{10: true, 127: true}
	})
	p164_run("t2", func() {
		v57 := ((-(p164_N0(0) & p164_id_p164_N0(p164_N0(254)))) + p164_N0(0))
		_ = v57
		var v58 p164_S1 = p164_S1{F0: map[bool]int32{false: 1006094691}}
		_ = v58
		var v59 p164_S2
		_ = v59
		var v60 int32 = 5
		_ = v60
		var any61 any = any(strings.Count("a", "l"))
		_ = any61
		var iv62 p164_Getter = p164_Getter(nil)
		_ = iv62
		ok63 := false
		_ = ok63
		var err64 error
		_ = err64
		v65 := (func() int32 { v, _ := any61.(int32); return v }() + func() (r rune) {
			for _, c := range func() string { v, _ := any61.(string); return v }() {
				r += c
			}
			return
		}())
		_ = v65
		for i66 := 0; i66 < 2; i66++ {
			fmt.Print(i66, "\n")
			v67 := fmt.Sprintf("%#v", ok63)
			_ = v67
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
		}
		_, _ = p164_g2((uint8(p164_id_uint16(0)) << (0 | p164_id_uint8(0))), func() float64 {
			if (true || ok63) {
				return 1e10
			}
			return 7.0
		}(), (func() p164_N0 { v, _ := any61.(p164_N0); return v }() * (p164_N0(1) * p164_id_p164_N0(p164_N0(1)))))
		v59.F0--
		var v68 p164_S2
		_ = v68
	})
}

// seed 165
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p165_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p165_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p165_N0 int
func (n p165_N0) Get() int { return int(n) * 7 }
func (n *p165_N0) Inc(d int) { *n += p165_N0(d) }
func (n p165_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p165_Err struct { Code int; Msg string }
func (e p165_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p165_S0 struct {
	F0 uint
	F1 string
	p165_N0
}
func (s p165_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.p165_N0) }
func (s *p165_S0) Set(v int) { s.F0 = uint(v) }
func (s p165_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p165_S1 struct {
	F0 int64
	F1 p165_S0
	F2 int
}
func (s p165_S1) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p165_S1) Set(v int) { s.F0 = int64(v) }
type p165_Getter interface { Get() int }
type p165_Summer interface { Sum() int }
type p165_SumSetter interface {
	p165_Summer
	Set(int)
}
func p165_f0() p165_N0 {
	var v1 int64 = (-2)
	_ = v1
	v2 := p165_S0{}
	_ = v2
	var v3 string = "a\tb"
	_ = v3
	return p165_N0(((1 + p165_id_uint16(5)) &^ 0))
}
func p165_f1() int {
	v4 := func() map[int]int16 {
		if func() bool {
		if strings.HasPrefix("true", "a") {
			return (7 == p165_id_int8((-7)))
		}
		return false
	}() {
			return map[int]int16{}
		}
		return map[int]int16{(-2): 32767}
	}()
	_ = v4
	return len(map[string]int(nil))
}
func p165_g0() (int8, error) {
	cnt6 := 0
	fn5 := func(d int) int {
		cnt6 += d
		return cnt6
	}
	a7 := fn5(1)
	a8 := fn5(2)
	fmt.Println("closure", a7, a8, cnt6)
	fmt.Println(string("a"))
	if (false || true) {
		return int8(0), p165_Err{7, "bad"}
	}
	return (10 &^ (+p165_id_int8(127))), nil
}
func p165_g1(a0 p165_S0, a1 p165_N0, a2 map[int8]float64) {
	switch 9223372036854775807 {
	case 1, (-7):
		switch "hello" {
		case "\xff\xfe":
			fmt.Println(int(9223372036854775807))
			v9 := a0.F0
			_ = v9
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
		cnt11 := 0
		fn10 := func(d int) int {
			cnt11 += d
			return cnt11
		}
		a12 := fn10(1)
		a13 := fn10(-2)
		fmt.Println("closure", a12, a13, cnt11)
		fmt.Println("case", "a")
	case (-9223372036854775808), 100:
		fmt.Println("case", `raw\n`)
		fallthrough
	case (-1):
		v14 := func() int64 {
			if ("héllo" <= p165_id_string("")) {
				return int64(uint16(p165_id_uint(10)))
			}
			return func() int64 {
			if (a2 == nil) {
				return (p165_id_int64(9223372036854775807) << 20)
			}
			return 100
		}()
		}()
		_ = v14
		a0.F1 += strings.ToUpper(fmt.Sprintf("%T", float64(float64(7.0))))
		fmt.Println("case", "-3")
	case 7, 9223372036854775806:
		fmt.Println("case", "a")
	}
	_, _ = p165_g0()
	delete(a2, (-2))
}
func p165_g2(a0 map[int]int16, a1 map[int8]string, a2 p165_Getter) {
	var v15 p165_N0 = p165_N0(18)
	_ = v15
	if (a0 == nil) {
		a2 = func() p165_Getter {
			if !true {
				return p165_Getter(func() *p165_N0 { v := p165_N0((-7)); return &v }())
			}
			return p165_Getter(func() *p165_N0 { v := p165_N0(0); return &v }())
		}()
	} else {
		if (true && true) {
			panic(32)
		}
	}
	defer fmt.Println("deferred arg", a1)
	defer func() {
		fmt.Println("deferred closure", a1)
	}()
}
func p165_id_float32(x float32) float32 { return x }
func p165_id_float64(x float64) float64 { return x }
func p165_id_int(x int) int { return x }
func p165_id_int32(x int32) int32 { return x }
func p165_id_int64(x int64) int64 { return x }
func p165_id_int8(x int8) int8 { return x }
func p165_id_p165_N0(x p165_N0) p165_N0 { return x }
func p165_id_string(x string) string { return x }
func p165_id_uint(x uint) uint { return x }
func p165_id_uint16(x uint16) uint16 { return x }
func p165_id_uint64(x uint64) uint64 { return x }
func p165_main() {
	p165_run("t0", func() {
		var v16 int16 = (-1)
		_ = v16
		v17 := (((p165_N0(0) / p165_id_p165_N0(p165_N0(0))) & p165_N0(3)) + (p165_N0(9223372036854775806) + (p165_N0(3) + p165_id_p165_N0(p165_N0((-9223372036854775807))))))
		_ = v17
		var any18 any = any((^p165_id_int(3)))
		_ = any18
		var iv19 p165_Getter = p165_Getter(func() *p165_N0 { v := p165_N0(9223372036854775807); return &v }())
		_ = iv19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		ch22 := make(chan string)
		go func() {
			defer close(ch22)
			for i := 0; i < 3; i++ {
				ch22 <- func() string { v, _ := any18.(string); return v }()
			}
		}()
		for x23 := range ch22 {
			fmt.Println("recv", x23)
		}
		v24, err25 := p165_g0()
		if err25 != nil {
			fmt.Println("error:", err25)
		}
		_ = v24
		v16 = ((v16 - (-2)) - (v16 + v16))
		fmt.Println(any18.(p165_S1))
		_, _ = p165_g0()
		var v26 uint = 0
		_ = v26
		v27 := v26
		_ = v27
		for i28 := 0; i28 < 3; i28++ {
			fmt.Print(any18, "\n")
		}
		switch (any18.(string) + ("true" + "Go")) {
		case "Go":
			v29 := ((p165_N0(10) * p165_id_p165_N0(p165_N0((-7)))) % p165_f0())
			_ = v29
			fmt.Println("case", "日本語")
			fallthrough
		case "hello":
			fmt.Println("case", "\xff\xfe")
			fallthrough
		case "\xff\xfe", "héllo":
			fmt.Println("case", "Go")
		}
		ch30 := make(chan string)
		go func() {
			defer close(ch30)
			for i := 0; i < 1; i++ {
				ch30 <- ("héllo" + "x\x00y")
			}
		}()
		for x31 := range ch30 {
			fmt.Println("recv", x31)
		}
	})
	p165_run("t1", func() {
		v32 := func() p165_S1 {
			if (0 != p165_id_uint64(18446744073709551614)) {
				return p165_S1{F0: 9223372036854775806, F1: p165_S0{F0: 13922103422049505670, F1: "a", p165_N0: p165_N0(3)}}
			}
			return func() p165_S1 {
			if (p165_S1{F0: 2, F1: p165_S0{F0: 1, F1: "-3", p165_N0: p165_N0(9223372036854775806)}, F2: (-9223372036854775807)} != p165_S1{F0: 7, F1: p165_S0{F1: `raw\n`, p165_N0: p165_N0((-7))}}) {
				return p165_S1{F0: (-2), F1: p165_S0{F0: 0, F1: "\xff\xfe"}, F2: 7}
			}
			return p165_S1{}
		}()
		}()
		_ = v32
		var v33 p165_N0
		_ = v33
		var any34 any = any((0.1 - p165_id_float32(float32(0.1))))
		_ = any34
		var iv35 p165_Getter = p165_Getter(func() *p165_N0 { v := p165_N0((-2781336735952972989)); return &v }())
		_ = iv35
		ok36 := false
		_ = ok36
		var err37 error
		_ = err37
		v33 = v33
		cnt39 := 0
		fn38 := func(d int) int {
			cnt39 += d
			return cnt39
		}
		a40 := fn38(1)
		a41 := fn38(3)
		fmt.Println("closure", a40, a41, cnt39)
		switch x42 := any34.(type) {
		case float64:
			fmt.Println("is float64", x42)
		case []int:
			fmt.Println("is []int", x42)
		case p165_Summer:
			fmt.Println("is p165_Summer", x42)
		case nil:
			fmt.Println("nil", x42)
		default:
			fmt.Printf("other %T\n", x42)
		}
		v43 := func() (r rune) {
			for _, c := range func() string {
			if (ok36 || true) {
				return strings.Join(strings.Fields("ab cd ef"), ",")
			}
			return strconv.Itoa(cnt39)
		}() {
				r += c
			}
			return
		}()
		_ = v43
		L44:
		for range "\u00e9t\u00e9" {
			continue L44
		}
		fmt.Println(cnt39, v33, cnt39)
		fmt.Println(map[string]int16{"Go": (-1), `raw\n`: (-1)})
		cnt46 := 0
		fn45 := func(d int) int {
			cnt46 += d
			return cnt46
		}
		a47 := fn45(1)
		a48 := fn45(0)
		fmt.Println("closure", a47, a48, cnt46)
		if any34.(bool) {
			panic(fmt.Errorf("wrapped: %w", p165_Err{1, "x"}))
		}
	})
	p165_run("t2", func() {
		var v49 p165_N0
		_ = v49
		v50 := p165_Getter(p165_N0(strings.Count("\xff\xfe", "l")))
		_ = v50
		var any51 any = any(map[uint16]int{65535: 2, 58334: 7, 0: 10, 10: 0})
		_ = any51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		if ((float64(1.5) / p165_id_float64(1e-7)) <= float64(p165_id_int64(0))) {
			fmt.Println(err53, any51)
		}
		v54, err55 := p165_g0()
		if err55 != nil {
			fmt.Println("error:", err55)
		}
		_ = v54
		v54 = int8(any51.(uint32))
		cnt57 := 0
		fn56 := func(d int) int {
			cnt57 += d
			return cnt57
		}
		a58 := fn56(1)
		a59 := fn56(-1)
		fmt.Println("closure", a58, a59, cnt57)
		v60, ok61 := any51.(p165_S0)
		fmt.Println("assert", ok61)
		fmt.Println(v60)
		_ = v60
		for range "-3" {
		}
		v62, err63 := p165_g0()
		if err63 != nil {
			fmt.Println("error:", err63)
		}
		_ = v62
	})
	p165_run("t3", func() {
		var v64 string = fmt.Sprintf("%#v", (100 + (0 & p165_id_uint16(1))))
		_ = v64
		var v65 map[int]int64
		_ = v65
		var any66 any = any((5 % p165_id_int8(1)))
		_ = any66
		ok67 := false
		_ = ok67
		var err68 error
		_ = err68
		if (any66 == any(float64(-0.5))) {
			var v69 [1][]uint = [1][]uint{[]uint{0, 18446744073709551615, 18446744073709551614}}
			_ = v69
			defer fmt.Println("deferred arg", v64)
			defer func() {
				fmt.Println("deferred closure", v64)
			}()
			err68 = error(p165_Err{Code: (-1), Msg: "\xff\xfe"})
		} else {
			for c70 := 2; ; c70-- {
				if c70 <= 0 {
					break
				}
				v71, err72 := p165_g0()
				if err72 != nil {
					fmt.Println("error:", err72)
				}
				_ = v71
			}
		}
		if func() bool { v, _ := any66.(bool); return v }() {
			var v73 p165_N0 = ((p165_N0(p165_id_uint(0)) + any66.(p165_N0)) & (p165_N0(1) &^ (p165_N0((-1)) + p165_id_p165_N0(p165_N0(3)))))
			_ = v73
		} else {
			if (ok67 && ok67) {
				panic(errors.New("ab cd ef"))
			}
			var v74 int = int((3 &^ v65[5]))
			_ = v74
		}
		v64 = func() string {
			if strings.Contains("a\tb", "l") {
				return func() string { v, _ := any66.(string); return v }()
			}
			return string(make([]int32, 2, 4))
		}()
		switch x75 := err68.(type) {
		case error:
			fmt.Println("is error", x75)
		case p165_SumSetter:
			fmt.Println("is p165_SumSetter", x75)
		default:
			fmt.Printf("other %T\n", x75)
		}
		ok67 = (int(p165_id_int32(7)) >= (0 % p165_id_int(0)))
		v76, ok77 := v65[1]
		fmt.Println("comma-ok", ok77)
		_ = v76
		L78:
		for i79 := 0; i79 < 1; i79++ {
			n82 := 0
			for range v65 {
				n82++
			}
			fmt.Println("len", n82)
			for k80 := range v65 {
				_ = k80
			}
			var v83 map[string]p165_S0 = map[string]p165_S0{"a\tb": p165_S0{F0: 12, F1: "Go", p165_N0: p165_N0((-2))}, "true": p165_S0{F0: 1, F1: "a\tb"}}
			_ = v83
			switch x84 := err68.(type) {
			case p165_Getter:
				fmt.Println("is p165_Getter")
				_ = x84
			case p165_SumSetter:
				fmt.Println("is p165_SumSetter", x84)
			case error:
				fmt.Println("is error", x84)
			case nil:
				fmt.Println("nil", x84)
			default:
				fmt.Printf("other %T\n", x84)
			}
			err68 = error(p165_Err{Code: 0, Msg: "héllo"})
			if false {
				continue L78
			}
		}
	})
	p165_run("t4", func() {
		v85 := map[string]float64(nil)
		_ = v85
		var v86 p165_N0 = ((+(p165_N0(7295317748117792197) ^ p165_id_p165_N0(p165_N0((-2))))) | p165_N0(9223372036854775806))
		_ = v86
		var v87 int32 = 0
		_ = v87
		var any88 any = any((2 ^ p165_id_uint(0)))
		_ = any88
		var iv89 p165_Getter = p165_Getter(any88.(p165_S0))
		_ = iv89
		ok90 := false
		_ = ok90
		var err91 error
		_ = err91
		switch (-int8(v87)) {
		case (-1):
			n94 := 0
			for range v85 {
				n94++
			}
			fmt.Println("len", n94)
			for k92 := range v85 {
				_ = k92
			}
			if true {
				err91 = error(p165_Err{Code: (-1), Msg: "true"})
			} else {
				v87 = func() (r rune) {
					for _, c := range ("\xff\xfe" + "日本語") {
						r += c
					}
					return
				}()
				v86.Inc((-4278349958228497960))
			}
			fmt.Println("case", "\xff\xfe")
		case (-127):
			fmt.Println("case", "€")
		case 5:
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			var v95 int8 = (-7)
			_ = v95
			fmt.Println("case", "ab cd ef")
		}
		n99 := 0
		for range v85 {
			n99++
		}
		fmt.Println("len", n99)
		L96:
		for k97 := range v85 {
			_ = k97
			continue L96
		}
		fmt.Printf("%v %d %v\n", err91, v87, v86)
		v100 := p165_S0{F0: 0, F1: "\u00e9t\u00e9", p165_N0: p165_N0(5)}
		_ = v100
		for i101 := 0; i101 < 0; i101++ {
			fmt.Printf("%v\n", ok90)
			delete(v85, "\u00e9t\u00e9")
			if any88.(bool) {
				panic(fmt.Errorf("wrapped: %w", p165_Err{1, "x"}))
			}
		}
	})
}

// seed 166
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p166_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p166_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p166_N0 int64
func (n p166_N0) Get() int { return int(n) * 7 }
func (n *p166_N0) Inc(d int) { *n += p166_N0(d) }
func (n p166_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p166_Err struct { Code int; Msg string }
func (e p166_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p166_S0 struct {
	F0 int16
	p166_N0
}
func (s p166_S0) Sum() int { return int(s.F0) + int(s.p166_N0) }
func (s *p166_S0) Set(v int) { s.F0 = int16(v) }
func (s p166_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p166_S1 struct {
	F0 int
	p166_N0
}
func (s p166_S1) Sum() int { return int(s.F0) + int(s.p166_N0) }
func (s *p166_S1) Set(v int) { s.F0 = int(v) }
func (s p166_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p166_S2 struct {
	F0 int
	F1 uint32
	F2 p166_S0
	*p166_S1
}
func (s p166_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p166_S2) Set(v int) { s.F0 = int(v) }
type p166_Getter interface { Get() int }
type p166_Summer interface { Sum() int }
type p166_SumSetter interface {
	p166_Summer
	Set(int)
}
func p166_f0(a0 p166_N0) [4]int8 {
	v1 := uint32(((2 + p166_id_int16((-32768))) << (0 | p166_id_uint64(0))))
	_ = v1
	v2 := [2]bool{true, true}
	_ = v2
	return [4]int8{127, 10, 5, (-18)}
}
func p166_f1(a0 bool, a1 int8, a2 [4]int8) uint64 {
	var v3 [3]uint16 = [3]uint16{1}
	_ = v3
	v4 := [1]uint64{}
	_ = v4
	return 7
}
func p166_f2(a0 int, a1 p166_Getter, a2 int) p166_N0 {
	v5 := map[uint16]int16{25526: 32766, 0: 0, 41169: (-32768)}
	_ = v5
	v6 := func() float64 {
		if (p166_S1{p166_N0: p166_N0(0)} != p166_S1{F0: (-9223372036854775808), p166_N0: p166_N0(1762382384542436919)}) {
			return ((1e10 + p166_id_float64(1e10)) - (-p166_id_float64(1e-7)))
		}
		return float64(int(p166_id_uint32(0)))
	}()
	_ = v6
	v7 := make([][1]uint, 2, 5)
	_ = v7
	return func() p166_N0 {
	if (p166_N0((-9223372036854775807)) == p166_N0(p166_id_uint(5))) {
		return p166_N0(p166_id_int16((-20309)))
	}
	return (p166_N0(7) + p166_id_p166_N0(p166_N0(10)))
}()
}
func p166_g0(a0 [3]float32) (uint16, error) {
	if (46 < p166_id_int8((-7))) {
		return uint16(0), p166_Err{6, "bad"}
	}
	return uint16(p166_id_uint64(0)), nil
}
func p166_g1(a0 uint8, a1 string, a2 p166_Summer) ([]int32, error) {
	fmt.Println(a0, a1, a0)
	if false {
		return []int32(nil), p166_Err{2, "bad"}
	}
	return func() []int32 {
	if (a2 == nil) {
		return []int32{10, (-2147483647)}
	}
	return []int32{}
}(), nil
}
func p166_g2(a0 p166_N0) {
	L8:
	for i9 := 0; i9 < 4; i9++ {
		mv10 := a0.Get
		fmt.Println("method value", mv10())
		fmt.Printf("%#v %#v %d\n", i9, i9, a0)
		v11 := ((strconv.Itoa(i9) + ("12" + "x\x00y")) + string([]uint8{59, 0, 224, 5}))
		_ = v11
		if false {
			continue L8
		}
	}
}
func p166_id_float32(x float32) float32 { return x }
func p166_id_float64(x float64) float64 { return x }
func p166_id_int(x int) int { return x }
func p166_id_int16(x int16) int16 { return x }
func p166_id_int32(x int32) int32 { return x }
func p166_id_int8(x int8) int8 { return x }
func p166_id_p166_N0(x p166_N0) p166_N0 { return x }
func p166_id_uint(x uint) uint { return x }
func p166_id_uint16(x uint16) uint16 { return x }
func p166_id_uint32(x uint32) uint32 { return x }
func p166_id_uint64(x uint64) uint64 { return x }
func p166_id_uint8(x uint8) uint8 { return x }
func p166_main() {
	p166_run("t0", func() {
		v12 := func() float64 {
			if true {
				return func() float64 {
			if (0 >= p166_id_uint64(0)) {
				return -0.5
			}
			return (-p166_id_float64(float64(1.5)))
		}()
			}
			return ((0.0 - p166_id_float64(1e-7)) + (float64(7.0) + p166_id_float64(0.0)))
		}()
		_ = v12
		v13 := map[string]map[int]string(nil)
		_ = v13
		var any14 any = any(uint(100))
		_ = any14
		var iv15 p166_SumSetter = p166_SumSetter(&p166_S0{F0: 10, p166_N0: p166_N0(10)})
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		var v18 p166_S2 = p166_S2{}
		_ = v18
		cnt20 := 0
		fn19 := func(d int) int {
			cnt20 += d
			return cnt20
		}
		a21 := fn19(1)
		a22 := fn19(2)
		fmt.Println("closure", a21, a22, cnt20)
		switch 127 {
		case 2:
			iv15.Set(7)
			fmt.Println("sum", iv15.Sum())
			fmt.Println("case", "hello")
		case 5:
			if strings.HasPrefix("a", "a") {
				panic(true)
			}
			any14 = any14
			fmt.Println("case", "a")
			fallthrough
		default:
			fmt.Println("default")
		}
		switch func() int {
			if (ok16 && ok16) {
				return (cnt20 << 66)
			}
			return v18.Sum()
		}() {
		case (-3835126668845734631):
			var v23 []int = []int{9223372036854775807, (-9223372036854775808)}
			_ = v23
			fmt.Println("case", "ab cd ef")
		case 670927573864168984:
			iv15.Set(7)
			fmt.Println("sum", iv15.Sum())
			fmt.Println("case", "-3")
		case 10, 1:
			v18.F2 = p166_S0{F0: (-7), p166_N0: p166_N0(678159908217098527)}
			fmt.Println("case", "12")
		default:
			fmt.Println("default")
		}
		fmt.Printf("%+v %d\n", any14, cnt20)
		_, _ = p166_g0(func() [3]float32 {
			if (any14 == any14) {
				return [3]float32{7.0}
			}
			return [3]float32{1e10}
		}())
		for i24 := 0; i24 < 0; i24++ {
			v25 := p166_S1{p166_N0: p166_N0((-7))}
			_ = v25
		}
		if (1 > p166_id_uint64(10)) {
			panic(p166_Err{9, "€"})
		}
		v13 = v13
	})
	p166_run("t1", func() {
		v26 := (int(int64(p166_id_uint32(0))) * len(map[string]int{}))
		_ = v26
		var v27 p166_S0
		_ = v27
		var v28 [1][4]uint = func() [1][4]uint {
			if ((true && false) || true) {
				return [1][4]uint{}
			}
			return [1][4]uint{[4]uint{10, 5}}
		}()
		_ = v28
		var v29 float32
		_ = v29
		var v30 string = fmt.Sprintf("%#v", map[int]bool{1: false, 0: true, 3463904186610036005: true, 9223372036854775807: true})
		_ = v30
		var any31 any = any([1]int{v26})
		_ = any31
		ok32 := false
		_ = ok32
		var err33 error
		_ = err33
		err33 = func() error { v, _ := any31.(error); return v }()
		fmt.Print(err33, "\n")
		ok32 = strings.HasPrefix("Go", "a")
	})
	p166_run("t2", func() {
		var v34 p166_Summer = p166_Summer(&p166_S1{F0: 0})
		_ = v34
		v35 := map[string]p166_S0{}
		_ = v35
		v36 := (((-2) | v34.Sum()) >> ((+p166_id_uint8(0)) * 10))
		_ = v36
		v37 := (^func() int {
			if false {
				return (-2)
			}
			return (v36 & 7)
		}())
		_ = v37
		var v38 []uint = make([]uint, 1, 3)
		_ = v38
		var any39 any = any(make(map[string]int64))
		_ = any39
		var iv40 p166_Summer = p166_Summer(&p166_S0{F0: 3, p166_N0: p166_N0(10)})
		_ = iv40
		ok41 := false
		_ = ok41
		var err42 error
		_ = err42
		for k43, e44 := range v38 {
			_, _ = k43, e44
			v38 = v38
			v45 := [2]p166_S2{p166_S2{}}
			_ = v45
			fmt.Println((func() uint { v, _ := any39.(uint); return v }() + (-e44)))
		}
		switch x46 := iv40.(type) {
		case p166_S1:
			fmt.Println("is p166_S1", x46)
		case p166_S0:
			fmt.Println("is p166_S0", x46)
		case nil:
			fmt.Println("nil", x46)
		default:
			fmt.Printf("other %T\n", x46)
		}
		if (p166_S1{} == p166_S1{F0: 9223372036854775807, p166_N0: p166_N0((-2))}) {
			v47 := p166_S2{F1: 1, F2: p166_S0{F0: (-32768), p166_N0: p166_N0(100)}, p166_S1: &p166_S1{F0: 3}}
			_ = v47
		}
		switch (func() string { v, _ := any39.(string); return v }() + fmt.Sprintf("%#v", [2]int32{1})) {
		case "ab cd ef", "€":
			fmt.Println("case", "-3")
		case `raw\n`:
			v37, v36 = v36, v37
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
		println(v37, v37)
		if !(ok41 == false) {
			v48 := (func() p166_N0 {
				if (p166_S1{F0: (-2), p166_N0: p166_N0(2)} == p166_S1{F0: 10}) {
					return p166_f2(v37, p166_Getter(p166_S0{}), 7)
				}
				return (p166_N0((-9223372036854775807)) + p166_id_p166_N0(p166_N0((-9223372036854775808))))
			}() * ((p166_N0((-7)) &^ p166_id_p166_N0(p166_N0(9223372036854775807))) << (100 * p166_id_uint64(18446744073709551614))))
			_ = v48
			fmt.Println(v37, v48)
		}
		v49 := func() p166_Getter {
			if (v35 != nil) {
				return p166_Getter(v35["true"])
			}
			return p166_Getter(p166_S1{F0: 9223372036854775807})
		}()
		_ = v49
		cnt51 := 0
		fn50 := func(d int) int {
			cnt51 += d
			return cnt51
		}
		a52 := fn50(1)
		a53 := fn50(-2)
		fmt.Println("closure", a52, a53, cnt51)
		for k54, e55 := range v38 {
			_, _ = k54, e55
			for i56 := 0; i56 < 3; i56++ {
				any39 = any((float64(123.456) - p166_id_float64(1e10)))
			}
			v57 := func() map[uint16]p166_N0 {
				if any39.(bool) {
					return map[uint16]p166_N0{0: p166_N0((-9223372036854775807)), 100: p166_N0(9223372036854775807)}
				}
				return map[uint16]p166_N0{1: p166_N0(5), 65534: p166_N0(1), 22066: p166_N0((-9223372036854775807)), 18: p166_N0((-7))}
			}()
			_ = v57
		}
		L58:
		for i59 := 0; i59 < 3; i59++ {
			cnt61 := 0
			fn60 := func(d int) int {
				cnt61 += d
				return cnt61
			}
			a62 := fn60(1)
			a63 := fn60(2)
			fmt.Println("closure", a62, a63, cnt61)
			v64 := (-((2 + p166_id_int16(32767)) * int16(p166_id_uint64(0))))
			_ = v64
			if false {
				continue L58
			}
		}
		switch func() string {
			if (v34 == nil) {
				return "12"
			}
			return ("-3" + "\xff\xfe")
		}() {
		case "":
			switch 100 {
			case 1, (-19):
				fmt.Println("case", "true")
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "日本語")
		}
		fmt.Printf("%T\n", err42)
	})
	p166_run("t3", func() {
		var v65 p166_S0 = p166_S0{p166_N0: p166_N0((-9223372036854775808))}
		_ = v65
		v66 := (10 / v65.Sum())
		_ = v66
		var v67 []p166_S1
		_ = v67
		v68 := p166_S0{F0: 1, p166_N0: p166_N0(734191558310006735)}
		_ = v68
		var v69 string = "a\tb"
		_ = v69
		var any70 any = any(p166_N0((-9223372036854775807)))
		_ = any70
		var iv71 p166_Getter = p166_Getter(p166_S0{})
		_ = iv71
		ok72 := false
		_ = ok72
		var err73 error
		_ = err73
		err73 = error(any70.(p166_Err))
		for i74 := 0; i74 < 2; i74++ {
			v65.F0 *= func() int16 {
				if (p166_N0(9223372036854775806) < p166_id_p166_N0(p166_N0((-9223372036854775807)))) {
					return v65.F0
				}
				return (-1)
			}()
			v68 = p166_S0{p166_N0: p166_N0(10)}
			fmt.Println(ok72)
		}
		if true {
			switch x75 := err73.(type) {
			case p166_Err:
				fmt.Println("is p166_Err", x75)
			case nil:
				fmt.Println("nil", x75)
			default:
				fmt.Printf("other %T\n", x75)
			}
			fmt.Println(v67)
		} else {
			fmt.Println(map[int8]float32{(-7): float32(1.5), 10: float32(1e-7)})
		}
		switch x76 := any70.(type) {
		case p166_S1:
			fmt.Println("is p166_S1", x76)
		case nil:
			fmt.Println("nil", x76)
		default:
			fmt.Printf("other %T\n", x76)
		}
		err73 = error(p166_Err{Code: 7, Msg: "-3"})
		var v77 map[bool]p166_S2
		_ = v77
		v65.F0 >>= 0
		v65.p166_N0 -= p166_N0(9223372036854775807)
	})
	p166_run("t4", func() {
		v78 := []string{"a", "Go", "\u00e9t\u00e9", "x\x00y"}
		_ = v78
		v79 := !!strings.HasPrefix("a", "a")
		_ = v79
		var v80 string = (strings.TrimSpace(("true" + "Go")) + fmt.Sprintf("%v|%+v", (2147483646 & p166_id_int32((-2147483648))), (2147483646 & p166_id_int32((-2147483648)))))
		_ = v80
		var any81 any = any(float32(p166_id_int(1)))
		_ = any81
		ok82 := false
		_ = ok82
		var err83 error
		_ = err83
		cnt85 := 0
		fn84 := func(d int) int {
			cnt85 += d
			return cnt85
		}
		a86 := fn84(1)
		a87 := fn84(-2)
		fmt.Println("closure", a86, a87, cnt85)
		var v88 string
		_ = v88
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		fmt.Printf("%v %T %x\n", v78, v79, v80)
		v79 = ok82
	})
}

// seed 167
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p167_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p167_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p167_N0 int
func (n p167_N0) Get() int { return int(n) * 6 }
func (n *p167_N0) Inc(d int) { *n += p167_N0(d) }
func (n p167_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p167_Err struct { Code int; Msg string }
func (e p167_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p167_S0 struct {
	F0 int16
	F1 map[bool]int
	p167_N0
}
func (s p167_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.p167_N0) }
func (s *p167_S0) Set(v int) { s.F0 = int16(v) }
type p167_S1 struct {
	F0 int32
	p167_S0
}
func (s p167_S1) Sum() int { return int(s.F0) }
func (s *p167_S1) Set(v int) { s.F0 = int32(v) }
type p167_S2 struct {
	F0 []int16
	F1 float32
	F2 [4]int
	*p167_S1
}
func (s p167_S2) Sum() int { return len(s.F0) + len(s.F2) }
func (s *p167_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p167_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p167_Getter interface { Get() int }
type p167_Summer interface { Sum() int }
type p167_SumSetter interface {
	p167_Summer
	Set(int)
}
func p167_f0() int {
	var v1 []map[uint16]bool = []map[uint16]bool{map[uint16]bool{10: false, 0: true, 100: false}}[0:0]
	_ = v1
	return (-9223372036854775807)
}
func p167_f1(a0 uint16) bool {
	v2 := map[string][]int{"héllo": []int(nil)}
	_ = v2
	v3 := (+p167_id_int(1))
	_ = v3
	return (func() bool {
	if (v2 == nil) {
		return strings.HasPrefix("Go", "a")
	}
	return (true && false)
}() && func() bool {
	if (v2 == nil) {
		return !true
	}
	return (true || true)
}())
}
func p167_f2() float32 {
	var v4 p167_N0 = (func() p167_N0 {
		if true {
			return p167_N0((-7))
		}
		return p167_N0(p167_id_int64(0))
	}() ^ (p167_N0((-7)) - p167_id_p167_N0(p167_N0(7))))
	_ = v4
	v5 := (uint(((-5739692538083804935) | p167_id_int((-2)))) - (100 + (5 | p167_id_uint(0))))
	_ = v5
	return ((-p167_id_float32(1e-7)) * (-0.5 + (123.456 + p167_id_float32(float32(-0.5)))))
}
func p167_g0() {
	var v6 uint = 0
	_ = v6
	fmt.Println([4]int64{7415203919307499147})
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
}
func p167_id_float32(x float32) float32 { return x }
func p167_id_float64(x float64) float64 { return x }
func p167_id_int(x int) int { return x }
func p167_id_int64(x int64) int64 { return x }
func p167_id_p167_N0(x p167_N0) p167_N0 { return x }
func p167_id_string(x string) string { return x }
func p167_id_uint(x uint) uint { return x }
func p167_main() {
	p167_run("t0", func() {
		v7 := (int((+p167_id_int64(0))) - p167_f0())
		_ = v7
		var v8 map[uint16]map[int8]string = map[uint16]map[int8]string{65534: map[int8]string{(-2): "日本語", (-7): "hello", 59: "Go", (-128): "a\tb"}}
		_ = v8
		var any9 any = any((^p167_id_p167_N0(p167_N0((-9223372036854775807)))))
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		v12 := func() p167_S2 {
			if strings.HasPrefix(("true" + "12"), "a") {
				return p167_S2{F0: make([]int16, 1, 2), F2: [4]int{v7, v7}, p167_S1: &p167_S1{F0: (-7), p167_S0: p167_S0{F1: map[bool]int{true: (-2)}, p167_N0: p167_N0(0)}}}
			}
			return p167_S2{F1: 123.456, F2: [4]int{v7, v7}, p167_S1: &p167_S1{F0: 100, p167_S0: p167_S0{}}}
		}()
		_ = v12
		v8[0], v8[10] = v8[10], v8[0]
		any9 = any([]int(nil))
		p167_g0()
		delete(v8, 0)
		fmt.Println(any9, v7, any9)
		fmt.Println(any9, any9)
		cnt14 := 0
		fn13 := func(d int) int {
			cnt14 += d
			return cnt14
		}
		a15 := fn13(1)
		a16 := fn13(0)
		fmt.Println("closure", a15, a16, cnt14)
		fmt.Println(any9, cnt14, any9)
		if (7 == p167_id_int(1)) {
			panic("x\x00y")
		}
	})
	p167_run("t1", func() {
		v17 := map[int]string{(-7): "12", 2: "\xff\xfe"}
		_ = v17
		var v18 uint = uint(p167_id_int(20))
		_ = v18
		v19 := func() int64 {
			if ("12" <= p167_id_string("-3")) {
				return (2 + p167_id_int64((-9223372036854775807)))
			}
			return ((+p167_id_int64((-9223372036854775808))) % 9)
		}()
		_ = v19
		v20 := map[int8][1]float32{(-128): [1]float32{}}
		_ = v20
		var v21 int = (-9223372036854775808)
		_ = v21
		var any22 any = any([2]uint{v18, v18})
		_ = any22
		var iv23 p167_Summer = p167_Summer(&p167_S2{})
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		if true {
			for i26 := 0; i26 < 2; i26++ {
				cnt28 := 0
				fn27 := func(d int) int {
					cnt28 += d
					return cnt28
				}
				a29 := fn27(1)
				a30 := fn27(2)
				fmt.Println("closure", a29, a30, cnt28)
				cnt32 := 0
				fn31 := func(d int) int {
					cnt32 += d
					return cnt32
				}
				a33 := fn31(1)
				a34 := fn31(0)
				fmt.Println("closure", a33, a34, cnt32)
				if ok24 {
					continue 
				}
				v20 = map[int8][1]float32(nil)
			}
			cnt36 := 0
			fn35 := func(d int) int {
				cnt36 += d
				return cnt36
			}
			a37 := fn35(1)
			a38 := fn35(1)
			fmt.Println("closure", a37, a38, cnt36)
		} else {
			delete(v20, 5)
			cnt40 := 0
			fn39 := func(d int) int {
				cnt40 += d
				return cnt40
			}
			a41 := fn39(1)
			a42 := fn39(0)
			fmt.Println("closure", a41, a42, cnt40)
		}
		cnt44 := 0
		fn43 := func(d int) int {
			cnt44 += d
			return cnt44
		}
		a45 := fn43(1)
		a46 := fn43(-2)
		fmt.Println("closure", a45, a46, cnt44)
		var v47 int = 7
		_ = v47
		v48 := iv23.Sum()
		_ = v48
		any22 = func() any { v, _ := any22.(any); return v }()
		fmt.Println(v20, v18)
		if (v47 <= v21) {
			panic(fmt.Errorf("wrapped: %w", p167_Err{1, "x"}))
		}
		cnt50 := 0
		fn49 := func(d int) int {
			cnt50 += d
			return cnt50
		}
		a51 := fn49(1)
		a52 := fn49(0)
		fmt.Println("closure", a51, a52, cnt50)
		v17 = func() map[int]string {
			if ok24 {
				return v17
			}
			return v17
		}()
		v18 *= 3
		v48 = ((-9223372036854775808) % cnt50)
	})
	p167_run("t2", func() {
		var v53 uint64 = 0
		_ = v53
		var v54 float64 = (1e10 - p167_id_float64(float64(7.0)))
		_ = v54
		var v55 p167_Summer
		_ = v55
		var v56 [4][3]uint16
		_ = v56
		var any57 any = any([1]uint{0})
		_ = any57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		any57, any57 = any57, any57
		err59 = error(p167_Err{Msg: "Go"})
		fmt.Printf("%#v %T %+v\n", v56, v56, any57)
	})
}

// seed 168
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p168_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p168_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p168_N0 int64
func (n p168_N0) Get() int { return int(n) * 6 }
func (n *p168_N0) Inc(d int) { *n += p168_N0(d) }
func (n p168_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p168_Err struct { Code int; Msg string }
func (e p168_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p168_S0 struct {
	F0 uint8
	p168_N0
}
func (s p168_S0) Sum() int { return int(s.F0) + int(s.p168_N0) }
func (s *p168_S0) Set(v int) { s.F0 = uint8(v) }
type p168_S1 struct {
	F0 []int32
	F1 string
	F2 uint
	p168_S0
}
func (s p168_S1) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p168_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p168_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p168_S2 struct {
	F0 []int
	F1 int
}
func (s p168_S2) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p168_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p168_Getter interface { Get() int }
type p168_Summer interface { Sum() int }
type p168_SumSetter interface {
	p168_Summer
	Set(int)
}
func p168_f0(a0 []int16) p168_N0 {
	return (p168_N0(3) | p168_id_p168_N0(p168_N0(0)))
}
func p168_f1(a0 float64) map[string]int16 {
	var v1 float32 = (-func() float32 {
		if strings.Contains("\xff\xfe", "l") {
			return (0.0 + p168_id_float32(123.456))
		}
		return float32(p168_id_int(0))
	}())
	_ = v1
	return map[string]int16{}
}
func p168_f2(a0 int) []int64 {
	var v2 int16
	_ = v2
	return []int64(nil)
}
func p168_f3(a0 float32, a1 map[int8]string) uint {
	v3 := make(map[string]p168_Summer)
	_ = v3
	return (p168_id_uint(0) << ((p168_id_uint(0) >> 19) / (0 * p168_id_uint(1))))
}
func p168_g0(a0 int8, a1 map[int]int32, a2 int16) {
	fmt.Println(a1)
	v4 := [1]map[string]int32{}
	_ = v4
}
func p168_id_float32(x float32) float32 { return x }
func p168_id_float64(x float64) float64 { return x }
func p168_id_int(x int) int { return x }
func p168_id_int16(x int16) int16 { return x }
func p168_id_int32(x int32) int32 { return x }
func p168_id_int8(x int8) int8 { return x }
func p168_id_p168_N0(x p168_N0) p168_N0 { return x }
func p168_id_uint(x uint) uint { return x }
func p168_id_uint64(x uint64) uint64 { return x }
func p168_main() {
	p168_run("t0", func() {
		v5 := func() int32 {
			if false {
				return func() int32 {
			if (true && false) {
				return ((-2) * p168_id_int32(2))
			}
			return ((-2) + p168_id_int32(3))
		}()
			}
			return (-2147483647)
		}()
		_ = v5
		var v6 uint64 = uint64(p168_id_uint(9489279703513088896))
		_ = v6
		var v7 uint64 = (6 + v6)
		_ = v7
		var any8 any = any([2]int64{3})
		_ = any8
		var iv9 p168_Summer = p168_Summer(p168_S2{F1: 7})
		_ = iv9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		v7 = 5
		for c12 := 2; ; c12-- {
			if c12 <= 0 {
				break
			}
			var v13 p168_S0
			_ = v13
			for range []int{1, 2} {
			}
		}
		ok10 = !func() bool { v, _ := any8.(bool); return v }()
		for i14 := 0; i14 < 1; i14++ {
			any8 = any((p168_id_int8(1) >> 19))
			switch x15 := err11.(type) {
			case p168_Err:
				fmt.Println("is p168_Err", x15)
			case p168_SumSetter:
				fmt.Println("is p168_SumSetter", x15)
			case nil:
				fmt.Println("nil", x15)
			default:
				fmt.Printf("other %T\n", x15)
			}
			v7 >>= 2
		}
		if !(any8 == nil) {
			fmt.Printf("%-4d| %+v %t\n", v7, v6, ok10)
			if (ok10 || ok10) {
				panic(p168_Err{2, "Go"})
			}
			switch x16 := iv9.(type) {
			case p168_Getter:
				fmt.Println("is p168_Getter")
				_ = x16
			case p168_Summer:
				fmt.Println("is p168_Summer", x16)
			case *p168_S1:
				fmt.Println("is *p168_S1", x16)
			case nil:
				fmt.Println("nil", x16)
			default:
				fmt.Printf("other %T\n", x16)
			}
		} else {
			v6 &= v7
		}
		if func() bool {
			if (float64(3.0) >= p168_id_float64(1.5)) {
				return func() bool { v, _ := any8.(bool); return v }()
			}
			return strings.HasPrefix("", "a")
		}() {
			if (err11 != nil) {
				panic(fmt.Errorf("wrapped: %w", p168_Err{1, "x"}))
			}
			p168_g0(126, map[int]int32{3: (-2147483648)}, 32766)
			v7, v6 = v6, v7
		}
		err11 = func() error { v, _ := any8.(error); return v }()
		v17 := (any8.(int64) - (-2))
		_ = v17
	})
	p168_run("t1", func() {
		v18 := [2]map[uint16]uint64{}
		_ = v18
		var v19 int
		_ = v19
		var v20 string = `raw\n`
		_ = v20
		v21 := (fmt.Sprintf("%#v", strings.TrimSpace(v20)) + ("" + fmt.Sprint(int8((-127)))))
		_ = v21
		var v22 int16
		_ = v22
		var any23 any = any(uint32(0))
		_ = any23
		var iv24 p168_Summer = p168_Summer(p168_S2{F0: make([]int, 1, 3)})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		v22 = v22
		switch x27 := any23.(type) {
		case float64:
			fmt.Println("is float64", x27)
		case p168_S1:
			fmt.Println("is p168_S1", x27)
		case nil:
			fmt.Println("nil", x27)
		default:
			fmt.Printf("other %T\n", x27)
		}
		var v28 []bool = append(append([]bool{ok25, true, true}, (p168_S0{F0: 100} != p168_S0{})), any23.(bool))
		_ = v28
		switch (any23.(int8) | int8(p168_id_int8((-1)))) {
		case 114:
			fmt.Println("case", "12")
		}
		for i29 := 0; i29 < 4; i29++ {
			err26 = func() error {
				if v28[v19] {
					return error(p168_Err{Msg: `raw\n`})
				}
				return error(p168_Err{})
			}()
		}
		var wg31 sync.WaitGroup
		var mu32 sync.Mutex
		acc33 := 0
		for i := 0; i < 4; i++ {
			wg31.Add(1)
			go func(k int) {
				defer wg31.Done()
				mu32.Lock()
				acc33 += k * k
				mu32.Unlock()
			}(i)
		}
		wg31.Wait()
		fmt.Println("acc", acc33)
		res34 := make(chan string, 1)
		go func() { res34 <- (v20 + v21) }()
		select {
		case v := <-res34:
			fmt.Println("select", v)
		}
		if (any23 == any([2]int16{(-7)})) {
			panic(true)
		}
		var v35 int16
		_ = v35
		var v36 p168_S1 = func() p168_S1 {
			if ((2 > p168_id_uint64(3)) != (p168_N0(11) > p168_id_p168_N0(p168_N0((-2))))) {
				return p168_S1{F1: "€", p168_S0: p168_S0{F0: 2, p168_N0: p168_N0(7)}}
			}
			return p168_S1{F0: []int32{(-2147483647), (-585809168), (-3), 5}, F1: "Go", p168_S0: p168_S0{}}
		}()
		_ = v36
		p168_g0(2, map[int]int32{2: 3, 9223372036854775807: 1}, (((-2) - v35) ^ (p168_id_int16((-6)) << v19)))
	})
}

// seed 169
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p169_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p169_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p169_N0 int64
func (n p169_N0) Get() int { return int(n) * 3 }
func (n *p169_N0) Inc(d int) { *n += p169_N0(d) }
func (n p169_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p169_N1 int64
func (n p169_N1) Get() int { return int(n) * 9 }
func (n *p169_N1) Inc(d int) { *n += p169_N1(d) }
func (n p169_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p169_Err struct { Code int; Msg string }
func (e p169_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p169_S0 struct {
	F0 [3]uint32
	F1 p169_N0
	F2 map[bool]float64
	p169_N0
}
func (s p169_S0) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p169_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p169_S1 struct {
	F0 int16
	p169_N0
}
func (s p169_S1) Sum() int { return int(s.F0) + int(s.p169_N0) }
func (s *p169_S1) Set(v int) { s.F0 = int16(v) }
type p169_Getter interface { Get() int }
type p169_Summer interface { Sum() int }
type p169_SumSetter interface {
	p169_Summer
	Set(int)
}
func p169_f0() p169_N1 {
	v1 := p169_SumSetter(&p169_S0{F0: [3]uint32{}, F2: map[bool]float64(nil), p169_N0: p169_N0((-1))})
	_ = v1
	v2 := [1][]uint{make([]uint, 4, 4)}
	_ = v2
	return (^((p169_N1(3) &^ p169_id_p169_N1(p169_N1(0))) * p169_N1(0)))
}
func p169_f1() p169_S1 {
	v3 := func() int64 {
		if strings.Contains(("Go" + "a\tb"), "l") {
			return (-9223372036854775807)
		}
		return 9223372036854775806
	}()
	_ = v3
	var v4 int
	_ = v4
	v5 := (2 & (-p169_id_uint16(65535)))
	_ = v5
	return p169_S1{F0: (-1), p169_N0: p169_N0((-2))}
}
func p169_f2(a0 map[bool]uint16) p169_N1 {
	var v6 [3]p169_N1 = [3]p169_N1{p169_N1(1)}
	_ = v6
	return v6[((9223372036854775807 & p169_id_int(1)) | (-p169_id_int((-1))))]
}
func p169_f3() bool {
	var v7 map[bool]int8 = map[bool]int8{}
	_ = v7
	var v8 int32
	_ = v8
	v9 := func() int8 {
		if (p169_S1{F0: 32767} != p169_S1{F0: 3, p169_N0: p169_N0(1)}) {
			return (127 * v7[false])
		}
		return int8(p169_id_uint64(0))
	}()
	_ = v9
	return (false || ((p169_id_uint64(0) >> 8) >= uint64(p169_id_uint16(17))))
}
func p169_g0(a0 []int16) (string, error) {
	v10 := func() int {
		if (a0 != nil) {
			return 1
		}
		return ((p169_id_int(0) >> 5) >> int64(p169_id_uint32(0)))
	}()
	_ = v10
	if false {
		a0 = append(a0, ((-1) * p169_id_int16(5)))
		fmt.Println("len/cap", len(a0), cap(a0))
	}
	if (a0 == nil) {
		return "", p169_Err{8, "bad"}
	}
	return func() string {
	if false {
		return "hello"
	}
	return ""
}(), nil
}
func p169_id_int(x int) int { return x }
func p169_id_int16(x int16) int16 { return x }
func p169_id_int32(x int32) int32 { return x }
func p169_id_p169_N0(x p169_N0) p169_N0 { return x }
func p169_id_p169_N1(x p169_N1) p169_N1 { return x }
func p169_id_string(x string) string { return x }
func p169_id_uint(x uint) uint { return x }
func p169_id_uint16(x uint16) uint16 { return x }
func p169_id_uint32(x uint32) uint32 { return x }
func p169_id_uint64(x uint64) uint64 { return x }
func p169_id_uint8(x uint8) uint8 { return x }
func p169_main() {
	p169_run("t0", func() {
		var v11 [1]map[string]string = [1]map[string]string{}
		_ = v11
		var v12 uint64 = 10
		_ = v12
		var v13 uint8 = ((2 ^ p169_id_uint8(2)) % (0 % uint8(p169_id_uint8(1))))
		_ = v13
		var v14 int16
		_ = v14
		var any15 any = any(int(p169_id_uint(8)))
		_ = any15
		var iv16 p169_Getter = p169_Getter(p169_S0{F0: [3]uint32{1, 1}, F1: p169_N0(1), F2: map[bool]float64{true: 1e-7, false: -0.5}, p169_N0: p169_N0(100)})
		_ = iv16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		v11[p169_id_int(1)] = make(map[string]string)
		switch p169_id_string(("\u00e9t\u00e9" + `raw\n`))[3:] {
		case "ab cd ef":
			_, _ = p169_g0(func() []int16 {
				if (any15 == any15) {
					return append([]int16{(-32767), (-10), v14, v14}, 3)
				}
				return []int16{v14, v14}
			}())
			fmt.Println("case", "Go")
		case "x\x00y", "-3":
			if any15.(bool) {
				panic(34)
			}
			fmt.Println("case", "ab cd ef")
		}
		v19 := [4]int{}
		_ = v19
		if (p169_f2(map[bool]uint16(nil)) < (p169_N1((-2)) + p169_id_p169_N1(p169_N1(10)))) {
			println(v13)
			iv16 = p169_Getter(func() *p169_N1 { v := p169_N1((-1)); return &v }())
			v20, ok21 := any15.(p169_SumSetter)
			fmt.Println("assert", ok21)
			fmt.Println(v20)
			_ = v20
		} else {
			if (p169_N0(5) == p169_id_p169_N0(p169_N0(2))) {
			}
			fmt.Printf("%t %o\n", ok17, v14)
		}
		switch func() string { v, _ := any15.(string); return v }() {
		case "", "true":
			switch x22 := any15.(type) {
			case p169_SumSetter:
				fmt.Println("is p169_SumSetter", x22)
			default:
				fmt.Printf("other %T\n", x22)
			}
			fmt.Println("case", "héllo")
		}
		switch func() int8 { v, _ := any15.(int8); return v }() {
		case (-7):
			cnt24 := 0
			fn23 := func(d int) int {
				cnt24 += d
				return cnt24
			}
			a25 := fn23(1)
			a26 := fn23(0)
			fmt.Println("closure", a25, a26, cnt24)
			v13 &= (func() uint8 { v, _ := any15.(uint8); return v }() | (v13 + v13))
			fmt.Println("case", "hello")
		case 127, 126:
			var v27 int64 = 2
			_ = v27
			fmt.Println("case", "12")
			fallthrough
		default:
			fmt.Println("default")
		}
	})
	p169_run("t1", func() {
		v28 := func() uint32 {
			if strings.HasPrefix(string(rune(p169_id_int32((-2)))), "a") {
				return 4294967295
			}
			return uint32(p169_id_int16(3))
		}()
		_ = v28
		var v29 uint16 = 2
		_ = v29
		v30 := func() map[int]map[string]uint {
			if (false || !true) {
				return func() map[int]map[string]uint {
			if strings.Contains("a\tb", "l") {
				return map[int]map[string]uint(nil)
			}
			return map[int]map[string]uint{5: map[string]uint{}, 7: map[string]uint{"true": 18446744073709551615, "-3": 3}, 1: map[string]uint{}, (-7): map[string]uint(nil)}
		}()
			}
			return map[int]map[string]uint{(-1): map[string]uint{}, 7: map[string]uint{}, 3: map[string]uint{`raw\n`: 18446744073709551615}, 10: map[string]uint{"日本語": 7, "a\tb": 1, "true": 18446744073709551615, `raw\n`: 100}}
		}()
		_ = v30
		var any31 any = any(uint8(2))
		_ = any31
		ok32 := false
		_ = ok32
		var err33 error
		_ = err33
		v30[6834655304815766449] = map[string]uint(nil)
		any31 = func() any {
			if false {
				return any(bool(false))
			}
			return any(float32(float32(1e-7)))
		}()
		var wg35 sync.WaitGroup
		var mu36 sync.Mutex
		acc37 := 0
		for i := 0; i < 1; i++ {
			wg35.Add(1)
			go func(k int) {
				defer wg35.Done()
				mu36.Lock()
				acc37 += k * k
				mu36.Unlock()
			}(i)
		}
		wg35.Wait()
		fmt.Println("acc", acc37)
		res38 := make(chan string, 1)
		go func() { res38 <- string(rune(p169_id_int32(13))) }()
		select {
		case v := <-res38:
			fmt.Println("select", v)
		}
		var v39 p169_N1
		_ = v39
	})
}

// seed 170
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p170_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p170_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p170_N0 int64
func (n p170_N0) Get() int { return int(n) * 6 }
func (n *p170_N0) Inc(d int) { *n += p170_N0(d) }
func (n p170_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p170_N1 uint8
func (n p170_N1) Get() int { return int(n) * 2 }
func (n *p170_N1) Inc(d int) { *n += p170_N1(d) }
func (n p170_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p170_Err struct { Code int; Msg string }
func (e p170_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p170_S0 struct {
	F0 int32
	F1 int
	p170_N1
}
func (s p170_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p170_N1) }
func (s *p170_S0) Set(v int) { s.F0 = int32(v) }
type p170_S1 struct {
	F0 p170_N0
	p170_N1
}
func (s p170_S1) Sum() int { return int(s.F0) + int(s.p170_N1) }
func (s *p170_S1) Set(v int) { s.F0 = p170_N0(v) }
type p170_Getter interface { Get() int }
type p170_Summer interface { Sum() int }
type p170_SumSetter interface {
	p170_Summer
	Set(int)
}
func p170_f0(a0 []int) p170_N1 {
	return func() p170_N1 {
	if true {
		return func() p170_N1 {
	if (a0 == nil) {
		return (p170_N1(0) &^ p170_id_p170_N1(p170_N1(100)))
	}
	return (p170_N1(0) &^ p170_id_p170_N1(p170_N1(2)))
}()
	}
	return (-p170_id_p170_N1(p170_N1(17)))
}()
}
func p170_f1(a0 uint16) string {
	return ("12" + (fmt.Sprintf("%T", string("x\x00y")) + ("héllo" + "Go")))
}
func p170_f2(a0 int8, a1 int64) p170_N1 {
	var v1 float32
	_ = v1
	return p170_N1(0)
}
func p170_f3(a0 int8, a1 uint8, a2 p170_N1) int8 {
	return func() int8 {
	if ((false && false) == strings.HasPrefix("日本語", "a")) {
		return (a0 + a0)
	}
	return a0
}()
}
func p170_g0(a0 p170_S1, a1 p170_S1, a2 float64) {
	fmt.Printf("%g %T %v\n", a2, a0, a1)
	v2 := (("x\x00y" + "Go") + fmt.Sprint(string("héllo")))
	_ = v2
	v3 := (float32(3.0) * ((float32(1.5) - p170_id_float32(float32(1.5))) + (-p170_id_float32(-0.5))))
	_ = v3
	if ((true || true) || false) {
		a1.F0 *= a1.F0
		a0.F0 = (p170_N0(10) - a0.F0)
	} else {
	}
}
func p170_g1(a0 int64, a1 p170_N1) (uint, error) {
	defer fmt.Println("deferred arg", a0)
	defer func() {
		fmt.Println("deferred closure", a0)
	}()
	if strings.HasPrefix("a\tb", "a") {
		return uint(0), p170_Err{9, "bad"}
	}
	return 1, nil
}
func p170_g2(a0 p170_Getter) ([4]bool, error) {
	var v4 uint64 = uint64(p170_id_int16(100))
	_ = v4
	v4 |= (v4 * uint64(p170_id_uint32(0)))
	var v5 map[uint16][3]int = func() map[uint16][3]int {
		if !!false {
			return map[uint16][3]int{3: [3]int{7, (-9223372036854775807)}, 1: [3]int{(-7), (-7627180860686754202)}, 7: [3]int{9223372036854775806, 9223372036854775807}}
		}
		return map[uint16][3]int(nil)
	}()
	_ = v5
	v5[0] = [3]int{7}
	a0 = p170_Getter((p170_N1(7) ^ p170_id_p170_N1(p170_N1(7))))
	if strings.Contains("-3", "l") {
		return [4]bool{}, p170_Err{2, "bad"}
	}
	return [4]bool{true, true, false, false}, nil
}
func p170_id_float32(x float32) float32 { return x }
func p170_id_int(x int) int { return x }
func p170_id_int16(x int16) int16 { return x }
func p170_id_int32(x int32) int32 { return x }
func p170_id_int64(x int64) int64 { return x }
func p170_id_int8(x int8) int8 { return x }
func p170_id_p170_N0(x p170_N0) p170_N0 { return x }
func p170_id_p170_N1(x p170_N1) p170_N1 { return x }
func p170_id_uint32(x uint32) uint32 { return x }
func p170_id_uint64(x uint64) uint64 { return x }
func p170_id_uint8(x uint8) uint8 { return x }
func p170_main() {
	p170_run("t0", func() {
		v6 := (p170_f3((7 / p170_id_int8((-127))), (1 * p170_id_uint8(255)), (-p170_id_p170_N1(p170_N1(5)))) * 2)
		_ = v6
		var v7 int = func() int {
			if strings.HasPrefix(("ab cd ef" + "€"), "a") {
				return ((-9223372036854775808) | p170_id_int(10))
			}
			return 100
		}()
		_ = v7
		v8 := [2]int16{5}
		_ = v8
		v9 := []int{}
		_ = v9
		var any10 any = any(strings.HasPrefix("", "a"))
		_ = any10
		var iv11 p170_Summer = p170_Summer(p170_S0{F0: (-2147483648), F1: 2})
		_ = iv11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		cnt15 := 0
		fn14 := func(d int) int {
			cnt15 += d
			return cnt15
		}
		a16 := fn14(1)
		a17 := fn14(-3)
		fmt.Println("closure", a16, a17, cnt15)
		v8 = v8
		cnt15 |= func() int { v, _ := any10.(int); return v }()
		cnt19 := 0
		fn18 := func(d int) int {
			cnt19 += d
			return cnt19
		}
		a20 := fn18(1)
		a21 := fn18(0)
		fmt.Println("closure", a20, a21, cnt19)
	})
	p170_run("t1", func() {
		var v22 map[int]p170_N0 = map[int]p170_N0{(-1): p170_N0((-9223372036854775807))}
		_ = v22
		v23 := string(make([]int32, 2, 4)[0:0])
		_ = v23
		var v24 int = int(p170_id_uint64(5))
		_ = v24
		v25 := map[uint16]int32(nil)
		_ = v25
		var v26 map[bool]float64
		_ = v26
		var any27 any = any(((-32768) + p170_id_int16(5)))
		_ = any27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		L30:
		for c31 := 2; ; c31-- {
			if c31 <= 0 {
				break
			}
			v32 := (p170_N0(100) &^ p170_id_p170_N0(p170_N0((-178626804790530715))))
			_ = v32
			for i33 := 0; i33 < 4; i33++ {
				ok28 = ok28
				mv34 := v32.Get
				fmt.Println("method value", mv34())
				defer fmt.Println("deferred arg", i33)
				defer func() {
					fmt.Println("deferred closure", i33)
				}()
			}
			n38 := 0
			for range v26 {
				n38++
			}
			fmt.Println("len", n38)
			L35:
			for k36 := range v26 {
				_ = k36
				continue L35
			}
			if false {
				continue L30
			}
		}
		L39:
		for c40 := 2; ; c40-- {
			if c40 <= 0 {
				break
			}
			any27 = any(map[int8]int8{3: 3, 5: (-7)})
			if true {
				continue L39
			}
		}
		v41 := func() [3]p170_S0 {
			if strings.HasPrefix("-3", "a") {
				return [3]p170_S0{p170_S0{F0: (-2147483647), F1: 100, p170_N1: p170_N1(0)}}
			}
			return [3]p170_S0{p170_S0{p170_N1: p170_N1(1)}, p170_S0{}, p170_S0{F1: (-2), p170_N1: p170_N1(100)}}
		}()
		_ = v41
		var v42 [1]p170_N0 = [1]p170_N0{p170_N0(10)}
		_ = v42
		v25 = v25
		for c43 := 2; ; c43-- {
			if c43 <= 0 {
				break
			}
			v41 = v41
			if false {
				panic(fmt.Errorf("wrapped: %w", p170_Err{1, "x"}))
			}
			switch x44 := err29.(type) {
			case p170_Summer:
				fmt.Println("is p170_Summer", x44)
			case p170_SumSetter:
				fmt.Println("is p170_SumSetter", x44)
			case error:
				fmt.Println("is error", x44)
			case nil:
				fmt.Println("nil", x44)
			default:
				fmt.Printf("other %T\n", x44)
			}
		}
		switch ((v24 ^ v24) + (^p170_id_int((-9223372036854775808)))) {
		case (-18), (-6655443851118643208):
			v25[3] ^= 7
			fmt.Println("case", "a")
		case 7:
			println(v23)
			fmt.Println("case", "a\tb")
		case 2:
			fmt.Println("case", "日本語")
		}
		switch x45 := err29.(type) {
		case p170_SumSetter:
			fmt.Println("is p170_SumSetter", x45)
		case p170_Summer:
			fmt.Println("is p170_Summer", x45)
		case p170_Err:
			fmt.Println("is p170_Err", x45)
		case p170_Getter:
			fmt.Println("is p170_Getter")
			_ = x45
		default:
			fmt.Printf("other %T\n", x45)
		}
		for i46 := 0; i46 < 4; i46++ {
			if strings.HasPrefix(func() string { v, _ := any27.(string); return v }(), "a") {
				v22 = make(map[int]p170_N0)
			} else {
				_, _ = p170_g1((1 % (-p170_id_int64(1))), p170_N1(5))
			}
			fmt.Println(v24)
			var v47 [][]int8
			_ = v47
			for c48 := 2; ; c48-- {
				if c48 <= 0 {
					break
				}
				v42[p170_at(0)] = ((p170_id_p170_N0(p170_N0(1)) >> 55) * (p170_N0(9223372036854775807) & p170_id_p170_N0(p170_N0(10))))
			}
		}
		fmt.Print(v23, "\n")
		fmt.Println(ok28, ok28)
	})
	p170_run("t2", func() {
		var v49 int16
		_ = v49
		v50 := v49
		_ = v50
		v51 := func() int32 {
			if (p170_S0{F0: 2, F1: 2, p170_N1: p170_N1(254)} == p170_S0{F0: 0, F1: 9223372036854775806, p170_N1: p170_N1(0)}) {
				return (-(p170_id_int32(0) << 2))
			}
			return int32((7 + p170_id_uint64(0)))
		}()
		_ = v51
		var v52 p170_N1
		_ = v52
		var any53 any = any([1]uint8{0})
		_ = any53
		var iv54 p170_Summer = p170_Summer(func() p170_S1 { v, _ := any53.(p170_S1); return v }())
		_ = iv54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		switch (-9223372036854775807) {
		case 100:
			var v57 float32 = 123.456
			_ = v57
			fmt.Println("case", "日本語")
			fallthrough
		case 5, 10:
			fmt.Println("case", "ab cd ef")
			fallthrough
		case 0:
			var v58 [1]map[int]uint = [1]map[int]uint{map[int]uint{(-18): 7}}
			_ = v58
			fmt.Println("case", `raw\n`)
		case (-9223372036854775807), 9223372036854775806:
			v49 = (v50 << 52)
			fmt.Println("case", "true")
		}
		fmt.Printf("%c %+v %T\n", v51, iv54, iv54)
		fmt.Println(any53)
		v59, ok60 := any53.(p170_N0)
		fmt.Println("assert", ok60)
		fmt.Println(v59)
		_ = v59
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		cnt62 := 0
		fn61 := func(d int) int {
			cnt62 += d
			return cnt62
		}
		a63 := fn61(1)
		a64 := fn61(1)
		fmt.Println("closure", a63, a64, cnt62)
		_, _ = p170_g2(p170_Getter(p170_S1{F0: p170_N0(5), p170_N1: p170_N1(0)}))
		me65 := p170_N1.Get
		fmt.Println("method expr", me65(v52))
		fmt.Println(int8(10))
	})
	p170_run("t3", func() {
		var v66 int32
		_ = v66
		v67 := any([1]int32{v66})
		_ = v67
		var v68 map[uint16]p170_Summer
		_ = v68
		var v69 uint
		_ = v69
		var v70 int32 = int32(p170_id_int((-18)))
		_ = v70
		var any71 any = any(map[int]string{(-2178013340167638944): "Go", 0: "Go", 1: "héllo"})
		_ = any71
		var iv72 p170_SumSetter = p170_SumSetter(&p170_S1{p170_N1: p170_N1(3)})
		_ = iv72
		ok73 := false
		_ = ok73
		var err74 error
		_ = err74
		fmt.Println(any71)
		n78 := 0
		for range v68 {
			n78++
		}
		fmt.Println("len", n78)
		L75:
		for k76 := range v68 {
			_ = k76
			continue L75
		}
		fmt.Println(uint64(0))
		ch79 := make(chan string)
		go func() {
			defer close(ch79)
			for i := 0; i < 2; i++ {
				ch79 <- string(rune(v66))
			}
		}()
		for x80 := range ch79 {
			fmt.Println("recv", x80)
		}
		fmt.Println(v67)
		if false {
			cnt82 := 0
			fn81 := func(d int) int {
				cnt82 += d
				return cnt82
			}
			a83 := fn81(1)
			a84 := fn81(2)
			fmt.Println("closure", a83, a84, cnt82)
			delete(v68, 100)
			if (v67 == any71) {
				panic("a")
			}
		} else {
			var v85 []float32
			_ = v85
			switch ((2 * p170_id_int(3)) * strings.Count("Go", "é")) {
			case (-2):
				iv72.Set((3 | p170_id_int(9223372036854775806)))
				fmt.Println("sum", iv72.Sum())
				fmt.Println("case", "-3")
			default:
				fmt.Println("default")
			}
		}
		cnt87 := 0
		fn86 := func(d int) int {
			cnt87 += d
			return cnt87
		}
		a88 := fn86(1)
		a89 := fn86(-2)
		fmt.Println("closure", a88, a89, cnt87)
		v66 = (func() int32 { v, _ := v67.(int32); return v }() & (-p170_id_int32(1894335009)))
		defer fmt.Println("deferred arg", v67)
		defer func() {
			fmt.Println("deferred closure", v67)
		}()
		delete(v68, 3)
		any71 = v67
		cnt91 := 0
		fn90 := func(d int) int {
			cnt91 += d
			return cnt91
		}
		a92 := fn90(1)
		a93 := fn90(3)
		fmt.Println("closure", a92, a93, cnt91)
	})
}

func main() {
	p161_main()
	p162_main()
	p163_main()
	p164_main()
	p165_main()
	p166_main()
	p167_main()
	p168_main()
	p169_main()
	p170_main()
}
