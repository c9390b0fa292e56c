package main

import (
	"fmt"
	"io"
	"log"
	"net/http"
	"net/http/cookiejar"
	"net/http/httptest"
	"net/http/httptrace"
	"net/http/httputil"
	"net/url"
	"strings"
)

func main() {
	ts := httptest.NewServer(http.HandlerFunc(func(w http.ResponseWriter, r *http.Request) {
		http.SetCookie(w, &http.Cookie{Name: "k", Value: "v" + r.URL.Path})
		fmt.Fprintf(w, "ok %s via=%v", r.URL.Path, r.Header.Get("X-Forwarded-For") != "")
	}))
	defer ts.Close()
	jar, _ := cookiejar.New(nil)
	c := &http.Client{Jar: jar}
	var events []string
	req, _ := http.NewRequest("GET", ts.URL+"/first", nil)
	req = req.WithContext(httptrace.WithClientTrace(req.Context(), &httptrace.ClientTrace{
		GetConn:              func(string) { events = append(events, "get") },
		GotConn:              func(i httptrace.GotConnInfo) { events = append(events, fmt.Sprint("got reused=", i.Reused)) },
		WroteRequest:         func(httptrace.WroteRequestInfo) { events = append(events, "wrote") },
		GotFirstResponseByte: func() { events = append(events, "first byte") },
	}))
	resp, err := c.Do(req)
	if err != nil {
		panic(err)
	}
	b, _ := io.ReadAll(resp.Body)
	resp.Body.Close()
	fmt.Println(string(b), events)
	for _, ck := range jar.Cookies(req.URL) {
		fmt.Println("cookie", ck.Name, ck.Value)
	}
	d, _ := httputil.DumpRequest(req, false)
	fmt.Printf("%q\n", strings.SplitN(string(d), "\r\n", 2)[0])

	// A reverse proxy in front of the server.
	u, _ := url.Parse(ts.URL)
	proxy := httptest.NewServer(httputil.NewSingleHostReverseProxy(u))
	defer proxy.Close()
	resp, err = http.Get(proxy.URL + "/proxied")
	if err != nil {
		panic(err)
	}
	b, _ = io.ReadAll(resp.Body)
	resp.Body.Close()
	fmt.Println(resp.StatusCode, string(b), resp.Header.Get("Set-Cookie"))

	rec := httptest.NewRecorder()
	http.Error(rec, "nope", http.StatusTeapot)
	fmt.Printf("%d %q %q\n", rec.Code, rec.Body.String(), rec.Header().Get("Content-Type"))

	tsrv := httptest.NewUnstartedServer(http.NotFoundHandler())
	tsrv.Config.ErrorLog = log.New(io.Discard, "", 0)
	tsrv.StartTLS()
	resp, err = tsrv.Client().Get(tsrv.URL)
	fmt.Println(err, resp.StatusCode)
	_, err = http.Get(tsrv.URL)
	fmt.Println(err != nil && strings.Contains(err.Error(), "x509: certificate signed by unknown authority"))
	tsrv.Close()
}
