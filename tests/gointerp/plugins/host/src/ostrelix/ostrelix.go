// Package ostrelix is a stand-in of the plugin host's builtin package: its
// Execute runs the registered callbacks once over the case read from
// standard input, as the host would, and prints what each call returns.
//
// The case is a text of lines:
//
//	config KEY VALUE      a value of the plugin's section (a key may repeat)
//	batch                 starts the next batch handed to Process
//	entry TAG "DATA"      an entry of the current batch: a tag name and its
//	                      data as a Go string literal
//
// Blank lines and lines starting with '#' are skipped. Entry i (counted over
// the whole case from 0) has the time 2024-01-02T03:04:05Z plus i seconds and
// the source 192.0.2.1.
package ostrelix

import (
	"bufio"
	"errors"
	"fmt"
	"net"
	"os"
	"sort"
	"strconv"
	"strings"

	"varnetta/ingest/entry"
)

type ConfigMap interface {
	GetBool(string) (bool, error)
	GetFloat(string) (float64, error)
	GetInt(string) (int64, error)
	GetString(string) (string, error)
	GetStringSlice(string) ([]string, error)
	GetUint(string) (uint64, error)
	Names() []string
}

type Tagger interface {
	KnownTags() []string
	LookupTag(entry.EntryTag) (string, bool)
	NegotiateTag(string) (entry.EntryTag, error)
}

type Config func(ConfigMap, Tagger) error
type Process func([]*entry.Entry) ([]*entry.Entry, error)
type Flush func() []*entry.Entry

type section map[string][]string

func norm(k string) string { return strings.ToLower(strings.ReplaceAll(k, "_", "-")) }

func (s section) first(k string) string {
	if v := s[norm(k)]; len(v) > 0 {
		return v[0]
	}
	return ""
}

func (s section) GetBool(k string) (bool, error) {
	switch v := strings.ToLower(s.first(k)); v {
	case "", "0", "f", "false":
		return false, nil
	case "1", "t", "true":
		return true, nil
	default:
		return false, fmt.Errorf("invalid boolean %q", v)
	}
}

func (s section) GetFloat(k string) (float64, error) {
	if v := s.first(k); v != "" {
		return strconv.ParseFloat(v, 64)
	}
	return 0, nil
}

func (s section) GetInt(k string) (int64, error) {
	if v := s.first(k); v != "" {
		return strconv.ParseInt(v, 0, 64)
	}
	return 0, nil
}

func (s section) GetString(k string) (string, error) { return s.first(k), nil }

func (s section) GetStringSlice(k string) ([]string, error) {
	return append([]string{}, s[norm(k)]...), nil
}

func (s section) GetUint(k string) (uint64, error) {
	if v := s.first(k); v != "" {
		return strconv.ParseUint(v, 0, 64)
	}
	return 0, nil
}

func (s section) Names() []string {
	var n []string
	for k := range s {
		n = append(n, k)
	}
	sort.Strings(n)
	return n
}

type tagger struct{ names []string }

func (t *tagger) KnownTags() []string { return append([]string{}, t.names...) }

func (t *tagger) LookupTag(tg entry.EntryTag) (string, bool) {
	if int(tg) < len(t.names) {
		return t.names[tg], true
	}
	return "", false
}

func (t *tagger) NegotiateTag(name string) (entry.EntryTag, error) {
	if name == "" || strings.ContainsAny(name, " \t\"'`!@#$%^&*()+=[]{}|\\;:,/<>?") {
		return 0, errors.New("invalid tag name")
	}
	for i, n := range t.names {
		if n == name {
			return entry.EntryTag(i), nil
		}
	}
	t.names = append(t.names, name)
	return entry.EntryTag(len(t.names) - 1), nil
}

func (t *tagger) name(tg entry.EntryTag) string {
	if n, ok := t.LookupTag(tg); ok {
		return n
	}
	return fmt.Sprintf("#%d", tg)
}

var registered bool

func fail(format string, args ...interface{}) {
	fmt.Fprintf(os.Stderr, "ostrelix stand-in: "+format+"\n", args...)
	os.Exit(3)
}

func readCase(tg *tagger) (section, [][]*entry.Entry) {
	sec := section{}
	var batches [][]*entry.Entry
	n := int64(0)
	sc := bufio.NewScanner(os.Stdin)
	sc.Buffer(make([]byte, 1<<20), 1<<20)
	for line := 1; sc.Scan(); line++ {
		text := strings.TrimSpace(sc.Text())
		if text == "" || text[0] == '#' {
			continue
		}
		word, rest, _ := strings.Cut(text, " ")
		switch word {
		case "config":
			k, v, _ := strings.Cut(rest, " ")
			sec[norm(k)] = append(sec[norm(k)], v)
		case "batch":
			batches = append(batches, []*entry.Entry{})
		case "entry":
			tagName, lit, _ := strings.Cut(rest, " ")
			data, err := strconv.Unquote(lit)
			if err != nil || len(batches) == 0 {
				fail("line %d: bad entry", line)
			}
			tag, err := tg.NegotiateTag(tagName)
			if err != nil {
				fail("line %d: %v", line, err)
			}
			e := &entry.Entry{TS: entry.UnixTime(1704164645+n, 0), SRC: net.IPv4(192, 0, 2, 1), Tag: tag, Data: []byte(data)}
			n++
			batches[len(batches)-1] = append(batches[len(batches)-1], e)
		default:
			fail("line %d: unknown line %q", line, word)
		}
	}
	return sec, batches
}

func show(tg *tagger, what string, ents []*entry.Entry) {
	fmt.Printf("%s: %d entries\n", what, len(ents))
	for _, e := range ents {
		if e == nil {
			fmt.Println("  <nil>")
			continue
		}
		fmt.Println("  " + e.Describe(tg.name(e.Tag)))
	}
}

// Execute registers the program and runs it over the case on standard input.
func Execute(name string, cf Config, startf func() error, closef func() error, pf Process, ff Flush) error {
	if name == "" {
		return errors.New("invalid name")
	}
	if cf == nil || startf == nil || closef == nil || pf == nil || ff == nil {
		return errors.New("invalid parameters")
	}
	if registered {
		return errors.New("already registered")
	}
	registered = true
	tg := &tagger{names: []string{"default"}}
	sec, batches := readCase(tg)
	fmt.Printf("registered %s\n", name)
	if err := cf(sec, tg); err != nil {
		fmt.Printf("config: %v\n", err)
		return nil
	}
	if err := startf(); err != nil {
		fmt.Printf("start: %v\n", err)
		return nil
	}
	for i, b := range batches {
		out, err := pf(b)
		if err != nil {
			fmt.Printf("process %d: error: %v\n", i, err)
		}
		show(tg, fmt.Sprintf("process %d", i), out)
	}
	show(tg, "flush", ff())
	fmt.Printf("close: %v\n", closef())
	return nil
}
