// Reads a main file and overlay directories under `dir` (added by the test)
// into a record of its own, printing what each step leaves and returns.
package main

import (
	"errors"
	"fmt"
	"strings"

	"varnetta/ingest/config"
)

type G struct {
	Name  string
	Item  []string
	Level int
}

type F struct {
	Global G
}

func show(f *F, err error) {
	fmt.Printf("name=%s item=%s level=%d err=%v\n", f.Global.Name, strings.Join(f.Global.Item, ","), f.Global.Level, err)
}

func main() {
	var f F
	show(&f, config.LoadConfigFile(&f, dir+"/main.conf"))
	show(&f, config.LoadConfigOverlays(&f, dir+"/over"))
	show(&f, config.LoadConfigOverlays(&f, dir+"/none"))
	show(&f, config.LoadConfigOverlays(&f, ""))
	err := config.LoadConfigOverlays(&f, dir+"/main.conf")
	fmt.Println(errors.Is(err, config.ErrIsNotDirectory), err)
	err = config.LoadConfigFile(&f, dir+"/big.conf")
	fmt.Println(errors.Is(err, config.ErrConfigFileTooLarge), err)
	err = config.LoadConfigBytes(&f, make([]byte, 4194305))
	fmt.Println(errors.Is(err, config.ErrConfigFileTooLarge), err)
	var g F
	show(&g, config.LoadConfigOverlays(&g, dir+"/bad"))
	fmt.Println(config.LoadConfigFile(&g, dir+"/missing.conf"))
	fmt.Println(config.LoadConfigBytes(g, []byte("[Global]\nName = x\n")))
	fmt.Println(config.LoadConfigBytes(nil, []byte("[Global]\nName = x\n")))
	var n int
	fmt.Println(config.LoadConfigBytes(&n, []byte("[Global]\nName = x\n")))
	var nilRec *F
	fmt.Println(config.LoadConfigBytes(nilRec, []byte("[Global]\nName = x\n")))
	fmt.Println(config.LoadConfigOverlays(nil, dir+"/over"))
}
