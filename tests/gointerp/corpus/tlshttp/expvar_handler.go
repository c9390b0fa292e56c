// Package expvar in a program: published variables of each kind, Get and
// Do over them, the JSON of the /debug/vars handler served through
// httptest (memstats and cmdline are the runtime's), and Publish's panic on
// a name taken.
package main

import (
	"encoding/json"
	"expvar"
	"fmt"
	"io"
	"log"
	"net/http"
	"net/http/httptest"
	"sort"
	"strings"
)

func main() {
	log.SetFlags(0)
	hits := expvar.NewInt("hits")
	hits.Add(3)
	hits.Add(-1)
	ratio := expvar.NewFloat("ratio")
	ratio.Set(0.25)
	ratio.Add(1)
	name := expvar.NewString("name")
	name.Set("va\"r<net>")
	m := expvar.NewMap("requests")
	m.Add("get", 2)
	m.Add("post", 1)
	m.AddFloat("bytes", 1.5)
	m.Add("get", 5)
	m.Delete("post")
	sub := new(expvar.Int)
	sub.Set(7)
	m.Set("sub", sub)
	expvar.Publish("fn", expvar.Func(func() any { return []int{1, 2} }))

	fmt.Println(hits.Value(), hits, ratio.Value(), ratio, name.Value(), name)
	fmt.Println(m, m.Get("get"), m.Get("none") == nil)
	m.Do(func(kv expvar.KeyValue) { fmt.Println(" ", kv.Key, kv.Value) })
	fmt.Println(expvar.Get("hits") == hits, expvar.Get("missing") == nil, expvar.Get("fn"))

	var names []string
	expvar.Do(func(kv expvar.KeyValue) { names = append(names, kv.Key) })
	fmt.Println(names)

	// The handler registered on http.DefaultServeMux.
	srv := httptest.NewServer(http.DefaultServeMux)
	defer srv.Close()
	resp, err := http.Get(srv.URL + "/debug/vars")
	if err != nil {
		fmt.Println(err)
		return
	}
	body, _ := io.ReadAll(resp.Body)
	resp.Body.Close()
	fmt.Println(resp.StatusCode, resp.Header.Get("Content-Type"))
	var vars map[string]json.RawMessage
	if err := json.Unmarshal(body, &vars); err != nil {
		fmt.Println(err)
		return
	}
	var keys []string
	for k := range vars {
		keys = append(keys, k)
	}
	sort.Strings(keys)
	fmt.Println(keys)
	for _, k := range []string{"hits", "ratio", "name", "requests", "fn"} {
		fmt.Println(k, string(vars[k]))
	}
	var ms struct {
		Alloc, TotalAlloc, Sys uint64
		NumGC                  uint32
		BySize                 []struct{ Size uint32 }
	}
	fmt.Println(json.Unmarshal(vars["memstats"], &ms), len(ms.BySize) > 0)
	var args []string
	fmt.Println(json.Unmarshal(vars["cmdline"], &args), len(args) > 0)
	fmt.Println(strings.HasPrefix(string(body), "{\n"), strings.HasSuffix(string(body), "}\n"))

	// The handler on a mux of the program's own.
	rec := httptest.NewRecorder()
	expvar.Handler().ServeHTTP(rec, httptest.NewRequest("GET", "/", nil))
	fmt.Println(rec.Code, strings.Contains(rec.Body.String(), `"hits": 2`))

	defer func() { fmt.Println("recovered:", recover()) }()
	expvar.NewInt("hits")
}
