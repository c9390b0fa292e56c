// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 181 to 190), run one after another.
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

// seed 181
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p181_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p181_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p181_N0 int
func (n p181_N0) Get() int { return int(n) * 6 }
func (n *p181_N0) Inc(d int) { *n += p181_N0(d) }
func (n p181_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p181_Err struct { Code int; Msg string }
func (e p181_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p181_S0 struct {
	F0 [3]int
}
func (s p181_S0) Sum() int { return len(s.F0) }
func (s *p181_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p181_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p181_S1 struct {
	F0 int16
}
func (s p181_S1) Sum() int { return int(s.F0) }
func (s *p181_S1) Set(v int) { s.F0 = int16(v) }
type p181_S2 struct {
	F0 uint32
	F1 bool
	p181_S1
}
func (s p181_S2) Sum() int { return int(s.F0) }
func (s *p181_S2) Set(v int) { s.F0 = uint32(v) }
type p181_Getter interface { Get() int }
type p181_Summer interface { Sum() int }
type p181_SumSetter interface {
	p181_Summer
	Set(int)
}
func p181_f0(a0 map[string]bool, a1 map[string]uint8, a2 p181_S1) map[string]int8 {
	var v1 bool = false
	_ = v1
	return map[string]int8{"a\tb": 126, "ab cd ef": 5}
}
func p181_g0(a0 [3]string, a1 uint16, a2 [1]uint64) (int8, error) {
	if (false && true) {
		return int8(0), p181_Err{9, "bad"}
	}
	return int8(p181_id_int64(2)), nil
}
func p181_g1(a0 uint32, a1 float64) (uint8, error) {
	for range `raw\n` {
	}
	v2 := (0.0 - ((0.1 + p181_id_float32(float32(123.456))) - (float32(1e10) / p181_id_float32(float32(123.456)))))
	_ = v2
	v3 := [2]int{(-4058901722884740083)}
	_ = v3
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(0)
	fmt.Println("closure", a6, a7, cnt5)
	var v8 p181_N0 = p181_N0(2)
	_ = v8
	fmt.Printf("%5d\n", cnt5)
	if !false {
		return uint8(0), p181_Err{6, "bad"}
	}
	return 0, nil
}
func p181_g2(a0 bool, a1 int, a2 uint16) {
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
	cnt14 := 0
	fn13 := func(d int) int {
		cnt14 += d
		return cnt14
	}
	a15 := fn13(1)
	a16 := fn13(-3)
	fmt.Println("closure", a15, a16, cnt14)
	v17 := map[uint16]uint{13838: 18446744073709551615, 65534: 1}
	_ = v17
	cnt19 := 0
	fn18 := func(d int) int {
		cnt19 += d
		return cnt19
	}
	a20 := fn18(1)
	a21 := fn18(-3)
	fmt.Println("closure", a20, a21, cnt19)
}
func p181_id_float32(x float32) float32 { return x }
func p181_id_float64(x float64) float64 { return x }
func p181_id_int(x int) int { return x }
func p181_id_int16(x int16) int16 { return x }
func p181_id_int32(x int32) int32 { return x }
func p181_id_int64(x int64) int64 { return x }
func p181_id_int8(x int8) int8 { return x }
func p181_id_string(x string) string { return x }
func p181_id_uint(x uint) uint { return x }
func p181_id_uint32(x uint32) uint32 { return x }
func p181_id_uint64(x uint64) uint64 { return x }
func p181_main() {
	p181_run("t0", func() {
		var v22 [4]uint64 = [4]uint64{10}
		_ = v22
		v23 := (-func() int8 {
			if true {
				return (-13)
			}
			return ((-7) * p181_id_int8((-2)))
		}())
		_ = v23
		var v24 [3]map[string]int = func() [3]map[string]int {
			if ((-p181_id_uint64(0)) < (0 + p181_id_uint64(3))) {
				return [3]map[string]int{map[string]int(nil), map[string]int{}, map[string]int{"-3": 10, "Go": (-1), "héllo": 100, "12": 3}}
			}
			return [3]map[string]int{make(map[string]int)}
		}()
		_ = v24
		var v25 p181_S2
		_ = v25
		v26 := func() int {
			if ((false && true) && false) {
				return 9223372036854775806
			}
			return v25.Sum()
		}()
		_ = v26
		var any27 any = any(p181_S2{})
		_ = any27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		fmt.Println([]float64{float64(0.1), float64(3.0), float64(0.1), 0.1})
		p181_g2(ok28, (strings.Count("", "l") + (v26 + (-2))), func() uint16 {
			if false {
				return 2
			}
			return 0
		}())
		mv30 := v25.Sum
		fmt.Println("method value", mv30())
		ch31 := make(chan string)
		go func() {
			defer close(ch31)
			for i := 0; i < 3; i++ {
				ch31 <- `raw\n`
			}
		}()
		for x32 := range ch31 {
			fmt.Println("recv", x32)
		}
		_, _ = p181_g1(uint32((v26 & 2)), (float64(p181_id_uint32(1)) * (float64(1e10) / p181_id_float64(float64(0.0)))))
		fmt.Printf("%5d %-4d| %v\n", v26, v23, v22)
		var v33 [][2]string
		_ = v33
		fmt.Print(v24, "\n")
		L34:
		for i35 := 0; i35 < 0; i35++ {
			L36:
			for i37 := 0; i37 < 2; i37++ {
				v33[p181_at(2)] = [2]string{"ab cd ef"}
				if true {
					continue L36
				}
			}
			v38 := p181_S1{F0: (-32768)}
			_ = v38
			v39 := (1 - func() int16 {
				if any27.(bool) {
					return (3 - p181_id_int16(0))
				}
				return int16(p181_id_uint(0))
			}())
			_ = v39
			if strings.Contains(("héllo" + "\xff\xfe"), "l") {
				if func() bool { v, _ := any27.(bool); return v }() {
					continue 
				}
				mv40 := v25.Sum
				fmt.Println("method value", mv40())
				cnt42 := 0
				fn41 := func(d int) int {
					cnt42 += d
					return cnt42
				}
				a43 := fn41(1)
				a44 := fn41(0)
				fmt.Println("closure", a43, a44, cnt42)
			} else {
			}
			if false {
				continue L34
			}
		}
		var v45 p181_S0 = p181_S0{F0: [3]int{10, v26}}
		_ = v45
		switch (0 / v25.Sum()) {
		case (-2):
			ok28, ok28 = ok28, ok28
			v33[p181_id_int(3)] = [2]string{"héllo"}
			fmt.Println("case", `raw\n`)
		case 7:
			fmt.Println(v25)
			fmt.Println("case", "日本語")
		}
		var v46 map[string]int = func() map[string]int {
			if (v26 >= 7) {
				return v24[(v26 % v26)]
			}
			return map[string]int{"x\x00y": (-9223372036854775808)}
		}()
		_ = v46
	})
	p181_run("t1", func() {
		v47 := [2]string{}
		_ = v47
		v48 := func() p181_N0 {
			if false {
				return p181_N0((-3))
			}
			return p181_N0(p181_id_uint32(7))
		}()
		_ = v48
		v49 := []p181_N0(nil)
		_ = v49
		v50 := [3]p181_N0{p181_N0(1), v48}
		_ = v50
		v51 := (7 * p181_id_int16(32766))
		_ = v51
		var any52 any = any([1]uint32{0})
		_ = any52
		var iv53 p181_Summer = p181_Summer(p181_S0{})
		_ = iv53
		ok54 := false
		_ = ok54
		var err55 error
		_ = err55
		L56:
		for c57 := 2; ; c57-- {
			if c57 <= 0 {
				break
			}
			if any52.(bool) {
				panic(43)
			}
			_, _ = p181_g1((0 &^ uint32(p181_id_int(0))), func() float64 {
				if true {
					return func() float64 { v, _ := any52.(float64); return v }()
				}
				return 0.0
			}())
			fmt.Printf("%d %+v\n", v51, err55)
			v58 := [2]uint{0}
			_ = v58
			if true {
				continue L56
			}
		}
		v47[p181_at(3)] = "a"
		if (any52 == any52) {
			panic(errors.New("€"))
		}
		var v59 p181_SumSetter
		_ = v59
		switch ((+p181_id_int8((-127))) + (-2)) {
		case 127, 10:
			fmt.Println("case", "a\tb")
		case 3:
			if ok54 {
				panic(true)
			}
			v49 = v49
			fmt.Println("case", `raw\n`)
		default:
			fmt.Println("default")
		}
		fmt.Println(v50)
		switch x60 := err55.(type) {
		case error:
			fmt.Println("is error", x60)
		default:
			fmt.Printf("other %T\n", x60)
		}
		v50 = func() [3]p181_N0 {
			if ("hello" == p181_id_string("true")) {
				return v50
			}
			return v50
		}()
		println(v48, ok54)
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
}

// seed 182
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p182_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p182_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p182_N0 uint8
func (n p182_N0) Get() int { return int(n) * 4 }
func (n *p182_N0) Inc(d int) { *n += p182_N0(d) }
func (n p182_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p182_N1 int32
func (n p182_N1) Get() int { return int(n) * 6 }
func (n *p182_N1) Inc(d int) { *n += p182_N1(d) }
func (n p182_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p182_Err struct { Code int; Msg string }
func (e p182_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p182_S0 struct {
	F0 uint32
	F1 float32
	p182_N1
}
func (s p182_S0) Sum() int { return int(s.F0) + int(s.p182_N1) }
func (s *p182_S0) Set(v int) { s.F0 = uint32(v) }
func (s p182_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p182_S1 struct {
	F0 int
}
func (s p182_S1) Sum() int { return int(s.F0) }
func (s *p182_S1) Set(v int) { s.F0 = int(v) }
type p182_S2 struct {
	F0 p182_S0
	p182_N0
}
func (s p182_S2) Sum() int { return int(s.p182_N0) }
func (s *p182_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p182_Getter interface { Get() int }
type p182_Summer interface { Sum() int }
type p182_SumSetter interface {
	p182_Summer
	Set(int)
}
func p182_f0(a0 []string, a1 p182_S2, a2 p182_N1) uint8 {
	var v1 p182_N1 = (p182_id_p182_N1(p182_N1(1)) << (((-9223372036854775808) * p182_id_int((-9223372036854775808))) / (100 * p182_id_int((-1)))))
	_ = v1
	return 0
}
func p182_f1(a0 uint64, a1 [1]int32) float64 {
	var v2 uint8 = func() uint8 {
		if true {
			return 138
		}
		return 1
	}()
	_ = v2
	v3 := func() int {
		if ((3 - p182_id_int8(3)) < (p182_id_int8((-7)) >> 62)) {
			return ((-9223372036854775807) & p182_id_int(5))
		}
		return func() int {
		if strings.Contains("\u00e9t\u00e9", "l") {
			return int(p182_id_int16(7))
		}
		return 9223372036854775807
	}()
	}()
	_ = v3
	v4 := ((int16(v2) - int16(p182_id_uint32(7))) << ((+p182_id_uint(0)) >> (0 - p182_id_uint(0))))
	_ = v4
	return (((-p182_id_float64(float64(-0.5))) - (-p182_id_float64(123.456))) * float64(123.456))
}
func p182_g0(a0 uint16) (int16, error) {
	a0 = uint16(((-1) + p182_id_int(0)))
	fmt.Println(a0, a0, a0)
	v5 := (0 &^ p182_id_uint8(255))
	_ = v5
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
	if strings.Contains("hello", "l") {
		return int16(0), p182_Err{7, "bad"}
	}
	return (((-32767) - p182_id_int16((-1))) % (32767 &^ p182_id_int16((-32768)))), nil
}
func p182_g1(a0 p182_N1) (p182_S1, error) {
	a0 -= a0
	var wg7 sync.WaitGroup
	var mu8 sync.Mutex
	acc9 := 0
	for i := 0; i < 2; i++ {
		wg7.Add(1)
		go func(k int) {
			defer wg7.Done()
			mu8.Lock()
			acc9 += k * k
			mu8.Unlock()
		}(i)
	}
	wg7.Wait()
	fmt.Println("acc", acc9)
	a0 -= a0
	if false {
		return p182_S1{}, p182_Err{4, "bad"}
	}
	return p182_S1{}, nil
}
func p182_id_bool(x bool) bool { return x }
func p182_id_float32(x float32) float32 { return x }
func p182_id_float64(x float64) float64 { return x }
func p182_id_int(x int) int { return x }
func p182_id_int16(x int16) int16 { return x }
func p182_id_int32(x int32) int32 { return x }
func p182_id_int8(x int8) int8 { return x }
func p182_id_p182_N0(x p182_N0) p182_N0 { return x }
func p182_id_p182_N1(x p182_N1) p182_N1 { return x }
func p182_id_string(x string) string { return x }
func p182_id_uint(x uint) uint { return x }
func p182_id_uint32(x uint32) uint32 { return x }
func p182_id_uint64(x uint64) uint64 { return x }
func p182_id_uint8(x uint8) uint8 { return x }
func p182_main() {
	p182_run("t0", func() {
		var v10 float32 = float32(123.456)
		_ = v10
		var v11 bool
		_ = v11
		v12 := func() map[int]string {
			if func() bool {
			if (v11 && v11) {
				return (1 > p182_id_uint64(0))
			}
			return strings.Contains("\xff\xfe", "l")
		}() {
				return map[int]string{3260075213134401340: "\xff\xfe", (-1): "x\x00y", 3: "€"}
			}
			return map[int]string{}
		}()
		_ = v12
		v13 := (-((0.0 * p182_id_float64(-2.25)) / (float64(1.5) / p182_id_float64(1e-7))))
		_ = v13
		var any14 any = any(float64(p182_id_int(100)))
		_ = any14
		var iv15 p182_Getter = p182_Getter(p182_N0(254))
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		v18 := [2]map[int8]bool{map[int8]bool{127: true, 0: false, 3: false, 2: true}}
		_ = v18
		v12 = func() map[int]string {
			if (false || ok16) {
				return map[int]string{0: "-3", 3: "a\tb"}
			}
			return map[int]string{(-9223372036854775808): "€", 0: "\u00e9t\u00e9", 20: "日本語"}
		}()
		var v19 [3]float32 = [3]float32{float32(1.5)}
		_ = v19
		switch "héllo" {
		case "\xff\xfe":
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
		v12 = map[int]string{9223372036854775807: "\u00e9t\u00e9"}
		v10 = func() float32 { v, _ := any14.(float32); return v }()
		fmt.Printf("%v %+v %T\n", ok16, v19, err17)
		switch x20 := iv15.(type) {
		case *p182_N0:
			fmt.Println("is *p182_N0")
			_ = x20
		case p182_N0:
			fmt.Println("is p182_N0", x20)
		case nil:
			fmt.Println("nil", x20)
		default:
			fmt.Printf("other %T\n", x20)
		}
		fmt.Println(int32((-2)))
		v19 = [3]float32{}
	})
	p182_run("t1", func() {
		v21 := make(map[int8][1]int)
		_ = v21
		var v22 int8 = func() int8 {
			if ((0.1 + p182_id_float64(0.0)) != p182_f1(0, [1]int32{2147483647})) {
				return ((+p182_id_int8(5)) & (127 - p182_id_int8(127)))
			}
			return (0 * p182_id_int8(3))
		}()
		_ = v22
		var v23 int64 = int64(func() int64 {
			if (true && true) {
				return int64(p182_id_int(2))
			}
			return 0
		}())
		_ = v23
		var v24 float32 = float32(1e10)
		_ = v24
		var any25 any = any(uint64(2557774955673765746))
		_ = any25
		var iv26 p182_Summer = p182_Summer(nil)
		_ = iv26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		cnt30 := 0
		fn29 := func(d int) int {
			cnt30 += d
			return cnt30
		}
		a31 := fn29(1)
		a32 := fn29(-2)
		fmt.Println("closure", a31, a32, cnt30)
		switch any25.(int) {
		case 9223372036854775807:
			n35 := 0
			for range v21 {
				n35++
			}
			fmt.Println("len", n35)
			for k33 := range v21 {
				_ = k33
			}
			fmt.Println("case", "\xff\xfe")
		case 1, 5:
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		v24 += float32((3 / p182_id_uint32(3)))
		switch x36 := err28.(type) {
		case p182_SumSetter:
			fmt.Println("is p182_SumSetter", x36)
		case p182_Summer:
			fmt.Println("is p182_Summer", x36)
		case error:
			fmt.Println("is error", x36)
		case p182_Err:
			fmt.Println("is p182_Err", x36)
		default:
			fmt.Printf("other %T\n", x36)
		}
		fmt.Println(ok27, cnt30)
		fmt.Println(v21, v21)
		_, _ = p182_g0(func() uint16 { v, _ := any25.(uint16); return v }())
		v23 = (-9223372036854775808)
		fmt.Printf("%+v %v\n", iv26, err28)
		var v37 int8 = v22
		_ = v37
	})
	p182_run("t2", func() {
		v38 := (+p182_id_p182_N0(p182_N0(3)))
		_ = v38
		var v39 map[bool][1]bool = map[bool][1]bool{true: [1]bool{}, false: [1]bool{}}
		_ = v39
		var v40 int8 = int8(func() uint8 {
			if (false || true) {
				return (254 | p182_id_uint8(0))
			}
			return 0
		}())
		_ = v40
		var v41 uint16
		_ = v41
		var v42 uint64 = 10
		_ = v42
		var any43 any = any((true != p182_id_bool(true)))
		_ = any43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		v38.Inc(int(p182_id_int(1)))
		var v46 bool = false
		_ = v46
		var wg48 sync.WaitGroup
		var mu49 sync.Mutex
		acc50 := 0
		for i := 0; i < 3; i++ {
			wg48.Add(1)
			go func(k int) {
				defer wg48.Done()
				mu49.Lock()
				acc50 += k * k
				mu49.Unlock()
			}(i)
		}
		wg48.Wait()
		fmt.Println("acc", acc50)
		_, _ = p182_g0(100)
		delete(v39, false)
	})
	p182_run("t3", func() {
		v51 := (3 | func() int32 {
			if (true && true) {
				return 7
			}
			return (10 &^ p182_id_int32(2147483647))
		}())
		_ = v51
		v52 := p182_S2{}
		_ = v52
		var v53 float32 = func() float32 {
			if (strings.HasPrefix("a\tb", "a") || ("héllo" <= p182_id_string(`raw\n`))) {
				return (-p182_id_float32(123.456))
			}
			return float32((float32(3.0) + p182_id_float32(float32(123.456))))
		}()
		_ = v53
		var v54 p182_Getter
		_ = v54
		v55 := map[string]p182_S1{"\u00e9t\u00e9": p182_S1{F0: (-9223372036854775807)}, "hello": p182_S1{}, "true": p182_S1{F0: 1}}
		_ = v55
		var any56 any = any(v52)
		_ = any56
		var iv57 p182_Getter = p182_Getter(p182_S0{F0: 5, F1: float32(3.0), p182_N1: p182_N1(100)})
		_ = iv57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		defer fmt.Println("deferred arg", v53)
		defer func() {
			fmt.Println("deferred closure", v53)
		}()
		v53 = (float32(v53) + any56.(float32))
		v52.p182_N0, v52.p182_N0 = v52.p182_N0, v52.p182_N0
		var v60 int8
		_ = v60
		v61, err62 := p182_g1((+p182_id_p182_N1(p182_N1((-2147483647)))))
		if err62 != nil {
			fmt.Println("error:", err62)
		}
		_ = v61
		if true {
			panic(true)
		}
	})
	p182_run("t4", func() {
		v63 := func() p182_N1 {
			if strings.Contains(("\u00e9t\u00e9" + `raw\n`), "l") {
				return ((p182_N1((-1)) & p182_id_p182_N1(p182_N1(100))) ^ (^p182_id_p182_N1(p182_N1(2147483647))))
			}
			return ((^p182_id_p182_N1(p182_N1((-1)))) << 19)
		}()
		_ = v63
		v64 := [2]int{}
		_ = v64
		var v65 int32 = func() (r rune) {
			for _, c := range (fmt.Sprintf("%T", p182_S1{F0: 2}) + strings.TrimSpace("x\x00y")) {
				r += c
			}
			return
		}()
		_ = v65
		v66 := [4][]int64{[]int64{(-9223372036854775807), 1919198977275080528, 4985462048945327361, 1}, []int64{(-2)}, []int64{10, 0, 9223372036854775806}}
		_ = v66
		var any67 any = any(p182_N0(v65))
		_ = any67
		var iv68 p182_Summer = p182_Summer(p182_S2{F0: p182_S0{F0: 2149703649, p182_N1: p182_N1(0)}, p182_N0: p182_N0(0)})
		_ = iv68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		if func() bool { v, _ := any67.(bool); return v }() {
			fmt.Println(v65)
		} else {
			if ok69 {
				panic("\xff\xfe")
			}
		}
		v71 := func() map[string]int {
			if true {
				return map[string]int{"\xff\xfe": 100}
			}
			return map[string]int{"x\x00y": (-9223372036854775807), "a": 7, "a\tb": 3}
		}()
		_ = v71
		var wg73 sync.WaitGroup
		var mu74 sync.Mutex
		acc75 := 0
		for i := 0; i < 4; i++ {
			wg73.Add(1)
			go func(k int) {
				defer wg73.Done()
				mu74.Lock()
				acc75 += k * k
				mu74.Unlock()
			}(i)
		}
		wg73.Wait()
		fmt.Println("acc", acc75)
		res76 := make(chan string, 1)
		go func() { res76 <- ("€" + "-3") }()
		select {
		case v := <-res76:
			fmt.Println("select", v)
		}
	})
}

// seed 183
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p183_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p183_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p183_N0 int
func (n p183_N0) Get() int { return int(n) * 1 }
func (n *p183_N0) Inc(d int) { *n += p183_N0(d) }
func (n p183_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p183_Err struct { Code int; Msg string }
func (e p183_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p183_S0 struct {
	F0 [1]int16
	F1 int16
	p183_N0
}
func (s p183_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p183_N0) }
func (s *p183_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p183_S1 struct {
	F0 int16
	F1 int16
	F2 [4]int64
}
func (s p183_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p183_S1) Set(v int) { s.F0 = int16(v) }
type p183_S2 struct {
	F0 map[uint16]uint32
	F1 []int
}
func (s p183_S2) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p183_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p183_Getter interface { Get() int }
type p183_Summer interface { Sum() int }
type p183_SumSetter interface {
	p183_Summer
	Set(int)
}
func p183_f0(a0 int8, a1 uint32, a2 string) [1]uint16 {
	return [1]uint16{0}
}
func p183_g0(a0 p183_S2, a1 uint16) ([4]int, error) {
	switch ((126 &^ p183_id_int8((-128))) & (-51)) {
	case 10:
		fmt.Println("case", `raw\n`)
		fallthrough
	case (-128):
		v1 := (+p183_id_uint8(0))
		_ = v1
		fmt.Println("case", "héllo")
		fallthrough
	case 13:
		fmt.Print(a1, "\n")
		a0 = a0
		fmt.Println("case", "x\x00y")
		fallthrough
	default:
		fmt.Println("default")
	}
	if strings.Contains("Go", "l") {
		var v2 uint8
		_ = v2
		switch strings.Count(string([]int32{}), "a") {
		case (-9223372036854775807), 9223372036854775806:
			a0.Set((7 % p183_id_int(7)))
			a0.Set(int(p183_id_int32((-2147483647))))
			fmt.Println("case", "€")
		case 0, 3:
			fmt.Println("case", "12")
			fallthrough
		default:
			fmt.Println("default")
		}
	}
	v3 := [2]uint{7}
	_ = v3
	var v4 uint8
	_ = v4
	if true {
		return [4]int{}, p183_Err{5, "bad"}
	}
	return [4]int{(-7013589604318819454)}, nil
}
func p183_id_bool(x bool) bool { return x }
func p183_id_float32(x float32) float32 { return x }
func p183_id_float64(x float64) float64 { return x }
func p183_id_int(x int) int { return x }
func p183_id_int16(x int16) int16 { return x }
func p183_id_int32(x int32) int32 { return x }
func p183_id_int8(x int8) int8 { return x }
func p183_id_p183_N0(x p183_N0) p183_N0 { return x }
func p183_id_uint16(x uint16) uint16 { return x }
func p183_id_uint32(x uint32) uint32 { return x }
func p183_id_uint64(x uint64) uint64 { return x }
func p183_id_uint8(x uint8) uint8 { return x }
func p183_main() {
	p183_run("t0", func() {
		var v5 [4]float32 = [4]float32{float32(1e-7)}
		_ = v5
		v6 := [4]uint16{}
		_ = v6
		var any7 any = any(map[bool]float64{false: float64(-0.5), true: 7.0})
		_ = any7
		ok8 := false
		_ = ok8
		var err9 error
		_ = err9
		L10:
		for c11 := 2; ; c11-- {
			if c11 <= 0 {
				break
			}
			switch (+p183_id_int(100)) {
			case 0:
				v12, err13 := p183_g0(p183_S2{F1: []int{}}, 5)
				if err13 != nil {
					fmt.Println("error:", err13)
				}
				_ = v12
				cnt15 := 0
				fn14 := func(d int) int {
					cnt15 += d
					return cnt15
				}
				a16 := fn14(1)
				a17 := fn14(1)
				fmt.Println("closure", a16, a17, cnt15)
				fmt.Println("case", "a\tb")
			case 3:
				v18 := func() int8 { v, _ := any7.(int8); return v }()
				_ = v18
				fmt.Println("case", "x\x00y")
			}
			if (p183_N0(0) > (p183_N0(100) + p183_id_p183_N0(p183_N0(3)))) {
			} else {
				var v19 p183_S2 = p183_S2{}
				_ = v19
				mv20 := v19.Sum
				fmt.Println("method value", mv20())
			}
			if true {
				continue L10
			}
		}
		ok8 = ok8
		fmt.Println(p183_N0(1))
		if (-2.25 == p183_id_float64(3.0)) {
			panic(p183_Err{3, `raw\n`})
		}
		v5 = func() [4]float32 { v, _ := any7.([4]float32); return v }()
		v21 := map[uint16]p183_S1{40888: p183_S1{F0: (-1), F1: 3}}
		_ = v21
		var v22 float64 = (-p183_id_float64(float64(1e-7)))
		_ = v22
		v23, ok24 := v21[42512]
		fmt.Println("comma-ok", ok24)
		_ = v23
		if func() bool {
			if (v23 != v23) {
				return (v21 == nil)
			}
			return (true == p183_id_bool(false))
		}() {
			switch func() int {
				if (p183_N0(0) < p183_id_p183_N0(p183_N0(0))) {
					return v23.Sum()
				}
				return (-6)
			}() {
			case (-1):
				fmt.Println("case", "hello")
				fallthrough
			case (-9223372036854775807):
				fmt.Println("case", "-3")
			case (-9223372036854775808):
				me25 := p183_S1.Sum
				fmt.Println("method expr", me25(v23))
				fmt.Println("case", "12")
			case (-2), 100:
				v23.Set(v23.Sum())
				fmt.Println("case", `raw\n`)
			default:
				fmt.Println("default")
			}
			var v26 map[int]int16
			_ = v26
			var v27 string = "ab cd ef"
			_ = v27
		} else {
			v23.F0 -= func() int16 {
				if true {
					return (-p183_id_int16((-32768)))
				}
				return 32767
			}()
		}
		fmt.Println(float32((float32(0.0) * p183_id_float32(-2.25))))
	})
	p183_run("t1", func() {
		var v28 int32 = func() int32 {
			if (true && (p183_S1{F0: 32767} == p183_S1{F0: 100, F1: (-12053)})) {
				return func() (r rune) {
			for _, c := range "" {
				r += c
			}
			return
		}()
			}
			return 2147483646
		}()
		_ = v28
		var v29 []p183_SumSetter
		_ = v29
		var any30 any = any([]int{(-9223372036854775808), (-1)})
		_ = any30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		switch x33 := err32.(type) {
		case p183_Summer:
			fmt.Println("is p183_Summer", x33)
		case p183_Getter:
			fmt.Println("is p183_Getter")
			_ = x33
		default:
			fmt.Printf("other %T\n", x33)
		}
		var v34 uint8 = func() uint8 { v, _ := any30.(uint8); return v }()
		_ = v34
		switch x35 := any30.(type) {
		case p183_N0:
			fmt.Println("is p183_N0", x35)
		case *p183_S1:
			fmt.Println("is *p183_S1", x35)
		case nil:
			fmt.Println("nil", x35)
		default:
			fmt.Printf("other %T\n", x35)
		}
		v36 := []uint16{}
		_ = v36
		switch (("a" + "日本語") + any30.(string)) {
		case "a\tb":
			var v37 p183_N0 = p183_N0(7)
			_ = v37
			println(ok31)
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
		v38, err39 := p183_g0(p183_S2{F0: map[uint16]uint32(nil)}, 0)
		if err39 != nil {
			fmt.Println("error:", err39)
		}
		_ = v38
		v28 = (^int32(p183_id_uint8(5)))
	})
	p183_run("t2", func() {
		var v40 any
		_ = v40
		v41 := (p183_N0(p183_id_uint8(1)) >> (-p183_id_uint32(0)))
		_ = v41
		var v42 int8 = func() int8 { v, _ := v40.(int8); return v }()
		_ = v42
		var any43 any = any(make([]int, 0, 0))
		_ = any43
		var iv44 p183_Getter = p183_Getter(p183_S0{})
		_ = iv44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		v40 = any(string(("héllo" + "héllo")))
		if (true || v40.(bool)) {
			v47 := (func() int64 { v, _ := any43.(int64); return v }() & (func() int64 { v, _ := any43.(int64); return v }() / (-7)))
			_ = v47
			if any43.(bool) {
			} else {
				if ((-2) != v42) {
					panic(true)
				}
				var v48 uint64 = 0
				_ = v48
			}
			if (3 != v42) {
				panic(errors.New("\u00e9t\u00e9"))
			}
		}
		err46, err46 = err46, err46
	})
}

// seed 184
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p184_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p184_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p184_N0 int
func (n p184_N0) Get() int { return int(n) * 4 }
func (n *p184_N0) Inc(d int) { *n += p184_N0(d) }
func (n p184_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p184_N1 uint8
func (n p184_N1) Get() int { return int(n) * 6 }
func (n *p184_N1) Inc(d int) { *n += p184_N1(d) }
func (n p184_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p184_Err struct { Code int; Msg string }
func (e p184_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p184_S0 struct {
	F0 []int
	F1 []float32
	F2 uint
	p184_N0
}
func (s p184_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p184_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p184_S1 struct {
	F0 int32
	F1 [1]string
	p184_N1
}
func (s p184_S1) Sum() int { return int(s.F0) + len(s.F1) + int(s.p184_N1) }
func (s *p184_S1) Set(v int) { s.F0 = int32(v) }
type p184_S2 struct {
	F0 uint64
	F1 p184_N1
	F2 [3]int
	p184_S0
}
func (s p184_S2) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p184_S2) Set(v int) { s.F0 = uint64(v) }
func (s p184_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p184_Getter interface { Get() int }
type p184_Summer interface { Sum() int }
type p184_SumSetter interface {
	p184_Summer
	Set(int)
}
func p184_f0() [2]uint8 {
	v1 := make([]int, 3, 4)
	_ = v1
	var v2 bool = (((p184_N0((-2)) != p184_id_p184_N0(p184_N0((-8875779590003644158)))) && strings.Contains("12", "l")) || strings.Contains(strconv.Itoa((-7)), "l"))
	_ = v2
	return [2]uint8{0, 0}
}
func p184_f1() string {
	var v3 p184_N0 = ((p184_N0(0) + p184_id_p184_N0(p184_N0((-7)))) * p184_N0(100))
	_ = v3
	v4 := p184_S2{F1: p184_N1(254), F2: [3]int{2717969310121959650, (-9223372036854775807), (-1988937743225043081)}, p184_S0: p184_S0{F2: 0, p184_N0: p184_N0(7)}}
	_ = v4
	return "日本語"
}
func p184_g0(a0 int, a1 float32, a2 [1]uint16) {
	a2 = a2
	cnt6 := 0
	fn5 := func(d int) int {
		cnt6 += d
		return cnt6
	}
	a7 := fn5(1)
	a8 := fn5(-3)
	fmt.Println("closure", a7, a8, cnt6)
	fmt.Println(a1)
	v9 := p184_S2{F0: 3, F1: p184_N1(2), F2: [3]int{(-9223372036854775808)}}
	_ = v9
	mv10 := v9.Sum
	fmt.Println("method value", mv10())
	for k11, e12 := range a2 {
		_, _ = k11, e12
		v9.F2 = [3]int{cnt6, k11, cnt6}
		cnt14 := 0
		fn13 := func(d int) int {
			cnt14 += d
			return cnt14
		}
		a15 := fn13(1)
		a16 := fn13(0)
		fmt.Println("closure", a15, a16, cnt14)
		v9.F0 = (0 + (3 % p184_id_uint64(0)))
	}
}
func p184_g1() (map[bool]uint64, error) {
	var v17 int16
	_ = v17
	v17 = 3
	v17 = 1
	v17 = (v17 &^ 0)
	var v18 [2]uint8 = [2]uint8{0, 100}
	_ = v18
	if strings.Contains("\xff\xfe", "l") {
		return map[bool]uint64(nil), p184_Err{8, "bad"}
	}
	return map[bool]uint64{false: 5, true: 3}, nil
}
func p184_g2(a0 string, a1 int32) (map[bool]int32, error) {
	v19 := (((3 + p184_id_uint(100)) &^ 2) &^ 7)
	_ = v19
	var v20 uint32 = 497776770
	_ = v20
	v21 := (+func() uint64 {
		if false {
			return 18446744073709551615
		}
		return (2 * p184_id_uint64(1))
	}())
	_ = v21
	if (p184_N0(9223372036854775806) <= p184_id_p184_N0(p184_N0((-2)))) {
		return map[bool]int32(nil), p184_Err{7, "bad"}
	}
	return map[bool]int32(nil), nil
}
func p184_id_float64(x float64) float64 { return x }
func p184_id_int(x int) int { return x }
func p184_id_int16(x int16) int16 { return x }
func p184_id_int32(x int32) int32 { return x }
func p184_id_int64(x int64) int64 { return x }
func p184_id_int8(x int8) int8 { return x }
func p184_id_p184_N0(x p184_N0) p184_N0 { return x }
func p184_id_p184_N1(x p184_N1) p184_N1 { return x }
func p184_id_uint(x uint) uint { return x }
func p184_id_uint16(x uint16) uint16 { return x }
func p184_id_uint32(x uint32) uint32 { return x }
func p184_id_uint64(x uint64) uint64 { return x }
func p184_main() {
	p184_run("t0", func() {
		var v22 p184_Summer = p184_Summer(func() p184_S2 {
			if true {
				return p184_S2{F0: 0, p184_S0: p184_S0{F0: []int{}, p184_N0: p184_N0((-9223372036854775807))}}
			}
			return p184_S2{F0: 0, F1: p184_N1(100), F2: [3]int{10}, p184_S0: p184_S0{}}
		}())
		_ = v22
		v23 := (func() uint {
			if (false && true) {
				return (-p184_id_uint(10))
			}
			return (3 % p184_id_uint(100))
		}() - 0)
		_ = v23
		var any24 any = any(float64(p184_id_int8(126)))
		_ = any24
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
		a30 := fn27(-3)
		fmt.Println("closure", a29, a30, cnt28)
		cnt32 := 0
		fn31 := func(d int) int {
			cnt32 += d
			return cnt32
		}
		a33 := fn31(1)
		a34 := fn31(1)
		fmt.Println("closure", a33, a34, cnt32)
		if (any24 == any(p184_N1(2))) {
			cnt36 := 0
			fn35 := func(d int) int {
				cnt36 += d
				return cnt36
			}
			a37 := fn35(1)
			a38 := fn35(2)
			fmt.Println("closure", a37, a38, cnt36)
			v22, v22 = v22, v22
		} else {
			v39 := (5 % (+p184_id_uint16(0)))
			_ = v39
		}
	})
	p184_run("t1", func() {
		v40 := int8((2 - p184_id_uint32(3)))
		_ = v40
		var v41 int16
		_ = v41
		var v42 int = (-9223372036854775807)
		_ = v42
		var any43 any = any(map[int8]string{0: "x\x00y", (-7): "a"})
		_ = any43
		var iv44 p184_Summer = p184_Summer(p184_S2{})
		_ = iv44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		var v47 int16
		_ = v47
		v48 := (p184_f1() + ("a" + strconv.Itoa(0)))
		_ = v48
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		var v49 int64
		_ = v49
		v40 = 5
		switch strings.Count("", "") {
		case 5:
			var v50 string = "hello"
			_ = v50
			err46 = error(p184_Err{Code: 100, Msg: "€"})
			fmt.Println("case", "hello")
		}
		if func() bool {
			if ok45 {
				return (p184_N1(1) < p184_id_p184_N1(p184_N1(3)))
			}
			return any43.(bool)
		}() {
			for i51 := 0; i51 < 0; i51++ {
				cnt53 := 0
				fn52 := func(d int) int {
					cnt53 += d
					return cnt53
				}
				a54 := fn52(1)
				a55 := fn52(-3)
				fmt.Println("closure", a54, a55, cnt53)
				defer fmt.Println("deferred arg", v40)
				defer func() {
					fmt.Println("deferred closure", v40)
				}()
			}
		}
	})
	p184_run("t2", func() {
		var v56 float64 = (((-p184_id_float64(-0.5)) * (123.456 / p184_id_float64(1e-7))) - float64((0 % p184_id_uint32(4294967294))))
		_ = v56
		v57 := (((p184_N1(1) / p184_id_p184_N1(p184_N1(0))) * p184_N1(p184_id_int32(100))) ^ p184_N1(254))
		_ = v57
		var v58 p184_N1 = v57
		_ = v58
		v59 := int32(((18446744073709551614 + p184_id_uint(7)) &^ 0))
		_ = v59
		var any60 any = any(p184_S2{F0: 855764539043829998, F1: p184_N1(100), F2: [3]int{(-1)}, p184_S0: p184_S0{F0: []int{3, (-8694279733574329500), 100, 5}, F1: []float32{float32(-2.25), 1e10, 1.5, float32(123.456)}, F2: 5}})
		_ = any60
		var iv61 p184_Getter = p184_Getter(p184_S1{})
		_ = iv61
		ok62 := false
		_ = ok62
		var err63 error
		_ = err63
		cnt65 := 0
		fn64 := func(d int) int {
			cnt65 += d
			return cnt65
		}
		a66 := fn64(1)
		a67 := fn64(0)
		fmt.Println("closure", a66, a67, cnt65)
		var v68 int64 = (int64(p184_id_uint16(3)) + (int64(p184_id_int16(32767)) * any60.(int64)))
		_ = v68
		if strings.Contains(strconv.Itoa((-1)), "l") {
			err63 = err63
			any60 = any([2]int8{0, (-1)})
			for c69 := 1; ; c69-- {
				if c69 <= 0 {
					break
				}
				var v70 uint8 = 0
				_ = v70
				for i := 0; i < 2; i++ {
					defer func(k int) { fmt.Println("defer loop", k) }(i)
				}
			}
		}
		any60 = any(uint16(0))
		cnt65 = ((cnt65 / (-9223372036854775808)) * strings.Count("日本語", "a"))
	})
}

// seed 185
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p185_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p185_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p185_N0 int32
func (n p185_N0) Get() int { return int(n) * 3 }
func (n *p185_N0) Inc(d int) { *n += p185_N0(d) }
func (n p185_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p185_Err struct { Code int; Msg string }
func (e p185_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p185_S0 struct {
	F0 p185_N0
	F1 uint16
	F2 int16
}
func (s p185_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p185_S0) Set(v int) { s.F0 = p185_N0(v) }
type p185_S1 struct {
	F0 uint32
	F1 p185_N0
}
func (s p185_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p185_S1) Set(v int) { s.F0 = uint32(v) }
type p185_S2 struct {
	F0 uint
	F1 int16
	F2 int16
	p185_N0
}
func (s p185_S2) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p185_S2) Set(v int) { s.F0 = uint(v) }
type p185_Getter interface { Get() int }
type p185_Summer interface { Sum() int }
type p185_SumSetter interface {
	p185_Summer
	Set(int)
}
func p185_f0(a0 any, a1 uint, a2 p185_S1) float64 {
	return ((-p185_id_float64(float64(1e10))) * func() float64 {
	if true {
		return a0.(float64)
	}
	return (-p185_id_float64(float64(0.0)))
}())
}
func p185_g0(a0 string, a1 uint16) (bool, error) {
	if (false != p185_id_bool(false)) {
		return false, p185_Err{5, "bad"}
	}
	return (p185_S0{F0: p185_N0(2147483647), F1: 0, F2: 32766} == p185_S0{F0: p185_N0((-7)), F2: 0}), nil
}
func p185_id_bool(x bool) bool { return x }
func p185_id_float64(x float64) float64 { return x }
func p185_id_int(x int) int { return x }
func p185_id_int16(x int16) int16 { return x }
func p185_id_int64(x int64) int64 { return x }
func p185_id_int8(x int8) int8 { return x }
func p185_id_p185_N0(x p185_N0) p185_N0 { return x }
func p185_id_uint(x uint) uint { return x }
func p185_id_uint16(x uint16) uint16 { return x }
func p185_id_uint64(x uint64) uint64 { return x }
func p185_main() {
	p185_run("t0", func() {
		var v1 [2]bool = [2]bool{false, true}
		_ = v1
		v2 := p185_S1{F0: 3, F1: p185_N0(1)}
		_ = v2
		var v3 []p185_N0 = []p185_N0{p185_N0((-18))}
		_ = v3
		var v4 uint64 = (((18446744073709551614 ^ p185_id_uint64(18446744073709551615)) | 18446744073709551615) - (2 * (1 ^ p185_id_uint64(0))))
		_ = v4
		var v5 uint8
		_ = v5
		var any6 any = any(v2.F0)
		_ = any6
		ok7 := false
		_ = ok7
		var err8 error
		_ = err8
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		var wg10 sync.WaitGroup
		var mu11 sync.Mutex
		acc12 := 0
		for i := 0; i < 2; i++ {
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
		v13, ok14 := err8.(p185_Summer)
		fmt.Println("assert", ok14)
		fmt.Println(v13)
		_ = v13
	})
	p185_run("t1", func() {
		v15 := [2]p185_SumSetter{p185_SumSetter(&p185_S1{F0: 0})}
		_ = v15
		v16 := [4]error{}
		_ = v16
		var v17 p185_N0 = (p185_N0(100) ^ (p185_N0(2147483647) * (p185_N0(2) ^ p185_id_p185_N0(p185_N0(7)))))
		_ = v17
		var v18 int = strings.Count(fmt.Sprint(((-2) &^ p185_id_int16(32766))), "a")
		_ = v18
		v19 := p185_S0{}
		_ = v19
		var any20 any = any((+p185_id_uint(3)))
		_ = any20
		var iv21 p185_SumSetter = p185_SumSetter(&p185_S2{F0: 13666417958013000779, F1: 32766, F2: (-2), p185_N0: p185_N0(7)})
		_ = iv21
		ok22 := false
		_ = ok22
		var err23 error
		_ = err23
		v24 := ((float32(p185_id_int8(10)) * 123.456) / float32(float64(p185_id_int64(5))))
		_ = v24
		_, _ = p185_g0(`raw\n`, 65534)
		err23 = error(p185_Err{Code: 5, Msg: "a\tb"})
		switch ((-v18) ^ 3) {
		case (-9):
			fmt.Println("case", "-3")
		case 100:
			cnt26 := 0
			fn25 := func(d int) int {
				cnt26 += d
				return cnt26
			}
			a27 := fn25(1)
			a28 := fn25(-3)
			fmt.Println("closure", a27, a28, cnt26)
			fmt.Println("case", "héllo")
		case 0:
			if ((ok22 && ok22) || any20.(bool)) {
				v29 := any20.([2]int16)
				_ = v29
				v19.Set(int(v18))
			}
			fmt.Println("case", "hello")
		}
		fmt.Println(v17, any20, iv21)
	})
	p185_run("t2", func() {
		v30 := func() int {
			if strings.Contains("-3", "l") {
				return strings.Count(("" + "hello"), "é")
			}
			return (-136114423051835288)
		}()
		_ = v30
		v31 := ((p185_N0(2) + p185_N0(v30)) >> 43)
		_ = v31
		v32 := [][]float32{[]float32{1.5}, []float32{float32(3.0), float32(1e-7), 0.0, float32(1e10)}}
		_ = v32
		v33 := func() int {
			if (v32 != nil) {
				return ((p185_id_int(10) >> 5) + (v30 ^ v30))
			}
			return (int(v30) % v31.Get())
		}()
		_ = v33
		var any34 any = any([]int8{14, (-1)})
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		if any34.(bool) {
			panic("€")
		}
		_, _ = p185_g0("日本語", ((5 &^ p185_id_uint16(10)) / func() uint16 { v, _ := any34.(uint16); return v }()))
		err36 = err36
		cnt38 := 0
		fn37 := func(d int) int {
			cnt38 += d
			return cnt38
		}
		a39 := fn37(1)
		a40 := fn37(-3)
		fmt.Println("closure", a39, a40, cnt38)
		switch x41 := any34.(type) {
		case int:
			fmt.Println("is int", x41)
		case nil:
			fmt.Println("nil", x41)
		default:
			fmt.Printf("other %T\n", x41)
		}
		v31.Inc((v30 & v33))
		fmt.Println(ok35, cnt38, v32)
		switch x42 := err36.(type) {
		case p185_SumSetter:
			fmt.Println("is p185_SumSetter", x42)
		case p185_Getter:
			fmt.Println("is p185_Getter")
			_ = x42
		case p185_Summer:
			fmt.Println("is p185_Summer", x42)
		case nil:
			fmt.Println("nil", x42)
		default:
			fmt.Printf("other %T\n", x42)
		}
	})
}

// seed 186
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p186_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p186_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p186_N0 string
func (n p186_N0) Get() int { return len(n) * 9 }
func (n *p186_N0) Inc(d int) { *n += p186_N0(fmt.Sprint(d)) }
func (n p186_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p186_N1 string
func (n p186_N1) Get() int { return len(n) * 2 }
func (n *p186_N1) Inc(d int) { *n += p186_N1(fmt.Sprint(d)) }
func (n p186_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p186_Err struct { Code int; Msg string }
func (e p186_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p186_S0 struct {
	F0 int
	F1 string
	F2 int16
	p186_N1
}
func (s p186_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p186_S0) Set(v int) { s.F0 = int(v) }
type p186_S1 struct {
	F0 [1]string
	p186_N1
}
func (s p186_S1) Sum() int { return len(s.F0) + len(s.p186_N1) }
func (s *p186_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p186_S2 struct {
	F0 int32
	F1 p186_N0
	F2 int16
	p186_N0
}
func (s p186_S2) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p186_S2) Set(v int) { s.F0 = int32(v) }
type p186_Getter interface { Get() int }
type p186_Summer interface { Sum() int }
type p186_SumSetter interface {
	p186_Summer
	Set(int)
}
func p186_f0() [1]bool {
	v1 := strings.Contains(func() string {
		if (false && true) {
			return string(rune(p186_id_int32(7)))
		}
		return "Go"
	}(), "l")
	_ = v1
	var v2 uint
	_ = v2
	return [1]bool{}
}
func p186_f1(a0 int, a1 p186_N0) map[bool]uint {
	v3 := func() int {
		if (a0 == (-a0)) {
			return 9223372036854775807
		}
		return (-8114202234148544385)
	}()
	_ = v3
	return map[bool]uint{true: 2}
}
func p186_f2() p186_N0 {
	return (((p186_N0("héllo") + p186_N0("12")) + p186_N0("true")) + p186_N0(p186_id_string("12")[3:]))
}
func p186_g0(a0 [1]int32) {
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(3)
	fmt.Println("closure", a6, a7, cnt5)
	var v8 uint32
	_ = v8
}
func p186_g1(a0 int64, a1 map[string]uint8, a2 []int16) (map[string]uint16, error) {
	if (a1 == nil) {
		fmt.Printf("%+v %-4d|\n", a2, a0)
		switch (string(rune(p186_id_int32((-1)))) + ("\u00e9t\u00e9" + "12")) {
		case "\xff\xfe":
			a2, a2 = a2, a2
			fmt.Println("case", "\xff\xfe")
			fallthrough
		case "true", "héllo":
			fmt.Printf("%v\n", a1)
			v9 := map[string]map[bool]string{"\xff\xfe": map[bool]string{}, "": map[bool]string{true: "Go"}}
			_ = v9
			fmt.Println("case", "hello")
		case "12":
			var v10 uint64
			_ = v10
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case "ab cd ef":
			fmt.Println("case", "日本語")
		}
		for c11 := 1; ; c11-- {
			if c11 <= 0 {
				break
			}
		}
	}
	a1 = a1
	a0 = func() int64 {
		if (false || true) {
			return (-a0)
		}
		return int64(p186_id_int((-7)))
	}()
	if (a2 == nil) {
		return map[string]uint16(nil), p186_Err{6, "bad"}
	}
	return map[string]uint16(nil), nil
}
func p186_g2() {
	for range "true" {
	}
}
func p186_id_float64(x float64) float64 { return x }
func p186_id_int(x int) int { return x }
func p186_id_int32(x int32) int32 { return x }
func p186_id_int64(x int64) int64 { return x }
func p186_id_int8(x int8) int8 { return x }
func p186_id_p186_N0(x p186_N0) p186_N0 { return x }
func p186_id_string(x string) string { return x }
func p186_id_uint(x uint) uint { return x }
func p186_id_uint64(x uint64) uint64 { return x }
func p186_main() {
	p186_run("t0", func() {
		var v12 int8 = (-((100 * p186_id_int8((-2))) | 2))
		_ = v12
		var v13 string = string(rune(p186_id_int32(5)))
		_ = v13
		var v14 string = fmt.Sprintf("%T", map[bool]uint64{false: 0, true: 2271962163549099847})
		_ = v14
		var v15 bool = true
		_ = v15
		v16 := func() map[bool]int8 {
			if func() bool {
			if (p186_N0("ab cd ef") == p186_id_p186_N0(p186_N0("a\tb"))) {
				return strings.HasPrefix("-3", "a")
			}
			return v15
		}() {
				return map[bool]int8{false: 1, true: 100}
			}
			return map[bool]int8{false: 5}
		}()
		_ = v16
		var any17 any = any(p186_id_string("\u00e9t\u00e9")[1:])
		_ = any17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		var wg21 sync.WaitGroup
		var mu22 sync.Mutex
		acc23 := 0
		for i := 0; i < 3; i++ {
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
		res24 := make(chan int, 1)
		go func() { res24 <- 9223372036854775807 }()
		select {
		case v := <-res24:
			fmt.Println("select", v)
		}
		v15, v15 = v15, v15
		if true {
			panic(p186_N0("日本語"))
		}
		v15, v15 = v15, v15
		v25 := p186_Summer(&p186_S0{F0: 7, F1: "Go", F2: 7, p186_N1: p186_N1("12")})
		_ = v25
		v15 = (v16[false] <= 3)
		fmt.Println(v14, v12, ok18)
		var wg27 sync.WaitGroup
		var mu28 sync.Mutex
		acc29 := 0
		for i := 0; i < 5; i++ {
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
	p186_run("t1", func() {
		var v30 uint8 = 0
		_ = v30
		var v31 float64
		_ = v31
		var v32 [4]p186_S2 = [4]p186_S2{}
		_ = v32
		v33 := (+func() int64 {
			if strings.Contains("12", "l") {
				return 0
			}
			return (-7)
		}())
		_ = v33
		v34 := (p186_f2() + func() p186_N0 {
			if !true {
				return p186_N0("")
			}
			return p186_N0("hello")
		}())
		_ = v34
		var any35 any = any([1]uint64{})
		_ = any35
		ok36 := false
		_ = ok36
		var err37 error
		_ = err37
		switch len([]int{(-4415722964467859933)}) {
		case 9223372036854775806:
			err37 = error(p186_Err{Code: 7, Msg: "héllo"})
			fmt.Println("case", "€")
		default:
			fmt.Println("default")
		}
		switch x38 := any35.(type) {
		case p186_S1:
			fmt.Println("is p186_S1", x38)
		case *p186_S1:
			fmt.Println("is *p186_S1", x38)
		default:
			fmt.Printf("other %T\n", x38)
		}
		switch func() int8 {
			if !ok36 {
				return 7
			}
			return 3
		}() {
		case 126:
			v33 = (-7)
			fmt.Println("case", "-3")
		case 5:
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		v32 = func() [4]p186_S2 { v, _ := any35.([4]p186_S2); return v }()
		mv39 := v34.Get
		fmt.Println("method value", mv39())
		var v40 int8 = 0
		_ = v40
	})
	p186_run("t2", func() {
		v41 := func() float64 {
			if !("€" > p186_id_string("a")) {
				return float64((^p186_id_int8((-2))))
			}
			return func() float64 {
			if false {
				return (-p186_id_float64(0.0))
			}
			return 0.0
		}()
		}()
		_ = v41
		var v42 [3]map[int8]uint8 = [3]map[int8]uint8{map[int8]uint8{7: 254, 2: 3}, make(map[int8]uint8)}
		_ = v42
		v43 := string([]uint8(nil)[0:0])
		_ = v43
		var v44 p186_N0 = (p186_N0(`raw\n`) + p186_N0("-3"))
		_ = v44
		v45 := map[string]p186_N1{"a": p186_N1("12"), "12": p186_N1("a")}
		_ = v45
		var any46 any = any(p186_S2{F0: (-2147483648), p186_N0: p186_N0("hello")})
		_ = any46
		ok47 := false
		_ = ok47
		var err48 error
		_ = err48
		switch x49 := any46.(type) {
		case p186_Err:
			fmt.Println("is p186_Err", x49)
		case p186_N0:
			fmt.Println("is p186_N0", x49)
		case nil:
			fmt.Println("nil", x49)
		default:
			fmt.Printf("other %T\n", x49)
		}
		if (any46 == any46) {
			panic(fmt.Errorf("wrapped: %w", p186_Err{1, "x"}))
		}
		v42[p186_id_int(0)] = map[int8]uint8{0: 0, (-128): 0, 10: 0, (-7): 3}
		delete(v45, "-3")
		var v50 uint64
		_ = v50
		for i51 := 0; i51 < 1; i51++ {
			if (any46.(bool) || (any46 == nil)) {
				p186_g0(func() [1]int32 {
					if (ok47 || true) {
						return [1]int32{2}
					}
					return any46.([1]int32)
				}())
			}
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		}
		for k52, e53 := range v43 {
			_, _ = k52, e53
			var v54 map[int8]int16 = map[int8]int16{}
			_ = v54
			cnt56 := 0
			fn55 := func(d int) int {
				cnt56 += d
				return cnt56
			}
			a57 := fn55(1)
			a58 := fn55(0)
			fmt.Println("closure", a57, a58, cnt56)
			v50, v50 = v50, v50
			if ((p186_N0("Go") + v44) <= any46.(p186_N0)) {
				err48, err48 = err48, err48
				v44.Inc((k52 / cnt56))
				var v59 int64 = 9223372036854775806
				_ = v59
			}
		}
		for c60 := 3; ; c60-- {
			if c60 <= 0 {
				break
			}
			v44 += (p186_N0("a\tb") + p186_N0(v43))
			fmt.Println(make(map[int8]uint))
			switch x61 := any46.(type) {
			case p186_S2:
				fmt.Println("is p186_S2", x61)
			case *p186_S2:
				fmt.Println("is *p186_S2", x61)
			default:
				fmt.Printf("other %T\n", x61)
			}
			for c62 := 0; ; c62-- {
				if c62 <= 0 {
					break
				}
				defer fmt.Println("deferred arg", v44)
				defer func() {
					fmt.Println("deferred closure", v44)
				}()
				var v63 int = (-p186_id_int(11))
				_ = v63
			}
		}
		for i64 := 0; i64 < 2; i64++ {
			keys65 := make([]string, 0, len(v45))
			for k := range v45 {
				keys65 = append(keys65, k)
			}
			sort.Strings(keys65)
			for _, k := range keys65 {
				fmt.Println(k, v45[k])
			}
			delete(v45, "-3")
			switch func() int {
				if strings.HasPrefix(v43, "a") {
					return (^i64)
				}
				return (10 - p186_id_int(7))
			}() {
			case 0:
				v44.Inc((-1))
				ok47 = ok47
				fmt.Println("case", "\xff\xfe")
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Printf("%5d %T %+v\n", v50, err48, v45)
		}
		any46 = any([]string{v43, "hello", v43, "\u00e9t\u00e9"})
	})
	p186_run("t3", func() {
		v66 := func() bool {
			if func() bool {
			if strings.Contains("\xff\xfe", "l") {
				return (true && true)
			}
			return strings.HasPrefix("\xff\xfe", "a")
		}() {
				return false
			}
			return (0 != (18446744073709551615 + p186_id_uint64(1)))
		}()
		_ = v66
		var v67 p186_Summer = p186_Summer(p186_S0{F0: 0})
		_ = v67
		var any68 any = any((^p186_id_uint(3555265963568271978)))
		_ = any68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		var v71 any
		_ = v71
		fmt.Printf("%t\n", ok69)
		L72:
		for range "x\x00y" {
			continue L72
		}
	})
}

// seed 187
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p187_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p187_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p187_N0 string
func (n p187_N0) Get() int { return len(n) * 3 }
func (n *p187_N0) Inc(d int) { *n += p187_N0(fmt.Sprint(d)) }
func (n p187_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p187_N1 int64
func (n p187_N1) Get() int { return int(n) * 1 }
func (n *p187_N1) Inc(d int) { *n += p187_N1(d) }
func (n p187_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p187_Err struct { Code int; Msg string }
func (e p187_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p187_S0 struct {
	F0 int
	F1 [2]string
	F2 string
	p187_N1
}
func (s p187_S0) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p187_S0) Set(v int) { s.F0 = int(v) }
type p187_S1 struct {
	F0 float32
	p187_N1
}
func (s p187_S1) Sum() int { return int(s.p187_N1) }
func (s *p187_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p187_S2 struct {
	F0 float64
	p187_N1
}
func (s p187_S2) Sum() int { return int(s.p187_N1) }
func (s *p187_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p187_S3 struct {
	F0 [3]int64
	F1 [4]uint64
	F2 string
}
func (s p187_S3) Sum() int { return len(s.F0) + len(s.F1) + len(s.F2) }
func (s *p187_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p187_Getter interface { Get() int }
type p187_Summer interface { Sum() int }
type p187_SumSetter interface {
	p187_Summer
	Set(int)
}
func p187_f0(a0 string) uint32 {
	v1 := p187_N0(func() string {
		if false {
			return (a0 + a0)
		}
		return (a0 + a0)
	}())
	_ = v1
	var v2 float32 = float32(1e-7)
	_ = v2
	return 0
}
func p187_g0() {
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
	cnt4 ^= len([]int(nil)[0:1])
	fmt.Printf("%o %5d\n", cnt4, cnt8)
	v11 := ((-9223372036854775807) ^ int64((0 &^ p187_id_uint32(765066358))))
	_ = v11
	v11 = (v11 ^ v11)
}
func p187_id_int32(x int32) int32 { return x }
func p187_id_int64(x int64) int64 { return x }
func p187_id_uint16(x uint16) uint16 { return x }
func p187_id_uint32(x uint32) uint32 { return x }
func p187_id_uint8(x uint8) uint8 { return x }
func p187_main() {
	p187_run("t0", func() {
		v12 := func() int {
			if strings.Contains(strconv.Quote("\xff\xfe"), "l") {
				return strings.Count(string([]int32{1}), "é")
			}
			return 5
		}()
		_ = v12
		var v13 float32 = float32(3.0)
		_ = v13
		v14 := []p187_N1(nil)
		_ = v14
		var any15 any = any(make(map[string]uint16))
		_ = any15
		var iv16 p187_Getter = p187_Getter(nil)
		_ = iv16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		var v19 p187_SumSetter = p187_SumSetter(&p187_S0{F0: (-1), F2: "12"})
		_ = v19
		var v20 int = strings.Count("日本語", "é")
		_ = v20
		fmt.Println(v20)
		if func() bool { v, _ := any15.(bool); return v }() {
			fmt.Println(any15, v14, v14)
			println(v13)
		} else {
			if false {
				panic("Go")
			}
		}
	})
	p187_run("t1", func() {
		var v21 int = (-1)
		_ = v21
		v22 := map[string]p187_N0{"\xff\xfe": p187_N0("a"), "": p187_N0("€"), "x\x00y": p187_N0("hello"), `raw\n`: p187_N0("a\tb")}
		_ = v22
		v23 := [1][]uint16{make([]uint16, 4, 6)}
		_ = v23
		var v24 float32 = 1e10
		_ = v24
		var any25 any = any(p187_N1((-2)))
		_ = any25
		var iv26 p187_Getter = p187_Getter(func() *p187_N0 { v := p187_N0("héllo"); return &v }())
		_ = iv26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		if func() bool { v, _ := any25.(bool); return v }() {
			panic(p187_Err{3, `raw\n`})
		}
		v22["x\x00y"], v22[""] = v22[""], v22["x\x00y"]
		iv26 = func() p187_Getter {
			if true {
				return p187_Getter(p187_S2{F0: -2.25})
			}
			return iv26
		}()
		fmt.Println(v24, err28)
		err28 = func() error {
			if strings.Contains("Go", "l") {
				return error(p187_Err{Code: 9223372036854775807})
			}
			return error(p187_Err{Code: (-1), Msg: ""})
		}()
		if any25.(bool) {
			panic("-3")
		}
		v29 := map[string]map[string]int(nil)
		_ = v29
	})
	p187_run("t2", func() {
		var v30 int64 = ((int64(p187_id_uint8(10)) * (5 ^ p187_id_int64(2))) + (3 + (1754741042139985858 + p187_id_int64((-2)))))
		_ = v30
		v31 := error(p187_Err{})
		_ = v31
		var any32 any = any(uint16(0))
		_ = any32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		p187_g0()
		ok33 = ok33
		var v35 any = any(any32.(float32))
		_ = v35
	})
	p187_run("t3", func() {
		var v36 map[uint16]bool = map[uint16]bool(nil)
		_ = v36
		v37 := (5003515643341119113 % uint(uint32(p187_id_int32((-2)))))
		_ = v37
		v38 := ((7 * (0 - p187_id_uint8(10))) >> int64(p187_id_uint32(100)))
		_ = v38
		var v39 uint64 = (100 - uint64((^p187_id_int64((-9223372036854775807)))))
		_ = v39
		var v40 bool
		_ = v40
		var any41 any = any([4]int{2, 100, 7, (-7)})
		_ = any41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		v40 = func() bool { v, _ := any41.(bool); return v }()
		any41 = any(bool(false))
		v39 = uint64(((-7) * p187_id_int64(9223372036854775806)))
		var v44 string = strings.ToUpper((func() string { v, _ := any41.(string); return v }() + ("€" + "")))
		_ = v44
		switch x45 := any41.(type) {
		case []int:
			fmt.Println("is []int", x45)
		case float64:
			fmt.Println("is float64", x45)
		case nil:
			fmt.Println("nil", x45)
		default:
			fmt.Printf("other %T\n", x45)
		}
		fmt.Println((^p187_id_uint16(10)))
		delete(v36, 3)
	})
}

// seed 188
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p188_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p188_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p188_N0 uint8
func (n p188_N0) Get() int { return int(n) * 1 }
func (n *p188_N0) Inc(d int) { *n += p188_N0(d) }
func (n p188_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p188_Err struct { Code int; Msg string }
func (e p188_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p188_S0 struct {
	F0 []string
	p188_N0
}
func (s p188_S0) Sum() int { return len(s.F0) + int(s.p188_N0) }
func (s *p188_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p188_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p188_S1 struct {
	F0 p188_N0
	F1 p188_N0
	F2 int16
	p188_N0
}
func (s p188_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p188_S1) Set(v int) { s.F0 = p188_N0(v) }
type p188_Getter interface { Get() int }
type p188_Summer interface { Sum() int }
type p188_SumSetter interface {
	p188_Summer
	Set(int)
}
func p188_f0(a0 uint) map[string]string {
	v1 := (int32(p188_id_int64(1)) &^ (-(2147483646 + p188_id_int32(2))))
	_ = v1
	var v2 [1]float64 = [1]float64{}
	_ = v2
	return map[string]string{}
}
func p188_g0(a0 p188_N0, a1 map[int8]uint8) (any, error) {
	var v3 bool = func() bool {
		if (a1 != nil) {
			return (strings.HasPrefix("x\x00y", "a") || ((-2) < p188_id_int(0)))
		}
		return strings.Contains(strconv.Quote("true"), "l")
	}()
	_ = v3
	if false {
		return nil, p188_Err{8, "bad"}
	}
	return any(bool(false)), nil
}
func p188_id_bool(x bool) bool { return x }
func p188_id_float32(x float32) float32 { return x }
func p188_id_int(x int) int { return x }
func p188_id_int16(x int16) int16 { return x }
func p188_id_int32(x int32) int32 { return x }
func p188_id_int64(x int64) int64 { return x }
func p188_id_int8(x int8) int8 { return x }
func p188_id_p188_N0(x p188_N0) p188_N0 { return x }
func p188_id_string(x string) string { return x }
func p188_id_uint(x uint) uint { return x }
func p188_id_uint16(x uint16) uint16 { return x }
func p188_id_uint32(x uint32) uint32 { return x }
func p188_main() {
	p188_run("t0", func() {
		var v4 map[int8]bool = map[int8]bool{7: false, 127: true}
		_ = v4
		var v5 string = ("12" + strings.Join(strings.Fields(strings.TrimSpace("\u00e9t\u00e9")), ","))
		_ = v5
		v6 := (0 % func() uint32 {
			if strings.Contains(v5, "l") {
				return (-p188_id_uint32(7))
			}
			return 1
		}())
		_ = v6
		var v7 uint8
		_ = v7
		var any8 any = any(map[int8]int(nil))
		_ = any8
		var iv9 p188_Summer = p188_Summer(&p188_S1{F0: p188_N0(1), F1: p188_N0(0), F2: 17, p188_N0: p188_N0(255)})
		_ = iv9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		switch x12 := iv9.(type) {
		case p188_S0:
			fmt.Println("is p188_S0", x12)
		default:
			fmt.Printf("other %T\n", x12)
		}
		v13 := error(p188_Err{})
		_ = v13
		v6 = func() uint32 { v, _ := any8.(uint32); return v }()
		var v14 p188_Getter
		_ = v14
		if true {
			panic(4)
		}
		v15, err16 := p188_g0(((p188_N0(1) % p188_id_p188_N0(p188_N0(254))) - p188_N0(20)), map[int8]uint8(nil))
		if err16 != nil {
			fmt.Println("error:", err16)
		}
		_ = v15
		any8 = any(float64(float64(1e-7)))
		fmt.Printf("%+v\n", v13)
		var v17 uint = 5
		_ = v17
		fmt.Println([2]string{})
	})
	p188_run("t1", func() {
		v18 := (((3.0 + p188_id_float32(123.456)) * (-p188_id_float32(1.5))) - ((-p188_id_float32(0.0)) * (7.0 / p188_id_float32(-2.25))))
		_ = v18
		var v19 uint16 = (p188_id_uint16(2) >> (+(100 % p188_id_int64(3))))
		_ = v19
		var v20 p188_N0
		_ = v20
		var v21 int8
		_ = v21
		var any22 any = any((3 - p188_id_uint(100)))
		_ = any22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		v25 := uint8(func() int8 {
			if (2 > p188_id_int(0)) {
				return (^v21)
			}
			return (-104)
		}())
		_ = v25
		v26 := int32((+p188_id_uint(10)))
		_ = v26
		v20.Inc(7)
		me27 := p188_N0.Get
		fmt.Println("method expr", me27(v20))
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		var v28 uint64
		_ = v28
		L29:
		for range "-3" {
			continue L29
		}
		v26 = int32(p188_id_int64((-9223372036854775808)))
	})
	p188_run("t2", func() {
		var v30 map[string]map[int8]int = func() map[string]map[int8]int {
			if (strings.HasPrefix("héllo", "a") || false) {
				return map[string]map[int8]int(nil)
			}
			return map[string]map[int8]int{"€": map[int8]int{3: 7, (-127): 9223372036854775806, (-7): 3, 7: 1}, "x\x00y": make(map[int8]int), "ab cd ef": map[int8]int{}, "日本語": map[int8]int{}}
		}()
		_ = v30
		var v31 map[bool]int16
		_ = v31
		var v32 bool
		_ = v32
		var v33 error = error(p188_Err{Msg: "-3"})
		_ = v33
		var v34 int8 = (-7)
		_ = v34
		var any35 any = any(make([]int, 1, 1))
		_ = any35
		ok36 := false
		_ = ok36
		var err37 error
		_ = err37
		switch x38 := v33.(type) {
		case p188_Err:
			fmt.Println("is p188_Err", x38)
		case error:
			fmt.Println("is error", x38)
		case nil:
			fmt.Println("nil", x38)
		default:
			fmt.Printf("other %T\n", x38)
		}
		ok36 = any35.(bool)
		v39, ok40 := v31[true]
		fmt.Println("comma-ok", ok40)
		_ = v39
		v41 := p188_S1{F1: p188_N0(1), F2: 32766, p188_N0: p188_N0(140)}
		_ = v41
		v32 = false
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		switch x42 := err37.(type) {
		case p188_Err:
			fmt.Println("is p188_Err", x42)
		case p188_Summer:
			fmt.Println("is p188_Summer", x42)
		case p188_SumSetter:
			fmt.Println("is p188_SumSetter", x42)
		case nil:
			fmt.Println("nil", x42)
		default:
			fmt.Printf("other %T\n", x42)
		}
		fmt.Printf("%+v %+v\n", v39, err37)
		v33 = error(p188_Err{Code: 0, Msg: "a\tb"})
		v30["\xff\xfe"] = map[int8]int{}
		var v43 [3]p188_N0
		_ = v43
		if ((p188_N0(7) + p188_id_p188_N0(p188_N0(10))) == v43[p188_id_int((-7))]) {
			switch x44 := any35.(type) {
			case float64:
				fmt.Println("is float64", x44)
			case *p188_S1:
				fmt.Println("is *p188_S1", x44)
			case nil:
				fmt.Println("nil", x44)
			default:
				fmt.Printf("other %T\n", x44)
			}
		} else {
			v31 = v31
		}
	})
	p188_run("t3", func() {
		var v45 uint16
		_ = v45
		v46 := ((float32(1.5) / p188_id_float32(123.456)) - func() float32 {
			if (false == p188_id_bool(true)) {
				return float32(1e-7)
			}
			return (-p188_id_float32(0.0))
		}())
		_ = v46
		var any47 any = any(int64(9223372036854775807))
		_ = any47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		cnt51 := 0
		fn50 := func(d int) int {
			cnt51 += d
			return cnt51
		}
		a52 := fn50(1)
		a53 := fn50(-1)
		fmt.Println("closure", a52, a53, cnt51)
		fmt.Print(v45, "\n")
		if (ok48 != !false) {
			v54, err55 := p188_g0(p188_N0(10), make(map[int8]uint8))
			if err55 != nil {
				fmt.Println("error:", err55)
			}
			_ = v54
			err55 = error(p188_Err{Code: (-2), Msg: "héllo"})
			ok48 = strings.HasPrefix(p188_id_string("true")[2:], "a")
		}
		for range "-3" {
		}
		var v56 uint8
		_ = v56
		any47 = any47
	})
	p188_run("t4", func() {
		v57 := p188_S0{F0: make([]string, 0, 3), p188_N0: p188_N0(0)}
		_ = v57
		var v58 uint16 = 65534
		_ = v58
		var any59 any = any((3 / p188_id_int16((-1))))
		_ = any59
		var iv60 p188_Getter = p188_Getter(func() *p188_N0 { v := p188_N0(3); return &v }())
		_ = iv60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		v63 := ((-2) % (((-2) | p188_id_int64(0)) + int64(v58)))
		_ = v63
		fmt.Println((15 - (100 &^ p188_id_int(100))))
		L64:
		for range "Go" {
			continue L64
		}
		fmt.Println(v57, v63)
		v57.p188_N0 = func() p188_N0 {
			if (true && false) {
				return p188_N0(2)
			}
			return p188_N0(100)
		}()
	})
}

// seed 189
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p189_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p189_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p189_N0 uint8
func (n p189_N0) Get() int { return int(n) * 3 }
func (n *p189_N0) Inc(d int) { *n += p189_N0(d) }
func (n p189_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p189_N1 int64
func (n p189_N1) Get() int { return int(n) * 9 }
func (n *p189_N1) Inc(d int) { *n += p189_N1(d) }
func (n p189_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p189_Err struct { Code int; Msg string }
func (e p189_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p189_S0 struct {
	F0 [1]int64
	F1 uint64
	p189_N0
}
func (s p189_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p189_N0) }
func (s *p189_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p189_S1 struct {
	F0 p189_N0
	p189_N0
}
func (s p189_S1) Sum() int { return int(s.F0) + int(s.p189_N0) }
func (s *p189_S1) Set(v int) { s.F0 = p189_N0(v) }
type p189_Getter interface { Get() int }
type p189_Summer interface { Sum() int }
type p189_SumSetter interface {
	p189_Summer
	Set(int)
}
func p189_f0(a0 p189_S1) [4]float32 {
	var v1 int16
	_ = v1
	var v2 string
	_ = v2
	return [4]float32{float32(-0.5)}
}
func p189_f1(a0 [2]int16) uint {
	return 0
}
func p189_g0(a0 p189_S0, a1 int) (uint8, error) {
	if false {
		if true {
			a0.Set((+a1))
		} else {
			a0, a0 = a0, a0
		}
		var v3 float32
		_ = v3
	}
	fmt.Print(a1, "\n")
	if ((-7) > p189_id_int8((-1))) {
		return uint8(0), p189_Err{9, "bad"}
	}
	return (p189_id_uint8(0) >> 3), nil
}
func p189_g1(a0 int32, a1 p189_N0, a2 uint16) (string, error) {
	if true {
		panic("a")
	}
	if (p189_N1((-19)) >= p189_id_p189_N1(p189_N1((-7337979589054301170)))) {
		return "", p189_Err{9, "bad"}
	}
	return strings.Repeat(fmt.Sprint([]int8{(-128), (-1), 0, 2}), 2), nil
}
func p189_id_float32(x float32) float32 { return x }
func p189_id_int32(x int32) int32 { return x }
func p189_id_int8(x int8) int8 { return x }
func p189_id_p189_N1(x p189_N1) p189_N1 { return x }
func p189_id_string(x string) string { return x }
func p189_id_uint(x uint) uint { return x }
func p189_id_uint16(x uint16) uint16 { return x }
func p189_id_uint32(x uint32) uint32 { return x }
func p189_id_uint64(x uint64) uint64 { return x }
func p189_id_uint8(x uint8) uint8 { return x }
func p189_main() {
	p189_run("t0", func() {
		v4 := p189_S0{F0: [1]int64{(-9223372036854775807)}, F1: 0}
		_ = v4
		var v5 int16
		_ = v5
		var v6 [4]string
		_ = v6
		v7 := map[int8]p189_N0{0: p189_N0(254), (-7): p189_N0(254)}
		_ = v7
		v8 := (int(p189_id_uint64(2)) &^ (v4.Get() + v4.Sum()))
		_ = v8
		var any9 any = any(((-7) % p189_id_int8(3)))
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v6 = any9.([4]string)
		var v12 string = `raw\n`
		_ = v12
		if (v4 == v4) {
			fmt.Println(any9, v8)
			var v13 p189_N1
			_ = v13
			v14, ok15 := any9.(p189_Err)
			fmt.Println("assert", ok15)
			fmt.Println(v14)
			_ = v14
		}
		var wg17 sync.WaitGroup
		var mu18 sync.Mutex
		acc19 := 0
		for i := 0; i < 5; i++ {
			wg17.Add(1)
			go func(k int) {
				defer wg17.Done()
				mu18.Lock()
				acc19 += k * k
				mu18.Unlock()
			}(i)
		}
		wg17.Wait()
		fmt.Println("acc", acc19)
	})
	p189_run("t1", func() {
		v20 := string(rune(p189_id_int32(7)))
		_ = v20
		v21 := ((((-2147483647) ^ p189_id_int32(11)) ^ (0 - p189_id_int32(100))) ^ (((-2147483648) | p189_id_int32((-2))) * (-2)))
		_ = v21
		var any22 any = any(int8(p189_id_int8(5)))
		_ = any22
		var iv23 p189_SumSetter = p189_SumSetter(&p189_S1{F0: p189_N0(254)})
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		if func() bool {
			if (ok24 || ok24) {
				return (any22 == any22)
			}
			return true
		}() {
		}
		fmt.Println(v21)
		v26 := p189_N1(p189_id_uint32(2))
		_ = v26
		switch x27 := iv23.(type) {
		case p189_SumSetter:
			fmt.Println("is p189_SumSetter", x27)
		case p189_Getter:
			fmt.Println("is p189_Getter")
			_ = x27
		default:
			fmt.Printf("other %T\n", x27)
		}
		var wg29 sync.WaitGroup
		var mu30 sync.Mutex
		acc31 := 0
		for i := 0; i < 5; i++ {
			wg29.Add(1)
			go func(k int) {
				defer wg29.Done()
				mu30.Lock()
				acc31 += k * k
				mu30.Unlock()
			}(i)
		}
		wg29.Wait()
		fmt.Println("acc", acc31)
	})
}

// seed 190
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p190_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p190_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p190_N0 int32
func (n p190_N0) Get() int { return int(n) * 6 }
func (n *p190_N0) Inc(d int) { *n += p190_N0(d) }
func (n p190_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p190_Err struct { Code int; Msg string }
func (e p190_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p190_S0 struct {
	F0 bool
}
func (s p190_S0) Sum() int { return 0 }
func (s *p190_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p190_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p190_S1 struct {
	F0 [1]int16
	F1 p190_N0
	F2 int16
}
func (s p190_S1) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p190_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p190_S2 struct {
	F0 int16
	F1 map[uint16]uint64
	*p190_S1
}
func (s p190_S2) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p190_S2) Set(v int) { s.F0 = int16(v) }
func (s p190_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p190_Getter interface { Get() int }
type p190_Summer interface { Sum() int }
type p190_SumSetter interface {
	p190_Summer
	Set(int)
}
func p190_f0() uint8 {
	var v1 p190_N0 = p190_N0(2147483646)
	_ = v1
	var v2 int = (p190_id_int((-9223372036854775807)) << 65)
	_ = v2
	v3 := map[string]map[string]uint16{"hello": map[string]uint16{"€": 38863, "héllo": 1, "\u00e9t\u00e9": 8276, "Go": 1}, "héllo": map[string]uint16{}, "€": make(map[string]uint16), "日本語": map[string]uint16{"\xff\xfe": 65534, "hello": 0}}
	_ = v3
	return (((207 * p190_id_uint8(254)) * (^p190_id_uint8(5))) | (^uint8(p190_id_uint32(0))))
}
func p190_f1(a0 p190_N0) p190_Summer {
	v4 := make(map[uint16]p190_S1)
	_ = v4
	var v5 p190_N0
	_ = v5
	return p190_Summer(p190_S0{F0: true})
}
func p190_g0(a0 uint8, a1 float32) ([]uint64, error) {
	v6 := [2]int{10}
	_ = v6
	fmt.Printf("%#v %T %x\n", a0, a1, a0)
	ch7 := make(chan int)
	go func() {
		defer close(ch7)
		for i := 0; i < 3; i++ {
			ch7 <- ((-7) | p190_id_int(3))
		}
	}()
	for x8 := range ch7 {
		fmt.Println("recv", x8)
	}
	for k9, e10 := range v6 {
		_, _ = k9, e10
	}
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	if (p190_S1{F0: [1]int16{(-32767)}, F2: (-8)} != p190_S1{F1: p190_N0(7), F2: (-17)}) {
		return []uint64(nil), p190_Err{6, "bad"}
	}
	return append([]uint64{0, 17094671793025623227, 1, 7}, 1), nil
}
func p190_g1() {
	if ((p190_id_int8(1) << 1) > (-p190_id_int8((-65)))) {
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	}
	v11, err12 := p190_g0(uint8((-p190_id_int(5))), func() float32 {
		if strings.HasPrefix("\xff\xfe", "a") {
			return (-p190_id_float32(1e-7))
		}
		return float32(1e-7)
	}())
	if err12 != nil {
		fmt.Println("error:", err12)
	}
	_ = v11
}
func p190_g2() (p190_N0, error) {
	for i13 := 0; i13 < 0; i13++ {
		_, _ = p190_g0(1, (-(-p190_id_float32(123.456))))
		if false {
			break 
		}
	}
	var v14 map[int]uint16 = map[int]uint16{(-7): 0}
	_ = v14
	fmt.Println(v14, v14)
	fmt.Println(p190_N0(int16(p190_id_int8((-7)))))
	if ("ab cd ef" <= p190_id_string("a")) {
		return p190_N0(0), p190_Err{2, "bad"}
	}
	return p190_N0(p190_id_uint32(0)), nil
}
func p190_id_float32(x float32) float32 { return x }
func p190_id_float64(x float64) float64 { return x }
func p190_id_int(x int) int { return x }
func p190_id_int16(x int16) int16 { return x }
func p190_id_int32(x int32) int32 { return x }
func p190_id_int8(x int8) int8 { return x }
func p190_id_p190_N0(x p190_N0) p190_N0 { return x }
func p190_id_string(x string) string { return x }
func p190_id_uint16(x uint16) uint16 { return x }
func p190_id_uint32(x uint32) uint32 { return x }
func p190_id_uint8(x uint8) uint8 { return x }
func p190_main() {
	p190_run("t0", func() {
		v15 := int16((1 % (32767 % p190_id_int16((-2)))))
		_ = v15
		var v16 p190_Summer
		_ = v16
		v17 := (func() int8 {
			if (7.0 <= p190_id_float64(-2.25)) {
				return 10
			}
			return 10
		}() + func() int8 {
			if ((-9223372036854775808) < p190_id_int(7)) {
				return ((-7) &^ p190_id_int8((-46)))
			}
			return (p190_id_int8((-2)) >> 58)
		}())
		_ = v17
		v18 := [1]int32{}
		_ = v18
		var v19 int8 = func() int8 {
			if ((p190_S0{} != p190_S0{F0: false}) && true) {
				return 3
			}
			return v17
		}()
		_ = v19
		var any20 any = any(strings.TrimSpace("hello"))
		_ = any20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		cnt24 := 0
		fn23 := func(d int) int {
			cnt24 += d
			return cnt24
		}
		a25 := fn23(1)
		a26 := fn23(-3)
		fmt.Println("closure", a25, a26, cnt24)
		for c27 := 2; ; c27-- {
			if c27 <= 0 {
				break
			}
			if (float64(-0.5) >= p190_id_float64(123.456)) {
				panic(p190_N0((-2147483648)))
			}
			var v28 p190_N0 = (p190_N0(19) ^ ((^p190_id_p190_N0(p190_N0((-1)))) >> int8(p190_id_uint32(100))))
			_ = v28
			fmt.Printf("%+v %o\n", v17, v17)
		}
		switch v17 {
		case (-1), 100:
			fmt.Println("case", "12")
		case 23:
			fmt.Println("case", `raw\n`)
		case (-127), 3:
			for k29, e30 := range v18 {
				_, _ = k29, e30
				var v31 string = string([]int32{e30, (-1540809821)})
				_ = v31
			}
			var v32 int16 = v15
			_ = v32
			fmt.Println("case", "x\x00y")
		case 2, (-7):
			for c33 := 3; ; c33-- {
				if c33 <= 0 {
					break
				}
				p190_g1()
			}
			fmt.Println("case", "\u00e9t\u00e9")
		}
		_, _ = p190_g0(2, (-p190_id_float32(1e-7)))
		cnt35 := 0
		fn34 := func(d int) int {
			cnt35 += d
			return cnt35
		}
		a36 := fn34(1)
		a37 := fn34(0)
		fmt.Println("closure", a36, a37, cnt35)
		fmt.Println(int32(7))
		v15 -= int16(p190_id_int((-2131284236617273716)))
		var v38 int32 = func() int32 {
			if (any20 != nil) {
				return (func() int32 { v, _ := any20.(int32); return v }() | ((-7) * p190_id_int32(5)))
			}
			return 10
		}()
		_ = v38
		var v39 uint8 = 0
		_ = v39
	})
	p190_run("t1", func() {
		var v40 p190_N0 = p190_N0(100)
		_ = v40
		var v41 int16 = 32766
		_ = v41
		v42 := [3]p190_N0{v40, v40}
		_ = v42
		var any43 any = any(int(p190_id_int(100)))
		_ = any43
		var iv44 p190_Summer = p190_Summer(p190_S0{})
		_ = iv44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		any43, any43 = any43, any43
		switch x47 := err46.(type) {
		case p190_SumSetter:
			fmt.Println("is p190_SumSetter")
			_ = x47
		case p190_Getter:
			fmt.Println("is p190_Getter")
			_ = x47
		case p190_Err:
			fmt.Println("is p190_Err", x47)
		default:
			fmt.Printf("other %T\n", x47)
		}
		fmt.Println(string([]int32(nil))[p190_id_int(9223372036854775807)])
		var v48 int
		_ = v48
		v49, err50 := p190_g0(0, 0.1)
		if err50 != nil {
			fmt.Println("error:", err50)
		}
		_ = v49
		v48 = strings.Count(("12" + "12"), "a")
		mv51 := v40.Get
		fmt.Println("method value", mv51())
		switch x52 := err50.(type) {
		case p190_Getter:
			fmt.Println("is p190_Getter")
			_ = x52
		case p190_Err:
			fmt.Println("is p190_Err", x52)
		default:
			fmt.Printf("other %T\n", x52)
		}
	})
}

func main() {
	p181_main()
	p182_main()
	p183_main()
	p184_main()
	p185_main()
	p186_main()
	p187_main()
	p188_main()
	p189_main()
	p190_main()
}
