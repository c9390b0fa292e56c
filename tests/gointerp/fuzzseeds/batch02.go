// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 21 to 30), run one after another.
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

// seed 21
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p21_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p21_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p21_N0 string
func (n p21_N0) Get() int { return len(n) * 7 }
func (n *p21_N0) Inc(d int) { *n += p21_N0(fmt.Sprint(d)) }
func (n p21_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p21_Err struct { Code int; Msg string }
func (e p21_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p21_S0 struct {
	F0 p21_N0
	F1 float64
}
func (s p21_S0) Sum() int { return len(s.F0) }
func (s *p21_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p21_S1 struct {
	F0 p21_N0
	F1 int
	F2 uint16
}
func (s p21_S1) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p21_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p21_S2 struct {
	F0 int
	F1 p21_S0
}
func (s p21_S2) Sum() int { return int(s.F0) }
func (s *p21_S2) Set(v int) { s.F0 = int(v) }
type p21_S3 struct {
	F0 string
	F1 int16
	F2 int
	p21_S1
}
func (s p21_S3) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p21_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p21_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p21_Getter interface { Get() int }
type p21_Summer interface { Sum() int }
type p21_SumSetter interface {
	p21_Summer
	Set(int)
}
func p21_f0(a0 map[string]uint8, a1 int16, a2 float64) p21_S3 {
	var v1 int64 = ((-(^p21_id_int64(0))) & int64(((-2147483648) + p21_id_int32((-2)))))
	_ = v1
	return p21_S3{F0: "12", F1: 100, F2: 1669777116279510654, p21_S1: p21_S1{F1: (-7944364201423456022), F2: 0}}
}
func p21_g0(a0 uint16, a1 int16) {
	if strings.HasPrefix("Go", "a") {
		panic(true)
	}
	if ((14254967303768798171 * p21_id_uint64(0)) >= (5 * p21_id_uint64(0))) {
		defer fmt.Println("deferred arg", a0)
		defer func() {
			fmt.Println("deferred closure", a0)
		}()
		switch func() int {
			if (true && false) {
				return (p21_id_int(9223372036854775807) << 5)
			}
			return (3 % p21_id_int(19))
		}() {
		case (-9223372036854775808):
			fmt.Println("case", "-3")
		case (-9223372036854775807):
			fmt.Println(a0)
			var v2 uint16 = func() uint16 {
				if (strings.Contains("€", "l") && true) {
					return (^p21_id_uint16(34366))
				}
				return (p21_id_uint16(0) << (18446744073709551614 * p21_id_uint64(2)))
			}()
			_ = v2
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
	}
	if (float64(-0.5) >= p21_id_float64(float64(7.0))) {
		panic("a\tb")
	}
	switch func() int8 {
		if true {
			return 2
		}
		return (0 + p21_id_int8((-2)))
	}() {
	case (-128), 126:
		a1 = (a1 + 32421)
		defer fmt.Println("deferred arg", a1)
		defer func() {
			fmt.Println("deferred closure", a1)
		}()
		fmt.Println("case", "日本語")
	default:
		fmt.Println("default")
	}
	a0 = (0 - (a0 + a0))
	fmt.Printf("%x %x %d\n", a1, a0, a1)
}
func p21_g1() {
	if ((p21_S1{F0: p21_N0("x\x00y"), F1: 10} != p21_S1{F0: p21_N0("\u00e9t\u00e9"), F1: 7, F2: 100}) == strings.HasPrefix("\u00e9t\u00e9", "a")) {
		for range "\u00e9t\u00e9" {
		}
		if strings.Contains(fmt.Sprintf("%T", uint8(14)), "l") {
		}
	}
}
func p21_g2(a0 float64, a1 int, a2 string) (map[string]uint16, error) {
	fmt.Println(a2)
	if strings.Contains(a2, "l") {
		return map[string]uint16(nil), p21_Err{2, "bad"}
	}
	return map[string]uint16{"true": 0, "日本語": 1, "\u00e9t\u00e9": 1, "hello": 0}, nil
}
func p21_id_float32(x float32) float32 { return x }
func p21_id_float64(x float64) float64 { return x }
func p21_id_int(x int) int { return x }
func p21_id_int16(x int16) int16 { return x }
func p21_id_int32(x int32) int32 { return x }
func p21_id_int64(x int64) int64 { return x }
func p21_id_int8(x int8) int8 { return x }
func p21_id_uint16(x uint16) uint16 { return x }
func p21_id_uint32(x uint32) uint32 { return x }
func p21_id_uint64(x uint64) uint64 { return x }
func p21_main() {
	p21_run("t0", func() {
		var v3 p21_S1
		_ = v3
		var v4 map[int8]int = map[int8]int{(-127): 0, (-128): (-9223372036854775807), 100: 7, (-7): 1}
		_ = v4
		var v5 int = len((fmt.Sprint(int32(0)) + ("\xff\xfe" + "")))
		_ = v5
		var any6 any = any(string(rune(p21_id_int32(2))))
		_ = any6
		ok7 := false
		_ = ok7
		var err8 error
		_ = err8
		me9 := p21_S1.Sum
		fmt.Println("method expr", me9(v3))
		v4[(-1)] -= any6.(int)
		v10, err11 := p21_g2((-(3.0 / p21_id_float64(7.0))), func() int {
			if true {
				return v4[7]
			}
			return (2 - v5)
		}(), string([]int32{}))
		if err11 != nil {
			fmt.Println("error:", err11)
		}
		_ = v10
		if false {
			panic(p21_Err{6, "a\tb"})
		}
		switch x12 := err11.(type) {
		case p21_Summer:
			fmt.Println("is p21_Summer", x12)
		case p21_Getter:
			fmt.Println("is p21_Getter")
			_ = x12
		case error:
			fmt.Println("is error", x12)
		default:
			fmt.Printf("other %T\n", x12)
		}
		v10[""] *= 11
		switch func() string { v, _ := any6.(string); return v }() {
		case "日本語":
			err11 = error(p21_Err{})
			v10 = map[string]uint16{"Go": 0, "\u00e9t\u00e9": 7}
			fmt.Println("case", "Go")
		case "hello":
			fmt.Println("case", "")
		case "-3":
			fmt.Println("case", "a\tb")
		case "true":
			v10 = v10
			if (err8 == nil) {
				v3.Set((v5 & (-2)))
				keys13 := make([]string, 0, len(v10))
				for k := range v10 {
					keys13 = append(keys13, k)
				}
				sort.Strings(keys13)
				for _, k := range keys13 {
					fmt.Println(k, v10[k])
				}
				cnt15 := 0
				fn14 := func(d int) int {
					cnt15 += d
					return cnt15
				}
				a16 := fn14(1)
				a17 := fn14(-3)
				fmt.Println("closure", a16, a17, cnt15)
			}
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
	})
	p21_run("t1", func() {
		v18 := strings.Count((string([]uint8{}) + ("日本語" + "")), "a")
		_ = v18
		v19 := v18
		_ = v19
		var v20 p21_N0 = p21_N0("ab cd ef")
		_ = v20
		var any21 any = any(uint64(0))
		_ = any21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		fmt.Printf("%v %v\n", ok22, ok22)
		for k24, e25 := range v20 {
			_, _ = k24, e25
			err23, err23 = err23, err23
			v20.Inc((-v18))
			switch (-1) {
			case (-5), 3:
				mv26 := v20.Get
				fmt.Println("method value", mv26())
				me27 := p21_N0.Get
				fmt.Println("method expr", me27(v20))
				fmt.Println("case", "\xff\xfe")
				fallthrough
			case 7, 12:
				any21 = any(p21_N0("a\tb"))
				fmt.Println("case", "\xff\xfe")
				fallthrough
			case 127:
				e25 = e25
				v20.Inc(v20.Get())
				fmt.Println("case", "-3")
			case 10:
				fmt.Println("case", "日本語")
				fallthrough
			default:
				fmt.Println("default")
			}
		}
		for k28, e29 := range v20 {
			_, _ = k28, e29
			fmt.Printf("%+v\n", v18)
			var v30 int32 = func() (r rune) {
				for _, c := range string([]int32{}) {
					r += c
				}
				return
			}()
			_ = v30
			L31:
			for c32 := 2; ; c32-- {
				if c32 <= 0 {
					break
				}
				err23, err23 = err23, err23
				any21 = func() any { v, _ := any21.(any); return v }()
				if true {
					continue L31
				}
			}
			v19 = (v18 ^ v18)
		}
		v33, err34 := p21_g2(func() float64 {
			if false {
				return -2.25
			}
			return (-p21_id_float64(123.456))
		}(), strings.Count(func() string { v, _ := any21.(string); return v }(), ""), `raw\n`)
		if err34 != nil {
			fmt.Println("error:", err34)
		}
		_ = v33
		cnt36 := 0
		fn35 := func(d int) int {
			cnt36 += d
			return cnt36
		}
		a37 := fn35(1)
		a38 := fn35(2)
		fmt.Println("closure", a37, a38, cnt36)
		cnt40 := 0
		fn39 := func(d int) int {
			cnt40 += d
			return cnt40
		}
		a41 := fn39(1)
		a42 := fn39(0)
		fmt.Println("closure", a41, a42, cnt40)
		cnt36 &= 10
		for k43, e44 := range v20 {
			_, _ = k43, e44
			keys45 := make([]string, 0, len(v33))
			for k := range v33 {
				keys45 = append(keys45, k)
			}
			sort.Strings(keys45)
			for _, k := range keys45 {
				fmt.Println(k, v33[k])
			}
			if (err34 != nil) {
				continue 
			}
			fmt.Println(uint32(4294967295))
		}
	})
	p21_run("t2", func() {
		var v46 any = any(uint32(((-4) * p21_id_int64((-1)))))
		_ = v46
		var v47 p21_S0 = p21_S0{F0: p21_N0("Go"), F1: 0.1}
		_ = v47
		v48 := []uint{2, 100, 1, 18446744073709551614}
		_ = v48
		v49 := func() string { v, _ := v46.(string); return v }()
		_ = v49
		var any50 any = any(map[int8]int8{(-7): 0, 1: 107, 9: 126, 5: (-107)})
		_ = any50
		var iv51 p21_SumSetter = p21_SumSetter(&p21_S3{F0: "héllo", F1: 100, F2: (-7), p21_S1: p21_S1{F0: p21_N0("a\tb")}})
		_ = iv51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		switch "a\tb" {
		case "hello", `raw\n`:
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		sub54 := v48[0:1:3]
		fmt.Println("sub", len(sub54), cap(sub54))
		_ = sub54
		v55 := uint16(func() uint {
			if (ok52 && ok52) {
				return 18446744073709551615
			}
			return 2
		}())
		_ = v55
		switch (strings.ToUpper("") + fmt.Sprintf("%#v", uint8(7))) {
		case "hello", "Go":
			fmt.Println("case", "日本語")
		case "12", "ab cd ef":
			for i56 := 0; i56 < 4; i56++ {
				fmt.Printf("%v\n", ok52)
				v48 = func() []uint {
					if func() bool { v, _ := v46.(bool); return v }() {
						return v48
					}
					return make([]uint, 2, 4)
				}()
				fmt.Println(((1 - p21_id_int64((-2))) - (p21_id_int64(100) >> 1)))
			}
			fmt.Println("case", "a\tb")
		default:
			fmt.Println("default")
		}
		iv51.Set((9223372036854775807 % p21_id_int((-9223372036854775807))))
		fmt.Println("sum", iv51.Sum())
		fmt.Printf("%+v\n", err53)
		L57:
		for i58 := 0; i58 < 0; i58++ {
			any50 = any(int8(p21_id_uint32(1)))
			if false {
				continue L57
			}
		}
		p21_g0(func() uint16 { v, _ := v46.(uint16); return v }(), 5)
	})
	p21_run("t3", func() {
		v59 := (int64((+p21_id_uint64(18446744073709551614))) % ((-9223372036854775808) & p21_id_int64((-2))))
		_ = v59
		v60 := v59
		_ = v60
		v61 := [1]int{}
		_ = v61
		v62 := func() string {
			if ((true && true) || false) {
				return string(rune(func() (r rune) {
			for _, c := range "a\tb" {
				r += c
			}
			return
		}()))
			}
			return "héllo"
		}()
		_ = v62
		var any63 any = any(p21_N0("a"))
		_ = any63
		ok64 := false
		_ = ok64
		var err65 error
		_ = err65
		ok64 = any63.(bool)
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		var v66 int = ((-9223372036854775807) &^ p21_id_int(0))
		_ = v66
		v59 -= (-3726018540927906573)
		var v67 map[int8]p21_N0 = map[int8]p21_N0{(-1): p21_N0("true"), 47: p21_N0("a"), (-7): p21_N0("hello"), 7: p21_N0(`raw\n`)}
		_ = v67
		defer fmt.Println("deferred arg", err65)
		defer func() {
			fmt.Println("deferred closure", err65)
		}()
		p21_g0((-any63.(uint16)), (32766 | p21_id_int16((-32767))))
		var v68 float32 = func() float32 {
			if strings.Contains((v62 + v62), "l") {
				return (func() float32 { v, _ := any63.(float32); return v }() + (-2.25 / p21_id_float32(float32(-2.25))))
			}
			return ((float32(1.5) / p21_id_float32(1e-7)) - (float32(-0.5) / p21_id_float32(3.0)))
		}()
		_ = v68
		defer fmt.Println("deferred arg", v60)
		defer func() {
			fmt.Println("deferred closure", v60)
		}()
	})
}

// seed 22
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p22_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p22_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p22_N0 int32
func (n p22_N0) Get() int { return int(n) * 1 }
func (n *p22_N0) Inc(d int) { *n += p22_N0(d) }
func (n p22_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p22_Err struct { Code int; Msg string }
func (e p22_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p22_S0 struct {
	F0 int32
	F1 [3]int16
	p22_N0
}
func (s p22_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.p22_N0) }
func (s *p22_S0) Set(v int) { s.F0 = int32(v) }
type p22_S1 struct {
	F0 int
	F1 [1]int
	F2 p22_S0
	p22_N0
}
func (s p22_S1) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p22_S1) Set(v int) { s.F0 = int(v) }
type p22_S2 struct {
	F0 p22_N0
	F1 []uint32
	F2 bool
	p22_S1
}
func (s p22_S2) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p22_S2) Set(v int) { s.F0 = p22_N0(v) }
func (s p22_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p22_S3 struct {
	F0 int16
	F1 int16
	p22_S1
}
func (s p22_S3) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p22_S3) Set(v int) { s.F0 = int16(v) }
type p22_Getter interface { Get() int }
type p22_Summer interface { Sum() int }
type p22_SumSetter interface {
	p22_Summer
	Set(int)
}
func p22_f0(a0 []uint64, a1 p22_S3, a2 p22_S2) p22_S3 {
	var v1 int = func() int {
		if a2.F2 {
			return 100
		}
		return a1.Sum()
	}()
	_ = v1
	v2 := ((+(^v1)) & (-1))
	_ = v2
	v3 := func() float32 {
		if true {
			return -0.5
		}
		return ((1e-7 + p22_id_float32(float32(1e10))) + (float32(123.456) - p22_id_float32(float32(-0.5))))
	}()
	_ = v3
	return a1
}
func p22_f1(a0 int, a1 p22_N0, a2 map[int]int16) error {
	var v4 string
	_ = v4
	return func() error {
	if (a2 == nil) {
		return error(p22_Err{Code: 0, Msg: "héllo"})
	}
	return error(p22_Err{Code: 5})
}()
}
func p22_f2(a0 p22_N0) map[int]float32 {
	var v5 [1]bool
	_ = v5
	return map[int]float32(nil)
}
func p22_f3() int16 {
	var v6 uint64 = 0
	_ = v6
	return 0
}
func p22_g0() (string, error) {
	var v7 bool = func() bool {
		if (strings.HasPrefix("\u00e9t\u00e9", "a") || (p22_S3{} == p22_S3{F0: 100, p22_S1: p22_S1{F1: [1]int{}, F2: p22_S0{F0: 1, F1: [3]int16{10, 3, 10}, p22_N0: p22_N0((-2))}, p22_N0: p22_N0((-2147483647))}})) {
			return ((true || true) && !true)
		}
		return func() bool {
		if (true && false) {
			return (p22_S3{F1: 5, p22_S1: p22_S1{F0: (-7), F1: [1]int{}, F2: p22_S0{}, p22_N0: p22_N0(7)}} != p22_S3{})
		}
		return !false
	}()
	}()
	_ = v7
	v7 = (v7 || (true && false))
	if true {
		return "", p22_Err{9, "bad"}
	}
	return func() string {
	if (true && false) {
		return ""
	}
	return string(rune(p22_id_int32(2147483647)))
}(), nil
}
func p22_g1(a0 p22_Getter) (map[int8]uint, error) {
	a0 = a0
	for i8 := 0; i8 < 4; i8++ {
		switch x9 := a0.(type) {
		case *p22_N0:
			fmt.Println("is *p22_N0")
			_ = x9
		case p22_SumSetter:
			fmt.Println("is p22_SumSetter", x9)
		case p22_Summer:
			fmt.Println("is p22_Summer", x9)
		default:
			fmt.Printf("other %T\n", x9)
		}
		var v10 int64 = 0
		_ = v10
		_, _ = p22_g0()
	}
	if (true || (3 > p22_id_int(100))) {
		fmt.Println(uint32(0))
		fmt.Println(p22_S2{F0: p22_N0(5), F1: []uint32(nil), F2: true})
		for i11 := 0; i11 < 0; i11++ {
			v12 := p22_Getter(p22_S1{F0: 1, F1: [1]int{}, F2: p22_S0{F0: 5, F1: [3]int16{2, (-2)}}, p22_N0: p22_N0(2147483646)})
			_ = v12
			fmt.Println(i11)
			cnt14 := 0
			fn13 := func(d int) int {
				cnt14 += d
				return cnt14
			}
			a15 := fn13(1)
			a16 := fn13(-3)
			fmt.Println("closure", a15, a16, cnt14)
		}
	}
	if (false || false) {
		return map[int8]uint(nil), p22_Err{8, "bad"}
	}
	return func() map[int8]uint {
	if (false || false) {
		return map[int8]uint{7: 7, 2: 1}
	}
	return make(map[int8]uint)
}(), nil
}
func p22_id_bool(x bool) bool { return x }
func p22_id_float32(x float32) float32 { return x }
func p22_id_float64(x float64) float64 { return x }
func p22_id_int(x int) int { return x }
func p22_id_int16(x int16) int16 { return x }
func p22_id_int32(x int32) int32 { return x }
func p22_id_int64(x int64) int64 { return x }
func p22_id_int8(x int8) int8 { return x }
func p22_id_p22_N0(x p22_N0) p22_N0 { return x }
func p22_id_string(x string) string { return x }
func p22_id_uint32(x uint32) uint32 { return x }
func p22_id_uint64(x uint64) uint64 { return x }
func p22_main() {
	p22_run("t0", func() {
		var v17 float64 = (-(-(0.1 * p22_id_float64(0.0))))
		_ = v17
		var v18 any = any(string("a"))
		_ = v18
		var v19 string
		_ = v19
		var v20 int16 = ((+p22_id_int16(2)) + 32767)
		_ = v20
		var v21 int8
		_ = v21
		var any22 any = any(p22_N0(7))
		_ = any22
		var iv23 p22_Summer = p22_Summer(v18.(p22_S3))
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		fmt.Println(v20, v17)
		v18 = any(p22_S1{F0: (-9223372036854775807), F2: p22_S0{}})
		if (fmt.Sprintf("%#v", p22_S3{F0: 1, F1: 3}) >= ("ab cd ef" + v19)) {
		}
		_, _ = p22_g0()
		_, _ = p22_g0()
		v26, ok27 := err25.(p22_Summer)
		fmt.Println("assert", ok27)
		fmt.Println(v26)
		_ = v26
		if v18.(bool) {
			panic(fmt.Errorf("wrapped: %w", p22_Err{1, "x"}))
		}
		switch x28 := any22.(type) {
		case p22_S2:
			fmt.Println("is p22_S2", x28)
		case p22_N0:
			fmt.Println("is p22_N0", x28)
		case error:
			fmt.Println("is error", x28)
		case p22_SumSetter:
			fmt.Println("is p22_SumSetter", x28)
		default:
			fmt.Printf("other %T\n", x28)
		}
		if (p22_S1{F0: 0, F2: p22_S0{F0: (-7), F1: [3]int16{10, v20, v20}}, p22_N0: p22_N0(7)} != p22_S1{F0: 2, F1: [1]int{}, p22_N0: p22_N0(2147483647)}) {
			panic("a\tb")
		}
		v29, err30 := p22_g1(p22_Getter(p22_S3{F1: (-1), p22_S1: p22_S1{}}))
		if err30 != nil {
			fmt.Println("error:", err30)
		}
		_ = v29
	})
	p22_run("t1", func() {
		v31 := p22_N0((p22_f3() + 3))
		_ = v31
		var v32 int = 5
		_ = v32
		var v33 int32
		_ = v33
		var v34 uint64 = 0
		_ = v34
		var v35 map[uint16]int8
		_ = v35
		var any36 any = any([3]int{7})
		_ = any36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		if !ok37 {
			panic(`raw\n`)
		}
		_, _ = p22_g0()
		v34 = v34
		n41 := 0
		for range v35 {
			n41++
		}
		fmt.Println("len", n41)
		for k39 := range v35 {
			_ = k39
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		cnt43 := 0
		fn42 := func(d int) int {
			cnt43 += d
			return cnt43
		}
		a44 := fn42(1)
		a45 := fn42(-1)
		fmt.Println("closure", a44, a45, cnt43)
		v46 := string(rune(int32(v31.Get())))
		_ = v46
		v46 = (v46 + any36.(string))
		if (any36 == any36) {
			if true {
				panic("hello")
			}
			any36 = any(p22_S1{F0: 1744311959425844069, F1: [1]int{3}, F2: p22_S0{}, p22_N0: p22_N0((-7))})
			fmt.Println([4]float64{0.1})
		} else {
			if (false || ok37) {
				mv47 := v31.Get
				fmt.Println("method value", mv47())
			} else {
				if !true {
					panic(p22_Err{2, "hello"})
				}
				v35 = v35
			}
		}
	})
	p22_run("t2", func() {
		var v48 bool = (2 >= ((p22_id_int((-20)) << 55) & (3 | p22_id_int(10))))
		_ = v48
		var v49 p22_Summer = p22_Summer(p22_S1{})
		_ = v49
		var any50 any = any((p22_N0(3) & p22_id_p22_N0(p22_N0(0))))
		_ = any50
		ok51 := false
		_ = ok51
		var err52 error
		_ = err52
		if func() bool { v, _ := any50.(bool); return v }() {
			var v53 int = 1
			_ = v53
		} else {
			ok51 = (ok51 != (p22_S0{F0: (-1), F1: [3]int16{7, (-32767)}, p22_N0: p22_N0(10)} != p22_S0{}))
		}
		fmt.Println(any50, v49, err52)
		if ((any50 == any50) == false) {
			switch x54 := err52.(type) {
			case error:
				fmt.Println("is error", x54)
			default:
				fmt.Printf("other %T\n", x54)
			}
			var v55 uint32
			_ = v55
		}
		v56 := strconv.Itoa(int("héllo"[p22_id_int(1)]))
		_ = v56
		v49 = p22_Summer(p22_S2{F1: []uint32(nil), F2: true})
		v49 = p22_Summer(p22_S0{})
	})
	p22_run("t3", func() {
		v57 := func() int {
			if false {
				return ((7 - p22_id_int(3)) + (5 - p22_id_int((-2))))
			}
			return strings.Count(strconv.Itoa((-7608675386389923857)), "é")
		}()
		_ = v57
		var v58 p22_N0
		_ = v58
		v59 := func() int {
			if ((false || true) != p22_id_bool((true && true))) {
				return 9223372036854775807
			}
			return strings.Count(fmt.Sprintf("%v|%+v", [1]int8{}, [1]int8{}), "l")
		}()
		_ = v59
		var any60 any = any([]string{"héllo", "-3", "a\tb", "-3"})
		_ = any60
		var iv61 p22_SumSetter = p22_SumSetter(&p22_S0{F1: [3]int16{(-32767), 32767}})
		_ = iv61
		ok62 := false
		_ = ok62
		var err63 error
		_ = err63
		fmt.Println(v59, any60, v57)
		for range "日本語" {
		}
		ok62 = (any60 == any(string("日本語")))
		var wg65 sync.WaitGroup
		var mu66 sync.Mutex
		acc67 := 0
		for i := 0; i < 5; i++ {
			wg65.Add(1)
			go func(k int) {
				defer wg65.Done()
				mu66.Lock()
				acc67 += k * k
				mu66.Unlock()
			}(i)
		}
		wg65.Wait()
		fmt.Println("acc", acc67)
		res68 := make(chan string, 1)
		go func() { res68 <- "hello" }()
		select {
		case v := <-res68:
			fmt.Println("select", v)
		}
	})
	p22_run("t4", func() {
		var v69 map[string][3]bool
		_ = v69
		v70 := p22_S3{F0: 5, p22_S1: p22_S1{F0: 7, F2: p22_S0{F0: 0, F1: [3]int16{}, p22_N0: p22_N0((-1))}, p22_N0: p22_N0((-2147483647))}}
		_ = v70
		var any71 any = any([]uint64{0, 2, 7, 5})
		_ = any71
		var iv72 p22_Summer = p22_Summer(&p22_S1{})
		_ = iv72
		ok73 := false
		_ = ok73
		var err74 error
		_ = err74
		var v75 float32
		_ = v75
		_, _ = p22_g0()
		_, _ = p22_g0()
		if (any71 == any71) {
			panic(7.0)
		}
		for i76 := 0; i76 < 0; i76++ {
			delete(v69, "ab cd ef")
			n79 := 0
			for range v69 {
				n79++
			}
			fmt.Println("len", n79)
			for k77 := range v69 {
				_ = k77
			}
		}
		if (true && false) {
			v70.p22_N0 = p22_N0(10)
			mv80 := v70.Sum
			fmt.Println("method value", mv80())
		}
		fmt.Println(err74)
		fmt.Printf("%T\n", ok73)
		v70.p22_N0 >>= 2
		v81 := (+p22_id_int64(3))
		_ = v81
		switch (10 & (126 * p22_id_int8(10))) {
		case 10, 100:
			delete(v69, "Go")
			fmt.Println("case", "日本語")
		}
	})
}

// seed 23
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p23_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p23_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p23_N0 int
func (n p23_N0) Get() int { return int(n) * 1 }
func (n *p23_N0) Inc(d int) { *n += p23_N0(d) }
func (n p23_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p23_N1 int64
func (n p23_N1) Get() int { return int(n) * 5 }
func (n *p23_N1) Inc(d int) { *n += p23_N1(d) }
func (n p23_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p23_Err struct { Code int; Msg string }
func (e p23_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p23_S0 struct {
	F0 p23_N0
	F1 [3]uint16
	p23_N0
}
func (s p23_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.p23_N0) }
func (s *p23_S0) Set(v int) { s.F0 = p23_N0(v) }
func (s p23_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p23_S1 struct {
	F0 p23_N0
	F1 p23_N1
	F2 int16
	p23_N0
}
func (s p23_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p23_S1) Set(v int) { s.F0 = p23_N0(v) }
type p23_S2 struct {
	F0 uint8
	F1 string
	F2 p23_S1
}
func (s p23_S2) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p23_S2) Set(v int) { s.F0 = uint8(v) }
func (s p23_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p23_Getter interface { Get() int }
type p23_Summer interface { Sum() int }
type p23_SumSetter interface {
	p23_Summer
	Set(int)
}
func p23_f0() map[string]int {
	var v1 uint
	_ = v1
	return func() map[string]int {
	if strings.Contains(string(rune(p23_id_int32(10))), "l") {
		return make(map[string]int)
	}
	return map[string]int{"héllo": 1}
}()
}
func p23_f1() p23_S1 {
	return p23_S1{F0: p23_N0((-9223372036854775808)), F1: p23_N1(1), F2: 10}
}
func p23_f2(a0 uint8, a1 float32, a2 p23_S2) p23_N0 {
	v2 := ((uint(p23_id_uint8(0)) * (0 &^ p23_id_uint(7))) & ((18446744073709551615 &^ p23_id_uint(7)) &^ uint(p23_id_int8(7))))
	_ = v2
	var v3 int16 = 32767
	_ = v3
	return (p23_N0(7) - p23_id_p23_N0(p23_N0(5)))
}
func p23_g0(a0 p23_N1, a1 p23_S0) {
	a0.Inc(100)
	if (strings.Contains("ab cd ef", "l") || strings.Contains("日本語", "l")) {
		fmt.Printf("%o %o %v\n", a0, a0, a1)
	} else {
		a1.F1, a1.F1 = a1.F1, a1.F1
		a1.F0 = p23_N0(9223372036854775806)
	}
	a1.F1 = [3]uint16{65535, 1, 7}
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(3)
	fmt.Println("closure", a6, a7, cnt5)
	for range "héllo" {
	}
}
func p23_g1() ([]uint64, error) {
	for range "x\x00y" {
	}
	if strings.HasPrefix("true", "a") {
		return []uint64(nil), p23_Err{9, "bad"}
	}
	return []uint64{100, 3, 2}, nil
}
func p23_g2(a0 int, a1 int) {

}
func p23_id_int(x int) int { return x }
func p23_id_int16(x int16) int16 { return x }
func p23_id_int32(x int32) int32 { return x }
func p23_id_int8(x int8) int8 { return x }
func p23_id_p23_N0(x p23_N0) p23_N0 { return x }
func p23_id_p23_N1(x p23_N1) p23_N1 { return x }
func p23_id_uint(x uint) uint { return x }
func p23_id_uint16(x uint16) uint16 { return x }
func p23_id_uint32(x uint32) uint32 { return x }
func p23_id_uint64(x uint64) uint64 { return x }
func p23_id_uint8(x uint8) uint8 { return x }
func p23_main() {
	p23_run("t0", func() {
		var v8 p23_N1 = p23_N1(3)
		_ = v8
		v9 := ((strings.Count("日本語", "a") + (p23_id_int((-1)) >> 54)) &^ (((-7) * p23_id_int(5)) &^ v8.Get()))
		_ = v9
		var any10 any = any((v8 % p23_N1((-9223372036854775808))))
		_ = any10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		v13 := p23_S0{p23_N0: p23_N0(10)}
		_ = v13
	})
	p23_run("t1", func() {
		v14 := p23_N1(((3 | p23_id_uint(0)) | 0))
		_ = v14
		var v15 [4]error
		_ = v15
		v16 := p23_S1{F0: p23_N0((-1)), F1: p23_N1(100), F2: 10, p23_N0: p23_N0(10)}
		_ = v16
		var any17 any = any(uint8(7))
		_ = any17
		var iv18 p23_SumSetter = p23_SumSetter(&p23_S2{F0: 2, F2: p23_S1{}})
		_ = iv18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		var v21 int32 = (-1)
		_ = v21
		v22, err23 := p23_g1()
		if err23 != nil {
			fmt.Println("error:", err23)
		}
		_ = v22
		if (ok19 != ok19) {
			panic(p23_N0((-2)))
		}
		sub24 := v22[0:2:4]
		fmt.Println("sub", len(sub24), cap(sub24))
		_ = sub24
		for c25 := 1; ; c25-- {
			if c25 <= 0 {
				break
			}
			v22 = []uint64{7, 2, 2}
			v26 := map[string]uint{"Go": 5, "日本語": 9990346233110733763, "a\tb": 1, "x\x00y": 10}
			_ = v26
			v27 := p23_Getter(v16)
			_ = v27
			fmt.Println(func() int {
				if strings.Contains("ab cd ef", "l") {
					return (c25 & c25)
				}
				return (c25 & c25)
			}())
		}
	})
	p23_run("t2", func() {
		var v28 int32 = 100
		_ = v28
		v29 := (18446744073709551615 * p23_id_uint64(0))
		_ = v29
		var v30 int = (-2)
		_ = v30
		var any31 any = any(p23_S2{F0: 5, F1: "€", F2: p23_S1{}})
		_ = any31
		ok32 := false
		_ = ok32
		var err33 error
		_ = err33
		var v34 int
		_ = v34
		cnt36 := 0
		fn35 := func(d int) int {
			cnt36 += d
			return cnt36
		}
		a37 := fn35(1)
		a38 := fn35(3)
		fmt.Println("closure", a37, a38, cnt36)
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v39 := (0 + any31.(uint16))
		_ = v39
		switch 2 {
		case (-128):
			fmt.Println("case", "ab cd ef")
		case (-127):
			v40, err41 := p23_g1()
			if err41 != nil {
				fmt.Println("error:", err41)
			}
			_ = v40
			fmt.Println("case", "héllo")
			fallthrough
		case 100:
			ok32 = ((any31 == any31) || !ok32)
			fmt.Println("case", "hello")
		default:
			fmt.Println("default")
		}
		fmt.Println([2]float64{})
	})
}

// seed 24
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p24_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p24_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p24_N0 int64
func (n p24_N0) Get() int { return int(n) * 3 }
func (n *p24_N0) Inc(d int) { *n += p24_N0(d) }
func (n p24_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p24_N1 int32
func (n p24_N1) Get() int { return int(n) * 3 }
func (n *p24_N1) Inc(d int) { *n += p24_N1(d) }
func (n p24_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p24_Err struct { Code int; Msg string }
func (e p24_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p24_S0 struct {
	F0 []int64
}
func (s p24_S0) Sum() int { return len(s.F0) }
func (s *p24_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p24_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p24_S1 struct {
	F0 int32
	p24_N0
}
func (s p24_S1) Sum() int { return int(s.F0) + int(s.p24_N0) }
func (s *p24_S1) Set(v int) { s.F0 = int32(v) }
type p24_Getter interface { Get() int }
type p24_Summer interface { Sum() int }
type p24_SumSetter interface {
	p24_Summer
	Set(int)
}
func p24_f0(a0 p24_N0, a1 []uint) []int16 {
	v1 := []uint8{100, 5, 0}[2:2][1:3]
	_ = v1
	v2 := p24_SumSetter(&p24_S1{F0: 2, p24_N0: p24_N0(10)})
	_ = v2
	return make([]int16, 0, 0)
}
func p24_f1(a0 error) float64 {
	return float64(1e10)
}
func p24_f2() map[int]float32 {
	return map[int]float32{9223372036854775806: -2.25, 5: float32(1e-7)}
}
func p24_f3(a0 uint16, a1 p24_S0) uint64 {
	v3 := any(float64(1e-7))
	_ = v3
	return 10
}
func p24_g0(a0 uint32) ([]uint16, error) {
	a0 = ((a0 - a0) << 66)
	if strings.HasPrefix("\u00e9t\u00e9", "a") {
		panic(true)
	}
	if strings.Contains("\xff\xfe", "l") {
		return []uint16(nil), p24_Err{2, "bad"}
	}
	return append([]uint16{0, 7}, (9983 + p24_id_uint16(32395))), nil
}
func p24_g1() ([2]uint8, error) {
	fmt.Println(((3.0 / p24_id_float64(float64(0.0))) / (-p24_id_float64(float64(123.456)))))
	if strings.HasPrefix(fmt.Sprint(uint8(189)), "a") {
		switch fmt.Sprint((p24_id_int(100) << 35)) {
		case "12", "日本語":
			fmt.Println("case", "12")
		case "\u00e9t\u00e9":
			fmt.Println("case", "Go")
		}
		cnt5 := 0
		fn4 := func(d int) int {
			cnt5 += d
			return cnt5
		}
		a6 := fn4(1)
		a7 := fn4(-2)
		fmt.Println("closure", a6, a7, cnt5)
	}
	if strings.HasPrefix("true", "a") {
		return [2]uint8{}, p24_Err{1, "bad"}
	}
	return [2]uint8{100}, nil
}
func p24_g2() {
	cnt9 := 0
	fn8 := func(d int) int {
		cnt9 += d
		return cnt9
	}
	a10 := fn8(1)
	a11 := fn8(0)
	fmt.Println("closure", a10, a11, cnt9)
	fmt.Println(cnt9)
	fmt.Print(cnt9, "\n")
}
func p24_id_float64(x float64) float64 { return x }
func p24_id_int(x int) int { return x }
func p24_id_int16(x int16) int16 { return x }
func p24_id_int32(x int32) int32 { return x }
func p24_id_int64(x int64) int64 { return x }
func p24_id_p24_N1(x p24_N1) p24_N1 { return x }
func p24_id_string(x string) string { return x }
func p24_id_uint16(x uint16) uint16 { return x }
func p24_id_uint32(x uint32) uint32 { return x }
func p24_id_uint64(x uint64) uint64 { return x }
func p24_id_uint8(x uint8) uint8 { return x }
func p24_main() {
	p24_run("t0", func() {
		v12 := (2 * (((-2147483648) - p24_id_int32(5)) >> 6))
		_ = v12
		v13 := func() p24_S1 {
			if (("日本語" != p24_id_string("€")) || !true) {
				return p24_S1{F0: 2, p24_N0: p24_N0(2421671629621729403)}
			}
			return p24_S1{F0: 1, p24_N0: p24_N0(9223372036854775807)}
		}()
		_ = v13
		var v14 int32 = ((v13.F0 * (v12 * 2147483647)) ^ 7)
		_ = v14
		var any15 any = any((10 * p24_id_uint32(100)))
		_ = any15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		fmt.Println(v12)
		v18 := v13
		_ = v18
		var v19 uint32 = 1
		_ = v19
		for i20 := 0; i20 < 0; i20++ {
			switch x21 := any15.(type) {
			case p24_Getter:
				fmt.Println("is p24_Getter")
				_ = x21
			case p24_SumSetter:
				fmt.Println("is p24_SumSetter", x21)
			case float64:
				fmt.Println("is float64", x21)
			default:
				fmt.Printf("other %T\n", x21)
			}
		}
		switch 7 {
		case (-128), 5:
			L22:
			for i23 := 0; i23 < 3; i23++ {
				v18.Set(strings.Count("\xff\xfe", "é"))
				v24 := (func() string { v, _ := any15.(string); return v }() + func() string { v, _ := any15.(string); return v }())
				_ = v24
				v14, v14 = v14, v14
				if false {
					continue L22
				}
			}
			var v25 uint32 = func() uint32 {
				if (any15 == any(uint32(7))) {
					return v19
				}
				return (+v19)
			}()
			_ = v25
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
		v26 := func() map[string]uint64 {
			if ok16 {
				return make(map[string]uint64)
			}
			return map[string]uint64{"a\tb": 18446744073709551614, "héllo": 18446744073709551615}
		}()
		_ = v26
		v13.F0 = func() (r rune) {
			for _, c := range any15.(string) {
				r += c
			}
			return
		}()
		var v27 int = (strings.Count(func() string { v, _ := any15.(string); return v }(), "é") * (int(p24_id_uint64(3)) ^ v13.Sum()))
		_ = v27
	})
	p24_run("t1", func() {
		v28 := p24_N0(int8(p24_id_uint16(10)))
		_ = v28
		var v29 int
		_ = v29
		var v30 [4]map[int]int = [4]map[int]int{}
		_ = v30
		var any31 any = any(p24_N0(3583659254278204264))
		_ = any31
		var iv32 p24_SumSetter = p24_SumSetter(&p24_S0{})
		_ = iv32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		switch x35 := any31.(type) {
		case p24_SumSetter:
			fmt.Println("is p24_SumSetter", x35)
		case *p24_S0:
			fmt.Println("is *p24_S0", x35)
		case nil:
			fmt.Println("nil", x35)
		default:
			fmt.Printf("other %T\n", x35)
		}
		cnt37 := 0
		fn36 := func(d int) int {
			cnt37 += d
			return cnt37
		}
		a38 := fn36(1)
		a39 := fn36(3)
		fmt.Println("closure", a38, a39, cnt37)
		var v40 p24_N1 = p24_N1((-2147483647))
		_ = v40
		defer fmt.Println("deferred arg", v29)
		defer func() {
			fmt.Println("deferred closure", v29)
		}()
		switch 126 {
		case 0, 7:
			v40--
			fmt.Println("case", "Go")
		case (-2), (-128):
			cnt37 = (-9223372036854775807)
			fmt.Println("case", "a\tb")
		case 10:
			v29 *= v40.Get()
			println(v40)
			fmt.Println("case", "\u00e9t\u00e9")
		}
		switch x41 := err34.(type) {
		case error:
			fmt.Println("is error", x41)
		case p24_Err:
			fmt.Println("is p24_Err", x41)
		case p24_Getter:
			fmt.Println("is p24_Getter")
			_ = x41
		case nil:
			fmt.Println("nil", x41)
		default:
			fmt.Printf("other %T\n", x41)
		}
		if !ok33 {
			panic("a\tb")
		}
		v42, err43 := p24_g0(func() uint32 { v, _ := any31.(uint32); return v }())
		if err43 != nil {
			fmt.Println("error:", err43)
		}
		_ = v42
		if any31.(bool) {
			v28 = (any31.(p24_N0) &^ p24_N0(p24_id_int64((-7715853982712928092))))
			v29 = 2
		}
		if func() bool { v, _ := any31.(bool); return v }() {
			if (true && ok33) {
				panic(p24_Err{8, "hello"})
			}
		}
		if (cnt37 >= v29) {
			panic(p24_N1(100))
		}
	})
	p24_run("t2", func() {
		var v44 map[string]map[string]int = map[string]map[string]int(nil)
		_ = v44
		v45 := ((0 + p24_f3(0, p24_S0{F0: make([]int64, 4, 5)})) - (18446744073709551614 * p24_id_uint64(1)))
		_ = v45
		v46 := map[int]int{9223372036854775807: (-7), (-9223372036854775807): (-2), 6235614671010614524: 100, (-7): 6}
		_ = v46
		var v47 uint32 = (-((1 % p24_id_uint32(100)) + (5 * p24_id_uint32(1))))
		_ = v47
		var any48 any = any(p24_S0{})
		_ = any48
		var iv49 p24_Getter = p24_Getter(p24_N0(v45))
		_ = iv49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		switch (func() int8 { v, _ := any48.(int8); return v }() >> v45) {
		case (-73):
			switch (func() string { v, _ := any48.(string); return v }() + "") {
			case "Go":
				var v52 p24_N0 = p24_N0((-2))
				_ = v52
				fmt.Println("case", "€")
			}
			fmt.Println("case", "true")
		default:
			fmt.Println("default")
		}
		var v53 p24_N1
		_ = v53
		p24_g2()
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		var wg55 sync.WaitGroup
		var mu56 sync.Mutex
		acc57 := 0
		for i := 0; i < 1; i++ {
			wg55.Add(1)
			go func(k int) {
				defer wg55.Done()
				mu56.Lock()
				acc57 += k * k
				mu56.Unlock()
			}(i)
		}
		wg55.Wait()
		fmt.Println("acc", acc57)
		if any48.(bool) {
			mv58 := v53.Get
			fmt.Println("method value", mv58())
			if ((-p24_id_float64(1e-7)) != 123.456) {
				v44 = func() map[string]map[string]int {
					if any48.(bool) {
						return map[string]map[string]int{"a": map[string]int{}, "ab cd ef": map[string]int{"a\tb": 5, "hello": 100}}
					}
					return map[string]map[string]int{"true": map[string]int{"\u00e9t\u00e9": (-2), "héllo": (-2)}, "12": make(map[string]int), "ab cd ef": make(map[string]int)}
				}()
				v53.Inc(v46[1])
			}
		}
		for c59 := 3; ; c59-- {
			if c59 <= 0 {
				break
			}
			cnt61 := 0
			fn60 := func(d int) int {
				cnt61 += d
				return cnt61
			}
			a62 := fn60(1)
			a63 := fn60(3)
			fmt.Println("closure", a62, a63, cnt61)
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			if strings.Contains("hello", "l") {
				panic("\u00e9t\u00e9")
			}
		}
		var v64 uint8 = (7 * ((+p24_id_uint8(255)) % (p24_id_uint8(3) >> 7)))
		_ = v64
		var v65 int = v53.Get()
		_ = v65
		cnt67 := 0
		fn66 := func(d int) int {
			cnt67 += d
			return cnt67
		}
		a68 := fn66(1)
		a69 := fn66(-3)
		fmt.Println("closure", a68, a69, cnt67)
		switch func() string {
			if false {
				return "x\x00y"
			}
			return "\u00e9t\u00e9"
		}() {
		case "x\x00y":
			switch func() string {
				if ok50 {
					return fmt.Sprintf("%v|%+v", p24_N1((-2147483648)), p24_N1((-2147483648)))
				}
				return ""
			}() {
			case "true":
				me70 := p24_N1.Get
				fmt.Println("method expr", me70(v53))
				v53.Inc(int(p24_id_int16(7)))
				fmt.Println("case", "\u00e9t\u00e9")
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "€")
		}
	})
}

// seed 25
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p25_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p25_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p25_N0 int
func (n p25_N0) Get() int { return int(n) * 4 }
func (n *p25_N0) Inc(d int) { *n += p25_N0(d) }
func (n p25_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p25_N1 uint8
func (n p25_N1) Get() int { return int(n) * 8 }
func (n *p25_N1) Inc(d int) { *n += p25_N1(d) }
func (n p25_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p25_Err struct { Code int; Msg string }
func (e p25_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p25_S0 struct {
	F0 int
	F1 int32
	p25_N0
}
func (s p25_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p25_N0) }
func (s *p25_S0) Set(v int) { s.F0 = int(v) }
type p25_S1 struct {
	F0 uint
	F1 p25_N1
	F2 p25_N0
	p25_N1
}
func (s p25_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p25_S1) Set(v int) { s.F0 = uint(v) }
type p25_Getter interface { Get() int }
type p25_Summer interface { Sum() int }
type p25_SumSetter interface {
	p25_Summer
	Set(int)
}
func p25_f0(a0 p25_S0) int16 {
	v1 := [1]p25_N0{}
	_ = v1
	return (int16(p25_id_uint16(7)) ^ (-32767))
}
func p25_f1() p25_N0 {
	var v2 p25_S1 = p25_S1{F0: 5, F1: p25_N1(10), F2: p25_N0((-2411447053261305456)), p25_N1: p25_N1(1)}
	_ = v2
	v3 := (p25_N0(p25_id_uint64(0)) & p25_N0((7 &^ p25_id_int64(5))))
	_ = v3
	var v4 int16
	_ = v4
	return p25_N0((-2))
}
func p25_g0(a0 int64, a1 float64) {
	a1, a1 = a1, a1
}
func p25_id_float32(x float32) float32 { return x }
func p25_id_float64(x float64) float64 { return x }
func p25_id_int(x int) int { return x }
func p25_id_int16(x int16) int16 { return x }
func p25_id_int64(x int64) int64 { return x }
func p25_id_int8(x int8) int8 { return x }
func p25_id_p25_N1(x p25_N1) p25_N1 { return x }
func p25_id_uint(x uint) uint { return x }
func p25_id_uint16(x uint16) uint16 { return x }
func p25_id_uint32(x uint32) uint32 { return x }
func p25_id_uint64(x uint64) uint64 { return x }
func p25_id_uint8(x uint8) uint8 { return x }
func p25_main() {
	p25_run("t0", func() {
		var v5 uint16 = 65535
		_ = v5
		var v6 int64
		_ = v6
		var v7 float32 = (float32(1e-7) - p25_id_float32(3.0))
		_ = v7
		var v8 [2]p25_N1 = [2]p25_N1{p25_N1(1)}
		_ = v8
		var any9 any = any(string(("a" + "\xff\xfe")))
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		err11 = func() error {
			if (p25_S1{F0: 5} != p25_S1{F2: p25_N0(1), p25_N1: p25_N1(0)}) {
				return err11
			}
			return error(p25_Err{})
		}()
		if (err11 == nil) {
			panic(fmt.Errorf("wrapped: %w", p25_Err{1, "x"}))
		}
		v12, ok13 := any9.(error)
		fmt.Println("assert", ok13)
		fmt.Println(v12)
		_ = v12
		for k14, e15 := range v8 {
			_, _ = k14, e15
			v16 := ((-7) * ((+p25_id_int8(1)) % 100))
			_ = v16
			e15.Inc(k14)
		}
		any9 = any((p25_id_int(9223372036854775806) >> 0))
		if strings.Contains(strconv.Itoa((-9223372036854775807)), "l") {
			v8 = v8
			if strings.Contains("€", "l") {
				panic(p25_Err{4, "-3"})
			}
		} else {
			cnt18 := 0
			fn17 := func(d int) int {
				cnt18 += d
				return cnt18
			}
			a19 := fn17(1)
			a20 := fn17(-2)
			fmt.Println("closure", a19, a20, cnt18)
			fmt.Println(string("Go"))
		}
		var v21 p25_S1 = p25_S1{F0: 15286545719469619342, F1: p25_N1(2), F2: p25_N0(7)}
		_ = v21
		var v22 uint16 = (3 / (-uint16(p25_id_int16(10))))
		_ = v22
	})
	p25_run("t1", func() {
		v23 := (3 % ((5 & p25_id_int16(5)) >> ((-10) - p25_id_int(0))))
		_ = v23
		var v24 [1]int64
		_ = v24
		var v25 uint64
		_ = v25
		v26 := func() p25_N1 {
			if ((p25_N1(0) % p25_id_p25_N1(p25_N1(255))) != (p25_N1(12) | p25_id_p25_N1(p25_N1(10)))) {
				return (p25_N1(2) | p25_id_p25_N1(p25_N1(5)))
			}
			return p25_N1(0)
		}()
		_ = v26
		var any27 any = any(v26.Get())
		_ = any27
		var iv28 p25_Getter = p25_Getter(p25_S1{F1: p25_N1(34), p25_N1: p25_N1(0)})
		_ = iv28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		if func() bool { v, _ := any27.(bool); return v }() {
			var v31 p25_N1 = ((func() p25_N1 { v, _ := any27.(p25_N1); return v }() * (v26 | v26)) + p25_N1(7))
			_ = v31
			var v32 p25_S0 = p25_S0{F0: 7, F1: (-1), p25_N0: p25_N0((-1))}
			_ = v32
		}
		fmt.Println(v26, v26)
		v25 ^= v25
		ok29 = func() bool {
			if false {
				return (false || ok29)
			}
			return (any27 == any27)
		}()
		cnt34 := 0
		fn33 := func(d int) int {
			cnt34 += d
			return cnt34
		}
		a35 := fn33(1)
		a36 := fn33(-2)
		fmt.Println("closure", a35, a36, cnt34)
		err30, err30 = err30, err30
		cnt34 = ((100 - p25_id_int(9223372036854775806)) / iv28.Get())
		cnt38 := 0
		fn37 := func(d int) int {
			cnt38 += d
			return cnt38
		}
		a39 := fn37(1)
		a40 := fn37(3)
		fmt.Println("closure", a39, a40, cnt38)
		L41:
		for i42 := 0; i42 < 0; i42++ {
			var v43 uint = func() uint {
				if (strings.Count("a", "l") > (-p25_id_int(9223372036854775807))) {
					return (uint(v25) & (18446744073709551614 | p25_id_uint(0)))
				}
				return ((10 * p25_id_uint(100)) >> 15)
			}()
			_ = v43
			fmt.Println(int16((-1)))
			var v44 uint64 = v25
			_ = v44
			v45 := p25_Summer(p25_S1{F1: p25_N1(0), F2: p25_N0(1), p25_N1: p25_N1(0)})
			_ = v45
			if true {
				continue L41
			}
		}
	})
	p25_run("t2", func() {
		v46 := map[string]map[int8]uint{"héllo": map[int8]uint{2: 0}, "\u00e9t\u00e9": make(map[int8]uint), "a\tb": map[int8]uint{(-127): 1}}
		_ = v46
		var v47 [2]float64
		_ = v47
		var any48 any = any(int16(p25_id_uint16(1)))
		_ = any48
		var iv49 p25_Summer = p25_Summer(p25_S0{})
		_ = iv49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		L52:
		for c53 := 2; ; c53-- {
			if c53 <= 0 {
				break
			}
			if (v46 != nil) {
				ok50 = (err51 == nil)
				v54 := any48.(int)
				_ = v54
				var v55 float32 = (1e-7 + (123.456 + (float32(1e-7) / p25_id_float32(float32(0.0)))))
				_ = v55
			}
			n58 := 0
			for range v46 {
				n58++
			}
			fmt.Println("len", n58)
			for k56 := range v46 {
				_ = k56
			}
			if false {
				continue L52
			}
		}
		p25_g0((-2), float64((-p25_id_int8((-2)))))
		L59:
		for k60, e61 := range v47 {
			_, _ = k60, e61
			if ok50 {
				if func() bool { v, _ := any48.(bool); return v }() {
					panic(p25_N0(0))
				}
			} else {
				v62 := string([]int32(nil))
				_ = v62
				var v63 p25_S1 = p25_S1{F0: 3, F1: p25_N1(0), F2: p25_N0(5), p25_N1: p25_N1(5)}
				_ = v63
			}
			cnt65 := 0
			fn64 := func(d int) int {
				cnt65 += d
				return cnt65
			}
			a66 := fn64(1)
			a67 := fn64(0)
			fmt.Println("closure", a66, a67, cnt65)
			switch (func() int8 { v, _ := any48.(int8); return v }() + (0 | p25_id_int8(10))) {
			case 10:
				fmt.Println("case", "ab cd ef")
			case 21:
				fmt.Println("case", "Go")
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Println(k60)
			if true {
				continue L59
			}
		}
		switch (("\u00e9t\u00e9" + "\xff\xfe") + func() string { v, _ := any48.(string); return v }()) {
		case "a":
			L68:
			for i69 := 0; i69 < 2; i69++ {
				fmt.Println(err51, any48)
				if func() bool { v, _ := any48.(bool); return v }() {
					continue 
				}
				if false {
					continue L68
				}
			}
			fmt.Println(iv49, any48, v47)
			fmt.Println("case", "\u00e9t\u00e9")
		case "Go":
			fmt.Println("case", "x\x00y")
		case "a\tb":
			println(ok50)
			ok50 = ok50
			fmt.Println("case", "hello")
			fallthrough
		default:
			fmt.Println("default")
		}
	})
}

// seed 26
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p26_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p26_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p26_N0 int32
func (n p26_N0) Get() int { return int(n) * 7 }
func (n *p26_N0) Inc(d int) { *n += p26_N0(d) }
func (n p26_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p26_Err struct { Code int; Msg string }
func (e p26_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p26_S0 struct {
	F0 float64
	F1 float32
	F2 int
}
func (s p26_S0) Sum() int { return int(s.F2) }
func (s *p26_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p26_S1 struct {
	F0 [2]int
	F1 []int64
	p26_S0
}
func (s p26_S1) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p26_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p26_S2 struct {
	F0 int
	F1 uint64
}
func (s p26_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p26_S2) Set(v int) { s.F0 = int(v) }
type p26_S3 struct {
	F0 int
	F1 p26_N0
	F2 map[string]uint8
	*p26_S1
}
func (s p26_S3) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p26_S3) Set(v int) { s.F0 = int(v) }
type p26_Getter interface { Get() int }
type p26_Summer interface { Sum() int }
type p26_SumSetter interface {
	p26_Summer
	Set(int)
}
func p26_f0(a0 int16) int8 {
	return ((2 | p26_id_int8(2)) - int8(p26_id_int64((-1175908840887401376))))
}
func p26_f1(a0 [1]int, a1 p26_N0, a2 uint) map[int]int {
	return func() map[int]int {
	if ((0 + p26_id_int8((-7))) != (^p26_id_int8(10))) {
		return func() map[int]int {
	if false {
		return map[int]int{1: (-7), 9223372036854775806: 3, 3: (-10), (-8202865138551216336): (-7)}
	}
	return map[int]int(nil)
}()
	}
	return map[int]int{(-1): 2732458408045946917, (-2): (-1), 0: (-9223372036854775807), 2: 9223372036854775807}
}()
}
func p26_f2(a0 p26_Summer, a1 [3]uint32, a2 [4]string) map[string]int32 {
	v1 := func() [2]error {
		if false {
			return [2]error{error(p26_Err{Msg: "true"}), error(nil)}
		}
		return [2]error{}
	}()
	_ = v1
	v2 := map[string][1]uint16{"12": [1]uint16{10}, "Go": [1]uint16{}}
	_ = v2
	return map[string]int32{`raw\n`: (-2147483647), "a": (-2147483648), "true": (-2147483648), "": 0}
}
func p26_f3() string {
	var v3 int64 = 2
	_ = v3
	v4 := [1]float64{}
	_ = v4
	return `raw\n`
}
func p26_g0(a0 uint64, a1 uint64) (uint8, error) {
	fmt.Println(p26_S1{F0: [2]int{(-9223372036854775808)}})
	if (false == p26_id_bool(false)) {
		return uint8(0), p26_Err{2, "bad"}
	}
	return func() uint8 {
	if (p26_S0{F1: 123.456, F2: 1} == p26_S0{F0: -2.25, F2: (-9223372036854775808)}) {
		return "a"[p26_id_int((-5))]
	}
	return uint8(p26_id_uint32(1))
}(), nil
}
func p26_g1() {
	if true {
		v5 := func() p26_S0 {
			if (strings.Contains("€", "l") && (7.0 == p26_id_float64(0.1))) {
				return p26_S0{F1: float32(0.0), F2: (-6)}
			}
			return p26_S0{F0: float64(1e10)}
		}()
		_ = v5
		v6 := (p26_id_uint64(7) >> func() int64 {
			if strings.HasPrefix("\xff\xfe", "a") {
				return (p26_id_int64((-9223372036854775808)) << 68)
			}
			return ((-17) | p26_id_int64(5))
		}())
		_ = v6
	} else {
		switch strconv.Itoa(strings.Count("x\x00y", "")) {
		case `raw\n`:
			fmt.Println("case", "x\x00y")
		case "\u00e9t\u00e9", "hello":
			v7 := func() int {
				if func() bool {
				if !false {
					return (false == p26_id_bool(false))
				}
				return (false || false)
			}() {
					return (((-1) - p26_id_int(0)) - (-9223372036854775807))
				}
				return ((10 ^ p26_id_int(1)) >> 52)
			}()
			_ = v7
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			fmt.Println("case", "12")
			fallthrough
		case "Go":
			fmt.Println("case", "a\tb")
			fallthrough
		default:
			fmt.Println("default")
		}
	}
	if (p26_S0{F0: 0.1, F2: 9223372036854775807} != p26_S0{F0: float64(7.0), F1: -2.25, F2: 9223372036854775807}) {
		panic(errors.New(`raw\n`))
	}
}
func p26_id_bool(x bool) bool { return x }
func p26_id_float64(x float64) float64 { return x }
func p26_id_int(x int) int { return x }
func p26_id_int64(x int64) int64 { return x }
func p26_id_int8(x int8) int8 { return x }
func p26_id_p26_N0(x p26_N0) p26_N0 { return x }
func p26_id_string(x string) string { return x }
func p26_id_uint32(x uint32) uint32 { return x }
func p26_id_uint64(x uint64) uint64 { return x }
func p26_main() {
	p26_run("t0", func() {
		v8 := (strings.Count("日本語", "l") >= func() int {
			if (p26_S0{F2: 2} != p26_S0{F0: 0.1, F1: float32(1e-7), F2: 10}) {
				return len(make(map[string]int))
			}
			return (7 | p26_id_int((-1)))
		}())
		_ = v8
		v9 := p26_S3{F1: p26_N0(0), F2: make(map[string]uint8), p26_S1: &p26_S1{F1: []int64{}, p26_S0: p26_S0{}}}
		_ = v9
		var any10 any = any(len([]int{2, (-9223372036854775807), 5}))
		_ = any10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		v9 = p26_S3{F0: 1, F1: p26_N0(18), F2: map[string]uint8{}, p26_S1: &p26_S1{}}
		cnt14 := 0
		fn13 := func(d int) int {
			cnt14 += d
			return cnt14
		}
		a15 := fn13(1)
		a16 := fn13(-3)
		fmt.Println("closure", a15, a16, cnt14)
		if ok11 {
			panic(true)
		}
		for range "" {
		}
		v9.F2 = make(map[string]uint8)
		if any10.(bool) {
			_, _ = p26_g0(100, (func() uint64 { v, _ := any10.(uint64); return v }() | (1 * p26_id_uint64(7))))
		}
		ok11 = (any10 == any([3]int{10}))
	})
	p26_run("t1", func() {
		v17 := p26_S0{}
		_ = v17
		var v18 float64 = (float64(1e-7) / float64(p26_id_int64((-2))))
		_ = v18
		v19 := [4]uint8{2, 255, 3}
		_ = v19
		v20 := [2][4]uint{[4]uint{0, 7}, [4]uint{0, 0, 100, 100}}
		_ = v20
		var v21 p26_S2 = p26_S2{F1: 2}
		_ = v21
		var any22 any = any(uint8(162))
		_ = any22
		var iv23 p26_Getter = p26_Getter((p26_id_p26_N0(p26_N0((-2147483648))) << 6))
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		var v26 int = 0
		_ = v26
		switch strings.Count(p26_f3(), "") {
		case 3, 9223372036854775806:
			v27, err28 := p26_g0(((-p26_id_uint64(7)) + 18446744073709551614), (-p26_id_uint64(1)))
			if err28 != nil {
				fmt.Println("error:", err28)
			}
			_ = v27
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
		for k29, e30 := range v20 {
			_, _ = k29, e30
			var v31 uint32 = 4294967294
			_ = v31
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
		}
		v21.F1--
		mv32 := v17.Sum
		fmt.Println("method value", mv32())
		me33 := p26_S0.Sum
		fmt.Println("method expr", me33(v17))
		if false {
			panic(true)
		}
		_, _ = p26_g0(0, 0)
	})
	p26_run("t2", func() {
		var v34 p26_SumSetter = func() p26_SumSetter {
			if func() bool {
			if false {
				return ("日本語" >= p26_id_string("héllo"))
			}
			return strings.HasPrefix("héllo", "a")
		}() {
				return p26_SumSetter(&p26_S1{F0: [2]int{7, (-2)}, F1: []int64{(-9223372036854775807), (-9223372036854775808)}, p26_S0: p26_S0{F0: float64(1e10), F2: 9223372036854775806}})
			}
			return p26_SumSetter(&p26_S2{F0: (-7)})
		}()
		_ = v34
		var v35 bool
		_ = v35
		v36 := []map[uint16]int{map[uint16]int(nil), map[uint16]int{0: 2617899413100150076}, map[uint16]int(nil), map[uint16]int(nil)}
		_ = v36
		var v37 uint8 = 0
		_ = v37
		v38 := (5 < p26_id_int8(3))
		_ = v38
		var any39 any = any([]bool{v38, v38}[2:4])
		_ = any39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		for k42, e43 := range v36 {
			_, _ = k42, e43
			e43[0] = int(p26_id_int8((-127)))
			if strings.HasPrefix(func() string { v, _ := any39.(string); return v }(), "a") {
				v34.Set(int(p26_id_int64((-9223372036854775808))))
				fmt.Println("sum", v34.Sum())
				dst44 := make([]map[uint16]int, 0)
				fmt.Println("copied", copy(dst44, v36))
				_ = dst44
			} else {
				fmt.Println(v36, any39)
			}
		}
		_, _ = p26_g0((0 & (12 / p26_id_uint64(0))), 14)
		v45 := map[uint16]int{6711: (-1), 65534: (-9223372036854775808)}
		_ = v45
		v36 = append(v36, map[uint16]int{})
		fmt.Println("len/cap", len(v36), cap(v36))
		_, _ = p26_g0(0, func() uint64 {
			if false {
				return uint64(p26_id_int8((-1)))
			}
			return (18446744073709551615 ^ p26_id_uint64(14233262387325312497))
		}())
		v34.Set(func() int { v, _ := any39.(int); return v }())
		fmt.Println("sum", v34.Sum())
		cnt47 := 0
		fn46 := func(d int) int {
			cnt47 += d
			return cnt47
		}
		a48 := fn46(1)
		a49 := fn46(2)
		fmt.Println("closure", a48, a49, cnt47)
		v34.Set((cnt47 << 0))
		fmt.Println("sum", v34.Sum())
		var v50 []p26_N0 = []p26_N0{p26_N0((-7)), p26_N0(2147483647)}
		_ = v50
	})
	p26_run("t3", func() {
		var v51 error
		_ = v51
		var v52 uint = 100
		_ = v52
		var v53 [3][]int8
		_ = v53
		v54 := ((-7) % p26_id_int8(0))
		_ = v54
		var v55 p26_N0
		_ = v55
		var any56 any = any(uint64(100))
		_ = any56
		ok57 := false
		_ = ok57
		var err58 error
		_ = err58
		v59 := ok57
		_ = v59
		if (any56 == any56) {
			panic(p26_Err{3, "ab cd ef"})
		}
		v59 = ("héllo" != p26_id_string(("" + "€")))
		for c60 := 2; ; c60-- {
			if c60 <= 0 {
				break
			}
			err58 = v51
			switch `raw\n` {
			case "12":
				fmt.Println("case", "\xff\xfe")
			case "a":
				fmt.Println("case", "-3")
			case "true":
				fmt.Println("case", "\u00e9t\u00e9")
			}
			v61 := func() p26_Summer { v, _ := any56.(p26_Summer); return v }()
			_ = v61
			var v62 float32
			_ = v62
		}
		switch "€" {
		case "Go", "\xff\xfe":
			var v63 uint = 0
			_ = v63
			if (any56 == any56) {
				panic(fmt.Errorf("wrapped: %w", p26_Err{1, "x"}))
			}
			fmt.Println("case", "€")
		default:
			fmt.Println("default")
		}
		switch func() int {
			if func() bool { v, _ := any56.(bool); return v }() {
				return (-9223372036854775807)
			}
			return 100
		}() {
		case 0:
			fmt.Printf("%b %#v %+v\n", v52, ok57, v54)
			v53 = [3][]int8{[]int8{v54}, []int8(nil)}
			fmt.Println("case", "12")
			fallthrough
		case 3:
			switch func() int {
				if (any56 == any56) {
					return (p26_id_int(9223372036854775807) << 31)
				}
				return 10
			}() {
			case 3, 5:
				any56, any56 = any56, any56
				fmt.Println("case", "ab cd ef")
				fallthrough
			case 0:
				p26_g1()
				v64 := (v55 - func() p26_N0 { v, _ := any56.(p26_N0); return v }())
				_ = v64
				fmt.Println("case", "12")
			case (-9223372036854775807):
				fmt.Println("case", "-3")
			case 8453905093142500736:
				var v65 string = "Go"
				_ = v65
				if (any56 == nil) {
					panic(true)
				}
				fmt.Println("case", "a")
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "12")
		case 1:
			v66 := map[bool]int{false: 1}
			_ = v66
			fmt.Println("case", "true")
		}
		switch 9223372036854775806 {
		case (-9223372036854775808), 2:
			fmt.Println("case", "hello")
			fallthrough
		default:
			fmt.Println("default")
		}
		var v67 uint = func() uint {
			if strings.Contains(fmt.Sprintf("%T", int32(2)), "l") {
				return v52
			}
			return uint((p26_id_uint64(0) << 0))
		}()
		_ = v67
		v68 := func() int64 {
			if v59 {
				return 9223372036854775806
			}
			return (-1)
		}()
		_ = v68
	})
}

// seed 27
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p27_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p27_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p27_N0 uint8
func (n p27_N0) Get() int { return int(n) * 5 }
func (n *p27_N0) Inc(d int) { *n += p27_N0(d) }
func (n p27_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p27_N1 int32
func (n p27_N1) Get() int { return int(n) * 2 }
func (n *p27_N1) Inc(d int) { *n += p27_N1(d) }
func (n p27_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p27_Err struct { Code int; Msg string }
func (e p27_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p27_S0 struct {
	F0 int16
	F1 uint16
	p27_N0
}
func (s p27_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p27_N0) }
func (s *p27_S0) Set(v int) { s.F0 = int16(v) }
type p27_S1 struct {
	F0 p27_S0
	F1 p27_S0
	F2 [1]string
	p27_S0
}
func (s p27_S1) Sum() int { return len(s.F2) }
func (s *p27_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p27_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p27_Getter interface { Get() int }
type p27_Summer interface { Sum() int }
type p27_SumSetter interface {
	p27_Summer
	Set(int)
}
func p27_f0(a0 [2]bool) [1]float32 {
	return [1]float32{}
}
func p27_f1(a0 p27_N0, a1 int) p27_N0 {
	var v1 map[bool]uint64 = map[bool]uint64{}
	_ = v1
	var v2 [2]p27_N0 = [2]p27_N0{}
	_ = v2
	return a0
}
func p27_f2() string {
	var v3 float64 = 3.0
	_ = v3
	var v4 uint64
	_ = v4
	return "hello"
}
func p27_g0(a0 int) (int8, error) {
	for range "a" {
	}
	a0++
	fmt.Println(uint16((5 + p27_id_uint8(2))))
	fmt.Printf("%T\n", a0)
	if strings.Contains(string([]int32{1045226789, (-2147483648), 2147483647}), "l") {
		fmt.Println(((float32(3.0) * p27_id_float32(7.0)) + (-p27_id_float32(float32(0.0)))))
	}
	if (true && true) {
		return int8(0), p27_Err{3, "bad"}
	}
	return ((+p27_id_int8(0)) / (-7)), nil
}
func p27_g1(a0 uint64) (p27_S0, error) {
	switch ((6 * p27_id_int(9223372036854775807)) ^ int(a0)) {
	case 11:
		if (int8(p27_id_int(9223372036854775806)) == (p27_id_int8(100) >> 64)) {
		}
		cnt6 := 0
		fn5 := func(d int) int {
			cnt6 += d
			return cnt6
		}
		a7 := fn5(1)
		a8 := fn5(3)
		fmt.Println("closure", a7, a8, cnt6)
		fmt.Println("case", "a")
	case (-7), 7:
		a0 = 1
		fmt.Println("case", "x\x00y")
		fallthrough
	default:
		fmt.Println("default")
	}
	_, _ = p27_g0(19)
	fmt.Println(a0, a0)
	if strings.Contains("héllo", "l") {
		return p27_S0{}, p27_Err{4, "bad"}
	}
	return func() p27_S0 {
	if strings.HasPrefix("a", "a") {
		return p27_S0{F0: 100, F1: 1, p27_N0: p27_N0(1)}
	}
	return p27_S0{F0: 31889, F1: 7, p27_N0: p27_N0(1)}
}(), nil
}
func p27_id_float32(x float32) float32 { return x }
func p27_id_int(x int) int { return x }
func p27_id_int32(x int32) int32 { return x }
func p27_id_int8(x int8) int8 { return x }
func p27_id_uint(x uint) uint { return x }
func p27_id_uint64(x uint64) uint64 { return x }
func p27_id_uint8(x uint8) uint8 { return x }
func p27_main() {
	p27_run("t0", func() {
		var v9 int = (-1)
		_ = v9
		var v10 p27_S1 = p27_S1{F1: p27_S0{p27_N0: p27_N0(7)}, F2: [1]string{"a"}, p27_S0: p27_S0{F0: 3, F1: 100, p27_N0: p27_N0(196)}}
		_ = v10
		var any11 any = any([]int{v9, v9, (-9223372036854775807), 5})
		_ = any11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		for i14 := 0; i14 < 2; i14++ {
			var v15 int16 = 10
			_ = v15
		}
		var v16 int32 = 1
		_ = v16
		cnt18 := 0
		fn17 := func(d int) int {
			cnt18 += d
			return cnt18
		}
		a19 := fn17(1)
		a20 := fn17(3)
		fmt.Println("closure", a19, a20, cnt18)
		var v21 p27_S1 = func() p27_S1 { v, _ := any11.(p27_S1); return v }()
		_ = v21
		v10.F2 = [1]string{}
		cnt23 := 0
		fn22 := func(d int) int {
			cnt23 += d
			return cnt23
		}
		a24 := fn22(1)
		a25 := fn22(2)
		fmt.Println("closure", a24, a25, cnt23)
	})
	p27_run("t1", func() {
		v26 := map[uint16]int64(nil)
		_ = v26
		v27 := make([]int16, 3, 5)
		_ = v27
		var any28 any = any(p27_N1((-5)))
		_ = any28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		cnt32 := 0
		fn31 := func(d int) int {
			cnt32 += d
			return cnt32
		}
		a33 := fn31(1)
		a34 := fn31(-2)
		fmt.Println("closure", a33, a34, cnt32)
		cnt36 := 0
		fn35 := func(d int) int {
			cnt36 += d
			return cnt36
		}
		a37 := fn35(1)
		a38 := fn35(-2)
		fmt.Println("closure", a37, a38, cnt36)
		cnt40 := 0
		fn39 := func(d int) int {
			cnt40 += d
			return cnt40
		}
		a41 := fn39(1)
		a42 := fn39(1)
		fmt.Println("closure", a41, a42, cnt40)
		v43, err44 := p27_g0((strings.Count("\xff\xfe", "é") * 0))
		if err44 != nil {
			fmt.Println("error:", err44)
		}
		_ = v43
		v45 := uint((any28.(int64) % 3))
		_ = v45
	})
	p27_run("t2", func() {
		var v46 int = 5
		_ = v46
		v47 := (100 + p27_id_int8(3))
		_ = v47
		var v48 int16 = int16((5 ^ p27_id_uint(18446744073709551614)))
		_ = v48
		var any49 any = any([2]int64{10, 2})
		_ = any49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		if func() bool { v, _ := any49.(bool); return v }() {
			if ((err51 == nil) || false) {
				fmt.Println((+any49.(uint)))
			} else {
				any49 = func() any { v, _ := any49.(any); return v }()
			}
			fmt.Println(v47, v48)
		} else {
			var v52 int = v46
			_ = v52
		}
		v53 := (-p27_id_float32(3.0))
		_ = v53
		v46 = len(map[string]int(nil))
		switch ((p27_id_int8(3) << 6) * (1 | v47)) {
		case 9, 100:
			fmt.Println("case", "hello")
		case 126, (-7):
			var v54 string = any49.(string)
			_ = v54
			cnt56 := 0
			fn55 := func(d int) int {
				cnt56 += d
				return cnt56
			}
			a57 := fn55(1)
			a58 := fn55(-3)
			fmt.Println("closure", a57, a58, cnt56)
			fmt.Println("case", "hello")
		case 10, 76:
			var v59 [1]int = [1]int{}
			_ = v59
			fmt.Println("case", "12")
		default:
			fmt.Println("default")
		}
		defer fmt.Println("deferred arg", v48)
		defer func() {
			fmt.Println("deferred closure", v48)
		}()
		v60 := len(append([]int{v46}, v46))
		_ = v60
		if strings.HasPrefix("x\x00y", "a") {
			panic(4)
		}
		v61, err62 := p27_g0(v60)
		if err62 != nil {
			fmt.Println("error:", err62)
		}
		_ = v61
	})
	p27_run("t3", func() {
		var v63 string = `raw\n`
		_ = v63
		var v64 uint64 = (^p27_id_uint64(1))
		_ = v64
		var v65 uint = 1
		_ = v65
		v66 := map[int8]bool{(-7): false, (-1): true, 2: true}
		_ = v66
		var any67 any = any(uint16(22361))
		_ = any67
		var iv68 p27_Getter = p27_Getter(p27_N1((-1)))
		_ = iv68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		v71 := [4][]int16{[]int16{(-1), (-32768), 1}, []int16{3, 5044, 7}, []int16{5}, []int16{(-1), 5}}
		_ = v71
		var wg73 sync.WaitGroup
		var mu74 sync.Mutex
		acc75 := 0
		for i := 0; i < 4; i++ {
			wg73.Add(1)
			go func(k int) {
				defer wg73.Done()
				mu74.Lock()
				acc75 += k * k
				mu74.Unlock()
			}(i)
		}
		wg73.Wait()
		fmt.Println("acc", acc75)
		switch (-2) {
		case (-2), (-128):
			var v76 string = "\xff\xfe"
			_ = v76
			fmt.Println("case", "€")
		case 3:
			cnt78 := 0
			fn77 := func(d int) int {
				cnt78 += d
				return cnt78
			}
			a79 := fn77(1)
			a80 := fn77(1)
			fmt.Println("closure", a79, a80, cnt78)
			if v66[(-2)] {
				panic(errors.New("hello"))
			}
			fmt.Println("case", "hello")
		}
		v71 = func() [4][]int16 {
			if (true && ok69) {
				return v71
			}
			return v71
		}()
	})
	p27_run("t4", func() {
		var v81 int8
		_ = v81
		var v82 int
		_ = v82
		var v83 bool
		_ = v83
		var v84 p27_S0
		_ = v84
		var any85 any = any(int8((-127)))
		_ = any85
		ok86 := false
		_ = ok86
		var err87 error
		_ = err87
		fmt.Printf("%T\n", v84)
		if ((err87 != nil) || (any85 == any85)) {
			fmt.Printf("%-4d| %v %5d\n", v81, any85, v82)
		}
		fmt.Println(v84, any85)
		v88, ok89 := any85.(string)
		fmt.Println("assert", ok89)
		fmt.Println(v88)
		_ = v88
		v81 = v81
		_, _ = p27_g0(3)
		cnt91 := 0
		fn90 := func(d int) int {
			cnt91 += d
			return cnt91
		}
		a92 := fn90(1)
		a93 := fn90(-2)
		fmt.Println("closure", a92, a93, cnt91)
		for k94, e95 := range v88 {
			_, _ = k94, e95
			if any85.(bool) {
				panic("true")
			}
			var v96 uint8
			_ = v96
		}
	})
}

// seed 28
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p28_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p28_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p28_N0 int32
func (n p28_N0) Get() int { return int(n) * 9 }
func (n *p28_N0) Inc(d int) { *n += p28_N0(d) }
func (n p28_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p28_Err struct { Code int; Msg string }
func (e p28_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p28_S0 struct {
	F0 int64
	F1 []uint8
	F2 bool
	p28_N0
}
func (s p28_S0) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p28_S0) Set(v int) { s.F0 = int64(v) }
type p28_S1 struct {
	F0 uint16
	p28_S0
}
func (s p28_S1) Sum() int { return int(s.F0) }
func (s *p28_S1) Set(v int) { s.F0 = uint16(v) }
type p28_S2 struct {
	F0 float32
	p28_S1
}
func (s p28_S2) Sum() int { return 0 }
func (s *p28_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p28_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p28_S3 struct {
	F0 int
	p28_N0
}
func (s p28_S3) Sum() int { return int(s.F0) + int(s.p28_N0) }
func (s *p28_S3) Set(v int) { s.F0 = int(v) }
type p28_Getter interface { Get() int }
type p28_Summer interface { Sum() int }
type p28_SumSetter interface {
	p28_Summer
	Set(int)
}
func p28_f0(a0 uint32, a1 [4]uint8) int8 {
	v1 := [4]bool{true, false, true}
	_ = v1
	var v2 p28_N0
	_ = v2
	var v3 map[string][2]int = map[string][2]int{"ab cd ef": [2]int{9223372036854775806}, "Go": [2]int{(-9223372036854775808)}, "\u00e9t\u00e9": [2]int{}}
	_ = v3
	return 5
}
func p28_f1() []float32 {
	var v4 uint8 = 8
	_ = v4
	v5 := (p28_N0(16) * (p28_N0(p28_id_uint8(255)) & p28_N0((-1881719597))))
	_ = v5
	v6 := p28_S0{}
	_ = v6
	return []float32(nil)[0:0]
}
func p28_f2(a0 p28_N0, a1 string) int8 {
	v7 := make([][2]float32, 1, 2)
	_ = v7
	v8 := []float64{float64(0.0), float64(3.0), 1e10}
	_ = v8
	return (-7)
}
func p28_g0(a0 []uint) (p28_N0, error) {
	cnt10 := 0
	fn9 := func(d int) int {
		cnt10 += d
		return cnt10
	}
	a11 := fn9(1)
	a12 := fn9(-3)
	fmt.Println("closure", a11, a12, cnt10)
	if ((a0 != nil) && (true || false)) {
		a0 = []uint{0}[0:0]
	}
	a0, a0 = a0, a0
	if true {
		return p28_N0(0), p28_Err{9, "bad"}
	}
	return ((p28_N0(2147483647) % p28_id_p28_N0(p28_N0(1))) - (p28_N0(5) - p28_id_p28_N0(p28_N0((-1))))), nil
}
func p28_g1(a0 map[int]int8) {
	v13 := func() map[int8]float32 {
		if (a0 != nil) {
			return map[int8]float32{2: float32(0.0), 3: float32(-2.25), 7: 0.0}
		}
		return map[int8]float32{127: 1e10, 3: float32(0.1)}
	}()
	_ = v13
	keys14 := make([]int, 0, len(a0))
	for k := range a0 {
		keys14 = append(keys14, k)
	}
	sort.Ints(keys14)
	for _, k := range keys14 {
		fmt.Println(k, a0[k])
	}
	keys15 := make([]int, 0, len(a0))
	for k := range a0 {
		keys15 = append(keys15, k)
	}
	sort.Ints(keys15)
	for _, k := range keys15 {
		fmt.Println(k, a0[k])
	}
	if (v13 != nil) {
		switch (-127) {
		case 2, (-128):
			a0[3] *= 10
			cnt17 := 0
			fn16 := func(d int) int {
				cnt17 += d
				return cnt17
			}
			a18 := fn16(1)
			a19 := fn16(-2)
			fmt.Println("closure", a18, a19, cnt17)
			fmt.Println("case", "Go")
			fallthrough
		case 1:
			a0 = func() map[int]int8 {
				if (v13 == nil) {
					return a0
				}
				return map[int]int8{}
			}()
			_, _ = p28_g0([]uint{0, 2}[0:0])
			fmt.Println("case", "true")
			fallthrough
		case 3:
			var v20 uint64 = 0
			_ = v20
			cnt22 := 0
			fn21 := func(d int) int {
				cnt22 += d
				return cnt22
			}
			a23 := fn21(1)
			a24 := fn21(-3)
			fmt.Println("closure", a23, a24, cnt22)
			fmt.Println("case", "a")
		case (-13):
			fmt.Println("case", "Go")
		}
		if strings.Contains(strings.TrimSpace("12"), "l") {
			var v25 uint64 = 7
			_ = v25
			if strings.HasPrefix("", "a") {
				panic("ab cd ef")
			}
		}
		if (true || true) {
			panic("日本語")
		}
	} else {
		v26 := p28_S3{}
		_ = v26
		v26.p28_N0 *= p28_N0(3)
	}
}
func p28_g2(a0 uint16, a1 p28_S0, a2 []int) (error, error) {
	cnt28 := 0
	fn27 := func(d int) int {
		cnt28 += d
		return cnt28
	}
	a29 := fn27(1)
	a30 := fn27(3)
	fmt.Println("closure", a29, a30, cnt28)
	for i31 := 0; i31 < 4; i31++ {
		for i32 := 0; i32 < 3; i32++ {
			v33, err34 := p28_g0(make([]uint, 3, 4))
			if err34 != nil {
				fmt.Println("error:", err34)
			}
			_ = v33
			var v35 int = (((cnt28 &^ cnt28) & int(p28_id_uint(18446744073709551615))) % strings.Count("true", ""))
			_ = v35
		}
		a1 = func() p28_S0 {
			if false {
				return a1
			}
			return a1
		}()
		L36:
		for c37 := 2; ; c37-- {
			if c37 <= 0 {
				break
			}
			a1.Set((-i31))
			cnt28 = int(p28_f2(p28_N0(1273538812), "a\tb"))
			if true {
				continue L36
			}
		}
	}
	if (p28_N0(2147483646) == p28_id_p28_N0(p28_N0(5))) {
		return nil, p28_Err{5, "bad"}
	}
	return error(p28_Err{}), nil
}
func p28_id_float64(x float64) float64 { return x }
func p28_id_int(x int) int { return x }
func p28_id_int16(x int16) int16 { return x }
func p28_id_int32(x int32) int32 { return x }
func p28_id_int64(x int64) int64 { return x }
func p28_id_int8(x int8) int8 { return x }
func p28_id_p28_N0(x p28_N0) p28_N0 { return x }
func p28_id_uint(x uint) uint { return x }
func p28_id_uint16(x uint16) uint16 { return x }
func p28_id_uint32(x uint32) uint32 { return x }
func p28_id_uint64(x uint64) uint64 { return x }
func p28_id_uint8(x uint8) uint8 { return x }
func p28_main() {
	p28_run("t0", func() {
		var v38 string
		_ = v38
		var v39 int64
		_ = v39
		var any40 any = any((18446744073709551614 / p28_id_uint(100)))
		_ = any40
		ok41 := false
		_ = ok41
		var err42 error
		_ = err42
		v39 = func() int64 {
			if (ok41 && ok41) {
				return (v39 - v39)
			}
			return v39
		}()
		fmt.Println(ok41)
		switch func() string {
			if false {
				return ("日本語" + v38)
			}
			return v38[2:]
		}() {
		case "\xff\xfe", "€":
			fmt.Println("case", "Go")
		case "x\x00y", "a":
			fmt.Println("case", "")
		case "a\tb", "\u00e9t\u00e9":
			fmt.Println("case", "")
		}
	})
	p28_run("t1", func() {
		var v43 string = "a\tb"
		_ = v43
		var v44 int8 = 3
		_ = v44
		v45 := ((^(9223372036854775806 ^ p28_id_int64(100))) - (-p28_id_int64((-9223372036854775807))))
		_ = v45
		v46 := int(((2 & p28_id_int16((-5))) ^ (-1)))
		_ = v46
		var v47 [3]int = [3]int{(-9223372036854775808)}
		_ = v47
		var any48 any = any((v45 / (-1)))
		_ = any48
		var iv49 p28_Summer = p28_Summer(p28_S0{F1: []uint8{212, 0, 5}, p28_N0: p28_N0((-2147483647))})
		_ = iv49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		L52:
		for c53 := 2; ; c53-- {
			if c53 <= 0 {
				break
			}
			if false {
				v43 += func() string {
					if (iv49 != nil) {
						return string([]int32{2, 1, (-2), 10})
					}
					return any48.(string)
				}()
			}
			if true {
				continue L52
			}
		}
		fmt.Println(v43, iv49, v43)
		v43 = string([]uint8(nil))
		fmt.Println([]string{v43, v43}[1:2])
		fmt.Print(v45, "\n")
		v54 := func() float32 {
			if (p28_S3{F0: (-5600682842792019164), p28_N0: p28_N0(1)} == p28_S3{F0: 3, p28_N0: p28_N0((-1))}) {
				return 1.5
			}
			return float32(123.456)
		}()
		_ = v54
		switch x55 := iv49.(type) {
		case p28_S1:
			fmt.Println("is p28_S1", x55)
		case p28_Summer:
			fmt.Println("is p28_Summer", x55)
		case nil:
			fmt.Println("nil", x55)
		default:
			fmt.Printf("other %T\n", x55)
		}
		v56, err57 := p28_g0(func() []uint {
			if (3 != p28_id_uint64(7)) {
				return []uint{0, 0}
			}
			return []uint{100, 2, 10, 5}
		}())
		if err57 != nil {
			fmt.Println("error:", err57)
		}
		_ = v56
	})
	p28_run("t2", func() {
		var v58 int64 = (-9223372036854775807)
		_ = v58
		var v59 p28_N0 = p28_N0(uint64(p28_id_uint16(3)))
		_ = v59
		var any60 any = any(string(("\u00e9t\u00e9" + "hello")))
		_ = any60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		err62 = error(p28_Err{Code: (-9223372036854775808), Msg: ""})
		v63 := func() p28_S1 {
			if func() bool { v, _ := any60.(bool); return v }() {
				return p28_S1{F0: 0, p28_S0: p28_S0{F1: []uint8{}, p28_N0: p28_N0(10)}}
			}
			return p28_S1{}
		}()
		_ = v63
		switch (-7) {
		case (-9223372036854775808), 5:
			fmt.Println(any60, v63)
			fmt.Println("case", `raw\n`)
		}
		if ((-p28_id_float64(-2.25)) > any60.(float64)) {
			switch x64 := err62.(type) {
			case p28_SumSetter:
				fmt.Println("is p28_SumSetter", x64)
			case p28_Summer:
				fmt.Println("is p28_Summer", x64)
			case error:
				fmt.Println("is error", x64)
			default:
				fmt.Printf("other %T\n", x64)
			}
		} else {
			for i65 := 0; i65 < 2; i65++ {
				err62 = error(p28_Err{Msg: "\u00e9t\u00e9"})
			}
			if true {
				cnt67 := 0
				fn66 := func(d int) int {
					cnt67 += d
					return cnt67
				}
				a68 := fn66(1)
				a69 := fn66(2)
				fmt.Println("closure", a68, a69, cnt67)
				v70 := cnt67
				_ = v70
				var v71 [2][4]uint64
				_ = v71
			}
		}
		v72 := map[string]map[bool]bool(nil)
		_ = v72
	})
	p28_run("t3", func() {
		v73 := p28_SumSetter(&p28_S2{F0: 123.456})
		_ = v73
		var v74 float32 = float32(123.456)
		_ = v74
		var any75 any = any([1]int{0})
		_ = any75
		ok76 := false
		_ = ok76
		var err77 error
		_ = err77
		v78, err79 := p28_g0([]uint(nil))
		if err79 != nil {
			fmt.Println("error:", err79)
		}
		_ = v78
		v78 = v78
		v78 = p28_N0((-1))
		mv80 := v78.Get
		fmt.Println("method value", mv80())
	})
	p28_run("t4", func() {
		var v81 p28_N0 = p28_N0((-2))
		_ = v81
		var v82 float32 = (float32(p28_id_int8((-2))) + 3.0)
		_ = v82
		var v83 uint16
		_ = v83
		var v84 uint = (uint(((-9223372036854775807) * p28_id_int(9223372036854775806))) >> func() int64 {
			if (false && false) {
				return (-9223372036854775808)
			}
			return (3122625452154736869 &^ p28_id_int64(2))
		}())
		_ = v84
		var any85 any = any(uint8(10))
		_ = any85
		ok86 := false
		_ = ok86
		var err87 error
		_ = err87
		v84 = func() uint { v, _ := any85.(uint); return v }()
		fmt.Println([]int32(nil))
		fmt.Printf("%x %b\n", v83, v81)
		var v88 uint8 = 0
		_ = v88
	})
}

// seed 29
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p29_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p29_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p29_N0 uint8
func (n p29_N0) Get() int { return int(n) * 5 }
func (n *p29_N0) Inc(d int) { *n += p29_N0(d) }
func (n p29_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p29_Err struct { Code int; Msg string }
func (e p29_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p29_S0 struct {
	F0 bool
	F1 int16
	F2 int
	p29_N0
}
func (s p29_S0) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p29_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p29_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p29_S1 struct {
	F0 int
	F1 map[string]uint
	p29_S0
}
func (s p29_S1) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p29_S1) Set(v int) { s.F0 = int(v) }
type p29_Getter interface { Get() int }
type p29_Summer interface { Sum() int }
type p29_SumSetter interface {
	p29_Summer
	Set(int)
}
func p29_f0(a0 float32, a1 [4]float64, a2 p29_N0) [4]int32 {
	var v1 map[int8]string = map[int8]string{5: "€", 0: ""}
	_ = v1
	v2 := len(make(map[string]int))
	_ = v2
	return [4]int32{}
}
func p29_f1() p29_N0 {
	var v3 int
	_ = v3
	return p29_N0(5)
}
func p29_g0(a0 float64, a1 any) {
	a1 = any(p29_S1{})
	v4 := (p29_N0(10) % (p29_N0(p29_id_uint64(10)) - p29_N0(0)))
	_ = v4
	v4--
	v4 <<= 5
	cnt6 := 0
	fn5 := func(d int) int {
		cnt6 += d
		return cnt6
	}
	a7 := fn5(1)
	a8 := fn5(3)
	fmt.Println("closure", a7, a8, cnt6)
}
func p29_id_float64(x float64) float64 { return x }
func p29_id_int(x int) int { return x }
func p29_id_int16(x int16) int16 { return x }
func p29_id_int32(x int32) int32 { return x }
func p29_id_int64(x int64) int64 { return x }
func p29_id_p29_N0(x p29_N0) p29_N0 { return x }
func p29_id_string(x string) string { return x }
func p29_id_uint16(x uint16) uint16 { return x }
func p29_id_uint32(x uint32) uint32 { return x }
func p29_id_uint64(x uint64) uint64 { return x }
func p29_id_uint8(x uint8) uint8 { return x }
func p29_main() {
	p29_run("t0", func() {
		var v9 any = any(p29_N0(0))
		_ = v9
		v10 := func() uint8 {
			if ((0 - p29_id_uint64(0)) <= 7) {
				return (10 + (p29_id_uint8(3) >> 5))
			}
			return 0
		}()
		_ = v10
		v11 := p29_N0(uint(p29_id_int32(100)))
		_ = v11
		var any12 any = any(v9.(uint))
		_ = any12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		any12 = any(p29_S0{})
		defer fmt.Println("deferred arg", v10)
		defer func() {
			fmt.Println("deferred closure", v10)
		}()
		if (p29_S0{F0: false, F1: 5, F2: 10, p29_N0: p29_N0(5)} != p29_S0{F0: false, F2: (-7)}) {
			fmt.Printf("%d %o\n", v10, v10)
		} else {
			err14 = func() error { v, _ := any12.(error); return v }()
		}
	})
	p29_run("t1", func() {
		v15 := (string([]uint8{}) + "\u00e9t\u00e9")
		_ = v15
		var v16 int
		_ = v16
		var v17 [1][3]int8 = [1][3]int8{}
		_ = v17
		var v18 int64 = (3 * ((1 + p29_id_int64((-9223372036854775807))) + (-16)))
		_ = v18
		var any19 any = any([]uint{0, 0})
		_ = any19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		fmt.Println(err21, err21, v17)
		cnt23 := 0
		fn22 := func(d int) int {
			cnt23 += d
			return cnt23
		}
		a24 := fn22(1)
		a25 := fn22(-3)
		fmt.Println("closure", a24, a25, cnt23)
		cnt27 := 0
		fn26 := func(d int) int {
			cnt27 += d
			return cnt27
		}
		a28 := fn26(1)
		a29 := fn26(0)
		fmt.Println("closure", a28, a29, cnt27)
		if ((false || ok20) || (ok20 && ok20)) {
			if !(ok20 && true) {
			} else {
				var v30 int = len([]int{v16, v16})
				_ = v30
				v31 := func() uint64 {
					if any19.(bool) {
						return 100
					}
					return (-p29_id_uint64(0))
				}()
				_ = v31
			}
		}
		v32 := (int(((-9223372036854775807) - v18)) * 100)
		_ = v32
		fmt.Println(v18, v18)
		fmt.Println(v15, v16)
		fmt.Println(v32)
		ch33 := make(chan string)
		go func() {
			defer close(ch33)
			for i := 0; i < 3; i++ {
				ch33 <- "\u00e9t\u00e9"
			}
		}()
		for x34 := range ch33 {
			fmt.Println("recv", x34)
		}
	})
	p29_run("t2", func() {
		var v35 uint = 10
		_ = v35
		v36 := (uint16((7 & p29_id_uint16(0))) / func() uint16 {
			if (false && false) {
				return (65534 * p29_id_uint16(1))
			}
			return 65534
		}())
		_ = v36
		var v37 p29_S1
		_ = v37
		v38 := v37.F0
		_ = v38
		var v39 int16
		_ = v39
		var any40 any = any(int8(2))
		_ = any40
		var iv41 p29_SumSetter = p29_SumSetter(&p29_S0{F1: 2, F2: 7, p29_N0: p29_N0(1)})
		_ = iv41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		v38 = (int(v35) &^ v37.Sum())
		fmt.Printf("%T\n", iv41)
		v44 := [4]map[int]uint32{}
		_ = v44
	})
	p29_run("t3", func() {
		v45 := func() int {
			if strings.Contains(p29_id_string("Go")[2:], "l") {
				return (-(+p29_id_int((-9223372036854775808))))
			}
			return int((0 - p29_id_uint64(5)))
		}()
		_ = v45
		var v46 [2]p29_N0
		_ = v46
		var v47 uint16
		_ = v47
		var v48 uint16 = 0
		_ = v48
		var any49 any = any(string("ab cd ef"))
		_ = any49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		switch x52 := any49.(type) {
		case []int:
			fmt.Println("is []int", x52)
		case float64:
			fmt.Println("is float64", x52)
		case nil:
			fmt.Println("nil", x52)
		default:
			fmt.Printf("other %T\n", x52)
		}
		fmt.Println(any49.(uint8))
		fmt.Println(any49, v47, v47)
	})
	p29_run("t4", func() {
		var v53 string = func() string {
			if func() bool {
			if strings.HasPrefix("true", "a") {
				return strings.Contains("日本語", "l")
			}
			return false
		}() {
				return (fmt.Sprintf("%v|%+v", int((-1)), int((-1))) + strconv.Itoa((-2)))
			}
			return "true"
		}()
		_ = v53
		v54 := float32(uint32(strings.Count(v53, "a")))
		_ = v54
		v55 := string(rune(p29_id_int32(2)))[3:]
		_ = v55
		var any56 any = any(p29_S0{F1: 10, F2: (-7)})
		_ = any56
		ok57 := false
		_ = ok57
		var err58 error
		_ = err58
		defer fmt.Println("deferred arg", err58)
		defer func() {
			fmt.Println("deferred closure", err58)
		}()
		v59 := append(make([]int, 2, 3), 2)
		_ = v59
		v54 = (-(123.456 - v54))
		switch fmt.Sprintf("%#v", [3]uint16{}) {
		case "€", "Go":
			any56 = any(p29_S0{F0: false, p29_N0: p29_N0(3)})
			ok57 = func() bool { v, _ := any56.(bool); return v }()
			fmt.Println("case", "12")
		case "日本語":
			cnt61 := 0
			fn60 := func(d int) int {
				cnt61 += d
				return cnt61
			}
			a62 := fn60(1)
			a63 := fn60(-2)
			fmt.Println("closure", a62, a63, cnt61)
			p29_g0((3.0 - p29_id_float64(123.456)), any([3]int{(-2)}))
			fmt.Println("case", "x\x00y")
		}
		v59[p29_id_int(0)] = ((8462731924863559393 * p29_id_int((-2))) ^ int(p29_id_int64(3)))
		v64 := []uint(nil)
		_ = v64
		cnt66 := 0
		fn65 := func(d int) int {
			cnt66 += d
			return cnt66
		}
		a67 := fn65(1)
		a68 := fn65(3)
		fmt.Println("closure", a67, a68, cnt66)
		cnt70 := 0
		fn69 := func(d int) int {
			cnt70 += d
			return cnt70
		}
		a71 := fn69(1)
		a72 := fn69(-1)
		fmt.Println("closure", a71, a72, cnt70)
		ok57 = !ok57
	})
}

// seed 30
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p30_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p30_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p30_N0 int64
func (n p30_N0) Get() int { return int(n) * 1 }
func (n *p30_N0) Inc(d int) { *n += p30_N0(d) }
func (n p30_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p30_N1 int64
func (n p30_N1) Get() int { return int(n) * 4 }
func (n *p30_N1) Inc(d int) { *n += p30_N1(d) }
func (n p30_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p30_Err struct { Code int; Msg string }
func (e p30_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p30_S0 struct {
	F0 int64
}
func (s p30_S0) Sum() int { return int(s.F0) }
func (s *p30_S0) Set(v int) { s.F0 = int64(v) }
type p30_S1 struct {
	F0 uint16
	F1 uint
	F2 float32
}
func (s p30_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p30_S1) Set(v int) { s.F0 = uint16(v) }
type p30_S2 struct {
	F0 int16
	F1 uint16
	F2 map[string]int
	p30_S0
}
func (s p30_S2) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p30_S2) Set(v int) { s.F0 = int16(v) }
type p30_Getter interface { Get() int }
type p30_Summer interface { Sum() int }
type p30_SumSetter interface {
	p30_Summer
	Set(int)
}
func p30_f0(a0 p30_Summer, a1 map[int8]int16, a2 string) int {
	v1 := func() error {
		if (strings.HasPrefix(a2, "a") != strings.Contains(a2, "l")) {
			return error(p30_Err{Code: 3051496561064184133, Msg: "12"})
		}
		return error(p30_Err{Code: (-1), Msg: "a\tb"})
	}()
	_ = v1
	var v2 p30_N1 = p30_N1((-1))
	_ = v2
	var v3 [1][1]float64
	_ = v3
	return (+(5 + strings.Count(a2, "l")))
}
func p30_g0(a0 float64, a1 [1]float64) (uint16, error) {
	fmt.Println([3]uint{100, 0})
	fmt.Println(a1, a1, a0)
	if (true && true) {
		return uint16(0), p30_Err{1, "bad"}
	}
	return 0, nil
}
func p30_id_float64(x float64) float64 { return x }
func p30_id_int(x int) int { return x }
func p30_id_int32(x int32) int32 { return x }
func p30_id_int64(x int64) int64 { return x }
func p30_id_int8(x int8) int8 { return x }
func p30_id_uint(x uint) uint { return x }
func p30_id_uint16(x uint16) uint16 { return x }
func p30_main() {
	p30_run("t0", func() {
		v4 := p30_S0{F0: 7}
		_ = v4
		v5 := ((float64(-2.25) + (3.0 * p30_id_float64(123.456))) - 1.5)
		_ = v5
		var v6 map[int8]int32 = make(map[int8]int32)
		_ = v6
		var any7 any = any([]string(nil))
		_ = any7
		ok8 := false
		_ = ok8
		var err9 error
		_ = err9
		v4 = func() p30_S0 { v, _ := any7.(p30_S0); return v }()
		switch (-7) {
		case 5:
			fmt.Println("case", "héllo")
		case 33:
			fmt.Println("case", "\xff\xfe")
			fallthrough
		default:
			fmt.Println("default")
		}
		var v10 p30_N0 = p30_N0(10)
		_ = v10
		switch x11 := any7.(type) {
		case p30_S2:
			fmt.Println("is p30_S2", x11)
		case []int:
			fmt.Println("is []int", x11)
		default:
			fmt.Printf("other %T\n", x11)
		}
		fmt.Printf("%t\n", ok8)
		cnt13 := 0
		fn12 := func(d int) int {
			cnt13 += d
			return cnt13
		}
		a14 := fn12(1)
		a15 := fn12(2)
		fmt.Println("closure", a14, a15, cnt13)
		delete(v6, 10)
		n18 := 0
		for range v6 {
			n18++
		}
		fmt.Println("len", n18)
		for k16 := range v6 {
			_ = k16
		}
		switch cnt13 {
		case 9223372036854775806:
			var v19 int = 9223372036854775806
			_ = v19
			fmt.Println("case", `raw\n`)
		case (-11), (-9223372036854775807):
			fmt.Println("case", "-3")
		case (-1):
			n23 := 0
			for range v6 {
				n23++
			}
			fmt.Println("len", n23)
			L20:
			for k21 := range v6 {
				_ = k21
				continue L20
			}
			var v24 float64 = func() float64 { v, _ := any7.(float64); return v }()
			_ = v24
			fmt.Println("case", "日本語")
			fallthrough
		case 7, (-2):
			fmt.Println("case", "a")
		default:
			fmt.Println("default")
		}
		var v25 int32 = 100
		_ = v25
		ch26 := make(chan int)
		go func() {
			defer close(ch26)
			for i := 0; i < 2; i++ {
				ch26 <- int(v25)
			}
		}()
		for x27 := range ch26 {
			fmt.Println("recv", x27)
		}
		fmt.Printf("%v\n", cnt13)
	})
	p30_run("t1", func() {
		v28 := ((-2147483647) | (p30_id_int32((-2)) >> 9))
		_ = v28
		var v29 int = 9223372036854775807
		_ = v29
		v30 := (-(0 % ""[v29]))
		_ = v30
		var v31 uint32 = 4294967295
		_ = v31
		var v32 []p30_S1
		_ = v32
		var any33 any = any(int(p30_id_int8(1)))
		_ = any33
		var iv34 p30_Summer = p30_Summer(&p30_S1{F0: 1, F1: 0, F2: float32(-2.25)})
		_ = iv34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		v37, err38 := p30_g0(-0.5, func() [1]float64 { v, _ := any33.([1]float64); return v }())
		if err38 != nil {
			fmt.Println("error:", err38)
		}
		_ = v37
		v37, v37 = v37, v37
		switch x39 := err38.(type) {
		case p30_Getter:
			fmt.Println("is p30_Getter")
			_ = x39
		case p30_Err:
			fmt.Println("is p30_Err", x39)
		case p30_Summer:
			fmt.Println("is p30_Summer", x39)
		case p30_SumSetter:
			fmt.Println("is p30_SumSetter", x39)
		default:
			fmt.Printf("other %T\n", x39)
		}
		cnt41 := 0
		fn40 := func(d int) int {
			cnt41 += d
			return cnt41
		}
		a42 := fn40(1)
		a43 := fn40(3)
		fmt.Println("closure", a42, a43, cnt41)
		v44 := ok35
		_ = v44
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
	p30_run("t2", func() {
		v45 := map[int8][3]string(nil)
		_ = v45
		var v46 uint8 = 1
		_ = v46
		v47 := append([]p30_S2{p30_S2{}, p30_S2{F0: (-2), F1: 3, p30_S0: p30_S0{F0: 5534314965348381834}}}, p30_S2{F0: 7, F1: 1959, F2: map[string]int{"": (-7), "12": 7, "a": 5311707407094629439}})
		_ = v47
		var any48 any = any(string(("ab cd ef" + "\u00e9t\u00e9")))
		_ = any48
		var iv49 p30_SumSetter = p30_SumSetter(&p30_S0{F0: 3})
		_ = iv49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		v46 = ((v46 - v46) * 0)
		iv49.Set(((-8906541502767805402) ^ p30_id_int(2)))
		fmt.Println("sum", iv49.Sum())
		if true {
			v47 = append(v47, v47[p30_id_int(2)])
			fmt.Println("len/cap", len(v47), cap(v47))
			cnt53 := 0
			fn52 := func(d int) int {
				cnt53 += d
				return cnt53
			}
			a54 := fn52(1)
			a55 := fn52(-3)
			fmt.Println("closure", a54, a55, cnt53)
		} else {
			v56 := p30_S2{F0: 7, F1: 65466, F2: map[string]int{`raw\n`: (-9223372036854775807), "a": 0, "a\tb": 9223372036854775806}}
			_ = v56
			L57:
			for i58 := 0; i58 < 2; i58++ {
				iv49.Set(func() int { v, _ := any48.(int); return v }())
				fmt.Println("sum", iv49.Sum())
				var v59 uint64 = 4
				_ = v59
				if false {
					continue L57
				}
			}
		}
		dst60 := make([]p30_S2, 0)
		fmt.Println("copied", copy(dst60, v47))
		_ = dst60
		if func() bool { v, _ := any48.(bool); return v }() {
			for k61, e62 := range dst60 {
				_, _ = k61, e62
				iv49.Set((+k61))
				fmt.Println("sum", iv49.Sum())
			}
			_, _ = p30_g0(7.0, [1]float64{float64(7.0)})
			L63:
			for i64 := 0; i64 < 1; i64++ {
				fmt.Printf("%v %+v %T\n", v45, dst60, dst60)
				iv49.Set(((-3322201175529588045) - i64))
				fmt.Println("sum", iv49.Sum())
				if true {
					continue L63
				}
			}
		}
		fmt.Println(v47, v45)
		dst60[p30_at(3)] = p30_S2{F0: 10, F1: 65534, F2: map[string]int{"\u00e9t\u00e9": (-9223372036854775807), "a\tb": 7, "": (-9223372036854775807)}}
		dst65 := make([]p30_S2, 1)
		fmt.Println("copied", copy(dst65, dst60))
		_ = dst65
	})
	p30_run("t3", func() {
		var v66 float64
		_ = v66
		v67 := p30_f0(p30_Summer(&p30_S2{F0: 5, F1: 0, F2: map[string]int{"ab cd ef": 10, "日本語": 5, "héllo": 3}, p30_S0: p30_S0{}}), make(map[int8]int16), string(rune((p30_id_int32((-2147483648)) >> 5))))
		_ = v67
		var v68 any = any(int(7))
		_ = v68
		var v69 p30_S2
		_ = v69
		v70 := (v68.(p30_N0) + p30_N0(1))
		_ = v70
		var any71 any = any(p30_N1((-1)))
		_ = any71
		ok72 := false
		_ = ok72
		var err73 error
		_ = err73
		var v74 string = fmt.Sprintf("%T", p30_N1((-7)))
		_ = v74
		switch x75 := err73.(type) {
		case p30_Summer:
			fmt.Println("is p30_Summer", x75)
		case p30_SumSetter:
			fmt.Println("is p30_SumSetter", x75)
		default:
			fmt.Printf("other %T\n", x75)
		}
		v70 *= v70
		L76:
		for c77 := 2; ; c77-- {
			if c77 <= 0 {
				break
			}
			for i78 := 0; i78 < 2; i78++ {
				v79, err80 := p30_g0(func() float64 {
					if func() bool { v, _ := any71.(bool); return v }() {
						return (-0.5 * v66)
					}
					return v66
				}(), [1]float64{})
				if err80 != nil {
					fmt.Println("error:", err80)
				}
				_ = v79
				var v81 map[int]map[string]bool
				_ = v81
				me82 := p30_S2.Sum
				fmt.Println("method expr", me82(v69))
				fmt.Printf("%d\n", v67)
			}
			println(v67)
			fmt.Println(v68)
			if false {
				continue L76
			}
		}
		v69 = func() p30_S2 {
			if any71.(bool) {
				return p30_S2{}
			}
			return v69
		}()
	})
	p30_run("t4", func() {
		v83 := p30_S0{F0: 9223372036854775806}
		_ = v83
		v84 := ((0 &^ p30_id_int64((-1))) &^ 5)
		_ = v84
		var v85 p30_S1 = func() p30_S1 {
			if !true {
				return func() p30_S1 {
			if true {
				return p30_S1{F0: 7, F2: 0.0}
			}
			return p30_S1{}
		}()
			}
			return p30_S1{F0: 10, F1: 3, F2: 7.0}
		}()
		_ = v85
		v86 := map[string]uint64(nil)
		_ = v86
		var v87 [1][1]int16
		_ = v87
		var any88 any = any((7 + p30_id_uint(0)))
		_ = any88
		var iv89 p30_SumSetter = p30_SumSetter(nil)
		_ = iv89
		ok90 := false
		_ = ok90
		var err91 error
		_ = err91
		for i92 := 0; i92 < 0; i92++ {
			fmt.Printf("%#v %T\n", v87, v86)
		}
		var v93 []int8
		_ = v93
		cnt95 := 0
		fn94 := func(d int) int {
			cnt95 += d
			return cnt95
		}
		a96 := fn94(1)
		a97 := fn94(0)
		fmt.Println("closure", a96, a97, cnt95)
		v85.F0 <<= 8
		var v98 float64 = float64(v85.F2)
		_ = v98
		cnt100 := 0
		fn99 := func(d int) int {
			cnt100 += d
			return cnt100
		}
		a101 := fn99(1)
		a102 := fn99(-1)
		fmt.Println("closure", a101, a102, cnt100)
		v93 = v93
		err91 = error(nil)
		switch x103 := iv89.(type) {
		case p30_Summer:
			fmt.Println("is p30_Summer", x103)
		case *p30_S2:
			fmt.Println("is *p30_S2", x103)
		case nil:
			fmt.Println("nil", x103)
		default:
			fmt.Printf("other %T\n", x103)
		}
		L104:
		for c105 := 2; ; c105-- {
			if c105 <= 0 {
				break
			}
			if false {
				keys106 := make([]string, 0, len(v86))
				for k := range v86 {
					keys106 = append(keys106, k)
				}
				sort.Strings(keys106)
				for _, k := range keys106 {
					fmt.Println(k, v86[k])
				}
			} else {
				v107 := func() bool {
					if ok90 {
						return true
					}
					return false
				}()
				_ = v107
			}
			n110 := 0
			for range v86 {
				n110++
			}
			fmt.Println("len", n110)
			for k108 := range v86 {
				_ = k108
			}
			if (any88 == any88) {
				panic("ab cd ef")
			}
			if true {
				continue L104
			}
		}
	})
}

func main() {
	p21_main()
	p22_main()
	p23_main()
	p24_main()
	p25_main()
	p26_main()
	p27_main()
	p28_main()
	p29_main()
	p30_main()
}
