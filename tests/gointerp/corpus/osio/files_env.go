package main

import (
	"errors"
	"fmt"
	"io"
	"io/ioutil"
	"os"
	"strings"
)

func main() {
	name := fmt.Sprintf("/tmp/gointerp-files-env-%d.txt", os.Getpid())
	show := func(what string, err error) {
		if err == nil {
			fmt.Println(what, "ok")
			return
		}
		fmt.Println(what, strings.ReplaceAll(err.Error(), name, "NAME"),
			errors.Is(err, os.ErrNotExist), os.IsNotExist(err), errors.Is(err, os.ErrExist))
		var pe *os.PathError
		if errors.As(err, &pe) {
			fmt.Println("  op:", pe.Op, "path is name:", pe.Path == name)
		}
	}
	show("write", os.WriteFile(name, []byte("hello\nworld\n"), 0600))
	data, err := os.ReadFile(name)
	fmt.Printf("%q\n", data)
	show("read", err)
	show("rewrite", ioutil.WriteFile(name, []byte("short"), 0644))
	data, err = ioutil.ReadFile(name)
	fmt.Printf("%q\n", data)
	show("read again", err)
	show("empty", os.WriteFile(name, nil, 0600))
	data, err = os.ReadFile(name)
	fmt.Printf("%q %v %v\n", data, data != nil, err)
	show("remove", os.Remove(name))
	show("remove again", os.Remove(name))
	_, err = os.ReadFile(name)
	show("read removed", err)
	_, err = os.ReadFile("/")
	show("read dir", err)
	show("write in missing dir", os.WriteFile("/nonexistent-gointerp-dir/x", []byte("x"), 0600))

	v, ok := os.LookupEnv("GOINTERP_SURELY_UNSET_VARIABLE")
	fmt.Printf("%q %v %q\n", v, ok, os.Getenv("GOINTERP_SURELY_UNSET_VARIABLE"))
	// Whether HOME is set depends on who runs the program; the two
	// lookups must agree either way.
	home, set := os.LookupEnv("HOME")
	fmt.Println(home == os.Getenv("HOME"), set || home == "")
	host, err := os.Hostname()
	fmt.Println(host != "", err)
	wd, err := os.Getwd()
	fmt.Println(strings.HasPrefix(wd, "/"), err)

	all, err := ioutil.ReadAll(io.LimitReader(strings.NewReader("abcdef"), 4))
	fmt.Printf("%q %v\n", all, err)
	n, err := io.Copy(ioutil.Discard, strings.NewReader("discarded"))
	fmt.Println(n, err)
	rc := ioutil.NopCloser(strings.NewReader("x"))
	fmt.Println(rc.Close())
}
