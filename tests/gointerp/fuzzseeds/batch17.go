// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 171 to 180), run one after another.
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

// seed 171
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p171_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p171_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p171_N0 string
func (n p171_N0) Get() int { return len(n) * 2 }
func (n *p171_N0) Inc(d int) { *n += p171_N0(fmt.Sprint(d)) }
func (n p171_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p171_N1 int64
func (n p171_N1) Get() int { return int(n) * 8 }
func (n *p171_N1) Inc(d int) { *n += p171_N1(d) }
func (n p171_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p171_Err struct { Code int; Msg string }
func (e p171_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p171_S0 struct {
	F0 uint64
	p171_N0
}
func (s p171_S0) Sum() int { return int(s.F0) + len(s.p171_N0) }
func (s *p171_S0) Set(v int) { s.F0 = uint64(v) }
func (s p171_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p171_S1 struct {
	F0 uint16
	p171_N0
}
func (s p171_S1) Sum() int { return int(s.F0) + len(s.p171_N0) }
func (s *p171_S1) Set(v int) { s.F0 = uint16(v) }
func (s p171_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p171_S2 struct {
	F0 p171_S1
	F1 string
	F2 map[int]float64
	p171_N1
}
func (s p171_S2) Sum() int { return len(s.F1) + len(s.F2) }
func (s *p171_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p171_S3 struct {
	F0 int
	F1 uint
	F2 string
	p171_S0
}
func (s p171_S3) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p171_S3) Set(v int) { s.F0 = int(v) }
type p171_Getter interface { Get() int }
type p171_Summer interface { Sum() int }
type p171_SumSetter interface {
	p171_Summer
	Set(int)
}
func p171_f0(a0 int, a1 map[uint16]string) int {
	v1 := p171_S1{F0: 0, p171_N0: p171_N0("")}
	_ = v1
	return strings.Count(strconv.Quote(("a" + "")), "")
}
func p171_f1(a0 int, a1 map[uint16]float32, a2 int) int32 {
	return int32(uint((0 - p171_id_uint(10))))
}
func p171_g0(a0 bool, a1 map[int]int) (uint16, error) {
	cnt3 := 0
	fn2 := func(d int) int {
		cnt3 += d
		return cnt3
	}
	a4 := fn2(1)
	a5 := fn2(2)
	fmt.Println("closure", a4, a5, cnt3)
	cnt7 := 0
	fn6 := func(d int) int {
		cnt7 += d
		return cnt7
	}
	a8 := fn6(1)
	a9 := fn6(-3)
	fmt.Println("closure", a8, a9, cnt7)
	cnt11 := 0
	fn10 := func(d int) int {
		cnt11 += d
		return cnt11
	}
	a12 := fn10(1)
	a13 := fn10(-3)
	fmt.Println("closure", a12, a13, cnt11)
	for i14 := 0; i14 < 0; i14++ {
		cnt16 := 0
		fn15 := func(d int) int {
			cnt16 += d
			return cnt16
		}
		a17 := fn15(1)
		a18 := fn15(-1)
		fmt.Println("closure", a17, a18, cnt16)
	}
	if false {
		return uint16(0), p171_Err{8, "bad"}
	}
	return 1, nil
}
func p171_g1() (p171_N1, error) {
	if ((p171_N1(1) < p171_id_p171_N1(p171_N1(5320496775855989315))) || true) {
		var v19 float64
		_ = v19
		switch ((2 &^ p171_id_int8(100)) - 57) {
		case 0:
			if !false {
				panic("ab cd ef")
			}
			fmt.Println("case", "12")
		}
		if !(true && true) {
			v20, err21 := p171_g0(!(0 >= p171_id_uint64(100)), map[int]int{(-7): (-2), (-9223372036854775808): (-9223372036854775808), 100: (-9223372036854775808)})
			if err21 != nil {
				fmt.Println("error:", err21)
			}
			_ = v20
			_, _ = p171_g0(func() bool {
				if true {
					return !true
				}
				return (err21 == nil)
			}(), map[int]int{(-7): (-2493372956710203485), (-1): 5, 9223372036854775806: 9223372036854775807})
			fmt.Println(p171_f1(p171_f0(7, map[uint16]string(nil)), map[uint16]float32{13460: -0.5}, ((-9223372036854775808) &^ p171_id_int((-7)))))
		} else {
			if strings.HasPrefix("\u00e9t\u00e9", "a") {
				panic(true)
			}
			v22, err23 := p171_g0(func() bool {
				if true {
					return (v19 <= v19)
				}
				return false
			}(), func() map[int]int {
				if false {
					return map[int]int{}
				}
				return map[int]int{(-9223372036854775808): (-14), 1: (-7), 100: (-3946075820459293644)}
			}())
			if err23 != nil {
				fmt.Println("error:", err23)
			}
			_ = v22
		}
	} else {
		fmt.Println(((p171_N0("true") + p171_N0("")) > p171_id_p171_N0(p171_N0("Go"))))
	}
	var v24 float64 = -0.5
	_ = v24
	if (true && false) {
		return p171_N1(0), p171_Err{7, "bad"}
	}
	return ((p171_N1(0) - p171_id_p171_N1(p171_N1(3))) * p171_N1(p171_id_uint64(0))), nil
}
func p171_id_float64(x float64) float64 { return x }
func p171_id_int(x int) int { return x }
func p171_id_int16(x int16) int16 { return x }
func p171_id_int8(x int8) int8 { return x }
func p171_id_p171_N0(x p171_N0) p171_N0 { return x }
func p171_id_p171_N1(x p171_N1) p171_N1 { return x }
func p171_id_uint(x uint) uint { return x }
func p171_id_uint32(x uint32) uint32 { return x }
func p171_id_uint64(x uint64) uint64 { return x }
func p171_main() {
	p171_run("t0", func() {
		v25 := (-p171_id_int((-1)))
		_ = v25
		v26 := make(map[bool]string)
		_ = v26
		var v27 p171_N1 = p171_N1(p171_id_uint64(5))
		_ = v27
		var v28 int8 = (p171_id_int8(7) >> 13)
		_ = v28
		var any29 any = any((float64(0.1) / p171_id_float64(0.1)))
		_ = any29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		any29 = any(uint16(65535))
		_, _ = p171_g1()
		switch (-2) {
		case 100:
			fmt.Println("case", "-3")
			fallthrough
		case 5, (-2):
			fmt.Print(v28, "\n")
			fmt.Println("case", `raw\n`)
		case 41, (-128):
			if (ok30 && (err31 == nil)) {
				if strings.HasPrefix("日本語", "a") {
					panic("héllo")
				}
				v26[false] += strconv.Itoa(strings.Count("-3", "l"))
			}
			fmt.Printf("%T %o %o\n", v26, v27, v25)
			fmt.Println("case", "日本語")
		}
		n34 := 0
		for range v26 {
			n34++
		}
		fmt.Println("len", n34)
		for k32 := range v26 {
			_ = k32
		}
		fmt.Println(!func() bool { v, _ := any29.(bool); return v }())
		cnt36 := 0
		fn35 := func(d int) int {
			cnt36 += d
			return cnt36
		}
		a37 := fn35(1)
		a38 := fn35(3)
		fmt.Println("closure", a37, a38, cnt36)
		delete(v26, false)
		v25 = p171_f0(cnt36, map[uint16]string{100: "€", 7: "a\tb", 65535: "12"})
		v27 = (v27 + p171_N1(7))
		ok30 = strings.HasPrefix(string([]uint8{0, 3, 0}), "a")
		ok30 = false
	})
	p171_run("t1", func() {
		var v39 int16
		_ = v39
		v40 := make([][4]int, 3, 3)[2:2]
		_ = v40
		var any41 any = any(strings.Count("a", "é"))
		_ = any41
		var iv42 p171_SumSetter = p171_SumSetter(&p171_S3{})
		_ = iv42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		for k45, e46 := range v40 {
			_, _ = k45, e46
			switch (-2) {
			case 126:
				iv42.Set((-p171_id_int(16)))
				fmt.Println("sum", iv42.Sum())
				fmt.Println("case", "a")
			case 7:
				_, _ = p171_g1()
				fmt.Println("case", "a")
			}
			fmt.Println((func() string { v, _ := any41.(string); return v }() + ("€" + "€")))
			v47 := (((1.5 * p171_id_float64(1e-7)) + (-2.25 - p171_id_float64(float64(123.456)))) - float64(p171_id_uint32(7)))
			_ = v47
		}
		fmt.Println(err44, iv42)
	})
	p171_run("t2", func() {
		v48 := p171_S0{}
		_ = v48
		var v49 map[string]map[int8]float64
		_ = v49
		var any50 any = any(int64(100))
		_ = any50
		ok51 := false
		_ = ok51
		var err52 error
		_ = err52
		fmt.Printf("%T %+v %+v\n", err52, any50, v49)
		var v53 [1]uint64 = [1]uint64{10999811388087723684}
		_ = v53
		v49[""] = map[int8]float64{1: float64(123.456), 16: float64(7.0), 21: 123.456}
		fmt.Println(any50, v53)
	})
}

// seed 172
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p172_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p172_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p172_N0 int32
func (n p172_N0) Get() int { return int(n) * 4 }
func (n *p172_N0) Inc(d int) { *n += p172_N0(d) }
func (n p172_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p172_N1 uint8
func (n p172_N1) Get() int { return int(n) * 6 }
func (n *p172_N1) Inc(d int) { *n += p172_N1(d) }
func (n p172_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p172_Err struct { Code int; Msg string }
func (e p172_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p172_S0 struct {
	F0 int
	p172_N0
}
func (s p172_S0) Sum() int { return int(s.F0) + int(s.p172_N0) }
func (s *p172_S0) Set(v int) { s.F0 = int(v) }
type p172_S1 struct {
	F0 map[uint16]int32
	F1 map[int]int64
	F2 map[bool]string
	p172_N0
}
func (s p172_S1) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p172_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p172_S2 struct {
	F0 float64
	F1 int
	F2 p172_S1
	*p172_S0
}
func (s p172_S2) Sum() int { return int(s.F1) }
func (s *p172_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p172_S3 struct {
	F0 map[string]int
}
func (s p172_S3) Sum() int { return len(s.F0) }
func (s *p172_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p172_Getter interface { Get() int }
type p172_Summer interface { Sum() int }
type p172_SumSetter interface {
	p172_Summer
	Set(int)
}
func p172_f0() int64 {
	v1 := p172_S3{}
	_ = v1
	var v2 p172_S2 = func() p172_S2 {
		if strings.HasPrefix("Go", "a") {
			return p172_S2{}
		}
		return func() p172_S2 {
		if false {
			return p172_S2{F0: float64(3.0), F1: 7, F2: p172_S1{F1: map[int]int64{9223372036854775807: (-1)}, p172_N0: p172_N0((-1))}, p172_S0: &p172_S0{F0: (-7), p172_N0: p172_N0(100)}}
		}
		return p172_S2{F0: float64(7.0), F1: (-1), F2: p172_S1{F0: map[uint16]int32{1: 7, 2: 16}, F1: map[int]int64{9223372036854775806: (-7), 3: 1, 2: 1, 100: 1}, F2: map[bool]string(nil)}}
	}()
	}()
	_ = v2
	v3 := func() float64 {
		if !(false && true) {
			return float64(1.5)
		}
		return float64(7.0)
	}()
	_ = v3
	return func() int64 {
	if (!true || (true && false)) {
		return (7 - ((-7) - p172_id_int64((-2))))
	}
	return (-9223372036854775808)
}()
}
func p172_f1(a0 bool) []int {
	return []int{(-9223372036854775808)}
}
func p172_f2(a0 p172_Getter, a1 [2]uint64, a2 uint) p172_N1 {
	var v4 string = string(rune(((2147483647 & p172_id_int32(100)) | int32(p172_id_uint32(10)))))
	_ = v4
	return (-p172_id_p172_N1(p172_N1(3)))
}
func p172_f3() p172_N0 {
	v5 := int32(func() int32 {
		if false {
			return 0
		}
		return (2 % p172_id_int32((-2)))
	}())
	_ = v5
	var v6 int8
	_ = v6
	v7 := (1 + (1 + p172_id_uint64(0)))
	_ = v7
	return p172_N0(7)
}
func p172_g0(a0 p172_S2) {
	cnt9 := 0
	fn8 := func(d int) int {
		cnt9 += d
		return cnt9
	}
	a10 := fn8(1)
	a11 := fn8(3)
	fmt.Println("closure", a10, a11, cnt9)
}
func p172_id_bool(x bool) bool { return x }
func p172_id_int(x int) int { return x }
func p172_id_int32(x int32) int32 { return x }
func p172_id_int64(x int64) int64 { return x }
func p172_id_int8(x int8) int8 { return x }
func p172_id_p172_N1(x p172_N1) p172_N1 { return x }
func p172_id_string(x string) string { return x }
func p172_id_uint16(x uint16) uint16 { return x }
func p172_id_uint32(x uint32) uint32 { return x }
func p172_id_uint64(x uint64) uint64 { return x }
func p172_main() {
	p172_run("t0", func() {
		var v12 uint8 = 7
		_ = v12
		v13 := (int(p172_id_uint64(0)) - func() int {
			if (10 > p172_id_int8(2)) {
				return (9223372036854775806 & p172_id_int((-2)))
			}
			return strings.Count("-3", "a")
		}())
		_ = v13
		var any14 any = any((v13 >> 62))
		_ = any14
		var iv15 p172_Summer = p172_Summer(p172_S2{F0: -0.5, F1: (-7), F2: p172_S1{F0: map[uint16]int32{0: 3, 65534: (-2147483648), 1: 3}, F1: map[int]int64{3: (-7)}, F2: map[bool]string{false: "a", true: ""}, p172_N0: p172_N0(7)}, p172_S0: &p172_S0{p172_N0: p172_N0(10)}})
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		if (iv15 == nil) {
			panic(fmt.Errorf("wrapped: %w", p172_Err{1, "x"}))
		}
		fmt.Printf("%+v %o\n", err17, v12)
		if false {
			panic("a\tb")
		}
		ch18 := make(chan int)
		go func() {
			defer close(ch18)
			for i := 0; i < 3; i++ {
				ch18 <- (-9223372036854775808)
			}
		}()
		for x19 := range ch18 {
			fmt.Println("recv", x19)
		}
		err17 = err17
		if false {
			switch len([]int(nil)) {
			case 1:
				cnt21 := 0
				fn20 := func(d int) int {
					cnt21 += d
					return cnt21
				}
				a22 := fn20(1)
				a23 := fn20(-1)
				fmt.Println("closure", a22, a23, cnt21)
				fmt.Println("case", "true")
			case (-9223372036854775808):
				fmt.Println("case", "\u00e9t\u00e9")
			case 10:
				fmt.Println("case", "true")
			default:
				fmt.Println("default")
			}
			cnt25 := 0
			fn24 := func(d int) int {
				cnt25 += d
				return cnt25
			}
			a26 := fn24(1)
			a27 := fn24(1)
			fmt.Println("closure", a26, a27, cnt25)
			if func() bool {
				if (any14 == any(float32(float32(1.5)))) {
					return !ok16
				}
				return ok16
			}() {
				v13 = (-9223372036854775808)
				var v28 p172_S3 = p172_S3{F0: map[string]int{"€": 3, "x\x00y": 9223372036854775807}}
				_ = v28
				var v29 p172_S2
				_ = v29
			}
		} else {
			v30 := make([]int, 4, 4)[2:2][2:2]
			_ = v30
			v30 = append(v30, (+v13))
			fmt.Println("len/cap", len(v30), cap(v30))
		}
		err17 = func() error {
			if (true && ok16) {
				return error(p172_Err{Msg: "a\tb"})
			}
			return err17
		}()
		v13 = v13
		switch fmt.Sprintf("%T", (1 - p172_id_uint32(0))) {
		case "12":
			if any14.(bool) {
				panic(fmt.Errorf("wrapped: %w", p172_Err{1, "x"}))
			}
			fmt.Println("case", "\xff\xfe")
			fallthrough
		case "héllo":
			v31 := []p172_N1{p172_N1(10), p172_N1(2)}
			_ = v31
			fmt.Println("case", "a")
		case "", "日本語":
			fmt.Println("case", "\u00e9t\u00e9")
		}
		v32 := (func() string {
			if func() bool { v, _ := any14.(bool); return v }() {
				return string([]int32{2147483646, 9, 5})
			}
			return ("\xff\xfe" + "日本語")
		}() + "true")
		_ = v32
	})
	p172_run("t1", func() {
		var v33 p172_N1 = p172_N1(7)
		_ = v33
		var v34 int32
		_ = v34
		var any35 any = any(string(("ab cd ef" + "Go")))
		_ = any35
		var iv36 p172_SumSetter = p172_SumSetter(&p172_S2{F0: 123.456, F1: 5, F2: p172_S1{F0: map[uint16]int32(nil), F2: map[bool]string(nil), p172_N0: p172_N0((-1))}, p172_S0: &p172_S0{p172_N0: p172_N0((-7))}})
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		for i39 := 0; i39 < 3; i39++ {
			err38, err38 = err38, err38
			defer fmt.Println("deferred arg", err38)
			defer func() {
				fmt.Println("deferred closure", err38)
			}()
		}
		fmt.Printf("%T\n", ok37)
		var wg41 sync.WaitGroup
		var mu42 sync.Mutex
		acc43 := 0
		for i := 0; i < 2; i++ {
			wg41.Add(1)
			go func(k int) {
				defer wg41.Done()
				mu42.Lock()
				acc43 += k * k
				mu42.Unlock()
			}(i)
		}
		wg41.Wait()
		fmt.Println("acc", acc43)
		res44 := make(chan string, 1)
		go func() { res44 <- "" }()
		select {
		case v := <-res44:
			fmt.Println("select", v)
		}
		L45:
		for i46 := 0; i46 < 0; i46++ {
			for range []int{1, 2} {
			}
			if true {
				continue L45
			}
		}
		var v47 int8 = func() int8 { v, _ := any35.(int8); return v }()
		_ = v47
		switch p172_id_string(("Go" + ""))[2:] {
		case "€", "\xff\xfe":
			fmt.Println("case", "日本語")
		case "":
			err38, err38 = err38, err38
			v48 := (int8(v34) & any35.(int8))
			_ = v48
			fmt.Println("case", "-3")
		case "-3":
			fmt.Println("case", "\xff\xfe")
		default:
			fmt.Println("default")
		}
		any35 = any(map[uint16]int8{10: 5})
		switch "" {
		case "", "ab cd ef":
			err38, err38 = err38, err38
			if (true || ok37) {
				iv36.Set((-3511798406318189191))
				fmt.Println("sum", iv36.Sum())
			} else {
			}
			fmt.Println("case", "hello")
		case "Go":
			fmt.Println("case", "12")
			fallthrough
		case "\xff\xfe", "héllo":
			fmt.Println("case", "hello")
		case "a\tb":
			fmt.Println("case", "")
		default:
			fmt.Println("default")
		}
		v33 -= func() p172_N1 { v, _ := any35.(p172_N1); return v }()
		fmt.Printf("%+v %T %t\n", err38, err38, ok37)
	})
	p172_run("t2", func() {
		var v49 map[string]map[int8]uint16
		_ = v49
		v50 := uint16(int64((0 ^ p172_id_uint16(5))))
		_ = v50
		var v51 uint64 = 15
		_ = v51
		var v52 bool
		_ = v52
		var any53 any = any((p172_N1(3) &^ p172_id_p172_N1(p172_N1(1))))
		_ = any53
		ok54 := false
		_ = ok54
		var err55 error
		_ = err55
		v49["ab cd ef"] = map[int8]uint16(nil)
		fmt.Print(err55, "\n")
		fmt.Println(ok54, err55)
		var v56 map[int]int
		_ = v56
		v50 *= ((v50 ^ 1) &^ func() uint16 { v, _ := any53.(uint16); return v }())
		v57 := [1]p172_N1{}
		_ = v57
		v57 = func() [1]p172_N1 {
			if (any53 == any53) {
				return [1]p172_N1{}
			}
			return v57
		}()
		switch func() int8 {
			if (any53 == any53) {
				return (5 ^ p172_id_int8(0))
			}
			return (1 ^ p172_id_int8(1))
		}() {
		case (-2):
			fmt.Println("case", "日本語")
		case (-128), 0:
			ok54 = ((true != p172_id_bool(true)) && v52)
			fmt.Println("case", "")
		case 11:
			fmt.Println("case", `raw\n`)
		}
	})
}

// seed 173
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p173_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p173_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p173_N0 string
func (n p173_N0) Get() int { return len(n) * 9 }
func (n *p173_N0) Inc(d int) { *n += p173_N0(fmt.Sprint(d)) }
func (n p173_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p173_N1 int64
func (n p173_N1) Get() int { return int(n) * 6 }
func (n *p173_N1) Inc(d int) { *n += p173_N1(d) }
func (n p173_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p173_Err struct { Code int; Msg string }
func (e p173_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p173_S0 struct {
	F0 [1]int
	F1 int
}
func (s p173_S0) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p173_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p173_S1 struct {
	F0 []int16
	F1 p173_S0
	F2 p173_N0
	p173_N0
}
func (s p173_S1) Sum() int { return len(s.F0) + len(s.F2) }
func (s *p173_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p173_Getter interface { Get() int }
type p173_Summer interface { Sum() int }
type p173_SumSetter interface {
	p173_Summer
	Set(int)
}
func p173_f0(a0 bool, a1 int) p173_N0 {
	var v1 p173_N0 = p173_N0("x\x00y")
	_ = v1
	var v2 uint8 = 140
	_ = v2
	var v3 int32
	_ = v3
	return p173_N0(p173_id_string("ab cd ef")[2:])
}
func p173_f1(a0 uint32, a1 [2]float64, a2 map[string]int32) [1]int {
	v4 := (1 % a0)
	_ = v4
	v5 := map[int]map[string]int8{}
	_ = v5
	var v6 int16
	_ = v6
	return [1]int{}
}
func p173_g0(a0 uint) {
	a0 = a0
	var v7 uint16 = (3 | p173_id_uint16(100))
	_ = v7
	a0--
}
func p173_g1(a0 p173_N0, a1 string, a2 p173_N0) {
	var v8 int
	_ = v8
	if (v8 <= v8) {
		panic("héllo")
	}
}
func p173_g2(a0 string, a1 int) (int, error) {
	var v9 p173_S0 = p173_S0{F0: [1]int{a1}, F1: 100}
	_ = v9
	var v10 int = func() int {
		if !(false || true) {
			return 9223372036854775807
		}
		return len(map[string]int{"12": 7, "hello": 2, "€": (-9223372036854775807), "ab cd ef": 0})
	}()
	_ = v10
	var v11 uint = (uint(p173_id_int16(2)) * 0)
	_ = v11
	if strings.Contains(a0, "l") {
		return int(0), p173_Err{2, "bad"}
	}
	return 9223372036854775806, nil
}
func p173_id_float32(x float32) float32 { return x }
func p173_id_int16(x int16) int16 { return x }
func p173_id_int32(x int32) int32 { return x }
func p173_id_int64(x int64) int64 { return x }
func p173_id_int8(x int8) int8 { return x }
func p173_id_string(x string) string { return x }
func p173_id_uint(x uint) uint { return x }
func p173_id_uint16(x uint16) uint16 { return x }
func p173_id_uint64(x uint64) uint64 { return x }
func p173_id_uint8(x uint8) uint8 { return x }
func p173_main() {
	p173_run("t0", func() {
		v12 := []int{9223372036854775806}
		_ = v12
		var v13 int64 = 1
		_ = v13
		v14 := float32(p173_id_float32(1.5))
		_ = v14
		var v15 int16 = ((-p173_id_int16(5)) ^ (int16(p173_id_uint(3)) + (p173_id_int16(10) << 4)))
		_ = v15
		var any16 any = any([1]int{(-3254406152253210265)})
		_ = any16
		var iv17 p173_Getter = p173_Getter(p173_S1{F0: []int16(nil), F1: p173_S0{F1: (-1)}, p173_N0: p173_N0("a")})
		_ = iv17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		ok18 = (any16 == any(uint16(0)))
		for i20 := 0; i20 < 4; i20++ {
			switch x21 := err19.(type) {
			case p173_SumSetter:
				fmt.Println("is p173_SumSetter", x21)
			default:
				fmt.Printf("other %T\n", x21)
			}
		}
		if (any16 == any16) {
			fmt.Printf("%d %x %+v\n", v13, v15, v12)
		} else {
			v22, err23 := p173_g2(string([]uint8{3, 254, 5, 0}), int(p173_id_int8(127)))
			if err23 != nil {
				fmt.Println("error:", err23)
			}
			_ = v22
			var v24 uint64 = 2
			_ = v24
		}
		v12[p173_at(1)] = 0
		v12, v12 = v12, v12
		_, _ = p173_g2(func() string { v, _ := any16.(string); return v }(), 2)
		if false {
			panic("日本語")
		}
		v15, v15 = v15, v15
		switch (-128) {
		case (-2):
			fmt.Println("case", "12")
		case 10:
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		fmt.Println(uint(p173_id_uint(0)))
		L25:
		for k26, e27 := range v12 {
			_, _ = k26, e27
			if !true {
				v12 = append(v12, (k26 - e27))
				fmt.Println("len/cap", len(v12), cap(v12))
			}
			any16 = func() any {
				if (v12 != nil) {
					return any16.(any)
				}
				return any(p173_S0{F0: [1]int{10}, F1: 2})
			}()
			if (iv17 != nil) {
				panic(p173_N0("-3"))
			}
			v13 *= (-4927607753547374190)
			if false {
				continue L25
			}
		}
		var v28 [3]int = [3]int{10, 100}
		_ = v28
	})
	p173_run("t1", func() {
		var v29 p173_N1 = p173_N1(100)
		_ = v29
		var v30 p173_N0 = p173_N0(fmt.Sprint(int64(9223372036854775807)))
		_ = v30
		var v31 p173_S0 = func() p173_S0 {
			if false {
				return p173_S0{F0: [1]int{9223372036854775807}, F1: 2}
			}
			return p173_S0{F0: [1]int{(-2)}, F1: (-7)}
		}()
		_ = v31
		var any32 any = any(fmt.Sprintf("%v|%+v", string("ab cd ef"), string("ab cd ef")))
		_ = any32
		var iv33 p173_SumSetter = p173_SumSetter(nil)
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		mv36 := v29.Get
		fmt.Println("method value", mv36())
		cnt38 := 0
		fn37 := func(d int) int {
			cnt38 += d
			return cnt38
		}
		a39 := fn37(1)
		a40 := fn37(-1)
		fmt.Println("closure", a39, a40, cnt38)
		v41, err42 := p173_g2("Go", (+strings.Count("ab cd ef", "l")))
		if err42 != nil {
			fmt.Println("error:", err42)
		}
		_ = v41
		me43 := p173_N1.Get
		fmt.Println("method expr", me43(v29))
		var v44 int16
		_ = v44
		_, _ = p173_g2(string(append([]int32{(-3)}, 10)), ((10 % cnt38) | v31.F1))
		cnt46 := 0
		fn45 := func(d int) int {
			cnt46 += d
			return cnt46
		}
		a47 := fn45(1)
		a48 := fn45(-3)
		fmt.Println("closure", a47, a48, cnt46)
		L49:
		for i50 := 0; i50 < 4; i50++ {
			switch x51 := iv33.(type) {
			case *p173_S0:
				fmt.Println("is *p173_S0", x51)
			case p173_Summer:
				fmt.Println("is p173_Summer", x51)
			case p173_Getter:
				fmt.Println("is p173_Getter")
				_ = x51
			default:
				fmt.Printf("other %T\n", x51)
			}
			var v52 string
			_ = v52
			if false {
				continue L49
			}
		}
		var v53 float32 = func() float32 { v, _ := any32.(float32); return v }()
		_ = v53
		switch x54 := err42.(type) {
		case p173_Getter:
			fmt.Println("is p173_Getter")
			_ = x54
		case p173_Err:
			fmt.Println("is p173_Err", x54)
		case error:
			fmt.Println("is error", x54)
		case nil:
			fmt.Println("nil", x54)
		default:
			fmt.Printf("other %T\n", x54)
		}
	})
	p173_run("t2", func() {
		var v55 p173_N1 = p173_N1(9223372036854775807)
		_ = v55
		v56 := (^int(p173_id_uint(0)))
		_ = v56
		var v57 [1]uint
		_ = v57
		var v58 uint8 = 1
		_ = v58
		var v59 map[int]error
		_ = v59
		var any60 any = any([3]uint32{15, 0, 1})
		_ = any60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		defer fmt.Println("deferred arg", v57)
		defer func() {
			fmt.Println("deferred closure", v57)
		}()
		if ("true" < p173_id_string("\u00e9t\u00e9")) {
			panic("a\tb")
		}
		v63 := ((^p173_id_uint16(1)) ^ (any60.(uint16) & 100))
		_ = v63
		v59 = v59
		switch x64 := any60.(type) {
		case p173_S1:
			fmt.Println("is p173_S1", x64)
		case p173_N0:
			fmt.Println("is p173_N0", x64)
		case p173_SumSetter:
			fmt.Println("is p173_SumSetter", x64)
		case nil:
			fmt.Println("nil", x64)
		default:
			fmt.Printf("other %T\n", x64)
		}
	})
	p173_run("t3", func() {
		v65 := (int64(p173_id_int64(9223372036854775806)) * (-1))
		_ = v65
		var v66 int = int(func() uint8 {
			if false {
				return uint8(p173_id_uint64(1))
			}
			return (p173_id_uint8(255) >> 33)
		}())
		_ = v66
		var any67 any = any(p173_N0("\u00e9t\u00e9"))
		_ = any67
		ok68 := false
		_ = ok68
		var err69 error
		_ = err69
		if any67.(bool) {
			var v70 [3]p173_S0 = [3]p173_S0{}
			_ = v70
		}
		var v71 uint8 = 0
		_ = v71
		_, _ = p173_g2(strconv.Quote(("héllo" + "x\x00y")), (-9223372036854775807))
		println(v71)
	})
}

// seed 174
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p174_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p174_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p174_N0 string
func (n p174_N0) Get() int { return len(n) * 1 }
func (n *p174_N0) Inc(d int) { *n += p174_N0(fmt.Sprint(d)) }
func (n p174_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p174_Err struct { Code int; Msg string }
func (e p174_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p174_S0 struct {
	F0 uint16
	F1 string
	p174_N0
}
func (s p174_S0) Sum() int { return int(s.F0) + len(s.F1) + len(s.p174_N0) }
func (s *p174_S0) Set(v int) { s.F0 = uint16(v) }
type p174_S1 struct {
	F0 []string
	p174_N0
}
func (s p174_S1) Sum() int { return len(s.F0) + len(s.p174_N0) }
func (s *p174_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p174_S2 struct {
	F0 p174_S0
	*p174_S0
}
func (s p174_S2) Sum() int { return 0 }
func (s *p174_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p174_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p174_Getter interface { Get() int }
type p174_Summer interface { Sum() int }
type p174_SumSetter interface {
	p174_Summer
	Set(int)
}
func p174_f0() int8 {
	return (-127)
}
func p174_f1(a0 p174_S1) uint8 {
	var v1 int8 = (((3 - p174_id_int8(5)) - 126) + 1)
	_ = v1
	var v2 uint8
	_ = v2
	v3 := [1]p174_S0{p174_S0{F1: "x\x00y", p174_N0: p174_N0(`raw\n`)}}
	_ = v3
	return (("€"[p174_id_int(7)] ^ uint8(p174_id_int(3))) + uint8(int16(p174_id_int32((-2147483648)))))
}
func p174_f2() map[int]int {
	var v4 string = string([]int32(nil))
	_ = v4
	var v5 p174_S1 = p174_S1{F0: []string{"\u00e9t\u00e9"}, p174_N0: p174_N0("ab cd ef")}
	_ = v5
	return map[int]int{}
}
func p174_f3(a0 uint32, a1 uint16) []string {
	v6 := [2]int32{}
	_ = v6
	return func() []string {
	if true {
		return append([]string{`raw\n`}, ("" + "12"))
	}
	return []string{"Go", "héllo"}
}()
}
func p174_g0(a0 int8, a1 bool, a2 uint32) {
	a2 = 2
	L7:
	for range "" {
		continue L7
	}
	a0 = 10
	println(a0)
}
func p174_g1(a0 map[string]int64) {
	for i8 := 0; i8 < 4; i8++ {
		fmt.Printf("%T\n", i8)
	}
}
func p174_g2(a0 int, a1 []int16, a2 [3]int) (map[int]uint64, error) {
	fmt.Printf("%o\n", a0)
	v9 := func() (r rune) {
		for _, c := range "€" {
			r += c
		}
		return
	}()
	_ = v9
	if ("Go" != p174_id_string("Go")) {
		return map[int]uint64(nil), p174_Err{9, "bad"}
	}
	return map[int]uint64{}, nil
}
func p174_id_float64(x float64) float64 { return x }
func p174_id_int(x int) int { return x }
func p174_id_int32(x int32) int32 { return x }
func p174_id_int64(x int64) int64 { return x }
func p174_id_int8(x int8) int8 { return x }
func p174_id_string(x string) string { return x }
func p174_id_uint(x uint) uint { return x }
func p174_id_uint16(x uint16) uint16 { return x }
func p174_id_uint32(x uint32) uint32 { return x }
func p174_id_uint64(x uint64) uint64 { return x }
func p174_id_uint8(x uint8) uint8 { return x }
func p174_main() {
	p174_run("t0", func() {
		var v10 uint
		_ = v10
		var v11 p174_S0 = func() p174_S0 {
			if (strings.HasPrefix("-3", "a") && !true) {
				return func() p174_S0 {
			if true {
				return p174_S0{F0: 7, F1: "true", p174_N0: p174_N0("x\x00y")}
			}
			return p174_S0{F0: 0, F1: "x\x00y"}
		}()
			}
			return p174_S0{F1: "ab cd ef", p174_N0: p174_N0("ab cd ef")}
		}()
		_ = v11
		var v12 [][1]int64
		_ = v12
		var any13 any = any(strings.Count("日本語", "l"))
		_ = any13
		var iv14 p174_SumSetter = p174_SumSetter(&p174_S0{F0: 10, F1: "\xff\xfe", p174_N0: p174_N0("true")})
		_ = iv14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		err16 = error(nil)
		v12 = append(v12, [1]int64{})
		fmt.Println("len/cap", len(v12), cap(v12))
		var v17 map[int]p174_Summer = map[int]p174_Summer{5: p174_Summer(&p174_S1{p174_N0: p174_N0("héllo")}), 2: p174_Summer(v11)}
		_ = v17
	})
	p174_run("t1", func() {
		var v18 map[int8]p174_SumSetter
		_ = v18
		v19 := [3]int64{(-9223372036854775807), (-7), 10}
		_ = v19
		var any20 any = any((5 & p174_id_uint16(2)))
		_ = any20
		var iv21 p174_Summer = p174_Summer(nil)
		_ = iv21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		for c24 := 3; ; c24-- {
			if c24 <= 0 {
				break
			}
			fmt.Printf("%T\n", any20)
		}
		var v25 int = func() int { v, _ := any20.(int); return v }()
		_ = v25
		var v26 string = string(rune(((-2147483647) - (2 ^ p174_id_int32(2)))))
		_ = v26
		fmt.Println(ok22, v19)
		for c27 := 1; ; c27-- {
			if c27 <= 0 {
				break
			}
			cnt29 := 0
			fn28 := func(d int) int {
				cnt29 += d
				return cnt29
			}
			a30 := fn28(1)
			a31 := fn28(-2)
			fmt.Println("closure", a30, a31, cnt29)
			cnt33 := 0
			fn32 := func(d int) int {
				cnt33 += d
				return cnt33
			}
			a34 := fn32(1)
			a35 := fn32(0)
			fmt.Println("closure", a34, a35, cnt33)
			fmt.Println(func() p174_N0 {
				if true {
					return p174_N0(`raw\n`)
				}
				return p174_N0("12")
			}())
		}
		p174_g1(map[string]int64{"hello": (-4890060621058252387), "x\x00y": 5, "\xff\xfe": (-7)})
		v36, err37 := p174_g2(100, []int16{(-2), 7}, func() [3]int { v, _ := any20.([3]int); return v }())
		if err37 != nil {
			fmt.Println("error:", err37)
		}
		_ = v36
	})
	p174_run("t2", func() {
		var v38 uint = ((p174_id_uint(0) >> (3 ^ p174_id_int64(2))) * (100 * p174_id_uint(100)))
		_ = v38
		v39 := (int64((5 % p174_id_uint8(255))) - (1 & (p174_id_int64((-7)) >> 9)))
		_ = v39
		var v40 map[uint16][]int16 = func() map[uint16][]int16 {
			if (strings.HasPrefix("\xff\xfe", "a") || (100 != p174_id_int8((-127)))) {
				return map[uint16][]int16{3: make([]int16, 2, 5), 2: []int16{}, 0: []int16{(-1)}}
			}
			return map[uint16][]int16{}
		}()
		_ = v40
		v41 := [1]p174_N0{}
		_ = v41
		var any42 any = any(float64(float64(0.1)))
		_ = any42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		_, _ = p174_g2(int(p174_id_int8(7)), []int16{5, 100, 12}, [3]int{(-9223372036854775808), 10, 9223372036854775806})
		_, _ = p174_g2(strings.Count("12", "a"), v40[0], [3]int{})
		v45 := int64(((2 ^ p174_id_uint16(3)) << (-v39)))
		_ = v45
		v39, v39 = v39, v39
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		if false {
			panic(errors.New("-3"))
		}
		fmt.Print(v38, "\n")
	})
	p174_run("t3", func() {
		var v46 int = (-1)
		_ = v46
		var v47 p174_S2 = p174_S2{F0: p174_S0{F1: "Go", p174_N0: p174_N0("hello")}, p174_S0: &p174_S0{}}
		_ = v47
		v48 := ((-9223372036854775807) / p174_id_int(5))
		_ = v48
		v49 := make([]uint, 1, 4)
		_ = v49
		var v50 []bool
		_ = v50
		var any51 any = any(bool(false))
		_ = any51
		var iv52 p174_Getter = p174_Getter(p174_S1{F0: make([]string, 4, 7), p174_N0: p174_N0("héllo")})
		_ = iv52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		fmt.Println(v47.F0)
		if ok53 {
			panic(`raw\n`)
		}
		var v55 [][4]float32 = [][4]float32{[4]float32{float32(-0.5), 0.1, 0.0, float32(123.456)}, [4]float32{-2.25}, [4]float32{3.0, float32(-0.5), 0.1}, [4]float32{0.1, 1.5, 1e-7, 1.5}}
		_ = v55
		v56 := func() map[string]map[int]string {
			if ok53 {
				return func() map[string]map[int]string {
			if (float64(0.1) == p174_id_float64(float64(0.0))) {
				return map[string]map[int]string{"x\x00y": map[int]string{}, "": make(map[int]string)}
			}
			return map[string]map[int]string{"héllo": make(map[int]string)}
		}()
			}
			return map[string]map[int]string{"héllo": map[int]string{3: `raw\n`, 9223372036854775806: "true", (-9223372036854775807): ""}, "Go": map[int]string{}, "€": map[int]string{2: "\u00e9t\u00e9", 10: "日本語"}}
		}()
		_ = v56
		err54, err54 = err54, err54
		fmt.Printf("%v %+v %5d\n", v55, v49, v48)
		if ((true && true) || v50[p174_id_int(2)]) {
			var v57 p174_S0 = p174_S0{}
			_ = v57
			switch ((-7) - strings.Count("x\x00y", "")) {
			case (-4):
				fmt.Println("case", "")
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Printf("%T %T\n", v48, v50)
		} else {
			p174_g0(any51.(int8), false, ((1 &^ p174_id_uint32(0)) &^ (4294967294 * p174_id_uint32(557089664))))
			v50 = v50
		}
		switch x58 := any51.(type) {
		case error:
			fmt.Println("is error", x58)
		case p174_S2:
			fmt.Println("is p174_S2")
			_ = x58
		default:
			fmt.Printf("other %T\n", x58)
		}
	})
}

// seed 175
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p175_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p175_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p175_N0 int32
func (n p175_N0) Get() int { return int(n) * 1 }
func (n *p175_N0) Inc(d int) { *n += p175_N0(d) }
func (n p175_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p175_N1 int64
func (n p175_N1) Get() int { return int(n) * 9 }
func (n *p175_N1) Inc(d int) { *n += p175_N1(d) }
func (n p175_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p175_Err struct { Code int; Msg string }
func (e p175_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p175_S0 struct {
	F0 []float32
	F1 map[uint16]uint32
}
func (s p175_S0) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p175_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p175_S1 struct {
	F0 [2]int
	F1 string
	F2 p175_S0
	p175_N1
}
func (s p175_S1) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p175_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p175_Getter interface { Get() int }
type p175_Summer interface { Sum() int }
type p175_SumSetter interface {
	p175_Summer
	Set(int)
}
func p175_f0() string {
	v1 := (+((^p175_id_uint8(1)) % 10))
	_ = v1
	return fmt.Sprint(int8((-2)))
}
func p175_g0() (p175_N0, error) {
	switch (+(^p175_id_int(10))) {
	case (-2):
		fmt.Println("case", "a\tb")
		fallthrough
	case 1:
		fmt.Println(p175_S1{F1: "a", F2: p175_S0{F0: []float32{1e10, 123.456}, F1: map[uint16]uint32{}}, p175_N1: p175_N1((-2))})
		if false {
			var v2 p175_S0
			_ = v2
			fmt.Printf("%#v\n", v2)
			v2.Set(int(p175_id_int16(10)))
		}
		fmt.Println("case", "日本語")
	case 2, (-1):
		fmt.Println("case", "a")
		fallthrough
	default:
		fmt.Println("default")
	}
	switch fmt.Sprintf("%T", [1]float64{}) {
	case "ab cd ef", "hello":
		cnt4 := 0
		fn3 := func(d int) int {
			cnt4 += d
			return cnt4
		}
		a5 := fn3(1)
		a6 := fn3(-2)
		fmt.Println("closure", a5, a6, cnt4)
		fmt.Println("case", "x\x00y")
	default:
		fmt.Println("default")
	}
	if false {
		return p175_N0(0), p175_Err{2, "bad"}
	}
	return p175_N0(p175_id_uint8(255)), nil
}
func p175_g1() (string, error) {
	if true {
		panic(p175_N1(5))
	}
	fmt.Println(map[string]float64{"héllo": float64(1.5), "": float64(0.1), "€": -0.5, "hello": 123.456})
	if true {
		panic(true)
	}
	switch 1 {
	case 1:
		fmt.Println("case", "-3")
		fallthrough
	case (-9223372036854775808):
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		fmt.Println("case", "x\x00y")
	default:
		fmt.Println("default")
	}
	fmt.Println(((-2.25 / p175_id_float64(float64(0.1))) + (0.0 / p175_id_float64(float64(7.0)))))
	if strings.Contains("12", "l") {
		return "", p175_Err{6, "bad"}
	}
	return (strconv.Quote("héllo") + ("12" + "héllo")), nil
}
func p175_id_float64(x float64) float64 { return x }
func p175_id_int(x int) int { return x }
func p175_id_int16(x int16) int16 { return x }
func p175_id_int64(x int64) int64 { return x }
func p175_id_int8(x int8) int8 { return x }
func p175_id_p175_N1(x p175_N1) p175_N1 { return x }
func p175_id_uint64(x uint64) uint64 { return x }
func p175_id_uint8(x uint8) uint8 { return x }
func p175_main() {
	p175_run("t0", func() {
		var v7 uint = 18446744073709551614
		_ = v7
		v8 := (p175_N1((-2)) ^ (-(p175_N1(100) ^ p175_id_p175_N1(p175_N1(9223372036854775806)))))
		_ = v8
		var any9 any = any((-p175_id_float64(1e10)))
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		var v12 string = fmt.Sprint(p175_S1{F0: [2]int{}, F2: p175_S0{}})
		_ = v12
		any9 = any([2]int{})
		fmt.Println(v8, v8)
		var v13 float64 = (float64(p175_id_int8(5)) - (func() float64 { v, _ := any9.(float64); return v }() + float64(-2.25)))
		_ = v13
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		if ok10 {
			cnt15 := 0
			fn14 := func(d int) int {
				cnt15 += d
				return cnt15
			}
			a16 := fn14(1)
			a17 := fn14(-1)
			fmt.Println("closure", a16, a17, cnt15)
			v13 *= (-v13)
			v18 := (float32(any9.(int8)) - 1e10)
			_ = v18
		}
		fmt.Println(v13)
		cnt20 := 0
		fn19 := func(d int) int {
			cnt20 += d
			return cnt20
		}
		a21 := fn19(1)
		a22 := fn19(0)
		fmt.Println("closure", a21, a22, cnt20)
		if strings.Contains(string([]uint8{3, 215, 27}), "l") {
			L23:
			for k24, e25 := range v12 {
				_, _ = k24, e25
				v26 := ((func() uint { v, _ := any9.(uint); return v }() + func() uint { v, _ := any9.(uint); return v }()) << (10 + (0 - p175_id_uint8(1))))
				_ = v26
				v27, err28 := p175_g1()
				if err28 != nil {
					fmt.Println("error:", err28)
				}
				_ = v27
				if false {
					continue L23
				}
			}
			_, _ = p175_g0()
		}
	})
	p175_run("t1", func() {
		v29 := map[int][]uint16{3: []uint16{5}, 371953605955118784: []uint16(nil), (-1): []uint16{}}
		_ = v29
		var v30 [3]p175_N1
		_ = v30
		v31 := ((-9223372036854775808) - ((7 % p175_id_int64(9223372036854775806)) << (17134177502780765621 + p175_id_uint64(3))))
		_ = v31
		var any32 any = any(p175_S0{F0: []float32{1.5, 1.5, float32(3.0)}, F1: map[uint16]uint32{5: 4294967294, 65535: 4294967295}})
		_ = any32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		_, _ = p175_g1()
		if func() bool { v, _ := any32.(bool); return v }() {
			n38 := 0
			for range v29 {
				n38++
			}
			fmt.Println("len", n38)
			L35:
			for k36 := range v29 {
				_ = k36
				continue L35
			}
			fmt.Printf("%+v %o\n", ok33, v31)
		}
		var v39 bool = false
		_ = v39
	})
}

// seed 176
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p176_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p176_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p176_N0 int
func (n p176_N0) Get() int { return int(n) * 4 }
func (n *p176_N0) Inc(d int) { *n += p176_N0(d) }
func (n p176_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p176_Err struct { Code int; Msg string }
func (e p176_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p176_S0 struct {
	F0 []float64
	F1 int
	p176_N0
}
func (s p176_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p176_N0) }
func (s *p176_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p176_S1 struct {
	F0 string
	F1 p176_S0
	p176_N0
}
func (s p176_S1) Sum() int { return len(s.F0) + int(s.p176_N0) }
func (s *p176_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p176_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p176_Getter interface { Get() int }
type p176_Summer interface { Sum() int }
type p176_SumSetter interface {
	p176_Summer
	Set(int)
}
func p176_f0(a0 int8, a1 int, a2 [3]int) bool {
	var v1 bool
	_ = v1
	v2 := func() string {
		if (v1 || ("ab cd ef" > p176_id_string("日本語"))) {
			return (("a\tb" + "x\x00y") + "a\tb")
		}
		return "x\x00y"
	}()
	_ = v2
	return strings.HasPrefix(fmt.Sprintf("%T", int(9223372036854775807)), "a")
}
func p176_f1() float32 {
	return func() float32 {
	if ((-7) == p176_id_int8(127)) {
		return float32(0.1)
	}
	return -0.5
}()
}
func p176_g0(a0 int8, a1 map[int8]int32) ([1]uint8, error) {
	v3 := (-(uint32(p176_id_int((-9223372036854775808))) ^ uint32(p176_id_int32(2147483647))))
	_ = v3
	switch a0 {
	case 1:
		cnt5 := 0
		fn4 := func(d int) int {
			cnt5 += d
			return cnt5
		}
		a6 := fn4(1)
		a7 := fn4(0)
		fmt.Println("closure", a6, a7, cnt5)
		v8 := uint((0 / p176_id_uint64(0)))
		_ = v8
		fmt.Println("case", "€")
	}
	println(v3)
	cnt10 := 0
	fn9 := func(d int) int {
		cnt10 += d
		return cnt10
	}
	a11 := fn9(1)
	a12 := fn9(-2)
	fmt.Println("closure", a11, a12, cnt10)
	L13:
	for i14 := 0; i14 < 4; i14++ {
		v3 |= ((4294967295 / v3) << 64)
		cnt16 := 0
		fn15 := func(d int) int {
			cnt16 += d
			return cnt16
		}
		a17 := fn15(1)
		a18 := fn15(3)
		fmt.Println("closure", a17, a18, cnt16)
		v19 := [3][4]uint64{[4]uint64{18446744073709551614, 2, 0}, [4]uint64{0, 3}}
		_ = v19
		if false {
			continue L13
		}
	}
	if (true && false) {
		return [1]uint8{}, p176_Err{3, "bad"}
	}
	return [1]uint8{149}, nil
}
func p176_g1() (int, error) {
	for c20 := 0; ; c20-- {
		if c20 <= 0 {
			break
		}
		switch 1 {
		case 5, 10:
			fmt.Println("case", "12")
		case 3:
			fmt.Println("case", "日本語")
		}
	}
	if strings.Contains("€", "l") {
		return int(0), p176_Err{4, "bad"}
	}
	return func() int {
	if false {
		return strings.Count("x\x00y", "a")
	}
	return 2
}(), nil
}
func p176_id_bool(x bool) bool { return x }
func p176_id_int(x int) int { return x }
func p176_id_int32(x int32) int32 { return x }
func p176_id_int8(x int8) int8 { return x }
func p176_id_p176_N0(x p176_N0) p176_N0 { return x }
func p176_id_string(x string) string { return x }
func p176_id_uint64(x uint64) uint64 { return x }
func p176_id_uint8(x uint8) uint8 { return x }
func p176_main() {
	p176_run("t0", func() {
		var v21 int8 = int8((p176_id_uint64(1) >> ((-124) - p176_id_int8(2))))
		_ = v21
		var v22 uint = (^func() uint {
			if (true != p176_id_bool(false)) {
				return 1
			}
			return 18446744073709551615
		}())
		_ = v22
		var v23 uint8 = ((0 - p176_id_uint8(0)) ^ func() uint8 {
			if ("" == p176_id_string("")) {
				return uint8(p176_id_uint64(1))
			}
			return (0 + p176_id_uint8(0))
		}())
		_ = v23
		var any24 any = any(p176_S0{F0: []float64(nil), F1: (-7), p176_N0: p176_N0(7)})
		_ = any24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		var v27 bool = (func() bool { v, _ := any24.(bool); return v }() || (p176_N0(9223372036854775806) >= func() p176_N0 { v, _ := any24.(p176_N0); return v }()))
		_ = v27
		v28 := (p176_N0(1) ^ func() p176_N0 {
			if ok25 {
				return p176_N0(5)
			}
			return any24.(p176_N0)
		}())
		_ = v28
		fmt.Println(v22)
	})
	p176_run("t1", func() {
		v29 := (p176_N0(3) + (+(p176_id_p176_N0(p176_N0(100)) >> 25)))
		_ = v29
		var v30 p176_Getter = p176_Getter(func() *p176_N0 { v := p176_N0(0); return &v }())
		_ = v30
		var v31 bool = (func() int8 {
			if true {
				return (p176_id_int8(5) >> 6)
			}
			return (p176_id_int8(7) << 6)
		}() == ((-127) | p176_id_int8((-128))))
		_ = v31
		v32 := v30
		_ = v32
		var v33 [4][3]float32 = [4][3]float32{}
		_ = v33
		var any34 any = any([3]uint{0})
		_ = any34
		var iv35 p176_Summer = p176_Summer(p176_S0{F1: 100, p176_N0: p176_N0(2)})
		_ = iv35
		ok36 := false
		_ = ok36
		var err37 error
		_ = err37
		L38:
		for c39 := 1; ; c39-- {
			if c39 <= 0 {
				break
			}
			var v40 float64
			_ = v40
			if false {
				continue L38
			}
		}
		v41, err42 := p176_g1()
		if err42 != nil {
			fmt.Println("error:", err42)
		}
		_ = v41
		ok36 = (err37 != nil)
		v43 := (+uint8(any34.(int)))
		_ = v43
		fmt.Printf("%#v\n", v41)
		if any34.(bool) {
			panic(fmt.Errorf("wrapped: %w", p176_Err{1, "x"}))
		}
	})
}

// seed 177
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p177_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p177_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p177_N0 string
func (n p177_N0) Get() int { return len(n) * 7 }
func (n *p177_N0) Inc(d int) { *n += p177_N0(fmt.Sprint(d)) }
func (n p177_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p177_Err struct { Code int; Msg string }
func (e p177_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p177_S0 struct {
	F0 [4]uint64
}
func (s p177_S0) Sum() int { return len(s.F0) }
func (s *p177_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p177_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p177_S1 struct {
	F0 map[int]string
}
func (s p177_S1) Sum() int { return len(s.F0) }
func (s *p177_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p177_S2 struct {
	F0 p177_N0
	F1 int16
	F2 int32
	p177_N0
}
func (s p177_S2) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p177_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p177_S3 struct {
	F0 int
	F1 [2]string
	*p177_S2
}
func (s p177_S3) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p177_S3) Set(v int) { s.F0 = int(v) }
type p177_Getter interface { Get() int }
type p177_Summer interface { Sum() int }
type p177_SumSetter interface {
	p177_Summer
	Set(int)
}
func p177_f0(a0 [1]int, a1 map[bool]string) p177_S1 {
	return p177_S1{F0: map[int]string{(-2): "€", (-9223372036854775808): "", 4593604606345528091: "Go"}}
}
func p177_f1(a0 uint32, a1 p177_SumSetter) uint32 {
	v1 := ((3.0 / (-p177_id_float64(0.1))) / 1)
	_ = v1
	var v2 uint32 = (a0 / 7)
	_ = v2
	return 7
}
func p177_f2(a0 int32, a1 [4]int32) map[bool]int32 {
	var v3 string
	_ = v3
	return map[bool]int32{false: (-2147483648), true: (-2147483648)}
}
func p177_g0(a0 p177_Summer, a1 int) (error, error) {
	a0 = p177_Summer(p177_S0{})
	v4 := map[string]map[bool]uint8{"ab cd ef": map[bool]uint8(nil), "a": make(map[bool]uint8)}
	_ = v4
	var v5 uint8 = (p177_id_uint8(255) << 22)
	_ = v5
	v6, ok7 := v4["x\x00y"]
	fmt.Println("comma-ok", ok7)
	_ = v6
	v4 = map[string]map[bool]uint8{"Go": map[bool]uint8{false: 1, true: 7}}
	v4 = v4
	if (a0 == nil) {
		return nil, p177_Err{9, "bad"}
	}
	return error(nil), nil
}
func p177_id_float64(x float64) float64 { return x }
func p177_id_int(x int) int { return x }
func p177_id_int32(x int32) int32 { return x }
func p177_id_int64(x int64) int64 { return x }
func p177_id_int8(x int8) int8 { return x }
func p177_id_string(x string) string { return x }
func p177_id_uint(x uint) uint { return x }
func p177_id_uint16(x uint16) uint16 { return x }
func p177_id_uint8(x uint8) uint8 { return x }
func p177_main() {
	p177_run("t0", func() {
		var v8 uint8 = (0 ^ p177_id_uint8(0))
		_ = v8
		v9 := [3]uint32{2, 0, 4294967294}
		_ = v9
		v10 := (7 * ((0 * p177_id_uint16(7)) >> (127 * p177_id_int8(7))))
		_ = v10
		var v11 p177_N0 = p177_N0("ab cd ef")
		_ = v11
		var any12 any = any(p177_N0("x\x00y"))
		_ = any12
		var iv13 p177_Summer = p177_Summer(func() p177_S3 { v, _ := any12.(p177_S3); return v }())
		_ = iv13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		me16 := p177_N0.Get
		fmt.Println("method expr", me16(v11))
		me17 := p177_N0.Get
		fmt.Println("method expr", me17(v11))
		ch18 := make(chan string)
		go func() {
			defer close(ch18)
			for i := 0; i < 3; i++ {
				ch18 <- fmt.Sprintf("%#v", uint32(2167954073))
			}
		}()
		for x19 := range ch18 {
			fmt.Println("recv", x19)
		}
		v20, err21 := p177_g0(p177_Summer(&p177_S1{}), len(p177_id_string("héllo")[2:]))
		if err21 != nil {
			fmt.Println("error:", err21)
		}
		_ = v20
	})
	p177_run("t1", func() {
		var v22 uint16 = 15
		_ = v22
		v23 := [1]map[uint16]int8{}
		_ = v23
		var v24 p177_S3 = func() p177_S3 {
			if strings.Contains(string(rune(p177_id_int32(10))), "l") {
				return p177_S3{F1: [2]string{"x\x00y"}, p177_S2: &p177_S2{F0: p177_N0(""), F1: (-7), p177_N0: p177_N0("\xff\xfe")}}
			}
			return p177_S3{F0: (-8), p177_S2: &p177_S2{F0: p177_N0(""), F2: (-7), p177_N0: p177_N0("x\x00y")}}
		}()
		_ = v24
		var v25 uint64 = 1
		_ = v25
		var v26 map[string]p177_S1 = map[string]p177_S1{"\u00e9t\u00e9": p177_S1{F0: map[int]string{(-9223372036854775807): `raw\n`}}, "true": p177_S1{}, "Go": p177_S1{}}
		_ = v26
		var any27 any = any("Go"[p177_id_int((-2))])
		_ = any27
		var iv28 p177_Getter = p177_Getter(nil)
		_ = iv28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		if ("12" < p177_id_string("x\x00y")) {
			panic("x\x00y")
		}
		defer fmt.Println("deferred arg", v26)
		defer func() {
			fmt.Println("deferred closure", v26)
		}()
		switch any27.(int8) {
		case 7:
			if (any27 == any27) {
				panic(true)
			}
			fmt.Print(v23, "\n")
			fmt.Println("case", `raw\n`)
		}
		for k31, e32 := range v23 {
			_, _ = k31, e32
			ok29 = strings.Contains("héllo", "l")
		}
		var wg34 sync.WaitGroup
		var mu35 sync.Mutex
		acc36 := 0
		for i := 0; i < 2; i++ {
			wg34.Add(1)
			go func(k int) {
				defer wg34.Done()
				mu35.Lock()
				acc36 += k * k
				mu35.Unlock()
			}(i)
		}
		wg34.Wait()
		fmt.Println("acc", acc36)
		v37 := [2]p177_S1{p177_S1{}}
		_ = v37
		ok29 = ok29
		v24 = func() p177_S3 {
			if ok29 {
				return p177_S3{}
			}
			return p177_S3{F0: 9223372036854775806, F1: [2]string{"日本語"}, p177_S2: &p177_S2{F1: 10, F2: 2147483647, p177_N0: p177_N0("x\x00y")}}
		}()
	})
}

// seed 178
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p178_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p178_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p178_N0 int64
func (n p178_N0) Get() int { return int(n) * 8 }
func (n *p178_N0) Inc(d int) { *n += p178_N0(d) }
func (n p178_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p178_Err struct { Code int; Msg string }
func (e p178_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p178_S0 struct {
	F0 [3]float64
}
func (s p178_S0) Sum() int { return len(s.F0) }
func (s *p178_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p178_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p178_S1 struct {
	F0 map[string]uint32
	F1 p178_N0
	p178_S0
}
func (s p178_S1) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p178_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p178_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p178_S2 struct {
	F0 [1]bool
	p178_N0
}
func (s p178_S2) Sum() int { return len(s.F0) + int(s.p178_N0) }
func (s *p178_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p178_S3 struct {
	F0 p178_S2
	F1 string
	F2 map[int]uint8
	p178_S2
}
func (s p178_S3) Sum() int { return len(s.F1) + len(s.F2) }
func (s *p178_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p178_Getter interface { Get() int }
type p178_Summer interface { Sum() int }
type p178_SumSetter interface {
	p178_Summer
	Set(int)
}
func p178_f0(a0 string) p178_S0 {
	v1 := any(uint32(4294967294))
	_ = v1
	v2 := error(p178_Err{Code: (-1)})
	_ = v2
	return p178_S0{F0: [3]float64{float64(3.0), 0.0}}
}
func p178_f1() int {
	return func() int {
	if false {
		return len(map[string]int{"\u00e9t\u00e9": 0, "ab cd ef": 5})
	}
	return (+(-p178_id_int(5)))
}()
}
func p178_f2(a0 uint32) p178_N0 {
	v3 := p178_S3{}
	_ = v3
	return (p178_N0((-7)) &^ (p178_N0((-9223372036854775808)) - p178_id_p178_N0(p178_N0((-1)))))
}
func p178_g0(a0 int64, a1 string, a2 uint) {
	var wg5 sync.WaitGroup
	var mu6 sync.Mutex
	acc7 := 0
	for i := 0; i < 1; i++ {
		wg5.Add(1)
		go func(k int) {
			defer wg5.Done()
			mu6.Lock()
			acc7 += k * k
			mu6.Unlock()
		}(i)
	}
	wg5.Wait()
	fmt.Println("acc", acc7)
	switch ((3 ^ p178_id_int(5)) ^ (2 ^ p178_id_int(10))) {
	case (-2), 10:
		cnt9 := 0
		fn8 := func(d int) int {
			cnt9 += d
			return cnt9
		}
		a10 := fn8(1)
		a11 := fn8(0)
		fmt.Println("closure", a10, a11, cnt9)
		fmt.Println("case", "true")
	case (-9223372036854775807), 2:
		fmt.Println("case", "€")
	case (-9):
		fmt.Println("case", "Go")
	}
	fmt.Printf("%v %10s| %+v\n", a2, a1, a2)
}
func p178_id_int(x int) int { return x }
func p178_id_int16(x int16) int16 { return x }
func p178_id_int32(x int32) int32 { return x }
func p178_id_p178_N0(x p178_N0) p178_N0 { return x }
func p178_id_string(x string) string { return x }
func p178_id_uint(x uint) uint { return x }
func p178_id_uint32(x uint32) uint32 { return x }
func p178_id_uint64(x uint64) uint64 { return x }
func p178_main() {
	p178_run("t0", func() {
		var v12 uint16
		_ = v12
		v13 := p178_f1()
		_ = v13
		var v14 int32 = 3
		_ = v14
		var any15 any = any(p178_S0{})
		_ = any15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		var v18 uint32 = 0
		_ = v18
		err17 = error(func() p178_Err { v, _ := any15.(p178_Err); return v }())
		for i19 := 0; i19 < 1; i19++ {
			fmt.Printf("%#v %+v\n", ok16, v18)
		}
		cnt21 := 0
		fn20 := func(d int) int {
			cnt21 += d
			return cnt21
		}
		a22 := fn20(1)
		a23 := fn20(2)
		fmt.Println("closure", a22, a23, cnt21)
		ch24 := make(chan int)
		go func() {
			defer close(ch24)
			for i := 0; i < 2; i++ {
				ch24 <- v13
			}
		}()
		for x25 := range ch24 {
			fmt.Println("recv", x25)
		}
		v14 = (v14 & (-16))
	})
	p178_run("t1", func() {
		v26 := p178_S0{}
		_ = v26
		var v27 int16 = 5
		_ = v27
		var v28 int = (^((-9223372036854775808) + (10 % p178_id_int(0))))
		_ = v28
		var v29 [1]uint16
		_ = v29
		var any30 any = any(p178_S0{F0: [3]float64{float64(0.0), 1.5, float64(-2.25)}})
		_ = any30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		fmt.Println(func() []int {
			if (any30 == any30) {
				return []int{(-12), (-7)}
			}
			return []int{3}
		}())
		defer fmt.Println("deferred arg", v29)
		defer func() {
			fmt.Println("deferred closure", v29)
		}()
		v29 = v29
		any30, any30 = any30, any30
		if func() bool { v, _ := any30.(bool); return v }() {
			panic(p178_N0((-7)))
		}
		if (any30 != nil) {
			switch (int8(p178_id_int32((-2))) << func() uint64 { v, _ := any30.(uint64); return v }()) {
			case (-127):
				v26.Set(int(p178_id_uint(18446744073709551614)))
				fmt.Println(p178_N0((-2)))
				fmt.Println("case", "hello")
			case 127:
				fmt.Println("case", "12")
			}
		} else {
			p178_g0(4982647575992998364, "x\x00y", (p178_id_uint(0) >> 45))
		}
		if strings.Contains("€", "l") {
			panic("12")
		}
		switch 10 {
		case 5, 8:
			fmt.Println(v27)
			fmt.Printf("%v\n", v26)
			fmt.Println("case", "\xff\xfe")
		}
		fmt.Println([1]int64{3})
	})
	p178_run("t2", func() {
		var v33 int16 = ((-32768) * (-(32767 & p178_id_int16(5))))
		_ = v33
		var v34 int = p178_f1()
		_ = v34
		v35 := map[string]p178_N0{"12": p178_N0(4175345701983340668), `raw\n`: p178_N0(3)}
		_ = v35
		v36 := p178_S1{F0: map[string]uint32{}, F1: p178_N0(1), p178_S0: p178_S0{F0: [3]float64{0.1, 1e10}}}
		_ = v36
		var v37 p178_S3 = p178_S3{F0: p178_S2{F0: [1]bool{}, p178_N0: p178_N0((-7))}, F1: "hello", F2: map[int]uint8{9223372036854775807: 1, 1: 10}, p178_S2: p178_S2{F0: [1]bool{}, p178_N0: p178_N0((-9223372036854775808))}}
		_ = v37
		var any38 any = any(map[string]string{"true": "hello", "": "hello", "Go": "12"})
		_ = any38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		if true {
			panic("hello")
		}
		fmt.Printf("%+v\n", v37)
		cnt42 := 0
		fn41 := func(d int) int {
			cnt42 += d
			return cnt42
		}
		a43 := fn41(1)
		a44 := fn41(-2)
		fmt.Println("closure", a43, a44, cnt42)
		v45 := strconv.Itoa(p178_f1())
		_ = v45
		fmt.Print(ok39, "\n")
	})
	p178_run("t3", func() {
		v46 := ((uint32(p178_id_uint64(0)) + (5 + p178_id_uint32(10))) % 100)
		_ = v46
		var v47 [3][1]int
		_ = v47
		v48 := map[string]float32{}
		_ = v48
		var v49 int
		_ = v49
		v50 := p178_S1{F0: map[string]uint32{"日本語": 1, "12": 0, "ab cd ef": 3330964907}, F1: p178_N0(9223372036854775807), p178_S0: p178_S0{F0: [3]float64{float64(1e10)}}}
		_ = v50
		var any51 any = any(uint8(0))
		_ = any51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		for k54, e55 := range v47 {
			_, _ = k54, e55
			if ok52 {
				delete(v48, `raw\n`)
				me56 := p178_S1.Sum
				fmt.Println("method expr", me56(v50))
			}
			fmt.Println(v48, err53, v46)
		}
		if false {
			panic(p178_Err{5, "\xff\xfe"})
		}
		var v57 bool = false
		_ = v57
		fmt.Println(v47, v46, v47)
		switch x58 := err53.(type) {
		case p178_Getter:
			fmt.Println("is p178_Getter")
			_ = x58
		case p178_Summer:
			fmt.Println("is p178_Summer", x58)
		default:
			fmt.Printf("other %T\n", x58)
		}
		v50.p178_S0 = p178_S0{}
		switch p178_f1() {
		case 9223372036854775806, 3:
			fmt.Println("case", "héllo")
			fallthrough
		case (-7), (-1):
			v59 := [3][]int{[]int{100, v49}}
			_ = v59
			fmt.Println("case", `raw\n`)
			fallthrough
		case 100, (-2):
			v60 := make(map[int8]int32)
			_ = v60
			var v61 int
			_ = v61
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		fmt.Println(v46, v47)
	})
}

// seed 179
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p179_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p179_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p179_N0 int
func (n p179_N0) Get() int { return int(n) * 2 }
func (n *p179_N0) Inc(d int) { *n += p179_N0(d) }
func (n p179_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p179_Err struct { Code int; Msg string }
func (e p179_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p179_S0 struct {
	F0 int16
	F1 []uint32
	F2 uint16
	p179_N0
}
func (s p179_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p179_S0) Set(v int) { s.F0 = int16(v) }
type p179_S1 struct {
	F0 uint
	*p179_S0
}
func (s p179_S1) Sum() int { return int(s.F0) }
func (s *p179_S1) Set(v int) { s.F0 = uint(v) }
func (s p179_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p179_Getter interface { Get() int }
type p179_Summer interface { Sum() int }
type p179_SumSetter interface {
	p179_Summer
	Set(int)
}
func p179_f0() [4]int8 {
	return [4]int8{(-15), 100, 13}
}
func p179_f1(a0 p179_S1) [4]int8 {
	var v1 p179_N0 = p179_N0(2)
	_ = v1
	var v2 int64 = (-9223372036854775808)
	_ = v2
	v3 := (func() uint64 {
		if strings.Contains("a\tb", "l") {
			return uint64(p179_id_uint(1))
		}
		return (1 &^ p179_id_uint64(7))
	}() >> func() uint {
		if !true {
			return (7 &^ p179_id_uint(1))
		}
		return 1
	}())
	_ = v3
	return [4]int8{2, 100, 5, (-127)}
}
func p179_f2(a0 p179_N0, a1 map[int]int32, a2 [1]uint8) p179_N0 {
	var v4 p179_N0 = p179_N0(0)
	_ = v4
	return (p179_N0(100) - p179_id_p179_N0(p179_N0(1)))
}
func p179_g0() {
	var wg6 sync.WaitGroup
	var mu7 sync.Mutex
	acc8 := 0
	for i := 0; i < 1; i++ {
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
	cnt10 := 0
	fn9 := func(d int) int {
		cnt10 += d
		return cnt10
	}
	a11 := fn9(1)
	a12 := fn9(1)
	fmt.Println("closure", a11, a12, cnt10)
	if true {
		fmt.Println(cnt10)
		cnt10 = func() int {
			if (cnt10 <= cnt10) {
				return 9223372036854775806
			}
			return (cnt10 ^ 1)
		}()
	}
}
func p179_id_float32(x float32) float32 { return x }
func p179_id_int(x int) int { return x }
func p179_id_p179_N0(x p179_N0) p179_N0 { return x }
func p179_id_string(x string) string { return x }
func p179_id_uint(x uint) uint { return x }
func p179_id_uint64(x uint64) uint64 { return x }
func p179_main() {
	p179_run("t0", func() {
		var v13 int = strings.Count(p179_id_string(`raw\n`)[1:], "a")
		_ = v13
		v14 := (float32(1.5) * func() float32 {
			if false {
				return (float32(123.456) + p179_id_float32(1.5))
			}
			return (float32(3.0) / p179_id_float32(-2.25))
		}())
		_ = v14
		var any15 any = any(int(7))
		_ = any15
		var iv16 p179_Summer = p179_Summer(p179_S0{F1: []uint32{}, F2: 65535, p179_N0: p179_N0(6256942939704968945)})
		_ = iv16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		fmt.Println(v14, any15, v14)
		if func() bool {
			if func() bool { v, _ := any15.(bool); return v }() {
				return ok17
			}
			return (ok17 || false)
		}() {
			var v19 int = 0
			_ = v19
		}
		v13 >>= 1
		fmt.Println(any15, v14, ok17)
		ok17 = !any15.(bool)
		fmt.Printf("%T %#v\n", v14, v13)
		v20, ok21 := any15.(p179_Summer)
		fmt.Println("assert", ok21)
		_ = v20
		v14 = float32(iv16.Sum())
		println(v13, ok17)
		if strings.Contains("a\tb", "l") {
			panic(123.456)
		}
	})
	p179_run("t1", func() {
		var v22 int = 9223372036854775807
		_ = v22
		var v23 float32 = -2.25
		_ = v23
		var any24 any = any(p179_N0(100))
		_ = any24
		var iv25 p179_SumSetter = p179_SumSetter(&p179_S0{F1: []uint32{4294967295, 7}, p179_N0: p179_N0((-1))})
		_ = iv25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		if true {
			panic(p179_Err{6, "hello"})
		}
		if false {
			for i28 := 0; i28 < 1; i28++ {
				err27 = error(nil)
				iv25.Set(iv25.Sum())
				fmt.Println("sum", iv25.Sum())
			}
			ok26 = strings.Contains(("a\tb" + "a"), "l")
			var v29 int64 = (-9223372036854775808)
			_ = v29
		} else {
			var v30 string = strconv.Quote("")
			_ = v30
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		}
		for c31 := 0; ; c31-- {
			if c31 <= 0 {
				break
			}
			for range []int{1, 2} {
			}
			fmt.Println(v22, err27)
		}
		err27 = error(any24.(p179_Err))
		var v32 uint32 = 5
		_ = v32
		iv25.Set(10)
		fmt.Println("sum", iv25.Sum())
	})
	p179_run("t2", func() {
		var v33 error
		_ = v33
		var v34 [3]map[int]uint8 = func() [3]map[int]uint8 {
			if ((-9223372036854775808) > (4326758964178503035 &^ p179_id_int(0))) {
				return [3]map[int]uint8{map[int]uint8{9223372036854775806: 0}, map[int]uint8{1: 1}, map[int]uint8(nil)}
			}
			return [3]map[int]uint8{}
		}()
		_ = v34
		var any35 any = any([3]string{"hello"})
		_ = any35
		ok36 := false
		_ = ok36
		var err37 error
		_ = err37
		fmt.Printf("%T\n", v34)
		if false {
			panic("a\tb")
		}
		cnt39 := 0
		fn38 := func(d int) int {
			cnt39 += d
			return cnt39
		}
		a40 := fn38(1)
		a41 := fn38(3)
		fmt.Println("closure", a40, a41, cnt39)
		if (err37 == nil) {
			panic(1e-7)
		}
		cnt43 := 0
		fn42 := func(d int) int {
			cnt43 += d
			return cnt43
		}
		a44 := fn42(1)
		a45 := fn42(3)
		fmt.Println("closure", a44, a45, cnt43)
		v33 = func() error {
			if ok36 {
				return error(p179_Err{Code: 9223372036854775806, Msg: "12"})
			}
			return error(p179_Err{})
		}()
		fmt.Println(v34, v34)
		cnt43 = ((cnt43 &^ 0) % len([]int{(-9223372036854775808), cnt39, cnt43, cnt43}))
	})
}

// seed 180
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p180_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p180_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p180_N0 int
func (n p180_N0) Get() int { return int(n) * 1 }
func (n *p180_N0) Inc(d int) { *n += p180_N0(d) }
func (n p180_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p180_Err struct { Code int; Msg string }
func (e p180_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p180_S0 struct {
	F0 float32
	F1 int16
	p180_N0
}
func (s p180_S0) Sum() int { return int(s.F1) + int(s.p180_N0) }
func (s *p180_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p180_S1 struct {
	F0 uint
}
func (s p180_S1) Sum() int { return int(s.F0) }
func (s *p180_S1) Set(v int) { s.F0 = uint(v) }
type p180_S2 struct {
	F0 []int32
	F1 int
	F2 [1]bool
	p180_S1
}
func (s p180_S2) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p180_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p180_S3 struct {
	F0 uint64
	F1 p180_S0
	F2 uint16
	p180_N0
}
func (s p180_S3) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p180_S3) Set(v int) { s.F0 = uint64(v) }
type p180_Getter interface { Get() int }
type p180_Summer interface { Sum() int }
type p180_SumSetter interface {
	p180_Summer
	Set(int)
}
func p180_f0(a0 uint) int {
	v1 := (func() uint8 {
		if false {
			return (255 % p180_id_uint8(0))
		}
		return uint8(p180_id_int32(4))
	}() / 1)
	_ = v1
	v2 := ((p180_N0((-9223372036854775807)) + p180_id_p180_N0(p180_N0(7))) &^ p180_N0(9223372036854775806))
	_ = v2
	var v3 p180_N0
	_ = v3
	return ((-3917338102910566818) + ((9223372036854775807 | p180_id_int((-1))) + v3.Get()))
}
func p180_f1(a0 p180_N0, a1 string) [3]int64 {
	v4 := strings.Join(strings.Fields(strconv.Itoa(p180_f0(196064703608777713))), ",")
	_ = v4
	return [3]int64{1}
}
func p180_f2(a0 int32) uint {
	v5 := [1][]int8{}
	_ = v5
	v6 := (5 / p180_id_int((-1)))
	_ = v6
	return 0
}
func p180_f3() p180_N0 {
	v7 := func() map[string]int8 {
		if (((-7) * p180_id_int8(2)) != (-7)) {
			return map[string]int8{"-3": 127, "": (-2)}
		}
		return func() map[string]int8 {
		if (false && false) {
			return map[string]int8{"true": (-128), "": 126, "日本語": (-2)}
		}
		return map[string]int8{"x\x00y": (-7), "\xff\xfe": 10, "12": 0}
	}()
	}()
	_ = v7
	var v8 int = (-p180_id_int((-16)))
	_ = v8
	return p180_N0((-2))
}
func p180_g0(a0 map[uint16]bool) {
	a0 = a0
	var v9 bool
	_ = v9
}
func p180_g1(a0 p180_Getter, a1 int64, a2 float64) {
	var wg11 sync.WaitGroup
	var mu12 sync.Mutex
	acc13 := 0
	for i := 0; i < 2; i++ {
		wg11.Add(1)
		go func(k int) {
			defer wg11.Done()
			mu12.Lock()
			acc13 += k * k
			mu12.Unlock()
		}(i)
	}
	wg11.Wait()
	fmt.Println("acc", acc13)
	a0 = p180_Getter(func() *p180_N0 { v := p180_N0((-7)); return &v }())
	a2 *= ((a2 * a2) / (123.456 / a2))
	for i14 := 0; i14 < 0; i14++ {
		a2 -= ((a2 + float64(0.1)) - a2)
		a2 = (float64(1e10) - a2)
		if (p180_S0{F0: float32(0.1), F1: (-7), p180_N0: p180_N0(3)} == p180_S0{}) {
			v15 := string(rune(func() int32 {
				if (false && true) {
					return (11 * p180_id_int32((-2147483648)))
				}
				return ((-7) - p180_id_int32(3))
			}()))
			_ = v15
			cnt17 := 0
			fn16 := func(d int) int {
				cnt17 += d
				return cnt17
			}
			a18 := fn16(1)
			a19 := fn16(3)
			fmt.Println("closure", a18, a19, cnt17)
		} else {
			a0 = p180_Getter(nil)
			fmt.Println(a1, a1, i14)
		}
	}
}
func p180_id_float64(x float64) float64 { return x }
func p180_id_int(x int) int { return x }
func p180_id_int32(x int32) int32 { return x }
func p180_id_int8(x int8) int8 { return x }
func p180_id_p180_N0(x p180_N0) p180_N0 { return x }
func p180_id_uint(x uint) uint { return x }
func p180_id_uint8(x uint8) uint8 { return x }
func p180_main() {
	p180_run("t0", func() {
		var v20 [3]uint16 = [3]uint16{}
		_ = v20
		var v21 int = (((-9223372036854775807) % ((-9223372036854775808) * p180_id_int(10))) << 6)
		_ = v21
		var any22 any = any((-p180_id_uint8(0)))
		_ = any22
		var iv23 p180_SumSetter = p180_SumSetter(&p180_S1{})
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		v26 := map[uint16]int64{10: 9223372036854775806, 0: (-7)}
		_ = v26
		fmt.Println(v20, v20, v20)
		delete(v26, 0)
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		switch x27 := any22.(type) {
		case *p180_S3:
			fmt.Println("is *p180_S3", x27)
		case p180_S3:
			fmt.Println("is p180_S3", x27)
		case nil:
			fmt.Println("nil", x27)
		default:
			fmt.Printf("other %T\n", x27)
		}
		v26 = v26
		if any22.(bool) {
			for i28 := 0; i28 < 4; i28++ {
				fmt.Println(iv23, v21, err25)
			}
			fmt.Println(v26, ok24, iv23)
			fmt.Println(err25, ok24)
		}
		p180_g0(map[uint16]bool(nil))
		var v29 uint64 = 0
		_ = v29
		fmt.Printf("%v %+v %+v\n", iv23, iv23, ok24)
		fmt.Print(iv23, "\n")
	})
	p180_run("t1", func() {
		v30 := p180_S2{F0: []int32{0, 100}, F1: 3, p180_S1: p180_S1{}}
		_ = v30
		var v31 int8
		_ = v31
		var any32 any = any((9223372036854775806 & p180_id_int(0)))
		_ = any32
		var iv33 p180_SumSetter = p180_SumSetter(&p180_S0{F0: float32(1e-7), F1: 7, p180_N0: p180_N0(100)})
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		switch (int8(p180_id_uint(1)) * any32.(int8)) {
		case 15:
			L36:
			for i37 := 0; i37 < 3; i37++ {
				iv33.Set(strings.Count(`raw\n`, "é"))
				fmt.Println("sum", iv33.Sum())
				err35, err35 = err35, err35
				iv33.Set(2)
				fmt.Println("sum", iv33.Sum())
				if true {
					continue L36
				}
			}
			v30.F2, v30.F2 = v30.F2, v30.F2
			fmt.Println("case", "日本語")
		case 1, 0:
			iv33 = iv33
			cnt39 := 0
			fn38 := func(d int) int {
				cnt39 += d
				return cnt39
			}
			a40 := fn38(1)
			a41 := fn38(-1)
			fmt.Println("closure", a40, a41, cnt39)
			fmt.Println("case", "a\tb")
		case 10, 3:
			switch (-1) {
			case 3, 5:
				var v42 [2]map[string]uint8
				_ = v42
				v43 := [2]uint8{254, 57}
				_ = v43
				fmt.Println("case", "ab cd ef")
			case 0, (-7):
				if ok34 {
					panic(35)
				}
				v44 := any32.(uint16)
				_ = v44
				fmt.Println("case", "x\x00y")
				fallthrough
			case (-9223372036854775808):
				iv33.Set(any32.(int))
				fmt.Println("sum", iv33.Sum())
				fmt.Println("case", "Go")
			}
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			fmt.Println("case", `raw\n`)
		}
		v31++
		switch v31 {
		case (-128):
			fmt.Println("case", "true")
			fallthrough
		case 19:
			v45 := func() uint8 { v, _ := any32.(uint8); return v }()
			_ = v45
			fmt.Println("case", "-3")
		case 7:
			cnt47 := 0
			fn46 := func(d int) int {
				cnt47 += d
				return cnt47
			}
			a48 := fn46(1)
			a49 := fn46(2)
			fmt.Println("closure", a48, a49, cnt47)
			for range "Go" {
			}
			fmt.Println("case", "-3")
		case (-1), 10:
			me50 := p180_S2.Sum
			fmt.Println("method expr", me50(v30))
			v31, v31 = v31, v31
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
		switch x51 := err35.(type) {
		case p180_Err:
			fmt.Println("is p180_Err", x51)
		case nil:
			fmt.Println("nil", x51)
		default:
			fmt.Printf("other %T\n", x51)
		}
		if any32.(bool) {
			panic("-3")
		}
		defer fmt.Println("deferred arg", iv33)
		defer func() {
			fmt.Println("deferred closure", iv33)
		}()
		v30.F2 = [1]bool{ok34}
		any32 = any((float64(1.5) * p180_id_float64(float64(123.456))))
		ch52 := make(chan int)
		go func() {
			defer close(ch52)
			for i := 0; i < 2; i++ {
				ch52 <- (-9223372036854775808)
			}
		}()
		for x53 := range ch52 {
			fmt.Println("recv", x53)
		}
	})
}

func main() {
	p171_main()
	p172_main()
	p173_main()
	p174_main()
	p175_main()
	p176_main()
	p177_main()
	p178_main()
	p179_main()
	p180_main()
}
