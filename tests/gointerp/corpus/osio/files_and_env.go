package main

import (
	"errors"
	"fmt"
	"io"
	"os"
	"strings"
)

func main() {
	fmt.Println(os.Setenv("GOINTERP_TEST_VAR", "v1"), os.Getenv("GOINTERP_TEST_VAR"))
	v, ok := os.LookupEnv("GOINTERP_TEST_VAR")
	fmt.Println(v, ok)
	fmt.Println(os.Unsetenv("GOINTERP_TEST_VAR"))
	v, ok = os.LookupEnv("GOINTERP_TEST_VAR")
	fmt.Printf("%q %v\n", v, ok)
	fmt.Println(os.Setenv("", "x"), os.Setenv("A=B", "x"), os.Setenv("K", "a\x00b"))

	f, err := os.CreateTemp("", "gointerp-*.txt")
	if err != nil {
		fmt.Println("createtemp:", err)
		return
	}
	name := f.Name()
	fmt.Println(strings.HasSuffix(name, ".txt"), strings.Contains(name, "gointerp-"))
	n, err := f.Write([]byte("hello, world\n"))
	fmt.Println(n, err)
	n, err = f.WriteString("second line\n")
	fmt.Println(n, err)
	pos, err := f.Seek(0, io.SeekStart)
	fmt.Println(pos, err)
	buf := make([]byte, 5)
	n, err = f.Read(buf)
	fmt.Println(n, err, string(buf[:n]))
	n, err = f.ReadAt(buf, 7)
	fmt.Println(n, err, string(buf[:n]))
	n, err = f.ReadAt(buf, 23)
	fmt.Println(n, err, string(buf[:n]))
	n, err = f.WriteAt([]byte("HELLO"), 0)
	fmt.Println(n, err)
	fmt.Println(f.Truncate(12), f.Sync())
	fmt.Println(f.Close())
	err = f.Close()
	fmt.Println(strings.Replace(err.Error(), name, "NAME", 1))
	_, err = f.Write([]byte("x"))
	fmt.Println(strings.Replace(err.Error(), name, "NAME", 1), errors.Is(err, os.ErrClosed))

	data, err := os.ReadFile(name)
	fmt.Printf("%q %v\n", data, err)
	g, err := os.OpenFile(name, os.O_APPEND|os.O_WRONLY, 0)
	fmt.Println(err)
	g.WriteString("!\n")
	_, err = g.WriteAt([]byte("x"), 0)
	fmt.Println(err)
	g.Close()
	h, _ := os.Open(name)
	all, err := io.ReadAll(h)
	fmt.Printf("%q %v\n", all, err)
	n, err = h.Read(buf)
	fmt.Println(n, err)
	_, err = h.Write([]byte("no"))
	fmt.Println(err != nil)
	h.Close()
	fmt.Println(os.Remove(name))

	_, err = os.Open("/nonexistent/dir/file")
	fmt.Println(err, os.IsNotExist(err))
	_, err = os.OpenFile(name, os.O_RDONLY, 0)
	fmt.Println(os.IsNotExist(err))
	_, err = os.CreateTemp("", "a/b*")
	fmt.Println(err)
	dir := os.TempDir()
	fmt.Println(dir != "")
	var nf *os.File
	_, err = nf.Read(buf)
	fmt.Println(err, nf.Close())
}
