// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 61 to 70), run one after another.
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

// seed 61
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p61_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p61_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p61_N0 int32
func (n p61_N0) Get() int { return int(n) * 9 }
func (n *p61_N0) Inc(d int) { *n += p61_N0(d) }
func (n p61_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p61_N1 int32
func (n p61_N1) Get() int { return int(n) * 6 }
func (n *p61_N1) Inc(d int) { *n += p61_N1(d) }
func (n p61_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p61_Err struct { Code int; Msg string }
func (e p61_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p61_S0 struct {
	F0 map[int]string
	F1 int
	p61_N0
}
func (s p61_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p61_N0) }
func (s *p61_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p61_S1 struct {
	F0 map[string]uint
	p61_N1
}
func (s p61_S1) Sum() int { return len(s.F0) + int(s.p61_N1) }
func (s *p61_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p61_S2 struct {
	F0 [3]string
	p61_S0
}
func (s p61_S2) Sum() int { return len(s.F0) }
func (s *p61_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p61_Getter interface { Get() int }
type p61_Summer interface { Sum() int }
type p61_SumSetter interface {
	p61_Summer
	Set(int)
}
func p61_f0(a0 uint16, a1 int8) p61_N1 {
	return ((p61_N1(p61_id_uint8(0)) - p61_N1(2147483647)) % p61_N1(3))
}
func p61_f1(a0 p61_S2, a1 int) string {
	v1 := [2]map[bool]int{}
	_ = v1
	return (fmt.Sprintf("%v|%+v", uint8(p61_id_uint16(0)), uint8(p61_id_uint16(0))) + "a\tb")
}
func p61_g0(a0 int64, a1 p61_S0, a2 map[string]string) (int16, error) {
	a1 = a1
	if true {
		keys2 := make([]string, 0, len(a2))
		for k := range a2 {
			keys2 = append(keys2, k)
		}
		sort.Strings(keys2)
		for _, k := range keys2 {
			fmt.Println(k, a2[k])
		}
	} else {
		switch ((-1) & (+p61_id_int8((-1)))) {
		case 7, 126:
			a1.Set(((-9223372036854775808) + p61_id_int(2)))
			fmt.Println("case", "-3")
		case 5:
			fmt.Println("case", "a")
			fallthrough
		default:
			fmt.Println("default")
		}
	}
	var v3 p61_N0 = (func() p61_N0 {
		if false {
			return p61_N0((-2))
		}
		return p61_N0((-7))
	}() ^ a1.p61_N0)
	_ = v3
	if true {
		return int16(0), p61_Err{6, "bad"}
	}
	return (-2), nil
}
func p61_g1(a0 [3]uint8, a1 p61_N1, a2 int16) (uint16, error) {
	_, _ = p61_g0(2, p61_S0{F1: 5}, map[string]string{"a": "ab cd ef", "": "日本語", "héllo": "\xff\xfe", "ab cd ef": "a"})
	mv4 := a1.Get
	fmt.Println("method value", mv4())
	if true {
		cnt6 := 0
		fn5 := func(d int) int {
			cnt6 += d
			return cnt6
		}
		a7 := fn5(1)
		a8 := fn5(-3)
		fmt.Println("closure", a7, a8, cnt6)
	} else {
		if strings.Contains("-3", "l") {
			me9 := p61_N1.Get
			fmt.Println("method expr", me9(a1))
			a0 = a0
			a1 &= (a1 - p61_N1(424782212))
		}
	}
	if strings.HasPrefix("\u00e9t\u00e9", "a") {
		return uint16(0), p61_Err{6, "bad"}
	}
	return 0, nil
}
func p61_id_int(x int) int { return x }
func p61_id_int32(x int32) int32 { return x }
func p61_id_int8(x int8) int8 { return x }
func p61_id_uint16(x uint16) uint16 { return x }
func p61_id_uint8(x uint8) uint8 { return x }
func p61_main() {
	p61_run("t0", func() {
		var v10 string = "ab cd ef"
		_ = v10
		v11 := [2]float64{1.5, float64(7.0)}
		_ = v11
		var v12 [3]int16 = [3]int16{32767, 2, (-12219)}
		_ = v12
		var v13 p61_N1 = p61_N1(7)
		_ = v13
		var any14 any = any((v13 - v13))
		_ = any14
		var iv15 p61_Getter = p61_Getter(func() *p61_N0 { v := p61_N0(3); return &v }())
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		v12 = any14.([3]int16)
		fmt.Println(int64(p61_id_int32(100)))
	})
	p61_run("t1", func() {
		var v18 int = (-7)
		_ = v18
		var v19 p61_N0 = p61_N0(5)
		_ = v19
		var any20 any = any(string(rune(p61_id_int32(7))))
		_ = any20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		any20 = any(p61_S1{p61_N1: p61_N1(16)})
		L23:
		for c24 := 2; ; c24-- {
			if c24 <= 0 {
				break
			}
			fmt.Println(c24, ok21)
			if false {
				continue L23
			}
		}
		_, _ = p61_g1([3]uint8{5, 10, 7}, (-func() p61_N1 { v, _ := any20.(p61_N1); return v }()), int16(p61_id_int32(3)))
		ok21 = strings.Contains(strings.Repeat("\u00e9t\u00e9", 2), "l")
		any20 = any20
		fmt.Println(((-p61_id_int32(2147483646)) &^ 2147483646))
		mv25 := v19.Get
		fmt.Println("method value", mv25())
		var v26 uint16 = 65534
		_ = v26
		var v27 [2]int64 = [2]int64{}
		_ = v27
	})
}

// seed 62
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p62_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p62_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p62_N0 int
func (n p62_N0) Get() int { return int(n) * 4 }
func (n *p62_N0) Inc(d int) { *n += p62_N0(d) }
func (n p62_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p62_Err struct { Code int; Msg string }
func (e p62_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p62_S0 struct {
	F0 int16
	F1 uint32
}
func (s p62_S0) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p62_S0) Set(v int) { s.F0 = int16(v) }
func (s p62_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p62_S1 struct {
	F0 float64
	p62_S0
}
func (s p62_S1) Sum() int { return 0 }
func (s *p62_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p62_S2 struct {
	F0 int16
	F1 int
	F2 p62_S1
}
func (s p62_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p62_S2) Set(v int) { s.F0 = int16(v) }
type p62_Getter interface { Get() int }
type p62_Summer interface { Sum() int }
type p62_SumSetter interface {
	p62_Summer
	Set(int)
}
func p62_f0(a0 p62_N0, a1 uint64) p62_S0 {
	v1 := (p62_id_int((-9223372036854775807)) << ((127 * p62_id_int8(14)) + 3))
	_ = v1
	var v2 int64 = 100
	_ = v2
	return p62_S0{}
}
func p62_f1(a0 int, a1 string, a2 map[int]float32) [3]uint {
	return [3]uint{2}
}
func p62_f2() uint64 {
	v3 := p62_SumSetter(&p62_S0{F0: 10, F1: 0})
	_ = v3
	v4 := p62_S0{}
	_ = v4
	var v5 error = error(nil)
	_ = v5
	return (5 &^ p62_id_uint64(1))
}
func p62_g0(a0 p62_S2, a1 int, a2 string) (float64, error) {
	var v6 int = a1
	_ = v6
	var v7 uint = 10
	_ = v7
	if !false {
		return float64(0), p62_Err{2, "bad"}
	}
	return ((0.0 / p62_id_float64(float64(0.0))) * (-p62_id_float64(float64(-0.5)))), nil
}
func p62_id_float32(x float32) float32 { return x }
func p62_id_float64(x float64) float64 { return x }
func p62_id_int(x int) int { return x }
func p62_id_int32(x int32) int32 { return x }
func p62_id_int64(x int64) int64 { return x }
func p62_id_int8(x int8) int8 { return x }
func p62_id_p62_N0(x p62_N0) p62_N0 { return x }
func p62_id_uint(x uint) uint { return x }
func p62_id_uint32(x uint32) uint32 { return x }
func p62_id_uint64(x uint64) uint64 { return x }
func p62_main() {
	p62_run("t0", func() {
		var v8 p62_N0 = p62_N0(0)
		_ = v8
		v9 := (+((p62_N0((-1)) & v8) & (v8 + v8)))
		_ = v9
		v10 := [1]uint16{0}
		_ = v10
		var v11 uint32 = (+p62_id_uint32(3))
		_ = v11
		var v12 p62_N0 = (((v8 - v8) >> 32) * ((^p62_id_p62_N0(p62_N0(0))) % (v9 % p62_N0(1))))
		_ = v12
		var any13 any = any(v9.Get())
		_ = any13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		fmt.Printf("%T\n", v12)
		v11 <<= 6
		println(v9)
		v10 = [1]uint16{}
		v11 = func() uint32 {
			if true {
				return v11
			}
			return v11
		}()
		_, _ = p62_g0(p62_S2{F0: 7, F1: 2}, (-2), (func() string { v, _ := any13.(string); return v }() + fmt.Sprintf("%#v", make(map[bool]string))))
		v16 := map[int8]string{(-6): "\xff\xfe", (-1): "true"}
		_ = v16
		err15 = func() error {
			if func() bool { v, _ := any13.(bool); return v }() {
				return error(p62_Err{Code: 3, Msg: "-3"})
			}
			return error(p62_Err{Code: 100})
		}()
		switch (v16[2] + "日本語") {
		case "a":
			err15 = error(p62_Err{Code: (-1), Msg: "hello"})
			fmt.Println("case", "héllo")
		case "ab cd ef":
			fmt.Println("case", "héllo")
		case "\u00e9t\u00e9", "-3":
			cnt18 := 0
			fn17 := func(d int) int {
				cnt18 += d
				return cnt18
			}
			a19 := fn17(1)
			a20 := fn17(-1)
			fmt.Println("closure", a19, a20, cnt18)
			v9 = p62_N0(3)
			fmt.Println("case", "true")
			fallthrough
		default:
			fmt.Println("default")
		}
	})
	p62_run("t1", func() {
		v21 := int(func() int32 {
			if strings.HasPrefix("x\x00y", "a") {
				return 2147483646
			}
			return (^p62_id_int32(1))
		}())
		_ = v21
		var v22 map[uint16]float32
		_ = v22
		var any23 any = any(float32(p62_id_float64(float64(-0.5))))
		_ = any23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		L26:
		for i27 := 0; i27 < 3; i27++ {
			fmt.Println(int((p62_id_uint(10) >> 1)))
			v28 := "a\tb"[((-9223372036854775808) % v21)]
			_ = v28
			v22 = v22
			if false {
				continue L26
			}
		}
		switch "日本語" {
		case "ab cd ef", "true":
			fmt.Println("case", "")
		case "héllo":
			v22[100] = (-p62_id_float32(float32(0.0)))
			ok24 = func() bool { v, _ := any23.(bool); return v }()
			fmt.Println("case", `raw\n`)
			fallthrough
		default:
			fmt.Println("default")
		}
		if strings.Contains("a\tb", "l") {
			panic("héllo")
		}
		fmt.Printf("%T\n", any23)
		defer fmt.Println("deferred arg", any23)
		defer func() {
			fmt.Println("deferred closure", any23)
		}()
		fmt.Println(((p62_N0(7) % p62_id_p62_N0(p62_N0(5))) * (^p62_id_p62_N0(p62_N0(0)))))
		if func() bool { v, _ := any23.(bool); return v }() {
			panic("ab cd ef")
		}
		v22 = func() map[uint16]float32 {
			if any23.(bool) {
				return v22
			}
			return make(map[uint16]float32)
		}()
		if (p62_S1{p62_S0: p62_S0{F0: 1, F1: 3}} == p62_S1{}) {
			n31 := 0
			for range v22 {
				n31++
			}
			fmt.Println("len", n31)
			for k29 := range v22 {
				_ = k29
			}
		} else {
			var v32 int = 2
			_ = v32
		}
		for c33 := 3; ; c33-- {
			if c33 <= 0 {
				break
			}
			v34, err35 := p62_g0(p62_S2{F0: 5, F1: (-7), F2: p62_S1{p62_S0: p62_S0{F1: 2}}}, 9223372036854775807, strings.Join(strings.Fields(string(rune(p62_id_int32(5)))), ","))
			if err35 != nil {
				fmt.Println("error:", err35)
			}
			_ = v34
			fmt.Println(v22, v34, err35)
			cnt37 := 0
			fn36 := func(d int) int {
				cnt37 += d
				return cnt37
			}
			a38 := fn36(1)
			a39 := fn36(-2)
			fmt.Println("closure", a38, a39, cnt37)
		}
		v22, v22 = v22, v22
	})
	p62_run("t2", func() {
		v40 := string([]uint8{0, 1})
		_ = v40
		v41 := (p62_N0(9223372036854775806) % ((p62_N0(5) * p62_id_p62_N0(p62_N0((-2)))) / (p62_N0(8) ^ p62_id_p62_N0(p62_N0((-9223372036854775807))))))
		_ = v41
		v42 := [1][2]int16{}
		_ = v42
		v43 := p62_Getter((v41 >> 23))
		_ = v43
		var any44 any = any((-2.25 - p62_id_float64(1e10)))
		_ = any44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		any44 = any(p62_S1{F0: 1.5, p62_S0: p62_S0{F0: 32767, F1: 1}})
		ch47 := make(chan string)
		go func() {
			defer close(ch47)
			for i := 0; i < 1; i++ {
				ch47 <- strings.TrimSpace(v40)
			}
		}()
		for x48 := range ch47 {
			fmt.Println("recv", x48)
		}
		switch x49 := any44.(type) {
		case int:
			fmt.Println("is int", x49)
		case float64:
			fmt.Println("is float64", x49)
		case nil:
			fmt.Println("nil", x49)
		default:
			fmt.Printf("other %T\n", x49)
		}
		v42 = v42
		cnt51 := 0
		fn50 := func(d int) int {
			cnt51 += d
			return cnt51
		}
		a52 := fn50(1)
		a53 := fn50(0)
		fmt.Println("closure", a52, a53, cnt51)
		fmt.Println((any44.(p62_N0) ^ v41))
		cnt55 := 0
		fn54 := func(d int) int {
			cnt55 += d
			return cnt55
		}
		a56 := fn54(1)
		a57 := fn54(0)
		fmt.Println("closure", a56, a57, cnt55)
	})
	p62_run("t3", func() {
		v58 := float32((((-13) ^ p62_id_int(100)) - strings.Count("héllo", "é")))
		_ = v58
		var v59 int8 = int8(p62_id_uint64(0))
		_ = v59
		var v60 p62_N0 = func() p62_N0 {
			if strings.HasPrefix(strconv.Itoa(2), "a") {
				return p62_N0(100)
			}
			return ((p62_N0((-9223372036854775808)) ^ p62_id_p62_N0(p62_N0(2))) / p62_N0(10))
		}()
		_ = v60
		var any61 any = any((v60 >> 49))
		_ = any61
		ok62 := false
		_ = ok62
		var err63 error
		_ = err63
		fmt.Printf("%8.2f %+v\n", v58, err63)
		switch strings.Count(("-3" + "日本語"), "é") {
		case 9223372036854775806:
			ok62 = func() bool { v, _ := any61.(bool); return v }()
			fmt.Println("case", "\u00e9t\u00e9")
		case (-9223372036854775807), 0:
			v60 = func() p62_N0 { v, _ := any61.(p62_N0); return v }()
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		if ((float64(1e-7) * p62_id_float64(1.5)) > (float64(7.0) + p62_id_float64(float64(7.0)))) {
			switch 3 {
			case 100, 0:
				fmt.Println("case", "\xff\xfe")
			default:
				fmt.Println("default")
			}
		}
		cnt65 := 0
		fn64 := func(d int) int {
			cnt65 += d
			return cnt65
		}
		a66 := fn64(1)
		a67 := fn64(-2)
		fmt.Println("closure", a66, a67, cnt65)
	})
}

// seed 63
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p63_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p63_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p63_N0 string
func (n p63_N0) Get() int { return len(n) * 5 }
func (n *p63_N0) Inc(d int) { *n += p63_N0(fmt.Sprint(d)) }
func (n p63_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p63_N1 uint8
func (n p63_N1) Get() int { return int(n) * 8 }
func (n *p63_N1) Inc(d int) { *n += p63_N1(d) }
func (n p63_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p63_Err struct { Code int; Msg string }
func (e p63_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p63_S0 struct {
	F0 int16
	p63_N0
}
func (s p63_S0) Sum() int { return int(s.F0) + len(s.p63_N0) }
func (s *p63_S0) Set(v int) { s.F0 = int16(v) }
func (s p63_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p63_S1 struct {
	F0 int16
	F1 int64
	F2 uint32
	p63_N0
}
func (s p63_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p63_S1) Set(v int) { s.F0 = int16(v) }
type p63_S2 struct {
	F0 [2]int
	F1 string
	F2 p63_N0
	p63_N0
}
func (s p63_S2) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p63_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p63_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p63_S3 struct {
	F0 p63_S0
	F1 uint
	p63_S1
}
func (s p63_S3) Sum() int { return int(s.F1) }
func (s *p63_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p63_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p63_Getter interface { Get() int }
type p63_Summer interface { Sum() int }
type p63_SumSetter interface {
	p63_Summer
	Set(int)
}
func p63_f0(a0 int, a1 int16) uint16 {
	var v1 map[uint16]int8
	_ = v1
	v2 := ((strings.Count("12", "") * (-9223372036854775808)) << 7)
	_ = v2
	var v3 int8 = (-v1[2])
	_ = v3
	return ((uint16(p63_id_int32((-2147483647))) - (7 - p63_id_uint16(10))) * 1)
}
func p63_g0(a0 []bool, a1 uint, a2 int) (int8, error) {
	a1 = ((a1 % a1) * (a1 >> 22))
	fmt.Printf("%x %d %v\n", a2, a1, a2)
	a2 |= strings.Count(("ab cd ef" + "ab cd ef"), "l")
	switch (string(make([]int32, 2, 4)) + string([]int32{})) {
	case "日本語", "12":
		fmt.Println(uint32(0))
		fmt.Println("case", "ab cd ef")
	case "ab cd ef":
		fmt.Println("case", "12")
	case "héllo":
		fmt.Println("case", "true")
	case "", "Go":
		v4 := any(a2)
		_ = v4
		fmt.Println("case", "true")
	default:
		fmt.Println("default")
	}
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
	if true {
		return int8(0), p63_Err{1, "bad"}
	}
	return (-(2 - p63_id_int8(126))), nil
}
func p63_g1(a0 uint16) {
	v5 := p63_SumSetter(&p63_S0{F0: 17, p63_N0: p63_N0("12")})
	_ = v5
	a0 = a0
	for range "Go" {
	}
}
func p63_id_float64(x float64) float64 { return x }
func p63_id_int(x int) int { return x }
func p63_id_int16(x int16) int16 { return x }
func p63_id_int32(x int32) int32 { return x }
func p63_id_int64(x int64) int64 { return x }
func p63_id_int8(x int8) int8 { return x }
func p63_id_p63_N1(x p63_N1) p63_N1 { return x }
func p63_id_uint(x uint) uint { return x }
func p63_id_uint16(x uint16) uint16 { return x }
func p63_id_uint32(x uint32) uint32 { return x }
func p63_id_uint64(x uint64) uint64 { return x }
func p63_main() {
	p63_run("t0", func() {
		var v6 p63_N0
		_ = v6
		var v7 int16 = 1
		_ = v7
		v8 := [4]int64{10, (-9223372036854775807)}
		_ = v8
		var any9 any = any((-p63_id_float64(1e10)))
		_ = any9
		var iv10 p63_Summer = p63_Summer(&p63_S3{F1: 3, p63_S1: p63_S1{F1: (-7), F2: 540698736}})
		_ = iv10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		var wg14 sync.WaitGroup
		var mu15 sync.Mutex
		acc16 := 0
		for i := 0; i < 4; i++ {
			wg14.Add(1)
			go func(k int) {
				defer wg14.Done()
				mu15.Lock()
				acc16 += k * k
				mu15.Unlock()
			}(i)
		}
		wg14.Wait()
		fmt.Println("acc", acc16)
		v17 := map[int8]map[int]uint32{(-127): make(map[int]uint32)}
		_ = v17
		v18 := fmt.Sprintf("%#v", uint32(10))
		_ = v18
		v8 = [4]int64{100, 7}
		switch x19 := iv10.(type) {
		case p63_SumSetter:
			fmt.Println("is p63_SumSetter", x19)
		case *p63_S2:
			fmt.Println("is *p63_S2", x19)
		case nil:
			fmt.Println("nil", x19)
		default:
			fmt.Printf("other %T\n", x19)
		}
	})
	p63_run("t1", func() {
		var v20 p63_N1 = p63_N1(7)
		_ = v20
		v21 := p63_S1{F0: 1, F2: 100, p63_N0: p63_N0("héllo")}
		_ = v21
		var v22 uint = ((+(0 + p63_id_uint(0))) >> func() int64 {
			if strings.Contains("a", "l") {
				return (9223372036854775806 &^ p63_id_int64((-9223372036854775807)))
			}
			return 3
		}())
		_ = v22
		var v23 p63_N0 = p63_N0("\u00e9t\u00e9")
		_ = v23
		var any24 any = any(v20)
		_ = any24
		var iv25 p63_Getter = p63_Getter(v21.p63_N0)
		_ = iv25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		p63_g1(1)
		for k28, e29 := range v23 {
			_, _ = k28, e29
			var v30 int32
			_ = v30
			me31 := p63_N0.Get
			fmt.Println("method expr", me31(v23))
			any24 = any24.(any)
		}
		v32 := (7 * func() int {
			if any24.(bool) {
				return (-p63_id_int((-15)))
			}
			return (^p63_id_int(1))
		}())
		_ = v32
		var v33 string = fmt.Sprintf("%v|%+v", ((v22 << v22) << 34), ((v22 << v22) << 34))
		_ = v33
	})
	p63_run("t2", func() {
		v34 := map[int8]string{(-1): "a\tb", 18: "héllo", 127: ""}
		_ = v34
		var v35 bool
		_ = v35
		v36 := p63_S1{F1: (-1), F2: 0, p63_N0: p63_N0("")}
		_ = v36
		var v37 p63_N0 = func() p63_N0 {
			if (v34 != nil) {
				return p63_N0(("€" + "hello"))
			}
			return p63_N0(strings.Repeat("", 2))
		}()
		_ = v37
		v38 := func() p63_S2 {
			if true {
				return p63_S2{}
			}
			return p63_S2{F0: [2]int{(-1), 100}, F1: "\xff\xfe"}
		}()
		_ = v38
		var any39 any = any((7 - p63_id_int16((-14))))
		_ = any39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		for c42 := 2; ; c42-- {
			if c42 <= 0 {
				break
			}
			if v35 {
				panic(p63_N1(7))
			}
			v43 := strings.Count(strings.TrimSpace(fmt.Sprintf("%#v", string("ab cd ef"))), "a")
			_ = v43
			v43 <<= 4
			v36.F0, v36.F0 = v36.F0, v36.F0
		}
		v35 = !(any39 == any(int(0)))
		v35 = false
		if (true != ok40) {
			panic("a\tb")
		}
		v36 = p63_S1{F0: (-32767), F2: 4294967295, p63_N0: p63_N0("a")}
		fmt.Printf("%v\n", v36)
	})
	p63_run("t3", func() {
		v44 := p63_N0(fmt.Sprintf("%#v", p63_S1{F0: 1, F1: 5}))
		_ = v44
		var v45 p63_S3
		_ = v45
		v46 := v45.p63_S1
		_ = v46
		v47 := [4][3]int8{}
		_ = v47
		var v48 int = ((1 | (7 + p63_id_int((-7)))) >> ((^p63_id_int64((-9223372036854775807))) * int64(p63_id_uint16(0))))
		_ = v48
		var any49 any = any(map[int8]bool{(-7): false, 2: true, 3: true, (-2): false})
		_ = any49
		var iv50 p63_Getter = p63_Getter(func() *p63_N1 { v := p63_N1(3); return &v }())
		_ = iv50
		ok51 := false
		_ = ok51
		var err52 error
		_ = err52
		ok51 = func() bool {
			if func() bool { v, _ := any49.(bool); return v }() {
				return func() bool { v, _ := any49.(bool); return v }()
			}
			return func() bool { v, _ := any49.(bool); return v }()
		}()
		var v53 uint = 1006633410106477000
		_ = v53
		var v54 int
		_ = v54
		cnt56 := 0
		fn55 := func(d int) int {
			cnt56 += d
			return cnt56
		}
		a57 := fn55(1)
		a58 := fn55(2)
		fmt.Println("closure", a57, a58, cnt56)
		fmt.Println(v48, v44)
		if (any49 == any(float32(float32(1.5)))) {
			v54 <<= 9
		}
		var v59 p63_N1 = (((p63_N1(255) * p63_id_p63_N1(p63_N1(0))) << uint64(p63_id_int8(2))) ^ ((p63_N1(1) & p63_id_p63_N1(p63_N1(77))) << (10 & p63_id_uint32(2))))
		_ = v59
		iv50 = func() p63_Getter {
			if false {
				return iv50
			}
			return iv50
		}()
		ch60 := make(chan string)
		go func() {
			defer close(ch60)
			for i := 0; i < 2; i++ {
				ch60 <- "-3"
			}
		}()
		for x61 := range ch60 {
			fmt.Println("recv", x61)
		}
		v48 = (len(map[string]int{"hello": (-9223372036854775807), "12": 7, "héllo": (-7)}) &^ (-7239763833837603349))
		var v62 uint
		_ = v62
	})
}

// seed 64
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p64_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p64_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p64_N0 int
func (n p64_N0) Get() int { return int(n) * 7 }
func (n *p64_N0) Inc(d int) { *n += p64_N0(d) }
func (n p64_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p64_N1 int64
func (n p64_N1) Get() int { return int(n) * 1 }
func (n *p64_N1) Inc(d int) { *n += p64_N1(d) }
func (n p64_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p64_Err struct { Code int; Msg string }
func (e p64_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p64_S0 struct {
	F0 [2]int64
	F1 int
	p64_N0
}
func (s p64_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p64_N0) }
func (s *p64_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p64_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p64_S1 struct {
	F0 int16
	F1 int16
	F2 uint32
	p64_N0
}
func (s p64_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p64_S1) Set(v int) { s.F0 = int16(v) }
func (s p64_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p64_Getter interface { Get() int }
type p64_Summer interface { Sum() int }
type p64_SumSetter interface {
	p64_Summer
	Set(int)
}
func p64_f0(a0 uint8, a1 int64, a2 p64_N1) p64_N1 {
	var v1 p64_N0 = p64_N0(1)
	_ = v1
	var v2 uint16 = (((p64_id_uint16(5) << 4) * (1 * p64_id_uint16(0))) % 62004)
	_ = v2
	v3 := v1
	_ = v3
	return p64_N1((-7))
}
func p64_g0(a0 map[uint16]string) ([]uint, error) {
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(3)
	fmt.Println("closure", a6, a7, cnt5)
	if false {
		fmt.Println(cnt5, a0)
		cnt9 := 0
		fn8 := func(d int) int {
			cnt9 += d
			return cnt9
		}
		a10 := fn8(1)
		a11 := fn8(-1)
		fmt.Println("closure", a10, a11, cnt9)
	} else {
	}
	cnt13 := 0
	fn12 := func(d int) int {
		cnt13 += d
		return cnt13
	}
	a14 := fn12(1)
	a15 := fn12(0)
	fmt.Println("closure", a14, a15, cnt13)
	var v16 p64_N0 = p64_N0(3)
	_ = v16
	if (a0 == nil) {
		return []uint(nil), p64_Err{4, "bad"}
	}
	return []uint(nil)[1:1], nil
}
func p64_g1(a0 int, a1 uint64, a2 int64) (error, error) {
	fmt.Printf("%x %d\n", a1, a0)
	a1 *= a1
	ch17 := make(chan string)
	go func() {
		defer close(ch17)
		for i := 0; i < 3; i++ {
			ch17 <- fmt.Sprint(a1)
		}
	}()
	for x18 := range ch17 {
		fmt.Println("recv", x18)
	}
	if (true || true) {
		return nil, p64_Err{7, "bad"}
	}
	return error(p64_Err{}), nil
}
func p64_id_int(x int) int { return x }
func p64_id_int32(x int32) int32 { return x }
func p64_id_int64(x int64) int64 { return x }
func p64_id_int8(x int8) int8 { return x }
func p64_id_uint16(x uint16) uint16 { return x }
func p64_id_uint32(x uint32) uint32 { return x }
func p64_id_uint64(x uint64) uint64 { return x }
func p64_id_uint8(x uint8) uint8 { return x }
func p64_main() {
	p64_run("t0", func() {
		v19 := (-strings.Count(string(make([]uint8, 3, 4)), "é"))
		_ = v19
		v20 := (int64((1 - p64_id_uint8(254))) << ((254 & p64_id_uint8(3)) * (0 + p64_id_uint8(0))))
		_ = v20
		v21 := map[uint16]p64_S0{4: p64_S0{F1: (-9223372036854775807), p64_N0: p64_N0(7447945615394145931)}, 10: p64_S0{F0: [2]int64{1}, F1: 5, p64_N0: p64_N0(9223372036854775806)}, 7: p64_S0{F0: [2]int64{v20}, F1: 9223372036854775807, p64_N0: p64_N0(2)}, 0: p64_S0{F0: [2]int64{v20, 9223372036854775807}, F1: 3, p64_N0: p64_N0(0)}}
		_ = v21
		var any22 any = any(map[int]int{100: (-9223372036854775807), (-7): 0, 1: 5})
		_ = any22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		v20 = ((-1) + p64_id_int64((-7)))
		cnt26 := 0
		fn25 := func(d int) int {
			cnt26 += d
			return cnt26
		}
		a27 := fn25(1)
		a28 := fn25(-3)
		fmt.Println("closure", a27, a28, cnt26)
		fmt.Println(v21, v21, any22)
		switch x29 := err24.(type) {
		case p64_Err:
			fmt.Println("is p64_Err", x29)
		default:
			fmt.Printf("other %T\n", x29)
		}
		L30:
		for i31 := 0; i31 < 4; i31++ {
			var v32 p64_N1 = p64_N1(7)
			_ = v32
			v32--
			if ((-128) == p64_id_int8((-127))) {
				panic("Go")
			}
			if true {
				continue L30
			}
		}
		fmt.Printf("%T\n", cnt26)
		cnt34 := 0
		fn33 := func(d int) int {
			cnt34 += d
			return cnt34
		}
		a35 := fn33(1)
		a36 := fn33(3)
		fmt.Println("closure", a35, a36, cnt34)
		any22 = any(strings.Count("日本語", "l"))
		var v37 string
		_ = v37
		fmt.Println(cnt26, v20)
	})
	p64_run("t1", func() {
		var v38 float64 = 7.0
		_ = v38
		v39 := (+((10 - p64_id_uint64(0)) / (5 + p64_id_uint64(2))))
		_ = v39
		var v40 [4]p64_S1
		_ = v40
		var v41 p64_N1 = p64_N1(7)
		_ = v41
		var v42 int = ((^(10 / p64_id_int((-1)))) >> (-p64_id_uint32(4294967294)))
		_ = v42
		var any43 any = any(map[int8]uint32{(-120): 1, (-127): 0})
		_ = any43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		err45 = error(any43.(p64_Err))
		cnt47 := 0
		fn46 := func(d int) int {
			cnt47 += d
			return cnt47
		}
		a48 := fn46(1)
		a49 := fn46(2)
		fmt.Println("closure", a48, a49, cnt47)
		if (!ok44 && any43.(bool)) {
			println(v39)
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		} else {
			defer fmt.Println("deferred arg", err45)
			defer func() {
				fmt.Println("deferred closure", err45)
			}()
		}
		v50 := [][1]uint16{[1]uint16{10}, [1]uint16{2}}
		_ = v50
		L51:
		for i52 := 0; i52 < 0; i52++ {
			v53 := []int64{(-1), 9223372036854775807, 9223372036854775807, 9223372036854775806}
			_ = v53
			for i54 := 0; i54 < 4; i54++ {
				if (v38 <= 0.1) {
					break L51
				}
			}
			v42, v42 = v42, v42
			if false {
				continue L51
			}
		}
		for i55 := 0; i55 < 1; i55++ {
			any43 = any43.(any)
		}
		v38 = float64((p64_id_uint32(4294967294) << 50))
		v39 = v39
		_, _ = p64_g1(strings.Count(func() string { v, _ := any43.(string); return v }(), "l"), 0, int64(p64_id_int32((-2))))
	})
}

// seed 65
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p65_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p65_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p65_N0 uint8
func (n p65_N0) Get() int { return int(n) * 5 }
func (n *p65_N0) Inc(d int) { *n += p65_N0(d) }
func (n p65_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p65_N1 int64
func (n p65_N1) Get() int { return int(n) * 4 }
func (n *p65_N1) Inc(d int) { *n += p65_N1(d) }
func (n p65_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p65_Err struct { Code int; Msg string }
func (e p65_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p65_S0 struct {
	F0 p65_N1
	F1 map[uint16]int16
}
func (s p65_S0) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p65_S0) Set(v int) { s.F0 = p65_N1(v) }
type p65_S1 struct {
	F0 int16
	p65_N0
}
func (s p65_S1) Sum() int { return int(s.F0) + int(s.p65_N0) }
func (s *p65_S1) Set(v int) { s.F0 = int16(v) }
type p65_S2 struct {
	F0 [1]string
	p65_S0
}
func (s p65_S2) Sum() int { return len(s.F0) }
func (s *p65_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p65_Getter interface { Get() int }
type p65_Summer interface { Sum() int }
type p65_SumSetter interface {
	p65_Summer
	Set(int)
}
func p65_f0(a0 int8, a1 []string, a2 string) [3]int {
	return func() [3]int {
	if ((+a0) < (a0 / 2)) {
		return func() [3]int {
	if (a0 > a0) {
		return [3]int{(-2), 6719283708070235753, (-1)}
	}
	return [3]int{5, 2878298825974049775}
}()
	}
	return [3]int{(-7)}
}()
}
func p65_f1() uint32 {
	var v1 bool = strings.HasPrefix("Go", "a")
	_ = v1
	return 0
}
func p65_g0(a0 p65_S1, a1 p65_S0) (float64, error) {
	mv2 := a1.Sum
	fmt.Println("method value", mv2())
	if true {
		return float64(0), p65_Err{5, "bad"}
	}
	return ((float64(123.456) * p65_id_float64(-2.25)) + (123.456 / p65_id_float64(float64(1.5)))), nil
}
func p65_g1(a0 uint, a1 p65_S2) (uint, error) {
	var v3 p65_Getter = p65_Getter(func() *p65_N1 { v := p65_N1((-9223372036854775807)); return &v }())
	_ = v3
	ch4 := make(chan int)
	go func() {
		defer close(ch4)
		for i := 0; i < 1; i++ {
			ch4 <- 3
		}
	}()
	for x5 := range ch4 {
		fmt.Println("recv", x5)
	}
	a1.F1 = map[uint16]int16(nil)
	fmt.Println(a0, a0, a1)
	if true {
		fmt.Println(a0, a1, a1)
		v6, err7 := p65_g0(p65_S1{F0: 2, p65_N0: p65_N0(10)}, p65_S0{F0: p65_N1(10)})
		if err7 != nil {
			fmt.Println("error:", err7)
		}
		_ = v6
		fmt.Println(v6, v6, a0)
	}
	if false {
		return uint(0), p65_Err{3, "bad"}
	}
	return ((a0 + a0) + a0), nil
}
func p65_g2(a0 int64, a1 p65_S0) {
	a1 = p65_S0{F0: p65_N1((-9223372036854775807)), F1: map[uint16]int16{}}
	fmt.Println(a1, a1, a0)
	a1 = a1
	fmt.Println(a0, a1)
	v8 := (+func() int32 {
		if (18446744073709551615 != p65_id_uint64(0)) {
			return 1
		}
		return (-1)
	}())
	_ = v8
	fmt.Printf("%v\n", a0)
}
func p65_id_float64(x float64) float64 { return x }
func p65_id_int(x int) int { return x }
func p65_id_int64(x int64) int64 { return x }
func p65_id_int8(x int8) int8 { return x }
func p65_id_p65_N0(x p65_N0) p65_N0 { return x }
func p65_id_p65_N1(x p65_N1) p65_N1 { return x }
func p65_id_string(x string) string { return x }
func p65_id_uint(x uint) uint { return x }
func p65_id_uint32(x uint32) uint32 { return x }
func p65_id_uint64(x uint64) uint64 { return x }
func p65_id_uint8(x uint8) uint8 { return x }
func p65_main() {
	p65_run("t0", func() {
		v9 := make([]string, 4, 5)
		_ = v9
		var v10 int8 = (-(p65_id_int8(127) >> 2))
		_ = v10
		v11 := map[int8]p65_N1{10: p65_N1(9223372036854775806)}
		_ = v11
		var v12 uint64
		_ = v12
		v13 := p65_Getter(func() *p65_N1 { v := p65_N1(7); return &v }())
		_ = v13
		var any14 any = any(string(`raw\n`))
		_ = any14
		var iv15 p65_SumSetter = p65_SumSetter(&p65_S2{F0: [1]string{}, p65_S0: p65_S0{}})
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		switch x18 := v13.(type) {
		case p65_Summer:
			fmt.Println("is p65_Summer", x18)
		case p65_S1:
			fmt.Println("is p65_S1", x18)
		case nil:
			fmt.Println("nil", x18)
		default:
			fmt.Printf("other %T\n", x18)
		}
		iv15.Set(func() int { v, _ := any14.(int); return v }())
		fmt.Println("sum", iv15.Sum())
		var v19 uint64 = 1
		_ = v19
	})
	p65_run("t1", func() {
		var v20 p65_S1 = p65_S1{F0: (-2), p65_N0: p65_N0(89)}
		_ = v20
		var v21 p65_N0 = p65_N0(5)
		_ = v21
		var v22 string = "a\tb"
		_ = v22
		var v23 map[uint16]string = map[uint16]string(nil)
		_ = v23
		var any24 any = any(map[int]float32{100: 123.456, 3: -2.25, 7: 7.0, 9223372036854775806: float32(3.0)})
		_ = any24
		var iv25 p65_Getter = p65_Getter(any24.(p65_S1))
		_ = iv25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		switch 126 {
		case 127, 0:
			v28 := map[string]map[int]float32{"hello": map[int]float32(nil)}
			_ = v28
			fmt.Println("case", "x\x00y")
		case 3:
			for i29 := 0; i29 < 0; i29++ {
				v30 := p65_S2{p65_S0: p65_S0{}}
				_ = v30
				v30.p65_S0 = p65_S0{F0: p65_N1(1), F1: map[uint16]int16(nil)}
				me31 := p65_N0.Get
				fmt.Println("method expr", me31(v21))
			}
			fmt.Println("case", "héllo")
		case 10:
			cnt33 := 0
			fn32 := func(d int) int {
				cnt33 += d
				return cnt33
			}
			a34 := fn32(1)
			a35 := fn32(-2)
			fmt.Println("closure", a34, a35, cnt33)
			for i36 := 0; i36 < 0; i36++ {
				mv37 := v21.Get
				fmt.Println("method value", mv37())
				v21.Inc(cnt33)
				v21.Inc(v20.Get())
			}
			fmt.Println("case", "\u00e9t\u00e9")
		}
		v21, v21 = v21, v21
		me38 := p65_S1.Sum
		fmt.Println("method expr", me38(v20))
		var v39 uint32 = func() uint32 {
			if (5518765076438938107 <= ((-7) &^ p65_id_int(16))) {
				return uint32((1 ^ p65_id_int64((-9223372036854775808))))
			}
			return ((7 - p65_id_uint32(0)) * 0)
		}()
		_ = v39
		me40 := p65_N0.Get
		fmt.Println("method expr", me40(v21))
	})
	p65_run("t2", func() {
		var v41 uint32 = func() uint32 {
			if ((float64(1e-7) == p65_id_float64(float64(-0.5))) && (false || false)) {
				return func() uint32 {
			if ("x\x00y" > p65_id_string("\xff\xfe")) {
				return 0
			}
			return 0
		}()
			}
			return 0
		}()
		_ = v41
		v42 := func() p65_N1 {
			if strings.Contains(fmt.Sprintf("%#v", []float32{float32(0.0), 0.0, float32(0.0), 7.0}), "l") {
				return p65_N1(1)
			}
			return p65_N1(4309497725108159724)
		}()
		_ = v42
		var any43 any = any(p65_S1{F0: 2, p65_N0: p65_N0(0)})
		_ = any43
		var iv44 p65_Summer = p65_Summer(p65_S0{F0: p65_N1(0)})
		_ = iv44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		switch ((p65_id_int8((-20)) << 9) & (2 + p65_id_int8((-2)))) {
		case 12:
			var v47 uint32 = v41
			_ = v47
			fmt.Println("case", "true")
			fallthrough
		default:
			fmt.Println("default")
		}
		cnt49 := 0
		fn48 := func(d int) int {
			cnt49 += d
			return cnt49
		}
		a50 := fn48(1)
		a51 := fn48(-3)
		fmt.Println("closure", a50, a51, cnt49)
		if !ok45 {
			panic(errors.New("ab cd ef"))
		}
		for i52 := 0; i52 < 3; i52++ {
			err46 = error(p65_Err{Code: 1, Msg: `raw\n`})
		}
		for i53 := 0; i53 < 4; i53++ {
			v41 = 1
			switch 126 {
			case 10, 3:
				fmt.Println("case", `raw\n`)
			case (-15):
				mv54 := v42.Get
				fmt.Println("method value", mv54())
				fmt.Println("case", "-3")
			}
		}
		var v55 int64 = (-9223372036854775807)
		_ = v55
		_, _ = p65_g0(p65_S1{F0: 7}, p65_S0{F0: p65_N1(100), F1: map[uint16]int16{0: (-32768)}})
		cnt49 = ((cnt49 * cnt49) + (cnt49 / 100))
		L56:
		for c57 := 2; ; c57-- {
			if c57 <= 0 {
				break
			}
			switch x58 := any43.(type) {
			case p65_SumSetter:
				fmt.Println("is p65_SumSetter", x58)
			case nil:
				fmt.Println("nil", x58)
			default:
				fmt.Printf("other %T\n", x58)
			}
			var v59 p65_SumSetter
			_ = v59
			if true {
				continue L56
			}
		}
		cnt61 := 0
		fn60 := func(d int) int {
			cnt61 += d
			return cnt61
		}
		a62 := fn60(1)
		a63 := fn60(0)
		fmt.Println("closure", a62, a63, cnt61)
	})
	p65_run("t3", func() {
		v64 := [1][]int16{}
		_ = v64
		v65 := func() p65_N0 {
			if true {
				return (^p65_id_p65_N0(p65_N0(0)))
			}
			return ((p65_N0(254) % p65_id_p65_N0(p65_N0(3))) | p65_N0(1))
		}()
		_ = v65
		var v66 float32 = float32((v65.Get() / 9223372036854775807))
		_ = v66
		var v67 int32 = 1700955991
		_ = v67
		var any68 any = any("-3"[p65_id_int((-1))])
		_ = any68
		var iv69 p65_Getter = p65_Getter(nil)
		_ = iv69
		ok70 := false
		_ = ok70
		var err71 error
		_ = err71
		if (err71 == nil) {
			for c72 := 1; ; c72-- {
				if c72 <= 0 {
					break
				}
				println(v66)
				v73 := func() map[string]map[uint16]float32 {
					if ((p65_N1(3) & p65_id_p65_N1(p65_N1(100))) == p65_N1(p65_id_int64(7))) {
						return func() map[string]map[uint16]float32 {
					if !ok70 {
						return map[string]map[uint16]float32{}
					}
					return map[string]map[uint16]float32(nil)
				}()
					}
					return map[string]map[uint16]float32{"€": map[uint16]float32{0: float32(1.5)}}
				}()
				_ = v73
				fmt.Println(v65)
				var v74 p65_N1 = (p65_N1(100) & ((p65_N1(9223372036854775806) + p65_id_p65_N1(p65_N1(2))) >> (14 - p65_id_uint8(0))))
				_ = v74
			}
			v75 := p65_S0{F1: map[uint16]int16{1: 5, 0: 100, 65535: 32766, 50608: 30059}}
			_ = v75
			fmt.Println(v66)
		}
		for k76, e77 := range v64 {
			_, _ = k76, e77
			if (any68 == any(uint8(5))) {
				mv78 := v65.Get
				fmt.Println("method value", mv78())
				mv79 := v65.Get
				fmt.Println("method value", mv79())
				me80 := p65_N0.Get
				fmt.Println("method expr", me80(v65))
			} else {
				cnt82 := 0
				fn81 := func(d int) int {
					cnt82 += d
					return cnt82
				}
				a83 := fn81(1)
				a84 := fn81(-1)
				fmt.Println("closure", a83, a84, cnt82)
			}
		}
		fmt.Print(any68, "\n")
		ok70 = strings.Contains(string([]int32{v67, v67, 10, 2}), "l")
	})
	p65_run("t4", func() {
		var v85 [][1]uint64 = [][1]uint64(nil)
		_ = v85
		v86 := int(((13849793443449101141 - p65_id_uint64(18446744073709551614)) >> 0))
		_ = v86
		var v87 p65_N0 = p65_N0(0)
		_ = v87
		var v88 [4]int64 = [4]int64{}
		_ = v88
		v89 := p65_Summer(&p65_S0{F1: map[uint16]int16{100: 10, 0: 32766}})
		_ = v89
		var any90 any = any((v86 ^ 9223372036854775806))
		_ = any90
		ok91 := false
		_ = ok91
		var err92 error
		_ = err92
		switch x93 := any90.(type) {
		case []int:
			fmt.Println("is []int", x93)
		case *p65_S2:
			fmt.Println("is *p65_S2", x93)
		case error:
			fmt.Println("is error", x93)
		case nil:
			fmt.Println("nil", x93)
		default:
			fmt.Printf("other %T\n", x93)
		}
		v94, ok95 := err92.(p65_Summer)
		fmt.Println("assert", ok95)
		fmt.Println(v94)
		_ = v94
		if ((p65_N1(100) >= p65_id_p65_N1(p65_N1((-2)))) != (-2.25 > p65_id_float64(-0.5))) {
			if func() bool { v, _ := any90.(bool); return v }() {
				panic("€")
			}
		}
		for c96 := 1; ; c96-- {
			if c96 <= 0 {
				break
			}
			switch any90.(string) {
			case "a", `raw\n`:
				fmt.Println((+func() p65_N1 { v, _ := any90.(p65_N1); return v }()))
				v97, err98 := p65_g1(func() uint { v, _ := any90.(uint); return v }(), p65_S2{})
				if err98 != nil {
					fmt.Println("error:", err98)
				}
				_ = v97
				fmt.Println("case", "hello")
			case "x\x00y":
				fmt.Println(c96, v88)
				v85 = func() [][1]uint64 {
					if (any90 == any(float32(-2.25))) {
						return v85
					}
					return v85
				}()
				fmt.Println("case", "Go")
				fallthrough
			case "true", "ab cd ef":
				fmt.Println("case", "")
				fallthrough
			case "12":
				me99 := p65_N0.Get
				fmt.Println("method expr", me99(v87))
				fmt.Println("case", "12")
			default:
				fmt.Println("default")
			}
		}
		if ((p65_N0(0) + v87) != (v87 - v87)) {
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			fmt.Printf("%T %5d\n", v89, v87)
			any90 = any((0 &^ p65_id_uint32(0)))
		}
		v100 := (((0 | p65_id_uint(7)) + 5) &^ ((p65_id_uint(0) << v86) % 1))
		_ = v100
		v88[p65_id_int(2)] = 7
		L101:
		for i102 := 0; i102 < 4; i102++ {
			L103:
			for k104, e105 := range v88 {
				_, _ = k104, e105
				cnt107 := 0
				fn106 := func(d int) int {
					cnt107 += d
					return cnt107
				}
				a108 := fn106(1)
				a109 := fn106(0)
				fmt.Println("closure", a108, a109, cnt107)
				me110 := p65_N0.Get
				fmt.Println("method expr", me110(v87))
				var v111 p65_N1 = func() p65_N1 {
					if func() bool {
					if (10 < p65_id_uint64(1)) {
						return (any90 == any90)
					}
					return true
				}() {
						return (p65_N1((-9223372036854775807)) - (p65_N1(7) ^ p65_id_p65_N1(p65_N1(1))))
					}
					return (p65_N1(7) + p65_id_p65_N1(p65_N1(5565550968409498004)))
				}()
				_ = v111
				if false {
					continue L103
				}
			}
			if false {
				continue L101
			}
		}
		v112, err113 := p65_g0(p65_S1{}, p65_S0{F0: p65_N1(10), F1: map[uint16]int16(nil)})
		if err113 != nil {
			fmt.Println("error:", err113)
		}
		_ = v112
		v114 := any90.(string)
		_ = v114
		var v115 uint32
		_ = v115
		cnt117 := 0
		fn116 := func(d int) int {
			cnt117 += d
			return cnt117
		}
		a118 := fn116(1)
		a119 := fn116(-3)
		fmt.Println("closure", a118, a119, cnt117)
	})
}

// seed 66
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p66_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p66_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p66_N0 uint8
func (n p66_N0) Get() int { return int(n) * 7 }
func (n *p66_N0) Inc(d int) { *n += p66_N0(d) }
func (n p66_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p66_Err struct { Code int; Msg string }
func (e p66_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p66_S0 struct {
	F0 int32
	F1 [4]float32
	p66_N0
}
func (s p66_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.p66_N0) }
func (s *p66_S0) Set(v int) { s.F0 = int32(v) }
type p66_S1 struct {
	F0 int
	F1 p66_S0
	F2 p66_N0
}
func (s p66_S1) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p66_S1) Set(v int) { s.F0 = int(v) }
type p66_Getter interface { Get() int }
type p66_Summer interface { Sum() int }
type p66_SumSetter interface {
	p66_Summer
	Set(int)
}
func p66_f0(a0 []uint8) []uint64 {
	v1 := (uint8(p66_id_uint8(0)) - 60)
	_ = v1
	return []uint64{10, 15191794872022520289, 1, 3}
}
func p66_g0(a0 int64, a1 p66_S0, a2 [1]int32) (bool, error) {
	var wg3 sync.WaitGroup
	var mu4 sync.Mutex
	acc5 := 0
	for i := 0; i < 3; i++ {
		wg3.Add(1)
		go func(k int) {
			defer wg3.Done()
			mu4.Lock()
			acc5 += k * k
			mu4.Unlock()
		}(i)
	}
	wg3.Wait()
	fmt.Println("acc", acc5)
	res6 := make(chan int, 1)
	go func() { res6 <- int(p66_id_uint16(11651)) }()
	select {
	case v := <-res6:
		fmt.Println("select", v)
	}
	v7 := func() uint8 {
		if true {
			return uint8(p66_id_int16(32767))
		}
		return "a\tb"[len(map[string]int{"héllo": (-1)})]
	}()
	_ = v7
	fmt.Println(a1, v7, a0)
	a2 = a2
	if strings.HasPrefix("x\x00y", "a") {
		return false, p66_Err{9, "bad"}
	}
	return strings.Contains("héllo", "l"), nil
}
func p66_id_int(x int) int { return x }
func p66_id_int16(x int16) int16 { return x }
func p66_id_int64(x int64) int64 { return x }
func p66_id_int8(x int8) int8 { return x }
func p66_id_p66_N0(x p66_N0) p66_N0 { return x }
func p66_id_string(x string) string { return x }
func p66_id_uint(x uint) uint { return x }
func p66_id_uint16(x uint16) uint16 { return x }
func p66_id_uint32(x uint32) uint32 { return x }
func p66_id_uint64(x uint64) uint64 { return x }
func p66_id_uint8(x uint8) uint8 { return x }
func p66_main() {
	p66_run("t0", func() {
		v8 := [2]int16{32767}
		_ = v8
		var v9 []int = []int{7, 9223372036854775807, 3, 7}
		_ = v9
		var v10 p66_S0
		_ = v10
		var any11 any = any([2]string{})
		_ = any11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		var v14 []uint8
		_ = v14
		if (ok12 && ok12) {
			panic(errors.New("a\tb"))
		}
		if (v9 != nil) {
			v10.F0, v10.F0 = v10.F0, v10.F0
			switch func() int {
				if (`raw\n` == p66_id_string("€")) {
					return int(p66_id_int8(7))
				}
				return v10.Sum()
			}() {
			case (-9223372036854775807), 5009891568329237341:
				fmt.Println("case", "true")
				fallthrough
			default:
				fmt.Println("default")
			}
			v10, v10 = v10, v10
		}
		me15 := p66_S0.Sum
		fmt.Println("method expr", me15(v10))
		switch x16 := err13.(type) {
		case p66_Summer:
			fmt.Println("is p66_Summer", x16)
		case p66_Err:
			fmt.Println("is p66_Err", x16)
		case nil:
			fmt.Println("nil", x16)
		default:
			fmt.Printf("other %T\n", x16)
		}
		v8, v8 = v8, v8
	})
	p66_run("t1", func() {
		var v17 uint32 = 0
		_ = v17
		var v18 [4][4]int
		_ = v18
		var v19 [3]p66_S0
		_ = v19
		v20 := p66_S1{F0: (-7748507460294554371), F1: p66_S0{F0: (-1378892075), F1: [4]float32{}, p66_N0: p66_N0(0)}, F2: p66_N0(100)}
		_ = v20
		var any21 any = any(func() (r rune) {
			for _, c := range `raw\n` {
				r += c
			}
			return
		}())
		_ = any21
		var iv22 p66_Getter = p66_Getter(func() *p66_N0 { v := p66_N0(100); return &v }())
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		var v25 p66_N0 = p66_N0(1)
		_ = v25
		if (any21 == any(uint16(65535))) {
			var v26 p66_N0 = p66_N0(0)
			_ = v26
			v27, err28 := p66_g0(((-9223372036854775807) | p66_id_int64(9223372036854775806)), p66_S0{}, [1]int32{2147483647})
			if err28 != nil {
				fmt.Println("error:", err28)
			}
			_ = v27
			switch x29 := err28.(type) {
			case p66_SumSetter:
				fmt.Println("is p66_SumSetter", x29)
			case nil:
				fmt.Println("nil", x29)
			default:
				fmt.Printf("other %T\n", x29)
			}
		} else {
			err24 = error(p66_Err{Code: (-9223372036854775807), Msg: "ab cd ef"})
			v25.Inc((p66_id_int(3) >> 59))
		}
		fmt.Println(v17)
		switch any21.(int8) {
		case 3, 2:
			var v30 uint16 = 5
			_ = v30
			for i31 := 0; i31 < 4; i31++ {
				v20.F0, v20.F0 = v20.F0, v20.F0
				v32 := ((565888926142298925 - p66_id_int64((-2))) * 10)
				_ = v32
			}
			fmt.Println("case", "12")
		case 7:
			ok23 = ((true || true) || !false)
			fmt.Println("case", "-3")
		case (-1):
			v20.F2, v20.F2 = v20.F2, v20.F2
			fmt.Println("case", "a")
		default:
			fmt.Println("default")
		}
	})
	p66_run("t2", func() {
		v33 := func() p66_N0 {
			if (false || true) {
				return p66_N0(47)
			}
			return ((p66_id_p66_N0(p66_N0(255)) >> 3) | p66_N0(p66_id_int16(2)))
		}()
		_ = v33
		var v34 int64 = (7 - (-(3 * p66_id_int64((-5034591366573937496)))))
		_ = v34
		var v35 [4]int8 = [4]int8{(-7), 2}
		_ = v35
		v36 := (((2 * p66_id_uint64(18446744073709551615)) | 1) << ((0 ^ p66_id_uint32(10)) / 2))
		_ = v36
		var any37 any = any(p66_S0{F0: 1, p66_N0: p66_N0(254)})
		_ = any37
		ok38 := false
		_ = ok38
		var err39 error
		_ = err39
		switch x40 := any37.(type) {
		case p66_S1:
			fmt.Println("is p66_S1", x40)
		case p66_N0:
			fmt.Println("is p66_N0", x40)
		default:
			fmt.Printf("other %T\n", x40)
		}
		var v41 []int16 = []int16{(-2), (-14), 7}
		_ = v41
		switch "12" {
		case "a":
			if (strings.HasPrefix("\u00e9t\u00e9", "a") && !false) {
				_, _ = p66_g0(9223372036854775807, p66_S0{F0: (-2147483648), F1: [4]float32{float32(7.0), 1e10}}, func() [1]int32 { v, _ := any37.([1]int32); return v }())
				var v42 [3][]uint64
				_ = v42
			} else {
				mv43 := v33.Get
				fmt.Println("method value", mv43())
			}
			fmt.Println("case", "a")
		case "\xff\xfe", "ab cd ef":
			if (v36 < 0) {
				panic(0.0)
			}
			v35[p66_id_int(2)] = 100
			fmt.Println("case", "true")
		default:
			fmt.Println("default")
		}
		println(v34, ok38)
		defer fmt.Println("deferred arg", ok38)
		defer func() {
			fmt.Println("deferred closure", ok38)
		}()
		L44:
		for k45, e46 := range v35 {
			_, _ = k45, e46
			any37 = any((+p66_id_uint32(0)))
			if false {
				continue L44
			}
		}
		fmt.Println(v33, v36, v33)
	})
	p66_run("t3", func() {
		var v47 int16 = 3
		_ = v47
		v48 := map[uint16]p66_S1{10: p66_S1{F0: 1, F1: p66_S0{F1: [4]float32{7.0, float32(1.5), 1e-7, 1e10}}, F2: p66_N0(0)}, 65535: p66_S1{}, 0: p66_S1{F2: p66_N0(254)}, 1: p66_S1{F0: (-6140371609122131603), F1: p66_S0{}, F2: p66_N0(0)}}
		_ = v48
		var v49 [][3]float32 = [][3]float32{[3]float32{0.1, float32(-0.5), float32(123.456)}, [3]float32{float32(-2.25)}, [3]float32{float32(-2.25)}}
		_ = v49
		var any50 any = any(map[bool]uint{true: 2, false: 17102031419076562783})
		_ = any50
		ok51 := false
		_ = ok51
		var err52 error
		_ = err52
		fmt.Println(uint16(2))
		if (any50 == any50) {
			if (any50 == any50) {
				panic("Go")
			}
			fmt.Println(v49, v47, err52)
			var v53 int
			_ = v53
		}
		if (false != !ok51) {
			if ok51 {
				for i := 0; i < 2; i++ {
					defer func(k int) { fmt.Println("defer loop", k) }(i)
				}
			} else {
				delete(v48, 0)
			}
			if ok51 {
				fmt.Println(strings.Contains("", "l"))
			} else {
			}
			var v54 uint16 = (func() uint16 { v, _ := any50.(uint16); return v }() * 0)
			_ = v54
		}
		for i55 := 0; i55 < 3; i55++ {
			var v56 [4]map[uint16]int8 = [4]map[uint16]int8{}
			_ = v56
			v57 := func() uint { v, _ := any50.(uint); return v }()
			_ = v57
		}
		v48[19] = p66_S1{F0: (-9223372036854775807), F2: p66_N0(0)}
	})
}

// seed 67
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p67_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p67_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p67_N0 int
func (n p67_N0) Get() int { return int(n) * 7 }
func (n *p67_N0) Inc(d int) { *n += p67_N0(d) }
func (n p67_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p67_Err struct { Code int; Msg string }
func (e p67_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p67_S0 struct {
	F0 int
	F1 p67_N0
}
func (s p67_S0) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p67_S0) Set(v int) { s.F0 = int(v) }
func (s p67_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p67_S1 struct {
	F0 []uint
	p67_N0
}
func (s p67_S1) Sum() int { return len(s.F0) + int(s.p67_N0) }
func (s *p67_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p67_S2 struct {
	F0 bool
	F1 [1]float32
}
func (s p67_S2) Sum() int { return len(s.F1) }
func (s *p67_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p67_Getter interface { Get() int }
type p67_Summer interface { Sum() int }
type p67_SumSetter interface {
	p67_Summer
	Set(int)
}
func p67_f0(a0 float32) int {
	v1 := []bool{}
	_ = v1
	return (strings.Count(fmt.Sprintf("%#v", bool(false)), "") * (^p67_id_int((-2))))
}
func p67_f1(a0 [2]int64, a1 p67_N0, a2 int32) p67_N0 {
	v2 := p67_S2{F0: false, F1: [1]float32{}}
	_ = v2
	v3 := ((0 / p67_id_uint16(100)) % 1)
	_ = v3
	return func() p67_N0 {
	if strings.HasPrefix(fmt.Sprint(map[int]string{6062293445200455185: "héllo"}), "a") {
		return (p67_N0(6125638813223176552) + (a1 << 8))
	}
	return (p67_N0((-7)) &^ (a1 & a1))
}()
}
func p67_g0(a0 int8) {
	var v4 int = 100
	_ = v4
	a0 |= a0
	if ((0 + p67_id_uint64(0)) == uint64(p67_id_int64(9223372036854775807))) {
		if ((^p67_id_p67_N0(p67_N0((-2)))) == p67_N0(2)) {
			cnt6 := 0
			fn5 := func(d int) int {
				cnt6 += d
				return cnt6
			}
			a7 := fn5(1)
			a8 := fn5(2)
			fmt.Println("closure", a7, a8, cnt6)
		}
	} else {
		a0 = (p67_id_int8(1) >> (5 / p67_id_uint(0)))
		v4 &= (int(p67_id_int(0)) + (-9223372036854775808))
	}
	v4++
	v9 := (p67_id_uint32(3) << (-(p67_id_int64(5) << 43)))
	_ = v9
}
func p67_g1(a0 map[int8]uint8) (map[string]float64, error) {
	cnt11 := 0
	fn10 := func(d int) int {
		cnt11 += d
		return cnt11
	}
	a12 := fn10(1)
	a13 := fn10(3)
	fmt.Println("closure", a12, a13, cnt11)
	if (float64(1.5) == p67_id_float64(-0.5)) {
		return map[string]float64(nil), p67_Err{4, "bad"}
	}
	return func() map[string]float64 {
	if !false {
		return map[string]float64{`raw\n`: 1e-7}
	}
	return map[string]float64{}
}(), nil
}
func p67_id_float64(x float64) float64 { return x }
func p67_id_int(x int) int { return x }
func p67_id_int32(x int32) int32 { return x }
func p67_id_int64(x int64) int64 { return x }
func p67_id_int8(x int8) int8 { return x }
func p67_id_p67_N0(x p67_N0) p67_N0 { return x }
func p67_id_string(x string) string { return x }
func p67_id_uint(x uint) uint { return x }
func p67_id_uint16(x uint16) uint16 { return x }
func p67_id_uint32(x uint32) uint32 { return x }
func p67_id_uint64(x uint64) uint64 { return x }
func p67_id_uint8(x uint8) uint8 { return x }
func p67_main() {
	p67_run("t0", func() {
		v14 := p67_S0{F0: 9223372036854775807, F1: p67_N0(1)}
		_ = v14
		var v15 map[int8]int16
		_ = v15
		var v16 int = (-9223372036854775808)
		_ = v16
		var any17 any = any([2]uint32{0})
		_ = any17
		var iv18 p67_Summer = p67_Summer(&p67_S1{F0: make([]uint, 2, 3)})
		_ = iv18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		err20 = error(p67_Err{Code: (-7)})
		me21 := p67_S0.Sum
		fmt.Println("method expr", me21(v14))
		v16 |= iv18.Sum()
		v16--
		fmt.Println((func() uint16 { v, _ := any17.(uint16); return v }() * (3 & p67_id_uint16(0))))
		if false {
			v22 := func() float64 {
				if !(ok19 || ok19) {
					return float64(0.0)
				}
				return (-p67_id_float64(float64(1e10)))
			}()
			_ = v22
		}
		if (true && ok19) {
			panic(p67_Err{0, "héllo"})
		}
		cnt24 := 0
		fn23 := func(d int) int {
			cnt24 += d
			return cnt24
		}
		a25 := fn23(1)
		a26 := fn23(-3)
		fmt.Println("closure", a25, a26, cnt24)
		v16 = (v16 << (1 & p67_id_uint8(0)))
		v27 := ((func() uint16 { v, _ := any17.(uint16); return v }() << 8) & (65535 + p67_id_uint16(1)))
		_ = v27
		for c28 := 2; ; c28-- {
			if c28 <= 0 {
				break
			}
			if strings.Contains("\u00e9t\u00e9", "l") {
				continue 
			}
			err20 = err20
		}
	})
	p67_run("t1", func() {
		var v29 int = (9223372036854775807 & ((2 ^ p67_id_int((-9223372036854775807))) >> (0 * p67_id_uint64(7))))
		_ = v29
		var v30 p67_N0
		_ = v30
		var v31 p67_N0 = p67_N0(1)
		_ = v31
		v32 := p67_S1{F0: []uint{0, 0, 0}, p67_N0: p67_N0((-6107179896485510719))}
		_ = v32
		var any33 any = any((4294967294 | p67_id_uint32(2)))
		_ = any33
		var iv34 p67_Summer = p67_Summer(p67_S0{F0: 0, F1: p67_N0(10)})
		_ = iv34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		switch (7 ^ (2 + p67_id_int8(1))) {
		case (-128):
			mv37 := v31.Get
			fmt.Println("method value", mv37())
			fmt.Println("case", "true")
		}
	})
	p67_run("t2", func() {
		v38 := []int(nil)
		_ = v38
		var v39 p67_N0
		_ = v39
		var any40 any = any((^p67_id_int8(5)))
		_ = any40
		var iv41 p67_SumSetter = p67_SumSetter(&p67_S2{})
		_ = iv41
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
		a47 := fn44(-3)
		fmt.Println("closure", a46, a47, cnt45)
		if !ok42 {
			panic(-2.25)
		}
		sub48 := v38[0:0:3]
		fmt.Println("sub", len(sub48), cap(sub48))
		_ = sub48
		v49 := [3]map[string]int32{map[string]int32{"x\x00y": (-2147483647), "true": (-7)}, map[string]int32{"\xff\xfe": (-2147483647), "Go": 2147483646, "\u00e9t\u00e9": 7}, map[string]int32{}}
		_ = v49
		var v50 []uint = []uint{0, 18446744073709551614, 18446744073709551614}
		_ = v50
	})
	p67_run("t3", func() {
		v51 := [4]string{"\xff\xfe", "a"}
		_ = v51
		v52 := func() float64 {
			if ((true || true) || false) {
				return float64(-2.25)
			}
			return float64((float64(-2.25) * p67_id_float64(float64(123.456))))
		}()
		_ = v52
		v53 := p67_S0{F0: (-1), F1: p67_N0((-2))}
		_ = v53
		var v54 p67_SumSetter = p67_SumSetter(&p67_S1{F0: make([]uint, 3, 3), p67_N0: p67_N0(100)})
		_ = v54
		var any55 any = any(float32(p67_id_uint32(0)))
		_ = any55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		ch58 := make(chan int)
		go func() {
			defer close(ch58)
			for i := 0; i < 3; i++ {
				ch58 <- 0
			}
		}()
		for x59 := range ch58 {
			fmt.Println("recv", x59)
		}
		switch x60 := any55.(type) {
		case p67_S1:
			fmt.Println("is p67_S1", x60)
		case *p67_S1:
			fmt.Println("is *p67_S1", x60)
		case float64:
			fmt.Println("is float64", x60)
		case p67_SumSetter:
			fmt.Println("is p67_SumSetter", x60)
		case nil:
			fmt.Println("nil", x60)
		default:
			fmt.Printf("other %T\n", x60)
		}
		switch (((-9223372036854775807) ^ p67_id_int((-7))) / func() int { v, _ := any55.(int); return v }()) {
		case (-10), 2:
			var v61 map[string]map[uint16]float64 = make(map[string]map[uint16]float64)
			_ = v61
			fmt.Println("case", "€")
		case (-1), 10:
			defer fmt.Println("deferred arg", v52)
			defer func() {
				fmt.Println("deferred closure", v52)
			}()
			fmt.Println("case", "-3")
		case (-9223372036854775807):
			err57, err57 = err57, err57
			v62 := [2][]float32{[]float32{123.456, float32(-2.25), 1.5, float32(7.0)}, make([]float32, 1, 1)}
			_ = v62
			fmt.Println("case", "日本語")
		case (-7):
			if (0.0 < v52) {
				panic("ab cd ef")
			}
			switch (-1) {
			case 1, (-128):
				me63 := p67_S0.Sum
				fmt.Println("method expr", me63(v53))
				fmt.Println("case", "a")
				fallthrough
			case (-2), (-1):
				fmt.Println("case", "a")
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "a")
		}
		switch ((p67_id_int((-7)) << 20) + p67_f0(float32(0.0))) {
		case 9, 5:
			v64 := [2][4]bool{[4]bool{ok56, true, true, ok56}, [4]bool{}}
			_ = v64
			fmt.Println("case", "日本語")
		case (-9223372036854775808), 10:
			v53.F1++
			fmt.Println("case", "héllo")
		case 0:
			var v65 p67_Summer = func() p67_Summer {
				if func() bool {
				if any55.(bool) {
					return true
				}
				return ok56
			}() {
					return p67_Summer(&p67_S2{F0: false, F1: [1]float32{}})
				}
				return p67_Summer(nil)
			}()
			_ = v65
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		default:
			fmt.Println("default")
		}
	})
}

// seed 68
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p68_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p68_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p68_N0 int64
func (n p68_N0) Get() int { return int(n) * 2 }
func (n *p68_N0) Inc(d int) { *n += p68_N0(d) }
func (n p68_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p68_N1 int64
func (n p68_N1) Get() int { return int(n) * 4 }
func (n *p68_N1) Inc(d int) { *n += p68_N1(d) }
func (n p68_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p68_Err struct { Code int; Msg string }
func (e p68_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p68_S0 struct {
	F0 string
	F1 string
	p68_N0
}
func (s p68_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.p68_N0) }
func (s *p68_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p68_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p68_S1 struct {
	F0 p68_N1
	F1 uint
	F2 uint8
	p68_N1
}
func (s p68_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p68_S1) Set(v int) { s.F0 = p68_N1(v) }
type p68_S2 struct {
	F0 p68_N0
	F1 p68_S0
	*p68_S0
}
func (s p68_S2) Sum() int { return int(s.F0) }
func (s *p68_S2) Set(v int) { s.F0 = p68_N0(v) }
type p68_Getter interface { Get() int }
type p68_Summer interface { Sum() int }
type p68_SumSetter interface {
	p68_Summer
	Set(int)
}
func p68_f0(a0 uint64, a1 int, a2 int) uint32 {
	var v1 int8 = 7
	_ = v1
	v2 := fmt.Sprintf("%v|%+v", [3]uint16{0, 3, 0}, [3]uint16{0, 3, 0})
	_ = v2
	var v3 p68_N1 = p68_N1((p68_id_int8((-2)) << (-p68_id_uint64(0))))
	_ = v3
	return (0 - (uint32(a2) ^ uint32(p68_id_int32((-1)))))
}
func p68_g0(a0 p68_S1, a1 map[int]uint32) (string, error) {
	v4 := func() p68_Summer {
		if ((false || true) == p68_id_bool(!false)) {
			return p68_Summer(a0)
		}
		return p68_Summer(&p68_S2{F0: p68_N0(1), p68_S0: &p68_S0{F0: "a", F1: "a", p68_N0: p68_N0(9223372036854775807)}})
	}()
	_ = v4
	v5 := (((-p68_id_float32(float32(7.0))) * (float32(-0.5) - p68_id_float32(float32(3.0)))) + float32(p68_id_float64(3.0)))
	_ = v5
	switch ((2 | p68_id_int(0)) * strings.Count("hello", "")) {
	case 3, (-2):
		v6 := [2][]int{}
		_ = v6
		fmt.Println("case", "héllo")
	default:
		fmt.Println("default")
	}
	v7 := any(int8(112))
	_ = v7
	me8 := p68_S1.Sum
	fmt.Println("method expr", me8(a0))
	if (false && false) {
		return "", p68_Err{1, "bad"}
	}
	return "", nil
}
func p68_g1(a0 int8) (map[int]uint16, error) {
	fmt.Print(a0, "\n")
	var v9 any = any(p68_N1(6000815232309018405))
	_ = v9
	if true {
		panic(fmt.Errorf("wrapped: %w", p68_Err{1, "x"}))
	}
	if (true || true) {
		return map[int]uint16(nil), p68_Err{8, "bad"}
	}
	return func() map[int]uint16 {
	if strings.HasPrefix("a\tb", "a") {
		return map[int]uint16(nil)
	}
	return map[int]uint16{9223372036854775807: 0, 100: 8, 10: 0}
}(), nil
}
func p68_g2() {
	switch fmt.Sprintf("%T", int(9223372036854775807)) {
	case "€":
		fmt.Println("case", "Go")
	case "héllo", "hello":
		fmt.Println("case", "hello")
		fallthrough
	default:
		fmt.Println("default")
	}
}
func p68_id_bool(x bool) bool { return x }
func p68_id_float32(x float32) float32 { return x }
func p68_id_float64(x float64) float64 { return x }
func p68_id_int(x int) int { return x }
func p68_id_int16(x int16) int16 { return x }
func p68_id_int32(x int32) int32 { return x }
func p68_id_int64(x int64) int64 { return x }
func p68_id_int8(x int8) int8 { return x }
func p68_id_p68_N1(x p68_N1) p68_N1 { return x }
func p68_id_uint(x uint) uint { return x }
func p68_id_uint16(x uint16) uint16 { return x }
func p68_id_uint32(x uint32) uint32 { return x }
func p68_id_uint64(x uint64) uint64 { return x }
func p68_main() {
	p68_run("t0", func() {
		var v10 int16
		_ = v10
		v11 := p68_Getter(nil)
		_ = v11
		var any12 any = any([]int{9223372036854775807, 2}[0:3])
		_ = any12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		fmt.Println(func() int16 {
			if (ok13 || ok13) {
				return (v10 ^ 32767)
			}
			return (v10 % v10)
		}())
		v10--
		var v15 p68_S0 = p68_S0{F0: "hello", F1: "€", p68_N0: p68_N0(10)}
		_ = v15
		v16 := (10 / p68_id_uint64(0))
		_ = v16
		if true {
			v15.F1 = "\xff\xfe"
			fmt.Println(any12, v10, ok13)
		}
		err14, err14 = err14, err14
		fmt.Println(any12, v16, v15)
		switch x17 := any12.(type) {
		case int:
			fmt.Println("is int", x17)
		case p68_Err:
			fmt.Println("is p68_Err", x17)
		case nil:
			fmt.Println("nil", x17)
		default:
			fmt.Printf("other %T\n", x17)
		}
		var v18 [1]uint8 = [1]uint8{}
		_ = v18
		fmt.Print(v10, "\n")
		v19 := ((-p68_id_uint32(9)) & ((0 + p68_id_uint32(2)) + 0))
		_ = v19
	})
	p68_run("t1", func() {
		var v20 any
		_ = v20
		v21 := func() p68_N1 {
			if true {
				return p68_N1(1)
			}
			return ((p68_N1(9223372036854775806) + p68_id_p68_N1(p68_N1(3))) * func() p68_N1 { v, _ := v20.(p68_N1); return v }())
		}()
		_ = v21
		var v22 uint64 = 0
		_ = v22
		var any23 any = any(func() p68_N0 { v, _ := v20.(p68_N0); return v }())
		_ = any23
		var iv24 p68_Summer = p68_Summer(p68_S2{F0: p68_N0(3), F1: p68_S0{F0: "héllo", F1: "a\tb", p68_N0: p68_N0((-9223372036854775807))}, p68_S0: &p68_S0{F0: "12", F1: "€", p68_N0: p68_N0(1)}})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		p68_g2()
		v22 >>= 4
		v27 := p68_Summer(p68_S0{F1: "-3", p68_N0: p68_N0(10)})
		_ = v27
		mv28 := v21.Get
		fmt.Println("method value", mv28())
		if ok25 {
			fmt.Println(v22)
			for c29 := 0; ; c29-- {
				if c29 <= 0 {
					break
				}
				cnt31 := 0
				fn30 := func(d int) int {
					cnt31 += d
					return cnt31
				}
				a32 := fn30(1)
				a33 := fn30(3)
				fmt.Println("closure", a32, a33, cnt31)
				var v34 uint = 0
				_ = v34
			}
			cnt36 := 0
			fn35 := func(d int) int {
				cnt36 += d
				return cnt36
			}
			a37 := fn35(1)
			a38 := fn35(0)
			fmt.Println("closure", a37, a38, cnt36)
		} else {
			defer fmt.Println("deferred arg", v22)
			defer func() {
				fmt.Println("deferred closure", v22)
			}()
			me39 := p68_N1.Get
			fmt.Println("method expr", me39(v21))
		}
		for range "true" {
		}
		switch int((0 ^ p68_id_uint(18446744073709551614))) {
		case (-1), 7:
			if !false {
				panic(true)
			}
			fmt.Printf("%5d %T\n", v21, v22)
			fmt.Println("case", "true")
			fallthrough
		case 5:
			fmt.Println("case", "日本語")
		case (-2), 15:
			fmt.Println("case", "a\tb")
		default:
			fmt.Println("default")
		}
	})
	p68_run("t2", func() {
		var v40 int = strings.Count("", "a")
		_ = v40
		v41 := ((p68_S1{F0: p68_N1(100), F2: 255, p68_N1: p68_N1((-11))} != p68_S1{F0: p68_N1((-8)), F1: 0, p68_N1: p68_N1((-9156106938288235476))}) && true)
		_ = v41
		var v42 uint16 = func() uint16 {
			if ((0 != p68_id_uint64(1)) && !false) {
				return ((0 - p68_id_uint16(2)) << 5)
			}
			return (65534 ^ (65534 / p68_id_uint16(65535)))
		}()
		_ = v42
		var v43 p68_N1
		_ = v43
		var any44 any = any(int32((-2147483647)))
		_ = any44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		err46 = error(p68_Err{Code: 10, Msg: "€"})
		v47 := float32((-func() float64 { v, _ := any44.(float64); return v }()))
		_ = v47
		cnt49 := 0
		fn48 := func(d int) int {
			cnt49 += d
			return cnt49
		}
		a50 := fn48(1)
		a51 := fn48(0)
		fmt.Println("closure", a50, a51, cnt49)
		mv52 := v43.Get
		fmt.Println("method value", mv52())
		cnt54 := 0
		fn53 := func(d int) int {
			cnt54 += d
			return cnt54
		}
		a55 := fn53(1)
		a56 := fn53(-3)
		fmt.Println("closure", a55, a56, cnt54)
		var v57 string = fmt.Sprintf("%T", ((p68_N1(5) * v43) | p68_N1(10)))
		_ = v57
		if strings.Contains(func() string { v, _ := any44.(string); return v }(), "l") {
			v43, v43 = v43, v43
			fmt.Print(ok45, "\n")
			err46 = any44.(error)
		} else {
			fmt.Println(int(p68_id_uint32(1)))
		}
		if (any44 == any(uint8(254))) {
			v42 = any44.(uint16)
		}
	})
	p68_run("t3", func() {
		v58 := [4][3]uint32{}
		_ = v58
		v59 := (-p68_id_uint16(100))
		_ = v59
		var v60 int16 = func() int16 {
			if true {
				return (-32768)
			}
			return ((^p68_id_int16(1)) ^ ((-1) | p68_id_int16((-1))))
		}()
		_ = v60
		var any61 any = any(float32(1e-7))
		_ = any61
		ok62 := false
		_ = ok62
		var err63 error
		_ = err63
		var v64 p68_N0 = p68_N0(7)
		_ = v64
		switch x65 := err63.(type) {
		case error:
			fmt.Println("is error", x65)
		case p68_Err:
			fmt.Println("is p68_Err", x65)
		case p68_SumSetter:
			fmt.Println("is p68_SumSetter")
			_ = x65
		case nil:
			fmt.Println("nil", x65)
		default:
			fmt.Printf("other %T\n", x65)
		}
		fmt.Println(err63)
		if (true && ok62) {
			v60 *= int16(v60)
			for k66, e67 := range v58 {
				_, _ = k66, e67
				var v68 p68_S1
				_ = v68
				v68.F2 = ("hello"[k66] + uint8(p68_id_int64((-1))))
				v68.Set(strings.Count("x\x00y", "a"))
			}
			v60 = (func() int16 { v, _ := any61.(int16); return v }() | int16(p68_id_int32((-7))))
		}
		p68_g2()
	})
	p68_run("t4", func() {
		v69 := p68_S1{F1: 10, p68_N1: p68_N1((-7))}
		_ = v69
		var v70 uint = 3
		_ = v70
		v71 := (((p68_id_p68_N1(p68_N1((-7))) >> 6) * p68_N1(3)) ^ p68_N1((-p68_id_int32((-11)))))
		_ = v71
		v72 := p68_S0{}
		_ = v72
		var v73 p68_N1 = p68_N1(5)
		_ = v73
		var any74 any = any(v70)
		_ = any74
		var iv75 p68_Getter = p68_Getter(v69)
		_ = iv75
		ok76 := false
		_ = ok76
		var err77 error
		_ = err77
		for i78 := 0; i78 < 1; i78++ {
			L79:
			for c80 := 2; ; c80-- {
				if c80 <= 0 {
					break
				}
				mv81 := v69.Sum
				fmt.Println("method value", mv81())
				me82 := p68_S0.Sum
				fmt.Println("method expr", me82(v72))
				mv83 := v73.Get
				fmt.Println("method value", mv83())
				v69.F1 += 7
				if true {
					continue L79
				}
			}
			if (ok76 != any74.(bool)) {
				cnt85 := 0
				fn84 := func(d int) int {
					cnt85 += d
					return cnt85
				}
				a86 := fn84(1)
				a87 := fn84(-3)
				fmt.Println("closure", a86, a87, cnt85)
				fmt.Printf("%-4d| %+v %+v\n", i78, ok76, v73)
			}
		}
		fmt.Printf("%T\n", v71)
		v73.Inc(1)
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
}

// seed 69
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p69_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p69_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p69_N0 int
func (n p69_N0) Get() int { return int(n) * 3 }
func (n *p69_N0) Inc(d int) { *n += p69_N0(d) }
func (n p69_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p69_Err struct { Code int; Msg string }
func (e p69_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p69_S0 struct {
	F0 int
	F1 p69_N0
	F2 []string
	p69_N0
}
func (s p69_S0) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p69_S0) Set(v int) { s.F0 = int(v) }
func (s p69_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p69_S1 struct {
	F0 uint64
	F1 int64
}
func (s p69_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p69_S1) Set(v int) { s.F0 = uint64(v) }
func (s p69_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p69_Getter interface { Get() int }
type p69_Summer interface { Sum() int }
type p69_SumSetter interface {
	p69_Summer
	Set(int)
}
func p69_f0() int16 {
	v1 := make(map[string]p69_S0)
	_ = v1
	var v2 float64 = ((-(float64(1e10) + p69_id_float64(float64(1e-7)))) * -0.5)
	_ = v2
	return func() int16 {
	if ((false != p69_id_bool(false)) || false) {
		return (5 | p69_id_int16(15))
	}
	return (^p69_id_int16(3))
}()
}
func p69_f1(a0 [1]int16) any {
	v3 := float64(func() float64 {
		if !false {
			return -2.25
		}
		return float64(1.5)
	}())
	_ = v3
	return any(uint64(3))
}
func p69_g0(a0 p69_S0, a1 bool) (p69_N0, error) {
	a0.F2 = make([]string, 1, 3)
	switch ((10 | p69_id_int8((-127))) & ((-128) % p69_id_int8(0))) {
	case 2, (-29):
		fmt.Println("case", "\xff\xfe")
	case 126, (-127):
		a0.p69_N0 >>= 2
		fmt.Println("case", "12")
	default:
		fmt.Println("default")
	}
	for range "ab cd ef" {
	}
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(0)
	fmt.Println("closure", a6, a7, cnt5)
	cnt9 := 0
	fn8 := func(d int) int {
		cnt9 += d
		return cnt9
	}
	a10 := fn8(1)
	a11 := fn8(-3)
	fmt.Println("closure", a10, a11, cnt9)
	fmt.Printf("%+v %t\n", cnt5, a1)
	if (a1 != a1) {
		return p69_N0(0), p69_Err{6, "bad"}
	}
	return p69_N0(2), nil
}
func p69_g1(a0 uint16, a1 int) (int32, error) {
	fmt.Println(a0, a0)
	_, _ = p69_g0(p69_S0{F0: (-9223372036854775807), F1: p69_N0(100), F2: []string{"héllo", "a\tb"}, p69_N0: p69_N0(0)}, true)
	var v12 int32 = (-11)
	_ = v12
	fmt.Printf("%d\n", a1)
	if false {
		return int32(0), p69_Err{7, "bad"}
	}
	return func() int32 {
	if strings.Contains("€", "l") {
		return 1
	}
	return (p69_id_int32((-2)) >> 7)
}(), nil
}
func p69_g2(a0 string, a1 int16) (int64, error) {
	v13 := p69_S0{F0: (-1), F1: p69_N0(9223372036854775807), F2: []string{a0, a0, `raw\n`}, p69_N0: p69_N0((-9223372036854775807))}
	_ = v13
	if func() bool {
		if (false == p69_id_bool(false)) {
			return (true && false)
		}
		return strings.HasPrefix(a0, "a")
	}() {
		fmt.Println(a1)
	} else {
		cnt15 := 0
		fn14 := func(d int) int {
			cnt15 += d
			return cnt15
		}
		a16 := fn14(1)
		a17 := fn14(-1)
		fmt.Println("closure", a16, a17, cnt15)
		fmt.Println(a0)
	}
	if ("-3" < a0) {
		return int64(0), p69_Err{1, "bad"}
	}
	return 0, nil
}
func p69_id_bool(x bool) bool { return x }
func p69_id_float32(x float32) float32 { return x }
func p69_id_float64(x float64) float64 { return x }
func p69_id_int(x int) int { return x }
func p69_id_int16(x int16) int16 { return x }
func p69_id_int32(x int32) int32 { return x }
func p69_id_int8(x int8) int8 { return x }
func p69_id_p69_N0(x p69_N0) p69_N0 { return x }
func p69_id_string(x string) string { return x }
func p69_id_uint(x uint) uint { return x }
func p69_id_uint32(x uint32) uint32 { return x }
func p69_id_uint8(x uint8) uint8 { return x }
func p69_main() {
	p69_run("t0", func() {
		var v18 string
		_ = v18
		var v19 p69_N0 = p69_N0(10)
		_ = v19
		var any20 any = any(p69_N0(p69_id_int32(0)))
		_ = any20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		L23:
		for c24 := 0; ; c24-- {
			if c24 <= 0 {
				break
			}
			var v25 p69_S1
			_ = v25
			_, _ = p69_g2("x\x00y", 5)
			v18 = func() string {
				if !true {
					return any20.(string)
				}
				return "héllo"
			}()
			if false {
				continue L23
			}
		}
		v19, v19 = v19, v19
		any20 = any(int(p69_id_int16((-7))))
		for c26 := 2; ; c26-- {
			if c26 <= 0 {
				break
			}
			println(v19, ok21)
			L27:
			for i28 := 0; i28 < 1; i28++ {
				fmt.Printf("%5d %T\n", v19, err22)
				v29 := uint16(p69_id_uint(10))
				_ = v29
				v30 := p69_S0{p69_N0: p69_N0(9223372036854775807)}
				_ = v30
				if false {
					continue L27
				}
			}
			L31:
			for range []int{1, 2} {
				continue L31
			}
			var v32 p69_N0 = p69_N0(int8(((-1) ^ p69_id_int32(3))))
			_ = v32
		}
		fmt.Println(err22)
		_, _ = p69_g2("Go", (-32767))
	})
	p69_run("t1", func() {
		var v33 p69_N0
		_ = v33
		var v34 any = any(func() uint16 {
			if strings.HasPrefix("\u00e9t\u00e9", "a") {
				return 65535
			}
			return uint16(p69_id_uint8(254))
		}())
		_ = v34
		v35 := error(p69_Err{Code: 1, Msg: "12"})
		_ = v35
		var v36 map[uint16]p69_N0
		_ = v36
		var any37 any = any(p69_f0())
		_ = any37
		var iv38 p69_SumSetter = p69_SumSetter(&p69_S0{})
		_ = iv38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		n43 := 0
		for range v36 {
			n43++
		}
		fmt.Println("len", n43)
		for k41 := range v36 {
			_ = k41
		}
		me44 := p69_N0.Get
		fmt.Println("method expr", me44(v33))
		fmt.Println(func() [3]uint64 {
			if (v34 != nil) {
				return func() [3]uint64 { v, _ := any37.([3]uint64); return v }()
			}
			return [3]uint64{3, 2}
		}())
		switch x45 := any37.(type) {
		case p69_Err:
			fmt.Println("is p69_Err", x45)
		case error:
			fmt.Println("is error", x45)
		case p69_SumSetter:
			fmt.Println("is p69_SumSetter", x45)
		case float64:
			fmt.Println("is float64", x45)
		default:
			fmt.Printf("other %T\n", x45)
		}
		_, _ = p69_g1(65534, strings.Count(string([]int32{(-1), (-2147483647), 5}), "l"))
	})
	p69_run("t2", func() {
		v46 := p69_S1{F0: 11790840595624460864, F1: 100}
		_ = v46
		var v47 float64 = 0.0
		_ = v47
		var any48 any = any(string(("日本語" + "日本語")))
		_ = any48
		var iv49 p69_Summer = p69_Summer(&p69_S0{F0: (-1), F1: p69_N0(1), F2: []string{"\u00e9t\u00e9", "-3"}, p69_N0: p69_N0((-9223372036854775808))})
		_ = iv49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		v46.F0, v46.F0 = v46.F0, v46.F0
		v47 = float64(3.0)
		ok50 = func() bool {
			if false {
				return false
			}
			return any48.(bool)
		}()
		var v52 int = 100
		_ = v52
		fmt.Println(ok50, iv49)
		if (func() int8 { v, _ := any48.(int8); return v }() >= 127) {
			if !ok50 {
				panic(errors.New("12"))
			}
		} else {
			switch iv49.Sum() {
			case (-9223372036854775807), (-7):
				ok50 = func() bool {
					if (false || false) {
						return (err51 == nil)
					}
					return (ok50 && ok50)
				}()
				v46.Set(v46.Sum())
				fmt.Println("case", "€")
			default:
				fmt.Println("default")
			}
		}
		cnt54 := 0
		fn53 := func(d int) int {
			cnt54 += d
			return cnt54
		}
		a55 := fn53(1)
		a56 := fn53(-1)
		fmt.Println("closure", a55, a56, cnt54)
		me57 := p69_S1.Sum
		fmt.Println("method expr", me57(v46))
	})
	p69_run("t3", func() {
		v58 := !strings.HasPrefix(fmt.Sprint([]uint64{10, 0, 0}), "a")
		_ = v58
		var v59 p69_S1 = p69_S1{F1: (-9223372036854775808)}
		_ = v59
		var v60 int16 = 10
		_ = v60
		var any61 any = any(p69_S0{F1: p69_N0((-2)), F2: []string{"héllo", "a\tb", "€"}, p69_N0: p69_N0(5)})
		_ = any61
		var iv62 p69_SumSetter = p69_SumSetter(&p69_S0{})
		_ = iv62
		ok63 := false
		_ = ok63
		var err64 error
		_ = err64
		switch 9223372036854775806 {
		case 100:
			_, _ = p69_g2((string(rune(p69_id_int32(100))) + ("a" + "héllo")), (int16(p69_id_uint32(3)) << 65))
			fmt.Println("case", "\u00e9t\u00e9")
		case 10:
			fmt.Print(v58, "\n")
			fmt.Println("case", "ab cd ef")
			fallthrough
		case 2:
			fmt.Println("case", `raw\n`)
			fallthrough
		case (-9223372036854775807), 9223372036854775806:
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
		v65 := [3]map[string]int{map[string]int{"€": 9223372036854775807}, make(map[string]int), map[string]int{}}
		_ = v65
		cnt67 := 0
		fn66 := func(d int) int {
			cnt67 += d
			return cnt67
		}
		a68 := fn66(1)
		a69 := fn66(1)
		fmt.Println("closure", a68, a69, cnt67)
		v59 = v59
		v59.F0++
	})
	p69_run("t4", func() {
		v70 := make(map[int]p69_N0)
		_ = v70
		v71 := (float32((float64(0.1) * p69_id_float64(float64(1e10)))) / (float32(1e-7) / (float32(1e10) * p69_id_float32(123.456))))
		_ = v71
		var v72 p69_S1
		_ = v72
		var v73 map[int]p69_S0
		_ = v73
		v74 := func() [2]p69_SumSetter {
			if (v72 != v72) {
				return [2]p69_SumSetter{}
			}
			return [2]p69_SumSetter{}
		}()
		_ = v74
		var any75 any = any(map[bool]int16(nil))
		_ = any75
		ok76 := false
		_ = ok76
		var err77 error
		_ = err77
		cnt79 := 0
		fn78 := func(d int) int {
			cnt79 += d
			return cnt79
		}
		a80 := fn78(1)
		a81 := fn78(2)
		fmt.Println("closure", a80, a81, cnt79)
		fmt.Println(any75)
		switch x82 := err77.(type) {
		case p69_Summer:
			fmt.Println("is p69_Summer", x82)
		case p69_Err:
			fmt.Println("is p69_Err", x82)
		case nil:
			fmt.Println("nil", x82)
		default:
			fmt.Printf("other %T\n", x82)
		}
		fmt.Printf("%v\n", ok76)
		var v83 [2]map[string]int16 = [2]map[string]int16{map[string]int16{"Go": (-4958), "-3": (-7), "日本語": 0, "x\x00y": 1}}
		_ = v83
		var v84 []uint16 = []uint16{}
		_ = v84
		if !ok76 {
			panic("\u00e9t\u00e9")
		}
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
		go func() { res89 <- 9223372036854775807 }()
		select {
		case v := <-res89:
			fmt.Println("select", v)
		}
		v90 := [3]uint8{}
		_ = v90
		v91, err92 := p69_g2(string(rune(p69_id_int32(2147483647))), int16(p69_id_uint32(1)))
		if err92 != nil {
			fmt.Println("error:", err92)
		}
		_ = v91
		v93 := p69_S0{F1: p69_N0((-2)), F2: []string{"ab cd ef", "hello", "true", "\u00e9t\u00e9"}, p69_N0: p69_N0((-1))}
		_ = v93
		fmt.Printf("%+v %T\n", v90, v93)
	})
}

// seed 70
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p70_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p70_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p70_N0 uint8
func (n p70_N0) Get() int { return int(n) * 8 }
func (n *p70_N0) Inc(d int) { *n += p70_N0(d) }
func (n p70_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p70_Err struct { Code int; Msg string }
func (e p70_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p70_S0 struct {
	F0 int32
	p70_N0
}
func (s p70_S0) Sum() int { return int(s.F0) + int(s.p70_N0) }
func (s *p70_S0) Set(v int) { s.F0 = int32(v) }
type p70_S1 struct {
	F0 map[string]int16
	F1 p70_N0
	p70_S0
}
func (s p70_S1) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p70_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p70_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p70_S2 struct {
	F0 int64
	F1 int
}
func (s p70_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p70_S2) Set(v int) { s.F0 = int64(v) }
type p70_Getter interface { Get() int }
type p70_Summer interface { Sum() int }
type p70_SumSetter interface {
	p70_Summer
	Set(int)
}
func p70_f0() uint16 {
	return (+uint16(p70_id_int64(5)))
}
func p70_f1() [4]float64 {
	var v1 [2][3]string = [2][3]string{[3]string{}, [3]string{"a", "x\x00y", "héllo"}}
	_ = v1
	v2 := [1]any{}
	_ = v2
	var v3 p70_N0 = p70_N0(5)
	_ = v3
	return [4]float64{float64(7.0), 0.0}
}
func p70_f2(a0 int, a1 [4]int16, a2 map[bool]bool) int {
	v4 := p70_S0{F0: 2147483646, p70_N0: p70_N0(5)}
	_ = v4
	return strings.Count(string([]uint8{5, 100, 3, 5}), "é")
}
func p70_f3() p70_S0 {
	return p70_S0{}
}
func p70_g0() (float64, error) {
	cnt6 := 0
	fn5 := func(d int) int {
		cnt6 += d
		return cnt6
	}
	a7 := fn5(1)
	a8 := fn5(0)
	fmt.Println("closure", a7, a8, cnt6)
	fmt.Println(cnt6, cnt6, cnt6)
	cnt6 = int((-p70_id_int(9223372036854775806)))
	cnt6, cnt6 = cnt6, cnt6
	if strings.Contains("-3", "l") {
		return float64(0), p70_Err{9, "bad"}
	}
	return (-2.25 * (float64(-0.5) / p70_id_float64(float64(3.0)))), nil
}
func p70_id_float32(x float32) float32 { return x }
func p70_id_float64(x float64) float64 { return x }
func p70_id_int(x int) int { return x }
func p70_id_int16(x int16) int16 { return x }
func p70_id_int32(x int32) int32 { return x }
func p70_id_int64(x int64) int64 { return x }
func p70_id_int8(x int8) int8 { return x }
func p70_id_p70_N0(x p70_N0) p70_N0 { return x }
func p70_id_uint(x uint) uint { return x }
func p70_id_uint16(x uint16) uint16 { return x }
func p70_id_uint32(x uint32) uint32 { return x }
func p70_id_uint64(x uint64) uint64 { return x }
func p70_id_uint8(x uint8) uint8 { return x }
func p70_main() {
	p70_run("t0", func() {
		v9 := string(rune(p70_id_int32((-2))))
		_ = v9
		var v10 uint16
		_ = v10
		var any11 any = any(make([]uint8, 4, 5))
		_ = any11
		var iv12 p70_Getter = p70_Getter((+p70_id_p70_N0(p70_N0(0))))
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		fmt.Print(err14, "\n")
		v15, err16 := p70_g0()
		if err16 != nil {
			fmt.Println("error:", err16)
		}
		_ = v15
		var v17 []p70_S0 = make([]p70_S0, 4, 5)[0:1]
		_ = v17
		switch strings.Count(func() string { v, _ := any11.(string); return v }(), "") {
		case (-1), 100:
			_, _ = p70_g0()
			fmt.Println("case", "\u00e9t\u00e9")
		case 9223372036854775807, (-2):
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
		if strings.Contains(v9, "l") {
			panic(fmt.Errorf("wrapped: %w", p70_Err{1, "x"}))
		}
		if ((true || ok13) || true) {
			if func() bool { v, _ := any11.(bool); return v }() {
				panic(p70_Err{9, "\u00e9t\u00e9"})
			}
			fmt.Println(func() [2]int32 {
				if false {
					return [2]int32{}
				}
				return [2]int32{7, 1}
			}())
		} else {
			v9 = (any11.(string) + (v9 + v9))
			ok13 = func() bool {
				if any11.(bool) {
					return (ok13 || true)
				}
				return (1 > p70_id_int((-7660014182004988007)))
			}()
		}
	})
	p70_run("t1", func() {
		v18 := []uint64(nil)
		_ = v18
		var v19 []p70_N0 = make([]p70_N0, 3, 4)
		_ = v19
		var v20 p70_N0
		_ = v20
		var any21 any = any((9223372036854775807 - p70_id_int(9223372036854775807)))
		_ = any21
		var iv22 p70_Getter = p70_Getter(p70_N0(255))
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		v20--
		me25 := p70_N0.Get
		fmt.Println("method expr", me25(v20))
		for k26, e27 := range v19 {
			_, _ = k26, e27
			_, _ = p70_g0()
			v28 := (((p70_N0(19) % v20) >> 7) << 6)
			_ = v28
		}
		for c29 := 2; ; c29-- {
			if c29 <= 0 {
				break
			}
			if !(c29 > c29) {
				var v30 map[string][]int = map[string][]int{"x\x00y": []int(nil), "": make([]int, 0, 2), "日本語": []int{c29, (-4422392942026205733), c29, c29}}
				_ = v30
				v19 = append(v19, (+p70_id_p70_N0(p70_N0(0))))
				fmt.Println("len/cap", len(v19), cap(v19))
				if ok23 {
					panic(p70_Err{5, "-3"})
				}
			} else {
				v18 = []uint64{10}
			}
			v18 = append([]uint64{1, 1}, (0 & p70_id_uint64(10)))
			v19[p70_id_int(3)] = (v20 + (v20 + v20))
		}
	})
	p70_run("t2", func() {
		v31 := []int{(-7), 4392928906964958429}
		_ = v31
		var v32 p70_N0 = func() p70_N0 {
			if true {
				return p70_N0(p70_id_int16((-32767)))
			}
			return (p70_N0(1) + p70_id_p70_N0(p70_N0(0)))
		}()
		_ = v32
		var any33 any = any(((-2) ^ p70_id_int32(5)))
		_ = any33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		any33 = any([1]int32{})
		var v36 map[int]uint16
		_ = v36
	})
	p70_run("t3", func() {
		var v37 p70_N0 = p70_N0(0)
		_ = v37
		var v38 int
		_ = v38
		var v39 uint = func() uint {
			if false {
				return (0 / p70_id_uint(2))
			}
			return 0
		}()
		_ = v39
		var v40 []p70_N0 = []p70_N0{}
		_ = v40
		var v41 uint16 = 100
		_ = v41
		var any42 any = any(int(100))
		_ = any42
		var iv43 p70_Summer = p70_Summer(&p70_S0{})
		_ = iv43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		v46, ok47 := any42.(p70_Summer)
		fmt.Println("assert", ok47)
		fmt.Println(v46)
		_ = v46
		switch (0 + func() int8 { v, _ := any42.(int8); return v }()) {
		case (-127):
			switch x48 := err45.(type) {
			case p70_SumSetter:
				fmt.Println("is p70_SumSetter", x48)
			case p70_Summer:
				fmt.Println("is p70_Summer", x48)
			case error:
				fmt.Println("is error", x48)
			case nil:
				fmt.Println("nil", x48)
			default:
				fmt.Printf("other %T\n", x48)
			}
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
		v49, err50 := p70_g0()
		if err50 != nil {
			fmt.Println("error:", err50)
		}
		_ = v49
		v49, v49 = v49, v49
		if any42.(bool) {
			if ok44 {
				fmt.Println((any42.(p70_N0) + (v37 << 7)))
				iv43 = v46
			} else {
				mv51 := v37.Get
				fmt.Println("method value", mv51())
				me52 := p70_N0.Get
				fmt.Println("method expr", me52(v37))
			}
			v53 := func() any {
				if !false {
					return any(v37)
				}
				return any(make(map[uint16]uint8))
			}()
			_ = v53
		}
		if (any42 == any(uint64(18446744073709551614))) {
			panic("a")
		}
	})
	p70_run("t4", func() {
		var v54 string = "héllo"
		_ = v54
		v55 := (^((p70_id_int8((-15)) << 0) * int8(p70_id_uint32(0))))
		_ = v55
		v56 := int64((-uint16(p70_id_uint8(0))))
		_ = v56
		v57 := []map[string]uint{make(map[string]uint)}
		_ = v57
		var v58 p70_N0 = p70_N0(10)
		_ = v58
		var any59 any = any(int(p70_id_uint64(7)))
		_ = any59
		ok60 := false
		_ = ok60
		var err61 error
		_ = err61
		var v62 uint64 = (10 + ((7 ^ p70_id_uint64(0)) - 1))
		_ = v62
		switch x63 := any59.(type) {
		case error:
			fmt.Println("is error", x63)
		case *p70_S1:
			fmt.Println("is *p70_S1", x63)
		case p70_SumSetter:
			fmt.Println("is p70_SumSetter", x63)
		default:
			fmt.Printf("other %T\n", x63)
		}
		sub64 := v57[0:1:4]
		fmt.Println("sub", len(sub64), cap(sub64))
		_ = sub64
		err61, err61 = err61, err61
		for k65, e66 := range v57 {
			_, _ = k65, e66
			switch x67 := err61.(type) {
			case p70_SumSetter:
				fmt.Println("is p70_SumSetter", x67)
			case p70_Getter:
				fmt.Println("is p70_Getter")
				_ = x67
			case nil:
				fmt.Println("nil", x67)
			default:
				fmt.Printf("other %T\n", x67)
			}
			any59 = any(func() uint { v, _ := any59.(uint); return v }())
			switch fmt.Sprintf("%#v", (1e-7 - p70_id_float32(-0.5))) {
			case "hello", "a":
				fmt.Println("case", "ab cd ef")
			default:
				fmt.Println("default")
			}
		}
		v54 += func() string {
			if (true || ok60) {
				return fmt.Sprintf("%T", []int8{v55, v55, 2})
			}
			return strconv.Itoa(1)
		}()
		fmt.Println(v62, v58, v62)
		fmt.Println([2]int8{v55, v55})
	})
}

func main() {
	p61_main()
	p62_main()
	p63_main()
	p64_main()
	p65_main()
	p66_main()
	p67_main()
	p68_main()
	p69_main()
	p70_main()
}
