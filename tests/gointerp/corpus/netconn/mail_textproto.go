// net/textproto and net/mail (Go's own source) over readers.
package main

import (
	"bufio"
	"fmt"
	"io"
	"net/mail"
	"net/textproto"
	"strings"
)

func main() {
	r := textproto.NewReader(bufio.NewReader(strings.NewReader(
		"my-key: Value 1  \r\nLong-key: Even \n Longer Value\r\nmy-Key: Value 2\r\n\r\nbody")))
	h, err := r.ReadMIMEHeader()
	fmt.Println(h, err, h.Get("My-Key"), h.Values("my-key"))
	r = textproto.NewReader(bufio.NewReader(strings.NewReader("230-first\r\n230-second\r\n230 end\r\n")))
	code, msg, err := r.ReadResponse(230)
	fmt.Printf("%d %q %v\n", code, msg, err)
	r = textproto.NewReader(bufio.NewReader(strings.NewReader("550 no\r\n")))
	_, _, err = r.ReadResponse(250)
	fmt.Println(err)
	r = textproto.NewReader(bufio.NewReader(strings.NewReader("line1\r\n..dot\r\n.\r\n")))
	lines, err := r.ReadDotLines()
	fmt.Println(lines, err)
	for _, k := range []string{"content-type", "x-my-HEADER", "bad key", ""} {
		fmt.Printf("%q ", textproto.CanonicalMIMEHeaderKey(k))
	}
	fmt.Println()
	fmt.Println(textproto.TrimString("  a b  "))

	msgText := "From: Gopher <from@example.com>\r\nTo: Another Gopher <to@example.com>, x@y.z\r\n" +
		"Subject: Gophers at Gophercon\r\nDate: Mon, 23 Jun 2015 11:40:36 -0400\r\n\r\nMessage body\r\n"
	m, err := mail.ReadMessage(strings.NewReader(msgText))
	if err != nil {
		fmt.Println(err)
		return
	}
	fmt.Println(m.Header.Get("Subject"))
	d, err := m.Header.Date()
	fmt.Println(d.UTC(), err)
	to, err := m.Header.AddressList("To")
	for _, a := range to {
		fmt.Printf("%q %q %s\n", a.Name, a.Address, a)
	}
	body, _ := io.ReadAll(m.Body)
	fmt.Printf("%q\n", body)
	for _, s := range []string{"Alice <alice@example.com>", "=?utf-8?q?J=C3=B6rg?= <j@example.com>", "bad", "a@b", "<@>", "\"quoted name\" <q@example.com>"} {
		a, err := mail.ParseAddress(s)
		if err != nil {
			fmt.Println("error:", err)
			continue
		}
		fmt.Println(a.Name, a.Address, a.String())
	}
	_, err = mail.ParseDate("not a date")
	fmt.Println(err)
	t, err := mail.ParseDate("Tue, 1 Jul 2003 10:52:37 +0200")
	fmt.Println(t, err)
	_, err = mail.ReadMessage(strings.NewReader("no header end"))
	fmt.Println(err)
}
