// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 231 to 240), run one after another.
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

// seed 231
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p231_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p231_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p231_N0 int32
func (n p231_N0) Get() int { return int(n) * 7 }
func (n *p231_N0) Inc(d int) { *n += p231_N0(d) }
func (n p231_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p231_Err struct { Code int; Msg string }
func (e p231_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p231_S0 struct {
	F0 uint64
	F1 string
	F2 [3]int
	p231_N0
}
func (s p231_S0) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p231_S0) Set(v int) { s.F0 = uint64(v) }
func (s p231_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p231_S1 struct {
	F0 int16
	p231_S0
}
func (s p231_S1) Sum() int { return int(s.F0) }
func (s *p231_S1) Set(v int) { s.F0 = int16(v) }
func (s p231_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p231_S2 struct {
	F0 int16
	F1 float32
	p231_N0
}
func (s p231_S2) Sum() int { return int(s.F0) + int(s.p231_N0) }
func (s *p231_S2) Set(v int) { s.F0 = int16(v) }
type p231_Getter interface { Get() int }
type p231_Summer interface { Sum() int }
type p231_SumSetter interface {
	p231_Summer
	Set(int)
}
func p231_f0(a0 bool, a1 string) p231_N0 {
	return (func() p231_N0 {
	if strings.HasPrefix(a1, "a") {
		return (p231_N0((-2)) & p231_id_p231_N0(p231_N0(0)))
	}
	return p231_N0(5)
}() >> ((0 &^ p231_id_uint8(0)) - 100))
}
func p231_f1(a0 uint64, a1 string) int16 {
	return (-(2 | p231_id_int16(32767)))
}
func p231_f2(a0 p231_S0) p231_S0 {
	return p231_S0{F0: 18446744073709551614, p231_N0: p231_N0(7)}
}
func p231_g0(a0 map[string]string) {
	var wg2 sync.WaitGroup
	var mu3 sync.Mutex
	acc4 := 0
	for i := 0; i < 1; i++ {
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
	a0 = map[string]string{"-3": "true"}
	cnt6 := 0
	fn5 := func(d int) int {
		cnt6 += d
		return cnt6
	}
	a7 := fn5(1)
	a8 := fn5(-3)
	fmt.Println("closure", a7, a8, cnt6)
	switch ((2 - p231_id_int8(10)) * 127) {
	case (-7):
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Println("case", "hello")
	case 5, (-1):
		fmt.Println("case", "hello")
	case 7:
		fmt.Println("case", "")
	default:
		fmt.Println("default")
	}
}
func p231_g1(a0 map[uint16]float32) (bool, error) {
	fmt.Println(func() map[int8]bool {
		if (true && true) {
			return map[int8]bool{3: true, (-2): false, 1: false}
		}
		return map[int8]bool{0: true, 5: true, (-7): false}
	}())
	if false {
		a0[1] = (123.456 - float32(p231_id_float64(0.0)))
		a0[100]--
	} else {
		v9 := int(p231_id_int16(32766))
		_ = v9
		if (true && true) {
			panic(p231_Err{4, "€"})
		}
	}
	delete(a0, 0)
	var v10 bool
	_ = v10
	if ((-2) > p231_id_int8((-128))) {
		return false, p231_Err{4, "bad"}
	}
	return ((false && false) && (p231_S2{F0: 1, F1: float32(1.5), p231_N0: p231_N0(5)} != p231_S2{F0: (-32767)})), nil
}
func p231_g2() (p231_SumSetter, error) {
	cnt12 := 0
	fn11 := func(d int) int {
		cnt12 += d
		return cnt12
	}
	a13 := fn11(1)
	a14 := fn11(2)
	fmt.Println("closure", a13, a14, cnt12)
	fmt.Println(cnt12, cnt12, cnt12)
	switch "ab cd ef" {
	case "true":
		cnt12 = 1
		fmt.Println("case", "\xff\xfe")
	}
	cnt12 = int((p231_id_int64(7) << 4))
	if strings.HasPrefix("ab cd ef", "a") {
		return nil, p231_Err{7, "bad"}
	}
	return p231_SumSetter(&p231_S0{F0: 20, F1: "€", F2: [3]int{}, p231_N0: p231_N0((-1))}), nil
}
func p231_id_float32(x float32) float32 { return x }
func p231_id_float64(x float64) float64 { return x }
func p231_id_int(x int) int { return x }
func p231_id_int16(x int16) int16 { return x }
func p231_id_int64(x int64) int64 { return x }
func p231_id_int8(x int8) int8 { return x }
func p231_id_p231_N0(x p231_N0) p231_N0 { return x }
func p231_id_uint16(x uint16) uint16 { return x }
func p231_id_uint32(x uint32) uint32 { return x }
func p231_id_uint64(x uint64) uint64 { return x }
func p231_id_uint8(x uint8) uint8 { return x }
func p231_main() {
	p231_run("t0", func() {
		var v15 p231_Summer = func() p231_Summer {
			if strings.Contains(string([]uint8(nil)), "l") {
				return p231_Summer(p231_S2{p231_N0: p231_N0(2147483646)})
			}
			return func() p231_Summer {
			if strings.HasPrefix("€", "a") {
				return p231_Summer(&p231_S2{F0: 1, F1: float32(1e-7)})
			}
			return p231_Summer(p231_S1{F0: 19, p231_S0: p231_S0{F1: "\u00e9t\u00e9", p231_N0: p231_N0(7)}})
		}()
		}()
		_ = v15
		var v16 map[uint16][1]uint
		_ = v16
		var v17 int16 = 3
		_ = v17
		var any18 any = any((^p231_id_p231_N0(p231_N0(3))))
		_ = any18
		var iv19 p231_SumSetter = p231_SumSetter(&p231_S0{F0: 10437017355530712501, F1: "a", p231_N0: p231_N0((-2147483648))})
		_ = iv19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		switch (strings.Count("hello", "l") + int(p231_id_int64(19))) {
		case 1:
			delete(v16, 65534)
			fmt.Println("case", "ab cd ef")
			fallthrough
		case (-9223372036854775808):
			_, _ = p231_g2()
			fmt.Println("case", "\xff\xfe")
		case (-1):
			var v22 p231_S0 = p231_S0{F1: "日本語", F2: [3]int{0}, p231_N0: p231_N0(0)}
			_ = v22
			fmt.Println("case", "-3")
			fallthrough
		default:
			fmt.Println("default")
		}
		if (8 <= any18.(uint64)) {
			if true {
				err21 = error(nil)
				iv19.Set((7 / p231_id_int((-9223372036854775808))))
				fmt.Println("sum", iv19.Sum())
			}
			v23 := [][]uint32(nil)
			_ = v23
		}
		var v24 uint64 = 0
		_ = v24
		var v25 p231_N0 = p231_N0(5)
		_ = v25
		switch (+p231_id_int8((-4))) {
		case (-7):
			L26:
			for i27 := 0; i27 < 2; i27++ {
				me28 := p231_N0.Get
				fmt.Println("method expr", me28(v25))
				var v29 p231_S0 = func() p231_S0 {
					if false {
						return p231_S0{}
					}
					return p231_S0{p231_N0: p231_N0(2)}
				}()
				_ = v29
				if false {
					continue L26
				}
			}
			switch x30 := any18.(type) {
			case p231_S2:
				fmt.Println("is p231_S2", x30)
			case []int:
				fmt.Println("is []int", x30)
			case *p231_S2:
				fmt.Println("is *p231_S2", x30)
			case p231_S0:
				fmt.Println("is p231_S0", x30)
			case nil:
				fmt.Println("nil", x30)
			default:
				fmt.Printf("other %T\n", x30)
			}
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		var wg32 sync.WaitGroup
		var mu33 sync.Mutex
		acc34 := 0
		for i := 0; i < 4; i++ {
			wg32.Add(1)
			go func(k int) {
				defer wg32.Done()
				mu33.Lock()
				acc34 += k * k
				mu33.Unlock()
			}(i)
		}
		wg32.Wait()
		fmt.Println("acc", acc34)
		v16 = map[uint16][1]uint{0: [1]uint{5}, 10: [1]uint{}, 5: [1]uint{}}
		iv19.Set(v15.Sum())
		fmt.Println("sum", iv19.Sum())
		fmt.Println(v24, v24, ok20)
		var v35 float64 = 3.0
		_ = v35
	})
	p231_run("t1", func() {
		v36 := p231_S2{F0: 1, F1: 0.0}
		_ = v36
		var v37 uint32 = ((4294967294 / (p231_id_uint32(4294967295) >> 56)) << 7)
		_ = v37
		var any38 any = any((v37 % v37))
		_ = any38
		var iv39 p231_Summer = p231_Summer(&p231_S1{F0: 100, p231_S0: p231_S0{F0: 11, F1: `raw\n`, F2: [3]int{}}})
		_ = iv39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		v36.F1 = 0.1
		for i42 := 0; i42 < 2; i42++ {
			cnt44 := 0
			fn43 := func(d int) int {
				cnt44 += d
				return cnt44
			}
			a45 := fn43(1)
			a46 := fn43(-2)
			fmt.Println("closure", a45, a46, cnt44)
			fmt.Print(err41, "\n")
			ok40 = (ok40 || false)
			iv39, iv39 = iv39, iv39
		}
		v47 := func() p231_N0 {
			if (ok40 && (p231_S0{F0: 0, F1: "\u00e9t\u00e9", F2: [3]int{0, 2, 10}, p231_N0: p231_N0(5)} == p231_S0{})) {
				return p231_N0((-2147483647))
			}
			return p231_N0((-2147483647))
		}()
		_ = v47
		fmt.Println(v47)
		var wg49 sync.WaitGroup
		var mu50 sync.Mutex
		acc51 := 0
		for i := 0; i < 1; i++ {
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
		switch x52 := err41.(type) {
		case p231_Err:
			fmt.Println("is p231_Err", x52)
		case p231_Getter:
			fmt.Println("is p231_Getter")
			_ = x52
		default:
			fmt.Printf("other %T\n", x52)
		}
		switch "€" {
		case `raw\n`:
			iv39 = func() p231_Summer { v, _ := any38.(p231_Summer); return v }()
			fmt.Println(v37)
			fmt.Println("case", "true")
			fallthrough
		case "-3", "€":
			v47.Inc(int(p231_id_int64(1)))
			if any38.(bool) {
				panic(fmt.Errorf("wrapped: %w", p231_Err{1, "x"}))
			}
			fmt.Println("case", "12")
		default:
			fmt.Println("default")
		}
		if any38.(bool) {
			fmt.Printf("%5d\n", v37)
		} else {
			cnt54 := 0
			fn53 := func(d int) int {
				cnt54 += d
				return cnt54
			}
			a55 := fn53(1)
			a56 := fn53(0)
			fmt.Println("closure", a55, a56, cnt54)
		}
		switch strings.Repeat(("héllo" + "-3"), 2) {
		case "-3":
			fmt.Print(iv39, "\n")
			for range "ab cd ef" {
			}
			fmt.Println("case", "Go")
		case "日本語":
			fmt.Println("case", "€")
		}
		fmt.Println(any38)
	})
	p231_run("t2", func() {
		v57 := func() map[int]int {
			if strings.Contains(strconv.Quote("日本語"), "l") {
				return map[int]int{0: 9223372036854775806, (-1): (-9223372036854775807), 4: (-2942423034733584796), 9223372036854775807: (-1)}
			}
			return map[int]int(nil)
		}()
		_ = v57
		v58 := (((p231_N0((-2147483648)) * p231_id_p231_N0(p231_N0((-2147483648)))) ^ p231_N0(7)) &^ p231_N0((-1828545431)))
		_ = v58
		var any59 any = any(uint32(7))
		_ = any59
		var iv60 p231_Summer = p231_Summer(p231_S2{})
		_ = iv60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		mv63 := v58.Get
		fmt.Println("method value", mv63())
		fmt.Printf("%#v %v\n", v57, ok61)
		for i64 := 0; i64 < 1; i64++ {
			v65 := any59.(int)
			_ = v65
			var v66 map[string]map[string]uint32 = make(map[string]map[string]uint32)
			_ = v66
		}
		v57 = v57
	})
	p231_run("t3", func() {
		var v67 float32 = (float32(3.0) - ((-p231_id_float32(1.5)) - (float32(0.0) + p231_id_float32(float32(1e10)))))
		_ = v67
		v68 := map[uint16]p231_S0{65534: p231_S0{F0: 0, F1: "true", F2: [3]int{1}, p231_N0: p231_N0((-1))}}
		_ = v68
		var any69 any = any(v67)
		_ = any69
		ok70 := false
		_ = ok70
		var err71 error
		_ = err71
		if func() bool { v, _ := any69.(bool); return v }() {
			if (any69 == any(ok70)) {
				if any69.(bool) {
					panic("ab cd ef")
				}
				var v72 map[uint16][2]int = map[uint16][2]int{3: [2]int{}, 65534: [2]int{}}
				_ = v72
			} else {
				v68[0] = p231_S0{F0: 1, F1: "€", F2: [3]int{}, p231_N0: p231_N0(5)}
				if func() bool { v, _ := any69.(bool); return v }() {
					panic(true)
				}
			}
			cnt74 := 0
			fn73 := func(d int) int {
				cnt74 += d
				return cnt74
			}
			a75 := fn73(1)
			a76 := fn73(3)
			fmt.Println("closure", a75, a76, cnt74)
		} else {
			err71 = func() error {
				if (ok70 != ok70) {
					return error(p231_Err{Code: 7, Msg: "12"})
				}
				return error(p231_Err{Msg: "true"})
			}()
		}
		ok70 = func() bool {
			if (any69 == any(p231_N0(2))) {
				return (p231_S2{F0: (-7), p231_N0: p231_N0(15)} == p231_S2{F0: 7, F1: float32(-0.5)})
			}
			return true
		}()
		println(v67)
		if false {
			any69 = any(map[string]uint{"true": 5, "\xff\xfe": 5490249965643891075, "x\x00y": 0, `raw\n`: 0})
			any69 = any(uint(p231_id_uint16(1)))
			_, _ = p231_g2()
		} else {
		}
	})
	p231_run("t4", func() {
		var v77 p231_SumSetter = p231_SumSetter(&p231_S2{F0: (-2), F1: float32(0.0)})
		_ = v77
		var v78 int16 = 1
		_ = v78
		var any79 any = any([4]int{(-1), 3, (-9223372036854775807), 9223372036854775807})
		_ = any79
		ok80 := false
		_ = ok80
		var err81 error
		_ = err81
		fmt.Println(v77, err81)
		fmt.Printf("%v\n", err81)
		if false {
			v77 = p231_SumSetter(&p231_S1{F0: 5, p231_S0: p231_S0{F0: 3, F2: [3]int{5, (-9223372036854775808), 2}, p231_N0: p231_N0(7)}})
		} else {
			L82:
			for range "héllo" {
				continue L82
			}
			switch fmt.Sprintf("%v|%+v", []uint64{5, 18446744073709551614, 0, 0}, []uint64{5, 18446744073709551614, 0, 0}) {
			case "-3":
				fmt.Println("case", "12")
			case "\u00e9t\u00e9":
				println(ok80, v78)
				var v83 float32 = (-p231_id_float32(float32(1.5)))
				_ = v83
				fmt.Println("case", "\u00e9t\u00e9")
			case "hello", "héllo":
				v84, err85 := p231_g2()
				if err85 != nil {
					fmt.Println("error:", err85)
				}
				_ = v84
				fmt.Println("case", "日本語")
			case "true":
				fmt.Println(ok80, err81)
				fmt.Println("case", "日本語")
			}
		}
		var v86 uint32 = ((4294967295 - uint32(p231_id_uint64(0))) * 2)
		_ = v86
		any79 = any(uint32(0))
		cnt88 := 0
		fn87 := func(d int) int {
			cnt88 += d
			return cnt88
		}
		a89 := fn87(1)
		a90 := fn87(-1)
		fmt.Println("closure", a89, a90, cnt88)
		any79 = any79.(any)
	})
}

// seed 232
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p232_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p232_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p232_N0 int
func (n p232_N0) Get() int { return int(n) * 4 }
func (n *p232_N0) Inc(d int) { *n += p232_N0(d) }
func (n p232_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p232_N1 int
func (n p232_N1) Get() int { return int(n) * 2 }
func (n *p232_N1) Inc(d int) { *n += p232_N1(d) }
func (n p232_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p232_Err struct { Code int; Msg string }
func (e p232_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p232_S0 struct {
	F0 uint
	F1 float32
}
func (s p232_S0) Sum() int { return int(s.F0) }
func (s *p232_S0) Set(v int) { s.F0 = uint(v) }
type p232_S1 struct {
	F0 int16
	F1 [3]uint
}
func (s p232_S1) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p232_S1) Set(v int) { s.F0 = int16(v) }
type p232_S2 struct {
	F0 []int16
	F1 string
	p232_S1
}
func (s p232_S2) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p232_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p232_Getter interface { Get() int }
type p232_Summer interface { Sum() int }
type p232_SumSetter interface {
	p232_Summer
	Set(int)
}
func p232_f0(a0 uint8, a1 int, a2 [1]string) int32 {
	var v1 string
	_ = v1
	return (^func() int32 {
	if (true && true) {
		return (-2147483647)
	}
	return 7
}())
}
func p232_f1() map[bool]string {
	var v2 int64 = (9223372036854775807 + int64(p232_id_uint16(0)))
	_ = v2
	v3 := p232_S2{F0: []int16{(-2), (-32768), 10, 32767}, F1: "", p232_S1: p232_S1{F0: 3}}
	_ = v3
	return map[bool]string{}
}
func p232_g0(a0 uint32, a1 uint16, a2 int16) {
	a0 = (uint32(p232_id_uint64(7)) + a0)
	for range "true" {
	}
	ch4 := make(chan string)
	go func() {
		defer close(ch4)
		for i := 0; i < 1; i++ {
			ch4 <- ("true" + "€")
		}
	}()
	for x5 := range ch4 {
		fmt.Println("recv", x5)
	}
}
func p232_id_float32(x float32) float32 { return x }
func p232_id_float64(x float64) float64 { return x }
func p232_id_int(x int) int { return x }
func p232_id_int32(x int32) int32 { return x }
func p232_id_int64(x int64) int64 { return x }
func p232_id_int8(x int8) int8 { return x }
func p232_id_p232_N0(x p232_N0) p232_N0 { return x }
func p232_id_string(x string) string { return x }
func p232_id_uint(x uint) uint { return x }
func p232_id_uint16(x uint16) uint16 { return x }
func p232_id_uint32(x uint32) uint32 { return x }
func p232_id_uint64(x uint64) uint64 { return x }
func p232_id_uint8(x uint8) uint8 { return x }
func p232_main() {
	p232_run("t0", func() {
		var v6 error
		_ = v6
		var v7 error = v6
		_ = v7
		var any8 any = any([]int8{127, (-10)})
		_ = any8
		ok9 := false
		_ = ok9
		var err10 error
		_ = err10
		fmt.Println(v7, ok9)
		err10, v7 = v7, err10
		for i11 := 0; i11 < 0; i11++ {
			if ok9 {
				break 
			}
			var v12 p232_N0 = p232_N0(9223372036854775806)
			_ = v12
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			v6 = error(p232_Err{Msg: "Go"})
		}
		v13 := p232_S2{F0: []int16{32766}, p232_S1: p232_S1{F0: (-32768), F1: [3]uint{}}}
		_ = v13
		fmt.Printf("%+v\n", any8)
	})
	p232_run("t1", func() {
		v14 := func() float32 {
			if true {
				return (-0.5 / (7.0 * p232_id_float32(0.0)))
			}
			return float32(1e10)
		}()
		_ = v14
		v15 := [3]int{}
		_ = v15
		var v16 uint8
		_ = v16
		var v17 int16 = (-1)
		_ = v17
		var any18 any = any((+p232_id_uint32(100)))
		_ = any18
		var iv19 p232_Summer = p232_Summer(p232_S2{F0: []int16{v17, v17, v17}, p232_S1: p232_S1{F0: 10}})
		_ = iv19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		defer fmt.Println("deferred arg", any18)
		defer func() {
			fmt.Println("deferred closure", any18)
		}()
		v17 += ((v17 << 17) >> func() int { v, _ := any18.(int); return v }())
		cnt23 := 0
		fn22 := func(d int) int {
			cnt23 += d
			return cnt23
		}
		a24 := fn22(1)
		a25 := fn22(-2)
		fmt.Println("closure", a24, a25, cnt23)
		for k26, e27 := range v15 {
			_, _ = k26, e27
			fmt.Printf("%-4d| %v %-4d|\n", cnt23, iv19, v17)
		}
		switch x28 := any18.(type) {
		case []int:
			fmt.Println("is []int", x28)
		case nil:
			fmt.Println("nil", x28)
		default:
			fmt.Printf("other %T\n", x28)
		}
		var v29 float32 = (func() float32 {
			if (ok20 && ok20) {
				return float32(7.0)
			}
			return 123.456
		}() - func() float32 {
			if strings.Contains("", "l") {
				return float32(1e-7)
			}
			return v14
		}())
		_ = v29
		cnt31 := 0
		fn30 := func(d int) int {
			cnt31 += d
			return cnt31
		}
		a32 := fn30(1)
		a33 := fn30(3)
		fmt.Println("closure", a32, a33, cnt31)
		cnt23 -= (iv19.Sum() & 5)
		println(v16, v17)
	})
	p232_run("t2", func() {
		v34 := (((10 * p232_id_int8(10)) < 127) && true)
		_ = v34
		v35 := func() [4]int {
			if func() bool {
			if true {
				return ("hello" > p232_id_string("\xff\xfe"))
			}
			return (v34 && v34)
		}() {
				return [4]int{9223372036854775807, (-2), 10, (-7)}
			}
			return func() [4]int {
			if ((-4432039740956878089) == p232_id_int((-18))) {
				return [4]int{(-2), 7}
			}
			return [4]int{2, 9, (-1)}
		}()
		}()
		_ = v35
		var v36 int64 = 2
		_ = v36
		var v37 int8 = (-7)
		_ = v37
		v38 := v34
		_ = v38
		var any39 any = any(string("ab cd ef"))
		_ = any39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		v37 = v37
		if func() bool {
			if strings.Contains("€", "l") {
				return (v34 && v38)
			}
			return (p232_N0((-9223372036854775807)) != p232_id_p232_N0(p232_N0(9223372036854775806)))
		}() {
			if (any39 == nil) {
				v35 = v35
				fmt.Println(v36, v34, v35)
				v42 := (func() p232_N0 {
					if (p232_S0{F0: 0, F1: 0.1} != p232_S0{F0: 0, F1: 123.456}) {
						return (^p232_id_p232_N0(p232_N0(1125379650245929080)))
					}
					return (+p232_id_p232_N0(p232_N0((-7))))
				}() >> 31)
				_ = v42
			}
		}
		v34 = ((ok40 || true) == func() bool { v, _ := any39.(bool); return v }())
		fmt.Println(any39, v36, v36)
		if func() bool { v, _ := any39.(bool); return v }() {
			panic("x\x00y")
		}
	})
	p232_run("t3", func() {
		v43 := p232_S0{F0: 10, F1: float32(7.0)}
		_ = v43
		var v44 p232_S1
		_ = v44
		v45 := p232_N1(func() uint {
			if false {
				return uint(p232_id_int(1))
			}
			return uint(p232_id_int64(100))
		}())
		_ = v45
		var v46 int = (-9223372036854775807)
		_ = v46
		var v47 p232_N1 = p232_N1(7)
		_ = v47
		var any48 any = any([3]uint32{100})
		_ = any48
		var iv49 p232_Summer = p232_Summer(p232_S1{})
		_ = iv49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		var v52 float64 = (float64(-2.25) - func() float64 { v, _ := any48.(float64); return v }())
		_ = v52
		v47 = p232_N1(any48.(int8))
		for c53 := 2; ; c53-- {
			if c53 <= 0 {
				break
			}
			switch ("true" + string(rune(p232_id_int32((-7))))) {
			case "12":
				fmt.Println(v46, v43)
				v45 -= p232_N1(uint16(p232_id_uint8(1)))
				fmt.Println("case", "héllo")
			case "-3":
				var v54 int16
				_ = v54
				fmt.Println("case", "\xff\xfe")
			default:
				fmt.Println("default")
			}
			any48 = any(string(("ab cd ef" + "ab cd ef")))
		}
		cnt56 := 0
		fn55 := func(d int) int {
			cnt56 += d
			return cnt56
		}
		a57 := fn55(1)
		a58 := fn55(-1)
		fmt.Println("closure", a57, a58, cnt56)
		switch x59 := iv49.(type) {
		case error:
			fmt.Println("is error", x59)
		case p232_SumSetter:
			fmt.Println("is p232_SumSetter", x59)
		case p232_S2:
			fmt.Println("is p232_S2", x59)
		case nil:
			fmt.Println("nil", x59)
		default:
			fmt.Printf("other %T\n", x59)
		}
		var v60 int
		_ = v60
		for range `raw\n` {
		}
	})
	p232_run("t4", func() {
		v61 := p232_N0(p232_id_uint(13))
		_ = v61
		var v62 float64 = (float64(7.0) * ((1e10 * p232_id_float64(float64(3.0))) - float64(0.1)))
		_ = v62
		var any63 any = any(string(("Go" + "héllo")))
		_ = any63
		ok64 := false
		_ = ok64
		var err65 error
		_ = err65
		v66 := (100 & ((10 | p232_id_int((-7))) + int(p232_id_uint32(0))))
		_ = v66
		if (0 >= p232_id_uint64(10)) {
			if !strings.HasPrefix("-3", "a") {
				mv67 := v61.Get
				fmt.Println("method value", mv67())
				fmt.Println(ok64)
				v68 := p232_S1{}
				_ = v68
			}
			switch func() int8 { v, _ := any63.(int8); return v }() {
			case (-1):
				var v69 p232_N1
				_ = v69
				fmt.Println("case", "-3")
			case 3:
				me70 := p232_N0.Get
				fmt.Println("method expr", me70(v61))
				mv71 := v61.Get
				fmt.Println("method value", mv71())
				fmt.Println("case", "a")
			default:
				fmt.Println("default")
			}
			p232_g0(3, 0, (-2))
		} else {
			var v72 uint = 10
			_ = v72
		}
		cnt74 := 0
		fn73 := func(d int) int {
			cnt74 += d
			return cnt74
		}
		a75 := fn73(1)
		a76 := fn73(2)
		fmt.Println("closure", a75, a76, cnt74)
		v77 := [4][2]bool{[2]bool{}}
		_ = v77
		switch x78 := err65.(type) {
		case p232_Getter:
			fmt.Println("is p232_Getter")
			_ = x78
		case p232_Err:
			fmt.Println("is p232_Err", x78)
		case error:
			fmt.Println("is error", x78)
		default:
			fmt.Printf("other %T\n", x78)
		}
		ch79 := make(chan int)
		go func() {
			defer close(ch79)
			for i := 0; i < 3; i++ {
				ch79 <- ((-1) & v66)
			}
		}()
		for x80 := range ch79 {
			fmt.Println("recv", x80)
		}
		var wg82 sync.WaitGroup
		var mu83 sync.Mutex
		acc84 := 0
		for i := 0; i < 4; i++ {
			wg82.Add(1)
			go func(k int) {
				defer wg82.Done()
				mu83.Lock()
				acc84 += k * k
				mu83.Unlock()
			}(i)
		}
		wg82.Wait()
		fmt.Println("acc", acc84)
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
		go func() { res89 <- ((-9223372036854775808) * v66) }()
		select {
		case v := <-res89:
			fmt.Println("select", v)
		}
		ok64 = ((1e10 + v62) < v62)
		switch (((-18) - p232_id_int8(100)) | any63.(int8)) {
		case 11, 100:
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
		v77[p232_id_int(0)] = [2]bool{ok64}
		switch x90 := err65.(type) {
		case p232_Err:
			fmt.Println("is p232_Err", x90)
		case p232_SumSetter:
			fmt.Println("is p232_SumSetter", x90)
		case p232_Getter:
			fmt.Println("is p232_Getter")
			_ = x90
		case nil:
			fmt.Println("nil", x90)
		default:
			fmt.Printf("other %T\n", x90)
		}
	})
}

// seed 233
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p233_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p233_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p233_N0 int64
func (n p233_N0) Get() int { return int(n) * 4 }
func (n *p233_N0) Inc(d int) { *n += p233_N0(d) }
func (n p233_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p233_Err struct { Code int; Msg string }
func (e p233_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p233_S0 struct {
	F0 int32
	F1 int
	F2 uint16
}
func (s p233_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p233_S0) Set(v int) { s.F0 = int32(v) }
type p233_S1 struct {
	F0 [1]uint8
	p233_S0
}
func (s p233_S1) Sum() int { return len(s.F0) }
func (s *p233_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p233_S2 struct {
	F0 [3]float32
	F1 p233_N0
	F2 int16
	p233_N0
}
func (s p233_S2) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p233_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p233_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p233_Getter interface { Get() int }
type p233_Summer interface { Sum() int }
type p233_SumSetter interface {
	p233_Summer
	Set(int)
}
func p233_f0() string {
	var v1 [4]int = [4]int{9223372036854775807, 2, (-9223372036854775807)}
	_ = v1
	var v2 p233_S2 = p233_S2{F0: [3]float32{3.0}, F1: p233_N0((-7)), F2: (-7)}
	_ = v2
	return ((fmt.Sprint(int((-2))) + fmt.Sprintf("%#v", int(9223372036854775807))) + fmt.Sprintf("%#v", [3]float64{float64(3.0), float64(1.5)}))
}
func p233_g0(a0 error, a1 int, a2 p233_Summer) (uint16, error) {
	a0 = error(p233_Err{Code: 1})
	a2 = p233_Summer(&p233_S1{F0: [1]uint8{1}, p233_S0: p233_S0{F0: (-2147483648), F1: 1, F2: 0}})
	cnt4 := 0
	fn3 := func(d int) int {
		cnt4 += d
		return cnt4
	}
	a5 := fn3(1)
	a6 := fn3(-2)
	fmt.Println("closure", a5, a6, cnt4)
	var v7 p233_S1
	_ = v7
	if !true {
		return uint16(0), p233_Err{5, "bad"}
	}
	return 1, nil
}
func p233_g1(a0 int8, a1 float64, a2 p233_Summer) (bool, error) {
	a0 = 5
	var v8 p233_N0 = (p233_id_p233_N0(p233_N0(1)) >> 14)
	_ = v8
	var v9 float64 = ((-(a1 - 3.0)) / ((a1 / 1e-7) / (float64(1e10) * a1)))
	_ = v9
	if (a2 == nil) {
		panic(true)
	}
	_, _ = p233_g0(error(p233_Err{Code: 5}), int((4294967295 & p233_id_uint32(0))), p233_Summer(&p233_S2{F1: p233_N0((-7)), p233_N0: p233_N0(2)}))
	if false {
		return false, p233_Err{3, "bad"}
	}
	return (a2 != nil), nil
}
func p233_g2(a0 string, a1 p233_S2, a2 any) (p233_S0, error) {
	v10 := [3][]int{}
	_ = v10
	v11, ok12 := a2.(string)
	fmt.Println("assert", ok12)
	fmt.Println(v11)
	_ = v11
	var v13 int
	_ = v13
	switch x14 := a2.(type) {
	case int:
		fmt.Println("is int", x14)
	case p233_Summer:
		fmt.Println("is p233_Summer", x14)
	case nil:
		fmt.Println("nil", x14)
	default:
		fmt.Printf("other %T\n", x14)
	}
	L15:
	for k16, e17 := range a0 {
		_, _ = k16, e17
		if strings.Contains(fmt.Sprintf("%T", p233_S2{F0: [3]float32{0.1}, F2: 32767, p233_N0: p233_N0(3)}), "l") {
			var v18 p233_Getter = p233_Getter(a1)
			_ = v18
			mv19 := a1.Sum
			fmt.Println("method value", mv19())
		} else {
			me20 := p233_S2.Sum
			fmt.Println("method expr", me20(a1))
			fmt.Println(a1)
		}
		_, _ = p233_g1(func() int8 {
			if true {
				return (10 % p233_id_int8(0))
			}
			return (100 | p233_id_int8(3))
		}(), (-(-p233_id_float64(123.456))), p233_Summer(p233_S1{}))
		if true {
			continue L15
		}
	}
	if true {
		return p233_S0{}, p233_Err{7, "bad"}
	}
	return p233_S0{F1: (-7)}, nil
}
func p233_id_float32(x float32) float32 { return x }
func p233_id_float64(x float64) float64 { return x }
func p233_id_int(x int) int { return x }
func p233_id_int32(x int32) int32 { return x }
func p233_id_int64(x int64) int64 { return x }
func p233_id_int8(x int8) int8 { return x }
func p233_id_p233_N0(x p233_N0) p233_N0 { return x }
func p233_id_string(x string) string { return x }
func p233_id_uint(x uint) uint { return x }
func p233_id_uint16(x uint16) uint16 { return x }
func p233_id_uint32(x uint32) uint32 { return x }
func p233_id_uint64(x uint64) uint64 { return x }
func p233_main() {
	p233_run("t0", func() {
		var v21 map[int8]int = func() map[int8]int {
			if (strings.Contains("12", "l") != true) {
				return map[int8]int{(-1): (-7), (-7): 10}
			}
			return map[int8]int{24: (-9223372036854775808), 5: 3}
		}()
		_ = v21
		v22 := func() map[string]int32 {
			if strings.Contains(p233_id_string("-3")[2:], "l") {
				return map[string]int32(nil)
			}
			return map[string]int32{"日本語": 100, "ab cd ef": 2147483647}
		}()
		_ = v22
		var any23 any = any(int32(p233_id_int32(2147483646)))
		_ = any23
		var iv24 p233_SumSetter = p233_SumSetter(&p233_S1{F0: [1]uint8{}, p233_S0: p233_S0{F1: (-1), F2: 41259}})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		iv24 = p233_SumSetter(&p233_S2{F0: [3]float32{-0.5, float32(0.0), 0.1}, F1: p233_N0(1), p233_N0: p233_N0(1)})
		iv24.Set((p233_id_int(9223372036854775806) << 26))
		fmt.Println("sum", iv24.Sum())
		for c27 := 2; ; c27-- {
			if c27 <= 0 {
				break
			}
			var v28 uint8 = 3
			_ = v28
			any23 = func() any {
				if (ok25 && true) {
					return any(p233_S1{})
				}
				return any23
			}()
			if true {
				iv24.Set(c27)
				fmt.Println("sum", iv24.Sum())
				fmt.Println(c27, iv24, v21)
				err26 = error(p233_Err{Code: (-1)})
			} else {
				v21 = map[int8]int{(-1): 9223372036854775806}
			}
			v22 = v22
		}
		n31 := 0
		for range v21 {
			n31++
		}
		fmt.Println("len", n31)
		for k29 := range v21 {
			_ = k29
		}
		delete(v22, `raw\n`)
		iv24 = func() p233_SumSetter {
			if (p233_S0{F0: 2147483646} == p233_S0{F0: 3, F1: (-1), F2: 0}) {
				return p233_SumSetter(&p233_S0{F0: 3, F1: (-1), F2: 2})
			}
			return p233_SumSetter(&p233_S2{p233_N0: p233_N0(2)})
		}()
		switch x32 := iv24.(type) {
		case p233_Summer:
			fmt.Println("is p233_Summer", x32)
		case error:
			fmt.Println("is error", x32)
		case *p233_S1:
			fmt.Println("is *p233_S1", x32)
		case nil:
			fmt.Println("nil", x32)
		default:
			fmt.Printf("other %T\n", x32)
		}
		fmt.Printf("%T %#v %T\n", v21, ok25, v22)
	})
	p233_run("t1", func() {
		v33 := p233_S2{}
		_ = v33
		var v34 []int
		_ = v34
		var v35 float32 = float32(0.1)
		_ = v35
		v36 := ((v33.F1 - (+p233_id_p233_N0(p233_N0((-2))))) | func() p233_N0 {
			if true {
				return (p233_id_p233_N0(p233_N0(9223372036854775806)) >> 67)
			}
			return p233_N0((-2))
		}())
		_ = v36
		v37 := ((0 - p233_id_uint32(11538934)) >> (((-128) + p233_id_int8((-1))) &^ (+p233_id_int8((-80)))))
		_ = v37
		var any38 any = any((v36 * v36))
		_ = any38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		ok39 = true
		var v41 p233_N0
		_ = v41
		var v42 string = "true"
		_ = v42
		_, _ = p233_g1(1, any38.(float64), p233_Summer(p233_S0{}))
		fmt.Println(v37, err40)
		fmt.Printf("%t %T %.3f\n", ok39, ok39, v35)
		L43:
		for k44, e45 := range v34 {
			_, _ = k44, e45
			ok39 = func() bool { v, _ := any38.(bool); return v }()
			if (any38 == any([1]float64{7.0})) {
				_, _ = p233_g0(func() error {
					if func() bool { v, _ := any38.(bool); return v }() {
						return error(nil)
					}
					return error(p233_Err{})
				}(), v36.Get(), p233_Summer(&p233_S2{}))
				v46 := any38.(uint64)
				_ = v46
				v33.Set(len(v42))
			} else {
				v36 *= p233_N0(3)
			}
			if true {
				continue L43
			}
		}
		if true {
			panic("€")
		}
		cnt48 := 0
		fn47 := func(d int) int {
			cnt48 += d
			return cnt48
		}
		a49 := fn47(1)
		a50 := fn47(2)
		fmt.Println("closure", a49, a50, cnt48)
		if (ok39 && ok39) {
			panic("")
		}
	})
	p233_run("t2", func() {
		var v51 p233_N0 = p233_N0(2)
		_ = v51
		v52 := (((float32(7.0) * p233_id_float32(3.0)) + (-p233_id_float32(float32(1.5)))) + (-(float32(3.0) * p233_id_float32(float32(-0.5)))))
		_ = v52
		v53 := []bool{false, true, true, true}
		_ = v53
		var v54 map[string]int64 = map[string]int64{}
		_ = v54
		var any55 any = any(map[int8]uint64(nil))
		_ = any55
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
		a61 := fn58(-2)
		fmt.Println("closure", a60, a61, cnt59)
		L62:
		for c63 := 3; ; c63-- {
			if c63 <= 0 {
				break
			}
			for k64, e65 := range v53 {
				_, _ = k64, e65
				v66 := make(map[string]uint32)
				_ = v66
			}
			if true {
				continue L62
			}
		}
		switch fmt.Sprintf("%v|%+v", (-p233_id_uint16(0)), (-p233_id_uint16(0))) {
		case "12", "\xff\xfe":
			for i67 := 0; i67 < 2; i67++ {
				ok56 = (p233_N0((-2)) != func() p233_N0 { v, _ := any55.(p233_N0); return v }())
				v53, v53 = v53, v53
			}
			L68:
			for c69 := 3; ; c69-- {
				if c69 <= 0 {
					break
				}
				fmt.Println(uint8(0))
				if true {
					continue L68
				}
			}
			fmt.Println("case", "true")
		case "hello", `raw\n`:
			for c70 := 0; ; c70-- {
				if c70 <= 0 {
					break
				}
				v71, err72 := p233_g1((((-2) & p233_id_int8((-128))) ^ (5 | p233_id_int8((-1)))), (1e10 - p233_id_float64(float64(-0.5))), p233_Summer(p233_S0{F0: 2147483647}))
				if err72 != nil {
					fmt.Println("error:", err72)
				}
				_ = v71
				v54 = map[string]int64{"hello": 5, `raw\n`: (-9223372036854775808)}
			}
			fmt.Println("case", "")
		case "\u00e9t\u00e9", "x\x00y":
			L73:
			for i74 := 0; i74 < 4; i74++ {
				fmt.Println(err57, err57, ok56)
				if true {
					continue L73
				}
			}
			fmt.Println("case", "€")
			fallthrough
		case "日本語":
			var v75 p233_N0 = p233_N0(0)
			_ = v75
			fmt.Println("case", "-3")
			fallthrough
		default:
			fmt.Println("default")
		}
		if any55.(bool) {
			if func() bool { v, _ := any55.(bool); return v }() {
				me76 := p233_N0.Get
				fmt.Println("method expr", me76(v51))
				mv77 := v51.Get
				fmt.Println("method value", mv77())
				cnt59 -= strings.Count("hello", "é")
			}
			v51, v51 = v51, v51
			fmt.Println(v51, v51)
		} else {
			fmt.Printf("%+v %o %+v\n", any55, cnt59, v54)
			delete(v54, "\xff\xfe")
		}
		cnt59 = len(map[string]int{"€": 8, "日本語": 1, "\xff\xfe": 7, "héllo": 9223372036854775807})
		fmt.Println(v51, v54)
		switch x78 := err57.(type) {
		case p233_Summer:
			fmt.Println("is p233_Summer", x78)
		case p233_Getter:
			fmt.Println("is p233_Getter")
			_ = x78
		default:
			fmt.Printf("other %T\n", x78)
		}
		v79 := map[bool]map[bool]float64{true: map[bool]float64{true: 123.456}}
		_ = v79
	})
	p233_run("t3", func() {
		var v80 uint64 = (-func() uint64 {
			if strings.Contains("", "l") {
				return (^p233_id_uint64(1))
			}
			return uint64(p233_id_uint(0))
		}())
		_ = v80
		var v81 float64 = float64(0.1)
		_ = v81
		var v82 string
		_ = v82
		var any83 any = any([4]float64{v81, float64(0.0), v81, v81})
		_ = any83
		var iv84 p233_Summer = p233_Summer(any83.(p233_S0))
		_ = iv84
		ok85 := false
		_ = ok85
		var err86 error
		_ = err86
		fmt.Println(ok85, v80, v81)
		var v87 uint = 1
		_ = v87
		v87 = ((1 | v87) - uint(p233_id_int32(3)))
		if (v82[3:] >= (v82 + v82)) {
			v88 := map[string]int64{"hello": 2, "日本語": 9223372036854775806}
			_ = v88
			cnt90 := 0
			fn89 := func(d int) int {
				cnt90 += d
				return cnt90
			}
			a91 := fn89(1)
			a92 := fn89(2)
			fmt.Println("closure", a91, a92, cnt90)
		} else {
			any83 = any83
			v81 += func() float64 {
				if false {
					return (float64(7.0) + p233_id_float64(float64(0.0)))
				}
				return (123.456 + v81)
			}()
		}
		cnt94 := 0
		fn93 := func(d int) int {
			cnt94 += d
			return cnt94
		}
		a95 := fn93(1)
		a96 := fn93(0)
		fmt.Println("closure", a95, a96, cnt94)
		for i97 := 0; i97 < 3; i97++ {
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			fmt.Printf("%5d\n", v87)
		}
		for k98, e99 := range v82 {
			_, _ = k98, e99
			v87 -= func() uint { v, _ := any83.(uint); return v }()
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			iv84 = p233_Summer(&p233_S1{F0: [1]uint8{}, p233_S0: p233_S0{F1: 3, F2: 100}})
		}
		v100, err101 := p233_g0(error(p233_Err{Code: 2}), (cnt94 * int(p233_id_int64(10))), iv84)
		if err101 != nil {
			fmt.Println("error:", err101)
		}
		_ = v100
	})
	p233_run("t4", func() {
		var v102 p233_Getter = p233_Getter((p233_N0((-11)) * (p233_N0(3143176429008566705) + p233_id_p233_N0(p233_N0((-9223372036854775807))))))
		_ = v102
		var v103 p233_N0 = p233_N0((-2))
		_ = v103
		var v104 uint = 0
		_ = v104
		var any105 any = any(p233_S0{F0: 5, F2: 65535})
		_ = any105
		ok106 := false
		_ = ok106
		var err107 error
		_ = err107
		fmt.Println(err107, v103)
		v108 := func() []string {
			if ok106 {
				return append([]string{}, ("a\tb" + "a"))
			}
			return make([]string, 3, 4)
		}()
		_ = v108
		v109 := (float32(p233_id_float32(float32(3.0))) + 1.5)
		_ = v109
		for i110 := 0; i110 < 3; i110++ {
			switch (100 * len(map[string]int{})) {
			case 9223372036854775807:
				for i := 0; i < 2; i++ {
					defer func(k int) { fmt.Println("defer loop", k) }(i)
				}
				fmt.Println("case", "a\tb")
				fallthrough
			case 5:
				fmt.Println("case", "ab cd ef")
			default:
				fmt.Println("default")
			}
		}
		if true {
			panic(1e10)
		}
		v109 += (v109 + (float32(1e-7) - p233_id_float32(float32(7.0))))
		for k111, e112 := range v108 {
			_, _ = k111, e112
			k111 = func() int {
				if (ok106 && ok106) {
					return (9223372036854775806 & p233_id_int(9223372036854775807))
				}
				return (k111 + 3)
			}()
			var v113 p233_S1 = p233_S1{F0: [1]uint8{0}, p233_S0: p233_S0{F1: 7}}
			_ = v113
		}
	})
}

// seed 234
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p234_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p234_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p234_N0 uint8
func (n p234_N0) Get() int { return int(n) * 1 }
func (n *p234_N0) Inc(d int) { *n += p234_N0(d) }
func (n p234_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p234_N1 int64
func (n p234_N1) Get() int { return int(n) * 7 }
func (n *p234_N1) Inc(d int) { *n += p234_N1(d) }
func (n p234_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p234_Err struct { Code int; Msg string }
func (e p234_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p234_S0 struct {
	F0 p234_N0
	F1 string
	F2 int16
	p234_N1
}
func (s p234_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p234_S0) Set(v int) { s.F0 = p234_N0(v) }
type p234_S1 struct {
	F0 bool
	*p234_S0
}
func (s p234_S1) Sum() int { return 0 }
func (s *p234_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p234_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p234_S2 struct {
	F0 int32
	F1 []uint64
	p234_N1
}
func (s p234_S2) Sum() int { return int(s.F0) + len(s.F1) + int(s.p234_N1) }
func (s *p234_S2) Set(v int) { s.F0 = int32(v) }
type p234_S3 struct {
	F0 p234_S1
}
func (s p234_S3) Sum() int { return 0 }
func (s *p234_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p234_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p234_Getter interface { Get() int }
type p234_Summer interface { Sum() int }
type p234_SumSetter interface {
	p234_Summer
	Set(int)
}
func p234_f0(a0 p234_S0, a1 p234_S2) [1]int16 {
	return [1]int16{}
}
func p234_f1() float64 {
	var v1 uint = 0
	_ = v1
	v2 := [2]p234_N0{p234_N0(0), p234_N0(3)}
	_ = v2
	var v3 int64 = 9223372036854775806
	_ = v3
	return float64(7.0)
}
func p234_g0(a0 float64) (float64, error) {
	var v4 p234_S2 = p234_S2{F0: (-7), F1: []uint64(nil), p234_N1: p234_N1(10)}
	_ = v4
	if strings.HasPrefix("Go", "a") {
		return float64(0), p234_Err{4, "bad"}
	}
	return float64((10 & p234_id_uint32(0))), nil
}
func p234_id_float64(x float64) float64 { return x }
func p234_id_int(x int) int { return x }
func p234_id_int16(x int16) int16 { return x }
func p234_id_int32(x int32) int32 { return x }
func p234_id_int64(x int64) int64 { return x }
func p234_id_int8(x int8) int8 { return x }
func p234_id_p234_N1(x p234_N1) p234_N1 { return x }
func p234_id_string(x string) string { return x }
func p234_id_uint(x uint) uint { return x }
func p234_id_uint16(x uint16) uint16 { return x }
func p234_id_uint32(x uint32) uint32 { return x }
func p234_id_uint8(x uint8) uint8 { return x }
func p234_main() {
	p234_run("t0", func() {
		v5 := (p234_id_int(3) >> uint(p234_id_uint8(0)))
		_ = v5
		v6 := int64(((7 | p234_id_int16((-32767))) - (32766 % p234_id_int16((-32768)))))
		_ = v6
		var v7 int
		_ = v7
		var v8 bool = func() bool {
			if func() bool {
			if strings.HasPrefix("€", "a") {
				return !false
			}
			return true
		}() {
				return false
			}
			return func() bool {
			if (true || false) {
				return strings.Contains("", "l")
			}
			return (p234_S1{F0: true, p234_S0: &p234_S0{F0: p234_N0(7), F1: "\u00e9t\u00e9", F2: 2, p234_N1: p234_N1(10)}} == p234_S1{})
		}()
		}()
		_ = v8
		var any9 any = any(v7)
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		v6 -= v6
		if (err11 == nil) {
			switch ((p234_id_int8((-78)) << 4) / (-2)) {
			case (-2):
				v12 := func() uint32 {
					if func() bool {
					if func() bool { v, _ := any9.(bool); return v }() {
						return (err11 != nil)
					}
					return !v8
				}() {
						return 10
					}
					return 10
				}()
				_ = v12
				fmt.Println("case", "€")
			case (-1), 2:
				fmt.Println("case", "a")
			}
		} else {
			v5 *= int(p234_id_int32(5))
		}
		v13, err14 := p234_g0(float64(7.0))
		if err14 != nil {
			fmt.Println("error:", err14)
		}
		_ = v13
		v5 = strings.Count(p234_id_string("-3")[0:], "a")
	})
	p234_run("t1", func() {
		v15 := p234_S0{F0: p234_N0(0), F1: "Go"}
		_ = v15
		var v16 uint = 1
		_ = v16
		var v17 uint16 = 65535
		_ = v17
		v18 := (int16(p234_id_uint16(5)) << string(rune(p234_id_int32(100)))[p234_id_int(3)])
		_ = v18
		var v19 float32 = 0.0
		_ = v19
		var any20 any = any((p234_id_int((-9223372036854775808)) >> 6))
		_ = any20
		var iv21 p234_Summer = p234_Summer(p234_S2{F0: 3, F1: []uint64{100}, p234_N1: p234_N1(1)})
		_ = iv21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		v24, err25 := p234_g0(((1e10 + p234_id_float64(-0.5)) - any20.(float64)))
		if err25 != nil {
			fmt.Println("error:", err25)
		}
		_ = v24
		v26 := p234_S3{}
		_ = v26
		fmt.Println(v18)
		if (any20 == any20) {
			panic(errors.New("\u00e9t\u00e9"))
		}
		switch x27 := iv21.(type) {
		case p234_S1:
			fmt.Println("is p234_S1")
			_ = x27
		default:
			fmt.Printf("other %T\n", x27)
		}
	})
	p234_run("t2", func() {
		v28 := p234_N0(func() uint16 {
			if false {
				return 100
			}
			return (7 * p234_id_uint16(0))
		}())
		_ = v28
		v29 := map[int8]p234_N0{100: p234_N0(1), 5: p234_N0(0)}
		_ = v29
		v30 := (((p234_N1(9223372036854775806) &^ p234_id_p234_N1(p234_N1(9223372036854775806))) + (p234_N1(7) + p234_id_p234_N1(p234_N1(3)))) - p234_N1(2609326923593774814))
		_ = v30
		var v31 uint8 = 2
		_ = v31
		var any32 any = any(string("hello"))
		_ = any32
		var iv33 p234_Getter = p234_Getter(func() *p234_N0 { v := p234_N0(0); return &v }())
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		if func() bool { v, _ := any32.(bool); return v }() {
			panic(errors.New("\u00e9t\u00e9"))
		}
		v29, v29 = v29, v29
		switch (-9223372036854775808) {
		case 100, 2:
			switch x36 := any32.(type) {
			case []int:
				fmt.Println("is []int", x36)
			case p234_Getter:
				fmt.Println("is p234_Getter")
				_ = x36
			case nil:
				fmt.Println("nil", x36)
			default:
				fmt.Printf("other %T\n", x36)
			}
			fmt.Println("case", "Go")
		case 7:
			var v37 uint32
			_ = v37
			fmt.Println("case", "")
			fallthrough
		case (-9):
			fmt.Println(v31, v28)
			fmt.Println("case", "ab cd ef")
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		v38, err39 := p234_g0((float64(p234_id_float64(123.456)) - (float64(1e10) + p234_id_float64(float64(1e-7)))))
		if err39 != nil {
			fmt.Println("error:", err39)
		}
		_ = v38
	})
	p234_run("t3", func() {
		var v40 int32
		_ = v40
		v41 := p234_S0{F1: "a", F2: 100}
		_ = v41
		var v42 p234_S3
		_ = v42
		var v43 uint8 = (((1 * p234_id_uint8(2)) % (0 * p234_id_uint8(29))) << 3)
		_ = v43
		v44 := [][]int32{[]int32{}, []int32{v40}, []int32{v40, (-2147483648), v40}}
		_ = v44
		var any45 any = any(float64(p234_id_uint32(100)))
		_ = any45
		var iv46 p234_Getter = p234_Getter(func() *p234_N0 { v := p234_N0(5); return &v }())
		_ = iv46
		ok47 := false
		_ = ok47
		var err48 error
		_ = err48
		switch 9223372036854775807 {
		case (-1):
			fmt.Print(v41, "\n")
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		v43++
		L49:
		for i50 := 0; i50 < 2; i50++ {
			fmt.Printf("%T %#v\n", err48, v41)
			if true {
				continue L49
			}
		}
		fmt.Println(v43, any45, v43)
	})
	p234_run("t4", func() {
		var v51 int = 3
		_ = v51
		var v52 any
		_ = v52
		v53 := func() p234_S3 {
			if func() bool {
			if !false {
				return false
			}
			return (false || true)
		}() {
				return p234_S3{F0: p234_S1{F0: true}}
			}
			return p234_S3{}
		}()
		_ = v53
		v54 := [1]int32{10}
		_ = v54
		var any55 any = any(int(3))
		_ = any55
		var iv56 p234_Summer = p234_Summer(v53)
		_ = iv56
		ok57 := false
		_ = ok57
		var err58 error
		_ = err58
		if true {
			me59 := p234_S3.Sum
			fmt.Println("method expr", me59(v53))
		}
		v51 = 7
		fmt.Printf("%T %T %d\n", v51, err58, v51)
		var v60 int64 = 9223372036854775806
		_ = v60
		_, _ = p234_g0(((1.5 - p234_id_float64(1e-7)) / (float64(1e-7) * p234_id_float64(1e10))))
		v54[p234_at(0)] = (5 - int32(p234_id_int64(17)))
		v54 = func() [1]int32 {
			if !ok57 {
				return [1]int32{100}
			}
			return v54
		}()
	})
}

// seed 235
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p235_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p235_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p235_N0 int64
func (n p235_N0) Get() int { return int(n) * 1 }
func (n *p235_N0) Inc(d int) { *n += p235_N0(d) }
func (n p235_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p235_N1 int32
func (n p235_N1) Get() int { return int(n) * 2 }
func (n *p235_N1) Inc(d int) { *n += p235_N1(d) }
func (n p235_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p235_Err struct { Code int; Msg string }
func (e p235_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p235_S0 struct {
	F0 uint
	p235_N0
}
func (s p235_S0) Sum() int { return int(s.F0) + int(s.p235_N0) }
func (s *p235_S0) Set(v int) { s.F0 = uint(v) }
type p235_S1 struct {
	F0 uint
	F1 int
	*p235_S0
}
func (s p235_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p235_S1) Set(v int) { s.F0 = uint(v) }
type p235_Getter interface { Get() int }
type p235_Summer interface { Sum() int }
type p235_SumSetter interface {
	p235_Summer
	Set(int)
}
func p235_f0() map[uint16]float32 {
	v1 := ((-2147483648) - int32(p235_id_int8(1)))
	_ = v1
	var v2 any = any([]uint64{0})
	_ = v2
	var v3 p235_S0
	_ = v3
	return map[uint16]float32(nil)
}
func p235_g0(a0 uint, a1 int, a2 []int) (int64, error) {
	a1 = (+p235_id_int((-1)))
	var v4 [4]uint16 = [4]uint16{0, 0, 3}
	_ = v4
	var wg6 sync.WaitGroup
	var mu7 sync.Mutex
	acc8 := 0
	for i := 0; i < 5; i++ {
		wg6.Add(1)
		go func(k int) {
			defer wg6.Done()
			mu7.Lock()
			acc8 += k * k
			mu7.Unlock()
		}(i)
	}
	wg6.Wait()
	fmt.Println("acc", acc8)
	a2[a1] = (-7)
	ch9 := make(chan string)
	go func() {
		defer close(ch9)
		for i := 0; i < 1; i++ {
			ch9 <- ("" + `raw\n`)
		}
	}()
	for x10 := range ch9 {
		fmt.Println("recv", x10)
	}
	if (18446744073709551614 >= p235_id_uint64(0)) {
		return int64(0), p235_Err{2, "bad"}
	}
	return (-9223372036854775807), nil
}
func p235_g1(a0 map[string]int, a1 p235_S1) (int32, error) {
	a1.F0, a1.F0 = a1.F0, a1.F0
	cnt12 := 0
	fn11 := func(d int) int {
		cnt12 += d
		return cnt12
	}
	a13 := fn11(1)
	a14 := fn11(-2)
	fmt.Println("closure", a13, a14, cnt12)
	var v15 float64 = float64(-0.5)
	_ = v15
	if (false || false) {
		return int32(0), p235_Err{1, "bad"}
	}
	return (-2147483647), nil
}
func p235_g2(a0 uint32, a1 float32, a2 p235_N0) {
	fmt.Println(a1)
	switch func() int8 {
		if ("x\x00y" < p235_id_string("12")) {
			return (-127)
		}
		return int8(p235_id_int32(2073122206))
	}() {
	case (-2), (-3):
		v16, err17 := p235_g1(map[string]int{}, p235_S1{F0: 0, F1: (-9223372036854775807), p235_S0: &p235_S0{F0: 0, p235_N0: p235_N0(10)}})
		if err17 != nil {
			fmt.Println("error:", err17)
		}
		_ = v16
		fmt.Println("case", "-3")
	default:
		fmt.Println("default")
	}
	defer fmt.Println("deferred arg", a1)
	defer func() {
		fmt.Println("deferred closure", a1)
	}()
}
func p235_id_int(x int) int { return x }
func p235_id_int16(x int16) int16 { return x }
func p235_id_int32(x int32) int32 { return x }
func p235_id_int8(x int8) int8 { return x }
func p235_id_p235_N0(x p235_N0) p235_N0 { return x }
func p235_id_p235_N1(x p235_N1) p235_N1 { return x }
func p235_id_string(x string) string { return x }
func p235_id_uint(x uint) uint { return x }
func p235_id_uint16(x uint16) uint16 { return x }
func p235_id_uint32(x uint32) uint32 { return x }
func p235_id_uint64(x uint64) uint64 { return x }
func p235_id_uint8(x uint8) uint8 { return x }
func p235_main() {
	p235_run("t0", func() {
		var v18 bool
		_ = v18
		var v19 p235_N0 = p235_N0(9223372036854775806)
		_ = v19
		v20 := map[bool][4]float64{}
		_ = v20
		v21 := float64((^((-32) &^ p235_id_int8(10))))
		_ = v21
		var v22 int16 = (int16(p235_id_int32((-1))) - (0 % (p235_id_int16((-25201)) << 2)))
		_ = v22
		var any23 any = any(string("\xff\xfe"))
		_ = any23
		var iv24 p235_Getter = p235_Getter(func() *p235_N0 { v := p235_N0(10); return &v }())
		_ = iv24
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
		a30 := fn27(2)
		fmt.Println("closure", a29, a30, cnt28)
		var v31 uint64 = func() uint64 {
			if ok25 {
				return 0
			}
			return (18446744073709551614 & p235_id_uint64(3))
		}()
		_ = v31
		v32 := [][]int{[]int{}, []int{(-9)}, []int{100, cnt28, (-7), 0}, []int{cnt28}}
		_ = v32
		for k33, e34 := range v32 {
			_, _ = k33, e34
			k33++
			var v35 [4]int
			_ = v35
		}
		any23 = any([]int8{})
	})
	p235_run("t1", func() {
		v36 := ((^p235_id_p235_N1(p235_N1((-1)))) ^ p235_N1(3))
		_ = v36
		var v37 [4]map[uint16]string = [4]map[uint16]string{map[uint16]string(nil), map[uint16]string(nil), map[uint16]string{0: "true", 6: "€"}, map[uint16]string{0: "12", 1: "a"}}
		_ = v37
		var v38 int8 = 5
		_ = v38
		v39 := func() int32 {
			if false {
				return ((-p235_id_int32(3)) & 0)
			}
			return (^(10 * p235_id_int32((-6))))
		}()
		_ = v39
		var any40 any = any((12 + p235_id_uint8(2)))
		_ = any40
		var iv41 p235_Summer = p235_Summer(&p235_S1{})
		_ = iv41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		switch x44 := iv41.(type) {
		case p235_SumSetter:
			fmt.Println("is p235_SumSetter")
			_ = x44
		case nil:
			fmt.Println("nil", x44)
		default:
			fmt.Printf("other %T\n", x44)
		}
		fmt.Println(v38, err43, v36)
		cnt46 := 0
		fn45 := func(d int) int {
			cnt46 += d
			return cnt46
		}
		a47 := fn45(1)
		a48 := fn45(-3)
		fmt.Println("closure", a47, a48, cnt46)
		var v49 p235_N0 = p235_N0(5)
		_ = v49
		var v50 map[bool]uint8 = map[bool]uint8{true: 0}
		_ = v50
		v50, v50 = v50, v50
	})
	p235_run("t2", func() {
		var v51 error
		_ = v51
		v52 := (0 / p235_id_uint(1))
		_ = v52
		var any53 any = any((7 * p235_id_int16(100)))
		_ = any53
		ok54 := false
		_ = ok54
		var err55 error
		_ = err55
		any53 = any(map[bool]int{false: 0, true: 3})
		if !(ok54 && ok54) {
			v56, ok57 := err55.(error)
			fmt.Println("assert", ok57)
			fmt.Println(v56)
			_ = v56
		} else {
			_, _ = p235_g0(v52, func() int { v, _ := any53.(int); return v }(), func() []int {
				if ok54 {
					return append(make([]int, 2, 5), (-9223372036854775808))
				}
				return []int{9223372036854775807}
			}())
		}
		v52 *= (v52 - func() uint { v, _ := any53.(uint); return v }())
		if (p235_S1{} == p235_S1{p235_S0: &p235_S0{}}) {
			panic("12")
		}
		for range "a" {
		}
		v58 := map[string]map[string]int{"-3": map[string]int{}, "héllo": make(map[string]int), "a\tb": map[string]int{"": 9223372036854775807}, "\xff\xfe": map[string]int{"héllo": (-1), "hello": 7, "€": 9223372036854775806, "Go": (-4644792877350282636)}}
		_ = v58
		ch59 := make(chan string)
		go func() {
			defer close(ch59)
			for i := 0; i < 2; i++ {
				ch59 <- "x\x00y"
			}
		}()
		for x60 := range ch59 {
			fmt.Println("recv", x60)
		}
		var v61 uint
		_ = v61
		switch (7 / p235_id_int8(100)) {
		case 7:
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
		any53 = any(strings.Count("\u00e9t\u00e9", "é"))
	})
	p235_run("t3", func() {
		var v62 p235_N0
		_ = v62
		var v63 uint = 0
		_ = v63
		var v64 int16 = (-2)
		_ = v64
		var any65 any = any((p235_S0{} == p235_S0{}))
		_ = any65
		var iv66 p235_Summer = p235_Summer(&p235_S0{F0: 0, p235_N0: p235_N0((-2))})
		_ = iv66
		ok67 := false
		_ = ok67
		var err68 error
		_ = err68
		ch69 := make(chan string)
		go func() {
			defer close(ch69)
			for i := 0; i < 3; i++ {
				ch69 <- ("hello" + "a\tb")
			}
		}()
		for x70 := range ch69 {
			fmt.Println("recv", x70)
		}
		fmt.Println(v64)
		fmt.Printf("%x\n", v63)
	})
	p235_run("t4", func() {
		v71 := [2]int{7, (-2)}
		_ = v71
		var v72 int = 2
		_ = v72
		var v73 [3]int8
		_ = v73
		var v74 p235_S1 = p235_S1{F0: 1, F1: 2, p235_S0: &p235_S0{F0: 0, p235_N0: p235_N0(1)}}
		_ = v74
		var any75 any = any(append([]string{}, "héllo"))
		_ = any75
		var iv76 p235_Summer = p235_Summer(p235_S0{F0: 0, p235_N0: p235_N0(10)})
		_ = iv76
		ok77 := false
		_ = ok77
		var err78 error
		_ = err78
		fmt.Print(err78, "\n")
		switch x79 := iv76.(type) {
		case *p235_S1:
			fmt.Println("is *p235_S1")
			_ = x79
		default:
			fmt.Printf("other %T\n", x79)
		}
		v80, ok81 := iv76.(p235_Getter)
		fmt.Println("assert", ok81)
		_ = v80
		switch x82 := iv76.(type) {
		case *p235_S1:
			fmt.Println("is *p235_S1")
			_ = x82
		case p235_SumSetter:
			fmt.Println("is p235_SumSetter")
			_ = x82
		case p235_S0:
			fmt.Println("is p235_S0", x82)
		case *p235_S0:
			fmt.Println("is *p235_S0", x82)
		case nil:
			fmt.Println("nil", x82)
		default:
			fmt.Printf("other %T\n", x82)
		}
		ok77 = (("Go" == p235_id_string("ab cd ef")) || !ok77)
		if ok77 {
			switch (p235_id_int8(3) >> 4) {
			case 4, 10:
				fmt.Println("case", "\u00e9t\u00e9")
			default:
				fmt.Println("default")
			}
			for k83, e84 := range v73 {
				_, _ = k83, e84
				any75 = any(uint8(0))
			}
			v74 = v74
		}
		v74.F0 -= v74.F0
		v85 := any75.(uint32)
		_ = v85
	})
}

// seed 236
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p236_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p236_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p236_N0 string
func (n p236_N0) Get() int { return len(n) * 6 }
func (n *p236_N0) Inc(d int) { *n += p236_N0(fmt.Sprint(d)) }
func (n p236_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p236_N1 int
func (n p236_N1) Get() int { return int(n) * 7 }
func (n *p236_N1) Inc(d int) { *n += p236_N1(d) }
func (n p236_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p236_Err struct { Code int; Msg string }
func (e p236_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p236_S0 struct {
	F0 [3]uint32
}
func (s p236_S0) Sum() int { return len(s.F0) }
func (s *p236_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p236_S1 struct {
	F0 []uint8
	F1 int64
	F2 p236_N0
	p236_N0
}
func (s p236_S1) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p236_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p236_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p236_S2 struct {
	F0 [1]int16
	F1 uint32
	F2 string
	p236_N0
}
func (s p236_S2) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p236_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p236_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p236_S3 struct {
	F0 p236_N0
	F1 string
	F2 bool
}
func (s p236_S3) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p236_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p236_Getter interface { Get() int }
type p236_Summer interface { Sum() int }
type p236_SumSetter interface {
	p236_Summer
	Set(int)
}
func p236_f0() uint {
	var v1 int8 = int8(uint8((13194493867983713589 * p236_id_uint64(1))))
	_ = v1
	var v2 int16 = ((7 | p236_id_int16(2)) * (-6))
	_ = v2
	return (^p236_id_uint(0))
}
func p236_f1(a0 int) int {
	var v3 string = fmt.Sprintf("%#v", (10 & (0 - p236_id_int64((-2)))))
	_ = v3
	return func() int {
	if ((v3 < v3) && false) {
		return (a0 % 10)
	}
	return (len([]int{}) >> (16 & p236_id_uint(0)))
}()
}
func p236_g0(a0 int32, a1 uint16, a2 string) {
	fmt.Print(a0, "\n")
	a0 = ((a0 / a0) & a0)
	fmt.Println((strings.Count("a", "é") + 5))
	if (10 < p236_id_uint64(18446744073709551615)) {
		panic(errors.New("日本語"))
	}
}
func p236_g1(a0 p236_S0, a1 []bool, a2 p236_N1) (p236_N0, error) {
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(-1)
	fmt.Println("closure", a6, a7, cnt5)
	ch8 := make(chan int)
	go func() {
		defer close(ch8)
		for i := 0; i < 1; i++ {
			ch8 <- cnt5
		}
	}()
	for x9 := range ch8 {
		fmt.Println("recv", x9)
	}
	cnt5, cnt5 = cnt5, cnt5
	if (p236_S3{} != p236_S3{F0: p236_N0("true"), F1: "", F2: false}) {
		return p236_N0(""), p236_Err{2, "bad"}
	}
	return (p236_N0("日本語") + p236_N0("a")), nil
}
func p236_g2(a0 map[int]uint8) {
	if true {
		var v10 p236_N1 = p236_N1(2)
		_ = v10
	}
	v11 := [2]bool{false}
	_ = v11
	switch ((3 / p236_id_int8((-128))) ^ 126) {
	case (-127), (-1):
		v11 = func() [2]bool {
			if (3 != p236_id_int8(100)) {
				return v11
			}
			return [2]bool{false}
		}()
		v12, err13 := p236_g1(p236_S0{F0: [3]uint32{4294967294, 0}}, func() []bool {
			if true {
				return make([]bool, 3, 6)
			}
			return []bool{}
		}(), p236_N1(6))
		if err13 != nil {
			fmt.Println("error:", err13)
		}
		_ = v12
		fmt.Println("case", "€")
	case 1, 10:
		for c14 := 1; ; c14-- {
			if c14 <= 0 {
				break
			}
			fmt.Print(v11, "\n")
		}
		fmt.Println("case", "Go")
	}
	for i15 := 0; i15 < 3; i15++ {
		delete(a0, (-14))
	}
	delete(a0, 1)
}
func p236_id_int(x int) int { return x }
func p236_id_int16(x int16) int16 { return x }
func p236_id_int32(x int32) int32 { return x }
func p236_id_int64(x int64) int64 { return x }
func p236_id_int8(x int8) int8 { return x }
func p236_id_p236_N1(x p236_N1) p236_N1 { return x }
func p236_id_uint(x uint) uint { return x }
func p236_id_uint16(x uint16) uint16 { return x }
func p236_id_uint32(x uint32) uint32 { return x }
func p236_id_uint64(x uint64) uint64 { return x }
func p236_main() {
	p236_run("t0", func() {
		var v16 int = 100
		_ = v16
		v17 := (+func() int {
			if (false && true) {
				return (p236_id_int(9223372036854775806) >> 9)
			}
			return ((-12) * v16)
		}())
		_ = v17
		var any18 any = any(string([]int32{(-16), 7}))
		_ = any18
		var iv19 p236_Summer = p236_Summer(nil)
		_ = iv19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		switch int((2147483647 + p236_id_int32((-7)))) {
		case (-8945974431858380565):
			fmt.Println(any18, v16, err21)
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
		for c22 := 1; ; c22-- {
			if c22 <= 0 {
				break
			}
			switch fmt.Sprintf("%v|%+v", (10 % p236_id_int32(2)), (10 % p236_id_int32(2))) {
			case "Go", "x\x00y":
				if (p236_S3{F0: p236_N0(`raw\n`), F1: "héllo"} != p236_S3{}) {
					panic(47)
				}
				v23 := any((any18.(p236_N1) >> (0 - p236_id_uint64(0))))
				_ = v23
				fmt.Println("case", "")
			case "ab cd ef":
				fmt.Println(ok20, ok20)
				fmt.Println("case", "12")
			}
			v24 := (0 / func() uint8 {
				if (p236_S0{F0: [3]uint32{0, 0, 0}} != p236_S0{}) {
					return any18.(uint8)
				}
				return 254
			}())
			_ = v24
			err21 = func() error {
				if func() bool { v, _ := any18.(bool); return v }() {
					return error(p236_Err{Code: (-9223372036854775807), Msg: "a\tb"})
				}
				return func() error { v, _ := any18.(error); return v }()
			}()
		}
		v25 := p236_N0(fmt.Sprintf("%v|%+v", []uint8{1, 0, 0}, []uint8{1, 0, 0}))
		_ = v25
		switch (strings.Count("a\tb", "a") &^ (-7)) {
		case 5:
			fmt.Println("case", "\xff\xfe")
		default:
			fmt.Println("default")
		}
		err21 = error(p236_Err{Code: 9176099673273846032, Msg: "€"})
		_, _ = p236_g1(p236_S0{F0: [3]uint32{100, 4294967295, 7}}, []bool{ok20, ok20}, (p236_N1(1) / any18.(p236_N1)))
	})
	p236_run("t1", func() {
		var v26 map[uint16]int32 = map[uint16]int32{}
		_ = v26
		v27 := len(strings.ToUpper(fmt.Sprint(p236_N0("ab cd ef"))))
		_ = v27
		v28 := ((`raw\n` + strings.Join(strings.Fields("hello"), ",")) + (string([]uint8{0, 100, 2, 0}) + ("héllo" + "a")))
		_ = v28
		var any29 any = any(float32(p236_id_uint32(2)))
		_ = any29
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
		a35 := fn32(-3)
		fmt.Println("closure", a34, a35, cnt33)
		switch x36 := any29.(type) {
		case p236_S0:
			fmt.Println("is p236_S0", x36)
		case p236_SumSetter:
			fmt.Println("is p236_SumSetter", x36)
		case []int:
			fmt.Println("is []int", x36)
		case nil:
			fmt.Println("nil", x36)
		default:
			fmt.Printf("other %T\n", x36)
		}
		v26[65534] = 836069905
		var v37 uint64 = 0
		_ = v37
		v26 = v26
		v28, v28 = v28, v28
		v26, v26 = v26, v26
		v26 = map[uint16]int32{3: 1, 5: 2147483647}
	})
	p236_run("t2", func() {
		v38 := []uint32(nil)
		_ = v38
		var v39 int16 = func() int16 {
			if func() bool {
			if (false && true) {
				return (true || false)
			}
			return (v38 == nil)
		}() {
				return (100 ^ p236_id_int16(3))
			}
			return int16(((-2147483648) & p236_id_int32(2147483647)))
		}()
		_ = v39
		var any40 any = any(p236_N0("\xff\xfe"))
		_ = any40
		var iv41 p236_Summer = p236_Summer(&p236_S2{})
		_ = iv41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		iv41 = p236_Summer(&p236_S2{F0: [1]int16{v39}, F1: 1, p236_N0: p236_N0("12")})
		var v44 p236_N0 = p236_N0(string(rune((10 * p236_id_int32(12)))))
		_ = v44
		v39++
		v39 = func() int16 { v, _ := any40.(int16); return v }()
		v44 += p236_N0(("" + "Go"))
		var v45 string = "\u00e9t\u00e9"
		_ = v45
		v46 := uint((^any40.(uint16)))
		_ = v46
		for k47, e48 := range v45 {
			_, _ = k47, e48
			L49:
			for c50 := 1; ; c50-- {
				if c50 <= 0 {
					break
				}
				err43 = error(p236_Err{Code: (-7), Msg: ""})
				k47 &= ((^k47) * strings.Count(v45, "é"))
				if true {
					continue L49
				}
			}
			var v51 uint64 = any40.(uint64)
			_ = v51
			v52 := []int32{}
			_ = v52
		}
		var wg54 sync.WaitGroup
		var mu55 sync.Mutex
		acc56 := 0
		for i := 0; i < 2; i++ {
			wg54.Add(1)
			go func(k int) {
				defer wg54.Done()
				mu55.Lock()
				acc56 += k * k
				mu55.Unlock()
			}(i)
		}
		wg54.Wait()
		fmt.Println("acc", acc56)
		res57 := make(chan string, 1)
		go func() { res57 <- strings.TrimSpace("") }()
		select {
		case v := <-res57:
			fmt.Println("select", v)
		}
		v45 = (("\xff\xfe" + "héllo") + string(rune(p236_id_int32((-2)))))
		if (false && false) {
			defer fmt.Println("deferred arg", any40)
			defer func() {
				fmt.Println("deferred closure", any40)
			}()
			ok42 = (any40 == any(float32(float32(123.456))))
			sub58 := v38[0:0:4]
			fmt.Println("sub", len(sub58), cap(sub58))
			_ = sub58
		}
	})
}

// seed 237
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p237_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p237_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p237_N0 int32
func (n p237_N0) Get() int { return int(n) * 4 }
func (n *p237_N0) Inc(d int) { *n += p237_N0(d) }
func (n p237_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p237_N1 string
func (n p237_N1) Get() int { return len(n) * 1 }
func (n *p237_N1) Inc(d int) { *n += p237_N1(fmt.Sprint(d)) }
func (n p237_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p237_Err struct { Code int; Msg string }
func (e p237_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p237_S0 struct {
	F0 p237_N1
}
func (s p237_S0) Sum() int { return len(s.F0) }
func (s *p237_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p237_S1 struct {
	F0 p237_S0
	F1 uint32
	p237_N1
}
func (s p237_S1) Sum() int { return int(s.F1) + len(s.p237_N1) }
func (s *p237_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p237_S2 struct {
	F0 float32
	F1 [3]uint32
	p237_S1
}
func (s p237_S2) Sum() int { return len(s.F1) }
func (s *p237_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p237_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p237_S3 struct {
	F0 string
	*p237_S1
}
func (s p237_S3) Sum() int { return len(s.F0) }
func (s *p237_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p237_Getter interface { Get() int }
type p237_Summer interface { Sum() int }
type p237_SumSetter interface {
	p237_Summer
	Set(int)
}
func p237_f0(a0 int, a1 uint16, a2 [2]uint8) int64 {
	return (p237_id_int64(18) >> 11)
}
func p237_f1(a0 p237_S1, a1 [1]string, a2 map[string]int32) string {
	return "\xff\xfe"
}
func p237_f2() uint32 {
	var v1 [2]int16
	_ = v1
	return 0
}
func p237_f3() any {
	var v2 uint16
	_ = v2
	v3 := (func() p237_N0 {
		if (true && true) {
			return p237_N0(2147483647)
		}
		return (-p237_id_p237_N0(p237_N0(2147483646)))
	}() * (+p237_id_p237_N0(p237_N0(1))))
	_ = v3
	v4 := (((-p237_id_uint8(10)) &^ (152 ^ p237_id_uint8(7))) | ((100 + p237_id_uint8(3)) >> 3))
	_ = v4
	return any(((10 + p237_id_int64(7)) / 5))
}
func p237_g0(a0 float32, a1 [3]string, a2 bool) {
	fmt.Printf("%#v %T\n", a0, a2)
	if strings.Contains(strconv.Itoa(17), "l") {
		if strings.HasPrefix(string(rune(p237_id_int32(0))), "a") {
			a2 = strings.Contains("a", "l")
		} else {
		}
	}
}
func p237_id_int(x int) int { return x }
func p237_id_int32(x int32) int32 { return x }
func p237_id_int64(x int64) int64 { return x }
func p237_id_p237_N0(x p237_N0) p237_N0 { return x }
func p237_id_string(x string) string { return x }
func p237_id_uint32(x uint32) uint32 { return x }
func p237_id_uint8(x uint8) uint8 { return x }
func p237_main() {
	p237_run("t0", func() {
		var v5 uint = 18446744073709551614
		_ = v5
		v6 := func() uint32 {
			if true {
				return (4294967295 / (0 % p237_id_uint32(0)))
			}
			return ((^p237_id_uint32(3)) - 5)
		}()
		_ = v6
		var any7 any = any(len(p237_id_string("a\tb")))
		_ = any7
		ok8 := false
		_ = ok8
		var err9 error
		_ = err9
		ch10 := make(chan int)
		go func() {
			defer close(ch10)
			for i := 0; i < 1; i++ {
				ch10 <- strings.Count("\xff\xfe", "a")
			}
		}()
		for x11 := range ch10 {
			fmt.Println("recv", x11)
		}
		err9 = err9
		fmt.Println(v6, v6)
		switch "12" {
		case `raw\n`:
			for range "a\tb" {
			}
			err9 = err9
			fmt.Println("case", "")
			fallthrough
		case "héllo", "12":
			fmt.Println("case", "")
		case "Go":
			cnt13 := 0
			fn12 := func(d int) int {
				cnt13 += d
				return cnt13
			}
			a14 := fn12(1)
			a15 := fn12(-3)
			fmt.Println("closure", a14, a15, cnt13)
			fmt.Println("case", "\xff\xfe")
		case "日本語":
			for i16 := 0; i16 < 0; i16++ {
				cnt18 := 0
				fn17 := func(d int) int {
					cnt18 += d
					return cnt18
				}
				a19 := fn17(1)
				a20 := fn17(2)
				fmt.Println("closure", a19, a20, cnt18)
				fmt.Printf("%5d %#v %t\n", i16, ok8, ok8)
			}
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
	})
	p237_run("t1", func() {
		var v21 p237_S0 = p237_S0{}
		_ = v21
		var v22 [1]string
		_ = v22
		var v23 p237_N0 = p237_N0(10)
		_ = v23
		var any24 any = any(float32(1e10))
		_ = any24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		fmt.Println(p237_N1("\u00e9t\u00e9"))
		var v27 [2]float32 = [2]float32{float32(1e-7)}
		_ = v27
		cnt29 := 0
		fn28 := func(d int) int {
			cnt29 += d
			return cnt29
		}
		a30 := fn28(1)
		a31 := fn28(1)
		fmt.Println("closure", a30, a31, cnt29)
		switch x32 := err26.(type) {
		case p237_SumSetter:
			fmt.Println("is p237_SumSetter")
			_ = x32
		case p237_Getter:
			fmt.Println("is p237_Getter")
			_ = x32
		default:
			fmt.Printf("other %T\n", x32)
		}
		any24 = any(string(("" + "héllo")))
		if func() bool { v, _ := any24.(bool); return v }() {
			panic("12")
		}
		mv33 := v23.Get
		fmt.Println("method value", mv33())
		cnt35 := 0
		fn34 := func(d int) int {
			cnt35 += d
			return cnt35
		}
		a36 := fn34(1)
		a37 := fn34(-1)
		fmt.Println("closure", a36, a37, cnt35)
		var v38 uint8
		_ = v38
		if !ok25 {
			panic(fmt.Errorf("wrapped: %w", p237_Err{1, "x"}))
		}
	})
}

// seed 238
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p238_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p238_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p238_N0 int
func (n p238_N0) Get() int { return int(n) * 7 }
func (n *p238_N0) Inc(d int) { *n += p238_N0(d) }
func (n p238_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p238_N1 int
func (n p238_N1) Get() int { return int(n) * 2 }
func (n *p238_N1) Inc(d int) { *n += p238_N1(d) }
func (n p238_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p238_Err struct { Code int; Msg string }
func (e p238_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p238_S0 struct {
	F0 int16
	p238_N1
}
func (s p238_S0) Sum() int { return int(s.F0) + int(s.p238_N1) }
func (s *p238_S0) Set(v int) { s.F0 = int16(v) }
func (s p238_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p238_S1 struct {
	F0 uint64
}
func (s p238_S1) Sum() int { return int(s.F0) }
func (s *p238_S1) Set(v int) { s.F0 = uint64(v) }
func (s p238_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p238_Getter interface { Get() int }
type p238_Summer interface { Sum() int }
type p238_SumSetter interface {
	p238_Summer
	Set(int)
}
func p238_f0(a0 uint16) int {
	v1 := [][]int16(nil)
	_ = v1
	return (((1 & p238_id_int(7)) * 10) >> 16)
}
func p238_f1(a0 map[uint16]int32) map[string]int16 {
	var v2 int32 = 0
	_ = v2
	var v3 map[int8]p238_S0 = map[int8]p238_S0{7: p238_S0{}, 2: p238_S0{}, 0: p238_S0{F0: 32766}}
	_ = v3
	v4 := func() float32 {
		if !(v3 == nil) {
			return float32((123.456 * p238_id_float32(1e-7)))
		}
		return func() float32 {
		if !true {
			return float32(p238_id_uint32(0))
		}
		return float32(p238_id_int64(10))
	}()
	}()
	_ = v4
	return map[string]int16{"true": 0, "": (-2)}
}
func p238_g0(a0 []uint64) (int, error) {
	if ((100 & p238_id_int8(126)) >= 5) {
		defer fmt.Println("deferred arg", a0)
		defer func() {
			fmt.Println("deferred closure", a0)
		}()
		a0 = func() []uint64 {
			if (false && false) {
				return append(make([]uint64, 0, 3), 0)
			}
			return a0
		}()
	}
	var v5 float32 = float32((p238_id_int8(7) >> (1 & p238_id_uint32(1))))
	_ = v5
	if !true {
		return int(0), p238_Err{3, "bad"}
	}
	return (2 - (+p238_id_int(0))), nil
}
func p238_id_float32(x float32) float32 { return x }
func p238_id_float64(x float64) float64 { return x }
func p238_id_int(x int) int { return x }
func p238_id_int64(x int64) int64 { return x }
func p238_id_int8(x int8) int8 { return x }
func p238_id_p238_N1(x p238_N1) p238_N1 { return x }
func p238_id_string(x string) string { return x }
func p238_id_uint32(x uint32) uint32 { return x }
func p238_main() {
	p238_run("t0", func() {
		var v6 p238_S1 = p238_S1{}
		_ = v6
		v7 := (-len([]int{7, (-9223372036854775808), (-9223372036854775808)}[1:2]))
		_ = v7
		v8 := v6.Sum()
		_ = v8
		var v9 map[uint16]p238_Getter = map[uint16]p238_Getter{0: p238_Getter(p238_N0(1)), 65535: p238_Getter(p238_N1((-9223372036854775808)))}
		_ = v9
		var v10 int = v6.Sum()
		_ = v10
		var any11 any = any(uint16(10))
		_ = any11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		v9[65535] = p238_Getter(func() *p238_N1 { v := p238_N1(2); return &v }())
		ok12 = strings.Contains(func() string { v, _ := any11.(string); return v }(), "l")
		switch (p238_id_int8(127) >> func() int64 { v, _ := any11.(int64); return v }()) {
		case 20:
			var v14 map[string]string
			_ = v14
			v6.Set(v6.Sum())
			fmt.Println("case", "true")
			fallthrough
		case 93, 2:
			fmt.Println("case", "a\tb")
			fallthrough
		default:
			fmt.Println("default")
		}
		switch v7 {
		case 9223372036854775806, (-7):
			if strings.Contains(("x\x00y" + "Go"), "l") {
				fmt.Println(map[int8]string{5: "€", 7: "hello"})
				mv15 := v6.Sum
				fmt.Println("method value", mv15())
				me16 := p238_S1.Sum
				fmt.Println("method expr", me16(v6))
			} else {
				v17, err18 := p238_g0([]uint64{0, 0})
				if err18 != nil {
					fmt.Println("error:", err18)
				}
				_ = v17
			}
			for i19 := 0; i19 < 4; i19++ {
				v7 ^= strings.Count(("hello" + "hello"), "é")
				var v20 p238_N1 = any11.(p238_N1)
				_ = v20
				var v21 [4][4]int8
				_ = v21
				var v22 p238_N0 = p238_N0(9223372036854775806)
				_ = v22
			}
			fmt.Println("case", "")
			fallthrough
		case 2:
			var v23 p238_N1 = p238_N1((-4734993676733908834))
			_ = v23
			var v24 int
			_ = v24
			fmt.Println("case", "a\tb")
			fallthrough
		case 7, 3:
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
		delete(v9, 0)
		v25 := p238_SumSetter(&p238_S1{})
		_ = v25
	})
	p238_run("t1", func() {
		var v26 p238_S0 = p238_S0{}
		_ = v26
		var v27 [][2]float64
		_ = v27
		var v28 float32 = float32(1e-7)
		_ = v28
		var any29 any = any(uint32(4294967294))
		_ = any29
		var iv30 p238_Summer = p238_Summer(p238_S1{F0: 0})
		_ = iv30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		for i33 := 0; i33 < 0; i33++ {
			v27 = v27
			var v34 error = error(p238_Err{})
			_ = v34
		}
		var wg36 sync.WaitGroup
		var mu37 sync.Mutex
		acc38 := 0
		for i := 0; i < 5; i++ {
			wg36.Add(1)
			go func(k int) {
				defer wg36.Done()
				mu37.Lock()
				acc38 += k * k
				mu37.Unlock()
			}(i)
		}
		wg36.Wait()
		fmt.Println("acc", acc38)
		fmt.Println(v27, v27)
		v27 = func() [][2]float64 {
			if (ok31 || true) {
				return [][2]float64{[2]float64{1e-7}, [2]float64{-2.25}}
			}
			return v27
		}()
		cnt40 := 0
		fn39 := func(d int) int {
			cnt40 += d
			return cnt40
		}
		a41 := fn39(1)
		a42 := fn39(1)
		fmt.Println("closure", a41, a42, cnt40)
		err32 = error(any29.(p238_Err))
		switch x43 := iv30.(type) {
		case error:
			fmt.Println("is error", x43)
		case nil:
			fmt.Println("nil", x43)
		default:
			fmt.Printf("other %T\n", x43)
		}
		if ok31 {
			var v44 bool = ok31
			_ = v44
		} else {
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		}
	})
	p238_run("t2", func() {
		var v45 p238_S0
		_ = v45
		v46 := p238_S0{F0: 6324, p238_N1: p238_N1(3)}
		_ = v46
		var any47 any = any(uint16(0))
		_ = any47
		var iv48 p238_Getter = p238_Getter(v46)
		_ = iv48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		cnt52 := 0
		fn51 := func(d int) int {
			cnt52 += d
			return cnt52
		}
		a53 := fn51(1)
		a54 := fn51(-1)
		fmt.Println("closure", a53, a54, cnt52)
		cnt56 := 0
		fn55 := func(d int) int {
			cnt56 += d
			return cnt56
		}
		a57 := fn55(1)
		a58 := fn55(0)
		fmt.Println("closure", a57, a58, cnt56)
		v45 = v45
		switch x59 := iv48.(type) {
		case p238_S0:
			fmt.Println("is p238_S0", x59)
		default:
			fmt.Printf("other %T\n", x59)
		}
		_, _ = p238_g0([]uint64{})
		fmt.Println(cnt56, err50)
		if ok49 {
			cnt61 := 0
			fn60 := func(d int) int {
				cnt61 += d
				return cnt61
			}
			a62 := fn60(1)
			a63 := fn60(-2)
			fmt.Println("closure", a62, a63, cnt61)
			fmt.Println(p238_N0(100))
		} else {
			fmt.Println(cnt52, cnt56)
		}
	})
	p238_run("t3", func() {
		var v64 bool = !strings.HasPrefix(strconv.Itoa(10), "a")
		_ = v64
		var v65 string = p238_id_string("hello")[2:]
		_ = v65
		var v66 p238_N1 = (p238_N1(3) + p238_id_p238_N1(p238_N1(2437959360319795855)))
		_ = v66
		v67 := p238_S0{F0: 1, p238_N1: p238_N1(1)}
		_ = v67
		var any68 any = any([]int{})
		_ = any68
		var iv69 p238_Summer = p238_Summer(&p238_S1{F0: 100})
		_ = iv69
		ok70 := false
		_ = ok70
		var err71 error
		_ = err71
		ch72 := make(chan string)
		go func() {
			defer close(ch72)
			for i := 0; i < 3; i++ {
				ch72 <- strconv.Itoa(7)
			}
		}()
		for x73 := range ch72 {
			fmt.Println("recv", x73)
		}
		var v74 int8 = ((-128) * func() int8 { v, _ := any68.(int8); return v }())
		_ = v74
		v75 := (true && func() bool {
			if (1e-7 != p238_id_float64(0.1)) {
				return (ok70 && v64)
			}
			return strings.Contains("", "l")
		}())
		_ = v75
		me76 := p238_N1.Get
		fmt.Println("method expr", me76(v66))
		v64 = (float64(p238_id_float64(float64(3.0))) <= any68.(float64))
		switch v65 {
		case "\xff\xfe":
			fmt.Println("case", "a")
			fallthrough
		case "Go", `raw\n`:
			fmt.Println("case", "héllo")
			fallthrough
		case "héllo", "a\tb":
			switch x77 := err71.(type) {
			case error:
				fmt.Println("is error", x77)
			default:
				fmt.Printf("other %T\n", x77)
			}
			fmt.Println(v74, v66, ok70)
			fmt.Println("case", "a")
			fallthrough
		case "12":
			println(v65)
			fmt.Println("case", "12")
		}
		v67.p238_N1 = v66
		defer fmt.Println("deferred arg", ok70)
		defer func() {
			fmt.Println("deferred closure", ok70)
		}()
		fmt.Println(v75)
		v74 ^= int8(uint16(v74))
	})
}

// seed 239
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p239_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p239_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p239_N0 int32
func (n p239_N0) Get() int { return int(n) * 3 }
func (n *p239_N0) Inc(d int) { *n += p239_N0(d) }
func (n p239_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p239_Err struct { Code int; Msg string }
func (e p239_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p239_S0 struct {
	F0 string
	p239_N0
}
func (s p239_S0) Sum() int { return len(s.F0) + int(s.p239_N0) }
func (s *p239_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p239_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p239_S1 struct {
	F0 [1]int16
	p239_N0
}
func (s p239_S1) Sum() int { return len(s.F0) + int(s.p239_N0) }
func (s *p239_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p239_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p239_S2 struct {
	F0 p239_N0
	F1 [4]float64
}
func (s p239_S2) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p239_S2) Set(v int) { s.F0 = p239_N0(v) }
type p239_Getter interface { Get() int }
type p239_Summer interface { Sum() int }
type p239_SumSetter interface {
	p239_Summer
	Set(int)
}
func p239_f0(a0 uint8, a1 p239_S0, a2 int16) float64 {
	var v1 uint64
	_ = v1
	return (-func() float64 {
	if (true || false) {
		return (-p239_id_float64(float64(1.5)))
	}
	return float64(p239_id_int8(0))
}())
}
func p239_f1(a0 p239_N0) p239_N0 {
	var v2 float32
	_ = v2
	return p239_N0((-7))
}
func p239_f2(a0 int, a1 float32) p239_N0 {
	return p239_N0(1)
}
func p239_g0() {
	v3 := [1]float64{}
	_ = v3
}
func p239_id_float64(x float64) float64 { return x }
func p239_id_int(x int) int { return x }
func p239_id_int16(x int16) int16 { return x }
func p239_id_int32(x int32) int32 { return x }
func p239_id_int8(x int8) int8 { return x }
func p239_id_p239_N0(x p239_N0) p239_N0 { return x }
func p239_id_string(x string) string { return x }
func p239_id_uint16(x uint16) uint16 { return x }
func p239_id_uint32(x uint32) uint32 { return x }
func p239_id_uint64(x uint64) uint64 { return x }
func p239_id_uint8(x uint8) uint8 { return x }
func p239_main() {
	p239_run("t0", func() {
		var v4 p239_S1 = p239_S1{F0: [1]int16{(-19)}, p239_N0: p239_N0(100)}
		_ = v4
		v5 := func() map[uint16]int8 {
			if false {
				return map[uint16]int8{}
			}
			return map[uint16]int8{0: (-1), 5: 0}
		}()
		_ = v5
		var any6 any = any([4]int{(-5992689755997177884), 4, (-2), 2})
		_ = any6
		var iv7 p239_Summer = p239_Summer(nil)
		_ = iv7
		ok8 := false
		_ = ok8
		var err9 error
		_ = err9
		defer fmt.Println("deferred arg", ok8)
		defer func() {
			fmt.Println("deferred closure", ok8)
		}()
		fmt.Printf("%T %#v\n", v4, v5)
		fmt.Println((any6 == any(p239_N0(2147483646))))
	})
	p239_run("t1", func() {
		var v10 int16 = ((-(5 | p239_id_int16((-2)))) * int16(int32(p239_id_int8((-44)))))
		_ = v10
		v11 := (126 + ((3 + p239_id_int8(3)) & (p239_id_int8(0) << 3)))
		_ = v11
		v12 := p239_S0{}
		_ = v12
		var v13 uint16 = (1 - p239_id_uint16(10))
		_ = v13
		var any14 any = any(bool(true))
		_ = any14
		var iv15 p239_Getter = p239_Getter(p239_S1{p239_N0: p239_N0(0)})
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		err17 = error(p239_Err{Code: (-1), Msg: `raw\n`})
		ch18 := make(chan int)
		go func() {
			defer close(ch18)
			for i := 0; i < 2; i++ {
				ch18 <- strings.Count("\u00e9t\u00e9", "a")
			}
		}()
		for x19 := range ch18 {
			fmt.Println("recv", x19)
		}
		fmt.Println(v10)
		fmt.Println(v12, any14, ok16)
		v20 := p239_S1{p239_N0: p239_N0(1)}
		_ = v20
		v21 := v12.Get()
		_ = v21
		ch22 := make(chan string)
		go func() {
			defer close(ch22)
			for i := 0; i < 1; i++ {
				ch22 <- v12.F0
			}
		}()
		for x23 := range ch22 {
			fmt.Println("recv", x23)
		}
		fmt.Println(p239_N0((-8)))
	})
	p239_run("t2", func() {
		var v24 int = ((1 - (0 + p239_id_int(0))) &^ (-9223372036854775807))
		_ = v24
		var v25 p239_N0
		_ = v25
		var v26 string = "\u00e9t\u00e9"
		_ = v26
		var v27 p239_N0 = ((p239_N0(100) - (v25 % p239_N0(1))) >> (^(+p239_id_int8(7))))
		_ = v27
		var any28 any = any((v27 / p239_N0(2147483646)))
		_ = any28
		var iv29 p239_Summer = p239_Summer(&p239_S0{F0: "", p239_N0: p239_N0(0)})
		_ = iv29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		v32 := ((123.456 * (float64(3.0) * p239_id_float64(1.5))) + (float64(123.456) + p239_f0(3, p239_S0{F0: "€", p239_N0: p239_N0(0)}, 1)))
		_ = v32
		v33 := p239_S0{p239_N0: p239_N0(1)}
		_ = v33
		fmt.Printf("%+v %b\n", any28, v27)
		println(v32)
		switch x34 := any28.(type) {
		case error:
			fmt.Println("is error", x34)
		case *p239_S0:
			fmt.Println("is *p239_S0", x34)
		default:
			fmt.Printf("other %T\n", x34)
		}
		v33 = any28.(p239_S0)
		fmt.Println(v32, ok30, v26)
		v26 = "a"
	})
	p239_run("t3", func() {
		var v35 p239_N0 = (-p239_f2((10 & p239_id_int(100)), float32(p239_id_int8((-2)))))
		_ = v35
		var v36 uint64 = 0
		_ = v36
		var v37 float64 = p239_f0(("hello" + "12")[int(p239_id_uint8(2))], p239_S0{}, 32766)
		_ = v37
		var v38 int
		_ = v38
		var v39 p239_N0 = p239_f1(v35)
		_ = v39
		var any40 any = any(p239_f2((-7), float32(123.456)))
		_ = any40
		ok41 := false
		_ = ok41
		var err42 error
		_ = err42
		v39.Inc((v38 - v38))
		v35 >>= 6
		ok41 = (p239_S1{F0: [1]int16{32767}, p239_N0: p239_N0(1)} == any40.(p239_S1))
		cnt44 := 0
		fn43 := func(d int) int {
			cnt44 += d
			return cnt44
		}
		a45 := fn43(1)
		a46 := fn43(-3)
		fmt.Println("closure", a45, a46, cnt44)
		var v47 map[string][1]int = map[string][1]int{}
		_ = v47
	})
	p239_run("t4", func() {
		var v48 uint16
		_ = v48
		var v49 float64 = ((float64(123.456) - (float64(-2.25) / p239_id_float64(1.5))) / (-p239_id_float64(float64(0.0))))
		_ = v49
		v50 := p239_S1{F0: [1]int16{5}, p239_N0: p239_N0((-883557971))}
		_ = v50
		v51 := uint32(((^p239_id_uint64(0)) >> 50))
		_ = v51
		var v52 p239_N0
		_ = v52
		var any53 any = any((126 / p239_id_int8(126)))
		_ = any53
		ok54 := false
		_ = ok54
		var err55 error
		_ = err55
		ok54 = false
		v49++
		v52, v52 = v52, v52
		var wg57 sync.WaitGroup
		var mu58 sync.Mutex
		acc59 := 0
		for i := 0; i < 2; i++ {
			wg57.Add(1)
			go func(k int) {
				defer wg57.Done()
				mu58.Lock()
				acc59 += k * k
				mu58.Unlock()
			}(i)
		}
		wg57.Wait()
		fmt.Println("acc", acc59)
		v50.Set(((-2) | p239_id_int(5)))
	})
}

// seed 240
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p240_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p240_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p240_N0 int
func (n p240_N0) Get() int { return int(n) * 6 }
func (n *p240_N0) Inc(d int) { *n += p240_N0(d) }
func (n p240_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p240_Err struct { Code int; Msg string }
func (e p240_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p240_S0 struct {
	F0 [3]int32
	F1 string
	F2 p240_N0
}
func (s p240_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p240_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p240_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p240_S1 struct {
	F0 map[int]float32
	F1 p240_S0
	F2 map[bool]uint64
	p240_S0
}
func (s p240_S1) Sum() int { return len(s.F0) + len(s.F2) }
func (s *p240_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p240_Getter interface { Get() int }
type p240_Summer interface { Sum() int }
type p240_SumSetter interface {
	p240_Summer
	Set(int)
}
func p240_f0(a0 int16, a1 p240_S0) map[int]int16 {
	return map[int]int16{3: (-7)}
}
func p240_f1(a0 string, a1 map[string]uint32, a2 p240_N0) [1]uint64 {
	v1 := a2.Get()
	_ = v1
	var v2 int32 = func() (r rune) {
		for _, c := range func() string {
		if (a1 == nil) {
			return strings.TrimSpace(a0)
		}
		return fmt.Sprintf("%T", [3]int{v1})
	}() {
			r += c
		}
		return
	}()
	_ = v2
	return [1]uint64{}
}
func p240_g0() (p240_Getter, error) {
	switch ((1 + p240_id_int8(0)) * (-19)) {
	case (-71):
		fmt.Println(map[string]int{"日本語": 1, "true": 100, "-3": 7})
		fmt.Println("case", "a")
	case (-5), 0:
		fmt.Println("case", "")
	case (-128):
		var v3 p240_N0 = (p240_N0(0) + (p240_N0((-9223372036854775807)) % p240_id_p240_N0(p240_N0(16))))
		_ = v3
		fmt.Println("case", "Go")
		fallthrough
	case (-74), (-2):
		for i4 := 0; i4 < 2; i4++ {
			var v5 []int = []int{i4, i4, (-7)}
			_ = v5
			v5 = v5
		}
		fmt.Println("case", "x\x00y")
	}
	switch (+(6 + p240_id_int8((-128)))) {
	case 127:
		cnt7 := 0
		fn6 := func(d int) int {
			cnt7 += d
			return cnt7
		}
		a8 := fn6(1)
		a9 := fn6(0)
		fmt.Println("closure", a8, a9, cnt7)
		fmt.Print(cnt7, "\n")
		fmt.Println("case", "日本語")
	}
	for range "\xff\xfe" {
	}
	var v10 uint16 = 7
	_ = v10
	fmt.Println(v10)
	if (false || true) {
		return nil, p240_Err{3, "bad"}
	}
	return p240_Getter((^p240_id_p240_N0(p240_N0((-2))))), nil
}
func p240_g1(a0 map[int]uint16, a1 p240_SumSetter) {
	a1 = p240_SumSetter(&p240_S0{F1: "12"})
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	cnt12 := 0
	fn11 := func(d int) int {
		cnt12 += d
		return cnt12
	}
	a13 := fn11(1)
	a14 := fn11(0)
	fmt.Println("closure", a13, a14, cnt12)
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
}
func p240_g2(a0 p240_S1, a1 float64) (p240_SumSetter, error) {
	fmt.Printf("%+v %+v\n", a1, a0)
	switch 1 {
	case (-128):
		a0.p240_S0 = p240_S0{F1: `raw\n`}
		_, _ = p240_g0()
		fmt.Println("case", "日本語")
	}
	switch "12" {
	case "\u00e9t\u00e9", "x\x00y":
		var v15 uint16 = uint16((-p240_id_uint16(65535)))
		_ = v15
		fmt.Println("case", "a")
	case "€":
		a0.F0 = map[int]float32{2624510250341978276: 0.0, (-7): float32(3.0)}
		fmt.Println("case", "Go")
	}
	if false {
		p240_g1(func() map[int]uint16 {
			if ((-9223372036854775807) != p240_id_int((-9223372036854775807))) {
				return map[int]uint16{}
			}
			return map[int]uint16{9223372036854775806: 5, 2: 0}
		}(), p240_SumSetter(nil))
		a0.p240_S0, a0.p240_S0 = a0.p240_S0, a0.p240_S0
		a0.F2 = a0.F2
	}
	defer fmt.Println("deferred arg", a0)
	defer func() {
		fmt.Println("deferred closure", a0)
	}()
	if !false {
		return nil, p240_Err{9, "bad"}
	}
	return p240_SumSetter(&p240_S0{F0: [3]int32{(-2147483648), 5}, F1: "€"}), nil
}
func p240_id_float64(x float64) float64 { return x }
func p240_id_int(x int) int { return x }
func p240_id_int16(x int16) int16 { return x }
func p240_id_int32(x int32) int32 { return x }
func p240_id_int8(x int8) int8 { return x }
func p240_id_p240_N0(x p240_N0) p240_N0 { return x }
func p240_id_uint16(x uint16) uint16 { return x }
func p240_id_uint8(x uint8) uint8 { return x }
func p240_main() {
	p240_run("t0", func() {
		v16 := p240_S1{F0: map[int]float32{(-2): float32(7.0)}, F1: p240_S0{F0: [3]int32{1}, F1: ""}, F2: map[bool]uint64{false: 1, true: 0}, p240_S0: p240_S0{}}
		_ = v16
		var v17 p240_N0
		_ = v17
		var any18 any = any(int(7))
		_ = any18
		var iv19 p240_Summer = p240_Summer(p240_S0{F1: "Go"})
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
		a25 := fn22(-2)
		fmt.Println("closure", a24, a25, cnt23)
		fmt.Println((^(p240_id_int32(10) >> 12)))
		var v26 map[string]int16 = map[string]int16{"-3": 2, "ab cd ef": 2, "true": (-8)}
		_ = v26
	})
	p240_run("t1", func() {
		v27 := map[string][3]int32{"Go": [3]int32{(-7), (-2), 2147483647}, "€": [3]int32{}, "a\tb": [3]int32{2, 1687324429, 100}}
		_ = v27
		var v28 [1]p240_N0 = [1]p240_N0{p240_N0((-2))}
		_ = v28
		var v29 p240_N0 = func() p240_N0 {
			if false {
				return (p240_N0(7) & (^p240_id_p240_N0(p240_N0((-9223372036854775808)))))
			}
			return p240_N0(7)
		}()
		_ = v29
		var v30 int = v29.Get()
		_ = v30
		var any31 any = any((p240_id_int8(0) << 63))
		_ = any31
		ok32 := false
		_ = ok32
		var err33 error
		_ = err33
		p240_g1(map[int]uint16{}, p240_SumSetter(&p240_S0{}))
		v34 := v29
		_ = v34
		if !any31.(bool) {
			defer fmt.Println("deferred arg", v28)
			defer func() {
				fmt.Println("deferred closure", v28)
			}()
			v35 := p240_S1{}
			_ = v35
			delete(v27, "hello")
		} else {
			switch x36 := any31.(type) {
			case *p240_S0:
				fmt.Println("is *p240_S0", x36)
			case []int:
				fmt.Println("is []int", x36)
			case error:
				fmt.Println("is error", x36)
			case nil:
				fmt.Println("nil", x36)
			default:
				fmt.Printf("other %T\n", x36)
			}
			v37 := (((v30 & 10) & any31.(int)) >> 37)
			_ = v37
		}
		delete(v27, "a\tb")
		if !strings.HasPrefix("a\tb", "a") {
		}
		fmt.Println(v27, v30)
		v28 = v28
		var v38 map[bool][]float32 = map[bool][]float32{true: []float32{float32(1e10), float32(1e10), 7.0}}
		_ = v38
		p240_g1(map[int]uint16{7: 1, 100: 0, 2: 0}, p240_SumSetter(&p240_S0{F0: [3]int32{7}, F1: "hello", F2: p240_N0(1)}))
		n42 := 0
		for range v38 {
			n42++
		}
		fmt.Println("len", n42)
		L39:
		for k40 := range v38 {
			_ = k40
			continue L39
		}
		switch "Go" {
		case "hello":
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			v30 >>= 8
			fmt.Println("case", "a")
		case "a\tb":
			fmt.Println("case", "a\tb")
			fallthrough
		case "x\x00y", "ab cd ef":
			v27["a\tb"] = [3]int32{(-7), (-1)}
			err33, err33 = err33, err33
			fmt.Println("case", "12")
		}
		cnt44 := 0
		fn43 := func(d int) int {
			cnt44 += d
			return cnt44
		}
		a45 := fn43(1)
		a46 := fn43(-2)
		fmt.Println("closure", a45, a46, cnt44)
	})
	p240_run("t2", func() {
		var v47 [1]int8
		_ = v47
		var v48 uint32
		_ = v48
		var v49 string
		_ = v49
		v50 := p240_S1{F0: map[int]float32{1: float32(3.0), (-2): 0.1, 9223372036854775806: float32(0.1)}, F1: p240_S0{}, F2: map[bool]uint64{false: 1}}
		_ = v50
		var v51 float64
		_ = v51
		var any52 any = any([4]int8{})
		_ = any52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		v50 = v50
		cnt56 := 0
		fn55 := func(d int) int {
			cnt56 += d
			return cnt56
		}
		a57 := fn55(1)
		a58 := fn55(0)
		fmt.Println("closure", a57, a58, cnt56)
		var v59 map[int8][3]string
		_ = v59
		switch string([]int32{0, 5}) {
		case "hello":
			for k60, e61 := range v47 {
				_, _ = k60, e61
				mv62 := v50.Sum
				fmt.Println("method value", mv62())
				any52 = any(uint64(0))
			}
			switch x63 := any52.(type) {
			case p240_N0:
				fmt.Println("is p240_N0", x63)
			case int:
				fmt.Println("is int", x63)
			case *p240_S1:
				fmt.Println("is *p240_S1", x63)
			case nil:
				fmt.Println("nil", x63)
			default:
				fmt.Printf("other %T\n", x63)
			}
			fmt.Println("case", "日本語")
		case "x\x00y":
			fmt.Println("case", "\xff\xfe")
			fallthrough
		case "a\tb":
			fmt.Println("case", `raw\n`)
			fallthrough
		case "a":
			n66 := 0
			for range v59 {
				n66++
			}
			fmt.Println("len", n66)
			for k64 := range v59 {
				_ = k64
			}
			defer fmt.Println("deferred arg", v50)
			defer func() {
				fmt.Println("deferred closure", v50)
			}()
			fmt.Println("case", "€")
		default:
			fmt.Println("default")
		}
		if ok53 {
			panic("a")
		}
		cnt68 := 0
		fn67 := func(d int) int {
			cnt68 += d
			return cnt68
		}
		a69 := fn67(1)
		a70 := fn67(3)
		fmt.Println("closure", a69, a70, cnt68)
	})
}

func main() {
	p231_main()
	p232_main()
	p233_main()
	p234_main()
	p235_main()
	p236_main()
	p237_main()
	p238_main()
	p239_main()
	p240_main()
}
