// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 121 to 130), run one after another.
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

// seed 121
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p121_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p121_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p121_N0 int32
func (n p121_N0) Get() int { return int(n) * 7 }
func (n *p121_N0) Inc(d int) { *n += p121_N0(d) }
func (n p121_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p121_Err struct { Code int; Msg string }
func (e p121_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p121_S0 struct {
	F0 []string
	p121_N0
}
func (s p121_S0) Sum() int { return len(s.F0) + int(s.p121_N0) }
func (s *p121_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p121_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p121_S1 struct {
	F0 int
	F1 map[int]string
	F2 p121_N0
	p121_N0
}
func (s p121_S1) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p121_S1) Set(v int) { s.F0 = int(v) }
type p121_S2 struct {
	F0 uint16
	p121_S1
}
func (s p121_S2) Sum() int { return int(s.F0) }
func (s *p121_S2) Set(v int) { s.F0 = uint16(v) }
type p121_S3 struct {
	F0 int64
}
func (s p121_S3) Sum() int { return int(s.F0) }
func (s *p121_S3) Set(v int) { s.F0 = int64(v) }
type p121_Getter interface { Get() int }
type p121_Summer interface { Sum() int }
type p121_SumSetter interface {
	p121_Summer
	Set(int)
}
func p121_f0() p121_S0 {
	v1 := (10 * (p121_id_int8(10) >> 5))
	_ = v1
	var v2 uint32 = 0
	_ = v2
	return p121_S0{F0: []string{}, p121_N0: p121_N0((-1945499184))}
}
func p121_f1(a0 p121_N0, a1 []uint8) p121_S2 {
	var v3 int16 = 32767
	_ = v3
	return p121_S2{}
}
func p121_f2(a0 p121_N0) uint16 {
	var v4 uint16 = 65534
	_ = v4
	var v5 int64 = 10
	_ = v5
	return v4
}
func p121_g0(a0 p121_S3) (string, error) {
	if func() bool {
		if !true {
			return true
		}
		return strings.Contains("hello", "l")
	}() {
		a0.F0--
		a0 = a0
		fmt.Print(a0, "\n")
	} else {
	}
	ch6 := make(chan int)
	go func() {
		defer close(ch6)
		for i := 0; i < 3; i++ {
			ch6 <- (-9223372036854775807)
		}
	}()
	for x7 := range ch6 {
		fmt.Println("recv", x7)
	}
	if strings.HasPrefix("€", "a") {
		return "", p121_Err{2, "bad"}
	}
	return "true", nil
}
func p121_g1(a0 int32, a1 int) (uint16, error) {
	v8 := [4]p121_Summer{p121_Summer(&p121_S1{F0: 3862920322193830894, F2: p121_N0(222554258), p121_N0: p121_N0(3)}), p121_Summer(nil)}
	_ = v8
	_, _ = p121_g0(p121_S3{})
	var v9 int16 = int16(p121_id_int8((-7)))
	_ = v9
	if strings.HasPrefix("x\x00y", "a") {
		panic("true")
	}
	fmt.Println(a1, v9, v9)
	v10 := func() p121_N0 {
		if strings.HasPrefix("€", "a") {
			return p121_N0((-1))
		}
		return (-(p121_N0(3) + p121_id_p121_N0(p121_N0(1))))
	}()
	_ = v10
	if (true != p121_id_bool(true)) {
		return uint16(0), p121_Err{9, "bad"}
	}
	return ((65535 + p121_id_uint16(10)) % (5 + p121_id_uint16(0))), nil
}
func p121_id_bool(x bool) bool { return x }
func p121_id_int(x int) int { return x }
func p121_id_int32(x int32) int32 { return x }
func p121_id_int8(x int8) int8 { return x }
func p121_id_p121_N0(x p121_N0) p121_N0 { return x }
func p121_id_string(x string) string { return x }
func p121_id_uint(x uint) uint { return x }
func p121_id_uint16(x uint16) uint16 { return x }
func p121_main() {
	p121_run("t0", func() {
		var v11 int = 1
		_ = v11
		var v12 map[string]p121_S3
		_ = v12
		var any13 any = any([]float32{0.0, 0.0})
		_ = any13
		var iv14 p121_Summer = p121_Summer(&p121_S2{F0: 100, p121_S1: p121_S1{F0: 10, F2: p121_N0(3)}})
		_ = iv14
		ok15 := false
		_ = ok15
		var err16 error
		_ = err16
		fmt.Printf("%#v %+v\n", ok15, ok15)
		v11 -= 5
		v17 := [3]bool{true, true}
		_ = v17
		cnt19 := 0
		fn18 := func(d int) int {
			cnt19 += d
			return cnt19
		}
		a20 := fn18(1)
		a21 := fn18(0)
		fmt.Println("closure", a20, a21, cnt19)
		fmt.Printf("%d %T %v\n", v11, iv14, iv14)
		cnt23 := 0
		fn22 := func(d int) int {
			cnt23 += d
			return cnt23
		}
		a24 := fn22(1)
		a25 := fn22(-3)
		fmt.Println("closure", a24, a25, cnt23)
		L26:
		for c27 := 3; ; c27-- {
			if c27 <= 0 {
				break
			}
			for i28 := 0; i28 < 4; i28++ {
				delete(v12, "x\x00y")
			}
			for i29 := 0; i29 < 1; i29++ {
				v11 = (+(^cnt23))
			}
			if any13.(bool) {
				panic("a\tb")
			}
			switch x30 := iv14.(type) {
			case *p121_S2:
				fmt.Println("is *p121_S2", x30)
			case p121_SumSetter:
				fmt.Println("is p121_SumSetter", x30)
			case p121_Getter:
				fmt.Println("is p121_Getter")
				_ = x30
			case nil:
				fmt.Println("nil", x30)
			default:
				fmt.Printf("other %T\n", x30)
			}
			if false {
				continue L26
			}
		}
		var v31 uint16 = 65535
		_ = v31
		for k32, e33 := range v17 {
			_, _ = k32, e33
			delete(v12, "x\x00y")
			v11 = any13.(int)
			v34 := (func() int32 { v, _ := any13.(int32); return v }() &^ (-2147483648))
			_ = v34
			v35, err36 := p121_g0(p121_S3{F0: (-7)})
			if err36 != nil {
				fmt.Println("error:", err36)
			}
			_ = v35
		}
		ch37 := make(chan string)
		go func() {
			defer close(ch37)
			for i := 0; i < 2; i++ {
				ch37 <- "ab cd ef"
			}
		}()
		for x38 := range ch37 {
			fmt.Println("recv", x38)
		}
		ok15 = ((any13 == any13) && ("" < p121_id_string("true")))
	})
	p121_run("t1", func() {
		v39 := ((9223372036854775806 % p121_id_int((-1))) + (-7))
		_ = v39
		v40 := [][]uint64(nil)[2:2]
		_ = v40
		var v41 [3]string
		_ = v41
		var any42 any = any(uint16(100))
		_ = any42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		v40 = append(v40, append([]uint64{2, 7}, 0))
		fmt.Println("len/cap", len(v40), cap(v40))
		var v45 []int32 = []int32{(-1278623988)}
		_ = v45
		if (3 <= p121_id_int8((-1))) {
			panic("日本語")
		}
		v41 = any42.([3]string)
	})
	p121_run("t2", func() {
		v46 := p121_S1{F0: 3, F1: map[int]string{}, F2: p121_N0(7), p121_N0: p121_N0(1)}
		_ = v46
		var v47 [3]p121_S1
		_ = v47
		var v48 uint16 = p121_f2(p121_N0(1))
		_ = v48
		v49 := func() int16 {
			if func() bool {
			if !false {
				return false
			}
			return (100 <= p121_id_int(2))
		}() {
				return int16((-p121_id_int8((-7))))
			}
			return 5
		}()
		_ = v49
		var any50 any = any((v48 % 3))
		_ = any50
		var iv51 p121_Summer = p121_Summer(nil)
		_ = iv51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		for k54, e55 := range v47 {
			_, _ = k54, e55
			e55.F2 &= p121_N0((-2))
			switch x56 := any50.(type) {
			case int:
				fmt.Println("is int", x56)
			case *p121_S2:
				fmt.Println("is *p121_S2", x56)
			case p121_S2:
				fmt.Println("is p121_S2", x56)
			case p121_Err:
				fmt.Println("is p121_Err", x56)
			default:
				fmt.Printf("other %T\n", x56)
			}
			v46 = p121_S1{F0: 2, F1: map[int]string{}, F2: p121_N0((-2147483648)), p121_N0: p121_N0(3)}
		}
		for c57 := 1; ; c57-- {
			if c57 <= 0 {
				break
			}
			fmt.Println(err53, any50, err53)
			v46.F2 &= func() p121_N0 { v, _ := any50.(p121_N0); return v }()
			switch (126 % p121_id_int8(15)) {
			case 127:
				fmt.Println("case", `raw\n`)
			default:
				fmt.Println("default")
			}
			v49 ^= (v49 + (v49 % 2))
		}
		switch strconv.Itoa(iv51.Sum()) {
		case `raw\n`, "hello":
			for c58 := 2; ; c58-- {
				if c58 <= 0 {
					break
				}
				v46.p121_N0 = p121_N0(2)
			}
			fmt.Println("case", "true")
		case "x\x00y":
			cnt60 := 0
			fn59 := func(d int) int {
				cnt60 += d
				return cnt60
			}
			a61 := fn59(1)
			a62 := fn59(1)
			fmt.Println("closure", a61, a62, cnt60)
			fmt.Println("case", "€")
		case "":
			fmt.Println("case", "12")
		}
		v63 := p121_Summer(p121_S2{F0: 0})
		_ = v63
	})
	p121_run("t3", func() {
		var v64 []uint8
		_ = v64
		v65 := [3]p121_N0{}
		_ = v65
		v66 := fmt.Sprintf("%v|%+v", ((p121_id_uint(0) << 6) | (18446744073709551614 & p121_id_uint(16915433052304733378))), ((p121_id_uint(0) << 6) | (18446744073709551614 & p121_id_uint(16915433052304733378))))
		_ = v66
		var v67 p121_N0 = v65[(5 + (10 / p121_id_int((-2))))]
		_ = v67
		var any68 any = any(float32(7.0))
		_ = any68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		L71:
		for k72, e73 := range v65 {
			_, _ = k72, e73
			cnt75 := 0
			fn74 := func(d int) int {
				cnt75 += d
				return cnt75
			}
			a76 := fn74(1)
			a77 := fn74(0)
			fmt.Println("closure", a76, a77, cnt75)
			var v78 string = fmt.Sprint(any68.(uint16))
			_ = v78
			v79 := [2]int{}
			_ = v79
			if false {
				continue L71
			}
		}
		if false {
			panic("a")
		}
		ch80 := make(chan string)
		go func() {
			defer close(ch80)
			for i := 0; i < 2; i++ {
				ch80 <- ("ab cd ef" + v66)
			}
		}()
		for x81 := range ch80 {
			fmt.Println("recv", x81)
		}
		if strings.HasPrefix("a\tb", "a") {
			panic("a")
		}
		fmt.Printf("%+v %+v %v\n", ok69, v65, any68)
		fmt.Println(int(5))
		mv82 := v67.Get
		fmt.Println("method value", mv82())
		var wg84 sync.WaitGroup
		var mu85 sync.Mutex
		acc86 := 0
		for i := 0; i < 1; i++ {
			wg84.Add(1)
			go func(k int) {
				defer wg84.Done()
				mu85.Lock()
				acc86 += k * k
				mu85.Unlock()
			}(i)
		}
		wg84.Wait()
		fmt.Println("acc", acc86)
		res87 := make(chan int, 1)
		go func() { res87 <- (0 | p121_id_int(0)) }()
		select {
		case v := <-res87:
			fmt.Println("select", v)
		}
		v88 := (-((-1) + p121_id_int32(2)))
		_ = v88
		var v89 int64 = 1
		_ = v89
		v65[p121_id_int(1)] = v67
		fmt.Println(v89, v64, v64)
	})
}

// seed 122
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p122_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p122_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p122_N0 int64
func (n p122_N0) Get() int { return int(n) * 5 }
func (n *p122_N0) Inc(d int) { *n += p122_N0(d) }
func (n p122_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p122_Err struct { Code int; Msg string }
func (e p122_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p122_S0 struct {
	F0 uint16
	F1 p122_N0
	F2 int
}
func (s p122_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p122_S0) Set(v int) { s.F0 = uint16(v) }
func (s p122_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p122_S1 struct {
	F0 int64
	F1 [3]float64
	p122_N0
}
func (s p122_S1) Sum() int { return int(s.F0) + len(s.F1) + int(s.p122_N0) }
func (s *p122_S1) Set(v int) { s.F0 = int64(v) }
type p122_Getter interface { Get() int }
type p122_Summer interface { Sum() int }
type p122_SumSetter interface {
	p122_Summer
	Set(int)
}
func p122_f0() p122_N0 {
	var v1 int8 = 5
	_ = v1
	var v2 int = 10
	_ = v2
	return (((+p122_id_p122_N0(p122_N0((-9223372036854775807)))) / p122_N0(2)) ^ (p122_N0(9223372036854775807) * (-p122_id_p122_N0(p122_N0(9223372036854775807)))))
}
func p122_f1(a0 p122_S0, a1 map[uint16]int, a2 int64) float32 {
	return func() float32 {
	if false {
		return float32((100 &^ p122_id_uint32(0)))
	}
	return float32(1e10)
}()
}
func p122_f2(a0 map[int]float32, a1 [4]uint64) string {
	var v3 [4][2]int8
	_ = v3
	return strconv.Itoa(((10 - p122_id_int((-2))) % (-1)))
}
func p122_f3(a0 int64) int {
	var v4 []string
	_ = v4
	return strings.Count(fmt.Sprintf("%T", []uint32{7, 10}), "é")
}
func p122_g0(a0 int8) {
	a0 >>= 7
	a0, a0 = a0, a0
	a0++
	v5 := strconv.Quote(string(rune(p122_id_int32((-1)))))
	_ = v5
}
func p122_g1(a0 [3]int) {
	v6 := append([][3]uint64(nil), [3]uint64{2})
	_ = v6
}
func p122_id_int(x int) int { return x }
func p122_id_int32(x int32) int32 { return x }
func p122_id_int64(x int64) int64 { return x }
func p122_id_p122_N0(x p122_N0) p122_N0 { return x }
func p122_id_string(x string) string { return x }
func p122_id_uint16(x uint16) uint16 { return x }
func p122_id_uint32(x uint32) uint32 { return x }
func p122_id_uint64(x uint64) uint64 { return x }
func p122_main() {
	p122_run("t0", func() {
		v7 := [2]uint64{}
		_ = v7
		v8 := append([]int{10, 1}, int(p122_id_int(1)))
		_ = v8
		var any9 any = any(string([]uint8{1, 0, 3}))
		_ = any9
		var iv10 p122_SumSetter = p122_SumSetter(&p122_S0{F0: 0, F1: p122_N0(0), F2: 2})
		_ = iv10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		var v13 p122_N0 = p122_N0(2)
		_ = v13
		fmt.Println(err12)
		ch14 := make(chan string)
		go func() {
			defer close(ch14)
			for i := 0; i < 3; i++ {
				ch14 <- fmt.Sprintf("%#v", int32((-1)))
			}
		}()
		for x15 := range ch14 {
			fmt.Println("recv", x15)
		}
		cnt17 := 0
		fn16 := func(d int) int {
			cnt17 += d
			return cnt17
		}
		a18 := fn16(1)
		a19 := fn16(2)
		fmt.Println("closure", a18, a19, cnt17)
		if (0 != p122_id_uint64(0)) {
			panic(errors.New("\u00e9t\u00e9"))
		}
		p122_g1(func() [3]int {
			if (ok11 && ok11) {
				return [3]int{}
			}
			return [3]int{cnt17}
		}())
		v8 = func() []int {
			if !true {
				return v8
			}
			return v8
		}()
		v13.Inc(int(p122_id_uint16(65535)))
		v13 = p122_N0((-2))
		v13 = (v13 << 32)
	})
	p122_run("t1", func() {
		var v20 map[string]uint32 = map[string]uint32{"": 0, `raw\n`: 4294967295, "ab cd ef": 4243910296, "hello": 4294967294}
		_ = v20
		var v21 [4]string
		_ = v21
		var v22 int8 = 1
		_ = v22
		var any23 any = any(p122_S1{F0: 1, F1: [3]float64{float64(3.0), float64(0.1)}})
		_ = any23
		var iv24 p122_SumSetter = p122_SumSetter(&p122_S0{F2: 1})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		if (any23 == any(make([]bool, 1, 1))) {
			fmt.Println(ok25, ok25, err26)
			v22 = int8(int32(p122_id_int64(10)))
		} else {
			L27:
			for i28 := 0; i28 < 0; i28++ {
				v20 = map[string]uint32{}
				iv24.Set(iv24.Sum())
				fmt.Println("sum", iv24.Sum())
				var v29 bool = false
				_ = v29
				v20 = v20
				if true {
					continue L27
				}
			}
		}
		defer fmt.Println("deferred arg", iv24)
		defer func() {
			fmt.Println("deferred closure", iv24)
		}()
		ch30 := make(chan string)
		go func() {
			defer close(ch30)
			for i := 0; i < 3; i++ {
				ch30 <- "héllo"
			}
		}()
		for x31 := range ch30 {
			fmt.Println("recv", x31)
		}
		fmt.Println(iv24, v22, v21)
		err26 = error(p122_Err{Msg: "héllo"})
		v21 = [4]string{"\u00e9t\u00e9"}
		p122_g0(v22)
		fmt.Println(v22)
		defer fmt.Println("deferred arg", ok25)
		defer func() {
			fmt.Println("deferred closure", ok25)
		}()
		ch32 := make(chan string)
		go func() {
			defer close(ch32)
			for i := 0; i < 2; i++ {
				ch32 <- fmt.Sprint(map[bool]int{})
			}
		}()
		for x33 := range ch32 {
			fmt.Println("recv", x33)
		}
	})
	p122_run("t2", func() {
		var v34 int = p122_f3(func() int64 {
			if strings.HasPrefix("héllo", "a") {
				return (p122_id_int64((-2123051877998416392)) << 3)
			}
			return 9223372036854775806
		}())
		_ = v34
		v35 := len(map[string]int(nil))
		_ = v35
		v36 := p122_S1{}
		_ = v36
		v37 := map[int]p122_S1(nil)
		_ = v37
		var v38 p122_N0 = ((+p122_id_p122_N0(p122_N0(9223372036854775807))) / p122_N0(7))
		_ = v38
		var any39 any = any(fmt.Sprintf("%T", int8((-7))))
		_ = any39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		ch42 := make(chan string)
		go func() {
			defer close(ch42)
			for i := 0; i < 3; i++ {
				ch42 <- func() string { v, _ := any39.(string); return v }()
			}
		}()
		for x43 := range ch42 {
			fmt.Println("recv", x43)
		}
		v37[p122_at((-13))] = v36
		v36.F1 = [3]float64{}
		switch (v34 + v36.Sum()) {
		case 10:
			fmt.Println(v37)
			fmt.Println("case", "a\tb")
		case 1393597422244371778, 9223372036854775807:
			v37 = v37
			fmt.Println("case", "€")
		}
	})
}

// seed 123
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p123_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p123_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p123_N0 uint8
func (n p123_N0) Get() int { return int(n) * 2 }
func (n *p123_N0) Inc(d int) { *n += p123_N0(d) }
func (n p123_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p123_Err struct { Code int; Msg string }
func (e p123_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p123_S0 struct {
	F0 int16
	F1 string
	p123_N0
}
func (s p123_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.p123_N0) }
func (s *p123_S0) Set(v int) { s.F0 = int16(v) }
func (s p123_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p123_S1 struct {
	F0 p123_S0
	F1 int
}
func (s p123_S1) Sum() int { return int(s.F1) }
func (s *p123_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p123_S2 struct {
	F0 string
	F1 [1]int16
	p123_N0
}
func (s p123_S2) Sum() int { return len(s.F0) + len(s.F1) + int(s.p123_N0) }
func (s *p123_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p123_Getter interface { Get() int }
type p123_Summer interface { Sum() int }
type p123_SumSetter interface {
	p123_Summer
	Set(int)
}
func p123_f0(a0 error, a1 p123_N0) map[int8]float64 {
	v1 := map[string]p123_N0{"true": p123_N0(3), "a": p123_N0(92), "Go": p123_N0(0)}
	_ = v1
	return map[int8]float64{2: 0.1, 100: float64(123.456)}
}
func p123_g0() {
	cnt3 := 0
	fn2 := func(d int) int {
		cnt3 += d
		return cnt3
	}
	a4 := fn2(1)
	a5 := fn2(2)
	fmt.Println("closure", a4, a5, cnt3)
	if (p123_S2{F0: "日本語", F1: [1]int16{}, p123_N0: p123_N0(254)} == p123_S2{}) {
		fmt.Println(((cnt3 & cnt3) &^ (cnt3 * (-7))))
		defer fmt.Println("deferred arg", cnt3)
		defer func() {
			fmt.Println("deferred closure", cnt3)
		}()
	}
	fmt.Println(func() int {
		if (p123_S2{F0: "€", F1: [1]int16{(-1)}} == p123_S2{F0: "a", p123_N0: p123_N0(10)}) {
			return (-7)
		}
		return cnt3
	}())
}
func p123_g1(a0 [4]bool) {
	var wg7 sync.WaitGroup
	var mu8 sync.Mutex
	acc9 := 0
	for i := 0; i < 5; i++ {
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
}
func p123_g2() {
	switch func() string {
		if false {
			return fmt.Sprint(map[string]int8{`raw\n`: (-2)})
		}
		return string([]int32{(-1), 9})
	}() {
	case "a", "a\tb":
		fmt.Println("case", "true")
	case "":
		fmt.Println("case", "€")
	case "true", "日本語":
		fmt.Println("case", "a")
	default:
		fmt.Println("default")
	}
	if strings.Contains("", "l") {
		panic(p123_N0(0))
	}
}
func p123_id_bool(x bool) bool { return x }
func p123_id_int(x int) int { return x }
func p123_id_int32(x int32) int32 { return x }
func p123_id_int64(x int64) int64 { return x }
func p123_id_int8(x int8) int8 { return x }
func p123_id_p123_N0(x p123_N0) p123_N0 { return x }
func p123_id_uint16(x uint16) uint16 { return x }
func p123_id_uint64(x uint64) uint64 { return x }
func p123_main() {
	p123_run("t0", func() {
		v10 := (-p123_id_int8((-3)))
		_ = v10
		var v11 p123_Summer = func() p123_Summer {
			if ((p123_S1{F1: 3} != p123_S1{F0: p123_S0{F0: 10}, F1: 0}) || !true) {
				return p123_Summer(p123_S1{F1: (-9223372036854775807)})
			}
			return p123_Summer(&p123_S2{F0: "x\x00y", F1: [1]int16{4821}, p123_N0: p123_N0(3)})
		}()
		_ = v11
		var v12 map[bool]p123_S1
		_ = v12
		var v13 map[int]p123_S1 = map[int]p123_S1{5: p123_S1{F0: p123_S0{F0: 5, F1: "12"}, F1: (-9223372036854775807)}, (-9223372036854775808): p123_S1{F1: (-9223372036854775808)}, 0: p123_S1{F0: p123_S0{p123_N0: p123_N0(0)}, F1: (-2)}}
		_ = v13
		v14 := []string(nil)
		_ = v14
		var any15 any = any((5 - p123_id_uint64(18446744073709551614)))
		_ = any15
		var iv16 p123_Getter = p123_Getter(func() p123_S0 { v, _ := any15.(p123_S0); return v }())
		_ = iv16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		if ok17 {
			panic(35)
		}
		switch (-7) {
		case 10:
			var v19 int64 = (-9223372036854775807)
			_ = v19
			fmt.Println("case", "x\x00y")
		default:
			fmt.Println("default")
		}
		switch x20 := err18.(type) {
		case p123_Err:
			fmt.Println("is p123_Err", x20)
		case p123_Getter:
			fmt.Println("is p123_Getter")
			_ = x20
		case nil:
			fmt.Println("nil", x20)
		default:
			fmt.Printf("other %T\n", x20)
		}
		p123_g1([4]bool{ok17})
	})
	p123_run("t1", func() {
		var v21 map[string]map[bool]uint
		_ = v21
		var v22 int64
		_ = v22
		var any23 any = any((2 | p123_id_int32(100)))
		_ = any23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		v26, ok27 := err25.(p123_SumSetter)
		fmt.Println("assert", ok27)
		fmt.Println(v26)
		_ = v26
		if strings.HasPrefix("true", "a") {
			panic("a")
		}
		switch (7 + p123_id_int8(11)) {
		case (-128), 2:
			fmt.Println(strings.Count(any23.(string), "l"))
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
		ok24 = (any23 == any(map[string]uint16(nil)))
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
		var v32 int8 = 0
		_ = v32
		v33, ok34 := v21["a\tb"]
		fmt.Println("comma-ok", ok34)
		_ = v33
		fmt.Println(err25, v32)
		fmt.Println(v32, v21)
		v32 ^= any23.(int8)
		p123_g1([4]bool{})
	})
	p123_run("t2", func() {
		var v35 uint64 = (func() uint64 {
			if (true && false) {
				return 0
			}
			return (10 &^ p123_id_uint64(10))
		}() * uint64((+p123_id_uint16(2))))
		_ = v35
		v36 := (func() p123_N0 {
			if strings.HasPrefix("a", "a") {
				return p123_N0(p123_id_uint16(100))
			}
			return (p123_N0(255) &^ p123_id_p123_N0(p123_N0(5)))
		}() << 1)
		_ = v36
		var v37 int32
		_ = v37
		v38 := v36
		_ = v38
		v39 := [3]float64{float64(0.1), 1e10}
		_ = v39
		var any40 any = any(((-7) ^ p123_id_int(100)))
		_ = any40
		ok41 := false
		_ = ok41
		var err42 error
		_ = err42
		fmt.Println(strings.ToUpper(func() string { v, _ := any40.(string); return v }()))
		switch x43 := any40.(type) {
		case p123_S2:
			fmt.Println("is p123_S2", x43)
		case []int:
			fmt.Println("is []int", x43)
		case *p123_S2:
			fmt.Println("is *p123_S2", x43)
		case nil:
			fmt.Println("nil", x43)
		default:
			fmt.Printf("other %T\n", x43)
		}
		switch x44 := err42.(type) {
		case p123_SumSetter:
			fmt.Println("is p123_SumSetter", x44)
		case nil:
			fmt.Println("nil", x44)
		default:
			fmt.Printf("other %T\n", x44)
		}
		cnt46 := 0
		fn45 := func(d int) int {
			cnt46 += d
			return cnt46
		}
		a47 := fn45(1)
		a48 := fn45(-3)
		fmt.Println("closure", a47, a48, cnt46)
		v38 *= v38
		v36 &= p123_N0(141)
		v39 = v39
		v35 = (+(v35 | v35))
		any40 = func() any {
			if (ok41 || true) {
				return any([1]int8{7})
			}
			return any(map[int8]uint16{(-1): 3, (-127): 2})
		}()
	})
}

// seed 124
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p124_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p124_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p124_N0 int64
func (n p124_N0) Get() int { return int(n) * 1 }
func (n *p124_N0) Inc(d int) { *n += p124_N0(d) }
func (n p124_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p124_N1 int32
func (n p124_N1) Get() int { return int(n) * 1 }
func (n *p124_N1) Inc(d int) { *n += p124_N1(d) }
func (n p124_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p124_Err struct { Code int; Msg string }
func (e p124_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p124_S0 struct {
	F0 [1]bool
	F1 int
	p124_N1
}
func (s p124_S0) Sum() int { return len(s.F0) + int(s.F1) + int(s.p124_N1) }
func (s *p124_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p124_S1 struct {
	F0 int32
	p124_N0
}
func (s p124_S1) Sum() int { return int(s.F0) + int(s.p124_N0) }
func (s *p124_S1) Set(v int) { s.F0 = int32(v) }
func (s p124_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p124_S2 struct {
	F0 [3]bool
	p124_S1
}
func (s p124_S2) Sum() int { return len(s.F0) }
func (s *p124_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p124_Getter interface { Get() int }
type p124_Summer interface { Sum() int }
type p124_SumSetter interface {
	p124_Summer
	Set(int)
}
func p124_f0(a0 p124_S1, a1 p124_Getter, a2 p124_S1) bool {
	v1 := any((a2.Get() << 8))
	_ = v1
	return (!(v1 == v1) || false)
}
func p124_g0(a0 float64, a1 [3]int8, a2 map[int8]int32) (p124_N0, error) {
	cnt3 := 0
	fn2 := func(d int) int {
		cnt3 += d
		return cnt3
	}
	a4 := fn2(1)
	a5 := fn2(-2)
	fmt.Println("closure", a4, a5, cnt3)
	var v6 int32
	_ = v6
	fmt.Printf("%b %-4d| %+v\n", cnt3, cnt3, cnt3)
	if p124_f0(p124_S1{F0: 7, p124_N0: p124_N0(8)}, p124_Getter(p124_S0{F0: [1]bool{}, F1: 5, p124_N1: p124_N1(7)}), p124_S1{F0: 3, p124_N0: p124_N0(9223372036854775806)}) {
		return p124_N0(0), p124_Err{7, "bad"}
	}
	return p124_N0(100), nil
}
func p124_g1() {
	cnt8 := 0
	fn7 := func(d int) int {
		cnt8 += d
		return cnt8
	}
	a9 := fn7(1)
	a10 := fn7(0)
	fmt.Println("closure", a9, a10, cnt8)
	for c11 := 3; ; c11-- {
		if c11 <= 0 {
			break
		}
		var v12 int16
		_ = v12
	}
	var v13 float32
	_ = v13
	fmt.Printf("%+v %#v\n", v13, v13)
}
func p124_id_float32(x float32) float32 { return x }
func p124_id_int16(x int16) int16 { return x }
func p124_id_int32(x int32) int32 { return x }
func p124_id_int8(x int8) int8 { return x }
func p124_id_p124_N1(x p124_N1) p124_N1 { return x }
func p124_id_uint16(x uint16) uint16 { return x }
func p124_id_uint64(x uint64) uint64 { return x }
func p124_id_uint8(x uint8) uint8 { return x }
func p124_main() {
	p124_run("t0", func() {
		var v14 [3][1]float64 = [3][1]float64{[1]float64{}}
		_ = v14
		v15 := [1]int16{}
		_ = v15
		v16 := [2]p124_S2{p124_S2{}}
		_ = v16
		var any17 any = any((p124_id_uint64(1) >> 9))
		_ = any17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		if (3 == p124_id_int8(5)) {
			panic(`raw\n`)
		}
		ok18 = ((p124_S1{} != p124_S1{p124_N0: p124_N0(3)}) && ok18)
		v20, ok21 := any17.(int)
		fmt.Println("assert", ok21)
		fmt.Println(v20)
		_ = v20
		cnt23 := 0
		fn22 := func(d int) int {
			cnt23 += d
			return cnt23
		}
		a24 := fn22(1)
		a25 := fn22(1)
		fmt.Println("closure", a24, a25, cnt23)
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		var v26 p124_S2 = any17.(p124_S2)
		_ = v26
		fmt.Println(cnt23, v26)
		var v27 string
		_ = v27
		if (p124_S0{F1: (-7), p124_N1: p124_N1((-2147483648))} != p124_S0{F0: [1]bool{ok18}, F1: (-9223372036854775808), p124_N1: p124_N1(100)}) {
			panic(p124_Err{8, "\u00e9t\u00e9"})
		}
		var v28 p124_Getter
		_ = v28
		v26.Set(int(p124_id_uint8(0)))
	})
	p124_run("t1", func() {
		var v29 map[bool]map[string]int8
		_ = v29
		var v30 int = (-8663664465727612055)
		_ = v30
		var v31 p124_Getter
		_ = v31
		v32 := v30
		_ = v32
		var any33 any = any(strconv.Quote("12"))
		_ = any33
		var iv34 p124_Getter = p124_Getter(func() *p124_N1 { v := p124_N1(2147483647); return &v }())
		_ = iv34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		n39 := 0
		for range v29 {
			n39++
		}
		fmt.Println("len", n39)
		for k37 := range v29 {
			_ = k37
		}
		var v40 map[string]uint8 = func() map[string]uint8 {
			if false {
				return map[string]uint8{"ab cd ef": 254, "\xff\xfe": 0, "hello": 0, "12": 10}
			}
			return func() map[string]uint8 {
			if func() bool { v, _ := any33.(bool); return v }() {
				return map[string]uint8{"12": 7, "€": 0}
			}
			return make(map[string]uint8)
		}()
		}()
		_ = v40
		v41, err42 := p124_g0(float64((float32(1e10) * p124_id_float32(float32(1e-7)))), func() [3]int8 {
			if (p124_S1{F0: 2147483646} == p124_S1{F0: (-2), p124_N0: p124_N0(3)}) {
				return [3]int8{}
			}
			return [3]int8{2, 5}
		}(), map[int8]int32{3: (-2147483647), (-2): (-1)})
		if err42 != nil {
			fmt.Println("error:", err42)
		}
		_ = v41
		fmt.Println(ok35, err36)
	})
	p124_run("t2", func() {
		v43 := func() p124_SumSetter {
			if false {
				return p124_SumSetter(&p124_S0{})
			}
			return p124_SumSetter(&p124_S2{F0: [3]bool{false}, p124_S1: p124_S1{F0: (-2147483647), p124_N0: p124_N0(9223372036854775807)}})
		}()
		_ = v43
		var v44 uint16 = (func() uint16 {
			if (false && true) {
				return uint16(p124_id_int8((-3)))
			}
			return (0 - p124_id_uint16(0))
		}() * 0)
		_ = v44
		var any45 any = any(map[int8]float64{})
		_ = any45
		var iv46 p124_Summer = p124_Summer(&p124_S2{})
		_ = iv46
		ok47 := false
		_ = ok47
		var err48 error
		_ = err48
		switch "a\tb" {
		case "a\tb":
			fmt.Println("case", "x\x00y")
		case "-3", "hello":
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			fmt.Println("case", "ab cd ef")
		}
		v49 := map[string]uint{"héllo": 10}
		_ = v49
		v50 := map[string]int16{"€": (-7)}
		_ = v50
		delete(v49, "Go")
	})
	p124_run("t3", func() {
		var v51 string = string(rune(((10 - p124_id_int32((-2147483648))) | func() (r rune) {
			for _, c := range "12" {
				r += c
			}
			return
		}())))
		_ = v51
		var v52 p124_S0
		_ = v52
		var v53 bool = false
		_ = v53
		var v54 p124_N0 = p124_N0(9223372036854775807)
		_ = v54
		var any55 any = any((2 / p124_id_int8((-1))))
		_ = any55
		var iv56 p124_Getter = p124_Getter(func() *p124_N1 { v := p124_N1((-2)); return &v }())
		_ = iv56
		ok57 := false
		_ = ok57
		var err58 error
		_ = err58
		cnt60 := 0
		fn59 := func(d int) int {
			cnt60 += d
			return cnt60
		}
		a61 := fn59(1)
		a62 := fn59(1)
		fmt.Println("closure", a61, a62, cnt60)
		cnt60 <<= 6
		fmt.Println(func() (r rune) {
			for _, c := range fmt.Sprintf("%#v", int8(1)) {
				r += c
			}
			return
		}())
		v52.p124_N1 = p124_N1(0)
		v52 = v52
		switch func() int8 {
			if (v53 || ok57) {
				return (-p124_id_int8((-2)))
			}
			return 17
		}() {
		case 7:
			fmt.Println("case", "12")
		case (-127):
			switch x63 := any55.(type) {
			case p124_N1:
				fmt.Println("is p124_N1", x63)
			case p124_SumSetter:
				fmt.Println("is p124_SumSetter", x63)
			case *p124_S1:
				fmt.Println("is *p124_S1", x63)
			case p124_S1:
				fmt.Println("is p124_S1", x63)
			default:
				fmt.Printf("other %T\n", x63)
			}
			for k64, e65 := range v51 {
				_, _ = k64, e65
				err58 = error(p124_Err{Code: 5})
				v52.F1 |= int((32766 % p124_id_int16((-1))))
			}
			fmt.Println("case", "a\tb")
			fallthrough
		case 100:
			var v66 int
			_ = v66
			me67 := p124_N0.Get
			fmt.Println("method expr", me67(v54))
			fmt.Println("case", "12")
			fallthrough
		case 2:
			if (any55 == any(make(map[string]uint))) {
				panic("\xff\xfe")
			}
			cnt69 := 0
			fn68 := func(d int) int {
				cnt69 += d
				return cnt69
			}
			a70 := fn68(1)
			a71 := fn68(-2)
			fmt.Println("closure", a70, a71, cnt69)
			fmt.Println("case", "")
		default:
			fmt.Println("default")
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		var v72 int = (-9223372036854775808)
		_ = v72
		for i73 := 0; i73 < 2; i73++ {
			v74, err75 := p124_g0((float64(p124_id_float32(-2.25)) / func() float64 { v, _ := any55.(float64); return v }()), func() [3]int8 {
				if strings.Contains(v51, "l") {
					return [3]int8{(-128), (-7)}
				}
				return [3]int8{0, 7, 10}
			}(), map[int8]int32{10: 2147483647})
			if err75 != nil {
				fmt.Println("error:", err75)
			}
			_ = v74
		}
		for i76 := 0; i76 < 0; i76++ {
			v52.F1 = func() int {
				if true {
					return len(map[string]int{"\u00e9t\u00e9": 1})
				}
				return i76
			}()
			if (func() int { v, _ := any55.(int); return v }() > i76) {
				fmt.Println(int64(9223372036854775807))
				v52.p124_N1, v52.p124_N1 = v52.p124_N1, v52.p124_N1
			}
			if true {
				var v77 p124_N0 = p124_N0(0)
				_ = v77
			}
		}
	})
	p124_run("t4", func() {
		var v78 p124_N1 = p124_N1(2)
		_ = v78
		var v79 bool = false
		_ = v79
		var any80 any = any(p124_S1{p124_N0: p124_N0(5)})
		_ = any80
		ok81 := false
		_ = ok81
		var err82 error
		_ = err82
		fmt.Print(v78, "\n")
		any80 = any((+p124_id_int8((-1))))
		cnt84 := 0
		fn83 := func(d int) int {
			cnt84 += d
			return cnt84
		}
		a85 := fn83(1)
		a86 := fn83(-2)
		fmt.Println("closure", a85, a86, cnt84)
	})
}

// seed 125
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p125_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p125_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p125_N0 int32
func (n p125_N0) Get() int { return int(n) * 5 }
func (n *p125_N0) Inc(d int) { *n += p125_N0(d) }
func (n p125_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p125_Err struct { Code int; Msg string }
func (e p125_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p125_S0 struct {
	F0 int64
	F1 []int
	F2 int64
	p125_N0
}
func (s p125_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p125_S0) Set(v int) { s.F0 = int64(v) }
type p125_S1 struct {
	F0 float64
	F1 int16
	*p125_S0
}
func (s p125_S1) Sum() int { return int(s.F1) }
func (s *p125_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p125_S2 struct {
	F0 [2]int16
	F1 int16
	F2 float32
	p125_N0
}
func (s p125_S2) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p125_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p125_S3 struct {
	F0 int
	F1 [1]uint16
	F2 [4]uint16
	p125_S1
}
func (s p125_S3) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p125_S3) Set(v int) { s.F0 = int(v) }
type p125_Getter interface { Get() int }
type p125_Summer interface { Sum() int }
type p125_SumSetter interface {
	p125_Summer
	Set(int)
}
func p125_f0(a0 int8, a1 uint) p125_N0 {
	var v1 int = 100
	_ = v1
	v2 := append(append([]error{error(p125_Err{Code: 10, Msg: "Go"}), error(p125_Err{Code: (-9223372036854775808), Msg: `raw\n`})}[1:3], error(p125_Err{Code: 0})), error(p125_Err{}))
	_ = v2
	v3 := []uint64{}[0:0]
	_ = v3
	return (+p125_id_p125_N0(p125_N0((-1139881164))))
}
func p125_f1(a0 map[int]int, a1 p125_N0, a2 int16) int32 {
	return (func() (r rune) {
	for _, c := range ("" + "héllo") {
		r += c
	}
	return
}() - 5)
}
func p125_f2(a0 uint16) []uint16 {
	var v4 p125_N0 = (p125_id_p125_N0(p125_N0(100)) << 66)
	_ = v4
	return []uint16{a0, a0, a0}
}
func p125_g0(a0 p125_S0, a1 int64) (map[int8]string, error) {
	a0.F2 = a1
	switch ((-1) | (7 ^ p125_id_int8(0))) {
	case (-2), 5:
		var v5 p125_N0 = p125_f0((int8(p125_id_int16(2)) - (3 * p125_id_int8((-2)))), (1736019192968027245 & (18446744073709551614 + p125_id_uint(18446744073709551614))))
		_ = v5
		v6 := []any{any([2]uint{3}), any(v5), any(uint8(7)), any(string("true"))}
		_ = v6
		fmt.Println("case", "\u00e9t\u00e9")
	}
	fmt.Printf("%o %v\n", a1, a0)
	if strings.HasPrefix("a", "a") {
		return map[int8]string(nil), p125_Err{2, "bad"}
	}
	return map[int8]string{(-12): "日本語", 10: "€", 0: "€"}, nil
}
func p125_g1() {
	fmt.Println([2]uint8{0, 7})
	fmt.Println(string(rune(p125_id_int32(2147483646))))
	v7 := p125_S0{F0: 9223372036854775807, F2: 100, p125_N0: p125_N0((-2))}
	_ = v7
}
func p125_g2() (uint64, error) {
	fmt.Println(map[uint16]int{0: 9223372036854775806})
	fmt.Println(p125_S2{F0: [2]int16{32766}, F1: 100, F2: 3.0})
	fmt.Println((p125_id_int((-6465489688122983140)) << uint64(p125_id_uint(10))))
	v8 := func() uint8 {
		if (!false && (false && true)) {
			return func() uint8 {
		if true {
			return 0
		}
		return 1
	}()
		}
		return 254
	}()
	_ = v8
	if !true {
		return uint64(0), p125_Err{9, "bad"}
	}
	return (0 * p125_id_uint64(5)), nil
}
func p125_id_float32(x float32) float32 { return x }
func p125_id_int(x int) int { return x }
func p125_id_int16(x int16) int16 { return x }
func p125_id_int32(x int32) int32 { return x }
func p125_id_int64(x int64) int64 { return x }
func p125_id_int8(x int8) int8 { return x }
func p125_id_p125_N0(x p125_N0) p125_N0 { return x }
func p125_id_string(x string) string { return x }
func p125_id_uint(x uint) uint { return x }
func p125_id_uint16(x uint16) uint16 { return x }
func p125_id_uint32(x uint32) uint32 { return x }
func p125_id_uint64(x uint64) uint64 { return x }
func p125_id_uint8(x uint8) uint8 { return x }
func p125_main() {
	p125_run("t0", func() {
		var v9 float32 = 7.0
		_ = v9
		var v10 int = (-1)
		_ = v10
		var v11 uint8
		_ = v11
		var any12 any = any(len(make([]int, 2, 2)))
		_ = any12
		var iv13 p125_Getter = p125_Getter((p125_N0((-1)) * p125_id_p125_N0(p125_N0((-2147483647)))))
		_ = iv13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		fmt.Println(v10, any12, v9)
		cnt17 := 0
		fn16 := func(d int) int {
			cnt17 += d
			return cnt17
		}
		a18 := fn16(1)
		a19 := fn16(3)
		fmt.Println("closure", a18, a19, cnt17)
		var v20 p125_S3 = p125_S3{F1: [1]uint16{10}, p125_S1: p125_S1{F0: 0.1, F1: (-32767), p125_S0: &p125_S0{F2: 2, p125_N0: p125_N0(2)}}}
		_ = v20
		switch (int(cnt17) & v10) {
		case 100:
			fmt.Println("case", "a")
		default:
			fmt.Println("default")
		}
		cnt22 := 0
		fn21 := func(d int) int {
			cnt22 += d
			return cnt22
		}
		a23 := fn21(1)
		a24 := fn21(1)
		fmt.Println("closure", a23, a24, cnt22)
		L25:
		for range "Go" {
			continue L25
		}
		ch26 := make(chan string)
		go func() {
			defer close(ch26)
			for i := 0; i < 3; i++ {
				ch26 <- func() string { v, _ := any12.(string); return v }()
			}
		}()
		for x27 := range ch26 {
			fmt.Println("recv", x27)
		}
		if func() bool {
			if (2 <= p125_id_int8((-121))) {
				return (ok14 != ok14)
			}
			return (false || ok14)
		}() {
			v20.F1, v20.F1 = v20.F1, v20.F1
		}
		v28 := [4]int{cnt17, 2}
		_ = v28
		fmt.Println(v11)
		fmt.Println(int((5 - p125_id_int16((-1)))))
	})
	p125_run("t1", func() {
		v29 := (len(append([]int{}, 100)) * len(p125_id_string(`raw\n`)))
		_ = v29
		v30 := ((p125_id_p125_N0(p125_N0(100)) << 66) / p125_N0(1782468191))
		_ = v30
		var v31 map[bool]int = map[bool]int{}
		_ = v31
		var v32 [1]map[int8]int32 = [1]map[int8]int32{}
		_ = v32
		var v33 p125_Summer
		_ = v33
		var any34 any = any(map[string]int{"a": 1, "ab cd ef": 100, "hello": 3})
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		fmt.Println(err36, any34)
		v30, v30 = v30, v30
		fmt.Println(v32, err36)
		cnt38 := 0
		fn37 := func(d int) int {
			cnt38 += d
			return cnt38
		}
		a39 := fn37(1)
		a40 := fn37(3)
		fmt.Println("closure", a39, a40, cnt38)
		v41 := p125_S3{F0: (-7), F2: [4]uint16{7}, p125_S1: p125_S1{F0: 1.5, F1: 7, p125_S0: &p125_S0{F0: 7, F1: []int{}, F2: (-2)}}}
		_ = v41
		var v42 float64 = float64((func() int8 { v, _ := any34.(int8); return v }() * int8(p125_id_uint16(0))))
		_ = v42
		var v43 int = 7
		_ = v43
		defer fmt.Println("deferred arg", v32)
		defer func() {
			fmt.Println("deferred closure", v32)
		}()
		var v44 int64 = func() int64 {
			if (func() p125_S2 { v, _ := any34.(p125_S2); return v }() == p125_S2{F1: 1, p125_N0: p125_N0(10)}) {
				return func() int64 {
			if (true != ok35) {
				return (7 ^ p125_id_int64(2))
			}
			return ((-9223372036854775808) + p125_id_int64(3))
		}()
			}
			return ((-9223372036854775808) ^ p125_id_int64(3))
		}()
		_ = v44
	})
	p125_run("t2", func() {
		var v45 float32 = (((float32(7.0) + p125_id_float32(float32(3.0))) / 123.456) - float32(p125_id_float32(float32(-2.25))))
		_ = v45
		var v46 bool = strings.HasPrefix(fmt.Sprint(int8(5)), "a")
		_ = v46
		var v47 string = func() string {
			if strings.Contains(strings.Join(strings.Fields("-3"), ","), "l") {
				return "日本語"
			}
			return func() string {
			if (`raw\n` != p125_id_string("a\tb")) {
				return strconv.Itoa((-7))
			}
			return string(rune(p125_id_int32(3)))
		}()
		}()
		_ = v47
		v48 := func() p125_S3 {
			if func() bool {
			if (false != v46) {
				return v46
			}
			return v46
		}() {
				return p125_S3{F0: 9223372036854775807, F1: [1]uint16{}, F2: [4]uint16{5, 7, 1}, p125_S1: p125_S1{}}
			}
			return p125_S3{F0: (-7), F2: [4]uint16{0}}
		}()
		_ = v48
		var v49 int16
		_ = v49
		var any50 any = any(p125_S2{F0: [2]int16{v49}, F1: 7, p125_N0: p125_N0((-2147483648))})
		_ = any50
		var iv51 p125_Getter = p125_Getter(func() *p125_N0 { v := p125_N0((-7)); return &v }())
		_ = iv51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		fmt.Printf("%+v\n", err53)
		err53 = error(p125_Err{})
		fmt.Println(string(rune(int32(p125_id_int32(2147483647)))))
		var v54 int64
		_ = v54
		me55 := p125_S3.Sum
		fmt.Println("method expr", me55(v48))
		v48.F1 = [1]uint16{1}
		p125_g1()
		v46 = ((v47 + "héllo") == (v47 + `raw\n`))
		cnt57 := 0
		fn56 := func(d int) int {
			cnt57 += d
			return cnt57
		}
		a58 := fn56(1)
		a59 := fn56(-3)
		fmt.Println("closure", a58, a59, cnt57)
	})
	p125_run("t3", func() {
		v60 := ((5 & (0 - p125_id_uint32(4294967295))) - (uint32(p125_id_uint64(10)) & 10))
		_ = v60
		var v61 map[int]int64 = map[int]int64{2: (-9223372036854775807), 100: 2}
		_ = v61
		var any62 any = any(float64(v60))
		_ = any62
		var iv63 p125_Getter = p125_Getter(p125_S2{F1: 2, F2: float32(0.0), p125_N0: p125_N0(1557074614)})
		_ = iv63
		ok64 := false
		_ = ok64
		var err65 error
		_ = err65
		v66, err67 := p125_g2()
		if err67 != nil {
			fmt.Println("error:", err67)
		}
		_ = v66
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		err67 = error(p125_Err{Code: (-9223372036854775808), Msg: "日本語"})
		fmt.Println(any62)
		if true {
			fmt.Printf("%T %#v\n", any62, ok64)
			switch x68 := any62.(type) {
			case *p125_S0:
				fmt.Println("is *p125_S0", x68)
			case p125_S0:
				fmt.Println("is p125_S0", x68)
			case nil:
				fmt.Println("nil", x68)
			default:
				fmt.Printf("other %T\n", x68)
			}
		}
		p125_g1()
		var v69 int
		_ = v69
		delete(v61, (-9223372036854775808))
		v70 := [3]p125_S1{}
		_ = v70
		v71, ok72 := v61[9223372036854775807]
		fmt.Println("comma-ok", ok72)
		_ = v71
		var v73 float32 = func() float32 { v, _ := any62.(float32); return v }()
		_ = v73
	})
}

// seed 126
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p126_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p126_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p126_N0 int64
func (n p126_N0) Get() int { return int(n) * 8 }
func (n *p126_N0) Inc(d int) { *n += p126_N0(d) }
func (n p126_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p126_Err struct { Code int; Msg string }
func (e p126_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p126_S0 struct {
	F0 float64
	F1 int64
	F2 float64
	p126_N0
}
func (s p126_S0) Sum() int { return int(s.F1) }
func (s *p126_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p126_S1 struct {
	F0 float64
	F1 int
	p126_S0
}
func (s p126_S1) Sum() int { return int(s.F1) }
func (s *p126_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p126_Getter interface { Get() int }
type p126_Summer interface { Sum() int }
type p126_SumSetter interface {
	p126_Summer
	Set(int)
}
func p126_f0() uint {
	var v1 p126_S1 = p126_S1{F0: 3.0, F1: 10, p126_S0: p126_S0{F0: 0.1, F1: (-7), F2: float64(123.456), p126_N0: p126_N0(0)}}
	_ = v1
	return (-p126_id_uint(0))
}
func p126_g0(a0 string) (p126_Summer, error) {
	var v2 p126_N0 = p126_N0((-7))
	_ = v2
	switch (p126_id_int8(10) << uint64(p126_id_uint(0))) {
	case 7:
		fmt.Println("case", "")
		fallthrough
	case 127, (-7):
		fmt.Println("case", "x\x00y")
	default:
		fmt.Println("default")
	}
	fmt.Printf("%o %v\n", v2, a0)
	var v3 p126_N0 = p126_N0(9223372036854775807)
	_ = v3
	var wg5 sync.WaitGroup
	var mu6 sync.Mutex
	acc7 := 0
	for i := 0; i < 2; i++ {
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
	a0 = strconv.Itoa((-2))
	if (true && true) {
		return nil, p126_Err{3, "bad"}
	}
	return p126_Summer(p126_S0{F1: 7, F2: 7.0, p126_N0: p126_N0((-19))}), nil
}
func p126_g1(a0 [3]int16, a1 int) (float32, error) {
	var v8 p126_N0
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
	fmt.Printf("%#v %x\n", a1, v8)
	var v13 p126_Summer = p126_Summer(p126_S0{F0: -0.5, F1: (-12), F2: 1e10, p126_N0: p126_N0((-7))})
	_ = v13
	var v14 int64 = (-9223372036854775808)
	_ = v14
	if true {
		return float32(0), p126_Err{3, "bad"}
	}
	return ((-p126_id_float32(float32(-0.5))) + (7.0 + p126_id_float32(-2.25))), nil
}
func p126_id_float32(x float32) float32 { return x }
func p126_id_float64(x float64) float64 { return x }
func p126_id_int(x int) int { return x }
func p126_id_int16(x int16) int16 { return x }
func p126_id_int32(x int32) int32 { return x }
func p126_id_int64(x int64) int64 { return x }
func p126_id_int8(x int8) int8 { return x }
func p126_id_p126_N0(x p126_N0) p126_N0 { return x }
func p126_id_string(x string) string { return x }
func p126_id_uint(x uint) uint { return x }
func p126_id_uint16(x uint16) uint16 { return x }
func p126_id_uint8(x uint8) uint8 { return x }
func p126_main() {
	p126_run("t0", func() {
		var v15 uint32 = 1
		_ = v15
		var v16 p126_N0 = (-((p126_id_p126_N0(p126_N0(0)) >> 0) & p126_N0((-1))))
		_ = v16
		var v17 [4]uint = [4]uint{0, 0, 3}
		_ = v17
		v18 := p126_S0{F1: (-9223372036854775807), F2: float64(0.1), p126_N0: p126_N0((-9223372036854775808))}
		_ = v18
		var any19 any = any((p126_id_int(9223372036854775807) >> 2))
		_ = any19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		if ok20 {
			v18.Set(any19.(int))
			v18.F1 = (any19.(int64) + 100)
			cnt23 := 0
			fn22 := func(d int) int {
				cnt23 += d
				return cnt23
			}
			a24 := fn22(1)
			a25 := fn22(-2)
			fmt.Println("closure", a24, a25, cnt23)
		} else {
			cnt27 := 0
			fn26 := func(d int) int {
				cnt27 += d
				return cnt27
			}
			a28 := fn26(1)
			a29 := fn26(2)
			fmt.Println("closure", a28, a29, cnt27)
		}
		v30 := (7 &^ ((10 / p126_id_int((-5704187544175066185))) << 0))
		_ = v30
		v31 := [3]string{}
		_ = v31
		fmt.Println(v31, v15)
		v18 = v18
		v18.F2 += ((-p126_id_float64(-0.5)) / (float64(1e10) * p126_id_float64(7.0)))
		var v32 map[int8]bool = func() map[int8]bool {
			if (func() uint64 { v, _ := any19.(uint64); return v }() > func() uint64 { v, _ := any19.(uint64); return v }()) {
				return make(map[int8]bool)
			}
			return map[int8]bool{(-7): true}
		}()
		_ = v32
	})
	p126_run("t1", func() {
		v33 := (^(uint8(p126_id_int16(32766)) / (0 / p126_id_uint8(0))))
		_ = v33
		v34 := map[int]map[string]bool{10: make(map[string]bool), 3: map[string]bool{"€": false, "-3": false}, 9223372036854775807: map[string]bool{"ab cd ef": true, "日本語": false, "a\tb": false, "héllo": false}}
		_ = v34
		var v35 p126_N0
		_ = v35
		v36 := p126_S0{F1: 9223372036854775806, p126_N0: p126_N0(1)}
		_ = v36
		var any37 any = any(uint64(0))
		_ = any37
		ok38 := false
		_ = ok38
		var err39 error
		_ = err39
		_, _ = p126_g0(fmt.Sprintf("%T", p126_N0(9223372036854775806)))
		if (any37 == nil) {
			panic(123.456)
		}
		v36.Set((1 - p126_id_int(9223372036854775807)))
		fmt.Println(v33, v34)
		n43 := 0
		for range v34 {
			n43++
		}
		fmt.Println("len", n43)
		L40:
		for k41 := range v34 {
			_ = k41
			continue L40
		}
		fmt.Println(any37, ok38, v35)
		_, _ = p126_g1([3]int16{6, (-2), 5890}, len(p126_id_string(("x\x00y" + "€"))))
		v44, ok45 := v34[(-9223372036854775808)]
		fmt.Println("comma-ok", ok45)
		_ = v44
		v36.F1 = ((p126_id_int64(1) << 9) ^ any37.(int64))
		cnt47 := 0
		fn46 := func(d int) int {
			cnt47 += d
			return cnt47
		}
		a48 := fn46(1)
		a49 := fn46(2)
		fmt.Println("closure", a48, a49, cnt47)
	})
	p126_run("t2", func() {
		var v50 float32 = (((float32(-0.5) + p126_id_float32(float32(0.0))) + (float32(3.0) / p126_id_float32(-0.5))) / (float32(123.456) * p126_id_float32(float32(123.456))))
		_ = v50
		v51 := p126_S1{}
		_ = v51
		v52 := func() float64 {
			if (strings.HasPrefix("héllo", "a") && ("12" <= p126_id_string("€"))) {
				return -0.5
			}
			return float64(v50)
		}()
		_ = v52
		var any53 any = any(bool(false))
		_ = any53
		var iv54 p126_Summer = p126_Summer(&p126_S1{})
		_ = iv54
		ok55 := false
		_ = ok55
		var err56 error
		_ = err56
		v51.p126_N0 = any53.(p126_N0)
		for range "ab cd ef" {
		}
		iv54 = func() p126_Summer {
			if ok55 {
				return p126_Summer(p126_S1{F0: 3.0, F1: (-1)})
			}
			return p126_Summer(p126_S0{})
		}()
		fmt.Printf("%T %t %+v\n", ok55, ok55, err56)
		me57 := p126_S1.Sum
		fmt.Println("method expr", me57(v51))
		fmt.Printf("%v\n", v51)
	})
	p126_run("t3", func() {
		v58 := (p126_id_int((-1)) >> 5)
		_ = v58
		var v59 uint16
		_ = v59
		var v60 int32 = ((+(p126_id_int32((-1)) << 17)) >> 5)
		_ = v60
		var v61 map[int8][4]int64 = map[int8][4]int64{3: [4]int64{6, 5, 3, (-9223372036854775807)}, 0: [4]int64{1, (-9223372036854775807), 100}}
		_ = v61
		var any62 any = any((float64(1e-7) / p126_id_float64(float64(1e10))))
		_ = any62
		ok63 := false
		_ = ok63
		var err64 error
		_ = err64
		fmt.Println(v61)
		switch int8((0 &^ p126_id_int64(5))) {
		case 0, (-128):
			fmt.Println("case", "hello")
			fallthrough
		case 10, 3:
			fmt.Println("case", "Go")
		case (-2), 127:
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			v61 = v61
			fmt.Println("case", "x\x00y")
		}
		fmt.Println(v61, v61)
		v65 := make(map[string]int32)
		_ = v65
		err64, err64 = err64, err64
		v66 := strings.Count("a", "")
		_ = v66
		L67:
		for c68 := 0; ; c68-- {
			if c68 <= 0 {
				break
			}
			v58 -= ((v58 | v58) &^ (5 / p126_id_int((-7))))
			v69 := (-((0.0 * p126_id_float64(float64(-2.25))) / 123.456))
			_ = v69
			delete(v61, 3)
			if true {
				continue L67
			}
		}
		v58 >>= 8
		if ("12" != func() string { v, _ := any62.(string); return v }()) {
			var v70 int64 = 3
			_ = v70
			var v71 p126_S1 = func() p126_S1 {
				if false {
					return p126_S1{F0: 1.5, F1: (-2), p126_S0: p126_S0{F1: 10, p126_N0: p126_N0(7)}}
				}
				return func() p126_S1 { v, _ := any62.(p126_S1); return v }()
			}()
			_ = v71
		}
		var v72 string = "x\x00y"
		_ = v72
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
}

// seed 127
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p127_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p127_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p127_N0 int64
func (n p127_N0) Get() int { return int(n) * 2 }
func (n *p127_N0) Inc(d int) { *n += p127_N0(d) }
func (n p127_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p127_Err struct { Code int; Msg string }
func (e p127_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p127_S0 struct {
	F0 uint8
	p127_N0
}
func (s p127_S0) Sum() int { return int(s.F0) + int(s.p127_N0) }
func (s *p127_S0) Set(v int) { s.F0 = uint8(v) }
type p127_S1 struct {
	F0 int16
	F1 int32
}
func (s p127_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p127_S1) Set(v int) { s.F0 = int16(v) }
type p127_Getter interface { Get() int }
type p127_Summer interface { Sum() int }
type p127_SumSetter interface {
	p127_Summer
	Set(int)
}
func p127_f0(a0 int, a1 p127_N0) [3]uint64 {
	return [3]uint64{18446744073709551614, 7}
}
func p127_g0(a0 map[uint16]int64) {
	delete(a0, 65534)
	v1 := [4]int{2}
	_ = v1
	var v2 map[bool]p127_S0
	_ = v2
	if true {
		fmt.Println(v2, v2)
		v2[false], v2[true] = v2[true], v2[false]
		v1 = v1
	}
}
func p127_g1(a0 p127_N0, a1 [3]string) (int, error) {
	switch int((-p127_id_int32(10))) {
	case 20, 0:
		fmt.Println("case", "€")
		fallthrough
	case (-1), 5:
		fmt.Println("case", "a\tb")
		fallthrough
	case 10:
		fmt.Printf("%-4d| %#v %T\n", a0, a1, a0)
		switch (("a\tb" + "\u00e9t\u00e9") + ("€" + "ab cd ef")) {
		case "", "a\tb":
			mv3 := a0.Get
			fmt.Println("method value", mv3())
			a0 ^= func() p127_N0 {
				if strings.Contains("ab cd ef", "l") {
					return (a0 << 4)
				}
				return p127_N0(1)
			}()
			fmt.Println("case", "\xff\xfe")
			fallthrough
		case "hello":
			var v4 int64 = func() int64 {
				if strings.HasPrefix(a1[p127_id_int(3)], "a") {
					return 100
				}
				return 0
			}()
			_ = v4
			var v5 int64
			_ = v5
			fmt.Println("case", "Go")
			fallthrough
		case "\u00e9t\u00e9":
			mv6 := a0.Get
			fmt.Println("method value", mv6())
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
		fmt.Println("case", "hello")
		fallthrough
	default:
		fmt.Println("default")
	}
	switch "a" {
	case "hello", "true":
		fmt.Println("case", "")
	}
	v7 := (p127_N0(5) % (p127_N0(p127_id_uint32(1)) - (a0 / a0)))
	_ = v7
	if false {
		return int(0), p127_Err{2, "bad"}
	}
	return (-9223372036854775808), nil
}
func p127_g2() (int, error) {
	if (true || false) {
		panic(fmt.Errorf("wrapped: %w", p127_Err{1, "x"}))
	}
	ch8 := make(chan int)
	go func() {
		defer close(ch8)
		for i := 0; i < 1; i++ {
			ch8 <- (1 ^ p127_id_int((-1)))
		}
	}()
	for x9 := range ch8 {
		fmt.Println("recv", x9)
	}
	if true {
		return int(0), p127_Err{7, "bad"}
	}
	return (-9223372036854775807), nil
}
func p127_id_float64(x float64) float64 { return x }
func p127_id_int(x int) int { return x }
func p127_id_int16(x int16) int16 { return x }
func p127_id_int32(x int32) int32 { return x }
func p127_id_int64(x int64) int64 { return x }
func p127_id_int8(x int8) int8 { return x }
func p127_id_p127_N0(x p127_N0) p127_N0 { return x }
func p127_id_string(x string) string { return x }
func p127_id_uint32(x uint32) uint32 { return x }
func p127_main() {
	p127_run("t0", func() {
		v10 := (4294967294 | ((1 & p127_id_uint32(0)) + 0))
		_ = v10
		var v11 uint16 = 7
		_ = v11
		var v12 bool
		_ = v12
		v13 := func() p127_N0 {
			if ((p127_N0(1) - p127_id_p127_N0(p127_N0((-2059009918449133432)))) == p127_N0(p127_id_int64(3))) {
				return p127_N0((-1))
			}
			return func() p127_N0 {
			if strings.HasPrefix("-3", "a") {
				return (p127_N0(0) + p127_id_p127_N0(p127_N0((-2))))
			}
			return (p127_N0((-9223372036854775807)) - p127_id_p127_N0(p127_N0((-2))))
		}()
		}()
		_ = v13
		v14 := v11
		_ = v14
		var any15 any = any([]bool{v12, v12, v12, false})
		_ = any15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		v12, ok16 = ok16, v12
		cnt19 := 0
		fn18 := func(d int) int {
			cnt19 += d
			return cnt19
		}
		a20 := fn18(1)
		a21 := fn18(-1)
		fmt.Println("closure", a20, a21, cnt19)
		fmt.Println(any15)
		v12 = strings.Contains(("\u00e9t\u00e9" + `raw\n`), "l")
		if (any15 == any15) {
			fmt.Println(func() float64 {
				if ok16 {
					return float64(p127_id_uint32(0))
				}
				return (-p127_id_float64(float64(7.0)))
			}())
			v22, err23 := p127_g1(p127_N0((-7)), [3]string{})
			if err23 != nil {
				fmt.Println("error:", err23)
			}
			_ = v22
		}
		switch 7 {
		case 127, 7:
			var v24 uint32
			_ = v24
			var v25 int = func() int {
				if (any15 != nil) {
					return cnt19
				}
				return len(p127_id_string("")[2:])
			}()
			_ = v25
			fmt.Println("case", `raw\n`)
			fallthrough
		default:
			fmt.Println("default")
		}
		fmt.Println(p127_N0((-9223372036854775807)))
		v10 -= 0
		L26:
		for c27 := 1; ; c27-- {
			if c27 <= 0 {
				break
			}
			switch 7 {
			case (-19):
				fmt.Println("case", `raw\n`)
				fallthrough
			case (-3193947147534358624), (-7):
				fmt.Println("case", "日本語")
				fallthrough
			case 2, 1:
				v28, err29 := p127_g1(v13, [3]string{"€", "true"})
				if err29 != nil {
					fmt.Println("error:", err29)
				}
				_ = v28
				for i := 0; i < 2; i++ {
					defer func(k int) { fmt.Println("defer loop", k) }(i)
				}
				fmt.Println("case", "\u00e9t\u00e9")
			default:
				fmt.Println("default")
			}
			if false {
				continue L26
			}
		}
		fmt.Println(v13, v12, cnt19)
	})
	p127_run("t1", func() {
		var v30 float64 = float64(0.1)
		_ = v30
		v31 := float32(((^p127_id_uint32(7)) + (2 & p127_id_uint32(0))))
		_ = v31
		var any32 any = any(string(""))
		_ = any32
		var iv33 p127_SumSetter = p127_SumSetter(&p127_S1{F0: 30305})
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		var v36 int64 = 2
		_ = v36
		fmt.Println(p127_N0(10))
		v37 := (p127_N0(1) | p127_id_p127_N0(p127_N0(7)))
		_ = v37
		var v38 map[string]string
		_ = v38
		if func() bool { v, _ := any32.(bool); return v }() {
			panic(p127_Err{2, "Go"})
		}
		ch39 := make(chan int)
		go func() {
			defer close(ch39)
			for i := 0; i < 3; i++ {
				ch39 <- 1
			}
		}()
		for x40 := range ch39 {
			fmt.Println("recv", x40)
		}
		fmt.Println(v37, err35)
		var v41 int16 = (2 + ((p127_id_int16((-32767)) >> 2) + any32.(int16)))
		_ = v41
	})
	p127_run("t2", func() {
		var v42 any = any(p127_S1{F0: (-32767)})
		_ = v42
		v43 := [4]float32{float32(0.0)}
		_ = v43
		v44 := int16((+func() uint8 { v, _ := v42.(uint8); return v }()))
		_ = v44
		var v45 int64 = (-2)
		_ = v45
		var any46 any = any(map[bool]float64{true: 7.0})
		_ = any46
		ok47 := false
		_ = ok47
		var err48 error
		_ = err48
		fmt.Println(func() int8 { v, _ := any46.(int8); return v }())
		L49:
		for i50 := 0; i50 < 3; i50++ {
			any46 = any(any46.(p127_S0))
			v51 := map[int][1]float32{(-9223372036854775808): [1]float32{}, 9223372036854775806: [1]float32{}}
			_ = v51
			switch (2 * p127_id_int8(126)) {
			case 127:
				fmt.Println("case", "true")
			case 7:
				cnt53 := 0
				fn52 := func(d int) int {
					cnt53 += d
					return cnt53
				}
				a54 := fn52(1)
				a55 := fn52(-1)
				fmt.Println("closure", a54, a55, cnt53)
				if ok47 {
					panic(fmt.Errorf("wrapped: %w", p127_Err{1, "x"}))
				}
				fmt.Println("case", "a\tb")
			default:
				fmt.Println("default")
			}
			switch ((p127_id_int8(1) >> i50) >> 12) {
			case 3:
				any46 = func() any { v, _ := any46.(any); return v }()
				fmt.Println("case", "x\x00y")
				fallthrough
			case 127, 100:
				v51 = v51
				fmt.Println("case", "")
			}
			if false {
				continue L49
			}
		}
		cnt57 := 0
		fn56 := func(d int) int {
			cnt57 += d
			return cnt57
		}
		a58 := fn56(1)
		a59 := fn56(-2)
		fmt.Println("closure", a58, a59, cnt57)
		cnt61 := 0
		fn60 := func(d int) int {
			cnt61 += d
			return cnt61
		}
		a62 := fn60(1)
		a63 := fn60(0)
		fmt.Println("closure", a62, a63, cnt61)
		cnt65 := 0
		fn64 := func(d int) int {
			cnt65 += d
			return cnt65
		}
		a66 := fn64(1)
		a67 := fn64(0)
		fmt.Println("closure", a66, a67, cnt65)
		fmt.Println(cnt61, v42, cnt61)
		fmt.Printf("%T %5d %+v\n", any46, cnt65, v45)
	})
	p127_run("t3", func() {
		v68 := (((+p127_id_p127_N0(p127_N0((-1)))) >> 0) * (^(+p127_id_p127_N0(p127_N0((-9223372036854775808))))))
		_ = v68
		v69 := p127_S0{p127_N0: p127_N0((-9223372036854775807))}
		_ = v69
		var v70 []int64 = make([]int64, 1, 4)
		_ = v70
		var any71 any = any((1e-7 + p127_id_float64(float64(7.0))))
		_ = any71
		var iv72 p127_SumSetter = p127_SumSetter(&p127_S0{F0: 2, p127_N0: p127_N0((-20))})
		_ = iv72
		ok73 := false
		_ = ok73
		var err74 error
		_ = err74
		v75, err76 := p127_g1(p127_N0((-2)), [3]string{"a\tb"})
		if err76 != nil {
			fmt.Println("error:", err76)
		}
		_ = v75
		sub77 := v70[0:2:3]
		fmt.Println("sub", len(sub77), cap(sub77))
		_ = sub77
		v69 = p127_S0{p127_N0: p127_N0((-9223372036854775808))}
	})
	p127_run("t4", func() {
		v78 := (0 & (4294967295 + p127_id_uint32(4294967294)))
		_ = v78
		v79 := p127_S0{F0: 5, p127_N0: p127_N0(100)}
		_ = v79
		var v80 [1]string
		_ = v80
		var any81 any = any((1 + p127_id_int8(2)))
		_ = any81
		ok82 := false
		_ = ok82
		var err83 error
		_ = err83
		fmt.Println(func() p127_S1 {
			if true {
				return func() p127_S1 { v, _ := any81.(p127_S1); return v }()
			}
			return func() p127_S1 { v, _ := any81.(p127_S1); return v }()
		}())
		v79 = p127_S0{F0: 0}
		var wg85 sync.WaitGroup
		var mu86 sync.Mutex
		acc87 := 0
		for i := 0; i < 2; i++ {
			wg85.Add(1)
			go func(k int) {
				defer wg85.Done()
				mu86.Lock()
				acc87 += k * k
				mu86.Unlock()
			}(i)
		}
		wg85.Wait()
		fmt.Println("acc", acc87)
		if strings.HasPrefix(fmt.Sprintf("%T", [3]uint8{0, 2, 7}), "a") {
			if false {
				panic(errors.New("Go"))
			}
			cnt89 := 0
			fn88 := func(d int) int {
				cnt89 += d
				return cnt89
			}
			a90 := fn88(1)
			a91 := fn88(-2)
			fmt.Println("closure", a90, a91, cnt89)
		}
	})
}

// seed 128
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p128_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p128_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p128_N0 string
func (n p128_N0) Get() int { return len(n) * 9 }
func (n *p128_N0) Inc(d int) { *n += p128_N0(fmt.Sprint(d)) }
func (n p128_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p128_Err struct { Code int; Msg string }
func (e p128_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p128_S0 struct {
	F0 p128_N0
	p128_N0
}
func (s p128_S0) Sum() int { return len(s.F0) + len(s.p128_N0) }
func (s *p128_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p128_S1 struct {
	F0 [3]int32
	F1 string
	F2 int
}
func (s p128_S1) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p128_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p128_S2 struct {
	F0 float64
	F1 string
	F2 p128_N0
	*p128_S0
}
func (s p128_S2) Sum() int { return len(s.F1) + len(s.F2) }
func (s *p128_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p128_Getter interface { Get() int }
type p128_Summer interface { Sum() int }
type p128_SumSetter interface {
	p128_Summer
	Set(int)
}
func p128_f0(a0 p128_S0) int {
	v1 := float32(((float32(0.1) / p128_id_float32(float32(123.456))) / (-p128_id_float32(1e-7))))
	_ = v1
	var v2 uint32
	_ = v2
	return 9223372036854775807
}
func p128_g0(a0 int) {
	v3 := p128_N0(func() string {
		if false {
			return ""
		}
		return strconv.Itoa(a0)
	}())
	_ = v3
	if strings.HasPrefix("12", "a") {
		panic(p128_N0("€"))
	}
	v3 = ((v3 + v3) + p128_N0("€"))
}
func p128_g1(a0 uint16) (int, error) {
	v4 := func() int {
		if ((p128_N0("a") >= p128_id_p128_N0(p128_N0("x\x00y"))) || ("a\tb" != p128_id_string("héllo"))) {
			return ((+p128_id_int((-7))) - (p128_id_int((-9223372036854775808)) << 0))
		}
		return len(make(map[string]int))
	}()
	_ = v4
	switch (-2) {
	case 7, (-7):
		v4 -= (-2)
		fmt.Println("case", "Go")
		fallthrough
	case 1:
		fmt.Println("case", "ab cd ef")
	case (-128), (-102):
		fmt.Println("case", "\xff\xfe")
	}
	a0 = (uint16(p128_id_uint8(1)) & (a0 - a0))
	cnt6 := 0
	fn5 := func(d int) int {
		cnt6 += d
		return cnt6
	}
	a7 := fn5(1)
	a8 := fn5(0)
	fmt.Println("closure", a7, a8, cnt6)
	if !false {
		return int(0), p128_Err{4, "bad"}
	}
	return ((-p128_id_int(0)) << 5), nil
}
func p128_id_float32(x float32) float32 { return x }
func p128_id_int(x int) int { return x }
func p128_id_int32(x int32) int32 { return x }
func p128_id_int64(x int64) int64 { return x }
func p128_id_p128_N0(x p128_N0) p128_N0 { return x }
func p128_id_string(x string) string { return x }
func p128_id_uint16(x uint16) uint16 { return x }
func p128_id_uint8(x uint8) uint8 { return x }
func p128_main() {
	p128_run("t0", func() {
		v9 := ((1 + (p128_id_int((-2)) << 8)) | int(uint64(p128_id_int64((-2)))))
		_ = v9
		v10 := [4][]uint8{}
		_ = v10
		v11 := [4]p128_N0{p128_N0("Go")}
		_ = v11
		var any12 any = any((^p128_id_uint16(2)))
		_ = any12
		var iv13 p128_Summer = p128_Summer(nil)
		_ = iv13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		cnt17 := 0
		fn16 := func(d int) int {
			cnt17 += d
			return cnt17
		}
		a18 := fn16(1)
		a19 := fn16(-1)
		fmt.Println("closure", a18, a19, cnt17)
		v9 |= v9
		v9 = (7 % p128_id_int(10))
		if ((p128_N0(`raw\n`) + p128_N0("12")) >= p128_id_p128_N0(p128_N0("a\tb"))) {
		} else {
		}
	})
	p128_run("t1", func() {
		v20 := (+strings.Count(string(rune(p128_id_int32((-2147483648)))), ""))
		_ = v20
		v21 := p128_S2{F0: 1.5, F1: "", F2: p128_N0("x\x00y"), p128_S0: &p128_S0{F0: p128_N0("héllo")}}
		_ = v21
		v22 := v21.F1
		_ = v22
		var any23 any = any(p128_S0{})
		_ = any23
		var iv24 p128_SumSetter = p128_SumSetter(&p128_S2{F0: 0.0, F1: "12"})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		v27, err28 := p128_g1(4473)
		if err28 != nil {
			fmt.Println("error:", err28)
		}
		_ = v27
		fmt.Println(err28, v20, err26)
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		if strings.HasPrefix("€", "a") {
			fmt.Printf("%+v %v\n", err28, v22)
			err28 = err26
		} else {
			iv24 = any23.(p128_SumSetter)
		}
	})
	p128_run("t2", func() {
		var v29 int = 1
		_ = v29
		var v30 int = ((v29 / v29) * (p128_id_int(10) >> 9))
		_ = v30
		var v31 p128_N0 = p128_N0("Go")
		_ = v31
		v32 := error(p128_Err{Code: 19, Msg: "héllo"})
		_ = v32
		var any33 any = any((0 + p128_id_uint8(9)))
		_ = any33
		var iv34 p128_SumSetter = p128_SumSetter(&p128_S2{F0: float64(1.5), F1: "x\x00y", F2: p128_N0(`raw\n`), p128_S0: &p128_S0{F0: p128_N0("\xff\xfe")}})
		_ = iv34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		ch37 := make(chan string)
		go func() {
			defer close(ch37)
			for i := 0; i < 3; i++ {
				ch37 <- "true"
			}
		}()
		for x38 := range ch37 {
			fmt.Println("recv", x38)
		}
		var v39 [2][2]int64 = func() [2][2]int64 { v, _ := any33.([2][2]int64); return v }()
		_ = v39
		any33 = func() any {
			if true {
				return any33
			}
			return any33.(any)
		}()
		v40 := strings.Count(func() string { v, _ := any33.(string); return v }(), "é")
		_ = v40
		var v41 p128_N0
		_ = v41
		v42 := map[string]map[string]int32{"ab cd ef": map[string]int32{"12": (-2147483647), "hello": 7, "": (-2147483648)}, "\u00e9t\u00e9": map[string]int32{"\xff\xfe": 894110603}}
		_ = v42
	})
	p128_run("t3", func() {
		var v43 uint = 7
		_ = v43
		v44 := map[string][3]string{"héllo": [3]string{"\xff\xfe", "hello"}, "-3": [3]string{}, "\xff\xfe": [3]string{"ab cd ef", "日本語"}}
		_ = v44
		var v45 map[string]float64
		_ = v45
		var v46 map[string][1]uint16 = map[string][1]uint16{"\xff\xfe": [1]uint16{}}
		_ = v46
		var any47 any = any(strings.Contains("hello", "l"))
		_ = any47
		var iv48 p128_Getter = p128_Getter(func() p128_N0 { v, _ := any47.(p128_N0); return v }())
		_ = iv48
		ok49 := false
		_ = ok49
		var err50 error
		_ = err50
		n54 := 0
		for range v45 {
			n54++
		}
		fmt.Println("len", n54)
		L51:
		for k52 := range v45 {
			_ = k52
			continue L51
		}
		v43 >>= 2
		v55, ok56 := v45["\xff\xfe"]
		fmt.Println("comma-ok", ok56)
		_ = v55
		v43 ^= func() uint {
			if (p128_S1{F0: [3]int32{}, F2: 10} == p128_S1{F0: [3]int32{(-2147483648), 3, 1}, F1: "héllo"}) {
				return 0
			}
			return (0 ^ v43)
		}()
		v57 := ((p128_id_uint16(38989) >> 9) & 1)
		_ = v57
		var v58 map[string]p128_S0 = map[string]p128_S0(nil)
		_ = v58
		n61 := 0
		for range v46 {
			n61++
		}
		fmt.Println("len", n61)
		for k59 := range v46 {
			_ = k59
		}
		_, _ = p128_g1(v57)
		if (false || strings.Contains("a\tb", "l")) {
			if (v58 != nil) {
				panic(fmt.Errorf("wrapped: %w", p128_Err{1, "x"}))
			}
			for c62 := 1; ; c62-- {
				if c62 <= 0 {
					break
				}
				_, _ = p128_g1(5)
			}
		}
		fmt.Println(v55, v55, any47)
		v63, err64 := p128_g1(v57)
		if err64 != nil {
			fmt.Println("error:", err64)
		}
		_ = v63
	})
}

// seed 129
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p129_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p129_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p129_N0 int
func (n p129_N0) Get() int { return int(n) * 7 }
func (n *p129_N0) Inc(d int) { *n += p129_N0(d) }
func (n p129_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p129_N1 int32
func (n p129_N1) Get() int { return int(n) * 6 }
func (n *p129_N1) Inc(d int) { *n += p129_N1(d) }
func (n p129_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p129_Err struct { Code int; Msg string }
func (e p129_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p129_S0 struct {
	F0 [2]uint32
	p129_N0
}
func (s p129_S0) Sum() int { return len(s.F0) + int(s.p129_N0) }
func (s *p129_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p129_S1 struct {
	F0 [2]uint32
	F1 uint32
	F2 [1]int
	*p129_S0
}
func (s p129_S1) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p129_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p129_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p129_Getter interface { Get() int }
type p129_Summer interface { Sum() int }
type p129_SumSetter interface {
	p129_Summer
	Set(int)
}
func p129_f0() uint64 {
	var v1 p129_SumSetter
	_ = v1
	v2 := func() string {
		if (v1 != nil) {
			return (("x\x00y" + "日本語") + "\xff\xfe")
		}
		return (("a" + "a\tb") + "a\tb")
	}()
	_ = v2
	return ((0 + uint64(p129_id_uint32(4294967294))) | ((p129_id_uint64(2) >> 8) - (5 - p129_id_uint64(18446744073709551614))))
}
func p129_f1(a0 int) int32 {
	var v3 int8 = int8(((^p129_id_uint64(1)) + (7 ^ p129_id_uint64(10))))
	_ = v3
	var v4 int = func() int {
		if func() bool {
		if true {
			return strings.HasPrefix("héllo", "a")
		}
		return true
	}() {
			return (a0 | (a0 % (-9223372036854775807)))
		}
		return (^int(p129_id_uint16(30149)))
	}()
	_ = v4
	var v5 float32 = float32(1.5)
	_ = v5
	return 2147483646
}
func p129_f2(a0 uint16) p129_N1 {
	var v6 [2]string = [2]string{}
	_ = v6
	var v7 float32 = func() float32 {
		if true {
			return float32((0 | p129_id_uint32(0)))
		}
		return (-p129_id_float32(float32(1.5)))
	}()
	_ = v7
	return (((p129_N1((-812462167)) ^ p129_id_p129_N1(p129_N1(1))) - (p129_N1(7) | p129_id_p129_N1(p129_N1(2147483647)))) * func() p129_N1 {
	if (p129_N1((-2)) == p129_id_p129_N1(p129_N1(7))) {
		return p129_N1(1161693676)
	}
	return p129_N1(p129_id_uint64(7))
}())
}
func p129_f3() uint32 {
	v8 := (((7.0 + p129_id_float64(1e10)) * -2.25) - float64(uint32(p129_id_uint16(1))))
	_ = v8
	var v9 uint8 = 36
	_ = v9
	return ((4294967294 ^ p129_id_uint32(0)) & uint32((0 % p129_id_uint(0))))
}
func p129_g0() (map[uint16]string, error) {
	if strings.HasPrefix("-3", "a") {
		panic("héllo")
	}
	if (18446744073709551614 <= p129_id_uint64(7)) {
		panic(p129_Err{8, "Go"})
	}
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
	fmt.Println(make([]int, 3, 5))
	if (true && true) {
		return map[uint16]string(nil), p129_Err{6, "bad"}
	}
	return map[uint16]string{}, nil
}
func p129_g1(a0 [1]uint32) {
	var v10 int16
	_ = v10
	var v11 p129_N1
	_ = v11
	if func() bool {
		if true {
			return strings.HasPrefix("12", "a")
		}
		return false
	}() {
		v10 = int16(p129_id_int64(9223372036854775807))
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	} else {
		defer fmt.Println("deferred arg", a0)
		defer func() {
			fmt.Println("deferred closure", a0)
		}()
	}
}
func p129_id_float32(x float32) float32 { return x }
func p129_id_float64(x float64) float64 { return x }
func p129_id_int(x int) int { return x }
func p129_id_int16(x int16) int16 { return x }
func p129_id_int64(x int64) int64 { return x }
func p129_id_int8(x int8) int8 { return x }
func p129_id_p129_N0(x p129_N0) p129_N0 { return x }
func p129_id_p129_N1(x p129_N1) p129_N1 { return x }
func p129_id_uint(x uint) uint { return x }
func p129_id_uint16(x uint16) uint16 { return x }
func p129_id_uint32(x uint32) uint32 { return x }
func p129_id_uint64(x uint64) uint64 { return x }
func p129_id_uint8(x uint8) uint8 { return x }
func p129_main() {
	p129_run("t0", func() {
		var v12 float64
		_ = v12
		v13 := p129_Getter(nil)
		_ = v13
		var v14 float32 = 0.1
		_ = v14
		v15 := p129_S1{}
		_ = v15
		var any16 any = any((p129_id_int8(0) << 18))
		_ = any16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		for range "a" {
		}
		switch fmt.Sprintf("%T", func() int { v, _ := any16.(int); return v }()) {
		case "\xff\xfe":
			switch x19 := err18.(type) {
			case error:
				fmt.Println("is error", x19)
			case p129_Getter:
				fmt.Println("is p129_Getter")
				_ = x19
			case p129_Err:
				fmt.Println("is p129_Err", x19)
			default:
				fmt.Printf("other %T\n", x19)
			}
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
		v14++
		defer fmt.Println("deferred arg", v12)
		defer func() {
			fmt.Println("deferred closure", v12)
		}()
	})
	p129_run("t1", func() {
		var v20 p129_S1 = p129_S1{}
		_ = v20
		var v21 bool = func() bool {
			if strings.HasPrefix(("x\x00y" + "ab cd ef"), "a") {
				return ((^p129_id_p129_N0(p129_N0(9223372036854775807))) == (p129_N0(7) * p129_id_p129_N0(p129_N0(5))))
			}
			return (false || (true || false))
		}()
		_ = v21
		v22 := append([]map[bool]int{}, map[bool]int{true: 100, false: (-7)})
		_ = v22
		var any23 any = any((p129_id_uint64(8938086596509575284) << 6))
		_ = any23
		var iv24 p129_SumSetter = p129_SumSetter(&p129_S1{F1: 100, p129_S0: &p129_S0{F0: [2]uint32{1, 4294967295}, p129_N0: p129_N0(7)}})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		v20.p129_S0 = &p129_S0{F0: [2]uint32{4294967294}, p129_N0: p129_N0((-6))}
		v22[p129_id_int(3)] = map[bool]int{false: (-7)}
		fmt.Println(any23, ok25, any23)
		var v27 bool
		_ = v27
		cnt29 := 0
		fn28 := func(d int) int {
			cnt29 += d
			return cnt29
		}
		a30 := fn28(1)
		a31 := fn28(-1)
		fmt.Println("closure", a30, a31, cnt29)
	})
	p129_run("t2", func() {
		v32 := (p129_N1(p129_id_int16(32766)) >> ("\u00e9t\u00e9"[p129_id_int((-19))] & (^p129_id_uint8(254))))
		_ = v32
		var v33 uint16 = 65535
		_ = v33
		var v34 uint = 3
		_ = v34
		var any35 any = any(append([]int{10, 0}, 100))
		_ = any35
		var iv36 p129_Getter = p129_Getter((v32 - p129_N1((-2147483647))))
		_ = iv36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		v34 = (+v34)
		v39 := p129_SumSetter(&p129_S0{})
		_ = v39
		cnt41 := 0
		fn40 := func(d int) int {
			cnt41 += d
			return cnt41
		}
		a42 := fn40(1)
		a43 := fn40(-3)
		fmt.Println("closure", a42, a43, cnt41)
		fmt.Println(string("ab cd ef"))
		for i44 := 0; i44 < 1; i44++ {
			defer fmt.Println("deferred arg", i44)
			defer func() {
				fmt.Println("deferred closure", i44)
			}()
		}
		iv36 = p129_Getter(p129_S0{})
		var v45 []p129_N0 = []p129_N0{p129_N0((-2)), p129_N0((-9223372036854775807)), p129_N0(10)}
		_ = v45
	})
}

// seed 130
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p130_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p130_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p130_N0 uint8
func (n p130_N0) Get() int { return int(n) * 8 }
func (n *p130_N0) Inc(d int) { *n += p130_N0(d) }
func (n p130_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p130_N1 string
func (n p130_N1) Get() int { return len(n) * 1 }
func (n *p130_N1) Inc(d int) { *n += p130_N1(fmt.Sprint(d)) }
func (n p130_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p130_Err struct { Code int; Msg string }
func (e p130_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p130_S0 struct {
	F0 []string
	p130_N0
}
func (s p130_S0) Sum() int { return len(s.F0) + int(s.p130_N0) }
func (s *p130_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p130_S1 struct {
	F0 string
	F1 int
	F2 string
	p130_S0
}
func (s p130_S1) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p130_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p130_S2 struct {
	F0 p130_N1
	F1 bool
	p130_N0
}
func (s p130_S2) Sum() int { return len(s.F0) + int(s.p130_N0) }
func (s *p130_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p130_Getter interface { Get() int }
type p130_Summer interface { Sum() int }
type p130_SumSetter interface {
	p130_Summer
	Set(int)
}
func p130_f0(a0 p130_S1) int64 {
	var v1 [4]uint64
	_ = v1
	return func() int64 {
	if ((p130_N1("ab cd ef") > p130_id_p130_N1(p130_N1("\u00e9t\u00e9"))) || false) {
		return ((7 + p130_id_int64(10)) << ((-1) * p130_id_int64(0)))
	}
	return 10
}()
}
func p130_f1(a0 map[string]uint8, a1 uint8, a2 []string) p130_S2 {
	v2 := p130_S0{}
	_ = v2
	return func() p130_S2 {
	if strings.HasPrefix(a2[p130_id_int((-7))], "a") {
		return p130_S2{F0: p130_N1("true"), F1: true}
	}
	return p130_S2{}
}()
}
func p130_g0() {
	var v3 uint64
	_ = v3
	fmt.Println([]int64{9223372036854775807})
	switch "a\tb" {
	case "true":
		v4 := p130_N1(string(rune(((-2147483648) * p130_id_int32(100)))))
		_ = v4
		v3, v3 = v3, v3
		fmt.Println("case", "Go")
	case "Go":
		fmt.Println("case", "a\tb")
		fallthrough
	case "héllo":
		if !(false && true) {
			v3 = 1
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		}
		fmt.Println("case", "hello")
		fallthrough
	default:
		fmt.Println("default")
	}
	cnt6 := 0
	fn5 := func(d int) int {
		cnt6 += d
		return cnt6
	}
	a7 := fn5(1)
	a8 := fn5(3)
	fmt.Println("closure", a7, a8, cnt6)
	cnt10 := 0
	fn9 := func(d int) int {
		cnt10 += d
		return cnt10
	}
	a11 := fn9(1)
	a12 := fn9(1)
	fmt.Println("closure", a11, a12, cnt10)
}
func p130_id_bool(x bool) bool { return x }
func p130_id_float32(x float32) float32 { return x }
func p130_id_int(x int) int { return x }
func p130_id_int16(x int16) int16 { return x }
func p130_id_int32(x int32) int32 { return x }
func p130_id_int64(x int64) int64 { return x }
func p130_id_int8(x int8) int8 { return x }
func p130_id_p130_N0(x p130_N0) p130_N0 { return x }
func p130_id_p130_N1(x p130_N1) p130_N1 { return x }
func p130_id_uint(x uint) uint { return x }
func p130_id_uint16(x uint16) uint16 { return x }
func p130_id_uint32(x uint32) uint32 { return x }
func p130_id_uint64(x uint64) uint64 { return x }
func p130_main() {
	p130_run("t0", func() {
		v13 := p130_S1{F1: 9223372036854775806, F2: "\xff\xfe", p130_S0: p130_S0{F0: []string{"€", "héllo"}, p130_N0: p130_N0(3)}}
		_ = v13
		var v14 p130_S0 = v13.p130_S0
		_ = v14
		var v15 p130_N0
		_ = v15
		var v16 int = (-9223372036854775808)
		_ = v16
		v17 := (^uint32(p130_id_int16(3)))
		_ = v17
		var any18 any = any(uint16(0))
		_ = any18
		var iv19 p130_Getter = p130_Getter(nil)
		_ = iv19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		v13.p130_N0 = func() p130_N0 {
			if (true && ok20) {
				return (v15 * v15)
			}
			return (^v15)
		}()
		v22, ok23 := iv19.(p130_SumSetter)
		fmt.Println("assert", ok23)
		fmt.Println(v22)
		_ = v22
		v17 -= ((v17 * v17) % func() uint32 { v, _ := any18.(uint32); return v }())
		fmt.Println(v22)
		if (any18 == any18) {
			panic(fmt.Errorf("wrapped: %w", p130_Err{1, "x"}))
		}
		cnt25 := 0
		fn24 := func(d int) int {
			cnt25 += d
			return cnt25
		}
		a26 := fn24(1)
		a27 := fn24(0)
		fmt.Println("closure", a26, a27, cnt25)
		fmt.Println((v17 * (0 &^ v17)))
	})
	p130_run("t1", func() {
		var v28 float32
		_ = v28
		v29 := map[bool]int64{}
		_ = v29
		var any30 any = any(p130_N1("12"))
		_ = any30
		var iv31 p130_Getter = p130_Getter(p130_S1{F0: "12", F1: (-7), F2: "a"})
		_ = iv31
		ok32 := false
		_ = ok32
		var err33 error
		_ = err33
		var v34 p130_S2 = p130_S2{}
		_ = v34
		v34 = v34
		var v35 int64 = (-9223372036854775807)
		_ = v35
		if v34.F1 {
			println(ok32)
			v28 = func() float32 { v, _ := any30.(float32); return v }()
		} else {
			v28--
		}
		if ((p130_N1("a") + p130_N1("a")) > p130_id_p130_N1((p130_N1("\u00e9t\u00e9") + p130_N1("€")))) {
			switch x36 := err33.(type) {
			case p130_SumSetter:
				fmt.Println("is p130_SumSetter", x36)
			case p130_Err:
				fmt.Println("is p130_Err", x36)
			case nil:
				fmt.Println("nil", x36)
			default:
				fmt.Printf("other %T\n", x36)
			}
			cnt38 := 0
			fn37 := func(d int) int {
				cnt38 += d
				return cnt38
			}
			a39 := fn37(1)
			a40 := fn37(1)
			fmt.Println("closure", a39, a40, cnt38)
			v28 -= (-0.5 - p130_id_float32(float32(7.0)))
		}
		L41:
		for c42 := 0; ; c42-- {
			if c42 <= 0 {
				break
			}
			v34.Set(len(map[string]int{}))
			if false {
				me43 := p130_S2.Sum
				fmt.Println("method expr", me43(v34))
				var v44 [2]int = [2]int{}
				_ = v44
				v29[false] = 100
			}
			if strings.Contains("a", "l") {
				fmt.Printf("%v %v\n", err33, v34)
			} else {
				fmt.Println(int(0))
				me45 := p130_S2.Sum
				fmt.Println("method expr", me45(v34))
			}
			if true {
				continue L41
			}
		}
		v46 := func() []p130_S2 {
			if !any30.(bool) {
				return []p130_S2{v34}
			}
			return []p130_S2{}
		}()
		_ = v46
		mv47 := v34.Sum
		fmt.Println("method value", mv47())
	})
	p130_run("t2", func() {
		var v48 float64 = float64(1.5)
		_ = v48
		var v49 int64
		_ = v49
		var any50 any = any(p130_S0{F0: make([]string, 3, 3)})
		_ = any50
		var iv51 p130_Getter = p130_Getter(p130_N0(p130_id_uint32(0)))
		_ = iv51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		ch54 := make(chan int)
		go func() {
			defer close(ch54)
			for i := 0; i < 3; i++ {
				ch54 <- (+p130_id_int(100))
			}
		}()
		for x55 := range ch54 {
			fmt.Println("recv", x55)
		}
		v48 = float64(p130_id_int8(2))
		cnt57 := 0
		fn56 := func(d int) int {
			cnt57 += d
			return cnt57
		}
		a58 := fn56(1)
		a59 := fn56(-1)
		fmt.Println("closure", a58, a59, cnt57)
		var v60 []map[string]float64 = []map[string]float64{}
		_ = v60
	})
	p130_run("t3", func() {
		v61 := (+((1 + p130_id_uint(7)) * 18446744073709551614))
		_ = v61
		v62 := ((^p130_id_int64((-7))) ^ 9223372036854775806)
		_ = v62
		v63 := map[string]uint64(nil)
		_ = v63
		v64 := map[int8]uint64{5: 18446744073709551615, (-66): 1, (-128): 1}
		_ = v64
		var v65 int16
		_ = v65
		var any66 any = any((9223372036854775806 | p130_id_int(5)))
		_ = any66
		ok67 := false
		_ = ok67
		var err68 error
		_ = err68
		fmt.Printf("%T %T\n", v63, v62)
		v69 := any66.([2]p130_N1)
		_ = v69
		v61 = uint(int32(p130_id_uint16(100)))
		var v70 [4]int64
		_ = v70
		switch int8(p130_id_uint64(0)) {
		case 126, 10:
			fmt.Println("case", "")
		}
	})
	p130_run("t4", func() {
		var v71 int
		_ = v71
		var v72 error = error(p130_Err{Msg: "hello"})
		_ = v72
		var v73 map[uint16]int = map[uint16]int{2: 7, 65535: 100, 0: 0}
		_ = v73
		v74 := map[bool]int{false: 9223372036854775806, true: 100}
		_ = v74
		var v75 p130_S1 = func() p130_S1 {
			if (strings.HasPrefix("Go", "a") && (true == p130_id_bool(true))) {
				return p130_S1{}
			}
			return p130_S1{F0: "a\tb", F1: (-2), F2: "", p130_S0: p130_S0{F0: []string(nil), p130_N0: p130_N0(0)}}
		}()
		_ = v75
		var any76 any = any(append(make([]int32, 3, 6), (-7)))
		_ = any76
		var iv77 p130_SumSetter = p130_SumSetter(&p130_S1{F0: "\xff\xfe", F1: 9223372036854775806, F2: `raw\n`, p130_S0: p130_S0{F0: []string{"€", "12", "\xff\xfe", "ab cd ef"}, p130_N0: p130_N0(254)}})
		_ = iv77
		ok78 := false
		_ = ok78
		var err79 error
		_ = err79
		v75 = v75
		if (v71 < (-9223372036854775807)) {
			panic("\xff\xfe")
		}
		cnt81 := 0
		fn80 := func(d int) int {
			cnt81 += d
			return cnt81
		}
		a82 := fn80(1)
		a83 := fn80(-2)
		fmt.Println("closure", a82, a83, cnt81)
	})
}

func main() {
	p121_main()
	p122_main()
	p123_main()
	p124_main()
	p125_main()
	p126_main()
	p127_main()
	p128_main()
	p129_main()
	p130_main()
}
