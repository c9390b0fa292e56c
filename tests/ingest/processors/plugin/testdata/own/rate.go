// A plugin program that reads a rate from its section with the config
// package and writes it after the data of every entry.
package main

import (
	"fmt"

	"ostrelix"
	"varnetta/ingest/config"
	"varnetta/ingest/entry"
)

var bps int64

func configure(cm ostrelix.ConfigMap, tg ostrelix.Tagger) error {
	s, err := cm.GetString("Rate")
	if err != nil {
		return err
	}
	bps, err = config.ParseRate(s)
	return err
}

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	for _, e := range ents {
		e.Data = append(e.Data, fmt.Sprintf(" bps=%d", bps)...)
	}
	return ents, nil
}

func main() {
	err := ostrelix.Execute("rate", configure, func() error { return nil }, func() error { return nil }, process,
		func() []*entry.Entry { return nil })
	if err != nil {
		panic(err)
	}
}
