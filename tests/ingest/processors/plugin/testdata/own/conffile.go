// A plugin program with a configuration file of its own: its section names
// the file and an overlay directory, which it reads when configured. It
// drops entries whose data the file lists and appends the file's suffix to
// the rest.
package main

import (
	"varnetta/ingest/config"
	"varnetta/ingest/entry"

	"ostrelix"
)

type rules struct {
	Global struct {
		Suffix string
		Drop   []string
	}
}

var cfg rules

func configure(cm ostrelix.ConfigMap, tg ostrelix.Tagger) error {
	path, err := cm.GetString("Conf-File")
	if err != nil {
		return err
	}
	if err = config.LoadConfigFile(&cfg, path); err != nil {
		return err
	}
	dir, err := cm.GetString("Conf-Overlays")
	if err != nil {
		return err
	}
	return config.LoadConfigOverlays(&cfg, dir)
}

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	out := ents[:0]
	for _, e := range ents {
		drop := false
		for _, d := range cfg.Global.Drop {
			if string(e.Data) == d {
				drop = true
			}
		}
		if !drop {
			e.Data = append(e.Data, cfg.Global.Suffix...)
			out = append(out, e)
		}
	}
	return out, nil
}

func main() {
	err := ostrelix.Execute("conffile", configure, func() error { return nil }, func() error { return nil }, process,
		func() []*entry.Entry { return nil })
	if err != nil {
		panic(err)
	}
}
