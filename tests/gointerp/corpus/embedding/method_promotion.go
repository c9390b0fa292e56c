package main

import "fmt"

type Logger struct{ prefix string }

func (l *Logger) Log(s string) { fmt.Println(l.prefix + s) }
func (l Logger) Prefix() string { return l.prefix }

type Service struct {
	*Logger
	Name string
}

type Plain struct {
	Logger
}

func main() {
	s := Service{&Logger{"[svc] "}, "api"}
	s.Log("started")
	fmt.Println(s.Prefix())
	var p Plain
	p.prefix = "[p] "
	p.Log("hi")
	pp := &p
	pp.Log("via pointer")
	type Logs interface{ Log(string) }
	var l Logs = s
	l.Log("through interface")
	l = &p
	l.Log("plain pointer")
}
