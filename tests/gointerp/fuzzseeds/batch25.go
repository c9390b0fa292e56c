// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 251 to 260), run one after another.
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

// seed 251
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p251_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p251_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p251_N0 string
func (n p251_N0) Get() int { return len(n) * 8 }
func (n *p251_N0) Inc(d int) { *n += p251_N0(fmt.Sprint(d)) }
func (n p251_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p251_N1 int32
func (n p251_N1) Get() int { return int(n) * 7 }
func (n *p251_N1) Inc(d int) { *n += p251_N1(d) }
func (n p251_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p251_Err struct { Code int; Msg string }
func (e p251_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p251_S0 struct {
	F0 uint8
	F1 bool
	p251_N0
}
func (s p251_S0) Sum() int { return int(s.F0) + len(s.p251_N0) }
func (s *p251_S0) Set(v int) { s.F0 = uint8(v) }
type p251_S1 struct {
	F0 [1]int64
	F1 p251_S0
	F2 p251_N0
	p251_N0
}
func (s p251_S1) Sum() int { return len(s.F0) + len(s.F2) }
func (s *p251_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p251_S2 struct {
	F0 uint8
}
func (s p251_S2) Sum() int { return int(s.F0) }
func (s *p251_S2) Set(v int) { s.F0 = uint8(v) }
type p251_S3 struct {
	F0 int
	F1 uint8
	F2 p251_S2
	*p251_S0
}
func (s p251_S3) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p251_S3) Set(v int) { s.F0 = int(v) }
func (s p251_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p251_Getter interface { Get() int }
type p251_Summer interface { Sum() int }
type p251_SumSetter interface {
	p251_Summer
	Set(int)
}
func p251_f0() uint64 {
	var v1 p251_N1 = p251_N1((-203624105))
	_ = v1
	v2 := func() uint {
		if true {
			return 18446744073709551614
		}
		return func() uint {
		if (false || true) {
			return 0
		}
		return 0
	}()
	}()
	_ = v2
	var v3 uint16 = (0 - func() uint16 {
		if strings.HasPrefix("日本語", "a") {
			return (5 + p251_id_uint16(100))
		}
		return (1 & p251_id_uint16(3))
	}())
	_ = v3
	return ((^(p251_id_uint64(10) << 4)) - ((1 % p251_id_uint64(2)) & (18446744073709551614 &^ p251_id_uint64(7))))
}
func p251_f1(a0 int32) []int {
	var v4 p251_N1 = p251_N1(2147483646)
	_ = v4
	v5 := [3]float64{float64(1e-7)}
	_ = v5
	return []int{100, (-1), 2, 0}
}
func p251_f2(a0 [1]int, a1 string, a2 p251_S0) [2]float64 {
	var v6 uint16
	_ = v6
	return [2]float64{}
}
func p251_g0() {
	for i7 := 0; i7 < 0; i7++ {
		if strings.HasPrefix(("日本語" + "x\x00y"), "a") {
			v8 := p251_S1{F0: [1]int64{}, F1: p251_S0{F0: 254, F1: true, p251_N0: p251_N0("a")}}
			_ = v8
			cnt10 := 0
			fn9 := func(d int) int {
				cnt10 += d
				return cnt10
			}
			a11 := fn9(1)
			a12 := fn9(3)
			fmt.Println("closure", a11, a12, cnt10)
		}
	}
	switch 1 {
	case 9223372036854775806:
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Println("case", `raw\n`)
	case (-2):
		cnt14 := 0
		fn13 := func(d int) int {
			cnt14 += d
			return cnt14
		}
		a15 := fn13(1)
		a16 := fn13(0)
		fmt.Println("closure", a15, a16, cnt14)
		L17:
		for i18 := 0; i18 < 4; i18++ {
			v19 := (-int64((18446744073709551614 + p251_id_uint64(1))))
			_ = v19
			if false {
				continue L17
			}
		}
		fmt.Println("case", "\u00e9t\u00e9")
		fallthrough
	default:
		fmt.Println("default")
	}
	for range "" {
	}
	fmt.Println((p251_id_string("12")[0:] + ("hello" + "ab cd ef")))
}
func p251_g1(a0 uint16, a1 bool, a2 uint) (map[int8]string, error) {
	fmt.Println(a0, a0)
	fmt.Println(a1, a2)
	a1 = (p251_S1{F0: [1]int64{2}, F2: p251_N0("12"), p251_N0: p251_N0("Go")} != p251_S1{F0: [1]int64{0}, F1: p251_S0{F1: true}, F2: p251_N0("x\x00y"), p251_N0: p251_N0("ab cd ef")})
	if (false && strings.HasPrefix("ab cd ef", "a")) {
		for i20 := 0; i20 < 1; i20++ {
		}
	} else {
		a0, a0 = a0, a0
		for c21 := 0; ; c21-- {
			if c21 <= 0 {
				break
			}
			cnt23 := 0
			fn22 := func(d int) int {
				cnt23 += d
				return cnt23
			}
			a24 := fn22(1)
			a25 := fn22(3)
			fmt.Println("closure", a24, a25, cnt23)
		}
	}
	fmt.Println(a0)
	if false {
		return map[int8]string(nil), p251_Err{7, "bad"}
	}
	return map[int8]string{2: "héllo", (-128): "日本語", 5: "12"}, nil
}
func p251_g2(a0 string) ([]int64, error) {
	cnt27 := 0
	fn26 := func(d int) int {
		cnt27 += d
		return cnt27
	}
	a28 := fn26(1)
	a29 := fn26(-2)
	fmt.Println("closure", a28, a29, cnt27)
	a0 += fmt.Sprintf("%#v", (cnt27 + cnt27))
	switch 5 {
	case (-2):
		fmt.Println("case", `raw\n`)
	case 127:
		fmt.Println("case", "hello")
	case 126:
		fmt.Println("case", "")
	case 1:
		a0 = strings.TrimSpace(strings.Repeat("\xff\xfe", 2))
		fmt.Println("case", "ab cd ef")
		fallthrough
	default:
		fmt.Println("default")
	}
	fmt.Println(cnt27)
	if strings.HasPrefix("hello", "a") {
		return []int64(nil), p251_Err{5, "bad"}
	}
	return append([]int64{1, 7}[1:1], (1 * p251_id_int64(7))), nil
}
func p251_id_float64(x float64) float64 { return x }
func p251_id_int(x int) int { return x }
func p251_id_int16(x int16) int16 { return x }
func p251_id_int32(x int32) int32 { return x }
func p251_id_int64(x int64) int64 { return x }
func p251_id_string(x string) string { return x }
func p251_id_uint(x uint) uint { return x }
func p251_id_uint16(x uint16) uint16 { return x }
func p251_id_uint32(x uint32) uint32 { return x }
func p251_id_uint64(x uint64) uint64 { return x }
func p251_main() {
	p251_run("t0", func() {
		var v30 int = (+(7 & int(p251_id_uint64(18446744073709551615))))
		_ = v30
		v31 := ((-(p251_id_int16(100) >> 9)) - int16(p251_id_uint(0)))
		_ = v31
		var v32 uint8 = 7
		_ = v32
		v33 := (+p251_id_uint32(100))
		_ = v33
		var any34 any = any((0.0 * p251_id_float64(float64(-0.5))))
		_ = any34
		var iv35 p251_Summer = p251_Summer(p251_S1{F0: [1]int64{2}, F1: p251_S0{}, p251_N0: p251_N0("ab cd ef")})
		_ = iv35
		ok36 := false
		_ = ok36
		var err37 error
		_ = err37
		v38 := v30
		_ = v38
		switch x39 := err37.(type) {
		case error:
			fmt.Println("is error", x39)
		case p251_Err:
			fmt.Println("is p251_Err", x39)
		default:
			fmt.Printf("other %T\n", x39)
		}
		err37 = error(nil)
		v40 := func() p251_S2 {
			if ok36 {
				return p251_S2{F0: 3}
			}
			return p251_S2{}
		}()
		_ = v40
		var v41 map[int8]p251_SumSetter
		_ = v41
		switch x42 := any34.(type) {
		case error:
			fmt.Println("is error", x42)
		case p251_Summer:
			fmt.Println("is p251_Summer")
			_ = x42
		case *p251_S0:
			fmt.Println("is *p251_S0", x42)
		case nil:
			fmt.Println("nil", x42)
		default:
			fmt.Printf("other %T\n", x42)
		}
		switch strings.Count(strconv.Itoa(v38), "a") {
		case (-2874895374692650146):
			fmt.Println("case", "€")
		case (-9223372036854775807), 100:
			fmt.Println("case", "€")
		case 9223372036854775807:
			v43 := []p251_S0{p251_S0{F0: 0, p251_N0: p251_N0("\xff\xfe")}, p251_S0{F1: true}, p251_S0{}, p251_S0{F0: 0, F1: false, p251_N0: p251_N0("x\x00y")}}
			_ = v43
			switch x44 := iv35.(type) {
			case p251_Getter:
				fmt.Println("is p251_Getter")
				_ = x44
			case *p251_S0:
				fmt.Println("is *p251_S0", x44)
			case p251_S0:
				fmt.Println("is p251_S0", x44)
			case nil:
				fmt.Println("nil", x44)
			default:
				fmt.Printf("other %T\n", x44)
			}
			fmt.Println("case", "-3")
			fallthrough
		default:
			fmt.Println("default")
		}
		delete(v41, 2)
		fmt.Println(v40, v32)
		var wg46 sync.WaitGroup
		var mu47 sync.Mutex
		acc48 := 0
		for i := 0; i < 2; i++ {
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
		v40 = v40
	})
	p251_run("t1", func() {
		var v49 []uint
		_ = v49
		var v50 p251_Getter = p251_Getter(nil)
		_ = v50
		var v51 int = 9223372036854775807
		_ = v51
		var v52 uint8 = 100
		_ = v52
		var any53 any = any(p251_S1{F0: [1]int64{9223372036854775807}, F1: p251_S0{F0: 100, p251_N0: p251_N0("true")}, F2: p251_N0("Go"), p251_N0: p251_N0("-3")})
		_ = any53
		var iv54 p251_Getter = p251_Getter(p251_S0{F0: 0, F1: true})
		_ = iv54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		v57 := func() p251_N1 { v, _ := any53.(p251_N1); return v }()
		_ = v57
		for k58, e59 := range v49 {
			_, _ = k58, e59
			var v60 [4]int32 = [4]int32{(-1345540636), 1}
			_ = v60
			sub61 := v49[0:2:3]
			fmt.Println("sub", len(sub61), cap(sub61))
			_ = sub61
			cnt63 := 0
			fn62 := func(d int) int {
				cnt63 += d
				return cnt63
			}
			a64 := fn62(1)
			a65 := fn62(1)
			fmt.Println("closure", a64, a65, cnt63)
			fmt.Printf("%+v %#v %#v\n", v57, v49, sub61)
		}
		var wg67 sync.WaitGroup
		var mu68 sync.Mutex
		acc69 := 0
		for i := 0; i < 3; i++ {
			wg67.Add(1)
			go func(k int) {
				defer wg67.Done()
				mu68.Lock()
				acc69 += k * k
				mu68.Unlock()
			}(i)
		}
		wg67.Wait()
		fmt.Println("acc", acc69)
	})
	p251_run("t2", func() {
		v70 := (p251_N0(string(rune(p251_id_int32((-7))))) + ((p251_N0("€") + p251_N0("a\tb")) + p251_N0("x\x00y")))
		_ = v70
		v71 := (v70 + (p251_N0("x\x00y") + p251_N0("")))
		_ = v71
		var v72 [2][4]float64 = [2][4]float64{[4]float64{7.0, 1.5, float64(7.0), float64(0.1)}}
		_ = v72
		var any73 any = any((^p251_id_int32(100)))
		_ = any73
		var iv74 p251_Getter = p251_Getter(p251_N1(2147483646))
		_ = iv74
		ok75 := false
		_ = ok75
		var err76 error
		_ = err76
		iv74 = p251_Getter(func() *p251_N0 { v := p251_N0("\u00e9t\u00e9"); return &v }())
		v70 = ((v71 + v71) + func() p251_N0 { v, _ := any73.(p251_N0); return v }())
		v70 += p251_N0(("日本語" + `raw\n`))
		fmt.Println((len(p251_id_string("hello")) &^ (3 ^ p251_id_int((-7)))))
		fmt.Println(v70, v70)
		ok75 = ok75
		v72 = [2][4]float64{[4]float64{1e10}, [4]float64{float64(1e-7), float64(0.1), float64(1e10), float64(0.1)}}
		L77:
		for k78, e79 := range v71 {
			_, _ = k78, e79
			var v80 p251_N1
			_ = v80
			any73 = any73.(any)
			if true {
				continue L77
			}
		}
		if any73.(bool) {
			ok75 = (v71.Get() <= 7)
			for i81 := 0; i81 < 4; i81++ {
				ok75 = strings.Contains(func() string { v, _ := any73.(string); return v }(), "l")
				v82, err83 := p251_g2(fmt.Sprintf("%#v", (false || ok75)))
				if err83 != nil {
					fmt.Println("error:", err83)
				}
				_ = v82
			}
		}
	})
}

// seed 252
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p252_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p252_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p252_N0 uint8
func (n p252_N0) Get() int { return int(n) * 9 }
func (n *p252_N0) Inc(d int) { *n += p252_N0(d) }
func (n p252_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p252_Err struct { Code int; Msg string }
func (e p252_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p252_S0 struct {
	F0 int
	p252_N0
}
func (s p252_S0) Sum() int { return int(s.F0) + int(s.p252_N0) }
func (s *p252_S0) Set(v int) { s.F0 = int(v) }
type p252_S1 struct {
	F0 uint32
	F1 []int16
	F2 [1]uint32
}
func (s p252_S1) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p252_S1) Set(v int) { s.F0 = uint32(v) }
type p252_Getter interface { Get() int }
type p252_Summer interface { Sum() int }
type p252_SumSetter interface {
	p252_Summer
	Set(int)
}
func p252_f0(a0 []int16, a1 []uint64) int {
	var v1 int64 = (((9223372036854775807 - p252_id_int64(7)) * 0) % int64(int8(p252_id_int(7))))
	_ = v1
	return 5
}
func p252_f1() p252_S0 {
	var v2 string = "a\tb"
	_ = v2
	var v3 p252_N0 = p252_N0(0)
	_ = v3
	var v4 int16 = (-32767)
	_ = v4
	return p252_S0{F0: 100, p252_N0: p252_N0(0)}
}
func p252_g0() (int64, error) {
	fmt.Println(fmt.Sprintf("%v|%+v", p252_N0(0), p252_N0(0)))
	if (true || true) {
		panic(p252_N0(254))
	}
	if (2 < p252_id_int(0)) {
		return int64(0), p252_Err{6, "bad"}
	}
	return (-7), nil
}
func p252_g1(a0 [3]bool, a1 uint16) (int32, error) {
	cnt6 := 0
	fn5 := func(d int) int {
		cnt6 += d
		return cnt6
	}
	a7 := fn5(1)
	a8 := fn5(-1)
	fmt.Println("closure", a7, a8, cnt6)
	fmt.Println(float32((-p252_id_float64(0.1))))
	if (p252_N0(254) < p252_id_p252_N0(p252_N0(2))) {
		return int32(0), p252_Err{6, "bad"}
	}
	return 100, nil
}
func p252_g2(a0 uint) (p252_S0, error) {
	println(a0, a0)
	fmt.Printf("%+v %T\n", a0, a0)
	v9 := func() uint {
		if false {
			return 2832467308012119445
		}
		return ((+a0) / 18446744073709551614)
	}()
	_ = v9
	if strings.Contains(`raw\n`, "l") {
		return p252_S0{}, p252_Err{6, "bad"}
	}
	return p252_S0{p252_N0: p252_N0(254)}, nil
}
func p252_id_float64(x float64) float64 { return x }
func p252_id_int(x int) int { return x }
func p252_id_int32(x int32) int32 { return x }
func p252_id_int64(x int64) int64 { return x }
func p252_id_p252_N0(x p252_N0) p252_N0 { return x }
func p252_id_uint16(x uint16) uint16 { return x }
func p252_id_uint32(x uint32) uint32 { return x }
func p252_id_uint64(x uint64) uint64 { return x }
func p252_id_uint8(x uint8) uint8 { return x }
func p252_main() {
	p252_run("t0", func() {
		v10 := ((uint32(p252_id_uint8(100)) + 5) - uint32((1 | p252_id_uint8(254))))
		_ = v10
		var v11 uint16 = 1
		_ = v11
		var v12 float64
		_ = v12
		var v13 uint8 = 0
		_ = v13
		var any14 any = any(p252_N0(p252_id_int32((-2))))
		_ = any14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		var v17 uint64 = (18446744073709551615 ^ func() uint64 {
			if (err16 != nil) {
				return func() uint64 { v, _ := any14.(uint64); return v }()
			}
			return (3 * p252_id_uint64(13))
		}())
		_ = v17
		switch ((1 * p252_id_int(9223372036854775807)) - 17) {
		case 9223372036854775807:
			v12--
			v17 ^= (any14.(uint64) - (p252_id_uint64(18446744073709551615) << 17))
			fmt.Println("case", `raw\n`)
			fallthrough
		case (-9223372036854775808), (-7):
			fmt.Println("case", "-3")
		case (-6329688822608394988), 1:
			fmt.Println("case", "日本語")
			fallthrough
		default:
			fmt.Println("default")
		}
		v13, v13 = v13, v13
		if strings.HasPrefix("a\tb", "a") {
			panic("-3")
		}
		cnt19 := 0
		fn18 := func(d int) int {
			cnt19 += d
			return cnt19
		}
		a20 := fn18(1)
		a21 := fn18(3)
		fmt.Println("closure", a20, a21, cnt19)
		for range "ab cd ef" {
		}
		v13 |= (-p252_id_uint8(255))
	})
	p252_run("t1", func() {
		v22 := (+p252_id_int32(2147483646))
		_ = v22
		v23 := [4]p252_S0{p252_S0{F0: 1}}
		_ = v23
		var v24 uint
		_ = v24
		v25 := [1]int{}
		_ = v25
		var v26 uint32
		_ = v26
		var any27 any = any((-v24))
		_ = any27
		var iv28 p252_Summer = p252_Summer(p252_S1{F0: 0, F1: []int16{(-32768), (-5), 32767, (-2)}, F2: [1]uint32{}})
		_ = iv28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		ch31 := make(chan int)
		go func() {
			defer close(ch31)
			for i := 0; i < 3; i++ {
				ch31 <- strings.Count("€", "é")
			}
		}()
		for x32 := range ch31 {
			fmt.Println("recv", x32)
		}
		fmt.Println(v26)
		fmt.Print(iv28, "\n")
		v33 := ((^((-19) + p252_id_int(9223372036854775806))) &^ (+(-p252_id_int(9223372036854775806))))
		_ = v33
		if (string([]int32{(-7), v22}) > "x\x00y") {
			v34, err35 := p252_g1([3]bool{false, ok29}, (-(0 + p252_id_uint16(2))))
			if err35 != nil {
				fmt.Println("error:", err35)
			}
			_ = v34
		}
		switch (("ab cd ef" + "Go") + "a\tb") {
		case "€":
			fmt.Println("case", "\u00e9t\u00e9")
		}
		v22 = v22
		for k36, e37 := range v25 {
			_, _ = k36, e37
			if any27.(bool) {
				v38 := strings.ToUpper(strings.ToUpper(fmt.Sprintf("%v|%+v", [1]uint8{}, [1]uint8{})))
				_ = v38
			} else {
				v26 = v26
			}
		}
		any27 = any(map[int]uint{(-9223372036854775807): 0})
	})
	p252_run("t2", func() {
		var v39 uint32 = (1 + (3 + p252_id_uint32(5)))
		_ = v39
		var v40 bool = true
		_ = v40
		var any41 any = any([4]uint8{27, 0, 0})
		_ = any41
		ok42 := false
		_ = ok42
		var err43 error
		_ = err43
		defer fmt.Println("deferred arg", v40)
		defer func() {
			fmt.Println("deferred closure", v40)
		}()
		v39 = (3 * (v39 * v39))
		ch44 := make(chan int)
		go func() {
			defer close(ch44)
			for i := 0; i < 1; i++ {
				ch44 <- len(make([]int, 2, 5))
			}
		}()
		for x45 := range ch44 {
			fmt.Println("recv", x45)
		}
		v46 := p252_S1{F0: 0, F1: []int16{1, (-32767), 100}, F2: [1]uint32{v39}}
		_ = v46
		fmt.Printf("%T %v\n", any41, any41)
		if (func() p252_S0 { v, _ := any41.(p252_S0); return v }() != func() p252_S0 { v, _ := any41.(p252_S0); return v }()) {
			mv47 := v46.Sum
			fmt.Println("method value", mv47())
		}
		fmt.Printf("%T %+v\n", any41, err43)
		for range "-3" {
		}
		v46.F0++
	})
}

// seed 253
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p253_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p253_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p253_N0 string
func (n p253_N0) Get() int { return len(n) * 3 }
func (n *p253_N0) Inc(d int) { *n += p253_N0(fmt.Sprint(d)) }
func (n p253_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p253_N1 int32
func (n p253_N1) Get() int { return int(n) * 2 }
func (n *p253_N1) Inc(d int) { *n += p253_N1(d) }
func (n p253_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p253_Err struct { Code int; Msg string }
func (e p253_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p253_S0 struct {
	F0 float64
	p253_N0
}
func (s p253_S0) Sum() int { return len(s.p253_N0) }
func (s *p253_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p253_S1 struct {
	F0 int
	p253_N1
}
func (s p253_S1) Sum() int { return int(s.F0) + int(s.p253_N1) }
func (s *p253_S1) Set(v int) { s.F0 = int(v) }
type p253_S2 struct {
	F0 uint64
}
func (s p253_S2) Sum() int { return int(s.F0) }
func (s *p253_S2) Set(v int) { s.F0 = uint64(v) }
type p253_Getter interface { Get() int }
type p253_Summer interface { Sum() int }
type p253_SumSetter interface {
	p253_Summer
	Set(int)
}
func p253_f0(a0 p253_S2, a1 [2]uint32, a2 uint) uint64 {
	v1 := p253_S2{F0: 0}
	_ = v1
	var v2 map[int8]uint8
	_ = v2
	var v3 string = string(rune(p253_id_int32(2)))
	_ = v3
	return (((1 | p253_id_uint64(10)) + uint64(p253_id_int64(100))) * 7)
}
func p253_f1() map[bool]string {
	return map[bool]string{true: "Go", false: "€"}
}
func p253_g0(a0 p253_N0, a1 p253_S0) {
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(-2)
	fmt.Println("closure", a6, a7, cnt5)
	var v8 p253_S1 = p253_S1{}
	_ = v8
	v8 = p253_S1{}
}
func p253_g1(a0 [2]int, a1 int, a2 p253_S0) {
	a0[a1] = (a1 + (a1 | 9223372036854775806))
	a2, a2 = a2, a2
}
func p253_g2(a0 [3]uint8, a1 p253_S0, a2 map[int8]int) (p253_S1, error) {
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	a0 = a0
	a1.F0 = ((float64(123.456) + p253_id_float64(float64(0.1))) + a1.F0)
	a1.p253_N0 = func() p253_N0 {
		if (false || false) {
			return p253_N0("ab cd ef")
		}
		return p253_N0("héllo")
	}()
	var v9 int
	_ = v9
	if true {
		return p253_S1{}, p253_Err{5, "bad"}
	}
	return p253_S1{F0: 3, p253_N1: p253_N1((-745985066))}, nil
}
func p253_id_float32(x float32) float32 { return x }
func p253_id_float64(x float64) float64 { return x }
func p253_id_int(x int) int { return x }
func p253_id_int16(x int16) int16 { return x }
func p253_id_int32(x int32) int32 { return x }
func p253_id_int64(x int64) int64 { return x }
func p253_id_int8(x int8) int8 { return x }
func p253_id_p253_N1(x p253_N1) p253_N1 { return x }
func p253_id_uint32(x uint32) uint32 { return x }
func p253_id_uint64(x uint64) uint64 { return x }
func p253_id_uint8(x uint8) uint8 { return x }
func p253_main() {
	p253_run("t0", func() {
		var v10 int64
		_ = v10
		var v11 [2]string
		_ = v11
		v12 := (p253_id_int16(10) >> 0)
		_ = v12
		var any13 any = any(p253_S2{})
		_ = any13
		var iv14 p253_SumSetter = p253_SumSetter(&p253_S2{F0: 0})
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
		a20 := fn17(-2)
		fmt.Println("closure", a19, a20, cnt18)
		any13, any13 = any13, any13
		switch strings.ToUpper(("ab cd ef" + "ab cd ef")) {
		case `raw\n`:
			cnt22 := 0
			fn21 := func(d int) int {
				cnt22 += d
				return cnt22
			}
			a23 := fn21(1)
			a24 := fn21(0)
			fmt.Println("closure", a23, a24, cnt22)
			fmt.Println("case", "-3")
		case "-3":
			fmt.Print(err16, "\n")
			fmt.Println("case", "true")
		case "true":
			fmt.Println("case", "a")
		case "12", "\xff\xfe":
			iv14 = p253_SumSetter(&p253_S2{})
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		p253_g1([2]int{cnt18, 1}, func() int {
			if func() bool { v, _ := any13.(bool); return v }() {
				return cnt18
			}
			return func() int { v, _ := any13.(int); return v }()
		}(), p253_S0{p253_N0: p253_N0("\u00e9t\u00e9")})
		v25 := (float32(1e10) / p253_id_float32(float32(0.1)))
		_ = v25
		switch func() string { v, _ := any13.(string); return v }() {
		case "a":
			p253_g1([2]int{cnt18, cnt18}, (0 - int(p253_id_uint8(7))), p253_S0{F0: float64(1e10)})
			_, _ = p253_g2(any13.([3]uint8), p253_S0{F0: 1e-7}, map[int8]int{127: 3})
			fmt.Println("case", "hello")
		case "12", "true":
			any13 = any([1]uint{})
			v26 := p253_S1{F0: (-8639758935230630388)}
			_ = v26
			fmt.Println("case", "ab cd ef")
		case "":
			switch string(rune((100 | p253_id_int32((-2147483647))))) {
			case `raw\n`:
				fmt.Println("case", "x\x00y")
			case "ab cd ef":
				fmt.Println("case", "-3")
				fallthrough
			case "-3":
				cnt18 = strings.Count(any13.(string), "a")
				err16 = func() error { v, _ := any13.(error); return v }()
				fmt.Println("case", "Go")
			}
			fmt.Println("case", "\u00e9t\u00e9")
		}
		switch func() int {
			if (err16 != nil) {
				return ((-9223372036854775808) - cnt18)
			}
			return func() int { v, _ := any13.(int); return v }()
		}() {
		case (-7):
			p253_g0(any13.(p253_N0), p253_S0{F0: float64(123.456), p253_N0: p253_N0("x\x00y")})
			fmt.Println("case", "true")
		case (-9223372036854775808), 2:
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
		_, _ = p253_g2([3]uint8{0}, p253_S0{F0: float64(1.5), p253_N0: p253_N0("a\tb")}, func() map[int8]int {
			if false {
				return map[int8]int{}
			}
			return map[int8]int{}
		}())
		v25 = ((-p253_id_float32(7.0)) - (v25 + v25))
	})
	p253_run("t1", func() {
		v27 := [][3]int{[3]int{(-7), 2}, [3]int{9223372036854775806}, [3]int{7, 9223372036854775807, 2}}
		_ = v27
		var v28 p253_S1 = p253_S1{}
		_ = v28
		var v29 bool = false
		_ = v29
		var v30 string = (("Go" + "true") + func() string {
			if (v29 && v29) {
				return strings.Join(strings.Fields("\u00e9t\u00e9"), ",")
			}
			return ("日本語" + "€")
		}())
		_ = v30
		var any31 any = any(p253_N0(v30))
		_ = any31
		var iv32 p253_Getter = p253_Getter(nil)
		_ = iv32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		for c35 := 0; ; c35-- {
			if c35 <= 0 {
				break
			}
			ok33, v29 = v29, ok33
		}
		var v36 p253_N1 = v28.p253_N1
		_ = v36
		mv37 := v36.Get
		fmt.Println("method value", mv37())
		var v38 int8
		_ = v38
		me39 := p253_S1.Sum
		fmt.Println("method expr", me39(v28))
		dst40 := make([][3]int, 3)
		fmt.Println("copied", copy(dst40, v27))
		_ = dst40
		switch func() string { v, _ := any31.(string); return v }() {
		case "a\tb":
			var v41 uint32
			_ = v41
			fmt.Println("case", "")
			fallthrough
		case "", "€":
			fmt.Println("case", `raw\n`)
			fallthrough
		case "12":
			fmt.Println(v38)
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
		switch "Go" {
		case "\xff\xfe", "-3":
			if (any31 == any31) {
				panic(fmt.Errorf("wrapped: %w", p253_Err{1, "x"}))
			}
			if func() bool { v, _ := any31.(bool); return v }() {
				panic("")
			}
			fmt.Println("case", "€")
		case "a", "\u00e9t\u00e9":
			if strings.HasPrefix(v30, "a") {
				panic(errors.New("€"))
			}
			fmt.Printf("%v %v %o\n", dst40, any31, v38)
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case "€":
			v42 := int8(int64(int32(p253_id_uint32(2))))
			_ = v42
			fmt.Println("case", "")
			fallthrough
		case "hello":
			fmt.Println(ok33)
			fmt.Println("case", "hello")
			fallthrough
		default:
			fmt.Println("default")
		}
		fmt.Println(fmt.Sprintf("%T", (v28 == p253_S1{F0: 100, p253_N1: p253_N1(2055296460)})))
	})
	p253_run("t2", func() {
		var v43 uint = 0
		_ = v43
		var v44 p253_N0 = (((p253_N0("\xff\xfe") + p253_N0("€")) + p253_N0("\u00e9t\u00e9")) + p253_N0("true"))
		_ = v44
		v45 := func() (r rune) {
			for _, c := range strings.TrimSpace(("true" + "ab cd ef")) {
				r += c
			}
			return
		}()
		_ = v45
		var v46 p253_S2
		_ = v46
		var any47 any = any((10 ^ p253_id_uint64(0)))
		_ = any47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		switch x50 := any47.(type) {
		case error:
			fmt.Println("is error", x50)
		case string:
			fmt.Println("is string", x50)
		default:
			fmt.Printf("other %T\n", x50)
		}
		for k51, e52 := range v44 {
			_, _ = k51, e52
			p253_g0(func() p253_N0 {
				if (p253_N1(10) > p253_id_p253_N1(p253_N1(17))) {
					return p253_N0("\xff\xfe")
				}
				return (v44 + v44)
			}(), p253_S0{})
			switch x53 := err49.(type) {
			case p253_Getter:
				fmt.Println("is p253_Getter")
				_ = x53
			case nil:
				fmt.Println("nil", x53)
			default:
				fmt.Printf("other %T\n", x53)
			}
			fmt.Print(any47, "\n")
			L54:
			for i55 := 0; i55 < 1; i55++ {
				cnt57 := 0
				fn56 := func(d int) int {
					cnt57 += d
					return cnt57
				}
				a58 := fn56(1)
				a59 := fn56(1)
				fmt.Println("closure", a58, a59, cnt57)
				v44.Inc((cnt57 - 100))
				me60 := p253_S2.Sum
				fmt.Println("method expr", me60(v46))
				if true {
					continue L54
				}
			}
		}
		ch61 := make(chan string)
		go func() {
			defer close(ch61)
			for i := 0; i < 2; i++ {
				ch61 <- "\xff\xfe"
			}
		}()
		for x62 := range ch61 {
			fmt.Println("recv", x62)
		}
		if (p253_N1(3) <= p253_id_p253_N1(p253_N1((-7)))) {
			panic(p253_Err{8, "hello"})
		}
		switch 1 {
		case (-9223372036854775808), (-9223372036854775807):
			if (any47 == any(p253_N1((-2147483647)))) {
				v46.Set(0)
				cnt64 := 0
				fn63 := func(d int) int {
					cnt64 += d
					return cnt64
				}
				a65 := fn63(1)
				a66 := fn63(3)
				fmt.Println("closure", a65, a66, cnt64)
			} else {
				v44.Inc((^p253_id_int(9223372036854775807)))
				v44, v44 = v44, v44
			}
			v46.Set((3 - p253_id_int(2)))
			fmt.Println("case", "12")
			fallthrough
		case 7, (-2):
			if func() bool {
				if (false || false) {
					return ok48
				}
				return (err49 != nil)
			}() {
				v67 := func() uint {
					if (p253_f0(v46, [2]uint32{0}, v43) < (p253_id_uint64(4) << 36)) {
						return (3 * (^v43))
					}
					return 3
				}()
				_ = v67
			}
			fmt.Println("case", "-3")
		case 10:
			fmt.Print(ok48, "\n")
			var v68 float64
			_ = v68
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		ch69 := make(chan int)
		go func() {
			defer close(ch69)
			for i := 0; i < 3; i++ {
				ch69 <- (p253_id_int((-9223372036854775808)) << 7)
			}
		}()
		for x70 := range ch69 {
			fmt.Println("recv", x70)
		}
		v46.Set(5)
		v71 := uint32(p253_id_int32(3))
		_ = v71
		err49 = error(p253_Err{})
		mv72 := v46.Sum
		fmt.Println("method value", mv72())
	})
	p253_run("t3", func() {
		var v73 int8 = (func() int8 {
			if (p253_S0{p253_N0: p253_N0("a")} != p253_S0{F0: -0.5, p253_N0: p253_N0("ab cd ef")}) {
				return (127 & p253_id_int8(109))
			}
			return 5
		}() * ((p253_id_int8(1) >> 35) << 26))
		_ = v73
		var v74 []p253_N0
		_ = v74
		var v75 float64 = (func() float64 {
			if strings.HasPrefix("\u00e9t\u00e9", "a") {
				return (float64(1e10) - p253_id_float64(float64(1e-7)))
			}
			return (123.456 * p253_id_float64(0.0))
		}() - func() float64 {
			if ((-9223372036854775807) < p253_id_int(10)) {
				return (-p253_id_float64(0.1))
			}
			return (-0.5 / p253_id_float64(float64(123.456)))
		}())
		_ = v75
		var v76 map[string]int8 = map[string]int8{"x\x00y": 3, "ab cd ef": (-127), "日本語": 1, "\u00e9t\u00e9": (-7)}
		_ = v76
		var any77 any = any(int(1))
		_ = any77
		var iv78 p253_Getter = p253_Getter(func() *p253_N1 { v := p253_N1(0); return &v }())
		_ = iv78
		ok79 := false
		_ = ok79
		var err80 error
		_ = err80
		cnt82 := 0
		fn81 := func(d int) int {
			cnt82 += d
			return cnt82
		}
		a83 := fn81(1)
		a84 := fn81(-3)
		fmt.Println("closure", a83, a84, cnt82)
		switch ((-p253_id_int8((-8))) ^ v76["x\x00y"]) {
		case 0, 5:
			fmt.Println("case", "-3")
		case 10:
			fmt.Println("case", "hello")
		case (-2):
			switch (+(v73 >> 2)) {
			case 127, 5:
				if ok79 {
					panic("ab cd ef")
				}
				fmt.Println("case", "héllo")
			case (-7):
				v85 := func() [1]uint16 {
					if true {
						return [1]uint16{0}
					}
					return [1]uint16{0}
				}()
				_ = v85
				any77 = any(int32(10))
				fmt.Println("case", "€")
			case 7:
				cnt87 := 0
				fn86 := func(d int) int {
					cnt87 += d
					return cnt87
				}
				a88 := fn86(1)
				a89 := fn86(-2)
				fmt.Println("closure", a88, a89, cnt87)
				for i := 0; i < 2; i++ {
					defer func(k int) { fmt.Println("defer loop", k) }(i)
				}
				fmt.Println("case", "true")
			case (-1), 100:
				v76 = v76
				v90 := [4][3]uint{[3]uint{0, 18446744073709551614}}
				_ = v90
				fmt.Println("case", "hello")
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "héllo")
		}
		if func() bool {
			if true {
				return func() bool { v, _ := any77.(bool); return v }()
			}
			return true
		}() {
			fmt.Print(v76, "\n")
			for i91 := 0; i91 < 2; i91++ {
				fmt.Printf("%+v %+v %+v\n", v76, any77, any77)
				delete(v76, "hello")
			}
			if (any77 == any77) {
				panic(24)
			}
		} else {
			v76[""] = v76[func() string { v, _ := any77.(string); return v }()]
		}
		cnt93 := 0
		fn92 := func(d int) int {
			cnt93 += d
			return cnt93
		}
		a94 := fn92(1)
		a95 := fn92(-1)
		fmt.Println("closure", a94, a95, cnt93)
		v96 := [1]int16{}
		_ = v96
		for i97 := 0; i97 < 0; i97++ {
			v98, ok99 := any77.(error)
			fmt.Println("assert", ok99)
			fmt.Println(v98)
			_ = v98
		}
		any77 = any(make([]int32, 4, 4)[0:0])
		v74 = v74
	})
}

// seed 254
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p254_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p254_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p254_N0 int64
func (n p254_N0) Get() int { return int(n) * 5 }
func (n *p254_N0) Inc(d int) { *n += p254_N0(d) }
func (n p254_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p254_N1 string
func (n p254_N1) Get() int { return len(n) * 6 }
func (n *p254_N1) Inc(d int) { *n += p254_N1(fmt.Sprint(d)) }
func (n p254_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p254_Err struct { Code int; Msg string }
func (e p254_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p254_S0 struct {
	F0 [3]uint
	p254_N0
}
func (s p254_S0) Sum() int { return len(s.F0) + int(s.p254_N0) }
func (s *p254_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p254_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p254_S1 struct {
	F0 map[string]uint64
	p254_N1
}
func (s p254_S1) Sum() int { return len(s.F0) + len(s.p254_N1) }
func (s *p254_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p254_Getter interface { Get() int }
type p254_Summer interface { Sum() int }
type p254_SumSetter interface {
	p254_Summer
	Set(int)
}
func p254_f0() bool {
	return strings.Contains(func() string {
	if false {
		return "a\tb"
	}
	return "true"
}(), "l")
}
func p254_g0() {

}
func p254_id_int(x int) int { return x }
func p254_id_int16(x int16) int16 { return x }
func p254_id_int32(x int32) int32 { return x }
func p254_id_int8(x int8) int8 { return x }
func p254_id_p254_N0(x p254_N0) p254_N0 { return x }
func p254_id_uint(x uint) uint { return x }
func p254_id_uint64(x uint64) uint64 { return x }
func p254_main() {
	p254_run("t0", func() {
		var v1 int64 = int64(((0 & p254_id_uint64(1)) &^ 7))
		_ = v1
		v2 := v1
		_ = v2
		var any3 any = any(int(p254_id_int(9223372036854775807)))
		_ = any3
		var iv4 p254_SumSetter = p254_SumSetter(&p254_S1{F0: make(map[string]uint64), p254_N1: p254_N1("ab cd ef")})
		_ = iv4
		ok5 := false
		_ = ok5
		var err6 error
		_ = err6
		fmt.Printf("%o\n", v2)
		v2 = (-16)
		var v7 map[int8]p254_N0
		_ = v7
		v1 >>= 7
	})
	p254_run("t1", func() {
		v8 := (p254_N0((-4994156522235404227)) / (p254_N0((-1)) % (p254_N0(9223372036854775806) ^ p254_id_p254_N0(p254_N0(1)))))
		_ = v8
		v9 := ((-7) + (-int(p254_id_int16(5))))
		_ = v9
		var v10 uint32 = 5
		_ = v10
		var v11 string = string(func() []int32 {
			if (p254_S0{F0: [3]uint{11, 5}, p254_N0: p254_N0((-7823647918131817038))} != p254_S0{F0: [3]uint{10}, p254_N0: p254_N0(0)}) {
				return []int32(nil)
			}
			return append([]int32{2147483646, 2147483646}, (-2147483647))
		}())
		_ = v11
		v12 := func() int8 {
			if (v8 > v8) {
				return func() int8 {
			if (true || false) {
				return 5
			}
			return (5 / p254_id_int8((-128)))
		}()
			}
			return ((-7) + p254_id_int8(127))
		}()
		_ = v12
		var any13 any = any((v11 + "a\tb"))
		_ = any13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		any13 = any(map[string]int16{"€": (-1), "a": (-32767), "-3": 2})
		for k16, e17 := range v11 {
			_, _ = k16, e17
			cnt19 := 0
			fn18 := func(d int) int {
				cnt19 += d
				return cnt19
			}
			a20 := fn18(1)
			a21 := fn18(-2)
			fmt.Println("closure", a20, a21, cnt19)
			fmt.Println([]string{})
			if true {
				break 
			}
			println(e17, v9)
		}
		var v22 int64 = int64(int8(v9))
		_ = v22
		defer fmt.Println("deferred arg", any13)
		defer func() {
			fmt.Println("deferred closure", any13)
		}()
		v22++
		fmt.Println(v22, v8)
		v9 = func() int {
			if (true && ok14) {
				return int(v10)
			}
			return any13.(int)
		}()
	})
	p254_run("t2", func() {
		v23 := map[string]p254_N1{"\xff\xfe": p254_N1("Go"), "-3": p254_N1("\xff\xfe")}
		_ = v23
		var v24 uint64
		_ = v24
		v25 := (true || p254_f0())
		_ = v25
		var v26 int8 = (p254_id_int8(127) >> ((1 & p254_id_uint(0)) + (0 - p254_id_uint(2))))
		_ = v26
		var any27 any = any((0 + p254_id_int(19)))
		_ = any27
		var iv28 p254_Summer = p254_Summer(p254_S0{F0: [3]uint{}})
		_ = iv28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		ch31 := make(chan string)
		go func() {
			defer close(ch31)
			for i := 0; i < 1; i++ {
				ch31 <- func() string { v, _ := any27.(string); return v }()
			}
		}()
		for x32 := range ch31 {
			fmt.Println("recv", x32)
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		n35 := 0
		for range v23 {
			n35++
		}
		fmt.Println("len", n35)
		for k33 := range v23 {
			_ = k33
		}
		v23["ab cd ef"] += (p254_N1("a\tb") + p254_N1("\u00e9t\u00e9"))
		cnt37 := 0
		fn36 := func(d int) int {
			cnt37 += d
			return cnt37
		}
		a38 := fn36(1)
		a39 := fn36(-3)
		fmt.Println("closure", a38, a39, cnt37)
	})
	p254_run("t3", func() {
		var v40 string
		_ = v40
		v41 := uint(p254_id_int16(10))
		_ = v41
		v42 := (((v41 - v41) | (-v41)) - (^p254_id_uint(3)))
		_ = v42
		var v43 uint = (v41 - func() uint {
			if !true {
				return v42
			}
			return 3676670186504467894
		}())
		_ = v43
		v44 := p254_S0{F0: [3]uint{1, v42, 7}}
		_ = v44
		var any45 any = any([1]string{v40})
		_ = any45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		defer fmt.Println("deferred arg", v40)
		defer func() {
			fmt.Println("deferred closure", v40)
		}()
		if (p254_N0(p254_id_int32(7)) <= (p254_N0(1) % p254_id_p254_N0(p254_N0((-2))))) {
			switch x48 := any45.(type) {
			case error:
				fmt.Println("is error", x48)
			case p254_S1:
				fmt.Println("is p254_S1", x48)
			case *p254_S0:
				fmt.Println("is *p254_S0", x48)
			case nil:
				fmt.Println("nil", x48)
			default:
				fmt.Printf("other %T\n", x48)
			}
		}
		v44.p254_N0, v44.p254_N0 = v44.p254_N0, v44.p254_N0
		v49 := map[int][]string{2: []string{}, 8: []string{"ab cd ef", v40, v40}, (-7): []string{}, 9223372036854775807: []string{}}
		_ = v49
		var v50 int8 = (127 - (-p254_id_int8((-2))))
		_ = v50
		cnt52 := 0
		fn51 := func(d int) int {
			cnt52 += d
			return cnt52
		}
		a53 := fn51(1)
		a54 := fn51(1)
		fmt.Println("closure", a53, a54, cnt52)
		for i55 := 0; i55 < 4; i55++ {
			println(v41)
			cnt57 := 0
			fn56 := func(d int) int {
				cnt57 += d
				return cnt57
			}
			a58 := fn56(1)
			a59 := fn56(2)
			fmt.Println("closure", a58, a59, cnt57)
			cnt61 := 0
			fn60 := func(d int) int {
				cnt61 += d
				return cnt61
			}
			a62 := fn60(1)
			a63 := fn60(1)
			fmt.Println("closure", a62, a63, cnt61)
		}
		p254_g0()
	})
}

// seed 255
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p255_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p255_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p255_N0 uint8
func (n p255_N0) Get() int { return int(n) * 1 }
func (n *p255_N0) Inc(d int) { *n += p255_N0(d) }
func (n p255_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p255_Err struct { Code int; Msg string }
func (e p255_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p255_S0 struct {
	F0 [3]uint64
	F1 []int
	F2 int16
	p255_N0
}
func (s p255_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p255_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p255_S1 struct {
	F0 map[string]string
	F1 p255_N0
	p255_N0
}
func (s p255_S1) Sum() int { return len(s.F0) + int(s.F1) + int(s.p255_N0) }
func (s *p255_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p255_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p255_S2 struct {
	F0 uint8
	F1 p255_S1
	F2 int16
}
func (s p255_S2) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p255_S2) Set(v int) { s.F0 = uint8(v) }
type p255_Getter interface { Get() int }
type p255_Summer interface { Sum() int }
type p255_SumSetter interface {
	p255_Summer
	Set(int)
}
func p255_f0(a0 float64, a1 uint8) uint64 {
	return 2
}
func p255_g0() {
	var v1 p255_N0 = (p255_id_p255_N0(p255_N0(100)) << 1)
	_ = v1
	me2 := p255_N0.Get
	fmt.Println("method expr", me2(v1))
}
func p255_id_float32(x float32) float32 { return x }
func p255_id_float64(x float64) float64 { return x }
func p255_id_int(x int) int { return x }
func p255_id_int16(x int16) int16 { return x }
func p255_id_int64(x int64) int64 { return x }
func p255_id_int8(x int8) int8 { return x }
func p255_id_p255_N0(x p255_N0) p255_N0 { return x }
func p255_id_uint(x uint) uint { return x }
func p255_id_uint64(x uint64) uint64 { return x }
func p255_main() {
	p255_run("t0", func() {
		v3 := func() p255_S2 {
			if strings.HasPrefix(string([]int32{2147483647, (-9), (-2), (-2)}), "a") {
				return p255_S2{F0: 100, F1: p255_S1{F0: map[string]string{"12": "", "héllo": "hello"}, F1: p255_N0(1), p255_N0: p255_N0(0)}, F2: 10}
			}
			return p255_S2{F1: p255_S1{F0: make(map[string]string), F1: p255_N0(0)}}
		}()
		_ = v3
		v4 := v3
		_ = v4
		var any5 any = any([3]bool{true, true, true})
		_ = any5
		var iv6 p255_Summer = p255_Summer(p255_S1{F0: map[string]string{"ab cd ef": "Go", "\u00e9t\u00e9": "\u00e9t\u00e9", "\xff\xfe": "\u00e9t\u00e9", "-3": "a"}, F1: p255_N0(0), p255_N0: p255_N0(166)})
		_ = iv6
		ok7 := false
		_ = ok7
		var err8 error
		_ = err8
		fmt.Println(ok7, ok7, iv6)
		v3.F2 = func() int16 { v, _ := any5.(int16); return v }()
		ch9 := make(chan string)
		go func() {
			defer close(ch9)
			for i := 0; i < 2; i++ {
				ch9 <- "€"
			}
		}()
		for x10 := range ch9 {
			fmt.Println("recv", x10)
		}
		p255_g0()
		switch x11 := err8.(type) {
		case error:
			fmt.Println("is error", x11)
		default:
			fmt.Printf("other %T\n", x11)
		}
		v3 = p255_S2{}
	})
	p255_run("t1", func() {
		v12 := (p255_N0(1) &^ (p255_N0(p255_id_int16((-2))) - (p255_N0(100) - p255_id_p255_N0(p255_N0(0)))))
		_ = v12
		var v13 int8
		_ = v13
		var any14 any = any((7 % p255_id_int64((-1))))
		_ = any14
		var iv15 p255_SumSetter = p255_SumSetter(nil)
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		switch x18 := any14.(type) {
		case p255_Getter:
			fmt.Println("is p255_Getter")
			_ = x18
		case p255_S1:
			fmt.Println("is p255_S1", x18)
		case nil:
			fmt.Println("nil", x18)
		default:
			fmt.Printf("other %T\n", x18)
		}
		iv15 = iv15
		err17 = error(p255_Err{Code: 7, Msg: "\u00e9t\u00e9"})
		switch x19 := err17.(type) {
		case p255_SumSetter:
			fmt.Println("is p255_SumSetter", x19)
		case p255_Err:
			fmt.Println("is p255_Err", x19)
		case nil:
			fmt.Println("nil", x19)
		default:
			fmt.Printf("other %T\n", x19)
		}
		switch x20 := any14.(type) {
		case p255_SumSetter:
			fmt.Println("is p255_SumSetter", x20)
		default:
			fmt.Printf("other %T\n", x20)
		}
		err17 = error(p255_Err{Code: (-9223372036854775808)})
	})
	p255_run("t2", func() {
		v21 := ((0 & p255_id_uint64(5)) ^ (0 % p255_id_uint64(18446744073709551615)))
		_ = v21
		var v22 uint32
		_ = v22
		var any23 any = any(int16(32766))
		_ = any23
		var iv24 p255_Summer = p255_Summer(p255_S0{p255_N0: p255_N0(7)})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		for i27 := 0; i27 < 1; i27++ {
			any23 = any(p255_N0(0))
			v28 := fmt.Sprintf("%v|%+v", map[int8]float64(nil), map[int8]float64(nil))
			_ = v28
			cnt30 := 0
			fn29 := func(d int) int {
				cnt30 += d
				return cnt30
			}
			a31 := fn29(1)
			a32 := fn29(3)
			fmt.Println("closure", a31, a32, cnt30)
		}
		err26, err26 = err26, err26
		if (any23 == any(int32(1))) {
			ok25 = func() bool {
				if (126 != p255_id_int8(5)) {
					return !ok25
				}
				return strings.Contains("", "l")
			}()
			var v33 map[bool]uint32
			_ = v33
			cnt35 := 0
			fn34 := func(d int) int {
				cnt35 += d
				return cnt35
			}
			a36 := fn34(1)
			a37 := fn34(2)
			fmt.Println("closure", a36, a37, cnt35)
		} else {
			var v38 uint
			_ = v38
			var v39 p255_Summer
			_ = v39
		}
		var v40 [4][]int = [4][]int{make([]int, 2, 4)}
		_ = v40
		any23 = any([3]uint16{100})
		var v41 map[string]string = map[string]string{"a": "x\x00y", "true": "true"}
		_ = v41
		if (func() bool { v, _ := any23.(bool); return v }() || true) {
			switch func() int8 { v, _ := any23.(int8); return v }() {
			case 126:
				v21 = (10462104103361337549 + (^p255_id_uint64(100)))
				fmt.Println("case", "")
			default:
				fmt.Println("default")
			}
		}
		switch x42 := iv24.(type) {
		case error:
			fmt.Println("is error", x42)
		case p255_S2:
			fmt.Println("is p255_S2", x42)
		case nil:
			fmt.Println("nil", x42)
		default:
			fmt.Printf("other %T\n", x42)
		}
	})
	p255_run("t3", func() {
		var v43 [4]int = [4]int{1, (-7)}
		_ = v43
		v44 := [2]p255_S2{}
		_ = v44
		v45 := map[int8][]uint8{}
		_ = v45
		var v46 float64 = float64(7.0)
		_ = v46
		v47 := func() uint {
			if (v45 == nil) {
				return 5
			}
			return uint(func() (r rune) {
			for _, c := range "日本語" {
				r += c
			}
			return
		}())
		}()
		_ = v47
		var any48 any = any(strings.Count("ab cd ef", "a"))
		_ = any48
		var iv49 p255_Summer = p255_Summer(v44[p255_id_int(0)])
		_ = iv49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		if true {
			panic(fmt.Errorf("wrapped: %w", p255_Err{1, "x"}))
		}
		delete(v45, 3)
		cnt53 := 0
		fn52 := func(d int) int {
			cnt53 += d
			return cnt53
		}
		a54 := fn52(1)
		a55 := fn52(-1)
		fmt.Println("closure", a54, a55, cnt53)
		fmt.Printf("%T %T %+v\n", err51, ok50, ok50)
		fmt.Println(ok50, err51, v44)
		switch func() int8 {
			if (ok50 || ok50) {
				return 5
			}
			return int8(v47)
		}() {
		case 10, (-127):
			fmt.Println("case", "")
		case (-2):
			fmt.Println("case", "")
		case 126:
			if true {
			}
			fmt.Println(v43, v45)
			fmt.Println("case", "12")
		}
		cnt57 := 0
		fn56 := func(d int) int {
			cnt57 += d
			return cnt57
		}
		a58 := fn56(1)
		a59 := fn56(0)
		fmt.Println("closure", a58, a59, cnt57)
		var wg61 sync.WaitGroup
		var mu62 sync.Mutex
		acc63 := 0
		for i := 0; i < 4; i++ {
			wg61.Add(1)
			go func(k int) {
				defer wg61.Done()
				mu62.Lock()
				acc63 += k * k
				mu62.Unlock()
			}(i)
		}
		wg61.Wait()
		fmt.Println("acc", acc63)
		res64 := make(chan string, 1)
		go func() { res64 <- strconv.Itoa(1) }()
		select {
		case v := <-res64:
			fmt.Println("select", v)
		}
	})
	p255_run("t4", func() {
		v65 := func() float64 {
			if false {
				return (float64(p255_id_float32(0.0)) - (float64(1e-7) + p255_id_float64(float64(3.0))))
			}
			return ((-p255_id_float64(float64(-0.5))) + (float64(7.0) - p255_id_float64(float64(-0.5))))
		}()
		_ = v65
		v66 := (0 | ((1 / p255_id_uint(10)) | (5 - p255_id_uint(0))))
		_ = v66
		var any67 any = any((-p255_id_int(2)))
		_ = any67
		var iv68 p255_SumSetter = p255_SumSetter(&p255_S2{F1: p255_S1{F1: p255_N0(98), p255_N0: p255_N0(19)}})
		_ = iv68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		switch x71 := err70.(type) {
		case p255_Summer:
			fmt.Println("is p255_Summer", x71)
		case p255_SumSetter:
			fmt.Println("is p255_SumSetter", x71)
		case p255_Err:
			fmt.Println("is p255_Err", x71)
		case error:
			fmt.Println("is error", x71)
		default:
			fmt.Printf("other %T\n", x71)
		}
		fmt.Printf("%+v %T %v\n", v65, any67, err70)
		err70, err70 = err70, err70
		for i72 := 0; i72 < 1; i72++ {
			v66 = (p255_id_uint(3) << any67.(uint32))
			ok69 = (iv68 == nil)
			fmt.Println(iv68, any67, any67)
		}
		iv68.Set(iv68.Sum())
		fmt.Println("sum", iv68.Sum())
	})
}

// seed 256
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p256_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p256_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p256_N0 uint8
func (n p256_N0) Get() int { return int(n) * 7 }
func (n *p256_N0) Inc(d int) { *n += p256_N0(d) }
func (n p256_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p256_N1 uint8
func (n p256_N1) Get() int { return int(n) * 7 }
func (n *p256_N1) Inc(d int) { *n += p256_N1(d) }
func (n p256_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p256_Err struct { Code int; Msg string }
func (e p256_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p256_S0 struct {
	F0 [2]uint
	F1 string
	p256_N1
}
func (s p256_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.p256_N1) }
func (s *p256_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p256_S1 struct {
	F0 uint
	F1 [1]int
	F2 bool
}
func (s p256_S1) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p256_S1) Set(v int) { s.F0 = uint(v) }
func (s p256_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p256_Getter interface { Get() int }
type p256_Summer interface { Sum() int }
type p256_SumSetter interface {
	p256_Summer
	Set(int)
}
func p256_f0() []int64 {
	v1 := func() int {
		if strings.HasPrefix((`raw\n` + "\xff\xfe"), "a") {
			return len(map[string]int(nil))
		}
		return func() int {
		if ("x\x00y" != p256_id_string("x\x00y")) {
			return len(map[string]int{"a": 100, "": 7, "héllo": 0})
		}
		return 5
	}()
	}()
	_ = v1
	var v2 p256_S1 = p256_S1{F0: 0, F1: [1]int{v1}, F2: true}
	_ = v2
	v3 := fmt.Sprintf("%T", func() int {
		if (15990829583822150338 == p256_id_uint64(0)) {
			return (v1 % v1)
		}
		return 9223372036854775807
	}())
	_ = v3
	return []int64{9223372036854775806}
}
func p256_f1(a0 p256_S0) float32 {
	var v4 map[int][4]uint64 = func() map[int][4]uint64 {
		if strings.Contains(strconv.Itoa((-2)), "l") {
			return map[int][4]uint64{}
		}
		return map[int][4]uint64{9223372036854775807: [4]uint64{}, 10: [4]uint64{10, 0, 0, 1}}
	}()
	_ = v4
	return -0.5
}
func p256_g0(a0 int32) (string, error) {
	a0 += 2
	defer fmt.Println("deferred arg", a0)
	defer func() {
		fmt.Println("deferred closure", a0)
	}()
	v5 := p256_SumSetter(&p256_S0{F0: [2]uint{0}, p256_N1: p256_N1(254)})
	_ = v5
	if false {
		return "", p256_Err{7, "bad"}
	}
	return func() string {
	if (p256_N0(1) > p256_id_p256_N0(p256_N0(254))) {
		return "-3"
	}
	return fmt.Sprintf("%v|%+v", uint8(1), uint8(1))
}(), nil
}
func p256_g1(a0 p256_Summer, a1 string, a2 int64) (map[string]int32, error) {
	a0, a0 = a0, a0
	if (p256_N0(255) >= p256_id_p256_N0(p256_N0(0))) {
		return map[string]int32(nil), p256_Err{1, "bad"}
	}
	return func() map[string]int32 {
	if (p256_S0{F0: [2]uint{}, p256_N1: p256_N1(5)} != p256_S0{F0: [2]uint{}, F1: "a\tb", p256_N1: p256_N1(5)}) {
		return map[string]int32(nil)
	}
	return map[string]int32{"": (-2147483648), "hello": (-9)}
}(), nil
}
func p256_id_int64(x int64) int64 { return x }
func p256_id_int8(x int8) int8 { return x }
func p256_id_p256_N0(x p256_N0) p256_N0 { return x }
func p256_id_string(x string) string { return x }
func p256_id_uint(x uint) uint { return x }
func p256_id_uint64(x uint64) uint64 { return x }
func p256_main() {
	p256_run("t0", func() {
		var v6 uint16 = 7
		_ = v6
		var v7 int32 = (-2147483647)
		_ = v7
		var v8 p256_N0 = (func() p256_N0 {
			if strings.Contains("a\tb", "l") {
				return (p256_N0(10) * p256_id_p256_N0(p256_N0(100)))
			}
			return p256_N0(p256_id_int8(3))
		}() % p256_N0(1))
		_ = v8
		var any9 any = any(float64(float64(-2.25)))
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		any9 = func() any {
			if any9.(bool) {
				return any(int64(10))
			}
			return any(v7)
		}()
		err11 = error(p256_Err{Code: (-2), Msg: "x\x00y"})
		fmt.Printf("%-4d| %5d\n", v7, v8)
		err11 = error(p256_Err{})
		var v12 p256_N1 = ((p256_N1(255) + any9.(p256_N1)) << 9)
		_ = v12
		switch x13 := err11.(type) {
		case p256_SumSetter:
			fmt.Println("is p256_SumSetter", x13)
		case p256_Summer:
			fmt.Println("is p256_Summer", x13)
		case nil:
			fmt.Println("nil", x13)
		default:
			fmt.Printf("other %T\n", x13)
		}
		if (v12 < p256_N1(5)) {
			panic(p256_Err{6, "日本語"})
		}
		fmt.Printf("%T\n", v12)
		var v14 int8 = 2
		_ = v14
		switch x15 := err11.(type) {
		case error:
			fmt.Println("is error", x15)
		case p256_Getter:
			fmt.Println("is p256_Getter")
			_ = x15
		default:
			fmt.Printf("other %T\n", x15)
		}
	})
	p256_run("t1", func() {
		var v16 []int = []int{100, 10, (-1)}
		_ = v16
		v17 := string(rune((int32(p256_id_int64(10)) / func() (r rune) {
			for _, c := range "12" {
				r += c
			}
			return
		}())))
		_ = v17
		var v18 string = "日本語"
		_ = v18
		var any19 any = any([4]uint{18446744073709551614})
		_ = any19
		var iv20 p256_Summer = p256_Summer(&p256_S0{F0: [2]uint{18446744073709551615, 0}, F1: "x\x00y"})
		_ = iv20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		v23 := map[int8]int8{1: 1, (-127): (-127)}
		_ = v23
		fmt.Printf("%v\n", v23)
		fmt.Println(((p256_S0{F0: [2]uint{10}, p256_N1: p256_N1(7)} != p256_S0{F1: "€", p256_N1: p256_N1(0)}) || func() bool { v, _ := any19.(bool); return v }()))
		if false {
			if !false {
			}
			delete(v23, 2)
			L24:
			for i25 := 0; i25 < 3; i25++ {
				v26 := (100 & p256_id_uint(8917243574394643863))
				_ = v26
				_, _ = p256_g0((-2))
				dst27 := make([]int, 3)
				fmt.Println("copied", copy(dst27, v16))
				_ = dst27
				if true {
					continue L24
				}
			}
		} else {
			for k28, e29 := range v17 {
				_, _ = k28, e29
				if any19.(bool) {
					panic(errors.New(""))
				}
				v23[10] = 5
				v23[(-123)] += (-2)
			}
		}
		fmt.Println(func() p256_N0 {
			if (v18 <= v18) {
				return (p256_N0(10) & p256_id_p256_N0(p256_N0(3)))
			}
			return (p256_id_p256_N0(p256_N0(5)) << 3)
		}())
	})
	p256_run("t2", func() {
		v30 := [3]p256_N1{p256_N1(0)}
		_ = v30
		var v31 p256_N1 = p256_N1(100)
		_ = v31
		var any32 any = any(v31.Get())
		_ = any32
		var iv33 p256_Getter = p256_Getter(func() *p256_N0 { v := p256_N0(0); return &v }())
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		var v36 int16 = 1
		_ = v36
		fmt.Println(err35, v31)
		v36 -= any32.(int16)
		for c37 := 1; ; c37-- {
			if c37 <= 0 {
				break
			}
			v38 := p256_Getter(p256_N0(2))
			_ = v38
			if (p256_S1{F0: 0, F2: true} != p256_S1{}) {
				break 
			}
			switch x39 := any32.(type) {
			case []int:
				fmt.Println("is []int", x39)
			case p256_Err:
				fmt.Println("is p256_Err", x39)
			case *p256_S0:
				fmt.Println("is *p256_S0", x39)
			case p256_S1:
				fmt.Println("is p256_S1", x39)
			default:
				fmt.Printf("other %T\n", x39)
			}
			switch x40 := any32.(type) {
			case p256_Err:
				fmt.Println("is p256_Err", x40)
			case p256_N1:
				fmt.Println("is p256_N1", x40)
			default:
				fmt.Printf("other %T\n", x40)
			}
		}
		iv33 = p256_Getter(p256_N0(10))
		switch x41 := err35.(type) {
		case error:
			fmt.Println("is error", x41)
		case p256_Err:
			fmt.Println("is p256_Err", x41)
		case p256_Getter:
			fmt.Println("is p256_Getter")
			_ = x41
		case nil:
			fmt.Println("nil", x41)
		default:
			fmt.Printf("other %T\n", x41)
		}
		cnt43 := 0
		fn42 := func(d int) int {
			cnt43 += d
			return cnt43
		}
		a44 := fn42(1)
		a45 := fn42(-2)
		fmt.Println("closure", a44, a45, cnt43)
	})
}

// seed 257
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p257_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p257_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p257_N0 string
func (n p257_N0) Get() int { return len(n) * 2 }
func (n *p257_N0) Inc(d int) { *n += p257_N0(fmt.Sprint(d)) }
func (n p257_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p257_N1 uint8
func (n p257_N1) Get() int { return int(n) * 9 }
func (n *p257_N1) Inc(d int) { *n += p257_N1(d) }
func (n p257_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p257_Err struct { Code int; Msg string }
func (e p257_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p257_S0 struct {
	F0 int
	F1 map[uint16]int64
	F2 map[string]float64
}
func (s p257_S0) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p257_S0) Set(v int) { s.F0 = int(v) }
type p257_S1 struct {
	F0 map[int]uint
	p257_N1
}
func (s p257_S1) Sum() int { return len(s.F0) + int(s.p257_N1) }
func (s *p257_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p257_S2 struct {
	F0 uint
}
func (s p257_S2) Sum() int { return int(s.F0) }
func (s *p257_S2) Set(v int) { s.F0 = uint(v) }
type p257_S3 struct {
	F0 uint16
	F1 float32
	p257_N0
}
func (s p257_S3) Sum() int { return int(s.F0) + len(s.p257_N0) }
func (s *p257_S3) Set(v int) { s.F0 = uint16(v) }
type p257_Getter interface { Get() int }
type p257_Summer interface { Sum() int }
type p257_SumSetter interface {
	p257_Summer
	Set(int)
}
func p257_f0(a0 []uint32) uint {
	var v1 p257_S1 = p257_S1{F0: map[int]uint{1: 0, 100: 2, 2: 3416705068998247796}, p257_N1: p257_N1(2)}
	_ = v1
	var v2 []map[string]uint32 = []map[string]uint32{map[string]uint32{"x\x00y": 100}, make(map[string]uint32), map[string]uint32{"12": 5, "a": 1}}
	_ = v2
	return ((9 + uint(p257_id_uint64(7))) << 5)
}
func p257_f1() string {
	return string(rune(((10 % p257_id_int32((-157185431))) + 2)))
}
func p257_g0() (p257_N0, error) {
	fmt.Println(uint16(2))
	if strings.Contains(`raw\n`, "l") {
		return p257_N0(""), p257_Err{6, "bad"}
	}
	return p257_N0(("Go" + "")), nil
}
func p257_id_int16(x int16) int16 { return x }
func p257_id_int32(x int32) int32 { return x }
func p257_id_int64(x int64) int64 { return x }
func p257_id_int8(x int8) int8 { return x }
func p257_id_uint(x uint) uint { return x }
func p257_id_uint16(x uint16) uint16 { return x }
func p257_id_uint64(x uint64) uint64 { return x }
func p257_main() {
	p257_run("t0", func() {
		var v3 p257_N0
		_ = v3
		v4 := p257_S2{F0: 7}
		_ = v4
		v5 := ((5 + p257_id_uint16(0)) | (uint16(p257_id_uint(5)) % (48909 | p257_id_uint16(10))))
		_ = v5
		var v6 string
		_ = v6
		var any7 any = any([2]string{v6})
		_ = any7
		var iv8 p257_Getter = p257_Getter(nil)
		_ = iv8
		ok9 := false
		_ = ok9
		var err10 error
		_ = err10
		switch int8(((-127) ^ p257_id_int8(3))) {
		case 111, 27:
			if (any7 == any(int32((-2147483648)))) {
				any7 = any([1]float64{float64(0.1)})
				err10 = err10
			}
			for i11 := 0; i11 < 1; i11++ {
				cnt13 := 0
				fn12 := func(d int) int {
					cnt13 += d
					return cnt13
				}
				a14 := fn12(1)
				a15 := fn12(-1)
				fmt.Println("closure", a14, a15, cnt13)
			}
			fmt.Println("case", "-3")
		case 0:
			fmt.Println("case", "héllo")
		case 2:
			if (v3 < v3) {
				panic(p257_Err{3, "€"})
			}
			L16:
			for c17 := 3; ; c17-- {
				if c17 <= 0 {
					break
				}
				fmt.Printf("%#v %o\n", v4, v5)
				var v18 uint32
				_ = v18
				iv8 = p257_Getter(p257_N0(v6))
				if false {
					continue L16
				}
			}
			fmt.Println("case", `raw\n`)
			fallthrough
		default:
			fmt.Println("default")
		}
		fmt.Print(any7, "\n")
		switch x19 := err10.(type) {
		case p257_Err:
			fmt.Println("is p257_Err", x19)
		case p257_Summer:
			fmt.Println("is p257_Summer", x19)
		default:
			fmt.Printf("other %T\n", x19)
		}
		fmt.Printf("%T\n", v4)
		v5 = func() uint16 {
			if (any7 == any7) {
				return (65534 & v5)
			}
			return (v5 | v5)
		}()
		var v20 int16 = (((32766 % p257_id_int16(2)) & 32766) - 0)
		_ = v20
		v20 -= v20
	})
	p257_run("t1", func() {
		v21 := make(map[int8][4]bool)
		_ = v21
		var v22 p257_N1
		_ = v22
		var v23 [2]int16 = [2]int16{32767, (-32768)}
		_ = v23
		v24 := map[uint16]p257_S1(nil)
		_ = v24
		var v25 int32 = int32((-p257_id_uint64(3)))
		_ = v25
		var any26 any = any(string(("a" + "ab cd ef")))
		_ = any26
		var iv27 p257_Getter = p257_Getter(p257_S3{})
		_ = iv27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		v30, ok31 := iv27.(p257_Summer)
		fmt.Println("assert", ok31)
		fmt.Println(v30)
		_ = v30
		fmt.Println(float64(float64(1e10)))
		v25 = int32((1 - p257_id_int8(7)))
	})
	p257_run("t2", func() {
		var v32 p257_N1 = func() p257_N1 {
			if strings.Contains(("true" + "a\tb"), "l") {
				return p257_N1(1)
			}
			return p257_N1(2)
		}()
		_ = v32
		var v33 map[string][1]string = map[string][1]string{"12": [1]string{"true"}, "\xff\xfe": [1]string{"Go"}}
		_ = v33
		v34 := map[string]uint16{"a": 5, "\xff\xfe": 10}
		_ = v34
		v35 := p257_S0{F0: 7, F1: map[uint16]int64{2: 100, 12: 9223372036854775806}, F2: map[string]float64{"x\x00y": float64(-0.5), "héllo": 0.1, "": float64(0.1)}}
		_ = v35
		var v36 int16
		_ = v36
		var any37 any = any((100 + p257_id_int64(10)))
		_ = any37
		ok38 := false
		_ = ok38
		var err39 error
		_ = err39
		v40, err41 := p257_g0()
		if err41 != nil {
			fmt.Println("error:", err41)
		}
		_ = v40
		delete(v33, "ab cd ef")
		switch (3 - (7 % p257_id_int8(10))) {
		case 0:
			if (any37 == any(make([]uint32, 2, 2))) {
				if false {
					panic(fmt.Errorf("wrapped: %w", p257_Err{1, "x"}))
				}
				v42 := []int{(-1), 100, 100, 9223372036854775807}
				_ = v42
			} else {
			}
			v35 = v35
			fmt.Println("case", "x\x00y")
			fallthrough
		case (-31):
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			fmt.Println(any37.(uint16))
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
	})
}

// seed 258
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p258_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p258_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p258_N0 int32
func (n p258_N0) Get() int { return int(n) * 9 }
func (n *p258_N0) Inc(d int) { *n += p258_N0(d) }
func (n p258_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p258_Err struct { Code int; Msg string }
func (e p258_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p258_S0 struct {
	F0 uint16
}
func (s p258_S0) Sum() int { return int(s.F0) }
func (s *p258_S0) Set(v int) { s.F0 = uint16(v) }
func (s p258_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p258_S1 struct {
	F0 uint64
	F1 [2]uint8
}
func (s p258_S1) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p258_S1) Set(v int) { s.F0 = uint64(v) }
type p258_S2 struct {
	F0 uint
	p258_S0
}
func (s p258_S2) Sum() int { return int(s.F0) }
func (s *p258_S2) Set(v int) { s.F0 = uint(v) }
type p258_Getter interface { Get() int }
type p258_Summer interface { Sum() int }
type p258_SumSetter interface {
	p258_Summer
	Set(int)
}
func p258_f0(a0 uint64, a1 string) int {
	var v1 p258_N0 = p258_N0((-7))
	_ = v1
	var v2 int = ((int(p258_id_int8((-128))) / ((-9223372036854775807) * p258_id_int(5))) &^ (^p258_id_int(2)))
	_ = v2
	var v3 p258_S2
	_ = v3
	return (-v2)
}
func p258_g0(a0 [2]string) (float32, error) {
	if true {
		return float32(0), p258_Err{8, "bad"}
	}
	return 1.5, nil
}
func p258_g1(a0 int, a1 [3]int64, a2 [2]int64) (map[string]float32, error) {
	v4 := append(make([]int8, 2, 3), func() int8 {
		if (p258_S2{F0: 100} == p258_S2{F0: 0}) {
			return ((-7) & p258_id_int8(100))
		}
		return (+p258_id_int8(100))
	}())
	_ = v4
	if (p258_S1{F0: 7, F1: [2]uint8{100}} != p258_S1{F0: 18446744073709551615, F1: [2]uint8{}}) {
		a2, a2 = a2, a2
		a1 = a1
	}
	fmt.Print(a2, "\n")
	if (false && false) {
		return map[string]float32(nil), p258_Err{8, "bad"}
	}
	return map[string]float32{"€": float32(7.0), "hello": -0.5}, nil
}
func p258_g2(a0 int64, a1 []int32, a2 map[bool]float32) {
	v5 := ((7 / (1 ^ p258_id_int16(7))) + ((7 & p258_id_int16((-1))) + (-28791)))
	_ = v5
	a0 ^= ((a0 ^ (-1)) >> strings.Count("a", "é"))
	var v6 map[int8]map[bool]int8
	_ = v6
}
func p258_id_float64(x float64) float64 { return x }
func p258_id_int(x int) int { return x }
func p258_id_int16(x int16) int16 { return x }
func p258_id_int8(x int8) int8 { return x }
func p258_id_p258_N0(x p258_N0) p258_N0 { return x }
func p258_id_uint64(x uint64) uint64 { return x }
func p258_main() {
	p258_run("t0", func() {
		var v7 float64 = float64(7.0)
		_ = v7
		var v8 string = string([]int32{3}[2:4])
		_ = v8
		var any9 any = any(uint16(100))
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		v7 = ((1.5 / v7) + any9.(float64))
		if func() bool { v, _ := any9.(bool); return v }() {
			panic("12")
		}
		any9 = any(any9.(p258_S1))
		switch strings.Count("\xff\xfe", "l") {
		case (-7), 100:
			fmt.Println(any9, v7)
			L12:
			for k13, e14 := range v8 {
				_, _ = k13, e14
				any9 = func() any { v, _ := any9.(any); return v }()
				if false {
					continue L12
				}
			}
			fmt.Println("case", "a")
		case 4798298224651550733, 7:
			v7 = (-v7)
			v15 := func() int { v, _ := any9.(int); return v }()
			_ = v15
			fmt.Println("case", "12")
		default:
			fmt.Println("default")
		}
	})
	p258_run("t1", func() {
		v16 := [2]p258_N0{p258_N0(2147483646), p258_N0((-2147483648))}
		_ = v16
		var v17 [3]uint = [3]uint{0}
		_ = v17
		v18 := func() map[string]map[uint16]uint {
			if (p258_S0{F0: 2} != p258_S0{}) {
				return map[string]map[uint16]uint{"-3": map[uint16]uint{}, "hello": map[uint16]uint{5: 18446744073709551615, 41372: 0}, "€": map[uint16]uint(nil)}
			}
			return map[string]map[uint16]uint{"hello": map[uint16]uint(nil)}
		}()
		_ = v18
		var any19 any = any(map[uint16]string(nil))
		_ = any19
		var iv20 p258_Summer = p258_Summer(func() p258_S2 { v, _ := any19.(p258_S2); return v }())
		_ = iv20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		var v23 p258_S2 = p258_S2{F0: 0, p258_S0: p258_S0{}}
		_ = v23
		v24 := [3]bool{}
		_ = v24
		v25, err26 := p258_g0([2]string{"hello"})
		if err26 != nil {
			fmt.Println("error:", err26)
		}
		_ = v25
		v27 := any19.(uint16)
		_ = v27
		v18 = v18
		v17 = [3]uint{1}
		fmt.Printf("%v %T\n", v16, v18)
		if ok21 {
			L28:
			for i29 := 0; i29 < 2; i29++ {
				_, _ = p258_g1(p258_f0((1 * p258_id_uint64(5)), fmt.Sprintf("%v|%+v", int64(2), int64(2))), [3]int64{4556483312337942433, (-1), 1}, [2]int64{})
				v18 = map[string]map[uint16]uint{}
				v23.Set(p258_f0(0, "hello"))
				if true {
					continue L28
				}
			}
		} else {
			var v30 bool
			_ = v30
		}
		fmt.Println(map[string]float32{"-3": 3.0})
		keys31 := make([]string, 0, len(v18))
		for k := range v18 {
			keys31 = append(keys31, k)
		}
		sort.Strings(keys31)
		for _, k := range keys31 {
			fmt.Println(k, v18[k])
		}
	})
	p258_run("t2", func() {
		v32 := func() uint16 {
			if false {
				return (0 - uint16(p258_id_int16((-32767))))
			}
			return uint16((10 & p258_id_uint64(0)))
		}()
		_ = v32
		var v33 map[int][]int
		_ = v33
		v34 := ((-1) / p258_id_int8(30))
		_ = v34
		v35 := ((5 - p258_id_int((-7))) & p258_f0(10, ("-3" + "x\x00y")))
		_ = v35
		var any36 any = any((^p258_id_p258_N0(p258_N0(100))))
		_ = any36
		var iv37 p258_SumSetter = p258_SumSetter(&p258_S1{})
		_ = iv37
		ok38 := false
		_ = ok38
		var err39 error
		_ = err39
		if (float64(1e-7) > p258_id_float64(float64(123.456))) {
			panic("12")
		}
		cnt41 := 0
		fn40 := func(d int) int {
			cnt41 += d
			return cnt41
		}
		a42 := fn40(1)
		a43 := fn40(3)
		fmt.Println("closure", a42, a43, cnt41)
		iv37 = any36.(p258_SumSetter)
		if any36.(bool) {
			panic(1)
		}
		switch x44 := iv37.(type) {
		case p258_SumSetter:
			fmt.Println("is p258_SumSetter", x44)
		default:
			fmt.Printf("other %T\n", x44)
		}
	})
}

// seed 259
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p259_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p259_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p259_N0 int64
func (n p259_N0) Get() int { return int(n) * 2 }
func (n *p259_N0) Inc(d int) { *n += p259_N0(d) }
func (n p259_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p259_Err struct { Code int; Msg string }
func (e p259_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p259_S0 struct {
	F0 uint16
	F1 [1]int16
	F2 map[bool]int64
	p259_N0
}
func (s p259_S0) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p259_S0) Set(v int) { s.F0 = uint16(v) }
type p259_S1 struct {
	F0 p259_S0
	F1 uint8
	F2 float64
	p259_N0
}
func (s p259_S1) Sum() int { return int(s.F1) }
func (s *p259_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p259_S2 struct {
	F0 float32
	F1 uint8
	p259_S0
}
func (s p259_S2) Sum() int { return int(s.F1) }
func (s *p259_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p259_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p259_Getter interface { Get() int }
type p259_Summer interface { Sum() int }
type p259_SumSetter interface {
	p259_Summer
	Set(int)
}
func p259_f0(a0 uint8, a1 [1]int8) float32 {
	var v1 p259_S2 = p259_S2{F1: 0, p259_S0: p259_S0{F0: 1, F1: [1]int16{}, p259_N0: p259_N0((-2))}}
	_ = v1
	return func() float32 {
	if (strings.Contains("-3", "l") && (5 != p259_id_int(9223372036854775807))) {
		return (v1.F0 - (float32(0.0) + p259_id_float32(float32(1e-7))))
	}
	return (v1.F0 - (123.456 + p259_id_float32(7.0)))
}()
}
func p259_g0(a0 string, a1 uint16, a2 p259_S1) (any, error) {
	for c2 := 0; ; c2-- {
		if c2 <= 0 {
			break
		}
		a2.F2 = func() float64 {
			if true {
				return (float64(1e10) - p259_id_float64(float64(1e10)))
			}
			return float64(p259_id_float64(7.0))
		}()
		if func() bool {
			if false {
				return (true || true)
			}
			return strings.Contains(a0, "l")
		}() {
			mv3 := a2.Sum
			fmt.Println("method value", mv3())
			mv4 := a2.Sum
			fmt.Println("method value", mv4())
		} else {
			a2.Set((c2 + 100))
			fmt.Printf("%#v %v\n", a2, c2)
		}
		a2.F1 = 10
		a2.F0 = p259_S0{F1: [1]int16{32767}, F2: make(map[bool]int64), p259_N0: p259_N0(0)}
	}
	cnt6 := 0
	fn5 := func(d int) int {
		cnt6 += d
		return cnt6
	}
	a7 := fn5(1)
	a8 := fn5(1)
	fmt.Println("closure", a7, a8, cnt6)
	fmt.Printf("%5d\n", a1)
	for c9 := 2; ; c9-- {
		if c9 <= 0 {
			break
		}
		a1 <<= 6
		a2.Set(a2.Sum())
	}
	if (false && true) {
		return nil, p259_Err{4, "bad"}
	}
	return any(a2.Sum()), nil
}
func p259_g1() {

}
func p259_g2(a0 int32) (int8, error) {
	a0 = (+p259_id_int32(7))
	var v10 [2]uint8
	_ = v10
	v11, err12 := p259_g0(fmt.Sprintf("%v|%+v", (10 &^ p259_id_int(15)), (10 &^ p259_id_int(15))), func() uint16 {
		if false {
			return 0
		}
		return 7
	}(), p259_S1{})
	if err12 != nil {
		fmt.Println("error:", err12)
	}
	_ = v11
	switch "Go" {
	case "x\x00y", "-3":
		a0 = ((a0 & a0) % v11.(int32))
		fmt.Println("case", "Go")
	case "":
		switch string([]uint8{0, 10}[0:3]) {
		case "hello", "日本語":
			fmt.Println("case", "hello")
		}
		fmt.Println("case", `raw\n`)
	default:
		fmt.Println("default")
	}
	if strings.HasPrefix("true", "a") {
		return int8(0), p259_Err{7, "bad"}
	}
	return 2, nil
}
func p259_id_float32(x float32) float32 { return x }
func p259_id_float64(x float64) float64 { return x }
func p259_id_int(x int) int { return x }
func p259_id_int32(x int32) int32 { return x }
func p259_id_int8(x int8) int8 { return x }
func p259_id_p259_N0(x p259_N0) p259_N0 { return x }
func p259_id_uint16(x uint16) uint16 { return x }
func p259_id_uint64(x uint64) uint64 { return x }
func p259_id_uint8(x uint8) uint8 { return x }
func p259_main() {
	p259_run("t0", func() {
		v13 := map[int8]p259_S2{(-7): p259_S2{F0: 3.0, F1: 0, p259_S0: p259_S0{F0: 0, F2: map[bool]int64{false: 5, true: 100}, p259_N0: p259_N0(3971757093066237846)}}}
		_ = v13
		v14 := p259_S2{F0: float32(0.1), F1: 7, p259_S0: p259_S0{F0: 0, F2: map[bool]int64{true: 9223372036854775807}, p259_N0: p259_N0(7)}}
		_ = v14
		v15 := p259_S0{F0: 5, F1: [1]int16{1}, F2: map[bool]int64{true: 7200842598683786423, false: 9223372036854775806}, p259_N0: p259_N0((-9223372036854775808))}
		_ = v15
		v16 := p259_Summer(&p259_S1{F1: 254, F2: float64(7.0), p259_N0: p259_N0(1)})
		_ = v16
		v17 := (^func() p259_N0 {
			if true {
				return p259_N0((-14))
			}
			return p259_N0(3)
		}())
		_ = v17
		var any18 any = any([]uint64{0, 3, 100, 0})
		_ = any18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		var v21 p259_S2 = v13[7]
		_ = v21
		v22 := (p259_id_p259_N0(p259_N0(7)) << (1 & (-p259_id_uint64(1))))
		_ = v22
		switch (3 * v15.Sum()) {
		case (-9223372036854775808), (-9223372036854775807):
			fmt.Println(any18, v13)
			v15.F0, v15.F0 = v15.F0, v15.F0
			fmt.Println("case", "x\x00y")
			fallthrough
		case 3:
			fmt.Println("case", "-3")
			fallthrough
		default:
			fmt.Println("default")
		}
		v21 = p259_S2{F1: 1, p259_S0: p259_S0{F1: [1]int16{(-32767)}, F2: map[bool]int64{true: 2}}}
		n26 := 0
		for range v13 {
			n26++
		}
		fmt.Println("len", n26)
		L23:
		for k24 := range v13 {
			_ = k24
			continue L23
		}
		fmt.Println(err20)
		switch ((p259_id_int8((-128)) << 33) + func() int8 { v, _ := any18.(int8); return v }()) {
		case (-2), 3:
			if any18.(bool) {
				cnt28 := 0
				fn27 := func(d int) int {
					cnt28 += d
					return cnt28
				}
				a29 := fn27(1)
				a30 := fn27(1)
				fmt.Println("closure", a29, a30, cnt28)
			}
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case 2, (-7):
			v21.F2 = map[bool]int64{false: 10}
			fmt.Println("case", "héllo")
		case 5:
			fmt.Println("case", "x\x00y")
			fallthrough
		case 100:
			if ok19 {
				var v31 uint = 0
				_ = v31
				v17 &= (func() p259_N0 { v, _ := any18.(p259_N0); return v }() >> 4)
			} else {
				mv32 := v15.Sum
				fmt.Println("method value", mv32())
			}
			v33, ok34 := v16.(error)
			fmt.Println("assert", ok34)
			fmt.Println(v33)
			_ = v33
			fmt.Println("case", "\xff\xfe")
		}
		v35, err36 := p259_g2(3)
		if err36 != nil {
			fmt.Println("error:", err36)
		}
		_ = v35
		if ok19 {
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			fmt.Printf("%+v\n", v21)
			mv37 := v17.Get
			fmt.Println("method value", mv37())
		}
		var wg39 sync.WaitGroup
		var mu40 sync.Mutex
		acc41 := 0
		for i := 0; i < 1; i++ {
			wg39.Add(1)
			go func(k int) {
				defer wg39.Done()
				mu40.Lock()
				acc41 += k * k
				mu40.Unlock()
			}(i)
		}
		wg39.Wait()
		fmt.Println("acc", acc41)
		switch x42 := any18.(type) {
		case *p259_S1:
			fmt.Println("is *p259_S1", x42)
		case []int:
			fmt.Println("is []int", x42)
		case nil:
			fmt.Println("nil", x42)
		default:
			fmt.Printf("other %T\n", x42)
		}
	})
	p259_run("t1", func() {
		var v43 error = error(nil)
		_ = v43
		var v44 p259_SumSetter = p259_SumSetter(nil)
		_ = v44
		var v45 p259_N0 = p259_N0(100)
		_ = v45
		var v46 string
		_ = v46
		var any47 any = any(int16(31220))
		_ = any47
		var iv48 p259_SumSetter = p259_SumSetter(&p259_S2{})
		_ = iv48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		v51, err52 := p259_g0(v46, 0, p259_S1{F0: p259_S0{F0: 62126, F1: [1]int16{}, F2: map[bool]int64{true: (-1)}}, F2: 123.456, p259_N0: p259_N0((-1))})
		if err52 != nil {
			fmt.Println("error:", err52)
		}
		_ = v51
		fmt.Println(uint(0))
		for i53 := 0; i53 < 4; i53++ {
			switch func() int {
				if false {
					return (i53 * 3)
				}
				return (i53 - 0)
			}() {
			case 2254282388172643983:
				v46 += "a"
				fmt.Println("case", "")
				fallthrough
			case 3:
				any47, any47 = any47, any47
				fmt.Println("case", "\u00e9t\u00e9")
			case 9223372036854775807, 16:
				fmt.Println("case", "x\x00y")
			}
			cnt55 := 0
			fn54 := func(d int) int {
				cnt55 += d
				return cnt55
			}
			a56 := fn54(1)
			a57 := fn54(0)
			fmt.Println("closure", a56, a57, cnt55)
		}
		v45 = p259_N0((-9223372036854775808))
		v43 = v43
		ch58 := make(chan string)
		go func() {
			defer close(ch58)
			for i := 0; i < 1; i++ {
				ch58 <- string([]int32{10, (-7)})
			}
		}()
		for x59 := range ch58 {
			fmt.Println("recv", x59)
		}
		any47 = v51.(any)
		v51 = any((9223372036854775806 + p259_id_int(0)))
		ok49, ok49 = ok49, ok49
		if ((6 + p259_id_int(1)) < v44.Sum()) {
			if (any47 != nil) {
				cnt61 := 0
				fn60 := func(d int) int {
					cnt61 += d
					return cnt61
				}
				a62 := fn60(1)
				a63 := fn60(-3)
				fmt.Println("closure", a62, a63, cnt61)
				var v64 int = 0
				_ = v64
			}
			var v65 p259_S2
			_ = v65
		} else {
			var v66 uint8 = (p259_id_uint8(7) << 5)
			_ = v66
			switch v46 {
			case "a", "€":
				fmt.Println("case", "true")
			default:
				fmt.Println("default")
			}
		}
	})
	p259_run("t2", func() {
		v67 := ((p259_id_uint8(1) << 3) | ((254 - p259_id_uint8(0)) * (10 &^ p259_id_uint8(255))))
		_ = v67
		v68 := p259_S2{F0: float32(1e10), F1: 0, p259_S0: p259_S0{F1: [1]int16{7}}}
		_ = v68
		v69 := p259_N0(v67)
		_ = v69
		var v70 p259_N0
		_ = v70
		var v71 bool = false
		_ = v71
		var any72 any = any(float32(float32(0.1)))
		_ = any72
		ok73 := false
		_ = ok73
		var err74 error
		_ = err74
		if false {
			panic(p259_N0(2))
		}
		if (any72 != nil) {
			panic(fmt.Errorf("wrapped: %w", p259_Err{1, "x"}))
		}
	})
	p259_run("t3", func() {
		v75 := (-((-9223372036854775808) | ((-7) ^ p259_id_int(100))))
		_ = v75
		v76 := []float64{float64(123.456), 0.0, float64(1e10), -2.25}[1:1][2:2]
		_ = v76
		var v77 int32 = func() int32 {
			if (v76 != nil) {
				return (-2147483648)
			}
			return 7
		}()
		_ = v77
		var any78 any = any(int32(p259_id_int8(7)))
		_ = any78
		ok79 := false
		_ = ok79
		var err80 error
		_ = err80
		v81 := ((+p259_id_int8(14)) - 85)
		_ = v81
		v82, err83 := p259_g2(2)
		if err83 != nil {
			fmt.Println("error:", err83)
		}
		_ = v82
		v81 = func() int8 { v, _ := any78.(int8); return v }()
		if (any78 == any(p259_N0(9223372036854775807))) {
			panic(p259_Err{5, "€"})
		}
		v84 := []uint64{}
		_ = v84
		v81 = ((v81 | v82) + any78.(int8))
		var v85 [4]bool = func() [4]bool {
			if false {
				return [4]bool{ok79, ok79}
			}
			return [4]bool{}
		}()
		_ = v85
		cnt87 := 0
		fn86 := func(d int) int {
			cnt87 += d
			return cnt87
		}
		a88 := fn86(1)
		a89 := fn86(1)
		fmt.Println("closure", a88, a89, cnt87)
		err83 = error(func() p259_Err { v, _ := any78.(p259_Err); return v }())
		if func() bool {
			if (v76 == nil) {
				return !ok79
			}
			return strings.HasPrefix("ab cd ef", "a")
		}() {
			v90 := ((-9223372036854775808) % (int64(p259_id_uint16(0)) * int64(v82)))
			_ = v90
			if ((v82 * v81) <= (127 + v81)) {
				v91 := uint8(p259_id_uint8(0))
				_ = v91
				v85 = v85
			} else {
				v92, err93 := p259_g2(0)
				if err93 != nil {
					fmt.Println("error:", err93)
				}
				_ = v92
			}
		} else {
			cnt95 := 0
			fn94 := func(d int) int {
				cnt95 += d
				return cnt95
			}
			a96 := fn94(1)
			a97 := fn94(2)
			fmt.Println("closure", a96, a97, cnt95)
			v98 := p259_S0{F0: 65534, F1: [1]int16{32766}, F2: map[bool]int64{false: (-2), true: (-9223372036854775808)}, p259_N0: p259_N0((-17))}
			_ = v98
		}
	})
}

// seed 260
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p260_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p260_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p260_N0 int
func (n p260_N0) Get() int { return int(n) * 7 }
func (n *p260_N0) Inc(d int) { *n += p260_N0(d) }
func (n p260_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p260_Err struct { Code int; Msg string }
func (e p260_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p260_S0 struct {
	F0 p260_N0
	F1 []int
	F2 int16
	p260_N0
}
func (s p260_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p260_S0) Set(v int) { s.F0 = p260_N0(v) }
func (s p260_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p260_S1 struct {
	F0 [3]string
}
func (s p260_S1) Sum() int { return len(s.F0) }
func (s *p260_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p260_S2 struct {
	F0 string
	F1 [3]uint8
	p260_N0
}
func (s p260_S2) Sum() int { return len(s.F0) + len(s.F1) + int(s.p260_N0) }
func (s *p260_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p260_S3 struct {
	F0 [1]int
	p260_N0
}
func (s p260_S3) Sum() int { return len(s.F0) + int(s.p260_N0) }
func (s *p260_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p260_Getter interface { Get() int }
type p260_Summer interface { Sum() int }
type p260_SumSetter interface {
	p260_Summer
	Set(int)
}
func p260_f0() string {
	v1 := map[string]map[string]string(nil)
	_ = v1
	return strings.Join(strings.Fields(string(rune(int32(p260_id_int32(100))))), ",")
}
func p260_f1(a0 [2]uint, a1 string) p260_N0 {
	v2 := (+p260_id_uint(0))
	_ = v2
	v3 := append([]p260_N0{p260_N0(3), p260_N0(3), p260_N0(1), p260_N0(2)}, p260_N0(p260_id_int16(32767)))
	_ = v3
	return (p260_N0((-9223372036854775807)) & (p260_N0((-9223372036854775807)) - v3[p260_id_int(5)]))
}
func p260_f2(a0 map[int]int32) int {
	var v4 map[int][1]float64 = map[int][1]float64(nil)
	_ = v4
	return (-2)
}
func p260_f3(a0 p260_N0) p260_N0 {
	v5 := (p260_N0((-6)) | p260_N0((2 - p260_id_uint8(1))))
	_ = v5
	v6 := func() int {
		if false {
			return a0.Get()
		}
		return 0
	}()
	_ = v6
	var v7 int64
	_ = v7
	return func() p260_N0 {
	if true {
		return ((-v5) * (v5 << 49))
	}
	return (p260_N0(2) * p260_f1([2]uint{0, 100}, "日本語"))
}()
}
func p260_g0(a0 [1]bool, a1 float64) (int64, error) {
	fmt.Println(a0, a1)
	var v8 string = "true"
	_ = v8
	L9:
	for k10, e11 := range v8 {
		_, _ = k10, e11
		fmt.Print(a1, "\n")
		if true {
			fmt.Printf("%x %s\n", k10, v8)
		} else {
		}
		v8 = v8
		if false {
			continue L9
		}
	}
	if false {
		return int64(0), p260_Err{2, "bad"}
	}
	return int64((1 &^ p260_id_uint8(0))), nil
}
func p260_id_float32(x float32) float32 { return x }
func p260_id_float64(x float64) float64 { return x }
func p260_id_int(x int) int { return x }
func p260_id_int16(x int16) int16 { return x }
func p260_id_int32(x int32) int32 { return x }
func p260_id_int64(x int64) int64 { return x }
func p260_id_int8(x int8) int8 { return x }
func p260_id_p260_N0(x p260_N0) p260_N0 { return x }
func p260_id_string(x string) string { return x }
func p260_id_uint(x uint) uint { return x }
func p260_id_uint8(x uint8) uint8 { return x }
func p260_main() {
	p260_run("t0", func() {
		v12 := map[int8]int32(nil)
		_ = v12
		v13 := []p260_N0{p260_N0(100)}[1:3][2:4]
		_ = v13
		var any14 any = any((5 + p260_id_int32(5)))
		_ = any14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		switch x17 := err16.(type) {
		case p260_SumSetter:
			fmt.Println("is p260_SumSetter", x17)
		case error:
			fmt.Println("is error", x17)
		case nil:
			fmt.Println("nil", x17)
		default:
			fmt.Printf("other %T\n", x17)
		}
		if (ok15 || ok15) {
			panic("a\tb")
		}
		var wg19 sync.WaitGroup
		var mu20 sync.Mutex
		acc21 := 0
		for i := 0; i < 1; i++ {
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
		res22 := make(chan int, 1)
		go func() { res22 <- 5 }()
		select {
		case v := <-res22:
			fmt.Println("select", v)
		}
		if (any14 == any14) {
			panic("x\x00y")
		}
		for k23, e24 := range v13 {
			_, _ = k23, e24
			v25, ok26 := v12[0]
			fmt.Println("comma-ok", ok26)
			_ = v25
			var v27 p260_S2 = p260_S2{F0: "x\x00y"}
			_ = v27
			n31 := 0
			for range v12 {
				n31++
			}
			fmt.Println("len", n31)
			L28:
			for k29 := range v12 {
				_ = k29
				continue L28
			}
		}
		sub32 := v13[0:0:2]
		fmt.Println("sub", len(sub32), cap(sub32))
		_ = sub32
		var v33 float64
		_ = v33
		if strings.HasPrefix("x\x00y", "a") {
			panic(fmt.Errorf("wrapped: %w", p260_Err{1, "x"}))
		}
		any14 = any14
		ch34 := make(chan string)
		go func() {
			defer close(ch34)
			for i := 0; i < 1; i++ {
				ch34 <- fmt.Sprintf("%v|%+v", uint64(18446744073709551614), uint64(18446744073709551614))
			}
		}()
		for x35 := range ch34 {
			fmt.Println("recv", x35)
		}
		var wg37 sync.WaitGroup
		var mu38 sync.Mutex
		acc39 := 0
		for i := 0; i < 2; i++ {
			wg37.Add(1)
			go func(k int) {
				defer wg37.Done()
				mu38.Lock()
				acc39 += k * k
				mu38.Unlock()
			}(i)
		}
		wg37.Wait()
		fmt.Println("acc", acc39)
		res40 := make(chan int, 1)
		go func() { res40 <- (-7) }()
		select {
		case v := <-res40:
			fmt.Println("select", v)
		}
	})
	p260_run("t1", func() {
		var v41 p260_N0 = p260_f1(func() [2]uint {
			if (false && true) {
				return [2]uint{}
			}
			return [2]uint{4845360273972031178, 18446744073709551614}
		}(), (fmt.Sprintf("%v|%+v", bool(true), bool(true)) + ("a" + "x\x00y")))
		_ = v41
		v42 := p260_S3{F0: [1]int{}, p260_N0: p260_N0(7)}
		_ = v42
		var any43 any = any(int(20))
		_ = any43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		ok44 = ok44
		var v46 []int = []int{(-1)}
		_ = v46
		v46 = v46
		v41.Inc(v42.Get())
	})
	p260_run("t2", func() {
		var v47 int = (-2)
		_ = v47
		v48 := map[string]float32{"hello": 1.5}
		_ = v48
		v49 := p260_S1{}
		_ = v49
		var v50 p260_S2 = p260_S2{F0: "12", F1: [3]uint8{122}, p260_N0: p260_N0(2)}
		_ = v50
		var any51 any = any(map[int]uint64{9223372036854775807: 18446744073709551615, (-9223372036854775807): 13699235235087648612})
		_ = any51
		var iv52 p260_Summer = p260_Summer(nil)
		_ = iv52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		if (v50 == v50) {
			v47 = strings.Count(fmt.Sprintf("%#v", p260_N0((-9223372036854775807))), "a")
			err54 = error(p260_Err{Code: 13, Msg: "héllo"})
		} else {
			_, _ = p260_g0([1]bool{false}, (func() float64 { v, _ := any51.(float64); return v }() / float64(p260_id_int8((-127)))))
			v50.Set(p260_f2(map[int]int32{}))
		}
		defer fmt.Println("deferred arg", v47)
		defer func() {
			fmt.Println("deferred closure", v47)
		}()
		_, _ = p260_g0(any51.([1]bool), 1e10)
		iv52 = p260_Summer(p260_S0{F0: p260_N0((-9223372036854775807)), F1: []int{v47}, F2: 3})
		fmt.Println(v49)
		iv52 = p260_Summer(v49)
		println(ok53)
	})
	p260_run("t3", func() {
		v55 := append([]uint(nil)[0:4], 3)
		_ = v55
		v56 := int16(strings.Count(p260_id_string("ab cd ef")[3:], "a"))
		_ = v56
		var v57 p260_S3 = p260_S3{F0: [1]int{2}}
		_ = v57
		var v58 float32 = (((-0.5 + p260_id_float32(3.0)) / 0.1) * ((-p260_id_float32(1e-7)) + (0.1 - p260_id_float32(float32(123.456)))))
		_ = v58
		var any59 any = any(p260_N0(2))
		_ = any59
		var iv60 p260_SumSetter = p260_SumSetter(&p260_S3{})
		_ = iv60
		ok61 := false
		_ = ok61
		var err62 error
		_ = err62
		fmt.Printf("%+v %+v\n", v55, any59)
		fmt.Printf("%e\n", v58)
		var v63 uint8 = func() uint8 {
			if (any59 != nil) {
				return 7
			}
			return ((7 ^ p260_id_uint8(0)) * 3)
		}()
		_ = v63
		if (9223372036854775807 == (100 / p260_id_int(9223372036854775807))) {
			v56 >>= 6
			v63, v63 = v63, v63
			iv60 = p260_SumSetter(&p260_S1{F0: [3]string{"hello"}})
		}
		v57.F0 = func() [1]int { v, _ := any59.([1]int); return v }()
		if any59.(bool) {
			for i64 := 0; i64 < 2; i64++ {
				fmt.Print(v56, "\n")
				fmt.Println(v63, v55, v56)
				v57 = v57
			}
		}
	})
	p260_run("t4", func() {
		v65 := map[uint16]map[uint16]string{}
		_ = v65
		var v66 p260_N0 = p260_f1([2]uint{0}, "日本語")
		_ = v66
		v67 := ((-2147483647) / func() int32 {
			if (p260_S2{F0: "hello", F1: [3]uint8{238, 3}, p260_N0: p260_N0(8195868331436918103)} != p260_S2{F0: "héllo", F1: [3]uint8{5, 1, 1}}) {
				return func() (r rune) {
			for _, c := range "\xff\xfe" {
				r += c
			}
			return
		}()
			}
			return func() (r rune) {
			for _, c := range "日本語" {
				r += c
			}
			return
		}()
		}())
		_ = v67
		var v68 p260_N0 = func() p260_N0 {
			if (v65 == nil) {
				return v66
			}
			return ((p260_N0(0) + v66) % (v66 ^ v66))
		}()
		_ = v68
		var any69 any = any((p260_N0(9223372036854775807) * v68))
		_ = any69
		var iv70 p260_Summer = p260_Summer(nil)
		_ = iv70
		ok71 := false
		_ = ok71
		var err72 error
		_ = err72
		if (v66 > p260_N0(9223372036854775807)) {
			panic("a")
		}
		v68, v68 = v68, v68
		v65 = map[uint16]map[uint16]string{10: map[uint16]string{0: "\xff\xfe"}, 0: make(map[uint16]string)}
		if (any69 != nil) {
			panic(p260_N0((-9223372036854775807)))
		}
		cnt74 := 0
		fn73 := func(d int) int {
			cnt74 += d
			return cnt74
		}
		a75 := fn73(1)
		a76 := fn73(-3)
		fmt.Println("closure", a75, a76, cnt74)
		defer fmt.Println("deferred arg", ok71)
		defer func() {
			fmt.Println("deferred closure", ok71)
		}()
		err72 = error(p260_Err{Code: 2912750905136986648, Msg: "-3"})
		fmt.Printf("%v %v %v\n", iv70, v65, v65)
		v77, err78 := p260_g0(any69.([1]bool), float64(p260_id_float64(7.0)))
		if err78 != nil {
			fmt.Println("error:", err78)
		}
		_ = v77
		_, _ = p260_g0([1]bool{ok71}, float64(any69.(float64)))
		if (true == (false || ok71)) {
			fmt.Println(err72, v68, any69)
			err72 = err72
			println(ok71)
		}
	})
}

func main() {
	p251_main()
	p252_main()
	p253_main()
	p254_main()
	p255_main()
	p256_main()
	p257_main()
	p258_main()
	p259_main()
	p260_main()
}
