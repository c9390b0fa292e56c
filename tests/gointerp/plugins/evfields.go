package main

import (
	"errors"
	"strings"

	"ostrelix"
	"varnetta/ingest/entry"
	"varnetta/jsonparser"
)

// Attaches, as enumerated values, the members of an entry's JSON data that
// the section's Field keys name ("a.b" is member b of member a): numbers as
// int64 (or float64), strings unquoted, booleans as bool. One pass of the
// data answers every field.
func main() {
	var paths [][]string
	var names []string
	failed := 0

	configure := func(cm ostrelix.ConfigMap, _ ostrelix.Tagger) error {
		fields, err := cm.GetStringSlice("Field")
		if err != nil {
			return err
		}
		if len(fields) == 0 {
			return errors.New("Field is required")
		}
		for _, f := range fields {
			paths = append(paths, strings.Split(f, "."))
			names = append(names, f)
		}
		return nil
	}
	process := func(ents []*entry.Entry) ([]*entry.Entry, error) {
		for _, ent := range ents {
			jsonparser.EachKey(ent.Data, func(idx int, value []byte, vt jsonparser.ValueType, err error) {
				if err != nil {
					failed++
					return
				}
				var v interface{}
				switch vt {
				case jsonparser.Number:
					if n, err := jsonparser.ParseInt(value); err == nil {
						v = n
					} else if f, err := jsonparser.ParseFloat(value); err == nil {
						v = f
					}
				case jsonparser.String:
					if s, err := jsonparser.ParseString(value); err == nil {
						v = s
					}
				case jsonparser.Boolean:
					if b, err := jsonparser.ParseBoolean(value); err == nil {
						v = b
					}
				default:
					v = string(value)
				}
				if v == nil {
					failed++
					return
				}
				if err := ent.AddEnumeratedValueEx(names[idx], v); err != nil {
					failed++
				}
			}, paths...)
		}
		return ents, nil
	}
	closeFn := func() error {
		println("evfields failed", failed)
		return nil
	}

	if err := ostrelix.Execute("evfields", configure, func() error { return nil }, closeFn, process,
		func() []*entry.Entry { return nil }); err != nil {
		panic(err)
	}
}
