// os/exec: commands run with their output captured or combined, exit
// statuses and their errors, input from a reader and through pipes, Dir,
// Env, ExtraFiles, a context that kills, signals, and the misuse errors.
package main

import (
	"bytes"
	"context"
	"errors"
	"fmt"
	"io"
	"os"
	"os/exec"
	"strings"
	"time"
)

func main() {
	// The search path the program's commands are looked up in (the
	// runner's environment may have none).
	os.Setenv("PATH", "/usr/bin:/bin")
	out, err := exec.Command("/bin/echo", "hello", "world").Output()
	fmt.Printf("%q %v\n", out, err)
	out, err = exec.Command("sh", "-c", "echo out; echo err 1>&2; exit 3").CombinedOutput()
	fmt.Printf("%q %v\n", out, err)
	var ee *exec.ExitError
	_, err = exec.Command("sh", "-c", "echo oops 1>&2; exit 7").Output()
	fmt.Println(errors.As(err, &ee), ee.ExitCode(), string(ee.Stderr), ee.Exited(), ee.Success())
	_, err = exec.Command("no-such-program-x43").Output()
	fmt.Println(err, errors.Is(err, exec.ErrNotFound))
	_, err = exec.LookPath("sh")
	fmt.Println(err)
	_, err = exec.Command("/no/such/prog").Output()
	fmt.Println(err)
	cmd := exec.Command("cat")
	cmd.Stdin = strings.NewReader("from stdin\n")
	var buf bytes.Buffer
	cmd.Stdout = &buf
	fmt.Println(cmd.Run(), buf.String(), cmd.ProcessState.ExitCode(), cmd.ProcessState.String())
	cmd = exec.Command("sh", "-c", "pwd; echo $FOO")
	cmd.Dir = "/"
	cmd.Env = []string{"FOO=bar", "FOO=baz"}
	out, err = cmd.Output()
	fmt.Printf("%q %v\n", out, err)
	cmd = exec.Command("tr", "a-z", "A-Z")
	w, _ := cmd.StdinPipe()
	r, _ := cmd.StdoutPipe()
	fmt.Println(cmd.Start())
	io.WriteString(w, "piped text")
	w.Close()
	b, _ := io.ReadAll(r)
	fmt.Println(string(b), cmd.Wait())
	ctx, cancel := context.WithTimeout(context.Background(), 100*time.Millisecond)
	defer cancel()
	err = exec.CommandContext(ctx, "sleep", "5").Run()
	fmt.Println(err)
	cmd = exec.Command("sleep", "5")
	cmd.Start()
	cmd.Process.Signal(os.Interrupt)
	fmt.Println(cmd.Wait(), cmd.Wait())
	fmt.Println(cmd.Process.Kill())
	c2 := exec.Command("echo", "x")
	fmt.Println(c2.Wait(), c2.String(), os.Getenv("PATH"))
	cmd = exec.Command("sh", "-c", "echo $PATH")
	out, err = cmd.Output()
	fmt.Printf("%q %v\n", out, err)
	c2.Stdout = os.Stdout
	_, err = c2.Output()
	fmt.Println(err)
	cmd = exec.Command("sh", "-c", "exit 0")
	cmd.Dir = "/no/such/dir"
	fmt.Println(cmd.Run())
	fmt.Println(exec.Command("").Run())
	cmd = exec.Command("sh", "-c", "echo to-stdout")
	cmd.Stdout = os.Stdout
	cmd.Run()
	cmd = exec.Command("sh", "-c", "cat <&3")
	pr, pw, _ := os.Pipe()
	cmd.ExtraFiles = []*os.File{pr}
	io.WriteString(pw, "extra\n")
	pw.Close()
	out, err = cmd.Output()
	fmt.Printf("%q %v\n", out, err)
}
