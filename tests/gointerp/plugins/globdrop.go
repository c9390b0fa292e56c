package main

import (
	"errors"

	"ostrelix"
	"varnetta/glob"
	"varnetta/ingest/entry"
)

// Drops the entries whose data the section's Drop-Pattern matches as a
// whole ('*' any run of characters, '?' one, [...] a class, {a,b} either).
func main() {
	var pattern glob.Glob
	dropped := 0

	configure := func(cm ostrelix.ConfigMap, _ ostrelix.Tagger) error {
		s, err := cm.GetString("Drop-Pattern")
		if err != nil {
			return err
		}
		if s == "" {
			return errors.New("Drop-Pattern is required")
		}
		pattern, err = glob.Compile(s)
		return err
	}
	process := func(ents []*entry.Entry) ([]*entry.Entry, error) {
		kept := ents[:0]
		for _, ent := range ents {
			if pattern.Match(string(ent.Data)) {
				dropped++
				continue
			}
			kept = append(kept, ent)
		}
		return kept, nil
	}
	closeFn := func() error {
		println("globdrop dropped", dropped)
		return nil
	}

	if err := ostrelix.Execute("globdrop", configure, func() error { return nil }, closeFn, process,
		func() []*entry.Entry { return nil }); err != nil {
		panic(err)
	}
}
