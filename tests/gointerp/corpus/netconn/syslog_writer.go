// Package log/syslog against servers of the program's own: a Unix datagram
// socket and a Unix stream socket in a fresh directory, UDP and TCP over
// loopback. The stream servers read line by line, so a message of two lines
// arrives as two. What each receives is printed with its time stamp, host
// name and process id written as TIME, HOST and PID.
package main

import (
	"bufio"
	"fmt"
	"log/syslog"
	"net"
	"os"
	"path/filepath"
	"regexp"
	"strconv"
	"strings"
)

var stamp = regexp.MustCompile(`^(<\d+>)(\w{3} [ \d]\d \d\d:\d\d:\d\d|\S+) (?:(\S+) )?(\S+)\[(\d+)\]: `)

func clean(msg string) string {
	m := stamp.FindStringSubmatch(msg)
	if m == nil {
		return "more: " + strconv.Quote(msg)
	}
	host := ""
	if m[3] != "" {
		host = "HOST "
	}
	pid := m[5]
	if pid == strconv.Itoa(os.Getpid()) {
		pid = "PID"
	}
	return fmt.Sprintf("%q", m[1]+"TIME "+host+m[4]+"["+pid+"]: "+msg[len(m[0]):])
}

// server listens on network; each message it receives is sent on got.
func server(network, addr string, got chan<- string) (string, func()) {
	if network == "unixgram" || network == "udp" {
		pc, err := net.ListenPacket(network, addr)
		if err != nil {
			panic(err)
		}
		go func() {
			buf := make([]byte, 1024)
			for {
				n, _, err := pc.ReadFrom(buf)
				if err != nil {
					return
				}
				got <- string(buf[:n])
			}
		}()
		return pc.LocalAddr().String(), func() { pc.Close() }
	}
	ln, err := net.Listen(network, addr)
	if err != nil {
		panic(err)
	}
	go func() {
		for {
			c, err := ln.Accept()
			if err != nil {
				return
			}
			go func() {
				r := bufio.NewReader(c)
				for {
					line, err := r.ReadString('\n')
					if err != nil {
						return
					}
					got <- line
				}
			}()
		}
	}()
	return ln.Addr().String(), func() { ln.Close() }
}

func main() {
	dir, err := os.MkdirTemp("", "syslog")
	if err != nil {
		fmt.Println(err)
		return
	}
	defer os.RemoveAll(dir)
	for _, network := range []string{"unixgram", "unix", "udp", "tcp"} {
		addr := "127.0.0.1:0"
		if strings.HasPrefix(network, "unix") {
			addr = filepath.Join(dir, network)
		}
		got := make(chan string, 16)
		raddr, stop := server(network, addr, got)
		w, err := syslog.Dial(network, raddr, syslog.LOG_WARNING|syslog.LOG_DAEMON, "probe")
		if err != nil {
			fmt.Println(network, err)
			stop()
			continue
		}
		fmt.Println(network + ":")
		fmt.Fprint(w, "via Write")
		w.Info("info line")
		w.Err("two\nlines\n")
		w.Emerg("")
		for i := 0; i < 4; i++ {
			fmt.Println("  ", clean(<-got))
		}
		fmt.Println("  close:", w.Close())
		stop()
	}
	_, err = syslog.Dial("udp", "127.0.0.1:1", syslog.Priority(-1), "x")
	fmt.Println(err)
	_, err = syslog.Dial("udp", "127.0.0.1:1", syslog.LOG_LOCAL7+8, "x")
	fmt.Println(err)
	_, err = syslog.Dial("unix", filepath.Join(dir, "none"), syslog.LOG_INFO, "x")
	fmt.Println(strings.ReplaceAll(fmt.Sprint(err), dir, "DIR"))
}
