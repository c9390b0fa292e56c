package main

import (
	"fmt"
	"net/url"
)

func main() {
	for _, s := range []string{"", "a b", "a+b&c=d/e?f#g", "ü€", "~-_.!*'()", "100%"} {
		fmt.Printf("%q: query=%q path=%q\n", s, url.QueryEscape(s), url.PathEscape(s))
	}
	for _, s := range []string{"a+b%20c", "%zz", "%4", "%e2%82%ac", "plain", "a%2Fb"} {
		q, err := url.QueryUnescape(s)
		p, perr := url.PathUnescape(s)
		fmt.Printf("%q: %q %v | %q %v\n", s, q, err, p, perr)
	}
	v, err := url.ParseQuery("b=2&a=1&a=3&empty=&noval&x=%zz&y=ok;z=semi")
	fmt.Println(err)
	fmt.Println(v.Get("a"), v["a"], v.Get("missing"), v.Has("noval"), v.Has("zz"), len(v))
	fmt.Println(v.Encode())
	v.Set("a", "new")
	v.Add("c", "x y")
	v.Del("b")
	fmt.Println(v.Encode())
	vals := url.Values{}
	vals.Add("name", "Ava & Bo")
	vals.Add("tags", "a")
	vals.Add("tags", "b")
	fmt.Println(vals.Encode())
	u, _ := url.Parse("http://h/p?k=1&k=2&j=%20")
	q := u.Query()
	fmt.Println(q["k"], q.Get("j") == " ")
	q.Set("n", "v")
	u.RawQuery = q.Encode()
	fmt.Println(u)
	e := url.EscapeError("%zz")
	fmt.Println(e.Error(), url.InvalidHostError("x y").Error())
}
