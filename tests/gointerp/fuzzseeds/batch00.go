// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 1 to 10), run one after another.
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

// seed 1
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p1_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p1_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p1_N0 int64
func (n p1_N0) Get() int { return int(n) * 2 }
func (n *p1_N0) Inc(d int) { *n += p1_N0(d) }
func (n p1_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p1_Err struct { Code int; Msg string }
func (e p1_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p1_S0 struct {
	F0 p1_N0
	p1_N0
}
func (s p1_S0) Sum() int { return int(s.F0) + int(s.p1_N0) }
func (s *p1_S0) Set(v int) { s.F0 = p1_N0(v) }
type p1_S1 struct {
	F0 p1_N0
	p1_N0
}
func (s p1_S1) Sum() int { return int(s.F0) + int(s.p1_N0) }
func (s *p1_S1) Set(v int) { s.F0 = p1_N0(v) }
type p1_S2 struct {
	F0 [2]int32
	F1 int
	p1_S1
}
func (s p1_S2) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p1_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p1_Getter interface { Get() int }
type p1_Summer interface { Sum() int }
type p1_SumSetter interface {
	p1_Summer
	Set(int)
}
func p1_f0(a0 int) p1_N0 {
	var v1 p1_S1 = p1_S1{F0: p1_N0(3), p1_N0: p1_N0(10)}
	_ = v1
	var v2 p1_S1 = v1
	_ = v2
	v3 := [4]uint{0, 18446744073709551615}
	_ = v3
	return p1_N0(100)
}
func p1_f1(a0 p1_N0, a1 p1_N0, a2 []int) float32 {
	var v4 p1_N0 = ((a0 &^ (a0 >> 0)) & p1_N0(7))
	_ = v4
	return float32(123.456)
}
func p1_f2(a0 []uint64) p1_N0 {
	var v5 p1_N0 = p1_f0((int(p1_id_int32(0)) - (100 * p1_id_int(0))))
	_ = v5
	v6 := p1_S1{F0: p1_N0((-2)), p1_N0: p1_N0(1)}
	_ = v6
	var v7 int
	_ = v7
	return v5
}
func p1_f3() any {
	v8 := func() p1_N0 {
		if strings.Contains("x\x00y", "l") {
			return (p1_id_p1_N0(p1_N0(9223372036854775807)) << 1)
		}
		return p1_N0(1)
	}()
	_ = v8
	var v9 string = "\xff\xfe"
	_ = v9
	return any(float64(1.5))
}
func p1_g0() (int64, error) {
	fmt.Println([4]uint16{3, 1})
	ch10 := make(chan int)
	go func() {
		defer close(ch10)
		for i := 0; i < 1; i++ {
			ch10 <- 9223372036854775806
		}
	}()
	for x11 := range ch10 {
		fmt.Println("recv", x11)
	}
	if strings.Contains("ab cd ef", "l") {
		return int64(0), p1_Err{8, "bad"}
	}
	return 3, nil
}
func p1_g1(a0 string, a1 int) {
	a1 ^= func() int {
		if false {
			return strings.Count(a0, "l")
		}
		return (^a1)
	}()
	var v12 p1_S1 = p1_S1{F0: p1_N0((-2)), p1_N0: p1_N0(100)}
	_ = v12
}
func p1_id_float32(x float32) float32 { return x }
func p1_id_float64(x float64) float64 { return x }
func p1_id_int(x int) int { return x }
func p1_id_int32(x int32) int32 { return x }
func p1_id_int8(x int8) int8 { return x }
func p1_id_p1_N0(x p1_N0) p1_N0 { return x }
func p1_id_uint16(x uint16) uint16 { return x }
func p1_id_uint64(x uint64) uint64 { return x }
func p1_main() {
	p1_run("t0", func() {
		v13 := [1]p1_S1{p1_S1{F0: p1_N0(5)}}
		_ = v13
		var v14 int32
		_ = v14
		var any15 any = any(p1_S1{})
		_ = any15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		v18 := (any15.(uint32) + 1)
		_ = v18
		L19:
		for i20 := 0; i20 < 3; i20++ {
			switch x21 := err17.(type) {
			case p1_Getter:
				fmt.Println("is p1_Getter")
				_ = x21
			case p1_Err:
				fmt.Println("is p1_Err", x21)
			default:
				fmt.Printf("other %T\n", x21)
			}
			for k22, e23 := range v13 {
				_, _ = k22, e23
				v18 = ((-v18) * 1)
				fmt.Printf("%T %v\n", err17, i20)
				mv24 := e23.Sum
				fmt.Println("method value", mv24())
			}
			if true {
				continue L19
			}
		}
		v18 = (uint32(p1_id_int8(126)) + any15.(uint32))
		v14, v14 = v14, v14
		if (p1_S0{} != p1_S0{F0: p1_N0(7), p1_N0: p1_N0((-1))}) {
			panic(p1_N0(3))
		}
		if func() bool { v, _ := any15.(bool); return v }() {
			v25 := [3]int64{(-9223372036854775807), 0}
			_ = v25
		}
		switch x26 := any15.(type) {
		case p1_Summer:
			fmt.Println("is p1_Summer", x26)
		case *p1_S0:
			fmt.Println("is *p1_S0", x26)
		case p1_S0:
			fmt.Println("is p1_S0", x26)
		case p1_SumSetter:
			fmt.Println("is p1_SumSetter", x26)
		default:
			fmt.Printf("other %T\n", x26)
		}
		if func() bool {
			if ok16 {
				return (true && false)
			}
			return func() bool { v, _ := any15.(bool); return v }()
		}() {
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		}
		for i27 := 0; i27 < 3; i27++ {
			var v28 map[uint16]float32 = map[uint16]float32{2: 0.0, 7: -0.5, 0: float32(3.0)}
			_ = v28
			v28[0] = (123.456 + p1_f1(p1_N0((-7)), p1_N0(2), []int{100, i27, i27}))
			var v29 int8 = ((-int8(p1_id_uint64(7))) / (-127))
			_ = v29
		}
		v13 = [1]p1_S1{p1_S1{F0: p1_N0(3)}}
		var v30 [4]bool
		_ = v30
	})
	p1_run("t1", func() {
		var v31 p1_S1
		_ = v31
		var v32 int64
		_ = v32
		var any33 any = any(p1_N0(p1_id_int32((-1))))
		_ = any33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		any33 = any(func() p1_S1 { v, _ := any33.(p1_S1); return v }())
		if !(1.5 == p1_id_float64(-2.25)) {
		} else {
		}
		var v36 bool = ok34
		_ = v36
		fmt.Println(append([]uint16{13, 10, 65534}, (0 - p1_id_uint16(13))))
		v37 := (func() string {
			if false {
				return string(rune(p1_id_int32((-17))))
			}
			return strconv.Itoa(9223372036854775807)
		}() + func() string {
			if (ok34 && v36) {
				return strings.Join(strings.Fields("héllo"), ",")
			}
			return fmt.Sprintf("%v|%+v", int16(10), int16(10))
		}())
		_ = v37
		fmt.Println(ok34, err35)
	})
	p1_run("t2", func() {
		v38 := string(rune((^p1_id_int32((-1)))))[p1_id_int(19)]
		_ = v38
		var v39 p1_S0 = func() p1_S0 {
			if (float64(p1_id_float32(float32(0.1))) <= (123.456 * p1_id_float64(1e10))) {
				return func() p1_S0 {
			if !true {
				return p1_S0{}
			}
			return p1_S0{F0: p1_N0(2)}
		}()
			}
			return p1_S0{F0: p1_N0(5193493523101423644)}
		}()
		_ = v39
		var v40 map[uint16]int = map[uint16]int{0: (-4)}
		_ = v40
		var v41 [4]float64 = [4]float64{float64(-2.25), float64(0.0), float64(1.5)}
		_ = v41
		var any42 any = any([1]int8{126})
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
		a48 := fn45(2)
		fmt.Println("closure", a47, a48, cnt46)
		v41 = [4]float64{}
		switch (v39.Get() ^ (cnt46 ^ cnt46)) {
		case 0:
			v49, ok50 := any42.(p1_S2)
			fmt.Println("assert", ok50)
			fmt.Println(v49)
			_ = v49
			fmt.Println("case", "a\tb")
		case (-9223372036854775807), (-1):
			fmt.Println("case", "-3")
		case 5, 1:
			fmt.Println("case", "€")
		case (-1590073876205525447):
			fmt.Println("case", "x\x00y")
		}
		v41 = v41
	})
	p1_run("t3", func() {
		var v51 int8
		_ = v51
		var v52 int64 = 1
		_ = v52
		var v53 int32
		_ = v53
		var any54 any = any(fmt.Sprint([1]int{}))
		_ = any54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		switch len(append([]int{0, 3, 9223372036854775806}, 5)) {
		case 100, 1:
			for c57 := 0; ; c57-- {
				if c57 <= 0 {
					break
				}
				err56, err56 = err56, err56
			}
			fmt.Println(v53)
			fmt.Println("case", "€")
		case 9223372036854775806, (-7):
			v58, ok59 := err56.(p1_Getter)
			fmt.Println("assert", ok59)
			_ = v58
			fmt.Println("case", "x\x00y")
		case 20, (-13):
			if strings.HasPrefix(("héllo" + "hello"), "a") {
			}
			fmt.Println("case", "ab cd ef")
		default:
			fmt.Println("default")
		}
		v60 := (p1_N0((v53 + v53)) | (p1_N0(100) &^ p1_id_p1_N0(p1_N0(3))))
		_ = v60
		var v61 int32 = (-(7 + p1_id_int32((-2147483648))))
		_ = v61
		v51 = ((v51 * v51) >> 8)
		v51 = (0 / (v51 - 10))
	})
}

// seed 2
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p2_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p2_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p2_N0 int
func (n p2_N0) Get() int { return int(n) * 2 }
func (n *p2_N0) Inc(d int) { *n += p2_N0(d) }
func (n p2_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p2_Err struct { Code int; Msg string }
func (e p2_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p2_S0 struct {
	F0 [3]uint8
	p2_N0
}
func (s p2_S0) Sum() int { return len(s.F0) + int(s.p2_N0) }
func (s *p2_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p2_S1 struct {
	F0 float32
	F1 int
	F2 p2_N0
}
func (s p2_S1) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p2_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p2_S2 struct {
	F0 int
	F1 map[bool]uint
	p2_N0
}
func (s p2_S2) Sum() int { return int(s.F0) + len(s.F1) + int(s.p2_N0) }
func (s *p2_S2) Set(v int) { s.F0 = int(v) }
func (s p2_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p2_Getter interface { Get() int }
type p2_Summer interface { Sum() int }
type p2_SumSetter interface {
	p2_Summer
	Set(int)
}
func p2_f0(a0 p2_N0) uint {
	v1 := [3][3]int{[3]int{11, (-9223372036854775807), (-1)}, [3]int{10, 0, 100}, [3]int{}}
	_ = v1
	var v2 uint32
	_ = v2
	v3 := (0 - p2_id_uint16(0))
	_ = v3
	return (3 / func() uint {
	if (true && false) {
		return (5 - p2_id_uint(0))
	}
	return 18446744073709551614
}())
}
func p2_f1() []int8 {
	var v4 uint = 1
	_ = v4
	var v5 int = (-9223372036854775808)
	_ = v5
	return []int8(nil)
}
func p2_g0(a0 int32, a1 p2_N0, a2 int32) ([1]float32, error) {
	L6:
	for c7 := 1; ; c7-- {
		if c7 <= 0 {
			break
		}
		fmt.Println(p2_S1{F1: 3, F2: p2_N0(9223372036854775806)})
		var v8 int = ((((-9223372036854775808) + c7) + a1.Get()) - func() int {
			if false {
				return strings.Count("", "é")
			}
			return int(p2_id_uint16(0))
		}())
		_ = v8
		if strings.HasPrefix(strconv.Quote("ab cd ef"), "a") {
			a2, a0 = a0, a2
		}
		if false {
			continue L6
		}
	}
	a2 = a0
	switch 100 {
	case (-2), 126:
		fmt.Println("case", `raw\n`)
	case 100:
		fmt.Println("case", `raw\n`)
	case (-127), (-128):
		a1--
		fmt.Println("case", "")
	}
	a2 = func() (r rune) {
		for _, c := range fmt.Sprintf("%#v", uint8(3)) {
			r += c
		}
		return
	}()
	if strings.HasPrefix("true", "a") {
		return [1]float32{}, p2_Err{1, "bad"}
	}
	return [1]float32{}, nil
}
func p2_id_float32(x float32) float32 { return x }
func p2_id_int(x int) int { return x }
func p2_id_int16(x int16) int16 { return x }
func p2_id_int32(x int32) int32 { return x }
func p2_id_int64(x int64) int64 { return x }
func p2_id_int8(x int8) int8 { return x }
func p2_id_p2_N0(x p2_N0) p2_N0 { return x }
func p2_id_uint(x uint) uint { return x }
func p2_id_uint16(x uint16) uint16 { return x }
func p2_id_uint32(x uint32) uint32 { return x }
func p2_id_uint64(x uint64) uint64 { return x }
func p2_id_uint8(x uint8) uint8 { return x }
func p2_main() {
	p2_run("t0", func() {
		var v9 uint
		_ = v9
		v10 := (false != ((false || true) || (5 > p2_id_uint64(0))))
		_ = v10
		var v11 map[string][3]int16 = map[string][3]int16{"-3": [3]int16{32767, (-32768), 0}, "€": [3]int16{(-2)}}
		_ = v11
		var v12 p2_SumSetter = func() p2_SumSetter {
			if (((-7) * p2_id_int8(1)) > (2 + p2_id_int8((-7)))) {
				return p2_SumSetter(&p2_S2{F0: 7, F1: make(map[bool]uint), p2_N0: p2_N0((-13))})
			}
			return p2_SumSetter(nil)
		}()
		_ = v12
		var v13 [1]string
		_ = v13
		var any14 any = any([]int{10, (-9223372036854775808), 3})
		_ = any14
		var iv15 p2_Getter = p2_Getter(p2_S2{F0: (-2), F1: map[bool]uint(nil), p2_N0: p2_N0(3)})
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		iv15 = p2_Getter(func() *p2_N0 { v := p2_N0(3); return &v }())
		if true {
			if (any14 == any(p2_N0((-7)))) {
				v12.Set((-2))
				fmt.Println("sum", v12.Sum())
			}
			v18 := (^p2_id_uint32(1))
			_ = v18
		} else {
			cnt20 := 0
			fn19 := func(d int) int {
				cnt20 += d
				return cnt20
			}
			a21 := fn19(1)
			a22 := fn19(-3)
			fmt.Println("closure", a21, a22, cnt20)
			v12 = func() p2_SumSetter {
				if !false {
					return p2_SumSetter(&p2_S1{F1: 10})
				}
				return p2_SumSetter(&p2_S0{})
			}()
		}
		delete(v11, "ab cd ef")
		delete(v11, "héllo")
		var v23 map[string]int8 = func() map[string]int8 {
			if func() bool {
			if (v10 && v10) {
				return false
			}
			return (any14 == any14)
		}() {
				return map[string]int8{"ab cd ef": (-7), `raw\n`: 10, "a": 5}
			}
			return map[string]int8(nil)
		}()
		_ = v23
		fmt.Print(v11, "\n")
		v23 = v23
		if (1 <= ((-128) & p2_id_int8((-1)))) {
			v24, err25 := p2_g0(1, (p2_N0(p2_id_uint8(1)) &^ p2_N0(100)), func() (r rune) {
				for _, c := range "hello" {
					r += c
				}
				return
			}())
			if err25 != nil {
				fmt.Println("error:", err25)
			}
			_ = v24
			if v10 {
				panic("x\x00y")
			}
		} else {
			v26 := map[bool][]float32{true: []float32{-2.25, float32(-0.5)}}
			_ = v26
			keys27 := make([]string, 0, len(v11))
			for k := range v11 {
				keys27 = append(keys27, k)
			}
			sort.Strings(keys27)
			for _, k := range keys27 {
				fmt.Println(k, v11[k])
			}
		}
		any14 = any(map[string]uint{"-3": 18446744073709551614, "Go": 1})
	})
	p2_run("t1", func() {
		v28 := (^int((^p2_id_int32(7))))
		_ = v28
		var v29 [4]uint16 = [4]uint16{19, 0, 5}
		_ = v29
		var any30 any = any(map[string]float64{"€": -0.5, "ab cd ef": 1e10})
		_ = any30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		fmt.Println(p2_N0((-7)))
		switch x33 := any30.(type) {
		case float64:
			fmt.Println("is float64", x33)
		case error:
			fmt.Println("is error", x33)
		case p2_Getter:
			fmt.Println("is p2_Getter")
			_ = x33
		default:
			fmt.Printf("other %T\n", x33)
		}
		v28 = (int(v28) % (v28 << 64))
	})
	p2_run("t2", func() {
		var v34 string = ("\xff\xfe" + "-3")
		_ = v34
		v35 := map[bool]uint{true: 10}
		_ = v35
		v36 := (((32767 - p2_id_int16(5)) + (-1)) >> 9)
		_ = v36
		var any37 any = any((100 + p2_id_uint64(10)))
		_ = any37
		var iv38 p2_Getter = p2_Getter(nil)
		_ = iv38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		iv38 = p2_Getter(func() *p2_N0 { v := p2_N0(1); return &v }())
		switch x41 := iv38.(type) {
		case error:
			fmt.Println("is error", x41)
		case p2_Getter:
			fmt.Println("is p2_Getter")
			_ = x41
		case nil:
			fmt.Println("nil", x41)
		default:
			fmt.Printf("other %T\n", x41)
		}
		for i42 := 0; i42 < 0; i42++ {
			fmt.Printf("%+v\n", v35)
			v43 := error(p2_Err{Code: (-9223372036854775808)})
			_ = v43
		}
		v44 := map[string][]int{"héllo": []int(nil), "a\tb": []int{}, "€": []int(nil), "\xff\xfe": []int{3, 100, 5}}
		_ = v44
	})
	p2_run("t3", func() {
		v45 := int32(p2_id_uint16(3))
		_ = v45
		var v46 int = (-1)
		_ = v46
		var v47 map[bool]float32
		_ = v47
		var any48 any = any(map[int8]int{})
		_ = any48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		_, _ = p2_g0(func() (r rune) {
			for _, c := range string([]int32{v45}) {
				r += c
			}
			return
		}(), p2_N0((-9223372036854775807)), v45)
		switch (func() int { v, _ := any48.(int); return v }() << 3) {
		case 9223372036854775807, (-9223372036854775807):
			v51 := append([]uint{0, 0, 3, 100}, 1)[0:1][0:1]
			_ = v51
			fmt.Println("case", "\xff\xfe")
		case (-9223372036854775808), (-7):
			fmt.Println("case", "")
		}
		v45 >>= 0
		var v52 map[bool]string
		_ = v52
		fmt.Println(any48)
		v47[true] = (-p2_id_float32(float32(0.0)))
		_, _ = p2_g0(0, p2_N0(20), int32(p2_id_int((-1))))
	})
	p2_run("t4", func() {
		v53 := ((uint(p2_id_uint16(0)) + (1556551747255129349 * p2_id_uint(100))) * ((+p2_id_uint(1)) ^ 18446744073709551614))
		_ = v53
		var v54 [1][4]int
		_ = v54
		var v55 int = int(strings.Count("true", "é"))
		_ = v55
		v56 := [1]int{}
		_ = v56
		var any57 any = any(int(p2_id_uint32(1)))
		_ = any57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		any57 = func() any {
			if !ok58 {
				return any(string("x\x00y"))
			}
			return any(string("true"))
		}()
		var v60 int
		_ = v60
		cnt62 := 0
		fn61 := func(d int) int {
			cnt62 += d
			return cnt62
		}
		a63 := fn61(1)
		a64 := fn61(0)
		fmt.Println("closure", a63, a64, cnt62)
		var v65 p2_N0 = p2_N0(0)
		_ = v65
		cnt67 := 0
		fn66 := func(d int) int {
			cnt67 += d
			return cnt67
		}
		a68 := fn66(1)
		a69 := fn66(-3)
		fmt.Println("closure", a68, a69, cnt67)
		switch func() string { v, _ := any57.(string); return v }() {
		case `raw\n`:
			fmt.Println("case", "€")
		case "", "Go":
			any57 = any(make(map[bool]int8))
			v54[p2_id_int(3)] = [4]int{cnt62, v55}
			fmt.Println("case", "Go")
		case "ab cd ef":
			fmt.Println("case", "12")
		case "x\x00y":
			if (p2_S1{F0: float32(1e10), F2: p2_N0(3)} != p2_S1{F0: float32(123.456), F1: (-1), F2: p2_N0(3)}) {
				panic(fmt.Errorf("wrapped: %w", p2_Err{1, "x"}))
			}
			me70 := p2_N0.Get
			fmt.Println("method expr", me70(v65))
			fmt.Println("case", "€")
			fallthrough
		default:
			fmt.Println("default")
		}
		var v71 int
		_ = v71
		if (true == (err59 != nil)) {
			cnt73 := 0
			fn72 := func(d int) int {
				cnt73 += d
				return cnt73
			}
			a74 := fn72(1)
			a75 := fn72(-3)
			fmt.Println("closure", a74, a75, cnt73)
			switch 7 {
			case 10:
				v76 := [2]uint16{2, 0}
				_ = v76
				fmt.Println(v53)
				fmt.Println("case", "Go")
			case (-2), (-1):
				fmt.Println("case", "")
			default:
				fmt.Println("default")
			}
			v77 := p2_S0{F0: [3]uint8{254, 0, 0}, p2_N0: p2_N0(9223372036854775806)}
			_ = v77
		}
		cnt79 := 0
		fn78 := func(d int) int {
			cnt79 += d
			return cnt79
		}
		a80 := fn78(1)
		a81 := fn78(2)
		fmt.Println("closure", a80, a81, cnt79)
		v82 := p2_N0(int16(func() uint8 { v, _ := any57.(uint8); return v }()))
		_ = v82
	})
}

// seed 3
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p3_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p3_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p3_N0 int64
func (n p3_N0) Get() int { return int(n) * 9 }
func (n *p3_N0) Inc(d int) { *n += p3_N0(d) }
func (n p3_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p3_Err struct { Code int; Msg string }
func (e p3_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p3_S0 struct {
	F0 float64
	F1 []int
}
func (s p3_S0) Sum() int { return len(s.F1) }
func (s *p3_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p3_S1 struct {
	F0 float64
	F1 p3_N0
	F2 int64
	p3_N0
}
func (s p3_S1) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p3_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p3_Getter interface { Get() int }
type p3_Summer interface { Sum() int }
type p3_SumSetter interface {
	p3_Summer
	Set(int)
}
func p3_f0() []int8 {
	v1 := [3]p3_N0{p3_N0((-9223372036854775808)), p3_N0(9223372036854775806), p3_N0(9223372036854775807)}
	_ = v1
	var v2 p3_N0 = p3_N0(7)
	_ = v2
	return func() []int8 {
	if !true {
		return make([]int8, 3, 6)
	}
	return []int8{3}
}()
}
func p3_f1() p3_S0 {
	var v3 [3]p3_S1 = [3]p3_S1{}
	_ = v3
	var v4 int8
	_ = v4
	v5 := func() string {
		if strings.HasPrefix(string([]int32{100, (-7), (-7), 0}), "a") {
			return (fmt.Sprintf("%T", string("a\tb")) + fmt.Sprintf("%v|%+v", bool(true), bool(true)))
		}
		return func() string {
		if false {
			return "a\tb"
		}
		return fmt.Sprintf("%#v", string("\xff\xfe"))
	}()
	}()
	_ = v5
	return p3_S0{}
}
func p3_f2(a0 map[uint16]int32) uint8 {
	var v6 map[bool]uint32 = func() map[bool]uint32 {
		if ((false || false) == p3_id_bool((true || false))) {
			return map[bool]uint32{false: 2, true: 1}
		}
		return map[bool]uint32{}
	}()
	_ = v6
	var v7 float32 = func() float32 {
		if !strings.HasPrefix("€", "a") {
			return func() float32 {
		if (false && true) {
			return -2.25
		}
		return (float32(1e10) / p3_id_float32(0.0))
	}()
		}
		return float32(int(p3_id_int(2)))
	}()
	_ = v7
	return (((7 + p3_id_uint8(255)) & (254 | p3_id_uint8(0))) << (0 | p3_id_uint32(4294967295)))
}
func p3_f3(a0 p3_S0, a1 map[string]int64) bool {
	return !((true || false) && (a1 == nil))
}
func p3_g0() {
	if ("a\tb" != string([]int32{100, 16, 3, 7})) {
		var v8 p3_N0 = (+p3_N0((p3_id_uint8(0) >> 18)))
		_ = v8
	}
}
func p3_g1(a0 p3_S0, a1 p3_N0, a2 map[uint16]int8) (uint16, error) {
	switch (((-7) + p3_id_int((-2))) / (-7)) {
	case (-260089297826059072), (-1):
		a2[5] = 3
		var v9 int
		_ = v9
		fmt.Println("case", "-3")
	case 11:
		a2 = func() map[uint16]int8 {
			if !false {
				return a2
			}
			return map[uint16]int8{0: (-18), 1: 1}
		}()
		fmt.Println("case", "\xff\xfe")
	default:
		fmt.Println("default")
	}
	a0.F1, a0.F1 = a0.F1, a0.F1
	a0.F1 = append([]int{9223372036854775806, 1}, int(p3_id_uint8(254)))
	a1, a1 = a1, a1
	fmt.Println(a2)
	if (a2 == nil) {
		return uint16(0), p3_Err{7, "bad"}
	}
	return func() uint16 {
	if (false && true) {
		return (0 ^ p3_id_uint16(7))
	}
	return (1 + p3_id_uint16(0))
}(), nil
}
func p3_g2() (uint16, error) {
	v10 := func() p3_N0 {
		if true {
			return p3_N0(8153176471950579211)
		}
		return p3_N0(9223372036854775806)
	}()
	_ = v10
	L11:
	for i12 := 0; i12 < 0; i12++ {
		v10 = ((v10 ^ v10) &^ (p3_id_p3_N0(p3_N0((-13))) >> 23))
		if false {
			continue L11
		}
	}
	if !false {
		return uint16(0), p3_Err{8, "bad"}
	}
	return 0, nil
}
func p3_id_bool(x bool) bool { return x }
func p3_id_float32(x float32) float32 { return x }
func p3_id_int(x int) int { return x }
func p3_id_int16(x int16) int16 { return x }
func p3_id_int8(x int8) int8 { return x }
func p3_id_p3_N0(x p3_N0) p3_N0 { return x }
func p3_id_string(x string) string { return x }
func p3_id_uint(x uint) uint { return x }
func p3_id_uint16(x uint16) uint16 { return x }
func p3_id_uint32(x uint32) uint32 { return x }
func p3_id_uint8(x uint8) uint8 { return x }
func p3_main() {
	p3_run("t0", func() {
		var v13 int
		_ = v13
		var v14 uint8 = 5
		_ = v14
		v15 := func() uint16 {
			if false {
				return 10
			}
			return (p3_id_uint16(0) << 6)
		}()
		_ = v15
		var any16 any = any([]float64{float64(7.0), float64(1.5), float64(1.5)})
		_ = any16
		var iv17 p3_Getter = p3_Getter(p3_N0(p3_id_uint(1)))
		_ = iv17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		any16 = any16
		v14++
		if (ok18 && true) {
			panic("日本語")
		}
		iv17 = iv17
		any16 = any16
		v13++
		var v20 [3]string = [3]string{"-3", "\xff\xfe", "ab cd ef"}
		_ = v20
		v21, err22 := p3_g2()
		if err22 != nil {
			fmt.Println("error:", err22)
		}
		_ = v21
	})
	p3_run("t1", func() {
		var v23 error
		_ = v23
		v24 := func() int {
			if ((false && false) || (v23 != nil)) {
				return (-7)
			}
			return 100
		}()
		_ = v24
		v25 := [4]p3_N0{p3_N0((-9223372036854775807)), p3_N0(3)}
		_ = v25
		var any26 any = any(int16((-32768)))
		_ = any26
		var iv27 p3_Summer = p3_Summer(&p3_S1{F0: -2.25, F1: p3_N0((-1)), F2: (-1), p3_N0: p3_N0((-18))})
		_ = iv27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		if (any26 == any26) {
			panic(true)
		}
		fmt.Println(((100 | p3_id_int8(3)) | 2))
		fmt.Print(v25, "\n")
		if ok28 {
			var v30 [4][]int64
			_ = v30
		}
		if any26.(bool) {
			cnt32 := 0
			fn31 := func(d int) int {
				cnt32 += d
				return cnt32
			}
			a33 := fn31(1)
			a34 := fn31(-1)
			fmt.Println("closure", a33, a34, cnt32)
		} else {
			var v35 string = strconv.Itoa(9223372036854775806)
			_ = v35
		}
		if func() bool { v, _ := any26.(bool); return v }() {
		} else {
			v25 = func() [4]p3_N0 {
				if (3 > p3_id_int((-9223372036854775807))) {
					return v25
				}
				return func() [4]p3_N0 { v, _ := any26.([4]p3_N0); return v }()
			}()
		}
		switch x36 := iv27.(type) {
		case p3_Getter:
			fmt.Println("is p3_Getter")
			_ = x36
		case nil:
			fmt.Println("nil", x36)
		default:
			fmt.Printf("other %T\n", x36)
		}
		L37:
		for c38 := 1; ; c38-- {
			if c38 <= 0 {
				break
			}
			fmt.Println(err29)
			v25 = v25
			var v39 uint64 = 2
			_ = v39
			if true {
				continue L37
			}
		}
		var v40 p3_N0 = func() p3_N0 { v, _ := any26.(p3_N0); return v }()
		_ = v40
		err29 = any26.(error)
	})
}

// seed 4
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p4_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p4_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p4_N0 uint8
func (n p4_N0) Get() int { return int(n) * 2 }
func (n *p4_N0) Inc(d int) { *n += p4_N0(d) }
func (n p4_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p4_Err struct { Code int; Msg string }
func (e p4_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p4_S0 struct {
	F0 p4_N0
	F1 bool
	p4_N0
}
func (s p4_S0) Sum() int { return int(s.F0) + int(s.p4_N0) }
func (s *p4_S0) Set(v int) { s.F0 = p4_N0(v) }
type p4_S1 struct {
	F0 string
	p4_N0
}
func (s p4_S1) Sum() int { return len(s.F0) + int(s.p4_N0) }
func (s *p4_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p4_S2 struct {
	F0 int
	F1 int16
	p4_S0
}
func (s p4_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p4_S2) Set(v int) { s.F0 = int(v) }
type p4_S3 struct {
	F0 string
	F1 []uint
	*p4_S1
}
func (s p4_S3) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p4_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p4_Getter interface { Get() int }
type p4_Summer interface { Sum() int }
type p4_SumSetter interface {
	p4_Summer
	Set(int)
}
func p4_f0() error {
	v1 := map[bool]int{false: 1}
	_ = v1
	var v2 float64 = (1e-7 - func() float64 {
		if (v1 == nil) {
			return (float64(7.0) + p4_id_float64(float64(0.1)))
		}
		return (1e10 + p4_id_float64(0.0))
	}())
	_ = v2
	return func() error {
	if false {
		return error(p4_Err{})
	}
	return error(p4_Err{})
}()
}
func p4_f1() int {
	v3 := (("a\tb" + "日本語") + string([]uint8(nil)))[2:]
	_ = v3
	return strings.Count(((v3 + v3) + v3), "")
}
func p4_f2(a0 map[string]string, a1 p4_S3, a2 int8) p4_N0 {
	var v4 uint
	_ = v4
	v5 := map[int]bool{3: false}
	_ = v5
	var v6 int64 = (-9223372036854775808)
	_ = v6
	return p4_N0(10)
}
func p4_g0(a0 float64, a1 map[uint16]int32, a2 p4_SumSetter) (int, error) {
	n9 := 0
	for range a1 {
		n9++
	}
	fmt.Println("len", n9)
	for k7 := range a1 {
		_ = k7
	}
	if (0 > p4_id_int8(3)) {
		return int(0), p4_Err{2, "bad"}
	}
	return a2.Sum(), nil
}
func p4_g1(a0 [4]float32, a1 uint64, a2 uint) {
	var v10 string = strings.Repeat(string(make([]int32, 4, 6))[2:], 2)
	_ = v10
	for k11, e12 := range a0 {
		_, _ = k11, e12
		a2--
		L13:
		for i14 := 0; i14 < 2; i14++ {
			_, _ = p4_g0(float64(int64(p4_id_int16(5))), map[uint16]int32{0: 10, 2: (-2), 65534: (-2147483648), 5: 10}, p4_SumSetter(&p4_S0{F0: p4_N0(255), F1: false}))
			a0 = [4]float32{e12, e12}
			if false {
				continue L13
			}
		}
		_, _ = p4_g0(((0.1 - p4_id_float64(-0.5)) / (7.0 - p4_id_float64(0.1))), map[uint16]int32(nil), p4_SumSetter(&p4_S0{F0: p4_N0(165), p4_N0: p4_N0(1)}))
	}
	L15:
	for i16 := 0; i16 < 0; i16++ {
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		switch strings.Count(fmt.Sprintf("%#v", uint16(0)), "") {
		case (-8595410622033521357), (-7):
			cnt18 := 0
			fn17 := func(d int) int {
				cnt18 += d
				return cnt18
			}
			a19 := fn17(1)
			a20 := fn17(3)
			fmt.Println("closure", a19, a20, cnt18)
			fmt.Println("case", "12")
		case (-1):
			a0 = a0
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		var v21 map[string]map[string]uint = map[string]map[string]uint{"\u00e9t\u00e9": map[string]uint{"a": 17133416651585729720}, "héllo": map[string]uint{"true": 0, "\u00e9t\u00e9": 1, "a\tb": 100}}
		_ = v21
		if true {
			continue L15
		}
	}
	_, _ = p4_g0(((0.0 * p4_id_float64(float64(0.1))) + (-0.5 + p4_id_float64(7.0))), map[uint16]int32{65534: (-2)}, p4_SumSetter(nil))
	var v22 float32 = 3.0
	_ = v22
}
func p4_id_float64(x float64) float64 { return x }
func p4_id_int(x int) int { return x }
func p4_id_int16(x int16) int16 { return x }
func p4_id_int32(x int32) int32 { return x }
func p4_id_int64(x int64) int64 { return x }
func p4_id_int8(x int8) int8 { return x }
func p4_id_uint(x uint) uint { return x }
func p4_id_uint32(x uint32) uint32 { return x }
func p4_id_uint64(x uint64) uint64 { return x }
func p4_id_uint8(x uint8) uint8 { return x }
func p4_main() {
	p4_run("t0", func() {
		var v23 uint16
		_ = v23
		v24 := func() uint8 {
			if (p4_S1{p4_N0: p4_N0(254)} == p4_S1{F0: "\u00e9t\u00e9", p4_N0: p4_N0(254)}) {
				return func() uint8 {
			if strings.HasPrefix("x\x00y", "a") {
				return (2 + p4_id_uint8(10))
			}
			return (-p4_id_uint8(254))
		}()
			}
			return 0
		}()
		_ = v24
		var any25 any = any((p4_id_int32((-1)) >> 5))
		_ = any25
		var iv26 p4_SumSetter = p4_SumSetter(&p4_S3{F0: "", F1: make([]uint, 4, 7)})
		_ = iv26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		any25 = any(map[string]float64{"€": float64(3.0)})
		v24 = 1
		var v29 error = error(p4_Err{Code: 9223372036854775806, Msg: "a\tb"})
		_ = v29
		switch x30 := any25.(type) {
		case *p4_S0:
			fmt.Println("is *p4_S0", x30)
		case p4_SumSetter:
			fmt.Println("is p4_SumSetter")
			_ = x30
		case *p4_S1:
			fmt.Println("is *p4_S1", x30)
		default:
			fmt.Printf("other %T\n", x30)
		}
		v31 := func() int32 { v, _ := any25.(int32); return v }()
		_ = v31
	})
	p4_run("t1", func() {
		var v32 uint64 = (1 * uint64(int32(p4_id_int32(3))))
		_ = v32
		var v33 any = any(p4_N0(5))
		_ = v33
		v34 := [4][2]bool{[2]bool{}, [2]bool{true, true}}
		_ = v34
		var v35 p4_N0
		_ = v35
		var any36 any = any(make(map[uint16]uint32))
		_ = any36
		var iv37 p4_SumSetter = p4_SumSetter(&p4_S1{F0: "a\tb", p4_N0: p4_N0(0)})
		_ = iv37
		ok38 := false
		_ = ok38
		var err39 error
		_ = err39
		v32 = ((p4_id_uint64(0) >> 7) % func() uint64 { v, _ := v33.(uint64); return v }())
		var wg41 sync.WaitGroup
		var mu42 sync.Mutex
		acc43 := 0
		for i := 0; i < 4; i++ {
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
		for c44 := 1; ; c44-- {
			if c44 <= 0 {
				break
			}
			cnt46 := 0
			fn45 := func(d int) int {
				cnt46 += d
				return cnt46
			}
			a47 := fn45(1)
			a48 := fn45(-2)
			fmt.Println("closure", a47, a48, cnt46)
			cnt50 := 0
			fn49 := func(d int) int {
				cnt50 += d
				return cnt50
			}
			a51 := fn49(1)
			a52 := fn49(-2)
			fmt.Println("closure", a51, a52, cnt50)
			cnt46 = ((+cnt50) &^ len([]int{}))
			cnt50, cnt50 = cnt50, cnt50
		}
		iv37.Set((+p4_id_int((-2))))
		fmt.Println("sum", iv37.Sum())
		var v53 uint = (-p4_id_uint(7))
		_ = v53
	})
}

// seed 5
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p5_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p5_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p5_N0 uint8
func (n p5_N0) Get() int { return int(n) * 9 }
func (n *p5_N0) Inc(d int) { *n += p5_N0(d) }
func (n p5_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p5_N1 int
func (n p5_N1) Get() int { return int(n) * 8 }
func (n *p5_N1) Inc(d int) { *n += p5_N1(d) }
func (n p5_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p5_Err struct { Code int; Msg string }
func (e p5_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p5_S0 struct {
	F0 uint
	F1 float64
	F2 map[uint16]uint16
	p5_N0
}
func (s p5_S0) Sum() int { return int(s.F0) + len(s.F2) }
func (s *p5_S0) Set(v int) { s.F0 = uint(v) }
type p5_S1 struct {
	F0 bool
	p5_N0
}
func (s p5_S1) Sum() int { return int(s.p5_N0) }
func (s *p5_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p5_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p5_Getter interface { Get() int }
type p5_Summer interface { Sum() int }
type p5_SumSetter interface {
	p5_Summer
	Set(int)
}
func p5_f0(a0 int) uint8 {
	v1 := map[int8]uint8{0: 7}
	_ = v1
	return func() uint8 {
	if func() bool {
	if !false {
		return false
	}
	return (false && true)
}() {
		return func() uint8 {
	if strings.HasPrefix(`raw\n`, "a") {
		return (1 | p5_id_uint8(100))
	}
	return 0
}()
	}
	return (1 ^ v1[(-7)])
}()
}
func p5_f1(a0 error, a1 string) int16 {
	v2 := [3]uint{}
	_ = v2
	return (-32768)
}
func p5_f2() [3]uint32 {
	v3 := (((0 % p5_id_uint64(0)) &^ (-p5_id_uint64(18446744073709551614))) * 1)
	_ = v3
	v4 := ((1 * (0 - p5_id_uint(0))) ^ (-(18446744073709551614 &^ p5_id_uint(5))))
	_ = v4
	var v5 p5_S0
	_ = v5
	return [3]uint32{0, 0, 1227195072}
}
func p5_f3() int64 {
	v6 := fmt.Sprintf("%#v", fmt.Sprintf("%#v", p5_S0{F0: 18446744073709551614, F1: 1e-7}))
	_ = v6
	var v7 [3]p5_N0
	_ = v7
	return ((-1) * p5_id_int64((-7)))
}
func p5_g0(a0 p5_N1, a1 p5_Summer, a2 []float32) (error, error) {
	a0 ^= ((a0 / p5_N1(1)) % a0)
	switch x8 := a1.(type) {
	case p5_SumSetter:
		fmt.Println("is p5_SumSetter", x8)
	case *p5_S1:
		fmt.Println("is *p5_S1", x8)
	default:
		fmt.Printf("other %T\n", x8)
	}
	v9 := any(func() bool {
		if false {
			return (a2 != nil)
		}
		return false
	}())
	_ = v9
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
	if (false || false) {
		return nil, p5_Err{8, "bad"}
	}
	return error(p5_Err{Code: 1, Msg: "true"}), nil
}
func p5_g1(a0 int64, a1 []bool, a2 map[uint16]uint32) (map[int8]int8, error) {
	if a1[p5_id_int(3462716785928939396)] {
		panic(errors.New("日本語"))
	}
	var v10 []uint16
	_ = v10
	fmt.Println(int(9223372036854775806))
	if true {
		return map[int8]int8(nil), p5_Err{8, "bad"}
	}
	return func() map[int8]int8 {
	if (true && false) {
		return map[int8]int8{}
	}
	return map[int8]int8(nil)
}(), nil
}
func p5_g2(a0 [1]int, a1 int8, a2 map[string]float32) {
	if false {
		var v11 uint = 0
		_ = v11
	}
	fmt.Printf("%T %x %v\n", a0, a1, a2)
}
func p5_id_float64(x float64) float64 { return x }
func p5_id_int(x int) int { return x }
func p5_id_int16(x int16) int16 { return x }
func p5_id_int64(x int64) int64 { return x }
func p5_id_int8(x int8) int8 { return x }
func p5_id_string(x string) string { return x }
func p5_id_uint(x uint) uint { return x }
func p5_id_uint32(x uint32) uint32 { return x }
func p5_id_uint64(x uint64) uint64 { return x }
func p5_id_uint8(x uint8) uint8 { return x }
func p5_main() {
	p5_run("t0", func() {
		var v12 p5_N1 = ((+p5_N1(p5_id_uint64(1))) * p5_N1(2))
		_ = v12
		var v13 int = int(((-1) * p5_id_int16(5)))
		_ = v13
		var v14 int64 = p5_f3()
		_ = v14
		v15 := v13
		_ = v15
		var any16 any = any((p5_id_uint32(10) << 67))
		_ = any16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		fmt.Print(v12, "\n")
		v13 = (v13 ^ strings.Count("héllo", ""))
		fmt.Println((((-1) / p5_id_int8((-128))) * (-97)))
		fmt.Println(map[uint16]int32(nil))
		switch x19 := any16.(type) {
		case p5_N0:
			fmt.Println("is p5_N0", x19)
		case *p5_S1:
			fmt.Println("is *p5_S1", x19)
		default:
			fmt.Printf("other %T\n", x19)
		}
	})
	p5_run("t1", func() {
		v20 := map[uint16][]uint(nil)
		_ = v20
		v21 := p5_S1{F0: false}
		_ = v21
		var any22 any = any(int8(p5_id_uint(2)))
		_ = any22
		var iv23 p5_Summer = p5_Summer(&p5_S1{p5_N0: p5_N0(1)})
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		switch fmt.Sprint(map[string]uint8(nil)) {
		case "12", `raw\n`:
			if false {
				err25 = error(p5_Err{Code: 2, Msg: "12"})
				fmt.Println(any22)
			} else {
				v21.Set(3)
			}
			n28 := 0
			for range v20 {
				n28++
			}
			fmt.Println("len", n28)
			for k26 := range v20 {
				_ = k26
			}
			fmt.Println("case", "true")
			fallthrough
		default:
			fmt.Println("default")
		}
		v21.F0, ok24 = ok24, v21.F0
		for i29 := 0; i29 < 4; i29++ {
			delete(v20, 0)
			var v30 p5_S0
			_ = v30
			n33 := 0
			for range v20 {
				n33++
			}
			fmt.Println("len", n33)
			for k31 := range v20 {
				_ = k31
			}
			fmt.Println(i29, err25, any22)
		}
		v34 := map[int8][2]bool{}
		_ = v34
	})
	p5_run("t2", func() {
		v35 := ((2757 * ((-32767) | p5_id_int16(5))) | (10 % p5_id_int16(25250)))
		_ = v35
		v36 := ((float64(-0.5) + (-p5_id_float64(0.0))) / float64(p5_id_uint32(2)))
		_ = v36
		var v37 int = 0
		_ = v37
		v38 := (2759224330627109208 - (p5_id_uint(2) >> (3 % p5_id_uint32(1610564740))))
		_ = v38
		var any39 any = any(p5_f3())
		_ = any39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		ok40 = (func() uint64 { v, _ := any39.(uint64); return v }() == 0)
		fmt.Println(string([]int32{2, 2}))
		var v42 map[int8]uint32
		_ = v42
		v42 = v42
		for c43 := 1; ; c43-- {
			if c43 <= 0 {
				break
			}
			if (ok40 && (any39 == any39)) {
				cnt45 := 0
				fn44 := func(d int) int {
					cnt45 += d
					return cnt45
				}
				a46 := fn44(1)
				a47 := fn44(-3)
				fmt.Println("closure", a46, a47, cnt45)
			}
			var v48 [3]p5_S0 = [3]p5_S0{p5_S0{F0: 0, F1: float64(-0.5), F2: map[uint16]uint16{2: 2, 8: 10, 7: 0, 65534: 35105}, p5_N0: p5_N0(100)}, p5_S0{F2: map[uint16]uint16(nil), p5_N0: p5_N0(0)}}
			_ = v48
		}
	})
}

// seed 6
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p6_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p6_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p6_N0 string
func (n p6_N0) Get() int { return len(n) * 5 }
func (n *p6_N0) Inc(d int) { *n += p6_N0(fmt.Sprint(d)) }
func (n p6_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p6_Err struct { Code int; Msg string }
func (e p6_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p6_S0 struct {
	F0 float64
}
func (s p6_S0) Sum() int { return 0 }
func (s *p6_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p6_S1 struct {
	F0 [3]uint8
	F1 [4]int32
	p6_S0
}
func (s p6_S1) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p6_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p6_Getter interface { Get() int }
type p6_Summer interface { Sum() int }
type p6_SumSetter interface {
	p6_Summer
	Set(int)
}
func p6_f0(a0 int16, a1 int, a2 map[uint16]uint8) [3]int8 {
	v1 := map[int8]p6_N0{(-128): p6_N0("\xff\xfe"), (-15): p6_N0("x\x00y"), (-1): p6_N0("ab cd ef")}
	_ = v1
	return [3]int8{0}
}
func p6_g0(a0 string) ([]string, error) {
	if func() bool {
		if (false && false) {
			return (p6_S1{F1: [4]int32{10, 7, (-2147483648)}, p6_S0: p6_S0{F0: -0.5}} != p6_S1{F0: [3]uint8{255, 0, 0}, F1: [4]int32{0, 0, (-2147483648)}})
		}
		return (7 != p6_id_uint64(0))
	}() {
		for i2 := 0; i2 < 0; i2++ {
			var v3 p6_N0
			_ = v3
		}
		L4:
		for c5 := 3; ; c5-- {
			if c5 <= 0 {
				break
			}
			defer fmt.Println("deferred arg", c5)
			defer func() {
				fmt.Println("deferred closure", c5)
			}()
			if strings.Contains(a0, "l") {
				panic(true)
			}
			a0 += "Go"
			if false {
				continue L4
			}
		}
		println(a0)
	} else {
		if true {
			fmt.Println((5 - (-p6_id_uint8(2))))
			a0 = "日本語"
		}
	}
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	switch (127 * p6_id_int8(4)) {
	case 5:
		if !true {
			a0 += a0
		} else {
		}
		a0 = fmt.Sprintf("%T", [3]uint16{0})
		fmt.Println("case", "hello")
	case 7:
		var v6 int32 = (-7)
		_ = v6
		fmt.Println("case", "日本語")
		fallthrough
	case 0, 1:
		var v7 uint32 = 5
		_ = v7
		fmt.Println("case", "a\tb")
		fallthrough
	default:
		fmt.Println("default")
	}
	switch (-p6_id_int8((-2))) {
	case 3, 7:
		if (p6_S0{} != p6_S0{F0: float64(0.1)}) {
			v8 := (p6_id_int16(32767) >> 49)
			_ = v8
		}
		fmt.Println("case", "hello")
		fallthrough
	case 127:
		fmt.Println("case", "héllo")
	default:
		fmt.Println("default")
	}
	if true {
		return []string(nil), p6_Err{4, "bad"}
	}
	return []string{}, nil
}
func p6_id_int(x int) int { return x }
func p6_id_int16(x int16) int16 { return x }
func p6_id_int32(x int32) int32 { return x }
func p6_id_int8(x int8) int8 { return x }
func p6_id_uint(x uint) uint { return x }
func p6_id_uint32(x uint32) uint32 { return x }
func p6_id_uint64(x uint64) uint64 { return x }
func p6_id_uint8(x uint8) uint8 { return x }
func p6_main() {
	p6_run("t0", func() {
		var v9 uint16 = 5
		_ = v9
		v10 := [4]p6_S0{p6_S0{}}
		_ = v10
		v11 := p6_SumSetter(nil)
		_ = v11
		var v12 p6_N0 = func() p6_N0 {
			if true {
				return p6_N0("\u00e9t\u00e9")
			}
			return p6_N0("日本語")
		}()
		_ = v12
		var any13 any = any([4]int64{(-366937711067290354), (-1), (-1)})
		_ = any13
		var iv14 p6_SumSetter = p6_SumSetter(&p6_S0{F0: float64(1e-7)})
		_ = iv14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		if true {
			var v17 uint64 = 0
			_ = v17
			switch x18 := v11.(type) {
			case p6_Getter:
				fmt.Println("is p6_Getter")
				_ = x18
			default:
				fmt.Printf("other %T\n", x18)
			}
		} else {
			_, _ = p6_g0(strconv.Itoa(((-9223372036854775807) * p6_id_int(9223372036854775806))))
			if false {
				panic("€")
			}
		}
		var wg20 sync.WaitGroup
		var mu21 sync.Mutex
		acc22 := 0
		for i := 0; i < 2; i++ {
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
		fmt.Println([3]int16{(-2), (-17)})
		if func() bool { v, _ := any13.(bool); return v }() {
			switch ((7 % p6_id_int8(0)) * (p6_id_int8(115) << 50)) {
			case 10, 126:
				fmt.Println(iv14, v9, ok15)
				fmt.Println("case", "a\tb")
			case 3:
				v11.Set(9223372036854775806)
				fmt.Println("sum", v11.Sum())
				mv23 := v12.Get
				fmt.Println("method value", mv23())
				fmt.Println("case", "hello")
			case 33:
				var v24 map[bool]int = map[bool]int{false: (-2537412703630676651), true: (-1)}
				_ = v24
				fmt.Println("case", "")
			}
			for i25 := 0; i25 < 2; i25++ {
				v26 := map[int][1]int32{3: [1]int32{}, 9223372036854775806: [1]int32{}, (-9223372036854775808): [1]int32{5}}
				_ = v26
			}
			var v27 int = strings.Count(fmt.Sprint(uint8(p6_id_uint32(10))), "")
			_ = v27
		}
		v9 = v9
		switch x28 := err16.(type) {
		case p6_SumSetter:
			fmt.Println("is p6_SumSetter", x28)
		default:
			fmt.Printf("other %T\n", x28)
		}
		for i29 := 0; i29 < 1; i29++ {
			for k30, e31 := range v10 {
				_, _ = k30, e31
				cnt33 := 0
				fn32 := func(d int) int {
					cnt33 += d
					return cnt33
				}
				a34 := fn32(1)
				a35 := fn32(-2)
				fmt.Println("closure", a34, a35, cnt33)
			}
			v11 = p6_SumSetter(&p6_S0{F0: -0.5})
		}
		if (iv14 == nil) {
			err16, err16 = err16, err16
			v36 := ((0 &^ p6_id_uint32(0)) / 1)
			_ = v36
			if (10 != (p6_id_uint64(100) << 2)) {
				defer func() {
					if r := recover(); r != nil {
						fmt.Println("recover:", r)
					}
				}()
				var v37 map[int]int = map[int]int{(-9223372036854775807): 9223372036854775807, 0: 1, 3: 0, 100: 1}
				_ = v37
				iv14.Set(iv14.Sum())
				fmt.Println("sum", iv14.Sum())
			}
		}
		any13 = any(func() p6_S1 { v, _ := any13.(p6_S1); return v }())
		cnt39 := 0
		fn38 := func(d int) int {
			cnt39 += d
			return cnt39
		}
		a40 := fn38(1)
		a41 := fn38(-2)
		fmt.Println("closure", a40, a41, cnt39)
		var v42 uint32 = 7
		_ = v42
	})
	p6_run("t1", func() {
		var v43 int8
		_ = v43
		v44 := make(map[string]int32)
		_ = v44
		var v45 []int = []int{9223372036854775807, 0, 10}
		_ = v45
		v46 := int(p6_id_uint(18446744073709551614))
		_ = v46
		var any47 any = any([1]int32{2147483646})
		_ = any47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		v43 = v43
		cnt51 := 0
		fn50 := func(d int) int {
			cnt51 += d
			return cnt51
		}
		a52 := fn50(1)
		a53 := fn50(-2)
		fmt.Println("closure", a52, a53, cnt51)
		v45 = []int{3, v46}
		fmt.Println(map[string]int8{"\u00e9t\u00e9": (-127), "x\x00y": 7, "日本語": 2})
	})
	p6_run("t2", func() {
		var v54 p6_N0
		_ = v54
		var v55 float32 = 1.5
		_ = v55
		var v56 p6_S1 = p6_S1{}
		_ = v56
		var any57 any = any(map[string]uint{"Go": 18446744073709551614, "a": 3, `raw\n`: 5})
		_ = any57
		var iv58 p6_Summer = p6_Summer(&p6_S0{})
		_ = iv58
		ok59 := false
		_ = ok59
		var err60 error
		_ = err60
		v55 = 7.0
		cnt62 := 0
		fn61 := func(d int) int {
			cnt62 += d
			return cnt62
		}
		a63 := fn61(1)
		a64 := fn61(-3)
		fmt.Println("closure", a63, a64, cnt62)
	})
	p6_run("t3", func() {
		v65 := p6_N0(strconv.Quote(strings.ToUpper("\u00e9t\u00e9")))
		_ = v65
		var v66 error = error(p6_Err{})
		_ = v66
		var v67 int = int(func() uint64 {
			if true {
				return 18446744073709551614
			}
			return (+p6_id_uint64(1))
		}())
		_ = v67
		var v68 map[string]uint32 = map[string]uint32{"\xff\xfe": 1}
		_ = v68
		var any69 any = any(uint8(155))
		_ = any69
		ok70 := false
		_ = ok70
		var err71 error
		_ = err71
		for k72, e73 := range v65 {
			_, _ = k72, e73
			v74 := any69.(p6_S0)
			_ = v74
			if (p6_S1{F0: [3]uint8{}} == any69.(p6_S1)) {
				v65 += func() p6_N0 {
					if !ok70 {
						return any69.(p6_N0)
					}
					return p6_N0("\xff\xfe")
				}()
				delete(v68, "hello")
			}
		}
		println(v65, ok70)
		_, _ = p6_g0(("\xff\xfe" + strings.Join(strings.Fields("a"), ",")))
		v75 := [4]float32{float32(-0.5), -2.25}
		_ = v75
		err71 = error(nil)
		v65 = (p6_N0("true") + v65)
		_, _ = p6_g0((string(rune(p6_id_int32(3))) + strings.Join(strings.Fields("hello"), ",")))
	})
}

// seed 7
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p7_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p7_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p7_N0 int32
func (n p7_N0) Get() int { return int(n) * 7 }
func (n *p7_N0) Inc(d int) { *n += p7_N0(d) }
func (n p7_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p7_N1 int
func (n p7_N1) Get() int { return int(n) * 2 }
func (n *p7_N1) Inc(d int) { *n += p7_N1(d) }
func (n p7_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p7_Err struct { Code int; Msg string }
func (e p7_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p7_S0 struct {
	F0 int16
}
func (s p7_S0) Sum() int { return int(s.F0) }
func (s *p7_S0) Set(v int) { s.F0 = int16(v) }
func (s p7_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p7_S1 struct {
	F0 int16
	p7_S0
}
func (s p7_S1) Sum() int { return int(s.F0) }
func (s *p7_S1) Set(v int) { s.F0 = int16(v) }
type p7_S2 struct {
	F0 int16
	*p7_S1
}
func (s p7_S2) Sum() int { return int(s.F0) }
func (s *p7_S2) Set(v int) { s.F0 = int16(v) }
func (s p7_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p7_S3 struct {
	F0 int16
	F1 p7_S2
	F2 map[string]uint8
	p7_S2
}
func (s p7_S3) Sum() int { return int(s.F0) + len(s.F2) }
func (s *p7_S3) Set(v int) { s.F0 = int16(v) }
type p7_Getter interface { Get() int }
type p7_Summer interface { Sum() int }
type p7_SumSetter interface {
	p7_Summer
	Set(int)
}
func p7_f0(a0 []string, a1 p7_N1, a2 uint16) [2]uint64 {
	v1 := map[string]int16{"true": 2}
	_ = v1
	var v2 p7_S2 = func() p7_S2 {
		if func() bool {
		if (a0 == nil) {
			return (true || false)
		}
		return (true && false)
	}() {
			return p7_S2{F0: 100, p7_S1: &p7_S1{F0: 32767, p7_S0: p7_S0{}}}
		}
		return p7_S2{F0: 100, p7_S1: &p7_S1{}}
	}()
	_ = v2
	var v3 float64
	_ = v3
	return [2]uint64{}
}
func p7_f1(a0 p7_S0, a1 map[bool]uint32) string {
	v4 := (func() float64 {
		if false {
			return (float64(123.456) - p7_id_float64(0.0))
		}
		return (float64(0.1) + p7_id_float64(float64(3.0)))
	}() / float64((p7_id_uint32(0) >> 44)))
	_ = v4
	var v5 [3]string = [3]string{}
	_ = v5
	var v6 uint8 = 0
	_ = v6
	return "héllo"
}
func p7_g0(a0 p7_N0) (p7_S0, error) {
	fmt.Println(a0)
	a0 = a0
	v7 := map[uint16][]int64{}
	_ = v7
	v7[0] = func() []int64 {
		if (false == p7_id_bool(true)) {
			return append(make([]int64, 1, 2), 0)
		}
		return append(make([]int64, 1, 3), (-9223372036854775807))
	}()
	if (false || true) {
		return p7_S0{}, p7_Err{3, "bad"}
	}
	return p7_S0{F0: 8}, nil
}
func p7_g1(a0 int, a1 uint16, a2 uint8) {
	if false {
		panic("日本語")
	}
}
func p7_id_bool(x bool) bool { return x }
func p7_id_float32(x float32) float32 { return x }
func p7_id_float64(x float64) float64 { return x }
func p7_id_int(x int) int { return x }
func p7_id_int64(x int64) int64 { return x }
func p7_id_int8(x int8) int8 { return x }
func p7_id_p7_N0(x p7_N0) p7_N0 { return x }
func p7_id_uint16(x uint16) uint16 { return x }
func p7_id_uint32(x uint32) uint32 { return x }
func p7_id_uint64(x uint64) uint64 { return x }
func p7_id_uint8(x uint8) uint8 { return x }
func p7_main() {
	p7_run("t0", func() {
		var v8 [1]float64
		_ = v8
		v9 := (func() float32 {
			if (p7_S2{F0: 2, p7_S1: &p7_S1{F0: (-1), p7_S0: p7_S0{F0: (-1)}}} == p7_S2{F0: 2, p7_S1: &p7_S1{F0: 0, p7_S0: p7_S0{F0: (-1)}}}) {
				return (float32(-2.25) / p7_id_float32(1.5))
			}
			return (float32(1e10) - p7_id_float32(float32(1e-7)))
		}() * ((-p7_id_float32(float32(123.456))) * (float32(-0.5) / p7_id_float32(-0.5))))
		_ = v9
		var v10 uint8 = (("Go"[p7_id_int(1)] & (0 ^ p7_id_uint8(0))) * 2)
		_ = v10
		var any11 any = any(p7_N0((-1)))
		_ = any11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		fmt.Println(((5 * p7_id_uint64(5)) &^ uint64(p7_id_uint64(5))))
		for i14 := 0; i14 < 3; i14++ {
			for k15, e16 := range v8 {
				_, _ = k15, e16
				var v17 [1][]float64 = func() [1][]float64 {
					if ok12 {
						return [1][]float64{[]float64{e16, e16}}
					}
					return [1][]float64{[]float64(nil)}
				}()
				_ = v17
				v18, err19 := p7_g0(p7_N0(((-5547857714000935106) ^ p7_id_int64(10))))
				if err19 != nil {
					fmt.Println("error:", err19)
				}
				_ = v18
				_, _ = p7_g0(p7_N0((-1)))
			}
		}
		cnt21 := 0
		fn20 := func(d int) int {
			cnt21 += d
			return cnt21
		}
		a22 := fn20(1)
		a23 := fn20(-2)
		fmt.Println("closure", a22, a23, cnt21)
		for i24 := 0; i24 < 0; i24++ {
			err13 = any11.(error)
			fmt.Println(ok12)
			fmt.Println(i24, any11)
		}
	})
	p7_run("t1", func() {
		var v25 uint8 = (1 - uint8((-p7_id_uint16(100))))
		_ = v25
		var v26 int32 = int32(p7_id_uint16(5))
		_ = v26
		var v27 p7_SumSetter = p7_SumSetter(&p7_S3{F0: (-1), F2: map[string]uint8{}, p7_S2: p7_S2{F0: 8697, p7_S1: &p7_S1{F0: 1, p7_S0: p7_S0{F0: (-1)}}}})
		_ = v27
		var v28 string = "a"
		_ = v28
		var v29 [3][]uint64 = [3][]uint64{}
		_ = v29
		var any30 any = any((16405314385673598418 ^ p7_id_uint64(1)))
		_ = any30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		_, _ = p7_g0(p7_N0(1))
		ok31 = strings.Contains(strings.Join(strings.Fields(v28), ","), "l")
		switch strings.TrimSpace(any30.(string)) {
		case "12", "héllo":
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
		var wg34 sync.WaitGroup
		var mu35 sync.Mutex
		acc36 := 0
		for i := 0; i < 3; i++ {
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
		fmt.Println(v29, v25, ok31)
	})
	p7_run("t2", func() {
		var v37 bool = true
		_ = v37
		var v38 map[int]int16 = map[int]int16{(-2): 2, 6013976695893503983: (-1), 5: (-7), 10: 100}
		_ = v38
		var v39 p7_S3
		_ = v39
		var v40 p7_N1 = p7_N1(100)
		_ = v40
		var v41 map[string][3]uint32 = map[string][3]uint32{"a\tb": [3]uint32{4294967295}}
		_ = v41
		var any42 any = any(float32(1e-7))
		_ = any42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		v45 := map[string]map[int8]uint64(nil)
		_ = v45
		ch46 := make(chan int)
		go func() {
			defer close(ch46)
			for i := 0; i < 1; i++ {
				ch46 <- (-9223372036854775808)
			}
		}()
		for x47 := range ch46 {
			fmt.Println("recv", x47)
		}
		var v48 int8 = 10
		_ = v48
		ch49 := make(chan string)
		go func() {
			defer close(ch49)
			for i := 0; i < 1; i++ {
				ch49 <- "ab cd ef"
			}
		}()
		for x50 := range ch49 {
			fmt.Println("recv", x50)
		}
	})
	p7_run("t3", func() {
		var v51 float64 = (float64(((-2) * p7_id_int8((-2)))) + (-(float64(-0.5) * p7_id_float64(float64(-2.25)))))
		_ = v51
		v52 := make(map[uint16]p7_S2)
		_ = v52
		v53 := p7_S3{F0: (-32768), F1: p7_S2{p7_S1: &p7_S1{}}, F2: map[string]uint8(nil)}
		_ = v53
		var any54 any = any((p7_id_p7_N0(p7_N0(100)) >> 0))
		_ = any54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		fmt.Println(uint8(3))
		fmt.Println(ok55, err56, ok55)
		n59 := 0
		for range v52 {
			n59++
		}
		fmt.Println("len", n59)
		for k57 := range v52 {
			_ = k57
		}
		v51, v51 = v51, v51
	})
	p7_run("t4", func() {
		var v60 int16 = 2
		_ = v60
		var v61 p7_N0
		_ = v61
		var v62 [4][]int = [4][]int{make([]int, 3, 5), make([]int, 1, 1), []int{(-6574930634214026977), 10}, []int{9223372036854775807, 5}}
		_ = v62
		var v63 [4]int8 = func() [4]int8 {
			if (strings.HasPrefix("€", "a") && (float64(123.456) != p7_id_float64(float64(1e-7)))) {
				return [4]int8{}
			}
			return [4]int8{100, 5}
		}()
		_ = v63
		v64 := p7_S3{}
		_ = v64
		var any65 any = any([4]int64{(-9223372036854775808), 1})
		_ = any65
		var iv66 p7_Getter = p7_Getter(func() *p7_N0 { v := p7_N0(0); return &v }())
		_ = iv66
		ok67 := false
		_ = ok67
		var err68 error
		_ = err68
		if ((p7_id_uint64(0) << 7) >= (^p7_id_uint64(3))) {
			cnt70 := 0
			fn69 := func(d int) int {
				cnt70 += d
				return cnt70
			}
			a71 := fn69(1)
			a72 := fn69(-1)
			fmt.Println("closure", a71, a72, cnt70)
			switch x73 := iv66.(type) {
			case p7_Getter:
				fmt.Println("is p7_Getter")
				_ = x73
			case *p7_N1:
				fmt.Println("is *p7_N1")
				_ = x73
			case *p7_N0:
				fmt.Println("is *p7_N0")
				_ = x73
			default:
				fmt.Printf("other %T\n", x73)
			}
			v74 := ((any65.(uint16) | 10) * 0)
			_ = v74
		} else {
			if true {
				v75 := func() p7_S1 {
					if ok67 {
						return p7_S1{F0: 2}
					}
					return p7_S1{}
				}()
				_ = v75
			}
		}
		switch (2 / (p7_id_int8(3) >> 5)) {
		case 0:
			fmt.Println("case", "hello")
		case 126:
			v60 = (v60 + (-1))
			fmt.Println("case", "a\tb")
			fallthrough
		case 1:
			fmt.Println("case", "\xff\xfe")
		default:
			fmt.Println("default")
		}
		var v76 p7_S0 = p7_S0{F0: (-7)}
		_ = v76
		fmt.Println(v60, ok67, v76)
		fmt.Println(v61, ok67)
		cnt78 := 0
		fn77 := func(d int) int {
			cnt78 += d
			return cnt78
		}
		a79 := fn77(1)
		a80 := fn77(2)
		fmt.Println("closure", a79, a80, cnt78)
		v64.p7_S1 = &p7_S1{F0: (-7), p7_S0: p7_S0{F0: (-32767)}}
		v64.Set(v76.Sum())
		v61, v61 = v61, v61
		cnt82 := 0
		fn81 := func(d int) int {
			cnt82 += d
			return cnt82
		}
		a83 := fn81(1)
		a84 := fn81(2)
		fmt.Println("closure", a83, a84, cnt82)
		any65 = func() any {
			if true {
				return any65.(any)
			}
			return any(int64(3))
		}()
		v85 := (v76 == v76)
		_ = v85
	})
}

// seed 8
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p8_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p8_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p8_N0 uint8
func (n p8_N0) Get() int { return int(n) * 7 }
func (n *p8_N0) Inc(d int) { *n += p8_N0(d) }
func (n p8_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p8_Err struct { Code int; Msg string }
func (e p8_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p8_S0 struct {
	F0 [1]float32
	p8_N0
}
func (s p8_S0) Sum() int { return len(s.F0) + int(s.p8_N0) }
func (s *p8_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p8_S1 struct {
	F0 uint8
	F1 map[uint16]uint16
}
func (s p8_S1) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p8_S1) Set(v int) { s.F0 = uint8(v) }
type p8_Getter interface { Get() int }
type p8_Summer interface { Sum() int }
type p8_SumSetter interface {
	p8_Summer
	Set(int)
}
func p8_f0(a0 any, a1 [3]int16, a2 bool) int8 {
	v1 := ((p8_id_int16(1) >> 36) >> 5)
	_ = v1
	v2 := func() int64 {
		if a2 {
			return (-p8_id_int64(2))
		}
		return 3
	}()
	_ = v2
	return func() int8 {
	if (p8_N0(7) == p8_id_p8_N0(p8_N0(3))) {
		return (-14)
	}
	return ((+p8_id_int8(2)) - (p8_id_int8(1) >> 46))
}()
}
func p8_f1() float32 {
	v3 := p8_N0(p8_id_int32((-7)))
	_ = v3
	return (float32(0.1) * float32((p8_id_uint32(3632325251) << 62)))
}
func p8_f2(a0 float64, a1 [3]int32) p8_S1 {
	var v4 float32 = p8_f1()
	_ = v4
	v5 := uint16(p8_id_int32(3))
	_ = v5
	return p8_S1{}
}
func p8_f3() [2]uint8 {
	v6 := int((2 + int64(p8_id_uint64(0))))
	_ = v6
	var v7 error
	_ = v7
	return [2]uint8{254, 190}
}
func p8_g0(a0 float64) {
	if ((18446744073709551615 * p8_id_uint64(0)) > (5 * p8_id_uint64(1))) {
		switch "€" {
		case "a\tb", "\xff\xfe":
			fmt.Println(a0, a0)
			fmt.Println("case", "€")
			fallthrough
		default:
			fmt.Println("default")
		}
		cnt9 := 0
		fn8 := func(d int) int {
			cnt9 += d
			return cnt9
		}
		a10 := fn8(1)
		a11 := fn8(1)
		fmt.Println("closure", a10, a11, cnt9)
		fmt.Println(cnt9, a0, cnt9)
	}
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
}
func p8_g1(a0 p8_S1, a1 p8_N0) (map[uint16]int16, error) {
	if ("-3" != p8_id_string(`raw\n`)) {
		panic(fmt.Errorf("wrapped: %w", p8_Err{1, "x"}))
	}
	a0.F0 += (uint8(p8_id_int32(3)) &^ 0)
	if true {
		return map[uint16]int16(nil), p8_Err{6, "bad"}
	}
	return map[uint16]int16{}, nil
}
func p8_id_float64(x float64) float64 { return x }
func p8_id_int(x int) int { return x }
func p8_id_int16(x int16) int16 { return x }
func p8_id_int32(x int32) int32 { return x }
func p8_id_int64(x int64) int64 { return x }
func p8_id_int8(x int8) int8 { return x }
func p8_id_p8_N0(x p8_N0) p8_N0 { return x }
func p8_id_string(x string) string { return x }
func p8_id_uint(x uint) uint { return x }
func p8_id_uint32(x uint32) uint32 { return x }
func p8_id_uint64(x uint64) uint64 { return x }
func p8_id_uint8(x uint8) uint8 { return x }
func p8_main() {
	p8_run("t0", func() {
		var v12 int
		_ = v12
		v13 := [3]any{any([]uint64{0}), any(p8_S1{F0: 3})}
		_ = v13
		var any14 any = any(map[uint16]string{0: "日本語", 3: "\xff\xfe", 7: "\xff\xfe", 10: "€"})
		_ = any14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		var v17 int64
		_ = v17
		println(ok15, ok15)
		var v18 uint8 = 18
		_ = v18
		switch x19 := any14.(type) {
		case string:
			fmt.Println("is string", x19)
		case int:
			fmt.Println("is int", x19)
		default:
			fmt.Printf("other %T\n", x19)
		}
		v17 |= (-7)
		p8_g0(float64(p8_id_uint32(1)))
		L20:
		for c21 := 0; ; c21-- {
			if c21 <= 0 {
				break
			}
			_, _ = p8_g1(p8_S1{F1: map[uint16]uint16{65535: 7}}, func() p8_N0 {
				if strings.HasPrefix("\u00e9t\u00e9", "a") {
					return (p8_id_p8_N0(p8_N0(126)) >> v18)
				}
				return p8_N0(3)
			}())
			err16 = error(nil)
			switch x22 := err16.(type) {
			case p8_Err:
				fmt.Println("is p8_Err", x22)
			case p8_Getter:
				fmt.Println("is p8_Getter")
				_ = x22
			default:
				fmt.Printf("other %T\n", x22)
			}
			fmt.Println(err16, v17, c21)
			if false {
				continue L20
			}
		}
		v23 := strconv.Quote(func() string { v, _ := any14.(string); return v }())
		_ = v23
		for c24 := 1; ; c24-- {
			if c24 <= 0 {
				break
			}
			fmt.Println(v18, v23, c24)
		}
		p8_g0(((float64(1.5) - p8_id_float64(float64(-2.25))) / (1.5 / p8_id_float64(-0.5))))
		v12 = func() int {
			if strings.Contains(v23, "l") {
				return v12
			}
			return v12
		}()
	})
	p8_run("t1", func() {
		v25 := (p8_N0(2) * (p8_N0(100) - (p8_id_p8_N0(p8_N0(3)) >> 5)))
		_ = v25
		var v26 [2]map[int8]uint64 = [2]map[int8]uint64{map[int8]uint64{5: 1, (-1): 5, (-127): 0, (-7): 0}, map[int8]uint64{0: 100, 10: 4, 37: 7, (-7): 18446744073709551614}}
		_ = v26
		var any27 any = any((0.1 - p8_id_float64(-2.25)))
		_ = any27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		var wg31 sync.WaitGroup
		var mu32 sync.Mutex
		acc33 := 0
		for i := 0; i < 3; i++ {
			wg31.Add(1)
			go func(k int) {
				defer wg31.Done()
				mu32.Lock()
				acc33 += k * k
				mu32.Unlock()
			}(i)
		}
		wg31.Wait()
		fmt.Println("acc", acc33)
		res34 := make(chan string, 1)
		go func() { res34 <- ("héllo" + "Go") }()
		select {
		case v := <-res34:
			fmt.Println("select", v)
		}
		switch func() int { v, _ := any27.(int); return v }() {
		case (-1):
			fmt.Println("case", "\u00e9t\u00e9")
		case 0:
			ok28 = func() bool { v, _ := any27.(bool); return v }()
			fmt.Println("case", "\xff\xfe")
		case 9223372036854775807:
			if ok28 {
				if any27.(bool) {
					panic(p8_N0(3))
				}
				for i := 0; i < 2; i++ {
					defer func(k int) { fmt.Println("defer loop", k) }(i)
				}
			} else {
				any27 = any(any27.([1]uint32))
			}
			fmt.Println("case", "\xff\xfe")
			fallthrough
		default:
			fmt.Println("default")
		}
		v35 := ((-7) &^ int8((18446744073709551615 - p8_id_uint(0))))
		_ = v35
		var v36 int8 = ((-2) + p8_id_int8((-7)))
		_ = v36
		v37 := p8_S1{F0: 0, F1: map[uint16]uint16(nil)}
		_ = v37
		v26 = v26
	})
	p8_run("t2", func() {
		var v38 uint32 = 0
		_ = v38
		v39 := map[uint16][]int{65534: make([]int, 2, 3), 1: make([]int, 0, 1)}
		_ = v39
		var any40 any = any(p8_S0{F0: [1]float32{7.0}, p8_N0: p8_N0(7)})
		_ = any40
		var iv41 p8_Getter = p8_Getter(nil)
		_ = iv41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		v44 := (p8_N0(0) * p8_id_p8_N0(p8_N0(10)))
		_ = v44
		switch fmt.Sprint(map[uint16]uint8(nil)) {
		case "x\x00y", "a":
			if any40.(bool) {
				v44.Inc(2)
				fmt.Print(ok42, "\n")
			} else {
				iv41 = p8_Getter(func() *p8_N0 { v := p8_N0(2); return &v }())
			}
			fmt.Println("case", "€")
		case "日本語", "true":
			fmt.Println("case", "a")
		}
		fmt.Println(((v44 << 8) >> (p8_id_int(9223372036854775807) << 8)))
		cnt46 := 0
		fn45 := func(d int) int {
			cnt46 += d
			return cnt46
		}
		a47 := fn45(1)
		a48 := fn45(-3)
		fmt.Println("closure", a47, a48, cnt46)
		v38 = v38
		cnt50 := 0
		fn49 := func(d int) int {
			cnt50 += d
			return cnt50
		}
		a51 := fn49(1)
		a52 := fn49(2)
		fmt.Println("closure", a51, a52, cnt50)
	})
	p8_run("t3", func() {
		var v53 [2]int = [2]int{}
		_ = v53
		v54 := (v53[v53[p8_id_int(5)]] - 9223372036854775807)
		_ = v54
		var any55 any = any(p8_N0(1))
		_ = any55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		any55, any55 = any55, any55
		fmt.Printf("%x\n", v54)
		for c58 := 2; ; c58-- {
			if c58 <= 0 {
				break
			}
			switch x59 := err57.(type) {
			case p8_Summer:
				fmt.Println("is p8_Summer", x59)
			case nil:
				fmt.Println("nil", x59)
			default:
				fmt.Printf("other %T\n", x59)
			}
			if any55.(bool) {
				panic(-1)
			}
		}
		err57 = func() error {
			if ((-1) != p8_id_int8(100)) {
				return error(p8_Err{Code: 9223372036854775807, Msg: "Go"})
			}
			return error(p8_Err{Code: (-2), Msg: "hello"})
		}()
	})
}

// seed 9
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p9_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p9_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p9_N0 int64
func (n p9_N0) Get() int { return int(n) * 6 }
func (n *p9_N0) Inc(d int) { *n += p9_N0(d) }
func (n p9_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p9_N1 uint8
func (n p9_N1) Get() int { return int(n) * 3 }
func (n *p9_N1) Inc(d int) { *n += p9_N1(d) }
func (n p9_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p9_Err struct { Code int; Msg string }
func (e p9_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p9_S0 struct {
	F0 float32
	F1 p9_N0
	F2 int16
}
func (s p9_S0) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p9_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p9_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p9_S1 struct {
	F0 int
	F1 uint16
	p9_N0
}
func (s p9_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.p9_N0) }
func (s *p9_S1) Set(v int) { s.F0 = int(v) }
type p9_Getter interface { Get() int }
type p9_Summer interface { Sum() int }
type p9_SumSetter interface {
	p9_Summer
	Set(int)
}
func p9_f0(a0 [1]uint8, a1 []int, a2 map[int8]bool) int8 {
	var v1 [1]map[int]float64 = [1]map[int]float64{}
	_ = v1
	return ((-7) + p9_id_int8(0))
}
func p9_g0() (p9_N0, error) {
	v2 := (((p9_id_int16(1) >> 46) % 1) + (p9_id_int16(100) << (4294967295 % p9_id_uint32(0))))
	_ = v2
	v3 := p9_S0{F0: 0.1, F1: p9_N0(1)}
	_ = v3
	v3 = v3
	fmt.Printf("%5d %+v\n", v2, v3)
	if !true {
		return p9_N0(0), p9_Err{1, "bad"}
	}
	return ((p9_N0((-1)) - p9_id_p9_N0(p9_N0(0))) - p9_N0(7)), nil
}
func p9_g1(a0 p9_N0, a1 map[bool]uint64, a2 uint16) {
	v4 := (a0 << 10)
	_ = v4
}
func p9_g2(a0 p9_S0, a1 uint, a2 int) (p9_N1, error) {
	if (false && true) {
		return p9_N1(0), p9_Err{6, "bad"}
	}
	return p9_N1(0), nil
}
func p9_id_int(x int) int { return x }
func p9_id_int16(x int16) int16 { return x }
func p9_id_int32(x int32) int32 { return x }
func p9_id_int64(x int64) int64 { return x }
func p9_id_int8(x int8) int8 { return x }
func p9_id_p9_N0(x p9_N0) p9_N0 { return x }
func p9_id_p9_N1(x p9_N1) p9_N1 { return x }
func p9_id_uint32(x uint32) uint32 { return x }
func p9_id_uint8(x uint8) uint8 { return x }
func p9_main() {
	p9_run("t0", func() {
		var v5 [2]int32
		_ = v5
		v6 := p9_S0{F0: 0.1, F2: (-4)}
		_ = v6
		var v7 uint32
		_ = v7
		var v8 int32 = int32(((0 * p9_id_uint8(7)) + (10 - p9_id_uint8(0))))
		_ = v8
		v9 := (p9_N1(1) & p9_id_p9_N1(p9_N1(7)))
		_ = v9
		var any10 any = any((1 * p9_id_int32((-2147483648))))
		_ = any10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		if func() bool { v, _ := any10.(bool); return v }() {
			panic(true)
		}
		cnt14 := 0
		fn13 := func(d int) int {
			cnt14 += d
			return cnt14
		}
		a15 := fn13(1)
		a16 := fn13(-3)
		fmt.Println("closure", a15, a16, cnt14)
		if func() bool { v, _ := any10.(bool); return v }() {
			panic(true)
		}
		v8 = v8
		cnt18 := 0
		fn17 := func(d int) int {
			cnt18 += d
			return cnt18
		}
		a19 := fn17(1)
		a20 := fn17(-2)
		fmt.Println("closure", a19, a20, cnt18)
		v21 := func() [2][]int64 {
			if any10.(bool) {
				return [2][]int64{[]int64{5}}
			}
			return [2][]int64{}
		}()
		_ = v21
		fmt.Println(v21, err12)
		L22:
		for c23 := 2; ; c23-- {
			if c23 <= 0 {
				break
			}
			fmt.Printf("%x %v\n", v9, c23)
			for c24 := 0; ; c24-- {
				if c24 <= 0 {
					break
				}
				v9.Inc((-9223372036854775808))
			}
			if false {
				continue L22
			}
		}
		fmt.Printf("%o\n", cnt18)
	})
	p9_run("t1", func() {
		var v25 p9_Getter = p9_Getter(p9_S1{F0: 12, p9_N0: p9_N0((-9223372036854775807))})
		_ = v25
		v26 := (int(((-7) & p9_id_int32(2))) & v25.Get())
		_ = v26
		var v27 float64 = float64(1e10)
		_ = v27
		var v28 p9_N0 = p9_N0((-1))
		_ = v28
		var v29 map[int]p9_N1
		_ = v29
		var any30 any = any((p9_N1(5) * p9_id_p9_N1(p9_N1(250))))
		_ = any30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		v33, err34 := p9_g2(p9_S0{}, uint(p9_id_uint32(1)), strings.Count(("€" + "€"), "l"))
		if err34 != nil {
			fmt.Println("error:", err34)
		}
		_ = v33
		err32 = error(p9_Err{Msg: "ab cd ef"})
		fmt.Println(map[int8]int32{10: 10, (-127): (-1)})
		v25 = p9_Getter((v28 ^ p9_N0(100)))
		_, _ = p9_g0()
		var v35 int
		_ = v35
		if true {
			if (any30 == any([1]uint8{10})) {
				if true {
					panic("€")
				}
				v36 := map[string][3]int32{"日本語": [3]int32{}, "a": [3]int32{0, 0}}
				_ = v36
				fmt.Printf("%x %v\n", v33, err34)
			}
			if (!ok31 || (ok31 && ok31)) {
				v33.Inc((v26 % v26))
				ok31 = any30.(bool)
			}
			delete(v29, (-9223372036854775808))
		}
		L37:
		for i38 := 0; i38 < 3; i38++ {
			v39 := (1 | (100 + p9_id_uint32(1)))
			_ = v39
			fmt.Println(v29, err32, v39)
			n42 := 0
			for range v29 {
				n42++
			}
			fmt.Println("len", n42)
			for k40 := range v29 {
				_ = k40
			}
			if false {
				continue L37
			}
		}
		var v43 int32 = 2
		_ = v43
		v44, err45 := p9_g0()
		if err45 != nil {
			fmt.Println("error:", err45)
		}
		_ = v44
		cnt47 := 0
		fn46 := func(d int) int {
			cnt47 += d
			return cnt47
		}
		a48 := fn46(1)
		a49 := fn46(-1)
		fmt.Println("closure", a48, a49, cnt47)
	})
	p9_run("t2", func() {
		v50 := (func() string {
			if (true || false) {
				return string([]uint8(nil))
			}
			return "-3"
		}() + func() string {
			if true {
				return ("\u00e9t\u00e9" + "\u00e9t\u00e9")
			}
			return ("日本語" + "")
		}())
		_ = v50
		var v51 float32 = -0.5
		_ = v51
		var v52 int32 = int32(p9_id_int64((-9223372036854775808)))
		_ = v52
		v53 := [1]uint64{}
		_ = v53
		var v54 uint64 = 0
		_ = v54
		var any55 any = any(bool(false))
		_ = any55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		v58 := p9_S0{}
		_ = v58
		var v59 int8 = ((^func() int8 { v, _ := any55.(int8); return v }()) << 3)
		_ = v59
		mv60 := v58.Sum
		fmt.Println("method value", mv60())
		if (ok56 && ok56) {
			panic(p9_Err{1, ""})
		}
		L61:
		for i62 := 0; i62 < 1; i62++ {
			var v63 error = error(p9_Err{})
			_ = v63
			if true {
				continue L61
			}
		}
		v64, err65 := p9_g0()
		if err65 != nil {
			fmt.Println("error:", err65)
		}
		_ = v64
		v59 = (+(p9_id_int8(0) << 30))
		me66 := p9_S0.Sum
		fmt.Println("method expr", me66(v58))
		var v67 [3]int64
		_ = v67
		switch x68 := err57.(type) {
		case p9_SumSetter:
			fmt.Println("is p9_SumSetter", x68)
		case error:
			fmt.Println("is error", x68)
		case p9_Summer:
			fmt.Println("is p9_Summer", x68)
		default:
			fmt.Printf("other %T\n", x68)
		}
	})
}

// seed 10
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p10_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p10_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p10_N0 string
func (n p10_N0) Get() int { return len(n) * 8 }
func (n *p10_N0) Inc(d int) { *n += p10_N0(fmt.Sprint(d)) }
func (n p10_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p10_Err struct { Code int; Msg string }
func (e p10_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p10_S0 struct {
	F0 float64
}
func (s p10_S0) Sum() int { return 0 }
func (s *p10_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p10_S1 struct {
	F0 float64
	p10_N0
}
func (s p10_S1) Sum() int { return len(s.p10_N0) }
func (s *p10_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p10_S2 struct {
	F0 int16
	F1 int64
	F2 p10_S1
	*p10_S1
}
func (s p10_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p10_S2) Set(v int) { s.F0 = int16(v) }
func (s p10_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p10_S3 struct {
	F0 []uint16
	F1 bool
	p10_N0
}
func (s p10_S3) Sum() int { return len(s.F0) + len(s.p10_N0) }
func (s *p10_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p10_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p10_Getter interface { Get() int }
type p10_Summer interface { Sum() int }
type p10_SumSetter interface {
	p10_Summer
	Set(int)
}
func p10_f0(a0 p10_N0, a1 int) int16 {
	var v1 map[string]map[uint16]int8 = map[string]map[uint16]int8{"hello": map[uint16]int8(nil), "\u00e9t\u00e9": make(map[uint16]int8), "héllo": map[uint16]int8{65534: (-1)}, "日本語": map[uint16]int8{}}
	_ = v1
	v2 := (-func() uint {
		if (a1 <= a1) {
			return (^p10_id_uint(7))
		}
		return 18446744073709551614
	}())
	_ = v2
	return ((-32767) & int16(((-32767) &^ p10_id_int16((-7)))))
}
func p10_f1() []float64 {
	return []float64{float64(123.456), 1e10}
}
func p10_g0(a0 bool, a1 p10_Summer, a2 uint) (uint8, error) {
	switch string([]int32{}) {
	case "12":
		if (p10_S0{F0: float64(-0.5)} != p10_S0{F0: 123.456}) {
			panic(fmt.Errorf("wrapped: %w", p10_Err{1, "x"}))
		}
		fmt.Println("case", "Go")
	}
	if (2 > p10_id_int8((-127))) {
		return uint8(0), p10_Err{1, "bad"}
	}
	return ((0 ^ p10_id_uint8(254)) >> int(p10_id_int64(9223372036854775807))), nil
}
func p10_id_float64(x float64) float64 { return x }
func p10_id_int(x int) int { return x }
func p10_id_int16(x int16) int16 { return x }
func p10_id_int64(x int64) int64 { return x }
func p10_id_int8(x int8) int8 { return x }
func p10_id_uint(x uint) uint { return x }
func p10_id_uint16(x uint16) uint16 { return x }
func p10_id_uint32(x uint32) uint32 { return x }
func p10_id_uint64(x uint64) uint64 { return x }
func p10_id_uint8(x uint8) uint8 { return x }
func p10_main() {
	p10_run("t0", func() {
		v3 := (((254 * p10_id_uint8(255)) - (p10_id_uint8(7) >> 9)) &^ (-p10_id_uint8(1)))
		_ = v3
		var v4 int = 3
		_ = v4
		v5 := (-((p10_id_uint64(100) << 67) &^ 0))
		_ = v5
		var any6 any = any((3.0 - p10_id_float64(float64(7.0))))
		_ = any6
		ok7 := false
		_ = ok7
		var err8 error
		_ = err8
		fmt.Println(v4)
		v9 := int8(p10_id_int16(0))
		_ = v9
		switch x10 := any6.(type) {
		case string:
			fmt.Println("is string", x10)
		case error:
			fmt.Println("is error", x10)
		case p10_S0:
			fmt.Println("is p10_S0", x10)
		default:
			fmt.Printf("other %T\n", x10)
		}
		if (p10_S0{F0: float64(1.5)} == p10_S0{F0: float64(1e10)}) {
			err8 = err8
			if (err8 == nil) {
				var v11 int8 = (-p10_id_int8(5))
				_ = v11
				var v12 int = 5
				_ = v12
			}
		} else {
			var v13 p10_N0 = p10_N0("Go")
			_ = v13
		}
		if (any6 == any6) {
			panic(true)
		}
		if func() bool { v, _ := any6.(bool); return v }() {
			var v14 int = ((strings.Count("\u00e9t\u00e9", "é") << uint8(v3)) - (int(v3) &^ int(v5)))
			_ = v14
			var v15 uint = any6.(uint)
			_ = v15
		} else {
			v16, ok17 := any6.(*p10_S2)
			fmt.Println("assert", ok17)
			_ = v16
		}
		switch int8(p10_id_uint64(3)) {
		case 2:
			if true {
				v18, err19 := p10_g0(func() bool {
					if strings.Contains("", "l") {
						return (err8 == nil)
					}
					return false
				}(), p10_Summer(p10_S0{}), 0)
				if err19 != nil {
					fmt.Println("error:", err19)
				}
				_ = v18
			} else {
				var v20 float64 = ((float64(3.0) + p10_id_float64(1e-7)) / (float64(p10_id_float64(-0.5)) * float64(0.1)))
				_ = v20
			}
			fmt.Println("case", "12")
		case 5:
			fmt.Println("case", "a\tb")
		case 126:
			v9++
			fmt.Println("case", "12")
		case 0, 99:
			fmt.Println(err8, err8, v4)
			fmt.Println("case", "true")
		}
		ch21 := make(chan int)
		go func() {
			defer close(ch21)
			for i := 0; i < 1; i++ {
				ch21 <- int(v4)
			}
		}()
		for x22 := range ch21 {
			fmt.Println("recv", x22)
		}
		var v23 int
		_ = v23
		switch x24 := err8.(type) {
		case p10_Summer:
			fmt.Println("is p10_Summer")
			_ = x24
		default:
			fmt.Printf("other %T\n", x24)
		}
		if ok7 {
			if !any6.(bool) {
				println(v5, v23)
				cnt26 := 0
				fn25 := func(d int) int {
					cnt26 += d
					return cnt26
				}
				a27 := fn25(1)
				a28 := fn25(2)
				fmt.Println("closure", a27, a28, cnt26)
			} else {
				fmt.Println((any6.(uint) & uint(p10_id_int16(5))))
				v29 := (v4 % ((v4 &^ v4) >> int8(p10_id_uint(0))))
				_ = v29
			}
			for i30 := 0; i30 < 1; i30++ {
				fmt.Printf("%+v\n", v5)
				v31 := map[uint16]uint{10: 0, 1: 0}
				_ = v31
				_, _ = p10_g0(false, p10_Summer(p10_S3{}), 7)
				cnt33 := 0
				fn32 := func(d int) int {
					cnt33 += d
					return cnt33
				}
				a34 := fn32(1)
				a35 := fn32(3)
				fmt.Println("closure", a34, a35, cnt33)
			}
			v4 = ((v23 &^ 5) << (-p10_id_uint8(10)))
		} else {
			var v36 p10_N0 = any6.(p10_N0)
			_ = v36
			cnt38 := 0
			fn37 := func(d int) int {
				cnt38 += d
				return cnt38
			}
			a39 := fn37(1)
			a40 := fn37(0)
			fmt.Println("closure", a39, a40, cnt38)
		}
	})
	p10_run("t1", func() {
		var v41 int8
		_ = v41
		var v42 int8 = (127 &^ v41)
		_ = v42
		v43 := fmt.Sprint(fmt.Sprintf("%T", uint(100)))
		_ = v43
		var v44 p10_Getter = p10_Getter(p10_S1{p10_N0: p10_N0("\xff\xfe")})
		_ = v44
		var v45 uint64 = 1
		_ = v45
		var any46 any = any([2]uint8{3})
		_ = any46
		var iv47 p10_Getter = p10_Getter(p10_S1{F0: float64(0.0)})
		_ = iv47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		fmt.Printf("%+v\n", v41)
		fmt.Println((126 | (2 + p10_id_int8(2))))
		v42 = func() int8 {
			if false {
				return (^p10_id_int8(1))
			}
			return 5
		}()
		switch x50 := iv47.(type) {
		case p10_S3:
			fmt.Println("is p10_S3", x50)
		case error:
			fmt.Println("is error", x50)
		case p10_SumSetter:
			fmt.Println("is p10_SumSetter")
			_ = x50
		case *p10_N0:
			fmt.Println("is *p10_N0")
			_ = x50
		case nil:
			fmt.Println("nil", x50)
		default:
			fmt.Printf("other %T\n", x50)
		}
		var v51 p10_N0 = p10_N0("\xff\xfe")
		_ = v51
		var v52 map[int][]float32
		_ = v52
	})
	p10_run("t2", func() {
		v53 := ((-p10_id_uint16(10)) % 1)
		_ = v53
		var v54 error = error(p10_Err{Msg: "Go"})
		_ = v54
		var v55 p10_S3
		_ = v55
		var v56 uint = 3
		_ = v56
		var any57 any = any(int8(10))
		_ = any57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		err59 = error(p10_Err{Code: (-2), Msg: ""})
		v55.F1 = ok58
		var v60 string
		_ = v60
		L61:
		for c62 := 0; ; c62-- {
			if c62 <= 0 {
				break
			}
			fmt.Println([3]bool{})
			if v55.F1 {
				panic(errors.New("\xff\xfe"))
			}
			if true {
				continue L61
			}
		}
	})
	p10_run("t3", func() {
		var v63 map[string]int32 = func() map[string]int32 {
			if strings.Contains(strconv.Itoa(9223372036854775807), "l") {
				return map[string]int32{}
			}
			return map[string]int32{}
		}()
		_ = v63
		v64 := p10_S0{}
		_ = v64
		var v65 map[int]int32 = map[int]int32{10: (-2147483647), 1: 2147483647}
		_ = v65
		var any66 any = any((0 + p10_id_int8((-1))))
		_ = any66
		var iv67 p10_Getter = p10_Getter(func() *p10_N0 { v := p10_N0("hello"); return &v }())
		_ = iv67
		ok68 := false
		_ = ok68
		var err69 error
		_ = err69
		var v70 int
		_ = v70
		v65[1] = 2147483647
		if true {
			v71 := int(p10_id_uint8(2))
			_ = v71
		} else {
			v70 &= int(v70)
			iv67 = func() p10_Getter { v, _ := any66.(p10_Getter); return v }()
		}
		fmt.Println(v65)
		switch "hello" {
		case "12", "hello":
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
	})
	p10_run("t4", func() {
		v72 := strings.Repeat((fmt.Sprint(uint32(4294967294)) + strings.TrimSpace("\xff\xfe")), 2)
		_ = v72
		v73 := p10_S3{F0: make([]uint16, 2, 2), F1: false}
		_ = v73
		var v74 p10_N0
		_ = v74
		var v75 uint32 = ((7 | (p10_id_uint32(0) << 31)) >> (+(^p10_id_int64(100))))
		_ = v75
		v76 := p10_S1{p10_N0: p10_N0("true")}
		_ = v76
		var any77 any = any([]uint32{v75, 0, v75})
		_ = any77
		var iv78 p10_SumSetter = p10_SumSetter(&p10_S3{F1: true, p10_N0: p10_N0(`raw\n`)})
		_ = iv78
		ok79 := false
		_ = ok79
		var err80 error
		_ = err80
		v73.F1 = strings.Contains("", "l")
		v76 = func() p10_S1 {
			if ok79 {
				return func() p10_S1 { v, _ := any77.(p10_S1); return v }()
			}
			return p10_S1{F0: 1e-7, p10_N0: p10_N0(`raw\n`)}
		}()
		for i81 := 0; i81 < 0; i81++ {
			if (5 < p10_id_int8(100)) {
				break 
			}
		}
		v82 := any(v75)
		_ = v82
	})
}

func main() {
	p1_main()
	p2_main()
	p3_main()
	p4_main()
	p5_main()
	p6_main()
	p7_main()
	p8_main()
	p9_main()
	p10_main()
}
