// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 261 to 270), run one after another.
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

// seed 261
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p261_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p261_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p261_N0 int
func (n p261_N0) Get() int { return int(n) * 3 }
func (n *p261_N0) Inc(d int) { *n += p261_N0(d) }
func (n p261_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p261_N1 int
func (n p261_N1) Get() int { return int(n) * 9 }
func (n *p261_N1) Inc(d int) { *n += p261_N1(d) }
func (n p261_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p261_Err struct { Code int; Msg string }
func (e p261_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p261_S0 struct {
	F0 uint
	F1 [3]int
	F2 uint
	p261_N1
}
func (s p261_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p261_S0) Set(v int) { s.F0 = uint(v) }
func (s p261_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p261_S1 struct {
	F0 int
	p261_N0
}
func (s p261_S1) Sum() int { return int(s.F0) + int(s.p261_N0) }
func (s *p261_S1) Set(v int) { s.F0 = int(v) }
type p261_S2 struct {
	F0 map[uint16]uint64
	F1 p261_N1
	F2 map[bool]string
	p261_N1
}
func (s p261_S2) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p261_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p261_S3 struct {
	F0 [2]bool
	F1 int16
	p261_S0
}
func (s p261_S3) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p261_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p261_Getter interface { Get() int }
type p261_Summer interface { Sum() int }
type p261_SumSetter interface {
	p261_Summer
	Set(int)
}
func p261_f0(a0 p261_S0, a1 int8) p261_S1 {
	v1 := [2][]int{}
	_ = v1
	v2 := map[bool]map[string]float32{}
	_ = v2
	v3 := p261_S3{F0: [2]bool{false}, p261_S0: p261_S0{}}
	_ = v3
	return p261_S1{F0: (-1), p261_N0: p261_N0(5)}
}
func p261_f1(a0 p261_Summer) string {
	v4 := func() string {
		if (p261_S3{F0: [2]bool{false}, F1: 3, p261_S0: p261_S0{F0: 0, F2: 7, p261_N1: p261_N1(9033657681054589957)}} == p261_S3{F1: (-7), p261_S0: p261_S0{F0: 1, F1: [3]int{}, F2: 5, p261_N1: p261_N1(3)}}) {
			return "\u00e9t\u00e9"
		}
		return (string([]int32(nil)) + "\u00e9t\u00e9")
	}()
	_ = v4
	v5 := (func() uint16 {
		if (a0 != nil) {
			return (+p261_id_uint16(2))
		}
		return (0 * p261_id_uint16(0))
	}() & func() uint16 {
		if strings.Contains("", "l") {
			return (0 ^ p261_id_uint16(5))
		}
		return (2 & p261_id_uint16(2))
	}())
	_ = v5
	v6 := (((1.5 + p261_id_float32(float32(7.0))) - (3.0 - p261_id_float32(float32(1e-7)))) / (float32(-0.5) * p261_id_float32(float32(0.0))))
	_ = v6
	return (`raw\n` + func() string {
	if (true == p261_id_bool(false)) {
		return fmt.Sprintf("%v|%+v", p261_S2{F0: map[uint16]uint64{65535: 2}, F1: p261_N1((-12)), p261_N1: p261_N1(2)}, p261_S2{F0: map[uint16]uint64{65535: 2}, F1: p261_N1((-12)), p261_N1: p261_N1(2)})
	}
	return string(rune(p261_id_int32(7)))
}())
}
func p261_g0() ([4]float64, error) {
	v7 := map[string]map[bool]int{}
	_ = v7
	var v8 any = func() any {
		if (("\xff\xfe" == p261_id_string("")) && false) {
			return any(map[int8]int{3: 10, 100: 9223372036854775806, 2: 100})
		}
		return any(map[int]int16{5: 32767})
	}()
	_ = v8
	fmt.Printf("%T %v %#v\n", v7, v8, v7)
	if true {
		return [4]float64{}, p261_Err{1, "bad"}
	}
	return [4]float64{float64(-2.25), float64(1.5), 1e-7, float64(3.0)}, nil
}
func p261_g1(a0 map[int]string, a1 float32) {
	a0[(-2)] += (("a" + "true") + ("true" + "a"))
	a0[10] += a0[((-9223372036854775808) ^ p261_id_int(9223372036854775807))]
	v9 := int(p261_id_uint64(18))
	_ = v9
}
func p261_id_bool(x bool) bool { return x }
func p261_id_float32(x float32) float32 { return x }
func p261_id_int(x int) int { return x }
func p261_id_int32(x int32) int32 { return x }
func p261_id_int64(x int64) int64 { return x }
func p261_id_int8(x int8) int8 { return x }
func p261_id_p261_N0(x p261_N0) p261_N0 { return x }
func p261_id_string(x string) string { return x }
func p261_id_uint(x uint) uint { return x }
func p261_id_uint16(x uint16) uint16 { return x }
func p261_id_uint32(x uint32) uint32 { return x }
func p261_id_uint64(x uint64) uint64 { return x }
func p261_main() {
	p261_run("t0", func() {
		var v10 uint = (((4 - p261_id_uint(5)) + 0) + 0)
		_ = v10
		var v11 []int32
		_ = v11
		var any12 any = any([4]uint16{})
		_ = any12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		_, _ = p261_g0()
		sub15 := v11[0:2:4]
		fmt.Println("sub", len(sub15), cap(sub15))
		_ = sub15
		var v16 map[string]p261_N0
		_ = v16
		fmt.Println(uint8(2))
		cnt18 := 0
		fn17 := func(d int) int {
			cnt18 += d
			return cnt18
		}
		a19 := fn17(1)
		a20 := fn17(-3)
		fmt.Println("closure", a19, a20, cnt18)
		err14 = error(p261_Err{Code: (-16)})
	})
	p261_run("t1", func() {
		v21 := func() map[bool]bool {
			if strings.HasPrefix(strings.ToUpper(""), "a") {
				return map[bool]bool{}
			}
			return make(map[bool]bool)
		}()
		_ = v21
		var v22 int8 = 7
		_ = v22
		var v23 float32
		_ = v23
		v24 := (0 + (0 - p261_id_uint16(5)))
		_ = v24
		v25 := ((p261_N0(p261_id_uint32(4294967294)) * p261_N0(9223372036854775807)) / (^p261_id_p261_N0(p261_N0((-9223372036854775808)))))
		_ = v25
		var any26 any = any(uint16(v24))
		_ = any26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		v25 &= p261_N0(p261_id_uint(0))
		any26 = any((any26 == any26))
		v29, err30 := p261_g0()
		if err30 != nil {
			fmt.Println("error:", err30)
		}
		_ = v29
		fmt.Println(v25, ok27, ok27)
		switch x31 := err30.(type) {
		case error:
			fmt.Println("is error", x31)
		case p261_Getter:
			fmt.Println("is p261_Getter")
			_ = x31
		default:
			fmt.Printf("other %T\n", x31)
		}
		err30 = error(func() p261_Err { v, _ := any26.(p261_Err); return v }())
		fmt.Println(func() uint16 { v, _ := any26.(uint16); return v }())
		err30 = err28
		p261_g1(map[int]string{0: "ab cd ef", (-1): "hello"}, (-float32(p261_id_int64((-7)))))
		var wg33 sync.WaitGroup
		var mu34 sync.Mutex
		acc35 := 0
		for i := 0; i < 5; i++ {
			wg33.Add(1)
			go func(k int) {
				defer wg33.Done()
				mu34.Lock()
				acc35 += k * k
				mu34.Unlock()
			}(i)
		}
		wg33.Wait()
		fmt.Println("acc", acc35)
		res36 := make(chan string, 1)
		go func() { res36 <- "-3" }()
		select {
		case v := <-res36:
			fmt.Println("select", v)
		}
		p261_g1(map[int]string{}, (float32(p261_id_float32(float32(0.1))) - (-v23)))
	})
	p261_run("t2", func() {
		v37 := p261_S0{F0: 0, F1: [3]int{}, p261_N1: p261_N1(9223372036854775806)}
		_ = v37
		v38 := (func() uint32 {
			if !false {
				return uint32(p261_id_uint32(0))
			}
			return (100 % p261_id_uint32(4294967294))
		}() & 4294967295)
		_ = v38
		v39 := p261_S1{F0: 7, p261_N0: p261_N0(2289351097397635060)}
		_ = v39
		var v40 uint64 = ((10014277193983385107 % (2 - p261_id_uint64(3))) * uint64(uint16(p261_id_int8(10))))
		_ = v40
		var any41 any = any(v37.F0)
		_ = any41
		var iv42 p261_Getter = p261_Getter(p261_S2{F0: map[uint16]uint64{}, F1: p261_N1(9223372036854775806), F2: map[bool]string{true: "ab cd ef"}})
		_ = iv42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		v39 = p261_S1{F0: 100, p261_N0: p261_N0((-1))}
		v39.F0 ^= 2
		var v45 [][4]uint
		_ = v45
		var v46 int8 = 7
		_ = v46
	})
}

// seed 262
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p262_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p262_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p262_N0 int64
func (n p262_N0) Get() int { return int(n) * 7 }
func (n *p262_N0) Inc(d int) { *n += p262_N0(d) }
func (n p262_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p262_N1 string
func (n p262_N1) Get() int { return len(n) * 6 }
func (n *p262_N1) Inc(d int) { *n += p262_N1(fmt.Sprint(d)) }
func (n p262_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p262_Err struct { Code int; Msg string }
func (e p262_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p262_S0 struct {
	F0 map[int]uint16
	F1 [2]uint8
	p262_N1
}
func (s p262_S0) Sum() int { return len(s.F0) + len(s.F1) + len(s.p262_N1) }
func (s *p262_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p262_S1 struct {
	F0 float32
	F1 int16
	F2 uint64
}
func (s p262_S1) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p262_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p262_S2 struct {
	F0 [3]uint8
	F1 map[string]uint64
	p262_N1
}
func (s p262_S2) Sum() int { return len(s.F0) + len(s.F1) + len(s.p262_N1) }
func (s *p262_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p262_Getter interface { Get() int }
type p262_Summer interface { Sum() int }
type p262_SumSetter interface {
	p262_Summer
	Set(int)
}
func p262_f0(a0 p262_N1) uint32 {
	return 0
}
func p262_g0() {

}
func p262_id_float32(x float32) float32 { return x }
func p262_id_float64(x float64) float64 { return x }
func p262_id_int(x int) int { return x }
func p262_id_int16(x int16) int16 { return x }
func p262_id_int32(x int32) int32 { return x }
func p262_id_p262_N0(x p262_N0) p262_N0 { return x }
func p262_id_uint(x uint) uint { return x }
func p262_id_uint16(x uint16) uint16 { return x }
func p262_id_uint32(x uint32) uint32 { return x }
func p262_id_uint64(x uint64) uint64 { return x }
func p262_main() {
	p262_run("t0", func() {
		v1 := [4]map[bool]int{map[bool]int{false: 3, true: 1}, make(map[bool]int)}
		_ = v1
		var v2 uint = 0
		_ = v2
		var v3 int32
		_ = v3
		var v4 [4]float64
		_ = v4
		var v5 map[string]string
		_ = v5
		var any6 any = any([4]int16{(-2), (-32767), 10})
		_ = any6
		var iv7 p262_SumSetter = p262_SumSetter(&p262_S0{p262_N1: p262_N1("-3")})
		_ = iv7
		ok8 := false
		_ = ok8
		var err9 error
		_ = err9
		for c10 := 0; ; c10-- {
			if c10 <= 0 {
				break
			}
			v4[p262_at(3)] = -2.25
			v11 := [2][2]float64{}
			_ = v11
		}
		v3++
		v12 := (p262_N0(0) - p262_id_p262_N0(p262_N0(0)))
		_ = v12
		v13, ok14 := v5["\u00e9t\u00e9"]
		fmt.Println("comma-ok", ok14)
		_ = v13
		if any6.(bool) {
			iv7.Set(v12.Get())
			fmt.Println("sum", iv7.Sum())
			v13 = v13
			v13 = "a\tb"
		}
		v1[p262_at(2)] = map[bool]int(nil)
	})
	p262_run("t1", func() {
		var v15 uint = 18446744073709551614
		_ = v15
		var v16 uint = 0
		_ = v16
		var v17 p262_N1 = (p262_N1("日本語") + (p262_N1("a") + p262_N1("\u00e9t\u00e9")))
		_ = v17
		var v18 int16
		_ = v18
		var v19 int32 = func() int32 {
			if strings.Contains(("-3" + "-3"), "l") {
				return (-2147483648)
			}
			return 10
		}()
		_ = v19
		var any20 any = any([4]uint{v16})
		_ = any20
		var iv21 p262_Getter = p262_Getter(nil)
		_ = iv21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		p262_g0()
		p262_g0()
		var v24 map[uint16]uint16 = map[uint16]uint16(nil)
		_ = v24
	})
	p262_run("t2", func() {
		var v25 p262_S1
		_ = v25
		var v26 uint16 = func() uint16 {
			if func() bool {
			if !true {
				return true
			}
			return (v25 != v25)
		}() {
				return func() uint16 {
			if (true || true) {
				return (p262_id_uint16(3) << 59)
			}
			return 0
		}()
			}
			return ((p262_id_uint16(3) << 27) * 0)
		}()
		_ = v26
		v27 := map[int]int32(nil)
		_ = v27
		var v28 p262_N1 = p262_N1("日本語")
		_ = v28
		var v29 float32
		_ = v29
		var any30 any = any([4]int{(-9223372036854775807), 9223372036854775807, 0, (-1)})
		_ = any30
		var iv31 p262_Getter = p262_Getter(any30.(p262_N0))
		_ = iv31
		ok32 := false
		_ = ok32
		var err33 error
		_ = err33
		if (false == (p262_N0(10) <= p262_id_p262_N0(p262_N0(9223372036854775806)))) {
			fmt.Println((("€" + "€") + strings.Repeat("€", 2)))
		}
		v29 = float32(len(map[string]int{"-3": 3, "€": 5, "hello": 2}))
		for i34 := 0; i34 < 4; i34++ {
			var v35 string = fmt.Sprintf("%v|%+v", p262_S0{p262_N1: p262_N1("héllo")}, p262_S0{p262_N1: p262_N1("héllo")})
			_ = v35
			fmt.Println(int((-9223372036854775808)))
			var v36 uint64 = 7
			_ = v36
			switch v35 {
			case "\xff\xfe":
				fmt.Println("case", "x\x00y")
			case "12":
				v25.Set(int(p262_id_uint32(10)))
				fmt.Println("case", "\xff\xfe")
			case "x\x00y":
				fmt.Println("case", "\u00e9t\u00e9")
			case "-3", "\u00e9t\u00e9":
				fmt.Print(any30, "\n")
				fmt.Println("case", "true")
			default:
				fmt.Println("default")
			}
		}
		err33 = func() error { v, _ := any30.(error); return v }()
		v37 := map[bool]p262_S0{false: p262_S0{}, true: p262_S0{F0: map[int]uint16{(-1): 5, 10: 65313}, F1: [2]uint8{255}, p262_N1: p262_N1("日本語")}}
		_ = v37
		v37[true] = p262_S0{F0: map[int]uint16{(-2121335535345608465): 5, 7527327500807877241: 10}, F1: [2]uint8{}, p262_N1: p262_N1("ab cd ef")}
		v38 := p262_Summer(func() p262_S2 {
			if ok32 {
				return p262_S2{F1: map[string]uint64(nil), p262_N1: p262_N1("true")}
			}
			return p262_S2{F0: [3]uint8{}, F1: map[string]uint64{"hello": 10}, p262_N1: p262_N1("x\x00y")}
		}())
		_ = v38
		var v39 uint64
		_ = v39
		if ((+p262_id_uint64(18446744073709551615)) != v39) {
			v40 := [3]map[uint16]int32{map[uint16]int32{7: 2, 5: (-7), 8786: 100, 3: 1866260665}, map[uint16]int32{}, map[uint16]int32{10: 2147483646, 0: (-7)}}
			_ = v40
			keys41 := make([]int, 0, len(v27))
			for k := range v27 {
				keys41 = append(keys41, k)
			}
			sort.Ints(keys41)
			for _, k := range keys41 {
				fmt.Println(k, v27[k])
			}
			fmt.Println(p262_S0{F0: map[int]uint16{7: 65534}, F1: [2]uint8{}})
		} else {
			v26 &= v26
			L42:
			for i43 := 0; i43 < 3; i43++ {
				v44 := (func() uint {
					if ok32 {
						return func() uint { v, _ := any30.(uint); return v }()
					}
					return 13919185552094230473
				}() * 3)
				_ = v44
				if false {
					continue L42
				}
			}
		}
	})
	p262_run("t3", func() {
		v45 := func() p262_S0 {
			if strings.Contains(("héllo" + "a\tb"), "l") {
				return p262_S0{F0: map[int]uint16{(-9223372036854775808): 0}, p262_N1: p262_N1("€")}
			}
			return p262_S0{F0: map[int]uint16{(-1): 0, (-2): 65535, (-9223372036854775807): 0, 9223372036854775807: 0}, p262_N1: p262_N1("hello")}
		}()
		_ = v45
		v46 := [1][3]float32{}
		_ = v46
		var v47 p262_N1 = v45.p262_N1
		_ = v47
		var v48 map[int8]uint32 = map[int8]uint32{2: 3, (-2): 7, 127: 4294967294, 7: 10}
		_ = v48
		var v49 bool
		_ = v49
		var any50 any = any([3]uint8{5, 5})
		_ = any50
		ok51 := false
		_ = ok51
		var err52 error
		_ = err52
		v48 = v48
		for i53 := 0; i53 < 3; i53++ {
			fmt.Println(func() int {
				if (p262_S1{F0: 1e-7, F2: 0} != p262_S1{}) {
					return int(p262_id_uint(2))
				}
				return i53
			}())
			var v54 p262_S0 = func() p262_S0 {
				if true {
					return v45
				}
				return v45
			}()
			_ = v54
			L55:
			for c56 := 1; ; c56-- {
				if c56 <= 0 {
					break
				}
				v57 := func() int16 { v, _ := any50.(int16); return v }()
				_ = v57
				mv58 := v54.Sum
				fmt.Println("method value", mv58())
				if true {
					continue L55
				}
			}
			v48[2], v48[0] = v48[0], v48[2]
		}
		v59 := (+(p262_id_int16((-32767)) >> 70))
		_ = v59
	})
	p262_run("t4", func() {
		v60 := map[string]uint32{"a\tb": 7}
		_ = v60
		v61 := (p262_S1{F0: float32(3.0), F2: 0} != p262_S1{F0: float32(3.0), F1: 0, F2: 3})
		_ = v61
		v62 := append([]string{"\xff\xfe"}, fmt.Sprintf("%#v", (1e10 >= p262_id_float64(1e-7))))
		_ = v62
		v63 := [4]map[string]int32{map[string]int32{"-3": 0, "\xff\xfe": 10, "hello": 2147483646}, map[string]int32{"Go": 100, "hello": 2, `raw\n`: (-1996666468)}, map[string]int32{`raw\n`: (-2147483648), "héllo": 100}, map[string]int32{}}
		_ = v63
		var v64 p262_N1 = p262_N1("\u00e9t\u00e9")
		_ = v64
		var any65 any = any(v64.Get())
		_ = any65
		var iv66 p262_SumSetter = p262_SumSetter(&p262_S1{})
		_ = iv66
		ok67 := false
		_ = ok67
		var err68 error
		_ = err68
		switch x69 := iv66.(type) {
		case p262_SumSetter:
			fmt.Println("is p262_SumSetter", x69)
		default:
			fmt.Printf("other %T\n", x69)
		}
		v62, v62 = v62, v62
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
	})
}

// seed 263
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p263_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p263_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p263_N0 uint8
func (n p263_N0) Get() int { return int(n) * 7 }
func (n *p263_N0) Inc(d int) { *n += p263_N0(d) }
func (n p263_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p263_N1 uint8
func (n p263_N1) Get() int { return int(n) * 3 }
func (n *p263_N1) Inc(d int) { *n += p263_N1(d) }
func (n p263_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p263_Err struct { Code int; Msg string }
func (e p263_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p263_S0 struct {
	F0 map[int]uint32
	F1 p263_N1
	p263_N1
}
func (s p263_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p263_N1) }
func (s *p263_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p263_S1 struct {
	F0 [2]uint64
	F1 []uint8
	F2 uint
}
func (s p263_S1) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p263_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p263_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p263_S2 struct {
	F0 p263_S1
	F1 uint8
}
func (s p263_S2) Sum() int { return int(s.F1) }
func (s *p263_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p263_Getter interface { Get() int }
type p263_Summer interface { Sum() int }
type p263_SumSetter interface {
	p263_Summer
	Set(int)
}
func p263_f0() int {
	v1 := [1]map[int]uint8{}
	_ = v1
	v2 := [4][]int8{}
	_ = v2
	v3 := func() string {
		if !false {
			return fmt.Sprintf("%#v", uint64(3))
		}
		return fmt.Sprintf("%T", map[string]uint32{`raw\n`: 12})
	}()
	_ = v3
	return (len(strconv.Itoa((-1))) ^ 2)
}
func p263_f1(a0 [3]int32, a1 p263_S1) uint8 {
	v4 := p263_S0{}
	_ = v4
	return uint8(((0 * p263_id_uint8(7)) + "ab cd ef"[p263_id_int(1)]))
}
func p263_g0(a0 map[string]uint16, a1 p263_Summer) {
	delete(a0, "héllo")
}
func p263_g1(a0 bool) {
	fmt.Println(a0, a0)
}
func p263_id_float64(x float64) float64 { return x }
func p263_id_int(x int) int { return x }
func p263_id_int64(x int64) int64 { return x }
func p263_id_string(x string) string { return x }
func p263_id_uint16(x uint16) uint16 { return x }
func p263_id_uint32(x uint32) uint32 { return x }
func p263_id_uint8(x uint8) uint8 { return x }
func p263_main() {
	p263_run("t0", func() {
		v5 := (-p263_id_float64(0.1))
		_ = v5
		v6 := strings.Join(strings.Fields("a\tb"), ",")
		_ = v6
		var v7 int = (-9223372036854775808)
		_ = v7
		var v8 uint16
		_ = v8
		var any9 any = any(make([]uint64, 4, 6))
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		ok10 = func() bool {
			if ok10 {
				return func() bool { v, _ := any9.(bool); return v }()
			}
			return (v7 > 12)
		}()
		if !true {
			panic(errors.New("x\x00y"))
		}
		switch x12 := any9.(type) {
		case p263_SumSetter:
			fmt.Println("is p263_SumSetter", x12)
		case *p263_S0:
			fmt.Println("is *p263_S0", x12)
		case p263_S2:
			fmt.Println("is p263_S2", x12)
		case p263_Getter:
			fmt.Println("is p263_Getter")
			_ = x12
		default:
			fmt.Printf("other %T\n", x12)
		}
		cnt14 := 0
		fn13 := func(d int) int {
			cnt14 += d
			return cnt14
		}
		a15 := fn13(1)
		a16 := fn13(0)
		fmt.Println("closure", a15, a16, cnt14)
		var v17 p263_N0 = p263_N0(5)
		_ = v17
		p263_g1(((any9 == any9) == (ok10 || true)))
		v17.Inc(cnt14)
		p263_g1((any9 == any(int8(127))))
		me18 := p263_N0.Get
		fmt.Println("method expr", me18(v17))
		switch ((cnt14 ^ cnt14) - (p263_id_int(9223372036854775807) << 39)) {
		case 10, 0:
			v8, v8 = v8, v8
			fmt.Println("case", "\u00e9t\u00e9")
		case 1, (-9223372036854775808):
			if false {
				v17.Inc(9223372036854775807)
			}
			fmt.Println("case", "hello")
			fallthrough
		default:
			fmt.Println("default")
		}
		for c19 := 2; ; c19-- {
			if c19 <= 0 {
				break
			}
			cnt21 := 0
			fn20 := func(d int) int {
				cnt21 += d
				return cnt21
			}
			a22 := fn20(1)
			a23 := fn20(3)
			fmt.Println("closure", a22, a23, cnt21)
		}
	})
	p263_run("t1", func() {
		var v24 []uint8
		_ = v24
		var v25 uint32
		_ = v25
		var any26 any = any(map[string]float32(nil))
		_ = any26
		var iv27 p263_Getter = p263_Getter(nil)
		_ = iv27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		iv27 = p263_Getter(any26.(p263_N0))
		v30 := [4]float64{0.0}
		_ = v30
		for k31, e32 := range v30 {
			_, _ = k31, e32
			fmt.Printf("%o %+v %#v\n", v25, v24, k31)
			var v33 int64
			_ = v33
			sub34 := v24[0:2:4]
			fmt.Println("sub", len(sub34), cap(sub34))
			_ = sub34
		}
		if false {
		} else {
			fmt.Printf("%v\n", any26)
		}
		if (any26 == any26) {
			panic(p263_N0(0))
		}
		cnt36 := 0
		fn35 := func(d int) int {
			cnt36 += d
			return cnt36
		}
		a37 := fn35(1)
		a38 := fn35(-1)
		fmt.Println("closure", a37, a38, cnt36)
		fmt.Println(map[uint16]uint64{0: 2, 2: 1, 3: 0})
		defer fmt.Println("deferred arg", v30)
		defer func() {
			fmt.Println("deferred closure", v30)
		}()
		for c39 := 0; ; c39-- {
			if c39 <= 0 {
				break
			}
			fmt.Println(c39, v25, ok28)
			if (float64(-0.5) == (3.0 * p263_id_float64(float64(0.0)))) {
				fmt.Printf("%v %T\n", err29, err29)
				cnt41 := 0
				fn40 := func(d int) int {
					cnt41 += d
					return cnt41
				}
				a42 := fn40(1)
				a43 := fn40(1)
				fmt.Println("closure", a42, a43, cnt41)
			} else {
				fmt.Println(p263_N1(100))
			}
			v25 = func() uint32 {
				if ok28 {
					return v25
				}
				return v25
			}()
		}
	})
}

// seed 264
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p264_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p264_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p264_N0 int64
func (n p264_N0) Get() int { return int(n) * 4 }
func (n *p264_N0) Inc(d int) { *n += p264_N0(d) }
func (n p264_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p264_N1 int64
func (n p264_N1) Get() int { return int(n) * 3 }
func (n *p264_N1) Inc(d int) { *n += p264_N1(d) }
func (n p264_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p264_Err struct { Code int; Msg string }
func (e p264_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p264_S0 struct {
	F0 map[int]string
	p264_N0
}
func (s p264_S0) Sum() int { return len(s.F0) + int(s.p264_N0) }
func (s *p264_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p264_S1 struct {
	F0 p264_S0
	F1 bool
	p264_N0
}
func (s p264_S1) Sum() int { return int(s.p264_N0) }
func (s *p264_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p264_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p264_S2 struct {
	F0 string
	F1 int16
}
func (s p264_S2) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p264_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p264_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p264_Getter interface { Get() int }
type p264_Summer interface { Sum() int }
type p264_SumSetter interface {
	p264_Summer
	Set(int)
}
func p264_f0(a0 uint32, a1 [2]uint32, a2 p264_Getter) int8 {
	var v1 p264_Getter = p264_Getter(func() *p264_N0 { v := p264_N0(1); return &v }())
	_ = v1
	v2 := (^func() int16 {
		if (0 > p264_id_int8(100)) {
			return (-32768)
		}
		return (3 - p264_id_int16((-32767)))
	}())
	_ = v2
	var v3 [1]p264_N1
	_ = v3
	return ((int8(p264_id_uint(18446744073709551614)) - (-7)) & (0 - (-p264_id_int8(3))))
}
func p264_f1() p264_S0 {
	v4 := make([]int, 1, 2)[1:1]
	_ = v4
	return p264_S0{F0: map[int]string{(-7): "\u00e9t\u00e9", 1957464205944389075: "-3", 7: "日本語"}, p264_N0: p264_N0(5)}
}
func p264_f2(a0 p264_N1) map[string]uint16 {
	var v5 map[bool]p264_S0
	_ = v5
	return map[string]uint16{"héllo": 7}
}
func p264_g0(a0 p264_S1, a1 float64) (int16, error) {
	a0.p264_N0 |= (^p264_id_p264_N0(p264_N0(5)))
	if true {
	} else {
		var v6 map[string]p264_N1 = map[string]p264_N1{"\xff\xfe": p264_N1(1)}
		_ = v6
	}
	if a0.F1 {
		return int16(0), p264_Err{3, "bad"}
	}
	return 5, nil
}
func p264_g1() (uint16, error) {
	if !true {
		panic(true)
	}
	var v7 map[int8]string = map[int8]string{(-127): "€", 74: "ab cd ef", 1: "héllo", (-128): "\u00e9t\u00e9"}
	_ = v7
	v7[(-38)] = func() string {
		if (`raw\n` > p264_id_string("€")) {
			return ("a\tb" + "hello")
		}
		return "a\tb"
	}()
	if !false {
		panic(p264_Err{6, "a"})
	}
	if false {
		v7 = map[int8]string{5: "héllo", 0: ""}
	}
	if strings.HasPrefix(`raw\n`, "a") {
		return uint16(0), p264_Err{2, "bad"}
	}
	return (+(+p264_id_uint16(1))), nil
}
func p264_id_float64(x float64) float64 { return x }
func p264_id_int(x int) int { return x }
func p264_id_int16(x int16) int16 { return x }
func p264_id_int32(x int32) int32 { return x }
func p264_id_int64(x int64) int64 { return x }
func p264_id_int8(x int8) int8 { return x }
func p264_id_p264_N0(x p264_N0) p264_N0 { return x }
func p264_id_p264_N1(x p264_N1) p264_N1 { return x }
func p264_id_string(x string) string { return x }
func p264_id_uint(x uint) uint { return x }
func p264_id_uint16(x uint16) uint16 { return x }
func p264_id_uint32(x uint32) uint32 { return x }
func p264_id_uint64(x uint64) uint64 { return x }
func p264_id_uint8(x uint8) uint8 { return x }
func p264_main() {
	p264_run("t0", func() {
		var v8 int32 = func() int32 {
			if strings.HasPrefix(fmt.Sprintf("%#v", uint16(0)), "a") {
				return func() (r rune) {
			for _, c := range fmt.Sprintf("%T", uint32(3)) {
				r += c
			}
			return
		}()
			}
			return func() int32 {
			if (16 >= p264_id_int8(1)) {
				return (2147483647 + p264_id_int32((-2147483648)))
			}
			return ((-2) - p264_id_int32(11))
		}()
		}()
		_ = v8
		var v9 p264_S2 = p264_S2{F0: `raw\n`}
		_ = v9
		v10 := [3][]float32{[]float32{0.1, 7.0}, []float32{float32(3.0), 7.0}, []float32{}}
		_ = v10
		v11 := p264_SumSetter(&p264_S0{F0: make(map[int]string), p264_N0: p264_N0((-1))})
		_ = v11
		v12 := []uint64{7, 13968645828610108047}
		_ = v12
		var any13 any = any((p264_id_uint32(100) >> 4))
		_ = any13
		var iv14 p264_Summer = p264_Summer(p264_S1{F1: true})
		_ = iv14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		v9.F1 = ((32766 + p264_id_int16(5)) * (p264_id_int16(100) >> 1))
		var wg18 sync.WaitGroup
		var mu19 sync.Mutex
		acc20 := 0
		for i := 0; i < 3; i++ {
			wg18.Add(1)
			go func(k int) {
				defer wg18.Done()
				mu19.Lock()
				acc20 += k * k
				mu19.Unlock()
			}(i)
		}
		wg18.Wait()
		fmt.Println("acc", acc20)
		res21 := make(chan string, 1)
		go func() { res21 <- func() string { v, _ := any13.(string); return v }() }()
		select {
		case v := <-res21:
			fmt.Println("select", v)
		}
		v9.F1 &= (v9.F1 >> 4)
		switch ("日本語" + ("ab cd ef" + "€")) {
		case "x\x00y":
			if false {
				var v22 int
				_ = v22
			}
			fmt.Println("case", "Go")
		case "日本語", "true":
			err16 = error(p264_Err{})
			fmt.Println("case", "x\x00y")
		case "hello":
			switch x23 := iv14.(type) {
			case error:
				fmt.Println("is error", x23)
			case *p264_S1:
				fmt.Println("is *p264_S1", x23)
			case p264_Summer:
				fmt.Println("is p264_Summer", x23)
			case *p264_S0:
				fmt.Println("is *p264_S0", x23)
			case nil:
				fmt.Println("nil", x23)
			default:
				fmt.Printf("other %T\n", x23)
			}
			fmt.Println("case", "héllo")
			fallthrough
		case "\u00e9t\u00e9":
			me24 := p264_S2.Sum
			fmt.Println("method expr", me24(v9))
			ok15 = !(18446744073709551615 != p264_id_uint64(18446744073709551615))
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
		var v25 int
		_ = v25
		fmt.Print(err16, "\n")
		var v26 map[bool][]int = map[bool][]int{true: []int{v25, v25}}
		_ = v26
		v9.Set(int(p264_id_int16((-5489))))
		fmt.Printf("%v\n", any13)
		_, _ = p264_g1()
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
	p264_run("t1", func() {
		v27 := p264_S2{F0: "true", F1: 3}
		_ = v27
		var v28 [1]p264_S2 = [1]p264_S2{}
		_ = v28
		var any29 any = any(v27)
		_ = any29
		var iv30 p264_Getter = p264_Getter(nil)
		_ = iv30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		var v33 int = (-7)
		_ = v33
		me34 := p264_S2.Sum
		fmt.Println("method expr", me34(v27))
		for c35 := 0; ; c35-- {
			if c35 <= 0 {
				break
			}
			v36 := int((func() uint32 { v, _ := any29.(uint32); return v }() - 0))
			_ = v36
			if strings.Contains(v27.F0, "l") {
				cnt38 := 0
				fn37 := func(d int) int {
					cnt38 += d
					return cnt38
				}
				a39 := fn37(1)
				a40 := fn37(-1)
				fmt.Println("closure", a39, a40, cnt38)
				v27.Set(any29.(int))
				cnt42 := 0
				fn41 := func(d int) int {
					cnt42 += d
					return cnt42
				}
				a43 := fn41(1)
				a44 := fn41(0)
				fmt.Println("closure", a43, a44, cnt42)
			}
			v28 = v28
		}
		switch strings.Repeat("日本語", 2) {
		case "12", "a":
			cnt46 := 0
			fn45 := func(d int) int {
				cnt46 += d
				return cnt46
			}
			a47 := fn45(1)
			a48 := fn45(0)
			fmt.Println("closure", a47, a48, cnt46)
			fmt.Println((^(v33 % v33)))
			fmt.Println("case", "-3")
		case "a\tb", "\u00e9t\u00e9":
			fmt.Println("case", "x\x00y")
		case "ab cd ef", "":
			fmt.Println("case", "ab cd ef")
		default:
			fmt.Println("default")
		}
		if strings.Contains("a\tb", "l") {
			panic("ab cd ef")
		}
		var v49 uint8 = 1
		_ = v49
		v27.F0 += fmt.Sprintf("%#v", func() float64 { v, _ := any29.(float64); return v }())
		v50, err51 := p264_g1()
		if err51 != nil {
			fmt.Println("error:", err51)
		}
		_ = v50
		ok31 = (func() uint64 { v, _ := any29.(uint64); return v }() != (3 ^ p264_id_uint64(5)))
		v27.Set((v33 + 9223372036854775806))
		v28 = v28
	})
	p264_run("t2", func() {
		var v52 []uint8 = append([]uint8(nil), p264_id_string("日本語")[3:][(9223372036854775807 & p264_id_int((-7)))])
		_ = v52
		var v53 bool
		_ = v53
		var v54 p264_S2 = p264_S2{F0: "\u00e9t\u00e9", F1: 7}
		_ = v54
		var any55 any = any(int8(5))
		_ = any55
		ok56 := false
		_ = ok56
		var err57 error
		_ = err57
		v54.F0 = v54.F0
		v53 = (!false && (ok56 || false))
		switch 10 {
		case (-9223372036854775807):
			fmt.Println("case", "héllo")
			fallthrough
		case 0:
			fmt.Println("case", "a\tb")
		}
		mv58 := v54.Sum
		fmt.Println("method value", mv58())
		v52 = v52[2:2]
		if (p264_N0((-2)) <= p264_id_p264_N0(p264_N0(2))) {
			panic(p264_Err{7, "x\x00y"})
		}
		v59, err60 := p264_g0(p264_S1{}, ((0.1 * p264_id_float64(-0.5)) / (1e-7 - p264_id_float64(-0.5))))
		if err60 != nil {
			fmt.Println("error:", err60)
		}
		_ = v59
		v54.F1 *= 12139
		v52 = append(v52, 254)
		fmt.Println("len/cap", len(v52), cap(v52))
		fmt.Println(v53)
		fmt.Println(p264_S0{})
		var v61 [4]int16 = [4]int16{(-32767), v59, v59}
		_ = v61
	})
	p264_run("t3", func() {
		var v62 float32 = float32(0.1)
		_ = v62
		var v63 int64 = ((-2) | (((-3407687642404273562) &^ p264_id_int64(7349735971740842857)) >> (255 * p264_id_uint8(2))))
		_ = v63
		var any64 any = any(int16(p264_id_uint16(0)))
		_ = any64
		var iv65 p264_SumSetter = p264_SumSetter(nil)
		_ = iv65
		ok66 := false
		_ = ok66
		var err67 error
		_ = err67
		_, _ = p264_g0(p264_S1{F0: p264_S0{}, F1: true}, float64(p264_id_int(9223372036854775807)))
		any64 = any((p264_id_uint8(10) << 26))
		if any64.(bool) {
			panic(p264_N0(10))
		}
		any64 = any(((-19) - p264_id_int(10)))
		var v68 p264_N0 = p264_N0(10)
		_ = v68
		L69:
		for range "日本語" {
			continue L69
		}
		if (float64(123.456) <= p264_id_float64(1e-7)) {
			panic(fmt.Errorf("wrapped: %w", p264_Err{1, "x"}))
		}
		if true {
			fmt.Println(v62)
		} else {
			fmt.Print(err67, "\n")
		}
		v70, err71 := p264_g0(p264_S1{}, ((-p264_id_float64(float64(3.0))) / (float64(0.1) - p264_id_float64(0.0))))
		if err71 != nil {
			fmt.Println("error:", err71)
		}
		_ = v70
	})
}

// seed 265
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p265_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p265_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p265_N0 string
func (n p265_N0) Get() int { return len(n) * 6 }
func (n *p265_N0) Inc(d int) { *n += p265_N0(fmt.Sprint(d)) }
func (n p265_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p265_N1 string
func (n p265_N1) Get() int { return len(n) * 9 }
func (n *p265_N1) Inc(d int) { *n += p265_N1(fmt.Sprint(d)) }
func (n p265_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p265_Err struct { Code int; Msg string }
func (e p265_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p265_S0 struct {
	F0 [2]uint16
}
func (s p265_S0) Sum() int { return len(s.F0) }
func (s *p265_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p265_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p265_S1 struct {
	F0 uint16
	p265_N1
}
func (s p265_S1) Sum() int { return int(s.F0) + len(s.p265_N1) }
func (s *p265_S1) Set(v int) { s.F0 = uint16(v) }
type p265_S2 struct {
	F0 uint8
	F1 int
	p265_N0
}
func (s p265_S2) Sum() int { return int(s.F0) + int(s.F1) + len(s.p265_N0) }
func (s *p265_S2) Set(v int) { s.F0 = uint8(v) }
type p265_Getter interface { Get() int }
type p265_Summer interface { Sum() int }
type p265_SumSetter interface {
	p265_Summer
	Set(int)
}
func p265_f0(a0 bool, a1 bool) [4]uint16 {
	return [4]uint16{3, 100}
}
func p265_g0(a0 p265_N1, a1 string, a2 p265_N1) ([2]string, error) {
	fmt.Println(func() p265_S0 {
		if strings.HasPrefix(a1, "a") {
			return p265_S0{F0: [2]uint16{100, 3}}
		}
		return p265_S0{}
	}())
	a1 += ""
	if strings.Contains(a1, "l") {
		return [2]string{}, p265_Err{7, "bad"}
	}
	return [2]string{a1}, nil
}
func p265_g1(a0 uint8, a1 int16) {
	cnt2 := 0
	fn1 := func(d int) int {
		cnt2 += d
		return cnt2
	}
	a3 := fn1(1)
	a4 := fn1(3)
	fmt.Println("closure", a3, a4, cnt2)
	switch func() string {
		if (false || false) {
			return ("hello" + "a\tb")
		}
		return string(rune(p265_id_int32((-20))))
	}() {
	case "hello", "true":
		fmt.Println("case", "héllo")
	}
	v5 := append([]int8{(-2)}, int8((0 | p265_id_uint(0))))
	_ = v5
}
func p265_id_bool(x bool) bool { return x }
func p265_id_float64(x float64) float64 { return x }
func p265_id_int(x int) int { return x }
func p265_id_int32(x int32) int32 { return x }
func p265_id_int64(x int64) int64 { return x }
func p265_id_uint(x uint) uint { return x }
func p265_id_uint16(x uint16) uint16 { return x }
func p265_id_uint32(x uint32) uint32 { return x }
func p265_id_uint8(x uint8) uint8 { return x }
func p265_main() {
	p265_run("t0", func() {
		v6 := int(func() int32 {
			if strings.Contains("Go", "l") {
				return func() (r rune) {
			for _, c := range "ab cd ef" {
				r += c
			}
			return
		}()
			}
			return func() (r rune) {
			for _, c := range "héllo" {
				r += c
			}
			return
		}()
		}())
		_ = v6
		var v7 uint64 = 11191468257208268311
		_ = v7
		v8 := map[string]int8{}
		_ = v8
		v9 := any(func() float64 {
			if (true || true) {
				return float64(p265_id_uint32(2491682315))
			}
			return float64(p265_id_uint32(0))
		}())
		_ = v9
		var any10 any = any((^p265_id_int((-1))))
		_ = any10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		var v13 p265_S1
		_ = v13
		switch (-128) {
		case (-7):
			if (v9 == any10) {
				panic(7)
			}
			if (v9 == v9) {
				panic("\xff\xfe")
			}
			fmt.Println("case", "€")
		default:
			fmt.Println("default")
		}
		if (any10 == nil) {
			panic(true)
		}
		v13.p265_N1 = func() p265_N1 { v, _ := any10.(p265_N1); return v }()
		v13.F0 -= func() uint16 {
			if ok11 {
				return (p265_id_uint16(10) << v6)
			}
			return (-p265_id_uint16(0))
		}()
		v7 = (18446744073709551614 ^ (v7 + v7))
		switch x14 := err12.(type) {
		case p265_Err:
			fmt.Println("is p265_Err", x14)
		case p265_SumSetter:
			fmt.Println("is p265_SumSetter", x14)
		case p265_Getter:
			fmt.Println("is p265_Getter")
			_ = x14
		case nil:
			fmt.Println("nil", x14)
		default:
			fmt.Printf("other %T\n", x14)
		}
		var v15 [3]uint
		_ = v15
		mv16 := v13.Sum
		fmt.Println("method value", mv16())
		v17, err18 := p265_g0(func() p265_N1 {
			if (p265_S2{F1: (-2), p265_N0: p265_N0("ab cd ef")} != p265_S2{F0: 5, F1: 3, p265_N0: p265_N0("hello")}) {
				return p265_N1("a")
			}
			return (p265_N1("-3") + p265_N1(""))
		}(), strings.Repeat(func() string { v, _ := any10.(string); return v }(), 2), p265_N1("a\tb"))
		if err18 != nil {
			fmt.Println("error:", err18)
		}
		_ = v17
	})
	p265_run("t1", func() {
		v19 := (+strings.Count(string(rune(p265_id_int32(0))), "a"))
		_ = v19
		var v20 uint8 = ((+(2 + p265_id_uint8(0))) - uint8(p265_id_int64(9223372036854775807)))
		_ = v20
		v21 := [2]int64{(-1)}
		_ = v21
		var any22 any = any(p265_S0{})
		_ = any22
		var iv23 p265_Getter = p265_Getter(p265_N0("ab cd ef"))
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		var v26 p265_S0
		_ = v26
		switch x27 := iv23.(type) {
		case p265_S2:
			fmt.Println("is p265_S2", x27)
		case *p265_N0:
			fmt.Println("is *p265_N0")
			_ = x27
		case p265_Getter:
			fmt.Println("is p265_Getter")
			_ = x27
		default:
			fmt.Printf("other %T\n", x27)
		}
		if false {
			if ok24 {
				cnt29 := 0
				fn28 := func(d int) int {
					cnt29 += d
					return cnt29
				}
				a30 := fn28(1)
				a31 := fn28(-3)
				fmt.Println("closure", a30, a31, cnt29)
				v32, err33 := p265_g0(p265_N1(("" + "x\x00y")), "a", func() p265_N1 {
					if (any22 == any22) {
						return p265_N1("hello")
					}
					return p265_N1("true")
				}())
				if err33 != nil {
					fmt.Println("error:", err33)
				}
				_ = v32
			}
			any22, any22 = any22, any22
			if (10 < (p265_id_int(100) << v20)) {
				ok24 = func() bool { v, _ := any22.(bool); return v }()
				v26 = v26
			}
		}
		v34, err35 := p265_g0(func() p265_N1 { v, _ := any22.(p265_N1); return v }(), func() string {
			if (ok24 && ok24) {
				return "12"
			}
			return fmt.Sprint(v19)
		}(), func() p265_N1 {
			if true {
				return p265_N1("12")
			}
			return p265_N1("\xff\xfe")
		}())
		if err35 != nil {
			fmt.Println("error:", err35)
		}
		_ = v34
	})
	p265_run("t2", func() {
		v36 := func() map[int]uint8 {
			if func() bool {
			if (false || false) {
				return (false == p265_id_bool(true))
			}
			return (true && false)
		}() {
				return make(map[int]uint8)
			}
			return map[int]uint8{(-9223372036854775808): 3}
		}()
		_ = v36
		var v37 map[string]int16 = map[string]int16{}
		_ = v37
		var v38 [2]int = [2]int{1637813479885365241, 100}
		_ = v38
		var any39 any = any(make(map[uint16]int64))
		_ = any39
		var iv40 p265_Summer = p265_Summer(func() p265_S0 { v, _ := any39.(p265_S0); return v }())
		_ = iv40
		ok41 := false
		_ = ok41
		var err42 error
		_ = err42
		switch (100 + ((-2) / p265_id_int(9223372036854775807))) {
		case 2:
			fmt.Println("case", "a")
		case 9223372036854775807:
			v43, err44 := p265_g0(p265_N1("héllo"), (string([]int32{(-15)}) + ("\u00e9t\u00e9" + "12")), p265_N1("true"))
			if err44 != nil {
				fmt.Println("error:", err44)
			}
			_ = v43
			fmt.Println("case", "")
		}
		for i45 := 0; i45 < 2; i45++ {
			var v46 uint32 = ((uint32(i45) * (1 - p265_id_uint32(0))) + ((-p265_id_uint32(5)) % 2))
			_ = v46
			v47 := [2]map[int]string{map[int]string{(-16): "héllo", 3: "a\tb", 5: "-3"}, map[int]string{0: `raw\n`, 100: "hello", 2: "a", (-9223372036854775807): "\u00e9t\u00e9"}}
			_ = v47
		}
		fmt.Println(v36, v38, v38)
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		var v48 uint8 = 10
		_ = v48
		v36 = v36
		if true {
			for i49 := 0; i49 < 0; i49++ {
				fmt.Println(err42, v38, i49)
				v50 := len(append([]int{}, 100))
				_ = v50
				v51 := func() int16 { v, _ := any39.(int16); return v }()
				_ = v51
			}
		} else {
			v48 ^= any39.(uint8)
		}
		cnt53 := 0
		fn52 := func(d int) int {
			cnt53 += d
			return cnt53
		}
		a54 := fn52(1)
		a55 := fn52(-3)
		fmt.Println("closure", a54, a55, cnt53)
		if (ok41 || ok41) {
			panic(fmt.Errorf("wrapped: %w", p265_Err{1, "x"}))
		}
	})
	p265_run("t3", func() {
		v56 := p265_Summer(&p265_S0{F0: [2]uint16{0, 65535}})
		_ = v56
		var v57 uint16 = 65534
		_ = v57
		var v58 int = ((-7) * p265_id_int(3))
		_ = v58
		var any59 any = any(float64(-2.25))
		_ = any59
		ok60 := false
		_ = ok60
		var err61 error
		_ = err61
		for range "héllo" {
		}
		switch x62 := any59.(type) {
		case p265_N0:
			fmt.Println("is p265_N0", x62)
		case nil:
			fmt.Println("nil", x62)
		default:
			fmt.Printf("other %T\n", x62)
		}
		fmt.Println(v57, v57, v56)
		for c63 := 0; ; c63-- {
			if c63 <= 0 {
				break
			}
			any59 = any(p265_N1("12"))
			for i64 := 0; i64 < 4; i64++ {
				if (123.456 < p265_id_float64(123.456)) {
					break 
				}
				err61 = error(p265_Err{Code: 9223372036854775806})
			}
		}
	})
}

// seed 266
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p266_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p266_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p266_N0 int64
func (n p266_N0) Get() int { return int(n) * 2 }
func (n *p266_N0) Inc(d int) { *n += p266_N0(d) }
func (n p266_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p266_Err struct { Code int; Msg string }
func (e p266_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p266_S0 struct {
	F0 bool
	F1 int16
	F2 int32
	p266_N0
}
func (s p266_S0) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p266_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p266_S1 struct {
	F0 int64
	F1 int16
	p266_N0
}
func (s p266_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.p266_N0) }
func (s *p266_S1) Set(v int) { s.F0 = int64(v) }
func (s p266_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p266_S2 struct {
	F0 int64
	F1 []uint64
	F2 int
}
func (s p266_S2) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p266_S2) Set(v int) { s.F0 = int64(v) }
func (s p266_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p266_Getter interface { Get() int }
type p266_Summer interface { Sum() int }
type p266_SumSetter interface {
	p266_Summer
	Set(int)
}
func p266_f0(a0 any, a1 p266_N0, a2 uint16) int {
	v1 := (a0.(string) + "hello")
	_ = v1
	v2 := (188 - (-uint16(p266_id_uint64(0))))
	_ = v2
	var v3 uint16
	_ = v3
	return (a1.Get() | func() int { v, _ := a0.(int); return v }())
}
func p266_f1() uint64 {
	v4 := any((p266_id_p266_N0(p266_N0(3)) << 1))
	_ = v4
	return uint64(p266_id_int8(10))
}
func p266_f2(a0 float64, a1 float32, a2 float64) int16 {
	v5 := func() []map[bool]string {
		if (a2 < (float64(1.5) * a2)) {
			return []map[bool]string{map[bool]string(nil), map[bool]string{false: `raw\n`}}
		}
		return []map[bool]string{}
	}()
	_ = v5
	v6 := ("Go" + func() string {
		if (true || true) {
			return fmt.Sprintf("%#v", uint8(1))
		}
		return "Go"
	}())
	_ = v6
	return int16(p266_id_int64(1))
}
func p266_f3(a0 [2]float32) [1]int {
	var v7 p266_N0 = p266_N0((-6960860038223665217))
	_ = v7
	v8 := (5 ^ (^(+p266_id_uint32(0))))
	_ = v8
	return [1]int{(-2)}
}
func p266_g0(a0 p266_S1, a1 []uint16) {
	a0 = func() p266_S1 {
		if (a1 != nil) {
			return a0
		}
		return p266_S1{F1: 7, p266_N0: p266_N0(100)}
	}()
	if (a1 != nil) {
		var v9 p266_N0
		_ = v9
		fmt.Println(v9, v9)
	}
	var wg11 sync.WaitGroup
	var mu12 sync.Mutex
	acc13 := 0
	for i := 0; i < 3; i++ {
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
	res14 := make(chan string, 1)
	go func() { res14 <- ("Go" + "héllo") }()
	select {
	case v := <-res14:
		fmt.Println("select", v)
	}
	a0.p266_N0 <<= 0
}
func p266_g1(a0 uint16) {
	a0 |= 0
	var v15 p266_N0 = p266_N0((-1))
	_ = v15
	switch (-10) {
	case (-7):
		fmt.Println("case", "héllo")
	}
	v16 := [3]p266_N0{v15, p266_N0((-9223372036854775807))}
	_ = v16
	switch ((3015790061014116175 * p266_id_int(9223372036854775806)) + (100 + p266_id_int(9223372036854775807))) {
	case (-10), 100:
		p266_g0(p266_S1{F0: (-1), F1: 3, p266_N0: p266_N0(5)}, []uint16{0, 2, a0})
		for i17 := 0; i17 < 4; i17++ {
			fmt.Printf("%+v %#v\n", a0, a0)
			fmt.Printf("%v %#v %b\n", v15, i17, a0)
		}
		fmt.Println("case", "12")
	case (-9223372036854775808):
		fmt.Println("case", "x\x00y")
	case 10:
		a0 = (a0 + (5 | p266_id_uint16(0)))
		fmt.Println("case", "a")
	}
}
func p266_g2(a0 int, a1 map[bool]uint64, a2 uint8) {
	a1[true] |= 0
	a0 *= a0
	var v18 int32
	_ = v18
	a1[false] ^= (0 - (p266_id_uint64(0) >> 22))
}
func p266_id_float32(x float32) float32 { return x }
func p266_id_float64(x float64) float64 { return x }
func p266_id_int(x int) int { return x }
func p266_id_int16(x int16) int16 { return x }
func p266_id_int32(x int32) int32 { return x }
func p266_id_int64(x int64) int64 { return x }
func p266_id_int8(x int8) int8 { return x }
func p266_id_p266_N0(x p266_N0) p266_N0 { return x }
func p266_id_string(x string) string { return x }
func p266_id_uint16(x uint16) uint16 { return x }
func p266_id_uint32(x uint32) uint32 { return x }
func p266_id_uint64(x uint64) uint64 { return x }
func p266_id_uint8(x uint8) uint8 { return x }
func p266_main() {
	p266_run("t0", func() {
		var v19 p266_S1 = p266_S1{F1: 7, p266_N0: p266_N0((-2))}
		_ = v19
		var v20 p266_N0
		_ = v20
		var v21 int16 = ((+p266_id_int16(5)) + (-(-p266_id_int16((-2)))))
		_ = v21
		v22 := float32((2 * ((-1) | p266_id_int8(1))))
		_ = v22
		var v23 string = strconv.Itoa(v19.Get())
		_ = v23
		var any24 any = any(v19.p266_N0)
		_ = any24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		if ((true || true) || (100 >= p266_id_uint64(0))) {
			for k27, e28 := range v23 {
				_, _ = k27, e28
				v20.Inc(int(p266_id_int64((-9223372036854775807))))
				cnt30 := 0
				fn29 := func(d int) int {
					cnt30 += d
					return cnt30
				}
				a31 := fn29(1)
				a32 := fn29(3)
				fmt.Println("closure", a31, a32, cnt30)
				v19.Set(v19.Sum())
			}
			for c33 := 3; ; c33-- {
				if c33 <= 0 {
					break
				}
				cnt35 := 0
				fn34 := func(d int) int {
					cnt35 += d
					return cnt35
				}
				a36 := fn34(1)
				a37 := fn34(-3)
				fmt.Println("closure", a36, a37, cnt35)
			}
		}
		v38 := make(map[int]error)
		_ = v38
		v21 = (2 - v19.F1)
		v20 = p266_N0((-9223372036854775807))
		switch ((-p266_id_int((-9223372036854775807))) * v19.Get()) {
		case 10, 7:
			fmt.Println(v23)
			fmt.Println("case", "hello")
		case 9223372036854775807:
			fmt.Println(v21, v20)
			fmt.Println("case", "ab cd ef")
		default:
			fmt.Println("default")
		}
	})
	p266_run("t1", func() {
		v39 := len((string([]uint8{0, 100, 2}) + string(rune(p266_id_int32(1)))))
		_ = v39
		v40 := [3]uint64{}
		_ = v40
		v41 := error(p266_Err{Code: (-1), Msg: `raw\n`})
		_ = v41
		var v42 map[bool]int16
		_ = v42
		var any43 any = any(p266_N0(1))
		_ = any43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		v41 = v41
		cnt47 := 0
		fn46 := func(d int) int {
			cnt47 += d
			return cnt47
		}
		a48 := fn46(1)
		a49 := fn46(2)
		fmt.Println("closure", a48, a49, cnt47)
		p266_g2(int(p266_id_int64(9223372036854775807)), map[bool]uint64{true: 7, false: 5}, 255)
		fmt.Println(p266_S0{F0: false, F2: 2147483647, p266_N0: p266_N0(100)})
		switch func() int {
			if (`raw\n` != p266_id_string("12")) {
				return 1
			}
			return (v39 << 3)
		}() {
		case 13:
			fmt.Print(any43, "\n")
			fmt.Println(p266_S0{F0: true, p266_N0: p266_N0(9223372036854775807)})
			fmt.Println("case", "Go")
		}
	})
	p266_run("t2", func() {
		var v50 int = 0
		_ = v50
		var v51 p266_Getter
		_ = v51
		var v52 p266_N0 = func() p266_N0 {
			if (v51 == nil) {
				return p266_N0(5)
			}
			return p266_N0((-2))
		}()
		_ = v52
		var v53 p266_S2
		_ = v53
		var any54 any = any([3]float32{123.456, float32(0.1), 0.0})
		_ = any54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		if (any54 == any(v52)) {
			cnt58 := 0
			fn57 := func(d int) int {
				cnt58 += d
				return cnt58
			}
			a59 := fn57(1)
			a60 := fn57(-2)
			fmt.Println("closure", a59, a60, cnt58)
			v51 = p266_Getter((v52 &^ v52))
			v61 := string([]int32{(-140141266), (-2147483647), (-2147483647)})
			_ = v61
		} else {
			switch x62 := v51.(type) {
			case p266_S0:
				fmt.Println("is p266_S0", x62)
			case p266_N0:
				fmt.Println("is p266_N0", x62)
			case p266_S1:
				fmt.Println("is p266_S1", x62)
			default:
				fmt.Printf("other %T\n", x62)
			}
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		}
		v52++
		v63 := ((any54.(uint8) >> (255 & p266_id_uint8(3))) << 64)
		_ = v63
		L64:
		for c65 := 1; ; c65-- {
			if c65 <= 0 {
				break
			}
			v66 := func() float32 { v, _ := any54.(float32); return v }()
			_ = v66
			v67 := p266_S0{}
			_ = v67
			cnt69 := 0
			fn68 := func(d int) int {
				cnt69 += d
				return cnt69
			}
			a70 := fn68(1)
			a71 := fn68(1)
			fmt.Println("closure", a70, a71, cnt69)
			if true {
				continue L64
			}
		}
	})
	p266_run("t3", func() {
		var v72 float32
		_ = v72
		v73 := error(p266_Err{Code: 1, Msg: "-3"})
		_ = v73
		var v74 p266_N0
		_ = v74
		var v75 []bool = append(make([]bool, 4, 4), (v73 != nil))
		_ = v75
		v76 := func() [1][4]string {
			if (v73 == nil) {
				return [1][4]string{}
			}
			return [1][4]string{[4]string{`raw\n`, "true"}}
		}()
		_ = v76
		var any77 any = any((-p266_id_float64(3.0)))
		_ = any77
		var iv78 p266_SumSetter = p266_SumSetter(nil)
		_ = iv78
		ok79 := false
		_ = ok79
		var err80 error
		_ = err80
		if (v73 != nil) {
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			fmt.Println(any77)
		}
		cnt82 := 0
		fn81 := func(d int) int {
			cnt82 += d
			return cnt82
		}
		a83 := fn81(1)
		a84 := fn81(2)
		fmt.Println("closure", a83, a84, cnt82)
		switch x85 := err80.(type) {
		case p266_Err:
			fmt.Println("is p266_Err", x85)
		case p266_SumSetter:
			fmt.Println("is p266_SumSetter", x85)
		case nil:
			fmt.Println("nil", x85)
		default:
			fmt.Printf("other %T\n", x85)
		}
		switch x86 := any77.(type) {
		case *p266_S0:
			fmt.Println("is *p266_S0", x86)
		case *p266_S1:
			fmt.Println("is *p266_S1", x86)
		case []int:
			fmt.Println("is []int", x86)
		default:
			fmt.Printf("other %T\n", x86)
		}
		v75 = []bool{false, false}
		v73 = error(p266_Err{Msg: "12"})
		cnt88 := 0
		fn87 := func(d int) int {
			cnt88 += d
			return cnt88
		}
		a89 := fn87(1)
		a90 := fn87(3)
		fmt.Println("closure", a89, a90, cnt88)
		mv91 := v74.Get
		fmt.Println("method value", mv91())
		v74 = v74
		v75 = append(v75, v75[p266_id_int(1)])
		fmt.Println("len/cap", len(v75), cap(v75))
	})
}

// seed 267
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p267_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p267_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p267_N0 int
func (n p267_N0) Get() int { return int(n) * 8 }
func (n *p267_N0) Inc(d int) { *n += p267_N0(d) }
func (n p267_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p267_Err struct { Code int; Msg string }
func (e p267_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p267_S0 struct {
	F0 float64
	p267_N0
}
func (s p267_S0) Sum() int { return int(s.p267_N0) }
func (s *p267_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p267_S1 struct {
	F0 p267_S0
	p267_S0
}
func (s p267_S1) Sum() int { return 0 }
func (s *p267_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p267_S2 struct {
	F0 string
	F1 map[uint16]uint16
}
func (s p267_S2) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p267_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p267_Getter interface { Get() int }
type p267_Summer interface { Sum() int }
type p267_SumSetter interface {
	p267_Summer
	Set(int)
}
func p267_f0(a0 int, a1 string, a2 int) []string {
	var v1 p267_N0
	_ = v1
	v2 := [1]map[uint16]bool{}
	_ = v2
	var v3 map[string][2]uint16
	_ = v3
	return []string{a1}
}
func p267_f1() [3]int16 {
	var v4 []p267_N0 = []p267_N0{p267_N0(5), p267_N0(9223372036854775807), p267_N0(7520119639578528068)}
	_ = v4
	v5 := p267_S2{F0: "true", F1: map[uint16]uint16{7: 65534, 0: 100}}
	_ = v5
	return [3]int16{(-4988), 2}
}
func p267_f2() uint8 {
	var v6 int32 = (-func() int32 {
		if strings.HasPrefix("x\x00y", "a") {
			return 3
		}
		return func() (r rune) {
		for _, c := range "-3" {
			r += c
		}
		return
	}()
	}())
	_ = v6
	var v7 p267_S1 = p267_S1{F0: p267_S0{F0: float64(1e-7), p267_N0: p267_N0(9223372036854775807)}, p267_S0: p267_S0{F0: 1e10, p267_N0: p267_N0(9223372036854775807)}}
	_ = v7
	var v8 p267_S1 = p267_S1{F0: p267_S0{}, p267_S0: p267_S0{}}
	_ = v8
	return uint8((v7.Sum() &^ 9223372036854775807))
}
func p267_g0(a0 int32, a1 int8) (p267_S0, error) {
	a0 ^= 3
	a1++
	if strings.HasPrefix("Go", "a") {
		return p267_S0{}, p267_Err{1, "bad"}
	}
	return func() p267_S0 {
	if (0.1 <= p267_id_float64(-2.25)) {
		return p267_S0{F0: float64(1e-7), p267_N0: p267_N0((-9223372036854775808))}
	}
	return p267_S0{p267_N0: p267_N0((-9223372036854775808))}
}(), nil
}
func p267_id_float64(x float64) float64 { return x }
func p267_id_int(x int) int { return x }
func p267_id_int16(x int16) int16 { return x }
func p267_id_int64(x int64) int64 { return x }
func p267_id_int8(x int8) int8 { return x }
func p267_id_p267_N0(x p267_N0) p267_N0 { return x }
func p267_id_string(x string) string { return x }
func p267_id_uint(x uint) uint { return x }
func p267_id_uint16(x uint16) uint16 { return x }
func p267_id_uint32(x uint32) uint32 { return x }
func p267_id_uint64(x uint64) uint64 { return x }
func p267_main() {
	p267_run("t0", func() {
		var v9 bool = true
		_ = v9
		v10 := map[string]int8{}
		_ = v10
		v11 := any(map[string]string{})
		_ = v11
		v12 := (1 % (1 - (-p267_id_int16(7))))
		_ = v12
		var any13 any = any([]uint8{}[1:1])
		_ = any13
		var iv14 p267_SumSetter = p267_SumSetter(&p267_S2{F1: map[uint16]uint16{14999: 65534, 1: 1, 0: 3, 65534: 7}})
		_ = iv14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		switch string([]int32(nil)[1:2]) {
		case "\u00e9t\u00e9", "-3":
			fmt.Println("case", "\u00e9t\u00e9")
		case "日本語":
			fmt.Println("case", "true")
			fallthrough
		default:
			fmt.Println("default")
		}
		var v17 [3]p267_S2 = [3]p267_S2{p267_S2{F0: "\u00e9t\u00e9", F1: map[uint16]uint16{65535: 18, 1: 0, 10: 3, 2: 2}}}
		_ = v17
		ch18 := make(chan string)
		go func() {
			defer close(ch18)
			for i := 0; i < 2; i++ {
				ch18 <- ("-3" + "€")
			}
		}()
		for x19 := range ch18 {
			fmt.Println("recv", x19)
		}
		v20 := map[bool]float64{true: 3.0, false: 7.0}
		_ = v20
		var v21 uint16 = func() uint16 {
			if strings.HasPrefix(func() string { v, _ := v11.(string); return v }(), "a") {
				return (65535 ^ uint16(p267_id_uint16(18073)))
			}
			return 65534
		}()
		_ = v21
		iv14.Set((9223372036854775806 * p267_id_int(7)))
		fmt.Println("sum", iv14.Sum())
		err16 = err16
		for i22 := 0; i22 < 3; i22++ {
			fmt.Println(v17)
		}
		fmt.Print(v10, "\n")
		if true {
			switch x23 := iv14.(type) {
			case *p267_S2:
				fmt.Println("is *p267_S2", x23)
			case nil:
				fmt.Println("nil", x23)
			default:
				fmt.Printf("other %T\n", x23)
			}
			if ((p267_id_int((-7)) << 1) < ((-2) - p267_id_int((-13)))) {
				fmt.Printf("%v %+v %T\n", v20, v17, v11)
				if func() bool { v, _ := any13.(bool); return v }() {
					panic(8)
				}
			}
			if (true && (v9 || ok15)) {
				v10["日本語"] = ((3 ^ p267_id_int8((-2))) | int8(p267_id_uint32(336414932)))
				defer fmt.Println("deferred arg", any13)
				defer func() {
					fmt.Println("deferred closure", any13)
				}()
				iv14.Set((-2))
				fmt.Println("sum", iv14.Sum())
			} else {
				iv14.Set(((-9223372036854775808) | p267_id_int(0)))
				fmt.Println("sum", iv14.Sum())
			}
		} else {
			_, _ = p267_g0(func() (r rune) {
				for _, c := range func() string { v, _ := any13.(string); return v }() {
					r += c
				}
				return
			}(), (-128))
		}
	})
	p267_run("t1", func() {
		var v24 [2]float64 = [2]float64{0.1}
		_ = v24
		var v25 int64
		_ = v25
		var v26 uint = func() uint {
			if (strings.Contains(`raw\n`, "l") && strings.HasPrefix("\u00e9t\u00e9", "a")) {
				return (7 ^ p267_id_uint(7))
			}
			return 1
		}()
		_ = v26
		v27 := ((+p267_id_p267_N0(p267_N0((-9223372036854775808)))) - p267_N0(p267_id_uint32(10)))
		_ = v27
		v28 := func() [4]uint8 {
			if func() bool {
			if (p267_N0(0) != p267_id_p267_N0(p267_N0(2))) {
				return !false
			}
			return !false
		}() {
				return [4]uint8{254}
			}
			return func() [4]uint8 {
			if (true && false) {
				return [4]uint8{0, 0, 0}
			}
			return [4]uint8{}
		}()
		}()
		_ = v28
		var any29 any = any(map[int8]float64{})
		_ = any29
		var iv30 p267_Summer = p267_Summer(p267_S2{F0: "-3", F1: map[uint16]uint16{3: 2, 5: 59196, 65535: 0}})
		_ = iv30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		fmt.Printf("%T %+v %+v\n", ok31, v28, v24)
		v27, v27 = v27, v27
		if ((true && ok31) || (any29 == any(ok31))) {
			err32, err32 = err32, err32
			v28 = any29.([4]uint8)
			fmt.Printf("%o %T %T\n", v26, v24, any29)
		} else {
			iv30 = p267_Summer(p267_S0{F0: 0.1, p267_N0: p267_N0(9223372036854775807)})
		}
		_, _ = p267_g0(int32((7 ^ p267_id_uint64(0))), (func() int8 { v, _ := any29.(int8); return v }() + int8(p267_id_uint64(2106963323479221478))))
	})
	p267_run("t2", func() {
		var v33 int
		_ = v33
		var v34 uint16
		_ = v34
		var v35 uint32 = 3
		_ = v35
		var any36 any = any([2]int{v33, v33})
		_ = any36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		defer fmt.Println("deferred arg", v35)
		defer func() {
			fmt.Println("deferred closure", v35)
		}()
		var v39 [4]p267_S2 = [4]p267_S2{p267_S2{}, p267_S2{F0: "a\tb", F1: map[uint16]uint16{13: 2, 100: 100, 3: 65534, 65534: 2}}}
		_ = v39
		if any36.(bool) {
			panic(fmt.Errorf("wrapped: %w", p267_Err{1, "x"}))
		}
		fmt.Println(v34, v34)
		err38 = func() error {
			if ("\u00e9t\u00e9" < p267_id_string("true")) {
				return func() error { v, _ := any36.(error); return v }()
			}
			return error(p267_Err{Code: (-9223372036854775808), Msg: "€"})
		}()
		fmt.Printf("%v\n", v39)
		v40 := map[string]int{}
		_ = v40
	})
}

// seed 268
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p268_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p268_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p268_N0 int
func (n p268_N0) Get() int { return int(n) * 7 }
func (n *p268_N0) Inc(d int) { *n += p268_N0(d) }
func (n p268_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p268_N1 int
func (n p268_N1) Get() int { return int(n) * 3 }
func (n *p268_N1) Inc(d int) { *n += p268_N1(d) }
func (n p268_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p268_Err struct { Code int; Msg string }
func (e p268_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p268_S0 struct {
	F0 int
	F1 [2]uint8
	p268_N1
}
func (s p268_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.p268_N1) }
func (s *p268_S0) Set(v int) { s.F0 = int(v) }
func (s p268_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p268_S1 struct {
	F0 int32
	F1 map[string]int
	p268_N1
}
func (s p268_S1) Sum() int { return int(s.F0) + len(s.F1) + int(s.p268_N1) }
func (s *p268_S1) Set(v int) { s.F0 = int32(v) }
type p268_S2 struct {
	F0 bool
	p268_N1
}
func (s p268_S2) Sum() int { return int(s.p268_N1) }
func (s *p268_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p268_S3 struct {
	F0 [2]int32
	F1 bool
	F2 float32
	*p268_S2
}
func (s p268_S3) Sum() int { return len(s.F0) }
func (s *p268_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p268_Getter interface { Get() int }
type p268_Summer interface { Sum() int }
type p268_SumSetter interface {
	p268_Summer
	Set(int)
}
func p268_f0(a0 [3]uint16, a1 p268_S1, a2 uint8) uint32 {
	var v1 int = ((((-3) &^ p268_id_int((-2))) | 0) | 0)
	_ = v1
	return ((-(3 * p268_id_uint32(4294967294))) - 0)
}
func p268_f1(a0 int16) uint16 {
	return 0
}
func p268_g0(a0 float64) (float64, error) {
	for range "\xff\xfe" {
	}
	switch "Go" {
	case "ab cd ef":
		v2 := [1]p268_N0{p268_N0((-1))}
		_ = v2
		fmt.Println("case", "-3")
	case "€", "":
		fmt.Println("case", "hello")
		fallthrough
	case "a\tb", "\xff\xfe":
		fmt.Println("case", "Go")
	}
	a0 += ((-a0) / float64(1e-7))
	switch 3 {
	case 5, 126:
		if func() bool {
			if (false || false) {
				return (false && false)
			}
			return (a0 < -2.25)
		}() {
			var v3 p268_Summer = p268_Summer(p268_S0{F0: 3, F1: [2]uint8{5, 10}, p268_N1: p268_N1((-9223372036854775808))})
			_ = v3
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Println("case", `raw\n`)
	case (-7):
		fmt.Println(a0)
		fmt.Println("case", "\xff\xfe")
		fallthrough
	default:
		fmt.Println("default")
	}
	if false {
		return float64(0), p268_Err{9, "bad"}
	}
	return (float64(a0) - (a0 - 3.0)), nil
}
func p268_g1(a0 p268_S0, a1 p268_S3, a2 map[uint16]int16) {
	var v4 p268_S3 = a1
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
}
func p268_id_float64(x float64) float64 { return x }
func p268_id_int(x int) int { return x }
func p268_id_int32(x int32) int32 { return x }
func p268_id_int64(x int64) int64 { return x }
func p268_id_int8(x int8) int8 { return x }
func p268_id_p268_N0(x p268_N0) p268_N0 { return x }
func p268_id_p268_N1(x p268_N1) p268_N1 { return x }
func p268_id_string(x string) string { return x }
func p268_id_uint(x uint) uint { return x }
func p268_id_uint16(x uint16) uint16 { return x }
func p268_id_uint32(x uint32) uint32 { return x }
func p268_id_uint64(x uint64) uint64 { return x }
func p268_id_uint8(x uint8) uint8 { return x }
func p268_main() {
	p268_run("t0", func() {
		v9 := float32((float32(p268_id_float64(float64(3.0))) - float32(7.0)))
		_ = v9
		var v10 int64 = (((5 * p268_id_int64((-9223372036854775808))) - (^p268_id_int64(100))) | (100 - ((-9223372036854775808) & p268_id_int64((-9166260638891583798)))))
		_ = v10
		var v11 p268_S0 = p268_S0{F0: 5, F1: [2]uint8{0}}
		_ = v11
		v12 := map[bool]int{false: 100, true: 10}
		_ = v12
		var any13 any = any(map[bool]uint16(nil))
		_ = any13
		var iv14 p268_SumSetter = p268_SumSetter(&p268_S1{F1: make(map[string]int), p268_N1: p268_N1(7)})
		_ = iv14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		fmt.Printf("%v\n", err16)
		v11.p268_N1 >>= 8
		v17, err18 := p268_g0((-p268_id_float64(123.456)))
		if err18 != nil {
			fmt.Println("error:", err18)
		}
		_ = v17
		v11.p268_N1++
		err16 = func() error {
			if (p268_S2{} == p268_S2{F0: true, p268_N1: p268_N1((-2))}) {
				return error(p268_Err{Code: 10, Msg: "x\x00y"})
			}
			return any13.(error)
		}()
		var v19 string = "a\tb"
		_ = v19
		var v20 uint32
		_ = v20
		fmt.Println(v17, v19)
		err18 = func() error { v, _ := any13.(error); return v }()
		v21, err22 := p268_g0(v17)
		if err22 != nil {
			fmt.Println("error:", err22)
		}
		_ = v21
		var v23 uint
		_ = v23
	})
	p268_run("t1", func() {
		var v24 int = (((p268_id_int(9223372036854775806) >> 8) * int(p268_id_uint8(0))) & (-2))
		_ = v24
		v25 := func() p268_N1 {
			if strings.Contains(strings.Join(strings.Fields("x\x00y"), ","), "l") {
				return p268_N1((-9223372036854775807))
			}
			return p268_N1(9223372036854775807)
		}()
		_ = v25
		var any26 any = any(p268_f0([3]uint16{}, p268_S1{F0: 0, F1: map[string]int{"-3": 100}, p268_N1: p268_N1(0)}, 0))
		_ = any26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		L29:
		for i30 := 0; i30 < 1; i30++ {
			v31, err32 := p268_g0(func() float64 {
				if (false && ok27) {
					return (float64(-0.5) + p268_id_float64(123.456))
				}
				return func() float64 { v, _ := any26.(float64); return v }()
			}())
			if err32 != nil {
				fmt.Println("error:", err32)
			}
			_ = v31
			v25, v25 = v25, v25
			if func() bool { v, _ := any26.(bool); return v }() {
				break L29
			}
			for c33 := 1; ; c33-- {
				if c33 <= 0 {
					break
				}
				any26 = any([2]float32{})
				ok27 = true
			}
			if true {
				continue L29
			}
		}
		v34, err35 := p268_g0(1e-7)
		if err35 != nil {
			fmt.Println("error:", err35)
		}
		_ = v34
		switch (-7) {
		case (-127), (-7):
			v25.Inc((v24 - v24))
			cnt37 := 0
			fn36 := func(d int) int {
				cnt37 += d
				return cnt37
			}
			a38 := fn36(1)
			a39 := fn36(0)
			fmt.Println("closure", a38, a39, cnt37)
			fmt.Println("case", "€")
		default:
			fmt.Println("default")
		}
		v40 := strings.Repeat(fmt.Sprintf("%#v", make(map[bool]int8)), 2)
		_ = v40
		switch x41 := err28.(type) {
		case p268_Getter:
			fmt.Println("is p268_Getter")
			_ = x41
		default:
			fmt.Printf("other %T\n", x41)
		}
		v25.Inc((^v24))
		var wg43 sync.WaitGroup
		var mu44 sync.Mutex
		acc45 := 0
		for i := 0; i < 3; i++ {
			wg43.Add(1)
			go func(k int) {
				defer wg43.Done()
				mu44.Lock()
				acc45 += k * k
				mu44.Unlock()
			}(i)
		}
		wg43.Wait()
		fmt.Println("acc", acc45)
	})
	p268_run("t2", func() {
		v46 := [1]int32{}
		_ = v46
		v47 := map[int8]map[int]string{(-128): map[int]string{0: "true", (-7): "true", 7: "true", 100: "héllo"}, (-1): map[int]string{9223372036854775806: "€"}}
		_ = v47
		v48 := map[string]int16(nil)
		_ = v48
		var v49 [4]uint16 = [4]uint16{10, 0, 7}
		_ = v49
		var v50 p268_N0
		_ = v50
		var any51 any = any((5 & p268_id_uint32(3)))
		_ = any51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		v54, err55 := p268_g0(float64(-2.25))
		if err55 != nil {
			fmt.Println("error:", err55)
		}
		_ = v54
		switch x56 := err53.(type) {
		case p268_Getter:
			fmt.Println("is p268_Getter")
			_ = x56
		case p268_Err:
			fmt.Println("is p268_Err", x56)
		case error:
			fmt.Println("is error", x56)
		default:
			fmt.Printf("other %T\n", x56)
		}
		L57:
		for c58 := 3; ; c58-- {
			if c58 <= 0 {
				break
			}
			if ok52 {
				panic("12")
			}
			v59 := (+int16((-p268_id_uint(10))))
			_ = v59
			v47[0] = map[int]string{7: "héllo"}
			if (any51.(p268_S3) != p268_S3{F2: 123.456, p268_S2: &p268_S2{}}) {
				me60 := p268_N0.Get
				fmt.Println("method expr", me60(v50))
				me61 := p268_N0.Get
				fmt.Println("method expr", me61(v50))
				v62, ok63 := v48["-3"]
				fmt.Println("comma-ok", ok63)
				_ = v62
			}
			if false {
				continue L57
			}
		}
		if (p268_S0{F0: (-2900482925307187311), F1: [2]uint8{10}} == p268_S0{F1: [2]uint8{0, 1}, p268_N1: p268_N1(0)}) {
			panic(true)
		}
		mv64 := v50.Get
		fmt.Println("method value", mv64())
		var v65 [4]uint64 = any51.([4]uint64)
		_ = v65
		switch "" {
		case "12", "Go":
			v65 = v65
			fmt.Println("case", "ab cd ef")
		case "":
			keys66 := make([]string, 0, len(v48))
			for k := range v48 {
				keys66 = append(keys66, k)
			}
			sort.Strings(keys66)
			for _, k := range keys66 {
				fmt.Println(k, v48[k])
			}
			fmt.Println("case", "12")
		case "a":
			var v67 float64
			_ = v67
			fmt.Println("case", "日本語")
		case "héllo":
			v47[(-1)], v47[15] = v47[15], v47[(-1)]
			fmt.Println("case", "a\tb")
		}
		v68 := make(map[int]uint)
		_ = v68
		if ((ok52 || false) || any51.(bool)) {
			fmt.Println(v46, err55, v65)
		} else {
			fmt.Printf("%+v\n", v68)
			keys69 := make([]string, 0, len(v48))
			for k := range v48 {
				keys69 = append(keys69, k)
			}
			sort.Strings(keys69)
			for _, k := range keys69 {
				fmt.Println(k, v48[k])
			}
		}
		var wg71 sync.WaitGroup
		var mu72 sync.Mutex
		acc73 := 0
		for i := 0; i < 5; i++ {
			wg71.Add(1)
			go func(k int) {
				defer wg71.Done()
				mu72.Lock()
				acc73 += k * k
				mu72.Unlock()
			}(i)
		}
		wg71.Wait()
		fmt.Println("acc", acc73)
	})
	p268_run("t3", func() {
		var v74 string = "x\x00y"
		_ = v74
		v75 := (float64(uint32(p268_id_uint8(3))) + 123.456)
		_ = v75
		var v76 [1]int = [1]int{}
		_ = v76
		var any77 any = any(map[string]float64(nil))
		_ = any77
		ok78 := false
		_ = ok78
		var err79 error
		_ = err79
		var v80 int = (+(1 * p268_id_int(3)))
		_ = v80
		var v81 p268_N1 = p268_N1((-1))
		_ = v81
		v82, err83 := p268_g0(((v75 / 1) - (v75 + v75)))
		if err83 != nil {
			fmt.Println("error:", err83)
		}
		_ = v82
		v81.Inc((+v80))
		v84 := any77.(float64)
		_ = v84
		v74 = v74
		v76, v76 = v76, v76
		var v85 int = 10
		_ = v85
		var v86 p268_S2 = p268_S2{F0: false, p268_N1: p268_N1(100)}
		_ = v86
		cnt88 := 0
		fn87 := func(d int) int {
			cnt88 += d
			return cnt88
		}
		a89 := fn87(1)
		a90 := fn87(1)
		fmt.Println("closure", a89, a90, cnt88)
		fmt.Printf("%+v %T %+v\n", err83, ok78, any77)
	})
	p268_run("t4", func() {
		var v91 p268_N0 = p268_N0((-2))
		_ = v91
		v92 := [1]uint{10}
		_ = v92
		var v93 int8 = (+p268_id_int8(3))
		_ = v93
		v94 := v91
		_ = v94
		var v95 [][1]uint = func() [][1]uint {
			if (p268_S0{F1: [2]uint8{255, 255}, p268_N1: p268_N1((-7))} != p268_S0{F1: [2]uint8{0, 254}, p268_N1: p268_N1(2)}) {
				return [][1]uint{[1]uint{}, [1]uint{}, v92}
			}
			return [][1]uint(nil)
		}()
		_ = v95
		var any96 any = any((7 * p268_id_int(2)))
		_ = any96
		var iv97 p268_SumSetter = p268_SumSetter(&p268_S1{})
		_ = iv97
		ok98 := false
		_ = ok98
		var err99 error
		_ = err99
		var wg101 sync.WaitGroup
		var mu102 sync.Mutex
		acc103 := 0
		for i := 0; i < 1; i++ {
			wg101.Add(1)
			go func(k int) {
				defer wg101.Done()
				mu102.Lock()
				acc103 += k * k
				mu102.Unlock()
			}(i)
		}
		wg101.Wait()
		fmt.Println("acc", acc103)
		cnt105 := 0
		fn104 := func(d int) int {
			cnt105 += d
			return cnt105
		}
		a106 := fn104(1)
		a107 := fn104(0)
		fmt.Println("closure", a106, a107, cnt105)
		var wg109 sync.WaitGroup
		var mu110 sync.Mutex
		acc111 := 0
		for i := 0; i < 5; i++ {
			wg109.Add(1)
			go func(k int) {
				defer wg109.Done()
				mu110.Lock()
				acc111 += k * k
				mu110.Unlock()
			}(i)
		}
		wg109.Wait()
		fmt.Println("acc", acc111)
		if strings.Contains("ab cd ef", "l") {
			panic(errors.New("-3"))
		}
		for k112, e113 := range v92 {
			_, _ = k112, e113
			v114 := any96.(error)
			_ = v114
			v115 := [2]p268_N1{}
			_ = v115
			cnt117 := 0
			fn116 := func(d int) int {
				cnt117 += d
				return cnt117
			}
			a118 := fn116(1)
			a119 := fn116(2)
			fmt.Println("closure", a118, a119, cnt117)
		}
		if (float64(0.1) > p268_id_float64(3.0)) {
			v120 := (((^p268_id_int32(10)) - func() (r rune) {
				for _, c := range "" {
					r += c
				}
				return
			}()) - 0)
			_ = v120
		} else {
			L121:
			for k122, e123 := range v92 {
				_, _ = k122, e123
				v93, v93 = v93, v93
				v92 = [1]uint{}
				me124 := p268_N0.Get
				fmt.Println("method expr", me124(v91))
				v125, err126 := p268_g0(any96.(float64))
				if err126 != nil {
					fmt.Println("error:", err126)
				}
				_ = v125
				if false {
					continue L121
				}
			}
		}
		var v127 uint16 = 2
		_ = v127
		v92 = v92
		sub128 := v95[0:1:3]
		fmt.Println("sub", len(sub128), cap(sub128))
		_ = sub128
		if (any96 == any96) {
			panic(p268_N1((-9223372036854775807)))
		}
	})
}

// seed 269
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p269_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p269_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p269_N0 int
func (n p269_N0) Get() int { return int(n) * 2 }
func (n *p269_N0) Inc(d int) { *n += p269_N0(d) }
func (n p269_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p269_Err struct { Code int; Msg string }
func (e p269_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p269_S0 struct {
	F0 uint8
	F1 float32
}
func (s p269_S0) Sum() int { return int(s.F0) }
func (s *p269_S0) Set(v int) { s.F0 = uint8(v) }
type p269_S1 struct {
	F0 string
	F1 int
	F2 [4]int32
}
func (s p269_S1) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p269_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p269_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p269_S2 struct {
	F0 [2]int16
	F1 map[uint16]string
}
func (s p269_S2) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p269_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p269_S3 struct {
	F0 int16
}
func (s p269_S3) Sum() int { return int(s.F0) }
func (s *p269_S3) Set(v int) { s.F0 = int16(v) }
func (s p269_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p269_Getter interface { Get() int }
type p269_Summer interface { Sum() int }
type p269_SumSetter interface {
	p269_Summer
	Set(int)
}
func p269_f0(a0 uint, a1 uint8) p269_S2 {
	return p269_S2{F0: [2]int16{(-2)}, F1: map[uint16]string{0: "héllo", 1: "12"}}
}
func p269_f1(a0 float32, a1 p269_N0) []int16 {
	v1 := func() float64 {
		if false {
			return float64(float32(p269_id_uint32(1)))
		}
		return float64((3 - p269_id_int64(5)))
	}()
	_ = v1
	var v2 uint64 = 2
	_ = v2
	v3 := (((5 * p269_id_int((-2))) - (14 - p269_id_int(100))) * func() int {
		if (a1 <= a1) {
			return a1.Get()
		}
		return (p269_id_int(8470494068192068382) >> 66)
	}())
	_ = v3
	return make([]int16, 1, 3)
}
func p269_g0() (int, error) {
	if strings.HasPrefix("-3", "a") {
		return int(0), p269_Err{6, "bad"}
	}
	return ((9223372036854775806 * p269_id_int(100)) * 0), nil
}
func p269_g1(a0 [2]int) {
	a0 = func() [2]int {
		if true {
			return a0
		}
		return a0
	}()
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(-2)
	fmt.Println("closure", a6, a7, cnt5)
}
func p269_g2(a0 uint32, a1 bool) ([2]float32, error) {
	a0 >>= 2
	fmt.Println([]int8{})
	v8 := func() bool {
		if false {
			return ((7 | p269_id_uint64(0)) != (+p269_id_uint64(3)))
		}
		return func() bool {
		if (p269_N0(8098401286821320115) == p269_id_p269_N0(p269_N0(10))) {
			return (2 > p269_id_int((-3756907155537078812)))
		}
		return false
	}()
	}()
	_ = v8
	fmt.Println(a1, a1)
	if (a1 || a1) {
		return [2]float32{}, p269_Err{9, "bad"}
	}
	return [2]float32{}, nil
}
func p269_id_float64(x float64) float64 { return x }
func p269_id_int(x int) int { return x }
func p269_id_int16(x int16) int16 { return x }
func p269_id_int32(x int32) int32 { return x }
func p269_id_int64(x int64) int64 { return x }
func p269_id_p269_N0(x p269_N0) p269_N0 { return x }
func p269_id_string(x string) string { return x }
func p269_id_uint(x uint) uint { return x }
func p269_id_uint32(x uint32) uint32 { return x }
func p269_id_uint64(x uint64) uint64 { return x }
func p269_main() {
	p269_run("t0", func() {
		var v9 uint = ((^(0 + p269_id_uint(100))) | 0)
		_ = v9
		var v10 p269_Summer
		_ = v10
		var any11 any = any((float64(0.1) - p269_id_float64(1.5)))
		_ = any11
		var iv12 p269_Summer = p269_Summer(&p269_S2{F1: map[uint16]string{65535: `raw\n`}})
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		fmt.Println(any11.(int64))
		defer fmt.Println("deferred arg", ok13)
		defer func() {
			fmt.Println("deferred closure", ok13)
		}()
		var v15 p269_N0
		_ = v15
		for c16 := 1; ; c16-- {
			if c16 <= 0 {
				break
			}
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			if func() bool {
				if (ok13 && true) {
					return true
				}
				return false
			}() {
				v9 &= 5
				v15.Inc((c16 - c16))
			}
		}
		fmt.Println(ok13, v15)
		switch int(p269_id_uint(5)) {
		case 5, 9223372036854775807:
			err14 = error(nil)
			mv17 := v15.Get
			fmt.Println("method value", mv17())
			fmt.Println("case", "a")
		case 10, (-7):
			mv18 := v15.Get
			fmt.Println("method value", mv18())
			any11 = any(p269_S2{})
			fmt.Println("case", "hello")
		case 0:
			var v19 int
			_ = v19
			for c20 := 0; ; c20-- {
				if c20 <= 0 {
					break
				}
				cnt22 := 0
				fn21 := func(d int) int {
					cnt22 += d
					return cnt22
				}
				a23 := fn21(1)
				a24 := fn21(-2)
				fmt.Println("closure", a23, a24, cnt22)
				v25, err26 := p269_g0()
				if err26 != nil {
					fmt.Println("error:", err26)
				}
				_ = v25
			}
			fmt.Println("case", `raw\n`)
		}
		v27 := (int(p269_id_int16(3)) &^ int(p269_id_int32((-2147483648))))
		_ = v27
	})
	p269_run("t1", func() {
		v28 := func() [4]float32 {
			if true {
				return [4]float32{1e-7}
			}
			return [4]float32{1.5, float32(1e10), 0.1}
		}()
		_ = v28
		v29 := ("true" + fmt.Sprintf("%#v", []int32{2, (-7), 5, (-2)}))
		_ = v29
		v30 := func() string {
			if strings.HasPrefix(fmt.Sprintf("%T", map[string]uint8{`raw\n`: 1, "héllo": 0}), "a") {
				return "12"
			}
			return strconv.Itoa((9223372036854775807 - p269_id_int(1)))
		}()
		_ = v30
		var any31 any = any((1 | p269_id_uint64(0)))
		_ = any31
		var iv32 p269_Getter = p269_Getter(p269_N0(100))
		_ = iv32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		v35, err36 := p269_g2(2, (0.1 > p269_id_float64(float64(1e10))))
		if err36 != nil {
			fmt.Println("error:", err36)
		}
		_ = v35
		fmt.Println(int16(1))
		v37, err38 := p269_g0()
		if err38 != nil {
			fmt.Println("error:", err38)
		}
		_ = v37
		var v39 int32 = (-1921260914)
		_ = v39
	})
}

// seed 270
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p270_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p270_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p270_N0 uint8
func (n p270_N0) Get() int { return int(n) * 2 }
func (n *p270_N0) Inc(d int) { *n += p270_N0(d) }
func (n p270_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p270_Err struct { Code int; Msg string }
func (e p270_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p270_S0 struct {
	F0 [1]int64
	F1 float64
	F2 p270_N0
	p270_N0
}
func (s p270_S0) Sum() int { return len(s.F0) + int(s.F2) }
func (s *p270_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p270_S1 struct {
	F0 uint
	F1 int16
	p270_S0
}
func (s p270_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p270_S1) Set(v int) { s.F0 = uint(v) }
type p270_S2 struct {
	F0 []bool
	F1 uint
	F2 [4]uint16
	*p270_S0
}
func (s p270_S2) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p270_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p270_S3 struct {
	F0 int16
	F1 p270_N0
	p270_S1
}
func (s p270_S3) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p270_S3) Set(v int) { s.F0 = int16(v) }
type p270_Getter interface { Get() int }
type p270_Summer interface { Sum() int }
type p270_SumSetter interface {
	p270_Summer
	Set(int)
}
func p270_f0(a0 map[int]uint, a1 bool, a2 p270_S2) bool {
	v1 := p270_S1{}
	_ = v1
	var v2 map[string]p270_S2 = map[string]p270_S2{}
	_ = v2
	v3 := (p270_id_uint(18446744073709551614) << 0)
	_ = v3
	return (func() bool {
	if (v2 == nil) {
		return false
	}
	return (a0 != nil)
}() && false)
}
func p270_f1(a0 p270_S2, a1 int16) int8 {
	v4 := [1]string{"hello"}
	_ = v4
	var v5 [][1]uint8 = [][1]uint8{[1]uint8{7}}
	_ = v5
	return ((-122) - (p270_id_int8(0) << 8))
}
func p270_f2(a0 int, a1 int, a2 p270_S1) float32 {
	v6 := func() map[bool]p270_S3 {
		if strings.Contains("\xff\xfe", "l") {
			return map[bool]p270_S3(nil)
		}
		return map[bool]p270_S3{true: p270_S3{F0: 1, p270_S1: p270_S1{}}, false: p270_S3{F0: 32766, F1: p270_N0(254), p270_S1: p270_S1{F1: 0}}}
	}()
	_ = v6
	var v7 bool
	_ = v7
	return float32(p270_id_float32(float32(1.5)))
}
func p270_f3() p270_N0 {
	var v8 uint8 = 0
	_ = v8
	var v9 map[int8]int
	_ = v9
	var v10 [2]int = func() [2]int {
		if ((false || false) && (p270_S1{} == p270_S1{F0: 7, F1: 32766, p270_S0: p270_S0{F2: p270_N0(1), p270_N0: p270_N0(10)}})) {
			return [2]int{2}
		}
		return [2]int{}
	}()
	_ = v10
	return (^p270_id_p270_N0(p270_N0(13)))
}
func p270_g0(a0 p270_N0) (map[int]string, error) {
	fmt.Printf("%x %5d\n", a0, a0)
	fmt.Print(a0, "\n")
	fmt.Printf("%x\n", a0)
	cnt12 := 0
	fn11 := func(d int) int {
		cnt12 += d
		return cnt12
	}
	a13 := fn11(1)
	a14 := fn11(2)
	fmt.Println("closure", a13, a14, cnt12)
	if false {
		panic("")
	}
	a0, a0 = a0, a0
	if !false {
		return map[int]string(nil), p270_Err{7, "bad"}
	}
	return map[int]string{7: "Go", 100: "hello", 10: "12"}, nil
}
func p270_id_float32(x float32) float32 { return x }
func p270_id_int(x int) int { return x }
func p270_id_int8(x int8) int8 { return x }
func p270_id_p270_N0(x p270_N0) p270_N0 { return x }
func p270_id_uint(x uint) uint { return x }
func p270_id_uint32(x uint32) uint32 { return x }
func p270_main() {
	p270_run("t0", func() {
		v15 := (p270_id_int8(127) >> 0)
		_ = v15
		var v16 map[bool][3]bool
		_ = v16
		v17 := func() map[bool]p270_S3 {
			if false {
				return map[bool]p270_S3{true: p270_S3{F0: 10}}
			}
			return map[bool]p270_S3{false: p270_S3{F0: 5, p270_S1: p270_S1{}}, true: p270_S3{F0: 2, F1: p270_N0(0), p270_S1: p270_S1{F0: 18446744073709551614, p270_S0: p270_S0{F0: [1]int64{}, F2: p270_N0(1)}}}}
		}()
		_ = v17
		var v18 p270_S3
		_ = v18
		var any19 any = any(p270_N0(v15))
		_ = any19
		var iv20 p270_SumSetter = p270_SumSetter(&p270_S3{F0: (-32768)})
		_ = iv20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		for c23 := 3; ; c23-- {
			if c23 <= 0 {
				break
			}
			switch func() string {
				if func() bool { v, _ := any19.(bool); return v }() {
					return "true"
				}
				return "true"
			}() {
			case "-3":
				var v24 p270_SumSetter = p270_SumSetter(&p270_S1{F0: 2, F1: (-2)})
				_ = v24
				fmt.Println("case", "日本語")
			case "a":
				fmt.Println("case", "\xff\xfe")
			default:
				fmt.Println("default")
			}
			_, _ = p270_g0(func() p270_N0 {
				if func() bool { v, _ := any19.(bool); return v }() {
					return p270_N0(255)
				}
				return p270_N0(0)
			}())
			switch x25 := iv20.(type) {
			case error:
				fmt.Println("is error", x25)
			case *p270_S3:
				fmt.Println("is *p270_S3", x25)
			case *p270_S0:
				fmt.Println("is *p270_S0", x25)
			case *p270_S1:
				fmt.Println("is *p270_S1", x25)
			case nil:
				fmt.Println("nil", x25)
			default:
				fmt.Printf("other %T\n", x25)
			}
			fmt.Println(v18, err22, v15)
		}
		if true {
			n28 := 0
			for range v17 {
				n28++
			}
			fmt.Println("len", n28)
			for k26 := range v17 {
				_ = k26
			}
			switch x29 := iv20.(type) {
			case *p270_S0:
				fmt.Println("is *p270_S0", x29)
			case *p270_S3:
				fmt.Println("is *p270_S3", x29)
			case *p270_S2:
				fmt.Println("is *p270_S2")
				_ = x29
			default:
				fmt.Printf("other %T\n", x29)
			}
			if ok21 {
				v15 = 100
				v18 = v18
				_, _ = p270_g0((p270_N0(1) &^ (p270_N0(3) &^ p270_id_p270_N0(p270_N0(0)))))
			}
		} else {
			var v30 int
			_ = v30
		}
		v18.F2 |= v18.F2
		ch31 := make(chan int)
		go func() {
			defer close(ch31)
			for i := 0; i < 3; i++ {
				ch31 <- (p270_id_int(1) >> 48)
			}
		}()
		for x32 := range ch31 {
			fmt.Println("recv", x32)
		}
		v16 = v16
		var wg34 sync.WaitGroup
		var mu35 sync.Mutex
		acc36 := 0
		for i := 0; i < 5; i++ {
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
		v37, ok38 := v16[true]
		fmt.Println("comma-ok", ok38)
		_ = v37
		iv20 = p270_SumSetter(&p270_S3{F0: 32766})
	})
	p270_run("t1", func() {
		var v39 uint32
		_ = v39
		var v40 int32 = 10
		_ = v40
		var any41 any = any([2]int32{v40, v40})
		_ = any41
		var iv42 p270_Summer = p270_Summer(p270_S0{F0: [1]int64{(-1)}, F1: -2.25, F2: p270_N0(2), p270_N0: p270_N0(0)})
		_ = iv42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		switch 0 {
		case 100:
			for i45 := 0; i45 < 3; i45++ {
				cnt47 := 0
				fn46 := func(d int) int {
					cnt47 += d
					return cnt47
				}
				a48 := fn46(1)
				a49 := fn46(-2)
				fmt.Println("closure", a48, a49, cnt47)
			}
			fmt.Println("case", "a")
		case (-127), 7:
			switch x50 := err44.(type) {
			case p270_Err:
				fmt.Println("is p270_Err", x50)
			case nil:
				fmt.Println("nil", x50)
			default:
				fmt.Printf("other %T\n", x50)
			}
			fmt.Printf("%#v %5d\n", ok43, v40)
			fmt.Println("case", "€")
		case 126:
			switch x51 := iv42.(type) {
			case *p270_S2:
				fmt.Println("is *p270_S2")
				_ = x51
			case nil:
				fmt.Println("nil", x51)
			default:
				fmt.Printf("other %T\n", x51)
			}
			fmt.Println("case", "true")
		case (-7):
			fmt.Printf("%+v %T\n", err44, v40)
			if func() bool { v, _ := any41.(bool); return v }() {
				fmt.Println(any41, err44, err44)
			}
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
		_, _ = p270_g0(((p270_id_p270_N0(p270_N0(0)) >> v39) << "a\tb"[p270_id_int(5)]))
		println(v39, v40)
		var v52 map[string]p270_N0
		_ = v52
		n55 := 0
		for range v52 {
			n55++
		}
		fmt.Println("len", n55)
		for k53 := range v52 {
			_ = k53
		}
		switch strings.Count(string([]uint8{0}), "é") {
		case (-9223372036854775808), 0:
			defer fmt.Println("deferred arg", err44)
			defer func() {
				fmt.Println("deferred closure", err44)
			}()
			fmt.Println("case", "a")
		case 5:
			v52["a\tb"] = p270_N0(3)
			if (p270_S0{} == any41.(p270_S0)) {
				delete(v52, "a\tb")
				delete(v52, "\u00e9t\u00e9")
				v52["€"] -= (p270_N0(v39) - (p270_N0(78) & p270_id_p270_N0(p270_N0(0))))
			}
			fmt.Println("case", "hello")
		}
		var v56 bool
		_ = v56
	})
}

func main() {
	p261_main()
	p262_main()
	p263_main()
	p264_main()
	p265_main()
	p266_main()
	p267_main()
	p268_main()
	p269_main()
	p270_main()
}
