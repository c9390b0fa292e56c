// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 51 to 60), run one after another.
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

// seed 51
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p51_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p51_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p51_N0 int64
func (n p51_N0) Get() int { return int(n) * 9 }
func (n *p51_N0) Inc(d int) { *n += p51_N0(d) }
func (n p51_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p51_Err struct { Code int; Msg string }
func (e p51_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p51_S0 struct {
	F0 map[string]uint32
}
func (s p51_S0) Sum() int { return len(s.F0) }
func (s *p51_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p51_S1 struct {
	F0 [3]string
	F1 uint32
	p51_N0
}
func (s p51_S1) Sum() int { return len(s.F0) + int(s.F1) + int(s.p51_N0) }
func (s *p51_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p51_Getter interface { Get() int }
type p51_Summer interface { Sum() int }
type p51_SumSetter interface {
	p51_Summer
	Set(int)
}
func p51_f0(a0 uint, a1 uint64) uint8 {
	return (("12" + "Go") + "true")[((-9223372036854775808) &^ (0 ^ p51_id_int((-16))))]
}
func p51_g0(a0 p51_S1, a1 [4]uint32) ([]bool, error) {
	if (false || false) {
		panic(fmt.Errorf("wrapped: %w", p51_Err{1, "x"}))
	}
	v1 := any(func() int {
		if !false {
			return 11
		}
		return (0 - p51_id_int((-11)))
	}())
	_ = v1
	fmt.Println(a0)
	fmt.Println(func() int32 {
		if true {
			return int32(p51_id_uint64(8129105100244561474))
		}
		return 10
	}())
	if true {
		return []bool(nil), p51_Err{8, "bad"}
	}
	return []bool{}, nil
}
func p51_g1(a0 p51_N0, a1 string, a2 map[int8]uint) ([3]int, error) {
	var v2 [3]bool = func() [3]bool {
		if (a2 == nil) {
			return [3]bool{}
		}
		return [3]bool{true, false, false}
	}()
	_ = v2
	var v3 p51_S1
	_ = v3
	if (a2 == nil) {
		return [3]int{}, p51_Err{1, "bad"}
	}
	return [3]int{}, nil
}
func p51_g2(a0 uint64) {
	a0 = (18446744073709551614 ^ (a0 - 0))
	a0 = a0
}
func p51_id_int(x int) int { return x }
func p51_id_int8(x int8) int8 { return x }
func p51_id_p51_N0(x p51_N0) p51_N0 { return x }
func p51_id_string(x string) string { return x }
func p51_id_uint(x uint) uint { return x }
func p51_id_uint16(x uint16) uint16 { return x }
func p51_id_uint32(x uint32) uint32 { return x }
func p51_id_uint64(x uint64) uint64 { return x }
func p51_main() {
	p51_run("t0", func() {
		v4 := func() map[string]int {
			if strings.HasPrefix(("\xff\xfe" + "Go"), "a") {
				return map[string]int{"a": (-9223372036854775808), "ab cd ef": 100, "hello": (-7)}
			}
			return func() map[string]int {
			if ("\xff\xfe" > p51_id_string("héllo")) {
				return map[string]int{"a\tb": 10, "true": (-8)}
			}
			return map[string]int{"日本語": 2}
		}()
		}()
		_ = v4
		var v5 p51_S1 = p51_S1{F0: [3]string{"a\tb", "€", "héllo"}, F1: 1, p51_N0: p51_N0(0)}
		_ = v5
		var v6 int8
		_ = v6
		v7 := error(nil)
		_ = v7
		var v8 [3]uint32 = [3]uint32{7, 5}
		_ = v8
		var any9 any = any(map[string]uint8{`raw\n`: 0, "héllo": 0, "": 254, "hello": 2})
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		var v12 string = "Go"
		_ = v12
		keys13 := make([]string, 0, len(v4))
		for k := range v4 {
			keys13 = append(keys13, k)
		}
		sort.Strings(keys13)
		for _, k := range keys13 {
			fmt.Println(k, v4[k])
		}
		fmt.Println(v8)
		var v14 [1]uint8 = [1]uint8{}
		_ = v14
		var v15 p51_N0 = (p51_N0(100) & p51_id_p51_N0(p51_N0(0)))
		_ = v15
		for i16 := 0; i16 < 0; i16++ {
			if !ok10 {
				panic(p51_N0(0))
			}
		}
		v17, err18 := p51_g1(p51_N0(10), "12", map[int8]uint{(-1): 0, 10: 0})
		if err18 != nil {
			fmt.Println("error:", err18)
		}
		_ = v17
		for i19 := 0; i19 < 4; i19++ {
			v5 = func() p51_S1 { v, _ := any9.(p51_S1); return v }()
			v4["hello"] = i19
		}
		defer fmt.Println("deferred arg", err11)
		defer func() {
			fmt.Println("deferred closure", err11)
		}()
		v12 += "ab cd ef"
		switch len((v12 + v12)) {
		case (-1):
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
	})
	p51_run("t1", func() {
		var v20 p51_S1 = p51_S1{}
		_ = v20
		v21 := p51_S0{}
		_ = v21
		var any22 any = any(v21)
		_ = any22
		var iv23 p51_Summer = p51_Summer(&p51_S0{F0: make(map[string]uint32)})
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		if (v20 != v20) {
			panic("\u00e9t\u00e9")
		}
		switch x26 := iv23.(type) {
		case p51_SumSetter:
			fmt.Println("is p51_SumSetter", x26)
		case p51_S0:
			fmt.Println("is p51_S0", x26)
		default:
			fmt.Printf("other %T\n", x26)
		}
		fmt.Println(iv23)
	})
	p51_run("t2", func() {
		var v27 [3]p51_S0
		_ = v27
		var v28 uint
		_ = v28
		var v29 int
		_ = v29
		var v30 int32 = func() int32 {
			if ((p51_id_int(1) >> 16) == 9223372036854775806) {
				return (-2147483648)
			}
			return func() (r rune) {
			for _, c := range ("héllo" + "日本語") {
				r += c
			}
			return
		}()
		}()
		_ = v30
		var any31 any = any(strconv.Quote("hello"))
		_ = any31
		var iv32 p51_SumSetter = p51_SumSetter(&p51_S1{F0: [3]string{"€", "a\tb"}})
		_ = iv32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		fmt.Println(v27, iv32)
		v35 := [3]p51_S1{p51_S1{}, p51_S1{F0: [3]string{}, F1: 10}, p51_S1{p51_N0: p51_N0((-2))}}
		_ = v35
		_, _ = p51_g1(p51_N0(9223372036854775807), (string([]int32{}) + string([]int32{v30, v30})), map[int8]uint{(-18): 5, 100: 18446744073709551615})
		v27 = [3]p51_S0{p51_S0{F0: map[string]uint32{"ab cd ef": 100, "hello": 2}}}
		switch x36 := any31.(type) {
		case p51_Err:
			fmt.Println("is p51_Err", x36)
		case nil:
			fmt.Println("nil", x36)
		default:
			fmt.Printf("other %T\n", x36)
		}
		var v37 int = func() int { v, _ := any31.(int); return v }()
		_ = v37
		iv32.Set((v37 << 10))
		fmt.Println("sum", iv32.Sum())
		v38 := int((^(5 * p51_id_uint32(10))))
		_ = v38
	})
	p51_run("t3", func() {
		var v39 p51_S0 = p51_S0{F0: map[string]uint32{}}
		_ = v39
		v40 := any(int8((-10)))
		_ = v40
		v41 := func() p51_N0 { v, _ := v40.(p51_N0); return v }()
		_ = v41
		var v42 map[string][]int8 = map[string][]int8{}
		_ = v42
		var any43 any = any(int(5))
		_ = any43
		var iv44 p51_Getter = p51_Getter(v41)
		_ = iv44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		var v47 [1]p51_S0 = [1]p51_S0{}
		_ = v47
		switch x48 := any43.(type) {
		case p51_Summer:
			fmt.Println("is p51_Summer", x48)
		default:
			fmt.Printf("other %T\n", x48)
		}
		v42 = func() map[string][]int8 {
			if (p51_S1{F1: 100} == p51_S1{F0: [3]string{}, F1: 0, p51_N0: p51_N0((-7))}) {
				return v42
			}
			return v42
		}()
		fmt.Printf("%T %#v\n", v40, ok45)
	})
}

// seed 52
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p52_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p52_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p52_N0 int
func (n p52_N0) Get() int { return int(n) * 9 }
func (n *p52_N0) Inc(d int) { *n += p52_N0(d) }
func (n p52_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p52_N1 string
func (n p52_N1) Get() int { return len(n) * 6 }
func (n *p52_N1) Inc(d int) { *n += p52_N1(fmt.Sprint(d)) }
func (n p52_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p52_Err struct { Code int; Msg string }
func (e p52_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p52_S0 struct {
	F0 uint
}
func (s p52_S0) Sum() int { return int(s.F0) }
func (s *p52_S0) Set(v int) { s.F0 = uint(v) }
type p52_S1 struct {
	F0 int
	p52_N0
}
func (s p52_S1) Sum() int { return int(s.F0) + int(s.p52_N0) }
func (s *p52_S1) Set(v int) { s.F0 = int(v) }
type p52_S2 struct {
	F0 int16
	F1 float64
	p52_S0
}
func (s p52_S2) Sum() int { return int(s.F0) }
func (s *p52_S2) Set(v int) { s.F0 = int16(v) }
type p52_Getter interface { Get() int }
type p52_Summer interface { Sum() int }
type p52_SumSetter interface {
	p52_Summer
	Set(int)
}
func p52_f0() map[uint16]bool {
	v1 := p52_N0(func() int16 {
		if strings.HasPrefix("12", "a") {
			return (-5984)
		}
		return (10 - p52_id_int16(7))
	}())
	_ = v1
	v2 := [2]p52_N0{v1}
	_ = v2
	return map[uint16]bool{5: true, 0: true}
}
func p52_g0(a0 bool) ([]int, error) {
	a0 = ((2 % p52_id_uint64(0)) == 0)
	if (p52_S2{F0: (-1)} == p52_S2{}) {
		return []int(nil), p52_Err{6, "bad"}
	}
	return append([]int{2, (-1), 0}, (-9223372036854775808)), nil
}
func p52_g1(a0 uint16) {
	v3 := (func() float64 {
		if false {
			return (float64(1e-7) / p52_id_float64(-0.5))
		}
		return float64(p52_id_int((-7)))
	}() / float64((float64(1e-7) * p52_id_float64(1e-7))))
	_ = v3
	v3++
}
func p52_g2(a0 uint, a1 []int, a2 int16) (uint8, error) {
	v4 := make(map[string]error)
	_ = v4
	for i5 := 0; i5 < 3; i5++ {
		v4[`raw\n`] = func() error {
			if (false && true) {
				return v4["€"]
			}
			return error(nil)
		}()
		a0--
	}
	defer fmt.Println("deferred arg", a0)
	defer func() {
		fmt.Println("deferred closure", a0)
	}()
	L6:
	for i7 := 0; i7 < 0; i7++ {
		a2++
		if true {
			continue L6
		}
	}
	if (0 <= p52_id_int8((-127))) {
		return uint8(0), p52_Err{6, "bad"}
	}
	return ((0 &^ p52_id_uint8(2)) &^ 0), nil
}
func p52_id_float32(x float32) float32 { return x }
func p52_id_float64(x float64) float64 { return x }
func p52_id_int(x int) int { return x }
func p52_id_int16(x int16) int16 { return x }
func p52_id_int64(x int64) int64 { return x }
func p52_id_int8(x int8) int8 { return x }
func p52_id_string(x string) string { return x }
func p52_id_uint(x uint) uint { return x }
func p52_id_uint64(x uint64) uint64 { return x }
func p52_id_uint8(x uint8) uint8 { return x }
func p52_main() {
	p52_run("t0", func() {
		var v8 int16
		_ = v8
		var v9 p52_S2 = p52_S2{F0: (-15), F1: 1e-7, p52_S0: p52_S0{}}
		_ = v9
		var v10 map[int8]p52_SumSetter = map[int8]p52_SumSetter{100: p52_SumSetter(&p52_S0{})}
		_ = v10
		var v11 p52_N0 = p52_N0(2)
		_ = v11
		var any12 any = any(p52_N1("a"))
		_ = any12
		var iv13 p52_Summer = p52_Summer(&p52_S2{})
		_ = iv13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		p52_g1(uint16(strings.Count("\xff\xfe", "a")))
		v10[(-2)] = p52_SumSetter(&p52_S1{F0: 3, p52_N0: p52_N0(0)})
		v9.F1 = ((float64(3.0) - p52_id_float64(float64(7.0))) * float64(p52_id_float64(1e-7)))
		v16, ok17 := v10[(-17)]
		fmt.Println("comma-ok", ok17)
		_ = v16
		switch iv13.Sum() {
		case 9223372036854775806:
			v16 = v10[(-1)]
			fmt.Println("case", "€")
		case 0, 10:
			_, _ = p52_g0(func() bool { v, _ := any12.(bool); return v }())
			v10[(-10)] = p52_SumSetter(&p52_S1{p52_N0: p52_N0((-9223372036854775808))})
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		iv13 = p52_Summer(p52_S1{F0: (-9223372036854775807), p52_N0: p52_N0(10)})
		for c18 := 0; ; c18-- {
			if c18 <= 0 {
				break
			}
			me19 := p52_S2.Sum
			fmt.Println("method expr", me19(v9))
			v8 >>= 3
			fmt.Println(v16)
		}
		var v20 uint32 = 4294967295
		_ = v20
	})
	p52_run("t1", func() {
		var v21 float32 = (-(-p52_id_float32(float32(1e10))))
		_ = v21
		var v22 [1]int64
		_ = v22
		var any23 any = any(fmt.Sprintf("%T", int(9223372036854775806)))
		_ = any23
		var iv24 p52_Summer = p52_Summer(p52_S2{})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		var v27 map[int]p52_S2
		_ = v27
		var v28 p52_N0 = p52_N0(5)
		_ = v28
		fmt.Printf("%b %#v %T\n", v28, v27, v22)
		fmt.Print(ok25, "\n")
		println(v21)
		mv29 := v28.Get
		fmt.Println("method value", mv29())
		_, _ = p52_g0(false)
	})
	p52_run("t2", func() {
		v30 := fmt.Sprint(map[bool]int{true: (-1)})
		_ = v30
		v31 := (p52_id_int16(10) << (((-2) / p52_id_int64((-9223372036854775807))) << (0 - p52_id_uint(7))))
		_ = v31
		var v32 uint32 = 4294967294
		_ = v32
		var v33 map[int8]string
		_ = v33
		var v34 uint = 15692753777062231533
		_ = v34
		var any35 any = any([3]uint{v34})
		_ = any35
		var iv36 p52_Getter = p52_Getter(p52_S1{p52_N0: p52_N0(7)})
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		v33, v33 = v33, v33
		if ((ok37 && ok37) || any35.(bool)) {
			fmt.Println(func() [2]uint64 {
				if !ok37 {
					return [2]uint64{}
				}
				return any35.([2]uint64)
			}())
			switch ((p52_id_int8((-2)) >> 4) ^ 126) {
			case (-7):
				fmt.Print(ok37, "\n")
				v34 &= 100
				fmt.Println("case", "日本語")
				fallthrough
			case 1, 5:
				fmt.Println("case", "")
			case (-127):
				delete(v33, 100)
				fmt.Println("case", "\u00e9t\u00e9")
				fallthrough
			case 0:
				v32 *= (v32 % (+v32))
				fmt.Println("case", "Go")
			default:
				fmt.Println("default")
			}
			switch 3 {
			case (-128):
				v39 := map[string][1]int32{"true": [1]int32{(-2147483647)}, "12": [1]int32{}, `raw\n`: [1]int32{}}
				_ = v39
				fmt.Println("case", "12")
			case 100, 127:
				if (123.456 == p52_id_float64(-2.25)) {
					panic(123.456)
				}
				fmt.Println("case", "hello")
			case 0:
				fmt.Println("case", `raw\n`)
			}
		}
		for i40 := 0; i40 < 2; i40++ {
			defer fmt.Println("deferred arg", i40)
			defer func() {
				fmt.Println("deferred closure", i40)
			}()
			if true {
				fmt.Print(v33, "\n")
			} else {
			}
		}
	})
}

// seed 53
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p53_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p53_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p53_N0 string
func (n p53_N0) Get() int { return len(n) * 9 }
func (n *p53_N0) Inc(d int) { *n += p53_N0(fmt.Sprint(d)) }
func (n p53_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p53_Err struct { Code int; Msg string }
func (e p53_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p53_S0 struct {
	F0 float32
	F1 int
}
func (s p53_S0) Sum() int { return int(s.F1) }
func (s *p53_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p53_S1 struct {
	F0 string
}
func (s p53_S1) Sum() int { return len(s.F0) }
func (s *p53_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p53_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p53_S2 struct {
	F0 int16
	F1 int
	F2 int64
	p53_S1
}
func (s p53_S2) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p53_S2) Set(v int) { s.F0 = int16(v) }
type p53_S3 struct {
	F0 int16
	F1 int64
	F2 int
	p53_S0
}
func (s p53_S3) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p53_S3) Set(v int) { s.F0 = int16(v) }
func (s p53_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p53_Getter interface { Get() int }
type p53_Summer interface { Sum() int }
type p53_SumSetter interface {
	p53_Summer
	Set(int)
}
func p53_f0(a0 p53_S3, a1 string, a2 p53_S1) map[int]int32 {
	return map[int]int32{5: (-7), (-473898594606935691): 1874226455}
}
func p53_g0(a0 int, a1 bool) (bool, error) {
	var wg2 sync.WaitGroup
	var mu3 sync.Mutex
	acc4 := 0
	for i := 0; i < 4; i++ {
		wg2.Add(1)
		go func(k int) {
			defer wg2.Done()
			mu3.Lock()
			acc4 += k * k
			mu3.Unlock()
		}(i)
	}
	wg2.Wait()
	fmt.Println("acc", acc4)
	a0 &= ((a0 * a0) * (a0 % a0))
	if (a1 || true) {
		return false, p53_Err{5, "bad"}
	}
	return strings.HasPrefix(string(rune(p53_id_int32(2147483647))), "a"), nil
}
func p53_id_float32(x float32) float32 { return x }
func p53_id_int(x int) int { return x }
func p53_id_int32(x int32) int32 { return x }
func p53_id_int64(x int64) int64 { return x }
func p53_id_int8(x int8) int8 { return x }
func p53_id_string(x string) string { return x }
func p53_id_uint16(x uint16) uint16 { return x }
func p53_id_uint32(x uint32) uint32 { return x }
func p53_id_uint8(x uint8) uint8 { return x }
func p53_main() {
	p53_run("t0", func() {
		v5 := []p53_S0{}
		_ = v5
		var v6 p53_N0 = (p53_N0("a") + p53_N0("a"))
		_ = v6
		v7 := ((p53_id_int64(9223372036854775807) << (254 & p53_id_uint8(124))) / ((2 * p53_id_int64(3)) * (-14)))
		_ = v7
		var v8 int
		_ = v8
		var v9 int64 = (v7 | int64((p53_id_int8((-8)) << 5)))
		_ = v9
		var any10 any = any(string(("x\x00y" + "a\tb")))
		_ = any10
		var iv11 p53_Summer = p53_Summer(&p53_S2{F1: 3, F2: (-7)})
		_ = iv11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		var v14 p53_Getter = p53_Getter(func() *p53_N0 { v := p53_N0("\u00e9t\u00e9"); return &v }())
		_ = v14
		v8 *= (+(v8 * v8))
		sub15 := v5[0:2:3]
		fmt.Println("sub", len(sub15), cap(sub15))
		_ = sub15
		for c16 := 1; ; c16-- {
			if c16 <= 0 {
				break
			}
			if (`raw\n` >= p53_id_string("\xff\xfe")) {
				panic(`raw\n`)
			}
			v17 := p53_N0(p53_id_string("\u00e9t\u00e9")[2:])
			_ = v17
			switch (string([]uint8{0, 7, 2, 1}) + p53_id_string("a\tb")[1:]) {
			case "日本語", "héllo":
				cnt19 := 0
				fn18 := func(d int) int {
					cnt19 += d
					return cnt19
				}
				a20 := fn18(1)
				a21 := fn18(3)
				fmt.Println("closure", a20, a21, cnt19)
				fmt.Println("case", "héllo")
				fallthrough
			case "":
				cnt23 := 0
				fn22 := func(d int) int {
					cnt23 += d
					return cnt23
				}
				a24 := fn22(1)
				a25 := fn22(-1)
				fmt.Println("closure", a24, a25, cnt23)
				v6.Inc(strings.Count("héllo", "l"))
				fmt.Println("case", "")
			case "a":
				v26, ok27 := any10.(p53_S3)
				fmt.Println("assert", ok27)
				fmt.Println(v26)
				_ = v26
				fmt.Println("case", "€")
			}
			for k28, e29 := range v5 {
				_, _ = k28, e29
				e29.F0--
				cnt31 := 0
				fn30 := func(d int) int {
					cnt31 += d
					return cnt31
				}
				a32 := fn30(1)
				a33 := fn30(-3)
				fmt.Println("closure", a32, a33, cnt31)
				v34, ok35 := any10.(error)
				fmt.Println("assert", ok35)
				fmt.Println(v34)
				_ = v34
				v6.Inc((-9223372036854775807))
			}
		}
		cnt37 := 0
		fn36 := func(d int) int {
			cnt37 += d
			return cnt37
		}
		a38 := fn36(1)
		a39 := fn36(-3)
		fmt.Println("closure", a38, a39, cnt37)
		iv11 = p53_Summer(&p53_S1{})
		v14 = v14
		sub15 = append([]p53_S0(nil), p53_S0{F1: (-7821381767184915748)})
		v40 := (((0 + p53_id_uint8(0)) | 2) << 54)
		_ = v40
		if ok12 {
			fmt.Println(v7, v6)
			sub15 = make([]p53_S0, 4, 6)[2:2]
			v40 = v40
		}
		v6 += (p53_N0("a\tb") + (p53_N0("€") + p53_N0("true")))
		cnt42 := 0
		fn41 := func(d int) int {
			cnt42 += d
			return cnt42
		}
		a43 := fn41(1)
		a44 := fn41(-3)
		fmt.Println("closure", a43, a44, cnt42)
	})
	p53_run("t1", func() {
		v45 := fmt.Sprint(func() [1]int {
			if ("日本語" < p53_id_string("true")) {
				return [1]int{9223372036854775806}
			}
			return [1]int{}
		}())
		_ = v45
		v46 := (9223372036854775807 + p53_id_int(1))
		_ = v46
		var v47 bool = false
		_ = v47
		var v48 uint8
		_ = v48
		var any49 any = any((0 ^ p53_id_uint32(0)))
		_ = any49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		v48, v48 = v48, v48
		any49 = any49.(any)
		v52 := p53_S3{F1: 10, F2: 2, p53_S0: p53_S0{}}
		_ = v52
		v46 <<= 5
		v52.F1, v52.F1 = v52.F1, v52.F1
		var v53 uint16 = ((3 &^ (p53_id_uint16(0) >> 5)) + any49.(uint16))
		_ = v53
		if (any49 == any(int(10))) {
			var v54 float32
			_ = v54
			me55 := p53_S3.Sum
			fmt.Println("method expr", me55(v52))
		} else {
			L56:
			for i57 := 0; i57 < 3; i57++ {
				err51 = func() error {
					if (ok50 && true) {
						return func() error { v, _ := any49.(error); return v }()
					}
					return error(p53_Err{Msg: "hello"})
				}()
				if false {
					continue L56
				}
			}
			var v58 map[string]uint16 = map[string]uint16{"héllo": 0, "\u00e9t\u00e9": 0}
			_ = v58
		}
		cnt60 := 0
		fn59 := func(d int) int {
			cnt60 += d
			return cnt60
		}
		a61 := fn59(1)
		a62 := fn59(3)
		fmt.Println("closure", a61, a62, cnt60)
		for c63 := 0; ; c63-- {
			if c63 <= 0 {
				break
			}
			cnt65 := 0
			fn64 := func(d int) int {
				cnt65 += d
				return cnt65
			}
			a66 := fn64(1)
			a67 := fn64(-1)
			fmt.Println("closure", a66, a67, cnt65)
		}
		if (v47 && (any49 == any49)) {
			fmt.Println(any49, v47)
			fmt.Println(v48, v53)
			v52.F0 = (-2)
		}
	})
}

// seed 54
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p54_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p54_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p54_N0 string
func (n p54_N0) Get() int { return len(n) * 9 }
func (n *p54_N0) Inc(d int) { *n += p54_N0(fmt.Sprint(d)) }
func (n p54_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p54_Err struct { Code int; Msg string }
func (e p54_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p54_S0 struct {
	F0 map[uint16]int
	F1 bool
}
func (s p54_S0) Sum() int { return len(s.F0) }
func (s *p54_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p54_S1 struct {
	F0 [1]int
	p54_S0
}
func (s p54_S1) Sum() int { return len(s.F0) }
func (s *p54_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p54_S2 struct {
	F0 p54_N0
	F1 uint32
}
func (s p54_S2) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p54_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p54_Getter interface { Get() int }
type p54_Summer interface { Sum() int }
type p54_SumSetter interface {
	p54_Summer
	Set(int)
}
func p54_f0(a0 []int, a1 int, a2 int64) int {
	var v1 uint = ((p54_id_uint(18446744073709551615) >> 3) - ((0 &^ p54_id_uint(18446744073709551615)) + (0 & p54_id_uint(5))))
	_ = v1
	return func() int {
	if (a0 != nil) {
		return 3
	}
	return (-1)
}()
}
func p54_g0(a0 string) (int, error) {
	for c2 := 0; ; c2-- {
		if c2 <= 0 {
			break
		}
		v3 := func() [3]map[uint16]int {
			if true {
				return [3]map[uint16]int{make(map[uint16]int), make(map[uint16]int), map[uint16]int{100: 9223372036854775806, 2: 0}}
			}
			return [3]map[uint16]int{map[uint16]int(nil)}
		}()
		_ = v3
	}
	a0 = func() string {
		if strings.Contains(a0, "l") {
			return strings.TrimSpace(a0)
		}
		return string(rune(p54_id_int32(10)))
	}()
	if strings.Contains(a0, "l") {
		return int(0), p54_Err{5, "bad"}
	}
	return (-2), nil
}
func p54_id_int(x int) int { return x }
func p54_id_int16(x int16) int16 { return x }
func p54_id_int32(x int32) int32 { return x }
func p54_id_int64(x int64) int64 { return x }
func p54_id_int8(x int8) int8 { return x }
func p54_id_string(x string) string { return x }
func p54_id_uint(x uint) uint { return x }
func p54_id_uint16(x uint16) uint16 { return x }
func p54_id_uint32(x uint32) uint32 { return x }
func p54_id_uint64(x uint64) uint64 { return x }
func p54_id_uint8(x uint8) uint8 { return x }
func p54_main() {
	p54_run("t0", func() {
		var v4 string
		_ = v4
		var v5 p54_Getter
		_ = v5
		var any6 any = any(int8(p54_id_uint64(10)))
		_ = any6
		ok7 := false
		_ = ok7
		var err8 error
		_ = err8
		var v9 int8 = 3
		_ = v9
		ch10 := make(chan int)
		go func() {
			defer close(ch10)
			for i := 0; i < 2; i++ {
				ch10 <- 100
			}
		}()
		for x11 := range ch10 {
			fmt.Println("recv", x11)
		}
		for k12, e13 := range v4 {
			_, _ = k12, e13
		}
		v4 = string(rune(p54_id_int32(2147483646)))
		v5 = p54_Getter(func() *p54_N0 { v := p54_N0("héllo"); return &v }())
		var v14 int
		_ = v14
	})
	p54_run("t1", func() {
		var v15 map[int]p54_S0
		_ = v15
		var v16 p54_S1
		_ = v16
		var v17 p54_S1 = v16
		_ = v17
		var any18 any = any(append([]uint(nil), 0))
		_ = any18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		v16.F1 = (int8(p54_id_uint(1)) >= func() int8 { v, _ := any18.(int8); return v }())
		ch21 := make(chan string)
		go func() {
			defer close(ch21)
			for i := 0; i < 2; i++ {
				ch21 <- ("€" + "日本語")
			}
		}()
		for x22 := range ch21 {
			fmt.Println("recv", x22)
		}
		var v23 int = (int(uint32(p54_id_int64(3))) ^ strings.Count(fmt.Sprintf("%v|%+v", map[int8]int16(nil), map[int8]int16(nil)), "é"))
		_ = v23
		fmt.Println(v23)
		err20 = err20
		ok19 = (v15 == nil)
		switch func() int8 {
			if ok19 {
				return (66 * p54_id_int8(7))
			}
			return 0
		}() {
		case (-1), 127:
			mv24 := v16.Sum
			fmt.Println("method value", mv24())
			v16.p54_S0 = p54_S0{F0: map[uint16]int{0: (-1)}, F1: true}
			fmt.Println("case", "x\x00y")
		}
		fmt.Println(ok19)
		ok19 = !any18.(bool)
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		_, _ = p54_g0(strings.ToUpper(func() string { v, _ := any18.(string); return v }()))
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
	})
	p54_run("t2", func() {
		var v25 uint64
		_ = v25
		var v26 [1]bool = [1]bool{}
		_ = v26
		var v27 float32
		_ = v27
		var v28 uint8 = func() uint8 {
			if true {
				return (`raw\n`[p54_id_int((-2))] & (0 * p54_id_uint8(2)))
			}
			return ((-p54_id_uint8(0)) + (7 & p54_id_uint8(5)))
		}()
		_ = v28
		var v29 int16
		_ = v29
		var any30 any = any(string(("-3" + "Go")))
		_ = any30
		var iv31 p54_Getter = p54_Getter(func() *p54_N0 { v := p54_N0("\u00e9t\u00e9"); return &v }())
		_ = iv31
		ok32 := false
		_ = ok32
		var err33 error
		_ = err33
		fmt.Printf("%T %v\n", ok32, ok32)
		v34 := [1]uint{3}
		_ = v34
		if false {
			panic(fmt.Errorf("wrapped: %w", p54_Err{1, "x"}))
		}
		switch iv31.Get() {
		case (-9223372036854775808):
			defer fmt.Println("deferred arg", any30)
			defer func() {
				fmt.Println("deferred closure", any30)
			}()
			fmt.Println("case", "a\tb")
		case (-2):
			v34 = [1]uint{0}
			fmt.Println("case", "")
		case (-2676455701272147033), 1:
			var v35 uint32 = 1
			_ = v35
			v36 := func() p54_Getter {
				if (ok32 && false) {
					return p54_Getter(func() *p54_N0 { v := p54_N0("a\tb"); return &v }())
				}
				return p54_Getter(p54_N0(`raw\n`))
			}()
			_ = v36
			fmt.Println("case", "x\x00y")
		case 10:
			fmt.Println("case", "")
		default:
			fmt.Println("default")
		}
		_, _ = p54_g0(func() string { v, _ := any30.(string); return v }())
		any30 = any(uint32(0))
		if ("a" == p54_id_string(("\xff\xfe" + "€"))) {
			if func() bool {
				if (any30 == nil) {
					return false
				}
				return false
			}() {
				v37, err38 := p54_g0(p54_id_string(("\u00e9t\u00e9" + "日本語"))[1:])
				if err38 != nil {
					fmt.Println("error:", err38)
				}
				_ = v37
			} else {
				fmt.Println(v34)
			}
			if v26[(9223372036854775806 ^ p54_id_int(2))] {
				cnt40 := 0
				fn39 := func(d int) int {
					cnt40 += d
					return cnt40
				}
				a41 := fn39(1)
				a42 := fn39(-2)
				fmt.Println("closure", a41, a42, cnt40)
				cnt44 := 0
				fn43 := func(d int) int {
					cnt44 += d
					return cnt44
				}
				a45 := fn43(1)
				a46 := fn43(3)
				fmt.Println("closure", a45, a46, cnt44)
			}
		}
		ok32 = func() bool {
			if v26[p54_id_int((-680251395446147443))] {
				return ok32
			}
			return ((-7) < p54_id_int(7))
		}()
		v25 = v25
	})
	p54_run("t3", func() {
		v47 := error(func() p54_Err {
			if (true && true) {
				return p54_Err{Code: 8, Msg: "a\tb"}
			}
			return p54_Err{}
		}())
		_ = v47
		var v48 uint8 = func() uint8 {
			if strings.Contains(p54_id_string("\u00e9t\u00e9")[1:], "l") {
				return ((+p54_id_uint8(1)) + 0)
			}
			return 10
		}()
		_ = v48
		var v49 p54_Getter = p54_Getter(func() *p54_N0 { v := p54_N0("\u00e9t\u00e9"); return &v }())
		_ = v49
		var v50 int32 = ((p54_id_int32((-2)) >> (5 &^ p54_id_uint(7))) >> ((10 &^ p54_id_int(1)) + len([]int{})))
		_ = v50
		v51 := (254 * ((p54_id_uint8(2) << 12) ^ v48))
		_ = v51
		var any52 any = any((+p54_id_uint16(0)))
		_ = any52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		if (false && ok53) {
			panic(p54_Err{8, "Go"})
		}
		if true {
			panic(p54_Err{1, ""})
		}
		fmt.Printf("%T %c\n", err54, v51)
		cnt56 := 0
		fn55 := func(d int) int {
			cnt56 += d
			return cnt56
		}
		a57 := fn55(1)
		a58 := fn55(0)
		fmt.Println("closure", a57, a58, cnt56)
		err54 = error(p54_Err{Code: 9223372036854775806})
		_, _ = p54_g0(string(rune(any52.(int32))))
		if func() bool { v, _ := any52.(bool); return v }() {
			v59, err60 := p54_g0("12")
			if err60 != nil {
				fmt.Println("error:", err60)
			}
			_ = v59
		}
	})
}

// seed 55
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p55_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p55_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p55_N0 int32
func (n p55_N0) Get() int { return int(n) * 3 }
func (n *p55_N0) Inc(d int) { *n += p55_N0(d) }
func (n p55_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p55_Err struct { Code int; Msg string }
func (e p55_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p55_S0 struct {
	F0 map[string]int16
	F1 float64
	p55_N0
}
func (s p55_S0) Sum() int { return len(s.F0) + int(s.p55_N0) }
func (s *p55_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p55_S1 struct {
	F0 int16
	F1 p55_S0
}
func (s p55_S1) Sum() int { return int(s.F0) }
func (s *p55_S1) Set(v int) { s.F0 = int16(v) }
type p55_S2 struct {
	F0 p55_S0
	p55_N0
}
func (s p55_S2) Sum() int { return int(s.p55_N0) }
func (s *p55_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p55_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p55_S3 struct {
	F0 [2]uint8
	F1 uint64
	F2 int
	*p55_S2
}
func (s p55_S3) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p55_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p55_Getter interface { Get() int }
type p55_Summer interface { Sum() int }
type p55_SumSetter interface {
	p55_Summer
	Set(int)
}
func p55_f0(a0 p55_N0) uint {
	v1 := int64(uint16("Go"[p55_id_int(9223372036854775806)]))
	_ = v1
	v2 := (^a0)
	_ = v2
	v3 := p55_S0{F0: map[string]int16{"": 10, "true": 10}, F1: 1e10, p55_N0: p55_N0(10)}
	_ = v3
	return (uint((p55_id_int(10) >> 5)) - func() uint {
	if (false || true) {
		return 2
	}
	return uint(p55_id_int(0))
}())
}
func p55_f1(a0 p55_N0, a1 int64, a2 map[bool]float32) []uint32 {
	return make([]uint32, 4, 4)
}
func p55_g0() {
	switch int((65535 - p55_id_uint16(2))) {
	case 10:
		fmt.Println(("日本語" + fmt.Sprint(p55_S2{})))
		if ((false || true) || ("" >= p55_id_string("a\tb"))) {
		}
		fmt.Println("case", "Go")
	}
	var wg5 sync.WaitGroup
	var mu6 sync.Mutex
	acc7 := 0
	for i := 0; i < 2; i++ {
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
	res8 := make(chan int, 1)
	go func() { res8 <- int(p55_id_int(10)) }()
	select {
	case v := <-res8:
		fmt.Println("select", v)
	}
}
func p55_g1(a0 p55_N0, a1 p55_N0, a2 bool) (p55_S0, error) {
	a1++
	fmt.Printf("%b\n", a1)
	a1 >>= 5
	cnt10 := 0
	fn9 := func(d int) int {
		cnt10 += d
		return cnt10
	}
	a11 := fn9(1)
	a12 := fn9(-3)
	fmt.Println("closure", a11, a12, cnt10)
	if strings.HasPrefix("12", "a") {
		panic("Go")
	}
	a2 = ((false || a2) || false)
	if strings.HasPrefix("Go", "a") {
		return p55_S0{}, p55_Err{7, "bad"}
	}
	return p55_S0{F0: map[string]int16{}, F1: 3.0, p55_N0: p55_N0(5)}, nil
}
func p55_g2(a0 uint64, a1 p55_S1) (p55_S2, error) {
	cnt14 := 0
	fn13 := func(d int) int {
		cnt14 += d
		return cnt14
	}
	a15 := fn13(1)
	a16 := fn13(1)
	fmt.Println("closure", a15, a16, cnt14)
	a0 &= 0
	if (a0 == a0) {
		return p55_S2{}, p55_Err{1, "bad"}
	}
	return func() p55_S2 {
	if true {
		return p55_S2{F0: p55_S0{}, p55_N0: p55_N0(100)}
	}
	return p55_S2{p55_N0: p55_N0((-1))}
}(), nil
}
func p55_id_float32(x float32) float32 { return x }
func p55_id_float64(x float64) float64 { return x }
func p55_id_int(x int) int { return x }
func p55_id_int16(x int16) int16 { return x }
func p55_id_int32(x int32) int32 { return x }
func p55_id_int64(x int64) int64 { return x }
func p55_id_p55_N0(x p55_N0) p55_N0 { return x }
func p55_id_string(x string) string { return x }
func p55_id_uint(x uint) uint { return x }
func p55_id_uint16(x uint16) uint16 { return x }
func p55_id_uint32(x uint32) uint32 { return x }
func p55_id_uint64(x uint64) uint64 { return x }
func p55_id_uint8(x uint8) uint8 { return x }
func p55_main() {
	p55_run("t0", func() {
		var v17 map[string]p55_S0 = map[string]p55_S0{"true": p55_S0{F0: map[string]int16{"hello": (-32768), "a\tb": 10}, F1: 7.0, p55_N0: p55_N0(100)}, "x\x00y": p55_S0{}}
		_ = v17
		v18 := func() p55_N0 {
			if (v17 != nil) {
				return p55_N0(1953363455)
			}
			return p55_N0(1)
		}()
		_ = v18
		var v19 p55_N0 = p55_N0(2147483647)
		_ = v19
		var any20 any = any(float64(float64(0.1)))
		_ = any20
		var iv21 p55_Getter = p55_Getter(v19)
		_ = iv21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		switch x24 := any20.(type) {
		case p55_S2:
			fmt.Println("is p55_S2", x24)
		case p55_S3:
			fmt.Println("is p55_S3")
			_ = x24
		case *p55_S1:
			fmt.Println("is *p55_S1", x24)
		case error:
			fmt.Println("is error", x24)
		default:
			fmt.Printf("other %T\n", x24)
		}
		switch x25 := any20.(type) {
		case p55_S0:
			fmt.Println("is p55_S0", x25)
		case p55_S1:
			fmt.Println("is p55_S1", x25)
		case *p55_S3:
			fmt.Println("is *p55_S3")
			_ = x25
		default:
			fmt.Printf("other %T\n", x25)
		}
		v17["日本語"] = p55_S0{F0: map[string]int16{"\u00e9t\u00e9": (-32768)}, F1: 1e10, p55_N0: p55_N0(0)}
		_, _ = p55_g1(v19, p55_N0(func() int32 { v, _ := any20.(int32); return v }()), (iv21 == nil))
	})
	p55_run("t1", func() {
		v26 := p55_N0((uint32(p55_id_uint64(18446744073709551614)) & 10))
		_ = v26
		v27 := map[uint16]error{1: error(p55_Err{Code: 9223372036854775807, Msg: "héllo"}), 10: error(p55_Err{Code: 2, Msg: "-3"}), 2: error(p55_Err{Msg: "€"}), 100: error(p55_Err{Code: 2, Msg: `raw\n`})}
		_ = v27
		var v28 int8 = 38
		_ = v28
		var v29 map[bool]uint8 = func() map[bool]uint8 {
			if false {
				return map[bool]uint8{true: 7}
			}
			return make(map[bool]uint8)
		}()
		_ = v29
		var v30 uint16 = 100
		_ = v30
		var any31 any = any((-p55_id_uint32(1762937406)))
		_ = any31
		ok32 := false
		_ = ok32
		var err33 error
		_ = err33
		fmt.Printf("%d\n", v26)
		_, _ = p55_g1((+v26), p55_N0(10), func() bool {
			if strings.HasPrefix("true", "a") {
				return (ok32 || ok32)
			}
			return true
		}())
		v34, ok35 := v27[52568]
		fmt.Println("comma-ok", ok35)
		_ = v34
		ok32 = func() bool { v, _ := any31.(bool); return v }()
		n38 := 0
		for range v29 {
			n38++
		}
		fmt.Println("len", n38)
		for k36 := range v29 {
			_ = k36
		}
		var v39 int = int(int8((+p55_id_int64(2))))
		_ = v39
		v40 := int32(p55_id_int32(7))
		_ = v40
	})
	p55_run("t2", func() {
		var v41 p55_N0 = ((+p55_id_p55_N0(p55_N0((-1)))) | p55_N0(10))
		_ = v41
		var v42 p55_S0
		_ = v42
		v43 := map[uint16]p55_S3(nil)
		_ = v43
		var v44 uint32 = uint32(p55_id_uint(0))
		_ = v44
		var v45 uint16 = func() uint16 {
			if ((100 > p55_id_uint64(11)) || false) {
				return (65535 - p55_id_uint16(0))
			}
			return 7
		}()
		_ = v45
		var any46 any = any([4]string{"€", "true", "ab cd ef", "a"})
		_ = any46
		ok47 := false
		_ = ok47
		var err48 error
		_ = err48
		fmt.Println(err48, any46, ok47)
		if strings.Contains(fmt.Sprintf("%T", map[uint16]bool{10: false}), "l") {
			switch int(p55_id_int32((-1821479872))) {
			case (-9223372036854775807), 9:
				fmt.Println(func() map[string]uint64 {
					if (1.5 < p55_id_float64(float64(1e-7))) {
						return map[string]uint64{"x\x00y": 0, "\u00e9t\u00e9": 100}
					}
					return map[string]uint64{`raw\n`: 10, "12": 1}
				}())
				fmt.Println("case", `raw\n`)
			case (-1):
				cnt50 := 0
				fn49 := func(d int) int {
					cnt50 += d
					return cnt50
				}
				a51 := fn49(1)
				a52 := fn49(-2)
				fmt.Println("closure", a51, a52, cnt50)
				var v53 p55_S1 = p55_S1{F0: 7, F1: p55_S0{}}
				_ = v53
				fmt.Println("case", "hello")
			default:
				fmt.Println("default")
			}
		}
		v42.Set((7 | p55_id_int((-1))))
		var v54 uint8 = 2
		_ = v54
		me55 := p55_S0.Sum
		fmt.Println("method expr", me55(v42))
		fmt.Printf("%#v\n", v42)
	})
	p55_run("t3", func() {
		v56 := p55_S1{F0: 10}
		_ = v56
		v57 := [3][]uint64{[]uint64{10, 18446744073709551615}}
		_ = v57
		var v58 map[string]int64 = make(map[string]int64)
		_ = v58
		var any59 any = any(string(("\u00e9t\u00e9" + "\u00e9t\u00e9")))
		_ = any59
		ok60 := false
		_ = ok60
		var err61 error
		_ = err61
		fmt.Print(err61, "\n")
		for k62, e63 := range v57 {
			_, _ = k62, e63
			v64 := error(p55_Err{Code: (-19)})
			_ = v64
		}
		fmt.Println(uint(0))
		switch (("日本語" + "a\tb") + strings.TrimSpace("héllo")) {
		case "true":
			for k65, e66 := range v57 {
				_, _ = k65, e66
				any59 = any([2]string{})
				v56 = p55_S1{}
			}
			fmt.Println("case", "12")
		case "x\x00y":
			v56.F1 = p55_S0{F0: map[string]int16{"ab cd ef": 100, "-3": 0, "true": 2}, p55_N0: p55_N0(3)}
			fmt.Println("case", "12")
			fallthrough
		default:
			fmt.Println("default")
		}
		any59, any59 = any59, any59
		v57[p55_at(3)] = []uint64{1, 3}
		delete(v58, "x\x00y")
		cnt68 := 0
		fn67 := func(d int) int {
			cnt68 += d
			return cnt68
		}
		a69 := fn67(1)
		a70 := fn67(-1)
		fmt.Println("closure", a69, a70, cnt68)
		fmt.Println(uint8(1))
	})
	p55_run("t4", func() {
		var v71 uint8 = 255
		_ = v71
		v72 := (func() float64 {
			if false {
				return (3.0 / p55_id_float64(0.0))
			}
			return (-p55_id_float64(1.5))
		}() / float64((float32(-0.5) - p55_id_float32(float32(7.0)))))
		_ = v72
		var v73 int32 = int32((3 &^ (+p55_id_uint64(1))))
		_ = v73
		var any74 any = any(uint(0))
		_ = any74
		ok75 := false
		_ = ok75
		var err76 error
		_ = err76
		v73 = (any74.(int32) * (v73 | v73))
		for i77 := 0; i77 < 1; i77++ {
			var v78 p55_S3 = p55_S3{F0: [2]uint8{v71, v71}, F1: 18446744073709551615, F2: 100, p55_S2: &p55_S2{F0: p55_S0{F0: make(map[string]int16), p55_N0: p55_N0((-1))}, p55_N0: p55_N0((-2147483647))}}
			_ = v78
		}
		switch (3 | any74.(int)) {
		case 7441612026232888246:
			fmt.Println("case", `raw\n`)
			fallthrough
		case (-1), (-9020871254487505582):
			if ok75 {
				panic("hello")
			}
			fmt.Println("case", "日本語")
		case 9223372036854775807:
			fmt.Println(v72, v72, any74)
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		p55_g0()
		v72 = float64(any74.(int64))
		println(v71, v71)
		if !!true {
			v79 := func() p55_N0 {
				if (any74 == any(uint(0))) {
					return ((p55_N0(2) * p55_id_p55_N0(p55_N0((-7)))) % p55_N0(2))
				}
				return (^p55_id_p55_N0(p55_N0(3)))
			}()
			_ = v79
			ok75 = func() bool {
				if (any74 == any74) {
					return ok75
				}
				return false
			}()
			fmt.Println(any74.(int16))
		}
		err76, err76 = err76, err76
		for c80 := 1; ; c80-- {
			if c80 <= 0 {
				break
			}
			cnt82 := 0
			fn81 := func(d int) int {
				cnt82 += d
				return cnt82
			}
			a83 := fn81(1)
			a84 := fn81(0)
			fmt.Println("closure", a83, a84, cnt82)
		}
		switch func() int8 { v, _ := any74.(int8); return v }() {
		case 10:
			fmt.Println("case", "héllo")
			fallthrough
		case (-128):
			switch x85 := err76.(type) {
			case p55_Getter:
				fmt.Println("is p55_Getter")
				_ = x85
			case p55_Summer:
				fmt.Println("is p55_Summer")
				_ = x85
			case nil:
				fmt.Println("nil", x85)
			default:
				fmt.Printf("other %T\n", x85)
			}
			err76 = error(any74.(p55_Err))
			fmt.Println("case", "-3")
			fallthrough
		case 5:
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
		v86, err87 := p55_g1(p55_N0(3), (p55_N0((-2147483648)) * (^p55_id_p55_N0(p55_N0(0)))), true)
		if err87 != nil {
			fmt.Println("error:", err87)
		}
		_ = v86
	})
}

// seed 56
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p56_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p56_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p56_N0 string
func (n p56_N0) Get() int { return len(n) * 9 }
func (n *p56_N0) Inc(d int) { *n += p56_N0(fmt.Sprint(d)) }
func (n p56_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p56_Err struct { Code int; Msg string }
func (e p56_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p56_S0 struct {
	F0 int
	F1 [1]int16
	F2 uint32
}
func (s p56_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p56_S0) Set(v int) { s.F0 = int(v) }
func (s p56_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p56_S1 struct {
	F0 int64
	F1 int
	F2 bool
}
func (s p56_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p56_S1) Set(v int) { s.F0 = int64(v) }
func (s p56_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p56_S2 struct {
	F0 uint8
	F1 bool
	F2 int16
}
func (s p56_S2) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p56_S2) Set(v int) { s.F0 = uint8(v) }
type p56_Getter interface { Get() int }
type p56_Summer interface { Sum() int }
type p56_SumSetter interface {
	p56_Summer
	Set(int)
}
func p56_f0(a0 float64) [3]int8 {
	v1 := ((10 & p56_id_int(0)) ^ 0)
	_ = v1
	v2 := (18446744073709551615 &^ p56_id_uint64(0))
	_ = v2
	return [3]int8{5, 1, 3}
}
func p56_f1(a0 int64) [1]bool {
	v3 := (int32(((-2) | p56_id_int8(3))) * (-2))
	_ = v3
	return [1]bool{true}
}
func p56_g0() {
	fmt.Println([3]int{2, 3})
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
}
func p56_g1() (uint16, error) {
	v4 := []p56_N0(nil)
	_ = v4
	var v5 float64 = func() float64 {
		if false {
			return (-(3.0 / p56_id_float64(float64(0.0))))
		}
		return float64(0.1)
	}()
	_ = v5
	for i6 := 0; i6 < 2; i6++ {
		for i7 := 0; i7 < 3; i7++ {
		}
		switch (int(p56_id_int64(100)) % (i6 % i6)) {
		case 5:
			fmt.Println("case", "\xff\xfe")
		}
	}
	if strings.Contains("a\tb", "l") {
		return uint16(0), p56_Err{2, "bad"}
	}
	return 3, nil
}
func p56_g2(a0 string) {
	a0 = fmt.Sprintf("%#v", (32766 * p56_id_int16((-2))))
}
func p56_id_float32(x float32) float32 { return x }
func p56_id_float64(x float64) float64 { return x }
func p56_id_int(x int) int { return x }
func p56_id_int16(x int16) int16 { return x }
func p56_id_int32(x int32) int32 { return x }
func p56_id_int64(x int64) int64 { return x }
func p56_id_int8(x int8) int8 { return x }
func p56_id_string(x string) string { return x }
func p56_id_uint16(x uint16) uint16 { return x }
func p56_id_uint64(x uint64) uint64 { return x }
func p56_main() {
	p56_run("t0", func() {
		var v8 int
		_ = v8
		var v9 [2]float32
		_ = v9
		var any10 any = any([1]int32{0})
		_ = any10
		var iv11 p56_Summer = p56_Summer(p56_S1{})
		_ = iv11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		switch func() string { v, _ := any10.(string); return v }() {
		case "\xff\xfe":
			cnt15 := 0
			fn14 := func(d int) int {
				cnt15 += d
				return cnt15
			}
			a16 := fn14(1)
			a17 := fn14(0)
			fmt.Println("closure", a16, a17, cnt15)
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
		v18 := (iv11.Sum() % (-1))
		_ = v18
		cnt20 := 0
		fn19 := func(d int) int {
			cnt20 += d
			return cnt20
		}
		a21 := fn19(1)
		a22 := fn19(-2)
		fmt.Println("closure", a21, a22, cnt20)
		v9 = v9
		if (p56_S0{F0: 7, F2: 0} != p56_S0{F0: 5, F1: [1]int16{}, F2: 7}) {
			ok12 = (any10 == any(p56_N0("Go")))
		}
		cnt24 := 0
		fn23 := func(d int) int {
			cnt24 += d
			return cnt24
		}
		a25 := fn23(1)
		a26 := fn23(-1)
		fmt.Println("closure", a25, a26, cnt24)
	})
	p56_run("t1", func() {
		v27 := p56_SumSetter(&p56_S0{F0: 9223372036854775807, F1: [1]int16{}, F2: 0})
		_ = v27
		var v28 int16
		_ = v28
		var any29 any = any(uint8(p56_id_uint16(1)))
		_ = any29
		var iv30 p56_SumSetter = p56_SumSetter(&p56_S0{})
		_ = iv30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		iv30.Set((p56_id_int(4920595963433049473) >> 7))
		fmt.Println("sum", iv30.Sum())
		p56_g0()
		if (any29 == any(float32(float32(-0.5)))) {
			v28 += (any29.(int16) - v28)
			any29 = any((-p56_id_float32(0.1)))
			v33 := (p56_N0("12") + p56_N0(p56_id_string("€")[0:]))
			_ = v33
		}
		any29 = func() any {
			if (float64(3.0) >= p56_id_float64(float64(0.0))) {
				return any(int(2))
			}
			return func() any { v, _ := any29.(any); return v }()
		}()
		v34 := map[uint16]p56_Getter{65534: p56_Getter(p56_N0("ab cd ef")), 0: p56_Getter(p56_N0("Go")), 5: p56_Getter(p56_N0(`raw\n`))}
		_ = v34
		v35 := ((1 - p56_id_int32((-2147483647))) >> 9)
		_ = v35
		v36 := [][]int{[]int{2, (-1), 3, 3}, make([]int, 1, 3), []int(nil), []int(nil)}[1:1][2:3]
		_ = v36
		v27 = p56_SumSetter(nil)
	})
}

// seed 57
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p57_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p57_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p57_N0 uint8
func (n p57_N0) Get() int { return int(n) * 1 }
func (n *p57_N0) Inc(d int) { *n += p57_N0(d) }
func (n p57_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p57_Err struct { Code int; Msg string }
func (e p57_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p57_S0 struct {
	F0 float64
	F1 int
	F2 []int
}
func (s p57_S0) Sum() int { return int(s.F1) + len(s.F2) }
func (s *p57_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p57_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p57_S1 struct {
	F0 bool
	F1 float64
	F2 p57_N0
	p57_N0
}
func (s p57_S1) Sum() int { return int(s.F2) }
func (s *p57_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p57_Getter interface { Get() int }
type p57_Summer interface { Sum() int }
type p57_SumSetter interface {
	p57_Summer
	Set(int)
}
func p57_f0(a0 p57_N0, a1 p57_S1, a2 p57_S0) uint32 {
	var v1 []int
	_ = v1
	var v2 []int = func() []int {
		if false {
			return []int{7}[1:4][0:3]
		}
		return []int{9223372036854775807, (-1), 9223372036854775807, 10}
	}()
	_ = v2
	v3 := a1
	_ = v3
	return (((10 + p57_id_uint32(100)) - (0 + p57_id_uint32(1))) * ((1 ^ p57_id_uint32(7)) - (0 / p57_id_uint32(0))))
}
func p57_f1(a0 p57_N0) map[uint16]uint {
	v4 := [][3]float32{[3]float32{-0.5, float32(0.1)}, [3]float32{float32(1.5), 0.1}}
	_ = v4
	return func() map[uint16]uint {
	if ((p57_id_uint64(100) << 0) != (0 * p57_id_uint64(100))) {
		return map[uint16]uint(nil)
	}
	return map[uint16]uint(nil)
}()
}
func p57_g0(a0 uint16, a1 int64, a2 uint16) (uint8, error) {
	a2 = uint16(((-128) | p57_id_int8((-1))))
	fmt.Println(a0, a0)
	if !true {
		return uint8(0), p57_Err{7, "bad"}
	}
	return 0, nil
}
func p57_g1() {
	switch int(p57_id_int16(5)) {
	case 100:
		v5 := int16(((18446744073709551615 - p57_id_uint64(0)) ^ uint64(p57_id_uint(18446744073709551615))))
		_ = v5
		fmt.Println("case", "ab cd ef")
	case (-7):
		v6 := (((0.1 + p57_id_float64(1e-7)) + float64(p57_id_int8(0))) / ((float64(1e10) / p57_id_float64(7.0)) - (float64(3.0) + p57_id_float64(float64(3.0)))))
		_ = v6
		fmt.Println("case", "12")
	}
}
func p57_g2(a0 any) (uint16, error) {
	switch x7 := a0.(type) {
	case string:
		fmt.Println("is string", x7)
	case error:
		fmt.Println("is error", x7)
	case []int:
		fmt.Println("is []int", x7)
	case p57_N0:
		fmt.Println("is p57_N0", x7)
	case nil:
		fmt.Println("nil", x7)
	default:
		fmt.Printf("other %T\n", x7)
	}
	var v8 []int16 = func() []int16 {
		if (strings.Contains("\u00e9t\u00e9", "l") || true) {
			return []int16{(-2)}
		}
		return append(make([]int16, 3, 4), 32766)
	}()
	_ = v8
	switch (-9223372036854775807) {
	case (-9223372036854775808):
		L9:
		for i10 := 0; i10 < 3; i10++ {
			a0 = any(map[int]string{(-2): "-3", 10: "true", 5: `raw\n`})
			a0 = any([]int8{(-127), 100})
			if true {
				continue L9
			}
		}
		fmt.Println("case", "hello")
	case 7:
		v8 = append(v8, (3 | p57_id_int16(32767)))
		fmt.Println("len/cap", len(v8), cap(v8))
		fmt.Println("case", "€")
	case 3:
		if false {
			v11 := func() int {
				if false {
					return int((1 ^ p57_id_uint64(3)))
				}
				return (-1)
			}()
			_ = v11
			var v12 map[bool]int32 = map[bool]int32{true: 0}
			_ = v12
		} else {
		}
		switch (-1) {
		case (-2):
			fmt.Println(int16((5 ^ p57_id_int8(127))))
			fmt.Println("case", "ab cd ef")
		}
		fmt.Println("case", "\u00e9t\u00e9")
		fallthrough
	case 9223372036854775806:
		sub13 := v8[0:0:3]
		fmt.Println("sub", len(sub13), cap(sub13))
		_ = sub13
		fmt.Println("case", "Go")
	}
	L14:
	for c15 := 0; ; c15-- {
		if c15 <= 0 {
			break
		}
		defer fmt.Println("deferred arg", v8)
		defer func() {
			fmt.Println("deferred closure", v8)
		}()
		if true {
			continue L14
		}
	}
	if !true {
		return uint16(0), p57_Err{2, "bad"}
	}
	return 0, nil
}
func p57_id_float32(x float32) float32 { return x }
func p57_id_float64(x float64) float64 { return x }
func p57_id_int(x int) int { return x }
func p57_id_int16(x int16) int16 { return x }
func p57_id_int64(x int64) int64 { return x }
func p57_id_int8(x int8) int8 { return x }
func p57_id_p57_N0(x p57_N0) p57_N0 { return x }
func p57_id_uint(x uint) uint { return x }
func p57_id_uint16(x uint16) uint16 { return x }
func p57_id_uint32(x uint32) uint32 { return x }
func p57_id_uint64(x uint64) uint64 { return x }
func p57_id_uint8(x uint8) uint8 { return x }
func p57_main() {
	p57_run("t0", func() {
		v16 := ((-(3 * p57_id_int8((-7)))) << func() int64 {
			if true {
				return (10 - p57_id_int64((-2)))
			}
			return (^p57_id_int64((-1)))
		}())
		_ = v16
		v17 := p57_S0{F0: 1e-7, F1: (-9223372036854775807), F2: []int{(-7), 7}}
		_ = v17
		var any18 any = any(p57_S1{F0: true, p57_N0: p57_N0(0)})
		_ = any18
		var iv19 p57_Getter = p57_Getter(any18.(p57_N0))
		_ = iv19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		cnt23 := 0
		fn22 := func(d int) int {
			cnt23 += d
			return cnt23
		}
		a24 := fn22(1)
		a25 := fn22(2)
		fmt.Println("closure", a24, a25, cnt23)
		v26 := p57_S0{F0: 1e10, F2: []int{cnt23, 5, cnt23}}
		_ = v26
		cnt28 := 0
		fn27 := func(d int) int {
			cnt28 += d
			return cnt28
		}
		a29 := fn27(1)
		a30 := fn27(1)
		fmt.Println("closure", a29, a30, cnt28)
		_, _ = p57_g0(10, any18.(int64), (3 ^ uint16(p57_id_uint8(1))))
		cnt23 = strings.Count(("Go" + "x\x00y"), "")
		if false {
			panic(p57_Err{2, "a\tb"})
		}
	})
	p57_run("t1", func() {
		v31 := p57_S0{F1: 100, F2: []int(nil)}
		_ = v31
		var v32 p57_S0 = func() p57_S0 {
			if false {
				return func() p57_S0 {
			if strings.Contains("a\tb", "l") {
				return v31
			}
			return p57_S0{F0: 0.0, F1: 14}
		}()
			}
			return v31
		}()
		_ = v32
		var v33 int8
		_ = v33
		var any34 any = any((7 | p57_id_int((-8804251782414373357))))
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		var v37 string = "12"
		_ = v37
		if ((0 * p57_id_uint64(18446744073709551614)) != func() uint64 { v, _ := any34.(uint64); return v }()) {
			fmt.Printf("%s\n", v37)
			cnt39 := 0
			fn38 := func(d int) int {
				cnt39 += d
				return cnt39
			}
			a40 := fn38(1)
			a41 := fn38(-1)
			fmt.Println("closure", a40, a41, cnt39)
		}
		fmt.Println(uint64(100))
		for c42 := 0; ; c42-- {
			if c42 <= 0 {
				break
			}
			v43, err44 := p57_g2(func() any {
				if ok35 {
					return any(c42)
				}
				return any([4]uint64{5, 100})
			}())
			if err44 != nil {
				fmt.Println("error:", err44)
			}
			_ = v43
			any34 = any34
		}
		if true {
			err36 = error(any34.(p57_Err))
			any34 = any(v31.F1)
		} else {
			v45, err46 := p57_g0((-p57_id_uint16(10)), func() int64 {
				if any34.(bool) {
					return (-7)
				}
				return 2
			}(), 0)
			if err46 != nil {
				fmt.Println("error:", err46)
			}
			_ = v45
		}
		mv47 := v31.Sum
		fmt.Println("method value", mv47())
		var v48 error = func() error { v, _ := any34.(error); return v }()
		_ = v48
	})
	p57_run("t2", func() {
		var v49 [1]int16 = [1]int16{}
		_ = v49
		var v50 int32
		_ = v50
		var v51 [1]p57_N0 = [1]p57_N0{p57_N0(0)}
		_ = v51
		var any52 any = any(map[int8]float32(nil))
		_ = any52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		ok53 = strings.HasPrefix(("Go" + "12"), "a")
		v55, err56 := p57_g2(func() any {
			if true {
				return any([1]float64{})
			}
			return any(int16(0))
		}())
		if err56 != nil {
			fmt.Println("error:", err56)
		}
		_ = v55
		any52 = any52
		cnt58 := 0
		fn57 := func(d int) int {
			cnt58 += d
			return cnt58
		}
		a59 := fn57(1)
		a60 := fn57(3)
		fmt.Println("closure", a59, a60, cnt58)
	})
	p57_run("t3", func() {
		v61 := make([]int64, 2, 2)
		_ = v61
		v62 := len(map[string]int{"x\x00y": 7})
		_ = v62
		v63 := map[bool]p57_SumSetter{}
		_ = v63
		var any64 any = any((32766 / p57_id_int16(3)))
		_ = any64
		ok65 := false
		_ = ok65
		var err66 error
		_ = err66
		if (any64 == any(uint8(254))) {
			sub67 := v61[0:1:2]
			fmt.Println("sub", len(sub67), cap(sub67))
			_ = sub67
		}
		sub68 := v61[0:1:4]
		fmt.Println("sub", len(sub68), cap(sub68))
		_ = sub68
		v63 = map[bool]p57_SumSetter{true: p57_SumSetter(&p57_S1{}), false: p57_SumSetter(&p57_S0{})}
	})
	p57_run("t4", func() {
		var v69 float32 = (float32((7.0 - p57_id_float32(1e10))) + (-p57_id_float32(float32(7.0))))
		_ = v69
		var v70 uint32 = uint32(((+p57_id_uint32(0)) ^ (p57_id_uint32(1) << 4)))
		_ = v70
		v71 := map[bool]int16{true: (-7), false: (-32768)}
		_ = v71
		v72 := func() p57_N0 {
			if (!false && ((-9223372036854775807) > p57_id_int((-2)))) {
				return ((p57_N0(254) * p57_id_p57_N0(p57_N0(0))) % (p57_N0(0) + p57_id_p57_N0(p57_N0(10))))
			}
			return p57_N0(0)
		}()
		_ = v72
		var v73 int16 = 10
		_ = v73
		var any74 any = any(((-9223372036854775807) & p57_id_int64(1564618984808964077)))
		_ = any74
		ok75 := false
		_ = ok75
		var err76 error
		_ = err76
		L77:
		for c78 := 2; ; c78-- {
			if c78 <= 0 {
				break
			}
			v79 := []int{c78}
			_ = v79
			v80 := p57_Getter(nil)
			_ = v80
			v81, ok82 := v71[true]
			fmt.Println("comma-ok", ok82)
			_ = v81
			if true {
				continue L77
			}
		}
		fmt.Println(v69, any74, v71)
		v72 = p57_N0(5)
		fmt.Printf("%#v %+v\n", v73, any74)
		if true {
			panic(errors.New("a\tb"))
		}
		fmt.Println(ok75)
		if false {
			v71[true] = int16(func() uint64 { v, _ := any74.(uint64); return v }())
		}
		cnt84 := 0
		fn83 := func(d int) int {
			cnt84 += d
			return cnt84
		}
		a85 := fn83(1)
		a86 := fn83(-2)
		fmt.Println("closure", a85, a86, cnt84)
		any74 = any74
		me87 := p57_N0.Get
		fmt.Println("method expr", me87(v72))
		v71 = v71
		v88 := p57_Getter(p57_S1{F1: 1.5, F2: p57_N0(255), p57_N0: p57_N0(0)})
		_ = v88
	})
}

// seed 58
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p58_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p58_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p58_N0 int32
func (n p58_N0) Get() int { return int(n) * 4 }
func (n *p58_N0) Inc(d int) { *n += p58_N0(d) }
func (n p58_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p58_Err struct { Code int; Msg string }
func (e p58_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p58_S0 struct {
	F0 string
}
func (s p58_S0) Sum() int { return len(s.F0) }
func (s *p58_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p58_S1 struct {
	F0 int
	F1 int32
	p58_N0
}
func (s p58_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.p58_N0) }
func (s *p58_S1) Set(v int) { s.F0 = int(v) }
type p58_Getter interface { Get() int }
type p58_Summer interface { Sum() int }
type p58_SumSetter interface {
	p58_Summer
	Set(int)
}
func p58_f0(a0 p58_S1, a1 []int64, a2 uint) map[int8]uint16 {
	return make(map[int8]uint16)
}
func p58_g0(a0 uint32) {

}
func p58_g1(a0 p58_S1, a1 p58_S0) (uint8, error) {
	a1 = a1
	a1.F0 = a1.F0
	var v1 int16
	_ = v1
	v1 = v1
	if true {
		return uint8(0), p58_Err{6, "bad"}
	}
	return func() uint8 {
	if strings.HasPrefix("€", "a") {
		return (10 - p58_id_uint8(3))
	}
	return uint8(p58_id_uint16(1))
}(), nil
}
func p58_g2(a0 float64, a1 string, a2 error) (bool, error) {
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	var v2 uint8
	_ = v2
	a1, a1 = a1, a1
	defer fmt.Println("deferred arg", a1)
	defer func() {
		fmt.Println("deferred closure", a1)
	}()
	if strings.HasPrefix("", "a") {
		return false, p58_Err{1, "bad"}
	}
	return (!true || (a0 < a0)), nil
}
func p58_id_float64(x float64) float64 { return x }
func p58_id_int(x int) int { return x }
func p58_id_int16(x int16) int16 { return x }
func p58_id_int64(x int64) int64 { return x }
func p58_id_p58_N0(x p58_N0) p58_N0 { return x }
func p58_id_uint(x uint) uint { return x }
func p58_id_uint16(x uint16) uint16 { return x }
func p58_id_uint32(x uint32) uint32 { return x }
func p58_id_uint64(x uint64) uint64 { return x }
func p58_id_uint8(x uint8) uint8 { return x }
func p58_main() {
	p58_run("t0", func() {
		var v3 uint64 = 0
		_ = v3
		var v4 uint = 1
		_ = v4
		var v5 bool
		_ = v5
		var v6 map[uint16][4]uint8 = map[uint16][4]uint8(nil)
		_ = v6
		var v7 p58_S1
		_ = v7
		var any8 any = any((0 + p58_id_uint32(1)))
		_ = any8
		var iv9 p58_SumSetter = p58_SumSetter(nil)
		_ = iv9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		L12:
		for i13 := 0; i13 < 1; i13++ {
			fmt.Printf("%#v %T\n", v3, v7)
			if strings.HasPrefix(fmt.Sprintf("%v|%+v", map[string]float64{"ab cd ef": -2.25, "x\x00y": 123.456, "\xff\xfe": float64(123.456)}, map[string]float64{"ab cd ef": -2.25, "x\x00y": 123.456, "\xff\xfe": float64(123.456)}), "a") {
				me14 := p58_S1.Sum
				fmt.Println("method expr", me14(v7))
				v15 := [4]any{any(float32(float32(1e-7)))}
				_ = v15
			} else {
				var v16 p58_Summer
				_ = v16
				v16 = func() p58_Summer { v, _ := any8.(p58_Summer); return v }()
			}
			fmt.Println(map[uint16]uint64{65534: 0, 0: 1})
			if false {
				continue L12
			}
		}
		mv17 := v7.Sum
		fmt.Println("method value", mv17())
		if v5 {
			panic(1.5)
		}
		n20 := 0
		for range v6 {
			n20++
		}
		fmt.Println("len", n20)
		for k18 := range v6 {
			_ = k18
		}
	})
	p58_run("t1", func() {
		var v21 int8 = ((-127) + (int8(p58_id_uint8(0)) << (0 | p58_id_uint64(0))))
		_ = v21
		var v22 p58_N0 = p58_N0(0)
		_ = v22
		var v23 p58_S1 = func() p58_S1 {
			if (p58_S0{F0: "ab cd ef"} != p58_S0{F0: "\u00e9t\u00e9"}) {
				return p58_S1{}
			}
			return p58_S1{F0: (-7), F1: (-2147483647), p58_N0: p58_N0(2147483646)}
		}()
		_ = v23
		var any24 any = any(v22.Get())
		_ = any24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		var v27 string = strconv.Quote("true")
		_ = v27
		fmt.Println(v21, ok25)
		if true {
			var v28 [3]int
			_ = v28
			println(v22)
		}
		fmt.Printf("%+v\n", v27)
		for i29 := 0; i29 < 0; i29++ {
			v23.p58_N0++
			var v30 string
			_ = v30
			var v31 float64 = 1e10
			_ = v31
			for range []int{1, 2} {
			}
		}
		any24 = func() any {
			if func() bool { v, _ := any24.(bool); return v }() {
				return any([2]int32{2147483647, 2})
			}
			return any24
		}()
		v23.p58_N0 |= v22
		fmt.Println(v22, any24, err26)
		v21 = v21
		v32 := map[int]p58_S0{2: p58_S0{}}
		_ = v32
		v22 = (any24.(p58_N0) & (v22 * p58_N0(2147483647)))
	})
	p58_run("t2", func() {
		v33 := (+p58_id_uint(5))
		_ = v33
		var v34 p58_SumSetter = p58_SumSetter(&p58_S1{p58_N0: p58_N0(1)})
		_ = v34
		v35 := p58_S1{}
		_ = v35
		var any36 any = any(p58_N0(p58_id_int(0)))
		_ = any36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		for range "true" {
		}
		switch 100 {
		case 126, (-1):
			fmt.Println("case", "ab cd ef")
		case 0:
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			cnt40 := 0
			fn39 := func(d int) int {
				cnt40 += d
				return cnt40
			}
			a41 := fn39(1)
			a42 := fn39(3)
			fmt.Println("closure", a41, a42, cnt40)
			fmt.Println("case", "12")
		case 100, 9:
			fmt.Println("case", "a")
		default:
			fmt.Println("default")
		}
		for range "\xff\xfe" {
		}
		any36 = any(uint32(100))
		v43 := any36.(any)
		_ = v43
		any36 = any((0 &^ p58_id_uint32(5)))
		switch x44 := v34.(type) {
		case *p58_S1:
			fmt.Println("is *p58_S1", x44)
		case p58_Summer:
			fmt.Println("is p58_Summer", x44)
		case *p58_S0:
			fmt.Println("is *p58_S0", x44)
		case nil:
			fmt.Println("nil", x44)
		default:
			fmt.Printf("other %T\n", x44)
		}
		var v45 uint8 = uint8((-(+p58_id_int16((-32768)))))
		_ = v45
		mv46 := v35.Sum
		fmt.Println("method value", mv46())
		if ok37 {
			for c47 := 0; ; c47-- {
				if c47 <= 0 {
					break
				}
				if strings.Contains("a\tb", "l") {
					panic(3)
				}
				fmt.Printf("%5d %d %+v\n", v33, v33, v35)
				v35.F1 = (+int32(p58_id_int64(3)))
				var v48 string = fmt.Sprint(func() map[int]int {
					if (float64(1e-7) == p58_id_float64(1e-7)) {
						return map[int]int(nil)
					}
					return map[int]int{100: 10, 0: 3, (-2): 2891553037970424986, 10: 5}
				}())
				_ = v48
			}
			var v49 map[string]p58_S1
			_ = v49
		} else {
			fmt.Println(v33)
			switch x50 := v34.(type) {
			case p58_SumSetter:
				fmt.Println("is p58_SumSetter", x50)
			case *p58_S1:
				fmt.Println("is *p58_S1", x50)
			case nil:
				fmt.Println("nil", x50)
			default:
				fmt.Printf("other %T\n", x50)
			}
		}
		fmt.Printf("%T %T\n", v34, any36)
	})
	p58_run("t3", func() {
		var v51 p58_N0
		_ = v51
		v52 := [4]uint{10, 18446744073709551615, 7, 100}
		_ = v52
		var v53 []map[int]int64
		_ = v53
		var v54 [4]uint64 = [4]uint64{5, 18446744073709551615, 0, 0}
		_ = v54
		var any55 any = any(v51.Get())
		_ = any55
		var iv56 p58_SumSetter = p58_SumSetter(&p58_S1{F0: (-9223372036854775808), F1: 2147483646})
		_ = iv56
		ok57 := false
		_ = ok57
		var err58 error
		_ = err58
		switch x59 := any55.(type) {
		case *p58_S1:
			fmt.Println("is *p58_S1", x59)
		case int:
			fmt.Println("is int", x59)
		case p58_SumSetter:
			fmt.Println("is p58_SumSetter", x59)
		case float64:
			fmt.Println("is float64", x59)
		case nil:
			fmt.Println("nil", x59)
		default:
			fmt.Printf("other %T\n", x59)
		}
		if ((ok57 && ok57) && any55.(bool)) {
			sub60 := v53[0:1:4]
			fmt.Println("sub", len(sub60), cap(sub60))
			_ = sub60
		}
		iv56 = p58_SumSetter(&p58_S1{F0: 9223372036854775807, F1: 2, p58_N0: p58_N0(1)})
		v53 = append(v53, make(map[int]int64))
		fmt.Println("len/cap", len(v53), cap(v53))
		me61 := p58_N0.Get
		fmt.Println("method expr", me61(v51))
		fmt.Println((p58_N0(7) | (v51 / v51)))
		v51.Inc(v51.Get())
		fmt.Println(ok57, ok57)
		err58 = error(p58_Err{Code: 2})
	})
	p58_run("t4", func() {
		var v62 uint8 = 1
		_ = v62
		v63 := (100 | p58_id_uint(7))
		_ = v63
		v64 := (((-1) &^ (5 &^ p58_id_int16(1))) | func() int16 {
			if strings.HasPrefix("-3", "a") {
				return 2
			}
			return 20
		}())
		_ = v64
		v65 := (fmt.Sprintf("%#v", uint16(10)) != ((`raw\n` + "Go") + ("a" + "ab cd ef")))
		_ = v65
		var any66 any = any(int16((-32768)))
		_ = any66
		var iv67 p58_SumSetter = p58_SumSetter(&p58_S0{})
		_ = iv67
		ok68 := false
		_ = ok68
		var err69 error
		_ = err69
		switch x70 := err69.(type) {
		case error:
			fmt.Println("is error", x70)
		default:
			fmt.Printf("other %T\n", x70)
		}
		switch x71 := err69.(type) {
		case p58_SumSetter:
			fmt.Println("is p58_SumSetter", x71)
		case p58_Getter:
			fmt.Println("is p58_Getter")
			_ = x71
		case p58_Summer:
			fmt.Println("is p58_Summer", x71)
		case nil:
			fmt.Println("nil", x71)
		default:
			fmt.Printf("other %T\n", x71)
		}
		cnt73 := 0
		fn72 := func(d int) int {
			cnt73 += d
			return cnt73
		}
		a74 := fn72(1)
		a75 := fn72(-1)
		fmt.Println("closure", a74, a75, cnt73)
	})
}

// seed 59
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p59_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p59_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p59_N0 int
func (n p59_N0) Get() int { return int(n) * 8 }
func (n *p59_N0) Inc(d int) { *n += p59_N0(d) }
func (n p59_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p59_Err struct { Code int; Msg string }
func (e p59_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p59_S0 struct {
	F0 map[string]int
}
func (s p59_S0) Sum() int { return len(s.F0) }
func (s *p59_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p59_S1 struct {
	F0 map[bool]uint
	F1 [3]uint
}
func (s p59_S1) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p59_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p59_Getter interface { Get() int }
type p59_Summer interface { Sum() int }
type p59_SumSetter interface {
	p59_Summer
	Set(int)
}
func p59_f0() int8 {
	var v1 int8 = 2
	_ = v1
	var v2 int32 = (((+p59_id_int32(2147483647)) - (5 * p59_id_int32((-1233014769)))) << 47)
	_ = v2
	return ((((-2) + p59_id_int8(3)) ^ (v1 ^ 3)) << func() int64 {
	if (false || true) {
		return (0 & p59_id_int64(3))
	}
	return (p59_id_int64(100) >> 59)
}())
}
func p59_g0() (uint, error) {
	fmt.Println(p59_N0((+p59_id_uint32(0))))
	fmt.Println(p59_S1{F0: map[bool]uint{true: 0, false: 2}, F1: [3]uint{18446744073709551615, 100}})
	if !false {
		return uint(0), p59_Err{7, "bad"}
	}
	return 100, nil
}
func p59_id_int(x int) int { return x }
func p59_id_int16(x int16) int16 { return x }
func p59_id_int32(x int32) int32 { return x }
func p59_id_int64(x int64) int64 { return x }
func p59_id_int8(x int8) int8 { return x }
func p59_id_p59_N0(x p59_N0) p59_N0 { return x }
func p59_id_uint16(x uint16) uint16 { return x }
func p59_id_uint32(x uint32) uint32 { return x }
func p59_id_uint64(x uint64) uint64 { return x }
func p59_main() {
	p59_run("t0", func() {
		var v3 any = func() any {
			if false {
				return any((-p59_id_uint16(1)))
			}
			return any(int(7))
		}()
		_ = v3
		var v4 p59_S1
		_ = v4
		var any5 any = any(string(rune(p59_id_int32((-1)))))
		_ = any5
		ok6 := false
		_ = ok6
		var err7 error
		_ = err7
		println(ok6)
		if !!ok6 {
			cnt9 := 0
			fn8 := func(d int) int {
				cnt9 += d
				return cnt9
			}
			a10 := fn8(1)
			a11 := fn8(-3)
			fmt.Println("closure", a10, a11, cnt9)
			switch func() string {
				if (10 != cnt9) {
					return "Go"
				}
				return "12"
			}() {
			case "hello", "true":
				ok6 = (5 != (p59_id_uint64(5) >> 13))
				fmt.Println("case", "")
			case "a\tb":
				var v12 p59_N0
				_ = v12
				v13, err14 := p59_g0()
				if err14 != nil {
					fmt.Println("error:", err14)
				}
				_ = v13
				fmt.Println("case", "12")
			case "€":
				fmt.Println("case", "€")
				fallthrough
			case "日本語":
				ok6 = false
				fmt.Println("case", "true")
			default:
				fmt.Println("default")
			}
			v15, ok16 := v3.(*p59_S0)
			fmt.Println("assert", ok16)
			fmt.Println(v15)
			_ = v15
		} else {
			var v17 p59_Getter
			_ = v17
		}
		err7, err7 = err7, err7
		me18 := p59_S1.Sum
		fmt.Println("method expr", me18(v4))
		println(ok6)
		switch x19 := any5.(type) {
		case p59_Summer:
			fmt.Println("is p59_Summer", x19)
		default:
			fmt.Printf("other %T\n", x19)
		}
	})
	p59_run("t1", func() {
		v20 := any((^(-p59_id_int(2))))
		_ = v20
		var v21 int32 = (-p59_id_int32((-1)))
		_ = v21
		var v22 float32
		_ = v22
		v23 := [4]float32{0.1}
		_ = v23
		var v24 uint32 = 17
		_ = v24
		var any25 any = any([2]string{`raw\n`, "true"})
		_ = any25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		if ok26 {
			panic(20)
		}
		var v28 map[int]uint = map[int]uint{(-1): 18446744073709551615, 100: 0, (-2): 10}
		_ = v28
		keys29 := make([]int, 0, len(v28))
		for k := range v28 {
			keys29 = append(keys29, k)
		}
		sort.Ints(keys29)
		for _, k := range keys29 {
			fmt.Println(k, v28[k])
		}
		v30, err31 := p59_g0()
		if err31 != nil {
			fmt.Println("error:", err31)
		}
		_ = v30
		switch x32 := err31.(type) {
		case p59_Err:
			fmt.Println("is p59_Err", x32)
		case error:
			fmt.Println("is error", x32)
		case p59_Getter:
			fmt.Println("is p59_Getter")
			_ = x32
		default:
			fmt.Printf("other %T\n", x32)
		}
		L33:
		for k34, e35 := range v23 {
			_, _ = k34, e35
			err27, err27 = err27, err27
			if (v20 == v20) {
				break L33
			}
			switch fmt.Sprint([]int{k34, k34, k34, k34}) {
			case "a":
				fmt.Println("case", "-3")
			}
			if false {
				continue L33
			}
		}
		var v36 [1]uint16
		_ = v36
	})
	p59_run("t2", func() {
		var v37 p59_S0 = p59_S0{}
		_ = v37
		var v38 [1]int
		_ = v38
		var v39 [1]uint16 = [1]uint16{}
		_ = v39
		v40 := []p59_S0{}
		_ = v40
		var any41 any = any(uint8(0))
		_ = any41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		fmt.Println(!(9223372036854775807 > p59_id_int(1)))
		var v44 int = 3
		_ = v44
		fmt.Printf("%v\n", ok42)
		var v45 p59_S0
		_ = v45
	})
	p59_run("t3", func() {
		var v46 bool = ((((-7266057313222706386) & p59_id_int(100)) - (-9223372036854775808)) < (-9223372036854775808))
		_ = v46
		v47 := func() p59_S1 {
			if v46 {
				return p59_S1{}
			}
			return func() p59_S1 {
			if false {
				return p59_S1{F0: map[bool]uint{false: 3}, F1: [3]uint{}}
			}
			return p59_S1{F0: map[bool]uint{true: 18446744073709551615, false: 1}}
		}()
		}()
		_ = v47
		v48 := v47
		_ = v48
		v49 := p59_Summer(&p59_S1{F0: map[bool]uint{false: 0, true: 0}, F1: [3]uint{0, 100}})
		_ = v49
		var v50 uint64 = 18446744073709551615
		_ = v50
		var any51 any = any([]int32{(-2147483647)})
		_ = any51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v47.F1 = func() [3]uint {
			if any51.(bool) {
				return [3]uint{1, 18446744073709551614, 1}
			}
			return [3]uint{0, 11552442823369901216}
		}()
		var v54 p59_N0 = (func() p59_N0 { v, _ := any51.(p59_N0); return v }() &^ (p59_N0(10) & (p59_N0(1) ^ p59_id_p59_N0(p59_N0(5914932977778216643)))))
		_ = v54
		v55 := func() int16 {
			if func() bool { v, _ := any51.(bool); return v }() {
				return (((-15) | p59_id_int16(32766)) << 25)
			}
			return func() int16 { v, _ := any51.(int16); return v }()
		}()
		_ = v55
		var v56 map[string]int = make(map[string]int)
		_ = v56
		_, _ = p59_g0()
		v57, err58 := p59_g0()
		if err58 != nil {
			fmt.Println("error:", err58)
		}
		_ = v57
		v59 := error(nil)
		_ = v59
		v60 := map[int]uint{10: 18446744073709551615}
		_ = v60
		v55 = v55
		v56 = v56
	})
	p59_run("t4", func() {
		v61 := "ab cd ef"[len(string([]int32{}))]
		_ = v61
		v62 := p59_Getter((p59_N0(p59_id_int8((-127))) % (p59_N0(1) % p59_id_p59_N0(p59_N0(10)))))
		_ = v62
		var any63 any = any(map[int]float32{9160030319353475615: float32(1e10), 9223372036854775806: float32(0.0), 1: float32(-0.5)})
		_ = any63
		ok64 := false
		_ = ok64
		var err65 error
		_ = err65
		ch66 := make(chan int)
		go func() {
			defer close(ch66)
			for i := 0; i < 3; i++ {
				ch66 <- strings.Count("a", "é")
			}
		}()
		for x67 := range ch66 {
			fmt.Println("recv", x67)
		}
		switch (+(127 | p59_id_int8(2))) {
		case (-127):
			ok64 = ok64
			fmt.Println("case", "ab cd ef")
		case 2, (-128):
			if (any63 == any63) {
				panic(28)
			}
			fmt.Println("case", "a\tb")
			fallthrough
		case 126, 5:
			cnt69 := 0
			fn68 := func(d int) int {
				cnt69 += d
				return cnt69
			}
			a70 := fn68(1)
			a71 := fn68(2)
			fmt.Println("closure", a70, a71, cnt69)
			fmt.Println("case", "\xff\xfe")
		case 7, 0:
			fmt.Println("case", "hello")
		}
		v72, err73 := p59_g0()
		if err73 != nil {
			fmt.Println("error:", err73)
		}
		_ = v72
	})
}

// seed 60
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p60_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p60_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p60_N0 uint8
func (n p60_N0) Get() int { return int(n) * 3 }
func (n *p60_N0) Inc(d int) { *n += p60_N0(d) }
func (n p60_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p60_N1 uint8
func (n p60_N1) Get() int { return int(n) * 4 }
func (n *p60_N1) Inc(d int) { *n += p60_N1(d) }
func (n p60_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p60_Err struct { Code int; Msg string }
func (e p60_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p60_S0 struct {
	F0 map[int]int16
	F1 []bool
	p60_N0
}
func (s p60_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.p60_N0) }
func (s *p60_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p60_S1 struct {
	F0 uint64
	F1 p60_S0
	F2 p60_N0
	p60_N0
}
func (s p60_S1) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p60_S1) Set(v int) { s.F0 = uint64(v) }
type p60_S2 struct {
	F0 uint16
	p60_N1
}
func (s p60_S2) Sum() int { return int(s.F0) + int(s.p60_N1) }
func (s *p60_S2) Set(v int) { s.F0 = uint16(v) }
type p60_Getter interface { Get() int }
type p60_Summer interface { Sum() int }
type p60_SumSetter interface {
	p60_Summer
	Set(int)
}
func p60_f0(a0 uint32) p60_Summer {
	v1 := p60_S0{F0: map[int]int16(nil), F1: []bool(nil), p60_N0: p60_N0(7)}
	_ = v1
	return p60_Summer(&p60_S1{F1: p60_S0{F0: map[int]int16{}, F1: []bool{true, true, true}, p60_N0: p60_N0(23)}, p60_N0: p60_N0(10)})
}
func p60_g0(a0 int) {
	switch (len(p60_id_string("Go")) & (a0 / a0)) {
	case (-7), 3:
		cnt3 := 0
		fn2 := func(d int) int {
			cnt3 += d
			return cnt3
		}
		a4 := fn2(1)
		a5 := fn2(2)
		fmt.Println("closure", a4, a5, cnt3)
		fmt.Println("case", "\xff\xfe")
	case 0:
		if (!false || strings.Contains("a", "l")) {
		} else {
			var v6 p60_S2 = p60_S2{F0: 0, p60_N1: p60_N1(5)}
			_ = v6
		}
		fmt.Println("case", "-3")
		fallthrough
	default:
		fmt.Println("default")
	}
	for range "\xff\xfe" {
	}
}
func p60_id_float64(x float64) float64 { return x }
func p60_id_string(x string) string { return x }
func p60_id_uint(x uint) uint { return x }
func p60_id_uint64(x uint64) uint64 { return x }
func p60_main() {
	p60_run("t0", func() {
		var v7 map[string]uint32
		_ = v7
		var v8 int64
		_ = v8
		var v9 int16 = 10
		_ = v9
		var v10 map[string]int16 = map[string]int16{"ab cd ef": 100}
		_ = v10
		var v11 uint32 = (0 + uint32(p60_id_uint(18446744073709551614)))
		_ = v11
		var any12 any = any((1e-7 / p60_id_float64(-0.5)))
		_ = any12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		delete(v7, "Go")
		switch x15 := err14.(type) {
		case p60_Err:
			fmt.Println("is p60_Err", x15)
		case nil:
			fmt.Println("nil", x15)
		default:
			fmt.Printf("other %T\n", x15)
		}
		cnt17 := 0
		fn16 := func(d int) int {
			cnt17 += d
			return cnt17
		}
		a18 := fn16(1)
		a19 := fn16(-1)
		fmt.Println("closure", a18, a19, cnt17)
		switch (-127) {
		case (-127):
			v9, v10["a"] = v10["a"], v9
			if ok13 {
				if (ok13 || false) {
					panic(p60_Err{5, ""})
				}
				v7 = v7
			} else {
				ok13 = ok13
				var v20 [3]p60_S2
				_ = v20
			}
			fmt.Println("case", "\xff\xfe")
		default:
			fmt.Println("default")
		}
		v10["€"]--
		cnt22 := 0
		fn21 := func(d int) int {
			cnt22 += d
			return cnt22
		}
		a23 := fn21(1)
		a24 := fn21(-2)
		fmt.Println("closure", a23, a24, cnt22)
	})
	p60_run("t1", func() {
		v25 := ((-(+p60_id_uint64(7))) - 0)
		_ = v25
		var v26 uint32 = 5
		_ = v26
		v27 := func() string {
			if strings.Contains(fmt.Sprint(map[string]uint{"a": 0, "\u00e9t\u00e9": 18446744073709551615, "\xff\xfe": 2, "a\tb": 7}), "l") {
				return ("日本語" + fmt.Sprint(p60_S1{F0: 18446744073709551614, F1: p60_S0{}, F2: p60_N0(0), p60_N0: p60_N0(3)}))
			}
			return fmt.Sprintf("%#v", p60_S1{F1: p60_S0{F0: map[int]int16{(-9223372036854775808): 0, 9223372036854775807: 32767, (-2): (-29631), (-7): 3}, F1: []bool{true, true}, p60_N0: p60_N0(255)}})
		}()
		_ = v27
		var v28 p60_S1 = p60_S1{F1: p60_S0{F0: map[int]int16{(-2): (-1)}, F1: []bool{true}}, F2: p60_N0(0), p60_N0: p60_N0(100)}
		_ = v28
		var any29 any = any(int16(3))
		_ = any29
		var iv30 p60_SumSetter = p60_SumSetter(&p60_S0{F0: map[int]int16{5: 0, 0: 1, (-7): 5}, p60_N0: p60_N0(23)})
		_ = iv30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v33 := p60_f0(((v26 / v26) >> (-v25)))
		_ = v33
		ch34 := make(chan string)
		go func() {
			defer close(ch34)
			for i := 0; i < 3; i++ {
				ch34 <- ""
			}
		}()
		for x35 := range ch34 {
			fmt.Println("recv", x35)
		}
		v25--
		any29 = any(make(map[uint16]string))
	})
}

func main() {
	p51_main()
	p52_main()
	p53_main()
	p54_main()
	p55_main()
	p56_main()
	p57_main()
	p58_main()
	p59_main()
	p60_main()
}
