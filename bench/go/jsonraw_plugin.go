// A plugin program for plugin_bench that only decodes: each entry's data
// into map[string]json.RawMessage (or, with Slice = true, into
// []json.RawMessage) `rounds` times, the entries passed on unchanged.
package main

import (
	"encoding/json"

	"ostrelix"
	"varnetta/ingest/entry"
)

const rounds = 16

var slice bool

func configure(cm ostrelix.ConfigMap, tg ostrelix.Tagger) (err error) {
	slice, err = cm.GetBool("Slice")
	return err
}

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	for _, ent := range ents {
		for i := 0; i < rounds; i++ {
			if slice {
				var items []json.RawMessage
				if err := json.Unmarshal(ent.Data, &items); err != nil {
					return nil, err
				}
			} else {
				var doc map[string]json.RawMessage
				if err := json.Unmarshal(ent.Data, &doc); err != nil {
					return nil, err
				}
			}
		}
	}
	return ents, nil
}

func main() {
	err := ostrelix.Execute("jsonraw", configure,
		func() error { return nil },
		func() error { return nil },
		process,
		func() []*entry.Entry { return nil })
	if err != nil {
		panic(err)
	}
}
