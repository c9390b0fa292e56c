// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 11 to 20), run one after another.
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

// seed 11
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p11_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p11_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p11_N0 int64
func (n p11_N0) Get() int { return int(n) * 8 }
func (n *p11_N0) Inc(d int) { *n += p11_N0(d) }
func (n p11_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p11_N1 string
func (n p11_N1) Get() int { return len(n) * 9 }
func (n *p11_N1) Inc(d int) { *n += p11_N1(fmt.Sprint(d)) }
func (n p11_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p11_Err struct { Code int; Msg string }
func (e p11_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p11_S0 struct {
	F0 float32
	p11_N0
}
func (s p11_S0) Sum() int { return int(s.p11_N0) }
func (s *p11_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p11_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p11_S1 struct {
	F0 int16
	F1 p11_S0
}
func (s p11_S1) Sum() int { return int(s.F0) }
func (s *p11_S1) Set(v int) { s.F0 = int16(v) }
type p11_S2 struct {
	F0 []float32
	F1 int16
	F2 uint16
	*p11_S1
}
func (s p11_S2) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p11_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p11_S3 struct {
	F0 p11_N1
	p11_N0
}
func (s p11_S3) Sum() int { return len(s.F0) + int(s.p11_N0) }
func (s *p11_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p11_Getter interface { Get() int }
type p11_Summer interface { Sum() int }
type p11_SumSetter interface {
	p11_Summer
	Set(int)
}
func p11_f0(a0 int16, a1 [3]float32, a2 int16) p11_S0 {
	var v1 uint64 = 10
	_ = v1
	v2 := (true && (("héllo" + "héllo") <= p11_id_string("-3")))
	_ = v2
	var v3 float32 = -2.25
	_ = v3
	return p11_S0{p11_N0: p11_N0(10)}
}
func p11_f1(a0 int32) int64 {
	var v4 int = ((((-863158127401030649) + p11_id_int(5)) / (2 + p11_id_int((-1)))) % (-1999424667602955837))
	_ = v4
	return 100
}
func p11_f2(a0 p11_S0, a1 uint8, a2 [1]int) int8 {
	var v5 float32 = (float32(0.1) * float32((float32(1e10) + p11_id_float32(float32(1.5)))))
	_ = v5
	return (5 - p11_id_int8(52))
}
func p11_g0(a0 p11_Getter, a1 map[bool]bool, a2 int) {
	var v6 uint32
	_ = v6
}
func p11_id_float32(x float32) float32 { return x }
func p11_id_float64(x float64) float64 { return x }
func p11_id_int(x int) int { return x }
func p11_id_int16(x int16) int16 { return x }
func p11_id_int32(x int32) int32 { return x }
func p11_id_int64(x int64) int64 { return x }
func p11_id_int8(x int8) int8 { return x }
func p11_id_string(x string) string { return x }
func p11_id_uint(x uint) uint { return x }
func p11_id_uint16(x uint16) uint16 { return x }
func p11_main() {
	p11_run("t0", func() {
		var v7 int32 = (((1742561005 + p11_id_int32(10)) + func() (r rune) {
			for _, c := range "x\x00y" {
				r += c
			}
			return
		}()) >> 2)
		_ = v7
		v8 := map[int][3]int32{(-9223372036854775807): [3]int32{v7, v7}, 0: [3]int32{v7, v7}, 10: [3]int32{v7}}
		_ = v8
		var v9 p11_N0 = p11_N0(14)
		_ = v9
		var v10 uint = uint(p11_id_int32((-2147483647)))
		_ = v10
		v11 := p11_S0{}
		_ = v11
		var any12 any = any(p11_N0(9223372036854775807))
		_ = any12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		if (strings.HasPrefix("hello", "a") || func() bool { v, _ := any12.(bool); return v }()) {
			v8 = v8
		}
		if (any12 == any12) {
			panic(p11_N1("ab cd ef"))
		}
		var wg16 sync.WaitGroup
		var mu17 sync.Mutex
		acc18 := 0
		for i := 0; i < 1; i++ {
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
		println(v10)
		v11.F0, v11.F0 = v11.F0, v11.F0
		if ok13 {
			v19 := [1]int64{3}
			_ = v19
			n22 := 0
			for range v8 {
				n22++
			}
			fmt.Println("len", n22)
			for k20 := range v8 {
				_ = k20
			}
		} else {
			delete(v8, (-7))
			if true {
				panic(errors.New("日本語"))
			}
		}
	})
	p11_run("t1", func() {
		v23 := func() int16 {
			if false {
				return int16(int32(p11_id_int(3)))
			}
			return (p11_id_int16((-7995)) << (p11_id_uint(3) >> 17))
		}()
		_ = v23
		var v24 int = int((^(p11_id_int64(1) << 49)))
		_ = v24
		var v25 float64
		_ = v25
		var any26 any = any((v24 / 1))
		_ = any26
		var iv27 p11_Getter = p11_Getter(func() *p11_N1 { v := p11_N1("日本語"); return &v }())
		_ = iv27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		fmt.Println(err29, any26, v25)
		if strings.Contains(("ab cd ef" + "\u00e9t\u00e9"), "l") {
			for range "x\x00y" {
			}
			for i30 := 0; i30 < 1; i30++ {
				if (v25 >= v25) {
					break 
				}
			}
		}
		fmt.Println(v25)
		fmt.Printf("%b\n", v23)
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		any26 = any(any26.(int64))
		ch31 := make(chan string)
		go func() {
			defer close(ch31)
			for i := 0; i < 3; i++ {
				ch31 <- string([]int32(nil))
			}
		}()
		for x32 := range ch31 {
			fmt.Println("recv", x32)
		}
	})
}

// seed 12
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p12_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p12_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p12_N0 uint8
func (n p12_N0) Get() int { return int(n) * 9 }
func (n *p12_N0) Inc(d int) { *n += p12_N0(d) }
func (n p12_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p12_N1 uint8
func (n p12_N1) Get() int { return int(n) * 3 }
func (n *p12_N1) Inc(d int) { *n += p12_N1(d) }
func (n p12_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p12_Err struct { Code int; Msg string }
func (e p12_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p12_S0 struct {
	F0 float64
	p12_N1
}
func (s p12_S0) Sum() int { return int(s.p12_N1) }
func (s *p12_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p12_S1 struct {
	F0 int
	F1 []int
	F2 string
}
func (s p12_S1) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p12_S1) Set(v int) { s.F0 = int(v) }
func (s p12_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p12_S2 struct {
	F0 string
	p12_N0
}
func (s p12_S2) Sum() int { return len(s.F0) + int(s.p12_N0) }
func (s *p12_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p12_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p12_Getter interface { Get() int }
type p12_Summer interface { Sum() int }
type p12_SumSetter interface {
	p12_Summer
	Set(int)
}
func p12_f0(a0 int) p12_Getter {
	v1 := string([]uint8{3, 0})
	_ = v1
	var v2 map[bool]bool = map[bool]bool{false: true}
	_ = v2
	v3 := [1][2]uint32{[2]uint32{0, 1}}
	_ = v3
	return p12_Getter(p12_S2{})
}
func p12_g0(a0 int) (int32, error) {
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(1)
	fmt.Println("closure", a6, a7, cnt5)
	var v8 p12_SumSetter = p12_SumSetter(&p12_S2{F0: "\u00e9t\u00e9", p12_N0: p12_N0(1)})
	_ = v8
	if strings.HasPrefix("-3", "a") {
		panic(p12_N1(0))
	}
	if false {
		return int32(0), p12_Err{8, "bad"}
	}
	return 5, nil
}
func p12_g1() (p12_S1, error) {
	fmt.Println(((1 * p12_id_uint8(10)) & (0 - p12_id_uint8(3))))
	if strings.HasPrefix("\u00e9t\u00e9", "a") {
		return p12_S1{}, p12_Err{1, "bad"}
	}
	return p12_S1{F0: (-9223372036854775808), F1: make([]int, 0, 2), F2: "a\tb"}, nil
}
func p12_id_int(x int) int { return x }
func p12_id_int16(x int16) int16 { return x }
func p12_id_int32(x int32) int32 { return x }
func p12_id_int64(x int64) int64 { return x }
func p12_id_int8(x int8) int8 { return x }
func p12_id_p12_N1(x p12_N1) p12_N1 { return x }
func p12_id_uint(x uint) uint { return x }
func p12_id_uint32(x uint32) uint32 { return x }
func p12_id_uint64(x uint64) uint64 { return x }
func p12_id_uint8(x uint8) uint8 { return x }
func p12_main() {
	p12_run("t0", func() {
		var v9 p12_S1 = p12_S1{F0: 100, F1: []int{(-10)}, F2: "\xff\xfe"}
		_ = v9
		v10 := [1]map[string]bool{map[string]bool{"\u00e9t\u00e9": true, "€": false}}
		_ = v10
		v11 := p12_S0{F0: float64(0.0), p12_N1: p12_N1(254)}
		_ = v11
		v12 := p12_S1{F0: 9223372036854775807, F1: []int{(-1), 5, 10}, F2: "ab cd ef"}
		_ = v12
		v13 := ((+p12_id_uint64(18446744073709551615)) - ((18446744073709551615 | p12_id_uint64(0)) & 0))
		_ = v13
		var any14 any = any((p12_id_int(9223372036854775806) >> 0))
		_ = any14
		var iv15 p12_Getter = p12_Getter(v11)
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		v18 := fmt.Sprintf("%T", strings.Contains(("\u00e9t\u00e9" + "€"), "l"))
		_ = v18
		var v19 p12_N1
		_ = v19
		for k20, e21 := range v10 {
			_, _ = k20, e21
			fmt.Print(v12, "\n")
			fmt.Println(v19)
			for k22, e23 := range v10 {
				_, _ = k22, e23
				fmt.Println(func() uint64 { v, _ := any14.(uint64); return v }())
				v24 := func() map[uint16]p12_S0 {
					if e23[v18] {
						return map[uint16]p12_S0{49763: p12_S0{F0: float64(3.0), p12_N1: p12_N1(0)}, 10: p12_S0{F0: 1e10, p12_N1: p12_N1(227)}, 1: p12_S0{F0: float64(0.1)}, 0: p12_S0{}}
					}
					return make(map[uint16]p12_S0)
				}()
				_ = v24
				fmt.Println(((2 | p12_id_int16((-32768))) << 2))
			}
		}
		L25:
		for c26 := 1; ; c26-- {
			if c26 <= 0 {
				break
			}
			if ((any14 == nil) && func() bool { v, _ := any14.(bool); return v }()) {
				me27 := p12_S0.Sum
				fmt.Println("method expr", me27(v11))
				v9.Set(c26)
			} else {
				fmt.Println(ok16)
				any14 = any(any14.(p12_S0))
			}
			_, _ = p12_g0(int(((-1) - p12_id_int32((-7)))))
			if false {
				continue L25
			}
		}
		v28 := string([]uint8{10, 255, 7})
		_ = v28
		switch x29 := any14.(type) {
		case p12_S1:
			fmt.Println("is p12_S1", x29)
		default:
			fmt.Printf("other %T\n", x29)
		}
	})
	p12_run("t1", func() {
		var v30 int16
		_ = v30
		v31 := int(p12_id_uint32(0))
		_ = v31
		var v32 p12_S2 = p12_S2{F0: "a\tb", p12_N0: p12_N0(1)}
		_ = v32
		var any33 any = any(p12_N0(p12_id_uint32(3)))
		_ = any33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		fmt.Println(any33)
		switch (-p12_id_int8(2)) {
		case 5:
			fmt.Println("case", "€")
			fallthrough
		case (-1):
			v32.p12_N0++
			err35 = error(p12_Err{Code: (-9223372036854775807), Msg: "-3"})
			fmt.Println("case", "ab cd ef")
		case (-128), 7:
			fmt.Println("case", "a")
			fallthrough
		case 126:
			fmt.Println("case", "€")
		}
		v36, err37 := p12_g0(len([]int{}))
		if err37 != nil {
			fmt.Println("error:", err37)
		}
		_ = v36
		v32 = v32
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
	p12_run("t2", func() {
		var v38 string
		_ = v38
		v39 := strings.Count(v38, "l")
		_ = v39
		v40 := ((0 - (+p12_id_uint(10))) << (5 * p12_id_uint64(18446744073709551614)))
		_ = v40
		var any41 any = any([]uint{v40, v40, v40, v40})
		_ = any41
		var iv42 p12_SumSetter = p12_SumSetter(&p12_S1{F0: 10, F1: make([]int, 0, 3), F2: ""})
		_ = iv42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		fmt.Printf("%10s| %v\n", v38, v39)
		any41 = any41
		any41 = any(v40)
		cnt46 := 0
		fn45 := func(d int) int {
			cnt46 += d
			return cnt46
		}
		a47 := fn45(1)
		a48 := fn45(-2)
		fmt.Println("closure", a47, a48, cnt46)
		iv42.Set(((-13) + p12_id_int((-9223372036854775807))))
		fmt.Println("sum", iv42.Sum())
		v49 := func() p12_SumSetter {
			if false {
				return p12_SumSetter(&p12_S0{})
			}
			return func() p12_SumSetter { v, _ := any41.(p12_SumSetter); return v }()
		}()
		_ = v49
		v38 = v38
		L50:
		for i51 := 0; i51 < 0; i51++ {
			ok43 = false
			if strings.Contains(v38, "l") {
				_, _ = p12_g1()
			}
			if false {
				continue L50
			}
		}
		v52 := int64(p12_id_int64(2))
		_ = v52
		iv42.Set(9223372036854775806)
		fmt.Println("sum", iv42.Sum())
		v53, err54 := p12_g0(func() int {
			if any41.(bool) {
				return len(map[string]int{"Go": (-11), "x\x00y": (-7), "": (-9223372036854775808)})
			}
			return (p12_id_int((-9223372036854775808)) >> 35)
		}())
		if err54 != nil {
			fmt.Println("error:", err54)
		}
		_ = v53
		var v55 p12_N0
		_ = v55
	})
}

// seed 13
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p13_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p13_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p13_N0 uint8
func (n p13_N0) Get() int { return int(n) * 3 }
func (n *p13_N0) Inc(d int) { *n += p13_N0(d) }
func (n p13_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p13_N1 int32
func (n p13_N1) Get() int { return int(n) * 3 }
func (n *p13_N1) Inc(d int) { *n += p13_N1(d) }
func (n p13_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p13_Err struct { Code int; Msg string }
func (e p13_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p13_S0 struct {
	F0 [2]uint8
	F1 [1]int
	F2 int64
	p13_N1
}
func (s p13_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p13_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p13_S1 struct {
	F0 int64
	F1 [3]uint16
	F2 p13_N1
	p13_N1
}
func (s p13_S1) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p13_S1) Set(v int) { s.F0 = int64(v) }
type p13_Getter interface { Get() int }
type p13_Summer interface { Sum() int }
type p13_SumSetter interface {
	p13_Summer
	Set(int)
}
func p13_f0(a0 map[string]int, a1 p13_S0) int {
	var v1 uint
	_ = v1
	return (((p13_id_int(9223372036854775806) << 46) ^ 15) << (a1.Get() + int(p13_id_int64(9223372036854775806))))
}
func p13_g0(a0 p13_S1) (int8, error) {
	fmt.Println([1]uint64{0})
	fmt.Println(map[int]uint{})
	fmt.Println(p13_N1(1))
	if false {
		return int8(0), p13_Err{1, "bad"}
	}
	return func() int8 {
	if !true {
		return (-52)
	}
	return (100 % p13_id_int8((-127)))
}(), nil
}
func p13_g1() (string, error) {
	fmt.Println(p13_N1(3))
	if func() bool {
		if false {
			return (false && true)
		}
		return false
	}() {
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	} else {
		if func() bool {
			if true {
				return strings.Contains("a\tb", "l")
			}
			return (p13_N1(2147483647) <= p13_id_p13_N1(p13_N1(1)))
		}() {
			var v2 p13_S1 = p13_S1{F0: 9223372036854775806, F1: [3]uint16{}, p13_N1: p13_N1((-17))}
			_ = v2
			me3 := p13_S1.Sum
			fmt.Println("method expr", me3(v2))
		}
	}
	if false {
		switch (-5) {
		case (-127):
			fmt.Println("case", "\u00e9t\u00e9")
		}
	}
	L4:
	for i5 := 0; i5 < 1; i5++ {
		var v6 p13_S0 = p13_S0{F0: [2]uint8{1, 255}, F1: [1]int{}, F2: 9223372036854775806, p13_N1: p13_N1(2147483646)}
		_ = v6
		if true {
			continue L4
		}
	}
	if false {
		return "", p13_Err{5, "bad"}
	}
	return "x\x00y", nil
}
func p13_id_float64(x float64) float64 { return x }
func p13_id_int(x int) int { return x }
func p13_id_int16(x int16) int16 { return x }
func p13_id_int64(x int64) int64 { return x }
func p13_id_int8(x int8) int8 { return x }
func p13_id_p13_N0(x p13_N0) p13_N0 { return x }
func p13_id_p13_N1(x p13_N1) p13_N1 { return x }
func p13_id_string(x string) string { return x }
func p13_id_uint(x uint) uint { return x }
func p13_id_uint32(x uint32) uint32 { return x }
func p13_id_uint64(x uint64) uint64 { return x }
func p13_main() {
	p13_run("t0", func() {
		var v7 p13_SumSetter = p13_SumSetter(&p13_S0{F0: [2]uint8{}, F1: [1]int{}, F2: 1, p13_N1: p13_N1(1)})
		_ = v7
		var v8 float32
		_ = v8
		var v9 string = "Go"
		_ = v9
		var v10 string = "-3"
		_ = v10
		v11 := p13_S1{F0: 10, F1: [3]uint16{1, 5, 59420}, p13_N1: p13_N1(14)}
		_ = v11
		var any12 any = any((123.456 + p13_id_float64(float64(0.0))))
		_ = any12
		var iv13 p13_Getter = p13_Getter(v11)
		_ = iv13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		v16 := func() map[int]int16 {
			if strings.Contains(string(make([]uint8, 4, 4)), "l") {
				return map[int]int16{}
			}
			return map[int]int16{7: (-5), 9223372036854775806: (-2), (-1): 10}
		}()
		_ = v16
		n19 := 0
		for range v16 {
			n19++
		}
		fmt.Println("len", n19)
		for k17 := range v16 {
			_ = k17
		}
		switch (-127) {
		case 5, (-127):
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
		var v20 [2][4]int = [2][4]int{}
		_ = v20
		switch x21 := iv13.(type) {
		case *p13_N0:
			fmt.Println("is *p13_N0")
			_ = x21
		case p13_Getter:
			fmt.Println("is p13_Getter")
			_ = x21
		default:
			fmt.Printf("other %T\n", x21)
		}
	})
	p13_run("t1", func() {
		var v22 p13_S1
		_ = v22
		var v23 string = "ab cd ef"
		_ = v23
		var any24 any = any([4]int{(-1), 1, 10})
		_ = any24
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
		a30 := fn27(-3)
		fmt.Println("closure", a29, a30, cnt28)
		if (p13_S0{F0: [2]uint8{100, 100}, F1: [1]int{}, F2: (-8), p13_N1: p13_N1(2147483647)} == func() p13_S0 { v, _ := any24.(p13_S0); return v }()) {
			v23 = ("\u00e9t\u00e9" + fmt.Sprintf("%#v", v23))
			var v31 bool = strings.Contains("héllo", "l")
			_ = v31
		}
		var v32 int = 7
		_ = v32
		v22.F2 = p13_N1(p13_id_int16(100))
		if (ok25 && ok25) {
			panic("Go")
		}
	})
	p13_run("t2", func() {
		var v33 int16
		_ = v33
		v34 := func() uint {
			if strings.HasPrefix(("€" + `raw\n`), "a") {
				return (2 &^ p13_id_uint(12823967935752736385))
			}
			return 17365459662717192113
		}()
		_ = v34
		v35 := func() int64 {
			if (p13_S0{F0: [2]uint8{}, F1: [1]int{}, p13_N1: p13_N1(5)} != p13_S0{}) {
				return int64((0 & p13_id_uint64(0)))
			}
			return (int64(v34) + (-1))
		}()
		_ = v35
		var any36 any = any(float32(p13_id_int((-9223372036854775807))))
		_ = any36
		var iv37 p13_SumSetter = p13_SumSetter(&p13_S1{})
		_ = iv37
		ok38 := false
		_ = ok38
		var err39 error
		_ = err39
		cnt41 := 0
		fn40 := func(d int) int {
			cnt41 += d
			return cnt41
		}
		a42 := fn40(1)
		a43 := fn40(2)
		fmt.Println("closure", a42, a43, cnt41)
		switch func() int8 {
			if (10 <= p13_id_int8((-7))) {
				return (3 ^ p13_id_int8(3))
			}
			return (1 &^ p13_id_int8((-127)))
		}() {
		case 10, 1:
			var v44 map[string]int32 = func() map[string]int32 {
				if true {
					return func() map[string]int32 {
				if ok38 {
					return map[string]int32{}
				}
				return map[string]int32{"x\x00y": 1, "ab cd ef": 1, "日本語": 2, "hello": (-1060825734)}
			}()
				}
				return map[string]int32{"日本語": 3, "-3": 1, "true": 1}
			}()
			_ = v44
			fmt.Println("case", "true")
		case (-1), 5:
			any36 = any(int(100))
			fmt.Println("case", "")
		case 7, (-4):
			fmt.Println("case", "日本語")
		case 3:
			v35, v35 = v35, v35
			if !any36.(bool) {
				fmt.Printf("%-4d|\n", v33)
				v45 := ((func() float64 { v, _ := any36.(float64); return v }() - float64(0.1)) - (-2.25 - p13_id_float64(float64(-0.5))))
				_ = v45
				ok38 = (strings.Contains("-3", "l") && strings.Contains("ab cd ef", "l"))
			} else {
				iv37.Set(strings.Count("true", "é"))
				fmt.Println("sum", iv37.Sum())
			}
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		for c46 := 3; ; c46-- {
			if c46 <= 0 {
				break
			}
			fmt.Println(iv37, any36)
			v47, err48 := p13_g1()
			if err48 != nil {
				fmt.Println("error:", err48)
			}
			_ = v47
		}
		switch "" {
		case "hello":
			fmt.Println("case", "日本語")
			fallthrough
		default:
			fmt.Println("default")
		}
		switch cnt41 {
		case 9223372036854775807, (-9223372036854775808):
			switch x49 := any36.(type) {
			case string:
				fmt.Println("is string", x49)
			case nil:
				fmt.Println("nil", x49)
			default:
				fmt.Printf("other %T\n", x49)
			}
			fmt.Println("case", "Go")
			fallthrough
		case 5, 2:
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
		ok38 = false
		iv37.Set((cnt41 - cnt41))
		fmt.Println("sum", iv37.Sum())
		v50, ok51 := iv37.(p13_Getter)
		fmt.Println("assert", ok51)
		_ = v50
	})
}

// seed 14
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p14_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p14_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p14_N0 int64
func (n p14_N0) Get() int { return int(n) * 9 }
func (n *p14_N0) Inc(d int) { *n += p14_N0(d) }
func (n p14_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p14_Err struct { Code int; Msg string }
func (e p14_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p14_S0 struct {
	F0 [3]int
	F1 bool
	p14_N0
}
func (s p14_S0) Sum() int { return len(s.F0) + int(s.p14_N0) }
func (s *p14_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p14_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p14_S1 struct {
	F0 uint32
	F1 float32
	*p14_S0
}
func (s p14_S1) Sum() int { return int(s.F0) }
func (s *p14_S1) Set(v int) { s.F0 = uint32(v) }
type p14_Getter interface { Get() int }
type p14_Summer interface { Sum() int }
type p14_SumSetter interface {
	p14_Summer
	Set(int)
}
func p14_f0(a0 uint32, a1 bool) int {
	return int((p14_id_int8(10) << (0 % p14_id_uint8(3))))
}
func p14_g0(a0 uint, a1 p14_N0, a2 int) (p14_S0, error) {
	a2, a2 = a2, a2
	v1 := (0 * ((3 &^ p14_id_uint32(0)) % 5))
	_ = v1
	v2 := func() float32 {
		if false {
			return func() float32 {
		if (true || true) {
			return (0.1 / p14_id_float32(0.0))
		}
		return 1e-7
	}()
		}
		return (float32(-2.25) + p14_id_float32(float32(-2.25)))
	}()
	_ = v2
	if strings.Contains("a", "l") {
		return p14_S0{}, p14_Err{8, "bad"}
	}
	return p14_S0{F0: [3]int{a2, a2}, F1: true}, nil
}
func p14_g1(a0 string, a1 p14_SumSetter) ([]int32, error) {
	fmt.Print(a0, "\n")
	if (false && false) {
		return []int32(nil), p14_Err{5, "bad"}
	}
	return []int32{(-2147483647)}, nil
}
func p14_id_float32(x float32) float32 { return x }
func p14_id_int(x int) int { return x }
func p14_id_int16(x int16) int16 { return x }
func p14_id_int8(x int8) int8 { return x }
func p14_id_p14_N0(x p14_N0) p14_N0 { return x }
func p14_id_uint(x uint) uint { return x }
func p14_id_uint16(x uint16) uint16 { return x }
func p14_id_uint32(x uint32) uint32 { return x }
func p14_id_uint64(x uint64) uint64 { return x }
func p14_id_uint8(x uint8) uint8 { return x }
func p14_main() {
	p14_run("t0", func() {
		var v3 [1]p14_Getter
		_ = v3
		v4 := (^(18446744073709551615 - (-p14_id_uint64(100))))
		_ = v4
		var v5 int16 = int16(p14_id_int((-9223372036854775807)))
		_ = v5
		var any6 any = any([1]uint{0})
		_ = any6
		var iv7 p14_Summer = p14_Summer(nil)
		_ = iv7
		ok8 := false
		_ = ok8
		var err9 error
		_ = err9
		L10:
		for c11 := 2; ; c11-- {
			if c11 <= 0 {
				break
			}
			if (p14_N0((-2)) != p14_id_p14_N0(p14_N0(0))) {
				panic(fmt.Errorf("wrapped: %w", p14_Err{1, "x"}))
			}
			v12 := (0 | p14_id_uint16(1))
			_ = v12
			fmt.Println(uint32(0))
			if false {
				continue L10
			}
		}
		err9 = error(p14_Err{Msg: "x\x00y"})
		cnt14 := 0
		fn13 := func(d int) int {
			cnt14 += d
			return cnt14
		}
		a15 := fn13(1)
		a16 := fn13(1)
		fmt.Println("closure", a15, a16, cnt14)
		fmt.Println(v5)
		ch17 := make(chan int)
		go func() {
			defer close(ch17)
			for i := 0; i < 3; i++ {
				ch17 <- (p14_id_int(2) >> 7)
			}
		}()
		for x18 := range ch17 {
			fmt.Println("recv", x18)
		}
		L19:
		for k20, e21 := range v3 {
			_, _ = k20, e21
			if true {
			}
			if false {
				continue L19
			}
		}
		cnt23 := 0
		fn22 := func(d int) int {
			cnt23 += d
			return cnt23
		}
		a24 := fn22(1)
		a25 := fn22(3)
		fmt.Println("closure", a24, a25, cnt23)
		cnt27 := 0
		fn26 := func(d int) int {
			cnt27 += d
			return cnt27
		}
		a28 := fn26(1)
		a29 := fn26(0)
		fmt.Println("closure", a28, a29, cnt27)
		switch x30 := iv7.(type) {
		case p14_Summer:
			fmt.Println("is p14_Summer")
			_ = x30
		case p14_SumSetter:
			fmt.Println("is p14_SumSetter")
			_ = x30
		case error:
			fmt.Println("is error", x30)
		default:
			fmt.Printf("other %T\n", x30)
		}
		v3[p14_at(0)] = p14_Getter(p14_N0(100))
	})
	p14_run("t1", func() {
		var v31 int = int(p14_id_int16(1))
		_ = v31
		v32 := func() int8 {
			if true {
				return (126 * p14_id_int8((-7)))
			}
			return 0
		}()
		_ = v32
		var any33 any = any(p14_N0(0))
		_ = any33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		var v36 int8 = (+any33.(int8))
		_ = v36
		v37 := (-(-p14_id_float32(7.0)))
		_ = v37
		v38 := map[uint16]int32(nil)
		_ = v38
		v38[13936] = func() (r rune) {
			for _, c := range "ab cd ef" {
				r += c
			}
			return
		}()
		cnt40 := 0
		fn39 := func(d int) int {
			cnt40 += d
			return cnt40
		}
		a41 := fn39(1)
		a42 := fn39(-2)
		fmt.Println("closure", a41, a42, cnt40)
	})
}

// seed 15
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p15_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p15_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p15_N0 int
func (n p15_N0) Get() int { return int(n) * 9 }
func (n *p15_N0) Inc(d int) { *n += p15_N0(d) }
func (n p15_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p15_Err struct { Code int; Msg string }
func (e p15_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p15_S0 struct {
	F0 uint16
	p15_N0
}
func (s p15_S0) Sum() int { return int(s.F0) + int(s.p15_N0) }
func (s *p15_S0) Set(v int) { s.F0 = uint16(v) }
type p15_S1 struct {
	F0 string
	F1 p15_N0
	*p15_S0
}
func (s p15_S1) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p15_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p15_S2 struct {
	F0 int16
	p15_S1
}
func (s p15_S2) Sum() int { return int(s.F0) }
func (s *p15_S2) Set(v int) { s.F0 = int16(v) }
type p15_S3 struct {
	F0 p15_N0
	p15_S1
}
func (s p15_S3) Sum() int { return int(s.F0) }
func (s *p15_S3) Set(v int) { s.F0 = p15_N0(v) }
type p15_Getter interface { Get() int }
type p15_Summer interface { Sum() int }
type p15_SumSetter interface {
	p15_Summer
	Set(int)
}
func p15_f0() p15_N0 {
	var v1 uint
	_ = v1
	return (func() p15_N0 {
	if (float64(1e-7) >= p15_id_float64(float64(1e10))) {
		return p15_N0((-1))
	}
	return p15_N0(1)
}() ^ (+p15_id_p15_N0(p15_N0((-9223372036854775807)))))
}
func p15_f1(a0 []int8, a1 bool) int8 {
	var v2 p15_S2 = p15_S2{}
	_ = v2
	var v3 map[uint16]string = make(map[uint16]string)
	_ = v3
	return (+func() int8 {
	if false {
		return (7 & p15_id_int8(127))
	}
	return a0[p15_id_int((-2884978949263349419))]
}())
}
func p15_f2() int {
	return (((p15_id_int(15) >> 0) / int(p15_id_uint(0))) - 7)
}
func p15_f3(a0 int8) uint16 {
	var v4 [2]int64 = [2]int64{7}
	_ = v4
	v5 := (((-9223372036854775807) - (p15_id_int(5) << 3)) + 9223372036854775807)
	_ = v5
	v6 := p15_f2()
	_ = v6
	return 7
}
func p15_g0(a0 p15_Summer, a1 float32) (float32, error) {
	switch a0.Sum() {
	case 100, (-7):
		switch x7 := a0.(type) {
		case *p15_S1:
			fmt.Println("is *p15_S1")
			_ = x7
		case *p15_S3:
			fmt.Println("is *p15_S3")
			_ = x7
		case nil:
			fmt.Println("nil", x7)
		default:
			fmt.Printf("other %T\n", x7)
		}
		a0, a0 = a0, a0
		fmt.Println("case", "\u00e9t\u00e9")
		fallthrough
	case 5, 2:
		L8:
		for c9 := 2; ; c9-- {
			if c9 <= 0 {
				break
			}
			if true {
				continue L8
			}
		}
		a1 = ((a1 * float32(7.0)) * (a1 + a1))
		fmt.Println("case", "12")
	default:
		fmt.Println("default")
	}
	if (p15_S2{p15_S1: p15_S1{F0: "-3", p15_S0: &p15_S0{F0: 100}}} != p15_S2{p15_S1: p15_S1{F0: "a\tb", F1: p15_N0(5), p15_S0: &p15_S0{}}}) {
		return float32(0), p15_Err{8, "bad"}
	}
	return float32(1.5), nil
}
func p15_g1(a0 [4]int16) {
	cnt11 := 0
	fn10 := func(d int) int {
		cnt11 += d
		return cnt11
	}
	a12 := fn10(1)
	a13 := fn10(-2)
	fmt.Println("closure", a12, a13, cnt11)
	switch (-128) {
	case 3:
		fmt.Println("case", "true")
		fallthrough
	case 100, (-2):
		fmt.Println("case", "日本語")
	default:
		fmt.Println("default")
	}
	if (false != p15_id_bool(true)) {
		panic(p15_N0(2630116066838576110))
	}
	switch int8((255 + p15_id_uint8(100))) {
	case 127:
		fmt.Println("case", "12")
	default:
		fmt.Println("default")
	}
}
func p15_g2() {
	switch string(rune(func() (r rune) {
		for _, c := range "" {
			r += c
		}
		return
	}())) {
	case "héllo":
		var v14 int32 = func() (r rune) {
			for _, c := range (("\u00e9t\u00e9" + "\xff\xfe") + fmt.Sprintf("%#v", string("true"))) {
				r += c
			}
			return
		}()
		_ = v14
		fmt.Println("case", "a\tb")
	case "€", "a\tb":
		fmt.Println("case", "\u00e9t\u00e9")
	default:
		fmt.Println("default")
	}
	cnt16 := 0
	fn15 := func(d int) int {
		cnt16 += d
		return cnt16
	}
	a17 := fn15(1)
	a18 := fn15(-2)
	fmt.Println("closure", a17, a18, cnt16)
	fmt.Printf("%x %+v\n", cnt16, cnt16)
	fmt.Printf("%v %v %d\n", cnt16, cnt16, cnt16)
}
func p15_id_bool(x bool) bool { return x }
func p15_id_float64(x float64) float64 { return x }
func p15_id_int(x int) int { return x }
func p15_id_int16(x int16) int16 { return x }
func p15_id_int64(x int64) int64 { return x }
func p15_id_int8(x int8) int8 { return x }
func p15_id_p15_N0(x p15_N0) p15_N0 { return x }
func p15_id_string(x string) string { return x }
func p15_id_uint(x uint) uint { return x }
func p15_id_uint32(x uint32) uint32 { return x }
func p15_id_uint64(x uint64) uint64 { return x }
func p15_id_uint8(x uint8) uint8 { return x }
func p15_main() {
	p15_run("t0", func() {
		var v19 string
		_ = v19
		var v20 p15_S1
		_ = v20
		v21 := func() error {
			if ((1 != p15_id_uint64(17)) != strings.HasPrefix("a", "a")) {
				return error(p15_Err{Code: 100, Msg: "ab cd ef"})
			}
			return func() error {
			if false {
				return error(p15_Err{Msg: "12"})
			}
			return error(p15_Err{Code: (-9223372036854775807), Msg: "ab cd ef"})
		}()
		}()
		_ = v21
		var any22 any = any(v20.Sum())
		_ = any22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		switch x25 := err24.(type) {
		case error:
			fmt.Println("is error", x25)
		case p15_Err:
			fmt.Println("is p15_Err", x25)
		case p15_Getter:
			fmt.Println("is p15_Getter")
			_ = x25
		case nil:
			fmt.Println("nil", x25)
		default:
			fmt.Printf("other %T\n", x25)
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		var wg27 sync.WaitGroup
		var mu28 sync.Mutex
		acc29 := 0
		for i := 0; i < 5; i++ {
			wg27.Add(1)
			go func(k int) {
				defer wg27.Done()
				mu28.Lock()
				acc29 += k * k
				mu28.Unlock()
			}(i)
		}
		wg27.Wait()
		fmt.Println("acc", acc29)
		v30 := [3]p15_S1{}
		_ = v30
		v31 := len(func() string {
			if (v20 == v20) {
				return fmt.Sprintf("%T", make(map[int8]uint64))
			}
			return fmt.Sprintf("%T", p15_S0{})
		}())
		_ = v31
	})
	p15_run("t1", func() {
		var v32 uint = 0
		_ = v32
		v33 := map[uint16]p15_N0{13000: p15_N0(2), 3: p15_N0(9223372036854775807)}
		_ = v33
		var any34 any = any((100 % p15_id_int64(0)))
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		switch int(p15_id_int16(10)) {
		case 9223372036854775806:
			fmt.Println("case", "12")
		default:
			fmt.Println("default")
		}
		if (any34 == any34) {
			v33[3] = p15_N0((-9223372036854775808))
		} else {
			switch x37 := any34.(type) {
			case p15_Summer:
				fmt.Println("is p15_Summer")
				_ = x37
			case p15_Getter:
				fmt.Println("is p15_Getter")
				_ = x37
			default:
				fmt.Printf("other %T\n", x37)
			}
			L38:
			for i39 := 0; i39 < 3; i39++ {
				cnt41 := 0
				fn40 := func(d int) int {
					cnt41 += d
					return cnt41
				}
				a42 := fn40(1)
				a43 := fn40(3)
				fmt.Println("closure", a42, a43, cnt41)
				p15_g1([4]int16{(-19928)})
				if false {
					continue L38
				}
			}
		}
		if (any34 == any(p15_N0((-7)))) {
			fmt.Printf("%T\n", err36)
			v44 := map[int][3]float32{}
			_ = v44
		}
		fmt.Printf("%+v %T %T\n", ok35, any34, v32)
		v33 = func() map[uint16]p15_N0 {
			if (true && ok35) {
				return v33
			}
			return v33
		}()
		cnt46 := 0
		fn45 := func(d int) int {
			cnt46 += d
			return cnt46
		}
		a47 := fn45(1)
		a48 := fn45(0)
		fmt.Println("closure", a47, a48, cnt46)
		var v49 p15_N0 = p15_N0(100)
		_ = v49
		fmt.Println(cnt46, v32)
		cnt46 += p15_f2()
	})
	p15_run("t2", func() {
		var v50 string = ("hello" + "héllo")
		_ = v50
		var v51 int = ((int(p15_id_uint32(7)) << (+p15_id_int64(5))) ^ (-7))
		_ = v51
		var v52 p15_S2 = p15_S2{}
		_ = v52
		var v53 map[string]uint16
		_ = v53
		var any54 any = any([]int64{(-10), 3})
		_ = any54
		var iv55 p15_Getter = p15_Getter(func() *p15_N0 { v := p15_N0(3); return &v }())
		_ = iv55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		v51 = strings.Count(strconv.Itoa((-4349167116289191989)), "")
		fmt.Println(err57, any54, ok56)
		v58, err59 := p15_g0(p15_Summer(&p15_S0{F0: 10, p15_N0: p15_N0(10)}), any54.(float32))
		if err59 != nil {
			fmt.Println("error:", err59)
		}
		_ = v58
		for k60, e61 := range v50 {
			_, _ = k60, e61
			v52 = func() p15_S2 {
				if strings.Contains("héllo", "l") {
					return p15_S2{F0: (-1)}
				}
				return p15_S2{F0: (-32768), p15_S1: p15_S1{F0: "héllo", F1: p15_N0((-2)), p15_S0: &p15_S0{F0: 100, p15_N0: p15_N0(2)}}}
			}()
			for i62 := 0; i62 < 4; i62++ {
				p15_g1(func() [4]int16 {
					if ("x\x00y" >= p15_id_string("x\x00y")) {
						return [4]int16{}
					}
					return [4]int16{1, 0, (-32767)}
				}())
				delete(v53, "\u00e9t\u00e9")
				v63, err64 := p15_g0(p15_Summer(v52), (1e10 + (v58 * v58)))
				if err64 != nil {
					fmt.Println("error:", err64)
				}
				_ = v63
			}
			if (false || ok56) {
				panic(errors.New(`raw\n`))
			}
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
		}
		cnt66 := 0
		fn65 := func(d int) int {
			cnt66 += d
			return cnt66
		}
		a67 := fn65(1)
		a68 := fn65(-1)
		fmt.Println("closure", a67, a68, cnt66)
		fmt.Println(err57, v51)
		if !ok56 {
			panic(p15_Err{7, "héllo"})
		}
	})
}

// seed 16
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p16_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p16_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p16_N0 string
func (n p16_N0) Get() int { return len(n) * 8 }
func (n *p16_N0) Inc(d int) { *n += p16_N0(fmt.Sprint(d)) }
func (n p16_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p16_N1 uint8
func (n p16_N1) Get() int { return int(n) * 7 }
func (n *p16_N1) Inc(d int) { *n += p16_N1(d) }
func (n p16_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p16_Err struct { Code int; Msg string }
func (e p16_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p16_S0 struct {
	F0 uint32
	F1 uint16
	p16_N1
}
func (s p16_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p16_N1) }
func (s *p16_S0) Set(v int) { s.F0 = uint32(v) }
type p16_S1 struct {
	F0 uint64
	F1 uint16
	F2 uint32
	p16_N0
}
func (s p16_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p16_S1) Set(v int) { s.F0 = uint64(v) }
type p16_Getter interface { Get() int }
type p16_Summer interface { Sum() int }
type p16_SumSetter interface {
	p16_Summer
	Set(int)
}
func p16_f0(a0 p16_N1, a1 uint64, a2 int) [3]float32 {
	var v1 p16_SumSetter
	_ = v1
	return [3]float32{}
}
func p16_g0(a0 float64, a1 []int16, a2 p16_N0) {
	a2 += (a2 + p16_N0("hello"))
	var v2 int32
	_ = v2
	L3:
	for i4 := 0; i4 < 0; i4++ {
		if (((-1) | p16_id_int8(126)) == 10) {
			a2.Inc(a2.Get())
			a0 = ((float64(-0.5) / a0) - (-p16_id_float64(3.0)))
		} else {
			var v5 p16_S0
			_ = v5
		}
		v2 = ((v2 % (-1)) | (v2 << 2))
		if false {
			continue L3
		}
	}
	cnt7 := 0
	fn6 := func(d int) int {
		cnt7 += d
		return cnt7
	}
	a8 := fn6(1)
	a9 := fn6(3)
	fmt.Println("closure", a8, a9, cnt7)
	L10:
	for i11 := 0; i11 < 4; i11++ {
		if true {
			continue L10
		}
	}
	fmt.Println(cnt7)
}
func p16_g1() (map[bool]uint, error) {
	fmt.Println((p16_S0{F0: 10, p16_N1: p16_N1(1)} != p16_S0{F0: 0, p16_N1: p16_N1(100)}))
	if strings.HasPrefix("a", "a") {
		return map[bool]uint(nil), p16_Err{1, "bad"}
	}
	return map[bool]uint(nil), nil
}
func p16_id_float64(x float64) float64 { return x }
func p16_id_int(x int) int { return x }
func p16_id_int16(x int16) int16 { return x }
func p16_id_int32(x int32) int32 { return x }
func p16_id_int8(x int8) int8 { return x }
func p16_id_p16_N0(x p16_N0) p16_N0 { return x }
func p16_id_p16_N1(x p16_N1) p16_N1 { return x }
func p16_id_uint(x uint) uint { return x }
func p16_id_uint32(x uint32) uint32 { return x }
func p16_id_uint64(x uint64) uint64 { return x }
func p16_id_uint8(x uint8) uint8 { return x }
func p16_main() {
	p16_run("t0", func() {
		v12 := []int{}[1:4]
		_ = v12
		var v13 p16_S1
		_ = v13
		v14 := func() uint32 {
			if ((7.0 < p16_id_float64(float64(1.5))) && (false || true)) {
				return (uint32(p16_id_int16(32766)) / (7 % p16_id_uint32(10)))
			}
			return 0
		}()
		_ = v14
		var any15 any = any(make(map[int8]int32))
		_ = any15
		var iv16 p16_Summer = p16_Summer(any15.(p16_S0))
		_ = iv16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		for i19 := 0; i19 < 1; i19++ {
			fmt.Print(v13, "\n")
			var v20 int64 = int64(p16_id_uint8(254))
			_ = v20
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		fmt.Println(v12, iv16)
		cnt22 := 0
		fn21 := func(d int) int {
			cnt22 += d
			return cnt22
		}
		a23 := fn21(1)
		a24 := fn21(-1)
		fmt.Println("closure", a23, a24, cnt22)
		v25 := strings.Count("日本語", "")
		_ = v25
		var v26 uint32 = 100
		_ = v26
	})
	p16_run("t1", func() {
		v27 := p16_SumSetter(&p16_S1{F1: 65534, F2: 5, p16_N0: p16_N0("héllo")})
		_ = v27
		var v28 uint16
		_ = v28
		var v29 float32 = float32(0.0)
		_ = v29
		v30 := func() string {
			if ((v27 == nil) && strings.HasPrefix("a\tb", "a")) {
				return fmt.Sprintf("%#v", [4]uint8{0, 1, 3, 255})
			}
			return ("€" + fmt.Sprintf("%T", int(5)))
		}()
		_ = v30
		v31 := any(((v28 << 8) >> 12))
		_ = v31
		var any32 any = any(p16_S1{F0: 0, F1: 100, p16_N0: p16_N0("Go")})
		_ = any32
		var iv33 p16_Summer = p16_Summer(p16_S0{F0: 1, F1: 0, p16_N1: p16_N1(0)})
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		v28, v28 = v28, v28
		switch ("€" + any32.(string)) {
		case "日本語", "12":
			fmt.Println(err35, any32)
			fmt.Println("case", "€")
		case `raw\n`, "":
			var v36 int
			_ = v36
			fmt.Println("case", "€")
		case "ab cd ef":
			v37 := map[string]p16_N1{"€": p16_N1(0), "Go": p16_N1(10), "\u00e9t\u00e9": p16_N1(3)}
			_ = v37
			fmt.Println("case", "")
		}
		v27.Set((^p16_id_int(9223372036854775807)))
		fmt.Println("sum", v27.Sum())
		switch x38 := any32.(type) {
		case p16_Summer:
			fmt.Println("is p16_Summer", x38)
		case p16_Err:
			fmt.Println("is p16_Err", x38)
		case *p16_S1:
			fmt.Println("is *p16_S1", x38)
		case p16_N0:
			fmt.Println("is p16_N0", x38)
		default:
			fmt.Printf("other %T\n", x38)
		}
		err35 = error(p16_Err{})
		v30 = "-3"
		var v39 []int16
		_ = v39
		cnt41 := 0
		fn40 := func(d int) int {
			cnt41 += d
			return cnt41
		}
		a42 := fn40(1)
		a43 := fn40(3)
		fmt.Println("closure", a42, a43, cnt41)
		ch44 := make(chan string)
		go func() {
			defer close(ch44)
			for i := 0; i < 1; i++ {
				ch44 <- v30
			}
		}()
		for x45 := range ch44 {
			fmt.Println("recv", x45)
		}
		if (any32.(p16_N1) >= p16_N1(0)) {
			var v46 int = strings.Count(strings.Join(strings.Fields("日本語"), ","), "")
			_ = v46
			v31 = any(func() bool { v, _ := any32.(bool); return v }())
		} else {
			if func() bool {
				if (v31 == any32) {
					return (ok34 && false)
				}
				return (false || ok34)
			}() {
				fmt.Printf("%v\n", err35)
				v28 = ((v28 &^ v28) / uint16(p16_id_int8((-13))))
			} else {
				p16_g0(1e10, v39, func() p16_N0 {
					if (0 < p16_id_uint64(10)) {
						return p16_N0("\xff\xfe")
					}
					return p16_N0(v30)
				}())
				if (any32 == any(int32((-2147483648)))) {
					panic(p16_Err{5, "a\tb"})
				}
			}
		}
		fmt.Println(func() map[uint16]int16 {
			if (p16_N0("Go") <= p16_id_p16_N0(p16_N0("hello"))) {
				return map[uint16]int16{65534: (-14444)}
			}
			return map[uint16]int16{0: 10, 65534: 5}
		}())
		fmt.Println(any32, err35)
	})
	p16_run("t2", func() {
		var v47 string = string(rune(func() int32 {
			if strings.HasPrefix("x\x00y", "a") {
				return (-581187207)
			}
			return func() (r rune) {
			for _, c := range "ab cd ef" {
				r += c
			}
			return
		}()
		}()))
		_ = v47
		var v48 error
		_ = v48
		var v49 map[string][2]int32
		_ = v49
		var v50 p16_S1 = func() p16_S1 {
			if func() bool {
			if !false {
				return false
			}
			return false
		}() {
				return p16_S1{}
			}
			return p16_S1{F0: 18446744073709551615, F1: 2, F2: 0}
		}()
		_ = v50
		v51 := (0 & p16_id_uint(0))
		_ = v51
		var any52 any = any(append(make([]int8, 2, 4), 82))
		_ = any52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		keys55 := make([]string, 0, len(v49))
		for k := range v49 {
			keys55 = append(keys55, k)
		}
		sort.Strings(keys55)
		for _, k := range keys55 {
			fmt.Println(k, v49[k])
		}
		var v56 [3]uint64
		_ = v56
		var v57 int8
		_ = v57
		cnt59 := 0
		fn58 := func(d int) int {
			cnt59 += d
			return cnt59
		}
		a60 := fn58(1)
		a61 := fn58(-1)
		fmt.Println("closure", a60, a61, cnt59)
		fmt.Println(v51, v48, v56)
		keys62 := make([]string, 0, len(v49))
		for k := range v49 {
			keys62 = append(keys62, k)
		}
		sort.Strings(keys62)
		for _, k := range keys62 {
			fmt.Println(k, v49[k])
		}
		v63, ok64 := v49["a\tb"]
		fmt.Println("comma-ok", ok64)
		_ = v63
		v65, err66 := p16_g1()
		if err66 != nil {
			fmt.Println("error:", err66)
		}
		_ = v65
		if (p16_S1{F1: 1, F2: 4294967294, p16_N0: p16_N0("\u00e9t\u00e9")} != p16_S1{F1: 0, p16_N0: p16_N0("a\tb")}) {
		}
		v67 := cnt59
		_ = v67
		v57 = ((v57 << 9) % int8(p16_id_int32((-2147483647))))
	})
}

// seed 17
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p17_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p17_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p17_N0 uint8
func (n p17_N0) Get() int { return int(n) * 6 }
func (n *p17_N0) Inc(d int) { *n += p17_N0(d) }
func (n p17_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p17_N1 uint8
func (n p17_N1) Get() int { return int(n) * 3 }
func (n *p17_N1) Inc(d int) { *n += p17_N1(d) }
func (n p17_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p17_Err struct { Code int; Msg string }
func (e p17_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p17_S0 struct {
	F0 p17_N1
	F1 int
	F2 int
	p17_N1
}
func (s p17_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p17_S0) Set(v int) { s.F0 = p17_N1(v) }
type p17_S1 struct {
	F0 bool
	F1 int16
	F2 uint8
	p17_S0
}
func (s p17_S1) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p17_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p17_S2 struct {
	F0 int32
	F1 map[string]int
	F2 float64
	p17_N1
}
func (s p17_S2) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p17_S2) Set(v int) { s.F0 = int32(v) }
type p17_S3 struct {
	F0 int16
	F1 p17_S2
	*p17_S1
}
func (s p17_S3) Sum() int { return int(s.F0) }
func (s *p17_S3) Set(v int) { s.F0 = int16(v) }
type p17_Getter interface { Get() int }
type p17_Summer interface { Sum() int }
type p17_SumSetter interface {
	p17_Summer
	Set(int)
}
func p17_f0(a0 uint8) float32 {
	v1 := ((-((-7) % p17_id_int16(0))) + ((-p17_id_int16((-1))) ^ int16(p17_id_uint16(18139))))
	_ = v1
	var v2 bool = false
	_ = v2
	return (-p17_id_float32(1e10))
}
func p17_f1(a0 map[int]int, a1 uint64) map[string]float64 {
	return map[string]float64{"Go": 1e10}
}
func p17_f2() [4]float64 {
	v3 := p17_S3{F0: 10, p17_S1: &p17_S1{F0: false, F1: 7, p17_S0: p17_S0{F0: p17_N1(254), F1: 7, F2: (-1), p17_N1: p17_N1(0)}}}
	_ = v3
	return [4]float64{0.0, float64(1e10)}
}
func p17_f3(a0 int32) [1]uint16 {
	return [1]uint16{}
}
func p17_g0() {

}
func p17_g1(a0 string, a1 error) {
	fmt.Println([3]int8{5, (-2)})
	fmt.Println(a1)
	a0 = (strconv.Quote("hello") + strconv.Itoa((-2)))
	fmt.Printf("%s\n", a0)
}
func p17_id_float32(x float32) float32 { return x }
func p17_id_int(x int) int { return x }
func p17_id_int16(x int16) int16 { return x }
func p17_id_int64(x int64) int64 { return x }
func p17_id_int8(x int8) int8 { return x }
func p17_id_p17_N0(x p17_N0) p17_N0 { return x }
func p17_id_p17_N1(x p17_N1) p17_N1 { return x }
func p17_id_string(x string) string { return x }
func p17_id_uint(x uint) uint { return x }
func p17_id_uint16(x uint16) uint16 { return x }
func p17_id_uint32(x uint32) uint32 { return x }
func p17_id_uint64(x uint64) uint64 { return x }
func p17_main() {
	p17_run("t0", func() {
		var v4 p17_N1
		_ = v4
		var v5 uint32 = 0
		_ = v5
		v6 := [4][1]int{[1]int{10}}
		_ = v6
		var v7 p17_N1 = p17_N1(7)
		_ = v7
		var any8 any = any(int64((-2)))
		_ = any8
		var iv9 p17_Getter = p17_Getter(p17_S2{F0: (-2), F1: map[string]int{"ab cd ef": 3, "a": (-7)}})
		_ = iv9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		cnt13 := 0
		fn12 := func(d int) int {
			cnt13 += d
			return cnt13
		}
		a14 := fn12(1)
		a15 := fn12(-3)
		fmt.Println("closure", a14, a15, cnt13)
		for i16 := 0; i16 < 1; i16++ {
			var v17 p17_S0 = p17_S0{F0: p17_N1(10), F1: 3, p17_N1: p17_N1(0)}
			_ = v17
			v17 = any8.(p17_S0)
			if strings.HasPrefix("true", "a") {
				continue 
			}
			err11 = error(p17_Err{})
		}
		v18 := uint8(p17_id_int8(67))
		_ = v18
		fmt.Printf("%o %T\n", v5, err11)
		v19 := [3]map[string]string{map[string]string{"x\x00y": "-3", "12": "\u00e9t\u00e9"}}
		_ = v19
		v18 = 0
		fmt.Println(cnt13, ok10, ok10)
		if ((p17_N0(0) + p17_id_p17_N0(p17_N0(1))) <= (p17_N0(5) + p17_id_p17_N0(p17_N0(7)))) {
			switch "x\x00y" {
			case "":
				me20 := p17_N1.Get
				fmt.Println("method expr", me20(v7))
				fmt.Println("case", "-3")
			case "€", "日本語":
				fmt.Println("case", "héllo")
				fallthrough
			default:
				fmt.Println("default")
			}
			v18 = func() uint8 {
				if (p17_S1{F0: false, F1: 3, F2: 10, p17_S0: p17_S0{F0: p17_N1(0), F1: 1, F2: 2, p17_N1: p17_N1(255)}} != p17_S1{}) {
					return 0
				}
				return (254 / v18)
			}()
		}
	})
	p17_run("t1", func() {
		v21 := p17_N0(p17_id_uint(0))
		_ = v21
		var v22 int32
		_ = v22
		var v23 map[uint16]int64 = map[uint16]int64{0: 100}
		_ = v23
		v24 := func() p17_S1 {
			if false {
				return p17_S1{F0: false, F1: 0, F2: 0, p17_S0: p17_S0{F0: p17_N1(0), F2: (-8625599703095331351), p17_N1: p17_N1(255)}}
			}
			return p17_S1{F1: (-1), F2: 1, p17_S0: p17_S0{F1: 5, F2: (-9223372036854775808), p17_N1: p17_N1(0)}}
		}()
		_ = v24
		var v25 int = v21.Get()
		_ = v25
		var any26 any = any(uint32(5))
		_ = any26
		var iv27 p17_SumSetter = p17_SumSetter(&p17_S1{F0: false, F1: 1, F2: 3})
		_ = iv27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		cnt31 := 0
		fn30 := func(d int) int {
			cnt31 += d
			return cnt31
		}
		a32 := fn30(1)
		a33 := fn30(-3)
		fmt.Println("closure", a32, a33, cnt31)
		p17_g1(fmt.Sprint(fmt.Sprint(cnt31)), func() error {
			if (any26 == nil) {
				return func() error { v, _ := any26.(error); return v }()
			}
			return error(p17_Err{})
		}())
		if (any26.(p17_N0) < (v21 &^ p17_N0(0))) {
			cnt35 := 0
			fn34 := func(d int) int {
				cnt35 += d
				return cnt35
			}
			a36 := fn34(1)
			a37 := fn34(-1)
			fmt.Println("closure", a36, a37, cnt35)
			v25 >>= 9
		}
		fmt.Println([]uint16{})
		var v38 p17_N1
		_ = v38
		any26 = any(p17_S2{F0: 5, F1: make(map[string]int), p17_N1: p17_N1(2)})
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		if (v24.F0 && ok28) {
			v23 = v23
			defer fmt.Println("deferred arg", v24)
			defer func() {
				fmt.Println("deferred closure", v24)
			}()
			v39 := (len([]int{v25}) << ((-9223372036854775807) * ((-1) - p17_id_int64((-10)))))
			_ = v39
		} else {
		}
		var v40 int8
		_ = v40
		if v24.F0 {
			panic(true)
		}
	})
	p17_run("t2", func() {
		var v41 map[string]float32 = make(map[string]float32)
		_ = v41
		v42 := (p17_N0(0) | (^p17_id_p17_N0(p17_N0(5))))
		_ = v42
		v43 := func() int16 {
			if (!true && (v41 != nil)) {
				return (-(p17_id_int16(5) << 3))
			}
			return 10
		}()
		_ = v43
		var v44 uint16
		_ = v44
		v45 := v42
		_ = v45
		var any46 any = any(p17_S2{F0: 2147483647, F1: map[string]int{"€": 0}, F2: -0.5})
		_ = any46
		var iv47 p17_Getter = p17_Getter(func() *p17_N0 { v := p17_N0(0); return &v }())
		_ = iv47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		v50 := func() map[int8]p17_S3 {
			if (any46 == any(int(5))) {
				return map[int8]p17_S3{115: p17_S3{}, 1: p17_S3{F0: (-32767), F1: p17_S2{F0: 3, F1: map[string]int{"€": 0, "12": (-7)}, F2: 0.1, p17_N1: p17_N1(254)}}, 7: p17_S3{F1: p17_S2{F1: map[string]int{"-3": 2, "12": 100}, F2: -0.5, p17_N1: p17_N1(0)}}, 74: p17_S3{F1: p17_S2{F1: map[string]int(nil)}, p17_S1: &p17_S1{F1: 32766, F2: 254, p17_S0: p17_S0{F0: p17_N1(0), F1: 1, F2: 100, p17_N1: p17_N1(3)}}}}
			}
			return map[int8]p17_S3{}
		}()
		_ = v50
		fmt.Println(v43, v45)
		v50 = v50
		var v51 map[string]bool
		_ = v51
		p17_g0()
		if any46.(bool) {
			v43--
		}
	})
	p17_run("t3", func() {
		var v52 string = "Go"
		_ = v52
		var v53 [1][]float32
		_ = v53
		v54 := (len(map[string]int{"日本語": 5}) - ((0 + p17_id_int(100)) / (9223372036854775807 & p17_id_int(9223372036854775806))))
		_ = v54
		var any55 any = any([4]int{})
		_ = any55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		any55 = any(uint32(10))
		cnt59 := 0
		fn58 := func(d int) int {
			cnt59 += d
			return cnt59
		}
		a60 := fn58(1)
		a61 := fn58(3)
		fmt.Println("closure", a60, a61, cnt59)
		cnt63 := 0
		fn62 := func(d int) int {
			cnt63 += d
			return cnt63
		}
		a64 := fn62(1)
		a65 := fn62(-2)
		fmt.Println("closure", a64, a65, cnt63)
		var v66 uint = 0
		_ = v66
	})
	p17_run("t4", func() {
		var v67 [2]uint64 = [2]uint64{}
		_ = v67
		v68 := [4]int64{}
		_ = v68
		var v69 int16 = 2
		_ = v69
		var v70 p17_N1 = p17_N1((10 - (10 - p17_id_uint(0))))
		_ = v70
		var v71 string = "€"
		_ = v71
		var any72 any = any(bool((false && true)))
		_ = any72
		ok73 := false
		_ = ok73
		var err74 error
		_ = err74
		v70, v70 = v70, v70
		if any72.(bool) {
			var v75 map[string]p17_N0
			_ = v75
			v76 := ((-(p17_id_int(2) >> 51)) + (int(p17_id_int8((-1))) + 100))
			_ = v76
		} else {
			v71 = strconv.Itoa(len(p17_id_string("")))
		}
		if func() bool {
			if ok73 {
				return !true
			}
			return ok73
		}() {
			v77 := (func() uint16 {
				if false {
					return 7
				}
				return (+p17_id_uint16(7))
			}() + (-p17_id_uint16(0)))
			_ = v77
		} else {
			v78 := [4]map[int]int64{map[int]int64{}, map[int]int64{}, map[int]int64{}, make(map[int]int64)}
			_ = v78
			switch x79 := any72.(type) {
			case *p17_S1:
				fmt.Println("is *p17_S1", x79)
			case p17_Getter:
				fmt.Println("is p17_Getter")
				_ = x79
			case *p17_S2:
				fmt.Println("is *p17_S2", x79)
			default:
				fmt.Printf("other %T\n", x79)
			}
		}
		for c80 := 1; ; c80-- {
			if c80 <= 0 {
				break
			}
			v81 := any72.(p17_N1)
			_ = v81
			v81 >>= 5
			cnt83 := 0
			fn82 := func(d int) int {
				cnt83 += d
				return cnt83
			}
			a84 := fn82(1)
			a85 := fn82(2)
			fmt.Println("closure", a84, a85, cnt83)
			var v86 uint32 = 0
			_ = v86
		}
		var v87 p17_N0 = p17_N0(0)
		_ = v87
		v88 := p17_S1{F0: true, F1: 100, F2: 3}
		_ = v88
		v89 := error(p17_Err{})
		_ = v89
		switch x90 := v89.(type) {
		case p17_Err:
			fmt.Println("is p17_Err", x90)
		case error:
			fmt.Println("is error", x90)
		default:
			fmt.Printf("other %T\n", x90)
		}
	})
}

// seed 18
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p18_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p18_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p18_N0 int
func (n p18_N0) Get() int { return int(n) * 8 }
func (n *p18_N0) Inc(d int) { *n += p18_N0(d) }
func (n p18_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p18_Err struct { Code int; Msg string }
func (e p18_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p18_S0 struct {
	F0 float64
	p18_N0
}
func (s p18_S0) Sum() int { return int(s.p18_N0) }
func (s *p18_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p18_S1 struct {
	F0 map[string]int32
	F1 uint
}
func (s p18_S1) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p18_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p18_S2 struct {
	F0 uint8
}
func (s p18_S2) Sum() int { return int(s.F0) }
func (s *p18_S2) Set(v int) { s.F0 = uint8(v) }
type p18_Getter interface { Get() int }
type p18_Summer interface { Sum() int }
type p18_SumSetter interface {
	p18_Summer
	Set(int)
}
func p18_f0(a0 uint64, a1 string, a2 uint16) [4]float32 {
	v1 := map[bool][1]float32{true: [1]float32{}}
	_ = v1
	var v2 map[string]float64 = map[string]float64{"€": 123.456, "true": float64(-2.25)}
	_ = v2
	return [4]float32{3.0}
}
func p18_f1(a0 [1]int64, a1 [1]bool, a2 int) bool {
	var v3 string = "a\tb"
	_ = v3
	v4 := map[uint16]int(nil)
	_ = v4
	return func() bool {
	if (strings.HasPrefix("日本語", "a") || true) {
		return ((2 & a2) == a2)
	}
	return func() bool {
	if false {
		return (v4 != nil)
	}
	return (true && false)
}()
}()
}
func p18_g0(a0 int16, a1 uint) ([]int16, error) {
	if false {
		return []int16(nil), p18_Err{9, "bad"}
	}
	return func() []int16 {
	if strings.HasPrefix("-3", "a") {
		return []int16(nil)
	}
	return []int16{}
}(), nil
}
func p18_g1(a0 map[string]int, a1 p18_N0, a2 []int16) ([1]uint32, error) {
	a0["€"]++
	a0["true"] -= ((^p18_id_int((-9223372036854775807))) << 4)
	if true {
		return [1]uint32{}, p18_Err{8, "bad"}
	}
	return [1]uint32{}, nil
}
func p18_g2() {
	fmt.Println(int64((-1)))
	if ("日本語" <= p18_id_string("hello")) {
		panic(true)
	}
}
func p18_id_float64(x float64) float64 { return x }
func p18_id_int(x int) int { return x }
func p18_id_int16(x int16) int16 { return x }
func p18_id_int32(x int32) int32 { return x }
func p18_id_int64(x int64) int64 { return x }
func p18_id_int8(x int8) int8 { return x }
func p18_id_p18_N0(x p18_N0) p18_N0 { return x }
func p18_id_string(x string) string { return x }
func p18_id_uint(x uint) uint { return x }
func p18_id_uint16(x uint16) uint16 { return x }
func p18_main() {
	p18_run("t0", func() {
		var v5 int16 = (1 & ((p18_id_int16(1) >> 38) / ((-2) &^ p18_id_int16((-32768)))))
		_ = v5
		v6 := func() (r rune) {
			for _, c := range "12" {
				r += c
			}
			return
		}()
		_ = v6
		var v7 p18_N0 = p18_N0(p18_id_int8((-1)))
		_ = v7
		var v8 []p18_N0 = []p18_N0{}
		_ = v8
		v9 := func() [2]uint16 {
			if ((-p18_id_float64(float64(1e10))) != -0.5) {
				return [2]uint16{10}
			}
			return [2]uint16{}
		}()
		_ = v9
		var any10 any = any([2]int{})
		_ = any10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		v13 := (-any10.(float32))
		_ = v13
		fmt.Print(any10, "\n")
		if func() bool { v, _ := any10.(bool); return v }() {
			panic(fmt.Errorf("wrapped: %w", p18_Err{1, "x"}))
		}
		fmt.Println(p18_S0{F0: -2.25, p18_N0: p18_N0((-2))})
		v8 = []p18_N0{}
		if func() bool { v, _ := any10.(bool); return v }() {
			cnt15 := 0
			fn14 := func(d int) int {
				cnt15 += d
				return cnt15
			}
			a16 := fn14(1)
			a17 := fn14(1)
			fmt.Println("closure", a16, a17, cnt15)
			v9[p18_at(3)] = (uint16(p18_id_int64(1)) - (1 * p18_id_uint16(5)))
		}
		any10 = any(int((-9223372036854775808)))
		any10 = any10.(any)
		var wg19 sync.WaitGroup
		var mu20 sync.Mutex
		acc21 := 0
		for i := 0; i < 1; i++ {
			wg19.Add(1)
			go func(k int) {
				defer wg19.Done()
				mu20.Lock()
				acc21 += k * k
				mu20.Unlock()
			}(i)
		}
		wg19.Wait()
		fmt.Println("acc", acc21)
		L22:
		for i23 := 0; i23 < 2; i23++ {
			if strings.Contains(any10.(string), "l") {
				mv24 := v7.Get
				fmt.Println("method value", mv24())
			}
			if true {
				continue L22
			}
		}
		if false {
			panic(errors.New("12"))
		}
	})
	p18_run("t1", func() {
		v25 := float64(p18_id_int8(126))
		_ = v25
		v26 := p18_S1{F0: map[string]int32(nil), F1: 18446744073709551614}
		_ = v26
		var v27 int = 1
		_ = v27
		var v28 [2][3]int8
		_ = v28
		var any29 any = any(int64((-9223372036854775808)))
		_ = any29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		if func() bool { v, _ := any29.(bool); return v }() {
			panic(errors.New("Go"))
		}
		if (v25 == v25) {
			panic(fmt.Errorf("wrapped: %w", p18_Err{1, "x"}))
		}
		switch (0 - ((-127) ^ p18_id_int8(126))) {
		case 126:
			v28[v27] = [3]int8{(-7)}
			fmt.Println("case", "-3")
		case (-2), (-11):
			err31 = err31
			fmt.Println("case", "hello")
		default:
			fmt.Println("default")
		}
		switch (-(2 * p18_id_int8((-7)))) {
		case 2:
			fmt.Println(int8(2))
			fmt.Println("case", "true")
		case (-128), 10:
			fmt.Println("case", "€")
		case 1:
			fmt.Println("case", "ab cd ef")
			fallthrough
		case 126:
			if ok30 {
				v27 = (((-2) + v27) + v26.Sum())
			}
			fmt.Println("case", "")
		default:
			fmt.Println("default")
		}
		v32 := [][]int8{}
		_ = v32
		fmt.Printf("%#v\n", v28)
		me33 := p18_S1.Sum
		fmt.Println("method expr", me33(v26))
		cnt35 := 0
		fn34 := func(d int) int {
			cnt35 += d
			return cnt35
		}
		a36 := fn34(1)
		a37 := fn34(1)
		fmt.Println("closure", a36, a37, cnt35)
		v38, ok39 := any29.(int)
		fmt.Println("assert", ok39)
		fmt.Println(v38)
		_ = v38
		v28[p18_at(3)] = [3]int8{(-7)}
	})
	p18_run("t2", func() {
		v40 := ("€" + func() string {
			if (p18_N0(9223372036854775806) >= p18_id_p18_N0(p18_N0(2))) {
				return strings.TrimSpace("\xff\xfe")
			}
			return string(rune(p18_id_int32((-1))))
		}())
		_ = v40
		var v41 uint8
		_ = v41
		v42 := map[string]uint16{"-3": 3, "true": 7, "Go": 5, "héllo": 0}
		_ = v42
		v43 := [3]string{}
		_ = v43
		var any44 any = any(int64(p18_id_int64(9223372036854775807)))
		_ = any44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		if p18_f1([1]int64{0}, [1]bool{ok45}, 2) {
			panic("\xff\xfe")
		}
		L47:
		for i48 := 0; i48 < 4; i48++ {
			switch x49 := err46.(type) {
			case p18_Summer:
				fmt.Println("is p18_Summer", x49)
			case error:
				fmt.Println("is error", x49)
			case p18_Getter:
				fmt.Println("is p18_Getter")
				_ = x49
			case nil:
				fmt.Println("nil", x49)
			default:
				fmt.Printf("other %T\n", x49)
			}
			fmt.Println(v41)
			if false {
				continue L47
			}
		}
		var wg51 sync.WaitGroup
		var mu52 sync.Mutex
		acc53 := 0
		for i := 0; i < 2; i++ {
			wg51.Add(1)
			go func(k int) {
				defer wg51.Done()
				mu52.Lock()
				acc53 += k * k
				mu52.Unlock()
			}(i)
		}
		wg51.Wait()
		fmt.Println("acc", acc53)
		res54 := make(chan string, 1)
		go func() { res54 <- string([]int32{0, 10, 100}) }()
		select {
		case v := <-res54:
			fmt.Println("select", v)
		}
		fmt.Println(make(map[int8]uint16))
		v55 := (p18_id_uint(0) << 70)
		_ = v55
		fmt.Printf("%v %#v %t\n", v55, v43, ok45)
		v56, ok57 := v42["x\x00y"]
		fmt.Println("comma-ok", ok57)
		_ = v56
	})
}

// seed 19
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p19_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p19_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p19_N0 int64
func (n p19_N0) Get() int { return int(n) * 2 }
func (n *p19_N0) Inc(d int) { *n += p19_N0(d) }
func (n p19_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p19_Err struct { Code int; Msg string }
func (e p19_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p19_S0 struct {
	F0 float32
	p19_N0
}
func (s p19_S0) Sum() int { return int(s.p19_N0) }
func (s *p19_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p19_S1 struct {
	F0 string
}
func (s p19_S1) Sum() int { return len(s.F0) }
func (s *p19_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p19_S2 struct {
	F0 map[int]uint8
	F1 map[string]int
	*p19_S1
}
func (s p19_S2) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p19_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p19_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p19_S3 struct {
	F0 int
}
func (s p19_S3) Sum() int { return int(s.F0) }
func (s *p19_S3) Set(v int) { s.F0 = int(v) }
type p19_Getter interface { Get() int }
type p19_Summer interface { Sum() int }
type p19_SumSetter interface {
	p19_Summer
	Set(int)
}
func p19_f0(a0 [4]int32) map[uint16]int64 {
	var v1 int = 3
	_ = v1
	var v2 map[uint16]uint = make(map[uint16]uint)
	_ = v2
	var v3 uint32 = (+((4294967294 - p19_id_uint32(1)) * (7 | p19_id_uint32(10))))
	_ = v3
	return map[uint16]int64{0: (-7)}
}
func p19_f1() uint32 {
	v4 := uint64(p19_id_int16((-2)))
	_ = v4
	return (5 &^ p19_id_uint32(4294967295))
}
func p19_f2(a0 uint, a1 string) int32 {
	var v5 int8
	_ = v5
	var v6 int = 9223372036854775807
	_ = v6
	var v7 int32
	_ = v7
	return func() (r rune) {
	for _, c := range ("true" + strings.ToUpper(a1)) {
		r += c
	}
	return
}()
}
func p19_g0(a0 string) (int, error) {
	if !true {
		fmt.Println(p19_N0(7))
	} else {
		a0 = (a0 + "hello")
		if func() bool {
			if true {
				return !true
			}
			return (-0.5 == p19_id_float64(123.456))
		}() {
			a0, a0 = a0, a0
		}
	}
	if strings.Contains(a0, "l") {
		return int(0), p19_Err{5, "bad"}
	}
	return strings.Count(fmt.Sprintf("%#v", [3]int64{10, 6343671356580405438, 0}), ""), nil
}
func p19_g1(a0 bool, a1 p19_Getter, a2 [2]uint8) (int8, error) {
	a0 = func() bool {
		if strings.Contains(`raw\n`, "l") {
			return (a1 == nil)
		}
		return !a0
	}()
	fmt.Print(a2, "\n")
	a2 = a2
	a0 = (p19_S1{} != p19_S1{F0: `raw\n`})
	a2 = [2]uint8{0, 10}
	a2 = [2]uint8{0}
	if (a1 != nil) {
		return int8(0), p19_Err{5, "bad"}
	}
	return 3, nil
}
func p19_id_float64(x float64) float64 { return x }
func p19_id_int(x int) int { return x }
func p19_id_int16(x int16) int16 { return x }
func p19_id_int32(x int32) int32 { return x }
func p19_id_int64(x int64) int64 { return x }
func p19_id_int8(x int8) int8 { return x }
func p19_id_p19_N0(x p19_N0) p19_N0 { return x }
func p19_id_string(x string) string { return x }
func p19_id_uint(x uint) uint { return x }
func p19_id_uint16(x uint16) uint16 { return x }
func p19_id_uint32(x uint32) uint32 { return x }
func p19_id_uint64(x uint64) uint64 { return x }
func p19_id_uint8(x uint8) uint8 { return x }
func p19_main() {
	p19_run("t0", func() {
		var v8 int64 = ((-7) - ((2 | p19_id_int64(3)) << 5))
		_ = v8
		var v9 string
		_ = v9
		var v10 int8 = (-128)
		_ = v10
		v11 := (uint8((10 - v8)) ^ (5 & (5 & p19_id_uint8(255))))
		_ = v11
		var any12 any = any(p19_N0((-6)))
		_ = any12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		switch x15 := any12.(type) {
		case p19_S0:
			fmt.Println("is p19_S0", x15)
		case *p19_S0:
			fmt.Println("is *p19_S0", x15)
		case *p19_S1:
			fmt.Println("is *p19_S1", x15)
		case nil:
			fmt.Println("nil", x15)
		default:
			fmt.Printf("other %T\n", x15)
		}
		L16:
		for k17, e18 := range v9 {
			_, _ = k17, e18
			v19 := [3]uint16{10}
			_ = v19
			switch x20 := any12.(type) {
			case *p19_S0:
				fmt.Println("is *p19_S0", x20)
			default:
				fmt.Printf("other %T\n", x20)
			}
			if (ok13 && ok13) {
				panic(errors.New("€"))
			}
			if true {
				continue L16
			}
		}
		L21:
		for i22 := 0; i22 < 2; i22++ {
			if any12.(bool) {
				continue 
			}
			if true {
			} else {
				fmt.Printf("%v\n", any12)
				v11 ^= uint8((1 * p19_id_uint(10)))
			}
			if true {
				continue L21
			}
		}
		ok13 = ok13
		v11 *= (10 &^ (v11 &^ 10))
		cnt24 := 0
		fn23 := func(d int) int {
			cnt24 += d
			return cnt24
		}
		a25 := fn23(1)
		a26 := fn23(-2)
		fmt.Println("closure", a25, a26, cnt24)
		fmt.Println(any12, err14, err14)
		v11 = (100 | v11)
		var v27 p19_N0 = (((^p19_id_p19_N0(p19_N0((-9223372036854775807)))) << func() uint { v, _ := any12.(uint); return v }()) * p19_N0(100))
		_ = v27
	})
	p19_run("t1", func() {
		var v28 uint8 = 5
		_ = v28
		v29 := map[uint16][3]uint8{65534: [3]uint8{}, 0: [3]uint8{v28, v28, 0}, 3: [3]uint8{}, 1: [3]uint8{v28, v28, 0}}
		_ = v29
		var v30 []p19_SumSetter
		_ = v30
		v31 := map[int8][2]bool{100: [2]bool{false}, 126: [2]bool{}}
		_ = v31
		var v32 float32 = 0.1
		_ = v32
		var any33 any = any(p19_S1{F0: "héllo"})
		_ = any33
		var iv34 p19_SumSetter = p19_SumSetter(&p19_S3{F0: (-1)})
		_ = iv34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		iv34.Set(int(p19_id_uint64(2)))
		fmt.Println("sum", iv34.Sum())
		v30[p19_id_int(2)] = p19_SumSetter(&p19_S3{F0: 2})
		v37, err38 := p19_g0(p19_id_string(("\u00e9t\u00e9" + "héllo"))[0:])
		if err38 != nil {
			fmt.Println("error:", err38)
		}
		_ = v37
		v39 := func() p19_N0 {
			if false {
				return p19_N0(func() uint8 { v, _ := any33.(uint8); return v }())
			}
			return func() p19_N0 { v, _ := any33.(p19_N0); return v }()
		}()
		_ = v39
		any33 = any(len(map[string]int{"hello": (-9223372036854775807), "Go": (-6516382143827339979), "": 0, "ab cd ef": 10}))
		v40, err41 := p19_g1((any33 == any33), p19_Getter(p19_S0{F0: -0.5, p19_N0: p19_N0(9223372036854775806)}), [2]uint8{v28, 0})
		if err41 != nil {
			fmt.Println("error:", err41)
		}
		_ = v40
		if ok35 {
			panic("-3")
		}
	})
	p19_run("t2", func() {
		var v42 uint8
		_ = v42
		v43 := func() uint16 {
			if !strings.Contains(`raw\n`, "l") {
				return uint16(p19_f2(18446744073709551614, ""))
			}
			return 65535
		}()
		_ = v43
		v44 := int64(((p19_id_int64(0) << 6) % int64(p19_id_int16(32766))))
		_ = v44
		v45 := uint64((+v42))
		_ = v45
		var v46 uint32 = uint32(p19_id_uint32(10))
		_ = v46
		var any47 any = any((127 % p19_id_int8(127)))
		_ = any47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		var v50 p19_S1 = func() p19_S1 {
			if (any47 == any(p19_S3{})) {
				return p19_S1{}
			}
			return p19_S1{F0: ""}
		}()
		_ = v50
		any47 = any(p19_N0(p19_id_int16((-20405))))
		v51, ok52 := err49.(error)
		fmt.Println("assert", ok52)
		fmt.Println(v51)
		_ = v51
	})
	p19_run("t3", func() {
		var v53 uint16
		_ = v53
		var v54 map[string][]uint8
		_ = v54
		v55 := float64(((+p19_id_int(1)) + int(p19_id_int16(10))))
		_ = v55
		v56 := uint(p19_id_int32((-2)))
		_ = v56
		var v57 []uint8 = append(make([]uint8, 4, 5), 2)[1:4][1:4]
		_ = v57
		var any58 any = any(map[string]int{"a\tb": (-2), "a": (-5599989390622603828)})
		_ = any58
		var iv59 p19_Summer = p19_Summer(p19_S3{})
		_ = iv59
		ok60 := false
		_ = ok60
		var err61 error
		_ = err61
		var wg63 sync.WaitGroup
		var mu64 sync.Mutex
		acc65 := 0
		for i := 0; i < 2; i++ {
			wg63.Add(1)
			go func(k int) {
				defer wg63.Done()
				mu64.Lock()
				acc65 += k * k
				mu64.Unlock()
			}(i)
		}
		wg63.Wait()
		fmt.Println("acc", acc65)
		switch func() int {
			if false {
				return func() int { v, _ := any58.(int); return v }()
			}
			return (2 * p19_id_int(100))
		}() {
		case (-1):
			switch "héllo" {
			case "12":
				ok60 = func() bool {
					if false {
						return ok60
					}
					return !ok60
				}()
				v66, err67 := p19_g0(strconv.Quote(("日本語" + "héllo")))
				if err67 != nil {
					fmt.Println("error:", err67)
				}
				_ = v66
				fmt.Println("case", "€")
			case "true", "hello":
				fmt.Println("case", "12")
			default:
				fmt.Println("default")
			}
			switch x68 := any58.(type) {
			case error:
				fmt.Println("is error", x68)
			case []int:
				fmt.Println("is []int", x68)
			case p19_S2:
				fmt.Println("is p19_S2")
				_ = x68
			case p19_SumSetter:
				fmt.Println("is p19_SumSetter")
				_ = x68
			default:
				fmt.Printf("other %T\n", x68)
			}
			fmt.Println("case", "héllo")
		case 1:
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
		cnt70 := 0
		fn69 := func(d int) int {
			cnt70 += d
			return cnt70
		}
		a71 := fn69(1)
		a72 := fn69(2)
		fmt.Println("closure", a71, a72, cnt70)
		switch (int(p19_id_int32((-2))) + 0) {
		case 7:
			var v73 int8
			_ = v73
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		keys74 := make([]string, 0, len(v54))
		for k := range v54 {
			keys74 = append(keys74, k)
		}
		sort.Strings(keys74)
		for _, k := range keys74 {
			fmt.Println(k, v54[k])
		}
		if !any58.(bool) {
			if !any58.(bool) {
				var v75 string
				_ = v75
				v76 := (func() p19_N0 {
					if ok60 {
						return func() p19_N0 { v, _ := any58.(p19_N0); return v }()
					}
					return p19_N0(8)
				}() >> 45)
				_ = v76
			} else {
				cnt78 := 0
				fn77 := func(d int) int {
					cnt78 += d
					return cnt78
				}
				a79 := fn77(1)
				a80 := fn77(-1)
				fmt.Println("closure", a79, a80, cnt78)
			}
			switch x81 := any58.(type) {
			case p19_S3:
				fmt.Println("is p19_S3", x81)
			case error:
				fmt.Println("is error", x81)
			case *p19_S1:
				fmt.Println("is *p19_S1", x81)
			case nil:
				fmt.Println("nil", x81)
			default:
				fmt.Printf("other %T\n", x81)
			}
			var v82 p19_S2 = p19_S2{}
			_ = v82
		} else {
			dst83 := make([]uint8, 3)
			fmt.Println("copied", copy(dst83, v57))
			_ = dst83
			if (ok60 || ok60) {
				panic("\u00e9t\u00e9")
			}
		}
		var v84 p19_SumSetter
		_ = v84
		var v85 string
		_ = v85
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
}

// seed 20
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p20_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p20_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p20_N0 uint8
func (n p20_N0) Get() int { return int(n) * 2 }
func (n *p20_N0) Inc(d int) { *n += p20_N0(d) }
func (n p20_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p20_Err struct { Code int; Msg string }
func (e p20_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p20_S0 struct {
	F0 int
	F1 int16
	F2 string
	p20_N0
}
func (s p20_S0) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p20_S0) Set(v int) { s.F0 = int(v) }
type p20_S1 struct {
	F0 string
	p20_N0
}
func (s p20_S1) Sum() int { return len(s.F0) + int(s.p20_N0) }
func (s *p20_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p20_S2 struct {
	F0 uint8
	F1 p20_S0
	p20_N0
}
func (s p20_S2) Sum() int { return int(s.F0) + int(s.p20_N0) }
func (s *p20_S2) Set(v int) { s.F0 = uint8(v) }
func (s p20_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p20_Getter interface { Get() int }
type p20_Summer interface { Sum() int }
type p20_SumSetter interface {
	p20_Summer
	Set(int)
}
func p20_f0(a0 []int32, a1 p20_SumSetter) [2]int8 {
	return [2]int8{(-127), 126}
}
func p20_f1(a0 int32) []int {
	var v1 int8
	_ = v1
	var v2 uint16
	_ = v2
	return make([]int, 2, 5)[0:2]
}
func p20_f2(a0 uint64) int32 {
	return func() int32 {
	if ((false || true) && true) {
		return (-int32(p20_id_int16(1)))
	}
	return ((p20_id_int32(5) >> 0) >> uint64(p20_id_int64(1)))
}()
}
func p20_g0() {
	var v3 uint16 = (2 * p20_id_uint16(7))
	_ = v3
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(2)
	fmt.Println("closure", a6, a7, cnt5)
}
func p20_id_float32(x float32) float32 { return x }
func p20_id_float64(x float64) float64 { return x }
func p20_id_int(x int) int { return x }
func p20_id_int16(x int16) int16 { return x }
func p20_id_int32(x int32) int32 { return x }
func p20_id_int64(x int64) int64 { return x }
func p20_id_int8(x int8) int8 { return x }
func p20_id_p20_N0(x p20_N0) p20_N0 { return x }
func p20_id_string(x string) string { return x }
func p20_id_uint(x uint) uint { return x }
func p20_id_uint16(x uint16) uint16 { return x }
func p20_id_uint32(x uint32) uint32 { return x }
func p20_id_uint64(x uint64) uint64 { return x }
func p20_main() {
	p20_run("t0", func() {
		v8 := p20_S0{F0: (-9223372036854775808), F2: "日本語", p20_N0: p20_N0(1)}
		_ = v8
		v9 := uint8(p20_id_uint16(0))
		_ = v9
		var v10 p20_S0 = v8
		_ = v10
		var v11 [3]uint32 = func() [3]uint32 {
			if true {
				return [3]uint32{}
			}
			return [3]uint32{0, 1, 10}
		}()
		_ = v11
		var any12 any = any(strings.HasPrefix("ab cd ef", "a"))
		_ = any12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		switch x15 := any12.(type) {
		case p20_Summer:
			fmt.Println("is p20_Summer", x15)
		case error:
			fmt.Println("is error", x15)
		case p20_Err:
			fmt.Println("is p20_Err", x15)
		case nil:
			fmt.Println("nil", x15)
		default:
			fmt.Printf("other %T\n", x15)
		}
		v9 += (5 % func() uint8 { v, _ := any12.(uint8); return v }())
		var v16 int = 0
		_ = v16
		if (float64(1.5) > p20_id_float64(float64(0.0))) {
			panic(p20_N0(2))
		}
		switch x17 := err14.(type) {
		case p20_Err:
			fmt.Println("is p20_Err", x17)
		default:
			fmt.Printf("other %T\n", x17)
		}
		any12 = any(map[string]float32(nil))
	})
	p20_run("t1", func() {
		v18 := [3]uint8{254, 0}
		_ = v18
		v19 := func() p20_S0 {
			if (string([]uint8{7, 10}) < ("日本語" + "\u00e9t\u00e9")) {
				return p20_S0{F0: (-7), F2: "-3"}
			}
			return p20_S0{F0: (-1), F1: 32766, p20_N0: p20_N0(0)}
		}()
		_ = v19
		var any20 any = any((1e-7 + p20_id_float32(float32(0.0))))
		_ = any20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		p20_g0()
		if true {
			panic(p20_Err{8, "hello"})
		}
		switch x23 := any20.(type) {
		case p20_S2:
			fmt.Println("is p20_S2", x23)
		default:
			fmt.Printf("other %T\n", x23)
		}
		any20 = any(p20_N0(7))
	})
	p20_run("t2", func() {
		v24 := p20_S2{F0: 0}
		_ = v24
		var v25 p20_S2
		_ = v25
		v26 := [1]int16{(-1)}
		_ = v26
		var any27 any = any(p20_S1{F0: "12", p20_N0: p20_N0(100)})
		_ = any27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		fmt.Printf("%T\n", v24)
		v24.F0, v24.F0 = v24.F0, v24.F0
		v30 := [1]p20_S0{p20_S0{p20_N0: p20_N0(10)}}
		_ = v30
		err29 = error(p20_Err{})
		any27 = any([]uint16{1, 0})
		ok28 = (func() p20_S1 { v, _ := any27.(p20_S1); return v }() == p20_S1{F0: "日本語", p20_N0: p20_N0(1)})
	})
	p20_run("t3", func() {
		var v31 int16 = (0 / p20_id_int16((-16120)))
		_ = v31
		v32 := p20_S0{F0: 10, F1: 13667, F2: "a", p20_N0: p20_N0(0)}
		_ = v32
		v33 := []uint{5}
		_ = v33
		v34 := fmt.Sprintf("%T", (p20_id_int16(0) >> uint64(p20_id_uint32(0))))
		_ = v34
		var any35 any = any(float32(p20_id_int64(7)))
		_ = any35
		var iv36 p20_Getter = p20_Getter(func() *p20_N0 { v := p20_N0(0); return &v }())
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		for i39 := 0; i39 < 2; i39++ {
			v32 = v32
			p20_g0()
		}
		v32.Set(v32.Sum())
		p20_g0()
		cnt41 := 0
		fn40 := func(d int) int {
			cnt41 += d
			return cnt41
		}
		a42 := fn40(1)
		a43 := fn40(1)
		fmt.Println("closure", a42, a43, cnt41)
		L44:
		for c45 := 2; ; c45-- {
			if c45 <= 0 {
				break
			}
			iv36, iv36 = iv36, iv36
			v46, ok47 := any35.(int)
			fmt.Println("assert", ok47)
			fmt.Println(v46)
			_ = v46
			if false {
				continue L44
			}
		}
		cnt41 *= (1 - (cnt41 - 3))
		var v48 uint64
		_ = v48
		var v49 [4][4]int8
		_ = v49
		v50 := []map[int8]string{map[int8]string{}, map[int8]string{}}
		_ = v50
		p20_g0()
		switch func() int8 {
			if ok37 {
				return func() int8 { v, _ := any35.(int8); return v }()
			}
			return 2
		}() {
		case 5, (-128):
			fmt.Println("case", "\u00e9t\u00e9")
		case 10:
			fmt.Println("case", "-3")
		case (-2):
			for k51, e52 := range v33 {
				_, _ = k51, e52
				me53 := p20_S0.Sum
				fmt.Println("method expr", me53(v32))
				v54 := []int16{v31}
				_ = v54
				var v55 p20_N0 = (p20_N0(110) % ((p20_N0(100) - p20_id_p20_N0(p20_N0(255))) - p20_N0(p20_id_uint32(3))))
				_ = v55
			}
			fmt.Println("case", "ab cd ef")
		default:
			fmt.Println("default")
		}
		v48 |= (p20_id_uint64(6252582305679818281) >> (1 ^ p20_id_uint(100)))
	})
}

func main() {
	p11_main()
	p12_main()
	p13_main()
	p14_main()
	p15_main()
	p16_main()
	p17_main()
	p18_main()
	p19_main()
	p20_main()
}
