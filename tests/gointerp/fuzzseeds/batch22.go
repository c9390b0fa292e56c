// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 221 to 230), run one after another.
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

// seed 221
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p221_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p221_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p221_N0 string
func (n p221_N0) Get() int { return len(n) * 2 }
func (n *p221_N0) Inc(d int) { *n += p221_N0(fmt.Sprint(d)) }
func (n p221_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p221_Err struct { Code int; Msg string }
func (e p221_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p221_S0 struct {
	F0 []string
	F1 []int16
	p221_N0
}
func (s p221_S0) Sum() int { return len(s.F0) + len(s.F1) + len(s.p221_N0) }
func (s *p221_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p221_S1 struct {
	F0 p221_S0
	F1 p221_N0
}
func (s p221_S1) Sum() int { return len(s.F1) }
func (s *p221_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p221_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p221_S2 struct {
	F0 int32
	F1 int16
	p221_S1
}
func (s p221_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p221_S2) Set(v int) { s.F0 = int32(v) }
type p221_Getter interface { Get() int }
type p221_Summer interface { Sum() int }
type p221_SumSetter interface {
	p221_Summer
	Set(int)
}
func p221_f0(a0 p221_N0, a1 [1]uint8) float64 {
	return ((-(0.1 + p221_id_float64(float64(123.456)))) + ((float64(-0.5) - p221_id_float64(7.0)) / (float64(3.0) / p221_id_float64(float64(1e-7)))))
}
func p221_f1() p221_S0 {
	v1 := p221_S1{F0: p221_S0{F0: []string{}, p221_N0: p221_N0("\u00e9t\u00e9")}, F1: p221_N0("hello")}
	_ = v1
	v2 := make([][2]float64, 1, 3)
	_ = v2
	v3 := func() uint64 {
		if true {
			return 0
		}
		return ((+p221_id_uint64(7)) - (0 ^ p221_id_uint64(18446744073709551614)))
	}()
	_ = v3
	return p221_S0{F0: []string{"x\x00y", `raw\n`, "x\x00y"}, F1: []int16{(-7), 13912, (-32768), (-1)}, p221_N0: p221_N0("x\x00y")}
}
func p221_f2(a0 [2]int16, a1 p221_Getter, a2 int) uint8 {
	var v4 int = len(func() string {
		if false {
			return "\xff\xfe"
		}
		return "Go"
	}())
	_ = v4
	return (((0 - p221_id_uint8(255)) - (201 ^ p221_id_uint8(3))) ^ uint8(((-127) * p221_id_int8(74))))
}
func p221_f3() p221_S1 {
	return p221_S1{F1: p221_N0("")}
}
func p221_g0() {
	v5 := p221_S2{F0: 19, F1: (-2), p221_S1: p221_S1{F1: p221_N0(`raw\n`)}}
	_ = v5
	v6 := func() string {
		if true {
			return (fmt.Sprint(string("\u00e9t\u00e9")) + string([]int32{}))
		}
		return (strconv.Itoa(9223372036854775806) + strings.Repeat("true", 2))
	}()
	_ = v6
	L7:
	for i8 := 0; i8 < 3; i8++ {
		var v9 uint
		_ = v9
		if true {
			continue L7
		}
	}
	v10 := (((p221_N0("a") + p221_N0("a\tb")) + p221_N0(v6)) + p221_N0(("héllo" + v6)))
	_ = v10
	v5 = v5
}
func p221_g1(a0 [1]uint16, a1 map[string]float64, a2 p221_N0) (int8, error) {
	v11 := []uint64{10}
	_ = v11
	v11 = make([]uint64, 1, 3)
	fmt.Print(a2, "\n")
	fmt.Println(a0)
	cnt13 := 0
	fn12 := func(d int) int {
		cnt13 += d
		return cnt13
	}
	a14 := fn12(1)
	a15 := fn12(-3)
	fmt.Println("closure", a14, a15, cnt13)
	if (float64(3.0) >= p221_id_float64(float64(123.456))) {
		return int8(0), p221_Err{2, "bad"}
	}
	return ((96 &^ p221_id_int8((-127))) * ((-7) * p221_id_int8((-1)))), nil
}
func p221_g2(a0 map[int]int16) {
	var wg17 sync.WaitGroup
	var mu18 sync.Mutex
	acc19 := 0
	for i := 0; i < 3; i++ {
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
	if (a0 == nil) {
		if ((^p221_id_uint64(0)) == 0) {
			a0[p221_at((-7))] = (a0[0] + int16(p221_id_int8((-128))))
			p221_g0()
			v20 := func() map[string]int {
				if !true {
					return map[string]int{"€": 9223372036854775807, "a\tb": (-9223372036854775807)}
				}
				return map[string]int{"a": 5}
			}()
			_ = v20
		} else {
			v21, err22 := p221_g1(func() [1]uint16 {
				if (1.5 == p221_id_float64(123.456)) {
					return [1]uint16{7}
				}
				return [1]uint16{2}
			}(), map[string]float64{"hello": float64(123.456), "x\x00y": float64(0.0)}, ((p221_N0("-3") + p221_N0("€")) + p221_N0("\xff\xfe")))
			if err22 != nil {
				fmt.Println("error:", err22)
			}
			_ = v21
			fmt.Print(v21, "\n")
		}
	}
	v23, err24 := p221_g1([1]uint16{}, func() map[string]float64 {
		if false {
			return map[string]float64(nil)
		}
		return map[string]float64{}
	}(), ((p221_N0("a") + p221_N0("a")) + p221_N0("a\tb")))
	if err24 != nil {
		fmt.Println("error:", err24)
	}
	_ = v23
	if true {
		panic(p221_Err{2, "Go"})
	}
	if false {
		panic(p221_Err{3, `raw\n`})
	}
}
func p221_id_float64(x float64) float64 { return x }
func p221_id_int(x int) int { return x }
func p221_id_int16(x int16) int16 { return x }
func p221_id_int8(x int8) int8 { return x }
func p221_id_string(x string) string { return x }
func p221_id_uint(x uint) uint { return x }
func p221_id_uint32(x uint32) uint32 { return x }
func p221_id_uint64(x uint64) uint64 { return x }
func p221_id_uint8(x uint8) uint8 { return x }
func p221_main() {
	p221_run("t0", func() {
		v25 := func() []error {
			if func() bool {
			if false {
				return (3 >= p221_id_int8(3))
			}
			return strings.HasPrefix("\xff\xfe", "a")
		}() {
				return []error{}
			}
			return []error{error(p221_Err{Code: (-10), Msg: "hello"}), error(p221_Err{Code: 10, Msg: "12"}), error(nil)}
		}()
		_ = v25
		var v26 uint32 = (p221_id_uint32(10) << func() uint {
			if (v25 != nil) {
				return uint(p221_id_int8(3))
			}
			return (0 | p221_id_uint(0))
		}())
		_ = v26
		v27 := v25[(((-1) & p221_id_int(2)) - ((-9223372036854775808) / p221_id_int((-9223372036854775808))))]
		_ = v27
		var any28 any = any(map[string]int8{"日本語": 126, "\xff\xfe": 100})
		_ = any28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		v27 = error(p221_Err{})
		defer fmt.Println("deferred arg", v27)
		defer func() {
			fmt.Println("deferred closure", v27)
		}()
		fmt.Println(int8((-128)))
		if !ok29 {
			for k31, e32 := range v25 {
				_, _ = k31, e32
				v25 = append(v25, error(nil))
				fmt.Println("len/cap", len(v25), cap(v25))
				var v33 string = "ab cd ef"
				_ = v33
				var v34 float64
				_ = v34
				var v35 [4][]int16 = [4][]int16{}
				_ = v35
			}
			err30 = error(p221_Err{Code: (-1), Msg: "hello"})
		}
		v26 += 4294967294
		cnt37 := 0
		fn36 := func(d int) int {
			cnt37 += d
			return cnt37
		}
		a38 := fn36(1)
		a39 := fn36(-1)
		fmt.Println("closure", a38, a39, cnt37)
	})
	p221_run("t1", func() {
		v40 := len([]int{1, (-9223372036854775807)})
		_ = v40
		var v41 int16
		_ = v41
		var any42 any = any((p221_N0("\xff\xfe") + p221_N0("\xff\xfe")))
		_ = any42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		switch "" {
		case "hello":
			if !ok43 {
				panic(p221_Err{2, "€"})
			}
			p221_g2(map[int]int16{10: 32766, 3: (-7)})
			fmt.Println("case", "héllo")
		}
		p221_g2(func() map[int]int16 {
			if ok43 {
				return map[int]int16(nil)
			}
			return make(map[int]int16)
		}())
		fmt.Println(any42)
		err44 = error(p221_Err{Msg: "日本語"})
	})
	p221_run("t2", func() {
		var v45 string = string(rune(func() (r rune) {
			for _, c := range fmt.Sprint(bool(true)) {
				r += c
			}
			return
		}()))
		_ = v45
		v46 := p221_N0((v45 + strings.Join(strings.Fields(v45), ",")))
		_ = v46
		var v47 p221_N0 = (p221_N0("日本語") + p221_N0((v45 + "x\x00y")))
		_ = v47
		var any48 any = any(make([]int, 1, 4)[2:4])
		_ = any48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		ok49 = func() bool {
			if (0 < p221_id_uint64(0)) {
				return !ok49
			}
			return (any48 == any48)
		}()
		var v51 uint64 = 0
		_ = v51
		fmt.Printf("%T %x\n", ok49, v45)
		v47 = p221_N0("a")
	})
	p221_run("t3", func() {
		var v52 string
		_ = v52
		var v53 uint = 0
		_ = v53
		var any54 any = any((p221_N0("a") + p221_N0("")))
		_ = any54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		fmt.Printf("%s\n", v52)
		if strings.Contains(fmt.Sprint(p221_S0{F0: []string(nil), p221_N0: p221_N0("日本語")}), "l") {
			L57:
			for c58 := 1; ; c58-- {
				if c58 <= 0 {
					break
				}
				err56 = func() error {
					if func() bool { v, _ := any54.(bool); return v }() {
						return error(p221_Err{Msg: "hello"})
					}
					return func() error { v, _ := any54.(error); return v }()
				}()
				if false {
					continue L57
				}
			}
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		var v59 p221_N0
		_ = v59
		any54 = any(int(100))
		switch ((^p221_id_int(5)) >> 58) {
		case (-9223372036854775808), (-2):
			switch func() int8 {
				if (3 <= p221_id_uint64(2)) {
					return (-7)
				}
				return 10
			}() {
			case 10, 7:
				cnt61 := 0
				fn60 := func(d int) int {
					cnt61 += d
					return cnt61
				}
				a62 := fn60(1)
				a63 := fn60(2)
				fmt.Println("closure", a62, a63, cnt61)
				fmt.Println("case", "日本語")
				fallthrough
			default:
				fmt.Println("default")
			}
			var v64 uint8
			_ = v64
			fmt.Println("case", "x\x00y")
		}
		fmt.Println(err56, err56)
		v65, ok66 := err56.(p221_Summer)
		fmt.Println("assert", ok66)
		fmt.Println(v65)
		_ = v65
		ok55 = false
		switch (127 / p221_id_int8(100)) {
		case (-1):
			v67 := []int16(nil)
			_ = v67
			fmt.Println("case", "ab cd ef")
		case (-127), 7:
			var v68 int = any54.(int)
			_ = v68
			fmt.Println("case", "héllo")
		case 2, 5:
			v69 := ((any54 == nil) && !!ok55)
			_ = v69
			fmt.Println("case", `raw\n`)
			fallthrough
		default:
			fmt.Println("default")
		}
	})
}

// seed 222
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p222_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p222_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p222_N0 int32
func (n p222_N0) Get() int { return int(n) * 5 }
func (n *p222_N0) Inc(d int) { *n += p222_N0(d) }
func (n p222_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p222_Err struct { Code int; Msg string }
func (e p222_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p222_S0 struct {
	F0 uint16
	p222_N0
}
func (s p222_S0) Sum() int { return int(s.F0) + int(s.p222_N0) }
func (s *p222_S0) Set(v int) { s.F0 = uint16(v) }
type p222_S1 struct {
	F0 int
	p222_S0
}
func (s p222_S1) Sum() int { return int(s.F0) }
func (s *p222_S1) Set(v int) { s.F0 = int(v) }
func (s p222_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p222_S2 struct {
	F0 string
	F1 int
	F2 uint16
}
func (s p222_S2) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p222_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p222_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p222_Getter interface { Get() int }
type p222_Summer interface { Sum() int }
type p222_SumSetter interface {
	p222_Summer
	Set(int)
}
func p222_f0(a0 float32, a1 float32, a2 map[int8]uint) p222_S0 {
	var v1 error
	_ = v1
	return p222_S0{F0: 1, p222_N0: p222_N0(2147483647)}
}
func p222_f1(a0 p222_N0) int64 {
	return ((3 * int64(p222_id_int(10))) >> func() int {
	if strings.Contains("-3", "l") {
		return (1 &^ p222_id_int(100))
	}
	return (2 + p222_id_int(1))
}())
}
func p222_f2(a0 [2]float64) map[int]int64 {
	v2 := func() int8 {
		if strings.Contains("-3", "l") {
			return func() int8 {
		if false {
			return (1 ^ p222_id_int8(100))
		}
		return ((-127) * p222_id_int8((-7)))
	}()
		}
		return int8((p222_id_int32(2147483646) >> 5))
	}()
	_ = v2
	var v3 float32 = 0.1
	_ = v3
	v4 := (func() p222_N0 {
		if (true || false) {
			return p222_N0(5)
		}
		return (p222_id_p222_N0(p222_N0(3)) << 8)
	}() + (p222_N0(2147483647) + p222_N0(p222_id_uint8(3))))
	_ = v4
	return map[int]int64{7: (-7)}
}
func p222_g0(a0 p222_N0, a1 any, a2 map[int8]uint16) {
	cnt6 := 0
	fn5 := func(d int) int {
		cnt6 += d
		return cnt6
	}
	a7 := fn5(1)
	a8 := fn5(0)
	fmt.Println("closure", a7, a8, cnt6)
	switch (("x\x00y" + "Go") + fmt.Sprintf("%T", map[string]string{"-3": `raw\n`, "a": "", "hello": "héllo", "a\tb": "hello"})) {
	case "Go", "hello":
		cnt10 := 0
		fn9 := func(d int) int {
			cnt10 += d
			return cnt10
		}
		a11 := fn9(1)
		a12 := fn9(2)
		fmt.Println("closure", a11, a12, cnt10)
		fmt.Println("case", "日本語")
		fallthrough
	default:
		fmt.Println("default")
	}
	a1 = a1
	var v13 uint64 = 5
	_ = v13
	cnt15 := 0
	fn14 := func(d int) int {
		cnt15 += d
		return cnt15
	}
	a16 := fn14(1)
	a17 := fn14(3)
	fmt.Println("closure", a16, a17, cnt15)
	if true {
		fmt.Println(cnt15, a1)
		n21 := 0
		for range a2 {
			n21++
		}
		fmt.Println("len", n21)
		L18:
		for k19 := range a2 {
			_ = k19
			continue L18
		}
		var v22 string = "a"
		_ = v22
	}
}
func p222_id_int(x int) int { return x }
func p222_id_int32(x int32) int32 { return x }
func p222_id_int64(x int64) int64 { return x }
func p222_id_int8(x int8) int8 { return x }
func p222_id_p222_N0(x p222_N0) p222_N0 { return x }
func p222_id_uint(x uint) uint { return x }
func p222_id_uint64(x uint64) uint64 { return x }
func p222_id_uint8(x uint8) uint8 { return x }
func p222_main() {
	p222_run("t0", func() {
		var v23 [4][2]int8
		_ = v23
		v24 := (p222_id_int(9223372036854775807) >> ((p222_id_int((-2)) << 70) << 17))
		_ = v24
		var v25 [3]p222_S1 = [3]p222_S1{}
		_ = v25
		var v26 string = "ab cd ef"
		_ = v26
		var any27 any = any(map[string]uint32{})
		_ = any27
		var iv28 p222_Summer = p222_Summer(p222_S2{F0: "-3", F1: 2, F2: 0})
		_ = iv28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		p222_g0(((p222_N0((-2)) + p222_id_p222_N0(p222_N0(5))) / (p222_N0(7) - p222_id_p222_N0(p222_N0((-1))))), any((^p222_id_int64(9223372036854775806))), map[int8]uint16{})
		err30 = err30
		err30 = error(p222_Err{Msg: "a\tb"})
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
	})
	p222_run("t1", func() {
		v31 := func() string {
			if func() bool {
			if true {
				return false
			}
			return true
		}() {
				return (strings.Repeat("", 2) + fmt.Sprintf("%#v", p222_S2{}))
			}
			return (fmt.Sprintf("%#v", [3]int{6951098389125560243, (-9223372036854775808)}) + fmt.Sprint(uint64(0)))
		}()
		_ = v31
		v32 := (2 % (2 & v31[p222_id_int((-7))]))
		_ = v32
		var any33 any = any((0 + p222_id_uint(1)))
		_ = any33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		v31 = fmt.Sprintf("%#v", map[string]float64(nil))
		v31 += ("-3" + strings.ToUpper("true"))
		err35 = error(p222_Err{Msg: "\xff\xfe"})
		fmt.Printf("%T %T\n", any33, any33)
		p222_g0(p222_N0(uint8(p222_id_int64((-2)))), any(uint64(p222_id_uint(13643679755758341122))), make(map[int8]uint16))
		L36:
		for k37, e38 := range v31 {
			_, _ = k37, e38
			any33 = any(int32(v32))
			cnt40 := 0
			fn39 := func(d int) int {
				cnt40 += d
				return cnt40
			}
			a41 := fn39(1)
			a42 := fn39(3)
			fmt.Println("closure", a41, a42, cnt40)
			if true {
				continue L36
			}
		}
	})
	p222_run("t2", func() {
		var v43 string = "x\x00y"
		_ = v43
		var v44 map[string]p222_Getter
		_ = v44
		var v45 uint16
		_ = v45
		var any46 any = any((p222_id_int32((-2)) << 1))
		_ = any46
		var iv47 p222_SumSetter = p222_SumSetter(&p222_S2{F1: (-9223372036854775807), F2: 100})
		_ = iv47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		defer fmt.Println("deferred arg", iv47)
		defer func() {
			fmt.Println("deferred closure", iv47)
		}()
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		delete(v44, `raw\n`)
		var v50 uint64 = 0
		_ = v50
		fmt.Printf("%b\n", v45)
		if true {
			panic("日本語")
		}
		cnt52 := 0
		fn51 := func(d int) int {
			cnt52 += d
			return cnt52
		}
		a53 := fn51(1)
		a54 := fn51(-3)
		fmt.Println("closure", a53, a54, cnt52)
		delete(v44, "a")
		any46 = func() any {
			if strings.HasPrefix(v43, "a") {
				return any(p222_S0{F0: 100, p222_N0: p222_N0((-7))})
			}
			return any([3]int32{1})
		}()
		iv47.Set((3 ^ cnt52))
		fmt.Println("sum", iv47.Sum())
	})
	p222_run("t3", func() {
		v55 := strconv.Itoa((((-1) & p222_id_int(5)) << 6))
		_ = v55
		var v56 uint = (p222_id_uint(5) << func() uint64 {
			if !false {
				return 6
			}
			return (0 & p222_id_uint64(1))
		}())
		_ = v56
		v57 := string(rune(p222_id_int32(5)))
		_ = v57
		var v58 int16
		_ = v58
		var any59 any = any((10 ^ p222_id_int(100)))
		_ = any59
		var iv60 p222_SumSetter = p222_SumSetter(&p222_S1{})
		_ = iv60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		err62 = error(p222_Err{})
		v63 := (p222_id_p222_N0(p222_N0(11)) << 9)
		_ = v63
		if ((-2) == p222_id_int8((-20))) {
			panic(true)
		}
	})
}

// seed 223
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p223_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p223_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p223_N0 uint8
func (n p223_N0) Get() int { return int(n) * 8 }
func (n *p223_N0) Inc(d int) { *n += p223_N0(d) }
func (n p223_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p223_N1 int32
func (n p223_N1) Get() int { return int(n) * 7 }
func (n *p223_N1) Inc(d int) { *n += p223_N1(d) }
func (n p223_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p223_Err struct { Code int; Msg string }
func (e p223_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p223_S0 struct {
	F0 p223_N0
	F1 [1]string
	F2 int
}
func (s p223_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p223_S0) Set(v int) { s.F0 = p223_N0(v) }
func (s p223_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p223_S1 struct {
	F0 [3]int16
	F1 [2]bool
	p223_N0
}
func (s p223_S1) Sum() int { return len(s.F0) + len(s.F1) + int(s.p223_N0) }
func (s *p223_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p223_S2 struct {
	F0 uint32
	F1 int32
	F2 p223_N1
	p223_N0
}
func (s p223_S2) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p223_S2) Set(v int) { s.F0 = uint32(v) }
type p223_S3 struct {
	F0 p223_N1
	F1 bool
	F2 uint64
	p223_S0
}
func (s p223_S3) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p223_S3) Set(v int) { s.F0 = p223_N1(v) }
type p223_Getter interface { Get() int }
type p223_Summer interface { Sum() int }
type p223_SumSetter interface {
	p223_Summer
	Set(int)
}
func p223_f0(a0 int, a1 uint8, a2 [2]float64) uint {
	return (-p223_id_uint(100))
}
func p223_g0(a0 p223_S3, a1 [4]int8) (map[bool]uint32, error) {
	ch1 := make(chan string)
	go func() {
		defer close(ch1)
		for i := 0; i < 2; i++ {
			ch1 <- "true"
		}
	}()
	for x2 := range ch1 {
		fmt.Println("recv", x2)
	}
	var v3 string
	_ = v3
	if strings.HasPrefix("hello", "a") {
		panic(p223_Err{5, "hello"})
	}
	for k4, e5 := range v3 {
		_, _ = k4, e5
		if (a0.F1 || false) {
			var v6 map[int]int16 = map[int]int16{(-15): (-7), 9223372036854775807: (-19)}
			_ = v6
			v7 := a0.Sum()
			_ = v7
			fmt.Println(e5, a1)
		}
		cnt9 := 0
		fn8 := func(d int) int {
			cnt9 += d
			return cnt9
		}
		a10 := fn8(1)
		a11 := fn8(2)
		fmt.Println("closure", a10, a11, cnt9)
	}
	if strings.HasPrefix("hello", "a") {
		return map[bool]uint32(nil), p223_Err{4, "bad"}
	}
	return make(map[bool]uint32), nil
}
func p223_id_float32(x float32) float32 { return x }
func p223_id_float64(x float64) float64 { return x }
func p223_id_int(x int) int { return x }
func p223_id_int16(x int16) int16 { return x }
func p223_id_int64(x int64) int64 { return x }
func p223_id_int8(x int8) int8 { return x }
func p223_id_p223_N0(x p223_N0) p223_N0 { return x }
func p223_id_p223_N1(x p223_N1) p223_N1 { return x }
func p223_id_string(x string) string { return x }
func p223_id_uint(x uint) uint { return x }
func p223_id_uint16(x uint16) uint16 { return x }
func p223_id_uint64(x uint64) uint64 { return x }
func p223_id_uint8(x uint8) uint8 { return x }
func p223_main() {
	p223_run("t0", func() {
		var v12 uint32 = 2
		_ = v12
		v13 := (p223_N0(1) / p223_id_p223_N0(p223_N0(254)))
		_ = v13
		v14 := map[bool][]float64{true: []float64{0.0, float64(1e10), -0.5}, false: []float64{}}
		_ = v14
		var v15 []uint = []uint{0, 0, 18446744073709551614, 5}
		_ = v15
		var any16 any = any(int8(p223_id_uint16(2)))
		_ = any16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		var wg20 sync.WaitGroup
		var mu21 sync.Mutex
		acc22 := 0
		for i := 0; i < 3; i++ {
			wg20.Add(1)
			go func(k int) {
				defer wg20.Done()
				mu21.Lock()
				acc22 += k * k
				mu21.Unlock()
			}(i)
		}
		wg20.Wait()
		fmt.Println("acc", acc22)
		res23 := make(chan int, 1)
		go func() { res23 <- (-7) }()
		select {
		case v := <-res23:
			fmt.Println("select", v)
		}
		L24:
		for k25, e26 := range v15 {
			_, _ = k25, e26
			switch x27 := err18.(type) {
			case p223_Err:
				fmt.Println("is p223_Err", x27)
			case p223_Summer:
				fmt.Println("is p223_Summer", x27)
			case p223_SumSetter:
				fmt.Println("is p223_SumSetter", x27)
			case nil:
				fmt.Println("nil", x27)
			default:
				fmt.Printf("other %T\n", x27)
			}
			defer fmt.Println("deferred arg", v14)
			defer func() {
				fmt.Println("deferred closure", v14)
			}()
			if true {
				continue L24
			}
		}
		v28, err29 := p223_g0(p223_S3{}, func() [4]int8 {
			if ok17 {
				return [4]int8{}
			}
			return [4]int8{}
		}())
		if err29 != nil {
			fmt.Println("error:", err29)
		}
		_ = v28
	})
	p223_run("t1", func() {
		v30 := (-p223_id_int64(6017821259283630368))
		_ = v30
		v31 := func() int {
			if true {
				return (p223_id_int(100) << 28)
			}
			return 15
		}()
		_ = v31
		v32 := any((-(-p223_id_float32(float32(0.0)))))
		_ = v32
		v33 := p223_N0(p223_id_uint8(254))
		_ = v33
		var any34 any = any(map[string]int{"ab cd ef": 10, "x\x00y": 7})
		_ = any34
		var iv35 p223_Getter = p223_Getter(p223_N0(10))
		_ = iv35
		ok36 := false
		_ = ok36
		var err37 error
		_ = err37
		fmt.Println(v33)
		var v38 float64
		_ = v38
		v39 := map[string]p223_S3{"": p223_S3{}, "x\x00y": p223_S3{F0: p223_N1(2147483647), F2: 0}}
		_ = v39
		cnt41 := 0
		fn40 := func(d int) int {
			cnt41 += d
			return cnt41
		}
		a42 := fn40(1)
		a43 := fn40(3)
		fmt.Println("closure", a42, a43, cnt41)
		ok36 = (!ok36 && func() bool { v, _ := any34.(bool); return v }())
		if ((ok36 == ok36) || ok36) {
			fmt.Println(any34.(int8))
			for i44 := 0; i44 < 4; i44++ {
				v45, ok46 := v32.(p223_N0)
				fmt.Println("assert", ok46)
				fmt.Println(v45)
				_ = v45
				v39["\xff\xfe"] = func() p223_S3 {
					if ok36 {
						return p223_S3{F2: 2, p223_S0: p223_S0{}}
					}
					return v39["€"]
				}()
				me47 := p223_N0.Get
				fmt.Println("method expr", me47(v45))
			}
			v33, v33 = v33, v33
		}
		keys48 := make([]string, 0, len(v39))
		for k := range v39 {
			keys48 = append(keys48, k)
		}
		sort.Strings(keys48)
		for _, k := range keys48 {
			fmt.Println(k, v39[k])
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
	p223_run("t2", func() {
		v49 := (p223_N1(1) == func() p223_N1 {
			if false {
				return (p223_N1(7) & p223_id_p223_N1(p223_N1((-2147483648))))
			}
			return (p223_N1((-1)) &^ p223_id_p223_N1(p223_N1((-5))))
		}())
		_ = v49
		v50 := [2]map[string]uint8{}
		_ = v50
		var v51 p223_S1 = p223_S1{F0: [3]int16{(-17055), 2, 32766}, p223_N0: p223_N0(0)}
		_ = v51
		v52 := append([]float64{}[0:2], float64(p223_id_float32(float32(-0.5))))[1:3]
		_ = v52
		var any53 any = any((0 - p223_id_uint(1)))
		_ = any53
		ok54 := false
		_ = ok54
		var err55 error
		_ = err55
		ok54 = true
		switch x56 := any53.(type) {
		case *p223_S3:
			fmt.Println("is *p223_S3", x56)
		case *p223_S1:
			fmt.Println("is *p223_S1", x56)
		default:
			fmt.Printf("other %T\n", x56)
		}
		v52 = append(v52, (-0.5 * p223_id_float64(1e-7)))
		if false {
			v51 = v51
		} else {
			v51.p223_N0 = p223_N0(5)
			any53 = any(strings.Count(`raw\n`, "l"))
		}
		defer fmt.Println("deferred arg", err55)
		defer func() {
			fmt.Println("deferred closure", err55)
		}()
	})
	p223_run("t3", func() {
		v57 := (^func() p223_N1 {
			if true {
				return (p223_N1(2147483646) &^ p223_id_p223_N1(p223_N1(2147483646)))
			}
			return p223_N1((-2147483648))
		}())
		_ = v57
		var v58 int8
		_ = v58
		v59 := p223_SumSetter(&p223_S2{})
		_ = v59
		var any60 any = any(float64(float64(0.0)))
		_ = any60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		v63 := []p223_S2{p223_S2{F0: 0, F1: (-7), F2: p223_N1(0), p223_N0: p223_N0(1)}}
		_ = v63
		v64 := (func() float32 {
			if (0 == p223_id_uint64(0)) {
				return (1e-7 / p223_id_float32(float32(123.456)))
			}
			return any60.(float32)
		}() + (float32(0.1) + p223_id_float32(float32(0.1))))
		_ = v64
		if (func() p223_S3 { v, _ := any60.(p223_S3); return v }() == p223_S3{F1: false, F2: 3, p223_S0: p223_S0{F0: p223_N0(254), F1: [1]string{"-3"}, F2: (-9223372036854775808)}}) {
			for i65 := 0; i65 < 4; i65++ {
				fmt.Println(v64)
				var v66 error = func() error {
					if false {
						return error(p223_Err{})
					}
					return error(nil)
				}()
				_ = v66
				cnt68 := 0
				fn67 := func(d int) int {
					cnt68 += d
					return cnt68
				}
				a69 := fn67(1)
				a70 := fn67(1)
				fmt.Println("closure", a69, a70, cnt68)
				err62 = error(p223_Err{Msg: "x\x00y"})
			}
			v63, v63 = v63, v63
			switch (127 - v58) {
			case 0, 3:
				fmt.Println("case", "ab cd ef")
				fallthrough
			case 127:
				cnt72 := 0
				fn71 := func(d int) int {
					cnt72 += d
					return cnt72
				}
				a73 := fn71(1)
				a74 := fn71(-1)
				fmt.Println("closure", a73, a74, cnt72)
				fmt.Println("case", "-3")
			case (-1):
				err62, err62 = err62, err62
				cnt76 := 0
				fn75 := func(d int) int {
					cnt76 += d
					return cnt76
				}
				a77 := fn75(1)
				a78 := fn75(2)
				fmt.Println("closure", a77, a78, cnt76)
				fmt.Println("case", "-3")
				fallthrough
			default:
				fmt.Println("default")
			}
		} else {
			err62 = error(p223_Err{Code: 3})
			for i79 := 0; i79 < 2; i79++ {
				v80 := map[int]string(nil)
				_ = v80
				v59.Set((2 + i79))
				fmt.Println("sum", v59.Sum())
			}
		}
		_, _ = p223_g0(p223_S3{F0: p223_N1(2), F1: true, F2: 0, p223_S0: p223_S0{F0: p223_N0(255), F1: [1]string{"日本語"}, F2: 7}}, [4]int8{(-7), 0, v58, v58})
		v63 = func() []p223_S2 {
			if (ok61 && false) {
				return []p223_S2{p223_S2{F0: 487058323, F2: p223_N1(2147483647), p223_N0: p223_N0(3)}, p223_S2{F0: 1, F1: (-1), F2: p223_N1((-2147483648)), p223_N0: p223_N0(129)}}
			}
			return v63
		}()
		switch x81 := any60.(type) {
		case float64:
			fmt.Println("is float64", x81)
		case p223_N1:
			fmt.Println("is p223_N1", x81)
		default:
			fmt.Printf("other %T\n", x81)
		}
	})
	p223_run("t4", func() {
		var v82 p223_N0 = p223_N0(0)
		_ = v82
		v83 := p223_S2{F0: 7, F1: (-2147483648), p223_N0: p223_N0(10)}
		_ = v83
		var any84 any = any(float32(1.5))
		_ = any84
		var iv85 p223_Getter = p223_Getter(p223_S1{F1: [2]bool{false, true}})
		_ = iv85
		ok86 := false
		_ = ok86
		var err87 error
		_ = err87
		err87 = err87
		L88:
		for c89 := 0; ; c89-- {
			if c89 <= 0 {
				break
			}
			fmt.Printf("%T %+v\n", err87, ok86)
			_, _ = p223_g0(p223_S3{F0: p223_N1((-2147483647)), F1: true, F2: 5, p223_S0: p223_S0{}}, [4]int8{})
			if true {
				continue L88
			}
		}
		if func() bool {
			if (any84 != nil) {
				return ("€" < p223_id_string("\xff\xfe"))
			}
			return !ok86
		}() {
			_, _ = p223_g0(p223_S3{F0: p223_N1((-7)), F1: false, p223_S0: p223_S0{F0: p223_N0(5), F1: [1]string{"hello"}, F2: 19}}, [4]int8{1, (-7)})
		} else {
			var v90 string = string([]uint8(nil))
			_ = v90
		}
		var v91 p223_N1
		_ = v91
		fmt.Printf("%T %+v %+v\n", err87, err87, v82)
		v82 >>= 0
		v92 := func() p223_N0 {
			if true {
				return p223_N0((+p223_id_uint64(100)))
			}
			return ((v82 ^ p223_N0(100)) - (p223_N0(6) - p223_id_p223_N0(p223_N0(100))))
		}()
		_ = v92
		v93, ok94 := err87.(p223_Err)
		fmt.Println("assert", ok94)
		fmt.Println(v93)
		_ = v93
		v82 = func() p223_N0 {
			if (10 < p223_id_int8((-7))) {
				return p223_N0(p223_id_int(9223372036854775807))
			}
			return (p223_id_p223_N0(p223_N0(0)) << 67)
		}()
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
	})
}

// seed 224
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p224_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p224_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p224_N0 int32
func (n p224_N0) Get() int { return int(n) * 8 }
func (n *p224_N0) Inc(d int) { *n += p224_N0(d) }
func (n p224_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p224_Err struct { Code int; Msg string }
func (e p224_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p224_S0 struct {
	F0 int32
	F1 float32
	F2 string
	p224_N0
}
func (s p224_S0) Sum() int { return int(s.F0) + len(s.F2) }
func (s *p224_S0) Set(v int) { s.F0 = int32(v) }
func (s p224_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p224_S1 struct {
	F0 uint8
	F1 uint32
	p224_S0
}
func (s p224_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p224_S1) Set(v int) { s.F0 = uint8(v) }
type p224_Getter interface { Get() int }
type p224_Summer interface { Sum() int }
type p224_SumSetter interface {
	p224_Summer
	Set(int)
}
func p224_f0(a0 map[bool]int16, a1 int8, a2 map[int]uint32) float32 {
	v1 := []int16{}
	_ = v1
	v2 := func() [2]int {
		if (p224_S1{F0: 0, F1: 0, p224_S0: p224_S0{F1: 1.5, F2: "12", p224_N0: p224_N0(2147483646)}} != p224_S1{F0: 0, F1: 5, p224_S0: p224_S0{F0: 2147483647, p224_N0: p224_N0(0)}}) {
			return [2]int{12, (-9223372036854775807)}
		}
		return [2]int{100, 2}
	}()
	_ = v2
	var v3 uint64
	_ = v3
	return (7.0 / (-float32(p224_id_int64(14))))
}
func p224_f1(a0 int16) uint32 {
	return (((3 & p224_id_uint32(3)) - (3248014350 + p224_id_uint32(5))) + 4294967294)
}
func p224_f2() p224_N0 {
	v4 := string(rune((((-2147483648) * p224_id_int32(2)) / 100)))
	_ = v4
	var v5 int64 = int64(p224_id_uint(1))
	_ = v5
	v6 := p224_S1{F1: 0, p224_S0: p224_S0{}}
	_ = v6
	return (p224_N0(3) &^ p224_id_p224_N0(p224_N0(2147483647)))
}
func p224_f3(a0 string, a1 string, a2 uint32) string {
	var v7 int = 2
	_ = v7
	v8 := (((p224_id_uint8(1) << 6) % a1[v7]) << uint32(p224_id_int(10)))
	_ = v8
	return "€"
}
func p224_g0(a0 map[int]uint8, a1 int8) (p224_N0, error) {
	a0[100] |= (a0[9223372036854775806] * (0 - p224_id_uint8(255)))
	fmt.Print(a0, "\n")
	if (a0 == nil) {
		return p224_N0(0), p224_Err{8, "bad"}
	}
	return func() p224_N0 {
	if false {
		return (p224_N0(2) - p224_id_p224_N0(p224_N0((-1321297902))))
	}
	return p224_N0(10)
}(), nil
}
func p224_id_float64(x float64) float64 { return x }
func p224_id_int(x int) int { return x }
func p224_id_int16(x int16) int16 { return x }
func p224_id_int32(x int32) int32 { return x }
func p224_id_int64(x int64) int64 { return x }
func p224_id_int8(x int8) int8 { return x }
func p224_id_p224_N0(x p224_N0) p224_N0 { return x }
func p224_id_string(x string) string { return x }
func p224_id_uint(x uint) uint { return x }
func p224_id_uint16(x uint16) uint16 { return x }
func p224_id_uint32(x uint32) uint32 { return x }
func p224_id_uint64(x uint64) uint64 { return x }
func p224_id_uint8(x uint8) uint8 { return x }
func p224_main() {
	p224_run("t0", func() {
		var v9 map[uint16]string
		_ = v9
		var v10 int8 = (^((-p224_id_int8((-2))) / (^p224_id_int8(100))))
		_ = v10
		var v11 string
		_ = v11
		var v12 [2]uint16 = [2]uint16{0}
		_ = v12
		var any13 any = any([2]int8{v10})
		_ = any13
		var iv14 p224_SumSetter = p224_SumSetter(&p224_S0{F0: 10, F2: "€", p224_N0: p224_N0(2147483646)})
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
		for k21, e22 := range v12 {
			_, _ = k21, e22
			fmt.Print(v12, "\n")
			var v23 int16
			_ = v23
			v12[cnt18] = (+p224_id_uint16(0))
			v11 = "a\tb"
		}
		for c24 := 2; ; c24-- {
			if c24 <= 0 {
				break
			}
			if any13.(bool) {
				break 
			}
			_, _ = p224_g0(map[int]uint8{}, int8((p224_id_int8((-2)) << 3)))
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
		}
	})
	p224_run("t1", func() {
		var v25 uint8
		_ = v25
		v26 := func() p224_S0 {
			if strings.Contains(fmt.Sprint([4]uint16{12, 100, 0}), "l") {
				return p224_S0{F0: 5, F1: -2.25, F2: "ab cd ef", p224_N0: p224_N0(2147483646)}
			}
			return p224_S0{F2: "true", p224_N0: p224_N0((-1))}
		}()
		_ = v26
		v27 := [3]map[int8]uint32{map[int8]uint32(nil)}
		_ = v27
		var any28 any = any((p224_N0(5) ^ p224_id_p224_N0(p224_N0((-2147483648)))))
		_ = any28
		var iv29 p224_SumSetter = p224_SumSetter(&p224_S1{F0: 0, F1: 3, p224_S0: p224_S0{F0: 1, F1: -0.5, F2: "", p224_N0: p224_N0((-2))}})
		_ = iv29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		for i32 := 0; i32 < 2; i32++ {
			switch x33 := iv29.(type) {
			case *p224_S1:
				fmt.Println("is *p224_S1", x33)
			case *p224_S0:
				fmt.Println("is *p224_S0", x33)
			default:
				fmt.Printf("other %T\n", x33)
			}
			v34, err35 := p224_g0(map[int]uint8{}, (-7))
			if err35 != nil {
				fmt.Println("error:", err35)
			}
			_ = v34
			var v36 int16 = func() int16 { v, _ := any28.(int16); return v }()
			_ = v36
		}
		if any28.(bool) {
			if (any28 == any28) {
				panic(fmt.Errorf("wrapped: %w", p224_Err{1, "x"}))
			}
		} else {
			v37 := (+p224_id_uint32(0))
			_ = v37
		}
		var v38 int32 = (^(-func() (r rune) {
			for _, c := range `raw\n` {
				r += c
			}
			return
		}()))
		_ = v38
		fmt.Println(any28)
		if any28.(bool) {
			panic("\u00e9t\u00e9")
		}
		v26.F0 |= (func() (r rune) {
			for _, c := range "true" {
				r += c
			}
			return
		}() ^ v38)
		iv29.Set((7 * p224_id_int((-1))))
		fmt.Println("sum", iv29.Sum())
		iv29.Set((-7))
		fmt.Println("sum", iv29.Sum())
	})
	p224_run("t2", func() {
		v39 := [1]int64{}
		_ = v39
		var v40 int16
		_ = v40
		v41 := (3.0 / (float64(123.456) / p224_id_float64(0.0)))
		_ = v41
		v42 := map[int8]uint16{(-7): 0, 126: 65534}
		_ = v42
		var any43 any = any(int64(0))
		_ = any43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		v46 := any43.(int32)
		_ = v46
		cnt48 := 0
		fn47 := func(d int) int {
			cnt48 += d
			return cnt48
		}
		a49 := fn47(1)
		a50 := fn47(0)
		fmt.Println("closure", a49, a50, cnt48)
		ok44 = true
		_, _ = p224_g0(map[int]uint8{(-7): 100, 2: 0, 10: 5}, 2)
		if (ok44 && false) {
			panic(p224_N0((-1)))
		}
	})
	p224_run("t3", func() {
		v51 := (^p224_id_uint8(0))
		_ = v51
		v52 := int((10 * uint8(p224_id_int32(2147483647))))
		_ = v52
		var any53 any = any((9223372036854775806 % v52))
		_ = any53
		var iv54 p224_SumSetter = p224_SumSetter(&p224_S0{F0: (-2147483648), F1: float32(0.0), F2: "€", p224_N0: p224_N0((-2))})
		_ = iv54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		switch (((-7) % p224_id_int8((-127))) ^ 126) {
		case 126, (-7):
			fmt.Println("case", `raw\n`)
			fallthrough
		default:
			fmt.Println("default")
		}
		v57 := append([]p224_S0{p224_S0{F0: 2147483646, F1: -0.5, F2: "", p224_N0: p224_N0(2147483646)}}, p224_S0{F0: (-2147483647), F1: float32(3.0), p224_N0: p224_N0((-1))})
		_ = v57
		v57[p224_at(0)] = p224_S0{F0: (-1), F1: float32(1e10), F2: "a", p224_N0: p224_N0((-2147483648))}
		cnt59 := 0
		fn58 := func(d int) int {
			cnt59 += d
			return cnt59
		}
		a60 := fn58(1)
		a61 := fn58(-2)
		fmt.Println("closure", a60, a61, cnt59)
		if func() bool { v, _ := any53.(bool); return v }() {
			panic(true)
		}
		L62:
		for c63 := 1; ; c63-- {
			if c63 <= 0 {
				break
			}
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			if true {
				continue L62
			}
		}
		cnt59 = ((5 * p224_id_int((-1))) - (-7727623820436640041))
		for i64 := 0; i64 < 0; i64++ {
			sub65 := v57[0:1:3]
			fmt.Println("sub", len(sub65), cap(sub65))
			_ = sub65
		}
		fmt.Println(v52, v57, err56)
		_, _ = p224_g0(map[int]uint8{9223372036854775806: 0, 10: 7}, 126)
		if (ok55 || ok55) {
			panic(0.1)
		}
		fmt.Printf("%#v %v %T\n", v57, v57, ok55)
	})
}

// seed 225
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p225_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p225_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p225_N0 int32
func (n p225_N0) Get() int { return int(n) * 3 }
func (n *p225_N0) Inc(d int) { *n += p225_N0(d) }
func (n p225_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p225_Err struct { Code int; Msg string }
func (e p225_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p225_S0 struct {
	F0 map[string]uint
	F1 [3]uint8
	p225_N0
}
func (s p225_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.p225_N0) }
func (s *p225_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p225_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p225_S1 struct {
	F0 int64
	F1 p225_S0
}
func (s p225_S1) Sum() int { return int(s.F0) }
func (s *p225_S1) Set(v int) { s.F0 = int64(v) }
type p225_Getter interface { Get() int }
type p225_Summer interface { Sum() int }
type p225_SumSetter interface {
	p225_Summer
	Set(int)
}
func p225_f0(a0 p225_S1, a1 int16) float32 {
	v1 := []int{(-9223372036854775808), 8068248631674732541}[0:0]
	_ = v1
	v2 := append(func() []p225_N0 {
		if (true || true) {
			return []p225_N0{p225_N0((-7)), p225_N0(10), p225_N0((-2147483647)), p225_N0(2147483646)}
		}
		return append([]p225_N0(nil), p225_N0((-1755069438)))
	}(), p225_N0(1))
	_ = v2
	return float32(p225_id_uint32(3))
}
func p225_f1() p225_S1 {
	var v3 map[string]p225_S0 = make(map[string]p225_S0)
	_ = v3
	v4 := p225_S1{}
	_ = v4
	return p225_S1{F1: p225_S0{F0: map[string]uint{"-3": 0, "€": 0, "true": 10, "x\x00y": 7}, F1: [3]uint8{0, 5, 0}, p225_N0: p225_N0(2147483646)}}
}
func p225_g0() {
	var v5 float64 = func() float64 {
		if false {
			return float64(123.456)
		}
		return func() float64 {
		if (true || true) {
			return 0.0
		}
		return float64(-0.5)
	}()
	}()
	_ = v5
}
func p225_id_float32(x float32) float32 { return x }
func p225_id_int(x int) int { return x }
func p225_id_int32(x int32) int32 { return x }
func p225_id_int64(x int64) int64 { return x }
func p225_id_int8(x int8) int8 { return x }
func p225_id_p225_N0(x p225_N0) p225_N0 { return x }
func p225_id_uint(x uint) uint { return x }
func p225_id_uint32(x uint32) uint32 { return x }
func p225_id_uint64(x uint64) uint64 { return x }
func p225_main() {
	p225_run("t0", func() {
		var v6 p225_N0
		_ = v6
		var v7 p225_S0
		_ = v7
		v8 := map[uint16]int16{0: (-32768), 2: 10, 7: 7}
		_ = v8
		v9 := func() p225_N0 {
			if (uint64(p225_id_uint(10)) > (+p225_id_uint64(3))) {
				return v6
			}
			return ((p225_id_p225_N0(p225_N0(3)) << 65) % p225_N0(2))
		}()
		_ = v9
		var any10 any = any(len(make(map[string]int)))
		_ = any10
		var iv11 p225_SumSetter = p225_SumSetter(&p225_S0{})
		_ = iv11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		fmt.Printf("%v\n", any10)
		var v14 p225_N0 = (p225_N0(0) + func() p225_N0 { v, _ := any10.(p225_N0); return v }())
		_ = v14
		switch x15 := any10.(type) {
		case error:
			fmt.Println("is error", x15)
		case p225_S0:
			fmt.Println("is p225_S0", x15)
		default:
			fmt.Printf("other %T\n", x15)
		}
		println(ok12, v14, v6)
		ch16 := make(chan int)
		go func() {
			defer close(ch16)
			for i := 0; i < 3; i++ {
				ch16 <- (-9223372036854775808)
			}
		}()
		for x17 := range ch16 {
			fmt.Println("recv", x17)
		}
		fmt.Println(v9)
		v14 = v9
		fmt.Printf("%+v %v %T\n", ok12, iv11, v14)
		println(ok12, v9)
		var wg19 sync.WaitGroup
		var mu20 sync.Mutex
		acc21 := 0
		for i := 0; i < 5; i++ {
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
	})
	p225_run("t1", func() {
		var v22 [3]uint16
		_ = v22
		v23 := p225_S1{}
		_ = v23
		var v24 map[uint16]int16 = map[uint16]int16(nil)
		_ = v24
		var any25 any = any((1 > p225_id_int8(126)))
		_ = any25
		var iv26 p225_Summer = p225_Summer(v23)
		_ = iv26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		if any25.(bool) {
			panic("hello")
		}
		cnt30 := 0
		fn29 := func(d int) int {
			cnt30 += d
			return cnt30
		}
		a31 := fn29(1)
		a32 := fn29(1)
		fmt.Println("closure", a31, a32, cnt30)
		if any25.(bool) {
			panic(28)
		}
		cnt34 := 0
		fn33 := func(d int) int {
			cnt34 += d
			return cnt34
		}
		a35 := fn33(1)
		a36 := fn33(-2)
		fmt.Println("closure", a35, a36, cnt34)
		L37:
		for c38 := 2; ; c38-- {
			if c38 <= 0 {
				break
			}
			cnt40 := 0
			fn39 := func(d int) int {
				cnt40 += d
				return cnt40
			}
			a41 := fn39(1)
			a42 := fn39(-2)
			fmt.Println("closure", a41, a42, cnt40)
			if false {
				continue L37
			}
		}
		var v43 map[string]float32 = map[string]float32{}
		_ = v43
		any25 = any(p225_S0{F0: map[string]uint{"-3": 1, "12": 0}, F1: [3]uint8{7}, p225_N0: p225_N0(7)})
		n46 := 0
		for range v43 {
			n46++
		}
		fmt.Println("len", n46)
		for k44 := range v43 {
			_ = k44
		}
		switch x47 := iv26.(type) {
		case p225_S0:
			fmt.Println("is p225_S0", x47)
		case p225_S1:
			fmt.Println("is p225_S1", x47)
		default:
			fmt.Printf("other %T\n", x47)
		}
		cnt49 := 0
		fn48 := func(d int) int {
			cnt49 += d
			return cnt49
		}
		a50 := fn48(1)
		a51 := fn48(-2)
		fmt.Println("closure", a50, a51, cnt49)
		if true {
			defer fmt.Println("deferred arg", err28)
			defer func() {
				fmt.Println("deferred closure", err28)
			}()
			var v52 bool = false
			_ = v52
		}
	})
	p225_run("t2", func() {
		var v53 []int16 = append([]int16(nil), 11)
		_ = v53
		v54 := (((7.0 / p225_id_float32(3.0)) / float32(p225_id_int64(9223372036854775806))) - (float32(p225_id_int(5)) + p225_f0(p225_S1{F0: 9223372036854775807, F1: p225_S0{F0: map[string]uint{}, F1: [3]uint8{}, p225_N0: p225_N0(2147483646)}}, 7)))
		_ = v54
		v55 := (+p225_id_int64(7))
		_ = v55
		var v56 int = int(len(make([]int, 3, 5)[0:4]))
		_ = v56
		var any57 any = any((0 * p225_id_int32(2147483646)))
		_ = any57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		fmt.Println(v53, v55)
		v60 := map[uint16]p225_N0{1: p225_N0((-358104680)), 0: p225_N0(1203549368)}
		_ = v60
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		v53 = v53
	})
}

// seed 226
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p226_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p226_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p226_N0 int
func (n p226_N0) Get() int { return int(n) * 9 }
func (n *p226_N0) Inc(d int) { *n += p226_N0(d) }
func (n p226_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p226_N1 int64
func (n p226_N1) Get() int { return int(n) * 1 }
func (n *p226_N1) Inc(d int) { *n += p226_N1(d) }
func (n p226_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p226_Err struct { Code int; Msg string }
func (e p226_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p226_S0 struct {
	F0 bool
	F1 p226_N1
}
func (s p226_S0) Sum() int { return int(s.F1) }
func (s *p226_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p226_S1 struct {
	F0 [1]float32
	F1 string
	F2 int16
	p226_N0
}
func (s p226_S1) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p226_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p226_Getter interface { Get() int }
type p226_Summer interface { Sum() int }
type p226_SumSetter interface {
	p226_Summer
	Set(int)
}
func p226_f0() string {
	return func() string {
	if true {
		return string(make([]int32, 0, 2)[1:1])
	}
	return (string(rune(p226_id_int32((-10)))) + "x\x00y")
}()
}
func p226_g0(a0 []uint32) (p226_N0, error) {
	cnt2 := 0
	fn1 := func(d int) int {
		cnt2 += d
		return cnt2
	}
	a3 := fn1(1)
	a4 := fn1(0)
	fmt.Println("closure", a3, a4, cnt2)
	if (p226_N0(7) != p226_id_p226_N0(p226_N0(5))) {
		return p226_N0(0), p226_Err{2, "bad"}
	}
	return p226_N0(1), nil
}
func p226_g1(a0 int16) (p226_S1, error) {
	if ((p226_N0((-2)) * p226_id_p226_N0(p226_N0(7))) == p226_N0(3)) {
		fmt.Printf("%T\n", a0)
	}
	a0 |= (int16(p226_id_uint32(0)) % a0)
	if (2 != p226_id_int8(10)) {
		return p226_S1{}, p226_Err{3, "bad"}
	}
	return p226_S1{F0: [1]float32{float32(-0.5)}, F1: "\u00e9t\u00e9", p226_N0: p226_N0((-9223372036854775808))}, nil
}
func p226_g2() {

}
func p226_id_float64(x float64) float64 { return x }
func p226_id_int(x int) int { return x }
func p226_id_int16(x int16) int16 { return x }
func p226_id_int32(x int32) int32 { return x }
func p226_id_int8(x int8) int8 { return x }
func p226_id_p226_N0(x p226_N0) p226_N0 { return x }
func p226_id_uint16(x uint16) uint16 { return x }
func p226_id_uint32(x uint32) uint32 { return x }
func p226_id_uint64(x uint64) uint64 { return x }
func p226_id_uint8(x uint8) uint8 { return x }
func p226_main() {
	p226_run("t0", func() {
		v5 := map[int8]uint{(-2): 0}
		_ = v5
		v6 := [1]int{7}
		_ = v6
		var any7 any = any(uint16(5))
		_ = any7
		var iv8 p226_Summer = p226_Summer(p226_S0{F0: true, F1: p226_N1(9223372036854775807)})
		_ = iv8
		ok9 := false
		_ = ok9
		var err10 error
		_ = err10
		switch x11 := iv8.(type) {
		case p226_Summer:
			fmt.Println("is p226_Summer", x11)
		case p226_SumSetter:
			fmt.Println("is p226_SumSetter", x11)
		default:
			fmt.Printf("other %T\n", x11)
		}
		v12 := [3]int8{5}
		_ = v12
		var v13 float64 = float64(123.456)
		_ = v13
		defer fmt.Println("deferred arg", err10)
		defer func() {
			fmt.Println("deferred closure", err10)
		}()
		v12 = func() [3]int8 { v, _ := any7.([3]int8); return v }()
	})
	p226_run("t1", func() {
		var v14 bool
		_ = v14
		v15 := map[string]uint8{"x\x00y": 0, "héllo": 0}
		_ = v15
		var v16 [4][2]int8
		_ = v16
		var v17 p226_S0
		_ = v17
		v18 := func() bool {
			if v17.F0 {
				return strings.Contains(fmt.Sprintf("%T", int(1)), "l")
			}
			return true
		}()
		_ = v18
		var any19 any = any([]string{"ab cd ef", "\xff\xfe", "a", "x\x00y"}[2:3])
		_ = any19
		var iv20 p226_SumSetter = p226_SumSetter(&p226_S0{F0: false, F1: p226_N1(0)})
		_ = iv20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		p226_g2()
		iv20.Set(((-9223372036854775808) &^ p226_id_int(1)))
		fmt.Println("sum", iv20.Sum())
		v16 = v16
		v15["\u00e9t\u00e9"] <<= 0
		_, _ = p226_g1(((2 % p226_id_int16((-32768))) << 9))
		cnt24 := 0
		fn23 := func(d int) int {
			cnt24 += d
			return cnt24
		}
		a25 := fn23(1)
		a26 := fn23(-3)
		fmt.Println("closure", a25, a26, cnt24)
		if (any19 == any(uint32(502368246))) {
			switch x27 := err22.(type) {
			case p226_SumSetter:
				fmt.Println("is p226_SumSetter", x27)
			default:
				fmt.Printf("other %T\n", x27)
			}
			n30 := 0
			for range v15 {
				n30++
			}
			fmt.Println("len", n30)
			for k28 := range v15 {
				_ = k28
			}
			switch x31 := any19.(type) {
			case *p226_S0:
				fmt.Println("is *p226_S0", x31)
			default:
				fmt.Printf("other %T\n", x31)
			}
		} else {
			delete(v15, "ab cd ef")
			for c32 := 1; ; c32-- {
				if c32 <= 0 {
					break
				}
				var v33 [3][3]bool
				_ = v33
				v17.Set((c32 % c32))
			}
		}
		fmt.Print(v18, "\n")
		p226_g2()
		var v34 map[uint16]uint16
		_ = v34
		v35 := v17
		_ = v35
	})
	p226_run("t2", func() {
		var v36 p226_N0 = p226_N0(7309629238124268304)
		_ = v36
		var v37 uint8 = (((p226_id_uint8(126) << 18) + 1) | 0)
		_ = v37
		v38 := fmt.Sprintf("%#v", strings.Count(("Go" + "hello"), "é"))
		_ = v38
		var any39 any = any([]int(nil))
		_ = any39
		var iv40 p226_SumSetter = p226_SumSetter(&p226_S1{F0: [1]float32{}, F2: (-12355), p226_N0: p226_N0(6889987356388481567)})
		_ = iv40
		ok41 := false
		_ = ok41
		var err42 error
		_ = err42
		switch x43 := any39.(type) {
		case p226_N1:
			fmt.Println("is p226_N1", x43)
		case p226_N0:
			fmt.Println("is p226_N0", x43)
		case error:
			fmt.Println("is error", x43)
		case int:
			fmt.Println("is int", x43)
		case nil:
			fmt.Println("nil", x43)
		default:
			fmt.Printf("other %T\n", x43)
		}
		var v44 map[uint16]p226_Getter = map[uint16]p226_Getter{5: p226_Getter(p226_S1{F0: [1]float32{float32(-0.5)}, F1: "héllo", F2: 2, p226_N0: p226_N0(9223372036854775807)}), 7: p226_Getter(func() *p226_N0 { v := p226_N0(9223372036854775806); return &v }()), 0: p226_Getter(func() *p226_N1 { v := p226_N1(1847458693381467993); return &v }())}
		_ = v44
		me45 := p226_N0.Get
		fmt.Println("method expr", me45(v36))
		v37 = ((v37 & v37) >> int8(p226_id_int8((-7))))
		switch any39.(int8) {
		case 7:
			fmt.Println("case", "true")
		case 2, (-128):
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		default:
			fmt.Println("default")
		}
		println(v37)
		switch strconv.Itoa(9223372036854775807) {
		case "héllo":
			fmt.Println("case", "12")
		case "a\tb", "€":
			cnt47 := 0
			fn46 := func(d int) int {
				cnt47 += d
				return cnt47
			}
			a48 := fn46(1)
			a49 := fn46(-1)
			fmt.Println("closure", a48, a49, cnt47)
			if (ok41 || ok41) {
				panic(46)
			}
			fmt.Println("case", "12")
		default:
			fmt.Println("default")
		}
		v44[0] = p226_Getter(p226_N1(v37))
	})
	p226_run("t3", func() {
		var v50 bool = true
		_ = v50
		v51 := [][2]bool{}
		_ = v51
		v52 := fmt.Sprint([3]int64{5})
		_ = v52
		v53 := p226_S1{F0: [1]float32{float32(-2.25)}, F1: "héllo"}
		_ = v53
		var any54 any = any(v53)
		_ = any54
		var iv55 p226_SumSetter = p226_SumSetter(&p226_S1{F0: [1]float32{}, F1: "true", p226_N0: p226_N0(1)})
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
		a61 := fn58(0)
		fmt.Println("closure", a60, a61, cnt59)
		var v62 p226_S1 = p226_S1{F0: [1]float32{float32(0.1)}, F1: "\xff\xfe"}
		_ = v62
		switch x63 := err57.(type) {
		case error:
			fmt.Println("is error", x63)
		case p226_Err:
			fmt.Println("is p226_Err", x63)
		case p226_Getter:
			fmt.Println("is p226_Getter")
			_ = x63
		default:
			fmt.Printf("other %T\n", x63)
		}
		v62.F0 = [1]float32{0.0}
		v52 += (func() string { v, _ := any54.(string); return v }() + string(rune(p226_id_int32(0))))
		switch x64 := iv55.(type) {
		case *p226_S1:
			fmt.Println("is *p226_S1", x64)
		case nil:
			fmt.Println("nil", x64)
		default:
			fmt.Printf("other %T\n", x64)
		}
		var v65 []uint16 = append([]uint16{65534, 0, 0}[2:4], ((1 * p226_id_uint16(7)) << 27))
		_ = v65
		v53 = v62
		for i66 := 0; i66 < 2; i66++ {
			v53 = v62
			L67:
			for k68, e69 := range v51 {
				_, _ = k68, e69
				e69 = e69
				mv70 := v62.Sum
				fmt.Println("method value", mv70())
				if false {
					continue L67
				}
			}
			fmt.Printf("%v %+v\n", v50, v65)
		}
		v71 := (^(p226_id_p226_N0(p226_N0(7)) >> (cnt59 ^ 5)))
		_ = v71
		_, _ = p226_g1(func() int16 {
			if func() bool { v, _ := any54.(bool); return v }() {
				return int16(p226_id_int32((-2147483648)))
			}
			return (5 - p226_id_int16((-32767)))
		}())
		defer fmt.Println("deferred arg", v52)
		defer func() {
			fmt.Println("deferred closure", v52)
		}()
	})
}

// seed 227
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p227_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p227_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p227_N0 uint8
func (n p227_N0) Get() int { return int(n) * 2 }
func (n *p227_N0) Inc(d int) { *n += p227_N0(d) }
func (n p227_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p227_N1 string
func (n p227_N1) Get() int { return len(n) * 4 }
func (n *p227_N1) Inc(d int) { *n += p227_N1(fmt.Sprint(d)) }
func (n p227_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p227_Err struct { Code int; Msg string }
func (e p227_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p227_S0 struct {
	F0 int32
	F1 uint16
	p227_N0
}
func (s p227_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p227_N0) }
func (s *p227_S0) Set(v int) { s.F0 = int32(v) }
type p227_S1 struct {
	F0 uint16
	F1 int16
	F2 map[uint16]uint16
	p227_N1
}
func (s p227_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p227_S1) Set(v int) { s.F0 = uint16(v) }
type p227_S2 struct {
	F0 [1]int
}
func (s p227_S2) Sum() int { return len(s.F0) }
func (s *p227_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p227_S3 struct {
	F0 int16
	p227_S2
}
func (s p227_S3) Sum() int { return int(s.F0) }
func (s *p227_S3) Set(v int) { s.F0 = int16(v) }
type p227_Getter interface { Get() int }
type p227_Summer interface { Sum() int }
type p227_SumSetter interface {
	p227_Summer
	Set(int)
}
func p227_f0(a0 map[int]float32, a1 int) string {
	var v1 int = 2
	_ = v1
	return "x\x00y"
}
func p227_g0() (int64, error) {
	var v2 map[int8]p227_N0 = map[int8]p227_N0{}
	_ = v2
	if strings.Contains("x\x00y", "l") {
		return int64(0), p227_Err{1, "bad"}
	}
	return 1, nil
}
func p227_id_float32(x float32) float32 { return x }
func p227_id_float64(x float64) float64 { return x }
func p227_id_int(x int) int { return x }
func p227_id_int16(x int16) int16 { return x }
func p227_id_int32(x int32) int32 { return x }
func p227_id_p227_N0(x p227_N0) p227_N0 { return x }
func p227_id_uint(x uint) uint { return x }
func p227_id_uint16(x uint16) uint16 { return x }
func p227_id_uint32(x uint32) uint32 { return x }
func p227_id_uint64(x uint64) uint64 { return x }
func p227_main() {
	p227_run("t0", func() {
		var v3 p227_S1
		_ = v3
		v4 := map[string]uint64(nil)
		_ = v4
		var any5 any = any(p227_S2{F0: [1]int{}})
		_ = any5
		ok6 := false
		_ = ok6
		var err7 error
		_ = err7
		fmt.Println(v3, err7)
		v4[`raw\n`], v4["x\x00y"] = v4["x\x00y"], v4[`raw\n`]
		for i8 := 0; i8 < 4; i8++ {
			switch x9 := err7.(type) {
			case error:
				fmt.Println("is error", x9)
			case p227_Summer:
				fmt.Println("is p227_Summer", x9)
			case nil:
				fmt.Println("nil", x9)
			default:
				fmt.Printf("other %T\n", x9)
			}
			fmt.Println(v3, ok6)
			cnt11 := 0
			fn10 := func(d int) int {
				cnt11 += d
				return cnt11
			}
			a12 := fn10(1)
			a13 := fn10(0)
			fmt.Println("closure", a12, a13, cnt11)
			v14, ok15 := any5.(p227_S1)
			fmt.Println("assert", ok15)
			fmt.Println(v14)
			_ = v14
		}
		switch func() int { v, _ := any5.(int); return v }() {
		case 5:
			fmt.Println("case", "日本語")
		}
		v3.F2 = map[uint16]uint16{10: 14392, 100: 3}
		ok6 = (0 == (^p227_id_uint64(7)))
		v4[""] = 0
		any5 = any((float64(123.456) * p227_id_float64(float64(1e10))))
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
	})
	p227_run("t1", func() {
		var v20 int8 = 0
		_ = v20
		v21 := ((1 - (5 * p227_id_uint(5))) | (2 &^ (18446744073709551614 + p227_id_uint(2))))
		_ = v21
		var v22 float64
		_ = v22
		var v23 any
		_ = v23
		var any24 any = any(int32(p227_id_int16((-1))))
		_ = any24
		var iv25 p227_Getter = p227_Getter(p227_S1{F0: 1, F1: 32766, F2: map[uint16]uint16{65534: 10, 2: 0}, p227_N1: p227_N1("ab cd ef")})
		_ = iv25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		_, _ = p227_g0()
		var v28 int32 = func() (r rune) {
			for _, c := range p227_f0(map[int]float32(nil), int(p227_id_uint16(1))) {
				r += c
			}
			return
		}()
		_ = v28
		var v29 p227_N0
		_ = v29
		cnt31 := 0
		fn30 := func(d int) int {
			cnt31 += d
			return cnt31
		}
		a32 := fn30(1)
		a33 := fn30(-3)
		fmt.Println("closure", a32, a33, cnt31)
		for range "" {
		}
		v22 = float64((v22 - -2.25))
		v28 = 100
		fmt.Println(err27, v21)
		fmt.Print(v29, "\n")
		v28 = int32((v21 >> 4))
	})
	p227_run("t2", func() {
		v34 := p227_S3{F0: 0, p227_S2: p227_S2{}}
		_ = v34
		v35 := (((7.0 - p227_id_float32(float32(1e-7))) + (-p227_id_float32(-0.5))) / 0.1)
		_ = v35
		var v36 p227_S0
		_ = v36
		var any37 any = any([3]uint16{10, 65535})
		_ = any37
		ok38 := false
		_ = ok38
		var err39 error
		_ = err39
		me40 := p227_S3.Sum
		fmt.Println("method expr", me40(v34))
		v36.F0 += ((2147483646 & p227_id_int32(20)) - (p227_id_int32((-1)) << 20))
		switch x41 := any37.(type) {
		case *p227_S3:
			fmt.Println("is *p227_S3", x41)
		case float64:
			fmt.Println("is float64", x41)
		case p227_Err:
			fmt.Println("is p227_Err", x41)
		default:
			fmt.Printf("other %T\n", x41)
		}
	})
	p227_run("t3", func() {
		v42 := (-p227_id_int16((-32767)))
		_ = v42
		var v43 map[uint16]uint32
		_ = v43
		var any44 any = any(p227_S3{F0: (-1)})
		_ = any44
		var iv45 p227_Getter = p227_Getter(p227_N0(p227_id_uint(18446744073709551614)))
		_ = iv45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		v48 := strings.Count(`raw\n`, "l")
		_ = v48
		fmt.Println(v42, any44, any44)
		err47 = error(p227_Err{})
		fmt.Println(v42, err47)
		iv45 = p227_Getter(p227_N1("hello"))
		var v49 []int8 = []int8{}
		_ = v49
		var v50 int32
		_ = v50
		v43, v43 = v43, v43
	})
	p227_run("t4", func() {
		var v51 p227_N1 = func() p227_N1 {
			if ((p227_S3{F0: 2, p227_S2: p227_S2{F0: [1]int{(-2)}}} == p227_S3{p227_S2: p227_S2{}}) || (p227_N0(238) != p227_id_p227_N0(p227_N0(28)))) {
				return p227_N1("€")
			}
			return p227_N1(string([]uint8{0, 5}))
		}()
		_ = v51
		var v52 int32 = int32((0 * p227_id_uint64(0)))
		_ = v52
		var v53 uint32
		_ = v53
		v54 := any([]string{"", "-3", "true"})
		_ = v54
		var any55 any = any((p227_id_int(3) >> 50))
		_ = any55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		ok56 = true
		cnt59 := 0
		fn58 := func(d int) int {
			cnt59 += d
			return cnt59
		}
		a60 := fn58(1)
		a61 := fn58(3)
		fmt.Println("closure", a60, a61, cnt59)
		for c62 := 1; ; c62-- {
			if c62 <= 0 {
				break
			}
			cnt64 := 0
			fn63 := func(d int) int {
				cnt64 += d
				return cnt64
			}
			a65 := fn63(1)
			a66 := fn63(3)
			fmt.Println("closure", a65, a66, cnt64)
		}
		v54 = any(v54.(int64))
		v51 = (p227_N1("12") + any55.(p227_N1))
		v67 := map[string]map[string]int{}
		_ = v67
		v54 = any([1]uint32{})
		fmt.Printf("%+v\n", ok56)
		var v68 int64 = 1
		_ = v68
	})
}

// seed 228
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p228_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p228_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p228_N0 int64
func (n p228_N0) Get() int { return int(n) * 4 }
func (n *p228_N0) Inc(d int) { *n += p228_N0(d) }
func (n p228_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p228_Err struct { Code int; Msg string }
func (e p228_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p228_S0 struct {
	F0 []int
	F1 [2]int16
}
func (s p228_S0) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p228_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p228_S1 struct {
	F0 [4]string
	p228_S0
}
func (s p228_S1) Sum() int { return len(s.F0) }
func (s *p228_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p228_Getter interface { Get() int }
type p228_Summer interface { Sum() int }
type p228_SumSetter interface {
	p228_Summer
	Set(int)
}
func p228_f0(a0 p228_N0, a1 [3]int, a2 [4]uint32) uint8 {
	return func() uint8 {
	if false {
		return (255 + (3 % p228_id_uint8(0)))
	}
	return 255
}()
}
func p228_g0(a0 [3]string, a1 map[string]uint8) {
	if (a1 == nil) {
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
	} else {
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
	}
	for k1, e2 := range a0 {
		_, _ = k1, e2
		v3 := [2]float64{0.1, 0.0}
		_ = v3
	}
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(0)
	fmt.Println("closure", a6, a7, cnt5)
}
func p228_id_int(x int) int { return x }
func p228_id_int16(x int16) int16 { return x }
func p228_id_int64(x int64) int64 { return x }
func p228_id_int8(x int8) int8 { return x }
func p228_id_p228_N0(x p228_N0) p228_N0 { return x }
func p228_id_string(x string) string { return x }
func p228_id_uint(x uint) uint { return x }
func p228_id_uint16(x uint16) uint16 { return x }
func p228_id_uint32(x uint32) uint32 { return x }
func p228_id_uint64(x uint64) uint64 { return x }
func p228_id_uint8(x uint8) uint8 { return x }
func p228_main() {
	p228_run("t0", func() {
		var v8 string = "x\x00y"
		_ = v8
		var v9 p228_S0
		_ = v9
		var v10 p228_N0 = (func() p228_N0 {
			if (p228_N0((-1)) > p228_id_p228_N0(p228_N0((-1)))) {
				return p228_N0(3)
			}
			return p228_N0((-9223372036854775808))
		}() | p228_N0((-3306977134538429551)))
		_ = v10
		var any11 any = any((v10 & v10))
		_ = any11
		var iv12 p228_SumSetter = p228_SumSetter(&p228_S0{F0: make([]int, 1, 4), F1: [2]int16{}})
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		v15 := [3]int64{10, 9223372036854775806, 0}
		_ = v15
		v10 ^= (^p228_id_p228_N0(p228_N0(0)))
		L16:
		for k17, e18 := range v8 {
			_, _ = k17, e18
			v8 += fmt.Sprint(string([]int32{e18, 10}))
			switch x19 := iv12.(type) {
			case p228_Summer:
				fmt.Println("is p228_Summer", x19)
			case *p228_S0:
				fmt.Println("is *p228_S0", x19)
			case *p228_S1:
				fmt.Println("is *p228_S1", x19)
			default:
				fmt.Printf("other %T\n", x19)
			}
			if true {
				continue L16
			}
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Printf("%#v %#v %v\n", v9, v9, iv12)
		switch x20 := err14.(type) {
		case p228_SumSetter:
			fmt.Println("is p228_SumSetter", x20)
		case p228_Summer:
			fmt.Println("is p228_Summer", x20)
		case p228_Err:
			fmt.Println("is p228_Err", x20)
		case nil:
			fmt.Println("nil", x20)
		default:
			fmt.Printf("other %T\n", x20)
		}
		for c21 := 2; ; c21-- {
			if c21 <= 0 {
				break
			}
			var v22 p228_S0 = func() p228_S0 {
				if strings.Contains(fmt.Sprintf("%v|%+v", float64(7.0), float64(7.0)), "l") {
					return v9
				}
				return p228_S0{}
			}()
			_ = v22
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
		}
	})
	p228_run("t1", func() {
		var v23 [4]int32
		_ = v23
		var v24 float32 = (1e10 / float32(int8(p228_id_int64(0))))
		_ = v24
		var any25 any = any(int16((-7)))
		_ = any25
		var iv26 p228_Getter = p228_Getter(any25.(p228_N0))
		_ = iv26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		v23 = v23
		iv26 = p228_Getter(func() *p228_N0 { v := p228_N0(9223372036854775806); return &v }())
		for i29 := 0; i29 < 4; i29++ {
			v30, ok31 := any25.(p228_Getter)
			fmt.Println("assert", ok31)
			_ = v30
			var v32 string = (("-3" + "a") + (("" + "\xff\xfe") + "héllo"))
			_ = v32
		}
		var v33 uint64 = 0
		_ = v33
		switch strings.Count(any25.(string), "l") {
		case 100, (-9223372036854775807):
			switch x34 := iv26.(type) {
			case *p228_N0:
				fmt.Println("is *p228_N0")
				_ = x34
			case p228_Summer:
				fmt.Println("is p228_Summer", x34)
			case nil:
				fmt.Println("nil", x34)
			default:
				fmt.Printf("other %T\n", x34)
			}
			cnt36 := 0
			fn35 := func(d int) int {
				cnt36 += d
				return cnt36
			}
			a37 := fn35(1)
			a38 := fn35(3)
			fmt.Println("closure", a37, a38, cnt36)
			fmt.Println("case", "a\tb")
		case (-2), 1:
			err28 = error(p228_Err{Code: 7, Msg: "-3"})
			fmt.Println("case", "")
		case 7, 5:
			err28 = func() error { v, _ := any25.(error); return v }()
			fmt.Println("case", "a\tb")
			fallthrough
		default:
			fmt.Println("default")
		}
		any25 = any(int8(2))
		v39 := (func() float64 { v, _ := any25.(float64); return v }() / func() float64 {
			if ok27 {
				return func() float64 { v, _ := any25.(float64); return v }()
			}
			return float64(v24)
		}())
		_ = v39
		var v40 int64 = (10 / p228_id_int64(9223372036854775807))
		_ = v40
		defer fmt.Println("deferred arg", v24)
		defer func() {
			fmt.Println("deferred closure", v24)
		}()
	})
	p228_run("t2", func() {
		v41 := (func() uint8 {
			if strings.HasPrefix("\u00e9t\u00e9", "a") {
				return 10
			}
			return 0
		}() | (1 - (1 ^ p228_id_uint8(0))))
		_ = v41
		var v42 p228_N0 = (p228_N0((-9223372036854775807)) | (p228_N0((-2581514549997298460)) % p228_id_p228_N0(p228_N0(9223372036854775806))))
		_ = v42
		v43 := int(uint8((-p228_id_uint32(3))))
		_ = v43
		v44 := (func() p228_N0 {
			if strings.HasPrefix("a", "a") {
				return (p228_id_p228_N0(p228_N0(5)) >> v41)
			}
			return p228_N0(p228_id_uint8(1))
		}() | ((p228_N0(9223372036854775806) - p228_id_p228_N0(p228_N0(9223372036854775807))) - p228_N0(p228_id_uint64(0))))
		_ = v44
		var any45 any = any(p228_S1{F0: [4]string{"-3"}, p228_S0: p228_S0{}})
		_ = any45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		v48 := v44
		_ = v48
		L49:
		for range "héllo" {
			continue L49
		}
		cnt51 := 0
		fn50 := func(d int) int {
			cnt51 += d
			return cnt51
		}
		a52 := fn50(1)
		a53 := fn50(3)
		fmt.Println("closure", a52, a53, cnt51)
		v54 := (func() p228_N0 {
			if ("12" != p228_id_string("a")) {
				return p228_N0(2)
			}
			return p228_N0(9223372036854775806)
		}() % p228_N0(1))
		_ = v54
		ok46 = ((v54 <= v54) || (true || ok46))
		v55 := strings.Count(fmt.Sprintf("%T", p228_N0(100)), "")
		_ = v55
		if strings.HasPrefix("x\x00y", "a") {
			panic("ab cd ef")
		}
	})
	p228_run("t3", func() {
		var v56 string = "true"
		_ = v56
		var v57 int32 = (-2)
		_ = v57
		var v58 p228_S1
		_ = v58
		var v59 int8
		_ = v59
		var v60 string = ("\u00e9t\u00e9" + fmt.Sprint(uint16(1)))
		_ = v60
		var any61 any = any(int(p228_id_int16(10)))
		_ = any61
		ok62 := false
		_ = ok62
		var err63 error
		_ = err63
		if false {
			v64 := map[int8]uint{}
			_ = v64
			v65 := func() int {
				if true {
					return (0 * strings.Count(v60, ""))
				}
				return func() int {
				if (v64 == nil) {
					return len([]int{3, (-2)})
				}
				return 9223372036854775807
			}()
			}()
			_ = v65
			switch x66 := any61.(type) {
			case []int:
				fmt.Println("is []int", x66)
			case nil:
				fmt.Println("nil", x66)
			default:
				fmt.Printf("other %T\n", x66)
			}
		}
		for k67, e68 := range v56 {
			_, _ = k67, e68
			cnt70 := 0
			fn69 := func(d int) int {
				cnt70 += d
				return cnt70
			}
			a71 := fn69(1)
			a72 := fn69(-2)
			fmt.Println("closure", a71, a72, cnt70)
			L73:
			for i74 := 0; i74 < 3; i74++ {
				v58 = v58
				fmt.Println(p228_N0(p228_id_uint32(4294967294)))
				if any61.(bool) {
					panic(errors.New("日本語"))
				}
				if true {
					continue L73
				}
			}
			var v75 p228_S1 = v58
			_ = v75
		}
		any61, any61 = any61, any61
		if (any61 == any61) {
			panic(p228_Err{9, "-3"})
		}
		switch strings.Count(fmt.Sprint(uint16(8154)), "é") {
		case 10, (-12):
			v58.Set((-7))
			fmt.Println("case", "\xff\xfe")
		case (-7), 9223372036854775806:
			var v76 []uint8 = []uint8{1, 0, 10, 0}
			_ = v76
			fmt.Println("case", "ab cd ef")
		case 9223372036854775807:
			fmt.Println("case", "a\tb")
		}
		if (0 == p228_id_uint64(18446744073709551615)) {
			panic(p228_Err{7, "x\x00y"})
		}
		ch77 := make(chan string)
		go func() {
			defer close(ch77)
			for i := 0; i < 3; i++ {
				ch77 <- "true"
			}
		}()
		for x78 := range ch77 {
			fmt.Println("recv", x78)
		}
		cnt80 := 0
		fn79 := func(d int) int {
			cnt80 += d
			return cnt80
		}
		a81 := fn79(1)
		a82 := fn79(-2)
		fmt.Println("closure", a81, a82, cnt80)
		cnt84 := 0
		fn83 := func(d int) int {
			cnt84 += d
			return cnt84
		}
		a85 := fn83(1)
		a86 := fn83(-2)
		fmt.Println("closure", a85, a86, cnt84)
		cnt88 := 0
		fn87 := func(d int) int {
			cnt88 += d
			return cnt88
		}
		a89 := fn87(1)
		a90 := fn87(1)
		fmt.Println("closure", a89, a90, cnt88)
	})
}

// seed 229
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p229_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p229_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p229_N0 int32
func (n p229_N0) Get() int { return int(n) * 9 }
func (n *p229_N0) Inc(d int) { *n += p229_N0(d) }
func (n p229_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p229_Err struct { Code int; Msg string }
func (e p229_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p229_S0 struct {
	F0 map[string]float64
	F1 []int
}
func (s p229_S0) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p229_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p229_S1 struct {
	F0 int16
}
func (s p229_S1) Sum() int { return int(s.F0) }
func (s *p229_S1) Set(v int) { s.F0 = int16(v) }
func (s p229_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p229_S2 struct {
	F0 int
	p229_S0
}
func (s p229_S2) Sum() int { return int(s.F0) }
func (s *p229_S2) Set(v int) { s.F0 = int(v) }
type p229_Getter interface { Get() int }
type p229_Summer interface { Sum() int }
type p229_SumSetter interface {
	p229_Summer
	Set(int)
}
func p229_f0(a0 []int, a1 map[int8]float64) map[int]int {
	v1 := (+uint8(p229_id_uint8(255)))
	_ = v1
	v2 := (0 | p229_id_uint64(145472447405055865))
	_ = v2
	return map[int]int{}
}
func p229_f1(a0 uint, a1 uint8, a2 p229_SumSetter) uint {
	var v3 [][]uint = append(func() [][]uint {
		if false {
			return make([][]uint, 0, 1)
		}
		return [][]uint{}
	}(), []uint(nil))
	_ = v3
	v4 := make(map[string]int)
	_ = v4
	return ((uint(p229_id_int8((-12))) | 10) - (+uint(p229_id_uint64(1))))
}
func p229_f2() map[string]uint {
	var v5 p229_N0
	_ = v5
	v6 := map[bool]uint64{false: 1, true: 2}
	_ = v6
	v7 := p229_S2{}
	_ = v7
	return make(map[string]uint)
}
func p229_g0(a0 int16, a1 int) {
	a0 &= (a0 ^ a0)
	for c8 := 3; ; c8-- {
		if c8 <= 0 {
			break
		}
		if strings.HasPrefix("x\x00y", "a") {
			break 
		}
		if strings.HasPrefix(strings.Join(strings.Fields("héllo"), ","), "a") {
		}
		a0 = func() int16 {
			if strings.HasPrefix("héllo", "a") {
				return a0
			}
			return int16(p229_id_uint8(0))
		}()
	}
}
func p229_g1(a0 [2]uint16, a1 []int8) {
	v9 := (1e-7 - p229_id_float32(7.0))
	_ = v9
	fmt.Println(a1)
	v9 += (-v9)
}
func p229_g2(a0 p229_N0, a1 [4]int8, a2 map[bool]uint32) {
	var wg11 sync.WaitGroup
	var mu12 sync.Mutex
	acc13 := 0
	for i := 0; i < 5; i++ {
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
	var wg15 sync.WaitGroup
	var mu16 sync.Mutex
	acc17 := 0
	for i := 0; i < 3; i++ {
		wg15.Add(1)
		go func(k int) {
			defer wg15.Done()
			mu16.Lock()
			acc17 += k * k
			mu16.Unlock()
		}(i)
	}
	wg15.Wait()
	fmt.Println("acc", acc17)
	if !false {
		panic("€")
	}
	println(a0, a0)
}
func p229_id_float32(x float32) float32 { return x }
func p229_id_int(x int) int { return x }
func p229_id_int16(x int16) int16 { return x }
func p229_id_int32(x int32) int32 { return x }
func p229_id_int64(x int64) int64 { return x }
func p229_id_int8(x int8) int8 { return x }
func p229_id_p229_N0(x p229_N0) p229_N0 { return x }
func p229_id_uint(x uint) uint { return x }
func p229_id_uint32(x uint32) uint32 { return x }
func p229_id_uint64(x uint64) uint64 { return x }
func p229_id_uint8(x uint8) uint8 { return x }
func p229_main() {
	p229_run("t0", func() {
		var v18 uint16 = 5
		_ = v18
		var v19 [1]map[bool]string = [1]map[bool]string{map[bool]string{false: "\xff\xfe"}}
		_ = v19
		var v20 p229_Summer = p229_Summer(p229_S0{})
		_ = v20
		var any21 any = any(int((-9223372036854775807)))
		_ = any21
		var iv22 p229_Summer = p229_Summer(nil)
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		v19[p229_id_int(3)] = map[bool]string{true: "a"}
		v19[p229_id_int(2)] = map[bool]string{true: "Go", false: "a\tb"}
		fmt.Printf("%+v %+v %v\n", v20, ok23, v19)
		fmt.Println(func() p229_N0 { v, _ := any21.(p229_N0); return v }())
		cnt26 := 0
		fn25 := func(d int) int {
			cnt26 += d
			return cnt26
		}
		a27 := fn25(1)
		a28 := fn25(-2)
		fmt.Println("closure", a27, a28, cnt26)
		fmt.Println(iv22, v18)
		switch x29 := v20.(type) {
		case error:
			fmt.Println("is error", x29)
		case p229_Getter:
			fmt.Println("is p229_Getter")
			_ = x29
		case p229_S2:
			fmt.Println("is p229_S2", x29)
		default:
			fmt.Printf("other %T\n", x29)
		}
		v20 = p229_Summer(nil)
		iv22, v20 = v20, iv22
		if false {
			panic(p229_N0(7))
		}
		iv22 = p229_Summer(&p229_S2{F0: (-5), p229_S0: p229_S0{F1: make([]int, 2, 3)}})
		v30 := p229_S0{F1: make([]int, 4, 6)}
		_ = v30
	})
	p229_run("t1", func() {
		var v31 string
		_ = v31
		v32 := [][4]uint8{[4]uint8{0}, [4]uint8{2, 3, 2, 1}}
		_ = v32
		v33 := map[uint16]int64{3: (-7), 0: (-2)}
		_ = v33
		var any34 any = any(uint16(0))
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		n39 := 0
		for range v33 {
			n39++
		}
		fmt.Println("len", n39)
		for k37 := range v33 {
			_ = k37
		}
		fmt.Println(err36)
		any34 = any(float32(p229_id_uint32(7)))
		fmt.Printf("%t %v\n", ok35, v31)
		any34 = any([2]float32{})
		for c40 := 0; ; c40-- {
			if c40 <= 0 {
				break
			}
			v33 = map[uint16]int64(nil)
			ok35 = true
		}
		v41 := int8((0 * p229_id_uint(0)))
		_ = v41
		v32 = [][4]uint8{[4]uint8{}, [4]uint8{1, 0, 3}, [4]uint8{255, 5, 0}}
	})
	p229_run("t2", func() {
		v42 := [1]int{(-8372830610374370617)}
		_ = v42
		var v43 float32
		_ = v43
		v44 := [][]uint16{[]uint16(nil), []uint16{5, 0}, []uint16{}, []uint16{0, 1, 1, 0}}
		_ = v44
		var v45 uint16 = uint16(p229_id_int32(1))
		_ = v45
		var any46 any = any([]uint{100, 0, 0})
		_ = any46
		ok47 := false
		_ = ok47
		var err48 error
		_ = err48
		cnt50 := 0
		fn49 := func(d int) int {
			cnt50 += d
			return cnt50
		}
		a51 := fn49(1)
		a52 := fn49(-1)
		fmt.Println("closure", a51, a52, cnt50)
		v53 := any46.(p229_N0)
		_ = v53
		fmt.Printf("%#v %+v\n", v53, v44)
		v45 <<= 7
		fmt.Printf("%+v %+v %T\n", any46, v44, v42)
		v43 = (func() float32 { v, _ := any46.(float32); return v }() + (v43 / v43))
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		ch54 := make(chan string)
		go func() {
			defer close(ch54)
			for i := 0; i < 1; i++ {
				ch54 <- fmt.Sprint(cnt50)
			}
		}()
		for x55 := range ch54 {
			fmt.Println("recv", x55)
		}
	})
	p229_run("t3", func() {
		var v56 string = string(rune((2147483647 & ((-12) &^ p229_id_int32(10)))))
		_ = v56
		var v57 p229_N0 = p229_N0((-(10 - p229_id_int16((-2)))))
		_ = v57
		var any58 any = any(p229_S0{})
		_ = any58
		var iv59 p229_Summer = p229_Summer(p229_S2{})
		_ = iv59
		ok60 := false
		_ = ok60
		var err61 error
		_ = err61
		switch ((v56 + v56) + func() string { v, _ := any58.(string); return v }()) {
		case "12":
			fmt.Println("case", "true")
		case "":
			fmt.Println("case", "hello")
		case "a\tb":
			v57--
			fmt.Println("case", "true")
		default:
			fmt.Println("default")
		}
		v56 += (strings.Repeat("\xff\xfe", 2) + fmt.Sprintf("%#v", ok60))
		v62 := func() p229_S2 {
			if (any58.(uint64) != 0) {
				return p229_S2{F0: (-9223372036854775807), p229_S0: p229_S0{F0: map[string]float64{}, F1: []int(nil)}}
			}
			return p229_S2{F0: 9223372036854775807, p229_S0: p229_S0{F0: map[string]float64{`raw\n`: -0.5, "ab cd ef": float64(-2.25)}, F1: []int{(-7), 0, 2}}}
		}()
		_ = v62
	})
}

// seed 230
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p230_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p230_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p230_N0 uint8
func (n p230_N0) Get() int { return int(n) * 9 }
func (n *p230_N0) Inc(d int) { *n += p230_N0(d) }
func (n p230_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p230_Err struct { Code int; Msg string }
func (e p230_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p230_S0 struct {
	F0 int
	F1 p230_N0
	F2 map[bool]uint32
}
func (s p230_S0) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p230_S0) Set(v int) { s.F0 = int(v) }
func (s p230_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p230_S1 struct {
	F0 [2]uint64
	F1 map[string]float64
	F2 bool
	*p230_S0
}
func (s p230_S1) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p230_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p230_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p230_Getter interface { Get() int }
type p230_Summer interface { Sum() int }
type p230_SumSetter interface {
	p230_Summer
	Set(int)
}
func p230_f0(a0 map[uint16]uint64, a1 uint16) p230_N0 {
	var v1 string = "Go"
	_ = v1
	v2 := ((-2) - int((p230_id_int16((-2)) >> 9)))
	_ = v2
	var v3 float64 = (float64(p230_id_int8(10)) - (-float64(p230_id_float64(float64(-0.5)))))
	_ = v3
	return p230_N0(p230_id_int64(3))
}
func p230_g0(a0 p230_N0) (uint8, error) {
	if (int(p230_id_uint(2754710396318281822)) == strings.Count("12", "é")) {
		fmt.Printf("%b %T\n", a0, a0)
		fmt.Println(a0, a0, a0)
	} else {
		if false {
			panic("日本語")
		}
	}
	if ("12" < p230_id_string("12")) {
		panic(p230_N0(10))
	}
	if true {
		panic("hello")
	}
	if (true || true) {
		return uint8(0), p230_Err{3, "bad"}
	}
	return 0, nil
}
func p230_g1(a0 p230_N0) {
	a0 -= (p230_id_p230_N0(p230_N0(0)) << a0.Get())
	a0 = func() p230_N0 {
		if true {
			return (p230_N0(0) | a0)
		}
		return a0
	}()
	ch4 := make(chan int)
	go func() {
		defer close(ch4)
		for i := 0; i < 2; i++ {
			ch4 <- (10 * p230_id_int((-2)))
		}
	}()
	for x5 := range ch4 {
		fmt.Println("recv", x5)
	}
}
func p230_id_float64(x float64) float64 { return x }
func p230_id_int(x int) int { return x }
func p230_id_int16(x int16) int16 { return x }
func p230_id_int32(x int32) int32 { return x }
func p230_id_int64(x int64) int64 { return x }
func p230_id_int8(x int8) int8 { return x }
func p230_id_p230_N0(x p230_N0) p230_N0 { return x }
func p230_id_string(x string) string { return x }
func p230_id_uint(x uint) uint { return x }
func p230_id_uint16(x uint16) uint16 { return x }
func p230_id_uint32(x uint32) uint32 { return x }
func p230_id_uint64(x uint64) uint64 { return x }
func p230_id_uint8(x uint8) uint8 { return x }
func p230_main() {
	p230_run("t0", func() {
		var v6 uint8 = 0
		_ = v6
		v7 := (49037 % func() uint16 {
			if strings.HasPrefix("Go", "a") {
				return uint16(p230_id_uint(0))
			}
			return (5 * p230_id_uint16(65535))
		}())
		_ = v7
		var v8 map[int8]p230_N0 = map[int8]p230_N0{3: p230_N0(2), 10: p230_N0(0), (-128): p230_N0(0), (-127): p230_N0(0)}
		_ = v8
		var any9 any = any(((-9223372036854775807) - p230_id_int((-2))))
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		ch12 := make(chan string)
		go func() {
			defer close(ch12)
			for i := 0; i < 3; i++ {
				ch12 <- ("" + `raw\n`)
			}
		}()
		for x13 := range ch12 {
			fmt.Println("recv", x13)
		}
		if ok10 {
			switch ((-128) % (1 & p230_id_int8((-6)))) {
			case 3:
				cnt15 := 0
				fn14 := func(d int) int {
					cnt15 += d
					return cnt15
				}
				a16 := fn14(1)
				a17 := fn14(2)
				fmt.Println("closure", a16, a17, cnt15)
				v18 := string([]uint8{0, 0, 0})
				_ = v18
				fmt.Println("case", "-3")
			case (-128):
				v7--
				fmt.Println("case", "Go")
				fallthrough
			case 2:
				fmt.Println(any9, v8, err11)
				fmt.Println("case", "12")
			default:
				fmt.Println("default")
			}
		} else {
			cnt20 := 0
			fn19 := func(d int) int {
				cnt20 += d
				return cnt20
			}
			a21 := fn19(1)
			a22 := fn19(3)
			fmt.Println("closure", a21, a22, cnt20)
		}
		var v23 p230_N0 = (^(p230_N0(0) / (p230_id_p230_N0(p230_N0(0)) << 57)))
		_ = v23
		v6 <<= 2
		fmt.Printf("%v %+v %+v\n", v8, err11, err11)
		v24 := (0 ^ p230_id_uint(0))
		_ = v24
		v7 <<= 8
		v8[(-6)], v8[(-1)] = v8[(-1)], v8[(-6)]
		fmt.Printf("%#v %+v %v\n", ok10, v8, v24)
		fmt.Println(int(3))
		fmt.Println(v23, ok10)
		println(v7, v6)
	})
	p230_run("t1", func() {
		v25 := ((0 - (^p230_id_uint8(0))) - ((100 * p230_id_uint8(0)) % 10))
		_ = v25
		var v26 map[int8]map[string]int16
		_ = v26
		var v27 p230_Summer = p230_Summer(p230_S0{F1: p230_N0(1), F2: map[bool]uint32{true: 4294967295}})
		_ = v27
		var any28 any = any(func() (r rune) {
			for _, c := range "a" {
				r += c
			}
			return
		}())
		_ = any28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		if any28.(bool) {
			var v31 uint64
			_ = v31
			v26[(-128)] = map[string]int16{"ab cd ef": (-32767), "hello": (-32767), "-3": 32767}
		}
		err30 = err30
		var v32 uint64 = 5
		_ = v32
		for c33 := 0; ; c33-- {
			if c33 <= 0 {
				break
			}
			v32, v32 = v32, v32
		}
		cnt35 := 0
		fn34 := func(d int) int {
			cnt35 += d
			return cnt35
		}
		a36 := fn34(1)
		a37 := fn34(2)
		fmt.Println("closure", a36, a37, cnt35)
		var v38 int = strings.Count(("Go" + ("a" + "hello")), "é")
		_ = v38
		for c39 := 3; ; c39-- {
			if c39 <= 0 {
				break
			}
			if (any28 != nil) {
				var v40 uint32 = (uint32(((-16) - p230_id_int32(7))) &^ ((p230_id_uint32(1) << 9) & 5))
				_ = v40
			}
			println(v32)
			fmt.Println(any28, cnt35, cnt35)
			if (err30 == nil) {
				v41 := (p230_f0(make(map[uint16]uint64), 0) >> func() uint32 { v, _ := any28.(uint32); return v }())
				_ = v41
				var v42 string = (fmt.Sprintf("%T", int((-5746284617059895389))) + "\xff\xfe")
				_ = v42
				v41.Inc((-cnt35))
			} else {
				fmt.Println(cnt35)
			}
		}
	})
	p230_run("t2", func() {
		v43 := map[bool][4]bool{false: [4]bool{}, true: [4]bool{false, true, false}}
		_ = v43
		var v44 p230_N0
		_ = v44
		var any45 any = any((0 - p230_id_uint64(0)))
		_ = any45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		switch 127 {
		case 1:
			var v48 [][4]uint32 = [][4]uint32{[4]uint32{0, 2}, [4]uint32{4294967294, 2, 1, 0}, [4]uint32{1, 3}, [4]uint32{0, 2, 17}}
			_ = v48
			v49 := (-any45.(float32))
			_ = v49
			fmt.Println("case", "hello")
		}
		cnt51 := 0
		fn50 := func(d int) int {
			cnt51 += d
			return cnt51
		}
		a52 := fn50(1)
		a53 := fn50(-3)
		fmt.Println("closure", a52, a53, cnt51)
		switch ((-1) + p230_id_int8(1)) {
		case 25:
			fmt.Println("case", "日本語")
		}
		switch x54 := any45.(type) {
		case error:
			fmt.Println("is error", x54)
		case p230_S0:
			fmt.Println("is p230_S0", x54)
		default:
			fmt.Printf("other %T\n", x54)
		}
		defer fmt.Println("deferred arg", err47)
		defer func() {
			fmt.Println("deferred closure", err47)
		}()
		v44--
		v55, err56 := p230_g0((p230_N0(37) - (+p230_id_p230_N0(p230_N0(221)))))
		if err56 != nil {
			fmt.Println("error:", err56)
		}
		_ = v55
		v43 = map[bool][4]bool{true: [4]bool{}}
		err47 = error(p230_Err{})
	})
}

func main() {
	p221_main()
	p222_main()
	p223_main()
	p224_main()
	p225_main()
	p226_main()
	p227_main()
	p228_main()
	p229_main()
	p230_main()
}
