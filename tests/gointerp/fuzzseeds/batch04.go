// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 41 to 50), run one after another.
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

// seed 41
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p41_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p41_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p41_N0 uint8
func (n p41_N0) Get() int { return int(n) * 4 }
func (n *p41_N0) Inc(d int) { *n += p41_N0(d) }
func (n p41_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p41_N1 int32
func (n p41_N1) Get() int { return int(n) * 7 }
func (n *p41_N1) Inc(d int) { *n += p41_N1(d) }
func (n p41_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p41_Err struct { Code int; Msg string }
func (e p41_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p41_S0 struct {
	F0 uint32
	F1 int
	F2 [1]int64
}
func (s p41_S0) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p41_S0) Set(v int) { s.F0 = uint32(v) }
type p41_S1 struct {
	F0 int16
	F1 int16
	p41_N1
}
func (s p41_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.p41_N1) }
func (s *p41_S1) Set(v int) { s.F0 = int16(v) }
type p41_S2 struct {
	F0 string
}
func (s p41_S2) Sum() int { return len(s.F0) }
func (s *p41_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p41_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p41_S3 struct {
	F0 int32
	F1 uint
	F2 string
	p41_N0
}
func (s p41_S3) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p41_S3) Set(v int) { s.F0 = int32(v) }
type p41_Getter interface { Get() int }
type p41_Summer interface { Sum() int }
type p41_SumSetter interface {
	p41_Summer
	Set(int)
}
func p41_f0(a0 map[int]int64, a1 int16, a2 float64) map[string]int64 {
	return map[string]int64{"": 2, "a": 2}
}
func p41_f1(a0 p41_S0, a1 uint16, a2 string) [4]int16 {
	v1 := func() p41_N0 {
		if ((false && true) && true) {
			return ((p41_id_p41_N0(p41_N0(255)) << 5) / p41_N0(5))
		}
		return (p41_id_p41_N0(p41_N0(0)) << int64(p41_id_int64(100)))
	}()
	_ = v1
	v2 := func() int {
		if strings.Contains("true", "l") {
			return 2
		}
		return 0
	}()
	_ = v2
	return [4]int16{7, 7, 0}
}
func p41_g0(a0 uint32, a1 p41_S1, a2 uint) (float32, error) {
	a0 = uint32((3 - p41_id_int32((-7))))
	me3 := p41_S1.Sum
	fmt.Println("method expr", me3(a1))
	a0 &= (0 ^ a0)
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(3)
	fmt.Println("closure", a6, a7, cnt5)
	switch strings.Count(fmt.Sprintf("%T", [3]float64{float64(7.0), float64(-2.25), float64(0.0)}), "a") {
	case (-1), (-2):
		fmt.Println("case", "a")
	case (-9223372036854775807):
		fmt.Println("case", "ab cd ef")
	default:
		fmt.Println("default")
	}
	v8 := (p41_N0(int(p41_id_uint8(2))) >> int64(cnt5))
	_ = v8
	if strings.Contains(`raw\n`, "l") {
		return float32(0), p41_Err{6, "bad"}
	}
	return (-p41_id_float32(1.5)), nil
}
func p41_g1(a0 int16, a1 map[bool]uint, a2 []uint) {
	a1[false] <<= 4
	_, _ = p41_g0((650939309 - (2 ^ p41_id_uint32(100))), p41_S1{F0: 32766, p41_N1: p41_N1(3)}, (100 - p41_id_uint(100)))
	if (false && false) {
		panic(errors.New("a\tb"))
	}
	var v9 bool = strings.Contains("true", "l")
	_ = v9
}
func p41_g2(a0 []int) (float64, error) {
	var v10 int8
	_ = v10
	fmt.Println(a0, a0)
	fmt.Println(v10)
	var v11 bool = true
	_ = v11
	if ("a" <= p41_id_string("héllo")) {
		return float64(0), p41_Err{6, "bad"}
	}
	return ((1e-7 + p41_id_float64(-2.25)) - -0.5), nil
}
func p41_id_float32(x float32) float32 { return x }
func p41_id_float64(x float64) float64 { return x }
func p41_id_int(x int) int { return x }
func p41_id_int16(x int16) int16 { return x }
func p41_id_int32(x int32) int32 { return x }
func p41_id_int64(x int64) int64 { return x }
func p41_id_p41_N0(x p41_N0) p41_N0 { return x }
func p41_id_string(x string) string { return x }
func p41_id_uint(x uint) uint { return x }
func p41_id_uint32(x uint32) uint32 { return x }
func p41_id_uint8(x uint8) uint8 { return x }
func p41_main() {
	p41_run("t0", func() {
		var v12 p41_SumSetter = p41_SumSetter(&p41_S2{F0: "-3"})
		_ = v12
		var v13 int = 10
		_ = v13
		var v14 uint32 = 5
		_ = v14
		v15 := [2]uint{5}
		_ = v15
		var any16 any = any((7 &^ p41_id_int32(2147483646)))
		_ = any16
		var iv17 p41_Summer = p41_Summer(p41_S2{F0: "\u00e9t\u00e9"})
		_ = iv17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		cnt21 := 0
		fn20 := func(d int) int {
			cnt21 += d
			return cnt21
		}
		a22 := fn20(1)
		a23 := fn20(-1)
		fmt.Println("closure", a22, a23, cnt21)
		v24, ok25 := iv17.(p41_S3)
		fmt.Println("assert", ok25)
		fmt.Println(v24)
		_ = v24
		for k26, e27 := range v15 {
			_, _ = k26, e27
			cnt29 := 0
			fn28 := func(d int) int {
				cnt29 += d
				return cnt29
			}
			a30 := fn28(1)
			a31 := fn28(2)
			fmt.Println("closure", a30, a31, cnt29)
		}
	})
	p41_run("t1", func() {
		var v32 int8 = (-1)
		_ = v32
		v33 := (-((-p41_id_uint(3)) << (+p41_id_int64(9223372036854775807))))
		_ = v33
		v34 := (p41_id_int64(10) << (3 + (1 / p41_id_uint32(7))))
		_ = v34
		var any35 any = any(map[int]uint16{5: 65534, (-2): 0, 9223372036854775806: 100})
		_ = any35
		var iv36 p41_Getter = p41_Getter(func() *p41_N1 { v := p41_N1(7); return &v }())
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v39 := (p41_id_uint8(3) << ((4294967295 * p41_id_uint32(1)) * any35.(uint32)))
		_ = v39
		cnt41 := 0
		fn40 := func(d int) int {
			cnt41 += d
			return cnt41
		}
		a42 := fn40(1)
		a43 := fn40(1)
		fmt.Println("closure", a42, a43, cnt41)
		cnt41 = int(func() uint8 { v, _ := any35.(uint8); return v }())
		cnt45 := 0
		fn44 := func(d int) int {
			cnt45 += d
			return cnt45
		}
		a46 := fn44(1)
		a47 := fn44(-1)
		fmt.Println("closure", a46, a47, cnt45)
		for i48 := 0; i48 < 0; i48++ {
			any35 = any(int8(2))
			v32++
		}
	})
}

// seed 42
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p42_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p42_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p42_N0 int
func (n p42_N0) Get() int { return int(n) * 5 }
func (n *p42_N0) Inc(d int) { *n += p42_N0(d) }
func (n p42_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p42_Err struct { Code int; Msg string }
func (e p42_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p42_S0 struct {
	F0 int32
	p42_N0
}
func (s p42_S0) Sum() int { return int(s.F0) + int(s.p42_N0) }
func (s *p42_S0) Set(v int) { s.F0 = int32(v) }
type p42_S1 struct {
	F0 uint8
	p42_N0
}
func (s p42_S1) Sum() int { return int(s.F0) + int(s.p42_N0) }
func (s *p42_S1) Set(v int) { s.F0 = uint8(v) }
type p42_Getter interface { Get() int }
type p42_Summer interface { Sum() int }
type p42_SumSetter interface {
	p42_Summer
	Set(int)
}
func p42_f0(a0 uint32) map[int]uint {
	var v1 int64
	_ = v1
	var v2 map[bool]int8
	_ = v2
	var v3 uint64 = 1
	_ = v3
	return map[int]uint{9223372036854775807: 100, 10: 13243180843756265710}
}
func p42_f1(a0 map[string]uint32, a1 uint32, a2 [4]bool) int64 {
	var v4 int8
	_ = v4
	var v5 uint = uint(((100 & p42_id_uint32(3289233844)) >> strings.Count("x\x00y", "")))
	_ = v5
	var v6 []float32
	_ = v6
	return (261134355498513683 - p42_id_int64(3))
}
func p42_f2() []int {
	var v7 map[int][]int32 = map[int][]int32{}
	_ = v7
	var v8 int = 2
	_ = v8
	var v9 map[bool]int
	_ = v9
	return []int{v8, v8, v8}
}
func p42_f3() float64 {
	var v10 float32
	_ = v10
	return (((float64(0.1) * p42_id_float64(float64(1e10))) + (-p42_id_float64(float64(7.0)))) - (-p42_id_float64(float64(1e10))))
}
func p42_g0(a0 map[string]uint, a1 uint64) {
	if !(5 >= p42_id_int8(10)) {
		delete(a0, "a")
		var v11 uint32 = 1
		_ = v11
		fmt.Println(int64(5))
	} else {
		if strings.HasPrefix("x\x00y", "a") {
			panic(0.1)
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
	}
	fmt.Printf("%+v\n", a0)
	cnt13 := 0
	fn12 := func(d int) int {
		cnt13 += d
		return cnt13
	}
	a14 := fn12(1)
	a15 := fn12(3)
	fmt.Println("closure", a14, a15, cnt13)
	a1 = 18446744073709551615
	delete(a0, "\u00e9t\u00e9")
	a0 = map[string]uint{"hello": 2, `raw\n`: 0}
}
func p42_id_float32(x float32) float32 { return x }
func p42_id_float64(x float64) float64 { return x }
func p42_id_int(x int) int { return x }
func p42_id_int16(x int16) int16 { return x }
func p42_id_int64(x int64) int64 { return x }
func p42_id_int8(x int8) int8 { return x }
func p42_id_p42_N0(x p42_N0) p42_N0 { return x }
func p42_id_uint(x uint) uint { return x }
func p42_id_uint32(x uint32) uint32 { return x }
func p42_id_uint64(x uint64) uint64 { return x }
func p42_id_uint8(x uint8) uint8 { return x }
func p42_main() {
	p42_run("t0", func() {
		v16 := [3]float32{0.0}
		_ = v16
		v17 := map[string][2]int16{}
		_ = v17
		v18 := (func() uint64 {
			if false {
				return (0 * p42_id_uint64(10))
			}
			return uint64(p42_id_int16((-7)))
		}() * 100)
		_ = v18
		var v19 int8 = 2
		_ = v19
		var any20 any = any(map[bool]bool{})
		_ = any20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		err22 = error(p42_Err{Code: 883081679800345017, Msg: "\xff\xfe"})
		err22 = error(p42_Err{Code: 9223372036854775807, Msg: "x\x00y"})
		fmt.Println(v16, v17)
	})
	p42_run("t1", func() {
		v23 := int(p42_id_uint8(254))
		_ = v23
		var v24 [2]p42_N0 = [2]p42_N0{}
		_ = v24
		var v25 [][2]int64
		_ = v25
		var v26 int = (-9223372036854775807)
		_ = v26
		var v27 [4]int = func() [4]int {
			if true {
				return [4]int{}
			}
			return [4]int{v23, 5}
		}()
		_ = v27
		var any28 any = any((p42_N0(9223372036854775807) * p42_id_p42_N0(p42_N0(100))))
		_ = any28
		var iv29 p42_Summer = p42_Summer(p42_S0{F0: 2, p42_N0: p42_N0(9223372036854775806)})
		_ = iv29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		for k32, e33 := range v25 {
			_, _ = k32, e33
			switch x34 := err31.(type) {
			case error:
				fmt.Println("is error", x34)
			case p42_SumSetter:
				fmt.Println("is p42_SumSetter", x34)
			case nil:
				fmt.Println("nil", x34)
			default:
				fmt.Printf("other %T\n", x34)
			}
			sub35 := v25[0:0:2]
			fmt.Println("sub", len(sub35), cap(sub35))
			_ = sub35
		}
		v25[p42_id_int(2)] = [2]int64{9223372036854775807, (-7)}
		fmt.Println(v24)
		switch x36 := iv29.(type) {
		case p42_S1:
			fmt.Println("is p42_S1", x36)
		case nil:
			fmt.Println("nil", x36)
		default:
			fmt.Printf("other %T\n", x36)
		}
		switch x37 := iv29.(type) {
		case *p42_S0:
			fmt.Println("is *p42_S0", x37)
		case *p42_S1:
			fmt.Println("is *p42_S1", x37)
		case p42_Getter:
			fmt.Println("is p42_Getter")
			_ = x37
		case nil:
			fmt.Println("nil", x37)
		default:
			fmt.Printf("other %T\n", x37)
		}
		v23 = ((v26 >> 6) + (+v23))
		var v38 uint64 = 1
		_ = v38
	})
	p42_run("t2", func() {
		var v39 p42_Summer
		_ = v39
		var v40 int = (+p42_id_int(2))
		_ = v40
		var any41 any = any((-p42_id_uint8(2)))
		_ = any41
		var iv42 p42_Summer = p42_Summer(func() p42_S1 { v, _ := any41.(p42_S1); return v }())
		_ = iv42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		cnt46 := 0
		fn45 := func(d int) int {
			cnt46 += d
			return cnt46
		}
		a47 := fn45(1)
		a48 := fn45(1)
		fmt.Println("closure", a47, a48, cnt46)
		if func() bool { v, _ := any41.(bool); return v }() {
			v40 = cnt46
			switch fmt.Sprint((-p42_id_float32(1e-7))) {
			case "12", "€":
				cnt46 = ((v40 &^ v40) &^ (v40 &^ (-2)))
				fmt.Println("case", "12")
				fallthrough
			case "héllo", "a\tb":
				fmt.Println("case", "-3")
			case "true":
				fmt.Println("case", "Go")
			case `raw\n`, "a":
				cnt50 := 0
				fn49 := func(d int) int {
					cnt50 += d
					return cnt50
				}
				a51 := fn49(1)
				a52 := fn49(-2)
				fmt.Println("closure", a51, a52, cnt50)
				fmt.Println("case", "-3")
			default:
				fmt.Println("default")
			}
			println(ok43)
		} else {
			err44 = error(p42_Err{Code: 9223372036854775807, Msg: "€"})
			cnt54 := 0
			fn53 := func(d int) int {
				cnt54 += d
				return cnt54
			}
			a55 := fn53(1)
			a56 := fn53(-2)
			fmt.Println("closure", a55, a56, cnt54)
		}
		if false {
			any41 = any(map[uint16]int64(nil))
		}
		fmt.Println(cnt46, ok43)
		v57 := func() map[string]uint32 {
			if (any41 == any(map[uint16]float64(nil))) {
				return map[string]uint32{"hello": 7}
			}
			return make(map[string]uint32)
		}()
		_ = v57
		any41 = func() any { v, _ := any41.(any); return v }()
		defer fmt.Println("deferred arg", v57)
		defer func() {
			fmt.Println("deferred closure", v57)
		}()
		n60 := 0
		for range v57 {
			n60++
		}
		fmt.Println("len", n60)
		for k58 := range v57 {
			_ = k58
		}
	})
	p42_run("t3", func() {
		v61 := uint32(uint16(p42_id_int16((-2))))
		_ = v61
		var v62 uint32
		_ = v62
		var v63 int = 13
		_ = v63
		var any64 any = any(map[int8]float64{})
		_ = any64
		var iv65 p42_Getter = p42_Getter(func() *p42_N0 { v := p42_N0((-9223372036854775808)); return &v }())
		_ = iv65
		ok66 := false
		_ = ok66
		var err67 error
		_ = err67
		defer fmt.Println("deferred arg", ok66)
		defer func() {
			fmt.Println("deferred closure", ok66)
		}()
		var v68 uint32 = 0
		_ = v68
		v61 ^= (+(v68 >> 19))
		for i69 := 0; i69 < 2; i69++ {
			fmt.Print(v68, "\n")
			if (func() bool { v, _ := any64.(bool); return v }() && (any64 == nil)) {
				defer fmt.Println("deferred arg", v61)
				defer func() {
					fmt.Println("deferred closure", v61)
				}()
			}
		}
	})
	p42_run("t4", func() {
		var v70 uint8 = 3
		_ = v70
		var v71 p42_N0 = (p42_N0(0) &^ p42_id_p42_N0(p42_N0(3)))
		_ = v71
		var v72 p42_Getter = p42_Getter(func() *p42_N0 { v := p42_N0((-7)); return &v }())
		_ = v72
		var any73 any = any(p42_S1{F0: 10, p42_N0: p42_N0((-9223372036854775807))})
		_ = any73
		var iv74 p42_SumSetter = p42_SumSetter(nil)
		_ = iv74
		ok75 := false
		_ = ok75
		var err76 error
		_ = err76
		v72 = func() p42_Getter { v, _ := any73.(p42_Getter); return v }()
		var v77 int = (-7)
		_ = v77
		println(ok75)
		v78 := func() uint64 {
			if ((p42_S0{} != p42_S0{}) || any73.(bool)) {
				return 18446744073709551614
			}
			return 18446744073709551615
		}()
		_ = v78
		fmt.Println(string("-3"))
		var wg80 sync.WaitGroup
		var mu81 sync.Mutex
		acc82 := 0
		for i := 0; i < 2; i++ {
			wg80.Add(1)
			go func(k int) {
				defer wg80.Done()
				mu81.Lock()
				acc82 += k * k
				mu81.Unlock()
			}(i)
		}
		wg80.Wait()
		fmt.Println("acc", acc82)
		res83 := make(chan int, 1)
		go func() { res83 <- (-7) }()
		select {
		case v := <-res83:
			fmt.Println("select", v)
		}
		for i84 := 0; i84 < 2; i84++ {
			switch x85 := any73.(type) {
			case string:
				fmt.Println("is string", x85)
			case float64:
				fmt.Println("is float64", x85)
			case nil:
				fmt.Println("nil", x85)
			default:
				fmt.Printf("other %T\n", x85)
			}
			v70++
			ok75 = ok75
		}
		for range "a" {
		}
	})
}

// seed 43
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p43_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p43_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p43_N0 uint8
func (n p43_N0) Get() int { return int(n) * 3 }
func (n *p43_N0) Inc(d int) { *n += p43_N0(d) }
func (n p43_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p43_Err struct { Code int; Msg string }
func (e p43_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p43_S0 struct {
	F0 []int
	F1 []float32
	p43_N0
}
func (s p43_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.p43_N0) }
func (s *p43_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p43_S1 struct {
	F0 int16
	F1 map[int]int32
	F2 float64
	p43_S0
}
func (s p43_S1) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p43_S1) Set(v int) { s.F0 = int16(v) }
type p43_S2 struct {
	F0 int16
	F1 int16
	F2 int16
}
func (s p43_S2) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p43_S2) Set(v int) { s.F0 = int16(v) }
func (s p43_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p43_Getter interface { Get() int }
type p43_Summer interface { Sum() int }
type p43_SumSetter interface {
	p43_Summer
	Set(int)
}
func p43_f0() int8 {
	return (+int8(uint(p43_id_int16(1))))
}
func p43_g0(a0 [1]int32, a1 string) {

}
func p43_g1() (p43_S2, error) {
	v1 := map[int][]int8(nil)
	_ = v1
	ch2 := make(chan int)
	go func() {
		defer close(ch2)
		for i := 0; i < 3; i++ {
			ch2 <- strings.Count("€", "a")
		}
	}()
	for x3 := range ch2 {
		fmt.Println("recv", x3)
	}
	if func() bool {
		if (false && true) {
			return (v1 == nil)
		}
		return !false
	}() {
		fmt.Println(p43_N0(100))
		fmt.Printf("%v %T\n", v1, v1)
	}
	var v4 float32 = (((1.5 - p43_id_float32(float32(-0.5))) - (float32(123.456) / p43_id_float32(3.0))) + float32(1e10))
	_ = v4
	p43_g0([1]int32{(-1188466230)}, (string(rune(p43_id_int32(2049282972))) + p43_id_string("hello")[1:]))
	n7 := 0
	for range v1 {
		n7++
	}
	fmt.Println("len", n7)
	for k5 := range v1 {
		_ = k5
	}
	if true {
		return p43_S2{}, p43_Err{4, "bad"}
	}
	return p43_S2{}, nil
}
func p43_id_float32(x float32) float32 { return x }
func p43_id_float64(x float64) float64 { return x }
func p43_id_int(x int) int { return x }
func p43_id_int16(x int16) int16 { return x }
func p43_id_int32(x int32) int32 { return x }
func p43_id_int8(x int8) int8 { return x }
func p43_id_p43_N0(x p43_N0) p43_N0 { return x }
func p43_id_string(x string) string { return x }
func p43_id_uint(x uint) uint { return x }
func p43_id_uint32(x uint32) uint32 { return x }
func p43_id_uint64(x uint64) uint64 { return x }
func p43_main() {
	p43_run("t0", func() {
		var v8 p43_S2
		_ = v8
		var v9 int = 9223372036854775806
		_ = v9
		var v10 int16 = 10
		_ = v10
		var any11 any = any([1]int32{})
		_ = any11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		switch (int8(p43_id_uint(0)) | ((-19) | p43_id_int8(1))) {
		case 2:
			v8.Set(v8.Sum())
			fmt.Println("case", "hello")
			fallthrough
		case 0, 12:
			for c14 := 0; ; c14-- {
				if c14 <= 0 {
					break
				}
				v8.F0--
			}
			if any11.(bool) {
				var v15 uint32 = (+p43_id_uint32(3))
				_ = v15
			}
			fmt.Println("case", "€")
			fallthrough
		default:
			fmt.Println("default")
		}
		var v16 [1]string = [1]string{"true"}
		_ = v16
		cnt18 := 0
		fn17 := func(d int) int {
			cnt18 += d
			return cnt18
		}
		a19 := fn17(1)
		a20 := fn17(-3)
		fmt.Println("closure", a19, a20, cnt18)
		fmt.Println(v9)
		switch p43_f0() {
		case (-2):
			v10 = ((v10 - v10) | (-32767))
			cnt18 = (func() int { v, _ := any11.(int); return v }() - len(p43_id_string("ab cd ef")))
			fmt.Println("case", "日本語")
		case 96:
			fmt.Print(err13, "\n")
			fmt.Println("case", "true")
		case 1, 0:
			fmt.Println("case", "日本語")
			fallthrough
		case (-128):
			v8.F0 = v10
			fmt.Println("case", "\u00e9t\u00e9")
		}
		err13 = error(p43_Err{Code: (-2), Msg: "\xff\xfe"})
		if strings.Contains("\xff\xfe", "l") {
			v8.F1, v8.F0 = v8.F0, v8.F1
		}
		switch any11.(int) {
		case 1:
			fmt.Println("case", "héllo")
		case 6529833775546924694, 5:
			fmt.Println("case", "-3")
			fallthrough
		case 2:
			fmt.Println("case", "€")
		}
		switch x21 := err13.(type) {
		case error:
			fmt.Println("is error", x21)
		case p43_Summer:
			fmt.Println("is p43_Summer", x21)
		case p43_Err:
			fmt.Println("is p43_Err", x21)
		case nil:
			fmt.Println("nil", x21)
		default:
			fmt.Printf("other %T\n", x21)
		}
		v8.F1 = (^int16(p43_id_uint64(10)))
		cnt23 := 0
		fn22 := func(d int) int {
			cnt23 += d
			return cnt23
		}
		a24 := fn22(1)
		a25 := fn22(-2)
		fmt.Println("closure", a24, a25, cnt23)
	})
	p43_run("t1", func() {
		var v26 map[string]int = map[string]int(nil)
		_ = v26
		v27 := (0.0 + (-(0.1 / p43_id_float64(-0.5))))
		_ = v27
		var any28 any = any(map[bool]float32{false: 0.1})
		_ = any28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		n34 := 0
		for range v26 {
			n34++
		}
		fmt.Println("len", n34)
		L31:
		for k32 := range v26 {
			_ = k32
			continue L31
		}
		if ok29 {
			v26 = v26
			var v35 any = any(uint16(0))
			_ = v35
			_, _ = p43_g1()
		}
		fmt.Println(int32(0))
		switch strings.Join(strings.Fields(strings.TrimSpace("x\x00y")), ",") {
		case "Go":
			any28 = any([4]uint64{1, 5})
			switch 7 {
			case 127:
				fmt.Println("case", "")
			}
			fmt.Println("case", "-3")
		case "a":
			cnt37 := 0
			fn36 := func(d int) int {
				cnt37 += d
				return cnt37
			}
			a38 := fn36(1)
			a39 := fn36(-1)
			fmt.Println("closure", a38, a39, cnt37)
			if false {
				panic("a")
			}
			fmt.Println("case", "a")
		case "true":
			err30 = error(p43_Err{Code: 0, Msg: "x\x00y"})
			fmt.Println("case", "€")
		case "\xff\xfe":
			fmt.Println("case", "")
		}
		v40, err41 := p43_g1()
		if err41 != nil {
			fmt.Println("error:", err41)
		}
		_ = v40
		v42, err43 := p43_g1()
		if err43 != nil {
			fmt.Println("error:", err43)
		}
		_ = v42
		n47 := 0
		for range v26 {
			n47++
		}
		fmt.Println("len", n47)
		L44:
		for k45 := range v26 {
			_ = k45
			continue L44
		}
		cnt49 := 0
		fn48 := func(d int) int {
			cnt49 += d
			return cnt49
		}
		a50 := fn48(1)
		a51 := fn48(-1)
		fmt.Println("closure", a50, a51, cnt49)
		fmt.Printf("%v\n", err30)
		switch x52 := err41.(type) {
		case p43_SumSetter:
			fmt.Println("is p43_SumSetter", x52)
		case nil:
			fmt.Println("nil", x52)
		default:
			fmt.Printf("other %T\n", x52)
		}
		_, _ = p43_g1()
	})
	p43_run("t2", func() {
		var v53 int
		_ = v53
		v54 := [1][3]float32{}
		_ = v54
		var v55 []map[bool]uint8 = append(func() []map[bool]uint8 {
			if !false {
				return []map[bool]uint8(nil)
			}
			return []map[bool]uint8{map[bool]uint8{}, map[bool]uint8{true: 0}, map[bool]uint8{false: 100, true: 1}}[0:3]
		}(), map[bool]uint8{true: 55, false: 1})
		_ = v55
		var v56 int8 = (p43_id_int8(1) << 68)
		_ = v56
		v57 := []int(nil)
		_ = v57
		var any58 any = any((float64(1.5) + p43_id_float64(float64(123.456))))
		_ = any58
		ok59 := false
		_ = ok59
		var err60 error
		_ = err60
		var v61 uint8 = 0
		_ = v61
		v62 := func() int {
			if ok59 {
				return 5
			}
			return (v57[v53] % 100)
		}()
		_ = v62
		switch strings.Count(strconv.Quote("héllo"), "a") {
		case 9223372036854775806:
			fmt.Println(int64((-9223372036854775807)))
			fmt.Println(any58, any58, v61)
			fmt.Println("case", "hello")
		default:
			fmt.Println("default")
		}
		if func() bool {
			if strings.HasPrefix("日本語", "a") {
				return (true && ok59)
			}
			return strings.HasPrefix("Go", "a")
		}() {
			v55 = make([]map[bool]uint8, 4, 5)[2:2]
		} else {
			v63 := make(map[int]p43_SumSetter)
			_ = v63
		}
		if (ok59 && false) {
			panic(p43_Err{7, "a"})
		}
		v64 := p43_N0((0 &^ (0 ^ p43_id_uint32(0))))
		_ = v64
		switch ((v53 * v53) + 0) {
		case 10, (-1):
			switch x65 := any58.(type) {
			case *p43_S0:
				fmt.Println("is *p43_S0", x65)
			case p43_Err:
				fmt.Println("is p43_Err", x65)
			case p43_Getter:
				fmt.Println("is p43_Getter")
				_ = x65
			default:
				fmt.Printf("other %T\n", x65)
			}
			fmt.Println("case", "€")
		case (-15), (-9223372036854775808):
			fmt.Println(p43_S2{F0: (-32767), F1: 10, F2: 32767})
			v55 = append(v55, map[bool]uint8{true: 100, false: 0})
			fmt.Println("len/cap", len(v55), cap(v55))
			fmt.Println("case", "")
		case 2:
			fmt.Println("case", "€")
		}
		v66, ok67 := any58.(*p43_S1)
		fmt.Println("assert", ok67)
		fmt.Println(v66)
		_ = v66
		v62 |= strings.Count("héllo", "é")
		if (any58 == any(v64)) {
			p43_g0([1]int32{}, ("héllo" + "a\tb"))
			v66.p43_S0 = p43_S0{F0: []int{}, F1: []float32{float32(1e-7)}, p43_N0: p43_N0(255)}
			v54 = any58.([1][3]float32)
		}
	})
}

// seed 44
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p44_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p44_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p44_N0 int64
func (n p44_N0) Get() int { return int(n) * 9 }
func (n *p44_N0) Inc(d int) { *n += p44_N0(d) }
func (n p44_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p44_N1 int
func (n p44_N1) Get() int { return int(n) * 3 }
func (n *p44_N1) Inc(d int) { *n += p44_N1(d) }
func (n p44_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p44_Err struct { Code int; Msg string }
func (e p44_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p44_S0 struct {
	F0 uint16
	p44_N0
}
func (s p44_S0) Sum() int { return int(s.F0) + int(s.p44_N0) }
func (s *p44_S0) Set(v int) { s.F0 = uint16(v) }
func (s p44_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p44_S1 struct {
	F0 []bool
	F1 p44_S0
	F2 string
}
func (s p44_S1) Sum() int { return len(s.F0) + len(s.F2) }
func (s *p44_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p44_S2 struct {
	F0 p44_N0
	*p44_S0
}
func (s p44_S2) Sum() int { return int(s.F0) }
func (s *p44_S2) Set(v int) { s.F0 = p44_N0(v) }
type p44_Getter interface { Get() int }
type p44_Summer interface { Sum() int }
type p44_SumSetter interface {
	p44_Summer
	Set(int)
}
func p44_f0() int32 {
	var v1 p44_N0 = p44_N0(1)
	_ = v1
	var v2 map[uint16][3]float64 = map[uint16][3]float64{0: [3]float64{}}
	_ = v2
	v3 := (((4809324863173456047 & p44_id_int((-2))) & (6099868667160472706 - p44_id_int((-7)))) >> 6)
	_ = v3
	return (2147483647 % func() (r rune) {
	for _, c := range "日本語" {
		r += c
	}
	return
}())
}
func p44_f1(a0 [3]uint16, a1 p44_S0) p44_N1 {
	v4 := func() int {
		if false {
			return ((16 + p44_id_int(10)) & (14 &^ p44_id_int((-1))))
		}
		return (int(p44_id_uint(3)) >> 34)
	}()
	_ = v4
	return p44_N1((-1))
}
func p44_f2(a0 [2]uint, a1 p44_N1, a2 p44_N1) p44_N1 {
	var v5 p44_N1 = (p44_f1([3]uint16{1}, p44_S0{F0: 65534, p44_N0: p44_N0(10)}) * (a1 * (p44_N1(1) * a1)))
	_ = v5
	v6 := v5.Get()
	_ = v6
	var v7 int
	_ = v7
	return (a2 | (-(v5 + p44_N1(2))))
}
func p44_g0(a0 uint16, a1 uint32) (p44_N1, error) {
	if (18446744073709551615 == p44_id_uint64(3)) {
		a0 = a0
		if strings.Contains(fmt.Sprintf("%#v", uint(0)), "l") {
			a1++
		} else {
			fmt.Printf("%d\n", a1)
		}
	} else {
		for i8 := 0; i8 < 4; i8++ {
			var v9 map[string]p44_S2
			_ = v9
			var v10 p44_S1 = func() p44_S1 {
				if true {
					return p44_S1{}
				}
				return p44_S1{F1: p44_S0{}, F2: "x\x00y"}
			}()
			_ = v10
			var v11 [1]p44_N0
			_ = v11
			v10.Set(int(p44_id_int32((-2))))
		}
	}
	for c12 := 3; ; c12-- {
		if c12 <= 0 {
			break
		}
	}
	switch (0 * int(p44_id_int8(100))) {
	case 2:
		fmt.Println("case", "12")
	case 100:
		v13 := (p44_id_uint16(0) >> (int(p44_id_uint8(0)) + 0))
		_ = v13
		fmt.Println("case", "")
	default:
		fmt.Println("default")
	}
	if (p44_S0{F0: 10} == p44_S0{F0: 1, p44_N0: p44_N0((-9223372036854775808))}) {
		return p44_N1(0), p44_Err{2, "bad"}
	}
	return (p44_id_p44_N1(p44_N1(20)) >> 54), nil
}
func p44_g1() {
	for i14 := 0; i14 < 2; i14++ {
		switch 9223372036854775807 {
		case (-7):
			var v15 p44_S2 = p44_S2{p44_S0: &p44_S0{F0: 10}}
			_ = v15
			fmt.Println("case", "日本語")
		case (-9223372036854775807), 7:
			v16 := (i14 + i14)
			_ = v16
			fmt.Println("case", "true")
		case 0:
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
	}
}
func p44_id_float32(x float32) float32 { return x }
func p44_id_int(x int) int { return x }
func p44_id_int32(x int32) int32 { return x }
func p44_id_int64(x int64) int64 { return x }
func p44_id_int8(x int8) int8 { return x }
func p44_id_p44_N0(x p44_N0) p44_N0 { return x }
func p44_id_p44_N1(x p44_N1) p44_N1 { return x }
func p44_id_uint(x uint) uint { return x }
func p44_id_uint16(x uint16) uint16 { return x }
func p44_id_uint32(x uint32) uint32 { return x }
func p44_id_uint64(x uint64) uint64 { return x }
func p44_id_uint8(x uint8) uint8 { return x }
func p44_main() {
	p44_run("t0", func() {
		var v17 []uint64 = []uint64{0, 5}
		_ = v17
		v18 := len(map[string]int{"a\tb": 7, "\xff\xfe": 0, "-3": 7})
		_ = v18
		var any19 any = any(p44_N1(0))
		_ = any19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		switch func() int { v, _ := any19.(int); return v }() {
		case 2:
			v22, err23 := p44_g0(0, ((419566587 &^ p44_id_uint32(3)) & any19.(uint32)))
			if err23 != nil {
				fmt.Println("error:", err23)
			}
			_ = v22
			fmt.Println("case", "")
		}
		fmt.Printf("%v %T\n", err21, ok20)
		fmt.Println(any19)
		v18 -= len(make([]int, 3, 6)[0:2])
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		v24, err25 := p44_g0(func() uint16 {
			if (p44_S2{} != p44_S2{}) {
				return 1
			}
			return 16
		}(), 0)
		if err25 != nil {
			fmt.Println("error:", err25)
		}
		_ = v24
	})
	p44_run("t1", func() {
		var v26 uint16
		_ = v26
		var v27 p44_S1 = p44_S1{F0: []bool{true, true}, F1: p44_S0{F0: 0, p44_N0: p44_N0(5)}}
		_ = v27
		v28 := func() int {
			if strings.Contains(v27.F2, "l") {
				return len(append([]int{0, 3}, 9223372036854775806))
			}
			return strings.Count(fmt.Sprintf("%#v", []uint{0}), "é")
		}()
		_ = v28
		var v29 uint16 = (uint16(p44_id_int8((-2))) | (-v26))
		_ = v29
		var any30 any = any(uint8(0))
		_ = any30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		v27.Set(9223372036854775806)
		cnt34 := 0
		fn33 := func(d int) int {
			cnt34 += d
			return cnt34
		}
		a35 := fn33(1)
		a36 := fn33(3)
		fmt.Println("closure", a35, a36, cnt34)
		var v37 p44_S0
		_ = v37
		var v38 int64 = (-4)
		_ = v38
		var v39 uint8 = 2
		_ = v39
		switch x40 := err32.(type) {
		case p44_Getter:
			fmt.Println("is p44_Getter")
			_ = x40
		case p44_Err:
			fmt.Println("is p44_Err", x40)
		case nil:
			fmt.Println("nil", x40)
		default:
			fmt.Printf("other %T\n", x40)
		}
		v37.F0 = uint16(any30.(uint8))
		ok31, ok31 = ok31, ok31
		if any30.(bool) {
			if (func() bool { v, _ := any30.(bool); return v }() || func() bool { v, _ := any30.(bool); return v }()) {
				var v41 int16
				_ = v41
				v29 = (1 - v26)
			} else {
				v26 |= func() uint16 { v, _ := any30.(uint16); return v }()
			}
		}
	})
	p44_run("t2", func() {
		var v42 p44_S0
		_ = v42
		v43 := (float32((1e-7 * p44_id_float32(float32(0.1)))) * ((-p44_id_float32(float32(7.0))) / (-p44_id_float32(float32(1e-7)))))
		_ = v43
		v44 := [2][3]int{}
		_ = v44
		var v45 uint
		_ = v45
		var any46 any = any([]uint8(nil))
		_ = any46
		var iv47 p44_Summer = p44_Summer(any46.(p44_S0))
		_ = iv47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		v50 := (-p44_id_p44_N0(p44_N0((-1))))
		_ = v50
		fmt.Printf("%T\n", err49)
		fmt.Printf("%x\n", v50)
	})
	p44_run("t3", func() {
		var v51 int8 = (-34)
		_ = v51
		var v52 bool
		_ = v52
		v53 := (p44_id_uint16(1) >> ((7 ^ p44_id_uint8(12)) &^ (1 * p44_id_uint8(10))))
		_ = v53
		var any54 any = any(p44_f1([3]uint16{v53}, p44_S0{F0: 7, p44_N0: p44_N0(100)}))
		_ = any54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		v53 = (^(7 / v53))
		L57:
		for range "true" {
			continue L57
		}
		fmt.Println((func() p44_N0 { v, _ := any54.(p44_N0); return v }() * (p44_N0((-6156664746960878081)) + p44_id_p44_N0(p44_N0((-9223372036854775807))))))
	})
}

// seed 45
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p45_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p45_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p45_N0 string
func (n p45_N0) Get() int { return len(n) * 8 }
func (n *p45_N0) Inc(d int) { *n += p45_N0(fmt.Sprint(d)) }
func (n p45_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p45_N1 uint8
func (n p45_N1) Get() int { return int(n) * 2 }
func (n *p45_N1) Inc(d int) { *n += p45_N1(d) }
func (n p45_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p45_Err struct { Code int; Msg string }
func (e p45_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p45_S0 struct {
	F0 float64
	F1 uint64
}
func (s p45_S0) Sum() int { return int(s.F1) }
func (s *p45_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p45_S1 struct {
	F0 p45_S0
	F1 int64
	F2 int
	p45_N1
}
func (s p45_S1) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p45_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p45_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p45_S2 struct {
	F0 uint
	p45_S0
}
func (s p45_S2) Sum() int { return int(s.F0) }
func (s *p45_S2) Set(v int) { s.F0 = uint(v) }
type p45_Getter interface { Get() int }
type p45_Summer interface { Sum() int }
type p45_SumSetter interface {
	p45_Summer
	Set(int)
}
func p45_f0(a0 string, a1 bool, a2 []float32) []uint32 {
	return append([]uint32{10}, ((p45_id_uint32(19) >> 0) ^ (0 + p45_id_uint32(100))))
}
func p45_g0(a0 p45_N0) {
	cnt2 := 0
	fn1 := func(d int) int {
		cnt2 += d
		return cnt2
	}
	a3 := fn1(1)
	a4 := fn1(3)
	fmt.Println("closure", a3, a4, cnt2)
	cnt2, cnt2 = cnt2, cnt2
	if true {
		panic(true)
	}
	defer fmt.Println("deferred arg", a0)
	defer func() {
		fmt.Println("deferred closure", a0)
	}()
}
func p45_g1(a0 bool, a1 map[string]int) (p45_S2, error) {
	a1 = a1
	if a0 {
		delete(a1, "\xff\xfe")
		if true {
			panic("hello")
		}
		n7 := 0
		for range a1 {
			n7++
		}
		fmt.Println("len", n7)
		for k5 := range a1 {
			_ = k5
		}
	}
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	fmt.Println([4]bool{a0, a0, a0})
	if ("a" > p45_id_string("a")) {
		return p45_S2{}, p45_Err{7, "bad"}
	}
	return p45_S2{F0: 0, p45_S0: p45_S0{F0: -2.25, F1: 0}}, nil
}
func p45_g2(a0 float32, a1 uint32) {
	if false {
		panic("héllo")
	}
	defer fmt.Println("deferred arg", a1)
	defer func() {
		fmt.Println("deferred closure", a1)
	}()
	if strings.HasPrefix(("12" + "€"), "a") {
		v8 := (float32(1e10) / (a0 + (a0 - a0)))
		_ = v8
		var v9 error = error(func() p45_Err {
			if (true || false) {
				return p45_Err{Code: (-9223372036854775808)}
			}
			return p45_Err{Code: 8999459237173748059, Msg: "héllo"}
		}())
		_ = v9
	} else {
		v10 := (strings.Count("", "é") % (-9))
		_ = v10
		a0 = ((a0 / float32(0.1)) - float32(3.0))
	}
	ch11 := make(chan int)
	go func() {
		defer close(ch11)
		for i := 0; i < 1; i++ {
			ch11 <- (3 - p45_id_int((-1)))
		}
	}()
	for x12 := range ch11 {
		fmt.Println("recv", x12)
	}
}
func p45_id_int(x int) int { return x }
func p45_id_int16(x int16) int16 { return x }
func p45_id_int32(x int32) int32 { return x }
func p45_id_int64(x int64) int64 { return x }
func p45_id_p45_N0(x p45_N0) p45_N0 { return x }
func p45_id_string(x string) string { return x }
func p45_id_uint16(x uint16) uint16 { return x }
func p45_id_uint32(x uint32) uint32 { return x }
func p45_id_uint64(x uint64) uint64 { return x }
func p45_id_uint8(x uint8) uint8 { return x }
func p45_main() {
	p45_run("t0", func() {
		var v13 p45_S2
		_ = v13
		v14 := [3]uint64{9, 10}
		_ = v14
		v15 := p45_S0{F0: float64(-2.25), F1: 0}
		_ = v15
		var v16 uint16 = (1 + (7 - (100 & p45_id_uint16(10))))
		_ = v16
		var v17 p45_S1 = p45_S1{F2: 10, p45_N1: p45_N1(3)}
		_ = v17
		var any18 any = any((100 + p45_id_int64(1)))
		_ = any18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		var v21 int16 = ((32767 * ((-10) &^ p45_id_int16(13))) - (((-32767) / p45_id_int16((-32768))) &^ (-7)))
		_ = v21
		if (p45_N0("a") == p45_id_p45_N0(p45_N0("true"))) {
			panic(true)
		}
		p45_g0(func() p45_N0 {
			if (0 <= p45_id_uint64(7)) {
				return p45_N0("x\x00y")
			}
			return (p45_N0(`raw\n`) + p45_N0("a\tb"))
		}())
		v17.p45_N1 >>= 4
		if ok19 {
			panic("a")
		}
		switch x22 := any18.(type) {
		case p45_S2:
			fmt.Println("is p45_S2", x22)
		default:
			fmt.Printf("other %T\n", x22)
		}
		v23 := ((p45_id_int(100) << 6) >> 0)
		_ = v23
		v17 = func() p45_S1 { v, _ := any18.(p45_S1); return v }()
	})
	p45_run("t1", func() {
		var v24 map[uint16]uint8 = map[uint16]uint8{2: 100, 0: 10}
		_ = v24
		var v25 map[bool]int16 = map[bool]int16(nil)
		_ = v25
		var v26 int32 = 2147483646
		_ = v26
		var any27 any = any(uint16(0))
		_ = any27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		v30 := int8((func() int64 { v, _ := any27.(int64); return v }() << 8))
		_ = v30
		v30 |= int8(uint(p45_id_uint8(1)))
		v31, err32 := p45_g1((false || ok28), map[string]int{"-3": 100, "true": 10})
		if err32 != nil {
			fmt.Println("error:", err32)
		}
		_ = v31
		if (p45_S1{F0: p45_S0{F1: 10}, F1: (-7)} != p45_S1{F0: p45_S0{F0: float64(1e10), F1: 0}, F1: 2, F2: 10, p45_N1: p45_N1(0)}) {
			switch v30 {
			case 10:
				v33 := [2]int32{}
				_ = v33
				fmt.Println("case", "a\tb")
			case 2, 7:
				cnt35 := 0
				fn34 := func(d int) int {
					cnt35 += d
					return cnt35
				}
				a36 := fn34(1)
				a37 := fn34(3)
				fmt.Println("closure", a36, a37, cnt35)
				fmt.Println("case", "-3")
				fallthrough
			case (-2), (-127):
				fmt.Println("case", "\u00e9t\u00e9")
			default:
				fmt.Println("default")
			}
			if strings.Contains(("12" + "-3"), "l") {
				v31.Set(9223372036854775806)
				var v38 p45_N1
				_ = v38
			} else {
				err29 = error(p45_Err{Code: 7, Msg: "Go"})
			}
			var v39 uint = 1
			_ = v39
		}
		v25 = v25
		L40:
		for c41 := 0; ; c41-- {
			if c41 <= 0 {
				break
			}
			if ok28 {
				cnt43 := 0
				fn42 := func(d int) int {
					cnt43 += d
					return cnt43
				}
				a44 := fn42(1)
				a45 := fn42(0)
				fmt.Println("closure", a44, a45, cnt43)
				cnt47 := 0
				fn46 := func(d int) int {
					cnt47 += d
					return cnt47
				}
				a48 := fn46(1)
				a49 := fn46(1)
				fmt.Println("closure", a48, a49, cnt47)
				cnt47 = 3822476969956473674
			}
			v50, err51 := p45_g1(any27.(bool), map[string]int{"a": (-7), `raw\n`: 2454834991778928376})
			if err51 != nil {
				fmt.Println("error:", err51)
			}
			_ = v50
			fmt.Printf("%+v %+v\n", err29, any27)
			if false {
				continue L40
			}
		}
		switch 100 {
		case 0, 3:
			v26 <<= 3
			v52 := func() p45_S0 {
				if (func() bool { v, _ := any27.(bool); return v }() || strings.Contains("€", "l")) {
					return p45_S0{F0: float64(123.456), F1: 3}
				}
				return func() p45_S0 {
				if true {
					return p45_S0{}
				}
				return p45_S0{}
			}()
			}()
			_ = v52
			fmt.Println("case", "x\x00y")
		case (-1):
			fmt.Println("case", "\u00e9t\u00e9")
		case (-2), (-113):
			fmt.Println("case", "\xff\xfe")
		default:
			fmt.Println("default")
		}
		v53 := ((2 + func() (r rune) {
			for _, c := range "Go" {
				r += c
			}
			return
		}()) - 2147483647)
		_ = v53
		v31.Set((-2))
	})
	p45_run("t2", func() {
		var v54 float64 = float64(0.0)
		_ = v54
		v55 := [1]int{7}
		_ = v55
		var v56 p45_SumSetter = p45_SumSetter(nil)
		_ = v56
		var any57 any = any(int64(5))
		_ = any57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		v56.Set(len(map[string]int(nil)))
		fmt.Println("sum", v56.Sum())
		var v60 p45_N0 = p45_N0("true")
		_ = v60
		if (ok58 && true) {
			panic("-3")
		}
	})
}

// seed 46
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p46_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p46_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p46_N0 string
func (n p46_N0) Get() int { return len(n) * 1 }
func (n *p46_N0) Inc(d int) { *n += p46_N0(fmt.Sprint(d)) }
func (n p46_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p46_Err struct { Code int; Msg string }
func (e p46_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p46_S0 struct {
	F0 map[string]int64
	F1 int16
	F2 string
	p46_N0
}
func (s p46_S0) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p46_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p46_S1 struct {
	F0 p46_N0
	p46_N0
}
func (s p46_S1) Sum() int { return len(s.F0) + len(s.p46_N0) }
func (s *p46_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p46_S2 struct {
	F0 p46_N0
	F1 p46_N0
	F2 p46_N0
	p46_S0
}
func (s p46_S2) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p46_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p46_S3 struct {
	F0 string
	F1 map[bool]bool
	*p46_S1
}
func (s p46_S3) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p46_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p46_Getter interface { Get() int }
type p46_Summer interface { Sum() int }
type p46_SumSetter interface {
	p46_Summer
	Set(int)
}
func p46_f0(a0 string) uint64 {
	return (((0 &^ p46_id_uint64(0)) << int(p46_id_int16(32767))) &^ uint64(p46_id_uint8(1)))
}
func p46_g0() (float32, error) {
	var v1 bool = ((-1) > ((+p46_id_int(9223372036854775806)) << ((-9223372036854775808) - p46_id_int(9223372036854775807))))
	_ = v1
	if strings.HasPrefix("日本語", "a") {
		fmt.Println(((p46_N0("ab cd ef") + p46_N0("\u00e9t\u00e9")) + p46_N0("hello")))
	} else {
		if strings.HasPrefix(fmt.Sprint(float32(7.0)), "a") {
			var v2 [1][1]int16
			_ = v2
		} else {
			v1 = (v1 && (true && v1))
		}
		var v3 int = 10
		_ = v3
	}
	if false {
		return float32(0), p46_Err{6, "bad"}
	}
	return ((float32(7.0) / p46_id_float32(float32(1.5))) - float32(p46_id_int(7))), nil
}
func p46_id_float32(x float32) float32 { return x }
func p46_id_float64(x float64) float64 { return x }
func p46_id_int(x int) int { return x }
func p46_id_int16(x int16) int16 { return x }
func p46_id_uint(x uint) uint { return x }
func p46_id_uint16(x uint16) uint16 { return x }
func p46_id_uint64(x uint64) uint64 { return x }
func p46_id_uint8(x uint8) uint8 { return x }
func p46_main() {
	p46_run("t0", func() {
		var v4 uint64
		_ = v4
		var v5 [4][2]bool
		_ = v5
		var v6 string
		_ = v6
		v7 := [3][]int64{make([]int64, 4, 6), []int64{(-7)}, []int64{5, 9223372036854775806, 1}}
		_ = v7
		var any8 any = any(p46_N0("true"))
		_ = any8
		var iv9 p46_Summer = p46_Summer(p46_S3{F0: "héllo", F1: map[bool]bool(nil)})
		_ = iv9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		v12, ok13 := any8.(p46_N0)
		fmt.Println("assert", ok13)
		fmt.Println(v12)
		_ = v12
		for c14 := 1; ; c14-- {
			if c14 <= 0 {
				break
			}
			v7 = [3][]int64{make([]int64, 0, 3), make([]int64, 3, 5), []int64{(-2), 5326298894286228674}}
			me15 := p46_N0.Get
			fmt.Println("method expr", me15(v12))
		}
		err11 = any8.(error)
		var v16 map[string][4]uint
		_ = v16
		v17, ok18 := v16["12"]
		fmt.Println("comma-ok", ok18)
		_ = v17
		fmt.Println(func() map[string]float32 {
			if (iv9 == nil) {
				return map[string]float32{"a": 123.456, "héllo": 7.0, "-3": -0.5, "x\x00y": 1.5}
			}
			return map[string]float32{"héllo": float32(0.0)}
		}())
		iv9 = iv9
		any8 = any8
		cnt20 := 0
		fn19 := func(d int) int {
			cnt20 += d
			return cnt20
		}
		a21 := fn19(1)
		a22 := fn19(3)
		fmt.Println("closure", a21, a22, cnt20)
	})
	p46_run("t1", func() {
		var v23 int16
		_ = v23
		var v24 p46_Summer
		_ = v24
		var v25 [4][3]uint32 = [4][3]uint32{[3]uint32{0, 3}}
		_ = v25
		var v26 int = 10
		_ = v26
		var v27 int8
		_ = v27
		var any28 any = any(map[string]int8(nil))
		_ = any28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		err30 = error(any28.(p46_Err))
		fmt.Print(v25, "\n")
		v24 = v24
	})
	p46_run("t2", func() {
		v31 := (((-2.25 + p46_id_float64(123.456)) - float64(1.5)) + float64(3.0))
		_ = v31
		var v32 map[uint16]map[int8]int64
		_ = v32
		var v33 p46_S1 = p46_S1{}
		_ = v33
		var any34 any = any(v33.F0)
		_ = any34
		var iv35 p46_Getter = p46_Getter(nil)
		_ = iv35
		ok36 := false
		_ = ok36
		var err37 error
		_ = err37
		v38 := p46_N0(func() string { v, _ := any34.(string); return v }())
		_ = v38
		v38 = (v38 + p46_N0("true"))
		if strings.HasPrefix("12", "a") {
			panic("-3")
		}
		v39 := p46_N0(strconv.Itoa((10 | p46_id_int(100))))
		_ = v39
		v32 = map[uint16]map[int8]int64{100: make(map[int8]int64), 18: map[int8]int64{}, 2: map[int8]int64(nil), 65535: make(map[int8]int64)}
		fmt.Println(v32, v33, v33)
	})
	p46_run("t3", func() {
		var v40 map[int8]p46_S3 = make(map[int8]p46_S3)
		_ = v40
		v41 := (((9223372036854775807 | p46_id_int(9223372036854775806)) / ((-11) * p46_id_int(3))) &^ (-2))
		_ = v41
		var any42 any = any(uint32(p46_id_uint16(65535)))
		_ = any42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		v40[(-114)], v40[127] = v40[127], v40[(-114)]
		any42 = any(p46_N0("Go"))
		err44 = error(p46_Err{})
		cnt46 := 0
		fn45 := func(d int) int {
			cnt46 += d
			return cnt46
		}
		a47 := fn45(1)
		a48 := fn45(0)
		fmt.Println("closure", a47, a48, cnt46)
		v49, err50 := p46_g0()
		if err50 != nil {
			fmt.Println("error:", err50)
		}
		_ = v49
	})
	p46_run("t4", func() {
		var v51 map[int8]uint64
		_ = v51
		v52 := p46_f0("日本語")
		_ = v52
		var v53 p46_N0
		_ = v53
		var any54 any = any(map[uint16]int{0: 8983605615880647795})
		_ = any54
		var iv55 p46_SumSetter = p46_SumSetter(&p46_S0{F1: (-7), F2: "a\tb", p46_N0: p46_N0("-3")})
		_ = iv55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		v52--
		v58 := p46_S3{F0: "a", F1: map[bool]bool{true: true, false: true}, p46_S1: &p46_S1{}}
		_ = v58
		switch (-int8(p46_id_uint16(0))) {
		case 127, 7:
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case 10, (-127):
			fmt.Println("case", "日本語")
			fallthrough
		case 126:
			mv59 := v58.Sum
			fmt.Println("method value", mv59())
			for i60 := 0; i60 < 4; i60++ {
				v58.Set(v58.Sum())
				me61 := p46_N0.Get
				fmt.Println("method expr", me61(v53))
				v58.F1 = map[bool]bool{}
				v58.Set((-1))
			}
			fmt.Println("case", "\xff\xfe")
		default:
			fmt.Println("default")
		}
		var v62 uint16
		_ = v62
		defer fmt.Println("deferred arg", any54)
		defer func() {
			fmt.Println("deferred closure", any54)
		}()
	})
}

// seed 47
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p47_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p47_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p47_N0 int
func (n p47_N0) Get() int { return int(n) * 7 }
func (n *p47_N0) Inc(d int) { *n += p47_N0(d) }
func (n p47_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p47_N1 int64
func (n p47_N1) Get() int { return int(n) * 8 }
func (n *p47_N1) Inc(d int) { *n += p47_N1(d) }
func (n p47_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p47_Err struct { Code int; Msg string }
func (e p47_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p47_S0 struct {
	F0 bool
	F1 int16
}
func (s p47_S0) Sum() int { return int(s.F1) }
func (s *p47_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p47_S1 struct {
	F0 float64
}
func (s p47_S1) Sum() int { return 0 }
func (s *p47_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p47_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p47_S2 struct {
	F0 p47_S0
	F1 float32
	p47_N1
}
func (s p47_S2) Sum() int { return int(s.p47_N1) }
func (s *p47_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p47_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p47_S3 struct {
	F0 [3]uint8
	F1 int16
	p47_N0
}
func (s p47_S3) Sum() int { return len(s.F0) + int(s.F1) + int(s.p47_N0) }
func (s *p47_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p47_Getter interface { Get() int }
type p47_Summer interface { Sum() int }
type p47_SumSetter interface {
	p47_Summer
	Set(int)
}
func p47_f0(a0 uint16, a1 p47_SumSetter) int32 {
	var v1 p47_S2 = p47_S2{p47_N1: p47_N1(9223372036854775807)}
	_ = v1
	v2 := [2]p47_S1{p47_S1{F0: float64(-2.25)}}
	_ = v2
	var v3 map[int]float32
	_ = v3
	return (((-2147483648) ^ p47_id_int32((-9))) << len(map[string]int{"日本語": 1}))
}
func p47_f1() int {
	return int(int8(uint64(p47_id_uint(2))))
}
func p47_f2() p47_N1 {
	v4 := fmt.Sprint(((p47_id_int((-2)) << 0) + (^p47_id_int(3))))
	_ = v4
	var v5 float64 = (func() float64 {
		if false {
			return (-p47_id_float64(7.0))
		}
		return float64(p47_id_int8(7))
	}() * ((0.0 / p47_id_float64(123.456)) + (123.456 / p47_id_float64(float64(-0.5)))))
	_ = v5
	v6 := make(map[int]map[string]float64)
	_ = v6
	return func() p47_N1 {
	if (p47_S0{} != p47_S0{F0: true, F1: 0}) {
		return ((p47_N1((-7)) / p47_id_p47_N1(p47_N1(10))) - (p47_N1(9223372036854775806) | p47_id_p47_N1(p47_N1(5))))
	}
	return p47_N1(p47_id_int8(0))
}()
}
func p47_f3(a0 uint8, a1 p47_S2) p47_Summer {
	var v7 int8 = (-2)
	_ = v7
	return p47_Summer(&p47_S3{F0: [3]uint8{a0, 2, 2}, p47_N0: p47_N0(10)})
}
func p47_g0(a0 p47_N0, a1 int32, a2 p47_S0) (string, error) {
	a2.F0 = strings.HasPrefix(("\u00e9t\u00e9" + "héllo"), "a")
	var v8 float32 = (float32(p47_id_int8(127)) + (float32(p47_id_int(2)) + (-p47_id_float32(-0.5))))
	_ = v8
	v8--
	if a2.F0 {
		return "", p47_Err{2, "bad"}
	}
	return p47_id_string(`raw\n`)[3:], nil
}
func p47_id_float32(x float32) float32 { return x }
func p47_id_float64(x float64) float64 { return x }
func p47_id_int(x int) int { return x }
func p47_id_int32(x int32) int32 { return x }
func p47_id_int8(x int8) int8 { return x }
func p47_id_p47_N0(x p47_N0) p47_N0 { return x }
func p47_id_p47_N1(x p47_N1) p47_N1 { return x }
func p47_id_string(x string) string { return x }
func p47_id_uint(x uint) uint { return x }
func p47_id_uint32(x uint32) uint32 { return x }
func p47_id_uint8(x uint8) uint8 { return x }
func p47_main() {
	p47_run("t0", func() {
		v9 := make(map[bool]int)
		_ = v9
		v10 := error(p47_Err{Code: 3, Msg: "ab cd ef"})
		_ = v10
		var v11 map[string]p47_N1 = map[string]p47_N1{"": p47_N1(9223372036854775806)}
		_ = v11
		var any12 any = any(p47_S2{F0: p47_S0{F0: false, F1: 1}, F1: 0.1, p47_N1: p47_N1((-1))})
		_ = any12
		var iv13 p47_SumSetter = p47_SumSetter(&p47_S3{F0: [3]uint8{3, 100}, p47_N0: p47_N0((-11))})
		_ = iv13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		v16 := (100 + ((18446744073709551615 + p47_id_uint(2)) | func() uint { v, _ := any12.(uint); return v }()))
		_ = v16
		cnt18 := 0
		fn17 := func(d int) int {
			cnt18 += d
			return cnt18
		}
		a19 := fn17(1)
		a20 := fn17(1)
		fmt.Println("closure", a19, a20, cnt18)
		switch p47_f1() {
		case (-9223372036854775808), (-1):
			switch strconv.Itoa((cnt18 - cnt18)) {
			case "hello", `raw\n`:
				fmt.Println("case", "x\x00y")
			case "日本語":
				cnt18 += (v9[ok14] & int(p47_id_uint32(4294967295)))
				var v21 p47_N0
				_ = v21
				fmt.Println("case", "-3")
			case "12":
				cnt18 = int(func() int64 { v, _ := any12.(int64); return v }())
				fmt.Println("case", "12")
				fallthrough
			case "\xff\xfe":
				fmt.Println(v10)
				v9[false] += cnt18
				fmt.Println("case", "ab cd ef")
			}
			v11["\xff\xfe"] = (p47_N1(p47_id_uint8(255)) - (-p47_id_p47_N1(p47_N1(7))))
			fmt.Println("case", "\xff\xfe")
		}
		v11 = map[string]p47_N1{"Go": p47_N1(3), "\xff\xfe": p47_N1(1), "日本語": p47_N1(3)}
		v9 = v9
		delete(v9, false)
		v22 := any12.(int16)
		_ = v22
		iv13.Set(len(p47_id_string("\xff\xfe")))
		fmt.Println("sum", iv13.Sum())
	})
	p47_run("t1", func() {
		var v23 int = ((p47_f1() * 1) / 2)
		_ = v23
		var v24 float64
		_ = v24
		v25 := p47_f1()
		_ = v25
		v26 := p47_Getter(p47_S2{F0: p47_S0{F0: false, F1: 32767}, F1: float32(1.5), p47_N1: p47_N1((-1))})
		_ = v26
		var any27 any = any(string([]uint8(nil)))
		_ = any27
		var iv28 p47_Getter = p47_Getter(p47_N1((-9223372036854775808)))
		_ = iv28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		var wg32 sync.WaitGroup
		var mu33 sync.Mutex
		acc34 := 0
		for i := 0; i < 2; i++ {
			wg32.Add(1)
			go func(k int) {
				defer wg32.Done()
				mu33.Lock()
				acc34 += k * k
				mu33.Unlock()
			}(i)
		}
		wg32.Wait()
		fmt.Println("acc", acc34)
		v24 = func() float64 {
			if func() bool { v, _ := any27.(bool); return v }() {
				return -2.25
			}
			return v24
		}()
		v24, v24 = v24, v24
		v26 = p47_Getter(p47_N1((-1)))
		var wg36 sync.WaitGroup
		var mu37 sync.Mutex
		acc38 := 0
		for i := 0; i < 2; i++ {
			wg36.Add(1)
			go func(k int) {
				defer wg36.Done()
				mu37.Lock()
				acc38 += k * k
				mu37.Unlock()
			}(i)
		}
		wg36.Wait()
		fmt.Println("acc", acc38)
	})
}

// seed 48
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p48_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p48_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p48_N0 int32
func (n p48_N0) Get() int { return int(n) * 9 }
func (n *p48_N0) Inc(d int) { *n += p48_N0(d) }
func (n p48_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p48_N1 int64
func (n p48_N1) Get() int { return int(n) * 5 }
func (n *p48_N1) Inc(d int) { *n += p48_N1(d) }
func (n p48_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p48_Err struct { Code int; Msg string }
func (e p48_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p48_S0 struct {
	F0 [4]int32
	p48_N0
}
func (s p48_S0) Sum() int { return len(s.F0) + int(s.p48_N0) }
func (s *p48_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p48_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p48_S1 struct {
	F0 p48_S0
	F1 p48_N0
	F2 int16
	*p48_S0
}
func (s p48_S1) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p48_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p48_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p48_S2 struct {
	F0 p48_N1
	F1 []uint16
	F2 int
}
func (s p48_S2) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p48_S2) Set(v int) { s.F0 = p48_N1(v) }
type p48_S3 struct {
	F0 p48_S1
	F1 []bool
}
func (s p48_S3) Sum() int { return len(s.F1) }
func (s *p48_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p48_Getter interface { Get() int }
type p48_Summer interface { Sum() int }
type p48_SumSetter interface {
	p48_Summer
	Set(int)
}
func p48_f0() uint64 {
	v1 := p48_S0{p48_N0: p48_N0(3)}
	_ = v1
	v2 := [4]string{`raw\n`, "Go", "\u00e9t\u00e9", "\xff\xfe"}
	_ = v2
	return (9 * func() uint64 {
	if ((-9223372036854775807) >= p48_id_int(2)) {
		return (0 / p48_id_uint64(2))
	}
	return 10
}())
}
func p48_f1() uint32 {
	var v3 int64 = 2
	_ = v3
	var v4 p48_N1 = (p48_N1((-2)) - (+p48_id_p48_N1(p48_N1(100))))
	_ = v4
	return 0
}
func p48_f2(a0 uint, a1 string, a2 p48_N0) []int8 {
	var v5 float64 = (float64(-2.25) - p48_id_float64(float64(1e-7)))
	_ = v5
	var v6 [1]uint64 = [1]uint64{}
	_ = v6
	v7 := map[int8][]uint32{(-128): []uint32{4294967294, 327578689, 4294967295, 0}, (-1): []uint32{1}, (-7): []uint32{0}}
	_ = v7
	return make([]int8, 0, 1)
}
func p48_g0() (uint64, error) {
	fmt.Println(int8(2))
	var v8 p48_SumSetter = p48_SumSetter(nil)
	_ = v8
	fmt.Println(p48_S0{F0: [4]int32{0}})
	v9 := (func() (r rune) {
		for _, c := range ("12" + "-3") {
			r += c
		}
		return
	}() ^ (int32(p48_id_uint(10)) * 2))
	_ = v9
	v8.Set((3 % p48_id_int(10)))
	fmt.Println("sum", v8.Sum())
	cnt11 := 0
	fn10 := func(d int) int {
		cnt11 += d
		return cnt11
	}
	a12 := fn10(1)
	a13 := fn10(-3)
	fmt.Println("closure", a12, a13, cnt11)
	if strings.Contains("\xff\xfe", "l") {
		return uint64(0), p48_Err{7, "bad"}
	}
	return 0, nil
}
func p48_g1(a0 uint8) ([2]uint16, error) {
	if strings.HasPrefix(fmt.Sprint(bool(false)), "a") {
		if strings.HasPrefix(fmt.Sprintf("%T", int32((-2))), "a") {
			fmt.Print(a0, "\n")
			fmt.Printf("%5d %T %5d\n", a0, a0, a0)
		}
		fmt.Printf("%-4d| %b\n", a0, a0)
		var v14 uint8
		_ = v14
	}
	_, _ = p48_g0()
	var wg16 sync.WaitGroup
	var mu17 sync.Mutex
	acc18 := 0
	for i := 0; i < 2; i++ {
		wg16.Add(1)
		go func(k int) {
			defer wg16.Done()
			mu17.Lock()
			acc18 += k * k
			mu17.Unlock()
		}(i)
	}
	wg16.Wait()
	fmt.Println("acc", acc18)
	res19 := make(chan int, 1)
	go func() { res19 <- len(make([]int, 1, 4)) }()
	select {
	case v := <-res19:
		fmt.Println("select", v)
	}
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	if (true && false) {
		return [2]uint16{}, p48_Err{9, "bad"}
	}
	return [2]uint16{}, nil
}
func p48_g2(a0 p48_Getter, a1 int) {
	if strings.Contains(fmt.Sprintf("%T", uint16(0)), "l") {
		fmt.Println(a1, a1)
		fmt.Printf("%b %#v\n", a1, a1)
		a1, a1 = a1, a1
	}
	a0, a0 = a0, a0
	a0 = p48_Getter(func() *p48_N0 { v := p48_N0(10); return &v }())
	v20 := (-(-(7 / p48_id_uint64(7))))
	_ = v20
	var wg22 sync.WaitGroup
	var mu23 sync.Mutex
	acc24 := 0
	for i := 0; i < 4; i++ {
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
	a1 >>= 6
}
func p48_id_float32(x float32) float32 { return x }
func p48_id_float64(x float64) float64 { return x }
func p48_id_int(x int) int { return x }
func p48_id_int32(x int32) int32 { return x }
func p48_id_int64(x int64) int64 { return x }
func p48_id_p48_N1(x p48_N1) p48_N1 { return x }
func p48_id_string(x string) string { return x }
func p48_id_uint(x uint) uint { return x }
func p48_id_uint16(x uint16) uint16 { return x }
func p48_id_uint32(x uint32) uint32 { return x }
func p48_id_uint64(x uint64) uint64 { return x }
func p48_id_uint8(x uint8) uint8 { return x }
func p48_main() {
	p48_run("t0", func() {
		v25 := uint8((((-7) + p48_id_int32(2147483647)) - (5 * p48_id_int32((-12)))))
		_ = v25
		var v26 p48_N1 = p48_N1(1)
		_ = v26
		var v27 uint16
		_ = v27
		var any28 any = any((-p48_id_float32(float32(1e-7))))
		_ = any28
		var iv29 p48_SumSetter = p48_SumSetter(&p48_S3{F0: p48_S1{F0: p48_S0{}, F1: p48_N0(2147483646), F2: 100, p48_S0: &p48_S0{F0: [4]int32{}, p48_N0: p48_N0(100)}}})
		_ = iv29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		v32 := ((func() p48_N0 { v, _ := any28.(p48_N0); return v }() % p48_N0((-2147483647))) - p48_N0((v25 * v25)))
		_ = v32
		var v33 map[bool]map[string]float32 = make(map[bool]map[string]float32)
		_ = v33
		defer fmt.Println("deferred arg", v33)
		defer func() {
			fmt.Println("deferred closure", v33)
		}()
		var v34 [1]int = [1]int{1}
		_ = v34
		defer fmt.Println("deferred arg", ok30)
		defer func() {
			fmt.Println("deferred closure", ok30)
		}()
		fmt.Println(ok30, v34)
		mv35 := v26.Get
		fmt.Println("method value", mv35())
		if (int(p48_id_uint64(1)) > 1) {
			v26++
			switch 100 {
			case (-9223372036854775808), 7:
				fmt.Println("case", "\u00e9t\u00e9")
				fallthrough
			case (-1):
				iv29.Set((-17))
				fmt.Println("sum", iv29.Sum())
				_, _ = p48_g1(any28.(uint8))
				fmt.Println("case", "€")
			}
			var v36 map[string]string = map[string]string{"ab cd ef": "true", `raw\n`: "", "true": "€", "héllo": "true"}
			_ = v36
		}
	})
	p48_run("t1", func() {
		var v37 float64 = float64(((float32(0.1) / p48_id_float32(float32(0.0))) + (float32(3.0) * p48_id_float32(float32(1.5)))))
		_ = v37
		var v38 p48_N0 = p48_N0(0)
		_ = v38
		v39 := func() float64 {
			if false {
				return v37
			}
			return float64(-2.25)
		}()
		_ = v39
		v40 := append(append(make([][]float64, 3, 4), []float64{}), []float64{v37, float64(-2.25), v39})[2:2]
		_ = v40
		v41 := func() map[int8][3]string {
			if false {
				return map[int8][3]string(nil)
			}
			return map[int8][3]string{10: [3]string{"a\tb", "", "12"}, 100: [3]string{"12", "héllo"}}
		}()
		_ = v41
		var any42 any = any(string("ab cd ef"))
		_ = any42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		n47 := 0
		for range v41 {
			n47++
		}
		fmt.Println("len", n47)
		for k45 := range v41 {
			_ = k45
		}
		n50 := 0
		for range v41 {
			n50++
		}
		fmt.Println("len", n50)
		for k48 := range v41 {
			_ = k48
		}
		ok43 = (("Go" != p48_id_string("ab cd ef")) && (p48_S0{} == p48_S0{p48_N0: p48_N0(1)}))
		v38.Inc((9223372036854775806 * p48_id_int(3)))
	})
	p48_run("t2", func() {
		v51 := int8(((17 + p48_id_int64(1)) ^ (-9223372036854775808)))
		_ = v51
		var v52 p48_S0
		_ = v52
		var v53 uint = (2472651431695473315 + uint(p48_id_int64(9223372036854775806)))
		_ = v53
		var any54 any = any([1]string{"€"})
		_ = any54
		var iv55 p48_SumSetter = p48_SumSetter(&p48_S1{F2: (-7), p48_S0: &p48_S0{p48_N0: p48_N0(7)}})
		_ = iv55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		L58:
		for i59 := 0; i59 < 2; i59++ {
			var v60 p48_N0 = p48_N0(p48_id_uint16(7))
			_ = v60
			L61:
			for range []int{1, 2} {
				continue L61
			}
			switch (^any54.(int8)) {
			case 126:
				v62, err63 := p48_g1((0 + (p48_id_uint8(10) >> 3)))
				if err63 != nil {
					fmt.Println("error:", err63)
				}
				_ = v62
				fmt.Println("case", "\xff\xfe")
			case 1, (-127):
				fmt.Println("case", "12")
			case 5:
				iv55.Set(strings.Count("a\tb", "l"))
				fmt.Println("sum", iv55.Sum())
				fmt.Println("case", `raw\n`)
			default:
				fmt.Println("default")
			}
			if true {
				continue L58
			}
		}
		_, _ = p48_g0()
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		switch any54.(string) {
		case "x\x00y", "héllo":
			fmt.Println("case", "true")
		case "true", "Go":
			v52 = v52
			cnt65 := 0
			fn64 := func(d int) int {
				cnt65 += d
				return cnt65
			}
			a66 := fn64(1)
			a67 := fn64(3)
			fmt.Println("closure", a66, a67, cnt65)
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case "日本語", "12":
			fmt.Println("case", "a\tb")
		default:
			fmt.Println("default")
		}
		cnt69 := 0
		fn68 := func(d int) int {
			cnt69 += d
			return cnt69
		}
		a70 := fn68(1)
		a71 := fn68(-3)
		fmt.Println("closure", a70, a71, cnt69)
		v72 := p48_Summer(p48_S3{F0: p48_S1{F0: p48_S0{F0: [4]int32{(-7)}, p48_N0: p48_N0(100)}, F1: p48_N0((-2)), F2: 10, p48_S0: &p48_S0{F0: [4]int32{100, 10, 0, 2147483647}, p48_N0: p48_N0(0)}}, F1: []bool{ok56, ok56}})
		_ = v72
		for i73 := 0; i73 < 1; i73++ {
			defer fmt.Println("deferred arg", err57)
			defer func() {
				fmt.Println("deferred closure", err57)
			}()
			switch func() int8 { v, _ := any54.(int8); return v }() {
			case 5, (-127):
				var v74 error = error(nil)
				_ = v74
				fmt.Println("case", "héllo")
			}
			switch strings.Count(p48_id_string(`raw\n`)[3:], "a") {
			case 10, 100:
				fmt.Println("case", "日本語")
			}
		}
		if (0 < (-p48_id_uint64(0))) {
		} else {
			fmt.Println(v51)
			v75 := map[uint16]int{7: 3, 65534: (-9223372036854775807), 2: (-9223372036854775807), 10: 5}
			_ = v75
		}
	})
	p48_run("t3", func() {
		var v76 uint64 = 0
		_ = v76
		var v77 p48_SumSetter
		_ = v77
		var v78 uint8 = 7
		_ = v78
		v79 := func() uint16 {
			if (v77 != nil) {
				return uint16(v76)
			}
			return 0
		}()
		_ = v79
		v80 := []p48_S2{p48_S2{}, p48_S2{F0: p48_N1((-7)), F1: []uint16{v79, v79}, F2: 5}, p48_S2{F2: 7}, p48_S2{F0: p48_N1(0), F1: []uint16{v79, v79}, F2: (-9223372036854775807)}}
		_ = v80
		var any81 any = any(map[uint16]int{5: 4, 0: (-9223372036854775808), 10: 7})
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
		v88 := len(string(rune(p48_id_int32(2147483647))))
		_ = v88
		v80[v88] = p48_S2{F0: p48_N1(100), F1: []uint16(nil)}
		fmt.Println(((0 * p48_id_uint32(2248319699)) - (1 & p48_id_uint32(0))))
		v80 = v80
		if true {
			sub89 := v80[0:2:3]
			fmt.Println("sub", len(sub89), cap(sub89))
			_ = sub89
		}
		if (ok82 || ok82) {
			panic(true)
		}
	})
}

// seed 49
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p49_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p49_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p49_N0 uint8
func (n p49_N0) Get() int { return int(n) * 7 }
func (n *p49_N0) Inc(d int) { *n += p49_N0(d) }
func (n p49_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p49_Err struct { Code int; Msg string }
func (e p49_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p49_S0 struct {
	F0 [1]uint32
	F1 int16
	p49_N0
}
func (s p49_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p49_N0) }
func (s *p49_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p49_S1 struct {
	F0 string
	F1 uint16
	F2 [1]bool
	*p49_S0
}
func (s p49_S1) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p49_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p49_Getter interface { Get() int }
type p49_Summer interface { Sum() int }
type p49_SumSetter interface {
	p49_Summer
	Set(int)
}
func p49_f0(a0 []uint8, a1 p49_S0, a2 p49_S1) uint16 {
	v1 := (-int(int64(p49_id_uint32(10))))
	_ = v1
	var v2 p49_SumSetter = p49_SumSetter(&p49_S1{F0: "€", F2: [1]bool{false}, p49_S0: &p49_S0{F1: (-32767), p49_N0: p49_N0(100)}})
	_ = v2
	return 0
}
func p49_g0() (int, error) {
	if !false {
		return int(0), p49_Err{1, "bad"}
	}
	return strings.Count(strings.ToUpper("-3"), "é"), nil
}
func p49_id_float64(x float64) float64 { return x }
func p49_id_int16(x int16) int16 { return x }
func p49_id_int64(x int64) int64 { return x }
func p49_id_int8(x int8) int8 { return x }
func p49_id_p49_N0(x p49_N0) p49_N0 { return x }
func p49_id_uint(x uint) uint { return x }
func p49_id_uint32(x uint32) uint32 { return x }
func p49_id_uint8(x uint8) uint8 { return x }
func p49_main() {
	p49_run("t0", func() {
		var v3 string = strconv.Quote(fmt.Sprintf("%#v", p49_N0(2)))
		_ = v3
		var v4 map[bool]int = map[bool]int{}
		_ = v4
		var any5 any = any(map[int]int64{1: 2})
		_ = any5
		ok6 := false
		_ = ok6
		var err7 error
		_ = err7
		fmt.Println(any5, any5, v4)
		v8, err9 := p49_g0()
		if err9 != nil {
			fmt.Println("error:", err9)
		}
		_ = v8
		v8--
		v10 := [3]map[int]int16{map[int]int16{(-9223372036854775807): (-32767), 0: 32767, (-7): (-32768)}, map[int]int16(nil), map[int]int16{(-8428677019921156359): 7, 3: 1}}
		_ = v10
		cnt12 := 0
		fn11 := func(d int) int {
			cnt12 += d
			return cnt12
		}
		a13 := fn11(1)
		a14 := fn11(-2)
		fmt.Println("closure", a13, a14, cnt12)
		var v15 [1]uint64 = func() [1]uint64 {
			if (p49_N0(0) == p49_id_p49_N0(p49_N0(255))) {
				return [1]uint64{0}
			}
			return [1]uint64{}
		}()
		_ = v15
		v16 := any5.(error)
		_ = v16
		if (any5 == any(v3)) {
			switch string([]int32{7}) {
			case "Go", "héllo":
				v17 := func() uint8 {
					if (p49_S0{} == p49_S0{p49_N0: p49_N0(0)}) {
						return func() uint8 {
					if (ok6 && ok6) {
						return (1 | p49_id_uint8(79))
					}
					return 0
				}()
					}
					return uint8((0 &^ p49_id_uint(13506018647062455899)))
				}()
				_ = v17
				fmt.Println("case", "x\x00y")
			}
			fmt.Printf("%#v\n", v3)
		}
		var v18 int
		_ = v18
		for k19, e20 := range v3 {
			_, _ = k19, e20
			defer fmt.Println("deferred arg", v8)
			defer func() {
				fmt.Println("deferred closure", v8)
			}()
			v3 += fmt.Sprintf("%v|%+v", map[int]int64{}, map[int]int64{})
		}
		v10 = [3]map[int]int16{}
	})
	p49_run("t1", func() {
		v21 := (p49_N0((0 / p49_id_uint32(2))) & (p49_N0(1) + (p49_id_p49_N0(p49_N0(7)) << 18)))
		_ = v21
		v22 := (1 &^ ((^p49_id_int16(100)) + (7 & p49_id_int16(5))))
		_ = v22
		var any23 any = any(p49_N0(p49_id_uint8(1)))
		_ = any23
		var iv24 p49_Summer = p49_Summer(&p49_S1{F1: 65535, F2: [1]bool{}})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		cnt28 := 0
		fn27 := func(d int) int {
			cnt28 += d
			return cnt28
		}
		a29 := fn27(1)
		a30 := fn27(-2)
		fmt.Println("closure", a29, a30, cnt28)
		ch31 := make(chan string)
		go func() {
			defer close(ch31)
			for i := 0; i < 3; i++ {
				ch31 <- "hello"
			}
		}()
		for x32 := range ch31 {
			fmt.Println("recv", x32)
		}
		if func() bool { v, _ := any23.(bool); return v }() {
			cnt34 := 0
			fn33 := func(d int) int {
				cnt34 += d
				return cnt34
			}
			a35 := fn33(1)
			a36 := fn33(-2)
			fmt.Println("closure", a35, a36, cnt34)
		} else {
			v37, err38 := p49_g0()
			if err38 != nil {
				fmt.Println("error:", err38)
			}
			_ = v37
			if func() bool {
				if func() bool { v, _ := any23.(bool); return v }() {
					return ok25
				}
				return strings.HasPrefix("ab cd ef", "a")
			}() {
				cnt40 := 0
				fn39 := func(d int) int {
					cnt40 += d
					return cnt40
				}
				a41 := fn39(1)
				a42 := fn39(0)
				fmt.Println("closure", a41, a42, cnt40)
				println(v37)
				v37 = cnt40
			}
		}
		for c43 := 3; ; c43-- {
			if c43 <= 0 {
				break
			}
			for i44 := 0; i44 < 1; i44++ {
				v21.Inc((-9223372036854775807))
				_, _ = p49_g0()
				mv45 := v21.Get
				fmt.Println("method value", mv45())
			}
			v46, err47 := p49_g0()
			if err47 != nil {
				fmt.Println("error:", err47)
			}
			_ = v46
		}
		if func() bool {
			if true {
				return (ok25 != true)
			}
			return (ok25 || ok25)
		}() {
			me48 := p49_N0.Get
			fmt.Println("method expr", me48(v21))
			if func() bool {
				if (ok25 && ok25) {
					return (float64(-0.5) <= p49_id_float64(1e-7))
				}
				return (ok25 && ok25)
			}() {
				v49 := any23.(uint8)
				_ = v49
			} else {
				cnt28 <<= 5
				fmt.Println(map[bool]uint8{true: 254, false: 1})
			}
		} else {
			_, _ = p49_g0()
			_, _ = p49_g0()
		}
		var v50 map[string]float32 = map[string]float32{"": float32(-2.25)}
		_ = v50
	})
	p49_run("t2", func() {
		v51 := func() uint8 {
			if true {
				return 1
			}
			return (uint8(p49_id_uint32(10)) * 0)
		}()
		_ = v51
		var v52 int = strings.Count(strings.Repeat(string([]uint8(nil)), 2), "")
		_ = v52
		var v53 p49_N0 = p49_N0(100)
		_ = v53
		var any54 any = any(uint32(3284079721))
		_ = any54
		var iv55 p49_Summer = p49_Summer(p49_S1{F0: `raw\n`, F1: 0, F2: [1]bool{}, p49_S0: &p49_S0{p49_N0: p49_N0(1)}})
		_ = iv55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		err57 = error(p49_Err{})
		L58:
		for i59 := 0; i59 < 3; i59++ {
			fmt.Printf("%v %+v %+v\n", v51, err57, any54)
			err57 = error(func() p49_Err { v, _ := any54.(p49_Err); return v }())
			fmt.Printf("%v\n", v53)
			var v60 p49_SumSetter
			_ = v60
			if false {
				continue L58
			}
		}
		var v61 int = 10
		_ = v61
		ok56 = ok56
	})
	p49_run("t3", func() {
		v62 := fmt.Sprintf("%T", uint8(10))
		_ = v62
		var v63 p49_N0 = p49_N0(100)
		_ = v63
		v64 := p49_S1{F1: 100, p49_S0: &p49_S0{F0: [1]uint32{5}, p49_N0: p49_N0(3)}}
		_ = v64
		v65 := (-func() int64 {
			if strings.Contains(v62, "l") {
				return 3
			}
			return (+p49_id_int64((-9223372036854775808)))
		}())
		_ = v65
		var any66 any = any((5 - p49_id_int8(100)))
		_ = any66
		var iv67 p49_SumSetter = p49_SumSetter(nil)
		_ = iv67
		ok68 := false
		_ = ok68
		var err69 error
		_ = err69
		var v70 [4]p49_N0 = [4]p49_N0{v63}
		_ = v70
		v70 = v70
		if true {
			if (any66 == any(uint32(10))) {
				cnt72 := 0
				fn71 := func(d int) int {
					cnt72 += d
					return cnt72
				}
				a73 := fn71(1)
				a74 := fn71(-1)
				fmt.Println("closure", a73, a74, cnt72)
				if func() bool { v, _ := any66.(bool); return v }() {
					panic(p49_Err{2, "€"})
				}
				v75 := func() [2][3]int8 { v, _ := any66.([2][3]int8); return v }()
				_ = v75
			} else {
				fmt.Println(v65, err69)
				v63.Inc(int(p49_id_int8((-7))))
			}
		}
		if !false {
			v76 := [3]int{(-2)}
			_ = v76
		}
	})
}

// seed 50
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p50_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p50_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p50_N0 uint8
func (n p50_N0) Get() int { return int(n) * 6 }
func (n *p50_N0) Inc(d int) { *n += p50_N0(d) }
func (n p50_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p50_N1 int32
func (n p50_N1) Get() int { return int(n) * 8 }
func (n *p50_N1) Inc(d int) { *n += p50_N1(d) }
func (n p50_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p50_Err struct { Code int; Msg string }
func (e p50_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p50_S0 struct {
	F0 p50_N0
	p50_N0
}
func (s p50_S0) Sum() int { return int(s.F0) + int(s.p50_N0) }
func (s *p50_S0) Set(v int) { s.F0 = p50_N0(v) }
type p50_S1 struct {
	F0 int16
	F1 string
}
func (s p50_S1) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p50_S1) Set(v int) { s.F0 = int16(v) }
type p50_S2 struct {
	F0 p50_S0
	F1 []int
	*p50_S0
}
func (s p50_S2) Sum() int { return len(s.F1) }
func (s *p50_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p50_Getter interface { Get() int }
type p50_Summer interface { Sum() int }
type p50_SumSetter interface {
	p50_Summer
	Set(int)
}
func p50_f0(a0 p50_SumSetter) error {
	var v1 uint8 = (uint8((p50_id_int8(7) << 7)) - 0)
	_ = v1
	v2 := (int8((-p50_id_int64(9223372036854775807))) - int8(p50_id_int(2)))
	_ = v2
	var v3 uint
	_ = v3
	return error(nil)
}
func p50_g0(a0 float32, a1 uint64) {
	var v4 string
	_ = v4
}
func p50_g1(a0 p50_S1, a1 uint16) {
	var wg6 sync.WaitGroup
	var mu7 sync.Mutex
	acc8 := 0
	for i := 0; i < 2; i++ {
		wg6.Add(1)
		go func(k int) {
			defer wg6.Done()
			mu7.Lock()
			acc8 += k * k
			mu7.Unlock()
		}(i)
	}
	wg6.Wait()
	fmt.Println("acc", acc8)
	res9 := make(chan int, 1)
	go func() { res9 <- (-4662471146354245276) }()
	select {
	case v := <-res9:
		fmt.Println("select", v)
	}
	switch ((127 * p50_id_int8((-2))) % (10 & p50_id_int8(3))) {
	case 10:
		v10 := [2]bool{}
		_ = v10
		fmt.Println("case", "\u00e9t\u00e9")
	case 3:
		fmt.Println("case", "a")
	}
	fmt.Println(a0, a1)
}
func p50_g2(a0 float32, a1 map[string]uint16, a2 []float64) (float32, error) {
	if strings.Contains(("x\x00y" + "Go"), "l") {
		fmt.Println(a1, a0)
		a2 = append(a2, float64(p50_id_int64((-2))))
		fmt.Println("len/cap", len(a2), cap(a2))
		dst11 := make([]float64, 0)
		fmt.Println("copied", copy(dst11, a2))
		_ = dst11
	} else {
		cnt13 := 0
		fn12 := func(d int) int {
			cnt13 += d
			return cnt13
		}
		a14 := fn12(1)
		a15 := fn12(1)
		fmt.Println("closure", a14, a15, cnt13)
	}
	fmt.Printf("%T %8.2f\n", a0, a0)
	fmt.Println(a2, a1, a1)
	a1 = a1
	dst16 := make([]float64, 2)
	fmt.Println("copied", copy(dst16, a2))
	_ = dst16
	if (float64(0.1) == p50_id_float64(0.1)) {
		return float32(0), p50_Err{6, "bad"}
	}
	return func() float32 {
	if strings.Contains("a", "l") {
		return (a0 + a0)
	}
	return float32(1e10)
}(), nil
}
func p50_id_float64(x float64) float64 { return x }
func p50_id_int(x int) int { return x }
func p50_id_int16(x int16) int16 { return x }
func p50_id_int32(x int32) int32 { return x }
func p50_id_int64(x int64) int64 { return x }
func p50_id_int8(x int8) int8 { return x }
func p50_id_p50_N1(x p50_N1) p50_N1 { return x }
func p50_id_uint8(x uint8) uint8 { return x }
func p50_main() {
	p50_run("t0", func() {
		var v17 uint64 = uint64((0 &^ (100 | p50_id_int16((-2)))))
		_ = v17
		var v18 [3]uint16 = [3]uint16{1, 0, 0}
		_ = v18
		var any19 any = any((p50_N1(2147483647) * p50_id_p50_N1(p50_N1(3))))
		_ = any19
		var iv20 p50_Getter = p50_Getter(func() *p50_N0 { v := p50_N0(1); return &v }())
		_ = iv20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		v23 := func() []int {
			if (any19 != nil) {
				return []int{0, 9223372036854775807, 2, 14}
			}
			return []int{}
		}()
		_ = v23
		switch strings.Count(string(make([]int32, 3, 5)), "é") {
		case (-1144392599809006410), 1:
			fmt.Println("case", "héllo")
		case (-7488461298860693381):
			p50_g0(-0.5, uint64(p50_id_int64((-9223372036854775808))))
			sub24 := v23[0:1:3]
			fmt.Println("sub", len(sub24), cap(sub24))
			_ = sub24
			fmt.Println("case", "true")
		case 9223372036854775807:
			fmt.Println("case", "Go")
		}
		v18, v18 = v18, v18
		var v25 [2]p50_N1
		_ = v25
		fmt.Printf("%T\n", err22)
		fmt.Println(p50_S1{F0: (-32768), F1: "ab cd ef"})
	})
	p50_run("t1", func() {
		var v26 p50_Getter = p50_Getter(func() *p50_N0 { v := p50_N0(157); return &v }())
		_ = v26
		v27 := float64((-(-2.25 - p50_id_float64(float64(1e10)))))
		_ = v27
		var v28 int = (int((0 - p50_id_uint8(1))) + ((9223372036854775806 &^ p50_id_int((-15))) &^ 9223372036854775807))
		_ = v28
		var any29 any = any(float32(p50_id_int8(126)))
		_ = any29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		if (ok30 || ok30) {
			panic(true)
		}
		if (any29.(bool) || false) {
			println(v27, v27)
			cnt33 := 0
			fn32 := func(d int) int {
				cnt33 += d
				return cnt33
			}
			a34 := fn32(1)
			a35 := fn32(-2)
			fmt.Println("closure", a34, a35, cnt33)
		}
		if !ok30 {
			panic(fmt.Errorf("wrapped: %w", p50_Err{1, "x"}))
		}
		if false {
			fmt.Println((any29.(int) &^ len(map[string]int{"": 100, "true": 2, "-3": 10})))
			fmt.Println(func() p50_S1 {
				if (v26 == nil) {
					return p50_S1{F0: 3}
				}
				return p50_S1{F0: 3, F1: "hello"}
			}())
		}
	})
}

func main() {
	p41_main()
	p42_main()
	p43_main()
	p44_main()
	p45_main()
	p46_main()
	p47_main()
	p48_main()
	p49_main()
	p50_main()
}
