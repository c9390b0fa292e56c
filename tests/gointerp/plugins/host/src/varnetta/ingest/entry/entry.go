// Package entry is a small stand-in of the ingester's entry package with
// the declarations the example plugins use, so that they build and run as
// plain Go programs.
package entry

import (
	"errors"
	"fmt"
	"net"
	"time"
)

// EntryTag is the number of a tag.
type EntryTag uint16

// Timestamp is a point in time in seconds and nanoseconds since the Unix epoch.
type Timestamp struct {
	Sec  int64
	Nsec int64
}

// UnixTime makes a Timestamp.
func UnixTime(s, ns int64) Timestamp { return Timestamp{Sec: s, Nsec: ns} }

// String is the point in time in UTC as RFC 3339 with up to nine fraction digits.
func (t Timestamp) String() string {
	return time.Unix(t.Sec, t.Nsec).UTC().Format(time.RFC3339Nano)
}

// EnumeratedValue is one named value attached to an entry.
type EnumeratedValue struct {
	Name  string
	Value interface{}
}

// EVBlock holds an entry's enumerated values in order, unique by name.
type EVBlock struct {
	Values []EnumeratedValue
}

// Entry is one record of a stream.
type Entry struct {
	TS   Timestamp
	SRC  net.IP
	Tag  EntryTag
	Data []byte
	EVB  EVBlock
}

var (
	ErrUnknownType = errors.New("unknown native type")
	ErrInvalidName = errors.New("invalid enumerated value name")
)

// AddEnumeratedValueEx attaches a value whose type is inferred from v,
// replacing a value of the same name in place.
func (e *Entry) AddEnumeratedValueEx(name string, v interface{}) error {
	if len(name) == 0 || len(name) > 1024 {
		return ErrInvalidName
	}
	switch x := v.(type) {
	case string:
		if len(x) > 64503 {
			return errors.New("Enumerated Data string is too large")
		}
	case bool, int, int8, int16, int32, int64, uint, uint8, uint16, uint32, uint64, float32, float64,
		[]byte, net.IP, time.Duration, Timestamp:
	default:
		return ErrUnknownType
	}
	for i := range e.EVB.Values {
		if e.EVB.Values[i].Name == name {
			e.EVB.Values[i].Value = v
			return nil
		}
	}
	e.EVB.Values = append(e.EVB.Values, EnumeratedValue{Name: name, Value: v})
	return nil
}

// Describe writes the entry in the line form the plugin expectations use:
// tag, time, source, quoted data and the enumerated values with their types.
func (e *Entry) Describe(tagName string) string {
	s := fmt.Sprintf("tag=%s ts=%s src=%v data=%q", tagName, e.TS, e.SRC, e.Data)
	for _, ev := range e.EVB.Values {
		s += fmt.Sprintf(" %s=%#v(%T)", ev.Name, ev.Value, ev.Value)
	}
	return s
}
