// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 111 to 120), run one after another.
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

// seed 111
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p111_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p111_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p111_N0 uint8
func (n p111_N0) Get() int { return int(n) * 8 }
func (n *p111_N0) Inc(d int) { *n += p111_N0(d) }
func (n p111_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p111_Err struct { Code int; Msg string }
func (e p111_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p111_S0 struct {
	F0 uint
	F1 []uint16
	p111_N0
}
func (s p111_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.p111_N0) }
func (s *p111_S0) Set(v int) { s.F0 = uint(v) }
type p111_S1 struct {
	F0 [4]string
	F1 p111_N0
	p111_N0
}
func (s p111_S1) Sum() int { return len(s.F0) + int(s.F1) + int(s.p111_N0) }
func (s *p111_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p111_Getter interface { Get() int }
type p111_Summer interface { Sum() int }
type p111_SumSetter interface {
	p111_Summer
	Set(int)
}
func p111_f0(a0 int, a1 [1]string, a2 p111_N0) float32 {
	return (((float32(1e-7) - p111_id_float32(1e-7)) / (-p111_id_float32(1e-7))) * (-p111_id_float32(-0.5)))
}
func p111_f1(a0 uint8, a1 int64, a2 p111_N0) int {
	return int((int8(p111_id_uint64(18446744073709551615)) | (p111_id_int8(5) >> 29)))
}
func p111_f2() string {
	v1 := ("\u00e9t\u00e9" + p111_id_string("€")[3:])[p111_id_int(10)]
	_ = v1
	v2 := func() []string {
		if strings.Contains(fmt.Sprintf("%T", map[int]uint32{9223372036854775806: 2, 100: 5, 10: 4294967294}), "l") {
			return []string{`raw\n`, "-3", "x\x00y"}
		}
		return make([]string, 2, 5)
	}()
	_ = v2
	return (fmt.Sprintf("%v|%+v", float32(float32(-0.5)), float32(float32(-0.5))) + fmt.Sprintf("%v|%+v", uint16(p111_id_int32((-1))), uint16(p111_id_int32((-1)))))
}
func p111_f3() int {
	var v3 map[bool]int = map[bool]int{true: 19, false: 2}
	_ = v3
	v4 := map[int8]int16{(-2): 0, (-98): 32767}
	_ = v4
	var v5 float32 = ((float32(1e10) * p111_id_float32(7.0)) + (1e10 - (-p111_id_float32(3.0))))
	_ = v5
	return 3
}
func p111_g0(a0 p111_S0, a1 p111_N0) {
	cnt7 := 0
	fn6 := func(d int) int {
		cnt7 += d
		return cnt7
	}
	a8 := fn6(1)
	a9 := fn6(1)
	fmt.Println("closure", a8, a9, cnt7)
	a1 = a1
}
func p111_g1(a0 map[int8]int) {
	var v10 uint16
	_ = v10
	var v11 map[bool]bool = map[bool]bool{false: false}
	_ = v11
	delete(v11, true)
	if v11[false] {
		panic(p111_N0(5))
	}
}
func p111_g2(a0 p111_S1, a1 int8) (int16, error) {
	var v12 [][3]int = [][3]int{[3]int{3}, [3]int{0, 5, (-9223372036854775807)}, [3]int{9223372036854775807}, [3]int{(-7), 5, (-2)}}
	_ = v12
	fmt.Println(a1, a1, v12)
	p111_g1(map[int8]int{7: 0, (-7): 0, 10: (-9223372036854775807)})
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	var v13 []int64 = []int64{2, (-2), (-2)}
	_ = v13
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	if strings.HasPrefix("true", "a") {
		return int16(0), p111_Err{4, "bad"}
	}
	return int16((-p111_id_uint8(0))), nil
}
func p111_id_float32(x float32) float32 { return x }
func p111_id_int(x int) int { return x }
func p111_id_int32(x int32) int32 { return x }
func p111_id_int64(x int64) int64 { return x }
func p111_id_int8(x int8) int8 { return x }
func p111_id_p111_N0(x p111_N0) p111_N0 { return x }
func p111_id_string(x string) string { return x }
func p111_id_uint(x uint) uint { return x }
func p111_id_uint32(x uint32) uint32 { return x }
func p111_id_uint64(x uint64) uint64 { return x }
func p111_id_uint8(x uint8) uint8 { return x }
func p111_main() {
	p111_run("t0", func() {
		var v14 p111_N0 = p111_N0(0)
		_ = v14
		var v15 p111_S1
		_ = v15
		var v16 bool
		_ = v16
		var any17 any = any(string(("true" + "12")))
		_ = any17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		me20 := p111_N0.Get
		fmt.Println("method expr", me20(v14))
		me21 := p111_N0.Get
		fmt.Println("method expr", me21(v14))
		v15.F0 = [4]string{"-3", "\xff\xfe", `raw\n`}
		if any17.(bool) {
			_, _ = p111_g2(v15, (^any17.(int8)))
			var v22 []p111_S0 = []p111_S0{}
			_ = v22
		} else {
			if func() bool {
				if ok18 {
					return func() bool { v, _ := any17.(bool); return v }()
				}
				return ("true" < p111_id_string("€"))
			}() {
				mv23 := v14.Get
				fmt.Println("method value", mv23())
				println(v16)
			}
		}
		v15 = any17.(p111_S1)
	})
	p111_run("t1", func() {
		v24 := uint64((uint8(p111_id_int(2)) >> len([]int{20, (-7), (-7)})))
		_ = v24
		v25 := [2]p111_S0{}
		_ = v25
		var v26 int16 = (-32768)
		_ = v26
		var any27 any = any(int32(p111_id_int8(10)))
		_ = any27
		var iv28 p111_SumSetter = p111_SumSetter(&p111_S1{F0: [4]string{"a\tb", "héllo", "héllo", "x\x00y"}, F1: p111_N0(254), p111_N0: p111_N0(7)})
		_ = iv28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		fmt.Println(v26, v24, iv28)
		if ok29 {
			if func() bool {
				if func() bool { v, _ := any27.(bool); return v }() {
					return false
				}
				return false
			}() {
				iv28.Set((+p111_id_int(100)))
				fmt.Println("sum", iv28.Sum())
			} else {
			}
			switch 0 {
			case 10, 79:
				var v31 uint8 = 10
				_ = v31
				err30 = func() error { v, _ := any27.(error); return v }()
				fmt.Println("case", "\xff\xfe")
				fallthrough
			default:
				fmt.Println("default")
			}
			_, _ = p111_g2(func() p111_S1 {
				if false {
					return p111_S1{}
				}
				return p111_S1{}
			}(), func() int8 { v, _ := any27.(int8); return v }())
		}
		for c32 := 1; ; c32-- {
			if c32 <= 0 {
				break
			}
			if ok29 {
				v33 := p111_Summer(nil)
				_ = v33
				var v34 map[int]p111_SumSetter
				_ = v34
				ok29 = ((p111_id_p111_N0(p111_N0(0)) >> 23) != p111_N0(2))
			} else {
				fmt.Println(c32, any27)
				var v35 int16 = int16((p111_id_int64(10) << "ab cd ef"[p111_id_int(10)]))
				_ = v35
			}
		}
		v36, ok37 := iv28.(p111_Summer)
		fmt.Println("assert", ok37)
		fmt.Println(v36)
		_ = v36
	})
	p111_run("t2", func() {
		v38 := p111_S0{F0: 3, F1: make([]uint16, 3, 6), p111_N0: p111_N0(3)}
		_ = v38
		v39 := func() p111_N0 {
			if (strings.Contains("Go", "l") && strings.Contains("12", "l")) {
				return p111_N0(7)
			}
			return (+p111_id_p111_N0(p111_N0(0)))
		}()
		_ = v39
		var any40 any = any(v38.p111_N0)
		_ = any40
		ok41 := false
		_ = ok41
		var err42 error
		_ = err42
		v38.F0--
		defer fmt.Println("deferred arg", err42)
		defer func() {
			fmt.Println("deferred closure", err42)
		}()
		switch (1 | (1 + p111_id_int8((-128)))) {
		case 7:
			fmt.Println("case", "日本語")
		case 10:
			fmt.Println("case", "a")
		case (-7), (-128):
			v43, err44 := p111_g2(p111_S1{F1: p111_N0(0), p111_N0: p111_N0(7)}, (-int8(p111_id_int64(0))))
			if err44 != nil {
				fmt.Println("error:", err44)
			}
			_ = v43
			if false {
				ok41 = (any40.(string) >= string(rune(p111_id_int32(10))))
				me45 := p111_S0.Sum
				fmt.Println("method expr", me45(v38))
			}
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
		if func() bool { v, _ := any40.(bool); return v }() {
			var v46 int32 = (((-2147483648) ^ any40.(int32)) >> 7)
			_ = v46
			switch 2 {
			case 7, (-7):
				var v47 [4][4]uint16 = [4][4]uint16{[4]uint16{}, [4]uint16{0, 100}, [4]uint16{0, 0, 65535}}
				_ = v47
				fmt.Println("case", "true")
			case (-128), 100:
				v38.F0 = ((p111_id_uint(2) >> 5) - uint(p111_id_int(2)))
				fmt.Println("case", "héllo")
			}
			fmt.Println(ok41, v46)
		}
		v48 := map[uint16]int{0: 10, 1: (-2)}
		_ = v48
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		var wg50 sync.WaitGroup
		var mu51 sync.Mutex
		acc52 := 0
		for i := 0; i < 4; i++ {
			wg50.Add(1)
			go func(k int) {
				defer wg50.Done()
				mu51.Lock()
				acc52 += k * k
				mu51.Unlock()
			}(i)
		}
		wg50.Wait()
		fmt.Println("acc", acc52)
		n55 := 0
		for range v48 {
			n55++
		}
		fmt.Println("len", n55)
		for k53 := range v48 {
			_ = k53
		}
		p111_g0(p111_S0{F1: make([]uint16, 3, 4), p111_N0: p111_N0(7)}, (-v39))
		v38 = p111_S0{F0: 5, F1: []uint16(nil), p111_N0: p111_N0(2)}
		var v56 map[bool]map[int]int16
		_ = v56
	})
}

// seed 112
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p112_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p112_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p112_N0 int64
func (n p112_N0) Get() int { return int(n) * 5 }
func (n *p112_N0) Inc(d int) { *n += p112_N0(d) }
func (n p112_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p112_N1 string
func (n p112_N1) Get() int { return len(n) * 7 }
func (n *p112_N1) Inc(d int) { *n += p112_N1(fmt.Sprint(d)) }
func (n p112_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p112_Err struct { Code int; Msg string }
func (e p112_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p112_S0 struct {
	F0 float32
	p112_N1
}
func (s p112_S0) Sum() int { return len(s.p112_N1) }
func (s *p112_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p112_S1 struct {
	F0 [4]uint8
	p112_S0
}
func (s p112_S1) Sum() int { return len(s.F0) }
func (s *p112_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p112_S2 struct {
	F0 p112_N1
	F1 bool
	F2 int16
	p112_N1
}
func (s p112_S2) Sum() int { return len(s.F0) + int(s.F2) }
func (s *p112_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p112_S3 struct {
	F0 [1]int
	F1 uint16
	F2 float64
}
func (s p112_S3) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p112_S3) Set(v int) { _ = v; s.F0 = s.F0 }
type p112_Getter interface { Get() int }
type p112_Summer interface { Sum() int }
type p112_SumSetter interface {
	p112_Summer
	Set(int)
}
func p112_f0(a0 map[string]int, a1 int32, a2 uint32) uint {
	var v1 uint = (((0 ^ p112_id_uint(0)) << (a2 % 4294967295)) - (1 * uint(p112_id_int64((-9223372036854775807)))))
	_ = v1
	v2 := p112_SumSetter(&p112_S0{})
	_ = v2
	v3 := make(map[uint16]p112_N1)
	_ = v3
	return (^((v1 * v1) % (v1 << 2)))
}
func p112_f1() int32 {
	return 5
}
func p112_f2(a0 string, a1 p112_N1) uint16 {
	var v4 int16 = ((p112_id_int16(7) << 50) - (p112_id_int16((-2)) >> (p112_id_int64(0) >> 5)))
	_ = v4
	return uint16(a1.Get())
}
func p112_g0(a0 p112_S1, a1 int16, a2 string) {
	L5:
	for k6, e7 := range a2 {
		_, _ = k6, e7
		a0 = a0
		fmt.Println(a2, k6, a1)
		var v8 p112_S3 = p112_S3{F0: [1]int{}, F1: 0}
		_ = v8
		if false {
			continue L5
		}
	}
	if ((false && true) && (false != p112_id_bool(false))) {
		if strings.Contains(("héllo" + `raw\n`), "l") {
			me9 := p112_S1.Sum
			fmt.Println("method expr", me9(a0))
		}
	} else {
		a0.p112_S0 = p112_S0{}
	}
	a0.p112_S0 = func() p112_S0 {
		if strings.Contains("€", "l") {
			return p112_S0{}
		}
		return a0.p112_S0
	}()
	for k10, e11 := range a2 {
		_, _ = k10, e11
		println(k10)
	}
}
func p112_g1(a0 [1]int8, a1 p112_N0, a2 int16) {

}
func p112_g2(a0 uint16, a1 p112_S2) {
	me12 := p112_S2.Sum
	fmt.Println("method expr", me12(a1))
	a1.p112_N1 = (p112_N1("a\tb") + p112_N1("a\tb"))
	if strings.HasPrefix(string([]int32{2147483647}), "a") {
		if strings.Contains(strconv.Itoa((-7)), "l") {
			a1.Set(a1.Get())
			a1.F0 += p112_N1("x\x00y")
		} else {
			fmt.Printf("%v\n", a1)
			if a1.F1 {
				panic(p112_Err{3, "x\x00y"})
			}
		}
	}
	fmt.Println(a0)
}
func p112_id_bool(x bool) bool { return x }
func p112_id_float64(x float64) float64 { return x }
func p112_id_int(x int) int { return x }
func p112_id_int16(x int16) int16 { return x }
func p112_id_int64(x int64) int64 { return x }
func p112_id_int8(x int8) int8 { return x }
func p112_id_uint(x uint) uint { return x }
func p112_id_uint16(x uint16) uint16 { return x }
func p112_id_uint64(x uint64) uint64 { return x }
func p112_main() {
	p112_run("t0", func() {
		v13 := map[bool]p112_N0{true: p112_N0(5)}
		_ = v13
		var v14 [3]p112_N0
		_ = v14
		var any15 any = any(p112_S2{F0: p112_N1("Go"), p112_N1: p112_N1("hello")})
		_ = any15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		n20 := 0
		for range v13 {
			n20++
		}
		fmt.Println("len", n20)
		for k18 := range v13 {
			_ = k18
		}
		if ok16 {
			p112_g1(func() [1]int8 {
				if any15.(bool) {
					return [1]int8{(-127)}
				}
				return [1]int8{5}
			}(), p112_N0(3), 7)
			v13 = v13
			var v21 map[bool]map[bool]int16
			_ = v21
		} else {
			v14 = [3]p112_N0{p112_N0(2)}
			v13 = map[bool]p112_N0(nil)
		}
		for c22 := 2; ; c22-- {
			if c22 <= 0 {
				break
			}
			fmt.Printf("%v %+v %v\n", v14, ok16, v13)
			fmt.Println(err17)
			var v23 []string
			_ = v23
			if func() bool { v, _ := any15.(bool); return v }() {
				continue 
			}
		}
		if true {
			var v24 int8 = func() int8 { v, _ := any15.(int8); return v }()
			_ = v24
			var v25 float32 = float32(1e-7)
			_ = v25
		}
		fmt.Println(v14, v13)
		n29 := 0
		for range v13 {
			n29++
		}
		fmt.Println("len", n29)
		L26:
		for k27 := range v13 {
			_ = k27
			continue L26
		}
		v30 := p112_Summer(p112_S2{})
		_ = v30
		fmt.Println(v14)
		err17 = error(p112_Err{Code: 2})
	})
	p112_run("t1", func() {
		v31 := ((7 &^ p112_id_uint16(7)) << (p112_id_int8(126) >> 24))
		_ = v31
		var v32 string
		_ = v32
		v33 := p112_S2{F0: p112_N1("12"), F1: true, F2: 10, p112_N1: p112_N1("€")}
		_ = v33
		var v34 float64 = float64(p112_id_int64((-1)))
		_ = v34
		var any35 any = any((v31 >> 26))
		_ = any35
		var iv36 p112_Getter = p112_Getter(func() p112_S0 { v, _ := any35.(p112_S0); return v }())
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		if func() bool {
			if ok37 {
				return (any35 == any35)
			}
			return ok37
		}() {
			v39 := p112_S3{F0: [1]int{}, F1: 0}
			_ = v39
			v40 := []string{v32, "héllo"}[2:4]
			_ = v40
			iv36, iv36 = iv36, iv36
		} else {
			L41:
			for c42 := 3; ; c42-- {
				if c42 <= 0 {
					break
				}
				err38 = error(p112_Err{Code: 7, Msg: `raw\n`})
				cnt44 := 0
				fn43 := func(d int) int {
					cnt44 += d
					return cnt44
				}
				a45 := fn43(1)
				a46 := fn43(1)
				fmt.Println("closure", a45, a46, cnt44)
				if false {
					continue L41
				}
			}
		}
		cnt48 := 0
		fn47 := func(d int) int {
			cnt48 += d
			return cnt48
		}
		a49 := fn47(1)
		a50 := fn47(-1)
		fmt.Println("closure", a49, a50, cnt48)
		for i51 := 0; i51 < 4; i51++ {
			switch x52 := err38.(type) {
			case p112_Summer:
				fmt.Println("is p112_Summer", x52)
			default:
				fmt.Printf("other %T\n", x52)
			}
			if ((i51 / 9223372036854775807) <= 100) {
				me53 := p112_S2.Sum
				fmt.Println("method expr", me53(v33))
				println(cnt48)
			}
			var v54 float64
			_ = v54
			err38, err38 = err38, err38
		}
		v34 = (-(v34 / v34))
		v34 = func() float64 {
			if false {
				return (v34 / v34)
			}
			return (-v34)
		}()
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
	})
	p112_run("t2", func() {
		var v55 p112_S2 = func() p112_S2 {
			if true {
				return p112_S2{F0: p112_N1("\xff\xfe"), F1: false, F2: (-32768), p112_N1: p112_N1("€")}
			}
			return p112_S2{F0: p112_N1("true"), F1: false, p112_N1: p112_N1("hello")}
		}()
		_ = v55
		v56 := func() p112_S2 {
			if (v55.F1 && false) {
				return p112_S2{p112_N1: p112_N1("日本語")}
			}
			return v55
		}()
		_ = v56
		var v57 p112_S2 = v55
		_ = v57
		var v58 uint32 = 0
		_ = v58
		var any59 any = any(string("\u00e9t\u00e9"))
		_ = any59
		ok60 := false
		_ = ok60
		var err61 error
		_ = err61
		mv62 := v56.Sum
		fmt.Println("method value", mv62())
		if (func() float64 { v, _ := any59.(float64); return v }() >= float64(p112_id_int64(2))) {
			ok60 = func() bool {
				if (p112_S1{F0: [4]uint8{0}} == p112_S1{F0: [4]uint8{}, p112_S0: p112_S0{}}) {
					return !ok60
				}
				return false
			}()
			var v63 float32 = func() float32 { v, _ := any59.(float32); return v }()
			_ = v63
		}
		v64 := p112_N0((^p112_id_uint64(11352275829728229218)))
		_ = v64
		v65 := (any59.(float32) - (-float32(p112_id_float64(float64(0.1)))))
		_ = v65
		ch66 := make(chan string)
		go func() {
			defer close(ch66)
			for i := 0; i < 2; i++ {
				ch66 <- "-3"
			}
		}()
		for x67 := range ch66 {
			fmt.Println("recv", x67)
		}
		if (any59 == any(p112_N1("-3"))) {
			var v68 uint64
			_ = v68
		}
		fmt.Println(v58, v64)
	})
}

// seed 113
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p113_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p113_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p113_N0 uint8
func (n p113_N0) Get() int { return int(n) * 1 }
func (n *p113_N0) Inc(d int) { *n += p113_N0(d) }
func (n p113_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p113_Err struct { Code int; Msg string }
func (e p113_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p113_S0 struct {
	F0 int
	F1 map[int]uint64
	F2 p113_N0
	p113_N0
}
func (s p113_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p113_S0) Set(v int) { s.F0 = int(v) }
type p113_S1 struct {
	F0 uint64
	F1 [1]uint
}
func (s p113_S1) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p113_S1) Set(v int) { s.F0 = uint64(v) }
type p113_S2 struct {
	F0 float64
	F1 []int
	F2 []uint8
	p113_N0
}
func (s p113_S2) Sum() int { return len(s.F1) + len(s.F2) }
func (s *p113_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p113_Getter interface { Get() int }
type p113_Summer interface { Sum() int }
type p113_SumSetter interface {
	p113_Summer
	Set(int)
}
func p113_f0(a0 p113_N0, a1 uint) [1]float32 {
	return [1]float32{1.5}
}
func p113_g0(a0 p113_Summer) (int64, error) {
	for c1 := 1; ; c1-- {
		if c1 <= 0 {
			break
		}
	}
	a0 = p113_Summer(p113_S0{F0: (-9223372036854775808), F1: map[int]uint64{16: 100, 2296976634038400613: 0, (-9223372036854775807): 16725549563708487065, 1: 0}})
	a0 = a0
	if (a0 == nil) {
		return int64(0), p113_Err{7, "bad"}
	}
	return (3 & p113_id_int64((-9223372036854775808))), nil
}
func p113_g1(a0 p113_N0) (uint, error) {
	v2 := (^p113_id_int32(7))
	_ = v2
	defer fmt.Println("deferred arg", v2)
	defer func() {
		fmt.Println("deferred closure", v2)
	}()
	if strings.Contains("€", "l") {
		return uint(0), p113_Err{1, "bad"}
	}
	return ((0 + p113_id_uint(8)) >> (0 | p113_id_uint(18446744073709551615))), nil
}
func p113_g2(a0 map[string]string) {
	v3 := p113_N0(((+p113_id_uint64(2)) * uint64(p113_id_uint16(100))))
	_ = v3
}
func p113_id_int(x int) int { return x }
func p113_id_int16(x int16) int16 { return x }
func p113_id_int32(x int32) int32 { return x }
func p113_id_int64(x int64) int64 { return x }
func p113_id_int8(x int8) int8 { return x }
func p113_id_p113_N0(x p113_N0) p113_N0 { return x }
func p113_id_string(x string) string { return x }
func p113_id_uint(x uint) uint { return x }
func p113_id_uint16(x uint16) uint16 { return x }
func p113_id_uint64(x uint64) uint64 { return x }
func p113_id_uint8(x uint8) uint8 { return x }
func p113_main() {
	p113_run("t0", func() {
		var v4 string = string(rune((+p113_id_int32((-2147483647)))))
		_ = v4
		var v5 map[uint16]int32 = map[uint16]int32{}
		_ = v5
		v6 := (((100 * p113_id_int16(10)) - (100 | p113_id_int16((-19)))) & func() int16 {
			if (v5 != nil) {
				return int16(p113_id_int8(118))
			}
			return (-32768)
		}())
		_ = v6
		var any7 any = any(int16(p113_id_uint16(0)))
		_ = any7
		var iv8 p113_Summer = p113_Summer(p113_S0{F0: (-1), F1: map[int]uint64{}, F2: p113_N0(0), p113_N0: p113_N0(0)})
		_ = iv8
		ok9 := false
		_ = ok9
		var err10 error
		_ = err10
		switch (-p113_id_int((-9223372036854775807))) {
		case 4:
			if true {
				panic(1e10)
			}
			fmt.Println("case", "true")
			fallthrough
		default:
			fmt.Println("default")
		}
		cnt12 := 0
		fn11 := func(d int) int {
			cnt12 += d
			return cnt12
		}
		a13 := fn11(1)
		a14 := fn11(0)
		fmt.Println("closure", a13, a14, cnt12)
		var v15 [2]string = [2]string{v4}
		_ = v15
		_, _ = p113_g1(func() p113_N0 {
			if strings.Contains(v4, "l") {
				return func() p113_N0 { v, _ := any7.(p113_N0); return v }()
			}
			return p113_N0(0)
		}())
		v5[50590]--
		cnt17 := 0
		fn16 := func(d int) int {
			cnt17 += d
			return cnt17
		}
		a18 := fn16(1)
		a19 := fn16(0)
		fmt.Println("closure", a18, a19, cnt17)
	})
	p113_run("t1", func() {
		v20 := map[string][4]uint16{"ab cd ef": [4]uint16{54698, 1, 0}, "12": [4]uint16{0}, "true": [4]uint16{0}}
		_ = v20
		var v21 p113_S2
		_ = v21
		v22 := p113_S1{}
		_ = v22
		var any23 any = any(v22)
		_ = any23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		mv26 := v22.Sum
		fmt.Println("method value", mv26())
		if ((false == ok24) && strings.HasPrefix("12", "a")) {
			v21.Set(strings.Count("hello", "l"))
			v22 = v22
		}
		switch func() string {
			if (v22 == v22) {
				return p113_id_string("-3")[0:]
			}
			return ("" + "")
		}() {
		case "12", "héllo":
			fmt.Println("case", "hello")
			fallthrough
		case "\u00e9t\u00e9":
			v20, v20 = v20, v20
			for i27 := 0; i27 < 2; i27++ {
				mv28 := v21.Sum
				fmt.Println("method value", mv28())
				v20["a"] = any23.([4]uint16)
			}
			fmt.Println("case", "a\tb")
		case "a\tb":
			fmt.Println("case", "-3")
		}
	})
	p113_run("t2", func() {
		v29 := ((0 / (p113_id_uint8(254) >> 26)) & (5 | (5 & p113_id_uint8(0))))
		_ = v29
		var v30 float32
		_ = v30
		var v31 p113_N0 = (p113_N0(1) - p113_id_p113_N0(p113_N0(0)))
		_ = v31
		v32 := map[int]bool{(-3385613885882121508): false}
		_ = v32
		var any33 any = any(strconv.Itoa(2))
		_ = any33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		if (false && ok34) {
			panic(errors.New("\u00e9t\u00e9"))
		}
		if func() bool {
			if (any33 == any(uint16(65534))) {
				return ok34
			}
			return (ok34 && ok34)
		}() {
			n38 := 0
			for range v32 {
				n38++
			}
			fmt.Println("len", n38)
			for k36 := range v32 {
				_ = k36
			}
			v32 = v32
		}
		n41 := 0
		for range v32 {
			n41++
		}
		fmt.Println("len", n41)
		for k39 := range v32 {
			_ = k39
		}
		v32[7] = v32[(^p113_id_int(1))]
		var v42 error
		_ = v42
	})
}

// seed 114
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p114_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p114_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p114_N0 int64
func (n p114_N0) Get() int { return int(n) * 2 }
func (n *p114_N0) Inc(d int) { *n += p114_N0(d) }
func (n p114_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p114_Err struct { Code int; Msg string }
func (e p114_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p114_S0 struct {
	F0 int16
	F1 float32
	F2 []int16
	p114_N0
}
func (s p114_S0) Sum() int { return int(s.F0) + len(s.F2) }
func (s *p114_S0) Set(v int) { s.F0 = int16(v) }
type p114_S1 struct {
	F0 map[int]int
	p114_S0
}
func (s p114_S1) Sum() int { return len(s.F0) }
func (s *p114_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p114_S2 struct {
	F0 []int
	F1 uint16
	F2 int16
}
func (s p114_S2) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p114_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p114_Getter interface { Get() int }
type p114_Summer interface { Sum() int }
type p114_SumSetter interface {
	p114_Summer
	Set(int)
}
func p114_f0(a0 float32, a1 [2]int16) p114_N0 {
	var v1 map[int]int16 = func() map[int]int16 {
		if true {
			return map[int]int16(nil)
		}
		return map[int]int16{}
	}()
	_ = v1
	var v2 p114_S0
	_ = v2
	return p114_N0((-9223372036854775807))
}
func p114_f1(a0 p114_S1, a1 string, a2 int16) bool {
	var v3 int64 = 2
	_ = v3
	var v4 []float32 = []float32{1e-7, 7.0, 3.0, float32(7.0)}
	_ = v4
	return ((float64(1.5) + (123.456 + p114_id_float64(0.1))) != func() float64 {
	if (false || true) {
		return (1e-7 - p114_id_float64(float64(7.0)))
	}
	return float64(v3)
}())
}
func p114_f2(a0 p114_N0) uint {
	var v5 string
	_ = v5
	var v6 p114_N0 = (((p114_N0(10) + p114_id_p114_N0(p114_N0(16))) - (a0 * a0)) * func() p114_N0 {
		if !true {
			return a0
		}
		return p114_N0(p114_id_int8(127))
	}())
	_ = v6
	return (17 | p114_id_uint(100))
}
func p114_g0() (uint8, error) {
	fmt.Println(func() p114_N0 {
		if ("\xff\xfe" == p114_id_string("ab cd ef")) {
			return (p114_N0(3) % p114_id_p114_N0(p114_N0(1)))
		}
		return p114_N0(5)
	}())
	ch7 := make(chan string)
	go func() {
		defer close(ch7)
		for i := 0; i < 2; i++ {
			ch7 <- "true"
		}
	}()
	for x8 := range ch7 {
		fmt.Println("recv", x8)
	}
	for i9 := 0; i9 < 2; i9++ {
		var v10 uint8 = 7
		_ = v10
	}
	var v11 [3]int
	_ = v11
	v11[p114_id_int(2)] = (-9223372036854775807)
	if ((-127) < p114_id_int8((-7))) {
		return uint8(0), p114_Err{5, "bad"}
	}
	return ((^p114_id_uint8(255)) >> (^p114_id_int64(3))), nil
}
func p114_g1(a0 uint) (string, error) {
	a0 = p114_f2(p114_N0(2))
	L12:
	for range "héllo" {
		continue L12
	}
	L13:
	for i14 := 0; i14 < 1; i14++ {
		a0 = ((+a0) / 3)
		if false {
			continue L13
		}
	}
	v15 := [1]map[uint16]int8{}
	_ = v15
	if ("" <= p114_id_string("hello")) {
		return "", p114_Err{6, "bad"}
	}
	return func() string {
	if ((-127) <= p114_id_int8((-127))) {
		return fmt.Sprintf("%v|%+v", p114_S0{F1: float32(3.0)}, p114_S0{F1: float32(3.0)})
	}
	return "true"
}(), nil
}
func p114_id_float64(x float64) float64 { return x }
func p114_id_int(x int) int { return x }
func p114_id_int32(x int32) int32 { return x }
func p114_id_int64(x int64) int64 { return x }
func p114_id_int8(x int8) int8 { return x }
func p114_id_p114_N0(x p114_N0) p114_N0 { return x }
func p114_id_string(x string) string { return x }
func p114_id_uint(x uint) uint { return x }
func p114_id_uint8(x uint8) uint8 { return x }
func p114_main() {
	p114_run("t0", func() {
		v16 := (-p114_id_float64(float64(-0.5)))
		_ = v16
		v17 := func() map[string]bool {
			if !strings.Contains("a", "l") {
				return map[string]bool{"€": true}
			}
			return map[string]bool{}
		}()
		_ = v17
		var v18 p114_Getter
		_ = v18
		var v19 bool = true
		_ = v19
		v20 := (strconv.Itoa((0 - p114_id_int((-9223372036854775807)))) + "Go")
		_ = v20
		var any21 any = any(append([]uint64(nil), 2))
		_ = any21
		var iv22 p114_Summer = p114_Summer(p114_S0{F0: 15, F1: 3.0, F2: []int16{10, 1, (-32768), 1}, p114_N0: p114_N0(5)})
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		v25 := func() int16 {
			if (any21 == any(v19)) {
				return 5
			}
			return 5
		}()
		_ = v25
		var v26 int8 = 1
		_ = v26
		ch27 := make(chan int)
		go func() {
			defer close(ch27)
			for i := 0; i < 3; i++ {
				ch27 <- (-1)
			}
		}()
		for x28 := range ch27 {
			fmt.Println("recv", x28)
		}
		fmt.Println(err24, any21)
		var v29 map[int]bool = map[int]bool{15: true}
		_ = v29
		var v30 int64 = 1115969044090981865
		_ = v30
		var v31 int = (+func() int {
			if strings.Contains(v20, "l") {
				return int(p114_id_int((-2)))
			}
			return 5
		}())
		_ = v31
		v19 = (any21 == any(int((-10))))
		cnt33 := 0
		fn32 := func(d int) int {
			cnt33 += d
			return cnt33
		}
		a34 := fn32(1)
		a35 := fn32(0)
		fmt.Println("closure", a34, a35, cnt33)
		switch strconv.Itoa((cnt33 >> v30)) {
		case "héllo":
			switch iv22.Sum() {
			case 7:
				v17["\xff\xfe"] = ((err24 != nil) && (err24 == nil))
				v25, v25 = v25, v25
				fmt.Println("case", `raw\n`)
				fallthrough
			case 3, 9223372036854775807:
				v17["\xff\xfe"] = (v29[v31] || (v17 == nil))
				v30 -= (-2)
				fmt.Println("case", "12")
			case 100, 9223372036854775806:
				fmt.Println((9223372036854775807 * (v30 * v30)))
				fmt.Println("case", "\u00e9t\u00e9")
			case 0:
				v17 = map[string]bool(nil)
				fmt.Println(v25)
				fmt.Println("case", `raw\n`)
			default:
				fmt.Println("default")
			}
			var v36 any = any(p114_S1{})
			_ = v36
			fmt.Println("case", "Go")
		case "x\x00y", "€":
			delete(v17, "")
			fmt.Println("case", "hello")
		}
		if true {
			v29[(-9223372036854775808)] = (any21 == any(int32((-7))))
			v26 *= func() int8 { v, _ := any21.(int8); return v }()
		} else {
			v17["\xff\xfe"], v29[2] = v29[2], v17["\xff\xfe"]
		}
	})
	p114_run("t1", func() {
		var v37 bool = strings.HasPrefix(string(rune(p114_id_int32(1)))[0:], "a")
		_ = v37
		v38 := string(rune(p114_id_int32(5)))
		_ = v38
		var v39 p114_SumSetter = p114_SumSetter(&p114_S0{F0: 7, F1: float32(7.0), F2: []int16{5, (-1)}, p114_N0: p114_N0(5)})
		_ = v39
		v40 := ((-((-2) - p114_id_int((-1)))) - 7)
		_ = v40
		v41 := []int{2}
		_ = v41
		var any42 any = any([]bool{v37, v37})
		_ = any42
		var iv43 p114_Summer = p114_Summer(p114_S1{F0: make(map[int]int), p114_S0: p114_S0{F0: 3, F1: -0.5}})
		_ = iv43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		v46, ok47 := iv43.(p114_S2)
		fmt.Println("assert", ok47)
		fmt.Println(v46)
		_ = v46
		var v48 p114_N0
		_ = v48
		L49:
		for i50 := 0; i50 < 1; i50++ {
			v48.Inc((i50 >> 5))
			fmt.Println(p114_S1{p114_S0: p114_S0{F0: 32766, F1: float32(1e-7), F2: []int16(nil), p114_N0: p114_N0((-9223372036854775807))}})
			v48 = p114_N0((10 &^ p114_id_int8((-7))))
			if false {
				continue L49
			}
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
		L55:
		for i56 := 0; i56 < 1; i56++ {
			cnt58 := 0
			fn57 := func(d int) int {
				cnt58 += d
				return cnt58
			}
			a59 := fn57(1)
			a60 := fn57(2)
			fmt.Println("closure", a59, a60, cnt58)
			switch x61 := v39.(type) {
			case p114_Getter:
				fmt.Println("is p114_Getter")
				_ = x61
			case nil:
				fmt.Println("nil", x61)
			default:
				fmt.Printf("other %T\n", x61)
			}
			var v62 []p114_S0 = []p114_S0{p114_S0{}, p114_S0{F0: (-7), F1: -0.5, F2: []int16{(-2), (-32767), (-32768)}}}
			_ = v62
			if true {
				continue L55
			}
		}
	})
}

// seed 115
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p115_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p115_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p115_N0 int32
func (n p115_N0) Get() int { return int(n) * 2 }
func (n *p115_N0) Inc(d int) { *n += p115_N0(d) }
func (n p115_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p115_N1 int64
func (n p115_N1) Get() int { return int(n) * 2 }
func (n *p115_N1) Inc(d int) { *n += p115_N1(d) }
func (n p115_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p115_Err struct { Code int; Msg string }
func (e p115_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p115_S0 struct {
	F0 uint64
	F1 []int64
	F2 uint64
}
func (s p115_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p115_S0) Set(v int) { s.F0 = uint64(v) }
type p115_S1 struct {
	F0 [2]int64
	F1 p115_N0
}
func (s p115_S1) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p115_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p115_S2 struct {
	F0 uint8
	F1 p115_N0
	F2 uint32
	p115_N1
}
func (s p115_S2) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p115_S2) Set(v int) { s.F0 = uint8(v) }
func (s p115_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p115_Getter interface { Get() int }
type p115_Summer interface { Sum() int }
type p115_SumSetter interface {
	p115_Summer
	Set(int)
}
func p115_f0(a0 p115_S0, a1 p115_N1) bool {
	v1 := p115_Summer(func() p115_S2 {
		if !true {
			return p115_S2{F0: 1, p115_N1: p115_N1((-2))}
		}
		return p115_S2{F0: 2, F1: p115_N0((-1355549585)), F2: 13, p115_N1: p115_N1(1)}
	}())
	_ = v1
	v2 := (-(^p115_id_int32(2147483647)))
	_ = v2
	var v3 p115_Getter
	_ = v3
	return strings.HasPrefix("héllo", "a")
}
func p115_f1(a0 p115_Summer, a1 uint) [1]string {
	v4 := (int(p115_id_uint64(18446744073709551614)) ^ (strings.Count("true", "") + (p115_id_int(2) >> 1)))
	_ = v4
	v5 := p115_N1((-(v4 - v4)))
	_ = v5
	var v6 uint32 = uint32(func() uint32 {
		if strings.HasPrefix("-3", "a") {
			return 0
		}
		return 4294967295
	}())
	_ = v6
	return [1]string{"a"}
}
func p115_f2(a0 map[int]int16) int64 {
	var v7 int
	_ = v7
	var v8 int
	_ = v8
	v9 := p115_N1((((-2147483647) * p115_id_int32((-2))) + (7 * p115_id_int32((-2)))))
	_ = v9
	return ((+p115_id_int64(9223372036854775806)) ^ func() int64 {
	if (true && true) {
		return 0
	}
	return ((-9223372036854775807) + p115_id_int64(10))
}())
}
func p115_f3(a0 float32, a1 float32) float32 {
	return float32(123.456)
}
func p115_g0(a0 uint, a1 uint, a2 p115_N1) {
	a2 = a2
}
func p115_g1(a0 map[bool]int) (int16, error) {
	a0[true] &= (a0[true] << 9)
	a0[true]--
	for i10 := 0; i10 < 3; i10++ {
		switch (i10 | (100 % i10)) {
		case 9223372036854775807, 3:
			fmt.Println(string([]int32(nil)))
			fmt.Println("case", "true")
		case 5, (-9223372036854775807):
			fmt.Println(a0)
			var v11 bool = true
			_ = v11
			fmt.Println("case", "héllo")
		case 100:
			a0 = a0
			delete(a0, true)
			fmt.Println("case", "true")
		case 16, (-9223372036854775808):
			p115_g0(uint(p115_id_uint32(0)), 18446744073709551615, p115_N1(7))
			fmt.Println("case", "a")
			fallthrough
		default:
			fmt.Println("default")
		}
		v12 := (fmt.Sprintf("%T", uint32(1)) + ("a" + ("\xff\xfe" + "x\x00y")))
		_ = v12
	}
	a0 = a0
	v13 := (((float64(-2.25) * p115_id_float64(float64(1e-7))) - (-p115_id_float64(123.456))) + 1.5)
	_ = v13
	if false {
		return int16(0), p115_Err{2, "bad"}
	}
	return int16(func() (r rune) {
	for _, c := range "-3" {
		r += c
	}
	return
}()), nil
}
func p115_id_float64(x float64) float64 { return x }
func p115_id_int(x int) int { return x }
func p115_id_int16(x int16) int16 { return x }
func p115_id_int32(x int32) int32 { return x }
func p115_id_int64(x int64) int64 { return x }
func p115_id_int8(x int8) int8 { return x }
func p115_id_p115_N0(x p115_N0) p115_N0 { return x }
func p115_id_p115_N1(x p115_N1) p115_N1 { return x }
func p115_id_string(x string) string { return x }
func p115_id_uint(x uint) uint { return x }
func p115_id_uint32(x uint32) uint32 { return x }
func p115_id_uint64(x uint64) uint64 { return x }
func p115_id_uint8(x uint8) uint8 { return x }
func p115_main() {
	p115_run("t0", func() {
		var v14 map[uint16]uint16 = map[uint16]uint16(nil)
		_ = v14
		v15 := [3]int32{(-7)}
		_ = v15
		var v16 p115_N0 = (p115_N0(100) & func() p115_N0 {
			if strings.Contains("Go", "l") {
				return p115_N0(3)
			}
			return (p115_N0(764641549) * p115_id_p115_N0(p115_N0(0)))
		}())
		_ = v16
		var v17 uint16 = 3
		_ = v17
		var any18 any = any(map[uint16]uint32{100: 0, 7: 0})
		_ = any18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		if false {
			v16.Inc(any18.(int))
		} else {
			delete(v14, 0)
		}
		v17 = (uint16(p115_id_uint64(0)) + v17)
		v15[p115_at(1)] = 1
		if true {
			panic(5)
		}
		v17 = (any18.(uint16) << uint32(p115_id_int((-9223372036854775807))))
		err20 = error(p115_Err{Msg: "€"})
	})
	p115_run("t1", func() {
		var v21 int
		_ = v21
		v22 := p115_SumSetter(&p115_S1{})
		_ = v22
		var any23 any = any([2]string{`raw\n`, "ab cd ef"})
		_ = any23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		if p115_f0(p115_S0{F1: []int64{(-9223372036854775808), (-9223372036854775808), 9223372036854775806, 6}, F2: 18446744073709551614}, (p115_N1((-2)) * p115_id_p115_N1(p115_N1((-9223372036854775808))))) {
			v26 := (((p115_id_uint8(1) >> 3) + (+p115_id_uint8(255))) - func() uint8 { v, _ := any23.(uint8); return v }())
			_ = v26
			switch "ab cd ef" {
			case `raw\n`:
				fmt.Println("case", "x\x00y")
			case "-3":
				v22.Set(len(map[string]int{"€": 5, "日本語": (-10)}))
				fmt.Println("sum", v22.Sum())
				fmt.Println("case", "\xff\xfe")
			default:
				fmt.Println("default")
			}
		}
		fmt.Println(ok24, v22, err25)
		v27, err28 := p115_g1(make(map[bool]int))
		if err28 != nil {
			fmt.Println("error:", err28)
		}
		_ = v27
		v27 = (v27 - func() int16 { v, _ := any23.(int16); return v }())
		for range "€" {
		}
		v29 := p115_S0{}
		_ = v29
		if false {
			panic(p115_Err{5, "Go"})
		}
		v30 := v21
		_ = v30
		ok24 = (false || (any23 == any23))
		switch (func() int8 { v, _ := any23.(int8); return v }() << 7) {
		case 126, (-127):
			fmt.Printf("%v %+v %d\n", v29, v30, v27)
			fmt.Println("case", "日本語")
		case 127, 8:
			fmt.Println("case", "12")
		case 1:
			println(v27)
			switch x31 := any23.(type) {
			case p115_Summer:
				fmt.Println("is p115_Summer", x31)
			case error:
				fmt.Println("is error", x31)
			case string:
				fmt.Println("is string", x31)
			default:
				fmt.Printf("other %T\n", x31)
			}
			fmt.Println("case", "héllo")
			fallthrough
		case (-128), 3:
			if (p115_S1{F0: [2]int64{}, F1: p115_N0((-2147483648))} == p115_S1{F1: p115_N0((-2))}) {
				v32 := (+(p115_N0((-1)) / (p115_N0(1) - p115_id_p115_N0(p115_N0(1)))))
				_ = v32
			}
			fmt.Println("case", "\u00e9t\u00e9")
		}
		cnt34 := 0
		fn33 := func(d int) int {
			cnt34 += d
			return cnt34
		}
		a35 := fn33(1)
		a36 := fn33(-1)
		fmt.Println("closure", a35, a36, cnt34)
	})
	p115_run("t2", func() {
		var v37 int16 = ((-7) & p115_id_int16(100))
		_ = v37
		var v38 p115_S1
		_ = v38
		var any39 any = any(uint8(5))
		_ = any39
		var iv40 p115_Getter = p115_Getter(func() *p115_N0 { v := p115_N0(1); return &v }())
		_ = iv40
		ok41 := false
		_ = ok41
		var err42 error
		_ = err42
		v38.F1 |= func() p115_N0 {
			if (any39 == any(p115_S0{F0: 0, F1: []int64{}})) {
				return v38.F1
			}
			return p115_N0((-2))
		}()
		cnt44 := 0
		fn43 := func(d int) int {
			cnt44 += d
			return cnt44
		}
		a45 := fn43(1)
		a46 := fn43(-2)
		fmt.Println("closure", a45, a46, cnt44)
		v47 := (p115_N1((-9223372036854775807)) + ((p115_N1(100) &^ p115_id_p115_N1(p115_N1((-7)))) - (+p115_id_p115_N1(p115_N1((-3635436357062626573))))))
		_ = v47
		fmt.Println(ok41)
		cnt49 := 0
		fn48 := func(d int) int {
			cnt49 += d
			return cnt49
		}
		a50 := fn48(1)
		a51 := fn48(-1)
		fmt.Println("closure", a50, a51, cnt49)
		switch any39.(int8) {
		case (-2), 0:
			fmt.Println("case", "\xff\xfe")
		case 127, 15:
			fmt.Println("case", "a")
			fallthrough
		case (-1):
			fmt.Printf("%T %v\n", ok41, ok41)
			var v52 p115_N0 = p115_N0(5)
			_ = v52
			fmt.Println("case", "12")
		}
		_, _ = p115_g1(func() map[bool]int {
			if p115_f0(p115_S0{F0: 0, F1: []int64{}, F2: 2}, v47) {
				return map[bool]int{true: (-9223372036854775808), false: (-8128521453314779233)}
			}
			return map[bool]int{false: (-7), true: 5}
		}())
		switch x53 := iv40.(type) {
		case p115_Getter:
			fmt.Println("is p115_Getter")
			_ = x53
		case p115_N0:
			fmt.Println("is p115_N0", x53)
		case nil:
			fmt.Println("nil", x53)
		default:
			fmt.Printf("other %T\n", x53)
		}
		v38 = p115_S1{}
		v54 := map[string]p115_S1(nil)
		_ = v54
		v37--
	})
	p115_run("t3", func() {
		v55 := func() uint64 {
			if false {
				return uint64(((-1) + p115_id_int8((-128))))
			}
			return (uint64(p115_id_uint(1)) ^ 15155655680538624019)
		}()
		_ = v55
		v56 := int16((p115_f2(map[int]int16(nil)) * (-9223372036854775808)))
		_ = v56
		var any57 any = any(v56)
		_ = any57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		ok58 = (fmt.Sprintf("%#v", float64(float64(0.0))) < string(rune(p115_id_int32(10))))
		v60 := (2 - uint16(func() uint8 { v, _ := any57.(uint8); return v }()))
		_ = v60
		v61 := (+p115_id_p115_N1(p115_N1((-5008951122694795469))))
		_ = v61
		var v62 []uint
		_ = v62
		cnt64 := 0
		fn63 := func(d int) int {
			cnt64 += d
			return cnt64
		}
		a65 := fn63(1)
		a66 := fn63(-3)
		fmt.Println("closure", a65, a66, cnt64)
		if (ok58 == (p115_S1{} == p115_S1{F0: [2]int64{5, (-9223372036854775808)}})) {
			for i67 := 0; i67 < 3; i67++ {
				if p115_f0(p115_S0{F0: 100, F1: make([]int64, 0, 3)}, p115_N1(1)) {
					continue 
				}
				v61.Inc(10)
			}
			cnt64 = cnt64
		} else {
			v61 <<= 2
			for c68 := 3; ; c68-- {
				if c68 <= 0 {
					break
				}
				v61++
				var v69 int = strings.Count(`raw\n`, "l")
				_ = v69
				var v70 p115_S0 = p115_S0{F2: 0}
				_ = v70
				me71 := p115_N1.Get
				fmt.Println("method expr", me71(v61))
			}
		}
		v72 := p115_S2{F0: 0, F1: p115_N0(2147483647), F2: 0, p115_N1: p115_N1((-9223372036854775807))}
		_ = v72
		v72.F0, v72.F0 = v72.F0, v72.F0
		fmt.Println(any57, v55, v60)
		v73 := p115_S1{F0: [2]int64{5, 0}}
		_ = v73
	})
	p115_run("t4", func() {
		v74 := (^(0 / (3 + p115_id_uint64(0))))
		_ = v74
		v75 := map[string][2]int64{"日本語": [2]int64{0, 5}, "ab cd ef": [2]int64{3692117532594239119, 5}, "12": [2]int64{0, (-9223372036854775807)}}
		_ = v75
		var v76 int8 = (-2)
		_ = v76
		var any77 any = any((p115_N0(1) != p115_id_p115_N0(p115_N0((-2147483648)))))
		_ = any77
		ok78 := false
		_ = ok78
		var err79 error
		_ = err79
		v80, err81 := p115_g1(map[bool]int{false: 1})
		if err81 != nil {
			fmt.Println("error:", err81)
		}
		_ = v80
		var v82 [2][3]uint16 = [2][3]uint16{[3]uint16{0}, [3]uint16{}}
		_ = v82
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		if func() bool { v, _ := any77.(bool); return v }() {
			cnt84 := 0
			fn83 := func(d int) int {
				cnt84 += d
				return cnt84
			}
			a85 := fn83(1)
			a86 := fn83(2)
			fmt.Println("closure", a85, a86, cnt84)
			delete(v75, "x\x00y")
		} else {
			err79 = error(p115_Err{})
			var v87 int = (((8601063783212556053 + p115_id_int(10)) * ((-16) + p115_id_int((-9223372036854775808)))) | (-func() int { v, _ := any77.(int); return v }()))
			_ = v87
		}
		err81 = error(p115_Err{})
		_, _ = p115_g1(map[bool]int{false: 8098460466098791854})
		v76 *= func() int8 {
			if !false {
				return (0 & v76)
			}
			return (v76 + v76)
		}()
	})
}

// seed 116
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p116_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p116_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p116_N0 int
func (n p116_N0) Get() int { return int(n) * 2 }
func (n *p116_N0) Inc(d int) { *n += p116_N0(d) }
func (n p116_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p116_N1 int32
func (n p116_N1) Get() int { return int(n) * 8 }
func (n *p116_N1) Inc(d int) { *n += p116_N1(d) }
func (n p116_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p116_Err struct { Code int; Msg string }
func (e p116_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p116_S0 struct {
	F0 int
}
func (s p116_S0) Sum() int { return int(s.F0) }
func (s *p116_S0) Set(v int) { s.F0 = int(v) }
type p116_S1 struct {
	F0 float32
	F1 int16
}
func (s p116_S1) Sum() int { return int(s.F1) }
func (s *p116_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p116_S2 struct {
	F0 map[uint16]string
	p116_N0
}
func (s p116_S2) Sum() int { return len(s.F0) + int(s.p116_N0) }
func (s *p116_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p116_Getter interface { Get() int }
type p116_Summer interface { Sum() int }
type p116_SumSetter interface {
	p116_Summer
	Set(int)
}
func p116_f0(a0 p116_N1, a1 map[int]int, a2 uint16) int32 {
	return (func() int32 {
	if (2 < p116_id_uint64(5)) {
		return (-1)
	}
	return 0
}() ^ ((-p116_id_int32(3)) + func() (r rune) {
	for _, c := range "\u00e9t\u00e9" {
		r += c
	}
	return
}()))
}
func p116_f1(a0 p116_S2, a1 int, a2 bool) uint {
	return (p116_id_uint(0) >> strings.Count(string([]int32(nil)), "é"))
}
func p116_g0() {

}
func p116_id_float32(x float32) float32 { return x }
func p116_id_float64(x float64) float64 { return x }
func p116_id_int32(x int32) int32 { return x }
func p116_id_int64(x int64) int64 { return x }
func p116_id_int8(x int8) int8 { return x }
func p116_id_p116_N0(x p116_N0) p116_N0 { return x }
func p116_id_p116_N1(x p116_N1) p116_N1 { return x }
func p116_id_string(x string) string { return x }
func p116_id_uint(x uint) uint { return x }
func p116_id_uint64(x uint64) uint64 { return x }
func p116_id_uint8(x uint8) uint8 { return x }
func p116_main() {
	p116_run("t0", func() {
		var v1 float64 = float64(1e10)
		_ = v1
		var v2 uint32
		_ = v2
		var v3 [3]uint8 = [3]uint8{}
		_ = v3
		var v4 uint8
		_ = v4
		var any5 any = any(int16((-7)))
		_ = any5
		var iv6 p116_Summer = p116_Summer(&p116_S1{})
		_ = iv6
		ok7 := false
		_ = ok7
		var err8 error
		_ = err8
		v4++
		cnt10 := 0
		fn9 := func(d int) int {
			cnt10 += d
			return cnt10
		}
		a11 := fn9(1)
		a12 := fn9(-3)
		fmt.Println("closure", a11, a12, cnt10)
		cnt14 := 0
		fn13 := func(d int) int {
			cnt14 += d
			return cnt14
		}
		a15 := fn13(1)
		a16 := fn13(-3)
		fmt.Println("closure", a15, a16, cnt14)
		if func() bool {
			if func() bool { v, _ := any5.(bool); return v }() {
				return strings.Contains("hello", "l")
			}
			return (iv6 == nil)
		}() {
			for k17, e18 := range v3 {
				_, _ = k17, e18
				cnt14--
				v4 = func() uint8 { v, _ := any5.(uint8); return v }()
			}
			switch (string(rune(p116_id_int32(743983430))) + strconv.Itoa((-9223372036854775808))) {
			case "true":
				cnt10 = cnt14
				fmt.Println("case", "x\x00y")
			case "\u00e9t\u00e9":
				fmt.Println("case", "a")
			}
		}
		switch x19 := err8.(type) {
		case error:
			fmt.Println("is error", x19)
		case p116_Err:
			fmt.Println("is p116_Err", x19)
		case nil:
			fmt.Println("nil", x19)
		default:
			fmt.Printf("other %T\n", x19)
		}
	})
	p116_run("t1", func() {
		var v20 p116_N0 = (p116_id_p116_N0(p116_N0(100)) << int8((24 | p116_id_int8(10))))
		_ = v20
		var v21 [3][1]string
		_ = v21
		var v22 [3]map[int8]int = [3]map[int8]int{map[int8]int(nil), map[int8]int{7: (-9223372036854775807), 10: 4458745701404662683, 0: (-9223372036854775808), (-2): 1}}
		_ = v22
		var v23 int16 = ((int16(p116_id_int64(1)) % int16(p116_id_int64(9223372036854775806))) & 100)
		_ = v23
		var v24 map[string]string
		_ = v24
		var any25 any = any(int((-7)))
		_ = any25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		v20.Inc(strings.Count("a\tb", "a"))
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
		res32 := make(chan string, 1)
		go func() { res32 <- strconv.Itoa((-9223372036854775808)) }()
		select {
		case v := <-res32:
			fmt.Println("select", v)
		}
		p116_g0()
		if (v24 == nil) {
			for i33 := 0; i33 < 1; i33++ {
				me34 := p116_N0.Get
				fmt.Println("method expr", me34(v20))
				me35 := p116_N0.Get
				fmt.Println("method expr", me35(v20))
				v20.Inc(v20.Get())
			}
			if (false || false) {
				panic("true")
			}
		} else {
			for k36, e37 := range v21 {
				_, _ = k36, e37
				fmt.Println(v20)
				fmt.Printf("%d %T %v\n", v23, any25, v23)
				var v38 p116_N1
				_ = v38
			}
			for i39 := 0; i39 < 3; i39++ {
				v40 := p116_S2{F0: map[uint16]string{0: "\xff\xfe"}}
				_ = v40
			}
		}
		var v41 p116_S2 = p116_S2{F0: map[uint16]string(nil), p116_N0: p116_N0(9223372036854775807)}
		_ = v41
		var v42 int32 = p116_f0(((p116_N1((-2)) ^ p116_id_p116_N1(p116_N1(2147483647))) - p116_N1((-17))), map[int]int{5: (-16), (-1): (-7), (-7): (-9223372036854775807)}, 65534)
		_ = v42
		fmt.Println(any25, err27, v23)
		cnt44 := 0
		fn43 := func(d int) int {
			cnt44 += d
			return cnt44
		}
		a45 := fn43(1)
		a46 := fn43(3)
		fmt.Println("closure", a45, a46, cnt44)
		var v47 uint16 = func() uint16 { v, _ := any25.(uint16); return v }()
		_ = v47
	})
	p116_run("t2", func() {
		v48 := (2 + p116_id_uint64(15139057396365327932))
		_ = v48
		var v49 p116_S1
		_ = v49
		var v50 uint32 = 1
		_ = v50
		var any51 any = any((float32(0.0) + p116_id_float32(float32(1e10))))
		_ = any51
		var iv52 p116_Getter = p116_Getter(nil)
		_ = iv52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		cnt56 := 0
		fn55 := func(d int) int {
			cnt56 += d
			return cnt56
		}
		a57 := fn55(1)
		a58 := fn55(-2)
		fmt.Println("closure", a57, a58, cnt56)
		v59 := p116_Getter(p116_N1(1))
		_ = v59
		switch x60 := err54.(type) {
		case p116_SumSetter:
			fmt.Println("is p116_SumSetter", x60)
		case p116_Getter:
			fmt.Println("is p116_Getter")
			_ = x60
		case error:
			fmt.Println("is error", x60)
		case nil:
			fmt.Println("nil", x60)
		default:
			fmt.Printf("other %T\n", x60)
		}
		v61 := v59.Get()
		_ = v61
		if (any51.(bool) || true) {
			for i62 := 0; i62 < 3; i62++ {
				v49 = v49
			}
			v63 := int(p116_id_uint64(0))
			_ = v63
		} else {
			v48 = ((7 - v48) * 100)
		}
		if (123.456 >= p116_id_float64(3.0)) {
			panic("ab cd ef")
		}
		if false {
			panic("€")
		}
		v61 &= len(string([]uint8{49}))
		cnt65 := 0
		fn64 := func(d int) int {
			cnt65 += d
			return cnt65
		}
		a66 := fn64(1)
		a67 := fn64(3)
		fmt.Println("closure", a66, a67, cnt65)
		ok53 = ((v59 != nil) != (ok53 != ok53))
	})
	p116_run("t3", func() {
		v68 := map[int8]bool{(-1): true}
		_ = v68
		var v69 int = 10
		_ = v69
		var v70 int = func() int {
			if true {
				return ((v69 & (-9223372036854775808)) ^ 5)
			}
			return (len(p116_id_string("€")) + v69)
		}()
		_ = v70
		var any71 any = any([]int16{(-32767), 3, (-2), 0})
		_ = any71
		ok72 := false
		_ = ok72
		var err73 error
		_ = err73
		var v74 float64 = 0.0
		_ = v74
		var wg76 sync.WaitGroup
		var mu77 sync.Mutex
		acc78 := 0
		for i := 0; i < 3; i++ {
			wg76.Add(1)
			go func(k int) {
				defer wg76.Done()
				mu77.Lock()
				acc78 += k * k
				mu77.Unlock()
			}(i)
		}
		wg76.Wait()
		fmt.Println("acc", acc78)
		switch x79 := err73.(type) {
		case p116_SumSetter:
			fmt.Println("is p116_SumSetter", x79)
		case p116_Err:
			fmt.Println("is p116_Err", x79)
		case nil:
			fmt.Println("nil", x79)
		default:
			fmt.Printf("other %T\n", x79)
		}
		var v80 p116_S0 = p116_S0{F0: (-2)}
		_ = v80
		v81 := func() p116_N0 {
			if ((v70 - v70) >= (v70 % 2)) {
				return p116_N0(9223372036854775807)
			}
			return p116_N0((-9))
		}()
		_ = v81
		switch x82 := err73.(type) {
		case error:
			fmt.Println("is error", x82)
		case p116_Summer:
			fmt.Println("is p116_Summer", x82)
		case nil:
			fmt.Println("nil", x82)
		default:
			fmt.Printf("other %T\n", x82)
		}
		cnt84 := 0
		fn83 := func(d int) int {
			cnt84 += d
			return cnt84
		}
		a85 := fn83(1)
		a86 := fn83(3)
		fmt.Println("closure", a85, a86, cnt84)
		fmt.Println(p116_N1((-2)))
		p116_g0()
		var v87 p116_S1
		_ = v87
		v81 = func() p116_N0 {
			if v68[(-18)] {
				return func() p116_N0 { v, _ := any71.(p116_N0); return v }()
			}
			return p116_N0(p116_id_int32(3))
		}()
	})
}

// seed 117
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p117_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p117_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p117_N0 int32
func (n p117_N0) Get() int { return int(n) * 3 }
func (n *p117_N0) Inc(d int) { *n += p117_N0(d) }
func (n p117_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p117_Err struct { Code int; Msg string }
func (e p117_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p117_S0 struct {
	F0 map[bool]int32
	F1 int16
	p117_N0
}
func (s p117_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p117_N0) }
func (s *p117_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p117_S1 struct {
	F0 int
	p117_N0
}
func (s p117_S1) Sum() int { return int(s.F0) + int(s.p117_N0) }
func (s *p117_S1) Set(v int) { s.F0 = int(v) }
type p117_Getter interface { Get() int }
type p117_Summer interface { Sum() int }
type p117_SumSetter interface {
	p117_Summer
	Set(int)
}
func p117_f0(a0 p117_N0) p117_Summer {
	var v1 int16
	_ = v1
	return p117_Summer(&p117_S1{})
}
func p117_f1(a0 map[int8]uint8, a1 int) int {
	return (strings.Count(("-3" + "€"), "") >> 1)
}
func p117_g0(a0 p117_S1, a1 p117_S0, a2 string) (p117_N0, error) {
	fmt.Println(a1)
	fmt.Println(a2, a2)
	if false {
		return p117_N0(0), p117_Err{5, "bad"}
	}
	return (p117_N0((-2147483648)) % p117_id_p117_N0(p117_N0((-2)))), nil
}
func p117_g1(a0 [4]int8) (p117_N0, error) {
	v2 := any(strings.Count(("-3" + ""), "a"))
	_ = v2
	switch x3 := v2.(type) {
	case *p117_S1:
		fmt.Println("is *p117_S1", x3)
	case p117_SumSetter:
		fmt.Println("is p117_SumSetter", x3)
	case string:
		fmt.Println("is string", x3)
	default:
		fmt.Printf("other %T\n", x3)
	}
	switch strings.ToUpper("") {
	case "hello", "日本語":
		if false {
			panic("ab cd ef")
		}
		fmt.Println("case", "12")
	case "a\tb", "\xff\xfe":
		fmt.Println("case", "a\tb")
	case "ab cd ef", "x\x00y":
		if func() bool {
			if false {
				return false
			}
			return true
		}() {
		}
		fmt.Println("case", "x\x00y")
	case "a":
		switch x4 := v2.(type) {
		case p117_Getter:
			fmt.Println("is p117_Getter")
			_ = x4
		case nil:
			fmt.Println("nil", x4)
		default:
			fmt.Printf("other %T\n", x4)
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		fmt.Println("case", "12")
	default:
		fmt.Println("default")
	}
	if (true || false) {
		return p117_N0(0), p117_Err{5, "bad"}
	}
	return ((p117_N0(2) | p117_id_p117_N0(p117_N0((-2147483647)))) * p117_N0(p117_id_int16((-7)))), nil
}
func p117_g2(a0 map[bool]bool) {
	var v5 int64
	_ = v5
	v5--
	cnt7 := 0
	fn6 := func(d int) int {
		cnt7 += d
		return cnt7
	}
	a8 := fn6(1)
	a9 := fn6(2)
	fmt.Println("closure", a8, a9, cnt7)
	a0[true] = true
	a0[true] = strings.Contains(("hello" + "a\tb"), "l")
}
func p117_id_float32(x float32) float32 { return x }
func p117_id_float64(x float64) float64 { return x }
func p117_id_int(x int) int { return x }
func p117_id_int16(x int16) int16 { return x }
func p117_id_int32(x int32) int32 { return x }
func p117_id_int64(x int64) int64 { return x }
func p117_id_int8(x int8) int8 { return x }
func p117_id_p117_N0(x p117_N0) p117_N0 { return x }
func p117_id_uint32(x uint32) uint32 { return x }
func p117_id_uint64(x uint64) uint64 { return x }
func p117_id_uint8(x uint8) uint8 { return x }
func p117_main() {
	p117_run("t0", func() {
		var v10 float64
		_ = v10
		var v11 p117_S0
		_ = v11
		var any12 any = any((2 * p117_id_int16(32767)))
		_ = any12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		v11.p117_N0, v11.p117_N0 = v11.p117_N0, v11.p117_N0
		for i15 := 0; i15 < 2; i15++ {
			v16 := ((i15 << func() uint { v, _ := any12.(uint); return v }()) | 9223372036854775806)
			_ = v16
		}
	})
	p117_run("t1", func() {
		var v17 p117_S0 = func() p117_S0 {
			if true {
				return p117_S0{F1: (-7)}
			}
			return p117_S0{F1: (-32767), p117_N0: p117_N0((-2))}
		}()
		_ = v17
		var v18 string = "héllo"
		_ = v18
		v19 := map[int8]int64{}
		_ = v19
		var v20 float32
		_ = v20
		v21 := (+((^p117_id_uint32(20)) / (p117_id_uint32(3) >> 7)))
		_ = v21
		var any22 any = any([2]uint64{})
		_ = any22
		var iv23 p117_Summer = p117_Summer(&p117_S0{F0: map[bool]int32{true: 2}, p117_N0: p117_N0(10)})
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		_, _ = p117_g0(p117_S1{F0: (-9223372036854775808), p117_N0: p117_N0(3)}, v17, func() string {
			if (ok24 != ok24) {
				return (v18 + v18)
			}
			return string([]uint8{154, 0})
		}())
		v19[7] = v19[(-7)]
		fmt.Println(((-2) % p117_id_int64(10)))
		for i26 := 0; i26 < 4; i26++ {
			fmt.Println(v17, err25, iv23)
			v17.Set(iv23.Sum())
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		var v27 map[bool]int16 = make(map[bool]int16)
		_ = v27
		delete(v27, true)
		v28 := any(string(""))
		_ = v28
		if strings.HasPrefix((v18 + v18), "a") {
			var v29 int64
			_ = v29
		}
		iv23, iv23 = iv23, iv23
		fmt.Printf("%+v %+v %T\n", v20, v19, v28)
	})
	p117_run("t2", func() {
		v30 := [4]float32{1.5, 0.0, -2.25}
		_ = v30
		v31 := func() int16 {
			if func() bool {
			if strings.Contains("12", "l") {
				return true
			}
			return true
		}() {
				return ((10 + p117_id_int16(0)) + ((-7) | p117_id_int16(7)))
			}
			return ((+p117_id_int16((-2))) << (p117_id_uint8(255) >> 5))
		}()
		_ = v31
		var v32 p117_N0 = p117_N0(10)
		_ = v32
		var v33 int32
		_ = v33
		var any34 any = any((18446744073709551614 ^ p117_id_uint64(2)))
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		v31 = int16(((-9223372036854775808) & p117_id_int64(5)))
		if strings.Contains(("x\x00y" + ""), "l") {
			v37, err38 := p117_g0(p117_S1{F0: 3, p117_N0: p117_N0(0)}, p117_S0{F1: 100, p117_N0: p117_N0(100)}, fmt.Sprint(map[int8]uint(nil)))
			if err38 != nil {
				fmt.Println("error:", err38)
			}
			_ = v37
			if false {
				var v39 p117_S0
				_ = v39
			} else {
				v37.Inc((100 * p117_id_int(3)))
			}
		} else {
		}
		v32.Inc(p117_f1(map[int8]uint8{2: 10, 1: 254}, 100))
		any34 = any(int16(2))
		mv40 := v32.Get
		fmt.Println("method value", mv40())
		cnt42 := 0
		fn41 := func(d int) int {
			cnt42 += d
			return cnt42
		}
		a43 := fn41(1)
		a44 := fn41(-3)
		fmt.Println("closure", a43, a44, cnt42)
		fmt.Println(ok35)
		var v45 float64
		_ = v45
		if false {
			cnt47 := 0
			fn46 := func(d int) int {
				cnt47 += d
				return cnt47
			}
			a48 := fn46(1)
			a49 := fn46(-1)
			fmt.Println("closure", a48, a49, cnt47)
		}
		defer fmt.Println("deferred arg", v45)
		defer func() {
			fmt.Println("deferred closure", v45)
		}()
		for k50, e51 := range v30 {
			_, _ = k50, e51
			switch k50 {
			case (-5632359497994743073):
				fmt.Printf("%T %o\n", ok35, cnt42)
				fmt.Println("case", "a")
			case (-2):
				fmt.Println(fmt.Sprintf("%#v", uint(0)))
				var v52 p117_N0 = p117_N0(2)
				_ = v52
				fmt.Println("case", "\u00e9t\u00e9")
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Println(any34)
			_, _ = p117_g1([4]int8{7, 100})
		}
	})
}

// seed 118
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p118_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p118_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p118_N0 uint8
func (n p118_N0) Get() int { return int(n) * 2 }
func (n *p118_N0) Inc(d int) { *n += p118_N0(d) }
func (n p118_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p118_Err struct { Code int; Msg string }
func (e p118_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p118_S0 struct {
	F0 int
	F1 int
	p118_N0
}
func (s p118_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.p118_N0) }
func (s *p118_S0) Set(v int) { s.F0 = int(v) }
type p118_S1 struct {
	F0 float32
	F1 map[string]bool
	F2 int16
	p118_N0
}
func (s p118_S1) Sum() int { return len(s.F1) + int(s.F2) }
func (s *p118_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p118_S2 struct {
	F0 string
	F1 [4]int
	F2 int
}
func (s p118_S2) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p118_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p118_S3 struct {
	F0 int64
	F1 string
	*p118_S0
}
func (s p118_S3) Sum() int { return int(s.F0) + len(s.F1) }
func (s *p118_S3) Set(v int) { s.F0 = int64(v) }
type p118_Getter interface { Get() int }
type p118_Summer interface { Sum() int }
type p118_SumSetter interface {
	p118_Summer
	Set(int)
}
func p118_f0(a0 uint32, a1 p118_N0) p118_S0 {
	v1 := p118_S1{F0: float32(0.1), F2: 100, p118_N0: p118_N0(3)}
	_ = v1
	return p118_S0{}
}
func p118_f1(a0 int, a1 p118_S2, a2 [3]uint) [2]int8 {
	var v2 uint64 = (18446744073709551614 ^ p118_id_uint64(0))
	_ = v2
	return [2]int8{(-7), (-128)}
}
func p118_f2(a0 float32, a1 p118_S3) int {
	var v3 [][]int32 = append(make([][]int32, 0, 2), func() []int32 {
		if true {
			return []int32(nil)[2:3]
		}
		return []int32{}
	}())
	_ = v3
	return ((int(p118_id_int64(7)) * a1.Sum()) + 0)
}
func p118_g0() ([2]uint, error) {
	for i4 := 0; i4 < 4; i4++ {
		fmt.Println(string("€"))
	}
	if (false && false) {
		panic(true)
	}
	if strings.HasPrefix("a", "a") {
		return [2]uint{}, p118_Err{4, "bad"}
	}
	return [2]uint{0}, nil
}
func p118_g1() (string, error) {
	cnt6 := 0
	fn5 := func(d int) int {
		cnt6 += d
		return cnt6
	}
	a7 := fn5(1)
	a8 := fn5(-1)
	fmt.Println("closure", a7, a8, cnt6)
	cnt6 &= cnt6
	if strings.Contains("€", "l") {
		return "", p118_Err{8, "bad"}
	}
	return strconv.Itoa(strings.Count("héllo", "l")), nil
}
func p118_g2(a0 int16) {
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
	res13 := make(chan int, 1)
	go func() { res13 <- p118_f2(float32(1.5), p118_S3{F0: (-3165860041311360739), F1: "-3", p118_S0: &p118_S0{F1: (-1), p118_N0: p118_N0(7)}}) }()
	select {
	case v := <-res13:
		fmt.Println("select", v)
	}
	fmt.Println(a0, a0, a0)
	for i14 := 0; i14 < 0; i14++ {
		switch ((5 - i14) | (i14 >> 1)) {
		case 1:
			fmt.Println("case", "")
		case 16, (-1):
			fmt.Println("case", "\u00e9t\u00e9")
		case (-2), (-9223372036854775807):
			fmt.Println("case", "")
		}
		cnt16 := 0
		fn15 := func(d int) int {
			cnt16 += d
			return cnt16
		}
		a17 := fn15(1)
		a18 := fn15(0)
		fmt.Println("closure", a17, a18, cnt16)
	}
	fmt.Printf("%+v\n", a0)
}
func p118_id_bool(x bool) bool { return x }
func p118_id_float64(x float64) float64 { return x }
func p118_id_int(x int) int { return x }
func p118_id_int16(x int16) int16 { return x }
func p118_id_int64(x int64) int64 { return x }
func p118_id_int8(x int8) int8 { return x }
func p118_id_p118_N0(x p118_N0) p118_N0 { return x }
func p118_id_uint32(x uint32) uint32 { return x }
func p118_id_uint64(x uint64) uint64 { return x }
func p118_main() {
	p118_run("t0", func() {
		v19 := map[string]uint16{"hello": 2, "": 16, "ab cd ef": 3, "\xff\xfe": 65535}
		_ = v19
		var v20 int16
		_ = v20
		var v21 int
		_ = v21
		var any22 any = any([4]uint{100, 5, 5})
		_ = any22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		ok23 = (p118_S0{F1: (-9223372036854775808), p118_N0: p118_N0(0)} != p118_S0{})
		_, _ = p118_g0()
		ok23 = ok23
		var v25 p118_S2 = p118_S2{F0: "", F1: [4]int{3, v21, 2, (-2)}, F2: (-7)}
		_ = v25
		for i26 := 0; i26 < 1; i26++ {
			var v27 float64 = 1e10
			_ = v27
			defer fmt.Println("deferred arg", err24)
			defer func() {
				fmt.Println("deferred closure", err24)
			}()
			v28 := [4]string{`raw\n`, "日本語", "héllo", "\u00e9t\u00e9"}
			_ = v28
			if (err24 != nil) {
				panic("hello")
			}
		}
		v25 = func() p118_S2 {
			if (any22 == any22) {
				return p118_S2{F0: "ab cd ef", F1: [4]int{100, 9223372036854775807, 3}, F2: 1}
			}
			return p118_S2{F0: "x\x00y", F1: [4]int{(-1), 0, v21, (-9223372036854775807)}, F2: (-9223372036854775807)}
		}()
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
	p118_run("t1", func() {
		v29 := func() [2]map[uint16]uint32 {
			if func() bool {
			if true {
				return true
			}
			return (true == p118_id_bool(true))
		}() {
				return [2]map[uint16]uint32{map[uint16]uint32{10: 4294967295, 3: 0, 0: 0}, map[uint16]uint32{65534: 100, 1: 4294967294, 100: 4294967294}}
			}
			return [2]map[uint16]uint32{}
		}()
		_ = v29
		v30 := func() map[bool]int8 {
			if strings.Contains("héllo", "l") {
				return func() map[bool]int8 {
			if ((-127) > p118_id_int8(10)) {
				return map[bool]int8{true: 5}
			}
			return map[bool]int8{false: 3}
		}()
			}
			return map[bool]int8{true: 0}
		}()
		_ = v30
		v31 := []bool{true}
		_ = v31
		var v32 string = strconv.Itoa((1 + int(p118_id_uint32(0))))
		_ = v32
		var any33 any = any(map[bool]uint8{true: 10, false: 0})
		_ = any33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		v31 = make([]bool, 4, 4)
		v29 = [2]map[uint16]uint32{map[uint16]uint32{100: 100}, map[uint16]uint32{3: 100, 0: 0, 65534: 100}}
		v36 := (func() int {
			if (err35 == nil) {
				return strings.Count("€", "é")
			}
			return (p118_id_int((-1)) << 8)
		}() - ((2 ^ p118_id_int(5)) | p118_f2(float32(1.5), p118_S3{F0: 9223372036854775806, p118_S0: &p118_S0{F0: 3, F1: 2, p118_N0: p118_N0(3)}})))
		_ = v36
		switch x37 := err35.(type) {
		case p118_Summer:
			fmt.Println("is p118_Summer")
			_ = x37
		default:
			fmt.Printf("other %T\n", x37)
		}
		if v31[v36] {
			panic(errors.New("Go"))
		}
		cnt39 := 0
		fn38 := func(d int) int {
			cnt39 += d
			return cnt39
		}
		a40 := fn38(1)
		a41 := fn38(2)
		fmt.Println("closure", a40, a41, cnt39)
	})
	p118_run("t2", func() {
		v42 := p118_S1{F0: float32(3.0), F1: make(map[string]bool), F2: 15, p118_N0: p118_N0(7)}
		_ = v42
		var v43 int64 = (-2)
		_ = v43
		v44 := (p118_S3{} == p118_S3{F0: 2, F1: "日本語"})
		_ = v44
		var v45 bool
		_ = v45
		var any46 any = any(append(make([]string, 1, 4), "a"))
		_ = any46
		var iv47 p118_Getter = p118_Getter(v42)
		_ = iv47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		if false {
			v45 = func() bool {
				if (0 == p118_id_uint64(5)) {
					return true
				}
				return strings.Contains("a\tb", "l")
			}()
			for i50 := 0; i50 < 3; i50++ {
				iv47 = p118_Getter(p118_S0{})
				fmt.Printf("%v %d\n", v45, i50)
				mv51 := v42.Sum
				fmt.Println("method value", mv51())
			}
			switch (int(p118_id_uint32(3)) << 13) {
			case (-7), (-2):
				cnt53 := 0
				fn52 := func(d int) int {
					cnt53 += d
					return cnt53
				}
				a54 := fn52(1)
				a55 := fn52(3)
				fmt.Println("closure", a54, a55, cnt53)
				fmt.Println("case", "hello")
			case 9223372036854775807:
				fmt.Println("case", "ab cd ef")
			case 1:
				fmt.Println("case", "a")
			}
		}
		v42.F1 = make(map[string]bool)
		v42.F0 = float32(1.5)
		var wg57 sync.WaitGroup
		var mu58 sync.Mutex
		acc59 := 0
		for i := 0; i < 4; i++ {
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
		v60 := (p118_N0(func() int32 { v, _ := any46.(int32); return v }()) ^ p118_N0(1))
		_ = v60
		fmt.Println(err49, v45)
		cnt62 := 0
		fn61 := func(d int) int {
			cnt62 += d
			return cnt62
		}
		a63 := fn61(1)
		a64 := fn61(0)
		fmt.Println("closure", a63, a64, cnt62)
		fmt.Println(v45, v44, any46)
		cnt66 := 0
		fn65 := func(d int) int {
			cnt66 += d
			return cnt66
		}
		a67 := fn65(1)
		a68 := fn65(-1)
		fmt.Println("closure", a67, a68, cnt66)
		_, _ = p118_g0()
		v44 = true
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
	p118_run("t3", func() {
		v69 := (-(-(1e10 - p118_id_float64(float64(1.5)))))
		_ = v69
		v70 := [2]uint8{10}
		_ = v70
		v71 := []string{`raw\n`, "\xff\xfe", "Go", "\u00e9t\u00e9"}
		_ = v71
		var v72 string = v71[p118_id_int((-9223372036854775808))]
		_ = v72
		v73 := func() int16 {
			if strings.Contains(v72, "l") {
				return ((10 * p118_id_int16(10)) - (-7))
			}
			return 32766
		}()
		_ = v73
		var any74 any = any(p118_f2(-0.5, p118_S3{F0: 9223372036854775806, F1: "", p118_S0: &p118_S0{}}))
		_ = any74
		ok75 := false
		_ = ok75
		var err76 error
		_ = err76
		v77 := (-int32((10 - p118_id_uint64(0))))
		_ = v77
		_, _ = p118_g1()
		switch string(append([]uint8{}, 1)) {
		case "-3", "héllo":
			p118_g2(v73)
			switch x78 := err76.(type) {
			case error:
				fmt.Println("is error", x78)
			case p118_Err:
				fmt.Println("is p118_Err", x78)
			case nil:
				fmt.Println("nil", x78)
			default:
				fmt.Printf("other %T\n", x78)
			}
			fmt.Println("case", "ab cd ef")
		case "Go":
			cnt80 := 0
			fn79 := func(d int) int {
				cnt80 += d
				return cnt80
			}
			a81 := fn79(1)
			a82 := fn79(0)
			fmt.Println("closure", a81, a82, cnt80)
			fmt.Println("case", "日本語")
			fallthrough
		case `raw\n`:
			err76 = error(nil)
			if ok75 {
				v83, err84 := p118_g0()
				if err84 != nil {
					fmt.Println("error:", err84)
				}
				_ = v83
			}
			fmt.Println("case", "")
			fallthrough
		default:
			fmt.Println("default")
		}
		if ok75 {
			v77 = v77
			any74 = any((p118_N0(2) + p118_id_p118_N0(p118_N0(255))))
		}
	})
}

// seed 119
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p119_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p119_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p119_N0 int32
func (n p119_N0) Get() int { return int(n) * 9 }
func (n *p119_N0) Inc(d int) { *n += p119_N0(d) }
func (n p119_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p119_N1 int64
func (n p119_N1) Get() int { return int(n) * 7 }
func (n *p119_N1) Inc(d int) { *n += p119_N1(d) }
func (n p119_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p119_Err struct { Code int; Msg string }
func (e p119_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p119_S0 struct {
	F0 uint16
}
func (s p119_S0) Sum() int { return int(s.F0) }
func (s *p119_S0) Set(v int) { s.F0 = uint16(v) }
func (s p119_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p119_S1 struct {
	F0 int
	F1 uint32
}
func (s p119_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p119_S1) Set(v int) { s.F0 = int(v) }
type p119_Getter interface { Get() int }
type p119_Summer interface { Sum() int }
type p119_SumSetter interface {
	p119_Summer
	Set(int)
}
func p119_f0(a0 int, a1 float32) p119_N1 {
	v1 := p119_Getter(func() *p119_N1 { v := p119_N1(7); return &v }())
	_ = v1
	var v2 map[uint16]string = map[uint16]string{5: `raw\n`}
	_ = v2
	var v3 p119_S0 = p119_S0{F0: 3}
	_ = v3
	return ((p119_N1(100) &^ p119_id_p119_N1(p119_N1(5))) | p119_N1(5))
}
func p119_g0(a0 p119_N1) (p119_N1, error) {
	for i4 := 0; i4 < 1; i4++ {
		var v5 [2]int = [2]int{3, i4}
		_ = v5
		if (p119_S1{} != p119_S1{F0: 9223372036854775806, F1: 0}) {
			break 
		}
		fmt.Println(((a0 ^ a0) &^ (-a0)))
		for i6 := 0; i6 < 3; i6++ {
			fmt.Printf("%T\n", v5)
		}
	}
	a0.Inc(strings.Count("héllo", ""))
	fmt.Println(a0, a0)
	for i7 := 0; i7 < 2; i7++ {
		L8:
		for i9 := 0; i9 < 1; i9++ {
			mv10 := a0.Get
			fmt.Println("method value", mv10())
			if true {
				continue L8
			}
		}
	}
	var v11 p119_Getter = p119_Getter(func() *p119_N0 { v := p119_N0((-13)); return &v }())
	_ = v11
	if (true || true) {
		return p119_N1(0), p119_Err{1, "bad"}
	}
	return (p119_id_p119_N1(p119_N1((-1))) << (0 ^ p119_id_int((-7)))), nil
}
func p119_id_float64(x float64) float64 { return x }
func p119_id_int(x int) int { return x }
func p119_id_int32(x int32) int32 { return x }
func p119_id_int8(x int8) int8 { return x }
func p119_id_p119_N0(x p119_N0) p119_N0 { return x }
func p119_id_p119_N1(x p119_N1) p119_N1 { return x }
func p119_id_string(x string) string { return x }
func p119_id_uint(x uint) uint { return x }
func p119_id_uint16(x uint16) uint16 { return x }
func p119_id_uint32(x uint32) uint32 { return x }
func p119_id_uint64(x uint64) uint64 { return x }
func p119_main() {
	p119_run("t0", func() {
		v12 := func() uint64 {
			if ((true && true) || (false && true)) {
				return 0
			}
			return (100 | p119_id_uint64(100))
		}()
		_ = v12
		var v13 int
		_ = v13
		v14 := func() p119_S0 {
			if strings.HasPrefix(string([]int32{}), "a") {
				return p119_S0{F0: 40010}
			}
			return p119_S0{}
		}()
		_ = v14
		var any15 any = any(float32(-2.25))
		_ = any15
		var iv16 p119_Getter = p119_Getter(func() *p119_N0 { v := p119_N0(7); return &v }())
		_ = iv16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		if (any15 == any(int32(7))) {
			panic("x\x00y")
		}
		err18 = err18
		cnt20 := 0
		fn19 := func(d int) int {
			cnt20 += d
			return cnt20
		}
		a21 := fn19(1)
		a22 := fn19(-1)
		fmt.Println("closure", a21, a22, cnt20)
	})
	p119_run("t1", func() {
		var v23 float64
		_ = v23
		var v24 p119_N0 = (p119_N0((-2147483648)) + (p119_N0((-1)) - p119_id_p119_N0(p119_N0((-2147483647)))))
		_ = v24
		var v25 p119_N1 = p119_N1((-1))
		_ = v25
		var any26 any = any(p119_S0{})
		_ = any26
		var iv27 p119_Summer = p119_Summer(func() p119_S1 { v, _ := any26.(p119_S1); return v }())
		_ = iv27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		var v30 bool = (127 == (^p119_id_int8(12)))
		_ = v30
		cnt32 := 0
		fn31 := func(d int) int {
			cnt32 += d
			return cnt32
		}
		a33 := fn31(1)
		a34 := fn31(0)
		fmt.Println("closure", a33, a34, cnt32)
		for i35 := 0; i35 < 2; i35++ {
			switch func() string {
				if func() bool { v, _ := any26.(bool); return v }() {
					return `raw\n`
				}
				return `raw\n`
			}() {
			case "\u00e9t\u00e9":
				fmt.Println("case", "-3")
				fallthrough
			case "héllo", `raw\n`:
				fmt.Println("case", "a\tb")
			case "日本語":
				defer func() {
					if r := recover(); r != nil {
						fmt.Println("recover:", r)
					}
				}()
				fmt.Println("case", "-3")
			}
		}
		cnt37 := 0
		fn36 := func(d int) int {
			cnt37 += d
			return cnt37
		}
		a38 := fn36(1)
		a39 := fn36(1)
		fmt.Println("closure", a38, a39, cnt37)
		if false {
			panic("12")
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		if func() bool {
			if (p119_S0{F0: 1} == p119_S0{}) {
				return (2 < p119_id_int8((-7)))
			}
			return any26.(bool)
		}() {
			L40:
			for i41 := 0; i41 < 4; i41++ {
				iv27 = p119_Summer(&p119_S1{F0: 15, F1: 0})
				if true {
					continue L40
				}
			}
		} else {
			switch x42 := any26.(type) {
			case p119_SumSetter:
				fmt.Println("is p119_SumSetter", x42)
			case p119_N0:
				fmt.Println("is p119_N0", x42)
			case p119_Err:
				fmt.Println("is p119_Err", x42)
			case nil:
				fmt.Println("nil", x42)
			default:
				fmt.Printf("other %T\n", x42)
			}
		}
		var v43 uint8 = 255
		_ = v43
		cnt37 = strings.Count("-3", "l")
		if strings.HasPrefix(func() string { v, _ := any26.(string); return v }(), "a") {
			switch func() int8 { v, _ := any26.(int8); return v }() {
			case 5:
				var v44 string = "12"
				_ = v44
				cnt32 = (cnt32 &^ (-9223372036854775808))
				fmt.Println("case", "")
			default:
				fmt.Println("default")
			}
		}
		v24 = p119_N0((-2147483648))
	})
	p119_run("t2", func() {
		var v45 int = 0
		_ = v45
		var v46 map[int8][3]string
		_ = v46
		var any47 any = any(p119_S1{F0: 9223372036854775806})
		_ = any47
		var iv48 p119_Getter = p119_Getter(p119_N1(7))
		_ = iv48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		for c51 := 0; ; c51-- {
			if c51 <= 0 {
				break
			}
			any47 = any(any47.(p119_S0))
		}
		err50 = func() error {
			if (0 > p119_id_uint64(5)) {
				return error(p119_Err{Code: 9223372036854775806})
			}
			return error(nil)
		}()
		L52:
		for i53 := 0; i53 < 3; i53++ {
			cnt55 := 0
			fn54 := func(d int) int {
				cnt55 += d
				return cnt55
			}
			a56 := fn54(1)
			a57 := fn54(3)
			fmt.Println("closure", a56, a57, cnt55)
			if false {
				continue L52
			}
		}
		_, _ = p119_g0((-(p119_N1((-9223372036854775807)) + p119_id_p119_N1(p119_N1((-7))))))
		ok49 = ((ok49 && true) == func() bool { v, _ := any47.(bool); return v }())
		switch (-7) {
		case 3:
			fmt.Printf("%v %T %#v\n", v46, err50, v46)
			fmt.Println("case", "-3")
		case (-2), (-128):
			fmt.Println("case", "日本語")
		case 126, (-1):
			switch func() int8 {
				if ok49 {
					return (p119_id_int8(10) << v45)
				}
				return (-127)
			}() {
			case 100, 5:
				fmt.Println("case", "héllo")
				fallthrough
			case 2, 127:
				fmt.Println("case", "hello")
				fallthrough
			case (-127):
				v58 := func() string {
					if true {
						return "x\x00y"
					}
					return "a"
				}()
				_ = v58
				fmt.Println("case", "-3")
			}
			fmt.Println("case", "Go")
		default:
			fmt.Println("default")
		}
	})
	p119_run("t3", func() {
		var v59 int8 = (-1)
		_ = v59
		var v60 p119_N1 = p119_N1(10)
		_ = v60
		v61 := (((9223372036854775806 & p119_id_int((-13))) ^ v60.Get()) * int(p119_id_uint32(4294967294)))
		_ = v61
		var any62 any = any((0 * p119_id_uint16(3)))
		_ = any62
		ok63 := false
		_ = ok63
		var err64 error
		_ = err64
		fmt.Println(v59, ok63, v59)
		fmt.Println(v59, v61, err64)
		switch `raw\n` {
		case "", "\xff\xfe":
			if (any62 == any(float32(7.0))) {
				_, _ = p119_g0(any62.(p119_N1))
				fmt.Println(v61, err64)
			}
			fmt.Println("case", "true")
		case `raw\n`:
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case "true", "ab cd ef":
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			fmt.Println("case", `raw\n`)
		}
		if (any62 == nil) {
			_, _ = p119_g0(v60)
		} else {
			var v65 map[int8]uint64 = map[int8]uint64{}
			_ = v65
			n68 := 0
			for range v65 {
				n68++
			}
			fmt.Println("len", n68)
			for k66 := range v65 {
				_ = k66
			}
		}
		fmt.Print(v60, "\n")
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		var wg70 sync.WaitGroup
		var mu71 sync.Mutex
		acc72 := 0
		for i := 0; i < 5; i++ {
			wg70.Add(1)
			go func(k int) {
				defer wg70.Done()
				mu71.Lock()
				acc72 += k * k
				mu71.Unlock()
			}(i)
		}
		wg70.Wait()
		fmt.Println("acc", acc72)
		cnt74 := 0
		fn73 := func(d int) int {
			cnt74 += d
			return cnt74
		}
		a75 := fn73(1)
		a76 := fn73(-2)
		fmt.Println("closure", a75, a76, cnt74)
		if (p119_S0{F0: 100} == p119_S0{F0: 7}) {
			panic("hello")
		}
	})
	p119_run("t4", func() {
		var v77 map[bool]uint64 = map[bool]uint64{}
		_ = v77
		var v78 float32 = float32(123.456)
		_ = v78
		v79 := map[string][4]string{"true": [4]string{"12"}, "日本語": [4]string{"\u00e9t\u00e9", ""}, "Go": [4]string{}, "x\x00y": [4]string{"", "\xff\xfe"}}
		_ = v79
		v80 := p119_N1(func() uint {
			if false {
				return 18446744073709551614
			}
			return (0 + p119_id_uint(0))
		}())
		_ = v80
		var v81 map[string]uint8
		_ = v81
		var any82 any = any(map[string]bool{`raw\n`: true})
		_ = any82
		var iv83 p119_Summer = p119_Summer(&p119_S0{F0: 0})
		_ = iv83
		ok84 := false
		_ = ok84
		var err85 error
		_ = err85
		fmt.Println(v77, v80)
		v86 := [1]p119_N1{}
		_ = v86
		v78 += (v78 - any82.(float32))
		n89 := 0
		for range v79 {
			n89++
		}
		fmt.Println("len", n89)
		for k87 := range v79 {
			_ = k87
		}
	})
}

// seed 120
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p120_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p120_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p120_N0 int32
func (n p120_N0) Get() int { return int(n) * 8 }
func (n *p120_N0) Inc(d int) { *n += p120_N0(d) }
func (n p120_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p120_Err struct { Code int; Msg string }
func (e p120_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p120_S0 struct {
	F0 [2]string
	F1 uint
}
func (s p120_S0) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p120_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p120_S1 struct {
	F0 uint64
	F1 uint8
	p120_N0
}
func (s p120_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.p120_N0) }
func (s *p120_S1) Set(v int) { s.F0 = uint64(v) }
type p120_Getter interface { Get() int }
type p120_Summer interface { Sum() int }
type p120_SumSetter interface {
	p120_Summer
	Set(int)
}
func p120_f0() int {
	var v1 int = len(map[string]int(nil))
	_ = v1
	var v2 [2]int = [2]int{v1}
	_ = v2
	v3 := func() bool {
		if !false {
			return !false
		}
		return strings.Contains(string([]uint8{5}), "l")
	}()
	_ = v3
	return (10 / (^(p120_id_int(0) >> 1)))
}
func p120_f1(a0 int, a1 [3]uint64, a2 p120_N0) p120_N0 {
	return p120_N0(5)
}
func p120_g0() {
	ch4 := make(chan string)
	go func() {
		defer close(ch4)
		for i := 0; i < 2; i++ {
			ch4 <- "日本語"
		}
	}()
	for x5 := range ch4 {
		fmt.Println("recv", x5)
	}
	L6:
	for range "Go" {
		continue L6
	}
}
func p120_g1(a0 p120_S1, a1 string) (string, error) {
	a0.F1 *= 0
	for c7 := 1; ; c7-- {
		if c7 <= 0 {
			break
		}
	}
	if true {
		panic(true)
	}
	fmt.Println(a1, a1)
	if true {
		return "", p120_Err{3, "bad"}
	}
	return string([]int32(nil)[2:2]), nil
}
func p120_g2(a0 []int, a1 p120_N0, a2 int16) ([1]int64, error) {
	if (a1 <= a1) {
		return [1]int64{}, p120_Err{5, "bad"}
	}
	return [1]int64{}, nil
}
func p120_id_float32(x float32) float32 { return x }
func p120_id_int(x int) int { return x }
func p120_id_int8(x int8) int8 { return x }
func p120_id_p120_N0(x p120_N0) p120_N0 { return x }
func p120_id_string(x string) string { return x }
func p120_id_uint32(x uint32) uint32 { return x }
func p120_main() {
	p120_run("t0", func() {
		var v8 [3]uint = [3]uint{18446744073709551615, 100, 3}
		_ = v8
		v9 := map[string]float64{}
		_ = v9
		var v10 [4]p120_N0
		_ = v10
		v11 := map[int]p120_N0{9223372036854775807: p120_N0((-2147483647)), (-9223372036854775808): p120_N0(1), 3896495529274128891: p120_N0(2)}
		_ = v11
		var v12 int
		_ = v12
		var any13 any = any([1]uint64{})
		_ = any13
		var iv14 p120_Getter = p120_Getter(func() *p120_N0 { v := p120_N0((-2)); return &v }())
		_ = iv14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		var v17 string = "ab cd ef"
		_ = v17
		cnt19 := 0
		fn18 := func(d int) int {
			cnt19 += d
			return cnt19
		}
		a20 := fn18(1)
		a21 := fn18(-1)
		fmt.Println("closure", a20, a21, cnt19)
		fmt.Println(v17, cnt19, v17)
		var v22 int8
		_ = v22
		var v23 p120_S1
		_ = v23
		switch func() string {
			if !ok15 {
				return string([]int32(nil))
			}
			return "a\tb"
		}() {
		case "12":
			fmt.Println("case", "12")
		case "hello":
			fmt.Println("case", "12")
			fallthrough
		case "€", `raw\n`:
			fmt.Println("case", "true")
		case "a\tb":
			fmt.Println("case", "hello")
			fallthrough
		default:
			fmt.Println("default")
		}
		ch24 := make(chan int)
		go func() {
			defer close(ch24)
			for i := 0; i < 3; i++ {
				ch24 <- 2
			}
		}()
		for x25 := range ch24 {
			fmt.Println("recv", x25)
		}
	})
	p120_run("t1", func() {
		v26 := func() map[bool]p120_S0 {
			if !strings.HasPrefix("\u00e9t\u00e9", "a") {
				return make(map[bool]p120_S0)
			}
			return map[bool]p120_S0{}
		}()
		_ = v26
		var v27 uint32
		_ = v27
		var any28 any = any(uint16(10))
		_ = any28
		var iv29 p120_Getter = p120_Getter(func() *p120_N0 { v := p120_N0((-1)); return &v }())
		_ = iv29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		fmt.Println(map[string]uint16(nil))
		v27 = v27
		for i32 := 0; i32 < 3; i32++ {
			v26[false] = p120_S0{}
			if (p120_S1{F0: 18446744073709551615, F1: 0, p120_N0: p120_N0(0)} == p120_S1{F0: 0, F1: 0, p120_N0: p120_N0((-1))}) {
				var v33 p120_S0 = any28.(p120_S0)
				_ = v33
			}
			for c34 := 3; ; c34-- {
				if c34 <= 0 {
					break
				}
				var v35 [1]p120_N0 = [1]p120_N0{}
				_ = v35
			}
		}
		v26[true] = p120_S0{}
		err31 = error(func() p120_Err { v, _ := any28.(p120_Err); return v }())
		_, _ = p120_g1(p120_S1{F0: 18446744073709551614, F1: 0, p120_N0: p120_N0((-2147483648))}, strconv.Itoa(func() int { v, _ := any28.(int); return v }()))
	})
	p120_run("t2", func() {
		var v36 map[int]p120_N0 = map[int]p120_N0(nil)
		_ = v36
		var v37 float32 = (7.0 - (-p120_id_float32(float32(-2.25))))
		_ = v37
		var any38 any = any([4]string{"a\tb", "\xff\xfe"})
		_ = any38
		var iv39 p120_SumSetter = p120_SumSetter(&p120_S1{})
		_ = iv39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		if func() bool { v, _ := any38.(bool); return v }() {
			panic("héllo")
		}
		v37 = ((float32(-0.5) / v37) - float32(p120_id_uint32(1)))
		n44 := 0
		for range v36 {
			n44++
		}
		fmt.Println("len", n44)
		for k42 := range v36 {
			_ = k42
		}
		err41 = error(p120_Err{})
		v45 := make([]p120_N0, 4, 7)
		_ = v45
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		var v46 int = 2
		_ = v46
		for c47 := 1; ; c47-- {
			if c47 <= 0 {
				break
			}
			v37 -= 0.0
		}
		v48 := (int16((5 * p120_id_int8(5))) * 7)
		_ = v48
		if (ok40 || ok40) {
			v49 := int((int16(v46) % (v48 % v48)))
			_ = v49
			L50:
			for c51 := 0; ; c51-- {
				if c51 <= 0 {
					break
				}
				fmt.Printf("%v %v\n", v45, any38)
				v48 = v48
				if (c51 >= c51) {
					break 
				}
				if true {
					continue L50
				}
			}
		} else {
			n54 := 0
			for range v36 {
				n54++
			}
			fmt.Println("len", n54)
			for k52 := range v36 {
				_ = k52
			}
			iv39.Set((v46 - v46))
			fmt.Println("sum", iv39.Sum())
		}
	})
}

func main() {
	p111_main()
	p112_main()
	p113_main()
	p114_main()
	p115_main()
	p116_main()
	p117_main()
	p118_main()
	p119_main()
	p120_main()
}
