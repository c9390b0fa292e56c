// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 31 to 40), run one after another.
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

// seed 31
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p31_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p31_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p31_N0 string
func (n p31_N0) Get() int { return len(n) * 2 }
func (n *p31_N0) Inc(d int) { *n += p31_N0(fmt.Sprint(d)) }
func (n p31_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p31_Err struct { Code int; Msg string }
func (e p31_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p31_S0 struct {
	F0 []int32
	p31_N0
}
func (s p31_S0) Sum() int { return len(s.F0) + len(s.p31_N0) }
func (s *p31_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p31_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p31_S1 struct {
	F0 int16
	F1 int
	F2 p31_N0
}
func (s p31_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p31_S1) Set(v int) { s.F0 = int16(v) }
func (s p31_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p31_S2 struct {
	F0 [4]uint8
	p31_S0
}
func (s p31_S2) Sum() int { return len(s.F0) }
func (s *p31_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p31_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p31_Getter interface { Get() int }
type p31_Summer interface { Sum() int }
type p31_SumSetter interface {
	p31_Summer
	Set(int)
}
func p31_f0(a0 p31_S2, a1 int8, a2 map[int8]int64) map[uint16]float32 {
	var v1 []int = append(append([]int{3, (-2), 9223372036854775807}, a0.Sum()), 3)
	_ = v1
	var v2 map[string]uint8 = map[string]uint8{"true": 11}
	_ = v2
	var v3 float64 = (float64((-p31_id_float32(float32(1e-7)))) + func() float64 {
		if false {
			return (7.0 + p31_id_float64(3.0))
		}
		return (-p31_id_float64(123.456))
	}())
	_ = v3
	return map[uint16]float32{10: 1e-7, 0: float32(1.5)}
}
func p31_f1(a0 p31_S0, a1 int32, a2 [2]bool) map[string]uint64 {
	var v4 p31_SumSetter = p31_SumSetter(&p31_S0{p31_N0: p31_N0("x\x00y")})
	_ = v4
	return make(map[string]uint64)
}
func p31_g0(a0 [2]string, a1 string, a2 uint8) (float64, error) {
	fmt.Printf("%v %T %+v\n", a0, a1, a0)
	a2 = a2
	if (false || false) {
		return float64(0), p31_Err{4, "bad"}
	}
	return float64(p31_id_float64(float64(123.456))), nil
}
func p31_g1(a0 [1]uint16) {
	var v5 string
	_ = v5
	fmt.Println(a0, a0)
}
func p31_id_float32(x float32) float32 { return x }
func p31_id_float64(x float64) float64 { return x }
func p31_id_int(x int) int { return x }
func p31_id_int16(x int16) int16 { return x }
func p31_id_int32(x int32) int32 { return x }
func p31_id_int64(x int64) int64 { return x }
func p31_id_int8(x int8) int8 { return x }
func p31_id_uint16(x uint16) uint16 { return x }
func p31_id_uint32(x uint32) uint32 { return x }
func p31_id_uint64(x uint64) uint64 { return x }
func p31_id_uint8(x uint8) uint8 { return x }
func p31_main() {
	p31_run("t0", func() {
		v6 := p31_S2{}
		_ = v6
		var v7 map[string]int32 = map[string]int32{"12": 3, "€": 5}
		_ = v7
		v8 := func() string {
			if !(0 != p31_id_uint64(7)) {
				return (fmt.Sprintf("%T", [2]uint{10782216414816375298, 8892227978810407967}) + ("ab cd ef" + "héllo"))
			}
			return "a"
		}()
		_ = v8
		var v9 uint
		_ = v9
		var any10 any = any(int32((-2)))
		_ = any10
		var iv11 p31_Getter = p31_Getter(func() *p31_N0 { v := p31_N0(`raw\n`); return &v }())
		_ = iv11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		keys14 := make([]string, 0, len(v7))
		for k := range v7 {
			keys14 = append(keys14, k)
		}
		sort.Strings(keys14)
		for _, k := range keys14 {
			fmt.Println(k, v7[k])
		}
		v6.p31_N0 = p31_N0(fmt.Sprintf("%T", p31_N0("a\tb")))
		L15:
		for i16 := 0; i16 < 0; i16++ {
			switch x17 := err13.(type) {
			case p31_Summer:
				fmt.Println("is p31_Summer", x17)
			default:
				fmt.Printf("other %T\n", x17)
			}
			v18, ok19 := v7["\u00e9t\u00e9"]
			fmt.Println("comma-ok", ok19)
			_ = v18
			if true {
				continue L15
			}
		}
		v7["Go"] = (+((-2147483647) | p31_id_int32(2)))
		for c20 := 3; ; c20-- {
			if c20 <= 0 {
				break
			}
			if ((100 | p31_id_uint64(4505943642720448957)) == (0 - p31_id_uint64(18446744073709551615))) {
				me21 := p31_S2.Sum
				fmt.Println("method expr", me21(v6))
				cnt23 := 0
				fn22 := func(d int) int {
					cnt23 += d
					return cnt23
				}
				a24 := fn22(1)
				a25 := fn22(0)
				fmt.Println("closure", a24, a25, cnt23)
			}
			fmt.Println(v6)
			v6.p31_S0 = p31_S0{p31_N0: p31_N0("Go")}
			var v26 int8
			_ = v26
		}
		if ok12 {
			fmt.Printf("%10s| %v\n", v8, v6)
			keys27 := make([]string, 0, len(v7))
			for k := range v7 {
				keys27 = append(keys27, k)
			}
			sort.Strings(keys27)
			for _, k := range keys27 {
				fmt.Println(k, v7[k])
			}
		} else {
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			if (len(make(map[string]int)) > ((-2342705285070706183) + p31_id_int(9223372036854775807))) {
				v28 := ((-1) ^ func() int64 { v, _ := any10.(int64); return v }())
				_ = v28
			} else {
				err13 = error(p31_Err{Code: 1, Msg: "\u00e9t\u00e9"})
				v29, err30 := p31_g0(func() [2]string {
					if (ok12 && false) {
						return [2]string{"\u00e9t\u00e9", v8}
					}
					return [2]string{v8, v8}
				}(), func() string { v, _ := any10.(string); return v }(), (255 * p31_id_uint8(7)))
				if err30 != nil {
					fmt.Println("error:", err30)
				}
				_ = v29
			}
		}
		switch (func() int { v, _ := any10.(int); return v }() & v6.Sum()) {
		case 9223372036854775807, 9223372036854775806:
			fmt.Println("case", "-3")
		}
	})
	p31_run("t1", func() {
		var v31 p31_S2 = p31_S2{F0: [4]uint8{1}, p31_S0: p31_S0{F0: []int32{}}}
		_ = v31
		v32 := map[string][4]string{"ab cd ef": [4]string{"héllo", "\xff\xfe", "true"}, "\xff\xfe": [4]string{"€", "日本語"}}
		_ = v32
		v33 := func() p31_N0 {
			if strings.Contains("\u00e9t\u00e9", "l") {
				return p31_N0(strings.Join(strings.Fields("Go"), ","))
			}
			return (p31_N0("a\tb") + p31_N0("true"))
		}()
		_ = v33
		var any34 any = any(int8((-128)))
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		if ok35 {
			panic("-3")
		}
		for k37, e38 := range v33 {
			_, _ = k37, e38
			me39 := p31_N0.Get
			fmt.Println("method expr", me39(v33))
			v40 := (func() uint16 { v, _ := any34.(uint16); return v }() &^ ((0 ^ p31_id_uint16(5)) * 0))
			_ = v40
		}
		switch x41 := err36.(type) {
		case p31_SumSetter:
			fmt.Println("is p31_SumSetter", x41)
		default:
			fmt.Printf("other %T\n", x41)
		}
		if (any34 == any34) {
			panic(p31_Err{2, "-3"})
		}
		v31.p31_N0 = p31_N0("12")
		mv42 := v31.Sum
		fmt.Println("method value", mv42())
		for i43 := 0; i43 < 1; i43++ {
			if (any34.(float64) <= float64(p31_id_int((-9223372036854775808)))) {
				v31.Set((10 &^ i43))
				v31.Set(i43)
				me44 := p31_S2.Sum
				fmt.Println("method expr", me44(v31))
			} else {
			}
			cnt46 := 0
			fn45 := func(d int) int {
				cnt46 += d
				return cnt46
			}
			a47 := fn45(1)
			a48 := fn45(-3)
			fmt.Println("closure", a47, a48, cnt46)
			ok35 = strings.Contains(string(rune(p31_id_int32((-2)))), "l")
		}
		if any34.(bool) {
			panic(true)
		}
		var v49 p31_S1 = p31_S1{F0: 100, F1: 2, F2: p31_N0("-3")}
		_ = v49
	})
	p31_run("t2", func() {
		v50 := strings.Count((string(rune(p31_id_int32((-2147483647)))) + strconv.Itoa((-9223372036854775807))), "")
		_ = v50
		var v51 uint16
		_ = v51
		var v52 float64 = ((float64(p31_id_int8(5)) / (float64(0.1) - p31_id_float64(-0.5))) - ((0.0 + p31_id_float64(float64(1e-7))) / (3.0 - p31_id_float64(float64(-2.25)))))
		_ = v52
		var any53 any = any((0 % p31_id_uint32(4294967294)))
		_ = any53
		var iv54 p31_Getter = p31_Getter(p31_S2{p31_S0: p31_S0{}})
		_ = iv54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		var v57 float32 = (float32((5 % p31_id_int8(126))) - -2.25)
		_ = v57
		fmt.Printf("%v\n", v51)
		v58 := ((p31_N0("日本語") + p31_N0("")) + p31_N0(string(rune(p31_id_int32(173470520)))))
		_ = v58
		fmt.Println(err56, v50, ok55)
		switch fmt.Sprintf("%v|%+v", (2 & p31_id_int64(3)), (2 & p31_id_int64(3))) {
		case "héllo", "Go":
			fmt.Println(float64(0.1))
			if false {
				fmt.Println(v57)
			}
			fmt.Println("case", "a")
		case "12", `raw\n`:
			v59, err60 := p31_g0([2]string{"hello", "hello"}, string([]uint8{}), (p31_id_uint8(87) << 1))
			if err60 != nil {
				fmt.Println("error:", err60)
			}
			_ = v59
			v50++
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case "ab cd ef", "a\tb":
			fmt.Println(any53, v57)
			if ok55 {
				if (p31_S1{F0: 5, F1: (-9223372036854775808), F2: p31_N0("hello")} != p31_S1{F0: 3, F1: (-9223372036854775808)}) {
					panic(p31_Err{7, "a\tb"})
				}
			} else {
				mv61 := v58.Get
				fmt.Println("method value", mv61())
				fmt.Println(v52)
			}
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Println(v58, any53)
		iv54 = p31_Getter(p31_N0("hello"))
		iv54 = p31_Getter(p31_N0("true"))
		switch x62 := err56.(type) {
		case error:
			fmt.Println("is error", x62)
		case nil:
			fmt.Println("nil", x62)
		default:
			fmt.Printf("other %T\n", x62)
		}
	})
	p31_run("t3", func() {
		v63 := (float32(int8(p31_id_int16((-2)))) + (0.1 / (float32(1e-7) / p31_id_float32(float32(0.1)))))
		_ = v63
		var v64 int = (-4)
		_ = v64
		var v65 int8 = (^((-p31_id_int8(7)) << 35))
		_ = v65
		var any66 any = any(int(1))
		_ = any66
		ok67 := false
		_ = ok67
		var err68 error
		_ = err68
		for i69 := 0; i69 < 4; i69++ {
			var v70 [1]p31_S1 = func() [1]p31_S1 {
				if ok67 {
					return [1]p31_S1{}
				}
				return [1]p31_S1{}
			}()
			_ = v70
			switch (+(i69 * v64)) {
			case 9223372036854775806, (-2):
				fmt.Println("case", "12")
			case 7:
				fmt.Println("case", "")
				fallthrough
			case 8073707244335867837:
				any66 = any(int32(p31_id_uint16(0)))
				fmt.Println("case", "\xff\xfe")
				fallthrough
			default:
				fmt.Println("default")
			}
		}
		any66 = any(p31_N0("日本語"))
		var v71 []p31_S2 = []p31_S2{p31_S2{}, p31_S2{F0: [4]uint8{100}, p31_S0: p31_S0{F0: []int32{(-2147483647), 5, (-1)}, p31_N0: p31_N0("a\tb")}}, p31_S2{F0: [4]uint8{0, 7, 4, 2}, p31_S0: p31_S0{F0: []int32{}, p31_N0: p31_N0("true")}}}[0:1]
		_ = v71
		var v72 bool
		_ = v72
	})
}

// seed 32
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p32_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p32_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p32_N0 int32
func (n p32_N0) Get() int { return int(n) * 3 }
func (n *p32_N0) Inc(d int) { *n += p32_N0(d) }
func (n p32_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p32_Err struct { Code int; Msg string }
func (e p32_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p32_S0 struct {
	F0 float64
	F1 int16
	F2 float32
	p32_N0
}
func (s p32_S0) Sum() int { return int(s.F1) }
func (s *p32_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p32_S1 struct {
	F0 int
	F1 p32_N0
	p32_S0
}
func (s p32_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p32_S1) Set(v int) { s.F0 = int(v) }
type p32_S2 struct {
	F0 uint8
	F1 string
	*p32_S1
}
func (s p32_S2) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p32_S2) Set(v int) { s.F0 = uint8(v) }
func (s p32_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p32_Getter interface { Get() int }
type p32_Summer interface { Sum() int }
type p32_SumSetter interface {
	p32_Summer
	Set(int)
}
func p32_f0(a0 int8, a1 p32_S0, a2 uint64) [4]uint64 {
	return [4]uint64{a2, a2, a2, a2}
}
func p32_g0() {
	switch (12 + strings.Count("\xff\xfe", "l")) {
	case 5:
		fmt.Println("case", "12")
	case 100, 3:
		fmt.Println(func() string {
			if !true {
				return p32_id_string("\u00e9t\u00e9")[3:]
			}
			return "a"
		}())
		fmt.Println("case", "a\tb")
	}
	if true {
		panic(0.1)
	}
}
func p32_g1(a0 bool, a1 int64, a2 int) ([]int, error) {
	var v1 string = "héllo"
	_ = v1
	cnt3 := 0
	fn2 := func(d int) int {
		cnt3 += d
		return cnt3
	}
	a4 := fn2(1)
	a5 := fn2(3)
	fmt.Println("closure", a4, a5, cnt3)
	v1 = func() string {
		if true {
			return ("" + v1)
		}
		return ""
	}()
	if (false && a0) {
		return []int(nil), p32_Err{6, "bad"}
	}
	return make([]int, 1, 4)[0:4], nil
}
func p32_g2(a0 uint32, a1 p32_S2, a2 uint64) (float32, error) {
	a1.Set((5 * p32_id_int(0)))
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
	if true {
		println(a2, a0)
		if strings.Contains(a1.F1, "l") {
			a1.Set(0)
			mv6 := a1.Sum
			fmt.Println("method value", mv6())
		}
	} else {
		for i7 := 0; i7 < 0; i7++ {
			me8 := p32_S2.Sum
			fmt.Println("method expr", me8(a1))
		}
	}
	if (7 != p32_id_int8(7)) {
		return float32(0), p32_Err{3, "bad"}
	}
	return 0.1, nil
}
func p32_id_float32(x float32) float32 { return x }
func p32_id_float64(x float64) float64 { return x }
func p32_id_int(x int) int { return x }
func p32_id_int16(x int16) int16 { return x }
func p32_id_int64(x int64) int64 { return x }
func p32_id_int8(x int8) int8 { return x }
func p32_id_p32_N0(x p32_N0) p32_N0 { return x }
func p32_id_string(x string) string { return x }
func p32_id_uint(x uint) uint { return x }
func p32_id_uint16(x uint16) uint16 { return x }
func p32_id_uint32(x uint32) uint32 { return x }
func p32_id_uint64(x uint64) uint64 { return x }
func p32_id_uint8(x uint8) uint8 { return x }
func p32_main() {
	p32_run("t0", func() {
		var v9 p32_N0
		_ = v9
		v10 := ((v9 - p32_N0(10)) + p32_N0(((-32768) * p32_id_int16((-1)))))
		_ = v10
		var v11 []p32_N0 = make([]p32_N0, 0, 3)
		_ = v11
		var v12 int8 = 2
		_ = v12
		var v13 uint = 10
		_ = v13
		var any14 any = any(int(p32_id_uint8(1)))
		_ = any14
		var iv15 p32_SumSetter = p32_SumSetter(&p32_S0{F0: float64(7.0), F1: 7, F2: -2.25, p32_N0: p32_N0(0)})
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		v18 := p32_S0{}
		_ = v18
		switch x19 := any14.(type) {
		case p32_SumSetter:
			fmt.Println("is p32_SumSetter")
			_ = x19
		case []int:
			fmt.Println("is []int", x19)
		case p32_Getter:
			fmt.Println("is p32_Getter")
			_ = x19
		case nil:
			fmt.Println("nil", x19)
		default:
			fmt.Printf("other %T\n", x19)
		}
		v11 = v11[0:3]
		defer fmt.Println("deferred arg", any14)
		defer func() {
			fmt.Println("deferred closure", any14)
		}()
		v18.Set(v9.Get())
		v20 := (((p32_id_uint64(1) << 56) ^ 0) &^ (uint64(p32_id_uint32(10)) / 13))
		_ = v20
		if strings.Contains(any14.(string), "l") {
			switch x21 := any14.(type) {
			case p32_Summer:
				fmt.Println("is p32_Summer")
				_ = x21
			case nil:
				fmt.Println("nil", x21)
			default:
				fmt.Printf("other %T\n", x21)
			}
			fmt.Printf("%#v %T %#v\n", v18, any14, v11)
		} else {
			iv15 = p32_SumSetter(&p32_S2{F0: 14, p32_S1: &p32_S1{p32_S0: p32_S0{F1: 7, F2: float32(3.0), p32_N0: p32_N0((-1))}}})
		}
		for k22, e23 := range v11 {
			_, _ = k22, e23
			v18.F0 = func() float64 { v, _ := any14.(float64); return v }()
			var v24 p32_S1 = p32_S1{}
			_ = v24
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			var v25 int
			_ = v25
		}
		v18.F1 >>= 4
		switch ((-10) | v18.Sum()) {
		case 1:
			ok16 = (any14 == any14)
			fmt.Println("case", "Go")
		case (-7):
			fmt.Println("case", `raw\n`)
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		ch26 := make(chan string)
		go func() {
			defer close(ch26)
			for i := 0; i < 3; i++ {
				ch26 <- strings.Repeat(`raw\n`, 2)
			}
		}()
		for x27 := range ch26 {
			fmt.Println("recv", x27)
		}
	})
	p32_run("t1", func() {
		var v28 uint8 = 1
		_ = v28
		v29 := map[int][4]int{9223372036854775807: [4]int{(-2)}, (-9223372036854775807): [4]int{7}}
		_ = v29
		var v30 uint16
		_ = v30
		var any31 any = any(int((-9223372036854775808)))
		_ = any31
		ok32 := false
		_ = ok32
		var err33 error
		_ = err33
		fmt.Println(func() float32 {
			if ok32 {
				return (float32(0.1) - p32_id_float32(1.5))
			}
			return 3.0
		}())
		v34 := []float64{float64(1e10)}
		_ = v34
		any31 = any((p32_id_int16((-17337)) >> 32))
	})
	p32_run("t2", func() {
		v35 := func() float64 {
			if strings.HasPrefix(p32_id_string("12")[0:], "a") {
				return (-(0.1 / p32_id_float64(1.5)))
			}
			return ((0.1 / p32_id_float64(123.456)) - float64(p32_id_int8((-127))))
		}()
		_ = v35
		var v36 p32_N0 = p32_N0(3)
		_ = v36
		var any37 any = any(p32_S0{F0: -2.25, F2: -2.25, p32_N0: p32_N0(100)})
		_ = any37
		var iv38 p32_Getter = p32_Getter(any37.(p32_S0))
		_ = iv38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		var v41 int = (func() int {
			if (p32_S0{F0: 3.0, F2: 123.456, p32_N0: p32_N0((-1))} != p32_S0{F0: float64(1e10), F1: (-32768), F2: 1e10, p32_N0: p32_N0(100)}) {
				return (p32_id_int(10) << 60)
			}
			return ((-1) % p32_id_int((-1)))
		}() * 2)
		_ = v41
		v42 := make(map[string][]uint64)
		_ = v42
		_, _ = p32_g1(ok39, (9223372036854775807 + int64(p32_id_uint64(3))), int(func() int16 { v, _ := any37.(int16); return v }()))
		switch strings.Count("", "é") {
		case 100, (-4533323814005854086):
			fmt.Println([3]string{})
			for i43 := 0; i43 < 3; i43++ {
				var v44 p32_S1 = p32_S1{F0: (-2), F1: p32_N0(3), p32_S0: p32_S0{F0: float64(123.456), p32_N0: p32_N0(2147483646)}}
				_ = v44
				v42[""] = func() []uint64 {
					if func() bool { v, _ := any37.(bool); return v }() {
						return []uint64{5, 0, 0, 5}
					}
					return []uint64{}
				}()
				v45 := (len(map[string]int(nil)) & iv38.Get())
				_ = v45
				v36.Inc((-p32_id_int(9223372036854775806)))
			}
			fmt.Println("case", "ab cd ef")
			fallthrough
		case 9223372036854775806, 7:
			err40 = error(p32_Err{Code: (-2), Msg: "\u00e9t\u00e9"})
			fmt.Println("case", "héllo")
		case (-14):
			if (v42 != nil) {
				cnt47 := 0
				fn46 := func(d int) int {
					cnt47 += d
					return cnt47
				}
				a48 := fn46(1)
				a49 := fn46(0)
				fmt.Println("closure", a48, a49, cnt47)
				v36 = v36
				v36.Inc(9223372036854775807)
			} else {
				any37 = func() any {
					if any37.(bool) {
						return any(v41)
					}
					return any([]int32{10, 5, 1})
				}()
				mv50 := v36.Get
				fmt.Println("method value", mv50())
			}
			fmt.Println("case", "\u00e9t\u00e9")
		}
		v41 = ((v41 - v41) >> 67)
		n53 := 0
		for range v42 {
			n53++
		}
		fmt.Println("len", n53)
		for k51 := range v42 {
			_ = k51
		}
	})
	p32_run("t3", func() {
		var v54 int32 = (-2)
		_ = v54
		var v55 map[int][4]int = map[int][4]int{}
		_ = v55
		v56 := map[uint16]int{1: (-9223372036854775807)}
		_ = v56
		var v57 uint64
		_ = v57
		v58 := (+p32_id_p32_N0(p32_N0((-13))))
		_ = v58
		var any59 any = any((p32_N0(17) % v58))
		_ = any59
		ok60 := false
		_ = ok60
		var err61 error
		_ = err61
		any59 = any59
		me62 := p32_N0.Get
		fmt.Println("method expr", me62(v58))
		v56[3] = (int(p32_id_int8(5)) | (-2))
		if (ok60 && ok60) {
			panic("-3")
		}
		mv63 := v58.Get
		fmt.Println("method value", mv63())
		v58 += p32_N0(((-2) - p32_id_int16((-17))))
		ok60 = func() bool {
			if (v56 == nil) {
				return func() bool { v, _ := any59.(bool); return v }()
			}
			return true
		}()
		var v64 [1]int = [1]int{}
		_ = v64
		fmt.Print(v55, "\n")
	})
	p32_run("t4", func() {
		var v65 int64 = func() int64 {
			if false {
				return 2
			}
			return (int64(p32_id_int64(1)) - (0 - p32_id_int64((-9223372036854775807))))
		}()
		_ = v65
		v66 := map[int]string(nil)
		_ = v66
		v67 := [1]int8{(-7)}
		_ = v67
		var v68 int32
		_ = v68
		var any69 any = any(make([]string, 0, 0))
		_ = any69
		var iv70 p32_Summer = p32_Summer(p32_S2{F0: 3, p32_S1: &p32_S1{F0: 3, F1: p32_N0((-2147483648)), p32_S0: p32_S0{F0: 0.0, F1: (-2), F2: -0.5, p32_N0: p32_N0((-1))}}})
		_ = iv70
		ok71 := false
		_ = ok71
		var err72 error
		_ = err72
		v67 = v67
		p32_g0()
		v73 := [3]uint{3, 5, 18446744073709551614}
		_ = v73
	})
}

// seed 33
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p33_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p33_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p33_N0 int32
func (n p33_N0) Get() int { return int(n) * 5 }
func (n *p33_N0) Inc(d int) { *n += p33_N0(d) }
func (n p33_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p33_Err struct { Code int; Msg string }
func (e p33_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p33_S0 struct {
	F0 map[bool]uint
	F1 float32
	F2 float32
	p33_N0
}
func (s p33_S0) Sum() int { return len(s.F0) }
func (s *p33_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p33_S1 struct {
	F0 int
	F1 float64
	F2 map[string]int
}
func (s p33_S1) Sum() int { return int(s.F0) + len(s.F2) }
func (s *p33_S1) Set(v int) { s.F0 = int(v) }
func (s p33_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p33_S2 struct {
	F0 p33_S0
	F1 int16
	p33_S0
}
func (s p33_S2) Sum() int { return int(s.F1) }
func (s *p33_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p33_Getter interface { Get() int }
type p33_Summer interface { Sum() int }
type p33_SumSetter interface {
	p33_Summer
	Set(int)
}
func p33_f0(a0 string, a1 [3]string) p33_N0 {
	v1 := ((p33_id_int32((-7)) >> (1 / p33_id_uint64(8967084665246155969))) - int32((33 &^ p33_id_int8(2))))
	_ = v1
	v2 := p33_SumSetter(&p33_S2{F0: p33_S0{F1: 0.1, p33_N0: p33_N0((-2))}, p33_S0: p33_S0{F0: map[bool]uint{false: 0, true: 10}, F1: 1.5}})
	_ = v2
	var v3 string
	_ = v3
	return p33_N0(1)
}
func p33_g0(a0 [2]string) ([4]int, error) {
	ch4 := make(chan int)
	go func() {
		defer close(ch4)
		for i := 0; i < 3; i++ {
			ch4 <- ((-7) & p33_id_int(2))
		}
	}()
	for x5 := range ch4 {
		fmt.Println("recv", x5)
	}
	a0 = func() [2]string {
		if true {
			return a0
		}
		return a0
	}()
	var v6 uint = (100 % ((18446744073709551615 - p33_id_uint(2)) | (+p33_id_uint(0))))
	_ = v6
	for i7 := 0; i7 < 3; i7++ {
		for i8 := 0; i8 < 3; i8++ {
			v6 = v6
			a0 = a0
		}
		fmt.Println(float32(1.5))
		if (false && false) {
			panic(fmt.Errorf("wrapped: %w", p33_Err{1, "x"}))
		}
		if func() bool {
			if strings.HasPrefix("Go", "a") {
				return strings.Contains("", "l")
			}
			return strings.HasPrefix("-3", "a")
		}() {
			a0 = [2]string{"x\x00y"}
		} else {
			cnt10 := 0
			fn9 := func(d int) int {
				cnt10 += d
				return cnt10
			}
			a11 := fn9(1)
			a12 := fn9(2)
			fmt.Println("closure", a11, a12, cnt10)
		}
	}
	for i13 := 0; i13 < 2; i13++ {
		v14 := [2][2]uint64{[2]uint64{0}}
		_ = v14
		var v15 uint64 = 18446744073709551615
		_ = v15
	}
	if strings.HasPrefix("a\tb", "a") {
		return [4]int{}, p33_Err{7, "bad"}
	}
	return [4]int{(-2)}, nil
}
func p33_id_float32(x float32) float32 { return x }
func p33_id_int(x int) int { return x }
func p33_id_int32(x int32) int32 { return x }
func p33_id_int64(x int64) int64 { return x }
func p33_id_int8(x int8) int8 { return x }
func p33_id_p33_N0(x p33_N0) p33_N0 { return x }
func p33_id_uint(x uint) uint { return x }
func p33_id_uint32(x uint32) uint32 { return x }
func p33_id_uint64(x uint64) uint64 { return x }
func p33_id_uint8(x uint8) uint8 { return x }
func p33_main() {
	p33_run("t0", func() {
		v16 := map[uint16][]uint{26237: make([]uint, 4, 5), 0: []uint{2, 10}, 65534: []uint{5, 0}}
		_ = v16
		v17 := (p33_id_uint8(3) >> (203 - p33_id_uint8(255)))
		_ = v17
		var v18 uint8
		_ = v18
		var any19 any = any((p33_N0(5) ^ p33_id_p33_N0(p33_N0(1))))
		_ = any19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		if any19.(bool) {
			panic(p33_Err{4, "ab cd ef"})
		}
		fmt.Printf("%+v\n", err21)
		n24 := 0
		for range v16 {
			n24++
		}
		fmt.Println("len", n24)
		for k22 := range v16 {
			_ = k22
		}
		ok20 = (err21 == nil)
		v25, ok26 := v16[0]
		fmt.Println("comma-ok", ok26)
		_ = v25
	})
	p33_run("t1", func() {
		v27 := (strings.TrimSpace(("-3" + "日本語")) + "x\x00y")
		_ = v27
		v28 := v27
		_ = v28
		v29 := (func() uint32 {
			if (true && false) {
				return 4251806930
			}
			return 698279156
		}() &^ (5 & p33_id_uint32(7)))
		_ = v29
		var v30 float32 = ((float32(7.0) / float32(p33_id_uint32(5))) - float32(p33_id_int64(7)))
		_ = v30
		v31 := func() []bool {
			if true {
				return append([]bool{false, true, true}, false)
			}
			return func() []bool {
			if true {
				return []bool{}[2:2]
			}
			return []bool(nil)
		}()
		}()
		_ = v31
		var any32 any = any([4]int64{7, 10, (-9223372036854775808)})
		_ = any32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		fmt.Println(v30, v30, v31)
		var v35 uint32 = 10
		_ = v35
		switch func() int8 { v, _ := any32.(int8); return v }() {
		case 127, 2:
			fmt.Println("case", "-3")
		case 7:
			fmt.Println("case", `raw\n`)
		case 3:
			fmt.Println("case", "12")
		}
	})
	p33_run("t2", func() {
		var v36 bool = ((10 >= int(p33_id_int8(0))) || (5 < (10 % p33_id_uint64(0))))
		_ = v36
		var v37 [3][1]string
		_ = v37
		var any38 any = any(map[bool]uint32{false: 4294967294, true: 1})
		_ = any38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		fmt.Println(err40)
		fmt.Println(((p33_N0(3) % p33_id_p33_N0(p33_N0((-2147483648)))) &^ (p33_N0((-2)) | p33_id_p33_N0(p33_N0((-2))))))
		cnt42 := 0
		fn41 := func(d int) int {
			cnt42 += d
			return cnt42
		}
		a43 := fn41(1)
		a44 := fn41(-3)
		fmt.Println("closure", a43, a44, cnt42)
		var v45 p33_N0 = p33_N0((-2147483648))
		_ = v45
		if ok39 {
			var v46 string = "12"
			_ = v46
		} else {
			switch x47 := any38.(type) {
			case *p33_S1:
				fmt.Println("is *p33_S1", x47)
			case p33_Summer:
				fmt.Println("is p33_Summer", x47)
			case p33_S2:
				fmt.Println("is p33_S2", x47)
			case p33_N0:
				fmt.Println("is p33_N0", x47)
			case nil:
				fmt.Println("nil", x47)
			default:
				fmt.Printf("other %T\n", x47)
			}
		}
		err40 = error(p33_Err{Code: (-9223372036854775808)})
		any38 = any(uint16(617))
		err40 = error(func() p33_Err { v, _ := any38.(p33_Err); return v }())
	})
	p33_run("t3", func() {
		v48 := (7.0 * ((float32(-2.25) * p33_id_float32(1e10)) * (0.1 * p33_id_float32(1.5))))
		_ = v48
		v49 := (-func() float32 {
			if strings.Contains("€", "l") {
				return (v48 / float32(123.456))
			}
			return float32(p33_id_int(10))
		}())
		_ = v49
		var v50 p33_N0
		_ = v50
		var v51 p33_Getter
		_ = v51
		var v52 p33_Summer = p33_Summer(&p33_S1{F0: (-9223372036854775808), F1: float64(1e-7), F2: map[string]int{"ab cd ef": (-7), "€": 5}})
		_ = v52
		var any53 any = any(p33_N0(2))
		_ = any53
		var iv54 p33_Summer = p33_Summer(&p33_S1{})
		_ = iv54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		v57 := map[string]uint32{"\xff\xfe": 0, "héllo": 100, "12": 7, "Go": 0}
		_ = v57
		if (false && any53.(bool)) {
			v58, err59 := p33_g0(func() [2]string {
				if any53.(bool) {
					return [2]string{}
				}
				return [2]string{"€"}
			}())
			if err59 != nil {
				fmt.Println("error:", err59)
			}
			_ = v58
			switch x60 := iv54.(type) {
			case p33_Summer:
				fmt.Println("is p33_Summer", x60)
			case error:
				fmt.Println("is error", x60)
			case p33_S0:
				fmt.Println("is p33_S0", x60)
			case *p33_S1:
				fmt.Println("is *p33_S1", x60)
			default:
				fmt.Printf("other %T\n", x60)
			}
		}
		cnt62 := 0
		fn61 := func(d int) int {
			cnt62 += d
			return cnt62
		}
		a63 := fn61(1)
		a64 := fn61(-1)
		fmt.Println("closure", a63, a64, cnt62)
		ch65 := make(chan int)
		go func() {
			defer close(ch65)
			for i := 0; i < 2; i++ {
				ch65 <- 9223372036854775806
			}
		}()
		for x66 := range ch65 {
			fmt.Println("recv", x66)
		}
		cnt68 := 0
		fn67 := func(d int) int {
			cnt68 += d
			return cnt68
		}
		a69 := fn67(1)
		a70 := fn67(1)
		fmt.Println("closure", a69, a70, cnt68)
		cnt72 := 0
		fn71 := func(d int) int {
			cnt72 += d
			return cnt72
		}
		a73 := fn71(1)
		a74 := fn71(-1)
		fmt.Println("closure", a73, a74, cnt72)
		var v75 int = (int(cnt68) * len([]int{cnt62, cnt72, cnt62}))
		_ = v75
		cnt77 := 0
		fn76 := func(d int) int {
			cnt77 += d
			return cnt77
		}
		a78 := fn76(1)
		a79 := fn76(3)
		fmt.Println("closure", a78, a79, cnt77)
		fmt.Println(ok55, v52)
		delete(v57, "12")
		switch strconv.Itoa(func() int { v, _ := any53.(int); return v }()) {
		case "日本語", "":
			switch (5 - v52.Sum()) {
			case 10:
				fmt.Println("case", "héllo")
			default:
				fmt.Println("default")
			}
			fmt.Println(cnt72, v48)
			fmt.Println("case", "日本語")
		case `raw\n`, "€":
			fmt.Print(v48, "\n")
			fmt.Println("case", "true")
		}
	})
}

// seed 34
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p34_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p34_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p34_N0 int64
func (n p34_N0) Get() int { return int(n) * 1 }
func (n *p34_N0) Inc(d int) { *n += p34_N0(d) }
func (n p34_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p34_N1 int32
func (n p34_N1) Get() int { return int(n) * 1 }
func (n *p34_N1) Inc(d int) { *n += p34_N1(d) }
func (n p34_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p34_Err struct { Code int; Msg string }
func (e p34_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p34_S0 struct {
	F0 int16
	F1 uint64
	p34_N0
}
func (s p34_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p34_N0) }
func (s *p34_S0) Set(v int) { s.F0 = int16(v) }
func (s p34_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p34_S1 struct {
	F0 p34_S0
	F1 [1]string
	p34_S0
}
func (s p34_S1) Sum() int { return len(s.F1) }
func (s *p34_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p34_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p34_S2 struct {
	F0 uint64
	F1 string
	p34_S1
}
func (s p34_S2) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p34_S2) Set(v int) { s.F0 = uint64(v) }
type p34_Getter interface { Get() int }
type p34_Summer interface { Sum() int }
type p34_SumSetter interface {
	p34_Summer
	Set(int)
}
func p34_f0(a0 int32, a1 p34_S2, a2 int) int32 {
	var v1 p34_Summer = p34_Summer(p34_S1{F0: p34_S0{F0: 5, F1: 0, p34_N0: p34_N0(17)}, F1: [1]string{}, p34_S0: p34_S0{p34_N0: p34_N0((-7))}})
	_ = v1
	var v2 uint
	_ = v2
	return (^((a0 + a0) &^ (a0 &^ a0)))
}
func p34_f1(a0 map[int8]float32, a1 int32, a2 p34_SumSetter) map[string]string {
	return func() map[string]string {
	if ((`raw\n` <= p34_id_string("Go")) && (p34_S1{F0: p34_S0{F0: 100, p34_N0: p34_N0(10)}, F1: [1]string{}} == p34_S1{F0: p34_S0{}, F1: [1]string{}, p34_S0: p34_S0{F0: (-7), F1: 0, p34_N0: p34_N0(100)}})) {
		return map[string]string{"12": "héllo", "x\x00y": "true", "a\tb": "Go"}
	}
	return map[string]string(nil)
}()
}
func p34_f2(a0 uint32, a1 p34_S2, a2 map[string]bool) float64 {
	var v3 []p34_N0 = append(make([]p34_N0, 4, 4), ((p34_N0(10) * p34_id_p34_N0(p34_N0(5))) * a1.p34_N0))
	_ = v3
	var v4 string = `raw\n`
	_ = v4
	var v5 error
	_ = v5
	return 123.456
}
func p34_f3() int {
	v6 := [1]float64{3.0}
	_ = v6
	var v7 uint32 = (+uint32((6 + p34_id_uint8(107))))
	_ = v7
	var v8 p34_N0 = p34_N0((0 + p34_id_uint(0)))
	_ = v8
	return 9223372036854775807
}
func p34_g0(a0 [3]uint8, a1 bool) (map[string]uint, error) {
	if (5 >= p34_id_int8((-127))) {
		panic(36)
	}
	if (a1 || false) {
		return map[string]uint(nil), p34_Err{7, "bad"}
	}
	return func() map[string]uint {
	if (a1 && a1) {
		return map[string]uint{"Go": 7, "": 30201400482971515, "\xff\xfe": 2}
	}
	return map[string]uint{"12": 2, `raw\n`: 3}
}(), nil
}
func p34_g1(a0 string) {
	fmt.Println(a0)
	a0 += "true"
}
func p34_g2(a0 int, a1 p34_S0, a2 []string) {
	for i9 := 0; i9 < 4; i9++ {
		fmt.Println(a2)
		for k10, e11 := range a2 {
			_, _ = k10, e11
			v12, err13 := p34_g0([3]uint8{0, 3}, !true)
			if err13 != nil {
				fmt.Println("error:", err13)
			}
			_ = v12
			var v14 [1]map[int8]float32 = [1]map[int8]float32{map[int8]float32{100: 1e10}}
			_ = v14
			if false {
				panic(true)
			}
		}
	}
}
func p34_id_int16(x int16) int16 { return x }
func p34_id_int32(x int32) int32 { return x }
func p34_id_int8(x int8) int8 { return x }
func p34_id_p34_N0(x p34_N0) p34_N0 { return x }
func p34_id_string(x string) string { return x }
func p34_id_uint(x uint) uint { return x }
func p34_id_uint32(x uint32) uint32 { return x }
func p34_id_uint8(x uint8) uint8 { return x }
func p34_main() {
	p34_run("t0", func() {
		var v15 p34_Summer
		_ = v15
		var v16 p34_S1 = p34_S1{F0: p34_S0{}, F1: [1]string{"\u00e9t\u00e9"}}
		_ = v16
		v17 := func() [2]map[int]float32 {
			if strings.HasPrefix(("" + "héllo"), "a") {
				return [2]map[int]float32{}
			}
			return [2]map[int]float32{}
		}()
		_ = v17
		v18 := p34_S2{F0: 18446744073709551615, F1: "hello", p34_S1: p34_S1{F1: [1]string{}, p34_S0: p34_S0{F0: 100, F1: 1}}}
		_ = v18
		var any19 any = any(int64((-5799217677708900995)))
		_ = any19
		var iv20 p34_SumSetter = p34_SumSetter(&p34_S2{})
		_ = iv20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		fmt.Println(int8((-2)))
		v17, v17 = v17, v17
		fmt.Print(v15, "\n")
		var v23 int16 = (+func() int16 {
			if true {
				return int16(p34_id_int8(1))
			}
			return (5 | p34_id_int16((-6)))
		}())
		_ = v23
		for c24 := 1; ; c24-- {
			if c24 <= 0 {
				break
			}
			cnt26 := 0
			fn25 := func(d int) int {
				cnt26 += d
				return cnt26
			}
			a27 := fn25(1)
			a28 := fn25(-1)
			fmt.Println("closure", a27, a28, cnt26)
			v16.F1 = [1]string{}
		}
		any19 = any19
		v18.F0 += uint64(strings.Count("", ""))
	})
	p34_run("t1", func() {
		v29 := (p34_id_int16((-1)) << 33)
		_ = v29
		var v30 uint16
		_ = v30
		var v31 p34_N1
		_ = v31
		var any32 any = any(v31)
		_ = any32
		var iv33 p34_SumSetter = p34_SumSetter(&p34_S0{F0: (-32767), F1: 0, p34_N0: p34_N0((-1))})
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		p34_g2(strings.Count(("a" + ""), "a"), p34_S0{F0: (-19), F1: 18446744073709551614, p34_N0: p34_N0((-1))}, []string{"12"})
		switch p34_f3() {
		case (-9223372036854775808):
			v29 = any32.(int16)
			fmt.Println("case", "true")
		case 2, 0:
			for range "€" {
			}
			if (p34_N0(p34_id_uint32(3)) != p34_N0(p34_id_int32(1))) {
				iv33.Set(15)
				fmt.Println("sum", iv33.Sum())
				iv33.Set(100)
				fmt.Println("sum", iv33.Sum())
				any32 = any([2]uint16{})
			}
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
		v30 = 14
		if (any32 == any32) {
			panic("€")
		}
		err35 = error(p34_Err{Msg: "12"})
		fmt.Println(v29, v31, v30)
	})
	p34_run("t2", func() {
		var v36 int32 = (-(func() (r rune) {
			for _, c := range "Go" {
				r += c
			}
			return
		}() ^ (2147483646 &^ p34_id_int32(0))))
		_ = v36
		var v37 string
		_ = v37
		v38 := int((7 / (+p34_id_int8(10))))
		_ = v38
		var v39 string = string([]int32(nil)[1:1][2:2])
		_ = v39
		v40 := (strings.Count(fmt.Sprintf("%v|%+v", uint8(1), uint8(1)), "a") ^ p34_f3())
		_ = v40
		var any41 any = any(bool(true))
		_ = any41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		err43 = error(p34_Err{Msg: "12"})
		v44 := make([]string, 0, 2)
		_ = v44
	})
}

// seed 35
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p35_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p35_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p35_N0 int32
func (n p35_N0) Get() int { return int(n) * 6 }
func (n *p35_N0) Inc(d int) { *n += p35_N0(d) }
func (n p35_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p35_N1 int32
func (n p35_N1) Get() int { return int(n) * 5 }
func (n *p35_N1) Inc(d int) { *n += p35_N1(d) }
func (n p35_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p35_Err struct { Code int; Msg string }
func (e p35_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p35_S0 struct {
	F0 []uint32
	F1 []int32
	p35_N0
}
func (s p35_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.p35_N0) }
func (s *p35_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p35_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p35_S1 struct {
	F0 int
	F1 float64
	p35_N0
}
func (s p35_S1) Sum() int { return int(s.F0) + int(s.p35_N0) }
func (s *p35_S1) Set(v int) { s.F0 = int(v) }
type p35_S2 struct {
	F0 uint
	p35_S1
}
func (s p35_S2) Sum() int { return int(s.F0) }
func (s *p35_S2) Set(v int) { s.F0 = uint(v) }
func (s p35_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p35_Getter interface { Get() int }
type p35_Summer interface { Sum() int }
type p35_SumSetter interface {
	p35_Summer
	Set(int)
}
func p35_f0() []int {
	var v1 bool = false
	_ = v1
	v2 := [1][]int32{[]int32{7, 3}}
	_ = v2
	var v3 int64
	_ = v3
	return append(append(make([]int, 4, 7), len([]int{})), ((3 & p35_id_int(9223372036854775807)) / 5))
}
func p35_f1(a0 uint8, a1 p35_S0, a2 string) [3]uint8 {
	var v4 p35_Getter = p35_Getter(nil)
	_ = v4
	var v5 int32 = 1
	_ = v5
	return [3]uint8{a0, a0, a0}
}
func p35_g0(a0 int16, a1 float32, a2 int8) (int, error) {
	ch6 := make(chan string)
	go func() {
		defer close(ch6)
		for i := 0; i < 3; i++ {
			ch6 <- "héllo"
		}
	}()
	for x7 := range ch6 {
		fmt.Println("recv", x7)
	}
	fmt.Println(int((-9223372036854775808)))
	if (p35_S2{} != p35_S2{}) {
		switch ((7 + p35_id_int((-2))) * ((-1) ^ p35_id_int(7))) {
		case 10, (-9223372036854775808):
			fmt.Println("case", "€")
			fallthrough
		case (-6078026197988002064):
			fmt.Println("case", "true")
		default:
			fmt.Println("default")
		}
	}
	fmt.Printf("%8.2f\n", a1)
	var v8 [3]int8
	_ = v8
	if true {
		return int(0), p35_Err{3, "bad"}
	}
	return 2, nil
}
func p35_g1(a0 int64, a1 int) (int8, error) {
	switch (((-1) + p35_id_int8(127)) | (-127)) {
	case 10, 0:
		var v9 int64 = (^int64((p35_id_int16(100) >> a0)))
		_ = v9
		var v10 [1]string
		_ = v10
		fmt.Println("case", "€")
	}
	a0 = 0
	if true {
		for c11 := 2; ; c11-- {
			if c11 <= 0 {
				break
			}
			if false {
				break 
			}
		}
	}
	if strings.HasPrefix("\u00e9t\u00e9", "a") {
		return int8(0), p35_Err{9, "bad"}
	}
	return int8((a1 + a1)), nil
}
func p35_id_float32(x float32) float32 { return x }
func p35_id_int(x int) int { return x }
func p35_id_int16(x int16) int16 { return x }
func p35_id_int64(x int64) int64 { return x }
func p35_id_int8(x int8) int8 { return x }
func p35_id_p35_N0(x p35_N0) p35_N0 { return x }
func p35_id_uint(x uint) uint { return x }
func p35_id_uint32(x uint32) uint32 { return x }
func p35_id_uint64(x uint64) uint64 { return x }
func p35_main() {
	p35_run("t0", func() {
		v12 := func() float32 {
			if false {
				return ((float32(1e-7) / p35_id_float32(1.5)) / float32(1.5))
			}
			return (3.0 + (-p35_id_float32(0.0)))
		}()
		_ = v12
		var v13 [4]uint8 = [4]uint8{5, 0, 7, 0}
		_ = v13
		var v14 int16 = (-1)
		_ = v14
		v15 := map[int]string{}
		_ = v15
		var any16 any = any(((-9223372036854775808) / p35_id_int(5)))
		_ = any16
		var iv17 p35_Getter = p35_Getter(func() *p35_N0 { v := p35_N0((-776120505)); return &v }())
		_ = iv17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		fmt.Printf("%#v\n", ok18)
		if (any16 == any(uint8(89))) {
			cnt21 := 0
			fn20 := func(d int) int {
				cnt21 += d
				return cnt21
			}
			a22 := fn20(1)
			a23 := fn20(-2)
			fmt.Println("closure", a22, a23, cnt21)
			v24 := func() error {
				if ok18 {
					return error(nil)
				}
				return error(p35_Err{})
			}()
			_ = v24
		}
		for c25 := 3; ; c25-- {
			if c25 <= 0 {
				break
			}
			if (18446744073709551615 != p35_id_uint64(1)) {
				continue 
			}
			switch x26 := any16.(type) {
			case p35_N1:
				fmt.Println("is p35_N1", x26)
			case []int:
				fmt.Println("is []int", x26)
			case *p35_S1:
				fmt.Println("is *p35_S1", x26)
			case nil:
				fmt.Println("nil", x26)
			default:
				fmt.Printf("other %T\n", x26)
			}
		}
		fmt.Println(((+p35_id_int((-12))) >> 0))
		for i27 := 0; i27 < 0; i27++ {
			var v28 int32 = func() (r rune) {
				for _, c := range func() string {
				if false {
					return string([]int32{(-2147483647)})
				}
				return "a\tb"
			}() {
					r += c
				}
				return
			}()
			_ = v28
			_, _ = p35_g0(5, float32(1.5), 6)
			fmt.Println(ok18, v28, v12)
		}
		if (p35_S1{F0: 7331845618527527399, F1: float64(1e-7), p35_N0: p35_N0(2147483647)} != p35_S1{F0: (-11), F1: 1.5}) {
			panic(errors.New("\u00e9t\u00e9"))
		}
		if ok18 {
			keys29 := make([]int, 0, len(v15))
			for k := range v15 {
				keys29 = append(keys29, k)
			}
			sort.Ints(keys29)
			for _, k := range keys29 {
				fmt.Println(k, v15[k])
			}
			_, _ = p35_g1((-1), (-9223372036854775808))
		} else {
			switch x30 := err19.(type) {
			case p35_Getter:
				fmt.Println("is p35_Getter")
				_ = x30
			case nil:
				fmt.Println("nil", x30)
			default:
				fmt.Printf("other %T\n", x30)
			}
			fmt.Println(int64(2774381632185992443))
		}
		switch (-1) {
		case 1:
			fmt.Println("case", "x\x00y")
			fallthrough
		case 3:
			v31 := map[int]int16{(-1): 5, (-7): (-32767)}
			_ = v31
			fmt.Println(func() map[int8]bool {
				if any16.(bool) {
					return make(map[int8]bool)
				}
				return map[int8]bool{0: true, (-1): true, (-127): false, 126: true}
			}())
			fmt.Println("case", "true")
		}
		v32 := any16.(p35_SumSetter)
		_ = v32
		var v33 p35_S1
		_ = v33
		delete(v15, (-20))
	})
	p35_run("t1", func() {
		v34 := p35_SumSetter(&p35_S1{F0: (-1), F1: float64(-0.5), p35_N0: p35_N0(2147483646)})
		_ = v34
		v35 := uint16(func() (r rune) {
			for _, c := range fmt.Sprintf("%T", uint64(100)) {
				r += c
			}
			return
		}())
		_ = v35
		v36 := (p35_id_uint(2) << uint((p35_id_int64((-7)) >> 9)))
		_ = v36
		var v37 uint32 = (((p35_id_uint32(0) << 1) + (0 - p35_id_uint32(0))) ^ 4294967295)
		_ = v37
		var v38 int64 = (-9223372036854775807)
		_ = v38
		var any39 any = any(int(5))
		_ = any39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		if strings.HasPrefix(("x\x00y" + `raw\n`), "a") {
			fmt.Print(any39, "\n")
			v35 ^= v35
		} else {
			fmt.Println(v36, v37)
			v34 = p35_SumSetter(&p35_S2{F0: 1})
		}
		for c42 := 3; ; c42-- {
			if c42 <= 0 {
				break
			}
			var v43 p35_S1
			_ = v43
		}
		_, _ = p35_g0(32766, ((-p35_id_float32(1.5)) - any39.(float32)), (+p35_id_int8(7)))
		switch 5 {
		case (-7), 5:
			fmt.Println("case", `raw\n`)
			fallthrough
		default:
			fmt.Println("default")
		}
		err41 = error(p35_Err{Code: 7, Msg: ""})
		println(v37, v37, v38)
		switch x44 := any39.(type) {
		case p35_SumSetter:
			fmt.Println("is p35_SumSetter", x44)
		case *p35_S2:
			fmt.Println("is *p35_S2", x44)
		case nil:
			fmt.Println("nil", x44)
		default:
			fmt.Printf("other %T\n", x44)
		}
		if (fmt.Sprintf("%v|%+v", [2]uint64{9244603501880363007}, [2]uint64{9244603501880363007}) == strconv.Quote("\xff\xfe")) {
			for range "12" {
			}
			any39 = any(map[string]int{"": (-7), "-3": 10})
			v45 := [1][1]float32{}
			_ = v45
		} else {
			if (any39.(bool) && (p35_N0(100) != p35_id_p35_N0(p35_N0((-2))))) {
				var v46 [4]uint
				_ = v46
				v34.Set(2)
				fmt.Println("sum", v34.Sum())
				cnt48 := 0
				fn47 := func(d int) int {
					cnt48 += d
					return cnt48
				}
				a49 := fn47(1)
				a50 := fn47(2)
				fmt.Println("closure", a49, a50, cnt48)
			}
		}
	})
	p35_run("t2", func() {
		var v51 [1][3]int = [1][3]int{[3]int{6007551138946003464}}
		_ = v51
		var v52 [2]int
		_ = v52
		v53 := (+p35_id_p35_N0(p35_N0((-2147483648))))
		_ = v53
		var any54 any = any(strings.Join(strings.Fields("héllo"), ","))
		_ = any54
		var iv55 p35_Getter = p35_Getter(func() p35_N0 { v, _ := any54.(p35_N0); return v }())
		_ = iv55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		_, _ = p35_g1(func() int64 {
			if (err57 == nil) {
				return (p35_id_int64((-7338352185433397066)) >> 45)
			}
			return (9223372036854775806 + p35_id_int64((-9223372036854775808)))
		}(), ((-7) * p35_id_int(15)))
		v51 = v51
		cnt59 := 0
		fn58 := func(d int) int {
			cnt59 += d
			return cnt59
		}
		a60 := fn58(1)
		a61 := fn58(-1)
		fmt.Println("closure", a60, a61, cnt59)
		iv55 = p35_Getter(p35_S2{F0: 1, p35_S1: p35_S1{F0: (-1), F1: 1e-7, p35_N0: p35_N0((-2147483647))}})
		defer fmt.Println("deferred arg", cnt59)
		defer func() {
			fmt.Println("deferred closure", cnt59)
		}()
		var v62 p35_N1 = p35_N1((-2))
		_ = v62
	})
}

// seed 36
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p36_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p36_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p36_N0 int
func (n p36_N0) Get() int { return int(n) * 1 }
func (n *p36_N0) Inc(d int) { *n += p36_N0(d) }
func (n p36_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p36_N1 uint8
func (n p36_N1) Get() int { return int(n) * 2 }
func (n *p36_N1) Inc(d int) { *n += p36_N1(d) }
func (n p36_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p36_Err struct { Code int; Msg string }
func (e p36_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p36_S0 struct {
	F0 []int
	F1 uint32
	F2 p36_N1
}
func (s p36_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p36_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p36_S1 struct {
	F0 [4]bool
	F1 float32
	p36_N0
}
func (s p36_S1) Sum() int { return len(s.F0) + int(s.p36_N0) }
func (s *p36_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p36_Getter interface { Get() int }
type p36_Summer interface { Sum() int }
type p36_SumSetter interface {
	p36_Summer
	Set(int)
}
func p36_f0(a0 [3]uint, a1 bool, a2 any) uint8 {
	v1 := map[string]map[string]uint32{"ab cd ef": map[string]uint32{"ab cd ef": 100}, "\u00e9t\u00e9": map[string]uint32{}, `raw\n`: map[string]uint32{"Go": 10, "\xff\xfe": 2, "true": 0, "a": 2}}
	_ = v1
	var v2 bool = false
	_ = v2
	var v3 int64 = func() int64 {
		if func() bool { v, _ := a2.(bool); return v }() {
			return (-9223372036854775807)
		}
		return (-7)
	}()
	_ = v3
	return 0
}
func p36_f1(a0 uint64) int {
	v4 := p36_S1{}
	_ = v4
	var v5 p36_S1
	_ = v5
	var v6 p36_S1 = p36_S1{F0: [4]bool{}, F1: float32(123.456), p36_N0: p36_N0(7)}
	_ = v6
	return (v4.Sum() - (9223372036854775806 * v6.Get()))
}
func p36_g0(a0 p36_S0, a1 p36_N0, a2 []float32) {
	mv7 := a1.Get
	fmt.Println("method value", mv7())
}
func p36_id_float32(x float32) float32 { return x }
func p36_id_float64(x float64) float64 { return x }
func p36_id_int(x int) int { return x }
func p36_id_int16(x int16) int16 { return x }
func p36_id_int32(x int32) int32 { return x }
func p36_id_p36_N1(x p36_N1) p36_N1 { return x }
func p36_id_uint16(x uint16) uint16 { return x }
func p36_id_uint32(x uint32) uint32 { return x }
func p36_id_uint64(x uint64) uint64 { return x }
func p36_id_uint8(x uint8) uint8 { return x }
func p36_main() {
	p36_run("t0", func() {
		var v8 uint64 = 0
		_ = v8
		v9 := (uint32(p36_id_uint8(0)) | 10)
		_ = v9
		v10 := [3][1]uint8{[1]uint8{}, [1]uint8{3}}
		_ = v10
		var any11 any = any((float32(7.0) + p36_id_float32(float32(7.0))))
		_ = any11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		fmt.Println(v10, v10, err13)
		fmt.Print(v8, "\n")
		fmt.Println(p36_N0((-578889319017944261)))
		var v14 p36_S1 = p36_S1{}
		_ = v14
		p36_g0(p36_S0{F0: []int{9223372036854775807, (-1)}, F1: 4294967295, F2: p36_N1(0)}, func() p36_N0 { v, _ := any11.(p36_N0); return v }(), []float32{0.1})
		var v15 int = 3
		_ = v15
		if ((-1) < p36_id_int(100)) {
			panic("hello")
		}
		cnt17 := 0
		fn16 := func(d int) int {
			cnt17 += d
			return cnt17
		}
		a18 := fn16(1)
		a19 := fn16(2)
		fmt.Println("closure", a18, a19, cnt17)
		if (true || ok12) {
			panic(errors.New("-3"))
		}
		fmt.Println(v10, v15)
	})
	p36_run("t1", func() {
		v20 := uint64(p36_id_uint32(867587010))
		_ = v20
		var v21 bool = !true
		_ = v21
		v22 := [3][4]int{[4]int{(-2), 463244573185241940, 0, 5}, [4]int{(-2), 10, 9223372036854775806}, [4]int{(-7), (-10), (-2), 9223372036854775807}}
		_ = v22
		var any23 any = any((float64(0.0) * p36_id_float64(float64(1.5))))
		_ = any23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		for k26, e27 := range v22 {
			_, _ = k26, e27
			fmt.Println(uint(3))
			k26--
			switch "" {
			case "ab cd ef":
				cnt29 := 0
				fn28 := func(d int) int {
					cnt29 += d
					return cnt29
				}
				a30 := fn28(1)
				a31 := fn28(-3)
				fmt.Println("closure", a30, a31, cnt29)
				fmt.Println(strings.Count(fmt.Sprintf("%#v", uint64(1)), "a"))
				fmt.Println("case", "ab cd ef")
			}
		}
		switch func() string {
			if (any23 != nil) {
				return func() string { v, _ := any23.(string); return v }()
			}
			return string(rune(p36_id_int32(2)))
		}() {
		case "héllo", "true":
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			fmt.Println("case", "Go")
		case "hello":
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		fmt.Printf("%+v\n", v22)
		for i32 := 0; i32 < 0; i32++ {
			if !true {
				cnt34 := 0
				fn33 := func(d int) int {
					cnt34 += d
					return cnt34
				}
				a35 := fn33(1)
				a36 := fn33(3)
				fmt.Println("closure", a35, a36, cnt34)
			} else {
			}
			if strings.HasPrefix("x\x00y", "a") {
				panic(fmt.Errorf("wrapped: %w", p36_Err{1, "x"}))
			}
			switch x37 := err25.(type) {
			case error:
				fmt.Println("is error", x37)
			case nil:
				fmt.Println("nil", x37)
			default:
				fmt.Printf("other %T\n", x37)
			}
		}
		if !false {
			if any23.(bool) {
				panic(true)
			}
			switch x38 := err25.(type) {
			case p36_SumSetter:
				fmt.Println("is p36_SumSetter", x38)
			case p36_Getter:
				fmt.Println("is p36_Getter")
				_ = x38
			case error:
				fmt.Println("is error", x38)
			case nil:
				fmt.Println("nil", x38)
			default:
				fmt.Printf("other %T\n", x38)
			}
		}
	})
	p36_run("t2", func() {
		var v39 float64 = 1e-7
		_ = v39
		v40 := map[uint16]uint32{2278: 0}
		_ = v40
		var v41 int8 = func() int8 {
			if (false && (false || false)) {
				return 5
			}
			return 127
		}()
		_ = v41
		var any42 any = any((v39 + v39))
		_ = any42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		switch x45 := err44.(type) {
		case error:
			fmt.Println("is error", x45)
		case p36_Err:
			fmt.Println("is p36_Err", x45)
		default:
			fmt.Printf("other %T\n", x45)
		}
		err44 = err44
		v46 := ((+(0 % p36_id_uint32(0))) << 24)
		_ = v46
		switch (((-9223372036854775808) / p36_id_int(0)) >> v46) {
		case 2:
			fmt.Println("case", "héllo")
			fallthrough
		case (-10), (-9223372036854775807):
			p36_g0(p36_S0{F0: []int{10, 2}, F1: 100, F2: p36_N1(2)}, p36_N0(p36_id_int16(10)), []float32(nil)[1:2])
			if true {
				panic(p36_Err{3, "12"})
			}
			fmt.Println("case", "日本語")
		case (-1), (-7):
			fmt.Println("case", "x\x00y")
			fallthrough
		default:
			fmt.Println("default")
		}
		v46 = func() uint32 {
			if (v40 == nil) {
				return (0 + p36_id_uint32(0))
			}
			return (v46 << v41)
		}()
		v41 = (v41 >> 41)
	})
	p36_run("t3", func() {
		var v47 p36_N1 = (p36_id_p36_N1(p36_N1(0)) << uint64(p36_id_uint16(1)))
		_ = v47
		var v48 p36_N0 = p36_N0((-7))
		_ = v48
		v49 := [3]map[uint16]uint16{map[uint16]uint16{10: 3}}
		_ = v49
		var v50 map[int]map[int]int64
		_ = v50
		v51 := (string([]int32{}) + strings.Join(strings.Fields(strconv.Quote("")), ","))
		_ = v51
		var any52 any = any(int(p36_id_uint32(100)))
		_ = any52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		v47++
		fmt.Println(map[int]float32{(-7): float32(0.1), 7: 0.1, 100: float32(7.0), 2: 123.456})
		if true {
			for c55 := 0; ; c55-- {
				if c55 <= 0 {
					break
				}
				keys56 := make([]int, 0, len(v50))
				for k := range v50 {
					keys56 = append(keys56, k)
				}
				sort.Ints(keys56)
				for _, k := range keys56 {
					fmt.Println(k, v50[k])
				}
			}
		} else {
			v49[p36_id_int(3)] = make(map[uint16]uint16)
			fmt.Printf("%b\n", v48)
		}
		fmt.Println(map[bool]float32{true: float32(1.5)})
		err54 = any52.(error)
		switch (^(9223372036854775806 + p36_id_int(2))) {
		case 1161117119736726779, 0:
			fmt.Println("case", "true")
		case (-2), 12:
			ok53 = true
			v51 = ((v51 + "a") + any52.(string))
			fmt.Println("case", "-3")
			fallthrough
		case 5, (-7):
			err54 = func() error {
				if any52.(bool) {
					return err54
				}
				return error(p36_Err{Code: (-9223372036854775807)})
			}()
			keys57 := make([]int, 0, len(v50))
			for k := range v50 {
				keys57 = append(keys57, k)
			}
			sort.Ints(keys57)
			for _, k := range keys57 {
				fmt.Println(k, v50[k])
			}
			fmt.Println("case", "hello")
			fallthrough
		case 10:
			v48 |= v48
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
	})
	p36_run("t4", func() {
		v58 := p36_S0{F0: []int{9223372036854775807, 10, (-9223372036854775808), (-7)}, F2: p36_N1(5)}
		_ = v58
		v59 := uint(int16(p36_id_uint64(5)))
		_ = v59
		var v60 uint8 = 255
		_ = v60
		var any61 any = any(append([]int16{(-8)}, (-2)))
		_ = any61
		var iv62 p36_Summer = p36_Summer(v58)
		_ = iv62
		ok63 := false
		_ = ok63
		var err64 error
		_ = err64
		iv62 = func() p36_Summer { v, _ := any61.(p36_Summer); return v }()
		cnt66 := 0
		fn65 := func(d int) int {
			cnt66 += d
			return cnt66
		}
		a67 := fn65(1)
		a68 := fn65(-2)
		fmt.Println("closure", a67, a68, cnt66)
		cnt70 := 0
		fn69 := func(d int) int {
			cnt70 += d
			return cnt70
		}
		a71 := fn69(1)
		a72 := fn69(3)
		fmt.Println("closure", a71, a72, cnt70)
		switch x73 := any61.(type) {
		case int:
			fmt.Println("is int", x73)
		case p36_SumSetter:
			fmt.Println("is p36_SumSetter", x73)
		default:
			fmt.Printf("other %T\n", x73)
		}
		switch x74 := any61.(type) {
		case p36_S0:
			fmt.Println("is p36_S0", x74)
		case *p36_S1:
			fmt.Println("is *p36_S1", x74)
		case []int:
			fmt.Println("is []int", x74)
		case p36_Err:
			fmt.Println("is p36_Err", x74)
		default:
			fmt.Printf("other %T\n", x74)
		}
		var v75 int8 = 2
		_ = v75
		v76 := func() float64 {
			if (any61 == any(make(map[string]uint16))) {
				return float64(3.0)
			}
			return (0.0 * p36_id_float64(float64(1e-7)))
		}()
		_ = v76
		var wg78 sync.WaitGroup
		var mu79 sync.Mutex
		acc80 := 0
		for i := 0; i < 1; i++ {
			wg78.Add(1)
			go func(k int) {
				defer wg78.Done()
				mu79.Lock()
				acc80 += k * k
				mu79.Unlock()
			}(i)
		}
		wg78.Wait()
		fmt.Println("acc", acc80)
		res81 := make(chan string, 1)
		go func() { res81 <- fmt.Sprintf("%T", [3]uint{}) }()
		select {
		case v := <-res81:
			fmt.Println("select", v)
		}
		fmt.Println(uint16(3))
		any61 = any(v58.F2)
		v75 = (any61.(int8) * (100 & v75))
	})
}

// seed 37
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p37_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p37_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p37_N0 int64
func (n p37_N0) Get() int { return int(n) * 9 }
func (n *p37_N0) Inc(d int) { *n += p37_N0(d) }
func (n p37_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p37_Err struct { Code int; Msg string }
func (e p37_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p37_S0 struct {
	F0 int
	F1 p37_N0
	F2 int
	p37_N0
}
func (s p37_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p37_S0) Set(v int) { s.F0 = int(v) }
type p37_S1 struct {
	F0 int64
	F1 int16
	F2 int16
	p37_S0
}
func (s p37_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p37_S1) Set(v int) { s.F0 = int64(v) }
type p37_Getter interface { Get() int }
type p37_Summer interface { Sum() int }
type p37_SumSetter interface {
	p37_Summer
	Set(int)
}
func p37_f0() map[bool]int {
	return map[bool]int{}
}
func p37_f1(a0 string) p37_N0 {
	return p37_N0(((p37_id_uint64(17) >> 9) &^ 2))
}
func p37_f2(a0 p37_S0, a1 []int16, a2 string) int64 {
	return (((100 & p37_id_int64(3)) * ((-7) + p37_id_int64(9223372036854775807))) ^ 1258629538943410525)
}
func p37_g0(a0 map[bool]uint8) {
	a0[false] = a0[true]
	switch (strings.ToUpper("true") + "日本語") {
	case "Go":
		if false {
			fmt.Printf("%v %+v\n", a0, a0)
			a0[true] = ("ab cd ef"[p37_id_int(9223372036854775806)] ^ (4 * p37_id_uint8(2)))
		}
		fmt.Println("case", "a")
	}
}
func p37_g1() (int8, error) {
	fmt.Println([]int16{341, (-32768)})
	var v1 any
	_ = v1
	var v2 p37_N0 = p37_N0(7)
	_ = v2
	if (100 >= p37_id_int(100)) {
		return int8(0), p37_Err{1, "bad"}
	}
	return (-(-p37_id_int8(127))), nil
}
func p37_id_float64(x float64) float64 { return x }
func p37_id_int(x int) int { return x }
func p37_id_int32(x int32) int32 { return x }
func p37_id_int64(x int64) int64 { return x }
func p37_id_int8(x int8) int8 { return x }
func p37_id_p37_N0(x p37_N0) p37_N0 { return x }
func p37_id_uint32(x uint32) uint32 { return x }
func p37_id_uint64(x uint64) uint64 { return x }
func p37_id_uint8(x uint8) uint8 { return x }
func p37_main() {
	p37_run("t0", func() {
		var v3 map[int8]p37_N0 = map[int8]p37_N0{126: p37_N0(379978073129387629), 7: p37_N0((-9223372036854775807)), (-2): p37_N0((-20))}
		_ = v3
		var v4 []bool
		_ = v4
		v5 := map[int]p37_N0{(-7): p37_N0((-7)), (-9223372036854775808): p37_N0((-1)), 9223372036854775807: p37_N0((-9223372036854775807)), 1: p37_N0(2)}
		_ = v5
		var v6 string = "true"
		_ = v6
		var v7 bool = (v3 != nil)
		_ = v7
		var any8 any = any(p37_N0(2))
		_ = any8
		var iv9 p37_SumSetter = p37_SumSetter(&p37_S1{F0: (-18), F1: 10, F2: (-15939), p37_S0: p37_S0{F0: (-7), F1: p37_N0((-9223372036854775808)), p37_N0: p37_N0(2)}})
		_ = iv9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		var v12 [3]int = [3]int{}
		_ = v12
		cnt14 := 0
		fn13 := func(d int) int {
			cnt14 += d
			return cnt14
		}
		a15 := fn13(1)
		a16 := fn13(-3)
		fmt.Println("closure", a15, a16, cnt14)
		fmt.Println(v7)
	})
	p37_run("t1", func() {
		v17 := p37_f1(string(rune((100 - p37_id_int32((-14))))))
		_ = v17
		v18 := p37_S1{}
		_ = v18
		var v19 int = 10
		_ = v19
		var v20 uint8 = 77
		_ = v20
		v21 := (2394426556 * p37_id_uint32(0))
		_ = v21
		var any22 any = any([2]int{v19})
		_ = any22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		v25 := [1][]string{}
		_ = v25
		cnt27 := 0
		fn26 := func(d int) int {
			cnt27 += d
			return cnt27
		}
		a28 := fn26(1)
		a29 := fn26(-3)
		fmt.Println("closure", a28, a29, cnt27)
		v30 := (int(p37_id_int8((-1))) << 1)
		_ = v30
		fmt.Println(v20, err24)
		ok23 = func() bool {
			if any22.(bool) {
				return (ok23 || ok23)
			}
			return ok23
		}()
		switch func() int {
			if (p37_S0{F0: 5, F1: p37_N0(3), p37_N0: p37_N0(0)} != p37_S0{}) {
				return (+cnt27)
			}
			return func() int { v, _ := any22.(int); return v }()
		}() {
		case (-2):
			fmt.Println(map[string]int32{})
			for c31 := 2; ; c31-- {
				if c31 <= 0 {
					break
				}
				any22 = func() any { v, _ := any22.(any); return v }()
				v18.F2 >>= 2
			}
			fmt.Println("case", "x\x00y")
			fallthrough
		default:
			fmt.Println("default")
		}
	})
}

// seed 38
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p38_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p38_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p38_N0 string
func (n p38_N0) Get() int { return len(n) * 2 }
func (n *p38_N0) Inc(d int) { *n += p38_N0(fmt.Sprint(d)) }
func (n p38_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p38_N1 int
func (n p38_N1) Get() int { return int(n) * 6 }
func (n *p38_N1) Inc(d int) { *n += p38_N1(d) }
func (n p38_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p38_Err struct { Code int; Msg string }
func (e p38_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p38_S0 struct {
	F0 uint
	F1 []string
	p38_N1
}
func (s p38_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.p38_N1) }
func (s *p38_S0) Set(v int) { s.F0 = uint(v) }
type p38_S1 struct {
	F0 int16
	F1 p38_N0
	F2 uint16
	p38_N1
}
func (s p38_S1) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p38_S1) Set(v int) { s.F0 = int16(v) }
type p38_S2 struct {
	F0 map[bool]int64
	F1 p38_N1
	F2 int64
}
func (s p38_S2) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p38_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p38_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p38_S3 struct {
	F0 uint
	F1 int
	*p38_S0
}
func (s p38_S3) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p38_S3) Set(v int) { s.F0 = uint(v) }
func (s p38_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p38_Getter interface { Get() int }
type p38_Summer interface { Sum() int }
type p38_SumSetter interface {
	p38_Summer
	Set(int)
}
func p38_f0(a0 float32, a1 [2]int) int {
	var v1 [1]float32 = [1]float32{a0}
	_ = v1
	return 9223372036854775807
}
func p38_f1(a0 error) []uint8 {
	return func() []uint8 {
	if func() bool {
	if (a0 == nil) {
		return (127 > p38_id_int8((-127)))
	}
	return (a0 != nil)
}() {
		return func() []uint8 {
	if (a0 != nil) {
		return []uint8{0, 0, 3, 1}
	}
	return append([]uint8{0, 1, 0, 254}, 7)
}()
	}
	return []uint8{0, 2, 0}
}()
}
func p38_g0(a0 p38_N0) (string, error) {
	a0.Inc(9223372036854775806)
	var v2 p38_Summer
	_ = v2
	for i3 := 0; i3 < 3; i3++ {
		a0.Inc(2)
	}
	if strings.HasPrefix("\xff\xfe", "a") {
		return "", p38_Err{2, "bad"}
	}
	return (("a\tb" + "ab cd ef") + ("" + "Go")), nil
}
func p38_g1() (int8, error) {
	_, _ = p38_g0(p38_N0("日本語"))
	switch (-((-1) % p38_id_int8(1))) {
	case 3, 5:
		fmt.Println(map[int]float64{100: float64(3.0), 9223372036854775806: float64(0.1), 1: float64(-2.25), (-9223372036854775808): float64(7.0)})
		fmt.Println("case", "€")
	case 100:
		fmt.Println("case", "12")
	case 0:
		fmt.Println("case", "ab cd ef")
	}
	if strings.HasPrefix("日本語", "a") {
		return int8(0), p38_Err{4, "bad"}
	}
	return (7 ^ p38_id_int8((-1))), nil
}
func p38_id_int32(x int32) int32 { return x }
func p38_id_int64(x int64) int64 { return x }
func p38_id_int8(x int8) int8 { return x }
func p38_id_uint32(x uint32) uint32 { return x }
func p38_main() {
	p38_run("t0", func() {
		v4 := error(p38_Err{Code: (-16)})
		_ = v4
		v5 := make(map[uint16]int8)
		_ = v5
		v6 := [4]p38_N1{p38_N1(5), p38_N1((-9223372036854775808)), p38_N1(9223372036854775806)}
		_ = v6
		var any7 any = any((3 + p38_id_uint32(1)))
		_ = any7
		ok8 := false
		_ = ok8
		var err9 error
		_ = err9
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		n13 := 0
		for range v5 {
			n13++
		}
		fmt.Println("len", n13)
		L10:
		for k11 := range v5 {
			_ = k11
			continue L10
		}
		v6 = [4]p38_N1{p38_N1((-7)), p38_N1(10)}
		err9 = error(p38_Err{Code: 9223372036854775807, Msg: "\u00e9t\u00e9"})
		if (int8(p38_id_int8(76)) != (7 + p38_id_int8(1))) {
			_, _ = p38_g1()
		} else {
			fmt.Println(any7)
			fmt.Println(any7)
		}
		v4 = error(any7.(p38_Err))
		v6 = v6
		delete(v5, 0)
	})
	p38_run("t1", func() {
		var v14 [2]uint16 = func() [2]uint16 {
			if strings.Contains(string(rune(p38_id_int32(10))), "l") {
				return [2]uint16{}
			}
			return [2]uint16{0, 7}
		}()
		_ = v14
		v15 := p38_N1((8606364423682054101 - (+p38_id_int64(1))))
		_ = v15
		var v16 map[uint16]int16
		_ = v16
		v17 := (((100 ^ p38_id_int32(2147483646)) - func() (r rune) {
			for _, c := range "" {
				r += c
			}
			return
		}()) * 3)
		_ = v17
		var any18 any = any(map[bool]uint16{true: 40025, false: 0})
		_ = any18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		cnt22 := 0
		fn21 := func(d int) int {
			cnt22 += d
			return cnt22
		}
		a23 := fn21(1)
		a24 := fn21(3)
		fmt.Println("closure", a23, a24, cnt22)
		delete(v16, 52762)
		var v25 uint64 = func() uint64 {
			if !any18.(bool) {
				return 0
			}
			return 4266960448412122628
		}()
		_ = v25
		v26 := make(map[bool]p38_S0)
		_ = v26
		cnt28 := 0
		fn27 := func(d int) int {
			cnt28 += d
			return cnt28
		}
		a29 := fn27(1)
		a30 := fn27(2)
		fmt.Println("closure", a29, a30, cnt28)
	})
	p38_run("t2", func() {
		var v31 [4]p38_N1 = func() [4]p38_N1 {
			if func() bool {
			if strings.Contains("-3", "l") {
				return strings.Contains("\u00e9t\u00e9", "l")
			}
			return false
		}() {
				return [4]p38_N1{p38_N1(10), p38_N1(7), p38_N1((-9223372036854775808)), p38_N1((-5512410053546626636))}
			}
			return [4]p38_N1{p38_N1((-9223372036854775807))}
		}()
		_ = v31
		var v32 [4]float64 = [4]float64{float64(-2.25), -0.5, 1.5}
		_ = v32
		var v33 float64 = 7.0
		_ = v33
		var v34 p38_S0 = p38_S0{F0: 7, F1: []string(nil), p38_N1: p38_N1(10)}
		_ = v34
		var any35 any = any(map[int8]int{})
		_ = any35
		var iv36 p38_Getter = p38_Getter(v34)
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		v34.Set(strings.Count("Go", "l"))
		v32, v32 = v32, v32
		v39, err40 := p38_g0(p38_N0(string([]uint8(nil))))
		if err40 != nil {
			fmt.Println("error:", err40)
		}
		_ = v39
		fmt.Println(v33, ok37)
		for i41 := 0; i41 < 0; i41++ {
			for k42, e43 := range v31 {
				_, _ = k42, e43
				mv44 := v34.Sum
				fmt.Println("method value", mv44())
				fmt.Println(err38)
			}
			cnt46 := 0
			fn45 := func(d int) int {
				cnt46 += d
				return cnt46
			}
			a47 := fn45(1)
			a48 := fn45(3)
			fmt.Println("closure", a47, a48, cnt46)
			if any35.(bool) {
				continue 
			}
			fmt.Printf("%+v\n", err38)
		}
		cnt50 := 0
		fn49 := func(d int) int {
			cnt50 += d
			return cnt50
		}
		a51 := fn49(1)
		a52 := fn49(-2)
		fmt.Println("closure", a51, a52, cnt50)
	})
}

// seed 39
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p39_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p39_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p39_N0 uint8
func (n p39_N0) Get() int { return int(n) * 7 }
func (n *p39_N0) Inc(d int) { *n += p39_N0(d) }
func (n p39_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p39_Err struct { Code int; Msg string }
func (e p39_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p39_S0 struct {
	F0 int
	p39_N0
}
func (s p39_S0) Sum() int { return int(s.F0) + int(s.p39_N0) }
func (s *p39_S0) Set(v int) { s.F0 = int(v) }
type p39_S1 struct {
	F0 int
	F1 int16
	F2 int32
	p39_S0
}
func (s p39_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p39_S1) Set(v int) { s.F0 = int(v) }
func (s p39_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p39_Getter interface { Get() int }
type p39_Summer interface { Sum() int }
type p39_SumSetter interface {
	p39_Summer
	Set(int)
}
func p39_f0(a0 int16, a1 p39_N0) p39_S0 {
	return p39_S0{p39_N0: p39_N0(0)}
}
func p39_f1(a0 []float32, a1 uint, a2 uint64) int32 {
	v1 := map[string]map[bool]int8{`raw\n`: map[bool]int8{true: (-127)}, "日本語": map[bool]int8{false: (-7), true: 7}, "€": make(map[bool]int8), "x\x00y": map[bool]int8{}}
	_ = v1
	var v2 []int32 = []int32{(-2), 2}
	_ = v2
	var v3 p39_N0 = p39_N0(5)
	_ = v3
	return (-7)
}
func p39_f2(a0 p39_S1, a1 int8) map[uint16]string {
	return map[uint16]string{10: "", 0: "12", 29708: "a", 1: "Go"}
}
func p39_f3(a0 p39_S0, a1 int8) map[string]string {
	var v4 int32 = func() (r rune) {
		for _, c := range ("hello" + ("\xff\xfe" + "a\tb")) {
			r += c
		}
		return
	}()
	_ = v4
	return map[string]string(nil)
}
func p39_g0(a0 []uint8, a1 uint) (p39_S0, error) {
	fmt.Println(a0, a1)
	if true {
		dst5 := make([]uint8, 0)
		fmt.Println("copied", copy(dst5, a0))
		_ = dst5
		a1 -= (a1 - (1 + a1))
	} else {
		for c6 := 3; ; c6-- {
			if c6 <= 0 {
				break
			}
			sub7 := a0[0:0:4]
			fmt.Println("sub", len(sub7), cap(sub7))
			_ = sub7
		}
		defer fmt.Println("deferred arg", a1)
		defer func() {
			fmt.Println("deferred closure", a1)
		}()
	}
	a1 = ((0 - a1) & a1)
	if false {
		return p39_S0{}, p39_Err{8, "bad"}
	}
	return p39_S0{F0: 3, p39_N0: p39_N0(0)}, nil
}
func p39_id_float32(x float32) float32 { return x }
func p39_id_float64(x float64) float64 { return x }
func p39_id_int(x int) int { return x }
func p39_id_int16(x int16) int16 { return x }
func p39_id_int32(x int32) int32 { return x }
func p39_id_int64(x int64) int64 { return x }
func p39_id_int8(x int8) int8 { return x }
func p39_id_p39_N0(x p39_N0) p39_N0 { return x }
func p39_id_string(x string) string { return x }
func p39_id_uint(x uint) uint { return x }
func p39_id_uint64(x uint64) uint64 { return x }
func p39_id_uint8(x uint8) uint8 { return x }
func p39_main() {
	p39_run("t0", func() {
		v8 := int8((-((-9223372036854775808) * p39_id_int(16))))
		_ = v8
		v9 := ((100 + p39_id_uint64(18446744073709551615)) >> func() int64 {
			if (false && true) {
				return (-p39_id_int64(3))
			}
			return (p39_id_int64(20) << 15)
		}())
		_ = v9
		var any10 any = any([4]float64{})
		_ = any10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		if (p39_S1{F1: (-1), F2: 100} == p39_S1{}) {
			L13:
			for range "Go" {
				continue L13
			}
			fmt.Println((uint32(p39_id_int32(3)) >> 6))
		} else {
		}
		var v14 int = 9223372036854775806
		_ = v14
		if ok11 {
			v15 := func() [3]int {
				if ok11 {
					return [3]int{v14, v14, v14}
				}
				return [3]int{v14, v14}
			}()
			_ = v15
			ok11 = ((v14 + v14) >= 1)
			L16:
			for i17 := 0; i17 < 2; i17++ {
				fmt.Println(i17, ok11)
				var v18 p39_Summer = any10.(p39_Summer)
				_ = v18
				if false {
					continue L16
				}
			}
		}
		fmt.Print(v8, "\n")
		switch x19 := err12.(type) {
		case p39_Err:
			fmt.Println("is p39_Err", x19)
		case p39_Getter:
			fmt.Println("is p39_Getter")
			_ = x19
		case nil:
			fmt.Println("nil", x19)
		default:
			fmt.Printf("other %T\n", x19)
		}
		fmt.Printf("%+v %b\n", any10, v8)
		switch 0 {
		case 7, 1:
			v20 := []p39_S0{p39_S0{}, p39_S0{F0: 100, p39_N0: p39_N0(1)}}
			_ = v20
			fmt.Println("case", "€")
		case 9223372036854775806:
			fmt.Println("case", "-3")
			fallthrough
		default:
			fmt.Println("default")
		}
		ok11 = (v14 < (v14 + v14))
	})
	p39_run("t1", func() {
		var v21 int = 0
		_ = v21
		var v22 p39_N0
		_ = v22
		v23 := p39_S1{F0: 2, F1: (-1), F2: (-1)}
		_ = v23
		var v24 p39_N0
		_ = v24
		var v25 int = v21
		_ = v25
		var any26 any = any([2]int32{10, 1})
		_ = any26
		var iv27 p39_Summer = p39_Summer(&p39_S1{F0: 7, F1: (-32768), F2: 0, p39_S0: p39_S0{F0: 1, p39_N0: p39_N0(7)}})
		_ = iv27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		v23.F1 = (-32768)
		if strings.HasPrefix("x\x00y", "a") {
			panic(p39_Err{9, "héllo"})
		}
		ch30 := make(chan int)
		go func() {
			defer close(ch30)
			for i := 0; i < 2; i++ {
				ch30 <- 7
			}
		}()
		for x31 := range ch30 {
			fmt.Println("recv", x31)
		}
		v32 := v23.p39_S0
		_ = v32
		switch x33 := iv27.(type) {
		case *p39_S0:
			fmt.Println("is *p39_S0", x33)
		case p39_S0:
			fmt.Println("is p39_S0", x33)
		default:
			fmt.Printf("other %T\n", x33)
		}
	})
	p39_run("t2", func() {
		var v34 float32
		_ = v34
		v35 := (string([]uint8{7}) + func() string {
			if ("日本語" <= p39_id_string("hello")) {
				return ("12" + "€")
			}
			return fmt.Sprintf("%#v", int(9223372036854775806))
		}())
		_ = v35
		var v36 bool = strings.HasPrefix(strconv.Quote("12"), "a")
		_ = v36
		var v37 float32 = 1e-7
		_ = v37
		var v38 float64 = -0.5
		_ = v38
		var any39 any = any((p39_id_uint64(18446744073709551615) << 3))
		_ = any39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		err41 = error(p39_Err{})
		if strings.Contains(strconv.Itoa(9223372036854775806), "l") {
			if func() bool { v, _ := any39.(bool); return v }() {
				panic(p39_Err{7, "a"})
			}
			switch v35 {
			case "-3":
				fmt.Println("case", "Go")
			case "", "héllo":
				fmt.Println(p39_S1{F0: 7, F1: 10, p39_S0: p39_S0{F0: (-1), p39_N0: p39_N0(18)}})
				fmt.Println("case", "Go")
			case "12":
				fmt.Println("case", "-3")
			case "hello":
				var v42 p39_N0 = p39_N0(3)
				_ = v42
				fmt.Println("case", "Go")
			}
			switch x43 := any39.(type) {
			case p39_Err:
				fmt.Println("is p39_Err", x43)
			case int:
				fmt.Println("is int", x43)
			case []int:
				fmt.Println("is []int", x43)
			case p39_S1:
				fmt.Println("is p39_S1", x43)
			case nil:
				fmt.Println("nil", x43)
			default:
				fmt.Printf("other %T\n", x43)
			}
		} else {
			v34 += (-(-2.25 + v34))
			v44, ok45 := any39.(p39_Err)
			fmt.Println("assert", ok45)
			fmt.Println(v44)
			_ = v44
		}
		fmt.Print(v38, "\n")
		v36 = true
		cnt47 := 0
		fn46 := func(d int) int {
			cnt47 += d
			return cnt47
		}
		a48 := fn46(1)
		a49 := fn46(1)
		fmt.Println("closure", a48, a49, cnt47)
		fmt.Println(err41, v37)
		println(v34, v37)
		v50 := func() uint8 { v, _ := any39.(uint8); return v }()
		_ = v50
		var v51 []uint32 = append([]uint32{0, 0, 0, 3}[2:2], 0)
		_ = v51
	})
	p39_run("t3", func() {
		v52 := (func() int {
			if true {
				return ((-1) % p39_id_int(6123974434252853647))
			}
			return ((-9223372036854775808) ^ p39_id_int(3))
		}() * (-7))
		_ = v52
		v53 := map[int8]int64{5: 10, 126: 1, 10: 5}
		_ = v53
		v54 := func() map[int]p39_N0 {
			if false {
				return map[int]p39_N0{5237666311448962141: p39_N0(0), (-9223372036854775808): p39_N0(10)}
			}
			return map[int]p39_N0{0: p39_N0(3), 5: p39_N0(0), (-1): p39_N0(0), (-7): p39_N0(0)}
		}()
		_ = v54
		var v55 p39_S0 = p39_f0(((-7) * p39_id_int16(5)), p39_N0(100))
		_ = v55
		v56 := [3]bool{false, false, true}
		_ = v56
		var any57 any = any([3]uint8{})
		_ = any57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		v56 = [3]bool{}
		v60 := (func() int32 {
			if v56[v52] {
				return (3 * p39_id_int32((-7)))
			}
			return (-2147483647)
		}() - ((15 &^ p39_id_int32((-2))) * (p39_id_int32(2147483647) >> 4)))
		_ = v60
		v53[100], v53[85] = v53[85], v53[100]
	})
	p39_run("t4", func() {
		v61 := p39_Getter(p39_S1{F0: 0, p39_S0: p39_S0{F0: 10, p39_N0: p39_N0(1)}})
		_ = v61
		v62 := (p39_N0(100) * ((p39_N0(255) ^ p39_id_p39_N0(p39_N0(2))) + (p39_N0(254) & p39_id_p39_N0(p39_N0(100)))))
		_ = v62
		var v63 uint8 = (2 * p39_id_uint8(19))
		_ = v63
		var v64 p39_N0 = v62
		_ = v64
		var v65 bool = (float64(0.1) < (-p39_id_float64(1.5)))
		_ = v65
		var any66 any = any(int(5))
		_ = any66
		var iv67 p39_Getter = p39_Getter(nil)
		_ = iv67
		ok68 := false
		_ = ok68
		var err69 error
		_ = err69
		v70, err71 := p39_g0(make([]uint8, 0, 3), 3)
		if err71 != nil {
			fmt.Println("error:", err71)
		}
		_ = v70
		var v72 uint
		_ = v72
		var v73 map[int]int = map[int]int{5: 2, (-1): 2}
		_ = v73
		if true {
			panic(errors.New("Go"))
		}
		var v74 [3]p39_N0 = [3]p39_N0{v64, v62, v62}
		_ = v74
	})
}

// seed 40
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p40_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p40_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p40_N0 int64
func (n p40_N0) Get() int { return int(n) * 9 }
func (n *p40_N0) Inc(d int) { *n += p40_N0(d) }
func (n p40_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p40_N1 int
func (n p40_N1) Get() int { return int(n) * 4 }
func (n *p40_N1) Inc(d int) { *n += p40_N1(d) }
func (n p40_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p40_Err struct { Code int; Msg string }
func (e p40_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p40_S0 struct {
	F0 uint8
	F1 string
	F2 int
}
func (s p40_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p40_S0) Set(v int) { s.F0 = uint8(v) }
type p40_S1 struct {
	F0 uint8
	F1 p40_S0
	F2 map[int]string
	p40_N1
}
func (s p40_S1) Sum() int { return int(s.F0) + len(s.F2) }
func (s *p40_S1) Set(v int) { s.F0 = uint8(v) }
func (s p40_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p40_S2 struct {
	F0 []int32
	F1 int16
	F2 int16
	p40_N1
}
func (s p40_S2) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p40_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p40_Getter interface { Get() int }
type p40_Summer interface { Sum() int }
type p40_SumSetter interface {
	p40_Summer
	Set(int)
}
func p40_f0(a0 p40_N0, a1 map[string]float32) uint8 {
	return 10
}
func p40_f1(a0 p40_N0) p40_N1 {
	var v1 uint16
	_ = v1
	v2 := any([2]int{})
	_ = v2
	var v3 uint8
	_ = v3
	return func() p40_N1 {
	if (126 != p40_id_int8((-1))) {
		return p40_N1(7)
	}
	return (func() p40_N1 { v, _ := v2.(p40_N1); return v }() + (p40_N1(3) * p40_id_p40_N1(p40_N1(0))))
}()
}
func p40_f2(a0 uint, a1 [1]string) [3]int {
	v4 := func() uint {
		if ((p40_N0((-9223372036854775808)) * p40_id_p40_N0(p40_N0(1))) != (p40_N0((-7)) + p40_id_p40_N0(p40_N0(3)))) {
			return 18446744073709551614
		}
		return ((a0 ^ a0) - 2160795223109665217)
	}()
	_ = v4
	var v5 int64 = (+((100 &^ p40_id_int64(3602686433422342933)) / (10 * p40_id_int64(3))))
	_ = v5
	v6 := map[int]string(nil)
	_ = v6
	return func() [3]int {
	if !!false {
		return [3]int{(-9223372036854775807)}
	}
	return [3]int{7, 7}
}()
}
func p40_g0(a0 p40_S0) (string, error) {
	var v7 string = string(rune(((-2147483647) + p40_id_int32(100))))
	_ = v7
	if strings.Contains("a\tb", "l") {
		return "", p40_Err{3, "bad"}
	}
	return strconv.Quote(p40_id_string("-3")[3:]), nil
}
func p40_id_float64(x float64) float64 { return x }
func p40_id_int(x int) int { return x }
func p40_id_int16(x int16) int16 { return x }
func p40_id_int32(x int32) int32 { return x }
func p40_id_int64(x int64) int64 { return x }
func p40_id_int8(x int8) int8 { return x }
func p40_id_p40_N0(x p40_N0) p40_N0 { return x }
func p40_id_p40_N1(x p40_N1) p40_N1 { return x }
func p40_id_string(x string) string { return x }
func p40_id_uint32(x uint32) uint32 { return x }
func p40_id_uint64(x uint64) uint64 { return x }
func p40_main() {
	p40_run("t0", func() {
		var v8 float64
		_ = v8
		var v9 int = (((^p40_id_int(0)) * (+p40_id_int(0))) ^ (^int(p40_id_int16((-32768)))))
		_ = v9
		var v10 float64 = (v8 - ((v8 / v8) - (v8 * v8)))
		_ = v10
		var any11 any = any((0 &^ p40_id_uint32(0)))
		_ = any11
		var iv12 p40_SumSetter = p40_SumSetter(&p40_S0{F2: (-7)})
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		iv12.Set(strings.Count("héllo", ""))
		fmt.Println("sum", iv12.Sum())
		if true {
			L15:
			for c16 := 0; ; c16-- {
				if c16 <= 0 {
					break
				}
				iv12 = p40_SumSetter(nil)
				cnt18 := 0
				fn17 := func(d int) int {
					cnt18 += d
					return cnt18
				}
				a19 := fn17(1)
				a20 := fn17(2)
				fmt.Println("closure", a19, a20, cnt18)
				if false {
					continue L15
				}
			}
		} else {
			iv12.Set(func() int { v, _ := any11.(int); return v }())
			fmt.Println("sum", iv12.Sum())
		}
		fmt.Print(v9, "\n")
		var v21 [1]int64 = [1]int64{}
		_ = v21
		ok13 = func() bool {
			if (ok13 || ok13) {
				return !false
			}
			return (p40_S0{F0: 3, F1: "a\tb", F2: 9223372036854775807} != p40_S0{})
		}()
		for k22, e23 := range v21 {
			_, _ = k22, e23
			v24, err25 := p40_g0(p40_S0{})
			if err25 != nil {
				fmt.Println("error:", err25)
			}
			_ = v24
		}
		var v26 [4]int16 = [4]int16{7, 9, 32766, 2}
		_ = v26
		for i27 := 0; i27 < 4; i27++ {
			_, _ = p40_g0(p40_S0{F0: 2, F2: 1})
			cnt29 := 0
			fn28 := func(d int) int {
				cnt29 += d
				return cnt29
			}
			a30 := fn28(1)
			a31 := fn28(2)
			fmt.Println("closure", a30, a31, cnt29)
			var v32 bool = true
			_ = v32
			iv12 = p40_SumSetter(nil)
		}
	})
	p40_run("t1", func() {
		var v33 uint32 = (1 - p40_id_uint32(0))
		_ = v33
		v34 := [4]uint16{11}
		_ = v34
		var any35 any = any((v33 / v33))
		_ = any35
		ok36 := false
		_ = ok36
		var err37 error
		_ = err37
		var v38 p40_N1
		_ = v38
		var v39 int
		_ = v39
		fmt.Println(append([]bool{true, ok36, ok36}, func() bool { v, _ := any35.(bool); return v }()))
		if any35.(bool) {
			panic("")
		}
		var v40 int32
		_ = v40
		switch x41 := any35.(type) {
		case p40_Err:
			fmt.Println("is p40_Err", x41)
		default:
			fmt.Printf("other %T\n", x41)
		}
	})
	p40_run("t2", func() {
		var v42 int8 = 127
		_ = v42
		var v43 uint8
		_ = v43
		v44 := (0 + (1 * (p40_id_uint32(1) << 3)))
		_ = v44
		var any45 any = any([2]int{(-9223372036854775808)})
		_ = any45
		var iv46 p40_Getter = p40_Getter((p40_N1(5) * p40_id_p40_N1(p40_N1(9223372036854775807))))
		_ = iv46
		ok47 := false
		_ = ok47
		var err48 error
		_ = err48
		v49, ok50 := any45.(p40_S1)
		fmt.Println("assert", ok50)
		fmt.Println(v49)
		_ = v49
		iv46 = p40_Getter(func() *p40_N0 { v := p40_N0((-5)); return &v }())
		v49.F0--
	})
	p40_run("t3", func() {
		var v51 [1]p40_S1
		_ = v51
		var v52 p40_N0 = func() p40_N0 {
			if true {
				return (p40_N0(p40_id_int16(1)) &^ (p40_N0((-9223372036854775807)) ^ p40_id_p40_N0(p40_N0(3))))
			}
			return ((p40_N0(3) * p40_id_p40_N0(p40_N0((-9223372036854775808)))) - (p40_N0((-4170747957468309046)) / p40_id_p40_N0(p40_N0(7))))
		}()
		_ = v52
		var v53 string = "ab cd ef"
		_ = v53
		var v54 p40_N0
		_ = v54
		var any55 any = any(p40_S2{})
		_ = any55
		var iv56 p40_Getter = p40_Getter(func() *p40_N0 { v := p40_N0((-7)); return &v }())
		_ = iv56
		ok57 := false
		_ = ok57
		var err58 error
		_ = err58
		switch x59 := iv56.(type) {
		case p40_Summer:
			fmt.Println("is p40_Summer", x59)
		case nil:
			fmt.Println("nil", x59)
		default:
			fmt.Printf("other %T\n", x59)
		}
		v60 := [2]map[int]string{map[int]string{9223372036854775807: "-3", (-10): "\xff\xfe"}}
		_ = v60
		if ok57 {
			fmt.Println(map[bool]int32{true: 7, false: 2147483647})
			for k61, e62 := range v51 {
				_, _ = k61, e62
				var v63 map[int8]int = make(map[int8]int)
				_ = v63
				var v64 p40_S2 = p40_S2{F0: []int32{1, 5, 2147483646, (-1)}, F1: (-1), p40_N1: p40_N1(0)}
				_ = v64
				delete(v63, (-128))
				v64.Set((k61 ^ (-2)))
			}
		}
		var v65 map[bool]int = map[bool]int{true: 10}
		_ = v65
		var v66 bool = (any55 == any(map[bool]string{true: "\xff\xfe", false: ""}))
		_ = v66
	})
}

func main() {
	p31_main()
	p32_main()
	p33_main()
	p34_main()
	p35_main()
	p36_main()
	p37_main()
	p38_main()
	p39_main()
	p40_main()
}
