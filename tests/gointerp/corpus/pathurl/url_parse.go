package main

import (
	"errors"
	"fmt"
	"net/url"
)

func show(raw string) {
	u, err := url.Parse(raw)
	if err != nil {
		fmt.Printf("%q: error %v\n", raw, err)
		var ue *url.Error
		if errors.As(err, &ue) {
			fmt.Printf("  op=%s url=%q err=%v\n", ue.Op, ue.URL, ue.Err)
		}
		return
	}
	fmt.Printf("%q: scheme=%q opaque=%q user=%v host=%q path=%q rawpath=%q query=%q frag=%q\n", raw, u.Scheme, u.Opaque, u.User.String(), u.Host, u.Path, u.RawPath, u.RawQuery, u.Fragment)
	fmt.Printf("  string=%q hostname=%q port=%q abs=%v reqURI=%q escPath=%q\n", u.String(), u.Hostname(), u.Port(), u.IsAbs(), u.RequestURI(), u.EscapedPath())
	if u.User != nil {
		p, ok := u.User.Password()
		fmt.Printf("  username=%q password=%q %v redacted=%q\n", u.User.Username(), p, ok, u.Redacted())
	}
}

func main() {
	for _, raw := range []string{
		"https://user:pa%20ss@example.com:8443/a%2Fb/c d?x=1&y=%ZZ#frag%20ment",
		"http://[::1]:80/", "mailto:someone@example.com", "/relative/path?q", "//host/p",
		"file:///etc/hosts", "", "http://a b.com/", "http://%41.com/", "http://x:port/",
		":nope", "http://host/%zz", "http://host/%2", "a:b:c", "HTTP://Host.COM/P", "http://h/p?", "http://h/p#",
		"http://[fe80::1%25en0]:8080/", "http://x\x7f/", "http://user@/path",
	} {
		show(raw)
	}
	base, _ := url.Parse("http://a/b/c/d;p?q")
	for _, ref := range []string{"g", "./g", "g/", "/g", "//g", "?y", "g?y", "#s", "..", "../g", "../../../g", "g;x", ""} {
		r, err := url.Parse(ref)
		if err != nil {
			fmt.Println(ref, err)
			continue
		}
		fmt.Printf("resolve %q -> %q\n", ref, base.ResolveReference(r).String())
	}
	u := &url.URL{Scheme: "https", Host: "example.org", Path: "/a b/ü", RawQuery: "k=v"}
	u.User = url.UserPassword("me", "s3cr:t")
	fmt.Println(u.String(), u.Redacted())
	u.User = url.User("only")
	fmt.Println(u)
	ru, err := url.ParseRequestURI("/search?q=go")
	fmt.Println(ru, err)
	_, err = url.ParseRequestURI("relative")
	fmt.Println(err)
	j := u.JoinPath("x", "../y", "z/")
	fmt.Println(j)
}
