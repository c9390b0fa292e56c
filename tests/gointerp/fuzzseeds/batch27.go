// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 271 to 280), run one after another.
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

// seed 271
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p271_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p271_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p271_N0 uint8
func (n p271_N0) Get() int { return int(n) * 6 }
func (n *p271_N0) Inc(d int) { *n += p271_N0(d) }
func (n p271_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p271_N1 int32
func (n p271_N1) Get() int { return int(n) * 6 }
func (n *p271_N1) Inc(d int) { *n += p271_N1(d) }
func (n p271_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p271_Err struct { Code int; Msg string }
func (e p271_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p271_S0 struct {
	F0 float64
	F1 map[int]int
	F2 int
	p271_N0
}
func (s p271_S0) Sum() int { return len(s.F1) + int(s.F2) }
func (s *p271_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p271_S1 struct {
	F0 [1]int64
	F1 p271_S0
	p271_N1
}
func (s p271_S1) Sum() int { return len(s.F0) + int(s.p271_N1) }
func (s *p271_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p271_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p271_S2 struct {
	F0 [2]int16
}
func (s p271_S2) Sum() int { return len(s.F0) }
func (s *p271_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p271_S3 struct {
	F0 map[uint16]uint8
}
func (s p271_S3) Sum() int { return len(s.F0) }
func (s *p271_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p271_Getter interface { Get() int }
type p271_Summer interface { Sum() int }
type p271_SumSetter interface {
	p271_Summer
	Set(int)
}
func p271_f0() map[string]uint32 {
	var v1 int16 = (-12980)
	_ = v1
	return map[string]uint32(nil)
}
func p271_g0(a0 float32, a1 p271_SumSetter, a2 map[int8]float32) {
	if strings.HasPrefix("-3", "a") {
		a1 = p271_SumSetter(&p271_S0{F0: float64(7.0), p271_N0: p271_N0(255)})
		fmt.Println(a2, a0)
	} else {
		v2 := any((p271_id_int64(10) << uint(p271_id_uint32(0))))
		_ = v2
		var v3 uint8 = 0
		_ = v3
	}
	var v4 int8
	_ = v4
	cnt6 := 0
	fn5 := func(d int) int {
		cnt6 += d
		return cnt6
	}
	a7 := fn5(1)
	a8 := fn5(-1)
	fmt.Println("closure", a7, a8, cnt6)
	switch x9 := a1.(type) {
	case p271_Summer:
		fmt.Println("is p271_Summer", x9)
	case *p271_S2:
		fmt.Println("is *p271_S2", x9)
	case error:
		fmt.Println("is error", x9)
	case *p271_S0:
		fmt.Println("is *p271_S0", x9)
	default:
		fmt.Printf("other %T\n", x9)
	}
}
func p271_id_float32(x float32) float32 { return x }
func p271_id_int(x int) int { return x }
func p271_id_int16(x int16) int16 { return x }
func p271_id_int32(x int32) int32 { return x }
func p271_id_int64(x int64) int64 { return x }
func p271_id_int8(x int8) int8 { return x }
func p271_id_p271_N0(x p271_N0) p271_N0 { return x }
func p271_id_p271_N1(x p271_N1) p271_N1 { return x }
func p271_id_uint(x uint) uint { return x }
func p271_id_uint16(x uint16) uint16 { return x }
func p271_id_uint32(x uint32) uint32 { return x }
func p271_id_uint64(x uint64) uint64 { return x }
func p271_main() {
	p271_run("t0", func() {
		var v10 int64 = (^p271_id_int64(9223372036854775806))
		_ = v10
		var v11 p271_N0
		_ = v11
		v12 := (int8(p271_id_uint32(10)) >> 64)
		_ = v12
		var any13 any = any(uint8(98))
		_ = any13
		var iv14 p271_Getter = p271_Getter(func() *p271_N0 { v := p271_N0(0); return &v }())
		_ = iv14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		var v17 float32 = (123.456 / p271_id_float32(1e10))
		_ = v17
		switch "\xff\xfe" {
		case "ab cd ef":
			fmt.Println("case", "Go")
		case "\xff\xfe", "x\x00y":
			fmt.Println("case", "\u00e9t\u00e9")
		case "true":
			fmt.Println("case", "a")
		}
		switch x18 := any13.(type) {
		case p271_Summer:
			fmt.Println("is p271_Summer", x18)
		case *p271_S2:
			fmt.Println("is *p271_S2", x18)
		case p271_N1:
			fmt.Println("is p271_N1", x18)
		case p271_Err:
			fmt.Println("is p271_Err", x18)
		case nil:
			fmt.Println("nil", x18)
		default:
			fmt.Printf("other %T\n", x18)
		}
		p271_g0(func() float32 {
			if func() bool { v, _ := any13.(bool); return v }() {
				return v17
			}
			return (1e10 + v17)
		}(), p271_SumSetter(&p271_S1{F0: [1]int64{v10}, p271_N1: p271_N1(100)}), func() map[int8]float32 {
			if (v12 < (-1)) {
				return map[int8]float32{3: -2.25}
			}
			return map[int8]float32{10: float32(-2.25)}
		}())
		L19:
		for i20 := 0; i20 < 1; i20++ {
			v10 = v10
			if ((p271_N1(7) / p271_id_p271_N1(p271_N1((-566468049)))) <= (p271_N1(2147483646) ^ p271_id_p271_N1(p271_N1(0)))) {
				err16 = error(p271_Err{Msg: "x\x00y"})
			}
			if true {
				continue L19
			}
		}
		ok15 = true
		v10++
		v21 := [3]int{100, 0, 100}
		_ = v21
		cnt23 := 0
		fn22 := func(d int) int {
			cnt23 += d
			return cnt23
		}
		a24 := fn22(1)
		a25 := fn22(-1)
		fmt.Println("closure", a24, a25, cnt23)
	})
	p271_run("t1", func() {
		var v26 p271_Getter
		_ = v26
		var v27 int32
		_ = v27
		var v28 int
		_ = v28
		var any29 any = any((^p271_id_uint64(5)))
		_ = any29
		var iv30 p271_Getter = p271_Getter(p271_S1{F0: [1]int64{9223372036854775806}, p271_N1: p271_N1(100)})
		_ = iv30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		ch33 := make(chan string)
		go func() {
			defer close(ch33)
			for i := 0; i < 3; i++ {
				ch33 <- fmt.Sprintf("%#v", int64(1))
			}
		}()
		for x34 := range ch33 {
			fmt.Println("recv", x34)
		}
		for c35 := 1; ; c35-- {
			if c35 <= 0 {
				break
			}
			switch func() int { v, _ := any29.(int); return v }() {
			case 5671566435372658202, (-7):
				fmt.Println("case", "x\x00y")
			case (-20), (-15):
				if (p271_N0(10) <= p271_id_p271_N0(p271_N0(0))) {
					continue 
				}
				fmt.Println("case", `raw\n`)
			default:
				fmt.Println("default")
			}
			switch x36 := iv30.(type) {
			case p271_S1:
				fmt.Println("is p271_S1", x36)
			case p271_Summer:
				fmt.Println("is p271_Summer", x36)
			default:
				fmt.Printf("other %T\n", x36)
			}
		}
		v26 = p271_Getter(nil)
		var v37 uint16 = uint16((7 | any29.(uint16)))
		_ = v37
		fmt.Println(v37, err32)
	})
	p271_run("t2", func() {
		var v38 int32 = (2147483646 | p271_id_int32(3))
		_ = v38
		var v39 bool = false
		_ = v39
		var v40 bool = strings.Contains((fmt.Sprintf("%T", uint16(1)) + "日本語"), "l")
		_ = v40
		var v41 p271_N1
		_ = v41
		var v42 uint16
		_ = v42
		var any43 any = any(string([]uint8{7, 7}))
		_ = any43
		var iv44 p271_SumSetter = p271_SumSetter(&p271_S1{F0: [1]int64{7}, F1: p271_S0{}, p271_N1: p271_N1((-2147483648))})
		_ = iv44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		v40 = func() bool {
			if func() bool { v, _ := any43.(bool); return v }() {
				return (v39 || false)
			}
			return (false && false)
		}()
		ok45 = func() bool { v, _ := any43.(bool); return v }()
		v42 -= v42
		var v47 uint = 7
		_ = v47
	})
	p271_run("t3", func() {
		var v48 p271_N1 = (+p271_id_p271_N1(p271_N1(7)))
		_ = v48
		var v49 [1]int32
		_ = v49
		var v50 int = (((2 | p271_id_int((-1))) + ((-1) & p271_id_int(0))) ^ 10)
		_ = v50
		var any51 any = any(make(map[string]float32))
		_ = any51
		var iv52 p271_Getter = p271_Getter(func() *p271_N1 { v := p271_N1(10); return &v }())
		_ = iv52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		v55 := iv52.Get()
		_ = v55
		v55 ^= (-((-9223372036854775807) & v50))
		v49 = [1]int32{}
		switch 127 {
		case 127:
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case (-127):
			var v56 string = `raw\n`
			_ = v56
			cnt58 := 0
			fn57 := func(d int) int {
				cnt58 += d
				return cnt58
			}
			a59 := fn57(1)
			a60 := fn57(-1)
			fmt.Println("closure", a59, a60, cnt58)
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
		fmt.Println(err54, v49, any51)
		v61 := len(append([]int{v50}, (v55 / v50)))
		_ = v61
		fmt.Printf("%+v\n", v55)
		fmt.Printf("%d %d %-4d|\n", v50, v55, v55)
		L62:
		for k63, e64 := range v49 {
			_, _ = k63, e64
			fmt.Print(err54, "\n")
			e64, e64 = e64, e64
			if true {
				continue L62
			}
		}
		fmt.Printf("%T %+v %-4d|\n", v61, err54, v61)
	})
	p271_run("t4", func() {
		var v65 string = "\u00e9t\u00e9"
		_ = v65
		var v66 int16 = int16((uint(p271_id_uint16(0)) & (1 % p271_id_uint(0))))
		_ = v66
		var v67 map[string][]string = map[string][]string{"\u00e9t\u00e9": []string{"ab cd ef", v65, "日本語", v65}}
		_ = v67
		var any68 any = any(p271_S0{F2: 1, p271_N0: p271_N0(3)})
		_ = any68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		v65 += fmt.Sprintf("%#v", append(make([]int8, 2, 5), 3))
		cnt72 := 0
		fn71 := func(d int) int {
			cnt72 += d
			return cnt72
		}
		a73 := fn71(1)
		a74 := fn71(3)
		fmt.Println("closure", a73, a74, cnt72)
		v67[`raw\n`] = []string{}
		v66 ^= int16((5 * p271_id_int32(1)))
	})
}

// seed 272
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p272_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p272_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p272_N0 uint8
func (n p272_N0) Get() int { return int(n) * 2 }
func (n *p272_N0) Inc(d int) { *n += p272_N0(d) }
func (n p272_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p272_N1 string
func (n p272_N1) Get() int { return len(n) * 6 }
func (n *p272_N1) Inc(d int) { *n += p272_N1(fmt.Sprint(d)) }
func (n p272_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p272_Err struct { Code int; Msg string }
func (e p272_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p272_S0 struct {
	F0 []uint
	F1 string
	F2 map[string]int
	p272_N1
}
func (s p272_S0) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p272_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p272_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p272_S1 struct {
	F0 p272_N0
	p272_S0
}
func (s p272_S1) Sum() int { return int(s.F0) }
func (s *p272_S1) Set(v int) { s.F0 = p272_N0(v) }
type p272_S2 struct {
	F0 int16
	F1 p272_N1
	F2 int64
	p272_N0
}
func (s p272_S2) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p272_S2) Set(v int) { s.F0 = int16(v) }
type p272_Getter interface { Get() int }
type p272_Summer interface { Sum() int }
type p272_SumSetter interface {
	p272_Summer
	Set(int)
}
func p272_f0(a0 [4]int, a1 p272_N1) int {
	v1 := (func() int32 {
		if strings.HasPrefix("héllo", "a") {
			return (-1)
		}
		return (-2)
	}() &^ (p272_id_int32(100) << 34))
	_ = v1
	var v2 p272_SumSetter
	_ = v2
	return (-9223372036854775808)
}
func p272_f1() p272_N1 {
	var v3 uint16 = 0
	_ = v3
	return (func() p272_N1 {
	if strings.HasPrefix(`raw\n`, "a") {
		return p272_N1("x\x00y")
	}
	return p272_N1("true")
}() + p272_N1(("hello" + "-3")))
}
func p272_g0() (string, error) {
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(-2)
	fmt.Println("closure", a6, a7, cnt5)
	if (p272_S2{F0: (-2), F1: p272_N1("ab cd ef"), F2: 5, p272_N0: p272_N0(254)} != p272_S2{F0: 32767, F1: p272_N1("-3"), F2: (-7161260867451812083)}) {
	}
	if strings.Contains("héllo", "l") {
		panic(p272_Err{3, "€"})
	}
	if true {
		return "", p272_Err{3, "bad"}
	}
	return strconv.Itoa(((-1) * p272_id_int(9223372036854775806))), nil
}
func p272_g1(a0 map[string]float64, a1 [4]float64) (int, error) {
	var v8 int8 = func() int8 {
		if ((p272_N1("\u00e9t\u00e9") != p272_id_p272_N1(p272_N1(`raw\n`))) != (false && false)) {
			return ((2 ^ p272_id_int8((-7))) & 0)
		}
		return (-38)
	}()
	_ = v8
	if true {
		return int(0), p272_Err{7, "bad"}
	}
	return (2 / (p272_id_int(1) >> 68)), nil
}
func p272_g2(a0 int, a1 map[string]int64, a2 int) {
	a1 = a1
}
func p272_id_float64(x float64) float64 { return x }
func p272_id_int(x int) int { return x }
func p272_id_int16(x int16) int16 { return x }
func p272_id_int32(x int32) int32 { return x }
func p272_id_int8(x int8) int8 { return x }
func p272_id_p272_N1(x p272_N1) p272_N1 { return x }
func p272_id_uint(x uint) uint { return x }
func p272_id_uint16(x uint16) uint16 { return x }
func p272_id_uint64(x uint64) uint64 { return x }
func p272_id_uint8(x uint8) uint8 { return x }
func p272_main() {
	p272_run("t0", func() {
		var v9 int = (((7 + p272_id_int(0)) * 3) % ((+p272_id_int(9223372036854775807)) << (2 - p272_id_uint8(255))))
		_ = v9
		var v10 uint
		_ = v10
		v11 := func() [4]uint16 {
			if strings.HasPrefix(fmt.Sprintf("%T", []uint16(nil)), "a") {
				return [4]uint16{1, 10}
			}
			return [4]uint16{0, 65535, 7}
		}()
		_ = v11
		v12 := [3]uint16{}
		_ = v12
		var any13 any = any(map[string]uint32(nil))
		_ = any13
		var iv14 p272_Summer = p272_Summer(&p272_S2{F1: p272_N1("Go")})
		_ = iv14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		for i17 := 0; i17 < 2; i17++ {
			switch x18 := err16.(type) {
			case p272_Summer:
				fmt.Println("is p272_Summer", x18)
			case error:
				fmt.Println("is error", x18)
			case p272_SumSetter:
				fmt.Println("is p272_SumSetter", x18)
			case p272_Err:
				fmt.Println("is p272_Err", x18)
			case nil:
				fmt.Println("nil", x18)
			default:
				fmt.Printf("other %T\n", x18)
			}
		}
	})
	p272_run("t1", func() {
		var v19 map[string]p272_N1 = map[string]p272_N1{"hello": p272_N1("true"), "\u00e9t\u00e9": p272_N1("日本語"), "ab cd ef": p272_N1("a")}
		_ = v19
		v20 := map[int]uint{}
		_ = v20
		v21 := [2]int{(-1), (-9223372036854775808)}
		_ = v21
		var v22 uint8 = uint8(func() uint16 {
			if strings.HasPrefix("héllo", "a") {
				return (p272_id_uint16(62802) << 39)
			}
			return 1
		}())
		_ = v22
		var v23 []int8 = make([]int8, 4, 7)
		_ = v23
		var any24 any = any((p272_N1("\u00e9t\u00e9") + p272_N1("ab cd ef")))
		_ = any24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		if (float64(1e10) != (0.1 / p272_id_float64(0.1))) {
		} else {
			v27 := func() [1]uint8 {
				if func() bool { v, _ := any24.(bool); return v }() {
					return [1]uint8{v22}
				}
				return [1]uint8{v22}
			}()
			_ = v27
		}
		v20[0] = ((+p272_id_uint(10)) / 18446744073709551615)
		sub28 := v23[0:2:2]
		fmt.Println("sub", len(sub28), cap(sub28))
		_ = sub28
		v29, err30 := p272_g1(func() map[string]float64 {
			if !ok25 {
				return map[string]float64{"-3": 0.0, "日本語": 7.0, "\xff\xfe": 1.5, "ab cd ef": float64(-0.5)}
			}
			return map[string]float64{"hello": float64(-0.5), "Go": 1.5, "x\x00y": 7.0, "ab cd ef": float64(7.0)}
		}(), [4]float64{float64(0.1)})
		if err30 != nil {
			fmt.Println("error:", err30)
		}
		_ = v29
	})
	p272_run("t2", func() {
		v31 := func() map[int]uint {
			if func() bool {
			if !false {
				return strings.Contains("true", "l")
			}
			return true
		}() {
				return map[int]uint{2: 18446744073709551614, (-9223372036854775808): 0, 9223372036854775806: 0, 10: 1}
			}
			return map[int]uint{}
		}()
		_ = v31
		var v32 [4]int
		_ = v32
		var v33 map[string]float32
		_ = v33
		var v34 float64
		_ = v34
		var any35 any = any(uint16(0))
		_ = any35
		var iv36 p272_SumSetter = p272_SumSetter(&p272_S1{F0: p272_N0(0), p272_S0: p272_S0{}})
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		if strings.Contains(fmt.Sprint(int32(3)), "l") {
			if strings.Contains(("日本語" + "Go"), "l") {
				iv36.Set((p272_id_int(9014732750606103248) >> 49))
				fmt.Println("sum", iv36.Sum())
			}
		}
		L39:
		for c40 := 0; ; c40-- {
			if c40 <= 0 {
				break
			}
			var v41 uint64
			_ = v41
			var v42 p272_S0
			_ = v42
			if (any35 == nil) {
				panic(p272_N1("a"))
			}
			if false {
				continue L39
			}
		}
		v32 = v32
		switch x43 := iv36.(type) {
		case p272_Getter:
			fmt.Println("is p272_Getter")
			_ = x43
		case *p272_S1:
			fmt.Println("is *p272_S1", x43)
		case error:
			fmt.Println("is error", x43)
		default:
			fmt.Printf("other %T\n", x43)
		}
		for k44, e45 := range v32 {
			_, _ = k44, e45
			for c46 := 0; ; c46-- {
				if c46 <= 0 {
					break
				}
				var v47 bool = true
				_ = v47
				cnt49 := 0
				fn48 := func(d int) int {
					cnt49 += d
					return cnt49
				}
				a50 := fn48(1)
				a51 := fn48(-3)
				fmt.Println("closure", a50, a51, cnt49)
				iv36.Set((c46 * c46))
				fmt.Println("sum", iv36.Sum())
				keys52 := make([]int, 0, len(v31))
				for k := range v31 {
					keys52 = append(keys52, k)
				}
				sort.Ints(keys52)
				for _, k := range keys52 {
					fmt.Println(k, v31[k])
				}
			}
		}
		v32 = v32
		v53, err54 := p272_g0()
		if err54 != nil {
			fmt.Println("error:", err54)
		}
		_ = v53
		switch "héllo" {
		case "Go", "€":
			fmt.Println("case", "héllo")
			fallthrough
		case "a\tb":
			v55, err56 := p272_g0()
			if err56 != nil {
				fmt.Println("error:", err56)
			}
			_ = v55
			_, _ = p272_g1(func() map[string]float64 {
				if ok37 {
					return map[string]float64(nil)
				}
				return map[string]float64{"ab cd ef": 123.456, "12": float64(123.456)}
			}(), [4]float64{v34})
			fmt.Println("case", "12")
		case "":
			switch x57 := err38.(type) {
			case p272_Err:
				fmt.Println("is p272_Err", x57)
			case p272_Getter:
				fmt.Println("is p272_Getter")
				_ = x57
			default:
				fmt.Printf("other %T\n", x57)
			}
			fmt.Println("case", `raw\n`)
			fallthrough
		case "\u00e9t\u00e9":
			v58, ok59 := v33["héllo"]
			fmt.Println("comma-ok", ok59)
			_ = v58
			keys60 := make([]int, 0, len(v31))
			for k := range v31 {
				keys60 = append(keys60, k)
			}
			sort.Ints(keys60)
			for _, k := range keys60 {
				fmt.Println(k, v31[k])
			}
			fmt.Println("case", "12")
			fallthrough
		default:
			fmt.Println("default")
		}
		for c61 := 2; ; c61-- {
			if c61 <= 0 {
				break
			}
			switch (3 * strings.Count("Go", "a")) {
			case 3, (-5):
				iv36.Set(c61)
				fmt.Println("sum", iv36.Sum())
				iv36 = p272_SumSetter(&p272_S0{F0: []uint{0}, p272_N1: p272_N1("a\tb")})
				fmt.Println("case", "日本語")
			case 9223372036854775806, (-3354825969147868977):
				delete(v31, 3)
				fmt.Println("case", `raw\n`)
			default:
				fmt.Println("default")
			}
			if any35.(bool) {
				panic("\xff\xfe")
			}
		}
	})
}

// seed 273
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p273_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p273_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p273_N0 int64
func (n p273_N0) Get() int { return int(n) * 4 }
func (n *p273_N0) Inc(d int) { *n += p273_N0(d) }
func (n p273_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p273_Err struct { Code int; Msg string }
func (e p273_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p273_S0 struct {
	F0 []uint16
	F1 map[bool]int16
	F2 p273_N0
}
func (s p273_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p273_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p273_S1 struct {
	F0 int
	F1 uint16
	p273_N0
}
func (s p273_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.p273_N0) }
func (s *p273_S1) Set(v int) { s.F0 = int(v) }
func (s p273_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p273_S2 struct {
	F0 p273_N0
	F1 uint64
	F2 [3]int
	p273_S0
}
func (s p273_S2) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p273_S2) Set(v int) { s.F0 = p273_N0(v) }
type p273_Getter interface { Get() int }
type p273_Summer interface { Sum() int }
type p273_SumSetter interface {
	p273_Summer
	Set(int)
}
func p273_f0() p273_S2 {
	v1 := [3]p273_N0{p273_N0((-9223372036854775807))}
	_ = v1
	return p273_S2{F1: 5, F2: [3]int{0}, p273_S0: p273_S0{}}
}
func p273_f1(a0 [3]uint16, a1 [4]int) int {
	var v2 string = "€"
	_ = v2
	var v3 int8 = 0
	_ = v3
	return (-2)
}
func p273_f2(a0 map[string]int8, a1 p273_Getter, a2 []int) int {
	v4 := strings.HasPrefix(strings.TrimSpace(strconv.Itoa((-1))), "a")
	_ = v4
	return (p273_f1([3]uint16{0, 65535, 65535}, [4]int{}) - 0)
}
func p273_g0(a0 bool, a1 p273_S0) (bool, error) {
	a1, a1 = a1, a1
	for c5 := 3; ; c5-- {
		if c5 <= 0 {
			break
		}
		a1.F1 = map[bool]int16{true: 100}
	}
	cnt7 := 0
	fn6 := func(d int) int {
		cnt7 += d
		return cnt7
	}
	a8 := fn6(1)
	a9 := fn6(-1)
	fmt.Println("closure", a8, a9, cnt7)
	var v10 float32 = (1e-7 * ((float32(123.456) - p273_id_float32(1e-7)) / (1.5 * p273_id_float32(123.456))))
	_ = v10
	a1.F0 = []uint16{}
	var v11 p273_S2 = p273_S2{F0: p273_N0((-9223372036854775808)), F1: 10, F2: [3]int{}}
	_ = v11
	if (a0 || a0) {
		return false, p273_Err{1, "bad"}
	}
	return !false, nil
}
func p273_g1(a0 []int8, a1 p273_S0, a2 int16) (p273_N0, error) {
	a1.F2 = p273_N0((+p273_id_uint(1)))
	v12 := p273_S2{F1: 0, F2: [3]int{}, p273_S0: p273_S0{F0: []uint16{56446}, F1: map[bool]int16{true: 10, false: 3}}}
	_ = v12
	if false {
		return p273_N0(0), p273_Err{9, "bad"}
	}
	return (-(^p273_id_p273_N0(p273_N0((-9223372036854775807))))), nil
}
func p273_id_float32(x float32) float32 { return x }
func p273_id_float64(x float64) float64 { return x }
func p273_id_int(x int) int { return x }
func p273_id_int16(x int16) int16 { return x }
func p273_id_int8(x int8) int8 { return x }
func p273_id_p273_N0(x p273_N0) p273_N0 { return x }
func p273_id_uint(x uint) uint { return x }
func p273_id_uint16(x uint16) uint16 { return x }
func p273_id_uint32(x uint32) uint32 { return x }
func p273_id_uint64(x uint64) uint64 { return x }
func p273_id_uint8(x uint8) uint8 { return x }
func p273_main() {
	p273_run("t0", func() {
		v13 := (func() float32 {
			if !false {
				return 0.0
			}
			return (float32(0.0) * p273_id_float32(123.456))
		}() - ((float32(1e-7) * p273_id_float32(float32(3.0))) / (3.0 * p273_id_float32(1e-7))))
		_ = v13
		var v14 p273_S1 = p273_S1{F0: 8, F1: 6, p273_N0: p273_N0(10)}
		_ = v14
		var any15 any = any((^p273_id_int(0)))
		_ = any15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		mv18 := v14.Sum
		fmt.Println("method value", mv18())
		v14.p273_N0, v14.p273_N0 = v14.p273_N0, v14.p273_N0
		fmt.Println(v14, v14, err17)
		if any15.(bool) {
			panic(3.0)
		}
		for range "hello" {
		}
		switch x19 := err17.(type) {
		case p273_Summer:
			fmt.Println("is p273_Summer", x19)
		case p273_Err:
			fmt.Println("is p273_Err", x19)
		case p273_SumSetter:
			fmt.Println("is p273_SumSetter", x19)
		case nil:
			fmt.Println("nil", x19)
		default:
			fmt.Printf("other %T\n", x19)
		}
		me20 := p273_S1.Sum
		fmt.Println("method expr", me20(v14))
	})
	p273_run("t1", func() {
		v21 := [][3]int{[3]int{9223372036854775806, 10}, [3]int{1, (-9223372036854775808), 100}, [3]int{9223372036854775806, (-1)}, [3]int{}}
		_ = v21
		var v22 uint8 = 1
		_ = v22
		var v23 int32
		_ = v23
		v24 := (p273_f1([3]uint16{3, 7, 44091}, [4]int{2, 0, (-9223372036854775808), 7}) ^ (100 * (100 ^ p273_id_int(5))))
		_ = v24
		var any25 any = any(append(make([]string, 0, 2), "€"))
		_ = any25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		err27 = error(any25.(p273_Err))
		fmt.Print(v21, "\n")
		if any25.(bool) {
			if !ok26 {
				panic(p273_N0((-2)))
			}
			switch x28 := any25.(type) {
			case float64:
				fmt.Println("is float64", x28)
			case *p273_S1:
				fmt.Println("is *p273_S1", x28)
			case p273_Summer:
				fmt.Println("is p273_Summer", x28)
			case nil:
				fmt.Println("nil", x28)
			default:
				fmt.Printf("other %T\n", x28)
			}
			if func() bool { v, _ := any25.(bool); return v }() {
				var v29 p273_S1 = p273_S1{F0: (-10), F1: 0, p273_N0: p273_N0((-9223372036854775808))}
				_ = v29
				fmt.Println(v24)
				cnt31 := 0
				fn30 := func(d int) int {
					cnt31 += d
					return cnt31
				}
				a32 := fn30(1)
				a33 := fn30(-2)
				fmt.Println("closure", a32, a33, cnt31)
			} else {
			}
		}
		v34, err35 := p273_g1(append([]int8{(-1), (-2), 126, 2}, ((-2) - p273_id_int8((-128)))), p273_S0{F0: []uint16(nil), F1: map[bool]int16{false: 20089, true: (-1)}}, 32766)
		if err35 != nil {
			fmt.Println("error:", err35)
		}
		_ = v34
		if ok26 {
			L36:
			for i37 := 0; i37 < 0; i37++ {
				v23 |= int32(uint(p273_id_uint16(0)))
				mv38 := v34.Get
				fmt.Println("method value", mv38())
				if (any25 == any25) {
					panic(p273_Err{9, "Go"})
				}
				if false {
					continue L36
				}
			}
		} else {
			ok26 = false
			fmt.Println(v22, v34)
		}
		v21 = append(v21, v21[p273_id_int((-1))])
		fmt.Println("len/cap", len(v21), cap(v21))
		var v39 string = strconv.Quote(string([]uint8(nil))[3:])
		_ = v39
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		v40 := func() uint {
			if (!ok26 != ok26) {
				return (1 & (1 / p273_id_uint(0)))
			}
			return 7
		}()
		_ = v40
	})
	p273_run("t2", func() {
		var v41 p273_S2 = p273_S2{F0: p273_N0((-7)), F1: 1, F2: [3]int{1}, p273_S0: p273_S0{F2: p273_N0(3)}}
		_ = v41
		var v42 string
		_ = v42
		var any43 any = any((p273_N0(2) &^ p273_id_p273_N0(p273_N0(7))))
		_ = any43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		me46 := p273_S2.Sum
		fmt.Println("method expr", me46(v41))
		v41.F0 = (+(p273_N0(10) & p273_id_p273_N0(p273_N0((-1)))))
		for k47, e48 := range v42 {
			_, _ = k47, e48
			switch (p273_f1([3]uint16{65534, 0, 100}, [4]int{k47, k47, k47}) | k47) {
			case (-2569911674043877901), (-9223372036854775807):
				var v49 uint32 = 2870742542
				_ = v49
				fmt.Println("case", "")
			default:
				fmt.Println("default")
			}
			fmt.Println(e48)
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			switch x50 := err45.(type) {
			case error:
				fmt.Println("is error", x50)
			case p273_Err:
				fmt.Println("is p273_Err", x50)
			default:
				fmt.Printf("other %T\n", x50)
			}
		}
		v51, err52 := p273_g1(make([]int8, 1, 2), p273_S0{F0: []uint16{}, F2: p273_N0(2)}, int16(((-127) | p273_id_int8((-7)))))
		if err52 != nil {
			fmt.Println("error:", err52)
		}
		_ = v51
		if strings.Contains(v42, "l") {
			panic(p273_N0(1))
		}
		switch "" {
		case "-3":
			_, _ = p273_g0(func() bool {
				if !false {
					return (err45 != nil)
				}
				return !ok44
			}(), p273_S0{F0: []uint16{65534, 0, 7, 0}, F1: map[bool]int16{true: 0, false: 1}, F2: p273_N0(3)})
			fmt.Println("case", "")
		case "":
			mv53 := v51.Get
			fmt.Println("method value", mv53())
			fmt.Println("case", "12")
		default:
			fmt.Println("default")
		}
	})
	p273_run("t3", func() {
		var v54 int16
		_ = v54
		var v55 int32 = int32((^p273_id_int(7)))
		_ = v55
		var v56 p273_N0 = p273_N0(3)
		_ = v56
		var v57 map[uint16]string = map[uint16]string{65535: "Go", 0: "a\tb"}
		_ = v57
		var any58 any = any(int(p273_id_int8(9)))
		_ = any58
		ok59 := false
		_ = ok59
		var err60 error
		_ = err60
		cnt62 := 0
		fn61 := func(d int) int {
			cnt62 += d
			return cnt62
		}
		a63 := fn61(1)
		a64 := fn61(3)
		fmt.Println("closure", a63, a64, cnt62)
		for i65 := 0; i65 < 1; i65++ {
			_, _ = p273_g1([]int8{}, p273_S0{}, any58.(int16))
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		fmt.Println(map[int8]int64{100: (-7), (-7): 1, (-1): 10})
		v55 = func() int32 {
			if (float64(0.1) != p273_id_float64(123.456)) {
				return (-1)
			}
			return (v55 % v55)
		}()
		cnt67 := 0
		fn66 := func(d int) int {
			cnt67 += d
			return cnt67
		}
		a68 := fn66(1)
		a69 := fn66(-3)
		fmt.Println("closure", a68, a69, cnt67)
		any58 = any(int32((-1)))
		_, _ = p273_g1([]int8{(-2)}, p273_S0{}, (v54 & any58.(int16)))
		fmt.Println(cnt67, ok59, v57)
		fmt.Println(any58)
		if (any58 == any(cnt67)) {
			panic(p273_N0(9223372036854775807))
		}
		v57[1] = "héllo"
	})
	p273_run("t4", func() {
		v70 := p273_S2{}
		_ = v70
		v71 := int(p273_id_uint8(254))
		_ = v71
		v72 := p273_S1{F0: 7786356901137613200, F1: 0}
		_ = v72
		var any73 any = any((^p273_id_uint64(3216008112823372448)))
		_ = any73
		ok74 := false
		_ = ok74
		var err75 error
		_ = err75
		switch x76 := err75.(type) {
		case p273_SumSetter:
			fmt.Println("is p273_SumSetter", x76)
		case p273_Getter:
			fmt.Println("is p273_Getter")
			_ = x76
		default:
			fmt.Printf("other %T\n", x76)
		}
		fmt.Println(v71, any73, v71)
		if true {
			panic(fmt.Errorf("wrapped: %w", p273_Err{1, "x"}))
		}
		println(v71)
		v70.Set(any73.(int))
		fmt.Println(v70, v71)
		if func() bool {
			if ok74 {
				return (err75 != nil)
			}
			return any73.(bool)
		}() {
			ok74, ok74 = ok74, ok74
		} else {
			v77, err78 := p273_g1([]int8(nil), p273_S0{F0: []uint16{0, 65078, 0}, F1: map[bool]int16{}, F2: p273_N0(9223372036854775806)}, (-8))
			if err78 != nil {
				fmt.Println("error:", err78)
			}
			_ = v77
			println(ok74, v77)
		}
		switch (string(make([]uint8, 4, 6)) + "a\tb") {
		case "a":
			fmt.Println("case", "Go")
		case "\xff\xfe", "-3":
			var v79 p273_S0 = p273_S0{F0: []uint16{0, 5, 5}, F1: map[bool]int16(nil), F2: p273_N0((-9223372036854775808))}
			_ = v79
			fmt.Println("case", "ab cd ef")
		default:
			fmt.Println("default")
		}
		defer fmt.Println("deferred arg", err75)
		defer func() {
			fmt.Println("deferred closure", err75)
		}()
	})
}

// seed 274
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p274_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p274_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p274_N0 string
func (n p274_N0) Get() int { return len(n) * 6 }
func (n *p274_N0) Inc(d int) { *n += p274_N0(fmt.Sprint(d)) }
func (n p274_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p274_Err struct { Code int; Msg string }
func (e p274_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p274_S0 struct {
	F0 [1]uint8
	p274_N0
}
func (s p274_S0) Sum() int { return len(s.F0) + len(s.p274_N0) }
func (s *p274_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p274_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p274_S1 struct {
	F0 p274_N0
	F1 string
	p274_S0
}
func (s p274_S1) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p274_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p274_S2 struct {
	F0 int
	F1 float32
	p274_N0
}
func (s p274_S2) Sum() int { return int(s.F0) + len(s.p274_N0) }
func (s *p274_S2) Set(v int) { s.F0 = int(v) }
type p274_Getter interface { Get() int }
type p274_Summer interface { Sum() int }
type p274_SumSetter interface {
	p274_Summer
	Set(int)
}
func p274_f0() string {
	var v1 map[int8]p274_SumSetter
	_ = v1
	return strings.TrimSpace(func() string {
	if strings.HasPrefix("hello", "a") {
		return fmt.Sprintf("%v|%+v", [4]int{3490761961024036834}, [4]int{3490761961024036834})
	}
	return ("日本語" + "\xff\xfe")
}())
}
func p274_g0(a0 uint64, a1 p274_N0, a2 p274_S0) {
	a2 = a2
}
func p274_id_float32(x float32) float32 { return x }
func p274_id_float64(x float64) float64 { return x }
func p274_id_int(x int) int { return x }
func p274_id_int16(x int16) int16 { return x }
func p274_id_int64(x int64) int64 { return x }
func p274_id_int8(x int8) int8 { return x }
func p274_id_string(x string) string { return x }
func p274_id_uint32(x uint32) uint32 { return x }
func p274_id_uint8(x uint8) uint8 { return x }
func p274_main() {
	p274_run("t0", func() {
		var v2 map[int]float64 = map[int]float64{5: 1e-7, (-1): float64(-0.5)}
		_ = v2
		var v3 int32
		_ = v3
		var any4 any = any(string("a\tb"))
		_ = any4
		var iv5 p274_Getter = p274_Getter(func() *p274_N0 { v := p274_N0("12"); return &v }())
		_ = iv5
		ok6 := false
		_ = ok6
		var err7 error
		_ = err7
		cnt9 := 0
		fn8 := func(d int) int {
			cnt9 += d
			return cnt9
		}
		a10 := fn8(1)
		a11 := fn8(0)
		fmt.Println("closure", a10, a11, cnt9)
		var v12 int32 = (-2147483647)
		_ = v12
		v12 = func() int32 {
			if (p274_S2{F1: float32(123.456), p274_N0: p274_N0("")} != p274_S2{F0: 9223372036854775806, F1: float32(-0.5), p274_N0: p274_N0("ab cd ef")}) {
				return (-2147483647)
			}
			return any4.(int32)
		}()
		v12 = (2147483646 * (v12 ^ v12))
		if strings.Contains("true", "l") {
			defer fmt.Println("deferred arg", err7)
			defer func() {
				fmt.Println("deferred closure", err7)
			}()
		} else {
			delete(v2, 3)
			switch x13 := iv5.(type) {
			case p274_N0:
				fmt.Println("is p274_N0", x13)
			case *p274_N0:
				fmt.Println("is *p274_N0")
				_ = x13
			case p274_S1:
				fmt.Println("is p274_S1", x13)
			case nil:
				fmt.Println("nil", x13)
			default:
				fmt.Printf("other %T\n", x13)
			}
		}
		v14 := ((-7) & (-(2 / p274_id_int16(100))))
		_ = v14
		v3, v3 = v3, v3
	})
	p274_run("t1", func() {
		v15 := ((-p274_id_uint32(0)) / uint32(p274_id_uint32(4294967295)))
		_ = v15
		v16 := len((fmt.Sprintf("%#v", p274_N0("a\tb")) + fmt.Sprintf("%T", int32(3))))
		_ = v16
		v17 := (5 ^ uint32(uint32(p274_id_int16(3))))
		_ = v17
		v18 := v16
		_ = v18
		var v19 []uint8 = []uint8{20}
		_ = v19
		var any20 any = any((p274_N0("\u00e9t\u00e9") + p274_N0("a")))
		_ = any20
		var iv21 p274_Getter = p274_Getter(nil)
		_ = iv21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		v24 := v16
		_ = v24
		fmt.Printf("%d %T\n", v16, ok22)
		fmt.Println(err23, any20)
	})
	p274_run("t2", func() {
		v25 := func() [1]int8 {
			if (7 != p274_id_int8((-7))) {
				return [1]int8{(-1)}
			}
			return [1]int8{}
		}()
		_ = v25
		var v26 p274_N0 = p274_N0("true")
		_ = v26
		var v27 int16 = int16(int(((-7) + p274_id_int((-7)))))
		_ = v27
		var any28 any = any(int32(2147483646))
		_ = any28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		if (p274_S0{F0: [1]uint8{0}, p274_N0: p274_N0("x\x00y")} != p274_S0{}) {
			panic(fmt.Errorf("wrapped: %w", p274_Err{1, "x"}))
		}
		fmt.Printf("%+v %T %#v\n", any28, err30, v26)
		for k31, e32 := range v26 {
			_, _ = k31, e32
			any28 = any((p274_id_uint8(1) >> 63))
			switch (any28.(int8) * (-7)) {
			case 5, 3:
				fmt.Printf("%v %T %+v\n", e32, err30, v25)
				fmt.Println("case", "\u00e9t\u00e9")
			case 0, 10:
				p274_g0(1, (v26 + p274_N0("\u00e9t\u00e9")), p274_S0{p274_N0: p274_N0("\xff\xfe")})
				cnt34 := 0
				fn33 := func(d int) int {
					cnt34 += d
					return cnt34
				}
				a35 := fn33(1)
				a36 := fn33(-3)
				fmt.Println("closure", a35, a36, cnt34)
				fmt.Println("case", "-3")
			case (-127):
				defer func() {
					if r := recover(); r != nil {
						fmt.Println("recover:", r)
					}
				}()
				k31 -= v26.Get()
				fmt.Println("case", `raw\n`)
			default:
				fmt.Println("default")
			}
			fmt.Println(ok29, ok29)
		}
	})
	p274_run("t3", func() {
		v37 := p274_SumSetter(&p274_S1{F0: p274_N0("\xff\xfe"), p274_S0: p274_S0{}})
		_ = v37
		v38 := p274_S2{F0: 1, F1: float32(-0.5), p274_N0: p274_N0("héllo")}
		_ = v38
		var v39 bool = (strings.Count(("a" + "日本語"), "a") < (v38.Sum() - (-9223372036854775808)))
		_ = v39
		v40 := ((((-7) / p274_id_int((-1))) << 15) + 9223372036854775807)
		_ = v40
		var any41 any = any((float32(0.0) + p274_id_float32(float32(1.5))))
		_ = any41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		cnt45 := 0
		fn44 := func(d int) int {
			cnt45 += d
			return cnt45
		}
		a46 := fn44(1)
		a47 := fn44(2)
		fmt.Println("closure", a46, a47, cnt45)
		any41 = any((-p274_id_float64(float64(1.5))))
		for c48 := 3; ; c48-- {
			if c48 <= 0 {
				break
			}
			v38.p274_N0 = p274_N0(strconv.Quote("Go"))
			switch x49 := v37.(type) {
			case error:
				fmt.Println("is error", x49)
			default:
				fmt.Printf("other %T\n", x49)
			}
		}
		if (p274_S1{F0: p274_N0("a"), F1: "hello", p274_S0: p274_S0{F0: [1]uint8{}}} == p274_S1{F0: p274_N0(`raw\n`), F1: "\xff\xfe"}) {
			panic(errors.New("x\x00y"))
		}
		p274_g0(uint64((5 + p274_id_int8(10))), p274_N0(strings.ToUpper("true")), p274_S0{F0: [1]uint8{0}, p274_N0: p274_N0("€")})
		switch "日本語" {
		case "héllo":
			fmt.Println(v38, v37, ok42)
			fmt.Println(any41, any41)
			fmt.Println("case", "\xff\xfe")
		case `raw\n`:
			fmt.Println("case", "héllo")
		}
	})
	p274_run("t4", func() {
		var v50 [4][]int8 = [4][]int8{[]int8{(-1)}, make([]int8, 2, 2)}
		_ = v50
		var v51 p274_Summer = p274_Summer(p274_S2{F0: 2, F1: float32(3.0)})
		_ = v51
		var v52 p274_N0 = p274_N0("héllo")
		_ = v52
		v53 := len(map[string]int{})
		_ = v53
		v54 := (func() (r rune) {
			for _, c := range fmt.Sprint(map[uint16]int8{0: 10}) {
				r += c
			}
			return
		}() & func() int32 {
			if strings.HasPrefix(`raw\n`, "a") {
				return int32(v53)
			}
			return (-7)
		}())
		_ = v54
		var any55 any = any(p274_S2{F0: (-9223372036854775807), p274_N0: p274_N0("a")})
		_ = any55
		var iv56 p274_Summer = p274_Summer(&p274_S0{p274_N0: p274_N0("a\tb")})
		_ = iv56
		ok57 := false
		_ = ok57
		var err58 error
		_ = err58
		v52 = func() p274_N0 {
			if ok57 {
				return p274_N0("héllo")
			}
			return (p274_N0("\u00e9t\u00e9") + v52)
		}()
		var v59 uint = 0
		_ = v59
		v51 = any55.(p274_Summer)
		fmt.Println(v52)
	})
}

// seed 275
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p275_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p275_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p275_N0 int64
func (n p275_N0) Get() int { return int(n) * 6 }
func (n *p275_N0) Inc(d int) { *n += p275_N0(d) }
func (n p275_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p275_Err struct { Code int; Msg string }
func (e p275_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p275_S0 struct {
	F0 string
	F1 [2]string
	p275_N0
}
func (s p275_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.p275_N0) }
func (s *p275_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p275_S1 struct {
	F0 int16
	F1 p275_N0
	F2 string
	p275_N0
}
func (s p275_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p275_S1) Set(v int) { s.F0 = int16(v) }
type p275_S2 struct {
	F0 map[string]string
	F1 map[int]int
}
func (s p275_S2) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p275_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p275_S3 struct {
	F0 bool
	F1 string
	F2 uint
}
func (s p275_S3) Sum() int { return len(s.F1) + int(s.F2) }
func (s *p275_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p275_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p275_Getter interface { Get() int }
type p275_Summer interface { Sum() int }
type p275_SumSetter interface {
	p275_Summer
	Set(int)
}
func p275_f0() int {
	var v1 uint32 = 1
	_ = v1
	v2 := p275_S3{F1: "\u00e9t\u00e9", F2: 0}
	_ = v2
	var v3 float64 = 3.0
	_ = v3
	return 9223372036854775807
}
func p275_g0(a0 float32, a1 uint, a2 int16) (int, error) {
	var wg5 sync.WaitGroup
	var mu6 sync.Mutex
	acc7 := 0
	for i := 0; i < 4; i++ {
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
	switch (+(5 & p275_id_int8(10))) {
	case 100, (-7):
		fmt.Println(a0, a0)
		fmt.Println("case", "x\x00y")
	case (-1):
		fmt.Println("case", "x\x00y")
		fallthrough
	default:
		fmt.Println("default")
	}
	if true {
		return int(0), p275_Err{1, "bad"}
	}
	return p275_f0(), nil
}
func p275_g1(a0 uint8, a1 uint32, a2 p275_N0) (uint16, error) {
	fmt.Println((a1 - a1))
	a1 |= 0
	a2 = func() p275_N0 {
		if (a2 <= a2) {
			return a2
		}
		return (p275_N0(7) + a2)
	}()
	v8 := append(func() [][2]int {
		if true {
			return [][2]int{[2]int{0, 0}}
		}
		return [][2]int{[2]int{(-7), (-10)}}
	}(), [2]int{})
	_ = v8
	defer fmt.Println("deferred arg", v8)
	defer func() {
		fmt.Println("deferred closure", v8)
	}()
	L9:
	for c10 := 0; ; c10-- {
		if c10 <= 0 {
			break
		}
		L11:
		for i12 := 0; i12 < 1; i12++ {
			me13 := p275_N0.Get
			fmt.Println("method expr", me13(a2))
			a1 = 0
			if true {
				continue L11
			}
		}
		println(a2, a1, a1)
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		if false {
			continue L9
		}
	}
	if !true {
		return uint16(0), p275_Err{7, "bad"}
	}
	return uint16((1 - p275_id_uint64(13378702949241788585))), nil
}
func p275_g2(a0 int) (int, error) {
	switch ((p275_id_int8(3) << a0) &^ (0 * p275_id_int8((-1)))) {
	case 5, 103:
		fmt.Println("case", "ab cd ef")
	case (-2):
		v14 := [2]p275_N0{p275_N0(9223372036854775806)}
		_ = v14
		v15 := (0.0 + (-(float64(7.0) * p275_id_float64(0.1))))
		_ = v15
		fmt.Println("case", "Go")
	}
	if strings.Contains("-3", "l") {
		return int(0), p275_Err{6, "bad"}
	}
	return p275_f0(), nil
}
func p275_id_float32(x float32) float32 { return x }
func p275_id_float64(x float64) float64 { return x }
func p275_id_int(x int) int { return x }
func p275_id_int16(x int16) int16 { return x }
func p275_id_int32(x int32) int32 { return x }
func p275_id_int8(x int8) int8 { return x }
func p275_id_p275_N0(x p275_N0) p275_N0 { return x }
func p275_id_uint64(x uint64) uint64 { return x }
func p275_id_uint8(x uint8) uint8 { return x }
func p275_main() {
	p275_run("t0", func() {
		var v16 map[int]map[string]int16 = map[int]map[string]int16(nil)
		_ = v16
		var v17 []p275_N0 = append(append(make([]p275_N0, 2, 2), (p275_id_p275_N0(p275_N0(9223372036854775807)) << 14)), p275_N0(9223372036854775806))
		_ = v17
		v18 := map[string]uint8(nil)
		_ = v18
		v19 := (^func() int8 {
			if (true && true) {
				return int8(p275_id_int32(5))
			}
			return (0 &^ p275_id_int8((-127)))
		}())
		_ = v19
		v20 := int(((-32768) * int16(p275_id_uint8(2))))
		_ = v20
		var any21 any = any(make(map[string]int16))
		_ = any21
		var iv22 p275_Getter = p275_Getter(p275_S0{F1: [2]string{}, p275_N0: p275_N0(5890088009453300244)})
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		switch func() int8 { v, _ := any21.(int8); return v }() {
		case 100:
			fmt.Println("case", "a")
			fallthrough
		case (-19), 127:
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
		v17, v17 = v17, v17
		println(v20)
		if (any21 == any([]int{v20, v20, v20, v20})) {
			keys25 := make([]string, 0, len(v18))
			for k := range v18 {
				keys25 = append(keys25, k)
			}
			sort.Strings(keys25)
			for _, k := range keys25 {
				fmt.Println(k, v18[k])
			}
		}
		cnt27 := 0
		fn26 := func(d int) int {
			cnt27 += d
			return cnt27
		}
		a28 := fn26(1)
		a29 := fn26(0)
		fmt.Println("closure", a28, a29, cnt27)
		fmt.Printf("%v %-4d|\n", v18, v20)
		cnt27++
		ch30 := make(chan int)
		go func() {
			defer close(ch30)
			for i := 0; i < 3; i++ {
				ch30 <- (cnt27 << 23)
			}
		}()
		for x31 := range ch30 {
			fmt.Println("recv", x31)
		}
	})
	p275_run("t1", func() {
		var v32 float32 = (((-p275_id_float32(0.0)) + (0.1 - p275_id_float32(-2.25))) * ((-p275_id_float32(float32(3.0))) + (-p275_id_float32(float32(-2.25)))))
		_ = v32
		v33 := int64((^p275_id_int(9223372036854775806)))
		_ = v33
		var v34 int16
		_ = v34
		var any35 any = any((-p275_id_float64(7.0)))
		_ = any35
		ok36 := false
		_ = ok36
		var err37 error
		_ = err37
		var v38 string = func() string {
			if func() bool {
			if (p275_S0{} == p275_S0{F1: [2]string{}, p275_N0: p275_N0(10)}) {
				return !false
			}
			return (p275_N0(2) == p275_id_p275_N0(p275_N0((-2))))
		}() {
				return "a"
			}
			return strconv.Itoa((7 & p275_id_int((-2073981372950676595))))
		}()
		_ = v38
		var v39 uint32 = 4294967295
		_ = v39
		v38 = fmt.Sprintf("%#v", [3]uint{0})
		ch40 := make(chan int)
		go func() {
			defer close(ch40)
			for i := 0; i < 1; i++ {
				ch40 <- 2
			}
		}()
		for x41 := range ch40 {
			fmt.Println("recv", x41)
		}
		if true {
			for c42 := 2; ; c42-- {
				if c42 <= 0 {
					break
				}
				if (any35 == any35) {
					panic(p275_Err{0, "\xff\xfe"})
				}
			}
		}
		v33 = v33
		v34 = (v34 * (p275_id_int16(7) >> v39))
		v43, err44 := p275_g2(5)
		if err44 != nil {
			fmt.Println("error:", err44)
		}
		_ = v43
	})
}

// seed 276
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p276_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p276_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p276_N0 int
func (n p276_N0) Get() int { return int(n) * 4 }
func (n *p276_N0) Inc(d int) { *n += p276_N0(d) }
func (n p276_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p276_N1 uint8
func (n p276_N1) Get() int { return int(n) * 5 }
func (n *p276_N1) Inc(d int) { *n += p276_N1(d) }
func (n p276_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p276_Err struct { Code int; Msg string }
func (e p276_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p276_S0 struct {
	F0 [2]uint32
	p276_N1
}
func (s p276_S0) Sum() int { return len(s.F0) + int(s.p276_N1) }
func (s *p276_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p276_S1 struct {
	F0 int16
	p276_N1
}
func (s p276_S1) Sum() int { return int(s.F0) + int(s.p276_N1) }
func (s *p276_S1) Set(v int) { s.F0 = int16(v) }
type p276_S2 struct {
	F0 uint32
	F1 uint32
}
func (s p276_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p276_S2) Set(v int) { s.F0 = uint32(v) }
type p276_Getter interface { Get() int }
type p276_Summer interface { Sum() int }
type p276_SumSetter interface {
	p276_Summer
	Set(int)
}
func p276_f0() float64 {
	var v1 []uint64
	_ = v1
	return (((1e10 - p276_id_float64(float64(-0.5))) + (1e10 / p276_id_float64(3.0))) / ((-p276_id_float64(3.0)) / (float64(7.0) / p276_id_float64(1e-7))))
}
func p276_f1(a0 p276_Getter) map[int]string {
	var v2 int16 = (7 + ((10 * p276_id_int16(3)) * (p276_id_int16(2) << 29)))
	_ = v2
	v3 := p276_Getter(p276_S1{F0: 2, p276_N1: p276_N1(1)})
	_ = v3
	var v4 []p276_S2 = []p276_S2(nil)[2:2]
	_ = v4
	return make(map[int]string)
}
func p276_f2() float64 {
	var v5 p276_S1 = func() p276_S1 {
		if !strings.HasPrefix("\u00e9t\u00e9", "a") {
			return p276_S1{F0: 10, p276_N1: p276_N1(5)}
		}
		return p276_S1{F0: 7, p276_N1: p276_N1(5)}
	}()
	_ = v5
	return func() float64 {
	if true {
		return p276_f0()
	}
	return p276_f0()
}()
}
func p276_g0(a0 map[int]string) {
	v6 := func() [3]p276_S2 {
		if (a0 == nil) {
			return [3]p276_S2{}
		}
		return [3]p276_S2{}
	}()
	_ = v6
	cnt8 := 0
	fn7 := func(d int) int {
		cnt8 += d
		return cnt8
	}
	a9 := fn7(1)
	a10 := fn7(-1)
	fmt.Println("closure", a9, a10, cnt8)
	v6[p276_at(3)] = p276_S2{F0: 2, F1: 10}
	var v11 int8 = ((p276_id_int8(127) << (1 | p276_id_uint32(10))) - 100)
	_ = v11
}
func p276_g1(a0 p276_S1, a1 error) {
	a0.p276_N1, a0.p276_N1 = a0.p276_N1, a0.p276_N1
	cnt13 := 0
	fn12 := func(d int) int {
		cnt13 += d
		return cnt13
	}
	a14 := fn12(1)
	a15 := fn12(-3)
	fmt.Println("closure", a14, a15, cnt13)
	switch ((cnt13 ^ cnt13) + int(p276_id_uint(0))) {
	case 10:
		fmt.Println("case", "ab cd ef")
	case (-9223372036854775808), 486465751414731854:
		var v16 p276_N0
		_ = v16
		fmt.Println("case", "12")
	case 0, (-1):
		L17:
		for c18 := 3; ; c18-- {
			if c18 <= 0 {
				break
			}
			v19 := map[bool][1]float32{true: [1]float32{float32(0.1)}}
			_ = v19
			var v20 int64 = int64(p276_id_uint(1))
			_ = v20
			if false {
				continue L17
			}
		}
		if !false {
			panic(p276_N1(3))
		}
		fmt.Println("case", "€")
		fallthrough
	default:
		fmt.Println("default")
	}
}
func p276_id_float64(x float64) float64 { return x }
func p276_id_int(x int) int { return x }
func p276_id_int16(x int16) int16 { return x }
func p276_id_int32(x int32) int32 { return x }
func p276_id_int64(x int64) int64 { return x }
func p276_id_int8(x int8) int8 { return x }
func p276_id_p276_N0(x p276_N0) p276_N0 { return x }
func p276_id_p276_N1(x p276_N1) p276_N1 { return x }
func p276_id_uint(x uint) uint { return x }
func p276_id_uint16(x uint16) uint16 { return x }
func p276_id_uint32(x uint32) uint32 { return x }
func p276_id_uint64(x uint64) uint64 { return x }
func p276_main() {
	p276_run("t0", func() {
		var v21 map[string]float64 = map[string]float64{"\xff\xfe": float64(1e-7), "€": 123.456, "Go": 1e-7, "-3": 3.0}
		_ = v21
		var v22 p276_S2
		_ = v22
		var v23 p276_S0 = p276_S0{F0: [2]uint32{1, 100}, p276_N1: p276_N1(7)}
		_ = v23
		var any24 any = any(uint32(10))
		_ = any24
		var iv25 p276_Summer = p276_Summer(v22)
		_ = iv25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		fmt.Println(iv25, err27)
		p276_g0(map[int]string{100: `raw\n`})
		v23.F0 = [2]uint32{0, 4294967294}
		ch28 := make(chan int)
		go func() {
			defer close(ch28)
			for i := 0; i < 2; i++ {
				ch28 <- (9223372036854775807 & p276_id_int(9223372036854775807))
			}
		}()
		for x29 := range ch28 {
			fmt.Println("recv", x29)
		}
		mv30 := v23.Sum
		fmt.Println("method value", mv30())
		v23 = func() p276_S0 {
			if (iv25 == nil) {
				return v23
			}
			return v23
		}()
		fmt.Println(v21, v21, v22)
		ok26 = (any24 == any(uint16(0)))
		var v31 []bool
		_ = v31
		v32 := p276_S1{p276_N1: p276_N1(61)}
		_ = v32
	})
	p276_run("t1", func() {
		var v33 [1]map[string]int8 = [1]map[string]int8{map[string]int8(nil)}
		_ = v33
		v34 := (p276_N1(1) + (p276_N1(0) + p276_id_p276_N1(p276_N1(1))))
		_ = v34
		var v35 uint = 0
		_ = v35
		var v36 p276_N1
		_ = v36
		var any37 any = any(v36)
		_ = any37
		var iv38 p276_Summer = p276_Summer(nil)
		_ = iv38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		fmt.Printf("%+v\n", v34)
		if (any37 == any([1]float64{float64(0.0)})) {
			panic(p276_Err{1, "true"})
		}
		v41 := map[bool]int32{true: 5, false: 100}
		_ = v41
		ok39 = func() bool {
			if false {
				return (ok39 && ok39)
			}
			return ok39
		}()
		if !false {
			panic(fmt.Errorf("wrapped: %w", p276_Err{1, "x"}))
		}
		defer fmt.Println("deferred arg", ok39)
		defer func() {
			fmt.Println("deferred closure", ok39)
		}()
	})
	p276_run("t2", func() {
		var v42 uint32 = uint32(p276_id_int((-9223372036854775807)))
		_ = v42
		var v43 []int = []int{(-2), 10, 4285851500366761996}[1:1][0:3]
		_ = v43
		var v44 bool = func() bool {
			if !strings.Contains("12", "l") {
				return true
			}
			return ((0 | p276_id_uint64(0)) != (0 & p276_id_uint64(18446744073709551614)))
		}()
		_ = v44
		v45 := func() uint16 {
			if v44 {
				return 1
			}
			return (p276_id_uint16(5) >> (0 & p276_id_uint64(1)))
		}()
		_ = v45
		v46 := string([]int32{5})
		_ = v46
		var any47 any = any(map[string]bool{"true": true})
		_ = any47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		v44, v44 = v44, v44
		cnt51 := 0
		fn50 := func(d int) int {
			cnt51 += d
			return cnt51
		}
		a52 := fn50(1)
		a53 := fn50(-2)
		fmt.Println("closure", a52, a53, cnt51)
		switch x54 := err49.(type) {
		case p276_SumSetter:
			fmt.Println("is p276_SumSetter", x54)
		case p276_Summer:
			fmt.Println("is p276_Summer", x54)
		case nil:
			fmt.Println("nil", x54)
		default:
			fmt.Printf("other %T\n", x54)
		}
	})
}

// seed 277
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p277_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p277_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p277_N0 int32
func (n p277_N0) Get() int { return int(n) * 4 }
func (n *p277_N0) Inc(d int) { *n += p277_N0(d) }
func (n p277_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p277_Err struct { Code int; Msg string }
func (e p277_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p277_S0 struct {
	F0 int64
	p277_N0
}
func (s p277_S0) Sum() int { return int(s.F0) + int(s.p277_N0) }
func (s *p277_S0) Set(v int) { s.F0 = int64(v) }
type p277_S1 struct {
	F0 p277_S0
	F1 uint64
	F2 map[int]int
	p277_N0
}
func (s p277_S1) Sum() int { return int(s.F1) + len(s.F2) }
func (s *p277_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p277_S2 struct {
	F0 float32
	*p277_S1
}
func (s p277_S2) Sum() int { return 0 }
func (s *p277_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p277_S3 struct {
	F0 bool
	*p277_S2
}
func (s p277_S3) Sum() int { return 0 }
func (s *p277_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p277_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p277_Getter interface { Get() int }
type p277_Summer interface { Sum() int }
type p277_SumSetter interface {
	p277_Summer
	Set(int)
}
func p277_f0(a0 p277_S0, a1 int8) int {
	return (-9223372036854775807)
}
func p277_f1(a0 map[int8]bool, a1 int8, a2 string) string {
	v1 := string(rune((-p277_id_int32((-2147483647)))))
	_ = v1
	return (v1 + fmt.Sprint(p277_S0{F0: (-9223372036854775808), p277_N0: p277_N0(3)}))
}
func p277_g0(a0 []uint64) (p277_N0, error) {
	v2 := strings.Count(fmt.Sprintf("%T", [4]int{}), "l")
	_ = v2
	if (7.0 != p277_id_float64(0.1)) {
		panic(true)
	}
	cnt4 := 0
	fn3 := func(d int) int {
		cnt4 += d
		return cnt4
	}
	a5 := fn3(1)
	a6 := fn3(3)
	fmt.Println("closure", a5, a6, cnt4)
	var v7 int16
	_ = v7
	v7 = (32766 % ((-2) | p277_id_int16((-2))))
	if true {
		return p277_N0(0), p277_Err{4, "bad"}
	}
	return (p277_N0(10) + (p277_N0((-7)) - p277_id_p277_N0(p277_N0(5)))), nil
}
func p277_g1(a0 uint64) (int, error) {
	switch strings.Count(fmt.Sprintf("%v|%+v", bool(false), bool(false)), "") {
	case 1:
		defer fmt.Println("deferred arg", a0)
		defer func() {
			fmt.Println("deferred closure", a0)
		}()
		fmt.Println("case", "€")
	case (-2), 5:
		fmt.Println("case", "true")
		fallthrough
	default:
		fmt.Println("default")
	}
	if strings.Contains("-3", "l") {
		return int(0), p277_Err{5, "bad"}
	}
	return (p277_f0(p277_S0{p277_N0: p277_N0((-1))}, (-128)) + strings.Count("12", "a")), nil
}
func p277_g2(a0 map[int8]string, a1 p277_SumSetter) {
	if func() bool {
		if (true || true) {
			return (a1 != nil)
		}
		return true
	}() {
		a0[7] += (a0[(-7)] + p277_f1(map[int8]bool{2: true, 100: false, 3: false}, 127, "\xff\xfe"))
		a0[100] = "€"
	}
	for i8 := 0; i8 < 2; i8++ {
		a0[100] = "hello"
		_, _ = p277_g0([]uint64{0, 3, 0, 0})
	}
}
func p277_id_float64(x float64) float64 { return x }
func p277_id_int16(x int16) int16 { return x }
func p277_id_int32(x int32) int32 { return x }
func p277_id_int64(x int64) int64 { return x }
func p277_id_int8(x int8) int8 { return x }
func p277_id_p277_N0(x p277_N0) p277_N0 { return x }
func p277_id_uint(x uint) uint { return x }
func p277_id_uint32(x uint32) uint32 { return x }
func p277_id_uint64(x uint64) uint64 { return x }
func p277_main() {
	p277_run("t0", func() {
		v9 := map[int]p277_N0{(-14): p277_N0(2147483647)}
		_ = v9
		v10 := func() (r rune) {
			for _, c := range strings.ToUpper(("" + "a\tb")) {
				r += c
			}
			return
		}()
		_ = v10
		var any11 any = any(map[int]string{1: "-3", (-2): "\u00e9t\u00e9"})
		_ = any11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		ok12 = (strings.HasPrefix("true", "a") && false)
		v14 := func() p277_S3 {
			if func() bool {
			if (p277_S3{F0: true, p277_S2: &p277_S2{F0: 3.0, p277_S1: &p277_S1{F0: p277_S0{}, F2: make(map[int]int), p277_N0: p277_N0(2147483647)}}} != p277_S3{F0: false, p277_S2: &p277_S2{}}) {
				return strings.Contains("a", "l")
			}
			return false
		}() {
				return p277_S3{F0: false, p277_S2: &p277_S2{F0: float32(123.456), p277_S1: &p277_S1{F0: p277_S0{F0: 5, p277_N0: p277_N0(3)}, F1: 5, F2: map[int]int{(-2): 7, 9223372036854775806: 100}, p277_N0: p277_N0(3)}}}
			}
			return p277_S3{F0: false, p277_S2: &p277_S2{}}
		}()
		_ = v14
		v15 := make(map[bool]int8)
		_ = v15
	})
	p277_run("t1", func() {
		var v16 map[string]p277_N0 = map[string]p277_N0{}
		_ = v16
		var v17 int
		_ = v17
		v18 := func() int32 {
			if true {
				return (3 | ((-1) & p277_id_int32((-2147483648))))
			}
			return func() int32 {
			if (p277_N0(100) != p277_id_p277_N0(p277_N0((-2147483647)))) {
				return ((-2147483648) & p277_id_int32(0))
			}
			return ((-1) + p277_id_int32((-230500224)))
		}()
		}()
		_ = v18
		v19 := float64((+uint32(p277_id_uint64(18446744073709551614))))
		_ = v19
		var any20 any = any([]int32(nil)[0:2])
		_ = any20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		if func() bool { v, _ := any20.(bool); return v }() {
			panic(fmt.Errorf("wrapped: %w", p277_Err{1, "x"}))
		}
		if strings.HasPrefix(("Go" + "ab cd ef"), "a") {
			for i23 := 0; i23 < 3; i23++ {
				any20, any20 = any20, any20
				v24, ok25 := v16["a\tb"]
				fmt.Println("comma-ok", ok25)
				_ = v24
				delete(v16, "a\tb")
				v26 := (func() p277_N0 {
					if (5 >= p277_id_uint64(0)) {
						return (v24 + v24)
					}
					return (v24 | p277_N0(2147483647))
				}() * ((v24 >> 30) &^ p277_N0((-1))))
				_ = v26
			}
			if (ok21 && ok21) {
				panic(fmt.Errorf("wrapped: %w", p277_Err{1, "x"}))
			}
			n29 := 0
			for range v16 {
				n29++
			}
			fmt.Println("len", n29)
			for k27 := range v16 {
				_ = k27
			}
		} else {
			v30, err31 := p277_g0([]uint64{18446744073709551614, 10, 18446744073709551614, 0})
			if err31 != nil {
				fmt.Println("error:", err31)
			}
			_ = v30
			v32 := (((v17 + v17) & p277_f0(p277_S0{F0: (-17), p277_N0: p277_N0(3)}, 6)) * ((^v17) & (v17 ^ 5)))
			_ = v32
		}
		fmt.Println(any20, v17)
		v16, v16 = v16, v16
		var v33 bool = true
		_ = v33
	})
	p277_run("t2", func() {
		var v34 p277_N0 = (p277_N0((-7)) &^ (p277_N0(3) &^ (p277_id_p277_N0(p277_N0(2)) >> 0)))
		_ = v34
		var v35 int32
		_ = v35
		var v36 [1]string
		_ = v36
		var any37 any = any([2]int8{})
		_ = any37
		var iv38 p277_SumSetter = p277_SumSetter(nil)
		_ = iv38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		println(v34)
		for i41 := 0; i41 < 2; i41++ {
			iv38 = p277_SumSetter(nil)
		}
		L42:
		for i43 := 0; i43 < 0; i43++ {
			v44 := ((p277_f0(p277_S0{}, (-127)) * p277_f0(p277_S0{}, 126)) << (0 * (p277_id_uint(0) << 2)))
			_ = v44
			var v45 uint8 = 100
			_ = v45
			if false {
				continue L42
			}
		}
		iv38 = p277_SumSetter(&p277_S0{F0: 1, p277_N0: p277_N0(2)})
		me46 := p277_N0.Get
		fmt.Println("method expr", me46(v34))
		fmt.Println(err40, v36, ok39)
		switch (7075728567303097048 % iv38.Sum()) {
		case 0:
			cnt48 := 0
			fn47 := func(d int) int {
				cnt48 += d
				return cnt48
			}
			a49 := fn47(1)
			a50 := fn47(3)
			fmt.Println("closure", a49, a50, cnt48)
			fmt.Println("case", "ab cd ef")
		case 7:
			fmt.Println("case", "hello")
			fallthrough
		case 9223372036854775806:
			fmt.Print(ok39, "\n")
			var v51 map[string]int32
			_ = v51
			fmt.Println("case", "héllo")
		case 10:
			cnt53 := 0
			fn52 := func(d int) int {
				cnt53 += d
				return cnt53
			}
			a54 := fn52(1)
			a55 := fn52(-3)
			fmt.Println("closure", a54, a55, cnt53)
			mv56 := v34.Get
			fmt.Println("method value", mv56())
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		switch x57 := err40.(type) {
		case p277_Getter:
			fmt.Println("is p277_Getter")
			_ = x57
		case p277_Err:
			fmt.Println("is p277_Err", x57)
		case error:
			fmt.Println("is error", x57)
		default:
			fmt.Printf("other %T\n", x57)
		}
		cnt59 := 0
		fn58 := func(d int) int {
			cnt59 += d
			return cnt59
		}
		a60 := fn58(1)
		a61 := fn58(-2)
		fmt.Println("closure", a60, a61, cnt59)
		_, _ = p277_g1(18446744073709551615)
		any37 = func() any { v, _ := any37.(any); return v }()
	})
	p277_run("t3", func() {
		var v62 int64 = 2330066542868356021
		_ = v62
		var v63 map[int][2]float32 = map[int][2]float32(nil)
		_ = v63
		var v64 uint8
		_ = v64
		var v65 map[string]uint64 = make(map[string]uint64)
		_ = v65
		var v66 float64 = (float64(p277_id_int64((-11))) * float64(float32(p277_id_int8(2))))
		_ = v66
		var any67 any = any(make([]string, 1, 2))
		_ = any67
		var iv68 p277_Summer = p277_Summer(p277_S2{p277_S1: &p277_S1{F1: 0, F2: map[int]int{4895847125243001998: (-1)}, p277_N0: p277_N0(624806107)}})
		_ = iv68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		v71 := v62
		_ = v71
		if ok69 {
			v72 := make(map[uint16]int16)
			_ = v72
		}
		L73:
		for c74 := 3; ; c74-- {
			if c74 <= 0 {
				break
			}
			cnt76 := 0
			fn75 := func(d int) int {
				cnt76 += d
				return cnt76
			}
			a77 := fn75(1)
			a78 := fn75(1)
			fmt.Println("closure", a77, a78, cnt76)
			v79 := p277_S1{F0: p277_S0{}, F1: 18446744073709551614}
			_ = v79
			p277_g2(func() map[int8]string {
				if ok69 {
					return map[int8]string{(-127): "日本語", (-7): "\u00e9t\u00e9"}
				}
				return map[int8]string{(-128): "Go", 100: "a", 10: "\u00e9t\u00e9"}
			}(), p277_SumSetter(&p277_S1{F0: p277_S0{F0: 100}, F1: 3845470102948791636, F2: map[int]int{(-9223372036854775807): (-7), (-8): (-9223372036854775807), 1: 10}, p277_N0: p277_N0((-2147483647))}))
			keys80 := make([]int, 0, len(v63))
			for k := range v63 {
				keys80 = append(keys80, k)
			}
			sort.Ints(keys80)
			for _, k := range keys80 {
				fmt.Println(k, v63[k])
			}
			if false {
				continue L73
			}
		}
		var v81 int16 = 32766
		_ = v81
		for c82 := 1; ; c82-- {
			if c82 <= 0 {
				break
			}
			fmt.Printf("%t %T %T\n", ok69, ok69, v81)
			cnt84 := 0
			fn83 := func(d int) int {
				cnt84 += d
				return cnt84
			}
			a85 := fn83(1)
			a86 := fn83(-1)
			fmt.Println("closure", a85, a86, cnt84)
			cnt88 := 0
			fn87 := func(d int) int {
				cnt88 += d
				return cnt88
			}
			a89 := fn87(1)
			a90 := fn87(-3)
			fmt.Println("closure", a89, a90, cnt88)
			println(v66, c82)
		}
		defer fmt.Println("deferred arg", err70)
		defer func() {
			fmt.Println("deferred closure", err70)
		}()
		var v91 p277_S3
		_ = v91
	})
	p277_run("t4", func() {
		var v92 string
		_ = v92
		var v93 p277_S1 = func() p277_S1 {
			if func() bool {
			if (p277_S0{F0: 9223372036854775806, p277_N0: p277_N0(10)} == p277_S0{F0: 9223372036854775807, p277_N0: p277_N0((-2147483648))}) {
				return !false
			}
			return !true
		}() {
				return p277_S1{F0: p277_S0{F0: (-7782137421574356968)}, F2: map[int]int{1: (-1), 9223372036854775806: (-9223372036854775807), 2: 2}, p277_N0: p277_N0((-7))}
			}
			return p277_S1{F0: p277_S0{F0: (-7)}, F1: 3721680507807834326, F2: map[int]int{(-9223372036854775807): 4110761430070015519, 3: 9223372036854775806, (-7): 1}, p277_N0: p277_N0(3)}
		}()
		_ = v93
		var v94 [4]p277_N0 = [4]p277_N0{p277_N0(3), p277_N0(2147483646), p277_N0(10), p277_N0((-2))}
		_ = v94
		var any95 any = any(append([]uint32(nil), 0))
		_ = any95
		ok96 := false
		_ = ok96
		var err97 error
		_ = err97
		cnt99 := 0
		fn98 := func(d int) int {
			cnt99 += d
			return cnt99
		}
		a100 := fn98(1)
		a101 := fn98(1)
		fmt.Println("closure", a100, a101, cnt99)
		cnt103 := 0
		fn102 := func(d int) int {
			cnt103 += d
			return cnt103
		}
		a104 := fn102(1)
		a105 := fn102(3)
		fmt.Println("closure", a104, a105, cnt103)
		fmt.Print(v93, "\n")
		err97 = error(nil)
		v106 := p277_S3{}
		_ = v106
		v93.p277_N0 = p277_N0(3)
		v107 := (10 * p277_id_uint32(0))
		_ = v107
		for i108 := 0; i108 < 2; i108++ {
			switch x109 := any95.(type) {
			case p277_Err:
				fmt.Println("is p277_Err", x109)
			case p277_SumSetter:
				fmt.Println("is p277_SumSetter")
				_ = x109
			case int:
				fmt.Println("is int", x109)
			default:
				fmt.Printf("other %T\n", x109)
			}
			switch (+(cnt99 - (-9223372036854775808))) {
			case 100:
				fmt.Println("case", "a\tb")
			case 2:
				fmt.Println("case", "hello")
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Printf("%5d\n", i108)
		}
		_, _ = p277_g1((-(18446744073709551614 - p277_id_uint64(2))))
		switch x110 := err97.(type) {
		case p277_SumSetter:
			fmt.Println("is p277_SumSetter")
			_ = x110
		case p277_Summer:
			fmt.Println("is p277_Summer")
			_ = x110
		case p277_Getter:
			fmt.Println("is p277_Getter")
			_ = x110
		case nil:
			fmt.Println("nil", x110)
		default:
			fmt.Printf("other %T\n", x110)
		}
		var v111 p277_N0 = p277_N0(2147483647)
		_ = v111
		v112 := (int(func() int { v, _ := any95.(int); return v }()) * 10)
		_ = v112
	})
}

// seed 278
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p278_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p278_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p278_N0 string
func (n p278_N0) Get() int { return len(n) * 5 }
func (n *p278_N0) Inc(d int) { *n += p278_N0(fmt.Sprint(d)) }
func (n p278_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p278_N1 int
func (n p278_N1) Get() int { return int(n) * 8 }
func (n *p278_N1) Inc(d int) { *n += p278_N1(d) }
func (n p278_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p278_Err struct { Code int; Msg string }
func (e p278_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p278_S0 struct {
	F0 p278_N0
	F1 p278_N0
	F2 string
	p278_N0
}
func (s p278_S0) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p278_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p278_S1 struct {
	F0 map[string]float32
	F1 int32
	F2 map[string]int
	p278_N0
}
func (s p278_S1) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p278_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p278_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p278_S2 struct {
	F0 map[string]int
	F1 uint16
	F2 uint
	p278_S1
}
func (s p278_S2) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p278_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p278_S3 struct {
	F0 [1]string
	F1 uint16
	F2 bool
}
func (s p278_S3) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p278_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p278_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p278_Getter interface { Get() int }
type p278_Summer interface { Sum() int }
type p278_SumSetter interface {
	p278_Summer
	Set(int)
}
func p278_f0() map[string]uint {
	return map[string]uint{"12": 2}
}
func p278_f1(a0 [4]uint64, a1 string) int8 {
	return (1 ^ (3 / (7 & p278_id_int8((-1)))))
}
func p278_f2(a0 p278_N1) int {
	var v1 p278_N0 = p278_N0("日本語")
	_ = v1
	v2 := func() int32 {
		if (strings.Join(strings.Fields("12"), ",") >= "a") {
			return (-1)
		}
		return func() (r rune) {
		for _, c := range "a\tb" {
			r += c
		}
		return
	}()
	}()
	_ = v2
	return (len([]int{}) * func() int {
	if strings.HasPrefix("true", "a") {
		return (100 + p278_id_int(1))
	}
	return (0 + p278_id_int(2))
}())
}
func p278_g0() {
	L3:
	for i4 := 0; i4 < 1; i4++ {
		if ("true" > p278_id_string("\u00e9t\u00e9")) {
			panic(true)
		}
		if true {
			continue L3
		}
	}
}
func p278_g1(a0 float64, a1 p278_N0) (p278_S0, error) {
	ch5 := make(chan string)
	go func() {
		defer close(ch5)
		for i := 0; i < 3; i++ {
			ch5 <- string([]uint8{10})
		}
	}()
	for x6 := range ch5 {
		fmt.Println("recv", x6)
	}
	if func() bool {
		if !true {
			return true
		}
		return (`raw\n` < p278_id_string("ab cd ef"))
	}() {
		if false {
			panic(p278_Err{1, ""})
		}
	}
	if (true || true) {
		return p278_S0{}, p278_Err{4, "bad"}
	}
	return p278_S0{}, nil
}
func p278_id_float32(x float32) float32 { return x }
func p278_id_float64(x float64) float64 { return x }
func p278_id_int(x int) int { return x }
func p278_id_int32(x int32) int32 { return x }
func p278_id_int64(x int64) int64 { return x }
func p278_id_int8(x int8) int8 { return x }
func p278_id_p278_N1(x p278_N1) p278_N1 { return x }
func p278_id_string(x string) string { return x }
func p278_id_uint(x uint) uint { return x }
func p278_main() {
	p278_run("t0", func() {
		var v7 p278_S3
		_ = v7
		v8 := (p278_N1(int8(p278_id_uint(1))) == (p278_id_p278_N1(p278_N1(5)) << (p278_id_int((-1)) << 9)))
		_ = v8
		var any9 any = any([2]uint16{3})
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		fmt.Println(err11, v7)
		if (any9 == any9) {
			panic(errors.New("\xff\xfe"))
		}
		cnt13 := 0
		fn12 := func(d int) int {
			cnt13 += d
			return cnt13
		}
		a14 := fn12(1)
		a15 := fn12(3)
		fmt.Println("closure", a14, a15, cnt13)
		if func() bool {
			if strings.HasPrefix("héllo", "a") {
				return false
			}
			return (v8 && ok10)
		}() {
			v7.F1 = uint16(any9.(int64))
			v7.F0 = [1]string{}
		} else {
			var v16 uint64
			_ = v16
			v7.F0 = [1]string{}
		}
		var v17 p278_S3 = p278_S3{F1: 39196, F2: false}
		_ = v17
		me18 := p278_S3.Sum
		fmt.Println("method expr", me18(v7))
		if ok10 {
			panic(39)
		}
		v19 := p278_S3{F0: [1]string{"\xff\xfe"}, F1: 10, F2: false}
		_ = v19
		println(cnt13, cnt13, v8)
	})
	p278_run("t1", func() {
		v20 := (((float32(3.0) - p278_id_float32(0.0)) * 7.0) / ((float32(1e10) + p278_id_float32(7.0)) + 1e10))
		_ = v20
		var v21 int = strings.Count(func() string {
			if (p278_S0{} != p278_S0{F0: p278_N0("a"), F2: "a\tb"}) {
				return fmt.Sprintf("%T", float64(123.456))
			}
			return ("-3" + "a\tb")
		}(), "l")
		_ = v21
		var v22 uint64 = 18446744073709551615
		_ = v22
		var v23 int64 = 4
		_ = v23
		var v24 p278_N0 = p278_N0("12")
		_ = v24
		var any25 any = any(int64(0))
		_ = any25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		p278_g0()
		mv28 := v24.Get
		fmt.Println("method value", mv28())
		var v29 string = string([]int32{10, (-2)}[1:1])
		_ = v29
		v30 := v29
		_ = v30
		v23 |= ((v23 * 5) - (v23 >> v21))
		if (fmt.Sprint(v21) < ("a\tb" + "Go")) {
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		} else {
			fmt.Printf("%x %b\n", v24, v23)
			switch v30 {
			case "a\tb":
				fmt.Println("case", `raw\n`)
			case "日本語", "12":
				fmt.Println("case", "12")
			case "a", "\xff\xfe":
				fmt.Println("case", "日本語")
			default:
				fmt.Println("default")
			}
		}
		if (p278_N0("Go") >= any25.(p278_N0)) {
			switch string([]uint8{255, 0, 0, 0}) {
			case "hello", "a\tb":
				fmt.Println("case", "héllo")
			case `raw\n`:
				fmt.Println("case", "x\x00y")
			case "\xff\xfe":
				fmt.Println(v30, v20, v22)
				fmt.Printf("%+v %5d\n", err27, v21)
				fmt.Println("case", "ab cd ef")
			default:
				fmt.Println("default")
			}
			fmt.Println(any25)
		} else {
			var v31 int = int(func() int32 { v, _ := any25.(int32); return v }())
			_ = v31
			var v32 float64 = float64(123.456)
			_ = v32
		}
		v33 := (fmt.Sprintf("%T", int(3)) + string(rune((p278_id_int32(2) << 70))))
		_ = v33
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Println(err27)
		if (any25 == any25) {
			panic(p278_Err{8, `raw\n`})
		}
		ch34 := make(chan int)
		go func() {
			defer close(ch34)
			for i := 0; i < 1; i++ {
				ch34 <- v24.Get()
			}
		}()
		for x35 := range ch34 {
			fmt.Println("recv", x35)
		}
	})
	p278_run("t2", func() {
		var v36 int8 = 2
		_ = v36
		var v37 map[string]float32
		_ = v37
		var any38 any = any((float64(1e10) / p278_id_float64(1e-7)))
		_ = any38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		v41 := func() uint64 { v, _ := any38.(uint64); return v }()
		_ = v41
		v42 := p278_S3{F0: [1]string{"12"}, F2: false}
		_ = v42
		v42.F0 = [1]string{"x\x00y"}
		v43, err44 := p278_g1((-any38.(float64)), p278_N0("true"))
		if err44 != nil {
			fmt.Println("error:", err44)
		}
		_ = v43
		me45 := p278_S0.Sum
		fmt.Println("method expr", me45(v43))
	})
	p278_run("t3", func() {
		v46 := p278_N1(p278_id_int64(5))
		_ = v46
		v47 := float32(p278_id_int64((-9223372036854775807)))
		_ = v47
		var any48 any = any(int8(p278_id_int32(7)))
		_ = any48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		fmt.Printf("%T %d %+v\n", any48, v46, any48)
		err50 = error(p278_Err{Code: (-20), Msg: "x\x00y"})
		mv51 := v46.Get
		fmt.Println("method value", mv51())
		me52 := p278_N1.Get
		fmt.Println("method expr", me52(v46))
		var wg54 sync.WaitGroup
		var mu55 sync.Mutex
		acc56 := 0
		for i := 0; i < 1; i++ {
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
		go func() { res57 <- "12" }()
		select {
		case v := <-res57:
			fmt.Println("select", v)
		}
		switch func() int {
			if false {
				return 5
			}
			return (-p278_id_int(1))
		}() {
		case 3, 2:
			any48, any48 = any48, any48
			err50 = func() error {
				if any48.(bool) {
					return error(p278_Err{Msg: `raw\n`})
				}
				return error(p278_Err{Code: (-9223372036854775807), Msg: "hello"})
			}()
			fmt.Println("case", "ab cd ef")
		default:
			fmt.Println("default")
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		var wg59 sync.WaitGroup
		var mu60 sync.Mutex
		acc61 := 0
		for i := 0; i < 5; i++ {
			wg59.Add(1)
			go func(k int) {
				defer wg59.Done()
				mu60.Lock()
				acc61 += k * k
				mu60.Unlock()
			}(i)
		}
		wg59.Wait()
		fmt.Println("acc", acc61)
		switch x62 := err50.(type) {
		case p278_Err:
			fmt.Println("is p278_Err", x62)
		case p278_Summer:
			fmt.Println("is p278_Summer", x62)
		case p278_Getter:
			fmt.Println("is p278_Getter")
			_ = x62
		case nil:
			fmt.Println("nil", x62)
		default:
			fmt.Printf("other %T\n", x62)
		}
		any48 = any(any48.(int64))
	})
	p278_run("t4", func() {
		v63 := [3]float64{float64(0.0), 1.5}
		_ = v63
		var v64 int = strings.Count("héllo", "l")
		_ = v64
		var v65 p278_N1 = p278_N1((-9223372036854775807))
		_ = v65
		var v66 map[int][]int = map[int][]int{}
		_ = v66
		var any67 any = any(string("12"))
		_ = any67
		var iv68 p278_Getter = p278_Getter(p278_S0{F0: p278_N0("a"), F1: p278_N0("héllo"), F2: "a"})
		_ = iv68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		cnt72 := 0
		fn71 := func(d int) int {
			cnt72 += d
			return cnt72
		}
		a73 := fn71(1)
		a74 := fn71(3)
		fmt.Println("closure", a73, a74, cnt72)
		v75, err76 := p278_g1(float64(123.456), p278_N0(strings.Join(strings.Fields("a\tb"), ",")))
		if err76 != nil {
			fmt.Println("error:", err76)
		}
		_ = v75
		delete(v66, (-7))
		v64 = int((-p278_id_int(9223372036854775806)))
		v75.F2 = ("\u00e9t\u00e9" + "true")
		v77 := make(map[int][2]uint32)
		_ = v77
		switch x78 := err76.(type) {
		case p278_Getter:
			fmt.Println("is p278_Getter")
			_ = x78
		case p278_Summer:
			fmt.Println("is p278_Summer", x78)
		case nil:
			fmt.Println("nil", x78)
		default:
			fmt.Printf("other %T\n", x78)
		}
		cnt80 := 0
		fn79 := func(d int) int {
			cnt80 += d
			return cnt80
		}
		a81 := fn79(1)
		a82 := fn79(-1)
		fmt.Println("closure", a81, a82, cnt80)
		v75.p278_N0 += p278_N0("Go")
		delete(v77, (-9223372036854775807))
	})
}

// seed 279
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p279_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p279_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p279_N0 uint8
func (n p279_N0) Get() int { return int(n) * 1 }
func (n *p279_N0) Inc(d int) { *n += p279_N0(d) }
func (n p279_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p279_N1 string
func (n p279_N1) Get() int { return len(n) * 3 }
func (n *p279_N1) Inc(d int) { *n += p279_N1(fmt.Sprint(d)) }
func (n p279_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p279_Err struct { Code int; Msg string }
func (e p279_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p279_S0 struct {
	F0 int64
	F1 int32
}
func (s p279_S0) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p279_S0) Set(v int) { s.F0 = int64(v) }
type p279_S1 struct {
	F0 uint32
}
func (s p279_S1) Sum() int { return int(s.F0) }
func (s *p279_S1) Set(v int) { s.F0 = uint32(v) }
type p279_Getter interface { Get() int }
type p279_Summer interface { Sum() int }
type p279_SumSetter interface {
	p279_Summer
	Set(int)
}
func p279_f0(a0 string) int8 {
	v1 := p279_S1{F0: 4294967295}
	_ = v1
	var v2 int64
	_ = v2
	return (((-19) % p279_id_int8(0)) * 2)
}
func p279_f1() int8 {
	return (((-p279_id_int8(1)) << (1819933173 - p279_id_uint32(0))) & (p279_id_int8(10) << (0 / p279_id_uint(2))))
}
func p279_f2(a0 uint8) uint16 {
	v3 := (0 & (p279_id_uint(1) << int64(p279_id_uint64(0))))
	_ = v3
	v4 := map[int8]map[bool]uint8(nil)
	_ = v4
	var v5 uint
	_ = v5
	return func() uint16 {
	if (p279_S1{F0: 0} != p279_S1{F0: 7}) {
		return 2
	}
	return 0
}()
}
func p279_f3(a0 map[int8]uint8) map[int]uint {
	return map[int]uint{9223372036854775807: 0, 5: 1}
}
func p279_g0() (int, error) {
	fmt.Println(((p279_id_int(1) << 43) - 7))
	if true {
		return int(0), p279_Err{6, "bad"}
	}
	return len(p279_id_string("héllo")), nil
}
func p279_id_float32(x float32) float32 { return x }
func p279_id_float64(x float64) float64 { return x }
func p279_id_int(x int) int { return x }
func p279_id_int64(x int64) int64 { return x }
func p279_id_int8(x int8) int8 { return x }
func p279_id_p279_N0(x p279_N0) p279_N0 { return x }
func p279_id_string(x string) string { return x }
func p279_id_uint(x uint) uint { return x }
func p279_id_uint16(x uint16) uint16 { return x }
func p279_id_uint32(x uint32) uint32 { return x }
func p279_id_uint64(x uint64) uint64 { return x }
func p279_id_uint8(x uint8) uint8 { return x }
func p279_main() {
	p279_run("t0", func() {
		v6 := p279_S1{F0: 100}
		_ = v6
		var v7 uint16
		_ = v7
		var v8 map[bool]p279_N0
		_ = v8
		v9 := []uint32{5, 2, 1}
		_ = v9
		v10 := (((float32(123.456) * p279_id_float32(float32(0.1))) - float32(p279_id_int64(9223372036854775807))) + (float32(1e10) - float32(p279_id_float32(3.0))))
		_ = v10
		var any11 any = any(p279_S1{})
		_ = any11
		var iv12 p279_Getter = p279_Getter(func() *p279_N1 { v := p279_N1(""); return &v }())
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		var v15 float64 = ((float64(123.456) / (1e10 + p279_id_float64(float64(123.456)))) / func() float64 { v, _ := any11.(float64); return v }())
		_ = v15
		v9 = []uint32{10}
		v8[true]++
	})
	p279_run("t1", func() {
		var v16 p279_N0 = p279_N0(100)
		_ = v16
		var v17 uint = 1
		_ = v17
		v18 := p279_S0{F0: (-2)}
		_ = v18
		var v19 string
		_ = v19
		var any20 any = any((0.1 + p279_id_float32(-0.5)))
		_ = any20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		ch23 := make(chan int)
		go func() {
			defer close(ch23)
			for i := 0; i < 2; i++ {
				ch23 <- ((-7) + p279_id_int((-7)))
			}
		}()
		for x24 := range ch23 {
			fmt.Println("recv", x24)
		}
		v25 := uint(v17)
		_ = v25
		switch (string([]uint8{5, 254, 0}) + "a\tb") {
		case "héllo", "a":
			fmt.Println("case", "ab cd ef")
		}
		v26 := v16
		_ = v26
		v27, err28 := p279_g0()
		if err28 != nil {
			fmt.Println("error:", err28)
		}
		_ = v27
		v19 += any20.(string)
		v29, err30 := p279_g0()
		if err30 != nil {
			fmt.Println("error:", err30)
		}
		_ = v29
		err22 = err22
		ok21 = (func() bool { v, _ := any20.(bool); return v }() != func() bool { v, _ := any20.(bool); return v }())
		v31, ok32 := any20.(p279_N0)
		fmt.Println("assert", ok32)
		fmt.Println(v31)
		_ = v31
	})
	p279_run("t2", func() {
		var v33 p279_N1 = p279_N1(strings.TrimSpace("12"))
		_ = v33
		var v34 int32 = int32(p279_id_uint(6174579258693866868))
		_ = v34
		var any35 any = any(strings.HasPrefix("日本語", "a"))
		_ = any35
		var iv36 p279_Summer = p279_Summer(&p279_S0{F0: 9223372036854775807, F1: 7})
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		fmt.Println(v34, any35)
		err38 = error(p279_Err{Code: (-877614967173604298), Msg: "x\x00y"})
		switch x39 := iv36.(type) {
		case p279_SumSetter:
			fmt.Println("is p279_SumSetter", x39)
		case p279_Summer:
			fmt.Println("is p279_Summer", x39)
		default:
			fmt.Printf("other %T\n", x39)
		}
		var v40 [2]uint32
		_ = v40
		err38 = err38
		if func() bool { v, _ := any35.(bool); return v }() {
			switch (fmt.Sprintf("%T", p279_N0(2)) + string(rune(v34))) {
			case "\u00e9t\u00e9", "ab cd ef":
				err38 = error(p279_Err{})
				fmt.Println("case", "")
			case "":
				v41, ok42 := any35.(int)
				fmt.Println("assert", ok42)
				fmt.Println(v41)
				_ = v41
				if any35.(bool) {
					panic(p279_N0(254))
				}
				fmt.Println("case", "x\x00y")
			case "€", `raw\n`:
				fmt.Println("case", "Go")
			case "x\x00y":
				iv36 = func() p279_Summer {
					if (iv36 == nil) {
						return iv36
					}
					return any35.(p279_Summer)
				}()
				fmt.Println("case", `raw\n`)
			}
		}
		var v43 int16 = ((int16(p279_id_uint(10)) >> (p279_id_int((-7)) << 4)) - (-32768))
		_ = v43
		var v44 uint32 = 0
		_ = v44
		v45 := (float32(1e10) + (-(0.0 + p279_id_float32(float32(7.0)))))
		_ = v45
		switch "日本語" {
		case "hello":
			fmt.Println("case", "日本語")
		case `raw\n`:
			if false {
				v40 = [2]uint32{4294967294}
				defer func() {
					if r := recover(); r != nil {
						fmt.Println("recover:", r)
					}
				}()
			} else {
				v33.Inc(int(v34))
			}
			var v46 [3]int = [3]int{10}
			_ = v46
			fmt.Println("case", "日本語")
		case "12":
			if ((-7) < strings.Count("-3", "l")) {
				v33.Inc(7045575021330597590)
				mv47 := v33.Get
				fmt.Println("method value", mv47())
			}
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		v33.Inc((7 - p279_id_int(0)))
	})
}

// seed 280
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p280_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p280_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p280_N0 string
func (n p280_N0) Get() int { return len(n) * 2 }
func (n *p280_N0) Inc(d int) { *n += p280_N0(fmt.Sprint(d)) }
func (n p280_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p280_N1 uint8
func (n p280_N1) Get() int { return int(n) * 8 }
func (n *p280_N1) Inc(d int) { *n += p280_N1(d) }
func (n p280_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p280_Err struct { Code int; Msg string }
func (e p280_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p280_S0 struct {
	F0 []float64
	F1 []uint16
}
func (s p280_S0) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p280_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p280_S1 struct {
	F0 p280_S0
	F1 map[string]string
	F2 uint64
}
func (s p280_S1) Sum() int { return len(s.F1) + int(s.F2) }
func (s *p280_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p280_S2 struct {
	F0 p280_S0
	F1 int
	F2 []int
	p280_S1
}
func (s p280_S2) Sum() int { return int(s.F1) + len(s.F2) }
func (s *p280_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p280_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p280_S3 struct {
	F0 [4]int16
	F1 [2]int
	F2 int
	p280_S0
}
func (s p280_S3) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p280_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p280_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p280_Getter interface { Get() int }
type p280_Summer interface { Sum() int }
type p280_SumSetter interface {
	p280_Summer
	Set(int)
}
func p280_f0(a0 int8, a1 map[string]int) p280_S3 {
	v1 := map[int]int8(nil)
	_ = v1
	var v2 uint64 = 2
	_ = v2
	var v3 [1]map[uint16]uint16 = [1]map[uint16]uint16{}
	_ = v3
	return p280_S3{}
}
func p280_g0(a0 int8, a1 string, a2 int8) (string, error) {
	if strings.Contains(a1[0:], "l") {
		a2 = func() int8 {
			if (0.1 >= p280_id_float64(1e-7)) {
				return (a0 ^ a2)
			}
			return (10 + p280_id_int8((-7)))
		}()
	}
	fmt.Println(func() uint64 {
		if strings.HasPrefix(a1, "a") {
			return (586851427920621630 - p280_id_uint64(19))
		}
		return 2
	}())
	if true {
		return "", p280_Err{8, "bad"}
	}
	return func() string {
	if strings.Contains(a1, "l") {
		return strconv.Itoa(9223372036854775806)
	}
	return strconv.Itoa(3)
}(), nil
}
func p280_id_float32(x float32) float32 { return x }
func p280_id_float64(x float64) float64 { return x }
func p280_id_int(x int) int { return x }
func p280_id_int16(x int16) int16 { return x }
func p280_id_int32(x int32) int32 { return x }
func p280_id_int8(x int8) int8 { return x }
func p280_id_string(x string) string { return x }
func p280_id_uint32(x uint32) uint32 { return x }
func p280_id_uint64(x uint64) uint64 { return x }
func p280_id_uint8(x uint8) uint8 { return x }
func p280_main() {
	p280_run("t0", func() {
		var v4 uint8 = func() uint8 {
			if strings.HasPrefix(("x\x00y" + "ab cd ef"), "a") {
				return ((0 + p280_id_uint8(0)) >> (0 &^ p280_id_uint64(2599223539366392254)))
			}
			return 0
		}()
		_ = v4
		v5 := func() [2]p280_N0 {
			if true {
				return [2]p280_N0{p280_N0(`raw\n`), p280_N0("€")}
			}
			return [2]p280_N0{p280_N0("\xff\xfe")}
		}()
		_ = v5
		var v6 p280_S2
		_ = v6
		var any7 any = any(bool((false && false)))
		_ = any7
		var iv8 p280_Getter = p280_Getter(func() *p280_N0 { v := p280_N0("ab cd ef"); return &v }())
		_ = iv8
		ok9 := false
		_ = ok9
		var err10 error
		_ = err10
		me11 := p280_S2.Sum
		fmt.Println("method expr", me11(v6))
		v12 := []p280_N1{p280_N1(1), p280_N1(0), p280_N1(15), p280_N1(0)}[0:0]
		_ = v12
		v13 := strings.TrimSpace("\u00e9t\u00e9")
		_ = v13
		v14 := string(rune(p280_id_int32(100)))
		_ = v14
		v15, err16 := p280_g0(func() int8 {
			if func() bool { v, _ := any7.(bool); return v }() {
				return func() int8 { v, _ := any7.(int8); return v }()
			}
			return 10
		}(), string(rune(p280_id_int32(5))), (-7))
		if err16 != nil {
			fmt.Println("error:", err16)
		}
		_ = v15
		var v17 p280_S1
		_ = v17
		fmt.Printf("%v\n", v15)
		v18 := [2]p280_S1{v17, v17}
		_ = v18
		v17.F1 = make(map[string]string)
		var v19 float32 = -0.5
		_ = v19
	})
	p280_run("t1", func() {
		var v20 map[string]int32 = map[string]int32{}
		_ = v20
		var v21 int = (int(p280_id_int16((-1))) &^ int((0 - p280_id_uint8(0))))
		_ = v21
		v22 := int(p280_id_uint32(0))
		_ = v22
		var v23 int8 = (-7)
		_ = v23
		var any24 any = any(uint16(1))
		_ = any24
		var iv25 p280_Summer = p280_Summer(p280_S0{F0: []float64(nil), F1: []uint16{10}})
		_ = iv25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		for i28 := 0; i28 < 0; i28++ {
			v29, ok30 := iv25.(p280_Getter)
			fmt.Println("assert", ok30)
			_ = v29
			fmt.Println(func() map[int]string {
				if (v23 != v23) {
					return map[int]string{5: "x\x00y", 0: "true"}
				}
				return map[int]string{3: "a", 2: "€", (-2955494159709976147): "-3"}
			}())
			for i31 := 0; i31 < 4; i31++ {
			}
			keys32 := make([]string, 0, len(v20))
			for k := range v20 {
				keys32 = append(keys32, k)
			}
			sort.Strings(keys32)
			for _, k := range keys32 {
				fmt.Println(k, v20[k])
			}
		}
		fmt.Println(any24, v23, err27)
		iv25, iv25 = iv25, iv25
		var v33 p280_N1 = p280_N1(10)
		_ = v33
		delete(v20, "Go")
		mv34 := v33.Get
		fmt.Println("method value", mv34())
		defer fmt.Println("deferred arg", err27)
		defer func() {
			fmt.Println("deferred closure", err27)
		}()
	})
	p280_run("t2", func() {
		v35 := map[uint16]uint{65535: 6856604689764275349, 2: 0}
		_ = v35
		var v36 uint64 = 18446744073709551615
		_ = v36
		var v37 p280_S3 = p280_S3{F0: [4]int16{10}, F1: [2]int{0}, F2: 7}
		_ = v37
		var any38 any = any((+p280_id_uint8(100)))
		_ = any38
		var iv39 p280_Summer = p280_Summer(&p280_S1{})
		_ = iv39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		delete(v35, 7)
		v35[0] <<= 6
		if strings.Contains(func() string { v, _ := any38.(string); return v }(), "l") {
			v42 := ((("true" + "hello") + ("a\tb" + "€")) + string(rune(p280_id_int32(0)))[2:])
			_ = v42
		}
	})
	p280_run("t3", func() {
		var v43 int8 = (-110)
		_ = v43
		v44 := p280_SumSetter(&p280_S2{})
		_ = v44
		v45 := p280_Summer(p280_S1{})
		_ = v45
		var v46 int = (-7)
		_ = v46
		v47 := [3]int{(-1)}
		_ = v47
		var any48 any = any(int((-2)))
		_ = any48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		if func() bool { v, _ := any48.(bool); return v }() {
			for k51, e52 := range v47 {
				_, _ = k51, e52
				e52, e52 = e52, e52
			}
		} else {
		}
		ch53 := make(chan int)
		go func() {
			defer close(ch53)
			for i := 0; i < 2; i++ {
				ch53 <- ((-9223372036854775807) - p280_id_int(9223372036854775806))
			}
		}()
		for x54 := range ch53 {
			fmt.Println("recv", x54)
		}
		var wg56 sync.WaitGroup
		var mu57 sync.Mutex
		acc58 := 0
		for i := 0; i < 5; i++ {
			wg56.Add(1)
			go func(k int) {
				defer wg56.Done()
				mu57.Lock()
				acc58 += k * k
				mu57.Unlock()
			}(i)
		}
		wg56.Wait()
		fmt.Println("acc", acc58)
		v59, err60 := p280_g0(v43, "\u00e9t\u00e9", (+func() int8 { v, _ := any48.(int8); return v }()))
		if err60 != nil {
			fmt.Println("error:", err60)
		}
		_ = v59
		any48 = any48.(any)
	})
}

func main() {
	p271_main()
	p272_main()
	p273_main()
	p274_main()
	p275_main()
	p276_main()
	p277_main()
	p278_main()
	p279_main()
	p280_main()
}
