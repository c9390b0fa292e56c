// Package net/smtp against a small server of the program's own over
// loopback: the greeting, EHLO and its extensions, PLAIN and CRAM-MD5
// authentication, a message through SendMail and through a Client, the
// server's refusals as *textproto.Error, and the checks of lines.
package main

import (
	"bufio"
	"errors"
	"fmt"
	"net"
	"net/smtp"
	"net/textproto"
	"strings"
)

// serve answers one session, reporting each command (and the message) on
// log.
func serve(c net.Conn, log chan<- string) {
	defer c.Close()
	r := bufio.NewReader(c)
	w := bufio.NewWriter(c)
	reply := func(s string) {
		w.WriteString(s + "\r\n")
		w.Flush()
	}
	reply("220 mx.example ESMTP ready")
	for {
		line, err := r.ReadString('\n')
		if err != nil {
			close(log)
			return
		}
		line = strings.TrimRight(line, "\r\n")
		log <- "C: " + line
		cmd := strings.ToUpper(strings.SplitN(line, " ", 2)[0])
		switch cmd {
		case "EHLO":
			reply("250-mx.example greets you\r\n250-8BITMIME\r\n250-SIZE 1000\r\n250 AUTH PLAIN CRAM-MD5")
		case "AUTH":
			if strings.HasPrefix(line, "AUTH CRAM-MD5") {
				reply("334 PDQ1MjEuMTIzNDVAbXguZXhhbXBsZT4=")
				resp, _ := r.ReadString('\n')
				log <- "C: " + strings.TrimRight(resp, "\r\n")
			}
			reply("235 2.7.0 Authentication successful")
		case "MAIL":
			reply("250 2.1.0 Ok")
		case "RCPT":
			if strings.Contains(line, "nobody@") {
				reply("550 5.1.1 No such user")
				continue
			}
			reply("250 2.1.5 Ok")
		case "DATA":
			reply("354 End data with <CR><LF>.<CR><LF>")
			var msg []string
			for {
				l, _ := r.ReadString('\n')
				if l == ".\r\n" {
					break
				}
				msg = append(msg, strings.TrimRight(l, "\r\n"))
			}
			log <- "M: " + strings.Join(msg, "|")
			reply("250 2.0.0 Queued")
		case "RSET", "NOOP":
			reply("250 2.0.0 Ok")
		case "VRFY":
			reply("252 2.0.0 Cannot verify")
		case "QUIT":
			reply("221 2.0.0 Bye")
			close(log)
			return
		default:
			reply("502 5.5.2 Unknown command")
		}
	}
}

func session(ln net.Listener, run func(addr string) error) {
	log := make(chan string, 64)
	go func() {
		c, err := ln.Accept()
		if err != nil {
			close(log)
			return
		}
		serve(c, log)
	}()
	err := run(ln.Addr().String())
	for l := range log {
		fmt.Println(" ", l)
	}
	fmt.Println("error:", err)
}

func main() {
	ln, err := net.Listen("tcp", "127.0.0.1:0")
	if err != nil {
		fmt.Println(err)
		return
	}
	defer ln.Close()
	host, _, _ := net.SplitHostPort(ln.Addr().String())

	fmt.Println("SendMail with PLAIN:")
	session(ln, func(addr string) error {
		auth := smtp.PlainAuth("", "user", "secret", host)
		return smtp.SendMail(addr, auth, "from@example.com", []string{"a@example.com", "b@example.com"},
			[]byte("Subject: hi\r\n\r\nline one\n.dot line\r\n"))
	})

	fmt.Println("A client, CRAM-MD5 and a refused recipient:")
	session(ln, func(addr string) error {
		c, err := smtp.Dial(addr)
		if err != nil {
			return err
		}
		defer c.Close()
		if err := c.Hello("client.example"); err != nil {
			return err
		}
		ok, param := c.Extension("SIZE")
		fmt.Println("SIZE:", ok, param)
		ok, param = c.Extension("auth")
		fmt.Println("AUTH:", ok, param)
		ok, _ = c.Extension("STARTTLS")
		fmt.Println("STARTTLS:", ok)
		if err := c.Auth(smtp.CRAMMD5Auth("user", "secret")); err != nil {
			return err
		}
		fmt.Println("verify:", c.Verify("a@example.com"))
		if err := c.Mail("from@example.com"); err != nil {
			return err
		}
		err = c.Rcpt("nobody@example.com")
		var te *textproto.Error
		fmt.Println("rcpt:", err, errors.As(err, &te) && te.Code == 550)
		fmt.Println("reset:", c.Reset(), "noop:", c.Noop())
		if err := c.Mail("from@example.com"); err != nil {
			return err
		}
		if err := c.Rcpt("a@example.com"); err != nil {
			return err
		}
		w, err := c.Data()
		if err != nil {
			return err
		}
		fmt.Fprint(w, "To: a@example.com\r\n\r\nbody")
		if err := w.Close(); err != nil {
			return err
		}
		return c.Quit()
	})

	// PLAIN refuses an unencrypted connection to another host; lines with
	// CR or LF are refused before anything is sent.
	auth := smtp.PlainAuth("", "user", "secret", "mail.example")
	_, _, err = auth.Start(&smtp.ServerInfo{Name: "mail.example", TLS: false, Auth: []string{"PLAIN"}})
	fmt.Println(err)
	_, _, err = auth.Start(&smtp.ServerInfo{Name: "other.example", TLS: true})
	fmt.Println(err)
	fmt.Println(smtp.SendMail(ln.Addr().String(), nil, "a@b\r\nRCPT TO:<x>", nil, nil))
	fmt.Println(smtp.SendMail(ln.Addr().String(), nil, "a@b", []string{"c@d\n"}, nil))
}
