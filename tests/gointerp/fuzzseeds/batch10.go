// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 101 to 110), run one after another.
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

// seed 101
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p101_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p101_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p101_N0 int64
func (n p101_N0) Get() int { return int(n) * 6 }
func (n *p101_N0) Inc(d int) { *n += p101_N0(d) }
func (n p101_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p101_Err struct { Code int; Msg string }
func (e p101_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p101_S0 struct {
	F0 []uint16
}
func (s p101_S0) Sum() int { return len(s.F0) }
func (s *p101_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p101_S1 struct {
	F0 int
	p101_N0
}
func (s p101_S1) Sum() int { return int(s.F0) + int(s.p101_N0) }
func (s *p101_S1) Set(v int) { s.F0 = int(v) }
func (s p101_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p101_S2 struct {
	F0 [3]string
	F1 bool
	p101_N0
}
func (s p101_S2) Sum() int { return len(s.F0) + int(s.p101_N0) }
func (s *p101_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p101_Getter interface { Get() int }
type p101_Summer interface { Sum() int }
type p101_SumSetter interface {
	p101_Summer
	Set(int)
}
func p101_f0(a0 string) []bool {
	var v1 int16
	_ = v1
	v2 := ((int(p101_id_uint8(0)) * (-7)) + (-9223372036854775807))
	_ = v2
	v3 := (0 | (1 - (p101_id_uint64(5) >> 18)))
	_ = v3
	return []bool{}[2:2]
}
func p101_f1(a0 uint8) int8 {
	var v4 map[string][2]float32
	_ = v4
	return (127 + int8((-p101_id_int8(100))))
}
func p101_f2(a0 []string, a1 []bool, a2 map[uint16]int) uint {
	v5 := uint8(func() int32 {
		if false {
			return ((-1) | p101_id_int32(2))
		}
		return 1
	}())
	_ = v5
	var v6 string = ""
	_ = v6
	var v7 p101_N0 = p101_N0(10)
	_ = v7
	return func() uint {
	if a1[(+p101_id_int(3))] {
		return uint((p101_id_uint16(17881) << 12))
	}
	return (+p101_id_uint(100))
}()
}
func p101_g0(a0 [2]int8, a1 int32, a2 uint32) {
	if (uint64(p101_id_int8(10)) != (7 * p101_id_uint64(0))) {
		var v8 int8 = 7
		_ = v8
		L9:
		for i10 := 0; i10 < 4; i10++ {
			println(a1, v8)
			if false {
				continue L9
			}
		}
	} else {
		for i11 := 0; i11 < 4; i11++ {
			defer fmt.Println("deferred arg", i11)
			defer func() {
				fmt.Println("deferred closure", i11)
			}()
			fmt.Print(a0, "\n")
			a1 ^= 100
		}
		a2 = ((a2 + a2) + (a2 / a2))
	}
	var v12 []uint
	_ = v12
}
func p101_g1(a0 int, a1 [2]float32) (p101_S1, error) {
	if true {
		return p101_S1{}, p101_Err{3, "bad"}
	}
	return p101_S1{F0: (-4441824210344504326)}, nil
}
func p101_g2() (int16, error) {
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	L13:
	for i14 := 0; i14 < 3; i14++ {
		if strings.HasPrefix("a\tb", "a") {
			break 
		}
		if false {
			continue L13
		}
	}
	v15 := func() p101_Summer {
		if strings.HasPrefix(fmt.Sprintf("%v|%+v", float32(123.456), float32(123.456)), "a") {
			return p101_Summer(nil)
		}
		return p101_Summer(&p101_S1{F0: 5, p101_N0: p101_N0((-4))})
	}()
	_ = v15
	fmt.Println(int((-17)))
	p101_g0([2]int8{}, func() int32 {
		if (1 < p101_id_uint64(100)) {
			return (2 ^ p101_id_int32(2))
		}
		return 1
	}(), uint32(((-7) | p101_id_int16(100))))
	if !true {
		return int16(0), p101_Err{9, "bad"}
	}
	return func() int16 {
	if false {
		return int16(p101_id_int(7))
	}
	return ((-32768) &^ p101_id_int16(32766))
}(), nil
}
func p101_id_bool(x bool) bool { return x }
func p101_id_int(x int) int { return x }
func p101_id_int16(x int16) int16 { return x }
func p101_id_int32(x int32) int32 { return x }
func p101_id_int64(x int64) int64 { return x }
func p101_id_int8(x int8) int8 { return x }
func p101_id_string(x string) string { return x }
func p101_id_uint(x uint) uint { return x }
func p101_id_uint16(x uint16) uint16 { return x }
func p101_id_uint32(x uint32) uint32 { return x }
func p101_id_uint64(x uint64) uint64 { return x }
func p101_id_uint8(x uint8) uint8 { return x }
func p101_main() {
	p101_run("t0", func() {
		v16 := (-(-p101_id_int((-5))))
		_ = v16
		v17 := func() [2]int32 {
			if ((v16 &^ v16) != int(p101_id_uint64(2))) {
				return [2]int32{100}
			}
			return [2]int32{(-1)}
		}()
		_ = v17
		v18 := strings.TrimSpace(string([]uint8{0, 162, 3, 0}))
		_ = v18
		var v19 map[bool]int8 = map[bool]int8{false: (-7)}
		_ = v19
		var any20 any = any([4]float32{-0.5, float32(123.456), float32(1e-7), 7.0})
		_ = any20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		println(v16)
		var v23 float64
		_ = v23
		defer fmt.Println("deferred arg", v19)
		defer func() {
			fmt.Println("deferred closure", v19)
		}()
		cnt25 := 0
		fn24 := func(d int) int {
			cnt25 += d
			return cnt25
		}
		a26 := fn24(1)
		a27 := fn24(-1)
		fmt.Println("closure", a26, a27, cnt25)
		if any20.(bool) {
			panic(p101_Err{2, "a"})
		}
		v28, err29 := p101_g1((-strings.Count(v18, "")), [2]float32{3.0, -0.5})
		if err29 != nil {
			fmt.Println("error:", err29)
		}
		_ = v28
		n33 := 0
		for range v19 {
			n33++
		}
		fmt.Println("len", n33)
		L30:
		for k31 := range v19 {
			_ = k31
			continue L30
		}
		v34, err35 := p101_g1(strings.Count(func() string { v, _ := any20.(string); return v }(), ""), [2]float32{123.456})
		if err35 != nil {
			fmt.Println("error:", err35)
		}
		_ = v34
		v34 = v28
		fmt.Println(strings.TrimSpace(p101_id_string("\xff\xfe")[0:]))
		v36, ok37 := err35.(p101_Getter)
		fmt.Println("assert", ok37)
		_ = v36
	})
	p101_run("t1", func() {
		var v38 int8 = (func() int8 {
			if (true != p101_id_bool(true)) {
				return int8(p101_id_int8((-128)))
			}
			return int8(p101_id_uint32(10))
		}() & (-((-128) * p101_id_int8((-7)))))
		_ = v38
		v39 := (int32(p101_id_int16(100)) * 2147483646)
		_ = v39
		var v40 string = fmt.Sprintf("%T", [2]int8{v38, v38})
		_ = v40
		var any41 any = any((v39 - v39))
		_ = any41
		var iv42 p101_SumSetter = p101_SumSetter(&p101_S2{F0: [3]string{v40, "-3"}, F1: false, p101_N0: p101_N0(20)})
		_ = iv42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		var v45 [1]int64 = [1]int64{}
		_ = v45
		v39 = func() int32 {
			if (ok43 && false) {
				return func() int32 { v, _ := any41.(int32); return v }()
			}
			return (^p101_id_int32((-7)))
		}()
		v40 += v40
		var v46 p101_N0
		_ = v46
		switch x47 := any41.(type) {
		case p101_S1:
			fmt.Println("is p101_S1", x47)
		case p101_SumSetter:
			fmt.Println("is p101_SumSetter", x47)
		case p101_Err:
			fmt.Println("is p101_Err", x47)
		default:
			fmt.Printf("other %T\n", x47)
		}
		v38 = v38
		v39 = func() (r rune) {
			for _, c := range (v40 + "a\tb") {
				r += c
			}
			return
		}()
		ok43 = (p101_S2{} == p101_S2{})
		v39 = int32((0 & p101_id_uint32(1720789359)))
		if func() bool { v, _ := any41.(bool); return v }() {
			panic(p101_Err{1, "hello"})
		}
	})
	p101_run("t2", func() {
		var v48 uint32
		_ = v48
		v49 := p101_S2{F0: [3]string{"Go", "\xff\xfe", "12"}, F1: false}
		_ = v49
		var v50 int16 = ((-2) &^ func() int16 {
			if (true || true) {
				return int16(p101_id_int64(9223372036854775807))
			}
			return 2
		}())
		_ = v50
		v51 := map[int]int8{0: 5, (-4123458298666486617): 1, 9223372036854775806: 1}
		_ = v51
		var v52 uint32 = 0
		_ = v52
		var any53 any = any(v49.p101_N0)
		_ = any53
		ok54 := false
		_ = ok54
		var err55 error
		_ = err55
		var v56 [3]p101_N0 = [3]p101_N0{}
		_ = v56
		v52 >>= 5
		var v57 p101_N0 = p101_N0(10)
		_ = v57
		ok54 = (any53.(bool) || v49.F1)
		var v58 p101_S1
		_ = v58
		any53 = any(float64(float64(-0.5)))
	})
}

// seed 102
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p102_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p102_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p102_N0 int64
func (n p102_N0) Get() int { return int(n) * 6 }
func (n *p102_N0) Inc(d int) { *n += p102_N0(d) }
func (n p102_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p102_Err struct { Code int; Msg string }
func (e p102_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p102_S0 struct {
	F0 [2]int
	F1 []float32
	F2 p102_N0
}
func (s p102_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p102_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p102_S1 struct {
	F0 p102_N0
}
func (s p102_S1) Sum() int { return int(s.F0) }
func (s *p102_S1) Set(v int) { s.F0 = p102_N0(v) }
type p102_Getter interface { Get() int }
type p102_Summer interface { Sum() int }
type p102_SumSetter interface {
	p102_Summer
	Set(int)
}
func p102_f0(a0 [2]int) p102_S0 {
	var v1 p102_S1 = p102_S1{}
	_ = v1
	return p102_S0{F0: [2]int{}, F1: []float32(nil), F2: p102_N0((-9223372036854775807))}
}
func p102_f1(a0 map[string]int, a1 map[bool]bool) uint8 {
	v2 := (((^p102_id_p102_N0(p102_N0(10))) - p102_N0(p102_id_int32((-1558055877)))) ^ ((p102_N0((-1)) - p102_id_p102_N0(p102_N0(10))) / p102_N0(10)))
	_ = v2
	return (+(p102_id_uint8(255) >> (7 % p102_id_int64(7))))
}
func p102_f2(a0 [1]int64) bool {
	v3 := [1]string{"-3"}
	_ = v3
	v4 := [1]uint32{}
	_ = v4
	var v5 p102_N0 = p102_N0((-1))
	_ = v5
	return !((p102_id_int8(10) >> 2) >= ((-6) % p102_id_int8(1)))
}
func p102_f3(a0 int16, a1 p102_S1) int {
	var v6 int32 = 2026234707
	_ = v6
	var v7 [1]int = [1]int{}
	_ = v7
	var v8 uint32 = 10
	_ = v8
	return 2
}
func p102_g0(a0 p102_N0) {
	var wg10 sync.WaitGroup
	var mu11 sync.Mutex
	acc12 := 0
	for i := 0; i < 4; i++ {
		wg10.Add(1)
		go func(k int) {
			defer wg10.Done()
			mu11.Lock()
			acc12 += k * k
			mu11.Unlock()
		}(i)
	}
	wg10.Wait()
	fmt.Println("acc", acc12)
	cnt14 := 0
	fn13 := func(d int) int {
		cnt14 += d
		return cnt14
	}
	a15 := fn13(1)
	a16 := fn13(0)
	fmt.Println("closure", a15, a16, cnt14)
	defer fmt.Println("deferred arg", a0)
	defer func() {
		fmt.Println("deferred closure", a0)
	}()
}
func p102_id_float32(x float32) float32 { return x }
func p102_id_int(x int) int { return x }
func p102_id_int16(x int16) int16 { return x }
func p102_id_int32(x int32) int32 { return x }
func p102_id_int64(x int64) int64 { return x }
func p102_id_int8(x int8) int8 { return x }
func p102_id_p102_N0(x p102_N0) p102_N0 { return x }
func p102_id_string(x string) string { return x }
func p102_id_uint16(x uint16) uint16 { return x }
func p102_id_uint64(x uint64) uint64 { return x }
func p102_id_uint8(x uint8) uint8 { return x }
func p102_main() {
	p102_run("t0", func() {
		v17 := int(p102_id_int64(1))
		_ = v17
		var v18 bool = false
		_ = v18
		v19 := map[string]p102_N0{}
		_ = v19
		v20 := len((string(make([]int32, 1, 3)) + (`raw\n` + `raw\n`)))
		_ = v20
		var any21 any = any((0 * p102_id_uint16(0)))
		_ = any21
		var iv22 p102_Getter = p102_Getter(p102_N0(1873078885588753515))
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		L25:
		for c26 := 1; ; c26-- {
			if c26 <= 0 {
				break
			}
			p102_g0(p102_N0((2 &^ p102_id_int16((-7)))))
			switch func() int8 { v, _ := any21.(int8); return v }() {
			case (-2):
				fmt.Println("case", "ab cd ef")
			case (-7):
				fmt.Println("case", `raw\n`)
			}
			fmt.Println(v20, v20, err24)
			p102_g0((p102_N0(10) - p102_id_p102_N0(p102_N0(7))))
			if false {
				continue L25
			}
		}
		switch x27 := iv22.(type) {
		case p102_Summer:
			fmt.Println("is p102_Summer", x27)
		case p102_N0:
			fmt.Println("is p102_N0", x27)
		case p102_Getter:
			fmt.Println("is p102_Getter")
			_ = x27
		case nil:
			fmt.Println("nil", x27)
		default:
			fmt.Printf("other %T\n", x27)
		}
		ok23 = ((p102_N0(5011585145156432468) < p102_id_p102_N0(p102_N0(100))) && (any21 == any(int8(5))))
		cnt29 := 0
		fn28 := func(d int) int {
			cnt29 += d
			return cnt29
		}
		a30 := fn28(1)
		a31 := fn28(-2)
		fmt.Println("closure", a30, a31, cnt29)
		switch (func() int8 { v, _ := any21.(int8); return v }() &^ 7) {
		case (-7):
			switch func() int { v, _ := any21.(int); return v }() {
			case 0, 7:
				keys32 := make([]string, 0, len(v19))
				for k := range v19 {
					keys32 = append(keys32, k)
				}
				sort.Strings(keys32)
				for _, k := range keys32 {
					fmt.Println(k, v19[k])
				}
				fmt.Println("case", "\xff\xfe")
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "Go")
		case (-73):
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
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
	})
	p102_run("t1", func() {
		var v37 int = (((100 | p102_id_int((-9223372036854775807))) / 1) | int(p102_f3((-7), p102_S1{F0: p102_N0((-9223372036854775807))})))
		_ = v37
		var v38 p102_S1
		_ = v38
		var v39 any = any(map[bool]uint64(nil))
		_ = v39
		var v40 float32 = ((-(float32(123.456) * p102_id_float32(-0.5))) + (float32(v37) - v39.(float32)))
		_ = v40
		v41 := fmt.Sprintf("%T", map[string]int32{"\xff\xfe": (-1), "": 5})
		_ = v41
		var any42 any = any((v37 ^ (-7)))
		_ = any42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		fmt.Println(v37)
		var wg46 sync.WaitGroup
		var mu47 sync.Mutex
		acc48 := 0
		for i := 0; i < 5; i++ {
			wg46.Add(1)
			go func(k int) {
				defer wg46.Done()
				mu47.Lock()
				acc48 += k * k
				mu47.Unlock()
			}(i)
		}
		wg46.Wait()
		fmt.Println("acc", acc48)
		res49 := make(chan string, 1)
		go func() { res49 <- func() string { v, _ := v39.(string); return v }() }()
		select {
		case v := <-res49:
			fmt.Println("select", v)
		}
		v38.F0 = ((p102_N0(5) & p102_id_p102_N0(p102_N0(1))) % (+p102_id_p102_N0(p102_N0((-2)))))
		var v50 uint
		_ = v50
	})
	p102_run("t2", func() {
		v51 := error(p102_Err{Code: 9223372036854775806, Msg: "héllo"})
		_ = v51
		var v52 p102_N0 = p102_N0(7)
		_ = v52
		v53 := map[bool]uint32{true: 1}
		_ = v53
		v54 := func() uint {
			if ((18446744073709551614 | p102_id_uint64(6867838215905248067)) < 0) {
				return func() uint {
			if (false && false) {
				return uint(p102_id_int(0))
			}
			return 13041670405212262658
		}()
			}
			return 0
		}()
		_ = v54
		var v55 p102_S0 = p102_S0{F1: []float32(nil), F2: p102_N0((-1))}
		_ = v55
		var any56 any = any(string(("a\tb" + "hello")))
		_ = any56
		var iv57 p102_Summer = p102_Summer(nil)
		_ = iv57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		v60 := (+any56.(int8))
		_ = v60
		cnt62 := 0
		fn61 := func(d int) int {
			cnt62 += d
			return cnt62
		}
		a63 := fn61(1)
		a64 := fn61(2)
		fmt.Println("closure", a63, a64, cnt62)
		for i65 := 0; i65 < 1; i65++ {
			switch v60 {
			case 2:
				fmt.Println("case", "ab cd ef")
			default:
				fmt.Println("default")
			}
			err59 = error(p102_Err{Code: 9223372036854775806})
		}
		v55 = v55
		ch66 := make(chan int)
		go func() {
			defer close(ch66)
			for i := 0; i < 3; i++ {
				ch66 <- len(p102_id_string("x\x00y"))
			}
		}()
		for x67 := range ch66 {
			fmt.Println("recv", x67)
		}
	})
}

// seed 103
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p103_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p103_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p103_N0 int32
func (n p103_N0) Get() int { return int(n) * 2 }
func (n *p103_N0) Inc(d int) { *n += p103_N0(d) }
func (n p103_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p103_N1 int64
func (n p103_N1) Get() int { return int(n) * 2 }
func (n *p103_N1) Inc(d int) { *n += p103_N1(d) }
func (n p103_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p103_Err struct { Code int; Msg string }
func (e p103_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p103_S0 struct {
	F0 p103_N1
	F1 map[int]int64
	p103_N0
}
func (s p103_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.p103_N0) }
func (s *p103_S0) Set(v int) { s.F0 = p103_N1(v) }
func (s p103_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p103_S1 struct {
	F0 []uint64
	p103_N1
}
func (s p103_S1) Sum() int { return len(s.F0) + int(s.p103_N1) }
func (s *p103_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p103_S2 struct {
	F0 [4]uint16
	F1 uint8
	F2 p103_S1
}
func (s p103_S2) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p103_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p103_S3 struct {
	F0 [4]float32
	p103_S1
}
func (s p103_S3) Sum() int { return len(s.F0) }
func (s *p103_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p103_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p103_Getter interface { Get() int }
type p103_Summer interface { Sum() int }
type p103_SumSetter interface {
	p103_Summer
	Set(int)
}
func p103_f0() p103_N1 {
	return p103_N1(func() int8 {
	if ("ab cd ef" > p103_id_string("true")) {
		return ((-127) * p103_id_int8(0))
	}
	return (p103_id_int8(5) << 8)
}())
}
func p103_f1() uint16 {
	return (1 * (uint16(p103_id_uint16(2)) >> (p103_id_int64((-7)) << 18)))
}
func p103_f2(a0 map[string]int, a1 int, a2 map[string]int) [4]uint32 {
	return [4]uint32{0, 0, 4294967295, 4294967294}
}
func p103_g0(a0 [2]int32, a1 float32, a2 float64) ([1]float64, error) {
	var v1 int32 = (((-7) - int32(p103_id_int64((-2)))) & 1)
	_ = v1
	if strings.Contains("\u00e9t\u00e9", "l") {
		return [1]float64{}, p103_Err{2, "bad"}
	}
	return [1]float64{a2}, nil
}
func p103_g1(a0 uint32, a1 []int8) {
	cnt3 := 0
	fn2 := func(d int) int {
		cnt3 += d
		return cnt3
	}
	a4 := fn2(1)
	a5 := fn2(-2)
	fmt.Println("closure", a4, a5, cnt3)
	fmt.Println(fmt.Sprintf("%T", int64((-9223372036854775807))))
	_, _ = p103_g0(func() [2]int32 {
		if true {
			return [2]int32{7, 10}
		}
		return [2]int32{}
	}(), -0.5, float64(0.1))
	cnt7 := 0
	fn6 := func(d int) int {
		cnt7 += d
		return cnt7
	}
	a8 := fn6(1)
	a9 := fn6(3)
	fmt.Println("closure", a8, a9, cnt7)
}
func p103_g2(a0 uint16, a1 bool, a2 uint16) ([4]float64, error) {
	var v10 bool = a1
	_ = v10
	switch (int(p103_id_int((-2))) ^ strings.Count("", "a")) {
	case 1, (-4288015878789298748):
		var v11 [4]p103_Summer = func() [4]p103_Summer {
			if strings.Contains(string(rune(p103_id_int32(3))), "l") {
				return [4]p103_Summer{p103_Summer(&p103_S2{F0: [4]uint16{a2, a2, 1}, F1: 1, F2: p103_S1{F0: []uint64{1}, p103_N1: p103_N1((-7))}}), p103_Summer(p103_S1{p103_N1: p103_N1(5854982854110355144)})}
			}
			return [4]p103_Summer{p103_Summer(&p103_S3{}), p103_Summer(&p103_S3{p103_S1: p103_S1{F0: []uint64{3}}}), p103_Summer(&p103_S1{}), p103_Summer(&p103_S2{F0: [4]uint16{a0}, F1: 7})}
		}()
		_ = v11
		fmt.Println("case", "\xff\xfe")
	case 10:
		fmt.Println("case", "Go")
	case (-9223372036854775807), 3:
		v10 = true
		fmt.Println("case", "true")
		fallthrough
	case (-6285102736488272581):
		a0, a2 = a2, a0
		fmt.Println(a1, a2)
		fmt.Println("case", "x\x00y")
	}
	v12 := map[string]uint8{"\xff\xfe": 7, "héllo": 255, "-3": 100, "Go": 5}
	_ = v12
	keys13 := make([]string, 0, len(v12))
	for k := range v12 {
		keys13 = append(keys13, k)
	}
	sort.Strings(keys13)
	for _, k := range keys13 {
		fmt.Println(k, v12[k])
	}
	if a1 {
		return [4]float64{}, p103_Err{9, "bad"}
	}
	return [4]float64{float64(0.0), float64(1e10)}, nil
}
func p103_id_float32(x float32) float32 { return x }
func p103_id_int(x int) int { return x }
func p103_id_int32(x int32) int32 { return x }
func p103_id_int64(x int64) int64 { return x }
func p103_id_int8(x int8) int8 { return x }
func p103_id_p103_N0(x p103_N0) p103_N0 { return x }
func p103_id_p103_N1(x p103_N1) p103_N1 { return x }
func p103_id_string(x string) string { return x }
func p103_id_uint(x uint) uint { return x }
func p103_id_uint16(x uint16) uint16 { return x }
func p103_id_uint8(x uint8) uint8 { return x }
func p103_main() {
	p103_run("t0", func() {
		var v14 int = (9223372036854775807 & (strings.Count("\u00e9t\u00e9", "é") << (p103_id_uint8(0) >> 1)))
		_ = v14
		var v15 p103_S2 = p103_S2{F1: 0, F2: p103_S1{}}
		_ = v15
		v16 := strings.Count("\xff\xfe", "a")
		_ = v16
		v17 := func() map[string]uint64 {
			if true {
				return make(map[string]uint64)
			}
			return make(map[string]uint64)
		}()
		_ = v17
		var any18 any = any(int16((-19424)))
		_ = any18
		var iv19 p103_SumSetter = p103_SumSetter(&p103_S2{F0: [4]uint16{}, F1: 0, F2: p103_S1{p103_N1: p103_N1(7)}})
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
		a25 := fn22(-3)
		fmt.Println("closure", a24, a25, cnt23)
		v26 := (((p103_id_p103_N0(p103_N0(8)) >> 3) | p103_N0(p103_id_uint8(254))) * func() p103_N0 {
			if func() bool { v, _ := any18.(bool); return v }() {
				return (p103_N0(1324111994) ^ p103_id_p103_N0(p103_N0(5)))
			}
			return (p103_N0(1) & p103_id_p103_N0(p103_N0(2147483646)))
		}())
		_ = v26
		v27 := func() map[bool]string {
			if true {
				return map[bool]string{true: "true"}
			}
			return map[bool]string(nil)
		}()
		_ = v27
		v28 := (2 & p103_id_int32(100))
		_ = v28
		for i29 := 0; i29 < 2; i29++ {
			cnt31 := 0
			fn30 := func(d int) int {
				cnt31 += d
				return cnt31
			}
			a32 := fn30(1)
			a33 := fn30(2)
			fmt.Println("closure", a32, a33, cnt31)
			v27[false] += func() string { v, _ := any18.(string); return v }()
		}
	})
	p103_run("t1", func() {
		v34 := map[int]int{100: (-9223372036854775808), 5: 1}
		_ = v34
		var v35 [1][1]int
		_ = v35
		var v36 p103_N0
		_ = v36
		var v37 float32
		_ = v37
		var v38 string
		_ = v38
		var any39 any = any(uint32(0))
		_ = any39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		fmt.Println(v37)
		v42 := p103_S2{F0: [4]uint16{0}}
		_ = v42
	})
}

// seed 104
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p104_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p104_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p104_N0 int32
func (n p104_N0) Get() int { return int(n) * 4 }
func (n *p104_N0) Inc(d int) { *n += p104_N0(d) }
func (n p104_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p104_Err struct { Code int; Msg string }
func (e p104_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p104_S0 struct {
	F0 int64
	F1 map[int]int32
}
func (s p104_S0) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p104_S0) Set(v int) { s.F0 = int64(v) }
func (s p104_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p104_S1 struct {
	F0 [3]uint8
	F1 p104_S0
	F2 uint
	*p104_S0
}
func (s p104_S1) Sum() int { return len(s.F0) + int(s.F2) }
func (s *p104_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p104_S2 struct {
	F0 uint
}
func (s p104_S2) Sum() int { return int(s.F0) }
func (s *p104_S2) Set(v int) { s.F0 = uint(v) }
func (s p104_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p104_Getter interface { Get() int }
type p104_Summer interface { Sum() int }
type p104_SumSetter interface {
	p104_Summer
	Set(int)
}
func p104_f0() map[int8]string {
	return func() map[int8]string {
	if ("-3" == string(make([]uint8, 4, 5))) {
		return map[int8]string(nil)
	}
	return map[int8]string{}
}()
}
func p104_g0() (map[string]float64, error) {
	if strings.Contains(("" + ""), "l") {
		for i1 := 0; i1 < 0; i1++ {
		}
		var v2 p104_S2 = p104_S2{F0: 7}
		_ = v2
		v2 = v2
	}
	fmt.Println(p104_N0(p104_id_int(2)))
	cnt4 := 0
	fn3 := func(d int) int {
		cnt4 += d
		return cnt4
	}
	a5 := fn3(1)
	a6 := fn3(0)
	fmt.Println("closure", a5, a6, cnt4)
	v7 := [4]p104_S2{}
	_ = v7
	v8 := (func() uint {
		if (p104_N0((-1382984713)) == p104_id_p104_N0(p104_N0(0))) {
			return (0 &^ p104_id_uint(100))
		}
		return 0
	}() &^ 100)
	_ = v8
	if (true || true) {
		return map[string]float64(nil), p104_Err{3, "bad"}
	}
	return make(map[string]float64), nil
}
func p104_id_int(x int) int { return x }
func p104_id_int16(x int16) int16 { return x }
func p104_id_p104_N0(x p104_N0) p104_N0 { return x }
func p104_id_uint(x uint) uint { return x }
func p104_main() {
	p104_run("t0", func() {
		v9 := map[string]p104_S0{"": p104_S0{F0: 100, F1: map[int]int32{(-4383975272804525364): (-2147483647)}}}
		_ = v9
		var v10 p104_S2 = p104_S2{}
		_ = v10
		var any11 any = any(map[string]bool{"日本語": true, "ab cd ef": true, "true": true, "x\x00y": false})
		_ = any11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		v10.F0 = 5
		any11 = any(uint16(3))
		var v14 float32 = float32(-2.25)
		_ = v14
	})
	p104_run("t1", func() {
		var v15 string
		_ = v15
		v16 := (strings.ToUpper(("a\tb" + v15)) + "Go")
		_ = v16
		var any17 any = any([2]int64{5, 10})
		_ = any17
		var iv18 p104_SumSetter = p104_SumSetter(nil)
		_ = iv18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		ok19 = (any17 == any(make([]uint8, 1, 1)))
		switch x21 := iv18.(type) {
		case *p104_S1:
			fmt.Println("is *p104_S1")
			_ = x21
		case p104_SumSetter:
			fmt.Println("is p104_SumSetter")
			_ = x21
		case error:
			fmt.Println("is error", x21)
		case nil:
			fmt.Println("nil", x21)
		default:
			fmt.Printf("other %T\n", x21)
		}
		v22, err23 := p104_g0()
		if err23 != nil {
			fmt.Println("error:", err23)
		}
		_ = v22
		v24 := p104_S0{}
		_ = v24
	})
	p104_run("t2", func() {
		v25 := (32766 + (+(5 ^ p104_id_int16(10))))
		_ = v25
		v26 := func() int {
			if true {
				return int(func() (r rune) {
			for _, c := range "a" {
				r += c
			}
			return
		}())
			}
			return (-9223372036854775807)
		}()
		_ = v26
		var v27 p104_S2 = p104_S2{F0: 15}
		_ = v27
		v28 := v25
		_ = v28
		var any29 any = any([4]int8{127, 1})
		_ = any29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		v32 := func() p104_S0 {
			if func() bool {
			if strings.Contains("héllo", "l") {
				return true
			}
			return (true && ok30)
		}() {
				return p104_S0{F0: 9223372036854775807, F1: map[int]int32{}}
			}
			return p104_S0{F0: 0, F1: map[int]int32{(-1): 100, 1: 5}}
		}()
		_ = v32
		v27 = any29.(p104_S2)
		v32 = p104_S0{F0: (-9223372036854775807), F1: map[int]int32{100: 7, 1: 7, (-1): 7}}
		_, _ = p104_g0()
	})
}

// seed 105
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p105_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p105_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p105_N0 int64
func (n p105_N0) Get() int { return int(n) * 2 }
func (n *p105_N0) Inc(d int) { *n += p105_N0(d) }
func (n p105_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p105_N1 int
func (n p105_N1) Get() int { return int(n) * 5 }
func (n *p105_N1) Inc(d int) { *n += p105_N1(d) }
func (n p105_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p105_Err struct { Code int; Msg string }
func (e p105_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p105_S0 struct {
	F0 uint
	F1 map[string]int64
	F2 bool
	p105_N0
}
func (s p105_S0) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p105_S0) Set(v int) { s.F0 = uint(v) }
type p105_S1 struct {
	F0 int
	F1 p105_N0
	F2 [2]float32
}
func (s p105_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p105_S1) Set(v int) { s.F0 = int(v) }
func (s p105_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p105_S2 struct {
	F0 int32
	F1 uint
}
func (s p105_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p105_S2) Set(v int) { s.F0 = int32(v) }
type p105_S3 struct {
	F0 float32
	F1 p105_S2
	F2 p105_S2
	*p105_S2
}
func (s p105_S3) Sum() int { return 0 }
func (s *p105_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p105_Getter interface { Get() int }
type p105_Summer interface { Sum() int }
type p105_SumSetter interface {
	p105_Summer
	Set(int)
}
func p105_f0(a0 uint32, a1 p105_S0, a2 p105_S3) map[bool]uint8 {
	var v1 uint = func() uint {
		if (strings.HasPrefix("hello", "a") || a1.F2) {
			return uint(a1.F0)
		}
		return ((10 + p105_id_uint(0)) - 3)
	}()
	_ = v1
	return map[bool]uint8{true: 10, false: 0}
}
func p105_g0(a0 string, a1 p105_S2) {
	a1.F0 = func() (r rune) {
		for _, c := range a0 {
			r += c
		}
		return
	}()
}
func p105_g1() {
	if func() bool {
		if strings.Contains("-3", "l") {
			return (true || true)
		}
		return strings.HasPrefix("\xff\xfe", "a")
	}() {
		v2 := (int8(uint16(p105_id_int(2717289084642656383))) ^ (-(p105_id_int8(7) >> 0)))
		_ = v2
		v2 += v2
		v2 = int8("12"[p105_id_int(0)])
	}
}
func p105_id_bool(x bool) bool { return x }
func p105_id_float32(x float32) float32 { return x }
func p105_id_int(x int) int { return x }
func p105_id_int8(x int8) int8 { return x }
func p105_id_p105_N0(x p105_N0) p105_N0 { return x }
func p105_id_uint(x uint) uint { return x }
func p105_id_uint16(x uint16) uint16 { return x }
func p105_id_uint32(x uint32) uint32 { return x }
func p105_id_uint64(x uint64) uint64 { return x }
func p105_id_uint8(x uint8) uint8 { return x }
func p105_main() {
	p105_run("t0", func() {
		v3 := func() map[uint16]p105_SumSetter {
			if false {
				return map[uint16]p105_SumSetter{7: p105_SumSetter(&p105_S3{}), 1: p105_SumSetter(&p105_S3{})}
			}
			return map[uint16]p105_SumSetter{1: p105_SumSetter(&p105_S3{F1: p105_S2{F1: 0}, F2: p105_S2{F0: 5, F1: 18446744073709551615}, p105_S2: &p105_S2{F1: 10}}), 17: p105_SumSetter(&p105_S2{F1: 10}), 7: p105_SumSetter(&p105_S0{F1: map[string]int64{"Go": 100}, F2: true, p105_N0: p105_N0((-9223372036854775807))}), 100: p105_SumSetter(&p105_S3{F0: float32(123.456), F1: p105_S2{F0: 1, F1: 0}})}
		}()
		_ = v3
		v4 := [][]int64{}
		_ = v4
		v5 := p105_N0(int32((0 % p105_id_uint8(1))))
		_ = v5
		var any6 any = any([]int64{10})
		_ = any6
		ok7 := false
		_ = ok7
		var err8 error
		_ = err8
		v4[p105_at(2)] = []int64(nil)
		err8 = error(any6.(p105_Err))
		var v9 bool = false
		_ = v9
		fmt.Printf("%T %t\n", v4, ok7)
		defer fmt.Println("deferred arg", v4)
		defer func() {
			fmt.Println("deferred closure", v4)
		}()
		err8 = func() error {
			if ok7 {
				return err8
			}
			return func() error { v, _ := any6.(error); return v }()
		}()
		v10, ok11 := any6.(*p105_S2)
		fmt.Println("assert", ok11)
		fmt.Println(v10)
		_ = v10
		defer fmt.Println("deferred arg", v9)
		defer func() {
			fmt.Println("deferred closure", v9)
		}()
		switch x12 := err8.(type) {
		case p105_Err:
			fmt.Println("is p105_Err", x12)
		case error:
			fmt.Println("is error", x12)
		case nil:
			fmt.Println("nil", x12)
		default:
			fmt.Printf("other %T\n", x12)
		}
		cnt14 := 0
		fn13 := func(d int) int {
			cnt14 += d
			return cnt14
		}
		a15 := fn13(1)
		a16 := fn13(-2)
		fmt.Println("closure", a15, a16, cnt14)
	})
	p105_run("t1", func() {
		var v17 []p105_SumSetter
		_ = v17
		var v18 map[bool]int32 = map[bool]int32{false: 1}
		_ = v18
		v19 := p105_S3{F1: p105_S2{F0: 13}, F2: p105_S2{}, p105_S2: &p105_S2{F0: 1, F1: 3}}
		_ = v19
		v20 := []uint16{2, 2}[2:2]
		_ = v20
		v21 := func() uint16 {
			if true {
				return ((1 & p105_id_uint16(65534)) << 13)
			}
			return (^p105_id_uint16(0))
		}()
		_ = v21
		var any22 any = any(p105_N0(7))
		_ = any22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		fmt.Println(err24, any22)
		fmt.Printf("%T %#v\n", v20, v18)
		fmt.Println(make(map[uint16]int64))
		sub25 := v20[0:1:2]
		fmt.Println("sub", len(sub25), cap(sub25))
		_ = sub25
		v19.p105_S2 = &p105_S2{}
		v19.F1 = p105_S2{F0: 1, F1: 0}
	})
	p105_run("t2", func() {
		v26 := func() float64 {
			if ((7 != p105_id_uint64(18446744073709551615)) || (false == p105_id_bool(true))) {
				return float64((100 * p105_id_int(3)))
			}
			return float64((0 + p105_id_int((-1))))
		}()
		_ = v26
		v27 := ((float64(3.0) + (v26 / v26)) / (-(v26 - v26)))
		_ = v27
		v28 := error(p105_Err{})
		_ = v28
		var any29 any = any((p105_id_uint32(1) >> 3))
		_ = any29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		cnt33 := 0
		fn32 := func(d int) int {
			cnt33 += d
			return cnt33
		}
		a34 := fn32(1)
		a35 := fn32(-2)
		fmt.Println("closure", a34, a35, cnt33)
		cnt37 := 0
		fn36 := func(d int) int {
			cnt37 += d
			return cnt37
		}
		a38 := fn36(1)
		a39 := fn36(3)
		fmt.Println("closure", a38, a39, cnt37)
		v26--
		v28 = error(any29.(p105_Err))
		var v40 int = 3
		_ = v40
		switch int8((p105_id_int8((-7)) >> 26)) {
		case 1, 7:
			fmt.Println("case", "\u00e9t\u00e9")
		case (-9):
			fmt.Println("case", "true")
			fallthrough
		default:
			fmt.Println("default")
		}
		for i41 := 0; i41 < 2; i41++ {
			for range []int{1, 2} {
			}
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		v26 = float64(any29.(float32))
	})
	p105_run("t3", func() {
		v42 := p105_SumSetter(&p105_S1{F0: 5, F1: p105_N0((-1)), F2: [2]float32{float32(3.0)}})
		_ = v42
		v43 := [2]p105_Summer{p105_Summer(nil)}
		_ = v43
		var v44 int8 = 126
		_ = v44
		var v45 string = (strconv.Itoa(int(p105_id_uint16(5))) + fmt.Sprintf("%#v", map[bool]int64{false: 0, true: 9223372036854775807}))
		_ = v45
		var v46 uint32 = 0
		_ = v46
		var any47 any = any(v46)
		_ = any47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		var v50 map[int8]int16 = map[int8]int16{3: (-32767), 100: 10}
		_ = v50
		cnt52 := 0
		fn51 := func(d int) int {
			cnt52 += d
			return cnt52
		}
		a53 := fn51(1)
		a54 := fn51(-3)
		fmt.Println("closure", a53, a54, cnt52)
		v42 = p105_SumSetter(&p105_S2{F0: (-8), F1: 1})
		delete(v50, 5)
		fmt.Println(ok48, cnt52)
		fmt.Printf("%5d\n", v44)
	})
	p105_run("t4", func() {
		var v55 uint64 = 1
		_ = v55
		var v56 float32
		_ = v56
		var v57 float64
		_ = v57
		v58 := error(p105_Err{Code: 100, Msg: "日本語"})
		_ = v58
		var any59 any = any(int32(p105_id_uint32(715717092)))
		_ = any59
		ok60 := false
		_ = ok60
		var err61 error
		_ = err61
		switch 127 {
		case 3:
			fmt.Println(v56, v56, v55)
			fmt.Println("case", "a")
		}
		for i62 := 0; i62 < 1; i62++ {
			L63:
			for range []int{1, 2} {
				continue L63
			}
		}
		ok60 = (any59.(p105_N1) >= p105_N1((-9223372036854775808)))
		v64 := p105_S0{F0: 18446744073709551614, p105_N0: p105_N0((-1))}
		_ = v64
		if true {
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			p105_g0(fmt.Sprintf("%#v", v64.F0), p105_S2{F0: 2, F1: 920619141723609251})
		} else {
			v64 = p105_S0{}
		}
		fmt.Println(func() uint16 {
			if ok60 {
				return 1
			}
			return func() uint16 { v, _ := any59.(uint16); return v }()
		}())
		if !(ok60 || ok60) {
			v64.p105_N0 *= (p105_N0(p105_id_uint32(3)) % (p105_N0(10) - p105_id_p105_N0(p105_N0(100))))
		} else {
			if true {
				var v65 float32 = 1e10
				_ = v65
				me66 := p105_S0.Sum
				fmt.Println("method expr", me66(v64))
			} else {
				v64.F2, ok60 = ok60, v64.F2
				v56 += v56
			}
		}
		fmt.Println(int((-1)))
		var v67 float32 = float32(3.0)
		_ = v67
	})
}

// seed 106
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p106_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p106_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p106_N0 int
func (n p106_N0) Get() int { return int(n) * 9 }
func (n *p106_N0) Inc(d int) { *n += p106_N0(d) }
func (n p106_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p106_N1 int64
func (n p106_N1) Get() int { return int(n) * 8 }
func (n *p106_N1) Inc(d int) { *n += p106_N1(d) }
func (n p106_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p106_Err struct { Code int; Msg string }
func (e p106_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p106_S0 struct {
	F0 map[string]float64
	F1 int
}
func (s p106_S0) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p106_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p106_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p106_S1 struct {
	F0 [3]int64
	p106_N1
}
func (s p106_S1) Sum() int { return len(s.F0) + int(s.p106_N1) }
func (s *p106_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p106_Getter interface { Get() int }
type p106_Summer interface { Sum() int }
type p106_SumSetter interface {
	p106_Summer
	Set(int)
}
func p106_f0(a0 uint, a1 int16) string {
	return fmt.Sprintf("%T", (-(10 * p106_id_uint64(18446744073709551614))))
}
func p106_g0(a0 map[string]uint, a1 p106_S1, a2 p106_N0) {
	v1, ok2 := a0["x\x00y"]
	fmt.Println("comma-ok", ok2)
	_ = v1
	if false {
		panic("\xff\xfe")
	}
	ch3 := make(chan int)
	go func() {
		defer close(ch3)
		for i := 0; i < 2; i++ {
			ch3 <- ((-9223372036854775807) * p106_id_int((-2)))
		}
	}()
	for x4 := range ch3 {
		fmt.Println("recv", x4)
	}
	ch5 := make(chan int)
	go func() {
		defer close(ch5)
		for i := 0; i < 3; i++ {
			ch5 <- (3 * p106_id_int(10))
		}
	}()
	for x6 := range ch5 {
		fmt.Println("recv", x6)
	}
}
func p106_g1(a0 p106_S1, a1 [3]uint8) {
	a0.p106_N1 = (p106_N1((-17)) + a0.p106_N1)
	a0 = p106_S1{F0: [3]int64{5}, p106_N1: p106_N1(10)}
	fmt.Println(p106_S0{F0: make(map[string]float64), F1: 0})
}
func p106_id_bool(x bool) bool { return x }
func p106_id_float64(x float64) float64 { return x }
func p106_id_int(x int) int { return x }
func p106_id_int16(x int16) int16 { return x }
func p106_id_int32(x int32) int32 { return x }
func p106_id_int64(x int64) int64 { return x }
func p106_id_int8(x int8) int8 { return x }
func p106_id_p106_N0(x p106_N0) p106_N0 { return x }
func p106_id_p106_N1(x p106_N1) p106_N1 { return x }
func p106_id_string(x string) string { return x }
func p106_id_uint(x uint) uint { return x }
func p106_id_uint32(x uint32) uint32 { return x }
func p106_id_uint64(x uint64) uint64 { return x }
func p106_id_uint8(x uint8) uint8 { return x }
func p106_main() {
	p106_run("t0", func() {
		var v7 uint32 = 4294967295
		_ = v7
		var v8 p106_N1 = p106_N1(7)
		_ = v8
		var any9 any = any(int8((-7)))
		_ = any9
		var iv10 p106_Summer = p106_Summer(p106_S0{})
		_ = iv10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		for c13 := 0; ; c13-- {
			if c13 <= 0 {
				break
			}
			cnt15 := 0
			fn14 := func(d int) int {
				cnt15 += d
				return cnt15
			}
			a16 := fn14(1)
			a17 := fn14(1)
			fmt.Println("closure", a16, a17, cnt15)
		}
		switch any9.(string) {
		case "true", "\u00e9t\u00e9":
			fmt.Println("case", "héllo")
		case "a":
			fmt.Println("case", "true")
		}
		err12 = error(p106_Err{})
		p106_g1(func() p106_S1 {
			if (ok11 != true) {
				return p106_S1{p106_N1: p106_N1((-7))}
			}
			return p106_S1{}
		}(), [3]uint8{7})
		defer fmt.Println("deferred arg", iv10)
		defer func() {
			fmt.Println("deferred closure", iv10)
		}()
		p106_g0(map[string]uint{"日本語": 0, "Go": 2, `raw\n`: 1, "ab cd ef": 18446744073709551615}, p106_S1{F0: [3]int64{10, 2}, p106_N1: p106_N1(100)}, p106_N0(10))
		var wg19 sync.WaitGroup
		var mu20 sync.Mutex
		acc21 := 0
		for i := 0; i < 4; i++ {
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
		fmt.Printf("%v\n", err12)
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		if ((4306487444977449600 * p106_id_int(1)) > v8.Get()) {
			var v22 []uint16 = make([]uint16, 3, 4)[1:4]
			_ = v22
			err12 = func() error { v, _ := any9.(error); return v }()
		}
	})
	p106_run("t1", func() {
		v23 := ((p106_N1(2) ^ (p106_N1(5) - p106_id_p106_N1(p106_N1(4013027021337330606)))) * p106_N1(p106_id_uint8(0)))
		_ = v23
		v24 := p106_S1{F0: [3]int64{5, (-9223372036854775808)}, p106_N1: p106_N1(10)}
		_ = v24
		var v25 uint16 = 0
		_ = v25
		var v26 map[string]p106_N0 = map[string]p106_N0{}
		_ = v26
		var v27 p106_Summer = p106_Summer(&p106_S1{F0: [3]int64{}, p106_N1: p106_N1((-9223372036854775808))})
		_ = v27
		var any28 any = any((10 & p106_id_int64(100)))
		_ = any28
		var iv29 p106_SumSetter = p106_SumSetter(&p106_S0{F1: 7})
		_ = iv29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		me32 := p106_N1.Get
		fmt.Println("method expr", me32(v23))
		if ok30 {
			panic(`raw\n`)
		}
		keys33 := make([]string, 0, len(v26))
		for k := range v26 {
			keys33 = append(keys33, k)
		}
		sort.Strings(keys33)
		for _, k := range keys33 {
			fmt.Println(k, v26[k])
		}
		v34 := (3 % p106_id_int16(7))
		_ = v34
		ch35 := make(chan string)
		go func() {
			defer close(ch35)
			for i := 0; i < 3; i++ {
				ch35 <- ("日本語" + "true")
			}
		}()
		for x36 := range ch35 {
			fmt.Println("recv", x36)
		}
		if false {
			panic("x\x00y")
		}
		fmt.Println(fmt.Sprintf("%T", len(p106_id_string("\xff\xfe"))))
		for c37 := 3; ; c37-- {
			if c37 <= 0 {
				break
			}
			err31 = func() error { v, _ := any28.(error); return v }()
		}
		switch 5 {
		case (-128), 7:
			fmt.Printf("%T %v\n", v23, ok30)
			var v38 map[int]int = map[int]int{3: 2, (-7): (-9223372036854775808), 1: 9223372036854775806}
			_ = v38
			fmt.Println("case", "ab cd ef")
		case 3:
			fmt.Println("case", "Go")
		case 5:
			me39 := p106_N1.Get
			fmt.Println("method expr", me39(v23))
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
	})
	p106_run("t2", func() {
		v40 := ((((-9223372036854775807) - p106_id_int((-2))) &^ (10 - p106_id_int(2))) - strings.Count("hello", ""))
		_ = v40
		v41 := func() map[int8]int {
			if !false {
				return map[int8]int{10: (-7)}
			}
			return func() map[int8]int {
			if (true == p106_id_bool(false)) {
				return map[int8]int{}
			}
			return make(map[int8]int)
		}()
		}()
		_ = v41
		v42 := map[int8]p106_N0(nil)
		_ = v42
		var v43 uint16 = 0
		_ = v43
		var any44 any = any(p106_S0{F0: map[string]float64{"x\x00y": float64(1.5)}, F1: 9223372036854775806})
		_ = any44
		var iv45 p106_Getter = p106_Getter(func() *p106_N1 { v := p106_N1(0); return &v }())
		_ = iv45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		cnt49 := 0
		fn48 := func(d int) int {
			cnt49 += d
			return cnt49
		}
		a50 := fn48(1)
		a51 := fn48(0)
		fmt.Println("closure", a50, a51, cnt49)
		fmt.Printf("%T\n", v41)
		defer fmt.Println("deferred arg", v43)
		defer func() {
			fmt.Println("deferred closure", v43)
		}()
		err47 = any44.(error)
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v41 = v41
		cnt49 = len(map[string]int{"\u00e9t\u00e9": 7, "-3": (-9223372036854775808), "a": 7})
		v52 := (+((v40 * v40) | (v40 & 5)))
		_ = v52
		v53 := (+func() int8 {
			if ("" < p106_id_string("x\x00y")) {
				return func() int8 { v, _ := any44.(int8); return v }()
			}
			return (-127)
		}())
		_ = v53
		v54 := map[uint16]p106_S0{}
		_ = v54
		v55 := [1][4]uint64{[4]uint64{3, 0, 1, 3}}
		_ = v55
	})
	p106_run("t3", func() {
		var v56 p106_S0 = p106_S0{}
		_ = v56
		var v57 []p106_N1 = func() []p106_N1 {
			if !true {
				return append(append([]p106_N1{p106_N1(11), p106_N1((-9223372036854775807)), p106_N1(3)}, p106_N1(7)), (p106_N1((-2)) &^ p106_id_p106_N1(p106_N1(3))))
			}
			return []p106_N1{}
		}()
		_ = v57
		v58 := [1]uint64{3}
		_ = v58
		var v59 p106_S1 = p106_S1{}
		_ = v59
		var any60 any = any(int8(p106_id_uint8(1)))
		_ = any60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		sub63 := v57[0:0:4]
		fmt.Println("sub", len(sub63), cap(sub63))
		_ = sub63
		cnt65 := 0
		fn64 := func(d int) int {
			cnt65 += d
			return cnt65
		}
		a66 := fn64(1)
		a67 := fn64(3)
		fmt.Println("closure", a66, a67, cnt65)
		if (false && ok61) {
			fmt.Printf("%+v\n", v58)
			var v68 uint8 = func() uint8 { v, _ := any60.(uint8); return v }()
			_ = v68
		} else {
			L69:
			for i70 := 0; i70 < 3; i70++ {
				v59.Set(i70)
				v71 := error(func() p106_Err { v, _ := any60.(p106_Err); return v }())
				_ = v71
				fmt.Println(cnt65, v56, err62)
				fmt.Println(cnt65, cnt65)
				if false {
					continue L69
				}
			}
			any60 = any(uint32(0))
		}
		if func() bool {
			if strings.Contains("日本語", "l") {
				return (sub63 != nil)
			}
			return (p106_N0((-2973724154667278579)) == p106_id_p106_N0(p106_N0((-9223372036854775807))))
		}() {
			fmt.Println(sub63)
		} else {
			any60 = func() any { v, _ := any60.(any); return v }()
		}
		if (v59 != p106_S1{F0: [3]int64{}, p106_N1: p106_N1((-3882433537615789833))}) {
			switch x72 := any60.(type) {
			case p106_Getter:
				fmt.Println("is p106_Getter")
				_ = x72
			case int:
				fmt.Println("is int", x72)
			case p106_N0:
				fmt.Println("is p106_N0", x72)
			case *p106_S0:
				fmt.Println("is *p106_S0", x72)
			default:
				fmt.Printf("other %T\n", x72)
			}
		} else {
			if true {
				cnt74 := 0
				fn73 := func(d int) int {
					cnt74 += d
					return cnt74
				}
				a75 := fn73(1)
				a76 := fn73(-2)
				fmt.Println("closure", a75, a76, cnt74)
			} else {
				defer fmt.Println("deferred arg", any60)
				defer func() {
					fmt.Println("deferred closure", any60)
				}()
				var v77 map[string]any
				_ = v77
			}
		}
		switch x78 := err62.(type) {
		case p106_Getter:
			fmt.Println("is p106_Getter")
			_ = x78
		case p106_Err:
			fmt.Println("is p106_Err", x78)
		case nil:
			fmt.Println("nil", x78)
		default:
			fmt.Printf("other %T\n", x78)
		}
		v59.F0, v59.F0 = v59.F0, v59.F0
		ch79 := make(chan int)
		go func() {
			defer close(ch79)
			for i := 0; i < 1; i++ {
				ch79 <- (cnt65 &^ cnt65)
			}
		}()
		for x80 := range ch79 {
			fmt.Println("recv", x80)
		}
		v81 := (!(any60 == any(map[int8]uint32{59: 7, 3: 0})) && ((float64(123.456) * p106_id_float64(7.0)) > (3.0 + p106_id_float64(float64(-0.5)))))
		_ = v81
	})
	p106_run("t4", func() {
		var v82 uint = (0 - (10 &^ (0 - p106_id_uint(7))))
		_ = v82
		var v83 int32 = (((100 * p106_id_int32(0)) | 0) + func() (r rune) {
			for _, c := range fmt.Sprintf("%#v", map[int]int64{17: (-9223372036854775807), 10: (-2)}) {
				r += c
			}
			return
		}())
		_ = v83
		v84 := (v82 << ((-1) ^ ((-17) * p106_id_int(2))))
		_ = v84
		v85 := p106_SumSetter(nil)
		_ = v85
		var v86 p106_N0
		_ = v86
		var any87 any = any(int8(127))
		_ = any87
		ok88 := false
		_ = ok88
		var err89 error
		_ = err89
		for range "" {
		}
		ch90 := make(chan string)
		go func() {
			defer close(ch90)
			for i := 0; i < 1; i++ {
				ch90 <- ("" + "x\x00y")
			}
		}()
		for x91 := range ch90 {
			fmt.Println("recv", x91)
		}
		v92 := string(rune(func() int32 {
			if (any87 == any87) {
				return v83
			}
			return v83
		}()))
		_ = v92
		var v93 int16
		_ = v93
		var wg95 sync.WaitGroup
		var mu96 sync.Mutex
		acc97 := 0
		for i := 0; i < 1; i++ {
			wg95.Add(1)
			go func(k int) {
				defer wg95.Done()
				mu96.Lock()
				acc97 += k * k
				mu96.Unlock()
			}(i)
		}
		wg95.Wait()
		fmt.Println("acc", acc97)
		ok88, ok88 = ok88, ok88
		any87 = any((7 + p106_id_uint8(1)))
		fmt.Printf("%x %T\n", v86, err89)
	})
}

// seed 107
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p107_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p107_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p107_N0 int64
func (n p107_N0) Get() int { return int(n) * 7 }
func (n *p107_N0) Inc(d int) { *n += p107_N0(d) }
func (n p107_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p107_Err struct { Code int; Msg string }
func (e p107_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p107_S0 struct {
	F0 int
	F1 int32
	p107_N0
}
func (s p107_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p107_N0) }
func (s *p107_S0) Set(v int) { s.F0 = int(v) }
type p107_S1 struct {
	F0 map[string]uint8
	F1 int64
	p107_N0
}
func (s p107_S1) Sum() int { return len(s.F0) + int(s.F1) + int(s.p107_N0) }
func (s *p107_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p107_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p107_S2 struct {
	F0 uint8
	*p107_S0
}
func (s p107_S2) Sum() int { return int(s.F0) }
func (s *p107_S2) Set(v int) { s.F0 = uint8(v) }
func (s p107_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p107_Getter interface { Get() int }
type p107_Summer interface { Sum() int }
type p107_SumSetter interface {
	p107_Summer
	Set(int)
}
func p107_f0(a0 uint64) uint64 {
	var v1 p107_Getter = p107_Getter(p107_S0{F0: 10, F1: 11, p107_N0: p107_N0((-2))})
	_ = v1
	v2 := strconv.Quote(strconv.Itoa(strings.Count("12", "")))
	_ = v2
	return (((a0 - a0) - (a0 * 1)) + (0 - (a0 ^ a0)))
}
func p107_f1(a0 uint64, a1 int) p107_Summer {
	v3 := [2]p107_N0{}
	_ = v3
	return p107_Summer(p107_S2{F0: 0, p107_S0: &p107_S0{F0: 9223372036854775806, F1: 3, p107_N0: p107_N0(3)}})
}
func p107_f2(a0 int, a1 int32) [4]int64 {
	v4 := func() int64 {
		if false {
			return (int64(p107_id_uint8(254)) & (^p107_id_int64((-2))))
		}
		return 0
	}()
	_ = v4
	return [4]int64{v4, v4}
}
func p107_f3(a0 p107_N0, a1 int, a2 uint32) int8 {
	var v5 float32 = -2.25
	_ = v5
	var v6 int
	_ = v6
	var v7 bool
	_ = v7
	return 2
}
func p107_g0(a0 int) {
	defer fmt.Println("deferred arg", a0)
	defer func() {
		fmt.Println("deferred closure", a0)
	}()
	var v8 map[int]uint16 = make(map[int]uint16)
	_ = v8
	defer fmt.Println("deferred arg", v8)
	defer func() {
		fmt.Println("deferred closure", v8)
	}()
	var v9 p107_N0 = p107_N0(3)
	_ = v9
}
func p107_g1() (float64, error) {
	var v10 int64 = (10 | func() int64 {
		if strings.Contains("", "l") {
			return 9223372036854775807
		}
		return (5 * p107_id_int64(9223372036854775807))
	}())
	_ = v10
	v10 -= ((v10 & v10) + (v10 | v10))
	p107_g0((3 &^ (3 * p107_id_int((-1)))))
	v10 = (^(v10 * v10))
	if false {
		return float64(0), p107_Err{5, "bad"}
	}
	return (float64(p107_id_int8(3)) / (float64(1e-7) + p107_id_float64(float64(-0.5)))), nil
}
func p107_id_float64(x float64) float64 { return x }
func p107_id_int(x int) int { return x }
func p107_id_int32(x int32) int32 { return x }
func p107_id_int64(x int64) int64 { return x }
func p107_id_int8(x int8) int8 { return x }
func p107_id_p107_N0(x p107_N0) p107_N0 { return x }
func p107_id_string(x string) string { return x }
func p107_id_uint(x uint) uint { return x }
func p107_id_uint16(x uint16) uint16 { return x }
func p107_id_uint64(x uint64) uint64 { return x }
func p107_id_uint8(x uint8) uint8 { return x }
func p107_main() {
	p107_run("t0", func() {
		var v11 p107_SumSetter
		_ = v11
		var v12 p107_S2
		_ = v12
		var any13 any = any((p107_id_int(100) >> 4))
		_ = any13
		var iv14 p107_Summer = p107_Summer(v12)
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
		a20 := fn17(0)
		fmt.Println("closure", a19, a20, cnt18)
		v12.Set((p107_id_int((-1)) << 3))
		v11 = p107_SumSetter(&p107_S0{F0: 3, F1: (-7), p107_N0: p107_N0((-9223372036854775808))})
		var v21 string = string(func() []uint8 {
			if (ok15 != false) {
				return []uint8{232}
			}
			return append([]uint8(nil), 255)
		}())
		_ = v21
		cnt18 = (-5290324370584996224)
		v22, err23 := p107_g1()
		if err23 != nil {
			fmt.Println("error:", err23)
		}
		_ = v22
		if (any13 == nil) {
			ok15 = true
		}
		v12.F0 -= uint8(p107_id_uint(12293987388728736904))
	})
	p107_run("t1", func() {
		var v24 [2]int32 = [2]int32{2147483647, 2147483647}
		_ = v24
		var v25 map[string][1]int64
		_ = v25
		var any26 any = any(uint(p107_id_uint(18446744073709551615)))
		_ = any26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		v25 = v25
		var v29 map[string]int8 = make(map[string]int8)
		_ = v29
		switch x30 := err28.(type) {
		case p107_Summer:
			fmt.Println("is p107_Summer")
			_ = x30
		case error:
			fmt.Println("is error", x30)
		case nil:
			fmt.Println("nil", x30)
		default:
			fmt.Printf("other %T\n", x30)
		}
		any26 = func() any {
			if true {
				return any(p107_S0{})
			}
			return any([]float64(nil))
		}()
		switch (v29["a\tb"] | any26.(int8)) {
		case 0, (-123):
			fmt.Println("case", "x\x00y")
			fallthrough
		default:
			fmt.Println("default")
		}
		if (true && ok27) {
			panic("12")
		}
		p107_g0(9223372036854775806)
	})
	p107_run("t2", func() {
		var v31 bool = strings.HasPrefix(strings.Join(strings.Fields(fmt.Sprintf("%#v", uint8(0))), ","), "a")
		_ = v31
		v32 := func() string {
			if ((-2) >= p107_id_int8((-2))) {
				return strings.ToUpper(string([]int32(nil)))
			}
			return ("hello" + "a")
		}()
		_ = v32
		v33 := map[int8]p107_S2{}
		_ = v33
		var any34 any = any(p107_N0(3))
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		cnt38 := 0
		fn37 := func(d int) int {
			cnt38 += d
			return cnt38
		}
		a39 := fn37(1)
		a40 := fn37(-1)
		fmt.Println("closure", a39, a40, cnt38)
		switch x41 := any34.(type) {
		case p107_Summer:
			fmt.Println("is p107_Summer")
			_ = x41
		case p107_S2:
			fmt.Println("is p107_S2")
			_ = x41
		case string:
			fmt.Println("is string", x41)
		default:
			fmt.Printf("other %T\n", x41)
		}
		n44 := 0
		for range v33 {
			n44++
		}
		fmt.Println("len", n44)
		for k42 := range v33 {
			_ = k42
		}
		v32 = (fmt.Sprintf("%#v", [3]int16{3}) + string(rune(p107_id_int32(2))))
		var v45 bool
		_ = v45
	})
	p107_run("t3", func() {
		v46 := p107_S0{}
		_ = v46
		var v47 p107_N0
		_ = v47
		var v48 int64 = (-7)
		_ = v48
		var any49 any = any((-p107_id_int((-9223372036854775808))))
		_ = any49
		var iv50 p107_SumSetter = p107_SumSetter(&p107_S1{F0: map[string]uint8(nil), F1: 7, p107_N0: p107_N0(1)})
		_ = iv50
		ok51 := false
		_ = ok51
		var err52 error
		_ = err52
		any49 = any(float32(float32(1e-7)))
		v46.p107_N0 = p107_N0(12)
		switch x53 := any49.(type) {
		case []int:
			fmt.Println("is []int", x53)
		case p107_N0:
			fmt.Println("is p107_N0", x53)
		case nil:
			fmt.Println("nil", x53)
		default:
			fmt.Printf("other %T\n", x53)
		}
		switch (-1) {
		case (-2), (-1):
			for c54 := 0; ; c54-- {
				if c54 <= 0 {
					break
				}
				var v55 int8 = 126
				_ = v55
			}
			var v56 int = (-6176141371685098450)
			_ = v56
			fmt.Println("case", "日本語")
			fallthrough
		case 127, 0:
			fmt.Println("case", "\u00e9t\u00e9")
		case 126:
			ok51 = ((v47 << 34) != (v47 - v47))
			v47, v46.p107_N0 = v46.p107_N0, v47
			fmt.Println("case", "12")
		}
		switch x57 := iv50.(type) {
		case *p107_S1:
			fmt.Println("is *p107_S1", x57)
		case *p107_S0:
			fmt.Println("is *p107_S0", x57)
		default:
			fmt.Printf("other %T\n", x57)
		}
		var v58 p107_N0
		_ = v58
		_, _ = p107_g1()
	})
	p107_run("t4", func() {
		var v59 p107_S0 = p107_S0{F0: 100, F1: (-2), p107_N0: p107_N0((-9223372036854775807))}
		_ = v59
		v60 := (((p107_N0((-16)) ^ p107_id_p107_N0(p107_N0((-9223372036854775808)))) * v59.p107_N0) / func() p107_N0 {
			if strings.Contains("ab cd ef", "l") {
				return (p107_N0((-1)) & p107_id_p107_N0(p107_N0(7)))
			}
			return p107_N0(9223372036854775807)
		}())
		_ = v60
		var v61 p107_Getter = p107_Getter(func() p107_N0 {
			if (false || true) {
				return v59.p107_N0
			}
			return (v60 - p107_N0((-9223372036854775808)))
		}())
		_ = v61
		var v62 int32
		_ = v62
		var any63 any = any(p107_N0(14))
		_ = any63
		ok64 := false
		_ = ok64
		var err65 error
		_ = err65
		me66 := p107_S0.Sum
		fmt.Println("method expr", me66(v59))
		ok64 = (v61 == nil)
		switch p107_f3(p107_N0(3), (9223372036854775806 + p107_id_int(9223372036854775807)), 3) {
		case 0, 10:
			fmt.Println(v62)
			cnt68 := 0
			fn67 := func(d int) int {
				cnt68 += d
				return cnt68
			}
			a69 := fn67(1)
			a70 := fn67(1)
			fmt.Println("closure", a69, a70, cnt68)
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case 8, 127:
			fmt.Println("case", "Go")
			fallthrough
		case (-127):
			fmt.Println(v60, any63)
			fmt.Println("case", "héllo")
		}
		switch x71 := err65.(type) {
		case error:
			fmt.Println("is error", x71)
		case p107_Err:
			fmt.Println("is p107_Err", x71)
		case p107_SumSetter:
			fmt.Println("is p107_SumSetter")
			_ = x71
		case nil:
			fmt.Println("nil", x71)
		default:
			fmt.Printf("other %T\n", x71)
		}
		for range "true" {
		}
		v59.F1, v59.F1 = v59.F1, v59.F1
	})
}

// seed 108
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p108_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p108_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p108_N0 int
func (n p108_N0) Get() int { return int(n) * 7 }
func (n *p108_N0) Inc(d int) { *n += p108_N0(d) }
func (n p108_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p108_Err struct { Code int; Msg string }
func (e p108_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p108_S0 struct {
	F0 int16
	F1 uint
	p108_N0
}
func (s p108_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p108_N0) }
func (s *p108_S0) Set(v int) { s.F0 = int16(v) }
func (s p108_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p108_S1 struct {
	F0 int
	p108_S0
}
func (s p108_S1) Sum() int { return int(s.F0) }
func (s *p108_S1) Set(v int) { s.F0 = int(v) }
type p108_S2 struct {
	F0 p108_S0
}
func (s p108_S2) Sum() int { return 0 }
func (s *p108_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p108_S3 struct {
	F0 string
	F1 uint16
	*p108_S2
}
func (s p108_S3) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p108_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p108_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p108_Getter interface { Get() int }
type p108_Summer interface { Sum() int }
type p108_SumSetter interface {
	p108_Summer
	Set(int)
}
func p108_f0(a0 error, a1 bool, a2 string) int {
	return func() int {
	if (p108_S3{} == p108_S3{F0: "true", F1: 7}) {
		return func() int {
	if false {
		return (-7)
	}
	return int(p108_id_uint16(65535))
}()
	}
	return (strings.Count(a2, "l") / 2)
}()
}
func p108_g0(a0 float32) (p108_S0, error) {
	var wg2 sync.WaitGroup
	var mu3 sync.Mutex
	acc4 := 0
	for i := 0; i < 5; i++ {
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
	if (false && true) {
		return p108_S0{}, p108_Err{2, "bad"}
	}
	return p108_S0{F0: 32766, F1: 2, p108_N0: p108_N0(3)}, nil
}
func p108_g1(a0 [1]bool, a1 map[int]uint32, a2 int8) (bool, error) {
	n7 := 0
	for range a1 {
		n7++
	}
	fmt.Println("len", n7)
	for k5 := range a1 {
		_ = k5
	}
	if strings.Contains("a\tb", "l") {
		return false, p108_Err{7, "bad"}
	}
	return (len(p108_id_string("12")) >= (-p108_id_int((-9223372036854775808)))), nil
}
func p108_g2(a0 float64, a1 p108_N0, a2 uint64) (int32, error) {
	cnt9 := 0
	fn8 := func(d int) int {
		cnt9 += d
		return cnt9
	}
	a10 := fn8(1)
	a11 := fn8(-1)
	fmt.Println("closure", a10, a11, cnt9)
	cnt13 := 0
	fn12 := func(d int) int {
		cnt13 += d
		return cnt13
	}
	a14 := fn12(1)
	a15 := fn12(-3)
	fmt.Println("closure", a14, a15, cnt13)
	if (true && true) {
		return int32(0), p108_Err{9, "bad"}
	}
	return func() int32 {
	if strings.HasPrefix("ab cd ef", "a") {
		return (p108_id_int32(10) >> 36)
	}
	return func() (r rune) {
	for _, c := range "€" {
		r += c
	}
	return
}()
}(), nil
}
func p108_id_bool(x bool) bool { return x }
func p108_id_float32(x float32) float32 { return x }
func p108_id_int(x int) int { return x }
func p108_id_int32(x int32) int32 { return x }
func p108_id_int64(x int64) int64 { return x }
func p108_id_int8(x int8) int8 { return x }
func p108_id_p108_N0(x p108_N0) p108_N0 { return x }
func p108_id_string(x string) string { return x }
func p108_id_uint16(x uint16) uint16 { return x }
func p108_id_uint32(x uint32) uint32 { return x }
func p108_id_uint64(x uint64) uint64 { return x }
func p108_main() {
	p108_run("t0", func() {
		var v16 int32 = (-7)
		_ = v16
		v17 := func() int8 {
			if (float64(p108_id_int64(3)) == float64(1.5)) {
				return 2
			}
			return (+p108_id_int8(7))
		}()
		_ = v17
		var v18 int32
		_ = v18
		var v19 uint64 = (0 | (5 ^ p108_id_uint64(10)))
		_ = v19
		var any20 any = any(string("Go"))
		_ = any20
		var iv21 p108_Getter = p108_Getter(func() *p108_N0 { v := p108_N0(3); return &v }())
		_ = iv21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		v24, err25 := p108_g2((float64(p108_id_int((-1))) / 1e10), any20.(p108_N0), ((v19 >> 7) ^ (0 * v19)))
		if err25 != nil {
			fmt.Println("error:", err25)
		}
		_ = v24
		v26 := map[bool]p108_Summer{false: p108_Summer(&p108_S1{F0: 0, p108_S0: p108_S0{p108_N0: p108_N0(9223372036854775806)}})}
		_ = v26
		if (ok22 || strings.HasPrefix("12", "a")) {
			switch 10 {
			case 127:
				fmt.Println("case", "€")
			case 5, 3:
				delete(v26, true)
				fmt.Println("case", "")
			}
		} else {
			cnt28 := 0
			fn27 := func(d int) int {
				cnt28 += d
				return cnt28
			}
			a29 := fn27(1)
			a30 := fn27(2)
			fmt.Println("closure", a29, a30, cnt28)
		}
		ch31 := make(chan int)
		go func() {
			defer close(ch31)
			for i := 0; i < 3; i++ {
				ch31 <- (7 + p108_id_int(5))
			}
		}()
		for x32 := range ch31 {
			fmt.Println("recv", x32)
		}
		_, _ = p108_g0(0.1)
		for c33 := 2; ; c33-- {
			if c33 <= 0 {
				break
			}
			v34 := float64(float32(p108_id_uint32(3)))
			_ = v34
			for c35 := 2; ; c35-- {
				if c35 <= 0 {
					break
				}
				if true {
					panic("Go")
				}
				delete(v26, true)
			}
		}
		switch x36 := any20.(type) {
		case int:
			fmt.Println("is int", x36)
		default:
			fmt.Printf("other %T\n", x36)
		}
		for i37 := 0; i37 < 3; i37++ {
			var v38 p108_N0 = p108_N0((-1))
			_ = v38
			fmt.Println(v24, ok22)
		}
		n41 := 0
		for range v26 {
			n41++
		}
		fmt.Println("len", n41)
		for k39 := range v26 {
			_ = k39
		}
		fmt.Println(any20)
		delete(v26, false)
	})
	p108_run("t1", func() {
		v42 := func() map[string]bool {
			if strings.HasPrefix("Go", "a") {
				return func() map[string]bool {
			if (p108_S3{F0: "日本語", F1: 12700, p108_S2: &p108_S2{F0: p108_S0{F0: (-2), F1: 18446744073709551615, p108_N0: p108_N0(9223372036854775807)}}} == p108_S3{p108_S2: &p108_S2{F0: p108_S0{F1: 5}}}) {
				return map[string]bool{}
			}
			return map[string]bool{"a\tb": true, "日本語": true}
		}()
			}
			return map[string]bool{"日本語": true, "héllo": false}
		}()
		_ = v42
		var v43 int = (-2)
		_ = v43
		var v44 [4]int8 = [4]int8{(-128), 126}
		_ = v44
		v45 := func() map[int8]p108_N0 {
			if (v42 == nil) {
				return map[int8]p108_N0{3: p108_N0(2), 11: p108_N0(9223372036854775807)}
			}
			return map[int8]p108_N0(nil)
		}()
		_ = v45
		var v46 [2]int
		_ = v46
		var any47 any = any((^p108_id_uint32(1)))
		_ = any47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		switch (p108_id_int8((-7)) << (9223372036854775806 * p108_id_int((-9223372036854775808)))) {
		case 0, 7:
			delete(v42, "ab cd ef")
			fmt.Println("case", "a\tb")
			fallthrough
		case (-7), (-2):
			v50 := (((1e10 - p108_id_float32(0.1)) / (float32(3.0) + p108_id_float32(float32(123.456)))) + float32(-0.5))
			_ = v50
			if !ok48 {
				panic(-3)
			}
			fmt.Println("case", "日本語")
			fallthrough
		case 1:
			fmt.Println("case", "\xff\xfe")
		default:
			fmt.Println("default")
		}
		v44 = [4]int8{127}
		for k51, e52 := range v44 {
			_, _ = k51, e52
			v43 ^= func() int {
				if (p108_N0((-7)) <= p108_id_p108_N0(p108_N0(9223372036854775806))) {
					return (k51 * v43)
				}
				return v46[k51]
			}()
			v42 = v42
		}
		cnt54 := 0
		fn53 := func(d int) int {
			cnt54 += d
			return cnt54
		}
		a55 := fn53(1)
		a56 := fn53(2)
		fmt.Println("closure", a55, a56, cnt54)
	})
}

// seed 109
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p109_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p109_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p109_N0 int32
func (n p109_N0) Get() int { return int(n) * 8 }
func (n *p109_N0) Inc(d int) { *n += p109_N0(d) }
func (n p109_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p109_N1 string
func (n p109_N1) Get() int { return len(n) * 9 }
func (n *p109_N1) Inc(d int) { *n += p109_N1(fmt.Sprint(d)) }
func (n p109_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p109_Err struct { Code int; Msg string }
func (e p109_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p109_S0 struct {
	F0 float64
}
func (s p109_S0) Sum() int { return 0 }
func (s *p109_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p109_S1 struct {
	F0 uint16
	F1 p109_N1
	F2 uint
}
func (s p109_S1) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p109_S1) Set(v int) { s.F0 = uint16(v) }
type p109_Getter interface { Get() int }
type p109_Summer interface { Sum() int }
type p109_SumSetter interface {
	p109_Summer
	Set(int)
}
func p109_f0() p109_N0 {
	var v1 p109_S0 = p109_S0{}
	_ = v1
	var v2 []map[string]int64
	_ = v2
	return ((^p109_N0(p109_id_int(2))) / func() p109_N0 {
	if (v1 == p109_S0{F0: float64(7.0)}) {
		return (p109_N0(5) / p109_id_p109_N0(p109_N0(9)))
	}
	return (p109_N0(1) - p109_id_p109_N0(p109_N0((-1969709617))))
}())
}
func p109_f1(a0 [1]int, a1 p109_S0, a2 [2]uint) uint {
	return uint(p109_id_int16(100))
}
func p109_f2(a0 string) []int {
	v3 := func() [][1]uint16 {
		if func() bool {
		if (3206349602442933066 >= p109_id_int((-9223372036854775808))) {
			return false
		}
		return ("Go" > p109_id_string("a\tb"))
	}() {
			return [][1]uint16{}
		}
		return func() [][1]uint16 {
		if (false != p109_id_bool(true)) {
			return [][1]uint16{[1]uint16{1}}
		}
		return [][1]uint16(nil)
	}()
	}()
	_ = v3
	return []int{1, 2}
}
func p109_g0(a0 p109_S1) (uint64, error) {
	for range "€" {
	}
	fmt.Println(a0, a0)
	if strings.HasPrefix(`raw\n`, "a") {
		return uint64(0), p109_Err{5, "bad"}
	}
	return func() uint64 {
	if false {
		return (0 + p109_id_uint64(0))
	}
	return 0
}(), nil
}
func p109_id_bool(x bool) bool { return x }
func p109_id_float64(x float64) float64 { return x }
func p109_id_int(x int) int { return x }
func p109_id_int16(x int16) int16 { return x }
func p109_id_int32(x int32) int32 { return x }
func p109_id_int64(x int64) int64 { return x }
func p109_id_int8(x int8) int8 { return x }
func p109_id_p109_N0(x p109_N0) p109_N0 { return x }
func p109_id_string(x string) string { return x }
func p109_id_uint16(x uint16) uint16 { return x }
func p109_id_uint64(x uint64) uint64 { return x }
func p109_id_uint8(x uint8) uint8 { return x }
func p109_main() {
	p109_run("t0", func() {
		v4 := make(map[string]p109_S0)
		_ = v4
		var v5 int
		_ = v5
		var v6 [4]uint16
		_ = v6
		var any7 any = any(uint8(10))
		_ = any7
		var iv8 p109_Getter = p109_Getter(nil)
		_ = iv8
		ok9 := false
		_ = ok9
		var err10 error
		_ = err10
		cnt12 := 0
		fn11 := func(d int) int {
			cnt12 += d
			return cnt12
		}
		a13 := fn11(1)
		a14 := fn11(-1)
		fmt.Println("closure", a13, a14, cnt12)
		var v15 string
		_ = v15
		cnt17 := 0
		fn16 := func(d int) int {
			cnt17 += d
			return cnt17
		}
		a18 := fn16(1)
		a19 := fn16(-1)
		fmt.Println("closure", a18, a19, cnt17)
		switch func() int8 {
			if (ok9 || ok9) {
				return ((-1) &^ p109_id_int8(2))
			}
			return func() int8 { v, _ := any7.(int8); return v }()
		}() {
		case 10:
			var v20 p109_S0 = p109_S0{F0: float64(123.456)}
			_ = v20
			defer fmt.Println("deferred arg", cnt17)
			defer func() {
				fmt.Println("deferred closure", cnt17)
			}()
			fmt.Println("case", "-3")
		case 12:
			fmt.Println("case", "Go")
		case 126, 100:
			fmt.Println("case", "12")
		}
		cnt22 := 0
		fn21 := func(d int) int {
			cnt22 += d
			return cnt22
		}
		a23 := fn21(1)
		a24 := fn21(3)
		fmt.Println("closure", a23, a24, cnt22)
		defer fmt.Println("deferred arg", err10)
		defer func() {
			fmt.Println("deferred closure", err10)
		}()
		fmt.Println(v5, v6)
		var v25 int16
		_ = v25
		L26:
		for c27 := 1; ; c27-- {
			if c27 <= 0 {
				break
			}
			delete(v4, "日本語")
			ok9 = (18446744073709551615 > p109_id_uint64(0))
			cnt17 = (cnt17 ^ (c27 >> 54))
			if false {
				continue L26
			}
		}
	})
	p109_run("t1", func() {
		v28 := []p109_S1{p109_S1{F0: 65535, F1: p109_N1(""), F2: 10730510235728854023}, p109_S1{F0: 100, F1: p109_N1("a"), F2: 2}, p109_S1{F0: 10, F1: p109_N1("a")}}
		_ = v28
		v29 := p109_Summer(p109_S1{F0: 5233, F1: p109_N1("true"), F2: 0})
		_ = v29
		var any30 any = any((p109_N0((-2147483648)) - p109_id_p109_N0(p109_N0((-2147483647)))))
		_ = any30
		var iv31 p109_Getter = p109_Getter(func() *p109_N1 { v := p109_N1("日本語"); return &v }())
		_ = iv31
		ok32 := false
		_ = ok32
		var err33 error
		_ = err33
		if (ok32 || ok32) {
			ok32 = (!true == any30.(bool))
		} else {
			for i34 := 0; i34 < 4; i34++ {
				cnt36 := 0
				fn35 := func(d int) int {
					cnt36 += d
					return cnt36
				}
				a37 := fn35(1)
				a38 := fn35(1)
				fmt.Println("closure", a37, a38, cnt36)
			}
			_, _ = p109_g0(func() p109_S1 { v, _ := any30.(p109_S1); return v }())
		}
		v39 := p109_Getter(func() *p109_N0 { v := p109_N0(2147483647); return &v }())
		_ = v39
		switch int8(p109_id_int32(2)) {
		case (-2), 0:
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
	})
	p109_run("t2", func() {
		v40 := (func() int {
			if !false {
				return 0
			}
			return len([]int{9223372036854775806, 7, 100, 9223372036854775807})
		}() >> (255 + (5 | p109_id_uint8(254))))
		_ = v40
		v41 := make(map[int]int)
		_ = v41
		var v42 int64 = (-1)
		_ = v42
		var v43 p109_S1
		_ = v43
		var any44 any = any(p109_S0{})
		_ = any44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		v41[(-9223372036854775808)] *= (+v43.Sum())
		cnt48 := 0
		fn47 := func(d int) int {
			cnt48 += d
			return cnt48
		}
		a49 := fn47(1)
		a50 := fn47(-1)
		fmt.Println("closure", a49, a50, cnt48)
		var v51 map[int8]p109_N1 = make(map[int8]p109_N1)
		_ = v51
		fmt.Printf("%T\n", v43)
		v43 = any44.(p109_S1)
		v52 := (p109_N1("ab cd ef") + p109_N1(strconv.Itoa(v40)))
		_ = v52
		for c53 := 1; ; c53-- {
			if c53 <= 0 {
				break
			}
			var v54 string = "-3"
			_ = v54
			v40 >>= 7
			err46 = error(p109_Err{Code: 10, Msg: "€"})
		}
		fmt.Println(cnt48)
		cnt56 := 0
		fn55 := func(d int) int {
			cnt56 += d
			return cnt56
		}
		a57 := fn55(1)
		a58 := fn55(-3)
		fmt.Println("closure", a57, a58, cnt56)
	})
	p109_run("t3", func() {
		var v59 int
		_ = v59
		v60 := int32(p109_id_uint16(2499))
		_ = v60
		var v61 p109_N0 = p109_N0((v60 * v60))
		_ = v61
		v62 := func() bool {
			if (strings.Contains("a", "l") && false) {
				return strings.HasPrefix(("héllo" + "hello"), "a")
			}
			return strings.HasPrefix(string([]int32{v60}), "a")
		}()
		_ = v62
		var any63 any = any(string(rune(v60)))
		_ = any63
		ok64 := false
		_ = ok64
		var err65 error
		_ = err65
		switch x66 := err65.(type) {
		case p109_SumSetter:
			fmt.Println("is p109_SumSetter", x66)
		case nil:
			fmt.Println("nil", x66)
		default:
			fmt.Printf("other %T\n", x66)
		}
		switch x67 := any63.(type) {
		case p109_Err:
			fmt.Println("is p109_Err", x67)
		case float64:
			fmt.Println("is float64", x67)
		case p109_N1:
			fmt.Println("is p109_N1", x67)
		case nil:
			fmt.Println("nil", x67)
		default:
			fmt.Printf("other %T\n", x67)
		}
		fmt.Println(v59)
		_, _ = p109_g0(p109_S1{F2: 3})
		if v62 {
			_, _ = p109_g0(p109_S1{F0: 0, F1: p109_N1("héllo")})
			if (any63.(bool) && true) {
				v68, err69 := p109_g0(p109_S1{F0: 100, F2: 0})
				if err69 != nil {
					fmt.Println("error:", err69)
				}
				_ = v68
			}
		}
		v70 := v61.Get()
		_ = v70
		fmt.Printf("%+v\n", v70)
		cnt72 := 0
		fn71 := func(d int) int {
			cnt72 += d
			return cnt72
		}
		a73 := fn71(1)
		a74 := fn71(2)
		fmt.Println("closure", a73, a74, cnt72)
	})
}

// seed 110
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p110_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p110_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p110_N0 int64
func (n p110_N0) Get() int { return int(n) * 4 }
func (n *p110_N0) Inc(d int) { *n += p110_N0(d) }
func (n p110_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p110_N1 string
func (n p110_N1) Get() int { return len(n) * 8 }
func (n *p110_N1) Inc(d int) { *n += p110_N1(fmt.Sprint(d)) }
func (n p110_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p110_Err struct { Code int; Msg string }
func (e p110_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p110_S0 struct {
	F0 []int
	F1 p110_N0
	p110_N0
}
func (s p110_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p110_N0) }
func (s *p110_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p110_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p110_S1 struct {
	F0 int
	F1 uint16
	F2 string
	p110_N0
}
func (s p110_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p110_S1) Set(v int) { s.F0 = int(v) }
type p110_S2 struct {
	F0 [4]int64
	F1 int
	F2 p110_N0
	p110_N0
}
func (s p110_S2) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p110_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p110_S3 struct {
	F0 uint64
	F1 uint32
}
func (s p110_S3) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p110_S3) Set(v int) { s.F0 = uint64(v) }
func (s p110_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p110_Getter interface { Get() int }
type p110_Summer interface { Sum() int }
type p110_SumSetter interface {
	p110_Summer
	Set(int)
}
func p110_f0(a0 bool) float64 {
	v1 := (((float32(-2.25) + p110_id_float32(float32(0.0))) + float32(-2.25)) * ((0.0 - p110_id_float32(float32(0.0))) * (0.0 + p110_id_float32(float32(1.5)))))
	_ = v1
	v2 := len(append([]int{10, 5, 100, 9223372036854775807}, 2))
	_ = v2
	v3 := ((fmt.Sprintf("%v|%+v", float32(123.456), float32(123.456)) + ("a\tb" + "日本語")) + func() string {
		if !a0 {
			return ("Go" + "€")
		}
		return string(rune(p110_id_int32(1)))
	}())
	_ = v3
	return ((-(float64(0.1) + p110_id_float64(float64(0.1)))) - float64(0.0))
}
func p110_f1() map[bool]bool {
	v4 := int16((((-1660134103) ^ p110_id_int32(0)) * ((-2) &^ p110_id_int32(7))))
	_ = v4
	return map[bool]bool{true: true}
}
func p110_f2(a0 p110_Getter) float64 {
	return (0.0 + p110_id_float64(float64(-2.25)))
}
func p110_g0(a0 int, a1 int8, a2 p110_S1) (p110_S2, error) {
	if strings.HasPrefix("ab cd ef", "a") {
		panic(true)
	}
	if strings.Contains("Go", "l") {
		return p110_S2{}, p110_Err{6, "bad"}
	}
	return p110_S2{F0: [4]int64{}, F2: p110_N0(2), p110_N0: p110_N0((-9223372036854775808))}, nil
}
func p110_g1(a0 int, a1 error) {
	v5 := p110_N0((0 - uint8(p110_id_int16(7))))
	_ = v5
	fmt.Print(v5, "\n")
}
func p110_id_float32(x float32) float32 { return x }
func p110_id_float64(x float64) float64 { return x }
func p110_id_int(x int) int { return x }
func p110_id_int16(x int16) int16 { return x }
func p110_id_int32(x int32) int32 { return x }
func p110_id_int8(x int8) int8 { return x }
func p110_id_string(x string) string { return x }
func p110_id_uint(x uint) uint { return x }
func p110_id_uint16(x uint16) uint16 { return x }
func p110_id_uint32(x uint32) uint32 { return x }
func p110_id_uint8(x uint8) uint8 { return x }
func p110_main() {
	p110_run("t0", func() {
		var v6 int16 = 3
		_ = v6
		var v7 float64 = (p110_f0(true) - float64(int(p110_id_uint16(100))))
		_ = v7
		v8 := p110_N1(fmt.Sprintf("%#v", bool(true)))
		_ = v8
		var v9 int
		_ = v9
		var v10 any = any(int32((-7)))
		_ = v10
		var any11 any = any(p110_S2{F0: [4]int64{3, 11, 11}, F2: p110_N0(2), p110_N0: p110_N0(1810754417139259219)})
		_ = any11
		var iv12 p110_Getter = p110_Getter(func() *p110_N1 { v := p110_N1("true"); return &v }())
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		v15 := [1]p110_S3{p110_S3{}}
		_ = v15
		L16:
		for i17 := 0; i17 < 2; i17++ {
			switch x18 := iv12.(type) {
			case p110_N1:
				fmt.Println("is p110_N1", x18)
			case *p110_N1:
				fmt.Println("is *p110_N1")
				_ = x18
			case p110_N0:
				fmt.Println("is p110_N0", x18)
			case error:
				fmt.Println("is error", x18)
			case nil:
				fmt.Println("nil", x18)
			default:
				fmt.Printf("other %T\n", x18)
			}
			var v19 map[int][]string = map[int][]string{(-8206589677690128456): make([]string, 1, 2), 9223372036854775807: []string{""}, 100: []string{"x\x00y", "a", "\xff\xfe", "\xff\xfe"}}
			_ = v19
			if false {
				continue L16
			}
		}
	})
	p110_run("t1", func() {
		var v20 uint = 2
		_ = v20
		v21 := map[string]p110_S3{}
		_ = v21
		v22 := uint8(((100 / p110_id_int32(5)) + (100 * p110_id_int32((-2147483647)))))
		_ = v22
		var v23 map[string]float64
		_ = v23
		var v24 p110_S2
		_ = v24
		var any25 any = any(v23["ab cd ef"])
		_ = any25
		var iv26 p110_Summer = p110_Summer(&p110_S3{F0: 5})
		_ = iv26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		v29, ok30 := v21[`raw\n`]
		fmt.Println("comma-ok", ok30)
		_ = v29
		fmt.Println(v21, v24, v22)
		var v31 int = (-6857651079827847181)
		_ = v31
		ch32 := make(chan int)
		go func() {
			defer close(ch32)
			for i := 0; i < 3; i++ {
				ch32 <- 9223372036854775807
			}
		}()
		for x33 := range ch32 {
			fmt.Println("recv", x33)
		}
		switch "" {
		case "-3":
			fmt.Println("case", "true")
		case "a\tb":
			fmt.Println("case", "ab cd ef")
			fallthrough
		case "\u00e9t\u00e9":
			if false {
				panic(errors.New(`raw\n`))
			}
			v21 = map[string]p110_S3{}
			fmt.Println("case", "\u00e9t\u00e9")
		case "12":
			v29.F1 *= (uint32(p110_id_int32((-7))) + (-p110_id_uint32(3)))
			v29.F1 = func() uint32 { v, _ := any25.(uint32); return v }()
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
		v34 := func() uint8 {
			if (any25 == any(p110_N0(100))) {
				return (+(v22 % 1))
			}
			return uint8(uint8(p110_id_uint16(3)))
		}()
		_ = v34
		ok27 = (ok27 && (false && false))
		switch x35 := err28.(type) {
		case p110_Getter:
			fmt.Println("is p110_Getter")
			_ = x35
		case nil:
			fmt.Println("nil", x35)
		default:
			fmt.Printf("other %T\n", x35)
		}
		v29.F1, v29.F1 = v29.F1, v29.F1
	})
	p110_run("t2", func() {
		var v36 [4]int
		_ = v36
		var v37 string = `raw\n`
		_ = v37
		v38 := strings.HasPrefix("日本語", "a")
		_ = v38
		var any39 any = any(uint8(p110_id_uint8(10)))
		_ = any39
		var iv40 p110_SumSetter = p110_SumSetter(&p110_S2{F0: [4]int64{3, 9223372036854775806, 7102168783519857499, 8}, F1: 3449869472148033025, F2: p110_N0((-7))})
		_ = iv40
		ok41 := false
		_ = ok41
		var err42 error
		_ = err42
		v37 += string(rune(p110_id_int32((-1))))
		cnt44 := 0
		fn43 := func(d int) int {
			cnt44 += d
			return cnt44
		}
		a45 := fn43(1)
		a46 := fn43(-3)
		fmt.Println("closure", a45, a46, cnt44)
		for i47 := 0; i47 < 1; i47++ {
		}
		fmt.Printf("%T %10s| %v\n", any39, v37, any39)
		fmt.Println(float64(int(p110_id_uint32(0))))
		switch x48 := err42.(type) {
		case p110_Err:
			fmt.Println("is p110_Err", x48)
		case error:
			fmt.Println("is error", x48)
		default:
			fmt.Printf("other %T\n", x48)
		}
	})
	p110_run("t3", func() {
		var v49 string
		_ = v49
		var v50 float64 = (0.0 * ((-0.5 + p110_id_float64(-2.25)) / (1.5 * p110_id_float64(1e-7))))
		_ = v50
		var v51 []p110_Summer
		_ = v51
		v52 := func() p110_S1 {
			if !strings.Contains(v49, "l") {
				return p110_S1{F0: 0, F1: 0, F2: "\xff\xfe", p110_N0: p110_N0(1)}
			}
			return func() p110_S1 {
			if (v51 != nil) {
				return p110_S1{F0: 7, F1: 3, F2: "12", p110_N0: p110_N0(10)}
			}
			return p110_S1{}
		}()
		}()
		_ = v52
		var any53 any = any(p110_S3{F1: 2})
		_ = any53
		var iv54 p110_SumSetter = p110_SumSetter(&p110_S0{F1: p110_N0((-7)), p110_N0: p110_N0(3)})
		_ = iv54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		switch p110_id_string("hello")[3:] {
		case "日本語":
			v51 = append(v51, p110_Summer(&p110_S3{F0: 2}))
			fmt.Println("len/cap", len(v51), cap(v51))
			if func() bool { v, _ := any53.(bool); return v }() {
				panic(`raw\n`)
			}
			fmt.Println("case", `raw\n`)
			fallthrough
		case "a":
			fmt.Println("case", "Go")
			fallthrough
		default:
			fmt.Println("default")
		}
		if ok55 {
			_, _ = p110_g0((-7), func() int8 {
				if (0 != p110_id_int(15)) {
					return (100 & p110_id_int8((-2)))
				}
				return any53.(int8)
			}(), v52)
			v57 := p110_S2{F1: 0, F2: p110_N0((-9223372036854775808)), p110_N0: p110_N0(3)}
			_ = v57
			if true {
				panic(p110_Err{9, "\u00e9t\u00e9"})
			}
		} else {
			cnt59 := 0
			fn58 := func(d int) int {
				cnt59 += d
				return cnt59
			}
			a60 := fn58(1)
			a61 := fn58(-2)
			fmt.Println("closure", a60, a61, cnt59)
			v52 = p110_S1{F0: 9223372036854775806, F1: 0, F2: "a", p110_N0: p110_N0((-6255868907290242926))}
		}
		switch (+p110_id_int(9223372036854775806)) {
		case 7, 100:
			L62:
			for i63 := 0; i63 < 0; i63++ {
				v64, err65 := p110_g0(((i63 - 10) ^ (i63 & i63)), (p110_id_int8(3) << (^p110_id_uint(1))), p110_S1{})
				if err65 != nil {
					fmt.Println("error:", err65)
				}
				_ = v64
				if false {
					continue L62
				}
			}
			fmt.Println("case", `raw\n`)
		case 9223372036854775807:
			v52.Set((-1))
			fmt.Println("case", "hello")
		case 2:
			cnt67 := 0
			fn66 := func(d int) int {
				cnt67 += d
				return cnt67
			}
			a68 := fn66(1)
			a69 := fn66(0)
			fmt.Println("closure", a68, a69, cnt67)
			v52.p110_N0 = p110_N0((15 % p110_id_uint32(10)))
			fmt.Println("case", "Go")
		case (-52708487997283777), (-9223372036854775808):
			fmt.Println("case", "€")
		default:
			fmt.Println("default")
		}
		v51 = []p110_Summer{p110_Summer(nil), p110_Summer(p110_S2{F2: p110_N0(3), p110_N0: p110_N0(7)}), p110_Summer(&p110_S2{})}
		var v70 p110_N0 = p110_N0(2)
		_ = v70
		v52.F1 -= (18 % (0 - p110_id_uint16(8291)))
		cnt72 := 0
		fn71 := func(d int) int {
			cnt72 += d
			return cnt72
		}
		a73 := fn71(1)
		a74 := fn71(0)
		fmt.Println("closure", a73, a74, cnt72)
		L75:
		for k76, e77 := range v51 {
			_, _ = k76, e77
			var v78 []int16 = []int16{7, (-3150), (-2), 7}
			_ = v78
			v70.Inc(v52.Sum())
			var v79 int32 = 3
			_ = v79
			if true {
				continue L75
			}
		}
		L80:
		for i81 := 0; i81 < 2; i81++ {
			if (any53.(bool) || (v49 > v49)) {
				me82 := p110_S1.Sum
				fmt.Println("method expr", me82(v52))
				mv83 := v52.Sum
				fmt.Println("method value", mv83())
				v52.Set(100)
			} else {
				v84 := (func() int8 {
					if func() bool { v, _ := any53.(bool); return v }() {
						return (-4)
					}
					return 10
				}() % (-2))
				_ = v84
			}
			if ok55 {
				any53 = any(int(3))
				iv54.Set(i81)
				fmt.Println("sum", iv54.Sum())
			} else {
				fmt.Println(v70)
				var v85 uint
				_ = v85
			}
			v49 = strconv.Quote(v52.F2)
			if true {
				continue L80
			}
		}
	})
	p110_run("t4", func() {
		v86 := make([]p110_S0, 4, 6)
		_ = v86
		var v87 string = ""
		_ = v87
		v88 := (func() string {
			if (true && true) {
				return string(rune(p110_id_int32((-1))))
			}
			return string([]uint8{0})
		}() + string([]int32{1, 2, 0, 0}))
		_ = v88
		var any89 any = any(float64(0.1))
		_ = any89
		var iv90 p110_Getter = p110_Getter(func() p110_S1 { v, _ := any89.(p110_S1); return v }())
		_ = iv90
		ok91 := false
		_ = ok91
		var err92 error
		_ = err92
		ok91 = (any89 == nil)
		ok91 = func() bool {
			if (iv90 != nil) {
				return !ok91
			}
			return true
		}()
		v88 = func() string { v, _ := any89.(string); return v }()
		fmt.Println(err92)
		fmt.Printf("%T %x %T\n", v86, v88, any89)
		fmt.Println(err92, v88, ok91)
		fmt.Println(uint16(0))
	})
}

func main() {
	p101_main()
	p102_main()
	p103_main()
	p104_main()
	p105_main()
	p106_main()
	p107_main()
	p108_main()
	p109_main()
	p110_main()
}
