// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 241 to 250), run one after another.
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

// seed 241
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p241_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p241_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p241_N0 uint8
func (n p241_N0) Get() int { return int(n) * 2 }
func (n *p241_N0) Inc(d int) { *n += p241_N0(d) }
func (n p241_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p241_Err struct { Code int; Msg string }
func (e p241_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p241_S0 struct {
	F0 []uint
	F1 []string
	F2 [1]uint16
	p241_N0
}
func (s p241_S0) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p241_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p241_S1 struct {
	F0 [1]int64
	p241_N0
}
func (s p241_S1) Sum() int { return len(s.F0) + int(s.p241_N0) }
func (s *p241_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p241_Getter interface { Get() int }
type p241_Summer interface { Sum() int }
type p241_SumSetter interface {
	p241_Summer
	Set(int)
}
func p241_f0(a0 p241_S0) int16 {
	return int16(func() uint64 {
	if strings.Contains("\xff\xfe", "l") {
		return (0 & p241_id_uint64(15108539581308205049))
	}
	return (18446744073709551614 - p241_id_uint64(2))
}())
}
func p241_f1() float64 {
	return float64((strings.Count("-3", "") - (p241_id_int((-7)) >> 1)))
}
func p241_f2(a0 float64) uint {
	return uint(func() uint16 {
	if strings.Contains(`raw\n`, "l") {
		return 0
	}
	return 481
}())
}
func p241_g0(a0 string, a1 bool) (int64, error) {
	ch1 := make(chan int)
	go func() {
		defer close(ch1)
		for i := 0; i < 2; i++ {
			ch1 <- 100
		}
	}()
	for x2 := range ch1 {
		fmt.Println("recv", x2)
	}
	var v3 map[bool]p241_S0 = make(map[bool]p241_S0)
	_ = v3
	v4 := func() p241_S0 {
		if !(-2.25 == p241_id_float64(3.0)) {
			return p241_S0{F0: []uint{0, 2}, F1: []string{a0, "hello", "€"}, F2: [1]uint16{5}, p241_N0: p241_N0(3)}
		}
		return p241_S0{F0: []uint{1}, p241_N0: p241_N0(0)}
	}()
	_ = v4
	if strings.Contains("€", "l") {
		return int64(0), p241_Err{6, "bad"}
	}
	return ((p241_id_int64((-8)) >> 36) - 3), nil
}
func p241_g1() ([]float64, error) {
	var v5 p241_N0 = p241_N0((p241_id_int8((-2)) >> 60))
	_ = v5
	var v6 map[int8]uint32 = map[int8]uint32{2: 3, 1: 100}
	_ = v6
	switch "日本語" {
	case "a":
		fmt.Println("case", "")
	case "ab cd ef", "Go":
		fmt.Println(v6, v5)
		fmt.Println("case", "-3")
	case "":
		v6 = v6
		n10 := 0
		for range v6 {
			n10++
		}
		fmt.Println("len", n10)
		L7:
		for k8 := range v6 {
			_ = k8
			continue L7
		}
		fmt.Println("case", "12")
	default:
		fmt.Println("default")
	}
	v11 := []float32{float32(123.456), float32(0.0)}[2:4]
	_ = v11
	if false {
		return []float64(nil), p241_Err{6, "bad"}
	}
	return func() []float64 {
	if strings.HasPrefix("x\x00y", "a") {
		return []float64(nil)
	}
	return make([]float64, 3, 6)
}(), nil
}
func p241_id_float64(x float64) float64 { return x }
func p241_id_int(x int) int { return x }
func p241_id_int32(x int32) int32 { return x }
func p241_id_int64(x int64) int64 { return x }
func p241_id_int8(x int8) int8 { return x }
func p241_id_p241_N0(x p241_N0) p241_N0 { return x }
func p241_id_string(x string) string { return x }
func p241_id_uint(x uint) uint { return x }
func p241_id_uint16(x uint16) uint16 { return x }
func p241_id_uint64(x uint64) uint64 { return x }
func p241_id_uint8(x uint8) uint8 { return x }
func p241_main() {
	p241_run("t0", func() {
		var v12 uint = func() uint {
			if false {
				return (uint(p241_id_uint16(0)) + uint(p241_id_uint16(1)))
			}
			return uint((100 + p241_id_int64(2)))
		}()
		_ = v12
		v13 := strings.HasPrefix(fmt.Sprintf("%#v", float64(1.5)), "a")
		_ = v13
		var any14 any = any(p241_S1{F0: [1]int64{(-2)}, p241_N0: p241_N0(1)})
		_ = any14
		var iv15 p241_SumSetter = p241_SumSetter(&p241_S1{F0: [1]int64{}, p241_N0: p241_N0(100)})
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		if true {
			if (iv15.Sum() < (-4)) {
				ok16 = (p241_N0(254) > (p241_id_p241_N0(p241_N0(7)) >> 0))
				iv15.Set(iv15.Sum())
				fmt.Println("sum", iv15.Sum())
			} else {
				var v18 p241_S0 = p241_S0{F0: []uint{v12, 2504019310202445331, v12, v12}, F1: []string{"\xff\xfe"}, F2: [1]uint16{1}}
				_ = v18
				v18.Set(any14.(int))
			}
			var v19 int32
			_ = v19
			any14 = any(int16(32766))
		} else {
			fmt.Printf("%-4d|\n", v12)
		}
		cnt21 := 0
		fn20 := func(d int) int {
			cnt21 += d
			return cnt21
		}
		a22 := fn20(1)
		a23 := fn20(1)
		fmt.Println("closure", a22, a23, cnt21)
		if ((-127) >= p241_id_int8((-2))) {
			panic(48)
		}
		if (any14.(bool) || true) {
			var v24 [1][2]float64 = [1][2]float64{}
			_ = v24
			v25, err26 := p241_g0(string(rune((+p241_id_int32((-13))))), func() bool { v, _ := any14.(bool); return v }())
			if err26 != nil {
				fmt.Println("error:", err26)
			}
			_ = v25
		}
		if false {
			var v27 float64
			_ = v27
			cnt29 := 0
			fn28 := func(d int) int {
				cnt29 += d
				return cnt29
			}
			a30 := fn28(1)
			a31 := fn28(3)
			fmt.Println("closure", a30, a31, cnt29)
		}
		v13 = strings.Contains(strconv.Quote(`raw\n`), "l")
		err17 = err17
		fmt.Printf("%#v\n", v12)
	})
	p241_run("t1", func() {
		var v32 uint64 = 13913864065586321333
		_ = v32
		var v33 uint
		_ = v33
		var any34 any = any(int(p241_id_uint8(255)))
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		fmt.Print(any34, "\n")
		switch 100 {
		case 1:
			fmt.Println((p241_id_uint16(3) >> (+p241_id_uint8(0))))
			var v37 int16 = 3
			_ = v37
			fmt.Println("case", "ab cd ef")
		default:
			fmt.Println("default")
		}
		L38:
		for i39 := 0; i39 < 0; i39++ {
			v40 := any34
			_ = v40
			var v41 p241_N0 = (p241_N0(100) &^ func() p241_N0 {
				if (any34 == any34) {
					return p241_N0(0)
				}
				return (p241_N0(255) - p241_id_p241_N0(p241_N0(100)))
			}())
			_ = v41
			var v42 uint = 18446744073709551614
			_ = v42
			if true {
				continue L38
			}
		}
		for range "" {
		}
		switch x43 := any34.(type) {
		case *p241_S1:
			fmt.Println("is *p241_S1", x43)
		case error:
			fmt.Println("is error", x43)
		default:
			fmt.Printf("other %T\n", x43)
		}
		v44 := func() [2]any {
			if (func() bool { v, _ := any34.(bool); return v }() || true) {
				return func() [2]any {
			if true {
				return [2]any{any34, any(int16((-32767)))}
			}
			return [2]any{any34}
		}()
			}
			return [2]any{any34, any(p241_S0{F0: []uint{0, 2, v33}, F1: []string(nil), p241_N0: p241_N0(7)})}
		}()
		_ = v44
		ok35 = ("ab cd ef" == p241_id_string("-3"))
	})
	p241_run("t2", func() {
		v45 := (2 + p241_id_int64((-1)))
		_ = v45
		v46 := func() [1]string {
			if !strings.HasPrefix("a", "a") {
				return [1]string{""}
			}
			return [1]string{}
		}()
		_ = v46
		v47 := string([]int32{(-2), (-2147483648)})
		_ = v47
		var any48 any = any(float64(p241_id_int((-9223372036854775808))))
		_ = any48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		fmt.Println(v46, any48)
		v47 += v46[p241_id_int(7)]
		for k51, e52 := range v46 {
			_, _ = k51, e52
			cnt54 := 0
			fn53 := func(d int) int {
				cnt54 += d
				return cnt54
			}
			a55 := fn53(1)
			a56 := fn53(0)
			fmt.Println("closure", a55, a56, cnt54)
			fmt.Println(func() map[string]uint64 {
				if false {
					return map[string]uint64{"ab cd ef": 3, "日本語": 10, "\xff\xfe": 18446744073709551615}
				}
				return map[string]uint64{"Go": 7}
			}())
		}
		switch x57 := any48.(type) {
		case error:
			fmt.Println("is error", x57)
		case *p241_S0:
			fmt.Println("is *p241_S0", x57)
		default:
			fmt.Printf("other %T\n", x57)
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v58 := int16(((-7) | ((-1401273602) & p241_id_int32(4))))
		_ = v58
		L59:
		for i60 := 0; i60 < 1; i60++ {
			if false {
				continue L59
			}
		}
	})
	p241_run("t3", func() {
		v61 := p241_Getter(p241_S1{F0: [1]int64{9223372036854775807}, p241_N0: p241_N0(2)})
		_ = v61
		v62 := strings.Count((("日本語" + "héllo") + ("ab cd ef" + `raw\n`)), "é")
		_ = v62
		v63 := p241_S1{p241_N0: p241_N0(0)}
		_ = v63
		v64 := [2]p241_N0{p241_N0(3)}
		_ = v64
		var v65 int32 = int32(((-p241_id_uint(100)) << 57))
		_ = v65
		var any66 any = any(p241_N0(0))
		_ = any66
		ok67 := false
		_ = ok67
		var err68 error
		_ = err68
		v69 := map[string][]uint32(nil)
		_ = v69
		switch x70 := any66.(type) {
		case error:
			fmt.Println("is error", x70)
		default:
			fmt.Printf("other %T\n", x70)
		}
		for i71 := 0; i71 < 4; i71++ {
			var v72 map[uint16]uint64 = map[uint16]uint64{}
			_ = v72
			cnt74 := 0
			fn73 := func(d int) int {
				cnt74 += d
				return cnt74
			}
			a75 := fn73(1)
			a76 := fn73(0)
			fmt.Println("closure", a75, a76, cnt74)
			v77, ok78 := v61.(p241_SumSetter)
			fmt.Println("assert", ok78)
			fmt.Println(v77)
			_ = v77
			keys79 := make([]string, 0, len(v69))
			for k := range v69 {
				keys79 = append(keys79, k)
			}
			sort.Strings(keys79)
			for _, k := range keys79 {
				fmt.Println(k, v69[k])
			}
		}
		switch func() string { v, _ := any66.(string); return v }() {
		case "héllo", "true":
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		if (("" + "ab cd ef") < p241_id_string("hello")) {
			delete(v69, "x\x00y")
			v80 := make(map[uint16]uint8)
			_ = v80
			switch x81 := err68.(type) {
			case p241_SumSetter:
				fmt.Println("is p241_SumSetter", x81)
			default:
				fmt.Printf("other %T\n", x81)
			}
		}
		cnt83 := 0
		fn82 := func(d int) int {
			cnt83 += d
			return cnt83
		}
		a84 := fn82(1)
		a85 := fn82(-2)
		fmt.Println("closure", a84, a85, cnt83)
		if !ok67 {
			panic(49)
		}
		any66 = any([4]bool{ok67, ok67, ok67})
	})
}

// seed 242
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p242_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p242_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p242_N0 int
func (n p242_N0) Get() int { return int(n) * 8 }
func (n *p242_N0) Inc(d int) { *n += p242_N0(d) }
func (n p242_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p242_N1 int64
func (n p242_N1) Get() int { return int(n) * 8 }
func (n *p242_N1) Inc(d int) { *n += p242_N1(d) }
func (n p242_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p242_Err struct { Code int; Msg string }
func (e p242_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p242_S0 struct {
	F0 [1]uint8
	F1 bool
	F2 [1]string
}
func (s p242_S0) Sum() int { return len(s.F0) + len(s.F2) }
func (s *p242_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p242_S1 struct {
	F0 bool
	p242_N1
}
func (s p242_S1) Sum() int { return int(s.p242_N1) }
func (s *p242_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p242_S2 struct {
	F0 p242_N0
	p242_N1
}
func (s p242_S2) Sum() int { return int(s.F0) + int(s.p242_N1) }
func (s *p242_S2) Set(v int) { s.F0 = p242_N0(v) }
type p242_S3 struct {
	F0 p242_N0
	F1 uint32
	p242_N1
}
func (s p242_S3) Sum() int { return int(s.F0) + int(s.F1) + int(s.p242_N1) }
func (s *p242_S3) Set(v int) { s.F0 = p242_N0(v) }
type p242_Getter interface { Get() int }
type p242_Summer interface { Sum() int }
type p242_SumSetter interface {
	p242_Summer
	Set(int)
}
func p242_f0() uint {
	return func() uint {
	if func() bool {
	if strings.HasPrefix("-3", "a") {
		return !true
	}
	return strings.Contains("€", "l")
}() {
		return uint(p242_id_int64(9223372036854775806))
	}
	return ((p242_id_uint(7) >> 50) - (0 * p242_id_uint(18446744073709551614)))
}()
}
func p242_f1() uint {
	var v1 p242_N0
	_ = v1
	var v2 uint16 = 1
	_ = v2
	var v3 p242_N0 = p242_N0(2)
	_ = v3
	return 2
}
func p242_g0() {
	for range "" {
	}
	L4:
	for range "hello" {
		continue L4
	}
}
func p242_id_float32(x float32) float32 { return x }
func p242_id_int(x int) int { return x }
func p242_id_int64(x int64) int64 { return x }
func p242_id_int8(x int8) int8 { return x }
func p242_id_p242_N0(x p242_N0) p242_N0 { return x }
func p242_id_uint(x uint) uint { return x }
func p242_main() {
	p242_run("t0", func() {
		v5 := p242_S3{F0: p242_N0((-9223372036854775808))}
		_ = v5
		var v6 uint
		_ = v6
		var v7 uint64 = 18446744073709551615
		_ = v7
		var v8 [2]int16
		_ = v8
		var any9 any = any([1]float32{1e10})
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		if (17 != p242_id_int8(5)) {
			panic("hello")
		}
		mv12 := v5.Sum
		fmt.Println("method value", mv12())
		me13 := p242_S3.Sum
		fmt.Println("method expr", me13(v5))
	})
	p242_run("t1", func() {
		v14 := p242_Getter(p242_S1{F0: true, p242_N1: p242_N1((-2))})
		_ = v14
		var v15 float64 = func() float64 {
			if false {
				return float64(3.0)
			}
			return 0.1
		}()
		_ = v15
		var v16 p242_N0 = (p242_N0(2) * ((p242_id_p242_N0(p242_N0((-7))) << 2) | (p242_N0((-9223372036854775807)) * p242_id_p242_N0(p242_N0(10)))))
		_ = v16
		var any17 any = any(p242_N1((-1)))
		_ = any17
		var iv18 p242_SumSetter = p242_SumSetter(&p242_S1{})
		_ = iv18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		var v21 float32
		_ = v21
		v21 -= float32(p242_id_int(3))
		for i22 := 0; i22 < 1; i22++ {
		}
		p242_g0()
		v16 = (p242_id_p242_N0(p242_N0(0)) >> ((-1) / p242_id_int64((-2))))
	})
}

// seed 243
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p243_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p243_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p243_N0 string
func (n p243_N0) Get() int { return len(n) * 1 }
func (n *p243_N0) Inc(d int) { *n += p243_N0(fmt.Sprint(d)) }
func (n p243_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p243_N1 string
func (n p243_N1) Get() int { return len(n) * 5 }
func (n *p243_N1) Inc(d int) { *n += p243_N1(fmt.Sprint(d)) }
func (n p243_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p243_Err struct { Code int; Msg string }
func (e p243_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p243_S0 struct {
	F0 int32
	F1 string
	p243_N0
}
func (s p243_S0) Sum() int { return int(s.F0) + len(s.F1) + len(s.p243_N0) }
func (s *p243_S0) Set(v int) { s.F0 = int32(v) }
type p243_S1 struct {
	F0 p243_S0
	F1 p243_N1
	F2 p243_S0
	*p243_S0
}
func (s p243_S1) Sum() int { return len(s.F1) }
func (s *p243_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p243_Getter interface { Get() int }
type p243_Summer interface { Sum() int }
type p243_SumSetter interface {
	p243_Summer
	Set(int)
}
func p243_f0(a0 uint8) int64 {
	var v1 [1]uint32
	_ = v1
	return (-9223372036854775807)
}
func p243_f1(a0 bool, a1 string) int32 {
	var v2 [2]string
	_ = v2
	var v3 string
	_ = v3
	return (int32((0 & p243_id_uint8(0))) ^ func() (r rune) {
	for _, c := range fmt.Sprint(uint16(0)) {
		r += c
	}
	return
}())
}
func p243_f2(a0 map[string]string, a1 uint32, a2 int) map[int]int {
	var v4 error = error(p243_Err{Code: 5, Msg: "\xff\xfe"})
	_ = v4
	var v5 [3]map[uint16]int32 = [3]map[uint16]int32{map[uint16]int32(nil), map[uint16]int32{}, map[uint16]int32{0: 1143156429, 7: 100, 2: 0}}
	_ = v5
	return map[int]int{1: 9223372036854775807}
}
func p243_f3(a0 uint32, a1 uint64) int {
	v6 := [2]string{}
	_ = v6
	var v7 uint32
	_ = v7
	var v8 string = (v6[p243_id_int((-7))] + ("12" + "hello"))[0:]
	_ = v8
	return strings.Count(fmt.Sprint(a1), "é")
}
func p243_g0() (p243_N1, error) {
	fmt.Println((int8(p243_id_uint64(3)) + (+p243_id_int8(1))))
	var v9 uint16
	_ = v9
	cnt11 := 0
	fn10 := func(d int) int {
		cnt11 += d
		return cnt11
	}
	a12 := fn10(1)
	a13 := fn10(1)
	fmt.Println("closure", a12, a13, cnt11)
	var v14 map[int8]int = map[int8]int{(-1): (-9223372036854775808), (-7): (-2), (-6): (-9223372036854775808), 127: 3}
	_ = v14
	if false {
		return p243_N1(""), p243_Err{4, "bad"}
	}
	return p243_N1("12"), nil
}
func p243_g1() (p243_S0, error) {
	if true {
		panic(p243_Err{3, "a"})
	}
	if strings.HasPrefix(("" + "\u00e9t\u00e9"), "a") {
		_, _ = p243_g0()
		fmt.Println(func() p243_N1 {
			if (p243_N1("Go") == p243_id_p243_N1(p243_N1("€"))) {
				return p243_N1("\u00e9t\u00e9")
			}
			return p243_N1("日本語")
		}())
	} else {
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	}
	if strings.HasPrefix("Go", "a") {
		return p243_S0{}, p243_Err{9, "bad"}
	}
	return p243_S0{F0: 0, F1: "-3"}, nil
}
func p243_id_float64(x float64) float64 { return x }
func p243_id_int(x int) int { return x }
func p243_id_int16(x int16) int16 { return x }
func p243_id_int32(x int32) int32 { return x }
func p243_id_int64(x int64) int64 { return x }
func p243_id_int8(x int8) int8 { return x }
func p243_id_p243_N1(x p243_N1) p243_N1 { return x }
func p243_id_uint16(x uint16) uint16 { return x }
func p243_id_uint64(x uint64) uint64 { return x }
func p243_id_uint8(x uint8) uint8 { return x }
func p243_main() {
	p243_run("t0", func() {
		v15 := [1]int16{(-2)}
		_ = v15
		var v16 map[uint16]p243_S1 = map[uint16]p243_S1(nil)
		_ = v16
		v17 := p243_S0{}
		_ = v17
		var any18 any = any(int64(7))
		_ = any18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		fmt.Print(err20, "\n")
		var v21 p243_S0 = p243_S0{}
		_ = v21
		fmt.Println(v21)
		fmt.Printf("%+v %#v\n", any18, v17)
		v16 = func() map[uint16]p243_S1 {
			if (7.0 == p243_id_float64(-2.25)) {
				return v16
			}
			return v16
		}()
		v17 = v21
		fmt.Printf("%+v %v %T\n", any18, v17, err20)
		L22:
		for i23 := 0; i23 < 4; i23++ {
			v16[0] = p243_S1{F0: p243_S0{F0: 100, F1: "x\x00y", p243_N0: p243_N0("a\tb")}, F1: p243_N1("日本語"), F2: p243_S0{F0: 2, F1: "€", p243_N0: p243_N0("true")}, p243_S0: &p243_S0{F1: "-3", p243_N0: p243_N0("-3")}}
			if true {
				continue L22
			}
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		fmt.Printf("%T\n", err20)
	})
	p243_run("t1", func() {
		v24 := (func() string {
			if (true && true) {
				return strconv.Itoa(9223372036854775806)
			}
			return fmt.Sprintf("%v|%+v", []int{100, (-1), (-2), 10}, []int{100, (-1), (-2), 10})
		}() + (string([]int32{2147483647, (-1797654035), 10}) + string(rune(p243_id_int32(2)))))
		_ = v24
		var v25 uint16 = 7
		_ = v25
		var any26 any = any(uint(1099374520780927962))
		_ = any26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		v29, err30 := p243_g0()
		if err30 != nil {
			fmt.Println("error:", err30)
		}
		_ = v29
		switch x31 := any26.(type) {
		case p243_N0:
			fmt.Println("is p243_N0", x31)
		case p243_S0:
			fmt.Println("is p243_S0", x31)
		case float64:
			fmt.Println("is float64", x31)
		default:
			fmt.Printf("other %T\n", x31)
		}
		v25 ^= ((v25 >> 1) - v25)
		cnt33 := 0
		fn32 := func(d int) int {
			cnt33 += d
			return cnt33
		}
		a34 := fn32(1)
		a35 := fn32(3)
		fmt.Println("closure", a34, a35, cnt33)
	})
	p243_run("t2", func() {
		v36 := (int(int(p243_id_int16((-12)))) << 24)
		_ = v36
		var v37 float64 = func() float64 {
			if strings.HasPrefix("日本語", "a") {
				return (float64(p243_id_float64(float64(-2.25))) - (1e-7 + p243_id_float64(float64(-0.5))))
			}
			return (float64(p243_id_int64((-7))) - (123.456 * p243_id_float64(float64(123.456))))
		}()
		_ = v37
		v38 := [2]uint64{}
		_ = v38
		var v39 uint16
		_ = v39
		var any40 any = any(v36)
		_ = any40
		var iv41 p243_SumSetter = p243_SumSetter(&p243_S1{})
		_ = iv41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		if ((false && ok42) && strings.HasPrefix("hello", "a")) {
		} else {
			v44 := p243_S0{F1: "true"}
			_ = v44
			var v45 int = int(p243_id_int8((-7)))
			_ = v45
		}
		v38[p243_id_int(1)] = 1
		cnt47 := 0
		fn46 := func(d int) int {
			cnt47 += d
			return cnt47
		}
		a48 := fn46(1)
		a49 := fn46(-2)
		fmt.Println("closure", a48, a49, cnt47)
		iv41 = p243_SumSetter(&p243_S0{p243_N0: p243_N0("\xff\xfe")})
		fmt.Println(cnt47, v38)
		any40 = any(map[bool]uint16{true: 11245, false: 100})
	})
	p243_run("t3", func() {
		var v50 string = "\u00e9t\u00e9"
		_ = v50
		v51 := ((func() (r rune) {
			for _, c := range "\xff\xfe" {
				r += c
			}
			return
		}() + 10) >> 13)
		_ = v51
		var any52 any = any(uint(5))
		_ = any52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		var v55 int = (((-9223372036854775808) / p243_id_int(7)) & (-1))
		_ = v55
		ch56 := make(chan string)
		go func() {
			defer close(ch56)
			for i := 0; i < 1; i++ {
				ch56 <- v50
			}
		}()
		for x57 := range ch56 {
			fmt.Println("recv", x57)
		}
		err54 = error(func() p243_Err { v, _ := any52.(p243_Err); return v }())
		fmt.Println(v51)
		var wg59 sync.WaitGroup
		var mu60 sync.Mutex
		acc61 := 0
		for i := 0; i < 2; i++ {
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
	})
}

// seed 244
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p244_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p244_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p244_N0 string
func (n p244_N0) Get() int { return len(n) * 8 }
func (n *p244_N0) Inc(d int) { *n += p244_N0(fmt.Sprint(d)) }
func (n p244_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p244_N1 int
func (n p244_N1) Get() int { return int(n) * 6 }
func (n *p244_N1) Inc(d int) { *n += p244_N1(d) }
func (n p244_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p244_Err struct { Code int; Msg string }
func (e p244_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p244_S0 struct {
	F0 string
	F1 uint32
	F2 []uint16
}
func (s p244_S0) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p244_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p244_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p244_S1 struct {
	F0 string
	F1 p244_N0
	p244_N1
}
func (s p244_S1) Sum() int { return len(s.F0) + len(s.F1) + int(s.p244_N1) }
func (s *p244_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p244_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p244_Getter interface { Get() int }
type p244_Summer interface { Sum() int }
type p244_SumSetter interface {
	p244_Summer
	Set(int)
}
func p244_f0(a0 p244_S0, a1 string, a2 int) uint8 {
	var v1 p244_S1
	_ = v1
	return func() uint8 {
	if ((1e10 + p244_id_float64(3.0)) <= float64(1e10)) {
		return uint8((1 - p244_id_int8(7)))
	}
	return func() uint8 {
	if (p244_N0("héllo") < p244_id_p244_N0(p244_N0("\xff\xfe"))) {
		return 10
	}
	return uint8(p244_id_uint32(10))
}()
}()
}
func p244_g0(a0 map[uint16]string) (map[string]bool, error) {
	cnt3 := 0
	fn2 := func(d int) int {
		cnt3 += d
		return cnt3
	}
	a4 := fn2(1)
	a5 := fn2(1)
	fmt.Println("closure", a4, a5, cnt3)
	if (p244_N1(100) > p244_id_p244_N1(p244_N1(9223372036854775806))) {
		return map[string]bool(nil), p244_Err{2, "bad"}
	}
	return map[string]bool{"ab cd ef": false, `raw\n`: true}, nil
}
func p244_g1(a0 int64) {
	a0, a0 = a0, a0
	_, _ = p244_g0(map[uint16]string{})
	a0 &= func() int64 {
		if (true || false) {
			return (a0 - a0)
		}
		return 7
	}()
	if func() bool {
		if !true {
			return (126 < p244_id_int8(5))
		}
		return false
	}() {
		for range "€" {
		}
	}
}
func p244_id_float64(x float64) float64 { return x }
func p244_id_int(x int) int { return x }
func p244_id_int16(x int16) int16 { return x }
func p244_id_int64(x int64) int64 { return x }
func p244_id_int8(x int8) int8 { return x }
func p244_id_p244_N0(x p244_N0) p244_N0 { return x }
func p244_id_p244_N1(x p244_N1) p244_N1 { return x }
func p244_id_string(x string) string { return x }
func p244_id_uint(x uint) uint { return x }
func p244_id_uint32(x uint32) uint32 { return x }
func p244_main() {
	p244_run("t0", func() {
		v6 := [3]p244_S0{}
		_ = v6
		var v7 p244_SumSetter = p244_SumSetter(&p244_S1{F0: "hello", p244_N1: p244_N1((-1))})
		_ = v7
		v8 := func() any {
			if (v7 == nil) {
				return any(string(("€" + "日本語")))
			}
			return any((^p244_id_uint32(0)))
		}()
		_ = v8
		v9 := [4]p244_N0{p244_N0("a"), p244_N0("-3"), p244_N0("héllo")}
		_ = v9
		var any10 any = any(len([]int{9223372036854775806, 9223372036854775807, 3, (-2)}))
		_ = any10
		var iv11 p244_Getter = p244_Getter(p244_S1{})
		_ = iv11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		for c14 := 2; ; c14-- {
			if c14 <= 0 {
				break
			}
			switch "Go" {
			case "€":
				fmt.Println("case", "a\tb")
			case "日本語":
				fmt.Println("case", "\u00e9t\u00e9")
			case "x\x00y":
				v7.Set(v7.Sum())
				fmt.Println("sum", v7.Sum())
				fmt.Println("case", "\xff\xfe")
			case "\xff\xfe":
				fmt.Println("case", "a")
			}
		}
		if false {
			if func() bool { v, _ := v8.(bool); return v }() {
				panic(true)
			}
			v15 := p244_f0(p244_S0{F0: "€", F1: 100}, v8.(string), ((3 &^ p244_id_int(2)) | int(p244_id_int16((-1)))))
			_ = v15
		} else {
			v8 = any(int(2270614545498230445))
		}
		if func() bool {
			if (ok12 != ok12) {
				return (7 != p244_id_int((-7)))
			}
			return strings.HasPrefix("日本語", "a")
		}() {
			fmt.Println(v7)
			switch func() string {
				if (p244_S1{F0: `raw\n`, F1: p244_N0("héllo"), p244_N1: p244_N1(9223372036854775806)} != p244_S1{F0: "ab cd ef", F1: p244_N0("\u00e9t\u00e9"), p244_N1: p244_N1((-1))}) {
					return ("\xff\xfe" + "日本語")
				}
				return ("日本語" + "-3")
			}() {
			case "a", "\u00e9t\u00e9":
				v6[p244_at(1)] = p244_S0{F0: "a", F1: 0, F2: []uint16{}}
				v8 = any(p244_N0("a"))
				fmt.Println("case", "€")
				fallthrough
			case "", "ab cd ef":
				fmt.Println("case", "-3")
			case "a\tb":
				cnt17 := 0
				fn16 := func(d int) int {
					cnt17 += d
					return cnt17
				}
				a18 := fn16(1)
				a19 := fn16(2)
				fmt.Println("closure", a18, a19, cnt17)
				v20, err21 := p244_g0(map[uint16]string{0: `raw\n`})
				if err21 != nil {
					fmt.Println("error:", err21)
				}
				_ = v20
				fmt.Println("case", "12")
				fallthrough
			case "héllo", "12":
				v22, err23 := p244_g0(map[uint16]string(nil))
				if err23 != nil {
					fmt.Println("error:", err23)
				}
				_ = v22
				fmt.Println("case", "-3")
			}
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		} else {
			switch x24 := err13.(type) {
			case p244_SumSetter:
				fmt.Println("is p244_SumSetter", x24)
			default:
				fmt.Printf("other %T\n", x24)
			}
		}
		var v25 map[string][2]string = map[string][2]string{"€": [2]string{"€"}}
		_ = v25
		switch func() int8 {
			if false {
				return func() int8 { v, _ := any10.(int8); return v }()
			}
			return (+p244_id_int8(0))
		}() {
		case (-7), 127:
			fmt.Println([4]string{})
			fmt.Println("case", "12")
		case 1:
			if func() bool {
				if (v8 != nil) {
					return false
				}
				return func() bool { v, _ := v8.(bool); return v }()
			}() {
				v26, ok27 := v7.(p244_Getter)
				fmt.Println("assert", ok27)
				_ = v26
				v7.Set(((-2028620002904804879) ^ p244_id_int((-9223372036854775807))))
				fmt.Println("sum", v7.Sum())
				v7.Set((p244_id_int((-7)) << 15))
				fmt.Println("sum", v7.Sum())
			} else {
				cnt29 := 0
				fn28 := func(d int) int {
					cnt29 += d
					return cnt29
				}
				a30 := fn28(1)
				a31 := fn28(1)
				fmt.Println("closure", a30, a31, cnt29)
			}
			delete(v25, "")
			fmt.Println("case", "true")
		}
		ch32 := make(chan int)
		go func() {
			defer close(ch32)
			for i := 0; i < 2; i++ {
				ch32 <- func() int { v, _ := v8.(int); return v }()
			}
		}()
		for x33 := range ch32 {
			fmt.Println("recv", x33)
		}
		var v34 p244_SumSetter = p244_SumSetter(nil)
		_ = v34
		v6[p244_id_int(3)] = p244_S0{F0: "a", F1: 914550952, F2: make([]uint16, 4, 5)}
	})
	p244_run("t1", func() {
		var v35 p244_Summer = p244_Summer(&p244_S0{F0: "", F1: 5})
		_ = v35
		var v36 int16 = 0
		_ = v36
		var any37 any = any(map[string]uint16{})
		_ = any37
		var iv38 p244_Getter = p244_Getter(p244_N0("€"))
		_ = iv38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		for i41 := 0; i41 < 0; i41++ {
			iv38 = p244_Getter(p244_S1{F0: "12", F1: p244_N0("a\tb")})
		}
		cnt43 := 0
		fn42 := func(d int) int {
			cnt43 += d
			return cnt43
		}
		a44 := fn42(1)
		a45 := fn42(3)
		fmt.Println("closure", a44, a45, cnt43)
		if (`raw\n` > p244_id_string("Go")) {
			panic("12")
		}
		cnt43 = cnt43
		v46 := (p244_id_int64((-9223372036854775808)) << (0 + p244_id_uint(1)))
		_ = v46
		v47 := (int16((1920729420017597699 ^ p244_id_uint(18446744073709551615))) + ((v36 << cnt43) + (v36 + v36)))
		_ = v47
		v36 &= func() int16 { v, _ := any37.(int16); return v }()
	})
	p244_run("t2", func() {
		var v48 string
		_ = v48
		var v49 uint32 = 3
		_ = v49
		v50 := make(map[string]int32)
		_ = v50
		var v51 map[int]p244_S1
		_ = v51
		var v52 int16
		_ = v52
		var any53 any = any([3]int{9223372036854775807, 100, (-7)})
		_ = any53
		ok54 := false
		_ = ok54
		var err55 error
		_ = err55
		switch any53.(string) {
		case "12":
			fmt.Println("case", "x\x00y")
			fallthrough
		case "true":
			fmt.Println("case", "€")
		}
		n59 := 0
		for range v51 {
			n59++
		}
		fmt.Println("len", n59)
		L56:
		for k57 := range v51 {
			_ = k57
			continue L56
		}
		defer fmt.Println("deferred arg", v48)
		defer func() {
			fmt.Println("deferred closure", v48)
		}()
		if ((true || ok54) && (float64(0.0) >= p244_id_float64(1e10))) {
			switch x60 := err55.(type) {
			case p244_SumSetter:
				fmt.Println("is p244_SumSetter", x60)
			case p244_Err:
				fmt.Println("is p244_Err", x60)
			case p244_Summer:
				fmt.Println("is p244_Summer", x60)
			default:
				fmt.Printf("other %T\n", x60)
			}
			var v61 uint16 = func() uint16 { v, _ := any53.(uint16); return v }()
			_ = v61
			fmt.Printf("%v %T\n", v49, err55)
		}
		fmt.Printf("%v\n", ok54)
		if (any53 == any(int((-7)))) {
			cnt63 := 0
			fn62 := func(d int) int {
				cnt63 += d
				return cnt63
			}
			a64 := fn62(1)
			a65 := fn62(3)
			fmt.Println("closure", a64, a65, cnt63)
			if !(ok54 == false) {
				if (ok54 || ok54) {
					panic(p244_Err{0, "日本語"})
				}
			} else {
				fmt.Printf("%+v %x %d\n", ok54, v48, v49)
				defer fmt.Println("deferred arg", v51)
				defer func() {
					fmt.Println("deferred closure", v51)
				}()
			}
			v66, ok67 := err55.(error)
			fmt.Println("assert", ok67)
			fmt.Println(v66)
			_ = v66
		}
		delete(v50, `raw\n`)
		fmt.Println(any53, v48)
		cnt69 := 0
		fn68 := func(d int) int {
			cnt69 += d
			return cnt69
		}
		a70 := fn68(1)
		a71 := fn68(3)
		fmt.Println("closure", a70, a71, cnt69)
		if strings.HasPrefix("héllo", "a") {
			for i72 := 0; i72 < 3; i72++ {
				fmt.Print(cnt69, "\n")
				v73, err74 := p244_g0(map[uint16]string{})
				if err74 != nil {
					fmt.Println("error:", err74)
				}
				_ = v73
				v75 := (any53.(uint64) <= 0)
				_ = v75
			}
			keys76 := make([]int, 0, len(v51))
			for k := range v51 {
				keys76 = append(keys76, k)
			}
			sort.Ints(keys76)
			for _, k := range keys76 {
				fmt.Println(k, v51[k])
			}
		} else {
			v52 = (v52 &^ (v52 << v49))
		}
		v49 -= func() uint32 {
			if (ok54 && true) {
				return func() uint32 { v, _ := any53.(uint32); return v }()
			}
			return 4294967294
		}()
		cnt69 <<= 8
	})
}

// seed 245
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p245_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p245_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p245_N0 uint8
func (n p245_N0) Get() int { return int(n) * 8 }
func (n *p245_N0) Inc(d int) { *n += p245_N0(d) }
func (n p245_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p245_Err struct { Code int; Msg string }
func (e p245_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p245_S0 struct {
	F0 int
	F1 uint8
}
func (s p245_S0) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p245_S0) Set(v int) { s.F0 = int(v) }
type p245_S1 struct {
	F0 p245_S0
	F1 p245_N0
	p245_S0
}
func (s p245_S1) Sum() int { return int(s.F1) }
func (s *p245_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p245_Getter interface { Get() int }
type p245_Summer interface { Sum() int }
type p245_SumSetter interface {
	p245_Summer
	Set(int)
}
func p245_f0(a0 []float64) int16 {
	return (-32768)
}
func p245_f1(a0 map[uint16]bool, a1 string) uint16 {
	return uint16(uint8(p245_id_int8(126)))
}
func p245_f2(a0 int8, a1 string, a2 [1]uint64) string {
	v1 := map[string][2]int16{"a": [2]int16{10}, "Go": [2]int16{23230, 5}, "true": [2]int16{(-2)}, "a\tb": [2]int16{}}
	_ = v1
	var v2 uint8
	_ = v2
	return func() string {
	if (v1 == nil) {
		return string(rune((+p245_id_int32((-2)))))
	}
	return string([]int32{5, 3, 2147483646, 0})
}()
}
func p245_g0(a0 error, a1 [2]uint32) {
	for i3 := 0; i3 < 2; i3++ {
		var v4 int64 = 9223372036854775806
		_ = v4
		cnt6 := 0
		fn5 := func(d int) int {
			cnt6 += d
			return cnt6
		}
		a7 := fn5(1)
		a8 := fn5(1)
		fmt.Println("closure", a7, a8, cnt6)
		v9 := func() string {
			if strings.HasPrefix(string(rune(p245_id_int32(2147483647))), "a") {
				return (("12" + "x\x00y") + string([]int32{}))
			}
			return ("true" + fmt.Sprint(v4))
		}()
		_ = v9
		cnt6 ^= int((3 - p245_id_int16(1)))
	}
	fmt.Print(a1, "\n")
	a1 = a1
	a1 = [2]uint32{7}
}
func p245_g1(a0 p245_S0) {
	a0.F1 <<= 6
}
func p245_g2() (uint32, error) {
	if strings.Contains("ab cd ef", "l") {
		return uint32(0), p245_Err{1, "bad"}
	}
	return (0 ^ p245_id_uint32(100)), nil
}
func p245_id_float32(x float32) float32 { return x }
func p245_id_float64(x float64) float64 { return x }
func p245_id_int(x int) int { return x }
func p245_id_int16(x int16) int16 { return x }
func p245_id_int32(x int32) int32 { return x }
func p245_id_int8(x int8) int8 { return x }
func p245_id_p245_N0(x p245_N0) p245_N0 { return x }
func p245_id_string(x string) string { return x }
func p245_id_uint(x uint) uint { return x }
func p245_id_uint32(x uint32) uint32 { return x }
func p245_id_uint64(x uint64) uint64 { return x }
func p245_id_uint8(x uint8) uint8 { return x }
func p245_main() {
	p245_run("t0", func() {
		v10 := (string(rune(((-2147483647) ^ p245_id_int32(100)))) + "a")
		_ = v10
		var v11 [4]int
		_ = v11
		var v12 [][]float64
		_ = v12
		var v13 uint32 = (4294967295 / (-p245_id_uint32(4294967295)))
		_ = v13
		var any14 any = any(v11[p245_id_int(3)])
		_ = any14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		v17 := p245_S0{F0: (-1)}
		_ = v17
		cnt19 := 0
		fn18 := func(d int) int {
			cnt19 += d
			return cnt19
		}
		a20 := fn18(1)
		a21 := fn18(2)
		fmt.Println("closure", a20, a21, cnt19)
		v17.F0 = ((cnt19 >> 60) << func() int64 { v, _ := any14.(int64); return v }())
		if (false || (v10 < v10)) {
			println(ok15)
		} else {
			var v22 p245_S1
			_ = v22
			cnt24 := 0
			fn23 := func(d int) int {
				cnt24 += d
				return cnt24
			}
			a25 := fn23(1)
			a26 := fn23(-3)
			fmt.Println("closure", a25, a26, cnt24)
		}
		v11 = v11
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		ch27 := make(chan string)
		go func() {
			defer close(ch27)
			for i := 0; i < 1; i++ {
				ch27 <- v10
			}
		}()
		for x28 := range ch27 {
			fmt.Println("recv", x28)
		}
		for c29 := 0; ; c29-- {
			if c29 <= 0 {
				break
			}
			v13 = (v13 * 2)
			ok15 = (any14 == any(map[uint16]uint8{4023: 10, 0: 0}))
			switch len((v10 + "a")) {
			case (-2), 7:
				fmt.Println("case", "true")
			case 9223372036854775807, 2:
				fmt.Println("case", "hello")
				fallthrough
			case 5:
				dst30 := make([][]float64, 0)
				fmt.Println("copied", copy(dst30, v12))
				_ = dst30
				fmt.Println("case", "x\x00y")
			default:
				fmt.Println("default")
			}
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		}
		v31 := (any14.(uint32) * ((v13 << 53) - 3))
		_ = v31
		cnt33 := 0
		fn32 := func(d int) int {
			cnt33 += d
			return cnt33
		}
		a34 := fn32(1)
		a35 := fn32(0)
		fmt.Println("closure", a34, a35, cnt33)
	})
	p245_run("t1", func() {
		v36 := p245_S1{F0: p245_S0{F0: (-9223372036854775808), F1: 1}}
		_ = v36
		var v37 map[bool]float32
		_ = v37
		var any38 any = any((0 - p245_id_uint64(0)))
		_ = any38
		var iv39 p245_Getter = p245_Getter(p245_N0(p245_id_uint32(1)))
		_ = iv39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		v36.F1 = (p245_N0(7) / (p245_N0(0) * p245_id_p245_N0(p245_N0(65))))
		v37[true] *= func() float32 {
			if (any38 == any38) {
				return (float32(123.456) - p245_id_float32(float32(1e10)))
			}
			return 1e-7
		}()
		var v42 float32 = 1e10
		_ = v42
		v43 := (ok40 || (18446744073709551614 == uint64(p245_id_uint(0))))
		_ = v43
		cnt45 := 0
		fn44 := func(d int) int {
			cnt45 += d
			return cnt45
		}
		a46 := fn44(1)
		a47 := fn44(-1)
		fmt.Println("closure", a46, a47, cnt45)
		iv39 = p245_Getter(p245_N0(0))
		v48, ok49 := v37[false]
		fmt.Println("comma-ok", ok49)
		_ = v48
		switch p245_f2((-19), any38.(string), [1]uint64{}) {
		case "-3", "":
			cnt51 := 0
			fn50 := func(d int) int {
				cnt51 += d
				return cnt51
			}
			a52 := fn50(1)
			a53 := fn50(2)
			fmt.Println("closure", a52, a53, cnt51)
			fmt.Printf("%T %T\n", v43, ok40)
			fmt.Println("case", "12")
			fallthrough
		case "a", "true":
			v36.F0 = p245_S0{F0: (-7)}
			fmt.Println("case", "a")
		default:
			fmt.Println("default")
		}
	})
	p245_run("t2", func() {
		var v54 p245_N0 = (((+p245_id_p245_N0(p245_N0(0))) * (p245_N0(2) - p245_id_p245_N0(p245_N0(5)))) | func() p245_N0 {
			if false {
				return p245_N0(198)
			}
			return (^p245_id_p245_N0(p245_N0(0)))
		}())
		_ = v54
		var v55 uint32 = 1
		_ = v55
		var v56 bool = func() bool {
			if false {
				return (strings.HasPrefix("-3", "a") && (false && true))
			}
			return false
		}()
		_ = v56
		var any57 any = any(int16(0))
		_ = any57
		var iv58 p245_SumSetter = p245_SumSetter(&p245_S0{F0: (-9223372036854775808), F1: 7})
		_ = iv58
		ok59 := false
		_ = ok59
		var err60 error
		_ = err60
		v61, err62 := p245_g2()
		if err62 != nil {
			fmt.Println("error:", err62)
		}
		_ = v61
		if func() bool {
			if ok59 {
				return func() bool { v, _ := any57.(bool); return v }()
			}
			return (9223372036854775807 <= p245_id_int((-4)))
		}() {
			err62 = error(p245_Err{Code: 9223372036854775806, Msg: ""})
			L63:
			for i64 := 0; i64 < 3; i64++ {
				v65 := (7.0 / (float64(3.0) / p245_id_float64(1e-7)))
				_ = v65
				iv58.Set((-4439005258784469192))
				fmt.Println("sum", iv58.Sum())
				fmt.Println(v61, v56)
				if true {
					continue L63
				}
			}
			v66 := (1 &^ any57.(int32))
			_ = v66
		} else {
			p245_g1(p245_S0{F0: 9223372036854775806})
			cnt68 := 0
			fn67 := func(d int) int {
				cnt68 += d
				return cnt68
			}
			a69 := fn67(1)
			a70 := fn67(2)
			fmt.Println("closure", a69, a70, cnt68)
		}
	})
	p245_run("t3", func() {
		var v71 error = func() error {
			if !(false && true) {
				return error(p245_Err{})
			}
			return error(p245_Err{Code: (-2), Msg: "Go"})
		}()
		_ = v71
		v72 := [2]int64{}
		_ = v72
		v73 := (0 & len([]int{(-2030834315371070553), 12, (-8273624334029843204), (-7)}))
		_ = v73
		v74 := make([]map[int]int, 3, 3)
		_ = v74
		var any75 any = any((+p245_id_uint8(7)))
		_ = any75
		ok76 := false
		_ = ok76
		var err77 error
		_ = err77
		cnt79 := 0
		fn78 := func(d int) int {
			cnt79 += d
			return cnt79
		}
		a80 := fn78(1)
		a81 := fn78(3)
		fmt.Println("closure", a80, a81, cnt79)
		cnt83 := 0
		fn82 := func(d int) int {
			cnt83 += d
			return cnt83
		}
		a84 := fn82(1)
		a85 := fn82(-2)
		fmt.Println("closure", a84, a85, cnt83)
		if false {
			panic(p245_N0(100))
		}
	})
	p245_run("t4", func() {
		var v86 int16 = (-7)
		_ = v86
		var v87 int8
		_ = v87
		v88 := p245_S1{F1: p245_N0(7), p245_S0: p245_S0{F0: (-1)}}
		_ = v88
		var v89 map[string][]int = map[string][]int{"-3": make([]int, 1, 2)}
		_ = v89
		var v90 int64 = 9223372036854775806
		_ = v90
		var any91 any = any((0 - p245_id_uint8(255)))
		_ = any91
		ok92 := false
		_ = ok92
		var err93 error
		_ = err93
		v88.F0 = p245_S0{F0: 7}
		switch x94 := any91.(type) {
		case *p245_S0:
			fmt.Println("is *p245_S0", x94)
		case nil:
			fmt.Println("nil", x94)
		default:
			fmt.Printf("other %T\n", x94)
		}
		fmt.Println(v87)
		v95 := v87
		_ = v95
		fmt.Printf("%b %v %v\n", v95, v89, v88)
		switch x96 := any91.(type) {
		case []int:
			fmt.Println("is []int", x96)
		case p245_N0:
			fmt.Println("is p245_N0", x96)
		case error:
			fmt.Println("is error", x96)
		case p245_S1:
			fmt.Println("is p245_S1", x96)
		case nil:
			fmt.Println("nil", x96)
		default:
			fmt.Printf("other %T\n", x96)
		}
		me97 := p245_S1.Sum
		fmt.Println("method expr", me97(v88))
		fmt.Println([4]int16{32766, v86, v86, v86})
		p245_g1(p245_S0{F1: 0})
	})
}

// seed 246
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p246_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p246_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p246_N0 int64
func (n p246_N0) Get() int { return int(n) * 7 }
func (n *p246_N0) Inc(d int) { *n += p246_N0(d) }
func (n p246_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p246_Err struct { Code int; Msg string }
func (e p246_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p246_S0 struct {
	F0 int
	F1 uint
	p246_N0
}
func (s p246_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p246_N0) }
func (s *p246_S0) Set(v int) { s.F0 = int(v) }
type p246_S1 struct {
	F0 float32
	F1 uint64
	p246_N0
}
func (s p246_S1) Sum() int { return int(s.F1) + int(s.p246_N0) }
func (s *p246_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p246_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p246_S2 struct {
	F0 int32
	p246_S0
}
func (s p246_S2) Sum() int { return int(s.F0) }
func (s *p246_S2) Set(v int) { s.F0 = int32(v) }
type p246_S3 struct {
	F0 p246_S1
}
func (s p246_S3) Sum() int { return 0 }
func (s *p246_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p246_Getter interface { Get() int }
type p246_Summer interface { Sum() int }
type p246_SumSetter interface {
	p246_Summer
	Set(int)
}
func p246_f0(a0 map[string]int64) map[string]int64 {
	var v1 int
	_ = v1
	v2 := ((float64(0.1) - p246_id_float64(3.0)) <= func() float64 {
		if !true {
			return float64(p246_id_int64(9223372036854775807))
		}
		return float64(v1)
	}())
	_ = v2
	v3 := func() int {
		if (p246_S3{} != p246_S3{F0: p246_S1{F0: -2.25, p246_N0: p246_N0((-7))}}) {
			return v1
		}
		return 9223372036854775807
	}()
	_ = v3
	return a0
}
func p246_f1() p246_N0 {
	var v4 p246_N0 = (+func() p246_N0 {
		if true {
			return p246_N0(p246_id_uint16(65535))
		}
		return p246_N0((-9223372036854775808))
	}())
	_ = v4
	var v5 error = error(p246_Err{Code: 9223372036854775807, Msg: "\u00e9t\u00e9"})
	_ = v5
	return v4
}
func p246_f2(a0 bool) p246_SumSetter {
	v6 := append(make([]map[int]uint, 3, 5), map[int]uint{(-7): 1, 3: 18446744073709551615})
	_ = v6
	return p246_SumSetter(&p246_S1{F0: float32(0.0), p246_N0: p246_N0(7)})
}
func p246_f3(a0 int64) error {
	v7 := (uint64(strings.Count("12", "")) > 100)
	_ = v7
	return error(p246_Err{Code: 7})
}
func p246_g0(a0 p246_S2, a1 uint8, a2 int) {
	a2 = (a2 << (33 + p246_id_int8((-2))))
	var wg9 sync.WaitGroup
	var mu10 sync.Mutex
	acc11 := 0
	for i := 0; i < 1; i++ {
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
	if true {
		panic("Go")
	}
	mv12 := a0.Sum
	fmt.Println("method value", mv12())
}
func p246_g1(a0 string) ([4]string, error) {
	v13 := (p246_N0(9223372036854775807) + ((p246_N0((-2)) / p246_id_p246_N0(p246_N0((-18)))) << (0 - p246_id_uint8(0))))
	_ = v13
	if true {
		fmt.Println(int64(((-128) * p246_id_int8(0))))
	}
	p246_g0(p246_S2{F0: 5}, (^uint8(p246_id_uint8(2))), 9223372036854775806)
	v13.Inc((1 % p246_id_int(7)))
	v14 := int16((0 * p246_id_uint16(49044)))
	_ = v14
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	if false {
		return [4]string{}, p246_Err{4, "bad"}
	}
	return [4]string{"true", a0, "\u00e9t\u00e9", "-3"}, nil
}
func p246_g2() (int16, error) {
	v15 := (func() uint64 {
		if (true && true) {
			return 1
		}
		return (5 + p246_id_uint64(0))
	}() &^ uint64(p246_id_int32((-2147483647))))
	_ = v15
	if (false || true) {
		return int16(0), p246_Err{7, "bad"}
	}
	return ((p246_id_int16(5) >> 38) & (3 * p246_id_int16(2))), nil
}
func p246_id_float32(x float32) float32 { return x }
func p246_id_float64(x float64) float64 { return x }
func p246_id_int(x int) int { return x }
func p246_id_int16(x int16) int16 { return x }
func p246_id_int32(x int32) int32 { return x }
func p246_id_int64(x int64) int64 { return x }
func p246_id_int8(x int8) int8 { return x }
func p246_id_p246_N0(x p246_N0) p246_N0 { return x }
func p246_id_string(x string) string { return x }
func p246_id_uint(x uint) uint { return x }
func p246_id_uint16(x uint16) uint16 { return x }
func p246_id_uint32(x uint32) uint32 { return x }
func p246_id_uint64(x uint64) uint64 { return x }
func p246_id_uint8(x uint8) uint8 { return x }
func p246_main() {
	p246_run("t0", func() {
		var v16 p246_S1 = p246_S1{F1: 0}
		_ = v16
		v17 := (126 * p246_id_int8((-128)))
		_ = v17
		var v18 bool = (p246_S3{} == p246_S3{})
		_ = v18
		var v19 []string = []string{"日本語", ""}
		_ = v19
		var v20 float64 = -0.5
		_ = v20
		var any21 any = any(func() (r rune) {
			for _, c := range "ab cd ef" {
				r += c
			}
			return
		}())
		_ = any21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		fmt.Printf("%#v\n", v20)
		ch24 := make(chan string)
		go func() {
			defer close(ch24)
			for i := 0; i < 3; i++ {
				ch24 <- string(rune(p246_id_int32(0)))
			}
		}()
		for x25 := range ch24 {
			fmt.Println("recv", x25)
		}
		if (strings.Contains("", "l") && (v18 || v18)) {
			v16.p246_N0 += ((^p246_id_p246_N0(p246_N0((-9223372036854775807)))) << any21.(uint8))
			var v26 any
			_ = v26
			var v27 []int32 = make([]int32, 3, 3)
			_ = v27
		}
	})
	p246_run("t1", func() {
		v28 := string(rune(int32((0 &^ p246_id_uint32(0)))))
		_ = v28
		v29 := [4]int8{}
		_ = v29
		var any30 any = any(uint64(2))
		_ = any30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		switch fmt.Sprintf("%T", []float32{float32(0.0), float32(1.5)}) {
		case "x\x00y":
			cnt34 := 0
			fn33 := func(d int) int {
				cnt34 += d
				return cnt34
			}
			a35 := fn33(1)
			a36 := fn33(-2)
			fmt.Println("closure", a35, a36, cnt34)
			fmt.Println("case", "x\x00y")
		case "12", "hello":
			fmt.Println("case", "Go")
		case "Go":
			fmt.Println("case", "ab cd ef")
		default:
			fmt.Println("default")
		}
		v29 = v29
		v37, err38 := p246_g1("hello")
		if err38 != nil {
			fmt.Println("error:", err38)
		}
		_ = v37
	})
	p246_run("t2", func() {
		v39 := map[uint16]int{0: 5}
		_ = v39
		v40 := func() float32 {
			if ((1 < p246_id_int8(27)) || (v39 == nil)) {
				return ((float32(7.0) + p246_id_float32(0.0)) - 123.456)
			}
			return float32(7.0)
		}()
		_ = v40
		var v41 uint8
		_ = v41
		var any42 any = any((100 & p246_id_uint64(10)))
		_ = any42
		var iv43 p246_SumSetter = p246_SumSetter(&p246_S1{F0: 1.5, F1: 18446744073709551615, p246_N0: p246_N0(1)})
		_ = iv43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		cnt47 := 0
		fn46 := func(d int) int {
			cnt47 += d
			return cnt47
		}
		a48 := fn46(1)
		a49 := fn46(0)
		fmt.Println("closure", a48, a49, cnt47)
		err45 = error(p246_Err{})
		if func() bool {
			if ok44 {
				return (p246_S2{p246_S0: p246_S0{}} != p246_S2{F0: 10, p246_S0: p246_S0{F0: (-1), F1: 11, p246_N0: p246_N0((-2))}})
			}
			return false
		}() {
			v50 := (1 ^ p246_id_uint32(0))
			_ = v50
			v41 >>= 1
			ok44 = (p246_S2{} != func() p246_S2 { v, _ := any42.(p246_S2); return v }())
		}
		fmt.Println(cnt47, v41)
		if func() bool { v, _ := any42.(bool); return v }() {
			v40 = any42.(float32)
			_, _ = p246_g2()
			cnt52 := 0
			fn51 := func(d int) int {
				cnt52 += d
				return cnt52
			}
			a53 := fn51(1)
			a54 := fn51(2)
			fmt.Println("closure", a53, a54, cnt52)
		}
		var v55 []p246_SumSetter = []p246_SumSetter{iv43, iv43}
		_ = v55
		var v56 p246_N0 = p246_N0((-6395949041127074532))
		_ = v56
		v57 := (cnt47 - int(p246_id_uint64(18446744073709551614)))
		_ = v57
		if ((-7) <= ((-2) ^ p246_id_int8((-7)))) {
			cnt59 := 0
			fn58 := func(d int) int {
				cnt59 += d
				return cnt59
			}
			a60 := fn58(1)
			a61 := fn58(0)
			fmt.Println("closure", a60, a61, cnt59)
		}
	})
	p246_run("t3", func() {
		v62 := (fmt.Sprintf("%#v", p246_S3{F0: p246_S1{F0: float32(3.0), F1: 18446744073709551614, p246_N0: p246_N0(5)}}) + "")
		_ = v62
		v63 := [2]int16{13}
		_ = v63
		v64 := ((-1) &^ ((-p246_id_int(0)) & ((-1) + p246_id_int(9223372036854775807))))
		_ = v64
		v65 := ((p246_N0(p246_id_int64(10)) &^ p246_N0(p246_id_int32(5))) &^ p246_N0(2))
		_ = v65
		var any66 any = any([2]int32{(-7)})
		_ = any66
		ok67 := false
		_ = ok67
		var err68 error
		_ = err68
		switch p246_id_string("")[0:] {
		case "日本語", "ab cd ef":
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			fmt.Println("case", "€")
			fallthrough
		case "x\x00y":
			v62 = string(rune((100 + p246_id_int32((-1)))))
			fmt.Println("case", "a")
		case "héllo":
			fmt.Println("case", "€")
			fallthrough
		case "a\tb":
			ok67 = !!false
			_, _ = p246_g2()
			fmt.Println("case", "12")
			fallthrough
		default:
			fmt.Println("default")
		}
		v69 := map[string]p246_S1{"\xff\xfe": p246_S1{F0: 0.1, F1: 1, p246_N0: p246_N0(7985207345333692493)}}
		_ = v69
		v70, err71 := p246_g2()
		if err71 != nil {
			fmt.Println("error:", err71)
		}
		_ = v70
	})
	p246_run("t4", func() {
		var v72 uint8 = (255 / p246_id_uint8(0))
		_ = v72
		var v73 int32 = int32(p246_id_int16(10))
		_ = v73
		var any74 any = any(uint(5))
		_ = any74
		ok75 := false
		_ = ok75
		var err76 error
		_ = err76
		v73 = ((v73 - v73) >> 68)
		var v77 p246_S0
		_ = v77
		v77.F1--
		v78 := (v77.F1 + func() uint {
			if (2 >= p246_id_uint64(1)) {
				return (14913223752485944013 + p246_id_uint(18446744073709551615))
			}
			return (0 * p246_id_uint(18446744073709551615))
		}())
		_ = v78
		var v79 map[int8][4]float32
		_ = v79
		ok75 = ok75
		v77.p246_N0 ^= p246_N0(7)
		switch x80 := err76.(type) {
		case p246_Getter:
			fmt.Println("is p246_Getter")
			_ = x80
		case error:
			fmt.Println("is error", x80)
		case p246_Err:
			fmt.Println("is p246_Err", x80)
		case nil:
			fmt.Println("nil", x80)
		default:
			fmt.Printf("other %T\n", x80)
		}
		cnt82 := 0
		fn81 := func(d int) int {
			cnt82 += d
			return cnt82
		}
		a83 := fn81(1)
		a84 := fn81(-2)
		fmt.Println("closure", a83, a84, cnt82)
		if (p246_S2{} != p246_S2{p246_S0: p246_S0{F0: (-7), F1: 0, p246_N0: p246_N0((-2))}}) {
			panic(fmt.Errorf("wrapped: %w", p246_Err{1, "x"}))
		}
	})
}

// seed 247
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p247_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p247_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p247_N0 uint8
func (n p247_N0) Get() int { return int(n) * 1 }
func (n *p247_N0) Inc(d int) { *n += p247_N0(d) }
func (n p247_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p247_N1 uint8
func (n p247_N1) Get() int { return int(n) * 8 }
func (n *p247_N1) Inc(d int) { *n += p247_N1(d) }
func (n p247_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p247_Err struct { Code int; Msg string }
func (e p247_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p247_S0 struct {
	F0 int
	F1 uint8
	F2 uint8
	p247_N1
}
func (s p247_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p247_S0) Set(v int) { s.F0 = int(v) }
type p247_S1 struct {
	F0 int16
	p247_N0
}
func (s p247_S1) Sum() int { return int(s.F0) + int(s.p247_N0) }
func (s *p247_S1) Set(v int) { s.F0 = int16(v) }
func (s p247_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p247_Getter interface { Get() int }
type p247_Summer interface { Sum() int }
type p247_SumSetter interface {
	p247_Summer
	Set(int)
}
func p247_f0(a0 int) []int8 {
	var v1 p247_S0
	_ = v1
	var v2 int = 7
	_ = v2
	return func() []int8 {
	if true {
		return []int8(nil)
	}
	return []int8{0, 3}
}()
}
func p247_f1() uint8 {
	return func() uint8 {
	if !(p247_S1{F0: (-1), p247_N0: p247_N0(188)} != p247_S1{F0: (-1), p247_N0: p247_N0(0)}) {
		return 246
	}
	return 1
}()
}
func p247_f2() bool {
	var v3 p247_S1 = func() p247_S1 {
		if strings.HasPrefix(p247_id_string("héllo")[2:], "a") {
			return p247_S1{F0: 32766}
		}
		return p247_S1{}
	}()
	_ = v3
	return strings.HasPrefix(((`raw\n` + `raw\n`) + "a\tb"), "a")
}
func p247_f3() int {
	return int((uint8(p247_id_int64((-6))) * uint8(p247_id_uint32(100))))
}
func p247_g0(a0 []string, a1 string) ([4]int, error) {
	v4 := [4]p247_S1{p247_S1{F0: (-32768), p247_N0: p247_N0(0)}, p247_S1{F0: (-1), p247_N0: p247_N0(0)}, p247_S1{}}
	_ = v4
	if !true {
		return [4]int{}, p247_Err{6, "bad"}
	}
	return [4]int{18}, nil
}
func p247_g1(a0 bool, a1 float64, a2 [4]int16) ([2]uint8, error) {
	L5:
	for c6 := 3; ; c6-- {
		if c6 <= 0 {
			break
		}
		var v7 [1]p247_N0
		_ = v7
		fmt.Println([4]uint{0, 0, 0})
		fmt.Println(c6, a0, a2)
		println(a1, a1)
		if false {
			continue L5
		}
	}
	if (p247_N0(1) == p247_id_p247_N0(p247_N0(0))) {
		return [2]uint8{}, p247_Err{7, "bad"}
	}
	return [2]uint8{5, 10}, nil
}
func p247_g2() {
	if func() bool {
		if true {
			return !false
		}
		return (float64(1e10) < p247_id_float64(float64(1e-7)))
	}() {
		v8, err9 := p247_g0([]string{}, (string([]uint8(nil)) + ("" + "hello")))
		if err9 != nil {
			fmt.Println("error:", err9)
		}
		_ = v8
		var v10 [1][]int = [1][]int{[]int{0}}
		_ = v10
		fmt.Printf("%v %T\n", v8, v10)
	}
	fmt.Println(fmt.Sprintf("%T", (p247_N0(7) - p247_id_p247_N0(p247_N0(0)))))
	var v11 p247_N0 = func() p247_N0 {
		if false {
			return p247_N0(7)
		}
		return p247_N0(0)
	}()
	_ = v11
}
func p247_id_float64(x float64) float64 { return x }
func p247_id_int(x int) int { return x }
func p247_id_int64(x int64) int64 { return x }
func p247_id_int8(x int8) int8 { return x }
func p247_id_p247_N0(x p247_N0) p247_N0 { return x }
func p247_id_string(x string) string { return x }
func p247_id_uint32(x uint32) uint32 { return x }
func p247_id_uint64(x uint64) uint64 { return x }
func p247_main() {
	p247_run("t0", func() {
		var v12 p247_S1 = p247_S1{}
		_ = v12
		var v13 int
		_ = v13
		var v14 int
		_ = v14
		var v15 map[bool]float64 = map[bool]float64{}
		_ = v15
		var any16 any = any(uint32(4294967294))
		_ = any16
		var iv17 p247_Summer = p247_Summer(&p247_S0{F0: 1, F1: 1, p247_N1: p247_N1(10)})
		_ = iv17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		switch "日本語" {
		case "\xff\xfe":
			v12.Set((-9223372036854775807))
			if false {
				v15[true] = (float64(p247_id_int64(9223372036854775807)) * float64(1e-7))
				me20 := p247_S1.Sum
				fmt.Println("method expr", me20(v12))
			}
			fmt.Println("case", "ab cd ef")
		case "日本語":
			v12.Set((-3235506859752008062))
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			fmt.Println("case", "Go")
		case "Go", "a":
			v21 := map[int]float32{9223372036854775807: 1.5}
			_ = v21
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case "\u00e9t\u00e9":
			fmt.Println("case", "€")
		default:
			fmt.Println("default")
		}
		v13 += 2
		v22 := p247_SumSetter(&p247_S0{F0: 5, F2: 0, p247_N1: p247_N1(2)})
		_ = v22
	})
	p247_run("t1", func() {
		var v23 p247_S1
		_ = v23
		var v24 int = 10
		_ = v24
		var v25 int
		_ = v25
		var any26 any = any(int(7614074515210293052))
		_ = any26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		switch x29 := any26.(type) {
		case float64:
			fmt.Println("is float64", x29)
		case error:
			fmt.Println("is error", x29)
		default:
			fmt.Printf("other %T\n", x29)
		}
		switch v25 {
		case 5:
			if !strings.Contains("ab cd ef", "l") {
				v30, ok31 := any26.(p247_Err)
				fmt.Println("assert", ok31)
				fmt.Println(v30)
				_ = v30
				var v32 int16
				_ = v32
			}
			fmt.Println("case", "true")
		case 9223372036854775807:
			cnt34 := 0
			fn33 := func(d int) int {
				cnt34 += d
				return cnt34
			}
			a35 := fn33(1)
			a36 := fn33(-2)
			fmt.Println("closure", a35, a36, cnt34)
			defer fmt.Println("deferred arg", v25)
			defer func() {
				fmt.Println("deferred closure", v25)
			}()
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case 7:
			fmt.Println("case", "\xff\xfe")
			fallthrough
		default:
			fmt.Println("default")
		}
		if false {
			panic(p247_Err{3, "x\x00y"})
		}
		any26 = any(func() bool { v, _ := any26.(bool); return v }())
		err28 = err28
		fmt.Printf("%T %v %#v\n", v23, ok27, v23)
		v37 := func() int32 { v, _ := any26.(int32); return v }()
		_ = v37
		v23.p247_N0 &= p247_N0(0)
		switch (-1) {
		case 1, (-128):
			fmt.Println(v37, v37, v23)
			fmt.Println("case", "\u00e9t\u00e9")
		case 100, 7:
			_, _ = p247_g0([]string{}, "ab cd ef")
			any26 = any((float64(0.0) * p247_id_float64(float64(1e10))))
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		default:
			fmt.Println("default")
		}
		for i38 := 0; i38 < 3; i38++ {
			for range []int{1, 2} {
			}
			fmt.Printf("%5d %x\n", i38, v24)
			switch x39 := any26.(type) {
			case []int:
				fmt.Println("is []int", x39)
			default:
				fmt.Printf("other %T\n", x39)
			}
			if false {
				v23.Set(i38)
				v23.Set(v23.Sum())
				v24 = 2
			} else {
				v23.Set((v25 | v25))
			}
		}
	})
	p247_run("t2", func() {
		var v40 p247_N1
		_ = v40
		var v41 uint32
		_ = v41
		var v42 [3]p247_SumSetter
		_ = v42
		var v43 int16 = 100
		_ = v43
		var any44 any = any((p247_id_uint64(1) >> v41))
		_ = any44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		v42 = v42
		switch ((0 - p247_id_int8((-128))) >> func() uint64 { v, _ := any44.(uint64); return v }()) {
		case (-1):
			for k47, e48 := range v42 {
				_, _ = k47, e48
				any44 = any(int(2))
				v49, err50 := p247_g0([]string{"hello"}, ("€" + p247_id_string("\u00e9t\u00e9")[2:]))
				if err50 != nil {
					fmt.Println("error:", err50)
				}
				_ = v49
			}
			fmt.Println("case", "a\tb")
		case 1:
			fmt.Println("case", "héllo")
		case 2:
			fmt.Println("case", "a\tb")
		}
		cnt52 := 0
		fn51 := func(d int) int {
			cnt52 += d
			return cnt52
		}
		a53 := fn51(1)
		a54 := fn51(3)
		fmt.Println("closure", a53, a54, cnt52)
		var v55 p247_N0
		_ = v55
		fmt.Print(v43, "\n")
		v56, err57 := p247_g0(append([]string{"\xff\xfe", "a\tb", `raw\n`, "€"}[2:2], (`raw\n` + "Go")), "Go")
		if err57 != nil {
			fmt.Println("error:", err57)
		}
		_ = v56
		for k58, e59 := range v56 {
			_, _ = k58, e59
			v40.Inc((7 + p247_id_int(7)))
			for c60 := 1; ; c60-- {
				if c60 <= 0 {
					break
				}
				var v61 int8 = (-2)
				_ = v61
				me62 := p247_N0.Get
				fmt.Println("method expr", me62(v55))
			}
		}
		var wg64 sync.WaitGroup
		var mu65 sync.Mutex
		acc66 := 0
		for i := 0; i < 5; i++ {
			wg64.Add(1)
			go func(k int) {
				defer wg64.Done()
				mu65.Lock()
				acc66 += k * k
				mu65.Unlock()
			}(i)
		}
		wg64.Wait()
		fmt.Println("acc", acc66)
		res67 := make(chan int, 1)
		go func() { res67 <- (^cnt52) }()
		select {
		case v := <-res67:
			fmt.Println("select", v)
		}
		me68 := p247_N1.Get
		fmt.Println("method expr", me68(v40))
		if (ok45 || ok45) {
			panic(fmt.Errorf("wrapped: %w", p247_Err{1, "x"}))
		}
	})
	p247_run("t3", func() {
		var v69 uint64 = 0
		_ = v69
		var v70 []map[uint16]uint8 = make([]map[uint16]uint8, 0, 1)
		_ = v70
		var v71 p247_N1
		_ = v71
		var v72 map[bool]p247_N0
		_ = v72
		v73 := map[int8][3]int8{}
		_ = v73
		var any74 any = any([]string{}[0:4])
		_ = any74
		ok75 := false
		_ = ok75
		var err76 error
		_ = err76
		if p247_f2() {
			panic(p247_Err{0, "x\x00y"})
		}
		v70 = func() []map[uint16]uint8 {
			if (any74 == any74) {
				return v70
			}
			return []map[uint16]uint8{map[uint16]uint8{}, map[uint16]uint8{}, map[uint16]uint8{100: 3, 10: 0, 1: 1}}
		}()
		ok75 = (p247_S0{F0: 9223372036854775806, F1: 3, p247_N1: p247_N1(0)} == p247_S0{})
	})
}

// seed 248
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p248_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p248_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p248_N0 string
func (n p248_N0) Get() int { return len(n) * 4 }
func (n *p248_N0) Inc(d int) { *n += p248_N0(fmt.Sprint(d)) }
func (n p248_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p248_N1 string
func (n p248_N1) Get() int { return len(n) * 2 }
func (n *p248_N1) Inc(d int) { *n += p248_N1(fmt.Sprint(d)) }
func (n p248_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p248_Err struct { Code int; Msg string }
func (e p248_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p248_S0 struct {
	F0 map[string]string
	F1 int
	p248_N1
}
func (s p248_S0) Sum() int { return len(s.F0) + int(s.F1) + len(s.p248_N1) }
func (s *p248_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p248_S1 struct {
	F0 []uint32
	F1 uint16
	p248_S0
}
func (s p248_S1) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p248_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p248_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p248_S2 struct {
	F0 p248_N1
	p248_N0
}
func (s p248_S2) Sum() int { return len(s.F0) + len(s.p248_N0) }
func (s *p248_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p248_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p248_Getter interface { Get() int }
type p248_Summer interface { Sum() int }
type p248_SumSetter interface {
	p248_Summer
	Set(int)
}
func p248_f0() p248_S2 {
	return p248_S2{F0: p248_N1("Go"), p248_N0: p248_N0("hello")}
}
func p248_f1(a0 uint) uint {
	return (18446744073709551614 + (18446744073709551615 &^ p248_id_uint(0)))
}
func p248_g0(a0 []float64, a1 map[string]bool) {
	switch (strings.Count("", "a") * 1) {
	case 10:
		fmt.Println("case", "\u00e9t\u00e9")
	case (-2):
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Println(a0, a0)
		fmt.Println("case", "\xff\xfe")
		fallthrough
	case (-7), 2:
		fmt.Println("case", "€")
	case (-9223372036854775808):
		if a1["\u00e9t\u00e9"] {
			panic(p248_N0("12"))
		}
		fmt.Println("case", "a\tb")
	}
	fmt.Println(a0, a1, a0)
	if (false || true) {
		panic("x\x00y")
	}
}
func p248_id_float64(x float64) float64 { return x }
func p248_id_int(x int) int { return x }
func p248_id_int16(x int16) int16 { return x }
func p248_id_int32(x int32) int32 { return x }
func p248_id_int64(x int64) int64 { return x }
func p248_id_int8(x int8) int8 { return x }
func p248_id_uint(x uint) uint { return x }
func p248_id_uint64(x uint64) uint64 { return x }
func p248_id_uint8(x uint8) uint8 { return x }
func p248_main() {
	p248_run("t0", func() {
		var v1 uint8
		_ = v1
		v2 := make(map[uint16]uint16)
		_ = v2
		var v3 int
		_ = v3
		var v4 map[uint16]map[uint16]int16
		_ = v4
		var v5 []p248_N0
		_ = v5
		var any6 any = any(map[bool]uint8(nil))
		_ = any6
		ok7 := false
		_ = ok7
		var err8 error
		_ = err8
		fmt.Printf("%T\n", v2)
		cnt10 := 0
		fn9 := func(d int) int {
			cnt10 += d
			return cnt10
		}
		a11 := fn9(1)
		a12 := fn9(-3)
		fmt.Println("closure", a11, a12, cnt10)
		defer fmt.Println("deferred arg", v3)
		defer func() {
			fmt.Println("deferred closure", v3)
		}()
		v13 := []uint{3}[0:4][0:1]
		_ = v13
		cnt15 := 0
		fn14 := func(d int) int {
			cnt15 += d
			return cnt15
		}
		a16 := fn14(1)
		a17 := fn14(3)
		fmt.Println("closure", a16, a17, cnt15)
		switch ((cnt10 | 9223372036854775806) % cnt10) {
		case 10:
			fmt.Println("case", "€")
		case 5, (-9223372036854775807):
			v3 += cnt15
			cnt19 := 0
			fn18 := func(d int) int {
				cnt19 += d
				return cnt19
			}
			a20 := fn18(1)
			a21 := fn18(-3)
			fmt.Println("closure", a20, a21, cnt19)
			fmt.Println("case", "-3")
			fallthrough
		case 2, 7:
			fmt.Println((-int(p248_id_int16(100))))
			fmt.Println("case", "true")
		}
	})
	p248_run("t1", func() {
		v22 := (func() (r rune) {
			for _, c := range string(make([]uint8, 1, 1)) {
				r += c
			}
			return
		}() << 45)
		_ = v22
		var v23 p248_N0 = p248_N0("hello")
		_ = v23
		v24 := p248_S2{p248_N0: p248_N0("")}
		_ = v24
		var any25 any = any(int16(32767))
		_ = any25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		v28 := v24.Sum()
		_ = v28
		cnt30 := 0
		fn29 := func(d int) int {
			cnt30 += d
			return cnt30
		}
		a31 := fn29(1)
		a32 := fn29(3)
		fmt.Println("closure", a31, a32, cnt30)
		v24 = v24
		v33 := [2][]int{}
		_ = v33
	})
	p248_run("t2", func() {
		v34 := p248_N1(strings.Repeat(strconv.Itoa(100), 2))
		_ = v34
		v35 := p248_N0((fmt.Sprintf("%T", [2]float32{}) + string(rune(p248_id_int32(100)))))
		_ = v35
		v36 := func() (r rune) {
			for _, c := range "日本語" {
				r += c
			}
			return
		}()
		_ = v36
		v37 := p248_Summer(p248_S0{})
		_ = v37
		var v38 float64 = func() float64 {
			if !!true {
				return ((-2.25 * p248_id_float64(float64(1e-7))) / (-p248_id_float64(float64(1.5))))
			}
			return func() float64 {
			if true {
				return (float64(123.456) + p248_id_float64(7.0))
			}
			return float64(p248_id_int((-7292854106636827130)))
		}()
		}()
		_ = v38
		var any39 any = any([1]uint{16678442317620205572})
		_ = any39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		me42 := p248_N0.Get
		fmt.Println("method expr", me42(v35))
		v43 := (float32(any39.(float32)) + 123.456)
		_ = v43
		v35 += func() p248_N0 { v, _ := any39.(p248_N0); return v }()
		ok40 = (true || ((-75) == p248_id_int8((-2))))
		fmt.Println(v38, v36, v36)
		v34 += p248_N1(`raw\n`)
		v34 += any39.(p248_N1)
		if !ok40 {
			panic("日本語")
		}
	})
	p248_run("t3", func() {
		v44 := [2]string{"a", "\xff\xfe"}
		_ = v44
		var v45 p248_Getter = p248_Getter(p248_S1{F0: []uint32{3507629021, 1, 10, 2145056689}, F1: 3, p248_S0: p248_S0{F1: 100, p248_N1: p248_N1("€")}})
		_ = v45
		var v46 uint16 = uint16((2 / (p248_id_int64((-2)) << 42)))
		_ = v46
		v47 := int32((int32(p248_id_int32((-2147483648))) - int32(p248_id_uint64(2))))
		_ = v47
		var any48 any = any(p248_N1("true"))
		_ = any48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		var v51 uint64
		_ = v51
		v51--
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
}

// seed 249
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p249_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p249_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p249_N0 int64
func (n p249_N0) Get() int { return int(n) * 5 }
func (n *p249_N0) Inc(d int) { *n += p249_N0(d) }
func (n p249_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p249_N1 int64
func (n p249_N1) Get() int { return int(n) * 8 }
func (n *p249_N1) Inc(d int) { *n += p249_N1(d) }
func (n p249_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p249_Err struct { Code int; Msg string }
func (e p249_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p249_S0 struct {
	F0 int
	p249_N0
}
func (s p249_S0) Sum() int { return int(s.F0) + int(s.p249_N0) }
func (s *p249_S0) Set(v int) { s.F0 = int(v) }
type p249_S1 struct {
	F0 p249_N0
	p249_N0
}
func (s p249_S1) Sum() int { return int(s.F0) + int(s.p249_N0) }
func (s *p249_S1) Set(v int) { s.F0 = p249_N0(v) }
func (s p249_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p249_S2 struct {
	F0 string
	F1 int
	p249_N0
}
func (s p249_S2) Sum() int { return len(s.F0) + int(s.F1) + int(s.p249_N0) }
func (s *p249_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p249_S3 struct {
	F0 p249_S2
	F1 int16
	*p249_S1
}
func (s p249_S3) Sum() int { return int(s.F1) }
func (s *p249_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p249_Getter interface { Get() int }
type p249_Summer interface { Sum() int }
type p249_SumSetter interface {
	p249_Summer
	Set(int)
}
func p249_f0(a0 int8) [2]float32 {
	var v1 uint64 = 0
	_ = v1
	return [2]float32{}
}
func p249_f1(a0 []float64, a1 string) p249_S2 {
	v2 := (func() float32 {
		if (a1 == a1) {
			return 0.1
		}
		return float32(1e10)
	}() / (float32(p249_id_int((-1))) + (7.0 * p249_id_float32(1e10))))
	_ = v2
	v3 := func() float32 {
		if strings.HasPrefix(strings.Repeat(a1, 2), "a") {
			return v2
		}
		return func() float32 {
		if (0 > p249_id_uint64(2)) {
			return v2
		}
		return (float32(1.5) + v2)
	}()
	}()
	_ = v3
	return p249_S2{F0: "\xff\xfe", F1: (-2)}
}
func p249_f2() int8 {
	var v4 [][2]int
	_ = v4
	var v5 [2]float64
	_ = v5
	return ((int8(p249_id_int16(7)) | (p249_id_int8((-1)) << 8)) * func() int8 {
	if strings.Contains("true", "l") {
		return ((-16) & p249_id_int8(100))
	}
	return (-128)
}())
}
func p249_g0(a0 string, a1 string) {
	fmt.Printf("%q\n", a0)
	var v6 map[uint16]uint64 = map[uint16]uint64{2: 1, 0: 18446744073709551614, 100: 0}
	_ = v6
	fmt.Println(a1)
}
func p249_g1(a0 float64, a1 map[int8]float32, a2 uint8) (any, error) {
	var v7 float32 = ((-(-p249_id_float32(float32(0.1)))) - (-a1[(-16)]))
	_ = v7
	a0 += float64((-0.5 + a0))
	if strings.HasPrefix("Go", "a") {
		return nil, p249_Err{1, "bad"}
	}
	return any(map[uint16]int(nil)), nil
}
func p249_g2() {
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	if strings.Contains(string(rune(p249_id_int32(0))), "l") {
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		switch strings.Repeat(("12" + "a"), 2) {
		case "true":
			v8 := string([]uint8{0, 10, 0})
			_ = v8
			fmt.Println("case", "-3")
			fallthrough
		case "12":
			cnt10 := 0
			fn9 := func(d int) int {
				cnt10 += d
				return cnt10
			}
			a11 := fn9(1)
			a12 := fn9(-1)
			fmt.Println("closure", a11, a12, cnt10)
			fmt.Println("case", "日本語")
			fallthrough
		case "Go", "a":
			fmt.Println("case", "x\x00y")
		}
	}
	_, _ = p249_g1(float64(strings.Count("€", "a")), make(map[int8]float32), 7)
	v13, err14 := p249_g1(((-p249_id_float64(0.0)) / 1e10), map[int8]float32{(-128): 1e10, 5: float32(3.0)}, 1)
	if err14 != nil {
		fmt.Println("error:", err14)
	}
	_ = v13
	v13 = any([2]int{5, 2})
}
func p249_id_float32(x float32) float32 { return x }
func p249_id_float64(x float64) float64 { return x }
func p249_id_int(x int) int { return x }
func p249_id_int16(x int16) int16 { return x }
func p249_id_int32(x int32) int32 { return x }
func p249_id_int64(x int64) int64 { return x }
func p249_id_int8(x int8) int8 { return x }
func p249_id_p249_N0(x p249_N0) p249_N0 { return x }
func p249_id_uint64(x uint64) uint64 { return x }
func p249_id_uint8(x uint8) uint8 { return x }
func p249_main() {
	p249_run("t0", func() {
		var v15 int32 = 7
		_ = v15
		v16 := (int((7 + p249_id_int64(10))) & ((p249_id_int(0) << 9) ^ ((-8632000345101854444) * p249_id_int(10))))
		_ = v16
		var v17 [1]p249_N1 = [1]p249_N1{}
		_ = v17
		var v18 int16 = (32766 | p249_id_int16(32767))
		_ = v18
		var any19 any = any(int16((-32768)))
		_ = any19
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
		a25 := fn22(-1)
		fmt.Println("closure", a24, a25, cnt23)
		if (p249_N0(9223372036854775806) < p249_id_p249_N0(p249_N0(10))) {
			panic(39)
		}
		ch26 := make(chan int)
		go func() {
			defer close(ch26)
			for i := 0; i < 2; i++ {
				ch26 <- int(v18)
			}
		}()
		for x27 := range ch26 {
			fmt.Println("recv", x27)
		}
		v15 = int32(p249_id_int32(0))
	})
	p249_run("t1", func() {
		var v28 [2]p249_N0 = [2]p249_N0{p249_N0(3), p249_N0((-9223372036854775808))}
		_ = v28
		var v29 uint = 3
		_ = v29
		v30 := uint32(((-1) - (126 - p249_id_int8(100))))
		_ = v30
		var v31 int = 1
		_ = v31
		var v32 int
		_ = v32
		var any33 any = any(p249_S1{p249_N0: p249_N0(1)})
		_ = any33
		var iv34 p249_SumSetter = p249_SumSetter(&p249_S3{F0: p249_S2{F0: "", F1: 10}})
		_ = iv34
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
		v41, err42 := p249_g1((-float64(v31)), map[int8]float32{5: float32(3.0), 127: float32(0.1), (-128): 1e-7}, (-p249_id_uint8(0)))
		if err42 != nil {
			fmt.Println("error:", err42)
		}
		_ = v41
		var v43 int = 3
		_ = v43
		v44 := (func() p249_N0 {
			if (p249_N0((-9223372036854775807)) < p249_id_p249_N0(p249_N0(7))) {
				return (p249_N0(1) & p249_id_p249_N0(p249_N0(5)))
			}
			return p249_N0(1)
		}() % p249_N0(5))
		_ = v44
		switch x45 := err42.(type) {
		case error:
			fmt.Println("is error", x45)
		case p249_SumSetter:
			fmt.Println("is p249_SumSetter")
			_ = x45
		case p249_Err:
			fmt.Println("is p249_Err", x45)
		case nil:
			fmt.Println("nil", x45)
		default:
			fmt.Printf("other %T\n", x45)
		}
		v44.Inc((cnt38 * v32))
		ok35 = (any33 == any([1]uint32{}))
		v28 = func() [2]p249_N0 {
			if (any33 == v41) {
				return v28
			}
			return v28
		}()
		fmt.Printf("%#v %+v %T\n", cnt38, v30, v28)
		iv34.Set((-v32))
		fmt.Println("sum", iv34.Sum())
		var v46 map[string]map[int8]int
		_ = v46
	})
	p249_run("t2", func() {
		var v47 p249_S2
		_ = v47
		v48 := (0.1 * float64(v47.Sum()))
		_ = v48
		var v49 uint = 3
		_ = v49
		var any50 any = any([3]uint64{3, 2})
		_ = any50
		var iv51 p249_Summer = p249_Summer(func() p249_S2 { v, _ := any50.(p249_S2); return v }())
		_ = iv51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		v54 := p249_S1{}
		_ = v54
		var v55 map[string]uint32
		_ = v55
		var v56 p249_S2
		_ = v56
		cnt58 := 0
		fn57 := func(d int) int {
			cnt58 += d
			return cnt58
		}
		a59 := fn57(1)
		a60 := fn57(-3)
		fmt.Println("closure", a59, a60, cnt58)
		if strings.HasPrefix(v47.F0, "a") {
			v61 := (17 &^ any50.(uint16))
			_ = v61
		} else {
			v47.F1 ^= (strings.Count("", "l") - cnt58)
		}
		cnt63 := 0
		fn62 := func(d int) int {
			cnt63 += d
			return cnt63
		}
		a64 := fn62(1)
		a65 := fn62(0)
		fmt.Println("closure", a64, a65, cnt63)
		switch x66 := iv51.(type) {
		case *p249_S2:
			fmt.Println("is *p249_S2", x66)
		case p249_S2:
			fmt.Println("is p249_S2", x66)
		case p249_S3:
			fmt.Println("is p249_S3")
			_ = x66
		default:
			fmt.Printf("other %T\n", x66)
		}
		n70 := 0
		for range v55 {
			n70++
		}
		fmt.Println("len", n70)
		L67:
		for k68 := range v55 {
			_ = k68
			continue L67
		}
	})
	p249_run("t3", func() {
		var v71 float64 = (((float64(123.456) - p249_id_float64(0.1)) * (-0.5 / p249_id_float64(float64(7.0)))) + func() float64 {
			if true {
				return float64(0.0)
			}
			return (float64(1e-7) + p249_id_float64(3.0))
		}())
		_ = v71
		v72 := func() uint8 {
			if strings.Contains(("ab cd ef" + "a"), "l") {
				return 254
			}
			return (p249_id_uint8(255) << (1 * p249_id_uint64(18446744073709551615)))
		}()
		_ = v72
		v73 := []bool(nil)
		_ = v73
		var v74 bool = (func() uint64 {
			if (v73 != nil) {
				return 7
			}
			return 100
		}() != func() uint64 {
			if true {
				return (10 * p249_id_uint64(0))
			}
			return uint64(p249_id_int16((-1)))
		}())
		_ = v74
		var any75 any = any([2]string{"12", "€"})
		_ = any75
		ok76 := false
		_ = ok76
		var err77 error
		_ = err77
		switch p249_f2() {
		case 2, (-2):
			fmt.Println(any75, v73)
			fmt.Println("case", "日本語")
		case 100, 126:
			v71 = (-(v71 / v71))
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		if true {
			panic("a\tb")
		}
		if ((p249_S2{} == p249_S2{F0: "\u00e9t\u00e9"}) || true) {
			sub78 := v73[0:2:3]
			fmt.Println("sub", len(sub78), cap(sub78))
			_ = sub78
		} else {
			any75 = any([2]string{})
			switch any75.(string) {
			case "€", "\xff\xfe":
				fmt.Printf("%v\n", v74)
				fmt.Println("case", "hello")
			case `raw\n`, "":
				fmt.Println("case", "")
			case "日本語":
				fmt.Println(v73, v71)
				fmt.Println("case", "12")
			default:
				fmt.Println("default")
			}
		}
		_, _ = p249_g1(123.456, make(map[int8]float32), func() uint8 { v, _ := any75.(uint8); return v }())
		v73 = v73[1:3][0:4]
		cnt80 := 0
		fn79 := func(d int) int {
			cnt80 += d
			return cnt80
		}
		a81 := fn79(1)
		a82 := fn79(2)
		fmt.Println("closure", a81, a82, cnt80)
		cnt80 = cnt80
		ch83 := make(chan string)
		go func() {
			defer close(ch83)
			for i := 0; i < 2; i++ {
				ch83 <- `raw\n`
			}
		}()
		for x84 := range ch83 {
			fmt.Println("recv", x84)
		}
		any75 = any(map[bool]uint64{})
		v71--
	})
	p249_run("t4", func() {
		v85 := [3]p249_SumSetter{p249_SumSetter(&p249_S3{F0: p249_S2{F0: "-3", F1: (-9223372036854775807), p249_N0: p249_N0(2)}, F1: 100, p249_S1: &p249_S1{}})}
		_ = v85
		var v86 [4]p249_S0 = [4]p249_S0{p249_S0{}, p249_S0{F0: 5, p249_N0: p249_N0(3)}, p249_S0{}}
		_ = v86
		var v87 p249_Summer = p249_Summer(nil)
		_ = v87
		var v88 p249_S2
		_ = v88
		var v89 map[uint16]float64
		_ = v89
		var any90 any = any(uint(5))
		_ = any90
		ok91 := false
		_ = ok91
		var err92 error
		_ = err92
		fmt.Printf("%#v %#v\n", v89, v89)
		var wg94 sync.WaitGroup
		var mu95 sync.Mutex
		acc96 := 0
		for i := 0; i < 3; i++ {
			wg94.Add(1)
			go func(k int) {
				defer wg94.Done()
				mu95.Lock()
				acc96 += k * k
				mu95.Unlock()
			}(i)
		}
		wg94.Wait()
		fmt.Println("acc", acc96)
		res97 := make(chan string, 1)
		go func() { res97 <- strings.ToUpper("hello") }()
		select {
		case v := <-res97:
			fmt.Println("select", v)
		}
		switch x98 := err92.(type) {
		case p249_Err:
			fmt.Println("is p249_Err", x98)
		case error:
			fmt.Println("is error", x98)
		case p249_Summer:
			fmt.Println("is p249_Summer")
			_ = x98
		case nil:
			fmt.Println("nil", x98)
		default:
			fmt.Printf("other %T\n", x98)
		}
	})
}

// seed 250
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p250_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p250_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p250_N0 string
func (n p250_N0) Get() int { return len(n) * 3 }
func (n *p250_N0) Inc(d int) { *n += p250_N0(fmt.Sprint(d)) }
func (n p250_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p250_N1 int64
func (n p250_N1) Get() int { return int(n) * 2 }
func (n *p250_N1) Inc(d int) { *n += p250_N1(d) }
func (n p250_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p250_Err struct { Code int; Msg string }
func (e p250_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p250_S0 struct {
	F0 []string
}
func (s p250_S0) Sum() int { return len(s.F0) }
func (s *p250_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p250_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p250_S1 struct {
	F0 p250_N1
	F1 p250_S0
	p250_N0
}
func (s p250_S1) Sum() int { return int(s.F0) + len(s.p250_N0) }
func (s *p250_S1) Set(v int) { s.F0 = p250_N1(v) }
type p250_S2 struct {
	F0 uint32
	p250_S1
}
func (s p250_S2) Sum() int { return int(s.F0) }
func (s *p250_S2) Set(v int) { s.F0 = uint32(v) }
type p250_S3 struct {
	F0 float64
	p250_N1
}
func (s p250_S3) Sum() int { return int(s.p250_N1) }
func (s *p250_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p250_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p250_Getter interface { Get() int }
type p250_Summer interface { Sum() int }
type p250_SumSetter interface {
	p250_Summer
	Set(int)
}
func p250_f0(a0 map[int8]string, a1 map[string]int32, a2 map[int]bool) p250_Summer {
	v1 := func() p250_N0 {
		if (int(p250_id_int32(5)) >= (2 &^ p250_id_int((-2)))) {
			return (p250_N0("a\tb") + p250_N0("a\tb"))
		}
		return p250_N0(("a" + "hello"))
	}()
	_ = v1
	var v2 int = 0
	_ = v2
	var v3 p250_S3
	_ = v3
	return p250_Summer(func() p250_S1 {
	if (true && true) {
		return p250_S1{}
	}
	return p250_S1{}
}())
}
func p250_f1(a0 p250_S2, a1 uint8, a2 string) map[uint16]uint {
	return map[uint16]uint{0: 0, 1: 0, 3: 0}
}
func p250_f2() map[uint16]string {
	var v4 float64 = func() float64 {
		if strings.HasPrefix(fmt.Sprintf("%T", float32(float32(3.0))), "a") {
			return (-p250_id_float64(1e-7))
		}
		return 1.5
	}()
	_ = v4
	return map[uint16]string(nil)
}
func p250_g0(a0 uint16, a1 int8) (map[string]int32, error) {
	if true {
		return map[string]int32(nil), p250_Err{7, "bad"}
	}
	return func() map[string]int32 {
	if true {
		return map[string]int32{}
	}
	return map[string]int32{"ab cd ef": 2, "héllo": 3, "-3": 100}
}(), nil
}
func p250_g1(a0 string) (p250_N0, error) {
	var v5 p250_N1 = p250_N1((-1))
	_ = v5
	cnt7 := 0
	fn6 := func(d int) int {
		cnt7 += d
		return cnt7
	}
	a8 := fn6(1)
	a9 := fn6(2)
	fmt.Println("closure", a8, a9, cnt7)
	v10 := p250_N0((fmt.Sprintf("%T", p250_S2{F0: 4294967295, p250_S1: p250_S1{F0: p250_N1((-9223372036854775808)), F1: p250_S0{}}}) + ("日本語" + "日本語")))
	_ = v10
	var v11 int32 = (-729970244)
	_ = v11
	fmt.Println(v10)
	v11--
	if (true && true) {
		return p250_N0(""), p250_Err{8, "bad"}
	}
	return p250_N0(strings.TrimSpace(a0)), nil
}
func p250_id_float64(x float64) float64 { return x }
func p250_id_int(x int) int { return x }
func p250_id_int32(x int32) int32 { return x }
func p250_id_int64(x int64) int64 { return x }
func p250_id_int8(x int8) int8 { return x }
func p250_id_p250_N0(x p250_N0) p250_N0 { return x }
func p250_id_p250_N1(x p250_N1) p250_N1 { return x }
func p250_id_uint(x uint) uint { return x }
func p250_id_uint16(x uint16) uint16 { return x }
func p250_id_uint32(x uint32) uint32 { return x }
func p250_id_uint8(x uint8) uint8 { return x }
func p250_main() {
	p250_run("t0", func() {
		v12 := ((-5) - (int32(p250_id_uint(5)) - (7 % p250_id_int32((-7)))))
		_ = v12
		var v13 uint8
		_ = v13
		var v14 error = error(nil)
		_ = v14
		var any15 any = any(p250_N1(3))
		_ = any15
		var iv16 p250_Getter = p250_Getter(p250_N1(100))
		_ = iv16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		for i19 := 0; i19 < 2; i19++ {
			_, _ = p250_g1(fmt.Sprint(map[int]uint{(-7191219801521150137): 8106387514035116620, 100: 1, 9223372036854775806: 0, (-1): 5}))
		}
		v20 := iv16.Get()
		_ = v20
		switch v20 {
		case 100, 2:
			fmt.Println("case", "€")
			fallthrough
		case 17:
			var v21 error = v14
			_ = v21
			fmt.Printf("%v %+v %t\n", v14, ok17, ok17)
			fmt.Println("case", `raw\n`)
		case 5, 0:
			fmt.Printf("%v\n", ok17)
			fmt.Println("case", "x\x00y")
			fallthrough
		case 6132508387220667969, (-3595582796724682258):
			any15 = any(p250_S2{F0: 2, p250_S1: p250_S1{F0: p250_N1((-1)), p250_N0: p250_N0("-3")}})
			fmt.Println("case", "ab cd ef")
		}
		if true {
			panic(p250_Err{7, "hello"})
		}
		fmt.Println(v14)
		err18 = error(p250_Err{})
		fmt.Println(uint16(65535))
		if (true == ok17) {
			panic(p250_N0(""))
		}
		switch x22 := err18.(type) {
		case p250_Err:
			fmt.Println("is p250_Err", x22)
		case p250_SumSetter:
			fmt.Println("is p250_SumSetter", x22)
		default:
			fmt.Printf("other %T\n", x22)
		}
		switch strconv.Itoa(strings.Count("", "")) {
		case "\xff\xfe":
			switch x23 := v14.(type) {
			case p250_Getter:
				fmt.Println("is p250_Getter")
				_ = x23
			case p250_Summer:
				fmt.Println("is p250_Summer", x23)
			case p250_Err:
				fmt.Println("is p250_Err", x23)
			case nil:
				fmt.Println("nil", x23)
			default:
				fmt.Printf("other %T\n", x23)
			}
			fmt.Println("case", "true")
		default:
			fmt.Println("default")
		}
		_, _ = p250_g0(0, 126)
	})
	p250_run("t1", func() {
		var v24 int
		_ = v24
		var v25 map[string]map[string]uint = map[string]map[string]uint{}
		_ = v25
		v26 := p250_S1{F1: p250_S0{F0: []string{"true", "-3", "\u00e9t\u00e9", "Go"}}}
		_ = v26
		var v27 [3]int32
		_ = v27
		var any28 any = any(int8(100))
		_ = any28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		if ((3 &^ p250_id_int8((-127))) <= 100) {
			if false {
				me31 := p250_S1.Sum
				fmt.Println("method expr", me31(v26))
				v32, ok33 := v25["\u00e9t\u00e9"]
				fmt.Println("comma-ok", ok33)
				_ = v32
				fmt.Println(any28)
			} else {
				if any28.(bool) {
					panic(p250_Err{7, "héllo"})
				}
				fmt.Printf("%+v\n", ok29)
			}
			v34 := (p250_N1(1) * func() p250_N1 {
				if ok29 {
					return (p250_N1(5) - p250_id_p250_N1(p250_N1((-7))))
				}
				return (p250_N1(7) * p250_id_p250_N1(p250_N1(3)))
			}())
			_ = v34
			switch (-55) {
			case (-7), 2:
				fmt.Println("case", "true")
				fallthrough
			default:
				fmt.Println("default")
			}
		}
		L35:
		for k36, e37 := range v27 {
			_, _ = k36, e37
			if (v25 == nil) {
				panic("héllo")
			}
			cnt39 := 0
			fn38 := func(d int) int {
				cnt39 += d
				return cnt39
			}
			a40 := fn38(1)
			a41 := fn38(1)
			fmt.Println("closure", a40, a41, cnt39)
			if strings.Contains("a", "l") {
				cnt43 := 0
				fn42 := func(d int) int {
					cnt43 += d
					return cnt43
				}
				a44 := fn42(1)
				a45 := fn42(1)
				fmt.Println("closure", a44, a45, cnt43)
				v26 = p250_S1{F1: p250_S0{F0: []string{"", "\xff\xfe", "héllo", "€"}}, p250_N0: p250_N0("true")}
				me46 := p250_S1.Sum
				fmt.Println("method expr", me46(v26))
			}
			keys47 := make([]string, 0, len(v25))
			for k := range v25 {
				keys47 = append(keys47, k)
			}
			sort.Strings(keys47)
			for _, k := range keys47 {
				fmt.Println(k, v25[k])
			}
			if true {
				continue L35
			}
		}
		var v48 uint32
		_ = v48
		switch x49 := err30.(type) {
		case p250_SumSetter:
			fmt.Println("is p250_SumSetter", x49)
		case error:
			fmt.Println("is error", x49)
		case p250_Err:
			fmt.Println("is p250_Err", x49)
		default:
			fmt.Printf("other %T\n", x49)
		}
		mv50 := v26.Sum
		fmt.Println("method value", mv50())
	})
	p250_run("t2", func() {
		var v51 p250_N0 = func() p250_N0 {
			if true {
				return func() p250_N0 {
			if (p250_N0("\xff\xfe") >= p250_id_p250_N0(p250_N0("Go"))) {
				return p250_N0("ab cd ef")
			}
			return p250_N0("héllo")
		}()
			}
			return p250_N0("\u00e9t\u00e9")
		}()
		_ = v51
		var v52 uint = (7 | uint(p250_id_uint32(0)))
		_ = v52
		var any53 any = any(int8(0))
		_ = any53
		ok54 := false
		_ = ok54
		var err55 error
		_ = err55
		v52 = ((v52 * v52) + (-p250_id_uint(18446744073709551615)))
		any53 = func() any {
			if (err55 == nil) {
				return func() any { v, _ := any53.(any); return v }()
			}
			return any(uint32(0))
		}()
		switch v51.Get() {
		case 1, 9223372036854775807:
			var v56 float32 = float32(7.0)
			_ = v56
			any53 = any(v56)
			fmt.Println("case", "a\tb")
		case 0, 4:
			switch x57 := any53.(type) {
			case *p250_S2:
				fmt.Println("is *p250_S2", x57)
			case error:
				fmt.Println("is error", x57)
			case []int:
				fmt.Println("is []int", x57)
			default:
				fmt.Printf("other %T\n", x57)
			}
			switch int((3 | p250_id_uint16(0))) {
			case (-12):
				fmt.Println("case", `raw\n`)
				fallthrough
			case 5, 7:
				v51.Inc((+p250_id_int(9223372036854775806)))
				cnt59 := 0
				fn58 := func(d int) int {
					cnt59 += d
					return cnt59
				}
				a60 := fn58(1)
				a61 := fn58(-2)
				fmt.Println("closure", a60, a61, cnt59)
				fmt.Println("case", "a")
			case (-5511581082227302597):
				cnt63 := 0
				fn62 := func(d int) int {
					cnt63 += d
					return cnt63
				}
				a64 := fn62(1)
				a65 := fn62(3)
				fmt.Println("closure", a64, a65, cnt63)
				fmt.Println("case", "x\x00y")
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "héllo")
		case 9223372036854775806, (-2415019894907699857):
			fmt.Println("case", "日本語")
		}
		if any53.(bool) {
			panic(p250_Err{4, "Go"})
		}
		if (any53 != nil) {
			panic(4)
		}
	})
	p250_run("t3", func() {
		var v66 int64 = (((1 & p250_id_int64(3)) % int64(p250_id_uint16(2))) << 18)
		_ = v66
		var v67 p250_S0
		_ = v67
		v68 := p250_SumSetter(nil)
		_ = v68
		var any69 any = any(map[uint16]int(nil))
		_ = any69
		ok70 := false
		_ = ok70
		var err71 error
		_ = err71
		v68.Set((-9223372036854775807))
		fmt.Println("sum", v68.Sum())
		var v72 string = func() string { v, _ := any69.(string); return v }()
		_ = v72
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v73, err74 := p250_g1("€")
		if err74 != nil {
			fmt.Println("error:", err74)
		}
		_ = v73
		v68 = p250_SumSetter(&p250_S2{F0: 2})
		_, _ = p250_g1(("" + string(rune(p250_id_int32(2147483647)))))
	})
}

func main() {
	p241_main()
	p242_main()
	p243_main()
	p244_main()
	p245_main()
	p246_main()
	p247_main()
	p248_main()
	p249_main()
	p250_main()
}
