// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 71 to 80), run one after another.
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

// seed 71
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p71_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p71_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p71_N0 int64
func (n p71_N0) Get() int { return int(n) * 1 }
func (n *p71_N0) Inc(d int) { *n += p71_N0(d) }
func (n p71_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p71_N1 uint8
func (n p71_N1) Get() int { return int(n) * 3 }
func (n *p71_N1) Inc(d int) { *n += p71_N1(d) }
func (n p71_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p71_Err struct { Code int; Msg string }
func (e p71_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p71_S0 struct {
	F0 float32
	F1 uint8
	p71_N1
}
func (s p71_S0) Sum() int { return int(s.F1) + int(s.p71_N1) }
func (s *p71_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p71_S1 struct {
	F0 int16
	F1 int
	*p71_S0
}
func (s p71_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p71_S1) Set(v int) { s.F0 = int16(v) }
func (s p71_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p71_Getter interface { Get() int }
type p71_Summer interface { Sum() int }
type p71_SumSetter interface {
	p71_Summer
	Set(int)
}
func p71_f0(a0 p71_Getter, a1 int64, a2 float32) int {
	var v1 bool = true
	_ = v1
	var v2 int = int((1 - (10 - p71_id_uint64(1))))
	_ = v2
	return a0.Get()
}
func p71_f1(a0 p71_N0, a1 int16, a2 p71_N1) uint {
	var v3 int = a0.Get()
	_ = v3
	return (uint((0 & p71_id_uint16(0))) * uint(((-7) + p71_id_int64(100))))
}
func p71_f2(a0 map[string]string, a1 uint64, a2 error) p71_S1 {
	v4 := (((p71_N1(254) / p71_id_p71_N1(p71_N1(7))) | (p71_N1(35) - p71_id_p71_N1(p71_N1(7)))) - p71_N1(100))
	_ = v4
	v5 := (((7 * p71_id_uint16(65534)) & 1) >> len(map[string]int{"ab cd ef": 2}))
	_ = v5
	var v6 float32
	_ = v6
	return func() p71_S1 {
	if true {
		return p71_S1{F1: 9223372036854775806, p71_S0: &p71_S0{}}
	}
	return p71_S1{F1: 0, p71_S0: &p71_S0{}}
}()
}
func p71_f3(a0 []int64, a1 p71_SumSetter) int64 {
	var v7 int64 = 10
	_ = v7
	return int64(p71_id_int16(19))
}
func p71_g0(a0 string) (string, error) {
	a0, a0 = a0, a0
	a0 += a0
	ch8 := make(chan string)
	go func() {
		defer close(ch8)
		for i := 0; i < 1; i++ {
			ch8 <- strconv.Quote(a0)
		}
	}()
	for x9 := range ch8 {
		fmt.Println("recv", x9)
	}
	a0 += fmt.Sprint(((-19) &^ p71_id_int64(2)))
	if strings.Contains("Go", "l") {
		panic(errors.New("hello"))
	}
	ch10 := make(chan int)
	go func() {
		defer close(ch10)
		for i := 0; i < 3; i++ {
			ch10 <- 6
		}
	}()
	for x11 := range ch10 {
		fmt.Println("recv", x11)
	}
	if (p71_N1(100) >= p71_id_p71_N1(p71_N1(0))) {
		return "", p71_Err{7, "bad"}
	}
	return "héllo", nil
}
func p71_g1(a0 string, a1 [3]string, a2 map[bool]int) (string, error) {
	var v12 bool = func() bool {
		if !(false && true) {
			return false
		}
		return (a2 == nil)
	}()
	_ = v12
	fmt.Println(a2, a0)
	v13 := map[string]int64{"hello": 9223372036854775807, "12": (-9223372036854775807), `raw\n`: (-2)}
	_ = v13
	if (p71_S0{F1: 10} != p71_S0{F1: 2, p71_N1: p71_N1(10)}) {
		return "", p71_Err{2, "bad"}
	}
	return "€", nil
}
func p71_g2(a0 map[uint16]int16) {
	var v14 int8
	_ = v14
	v15 := func() float64 {
		if (p71_S0{F1: 255, p71_N1: p71_N1(255)} == p71_S0{F0: -0.5, F1: 0}) {
			return 0.0
		}
		return -2.25
	}()
	_ = v15
	var v16 [2]int = func() [2]int {
		if (7 <= p71_id_uint64(14)) {
			return [2]int{}
		}
		return func() [2]int {
		if false {
			return [2]int{}
		}
		return [2]int{}
	}()
	}()
	_ = v16
	var v17 int64 = 10
	_ = v17
	v18 := ((100 + (7 + p71_id_uint64(1))) &^ func() uint64 {
		if false {
			return 0
		}
		return uint64(p71_id_int((-2)))
	}())
	_ = v18
}
func p71_id_int(x int) int { return x }
func p71_id_int16(x int16) int16 { return x }
func p71_id_int32(x int32) int32 { return x }
func p71_id_int64(x int64) int64 { return x }
func p71_id_int8(x int8) int8 { return x }
func p71_id_p71_N1(x p71_N1) p71_N1 { return x }
func p71_id_uint16(x uint16) uint16 { return x }
func p71_id_uint32(x uint32) uint32 { return x }
func p71_id_uint64(x uint64) uint64 { return x }
func p71_main() {
	p71_run("t0", func() {
		v19 := func() uint64 {
			if (p71_S0{F0: float32(123.456), p71_N1: p71_N1(255)} == p71_S0{F0: float32(123.456), F1: 0, p71_N1: p71_N1(0)}) {
				return 7
			}
			return uint64((5 - p71_id_int32(7)))
		}()
		_ = v19
		v20 := [4]int64{7, (-8764736463735038602)}
		_ = v20
		var v21 []int
		_ = v21
		var any22 any = any(p71_S0{p71_N1: p71_N1(0)})
		_ = any22
		var iv23 p71_Getter = p71_Getter(p71_S0{p71_N1: p71_N1(5)})
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		v20[p71_at(1)] = (+(10 &^ p71_id_int64(2)))
		ok24 = !any22.(bool)
		var v26 map[uint16]p71_N1 = map[uint16]p71_N1{0: p71_N1(0)}
		_ = v26
		for c27 := 0; ; c27-- {
			if c27 <= 0 {
				break
			}
			iv23 = p71_Getter(p71_N1(0))
			var v28 map[uint16]int16
			_ = v28
		}
	})
	p71_run("t1", func() {
		v29 := map[int8]int32{7: 10, 100: (-1), (-128): 1236553879, 46: (-1)}
		_ = v29
		var v30 uint = 5
		_ = v30
		v31 := strings.Count(fmt.Sprintf("%v|%+v", int(9223372036854775807), int(9223372036854775807)), "a")
		_ = v31
		var v32 map[uint16]p71_S1 = make(map[uint16]p71_S1)
		_ = v32
		var v33 p71_N1 = (^(p71_id_p71_N1(p71_N1(254)) >> (0 | p71_id_uint32(0))))
		_ = v33
		var any34 any = any(make([]int8, 2, 3))
		_ = any34
		var iv35 p71_SumSetter = p71_SumSetter(nil)
		_ = iv35
		ok36 := false
		_ = ok36
		var err37 error
		_ = err37
		cnt39 := 0
		fn38 := func(d int) int {
			cnt39 += d
			return cnt39
		}
		a40 := fn38(1)
		a41 := fn38(2)
		fmt.Println("closure", a40, a41, cnt39)
		v31 ^= func() int { v, _ := any34.(int); return v }()
		v42, err43 := p71_g0((string(rune(p71_id_int32(5))) + any34.(string)))
		if err43 != nil {
			fmt.Println("error:", err43)
		}
		_ = v42
		v44 := (len((v42 + v42)) % ((v31 & v31) - (v31 * cnt39)))
		_ = v44
		v29 = v29
		fmt.Printf("%-4d| %v\n", v44, err43)
		v30, v30 = v30, v30
		switch (string(rune(p71_id_int32(2))) + strings.ToUpper(v42)) {
		case "hello", "a\tb":
			if true {
				fmt.Println(ok36, v33)
				iv35.Set(int(p71_id_uint64(0)))
				fmt.Println("sum", iv35.Sum())
			}
			fmt.Println("case", "\u00e9t\u00e9")
		case "héllo":
			switch p71_f0(p71_Getter(nil), any34.(int64), float32(p71_id_int64((-9223372036854775807)))) {
			case (-9223372036854775808), 2:
				v42 = any34.(string)
				delete(v32, 0)
				fmt.Println("case", "€")
			case 0, 5165565079662728561:
				v30 = v30
				p71_g2(map[uint16]int16{7: 0, 5: 100, 0: (-32767)})
				fmt.Println("case", "")
			}
			fmt.Println("case", "")
		case "true":
			cnt46 := 0
			fn45 := func(d int) int {
				cnt46 += d
				return cnt46
			}
			a47 := fn45(1)
			a48 := fn45(-2)
			fmt.Println("closure", a47, a48, cnt46)
			fmt.Println("case", "\u00e9t\u00e9")
		}
	})
}

// seed 72
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p72_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p72_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p72_N0 int64
func (n p72_N0) Get() int { return int(n) * 3 }
func (n *p72_N0) Inc(d int) { *n += p72_N0(d) }
func (n p72_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p72_Err struct { Code int; Msg string }
func (e p72_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p72_S0 struct {
	F0 p72_N0
	F1 int64
	F2 string
	p72_N0
}
func (s p72_S0) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p72_S0) Set(v int) { s.F0 = p72_N0(v) }
type p72_S1 struct {
	F0 map[uint16]int
	F1 uint64
	F2 string
}
func (s p72_S1) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p72_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p72_S2 struct {
	F0 string
	F1 float64
	p72_S0
}
func (s p72_S2) Sum() int { return len(s.F0) }
func (s *p72_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p72_Getter interface { Get() int }
type p72_Summer interface { Sum() int }
type p72_SumSetter interface {
	p72_Summer
	Set(int)
}
func p72_f0(a0 error, a1 int, a2 uint8) string {
	var v1 int16
	_ = v1
	var v2 p72_S0 = p72_S0{}
	_ = v2
	v3 := map[string]string{"": "true"}
	_ = v3
	return v2.F2
}
func p72_f1(a0 [3]uint, a1 map[int]float64) float32 {
	var v4 int = func() int {
		if true {
			return (2 ^ p72_id_int((-7)))
		}
		return int(uint(p72_id_uint64(10)))
	}()
	_ = v4
	v5 := ((-7) * int16(p72_id_uint32(2)))
	_ = v5
	var v6 int = (-9223372036854775808)
	_ = v6
	return -0.5
}
func p72_f2() uint32 {
	var v7 uint64 = uint64((uint32(p72_id_int32(5)) >> uint32(p72_id_uint16(0))))
	_ = v7
	var v8 error
	_ = v8
	var v9 float64
	_ = v9
	return (3 &^ p72_id_uint32(5))
}
func p72_g0(a0 string, a1 uint) {
	for k10, e11 := range a0 {
		_, _ = k10, e11
		var v12 int
		_ = v12
	}
	switch ((-127) * p72_id_int8(7)) {
	case (-2):
		if (!true && (false && true)) {
			var v13 uint8 = uint8((1 % p72_id_int64(100)))
			_ = v13
		} else {
			if !false {
				panic("a")
			}
		}
		fmt.Println("case", "hello")
	case (-7):
		fmt.Println("case", "日本語")
	case 0:
		a1 = ((0 &^ p72_id_uint(100)) << (-p72_id_int((-7))))
		fmt.Println("case", "-3")
	case 100, (-128):
		if !(p72_S2{F0: "Go", F1: -0.5, p72_S0: p72_S0{}} == p72_S2{F0: "", F1: float64(1e-7), p72_S0: p72_S0{F2: "true", p72_N0: p72_N0(1)}}) {
			a0, a0 = a0, a0
		} else {
			a0 = "a"
		}
		println(a1, a0, a1)
		fmt.Println("case", "a")
	}
	a0 = fmt.Sprint(strings.Repeat(a0, 2))
	L14:
	for i15 := 0; i15 < 2; i15++ {
		for range []int{1, 2} {
		}
		v16 := p72_SumSetter(&p72_S2{F0: "ab cd ef", F1: float64(123.456)})
		_ = v16
		if true {
			continue L14
		}
	}
}
func p72_g1(a0 p72_N0) {
	a0 <<= 4
}
func p72_g2() (p72_S1, error) {
	var v17 uint16 = 10
	_ = v17
	if false {
		return p72_S1{}, p72_Err{4, "bad"}
	}
	return p72_S1{F1: 0, F2: "a\tb"}, nil
}
func p72_id_int(x int) int { return x }
func p72_id_int16(x int16) int16 { return x }
func p72_id_int32(x int32) int32 { return x }
func p72_id_int64(x int64) int64 { return x }
func p72_id_int8(x int8) int8 { return x }
func p72_id_p72_N0(x p72_N0) p72_N0 { return x }
func p72_id_uint(x uint) uint { return x }
func p72_id_uint16(x uint16) uint16 { return x }
func p72_id_uint32(x uint32) uint32 { return x }
func p72_id_uint64(x uint64) uint64 { return x }
func p72_main() {
	p72_run("t0", func() {
		v18 := any(p72_S2{F0: "\u00e9t\u00e9", p72_S0: p72_S0{F1: (-2), p72_N0: p72_N0(9223372036854775807)}})
		_ = v18
		var v19 uint8 = uint8(func() int32 {
			if false {
				return func() int32 { v, _ := v18.(int32); return v }()
			}
			return func() (r rune) {
			for _, c := range "ab cd ef" {
				r += c
			}
			return
		}()
		}())
		_ = v19
		v20 := func() int { v, _ := v18.(int); return v }()
		_ = v20
		var any21 any = any(uint32(4294967295))
		_ = any21
		var iv22 p72_Summer = p72_Summer(&p72_S1{F0: map[uint16]int{2: 2}, F1: 7, F2: "true"})
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		ok23 = func() bool {
			if strings.HasPrefix("ab cd ef", "a") {
				return ok23
			}
			return (p72_S0{F1: 10, F2: "hello", p72_N0: p72_N0((-9223372036854775807))} != p72_S0{F0: p72_N0(9223372036854775807), F2: "ab cd ef"})
		}()
		v25 := int(v19)
		_ = v25
		v26 := int32(func() uint32 { v, _ := v18.(uint32); return v }())
		_ = v26
		iv22 = p72_Summer(p72_S1{F0: map[uint16]int{0: 100}, F1: 7, F2: "日本語"})
		fmt.Println(v19)
		cnt28 := 0
		fn27 := func(d int) int {
			cnt28 += d
			return cnt28
		}
		a29 := fn27(1)
		a30 := fn27(3)
		fmt.Println("closure", a29, a30, cnt28)
		v18 = v18
		ok23 = func() bool { v, _ := any21.(bool); return v }()
		fmt.Printf("%-4d| %v %o\n", v26, any21, v25)
	})
	p72_run("t1", func() {
		v31 := [3]bool{true, false, false}
		_ = v31
		var v32 map[int8]string = map[int8]string{(-1): "12"}
		_ = v32
		var v33 uint = 1
		_ = v33
		var any34 any = any(int16((-1)))
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		switch x37 := any34.(type) {
		case error:
			fmt.Println("is error", x37)
		case p72_S2:
			fmt.Println("is p72_S2", x37)
		case int:
			fmt.Println("is int", x37)
		case *p72_S2:
			fmt.Println("is *p72_S2", x37)
		case nil:
			fmt.Println("nil", x37)
		default:
			fmt.Printf("other %T\n", x37)
		}
		var v38 float64 = func() float64 {
			if (p72_N0(9223372036854775807) < (p72_N0((-1)) * p72_id_p72_N0(p72_N0(16)))) {
				return float64((100 - p72_id_uint32(2)))
			}
			return float64(1e10)
		}()
		_ = v38
		if ok35 {
			panic(p72_N0((-2)))
		}
		delete(v32, 2)
		any34, any34 = any34, any34
		v39 := any34.(p72_Summer)
		_ = v39
		switch x40 := v39.(type) {
		case *p72_S0:
			fmt.Println("is *p72_S0", x40)
		case p72_S1:
			fmt.Println("is p72_S1", x40)
		case nil:
			fmt.Println("nil", x40)
		default:
			fmt.Printf("other %T\n", x40)
		}
		fmt.Println([1]float64{})
		v32 = v32
		var v41 int64 = 100
		_ = v41
	})
	p72_run("t2", func() {
		v42 := func() any {
			if strings.HasPrefix(fmt.Sprintf("%T", string("12")), "a") {
				return any(uint16(0))
			}
			return any(func() (r rune) {
			for _, c := range "x\x00y" {
				r += c
			}
			return
		}())
		}()
		_ = v42
		var v43 [][2]bool = make([][2]bool, 3, 5)[0:4]
		_ = v43
		var any44 any = any(int16(2))
		_ = any44
		var iv45 p72_SumSetter = p72_SumSetter(&p72_S2{F0: `raw\n`, F1: 0.0, p72_S0: p72_S0{F0: p72_N0((-9223372036854775807)), F1: 0, p72_N0: p72_N0(100)}})
		_ = iv45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		v43 = [][2]bool{}
		fmt.Println(iv45)
		err47 = error(p72_Err{Code: (-1), Msg: "true"})
		var wg49 sync.WaitGroup
		var mu50 sync.Mutex
		acc51 := 0
		for i := 0; i < 2; i++ {
			wg49.Add(1)
			go func(k int) {
				defer wg49.Done()
				mu50.Lock()
				acc51 += k * k
				mu50.Unlock()
			}(i)
		}
		wg49.Wait()
		fmt.Println("acc", acc51)
		res52 := make(chan int, 1)
		go func() { res52 <- (-1) }()
		select {
		case v := <-res52:
			fmt.Println("select", v)
		}
		dst53 := make([][2]bool, 1)
		fmt.Println("copied", copy(dst53, v43))
		_ = dst53
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		fmt.Println(ok46, v43, iv45)
		ok46 = (any44 == any(int16((-2))))
		v42 = any(float32(float32(-2.25)))
		for k54, e55 := range dst53 {
			_, _ = k54, e55
			cnt57 := 0
			fn56 := func(d int) int {
				cnt57 += d
				return cnt57
			}
			a58 := fn56(1)
			a59 := fn56(0)
			fmt.Println("closure", a58, a59, cnt57)
		}
	})
}

// seed 73
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p73_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p73_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p73_N0 int
func (n p73_N0) Get() int { return int(n) * 9 }
func (n *p73_N0) Inc(d int) { *n += p73_N0(d) }
func (n p73_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p73_N1 string
func (n p73_N1) Get() int { return len(n) * 3 }
func (n *p73_N1) Inc(d int) { *n += p73_N1(fmt.Sprint(d)) }
func (n p73_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p73_Err struct { Code int; Msg string }
func (e p73_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p73_S0 struct {
	F0 []float32
	F1 p73_N1
	p73_N1
}
func (s p73_S0) Sum() int { return len(s.F0) + len(s.F1) + len(s.p73_N1) }
func (s *p73_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p73_S1 struct {
	F0 int
	p73_N1
}
func (s p73_S1) Sum() int { return int(s.F0) + len(s.p73_N1) }
func (s *p73_S1) Set(v int) { s.F0 = int(v) }
func (s p73_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p73_S2 struct {
	F0 uint8
}
func (s p73_S2) Sum() int { return int(s.F0) }
func (s *p73_S2) Set(v int) { s.F0 = uint8(v) }
type p73_Getter interface { Get() int }
type p73_Summer interface { Sum() int }
type p73_SumSetter interface {
	p73_Summer
	Set(int)
}
func p73_f0(a0 [3]int64, a1 uint8, a2 map[int8]int8) p73_Summer {
	var v1 any = any([1]uint8{})
	_ = v1
	return p73_Summer(&p73_S2{F0: 1})
}
func p73_g0() {
	cnt3 := 0
	fn2 := func(d int) int {
		cnt3 += d
		return cnt3
	}
	a4 := fn2(1)
	a5 := fn2(-1)
	fmt.Println("closure", a4, a5, cnt3)
	fmt.Println(cnt3, cnt3)
	cnt3 = (+(cnt3 % cnt3))
}
func p73_g1() {
	var v6 uint64 = 18446744073709551615
	_ = v6
	L7:
	for c8 := 1; ; c8-- {
		if c8 <= 0 {
			break
		}
		if strings.Contains(string(rune(p73_id_int32(2147483646))), "l") {
			fmt.Println([3]int{c8})
			v6 = v6
		} else {
		}
		v9 := [1]uint8{0}
		_ = v9
		if false {
			continue L7
		}
	}
}
func p73_id_float64(x float64) float64 { return x }
func p73_id_int(x int) int { return x }
func p73_id_int16(x int16) int16 { return x }
func p73_id_int32(x int32) int32 { return x }
func p73_id_int64(x int64) int64 { return x }
func p73_id_int8(x int8) int8 { return x }
func p73_id_p73_N0(x p73_N0) p73_N0 { return x }
func p73_id_string(x string) string { return x }
func p73_id_uint(x uint) uint { return x }
func p73_id_uint16(x uint16) uint16 { return x }
func p73_id_uint64(x uint64) uint64 { return x }
func p73_id_uint8(x uint8) uint8 { return x }
func p73_main() {
	p73_run("t0", func() {
		var v10 int = strings.Count((fmt.Sprintf("%v|%+v", p73_S2{}, p73_S2{}) + fmt.Sprintf("%v|%+v", [1]uint16{10}, [1]uint16{10})), "l")
		_ = v10
		var v11 map[string]int8
		_ = v11
		var v12 p73_N0 = p73_N0(100)
		_ = v12
		v13 := ((int(p73_id_uint(18446744073709551614)) | (v10 &^ v10)) + func() int {
			if false {
				return (3 - p73_id_int(7))
			}
			return v12.Get()
		}())
		_ = v13
		var any14 any = any(p73_S1{F0: (-9223372036854775808), p73_N1: p73_N1("12")})
		_ = any14
		var iv15 p73_Getter = p73_Getter(nil)
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		err17 = error(p73_Err{Code: (-2), Msg: "-3"})
		p73_g0()
		v18 := []uint64{0, 18446744073709551614}
		_ = v18
		fmt.Println(err17)
		if (any14 == any14) {
			panic(-2.25)
		}
		v10 ^= strings.Count(strings.ToUpper("-3"), "")
		v19 := any14.(string)
		_ = v19
		v19 += string([]uint8{3, 5})
	})
	p73_run("t1", func() {
		v20 := int32(p73_id_uint8(255))
		_ = v20
		var v21 float32 = 1e-7
		_ = v21
		var v22 string
		_ = v22
		var any23 any = any((-p73_id_int16(32767)))
		_ = any23
		var iv24 p73_Getter = p73_Getter(func() *p73_N1 { v := p73_N1("a"); return &v }())
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		L27:
		for c28 := 0; ; c28-- {
			if c28 <= 0 {
				break
			}
			var v29 int32 = (-835910777)
			_ = v29
			if true {
				continue L27
			}
		}
		println(v20)
		p73_g0()
		if !func() bool { v, _ := any23.(bool); return v }() {
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
		} else {
			v21 = ((v21 + v21) / (v21 * v21))
			err26 = error(p73_Err{Code: 9223372036854775806, Msg: "ab cd ef"})
		}
		p73_g1()
		switch strings.Count(func() string { v, _ := any23.(string); return v }(), "a") {
		case (-7), (-9223372036854775808):
			v30 := (any23.(uint64) &^ 0)
			_ = v30
			fmt.Printf("%+v\n", v22)
			fmt.Println("case", "héllo")
			fallthrough
		default:
			fmt.Println("default")
		}
		v31 := func() [1]string { v, _ := any23.([1]string); return v }()
		_ = v31
	})
	p73_run("t2", func() {
		var v32 int8
		_ = v32
		v33 := (((3 - p73_id_uint64(0)) >> 0) ^ (+p73_id_uint64(0)))
		_ = v33
		var v34 int64 = ((-1) | p73_id_int64(5))
		_ = v34
		var v35 p73_S1 = p73_S1{F0: (-2), p73_N1: p73_N1("-3")}
		_ = v35
		var any36 any = any(((-9223372036854775808) & p73_id_int(3)))
		_ = any36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		if any36.(bool) {
			panic("\u00e9t\u00e9")
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		ch39 := make(chan string)
		go func() {
			defer close(ch39)
			for i := 0; i < 2; i++ {
				ch39 <- "a\tb"
			}
		}()
		for x40 := range ch39 {
			fmt.Println("recv", x40)
		}
		switch string(rune(func() int32 { v, _ := any36.(int32); return v }())) {
		case "hello":
			fmt.Println("case", "Go")
		case "a", "x\x00y":
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			v35.Set(int(p73_id_uint64(2)))
			fmt.Println("case", "\u00e9t\u00e9")
		case "ab cd ef":
			v32--
			if ok37 {
				mv41 := v35.Sum
				fmt.Println("method value", mv41())
				fmt.Printf("%o %T %v\n", v33, ok37, any36)
			} else {
				ok37, ok37 = ok37, ok37
				cnt43 := 0
				fn42 := func(d int) int {
					cnt43 += d
					return cnt43
				}
				a44 := fn42(1)
				a45 := fn42(3)
				fmt.Println("closure", a44, a45, cnt43)
			}
			fmt.Println("case", "hello")
		case "€":
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		var v46 p73_N0
		_ = v46
		v46.Inc(int(v32))
		for i47 := 0; i47 < 0; i47++ {
			v35.p73_N1 = p73_N1(strings.Join(strings.Fields("\u00e9t\u00e9"), ","))
		}
		v46--
		cnt49 := 0
		fn48 := func(d int) int {
			cnt49 += d
			return cnt49
		}
		a50 := fn48(1)
		a51 := fn48(0)
		fmt.Println("closure", a50, a51, cnt49)
	})
	p73_run("t3", func() {
		v52 := []float32{1e-7, 7.0, float32(0.0), float32(1.5)}
		_ = v52
		var v53 uint16 = 0
		_ = v53
		var any54 any = any([4]bool{true})
		_ = any54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		defer fmt.Println("deferred arg", v52)
		defer func() {
			fmt.Println("deferred closure", v52)
		}()
		v52 = append(v52, v52[p73_id_int(0)])
		fmt.Println("len/cap", len(v52), cap(v52))
		L57:
		for c58 := 1; ; c58-- {
			if c58 <= 0 {
				break
			}
			var v59 [3]p73_S1 = [3]p73_S1{}
			_ = v59
			var v60 p73_S2 = p73_S2{F0: 254}
			_ = v60
			if false {
				continue L57
			}
		}
		switch x61 := err56.(type) {
		case p73_SumSetter:
			fmt.Println("is p73_SumSetter", x61)
		case error:
			fmt.Println("is error", x61)
		case p73_Err:
			fmt.Println("is p73_Err", x61)
		default:
			fmt.Printf("other %T\n", x61)
		}
		var v62 p73_SumSetter
		_ = v62
	})
	p73_run("t4", func() {
		v63 := map[bool]uint16{false: 65535, true: 1}
		_ = v63
		var v64 p73_N1
		_ = v64
		var v65 uint64
		_ = v65
		var v66 uint64 = func() uint64 {
			if strings.HasPrefix(("héllo" + "12"), "a") {
				return v65
			}
			return ((p73_id_uint64(18446744073709551615) << 8) * (-v65))
		}()
		_ = v66
		var v67 int8 = 2
		_ = v67
		var any68 any = any(map[uint16]uint{0: 0, 14: 1, 1: 1})
		_ = any68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		if ok69 {
			panic(p73_Err{0, "hello"})
		}
		if !strings.HasPrefix(`raw\n`, "a") {
			if (p73_N0(15) <= p73_id_p73_N0(p73_N0(2))) {
				panic("€")
			}
		} else {
			v64.Inc((0 % p73_id_int(2)))
			fmt.Println(v67, err70)
		}
		v64.Inc((^p73_id_int(100)))
		delete(v63, true)
		if func() bool {
			if strings.Contains("héllo", "l") {
				return false
			}
			return false
		}() {
			var v71 p73_N1
			_ = v71
			v63 = func() map[bool]uint16 {
				if (0 == v66) {
					return v63
				}
				return v63
			}()
		} else {
			var v72 uint8
			_ = v72
		}
		v73 := ((-v67) / v67)
		_ = v73
		v67, v73 = v73, v67
		for c74 := 3; ; c74-- {
			if c74 <= 0 {
				break
			}
			switch x75 := any68.(type) {
			case *p73_S2:
				fmt.Println("is *p73_S2", x75)
			case string:
				fmt.Println("is string", x75)
			case p73_Summer:
				fmt.Println("is p73_Summer", x75)
			case *p73_S0:
				fmt.Println("is *p73_S0", x75)
			default:
				fmt.Printf("other %T\n", x75)
			}
			any68 = any(p73_S1{p73_N1: p73_N1("x\x00y")})
			delete(v63, false)
		}
		cnt77 := 0
		fn76 := func(d int) int {
			cnt77 += d
			return cnt77
		}
		a78 := fn76(1)
		a79 := fn76(-1)
		fmt.Println("closure", a78, a79, cnt77)
		v73 *= ((v67 - v67) % (v73 &^ v67))
		for c80 := 3; ; c80-- {
			if c80 <= 0 {
				break
			}
			v73 = func() int8 {
				if ok69 {
					return (v73 / 127)
				}
				return (v67 >> 36)
			}()
			v64.Inc(c80)
			v66--
		}
		v81 := any68.(uint16)
		_ = v81
	})
}

// seed 74
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p74_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p74_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p74_N0 uint8
func (n p74_N0) Get() int { return int(n) * 2 }
func (n *p74_N0) Inc(d int) { *n += p74_N0(d) }
func (n p74_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p74_Err struct { Code int; Msg string }
func (e p74_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p74_S0 struct {
	F0 map[string]int
}
func (s p74_S0) Sum() int { return len(s.F0) }
func (s *p74_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p74_S1 struct {
	F0 string
	F1 int
	p74_N0
}
func (s p74_S1) Sum() int { return len(s.F0) + int(s.F1) + int(s.p74_N0) }
func (s *p74_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p74_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p74_S2 struct {
	F0 int
	p74_S0
}
func (s p74_S2) Sum() int { return int(s.F0) }
func (s *p74_S2) Set(v int) { s.F0 = int(v) }
type p74_Getter interface { Get() int }
type p74_Summer interface { Sum() int }
type p74_SumSetter interface {
	p74_Summer
	Set(int)
}
func p74_f0(a0 map[string]uint8) [3]int {
	return [3]int{7, 3, 7763517282556704239}
}
func p74_g0(a0 uint64, a1 []uint64, a2 p74_N0) (int32, error) {
	if false {
		if (a1 == nil) {
			panic(errors.New("héllo"))
		}
		L1:
		for k2, e3 := range a1 {
			_, _ = k2, e3
			me4 := p74_N0.Get
			fmt.Println("method expr", me4(a2))
			sub5 := a1[0:1:3]
			fmt.Println("sub", len(sub5), cap(sub5))
			_ = sub5
			var v6 int8 = 126
			_ = v6
			if true {
				continue L1
			}
		}
	}
	if !false {
		panic(fmt.Errorf("wrapped: %w", p74_Err{1, "x"}))
	}
	if false {
		return int32(0), p74_Err{3, "bad"}
	}
	return (func() (r rune) {
	for _, c := range "a\tb" {
		r += c
	}
	return
}() + int32(p74_id_uint8(0))), nil
}
func p74_id_float64(x float64) float64 { return x }
func p74_id_int(x int) int { return x }
func p74_id_int16(x int16) int16 { return x }
func p74_id_int32(x int32) int32 { return x }
func p74_id_int64(x int64) int64 { return x }
func p74_id_int8(x int8) int8 { return x }
func p74_id_p74_N0(x p74_N0) p74_N0 { return x }
func p74_id_string(x string) string { return x }
func p74_id_uint(x uint) uint { return x }
func p74_id_uint32(x uint32) uint32 { return x }
func p74_id_uint64(x uint64) uint64 { return x }
func p74_id_uint8(x uint8) uint8 { return x }
func p74_main() {
	p74_run("t0", func() {
		var v7 p74_S0
		_ = v7
		var v8 p74_S0
		_ = v8
		var any9 any = any(map[int]int32{(-1): 2, 10: 2})
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		v12 := ((-0.5 - (float64(1e-7) + p74_id_float64(float64(1.5)))) == ((float64(3.0) * p74_id_float64(-2.25)) - float64(p74_id_float64(123.456))))
		_ = v12
		switch x13 := err11.(type) {
		case error:
			fmt.Println("is error", x13)
		case p74_Err:
			fmt.Println("is p74_Err", x13)
		case p74_Summer:
			fmt.Println("is p74_Summer", x13)
		case p74_Getter:
			fmt.Println("is p74_Getter")
			_ = x13
		default:
			fmt.Printf("other %T\n", x13)
		}
		cnt15 := 0
		fn14 := func(d int) int {
			cnt15 += d
			return cnt15
		}
		a16 := fn14(1)
		a17 := fn14(-3)
		fmt.Println("closure", a16, a17, cnt15)
		if any9.(bool) {
			panic("héllo")
		}
		cnt19 := 0
		fn18 := func(d int) int {
			cnt19 += d
			return cnt19
		}
		a20 := fn18(1)
		a21 := fn18(-1)
		fmt.Println("closure", a20, a21, cnt19)
		mv22 := v7.Sum
		fmt.Println("method value", mv22())
		v8.F0 = map[string]int{"\xff\xfe": 2731307826707257746, "12": 0}
		fmt.Println(any9)
		switch func() int8 {
			if (any9 != nil) {
				return 10
			}
			return int8(p74_id_int32(7))
		}() {
		case 0, 5:
			switch int8(uint32(p74_id_int64((-8659815197120410085)))) {
			case (-7):
				fmt.Println("case", "-3")
				fallthrough
			case 126:
				var v23 map[int][4]float32 = map[int][4]float32(nil)
				_ = v23
				v8.Set(any9.(int))
				fmt.Println("case", "")
			case 10:
				fmt.Println("case", "")
				fallthrough
			case 2:
				me24 := p74_S0.Sum
				fmt.Println("method expr", me24(v8))
				fmt.Println(cnt15)
				fmt.Println("case", "€")
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "\xff\xfe")
			fallthrough
		default:
			fmt.Println("default")
		}
		fmt.Println(err11, v7, cnt15)
	})
	p74_run("t1", func() {
		v25 := map[int]error{(-2): error(p74_Err{Msg: ""}), (-1): error(p74_Err{Code: 9223372036854775806}), (-7): error(p74_Err{Code: (-7), Msg: "-3"})}
		_ = v25
		var v26 int8
		_ = v26
		v27 := int(((-p74_id_uint(10)) & (17287620765927693642 - p74_id_uint(0))))
		_ = v27
		var any28 any = any(string("x\x00y"))
		_ = any28
		var iv29 p74_Getter = p74_Getter(p74_N0(195))
		_ = iv29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		_, _ = p74_g0(func() uint64 {
			if func() bool { v, _ := any28.(bool); return v }() {
				return uint64(v27)
			}
			return (0 - p74_id_uint64(1))
		}(), func() []uint64 {
			if func() bool { v, _ := any28.(bool); return v }() {
				return append([]uint64{}, 3)
			}
			return []uint64(nil)
		}(), p74_N0(0))
		fmt.Println(v26, ok30)
	})
	p74_run("t2", func() {
		v32 := strconv.Itoa(int((p74_id_int((-9223372036854775808)) >> 7)))
		_ = v32
		v33 := p74_S2{}
		_ = v33
		v34 := float64(((0 & p74_id_uint32(4294967295)) / (3 & p74_id_uint32(3))))
		_ = v34
		v35 := (((p74_id_int8((-2)) << 0) + (-121)) >> len([]int{(-6552716009942890333), 9223372036854775806, 5, (-9223372036854775807)}))
		_ = v35
		v36 := (-0.5 * float32((-p74_id_uint32(1874490771))))
		_ = v36
		var any37 any = any(uint(0))
		_ = any37
		ok38 := false
		_ = ok38
		var err39 error
		_ = err39
		L40:
		for c41 := 2; ; c41-- {
			if c41 <= 0 {
				break
			}
			mv42 := v33.Sum
			fmt.Println("method value", mv42())
			v43 := func() []map[string]int64 {
				if ((v34 / float64(-0.5)) > v34) {
					return append([]map[string]int64{map[string]int64{}, map[string]int64{"Go": 19, "\xff\xfe": 9223372036854775807, "a\tb": 3}, map[string]int64(nil), make(map[string]int64)}, map[string]int64{"-3": 12, `raw\n`: 5})[0:1]
				}
				return []map[string]int64{}
			}()
			_ = v43
			if false {
				continue L40
			}
		}
		var v44 uint
		_ = v44
		for c45 := 3; ; c45-- {
			if c45 <= 0 {
				break
			}
			fmt.Println(func() map[uint16]int8 {
				if strings.Contains(v32, "l") {
					return map[uint16]int8{7: (-7), 0: 25, 3: 0}
				}
				return map[uint16]int8{65534: (-7), 1: 76}
			}())
			v36 = float32(((-1) * p74_id_int64((-7))))
			any37 = func() any {
				if ok38 {
					return any(map[int8]uint8{127: 0, (-127): 5})
				}
				return any37
			}()
			for i46 := 0; i46 < 1; i46++ {
				cnt48 := 0
				fn47 := func(d int) int {
					cnt48 += d
					return cnt48
				}
				a49 := fn47(1)
				a50 := fn47(-1)
				fmt.Println("closure", a49, a50, cnt48)
				v51 := (+(2201885012564672246 + v44))
				_ = v51
				v33.Set(((-9223372036854775807) % c45))
			}
		}
		if true {
			panic(p74_Err{5, "12"})
		}
		if (0.1 != (-v34)) {
			v52 := ((-p74_id_p74_N0(p74_N0(0))) + p74_N0(1))
			_ = v52
		} else {
		}
		cnt54 := 0
		fn53 := func(d int) int {
			cnt54 += d
			return cnt54
		}
		a55 := fn53(1)
		a56 := fn53(3)
		fmt.Println("closure", a55, a56, cnt54)
	})
	p74_run("t3", func() {
		var v57 [3]uint64 = [3]uint64{}
		_ = v57
		v58 := func() p74_N0 {
			if strings.Contains(p74_id_string("\u00e9t\u00e9")[2:], "l") {
				return p74_N0(254)
			}
			return p74_N0(p74_id_int16((-1)))
		}()
		_ = v58
		var any59 any = any(p74_N0(p74_id_uint32(4294967295)))
		_ = any59
		var iv60 p74_SumSetter = p74_SumSetter(&p74_S2{})
		_ = iv60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		any59 = any(int(7))
		iv60.Set((-2))
		fmt.Println("sum", iv60.Sum())
		defer fmt.Println("deferred arg", v57)
		defer func() {
			fmt.Println("deferred closure", v57)
		}()
		switch x63 := iv60.(type) {
		case p74_Getter:
			fmt.Println("is p74_Getter")
			_ = x63
		default:
			fmt.Printf("other %T\n", x63)
		}
	})
	p74_run("t4", func() {
		var v64 int64 = (-9223372036854775807)
		_ = v64
		var v65 p74_SumSetter
		_ = v65
		v66 := ((func() (r rune) {
			for _, c := range "héllo" {
				r += c
			}
			return
		}() - 10) * func() (r rune) {
			for _, c := range ("true" + "") {
				r += c
			}
			return
		}())
		_ = v66
		var any67 any = any(int8(3))
		_ = any67
		var iv68 p74_SumSetter = p74_SumSetter(&p74_S0{})
		_ = iv68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		v66, v66 = v66, v66
		iv68 = p74_SumSetter(&p74_S1{})
		iv68 = p74_SumSetter(&p74_S2{p74_S0: p74_S0{F0: map[string]int{"日本語": 5, "héllo": 9223372036854775806}}})
		v65 = v65
	})
}

// seed 75
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p75_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p75_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p75_N0 int64
func (n p75_N0) Get() int { return int(n) * 7 }
func (n *p75_N0) Inc(d int) { *n += p75_N0(d) }
func (n p75_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p75_N1 string
func (n p75_N1) Get() int { return len(n) * 1 }
func (n *p75_N1) Inc(d int) { *n += p75_N1(fmt.Sprint(d)) }
func (n p75_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p75_Err struct { Code int; Msg string }
func (e p75_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p75_S0 struct {
	F0 []float64
	F1 string
	F2 string
}
func (s p75_S0) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p75_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p75_S1 struct {
	F0 p75_N1
	F1 p75_S0
	p75_N0
}
func (s p75_S1) Sum() int { return len(s.F0) + int(s.p75_N0) }
func (s *p75_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p75_S2 struct {
	F0 p75_S1
	F1 uint8
	F2 int64
	p75_N1
}
func (s p75_S2) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p75_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p75_S3 struct {
	F0 int16
	*p75_S0
}
func (s p75_S3) Sum() int { return int(s.F0) }
func (s *p75_S3) Set(v int) { s.F0 = int16(v) }
func (s p75_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p75_Getter interface { Get() int }
type p75_Summer interface { Sum() int }
type p75_SumSetter interface {
	p75_Summer
	Set(int)
}
func p75_f0() map[int8]int32 {
	var v1 uint8 = (uint8((9223372036854775806 + p75_id_int64((-1)))) * (^p75_id_uint8(255)))
	_ = v1
	v2 := p75_N1(p75_id_string("")[3:][2:])
	_ = v2
	var v3 uint8 = 254
	_ = v3
	return func() map[int8]int32 {
	if (v2.Get() == ((-4516683509889946612) * p75_id_int(9223372036854775807))) {
		return func() map[int8]int32 {
	if strings.Contains("", "l") {
		return map[int8]int32{(-128): 1, (-1): 2}
	}
	return map[int8]int32{(-117): 7}
}()
	}
	return func() map[int8]int32 {
	if (true == p75_id_bool(true)) {
		return map[int8]int32(nil)
	}
	return map[int8]int32{127: (-1)}
}()
}()
}
func p75_f1(a0 float32) bool {
	return true
}
func p75_f2() p75_N1 {
	return p75_N1("日本語")
}
func p75_f3() map[string]int16 {
	var v4 p75_N1
	_ = v4
	return map[string]int16{"x\x00y": (-6), "-3": (-14)}
}
func p75_g0(a0 [2]int16, a1 p75_S0) {
	switch (-2) {
	case 9223372036854775807, 3:
		var v5 map[string]int16 = map[string]int16{"héllo": (-2), "": 11}
		_ = v5
		a0 = a0
		fmt.Println("case", "a")
	}
}
func p75_id_bool(x bool) bool { return x }
func p75_id_int(x int) int { return x }
func p75_id_int32(x int32) int32 { return x }
func p75_id_int64(x int64) int64 { return x }
func p75_id_int8(x int8) int8 { return x }
func p75_id_string(x string) string { return x }
func p75_id_uint8(x uint8) uint8 { return x }
func p75_main() {
	p75_run("t0", func() {
		var v6 int = 10
		_ = v6
		var v7 string = string(rune(((-p75_id_int32((-1253915078))) + int32(p75_id_int8(5)))))
		_ = v7
		v8 := p75_S1{F0: p75_N1("hello")}
		_ = v8
		var any9 any = any(make([]uint64, 4, 4))
		_ = any9
		var iv10 p75_Summer = p75_Summer(p75_S1{F0: p75_N1("x\x00y"), F1: p75_S0{}, p75_N0: p75_N0(7)})
		_ = iv10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		for i13 := 0; i13 < 2; i13++ {
			fmt.Printf("%10s|\n", v7)
		}
		var v14 p75_N0 = p75_N0(7)
		_ = v14
		fmt.Printf("%+v %b\n", ok11, v6)
		switch ((p75_id_int(100) << 39) + (+v6)) {
		case 17, (-9223372036854775807):
			fmt.Println(ok11, ok11)
			fmt.Println("case", "")
		default:
			fmt.Println("default")
		}
	})
	p75_run("t1", func() {
		v15 := [1]string{}
		_ = v15
		var v16 uint = 18446744073709551615
		_ = v16
		var v17 [3]int32 = [3]int32{2, (-2147483648)}
		_ = v17
		var v18 int64
		_ = v18
		var any19 any = any(v17[p75_id_int(3)])
		_ = any19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		if (any19 == nil) {
			fmt.Println(v17)
		} else {
			v18 -= (-9223372036854775807)
			switch ("€" + fmt.Sprintf("%v|%+v", int(3), int(3))) {
			case `raw\n`:
				fmt.Println("case", "Go")
			case "a\tb":
				fmt.Println("case", "a\tb")
				fallthrough
			case "a", "€":
				fmt.Println("case", "\u00e9t\u00e9")
			}
		}
		switch func() int {
			if any19.(bool) {
				return (-9223372036854775808)
			}
			return (-7)
		}() {
		case 14, 3:
			fmt.Println("case", "€")
		case 5, 5164524301030644356:
			ok20 = false
			fmt.Println("case", "a\tb")
		}
		err21 = error(p75_Err{})
		switch (7 - p75_id_int8(126)) {
		case 3:
			fmt.Printf("%T %v %T\n", err21, v17, err21)
			switch "" {
			case "日本語":
				cnt23 := 0
				fn22 := func(d int) int {
					cnt23 += d
					return cnt23
				}
				a24 := fn22(1)
				a25 := fn22(1)
				fmt.Println("closure", a24, a25, cnt23)
				v26 := (func() uint16 { v, _ := any19.(uint16); return v }() * func() uint16 { v, _ := any19.(uint16); return v }())
				_ = v26
				fmt.Println("case", "")
			}
			fmt.Println("case", "true")
		case 127:
			fmt.Println("case", "true")
			fallthrough
		default:
			fmt.Println("default")
		}
		v18 &= (v18 % (v18 % v18))
	})
}

// seed 76
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p76_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p76_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p76_N0 string
func (n p76_N0) Get() int { return len(n) * 7 }
func (n *p76_N0) Inc(d int) { *n += p76_N0(fmt.Sprint(d)) }
func (n p76_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p76_N1 int32
func (n p76_N1) Get() int { return int(n) * 5 }
func (n *p76_N1) Inc(d int) { *n += p76_N1(d) }
func (n p76_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p76_Err struct { Code int; Msg string }
func (e p76_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p76_S0 struct {
	F0 int16
	F1 p76_N0
	p76_N1
}
func (s p76_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.p76_N1) }
func (s *p76_S0) Set(v int) { s.F0 = int16(v) }
func (s p76_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p76_S1 struct {
	F0 int
	F1 p76_S0
	F2 [3]int
	p76_S0
}
func (s p76_S1) Sum() int { return int(s.F0) + len(s.F2) }
func (s *p76_S1) Set(v int) { s.F0 = int(v) }
func (s p76_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p76_Getter interface { Get() int }
type p76_Summer interface { Sum() int }
type p76_SumSetter interface {
	p76_Summer
	Set(int)
}
func p76_f0() [3]int32 {
	return [3]int32{7}
}
func p76_f1(a0 int, a1 int, a2 p76_S1) uint8 {
	v1 := [3]int64{3}
	_ = v1
	var v2 int64 = 3
	_ = v2
	var v3 int8
	_ = v3
	return 1
}
func p76_g0(a0 p76_Getter, a1 int8) (uint16, error) {
	a1 = (int8(p76_id_uint16(28134)) &^ (^a1))
	fmt.Println(a1)
	a1--
	if (a0 != nil) {
		return uint16(0), p76_Err{7, "bad"}
	}
	return (5 % p76_id_uint16(10)), nil
}
func p76_g1(a0 []string) (string, error) {
	if !false {
		panic("a")
	}
	v4, err5 := p76_g0(p76_Getter(func() *p76_N1 { v := p76_N1(20); return &v }()), ((p76_id_int8((-1)) >> 34) - int8(p76_id_uint64(2))))
	if err5 != nil {
		fmt.Println("error:", err5)
	}
	_ = v4
	v6 := p76_S0{F0: 2, F1: p76_N0("\xff\xfe"), p76_N1: p76_N1((-100522108))}
	_ = v6
	if true {
		cnt8 := 0
		fn7 := func(d int) int {
			cnt8 += d
			return cnt8
		}
		a9 := fn7(1)
		a10 := fn7(3)
		fmt.Println("closure", a9, a10, cnt8)
		fmt.Println(err5, cnt8, err5)
		cnt12 := 0
		fn11 := func(d int) int {
			cnt12 += d
			return cnt12
		}
		a13 := fn11(1)
		a14 := fn11(2)
		fmt.Println("closure", a13, a14, cnt12)
	}
	switch x15 := err5.(type) {
	case error:
		fmt.Println("is error", x15)
	default:
		fmt.Printf("other %T\n", x15)
	}
	cnt17 := 0
	fn16 := func(d int) int {
		cnt17 += d
		return cnt17
	}
	a18 := fn16(1)
	a19 := fn16(3)
	fmt.Println("closure", a18, a19, cnt17)
	if (false || false) {
		return "", p76_Err{9, "bad"}
	}
	return string([]int32{7})[1:], nil
}
func p76_id_float32(x float32) float32 { return x }
func p76_id_int(x int) int { return x }
func p76_id_int16(x int16) int16 { return x }
func p76_id_int32(x int32) int32 { return x }
func p76_id_int64(x int64) int64 { return x }
func p76_id_int8(x int8) int8 { return x }
func p76_id_string(x string) string { return x }
func p76_id_uint(x uint) uint { return x }
func p76_id_uint16(x uint16) uint16 { return x }
func p76_id_uint32(x uint32) uint32 { return x }
func p76_id_uint64(x uint64) uint64 { return x }
func p76_id_uint8(x uint8) uint8 { return x }
func p76_main() {
	p76_run("t0", func() {
		var v20 float32
		_ = v20
		v21 := func() int32 {
			if strings.Contains("\u00e9t\u00e9", "l") {
				return func() (r rune) {
			for _, c := range "x\x00y" {
				r += c
			}
			return
		}()
			}
			return (+(100 - p76_id_int32(10)))
		}()
		_ = v21
		var v22 int = 2
		_ = v22
		var any23 any = any([4]uint32{1, 4294967295, 10, 0})
		_ = any23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		switch strings.TrimSpace(any23.(string)) {
		case "", "hello":
			switch x26 := any23.(type) {
			case p76_Summer:
				fmt.Println("is p76_Summer", x26)
			case p76_N1:
				fmt.Println("is p76_N1", x26)
			case p76_Getter:
				fmt.Println("is p76_Getter")
				_ = x26
			case p76_Err:
				fmt.Println("is p76_Err", x26)
			default:
				fmt.Printf("other %T\n", x26)
			}
			fmt.Println("case", "a")
		case "\xff\xfe":
			fmt.Println("case", "true")
		}
		for i27 := 0; i27 < 1; i27++ {
			if (any23 == nil) {
				v21 = (func() int32 { v, _ := any23.(int32); return v }() + int32(p76_id_uint8(5)))
				fmt.Printf("%T %v %o\n", i27, err25, i27)
			}
		}
		ok24 = (ok24 != !ok24)
		v22 = (v22 | (v22 * v22))
		if (ok24 && true) {
			panic(39)
		}
	})
	p76_run("t1", func() {
		v28 := append([]uint32{3504444596, 4294967295, 1}, 3)
		_ = v28
		v29 := strconv.Itoa(3)
		_ = v29
		var v30 []any = make([]any, 1, 3)
		_ = v30
		var v31 uint16 = 0
		_ = v31
		var any32 any = any((100 % p76_id_uint64(2)))
		_ = any32
		var iv33 p76_Getter = p76_Getter(func() *p76_N0 { v := p76_N0("a"); return &v }())
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		err35, err35 = err35, err35
		v36 := p76_N0(func() string {
			if ("日本語" <= p76_id_string("a\tb")) {
				return strconv.Quote(v29)
			}
			return string([]int32{(-2147483647), 100})
		}())
		_ = v36
		defer fmt.Println("deferred arg", v36)
		defer func() {
			fmt.Println("deferred closure", v36)
		}()
		v37 := (3 &^ p76_id_uint64(18446744073709551615))
		_ = v37
		v38 := any32.(p76_S1)
		_ = v38
		switch (((-127) + p76_id_int8(100)) & (+p76_id_int8(5))) {
		case 127:
			fmt.Println("case", "true")
		case 126, (-128):
			cnt40 := 0
			fn39 := func(d int) int {
				cnt40 += d
				return cnt40
			}
			a41 := fn39(1)
			a42 := fn39(3)
			fmt.Println("closure", a41, a42, cnt40)
			fmt.Println("case", "\xff\xfe")
		}
	})
	p76_run("t2", func() {
		v43 := [2]int32{2147483646}
		_ = v43
		v44 := p76_S1{F0: (-1), F1: p76_S0{F0: 1}, F2: [3]int{}}
		_ = v44
		var any45 any = any(p76_N1((-1)))
		_ = any45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		var v48 int64 = 3
		_ = v48
		_, _ = p76_g1([]string(nil))
		cnt50 := 0
		fn49 := func(d int) int {
			cnt50 += d
			return cnt50
		}
		a51 := fn49(1)
		a52 := fn49(-2)
		fmt.Println("closure", a51, a52, cnt50)
		L53:
		for i54 := 0; i54 < 4; i54++ {
			fmt.Printf("%o %-4d|\n", v48, cnt50)
			if true {
				continue L53
			}
		}
		mv55 := v44.Sum
		fmt.Println("method value", mv55())
		v44.F1 = p76_S0{F0: 0, p76_N1: p76_N1(2)}
		for k56, e57 := range v43 {
			_, _ = k56, e57
			fmt.Println(p76_N1(2147483647))
			switch (func() int8 { v, _ := any45.(int8); return v }() | (4 - p76_id_int8(7))) {
			case (-2):
				fmt.Println("case", `raw\n`)
			default:
				fmt.Println("default")
			}
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		}
		ch58 := make(chan int)
		go func() {
			defer close(ch58)
			for i := 0; i < 2; i++ {
				ch58 <- ((-15) - cnt50)
			}
		}()
		for x59 := range ch58 {
			fmt.Println("recv", x59)
		}
		if ((any45 == any45) && true) {
			v60, ok61 := any45.(p76_N0)
			fmt.Println("assert", ok61)
			fmt.Println(v60)
			_ = v60
		} else {
			v62, err63 := p76_g1([]string{"héllo", "a", "hello", "Go"})
			if err63 != nil {
				fmt.Println("error:", err63)
			}
			_ = v62
		}
		v44 = p76_S1{}
		fmt.Println(int32(2))
		var v64 int = (((0 & cnt50) * (3 * p76_id_int(2))) + func() int {
			if (126 > p76_id_int8(100)) {
				return int(p76_id_int64((-18)))
			}
			return (cnt50 * 1)
		}())
		_ = v64
	})
	p76_run("t3", func() {
		var v65 map[string]p76_N0
		_ = v65
		var v66 string = "\u00e9t\u00e9"
		_ = v66
		var any67 any = any(int(p76_id_uint16(65534)))
		_ = any67
		ok68 := false
		_ = ok68
		var err69 error
		_ = err69
		if strings.HasPrefix(("" + "12"), "a") {
			L70:
			for c71 := 3; ; c71-- {
				if c71 <= 0 {
					break
				}
				delete(v65, "héllo")
				any67 = any(map[bool]uint64(nil))
				if true {
					continue L70
				}
			}
			if (any67 == nil) {
				var v72 uint32 = (-p76_id_uint32(0))
				_ = v72
			} else {
				v73 := p76_S0{}
				_ = v73
			}
		} else {
			v74 := p76_Getter(p76_S1{F1: p76_S0{F0: 100, F1: p76_N0("true"), p76_N1: p76_N1((-2147483647))}, F2: [3]int{}})
			_ = v74
		}
		_, _ = p76_g0(p76_Getter(p76_S0{}), (126 + func() int8 { v, _ := any67.(int8); return v }()))
		v75 := int8(p76_id_int16(5))
		_ = v75
		if func() bool { v, _ := any67.(bool); return v }() {
			delete(v65, "-3")
			var v76 p76_N1 = (p76_N1(10) + (p76_N1(p76_id_uint(18446744073709551615)) * func() p76_N1 { v, _ := any67.(p76_N1); return v }()))
			_ = v76
			v76 = v76
		}
		v77, err78 := p76_g1([]string{v66, "€"})
		if err78 != nil {
			fmt.Println("error:", err78)
		}
		_ = v77
	})
}

// seed 77
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p77_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p77_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p77_N0 uint8
func (n p77_N0) Get() int { return int(n) * 4 }
func (n *p77_N0) Inc(d int) { *n += p77_N0(d) }
func (n p77_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p77_N1 int32
func (n p77_N1) Get() int { return int(n) * 4 }
func (n *p77_N1) Inc(d int) { *n += p77_N1(d) }
func (n p77_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p77_Err struct { Code int; Msg string }
func (e p77_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p77_S0 struct {
	F0 p77_N0
	F1 float32
	p77_N1
}
func (s p77_S0) Sum() int { return int(s.F0) + int(s.p77_N1) }
func (s *p77_S0) Set(v int) { s.F0 = p77_N0(v) }
func (s p77_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p77_S1 struct {
	F0 uint8
	F1 p77_N1
	p77_N1
}
func (s p77_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.p77_N1) }
func (s *p77_S1) Set(v int) { s.F0 = uint8(v) }
func (s p77_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p77_Getter interface { Get() int }
type p77_Summer interface { Sum() int }
type p77_SumSetter interface {
	p77_Summer
	Set(int)
}
func p77_f0(a0 uint8, a1 uint8, a2 []int16) uint8 {
	v1 := map[int]p77_S0{1: p77_S0{F1: float32(123.456)}, 3: p77_S0{}}
	_ = v1
	var v2 float64 = (-((float64(1e-7) + p77_id_float64(float64(1e-7))) + 3.0))
	_ = v2
	return (a0 * uint8((p77_id_uint64(18446744073709551614) << 9)))
}
func p77_f1() [1]int32 {
	v3 := func() [][2]bool {
		if !(false && false) {
			return append([][2]bool{[2]bool{false, false}, [2]bool{false, false}, [2]bool{}}, [2]bool{true, true})
		}
		return make([][2]bool, 2, 2)
	}()
	_ = v3
	return [1]int32{(-2147483648)}
}
func p77_f2(a0 p77_S0, a1 int64, a2 p77_N0) int32 {
	return (func() (r rune) {
	for _, c := range fmt.Sprintf("%#v", map[bool]int16{true: 10, false: 100}) {
		r += c
	}
	return
}() - func() (r rune) {
	for _, c := range fmt.Sprintf("%T", a0) {
		r += c
	}
	return
}())
}
func p77_g0(a0 float32, a1 uint8, a2 uint16) {
	switch string(rune(p77_f2(p77_S0{}, 0, p77_N0(7)))) {
	case "héllo", "-3":
		a1 = ("€" + "\u00e9t\u00e9")[(p77_id_int((-9223372036854775807)) >> 1)]
		v4 := ((strings.Count("héllo", "é") - (2 + p77_id_int(7))) - (-9223372036854775808))
		_ = v4
		fmt.Println("case", "a")
	case "true":
		var v5 int = (+p77_id_int(9223372036854775806))
		_ = v5
		fmt.Println((+(p77_N1(1) ^ p77_id_p77_N1(p77_N1(10)))))
		fmt.Println("case", "12")
		fallthrough
	case "a\tb", `raw\n`:
		fmt.Println("case", "\xff\xfe")
	case "12", "Go":
		fmt.Println("case", "héllo")
	default:
		fmt.Println("default")
	}
	a1 ^= (a1 * a1)
}
func p77_g1() {
	p77_g0((-p77_id_float32(1e-7)), (3 | "ab cd ef"[p77_id_int(3)]), 0)
	L6:
	for range "-3" {
		continue L6
	}
	v7 := []p77_N1{p77_N1(10), p77_N1(2147483646), p77_N1((-2147483648))}
	_ = v7
}
func p77_id_float32(x float32) float32 { return x }
func p77_id_float64(x float64) float64 { return x }
func p77_id_int(x int) int { return x }
func p77_id_int16(x int16) int16 { return x }
func p77_id_int32(x int32) int32 { return x }
func p77_id_int64(x int64) int64 { return x }
func p77_id_int8(x int8) int8 { return x }
func p77_id_p77_N1(x p77_N1) p77_N1 { return x }
func p77_id_uint(x uint) uint { return x }
func p77_id_uint32(x uint32) uint32 { return x }
func p77_id_uint64(x uint64) uint64 { return x }
func p77_id_uint8(x uint8) uint8 { return x }
func p77_main() {
	p77_run("t0", func() {
		var v8 int = strings.Count((fmt.Sprintf("%#v", bool(true)) + string(rune(p77_id_int32(1)))), "a")
		_ = v8
		var v9 int32 = func() (r rune) {
			for _, c := range "12" {
				r += c
			}
			return
		}()
		_ = v9
		var v10 int16 = ((int16(p77_id_uint(11)) + int16(p77_id_uint(1))) & int16(uint8(p77_id_int8(100))))
		_ = v10
		var any11 any = any(map[int]string{9223372036854775806: "12", 2: "true", (-1): "\xff\xfe"})
		_ = any11
		var iv12 p77_Getter = p77_Getter(func() *p77_N0 { v := p77_N0(1); return &v }())
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		fmt.Println(v9, v8)
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		var wg16 sync.WaitGroup
		var mu17 sync.Mutex
		acc18 := 0
		for i := 0; i < 5; i++ {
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
		any11 = any11
		err14 = error(nil)
	})
	p77_run("t1", func() {
		var v19 map[bool]any = map[bool]any{true: any(uint(2)), false: any(float32(float32(1.5)))}
		_ = v19
		v20 := func() p77_S1 {
			if ((v19 != nil) || (9223372036854775806 <= p77_id_int(8))) {
				return p77_S1{F0: 7, p77_N1: p77_N1((-7))}
			}
			return p77_S1{F0: 0, p77_N1: p77_N1(1)}
		}()
		_ = v20
		var v21 uint8 = (func() uint8 {
			if (1 >= p77_id_int((-2))) {
				return "true"[p77_id_int(9223372036854775807)]
			}
			return uint8(p77_id_int32((-7)))
		}() & (v20.F0 + (255 - p77_id_uint8(64))))
		_ = v21
		var v22 int
		_ = v22
		var v23 p77_S1 = p77_S1{F0: 7, F1: p77_N1(100)}
		_ = v23
		var any24 any = any((v19 != nil))
		_ = any24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		var v27 string = "true"
		_ = v27
		switch x28 := err26.(type) {
		case error:
			fmt.Println("is error", x28)
		case p77_Summer:
			fmt.Println("is p77_Summer", x28)
		case p77_Getter:
			fmt.Println("is p77_Getter")
			_ = x28
		case nil:
			fmt.Println("nil", x28)
		default:
			fmt.Printf("other %T\n", x28)
		}
		fmt.Println(int(func() uint32 { v, _ := any24.(uint32); return v }()))
		var v29 int
		_ = v29
		L30:
		for i31 := 0; i31 < 2; i31++ {
			fmt.Println(v22, v22, i31)
			fmt.Printf("%#v %+v\n", v27, v21)
			if false {
				continue L30
			}
		}
		cnt33 := 0
		fn32 := func(d int) int {
			cnt33 += d
			return cnt33
		}
		a34 := fn32(1)
		a35 := fn32(-1)
		fmt.Println("closure", a34, a35, cnt33)
		if strings.HasPrefix(func() string { v, _ := any24.(string); return v }(), "a") {
			var v36 float64 = any24.(float64)
			_ = v36
			v23.F1 = func() p77_N1 {
				if (v36 <= v36) {
					return p77_N1((-2))
				}
				return (p77_N1(7) & p77_id_p77_N1(p77_N1(2)))
			}()
			if (any24 == any24) {
				panic("")
			}
		} else {
			println(ok25, cnt33)
		}
		v37 := (func() int64 { v, _ := any24.(int64); return v }() - (2 - ((-9223372036854775808) ^ p77_id_int64(1))))
		_ = v37
		var v38 [][1]int
		_ = v38
	})
	p77_run("t2", func() {
		v39 := strings.HasPrefix("héllo", "a")
		_ = v39
		var v40 int16 = func() int16 {
			if func() bool {
			if v39 {
				return strings.HasPrefix("x\x00y", "a")
			}
			return false
		}() {
				return func() int16 {
			if (p77_N1(5) < p77_id_p77_N1(p77_N1((-1)))) {
				return (+p77_id_int16(32767))
			}
			return 0
		}()
			}
			return (-1)
		}()
		_ = v40
		v41 := p77_S0{F0: p77_N0(254)}
		_ = v41
		var v42 int64
		_ = v42
		var any43 any = any(v41)
		_ = any43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		var wg47 sync.WaitGroup
		var mu48 sync.Mutex
		acc49 := 0
		for i := 0; i < 2; i++ {
			wg47.Add(1)
			go func(k int) {
				defer wg47.Done()
				mu48.Lock()
				acc49 += k * k
				mu48.Unlock()
			}(i)
		}
		wg47.Wait()
		fmt.Println("acc", acc49)
		fmt.Print(v40, "\n")
		v41.F0 = p77_N0(255)
		v41.p77_N1 = (^any43.(p77_N1))
		p77_g0(((float32(-2.25) / p77_id_float32(float32(0.0))) * float32(0.0)), any43.(uint8), 100)
		L50:
		for range "12" {
			continue L50
		}
		switch string([]uint8{3}) {
		case "\u00e9t\u00e9", "hello":
			fmt.Println("case", "\xff\xfe")
		case "12":
			ok44 = strings.Contains("hello", "l")
			fmt.Println("case", "ab cd ef")
		case "€":
			v51 := map[string][3]int{"\xff\xfe": [3]int{2}, "-3": [3]int{}}
			_ = v51
			fmt.Println("case", "héllo")
			fallthrough
		default:
			fmt.Println("default")
		}
		cnt53 := 0
		fn52 := func(d int) int {
			cnt53 += d
			return cnt53
		}
		a54 := fn52(1)
		a55 := fn52(-3)
		fmt.Println("closure", a54, a55, cnt53)
		if (func() bool { v, _ := any43.(bool); return v }() && (err45 == nil)) {
			fmt.Printf("%T\n", v40)
		}
		v56, ok57 := err45.(p77_Err)
		fmt.Println("assert", ok57)
		fmt.Println(v56)
		_ = v56
	})
}

// seed 78
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p78_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p78_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p78_N0 int
func (n p78_N0) Get() int { return int(n) * 5 }
func (n *p78_N0) Inc(d int) { *n += p78_N0(d) }
func (n p78_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p78_Err struct { Code int; Msg string }
func (e p78_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p78_S0 struct {
	F0 int16
	F1 []bool
	F2 [2]float64
	p78_N0
}
func (s p78_S0) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p78_S0) Set(v int) { s.F0 = int16(v) }
type p78_S1 struct {
	F0 [3]int
}
func (s p78_S1) Sum() int { return len(s.F0) }
func (s *p78_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p78_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p78_S2 struct {
	F0 uint8
	F1 [2]uint64
	p78_S1
}
func (s p78_S2) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p78_S2) Set(v int) { s.F0 = uint8(v) }
func (s p78_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p78_S3 struct {
	F0 p78_S2
}
func (s p78_S3) Sum() int { return 0 }
func (s *p78_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p78_Getter interface { Get() int }
type p78_Summer interface { Sum() int }
type p78_SumSetter interface {
	p78_Summer
	Set(int)
}
func p78_f0() string {
	var v1 int16
	_ = v1
	return "héllo"
}
func p78_g0(a0 int16, a1 int, a2 []int) (uint8, error) {
	var v2 int = func() int {
		if true {
			return len(map[string]int(nil))
		}
		return 0
	}()
	_ = v2
	a2 = []int(nil)
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
	if (a2 != nil) {
		return uint8(0), p78_Err{8, "bad"}
	}
	return uint8((0 ^ p78_id_uint16(5))), nil
}
func p78_g1(a0 int64, a1 int64) {
	fmt.Println(p78_S3{F0: p78_S2{F0: 10, F1: [2]uint64{18446744073709551614}, p78_S1: p78_S1{F0: [3]int{3, (-2), 0}}}})
	var wg4 sync.WaitGroup
	var mu5 sync.Mutex
	acc6 := 0
	for i := 0; i < 4; i++ {
		wg4.Add(1)
		go func(k int) {
			defer wg4.Done()
			mu5.Lock()
			acc6 += k * k
			mu5.Unlock()
		}(i)
	}
	wg4.Wait()
	fmt.Println("acc", acc6)
	cnt8 := 0
	fn7 := func(d int) int {
		cnt8 += d
		return cnt8
	}
	a9 := fn7(1)
	a10 := fn7(-2)
	fmt.Println("closure", a9, a10, cnt8)
}
func p78_id_int(x int) int { return x }
func p78_id_int16(x int16) int16 { return x }
func p78_id_int8(x int8) int8 { return x }
func p78_id_p78_N0(x p78_N0) p78_N0 { return x }
func p78_id_string(x string) string { return x }
func p78_id_uint16(x uint16) uint16 { return x }
func p78_id_uint64(x uint64) uint64 { return x }
func p78_main() {
	p78_run("t0", func() {
		var v11 int32 = 10
		_ = v11
		v12 := p78_S2{F0: 254, F1: [2]uint64{}, p78_S1: p78_S1{F0: [3]int{9223372036854775806, 5, 5699572026487450197}}}
		_ = v12
		var v13 p78_N0 = (((p78_id_p78_N0(p78_N0((-9223372036854775808))) >> 7) / (p78_N0(9223372036854775806) + p78_id_p78_N0(p78_N0(100)))) - p78_N0(10))
		_ = v13
		var any14 any = any(uint16(1))
		_ = any14
		var iv15 p78_Summer = p78_Summer(&p78_S0{F0: 5, F1: []bool{true, true, false, false}, p78_N0: p78_N0((-2))})
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		ch18 := make(chan int)
		go func() {
			defer close(ch18)
			for i := 0; i < 3; i++ {
				ch18 <- int(p78_id_int16((-7)))
			}
		}()
		for x19 := range ch18 {
			fmt.Println("recv", x19)
		}
		v20 := (-strings.Count(p78_id_string("")[1:], ""))
		_ = v20
		var v21 map[uint16]p78_N0 = make(map[uint16]p78_N0)
		_ = v21
		cnt23 := 0
		fn22 := func(d int) int {
			cnt23 += d
			return cnt23
		}
		a24 := fn22(1)
		a25 := fn22(2)
		fmt.Println("closure", a24, a25, cnt23)
		cnt27 := 0
		fn26 := func(d int) int {
			cnt27 += d
			return cnt27
		}
		a28 := fn26(1)
		a29 := fn26(1)
		fmt.Println("closure", a28, a29, cnt27)
		if (err17 != nil) {
			if func() bool {
				if (true || ok16) {
					return strings.HasPrefix("héllo", "a")
				}
				return (ok16 || false)
			}() {
				var v30 [1]int64
				_ = v30
			} else {
				v12.p78_S1 = v12.p78_S1
			}
			v31, err32 := p78_g0(func() int16 {
				if (ok16 && true) {
					return (p78_id_int16(7) << 2)
				}
				return func() int16 { v, _ := any14.(int16); return v }()
			}(), (v12.Sum() - strings.Count("日本語", "é")), []int{cnt23, v20})
			if err32 != nil {
				fmt.Println("error:", err32)
			}
			_ = v31
			cnt34 := 0
			fn33 := func(d int) int {
				cnt34 += d
				return cnt34
			}
			a35 := fn33(1)
			a36 := fn33(1)
			fmt.Println("closure", a35, a36, cnt34)
		}
		if ok16 {
			switch int8((+p78_id_int8((-7)))) {
			case (-2), 7:
				v37 := v13
				_ = v37
				fmt.Println("case", "Go")
			case 127, 1:
				fmt.Println("case", "日本語")
			case 126, 5:
				var v38 uint8
				_ = v38
				v12.Set(v12.Sum())
				fmt.Println("case", `raw\n`)
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Printf("%T\n", cnt23)
		}
		switch func() string {
			if strings.HasPrefix("a", "a") {
				return fmt.Sprintf("%T", uint64(0))
			}
			return strconv.Quote("\u00e9t\u00e9")
		}() {
		case "", "\xff\xfe":
			fmt.Println("case", "12")
		default:
			fmt.Println("default")
		}
		cnt40 := 0
		fn39 := func(d int) int {
			cnt40 += d
			return cnt40
		}
		a41 := fn39(1)
		a42 := fn39(3)
		fmt.Println("closure", a41, a42, cnt40)
		var v43 int64 = 100
		_ = v43
		defer fmt.Println("deferred arg", iv15)
		defer func() {
			fmt.Println("deferred closure", iv15)
		}()
	})
	p78_run("t1", func() {
		var v44 map[int8]int16 = map[int8]int16{(-128): (-7), 100: (-2), 126: 2}
		_ = v44
		var v45 uint8
		_ = v45
		v46 := p78_S2{F0: 254, F1: [2]uint64{}, p78_S1: p78_S1{}}
		_ = v46
		var v47 int16
		_ = v47
		var any48 any = any(len(p78_id_string("x\x00y")))
		_ = any48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		delete(v44, 10)
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		switch p78_f0() {
		case "\xff\xfe":
			n53 := 0
			for range v44 {
				n53++
			}
			fmt.Println("len", n53)
			for k51 := range v44 {
				_ = k51
			}
			v54, err55 := p78_g0((-1), len(map[string]int{"a\tb": 6}), make([]int, 4, 4))
			if err55 != nil {
				fmt.Println("error:", err55)
			}
			_ = v54
			fmt.Println("case", "\xff\xfe")
		}
		switch "12" {
		case "a\tb":
			fmt.Println("case", "a\tb")
		case "true", "a":
			if false {
				fmt.Println(ok49, v45, ok49)
				cnt57 := 0
				fn56 := func(d int) int {
					cnt57 += d
					return cnt57
				}
				a58 := fn56(1)
				a59 := fn56(-3)
				fmt.Println("closure", a58, a59, cnt57)
			}
			v46.p78_S1 = func() p78_S1 {
				if (true || ok49) {
					return p78_S1{}
				}
				return p78_S1{F0: [3]int{7, (-1)}}
			}()
			fmt.Println("case", "a\tb")
			fallthrough
		case "\xff\xfe", "héllo":
			fmt.Println("case", "12")
		}
		v47 &= v47
		if ok49 {
			if (err50 != nil) {
				panic(true)
			}
			switch (int(p78_id_uint64(7)) / (-p78_id_int(10))) {
			case (-2859618614451028015), (-9223372036854775807):
				fmt.Println("case", `raw\n`)
			case 8:
				fmt.Println("case", "日本語")
			}
		}
	})
}

// seed 79
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p79_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p79_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p79_N0 string
func (n p79_N0) Get() int { return len(n) * 6 }
func (n *p79_N0) Inc(d int) { *n += p79_N0(fmt.Sprint(d)) }
func (n p79_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p79_Err struct { Code int; Msg string }
func (e p79_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p79_S0 struct {
	F0 float64
	p79_N0
}
func (s p79_S0) Sum() int { return len(s.p79_N0) }
func (s *p79_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p79_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p79_S1 struct {
	F0 float64
}
func (s p79_S1) Sum() int { return 0 }
func (s *p79_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p79_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p79_S2 struct {
	F0 int16
	F1 uint32
}
func (s p79_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p79_S2) Set(v int) { s.F0 = int16(v) }
type p79_S3 struct {
	F0 string
	F1 int16
	F2 p79_N0
	*p79_S2
}
func (s p79_S3) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p79_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p79_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p79_Getter interface { Get() int }
type p79_Summer interface { Sum() int }
type p79_SumSetter interface {
	p79_Summer
	Set(int)
}
func p79_f0(a0 int16, a1 string, a2 p79_Summer) uint32 {
	v1 := p79_Getter(p79_N0(fmt.Sprintf("%#v", p79_S2{F1: 100})))
	_ = v1
	var v2 p79_N0 = (p79_N0(fmt.Sprintf("%#v", p79_N0("日本語"))) + (p79_N0(a1) + (p79_N0("\xff\xfe") + p79_N0("Go"))))
	_ = v2
	return 3
}
func p79_f1() [3]string {
	var v3 uint32
	_ = v3
	var v4 p79_N0 = func() p79_N0 {
		if func() bool {
		if (p79_N0("-3") > p79_id_p79_N0(p79_N0("€"))) {
			return (false || true)
		}
		return !true
	}() {
			return p79_N0("x\x00y")
		}
		return p79_N0(string([]uint8{}))
	}()
	_ = v4
	return [3]string{"12", "\xff\xfe"}
}
func p79_f2(a0 string, a1 string) p79_S3 {
	var v5 uint16
	_ = v5
	var v6 uint16
	_ = v6
	return p79_S3{F0: "\u00e9t\u00e9", F1: 32767, F2: p79_N0("\u00e9t\u00e9")}
}
func p79_g0(a0 p79_N0, a1 map[int8]uint) {
	var v7 p79_S0 = p79_S0{p79_N0: p79_N0("-3")}
	_ = v7
}
func p79_g1(a0 uint32, a1 map[bool]uint8) {
	if func() bool {
		if strings.HasPrefix("日本語", "a") {
			return (a1 != nil)
		}
		return (float64(1e10) > p79_id_float64(float64(0.1)))
	}() {
		v8 := p79_f0((^(p79_id_int16(100) >> 17)), (string([]uint8{}) + fmt.Sprint(string("-3"))), p79_Summer(p79_S3{F0: "true", F1: 5, F2: p79_N0("-3"), p79_S2: &p79_S2{}}))
		_ = v8
		if true {
			a1[false] <<= 5
			v8++
		}
		if (a1 != nil) {
			panic(p79_Err{6, "-3"})
		}
	} else {
		a1 = map[bool]uint8{}
	}
	fmt.Printf("%+v %T %d\n", a1, a1, a0)
	v9 := func() float64 {
		if (p79_S3{} != p79_S3{F0: "€", F2: p79_N0("hello"), p79_S2: &p79_S2{F0: 2}}) {
			return float64(123.456)
		}
		return (float64(0.0) - (1.5 / p79_id_float64(1e-7)))
	}()
	_ = v9
	if true {
		fmt.Println(a0, v9, a0)
		v9 = ((v9 - v9) - (v9 - v9))
		println(v9)
	}
}
func p79_id_float64(x float64) float64 { return x }
func p79_id_int16(x int16) int16 { return x }
func p79_id_int64(x int64) int64 { return x }
func p79_id_int8(x int8) int8 { return x }
func p79_id_p79_N0(x p79_N0) p79_N0 { return x }
func p79_id_uint(x uint) uint { return x }
func p79_id_uint16(x uint16) uint16 { return x }
func p79_id_uint32(x uint32) uint32 { return x }
func p79_id_uint64(x uint64) uint64 { return x }
func p79_id_uint8(x uint8) uint8 { return x }
func p79_main() {
	p79_run("t0", func() {
		var v10 p79_N0 = p79_N0("\xff\xfe")
		_ = v10
		var v11 []int8 = []int8(nil)[0:0]
		_ = v11
		var v12 bool = (true || true)
		_ = v12
		var v13 uint64
		_ = v13
		var any14 any = any([3]uint64{v13, v13})
		_ = any14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		var v17 int16 = (((10 + p79_id_int16(1)) - ((-32767) + p79_id_int16(2))) * ((16593 - p79_id_int16((-32767))) ^ int16(p79_id_uint(2))))
		_ = v17
		v11 = append(v11, ((-7) &^ p79_id_int8((-1))))
		fmt.Println("len/cap", len(v11), cap(v11))
		var v18 bool = v12
		_ = v18
		cnt20 := 0
		fn19 := func(d int) int {
			cnt20 += d
			return cnt20
		}
		a21 := fn19(1)
		a22 := fn19(3)
		fmt.Println("closure", a21, a22, cnt20)
		var v23 p79_N0
		_ = v23
		p79_g1(p79_f0(v17, string([]int32{1}), p79_Summer(&p79_S2{F1: 1})), make(map[bool]uint8))
		switch (p79_id_int8(126) << 10) {
		case 5, (-27):
			fmt.Println("case", "12")
		default:
			fmt.Println("default")
		}
		if true {
			v11 = v11
			switch x24 := any14.(type) {
			case *p79_S3:
				fmt.Println("is *p79_S3")
				_ = x24
			case *p79_S2:
				fmt.Println("is *p79_S2", x24)
			default:
				fmt.Printf("other %T\n", x24)
			}
		} else {
			if v18 {
				me25 := p79_N0.Get
				fmt.Println("method expr", me25(v10))
			}
		}
	})
	p79_run("t1", func() {
		var v26 [3]p79_S3 = [3]p79_S3{p79_S3{F1: 0, F2: p79_N0("a")}, p79_S3{}, p79_S3{F0: "true", F1: (-1), F2: p79_N0("a"), p79_S2: &p79_S2{F1: 0}}}
		_ = v26
		v27 := map[int8]uint32(nil)
		_ = v27
		var v28 int
		_ = v28
		var any29 any = any((v27 != nil))
		_ = any29
		var iv30 p79_SumSetter = p79_SumSetter(&p79_S0{p79_N0: p79_N0("-3")})
		_ = iv30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		if func() bool {
			if (0.0 <= p79_id_float64(float64(0.1))) {
				return (any29 == any29)
			}
			return true
		}() {
			cnt34 := 0
			fn33 := func(d int) int {
				cnt34 += d
				return cnt34
			}
			a35 := fn33(1)
			a36 := fn33(-1)
			fmt.Println("closure", a35, a36, cnt34)
			fmt.Println([]int32{})
			fmt.Println(ok31, ok31, err32)
		}
		v27 = v27
		cnt38 := 0
		fn37 := func(d int) int {
			cnt38 += d
			return cnt38
		}
		a39 := fn37(1)
		a40 := fn37(-1)
		fmt.Println("closure", a39, a40, cnt38)
		p79_g1((10 - (p79_id_uint32(7) << 40)), map[bool]uint8{false: 0, true: 255})
		switch 1 {
		case 1:
			fmt.Println("case", "a")
		case (-7):
			delete(v27, 7)
			delete(v27, (-7))
			fmt.Println("case", "héllo")
			fallthrough
		case 10:
			fmt.Println("case", "x\x00y")
		}
	})
	p79_run("t2", func() {
		var v41 map[int][]float64
		_ = v41
		var v42 map[bool][4]string
		_ = v42
		var v43 map[int8][2]int
		_ = v43
		v44 := func() p79_S0 {
			if false {
				return p79_S0{}
			}
			return p79_S0{F0: 1e10, p79_N0: p79_N0("\xff\xfe")}
		}()
		_ = v44
		var v45 int64 = (-2)
		_ = v45
		var any46 any = any([4]int{})
		_ = any46
		var iv47 p79_Summer = p79_Summer(&p79_S0{F0: float64(1e10), p79_N0: p79_N0("true")})
		_ = iv47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		var v50 int
		_ = v50
		v45 = ((^p79_id_int64((-9223372036854775808))) << (100 - p79_id_int8((-127))))
		if (any46.(bool) && ok48) {
			if (p79_S1{} == p79_S1{F0: 1.5}) {
				panic(7)
			}
		}
		v42[true], v42[true] = v42[true], v42[true]
		if (any46 == any(p79_N0("12"))) {
			v44.F0 = func() float64 {
				if !ok48 {
					return (-p79_id_float64(float64(7.0)))
				}
				return float64(0.0)
			}()
			keys51 := make([]int, 0, len(v41))
			for k := range v41 {
				keys51 = append(keys51, k)
			}
			sort.Ints(keys51)
			for _, k := range keys51 {
				fmt.Println(k, v41[k])
			}
		}
		n55 := 0
		for range v42 {
			n55++
		}
		fmt.Println("len", n55)
		L52:
		for k53 := range v42 {
			_ = k53
			continue L52
		}
	})
	p79_run("t3", func() {
		v56 := (-(-(float64(-0.5) - p79_id_float64(1e-7))))
		_ = v56
		v57 := int(((-7) + int8(p79_id_uint8(254))))
		_ = v57
		var any58 any = any((2 ^ p79_id_uint16(65535)))
		_ = any58
		ok59 := false
		_ = ok59
		var err60 error
		_ = err60
		switch x61 := any58.(type) {
		case p79_Err:
			fmt.Println("is p79_Err", x61)
		default:
			fmt.Printf("other %T\n", x61)
		}
		fmt.Println(uint32(2416683181))
		v56 *= float64(p79_id_int8(126))
		v62 := func() [1]float32 {
			if func() bool {
			if true {
				return (p79_S3{} == p79_S3{F1: 32766, F2: p79_N0(`raw\n`)})
			}
			return strings.Contains("日本語", "l")
		}() {
				return [1]float32{}
			}
			return [1]float32{}
		}()
		_ = v62
		for i63 := 0; i63 < 4; i63++ {
			for c64 := 2; ; c64-- {
				if c64 <= 0 {
					break
				}
				var v65 []error
				_ = v65
			}
			switch func() string {
				if false {
					return ""
				}
				return `raw\n`
			}() {
			case "ab cd ef", "日本語":
				v57 ^= (-(i63 << i63))
				v57++
				fmt.Println("case", "a\tb")
				fallthrough
			default:
				fmt.Println("default")
			}
		}
		if false {
			if true {
				p79_g0(p79_N0(("Go" + "héllo")), map[int8]uint{(-7): 0, 10: 0, 1: 5})
				defer fmt.Println("deferred arg", v56)
				defer func() {
					fmt.Println("deferred closure", v56)
				}()
			} else {
				cnt67 := 0
				fn66 := func(d int) int {
					cnt67 += d
					return cnt67
				}
				a68 := fn66(1)
				a69 := fn66(3)
				fmt.Println("closure", a68, a69, cnt67)
			}
			fmt.Println(any58, err60)
		}
		v62 = [1]float32{float32(7.0)}
	})
}

// seed 80
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p80_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p80_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p80_N0 string
func (n p80_N0) Get() int { return len(n) * 9 }
func (n *p80_N0) Inc(d int) { *n += p80_N0(fmt.Sprint(d)) }
func (n p80_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p80_N1 string
func (n p80_N1) Get() int { return len(n) * 6 }
func (n *p80_N1) Inc(d int) { *n += p80_N1(fmt.Sprint(d)) }
func (n p80_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p80_Err struct { Code int; Msg string }
func (e p80_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p80_S0 struct {
	F0 int
	F1 []bool
	F2 int16
	p80_N0
}
func (s p80_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p80_S0) Set(v int) { s.F0 = int(v) }
type p80_S1 struct {
	F0 int
	F1 p80_S0
	F2 string
	p80_S0
}
func (s p80_S1) Sum() int { return int(s.F0) + len(s.F2) }
func (s *p80_S1) Set(v int) { s.F0 = int(v) }
func (s p80_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p80_S2 struct {
	F0 string
	F1 int
}
func (s p80_S2) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p80_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p80_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p80_Getter interface { Get() int }
type p80_Summer interface { Sum() int }
type p80_SumSetter interface {
	p80_Summer
	Set(int)
}
func p80_f0(a0 error, a1 p80_S1) p80_N0 {
	var v1 p80_S2
	_ = v1
	return p80_N0("Go")
}
func p80_f1(a0 p80_N0, a1 p80_N0) int {
	var v2 map[uint16]uint8
	_ = v2
	return (-7)
}
func p80_f2(a0 [4]uint, a1 p80_S1) [4]int32 {
	return func() [4]int32 {
	if (a1.F2 < a1.F2) {
		return [4]int32{3}
	}
	return [4]int32{7, 1}
}()
}
func p80_g0(a0 string, a1 uint) (int, error) {
	fmt.Println(p80_N1(a0))
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	var wg4 sync.WaitGroup
	var mu5 sync.Mutex
	acc6 := 0
	for i := 0; i < 2; i++ {
		wg4.Add(1)
		go func(k int) {
			defer wg4.Done()
			mu5.Lock()
			acc6 += k * k
			mu5.Unlock()
		}(i)
	}
	wg4.Wait()
	fmt.Println("acc", acc6)
	res7 := make(chan int, 1)
	go func() { res7 <- (-1860795229239934307) }()
	select {
	case v := <-res7:
		fmt.Println("select", v)
	}
	a1 = (+p80_id_uint(1))
	fmt.Println(a0, a0)
	var v8 []uint16
	_ = v8
	if false {
		return int(0), p80_Err{4, "bad"}
	}
	return 7, nil
}
func p80_id_int(x int) int { return x }
func p80_id_int16(x int16) int16 { return x }
func p80_id_int64(x int64) int64 { return x }
func p80_id_int8(x int8) int8 { return x }
func p80_id_uint(x uint) uint { return x }
func p80_id_uint16(x uint16) uint16 { return x }
func p80_id_uint64(x uint64) uint64 { return x }
func p80_main() {
	p80_run("t0", func() {
		var v9 uint16 = ((uint16(p80_id_int64(0)) * (0 + p80_id_uint16(3))) + 0)
		_ = v9
		var v10 p80_S2 = p80_S2{F0: "\u00e9t\u00e9", F1: (-9223372036854775807)}
		_ = v10
		var v11 p80_S0 = p80_S0{F0: (-2186866036762712046), F1: []bool{}, p80_N0: p80_N0("-3")}
		_ = v11
		var v12 map[string]uint64 = func() map[string]uint64 {
			if !true {
				return map[string]uint64{}
			}
			return map[string]uint64{"\xff\xfe": 18446744073709551615, "a": 0, "héllo": 7}
		}()
		_ = v12
		var any13 any = any(v10.F0)
		_ = any13
		var iv14 p80_Getter = p80_Getter((p80_N1("-3") + p80_N1("\u00e9t\u00e9")))
		_ = iv14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		if false {
			panic("x\x00y")
		}
		iv14 = iv14
		switch strings.Count(fmt.Sprintf("%#v", map[string]float64(nil)), "a") {
		case 9223372036854775806, 9223372036854775807:
			v11.F0 = (-7)
			delete(v12, "Go")
			fmt.Println("case", "€")
		}
		switch x17 := err16.(type) {
		case p80_Summer:
			fmt.Println("is p80_Summer", x17)
		case error:
			fmt.Println("is error", x17)
		case p80_SumSetter:
			fmt.Println("is p80_SumSetter", x17)
		default:
			fmt.Printf("other %T\n", x17)
		}
		err16 = error(any13.(p80_Err))
		cnt19 := 0
		fn18 := func(d int) int {
			cnt19 += d
			return cnt19
		}
		a20 := fn18(1)
		a21 := fn18(-2)
		fmt.Println("closure", a20, a21, cnt19)
		fmt.Println(v12, v10)
	})
	p80_run("t1", func() {
		var v22 int32 = (func() (r rune) {
			for _, c := range (`raw\n` + "héllo") {
				r += c
			}
			return
		}() >> func() uint {
			if strings.HasPrefix("-3", "a") {
				return (5 ^ p80_id_uint(18446744073709551615))
			}
			return (-p80_id_uint(2))
		}())
		_ = v22
		var v23 int16
		_ = v23
		var v24 p80_S1 = p80_S1{F0: 9223372036854775807, F1: p80_S0{F0: (-7), F1: []bool{true}, F2: (-32768), p80_N0: p80_N0("-3")}, F2: "a\tb", p80_S0: p80_S0{F0: 10, F1: make([]bool, 1, 2), F2: 7, p80_N0: p80_N0("日本語")}}
		_ = v24
		var any25 any = any(v23)
		_ = any25
		var iv26 p80_SumSetter = p80_SumSetter(&p80_S0{F0: (-9223372036854775808), F1: []bool{true, true, false}, F2: (-7), p80_N0: p80_N0("true")})
		_ = iv26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		fmt.Println(v24, v22)
		var v29 p80_S0
		_ = v29
		fmt.Println(v29, err28)
	})
	p80_run("t2", func() {
		var v30 []uint
		_ = v30
		var v31 p80_N1 = p80_N1("x\x00y")
		_ = v31
		var v32 int16
		_ = v32
		var v33 uint32
		_ = v33
		var v34 int = (-15)
		_ = v34
		var any35 any = any(uint64(p80_id_uint64(18446744073709551615)))
		_ = any35
		var iv36 p80_Getter = p80_Getter(p80_S1{F0: (-9223372036854775808), p80_S0: p80_S0{F2: 32766, p80_N0: p80_N0("x\x00y")}})
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		fmt.Printf("%v %v\n", ok37, any35)
		if any35.(bool) {
			panic("Go")
		}
		fmt.Println((uint8(p80_id_uint(7)) >> ((-9223372036854775808) * v34)))
		var v39 p80_S1 = p80_S1{F2: "true"}
		_ = v39
		switch x40 := any35.(type) {
		case []int:
			fmt.Println("is []int", x40)
		case p80_S2:
			fmt.Println("is p80_S2", x40)
		case int:
			fmt.Println("is int", x40)
		case error:
			fmt.Println("is error", x40)
		case nil:
			fmt.Println("nil", x40)
		default:
			fmt.Printf("other %T\n", x40)
		}
		fmt.Print(v32, "\n")
		any35 = any([1]uint8{10})
	})
	p80_run("t3", func() {
		var v41 map[string]bool
		_ = v41
		v42 := p80_S1{F0: 7, F2: "a", p80_S0: p80_S0{F0: 9223372036854775807, F1: []bool{false}, F2: 5, p80_N0: p80_N0("12")}}
		_ = v42
		v43 := [1]p80_S1{v42}
		_ = v43
		var v44 [1]uint8 = [1]uint8{}
		_ = v44
		var v45 string
		_ = v45
		var any46 any = any(int64(p80_id_int8(5)))
		_ = any46
		ok47 := false
		_ = ok47
		var err48 error
		_ = err48
		v42.F2 = ("true" + v42.F2)
		v49 := []int8{(-127), 1, (-7)}
		_ = v49
		fmt.Println(p80_N0("-3"))
		fmt.Println(any46, v45, any46)
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		cnt51 := 0
		fn50 := func(d int) int {
			cnt51 += d
			return cnt51
		}
		a52 := fn50(1)
		a53 := fn50(-1)
		fmt.Println("closure", a52, a53, cnt51)
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		if (p80_S2{F0: "-3"} == p80_S2{F0: "-3", F1: (-9223372036854775807)}) {
			panic(p80_Err{3, "\u00e9t\u00e9"})
		}
		if (true && ok47) {
			panic("日本語")
		}
	})
}

func main() {
	p71_main()
	p72_main()
	p73_main()
	p74_main()
	p75_main()
	p76_main()
	p77_main()
	p78_main()
	p79_main()
	p80_main()
}
