// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 81 to 90), run one after another.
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

// seed 81
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p81_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p81_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p81_N0 uint8
func (n p81_N0) Get() int { return int(n) * 9 }
func (n *p81_N0) Inc(d int) { *n += p81_N0(d) }
func (n p81_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p81_N1 int64
func (n p81_N1) Get() int { return int(n) * 7 }
func (n *p81_N1) Inc(d int) { *n += p81_N1(d) }
func (n p81_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p81_Err struct { Code int; Msg string }
func (e p81_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p81_S0 struct {
	F0 int
	p81_N0
}
func (s p81_S0) Sum() int { return int(s.F0) + int(s.p81_N0) }
func (s *p81_S0) Set(v int) { s.F0 = int(v) }
type p81_S1 struct {
	F0 [2]int64
	F1 p81_S0
	p81_N1
}
func (s p81_S1) Sum() int { return len(s.F0) + int(s.p81_N1) }
func (s *p81_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p81_S2 struct {
	F0 string
	F1 uint16
	F2 []int
	*p81_S1
}
func (s p81_S2) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p81_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p81_Getter interface { Get() int }
type p81_Summer interface { Sum() int }
type p81_SumSetter interface {
	p81_Summer
	Set(int)
}
func p81_f0(a0 [1]int, a1 []uint) p81_Summer {
	var v1 uint8
	_ = v1
	var v2 p81_N0
	_ = v2
	var v3 int = (a0[a0[p81_id_int((-7430313130843538063))]] ^ ((p81_id_int(9223372036854775807) << 8) % (-1)))
	_ = v3
	return p81_Summer(p81_S0{F0: 2, p81_N0: p81_N0(196)})
}
func p81_f1() int16 {
	v4 := (^(uint8(p81_id_uint8(0)) / (^p81_id_uint8(255))))
	_ = v4
	return (p81_id_int16(5) << uint8(p81_id_uint32(0)))
}
func p81_f2(a0 string) float64 {
	return (-p81_id_float64(float64(7.0)))
}
func p81_g0(a0 uint, a1 int16, a2 int) {
	L5:
	for range "\xff\xfe" {
		continue L5
	}
	switch ((a2 + a2) &^ strings.Count("a", "a")) {
	case (-7), 9223372036854775806:
		fmt.Println("case", "a\tb")
	case (-2):
		var v6 p81_N0 = p81_N0(10)
		_ = v6
		var v7 []uint16 = []uint16{2, 65535, 3, 10}
		_ = v7
		fmt.Println("case", "x\x00y")
		fallthrough
	case (-9223372036854775808):
		a2 = ((a2 + a2) - (a2 / a2))
		fmt.Printf("%5d %o\n", a2, a0)
		fmt.Println("case", "Go")
	case (-9223372036854775807), 10:
		fmt.Println("case", "Go")
		fallthrough
	default:
		fmt.Println("default")
	}
	switch 127 {
	case 126, (-2):
		fmt.Println("case", "a")
	case 5:
		a0 = a0
		fmt.Println("case", "x\x00y")
	case (-128):
		println(a1, a1, a0)
		fmt.Println("case", "hello")
	case 0:
		a1--
		fmt.Println("case", "€")
		fallthrough
	default:
		fmt.Println("default")
	}
	var v8 []p81_S2 = func() []p81_S2 {
		if (p81_S0{F0: 10, p81_N0: p81_N0(2)} == p81_S0{}) {
			return []p81_S2{p81_S2{F0: "a\tb", F1: 0, F2: []int{a2, a2}, p81_S1: &p81_S1{F0: [2]int64{1}, p81_N1: p81_N1((-7))}}, p81_S2{F0: "", F1: 0, p81_S1: &p81_S1{}}, p81_S2{F1: 0, F2: []int{}}, p81_S2{F0: "", F2: make([]int, 0, 1), p81_S1: &p81_S1{F0: [2]int64{9223372036854775806, 1}, F1: p81_S0{}, p81_N1: p81_N1((-9223372036854775808))}}}
		}
		return make([]p81_S2, 3, 3)
	}()
	_ = v8
}
func p81_g1(a0 bool, a1 uint16) {
	fmt.Println(int16(5))
}
func p81_g2(a0 []int, a1 int, a2 map[bool]uint) ([1]int, error) {
	a1 |= func() int {
		if (a2 != nil) {
			return len(make([]int, 2, 5))
		}
		return (a1 + 9223372036854775806)
	}()
	if (a2 == nil) {
		panic(errors.New(`raw\n`))
	}
	if false {
		panic(fmt.Errorf("wrapped: %w", p81_Err{1, "x"}))
	}
	if ("\xff\xfe" < p81_id_string("x\x00y")) {
		return [1]int{}, p81_Err{9, "bad"}
	}
	return [1]int{}, nil
}
func p81_id_float64(x float64) float64 { return x }
func p81_id_int(x int) int { return x }
func p81_id_int16(x int16) int16 { return x }
func p81_id_int64(x int64) int64 { return x }
func p81_id_int8(x int8) int8 { return x }
func p81_id_p81_N1(x p81_N1) p81_N1 { return x }
func p81_id_string(x string) string { return x }
func p81_id_uint(x uint) uint { return x }
func p81_id_uint32(x uint32) uint32 { return x }
func p81_id_uint64(x uint64) uint64 { return x }
func p81_id_uint8(x uint8) uint8 { return x }
func p81_main() {
	p81_run("t0", func() {
		var v9 float64
		_ = v9
		var v10 int64 = func() int64 {
			if false {
				return (^(10 % p81_id_int64(1)))
			}
			return int64(p81_id_uint(0))
		}()
		_ = v10
		var any11 any = any(bool(!true))
		_ = any11
		var iv12 p81_SumSetter = p81_SumSetter(&p81_S0{F0: 2912388766968883931})
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		err14 = error(p81_Err{})
		v10 <<= 3
		v15 := any11.(int64)
		_ = v15
		v9 = ((float64(0.1) - v9) * float64(p81_id_int(0)))
		if ok13 {
			panic(errors.New("\xff\xfe"))
		}
		iv12 = iv12
		cnt17 := 0
		fn16 := func(d int) int {
			cnt17 += d
			return cnt17
		}
		a18 := fn16(1)
		a19 := fn16(-3)
		fmt.Println("closure", a18, a19, cnt17)
		defer fmt.Println("deferred arg", cnt17)
		defer func() {
			fmt.Println("deferred closure", cnt17)
		}()
		var v20 int = func() int {
			if func() bool { v, _ := any11.(bool); return v }() {
				return strings.Count(func() string { v, _ := any11.(string); return v }(), "")
			}
			return (^strings.Count(`raw\n`, "a"))
		}()
		_ = v20
		iv12.Set(v20)
		fmt.Println("sum", iv12.Sum())
	})
	p81_run("t1", func() {
		v21 := map[uint16]int16{53773: (-15), 1: (-2), 2: 32766}
		_ = v21
		var v22 map[string]uint8
		_ = v22
		var v23 [4]uint
		_ = v23
		v24 := [3]p81_N1{p81_N1(0), p81_N1((-9223372036854775808)), p81_N1((-2))}
		_ = v24
		var any25 any = any((^p81_id_int16(32766)))
		_ = any25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		if any25.(bool) {
			panic("hello")
		}
		n31 := 0
		for range v22 {
			n31++
		}
		fmt.Println("len", n31)
		L28:
		for k29 := range v22 {
			_ = k29
			continue L28
		}
		v22 = v22
		fmt.Println(ok26)
		v21 = v21
		fmt.Println(err27)
		delete(v22, "日本語")
		switch x32 := err27.(type) {
		case error:
			fmt.Println("is error", x32)
		case p81_Summer:
			fmt.Println("is p81_Summer")
			_ = x32
		case p81_Err:
			fmt.Println("is p81_Err", x32)
		default:
			fmt.Printf("other %T\n", x32)
		}
		if (638429208834882056 != p81_id_int((-1))) {
			panic(fmt.Errorf("wrapped: %w", p81_Err{1, "x"}))
		}
		var v33 uint = (^((18446744073709551615 - p81_id_uint(5)) % (7 ^ p81_id_uint(0))))
		_ = v33
	})
	p81_run("t2", func() {
		var v34 int = strings.Count(fmt.Sprintf("%#v", (1 - p81_id_uint64(0))), "")
		_ = v34
		v35 := map[string]p81_S1{}
		_ = v35
		var v36 int32
		_ = v36
		var v37 int64 = 1
		_ = v37
		var any38 any = any((^v36))
		_ = any38
		var iv39 p81_Summer = p81_Summer(&p81_S2{F0: "true", F1: 0, F2: []int{v34, v34, 100, v34}})
		_ = iv39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		ch42 := make(chan int)
		go func() {
			defer close(ch42)
			for i := 0; i < 2; i++ {
				ch42 <- (-9223372036854775807)
			}
		}()
		for x43 := range ch42 {
			fmt.Println("recv", x43)
		}
		ok40 = (any38 == any(v34))
		var v44 p81_N1
		_ = v44
		v35["hello"] = p81_S1{F0: [2]int64{(-7), (-7)}, F1: p81_S0{F0: 3, p81_N0: p81_N0(0)}, p81_N1: p81_N1(0)}
		fmt.Println(v37, ok40, any38)
		fmt.Println(v35, ok40)
		v45 := func() int {
			if true {
				return v34
			}
			return (strings.Count("x\x00y", "é") - (v34 & 15))
		}()
		_ = v45
		fmt.Print(v36, "\n")
		cnt47 := 0
		fn46 := func(d int) int {
			cnt47 += d
			return cnt47
		}
		a48 := fn46(1)
		a49 := fn46(-2)
		fmt.Println("closure", a48, a49, cnt47)
	})
	p81_run("t3", func() {
		var v50 int = 1
		_ = v50
		var v51 p81_S0
		_ = v51
		v52 := func() p81_S0 {
			if strings.HasPrefix(strings.TrimSpace("a\tb"), "a") {
				return func() p81_S0 {
			if strings.Contains("\u00e9t\u00e9", "l") {
				return v51
			}
			return p81_S0{p81_N0: p81_N0(1)}
		}()
			}
			return v51
		}()
		_ = v52
		var any53 any = any(p81_S1{F0: [2]int64{}, F1: p81_S0{F0: (-1), p81_N0: p81_N0(0)}, p81_N1: p81_N1(5)})
		_ = any53
		ok54 := false
		_ = ok54
		var err55 error
		_ = err55
		cnt57 := 0
		fn56 := func(d int) int {
			cnt57 += d
			return cnt57
		}
		a58 := fn56(1)
		a59 := fn56(1)
		fmt.Println("closure", a58, a59, cnt57)
		switch x60 := any53.(type) {
		case int:
			fmt.Println("is int", x60)
		case []int:
			fmt.Println("is []int", x60)
		default:
			fmt.Printf("other %T\n", x60)
		}
		any53 = any(p81_N0(254))
		v61, err62 := p81_g2([]int{3, 19}, v51.F0, func() map[bool]uint {
			if (p81_S1{} != p81_S1{F0: [2]int64{}, F1: p81_S0{p81_N0: p81_N0(2)}, p81_N1: p81_N1((-9223372036854775808))}) {
				return map[bool]uint(nil)
			}
			return map[bool]uint{true: 0, false: 18446744073709551615}
		}())
		if err62 != nil {
			fmt.Println("error:", err62)
		}
		_ = v61
		fmt.Println([2]int64{})
		switch int((0 % p81_id_uint(0))) {
		case 10, (-2):
			fmt.Println("case", "Go")
			fallthrough
		case 5:
			for k63, e64 := range v61 {
				_, _ = k63, e64
				v52.p81_N0 <<= 2
			}
			switch (func() int8 { v, _ := any53.(int8); return v }() &^ (126 + p81_id_int8((-1)))) {
			case (-2), (-123):
				fmt.Println("case", "hello")
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case 100:
			v51.F0++
			v51 = func() p81_S0 {
				if (p81_S1{} != p81_S1{F0: [2]int64{5}, F1: p81_S0{F0: 6}, p81_N1: p81_N1(2)}) {
					return p81_S0{}
				}
				return func() p81_S0 { v, _ := any53.(p81_S0); return v }()
			}()
			fmt.Println("case", "a")
		default:
			fmt.Println("default")
		}
		var v65 p81_N1 = (p81_N1((-9223372036854775808)) &^ (func() p81_N1 { v, _ := any53.(p81_N1); return v }() * (p81_N1((-7)) + p81_id_p81_N1(p81_N1(9223372036854775806)))))
		_ = v65
		cnt67 := 0
		fn66 := func(d int) int {
			cnt67 += d
			return cnt67
		}
		a68 := fn66(1)
		a69 := fn66(2)
		fmt.Println("closure", a68, a69, cnt67)
		var v70 uint32
		_ = v70
		fmt.Printf("%-4d| %+v %t\n", v50, err62, ok54)
		L71:
		for i72 := 0; i72 < 4; i72++ {
			fmt.Printf("%-4d| %T\n", v65, err62)
			v73, err74 := p81_g2(func() []int {
				if true {
					return []int{cnt67}
				}
				return []int{v50, 0, 1}
			}(), (-8403586944996309884), map[bool]uint{true: 2})
			if err74 != nil {
				fmt.Println("error:", err74)
			}
			_ = v73
			fmt.Println(any53, cnt57, err62)
			if true {
				continue L71
			}
		}
	})
}

// seed 82
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p82_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p82_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p82_N0 string
func (n p82_N0) Get() int { return len(n) * 9 }
func (n *p82_N0) Inc(d int) { *n += p82_N0(fmt.Sprint(d)) }
func (n p82_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p82_Err struct { Code int; Msg string }
func (e p82_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p82_S0 struct {
	F0 int16
	p82_N0
}
func (s p82_S0) Sum() int { return int(s.F0) + len(s.p82_N0) }
func (s *p82_S0) Set(v int) { s.F0 = int16(v) }
func (s p82_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p82_S1 struct {
	F0 map[int]string
	F1 map[uint16]uint
	F2 map[string]uint64
	p82_S0
}
func (s p82_S1) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p82_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p82_S2 struct {
	F0 uint64
	F1 p82_S1
	*p82_S0
}
func (s p82_S2) Sum() int { return int(s.F0) }
func (s *p82_S2) Set(v int) { s.F0 = uint64(v) }
type p82_Getter interface { Get() int }
type p82_Summer interface { Sum() int }
type p82_SumSetter interface {
	p82_Summer
	Set(int)
}
func p82_f0(a0 int, a1 int16) p82_S2 {
	v1 := strings.Contains((fmt.Sprintf("%#v", []int(nil)) + string([]uint8(nil))), "l")
	_ = v1
	var v2 string = fmt.Sprintf("%#v", []uint16{7, 65535, 2}[2:2])
	_ = v2
	return p82_S2{F0: 3, p82_S0: &p82_S0{p82_N0: p82_N0("a")}}
}
func p82_f1(a0 map[string]string) [3]uint64 {
	var v3 int = (-9223372036854775807)
	_ = v3
	var v4 int64 = func() int64 {
		if true {
			return 0
		}
		return (((-13) % p82_id_int64(3)) &^ 9223372036854775806)
	}()
	_ = v4
	var v5 uint8 = 1
	_ = v5
	return [3]uint64{2, 15394847184923742883, 7}
}
func p82_g0(a0 p82_SumSetter, a1 p82_S0) (p82_N0, error) {
	a1.p82_N0 += p82_N0("héllo")
	a1.p82_N0 = (p82_N0("12") + (p82_N0("") + p82_N0("\u00e9t\u00e9")))
	a1 = p82_S0{F0: (-32767), p82_N0: p82_N0("\xff\xfe")}
	fmt.Printf("%+v %v\n", a1, a1)
	if (p82_N0("ab cd ef") > p82_id_p82_N0(p82_N0("日本語"))) {
		return p82_N0(""), p82_Err{7, "bad"}
	}
	return p82_N0(strings.Repeat("hello", 2)), nil
}
func p82_id_float32(x float32) float32 { return x }
func p82_id_float64(x float64) float64 { return x }
func p82_id_int(x int) int { return x }
func p82_id_int16(x int16) int16 { return x }
func p82_id_int64(x int64) int64 { return x }
func p82_id_int8(x int8) int8 { return x }
func p82_id_p82_N0(x p82_N0) p82_N0 { return x }
func p82_id_uint16(x uint16) uint16 { return x }
func p82_id_uint8(x uint8) uint8 { return x }
func p82_main() {
	p82_run("t0", func() {
		v6 := int((p82_id_int16(3) << 5))
		_ = v6
		var v7 uint
		_ = v7
		var any8 any = any((p82_id_uint16(1) << 9))
		_ = any8
		var iv9 p82_SumSetter = p82_SumSetter(&p82_S2{F0: 4704235933866760744, F1: p82_S1{F0: map[int]string{3: "€"}, F1: map[uint16]uint{7: 10, 0: 1}}, p82_S0: &p82_S0{p82_N0: p82_N0("ab cd ef")}})
		_ = iv9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		iv9 = p82_SumSetter(&p82_S1{})
		ok10 = (any8 == any(uint8(204)))
		fmt.Println(any8.(int))
		cnt13 := 0
		fn12 := func(d int) int {
			cnt13 += d
			return cnt13
		}
		a14 := fn12(1)
		a15 := fn12(0)
		fmt.Println("closure", a14, a15, cnt13)
		v16, ok17 := iv9.(p82_Summer)
		fmt.Println("assert", ok17)
		_ = v16
		v18 := (((0 | p82_id_int16(3)) >> (p82_id_int((-1)) << 9)) + 7)
		_ = v18
		v18 = ((v18 / v18) ^ 3380)
		for c19 := 2; ; c19-- {
			if c19 <= 0 {
				break
			}
			L20:
			for range []int{1, 2} {
				continue L20
			}
			fmt.Println(v6, any8)
			fmt.Println((p82_N0("a") + p82_N0("€")))
		}
		v21 := func() [4]p82_N0 {
			if func() bool { v, _ := any8.(bool); return v }() {
				return func() [4]p82_N0 {
			if false {
				return func() [4]p82_N0 { v, _ := any8.([4]p82_N0); return v }()
			}
			return [4]p82_N0{p82_N0(`raw\n`)}
		}()
			}
			return [4]p82_N0{p82_N0("ab cd ef")}
		}()
		_ = v21
		if (int(p82_id_uint16(65534)) <= int(p82_id_uint8(16))) {
			var v22 int64 = (-9223372036854775807)
			_ = v22
		} else {
			switch x23 := any8.(type) {
			case p82_S2:
				fmt.Println("is p82_S2")
				_ = x23
			case p82_S1:
				fmt.Println("is p82_S1", x23)
			case *p82_S2:
				fmt.Println("is *p82_S2")
				_ = x23
			default:
				fmt.Printf("other %T\n", x23)
			}
			fmt.Printf("%#v %o\n", ok10, v7)
		}
	})
	p82_run("t1", func() {
		v24 := ((-p82_id_float64(123.456)) / (float64(p82_id_int8(2)) - (-p82_id_float64(-2.25))))
		_ = v24
		var v25 p82_S0 = p82_S0{}
		_ = v25
		var any26 any = any([2]uint8{1})
		_ = any26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		var v29 float32
		_ = v29
		var v30 p82_N0 = (func() p82_N0 {
			if (ok27 || ok27) {
				return func() p82_N0 { v, _ := any26.(p82_N0); return v }()
			}
			return (p82_N0("€") + p82_N0("x\x00y"))
		}() + func() p82_N0 {
			if func() bool { v, _ := any26.(bool); return v }() {
				return (p82_N0("héllo") + p82_N0("-3"))
			}
			return p82_N0("12")
		}())
		_ = v30
		switch "\xff\xfe" {
		case "€":
			fmt.Println("case", "\xff\xfe")
		case "x\x00y", "日本語":
			fmt.Println("case", `raw\n`)
		case `raw\n`:
			fmt.Printf("%v\n", any26)
			v24 += v24
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
	})
}

// seed 83
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p83_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p83_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p83_N0 string
func (n p83_N0) Get() int { return len(n) * 2 }
func (n *p83_N0) Inc(d int) { *n += p83_N0(fmt.Sprint(d)) }
func (n p83_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p83_N1 int32
func (n p83_N1) Get() int { return int(n) * 7 }
func (n *p83_N1) Inc(d int) { *n += p83_N1(d) }
func (n p83_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p83_Err struct { Code int; Msg string }
func (e p83_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p83_S0 struct {
	F0 uint8
	p83_N1
}
func (s p83_S0) Sum() int { return int(s.F0) + int(s.p83_N1) }
func (s *p83_S0) Set(v int) { s.F0 = uint8(v) }
func (s p83_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p83_S1 struct {
	F0 string
	p83_N0
}
func (s p83_S1) Sum() int { return len(s.F0) + len(s.p83_N0) }
func (s *p83_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p83_Getter interface { Get() int }
type p83_Summer interface { Sum() int }
type p83_SumSetter interface {
	p83_Summer
	Set(int)
}
func p83_f0(a0 int8, a1 [1]int, a2 uint) p83_S1 {
	var v1 p83_N1 = ((^p83_id_p83_N1(p83_N1((-2147483648)))) * p83_N1(p83_id_uint64(10)))
	_ = v1
	var v2 string = "héllo"
	_ = v2
	v3 := p83_S0{F0: 163, p83_N1: p83_N1(100)}
	_ = v3
	return p83_S1{p83_N0: p83_N0("-3")}
}
func p83_f1(a0 [1]int, a1 int, a2 float64) int16 {
	var v4 p83_Getter = p83_Getter(p83_S1{})
	_ = v4
	var v5 uint = 16452242896121349858
	_ = v5
	v6 := [1]p83_S0{p83_S0{}}
	_ = v6
	return 10
}
func p83_g0(a0 int) {
	a0 = func() int {
		if false {
			return (a0 + a0)
		}
		return int(p83_id_uint8(0))
	}()
	var v7 p83_N1 = (func() p83_N1 {
		if ("€" > p83_id_string("a\tb")) {
			return p83_N1(7)
		}
		return (p83_N1(1) ^ p83_id_p83_N1(p83_N1(7)))
	}() ^ p83_N1(2147483647))
	_ = v7
	if ((true || false) || !false) {
		v7.Inc((a0 << 23))
	} else {
		switch (int(p83_id_int16(32767)) - a0) {
		case (-1):
			fmt.Println("case", "\xff\xfe")
			fallthrough
		case 1434709208468398965, 100:
			me8 := p83_N1.Get
			fmt.Println("method expr", me8(v7))
			fmt.Println("case", "héllo")
		case 9223372036854775807, 1:
			println(v7, v7, v7)
			a0, a0 = a0, a0
			fmt.Println("case", "hello")
		}
	}
	L9:
	for range `raw\n` {
		continue L9
	}
}
func p83_g1(a0 map[int8]int, a1 map[bool]int32) (int32, error) {
	var v10 uint64 = (p83_id_uint64(10) >> ((127 + p83_id_int8(126)) / int8(p83_id_uint32(3))))
	_ = v10
	if (p83_S1{F0: "héllo", p83_N0: p83_N0("")} == p83_S1{}) {
		return int32(0), p83_Err{4, "bad"}
	}
	return (-p83_id_int32(2147483647)), nil
}
func p83_g2(a0 []uint16, a1 string) (bool, error) {
	switch "a\tb" {
	case "a", "a\tb":
		if strings.Contains(string([]uint8{254, 11, 100}), "l") {
			var v11 p83_Getter = func() p83_Getter {
				if func() bool {
				if (a0 == nil) {
					return strings.Contains("€", "l")
				}
				return !true
			}() {
					return p83_Getter(p83_N0("true"))
				}
				return p83_Getter(p83_N0("€"))
			}()
			_ = v11
			v12 := p83_S0{F0: 100, p83_N1: p83_N1(10)}
			_ = v12
		}
		a0 = append(a0, (1 | p83_id_uint16(1)))
		fmt.Println("len/cap", len(a0), cap(a0))
		fmt.Println("case", "ab cd ef")
	case "-3", "€":
		p83_g0(((2 * p83_id_int(9223372036854775806)) >> len(a1)))
		fmt.Println("case", "-3")
	case "\xff\xfe", "日本語":
		fmt.Println("case", "\xff\xfe")
	default:
		fmt.Println("default")
	}
	fmt.Println(uint(10))
	if (true || true) {
		return false, p83_Err{9, "bad"}
	}
	return (a0 == nil), nil
}
func p83_id_float64(x float64) float64 { return x }
func p83_id_int(x int) int { return x }
func p83_id_int16(x int16) int16 { return x }
func p83_id_int32(x int32) int32 { return x }
func p83_id_int64(x int64) int64 { return x }
func p83_id_int8(x int8) int8 { return x }
func p83_id_p83_N1(x p83_N1) p83_N1 { return x }
func p83_id_string(x string) string { return x }
func p83_id_uint(x uint) uint { return x }
func p83_id_uint16(x uint16) uint16 { return x }
func p83_id_uint32(x uint32) uint32 { return x }
func p83_id_uint64(x uint64) uint64 { return x }
func p83_id_uint8(x uint8) uint8 { return x }
func p83_main() {
	p83_run("t0", func() {
		v13 := [4]uint32{5, 0, 5}
		_ = v13
		var v14 [2][1]uint64
		_ = v14
		var v15 int64 = func() int64 {
			if strings.Contains("€", "l") {
				return (-((-4428687346692986771) + p83_id_int64((-5))))
			}
			return 9223372036854775806
		}()
		_ = v15
		var v16 map[string]uint16 = map[string]uint16{"Go": 0}
		_ = v16
		var any17 any = any((3 &^ p83_id_uint(1)))
		_ = any17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		fmt.Println(err19)
		keys20 := make([]string, 0, len(v16))
		for k := range v16 {
			keys20 = append(keys20, k)
		}
		sort.Strings(keys20)
		for _, k := range keys20 {
			fmt.Println(k, v16[k])
		}
		println(v15)
		v16["12"] += (^func() uint16 { v, _ := any17.(uint16); return v }())
		keys21 := make([]string, 0, len(v16))
		for k := range v16 {
			keys21 = append(keys21, k)
		}
		sort.Strings(keys21)
		for _, k := range keys21 {
			fmt.Println(k, v16[k])
		}
		L22:
		for i23 := 0; i23 < 4; i23++ {
			v24 := func() p83_S1 { v, _ := any17.(p83_S1); return v }()
			_ = v24
			L25:
			for i26 := 0; i26 < 2; i26++ {
				fmt.Printf("%x %+v %b\n", v15, v16, v15)
				me27 := p83_S1.Sum
				fmt.Println("method expr", me27(v24))
				var v28 [3]float64 = [3]float64{}
				_ = v28
				if true {
					continue L25
				}
			}
			switch x29 := err19.(type) {
			case p83_SumSetter:
				fmt.Println("is p83_SumSetter", x29)
			case p83_Err:
				fmt.Println("is p83_Err", x29)
			case error:
				fmt.Println("is error", x29)
			case nil:
				fmt.Println("nil", x29)
			default:
				fmt.Printf("other %T\n", x29)
			}
			if true {
				continue L22
			}
		}
		var v30 string = "héllo"
		_ = v30
		switch any17.(string) {
		case "€", "-3":
			var v31 int = (-9223372036854775807)
			_ = v31
			fmt.Println("case", "x\x00y")
		case "a":
			switch x32 := any17.(type) {
			case *p83_S1:
				fmt.Println("is *p83_S1", x32)
			case []int:
				fmt.Println("is []int", x32)
			case *p83_S0:
				fmt.Println("is *p83_S0", x32)
			case nil:
				fmt.Println("nil", x32)
			default:
				fmt.Printf("other %T\n", x32)
			}
			switch x33 := err19.(type) {
			case error:
				fmt.Println("is error", x33)
			default:
				fmt.Printf("other %T\n", x33)
			}
			fmt.Println("case", "true")
			fallthrough
		case "\u00e9t\u00e9", "héllo":
			v14 = v14
			v14, v14 = v14, v14
			fmt.Println("case", "€")
		}
		_, _ = p83_g1(make(map[int8]int), map[bool]int32{false: 2})
		any17 = any(uint(0))
	})
	p83_run("t1", func() {
		var v34 [1]string
		_ = v34
		var v35 string
		_ = v35
		var v36 int8
		_ = v36
		var v37 float64 = ((float64(3.0) * float64(p83_id_int64(9223372036854775807))) / (-(-0.5 / p83_id_float64(float64(123.456)))))
		_ = v37
		var any38 any = any([]int16{3})
		_ = any38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		ok39 = (any38 == nil)
		if (err40 == nil) {
			defer fmt.Println("deferred arg", v36)
			defer func() {
				fmt.Println("deferred closure", v36)
			}()
			if true {
				fmt.Println(v34, v37)
				var v41 uint64 = 10
				_ = v41
			}
			if !ok39 {
				panic(11)
			}
		}
		v35 += string([]int32{}[0:3])
		_, _ = p83_g1(map[int8]int{112: 5, 10: 7}, map[bool]int32{})
		v42 := float32(func() float64 {
			if (ok39 || true) {
				return v37
			}
			return any38.(float64)
		}())
		_ = v42
		v34 = func() [1]string {
			if (false || ok39) {
				return v34
			}
			return v34
		}()
		var v43 error = error(nil)
		_ = v43
		switch x44 := err40.(type) {
		case p83_Summer:
			fmt.Println("is p83_Summer", x44)
		case p83_Err:
			fmt.Println("is p83_Err", x44)
		case error:
			fmt.Println("is error", x44)
		default:
			fmt.Printf("other %T\n", x44)
		}
		switch x45 := err40.(type) {
		case p83_Getter:
			fmt.Println("is p83_Getter")
			_ = x45
		case p83_SumSetter:
			fmt.Println("is p83_SumSetter", x45)
		case p83_Err:
			fmt.Println("is p83_Err", x45)
		default:
			fmt.Printf("other %T\n", x45)
		}
		cnt47 := 0
		fn46 := func(d int) int {
			cnt47 += d
			return cnt47
		}
		a48 := fn46(1)
		a49 := fn46(-3)
		fmt.Println("closure", a48, a49, cnt47)
	})
}

// seed 84
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p84_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p84_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p84_N0 int
func (n p84_N0) Get() int { return int(n) * 8 }
func (n *p84_N0) Inc(d int) { *n += p84_N0(d) }
func (n p84_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p84_N1 int
func (n p84_N1) Get() int { return int(n) * 9 }
func (n *p84_N1) Inc(d int) { *n += p84_N1(d) }
func (n p84_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p84_Err struct { Code int; Msg string }
func (e p84_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p84_S0 struct {
	F0 map[uint16]string
	F1 []uint32
	p84_N1
}
func (s p84_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.p84_N1) }
func (s *p84_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p84_S1 struct {
	F0 uint16
	F1 float64
	F2 int16
	p84_N1
}
func (s p84_S1) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p84_S1) Set(v int) { s.F0 = uint16(v) }
type p84_S2 struct {
	F0 p84_N0
	F1 int
	p84_N0
}
func (s p84_S2) Sum() int { return int(s.F0) + int(s.F1) + int(s.p84_N0) }
func (s *p84_S2) Set(v int) { s.F0 = p84_N0(v) }
func (s p84_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p84_S3 struct {
	F0 int16
	F1 p84_N0
	F2 float64
	p84_S2
}
func (s p84_S3) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p84_S3) Set(v int) { s.F0 = int16(v) }
func (s p84_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p84_Getter interface { Get() int }
type p84_Summer interface { Sum() int }
type p84_SumSetter interface {
	p84_Summer
	Set(int)
}
func p84_f0(a0 string) map[bool]float64 {
	v1 := (((p84_id_int((-1)) >> 41) << 2) ^ func() int {
		if strings.HasPrefix(a0, "a") {
			return 7
		}
		return (9223372036854775806 + p84_id_int(0))
	}())
	_ = v1
	var v2 p84_N0 = p84_N0(1)
	_ = v2
	v3 := (func() p84_N1 {
		if (a0 <= a0) {
			return p84_N1(3)
		}
		return p84_N1(p84_id_int16((-1)))
	}() % p84_N1(7))
	_ = v3
	return func() map[bool]float64 {
	if strings.Contains(fmt.Sprintf("%#v", p84_S3{F0: 1, F1: p84_N0(1929528842509587215), F2: 1e10, p84_S2: p84_S2{F0: p84_N0(2), F1: 10, p84_N0: p84_N0(1)}}), "l") {
		return map[bool]float64(nil)
	}
	return map[bool]float64{false: -0.5}
}()
}
func p84_f1(a0 uint16, a1 []string) p84_N0 {
	return (p84_N0(1) &^ (^(^p84_id_p84_N0(p84_N0((-7))))))
}
func p84_g0(a0 p84_N0, a1 p84_S0) {
	a1.F0 = map[uint16]string{}
	if strings.HasPrefix(("日本語" + "Go"), "a") {
		a1.F0 = map[uint16]string{65535: "", 100: `raw\n`, 7: "hello"}
		v4 := func() uint8 {
			if ((123.456 <= p84_id_float64(float64(0.0))) && false) {
				return 100
			}
			return uint8((18446744073709551614 | p84_id_uint64(0)))
		}()
		_ = v4
	} else {
		a1.p84_N1 = (p84_N1((-2)) & p84_id_p84_N1(p84_N1((-7))))
	}
}
func p84_id_float64(x float64) float64 { return x }
func p84_id_int(x int) int { return x }
func p84_id_int16(x int16) int16 { return x }
func p84_id_int32(x int32) int32 { return x }
func p84_id_p84_N0(x p84_N0) p84_N0 { return x }
func p84_id_p84_N1(x p84_N1) p84_N1 { return x }
func p84_id_string(x string) string { return x }
func p84_id_uint64(x uint64) uint64 { return x }
func p84_main() {
	p84_run("t0", func() {
		v5 := uint64((18 ^ func() (r rune) {
			for _, c := range "\xff\xfe" {
				r += c
			}
			return
		}()))
		_ = v5
		var v6 bool
		_ = v6
		var any7 any = any((p84_N0((-1)) * p84_id_p84_N0(p84_N0(5))))
		_ = any7
		var iv8 p84_SumSetter = p84_SumSetter(&p84_S3{F0: 32766, F1: p84_N0(9223372036854775807), F2: float64(1e10), p84_S2: p84_S2{F0: p84_N0((-1)), p84_N0: p84_N0(1)}})
		_ = iv8
		ok9 := false
		_ = ok9
		var err10 error
		_ = err10
		var v11 int8 = any7.(int8)
		_ = v11
		cnt13 := 0
		fn12 := func(d int) int {
			cnt13 += d
			return cnt13
		}
		a14 := fn12(1)
		a15 := fn12(-2)
		fmt.Println("closure", a14, a15, cnt13)
		switch x16 := iv8.(type) {
		case *p84_S1:
			fmt.Println("is *p84_S1", x16)
		case p84_Getter:
			fmt.Println("is p84_Getter")
			_ = x16
		case *p84_S0:
			fmt.Println("is *p84_S0", x16)
		case p84_SumSetter:
			fmt.Println("is p84_SumSetter", x16)
		default:
			fmt.Printf("other %T\n", x16)
		}
		if !true {
			panic(true)
		}
		v6 = func() bool {
			if func() bool { v, _ := any7.(bool); return v }() {
				return (ok9 || v6)
			}
			return true
		}()
		iv8 = p84_SumSetter(&p84_S0{F0: map[uint16]string{65534: "hello", 20: ""}, F1: []uint32{1, 0, 10, 4294967294}})
		switch x17 := iv8.(type) {
		case *p84_S3:
			fmt.Println("is *p84_S3", x17)
		case *p84_S2:
			fmt.Println("is *p84_S2", x17)
		case *p84_S0:
			fmt.Println("is *p84_S0", x17)
		case nil:
			fmt.Println("nil", x17)
		default:
			fmt.Printf("other %T\n", x17)
		}
	})
	p84_run("t1", func() {
		var v18 map[int]p84_N1 = map[int]p84_N1{10: p84_N1(7), (-13): p84_N1((-1)), 2: p84_N1(7), (-7): p84_N1((-9223372036854775807))}
		_ = v18
		var v19 float64 = float64(-0.5)
		_ = v19
		var v20 uint32 = 7
		_ = v20
		v21 := p84_S0{F0: make(map[uint16]string), F1: []uint32(nil), p84_N1: p84_N1(0)}
		_ = v21
		v22 := [4]map[string]int64{map[string]int64{"€": 7, "\u00e9t\u00e9": 100, `raw\n`: 17}, map[string]int64{"ab cd ef": 10, "x\x00y": (-7), `raw\n`: (-9223372036854775807)}}
		_ = v22
		var any23 any = any([1]bool{true})
		_ = any23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		if any23.(bool) {
			panic(p84_N1(9223372036854775807))
		}
		cnt27 := 0
		fn26 := func(d int) int {
			cnt27 += d
			return cnt27
		}
		a28 := fn26(1)
		a29 := fn26(-1)
		fmt.Println("closure", a28, a29, cnt27)
		var v30 map[uint16]any = map[uint16]any{0: any(string("\u00e9t\u00e9")), 22491: any(int64(2))}
		_ = v30
		v31 := (+strings.Count("a\tb", ""))
		_ = v31
		v21 = func() p84_S0 {
			if true {
				return v21
			}
			return v21
		}()
		if !(any23 == any23) {
			var v32 p84_S1 = p84_S1{}
			_ = v32
			v31, cnt27 = cnt27, v31
			switch strings.TrimSpace(("€" + "-3")) {
			case "\u00e9t\u00e9":
				fmt.Println(err25, v31, err25)
				for i := 0; i < 2; i++ {
					defer func(k int) { fmt.Println("defer loop", k) }(i)
				}
				fmt.Println("case", "a\tb")
			default:
				fmt.Println("default")
			}
		}
		fmt.Printf("%#v %x\n", v20, v20)
		switch (100 & v21.Get()) {
		case 0:
			keys33 := make([]int, 0, len(v18))
			for k := range v18 {
				keys33 = append(keys33, k)
			}
			sort.Ints(keys33)
			for _, k := range keys33 {
				fmt.Println(k, v18[k])
			}
			var v34 int = func() int {
				if (any23 == any(int64((-9223372036854775808)))) {
					return v31
				}
				return v31
			}()
			_ = v34
			fmt.Println("case", "true")
		case 2:
			p84_g0(p84_N0(any23.(uint32)), p84_S0{})
			fmt.Println("case", "\xff\xfe")
		case 14, (-2):
			if (p84_N1(5) <= p84_id_p84_N1(p84_N1((-3)))) {
				panic(fmt.Errorf("wrapped: %w", p84_Err{1, "x"}))
			}
			fmt.Println("case", "€")
		default:
			fmt.Println("default")
		}
	})
	p84_run("t2", func() {
		var v35 int16 = 5
		_ = v35
		v36 := p84_S0{F0: map[uint16]string(nil), p84_N1: p84_N1((-20))}
		_ = v36
		var v37 bool
		_ = v37
		var any38 any = any(map[uint16]int(nil))
		_ = any38
		var iv39 p84_Summer = p84_Summer(&p84_S1{})
		_ = iv39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		any38 = any(p84_S2{F0: p84_N0((-7)), F1: (-1), p84_N0: p84_N0((-9223372036854775808))})
		var v42 int
		_ = v42
		v42 = ((v42 + v42) % (-v42))
		err41 = error(p84_Err{})
	})
}

// seed 85
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p85_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p85_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p85_N0 int64
func (n p85_N0) Get() int { return int(n) * 2 }
func (n *p85_N0) Inc(d int) { *n += p85_N0(d) }
func (n p85_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p85_Err struct { Code int; Msg string }
func (e p85_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p85_S0 struct {
	F0 string
	p85_N0
}
func (s p85_S0) Sum() int { return len(s.F0) + int(s.p85_N0) }
func (s *p85_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p85_S1 struct {
	F0 int
	F1 p85_S0
	F2 int16
	p85_S0
}
func (s p85_S1) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p85_S1) Set(v int) { s.F0 = int(v) }
type p85_S2 struct {
	F0 p85_S0
	p85_S1
}
func (s p85_S2) Sum() int { return 0 }
func (s *p85_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p85_Getter interface { Get() int }
type p85_Summer interface { Sum() int }
type p85_SumSetter interface {
	p85_Summer
	Set(int)
}
func p85_f0() int64 {
	var v1 int
	_ = v1
	return (func() int64 {
	if true {
		return (-1)
	}
	return (-16)
}() * 9223372036854775806)
}
func p85_f1(a0 error, a1 p85_S0, a2 int) p85_S1 {
	var v2 float64
	_ = v2
	v3 := (p85_id_uint16(65534) << a2)
	_ = v3
	return p85_S1{}
}
func p85_g0(a0 int, a1 any) (int64, error) {
	v4 := []uint16(nil)
	_ = v4
	fmt.Println((2 * p85_id_int64(2)))
	for k5, e6 := range v4 {
		_, _ = k5, e6
		for k7, e8 := range v4 {
			_, _ = k7, e8
			fmt.Printf("%x\n", k5)
			println(e8)
		}
		a1 = any(int32(1891077892))
		v9 := func() map[bool]p85_Summer {
			if true {
				return map[bool]p85_Summer(nil)
			}
			return map[bool]p85_Summer{}
		}()
		_ = v9
		var v10 p85_N0 = (p85_N0(9223372036854775807) | (p85_N0((-7)) - (p85_N0((-1)) ^ p85_id_p85_N0(p85_N0(9223372036854775807)))))
		_ = v10
	}
	if a1.(bool) {
		return int64(0), p85_Err{7, "bad"}
	}
	return ((^p85_id_int64(3)) >> (p85_id_uint8(255) >> 34)), nil
}
func p85_id_float64(x float64) float64 { return x }
func p85_id_int(x int) int { return x }
func p85_id_int32(x int32) int32 { return x }
func p85_id_int64(x int64) int64 { return x }
func p85_id_int8(x int8) int8 { return x }
func p85_id_p85_N0(x p85_N0) p85_N0 { return x }
func p85_id_string(x string) string { return x }
func p85_id_uint16(x uint16) uint16 { return x }
func p85_id_uint32(x uint32) uint32 { return x }
func p85_id_uint8(x uint8) uint8 { return x }
func p85_main() {
	p85_run("t0", func() {
		var v11 uint8 = 0
		_ = v11
		var v12 uint8 = 7
		_ = v12
		var v13 uint8 = (func() uint8 {
			if false {
				return 254
			}
			return (p85_id_uint8(2) << 6)
		}() &^ (v11 ^ (v11 << 4)))
		_ = v13
		v14 := error(p85_Err{Code: 9223372036854775807, Msg: "héllo"})
		_ = v14
		var any15 any = any((20297 * p85_id_uint16(0)))
		_ = any15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		switch x18 := err17.(type) {
		case p85_Err:
			fmt.Println("is p85_Err", x18)
		case p85_Summer:
			fmt.Println("is p85_Summer", x18)
		case p85_SumSetter:
			fmt.Println("is p85_SumSetter", x18)
		case nil:
			fmt.Println("nil", x18)
		default:
			fmt.Printf("other %T\n", x18)
		}
		v19, err20 := p85_g0(5, any(uint32(3)))
		if err20 != nil {
			fmt.Println("error:", err20)
		}
		_ = v19
		for i21 := 0; i21 < 0; i21++ {
			var v22 int16 = (-1)
			_ = v22
			var v23 p85_N0 = p85_N0(0)
			_ = v23
			err20 = err20
		}
		v24 := p85_S1{F0: 18, F1: p85_S0{}, F2: 32767}
		_ = v24
	})
	p85_run("t1", func() {
		v25 := [3]p85_S2{p85_S2{F0: p85_S0{F0: "ab cd ef", p85_N0: p85_N0(0)}}, p85_S2{F0: p85_S0{F0: "x\x00y", p85_N0: p85_N0(7)}}}
		_ = v25
		var v26 int
		_ = v26
		v27 := func() [1]p85_S1 {
			if strings.HasPrefix("x\x00y", "a") {
				return func() [1]p85_S1 {
			if (true || true) {
				return [1]p85_S1{p85_S1{F0: 7, F1: p85_S0{F0: "héllo", p85_N0: p85_N0(0)}, F2: (-20), p85_S0: p85_S0{F0: "héllo", p85_N0: p85_N0(696531315199874301)}}}
			}
			return [1]p85_S1{}
		}()
			}
			return [1]p85_S1{p85_S1{F0: 3838372829476896615, F1: p85_S0{F0: "x\x00y"}, p85_S0: p85_S0{F0: "a\tb", p85_N0: p85_N0(7)}}}
		}()
		_ = v27
		var any28 any = any(p85_S2{F0: p85_S0{F0: "x\x00y", p85_N0: p85_N0((-1))}, p85_S1: p85_S1{F0: (-7), p85_S0: p85_S0{p85_N0: p85_N0(2)}}})
		_ = any28
		var iv29 p85_SumSetter = p85_SumSetter(&p85_S0{p85_N0: p85_N0(9223372036854775807)})
		_ = iv29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		for i32 := 0; i32 < 0; i32++ {
			err31 = error(p85_Err{Code: 7, Msg: `raw\n`})
		}
		v25[p85_id_int(3)] = p85_S2{F0: p85_S0{F0: "a\tb", p85_N0: p85_N0(5)}}
		if (ok30 && false) {
			if strings.Contains("x\x00y", "l") {
				panic(p85_Err{1, "a\tb"})
			}
			for k33, e34 := range v25 {
				_, _ = k33, e34
				iv29.Set(int(p85_id_int(9223372036854775806)))
				fmt.Println("sum", iv29.Sum())
			}
		} else {
			for i35 := 0; i35 < 3; i35++ {
				iv29.Set(iv29.Sum())
				fmt.Println("sum", iv29.Sum())
				cnt37 := 0
				fn36 := func(d int) int {
					cnt37 += d
					return cnt37
				}
				a38 := fn36(1)
				a39 := fn36(3)
				fmt.Println("closure", a38, a39, cnt37)
				iv29.Set(((-2) | p85_id_int((-7))))
				fmt.Println("sum", iv29.Sum())
				var v40 int16 = 1
				_ = v40
			}
			switch (v26 - func() int { v, _ := any28.(int); return v }()) {
			case 2, 5:
				v26 = (len(p85_id_string("hello")) >> int64(p85_id_int8((-7))))
				fmt.Println("case", "-3")
			case (-2), (-9223372036854775807):
				fmt.Println("case", "hello")
			default:
				fmt.Println("default")
			}
		}
		var v41 uint32 = func() uint32 {
			if strings.Contains(func() string { v, _ := any28.(string); return v }(), "l") {
				return (7 ^ (0 - p85_id_uint32(4294967295)))
			}
			return ((4294967295 - p85_id_uint32(0)) * func() uint32 { v, _ := any28.(uint32); return v }())
		}()
		_ = v41
		switch strconv.Itoa(1) {
		case "-3", `raw\n`:
			fmt.Println("case", "\u00e9t\u00e9")
		case "a\tb":
			fmt.Println("case", "\xff\xfe")
		case "€", "a":
			v25, v25 = v25, v25
			v26 = (2586391019114747396 - int(p85_id_uint8(1)))
			fmt.Println("case", `raw\n`)
			fallthrough
		default:
			fmt.Println("default")
		}
		for k42, e43 := range v25 {
			_, _ = k42, e43
			_, _ = p85_g0(func() int {
				if ok30 {
					return v26
				}
				return (-1)
			}(), func() any { v, _ := any28.(any); return v }())
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		}
		if ((p85_S2{F0: p85_S0{F0: "hello", p85_N0: p85_N0((-9223372036854775807))}} != p85_S2{p85_S1: p85_S1{}}) != (10 <= p85_id_int8(100))) {
			fmt.Println(v27, v25)
			v41 >>= 6
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		}
		v26--
		fmt.Println([]uint16{}[1:3])
		iv29.Set(strings.Count("€", "é"))
		fmt.Println("sum", iv29.Sum())
	})
}

// seed 86
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p86_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p86_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p86_N0 int64
func (n p86_N0) Get() int { return int(n) * 6 }
func (n *p86_N0) Inc(d int) { *n += p86_N0(d) }
func (n p86_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p86_Err struct { Code int; Msg string }
func (e p86_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p86_S0 struct {
	F0 [3]bool
	p86_N0
}
func (s p86_S0) Sum() int { return len(s.F0) + int(s.p86_N0) }
func (s *p86_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p86_S1 struct {
	F0 p86_N0
	F1 int16
}
func (s p86_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p86_S1) Set(v int) { s.F0 = p86_N0(v) }
type p86_S2 struct {
	F0 int16
	F1 p86_N0
	*p86_S0
}
func (s p86_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p86_S2) Set(v int) { s.F0 = int16(v) }
type p86_S3 struct {
	F0 bool
	F1 int16
}
func (s p86_S3) Sum() int { return int(s.F1) }
func (s *p86_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p86_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p86_Getter interface { Get() int }
type p86_Summer interface { Sum() int }
type p86_SumSetter interface {
	p86_Summer
	Set(int)
}
func p86_f0(a0 [4]int, a1 p86_S2) float64 {
	v1 := func() (r rune) {
		for _, c := range `raw\n` {
			r += c
		}
		return
	}()
	_ = v1
	v2 := map[string]p86_N0(nil)
	_ = v2
	var v3 uint16
	_ = v3
	return (((-p86_id_float64(7.0)) / float64(p86_id_int64(10))) * float64(-2.25))
}
func p86_f1(a0 int8, a1 int16) uint32 {
	var v4 int64 = 5
	_ = v4
	v5 := (p86_N0((-5)) % (p86_N0(p86_id_uint8(100)) + (p86_N0((-7359522714086261905)) * p86_id_p86_N0(p86_N0((-2))))))
	_ = v5
	return func() uint32 {
	if strings.Contains(strconv.Itoa(5), "l") {
		return (-p86_id_uint32(7))
	}
	return 0
}()
}
func p86_f2(a0 map[string]float64, a1 int) string {
	var v6 string = "hello"
	_ = v6
	var v7 [1]string
	_ = v7
	var v8 p86_S3 = func() p86_S3 {
		if ((p86_id_p86_N0(p86_N0(0)) >> a1) != p86_N0(p86_id_int32(2147483647))) {
			return p86_S3{F1: 7}
		}
		return p86_S3{}
	}()
	_ = v8
	return v6
}
func p86_g0(a0 map[string]int8, a1 int8) (p86_S2, error) {
	if (true && (0 >= p86_id_uint64(100))) {
		switch ((a1 + a1) - int8(p86_id_uint8(255))) {
		case 7:
			fmt.Println("case", "Go")
		case 5, (-128):
			a0["\u00e9t\u00e9"] ^= int8((10 * p86_id_uint32(982449089)))
			fmt.Println("case", "a")
		case (-7):
			a1 = func() int8 {
				if (true || false) {
					return a0["a\tb"]
				}
				return a0["a"]
			}()
			a1, a0["\xff\xfe"] = a0["\xff\xfe"], a1
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		default:
			fmt.Println("default")
		}
		v9, ok10 := a0["\u00e9t\u00e9"]
		fmt.Println("comma-ok", ok10)
		_ = v9
	}
	if !false {
		return p86_S2{}, p86_Err{3, "bad"}
	}
	return p86_S2{}, nil
}
func p86_g1(a0 p86_Summer, a1 error, a2 uint8) ([3]uint, error) {
	a0 = p86_Summer(p86_S1{})
	a1 = error(p86_Err{Code: (-2), Msg: ""})
	if false {
		return [3]uint{}, p86_Err{1, "bad"}
	}
	return [3]uint{2}, nil
}
func p86_id_float64(x float64) float64 { return x }
func p86_id_int(x int) int { return x }
func p86_id_int16(x int16) int16 { return x }
func p86_id_int32(x int32) int32 { return x }
func p86_id_int64(x int64) int64 { return x }
func p86_id_p86_N0(x p86_N0) p86_N0 { return x }
func p86_id_uint(x uint) uint { return x }
func p86_id_uint16(x uint16) uint16 { return x }
func p86_id_uint32(x uint32) uint32 { return x }
func p86_id_uint64(x uint64) uint64 { return x }
func p86_id_uint8(x uint8) uint8 { return x }
func p86_main() {
	p86_run("t0", func() {
		v11 := map[int]float64{9223372036854775806: 1.5}
		_ = v11
		var v12 []string = []string{"a"}[0:3]
		_ = v12
		v13 := p86_Getter(p86_N0(100))
		_ = v13
		var any14 any = any((^p86_id_int16((-7102))))
		_ = any14
		var iv15 p86_SumSetter = p86_SumSetter(&p86_S2{F0: 100, F1: p86_N0(100), p86_S0: &p86_S0{F0: [3]bool{true, true}, p86_N0: p86_N0((-2))}})
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		var v18 uint8 = 10
		_ = v18
		v18 = (254 + uint8(p86_id_uint8(0)))
		v11[7] += 1.5
	})
	p86_run("t1", func() {
		var v19 p86_N0 = ((^p86_id_p86_N0(p86_N0(0))) % p86_N0((3 + p86_id_uint16(10))))
		_ = v19
		var v20 float32
		_ = v20
		var v21 string = fmt.Sprintf("%T", (p86_id_int16((-32768)) << (1 | p86_id_uint(1))))
		_ = v21
		v22 := (v20 * ((-v20) / (-v20)))
		_ = v22
		var v23 uint8 = (uint8((3 * p86_id_uint16(3))) ^ (+(0 + p86_id_uint8(0))))
		_ = v23
		var any24 any = any((4294967295 - p86_id_uint32(311479095)))
		_ = any24
		var iv25 p86_SumSetter = p86_SumSetter(nil)
		_ = iv25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		fmt.Printf("%+v\n", any24)
		for c28 := 3; ; c28-- {
			if c28 <= 0 {
				break
			}
			var v29 uint32 = (((p86_id_uint32(0) << 1) ^ 0) >> (18446744073709551615 + p86_id_uint(0)))
			_ = v29
			switch x30 := err27.(type) {
			case p86_SumSetter:
				fmt.Println("is p86_SumSetter")
				_ = x30
			case nil:
				fmt.Println("nil", x30)
			default:
				fmt.Printf("other %T\n", x30)
			}
			_, _ = p86_g0(map[string]int8{"\xff\xfe": 7, "x\x00y": 7}, (-2))
			if any24.(bool) {
				panic("\xff\xfe")
			}
		}
		var v31 p86_N0
		_ = v31
		var v32 int = 1939826383415535972
		_ = v32
	})
	p86_run("t2", func() {
		var v33 p86_N0 = ((p86_N0(9223372036854775806) | p86_id_p86_N0(p86_N0(10))) + func() p86_N0 {
			if false {
				return (p86_N0(7) * p86_id_p86_N0(p86_N0(9223372036854775806)))
			}
			return (^p86_id_p86_N0(p86_N0(0)))
		}())
		_ = v33
		v34 := []map[string]int{map[string]int(nil), map[string]int{"": (-1)}, map[string]int(nil), map[string]int{"a": 2, "true": (-2)}}
		_ = v34
		var v35 uint16 = 0
		_ = v35
		var v36 int = (-2)
		_ = v36
		var v37 int64
		_ = v37
		var any38 any = any(string([]int32{10, 2147483647, 3, 3}))
		_ = any38
		var iv39 p86_Summer = p86_Summer(p86_S1{F0: p86_N0(9170550758184124347), F1: 10})
		_ = iv39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		fmt.Println(v36)
		v35 = (uint16(p86_id_int16(17)) % 2)
		L42:
		for i43 := 0; i43 < 1; i43++ {
			v33, v33 = v33, v33
			var v44 p86_N0 = any38.(p86_N0)
			_ = v44
			if false {
				continue L42
			}
		}
		if true {
			panic(p86_Err{2, "héllo"})
		}
		any38 = any(func() uint32 { v, _ := any38.(uint32); return v }())
		v45 := uint16(((1 - p86_id_uint8(142)) - (255 & p86_id_uint8(5))))
		_ = v45
	})
}

// seed 87
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p87_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p87_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p87_N0 int32
func (n p87_N0) Get() int { return int(n) * 9 }
func (n *p87_N0) Inc(d int) { *n += p87_N0(d) }
func (n p87_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p87_Err struct { Code int; Msg string }
func (e p87_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p87_S0 struct {
	F0 [3]int32
	F1 map[int]int16
}
func (s p87_S0) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p87_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p87_S1 struct {
	F0 uint8
	F1 uint
	F2 []uint64
	p87_S0
}
func (s p87_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p87_S1) Set(v int) { s.F0 = uint8(v) }
type p87_Getter interface { Get() int }
type p87_Summer interface { Sum() int }
type p87_SumSetter interface {
	p87_Summer
	Set(int)
}
func p87_f0(a0 int, a1 string) map[bool]uint64 {
	return map[bool]uint64(nil)
}
func p87_f1(a0 [3]int8, a1 int32) [1]float64 {
	var v1 p87_S1
	_ = v1
	return func() [1]float64 {
	if (false && (0.1 < p87_id_float64(3.0))) {
		return [1]float64{}
	}
	return [1]float64{}
}()
}
func p87_f2() p87_N0 {
	var v2 string = string(rune(func() int32 {
		if false {
			return ((-2) * p87_id_int32(7))
		}
		return (-2147483648)
	}()))
	_ = v2
	var v3 uint32
	_ = v3
	return p87_N0(0)
}
func p87_f3(a0 uint, a1 p87_S0, a2 int32) uint16 {
	var v4 []uint64 = []uint64(nil)
	_ = v4
	var v5 int8
	_ = v5
	var v6 int8
	_ = v6
	return 0
}
func p87_g0(a0 bool, a1 int, a2 p87_N0) (int32, error) {
	a2 |= (p87_N0(p87_id_uint16(0)) / a2)
	for range "ab cd ef" {
	}
	var v7 uint = 1
	_ = v7
	if true {
		return int32(0), p87_Err{4, "bad"}
	}
	return 512791128, nil
}
func p87_id_float32(x float32) float32 { return x }
func p87_id_float64(x float64) float64 { return x }
func p87_id_int(x int) int { return x }
func p87_id_int16(x int16) int16 { return x }
func p87_id_int32(x int32) int32 { return x }
func p87_id_p87_N0(x p87_N0) p87_N0 { return x }
func p87_id_string(x string) string { return x }
func p87_id_uint16(x uint16) uint16 { return x }
func p87_id_uint32(x uint32) uint32 { return x }
func p87_id_uint64(x uint64) uint64 { return x }
func p87_id_uint8(x uint8) uint8 { return x }
func p87_main() {
	p87_run("t0", func() {
		v8 := strings.Count("a", "")
		_ = v8
		v9 := (-(0 & (p87_id_uint64(18446744073709551615) << 50)))
		_ = v9
		v10 := (0.0 + p87_id_float32(1e10))
		_ = v10
		var v11 p87_N0 = (p87_N0(2147483646) * p87_id_p87_N0(p87_N0((-2))))
		_ = v11
		v12 := !(strings.Contains("\xff\xfe", "l") && strings.Contains("-3", "l"))
		_ = v12
		var any13 any = any(map[string]int8{"Go": (-127)})
		_ = any13
		var iv14 p87_Getter = p87_Getter((p87_N0(1) % v11))
		_ = iv14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		if false {
			panic("true")
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v11 >>= 0
	})
	p87_run("t1", func() {
		var v17 uint = 18446744073709551615
		_ = v17
		var v18 map[string]p87_N0 = map[string]p87_N0{"€": p87_N0(1), "Go": p87_N0(2147483647), "": p87_N0((-2147483647))}
		_ = v18
		var any19 any = any(string(make([]int32, 0, 1)))
		_ = any19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		var v22 p87_N0 = p87_N0(5)
		_ = v22
		var v23 uint8 = (uint8((v17 - v17)) * func() uint8 {
			if ok20 {
				return (0 | p87_id_uint8(255))
			}
			return 0
		}())
		_ = v23
		switch func() int {
			if ok20 {
				return (9223372036854775806 - p87_id_int((-2)))
			}
			return (100 + p87_id_int((-9223372036854775807)))
		}() {
		case 5, (-7):
			v22.Inc(v22.Get())
			fmt.Println("case", "-3")
			fallthrough
		case 100:
			v18 = v18
			fmt.Println("case", "true")
			fallthrough
		default:
			fmt.Println("default")
		}
		fmt.Printf("%x %t\n", v22, ok20)
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		fmt.Println(v23, v23)
		switch x24 := err21.(type) {
		case p87_SumSetter:
			fmt.Println("is p87_SumSetter", x24)
		case nil:
			fmt.Println("nil", x24)
		default:
			fmt.Printf("other %T\n", x24)
		}
	})
	p87_run("t2", func() {
		var v25 int32 = ((-2147483647) / (2 / (^p87_id_int32((-7)))))
		_ = v25
		var v26 int8 = 2
		_ = v26
		var v27 [2]string
		_ = v27
		var v28 []p87_N0 = make([]p87_N0, 3, 5)
		_ = v28
		var any29 any = any(float32(p87_id_int(100)))
		_ = any29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		if ok30 {
			fmt.Print(v26, "\n")
		}
		v32 := append([][3]int16(nil), [3]int16{15, (-32768)})[1:3]
		_ = v32
		var v33 bool = any29.(bool)
		_ = v33
		if any29.(bool) {
			fmt.Println(err31, v33, any29)
			fmt.Println(v32, v27, err31)
		}
		_, _ = p87_g0((any29.(string) <= ("12" + "\u00e9t\u00e9")), int((p87_id_int16((-1)) >> 0)), p87_N0((-2147483647)))
		if func() bool { v, _ := any29.(bool); return v }() {
			v34, err35 := p87_g0(((0 * p87_id_uint64(1)) <= (5 - p87_id_uint64(2))), 6424431522354783034, (p87_N0(p87_id_uint16(0)) - p87_N0(2)))
			if err35 != nil {
				fmt.Println("error:", err35)
			}
			_ = v34
		}
		v36 := strings.Contains((v27[p87_id_int((-7))] + ("-3" + "héllo")), "l")
		_ = v36
		fmt.Println(err31, v36)
		if func() bool {
			if any29.(bool) {
				return (p87_N0(5) <= p87_id_p87_N0(p87_N0(1285395725)))
			}
			return (v26 >= v26)
		}() {
			fmt.Println(v28, err31, v28)
			v32 = append(v32, [3]int16{})
			fmt.Println("len/cap", len(v32), cap(v32))
		} else {
			switch strings.Join(strings.Fields(string(rune(p87_id_int32((-18))))), ",") {
			case "héllo":
				fmt.Println("case", "日本語")
			}
		}
		v27 = func() [2]string {
			if v33 {
				return v27
			}
			return [2]string{}
		}()
		fmt.Println(uint64(0))
	})
	p87_run("t3", func() {
		var v37 uint32 = func() uint32 {
			if strings.Contains(("日本語" + "a"), "l") {
				return func() uint32 {
			if (p87_N0(10) > p87_id_p87_N0(p87_N0(3))) {
				return (4107843388 + p87_id_uint32(0))
			}
			return (2 * p87_id_uint32(0))
		}()
			}
			return (^(10 * p87_id_uint32(4294967295)))
		}()
		_ = v37
		var v38 p87_N0
		_ = v38
		var v39 map[int]uint16
		_ = v39
		var any40 any = any([2]int16{(-7)})
		_ = any40
		var iv41 p87_Summer = p87_Summer(p87_S1{F0: 7, F1: 3, F2: []uint64(nil), p87_S0: p87_S0{F0: [3]int32{(-1390516629), (-2)}}})
		_ = iv41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		keys44 := make([]int, 0, len(v39))
		for k := range v39 {
			keys44 = append(keys44, k)
		}
		sort.Ints(keys44)
		for _, k := range keys44 {
			fmt.Println(k, v39[k])
		}
		switch x45 := any40.(type) {
		case float64:
			fmt.Println("is float64", x45)
		case nil:
			fmt.Println("nil", x45)
		default:
			fmt.Printf("other %T\n", x45)
		}
		if func() bool {
			if (ok42 || ok42) {
				return (any40 == any40)
			}
			return true
		}() {
			iv41 = p87_Summer(p87_S0{})
		} else {
			switch x46 := any40.(type) {
			case p87_Err:
				fmt.Println("is p87_Err", x46)
			case *p87_S1:
				fmt.Println("is *p87_S1", x46)
			default:
				fmt.Printf("other %T\n", x46)
			}
		}
	})
}

// seed 88
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p88_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p88_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p88_N0 int32
func (n p88_N0) Get() int { return int(n) * 6 }
func (n *p88_N0) Inc(d int) { *n += p88_N0(d) }
func (n p88_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p88_N1 int32
func (n p88_N1) Get() int { return int(n) * 1 }
func (n *p88_N1) Inc(d int) { *n += p88_N1(d) }
func (n p88_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p88_Err struct { Code int; Msg string }
func (e p88_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p88_S0 struct {
	F0 string
	F1 []int32
	F2 []int
	p88_N1
}
func (s p88_S0) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p88_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p88_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p88_S1 struct {
	F0 string
	p88_N0
}
func (s p88_S1) Sum() int { return len(s.F0) + int(s.p88_N0) }
func (s *p88_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p88_S2 struct {
	F0 int
}
func (s p88_S2) Sum() int { return int(s.F0) }
func (s *p88_S2) Set(v int) { s.F0 = int(v) }
type p88_S3 struct {
	F0 p88_N1
	F1 [1]bool
	F2 p88_N1
	*p88_S1
}
func (s p88_S3) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p88_S3) Set(v int) { s.F0 = p88_N1(v) }
func (s p88_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p88_Getter interface { Get() int }
type p88_Summer interface { Sum() int }
type p88_SumSetter interface {
	p88_Summer
	Set(int)
}
func p88_f0(a0 map[string]int, a1 map[int]int16, a2 string) [4]int {
	var v1 [3]p88_S3 = [3]p88_S3{p88_S3{F0: p88_N1(1), F1: [1]bool{false}, p88_S1: &p88_S1{F0: "-3", p88_N0: p88_N0(1)}}, p88_S3{}}
	_ = v1
	v2 := a0
	_ = v2
	var v3 float32 = (func() float32 {
		if (1e-7 < p88_id_float64(0.0)) {
			return 7.0
		}
		return (-0.5 / p88_id_float32(0.0))
	}() / func() float32 {
		if strings.Contains(a2, "l") {
			return float32(p88_id_float32(float32(1e10)))
		}
		return 1e10
	}())
	_ = v3
	return [4]int{5, (-2), (-3288374038715200785), 7}
}
func p88_f1() p88_SumSetter {
	v4 := (((10 * p88_id_uint64(18446744073709551614)) + 0) | uint64((10 - p88_id_int64(10))))
	_ = v4
	var v5 p88_S3 = p88_S3{F0: p88_N1((-2147483647)), F2: p88_N1(0), p88_S1: &p88_S1{F0: "\u00e9t\u00e9", p88_N0: p88_N0(0)}}
	_ = v5
	v6 := (-float32(p88_id_float64(float64(1e10))))
	_ = v6
	return p88_SumSetter(&p88_S1{})
}
func p88_g0(a0 [3]float64, a1 uint32, a2 [2]uint16) (p88_N1, error) {
	var v7 float64
	_ = v7
	switch func() int8 {
		if strings.HasPrefix("ab cd ef", "a") {
			return ((-1) | p88_id_int8(1))
		}
		return (-p88_id_int8(127))
	}() {
	case (-128):
		a2 = func() [2]uint16 {
			if true {
				return a2
			}
			return [2]uint16{}
		}()
		v8 := uint8(((0 % p88_id_uint8(0)) << 1))
		_ = v8
		fmt.Println("case", "héllo")
		fallthrough
	case (-127), 100:
		a2[p88_id_int(2)] = 2
		fmt.Printf("%T %8.2f %+v\n", a0, v7, a1)
		fmt.Println("case", "\xff\xfe")
	}
	if !true {
		return p88_N1(0), p88_Err{9, "bad"}
	}
	return p88_N1((-18)), nil
}
func p88_g1(a0 map[int8]int, a1 int32) (p88_N0, error) {
	n12 := 0
	for range a0 {
		n12++
	}
	fmt.Println("len", n12)
	L9:
	for k10 := range a0 {
		_ = k10
		continue L9
	}
	cnt14 := 0
	fn13 := func(d int) int {
		cnt14 += d
		return cnt14
	}
	a15 := fn13(1)
	a16 := fn13(3)
	fmt.Println("closure", a15, a16, cnt14)
	if !false {
		return p88_N0(0), p88_Err{7, "bad"}
	}
	return ((p88_id_p88_N0(p88_N0((-2147483647))) << 9) ^ (p88_N0(0) * p88_id_p88_N0(p88_N0((-2147483648))))), nil
}
func p88_id_float32(x float32) float32 { return x }
func p88_id_float64(x float64) float64 { return x }
func p88_id_int(x int) int { return x }
func p88_id_int16(x int16) int16 { return x }
func p88_id_int32(x int32) int32 { return x }
func p88_id_int64(x int64) int64 { return x }
func p88_id_int8(x int8) int8 { return x }
func p88_id_p88_N0(x p88_N0) p88_N0 { return x }
func p88_id_p88_N1(x p88_N1) p88_N1 { return x }
func p88_id_string(x string) string { return x }
func p88_id_uint(x uint) uint { return x }
func p88_id_uint16(x uint16) uint16 { return x }
func p88_id_uint64(x uint64) uint64 { return x }
func p88_id_uint8(x uint8) uint8 { return x }
func p88_main() {
	p88_run("t0", func() {
		v17 := int(p88_id_int8((-7)))
		_ = v17
		var v18 [4]string = [4]string{"Go", "12", `raw\n`, "12"}
		_ = v18
		v19 := ((p88_N1(1) - p88_id_p88_N1(p88_N1(100))) << 30)
		_ = v19
		var v20 map[bool][1]uint32 = map[bool][1]uint32{false: [1]uint32{4294967294}}
		_ = v20
		var any21 any = any([]uint64{})
		_ = any21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		switch strconv.Itoa(5) {
		case "-3":
			fmt.Println("case", "true")
		case "true", `raw\n`:
			v24 := p88_S0{F1: []int32{5, (-7), 2147483647, (-1130080275)}, F2: []int{7, v17}, p88_N1: p88_N1(10)}
			_ = v24
			fmt.Println(ok22, ok22, v24)
			fmt.Println("case", `raw\n`)
		case "€", "\u00e9t\u00e9":
			delete(v20, false)
			fmt.Println("case", "true")
		case "a":
			var v25 uint64 = 0
			_ = v25
			fmt.Printf("%T\n", err23)
			fmt.Println("case", "a")
		}
		v19.Inc((v17 & v17))
		fmt.Println((0 &^ p88_id_uint64(1844333043406587345)))
		var v26 string = (strings.ToUpper(strings.Repeat("", 2)) + (fmt.Sprintf("%#v", v17) + ("héllo" + "héllo")))
		_ = v26
		v20[false] = [1]uint32{}
		fmt.Println(v26, v17, v17)
	})
	p88_run("t1", func() {
		v27 := (uint((^p88_id_uint16(0))) + ((100 - p88_id_uint(18446744073709551614)) &^ 7))
		_ = v27
		v28 := int(func() (r rune) {
			for _, c := range p88_id_string("x\x00y")[0:] {
				r += c
			}
			return
		}())
		_ = v28
		var any29 any = any((5 * p88_id_uint(7)))
		_ = any29
		var iv30 p88_Getter = p88_Getter(func() *p88_N0 { v := p88_N0(10); return &v }())
		_ = iv30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		var v33 int16 = 32766
		_ = v33
		fmt.Println(p88_N1((-7)))
		var v34 int = 1
		_ = v34
		if (p88_S2{F0: (-9223372036854775808)} == p88_S2{F0: (-7)}) {
			panic("hello")
		}
		var v35 string = "a\tb"
		_ = v35
		_, _ = p88_g1(make(map[int8]int), ((100 % p88_id_int32((-10))) + (-7)))
		L36:
		for i37 := 0; i37 < 3; i37++ {
			v28 &= (-7)
			v38 := ((100 ^ uint64(p88_id_uint64(0))) * (0 | func() uint64 { v, _ := any29.(uint64); return v }()))
			_ = v38
			if true {
				continue L36
			}
		}
		v39 := v35
		_ = v39
		switch x40 := iv30.(type) {
		case *p88_N1:
			fmt.Println("is *p88_N1")
			_ = x40
		case p88_N1:
			fmt.Println("is p88_N1", x40)
		default:
			fmt.Printf("other %T\n", x40)
		}
		v33 = (7 | p88_id_int16((-1)))
		v33--
		fmt.Printf("%T\n", any29)
	})
	p88_run("t2", func() {
		v41 := (1 % int16(p88_id_uint64(0)))
		_ = v41
		v42 := p88_S2{F0: 10}
		_ = v42
		var v43 int64 = (+((9223372036854775807 ^ p88_id_int64((-3))) * (p88_id_int64((-9223372036854775808)) >> 43)))
		_ = v43
		v44 := (strings.Contains(p88_id_string("12")[2:], "l") && (p88_S3{} != p88_S3{F0: p88_N1(0), F1: [1]bool{true}, F2: p88_N1(2), p88_S1: &p88_S1{F0: "\u00e9t\u00e9", p88_N0: p88_N0(100)}}))
		_ = v44
		var v45 p88_N1
		_ = v45
		var any46 any = any([]int{2, (-5)}[2:4])
		_ = any46
		ok47 := false
		_ = ok47
		var err48 error
		_ = err48
		_, _ = p88_g1(map[int8]int{(-2): (-9223372036854775807), 3: 3}, func() int32 {
			if (any46 == any(int((-9223372036854775807)))) {
				return (7 + p88_id_int32(2147483646))
			}
			return 7
		}())
		L49:
		for i50 := 0; i50 < 1; i50++ {
			v42.Set(1)
			cnt52 := 0
			fn51 := func(d int) int {
				cnt52 += d
				return cnt52
			}
			a53 := fn51(1)
			a54 := fn51(-1)
			fmt.Println("closure", a53, a54, cnt52)
			switch (-7) {
			case 5, (-1):
				fmt.Println("case", "a\tb")
			case (-9223372036854775807):
				me55 := p88_S2.Sum
				fmt.Println("method expr", me55(v42))
				fmt.Println("case", "true")
			case 1861343159033395923, 100:
				v56, err57 := p88_g1(map[int8]int{(-2): 0}, (-2))
				if err57 != nil {
					fmt.Println("error:", err57)
				}
				_ = v56
				fmt.Println("case", "€")
			default:
				fmt.Println("default")
			}
			if false {
				continue L49
			}
		}
		any46 = any46
		switch ("hello" + ("x\x00y" + "-3")) {
		case "\xff\xfe":
			if (v45 <= (v45 << 9)) {
				me58 := p88_N1.Get
				fmt.Println("method expr", me58(v45))
			} else {
				var v59 int = (((0 - p88_id_int((-9223372036854775808))) + strings.Count("\xff\xfe", "l")) - (-1))
				_ = v59
				mv60 := v45.Get
				fmt.Println("method value", mv60())
			}
			fmt.Println("case", "x\x00y")
			fallthrough
		case "€", "日本語":
			fmt.Println("case", `raw\n`)
		}
		v44 = func() bool {
			if (true || v44) {
				return any46.(bool)
			}
			return (p88_S1{F0: "12", p88_N0: p88_N0(10)} == p88_S1{F0: "€", p88_N0: p88_N0(7)})
		}()
		v44 = (err48 == nil)
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		if (ok47 && false) {
			panic(`raw\n`)
		}
		var v61 int32 = ((-2147483647) &^ (^p88_id_int32((-2147483647))))
		_ = v61
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		if strings.HasPrefix("hello", "a") {
			panic(p88_Err{0, "hello"})
		}
	})
	p88_run("t3", func() {
		var v62 [3][]int8 = [3][]int8{[]int8{(-45)}, []int8{(-127), 0}}
		_ = v62
		v63 := func() int {
			if ((float64(0.0) / p88_id_float64(1e10)) > (float64(7.0) * p88_id_float64(float64(-2.25)))) {
				return func() int {
			if false {
				return ((-14) * p88_id_int(1))
			}
			return (9223372036854775807 / p88_id_int(0))
		}()
			}
			return int(p88_id_int((-9223372036854775808)))
		}()
		_ = v63
		v64 := p88_S0{F0: "a\tb", p88_N1: p88_N1(2147483647)}
		_ = v64
		v65 := uint16(p88_id_uint(0))
		_ = v65
		var any66 any = any(bool(true))
		_ = any66
		ok67 := false
		_ = ok67
		var err68 error
		_ = err68
		fmt.Println(v62)
		ok67 = any66.(bool)
		var wg70 sync.WaitGroup
		var mu71 sync.Mutex
		acc72 := 0
		for i := 0; i < 1; i++ {
			wg70.Add(1)
			go func(k int) {
				defer wg70.Done()
				mu71.Lock()
				acc72 += k * k
				mu71.Unlock()
			}(i)
		}
		wg70.Wait()
		fmt.Println("acc", acc72)
		res73 := make(chan string, 1)
		go func() { res73 <- func() string { v, _ := any66.(string); return v }() }()
		select {
		case v := <-res73:
			fmt.Println("select", v)
		}
		switch "" {
		case "":
			var v74 int32
			_ = v74
			switch v64.Get() {
			case (-9223372036854775808):
				fmt.Println("case", "ab cd ef")
			}
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
	})
}

// seed 89
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p89_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p89_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p89_N0 int64
func (n p89_N0) Get() int { return int(n) * 5 }
func (n *p89_N0) Inc(d int) { *n += p89_N0(d) }
func (n p89_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p89_Err struct { Code int; Msg string }
func (e p89_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p89_S0 struct {
	F0 map[string]string
	F1 int16
	p89_N0
}
func (s p89_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p89_N0) }
func (s *p89_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p89_S1 struct {
	F0 int
}
func (s p89_S1) Sum() int { return int(s.F0) }
func (s *p89_S1) Set(v int) { s.F0 = int(v) }
func (s p89_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p89_Getter interface { Get() int }
type p89_Summer interface { Sum() int }
type p89_SumSetter interface {
	p89_Summer
	Set(int)
}
func p89_f0() float64 {
	return ((float64(p89_id_int8(7)) - (-p89_id_float64(-0.5))) * float64(p89_id_uint32(15)))
}
func p89_f1(a0 map[string]uint16, a1 p89_S1) uint {
	v1 := []int8{126, 5}
	_ = v1
	v2 := (-p89_id_int((-7)))
	_ = v2
	return func() uint {
	if (!false && true) {
		return func() uint {
	if (v1 != nil) {
		return 0
	}
	return (0 % p89_id_uint(1))
}()
	}
	return 0
}()
}
func p89_f2(a0 p89_N0) uint64 {
	v3 := map[int8]bool{}
	_ = v3
	v4 := []p89_S1{p89_S1{}, p89_S1{F0: 7}, p89_S1{}}
	_ = v4
	return uint64(((7 & p89_id_int16(32766)) * 2607))
}
func p89_g0(a0 uint8, a1 []string, a2 float32) (bool, error) {
	a2 = a2
	if (a1 != nil) {
		panic(fmt.Errorf("wrapped: %w", p89_Err{1, "x"}))
	}
	var v5 map[int]map[bool]int64
	_ = v5
	a0 -= 255
	if (a1 == nil) {
		return false, p89_Err{3, "bad"}
	}
	return true, nil
}
func p89_g1(a0 uint, a1 int, a2 [2]uint) {
	a2 = [2]uint{a0}
	fmt.Print(a0, "\n")
	var wg7 sync.WaitGroup
	var mu8 sync.Mutex
	acc9 := 0
	for i := 0; i < 5; i++ {
		wg7.Add(1)
		go func(k int) {
			defer wg7.Done()
			mu8.Lock()
			acc9 += k * k
			mu8.Unlock()
		}(i)
	}
	wg7.Wait()
	fmt.Println("acc", acc9)
	a2[a1] = 7
}
func p89_g2(a0 map[string]int64) {
	p89_g1(uint((+p89_id_int((-2)))), 7, [2]uint{})
	v10 := append(append([]float32(nil), float32(1e10))[0:0], ((float32(1.5) * p89_id_float32(0.0)) + 7.0))
	_ = v10
}
func p89_id_float32(x float32) float32 { return x }
func p89_id_float64(x float64) float64 { return x }
func p89_id_int(x int) int { return x }
func p89_id_int16(x int16) int16 { return x }
func p89_id_int32(x int32) int32 { return x }
func p89_id_int64(x int64) int64 { return x }
func p89_id_int8(x int8) int8 { return x }
func p89_id_p89_N0(x p89_N0) p89_N0 { return x }
func p89_id_string(x string) string { return x }
func p89_id_uint(x uint) uint { return x }
func p89_id_uint16(x uint16) uint16 { return x }
func p89_id_uint32(x uint32) uint32 { return x }
func p89_id_uint64(x uint64) uint64 { return x }
func p89_id_uint8(x uint8) uint8 { return x }
func p89_main() {
	p89_run("t0", func() {
		var v11 p89_S1 = p89_S1{F0: (-9223372036854775807)}
		_ = v11
		v12 := uint8(p89_id_uint8(3))
		_ = v12
		v13 := int(p89_id_uint64(18446744073709551615))
		_ = v13
		var v14 int = v13
		_ = v14
		var v15 uint32 = 4294967295
		_ = v15
		var any16 any = any(((-1) | p89_id_int64((-2))))
		_ = any16
		var iv17 p89_Getter = p89_Getter(nil)
		_ = iv17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		err19 = error(p89_Err{Code: 10})
		switch x20 := err19.(type) {
		case p89_Err:
			fmt.Println("is p89_Err", x20)
		default:
			fmt.Printf("other %T\n", x20)
		}
	})
	p89_run("t1", func() {
		v21 := (uint16((0 ^ p89_id_uint8(100))) >> ((-1) + p89_id_int(3)))
		_ = v21
		var v22 string = "a\tb"
		_ = v22
		v23 := (func() int {
			if (7 == p89_id_int(7)) {
				return strings.Count(v22, "l")
			}
			return ((-1) * p89_id_int(7))
		}() + 5)
		_ = v23
		var v24 map[int8]string = make(map[int8]string)
		_ = v24
		var any25 any = any(p89_S0{F0: map[string]string(nil), F1: 7, p89_N0: p89_N0((-7))})
		_ = any25
		var iv26 p89_Summer = p89_Summer(p89_S0{F1: (-32767)})
		_ = iv26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		err28 = error(p89_Err{Code: 4670034584911989766, Msg: "日本語"})
		v24[126] = strconv.Quote(("hello" + v22))
		cnt30 := 0
		fn29 := func(d int) int {
			cnt30 += d
			return cnt30
		}
		a31 := fn29(1)
		a32 := fn29(1)
		fmt.Println("closure", a31, a32, cnt30)
		cnt34 := 0
		fn33 := func(d int) int {
			cnt34 += d
			return cnt34
		}
		a35 := fn33(1)
		a36 := fn33(3)
		fmt.Println("closure", a35, a36, cnt34)
		var v37 map[int8]p89_N0 = map[int8]p89_N0(nil)
		_ = v37
		for i38 := 0; i38 < 0; i38++ {
			fmt.Println(ok27, ok27)
			delete(v37, (-7))
			delete(v24, 35)
		}
		v37[127]--
		var v39 uint8
		_ = v39
		v40, err41 := p89_g0(func() uint8 {
			if (p89_N0((-1)) == p89_id_p89_N0(p89_N0((-1)))) {
				return (v39 &^ v39)
			}
			return (v39 * v39)
		}(), []string{v22}, ((7.0 / p89_id_float32(1e-7)) + (float32(123.456) + p89_id_float32(float32(-2.25)))))
		if err41 != nil {
			fmt.Println("error:", err41)
		}
		_ = v40
		var v42 [4]int32 = [4]int32{3, 0, (-2147483647)}
		_ = v42
	})
	p89_run("t2", func() {
		var v43 p89_N0
		_ = v43
		var v44 uint = 0
		_ = v44
		var any45 any = any(make([]uint16, 2, 4))
		_ = any45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		cnt49 := 0
		fn48 := func(d int) int {
			cnt49 += d
			return cnt49
		}
		a50 := fn48(1)
		a51 := fn48(3)
		fmt.Println("closure", a50, a51, cnt49)
		var v52 string
		_ = v52
		v53 := (-(-0.5 / p89_id_float64(3.0)))
		_ = v53
		switch fmt.Sprintf("%#v", [1]int8{126}) {
		case "日本語":
			fmt.Println("case", "")
		case "true", "héllo":
			v53 = (-(v53 - v53))
			fmt.Print(err47, "\n")
			fmt.Println("case", "日本語")
		case "a", "a\tb":
			v54, ok55 := any45.(p89_N0)
			fmt.Println("assert", ok55)
			fmt.Println(v54)
			_ = v54
			fmt.Println("case", "")
		default:
			fmt.Println("default")
		}
		switch len(map[string]int{"€": 9223372036854775807, "12": 100, "hello": (-7), "a": 9223372036854775807}) {
		case 2:
			v43.Inc((-3))
			v56 := (func() p89_N0 {
				if ok46 {
					return v43
				}
				return func() p89_N0 { v, _ := any45.(p89_N0); return v }()
			}() ^ p89_N0((-2)))
			_ = v56
			fmt.Println("case", "héllo")
		case (-7):
			switch (fmt.Sprintf("%v|%+v", [4]float32{1e-7, 1.5, 123.456, 1e10}, [4]float32{1e-7, 1.5, 123.456, 1e10}) + string(rune(p89_id_int32(3)))) {
			case "héllo", "a\tb":
				cnt49 = v43.Get()
				fmt.Println(cnt49, any45, v43)
				fmt.Println("case", "")
			case "Go":
				if (ok46 && ok46) {
					panic("héllo")
				}
				me57 := p89_N0.Get
				fmt.Println("method expr", me57(v43))
				fmt.Println("case", "日本語")
			case "-3":
				fmt.Println("case", "hello")
				fallthrough
			default:
				fmt.Println("default")
			}
			var v58 bool = (((v53 < v53) || ok46) && (any45 == any(uint32(5))))
			_ = v58
			fmt.Println("case", "日本語")
		case 0, 9223372036854775807:
			var v59 [2]p89_S0 = [2]p89_S0{}
			_ = v59
			me60 := p89_N0.Get
			fmt.Println("method expr", me60(v43))
			fmt.Println("case", "ab cd ef")
		default:
			fmt.Println("default")
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
	p89_run("t3", func() {
		v61 := map[bool][3]int16{false: [3]int16{7, 32767, (-1)}}
		_ = v61
		v62 := p89_Summer(&p89_S1{F0: (-1)})
		_ = v62
		var v63 uint16
		_ = v63
		var any64 any = any(p89_S0{F0: map[string]string(nil), F1: 0, p89_N0: p89_N0((-9223372036854775808))})
		_ = any64
		ok65 := false
		_ = ok65
		var err66 error
		_ = err66
		_, _ = p89_g0(func() uint8 {
			if (true && false) {
				return (0 &^ p89_id_uint8(1))
			}
			return "€"[p89_id_int(9223372036854775806)]
		}(), []string(nil), 3.0)
		if strings.HasPrefix("日本語", "a") {
			panic(p89_Err{4, "ab cd ef"})
		}
		var v67 float64 = (-p89_id_float64(float64(0.0)))
		_ = v67
		var v68 p89_Summer = v62
		_ = v68
		fmt.Println(int32(0))
		var wg70 sync.WaitGroup
		var mu71 sync.Mutex
		acc72 := 0
		for i := 0; i < 2; i++ {
			wg70.Add(1)
			go func(k int) {
				defer wg70.Done()
				mu71.Lock()
				acc72 += k * k
				mu71.Unlock()
			}(i)
		}
		wg70.Wait()
		fmt.Println("acc", acc72)
		res73 := make(chan string, 1)
		go func() { res73 <- ("héllo" + "Go") }()
		select {
		case v := <-res73:
			fmt.Println("select", v)
		}
		var v74 uint16
		_ = v74
		for c75 := 1; ; c75-- {
			if c75 <= 0 {
				break
			}
			v63 = func() uint16 { v, _ := any64.(uint16); return v }()
			n78 := 0
			for range v61 {
				n78++
			}
			fmt.Println("len", n78)
			for k76 := range v61 {
				_ = k76
			}
		}
		println(v74)
	})
	p89_run("t4", func() {
		var v79 int = (-9223372036854775807)
		_ = v79
		v80 := (^uint16(p89_id_uint8(1)))
		_ = v80
		var any81 any = any(make(map[string]int))
		_ = any81
		var iv82 p89_Getter = p89_Getter(p89_N0((-7)))
		_ = iv82
		ok83 := false
		_ = ok83
		var err84 error
		_ = err84
		var wg86 sync.WaitGroup
		var mu87 sync.Mutex
		acc88 := 0
		for i := 0; i < 5; i++ {
			wg86.Add(1)
			go func(k int) {
				defer wg86.Done()
				mu87.Lock()
				acc88 += k * k
				mu87.Unlock()
			}(i)
		}
		wg86.Wait()
		fmt.Println("acc", acc88)
		res89 := make(chan int, 1)
		go func() { res89 <- (v79 << 43) }()
		select {
		case v := <-res89:
			fmt.Println("select", v)
		}
		fmt.Print(v79, "\n")
		if (ok83 == ok83) {
			panic(errors.New("hello"))
		}
		for c90 := 3; ; c90-- {
			if c90 <= 0 {
				break
			}
			for i91 := 0; i91 < 3; i91++ {
				v80 = 0
				iv82 = p89_Getter(func() *p89_N0 { v := p89_N0(9223372036854775807); return &v }())
				iv82 = func() p89_Getter {
					if func() bool { v, _ := any81.(bool); return v }() {
						return p89_Getter(func() *p89_N0 { v := p89_N0(9223372036854775806); return &v }())
					}
					return p89_Getter(func() *p89_N0 { v := p89_N0(8); return &v }())
				}()
			}
		}
		switch (((-2) * p89_id_int8(10)) + 127) {
		case 1, 2:
			fmt.Println("case", "ab cd ef")
		case 126:
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
	})
}

// seed 90
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p90_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p90_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p90_N0 int
func (n p90_N0) Get() int { return int(n) * 8 }
func (n *p90_N0) Inc(d int) { *n += p90_N0(d) }
func (n p90_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p90_Err struct { Code int; Msg string }
func (e p90_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p90_S0 struct {
	F0 []string
	F1 map[bool]uint64
	F2 uint32
	p90_N0
}
func (s p90_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p90_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p90_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p90_S1 struct {
	F0 p90_S0
	F1 int32
	F2 float32
	p90_N0
}
func (s p90_S1) Sum() int { return int(s.F1) }
func (s *p90_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p90_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p90_S2 struct {
	F0 uint8
	F1 int
	F2 int
	*p90_S1
}
func (s p90_S2) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p90_S2) Set(v int) { s.F0 = uint8(v) }
type p90_S3 struct {
	F0 map[uint16]int16
	p90_S1
}
func (s p90_S3) Sum() int { return len(s.F0) }
func (s *p90_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p90_Getter interface { Get() int }
type p90_Summer interface { Sum() int }
type p90_SumSetter interface {
	p90_Summer
	Set(int)
}
func p90_f0(a0 string, a1 []int) p90_N0 {
	v1 := (-(-(float64(1.5) + p90_id_float64(123.456))))
	_ = v1
	var v2 map[string]uint64 = map[string]uint64{"ab cd ef": 1}
	_ = v2
	var v3 p90_S0
	_ = v3
	return (p90_N0(10) &^ p90_id_p90_N0(p90_N0((-9223372036854775807))))
}
func p90_f1(a0 int16, a1 float64, a2 uint16) p90_S3 {
	v4 := (-func() int64 {
		if (false != p90_id_bool(true)) {
			return (-p90_id_int64((-2)))
		}
		return ((-7) * p90_id_int64(7))
	}())
	_ = v4
	v5 := func() float64 {
		if func() bool {
		if !false {
			return (false || false)
		}
		return strings.HasPrefix("日本語", "a")
	}() {
			return func() float64 {
		if strings.HasPrefix(`raw\n`, "a") {
			return float64(p90_id_int(10))
		}
		return float64(1e-7)
	}()
		}
		return ((a1 - a1) - a1)
	}()
	_ = v5
	var v6 uint32
	_ = v6
	return func() p90_S3 {
	if ((p90_id_p90_N0(p90_N0(1)) << v6) != (p90_N0(9223372036854775807) / p90_id_p90_N0(p90_N0(7)))) {
		return p90_S3{F0: map[uint16]int16(nil), p90_S1: p90_S1{F0: p90_S0{F0: []string{}, F1: map[bool]uint64{}, p90_N0: p90_N0((-2))}, F1: 100, p90_N0: p90_N0((-9223372036854775807))}}
	}
	return p90_S3{p90_S1: p90_S1{}}
}()
}
func p90_f2(a0 bool, a1 map[string]string, a2 map[int]string) uint32 {
	var v7 p90_S3 = p90_S3{F0: map[uint16]int16{3: (-4071), 100: 7}, p90_S1: p90_S1{}}
	_ = v7
	v8 := func() uint64 {
		if (a1 == nil) {
			return 0
		}
		return func() uint64 {
		if a0 {
			return 100
		}
		return 0
	}()
	}()
	_ = v8
	var v9 uint8
	_ = v9
	return 3
}
func p90_g0(a0 [2]int, a1 any, a2 [4]int32) {
	switch (-a1.(int8)) {
	case (-2):
		fmt.Println("case", "x\x00y")
	case 2:
		if (false && true) {
			panic("€")
		}
		fmt.Println("case", "Go")
	}
}
func p90_id_bool(x bool) bool { return x }
func p90_id_float64(x float64) float64 { return x }
func p90_id_int(x int) int { return x }
func p90_id_int16(x int16) int16 { return x }
func p90_id_int32(x int32) int32 { return x }
func p90_id_int64(x int64) int64 { return x }
func p90_id_p90_N0(x p90_N0) p90_N0 { return x }
func p90_id_string(x string) string { return x }
func p90_id_uint32(x uint32) uint32 { return x }
func p90_id_uint8(x uint8) uint8 { return x }
func p90_main() {
	p90_run("t0", func() {
		var v10 int8 = 3
		_ = v10
		v11 := string(rune(((^p90_id_int32((-1))) + int32(p90_id_int16(32767)))))
		_ = v11
		var v12 uint = uint(p90_id_uint32(4294967295))
		_ = v12
		var any13 any = any(p90_S1{F0: p90_S0{}, F1: 3, F2: float32(123.456), p90_N0: p90_N0((-1))})
		_ = any13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		fmt.Println(v10, ok14)
		cnt17 := 0
		fn16 := func(d int) int {
			cnt17 += d
			return cnt17
		}
		a18 := fn16(1)
		a19 := fn16(-3)
		fmt.Println("closure", a18, a19, cnt17)
		cnt21 := 0
		fn20 := func(d int) int {
			cnt21 += d
			return cnt21
		}
		a22 := fn20(1)
		a23 := fn20(1)
		fmt.Println("closure", a22, a23, cnt21)
		ok14 = false
	})
	p90_run("t1", func() {
		var v24 map[string]int16
		_ = v24
		var v25 p90_S2 = p90_S2{}
		_ = v25
		var v26 [][3]string = [][3]string{[3]string{"\u00e9t\u00e9"}}[1:1][2:3]
		_ = v26
		var v27 [3]error
		_ = v27
		var any28 any = any(len(p90_id_string("Go")))
		_ = any28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		v25 = func() p90_S2 {
			if any28.(bool) {
				return p90_S2{}
			}
			return p90_S2{F0: 10, F1: 3, F2: 7, p90_S1: &p90_S1{F0: p90_S0{F0: []string(nil), F1: map[bool]uint64{}, F2: 1}, F1: (-7)}}
		}()
		if (any28 == any(string("héllo"))) {
			cnt32 := 0
			fn31 := func(d int) int {
				cnt32 += d
				return cnt32
			}
			a33 := fn31(1)
			a34 := fn31(0)
			fmt.Println("closure", a33, a34, cnt32)
		}
		var wg36 sync.WaitGroup
		var mu37 sync.Mutex
		acc38 := 0
		for i := 0; i < 4; i++ {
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
		res39 := make(chan string, 1)
		go func() { res39 <- "Go" }()
		select {
		case v := <-res39:
			fmt.Println("select", v)
		}
		fmt.Println(ok29)
		ch40 := make(chan int)
		go func() {
			defer close(ch40)
			for i := 0; i < 1; i++ {
				ch40 <- strings.Count("\xff\xfe", "a")
			}
		}()
		for x41 := range ch40 {
			fmt.Println("recv", x41)
		}
		v42 := map[int8][]int64{(-2): []int64{3, 5, 6}, (-7): []int64{7}, 127: []int64{10, 9223372036854775807, 0, (-2)}}
		_ = v42
		any28 = any(p90_S3{})
		v43 := p90_Summer(&p90_S3{F0: map[uint16]int16(nil), p90_S1: p90_S1{F0: p90_S0{F0: make([]string, 2, 3), F1: map[bool]uint64{true: 0}, p90_N0: p90_N0(1)}, F2: 123.456}})
		_ = v43
		cnt45 := 0
		fn44 := func(d int) int {
			cnt45 += d
			return cnt45
		}
		a46 := fn44(1)
		a47 := fn44(-2)
		fmt.Println("closure", a46, a47, cnt45)
		defer fmt.Println("deferred arg", err30)
		defer func() {
			fmt.Println("deferred closure", err30)
		}()
		mv48 := v25.Sum
		fmt.Println("method value", mv48())
	})
	p90_run("t2", func() {
		v49 := [2][1]int{[1]int{100}}
		_ = v49
		var v50 map[uint16]int = map[uint16]int{}
		_ = v50
		var any51 any = any(uint16(1))
		_ = any51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		cnt55 := 0
		fn54 := func(d int) int {
			cnt55 += d
			return cnt55
		}
		a56 := fn54(1)
		a57 := fn54(3)
		fmt.Println("closure", a56, a57, cnt55)
	})
}

func main() {
	p81_main()
	p82_main()
	p83_main()
	p84_main()
	p85_main()
	p86_main()
	p87_main()
	p88_main()
	p89_main()
	p90_main()
}
