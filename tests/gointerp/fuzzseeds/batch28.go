// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 281 to 290), run one after another.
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

// seed 281
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p281_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p281_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p281_N0 uint8
func (n p281_N0) Get() int { return int(n) * 5 }
func (n *p281_N0) Inc(d int) { *n += p281_N0(d) }
func (n p281_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p281_Err struct { Code int; Msg string }
func (e p281_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p281_S0 struct {
	F0 float32
	F1 map[int]uint32
	p281_N0
}
func (s p281_S0) Sum() int { return len(s.F1) + int(s.p281_N0) }
func (s *p281_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p281_S1 struct {
	F0 [2]int32
	F1 int16
	F2 int
}
func (s p281_S1) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p281_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p281_Getter interface { Get() int }
type p281_Summer interface { Sum() int }
type p281_SumSetter interface {
	p281_Summer
	Set(int)
}
func p281_f0() uint32 {
	var v1 float64 = 123.456
	_ = v1
	v2 := ((+(3 + p281_id_uint(0))) - (0 + (+p281_id_uint(18446744073709551614))))
	_ = v2
	v3 := fmt.Sprintf("%v|%+v", ((p281_N0(0) & p281_id_p281_N0(p281_N0(7))) &^ (-p281_id_p281_N0(p281_N0(7)))), ((p281_N0(0) & p281_id_p281_N0(p281_N0(7))) &^ (-p281_id_p281_N0(p281_N0(7)))))
	_ = v3
	return 0
}
func p281_f1(a0 p281_S1) []uint64 {
	return make([]uint64, 4, 4)
}
func p281_g0(a0 bool, a1 int64, a2 uint8) {
	fmt.Println(map[uint16]int64{})
	a0 = strings.Contains(string(rune(p281_id_int32(10))), "l")
	if strings.HasPrefix("a", "a") {
		panic("")
	}
	a2, a2 = a2, a2
}
func p281_id_int(x int) int { return x }
func p281_id_int32(x int32) int32 { return x }
func p281_id_int64(x int64) int64 { return x }
func p281_id_int8(x int8) int8 { return x }
func p281_id_p281_N0(x p281_N0) p281_N0 { return x }
func p281_id_uint(x uint) uint { return x }
func p281_id_uint16(x uint16) uint16 { return x }
func p281_id_uint32(x uint32) uint32 { return x }
func p281_main() {
	p281_run("t0", func() {
		var v4 map[uint16][]uint64 = func() map[uint16][]uint64 {
			if true {
				return map[uint16][]uint64(nil)
			}
			return make(map[uint16][]uint64)
		}()
		_ = v4
		var v5 uint8 = uint8(((1 + p281_id_uint32(0)) | 1))
		_ = v5
		var v6 uint16 = 1
		_ = v6
		var v7 int = (-1)
		_ = v7
		var v8 p281_SumSetter = p281_SumSetter(&p281_S1{F1: (-1)})
		_ = v8
		var any9 any = any((p281_N0(5) ^ p281_id_p281_N0(p281_N0(0))))
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		for c12 := 2; ; c12-- {
			if c12 <= 0 {
				break
			}
			any9 = any(p281_S0{})
			v13 := (func() int8 { v, _ := any9.(int8); return v }() <= func() int8 {
				if (v8 == nil) {
					return ((-7) + p281_id_int8(7))
				}
				return 127
			}())
			_ = v13
			fmt.Println(v5, c12)
		}
		var v14 int32
		_ = v14
		if ok10 {
			if strings.Contains("日本語", "l") {
				panic("Go")
			}
			v8.Set((v7 * v7))
			fmt.Println("sum", v8.Sum())
		}
		var v15 int = (-((9223372036854775807 - v7) >> 61))
		_ = v15
		var v16 int = v15
		_ = v16
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		p281_g0(func() bool {
			if (ok10 || ok10) {
				return ok10
			}
			return ok10
		}(), 3, 255)
		v8 = p281_SumSetter(&p281_S1{F1: 32767, F2: (-9223372036854775808)})
		fmt.Println(any9)
		n19 := 0
		for range v4 {
			n19++
		}
		fmt.Println("len", n19)
		for k17 := range v4 {
			_ = k17
		}
		var wg21 sync.WaitGroup
		var mu22 sync.Mutex
		acc23 := 0
		for i := 0; i < 2; i++ {
			wg21.Add(1)
			go func(k int) {
				defer wg21.Done()
				mu22.Lock()
				acc23 += k * k
				mu22.Unlock()
			}(i)
		}
		wg21.Wait()
		fmt.Println("acc", acc23)
	})
	p281_run("t1", func() {
		var v24 int64 = 5
		_ = v24
		var v25 [1][]int8 = [1][]int8{}
		_ = v25
		var any26 any = any((7 <= p281_id_int8(10)))
		_ = any26
		var iv27 p281_Getter = p281_Getter(func() *p281_N0 { v := p281_N0(10); return &v }())
		_ = iv27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		if (any26 == any26) {
			panic(true)
		}
		switch "日本語" {
		case "\xff\xfe", "a":
			fmt.Println("case", "12")
		case "hello":
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			fmt.Println("case", "hello")
		case "-3":
			fmt.Println("case", "Go")
		case `raw\n`:
			fmt.Println("case", "a")
			fallthrough
		default:
			fmt.Println("default")
		}
		cnt31 := 0
		fn30 := func(d int) int {
			cnt31 += d
			return cnt31
		}
		a32 := fn30(1)
		a33 := fn30(-2)
		fmt.Println("closure", a32, a33, cnt31)
		v25 = [1][]int8{make([]int8, 0, 0)}
		cnt31 = (int(p281_id_uint16(0)) >> (v24 % 5))
		fmt.Println(ok28, v24, cnt31)
		L34:
		for i35 := 0; i35 < 4; i35++ {
			if (ok28 || (err29 != nil)) {
				fmt.Printf("%+v %#v\n", i35, i35)
			}
			if true {
				continue L34
			}
		}
		iv27, iv27 = iv27, iv27
		var v36 []int64 = append(append([]int64{v24, v24, v24, v24}, v24), (v24 >> cnt31))[1:2]
		_ = v36
	})
}

// seed 282
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p282_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p282_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p282_N0 string
func (n p282_N0) Get() int { return len(n) * 7 }
func (n *p282_N0) Inc(d int) { *n += p282_N0(fmt.Sprint(d)) }
func (n p282_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p282_Err struct { Code int; Msg string }
func (e p282_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p282_S0 struct {
	F0 uint8
	p282_N0
}
func (s p282_S0) Sum() int { return int(s.F0) + len(s.p282_N0) }
func (s *p282_S0) Set(v int) { s.F0 = uint8(v) }
type p282_S1 struct {
	F0 p282_S0
	F1 uint64
	F2 string
}
func (s p282_S1) Sum() int { return int(s.F1) + len(s.F2) }
func (s *p282_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p282_S2 struct {
	F0 int
	F1 float64
}
func (s p282_S2) Sum() int { return int(s.F0) }
func (s *p282_S2) Set(v int) { s.F0 = int(v) }
type p282_Getter interface { Get() int }
type p282_Summer interface { Sum() int }
type p282_SumSetter interface {
	p282_Summer
	Set(int)
}
func p282_f0(a0 map[int8]float32) string {
	v1 := func() string {
		if false {
			return string(rune(func() (r rune) {
		for _, c := range "a" {
			r += c
		}
		return
	}()))
		}
		return string(rune(p282_id_int32((-2))))
	}()
	_ = v1
	var v2 int8 = (^p282_id_int8(1))
	_ = v2
	return func() string {
	if (p282_S0{} == p282_S0{F0: 1, p282_N0: p282_N0("true")}) {
		return string([]int32{(-7), 5})
	}
	return (string([]uint8(nil)) + p282_id_string("-3")[0:])
}()
}
func p282_f1(a0 p282_N0, a1 bool, a2 uint32) int16 {
	return 5
}
func p282_f2(a0 map[int8]int16, a1 string, a2 error) [3]int32 {
	var v3 int = 3
	_ = v3
	return [3]int32{100, 7, (-1214872891)}
}
func p282_f3(a0 p282_Getter, a1 uint16, a2 p282_N0) map[int8]uint64 {
	v4 := map[int]int64{10: (-9223372036854775808)}
	_ = v4
	var v5 int32 = 2147483647
	_ = v5
	var v6 uint64
	_ = v6
	return map[int8]uint64{}
}
func p282_g0(a0 p282_N0) {
	a0 = p282_N0(fmt.Sprint(int16((-32767))))
	var v7 float32 = 0.1
	_ = v7
	var v8 uint32 = 0
	_ = v8
	if (false || false) {
		panic(p282_Err{1, "ab cd ef"})
	}
}
func p282_id_float32(x float32) float32 { return x }
func p282_id_int(x int) int { return x }
func p282_id_int16(x int16) int16 { return x }
func p282_id_int32(x int32) int32 { return x }
func p282_id_int64(x int64) int64 { return x }
func p282_id_int8(x int8) int8 { return x }
func p282_id_string(x string) string { return x }
func p282_id_uint32(x uint32) uint32 { return x }
func p282_id_uint64(x uint64) uint64 { return x }
func p282_main() {
	p282_run("t0", func() {
		v9 := ((+(1 &^ p282_id_uint32(1))) & (100 &^ (0 * p282_id_uint32(100))))
		_ = v9
		v10 := func() int64 {
			if func() bool {
			if (p282_S0{p282_N0: p282_N0("\u00e9t\u00e9")} != p282_S0{}) {
				return false
			}
			return !false
		}() {
				return 3
			}
			return ((-2) - p282_id_int64(10))
		}()
		_ = v10
		var any11 any = any(uint8(0))
		_ = any11
		var iv12 p282_Summer = p282_Summer(&p282_S1{})
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		v15 := []float32{float32(3.0), float32(1e-7)}
		_ = v15
		fmt.Println(func() (r rune) {
			for _, c := range func() string { v, _ := any11.(string); return v }() {
				r += c
			}
			return
		}())
		v16 := [2]int{}
		_ = v16
		iv12 = p282_Summer(p282_S0{})
		fmt.Println(any11)
		p282_g0(p282_N0(""))
		sub17 := v15[0:1:3]
		fmt.Println("sub", len(sub17), cap(sub17))
		_ = sub17
		fmt.Println((p282_id_uint64(5) << func() uint8 { v, _ := any11.(uint8); return v }()))
		v9 = func() uint32 {
			if ("-3" <= p282_id_string("\u00e9t\u00e9")) {
				return uint32(p282_id_uint32(2364514324))
			}
			return (v9 + 0)
		}()
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
	p282_run("t1", func() {
		var v18 [3]float32 = [3]float32{float32(0.0), 1.5}
		_ = v18
		v19 := p282_S2{F0: (-7)}
		_ = v19
		var v20 [3]p282_S0 = [3]p282_S0{p282_S0{F0: 10, p282_N0: p282_N0(`raw\n`)}}
		_ = v20
		v21 := map[string][3]string{"Go": [3]string{"ab cd ef", "hello", "-3"}, "-3": [3]string{}, "a\tb": [3]string{"a", "\u00e9t\u00e9"}}
		_ = v21
		var v22 p282_N0
		_ = v22
		var any23 any = any(p282_N0("ab cd ef"))
		_ = any23
		var iv24 p282_Getter = p282_Getter(p282_S0{F0: 0})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		p282_g0(p282_N0(fmt.Sprintf("%v|%+v", []int{10, 5, 1}, []int{10, 5, 1})))
		ch27 := make(chan int)
		go func() {
			defer close(ch27)
			for i := 0; i < 2; i++ {
				ch27 <- (-13)
			}
		}()
		for x28 := range ch27 {
			fmt.Println("recv", x28)
		}
		fmt.Printf("%+v %v %T\n", ok25, v20, any23)
		if any23.(bool) {
			p282_g0(p282_N0(`raw\n`))
		} else {
			me29 := p282_S2.Sum
			fmt.Println("method expr", me29(v19))
		}
		fmt.Println(ok25, v21)
		fmt.Printf("%v %+v %#v\n", v20, v19, v21)
		for k30, e31 := range v22 {
			_, _ = k30, e31
			if (any23 == any23) {
				break 
			}
			v21["\xff\xfe"] = [3]string{"héllo", "Go"}
			v32, ok33 := iv24.(p282_Summer)
			fmt.Println("assert", ok33)
			fmt.Println(v32)
			_ = v32
		}
		switch x34 := iv24.(type) {
		case p282_Getter:
			fmt.Println("is p282_Getter")
			_ = x34
		case p282_S0:
			fmt.Println("is p282_S0", x34)
		case p282_Summer:
			fmt.Println("is p282_Summer", x34)
		case nil:
			fmt.Println("nil", x34)
		default:
			fmt.Printf("other %T\n", x34)
		}
		me35 := p282_S2.Sum
		fmt.Println("method expr", me35(v19))
	})
	p282_run("t2", func() {
		var v36 map[int8]p282_N0 = map[int8]p282_N0{5: p282_N0("a")}
		_ = v36
		var v37 uint16
		_ = v37
		var v38 p282_N0 = p282_N0("\u00e9t\u00e9")
		_ = v38
		var v39 []uint32
		_ = v39
		var any40 any = any(v38.Get())
		_ = any40
		ok41 := false
		_ = ok41
		var err42 error
		_ = err42
		switch x43 := err42.(type) {
		case p282_Summer:
			fmt.Println("is p282_Summer", x43)
		case p282_Err:
			fmt.Println("is p282_Err", x43)
		case error:
			fmt.Println("is error", x43)
		default:
			fmt.Printf("other %T\n", x43)
		}
		fmt.Printf("%+v\n", err42)
		cnt45 := 0
		fn44 := func(d int) int {
			cnt45 += d
			return cnt45
		}
		a46 := fn44(1)
		a47 := fn44(-1)
		fmt.Println("closure", a46, a47, cnt45)
		L48:
		for i49 := 0; i49 < 1; i49++ {
			p282_g0((v36[(-1)] + p282_N0("x\x00y")))
			v39, v39 = v39, v39
			v36 = v36
			if func() bool {
				if false {
					return any40.(bool)
				}
				return (true != ok41)
			}() {
				mv50 := v38.Get
				fmt.Println("method value", mv50())
				me51 := p282_N0.Get
				fmt.Println("method expr", me51(v38))
			}
			if true {
				continue L48
			}
		}
		cnt53 := 0
		fn52 := func(d int) int {
			cnt53 += d
			return cnt53
		}
		a54 := fn52(1)
		a55 := fn52(-3)
		fmt.Println("closure", a54, a55, cnt53)
		any40, any40 = any40, any40
		p282_g0(v38)
		v36 = v36
		switch (^any40.(int8)) {
		case 5, 48:
			switch strings.Repeat(func() string { v, _ := any40.(string); return v }(), 2) {
			case "\xff\xfe":
				sub56 := v39[0:2:3]
				fmt.Println("sub", len(sub56), cap(sub56))
				_ = sub56
				sub56 = []uint32{3, 10, 10, 4294967294}
				fmt.Println("case", "日本語")
				fallthrough
			case "true":
				fmt.Println("case", "€")
			case "hello":
				v39[cnt45] = (uint32(p282_id_int16(32767)) % 1)
				me57 := p282_N0.Get
				fmt.Println("method expr", me57(v38))
				fmt.Println("case", "\u00e9t\u00e9")
			default:
				fmt.Println("default")
			}
			sub58 := v39[0:0:3]
			fmt.Println("sub", len(sub58), cap(sub58))
			_ = sub58
			fmt.Println("case", "ab cd ef")
		case (-128):
			n61 := 0
			for range v36 {
				n61++
			}
			fmt.Println("len", n61)
			for k59 := range v36 {
				_ = k59
			}
			fmt.Println("case", "12")
			fallthrough
		case 10, 0:
			fmt.Println("case", "x\x00y")
		case (-127):
			fmt.Println("case", "a\tb")
		}
		cnt63 := 0
		fn62 := func(d int) int {
			cnt63 += d
			return cnt63
		}
		a64 := fn62(1)
		a65 := fn62(-3)
		fmt.Println("closure", a64, a65, cnt63)
		fmt.Println((9223372036854775806 / (cnt53 << 39)))
	})
	p282_run("t3", func() {
		v66 := uint8(func() int64 {
			if (p282_S1{F1: 18446744073709551614, F2: ""} == p282_S1{F0: p282_S0{}, F1: 0, F2: "ab cd ef"}) {
				return ((-9223372036854775808) + p282_id_int64(0))
			}
			return 0
		}())
		_ = v66
		var v67 string = p282_f0(map[int8]float32{1: 1e-7})
		_ = v67
		var any68 any = any(((-7) - p282_id_int(1)))
		_ = any68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		v66, v66 = v66, v66
		var v71 p282_Summer = p282_Summer(&p282_S1{F0: p282_S0{F0: 7, p282_N0: p282_N0("Go")}, F1: 0})
		_ = v71
		fmt.Println(v67, v71, any68)
		fmt.Println(int8(7))
		any68 = func() any {
			if (100 != p282_id_int8(3)) {
				return any([4]uint{0, 0, 0})
			}
			return any(int8(0))
		}()
	})
	p282_run("t4", func() {
		var v72 []error
		_ = v72
		v73 := [2]int8{(-127), (-75)}
		_ = v73
		var v74 float64
		_ = v74
		v75 := ((len([]int{}) << 39) << func() int64 {
			if true {
				return (-2)
			}
			return (9223372036854775807 / p282_id_int64((-1)))
		}())
		_ = v75
		v76 := (float32(p282_id_uint32(10)) / func() float32 {
			if strings.HasPrefix("hello", "a") {
				return 0.1
			}
			return (float32(0.0) - p282_id_float32(float32(123.456)))
		}())
		_ = v76
		var any77 any = any(p282_S0{F0: 254})
		_ = any77
		var iv78 p282_Summer = p282_Summer(any77.(p282_S1))
		_ = iv78
		ok79 := false
		_ = ok79
		var err80 error
		_ = err80
		v81 := (any77.(p282_N0) + p282_N0(("a" + "日本語")))
		_ = v81
		fmt.Println(ok79, iv78, err80)
		for i82 := 0; i82 < 3; i82++ {
			p282_g0(p282_N0("x\x00y"))
			p282_g0(p282_N0("-3"))
		}
		v74 = func() float64 { v, _ := any77.(float64); return v }()
		v72[p282_at(0)] = error(p282_Err{Code: (-7), Msg: ""})
	})
}

// seed 283
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p283_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p283_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p283_N0 int32
func (n p283_N0) Get() int { return int(n) * 9 }
func (n *p283_N0) Inc(d int) { *n += p283_N0(d) }
func (n p283_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p283_Err struct { Code int; Msg string }
func (e p283_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p283_S0 struct {
	F0 bool
	F1 int64
}
func (s p283_S0) Sum() int { return int(s.F1) }
func (s *p283_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p283_S1 struct {
	F0 p283_S0
	p283_S0
}
func (s p283_S1) Sum() int { return 0 }
func (s *p283_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p283_S2 struct {
	F0 p283_N0
	F1 bool
	p283_N0
}
func (s p283_S2) Sum() int { return int(s.F0) + int(s.p283_N0) }
func (s *p283_S2) Set(v int) { s.F0 = p283_N0(v) }
func (s p283_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p283_Getter interface { Get() int }
type p283_Summer interface { Sum() int }
type p283_SumSetter interface {
	p283_Summer
	Set(int)
}
func p283_f0(a0 [3]uint8) p283_N0 {
	var v1 int8
	_ = v1
	v2 := (((123.456 / p283_id_float64(1e10)) - 7.0) + float64(1e10))
	_ = v2
	v3 := (-p283_id_p283_N0(p283_N0(2147483646)))
	_ = v3
	return p283_N0(10)
}
func p283_f1(a0 [1]int64, a1 map[int8]int16) int {
	var v4 uint32 = 0
	_ = v4
	var v5 uint64 = 15511146782404442720
	_ = v5
	var v6 bool = (a1 != nil)
	_ = v6
	return len(map[string]int{"\u00e9t\u00e9": 9223372036854775807, "true": (-7), "x\x00y": (-1)})
}
func p283_f2() uint64 {
	var v7 int64 = ((7 & p283_id_int64((-7))) * int64((p283_id_uint(0) >> 9)))
	_ = v7
	var v8 float32 = float32(-0.5)
	_ = v8
	v9 := fmt.Sprintf("%#v", ((^p283_id_uint32(10)) % uint32(p283_id_uint8(0))))
	_ = v9
	return (((^p283_id_uint64(18446744073709551615)) &^ 15961626431592252349) &^ (+p283_id_uint64(2860908608429664490)))
}
func p283_f3(a0 [3]int8) int {
	var v10 uint
	_ = v10
	return int(func() int8 {
	if strings.HasPrefix("true", "a") {
		return (7 - p283_id_int8(126))
	}
	return 2
}())
}
func p283_g0() {
	if strings.Contains("a\tb", "l") {
		panic(-0.5)
	}
	for range "x\x00y" {
	}
	for range "-3" {
	}
}
func p283_g1(a0 int, a1 map[bool]uint64, a2 int) ([]string, error) {
	L11:
	for i12 := 0; i12 < 0; i12++ {
		var v13 int
		_ = v13
		switch int((7 - p283_id_int32((-2147483647)))) {
		case 7:
			fmt.Println("case", "a")
		case 100:
			fmt.Println("case", "true")
		case (-7):
			a1 = a1
			v14 := [1]int16{0}
			_ = v14
			fmt.Println("case", "\xff\xfe")
		default:
			fmt.Println("default")
		}
		if false {
			continue L11
		}
	}
	fmt.Println(a0)
	var v15 p283_SumSetter
	_ = v15
	a0 = (^len(map[string]int{"a\tb": 1, "hello": (-9223372036854775808)}))
	cnt17 := 0
	fn16 := func(d int) int {
		cnt17 += d
		return cnt17
	}
	a18 := fn16(1)
	a19 := fn16(-2)
	fmt.Println("closure", a18, a19, cnt17)
	if (a1 == nil) {
		return []string(nil), p283_Err{5, "bad"}
	}
	return func() []string {
	if (7.0 < p283_id_float64(-0.5)) {
		return []string{"-3", `raw\n`}
	}
	return []string{"\u00e9t\u00e9", ""}
}(), nil
}
func p283_g2(a0 int32, a1 int64) {
	if true {
		defer fmt.Println("deferred arg", a1)
		defer func() {
			fmt.Println("deferred closure", a1)
		}()
		if (true && false) {
			panic("a")
		}
		a0 = ((a0 ^ a0) &^ (10 ^ a0))
	} else {
		println(a1, a0)
		if func() bool {
			if !false {
				return false
			}
			return strings.HasPrefix("\xff\xfe", "a")
		}() {
			v20 := [3]int{0}
			_ = v20
		} else {
			a0 *= func() (r rune) {
				for _, c := range strings.Join(strings.Fields("ab cd ef"), ",") {
					r += c
				}
				return
			}()
		}
	}
	if (strings.Contains("日本語", "l") || strings.HasPrefix("a", "a")) {
		a0++
		a1, a1 = a1, a1
		p283_g0()
	}
	fmt.Println(a0)
}
func p283_id_float64(x float64) float64 { return x }
func p283_id_int(x int) int { return x }
func p283_id_int32(x int32) int32 { return x }
func p283_id_int64(x int64) int64 { return x }
func p283_id_int8(x int8) int8 { return x }
func p283_id_p283_N0(x p283_N0) p283_N0 { return x }
func p283_id_string(x string) string { return x }
func p283_id_uint(x uint) uint { return x }
func p283_id_uint32(x uint32) uint32 { return x }
func p283_id_uint64(x uint64) uint64 { return x }
func p283_id_uint8(x uint8) uint8 { return x }
func p283_main() {
	p283_run("t0", func() {
		v21 := p283_SumSetter(&p283_S2{})
		_ = v21
		v22 := (func() string {
			if (false && true) {
				return ("a\tb" + "")
			}
			return p283_id_string("日本語")[2:]
		}() + string(rune((0 | p283_id_int32(2147483646)))))
		_ = v22
		var v23 string = fmt.Sprintf("%#v", (int(p283_id_int32(3)) % (+p283_id_int(0))))
		_ = v23
		v24 := func() uint32 {
			if ((p283_N0(2) & p283_id_p283_N0(p283_N0(1))) <= (p283_N0(10) - p283_id_p283_N0(p283_N0(2)))) {
				return 4294967295
			}
			return 2
		}()
		_ = v24
		var v25 uint = 16584294584341530936
		_ = v25
		var any26 any = any(p283_N0((-10)))
		_ = any26
		var iv27 p283_Getter = p283_Getter(p283_N0(100))
		_ = iv27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		L30:
		for c31 := 3; ; c31-- {
			if c31 <= 0 {
				break
			}
			v22 = "x\x00y"
			switch x32 := v21.(type) {
			case error:
				fmt.Println("is error", x32)
			case *p283_S1:
				fmt.Println("is *p283_S1", x32)
			case p283_Summer:
				fmt.Println("is p283_Summer", x32)
			case nil:
				fmt.Println("nil", x32)
			default:
				fmt.Printf("other %T\n", x32)
			}
			if (any26 == nil) {
				var v33 p283_Getter = p283_Getter(p283_N0(2147483647))
				_ = v33
				v21.Set((c31 << 20))
				fmt.Println("sum", v21.Sum())
			} else {
				v34 := map[string]uint32{"12": 0}
				_ = v34
				cnt36 := 0
				fn35 := func(d int) int {
					cnt36 += d
					return cnt36
				}
				a37 := fn35(1)
				a38 := fn35(1)
				fmt.Println("closure", a37, a38, cnt36)
			}
			if true {
				continue L30
			}
		}
		var v39 int16
		_ = v39
		L40:
		for c41 := 0; ; c41-- {
			if c41 <= 0 {
				break
			}
			cnt43 := 0
			fn42 := func(d int) int {
				cnt43 += d
				return cnt43
			}
			a44 := fn42(1)
			a45 := fn42(3)
			fmt.Println("closure", a44, a45, cnt43)
			if true {
				continue L40
			}
		}
		switch x46 := v21.(type) {
		case *p283_S1:
			fmt.Println("is *p283_S1", x46)
		case *p283_S0:
			fmt.Println("is *p283_S0", x46)
		default:
			fmt.Printf("other %T\n", x46)
		}
		var v47 p283_Getter
		_ = v47
		cnt49 := 0
		fn48 := func(d int) int {
			cnt49 += d
			return cnt49
		}
		a50 := fn48(1)
		a51 := fn48(2)
		fmt.Println("closure", a50, a51, cnt49)
	})
	p283_run("t1", func() {
		var v52 [1]float32 = [1]float32{0.0}
		_ = v52
		v53 := uint8(((1 / p283_id_uint64(0)) ^ (100 * p283_id_uint64(100))))
		_ = v53
		var v54 int64
		_ = v54
		var v55 p283_N0
		_ = v55
		var any56 any = any((-p283_id_uint32(1)))
		_ = any56
		ok57 := false
		_ = ok57
		var err58 error
		_ = err58
		me59 := p283_N0.Get
		fmt.Println("method expr", me59(v55))
		cnt61 := 0
		fn60 := func(d int) int {
			cnt61 += d
			return cnt61
		}
		a62 := fn60(1)
		a63 := fn60(-3)
		fmt.Println("closure", a62, a63, cnt61)
		var v64 [][]int64
		_ = v64
	})
	p283_run("t2", func() {
		var v65 p283_S1 = p283_S1{F0: p283_S0{F1: 100}, p283_S0: p283_S0{F0: true, F1: 3}}
		_ = v65
		var v66 float64 = float64(0.0)
		_ = v66
		v67 := [4][4]uint32{[4]uint32{5, 4294967294}, [4]uint32{3, 7, 0, 1}}
		_ = v67
		var any68 any = any(int8((-128)))
		_ = any68
		var iv69 p283_Getter = p283_Getter(p283_N0(2147483646))
		_ = iv69
		ok70 := false
		_ = ok70
		var err71 error
		_ = err71
		for c72 := 3; ; c72-- {
			if c72 <= 0 {
				break
			}
			ok70 = strings.HasPrefix(strings.Repeat("a\tb", 2), "a")
		}
		fmt.Printf("%T %#v %T\n", err71, ok70, v65)
		v66 += (-func() float64 { v, _ := any68.(float64); return v }())
		if any68.(bool) {
			panic("hello")
		}
		var v73 p283_N0 = p283_N0(7)
		_ = v73
		v65.p283_S0 = p283_S0{F0: false}
	})
	p283_run("t3", func() {
		var v74 []int32
		_ = v74
		var v75 map[int8]p283_N0 = map[int8]p283_N0{}
		_ = v75
		var v76 p283_N0 = (p283_f0([3]uint8{}) | (v75[(-1)] & p283_N0(7)))
		_ = v76
		var any77 any = any([2]float32{float32(7.0)})
		_ = any77
		ok78 := false
		_ = ok78
		var err79 error
		_ = err79
		fmt.Println(p283_S2{F0: p283_N0(2147483647), p283_N0: p283_N0(2147483646)})
		switch x80 := any77.(type) {
		case p283_Summer:
			fmt.Println("is p283_Summer", x80)
		case float64:
			fmt.Println("is float64", x80)
		case p283_S2:
			fmt.Println("is p283_S2", x80)
		case nil:
			fmt.Println("nil", x80)
		default:
			fmt.Printf("other %T\n", x80)
		}
		switch x81 := err79.(type) {
		case p283_Summer:
			fmt.Println("is p283_Summer", x81)
		case p283_Getter:
			fmt.Println("is p283_Getter")
			_ = x81
		case nil:
			fmt.Println("nil", x81)
		default:
			fmt.Printf("other %T\n", x81)
		}
		switch "true" {
		case "12", "\xff\xfe":
			if strings.HasPrefix("x\x00y", "a") {
				panic(p283_Err{2, "ab cd ef"})
			}
			fmt.Println("case", "\xff\xfe")
		}
	})
}

// seed 284
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p284_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p284_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p284_N0 uint8
func (n p284_N0) Get() int { return int(n) * 6 }
func (n *p284_N0) Inc(d int) { *n += p284_N0(d) }
func (n p284_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p284_Err struct { Code int; Msg string }
func (e p284_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p284_S0 struct {
	F0 float32
	F1 map[uint16]int16
	p284_N0
}
func (s p284_S0) Sum() int { return len(s.F1) + int(s.p284_N0) }
func (s *p284_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p284_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p284_S1 struct {
	F0 [2]float32
	F1 [2]bool
	F2 string
	*p284_S0
}
func (s p284_S1) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p284_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p284_Getter interface { Get() int }
type p284_Summer interface { Sum() int }
type p284_SumSetter interface {
	p284_Summer
	Set(int)
}
func p284_f0(a0 int32) float64 {
	var v1 []uint64
	_ = v1
	return (func() float64 {
	if ((-127) < p284_id_int8((-7))) {
		return float64(3.0)
	}
	return (-2.25 - p284_id_float64(float64(3.0)))
}() / float64((10 * p284_id_int(5))))
}
func p284_f1(a0 [4]int32) [4]float64 {
	return [4]float64{float64(123.456)}
}
func p284_f2(a0 string, a1 int16) uint8 {
	var v2 map[string][1]int32
	_ = v2
	return string(rune((2 + p284_id_int32(7))))[(100 * p284_id_int((-6729153432876530907)))]
}
func p284_g0(a0 uint16) {
	cnt4 := 0
	fn3 := func(d int) int {
		cnt4 += d
		return cnt4
	}
	a5 := fn3(1)
	a6 := fn3(-3)
	fmt.Println("closure", a5, a6, cnt4)
	cnt8 := 0
	fn7 := func(d int) int {
		cnt8 += d
		return cnt8
	}
	a9 := fn7(1)
	a10 := fn7(-1)
	fmt.Println("closure", a9, a10, cnt8)
	for c11 := 0; ; c11-- {
		if c11 <= 0 {
			break
		}
	}
}
func p284_g1(a0 int8, a1 p284_S1) (uint16, error) {
	if false {
		fmt.Print(a0, "\n")
		var v12 int
		_ = v12
		var v13 bool
		_ = v13
	} else {
		a1.p284_S0 = a1.p284_S0
		p284_g0((65534 % (+p284_id_uint16(65535))))
	}
	a1.F2 += "\xff\xfe"
	fmt.Println(a0, a0)
	a0 = (-p284_id_int8(100))
	a1.p284_S0 = &p284_S0{F0: float32(3.0), p284_N0: p284_N0(255)}
	if (true || false) {
		panic("x\x00y")
	}
	if (false || true) {
		return uint16(0), p284_Err{7, "bad"}
	}
	return uint16(p284_id_uint16(0)), nil
}
func p284_g2() (map[uint16]int8, error) {
	var v14 map[int8]p284_S1 = map[int8]p284_S1{}
	_ = v14
	if strings.HasPrefix("ab cd ef", "a") {
		return map[uint16]int8(nil), p284_Err{6, "bad"}
	}
	return map[uint16]int8{}, nil
}
func p284_id_float64(x float64) float64 { return x }
func p284_id_int(x int) int { return x }
func p284_id_int16(x int16) int16 { return x }
func p284_id_int32(x int32) int32 { return x }
func p284_id_int64(x int64) int64 { return x }
func p284_id_int8(x int8) int8 { return x }
func p284_id_p284_N0(x p284_N0) p284_N0 { return x }
func p284_id_string(x string) string { return x }
func p284_id_uint(x uint) uint { return x }
func p284_id_uint16(x uint16) uint16 { return x }
func p284_id_uint64(x uint64) uint64 { return x }
func p284_id_uint8(x uint8) uint8 { return x }
func p284_main() {
	p284_run("t0", func() {
		var v15 []int
		_ = v15
		var v16 uint = 18446744073709551615
		_ = v16
		var v17 string
		_ = v17
		var any18 any = any(append(make([]float32, 1, 4), -0.5))
		_ = any18
		var iv19 p284_Summer = p284_Summer(func() p284_S1 { v, _ := any18.(p284_S1); return v }())
		_ = iv19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		var v22 uint64 = 7
		_ = v22
		if (3.0 <= p284_id_float64(float64(1e-7))) {
			panic("true")
		}
		if ok20 {
			panic(p284_N0(0))
		}
		v22 = v22
		fmt.Printf("%-4d| %T\n", v16, err21)
		v15 = []int{2, 100, (-9223372036854775808), (-9223372036854775807)}[1:1]
		switch (-iv19.Sum()) {
		case (-1), 5044055793059767683:
			v23, err24 := p284_g2()
			if err24 != nil {
				fmt.Println("error:", err24)
			}
			_ = v23
			fmt.Println("case", "")
		case 5, 7:
			v15 = append(v15, (p284_id_int((-9223372036854775808)) << 6))
			fmt.Println("len/cap", len(v15), cap(v15))
			switch x25 := err21.(type) {
			case p284_SumSetter:
				fmt.Println("is p284_SumSetter")
				_ = x25
			case p284_Summer:
				fmt.Println("is p284_Summer")
				_ = x25
			case nil:
				fmt.Println("nil", x25)
			default:
				fmt.Printf("other %T\n", x25)
			}
			fmt.Println("case", "\u00e9t\u00e9")
		}
		v26 := func() [2][]string {
			if strings.HasPrefix(strings.Repeat(v17, 2), "a") {
				return [2][]string{}
			}
			return [2][]string{[]string{}}
		}()
		_ = v26
	})
	p284_run("t1", func() {
		var v27 [4]p284_N0 = [4]p284_N0{p284_N0(10)}
		_ = v27
		v28 := map[string]uint8{"hello": 0, "Go": 0, `raw\n`: 255, "héllo": 1}
		_ = v28
		v29 := ("hello" + string(rune(func() (r rune) {
			for _, c := range "x\x00y" {
				r += c
			}
			return
		}())))
		_ = v29
		var v30 int16 = (p284_id_int16((-32767)) >> func() uint64 {
			if (7.0 == p284_id_float64(7.0)) {
				return (2 - p284_id_uint64(18446744073709551614))
			}
			return 0
		}())
		_ = v30
		v31 := p284_S0{F0: 1e-7}
		_ = v31
		var any32 any = any(int64((-7)))
		_ = any32
		var iv33 p284_Getter = p284_Getter(p284_N0(0))
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		if (iv33 != nil) {
			fmt.Println(v31, v29)
		} else {
		}
		switch ((p284_id_int8(1) << 39) & int8(v30)) {
		case 127, (-128):
			v36, ok37 := any32.(p284_S1)
			fmt.Println("assert", ok37)
			_ = v36
			fmt.Println("case", "true")
		case 3, 20:
			v38, err39 := p284_g1(126, p284_S1{F0: [2]float32{float32(-0.5), -0.5}, F1: [2]bool{}, F2: "€", p284_S0: &p284_S0{F0: float32(0.0), F1: map[uint16]int16{0: (-32768), 40973: 32766}, p284_N0: p284_N0(255)}})
			if err39 != nil {
				fmt.Println("error:", err39)
			}
			_ = v38
			fmt.Println("case", "12")
		}
		v40 := [1]uint16{65535}
		_ = v40
		n43 := 0
		for range v28 {
			n43++
		}
		fmt.Println("len", n43)
		for k41 := range v28 {
			_ = k41
		}
		mv44 := v31.Sum
		fmt.Println("method value", mv44())
		mv45 := v31.Sum
		fmt.Println("method value", mv45())
		switch x46 := iv33.(type) {
		case p284_Summer:
			fmt.Println("is p284_Summer")
			_ = x46
		case p284_S0:
			fmt.Println("is p284_S0", x46)
		case p284_SumSetter:
			fmt.Println("is p284_SumSetter")
			_ = x46
		default:
			fmt.Printf("other %T\n", x46)
		}
		L47:
		for c48 := 2; ; c48-- {
			if c48 <= 0 {
				break
			}
			ok34 = (any32 == any(uint32(100)))
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			for i49 := 0; i49 < 2; i49++ {
				v50, ok51 := v28[""]
				fmt.Println("comma-ok", ok51)
				_ = v50
				var v52 p284_N0
				_ = v52
			}
			if false {
				continue L47
			}
		}
		v31.Set((-1))
		cnt54 := 0
		fn53 := func(d int) int {
			cnt54 += d
			return cnt54
		}
		a55 := fn53(1)
		a56 := fn53(-1)
		fmt.Println("closure", a55, a56, cnt54)
		v31.F1 = func() map[uint16]int16 {
			if (cnt54 <= (-9223372036854775807)) {
				return make(map[uint16]int16)
			}
			return map[uint16]int16{}
		}()
		v57, err58 := p284_g1((-1), p284_S1{F0: [2]float32{-2.25}, F2: "12", p284_S0: &p284_S0{F0: 1.5, F1: map[uint16]int16{0: 32767}, p284_N0: p284_N0(0)}})
		if err58 != nil {
			fmt.Println("error:", err58)
		}
		_ = v57
	})
	p284_run("t2", func() {
		var v59 int64 = (-1)
		_ = v59
		var v60 int = 7082253915216972106
		_ = v60
		var any61 any = any(p284_N0(255))
		_ = any61
		var iv62 p284_Summer = p284_Summer(nil)
		_ = iv62
		ok63 := false
		_ = ok63
		var err64 error
		_ = err64
		if (false || (3 == p284_id_int8((-6)))) {
			fmt.Printf("%#v\n", ok63)
			defer fmt.Println("deferred arg", err64)
			defer func() {
				fmt.Println("deferred closure", err64)
			}()
		} else {
			var v65 p284_N0 = p284_N0(0)
			_ = v65
			v59 = func() int64 { v, _ := any61.(int64); return v }()
		}
		var v66 uint32 = any61.(uint32)
		_ = v66
		v67 := ((-p284_id_uint8(206)) - (255 - (^p284_id_uint8(0))))
		_ = v67
		v68, err69 := p284_g2()
		if err69 != nil {
			fmt.Println("error:", err69)
		}
		_ = v68
		_, _ = p284_g2()
		v70, err71 := p284_g1(1, p284_S1{F0: [2]float32{float32(3.0)}, F1: [2]bool{ok63, true}, F2: ""})
		if err71 != nil {
			fmt.Println("error:", err71)
		}
		_ = v70
		var v72 float32 = 7.0
		_ = v72
	})
	p284_run("t3", func() {
		v73 := error(p284_Err{Msg: "日本語"})
		_ = v73
		var v74 int
		_ = v74
		var any75 any = any((10 <= p284_id_int8(0)))
		_ = any75
		ok76 := false
		_ = ok76
		var err77 error
		_ = err77
		if strings.Contains("Go", "l") {
			for i78 := 0; i78 < 4; i78++ {
				v74 ^= (^(v74 | i78))
			}
		}
		var v79 bool
		_ = v79
		var v80 int16
		_ = v80
		cnt82 := 0
		fn81 := func(d int) int {
			cnt82 += d
			return cnt82
		}
		a83 := fn81(1)
		a84 := fn81(3)
		fmt.Println("closure", a83, a84, cnt82)
	})
	p284_run("t4", func() {
		var v85 float32 = 123.456
		_ = v85
		var v86 int64 = 7
		_ = v86
		var v87 uint8
		_ = v87
		var v88 []p284_S0 = append([]p284_S0{p284_S0{F0: float32(-0.5), F1: map[uint16]int16{10: (-32768), 1: 32766}, p284_N0: p284_N0(1)}, p284_S0{F0: 1e-7, p284_N0: p284_N0(3)}, p284_S0{}}, func() p284_S0 {
			if (p284_S1{F0: [2]float32{float32(-2.25), float32(-0.5)}, F1: [2]bool{false, false}, F2: `raw\n`} == p284_S1{}) {
				return p284_S0{F1: map[uint16]int16{0: (-29346)}}
			}
			return p284_S0{F0: 0.1, F1: map[uint16]int16{1: 7, 18: 32766, 10: 5, 2: 7}, p284_N0: p284_N0(7)}
		}())
		_ = v88
		var any89 any = any((p284_id_uint(13816501650428968035) >> 5))
		_ = any89
		var iv90 p284_Getter = p284_Getter(p284_S0{p284_N0: p284_N0(0)})
		_ = iv90
		ok91 := false
		_ = ok91
		var err92 error
		_ = err92
		ok91 = func() bool {
			if (err92 != nil) {
				return func() bool { v, _ := any89.(bool); return v }()
			}
			return strings.HasPrefix("12", "a")
		}()
		any89 = any((p284_N0(5) / p284_id_p284_N0(p284_N0(2))))
		err92 = error(nil)
		if strings.HasPrefix("a\tb", "a") {
			v88 = make([]p284_S0, 3, 4)
		}
	})
}

// seed 285
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p285_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p285_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p285_N0 string
func (n p285_N0) Get() int { return len(n) * 8 }
func (n *p285_N0) Inc(d int) { *n += p285_N0(fmt.Sprint(d)) }
func (n p285_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p285_N1 int
func (n p285_N1) Get() int { return int(n) * 5 }
func (n *p285_N1) Inc(d int) { *n += p285_N1(d) }
func (n p285_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p285_Err struct { Code int; Msg string }
func (e p285_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p285_S0 struct {
	F0 map[int]int64
	F1 uint
	p285_N0
}
func (s p285_S0) Sum() int { return len(s.F0) + int(s.F1) + len(s.p285_N0) }
func (s *p285_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p285_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p285_S1 struct {
	F0 string
	F1 [2]uint64
	F2 float64
	p285_S0
}
func (s p285_S1) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p285_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p285_S2 struct {
	F0 [4]uint8
	F1 [4]uint32
	F2 uint
	p285_N1
}
func (s p285_S2) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p285_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p285_Getter interface { Get() int }
type p285_Summer interface { Sum() int }
type p285_SumSetter interface {
	p285_Summer
	Set(int)
}
func p285_f0(a0 float32) uint16 {
	return ((7 & p285_id_uint16(65535)) ^ ((+p285_id_uint16(0)) >> 15))
}
func p285_g0(a0 p285_S0, a1 p285_N1, a2 string) (p285_S2, error) {
	me1 := p285_S0.Sum
	fmt.Println("method expr", me1(a0))
	if true {
		return p285_S2{}, p285_Err{4, "bad"}
	}
	return p285_S2{F0: [4]uint8{7, 7, 7}, F1: [4]uint32{616692719}}, nil
}
func p285_g1(a0 p285_S0, a1 uint16, a2 p285_S1) (p285_N0, error) {
	a2 = p285_S1{F0: "€"}
	if strings.HasPrefix("a", "a") {
		return p285_N0(""), p285_Err{9, "bad"}
	}
	return p285_N0(strconv.Itoa(9223372036854775807)), nil
}
func p285_id_float32(x float32) float32 { return x }
func p285_id_int(x int) int { return x }
func p285_id_int32(x int32) int32 { return x }
func p285_id_int64(x int64) int64 { return x }
func p285_id_int8(x int8) int8 { return x }
func p285_id_p285_N1(x p285_N1) p285_N1 { return x }
func p285_id_string(x string) string { return x }
func p285_id_uint16(x uint16) uint16 { return x }
func p285_id_uint32(x uint32) uint32 { return x }
func p285_id_uint64(x uint64) uint64 { return x }
func p285_id_uint8(x uint8) uint8 { return x }
func p285_main() {
	p285_run("t0", func() {
		var v2 map[string]int8 = map[string]int8{"": 109}
		_ = v2
		v3 := (0 &^ p285_id_uint32(2851788436))
		_ = v3
		v4 := []map[int8]int32{map[int8]int32{3: (-2147483647), (-128): 0, 5: (-2), (-2): 2}, map[int8]int32{127: 2147483647, 100: 10, 7: (-1), (-2): 2147483646}, map[int8]int32{20: (-7), 7: (-7), (-2): 2}, map[int8]int32{127: 10, 15: 3, 5: 2}}[1:3][1:4]
		_ = v4
		var any5 any = any(string(`raw\n`))
		_ = any5
		ok6 := false
		_ = ok6
		var err7 error
		_ = err7
		err7 = error(nil)
		ch8 := make(chan int)
		go func() {
			defer close(ch8)
			for i := 0; i < 2; i++ {
				ch8 <- int(p285_id_int32((-2147483647)))
			}
		}()
		for x9 := range ch8 {
			fmt.Println("recv", x9)
		}
		_, _ = p285_g0(p285_S0{F0: map[int]int64{3: 5, 18: 7, 9223372036854775807: (-9223372036854775807)}, F1: 0}, p285_N1((+p285_id_int8(0))), any5.(string))
		if func() bool { v, _ := any5.(bool); return v }() {
			panic(errors.New("-3"))
		}
		v10 := map[bool]p285_S0{true: p285_S0{}, false: p285_S0{F0: map[int]int64(nil), F1: 0, p285_N0: p285_N0("")}}
		_ = v10
		cnt12 := 0
		fn11 := func(d int) int {
			cnt12 += d
			return cnt12
		}
		a13 := fn11(1)
		a14 := fn11(-2)
		fmt.Println("closure", a13, a14, cnt12)
		cnt12 = (strings.Count(`raw\n`, "a") * (cnt12 & cnt12))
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
		res19 := make(chan int, 1)
		go func() { res19 <- 7 }()
		select {
		case v := <-res19:
			fmt.Println("select", v)
		}
		fmt.Println(v4, ok6)
		var v20 int
		_ = v20
		if true {
			panic("")
		}
	})
	p285_run("t1", func() {
		var v21 int = func() int {
			if true {
				return int(p285_id_int64(100))
			}
			return ((+p285_id_int((-7))) >> 62)
		}()
		_ = v21
		var v22 [3]string
		_ = v22
		v23 := ((-p285_id_uint8(100)) | "日本語"[(v21 | v21)])
		_ = v23
		var any24 any = any((-0.5 + p285_id_float32(float32(0.0))))
		_ = any24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		err26 = error(p285_Err{Code: (-17), Msg: "Go"})
		v22 = v22
		var v27 p285_N1 = (+p285_id_p285_N1(p285_N1((-2))))
		_ = v27
	})
	p285_run("t2", func() {
		v28 := make(map[uint16]int64)
		_ = v28
		var v29 uint64
		_ = v29
		v30 := [2]float64{}
		_ = v30
		v31 := func() (r rune) {
			for _, c := range (("日本語" + "") + fmt.Sprintf("%v|%+v", int(9223372036854775806), int(9223372036854775806))) {
				r += c
			}
			return
		}()
		_ = v31
		var any32 any = any(fmt.Sprintf("%v|%+v", p285_N0("12"), p285_N0("12")))
		_ = any32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		n37 := 0
		for range v28 {
			n37++
		}
		fmt.Println("len", n37)
		for k35 := range v28 {
			_ = k35
		}
		v31--
		switch 127 {
		case 126, 127:
			_, _ = p285_g1(p285_S0{F0: map[int]int64{(-3): (-5), (-9223372036854775808): 9223372036854775806, 2: (-5930260873554650621), 8148033531807380826: 1}, F1: 0, p285_N0: p285_N0("日本語")}, ((0 / p285_id_uint16(0)) * (3 | p285_id_uint16(0))), p285_S1{})
			if (any32 == any(map[string]int32(nil))) {
				v30 = v30
			}
			fmt.Println("case", "a\tb")
		case 13:
			delete(v28, 0)
			v28 = map[uint16]int64{2: 2}
			fmt.Println("case", "x\x00y")
		}
		if (func() bool { v, _ := any32.(bool); return v }() || ok33) {
			delete(v28, 5)
		} else {
			err34 = any32.(error)
			err34 = err34
		}
		if !ok33 {
			panic(p285_N1(9223372036854775807))
		}
		fmt.Printf("%+v %b\n", err34, v29)
		_, _ = p285_g1(p285_S0{}, 1, func() p285_S1 {
			if func() bool { v, _ := any32.(bool); return v }() {
				return p285_S1{F0: `raw\n`, F2: float64(1e-7), p285_S0: p285_S0{F1: 0, p285_N0: p285_N0("")}}
			}
			return p285_S1{F1: [2]uint64{v29, 7}, F2: 1.5, p285_S0: p285_S0{}}
		}())
		switch fmt.Sprintf("%v|%+v", int(5), int(5)) {
		case "x\x00y":
			fmt.Println("case", `raw\n`)
		case `raw\n`:
			cnt39 := 0
			fn38 := func(d int) int {
				cnt39 += d
				return cnt39
			}
			a40 := fn38(1)
			a41 := fn38(3)
			fmt.Println("closure", a40, a41, cnt39)
			fmt.Println("case", "a")
		}
		fmt.Println(ok33, ok33, v28)
		any32 = func() any { v, _ := any32.(any); return v }()
	})
	p285_run("t3", func() {
		var v42 p285_N0
		_ = v42
		var v43 uint = 2
		_ = v43
		var v44 int16 = (int16((v43 / v43)) << uint((0 - p285_id_uint64(3))))
		_ = v44
		var any45 any = any(`raw\n`[p285_id_int((-7))])
		_ = any45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		var v48 p285_N0 = (p285_N0("€") + func() p285_N0 { v, _ := any45.(p285_N0); return v }())
		_ = v48
		mv49 := v48.Get
		fmt.Println("method value", mv49())
		var v50 int
		_ = v50
		v51 := make(map[bool]string)
		_ = v51
		fmt.Printf("%s %+v %v\n", v48, v42, v50)
		v42 = p285_N0(("\xff\xfe" + "x\x00y"))
		if false {
			var v52 p285_S0
			_ = v52
			v53 := [3]p285_Summer{p285_Summer(p285_S1{F0: "ab cd ef", F1: [2]uint64{7, 0}, F2: 3.0, p285_S0: p285_S0{}})}
			_ = v53
		}
		v54, err55 := p285_g0(func() p285_S0 {
			if (0 <= v50) {
				return p285_S0{}
			}
			return p285_S0{F0: map[int]int64(nil), p285_N0: p285_N0("\u00e9t\u00e9")}
		}(), p285_N1((-9223372036854775808)), "héllo")
		if err55 != nil {
			fmt.Println("error:", err55)
		}
		_ = v54
		switch x56 := err47.(type) {
		case p285_Summer:
			fmt.Println("is p285_Summer", x56)
		case p285_Getter:
			fmt.Println("is p285_Getter")
			_ = x56
		default:
			fmt.Printf("other %T\n", x56)
		}
		cnt58 := 0
		fn57 := func(d int) int {
			cnt58 += d
			return cnt58
		}
		a59 := fn57(1)
		a60 := fn57(3)
		fmt.Println("closure", a59, a60, cnt58)
		v61 := map[string]p285_S0{}
		_ = v61
		var wg63 sync.WaitGroup
		var mu64 sync.Mutex
		acc65 := 0
		for i := 0; i < 5; i++ {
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
	})
}

// seed 286
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p286_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p286_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p286_N0 int
func (n p286_N0) Get() int { return int(n) * 6 }
func (n *p286_N0) Inc(d int) { *n += p286_N0(d) }
func (n p286_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p286_N1 int
func (n p286_N1) Get() int { return int(n) * 2 }
func (n *p286_N1) Inc(d int) { *n += p286_N1(d) }
func (n p286_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p286_Err struct { Code int; Msg string }
func (e p286_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p286_S0 struct {
	F0 int64
	F1 p286_N1
}
func (s p286_S0) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p286_S0) Set(v int) { s.F0 = int64(v) }
type p286_S1 struct {
	F0 bool
}
func (s p286_S1) Sum() int { return 0 }
func (s *p286_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p286_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p286_S2 struct {
	F0 map[uint16]int32
	p286_N0
}
func (s p286_S2) Sum() int { return len(s.F0) + int(s.p286_N0) }
func (s *p286_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p286_S3 struct {
	F0 int
	F1 [4]string
	F2 []float64
	*p286_S1
}
func (s p286_S3) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p286_S3) Set(v int) { s.F0 = int(v) }
type p286_Getter interface { Get() int }
type p286_Summer interface { Sum() int }
type p286_SumSetter interface {
	p286_Summer
	Set(int)
}
func p286_f0(a0 float64, a1 [4]string) error {
	return error(p286_Err{})
}
func p286_f1(a0 [4]int) [2]int32 {
	var v1 int64
	_ = v1
	return [2]int32{10}
}
func p286_f2(a0 uint16, a1 int) float32 {
	return float32(((float64(-0.5) * p286_id_float64(0.0)) + (-p286_id_float64(123.456))))
}
func p286_g0() {
	if (true && (float64(123.456) != p286_id_float64(3.0))) {
		cnt3 := 0
		fn2 := func(d int) int {
			cnt3 += d
			return cnt3
		}
		a4 := fn2(1)
		a5 := fn2(-1)
		fmt.Println("closure", a4, a5, cnt3)
		switch cnt3 {
		case 9223372036854775807, (-9223372036854775808):
			fmt.Println("case", "a")
		case 9223372036854775806:
			fmt.Println("case", "")
			fallthrough
		case 0:
			var v6 map[int8]p286_N0
			_ = v6
			fmt.Println(cnt3, cnt3, cnt3)
			fmt.Println("case", "\xff\xfe")
			fallthrough
		default:
			fmt.Println("default")
		}
	} else {
		fmt.Println(int32(2))
	}
}
func p286_g1() (int8, error) {
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	if (true && true) {
		panic(p286_Err{1, "a"})
	}
	if (1e-7 != p286_id_float64(float64(1e10))) {
		return int8(0), p286_Err{9, "bad"}
	}
	return int8(func() (r rune) {
	for _, c := range "12" {
		r += c
	}
	return
}()), nil
}
func p286_g2(a0 p286_S2, a1 []float32, a2 int) {
	var v7 p286_N0
	_ = v7
	v8 := p286_S1{F0: true}
	_ = v8
	a1[a2] = 0.0
	cnt10 := 0
	fn9 := func(d int) int {
		cnt10 += d
		return cnt10
	}
	a11 := fn9(1)
	a12 := fn9(3)
	fmt.Println("closure", a11, a12, cnt10)
}
func p286_id_float64(x float64) float64 { return x }
func p286_id_int32(x int32) int32 { return x }
func p286_id_int64(x int64) int64 { return x }
func p286_id_int8(x int8) int8 { return x }
func p286_id_uint8(x uint8) uint8 { return x }
func p286_main() {
	p286_run("t0", func() {
		var v13 int = strings.Count(fmt.Sprintf("%T", make([]string, 4, 7)), "a")
		_ = v13
		v14 := p286_S2{F0: map[uint16]int32{0: (-1)}}
		_ = v14
		v15 := v14
		_ = v15
		v16 := strings.Count((("€" + "12") + fmt.Sprintf("%T", int32(10))), "é")
		_ = v16
		var any17 any = any([1]int{})
		_ = any17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		v20 := [2]int{v16}
		_ = v20
		fmt.Println(ok18, v14, ok18)
		cnt22 := 0
		fn21 := func(d int) int {
			cnt22 += d
			return cnt22
		}
		a23 := fn21(1)
		a24 := fn21(-3)
		fmt.Println("closure", a23, a24, cnt22)
		fmt.Printf("%+v %v %v\n", v20, err19, err19)
	})
	p286_run("t1", func() {
		v25 := func() map[string]int {
			if !(0 == p286_id_int8(2)) {
				return map[string]int{"a": 100, "héllo": (-9223372036854775808), "12": 158221947618613873, "true": (-9223372036854775808)}
			}
			return map[string]int{"Go": 9223372036854775806}
		}()
		_ = v25
		var v26 int16
		_ = v26
		v27 := p286_S1{}
		_ = v27
		var v28 uint32 = 1
		_ = v28
		var any29 any = any([]float64(nil)[1:4])
		_ = any29
		var iv30 p286_SumSetter = p286_SumSetter(nil)
		_ = iv30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		cnt34 := 0
		fn33 := func(d int) int {
			cnt34 += d
			return cnt34
		}
		a35 := fn33(1)
		a36 := fn33(-3)
		fmt.Println("closure", a35, a36, cnt34)
		switch func() int8 { v, _ := any29.(int8); return v }() {
		case 1, 5:
			fmt.Println("case", "hello")
			fallthrough
		case 126, 2:
			p286_g0()
			fmt.Printf("%+v\n", v27)
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
		v37 := func() p286_N0 { v, _ := any29.(p286_N0); return v }()
		_ = v37
		v38 := p286_S0{F0: 100, F1: p286_N1(9223372036854775807)}
		_ = v38
		iv30.Set((cnt34 / cnt34))
		fmt.Println("sum", iv30.Sum())
		var v39 uint8 = (((0 + p286_id_uint8(0)) << uint64(p286_id_uint8(0))) >> (^p286_id_int64(3)))
		_ = v39
		p286_g0()
		var v40 p286_N1
		_ = v40
		ch41 := make(chan int)
		go func() {
			defer close(ch41)
			for i := 0; i < 2; i++ {
				ch41 <- (cnt34 * 4797827882509266990)
			}
		}()
		for x42 := range ch41 {
			fmt.Println("recv", x42)
		}
		for i43 := 0; i43 < 3; i43++ {
			v37, v37 = v37, v37
			switch "€" {
			case "hello", "x\x00y":
				_, _ = p286_g1()
				v27.F0 = ok31
				fmt.Println("case", "\xff\xfe")
				fallthrough
			case "€":
				v40.Inc((-i43))
				fmt.Println("case", "x\x00y")
				fallthrough
			case "12", "ab cd ef":
				fmt.Println("case", "\u00e9t\u00e9")
			default:
				fmt.Println("default")
			}
			v38.F1, v38.F1 = v38.F1, v38.F1
			ok31 = ((true || ok31) && (0.1 != p286_id_float64(float64(1e10))))
		}
		fmt.Println(v28, v37)
	})
	p286_run("t2", func() {
		var v44 uint8 = (^p286_id_uint8(90))
		_ = v44
		var v45 bool = strings.HasPrefix(strconv.Quote(string(rune(p286_id_int32(100)))), "a")
		_ = v45
		var any46 any = any([4]uint8{2})
		_ = any46
		ok47 := false
		_ = ok47
		var err48 error
		_ = err48
		fmt.Printf("%+v %T\n", v45, ok47)
		cnt50 := 0
		fn49 := func(d int) int {
			cnt50 += d
			return cnt50
		}
		a51 := fn49(1)
		a52 := fn49(2)
		fmt.Println("closure", a51, a52, cnt50)
		fmt.Println(int16(func() int32 { v, _ := any46.(int32); return v }()))
		any46, any46 = any46, any46
		err48 = p286_f0((float64(0.1) + p286_id_float64(float64(1.5))), [4]string{"x\x00y", "a\tb", "ab cd ef", "x\x00y"})
		fmt.Println(err48)
		println(ok47, v45)
		v53 := map[string]int8(nil)
		_ = v53
	})
}

// seed 287
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p287_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p287_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p287_N0 uint8
func (n p287_N0) Get() int { return int(n) * 5 }
func (n *p287_N0) Inc(d int) { *n += p287_N0(d) }
func (n p287_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p287_Err struct { Code int; Msg string }
func (e p287_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p287_S0 struct {
	F0 float32
	p287_N0
}
func (s p287_S0) Sum() int { return int(s.p287_N0) }
func (s *p287_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p287_S1 struct {
	F0 bool
	F1 [1]string
}
func (s p287_S1) Sum() int { return len(s.F1) }
func (s *p287_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p287_Getter interface { Get() int }
type p287_Summer interface { Sum() int }
type p287_SumSetter interface {
	p287_Summer
	Set(int)
}
func p287_f0(a0 p287_N0) float32 {
	var v1 p287_S1
	_ = v1
	var v2 uint64 = (((2 ^ p287_id_uint64(14)) << (0 * p287_id_uint32(1))) % 2)
	_ = v2
	var v3 [2]p287_N0
	_ = v3
	return (float32(1e-7) / ((float32(1e10) / p287_id_float32(float32(0.1))) - 1e10))
}
func p287_f1(a0 int, a1 []int, a2 p287_N0) p287_N0 {
	v4 := a2
	_ = v4
	var v5 int8
	_ = v5
	return ((p287_N0(p287_id_uint32(5)) &^ a2) | func() p287_N0 {
	if false {
		return (v4 - a2)
	}
	return (a2 / 1)
}())
}
func p287_g0() {
	fmt.Println((((-7) - p287_id_int32((-2))) * 1))
	L6:
	for i7 := 0; i7 < 1; i7++ {
		fmt.Printf("%b\n", i7)
		cnt9 := 0
		fn8 := func(d int) int {
			cnt9 += d
			return cnt9
		}
		a10 := fn8(1)
		a11 := fn8(-3)
		fmt.Println("closure", a10, a11, cnt9)
		if false {
			continue L6
		}
	}
}
func p287_id_float32(x float32) float32 { return x }
func p287_id_float64(x float64) float64 { return x }
func p287_id_int(x int) int { return x }
func p287_id_int16(x int16) int16 { return x }
func p287_id_int32(x int32) int32 { return x }
func p287_id_int64(x int64) int64 { return x }
func p287_id_int8(x int8) int8 { return x }
func p287_id_p287_N0(x p287_N0) p287_N0 { return x }
func p287_id_string(x string) string { return x }
func p287_id_uint16(x uint16) uint16 { return x }
func p287_id_uint32(x uint32) uint32 { return x }
func p287_id_uint64(x uint64) uint64 { return x }
func p287_id_uint8(x uint8) uint8 { return x }
func p287_main() {
	p287_run("t0", func() {
		v12 := (false || (strings.HasPrefix("true", "a") == (true || false)))
		_ = v12
		var v13 uint16 = (uint16(uint16(p287_id_uint64(3))) << 4)
		_ = v13
		v14 := (+p287_id_uint64(18446744073709551614))
		_ = v14
		var v15 map[bool]int = map[bool]int{false: (-9223372036854775808), true: 7}
		_ = v15
		var any16 any = any(p287_S0{})
		_ = any16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		fmt.Println((p287_id_int64((-7)) >> (7 | p287_id_int64((-9223372036854775807)))))
		defer fmt.Println("deferred arg", v12)
		defer func() {
			fmt.Println("deferred closure", v12)
		}()
		fmt.Println(ok17, v14)
		fmt.Println(v12, ok17, ok17)
	})
	p287_run("t1", func() {
		v19 := ((1 | uint(p287_id_int(0))) + func() uint {
			if ("hello" >= p287_id_string("")) {
				return 18446744073709551614
			}
			return uint(p287_id_int16(7))
		}())
		_ = v19
		v20 := []p287_S1(nil)
		_ = v20
		var v21 [3][1]int64 = [3][1]int64{[1]int64{2}}
		_ = v21
		var any22 any = any(map[bool]uint32(nil))
		_ = any22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		v20 = append(v20, p287_S1{F0: false, F1: [1]string{}})
		fmt.Println("len/cap", len(v20), cap(v20))
		any22 = any(float64(float64(3.0)))
		var v25 [1]float64 = func() [1]float64 { v, _ := any22.([1]float64); return v }()
		_ = v25
		v21[p287_id_int(2)] = [1]int64{5}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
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
	})
	p287_run("t2", func() {
		v30 := p287_S0{}
		_ = v30
		v31 := func() string {
			if true {
				return func() string {
			if true {
				return fmt.Sprintf("%#v", int8(126))
			}
			return ("12" + "true")
		}()
			}
			return (fmt.Sprintf("%T", string("Go")) + strings.TrimSpace("日本語"))
		}()
		_ = v31
		v32 := func() float32 {
			if (p287_S1{F1: [1]string{}} == p287_S1{F0: false, F1: [1]string{}}) {
				return ((0.0 * p287_id_float32(float32(123.456))) + (float32(7.0) / p287_id_float32(float32(123.456))))
			}
			return (-v30.F0)
		}()
		_ = v32
		var any33 any = any(uint16(0))
		_ = any33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		if func() bool {
			if strings.Contains(v31, "l") {
				return (ok34 == false)
			}
			return true
		}() {
			fmt.Println(int(9223372036854775807))
		}
		mv36 := v30.Sum
		fmt.Println("method value", mv36())
		var v37 [4][]uint = [4][]uint{[]uint{2, 5}, []uint{0}}
		_ = v37
		var v38 int = int(p287_id_int8((-2)))
		_ = v38
		cnt40 := 0
		fn39 := func(d int) int {
			cnt40 += d
			return cnt40
		}
		a41 := fn39(1)
		a42 := fn39(2)
		fmt.Println("closure", a41, a42, cnt40)
		cnt40 ^= func() int { v, _ := any33.(int); return v }()
		switch x43 := err35.(type) {
		case p287_Err:
			fmt.Println("is p287_Err", x43)
		default:
			fmt.Printf("other %T\n", x43)
		}
		switch x44 := err35.(type) {
		case p287_Err:
			fmt.Println("is p287_Err", x44)
		case p287_Getter:
			fmt.Println("is p287_Getter")
			_ = x44
		case nil:
			fmt.Println("nil", x44)
		default:
			fmt.Printf("other %T\n", x44)
		}
		v37, v37 = v37, v37
		err35 = error(p287_Err{Code: (-9223372036854775807), Msg: "héllo"})
		p287_g0()
		me45 := p287_S0.Sum
		fmt.Println("method expr", me45(v30))
	})
	p287_run("t3", func() {
		var v46 uint16
		_ = v46
		var v47 int
		_ = v47
		var v48 float64 = float64((((-10) - v47) - (v47 - 9223372036854775806)))
		_ = v48
		var any49 any = any((v47 ^ v47))
		_ = any49
		var iv50 p287_SumSetter = p287_SumSetter(&p287_S0{F0: float32(-0.5)})
		_ = iv50
		ok51 := false
		_ = ok51
		var err52 error
		_ = err52
		iv50 = p287_SumSetter(&p287_S1{})
		v46 &= func() uint16 { v, _ := any49.(uint16); return v }()
		p287_g0()
		v47 = (int(p287_id_uint8(8)) / func() int { v, _ := any49.(int); return v }())
		switch (string(rune(p287_id_int32(10))) + string(rune(p287_id_int32(7)))) {
		case "\u00e9t\u00e9":
			fmt.Println(map[bool]int16{false: (-16), true: 5})
			fmt.Println("case", "a")
		case "\xff\xfe", `raw\n`:
			fmt.Printf("%T %+v %-4d|\n", err52, iv50, v47)
			fmt.Println("case", "12")
		case "-3":
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			switch (func() int { v, _ := any49.(int); return v }() + (v47 * v47)) {
			case 292205958331645853:
				fmt.Println("case", "a\tb")
			case 1:
				p287_g0()
				fmt.Println("case", "日本語")
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "a\tb")
		case "12":
			v53 := make(map[string]string)
			_ = v53
			fmt.Println(v47, ok51, v53)
			fmt.Println("case", "12")
		default:
			fmt.Println("default")
		}
		v46 <<= 1
		p287_g0()
		fmt.Println(func() map[int]int32 {
			if strings.Contains(`raw\n`, "l") {
				return map[int]int32{7: 2147483646, 5: 7, 0: (-7), (-9223372036854775808): 3}
			}
			return map[int]int32{5: 5, (-1): 0, (-4916334604178561530): 9, 9223372036854775807: (-2)}
		}())
		switch x54 := err52.(type) {
		case p287_Getter:
			fmt.Println("is p287_Getter")
			_ = x54
		case p287_Err:
			fmt.Println("is p287_Err", x54)
		default:
			fmt.Printf("other %T\n", x54)
		}
		fmt.Println((strings.TrimSpace(`raw\n`) + fmt.Sprintf("%v|%+v", int8((-7)), int8((-7)))))
	})
	p287_run("t4", func() {
		var v55 string
		_ = v55
		var v56 string = "Go"
		_ = v56
		v57 := map[int8][]float64{(-1): make([]float64, 2, 4), 3: []float64(nil), 13: []float64{float64(1e-7), 123.456, float64(123.456), 0.1}, 7: make([]float64, 2, 2)}
		_ = v57
		var any58 any = any([2]uint{})
		_ = any58
		ok59 := false
		_ = ok59
		var err60 error
		_ = err60
		L61:
		for k62, e63 := range v55 {
			_, _ = k62, e63
			v64 := (-(^(7 + p287_id_int8(3))))
			_ = v64
			fmt.Printf("%v\n", v56)
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			if false {
				continue L61
			}
		}
		fmt.Println([1]bool{ok59})
		cnt66 := 0
		fn65 := func(d int) int {
			cnt66 += d
			return cnt66
		}
		a67 := fn65(1)
		a68 := fn65(-1)
		fmt.Println("closure", a67, a68, cnt66)
		v57[(-7)] = []float64(nil)[0:0]
		v69 := func() p287_N0 {
			if ((float64(-2.25) + p287_id_float64(float64(3.0))) < (float64(3.0) * p287_id_float64(float64(0.1)))) {
				return (p287_f1(cnt66, make([]int, 2, 2), p287_N0(0)) & (p287_N0(0) + p287_id_p287_N0(p287_N0(2))))
			}
			return ((p287_N0(1) &^ p287_id_p287_N0(p287_N0(255))) | p287_N0(p287_id_int64(9223372036854775806)))
		}()
		_ = v69
	})
}

// seed 288
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p288_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p288_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p288_N0 string
func (n p288_N0) Get() int { return len(n) * 8 }
func (n *p288_N0) Inc(d int) { *n += p288_N0(fmt.Sprint(d)) }
func (n p288_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p288_N1 string
func (n p288_N1) Get() int { return len(n) * 1 }
func (n *p288_N1) Inc(d int) { *n += p288_N1(fmt.Sprint(d)) }
func (n p288_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p288_Err struct { Code int; Msg string }
func (e p288_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p288_S0 struct {
	F0 []int
	F1 float64
	p288_N1
}
func (s p288_S0) Sum() int { return len(s.F0) + len(s.p288_N1) }
func (s *p288_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p288_S1 struct {
	F0 string
	p288_N1
}
func (s p288_S1) Sum() int { return len(s.F0) + len(s.p288_N1) }
func (s *p288_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p288_S2 struct {
	F0 float64
	F1 p288_N1
}
func (s p288_S2) Sum() int { return len(s.F1) }
func (s *p288_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p288_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p288_S3 struct {
	F0 p288_N1
	p288_N1
}
func (s p288_S3) Sum() int { return len(s.F0) + len(s.p288_N1) }
func (s *p288_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p288_Getter interface { Get() int }
type p288_Summer interface { Sum() int }
type p288_SumSetter interface {
	p288_Summer
	Set(int)
}
func p288_f0(a0 map[int]string, a1 p288_N1, a2 float64) int {
	v1 := func() uint8 {
		if ((-p288_id_float64(3.0)) != (a2 * -2.25)) {
			return 0
		}
		return uint8(int16(p288_id_uint(18446744073709551615)))
	}()
	_ = v1
	var v2 int8
	_ = v2
	v3 := (a0 == nil)
	_ = v3
	return 3
}
func p288_f1(a0 p288_S1, a1 int, a2 int) uint64 {
	return 0
}
func p288_g0(a0 p288_S3) (int, error) {
	if true {
		return int(0), p288_Err{9, "bad"}
	}
	return ((5 | p288_id_int(100)) + int(p288_id_int64((-9223372036854775808)))), nil
}
func p288_g1(a0 []uint16) (int64, error) {
	fmt.Println(a0)
	if (p288_S2{F0: float64(1e-7), F1: p288_N1("-3")} == p288_S2{}) {
	} else {
		cnt5 := 0
		fn4 := func(d int) int {
			cnt5 += d
			return cnt5
		}
		a6 := fn4(1)
		a7 := fn4(0)
		fmt.Println("closure", a6, a7, cnt5)
	}
	cnt9 := 0
	fn8 := func(d int) int {
		cnt9 += d
		return cnt9
	}
	a10 := fn8(1)
	a11 := fn8(-3)
	fmt.Println("closure", a10, a11, cnt9)
	a0[p288_id_int(3)] = 0
	if (a0 == nil) {
		return int64(0), p288_Err{1, "bad"}
	}
	return (int64(p288_id_uint16(100)) * ((-9223372036854775808) % p288_id_int64((-7)))), nil
}
func p288_g2() (uint8, error) {
	L12:
	for range "日本語" {
		continue L12
	}
	var v13 int16 = ((+(^p288_id_int16(32766))) << (((-9223372036854775808) & p288_id_int64(9223372036854775806)) % 1))
	_ = v13
	if strings.Contains("€", "l") {
		return uint8(0), p288_Err{1, "bad"}
	}
	return 100, nil
}
func p288_id_float64(x float64) float64 { return x }
func p288_id_int(x int) int { return x }
func p288_id_int16(x int16) int16 { return x }
func p288_id_int32(x int32) int32 { return x }
func p288_id_int64(x int64) int64 { return x }
func p288_id_int8(x int8) int8 { return x }
func p288_id_string(x string) string { return x }
func p288_id_uint(x uint) uint { return x }
func p288_id_uint16(x uint16) uint16 { return x }
func p288_id_uint8(x uint8) uint8 { return x }
func p288_main() {
	p288_run("t0", func() {
		v14 := []map[bool]int16{map[bool]int16{true: (-2)}, map[bool]int16{false: 1}}
		_ = v14
		var v15 string = func() string {
			if (v14 != nil) {
				return strings.TrimSpace(string(rune(p288_id_int32(0))))
			}
			return string([]int32(nil))
		}()
		_ = v15
		var v16 int16 = (-32767)
		_ = v16
		v17 := (-((1e10 / p288_id_float64(1e-7)) * (-p288_id_float64(123.456))))
		_ = v17
		var any18 any = any([]uint16(nil))
		_ = any18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		v21 := (0 ^ func() uint {
			if true {
				return any18.(uint)
			}
			return (18446744073709551614 ^ p288_id_uint(0))
		}())
		_ = v21
		v16 ^= 2
		any18 = any(p288_S0{F0: make([]int, 1, 1), F1: float64(-2.25), p288_N1: p288_N1(`raw\n`)})
	})
	p288_run("t1", func() {
		var v22 int32 = (-2)
		_ = v22
		var v23 [1]error = [1]error{error(p288_Err{Code: 3, Msg: "\xff\xfe"})}
		_ = v23
		v24 := append(make([]p288_S0, 3, 3), p288_S0{F0: []int{(-1), 7}, F1: 0.1})
		_ = v24
		var v25 p288_Getter = p288_Getter(p288_S1{F0: "Go", p288_N1: p288_N1("x\x00y")})
		_ = v25
		v26 := [4]float64{}
		_ = v26
		var any27 any = any(uint16(5))
		_ = any27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		ch30 := make(chan int)
		go func() {
			defer close(ch30)
			for i := 0; i < 3; i++ {
				ch30 <- (^p288_id_int(5))
			}
		}()
		for x31 := range ch30 {
			fmt.Println("recv", x31)
		}
		fmt.Printf("%#v\n", v22)
	})
	p288_run("t2", func() {
		var v32 int32
		_ = v32
		v33 := func() uint16 {
			if strings.Contains(("-3" + "Go"), "l") {
				return ((p288_id_uint16(65535) >> 1) << 31)
			}
			return (65534 * p288_id_uint16(10))
		}()
		_ = v33
		var any34 any = any(int((-7)))
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		fmt.Println(v33)
		var v37 float64 = float64(p288_id_int64(9223372036854775807))
		_ = v37
		switch 1 {
		case 2:
			any34 = any((^p288_id_int8(126)))
			fmt.Println("case", "€")
			fallthrough
		case (-2):
			v37 = (-func() float64 { v, _ := any34.(float64); return v }())
			fmt.Println("case", "\xff\xfe")
		case 127:
			fmt.Println("case", "€")
		case (-128), (-7):
			var v38 [1]p288_N0 = [1]p288_N0{p288_N0("€")}
			_ = v38
			switch x39 := err36.(type) {
			case p288_Err:
				fmt.Println("is p288_Err", x39)
			case p288_Summer:
				fmt.Println("is p288_Summer", x39)
			default:
				fmt.Printf("other %T\n", x39)
			}
			fmt.Println("case", "Go")
			fallthrough
		default:
			fmt.Println("default")
		}
		ch40 := make(chan string)
		go func() {
			defer close(ch40)
			for i := 0; i < 1; i++ {
				ch40 <- fmt.Sprintf("%T", int((-2)))
			}
		}()
		for x41 := range ch40 {
			fmt.Println("recv", x41)
		}
		v37 = ((float64(7.0) * v37) / any34.(float64))
		cnt43 := 0
		fn42 := func(d int) int {
			cnt43 += d
			return cnt43
		}
		a44 := fn42(1)
		a45 := fn42(0)
		fmt.Println("closure", a44, a45, cnt43)
		var v46 int16
		_ = v46
	})
	p288_run("t3", func() {
		var v47 int32
		_ = v47
		v48 := error(p288_Err{Code: 9223372036854775807})
		_ = v48
		v49 := append([]p288_SumSetter{p288_SumSetter(&p288_S2{F0: 1e10, F1: p288_N1("\u00e9t\u00e9")}), p288_SumSetter(&p288_S1{F0: "\xff\xfe", p288_N1: p288_N1("12")}), p288_SumSetter(&p288_S3{})}, p288_SumSetter(&p288_S1{}))
		_ = v49
		v50 := ((fmt.Sprintf("%T", map[bool]float32{false: float32(1e10)}) + string(rune(v47))) + strings.Join(strings.Fields(("12" + "€")), ","))
		_ = v50
		var v51 p288_S3 = func() p288_S3 {
			if (3 <= p288_id_int(2)) {
				return p288_S3{}
			}
			return p288_S3{}
		}()
		_ = v51
		var any52 any = any((255 + p288_id_uint8(0)))
		_ = any52
		var iv53 p288_Summer = p288_Summer(&p288_S1{})
		_ = iv53
		ok54 := false
		_ = ok54
		var err55 error
		_ = err55
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		if strings.Contains(strings.Repeat("true", 2), "l") {
			if strings.HasPrefix(strings.Join(strings.Fields(v50), ","), "a") {
				var v56 int8
				_ = v56
				mv57 := v51.Sum
				fmt.Println("method value", mv57())
				v51.p288_N1 = p288_N1(func() string { v, _ := any52.(string); return v }())
			} else {
				mv58 := v51.Sum
				fmt.Println("method value", mv58())
				ok54 = true
			}
			if ok54 {
				fmt.Println(int(((-127) / p288_id_int8((-7)))))
			} else {
				v59 := p288_S2{F0: 123.456, F1: p288_N1("a")}
				_ = v59
				err55 = func() error { v, _ := any52.(error); return v }()
			}
			cnt61 := 0
			fn60 := func(d int) int {
				cnt61 += d
				return cnt61
			}
			a62 := fn60(1)
			a63 := fn60(-1)
			fmt.Println("closure", a62, a63, cnt61)
		} else {
			switch x64 := any52.(type) {
			case p288_Summer:
				fmt.Println("is p288_Summer", x64)
			case p288_S0:
				fmt.Println("is p288_S0", x64)
			case *p288_S0:
				fmt.Println("is *p288_S0", x64)
			default:
				fmt.Printf("other %T\n", x64)
			}
			if true {
				defer fmt.Println("deferred arg", any52)
				defer func() {
					fmt.Println("deferred closure", any52)
				}()
				var v65 map[string]uint16
				_ = v65
			} else {
				v66 := p288_S2{F0: float64(0.1), F1: p288_N1("true")}
				_ = v66
			}
		}
		any52 = any(uint32(1))
		v51.p288_N1 += p288_N1("12")
		fmt.Println(v47, iv53, any52)
		ok54 = (strings.HasPrefix(v50, "a") != (iv53 != nil))
		v51 = p288_S3{F0: p288_N1("hello"), p288_N1: p288_N1("a\tb")}
		switch x67 := iv53.(type) {
		case *p288_S1:
			fmt.Println("is *p288_S1", x67)
		case p288_Summer:
			fmt.Println("is p288_Summer", x67)
		case p288_Getter:
			fmt.Println("is p288_Getter")
			_ = x67
		default:
			fmt.Printf("other %T\n", x67)
		}
		v51.F0 = p288_N1(v50)
		ok54 = strings.Contains(v50[0:], "l")
		switch (10 + p288_f0(map[int]string(nil), p288_N1("日本語"), 1e10)) {
		case (-7):
			fmt.Println("case", "Go")
		case 2:
			err55 = error(nil)
			_, _ = p288_g1(func() []uint16 {
				if func() bool { v, _ := any52.(bool); return v }() {
					return []uint16{3, 5, 10, 7}
				}
				return []uint16{0}
			}())
			fmt.Println("case", "\xff\xfe")
		}
	})
}

// seed 289
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p289_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p289_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p289_N0 int32
func (n p289_N0) Get() int { return int(n) * 2 }
func (n *p289_N0) Inc(d int) { *n += p289_N0(d) }
func (n p289_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p289_N1 string
func (n p289_N1) Get() int { return len(n) * 1 }
func (n *p289_N1) Inc(d int) { *n += p289_N1(fmt.Sprint(d)) }
func (n p289_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p289_Err struct { Code int; Msg string }
func (e p289_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p289_S0 struct {
	F0 []int
	F1 p289_N0
	p289_N1
}
func (s p289_S0) Sum() int { return len(s.F0) + int(s.F1) + len(s.p289_N1) }
func (s *p289_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p289_S1 struct {
	F0 int16
	F1 int
	F2 [2]int
	p289_N0
}
func (s p289_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p289_S1) Set(v int) { s.F0 = int16(v) }
type p289_Getter interface { Get() int }
type p289_Summer interface { Sum() int }
type p289_SumSetter interface {
	p289_Summer
	Set(int)
}
func p289_f0(a0 p289_S0) uint {
	var v1 float64 = 0.1
	_ = v1
	var v2 uint = 3
	_ = v2
	v3 := any((^len([]int{100, (-7)})))
	_ = v3
	return func() uint {
	if false {
		return func() uint {
	if true {
		return func() uint { v, _ := v3.(uint); return v }()
	}
	return 18446744073709551614
}()
	}
	return (+(v2 * v2))
}()
}
func p289_f1(a0 string, a1 float32, a2 p289_N0) p289_S0 {
	v4 := [1]float32{a1}
	_ = v4
	var v5 int64 = 13
	_ = v5
	v6 := p289_S1{}
	_ = v6
	return p289_S0{F0: []int{}, F1: p289_N0((-2)), p289_N1: p289_N1("héllo")}
}
func p289_g0(a0 p289_S1, a1 uint32, a2 string) {
	a0 = a0
	fmt.Println(a2, a0, a2)
}
func p289_id_float32(x float32) float32 { return x }
func p289_id_float64(x float64) float64 { return x }
func p289_id_int(x int) int { return x }
func p289_id_p289_N0(x p289_N0) p289_N0 { return x }
func p289_id_string(x string) string { return x }
func p289_id_uint(x uint) uint { return x }
func p289_id_uint16(x uint16) uint16 { return x }
func p289_id_uint32(x uint32) uint32 { return x }
func p289_id_uint64(x uint64) uint64 { return x }
func p289_main() {
	p289_run("t0", func() {
		var v7 p289_N1 = p289_N1(func() string {
			if (false && true) {
				return ("a" + `raw\n`)
			}
			return ("-3" + "a\tb")
		}())
		_ = v7
		v8 := p289_SumSetter(&p289_S1{F2: [2]int{(-10)}, p289_N0: p289_N0(5)})
		_ = v8
		v9 := len(make([]int, 3, 4)[0:4])
		_ = v9
		var any10 any = any((float32(3.0) + p289_id_float32(0.0)))
		_ = any10
		var iv11 p289_Summer = p289_Summer(p289_S1{F1: (-7), F2: [2]int{}})
		_ = iv11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		v9 >>= 9
		switch x14 := err13.(type) {
		case p289_Summer:
			fmt.Println("is p289_Summer", x14)
		default:
			fmt.Printf("other %T\n", x14)
		}
		cnt16 := 0
		fn15 := func(d int) int {
			cnt16 += d
			return cnt16
		}
		a17 := fn15(1)
		a18 := fn15(0)
		fmt.Println("closure", a17, a18, cnt16)
		v19 := func() p289_S1 {
			if ((p289_N0(2) >= p289_id_p289_N0(p289_N0(3))) && any10.(bool)) {
				return p289_S1{F0: 5, F2: [2]int{100}, p289_N0: p289_N0(3)}
			}
			return p289_S1{F1: (-2), F2: [2]int{7, cnt16}, p289_N0: p289_N0(5)}
		}()
		_ = v19
	})
	p289_run("t1", func() {
		var v20 p289_S0 = p289_S0{F0: []int{(-2), (-9223372036854775808), 9223372036854775806}, F1: p289_N0(1), p289_N1: p289_N1("日本語")}
		_ = v20
		var v21 int64 = 9223372036854775807
		_ = v21
		v22 := map[bool]p289_S0{false: p289_S0{F0: []int{100}, F1: p289_N0(945735625), p289_N1: p289_N1("12")}}
		_ = v22
		var any23 any = any(p289_S1{F0: 10, F1: (-9223372036854775807), p289_N0: p289_N0(3)})
		_ = any23
		var iv24 p289_SumSetter = p289_SumSetter(&p289_S0{F0: []int{1, (-1)}, F1: p289_N0((-2)), p289_N1: p289_N1("€")})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		switch x27 := err26.(type) {
		case p289_Err:
			fmt.Println("is p289_Err", x27)
		case p289_Getter:
			fmt.Println("is p289_Getter")
			_ = x27
		default:
			fmt.Printf("other %T\n", x27)
		}
		cnt29 := 0
		fn28 := func(d int) int {
			cnt29 += d
			return cnt29
		}
		a30 := fn28(1)
		a31 := fn28(-3)
		fmt.Println("closure", a30, a31, cnt29)
		var v32 [1]p289_N0
		_ = v32
		v20.Set((cnt29 &^ (-9223372036854775808)))
		var v33 p289_N1
		_ = v33
		fmt.Println(v20, ok25)
		v32 = [1]p289_N0{}
	})
	p289_run("t2", func() {
		var v34 p289_S0 = p289_S0{F0: make([]int, 4, 7), F1: p289_N0(2147483646), p289_N1: p289_N1("12")}
		_ = v34
		v35 := (-0.5 + p289_id_float64(1e-7))
		_ = v35
		var any36 any = any(p289_S1{F0: (-2), F1: (-9223372036854775807), p289_N0: p289_N0((-2147483647))})
		_ = any36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		switch 7 {
		case 1, (-7):
			any36 = func() any {
				if (1 == p289_id_uint64(0)) {
					return any(int16((-1)))
				}
				return func() any { v, _ := any36.(any); return v }()
			}()
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
		v39 := (v35 / func() float64 { v, _ := any36.(float64); return v }())
		_ = v39
		for c40 := 2; ; c40-- {
			if c40 <= 0 {
				break
			}
			switch ("12" + string([]uint8{100, 255})) {
			case "true":
				mv41 := v34.Sum
				fmt.Println("method value", mv41())
				v34.Set(len([]int{c40, c40, c40, c40}))
				fmt.Println("case", "12")
			default:
				fmt.Println("default")
			}
			v34.Set(strings.Count("true", ""))
			fmt.Println((1 - p289_id_uint(0)))
		}
		switch 7 {
		case 3, (-128):
			p289_g0(p289_S1{F0: 7, F1: 2, F2: [2]int{}, p289_N0: p289_N0(5)}, ((^p289_id_uint32(5)) &^ any36.(uint32)), "a")
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
		fmt.Print(v34, "\n")
		cnt43 := 0
		fn42 := func(d int) int {
			cnt43 += d
			return cnt43
		}
		a44 := fn42(1)
		a45 := fn42(2)
		fmt.Println("closure", a44, a45, cnt43)
	})
	p289_run("t3", func() {
		v46 := [4]p289_N1{p289_N1("a\tb"), p289_N1("")}
		_ = v46
		v47 := (func() uint32 {
			if false {
				return 0
			}
			return uint32(p289_id_uint16(3))
		}() % 1)
		_ = v47
		v48 := [2]p289_N0{p289_N0(0)}
		_ = v48
		var v49 bool = func() bool {
			if strings.Contains("héllo", "l") {
				return ("日本語" >= p289_id_string("a\tb"))
			}
			return false
		}()
		_ = v49
		var v50 int = (-func() int {
			if strings.HasPrefix("12", "a") {
				return ((-9155779259696107204) & p289_id_int(9223372036854775806))
			}
			return strings.Count("€", "é")
		}())
		_ = v50
		var any51 any = any(uint8(p289_id_uint(5)))
		_ = any51
		var iv52 p289_Getter = p289_Getter(func() p289_S1 { v, _ := any51.(p289_S1); return v }())
		_ = iv52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		any51 = any(p289_S0{F0: []int{}, F1: p289_N0((-2)), p289_N1: p289_N1("hello")})
		fmt.Println(v46, err54, any51)
		fmt.Print(any51, "\n")
		v48[p289_id_int(0)] = p289_N0(2147483646)
	})
}

// seed 290
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p290_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p290_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p290_N0 string
func (n p290_N0) Get() int { return len(n) * 1 }
func (n *p290_N0) Inc(d int) { *n += p290_N0(fmt.Sprint(d)) }
func (n p290_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p290_N1 int32
func (n p290_N1) Get() int { return int(n) * 4 }
func (n *p290_N1) Inc(d int) { *n += p290_N1(d) }
func (n p290_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p290_Err struct { Code int; Msg string }
func (e p290_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p290_S0 struct {
	F0 p290_N0
	F1 int
	F2 int
	p290_N1
}
func (s p290_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p290_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p290_S1 struct {
	F0 map[bool]int
	p290_N1
}
func (s p290_S1) Sum() int { return len(s.F0) + int(s.p290_N1) }
func (s *p290_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p290_Getter interface { Get() int }
type p290_Summer interface { Sum() int }
type p290_SumSetter interface {
	p290_Summer
	Set(int)
}
func p290_f0(a0 [2]int, a1 float32) int32 {
	var v1 int8 = 3
	_ = v1
	return func() int32 {
	if strings.HasPrefix(fmt.Sprintf("%#v", map[int8]uint32{}), "a") {
		return func() int32 {
	if strings.HasPrefix("\xff\xfe", "a") {
		return (-1479657203)
	}
	return 100
}()
	}
	return (int32(p290_id_uint16(10)) + (2147483646 * p290_id_int32(2147483646)))
}()
}
func p290_f1(a0 p290_N1, a1 uint64) p290_S0 {
	return p290_S0{F0: p290_N0("a"), F1: 2}
}
func p290_f2(a0 int64, a1 map[uint16]int) uint16 {
	v2 := string(rune(int32(uint16(p290_id_int(10)))))
	_ = v2
	v3 := (1 - ((0 * p290_id_uint64(0)) << uint8(p290_id_int32(7))))
	_ = v3
	var v4 p290_N1 = ((p290_N1(5) + (p290_N1(5) - p290_id_p290_N1(p290_N1(1)))) << ((v3 ^ 18446744073709551614) << (p290_id_uint32(0) >> v3)))
	_ = v4
	return 25254
}
func p290_g0(a0 [4]string, a1 float64, a2 float32) {
	fmt.Println(a0[p290_id_int((-2))])
	var v5 float64 = (float64(-0.5) - func() float64 {
		if false {
			return (-a1)
		}
		return (a1 - a1)
	}())
	_ = v5
	if strings.Contains(a0[p290_id_int(100)], "l") {
		switch 9223372036854775806 {
		case 0:
			cnt7 := 0
			fn6 := func(d int) int {
				cnt7 += d
				return cnt7
			}
			a8 := fn6(1)
			a9 := fn6(-3)
			fmt.Println("closure", a8, a9, cnt7)
			fmt.Println("case", "-3")
		}
	} else {
		v10 := (((p290_N1(1) & p290_id_p290_N1(p290_N1((-2)))) << (2 + p290_id_uint8(156))) - func() p290_N1 {
			if false {
				return (p290_N1(2147483646) & p290_id_p290_N1(p290_N1((-2086468400))))
			}
			return p290_N1(2)
		}())
		_ = v10
	}
}
func p290_id_float32(x float32) float32 { return x }
func p290_id_float64(x float64) float64 { return x }
func p290_id_int(x int) int { return x }
func p290_id_int16(x int16) int16 { return x }
func p290_id_int32(x int32) int32 { return x }
func p290_id_int64(x int64) int64 { return x }
func p290_id_p290_N0(x p290_N0) p290_N0 { return x }
func p290_id_p290_N1(x p290_N1) p290_N1 { return x }
func p290_id_uint16(x uint16) uint16 { return x }
func p290_id_uint32(x uint32) uint32 { return x }
func p290_id_uint64(x uint64) uint64 { return x }
func p290_id_uint8(x uint8) uint8 { return x }
func p290_main() {
	p290_run("t0", func() {
		var v11 uint32
		_ = v11
		var v12 p290_N0 = p290_N0("日本語")
		_ = v12
		v13 := [1]int{}
		_ = v13
		v14 := map[string]int8{"日本語": 127, "\xff\xfe": (-1), `raw\n`: 10, "a": 3}
		_ = v14
		var v15 uint = 18446744073709551614
		_ = v15
		var any16 any = any([2]int32{7})
		_ = any16
		var iv17 p290_SumSetter = p290_SumSetter(&p290_S1{F0: map[bool]int{true: 10, false: 10}, p290_N1: p290_N1(1914095600)})
		_ = iv17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		v11 = 0
		ok18 = !(v14 == nil)
		v11 = ((v11 / v11) + 2)
		if strings.HasPrefix("ab cd ef", "a") {
			panic(p290_Err{8, "ab cd ef"})
		}
		for i20 := 0; i20 < 2; i20++ {
			var v21 [3]string = [3]string{`raw\n`, "\u00e9t\u00e9", "a"}
			_ = v21
			if (fmt.Sprintf("%#v", i20) >= ("a" + "héllo")) {
				me22 := p290_N0.Get
				fmt.Println("method expr", me22(v12))
			}
			switch 1 {
			case 2:
				fmt.Println("case", "")
			case 1:
				if func() bool { v, _ := any16.(bool); return v }() {
					panic(p290_N1((-4)))
				}
				fmt.Println("case", "a\tb")
			case (-2):
				fmt.Println("case", "\xff\xfe")
			case 9223372036854775807, (-7):
				keys23 := make([]string, 0, len(v14))
				for k := range v14 {
					keys23 = append(keys23, k)
				}
				sort.Strings(keys23)
				for _, k := range keys23 {
					fmt.Println(k, v14[k])
				}
				any16 = any16
				fmt.Println("case", "ab cd ef")
			}
			v14[""] = 7
		}
		fmt.Println(ok18, err19, any16)
		err19 = error(any16.(p290_Err))
		v12 += p290_N0("-3")
		switch x24 := any16.(type) {
		case p290_S1:
			fmt.Println("is p290_S1", x24)
		default:
			fmt.Printf("other %T\n", x24)
		}
		keys25 := make([]string, 0, len(v14))
		for k := range v14 {
			keys25 = append(keys25, k)
		}
		sort.Strings(keys25)
		for _, k := range keys25 {
			fmt.Println(k, v14[k])
		}
	})
	p290_run("t1", func() {
		v26 := func() p290_N0 {
			if (strings.Contains("true", "l") && false) {
				return (p290_N0("Go") + (p290_N0("\xff\xfe") + p290_N0("€")))
			}
			return func() p290_N0 {
			if (p290_N0("\xff\xfe") > p290_id_p290_N0(p290_N0("a\tb"))) {
				return (p290_N0("x\x00y") + p290_N0("12"))
			}
			return p290_N0("\xff\xfe")
		}()
		}()
		_ = v26
		var v27 float32
		_ = v27
		var v28 uint8
		_ = v28
		var v29 int8 = (-1)
		_ = v29
		var any30 any = any(string("héllo"))
		_ = any30
		var iv31 p290_Summer = p290_Summer(&p290_S1{})
		_ = iv31
		ok32 := false
		_ = ok32
		var err33 error
		_ = err33
		any30 = func() any { v, _ := any30.(any); return v }()
		fmt.Println(v27)
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		var v34 string
		_ = v34
		for k35, e36 := range v26 {
			_, _ = k35, e36
			v28 = any30.(uint8)
			switch (iv31.Sum() | int(p290_id_uint32(100))) {
			case (-9223372036854775808):
				cnt38 := 0
				fn37 := func(d int) int {
					cnt38 += d
					return cnt38
				}
				a39 := fn37(1)
				a40 := fn37(-2)
				fmt.Println("closure", a39, a40, cnt38)
				fmt.Println("case", "x\x00y")
			case 0, 2:
				fmt.Println("case", "a\tb")
			case 9223372036854775807, (-1):
				v41 := make(map[string]p290_N0)
				_ = v41
				delete(v41, "hello")
				fmt.Println("case", "\u00e9t\u00e9")
				fallthrough
			default:
				fmt.Println("default")
			}
		}
		if true {
			panic(p290_N0("hello"))
		}
		iv31 = p290_Summer(&p290_S1{F0: map[bool]int{true: (-7)}, p290_N1: p290_N1(1)})
	})
}

func main() {
	p281_main()
	p282_main()
	p283_main()
	p284_main()
	p285_main()
	p286_main()
	p287_main()
	p288_main()
	p289_main()
	p290_main()
}
