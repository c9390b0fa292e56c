package main

import (
	"errors"
	"fmt"
	"os"
	"sort"
	"strconv"
	"strings"
	"unicode/utf8"
)

type Shape interface {
	Area() float64
	Perimeter() float64
}

type Named interface {
	Shape
	fmt.Stringer
}

type Rect struct {
	W, H float64
}

func (r Rect) Area() float64      { return r.W * r.H }
func (r Rect) Perimeter() float64 { return 2 * (r.W + r.H) }
func (r Rect) String() string     { return fmt.Sprintf("Rect(%g,%g)", r.W, r.H) }

type Base struct{ ID int }

func (b *Base) SetID(id int) { b.ID = id }
func (b Base) GetID() int     { return b.ID }

type Derived struct {
	Base
	*Rect
	Name string
}

type byLen []string

func (s byLen) Len() int           { return len(s) }
func (s byLen) Less(i, j int) bool { return len(s[i]) < len(s[j]) }
func (s byLen) Swap(i, j int)      { s[i], s[j] = s[j], s[i] }

type MyErr struct{ code int }

func (e *MyErr) Error() string { return "code " + strconv.Itoa(e.code) }

var ErrX = errors.New("x")

var (
	total = compute()
	base  = 10
)

func compute() int { return base * 2 }

const (
	A = iota * 10
	B
	C
)

type Color int

const (
	Red Color = iota
	Green
)

func (c Color) String() string {
	switch c {
	case Red:
		return "red"
	case Green:
		return "green"
	}
	return "?"
}

func divmod(a, b int) (q, r int) {
	q = a / b
	r = a % b
	return
}

func variadic(prefix string, xs ...int) int {
	s := 0
	for _, x := range xs {
		s += x
	}
	return s + len(prefix)
}

func find(m map[string]int, k string) (int, error) {
	if v, ok := m[k]; ok {
		return v, nil
	}
	return 0, &MyErr{404}
}

func apply(f func(int) int, x int) int { return f(x) }

func main() {
	var s Shape = Rect{2, 3}
	fmt.Println(s.Area(), s.Perimeter())
	if n, ok := s.(Named); ok {
		fmt.Println(n.String())
	}
	d := Derived{Base: Base{1}, Rect: &Rect{1, 2}, Name: "d"}
	d.SetID(5)
	fmt.Println(d.GetID(), d.ID, d.W, d.Area())
	words := []string{"ccc", "a", "bb"}
	sort.Sort(byLen(words))
	sort.Slice(words, func(i, j int) bool { return words[i] < words[j] })
	fmt.Println(strings.Join(words, ","), utf8.RuneCountInString("héllo"))
	q, r := divmod(7, 2)
	fmt.Println(q, r, variadic("ab", 1, 2, 3), variadic("x"), variadic("y", []int{4, 5}...))
	m := map[string]int{"a": 1}
	if _, err := find(m, "b"); err != nil {
		var me *MyErr
		if errors.As(err, &me) {
			fmt.Println(me.code)
		}
		fmt.Println(err)
	}
	counter := 0
	inc := func() int { counter++; return counter }
	inc()
	fmt.Println(apply(func(x int) int { return x * x }, 4), counter)
	arr := [...]int{1, 2, 3, 5: 9}
	sl := arr[1:3]
	sl = append(sl, 4, 5)
	p := &arr
	fmt.Println(len(arr), cap(sl), p[0], len(p))
	var buf strings.Builder
	buf.WriteString("hi")
	buf.WriteByte('!')
	fmt.Fprintln(os.Stdout, buf.String())
	for i, c := range "héllo" {
		_ = i
		_ = c
	}
	var x interface{} = 3
	switch v := x.(type) {
	case int, int64:
		fmt.Println("int", v)
	case string:
		fmt.Println("string", len(v))
	case nil:
	default:
		_ = v
	}
	const big = 1 << 100
	fmt.Println(big >> 98)
	var u8 uint8 = 255
	u8++
	var f32 float32 = 1.5
	f := float64(f32) * 2
	fmt.Println(u8, f, Red, Green, A, B, C, total)
	bs := []byte("abc")
	bs = append(bs, "def"...)
	n := copy(bs, "xy")
	fmt.Println(string(bs), n, string(rune(65)))
	type local struct{ a, b int }
	l := local{1, 2}
	l.a += l.b
	ptr := new(int)
	*ptr = 3
	mm := make(map[string][]int, 10)
	mm["k"] = append(mm["k"], 1)
	delete(mm, "k")
	ch := make(chan int, 1)
	ch <- 1
	v, ok := <-ch
	fmt.Println(l, *ptr, v, ok)
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recovered", r)
		}
	}()
	var shift uint = 3
	fmt.Println(1<<shift, complex(1, 2), real(3i))
	func() {
	outer:
		for i := 0; i < 3; i++ {
			for j := 0; j < 3; j++ {
				if j == 1 {
					continue outer
				}
				if i == 2 {
					break outer
				}
			}
		}
	}()
	method := Rect.Area
	mv := d.GetID
	fmt.Println(method(Rect{1, 1}), mv())
	var e error = &MyErr{1}
	if errors.Is(e, ErrX) {
		panic("no")
	}
	if len(os.Args) > 5 {
		os.Exit(3)
	}
	st := struct {
		X int `json:"x"`
	}{X: 1}
	fmt.Printf("%v %T\n", st, st)
	var iface fmt.Stringer = Color(1)
	_ = iface
	num, err := strconv.Atoi("12")
	fmt.Println(num, err, 7/2.0, 'a'+1, "s"+"t")
	var arr2 [3][2]int
	arr2[1][0] = 4
	for range arr2 {
	}
	goto end
end:
	println("done")
}
