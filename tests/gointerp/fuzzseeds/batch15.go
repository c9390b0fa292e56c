// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 151 to 160), run one after another.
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

// seed 151
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p151_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p151_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p151_N0 int32
func (n p151_N0) Get() int { return int(n) * 6 }
func (n *p151_N0) Inc(d int) { *n += p151_N0(d) }
func (n p151_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p151_N1 uint8
func (n p151_N1) Get() int { return int(n) * 6 }
func (n *p151_N1) Inc(d int) { *n += p151_N1(d) }
func (n p151_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p151_Err struct { Code int; Msg string }
func (e p151_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p151_S0 struct {
	F0 p151_N0
	p151_N1
}
func (s p151_S0) Sum() int { return int(s.F0) + int(s.p151_N1) }
func (s *p151_S0) Set(v int) { s.F0 = p151_N0(v) }
type p151_S1 struct {
	F0 string
	F1 p151_S0
	F2 uint
}
func (s p151_S1) Sum() int { return len(s.F0) + int(s.F2) }
func (s *p151_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p151_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p151_S2 struct {
	F0 string
	F1 p151_N0
	*p151_S0
}
func (s p151_S2) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p151_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p151_S3 struct {
	F0 []int32
	F1 float32
	F2 p151_S2
	p151_N0
}
func (s p151_S3) Sum() int { return len(s.F0) }
func (s *p151_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p151_Getter interface { Get() int }
type p151_Summer interface { Sum() int }
type p151_SumSetter interface {
	p151_Summer
	Set(int)
}
func p151_f0(a0 uint16, a1 [4]uint64, a2 []uint8) [2]float32 {
	return [2]float32{}
}
func p151_f1(a0 int, a1 [3]int32, a2 any) p151_S0 {
	return p151_S0{p151_N1: p151_N1(0)}
}
func p151_f2() int16 {
	return (-2)
}
func p151_f3(a0 p151_S1, a1 p151_SumSetter, a2 uint8) float64 {
	v1 := ((-p151_id_int((-6))) - ((9223372036854775806 + p151_id_int(5)) - int(p151_id_uint16(1))))
	_ = v1
	return float64(p151_id_uint32(0))
}
func p151_g0(a0 [4]string) {
	fmt.Println(a0)
	var v2 uint32 = 0
	_ = v2
	var v3 p151_N1
	_ = v3
}
func p151_g1(a0 map[int8]int32) {
	if (p151_S1{F0: "\xff\xfe", F1: p151_S0{F0: p151_N0((-19)), p151_N1: p151_N1(7)}, F2: 1} == p151_S1{}) {
		switch strings.Join(strings.Fields("héllo"), ",") {
		case "-3":
			delete(a0, 2)
			p151_g0([4]string{})
			fmt.Println("case", "a\tb")
			fallthrough
		case "12":
			defer fmt.Println("deferred arg", a0)
			defer func() {
				fmt.Println("deferred closure", a0)
			}()
			p151_g0([4]string{"\xff\xfe", "12", "Go"})
			fmt.Println("case", "€")
			fallthrough
		case "true":
			fmt.Println(a0)
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
		v4 := uint8((int(p151_id_uint32(13)) & 5))
		_ = v4
		for i5 := 0; i5 < 1; i5++ {
			fmt.Println(func() [4]int {
				if strings.HasPrefix("x\x00y", "a") {
					return [4]int{i5, i5}
				}
				return [4]int{0, i5}
			}())
			v6 := [3]string{"€", "hello"}
			_ = v6
			cnt8 := 0
			fn7 := func(d int) int {
				cnt8 += d
				return cnt8
			}
			a9 := fn7(1)
			a10 := fn7(1)
			fmt.Println("closure", a9, a10, cnt8)
		}
	} else {
		cnt12 := 0
		fn11 := func(d int) int {
			cnt12 += d
			return cnt12
		}
		a13 := fn11(1)
		a14 := fn11(-1)
		fmt.Println("closure", a13, a14, cnt12)
		fmt.Println(map[uint16]float64{100: 1e-7, 0: 7.0})
	}
	a0 = func() map[int8]int32 {
		if (p151_S1{F0: "a"} != p151_S1{F0: "a", F1: p151_S0{F0: p151_N0((-1)), p151_N1: p151_N1(255)}, F2: 18446744073709551614}) {
			return map[int8]int32{}
		}
		return map[int8]int32(nil)
	}()
}
func p151_id_int(x int) int { return x }
func p151_id_int16(x int16) int16 { return x }
func p151_id_int64(x int64) int64 { return x }
func p151_id_p151_N0(x p151_N0) p151_N0 { return x }
func p151_id_p151_N1(x p151_N1) p151_N1 { return x }
func p151_id_uint(x uint) uint { return x }
func p151_id_uint16(x uint16) uint16 { return x }
func p151_id_uint32(x uint32) uint32 { return x }
func p151_id_uint8(x uint8) uint8 { return x }
func p151_main() {
	p151_run("t0", func() {
		var v15 [1][4]uint8 = func() [1][4]uint8 {
			if !strings.HasPrefix("日本語", "a") {
				return [1][4]uint8{[4]uint8{0, 5, 3, 3}}
			}
			return [1][4]uint8{[4]uint8{254, 10}}
		}()
		_ = v15
		v16 := error(p151_Err{Code: (-7), Msg: "12"})
		_ = v16
		var v17 map[string]uint32 = map[string]uint32{"hello": 0, "ab cd ef": 1, "日本語": 0}
		_ = v17
		var v18 int32 = int32(func() int {
			if (true || false) {
				return (3265507831766963160 ^ p151_id_int((-7)))
			}
			return (9223372036854775806 / p151_id_int((-7)))
		}())
		_ = v18
		var any19 any = any(int(p151_id_int16(10)))
		_ = any19
		var iv20 p151_Summer = p151_Summer(p151_S1{})
		_ = iv20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		v16 = error(p151_Err{Code: (-9223372036854775807), Msg: "ab cd ef"})
		fmt.Println(append([]int{5}[2:3], ((-7) + p151_id_int(0))))
		v23 := [1]int{(-9223372036854775808)}
		_ = v23
		p151_g0(func() [4]string { v, _ := any19.([4]string); return v }())
		if (any19 == any19) {
			panic(true)
		}
		fmt.Println(ok21, err22)
		p151_g0([4]string{"a\tb"})
		if func() bool { v, _ := any19.(bool); return v }() {
			v18 -= v18
			p151_g0([4]string{"true", "héllo", "日本語", "ab cd ef"})
		} else {
			defer fmt.Println("deferred arg", v17)
			defer func() {
				fmt.Println("deferred closure", v17)
			}()
			for k24, e25 := range v23 {
				_, _ = k24, e25
				var v26 []int = []int{(-2), k24, k24, e25}
				_ = v26
				if (true && ok21) {
					panic("x\x00y")
				}
			}
		}
	})
	p151_run("t1", func() {
		v27 := string(append(append([]uint8{254, 10}, 1), 5))
		_ = v27
		var v28 int64 = 1
		_ = v28
		var v29 map[string]uint8
		_ = v29
		v30 := [3]map[string]bool{map[string]bool{"a": false, "true": true, "-3": true, "héllo": false}}
		_ = v30
		var v31 p151_N1 = p151_N1(0)
		_ = v31
		var any32 any = any(p151_N1(p151_id_uint(0)))
		_ = any32
		var iv33 p151_SumSetter = p151_SumSetter(&p151_S2{})
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		fmt.Printf("%T %t\n", v30, ok34)
		v29["a\tb"] = v29[func() string { v, _ := any32.(string); return v }()]
		defer fmt.Println("deferred arg", v30)
		defer func() {
			fmt.Println("deferred closure", v30)
		}()
		if (p151_S0{F0: p151_N0((-7)), p151_N1: p151_N1(10)} == p151_S0{p151_N1: p151_N1(2)}) {
			me36 := p151_N1.Get
			fmt.Println("method expr", me36(v31))
			for c37 := 2; ; c37-- {
				if c37 <= 0 {
					break
				}
				v30 = v30
				err35 = error(p151_Err{Code: (-2), Msg: "€"})
				iv33.Set((^p151_id_int(100)))
				fmt.Println("sum", iv33.Sum())
				cnt39 := 0
				fn38 := func(d int) int {
					cnt39 += d
					return cnt39
				}
				a40 := fn38(1)
				a41 := fn38(-2)
				fmt.Println("closure", a40, a41, cnt39)
			}
			n45 := 0
			for range v29 {
				n45++
			}
			fmt.Println("len", n45)
			L42:
			for k43 := range v29 {
				_ = k43
				continue L42
			}
		}
		cnt47 := 0
		fn46 := func(d int) int {
			cnt47 += d
			return cnt47
		}
		a48 := fn46(1)
		a49 := fn46(0)
		fmt.Println("closure", a48, a49, cnt47)
		n52 := 0
		for range v29 {
			n52++
		}
		fmt.Println("len", n52)
		for k50 := range v29 {
			_ = k50
		}
		if func() bool {
			if (ok34 == ok34) {
				return any32.(bool)
			}
			return (err35 != nil)
		}() {
			if false {
				panic("héllo")
			}
			v31 = func() p151_N1 { v, _ := any32.(p151_N1); return v }()
			iv33 = p151_SumSetter(&p151_S0{F0: p151_N0(0), p151_N1: p151_N1(10)})
		}
		var v53 float32 = -0.5
		_ = v53
		if ((p151_N0(2147483647) <= p151_id_p151_N0(p151_N0(2147483647))) || ok34) {
			if (iv33 == nil) {
				panic(27)
			}
			if true {
				var v54 map[int]uint32 = func() map[int]uint32 {
					if func() bool {
					if ok34 {
						return strings.Contains(v27, "l")
					}
					return false
				}() {
						return map[int]uint32(nil)
					}
					return map[int]uint32{7: 3, 5: 0}
				}()
				_ = v54
				println(v27, v28)
			} else {
			}
		}
		v29 = map[string]uint8(nil)
		v29["héllo"] = (170 & (2 + p151_id_uint8(100)))
	})
}

// seed 152
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p152_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p152_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p152_N0 int32
func (n p152_N0) Get() int { return int(n) * 7 }
func (n *p152_N0) Inc(d int) { *n += p152_N0(d) }
func (n p152_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p152_N1 int32
func (n p152_N1) Get() int { return int(n) * 2 }
func (n *p152_N1) Inc(d int) { *n += p152_N1(d) }
func (n p152_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p152_Err struct { Code int; Msg string }
func (e p152_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p152_S0 struct {
	F0 int32
	p152_N1
}
func (s p152_S0) Sum() int { return int(s.F0) + int(s.p152_N1) }
func (s *p152_S0) Set(v int) { s.F0 = int32(v) }
type p152_S1 struct {
	F0 uint16
	F1 int16
	p152_S0
}
func (s p152_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p152_S1) Set(v int) { s.F0 = uint16(v) }
type p152_S2 struct {
	F0 uint8
	F1 int
	p152_N0
}
func (s p152_S2) Sum() int { return int(s.F0) + int(s.F1) + int(s.p152_N0) }
func (s *p152_S2) Set(v int) { s.F0 = uint8(v) }
type p152_S3 struct {
	F0 int16
}
func (s p152_S3) Sum() int { return int(s.F0) }
func (s *p152_S3) Set(v int) { s.F0 = int16(v) }
type p152_Getter interface { Get() int }
type p152_Summer interface { Sum() int }
type p152_SumSetter interface {
	p152_Summer
	Set(int)
}
func p152_f0(a0 float32, a1 map[string]uint8) int {
	return (((9223372036854775807 ^ p152_id_int(0)) ^ int(p152_id_int32((-2147483648)))) - 1)
}
func p152_g0(a0 [2]uint32, a1 uint64) {
	fmt.Println(a1)
	if !("日本語" >= p152_id_string("x\x00y")) {
		cnt2 := 0
		fn1 := func(d int) int {
			cnt2 += d
			return cnt2
		}
		a3 := fn1(1)
		a4 := fn1(-3)
		fmt.Println("closure", a3, a4, cnt2)
	}
	fmt.Println(a0, a1, a0)
}
func p152_g1() (p152_N0, error) {
	fmt.Println(p152_N1(2))
	fmt.Println(func() map[bool]uint8 {
		if false {
			return map[bool]uint8{false: 10, true: 195}
		}
		return map[bool]uint8{false: 1, true: 100}
	}())
	v5 := func() uint {
		if false {
			return (5 - (p152_id_uint(2) >> 9))
		}
		return ((0 + p152_id_uint(0)) - 0)
	}()
	_ = v5
	if strings.Contains("\u00e9t\u00e9", "l") {
		panic(true)
	}
	p152_g0([2]uint32{4294967295}, (-(0 &^ p152_id_uint64(100))))
	if strings.HasPrefix("Go", "a") {
		return p152_N0(0), p152_Err{9, "bad"}
	}
	return func() p152_N0 {
	if (true || true) {
		return p152_N0(100)
	}
	return (p152_id_p152_N0(p152_N0(1039894641)) << 64)
}(), nil
}
func p152_id_float32(x float32) float32 { return x }
func p152_id_int(x int) int { return x }
func p152_id_int32(x int32) int32 { return x }
func p152_id_int64(x int64) int64 { return x }
func p152_id_int8(x int8) int8 { return x }
func p152_id_p152_N0(x p152_N0) p152_N0 { return x }
func p152_id_p152_N1(x p152_N1) p152_N1 { return x }
func p152_id_string(x string) string { return x }
func p152_id_uint(x uint) uint { return x }
func p152_id_uint16(x uint16) uint16 { return x }
func p152_id_uint32(x uint32) uint32 { return x }
func p152_id_uint64(x uint64) uint64 { return x }
func p152_main() {
	p152_run("t0", func() {
		var v6 p152_N0
		_ = v6
		var v7 uint8 = ((-"a\tb"[p152_id_int(100)]) % 1)
		_ = v7
		var v8 uint
		_ = v8
		v9 := func() bool {
			if func() bool {
			if (7 == p152_id_int8(7)) {
				return true
			}
			return strings.HasPrefix("true", "a")
		}() {
				return !strings.Contains("日本語", "l")
			}
			return true
		}()
		_ = v9
		var any10 any = any((65535 &^ p152_id_uint16(29040)))
		_ = any10
		var iv11 p152_Getter = p152_Getter(func() *p152_N0 { v := p152_N0(3); return &v }())
		_ = iv11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		v14, ok15 := any10.(p152_SumSetter)
		fmt.Println("assert", ok15)
		fmt.Println(v14)
		_ = v14
		v8 = func() uint {
			if (p152_S0{F0: (-2147483647)} != p152_S0{F0: (-2147483648), p152_N1: p152_N1(100)}) {
				return (18446744073709551615 & p152_id_uint(0))
			}
			return (v8 & v8)
		}()
		if (any10 == any10) {
			cnt17 := 0
			fn16 := func(d int) int {
				cnt17 += d
				return cnt17
			}
			a18 := fn16(1)
			a19 := fn16(-1)
			fmt.Println("closure", a18, a19, cnt17)
			_, _ = p152_g1()
		}
		L20:
		for c21 := 2; ; c21-- {
			if c21 <= 0 {
				break
			}
			_, _ = p152_g1()
			switch (func() int8 { v, _ := any10.(int8); return v }() >> 40) {
			case 1:
				fmt.Println("case", "héllo")
				fallthrough
			case (-1):
				fmt.Print(ok12, "\n")
				fmt.Println("case", "ab cd ef")
			case 5, 100:
				fmt.Println(map[int]int8{3: 1, (-9223372036854775807): 1})
				v22, ok23 := iv11.(p152_S1)
				fmt.Println("assert", ok23)
				fmt.Println(v22)
				_ = v22
				fmt.Println("case", "ab cd ef")
				fallthrough
			default:
				fmt.Println("default")
			}
			cnt25 := 0
			fn24 := func(d int) int {
				cnt25 += d
				return cnt25
			}
			a26 := fn24(1)
			a27 := fn24(3)
			fmt.Println("closure", a26, a27, cnt25)
			if false {
				continue L20
			}
		}
		switch int(p152_id_int8((-16))) {
		case 5, 0:
			iv11 = p152_Getter(p152_S0{F0: 2, p152_N1: p152_N1(100)})
			switch x28 := err13.(type) {
			case p152_Summer:
				fmt.Println("is p152_Summer", x28)
			case error:
				fmt.Println("is error", x28)
			case nil:
				fmt.Println("nil", x28)
			default:
				fmt.Printf("other %T\n", x28)
			}
			fmt.Println("case", "x\x00y")
		case 100:
			var v29 p152_N0 = p152_N0(2)
			_ = v29
			fmt.Println("case", "hello")
			fallthrough
		case 1, 9223372036854775807:
			fmt.Println("case", "€")
		default:
			fmt.Println("default")
		}
	})
	p152_run("t1", func() {
		v30 := [2]int16{10}
		_ = v30
		v31 := p152_SumSetter(&p152_S1{})
		_ = v31
		var any32 any = any(int32(980431661))
		_ = any32
		var iv33 p152_Getter = p152_Getter(func() *p152_N0 { v := p152_N0(10); return &v }())
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		var v36 string = "true"
		_ = v36
		var v37 float32
		_ = v37
		fmt.Println(v30, v30, ok34)
		if (0 != (p152_id_int8(5) << 13)) {
			v31 = p152_SumSetter(nil)
			v30[p152_id_int(3)] = (-32767)
			fmt.Println(v31, any32)
		}
		cnt39 := 0
		fn38 := func(d int) int {
			cnt39 += d
			return cnt39
		}
		a40 := fn38(1)
		a41 := fn38(1)
		fmt.Println("closure", a40, a41, cnt39)
		v30 = v30
		var v42 int8 = 1
		_ = v42
		switch int8(p152_id_int64(1)) {
		case 1, 7:
			iv33 = any32.(p152_Getter)
			fmt.Println("case", "Go")
			fallthrough
		case 10:
			fmt.Println("case", "-3")
			fallthrough
		case (-2):
			v31.Set(p152_f0(v37, map[string]uint8(nil)))
			fmt.Println("sum", v31.Sum())
			fmt.Println("case", "a\tb")
			fallthrough
		default:
			fmt.Println("default")
		}
		cnt44 := 0
		fn43 := func(d int) int {
			cnt44 += d
			return cnt44
		}
		a45 := fn43(1)
		a46 := fn43(0)
		fmt.Println("closure", a45, a46, cnt44)
		v47, ok48 := iv33.(p152_S1)
		fmt.Println("assert", ok48)
		fmt.Println(v47)
		_ = v47
	})
	p152_run("t2", func() {
		var v49 float32 = (-((float32(3.0) - p152_id_float32(float32(3.0))) + (7.0 + p152_id_float32(float32(1e-7)))))
		_ = v49
		v50 := (7 &^ p152_id_int8(5))
		_ = v50
		var v51 [2]uint8
		_ = v51
		v52 := []p152_N1(nil)
		_ = v52
		v53 := map[uint16][4]uint32{3: [4]uint32{5}, 5: [4]uint32{0}}
		_ = v53
		var any54 any = any(make([]uint16, 1, 1))
		_ = any54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		defer fmt.Println("deferred arg", v53)
		defer func() {
			fmt.Println("deferred closure", v53)
		}()
		v57, ok58 := v53[0]
		fmt.Println("comma-ok", ok58)
		_ = v57
		switch (^p152_id_int(3)) {
		case 2:
			err56 = any54.(error)
			fmt.Println("case", "x\x00y")
		case (-7):
			var v59 bool
			_ = v59
			if (v52 != nil) {
				panic(p152_Err{8, "-3"})
			}
			fmt.Println("case", "\xff\xfe")
		case 10:
			v49 = float32(p152_id_int8((-2)))
			v60 := p152_S2{F0: 5, F1: (-8511675248437167068), p152_N0: p152_N0((-2147483648))}
			_ = v60
			fmt.Println("case", "a")
			fallthrough
		default:
			fmt.Println("default")
		}
		for k61, e62 := range v51 {
			_, _ = k61, e62
			v63, ok64 := v53[1]
			fmt.Println("comma-ok", ok64)
			_ = v63
		}
		v65 := (2 % ((3 & p152_id_uint32(0)) >> 7))
		_ = v65
		v51 = v51
		v66 := p152_S1{F0: 65535, F1: 10}
		_ = v66
	})
	p152_run("t3", func() {
		v67 := (0 ^ p152_id_uint(0))
		_ = v67
		var v68 [2]int
		_ = v68
		var v69 p152_SumSetter = p152_SumSetter(&p152_S3{F0: (-32767)})
		_ = v69
		var any70 any = any([]uint16{2})
		_ = any70
		ok71 := false
		_ = ok71
		var err72 error
		_ = err72
		for k73, e74 := range v68 {
			_, _ = k73, e74
			v69.Set(len(map[string]int{"日本語": 5, "ab cd ef": 100, "x\x00y": (-10)}))
			fmt.Println("sum", v69.Sum())
			for i75 := 0; i75 < 2; i75++ {
				var v76 string = ("héllo" + fmt.Sprintf("%#v", (p152_id_int8(7) << 0)))
				_ = v76
			}
			err72 = error(p152_Err{})
		}
		fmt.Println([1]string{})
		ok71 = true
		if (p152_N1((-2147483647)) >= p152_id_p152_N1(p152_N1(2147483647))) {
			panic(p152_Err{0, ""})
		}
		for i77 := 0; i77 < 0; i77++ {
			fmt.Printf("%v %+v %T\n", err72, v67, any70)
			var v78 string
			_ = v78
			var v79 map[bool]p152_Getter = map[bool]p152_Getter{false: p152_Getter(func() *p152_N0 { v := p152_N0(7); return &v }()), true: p152_Getter(p152_S0{p152_N1: p152_N1(10)})}
			_ = v79
			switch x80 := v69.(type) {
			case p152_Getter:
				fmt.Println("is p152_Getter")
				_ = x80
			case *p152_S3:
				fmt.Println("is *p152_S3", x80)
			case p152_SumSetter:
				fmt.Println("is p152_SumSetter", x80)
			default:
				fmt.Printf("other %T\n", x80)
			}
		}
		switch x81 := any70.(type) {
		case p152_SumSetter:
			fmt.Println("is p152_SumSetter", x81)
		case p152_S1:
			fmt.Println("is p152_S1", x81)
		case p152_S0:
			fmt.Println("is p152_S0", x81)
		default:
			fmt.Printf("other %T\n", x81)
		}
		cnt83 := 0
		fn82 := func(d int) int {
			cnt83 += d
			return cnt83
		}
		a84 := fn82(1)
		a85 := fn82(-3)
		fmt.Println("closure", a84, a85, cnt83)
		v86, err87 := p152_g1()
		if err87 != nil {
			fmt.Println("error:", err87)
		}
		_ = v86
	})
}

// seed 153
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p153_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p153_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p153_N0 int
func (n p153_N0) Get() int { return int(n) * 1 }
func (n *p153_N0) Inc(d int) { *n += p153_N0(d) }
func (n p153_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p153_N1 uint8
func (n p153_N1) Get() int { return int(n) * 7 }
func (n *p153_N1) Inc(d int) { *n += p153_N1(d) }
func (n p153_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p153_Err struct { Code int; Msg string }
func (e p153_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p153_S0 struct {
	F0 [3]uint16
	F1 map[bool]uint8
	F2 [2]int16
	p153_N1
}
func (s p153_S0) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p153_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p153_S1 struct {
	F0 [3]int
	F1 map[uint16]uint
	p153_N0
}
func (s p153_S1) Sum() int { return len(s.F0) + len(s.F1) + int(s.p153_N0) }
func (s *p153_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p153_S2 struct {
	F0 int16
	F1 bool
	F2 uint64
}
func (s p153_S2) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p153_S2) Set(v int) { s.F0 = int16(v) }
type p153_S3 struct {
	F0 uint16
	F1 p153_N1
	F2 [1]float64
	p153_S0
}
func (s p153_S3) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p153_S3) Set(v int) { s.F0 = uint16(v) }
func (s p153_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p153_Getter interface { Get() int }
type p153_Summer interface { Sum() int }
type p153_SumSetter interface {
	p153_Summer
	Set(int)
}
func p153_f0(a0 int16, a1 [1]int) p153_S0 {
	var v1 float32 = float32(1.5)
	_ = v1
	var v2 uint16
	_ = v2
	v3 := p153_S0{F0: [3]uint16{0}, F1: map[bool]uint8(nil), F2: [2]int16{a0, a0}, p153_N1: p153_N1(2)}
	_ = v3
	return v3
}
func p153_f1() map[int]bool {
	var v4 [2][1]int
	_ = v4
	return map[int]bool{7: false, 0: true}
}
func p153_g0(a0 float32) {
	fmt.Println(a0)
	a0 = a0
	var wg6 sync.WaitGroup
	var mu7 sync.Mutex
	acc8 := 0
	for i := 0; i < 4; i++ {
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
}
func p153_id_float32(x float32) float32 { return x }
func p153_id_float64(x float64) float64 { return x }
func p153_id_int16(x int16) int16 { return x }
func p153_id_int64(x int64) int64 { return x }
func p153_id_p153_N0(x p153_N0) p153_N0 { return x }
func p153_id_p153_N1(x p153_N1) p153_N1 { return x }
func p153_id_string(x string) string { return x }
func p153_id_uint64(x uint64) uint64 { return x }
func p153_id_uint8(x uint8) uint8 { return x }
func p153_main() {
	p153_run("t0", func() {
		var v9 uint
		_ = v9
		var v10 float32 = (func() float32 {
			if strings.HasPrefix("日本語", "a") {
				return (-2.25 - p153_id_float32(0.1))
			}
			return (-p153_id_float32(float32(-0.5)))
		}() - func() float32 {
			if ("héllo" >= p153_id_string("-3")) {
				return float32(1e10)
			}
			return (float32(-0.5) - p153_id_float32(123.456))
		}())
		_ = v10
		var any11 any = any(map[string]string{})
		_ = any11
		var iv12 p153_Summer = p153_Summer(p153_S2{F0: (-32768), F1: true, F2: 18446744073709551615})
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		println(ok13)
		any11 = any(p153_N1(254))
		err14 = error(p153_Err{Code: 100, Msg: `raw\n`})
		v15 := append(append([]p153_N1{p153_N1(100), p153_N1(0), p153_N1(10), p153_N1(1)}, p153_N1(10)), p153_N1(3))[1:4]
		_ = v15
		switch strconv.Quote(string([]uint8{5, 255})) {
		case "-3":
			fmt.Println("case", "a\tb")
			fallthrough
		default:
			fmt.Println("default")
		}
		for k16, e17 := range v15 {
			_, _ = k16, e17
			var v18 int
			_ = v18
			var v19 [1]p153_S2 = [1]p153_S2{}
			_ = v19
			v18 = len(map[string]int{"x\x00y": 100, "日本語": 7742073043359226550})
			defer fmt.Println("deferred arg", err14)
			defer func() {
				fmt.Println("deferred closure", err14)
			}()
		}
		v9 = v9
	})
	p153_run("t1", func() {
		v20 := (((p153_id_p153_N0(p153_N0((-7))) << 3) - (p153_N0(10) | p153_id_p153_N0(p153_N0(5)))) - p153_N0(1))
		_ = v20
		v21 := (p153_id_p153_N1(p153_N1(0)) >> 19)
		_ = v21
		var any22 any = any((0 * p153_id_uint8(0)))
		_ = any22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		for c25 := 2; ; c25-- {
			if c25 <= 0 {
				break
			}
			v26, ok27 := any22.(*p153_S1)
			fmt.Println("assert", ok27)
			fmt.Println(v26)
			_ = v26
			if func() bool { v, _ := any22.(bool); return v }() {
				panic("héllo")
			}
		}
		fmt.Println(ok23, err24, err24)
		v20 += (p153_N0(5) - v20)
		switch fmt.Sprintf("%T", (10 + p153_id_int16(32766))) {
		case "hello":
			fmt.Println("case", "true")
		case "a\tb", "日本語":
			var v28 string
			_ = v28
			switch x29 := err24.(type) {
			case p153_Summer:
				fmt.Println("is p153_Summer", x29)
			default:
				fmt.Printf("other %T\n", x29)
			}
			fmt.Println("case", "héllo")
		case "\xff\xfe", "\u00e9t\u00e9":
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		v20 = v20
		for i30 := 0; i30 < 0; i30++ {
			v31 := func() []int32 {
				if (any22 == any([1]float64{})) {
					return []int32{2147483647, 2147483646, 480133330, 5}
				}
				return []int32{0, 10}
			}()
			_ = v31
			for i32 := 0; i32 < 0; i32++ {
				fmt.Printf("%#v %v\n", v20, i30)
				var v33 uint64
				_ = v33
				cnt35 := 0
				fn34 := func(d int) int {
					cnt35 += d
					return cnt35
				}
				a36 := fn34(1)
				a37 := fn34(-2)
				fmt.Println("closure", a36, a37, cnt35)
				v33 = (v33 | v33)
			}
			if (any22.(int) == 100) {
				sub38 := v31[0:2:3]
				fmt.Println("sub", len(sub38), cap(sub38))
				_ = sub38
				v20--
			}
			v31 = append(v31, (-16))
			fmt.Println("len/cap", len(v31), cap(v31))
		}
		cnt40 := 0
		fn39 := func(d int) int {
			cnt40 += d
			return cnt40
		}
		a41 := fn39(1)
		a42 := fn39(-2)
		fmt.Println("closure", a41, a42, cnt40)
		cnt40 <<= 6
		p153_g0((float32(p153_id_float64(float64(0.1))) / (-p153_id_float32(float32(0.1)))))
		any22 = any(map[uint16]int64{100: 2, 3: 10})
		fmt.Println(v21, any22, any22)
	})
}

// seed 154
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p154_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p154_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p154_N0 string
func (n p154_N0) Get() int { return len(n) * 8 }
func (n *p154_N0) Inc(d int) { *n += p154_N0(fmt.Sprint(d)) }
func (n p154_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p154_Err struct { Code int; Msg string }
func (e p154_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p154_S0 struct {
	F0 p154_N0
	F1 bool
	p154_N0
}
func (s p154_S0) Sum() int { return len(s.F0) + len(s.p154_N0) }
func (s *p154_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p154_S1 struct {
	F0 p154_N0
	F1 [4]int
}
func (s p154_S1) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p154_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p154_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p154_Getter interface { Get() int }
type p154_Summer interface { Sum() int }
type p154_SumSetter interface {
	p154_Summer
	Set(int)
}
func p154_f0(a0 [3]uint64) float64 {
	var v1 float32 = func() float32 {
		if true {
			return float32(123.456)
		}
		return float32(7.0)
	}()
	_ = v1
	return (-float64(strings.Count("héllo", "é")))
}
func p154_f1(a0 map[bool]int64, a1 []int, a2 int) p154_N0 {
	var v2 map[uint16]map[int]uint64 = map[uint16]map[int]uint64{0: map[int]uint64(nil)}
	_ = v2
	return p154_N0(string([]uint8{1, 254}))
}
func p154_f2(a0 p154_N0, a1 uint8, a2 int) int32 {
	var v3 uint16
	_ = v3
	return 5
}
func p154_g0(a0 map[uint16]int8, a1 [2]uint16) {
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(-3)
	fmt.Println("closure", a6, a7, cnt5)
}
func p154_id_float32(x float32) float32 { return x }
func p154_id_float64(x float64) float64 { return x }
func p154_id_int(x int) int { return x }
func p154_id_int64(x int64) int64 { return x }
func p154_id_int8(x int8) int8 { return x }
func p154_id_string(x string) string { return x }
func p154_id_uint(x uint) uint { return x }
func p154_id_uint16(x uint16) uint16 { return x }
func p154_id_uint32(x uint32) uint32 { return x }
func p154_id_uint8(x uint8) uint8 { return x }
func p154_main() {
	p154_run("t0", func() {
		v8 := p154_S1{F0: p154_N0("hello")}
		_ = v8
		var v9 map[int8]int
		_ = v9
		var any10 any = any(float32(3.0))
		_ = any10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		switch fmt.Sprintf("%#v", [4]int{}) {
		case `raw\n`:
			any10 = any(func() uint16 { v, _ := any10.(uint16); return v }())
			v8.F1 = [4]int{(-7), 2, (-9223372036854775807), 9223372036854775807}
			fmt.Println("case", "-3")
			fallthrough
		case "a":
			v13 := (func() uint {
				if !ok11 {
					return func() uint { v, _ := any10.(uint); return v }()
				}
				return (p154_id_uint(0) << 6)
			}() &^ 100)
			_ = v13
			fmt.Println("case", "a\tb")
			fallthrough
		case "12":
			fmt.Println("case", "\u00e9t\u00e9")
		case "日本語":
			for i14 := 0; i14 < 2; i14++ {
				v8.Set(7)
				delete(v9, (-128))
				me15 := p154_S1.Sum
				fmt.Println("method expr", me15(v8))
			}
			ok11 = (true && ok11)
			fmt.Println("case", "")
		default:
			fmt.Println("default")
		}
		p154_g0(make(map[uint16]int8), [2]uint16{65534})
		mv16 := v8.Sum
		fmt.Println("method value", mv16())
		fmt.Println(uint16(3))
		mv17 := v8.Sum
		fmt.Println("method value", mv17())
		v18 := func() p154_Summer { v, _ := any10.(p154_Summer); return v }()
		_ = v18
		var v19 uint8 = func() uint8 { v, _ := any10.(uint8); return v }()
		_ = v19
	})
	p154_run("t1", func() {
		var v20 p154_S1 = p154_S1{F0: p154_N0("12")}
		_ = v20
		var v21 any
		_ = v21
		var v22 int16
		_ = v22
		var v23 float32
		_ = v23
		var any24 any = any(uint32(0))
		_ = any24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		fmt.Println((7 | (1 - p154_id_uint8(0))))
		cnt28 := 0
		fn27 := func(d int) int {
			cnt28 += d
			return cnt28
		}
		a29 := fn27(1)
		a30 := fn27(-2)
		fmt.Println("closure", a29, a30, cnt28)
	})
	p154_run("t2", func() {
		v31 := p154_N0((("\u00e9t\u00e9" + "\u00e9t\u00e9") + fmt.Sprintf("%v|%+v", [2]uint64{}, [2]uint64{})))
		_ = v31
		v32 := (int32(p154_id_uint(18446744073709551614)) * int32(p154_id_uint8(100)))
		_ = v32
		v33 := (-p154_f0([3]uint64{}))
		_ = v33
		var v34 p154_N0 = p154_N0("hello")
		_ = v34
		v35 := (p154_id_int(3) >> 30)
		_ = v35
		var any36 any = any([]int8(nil)[0:2])
		_ = any36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		v32 = p154_f2(p154_N0("a\tb"), any36.(uint8), len(make(map[string]int)))
		mv39 := v31.Get
		fmt.Println("method value", mv39())
		L40:
		for k41, e42 := range v34 {
			_, _ = k41, e42
			if ok37 {
				e42 -= 3
				v31 = v34
				v32 = (int32(p154_id_uint16(65535)) >> 29)
			}
			if false {
				continue L40
			}
		}
		fmt.Printf("%+v %t %s\n", v33, ok37, v31)
		v43 := p154_f1(make(map[bool]int64), []int(nil), (v35 * v34.Get()))
		_ = v43
		switch (p154_id_string("Go")[2:] + ("12" + "\u00e9t\u00e9")) {
		case `raw\n`:
			ok37, ok37 = ok37, ok37
			println(v43, v35)
			fmt.Println("case", "x\x00y")
		case "\xff\xfe":
			if !ok37 {
			}
			cnt45 := 0
			fn44 := func(d int) int {
				cnt45 += d
				return cnt45
			}
			a46 := fn44(1)
			a47 := fn44(-3)
			fmt.Println("closure", a46, a47, cnt45)
			fmt.Println("case", "ab cd ef")
		}
		p154_g0(map[uint16]int8{}, any36.([2]uint16))
		fmt.Println(v33)
	})
}

// seed 155
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p155_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p155_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p155_N0 string
func (n p155_N0) Get() int { return len(n) * 9 }
func (n *p155_N0) Inc(d int) { *n += p155_N0(fmt.Sprint(d)) }
func (n p155_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p155_N1 int64
func (n p155_N1) Get() int { return int(n) * 7 }
func (n *p155_N1) Inc(d int) { *n += p155_N1(d) }
func (n p155_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p155_Err struct { Code int; Msg string }
func (e p155_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p155_S0 struct {
	F0 int16
	F1 []int16
	p155_N0
}
func (s p155_S0) Sum() int { return int(s.F0) + len(s.F1) + len(s.p155_N0) }
func (s *p155_S0) Set(v int) { s.F0 = int16(v) }
type p155_S1 struct {
	F0 [1]uint16
	p155_S0
}
func (s p155_S1) Sum() int { return len(s.F0) }
func (s *p155_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p155_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p155_S2 struct {
	F0 p155_S0
	F1 string
	F2 p155_S1
	p155_S1
}
func (s p155_S2) Sum() int { return len(s.F1) }
func (s *p155_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p155_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p155_S3 struct {
	F0 int16
	F1 float32
	F2 p155_N1
	*p155_S0
}
func (s p155_S3) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p155_S3) Set(v int) { s.F0 = int16(v) }
type p155_Getter interface { Get() int }
type p155_Summer interface { Sum() int }
type p155_SumSetter interface {
	p155_Summer
	Set(int)
}
func p155_f0(a0 []uint16, a1 uint64, a2 int8) p155_N1 {
	var v1 map[string]uint64 = map[string]uint64{}
	_ = v1
	return func() p155_N1 {
	if func() bool {
	if (true && true) {
		return (v1 != nil)
	}
	return false
}() {
		return p155_N1((+p155_id_uint32(1)))
	}
	return ((p155_N1(7) & p155_id_p155_N1(p155_N1((-2)))) ^ p155_N1((-15)))
}()
}
func p155_f1(a0 p155_SumSetter, a1 int) [3]int {
	var v2 string = "héllo"
	_ = v2
	return [3]int{0, a1, a1}
}
func p155_f2() map[uint16]float32 {
	var v3 int = (-2)
	_ = v3
	var v4 [2]bool = func() [2]bool {
		if (true || (true || true)) {
			return [2]bool{}
		}
		return [2]bool{false, false}
	}()
	_ = v4
	return func() map[uint16]float32 {
	if (false || false) {
		return map[uint16]float32{0: float32(0.1)}
	}
	return map[uint16]float32{0: -0.5}
}()
}
func p155_g0(a0 p155_S1, a1 uint8, a2 map[bool]int64) {
	a1 += uint8(uint(p155_id_int32((-2147483648))))
}
func p155_g1(a0 uint, a1 p155_S3, a2 bool) (int, error) {
	v5 := p155_N1((^(a0 - a0)))
	_ = v5
	fmt.Println(v5)
	var v6 int
	_ = v6
	if strings.HasPrefix("\u00e9t\u00e9", "a") {
		return int(0), p155_Err{7, "bad"}
	}
	return int((3 &^ a0)), nil
}
func p155_g2(a0 map[int]int) {
	n9 := 0
	for range a0 {
		n9++
	}
	fmt.Println("len", n9)
	for k7 := range a0 {
		_ = k7
	}
	if !true {
		a0 = make(map[int]int)
		a0[p155_at((-9223372036854775808))] = (p155_id_int((-1)) << 20)
		a0[(-654223718003504473)]++
	} else {
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	}
}
func p155_id_bool(x bool) bool { return x }
func p155_id_float32(x float32) float32 { return x }
func p155_id_int(x int) int { return x }
func p155_id_int16(x int16) int16 { return x }
func p155_id_int32(x int32) int32 { return x }
func p155_id_int8(x int8) int8 { return x }
func p155_id_p155_N1(x p155_N1) p155_N1 { return x }
func p155_id_uint(x uint) uint { return x }
func p155_id_uint32(x uint32) uint32 { return x }
func p155_id_uint64(x uint64) uint64 { return x }
func p155_id_uint8(x uint8) uint8 { return x }
func p155_main() {
	p155_run("t0", func() {
		var v10 int = int((int64(p155_id_uint32(1)) >> (9223372036854775807 + p155_id_int(2))))
		_ = v10
		var v11 uint64 = ((18446744073709551614 - p155_id_uint64(0)) &^ ((0 - p155_id_uint64(100)) + (-p155_id_uint64(0))))
		_ = v11
		v12 := (func() float32 {
			if strings.Contains("Go", "l") {
				return float32(p155_id_int8(7))
			}
			return 7.0
		}() + func() float32 {
			if strings.Contains("true", "l") {
				return (-p155_id_float32(float32(3.0)))
			}
			return (-p155_id_float32(float32(-0.5)))
		}())
		_ = v12
		var v13 int8 = (-16)
		_ = v13
		var v14 int16 = (int16(uint32(p155_id_uint8(0))) &^ 10)
		_ = v14
		var any15 any = any([2]int{v10})
		_ = any15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		if (func() bool { v, _ := any15.(bool); return v }() || (ok16 && ok16)) {
			v18, err19 := p155_g1(0, p155_S3{F0: (-32768), F1: 0.0, F2: p155_N1((-2)), p155_S0: &p155_S0{}}, false)
			if err19 != nil {
				fmt.Println("error:", err19)
			}
			_ = v18
			err19 = error(func() p155_Err { v, _ := any15.(p155_Err); return v }())
		}
		cnt21 := 0
		fn20 := func(d int) int {
			cnt21 += d
			return cnt21
		}
		a22 := fn20(1)
		a23 := fn20(2)
		fmt.Println("closure", a22, a23, cnt21)
		switch int8(uint16(p155_id_uint8(0))) {
		case 0, (-7):
			fmt.Println("case", "ab cd ef")
			fallthrough
		case (-128):
			any15, any15 = any15, any15
			fmt.Println("case", "")
		default:
			fmt.Println("default")
		}
		v14 = (^int16(p155_id_int8((-7))))
		err17, err17 = err17, err17
		var v24 p155_S3 = p155_S3{F0: 32766, p155_S0: &p155_S0{F0: 10, F1: []int16{v14, v14, v14}}}
		_ = v24
		for i25 := 0; i25 < 3; i25++ {
			cnt27 := 0
			fn26 := func(d int) int {
				cnt27 += d
				return cnt27
			}
			a28 := fn26(1)
			a29 := fn26(-2)
			fmt.Println("closure", a28, a29, cnt27)
		}
		me30 := p155_S3.Sum
		fmt.Println("method expr", me30(v24))
	})
	p155_run("t1", func() {
		var v31 map[string][1]string = map[string][1]string(nil)
		_ = v31
		v32 := (7.0 / ((1.5 / p155_id_float32(0.0)) * (1e-7 / p155_id_float32(float32(1e10)))))
		_ = v32
		v33 := map[bool]any{false: any(make([]uint32, 4, 4))}
		_ = v33
		var v34 [][2]int = [][2]int{[2]int{(-9223372036854775808), (-9102262079422081716)}}
		_ = v34
		var v35 []p155_SumSetter = []p155_SumSetter{p155_SumSetter(&p155_S0{F1: make([]int16, 1, 4), p155_N0: p155_N0("12")}), p155_SumSetter(&p155_S2{F1: "a\tb", F2: p155_S1{F0: [1]uint16{}, p155_S0: p155_S0{F1: []int16{(-3), 10}, p155_N0: p155_N0("\u00e9t\u00e9")}}, p155_S1: p155_S1{F0: [1]uint16{}, p155_S0: p155_S0{F0: (-1), F1: []int16(nil), p155_N0: p155_N0("héllo")}}}), p155_SumSetter(&p155_S2{F0: p155_S0{F0: 32766, F1: []int16{(-1), (-7)}}, F1: "日本語", p155_S1: p155_S1{}})}
		_ = v35
		var any36 any = any((18446744073709551615 &^ p155_id_uint64(10)))
		_ = any36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		v33[true] = any(uint(5))
		fmt.Println(func() float32 {
			if (v33 != nil) {
				return (v32 - v32)
			}
			return 0.0
		}())
		v32 = float32(int8(p155_id_uint32(5)))
		for k39, e40 := range v35 {
			_, _ = k39, e40
			v35 = v35
			for k41, e42 := range v35 {
				_, _ = k41, e42
				any36 = func() any {
					if false {
						return any36.(any)
					}
					return any(k41)
				}()
				v35 = v35[2:2]
				var v43 [4][]string = [4][]string{}
				_ = v43
			}
			fmt.Printf("%v\n", any36)
			cnt45 := 0
			fn44 := func(d int) int {
				cnt45 += d
				return cnt45
			}
			a46 := fn44(1)
			a47 := fn44(1)
			fmt.Println("closure", a46, a47, cnt45)
		}
		if (0 <= uint64(p155_id_uint64(0))) {
			dst48 := make([][2]int, 3)
			fmt.Println("copied", copy(dst48, v34))
			_ = dst48
		} else {
			v31["\u00e9t\u00e9"] = [1]string{"a"}
		}
		v35[p155_at(3)] = p155_SumSetter(&p155_S0{})
		if !any36.(bool) {
			n51 := 0
			for range v33 {
				n51++
			}
			fmt.Println("len", n51)
			for k49 := range v33 {
				_ = k49
			}
		} else {
			var v52 int = func() int { v, _ := any36.(int); return v }()
			_ = v52
		}
		if (0 != p155_id_int((-9223372036854775807))) {
			panic(p155_N1((-7)))
		}
		_, _ = p155_g1(func() uint { v, _ := any36.(uint); return v }(), func() p155_S3 { v, _ := any36.(p155_S3); return v }(), ok37)
	})
	p155_run("t2", func() {
		v53 := func() int {
			if true {
				return (+(2 &^ p155_id_int((-9223372036854775808))))
			}
			return ((-p155_id_int((-542642399357740440))) * ((-1) ^ p155_id_int(10)))
		}()
		_ = v53
		var v54 [4]string = [4]string{}
		_ = v54
		v55 := uint(v53)
		_ = v55
		v56 := map[uint16]map[string]uint16{0: map[string]uint16{"true": 10, "-3": 65534}, 10: map[string]uint16{"€": 65535, "a\tb": 3, "true": 65534}}
		_ = v56
		var any57 any = any(map[int8]float64{3: float64(7.0), 5: 0.1})
		_ = any57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		fmt.Println((uint32(v53) &^ (p155_id_uint32(0) << 58)))
		delete(v56, 32143)
	})
	p155_run("t3", func() {
		v60 := [3][3]int16{[3]int16{}, [3]int16{10}}
		_ = v60
		v61 := [1]p155_N0{}
		_ = v61
		var v62 string = ((("héllo" + "hello") + ("€" + "€")) + "12")
		_ = v62
		var v63 error = error(p155_Err{Code: 10, Msg: "x\x00y"})
		_ = v63
		v64 := func() p155_N1 {
			if strings.HasPrefix(string(rune(p155_id_int32(2))), "a") {
				return p155_N1(1)
			}
			return ((p155_id_p155_N1(p155_N1(7)) >> 65) >> 18)
		}()
		_ = v64
		var any65 any = any(int8(3))
		_ = any65
		ok66 := false
		_ = ok66
		var err67 error
		_ = err67
		var v68 int = 9223372036854775806
		_ = v68
		var v69 p155_N1
		_ = v69
		v70, ok71 := any65.(p155_N0)
		fmt.Println("assert", ok71)
		fmt.Println(v70)
		_ = v70
		me72 := p155_N1.Get
		fmt.Println("method expr", me72(v64))
		if true {
			panic(1)
		}
		fmt.Println(v61)
		L73:
		for k74, e75 := range v62 {
			_, _ = k74, e75
			me76 := p155_N0.Get
			fmt.Println("method expr", me76(v70))
			v64 = p155_N1(p155_id_uint32(5))
			p155_g2(map[int]int(nil))
			if false {
				continue L73
			}
		}
		for i77 := 0; i77 < 3; i77++ {
			switch x78 := any65.(type) {
			case *p155_S1:
				fmt.Println("is *p155_S1", x78)
			case p155_S0:
				fmt.Println("is p155_S0", x78)
			case p155_Summer:
				fmt.Println("is p155_Summer")
				_ = x78
			case p155_S1:
				fmt.Println("is p155_S1", x78)
			default:
				fmt.Printf("other %T\n", x78)
			}
			if ((any65 == any(uint16(11928))) || !ok66) {
				cnt80 := 0
				fn79 := func(d int) int {
					cnt80 += d
					return cnt80
				}
				a81 := fn79(1)
				a82 := fn79(-1)
				fmt.Println("closure", a81, a82, cnt80)
				v69.Inc(func() int { v, _ := any65.(int); return v }())
				v69 = p155_N1(9223372036854775806)
			} else {
				v70 = (p155_N0(v62) + func() p155_N0 { v, _ := any65.(p155_N0); return v }())
				v60 = v60
			}
			v70 += (p155_N0(v62) + p155_N0("Go"))
		}
		var v83 map[bool]p155_N0 = map[bool]p155_N0(nil)
		_ = v83
	})
	p155_run("t4", func() {
		v84 := (func() int64 {
			if strings.Contains("-3", "l") {
				return (-9223372036854775807)
			}
			return 0
		}() * int64(p155_id_int16((-32767))))
		_ = v84
		v85 := p155_S3{}
		_ = v85
		var v86 p155_N0 = (func() p155_N0 {
			if (true != p155_id_bool(false)) {
				return p155_N0("日本語")
			}
			return p155_N0("a")
		}() + (p155_N0("true") + p155_N0("a\tb")))
		_ = v86
		var any87 any = any(p155_S1{F0: [1]uint16{10}, p155_S0: p155_S0{F0: 7, F1: make([]int16, 0, 2), p155_N0: p155_N0("true")}})
		_ = any87
		ok88 := false
		_ = ok88
		var err89 error
		_ = err89
		var v90 int32
		_ = v90
		var v91 int = 5
		_ = v91
		v92, err93 := p155_g1(func() uint {
			if false {
				return (0 - p155_id_uint(0))
			}
			return 0
		}(), p155_S3{}, ((5 | p155_id_uint64(8627232063800586452)) > 18446744073709551614))
		if err93 != nil {
			fmt.Println("error:", err93)
		}
		_ = v92
		v86 += p155_N0(any87.(string))
		if !false {
			if (ok88 || true) {
				panic(p155_N0("日本語"))
			}
		} else {
			cnt95 := 0
			fn94 := func(d int) int {
				cnt95 += d
				return cnt95
			}
			a96 := fn94(1)
			a97 := fn94(2)
			fmt.Println("closure", a96, a97, cnt95)
			v85.F0 = (^(7 * p155_id_int16((-9))))
		}
	})
}

// seed 156
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p156_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p156_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p156_N0 string
func (n p156_N0) Get() int { return len(n) * 4 }
func (n *p156_N0) Inc(d int) { *n += p156_N0(fmt.Sprint(d)) }
func (n p156_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p156_N1 uint8
func (n p156_N1) Get() int { return int(n) * 3 }
func (n *p156_N1) Inc(d int) { *n += p156_N1(d) }
func (n p156_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p156_Err struct { Code int; Msg string }
func (e p156_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p156_S0 struct {
	F0 map[string]int
	p156_N0
}
func (s p156_S0) Sum() int { return len(s.F0) + len(s.p156_N0) }
func (s *p156_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p156_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p156_S1 struct {
	F0 int16
	p156_N1
}
func (s p156_S1) Sum() int { return int(s.F0) + int(s.p156_N1) }
func (s *p156_S1) Set(v int) { s.F0 = int16(v) }
type p156_Getter interface { Get() int }
type p156_Summer interface { Sum() int }
type p156_SumSetter interface {
	p156_Summer
	Set(int)
}
func p156_f0(a0 string, a1 int64) p156_N1 {
	var v1 int8 = (-127)
	_ = v1
	return p156_N1(3)
}
func p156_g0() (p156_S0, error) {
	switch strings.ToUpper(string(make([]uint8, 0, 3))) {
	case "héllo", "ab cd ef":
		for i2 := 0; i2 < 3; i2++ {
		}
		fmt.Println("case", "\xff\xfe")
	case "-3", `raw\n`:
		fmt.Println("case", `raw\n`)
	case "€":
		fmt.Println("case", "a\tb")
	}
	fmt.Println(((10 / p156_id_int((-9223372036854775808))) >> uint64(p156_id_uint32(2))))
	var v3 bool = func() bool {
		if !true {
			return func() bool {
		if (float64(0.1) >= p156_id_float64(float64(123.456))) {
			return false
		}
		return (p156_N1(1) >= p156_id_p156_N1(p156_N1(0)))
	}()
		}
		return strings.HasPrefix(("a\tb" + "a"), "a")
	}()
	_ = v3
	v4 := (p156_N0(string(make([]int32, 4, 7))) + p156_N0("€"))
	_ = v4
	if (1 != p156_id_uint64(0)) {
		return p156_S0{}, p156_Err{6, "bad"}
	}
	return p156_S0{F0: map[string]int(nil)}, nil
}
func p156_g1(a0 map[int8]int, a1 []bool) {
	delete(a0, (-7))
}
func p156_id_float64(x float64) float64 { return x }
func p156_id_int(x int) int { return x }
func p156_id_int32(x int32) int32 { return x }
func p156_id_p156_N1(x p156_N1) p156_N1 { return x }
func p156_id_string(x string) string { return x }
func p156_id_uint(x uint) uint { return x }
func p156_id_uint32(x uint32) uint32 { return x }
func p156_id_uint64(x uint64) uint64 { return x }
func p156_id_uint8(x uint8) uint8 { return x }
func p156_main() {
	p156_run("t0", func() {
		var v5 uint = 11
		_ = v5
		var v6 any = any(int32(10))
		_ = v6
		var v7 p156_N1 = p156_N1(5)
		_ = v7
		var v8 bool
		_ = v8
		var any9 any = any(make(map[string]int))
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		v7.Inc(func() int { v, _ := v6.(int); return v }())
		v12 := (0 & uint(v6.(uint32)))
		_ = v12
		v8 = (err11 != nil)
		var v13 string = "12"
		_ = v13
		for k14, e15 := range v13 {
			_, _ = k14, e15
			cnt17 := 0
			fn16 := func(d int) int {
				cnt17 += d
				return cnt17
			}
			a18 := fn16(1)
			a19 := fn16(1)
			fmt.Println("closure", a18, a19, cnt17)
		}
		var v20 uint = (+v12)
		_ = v20
		v21 := p156_Summer(p156_S0{F0: map[string]int(nil), p156_N0: p156_N0("€")})
		_ = v21
		v7.Inc(v21.Sum())
	})
	p156_run("t1", func() {
		var v22 string = fmt.Sprintf("%#v", [1]uint{2})
		_ = v22
		var v23 uint = 1
		_ = v23
		var v24 p156_S0 = p156_S0{}
		_ = v24
		var any25 any = any([]float32{7.0, 0.0, float32(-2.25)})
		_ = any25
		var iv26 p156_SumSetter = p156_SumSetter(&p156_S0{})
		_ = iv26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		switch (-9223372036854775808) {
		case (-7), (-1):
			cnt30 := 0
			fn29 := func(d int) int {
				cnt30 += d
				return cnt30
			}
			a31 := fn29(1)
			a32 := fn29(1)
			fmt.Println("closure", a31, a32, cnt30)
			fmt.Println("case", "ab cd ef")
		case 9223372036854775806, 100:
			ok27 = true
			for i33 := 0; i33 < 3; i33++ {
				v34 := ((^p156_id_int((-2))) &^ ((-1) * i33))
				_ = v34
				v35 := map[int8]int{(-108): 9223372036854775807, 127: 3}
				_ = v35
			}
			fmt.Println("case", "a\tb")
		}
		fmt.Println(any25, v24)
		v23 ^= (any25.(uint) << 0)
		v24 = v24
		L36:
		for i37 := 0; i37 < 0; i37++ {
			var v38 map[string]int16
			_ = v38
			fmt.Println(uint32(p156_id_int32(10)))
			v38 = map[string]int16{"ab cd ef": 32767}
			if true {
				continue L36
			}
		}
		for k39, e40 := range v22 {
			_, _ = k39, e40
			v22 += any25.(string)
			iv26 = func() p156_SumSetter { v, _ := any25.(p156_SumSetter); return v }()
		}
		p156_g1(make(map[int8]int), append([]bool{ok27, ok27, ok27}, (p156_S1{p156_N1: p156_N1(0)} != p156_S1{p156_N1: p156_N1(0)})))
		switch x41 := any25.(type) {
		case p156_N0:
			fmt.Println("is p156_N0", x41)
		case string:
			fmt.Println("is string", x41)
		default:
			fmt.Printf("other %T\n", x41)
		}
		if true {
			v22 = v22
		} else {
			v24.F0 = func() map[string]int {
				if func() bool { v, _ := any25.(bool); return v }() {
					return map[string]int(nil)
				}
				return map[string]int{"a": (-7), "日本語": (-1), "a\tb": 100, "12": 3}
			}()
		}
	})
	p156_run("t2", func() {
		var v42 int32 = func() (r rune) {
			for _, c := range p156_id_string(("hello" + "hello"))[3:] {
				r += c
			}
			return
		}()
		_ = v42
		var v43 p156_S1
		_ = v43
		v44 := (func() int64 {
			if strings.HasPrefix("x\x00y", "a") {
				return int64(p156_id_int32((-2147483647)))
			}
			return 0
		}() - (-6543774763743043820))
		_ = v44
		var v45 uint64 = 0
		_ = v45
		var v46 [4][2]int16 = [4][2]int16{[2]int16{(-32768), 7}, [2]int16{}, [2]int16{}, [2]int16{10}}
		_ = v46
		var any47 any = any(int(5))
		_ = any47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		v43 = v43
		for k50, e51 := range v46 {
			_, _ = k50, e51
			v52, ok53 := any47.(p156_Err)
			fmt.Println("assert", ok53)
			fmt.Println(v52)
			_ = v52
			fmt.Printf("%#v\n", v43)
			var v54 float32 = any47.(float32)
			_ = v54
		}
		ok48 = func() bool {
			if true {
				return func() bool { v, _ := any47.(bool); return v }()
			}
			return (err49 != nil)
		}()
	})
	p156_run("t3", func() {
		var v55 int8 = 2
		_ = v55
		var v56 p156_N0
		_ = v56
		var v57 p156_N1 = p156_N1(254)
		_ = v57
		var v58 int = func() int {
			if false {
				return (v56.Get() * (p156_id_int(1) << 9))
			}
			return strings.Count("a", "")
		}()
		_ = v58
		var any59 any = any((3 & p156_id_uint8(100)))
		_ = any59
		var iv60 p156_Summer = p156_Summer(&p156_S0{F0: map[string]int{"\xff\xfe": 3}, p156_N0: p156_N0("-3")})
		_ = iv60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		fmt.Printf("%d %b %v\n", v58, v57, any59)
		cnt64 := 0
		fn63 := func(d int) int {
			cnt64 += d
			return cnt64
		}
		a65 := fn63(1)
		a66 := fn63(1)
		fmt.Println("closure", a65, a66, cnt64)
		cnt68 := 0
		fn67 := func(d int) int {
			cnt68 += d
			return cnt68
		}
		a69 := fn67(1)
		a70 := fn67(0)
		fmt.Println("closure", a69, a70, cnt68)
		ch71 := make(chan string)
		go func() {
			defer close(ch71)
			for i := 0; i < 2; i++ {
				ch71 <- fmt.Sprintf("%T", p156_S1{F0: 10, p156_N1: p156_N1(7)})
			}
		}()
		for x72 := range ch71 {
			fmt.Println("recv", x72)
		}
	})
}

// seed 157
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p157_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p157_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p157_N0 int32
func (n p157_N0) Get() int { return int(n) * 3 }
func (n *p157_N0) Inc(d int) { *n += p157_N0(d) }
func (n p157_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p157_N1 int
func (n p157_N1) Get() int { return int(n) * 1 }
func (n *p157_N1) Inc(d int) { *n += p157_N1(d) }
func (n p157_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p157_Err struct { Code int; Msg string }
func (e p157_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p157_S0 struct {
	F0 int64
	F1 uint16
}
func (s p157_S0) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p157_S0) Set(v int) { s.F0 = int64(v) }
func (s p157_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p157_S1 struct {
	F0 [4]uint64
	F1 [1]uint
	F2 [1]int32
	p157_N1
}
func (s p157_S1) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p157_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p157_S2 struct {
	F0 uint16
	F1 int16
	F2 int16
	p157_N0
}
func (s p157_S2) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p157_S2) Set(v int) { s.F0 = uint16(v) }
type p157_Getter interface { Get() int }
type p157_Summer interface { Sum() int }
type p157_SumSetter interface {
	p157_Summer
	Set(int)
}
func p157_f0(a0 map[string]int64) [4]uint {
	v1 := uint64(func() int {
		if (a0 == nil) {
			return len(make(map[string]int))
		}
		return 100
	}())
	_ = v1
	v2 := ((((-32767) &^ p157_id_int16(5)) << (0 ^ p157_id_uint32(100))) - ((+p157_id_int16((-2))) & ((-32768) / p157_id_int16(0))))
	_ = v2
	return [4]uint{}
}
func p157_f1(a0 uint64) map[uint16]uint {
	var v3 []p157_S2 = []p157_S2{}
	_ = v3
	v4 := (func() float32 {
		if (1 < a0) {
			return float32(p157_id_uint32(4294967295))
		}
		return float32(p157_id_float32(float32(1.5)))
	}() + (float32(p157_id_int8(5)) * (-p157_id_float32(3.0))))
	_ = v4
	return map[uint16]uint{0: 100, 13: 0, 3: 100}
}
func p157_f2(a0 int8, a1 map[uint16]bool, a2 int8) string {
	var v5 uint8 = 0
	_ = v5
	var v6 float64 = float64(3.0)
	_ = v6
	return strings.TrimSpace(string(rune((+p157_id_int32(0)))))
}
func p157_g0() (p157_S0, error) {
	cnt8 := 0
	fn7 := func(d int) int {
		cnt8 += d
		return cnt8
	}
	a9 := fn7(1)
	a10 := fn7(-3)
	fmt.Println("closure", a9, a10, cnt8)
	if true {
		cnt8 = ((cnt8 | (-5067628294105913045)) ^ (100 + p157_id_int(0)))
	}
	cnt8 = (((-1) + p157_id_int((-9))) ^ (p157_id_int(2) << 5))
	if false {
		return p157_S0{}, p157_Err{8, "bad"}
	}
	return func() p157_S0 {
	if !false {
		return p157_S0{}
	}
	return p157_S0{F0: 1, F1: 3}
}(), nil
}
func p157_g1(a0 uint16) (float64, error) {
	for range "true" {
	}
	for i11 := 0; i11 < 2; i11++ {
		if (true || strings.Contains("a\tb", "l")) {
			var v12 p157_S2 = func() p157_S2 {
				if true {
					return func() p157_S2 {
				if true {
					return p157_S2{F0: 3, F1: (-18), F2: 7, p157_N0: p157_N0(1)}
				}
				return p157_S2{F0: 1, F2: 32766, p157_N0: p157_N0((-1))}
			}()
				}
				return func() p157_S2 {
				if true {
					return p157_S2{F2: (-2)}
				}
				return p157_S2{}
			}()
			}()
			_ = v12
		}
		switch p157_f2(((-2) | p157_id_int8((-127))), map[uint16]bool{10: true}, int8(p157_id_int16(100))) {
		case "true", "\u00e9t\u00e9":
			fmt.Println("case", "日本語")
		case "a":
			cnt14 := 0
			fn13 := func(d int) int {
				cnt14 += d
				return cnt14
			}
			a15 := fn13(1)
			a16 := fn13(0)
			fmt.Println("closure", a15, a16, cnt14)
			cnt18 := 0
			fn17 := func(d int) int {
				cnt18 += d
				return cnt18
			}
			a19 := fn17(1)
			a20 := fn17(-1)
			fmt.Println("closure", a19, a20, cnt18)
			fmt.Println("case", "hello")
			fallthrough
		case "a\tb":
			fmt.Println("case", "\u00e9t\u00e9")
		case "ab cd ef":
			a0++
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
		a0 |= 3
	}
	if !true {
		return float64(0), p157_Err{7, "bad"}
	}
	return (float64(1e10) - (-p157_id_float64(3.0))), nil
}
func p157_g2(a0 float64, a1 uint16, a2 bool) (string, error) {
	a1 = 0
	v21 := p157_Getter(nil)
	_ = v21
	for i22 := 0; i22 < 2; i22++ {
		for range []int{1, 2} {
		}
	}
	if a2 {
		return "", p157_Err{2, "bad"}
	}
	return (string(rune(p157_id_int32(2147483647))) + string(rune(p157_id_int32((-2147483647))))), nil
}
func p157_id_float32(x float32) float32 { return x }
func p157_id_float64(x float64) float64 { return x }
func p157_id_int(x int) int { return x }
func p157_id_int16(x int16) int16 { return x }
func p157_id_int32(x int32) int32 { return x }
func p157_id_int64(x int64) int64 { return x }
func p157_id_int8(x int8) int8 { return x }
func p157_id_string(x string) string { return x }
func p157_id_uint16(x uint16) uint16 { return x }
func p157_id_uint32(x uint32) uint32 { return x }
func p157_id_uint64(x uint64) uint64 { return x }
func p157_id_uint8(x uint8) uint8 { return x }
func p157_main() {
	p157_run("t0", func() {
		v23 := ((p157_N0((-2147483647)) * p157_N0(p157_id_int64((-7)))) &^ p157_N0(100))
		_ = v23
		var v24 p157_SumSetter = p157_SumSetter(nil)
		_ = v24
		var any25 any = any(v24.Sum())
		_ = any25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		fmt.Println(v24)
		var v28 uint16
		_ = v28
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		if !(true || ok26) {
			cnt30 := 0
			fn29 := func(d int) int {
				cnt30 += d
				return cnt30
			}
			a31 := fn29(1)
			a32 := fn29(-1)
			fmt.Println("closure", a31, a32, cnt30)
			if (v24 == nil) {
				v24.Set((cnt30 << 8))
				fmt.Println("sum", v24.Sum())
				mv33 := v23.Get
				fmt.Println("method value", mv33())
				fmt.Println(v28)
			} else {
				v24.Set((-9223372036854775807))
				fmt.Println("sum", v24.Sum())
				v23, v23 = v23, v23
			}
			v34 := []float32{123.456, float32(0.1), float32(0.0), float32(3.0)}
			_ = v34
		}
		_, _ = p157_g1(44274)
		ch35 := make(chan string)
		go func() {
			defer close(ch35)
			for i := 0; i < 1; i++ {
				ch35 <- string(rune(p157_id_int32(2147483647)))
			}
		}()
		for x36 := range ch35 {
			fmt.Println("recv", x36)
		}
		defer fmt.Println("deferred arg", ok26)
		defer func() {
			fmt.Println("deferred closure", ok26)
		}()
		defer fmt.Println("deferred arg", any25)
		defer func() {
			fmt.Println("deferred closure", any25)
		}()
	})
	p157_run("t1", func() {
		var v37 p157_N1
		_ = v37
		var v38 uint = func() uint {
			if ((-p157_id_uint64(0)) == 100) {
				return 5
			}
			return 7
		}()
		_ = v38
		var v39 int = int(p157_id_uint16(0))
		_ = v39
		v40 := int8(func() uint {
			if strings.Contains("", "l") {
				return (+v38)
			}
			return (-v38)
		}())
		_ = v40
		var v41 uint32 = 0
		_ = v41
		var any42 any = any(((-1) - p157_id_int32(2147483647)))
		_ = any42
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
		a48 := fn45(-2)
		fmt.Println("closure", a47, a48, cnt46)
		any42 = any(func() float64 { v, _ := any42.(float64); return v }())
		switch x49 := any42.(type) {
		case p157_S1:
			fmt.Println("is p157_S1", x49)
		case p157_S0:
			fmt.Println("is p157_S0", x49)
		case []int:
			fmt.Println("is []int", x49)
		default:
			fmt.Printf("other %T\n", x49)
		}
		v50, ok51 := any42.(p157_N1)
		fmt.Println("assert", ok51)
		fmt.Println(v50)
		_ = v50
		v52 := (^v41)
		_ = v52
		mv53 := v37.Get
		fmt.Println("method value", mv53())
		fmt.Printf("%d %#v\n", v40, v41)
		var v54 p157_S0 = p157_S0{}
		_ = v54
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		switch x55 := err44.(type) {
		case p157_Summer:
			fmt.Println("is p157_Summer", x55)
		default:
			fmt.Printf("other %T\n", x55)
		}
		fmt.Printf("%t\n", ok43)
		cnt57 := 0
		fn56 := func(d int) int {
			cnt57 += d
			return cnt57
		}
		a58 := fn56(1)
		a59 := fn56(-2)
		fmt.Println("closure", a58, a59, cnt57)
	})
	p157_run("t2", func() {
		var v60 int = 10
		_ = v60
		v61 := []p157_S1{}
		_ = v61
		v62 := [3]p157_S1{p157_S1{F2: [1]int32{}, p157_N1: p157_N1((-9))}, p157_S1{F0: [4]uint64{}, F1: [1]uint{2}, F2: [1]int32{1}, p157_N1: p157_N1((-7))}}
		_ = v62
		var any63 any = any(map[string]int{"x\x00y": (-7), "-3": 13, "ab cd ef": 9223372036854775807, "12": 9223372036854775807})
		_ = any63
		ok64 := false
		_ = ok64
		var err65 error
		_ = err65
		var v66 int = 10
		_ = v66
		switch "hello" {
		case "€", "-3":
			v60 = strings.Count(p157_f2(100, map[uint16]bool{0: false, 10: false, 5: false}, 127), "l")
			fmt.Println("case", "a")
		default:
			fmt.Println("default")
		}
		switch x67 := any63.(type) {
		case *p157_S0:
			fmt.Println("is *p157_S0", x67)
		case []int:
			fmt.Println("is []int", x67)
		default:
			fmt.Printf("other %T\n", x67)
		}
	})
	p157_run("t3", func() {
		var v68 uint16 = 5
		_ = v68
		v69 := p157_S2{F0: 0, F2: 5}
		_ = v69
		v70 := p157_S1{F0: [4]uint64{}, F1: [1]uint{100}, F2: [1]int32{}}
		_ = v70
		var any71 any = any([1]float32{float32(1e-7)})
		_ = any71
		var iv72 p157_Getter = p157_Getter(func() *p157_N0 { v := p157_N0(2147483646); return &v }())
		_ = iv72
		ok73 := false
		_ = ok73
		var err74 error
		_ = err74
		var wg76 sync.WaitGroup
		var mu77 sync.Mutex
		acc78 := 0
		for i := 0; i < 5; i++ {
			wg76.Add(1)
			go func(k int) {
				defer wg76.Done()
				mu77.Lock()
				acc78 += k * k
				mu77.Unlock()
			}(i)
		}
		wg76.Wait()
		fmt.Println("acc", acc78)
		fmt.Println((any71.(float32) * float32(-2.25)))
		if strings.Contains(p157_id_string("héllo")[2:], "l") {
			var v79 int16 = v69.F2
			_ = v79
			v80 := any71.(any)
			_ = v80
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
		}
		v70.p157_N1 = func() p157_N1 {
			if true {
				return p157_N1(9223372036854775807)
			}
			return v70.p157_N1
		}()
		var v81 p157_S2 = v69
		_ = v81
		v81.F1 = 2
		v70.F1 = func() [1]uint { v, _ := any71.([1]uint); return v }()
		switch x82 := err74.(type) {
		case p157_Err:
			fmt.Println("is p157_Err", x82)
		default:
			fmt.Printf("other %T\n", x82)
		}
		if ((true || false) && strings.HasPrefix("a\tb", "a")) {
			v70.F0 = [4]uint64{0}
		}
	})
	p157_run("t4", func() {
		var v83 p157_S0
		_ = v83
		v84 := func() map[int]uint8 {
			if func() bool {
			if strings.HasPrefix("日本語", "a") {
				return (100 > p157_id_uint64(100))
			}
			return !true
		}() {
				return make(map[int]uint8)
			}
			return map[int]uint8(nil)
		}()
		_ = v84
		var v85 int64
		_ = v85
		var v86 int8 = 100
		_ = v86
		var any87 any = any([3]bool{false, true, false})
		_ = any87
		var iv88 p157_Summer = p157_Summer(p157_S2{F0: 7, F1: 100, F2: 32766, p157_N0: p157_N0((-2147483647))})
		_ = iv88
		ok89 := false
		_ = ok89
		var err90 error
		_ = err90
		if any87.(bool) {
			fmt.Printf("%T %+v %T\n", any87, err90, v84)
			n93 := 0
			for range v84 {
				n93++
			}
			fmt.Println("len", n93)
			for k91 := range v84 {
				_ = k91
			}
		} else {
			delete(v84, (-2))
			var v94 int64 = v85
			_ = v94
		}
		if true {
			ok89 = (p157_S1{F0: [4]uint64{}, F1: [1]uint{1}, F2: [1]int32{(-2)}} != p157_S1{F0: [4]uint64{10, 0, 18446744073709551615}, F1: [1]uint{}, F2: [1]int32{5}, p157_N1: p157_N1((-2))})
		} else {
			var v95 p157_S2
			_ = v95
			switch x96 := iv88.(type) {
			case p157_Getter:
				fmt.Println("is p157_Getter")
				_ = x96
			case *p157_S0:
				fmt.Println("is *p157_S0", x96)
			case p157_Summer:
				fmt.Println("is p157_Summer", x96)
			case nil:
				fmt.Println("nil", x96)
			default:
				fmt.Printf("other %T\n", x96)
			}
		}
		var v97 int = (-1)
		_ = v97
		v98, err99 := p157_g2(((float64(1e10) - p157_id_float64(float64(123.456))) * -2.25), (0 &^ uint16(p157_id_int32(1))), false)
		if err99 != nil {
			fmt.Println("error:", err99)
		}
		_ = v98
		v97 = (^(10 * v97))
		cnt101 := 0
		fn100 := func(d int) int {
			cnt101 += d
			return cnt101
		}
		a102 := fn100(1)
		a103 := fn100(-2)
		fmt.Println("closure", a102, a103, cnt101)
		fmt.Println(err99)
		v104 := func() map[bool]p157_S1 {
			if ok89 {
				return map[bool]p157_S1(nil)
			}
			return map[bool]p157_S1{}
		}()
		_ = v104
		fmt.Println(v98, v104, err99)
		any87, any87 = any87, any87
		switch (^p157_id_int(5)) {
		case (-2):
			if true {
				keys105 := make([]int, 0, len(v84))
				for k := range v84 {
					keys105 = append(keys105, k)
				}
				sort.Ints(keys105)
				for _, k := range keys105 {
					fmt.Println(k, v84[k])
				}
			} else {
				me106 := p157_S0.Sum
				fmt.Println("method expr", me106(v83))
			}
			fmt.Println("case", "\xff\xfe")
		case 100:
			fmt.Println(err99)
			fmt.Println("case", "hello")
		default:
			fmt.Println("default")
		}
		v83.Set(iv88.Sum())
	})
}

// seed 158
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p158_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p158_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p158_N0 int
func (n p158_N0) Get() int { return int(n) * 1 }
func (n *p158_N0) Inc(d int) { *n += p158_N0(d) }
func (n p158_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p158_Err struct { Code int; Msg string }
func (e p158_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p158_S0 struct {
	F0 [3]int
	F1 []int32
	F2 uint64
	p158_N0
}
func (s p158_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p158_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p158_S1 struct {
	F0 int16
	F1 p158_N0
	F2 string
	p158_N0
}
func (s p158_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p158_S1) Set(v int) { s.F0 = int16(v) }
type p158_S2 struct {
	F0 int64
}
func (s p158_S2) Sum() int { return int(s.F0) }
func (s *p158_S2) Set(v int) { s.F0 = int64(v) }
type p158_Getter interface { Get() int }
type p158_Summer interface { Sum() int }
type p158_SumSetter interface {
	p158_Summer
	Set(int)
}
func p158_f0(a0 p158_N0, a1 uint64) uint32 {
	var v1 p158_N0 = a0
	_ = v1
	var v2 float32
	_ = v2
	return uint32(uint8(p158_id_uint(18446744073709551615)))
}
func p158_g0(a0 int8, a1 int16, a2 uint16) ([3]uint32, error) {
	fmt.Println(p158_N0((-7)))
	if true {
		return [3]uint32{}, p158_Err{3, "bad"}
	}
	return [3]uint32{2}, nil
}
func p158_g1(a0 [1]uint64) {
	cnt4 := 0
	fn3 := func(d int) int {
		cnt4 += d
		return cnt4
	}
	a5 := fn3(1)
	a6 := fn3(2)
	fmt.Println("closure", a5, a6, cnt4)
	fmt.Println(cnt4, cnt4)
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
	var v7 bool = ((p158_N0(cnt4) % (p158_N0(9223372036854775807) * p158_id_p158_N0(p158_N0((-9223372036854775807))))) != ((p158_N0(10) & p158_id_p158_N0(p158_N0(0))) * p158_N0(7)))
	_ = v7
}
func p158_id_float64(x float64) float64 { return x }
func p158_id_int(x int) int { return x }
func p158_id_int16(x int16) int16 { return x }
func p158_id_int32(x int32) int32 { return x }
func p158_id_int8(x int8) int8 { return x }
func p158_id_p158_N0(x p158_N0) p158_N0 { return x }
func p158_id_string(x string) string { return x }
func p158_id_uint(x uint) uint { return x }
func p158_id_uint16(x uint16) uint16 { return x }
func p158_id_uint32(x uint32) uint32 { return x }
func p158_id_uint64(x uint64) uint64 { return x }
func p158_id_uint8(x uint8) uint8 { return x }
func p158_main() {
	p158_run("t0", func() {
		var v8 map[string][1]string = map[string][1]string{"ab cd ef": [1]string{}}
		_ = v8
		var v9 string = ""
		_ = v9
		var v10 int64
		_ = v10
		var v11 p158_Getter
		_ = v11
		var v12 int = strings.Count(strconv.Quote((v9 + "日本語")), "")
		_ = v12
		var any13 any = any(len(map[string]int{"a": 2, "a\tb": (-2)}))
		_ = any13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		var wg17 sync.WaitGroup
		var mu18 sync.Mutex
		acc19 := 0
		for i := 0; i < 5; i++ {
			wg17.Add(1)
			go func(k int) {
				defer wg17.Done()
				mu18.Lock()
				acc19 += k * k
				mu18.Unlock()
			}(i)
		}
		wg17.Wait()
		fmt.Println("acc", acc19)
		v10 |= v10
		if func() bool {
			if (true && ok14) {
				return func() bool { v, _ := any13.(bool); return v }()
			}
			return (100 == p158_id_int8(0))
		}() {
			cnt21 := 0
			fn20 := func(d int) int {
				cnt21 += d
				return cnt21
			}
			a22 := fn20(1)
			a23 := fn20(1)
			fmt.Println("closure", a22, a23, cnt21)
			keys24 := make([]string, 0, len(v8))
			for k := range v8 {
				keys24 = append(keys24, k)
			}
			sort.Strings(keys24)
			for _, k := range keys24 {
				fmt.Println(k, v8[k])
			}
			var v25 p158_S1
			_ = v25
		} else {
			for c26 := 3; ; c26-- {
				if c26 <= 0 {
					break
				}
				v27 := (func() int64 { v, _ := any13.(int64); return v }() - (-7))
				_ = v27
				v27, v10 = v10, v27
			}
			_, _ = p158_g0(func() int8 { v, _ := any13.(int8); return v }(), ((-27264) * p158_id_int16(32767)), (func() uint16 { v, _ := any13.(uint16); return v }() | uint16(p158_id_uint16(2))))
		}
	})
	p158_run("t1", func() {
		v28 := func() uint64 {
			if false {
				return 2
			}
			return ((2 - p158_id_uint64(6597658603029293677)) - (1 ^ p158_id_uint64(3)))
		}()
		_ = v28
		v29 := []map[uint16]float64{map[uint16]float64{}, map[uint16]float64{0: float64(0.0), 65535: float64(0.1)}, make(map[uint16]float64)}
		_ = v29
		var any30 any = any([3]int32{})
		_ = any30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		switch "a" {
		case "true", "héllo":
			if ok31 {
				fmt.Print(err32, "\n")
				_, _ = p158_g0(126, (32766 ^ p158_id_int16(17)), (^(5 ^ p158_id_uint16(65535))))
			} else {
				if ok31 {
					panic(p158_N0(2))
				}
			}
			switch x33 := err32.(type) {
			case p158_Summer:
				fmt.Println("is p158_Summer", x33)
			case p158_Err:
				fmt.Println("is p158_Err", x33)
			case nil:
				fmt.Println("nil", x33)
			default:
				fmt.Printf("other %T\n", x33)
			}
			fmt.Println("case", "hello")
		case "\u00e9t\u00e9":
			v34 := [1]float64{-2.25}
			_ = v34
			fmt.Println("case", "\xff\xfe")
		case "a\tb":
			var v35 p158_S1
			_ = v35
			fmt.Println(int(100))
			fmt.Println("case", "\xff\xfe")
		case "日本語":
			_, _ = p158_g0(100, any30.(int16), 3)
			fmt.Println("case", "€")
			fallthrough
		default:
			fmt.Println("default")
		}
		fmt.Println(err32)
		if func() bool { v, _ := any30.(bool); return v }() {
			panic(fmt.Errorf("wrapped: %w", p158_Err{1, "x"}))
		}
		v29 = make([]map[uint16]float64, 0, 0)
		ch36 := make(chan string)
		go func() {
			defer close(ch36)
			for i := 0; i < 1; i++ {
				ch36 <- `raw\n`
			}
		}()
		for x37 := range ch36 {
			fmt.Println("recv", x37)
		}
		if strings.HasPrefix("-3", "a") {
			panic(p158_N0((-7)))
		}
		v38, err39 := p158_g0(2, (1 % int16(p158_id_uint8(0))), 0)
		if err39 != nil {
			fmt.Println("error:", err39)
		}
		_ = v38
		v28++
	})
	p158_run("t2", func() {
		var v40 p158_N0 = p158_N0(9223372036854775806)
		_ = v40
		v41 := p158_S0{F0: [3]int{(-9223372036854775808)}, F2: 18446744073709551614, p158_N0: p158_N0(5)}
		_ = v41
		var any42 any = any(map[string]float64{"ab cd ef": 3.0})
		_ = any42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		v45 := [2]float64{}
		_ = v45
		v46 := [2]float32{1e10, 7.0}
		_ = v46
		fmt.Println(ok43)
		var v47 p158_Getter = p158_Getter(func() *p158_N0 { v := p158_N0(1); return &v }())
		_ = v47
		fmt.Print(any42, "\n")
		cnt49 := 0
		fn48 := func(d int) int {
			cnt49 += d
			return cnt49
		}
		a50 := fn48(1)
		a51 := fn48(1)
		fmt.Println("closure", a50, a51, cnt49)
		fmt.Println(v46, v46, v40)
		any42 = any(bool(false))
		v46[p158_id_int(2)] = 3.0
		cnt49 = 9223372036854775806
	})
	p158_run("t3", func() {
		var v52 uint16
		_ = v52
		v53 := (func() (r rune) {
			for _, c := range "a\tb" {
				r += c
			}
			return
		}() + (int32(p158_id_int(14)) + 100))
		_ = v53
		var any54 any = any(p158_S1{F0: 7, F2: "日本語", p158_N0: p158_N0(9223372036854775807)})
		_ = any54
		var iv55 p158_Getter = p158_Getter(func() *p158_N0 { v := p158_N0(0); return &v }())
		_ = iv55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		cnt59 := 0
		fn58 := func(d int) int {
			cnt59 += d
			return cnt59
		}
		a60 := fn58(1)
		a61 := fn58(1)
		fmt.Println("closure", a60, a61, cnt59)
		for c62 := 3; ; c62-- {
			if c62 <= 0 {
				break
			}
			fmt.Printf("%#v %+v\n", v52, err57)
			if ok56 {
			}
			cnt64 := 0
			fn63 := func(d int) int {
				cnt64 += d
				return cnt64
			}
			a65 := fn63(1)
			a66 := fn63(-3)
			fmt.Println("closure", a65, a66, cnt64)
		}
		var wg68 sync.WaitGroup
		var mu69 sync.Mutex
		acc70 := 0
		for i := 0; i < 2; i++ {
			wg68.Add(1)
			go func(k int) {
				defer wg68.Done()
				mu69.Lock()
				acc70 += k * k
				mu69.Unlock()
			}(i)
		}
		wg68.Wait()
		fmt.Println("acc", acc70)
		res71 := make(chan int, 1)
		go func() { res71 <- (9223372036854775806 - p158_id_int(7)) }()
		select {
		case v := <-res71:
			fmt.Println("select", v)
		}
		v72, err73 := p158_g0(((10 &^ p158_id_int8((-7))) >> uint8(p158_id_uint32(1))), func() int16 {
			if false {
				return (p158_id_int16((-32768)) << 6)
			}
			return (^p158_id_int16(7))
		}(), 100)
		if err73 != nil {
			fmt.Println("error:", err73)
		}
		_ = v72
		for i74 := 0; i74 < 3; i74++ {
			fmt.Printf("%v %d %T\n", any54, i74, err57)
			err57 = err57
			var v75 int64 = (-1)
			_ = v75
		}
		cnt59 &= (len(p158_id_string(`raw\n`)) << (0 + p158_id_uint32(0)))
		defer fmt.Println("deferred arg", v72)
		defer func() {
			fmt.Println("deferred closure", v72)
		}()
		fmt.Print(any54, "\n")
		err57, err73 = err73, err57
	})
	p158_run("t4", func() {
		var v76 int = 9223372036854775806
		_ = v76
		v77 := (strings.Count(("-3" + "a"), "a") + strings.Count(("héllo" + ""), ""))
		_ = v77
		var v78 string
		_ = v78
		var v79 int8 = ((7 & (-p158_id_int8(3))) | func() int8 {
			if strings.HasPrefix(v78, "a") {
				return (-1)
			}
			return (7 + p158_id_int8(1))
		}())
		_ = v79
		var any80 any = any(int8(7))
		_ = any80
		ok81 := false
		_ = ok81
		var err82 error
		_ = err82
		if func() bool {
			if (p158_N0(9223372036854775807) < p158_id_p158_N0(p158_N0(7))) {
				return (any80 == any80)
			}
			return (true && ok81)
		}() {
			fmt.Println(p158_S1{F0: (-11056), F2: "héllo"})
			v79, v79 = v79, v79
			v77 = ((v76 - 1) - int(p158_id_uint(0)))
		} else {
			fmt.Printf("%x\n", v78)
		}
		var v83 int = func() int {
			if ok81 {
				return 7
			}
			return (func() int { v, _ := any80.(int); return v }() - v77)
		}()
		_ = v83
		var v84 [1]uint = [1]uint{0}
		_ = v84
		var v85 int
		_ = v85
		fmt.Println(v85)
		v77 -= strings.Count(strconv.Quote(v78), "é")
		ch86 := make(chan string)
		go func() {
			defer close(ch86)
			for i := 0; i < 3; i++ {
				ch86 <- "héllo"
			}
		}()
		for x87 := range ch86 {
			fmt.Println("recv", x87)
		}
		for k88, e89 := range v84 {
			_, _ = k88, e89
			cnt91 := 0
			fn90 := func(d int) int {
				cnt91 += d
				return cnt91
			}
			a92 := fn90(1)
			a93 := fn90(3)
			fmt.Println("closure", a92, a93, cnt91)
			var v94 float64
			_ = v94
			v85 &= cnt91
			if true {
				panic(7)
			}
		}
	})
}

// seed 159
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p159_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p159_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p159_N0 int32
func (n p159_N0) Get() int { return int(n) * 8 }
func (n *p159_N0) Inc(d int) { *n += p159_N0(d) }
func (n p159_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p159_N1 int32
func (n p159_N1) Get() int { return int(n) * 9 }
func (n *p159_N1) Inc(d int) { *n += p159_N1(d) }
func (n p159_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p159_Err struct { Code int; Msg string }
func (e p159_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p159_S0 struct {
	F0 float64
	F1 int16
	F2 bool
	p159_N1
}
func (s p159_S0) Sum() int { return int(s.F1) }
func (s *p159_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p159_S1 struct {
	F0 []int
	F1 p159_S0
	p159_N1
}
func (s p159_S1) Sum() int { return len(s.F0) + int(s.p159_N1) }
func (s *p159_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p159_Getter interface { Get() int }
type p159_Summer interface { Sum() int }
type p159_SumSetter interface {
	p159_Summer
	Set(int)
}
func p159_f0(a0 float64) p159_N0 {
	var v1 p159_N0
	_ = v1
	return (v1 << 12)
}
func p159_g0(a0 p159_S1) {
	a0.F1 = p159_S0{F0: float64(123.456), F1: 32766, p159_N1: p159_N1(1)}
}
func p159_g1(a0 uint8, a1 p159_N0) {
	fmt.Printf("%v %x %v\n", a1, a1, a0)
	switch strings.Join(strings.Fields("\u00e9t\u00e9"), ",") {
	case "a\tb", "12":
		var v2 int32 = ((-2147483648) / func() int32 {
			if (false != p159_id_bool(true)) {
				return (^p159_id_int32(7))
			}
			return 2147483647
		}())
		_ = v2
		fmt.Println("case", "a")
	}
	if (strings.Contains("12", "l") || false) {
		var v3 string
		_ = v3
		switch "" {
		case "12", "\u00e9t\u00e9":
			fmt.Println(p159_S1{F0: []int{9223372036854775807, 10}, F1: p159_S0{}, p159_N1: p159_N1((-2147483648))})
			fmt.Println("case", `raw\n`)
		case "Go":
			fmt.Println("case", "hello")
		default:
			fmt.Println("default")
		}
		var v4 float64 = -0.5
		_ = v4
	}
	a0 = a0
	a0 >>= 7
	a0 ^= 255
}
func p159_id_bool(x bool) bool { return x }
func p159_id_float64(x float64) float64 { return x }
func p159_id_int16(x int16) int16 { return x }
func p159_id_int32(x int32) int32 { return x }
func p159_id_int64(x int64) int64 { return x }
func p159_id_p159_N1(x p159_N1) p159_N1 { return x }
func p159_id_string(x string) string { return x }
func p159_id_uint(x uint) uint { return x }
func p159_id_uint64(x uint64) uint64 { return x }
func p159_main() {
	p159_run("t0", func() {
		var v5 p159_S1 = func() p159_S1 {
			if (("true" + "ab cd ef") != p159_id_string("12")) {
				return func() p159_S1 {
			if strings.HasPrefix("x\x00y", "a") {
				return p159_S1{F0: []int(nil), F1: p159_S0{F0: 1.5, F1: 5, F2: true}, p159_N1: p159_N1(3)}
			}
			return p159_S1{}
		}()
			}
			return p159_S1{F0: []int{2, (-9223372036854775808)}, F1: p159_S0{F0: 123.456, F1: (-32768), F2: false, p159_N1: p159_N1(100)}}
		}()
		_ = v5
		v6 := (float64(123.456) + ((0.0 - p159_id_float64(float64(1e-7))) + (1e10 * p159_id_float64(3.0))))
		_ = v6
		var v7 int
		_ = v7
		var any8 any = any(string(rune(p159_id_int32(2147483647))))
		_ = any8
		var iv9 p159_Summer = p159_Summer(&p159_S1{F0: []int(nil), F1: p159_S0{F0: float64(0.0), F2: false, p159_N1: p159_N1(2147483647)}, p159_N1: p159_N1(1)})
		_ = iv9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		for i12 := 0; i12 < 3; i12++ {
			v6 *= (v6 + func() float64 { v, _ := any8.(float64); return v }())
			if (ok10 && false) {
				panic(true)
			}
			var v13 int8 = int8(((4 | p159_id_int32((-1))) &^ func() int32 { v, _ := any8.(int32); return v }()))
			_ = v13
		}
		for c14 := 3; ; c14-- {
			if c14 <= 0 {
				break
			}
			v5 = v5
			switch x15 := err11.(type) {
			case error:
				fmt.Println("is error", x15)
			case p159_Summer:
				fmt.Println("is p159_Summer", x15)
			case p159_SumSetter:
				fmt.Println("is p159_SumSetter", x15)
			case nil:
				fmt.Println("nil", x15)
			default:
				fmt.Printf("other %T\n", x15)
			}
		}
		v16 := int((+p159_id_uint64(8146374947193951266)))
		_ = v16
	})
	p159_run("t1", func() {
		var v17 p159_N0
		_ = v17
		var v18 uint64 = 100
		_ = v18
		var any19 any = any(p159_S0{F0: float64(-2.25), F1: 7, F2: true, p159_N1: p159_N1((-2147483648))})
		_ = any19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		v22 := [3]int16{(-32768), 32766}
		_ = v22
		v18 ^= ((v18 * v18) % (v18 / v18))
		v23 := map[string][]int64{"\u00e9t\u00e9": []int64{(-7)}, "hello": []int64{(-9223372036854775807), (-7), 100}}
		_ = v23
		L24:
		for c25 := 0; ; c25-- {
			if c25 <= 0 {
				break
			}
			err21 = err21
			switch x26 := any19.(type) {
			case int:
				fmt.Println("is int", x26)
			default:
				fmt.Printf("other %T\n", x26)
			}
			v23["héllo"] = []int64{100, (-9223372036854775807)}
			if true {
				continue L24
			}
		}
		if (v17.Get() >= 5) {
			cnt28 := 0
			fn27 := func(d int) int {
				cnt28 += d
				return cnt28
			}
			a29 := fn27(1)
			a30 := fn27(1)
			fmt.Println("closure", a29, a30, cnt28)
		}
		me31 := p159_N0.Get
		fmt.Println("method expr", me31(v17))
		L32:
		for k33, e34 := range v22 {
			_, _ = k33, e34
			if true {
				break 
			}
			v18 = (v18 & any19.(uint64))
			v17 -= v17
			if true {
				continue L32
			}
		}
		v35 := [1]p159_Getter{}
		_ = v35
		fmt.Println(any19.(int16))
		cnt37 := 0
		fn36 := func(d int) int {
			cnt37 += d
			return cnt37
		}
		a38 := fn36(1)
		a39 := fn36(-2)
		fmt.Println("closure", a38, a39, cnt37)
		if any19.(bool) {
			if (any19 == any19) {
				v17 = p159_N0((-3))
				v18 = func() uint64 {
					if ok20 {
						return (v18 * v18)
					}
					return (v18 << 1)
				}()
				delete(v23, "a")
			} else {
				v17.Inc(cnt37)
			}
			mv40 := v17.Get
			fmt.Println("method value", mv40())
		} else {
			cnt42 := 0
			fn41 := func(d int) int {
				cnt42 += d
				return cnt42
			}
			a43 := fn41(1)
			a44 := fn41(-2)
			fmt.Println("closure", a43, a44, cnt42)
			if !(cnt37 <= cnt42) {
				v17 |= (-(v17 << 1))
			}
		}
	})
	p159_run("t2", func() {
		v45 := map[string]int{}
		_ = v45
		v46 := func() int32 {
			if (strings.HasPrefix("ab cd ef", "a") || (p159_N1((-2)) != p159_id_p159_N1(p159_N1(0)))) {
				return func() int32 {
			if false {
				return ((-2147483647) - p159_id_int32((-2)))
			}
			return (5 + p159_id_int32(7))
		}()
			}
			return ((5 * p159_id_int32(2)) | (p159_id_int32(2147483647) >> 1))
		}()
		_ = v46
		v47 := map[bool]int32{false: 2}
		_ = v47
		var v48 []int64 = append(make([]int64, 0, 1), ((0 | p159_id_int64((-9223372036854775808))) - (100 + p159_id_int64((-2)))))
		_ = v48
		var any49 any = any(v46)
		_ = any49
		var iv50 p159_Summer = p159_Summer(&p159_S0{F0: float64(1e-7), F1: (-32768)})
		_ = iv50
		ok51 := false
		_ = ok51
		var err52 error
		_ = err52
		cnt54 := 0
		fn53 := func(d int) int {
			cnt54 += d
			return cnt54
		}
		a55 := fn53(1)
		a56 := fn53(-1)
		fmt.Println("closure", a55, a56, cnt54)
		v45, v45 = v45, v45
		if any49.(bool) {
			panic(fmt.Errorf("wrapped: %w", p159_Err{1, "x"}))
		}
		v47[false] >>= 3
		err52, err52 = err52, err52
		cnt54++
		v57 := func() p159_Summer {
			if (fmt.Sprintf("%v|%+v", float32(7.0), float32(7.0)) == strings.ToUpper("ab cd ef")) {
				return p159_Summer(&p159_S0{F0: float64(123.456), F1: 100, F2: true, p159_N1: p159_N1(5)})
			}
			return p159_Summer(&p159_S0{})
		}()
		_ = v57
	})
}

// seed 160
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p160_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p160_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p160_N0 int64
func (n p160_N0) Get() int { return int(n) * 6 }
func (n *p160_N0) Inc(d int) { *n += p160_N0(d) }
func (n p160_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p160_Err struct { Code int; Msg string }
func (e p160_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p160_S0 struct {
	F0 string
}
func (s p160_S0) Sum() int { return len(s.F0) }
func (s *p160_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p160_S1 struct {
	F0 uint8
	F1 [4]int32
	F2 uint16
	p160_S0
}
func (s p160_S1) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p160_S1) Set(v int) { s.F0 = uint8(v) }
type p160_S2 struct {
	F0 int16
	F1 uint64
	p160_S1
}
func (s p160_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p160_S2) Set(v int) { s.F0 = int16(v) }
type p160_Getter interface { Get() int }
type p160_Summer interface { Sum() int }
type p160_SumSetter interface {
	p160_Summer
	Set(int)
}
func p160_f0(a0 int) int {
	v1 := p160_S1{F0: 10, F1: [4]int32{(-2), (-2), 7, 0}, p160_S0: p160_S0{F0: "x\x00y"}}
	_ = v1
	v2 := (uint((5 &^ p160_id_uint64(0))) * (-p160_id_uint(0)))
	_ = v2
	var v3 int32
	_ = v3
	return func() int {
	if ((1e-7 / p160_id_float64(float64(1.5))) > (float64(7.0) / p160_id_float64(float64(123.456)))) {
		return (a0 - (p160_id_int(3) << 9))
	}
	return strings.Count(string([]uint8{77, 0}), "a")
}()
}
func p160_f1() p160_S0 {
	return p160_S0{F0: `raw\n`}
}
func p160_g0(a0 p160_S2, a1 uint16) ([]uint32, error) {
	var v4 uint64
	_ = v4
	me5 := p160_S2.Sum
	fmt.Println("method expr", me5(a0))
	a0.F0 = (a0.F0 * (-7))
	if strings.Contains("-3", "l") {
		return []uint32(nil), p160_Err{9, "bad"}
	}
	return []uint32{3, 100, 5}, nil
}
func p160_g1(a0 p160_S2, a1 uint8) (map[string]int, error) {
	cnt7 := 0
	fn6 := func(d int) int {
		cnt7 += d
		return cnt7
	}
	a8 := fn6(1)
	a9 := fn6(-2)
	fmt.Println("closure", a8, a9, cnt7)
	if strings.HasPrefix("héllo", "a") {
		return map[string]int(nil), p160_Err{3, "bad"}
	}
	return map[string]int{"héllo": (-1), "-3": (-9223372036854775808), `raw\n`: 2}, nil
}
func p160_id_float32(x float32) float32 { return x }
func p160_id_float64(x float64) float64 { return x }
func p160_id_int(x int) int { return x }
func p160_id_int64(x int64) int64 { return x }
func p160_id_int8(x int8) int8 { return x }
func p160_id_p160_N0(x p160_N0) p160_N0 { return x }
func p160_id_uint(x uint) uint { return x }
func p160_id_uint32(x uint32) uint32 { return x }
func p160_id_uint64(x uint64) uint64 { return x }
func p160_id_uint8(x uint8) uint8 { return x }
func p160_main() {
	p160_run("t0", func() {
		v10 := (uint8(int16(p160_id_uint8(0))) + (3 % p160_id_uint8(7)))
		_ = v10
		v11 := p160_S1{F1: [4]int32{7, 2, 10, 2}, F2: 10}
		_ = v11
		var v12 p160_S1 = v11
		_ = v12
		var any13 any = any([2]int64{7})
		_ = any13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		ok14 = ok14
		fmt.Printf("%+v\n", err15)
		fmt.Println(err15, v12, ok14)
		fmt.Println(err15, err15, v11)
		fmt.Printf("%d %v\n", v10, any13)
		if (func() p160_S1 { v, _ := any13.(p160_S1); return v }() != v12) {
			v12 = v11
			v16 := (float64(float32(p160_id_float32(float32(123.456)))) * -2.25)
			_ = v16
		} else {
			fmt.Println([1]uint{})
			var v17 uint32 = 0
			_ = v17
		}
		v12.F0 = ((v10 & v10) ^ (v10 * v10))
		fmt.Println(make(map[string]uint64))
	})
	p160_run("t1", func() {
		var v18 p160_S0
		_ = v18
		var v19 uint32 = ((-p160_id_uint32(7)) ^ ((p160_id_uint32(5) << 68) * (1 | p160_id_uint32(5))))
		_ = v19
		var any20 any = any(string("\u00e9t\u00e9"))
		_ = any20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		fmt.Println([1]int8{5})
		v18 = v18
		any20 = any(uint16(p160_id_uint64(7)))
		if (any20 == any20) {
			panic("x\x00y")
		}
		v23 := (func() uint { v, _ := any20.(uint); return v }() + func() uint { v, _ := any20.(uint); return v }())
		_ = v23
		cnt25 := 0
		fn24 := func(d int) int {
			cnt25 += d
			return cnt25
		}
		a26 := fn24(1)
		a27 := fn24(2)
		fmt.Println("closure", a26, a27, cnt25)
		v28 := int((any20.(int8) + 7))
		_ = v28
		if func() bool { v, _ := any20.(bool); return v }() {
			panic("\xff\xfe")
		}
		mv29 := v18.Sum
		fmt.Println("method value", mv29())
	})
	p160_run("t2", func() {
		var v30 uint
		_ = v30
		var v31 int64
		_ = v31
		var v32 int8
		_ = v32
		v33 := p160_S0{F0: "-3"}
		_ = v33
		var v34 string = "Go"
		_ = v34
		var any35 any = any(p160_S1{F0: 191, F1: [4]int32{}, F2: 65535, p160_S0: p160_S0{}})
		_ = any35
		ok36 := false
		_ = ok36
		var err37 error
		_ = err37
		println(v31, v32)
		var v38 p160_N0 = p160_N0(9223372036854775806)
		_ = v38
	})
	p160_run("t3", func() {
		var v39 uint16
		_ = v39
		v40 := [4][]uint{[]uint{}, []uint{0, 0, 5}}
		_ = v40
		var any41 any = any(make(map[int8]float64))
		_ = any41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		cnt45 := 0
		fn44 := func(d int) int {
			cnt45 += d
			return cnt45
		}
		a46 := fn44(1)
		a47 := fn44(-2)
		fmt.Println("closure", a46, a47, cnt45)
		cnt49 := 0
		fn48 := func(d int) int {
			cnt49 += d
			return cnt49
		}
		a50 := fn48(1)
		a51 := fn48(0)
		fmt.Println("closure", a50, a51, cnt49)
		if (any41 == any41) {
			var v52 [3][]uint8 = [3][]uint8{[]uint8(nil)}
			_ = v52
			var v53 int8 = 3
			_ = v53
		} else {
			L54:
			for i55 := 0; i55 < 2; i55++ {
				err43 = any41.(error)
				ok42 = (any41 == any(p160_S0{F0: "héllo"}))
				if false {
					continue L54
				}
			}
		}
		fmt.Printf("%v %o\n", any41, cnt49)
		var wg57 sync.WaitGroup
		var mu58 sync.Mutex
		acc59 := 0
		for i := 0; i < 4; i++ {
			wg57.Add(1)
			go func(k int) {
				defer wg57.Done()
				mu58.Lock()
				acc59 += k * k
				mu58.Unlock()
			}(i)
		}
		wg57.Wait()
		fmt.Println("acc", acc59)
		v60, err61 := p160_g1(p160_S2{}, 7)
		if err61 != nil {
			fmt.Println("error:", err61)
		}
		_ = v60
		fmt.Println(err61, v60, cnt45)
		var v62 p160_N0 = p160_N0((-2))
		_ = v62
	})
	p160_run("t4", func() {
		v63 := func() p160_N0 {
			if strings.Contains(("" + "x\x00y"), "l") {
				return func() p160_N0 {
			if strings.HasPrefix("\xff\xfe", "a") {
				return (p160_id_p160_N0(p160_N0((-1))) >> 23)
			}
			return p160_N0(0)
		}()
			}
			return p160_N0((18446744073709551614 - p160_id_uint64(10)))
		}()
		_ = v63
		var v64 string = fmt.Sprint(map[string]int{"héllo": 6, "hello": 9223372036854775807})
		_ = v64
		var any65 any = any(uint8(p160_id_int64(0)))
		_ = any65
		var iv66 p160_SumSetter = p160_SumSetter(&p160_S2{})
		_ = iv66
		ok67 := false
		_ = ok67
		var err68 error
		_ = err68
		_, _ = p160_g0(p160_S2{F1: 1}, 0)
		ch69 := make(chan int)
		go func() {
			defer close(ch69)
			for i := 0; i < 1; i++ {
				ch69 <- p160_f0(7)
			}
		}()
		for x70 := range ch69 {
			fmt.Println("recv", x70)
		}
		if (float64(1.5) < p160_id_float64(float64(7.0))) {
			panic(p160_Err{1, "12"})
		}
	})
}

func main() {
	p151_main()
	p152_main()
	p153_main()
	p154_main()
	p155_main()
	p156_main()
	p157_main()
	p158_main()
	p159_main()
	p160_main()
}
