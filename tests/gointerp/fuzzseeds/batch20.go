// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 201 to 210), run one after another.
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

// seed 201
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p201_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p201_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p201_N0 uint8
func (n p201_N0) Get() int { return int(n) * 7 }
func (n *p201_N0) Inc(d int) { *n += p201_N0(d) }
func (n p201_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p201_Err struct { Code int; Msg string }
func (e p201_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p201_S0 struct {
	F0 float64
	F1 []float64
}
func (s p201_S0) Sum() int { return len(s.F1) }
func (s *p201_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p201_S1 struct {
	F0 float64
	p201_N0
}
func (s p201_S1) Sum() int { return int(s.p201_N0) }
func (s *p201_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p201_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p201_Getter interface { Get() int }
type p201_Summer interface { Sum() int }
type p201_SumSetter interface {
	p201_Summer
	Set(int)
}
func p201_f0() uint16 {
	v1 := any(int16(uint32(p201_id_uint32(0))))
	_ = v1
	v2 := map[uint16]int(nil)
	_ = v2
	return func() uint16 {
	if true {
		return 0
	}
	return 10
}()
}
func p201_f1(a0 p201_S0, a1 p201_N0) p201_S0 {
	return p201_S0{}
}
func p201_g0(a0 p201_N0, a1 float64) {
	if strings.HasPrefix("a\tb", "a") {
		panic("")
	}
	var v3 string = ("€" + "a")
	_ = v3
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(3)
	fmt.Println("closure", a6, a7, cnt5)
	a1 = 7.0
	cnt5 >>= 8
}
func p201_id_float64(x float64) float64 { return x }
func p201_id_int(x int) int { return x }
func p201_id_int16(x int16) int16 { return x }
func p201_id_int64(x int64) int64 { return x }
func p201_id_int8(x int8) int8 { return x }
func p201_id_p201_N0(x p201_N0) p201_N0 { return x }
func p201_id_uint(x uint) uint { return x }
func p201_id_uint16(x uint16) uint16 { return x }
func p201_id_uint32(x uint32) uint32 { return x }
func p201_id_uint64(x uint64) uint64 { return x }
func p201_main() {
	p201_run("t0", func() {
		v8 := []string(nil)
		_ = v8
		var v9 [4]map[string]uint = [4]map[string]uint{}
		_ = v9
		var v10 p201_N0 = p201_N0(131)
		_ = v10
		var any11 any = any(p201_S0{F0: 0.0, F1: []float64{float64(-0.5), float64(123.456)}})
		_ = any11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		switch x14 := any11.(type) {
		case p201_S1:
			fmt.Println("is p201_S1", x14)
		case int:
			fmt.Println("is int", x14)
		case nil:
			fmt.Println("nil", x14)
		default:
			fmt.Printf("other %T\n", x14)
		}
		v10 ^= any11.(p201_N0)
		mv15 := v10.Get
		fmt.Println("method value", mv15())
		for k16, e17 := range v8 {
			_, _ = k16, e17
			cnt19 := 0
			fn18 := func(d int) int {
				cnt19 += d
				return cnt19
			}
			a20 := fn18(1)
			a21 := fn18(-3)
			fmt.Println("closure", a20, a21, cnt19)
			fmt.Println(e17)
			fmt.Printf("%q %T %+v\n", e17, any11, v8)
		}
		for k22, e23 := range v8 {
			_, _ = k22, e23
			v24 := p201_S0{F1: []float64{-2.25, 123.456, float64(3.0), float64(0.1)}}
			_ = v24
		}
		var v25 int16 = 3
		_ = v25
	})
	p201_run("t1", func() {
		var v26 map[string]map[int]string = map[string]map[int]string(nil)
		_ = v26
		var v27 []uint64
		_ = v27
		v28 := p201_Summer(&p201_S0{F0: 7.0})
		_ = v28
		var v29 [4]error = [4]error{error(p201_Err{})}
		_ = v29
		v30 := (^p201_id_p201_N0(p201_N0(79)))
		_ = v30
		var any31 any = any((p201_id_int8(5) << 54))
		_ = any31
		var iv32 p201_Getter = p201_Getter(nil)
		_ = iv32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		if func() bool { v, _ := any31.(bool); return v }() {
			panic(p201_N0(254))
		}
		var wg36 sync.WaitGroup
		var mu37 sync.Mutex
		acc38 := 0
		for i := 0; i < 1; i++ {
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
		res39 := make(chan int, 1)
		go func() { res39 <- strings.Count(`raw\n`, "") }()
		select {
		case v := <-res39:
			fmt.Println("select", v)
		}
		var v40 int64 = (-2)
		_ = v40
	})
	p201_run("t2", func() {
		var v41 map[string]p201_S1
		_ = v41
		var v42 p201_N0
		_ = v42
		v43 := uint32((1 ^ (10 + p201_id_int16(32767))))
		_ = v43
		v44 := p201_S0{}
		_ = v44
		v45 := map[uint16]bool{20: true}
		_ = v45
		var any46 any = any(float32(0.0))
		_ = any46
		ok47 := false
		_ = ok47
		var err48 error
		_ = err48
		ok47, ok47 = ok47, ok47
		ok47 = func() bool {
			if func() bool { v, _ := any46.(bool); return v }() {
				return (float64(7.0) != p201_id_float64(123.456))
			}
			return ok47
		}()
		for c49 := 1; ; c49-- {
			if c49 <= 0 {
				break
			}
			fmt.Println(v45, any46, v43)
		}
		v41["\xff\xfe"] = p201_S1{F0: float64(0.0)}
		v50 := (^p201_id_uint(0))
		_ = v50
		if (func() bool { v, _ := any46.(bool); return v }() && ok47) {
			if v45[(0 * p201_id_uint16(65535))] {
				v45 = func() map[uint16]bool {
					if (err48 == nil) {
						return v45
					}
					return v45
				}()
				var v51 map[int]p201_S1
				_ = v51
				var v52 map[string]uint64 = map[string]uint64(nil)
				_ = v52
			} else {
				var v53 error
				_ = v53
				any46 = any46.(any)
			}
			v54 := any46.(p201_Getter)
			_ = v54
		}
	})
	p201_run("t3", func() {
		var v55 uint32 = (p201_id_uint32(3) << (((-9223372036854775807) ^ p201_id_int64(2)) >> (3 &^ p201_id_int8(1))))
		_ = v55
		var v56 int8
		_ = v56
		var any57 any = any(map[bool]uint16{true: 100})
		_ = any57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		var v60 uint32 = 1
		_ = v60
		cnt62 := 0
		fn61 := func(d int) int {
			cnt62 += d
			return cnt62
		}
		a63 := fn61(1)
		a64 := fn61(-2)
		fmt.Println("closure", a63, a64, cnt62)
		fmt.Printf("%+v %5d\n", any57, v55)
		var v65 [4]int16 = [4]int16{3, 2, 5}
		_ = v65
		cnt62 = ((p201_id_int((-9223372036854775807)) >> 59) + int(p201_id_uint64(18446744073709551614)))
		cnt67 := 0
		fn66 := func(d int) int {
			cnt67 += d
			return cnt67
		}
		a68 := fn66(1)
		a69 := fn66(2)
		fmt.Println("closure", a68, a69, cnt67)
	})
}

// seed 202
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p202_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p202_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p202_N0 string
func (n p202_N0) Get() int { return len(n) * 7 }
func (n *p202_N0) Inc(d int) { *n += p202_N0(fmt.Sprint(d)) }
func (n p202_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p202_N1 int32
func (n p202_N1) Get() int { return int(n) * 4 }
func (n *p202_N1) Inc(d int) { *n += p202_N1(d) }
func (n p202_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p202_Err struct { Code int; Msg string }
func (e p202_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p202_S0 struct {
	F0 int
	F1 int
	p202_N1
}
func (s p202_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p202_N1) }
func (s *p202_S0) Set(v int) { s.F0 = int(v) }
func (s p202_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p202_S1 struct {
	F0 p202_S0
	F1 int16
	p202_S0
}
func (s p202_S1) Sum() int { return int(s.F1) }
func (s *p202_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p202_S2 struct {
	F0 uint32
	F1 float64
	F2 int16
}
func (s p202_S2) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p202_S2) Set(v int) { s.F0 = uint32(v) }
func (s p202_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p202_S3 struct {
	F0 [1]int
	F1 uint8
	F2 int64
}
func (s p202_S3) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p202_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p202_Getter interface { Get() int }
type p202_Summer interface { Sum() int }
type p202_SumSetter interface {
	p202_Summer
	Set(int)
}
func p202_f0(a0 uint64, a1 map[int8]uint64, a2 int) uint16 {
	v1 := func() [2][4]string {
		if false {
			return [2][4]string{}
		}
		return [2][4]string{[4]string{}, [4]string{"€", "a\tb", "true", "ab cd ef"}}
	}()
	_ = v1
	var v2 []map[bool]int
	_ = v2
	return func() uint16 {
	if (("a\tb" >= p202_id_string("a")) || (p202_S0{} != p202_S0{F0: (-1), p202_N1: p202_N1(100)})) {
		return (1 &^ (^p202_id_uint16(49177)))
	}
	return func() uint16 {
	if true {
		return (+p202_id_uint16(65535))
	}
	return (3 / p202_id_uint16(0))
}()
}()
}
func p202_f1(a0 p202_S1, a1 uint8, a2 [3]uint16) [2]string {
	v3 := a0
	_ = v3
	var v4 int8
	_ = v4
	return [2]string{`raw\n`, "a"}
}
func p202_g0(a0 int16, a1 int, a2 int64) {
	if func() bool {
		if (p202_N0("12") <= p202_id_p202_N0(p202_N0("\u00e9t\u00e9"))) {
			return strings.Contains("", "l")
		}
		return strings.Contains("\u00e9t\u00e9", "l")
	}() {
		a0 ^= int16(p202_id_uint64(0))
		for i5 := 0; i5 < 3; i5++ {
			a2 = a2
		}
	}
	fmt.Println(a0)
}
func p202_g1() {

}
func p202_id_float32(x float32) float32 { return x }
func p202_id_float64(x float64) float64 { return x }
func p202_id_int(x int) int { return x }
func p202_id_int16(x int16) int16 { return x }
func p202_id_int32(x int32) int32 { return x }
func p202_id_int8(x int8) int8 { return x }
func p202_id_p202_N0(x p202_N0) p202_N0 { return x }
func p202_id_string(x string) string { return x }
func p202_id_uint16(x uint16) uint16 { return x }
func p202_id_uint32(x uint32) uint32 { return x }
func p202_id_uint64(x uint64) uint64 { return x }
func p202_id_uint8(x uint8) uint8 { return x }
func p202_main() {
	p202_run("t0", func() {
		var v6 uint64
		_ = v6
		v7 := (((^p202_id_int(100)) - (-p202_id_int((-1)))) & 1419436281111720976)
		_ = v7
		v8 := (-((-p202_id_float32(-2.25)) - (-p202_id_float32(float32(0.0)))))
		_ = v8
		var v9 int16
		_ = v9
		var v10 map[uint16]uint16 = make(map[uint16]uint16)
		_ = v10
		var any11 any = any([1]uint16{0})
		_ = any11
		var iv12 p202_Summer = p202_Summer(&p202_S1{F0: p202_S0{F0: (-1), F1: (-9223372036854775807), p202_N1: p202_N1(0)}, F1: 5, p202_S0: p202_S0{F0: 9223372036854775806, F1: (-9223372036854775807), p202_N1: p202_N1(0)}})
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		switch func() int { v, _ := any11.(int); return v }() {
		case 1, 7:
			fmt.Println("case", "a\tb")
		default:
			fmt.Println("default")
		}
		if func() bool { v, _ := any11.(bool); return v }() {
			fmt.Printf("%T\n", v10)
			switch string([]int32{}[2:4]) {
			case "":
				fmt.Println("case", "-3")
				fallthrough
			case "-3", "a\tb":
				v10[10] <<= 3
				for i := 0; i < 2; i++ {
					defer func(k int) { fmt.Println("defer loop", k) }(i)
				}
				fmt.Println("case", "true")
			case "héllo", "true":
				fmt.Println("case", "")
			case "12":
				fmt.Println("case", "x\x00y")
				fallthrough
			default:
				fmt.Println("default")
			}
		}
		fmt.Printf("%v\n", v10)
		switch x15 := any11.(type) {
		case p202_SumSetter:
			fmt.Println("is p202_SumSetter", x15)
		case p202_Err:
			fmt.Println("is p202_Err", x15)
		case p202_Summer:
			fmt.Println("is p202_Summer", x15)
		case nil:
			fmt.Println("nil", x15)
		default:
			fmt.Printf("other %T\n", x15)
		}
		defer fmt.Println("deferred arg", err14)
		defer func() {
			fmt.Println("deferred closure", err14)
		}()
		ok13 = (any11.(p202_S1) != p202_S1{F1: 1})
		p202_g0(int16(func() (r rune) {
			for _, c := range "Go" {
				r += c
			}
			return
		}()), func() int {
			if (p202_N0("12") <= p202_id_p202_N0(p202_N0("héllo"))) {
				return strings.Count("\u00e9t\u00e9", "é")
			}
			return len([]int{v7, v7, v7, v7})
		}(), (-7))
	})
	p202_run("t1", func() {
		var v16 p202_N0 = p202_N0("héllo")
		_ = v16
		var v17 map[bool]p202_S1 = map[bool]p202_S1{false: p202_S1{F0: p202_S0{F1: (-7)}}, true: p202_S1{F0: p202_S0{}, F1: 0, p202_S0: p202_S0{F0: (-2), F1: (-7), p202_N1: p202_N1(10)}}}
		_ = v17
		var v18 uint64 = 18446744073709551614
		_ = v18
		var v19 p202_S3 = p202_S3{F0: [1]int{9223372036854775807}, F2: (-1)}
		_ = v19
		var any20 any = any(uint32(0))
		_ = any20
		var iv21 p202_Getter = p202_Getter(p202_S1{F0: p202_S0{}, p202_S0: p202_S0{F0: 5, F1: 9223372036854775806, p202_N1: p202_N1(0)}})
		_ = iv21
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
		a27 := fn24(-1)
		fmt.Println("closure", a26, a27, cnt25)
		v19 = v19
		v19.Set(int(p202_id_int32((-1))))
		cnt25, cnt25 = cnt25, cnt25
		v19.F1 >>= 3
		p202_g0(func() int16 { v, _ := any20.(int16); return v }(), int(uint(p202_id_uint16(7))), (-1))
	})
	p202_run("t2", func() {
		var v28 int32 = (-2)
		_ = v28
		v29 := []int64{7}
		_ = v29
		v30 := (3 & func() int8 {
			if (true || false) {
				return int8(p202_id_uint32(0))
			}
			return 3
		}())
		_ = v30
		var v31 int = (0 + p202_id_int((-15)))
		_ = v31
		v32 := []map[bool]string{map[bool]string{}, map[bool]string{true: "\u00e9t\u00e9", false: `raw\n`}, map[bool]string{}}[0:1][0:3]
		_ = v32
		var any33 any = any(p202_N0("ab cd ef"))
		_ = any33
		var iv34 p202_Summer = p202_Summer(&p202_S0{F0: 9223372036854775806, p202_N1: p202_N1(2)})
		_ = iv34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		var wg38 sync.WaitGroup
		var mu39 sync.Mutex
		acc40 := 0
		for i := 0; i < 3; i++ {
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
		res41 := make(chan string, 1)
		go func() { res41 <- ("true" + "") }()
		select {
		case v := <-res41:
			fmt.Println("select", v)
		}
		v32 = v32
		fmt.Println(err36, err36, iv34)
		if (p202_S2{F0: 1, F1: 0.0, F2: 0} == p202_S2{F0: 2068241175, F1: 1e10}) {
			v29[p202_id_int(1)] = (-7)
			var v42 map[string]uint = map[string]uint{"\u00e9t\u00e9": 18446744073709551615, "12": 10271696238036047869, "hello": 0}
			_ = v42
		} else {
			v43 := func() int16 {
				if ((1e10 == p202_id_float64(float64(0.1))) && (p202_S1{} == p202_S1{F0: p202_S0{F0: 0, F1: 9223372036854775806, p202_N1: p202_N1(2147483646)}})) {
					return 1
				}
				return ((10 & p202_id_int16((-1))) % (7 % p202_id_int16(2)))
			}()
			_ = v43
		}
		v32 = []map[bool]string{make(map[bool]string), map[bool]string{true: "日本語", false: ""}, map[bool]string(nil), map[bool]string{false: "Go"}}[1:2]
		fmt.Printf("%T %+v\n", v32, iv34)
	})
	p202_run("t3", func() {
		var v44 uint16 = p202_f0(0, map[int8]uint64{3: 0, (-1): 7, (-7): 100, (-128): 7}, 10)
		_ = v44
		var v45 string = (fmt.Sprintf("%T", len([]int{2, (-9223372036854775807), 3})) + fmt.Sprintf("%#v", map[string]string{}))
		_ = v45
		v46 := [4]int16{}
		_ = v46
		var any47 any = any([]int32{(-1), 10, 7, (-7)})
		_ = any47
		var iv48 p202_Getter = p202_Getter(p202_S0{F1: (-7), p202_N1: p202_N1(2147483647)})
		_ = iv48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		L51:
		for i52 := 0; i52 < 3; i52++ {
			var v53 p202_S3
			_ = v53
			v45 = v45
			fmt.Println(err50, i52)
			switch x54 := err50.(type) {
			case error:
				fmt.Println("is error", x54)
			case p202_Err:
				fmt.Println("is p202_Err", x54)
			default:
				fmt.Printf("other %T\n", x54)
			}
			if false {
				continue L51
			}
		}
		fmt.Println(any47, v45, v46)
		v45 = fmt.Sprint(map[string]uint(nil))
		defer fmt.Println("deferred arg", err50)
		defer func() {
			fmt.Println("deferred closure", err50)
		}()
	})
}

// seed 203
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p203_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p203_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p203_N0 int
func (n p203_N0) Get() int { return int(n) * 8 }
func (n *p203_N0) Inc(d int) { *n += p203_N0(d) }
func (n p203_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p203_Err struct { Code int; Msg string }
func (e p203_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p203_S0 struct {
	F0 uint32
	p203_N0
}
func (s p203_S0) Sum() int { return int(s.F0) + int(s.p203_N0) }
func (s *p203_S0) Set(v int) { s.F0 = uint32(v) }
type p203_S1 struct {
	F0 p203_S0
	F1 string
	p203_S0
}
func (s p203_S1) Sum() int { return len(s.F1) }
func (s *p203_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p203_S2 struct {
	F0 int16
	*p203_S0
}
func (s p203_S2) Sum() int { return int(s.F0) }
func (s *p203_S2) Set(v int) { s.F0 = int16(v) }
func (s p203_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p203_S3 struct {
	F0 bool
}
func (s p203_S3) Sum() int { return 0 }
func (s *p203_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p203_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p203_Getter interface { Get() int }
type p203_Summer interface { Sum() int }
type p203_SumSetter interface {
	p203_Summer
	Set(int)
}
func p203_f0() p203_S3 {
	var v1 [][3]uint16
	_ = v1
	var v2 uint32
	_ = v2
	return p203_S3{F0: true}
}
func p203_f1(a0 int16, a1 int32, a2 []uint16) bool {
	return strings.Contains(("a\tb" + fmt.Sprint(uint32(0))), "l")
}
func p203_f2(a0 int32, a1 uint32) uint8 {
	var v3 int64 = 3
	_ = v3
	return (^(254 ^ p203_id_uint8(1)))
}
func p203_g0(a0 float64, a1 uint32) (p203_S0, error) {
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(3)
	fmt.Println("closure", a6, a7, cnt5)
	fmt.Println((strings.Count("a\tb", "é") + (cnt5 & 1)))
	fmt.Print(a0, "\n")
	a1, a1 = a1, a1
	a0, a0 = a0, a0
	if true {
		return p203_S0{}, p203_Err{4, "bad"}
	}
	return p203_S0{F0: 0}, nil
}
func p203_g1(a0 uint16, a1 uint, a2 p203_N0) (p203_N0, error) {
	a0 = ((a0 - 1) % (a0 + a0))
	var v8 [2]map[int]uint16 = [2]map[int]uint16{map[int]uint16{(-9223372036854775808): 0, 3: 5}, map[int]uint16{2: 2}}
	_ = v8
	var wg10 sync.WaitGroup
	var mu11 sync.Mutex
	acc12 := 0
	for i := 0; i < 5; i++ {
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
	fmt.Println(a1, a1)
	if strings.HasPrefix("12", "a") {
		return p203_N0(0), p203_Err{7, "bad"}
	}
	return (a2 - p203_N0(1)), nil
}
func p203_g2(a0 float64, a1 float64, a2 p203_S1) {
	a2.F0 = p203_S0{F0: 2, p203_N0: p203_N0(1)}
	if false {
		fmt.Printf("%g %+v %#v\n", a0, a2, a2)
		if false {
			me13 := p203_S1.Sum
			fmt.Println("method expr", me13(a2))
		} else {
			fmt.Print(a2, "\n")
		}
		a2.p203_N0++
	}
	if (a1 <= float64(p203_id_int8((-128)))) {
		if false {
			me14 := p203_S1.Sum
			fmt.Println("method expr", me14(a2))
		}
		a2.F0 = a2.p203_S0
	}
}
func p203_id_float64(x float64) float64 { return x }
func p203_id_int(x int) int { return x }
func p203_id_int16(x int16) int16 { return x }
func p203_id_int32(x int32) int32 { return x }
func p203_id_int64(x int64) int64 { return x }
func p203_id_int8(x int8) int8 { return x }
func p203_id_p203_N0(x p203_N0) p203_N0 { return x }
func p203_id_uint16(x uint16) uint16 { return x }
func p203_id_uint32(x uint32) uint32 { return x }
func p203_id_uint64(x uint64) uint64 { return x }
func p203_id_uint8(x uint8) uint8 { return x }
func p203_main() {
	p203_run("t0", func() {
		var v15 [1]int
		_ = v15
		v16 := map[bool]uint8{}
		_ = v16
		var any17 any = any([3]int{})
		_ = any17
		var iv18 p203_SumSetter = p203_SumSetter(&p203_S1{F1: "true"})
		_ = iv18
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
		a24 := fn21(0)
		fmt.Println("closure", a23, a24, cnt22)
		for i25 := 0; i25 < 3; i25++ {
			fmt.Printf("%v %v %T\n", any17, any17, i25)
			if !ok19 {
				panic("12")
			}
		}
		fmt.Println((1 / (0 - p203_id_uint8(0))))
		iv18 = p203_SumSetter(&p203_S0{})
		var v26 p203_N0
		_ = v26
		v27 := ((-(+p203_id_int64(2))) / (9223372036854775806 * p203_id_int64((-7))))
		_ = v27
		for k28, e29 := range v15 {
			_, _ = k28, e29
			L30:
			for c31 := 2; ; c31-- {
				if c31 <= 0 {
					break
				}
				v32 := [3]uint{1}
				_ = v32
				if false {
					continue L30
				}
			}
			if (strings.TrimSpace("héllo") == strconv.Itoa(e29)) {
				delete(v16, true)
				iv18.Set(v15[p203_id_int(1)])
				fmt.Println("sum", iv18.Sum())
			}
			v33 := (func() int {
				if true {
					return (100 * e29)
				}
				return (p203_id_int((-9223372036854775807)) << 3)
			}() - int((4 | p203_id_uint64(7))))
			_ = v33
			v33 &= strings.Count(`raw\n`, "")
		}
		switch x34 := iv18.(type) {
		case *p203_S1:
			fmt.Println("is *p203_S1", x34)
		case nil:
			fmt.Println("nil", x34)
		default:
			fmt.Printf("other %T\n", x34)
		}
		fmt.Println(v15, ok19, err20)
		_, _ = p203_g0(float64(p203_id_int(0)), 100)
		v35 := map[int]int16{492656776554590335: 7, 10: 2}
		_ = v35
		v36, err37 := p203_g1(65535, 100, (-func() p203_N0 { v, _ := any17.(p203_N0); return v }()))
		if err37 != nil {
			fmt.Println("error:", err37)
		}
		_ = v36
	})
	p203_run("t1", func() {
		v38 := strings.HasPrefix(func() string {
			if strings.Contains("hello", "l") {
				return fmt.Sprintf("%#v", string(""))
			}
			return ("a\tb" + "ab cd ef")
		}(), "a")
		_ = v38
		var v39 string = "héllo"
		_ = v39
		var v40 [1]uint = [1]uint{}
		_ = v40
		var any41 any = any([]uint(nil)[2:2])
		_ = any41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		any41 = func() any { v, _ := any41.(any); return v }()
		v38 = (err43 == nil)
		v44 := func() []string {
			if !(18446744073709551614 > p203_id_uint64(8)) {
				return []string{"true"}
			}
			return []string{v39}
		}()
		_ = v44
		v40 = v40
		ch45 := make(chan string)
		go func() {
			defer close(ch45)
			for i := 0; i < 3; i++ {
				ch45 <- "-3"
			}
		}()
		for x46 := range ch45 {
			fmt.Println("recv", x46)
		}
		fmt.Printf("%T %#v %+v\n", any41, v39, v40)
		sub47 := v44[0:0:2]
		fmt.Println("sub", len(sub47), cap(sub47))
		_ = sub47
	})
	p203_run("t2", func() {
		v48 := (^((0 - p203_id_uint16(1)) - 1))
		_ = v48
		v49 := p203_S3{}
		_ = v49
		var v50 int16
		_ = v50
		var v51 p203_S3
		_ = v51
		var any52 any = any([]int{})
		_ = any52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		defer fmt.Println("deferred arg", any52)
		defer func() {
			fmt.Println("deferred closure", any52)
		}()
		var wg56 sync.WaitGroup
		var mu57 sync.Mutex
		acc58 := 0
		for i := 0; i < 4; i++ {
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
		v59 := p203_S1{F0: p203_S0{}, F1: "日本語", p203_S0: p203_S0{}}
		_ = v59
		any52 = any(((-20) / p203_id_int32((-2147483647))))
		v60 := uint16((-(v48 &^ v48)))
		_ = v60
		v60 = func() uint16 {
			if (ok53 && ok53) {
				return any52.(uint16)
			}
			return (p203_id_uint16(100) << 23)
		}()
	})
	p203_run("t3", func() {
		var v61 []p203_S1 = func() []p203_S1 {
			if !(10 <= p203_id_int(1)) {
				return []p203_S1{p203_S1{F0: p203_S0{F0: 1, p203_N0: p203_N0(10)}}, p203_S1{F0: p203_S0{F0: 10, p203_N0: p203_N0(100)}, F1: "€"}}
			}
			return []p203_S1(nil)
		}()
		_ = v61
		var v62 p203_N0 = p203_N0((-12))
		_ = v62
		var any63 any = any((2911543283 * p203_id_uint32(100)))
		_ = any63
		ok64 := false
		_ = ok64
		var err65 error
		_ = err65
		ok64, ok64 = ok64, ok64
		switch string([]uint8(nil)) {
		case "", "a":
			fmt.Println("case", "ab cd ef")
		default:
			fmt.Println("default")
		}
		switch x66 := err65.(type) {
		case p203_SumSetter:
			fmt.Println("is p203_SumSetter")
			_ = x66
		case p203_Summer:
			fmt.Println("is p203_Summer")
			_ = x66
		case nil:
			fmt.Println("nil", x66)
		default:
			fmt.Printf("other %T\n", x66)
		}
		if (1 > p203_id_uint64(18446744073709551614)) {
			panic(fmt.Errorf("wrapped: %w", p203_Err{1, "x"}))
		}
		var v67 [1]p203_S3
		_ = v67
		v68, ok69 := any63.(p203_SumSetter)
		fmt.Println("assert", ok69)
		_ = v68
		fmt.Printf("%T %d\n", ok64, v62)
		for c70 := 2; ; c70-- {
			if c70 <= 0 {
				break
			}
			v71 := func() map[int8]p203_S3 {
				if true {
					return map[int8]p203_S3(nil)
				}
				return map[int8]p203_S3{(-127): p203_S3{F0: true}, 7: p203_S3{F0: false}}
			}()
			_ = v71
			v68.Set((^p203_id_int(10)))
			fmt.Println("sum", v68.Sum())
			v61[p203_id_int(2)] = p203_S1{F0: p203_S0{}, p203_S0: p203_S0{F0: 1, p203_N0: p203_N0(5)}}
			v72 := map[bool]uint32{false: 0, true: 5}
			_ = v72
		}
		v67 = v67
	})
	p203_run("t4", func() {
		v73 := func() map[uint16]int {
			if ((3 + p203_id_int(5)) > strings.Count("Go", "")) {
				return map[uint16]int{10: 3, 5: (-2)}
			}
			return map[uint16]int{5: (-1), 0: 3}
		}()
		_ = v73
		v74 := make([][3]int, 1, 1)
		_ = v74
		var v75 int32 = ((int32(p203_id_uint16(2)) << ((-2) * p203_id_int(1))) * ((1 - p203_id_int32(2147483646)) | 10))
		_ = v75
		var v76 int64 = (-2)
		_ = v76
		var any77 any = any(p203_S0{F0: 3})
		_ = any77
		ok78 := false
		_ = ok78
		var err79 error
		_ = err79
		var v80 p203_S0 = p203_S0{F0: 3921678753}
		_ = v80
		for i81 := 0; i81 < 1; i81++ {
			v74 = func() [][3]int {
				if strings.Contains("Go", "l") {
					return v74
				}
				return append([][3]int(nil), [3]int{})
			}()
		}
		fmt.Printf("%v %T\n", v73, v80)
		cnt83 := 0
		fn82 := func(d int) int {
			cnt83 += d
			return cnt83
		}
		a84 := fn82(1)
		a85 := fn82(-2)
		fmt.Println("closure", a84, a85, cnt83)
		cnt87 := 0
		fn86 := func(d int) int {
			cnt87 += d
			return cnt87
		}
		a88 := fn86(1)
		a89 := fn86(0)
		fmt.Println("closure", a88, a89, cnt87)
		cnt83 = func() int { v, _ := any77.(int); return v }()
		_, _ = p203_g0(func() float64 {
			if !ok78 {
				return 123.456
			}
			return -2.25
		}(), (-p203_id_uint32(7)))
	})
}

// seed 204
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p204_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p204_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p204_N0 int
func (n p204_N0) Get() int { return int(n) * 4 }
func (n *p204_N0) Inc(d int) { *n += p204_N0(d) }
func (n p204_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p204_N1 int32
func (n p204_N1) Get() int { return int(n) * 7 }
func (n *p204_N1) Inc(d int) { *n += p204_N1(d) }
func (n p204_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p204_Err struct { Code int; Msg string }
func (e p204_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p204_S0 struct {
	F0 uint
	F1 int
	p204_N0
}
func (s p204_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p204_N0) }
func (s *p204_S0) Set(v int) { s.F0 = uint(v) }
type p204_S1 struct {
	F0 map[string]uint16
	F1 uint16
	F2 uint64
	p204_N0
}
func (s p204_S1) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p204_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p204_S2 struct {
	F0 int16
	F1 [2]int
	F2 string
}
func (s p204_S2) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p204_S2) Set(v int) { s.F0 = int16(v) }
type p204_Getter interface { Get() int }
type p204_Summer interface { Sum() int }
type p204_SumSetter interface {
	p204_Summer
	Set(int)
}
func p204_f0(a0 uint, a1 map[int8]int, a2 [2]int) p204_N1 {
	v1 := [3][1]uint64{}
	_ = v1
	v2 := (int((0 % p204_id_uint64(0))) >> 4)
	_ = v2
	var v3 uint32
	_ = v3
	return func() p204_N1 {
	if func() bool {
	if (p204_N0(0) <= p204_id_p204_N0(p204_N0((-1)))) {
		return (false != p204_id_bool(false))
	}
	return true
}() {
		return p204_N1(2)
	}
	return p204_N1(0)
}()
}
func p204_f1(a0 p204_SumSetter) map[int8]int {
	var v4 uint16 = 1
	_ = v4
	return map[int8]int{}
}
func p204_f2(a0 p204_S1, a1 [2]string) int {
	var v5 map[string]p204_S1
	_ = v5
	var v6 p204_S0 = p204_S0{F0: 100, F1: 1, p204_N0: p204_N0(2)}
	_ = v6
	var v7 [][]float64
	_ = v7
	return (^int(((-128) * p204_id_int8(126))))
}
func p204_f3(a0 map[bool]float32) uint8 {
	v8 := p204_S1{F0: map[string]uint16{"x\x00y": 2, "-3": 65535, "12": 0}, F1: 100, F2: 18446744073709551615, p204_N0: p204_N0(10)}
	_ = v8
	return (-((p204_id_uint8(2) >> 5) / (p204_id_uint8(2) >> 33)))
}
func p204_g0(a0 uint, a1 int32, a2 [3]uint8) ([2]int, error) {
	var v9 [3]int
	_ = v9
	if ((+p204_id_uint64(18446744073709551614)) <= 100) {
		var v10 int
		_ = v10
		v11 := map[string]uint8{"12": 1, "héllo": 5}
		_ = v11
		v12 := (p204_N0((-9223372036854775808)) / ((p204_N0(9223372036854775807) & p204_id_p204_N0(p204_N0((-1)))) + (p204_N0((-6263233592976357240)) / p204_id_p204_N0(p204_N0(9223372036854775807)))))
		_ = v12
	} else {
		switch (("x\x00y" + "Go") + "日本語") {
		case "a\tb":
			fmt.Println((-(6 / p204_id_int32(2147483646))))
			fmt.Println("case", "日本語")
		case "\xff\xfe":
			fmt.Println("case", "true")
		}
		a0 = ((7 * a0) << 9)
	}
	for i13 := 0; i13 < 3; i13++ {
	}
	var v14 []p204_N0 = []p204_N0(nil)
	_ = v14
	if strings.HasPrefix("ab cd ef", "a") {
		return [2]int{}, p204_Err{9, "bad"}
	}
	return [2]int{(-1), (-10)}, nil
}
func p204_id_bool(x bool) bool { return x }
func p204_id_float32(x float32) float32 { return x }
func p204_id_int(x int) int { return x }
func p204_id_int16(x int16) int16 { return x }
func p204_id_int32(x int32) int32 { return x }
func p204_id_int8(x int8) int8 { return x }
func p204_id_p204_N0(x p204_N0) p204_N0 { return x }
func p204_id_uint(x uint) uint { return x }
func p204_id_uint32(x uint32) uint32 { return x }
func p204_id_uint64(x uint64) uint64 { return x }
func p204_id_uint8(x uint8) uint8 { return x }
func p204_main() {
	p204_run("t0", func() {
		var v15 bool = true
		_ = v15
		v16 := p204_S0{F0: 18446744073709551615, p204_N0: p204_N0(1)}
		_ = v16
		v17 := map[bool][4]int(nil)
		_ = v17
		var v18 string = string(rune(int32(p204_id_uint64(0))))[1:]
		_ = v18
		var any19 any = any(v18)
		_ = any19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		v22 := func() int {
			if ((126 >= p204_id_int8((-128))) || func() bool { v, _ := any19.(bool); return v }()) {
				return int(func() int16 { v, _ := any19.(int16); return v }())
			}
			return (2 + p204_id_int(5))
		}()
		_ = v22
		v23 := any19.([2]int16)
		_ = v23
		if any19.(bool) {
			panic("a")
		}
		for i24 := 0; i24 < 3; i24++ {
			var v25 uint16
			_ = v25
			v26 := map[int]map[bool]int8{(-17): map[bool]int8{true: (-13)}, (-2): map[bool]int8{false: (-17)}, 1: map[bool]int8{true: 2}, (-6500803705067839950): map[bool]int8{false: 100, true: (-1)}}
			_ = v26
			switch x27 := any19.(type) {
			case *p204_S0:
				fmt.Println("is *p204_S0", x27)
			case string:
				fmt.Println("is string", x27)
			case int:
				fmt.Println("is int", x27)
			case []int:
				fmt.Println("is []int", x27)
			case nil:
				fmt.Println("nil", x27)
			default:
				fmt.Printf("other %T\n", x27)
			}
			v17[true] = [4]int{v22, 9223372036854775806, v22}
		}
		fmt.Printf("%T\n", ok20)
		for i28 := 0; i28 < 1; i28++ {
			if strings.Contains(v18, "l") {
				panic(errors.New("-3"))
			}
			v23 = v23
		}
		v16.F0 -= (uint(p204_id_uint32(3)) + func() uint { v, _ := any19.(uint); return v }())
		ok20, v15 = v15, ok20
		for k29, e30 := range v23 {
			_, _ = k29, e30
			v31 := uint32(((-p204_id_uint8(1)) << (254 + p204_id_uint8(0))))
			_ = v31
		}
		v16.Set((v22 % v22))
		fmt.Printf("%T %+v %T\n", err21, v15, any19)
	})
	p204_run("t1", func() {
		v32 := float32(func() float32 {
			if (p204_N0(0) <= p204_id_p204_N0(p204_N0(9223372036854775806))) {
				return (1e10 / p204_id_float32(float32(0.0)))
			}
			return float32(0.0)
		}())
		_ = v32
		var v33 p204_N0 = p204_N0(8)
		_ = v33
		v34 := (p204_N0((-7)) & p204_id_p204_N0(p204_N0(7)))
		_ = v34
		var v35 int64 = 10
		_ = v35
		var v36 p204_Summer = p204_Summer(p204_S2{F0: 100, F1: [2]int{0, (-9223372036854775807)}, F2: "hello"})
		_ = v36
		var any37 any = any(p204_N1((-2147483647)))
		_ = any37
		var iv38 p204_Summer = p204_Summer(&p204_S0{})
		_ = iv38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		me41 := p204_N0.Get
		fmt.Println("method expr", me41(v34))
		for c42 := 3; ; c42-- {
			if c42 <= 0 {
				break
			}
			cnt44 := 0
			fn43 := func(d int) int {
				cnt44 += d
				return cnt44
			}
			a45 := fn43(1)
			a46 := fn43(-3)
			fmt.Println("closure", a45, a46, cnt44)
			switch x47 := v36.(type) {
			case p204_S1:
				fmt.Println("is p204_S1", x47)
			case *p204_S0:
				fmt.Println("is *p204_S0", x47)
			case p204_SumSetter:
				fmt.Println("is p204_SumSetter", x47)
			case *p204_S2:
				fmt.Println("is *p204_S2", x47)
			case nil:
				fmt.Println("nil", x47)
			default:
				fmt.Printf("other %T\n", x47)
			}
		}
		fmt.Println(err40)
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		_, _ = p204_g0((100 + p204_id_uint(7)), (func() int32 { v, _ := any37.(int32); return v }() * int32(p204_id_int(100))), func() [3]uint8 {
			if !ok39 {
				return [3]uint8{7, 236}
			}
			return [3]uint8{3, 0}
		}())
		fmt.Println(err40, iv38, v33)
		var v48 p204_N1
		_ = v48
		v49, err50 := p204_g0(0, (+p204_id_int32(7)), [3]uint8{})
		if err50 != nil {
			fmt.Println("error:", err50)
		}
		_ = v49
	})
	p204_run("t2", func() {
		v51 := []uint64{5, 0, 3, 7}
		_ = v51
		var v52 []string = []string{}
		_ = v52
		var v53 uint16
		_ = v53
		var v54 [4]int32
		_ = v54
		var v55 error
		_ = v55
		var any56 any = any(p204_S2{F0: 2, F2: "\u00e9t\u00e9"})
		_ = any56
		var iv57 p204_Summer = p204_Summer(p204_S2{})
		_ = iv57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		defer fmt.Println("deferred arg", any56)
		defer func() {
			fmt.Println("deferred closure", any56)
		}()
		fmt.Print(any56, "\n")
		if func() bool {
			if (p204_N0(9223372036854775807) != p204_id_p204_N0(p204_N0(0))) {
				return !ok58
			}
			return ok58
		}() {
			if (ok58 || false) {
				panic(p204_Err{4, "日本語"})
			}
		} else {
			var v60 string = ("€" + "12")
			_ = v60
			switch x61 := iv57.(type) {
			case p204_S0:
				fmt.Println("is p204_S0", x61)
			case p204_S2:
				fmt.Println("is p204_S2", x61)
			case p204_Summer:
				fmt.Println("is p204_Summer", x61)
			default:
				fmt.Printf("other %T\n", x61)
			}
		}
		var v62 map[string]int16 = make(map[string]int16)
		_ = v62
		cnt64 := 0
		fn63 := func(d int) int {
			cnt64 += d
			return cnt64
		}
		a65 := fn63(1)
		a66 := fn63(-3)
		fmt.Println("closure", a65, a66, cnt64)
		var v67 error
		_ = v67
		_, _ = p204_g0(uint((-v53)), (-v54[cnt64]), [3]uint8{100, 0})
		for i68 := 0; i68 < 1; i68++ {
			v62["12"] = (+p204_id_int16((-2)))
			v51 = append(v51, 3)
			fmt.Println("len/cap", len(v51), cap(v51))
		}
	})
}

// seed 205
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p205_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p205_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p205_N0 string
func (n p205_N0) Get() int { return len(n) * 2 }
func (n *p205_N0) Inc(d int) { *n += p205_N0(fmt.Sprint(d)) }
func (n p205_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p205_N1 int64
func (n p205_N1) Get() int { return int(n) * 8 }
func (n *p205_N1) Inc(d int) { *n += p205_N1(d) }
func (n p205_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p205_Err struct { Code int; Msg string }
func (e p205_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p205_S0 struct {
	F0 float32
	F1 uint8
	F2 [2]uint8
	p205_N1
}
func (s p205_S0) Sum() int { return int(s.F1) + len(s.F2) }
func (s *p205_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p205_S1 struct {
	F0 p205_N1
	p205_N1
}
func (s p205_S1) Sum() int { return int(s.F0) + int(s.p205_N1) }
func (s *p205_S1) Set(v int) { s.F0 = p205_N1(v) }
type p205_S2 struct {
	F0 uint64
}
func (s p205_S2) Sum() int { return int(s.F0) }
func (s *p205_S2) Set(v int) { s.F0 = uint64(v) }
type p205_Getter interface { Get() int }
type p205_Summer interface { Sum() int }
type p205_SumSetter interface {
	p205_Summer
	Set(int)
}
func p205_f0(a0 p205_N1, a1 uint64) uint64 {
	return (((a1 | 4773945487605516941) &^ (a1 * a1)) - (-uint64(p205_id_int64((-7)))))
}
func p205_f1() int16 {
	var v1 uint32 = (func() uint32 {
		if (p205_S1{} != p205_S1{}) {
			return 1586654713
		}
		return (100 | p205_id_uint32(100))
	}() % 1)
	_ = v1
	return (int16(p205_id_uint64(3)) + 32767)
}
func p205_g0(a0 map[int]int64) {
	n5 := 0
	for range a0 {
		n5++
	}
	fmt.Println("len", n5)
	L2:
	for k3 := range a0 {
		_ = k3
		continue L2
	}
}
func p205_g1() (float64, error) {
	fmt.Println(map[bool]string{})
	if strings.Contains("true", "l") {
		return float64(0), p205_Err{4, "bad"}
	}
	return -2.25, nil
}
func p205_g2(a0 int) (p205_S1, error) {
	v6 := uint16(p205_id_int64(9223372036854775806))
	_ = v6
	if strings.HasPrefix("a", "a") {
		return p205_S1{}, p205_Err{8, "bad"}
	}
	return p205_S1{F0: p205_N1(3)}, nil
}
func p205_id_float32(x float32) float32 { return x }
func p205_id_int16(x int16) int16 { return x }
func p205_id_int64(x int64) int64 { return x }
func p205_id_int8(x int8) int8 { return x }
func p205_id_p205_N0(x p205_N0) p205_N0 { return x }
func p205_id_uint32(x uint32) uint32 { return x }
func p205_id_uint64(x uint64) uint64 { return x }
func p205_id_uint8(x uint8) uint8 { return x }
func p205_main() {
	p205_run("t0", func() {
		v7 := uint32(p205_id_uint8(1))
		_ = v7
		var v8 uint16 = 2
		_ = v8
		var v9 [1]int = [1]int{1}
		_ = v9
		var v10 p205_N0
		_ = v10
		v11 := p205_S1{}
		_ = v11
		var any12 any = any(p205_N0("a"))
		_ = any12
		var iv13 p205_Getter = p205_Getter(p205_S0{F0: float32(0.1), F1: 3, F2: [2]uint8{}, p205_N1: p205_N1(10)})
		_ = iv13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		fmt.Println(any12)
		fmt.Println(v11, v7)
		fmt.Printf("%T %-4d|\n", v9, v7)
	})
	p205_run("t1", func() {
		var v16 [2]float64
		_ = v16
		v17 := func() float32 {
			if func() bool {
			if true {
				return (p205_N0("hello") == p205_id_p205_N0(p205_N0("\xff\xfe")))
			}
			return false
		}() {
				return float32(((-1) - p205_id_int8(0)))
			}
			return ((float32(1e10) * p205_id_float32(float32(1e-7))) / (-p205_id_float32(float32(-0.5))))
		}()
		_ = v17
		var v18 p205_N0 = p205_N0("")
		_ = v18
		var v19 [3]p205_SumSetter = func() [3]p205_SumSetter {
			if strings.Contains(("Go" + "true"), "l") {
				return [3]p205_SumSetter{p205_SumSetter(&p205_S0{F1: 100, F2: [2]uint8{3, 5}})}
			}
			return [3]p205_SumSetter{p205_SumSetter(&p205_S0{})}
		}()
		_ = v19
		v20 := [3][3]uint64{[3]uint64{3, 1}}
		_ = v20
		var any21 any = any(map[bool]int32{false: (-2147483647), true: (-566869096)})
		_ = any21
		var iv22 p205_Summer = p205_Summer(&p205_S2{F0: 1})
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		v20 = [3][3]uint64{[3]uint64{10, 0, 18446744073709551615}, [3]uint64{}}
		any21 = any21
		iv22 = iv22
		fmt.Println(v17, any21, v20)
		fmt.Println(v18, v18, iv22)
		if any21.(bool) {
			panic(34)
		}
		v25 := (((32767 &^ p205_id_int16(2)) * (p205_id_int16(16270) >> 39)) << 5)
		_ = v25
		fmt.Println(iv22)
		fmt.Println(int32(7))
		switch x26 := any21.(type) {
		case p205_Summer:
			fmt.Println("is p205_Summer", x26)
		case nil:
			fmt.Println("nil", x26)
		default:
			fmt.Printf("other %T\n", x26)
		}
		v18 += p205_N0(func() string { v, _ := any21.(string); return v }())
	})
}

// seed 206
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p206_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p206_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p206_N0 int
func (n p206_N0) Get() int { return int(n) * 5 }
func (n *p206_N0) Inc(d int) { *n += p206_N0(d) }
func (n p206_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p206_Err struct { Code int; Msg string }
func (e p206_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p206_S0 struct {
	F0 map[string]uint
	p206_N0
}
func (s p206_S0) Sum() int { return len(s.F0) + int(s.p206_N0) }
func (s *p206_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p206_S1 struct {
	F0 uint16
	p206_S0
}
func (s p206_S1) Sum() int { return int(s.F0) }
func (s *p206_S1) Set(v int) { s.F0 = uint16(v) }
type p206_S2 struct {
	F0 uint64
	F1 string
	*p206_S1
}
func (s p206_S2) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p206_S2) Set(v int) { s.F0 = uint64(v) }
type p206_S3 struct {
	F0 [2]uint8
	F1 float64
	F2 p206_S0
	p206_N0
}
func (s p206_S3) Sum() int { return len(s.F0) }
func (s *p206_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p206_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p206_Getter interface { Get() int }
type p206_Summer interface { Sum() int }
type p206_SumSetter interface {
	p206_Summer
	Set(int)
}
func p206_f0(a0 []bool, a1 map[string]int32) int16 {
	return 7
}
func p206_f1(a0 int8, a1 [1]int) string {
	var v1 map[bool]uint = map[bool]uint{false: 18446744073709551614}
	_ = v1
	var v2 []uint = append(func() []uint {
		if false {
			return []uint{10, 0, 1, 11659846234424262550}
		}
		return []uint{20, 2}
	}(), 3)
	_ = v2
	return "Go"
}
func p206_f2() map[bool]string {
	return map[bool]string{true: "€"}
}
func p206_g0(a0 p206_S0, a1 []uint) {
	if true {
		fmt.Println(func() int8 {
			if false {
				return 108
			}
			return 2
		}())
		switch (-7) {
		case (-2), 7:
			a0.Set(len([]int{}))
			a0.p206_N0, a0.p206_N0 = a0.p206_N0, a0.p206_N0
			fmt.Println("case", "x\x00y")
		case 18:
			me3 := p206_S0.Sum
			fmt.Println("method expr", me3(a0))
			fmt.Println("case", `raw\n`)
			fallthrough
		case 1, 5:
			fmt.Println("case", "日本語")
		}
		v4 := map[uint16]string{}
		_ = v4
	}
	for i5 := 0; i5 < 0; i5++ {
		cnt7 := 0
		fn6 := func(d int) int {
			cnt7 += d
			return cnt7
		}
		a8 := fn6(1)
		a9 := fn6(-3)
		fmt.Println("closure", a8, a9, cnt7)
		mv10 := a0.Sum
		fmt.Println("method value", mv10())
	}
	var v11 uint32
	_ = v11
}
func p206_id_float32(x float32) float32 { return x }
func p206_id_float64(x float64) float64 { return x }
func p206_id_int(x int) int { return x }
func p206_id_int64(x int64) int64 { return x }
func p206_id_int8(x int8) int8 { return x }
func p206_id_p206_N0(x p206_N0) p206_N0 { return x }
func p206_id_uint(x uint) uint { return x }
func p206_id_uint32(x uint32) uint32 { return x }
func p206_main() {
	p206_run("t0", func() {
		var v12 bool = strings.HasPrefix((p206_f1(126, [1]int{(-5981564018279912340)}) + ("a\tb" + "hello")), "a")
		_ = v12
		var v13 p206_SumSetter
		_ = v13
		var v14 error
		_ = v14
		var v15 any
		_ = v15
		v16 := (v15.(p206_N0) &^ ((p206_id_p206_N0(p206_N0(5)) >> 6) * p206_N0((-9223372036854775807))))
		_ = v16
		var any17 any = any(map[int]uint64{(-20): 3, 2: 7, (-6504016539234317297): 0, 9223372036854775806: 7})
		_ = any17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		ok18 = v12
		switch (int8(p206_id_uint32(1)) / v15.(int8)) {
		case 1, 7:
			L20:
			for range "\u00e9t\u00e9" {
				continue L20
			}
			fmt.Println("case", "héllo")
			fallthrough
		case 10:
			cnt22 := 0
			fn21 := func(d int) int {
				cnt22 += d
				return cnt22
			}
			a23 := fn21(1)
			a24 := fn21(0)
			fmt.Println("closure", a23, a24, cnt22)
			fmt.Println("case", "x\x00y")
		case (-7):
			v14 = error(p206_Err{Code: 9223372036854775806, Msg: "\xff\xfe"})
			cnt26 := 0
			fn25 := func(d int) int {
				cnt26 += d
				return cnt26
			}
			a27 := fn25(1)
			a28 := fn25(0)
			fmt.Println("closure", a27, a28, cnt26)
			fmt.Println("case", "日本語")
			fallthrough
		case 0:
			var v29 p206_SumSetter = p206_SumSetter(nil)
			_ = v29
			v30 := (any17.(float32) / (-p206_id_float32(float32(3.0))))
			_ = v30
			fmt.Println("case", "héllo")
			fallthrough
		default:
			fmt.Println("default")
		}
		switch 2 {
		case (-3107139396900615951), (-2):
			v16.Inc(len(map[string]int(nil)))
			v31 := p206_S2{}
			_ = v31
			fmt.Println("case", `raw\n`)
		}
		switch x32 := v13.(type) {
		case *p206_S0:
			fmt.Println("is *p206_S0", x32)
		case p206_Summer:
			fmt.Println("is p206_Summer")
			_ = x32
		case error:
			fmt.Println("is error", x32)
		default:
			fmt.Printf("other %T\n", x32)
		}
		v33 := func() [2]uint32 {
			if true {
				return func() [2]uint32 {
			if (3 != p206_id_int8((-127))) {
				return [2]uint32{}
			}
			return [2]uint32{18}
		}()
			}
			return [2]uint32{0}
		}()
		_ = v33
		p206_g0(p206_S0{}, []uint{3, 1, 0})
		v16 *= any17.(p206_N0)
		if (ok18 && ok18) {
		}
		cnt35 := 0
		fn34 := func(d int) int {
			cnt35 += d
			return cnt35
		}
		a36 := fn34(1)
		a37 := fn34(3)
		fmt.Println("closure", a36, a37, cnt35)
		v38 := [1]bool{}
		_ = v38
		var wg40 sync.WaitGroup
		var mu41 sync.Mutex
		acc42 := 0
		for i := 0; i < 1; i++ {
			wg40.Add(1)
			go func(k int) {
				defer wg40.Done()
				mu41.Lock()
				acc42 += k * k
				mu41.Unlock()
			}(i)
		}
		wg40.Wait()
		fmt.Println("acc", acc42)
		fmt.Printf("%#v %v %v\n", v38, v14, v15)
	})
	p206_run("t1", func() {
		v43 := ((float32(p206_id_uint32(10)) - (float32(0.0) - p206_id_float32(float32(-0.5)))) * (float32(p206_id_float64(float64(3.0))) * (-p206_id_float32(-2.25))))
		_ = v43
		var v44 [2]map[string]uint32
		_ = v44
		var v45 float64 = float64(1.5)
		_ = v45
		v46 := p206_SumSetter(&p206_S2{F1: "Go", p206_S1: &p206_S1{F0: 54349, p206_S0: p206_S0{F0: map[string]uint{"": 3, "a\tb": 5, "true": 0}, p206_N0: p206_N0(876163671592215773)}}})
		_ = v46
		var any47 any = any((-v45))
		_ = any47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		switch x50 := v46.(type) {
		case p206_Getter:
			fmt.Println("is p206_Getter")
			_ = x50
		case p206_SumSetter:
			fmt.Println("is p206_SumSetter")
			_ = x50
		default:
			fmt.Printf("other %T\n", x50)
		}
		var wg52 sync.WaitGroup
		var mu53 sync.Mutex
		acc54 := 0
		for i := 0; i < 5; i++ {
			wg52.Add(1)
			go func(k int) {
				defer wg52.Done()
				mu53.Lock()
				acc54 += k * k
				mu53.Unlock()
			}(i)
		}
		wg52.Wait()
		fmt.Println("acc", acc54)
		v46, v46 = v46, v46
		fmt.Printf("%+v %T\n", err49, ok48)
		var v55 p206_S2 = func() p206_S2 {
			if func() bool {
			if (any47 == nil) {
				return false
			}
			return true
		}() {
				return p206_S2{F0: 5, p206_S1: &p206_S1{p206_S0: p206_S0{F0: map[string]uint{"€": 11658927984638607647, "\xff\xfe": 18, "\u00e9t\u00e9": 5}}}}
			}
			return p206_S2{F0: 10, F1: "héllo", p206_S1: &p206_S1{F0: 0}}
		}()
		_ = v55
		if (ok48 == (any47 == any([3]int{7}))) {
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			cnt57 := 0
			fn56 := func(d int) int {
				cnt57 += d
				return cnt57
			}
			a58 := fn56(1)
			a59 := fn56(0)
			fmt.Println("closure", a58, a59, cnt57)
			p206_g0(p206_S0{F0: map[string]uint{}, p206_N0: p206_N0(7)}, append([]uint{18446744073709551615}, (p206_id_uint(1) << 4)))
		}
	})
	p206_run("t2", func() {
		v60 := p206_N0(p206_id_int64(2))
		_ = v60
		var v61 [2]p206_N0
		_ = v61
		var any62 any = any(p206_N0(3))
		_ = any62
		ok63 := false
		_ = ok63
		var err64 error
		_ = err64
		fmt.Printf("%v %+v\n", v60, any62)
		ok63 = (false || false)
		var v65 p206_N0 = p206_N0(1)
		_ = v65
		fmt.Printf("%T %v %+v\n", err64, ok63, ok63)
		p206_g0(p206_S0{}, []uint{})
		fmt.Println(p206_S3{})
		var v66 int32 = any62.(int32)
		_ = v66
		var v67 [2]int64
		_ = v67
		v68 := [3]int{}
		_ = v68
		var v69 p206_S3 = p206_S3{F0: [2]uint8{41}, F2: p206_S0{F0: map[string]uint(nil), p206_N0: p206_N0((-116525816673885465))}, p206_N0: p206_N0((-2))}
		_ = v69
		cnt71 := 0
		fn70 := func(d int) int {
			cnt71 += d
			return cnt71
		}
		a72 := fn70(1)
		a73 := fn70(-3)
		fmt.Println("closure", a72, a73, cnt71)
	})
}

// seed 207
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p207_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p207_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p207_N0 int32
func (n p207_N0) Get() int { return int(n) * 1 }
func (n *p207_N0) Inc(d int) { *n += p207_N0(d) }
func (n p207_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p207_Err struct { Code int; Msg string }
func (e p207_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p207_S0 struct {
	F0 float64
	F1 map[int]int64
	p207_N0
}
func (s p207_S0) Sum() int { return len(s.F1) + int(s.p207_N0) }
func (s *p207_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p207_S1 struct {
	F0 bool
	F1 map[bool]int32
	p207_N0
}
func (s p207_S1) Sum() int { return len(s.F1) + int(s.p207_N0) }
func (s *p207_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p207_S2 struct {
	F0 map[string]int64
	F1 int16
	*p207_S0
}
func (s p207_S2) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p207_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p207_S3 struct {
	F0 string
	F1 map[string]uint16
	F2 float32
}
func (s p207_S3) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p207_S3) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p207_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p207_Getter interface { Get() int }
type p207_Summer interface { Sum() int }
type p207_SumSetter interface {
	p207_Summer
	Set(int)
}
func p207_f0(a0 any, a1 uint) uint32 {
	var v1 string = string(append([]int32{}, a0.(int32)))
	_ = v1
	v2 := (a0 == a0)
	_ = v2
	return 1
}
func p207_f1(a0 p207_N0, a1 map[bool]int, a2 int32) string {
	var v3 int32
	_ = v3
	return `raw\n`
}
func p207_f2() int8 {
	v4 := strings.Contains(fmt.Sprintf("%v|%+v", uint64(10), uint64(10)), "l")
	_ = v4
	v5 := [4]p207_S3{p207_S3{F1: map[string]uint16{}}, p207_S3{F0: "a", F1: map[string]uint16{"héllo": 0}, F2: float32(0.0)}}
	_ = v5
	return (-2)
}
func p207_g0() ([3]float32, error) {
	if false {
		panic("a\tb")
	}
	ch6 := make(chan string)
	go func() {
		defer close(ch6)
		for i := 0; i < 2; i++ {
			ch6 <- fmt.Sprintf("%v|%+v", uint32(2852415408), uint32(2852415408))
		}
	}()
	for x7 := range ch6 {
		fmt.Println("recv", x7)
	}
	if strings.HasPrefix("true", "a") {
		return [3]float32{}, p207_Err{8, "bad"}
	}
	return [3]float32{7.0}, nil
}
func p207_g1(a0 int64, a1 p207_N0, a2 [1]uint64) {
	_, _ = p207_g0()
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	a2[p207_id_int(2)] = 0
}
func p207_g2() {
	cnt9 := 0
	fn8 := func(d int) int {
		cnt9 += d
		return cnt9
	}
	a10 := fn8(1)
	a11 := fn8(3)
	fmt.Println("closure", a10, a11, cnt9)
}
func p207_id_float64(x float64) float64 { return x }
func p207_id_int(x int) int { return x }
func p207_id_p207_N0(x p207_N0) p207_N0 { return x }
func p207_id_string(x string) string { return x }
func p207_id_uint64(x uint64) uint64 { return x }
func p207_main() {
	p207_run("t0", func() {
		v12 := p207_S3{F0: "-3", F2: -0.5}
		_ = v12
		var v13 p207_N0 = (^((p207_N0(10) & p207_id_p207_N0(p207_N0((-2)))) % (p207_N0(1) % p207_id_p207_N0(p207_N0(1)))))
		_ = v13
		v14 := [1]map[int]string{map[int]string{2: "hello"}}
		_ = v14
		v15 := make([]p207_N0, 4, 4)
		_ = v15
		var any16 any = any(p207_f1(v13, map[bool]int{false: 2}, 10))
		_ = any16
		var iv17 p207_Getter = p207_Getter(p207_S0{})
		_ = iv17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		iv17 = p207_Getter(func() *p207_N0 { v := p207_N0(1); return &v }())
		v20 := (strings.Count(fmt.Sprintf("%v|%+v", p207_N0(7), p207_N0(7)), "é") - (100 ^ p207_id_int(2)))
		_ = v20
		if true {
			panic("x\x00y")
		}
		err19 = error(p207_Err{Msg: "12"})
		switch x21 := iv17.(type) {
		case p207_Summer:
			fmt.Println("is p207_Summer")
			_ = x21
		case nil:
			fmt.Println("nil", x21)
		default:
			fmt.Printf("other %T\n", x21)
		}
		fmt.Println(any16)
		switch len([]int{}) {
		case 1, (-7):
			ok18 = ((ok18 || false) || ("Go" == p207_id_string("x\x00y")))
			err19 = err19
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
		v22 := map[int]bool{(-9223372036854775808): true, 6639982853765084398: false, 10: true, (-3): false}
		_ = v22
		var v23 uint32 = 3
		_ = v23
		if ok18 {
			v24 := func() bool {
				if v22[v20] {
					return v22[v20]
				}
				return !(any16 == any16)
			}()
			_ = v24
		} else {
			v13 = v13
		}
		v20 = (-1)
		fmt.Printf("%#v %v %T\n", v22, ok18, err19)
	})
	p207_run("t1", func() {
		var v25 float64 = (1.5 - (-p207_id_float64(float64(3.0))))
		_ = v25
		var v26 uint8
		_ = v26
		var any27 any = any((p207_id_uint64(1) << 55))
		_ = any27
		var iv28 p207_SumSetter = p207_SumSetter(&p207_S3{})
		_ = iv28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		fmt.Printf("%+v %#v %T\n", err30, v26, any27)
		cnt32 := 0
		fn31 := func(d int) int {
			cnt32 += d
			return cnt32
		}
		a33 := fn31(1)
		a34 := fn31(-1)
		fmt.Println("closure", a33, a34, cnt32)
		for c35 := 0; ; c35-- {
			if c35 <= 0 {
				break
			}
			v36, err37 := p207_g0()
			if err37 != nil {
				fmt.Println("error:", err37)
			}
			_ = v36
			switch x38 := err37.(type) {
			case p207_Summer:
				fmt.Println("is p207_Summer")
				_ = x38
			default:
				fmt.Printf("other %T\n", x38)
			}
			if any27.(bool) {
				panic("a")
			}
		}
		any27 = any((v26 << v26))
		fmt.Println(map[int8]uint32{0: 4294967295, 127: 0, (-127): 798446686})
		any27, any27 = any27, any27
		p207_g2()
		iv28.Set((-7))
		fmt.Println("sum", iv28.Sum())
		any27 = any27
	})
}

// seed 208
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p208_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p208_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p208_N0 int64
func (n p208_N0) Get() int { return int(n) * 4 }
func (n *p208_N0) Inc(d int) { *n += p208_N0(d) }
func (n p208_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p208_N1 int
func (n p208_N1) Get() int { return int(n) * 5 }
func (n *p208_N1) Inc(d int) { *n += p208_N1(d) }
func (n p208_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p208_Err struct { Code int; Msg string }
func (e p208_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p208_S0 struct {
	F0 int16
	F1 uint
	F2 uint16
	p208_N0
}
func (s p208_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p208_S0) Set(v int) { s.F0 = int16(v) }
type p208_S1 struct {
	F0 uint8
	F1 int64
	p208_N0
}
func (s p208_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.p208_N0) }
func (s *p208_S1) Set(v int) { s.F0 = uint8(v) }
func (s p208_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p208_S2 struct {
	F0 p208_N0
	F1 map[string]int64
	F2 map[string]int
	p208_S0
}
func (s p208_S2) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p208_S2) Set(v int) { s.F0 = p208_N0(v) }
type p208_S3 struct {
	F0 uint32
	*p208_S0
}
func (s p208_S3) Sum() int { return int(s.F0) }
func (s *p208_S3) Set(v int) { s.F0 = uint32(v) }
type p208_Getter interface { Get() int }
type p208_Summer interface { Sum() int }
type p208_SumSetter interface {
	p208_Summer
	Set(int)
}
func p208_f0(a0 p208_S3, a1 p208_N1, a2 int16) [2]int64 {
	var v1 p208_N1 = ((a1 ^ (p208_N1((-2)) - p208_id_p208_N1(p208_N1(0)))) * p208_N1(100))
	_ = v1
	var v2 p208_N1 = p208_N1(2)
	_ = v2
	var v3 int8 = 3
	_ = v3
	return [2]int64{0, 100}
}
func p208_f1(a0 [2]string, a1 int32) int8 {
	v4 := (((p208_id_uint32(2) << 8) | 4294967295) / 1)
	_ = v4
	return (-128)
}
func p208_g0(a0 int, a1 map[bool]string, a2 map[bool]uint64) {
	fmt.Printf("%v %v\n", a2, a2)
	if (strings.Contains("héllo", "l") || (a1 != nil)) {
		a1 = map[bool]string{false: "ab cd ef"}
		cnt6 := 0
		fn5 := func(d int) int {
			cnt6 += d
			return cnt6
		}
		a7 := fn5(1)
		a8 := fn5(0)
		fmt.Println("closure", a7, a8, cnt6)
		cnt10 := 0
		fn9 := func(d int) int {
			cnt10 += d
			return cnt10
		}
		a11 := fn9(1)
		a12 := fn9(-1)
		fmt.Println("closure", a11, a12, cnt10)
	} else {
		if (p208_N0(9223372036854775807) == (p208_id_p208_N0(p208_N0((-2))) >> 35)) {
			v13 := (a0 << a0)
			_ = v13
			a2[true] ^= (1824034494521272016 - a2[false])
		}
	}
}
func p208_id_int(x int) int { return x }
func p208_id_int32(x int32) int32 { return x }
func p208_id_int64(x int64) int64 { return x }
func p208_id_p208_N0(x p208_N0) p208_N0 { return x }
func p208_id_p208_N1(x p208_N1) p208_N1 { return x }
func p208_id_uint32(x uint32) uint32 { return x }
func p208_id_uint64(x uint64) uint64 { return x }
func p208_main() {
	p208_run("t0", func() {
		v14 := p208_S3{p208_S0: &p208_S0{F0: 7, F2: 3}}
		_ = v14
		var v15 map[int8]p208_S3 = map[int8]p208_S3{(-128): p208_S3{}, 2: p208_S3{}}
		_ = v15
		v16 := [1]any{}
		_ = v16
		var any17 any = any(map[string]int8(nil))
		_ = any17
		var iv18 p208_Getter = p208_Getter(func() *p208_N1 { v := p208_N1(2); return &v }())
		_ = iv18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		iv18, iv18 = iv18, iv18
		var v21 p208_S3 = v14
		_ = v21
	})
	p208_run("t1", func() {
		var v22 [1][1]uint64 = func() [1][1]uint64 {
			if true {
				return [1][1]uint64{[1]uint64{}}
			}
			return [1][1]uint64{[1]uint64{}}
		}()
		_ = v22
		var v23 uint64
		_ = v23
		var v24 bool = true
		_ = v24
		var v25 int
		_ = v25
		var any26 any = any([3]int{})
		_ = any26
		var iv27 p208_Getter = p208_Getter(any26.(p208_N0))
		_ = iv27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		switch string([]uint8{}) {
		case "x\x00y", "hello":
			if (func() bool { v, _ := any26.(bool); return v }() == false) {
				fmt.Printf("%T\n", v24)
			}
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
		fmt.Println(func() uint { v, _ := any26.(uint); return v }())
		var v30 string
		_ = v30
		ok28 = (p208_N0(10) != func() p208_N0 { v, _ := any26.(p208_N0); return v }())
		v24 = (any26 == any(int64(100)))
		if v24 {
			panic(true)
		}
		if !false {
			v25 <<= 5
		} else {
			fmt.Println(uint64(1))
		}
		cnt32 := 0
		fn31 := func(d int) int {
			cnt32 += d
			return cnt32
		}
		a33 := fn31(1)
		a34 := fn31(0)
		fmt.Println("closure", a33, a34, cnt32)
		v23 += ((v23 >> 3) / v23)
		if ok28 {
			panic(fmt.Errorf("wrapped: %w", p208_Err{1, "x"}))
		}
		v35 := []uint32{4294967294}
		_ = v35
	})
	p208_run("t2", func() {
		v36 := p208_S2{F0: p208_N0((-18)), p208_S0: p208_S0{F0: 2, F1: 5, F2: 1, p208_N0: p208_N0((-9223372036854775807))}}
		_ = v36
		v37 := func() uint64 {
			if ((true || true) || (p208_N1(1) >= p208_id_p208_N1(p208_N1(5)))) {
				return 0
			}
			return (-(-p208_id_uint64(2)))
		}()
		_ = v37
		v38 := make(map[string]p208_N1)
		_ = v38
		var any39 any = any(p208_N0(3))
		_ = any39
		var iv40 p208_Summer = p208_Summer(any39.(p208_S3))
		_ = iv40
		ok41 := false
		_ = ok41
		var err42 error
		_ = err42
		fmt.Printf("%v\n", err42)
		v43 := func() p208_N0 {
			if ok41 {
				return (^v36.p208_N0)
			}
			return p208_N0(10)
		}()
		_ = v43
		v44 := make([]string, 0, 2)
		_ = v44
		if ok41 {
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			fmt.Println(any39)
			for c45 := 0; ; c45-- {
				if c45 <= 0 {
					break
				}
				mv46 := v43.Get
				fmt.Println("method value", mv46())
				var v47 [2]string = [2]string{"héllo"}
				_ = v47
				v43.Inc(any39.(int))
				v48 := p208_S3{}
				_ = v48
			}
		}
		v36.F1 = make(map[string]int64)
		switch func() string {
			if true {
				return func() string { v, _ := any39.(string); return v }()
			}
			return strconv.Itoa(5)
		}() {
		case "true", "héllo":
			me49 := p208_N0.Get
			fmt.Println("method expr", me49(v43))
			fmt.Println("case", "\u00e9t\u00e9")
		case "日本語", "\u00e9t\u00e9":
			var v50 map[uint16]map[string]int16 = map[uint16]map[string]int16{7: map[string]int16{"a": (-7), "": (-32767), "true": 3}, 0: map[string]int16{"": (-1)}}
			_ = v50
			fmt.Println(v38, v43, v50)
			fmt.Println("case", "a")
		default:
			fmt.Println("default")
		}
		if (true || ok41) {
			panic(true)
		}
		v36.p208_N0 = p208_N0(3433028059961382106)
		cnt52 := 0
		fn51 := func(d int) int {
			cnt52 += d
			return cnt52
		}
		a53 := fn51(1)
		a54 := fn51(0)
		fmt.Println("closure", a53, a54, cnt52)
		var v55 string = ((("12" + `raw\n`) + "ab cd ef") + func() string {
			if func() bool { v, _ := any39.(bool); return v }() {
				return "hello"
			}
			return func() string { v, _ := any39.(string); return v }()
		}())
		_ = v55
	})
	p208_run("t3", func() {
		var v56 map[string]map[string]int = map[string]map[string]int{"12": map[string]int{}}
		_ = v56
		var v57 string = "hello"
		_ = v57
		var v58 p208_N1 = (p208_N1((-1)) | p208_id_p208_N1(p208_N1((-7))))
		_ = v58
		var any59 any = any([]uint{1, 14552824650843921820}[0:3])
		_ = any59
		var iv60 p208_Getter = p208_Getter(p208_S0{F0: (-7), F1: 0, F2: 7, p208_N0: p208_N0(9223372036854775807)})
		_ = iv60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		fmt.Println(v57)
		any59 = any((v57 + "\u00e9t\u00e9"))
		switch string([]int32{10, (-2147483647)}) {
		case "ab cd ef", "12":
			fmt.Println("case", "Go")
		}
		v56 = v56
		v56["héllo"] = make(map[string]int)
		v58 = p208_N1(any59.(uint))
		err62 = err62
	})
}

// seed 209
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p209_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p209_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p209_N0 int32
func (n p209_N0) Get() int { return int(n) * 5 }
func (n *p209_N0) Inc(d int) { *n += p209_N0(d) }
func (n p209_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p209_Err struct { Code int; Msg string }
func (e p209_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p209_S0 struct {
	F0 []uint
	F1 [4]uint8
	F2 int
	p209_N0
}
func (s p209_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p209_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p209_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p209_S1 struct {
	F0 int
	p209_N0
}
func (s p209_S1) Sum() int { return int(s.F0) + int(s.p209_N0) }
func (s *p209_S1) Set(v int) { s.F0 = int(v) }
type p209_Getter interface { Get() int }
type p209_Summer interface { Sum() int }
type p209_SumSetter interface {
	p209_Summer
	Set(int)
}
func p209_f0(a0 p209_S0) int64 {
	var v1 string = fmt.Sprint(func() int32 {
		if (false == p209_id_bool(true)) {
			return ((-1) + p209_id_int32(2147483647))
		}
		return 10
	}())
	_ = v1
	var v2 p209_S0 = a0
	_ = v2
	var v3 error = error(p209_Err{Code: 100, Msg: "€"})
	_ = v3
	return (((9223372036854775807 - p209_id_int64(3)) % 3) & (-7))
}
func p209_f1(a0 p209_S0, a1 int8) int32 {
	v4 := (func() float32 {
		if strings.HasPrefix("x\x00y", "a") {
			return (-p209_id_float32(0.1))
		}
		return (-p209_id_float32(float32(3.0)))
	}() + ((-p209_id_float32(0.0)) / (-p209_id_float32(float32(-2.25)))))
	_ = v4
	return func() int32 {
	if !strings.HasPrefix("日本語", "a") {
		return (10 ^ (1 - p209_id_int32(3)))
	}
	return (-2)
}()
}
func p209_f2(a0 string) p209_N0 {
	v5 := (0 * p209_id_uint16(2))
	_ = v5
	var v6 int64 = 9223372036854775806
	_ = v6
	v7 := func() uint8 {
		if ((p209_N0(2) <= p209_id_p209_N0(p209_N0(2147483647))) || (false || true)) {
			return (uint8(p209_id_uint64(18446744073709551614)) * 0)
		}
		return uint8(v6)
	}()
	_ = v7
	return func() p209_N0 {
	if (p209_N0(2147483647) >= (p209_N0((-2)) * p209_id_p209_N0(p209_N0((-7))))) {
		return p209_N0(2147483646)
	}
	return ((p209_N0((-1)) - p209_id_p209_N0(p209_N0(1))) + p209_N0(3))
}()
}
func p209_g0() ([4]int64, error) {
	fmt.Println(p209_S1{F0: 7, p209_N0: p209_N0((-2147483648))})
	if (true && true) {
		return [4]int64{}, p209_Err{5, "bad"}
	}
	return [4]int64{100}, nil
}
func p209_id_bool(x bool) bool { return x }
func p209_id_float32(x float32) float32 { return x }
func p209_id_int(x int) int { return x }
func p209_id_int16(x int16) int16 { return x }
func p209_id_int32(x int32) int32 { return x }
func p209_id_int64(x int64) int64 { return x }
func p209_id_int8(x int8) int8 { return x }
func p209_id_p209_N0(x p209_N0) p209_N0 { return x }
func p209_id_uint16(x uint16) uint16 { return x }
func p209_id_uint64(x uint64) uint64 { return x }
func p209_main() {
	p209_run("t0", func() {
		v8 := [1]uint8{254}
		_ = v8
		v9 := p209_S1{F0: 3, p209_N0: p209_N0((-2147483647))}
		_ = v9
		var v10 uint16 = 10
		_ = v10
		var any11 any = any((1 &^ p209_id_int8((-3))))
		_ = any11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		v9 = p209_S1{}
		v14, ok15 := any11.(p209_S0)
		fmt.Println("assert", ok15)
		fmt.Println(v14)
		_ = v14
		v9.Set(strings.Count("日本語", "a"))
		v16 := ((-2) - (v14.Sum() / 9223372036854775807))
		_ = v16
		switch 1 {
		case (-7):
			fmt.Println(any11.(bool))
			fmt.Println("case", "x\x00y")
		case 10:
			if ok12 {
				panic("x\x00y")
			}
			fmt.Println("case", "héllo")
		}
		var v17 uint
		_ = v17
		any11 = any11
	})
	p209_run("t1", func() {
		var v18 int = ((100 &^ p209_id_int(10)) &^ func() int {
			if (false && false) {
				return int(p209_id_int16(7))
			}
			return (3 &^ p209_id_int(7))
		}())
		_ = v18
		v19 := map[string]p209_S0{"\xff\xfe": p209_S0{F0: []uint(nil), F2: (-622122621726493802)}, "hello": p209_S0{F0: []uint{0}, F1: [4]uint8{0}, F2: 9223372036854775806, p209_N0: p209_N0(2)}, "ab cd ef": p209_S0{}}
		_ = v19
		v20 := p209_S0{F0: []uint{5, 18446744073709551614, 5, 0}, F1: [4]uint8{0, 1}, p209_N0: p209_N0((-7))}
		_ = v20
		var any21 any = any(map[string]int8{})
		_ = any21
		var iv22 p209_Getter = p209_Getter(nil)
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		keys25 := make([]string, 0, len(v19))
		for k := range v19 {
			keys25 = append(keys25, k)
		}
		sort.Strings(keys25)
		for _, k := range keys25 {
			fmt.Println(k, v19[k])
		}
		v18 = int((-p209_id_int64((-9223372036854775807))))
		v20.F0 = []uint{3, 0, 0}
		keys26 := make([]string, 0, len(v19))
		for k := range v19 {
			keys26 = append(keys26, k)
		}
		sort.Strings(keys26)
		for _, k := range keys26 {
			fmt.Println(k, v19[k])
		}
		cnt28 := 0
		fn27 := func(d int) int {
			cnt28 += d
			return cnt28
		}
		a29 := fn27(1)
		a30 := fn27(-1)
		fmt.Println("closure", a29, a30, cnt28)
		switch x31 := any21.(type) {
		case p209_Summer:
			fmt.Println("is p209_Summer", x31)
		case p209_SumSetter:
			fmt.Println("is p209_SumSetter", x31)
		case []int:
			fmt.Println("is []int", x31)
		default:
			fmt.Printf("other %T\n", x31)
		}
		delete(v19, "-3")
		v32 := [1]bool{}
		_ = v32
		v20.F0 = make([]uint, 4, 6)
		var v33 int32
		_ = v33
	})
}

// seed 210
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p210_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p210_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p210_N0 int
func (n p210_N0) Get() int { return int(n) * 7 }
func (n *p210_N0) Inc(d int) { *n += p210_N0(d) }
func (n p210_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p210_N1 int32
func (n p210_N1) Get() int { return int(n) * 1 }
func (n *p210_N1) Inc(d int) { *n += p210_N1(d) }
func (n p210_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p210_Err struct { Code int; Msg string }
func (e p210_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p210_S0 struct {
	F0 int64
	F1 float64
}
func (s p210_S0) Sum() int { return int(s.F0) }
func (s *p210_S0) Set(v int) { s.F0 = int64(v) }
type p210_S1 struct {
	F0 int64
	F1 []string
	F2 [1]uint64
	p210_N1
}
func (s p210_S1) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p210_S1) Set(v int) { s.F0 = int64(v) }
type p210_S2 struct {
	F0 string
	p210_S0
}
func (s p210_S2) Sum() int { return len(s.F0) }
func (s *p210_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p210_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p210_S3 struct {
	F0 uint8
	p210_S2
}
func (s p210_S3) Sum() int { return int(s.F0) }
func (s *p210_S3) Set(v int) { s.F0 = uint8(v) }
func (s p210_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p210_Getter interface { Get() int }
type p210_Summer interface { Sum() int }
type p210_SumSetter interface {
	p210_Summer
	Set(int)
}
func p210_f0(a0 [1]int64) float32 {
	var v1 string
	_ = v1
	return float32(float32(p210_id_int64(9223372036854775806)))
}
func p210_f1(a0 [2]uint, a1 p210_Summer) p210_N1 {
	return p210_N1((-7))
}
func p210_f2() int {
	var v2 p210_N0 = p210_N0(((p210_id_uint16(1) << 53) / 10))
	_ = v2
	return strings.Count(p210_id_string(("\xff\xfe" + "true"))[0:], "é")
}
func p210_g0(a0 int, a1 [1]int64, a2 []uint8) {
	v3 := (a0 | 100)
	_ = v3
	for c4 := 2; ; c4-- {
		if c4 <= 0 {
			break
		}
		a2 = append(a2, 10)
		fmt.Println("len/cap", len(a2), cap(a2))
		a1[v3] = 2
	}
	v5 := error(p210_Err{})
	_ = v5
}
func p210_g1() {
	fmt.Println([3]int{})
}
func p210_id_float32(x float32) float32 { return x }
func p210_id_float64(x float64) float64 { return x }
func p210_id_int(x int) int { return x }
func p210_id_int16(x int16) int16 { return x }
func p210_id_int32(x int32) int32 { return x }
func p210_id_int64(x int64) int64 { return x }
func p210_id_int8(x int8) int8 { return x }
func p210_id_p210_N1(x p210_N1) p210_N1 { return x }
func p210_id_string(x string) string { return x }
func p210_id_uint16(x uint16) uint16 { return x }
func p210_id_uint32(x uint32) uint32 { return x }
func p210_id_uint64(x uint64) uint64 { return x }
func p210_main() {
	p210_run("t0", func() {
		var v6 [3]int8 = [3]int8{3}
		_ = v6
		var v7 int8 = (3 / v6[(0 * p210_id_int(7))])
		_ = v7
		v8 := strings.Count("€", "a")
		_ = v8
		v9 := func() uint32 {
			if ((true || true) || (v7 >= (-1))) {
				return (^(p210_id_uint32(7) << 17))
			}
			return 4294967295
		}()
		_ = v9
		var any10 any = any(p210_N1(2147483646))
		_ = any10
		var iv11 p210_SumSetter = p210_SumSetter(nil)
		_ = iv11
		ok12 := false
		_ = ok12
		var err13 error
		_ = err13
		fmt.Printf("%v %T\n", v6, any10)
		v9 = (v9 << (1920996353571163490 ^ p210_id_int(16)))
		switch strings.Count(func() string { v, _ := any10.(string); return v }(), "é") {
		case 9223372036854775806:
			iv11.Set((10 - v8))
			fmt.Println("sum", iv11.Sum())
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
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
		v9 = func() uint32 {
			if (ok12 || ok12) {
				return v9
			}
			return uint32(p210_id_int16(32767))
		}()
		v18 := p210_S0{F0: (-9223372036854775808), F1: -2.25}
		_ = v18
	})
	p210_run("t1", func() {
		var v19 uint
		_ = v19
		var v20 p210_S2
		_ = v20
		var any21 any = any(map[int8]float64{100: 123.456, (-7): float64(0.0)})
		_ = any21
		var iv22 p210_Getter = p210_Getter((p210_id_p210_N1(p210_N1((-7))) << 1))
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		v20.Set(p210_f2())
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		for i25 := 0; i25 < 1; i25++ {
			var v26 [1]uint64 = [1]uint64{}
			_ = v26
			var v27 int = (((i25 * i25) - strings.Count("\xff\xfe", "a")) &^ i25)
			_ = v27
		}
		v19, v19 = v19, v19
		if any21.(bool) {
			fmt.Println(func() int16 {
				if (v20 != v20) {
					return ((-7) ^ p210_id_int16((-2)))
				}
				return any21.(int16)
			}())
			defer fmt.Println("deferred arg", v20)
			defer func() {
				fmt.Println("deferred closure", v20)
			}()
		} else {
			v20.Set(((-1) ^ p210_id_int((-124954447866640374))))
			mv28 := v20.Sum
			fmt.Println("method value", mv28())
		}
		ok23 = (p210_S0{F0: (-18), F1: float64(-2.25)} != p210_S0{})
		v20.F0 += fmt.Sprintf("%T", func() p210_S0 { v, _ := any21.(p210_S0); return v }())
		v20.p210_S0 = p210_S0{}
		var v29 int
		_ = v29
	})
	p210_run("t2", func() {
		v30 := ((-(p210_id_uint16(1576) >> 0)) - 65534)
		_ = v30
		var v31 bool = strings.Contains(func() string {
			if !true {
				return string(rune(p210_id_int32(2147483646)))
			}
			return "\u00e9t\u00e9"
		}(), "l")
		_ = v31
		var v32 int16 = (6248 + ((-1) - (7 % p210_id_int16((-32768)))))
		_ = v32
		var v33 map[bool]p210_S3 = map[bool]p210_S3{}
		_ = v33
		var v34 int32
		_ = v34
		var any35 any = any(int((-9223372036854775808)))
		_ = any35
		var iv36 p210_Getter = p210_Getter(p210_S1{F0: 9223372036854775807, F1: []string{"true"}, F2: [1]uint64{}, p210_N1: p210_N1((-2))})
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		var v39 int16
		_ = v39
		v40 := (func() string {
			if (v31 == false) {
				return fmt.Sprintf("%v|%+v", float32(0.0), float32(0.0))
			}
			return ("x\x00y" + "héllo")
		}() + strings.Repeat(string([]int32{v34}), 2))
		_ = v40
		switch (-9223372036854775808) {
		case 2:
			fmt.Println("case", "ab cd ef")
		case 10:
			var v41 map[uint16]p210_S1 = func() map[uint16]p210_S1 {
				if strings.Contains("x\x00y", "l") {
					return map[uint16]p210_S1{65534: p210_S1{F0: 5, F1: []string(nil), F2: [1]uint64{0}}, 0: p210_S1{F0: (-7), F1: []string{v40, `raw\n`, v40}, F2: [1]uint64{0}, p210_N1: p210_N1((-5))}, 65535: p210_S1{F1: []string(nil)}}
				}
				return map[uint16]p210_S1{65535: p210_S1{F1: make([]string, 4, 5), F2: [1]uint64{0}, p210_N1: p210_N1((-18))}, 2: p210_S1{F0: (-9223372036854775808), F1: []string{"hello"}, F2: [1]uint64{10}, p210_N1: p210_N1(3)}, 0: p210_S1{}}
			}()
			_ = v41
			fmt.Println("case", "a")
		case (-9223372036854775808):
			ok37 = ((p210_N1(1) - p210_id_p210_N1(p210_N1(7))) <= p210_N1(p210_id_uint32(2860147572)))
			fmt.Println("case", "true")
		}
		for c42 := 2; ; c42-- {
			if c42 <= 0 {
				break
			}
			v32 = 10
			ok37 = v31
		}
		p210_g1()
		v32 = v32
		ch43 := make(chan string)
		go func() {
			defer close(ch43)
			for i := 0; i < 2; i++ {
				ch43 <- "€"
			}
		}()
		for x44 := range ch43 {
			fmt.Println("recv", x44)
		}
		ch45 := make(chan string)
		go func() {
			defer close(ch45)
			for i := 0; i < 2; i++ {
				ch45 <- string(rune(v34))
			}
		}()
		for x46 := range ch45 {
			fmt.Println("recv", x46)
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v33 = v33
	})
	p210_run("t3", func() {
		v47 := (((5 ^ p210_id_int8((-1))) & 32) << (p210_id_int64(9223372036854775807) >> 5))
		_ = v47
		v48 := p210_N0(p210_id_uint32(1))
		_ = v48
		var any49 any = any(len([]int{0, 10, (-2)}))
		_ = any49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		var v52 uint16 = 0
		_ = v52
		if (err51 != nil) {
			err51 = func() error {
				if false {
					return error(p210_Err{Code: 9223372036854775806, Msg: "x\x00y"})
				}
				return error(p210_Err{Code: (-2), Msg: "€"})
			}()
			fmt.Println([4]int{(-6)})
			if (any49 == any49) {
				panic("€")
			}
		} else {
			if (true || !ok50) {
				v53, ok54 := err51.(p210_SumSetter)
				fmt.Println("assert", ok54)
				fmt.Println(v53)
				_ = v53
			} else {
				me55 := p210_N0.Get
				fmt.Println("method expr", me55(v48))
				v56 := any49.(string)
				_ = v56
			}
			ok50 = (true && !ok50)
		}
		v52, v52 = v52, v52
		err51 = error(p210_Err{Code: (-1), Msg: "-3"})
		if false {
			panic(1e-7)
		}
	})
	p210_run("t4", func() {
		v57 := (((float32(-2.25) - p210_id_float32(float32(1e10))) + (3.0 / p210_id_float32(1.5))) / ((float32(1e10) * p210_id_float32(float32(1.5))) * 0.1))
		_ = v57
		var v58 uint64 = (^p210_id_uint64(100))
		_ = v58
		var any59 any = any((float64(1e10) / p210_id_float64(0.1)))
		_ = any59
		var iv60 p210_SumSetter = p210_SumSetter(&p210_S1{F1: []string{}, F2: [1]uint64{v58}, p210_N1: p210_N1(0)})
		_ = iv60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		v63 := any59.(p210_S2)
		_ = v63
		v63 = v63
		p210_g1()
	})
}

func main() {
	p201_main()
	p202_main()
	p203_main()
	p204_main()
	p205_main()
	p206_main()
	p207_main()
	p208_main()
	p209_main()
	p210_main()
}
