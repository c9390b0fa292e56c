// Values read from storage that only the variable being assigned keeps
// alive, self-assignments, and values of several slots passed and returned.
package main

import (
	"errors"
	"fmt"
	"regexp"
	"strings"
)

type node struct {
	v    int
	name string
	next *node
	kids []*node
	val  interface{}
}

func chain(n int) *node {
	var head *node
	for i := n; i > 0; i-- {
		head = &node{v: i, name: strings.Repeat("n", i), next: head}
	}
	return head
}

// The walker holds the only reference to the node it stands on.
func walk(p *node) (sum int, names string) {
	for p != nil {
		sum += p.v
		names += p.name[:1]
		p = p.next
	}
	return
}

// The parameter is reassigned: the caller's value must survive.
func relabel(s string, xs []int, e error) (string, []int, error) {
	s = s + "!"
	xs = append(xs, len(xs))
	e = fmt.Errorf("wrapped: %w", e)
	return s, xs, e
}

type pair struct {
	a, b string
	p    *node
	e    error
}

func swap(x pair) pair {
	x.a, x.b = x.b, x.a
	return x
}

func main() {
	sum, names := walk(chain(6))
	fmt.Println(sum, names)

	// p = p.next, p = p.kids[0], n = n.val.(*node): the old value owns
	// the one being loaded.
	p := chain(4)
	for p.next != nil {
		p = p.next
	}
	fmt.Println(p.v, p.name)
	tree := &node{v: 1, kids: []*node{{v: 2, kids: []*node{{v: 3}}}}}
	for len(tree.kids) > 0 {
		tree = tree.kids[0]
	}
	fmt.Println(tree.v)
	n := &node{val: &node{val: &node{v: 9, name: "deep"}}}
	for n.val != nil {
		n = n.val.(*node)
	}
	fmt.Println(n.v, n.name)
	ks := []*node{{kids: []*node{{name: "leaf"}}}}
	ks = ks[0].kids
	fmt.Println(len(ks), ks[0].name)
	var iv interface{} = []interface{}{"inner", 2}
	iv = iv.([]interface{})[0]
	fmt.Println(iv)

	// Self-assignments of every kind of value that holds a reference.
	s := strings.Repeat("ab", 3)
	xs := []int{1, 2, 3}
	var e error = errors.New("boom")
	m := map[string]int{"k": 1}
	f := func() string { return s }
	var any interface{} = s
	pt := &node{name: "self"}
	s, xs, e, m, f, any, pt = s, xs, e, m, f, any, pt
	fmt.Println(s, xs, e, m["k"], f(), any, pt.name)

	// Borrowed arguments to a callee that reassigns its parameters.
	s2, xs2, e2 := relabel(s, xs, e)
	s3, xs3, e3 := relabel(s2, xs2, e2)
	fmt.Println(s, xs, e)
	fmt.Println(s2, xs2, e2)
	fmt.Println(s3, xs3, e3, errors.Unwrap(errors.Unwrap(e3)) == e)

	// A struct of several references passed and returned by value.
	q := pair{"left", "right", pt, e}
	r := swap(q)
	fmt.Println(q.a, q.b, r.a, r.b, r.p == q.p, r.e == q.e)
	ps := []pair{q, r}
	ps[0] = ps[1]
	fmt.Println(ps[0].a, ps[1].a)

	// One-match searches: groups that take no part, no match, and a
	// subject with invalid UTF-8 (offsets are the subject's).
	re := regexp.MustCompile(`(\w+)=(\d+)?(;)?`)
	fmt.Println(re.FindSubmatchIndex([]byte("  key=;")))
	fmt.Println(re.FindSubmatchIndex([]byte("  key=42")))
	fmt.Println(re.FindSubmatchIndex([]byte("   ")) == nil, re.FindIndex(nil) == nil)
	fmt.Println(re.FindStringSubmatchIndex("\xff\xfe k=7;"))
	fmt.Println(re.FindIndex([]byte("\xffa=1")), re.FindStringIndex("é=3"))
	loc := re.FindSubmatchIndex([]byte("x=1"))
	loc[0] = 99 // the result is the caller's own
	fmt.Println(re.FindSubmatchIndex([]byte("x=1")))
}
