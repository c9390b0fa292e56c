// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 291 to 300), run one after another.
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

// seed 291
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p291_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p291_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p291_N0 int64
func (n p291_N0) Get() int { return int(n) * 2 }
func (n *p291_N0) Inc(d int) { *n += p291_N0(d) }
func (n p291_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p291_N1 string
func (n p291_N1) Get() int { return len(n) * 9 }
func (n *p291_N1) Inc(d int) { *n += p291_N1(fmt.Sprint(d)) }
func (n p291_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p291_Err struct { Code int; Msg string }
func (e p291_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p291_S0 struct {
	F0 [3]uint8
	p291_N1
}
func (s p291_S0) Sum() int { return len(s.F0) + len(s.p291_N1) }
func (s *p291_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p291_S1 struct {
	F0 uint8
	p291_S0
}
func (s p291_S1) Sum() int { return int(s.F0) }
func (s *p291_S1) Set(v int) { s.F0 = uint8(v) }
func (s p291_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p291_S2 struct {
	F0 uint8
	F1 uint32
}
func (s p291_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p291_S2) Set(v int) { s.F0 = uint8(v) }
func (s p291_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p291_Getter interface { Get() int }
type p291_Summer interface { Sum() int }
type p291_SumSetter interface {
	p291_Summer
	Set(int)
}
func p291_f0() map[int8]int {
	var v1 p291_N0 = p291_N0(6420829654101611966)
	_ = v1
	var v2 p291_S0
	_ = v2
	var v3 bool = (p291_N1(strconv.Quote("Go")) > p291_N1(strings.ToUpper("Go")))
	_ = v3
	return func() map[int8]int {
	if (strings.HasPrefix("日本語", "a") && strings.Contains("-3", "l")) {
		return map[int8]int{1: (-1)}
	}
	return make(map[int8]int)
}()
}
func p291_f1(a0 p291_S1, a1 uint) p291_N0 {
	v4 := make(map[int]uint8)
	_ = v4
	var v5 [1]int64
	_ = v5
	v6 := a0
	_ = v6
	return p291_N0(7)
}
func p291_g0(a0 int, a1 int32) (p291_S2, error) {
	a1 = func() int32 {
		if strings.Contains("\xff\xfe", "l") {
			return int32(p291_id_uint(0))
		}
		return (-7)
	}()
	a0 = 1
	cnt8 := 0
	fn7 := func(d int) int {
		cnt8 += d
		return cnt8
	}
	a9 := fn7(1)
	a10 := fn7(0)
	fmt.Println("closure", a9, a10, cnt8)
	if (p291_S0{p291_N1: p291_N1(`raw\n`)} == p291_S0{}) {
		return p291_S2{}, p291_Err{2, "bad"}
	}
	return func() p291_S2 {
	if strings.Contains("日本語", "l") {
		return p291_S2{F0: 0, F1: 2}
	}
	return p291_S2{F0: 0, F1: 0}
}(), nil
}
func p291_id_float32(x float32) float32 { return x }
func p291_id_int(x int) int { return x }
func p291_id_int8(x int8) int8 { return x }
func p291_id_p291_N0(x p291_N0) p291_N0 { return x }
func p291_id_string(x string) string { return x }
func p291_id_uint(x uint) uint { return x }
func p291_id_uint64(x uint64) uint64 { return x }
func p291_id_uint8(x uint8) uint8 { return x }
func p291_main() {
	p291_run("t0", func() {
		var v11 float32 = (float32(0.0) + p291_id_float32(123.456))
		_ = v11
		var v12 uint16 = uint16(p291_id_int8(10))
		_ = v12
		var v13 []p291_N1
		_ = v13
		var any14 any = any(p291_N1("a\tb"))
		_ = any14
		var iv15 p291_Getter = p291_Getter(p291_N0(9223372036854775806))
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		any14 = any((254 | p291_id_uint8(1)))
		cnt19 := 0
		fn18 := func(d int) int {
			cnt19 += d
			return cnt19
		}
		a20 := fn18(1)
		a21 := fn18(-3)
		fmt.Println("closure", a20, a21, cnt19)
		cnt23 := 0
		fn22 := func(d int) int {
			cnt23 += d
			return cnt23
		}
		a24 := fn22(1)
		a25 := fn22(-3)
		fmt.Println("closure", a24, a25, cnt23)
		var wg27 sync.WaitGroup
		var mu28 sync.Mutex
		acc29 := 0
		for i := 0; i < 4; i++ {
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
		res30 := make(chan int, 1)
		go func() { res30 <- (-1) }()
		select {
		case v := <-res30:
			fmt.Println("select", v)
		}
		var v31 p291_S2 = p291_S2{F0: 2}
		_ = v31
		if true {
			panic(p291_Err{7, "12"})
		}
		v32 := (p291_N1("日本語") <= p291_N1(p291_id_string("")[2:]))
		_ = v32
		switch x33 := iv15.(type) {
		case p291_Getter:
			fmt.Println("is p291_Getter")
			_ = x33
		case p291_S1:
			fmt.Println("is p291_S1", x33)
		case p291_N0:
			fmt.Println("is p291_N0", x33)
		default:
			fmt.Printf("other %T\n", x33)
		}
		fmt.Println(ok16, ok16, v32)
		defer fmt.Println("deferred arg", any14)
		defer func() {
			fmt.Println("deferred closure", any14)
		}()
		v31.Set(cnt23)
		v34, err35 := p291_g0(strings.Count(strconv.Itoa(2), "l"), (^int32(p291_id_uint(7))))
		if err35 != nil {
			fmt.Println("error:", err35)
		}
		_ = v34
	})
	p291_run("t1", func() {
		v36 := (func() uint32 {
			if (3 != p291_id_int((-9223372036854775808))) {
				return 4294967294
			}
			return 4294967294
		}() - 1717205822)
		_ = v36
		var v37 map[uint16]int64
		_ = v37
		var any38 any = any(int64((-9223372036854775808)))
		_ = any38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		fmt.Println(v37, v36, err40)
		var v41 map[string][]string = map[string][]string{"-3": []string{}}
		_ = v41
		delete(v41, "ab cd ef")
		cnt43 := 0
		fn42 := func(d int) int {
			cnt43 += d
			return cnt43
		}
		a44 := fn42(1)
		a45 := fn42(3)
		fmt.Println("closure", a44, a45, cnt43)
		fmt.Println(make(map[bool]int))
	})
	p291_run("t2", func() {
		var v46 [4]uint64
		_ = v46
		v47 := (18446744073709551614 + p291_id_uint(0))
		_ = v47
		v48 := p291_N1(strconv.Itoa(((-2) ^ p291_id_int((-7)))))
		_ = v48
		var v49 error = error(p291_Err{Code: 3, Msg: "x\x00y"})
		_ = v49
		var any50 any = any(p291_S0{p291_N1: p291_N1("€")})
		_ = any50
		ok51 := false
		_ = ok51
		var err52 error
		_ = err52
		v47 = any50.(uint)
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Printf("%v %v\n", ok51, any50)
		v46 = v46
		fmt.Println((p291_id_uint64(2119533814183352596) >> func() uint32 { v, _ := any50.(uint32); return v }()))
		v53, ok54 := any50.(p291_S2)
		fmt.Println("assert", ok54)
		fmt.Println(v53)
		_ = v53
		me55 := p291_S2.Sum
		fmt.Println("method expr", me55(v53))
		v56 := p291_S0{F0: [3]uint8{}, p291_N1: p291_N1("Go")}
		_ = v56
		var v57 uint8 = any50.(uint8)
		_ = v57
	})
	p291_run("t3", func() {
		v58 := func() uint8 {
			if func() bool {
			if false {
				return (p291_N0(0) <= p291_id_p291_N0(p291_N0(0)))
			}
			return (true || true)
		}() {
				return uint8(int(p291_id_int8(10)))
			}
			return ((2 + p291_id_uint8(0)) >> 6)
		}()
		_ = v58
		var v59 uint64 = uint64(((18446744073709551614 + p291_id_uint64(0)) >> 48))
		_ = v59
		var any60 any = any(uint8(5))
		_ = any60
		var iv61 p291_Summer = p291_Summer(&p291_S2{})
		_ = iv61
		ok62 := false
		_ = ok62
		var err63 error
		_ = err63
		iv61 = p291_Summer(&p291_S0{F0: [3]uint8{v58, 100, v58}, p291_N1: p291_N1("a\tb")})
		iv61 = p291_Summer(p291_S2{F0: 10})
		err63, err63 = err63, err63
		if false {
			panic("-3")
		}
		fmt.Println(iv61, any60)
	})
	p291_run("t4", func() {
		var v64 p291_N1
		_ = v64
		var v65 map[bool]int16 = make(map[bool]int16)
		_ = v65
		var v66 map[uint16]int
		_ = v66
		var any67 any = any(fmt.Sprint(string("true")))
		_ = any67
		ok68 := false
		_ = ok68
		var err69 error
		_ = err69
		cnt71 := 0
		fn70 := func(d int) int {
			cnt71 += d
			return cnt71
		}
		a72 := fn70(1)
		a73 := fn70(2)
		fmt.Println("closure", a72, a73, cnt71)
		v65 = map[bool]int16(nil)
		any67 = any67
		v66[17039] = (len([]int(nil)) / 1)
		v66[3]++
		n76 := 0
		for range v66 {
			n76++
		}
		fmt.Println("len", n76)
		for k74 := range v66 {
			_ = k74
		}
		switch x77 := any67.(type) {
		case p291_S2:
			fmt.Println("is p291_S2", x77)
		case []int:
			fmt.Println("is []int", x77)
		case *p291_S0:
			fmt.Println("is *p291_S0", x77)
		default:
			fmt.Printf("other %T\n", x77)
		}
		if func() bool {
			if true {
				return (ok68 || ok68)
			}
			return (any67 == any67)
		}() {
			v78, ok79 := v65[false]
			fmt.Println("comma-ok", ok79)
			_ = v78
			switch x80 := err69.(type) {
			case p291_Err:
				fmt.Println("is p291_Err", x80)
			case p291_SumSetter:
				fmt.Println("is p291_SumSetter", x80)
			case p291_Getter:
				fmt.Println("is p291_Getter")
				_ = x80
			default:
				fmt.Printf("other %T\n", x80)
			}
		}
		delete(v66, 16)
		switch x81 := err69.(type) {
		case p291_Summer:
			fmt.Println("is p291_Summer", x81)
		case p291_Err:
			fmt.Println("is p291_Err", x81)
		case p291_SumSetter:
			fmt.Println("is p291_SumSetter", x81)
		case nil:
			fmt.Println("nil", x81)
		default:
			fmt.Printf("other %T\n", x81)
		}
		v66[65534] = strings.Count(func() string { v, _ := any67.(string); return v }(), "a")
	})
}

// seed 292
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p292_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p292_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p292_N0 uint8
func (n p292_N0) Get() int { return int(n) * 3 }
func (n *p292_N0) Inc(d int) { *n += p292_N0(d) }
func (n p292_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p292_Err struct { Code int; Msg string }
func (e p292_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p292_S0 struct {
	F0 string
	F1 uint8
}
func (s p292_S0) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p292_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p292_S1 struct {
	F0 int16
	F1 p292_S0
	F2 uint16
	p292_S0
}
func (s p292_S1) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p292_S1) Set(v int) { s.F0 = int16(v) }
type p292_S2 struct {
	F0 p292_S0
	F1 int64
	F2 uint32
	p292_N0
}
func (s p292_S2) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p292_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p292_S3 struct {
	F0 [3]int
	F1 map[int]int
}
func (s p292_S3) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p292_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p292_Getter interface { Get() int }
type p292_Summer interface { Sum() int }
type p292_SumSetter interface {
	p292_Summer
	Set(int)
}
func p292_f0(a0 p292_N0, a1 int) uint8 {
	v1 := [4]map[bool]float32{map[bool]float32{true: -2.25, false: 1e-7}, map[bool]float32{false: float32(1e-7), true: 0.0}, map[bool]float32(nil)}
	_ = v1
	v2 := (int64((^p292_id_uint8(0))) << (10 + (0 | p292_id_uint32(5))))
	_ = v2
	var v3 [2]int
	_ = v3
	return (("\u00e9t\u00e9" + "true") + ("ab cd ef" + "true"))[((a1 % a1) & a1)]
}
func p292_f1(a0 [4]string) int32 {
	return (func() int32 {
	if (false && false) {
		return func() (r rune) {
	for _, c := range `raw\n` {
		r += c
	}
	return
}()
	}
	return ((-2) - p292_id_int32(3))
}() + (int32(p292_id_int16(3)) | int32(p292_id_int8(126))))
}
func p292_f2(a0 map[bool]uint64, a1 int) p292_Getter {
	v4 := p292_S1{}
	_ = v4
	var v5 uint64 = 0
	_ = v5
	v6 := v4
	_ = v6
	return p292_Getter(nil)
}
func p292_f3(a0 p292_S1, a1 p292_S0, a2 map[int]uint8) p292_N0 {
	v7 := p292_N0(p292_id_int(19))
	_ = v7
	var v8 uint16 = 0
	_ = v8
	return (+((v7 >> 1) % (p292_N0(0) | p292_id_p292_N0(p292_N0(0)))))
}
func p292_g0(a0 float32, a1 p292_N0) (float64, error) {
	a0 = float32((-a0))
	cnt10 := 0
	fn9 := func(d int) int {
		cnt10 += d
		return cnt10
	}
	a11 := fn9(1)
	a12 := fn9(1)
	fmt.Println("closure", a11, a12, cnt10)
	fmt.Printf("%+v\n", a1)
	a0, a0 = a0, a0
	if (true || true) {
		return float64(0), p292_Err{4, "bad"}
	}
	return (-(float64(1.5) / p292_id_float64(1e10))), nil
}
func p292_id_float32(x float32) float32 { return x }
func p292_id_float64(x float64) float64 { return x }
func p292_id_int(x int) int { return x }
func p292_id_int16(x int16) int16 { return x }
func p292_id_int32(x int32) int32 { return x }
func p292_id_int64(x int64) int64 { return x }
func p292_id_int8(x int8) int8 { return x }
func p292_id_p292_N0(x p292_N0) p292_N0 { return x }
func p292_id_string(x string) string { return x }
func p292_id_uint16(x uint16) uint16 { return x }
func p292_id_uint32(x uint32) uint32 { return x }
func p292_id_uint64(x uint64) uint64 { return x }
func p292_id_uint8(x uint8) uint8 { return x }
func p292_main() {
	p292_run("t0", func() {
		v13 := [3]p292_S3{p292_S3{F1: map[int]int{}}}
		_ = v13
		var v14 p292_N0
		_ = v14
		v15 := (((1 - p292_id_uint16(0)) / (7 + p292_id_uint16(100))) &^ 0)
		_ = v15
		var v16 uint64
		_ = v16
		var any17 any = any((10 ^ p292_id_uint8(0)))
		_ = any17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		for k20, e21 := range v13 {
			_, _ = k20, e21
			v22 := p292_S2{}
			_ = v22
			fmt.Print(e21, "\n")
		}
		cnt24 := 0
		fn23 := func(d int) int {
			cnt24 += d
			return cnt24
		}
		a25 := fn23(1)
		a26 := fn23(2)
		fmt.Println("closure", a25, a26, cnt24)
		var v27 []map[string]int16 = append(append([]map[string]int16(nil), map[string]int16{}), map[string]int16{"": 0})[2:4]
		_ = v27
		fmt.Println(p292_S3{F0: [3]int{cnt24, cnt24, cnt24}})
		ch28 := make(chan string)
		go func() {
			defer close(ch28)
			for i := 0; i < 3; i++ {
				ch28 <- string([]uint8{0})
			}
		}()
		for x29 := range ch28 {
			fmt.Println("recv", x29)
		}
		sub30 := v27[0:2:2]
		fmt.Println("sub", len(sub30), cap(sub30))
		_ = sub30
		if strings.HasPrefix((`raw\n` + "\u00e9t\u00e9"), "a") {
			if ("true" == p292_id_string("x\x00y")) {
				panic("\u00e9t\u00e9")
			}
			switch x31 := any17.(type) {
			case p292_S3:
				fmt.Println("is p292_S3", x31)
			case p292_S0:
				fmt.Println("is p292_S0", x31)
			case p292_N0:
				fmt.Println("is p292_N0", x31)
			case nil:
				fmt.Println("nil", x31)
			default:
				fmt.Printf("other %T\n", x31)
			}
			v13 = v13
		} else {
			v32 := func() string {
				if func() bool { v, _ := any17.(bool); return v }() {
					return fmt.Sprint(map[int8]int64{})
				}
				return fmt.Sprintf("%#v", (sub30 != nil))
			}()
			_ = v32
			cnt34 := 0
			fn33 := func(d int) int {
				cnt34 += d
				return cnt34
			}
			a35 := fn33(1)
			a36 := fn33(2)
			fmt.Println("closure", a35, a36, cnt34)
		}
		v37 := p292_S2{F0: p292_S0{F1: 100}, F1: 5, p292_N0: p292_N0(255)}
		_ = v37
		sub30[p292_at(1)] = map[string]int16{"hello": 10, "-3": 32767}
	})
	p292_run("t1", func() {
		var v38 int64 = (-9223372036854775807)
		_ = v38
		v39 := ((float32(p292_id_float64(7.0)) - (3.0 * p292_id_float32(7.0))) - (-(float32(-2.25) * p292_id_float32(-0.5))))
		_ = v39
		var v40 [3]int32 = func() [3]int32 {
			if strings.HasPrefix(("" + "€"), "a") {
				return [3]int32{(-2147483648)}
			}
			return [3]int32{1, 2147483646, 5}
		}()
		_ = v40
		var any41 any = any(map[string]uint{"x\x00y": 0, "": 0})
		_ = any41
		var iv42 p292_Summer = p292_Summer(nil)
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
		a48 := fn45(0)
		fmt.Println("closure", a47, a48, cnt46)
		fmt.Print(cnt46, "\n")
		if func() bool { v, _ := any41.(bool); return v }() {
			for i49 := 0; i49 < 2; i49++ {
				_, _ = p292_g0(func() float32 { v, _ := any41.(float32); return v }(), p292_N0(5))
			}
		} else {
			defer fmt.Println("deferred arg", iv42)
			defer func() {
				fmt.Println("deferred closure", iv42)
			}()
			v39 = (7.0 / func() float32 { v, _ := any41.(float32); return v }())
		}
		var v50 int16 = 1
		_ = v50
		v40 = v40
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		ok43 = false
		var wg52 sync.WaitGroup
		var mu53 sync.Mutex
		acc54 := 0
		for i := 0; i < 2; i++ {
			wg52.Add(1)
			go func(k int) {
				defer wg52.Done()
				mu53.Lock()
				acc54 += k * k
				mu53.Unlock()
			}(i)
		}
		wg52.Wait()
		fmt.Println("acc", acc54)
		var v55 int = func() int { v, _ := any41.(int); return v }()
		_ = v55
		fmt.Println(ok43, v39)
		for i56 := 0; i56 < 2; i56++ {
			var v57 error = error(p292_Err{Code: (-9223372036854775808), Msg: "true"})
			_ = v57
			v58, err59 := p292_g0(func() float32 {
				if (p292_N0(0) == p292_id_p292_N0(p292_N0(0))) {
					return v39
				}
				return (0.1 * p292_id_float32(3.0))
			}(), p292_N0((100 &^ p292_id_int8(10))))
			if err59 != nil {
				fmt.Println("error:", err59)
			}
			_ = v58
			switch x60 := err59.(type) {
			case error:
				fmt.Println("is error", x60)
			default:
				fmt.Printf("other %T\n", x60)
			}
			v61, err62 := p292_g0(v39, p292_N0(0))
			if err62 != nil {
				fmt.Println("error:", err62)
			}
			_ = v61
		}
	})
	p292_run("t2", func() {
		v63 := (-p292_id_float32(float32(1e10)))
		_ = v63
		v64 := func() map[bool]float64 {
			if false {
				return map[bool]float64(nil)
			}
			return func() map[bool]float64 {
			if true {
				return map[bool]float64{true: 1e10, false: float64(1e10)}
			}
			return map[bool]float64{true: float64(7.0), false: float64(1e-7)}
		}()
		}()
		_ = v64
		v65 := fmt.Sprintf("%T", func() p292_S1 {
			if true {
				return p292_S1{}
			}
			return p292_S1{F1: p292_S0{F0: "12"}, F2: 7, p292_S0: p292_S0{F1: 20}}
		}())
		_ = v65
		v66 := p292_S3{F0: [3]int{(-9223372036854775807), 7}}
		_ = v66
		var v67 string = string(rune(func() (r rune) {
			for _, c := range v65 {
				r += c
			}
			return
		}()))
		_ = v67
		var any68 any = any((+p292_id_uint64(10812224935501285750)))
		_ = any68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		v63 = float32(uint32(p292_id_int(2)))
		v71, err72 := p292_g0((any68.(float32) - float32(-0.5)), (p292_N0(0) | (p292_id_p292_N0(p292_N0(255)) >> 6)))
		if err72 != nil {
			fmt.Println("error:", err72)
		}
		_ = v71
		var v73 float32
		_ = v73
		for i74 := 0; i74 < 1; i74++ {
			switch string(rune(p292_id_int32(569262940)))[3:] {
			case "a", "12":
				v66.F1 = map[int]int{}
				fmt.Println("case", "")
			case "héllo", "true":
				fmt.Println("case", "日本語")
			case "\xff\xfe":
				fmt.Println("case", "Go")
				fallthrough
			case "-3", "a\tb":
				var v75 p292_N0 = (any68.(p292_N0) >> 0)
				_ = v75
				fmt.Println("case", "\xff\xfe")
			default:
				fmt.Println("default")
			}
		}
		fmt.Println(v64, v71)
	})
	p292_run("t3", func() {
		var v76 int = strings.Count(func() string {
			if (true || false) {
				return "a\tb"
			}
			return string(rune(p292_id_int32(2147483647)))
		}(), "a")
		_ = v76
		v77 := p292_S0{F0: "hello", F1: 1}
		_ = v77
		var v78 p292_S1 = p292_S1{F0: 5, F1: p292_S0{F0: "-3", F1: 101}}
		_ = v78
		var any79 any = any(v77.F0)
		_ = any79
		ok80 := false
		_ = ok80
		var err81 error
		_ = err81
		v77 = v77
		var v82 map[string]int = make(map[string]int)
		_ = v82
		println(v76)
		var v83 int64 = (func() int64 {
			if func() bool { v, _ := any79.(bool); return v }() {
				return ((-9223372036854775808) &^ p292_id_int64(2))
			}
			return (3 + p292_id_int64((-7)))
		}() + func() int64 { v, _ := any79.(int64); return v }())
		_ = v83
		var v84 int32
		_ = v84
		var v85 map[string]map[int]int = map[string]map[int]int{"": map[int]int{(-9223372036854775808): 9223372036854775806, (-2): 5, 9223372036854775807: (-9223372036854775807), 12: (-7)}, "\xff\xfe": map[int]int{1: (-7), 9223372036854775807: 1}, "12": map[int]int{(-9223372036854775808): (-9223372036854775807), 2: 2}}
		_ = v85
		fmt.Printf("%b %5d\n", v84, v83)
		n89 := 0
		for range v82 {
			n89++
		}
		fmt.Println("len", n89)
		L86:
		for k87 := range v82 {
			_ = k87
			continue L86
		}
		v85["ab cd ef"] = map[int]int{}
		err81 = error(p292_Err{Code: 0})
		n93 := 0
		for range v85 {
			n93++
		}
		fmt.Println("len", n93)
		L90:
		for k91 := range v85 {
			_ = k91
			continue L90
		}
		fmt.Println(ok80)
	})
}

// seed 293
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p293_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p293_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p293_N0 string
func (n p293_N0) Get() int { return len(n) * 2 }
func (n *p293_N0) Inc(d int) { *n += p293_N0(fmt.Sprint(d)) }
func (n p293_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p293_N1 int32
func (n p293_N1) Get() int { return int(n) * 9 }
func (n *p293_N1) Inc(d int) { *n += p293_N1(d) }
func (n p293_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p293_Err struct { Code int; Msg string }
func (e p293_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p293_S0 struct {
	F0 string
	F1 []uint8
	p293_N0
}
func (s p293_S0) Sum() int { return len(s.F0) + len(s.F1) + len(s.p293_N0) }
func (s *p293_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p293_S1 struct {
	F0 p293_S0
	p293_N1
}
func (s p293_S1) Sum() int { return int(s.p293_N1) }
func (s *p293_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p293_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p293_S2 struct {
	F0 string
	F1 p293_S0
	*p293_S1
}
func (s p293_S2) Sum() int { return len(s.F0) }
func (s *p293_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p293_S3 struct {
	F0 uint
	F1 string
	F2 uint16
	*p293_S0
}
func (s p293_S3) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p293_S3) Set(v int) { s.F0 = uint(v) }
type p293_Getter interface { Get() int }
type p293_Summer interface { Sum() int }
type p293_SumSetter interface {
	p293_Summer
	Set(int)
}
func p293_f0() uint32 {
	return (((-p293_id_uint32(5)) % (1 - p293_id_uint32(7))) >> 1)
}
func p293_g0(a0 p293_S2, a1 p293_S2, a2 int) (int64, error) {
	cnt2 := 0
	fn1 := func(d int) int {
		cnt2 += d
		return cnt2
	}
	a3 := fn1(1)
	a4 := fn1(-2)
	fmt.Println("closure", a3, a4, cnt2)
	L5:
	for i6 := 0; i6 < 2; i6++ {
		if false {
			continue L5
		}
	}
	if strings.Contains("a", "l") {
		return int64(0), p293_Err{4, "bad"}
	}
	return (-1), nil
}
func p293_g1(a0 string, a1 map[bool]int32) {
	a1 = a1
	a1[false], a1[true] = a1[true], a1[false]
	if (p293_S3{} == p293_S3{F1: "日本語"}) {
		panic(true)
	}
	switch func() int {
		if false {
			return (-2)
		}
		return 0
	}() {
	case 5, (-9223372036854775807):
		a1[true] = ((100 + p293_id_int32(7)) &^ 1)
		fmt.Println("case", "")
	case 100:
		fmt.Println("case", "hello")
	case 10:
		fmt.Println("case", "Go")
	default:
		fmt.Println("default")
	}
	if (true && true) {
		panic("日本語")
	}
}
func p293_g2(a0 int8) (uint64, error) {
	v7 := func() int64 {
		if strings.Contains(p293_id_string("12")[2:], "l") {
			return (0 - p293_id_int64(0))
		}
		return (-3900436440201451080)
	}()
	_ = v7
	L8:
	for range "12" {
		continue L8
	}
	var v9 uint8
	_ = v9
	var v10 [3]float64
	_ = v10
	switch 126 {
	case (-2), (-127):
		fmt.Println("case", "a\tb")
	case (-17):
		switch 3 {
		case (-127):
			fmt.Println("case", "a\tb")
		case (-7):
			fmt.Println("case", "true")
			fallthrough
		case 100, 7:
			fmt.Println("case", "ab cd ef")
			fallthrough
		case 126:
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		default:
			fmt.Println("default")
		}
		_, _ = p293_g0(p293_S2{F0: "x\x00y", F1: p293_S0{F0: "", F1: []uint8(nil)}, p293_S1: &p293_S1{F0: p293_S0{F0: "true", F1: []uint8{}, p293_N0: p293_N0("-3")}, p293_N1: p293_N1((-2147483647))}}, p293_S2{F0: "hello", F1: p293_S0{F0: "-3", F1: []uint8{0}, p293_N0: p293_N0("\u00e9t\u00e9")}, p293_S1: &p293_S1{}}, (strings.Count("-3", "a") + int(p293_id_int(9223372036854775807))))
		fmt.Println("case", "a\tb")
	case 1, (-128):
		v10[p293_id_int(0)] = float64(7.0)
		v9 = (254 + (v9 % 41))
		fmt.Println("case", "ab cd ef")
	}
	p293_g1("a\tb", map[bool]int32{false: (-2), true: 2})
	if true {
		return uint64(0), p293_Err{9, "bad"}
	}
	return 3, nil
}
func p293_id_float32(x float32) float32 { return x }
func p293_id_int(x int) int { return x }
func p293_id_int16(x int16) int16 { return x }
func p293_id_int32(x int32) int32 { return x }
func p293_id_int64(x int64) int64 { return x }
func p293_id_int8(x int8) int8 { return x }
func p293_id_p293_N0(x p293_N0) p293_N0 { return x }
func p293_id_p293_N1(x p293_N1) p293_N1 { return x }
func p293_id_string(x string) string { return x }
func p293_id_uint(x uint) uint { return x }
func p293_id_uint16(x uint16) uint16 { return x }
func p293_id_uint32(x uint32) uint32 { return x }
func p293_main() {
	p293_run("t0", func() {
		var v11 p293_S3
		_ = v11
		var v12 p293_N1 = (p293_N1(2) &^ (p293_N1(100) &^ (p293_N1((-1)) * p293_id_p293_N1(p293_N1(10)))))
		_ = v12
		var v13 map[int8]p293_SumSetter
		_ = v13
		var any14 any = any(v11.F1)
		_ = any14
		var iv15 p293_Getter = p293_Getter(v12)
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		fmt.Printf("%+v %#v %v\n", ok16, ok16, err17)
		v18, err19 := p293_g2((-p293_id_int8(1)))
		if err19 != nil {
			fmt.Println("error:", err19)
		}
		_ = v18
		var v20 map[string]p293_N0 = map[string]p293_N0{"日本語": p293_N0("\u00e9t\u00e9"), "\u00e9t\u00e9": p293_N0("héllo"), "": p293_N0("true")}
		_ = v20
		_, _ = p293_g0(p293_S2{F0: `raw\n`, F1: p293_S0{F0: `raw\n`, F1: []uint8{255, 0}, p293_N0: p293_N0("héllo")}, p293_S1: &p293_S1{}}, p293_S2{F0: "\u00e9t\u00e9"}, ((9223372036854775807 | p293_id_int(9223372036854775806)) - (5 * p293_id_int(7))))
		v21, ok22 := err17.(error)
		fmt.Println("assert", ok22)
		fmt.Println(v21)
		_ = v21
		v23, err24 := p293_g0(p293_S2{F0: "true", F1: p293_S0{}, p293_S1: &p293_S1{F0: p293_S0{F1: []uint8(nil), p293_N0: p293_N0("\xff\xfe")}, p293_N1: p293_N1(10)}}, p293_S2{F0: "héllo", F1: p293_S0{F0: "12", F1: []uint8{0}, p293_N0: p293_N0("a")}, p293_S1: &p293_S1{}}, 1)
		if err24 != nil {
			fmt.Println("error:", err24)
		}
		_ = v23
		v23 >>= 1
	})
	p293_run("t1", func() {
		v25 := (int16((-p293_id_uint16(1))) * ((-32768) + ((-2) & p293_id_int16((-4)))))
		_ = v25
		var v26 int = func() int {
			if (p293_N0("ab cd ef") != p293_id_p293_N0(p293_N0("\xff\xfe"))) {
				return 0
			}
			return func() int {
			if true {
				return (+p293_id_int((-9223372036854775807)))
			}
			return int(p293_id_int64(3))
		}()
		}()
		_ = v26
		var any27 any = any((float32(-2.25) - p293_id_float32(7.0)))
		_ = any27
		var iv28 p293_SumSetter = p293_SumSetter(&p293_S2{F1: p293_S0{F1: []uint8{255, 0, 1, 10}, p293_N0: p293_N0("a")}, p293_S1: &p293_S1{p293_N1: p293_N1(2147483647)}})
		_ = iv28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		if (ok29 || ok29) {
			panic(p293_N1(100))
		}
		any27 = func() any {
			if (p293_N1((-7)) < p293_id_p293_N1(p293_N1((-2)))) {
				return any27
			}
			return any27
		}()
	})
	p293_run("t2", func() {
		v31 := make([]map[string]int, 1, 1)
		_ = v31
		var v32 uint16 = 3
		_ = v32
		v33 := [4]p293_S3{}
		_ = v33
		var any34 any = any([2]uint8{0})
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		switch x37 := err36.(type) {
		case p293_Summer:
			fmt.Println("is p293_Summer")
			_ = x37
		case error:
			fmt.Println("is error", x37)
		case p293_Err:
			fmt.Println("is p293_Err", x37)
		default:
			fmt.Printf("other %T\n", x37)
		}
		for k38, e39 := range v33 {
			_, _ = k38, e39
			println(k38)
			v40, ok41 := any34.(p293_S3)
			fmt.Println("assert", ok41)
			_ = v40
		}
		L42:
		for k43, e44 := range v31 {
			_, _ = k43, e44
			var v45 [3]p293_N0
			_ = v45
			err36 = error(p293_Err{Code: (-5136852880760191594), Msg: "12"})
			if true {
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
		if false {
			panic(errors.New("\xff\xfe"))
		}
		fmt.Printf("%d\n", v32)
		any34 = any(bool(true))
	})
	p293_run("t3", func() {
		var v50 p293_S2 = p293_S2{F0: "true", F1: p293_S0{}}
		_ = v50
		v51 := (len(p293_id_string(("日本語" + "true"))) & 5)
		_ = v51
		v52 := (-((p293_id_int8((-7)) << v51) * (-127)))
		_ = v52
		var v53 p293_N0 = p293_N0(fmt.Sprintf("%#v", string(rune(p293_id_int32(2)))))
		_ = v53
		var any54 any = any(map[int]int8{(-1): 3, 3: 16})
		_ = any54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		switch (2 ^ (v51 / v51)) {
		case 7, (-9223372036854775808):
			fmt.Println("case", "ab cd ef")
		case 5:
			v53.Inc((v51 * v51))
			v50.p293_S1 = &p293_S1{p293_N1: p293_N1(1)}
			fmt.Println("case", "€")
		case 9223372036854775806:
			fmt.Println("case", `raw\n`)
		}
		fmt.Println(any54)
		if !false {
			panic(true)
		}
		if ok55 {
			panic("-3")
		}
		switch (p293_id_int((-9223372036854775807)) >> uint(p293_id_int16(1))) {
		case 0:
			fmt.Println("case", "\u00e9t\u00e9")
		case (-7):
			fmt.Println("case", "-3")
		case (-4231487084480009727):
			any54 = any(((-1707965121) * p293_id_int32(2)))
			fmt.Println("case", "héllo")
		}
	})
	p293_run("t4", func() {
		v57 := func() map[int8]map[bool]uint16 {
			if func() bool {
			if strings.HasPrefix("€", "a") {
				return !true
			}
			return ("日本語" != p293_id_string("hello"))
		}() {
				return map[int8]map[bool]uint16{(-128): map[bool]uint16{true: 0, false: 1}}
			}
			return func() map[int8]map[bool]uint16 {
			if strings.HasPrefix("hello", "a") {
				return make(map[int8]map[bool]uint16)
			}
			return map[int8]map[bool]uint16(nil)
		}()
		}()
		_ = v57
		var v58 [1]string = [1]string{}
		_ = v58
		var v59 string = "Go"
		_ = v59
		v60 := map[uint16]float64{0: float64(-2.25), 7: -0.5, 52660: 7.0}
		_ = v60
		var any61 any = any(int(2))
		_ = any61
		ok62 := false
		_ = ok62
		var err63 error
		_ = err63
		fmt.Println(any61, v57)
		if func() bool { v, _ := any61.(bool); return v }() {
			var v64 [2]uint = [2]uint{7}
			_ = v64
		}
		if (0 <= p293_id_int(1992065322699536091)) {
			panic(errors.New(`raw\n`))
		}
		v58 = v58
		if (any61 == nil) {
			if (v60 != nil) {
				cnt66 := 0
				fn65 := func(d int) int {
					cnt66 += d
					return cnt66
				}
				a67 := fn65(1)
				a68 := fn65(1)
				fmt.Println("closure", a67, a68, cnt66)
				v59 = v59
				var v69 [1]p293_N0 = [1]p293_N0{}
				_ = v69
			}
			cnt71 := 0
			fn70 := func(d int) int {
				cnt71 += d
				return cnt71
			}
			a72 := fn70(1)
			a73 := fn70(1)
			fmt.Println("closure", a72, a73, cnt71)
			switch func() int {
				if strings.Contains("", "l") {
					return int(p293_id_uint(3))
				}
				return (cnt71 - cnt71)
			}() {
			case (-9223372036854775808), (-2):
				fmt.Printf("%v %T\n", err63, any61)
				fmt.Println("case", "")
			case 9223372036854775807, 9223372036854775806:
				defer func() {
					if r := recover(); r != nil {
						fmt.Println("recover:", r)
					}
				}()
				fmt.Println("case", "a\tb")
				fallthrough
			case 10:
				fmt.Println("case", "a\tb")
			case 5:
				var v74 [2]p293_S0
				_ = v74
				fmt.Println("case", "\xff\xfe")
			}
		}
		ok62 = true
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		var wg76 sync.WaitGroup
		var mu77 sync.Mutex
		acc78 := 0
		for i := 0; i < 3; i++ {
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
		res79 := make(chan int, 1)
		go func() { res79 <- int(p293_id_uint32(100)) }()
		select {
		case v := <-res79:
			fmt.Println("select", v)
		}
	})
}

// seed 294
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p294_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p294_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p294_N0 int
func (n p294_N0) Get() int { return int(n) * 8 }
func (n *p294_N0) Inc(d int) { *n += p294_N0(d) }
func (n p294_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p294_Err struct { Code int; Msg string }
func (e p294_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p294_S0 struct {
	F0 bool
	F1 int
	F2 uint16
}
func (s p294_S0) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p294_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p294_S1 struct {
	F0 p294_N0
	F1 string
	p294_N0
}
func (s p294_S1) Sum() int { return int(s.F0) + len(s.F1) + int(s.p294_N0) }
func (s *p294_S1) Set(v int) { s.F0 = p294_N0(v) }
func (s p294_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p294_Getter interface { Get() int }
type p294_Summer interface { Sum() int }
type p294_SumSetter interface {
	p294_Summer
	Set(int)
}
func p294_f0(a0 int64, a1 p294_N0, a2 int) uint32 {
	var v1 int = strings.Count((string([]int32{}) + strconv.Itoa(2)), "a")
	_ = v1
	v2 := []int64{100, a0, a0, a0}
	_ = v2
	var v3 uint16 = 0
	_ = v3
	return (4294967294 ^ uint32(((-1) &^ p294_id_int16(32766))))
}
func p294_f1(a0 int16, a1 int, a2 p294_S0) p294_S0 {
	v4 := p294_N0((^(0 | p294_id_int8(3))))
	_ = v4
	var v5 map[uint16]string
	_ = v5
	v6 := (float32((float32(1e-7) / p294_id_float32(float32(1e10)))) + (-(float32(0.1) + p294_id_float32(float32(1.5)))))
	_ = v6
	return a2
}
func p294_g0(a0 uint64, a1 p294_N0, a2 [3]int) (uint8, error) {
	for c7 := 1; ; c7-- {
		if c7 <= 0 {
			break
		}
		fmt.Print(a1, "\n")
		var v8 p294_N0 = p294_N0((-1))
		_ = v8
	}
	a2[p294_id_int(3)] = int(uint16(p294_id_int16(32766)))
	var v9 p294_N0 = (p294_N0((-7)) ^ ((p294_id_p294_N0(p294_N0((-9223372036854775808))) >> 1) >> ((-7) * p294_id_int64(10))))
	_ = v9
	v10 := p294_S1{F1: "\u00e9t\u00e9", p294_N0: p294_N0((-1))}
	_ = v10
	cnt12 := 0
	fn11 := func(d int) int {
		cnt12 += d
		return cnt12
	}
	a13 := fn11(1)
	a14 := fn11(3)
	fmt.Println("closure", a13, a14, cnt12)
	if !true {
		return uint8(0), p294_Err{8, "bad"}
	}
	return p294_id_string("true")[3:][p294_id_int(2)], nil
}
func p294_g1(a0 map[string]bool) (p294_S1, error) {
	n17 := 0
	for range a0 {
		n17++
	}
	fmt.Println("len", n17)
	for k15 := range a0 {
		_ = k15
	}
	n20 := 0
	for range a0 {
		n20++
	}
	fmt.Println("len", n20)
	for k18 := range a0 {
		_ = k18
	}
	if a0["x\x00y"] {
		return p294_S1{}, p294_Err{8, "bad"}
	}
	return func() p294_S1 {
	if (0 == p294_id_uint64(100)) {
		return p294_S1{F1: "日本語", p294_N0: p294_N0(2)}
	}
	return p294_S1{F0: p294_N0((-9223372036854775808)), F1: "a\tb", p294_N0: p294_N0(100)}
}(), nil
}
func p294_id_float32(x float32) float32 { return x }
func p294_id_float64(x float64) float64 { return x }
func p294_id_int(x int) int { return x }
func p294_id_int16(x int16) int16 { return x }
func p294_id_int64(x int64) int64 { return x }
func p294_id_int8(x int8) int8 { return x }
func p294_id_p294_N0(x p294_N0) p294_N0 { return x }
func p294_id_string(x string) string { return x }
func p294_id_uint32(x uint32) uint32 { return x }
func p294_id_uint64(x uint64) uint64 { return x }
func p294_main() {
	p294_run("t0", func() {
		v21 := (+p294_id_int((-7)))
		_ = v21
		var v22 uint64 = 0
		_ = v22
		v23 := (-2.25 + p294_id_float64(float64(0.0)))
		_ = v23
		var any24 any = any((10 % p294_id_uint32(0)))
		_ = any24
		var iv25 p294_Summer = p294_Summer(&p294_S0{})
		_ = iv25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		v21 = ((v21 >> v22) % len(p294_id_string("ab cd ef")))
		v28 := (float32(float32(p294_id_float32(float32(1e10)))) / (7.0 + (float32(1e10) / p294_id_float32(7.0))))
		_ = v28
		switch func() string { v, _ := any24.(string); return v }() {
		case "-3", "héllo":
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			fmt.Println("case", "12")
		case "\xff\xfe":
			fmt.Println("case", "a")
			fallthrough
		default:
			fmt.Println("default")
		}
		_, _ = p294_g0(((7 + v22) | v22), ((p294_N0(5) + p294_id_p294_N0(p294_N0(1))) / p294_N0(9223372036854775806)), [3]int{v21})
		for range "hello" {
		}
		var v29 p294_N0 = (^((p294_N0(1060979225523360983) % p294_id_p294_N0(p294_N0(100))) / p294_N0(100)))
		_ = v29
		for range "日本語" {
		}
	})
	p294_run("t1", func() {
		var v30 uint16 = 2
		_ = v30
		v31 := p294_S1{F0: p294_N0((-9223372036854775807)), F1: "hello", p294_N0: p294_N0(5)}
		_ = v31
		var v32 uint8 = uint8(p294_id_uint32(1))
		_ = v32
		v33 := p294_SumSetter(&p294_S1{F0: p294_N0(2), F1: `raw\n`, p294_N0: p294_N0(2)})
		_ = v33
		var v34 int = (-9223372036854775807)
		_ = v34
		var any35 any = any([]int64{})
		_ = any35
		var iv36 p294_Getter = p294_Getter(func() *p294_N0 { v := p294_N0(10); return &v }())
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		v39 := p294_S0{F0: false, F1: 9223372036854775806}
		_ = v39
		err38 = error(p294_Err{Code: (-7), Msg: ""})
		v39.F0 = func() bool {
			if (v34 != (-1)) {
				return (any35 == any35)
			}
			return ok37
		}()
		v40, err41 := p294_g1(map[string]bool(nil))
		if err41 != nil {
			fmt.Println("error:", err41)
		}
		_ = v40
	})
}

// seed 295
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p295_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p295_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p295_N0 string
func (n p295_N0) Get() int { return len(n) * 6 }
func (n *p295_N0) Inc(d int) { *n += p295_N0(fmt.Sprint(d)) }
func (n p295_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p295_N1 int64
func (n p295_N1) Get() int { return int(n) * 8 }
func (n *p295_N1) Inc(d int) { *n += p295_N1(d) }
func (n p295_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p295_Err struct { Code int; Msg string }
func (e p295_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p295_S0 struct {
	F0 int16
	F1 uint16
}
func (s p295_S0) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p295_S0) Set(v int) { s.F0 = int16(v) }
func (s p295_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p295_S1 struct {
	F0 uint16
	F1 uint
	F2 p295_S0
	*p295_S0
}
func (s p295_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p295_S1) Set(v int) { s.F0 = uint16(v) }
type p295_Getter interface { Get() int }
type p295_Summer interface { Sum() int }
type p295_SumSetter interface {
	p295_Summer
	Set(int)
}
func p295_f0(a0 p295_Getter) map[int]int {
	var v1 int64 = 0
	_ = v1
	var v2 uint16
	_ = v2
	return map[int]int(nil)
}
func p295_f1(a0 p295_N1) uint64 {
	var v3 int
	_ = v3
	v4 := func() int16 {
		if true {
			return ((32766 * p295_id_int16(10)) | 2)
		}
		return (-32767)
	}()
	_ = v4
	return (uint64(v4) / (5 * p295_id_uint64(0)))
}
func p295_f2() float64 {
	var v5 int = len([]int{13, 10, 3390185279299144716, 0})
	_ = v5
	v6 := p295_N0(strconv.Itoa(10))
	_ = v6
	return float64((-p295_id_float32(float32(3.0))))
}
func p295_g0(a0 error) (float64, error) {
	fmt.Println(func() map[int8]int64 {
		if false {
			return map[int8]int64{5: 9223372036854775806}
		}
		return make(map[int8]int64)
	}())
	defer fmt.Println("deferred arg", a0)
	defer func() {
		fmt.Println("deferred closure", a0)
	}()
	cnt8 := 0
	fn7 := func(d int) int {
		cnt8 += d
		return cnt8
	}
	a9 := fn7(1)
	a10 := fn7(-2)
	fmt.Println("closure", a9, a10, cnt8)
	cnt8 = (^int(p295_id_int16((-2))))
	fmt.Printf("%T\n", cnt8)
	if true {
		return float64(0), p295_Err{7, "bad"}
	}
	return (-(-p295_id_float64(float64(0.1)))), nil
}
func p295_id_float32(x float32) float32 { return x }
func p295_id_float64(x float64) float64 { return x }
func p295_id_int(x int) int { return x }
func p295_id_int16(x int16) int16 { return x }
func p295_id_p295_N1(x p295_N1) p295_N1 { return x }
func p295_id_string(x string) string { return x }
func p295_id_uint(x uint) uint { return x }
func p295_id_uint16(x uint16) uint16 { return x }
func p295_id_uint32(x uint32) uint32 { return x }
func p295_id_uint64(x uint64) uint64 { return x }
func p295_main() {
	p295_run("t0", func() {
		v11 := p295_S0{F0: 10, F1: 5}
		_ = v11
		v12 := map[bool][3]int{false: [3]int{5}}
		_ = v12
		var v13 string = "héllo"
		_ = v13
		v14 := p295_SumSetter(nil)
		_ = v14
		var any15 any = any((10 + p295_id_int((-1))))
		_ = any15
		var iv16 p295_Summer = p295_Summer(p295_S0{F0: 5, F1: 5})
		_ = iv16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		if func() bool {
			if ok17 {
				return (p295_N1((-2)) >= p295_id_p295_N1(p295_N1(1)))
			}
			return (false && ok17)
		}() {
			cnt20 := 0
			fn19 := func(d int) int {
				cnt20 += d
				return cnt20
			}
			a21 := fn19(1)
			a22 := fn19(1)
			fmt.Println("closure", a21, a22, cnt20)
			v12[true] = func() [3]int { v, _ := any15.([3]int); return v }()
		}
		v23 := [4]float64{}
		_ = v23
		switch x24 := any15.(type) {
		case error:
			fmt.Println("is error", x24)
		case p295_SumSetter:
			fmt.Println("is p295_SumSetter")
			_ = x24
		case p295_S1:
			fmt.Println("is p295_S1")
			_ = x24
		case nil:
			fmt.Println("nil", x24)
		default:
			fmt.Printf("other %T\n", x24)
		}
	})
	p295_run("t1", func() {
		var v25 p295_N0 = (p295_N0("\u00e9t\u00e9") + (p295_N0("日本語") + (p295_N0("\u00e9t\u00e9") + p295_N0(`raw\n`))))
		_ = v25
		v26 := [2]p295_N1{}
		_ = v26
		var v27 [1][1]int32 = [1][1]int32{}
		_ = v27
		var any28 any = any(v25.Get())
		_ = any28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		_, _ = p295_g0(err30)
		any28 = any((18446744073709551614 + p295_id_uint(18446744073709551615)))
		switch x31 := err30.(type) {
		case error:
			fmt.Println("is error", x31)
		case p295_Err:
			fmt.Println("is p295_Err", x31)
		case nil:
			fmt.Println("nil", x31)
		default:
			fmt.Printf("other %T\n", x31)
		}
		fmt.Println(ok29, any28, err30)
		v26 = [2]p295_N1{p295_N1(2)}
		any28 = func() any { v, _ := any28.(any); return v }()
		v32 := (3 % p295_id_uint16(1))
		_ = v32
		for i33 := 0; i33 < 1; i33++ {
			if func() bool {
				if (v25 > v25) {
					return ok29
				}
				return strings.HasPrefix("\u00e9t\u00e9", "a")
			}() {
				var v34 int8 = func() int8 {
					if func() bool {
					if ("12" <= p295_id_string("a")) {
						return false
					}
					return (p295_N1(9223372036854775807) == p295_id_p295_N1(p295_N1((-7))))
				}() {
						return (-1)
					}
					return (1 + func() int8 { v, _ := any28.(int8); return v }())
				}()
				_ = v34
				me35 := p295_N0.Get
				fmt.Println("method expr", me35(v25))
			} else {
				v36, err37 := p295_g0(func() error {
					if strings.Contains("\u00e9t\u00e9", "l") {
						return error(p295_Err{Code: 2, Msg: `raw\n`})
					}
					return err30
				}())
				if err37 != nil {
					fmt.Println("error:", err37)
				}
				_ = v36
			}
		}
	})
	p295_run("t2", func() {
		var v38 uint16 = 65535
		_ = v38
		var v39 p295_S1 = func() p295_S1 {
			if true {
				return p295_S1{F1: 1, F2: p295_S0{F1: 43755}, p295_S0: &p295_S0{}}
			}
			return p295_S1{}
		}()
		_ = v39
		var v40 float32 = ((float32(p295_id_uint32(0)) / (1.5 + p295_id_float32(float32(1e-7)))) * ((0.1 - p295_id_float32(1e-7)) * (float32(-2.25) - p295_id_float32(float32(123.456)))))
		_ = v40
		var v41 uint64
		_ = v41
		var any42 any = any(p295_S0{F0: 32767, F1: 7})
		_ = any42
		var iv43 p295_Summer = p295_Summer(p295_S1{})
		_ = iv43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		L46:
		for i47 := 0; i47 < 3; i47++ {
			iv43 = iv43
			if true {
				continue L46
			}
		}
		v48 := err45
		_ = v48
		for c49 := 3; ; c49-- {
			if c49 <= 0 {
				break
			}
			v39.F0, v38 = v38, v39.F0
			_, _ = p295_g0(func() error {
				if false {
					return error(p295_Err{Msg: "\u00e9t\u00e9"})
				}
				return error(p295_Err{Msg: "hello"})
			}())
			ok44 = (any42 == any(uint32(0)))
		}
		switch (^any42.(int8)) {
		case 126, 0:
			for c50 := 0; ; c50-- {
				if c50 <= 0 {
					break
				}
				v39.Set((p295_id_int(100) >> 34))
			}
			fmt.Println(p295_S0{F0: 100, F1: 2})
			fmt.Println("case", "true")
		case 7:
			var v51 float64 = (float64(1e10) * any42.(float64))
			_ = v51
			fmt.Println("case", `raw\n`)
		case 2, 1:
			fmt.Println("case", "-3")
		}
	})
}

// seed 296
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p296_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p296_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p296_N0 uint8
func (n p296_N0) Get() int { return int(n) * 6 }
func (n *p296_N0) Inc(d int) { *n += p296_N0(d) }
func (n p296_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p296_Err struct { Code int; Msg string }
func (e p296_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p296_S0 struct {
	F0 int
	F1 map[int]uint64
	F2 [2]uint16
}
func (s p296_S0) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p296_S0) Set(v int) { s.F0 = int(v) }
func (s p296_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p296_S1 struct {
	F0 [3]uint16
	F1 []int
	F2 int16
	*p296_S0
}
func (s p296_S1) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p296_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p296_S2 struct {
	F0 p296_N0
	F1 p296_S1
	F2 float32
	p296_N0
}
func (s p296_S2) Sum() int { return int(s.F0) }
func (s *p296_S2) Set(v int) { s.F0 = p296_N0(v) }
type p296_S3 struct {
	F0 int16
	p296_N0
}
func (s p296_S3) Sum() int { return int(s.F0) + int(s.p296_N0) }
func (s *p296_S3) Set(v int) { s.F0 = int16(v) }
type p296_Getter interface { Get() int }
type p296_Summer interface { Sum() int }
type p296_SumSetter interface {
	p296_Summer
	Set(int)
}
func p296_f0(a0 p296_N0, a1 int, a2 string) []int32 {
	return []int32{(-1), 5, (-2), 2147483646}
}
func p296_f1() string {
	var v1 int
	_ = v1
	var v2 int8 = 7
	_ = v2
	v3 := make(map[int8]uint32)
	_ = v3
	return string(rune(func() (r rune) {
	for _, c := range fmt.Sprint(uint64(0)) {
		r += c
	}
	return
}()))
}
func p296_g0() (float64, error) {
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(3)
	fmt.Println("closure", a6, a7, cnt5)
	cnt9 := 0
	fn8 := func(d int) int {
		cnt9 += d
		return cnt9
	}
	a10 := fn8(1)
	a11 := fn8(3)
	fmt.Println("closure", a10, a11, cnt9)
	if strings.HasPrefix("x\x00y", "a") {
		return float64(0), p296_Err{7, "bad"}
	}
	return (-float64(p296_id_float32(3.0))), nil
}
func p296_g1() (error, error) {
	fmt.Println(p296_N0(0))
	if strings.HasPrefix("héllo", "a") {
		return nil, p296_Err{5, "bad"}
	}
	return error(p296_Err{Code: (-7), Msg: `raw\n`}), nil
}
func p296_g2(a0 []int64, a1 int16, a2 [4]int) (int, error) {
	switch (-1) {
	case 126:
		a1 += func() int16 {
			if (3 < p296_id_int(10)) {
				return ((-18) + a1)
			}
			return 1
		}()
		fmt.Println("case", "ab cd ef")
		fallthrough
	case 127, 7:
		var v12 p296_Getter
		_ = v12
		v13, ok14 := v12.(p296_SumSetter)
		fmt.Println("assert", ok14)
		_ = v13
		fmt.Println("case", "true")
	default:
		fmt.Println("default")
	}
	a0[p296_id_int(0)] = (+p296_id_int64((-7)))
	if func() bool {
		if (true && true) {
			return (a0 == nil)
		}
		return strings.HasPrefix("a\tb", "a")
	}() {
		a0 = append(a0, a0[p296_id_int((-9223372036854775807))])
		fmt.Println("len/cap", len(a0), cap(a0))
		v15 := func() p296_S1 {
			if true {
				return p296_S1{F0: [3]uint16{7}, F1: []int{9223372036854775806, (-9223372036854775808), 0}, F2: 100}
			}
			return p296_S1{}
		}()
		_ = v15
	} else {
		var v16 p296_S0
		_ = v16
	}
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	if (float64(-2.25) <= p296_id_float64(float64(1.5))) {
		return int(0), p296_Err{5, "bad"}
	}
	return (-9), nil
}
func p296_id_float32(x float32) float32 { return x }
func p296_id_float64(x float64) float64 { return x }
func p296_id_int(x int) int { return x }
func p296_id_int32(x int32) int32 { return x }
func p296_id_int64(x int64) int64 { return x }
func p296_id_p296_N0(x p296_N0) p296_N0 { return x }
func p296_id_string(x string) string { return x }
func p296_id_uint64(x uint64) uint64 { return x }
func p296_main() {
	p296_run("t0", func() {
		v17 := (p296_id_int(2) << 18)
		_ = v17
		v18 := p296_S0{}
		_ = v18
		var v19 float64
		_ = v19
		v20 := map[int]p296_S3{5: p296_S3{F0: 32766, p296_N0: p296_N0(255)}}
		_ = v20
		var any21 any = any((1 * p296_id_int64(15)))
		_ = any21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		me24 := p296_S0.Sum
		fmt.Println("method expr", me24(v18))
		switch (((-9223372036854775807) | v17) | 5) {
		case 2:
			fmt.Println("case", "true")
		default:
			fmt.Println("default")
		}
		if func() bool {
			if true {
				return strings.HasPrefix("a\tb", "a")
			}
			return strings.Contains("x\x00y", "l")
		}() {
			if !false {
				panic(true)
			}
		}
		err23 = error(p296_Err{Code: 9223372036854775807, Msg: `raw\n`})
		v18.Set((p296_id_int((-1)) >> 44))
		fmt.Println(any21, err23, v20)
		defer fmt.Println("deferred arg", v17)
		defer func() {
			fmt.Println("deferred closure", v17)
		}()
	})
	p296_run("t1", func() {
		var v25 map[string]int = map[string]int{"a": (-1), "\xff\xfe": 100, "hello": (-7)}
		_ = v25
		var v26 int = strings.Count(string(append([]uint8(nil), 1)), "l")
		_ = v26
		var any27 any = any(len(p296_id_string("héllo")))
		_ = any27
		var iv28 p296_Getter = p296_Getter(p296_S2{F1: p296_S1{F0: [3]uint16{0, 0, 0}, F1: []int{(-9223372036854775807), v26, v26, v26}, p296_S0: &p296_S0{}}, F2: -0.5, p296_N0: p296_N0(254)})
		_ = iv28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		err30 = error(p296_Err{Code: 1535883965395821969, Msg: ""})
		fmt.Println(v26, v26, v25)
		v25["héllo"], v25["true"] = v25["true"], v25["héllo"]
		for i31 := 0; i31 < 0; i31++ {
			fmt.Printf("%#v %t\n", ok29, ok29)
		}
		var v32 string = (("12" + any27.(string)) + "日本語")
		_ = v32
		switch strings.Count(p296_f1(), "é") {
		case (-1), 100:
			fmt.Println("case", "a\tb")
			fallthrough
		case 3:
			fmt.Println("case", "a")
		case (-9223372036854775807):
			println(v32, v32)
			fmt.Println("case", "12")
		case 9223372036854775807:
			if strings.HasPrefix(string([]uint8{0, 0, 0}), "a") {
				for i := 0; i < 2; i++ {
					defer func(k int) { fmt.Println("defer loop", k) }(i)
				}
				v25["a\tb"] = 19
				v33 := ((+p296_id_p296_N0(p296_N0(0))) - any27.(p296_N0))
				_ = v33
			} else {
			}
			delete(v25, "日本語")
			fmt.Println("case", "€")
		}
		fmt.Printf("%v\n", any27)
		v25 = v25
		for i34 := 0; i34 < 1; i34++ {
			var v35 uint16 = 10
			_ = v35
		}
		switch (int(p296_id_int64(8250426822417987190)) + (v26 * v26)) {
		case (-7):
			fmt.Println("case", "hello")
		case 5, 2:
			fmt.Println("case", "true")
			fallthrough
		case (-2):
			L36:
			for k37, e38 := range v32 {
				_, _ = k37, e38
				defer fmt.Println("deferred arg", err30)
				defer func() {
					fmt.Println("deferred closure", err30)
				}()
				v25 = map[string]int{"-3": 2}
				if true {
					continue L36
				}
			}
			if strings.HasPrefix(string(rune(p296_id_int32(0))), "a") {
				cnt40 := 0
				fn39 := func(d int) int {
					cnt40 += d
					return cnt40
				}
				a41 := fn39(1)
				a42 := fn39(0)
				fmt.Println("closure", a41, a42, cnt40)
			} else {
				v26 >>= 5
			}
			fmt.Println("case", "ab cd ef")
			fallthrough
		case 9223372036854775806:
			delete(v25, "")
			fmt.Println("case", "ab cd ef")
		}
	})
}

// seed 297
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p297_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p297_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p297_N0 string
func (n p297_N0) Get() int { return len(n) * 1 }
func (n *p297_N0) Inc(d int) { *n += p297_N0(fmt.Sprint(d)) }
func (n p297_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p297_N1 uint8
func (n p297_N1) Get() int { return int(n) * 2 }
func (n *p297_N1) Inc(d int) { *n += p297_N1(d) }
func (n p297_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p297_Err struct { Code int; Msg string }
func (e p297_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p297_S0 struct {
	F0 int
	p297_N1
}
func (s p297_S0) Sum() int { return int(s.F0) + int(s.p297_N1) }
func (s *p297_S0) Set(v int) { s.F0 = int(v) }
type p297_S1 struct {
	F0 p297_N1
	F1 p297_S0
	p297_N0
}
func (s p297_S1) Sum() int { return int(s.F0) + len(s.p297_N0) }
func (s *p297_S1) Set(v int) { s.F0 = p297_N1(v) }
func (s p297_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p297_Getter interface { Get() int }
type p297_Summer interface { Sum() int }
type p297_SumSetter interface {
	p297_Summer
	Set(int)
}
func p297_f0(a0 p297_N1) int {
	v1 := (^((a0 << 4) << 25))
	_ = v1
	var v2 string = "\u00e9t\u00e9"
	_ = v2
	var v3 p297_S1
	_ = v3
	return (v1.Get() &^ int(p297_id_int8(10)))
}
func p297_f1() [2]int {
	var v4 []uint8
	_ = v4
	var v5 map[bool]uint32 = make(map[bool]uint32)
	_ = v5
	return [2]int{}
}
func p297_f2(a0 bool) p297_N1 {
	v6 := map[bool]string{true: "\xff\xfe", false: "true"}
	_ = v6
	var v7 uint8 = 100
	_ = v7
	v8 := [1]int{}
	_ = v8
	return p297_N1(100)
}
func p297_f3() int32 {
	var v9 [2]int16 = [2]int16{}
	_ = v9
	var v10 map[int]uint64 = map[int]uint64{9223372036854775807: 0, 5: 1, 1: 0}
	_ = v10
	return ((+int32(p297_id_int32((-7)))) &^ ((2016850956 / p297_id_int32((-1))) / 1))
}
func p297_g0(a0 map[int]int16) {
	a0 = a0
	ch11 := make(chan int)
	go func() {
		defer close(ch11)
		for i := 0; i < 1; i++ {
			ch11 <- strings.Count("-3", "")
		}
	}()
	for x12 := range ch11 {
		fmt.Println("recv", x12)
	}
	if (p297_N1(0) >= p297_id_p297_N1(p297_N1(1))) {
	}
	fmt.Println(a0, a0, a0)
	a0[7] >>= 0
	v13 := func() uint {
		if !!false {
			return 100
		}
		return uint(uint8(p297_id_int8((-1))))
	}()
	_ = v13
}
func p297_g1() {
	for range "\u00e9t\u00e9" {
	}
	if func() bool {
		if (1 != p297_id_int((-5190571760910884624))) {
			return (false || true)
		}
		return (true && true)
	}() {
		var v14 int8
		_ = v14
		v15 := (func() float32 {
			if (false && true) {
				return (-p297_id_float32(123.456))
			}
			return float32(0.1)
		}() - (-p297_id_float32(float32(-0.5))))
		_ = v15
	}
}
func p297_id_float32(x float32) float32 { return x }
func p297_id_int(x int) int { return x }
func p297_id_int16(x int16) int16 { return x }
func p297_id_int32(x int32) int32 { return x }
func p297_id_int64(x int64) int64 { return x }
func p297_id_int8(x int8) int8 { return x }
func p297_id_p297_N1(x p297_N1) p297_N1 { return x }
func p297_id_string(x string) string { return x }
func p297_id_uint(x uint) uint { return x }
func p297_id_uint16(x uint16) uint16 { return x }
func p297_id_uint32(x uint32) uint32 { return x }
func p297_id_uint64(x uint64) uint64 { return x }
func p297_id_uint8(x uint8) uint8 { return x }
func p297_main() {
	p297_run("t0", func() {
		var v16 int16 = (-2)
		_ = v16
		var v17 p297_S1 = p297_S1{}
		_ = v17
		var any18 any = any(int(5))
		_ = any18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		switch ((0 &^ p297_id_int((-16))) - (p297_id_int(0) << 7)) {
		case 3:
			cnt22 := 0
			fn21 := func(d int) int {
				cnt22 += d
				return cnt22
			}
			a23 := fn21(1)
			a24 := fn21(0)
			fmt.Println("closure", a23, a24, cnt22)
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
		switch ((p297_id_int(7) << 41) << 0) {
		case (-9223372036854775808):
			v16, v16 = v16, v16
			fmt.Printf("%#v %+v\n", v16, any18)
			fmt.Println("case", "true")
		default:
			fmt.Println("default")
		}
		var v25 int
		_ = v25
		v17.F0 = ((p297_N1(0) - p297_id_p297_N1(p297_N1(1))) >> 53)
		var wg27 sync.WaitGroup
		var mu28 sync.Mutex
		acc29 := 0
		for i := 0; i < 3; i++ {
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
		res30 := make(chan int, 1)
		go func() { res30 <- 2 }()
		select {
		case v := <-res30:
			fmt.Println("select", v)
		}
		p297_g0(map[int]int16{(-1): 15, 2: (-32767), 9223372036854775806: 20871})
		switch x31 := err20.(type) {
		case p297_Summer:
			fmt.Println("is p297_Summer", x31)
		case p297_Getter:
			fmt.Println("is p297_Getter")
			_ = x31
		case p297_SumSetter:
			fmt.Println("is p297_SumSetter", x31)
		case error:
			fmt.Println("is error", x31)
		case nil:
			fmt.Println("nil", x31)
		default:
			fmt.Printf("other %T\n", x31)
		}
		v17.F1 = p297_S0{F0: 9223372036854775806, p297_N1: p297_N1(255)}
		fmt.Println(err20)
		switch x32 := err20.(type) {
		case p297_SumSetter:
			fmt.Println("is p297_SumSetter", x32)
		case p297_Err:
			fmt.Println("is p297_Err", x32)
		case nil:
			fmt.Println("nil", x32)
		default:
			fmt.Printf("other %T\n", x32)
		}
	})
	p297_run("t1", func() {
		var v33 p297_N1 = (-p297_N1((p297_id_int64(9223372036854775807) << 16)))
		_ = v33
		v34 := [3]int{(-9223372036854775808)}
		_ = v34
		var any35 any = any([1]uint{0})
		_ = any35
		var iv36 p297_Summer = p297_Summer(&p297_S1{})
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		var v39 map[string]int
		_ = v39
		v39["12"] *= (((-9223372036854775807) + p297_id_int((-1))) | 9223372036854775807)
		p297_g0(func() map[int]int16 {
			if false {
				return map[int]int16{2: (-1), (-8481764445848879067): (-7)}
			}
			return map[int]int16{}
		}())
		ok37 = func() bool {
			if (p297_N1(3) != v33) {
				return any35.(bool)
			}
			return (ok37 && true)
		}()
		v40 := p297_Summer(&p297_S0{F0: 9223372036854775806, p297_N1: p297_N1(0)})
		_ = v40
		p297_g1()
	})
	p297_run("t2", func() {
		v41 := ((len(make(map[string]int)) >> (5 * p297_id_uint64(0))) + len(append([]int{(-2)}, 9223372036854775806)))
		_ = v41
		v42 := func() uint16 {
			if func() bool {
			if true {
				return (false && false)
			}
			return strings.Contains(`raw\n`, "l")
		}() {
				return (2 &^ (0 ^ p297_id_uint16(0)))
			}
			return 0
		}()
		_ = v42
		var v43 float32 = ((-(float32(-0.5) / p297_id_float32(1e-7))) / (0.1 * (0.1 - p297_id_float32(123.456))))
		_ = v43
		var v44 int32 = (-1)
		_ = v44
		var v45 []uint16 = []uint16{0, 0}
		_ = v45
		var any46 any = any((p297_N1(0) % p297_id_p297_N1(p297_N1(10))))
		_ = any46
		var iv47 p297_Getter = p297_Getter(p297_S1{})
		_ = iv47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		if ok48 {
			panic("héllo")
		}
		fmt.Print(v45, "\n")
	})
	p297_run("t3", func() {
		var v50 error = error(p297_Err{Msg: "hello"})
		_ = v50
		var v51 int
		_ = v51
		var v52 p297_Summer = p297_Summer(p297_S0{F0: (-1), p297_N1: p297_N1(0)})
		_ = v52
		v53 := ((p297_id_uint32(7) << 37) - (p297_id_uint32(0) >> (^p297_id_int8(2))))
		_ = v53
		var v54 int32
		_ = v54
		var any55 any = any(v51)
		_ = any55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		v51 = int(v52.Sum())
		if false {
			panic("12")
		}
		switch "Go" {
		case `raw\n`, "a\tb":
			fmt.Println("case", `raw\n`)
		case "hello", "\u00e9t\u00e9":
			fmt.Println("case", "\xff\xfe")
			fallthrough
		case "true":
			err57 = error(p297_Err{Code: (-7)})
			fmt.Println("case", "€")
			fallthrough
		case "€", "a":
			v54 &= (p297_f3() * func() (r rune) {
				for _, c := range `raw\n` {
					r += c
				}
				return
			}())
			fmt.Println("case", "12")
		}
		var v58 int
		_ = v58
		fmt.Println(any55, any55)
		fmt.Println(v53)
	})
	p297_run("t4", func() {
		v59 := map[string]int8{"a\tb": 127, "Go": 1}
		_ = v59
		var v60 int = 100
		_ = v60
		v61 := (func() string {
			if false {
				return ("" + "Go")
			}
			return strings.Join(strings.Fields("\u00e9t\u00e9"), ",")
		}() + strings.Join(strings.Fields(fmt.Sprintf("%T", int32(2147483647))), ","))
		_ = v61
		var any62 any = any(make(map[int8]int8))
		_ = any62
		ok63 := false
		_ = ok63
		var err64 error
		_ = err64
		v65 := (-func() float64 { v, _ := any62.(float64); return v }())
		_ = v65
		var v66 int16 = (-7)
		_ = v66
		L67:
		for i68 := 0; i68 < 1; i68++ {
			v66 = ((10 - v66) ^ int16(p297_id_int32(2147483647)))
			delete(v59, "ab cd ef")
			delete(v59, "true")
			if false {
				continue L67
			}
		}
		v69 := func() p297_S0 {
			if true {
				return p297_S0{F0: 7, p297_N1: p297_N1(0)}
			}
			return p297_S0{F0: (-7), p297_N1: p297_N1(254)}
		}()
		_ = v69
		fmt.Printf("%#v\n", v60)
		if false {
			n72 := 0
			for range v59 {
				n72++
			}
			fmt.Println("len", n72)
			for k70 := range v59 {
				_ = k70
			}
		}
		switch v59[fmt.Sprintf("%T", int32(3))] {
		case 5, 7:
			v73 := [3]string{v61}
			_ = v73
			fmt.Println("case", "hello")
		case (-128), 1:
			if ok63 {
				if any62.(bool) {
					panic(p297_Err{0, "€"})
				}
				cnt75 := 0
				fn74 := func(d int) int {
					cnt75 += d
					return cnt75
				}
				a76 := fn74(1)
				a77 := fn74(-3)
				fmt.Println("closure", a76, a77, cnt75)
			} else {
				var v78 float32 = -2.25
				_ = v78
				delete(v59, "\u00e9t\u00e9")
			}
			fmt.Println("case", "a")
		}
		v69 = p297_S0{F0: 3, p297_N1: p297_N1(10)}
		switch x79 := err64.(type) {
		case p297_Err:
			fmt.Println("is p297_Err", x79)
		default:
			fmt.Printf("other %T\n", x79)
		}
	})
}

// seed 298
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p298_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p298_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p298_N0 int64
func (n p298_N0) Get() int { return int(n) * 9 }
func (n *p298_N0) Inc(d int) { *n += p298_N0(d) }
func (n p298_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p298_Err struct { Code int; Msg string }
func (e p298_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p298_S0 struct {
	F0 int
	F1 p298_N0
	F2 []int
	p298_N0
}
func (s p298_S0) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p298_S0) Set(v int) { s.F0 = int(v) }
func (s p298_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p298_S1 struct {
	F0 p298_S0
	F1 p298_N0
	p298_N0
}
func (s p298_S1) Sum() int { return int(s.F1) + int(s.p298_N0) }
func (s *p298_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p298_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p298_Getter interface { Get() int }
type p298_Summer interface { Sum() int }
type p298_SumSetter interface {
	p298_Summer
	Set(int)
}
func p298_f0(a0 uint8, a1 int64) p298_S1 {
	var v1 uint = 0
	_ = v1
	var v2 map[int8]bool
	_ = v2
	v3 := ((-(-p298_id_float32(3.0))) + ((0.1 + p298_id_float32(float32(1e-7))) + (float32(7.0) - p298_id_float32(1e10))))
	_ = v3
	return p298_S1{}
}
func p298_f1() int32 {
	return func() int32 {
	if ((false && true) || strings.HasPrefix("\u00e9t\u00e9", "a")) {
		return (p298_id_int32(1) >> (7 + p298_id_uint8(100)))
	}
	return func() int32 {
	if false {
		return 8
	}
	return ((-1) * p298_id_int32(5))
}()
}()
}
func p298_g0() {
	L4:
	for i5 := 0; i5 < 2; i5++ {
		if false {
			continue L4
		}
	}
	v6 := append([]uint16{0}, 2)
	_ = v6
}
func p298_g1(a0 float64, a1 p298_S0) (p298_S1, error) {
	a1 = p298_S0{}
	if (false && true) {
		return p298_S1{}, p298_Err{6, "bad"}
	}
	return p298_S1{F0: p298_S0{F1: p298_N0((-1)), F2: []int{9223372036854775806}, p298_N0: p298_N0((-2))}, F1: p298_N0(1), p298_N0: p298_N0(7)}, nil
}
func p298_g2(a0 map[int]int8, a1 [2]uint16) ([]uint16, error) {
	cnt8 := 0
	fn7 := func(d int) int {
		cnt8 += d
		return cnt8
	}
	a9 := fn7(1)
	a10 := fn7(-3)
	fmt.Println("closure", a9, a10, cnt8)
	v11 := (float64(3.0) / (-0.5 + p298_id_float64(1e10)))
	_ = v11
	if (p298_N0((-4)) < p298_id_p298_N0(p298_N0(2))) {
		panic(fmt.Errorf("wrapped: %w", p298_Err{1, "x"}))
	}
	if (18446744073709551614 != p298_id_uint64(10)) {
		return []uint16(nil), p298_Err{4, "bad"}
	}
	return []uint16{0, 0, 0}[1:1], nil
}
func p298_id_float32(x float32) float32 { return x }
func p298_id_float64(x float64) float64 { return x }
func p298_id_int(x int) int { return x }
func p298_id_int16(x int16) int16 { return x }
func p298_id_int32(x int32) int32 { return x }
func p298_id_p298_N0(x p298_N0) p298_N0 { return x }
func p298_id_uint(x uint) uint { return x }
func p298_id_uint32(x uint32) uint32 { return x }
func p298_id_uint64(x uint64) uint64 { return x }
func p298_id_uint8(x uint8) uint8 { return x }
func p298_main() {
	p298_run("t0", func() {
		var v12 int32 = p298_f1()
		_ = v12
		var v13 int
		_ = v13
		var any14 any = any((p298_N0(10) * p298_id_p298_N0(p298_N0(10))))
		_ = any14
		var iv15 p298_SumSetter = p298_SumSetter(&p298_S0{})
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		fmt.Println(ok16, iv15)
		var v18 uint
		_ = v18
		var v19 string = fmt.Sprintf("%T", v13)
		_ = v19
		var v20 []map[bool]uint16 = func() []map[bool]uint16 {
			if strings.HasPrefix(string(rune(p298_id_int32(1))), "a") {
				return func() []map[bool]uint16 {
			if false {
				return []map[bool]uint16(nil)
			}
			return []map[bool]uint16{}
		}()
			}
			return append([]map[bool]uint16{make(map[bool]uint16), map[bool]uint16{false: 0, true: 1}}, map[bool]uint16{})
		}()
		_ = v20
		for i21 := 0; i21 < 1; i21++ {
			iv15.Set((+i21))
			fmt.Println("sum", iv15.Sum())
			v22, err23 := p298_g2(map[int]int8{}, [2]uint16{0})
			if err23 != nil {
				fmt.Println("error:", err23)
			}
			_ = v22
			v20 = []map[bool]uint16{make(map[bool]uint16)}
		}
		if any14.(bool) {
			panic(true)
		}
		v18 *= (0 + (v18 + v18))
		v20 = v20[2:2]
		ch24 := make(chan string)
		go func() {
			defer close(ch24)
			for i := 0; i < 3; i++ {
				ch24 <- func() string { v, _ := any14.(string); return v }()
			}
		}()
		for x25 := range ch24 {
			fmt.Println("recv", x25)
		}
		iv15.Set((4 / p298_id_int(2)))
		fmt.Println("sum", iv15.Sum())
		if func() bool { v, _ := any14.(bool); return v }() {
			panic(p298_Err{3, "true"})
		}
		fmt.Printf("%+v %v %+v\n", v20, iv15, err17)
	})
	p298_run("t1", func() {
		var v26 p298_N0 = p298_N0((-1))
		_ = v26
		var v27 uint64 = (uint64(p298_id_uint64(18446744073709551614)) / uint64(p298_id_uint(2)))
		_ = v27
		var v28 map[bool][]uint16
		_ = v28
		var v29 [1]uint16 = [1]uint16{65534}
		_ = v29
		var v30 int8 = (-1)
		_ = v30
		var any31 any = any(map[string]uint8{`raw\n`: 30, "a\tb": 0})
		_ = any31
		var iv32 p298_Summer = p298_Summer(nil)
		_ = iv32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		var v35 uint32 = (^uint32(((-1) + p298_id_int16(100))))
		_ = v35
		v36, err37 := p298_g1(((-p298_id_float64(float64(3.0))) - (-2.25 + p298_id_float64(-2.25))), p298_S0{F0: (-3), F1: p298_N0((-9223372036854775808)), F2: []int{100, (-9223372036854775807), 9223372036854775807, (-1)}, p298_N0: p298_N0((-9223372036854775808))})
		if err37 != nil {
			fmt.Println("error:", err37)
		}
		_ = v36
		println(v26)
		for i38 := 0; i38 < 2; i38++ {
			v27 <<= 9
			var v39 p298_N0
			_ = v39
		}
		v35 += func() uint32 {
			if strings.Contains("Go", "l") {
				return v35
			}
			return func() uint32 { v, _ := any31.(uint32); return v }()
		}()
		v35 += ((4294967294 * p298_id_uint32(15)) - v35)
		if (false && ok33) {
			panic(fmt.Errorf("wrapped: %w", p298_Err{1, "x"}))
		}
	})
	p298_run("t2", func() {
		v40 := p298_S0{F0: 10, F1: p298_N0(10), p298_N0: p298_N0(9223372036854775807)}
		_ = v40
		v41 := error(p298_Err{Code: (-9223372036854775807), Msg: "ab cd ef"})
		_ = v41
		v42 := any(p298_S1{F0: p298_S0{F2: make([]int, 4, 4)}, F1: p298_N0(0)})
		_ = v42
		var v43 uint = func() uint { v, _ := v42.(uint); return v }()
		_ = v43
		var any44 any = any(string(("\xff\xfe" + "a")))
		_ = any44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		v40.p298_N0 = p298_N0((-7))
		switch 1 {
		case 0:
			fmt.Println("case", `raw\n`)
		case 2:
			v40.F2 = v40.F2
			fmt.Println("case", "true")
		default:
			fmt.Println("default")
		}
		any44 = any(p298_N0(9223372036854775807))
	})
}

// seed 299
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p299_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p299_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p299_N0 int64
func (n p299_N0) Get() int { return int(n) * 4 }
func (n *p299_N0) Inc(d int) { *n += p299_N0(d) }
func (n p299_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p299_N1 int
func (n p299_N1) Get() int { return int(n) * 8 }
func (n *p299_N1) Inc(d int) { *n += p299_N1(d) }
func (n p299_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p299_Err struct { Code int; Msg string }
func (e p299_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p299_S0 struct {
	F0 int16
	F1 p299_N1
	F2 string
}
func (s p299_S0) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p299_S0) Set(v int) { s.F0 = int16(v) }
type p299_S1 struct {
	F0 []uint16
	F1 bool
	F2 uint8
}
func (s p299_S1) Sum() int { return len(s.F0) + int(s.F2) }
func (s *p299_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p299_S2 struct {
	F0 int64
	p299_N1
}
func (s p299_S2) Sum() int { return int(s.F0) + int(s.p299_N1) }
func (s *p299_S2) Set(v int) { s.F0 = int64(v) }
func (s p299_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p299_S3 struct {
	F0 float64
	F1 int16
	F2 p299_S1
	p299_N0
}
func (s p299_S3) Sum() int { return int(s.F1) }
func (s *p299_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p299_Getter interface { Get() int }
type p299_Summer interface { Sum() int }
type p299_SumSetter interface {
	p299_Summer
	Set(int)
}
func p299_f0(a0 map[string]float32) p299_S0 {
	return p299_S0{}
}
func p299_f1() [4]float32 {
	return [4]float32{float32(0.0), float32(-2.25), float32(1e10)}
}
func p299_g0(a0 [3]uint32) {
	switch func() string {
		if strings.Contains("x\x00y", "l") {
			return string([]int32{1})
		}
		return strings.TrimSpace("€")
	}() {
	case "héllo", "true":
		v1 := float64(((-0.5 + p299_id_float32(float32(-0.5))) + (-p299_id_float32(123.456))))
		_ = v1
		fmt.Println("case", "日本語")
	case "€":
		fmt.Println("case", "x\x00y")
		fallthrough
	case "12":
		a0 = a0
		cnt3 := 0
		fn2 := func(d int) int {
			cnt3 += d
			return cnt3
		}
		a4 := fn2(1)
		a5 := fn2(3)
		fmt.Println("closure", a4, a5, cnt3)
		fmt.Println("case", "")
	case "\xff\xfe", "ab cd ef":
		fmt.Println("case", "-3")
	}
	var v6 float64 = (-p299_id_float64(float64(1e-7)))
	_ = v6
	switch int8((4294967294 * p299_id_uint32(1008418344))) {
	case 126:
		fmt.Println("case", "ab cd ef")
	}
}
func p299_id_float32(x float32) float32 { return x }
func p299_id_float64(x float64) float64 { return x }
func p299_id_int(x int) int { return x }
func p299_id_int8(x int8) int8 { return x }
func p299_id_p299_N0(x p299_N0) p299_N0 { return x }
func p299_id_uint(x uint) uint { return x }
func p299_id_uint32(x uint32) uint32 { return x }
func p299_id_uint64(x uint64) uint64 { return x }
func p299_main() {
	p299_run("t0", func() {
		v7 := (((2290074500 * p299_id_uint32(385415986)) &^ 4294967294) - 0)
		_ = v7
		v8 := map[string][]int{"true": []int{}}
		_ = v8
		var v9 string = "日本語"
		_ = v9
		var v10 [3]float32
		_ = v10
		var any11 any = any(p299_S3{F0: float64(-0.5), F1: (-32767)})
		_ = any11
		var iv12 p299_SumSetter = p299_SumSetter(&p299_S3{F1: 5, F2: p299_S1{F0: []uint16{0, 0, 2, 5280}, F1: true, F2: 0}, p299_N0: p299_N0(100)})
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		if ok13 {
			if (func() bool { v, _ := any11.(bool); return v }() && func() bool { v, _ := any11.(bool); return v }()) {
				fmt.Println(ok13)
				v15, ok16 := v8["Go"]
				fmt.Println("comma-ok", ok16)
				_ = v15
			}
			var v17 uint8 = 2
			_ = v17
			any11 = any((err14 == nil))
		} else {
		}
		switch func() string {
			if true {
				return func() string { v, _ := any11.(string); return v }()
			}
			return func() string { v, _ := any11.(string); return v }()
		}() {
		case "\u00e9t\u00e9":
			fmt.Println("case", "\xff\xfe")
			fallthrough
		case "a\tb", "ab cd ef":
			v10 = [3]float32{-0.5, 1e10, 0.1}
			fmt.Println("case", "héllo")
		case "12":
			fmt.Println("case", "a")
			fallthrough
		case `raw\n`:
			err14 = error(p299_Err{})
			fmt.Println("case", "hello")
		default:
			fmt.Println("default")
		}
		v18 := func() map[int8][4]uint16 {
			if ok13 {
				return map[int8][4]uint16{}
			}
			return map[int8][4]uint16{100: [4]uint16{65535, 2, 1}, 2: [4]uint16{0, 7, 7, 0}, (-128): [4]uint16{65534, 2, 0, 2}}
		}()
		_ = v18
		iv12.Set(iv12.Sum())
		fmt.Println("sum", iv12.Sum())
		iv12.Set(strings.Count(v9, ""))
		fmt.Println("sum", iv12.Sum())
		any11 = any([]uint{}[1:4])
		v19 := func() int64 { v, _ := any11.(int64); return v }()
		_ = v19
		v9 = "hello"
		switch (-func() int8 { v, _ := any11.(int8); return v }()) {
		case 1, (-7):
			iv12 = p299_SumSetter(&p299_S1{F1: true, F2: 0})
			fmt.Println("case", "a")
		case 100:
			if true {
				cnt21 := 0
				fn20 := func(d int) int {
					cnt21 += d
					return cnt21
				}
				a22 := fn20(1)
				a23 := fn20(0)
				fmt.Println("closure", a22, a23, cnt21)
				iv12.Set(int(p299_id_uint64(18446744073709551615)))
				fmt.Println("sum", iv12.Sum())
			}
			L24:
			for c25 := 1; ; c25-- {
				if c25 <= 0 {
					break
				}
				any11 = any(string([]int32{7, (-7), 1}))
				delete(v18, (-128))
				p299_g0(func() [3]uint32 {
					if false {
						return [3]uint32{v7}
					}
					return [3]uint32{v7, v7}
				}())
				if false {
					continue L24
				}
			}
			fmt.Println("case", "true")
		}
	})
	p299_run("t1", func() {
		var v26 map[string]uint = func() map[string]uint {
			if true {
				return map[string]uint{}
			}
			return map[string]uint{"hello": 5, "": 2}
		}()
		_ = v26
		var v27 map[int8][]float64 = map[int8][]float64{100: make([]float64, 3, 3), 0: []float64{1.5, 0.0}, 1: []float64{1e10, -2.25}}
		_ = v27
		var any28 any = any((v27 != nil))
		_ = any28
		var iv29 p299_SumSetter = p299_SumSetter(&p299_S2{})
		_ = iv29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		fmt.Println(any28, ok30)
		for c32 := 1; ; c32-- {
			if c32 <= 0 {
				break
			}
			if ok30 {
				delete(v27, 7)
				iv29.Set(1)
				fmt.Println("sum", iv29.Sum())
			} else {
				iv29.Set((+c32))
				fmt.Println("sum", iv29.Sum())
				v26["ab cd ef"]++
			}
			cnt34 := 0
			fn33 := func(d int) int {
				cnt34 += d
				return cnt34
			}
			a35 := fn33(1)
			a36 := fn33(-1)
			fmt.Println("closure", a35, a36, cnt34)
			v37 := (p299_N1(p299_id_uint32(7)) << 53)
			_ = v37
		}
		v27[(-1)] = func() []float64 {
			if (false || true) {
				return []float64(nil)
			}
			return []float64(nil)
		}()
		v26["Go"] >>= 2
		var v38 int
		_ = v38
		keys39 := make([]string, 0, len(v26))
		for k := range v26 {
			keys39 = append(keys39, k)
		}
		sort.Strings(keys39)
		for _, k := range keys39 {
			fmt.Println(k, v26[k])
		}
		delete(v26, "héllo")
		p299_g0([3]uint32{2, 4294967295})
		cnt41 := 0
		fn40 := func(d int) int {
			cnt41 += d
			return cnt41
		}
		a42 := fn40(1)
		a43 := fn40(1)
		fmt.Println("closure", a42, a43, cnt41)
	})
	p299_run("t2", func() {
		v44 := [2]p299_N0{p299_N0(9223372036854775806)}
		_ = v44
		v45 := (((^p299_id_uint64(1)) | 0) >> ((p299_id_int((-16)) << 68) & (p299_id_int(1) >> 1)))
		_ = v45
		var any46 any = any(p299_N1(p299_id_uint32(0)))
		_ = any46
		var iv47 p299_Getter = p299_Getter(p299_S2{p299_N1: p299_N1((-9223372036854775808))})
		_ = iv47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		if (any46.(bool) && ok48) {
			err49 = error(p299_Err{Msg: "x\x00y"})
		} else {
			cnt51 := 0
			fn50 := func(d int) int {
				cnt51 += d
				return cnt51
			}
			a52 := fn50(1)
			a53 := fn50(2)
			fmt.Println("closure", a52, a53, cnt51)
		}
		ok48 = (any46.(float64) < (-p299_id_float64(0.1)))
		err49 = func() error {
			if any46.(bool) {
				return error(p299_Err{Code: 100, Msg: "x\x00y"})
			}
			return error(p299_Err{Code: (-9223372036854775807), Msg: "a"})
		}()
		if ((ok48 || ok48) && (v45 >= v45)) {
			if ok48 {
				err49 = error(p299_Err{Code: (-1), Msg: "ab cd ef"})
			} else {
			}
		}
		err49 = error(p299_Err{})
	})
}

// seed 300
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p300_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p300_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p300_N0 uint8
func (n p300_N0) Get() int { return int(n) * 1 }
func (n *p300_N0) Inc(d int) { *n += p300_N0(d) }
func (n p300_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p300_N1 string
func (n p300_N1) Get() int { return len(n) * 6 }
func (n *p300_N1) Inc(d int) { *n += p300_N1(fmt.Sprint(d)) }
func (n p300_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p300_Err struct { Code int; Msg string }
func (e p300_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p300_S0 struct {
	F0 []int32
	F1 string
	p300_N0
}
func (s p300_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.p300_N0) }
func (s *p300_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p300_S1 struct {
	F0 p300_N0
	F1 []int16
	F2 uint32
	p300_N0
}
func (s p300_S1) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p300_S1) Set(v int) { s.F0 = p300_N0(v) }
func (s p300_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p300_S2 struct {
	F0 p300_S1
	p300_N0
}
func (s p300_S2) Sum() int { return int(s.p300_N0) }
func (s *p300_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p300_S3 struct {
	F0 float64
	p300_S2
}
func (s p300_S3) Sum() int { return 0 }
func (s *p300_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p300_Getter interface { Get() int }
type p300_Summer interface { Sum() int }
type p300_SumSetter interface {
	p300_Summer
	Set(int)
}
func p300_f0(a0 []uint32) float32 {
	var v1 p300_N0 = (((p300_N0(1) - p300_id_p300_N0(p300_N0(0))) - p300_N0(10)) >> 1)
	_ = v1
	var v2 p300_N1 = p300_N1("ab cd ef")
	_ = v2
	return float32(1.5)
}
func p300_f1(a0 int32) map[uint16]uint64 {
	v3 := p300_N1(string(rune((a0 >> 3))))
	_ = v3
	var v4 uint32 = 0
	_ = v4
	return map[uint16]uint64{10: 3, 5: 3}
}
func p300_f2(a0 string) int16 {
	var v5 int32
	_ = v5
	v6 := (((9223372036854775806 - p300_id_int(10)) + ((-1) + p300_id_int(2))) - (int(p300_id_uint8(7)) + (10 + p300_id_int((-9223372036854775807)))))
	_ = v6
	return 32766
}
func p300_f3(a0 string, a1 [4]int, a2 int8) map[int8]uint {
	v7 := (+p300_id_p300_N0(p300_N0(1)))
	_ = v7
	var v8 uint64
	_ = v8
	var v9 any
	_ = v9
	return map[int8]uint{(-1): 2, (-7): 0}
}
func p300_g0(a0 int8, a1 uint8, a2 float64) (p300_S0, error) {
	if strings.Contains("hello", "l") {
		panic(p300_Err{8, "a\tb"})
	}
	if (a2 != a2) {
		return p300_S0{}, p300_Err{5, "bad"}
	}
	return p300_S0{F0: []int32(nil), p300_N0: p300_N0(7)}, nil
}
func p300_g1() (int, error) {
	cnt11 := 0
	fn10 := func(d int) int {
		cnt11 += d
		return cnt11
	}
	a12 := fn10(1)
	a13 := fn10(-2)
	fmt.Println("closure", a12, a13, cnt11)
	if !true {
		return int(0), p300_Err{7, "bad"}
	}
	return ((100 + p300_id_int((-2))) + strings.Count("\u00e9t\u00e9", "é")), nil
}
func p300_id_float64(x float64) float64 { return x }
func p300_id_int(x int) int { return x }
func p300_id_int16(x int16) int16 { return x }
func p300_id_int32(x int32) int32 { return x }
func p300_id_int64(x int64) int64 { return x }
func p300_id_int8(x int8) int8 { return x }
func p300_id_p300_N0(x p300_N0) p300_N0 { return x }
func p300_id_string(x string) string { return x }
func p300_id_uint(x uint) uint { return x }
func p300_id_uint16(x uint16) uint16 { return x }
func p300_id_uint32(x uint32) uint32 { return x }
func p300_id_uint64(x uint64) uint64 { return x }
func p300_id_uint8(x uint8) uint8 { return x }
func p300_main() {
	p300_run("t0", func() {
		v14 := p300_Getter(nil)
		_ = v14
		var v15 p300_N1
		_ = v15
		var v16 float64 = ((float64(p300_id_int64((-9223372036854775807))) * float64(0.0)) * ((float64(0.0) / p300_id_float64(float64(123.456))) * (-p300_id_float64(float64(1e10)))))
		_ = v16
		v17 := func() uint64 {
			if ((v15 + p300_N1("日本語")) == p300_N1("")) {
				return 0
			}
			return (5 | p300_id_uint64(100))
		}()
		_ = v17
		var any18 any = any(make(map[bool]string))
		_ = any18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		switch x21 := v14.(type) {
		case p300_Summer:
			fmt.Println("is p300_Summer", x21)
		case *p300_N0:
			fmt.Println("is *p300_N0")
			_ = x21
		case nil:
			fmt.Println("nil", x21)
		default:
			fmt.Printf("other %T\n", x21)
		}
		var v22 int64 = (int64("héllo"[p300_id_int(3742250387888307929)]) >> 5)
		_ = v22
		println(ok19)
	})
	p300_run("t1", func() {
		var v23 p300_N1
		_ = v23
		var v24 [4][4]float32 = [4][4]float32{[4]float32{float32(123.456), 7.0}, [4]float32{1e-7}, [4]float32{float32(0.1), -2.25, 3.0, 0.0}, [4]float32{1e10, 123.456}}
		_ = v24
		var v25 map[int8]p300_N1
		_ = v25
		var v26 uint64
		_ = v26
		v27 := p300_S1{F0: p300_N0(7), F1: make([]int16, 1, 1), F2: 3, p300_N0: p300_N0(10)}
		_ = v27
		var any28 any = any(make([]bool, 3, 4))
		_ = any28
		var iv29 p300_Getter = p300_Getter(p300_S3{F0: 7.0, p300_S2: p300_S2{}})
		_ = iv29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		cnt33 := 0
		fn32 := func(d int) int {
			cnt33 += d
			return cnt33
		}
		a34 := fn32(1)
		a35 := fn32(-1)
		fmt.Println("closure", a34, a35, cnt33)
		iv29 = p300_Getter(p300_N0(255))
		switch strings.Count(fmt.Sprintf("%T", p300_S2{p300_N0: p300_N0(0)}), "") {
		case 9223372036854775806, 9223372036854775807:
			v26 >>= 0
			_, _ = p300_g1()
			fmt.Println("case", "€")
			fallthrough
		case 0:
			cnt37 := 0
			fn36 := func(d int) int {
				cnt37 += d
				return cnt37
			}
			a38 := fn36(1)
			a39 := fn36(-1)
			fmt.Println("closure", a38, a39, cnt37)
			fmt.Println("case", "a\tb")
		case 2, (-7):
			fmt.Println("case", "héllo")
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		fmt.Println(any28, v27)
		if (ok30 || true) {
			panic("x\x00y")
		}
		v24 = [4][4]float32{[4]float32{1.5}, [4]float32{float32(-0.5), -0.5}, [4]float32{0.1, 0.0, 3.0, float32(3.0)}, [4]float32{}}
		if (ok30 || ok30) {
			panic("\u00e9t\u00e9")
		}
		delete(v25, 100)
		v25 = v25
	})
	p300_run("t2", func() {
		v40 := ((p300_N0(p300_id_uint32(0)) + (p300_id_p300_N0(p300_N0(4)) << 6)) + func() p300_N0 {
			if !true {
				return p300_N0(3)
			}
			return p300_N0(0)
		}())
		_ = v40
		var v41 p300_S2
		_ = v41
		var any42 any = any(((-7) * p300_id_int16(0)))
		_ = any42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		switch (v40.Get() * (9223372036854775806 - p300_id_int((-2)))) {
		case (-2), (-7):
			if (fmt.Sprintf("%#v", p300_N1("12")) <= "€") {
				v45 := ((-5183704571261108868) * p300_id_int64(9223372036854775807))
				_ = v45
				v46 := (65534 ^ ((3 - p300_id_uint16(0)) - uint16(p300_id_uint16(2))))
				_ = v46
				v40 = (any42.(p300_N0) * v40)
			} else {
				_, _ = p300_g1()
			}
			fmt.Println("case", "\u00e9t\u00e9")
		case (-9223372036854775808), 3:
			switch x47 := err44.(type) {
			case error:
				fmt.Println("is error", x47)
			case p300_SumSetter:
				fmt.Println("is p300_SumSetter", x47)
			default:
				fmt.Printf("other %T\n", x47)
			}
			fmt.Println("case", "a\tb")
		case 2241898012893779797:
			v41.p300_N0 |= (v40 - v40)
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			fmt.Println("case", "\xff\xfe")
		}
		ok43 = any42.(bool)
		ok43, ok43 = ok43, ok43
		v48 := func() int {
			if strings.HasPrefix("x\x00y", "a") {
				return (5 & (1 + p300_id_int(5)))
			}
			return int((p300_id_uint(2) << 7))
		}()
		_ = v48
		v48 = strings.Count(string(rune(p300_id_int32((-2147483648)))), "l")
		switch (any42.(string) + string(make([]int32, 1, 3))) {
		case "héllo", "-3":
			fmt.Println("case", "ab cd ef")
		case "x\x00y":
			fmt.Println("case", "\u00e9t\u00e9")
		}
		var v49 uint32
		_ = v49
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v41.F0 = p300_S1{F0: p300_N0(255), F2: 0, p300_N0: p300_N0(0)}
		v50 := p300_S3{F0: float64(-2.25), p300_S2: p300_S2{F0: p300_S1{F0: p300_N0(0), F1: []int16{1, 7}, F2: 20}}}
		_ = v50
		switch 7 {
		case 1:
			fmt.Println("case", "-3")
			fallthrough
		case 127:
			fmt.Println(p300_N0((p300_id_uint64(100) >> 3)))
			v51, err52 := p300_g0(((5 ^ p300_id_int8(96)) - (-128)), 0, func() float64 { v, _ := any42.(float64); return v }())
			if err52 != nil {
				fmt.Println("error:", err52)
			}
			_ = v51
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
		switch fmt.Sprintf("%#v", p300_S0{F1: "a"}) {
		case "a\tb":
			fmt.Println("case", "-3")
		case "ab cd ef", "\xff\xfe":
			if func() bool {
				if strings.HasPrefix("hello", "a") {
					return (err44 != nil)
				}
				return (any42 != nil)
			}() {
				var v53 uint64 = 0
				_ = v53
			} else {
				any42 = any42
			}
			fmt.Println("case", "x\x00y")
			fallthrough
		case "true":
			var v54 map[string]map[int]int8
			_ = v54
			fmt.Println("case", "hello")
		default:
			fmt.Println("default")
		}
	})
	p300_run("t3", func() {
		v55 := [1][3]int{}
		_ = v55
		var v56 p300_S3 = p300_S3{}
		_ = v56
		v57 := p300_S1{F0: p300_N0(7), F2: 0, p300_N0: p300_N0(5)}
		_ = v57
		var any58 any = any(strconv.Itoa(9223372036854775807))
		_ = any58
		ok59 := false
		_ = ok59
		var err60 error
		_ = err60
		switch x61 := err60.(type) {
		case error:
			fmt.Println("is error", x61)
		case nil:
			fmt.Println("nil", x61)
		default:
			fmt.Printf("other %T\n", x61)
		}
		if any58.(bool) {
			fmt.Printf("%#v\n", v56)
			fmt.Println(v56)
			v62, ok63 := any58.(p300_N1)
			fmt.Println("assert", ok63)
			fmt.Println(v62)
			_ = v62
		} else {
			switch int8((p300_id_int64(9223372036854775806) >> 26)) {
			case 2, 127:
				fmt.Println("case", "a")
				fallthrough
			case 7:
				v57.p300_N0 = p300_N0(0)
				v64 := func() uint64 { v, _ := any58.(uint64); return v }()
				_ = v64
				fmt.Println("case", "Go")
			case (-1):
				cnt66 := 0
				fn65 := func(d int) int {
					cnt66 += d
					return cnt66
				}
				a67 := fn65(1)
				a68 := fn65(-1)
				fmt.Println("closure", a67, a68, cnt66)
				fmt.Println("case", "x\x00y")
			case (-7), 10:
				v69 := v56.p300_S2
				_ = v69
				fmt.Println("case", "x\x00y")
			}
		}
		if ("" > p300_id_string(("\xff\xfe" + ""))) {
			if (any58 == any(make(map[string]uint16))) {
				v56.p300_N0, v57.F0 = v57.F0, v56.p300_N0
			}
		}
		fmt.Printf("%#v %+v\n", v56, v55)
	})
	p300_run("t4", func() {
		var v70 p300_N0
		_ = v70
		v71 := strings.Repeat(string([]uint8{0, 10, 0, 10}), 2)
		_ = v71
		v72 := p300_S2{F0: p300_S1{F0: p300_N0(1), F1: []int16{100, (-32768)}, F2: 0, p300_N0: p300_N0(3)}, p300_N0: p300_N0(3)}
		_ = v72
		var v73 [1]uint = [1]uint{}
		_ = v73
		var v74 bool = true
		_ = v74
		var any75 any = any(map[bool]bool{false: true})
		_ = any75
		var iv76 p300_Summer = p300_Summer(p300_S2{})
		_ = iv76
		ok77 := false
		_ = ok77
		var err78 error
		_ = err78
		any75 = any75
		cnt80 := 0
		fn79 := func(d int) int {
			cnt80 += d
			return cnt80
		}
		a81 := fn79(1)
		a82 := fn79(-2)
		fmt.Println("closure", a81, a82, cnt80)
		v72.Set((p300_id_int(0) << 59))
	})
}

func main() {
	p291_main()
	p292_main()
	p293_main()
	p294_main()
	p295_main()
	p296_main()
	p297_main()
	p298_main()
	p299_main()
	p300_main()
}
