// Setting through reflect: every Set form through pointers, elements and
// fields (packed bytes and int8 fields among them), Addr, SetLen/SetCap,
// interfaces holding what is set, and a small decoder of key=value pairs
// into a tagged struct.
package main

import (
	"fmt"
	"reflect"
	"strconv"
	"strings"
)

type Config struct {
	Name    string  `cfg:"name"`
	Port    int     `cfg:"port"`
	Ratio   float32 `cfg:"ratio"`
	Debug   bool    `cfg:"debug"`
	Level   int8    `cfg:"level"`
	Mask    uint8   `cfg:"mask"`
	Weights []int   `cfg:"weights"`
	Extra   interface{}
	inner   int
	Raw     [4]byte
	C       complex64
}

func decode(dst interface{}, text string) error {
	v := reflect.ValueOf(dst).Elem()
	t := v.Type()
	for _, kv := range strings.Fields(text) {
		parts := strings.SplitN(kv, "=", 2)
		for i := 0; i < t.NumField(); i++ {
			if t.Field(i).Tag.Get("cfg") != parts[0] {
				continue
			}
			f := v.Field(i)
			switch f.Kind() {
			case reflect.String:
				f.SetString(parts[1])
			case reflect.Int, reflect.Int8:
				n, err := strconv.ParseInt(parts[1], 10, 64)
				if err != nil {
					return err
				}
				if f.OverflowInt(n) {
					return fmt.Errorf("%s: %d overflows %s", parts[0], n, f.Type())
				}
				f.SetInt(n)
			case reflect.Uint8:
				n, _ := strconv.ParseUint(parts[1], 0, 64)
				f.SetUint(n)
			case reflect.Float32:
				x, _ := strconv.ParseFloat(parts[1], 64)
				f.SetFloat(x)
			case reflect.Bool:
				f.SetBool(parts[1] == "true")
			case reflect.Slice:
				for _, w := range strings.Split(parts[1], ",") {
					n, _ := strconv.Atoi(w)
					f.Set(reflect.Append(f, reflect.ValueOf(n)))
				}
			}
		}
	}
	return nil
}

func main() {
	var c Config
	err := decode(&c, "name=web port=8080 ratio=0.3 debug=true level=-7 mask=0xf0 weights=3,1,2")
	fmt.Printf("%+v %v\n", c, err)
	fmt.Println(decode(&c, "level=300"))

	v := reflect.ValueOf(&c).Elem()
	v.FieldByName("Extra").Set(reflect.ValueOf(42))
	fmt.Println(c.Extra, v.FieldByName("Extra").Kind(), v.FieldByName("Extra").Elem().Kind())
	v.FieldByName("Extra").Set(reflect.ValueOf("text"))
	fmt.Println(c.Extra)
	v.FieldByName("Extra").Set(reflect.Zero(v.FieldByName("Extra").Type()))
	fmt.Println(c.Extra == nil)
	raw := v.FieldByName("Raw")
	raw.Index(2).SetUint(200)
	reflect.Copy(raw, reflect.ValueOf([]byte{1, 2}))
	fmt.Println(c.Raw, raw.Slice(1, 3).Bytes())
	v.FieldByName("C").SetComplex(1.5 - 2i)
	fmt.Println(c.C)
	v.FieldByName("Level").SetInt(-1)
	fmt.Println(c.Level, c.Level+1)

	// Elements of slices are addressable, and share the slice's array.
	w := reflect.ValueOf(c.Weights)
	w.Index(0).SetInt(99)
	fmt.Println(c.Weights, w.Index(0).CanSet(), w.Index(0).CanAddr())
	bs := []byte("abc")
	reflect.ValueOf(bs).Index(1).SetUint('X')
	i8 := []int8{1, 2, 3}
	reflect.ValueOf(i8).Index(2).SetInt(-100)
	fmt.Println(string(bs), i8)
	sv := reflect.ValueOf(&c.Weights).Elem()
	sv.SetLen(2)
	fmt.Println(c.Weights, sv.Cap())
	sv.SetCap(2)
	fmt.Println(cap(c.Weights))
	b := []byte("hello")
	reflect.ValueOf(&b).Elem().SetBytes([]byte("bye"))
	fmt.Println(string(b))

	// Addr gives a pointer to the place.
	pa := v.FieldByName("Port").Addr()
	*(pa.Interface().(*int)) = 9
	fmt.Println(c.Port, pa.Type())

	// Maps of pointers, values through interfaces.
	m := map[string]*Config{"a": {Name: "a"}}
	reflect.ValueOf(m).MapIndex(reflect.ValueOf("a")).Elem().Field(1).SetInt(5)
	fmt.Println(m["a"].Port)
	var iface interface{} = &c
	reflect.ValueOf(iface).Elem().FieldByName("Name").SetString("via iface")
	fmt.Println(c.Name)

	x := 10
	xp := &x
	reflect.ValueOf(&xp).Elem().Elem().SetInt(11)
	reflect.ValueOf(&xp).Elem().Set(reflect.ValueOf(new(int)))
	fmt.Println(x, *xp)

	arr := [3]string{"a", "b", "c"}
	av := reflect.ValueOf(&arr).Elem()
	av.Index(1).SetString("B")
	av.Set(reflect.ValueOf([3]string{"x", av.Index(1).String(), "z"}))
	fmt.Println(arr)
	f := 1.0
	reflect.ValueOf(&f).Elem().SetFloat(2.75)
	var f32 float32
	reflect.ValueOf(&f32).Elem().SetFloat(0.1)
	fmt.Println(f, f32, float64(f32))
}
