// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 131 to 140), run one after another.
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

// seed 131
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p131_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p131_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p131_N0 uint8
func (n p131_N0) Get() int { return int(n) * 9 }
func (n *p131_N0) Inc(d int) { *n += p131_N0(d) }
func (n p131_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p131_N1 int
func (n p131_N1) Get() int { return int(n) * 7 }
func (n *p131_N1) Inc(d int) { *n += p131_N1(d) }
func (n p131_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p131_Err struct { Code int; Msg string }
func (e p131_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p131_S0 struct {
	F0 int32
	p131_N0
}
func (s p131_S0) Sum() int { return int(s.F0) + int(s.p131_N0) }
func (s *p131_S0) Set(v int) { s.F0 = int32(v) }
type p131_S1 struct {
	F0 []int
}
func (s p131_S1) Sum() int { return len(s.F0) }
func (s *p131_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p131_S2 struct {
	F0 p131_N0
}
func (s p131_S2) Sum() int { return int(s.F0) }
func (s *p131_S2) Set(v int) { s.F0 = p131_N0(v) }
type p131_Getter interface { Get() int }
type p131_Summer interface { Sum() int }
type p131_SumSetter interface {
	p131_Summer
	Set(int)
}
func p131_f0(a0 map[string]float64, a1 int16, a2 map[int]string) bool {
	var v1 float64 = ((a0["hello"] + (1e-7 / p131_id_float64(float64(-0.5)))) - (0.1 / (1e10 + p131_id_float64(float64(0.1)))))
	_ = v1
	return false
}
func p131_f1(a0 error) int8 {
	return (100 / p131_id_int8((-1)))
}
func p131_g0(a0 float32, a1 [2]string, a2 p131_S1) (uint, error) {
	var v2 p131_S2
	_ = v2
	fmt.Println(v2, a2)
	var v3 uint32 = func() uint32 {
		if true {
			return (+uint32(p131_id_int8((-2))))
		}
		return uint32(p131_id_int8(100))
	}()
	_ = v3
	if false {
		return uint(0), p131_Err{4, "bad"}
	}
	return 0, nil
}
func p131_g1(a0 float64, a1 float32, a2 []float32) {
	fmt.Println((^p131_id_uint32(100)))
	v4 := p131_S2{}
	_ = v4
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
}
func p131_g2(a0 int32, a1 string, a2 uint64) (int64, error) {
	v5, err6 := p131_g0(func() float32 {
		if strings.Contains("€", "l") {
			return float32(1e10)
		}
		return float32(p131_id_int(2))
	}(), [2]string{`raw\n`}, p131_S1{})
	if err6 != nil {
		fmt.Println("error:", err6)
	}
	_ = v5
	err6 = error(p131_Err{Code: 5, Msg: "ab cd ef"})
	a2 = 1
	if strings.Contains(a1, "l") {
		return int64(0), p131_Err{4, "bad"}
	}
	return (-7), nil
}
func p131_id_float32(x float32) float32 { return x }
func p131_id_float64(x float64) float64 { return x }
func p131_id_int(x int) int { return x }
func p131_id_int16(x int16) int16 { return x }
func p131_id_int32(x int32) int32 { return x }
func p131_id_int64(x int64) int64 { return x }
func p131_id_int8(x int8) int8 { return x }
func p131_id_string(x string) string { return x }
func p131_id_uint(x uint) uint { return x }
func p131_id_uint32(x uint32) uint32 { return x }
func p131_id_uint64(x uint64) uint64 { return x }
func p131_main() {
	p131_run("t0", func() {
		v7 := map[bool]p131_N0{true: p131_N0(254)}
		_ = v7
		var v8 int32
		_ = v8
		var v9 map[int]int64 = map[int]int64{(-2): 3, (-9223372036854775808): 3011491816327699700}
		_ = v9
		var v10 float32 = (-func() float32 {
			if ((-7) >= p131_id_int(3)) {
				return (1.5 / p131_id_float32(1e10))
			}
			return (-p131_id_float32(float32(0.1)))
		}())
		_ = v10
		var any11 any = any(map[bool]string(nil))
		_ = any11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		switch x14 := any11.(type) {
		case []int:
			fmt.Println("is []int", x14)
		case error:
			fmt.Println("is error", x14)
		case *p131_S1:
			fmt.Println("is *p131_S1", x14)
		case nil:
			fmt.Println("nil", x14)
		default:
			fmt.Printf("other %T\n", x14)
		}
		var v15 int32 = 0
		_ = v15
		fmt.Println(ok12, v9, v9)
		p131_g1(((float64(7.0) - p131_id_float64(0.0)) + (float64(123.456) * p131_id_float64(float64(0.0)))), ((v10 - v10) - (float32(-0.5) + v10)), []float32{})
		v15--
		v8 = func() int32 {
			if (false && ok12) {
				return int32(p131_id_int64((-2)))
			}
			return (-2147483647)
		}()
		L16:
		for i17 := 0; i17 < 3; i17++ {
			if true {
				panic(-0.5)
			}
			v18 := p131_S1{F0: make([]int, 4, 7)}
			_ = v18
			if false {
				continue L16
			}
		}
		cnt20 := 0
		fn19 := func(d int) int {
			cnt20 += d
			return cnt20
		}
		a21 := fn19(1)
		a22 := fn19(1)
		fmt.Println("closure", a21, a22, cnt20)
		if true {
			v23, err24 := p131_g2(int32((5 | p131_id_uint32(100))), strconv.Itoa(func() int { v, _ := any11.(int); return v }()), ((100 - p131_id_uint64(18446744073709551615)) - (0 + p131_id_uint64(18446744073709551614))))
			if err24 != nil {
				fmt.Println("error:", err24)
			}
			_ = v23
		}
		var wg26 sync.WaitGroup
		var mu27 sync.Mutex
		acc28 := 0
		for i := 0; i < 3; i++ {
			wg26.Add(1)
			go func(k int) {
				defer wg26.Done()
				mu27.Lock()
				acc28 += k * k
				mu27.Unlock()
			}(i)
		}
		wg26.Wait()
		fmt.Println("acc", acc28)
		var v29 p131_N0 = p131_N0(2)
		_ = v29
	})
	p131_run("t1", func() {
		v30 := func() p131_S2 {
			if (strings.HasPrefix("\xff\xfe", "a") && false) {
				return p131_S2{F0: p131_N0(100)}
			}
			return p131_S2{F0: p131_N0(1)}
		}()
		_ = v30
		var v31 uint32 = 0
		_ = v31
		v32 := func() uint32 {
			if ("12" == string(rune(p131_id_int32(5)))) {
				return (^uint32(p131_id_uint(18446744073709551615)))
			}
			return ((10 &^ p131_id_uint32(100)) * (v31 / 4294967295))
		}()
		_ = v32
		var v33 [4]uint8 = [4]uint8{0, 255}
		_ = v33
		var any34 any = any(bool(true))
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		var wg38 sync.WaitGroup
		var mu39 sync.Mutex
		acc40 := 0
		for i := 0; i < 5; i++ {
			wg38.Add(1)
			go func(k int) {
				defer wg38.Done()
				mu39.Lock()
				acc40 += k * k
				mu39.Unlock()
			}(i)
		}
		wg38.Wait()
		fmt.Println("acc", acc40)
		if (any34 == any(map[int]int8(nil))) {
			v30.F0 <<= 9
			err36 = error(p131_Err{Code: 9223372036854775806, Msg: "Go"})
		} else {
			v30 = v30
		}
	})
	p131_run("t2", func() {
		v41 := ((-18552) & p131_id_int16(2))
		_ = v41
		var v42 int
		_ = v42
		var any43 any = any(uint16(65534))
		_ = any43
		var iv44 p131_Getter = p131_Getter(func() *p131_N1 { v := p131_N1((-9223372036854775808)); return &v }())
		_ = iv44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		switch (0 + int8(v42)) {
		case 41, 2:
			any43 = func() any {
				if (ok45 && ok45) {
					return any([2]int{v42, v42})
				}
				return any(map[int8]int64(nil))
			}()
			if false {
				panic(true)
			}
			fmt.Println("case", "-3")
			fallthrough
		default:
			fmt.Println("default")
		}
		fmt.Println(v42)
		fmt.Println(err46)
		fmt.Print(any43, "\n")
	})
}

// seed 132
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p132_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p132_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p132_N0 int32
func (n p132_N0) Get() int { return int(n) * 7 }
func (n *p132_N0) Inc(d int) { *n += p132_N0(d) }
func (n p132_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p132_N1 int
func (n p132_N1) Get() int { return int(n) * 3 }
func (n *p132_N1) Inc(d int) { *n += p132_N1(d) }
func (n p132_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p132_Err struct { Code int; Msg string }
func (e p132_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p132_S0 struct {
	F0 int
	F1 int
	p132_N1
}
func (s p132_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p132_N1) }
func (s *p132_S0) Set(v int) { s.F0 = int(v) }
func (s p132_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p132_S1 struct {
	F0 uint16
	F1 []float64
	F2 map[bool]string
	p132_S0
}
func (s p132_S1) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p132_S1) Set(v int) { s.F0 = uint16(v) }
func (s p132_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p132_Getter interface { Get() int }
type p132_Summer interface { Sum() int }
type p132_SumSetter interface {
	p132_Summer
	Set(int)
}
func p132_f0() p132_S1 {
	return p132_S1{}
}
func p132_g0(a0 int64, a1 p132_S1) {
	a1.Set(9223372036854775807)
	var v1 [1]float64
	_ = v1
}
func p132_id_int(x int) int { return x }
func p132_id_int64(x int64) int64 { return x }
func p132_id_int8(x int8) int8 { return x }
func p132_id_uint(x uint) uint { return x }
func p132_id_uint32(x uint32) uint32 { return x }
func p132_main() {
	p132_run("t0", func() {
		var v2 uint16
		_ = v2
		var v3 uint64
		_ = v3
		var any4 any = any(p132_N0(2147483646))
		_ = any4
		var iv5 p132_Summer = p132_Summer(func() p132_S0 { v, _ := any4.(p132_S0); return v }())
		_ = iv5
		ok6 := false
		_ = ok6
		var err7 error
		_ = err7
		fmt.Printf("%+v\n", v2)
		v2 >>= 3
		fmt.Print(err7, "\n")
		defer fmt.Println("deferred arg", v2)
		defer func() {
			fmt.Println("deferred closure", v2)
		}()
		ok6 = (err7 == nil)
	})
	p132_run("t1", func() {
		var v8 int = 9223372036854775807
		_ = v8
		var v9 uint8 = 0
		_ = v9
		var v10 int = len(make([]int, 0, 0))
		_ = v10
		var any11 any = any(p132_N1(1))
		_ = any11
		var iv12 p132_SumSetter = p132_SumSetter(&p132_S1{F0: 7, F1: []float64{float64(1e-7), float64(-2.25)}, F2: map[bool]string{false: "héllo", true: "ab cd ef"}})
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		fmt.Println(v9)
		switch x15 := any11.(type) {
		case string:
			fmt.Println("is string", x15)
		case p132_S1:
			fmt.Println("is p132_S1", x15)
		case p132_N1:
			fmt.Println("is p132_N1", x15)
		default:
			fmt.Printf("other %T\n", x15)
		}
		cnt17 := 0
		fn16 := func(d int) int {
			cnt17 += d
			return cnt17
		}
		a18 := fn16(1)
		a19 := fn16(-2)
		fmt.Println("closure", a18, a19, cnt17)
	})
	p132_run("t2", func() {
		v20 := [1]map[bool]string{map[bool]string{true: "a"}}
		_ = v20
		v21 := [1]string{"true"}
		_ = v21
		v22 := float32(p132_id_int64((-9223372036854775808)))
		_ = v22
		var any23 any = any(p132_S1{F0: 37012, F1: []float64{float64(7.0), 3.0, -0.5, 0.0}, F2: map[bool]string(nil)})
		_ = any23
		var iv24 p132_SumSetter = p132_SumSetter(&p132_S0{})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		for k27, e28 := range v21 {
			_, _ = k27, e28
			var v29 map[uint16]int16
			_ = v29
		}
		cnt31 := 0
		fn30 := func(d int) int {
			cnt31 += d
			return cnt31
		}
		a32 := fn30(1)
		a33 := fn30(2)
		fmt.Println("closure", a32, a33, cnt31)
		fmt.Printf("%v %T %+v\n", v20, iv24, any23)
	})
}

// seed 133
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p133_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p133_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p133_N0 uint8
func (n p133_N0) Get() int { return int(n) * 8 }
func (n *p133_N0) Inc(d int) { *n += p133_N0(d) }
func (n p133_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p133_N1 uint8
func (n p133_N1) Get() int { return int(n) * 6 }
func (n *p133_N1) Inc(d int) { *n += p133_N1(d) }
func (n p133_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p133_Err struct { Code int; Msg string }
func (e p133_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p133_S0 struct {
	F0 int16
	F1 [3]uint32
	F2 uint8
	p133_N1
}
func (s p133_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p133_S0) Set(v int) { s.F0 = int16(v) }
func (s p133_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p133_S1 struct {
	F0 map[int]int
	F1 uint
	p133_S0
}
func (s p133_S1) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p133_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p133_S2 struct {
	F0 string
	F1 int16
	F2 int16
	p133_S1
}
func (s p133_S2) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p133_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p133_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p133_S3 struct {
	F0 float64
}
func (s p133_S3) Sum() int { return 0 }
func (s *p133_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p133_Getter interface { Get() int }
type p133_Summer interface { Sum() int }
type p133_SumSetter interface {
	p133_Summer
	Set(int)
}
func p133_f0(a0 uint, a1 uint16, a2 p133_S3) bool {
	var v1 error
	_ = v1
	v2 := (3 & int32((0 - p133_id_uint32(1))))
	_ = v2
	var v3 map[bool]map[uint16]uint32 = map[bool]map[uint16]uint32{true: make(map[uint16]uint32), false: map[uint16]uint32{0: 0, 3: 1}}
	_ = v3
	return false
}
func p133_g0(a0 p133_S2, a1 p133_S3, a2 int32) (string, error) {
	if strings.Contains(fmt.Sprintf("%T", map[int]string{7: "x\x00y"}), "l") {
		a0.F1 &= int16((7 | p133_id_int64(3)))
	} else {
		switch (-9223372036854775807) {
		case 1, (-7):
			a0.F1 &= 0
			a1.F0 = float64(7.0)
			fmt.Println("case", "a")
		case 9223372036854775806:
			fmt.Println(p133_f0(7, (p133_id_uint16(0) << 58), a1))
			fmt.Println("case", "hello")
			fallthrough
		default:
			fmt.Println("default")
		}
	}
	a0 = a0
	a1.Set(a0.Get())
	fmt.Println(a2, a0)
	if false {
		return "", p133_Err{4, "bad"}
	}
	return (`raw\n` + fmt.Sprint(p133_S0{F1: [3]uint32{4294967295}, F2: 5, p133_N1: p133_N1(0)})), nil
}
func p133_id_float64(x float64) float64 { return x }
func p133_id_int(x int) int { return x }
func p133_id_int16(x int16) int16 { return x }
func p133_id_int32(x int32) int32 { return x }
func p133_id_int64(x int64) int64 { return x }
func p133_id_uint16(x uint16) uint16 { return x }
func p133_id_uint32(x uint32) uint32 { return x }
func p133_id_uint64(x uint64) uint64 { return x }
func p133_main() {
	p133_run("t0", func() {
		var v4 uint8
		_ = v4
		v5 := [1]int16{}
		_ = v5
		var any6 any = any(float32(float32(1e10)))
		_ = any6
		ok7 := false
		_ = ok7
		var err8 error
		_ = err8
		fmt.Printf("%v %T\n", v5, err8)
		v4, v4 = v4, v4
		v9 := (p133_id_uint64(10) << 2)
		_ = v9
		if any6.(bool) {
			panic(p133_Err{2, "日本語"})
		}
		switch (-2) {
		case 2:
			fmt.Println("case", "x\x00y")
		case 10, (-9223372036854775808):
			fmt.Println("case", "")
			fallthrough
		case 0:
			fmt.Println("case", "héllo")
		}
		fmt.Printf("%-4d| %v %+v\n", v9, err8, v5)
		v4 = v4
		cnt11 := 0
		fn10 := func(d int) int {
			cnt11 += d
			return cnt11
		}
		a12 := fn10(1)
		a13 := fn10(-3)
		fmt.Println("closure", a12, a13, cnt11)
	})
	p133_run("t1", func() {
		v14 := [2]p133_N1{p133_N1(0)}
		_ = v14
		var v15 p133_Getter = p133_Getter(p133_S0{F0: 32766, F1: [3]uint32{4294967295}, F2: 10, p133_N1: p133_N1(1)})
		_ = v15
		var any16 any = any(int(3))
		_ = any16
		var iv17 p133_Getter = p133_Getter(func() *p133_N0 { v := p133_N0(255); return &v }())
		_ = iv17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		v14 = v14
		any16 = any([4]uint64{3, 18446744073709551615, 2, 3})
		v20, ok21 := any16.(p133_N0)
		fmt.Println("assert", ok21)
		fmt.Println(v20)
		_ = v20
		v22, err23 := p133_g0(p133_S2{F1: 2, p133_S1: p133_S1{F1: 0, p133_S0: p133_S0{}}}, p133_S3{F0: 0.0}, func() int32 { v, _ := any16.(int32); return v }())
		if err23 != nil {
			fmt.Println("error:", err23)
		}
		_ = v22
		v24, err25 := p133_g0(p133_S2{F0: "12", F2: (-2), p133_S1: p133_S1{}}, p133_S3{F0: -0.5}, 10)
		if err25 != nil {
			fmt.Println("error:", err25)
		}
		_ = v24
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		v26 := ok18
		_ = v26
	})
}

// seed 134
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p134_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p134_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p134_N0 int64
func (n p134_N0) Get() int { return int(n) * 4 }
func (n *p134_N0) Inc(d int) { *n += p134_N0(d) }
func (n p134_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p134_N1 int64
func (n p134_N1) Get() int { return int(n) * 3 }
func (n *p134_N1) Inc(d int) { *n += p134_N1(d) }
func (n p134_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p134_Err struct { Code int; Msg string }
func (e p134_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p134_S0 struct {
	F0 [1]uint16
	F1 p134_N0
	F2 []int
	p134_N1
}
func (s p134_S0) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p134_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p134_S1 struct {
	F0 [3]bool
	p134_N1
}
func (s p134_S1) Sum() int { return len(s.F0) + int(s.p134_N1) }
func (s *p134_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p134_Getter interface { Get() int }
type p134_Summer interface { Sum() int }
type p134_SumSetter interface {
	p134_Summer
	Set(int)
}
func p134_f0(a0 float32, a1 uint64) [3]int8 {
	return [3]int8{3}
}
func p134_f1(a0 uint32, a1 uint8) int64 {
	return (((-p134_id_int64(100)) >> (^a1)) & 9223372036854775806)
}
func p134_f2(a0 []int8, a1 int8, a2 uint) uint16 {
	v1 := map[string][4]int8{"hello": [4]int8{}, "Go": [4]int8{}, "€": [4]int8{a1, 100}, "-3": [4]int8{(-2), a1, 10}}
	_ = v1
	var v2 p134_N0
	_ = v2
	v3 := ((10 * strings.Count("a\tb", "é")) - (-9223372036854775808))
	_ = v3
	return (-p134_id_uint16(5))
}
func p134_g0(a0 map[string]float64, a1 p134_N1, a2 int16) (p134_S0, error) {
	if true {
		cnt5 := 0
		fn4 := func(d int) int {
			cnt5 += d
			return cnt5
		}
		a6 := fn4(1)
		a7 := fn4(1)
		fmt.Println("closure", a6, a7, cnt5)
		switch string([]uint8{0, 207}) {
		case "\xff\xfe", "a":
			cnt5 <<= 0
			a1 = a1
			fmt.Println("case", "€")
			fallthrough
		case "€", "ab cd ef":
			fmt.Println("case", "true")
		case "a\tb":
			cnt9 := 0
			fn8 := func(d int) int {
				cnt9 += d
				return cnt9
			}
			a10 := fn8(1)
			a11 := fn8(3)
			fmt.Println("closure", a10, a11, cnt9)
			fmt.Println("case", "true")
		default:
			fmt.Println("default")
		}
		switch ((cnt5 | 3) + (100 + p134_id_int(100))) {
		case 100:
			fmt.Printf("%d %o\n", a2, a1)
			fmt.Println("case", "true")
		case (-7), 9223372036854775807:
			var v12 int
			_ = v12
			a1 *= p134_N1((-9223372036854775807))
			fmt.Println("case", "x\x00y")
		case (-2):
			fmt.Print(a1, "\n")
			me13 := p134_N1.Get
			fmt.Println("method expr", me13(a1))
			fmt.Println("case", "12")
			fallthrough
		case (-9223372036854775807):
			a1.Inc((-p134_id_int((-1))))
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
	} else {
		a1 = func() p134_N1 {
			if true {
				return p134_N1(a2)
			}
			return (p134_N1((-1)) & a1)
		}()
		defer fmt.Println("deferred arg", a2)
		defer func() {
			fmt.Println("deferred closure", a2)
		}()
	}
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
	a1, a1 = a1, a1
	var wg15 sync.WaitGroup
	var mu16 sync.Mutex
	acc17 := 0
	for i := 0; i < 4; i++ {
		wg15.Add(1)
		go func(k int) {
			defer wg15.Done()
			mu16.Lock()
			acc17 += k * k
			mu16.Unlock()
		}(i)
	}
	wg15.Wait()
	fmt.Println("acc", acc17)
	if (false || false) {
		return p134_S0{}, p134_Err{6, "bad"}
	}
	return p134_S0{}, nil
}
func p134_g1() (map[int]float64, error) {
	cnt19 := 0
	fn18 := func(d int) int {
		cnt19 += d
		return cnt19
	}
	a20 := fn18(1)
	a21 := fn18(0)
	fmt.Println("closure", a20, a21, cnt19)
	switch string([]int32{(-2), 3, 10, (-2147483648)}[2:2]) {
	case "a\tb":
		var v22 []float64
		_ = v22
		fmt.Printf("%v %+v\n", v22, v22)
		fmt.Println("case", "日本語")
	}
	cnt19 = cnt19
	v23 := map[bool]p134_N1{false: p134_N1(100), true: p134_N1(9223372036854775807)}
	_ = v23
	var v24 string
	_ = v24
	if ("-3" != p134_id_string("true")) {
		return map[int]float64(nil), p134_Err{9, "bad"}
	}
	return map[int]float64{}, nil
}
func p134_g2() (float32, error) {
	var v25 int = (func() int {
		if ("true" > p134_id_string("x\x00y")) {
			return (10 * p134_id_int(3))
		}
		return 0
	}() - ((10 & p134_id_int((-10))) & 13))
	_ = v25
	switch string([]int32{7, 100}) {
	case "true":
		var v26 map[int8]bool
		_ = v26
		v26 = v26
		fmt.Println("case", "a")
	case "a", "hello":
		fmt.Println(v25, v25, v25)
		v25 = (5 ^ (v25 & v25))
		fmt.Println("case", "a")
	default:
		fmt.Println("default")
	}
	v25, v25 = v25, v25
	if (1e10 < p134_id_float64(1e10)) {
		return float32(0), p134_Err{4, "bad"}
	}
	return ((0.1 - p134_id_float32(3.0)) / float32(1e10)), nil
}
func p134_id_float32(x float32) float32 { return x }
func p134_id_float64(x float64) float64 { return x }
func p134_id_int(x int) int { return x }
func p134_id_int16(x int16) int16 { return x }
func p134_id_int32(x int32) int32 { return x }
func p134_id_int64(x int64) int64 { return x }
func p134_id_p134_N0(x p134_N0) p134_N0 { return x }
func p134_id_string(x string) string { return x }
func p134_id_uint16(x uint16) uint16 { return x }
func p134_id_uint32(x uint32) uint32 { return x }
func p134_id_uint64(x uint64) uint64 { return x }
func p134_main() {
	p134_run("t0", func() {
		var v27 map[bool]float32
		_ = v27
		v28 := func() uint64 {
			if true {
				return func() uint64 {
			if false {
				return uint64(p134_id_uint32(1))
			}
			return 18446744073709551615
		}()
			}
			return 18446744073709551614
		}()
		_ = v28
		var v29 bool = true
		_ = v29
		v30 := map[string][]int16{"日本語": []int16{(-32767), 10, 5}, "héllo": []int16{(-2), (-7)}, "hello": []int16{28914}, "\u00e9t\u00e9": make([]int16, 2, 4)}
		_ = v30
		v31 := func() [1]uint8 {
			if v29 {
				return [1]uint8{0}
			}
			return func() [1]uint8 {
			if (p134_N0((-4)) < p134_id_p134_N0(p134_N0(100))) {
				return [1]uint8{100}
			}
			return [1]uint8{}
		}()
		}()
		_ = v31
		var any32 any = any(int(1))
		_ = any32
		var iv33 p134_SumSetter = p134_SumSetter(&p134_S0{F0: [1]uint16{}, F1: p134_N0(9223372036854775806), F2: []int{}, p134_N1: p134_N1(9223372036854775807)})
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		v31 = v31
		var v36 map[uint16]uint8 = map[uint16]uint8{}
		_ = v36
		v27 = map[bool]float32(nil)
		fmt.Println(map[bool]uint32(nil))
		switch x37 := any32.(type) {
		case p134_S1:
			fmt.Println("is p134_S1", x37)
		case *p134_S0:
			fmt.Println("is *p134_S0", x37)
		default:
			fmt.Printf("other %T\n", x37)
		}
		v28 = (100 + v28)
	})
	p134_run("t1", func() {
		var v38 []bool = []bool{false, false}
		_ = v38
		v39 := make([]string, 2, 5)
		_ = v39
		var v40 p134_N0
		_ = v40
		var any41 any = any(int64(100))
		_ = any41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		me44 := p134_N0.Get
		fmt.Println("method expr", me44(v40))
		v40 |= (func() p134_N0 { v, _ := any41.(p134_N0); return v }() - (v40 + v40))
		switch x45 := any41.(type) {
		case *p134_S1:
			fmt.Println("is *p134_S1", x45)
		case nil:
			fmt.Println("nil", x45)
		default:
			fmt.Printf("other %T\n", x45)
		}
		var v46 uint64 = func() uint64 {
			if ok42 {
				return (5 | p134_id_uint64(10))
			}
			return (uint64(p134_id_uint16(2)) * uint64(p134_id_int16(32767)))
		}()
		_ = v46
		if ok42 {
			panic(true)
		}
		fmt.Println(p134_S1{})
		var v47 int
		_ = v47
		sub48 := v39[0:0:3]
		fmt.Println("sub", len(sub48), cap(sub48))
		_ = sub48
		v46, v46 = v46, v46
		cnt50 := 0
		fn49 := func(d int) int {
			cnt50 += d
			return cnt50
		}
		a51 := fn49(1)
		a52 := fn49(-3)
		fmt.Println("closure", a51, a52, cnt50)
	})
	p134_run("t2", func() {
		var v53 [2]map[uint16]string = [2]map[uint16]string{map[uint16]string{0: "hello", 5: "日本語"}}
		_ = v53
		v54 := func() int32 {
			if !strings.HasPrefix("12", "a") {
				return int32((100 - p134_id_int32(100)))
			}
			return int32(p134_id_uint64(0))
		}()
		_ = v54
		var any55 any = any((+p134_id_p134_N0(p134_N0((-7)))))
		_ = any55
		var iv56 p134_Summer = p134_Summer(&p134_S1{F0: [3]bool{false}, p134_N1: p134_N1(9223372036854775806)})
		_ = iv56
		ok57 := false
		_ = ok57
		var err58 error
		_ = err58
		v59, err60 := p134_g2()
		if err60 != nil {
			fmt.Println("error:", err60)
		}
		_ = v59
		fmt.Println(((p134_id_uint64(2) << 47) | func() uint64 { v, _ := any55.(uint64); return v }()))
		var v61 int64 = (^p134_id_int64((-7)))
		_ = v61
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		cnt63 := 0
		fn62 := func(d int) int {
			cnt63 += d
			return cnt63
		}
		a64 := fn62(1)
		a65 := fn62(-3)
		fmt.Println("closure", a64, a65, cnt63)
		cnt67 := 0
		fn66 := func(d int) int {
			cnt67 += d
			return cnt67
		}
		a68 := fn66(1)
		a69 := fn66(1)
		fmt.Println("closure", a68, a69, cnt67)
		var v70 [2][2]int = [2][2]int{}
		_ = v70
	})
	p134_run("t3", func() {
		var v71 [4]p134_N1 = [4]p134_N1{}
		_ = v71
		var v72 int = (^len(map[string]int{"a\tb": 100, "x\x00y": (-9223372036854775808), "Go": 9223372036854775806, "日本語": 100}))
		_ = v72
		var any73 any = any(p134_S1{F0: [3]bool{true}, p134_N1: p134_N1(100)})
		_ = any73
		var iv74 p134_Summer = p134_Summer(&p134_S0{F0: [1]uint16{}, F1: p134_N0((-9223372036854775807)), F2: make([]int, 4, 7), p134_N1: p134_N1(9223372036854775807)})
		_ = iv74
		ok75 := false
		_ = ok75
		var err76 error
		_ = err76
		v77, err78 := p134_g2()
		if err78 != nil {
			fmt.Println("error:", err78)
		}
		_ = v77
		ch79 := make(chan string)
		go func() {
			defer close(ch79)
			for i := 0; i < 3; i++ {
				ch79 <- ("日本語" + "€")
			}
		}()
		for x80 := range ch79 {
			fmt.Println("recv", x80)
		}
		switch (strings.Repeat(`raw\n`, 2) + strconv.Itoa(v72)) {
		case "-3", "12":
			cnt82 := 0
			fn81 := func(d int) int {
				cnt82 += d
				return cnt82
			}
			a83 := fn81(1)
			a84 := fn81(-3)
			fmt.Println("closure", a83, a84, cnt82)
			cnt86 := 0
			fn85 := func(d int) int {
				cnt86 += d
				return cnt86
			}
			a87 := fn85(1)
			a88 := fn85(-3)
			fmt.Println("closure", a87, a88, cnt86)
			fmt.Println("case", "-3")
			fallthrough
		case "a\tb", "Go":
			if (any73 == any73) {
				panic("\xff\xfe")
			}
			fmt.Printf("%+v %#v\n", v71, v72)
			fmt.Println("case", "a")
		case "true":
			switch ("€" + func() string { v, _ := any73.(string); return v }()) {
			case `raw\n`, "\xff\xfe":
				fmt.Println("case", "")
				fallthrough
			case "Go":
				v77 = any73.(float32)
				fmt.Println("case", "true")
				fallthrough
			default:
				fmt.Println("default")
			}
			cnt90 := 0
			fn89 := func(d int) int {
				cnt90 += d
				return cnt90
			}
			a91 := fn89(1)
			a92 := fn89(2)
			fmt.Println("closure", a91, a92, cnt90)
			fmt.Println("case", "Go")
		}
		err78 = error(p134_Err{Code: 7, Msg: "Go"})
		fmt.Println(ok75, err76, err78)
		if any73.(bool) {
			panic(errors.New("12"))
		}
		switch x93 := err76.(type) {
		case p134_Err:
			fmt.Println("is p134_Err", x93)
		default:
			fmt.Printf("other %T\n", x93)
		}
	})
	p134_run("t4", func() {
		v94 := strings.Count((string(rune(p134_id_int32((-2)))) + fmt.Sprintf("%v|%+v", string("a\tb"), string("a\tb"))), "é")
		_ = v94
		var v95 p134_N1 = p134_N1((-7))
		_ = v95
		v96 := map[uint16]uint16{1: 5, 0: 7, 100: 19}
		_ = v96
		v97 := p134_S1{F0: [3]bool{false}}
		_ = v97
		var any98 any = any((float32(1e10) / p134_id_float32(float32(7.0))))
		_ = any98
		ok99 := false
		_ = ok99
		var err100 error
		_ = err100
		v97.F0 = [3]bool{}
		n103 := 0
		for range v96 {
			n103++
		}
		fmt.Println("len", n103)
		for k101 := range v96 {
			_ = k101
		}
		fmt.Println(any98)
		var v104 int32 = (-7)
		_ = v104
		v104 = (-1)
	})
}

// seed 135
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p135_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p135_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p135_N0 int64
func (n p135_N0) Get() int { return int(n) * 5 }
func (n *p135_N0) Inc(d int) { *n += p135_N0(d) }
func (n p135_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p135_N1 string
func (n p135_N1) Get() int { return len(n) * 5 }
func (n *p135_N1) Inc(d int) { *n += p135_N1(fmt.Sprint(d)) }
func (n p135_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p135_Err struct { Code int; Msg string }
func (e p135_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p135_S0 struct {
	F0 p135_N0
	p135_N0
}
func (s p135_S0) Sum() int { return int(s.F0) + int(s.p135_N0) }
func (s *p135_S0) Set(v int) { s.F0 = p135_N0(v) }
type p135_S1 struct {
	F0 uint64
	F1 uint32
}
func (s p135_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p135_S1) Set(v int) { s.F0 = uint64(v) }
func (s p135_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p135_S2 struct {
	F0 uint32
}
func (s p135_S2) Sum() int { return int(s.F0) }
func (s *p135_S2) Set(v int) { s.F0 = uint32(v) }
type p135_S3 struct {
	F0 string
	p135_N0
}
func (s p135_S3) Sum() int { return len(s.F0) + int(s.p135_N0) }
func (s *p135_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p135_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p135_Getter interface { Get() int }
type p135_Summer interface { Sum() int }
type p135_SumSetter interface {
	p135_Summer
	Set(int)
}
func p135_f0(a0 map[string]bool) p135_S0 {
	var v1 p135_S2
	_ = v1
	var v2 uint32 = 7
	_ = v2
	v3 := int16((int64(p135_id_uint64(7)) ^ 2))
	_ = v3
	return p135_S0{p135_N0: p135_N0((-7))}
}
func p135_g0(a0 int, a1 uint8) {
	switch func() int {
		if (0.1 >= p135_id_float64(1e10)) {
			return ((-2) / a0)
		}
		return (a0 * a0)
	}() {
	case (-1), 100:
		a1 = ((a1 &^ a1) % a1)
		if strings.Contains(strconv.Itoa(a0), "l") {
			fmt.Println(uint64(0))
			defer fmt.Println("deferred arg", a1)
			defer func() {
				fmt.Println("deferred closure", a1)
			}()
		} else {
			a1 += (2 - (a1 - a1))
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
		}
		fmt.Println("case", "\u00e9t\u00e9")
	default:
		fmt.Println("default")
	}
	v4 := (^(uint(p135_id_uint32(4294967294)) - 0))
	_ = v4
	a1 = (5 - (a1 - a1))
	if false {
		panic("a")
	}
}
func p135_id_float64(x float64) float64 { return x }
func p135_id_int32(x int32) int32 { return x }
func p135_id_int8(x int8) int8 { return x }
func p135_id_p135_N0(x p135_N0) p135_N0 { return x }
func p135_id_p135_N1(x p135_N1) p135_N1 { return x }
func p135_id_uint(x uint) uint { return x }
func p135_id_uint32(x uint32) uint32 { return x }
func p135_id_uint64(x uint64) uint64 { return x }
func p135_id_uint8(x uint8) uint8 { return x }
func p135_main() {
	p135_run("t0", func() {
		var v5 uint
		_ = v5
		v6 := map[int8]int16{(-5): 7, 3: (-14), 5: (-11), 126: 10}
		_ = v6
		var v7 []string
		_ = v7
		var v8 [4]uint32
		_ = v8
		var v9 float64 = float64(-0.5)
		_ = v9
		var any10 any = any((p135_id_p135_N0(p135_N0(7)) >> 64))
		_ = any10
		var iv11 p135_Getter = p135_Getter(func() *p135_N1 { v := p135_N1("\xff\xfe"); return &v }())
		_ = iv11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		switch int8(func() int8 { v, _ := any10.(int8); return v }()) {
		case 2, 3:
			fmt.Println("case", "hello")
			fallthrough
		case (-7), 127:
			fmt.Println(uint32(4294967295))
			for c14 := 2; ; c14-- {
				if c14 <= 0 {
					break
				}
				cnt16 := 0
				fn15 := func(d int) int {
					cnt16 += d
					return cnt16
				}
				a17 := fn15(1)
				a18 := fn15(-1)
				fmt.Println("closure", a17, a18, cnt16)
				cnt20 := 0
				fn19 := func(d int) int {
					cnt20 += d
					return cnt20
				}
				a21 := fn19(1)
				a22 := fn19(0)
				fmt.Println("closure", a21, a22, cnt20)
			}
			fmt.Println("case", `raw\n`)
		case 75, (-128):
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
		p135_g0(len([]int{5}), func() uint8 {
			if (ok12 && ok12) {
				return (p135_id_uint8(100) << 6)
			}
			return uint8(p135_id_int32(2))
		}())
		if (ok12 && ok12) {
			panic(p135_Err{4, "12"})
		}
		L23:
		for c24 := 3; ; c24-- {
			if c24 <= 0 {
				break
			}
			v25, ok26 := any10.(p135_S2)
			fmt.Println("assert", ok26)
			fmt.Println(v25)
			_ = v25
			if func() bool { v, _ := any10.(bool); return v }() {
				iv11 = iv11
				mv27 := v25.Sum
				fmt.Println("method value", mv27())
				var v28 uint16
				_ = v28
			} else {
				v25.Set(any10.(int))
				var v29 p135_S0
				_ = v29
			}
			if ((p135_N1("") + p135_N1("12")) > p135_id_p135_N1(p135_N1("x\x00y"))) {
				me30 := p135_S2.Sum
				fmt.Println("method expr", me30(v25))
				mv31 := v25.Sum
				fmt.Println("method value", mv31())
			} else {
				fmt.Println(c24, v5, v7)
			}
			v32 := append([][4]int8(nil), [4]int8{(-7), 33, 3, 126})[2:3]
			_ = v32
			if true {
				continue L23
			}
		}
		if (p135_S2{} == p135_S2{F0: 1}) {
			panic("a\tb")
		}
		v7 = append(v7, ("a\tb" + "\xff\xfe"))
		fmt.Println("len/cap", len(v7), cap(v7))
		if (any10 == any(int(2))) {
			panic("héllo")
		}
		err13 = error(p135_Err{})
		fmt.Println(v5, v6, v7)
		fmt.Printf("%+v %#v %+v\n", v8, v6, v8)
	})
	p135_run("t1", func() {
		var v33 map[bool]bool = map[bool]bool(nil)
		_ = v33
		var v34 int = int(p135_id_uint(5))
		_ = v34
		v35 := p135_S1{}
		_ = v35
		var v36 error = error(p135_Err{Code: 100})
		_ = v36
		var any37 any = any(strings.Count("", "l"))
		_ = any37
		var iv38 p135_SumSetter = p135_SumSetter(&p135_S3{})
		_ = iv38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		v41 := (+uint64((3 * p135_id_uint32(3))))
		_ = v41
		cnt43 := 0
		fn42 := func(d int) int {
			cnt43 += d
			return cnt43
		}
		a44 := fn42(1)
		a45 := fn42(-1)
		fmt.Println("closure", a44, a45, cnt43)
		if (any37 == any(make([]string, 2, 3))) {
			var v46 map[int]uint = map[int]uint{(-9223372036854775808): 1, (-9223372036854775807): 3}
			_ = v46
		}
		if (p135_S3{} != p135_S3{}) {
			panic(true)
		}
		v47 := p135_S0{p135_N0: p135_N0(3)}
		_ = v47
	})
}

// seed 136
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p136_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p136_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p136_N0 int64
func (n p136_N0) Get() int { return int(n) * 1 }
func (n *p136_N0) Inc(d int) { *n += p136_N0(d) }
func (n p136_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p136_N1 string
func (n p136_N1) Get() int { return len(n) * 8 }
func (n *p136_N1) Inc(d int) { *n += p136_N1(fmt.Sprint(d)) }
func (n p136_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p136_Err struct { Code int; Msg string }
func (e p136_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p136_S0 struct {
	F0 []float64
	F1 int16
}
func (s p136_S0) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p136_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p136_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p136_S1 struct {
	F0 map[bool]string
	p136_S0
}
func (s p136_S1) Sum() int { return len(s.F0) }
func (s *p136_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p136_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p136_Getter interface { Get() int }
type p136_Summer interface { Sum() int }
type p136_SumSetter interface {
	p136_Summer
	Set(int)
}
func p136_f0() [1]string {
	var v1 uint32 = (uint32((1 &^ p136_id_uint64(18446744073709551614))) * 100)
	_ = v1
	var v2 p136_N0 = p136_N0((-9223372036854775807))
	_ = v2
	return func() [1]string {
	if !false {
		return [1]string{}
	}
	return [1]string{"Go"}
}()
}
func p136_f1() int8 {
	v3 := ((^p136_id_int((-9223372036854775808))) | (^(^p136_id_int((-5604056778857988260)))))
	_ = v3
	v4 := p136_Summer(p136_S0{F1: 32766})
	_ = v4
	var v5 string = string([]uint8{})[3:]
	_ = v5
	return ((-127) / p136_id_int8((-128)))
}
func p136_f2(a0 int, a1 uint, a2 map[int]uint8) int {
	var v6 uint16 = 3
	_ = v6
	v7 := (9223372036854775806 - a0)
	_ = v7
	var v8 uint16
	_ = v8
	return int((a2[(-9223372036854775808)] * 0))
}
func p136_g0(a0 p136_Getter) (int, error) {
	v9 := p136_S0{F0: []float64{1.5}, F1: (-32768)}
	_ = v9
	v9 = p136_S0{F0: make([]float64, 1, 1), F1: 0}
	for c10 := 3; ; c10-- {
		if c10 <= 0 {
			break
		}
		a0 = p136_Getter((p136_N1("a") + p136_N1("a")))
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	}
	if (((-1) &^ p136_id_int(1)) != (+p136_id_int(0))) {
		cnt12 := 0
		fn11 := func(d int) int {
			cnt12 += d
			return cnt12
		}
		a13 := fn11(1)
		a14 := fn11(-2)
		fmt.Println("closure", a13, a14, cnt12)
		var v15 uint32
		_ = v15
	} else {
		fmt.Println(v9, v9, v9)
	}
	L16:
	for range "Go" {
		continue L16
	}
	fmt.Printf("%#v %#v\n", v9, v9)
	if (18446744073709551615 >= p136_id_uint64(7)) {
		return int(0), p136_Err{4, "bad"}
	}
	return ((-7) | (1 / p136_id_int(9223372036854775806))), nil
}
func p136_g1(a0 uint32, a1 [2]int, a2 float64) ([]int, error) {
	if true {
		return []int(nil), p136_Err{9, "bad"}
	}
	return make([]int, 1, 2), nil
}
func p136_g2(a0 p136_Summer, a1 p136_N0, a2 p136_N0) (uint8, error) {
	if false {
		panic(true)
	}
	a1 = ((a1 &^ a1) * p136_N0((-5003316305922138809)))
	_, _ = p136_g0(p136_Getter(a1))
	if (a0 != nil) {
		panic(p136_N1("a"))
	}
	if false {
		return uint8(0), p136_Err{3, "bad"}
	}
	return (10 ^ (0 ^ p136_id_uint8(1))), nil
}
func p136_id_float32(x float32) float32 { return x }
func p136_id_float64(x float64) float64 { return x }
func p136_id_int(x int) int { return x }
func p136_id_int16(x int16) int16 { return x }
func p136_id_int32(x int32) int32 { return x }
func p136_id_int64(x int64) int64 { return x }
func p136_id_int8(x int8) int8 { return x }
func p136_id_p136_N0(x p136_N0) p136_N0 { return x }
func p136_id_uint(x uint) uint { return x }
func p136_id_uint16(x uint16) uint16 { return x }
func p136_id_uint32(x uint32) uint32 { return x }
func p136_id_uint64(x uint64) uint64 { return x }
func p136_id_uint8(x uint8) uint8 { return x }
func p136_main() {
	p136_run("t0", func() {
		var v17 int64 = 5
		_ = v17
		v18 := string(rune((+(-p136_id_int32((-7))))))
		_ = v18
		var v19 uint16
		_ = v19
		v20 := (((10 - p136_id_int8((-6))) + ((-2) & p136_id_int8((-14)))) & ((+p136_id_int8(1)) << (3 / p136_id_uint8(0))))
		_ = v20
		var any21 any = any((v19 - 65535))
		_ = any21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		cnt25 := 0
		fn24 := func(d int) int {
			cnt25 += d
			return cnt25
		}
		a26 := fn24(1)
		a27 := fn24(3)
		fmt.Println("closure", a26, a27, cnt25)
		if (any21 == nil) {
			switch int8(int64(p136_id_uint64(0))) {
			case (-128), 3:
				fmt.Println(any21.(float32))
				v28, err29 := p136_g2(p136_Summer(p136_S0{F0: []float64(nil), F1: 1}), p136_N0((-7)), func() p136_N0 { v, _ := any21.(p136_N0); return v }())
				if err29 != nil {
					fmt.Println("error:", err29)
				}
				_ = v28
				fmt.Println("case", "12")
				fallthrough
			default:
				fmt.Println("default")
			}
			var v30 int16
			_ = v30
			any21 = any21
		}
		cnt32 := 0
		fn31 := func(d int) int {
			cnt32 += d
			return cnt32
		}
		a33 := fn31(1)
		a34 := fn31(2)
		fmt.Println("closure", a33, a34, cnt32)
		defer fmt.Println("deferred arg", v18)
		defer func() {
			fmt.Println("deferred closure", v18)
		}()
		v35, err36 := p136_g0(p136_Getter(func() *p136_N1 { v := p136_N1("a\tb"); return &v }()))
		if err36 != nil {
			fmt.Println("error:", err36)
		}
		_ = v35
		cnt38 := 0
		fn37 := func(d int) int {
			cnt38 += d
			return cnt38
		}
		a39 := fn37(1)
		a40 := fn37(1)
		fmt.Println("closure", a39, a40, cnt38)
		for i41 := 0; i41 < 3; i41++ {
			v42 := (1e-7 + (-p136_id_float32(1e10)))
			_ = v42
			fmt.Printf("%T\n", err36)
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v18 += (v18 + (v18 + v18))
	})
	p136_run("t1", func() {
		var v43 [][2]string = [][2]string(nil)
		_ = v43
		var v44 uint = ((uint(p136_id_int8(1)) >> uint32(p136_id_uint32(0))) << 9)
		_ = v44
		v45 := p136_f2(13, 18446744073709551615, map[int]uint8{(-9223372036854775807): 0, 2: 255})
		_ = v45
		var v46 int64 = 9223372036854775806
		_ = v46
		var v47 int16
		_ = v47
		var any48 any = any(bool(!true))
		_ = any48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		_, _ = p136_g1(((0 &^ p136_id_uint32(0)) ^ (1 + p136_id_uint32(1705913686))), [2]int{(-2), (-1)}, func() float64 { v, _ := any48.(float64); return v }())
		v51, ok52 := any48.(p136_S0)
		fmt.Println("assert", ok52)
		fmt.Println(v51)
		_ = v51
		switch (-func() int { v, _ := any48.(int); return v }()) {
		case 2, (-9223372036854775808):
			fmt.Println("case", "ab cd ef")
			fallthrough
		case 9223372036854775806, 5:
			ok49 = !true
			sub53 := v43[0:1:4]
			fmt.Println("sub", len(sub53), cap(sub53))
			_ = sub53
			fmt.Println("case", "12")
		case (-9223372036854775807):
			v47 >>= 9
			v51 = v51
			fmt.Println("case", "€")
		case (-1):
			for c54 := 2; ; c54-- {
				if c54 <= 0 {
					break
				}
				mv55 := v51.Sum
				fmt.Println("method value", mv55())
				me56 := p136_S0.Sum
				fmt.Println("method expr", me56(v51))
				fmt.Println(v46)
				_, _ = p136_g0(p136_Getter(func() *p136_N0 { v := p136_N0(9223372036854775807); return &v }()))
			}
			fmt.Println(p136_N1(("-3" + "x\x00y")))
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
		if strings.HasPrefix(func() string { v, _ := any48.(string); return v }(), "a") {
			fmt.Println(err50)
			cnt58 := 0
			fn57 := func(d int) int {
				cnt58 += d
				return cnt58
			}
			a59 := fn57(1)
			a60 := fn57(2)
			fmt.Println("closure", a59, a60, cnt58)
		}
		switch x61 := err50.(type) {
		case p136_SumSetter:
			fmt.Println("is p136_SumSetter", x61)
		case p136_Summer:
			fmt.Println("is p136_Summer", x61)
		case nil:
			fmt.Println("nil", x61)
		default:
			fmt.Printf("other %T\n", x61)
		}
	})
	p136_run("t2", func() {
		var v62 p136_N1 = p136_N1("a\tb")
		_ = v62
		var v63 [4]int32 = [4]int32{}
		_ = v63
		v64 := v62
		_ = v64
		v65 := (p136_id_uint16(0) << ((p136_id_uint(0) >> 6) / 3))
		_ = v65
		v66 := [1]p136_N0{}
		_ = v66
		var any67 any = any((100 + p136_id_uint32(0)))
		_ = any67
		var iv68 p136_SumSetter = p136_SumSetter(&p136_S1{F0: map[bool]string{false: "ab cd ef", true: "hello"}, p136_S0: p136_S0{F0: []float64{}, F1: 3}})
		_ = iv68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		err70 = err70
		fmt.Printf("%#v\n", v62)
		v71, err72 := p136_g0(p136_Getter(func() *p136_N0 { v := p136_N0(0); return &v }()))
		if err72 != nil {
			fmt.Println("error:", err72)
		}
		_ = v71
		L73:
		for i74 := 0; i74 < 0; i74++ {
			_, _ = p136_g1(0, [2]int{}, float64(1.5))
			_, _ = p136_g0(func() p136_Getter { v, _ := any67.(p136_Getter); return v }())
			if false {
				continue L73
			}
		}
		err70 = error(p136_Err{})
		v63 = v63
		var v75 string
		_ = v75
		fmt.Println(iv68, any67)
		v66, v66 = v66, v66
		if ok69 {
			panic(1.5)
		}
		cnt77 := 0
		fn76 := func(d int) int {
			cnt77 += d
			return cnt77
		}
		a78 := fn76(1)
		a79 := fn76(-2)
		fmt.Println("closure", a78, a79, cnt77)
	})
	p136_run("t3", func() {
		var v80 uint16
		_ = v80
		var v81 uint32
		_ = v81
		var any82 any = any((-p136_id_int8(1)))
		_ = any82
		var iv83 p136_SumSetter = p136_SumSetter(&p136_S0{})
		_ = iv83
		ok84 := false
		_ = ok84
		var err85 error
		_ = err85
		cnt87 := 0
		fn86 := func(d int) int {
			cnt87 += d
			return cnt87
		}
		a88 := fn86(1)
		a89 := fn86(1)
		fmt.Println("closure", a88, a89, cnt87)
		if (any82 == any(make([]int16, 0, 0))) {
			var v90 uint64 = uint64(uint64(p136_id_uint8(126)))
			_ = v90
			v80 = uint16(p136_id_int64(2712984696278013020))
		} else {
			cnt92 := 0
			fn91 := func(d int) int {
				cnt92 += d
				return cnt92
			}
			a93 := fn91(1)
			a94 := fn91(-1)
			fmt.Println("closure", a93, a94, cnt92)
		}
		v95 := func() (r rune) {
			for _, c := range "héllo" {
				r += c
			}
			return
		}()
		_ = v95
		v96 := func() error {
			if ((float64(0.1) < p136_id_float64(123.456)) == func() bool { v, _ := any82.(bool); return v }()) {
				return err85
			}
			return err85
		}()
		_ = v96
		cnt98 := 0
		fn97 := func(d int) int {
			cnt98 += d
			return cnt98
		}
		a99 := fn97(1)
		a100 := fn97(2)
		fmt.Println("closure", a99, a100, cnt98)
		var v101 int8
		_ = v101
		if ((v101 ^ v101) < func() int8 { v, _ := any82.(int8); return v }()) {
			cnt87 *= p136_f2((cnt87 * cnt87), (p136_id_uint(100) << 26), map[int]uint8{})
			L102:
			for range "\u00e9t\u00e9" {
				continue L102
			}
		}
		var v103 [3]uint8 = [3]uint8{3, 0, 1}
		_ = v103
		switch "true" {
		case "héllo", "Go":
			v101, v101 = v101, v101
			fmt.Println("case", "")
		case "\xff\xfe", "日本語":
			fmt.Println("case", "-3")
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		iv83.Set((cnt87 | cnt98))
		fmt.Println("sum", iv83.Sum())
	})
	p136_run("t4", func() {
		var v104 p136_N1 = p136_N1("")
		_ = v104
		var v105 [3]map[int]int8 = [3]map[int]int8{map[int]int8{(-16): (-127)}, map[int]int8(nil)}
		_ = v105
		var v106 int8 = (^(100 / int8(p136_id_int(10))))
		_ = v106
		var v107 uint16 = uint16(((255 + p136_id_uint8(0)) % (1 * p136_id_uint8(255))))
		_ = v107
		var any108 any = any(((-1) / p136_id_int((-7))))
		_ = any108
		var iv109 p136_Getter = p136_Getter(func() *p136_N0 { v := p136_N0(0); return &v }())
		_ = iv109
		ok110 := false
		_ = ok110
		var err111 error
		_ = err111
		iv109 = p136_Getter((p136_id_p136_N0(p136_N0((-7))) << 2))
		err111 = error(any108.(p136_Err))
		err111 = error(p136_Err{Msg: "héllo"})
		for k112, e113 := range v105 {
			_, _ = k112, e113
			var v114 []string = []string(nil)
			_ = v114
			v104.Inc((^k112))
			if func() bool {
				if ok110 {
					return (false == ok110)
				}
				return (iv109 == nil)
			}() {
				e113 = map[int]int8{}
				me115 := p136_N1.Get
				fmt.Println("method expr", me115(v104))
			} else {
				e113 = e113
			}
		}
	})
}

// seed 137
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p137_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p137_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p137_N0 int32
func (n p137_N0) Get() int { return int(n) * 7 }
func (n *p137_N0) Inc(d int) { *n += p137_N0(d) }
func (n p137_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p137_Err struct { Code int; Msg string }
func (e p137_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p137_S0 struct {
	F0 string
	p137_N0
}
func (s p137_S0) Sum() int { return len(s.F0) + int(s.p137_N0) }
func (s *p137_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p137_S1 struct {
	F0 bool
	F1 map[bool]int
	F2 p137_N0
	p137_N0
}
func (s p137_S1) Sum() int { return len(s.F1) + int(s.F2) }
func (s *p137_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p137_S2 struct {
	F0 string
	F1 uint16
	F2 map[uint16]string
}
func (s p137_S2) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p137_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p137_Getter interface { Get() int }
type p137_Summer interface { Sum() int }
type p137_SumSetter interface {
	p137_Summer
	Set(int)
}
func p137_f0() [1]string {
	var v1 int32 = int32(((-1) & (-p137_id_int(2))))
	_ = v1
	var v2 map[int]string = map[int]string{10: "a\tb", 9223372036854775807: "a\tb"}
	_ = v2
	return [1]string{`raw\n`}
}
func p137_f1(a0 string, a1 [1]string) bool {
	return strings.Contains(string(rune((5 * p137_id_int32(10)))), "l")
}
func p137_f2(a0 float64, a1 p137_S2) int {
	v3 := (-func() float32 {
		if (false || false) {
			return float32(p137_id_uint32(4294967295))
		}
		return (float32(7.0) / p137_id_float32(float32(1.5)))
	}())
	_ = v3
	var v4 string
	_ = v4
	return len(append([]int{100, 9223372036854775806, 0, 9223372036854775807}, 9)[0:1])
}
func p137_g0(a0 map[bool]float64, a1 int64, a2 int) (uint64, error) {
	if strings.HasPrefix("\u00e9t\u00e9", "a") {
		return uint64(0), p137_Err{2, "bad"}
	}
	return (+(+p137_id_uint64(0))), nil
}
func p137_g1(a0 int, a1 [1]int64, a2 int) (p137_N0, error) {
	a0 = strings.Count(string([]int32{}), "l")
	v5 := (^int32(p137_id_int8(126)))
	_ = v5
	v6 := (((+p137_id_int(9223372036854775807)) << (7 * p137_id_uint8(7))) + int(uint32(p137_id_uint(10))))
	_ = v6
	v6 = ((-9223372036854775807) * a0)
	fmt.Printf("%d\n", v5)
	if strings.HasPrefix("a\tb", "a") {
		return p137_N0(0), p137_Err{8, "bad"}
	}
	return ((p137_N0((-2147483647)) | p137_id_p137_N0(p137_N0(2147483646))) | p137_N0(p137_id_uint(3908100270264017530))), nil
}
func p137_g2(a0 uint16, a1 uint8, a2 uint8) {
	if (127 == p137_id_int8(127)) {
		panic(p137_N0(100))
	}
	var v7 p137_S1 = p137_S1{F0: false, F1: make(map[bool]int), p137_N0: p137_N0(2147483646)}
	_ = v7
	var wg9 sync.WaitGroup
	var mu10 sync.Mutex
	acc11 := 0
	for i := 0; i < 4; i++ {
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
	res12 := make(chan int, 1)
	go func() { res12 <- int(a2) }()
	select {
	case v := <-res12:
		fmt.Println("select", v)
	}
	a0 = a0
	v13 := v7
	_ = v13
}
func p137_id_float32(x float32) float32 { return x }
func p137_id_int(x int) int { return x }
func p137_id_int32(x int32) int32 { return x }
func p137_id_int64(x int64) int64 { return x }
func p137_id_int8(x int8) int8 { return x }
func p137_id_p137_N0(x p137_N0) p137_N0 { return x }
func p137_id_uint(x uint) uint { return x }
func p137_id_uint32(x uint32) uint32 { return x }
func p137_id_uint64(x uint64) uint64 { return x }
func p137_id_uint8(x uint8) uint8 { return x }
func p137_main() {
	p137_run("t0", func() {
		v14 := int32(p137_id_int8(100))
		_ = v14
		v15 := [3]int64{}
		_ = v15
		var v16 bool = false
		_ = v16
		var any17 any = any(map[int8]int8{(-128): 7})
		_ = any17
		var iv18 p137_SumSetter = p137_SumSetter(&p137_S1{F0: false, F1: make(map[bool]int), F2: p137_N0(1), p137_N0: p137_N0((-7))})
		_ = iv18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		switch "-3" {
		case "-3", "hello":
			fmt.Println("case", "")
		case "x\x00y", "Go":
			fmt.Println("case", `raw\n`)
		case "a", "ab cd ef":
			iv18 = p137_SumSetter(&p137_S2{F0: `raw\n`, F1: 1})
			fmt.Println(any17, iv18)
			fmt.Println("case", "true")
		default:
			fmt.Println("default")
		}
		if true {
			fmt.Println(err20, any17, ok19)
			ok19 = (p137_S0{} != p137_S0{})
		} else {
			_, _ = p137_g0(make(map[bool]float64), (((-1) &^ p137_id_int64(0)) - (-1)), (((-1) * p137_id_int(1)) >> (3 - p137_id_uint32(4294967294))))
		}
		fmt.Printf("%#v %T %#v\n", v16, any17, ok19)
		v21 := func() error {
			if strings.Contains(string(rune(p137_id_int32(5))), "l") {
				return error(p137_Err{Code: (-2), Msg: "x\x00y"})
			}
			return error(p137_Err{Msg: ""})
		}()
		_ = v21
		println(v14)
	})
	p137_run("t1", func() {
		var v22 int64 = 3
		_ = v22
		v23 := int(func() uint32 {
			if (3 > p137_id_uint64(0)) {
				return (1383455337 * p137_id_uint32(0))
			}
			return (-p137_id_uint32(5))
		}())
		_ = v23
		var v24 float32 = func() float32 {
			if strings.Contains("\u00e9t\u00e9", "l") {
				return (-(float32(3.0) / p137_id_float32(float32(1e10))))
			}
			return func() float32 {
			if false {
				return (float32(1e-7) / p137_id_float32(float32(123.456)))
			}
			return float32(p137_id_uint32(0))
		}()
		}()
		_ = v24
		var any25 any = any((p137_N0((-2147483647)) + p137_id_p137_N0(p137_N0(3))))
		_ = any25
		var iv26 p137_SumSetter = p137_SumSetter(&p137_S1{F0: true, F2: p137_N0(10), p137_N0: p137_N0(10)})
		_ = iv26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		err28 = error(p137_Err{Msg: "\u00e9t\u00e9"})
		var v29 int8 = ((-1) | int8(p137_id_uint8(0)))
		_ = v29
		var v30 p137_N0
		_ = v30
		for range `raw\n` {
		}
		var v31 uint32 = 4294967294
		_ = v31
	})
}

// seed 138
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p138_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p138_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p138_N0 string
func (n p138_N0) Get() int { return len(n) * 8 }
func (n *p138_N0) Inc(d int) { *n += p138_N0(fmt.Sprint(d)) }
func (n p138_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p138_Err struct { Code int; Msg string }
func (e p138_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p138_S0 struct {
	F0 uint32
	F1 int64
}
func (s p138_S0) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p138_S0) Set(v int) { s.F0 = uint32(v) }
func (s p138_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p138_S1 struct {
	F0 [2]float64
	F1 map[bool]uint16
	F2 string
	p138_S0
}
func (s p138_S1) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p138_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p138_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p138_S2 struct {
	F0 p138_S0
	F1 []float32
	p138_S0
}
func (s p138_S2) Sum() int { return len(s.F1) }
func (s *p138_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p138_S3 struct {
	F0 int16
	F1 [1]float32
	F2 p138_N0
	*p138_S2
}
func (s p138_S3) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p138_S3) Set(v int) { s.F0 = int16(v) }
type p138_Getter interface { Get() int }
type p138_Summer interface { Sum() int }
type p138_SumSetter interface {
	p138_Summer
	Set(int)
}
func p138_f0(a0 int8) string {
	var v1 int16 = (-2)
	_ = v1
	return fmt.Sprintf("%#v", uint32(p138_id_int64((-9223372036854775807))))
}
func p138_f1() uint64 {
	v2 := [2]p138_S0{p138_S0{}}
	_ = v2
	return 10
}
func p138_g0(a0 p138_N0, a1 p138_S2, a2 p138_N0) {
	fmt.Println((-p138_id_float64(float64(1e-7))))
	fmt.Println(a0)
	L3:
	for k4, e5 := range a0 {
		_, _ = k4, e5
		var v6 int8 = (-128)
		_ = v6
		a1.F0, a1.F0 = a1.F0, a1.F0
		if false {
			continue L3
		}
	}
}
func p138_g1(a0 int32) (uint, error) {
	if strings.HasPrefix(strconv.Itoa(5), "a") {
		fmt.Println(a0, a0, a0)
	}
	cnt8 := 0
	fn7 := func(d int) int {
		cnt8 += d
		return cnt8
	}
	a9 := fn7(1)
	a10 := fn7(-3)
	fmt.Println("closure", a9, a10, cnt8)
	fmt.Println(cnt8, cnt8)
	a0++
	if true {
		return uint(0), p138_Err{4, "bad"}
	}
	return (1 - p138_id_uint(0)), nil
}
func p138_g2(a0 int32, a1 map[string]float64, a2 uint32) {
	a2 = ((a2 * a2) &^ (a2 * 5))
	a1["-3"], a1["€"] = a1["€"], a1["-3"]
	v11, ok12 := a1["12"]
	fmt.Println("comma-ok", ok12)
	_ = v11
	v13 := [1]p138_S0{p138_S0{F0: 3, F1: 0}}
	_ = v13
}
func p138_id_float64(x float64) float64 { return x }
func p138_id_int(x int) int { return x }
func p138_id_int32(x int32) int32 { return x }
func p138_id_int64(x int64) int64 { return x }
func p138_id_int8(x int8) int8 { return x }
func p138_id_string(x string) string { return x }
func p138_id_uint(x uint) uint { return x }
func p138_id_uint16(x uint16) uint16 { return x }
func p138_id_uint32(x uint32) uint32 { return x }
func p138_id_uint64(x uint64) uint64 { return x }
func p138_id_uint8(x uint8) uint8 { return x }
func p138_main() {
	p138_run("t0", func() {
		var v14 p138_N0 = p138_N0("\u00e9t\u00e9")
		_ = v14
		var v15 p138_N0 = p138_N0("€")
		_ = v15
		var v16 int8 = 13
		_ = v16
		var v17 uint8 = (((1 - p138_id_uint8(0)) - 254) + ("€"[p138_id_int(2)] * (1 - p138_id_uint8(254))))
		_ = v17
		var any18 any = any([2]string{""})
		_ = any18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		v16 ^= 126
		L21:
		for c22 := 1; ; c22-- {
			if c22 <= 0 {
				break
			}
			v23, err24 := p138_g1(((-p138_id_int32(10)) + any18.(int32)))
			if err24 != nil {
				fmt.Println("error:", err24)
			}
			_ = v23
			L25:
			for c26 := 2; ; c26-- {
				if c26 <= 0 {
					break
				}
				v15.Inc(int(p138_id_int32((-2))))
				cnt28 := 0
				fn27 := func(d int) int {
					cnt28 += d
					return cnt28
				}
				a29 := fn27(1)
				a30 := fn27(1)
				fmt.Println("closure", a29, a30, cnt28)
				v15.Inc(strings.Count("", ""))
				if true {
					continue L25
				}
			}
			switch (any18.(int8) - int8(p138_id_uint8(2))) {
			case (-128):
				if (c22 >= 12) {
					panic(p138_Err{6, ""})
				}
				fmt.Println("case", "x\x00y")
			case (-7), 100:
				fmt.Println(err20, v14)
				fmt.Println(v16, c22)
				fmt.Println("case", "")
				fallthrough
			case (-1):
				err24 = error(func() p138_Err { v, _ := any18.(p138_Err); return v }())
				cnt32 := 0
				fn31 := func(d int) int {
					cnt32 += d
					return cnt32
				}
				a33 := fn31(1)
				a34 := fn31(-1)
				fmt.Println("closure", a33, a34, cnt32)
				fmt.Println("case", "true")
			default:
				fmt.Println("default")
			}
			if false {
				continue L21
			}
		}
		for c35 := 1; ; c35-- {
			if c35 <= 0 {
				break
			}
			switch func() int {
				if true {
					return int(p138_id_int32((-2147483647)))
				}
				return 9223372036854775806
			}() {
			case 5, 7:
				fmt.Println("case", "日本語")
				fallthrough
			case 2:
				v16 += 7
				fmt.Println("case", "日本語")
				fallthrough
			case (-1):
				if any18.(bool) {
					break 
				}
				fmt.Println("case", "true")
			default:
				fmt.Println("default")
			}
		}
		switch string(rune((+p138_id_int32(5)))) {
		case "héllo", "-3":
			p138_g0(func() p138_N0 { v, _ := any18.(p138_N0); return v }(), p138_S2{F1: []float32(nil), p138_S0: p138_S0{F0: 3, F1: 0}}, p138_N0("hello"))
			fmt.Println("case", "a")
		case "日本語", "\u00e9t\u00e9":
			if ok19 {
				var v36 p138_N0 = p138_N0("hello")
				_ = v36
			}
			fmt.Println("case", "héllo")
			fallthrough
		default:
			fmt.Println("default")
		}
	})
	p138_run("t1", func() {
		v37 := append([]float64{123.456, 0.0, float64(1e-7), float64(7.0)}[1:2][1:1], ((-p138_id_float64(1.5)) / float64(p138_id_int8(2))))
		_ = v37
		var v38 int16 = (-32768)
		_ = v38
		v39 := p138_N0(fmt.Sprint(string(("a\tb" + "Go"))))
		_ = v39
		var any40 any = any([3]int{2, (-2)})
		_ = any40
		var iv41 p138_SumSetter = p138_SumSetter(nil)
		_ = iv41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		v44, ok45 := iv41.(p138_SumSetter)
		fmt.Println("assert", ok45)
		_ = v44
		any40 = any(p138_N0("a\tb"))
		v44.Set((9223372036854775806 * p138_id_int(3)))
		fmt.Println("sum", v44.Sum())
		if ok42 {
			panic(fmt.Errorf("wrapped: %w", p138_Err{1, "x"}))
		}
		v46, err47 := p138_g1(((0 * p138_id_int32(7)) + (2147483646 / p138_id_int32((-2)))))
		if err47 != nil {
			fmt.Println("error:", err47)
		}
		_ = v46
	})
	p138_run("t2", func() {
		var v48 [2][3]int8 = [2][3]int8{}
		_ = v48
		v49 := map[string]int64{"x\x00y": 854518700849378428, "ab cd ef": 9223372036854775806}
		_ = v49
		var v50 int16 = 1
		_ = v50
		var any51 any = any((float64(1.5) > p138_id_float64(float64(123.456))))
		_ = any51
		var iv52 p138_Getter = p138_Getter(func() *p138_N0 { v := p138_N0("€"); return &v }())
		_ = iv52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		if func() bool {
			if any51.(bool) {
				return (ok53 && ok53)
			}
			return ok53
		}() {
			v55, ok56 := v49["true"]
			fmt.Println("comma-ok", ok56)
			_ = v55
			switch x57 := any51.(type) {
			case *p138_S2:
				fmt.Println("is *p138_S2", x57)
			default:
				fmt.Printf("other %T\n", x57)
			}
			switch x58 := err54.(type) {
			case p138_Getter:
				fmt.Println("is p138_Getter")
				_ = x58
			default:
				fmt.Printf("other %T\n", x58)
			}
		}
		switch int(any51.(int16)) {
		case 9223372036854775806, 10:
			var v59 [3]uint
			_ = v59
			fmt.Println("case", "")
		case 5183934209528306675:
			L60:
			for k61, e62 := range v48 {
				_, _ = k61, e62
				println(k61)
				v48[k61] = e62
				v63, err64 := p138_g1((int32(p138_id_uint16(0)) << ((-1) * p138_id_int8(5))))
				if err64 != nil {
					fmt.Println("error:", err64)
				}
				_ = v63
				v65 := (0 + p138_id_uint32(0))
				_ = v65
				if true {
					continue L60
				}
			}
			fmt.Println("case", "")
		case (-9223372036854775808), (-1):
			fmt.Println("case", "a")
		case 0:
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		cnt67 := 0
		fn66 := func(d int) int {
			cnt67 += d
			return cnt67
		}
		a68 := fn66(1)
		a69 := fn66(-1)
		fmt.Println("closure", a68, a69, cnt67)
		v50 = int16(p138_id_uint64(3))
		var v70 p138_N0 = p138_N0("12")
		_ = v70
		v71 := []int8{(-7), 10}
		_ = v71
	})
	p138_run("t3", func() {
		var v72 bool
		_ = v72
		var v73 int64 = (+p138_id_int64(0))
		_ = v73
		var v74 [2]p138_S1 = [2]p138_S1{p138_S1{}}
		_ = v74
		v75 := [3]uint{}
		_ = v75
		var any76 any = any(p138_N0("a"))
		_ = any76
		var iv77 p138_Summer = p138_Summer(p138_S0{})
		_ = iv77
		ok78 := false
		_ = ok78
		var err79 error
		_ = err79
		v73 = 9223372036854775807
		switch int(p138_id_int8(87)) {
		case 0:
			v74[p138_id_int(3)] = p138_S1{F0: [2]float64{123.456, 3.0}, p138_S0: p138_S0{F0: 3, F1: (-1)}}
			fmt.Println("case", "€")
		default:
			fmt.Println("default")
		}
		v75 = v75
		if any76.(bool) {
			switch int8(v75[p138_id_int(5)]) {
			case 127, (-2):
				var v80 int8 = 0
				_ = v80
				fmt.Println("case", "\xff\xfe")
			case 100:
				var v81 []uint64 = []uint64{10, 6700012425361611136}
				_ = v81
				fmt.Println("case", `raw\n`)
			case (-125), 2:
				var v82 map[uint16]map[int]uint32
				_ = v82
				fmt.Println("case", "héllo")
			default:
				fmt.Println("default")
			}
			switch x83 := err79.(type) {
			case p138_Getter:
				fmt.Println("is p138_Getter")
				_ = x83
			case p138_SumSetter:
				fmt.Println("is p138_SumSetter")
				_ = x83
			case error:
				fmt.Println("is error", x83)
			case nil:
				fmt.Println("nil", x83)
			default:
				fmt.Printf("other %T\n", x83)
			}
		}
		ok78 = false
		v84 := p138_S0{F0: 9, F1: 2}
		_ = v84
		switch x85 := err79.(type) {
		case p138_Summer:
			fmt.Println("is p138_Summer")
			_ = x85
		case nil:
			fmt.Println("nil", x85)
		default:
			fmt.Printf("other %T\n", x85)
		}
		any76 = any76
		switch string([]uint8{0, 255}) {
		case "12":
			v74 = v74
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
		me86 := p138_S0.Sum
		fmt.Println("method expr", me86(v84))
		var v87 int8
		_ = v87
		cnt89 := 0
		fn88 := func(d int) int {
			cnt89 += d
			return cnt89
		}
		a90 := fn88(1)
		a91 := fn88(-1)
		fmt.Println("closure", a90, a91, cnt89)
	})
	p138_run("t4", func() {
		v92 := p138_S3{}
		_ = v92
		var v93 float64 = func() float64 {
			if true {
				return float64(1.5)
			}
			return ((float64(0.1) - p138_id_float64(float64(1e-7))) - (float64(-0.5) / p138_id_float64(float64(1e10))))
		}()
		_ = v93
		var any94 any = any([3]int{(-6), 7})
		_ = any94
		ok95 := false
		_ = ok95
		var err96 error
		_ = err96
		fmt.Printf("%+v\n", any94)
		v92.p138_S2 = v92.p138_S2
		v92.p138_S2 = &p138_S2{F0: p138_S0{}, F1: []float32{}, p138_S0: p138_S0{}}
		cnt98 := 0
		fn97 := func(d int) int {
			cnt98 += d
			return cnt98
		}
		a99 := fn97(1)
		a100 := fn97(-2)
		fmt.Println("closure", a99, a100, cnt98)
		v92 = v92
		if (err96 != nil) {
			panic(37)
		}
		me101 := p138_S3.Sum
		fmt.Println("method expr", me101(v92))
		var v102 int32 = func() (r rune) {
			for _, c := range fmt.Sprintf("%#v", func() [4]float32 { v, _ := any94.([4]float32); return v }()) {
				r += c
			}
			return
		}()
		_ = v102
	})
}

// seed 139
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p139_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p139_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p139_N0 int64
func (n p139_N0) Get() int { return int(n) * 9 }
func (n *p139_N0) Inc(d int) { *n += p139_N0(d) }
func (n p139_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p139_Err struct { Code int; Msg string }
func (e p139_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p139_S0 struct {
	F0 int
	F1 p139_N0
	F2 [3]int64
	p139_N0
}
func (s p139_S0) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p139_S0) Set(v int) { s.F0 = int(v) }
type p139_S1 struct {
	F0 float64
	F1 float32
	F2 uint
}
func (s p139_S1) Sum() int { return int(s.F2) }
func (s *p139_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p139_S2 struct {
	F0 int32
	F1 p139_N0
	*p139_S0
}
func (s p139_S2) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p139_S2) Set(v int) { s.F0 = int32(v) }
type p139_S3 struct {
	F0 p139_S0
}
func (s p139_S3) Sum() int { return 0 }
func (s *p139_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p139_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p139_Getter interface { Get() int }
type p139_Summer interface { Sum() int }
type p139_SumSetter interface {
	p139_Summer
	Set(int)
}
func p139_f0(a0 bool, a1 []string, a2 p139_N0) p139_Summer {
	return func() p139_Summer {
	if (a1 != nil) {
		return func() p139_Summer {
	if a0 {
		return p139_Summer(&p139_S3{F0: p139_S0{F0: 5, F1: p139_N0(1), F2: [3]int64{9223372036854775807}, p139_N0: p139_N0(10)}})
	}
	return p139_Summer(&p139_S0{})
}()
	}
	return p139_Summer(p139_S2{F0: 7, F1: p139_N0(0), p139_S0: &p139_S0{}})
}()
}
func p139_f1(a0 [2]int64, a1 uint16, a2 float64) string {
	return "日本語"
}
func p139_f2(a0 error, a1 uint16, a2 p139_N0) error {
	var v1 int64 = 9223372036854775807
	_ = v1
	return error(p139_Err{})
}
func p139_f3(a0 p139_N0, a1 map[int8]int32) p139_S2 {
	return func() p139_S2 {
	if !(false || true) {
		return p139_S2{F0: 2}
	}
	return func() p139_S2 {
	if false {
		return p139_S2{F0: 1572712960, p139_S0: &p139_S0{F0: (-7), F1: p139_N0(9223372036854775807)}}
	}
	return p139_S2{F0: (-3)}
}()
}()
}
func p139_g0(a0 string, a1 int) ([4]string, error) {
	fmt.Printf("%T %10s|\n", a0, a0)
	if (1 <= p139_id_uint64(0)) {
		return [4]string{}, p139_Err{3, "bad"}
	}
	return func() [4]string {
	if true {
		return [4]string{}
	}
	return [4]string{}
}(), nil
}
func p139_g1(a0 map[int8]bool, a1 error, a2 uint32) (p139_S1, error) {
	a0[1] = func() bool {
		if false {
			return (false || false)
		}
		return false
	}()
	switch ((+p139_id_int8((-72))) * ((-1) + p139_id_int8(100))) {
	case 2, (-127):
		fmt.Println("case", `raw\n`)
	case 0:
		var v2 map[int8][1]bool = map[int8][1]bool(nil)
		_ = v2
		fmt.Println("case", "a")
	}
	if (a0 == nil) {
		return p139_S1{}, p139_Err{3, "bad"}
	}
	return p139_S1{}, nil
}
func p139_g2(a0 string, a1 int) (float32, error) {
	var v3 int
	_ = v3
	fmt.Println(a1, v3)
	_, _ = p139_g1(map[int8]bool(nil), error(p139_Err{}), 0)
	if !true {
		return float32(0), p139_Err{8, "bad"}
	}
	return ((-p139_id_float32(float32(-0.5))) - float32(-0.5)), nil
}
func p139_id_float32(x float32) float32 { return x }
func p139_id_float64(x float64) float64 { return x }
func p139_id_int8(x int8) int8 { return x }
func p139_id_uint(x uint) uint { return x }
func p139_id_uint64(x uint64) uint64 { return x }
func p139_main() {
	p139_run("t0", func() {
		v4 := p139_S1{F0: float64(0.0), F1: float32(3.0), F2: 10}
		_ = v4
		var v5 []float32 = []float32{7.0}[1:1]
		_ = v5
		var any6 any = any((-p139_id_float64(-0.5)))
		_ = any6
		var iv7 p139_Summer = p139_Summer(&p139_S1{F1: float32(-2.25), F2: 0})
		_ = iv7
		ok8 := false
		_ = ok8
		var err9 error
		_ = err9
		cnt11 := 0
		fn10 := func(d int) int {
			cnt11 += d
			return cnt11
		}
		a12 := fn10(1)
		a13 := fn10(-1)
		fmt.Println("closure", a12, a13, cnt11)
		ch14 := make(chan int)
		go func() {
			defer close(ch14)
			for i := 0; i < 1; i++ {
				ch14 <- int(cnt11)
			}
		}()
		for x15 := range ch14 {
			fmt.Println("recv", x15)
		}
		v16 := err9
		_ = v16
		v17, ok18 := any6.(p139_S2)
		fmt.Println("assert", ok18)
		_ = v17
	})
	p139_run("t1", func() {
		var v19 [][]uint64 = make([][]uint64, 3, 3)
		_ = v19
		var v20 uint8 = 0
		_ = v20
		v21 := p139_S3{F0: p139_S0{}}
		_ = v21
		var any22 any = any((p139_id_uint(0) >> 29))
		_ = any22
		var iv23 p139_Summer = p139_Summer(any22.(p139_S3))
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		println(ok24, v20)
		v20 <<= 4
		L26:
		for i27 := 0; i27 < 4; i27++ {
			fmt.Printf("%+v %#v\n", i27, v21)
			v28 := (int16((1 | p139_id_uint64(0))) << (3 * p139_id_int8(3)))
			_ = v28
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			if true {
				continue L26
			}
		}
		v19 = [][]uint64{make([]uint64, 4, 7)}
		cnt30 := 0
		fn29 := func(d int) int {
			cnt30 += d
			return cnt30
		}
		a31 := fn29(1)
		a32 := fn29(3)
		fmt.Println("closure", a31, a32, cnt30)
	})
}

// seed 140
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p140_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p140_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p140_N0 int
func (n p140_N0) Get() int { return int(n) * 5 }
func (n *p140_N0) Inc(d int) { *n += p140_N0(d) }
func (n p140_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p140_Err struct { Code int; Msg string }
func (e p140_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p140_S0 struct {
	F0 [2]uint8
	F1 bool
	F2 int16
}
func (s p140_S0) Sum() int { return len(s.F0) + int(s.F2) }
func (s *p140_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p140_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p140_S1 struct {
	F0 []int
}
func (s p140_S1) Sum() int { return len(s.F0) }
func (s *p140_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p140_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p140_Getter interface { Get() int }
type p140_Summer interface { Sum() int }
type p140_SumSetter interface {
	p140_Summer
	Set(int)
}
func p140_f0(a0 int8, a1 [2]uint, a2 []int32) []float64 {
	v1 := (5 + func() int64 {
		if (a2 != nil) {
			return (-1)
		}
		return ((-2) &^ p140_id_int64(2))
	}())
	_ = v1
	return []float64{7.0, 1e10}
}
func p140_f1(a0 int16, a1 int16) []uint16 {
	var v2 p140_S0 = p140_S0{}
	_ = v2
	return []uint16{3, 0, 65535, 1}
}
func p140_f2(a0 uint, a1 map[uint16]uint16) float32 {
	v3 := strconv.Itoa((((-8232291448981872184) - p140_id_int((-7))) % len(map[string]int{"ab cd ef": 100})))
	_ = v3
	v4 := p140_SumSetter(&p140_S1{F0: []int{7, (-8081148305053796975), (-8374769391118108741), (-9223372036854775808)}})
	_ = v4
	v5 := p140_N0(p140_id_int32((-19)))
	_ = v5
	return (-0.5 / (float32(0.1) + (1.5 + p140_id_float32(float32(0.0)))))
}
func p140_f3(a0 float64) map[bool]uint {
	return map[bool]uint{true: 1, false: 0}
}
func p140_g0(a0 string) (p140_S0, error) {
	var v6 p140_S0 = p140_S0{F0: [2]uint8{}, F1: false, F2: 5}
	_ = v6
	var v7 string = a0
	_ = v7
	v8 := (p140_id_p140_N0(p140_N0(0)) >> 52)
	_ = v8
	if strings.HasPrefix(a0, "a") {
		return p140_S0{}, p140_Err{3, "bad"}
	}
	return p140_S0{F0: [2]uint8{}, F2: 100}, nil
}
func p140_g1(a0 p140_S0, a1 int64, a2 p140_S1) {
	mv9 := a2.Sum
	fmt.Println("method value", mv9())
	var v10 p140_N0 = p140_N0(3)
	_ = v10
	a0.F0 = [2]uint8{15, 7}
	var v11 [1]int64 = [1]int64{}
	_ = v11
	fmt.Println(int8(1))
	a0.F0 = [2]uint8{255}
}
func p140_g2(a0 p140_N0, a1 float32) {
	v12 := ((-7) - func() int64 {
		if ("a\tb" == p140_id_string("ab cd ef")) {
			return 9223372036854775806
		}
		return ((-9223372036854775807) % p140_id_int64((-1)))
	}())
	_ = v12
	ch13 := make(chan int)
	go func() {
		defer close(ch13)
		for i := 0; i < 1; i++ {
			ch13 <- ((-9223372036854775808) & p140_id_int(10))
		}
	}()
	for x14 := range ch13 {
		fmt.Println("recv", x14)
	}
}
func p140_id_float32(x float32) float32 { return x }
func p140_id_int(x int) int { return x }
func p140_id_int32(x int32) int32 { return x }
func p140_id_int64(x int64) int64 { return x }
func p140_id_p140_N0(x p140_N0) p140_N0 { return x }
func p140_id_string(x string) string { return x }
func p140_id_uint(x uint) uint { return x }
func p140_id_uint16(x uint16) uint16 { return x }
func p140_main() {
	p140_run("t0", func() {
		var v15 uint
		_ = v15
		var v16 map[bool]uint32 = map[bool]uint32(nil)
		_ = v16
		var v17 uint = 2
		_ = v17
		v18 := p140_S0{}
		_ = v18
		var any19 any = any(map[int]string{71053324641575419: "-3", 0: "héllo"})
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
		a25 := fn22(-2)
		fmt.Println("closure", a24, a25, cnt23)
		if func() bool {
			if !ok20 {
				return false
			}
			return false
		}() {
			if ("12" >= fmt.Sprintf("%v|%+v", map[int8]uint32{(-2): 100}, map[int8]uint32{(-2): 100})) {
				v18.F1 = ("true" > p140_id_string("\u00e9t\u00e9"))
				if any19.(bool) {
					panic(errors.New("a"))
				}
			}
			cnt23 = cnt23
		}
		var v26 string = "a\tb"
		_ = v26
		fmt.Printf("%v %v %d\n", v16, err21, v15)
		cnt28 := 0
		fn27 := func(d int) int {
			cnt28 += d
			return cnt28
		}
		a29 := fn27(1)
		a30 := fn27(-1)
		fmt.Println("closure", a29, a30, cnt28)
		ok20 = (any19 == any(int64(0)))
	})
	p140_run("t1", func() {
		var v31 uint32 = 0
		_ = v31
		var v32 map[int]float32
		_ = v32
		var v33 uint64 = 18446744073709551615
		_ = v33
		var v34 p140_S0
		_ = v34
		v35 := p140_S1{F0: []int(nil)}
		_ = v35
		var any36 any = any(int32((-1)))
		_ = any36
		var iv37 p140_SumSetter = p140_SumSetter(&p140_S1{F0: []int{}})
		_ = iv37
		ok38 := false
		_ = ok38
		var err39 error
		_ = err39
		if v34.F1 {
			panic(`raw\n`)
		}
		v34.Set(0)
		delete(v32, 2)
		fmt.Print(iv37, "\n")
		v32[9223372036854775807] = (-any36.(float32))
		cnt41 := 0
		fn40 := func(d int) int {
			cnt41 += d
			return cnt41
		}
		a42 := fn40(1)
		a43 := fn40(-3)
		fmt.Println("closure", a42, a43, cnt41)
		v34.F1 = (any36 != nil)
		var v44 uint = 100
		_ = v44
		v45 := map[bool]uint32{true: 0, false: 7}
		_ = v45
		fmt.Println(func() [1]int32 {
			if v34.F1 {
				return [1]int32{2147483646}
			}
			return [1]int32{}
		}())
	})
}

func main() {
	p131_main()
	p132_main()
	p133_main()
	p134_main()
	p135_main()
	p136_main()
	p137_main()
	p138_main()
	p139_main()
	p140_main()
}
