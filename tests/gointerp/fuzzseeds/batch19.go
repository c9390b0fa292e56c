// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 191 to 200), run one after another.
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

// seed 191
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p191_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p191_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p191_N0 string
func (n p191_N0) Get() int { return len(n) * 8 }
func (n *p191_N0) Inc(d int) { *n += p191_N0(fmt.Sprint(d)) }
func (n p191_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p191_Err struct { Code int; Msg string }
func (e p191_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p191_S0 struct {
	F0 int16
	F1 string
	F2 int16
}
func (s p191_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p191_S0) Set(v int) { s.F0 = int16(v) }
type p191_S1 struct {
	F0 float32
	F1 p191_S0
}
func (s p191_S1) Sum() int { return 0 }
func (s *p191_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p191_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p191_Getter interface { Get() int }
type p191_Summer interface { Sum() int }
type p191_SumSetter interface {
	p191_Summer
	Set(int)
}
func p191_f0(a0 uint16) float32 {
	var v1 p191_N0 = p191_N0((("true" + "ab cd ef") + ("hello" + "Go")))
	_ = v1
	v2 := [3]p191_S0{}
	_ = v2
	return 123.456
}
func p191_f1(a0 map[int]string, a1 string, a2 int64) p191_S1 {
	v3 := [3]string{a1, a1}
	_ = v3
	v4 := func() map[string]p191_S1 {
		if true {
			return func() map[string]p191_S1 {
		if (a0 == nil) {
			return map[string]p191_S1{}
		}
		return make(map[string]p191_S1)
	}()
		}
		return map[string]p191_S1{}
	}()
	_ = v4
	var v5 p191_S0 = p191_S0{F0: 13782, F1: "\xff\xfe", F2: 3}
	_ = v5
	return p191_S1{}
}
func p191_f2(a0 uint, a1 p191_Summer) p191_S1 {
	var v6 p191_Summer = p191_Summer(p191_f1(make(map[int]string), ("Go" + "Go"), (-7)))
	_ = v6
	return p191_f1(map[int]string{(-2): "héllo", 1: "Go", (-5188534113288381211): "Go"}, "a", (-9223372036854775808))
}
func p191_g0(a0 p191_S0, a1 p191_N0, a2 [4]int8) {
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	if (a1 != a1) {
		panic("Go")
	}
	fmt.Println(a1)
	if true {
		fmt.Println(a2, a2)
		fmt.Println(a0)
	}
	cnt8 := 0
	fn7 := func(d int) int {
		cnt8 += d
		return cnt8
	}
	a9 := fn7(1)
	a10 := fn7(-1)
	fmt.Println("closure", a9, a10, cnt8)
	a0.F2 <<= 0
}
func p191_g1(a0 int16, a1 uint32) {
	a0, a0 = a0, a0
	v11 := (((2 * p191_id_int(9223372036854775806)) * (^p191_id_int(1))) &^ len(p191_id_string(("a" + "\u00e9t\u00e9"))))
	_ = v11
}
func p191_g2() (p191_S1, error) {
	cnt13 := 0
	fn12 := func(d int) int {
		cnt13 += d
		return cnt13
	}
	a14 := fn12(1)
	a15 := fn12(2)
	fmt.Println("closure", a14, a15, cnt13)
	fmt.Println(cnt13, cnt13, cnt13)
	if (8110552694846223551 == p191_id_int(5)) {
		return p191_S1{}, p191_Err{2, "bad"}
	}
	return p191_S1{F0: 7.0, F1: p191_S0{}}, nil
}
func p191_id_float32(x float32) float32 { return x }
func p191_id_float64(x float64) float64 { return x }
func p191_id_int(x int) int { return x }
func p191_id_int16(x int16) int16 { return x }
func p191_id_int8(x int8) int8 { return x }
func p191_id_string(x string) string { return x }
func p191_id_uint(x uint) uint { return x }
func p191_id_uint16(x uint16) uint16 { return x }
func p191_id_uint32(x uint32) uint32 { return x }
func p191_id_uint64(x uint64) uint64 { return x }
func p191_id_uint8(x uint8) uint8 { return x }
func p191_main() {
	p191_run("t0", func() {
		var v16 p191_N0 = p191_N0("-3")
		_ = v16
		var v17 bool = strings.Contains(`raw\n`, "l")
		_ = v17
		v18 := (((float64(7.0) - p191_id_float64(7.0)) - float64(123.456)) / ((-0.5 / p191_id_float64(float64(123.456))) / 1))
		_ = v18
		var v19 p191_N0 = p191_N0("a\tb")
		_ = v19
		v20 := (-((-0.5 + p191_id_float32(123.456)) / -2.25))
		_ = v20
		var any21 any = any((7 + p191_id_uint16(65535)))
		_ = any21
		var iv22 p191_SumSetter = p191_SumSetter(&p191_S1{F0: 1e-7})
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		var v25 [4]int = [4]int{}
		_ = v25
		if (ok23 && false) {
			if v17 {
				panic("héllo")
			}
		} else {
			v19 += v19
			v26 := any21.(uint)
			_ = v26
		}
		any21 = func() any { v, _ := any21.(any); return v }()
		any21 = any(fmt.Sprintf("%v|%+v", v18, v18))
		v18 *= (-float64(p191_id_float32(float32(3.0))))
		var wg28 sync.WaitGroup
		var mu29 sync.Mutex
		acc30 := 0
		for i := 0; i < 1; i++ {
			wg28.Add(1)
			go func(k int) {
				defer wg28.Done()
				mu29.Lock()
				acc30 += k * k
				mu29.Unlock()
			}(i)
		}
		wg28.Wait()
		fmt.Println("acc", acc30)
		res31 := make(chan int, 1)
		go func() { res31 <- (-9) }()
		select {
		case v := <-res31:
			fmt.Println("select", v)
		}
		for k32, e33 := range v16 {
			_, _ = k32, e33
			for k34, e35 := range v25 {
				_, _ = k34, e35
				var v36 [4]int32 = [4]int32{e33, e33, e33, e33}
				_ = v36
				if (ok23 && v17) {
					continue 
				}
				var v37 int16 = (-11)
				_ = v37
				me38 := p191_N0.Get
				fmt.Println("method expr", me38(v19))
			}
			v39 := any(((^p191_id_uint64(0)) + (0 - p191_id_uint64(0))))
			_ = v39
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		}
		for i40 := 0; i40 < 0; i40++ {
			err24, err24 = err24, err24
		}
		if any21.(bool) {
			panic(p191_N0(`raw\n`))
		}
		fmt.Println(v19, any21)
		v41 := p191_S0{F0: (-32768)}
		_ = v41
	})
	p191_run("t1", func() {
		var v42 int16
		_ = v42
		var v43 int = (int((^p191_id_uint(7))) - len(map[string]int{}))
		_ = v43
		var v44 [1]int32 = [1]int32{14}
		_ = v44
		var any45 any = any((p191_N0("12") + p191_N0("a\tb")))
		_ = any45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		for k48, e49 := range v44 {
			_, _ = k48, e49
			if false {
				v50, err51 := p191_g2()
				if err51 != nil {
					fmt.Println("error:", err51)
				}
				_ = v50
				v50.F1 = func() p191_S0 {
					if ok46 {
						return p191_S0{F2: (-7)}
					}
					return p191_S0{F0: 0, F1: "日本語"}
				}()
			} else {
				var v52 p191_S1
				_ = v52
			}
			switch v43 {
			case 1:
				fmt.Println("case", "héllo")
				fallthrough
			default:
				fmt.Println("default")
			}
			v53, err54 := p191_g2()
			if err54 != nil {
				fmt.Println("error:", err54)
			}
			_ = v53
		}
		any45, any45 = any45, any45
		ch55 := make(chan int)
		go func() {
			defer close(ch55)
			for i := 0; i < 3; i++ {
				ch55 <- strings.Count("true", "l")
			}
		}()
		for x56 := range ch55 {
			fmt.Println("recv", x56)
		}
		L57:
		for i58 := 0; i58 < 3; i58++ {
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			fmt.Println(uint(3))
			for c59 := 1; ; c59-- {
				if c59 <= 0 {
					break
				}
				ok46 = func() bool {
					if func() bool { v, _ := any45.(bool); return v }() {
						return (any45 == nil)
					}
					return (float64(1e10) >= p191_id_float64(float64(1e10)))
				}()
				ok46, ok46 = ok46, ok46
				err47 = error(p191_Err{Code: 5})
			}
			v44[p191_at(0)] = (-1726131150)
			if false {
				continue L57
			}
		}
		for k60, e61 := range v44 {
			_, _ = k60, e61
			v62 := func() int8 {
				if (10 < p191_id_int8(2)) {
					return 100
				}
				return (100 ^ (126 - p191_id_int8(2)))
			}()
			_ = v62
		}
		fmt.Println(p191_N0("a\tb"))
		var v63 [2]int8
		_ = v63
		err47 = error(p191_Err{})
	})
}

// seed 192
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p192_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p192_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p192_N0 uint8
func (n p192_N0) Get() int { return int(n) * 2 }
func (n *p192_N0) Inc(d int) { *n += p192_N0(d) }
func (n p192_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p192_N1 string
func (n p192_N1) Get() int { return len(n) * 5 }
func (n *p192_N1) Inc(d int) { *n += p192_N1(fmt.Sprint(d)) }
func (n p192_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p192_Err struct { Code int; Msg string }
func (e p192_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p192_S0 struct {
	F0 uint32
	F1 []int64
}
func (s p192_S0) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p192_S0) Set(v int) { s.F0 = uint32(v) }
func (s p192_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p192_S1 struct {
	F0 uint8
}
func (s p192_S1) Sum() int { return int(s.F0) }
func (s *p192_S1) Set(v int) { s.F0 = uint8(v) }
type p192_S2 struct {
	F0 []bool
	F1 p192_S0
	p192_N1
}
func (s p192_S2) Sum() int { return len(s.F0) + len(s.p192_N1) }
func (s *p192_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p192_Getter interface { Get() int }
type p192_Summer interface { Sum() int }
type p192_SumSetter interface {
	p192_Summer
	Set(int)
}
func p192_f0(a0 []bool) float32 {
	return ((float32(p192_id_int(9)) * float32(p192_id_float64(float64(123.456)))) - float32(0.0))
}
func p192_f1(a0 p192_N0, a1 [4]int64) p192_N1 {
	return func() p192_N1 {
	if strings.Contains("a", "l") {
		return p192_N1("12")
	}
	return p192_N1(fmt.Sprintf("%#v", p192_S0{F1: make([]int64, 2, 5)}))
}()
}
func p192_f2(a0 int) string {
	var v1 map[string]string
	_ = v1
	v2 := int(uint8((10 + p192_id_uint8(10))))
	_ = v2
	var v3 bool = (p192_S1{} == p192_S1{F0: 5})
	_ = v3
	return fmt.Sprintf("%#v", fmt.Sprint(string("12")))
}
func p192_g0(a0 int) (uint, error) {
	fmt.Printf("%b %-4d| %T\n", a0, a0, a0)
	a0--
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(2)
	fmt.Println("closure", a6, a7, cnt5)
	if false {
		return uint(0), p192_Err{5, "bad"}
	}
	return 18446744073709551614, nil
}
func p192_id_float32(x float32) float32 { return x }
func p192_id_float64(x float64) float64 { return x }
func p192_id_int(x int) int { return x }
func p192_id_p192_N0(x p192_N0) p192_N0 { return x }
func p192_id_uint16(x uint16) uint16 { return x }
func p192_id_uint8(x uint8) uint8 { return x }
func p192_main() {
	p192_run("t0", func() {
		v8 := (int16((65534 + p192_id_uint16(0))) * 0)
		_ = v8
		v9 := make(map[int]p192_S0)
		_ = v9
		var any10 any = any(string(("日本語" + "true")))
		_ = any10
		var iv11 p192_Summer = p192_Summer(nil)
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
		a17 := fn14(0)
		fmt.Println("closure", a16, a17, cnt15)
		var v18 [2]bool
		_ = v18
		v19 := (((float64(1e-7) / p192_id_float64(float64(3.0))) - (float64(123.456) * p192_id_float64(float64(0.0)))) - float64(0.0))
		_ = v19
		switch x20 := any10.(type) {
		case *p192_S2:
			fmt.Println("is *p192_S2", x20)
		case p192_N0:
			fmt.Println("is p192_N0", x20)
		case p192_SumSetter:
			fmt.Println("is p192_SumSetter", x20)
		case nil:
			fmt.Println("nil", x20)
		default:
			fmt.Printf("other %T\n", x20)
		}
		fmt.Print(any10, "\n")
		v21 := (p192_N0(5) % ((p192_N0(0) + p192_id_p192_N0(p192_N0(0))) * (p192_N0(0) - p192_id_p192_N0(p192_N0(5)))))
		_ = v21
	})
	p192_run("t1", func() {
		var v22 []uint8 = []uint8{10, 0}
		_ = v22
		v23 := map[bool]int32{false: (-1), true: 2}
		_ = v23
		var any24 any = any([2]int32{(-1)})
		_ = any24
		var iv25 p192_Getter = p192_Getter(nil)
		_ = iv25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		v22 = append(v22, 255)
		fmt.Println("len/cap", len(v22), cap(v22))
		switch 1 {
		case (-128):
			fmt.Println("case", "Go")
		case 4, 127:
			fmt.Println("case", "Go")
		case (-2):
			v23 = v23
			fmt.Println(v22)
			fmt.Println("case", "\xff\xfe")
		default:
			fmt.Println("default")
		}
	})
	p192_run("t2", func() {
		v28 := p192_S2{F0: []bool{}, p192_N1: p192_N1("a")}
		_ = v28
		var v29 float32 = float32(p192_id_float32(float32(0.0)))
		_ = v29
		v30 := (5 - p192_id_int(9223372036854775806))
		_ = v30
		v31 := [4][]int{[]int{(-9223372036854775807), 3}, []int{10}, []int{v30}, []int{7284614553982459245, v30, v30}}
		_ = v31
		var any32 any = any(p192_S1{})
		_ = any32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		fmt.Printf("%v %T %T\n", ok33, any32, err34)
		v35, err36 := p192_g0(v30)
		if err36 != nil {
			fmt.Println("error:", err36)
		}
		_ = v35
		var v37 uint64 = func() uint64 { v, _ := any32.(uint64); return v }()
		_ = v37
		v38 := map[int8]p192_N1{(-7): p192_N1("-3"), 2: p192_N1("true"), 10: p192_N1(`raw\n`)}
		_ = v38
	})
	p192_run("t3", func() {
		var v39 p192_S0 = p192_S0{F0: 0, F1: []int64(nil)}
		_ = v39
		v40 := uint32((5 * strings.Count("12", "a")))
		_ = v40
		var v41 map[int]uint
		_ = v41
		var v42 p192_S0 = p192_S0{F0: 1}
		_ = v42
		var any43 any = any(p192_N0(0))
		_ = any43
		var iv44 p192_Getter = p192_Getter(p192_N0(255))
		_ = iv44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		v42.F1 = []int64{5, 7, 1}
		cnt48 := 0
		fn47 := func(d int) int {
			cnt48 += d
			return cnt48
		}
		a49 := fn47(1)
		a50 := fn47(2)
		fmt.Println("closure", a49, a50, cnt48)
		v42.F0 = v40
		n53 := 0
		for range v41 {
			n53++
		}
		fmt.Println("len", n53)
		for k51 := range v41 {
			_ = k51
		}
		v42 = v39
		v54, ok55 := v41[(-7)]
		fmt.Println("comma-ok", ok55)
		_ = v54
		iv44 = p192_Getter(nil)
	})
}

// seed 193
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p193_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p193_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p193_N0 int32
func (n p193_N0) Get() int { return int(n) * 5 }
func (n *p193_N0) Inc(d int) { *n += p193_N0(d) }
func (n p193_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p193_N1 int64
func (n p193_N1) Get() int { return int(n) * 5 }
func (n *p193_N1) Inc(d int) { *n += p193_N1(d) }
func (n p193_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p193_Err struct { Code int; Msg string }
func (e p193_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p193_S0 struct {
	F0 int64
}
func (s p193_S0) Sum() int { return int(s.F0) }
func (s *p193_S0) Set(v int) { s.F0 = int64(v) }
type p193_S1 struct {
	F0 uint8
	F1 float64
	F2 p193_N1
	*p193_S0
}
func (s p193_S1) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p193_S1) Set(v int) { s.F0 = uint8(v) }
type p193_S2 struct {
	F0 uint8
	p193_N1
}
func (s p193_S2) Sum() int { return int(s.F0) + int(s.p193_N1) }
func (s *p193_S2) Set(v int) { s.F0 = uint8(v) }
func (s p193_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p193_S3 struct {
	F0 [3]string
	F1 p193_N0
	*p193_S0
}
func (s p193_S3) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p193_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p193_Getter interface { Get() int }
type p193_Summer interface { Sum() int }
type p193_SumSetter interface {
	p193_Summer
	Set(int)
}
func p193_f0(a0 int32) int16 {
	v1 := string([]int32{})
	_ = v1
	v2 := (16478 &^ func() uint16 {
		if true {
			return (3 * p193_id_uint16(7))
		}
		return 1
	}())
	_ = v2
	return ((p193_id_int16((-32768)) >> (6 - p193_id_int(0))) >> 8)
}
func p193_f1(a0 p193_N1) int8 {
	v3 := any(p193_N0(2147483646))
	_ = v3
	v4 := func() []int {
		if func() bool {
		if (p193_S1{} != p193_S1{F0: 7, p193_S0: &p193_S0{}}) {
			return false
		}
		return (v3 == v3)
	}() {
			return append([]int{}, ((-1) | p193_id_int(10)))
		}
		return append([]int{9223372036854775806, (-2)}, 2)
	}()
	_ = v4
	v5 := (p193_id_int8((-17)) << strings.Count(string(rune(p193_id_int32(9))), "é"))
	_ = v5
	return (100 * p193_id_int8(127))
}
func p193_g0(a0 map[bool]int16, a1 p193_N1, a2 map[int8]int8) {
	var v6 int32 = ((int32(p193_id_int8(5)) << 6) << ((0 ^ p193_id_uint8(0)) * 0))
	_ = v6
	if (0 > p193_id_uint64(0)) {
		panic(17)
	}
	cnt8 := 0
	fn7 := func(d int) int {
		cnt8 += d
		return cnt8
	}
	a9 := fn7(1)
	a10 := fn7(0)
	fmt.Println("closure", a9, a10, cnt8)
}
func p193_g1(a0 error, a1 uint32) {
	fmt.Println(a1, a0, a0)
	L11:
	for range "-3" {
		continue L11
	}
	a0 = error(nil)
	switch x12 := a0.(type) {
	case p193_SumSetter:
		fmt.Println("is p193_SumSetter")
		_ = x12
	case p193_Err:
		fmt.Println("is p193_Err", x12)
	case error:
		fmt.Println("is error", x12)
	default:
		fmt.Printf("other %T\n", x12)
	}
	a1 = (p193_id_uint32(4132458519) >> (3 - p193_id_int64((-9223372036854775808))))
	v13 := p193_S3{F1: p193_N0((-1)), p193_S0: &p193_S0{}}
	_ = v13
}
func p193_g2() (p193_S0, error) {
	if ((7 > p193_id_int8(5)) && strings.Contains("Go", "l")) {
		fmt.Println(((^p193_id_uint(2)) & 0))
	}
	var wg15 sync.WaitGroup
	var mu16 sync.Mutex
	acc17 := 0
	for i := 0; i < 2; i++ {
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
	if (p193_N1(3) == p193_id_p193_N1(p193_N1(9223372036854775807))) {
		return p193_S0{}, p193_Err{2, "bad"}
	}
	return p193_S0{}, nil
}
func p193_id_float32(x float32) float32 { return x }
func p193_id_float64(x float64) float64 { return x }
func p193_id_int(x int) int { return x }
func p193_id_int16(x int16) int16 { return x }
func p193_id_int32(x int32) int32 { return x }
func p193_id_int64(x int64) int64 { return x }
func p193_id_int8(x int8) int8 { return x }
func p193_id_p193_N0(x p193_N0) p193_N0 { return x }
func p193_id_p193_N1(x p193_N1) p193_N1 { return x }
func p193_id_uint(x uint) uint { return x }
func p193_id_uint16(x uint16) uint16 { return x }
func p193_id_uint32(x uint32) uint32 { return x }
func p193_id_uint64(x uint64) uint64 { return x }
func p193_id_uint8(x uint8) uint8 { return x }
func p193_main() {
	p193_run("t0", func() {
		v18 := p193_S1{F0: 10, p193_S0: &p193_S0{F0: (-1)}}
		_ = v18
		var v19 [2]int64 = [2]int64{(-7)}
		_ = v19
		v20 := [2]bool{false}
		_ = v20
		v21 := strings.Join(strings.Fields(string(make([]int32, 4, 4)[0:3])), ",")
		_ = v21
		var v22 uint16 = 0
		_ = v22
		var any23 any = any(make(map[int]uint32))
		_ = any23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		var v26 p193_N0 = p193_N0(100)
		_ = v26
		L27:
		for k28, e29 := range v20 {
			_, _ = k28, e29
			fmt.Println(err25, k28, v26)
			if true {
				continue L27
			}
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		cnt31 := 0
		fn30 := func(d int) int {
			cnt31 += d
			return cnt31
		}
		a32 := fn30(1)
		a33 := fn30(1)
		fmt.Println("closure", a32, a33, cnt31)
		switch (100 % len(v21)) {
		case 0:
			cnt35 := 0
			fn34 := func(d int) int {
				cnt35 += d
				return cnt35
			}
			a36 := fn34(1)
			a37 := fn34(2)
			fmt.Println("closure", a36, a37, cnt35)
			cnt39 := 0
			fn38 := func(d int) int {
				cnt39 += d
				return cnt39
			}
			a40 := fn38(1)
			a41 := fn38(1)
			fmt.Println("closure", a40, a41, cnt39)
			fmt.Println("case", "-3")
			fallthrough
		case 7, 5:
			var v42 int16 = 32767
			_ = v42
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
		switch cnt31 {
		case 7, 3368102212552837429:
			v19 = [2]int64{9223372036854775806}
			fmt.Println("case", "a\tb")
		}
		v26.Inc(int(p193_id_uint32(0)))
		cnt44 := 0
		fn43 := func(d int) int {
			cnt44 += d
			return cnt44
		}
		a45 := fn43(1)
		a46 := fn43(-3)
		fmt.Println("closure", a45, a46, cnt44)
	})
	p193_run("t1", func() {
		v47 := len(append([]int{}, 9223372036854775807))
		_ = v47
		v48 := [2]int8{(-1), 0}
		_ = v48
		var v49 p193_S2 = p193_S2{}
		_ = v49
		var v50 int8
		_ = v50
		var v51 p193_N0 = p193_N0((-1))
		_ = v51
		var any52 any = any(map[int]string{2: "true", 5: "héllo", 3: "Go", 7: "日本語"})
		_ = any52
		var iv53 p193_Summer = p193_Summer(nil)
		_ = iv53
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
		a59 := fn56(3)
		fmt.Println("closure", a58, a59, cnt57)
		for i60 := 0; i60 < 0; i60++ {
			v61 := func() error { v, _ := any52.(error); return v }()
			_ = v61
			cnt63 := 0
			fn62 := func(d int) int {
				cnt63 += d
				return cnt63
			}
			a64 := fn62(1)
			a65 := fn62(2)
			fmt.Println("closure", a64, a65, cnt63)
		}
		fmt.Println(((^cnt57) << 59))
		v49.p193_N1--
		v66 := any52.(uint32)
		_ = v66
		v51.Inc(strings.Count("日本語", "é"))
	})
	p193_run("t2", func() {
		v67 := ((strings.Count("\u00e9t\u00e9", "é") &^ 3) | func() int {
			if !true {
				return ((-4175105024371591553) | p193_id_int(7255606858024580399))
			}
			return 3
		}())
		_ = v67
		var v68 map[int8]int32 = map[int8]int32{(-1): 2147483647, 1: 10}
		_ = v68
		var any69 any = any(v68[100])
		_ = any69
		ok70 := false
		_ = ok70
		var err71 error
		_ = err71
		v68[50], v68[127] = v68[127], v68[50]
		v72, ok73 := v68[(-2)]
		fmt.Println("comma-ok", ok73)
		_ = v72
		var v74 p193_N1 = (p193_N1(9223372036854775807) * p193_id_p193_N1(p193_N1(9223372036854775807)))
		_ = v74
		v75, err76 := p193_g2()
		if err76 != nil {
			fmt.Println("error:", err76)
		}
		_ = v75
		switch x77 := err71.(type) {
		case p193_Getter:
			fmt.Println("is p193_Getter")
			_ = x77
		case nil:
			fmt.Println("nil", x77)
		default:
			fmt.Printf("other %T\n", x77)
		}
		var v78 int16 = (^(p193_id_int16(1) >> any69.(int)))
		_ = v78
		defer fmt.Println("deferred arg", err71)
		defer func() {
			fmt.Println("deferred closure", err71)
		}()
		if !false {
			panic("-3")
		}
	})
	p193_run("t3", func() {
		v79 := p193_S3{}
		_ = v79
		var v80 map[string]int = map[string]int{"hello": 0, "\xff\xfe": 2}
		_ = v80
		v81 := ((7 % (3 * p193_id_uint16(0))) << uint(p193_id_uint8(0)))
		_ = v81
		v82 := (p193_N0(100) + ((p193_N0((-2147483647)) ^ p193_id_p193_N0(p193_N0(1883735027))) + v79.F1))
		_ = v82
		v83 := (7 % (((-1) | p193_id_int32(2147483647)) / (-1)))
		_ = v83
		var any84 any = any(uint16(10))
		_ = any84
		var iv85 p193_Getter = p193_Getter(func() *p193_N0 { v := p193_N0((-1988806372)); return &v }())
		_ = iv85
		ok86 := false
		_ = ok86
		var err87 error
		_ = err87
		switch strings.Join(strings.Fields(func() string { v, _ := any84.(string); return v }()), ",") {
		case "a\tb", "hello":
			v79.Set(v82.Get())
			v88 := [1]map[string]float64{}
			_ = v88
			fmt.Println("case", "12")
		case "ab cd ef", "":
			v81++
			fmt.Println("case", "a\tb")
			fallthrough
		case "true":
			fmt.Println("case", "hello")
		}
		v82.Inc(strings.Count("true", "l"))
		_, _ = p193_g2()
		var v89 [2][3]int = [2][3]int{}
		_ = v89
		v79.p193_S0 = v79.p193_S0
		v79.F1++
		if (0 <= any84.(uint64)) {
			var v90 float64
			_ = v90
			var v91 p193_N1
			_ = v91
		} else {
			var v92 map[uint16]uint32 = map[uint16]uint32{2: 0}
			_ = v92
		}
		if any84.(bool) {
			fmt.Printf("%+v\n", v80)
		} else {
			switch x93 := err87.(type) {
			case p193_Err:
				fmt.Println("is p193_Err", x93)
			case nil:
				fmt.Println("nil", x93)
			default:
				fmt.Printf("other %T\n", x93)
			}
		}
	})
	p193_run("t4", func() {
		var v94 int
		_ = v94
		var v95 map[string][]float32 = map[string][]float32{}
		_ = v95
		var v96 map[string]map[bool]uint
		_ = v96
		var v97 uint32 = 1
		_ = v97
		v98 := func() string {
			if (float64(v97) != (float64(-0.5) + p193_id_float64(1e10))) {
				return fmt.Sprintf("%v|%+v", (0.1 - p193_id_float32(1.5)), (0.1 - p193_id_float32(1.5)))
			}
			return string([]int32{0, 7, (-9)})
		}()
		_ = v98
		var any99 any = any((p193_N1(7) == p193_id_p193_N1(p193_N1((-13)))))
		_ = any99
		ok100 := false
		_ = ok100
		var err101 error
		_ = err101
		fmt.Println(v97)
		switch x102 := err101.(type) {
		case p193_SumSetter:
			fmt.Println("is p193_SumSetter")
			_ = x102
		case p193_Summer:
			fmt.Println("is p193_Summer")
			_ = x102
		case nil:
			fmt.Println("nil", x102)
		default:
			fmt.Printf("other %T\n", x102)
		}
		cnt104 := 0
		fn103 := func(d int) int {
			cnt104 += d
			return cnt104
		}
		a105 := fn103(1)
		a106 := fn103(-1)
		fmt.Println("closure", a105, a106, cnt104)
	})
}

// seed 194
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p194_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p194_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p194_N0 int64
func (n p194_N0) Get() int { return int(n) * 3 }
func (n *p194_N0) Inc(d int) { *n += p194_N0(d) }
func (n p194_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p194_Err struct { Code int; Msg string }
func (e p194_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p194_S0 struct {
	F0 map[string]int
	F1 p194_N0
	p194_N0
}
func (s p194_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p194_N0) }
func (s *p194_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p194_S1 struct {
	F0 uint8
	F1 p194_N0
	F2 map[uint16]int16
	p194_S0
}
func (s p194_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p194_S1) Set(v int) { s.F0 = uint8(v) }
func (s p194_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p194_S2 struct {
	F0 p194_N0
	p194_N0
}
func (s p194_S2) Sum() int { return int(s.F0) + int(s.p194_N0) }
func (s *p194_S2) Set(v int) { s.F0 = p194_N0(v) }
type p194_Getter interface { Get() int }
type p194_Summer interface { Sum() int }
type p194_SumSetter interface {
	p194_Summer
	Set(int)
}
func p194_f0(a0 float64, a1 []int, a2 [4]string) uint32 {
	v1 := (10 &^ ((-9223372036854775808) | a1[p194_id_int((-9223372036854775808))]))
	_ = v1
	return 5
}
func p194_f1(a0 [4]float32, a1 p194_N0, a2 int16) uint8 {
	var v2 float64 = (float64(float64(p194_id_int64(5))) / float64(((-127) * p194_id_int8(3))))
	_ = v2
	return (func() uint8 {
	if (true && true) {
		return (-p194_id_uint8(255))
	}
	return (1 - p194_id_uint8(5))
}() - 0)
}
func p194_f2(a0 [3]string, a1 uint64) int {
	return len(map[string]int{"a\tb": (-2), "": 7, `raw\n`: 7})
}
func p194_f3() []bool {
	v3 := map[int8]p194_N0{100: p194_N0(3), 1: p194_N0(1), (-7): p194_N0(100)}
	_ = v3
	var v4 uint8 = (254 | uint8(p194_id_uint16(63849)))
	_ = v4
	var v5 bool
	_ = v5
	return []bool{false, v5}[0:1]
}
func p194_g0(a0 p194_S2, a1 int64, a2 int) {
	switch "héllo" {
	case "-3", "true":
		switch int8((5 * p194_id_uint8(0))) {
		case 126:
			mv6 := a0.Sum
			fmt.Println("method value", mv6())
			fmt.Println("case", "日本語")
		case 100:
			fmt.Println("case", "日本語")
			fallthrough
		case (-14):
			cnt8 := 0
			fn7 := func(d int) int {
				cnt8 += d
				return cnt8
			}
			a9 := fn7(1)
			a10 := fn7(-2)
			fmt.Println("closure", a9, a10, cnt8)
			fmt.Println("case", "a\tb")
			fallthrough
		case 3, 10:
			a0.Set((+a2))
			fmt.Println("case", "-3")
			fallthrough
		default:
			fmt.Println("default")
		}
		fmt.Println("case", "a")
	case "日本語":
		if strings.HasPrefix("ab cd ef", "a") {
			panic("true")
		}
		switch ("hello" + fmt.Sprint(uint(1))) {
		case "12", `raw\n`:
			fmt.Println("case", "Go")
		case "ab cd ef":
			if !false {
				panic(p194_Err{6, "Go"})
			}
			var v11 p194_N0 = p194_N0((-9223372036854775808))
			_ = v11
			fmt.Println("case", "\xff\xfe")
		case "hello", "€":
			a2 ^= (((-2) ^ a2) & (a2 | a2))
			fmt.Println(a0, a2)
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		fmt.Println("case", "héllo")
	default:
		fmt.Println("default")
	}
	cnt13 := 0
	fn12 := func(d int) int {
		cnt13 += d
		return cnt13
	}
	a14 := fn12(1)
	a15 := fn12(3)
	fmt.Println("closure", a14, a15, cnt13)
	L16:
	for c17 := 2; ; c17-- {
		if c17 <= 0 {
			break
		}
		println(c17, a1)
		if false {
			continue L16
		}
	}
}
func p194_id_float32(x float32) float32 { return x }
func p194_id_int(x int) int { return x }
func p194_id_int64(x int64) int64 { return x }
func p194_id_int8(x int8) int8 { return x }
func p194_id_uint16(x uint16) uint16 { return x }
func p194_id_uint64(x uint64) uint64 { return x }
func p194_id_uint8(x uint8) uint8 { return x }
func p194_main() {
	p194_run("t0", func() {
		var v18 error = error(p194_Err{Code: 3})
		_ = v18
		var v19 int64 = 0
		_ = v19
		var v20 [][2]uint = [][2]uint(nil)
		_ = v20
		var any21 any = any((100 - p194_id_int8((-2))))
		_ = any21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		v18 = error(p194_Err{})
		if (ok22 || ok22) {
			panic(-0.5)
		}
		p194_g0(p194_S2{F0: p194_N0((-9223372036854775807)), p194_N0: p194_N0(1)}, ((v19 & (-9223372036854775808)) & func() int64 { v, _ := any21.(int64); return v }()), ((5 + p194_id_int((-9223372036854775807))) ^ p194_f2([3]string{"hello"}, 18446744073709551614)))
	})
	p194_run("t1", func() {
		var v24 int
		_ = v24
		var v25 map[int8]map[bool]uint8 = map[int8]map[bool]uint8{5: map[bool]uint8(nil), 2: map[bool]uint8(nil), 7: map[bool]uint8{false: 0, true: 0}, 3: make(map[bool]uint8)}
		_ = v25
		var v26 [3]p194_N0
		_ = v26
		var any27 any = any(p194_f2([3]string{}, 5))
		_ = any27
		var iv28 p194_SumSetter = p194_SumSetter(&p194_S1{F0: 1, F1: p194_N0((-2)), p194_S0: p194_S0{F0: map[string]int{}, F1: p194_N0(10), p194_N0: p194_N0((-9223372036854775808))}})
		_ = iv28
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
		a34 := fn31(-1)
		fmt.Println("closure", a33, a34, cnt32)
		if strings.HasPrefix("true", "a") {
			panic(p194_N0((-3730727143532501605)))
		}
		cnt36 := 0
		fn35 := func(d int) int {
			cnt36 += d
			return cnt36
		}
		a37 := fn35(1)
		a38 := fn35(0)
		fmt.Println("closure", a37, a38, cnt36)
		cnt40 := 0
		fn39 := func(d int) int {
			cnt40 += d
			return cnt40
		}
		a41 := fn39(1)
		a42 := fn39(0)
		fmt.Println("closure", a41, a42, cnt40)
		switch "héllo" {
		case "héllo", "ab cd ef":
			if true {
				var v43 p194_N0 = p194_N0(0)
				_ = v43
				cnt45 := 0
				fn44 := func(d int) int {
					cnt45 += d
					return cnt45
				}
				a46 := fn44(1)
				a47 := fn44(2)
				fmt.Println("closure", a46, a47, cnt45)
			} else {
				fmt.Println(iv28, v26, cnt32)
			}
			cnt32 = cnt32
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
		if (false && func() bool { v, _ := any27.(bool); return v }()) {
			v48 := [3]int16{7}
			_ = v48
		}
	})
}

// seed 195
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p195_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p195_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p195_N0 int
func (n p195_N0) Get() int { return int(n) * 4 }
func (n *p195_N0) Inc(d int) { *n += p195_N0(d) }
func (n p195_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p195_N1 int32
func (n p195_N1) Get() int { return int(n) * 7 }
func (n *p195_N1) Inc(d int) { *n += p195_N1(d) }
func (n p195_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p195_Err struct { Code int; Msg string }
func (e p195_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p195_S0 struct {
	F0 uint8
	F1 [3]float32
	F2 int64
	p195_N0
}
func (s p195_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p195_S0) Set(v int) { s.F0 = uint8(v) }
func (s p195_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p195_S1 struct {
	F0 float32
}
func (s p195_S1) Sum() int { return 0 }
func (s *p195_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p195_Getter interface { Get() int }
type p195_Summer interface { Sum() int }
type p195_SumSetter interface {
	p195_Summer
	Set(int)
}
func p195_f0() uint {
	v1 := int(func() int8 {
		if strings.HasPrefix("true", "a") {
			return (-2)
		}
		return (7 + p195_id_int8(2))
	}())
	_ = v1
	return (uint(p195_id_uint64(100)) &^ 0)
}
func p195_g0(a0 string) (p195_S1, error) {
	a0 += "x\x00y"
	switch ((-2) | strings.Count("日本語", "")) {
	case (-9223372036854775807), (-7):
		a0 = strings.TrimSpace(strings.TrimSpace(a0))
		fmt.Println("case", "")
	case 3:
		var v2 p195_N0
		_ = v2
		fmt.Println("case", "\xff\xfe")
	case 2, (-1):
		fmt.Println("case", "true")
	}
	a0 += strings.TrimSpace(fmt.Sprint(float32(123.456)))
	if (a0 < a0) {
		return p195_S1{}, p195_Err{3, "bad"}
	}
	return p195_S1{}, nil
}
func p195_g1(a0 bool) {
	var v3 p195_S1 = p195_S1{}
	_ = v3
	fmt.Println(v3, v3)
}
func p195_id_float32(x float32) float32 { return x }
func p195_id_float64(x float64) float64 { return x }
func p195_id_int(x int) int { return x }
func p195_id_int16(x int16) int16 { return x }
func p195_id_int32(x int32) int32 { return x }
func p195_id_int64(x int64) int64 { return x }
func p195_id_int8(x int8) int8 { return x }
func p195_id_p195_N1(x p195_N1) p195_N1 { return x }
func p195_id_string(x string) string { return x }
func p195_id_uint(x uint) uint { return x }
func p195_id_uint64(x uint64) uint64 { return x }
func p195_id_uint8(x uint8) uint8 { return x }
func p195_main() {
	p195_run("t0", func() {
		var v4 map[uint16]int = map[uint16]int{5: 5, 40972: 9223372036854775806, 65535: 0}
		_ = v4
		var v5 [3]map[bool]int = [3]map[bool]int{map[bool]int{false: 1}}
		_ = v5
		var any6 any = any(map[int8]int{3: (-1), 7: (-632061871860489176), 127: 9223372036854775806})
		_ = any6
		var iv7 p195_Getter = p195_Getter(func() *p195_N1 { v := p195_N1(1); return &v }())
		_ = iv7
		ok8 := false
		_ = ok8
		var err9 error
		_ = err9
		if func() bool {
			if (v4 != nil) {
				return func() bool { v, _ := any6.(bool); return v }()
			}
			return false
		}() {
			for k10, e11 := range v5 {
				_, _ = k10, e11
				delete(v4, 0)
			}
		} else {
		}
		if func() bool {
			if false {
				return (18446744073709551614 > p195_id_uint64(18446744073709551614))
			}
			return !ok8
		}() {
			v12 := (((18446744073709551614 - p195_id_uint(18446744073709551615)) >> ((-7) * p195_id_int(0))) &^ 10)
			_ = v12
		}
		var v13 []uint64 = append(append(append(make([]uint64, 3, 3), 10), (+p195_id_uint64(17457609945872794086))), 0)
		_ = v13
		any6, any6 = any6, any6
		cnt15 := 0
		fn14 := func(d int) int {
			cnt15 += d
			return cnt15
		}
		a16 := fn14(1)
		a17 := fn14(3)
		fmt.Println("closure", a16, a17, cnt15)
		switch x18 := iv7.(type) {
		case p195_Summer:
			fmt.Println("is p195_Summer", x18)
		case p195_Getter:
			fmt.Println("is p195_Getter")
			_ = x18
		default:
			fmt.Printf("other %T\n", x18)
		}
		_, _ = p195_g0(func() string {
			if (true || ok8) {
				return strconv.Itoa(cnt15)
			}
			return ("a" + "\u00e9t\u00e9")
		}())
		fmt.Println(cnt15, any6)
	})
	p195_run("t1", func() {
		var v19 float32 = (-p195_id_float32(float32(7.0)))
		_ = v19
		v20 := int32(p195_id_int32(2147483647))
		_ = v20
		v21 := (p195_f0() * 0)
		_ = v21
		var v22 p195_N0 = p195_N0(2)
		_ = v22
		var any23 any = any(strconv.Quote("hello"))
		_ = any23
		var iv24 p195_Getter = p195_Getter(func() p195_N1 { v, _ := any23.(p195_N1); return v }())
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		v20 = func() int32 {
			if ("a" <= p195_id_string("€")) {
				return func() int32 { v, _ := any23.(int32); return v }()
			}
			return (-2147483648)
		}()
		v20 = ((v20 + v20) % (-2147483647))
		v20 = (2147483646 - any23.(int32))
	})
	p195_run("t2", func() {
		var v27 int32 = (-2)
		_ = v27
		var v28 p195_N0 = p195_N0((-9223372036854775807))
		_ = v28
		v29 := (strings.Repeat(p195_id_string("€")[0:], 2) + string([]uint8{}))
		_ = v29
		v30 := map[uint16]float32(nil)
		_ = v30
		v31 := (1 & ((+p195_id_uint8(255)) | 0))
		_ = v31
		var any32 any = any(p195_N1((-85987435)))
		_ = any32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		var v35 float64 = (-p195_id_float64(float64(7.0)))
		_ = v35
		v31 = (p195_id_uint8(1) << 7)
		p195_g1(strings.Contains(v29[3:], "l"))
		v36 := (v35 + (-(-v35)))
		_ = v36
		if true {
			fmt.Println(v29, v29)
			delete(v30, 1)
		} else {
			if false {
				panic(p195_Err{2, "true"})
			}
		}
		err34, err34 = err34, err34
		var v37 p195_N1 = (p195_N1(20) - p195_id_p195_N1(p195_N1(2147483646)))
		_ = v37
		mv38 := v28.Get
		fmt.Println("method value", mv38())
	})
	p195_run("t3", func() {
		var v39 uint64
		_ = v39
		v40 := v39
		_ = v40
		v41 := func() map[string]int {
			if func() bool {
			if true {
				return strings.HasPrefix("日本語", "a")
			}
			return strings.HasPrefix("héllo", "a")
		}() {
				return func() map[string]int {
			if (100 < p195_id_int(5)) {
				return map[string]int{"\u00e9t\u00e9": 1, "true": (-7)}
			}
			return map[string]int{"\u00e9t\u00e9": 7, "héllo": 10, "-3": 5}
		}()
			}
			return map[string]int{"\u00e9t\u00e9": 9223372036854775807, "€": 0, "\xff\xfe": 2}
		}()
		_ = v41
		var any42 any = any(p195_S1{F0: float32(0.1)})
		_ = any42
		var iv43 p195_Getter = p195_Getter(func() *p195_N0 { v := p195_N0((-1)); return &v }())
		_ = iv43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		if any42.(bool) {
			panic("12")
		}
		v46 := map[bool][2]int{false: [2]int{(-2), 3}}
		_ = v46
		if any42.(bool) {
			err45 = any42.(error)
			switch ((7 &^ p195_id_int8(0)) + 89) {
			case 1, 5:
				cnt48 := 0
				fn47 := func(d int) int {
					cnt48 += d
					return cnt48
				}
				a49 := fn47(1)
				a50 := fn47(2)
				fmt.Println("closure", a49, a50, cnt48)
				if strings.HasPrefix("a", "a") {
					panic(-2.25)
				}
				fmt.Println("case", "日本語")
			default:
				fmt.Println("default")
			}
		}
		switch ((p195_id_int8(1) << 7) - 42) {
		case 0, (-127):
			fmt.Println(v39)
			v41 = func() map[string]int {
				if strings.Contains("-3", "l") {
					return v41
				}
				return make(map[string]int)
			}()
			fmt.Println("case", "ab cd ef")
		case 2, (-128):
			if (any42.(bool) && ok44) {
				defer func() {
					if r := recover(); r != nil {
						fmt.Println("recover:", r)
					}
				}()
				fmt.Println(p195_S0{F0: 0, F1: [3]float32{0.0, 0.0}, F2: 9223372036854775807, p195_N0: p195_N0(2)})
				keys51 := make([]string, 0, len(v41))
				for k := range v41 {
					keys51 = append(keys51, k)
				}
				sort.Strings(keys51)
				for _, k := range keys51 {
					fmt.Println(k, v41[k])
				}
			} else {
				any42 = any(func() p195_S1 { v, _ := any42.(p195_S1); return v }())
				any42 = any(int16((-2)))
			}
			fmt.Println("case", "€")
		case 5:
			iv43 = any42.(p195_Getter)
			fmt.Println("case", "ab cd ef")
		case 10:
			fmt.Println("case", "x\x00y")
			fallthrough
		default:
			fmt.Println("default")
		}
		var v52 map[uint16]int32 = map[uint16]int32(nil)
		_ = v52
		cnt54 := 0
		fn53 := func(d int) int {
			cnt54 += d
			return cnt54
		}
		a55 := fn53(1)
		a56 := fn53(0)
		fmt.Println("closure", a55, a56, cnt54)
		cnt58 := 0
		fn57 := func(d int) int {
			cnt58 += d
			return cnt58
		}
		a59 := fn57(1)
		a60 := fn57(-3)
		fmt.Println("closure", a59, a60, cnt58)
		v61 := ((100 & p195_id_int8((-127))) + int8((7 ^ p195_id_int16(3))))
		_ = v61
		v41 = map[string]int{"true": (-9223372036854775808)}
		cnt63 := 0
		fn62 := func(d int) int {
			cnt63 += d
			return cnt63
		}
		a64 := fn62(1)
		a65 := fn62(-1)
		fmt.Println("closure", a64, a65, cnt63)
	})
	p195_run("t4", func() {
		var v66 int = func() int {
			if strings.HasPrefix("\xff\xfe", "a") {
				return 1
			}
			return (strings.Count("€", "l") * (9223372036854775806 - p195_id_int(100)))
		}()
		_ = v66
		var v67 [3]int = [3]int{v66}
		_ = v67
		v68 := (-p195_id_uint64(0))
		_ = v68
		var any69 any = any(make(map[string]int8))
		_ = any69
		ok70 := false
		_ = ok70
		var err71 error
		_ = err71
		ok70 = func() bool {
			if func() bool { v, _ := any69.(bool); return v }() {
				return (true || false)
			}
			return (false && ok70)
		}()
		fmt.Println(v67)
		switch x72 := any69.(type) {
		case p195_N0:
			fmt.Println("is p195_N0", x72)
		case *p195_S1:
			fmt.Println("is *p195_S1", x72)
		case int:
			fmt.Println("is int", x72)
		case p195_S1:
			fmt.Println("is p195_S1", x72)
		case nil:
			fmt.Println("nil", x72)
		default:
			fmt.Printf("other %T\n", x72)
		}
		v68 ^= func() uint64 {
			if (v66 >= v66) {
				return (v68 * 0)
			}
			return v68
		}()
		var v73 [1]p195_S0 = [1]p195_S0{p195_S0{F0: 3, F2: (-7)}}
		_ = v73
	})
}

// seed 196
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p196_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p196_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p196_N0 int32
func (n p196_N0) Get() int { return int(n) * 7 }
func (n *p196_N0) Inc(d int) { *n += p196_N0(d) }
func (n p196_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p196_Err struct { Code int; Msg string }
func (e p196_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p196_S0 struct {
	F0 int16
	F1 map[string]float32
	F2 int32
}
func (s p196_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p196_S0) Set(v int) { s.F0 = int16(v) }
type p196_S1 struct {
	F0 string
	F1 p196_S0
	F2 float64
	*p196_S0
}
func (s p196_S1) Sum() int { return len(s.F0) }
func (s *p196_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p196_S2 struct {
	F0 int32
	F1 uint
	p196_S1
}
func (s p196_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p196_S2) Set(v int) { s.F0 = int32(v) }
type p196_S3 struct {
	F0 int
	F1 p196_S0
	F2 []string
	p196_S2
}
func (s p196_S3) Sum() int { return int(s.F0) + len(s.F2) }
func (s *p196_S3) Set(v int) { s.F0 = int(v) }
type p196_Getter interface { Get() int }
type p196_Summer interface { Sum() int }
type p196_SumSetter interface {
	p196_Summer
	Set(int)
}
func p196_f0(a0 string, a1 [1]int) uint {
	var v1 int64 = 9223372036854775806
	_ = v1
	v2 := a1[a1[(+p196_id_int(0))]]
	_ = v2
	v3 := map[uint16]string{5: "hello"}
	_ = v3
	return ((10 - p196_id_uint(1)) << v2)
}
func p196_f1() map[string]int32 {
	v4 := p196_Summer(p196_S0{})
	_ = v4
	return map[string]int32(nil)
}
func p196_f2(a0 int, a1 p196_N0) uint32 {
	v5 := func() map[uint16]int64 {
		if ((a0 << 4) < int(p196_id_uint64(0))) {
			return map[uint16]int64{3: 9223372036854775806}
		}
		return map[uint16]int64{7: 9223372036854775807}
	}()
	_ = v5
	var v6 int16 = 3
	_ = v6
	var v7 p196_N0 = p196_N0((-2147483648))
	_ = v7
	return 0
}
func p196_f3(a0 bool, a1 []float32) int64 {
	var v8 uint16 = ((0 * p196_id_uint16(65534)) % 3388)
	_ = v8
	v9 := p196_S1{F0: "-3", p196_S0: &p196_S0{F0: 2, F1: map[string]float32{}, F2: (-2)}}
	_ = v9
	v10 := make([]map[int]int, 3, 3)[2:4]
	_ = v10
	return int64(p196_id_int32((-2147483648)))
}
func p196_g0(a0 int64, a1 [3]uint) {
	fmt.Println(a0)
	for k11, e12 := range a1 {
		_, _ = k11, e12
		cnt14 := 0
		fn13 := func(d int) int {
			cnt14 += d
			return cnt14
		}
		a15 := fn13(1)
		a16 := fn13(3)
		fmt.Println("closure", a15, a16, cnt14)
		switch int8(p196_id_int8(127)) {
		case 1, 2:
			k11 >>= 9
			fmt.Println("case", "\xff\xfe")
		case 5:
			fmt.Println("case", "hello")
		}
		var v17 uint16 = 1
		_ = v17
	}
	if !true {
		fmt.Println([4]bool{true, true, true})
		v18 := (p196_f2(len(p196_id_string("a")), (p196_id_p196_N0(p196_N0(2147483646)) << 4)) * 100)
		_ = v18
	}
}
func p196_id_float32(x float32) float32 { return x }
func p196_id_int(x int) int { return x }
func p196_id_int16(x int16) int16 { return x }
func p196_id_int32(x int32) int32 { return x }
func p196_id_int64(x int64) int64 { return x }
func p196_id_int8(x int8) int8 { return x }
func p196_id_p196_N0(x p196_N0) p196_N0 { return x }
func p196_id_string(x string) string { return x }
func p196_id_uint(x uint) uint { return x }
func p196_id_uint16(x uint16) uint16 { return x }
func p196_id_uint32(x uint32) uint32 { return x }
func p196_id_uint64(x uint64) uint64 { return x }
func p196_main() {
	p196_run("t0", func() {
		v19 := map[string][]uint8{`raw\n`: []uint8{254}, "a": make([]uint8, 0, 2)}
		_ = v19
		var v20 uint64 = func() uint64 {
			if strings.Contains("x\x00y", "l") {
				return func() uint64 {
			if strings.Contains(`raw\n`, "l") {
				return 0
			}
			return 1
		}()
			}
			return (100 + (18446744073709551615 - p196_id_uint64(2)))
		}()
		_ = v20
		var v21 uint32
		_ = v21
		var v22 error = error(p196_Err{})
		_ = v22
		var any23 any = any((-p196_id_int32(100)))
		_ = any23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		fmt.Println(ok24, ok24, ok24)
		switch (10 % int8(p196_id_int((-1)))) {
		case 10, (-1):
			if !(v19 != nil) {
				v19 = map[string][]uint8{"\u00e9t\u00e9": []uint8{1, 0}, "a": make([]uint8, 4, 4)}
				v19 = map[string][]uint8{"x\x00y": []uint8{}, "-3": []uint8{}, "hello": make([]uint8, 4, 7)}
			}
			cnt27 := 0
			fn26 := func(d int) int {
				cnt27 += d
				return cnt27
			}
			a28 := fn26(1)
			a29 := fn26(-3)
			fmt.Println("closure", a28, a29, cnt27)
			fmt.Println("case", "\xff\xfe")
			fallthrough
		default:
			fmt.Println("default")
		}
		var v30 int16
		_ = v30
		v21 = 0
		var v31 [4]map[string]int8 = [4]map[string]int8{map[string]int8(nil)}
		_ = v31
	})
	p196_run("t1", func() {
		var v32 int16 = 7
		_ = v32
		v33 := (((^p196_id_int((-7))) - (p196_id_int((-7)) >> 27)) % (^len(map[string]int{"héllo": 1})))
		_ = v33
		var v34 int8 = (func() int8 {
			if true {
				return (10 | p196_id_int8((-7)))
			}
			return ((-128) &^ p196_id_int8(9))
		}() << 36)
		_ = v34
		v35 := p196_S0{F0: 2, F1: map[string]float32{"ab cd ef": -0.5}, F2: 2147483646}
		_ = v35
		var any36 any = any([]float64{float64(0.0)})
		_ = any36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		v33 *= ((v33 >> 0) + func() int { v, _ := any36.(int); return v }())
		p196_g0(100, [3]uint{0})
		if false {
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		}
		L39:
		for i40 := 0; i40 < 4; i40++ {
			fmt.Println(v32)
			var v41 p196_S3 = func() p196_S3 {
				if any36.(bool) {
					return p196_S3{F0: 10, F1: p196_S0{F0: 5, F1: map[string]float32{"a\tb": -2.25}, F2: 10}, F2: make([]string, 0, 2), p196_S2: p196_S2{F0: (-1205107045), F1: 2, p196_S1: p196_S1{}}}
				}
				return p196_S3{F1: p196_S0{F0: 32766, F1: map[string]float32{"true": float32(-0.5)}, F2: 2}, F2: []string{"hello", "\xff\xfe", "\xff\xfe"}}
			}()
			_ = v41
			me42 := p196_S0.Sum
			fmt.Println("method expr", me42(v35))
			if true {
				continue L39
			}
		}
		v35.Set(strings.Count("-3", "é"))
		v35 = p196_S0{F0: 3, F1: map[string]float32{"hello": 1.5, "": 1e-7}, F2: (-7)}
		var v43 p196_N0
		_ = v43
		if (true || (true != ok37)) {
			v44 := ((-1) | func() int16 { v, _ := any36.(int16); return v }())
			_ = v44
		} else {
			var v45 uint32
			_ = v45
		}
		for range `raw\n` {
		}
		fmt.Println(v32)
		err38 = func() error {
			if (ok37 && ok37) {
				return error(p196_Err{})
			}
			return error(p196_Err{Code: 0, Msg: "\xff\xfe"})
		}()
		v35.F1 = make(map[string]float32)
	})
	p196_run("t2", func() {
		v46 := p196_Summer(p196_S2{F0: (-7), F1: 2, p196_S1: p196_S1{F0: "-3", p196_S0: &p196_S0{F0: 10, F1: map[string]float32(nil)}}})
		_ = v46
		v47 := []string{"a", "hello"}[1:1]
		_ = v47
		var v48 p196_N0
		_ = v48
		var v49 float32 = (float32(1.5) + (-(float32(7.0) / p196_id_float32(float32(3.0)))))
		_ = v49
		var any50 any = any((p196_id_int32(3) >> 0))
		_ = any50
		ok51 := false
		_ = ok51
		var err52 error
		_ = err52
		var v53 map[int8]float32 = map[int8]float32{}
		_ = v53
		if false {
			panic(true)
		}
		v47 = v47[0:0]
		v49++
		v54 := p196_S0{F0: 5}
		_ = v54
		var v55 uint16 = 0
		_ = v55
		if strings.HasPrefix("日本語", "a") {
			dst56 := make([]string, 1)
			fmt.Println("copied", copy(dst56, v47))
			_ = dst56
			fmt.Printf("%v\n", v54)
			v46 = func() p196_Summer {
				if (1 >= p196_id_uint64(100)) {
					return p196_Summer(&p196_S2{})
				}
				return v46
			}()
		} else {
			switch ((-6583541630098049881) & ((-2) ^ p196_id_int(7))) {
			case 100, (-17):
				var v57 p196_S2 = func() p196_S2 {
					if (strings.TrimSpace("日本語") != ("ab cd ef" + "a")) {
						return p196_S2{F0: 100, F1: 14163784083587069908}
					}
					return p196_S2{F0: 2147483646, F1: 18446744073709551614, p196_S1: p196_S1{F1: p196_S0{}, F2: float64(0.0), p196_S0: &p196_S0{F0: (-15530), F1: map[string]float32{}}}}
				}()
				_ = v57
				fmt.Println("case", "日本語")
			default:
				fmt.Println("default")
			}
		}
		p196_g0(3, [3]uint{})
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		switch x58 := v46.(type) {
		case p196_S0:
			fmt.Println("is p196_S0", x58)
		case *p196_S0:
			fmt.Println("is *p196_S0", x58)
		case p196_Summer:
			fmt.Println("is p196_Summer")
			_ = x58
		default:
			fmt.Printf("other %T\n", x58)
		}
		var v59 uint = any50.(uint)
		_ = v59
	})
	p196_run("t3", func() {
		var v60 string
		_ = v60
		v61 := strings.HasPrefix(v60, "a")
		_ = v61
		var v62 uint32 = p196_f2(func() int {
			if !v61 {
				return (-9223372036854775807)
			}
			return ((-2) + p196_id_int((-9223372036854775807)))
		}(), p196_N0((-2147483648)))
		_ = v62
		var any63 any = any((-p196_id_int8(5)))
		_ = any63
		var iv64 p196_Summer = p196_Summer(p196_S2{F0: 2147483647, F1: 0})
		_ = iv64
		ok65 := false
		_ = ok65
		var err66 error
		_ = err66
		v61 = ((p196_id_uint64(1) >> 2) <= any63.(uint64))
		if !ok65 {
			panic(fmt.Errorf("wrapped: %w", p196_Err{1, "x"}))
		}
		ok65 = ok65
		var v67 int = (-7187283172645790016)
		_ = v67
		for c68 := 1; ; c68-- {
			if c68 <= 0 {
				break
			}
			switch int(p196_id_int16((-17300))) {
			case 10, (-1):
				v61 = func() bool { v, _ := any63.(bool); return v }()
				fmt.Println("case", "ab cd ef")
				fallthrough
			default:
				fmt.Println("default")
			}
		}
		any63 = any(any63.(bool))
		if ok65 {
			panic("€")
		}
		if (err66 == nil) {
			panic(errors.New("ab cd ef"))
		}
		p196_g0((-1), [3]uint{18446744073709551615, 18446744073709551615})
		switch x69 := iv64.(type) {
		case p196_Getter:
			fmt.Println("is p196_Getter")
			_ = x69
		case p196_S0:
			fmt.Println("is p196_S0", x69)
		case *p196_S3:
			fmt.Println("is *p196_S3")
			_ = x69
		default:
			fmt.Printf("other %T\n", x69)
		}
		switch x70 := iv64.(type) {
		case *p196_S2:
			fmt.Println("is *p196_S2")
			_ = x70
		case nil:
			fmt.Println("nil", x70)
		default:
			fmt.Printf("other %T\n", x70)
		}
	})
}

// seed 197
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p197_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p197_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p197_N0 int32
func (n p197_N0) Get() int { return int(n) * 3 }
func (n *p197_N0) Inc(d int) { *n += p197_N0(d) }
func (n p197_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p197_Err struct { Code int; Msg string }
func (e p197_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p197_S0 struct {
	F0 int32
	F1 float64
	F2 p197_N0
}
func (s p197_S0) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p197_S0) Set(v int) { s.F0 = int32(v) }
type p197_S1 struct {
	F0 []float64
	p197_S0
}
func (s p197_S1) Sum() int { return len(s.F0) }
func (s *p197_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p197_Getter interface { Get() int }
type p197_Summer interface { Sum() int }
type p197_SumSetter interface {
	p197_Summer
	Set(int)
}
func p197_f0(a0 float64) map[string]uint64 {
	var v1 float64 = (-(float64(p197_id_uint32(7)) * float64(p197_id_uint32(0))))
	_ = v1
	var v2 int = (strings.Count(("€" + "true"), "é") | 5)
	_ = v2
	return map[string]uint64{"Go": 0, "héllo": 0}
}
func p197_g0() (p197_Summer, error) {
	if !false {
		return nil, p197_Err{6, "bad"}
	}
	return p197_Summer(&p197_S0{}), nil
}
func p197_g1(a0 float64) (map[bool]uint, error) {
	a0 = 1.5
	v3 := (-int32(p197_id_int((-9223372036854775807))))
	_ = v3
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(-2)
	fmt.Println("closure", a6, a7, cnt5)
	var wg9 sync.WaitGroup
	var mu10 sync.Mutex
	acc11 := 0
	for i := 0; i < 5; i++ {
		wg9.Add(1)
		go func(k int) {
			defer wg9.Done()
			mu10.Lock()
			acc11 += k * k
			mu10.Unlock()
		}(i)
	}
	wg9.Wait()
	fmt.Println("acc", acc11)
	res12 := make(chan int, 1)
	go func() { res12 <- ((-2) - cnt5) }()
	select {
	case v := <-res12:
		fmt.Println("select", v)
	}
	if strings.Contains(`raw\n`, "l") {
		return map[bool]uint(nil), p197_Err{1, "bad"}
	}
	return map[bool]uint{true: 18446744073709551614, false: 0}, nil
}
func p197_g2(a0 float64) {
	var v13 bool
	_ = v13
	a0 *= ((a0 / float64(-0.5)) * (-a0))
	var v14 float64 = func() float64 {
		if false {
			return ((a0 / a0) * float64(7.0))
		}
		return func() float64 {
		if (v13 && true) {
			return float64(p197_id_int64((-9223372036854775808)))
		}
		return float64(p197_id_int64((-9223372036854775808)))
	}()
	}()
	_ = v14
}
func p197_id_int(x int) int { return x }
func p197_id_int16(x int16) int16 { return x }
func p197_id_int64(x int64) int64 { return x }
func p197_id_p197_N0(x p197_N0) p197_N0 { return x }
func p197_id_uint16(x uint16) uint16 { return x }
func p197_id_uint32(x uint32) uint32 { return x }
func p197_id_uint64(x uint64) uint64 { return x }
func p197_id_uint8(x uint8) uint8 { return x }
func p197_main() {
	p197_run("t0", func() {
		var v15 int64 = 14
		_ = v15
		var v16 uint32 = 4294967294
		_ = v16
		var any17 any = any(map[string]float32{"-3": float32(1e10)})
		_ = any17
		var iv18 p197_Summer = p197_Summer(&p197_S1{F0: make([]float64, 2, 2)})
		_ = iv18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		var v21 map[int]int64
		_ = v21
		if false {
			panic(p197_Err{2, "\xff\xfe"})
		}
		var v22 p197_Getter = p197_Getter(((p197_N0(3) ^ p197_id_p197_N0(p197_N0(3))) + p197_N0(p197_id_int16((-16764)))))
		_ = v22
		if any17.(bool) {
			panic(p197_Err{2, "x\x00y"})
		}
		_, _ = p197_g1(float64(0.0))
		v23 := func() int {
			if (fmt.Sprintf("%#v", float64(0.1)) < ("12" + "€")) {
				return (^strings.Count("true", "a"))
			}
			return (+p197_id_int(5))
		}()
		_ = v23
		v22 = func() p197_Getter {
			if (false && ok19) {
				return p197_Getter(p197_N0(3))
			}
			return p197_Getter(p197_N0(7))
		}()
		if (ok19 || ok19) {
			panic(fmt.Errorf("wrapped: %w", p197_Err{1, "x"}))
		}
	})
	p197_run("t1", func() {
		var v24 p197_Summer
		_ = v24
		var v25 map[bool]string
		_ = v25
		var v26 int8 = (-13)
		_ = v26
		var any27 any = any(map[string]int{"日本語": (-9223372036854775808), "a\tb": 5, "a": (-9223372036854775808)})
		_ = any27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		if false {
			for i30 := 0; i30 < 1; i30++ {
				any27 = any((1 / p197_id_uint64(2)))
			}
			switch func() int {
				if !ok28 {
					return int(p197_id_uint64(0))
				}
				return (11 ^ p197_id_int(3))
			}() {
			case 9, (-7):
				fmt.Println("case", "12")
			case 7:
				var v31 p197_N0 = func() p197_N0 {
					if (any27.(bool) || ok28) {
						return ((p197_id_p197_N0(p197_N0((-11))) >> 8) % p197_N0(1))
					}
					return p197_N0((14377 | p197_id_uint16(65535)))
				}()
				_ = v31
				fmt.Println("case", "héllo")
			case 5:
				fmt.Println("case", "-3")
			case 1, (-9223372036854775807):
				ok28 = func() bool {
					if true {
						return (any27 == any27)
					}
					return true
				}()
				fmt.Println("case", "日本語")
				fallthrough
			default:
				fmt.Println("default")
			}
			var v32 p197_S0
			_ = v32
		} else {
			v24 = p197_Summer(&p197_S1{F0: make([]float64, 1, 2), p197_S0: p197_S0{F0: (-2147483648), F1: float64(-0.5), F2: p197_N0(1)}})
			var v33 p197_S1 = p197_S1{F0: []float64{-0.5, float64(0.0)}, p197_S0: p197_S0{F0: (-2), F1: float64(123.456), F2: p197_N0(100)}}
			_ = v33
		}
		defer fmt.Println("deferred arg", ok28)
		defer func() {
			fmt.Println("deferred closure", ok28)
		}()
		v34 := any27.(error)
		_ = v34
		v26 = (v26 &^ 1)
		cnt36 := 0
		fn35 := func(d int) int {
			cnt36 += d
			return cnt36
		}
		a37 := fn35(1)
		a38 := fn35(3)
		fmt.Println("closure", a37, a38, cnt36)
		if !ok28 {
			cnt40 := 0
			fn39 := func(d int) int {
				cnt40 += d
				return cnt40
			}
			a41 := fn39(1)
			a42 := fn39(-3)
			fmt.Println("closure", a41, a42, cnt40)
			v43, err44 := p197_g0()
			if err44 != nil {
				fmt.Println("error:", err44)
			}
			_ = v43
			v34 = error(func() p197_Err { v, _ := any27.(p197_Err); return v }())
		}
		v25 = map[bool]string{false: "-3", true: "\u00e9t\u00e9"}
		cnt46 := 0
		fn45 := func(d int) int {
			cnt46 += d
			return cnt46
		}
		a47 := fn45(1)
		a48 := fn45(3)
		fmt.Println("closure", a47, a48, cnt46)
		cnt50 := 0
		fn49 := func(d int) int {
			cnt50 += d
			return cnt50
		}
		a51 := fn49(1)
		a52 := fn49(2)
		fmt.Println("closure", a51, a52, cnt50)
		fmt.Printf("%5d %#v %v\n", cnt50, v26, cnt50)
		fmt.Print(v25, "\n")
	})
}

// seed 198
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p198_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p198_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p198_N0 int64
func (n p198_N0) Get() int { return int(n) * 8 }
func (n *p198_N0) Inc(d int) { *n += p198_N0(d) }
func (n p198_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p198_Err struct { Code int; Msg string }
func (e p198_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p198_S0 struct {
	F0 [4]float32
	F1 int
	F2 bool
}
func (s p198_S0) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p198_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p198_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p198_S1 struct {
	F0 p198_N0
	F1 uint16
	p198_N0
}
func (s p198_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.p198_N0) }
func (s *p198_S1) Set(v int) { s.F0 = p198_N0(v) }
type p198_Getter interface { Get() int }
type p198_Summer interface { Sum() int }
type p198_SumSetter interface {
	p198_Summer
	Set(int)
}
func p198_f0(a0 uint8) p198_N0 {
	v1 := ((0 % (18446744073709551614 & p198_id_uint64(7))) & (18446744073709551615 + p198_id_uint64(7)))
	_ = v1
	var v2 int = (-2878839320072047910)
	_ = v2
	v3 := ((float64(v2) <= float64(-2.25)) && (strings.Contains("a", "l") || (0 >= p198_id_int8(7))))
	_ = v3
	return (func() p198_N0 {
	if ((-1) != p198_id_int8(100)) {
		return p198_N0(9223372036854775806)
	}
	return (p198_N0(6) - p198_id_p198_N0(p198_N0(0)))
}() << uint(func() (r rune) {
	for _, c := range "ab cd ef" {
		r += c
	}
	return
}()))
}
func p198_g0(a0 int8, a1 p198_N0, a2 p198_S1) (int, error) {
	a2.F0, a1 = a1, a2.F0
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(2)
	fmt.Println("closure", a6, a7, cnt5)
	switch ("\xff\xfe" + fmt.Sprintf("%#v", int16((-32768)))) {
	case "\u00e9t\u00e9":
		a2.F1 *= uint16(p198_id_int32((-7)))
		fmt.Println("case", "ab cd ef")
		fallthrough
	default:
		fmt.Println("default")
	}
	if (false && true) {
		return int(0), p198_Err{2, "bad"}
	}
	return func() int {
	if ("a\tb" >= p198_id_string("12")) {
		return (7 - p198_id_int((-2)))
	}
	return (-1)
}(), nil
}
func p198_g1(a0 p198_S1, a1 bool, a2 map[bool]int8) ([4]int, error) {
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	if (a2 == nil) {
		return [4]int{}, p198_Err{7, "bad"}
	}
	return [4]int{(-7), (-1)}, nil
}
func p198_id_float32(x float32) float32 { return x }
func p198_id_float64(x float64) float64 { return x }
func p198_id_int(x int) int { return x }
func p198_id_int16(x int16) int16 { return x }
func p198_id_int32(x int32) int32 { return x }
func p198_id_int64(x int64) int64 { return x }
func p198_id_int8(x int8) int8 { return x }
func p198_id_p198_N0(x p198_N0) p198_N0 { return x }
func p198_id_string(x string) string { return x }
func p198_id_uint16(x uint16) uint16 { return x }
func p198_id_uint64(x uint64) uint64 { return x }
func p198_main() {
	p198_run("t0", func() {
		var v8 p198_N0 = p198_N0((-7))
		_ = v8
		v9 := (func() float64 {
			if true {
				return float64(p198_id_float32(1e-7))
			}
			return (1e10 - p198_id_float64(float64(123.456)))
		}() - (float64(1e10) / p198_id_float64(1e10)))
		_ = v9
		var any10 any = any(p198_S0{F0: [4]float32{-0.5, 3.0, 1e10}, F1: 3, F2: false})
		_ = any10
		var iv11 p198_SumSetter = p198_SumSetter(&p198_S0{F0: [4]float32{123.456}, F1: 3})
		_ = iv11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		switch (strconv.Itoa(2) + string(rune(p198_id_int32(5)))) {
		case "x\x00y":
			fmt.Println("case", "a")
		case "ab cd ef":
			fmt.Println("case", "")
		case "-3":
			v8 = (v8 << 4)
			v14 := int64(p198_id_uint16(100))
			_ = v14
			fmt.Println("case", "-3")
		}
		v9 += ((-p198_id_float64(0.1)) - float64(1e10))
		if (false && ok12) {
			panic("a")
		}
		cnt16 := 0
		fn15 := func(d int) int {
			cnt16 += d
			return cnt16
		}
		a17 := fn15(1)
		a18 := fn15(2)
		fmt.Println("closure", a17, a18, cnt16)
	})
	p198_run("t1", func() {
		var v19 int16
		_ = v19
		var v20 map[string]uint8 = map[string]uint8{}
		_ = v20
		v21 := [2]map[bool]bool{map[bool]bool(nil)}
		_ = v21
		var any22 any = any(map[bool]float64{false: float64(-2.25)})
		_ = any22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		_, _ = p198_g1(p198_S1{F0: p198_N0((-2)), F1: 100}, false, make(map[bool]int8))
		v19 *= func() int16 {
			if (true || ok23) {
				return (v19 - (-32767))
			}
			return (p198_id_int16(2) >> 1)
		}()
		if (v20 == nil) {
			panic(p198_N0(100))
		}
		v21 = v21
		v19 = any22.(int16)
		fmt.Println(v20, err24)
		cnt26 := 0
		fn25 := func(d int) int {
			cnt26 += d
			return cnt26
		}
		a27 := fn25(1)
		a28 := fn25(-2)
		fmt.Println("closure", a27, a28, cnt26)
		switch func() string {
			if !ok23 {
				return ("" + "x\x00y")
			}
			return "\xff\xfe"
		}() {
		case "a":
			if func() bool { v, _ := any22.(bool); return v }() {
				panic(p198_N0(9))
			}
			fmt.Println(func() p198_S0 { v, _ := any22.(p198_S0); return v }())
			fmt.Println("case", "12")
		case "\u00e9t\u00e9":
			v29 := float64((-func() float32 { v, _ := any22.(float32); return v }()))
			_ = v29
			delete(v20, "a")
			fmt.Println("case", "hello")
		}
	})
	p198_run("t2", func() {
		v30 := fmt.Sprint((float64(1e10) + float64(p198_id_int64(0))))
		_ = v30
		v31 := [2]p198_Getter{p198_Getter(func() *p198_N0 { v := p198_N0((-9223372036854775807)); return &v }()), p198_Getter(p198_N0(9223372036854775806))}
		_ = v31
		var any32 any = any(p198_S0{F0: [4]float32{1e-7, float32(-2.25), 3.0}})
		_ = any32
		var iv33 p198_SumSetter = p198_SumSetter(&p198_S0{F0: [4]float32{float32(1e10), float32(1e10), float32(0.0)}, F2: true})
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		for k36, e37 := range v30 {
			_, _ = k36, e37
			switch x38 := iv33.(type) {
			case p198_SumSetter:
				fmt.Println("is p198_SumSetter", x38)
			case error:
				fmt.Println("is error", x38)
			default:
				fmt.Printf("other %T\n", x38)
			}
			var v39 int16 = 100
			_ = v39
			any32 = func() any {
				if strings.Contains(v30, "l") {
					return any(float64(-0.5))
				}
				return any32
			}()
			err35 = func() error {
				if (p198_S1{F0: p198_N0(9083531185394865964), p198_N0: p198_N0((-7498295471850523751))} != p198_S1{F0: p198_N0((-9223372036854775807)), F1: 65535, p198_N0: p198_N0(100)}) {
					return error(p198_Err{Msg: "€"})
				}
				return err35
			}()
		}
		fmt.Println(uint(18446744073709551615))
		fmt.Println(iv33, v30, err35)
	})
}

// seed 199
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p199_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p199_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p199_N0 string
func (n p199_N0) Get() int { return len(n) * 5 }
func (n *p199_N0) Inc(d int) { *n += p199_N0(fmt.Sprint(d)) }
func (n p199_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p199_N1 uint8
func (n p199_N1) Get() int { return int(n) * 1 }
func (n *p199_N1) Inc(d int) { *n += p199_N1(d) }
func (n p199_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p199_Err struct { Code int; Msg string }
func (e p199_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p199_S0 struct {
	F0 p199_N1
	F1 string
	F2 [4]bool
	p199_N0
}
func (s p199_S0) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p199_S0) Set(v int) { s.F0 = p199_N1(v) }
type p199_S1 struct {
	F0 p199_S0
}
func (s p199_S1) Sum() int { return 0 }
func (s *p199_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p199_S2 struct {
	F0 int
	F1 uint8
	*p199_S0
}
func (s p199_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p199_S2) Set(v int) { s.F0 = int(v) }
type p199_Getter interface { Get() int }
type p199_Summer interface { Sum() int }
type p199_SumSetter interface {
	p199_Summer
	Set(int)
}
func p199_f0(a0 any) int32 {
	return (int32(((-14) * p199_id_int(1))) >> func() uint { v, _ := a0.(uint); return v }())
}
func p199_g0(a0 string, a1 []int) (int, error) {
	fmt.Println(a1)
	if (p199_N0("true") <= p199_id_p199_N0(p199_N0(""))) {
		return int(0), p199_Err{9, "bad"}
	}
	return 5, nil
}
func p199_id_float64(x float64) float64 { return x }
func p199_id_int(x int) int { return x }
func p199_id_int32(x int32) int32 { return x }
func p199_id_int8(x int8) int8 { return x }
func p199_id_p199_N0(x p199_N0) p199_N0 { return x }
func p199_id_p199_N1(x p199_N1) p199_N1 { return x }
func p199_id_string(x string) string { return x }
func p199_id_uint32(x uint32) uint32 { return x }
func p199_id_uint8(x uint8) uint8 { return x }
func p199_main() {
	p199_run("t0", func() {
		var v1 p199_Summer = p199_Summer(p199_S2{F0: 5, F1: 255, p199_S0: &p199_S0{F2: [4]bool{}}})
		_ = v1
		var v2 float32 = float32(123.456)
		_ = v2
		var v3 p199_N0 = (p199_N0("x\x00y") + p199_N0("€"))
		_ = v3
		var any4 any = any((p199_N1(10) - p199_id_p199_N1(p199_N1(1))))
		_ = any4
		var iv5 p199_Getter = p199_Getter(nil)
		_ = iv5
		ok6 := false
		_ = ok6
		var err7 error
		_ = err7
		me8 := p199_N0.Get
		fmt.Println("method expr", me8(v3))
		switch (-128) {
		case 2, (-1):
			fmt.Println("case", "ab cd ef")
		case (-2):
			fmt.Println("case", "")
		case 5:
			for k9, e10 := range v3 {
				_, _ = k9, e10
				v3.Inc(k9)
			}
			cnt12 := 0
			fn11 := func(d int) int {
				cnt12 += d
				return cnt12
			}
			a13 := fn11(1)
			a14 := fn11(-3)
			fmt.Println("closure", a13, a14, cnt12)
			fmt.Println("case", `raw\n`)
		case (-128), 10:
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
		v15 := [2]string{"x\x00y"}
		_ = v15
		v16 := p199_S2{}
		_ = v16
		switch (int(p199_id_uint32(1)) ^ strings.Count("x\x00y", "")) {
		case 3, (-9223372036854775808):
			switch (^any4.(int8)) {
			case (-1):
				v1 = p199_Summer(&p199_S1{})
				v16.p199_S0 = &p199_S0{F0: p199_N1(3), F2: [4]bool{ok6, ok6, ok6, ok6}, p199_N0: p199_N0("hello")}
				fmt.Println("case", "true")
			case (-127):
				v17 := make([]p199_Getter, 0, 1)
				_ = v17
				fmt.Println("case", "Go")
				fallthrough
			case 126:
				v3.Inc(((-18) - p199_id_int((-9223372036854775807))))
				me18 := p199_N0.Get
				fmt.Println("method expr", me18(v3))
				fmt.Println("case", "\xff\xfe")
				fallthrough
			case (-2):
				fmt.Println("case", "hello")
			}
			fmt.Println(any4, v15, any4)
			fmt.Println("case", "-3")
		case (-9223372036854775807):
			fmt.Println("case", "-3")
		case 10:
			v16.F1 = 0
			v2 *= float32(1.5)
			fmt.Println("case", "a")
		}
	})
	p199_run("t1", func() {
		var v19 string
		_ = v19
		var v20 float32 = 3.0
		_ = v20
		var v21 p199_N1 = p199_N1(1)
		_ = v21
		v22 := p199_Getter(func() *p199_N0 { v := p199_N0("true"); return &v }())
		_ = v22
		v23 := make([]int, 0, 0)
		_ = v23
		var any24 any = any((0 - p199_id_uint8(3)))
		_ = any24
		var iv25 p199_Getter = p199_Getter(func() *p199_N1 { v := p199_N1(10); return &v }())
		_ = iv25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		fmt.Println(any24, err27, ok26)
		if (true || false) {
			panic(3)
		}
		if strings.Contains(v19, "l") {
			panic(p199_Err{8, "\xff\xfe"})
		}
		L28:
		for i29 := 0; i29 < 1; i29++ {
			println(i29)
			ok26 = false
			v30 := []int16{32767, 0, 2, 100}
			_ = v30
			if true {
				continue L28
			}
		}
		var v31 string = "hello"
		_ = v31
		iv25 = v22
		if ok26 {
			for i32 := 0; i32 < 4; i32++ {
				iv25 = p199_Getter(p199_S0{F0: p199_N1(10), F1: "\u00e9t\u00e9", p199_N0: p199_N0("hello")})
			}
			me33 := p199_N1.Get
			fmt.Println("method expr", me33(v21))
		} else {
			fmt.Println(v23)
			v34, err35 := p199_g0((string([]int32{9, 2147483647, 2147483647}) + string([]uint8{1, 5})), v23)
			if err35 != nil {
				fmt.Println("error:", err35)
			}
			_ = v34
		}
		switch x36 := err27.(type) {
		case p199_Summer:
			fmt.Println("is p199_Summer")
			_ = x36
		case p199_Getter:
			fmt.Println("is p199_Getter")
			_ = x36
		case error:
			fmt.Println("is error", x36)
		default:
			fmt.Printf("other %T\n", x36)
		}
		fmt.Println(((p199_id_int((-9223372036854775807)) << 0) >> 9))
		v20 = float32(1.5)
		if (false && strings.HasPrefix(v31, "a")) {
			switch x37 := err27.(type) {
			case p199_Summer:
				fmt.Println("is p199_Summer")
				_ = x37
			case p199_Err:
				fmt.Println("is p199_Err", x37)
			case error:
				fmt.Println("is error", x37)
			case nil:
				fmt.Println("nil", x37)
			default:
				fmt.Printf("other %T\n", x37)
			}
		}
	})
	p199_run("t2", func() {
		v38 := p199_S1{}
		_ = v38
		var v39 uint8 = 1
		_ = v39
		var any40 any = any(map[bool]int8(nil))
		_ = any40
		var iv41 p199_Getter = p199_Getter(func() p199_N0 { v, _ := any40.(p199_N0); return v }())
		_ = iv41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		switch x44 := any40.(type) {
		case p199_S1:
			fmt.Println("is p199_S1", x44)
		case p199_Err:
			fmt.Println("is p199_Err", x44)
		case p199_SumSetter:
			fmt.Println("is p199_SumSetter")
			_ = x44
		default:
			fmt.Printf("other %T\n", x44)
		}
		ok42 = ok42
		any40 = any((^p199_id_p199_N1(p199_N1(100))))
		cnt46 := 0
		fn45 := func(d int) int {
			cnt46 += d
			return cnt46
		}
		a47 := fn45(1)
		a48 := fn45(0)
		fmt.Println("closure", a47, a48, cnt46)
		v38 = v38
		v49, err50 := p199_g0(func() string {
			if strings.Contains("Go", "l") {
				return string(rune(p199_id_int32(2)))
			}
			return string(rune(p199_id_int32(2)))
		}(), make([]int, 3, 5))
		if err50 != nil {
			fmt.Println("error:", err50)
		}
		_ = v49
		cnt52 := 0
		fn51 := func(d int) int {
			cnt52 += d
			return cnt52
		}
		a53 := fn51(1)
		a54 := fn51(-1)
		fmt.Println("closure", a53, a54, cnt52)
	})
	p199_run("t3", func() {
		var v55 float64 = func() float64 {
			if (strings.Contains("a", "l") != true) {
				return ((float64(1.5) + p199_id_float64(-2.25)) - float64(-0.5))
			}
			return (1.5 / p199_id_float64(-2.25))
		}()
		_ = v55
		var v56 p199_S0 = p199_S0{F0: p199_N1(7), F1: "a\tb", F2: [4]bool{true, false}, p199_N0: p199_N0("a")}
		_ = v56
		v57 := []p199_S1{p199_S1{F0: p199_S0{F1: "€", p199_N0: p199_N0("€")}}}
		_ = v57
		var v58 uint32 = 4294967294
		_ = v58
		v59 := (((p199_id_int8(10) << 5) ^ 126) * ((-p199_id_int8(5)) + (-12)))
		_ = v59
		var any60 any = any(float32(123.456))
		_ = any60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		fmt.Printf("%+v %v\n", v56, v57)
		v57[p199_at(3)] = p199_S1{}
		v63 := strings.Repeat("a\tb", 2)
		_ = v63
	})
}

// seed 200
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p200_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p200_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p200_N0 int32
func (n p200_N0) Get() int { return int(n) * 1 }
func (n *p200_N0) Inc(d int) { *n += p200_N0(d) }
func (n p200_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p200_Err struct { Code int; Msg string }
func (e p200_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p200_S0 struct {
	F0 int16
	F1 [1]int
	F2 p200_N0
	p200_N0
}
func (s p200_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p200_S0) Set(v int) { s.F0 = int16(v) }
type p200_S1 struct {
	F0 int32
	F1 p200_N0
	F2 []int32
}
func (s p200_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p200_S1) Set(v int) { s.F0 = int32(v) }
type p200_Getter interface { Get() int }
type p200_Summer interface { Sum() int }
type p200_SumSetter interface {
	p200_Summer
	Set(int)
}
func p200_f0(a0 uint8, a1 int32, a2 p200_S1) [2]uint16 {
	return [2]uint16{1, 10}
}
func p200_f1() string {
	var v1 p200_S1 = p200_S1{F0: 0, F1: p200_N0(0)}
	_ = v1
	v2 := (v1.Sum() >> 65)
	_ = v2
	return fmt.Sprintf("%T", [1]uint64{})
}
func p200_f2(a0 [4]int) int {
	v3 := (float32(1.5) + (-(float32(1.5) + p200_id_float32(123.456))))
	_ = v3
	var v4 uint = (+((0 | p200_id_uint(18446744073709551614)) * (10944187054445629269 * p200_id_uint(1))))
	_ = v4
	return strings.Count(string(rune(((-7) * p200_id_int32((-2147483647))))), "é")
}
func p200_f3(a0 [3]int, a1 uint, a2 bool) []int64 {
	return []int64{(-1), (-9223372036854775808)}
}
func p200_g0(a0 float64) {
	v5 := [3]p200_S1{p200_S1{F1: p200_N0(2147483646), F2: []int32{5}}}
	_ = v5
}
func p200_id_float32(x float32) float32 { return x }
func p200_id_int(x int) int { return x }
func p200_id_int32(x int32) int32 { return x }
func p200_id_int8(x int8) int8 { return x }
func p200_id_p200_N0(x p200_N0) p200_N0 { return x }
func p200_id_uint(x uint) uint { return x }
func p200_id_uint32(x uint32) uint32 { return x }
func p200_id_uint64(x uint64) uint64 { return x }
func p200_main() {
	p200_run("t0", func() {
		v6 := [3]uint{}
		_ = v6
		v7 := [2]bool{}
		_ = v7
		var v8 uint16
		_ = v8
		var v9 p200_S0 = p200_S0{}
		_ = v9
		var v10 [3]uint = v6
		_ = v10
		var any11 any = any((float32(0.1) + p200_id_float32(3.0)))
		_ = any11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		v9.F1 = [1]int{7}
		v9.p200_N0, v9.p200_N0 = v9.p200_N0, v9.p200_N0
		var v14 p200_N0 = p200_N0(1)
		_ = v14
		v15 := any11.(p200_S0)
		_ = v15
		var v16 int64 = 9223372036854775806
		_ = v16
		fmt.Println(v8, v6)
	})
	p200_run("t1", func() {
		var v17 uint32 = 10
		_ = v17
		v18 := func() p200_N0 {
			if strings.HasPrefix(fmt.Sprint(uint64(1)), "a") {
				return ((p200_N0(2147483646) * p200_id_p200_N0(p200_N0(2))) - (p200_N0(2147483647) + p200_id_p200_N0(p200_N0(10))))
			}
			return (p200_N0((-2147483647)) * (p200_N0(2107227925) & p200_id_p200_N0(p200_N0(5))))
		}()
		_ = v18
		var v19 int16 = (-2)
		_ = v19
		var v20 float64 = float64(1e-7)
		_ = v20
		var any21 any = any([4]int8{(-1), (-2), 1})
		_ = any21
		var iv22 p200_Summer = p200_Summer(p200_S1{F0: (-7), F1: p200_N0((-2)), F2: []int32{7}})
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		defer fmt.Println("deferred arg", ok23)
		defer func() {
			fmt.Println("deferred closure", ok23)
		}()
		v25 := append(append(make([]float64, 0, 0), (-v20)), ((v20 + v20) - (v20 / v20)))
		_ = v25
		ch26 := make(chan string)
		go func() {
			defer close(ch26)
			for i := 0; i < 2; i++ {
				ch26 <- "a"
			}
		}()
		for x27 := range ch26 {
			fmt.Println("recv", x27)
		}
		var v28 string = fmt.Sprintf("%T", (((-2) &^ p200_id_int8(10)) + 127))
		_ = v28
		fmt.Print(v18, "\n")
	})
	p200_run("t2", func() {
		var v29 int16 = 3
		_ = v29
		var v30 p200_S0 = p200_S0{F0: 100, F1: [1]int{}, F2: p200_N0((-2147483648))}
		_ = v30
		v31 := v29
		_ = v31
		var any32 any = any((p200_id_uint32(7) >> 33))
		_ = any32
		var iv33 p200_Summer = p200_Summer(p200_S1{F0: 3, F1: p200_N0(10), F2: make([]int32, 1, 3)})
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		if (ok34 || ok34) {
			panic(p200_Err{6, "héllo"})
		}
		switch (2 - ((-9223372036854775807) * p200_id_int(9223372036854775806))) {
		case 1, 7:
			fmt.Println("case", "ab cd ef")
		case 3:
			fmt.Println("case", "ab cd ef")
			fallthrough
		default:
			fmt.Println("default")
		}
		v30.F2 = p200_N0(func() uint { v, _ := any32.(uint); return v }())
		v30.F2 *= p200_N0((0 &^ p200_id_uint64(0)))
		var v36 p200_S1 = p200_S1{F1: p200_N0(5)}
		_ = v36
		var v37 p200_N0 = p200_N0((-2))
		_ = v37
		var v38 int64 = (-2)
		_ = v38
		switch x39 := err35.(type) {
		case p200_Summer:
			fmt.Println("is p200_Summer", x39)
		case p200_Err:
			fmt.Println("is p200_Err", x39)
		case nil:
			fmt.Println("nil", x39)
		default:
			fmt.Printf("other %T\n", x39)
		}
		switch strconv.Itoa(int(p200_id_uint32(0))) {
		case "", "ab cd ef":
			var v40 p200_Getter = p200_Getter((v37 &^ v30.F2))
			_ = v40
			if (ok34 == !ok34) {
				me41 := p200_N0.Get
				fmt.Println("method expr", me41(v37))
			}
			fmt.Println("case", "Go")
			fallthrough
		case "日本語", "12":
			fmt.Println("case", "a\tb")
		}
		v36.F2 = []int32{2, 1, 2147483647, 3}
		v30.p200_N0 *= func() p200_N0 {
			if (40 < p200_id_int8(5)) {
				return (v37 &^ p200_N0(2))
			}
			return (+v37)
		}()
	})
}

func main() {
	p191_main()
	p192_main()
	p193_main()
	p194_main()
	p195_main()
	p196_main()
	p197_main()
	p198_main()
	p199_main()
	p200_main()
}
