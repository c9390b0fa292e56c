// A plugin that looks up three paths in each entry's JSON document with the
// system's JSON parser and passes every entry on: the cost of the parser's
// calls from a program, the boundary included.
package main

import (
	"ostrelix"
	"varnetta/ingest/entry"
	"varnetta/jsonparser"
)

var found int

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	for _, e := range ents {
		if _, _, _, err := jsonparser.Get(e.Data, "host"); err == nil {
			found++
		}
		if _, _, _, err := jsonparser.Get(e.Data, "agent", "version"); err == nil {
			found++
		}
		if _, _, _, err := jsonparser.Get(e.Data, "records", "[0]", "user"); err == nil {
			found++
		}
	}
	return ents, nil
}

func main() {
	err := ostrelix.Execute("jsonget",
		func(ostrelix.ConfigMap, ostrelix.Tagger) error { return nil },
		func() error { return nil },
		func() error { return nil },
		process,
		func() []*entry.Entry { return nil })
	if err != nil {
		panic(err)
	}
}
