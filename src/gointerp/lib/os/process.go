
// The process's environment with the program's Setenv and Unsetenv
// changes, "key=value" each.
func Environ() []string {
	host := environHost()
	out := make([]string, 0, len(host)+len(env))
	seen := map[string]bool{}
	for _, kv := range host {
		k := kv
		for i := 0; i < len(kv); i++ {
			if kv[i] == '=' {
				k = kv[:i]
				break
			}
		}
		if v, ok := env[k]; ok {
			seen[k] = true
			if v != nil {
				out = append(out, k+"="+*v)
			}
			continue
		}
		out = append(out, kv)
	}
	var added []string
	for k, v := range env {
		if !seen[k] && v != nil {
			added = append(added, k+"="+*v)
		}
	}
	for i := 1; i < len(added); i++ {
		for j := i; j > 0 && added[j] < added[j-1]; j-- {
			added[j], added[j-1] = added[j-1], added[j]
		}
	}
	return append(out, added...)
}

func environHost() []string
func pipe() (r, w int, hr, hw []byte, msg string, kind int)
func newFileHandle(fd int) []byte
func spawn(path string, argv, envv []string, dir string, fds []int) (pid int, h []byte, msg string, kind int)
func procWait(h []byte) (status, code, sig int, exited, signaled, core bool, utime, stime int64)
func procSignal(h []byte, sig int) (done bool, msg string, kind int)
func signalName(sig int) string

// syscallSignal gives the number a syscall.Signal holds (ok false for
// another type).
func syscallSignal(sig Signal) (n int, ok bool)

// NewFile returns a new File with the given file descriptor and name; nil
// when fd is not a valid descriptor number.
func NewFile(fd uintptr, name string) *File {
	if int(fd) < 0 {
		return nil
	}
	return &File{name: name, fd: int(fd), h: newFileHandle(int(fd))}
}

// Pipe returns a connected pair of Files; reads from r return bytes
// written to w.
func Pipe() (r *File, w *File, err error) {
	rfd, wfd, hr, hw, msg, kind := pipe()
	if msg != "" {
		return nil, nil, &SyscallError{"pipe", &errno{msg, kind}}
	}
	return &File{name: "|0", fd: rfd, h: hr}, &File{name: "|1", fd: wfd, h: hw}, nil
}

// A Signal represents an operating system signal.
type Signal interface {
	String() string
	Signal() // to distinguish from other Stringers
}

type sysSignal int

func (s sysSignal) Signal() {}

func (s sysSignal) String() string { return signalName(int(s)) }

// The signals present on every system.
var (
	Interrupt Signal = sysSignal(sigInterrupt)
	Kill      Signal = sysSignal(sigKill)
)

// ErrProcessDone indicates a Process has finished.
var ErrProcessDone = errors.New("os: process already finished")

// Process stores the information about a process created by StartProcess.
type Process struct {
	Pid     int
	h       []byte // the child's handle (never a nil slice's: see started)
	started bool
	done    bool
	foreign bool // found by FindProcess, not started by the program
	// Closed when what the child wrote to a standard File given to it has
	// been copied there.
	copies []chan struct{}
}

// ProcAttr holds the attributes that will be applied to a new process
// started by StartProcess.
type ProcAttr struct {
	// Dir is the child's working directory (the caller's when empty).
	Dir string
	// Env is the child's environment ("key=value" each); nil: Environ().
	Env []string
	// Files are the child's descriptors 0, 1, 2, ... (nil: closed there).
	Files []*File
}

// The processes started and not waited for, kept until the program ends
// (when those still running are killed).
var liveProcs = map[*Process]bool{}

// StartProcess starts a new process with the program, arguments and
// attributes given.
func StartProcess(name string, argv []string, attr *ProcAttr) (*Process, error) {
	if attr == nil {
		attr = &ProcAttr{}
	}
	if attr.Dir != "" {
		if _, err := Stat(attr.Dir); err != nil {
			if pe, ok := err.(*PathError); ok {
				pe.Op = "chdir"
			}
			return nil, err
		}
	}
	envv := attr.Env
	if envv == nil {
		envv = Environ()
	}
	// The program's standard output and error are its host's to place: the
	// child writes to a pipe whose bytes are copied there.
	fds := make([]int, len(attr.Files))
	var copies []chan struct{}
	var childEnds []*File
	for i, f := range attr.Files {
		fds[i] = -1
		if f == nil || f.closed {
			continue
		}
		if f.std && f.fd != 0 {
			pr, pw, err := Pipe()
			if err != nil {
				return nil, err
			}
			fds[i] = pw.fd
			childEnds = append(childEnds, pw)
			done := make(chan struct{})
			copies = append(copies, done)
			go func(dst *File) {
				io.Copy(dst, pr)
				pr.Close()
				close(done)
			}(f)
			continue
		}
		fds[i] = f.fd
	}
	pid, h, msg, kind := spawn(name, argv, envv, attr.Dir, fds)
	for _, w := range childEnds {
		w.Close()
	}
	if msg != "" {
		return nil, &PathError{"fork/exec", name, &errno{msg, kind}}
	}
	p := &Process{Pid: pid, h: h, started: true, copies: copies}
	liveProcs[p] = true
	return p, nil
}

// Kill causes the Process to exit immediately.
func (p *Process) Kill() error {
	return p.Signal(Kill)
}

// Signal sends a signal to the Process.
func (p *Process) Signal(sig Signal) error {
	if p.Pid == -1 {
		return errors.New("os: process already released")
	}
	if p.foreign {
		return &errno{"operation not permitted", 3}
	}
	if p.Pid == 0 || !p.started {
		return errors.New("os: process not initialized")
	}
	n, ok := syscallSignal(sig)
	if s, own := sig.(sysSignal); own {
		n, ok = int(s), true
	}
	if !ok {
		return errors.New("os: unsupported signal type")
	}
	done, msg, kind := procSignal(p.h, n)
	if done {
		return ErrProcessDone
	}
	if msg != "" {
		return &errno{msg, kind}
	}
	return nil
}

// Wait waits for the Process to exit, and then returns a ProcessState
// describing its status and an error, if any.
func (p *Process) Wait() (*ProcessState, error) {
	if p.Pid == -1 {
		return nil, &errno{"invalid argument", 0}
	}
	if p.done || !p.started {
		return nil, &SyscallError{"wait", &errno{"no child processes", 0}}
	}
	status, code, sig, exited, signaled, core, utime, stime := procWait(p.h)
	for _, c := range p.copies {
		<-c
	}
	p.done = true
	delete(liveProcs, p)
	return &ProcessState{pid: p.Pid, status: status, code: code, sig: sig, exited: exited, signaled: signaled,
		core: core, utime: utime, stime: stime}, nil
}

// FindProcess looks for a running process by its pid. A program reaches
// only the processes it started: for such a child not waited for yet it
// gives a Process of the same child; for any other pid a Process that
// cannot be signalled ("operation not permitted", as the system answers
// for a process one may not signal) nor waited for (not a child).
func FindProcess(pid int) (*Process, error) {
	for p := range liveProcs {
		if p.Pid == pid && !p.done {
			return &Process{Pid: pid, h: p.h, started: true}, nil
		}
	}
	return &Process{Pid: pid, foreign: true}, nil
}

// Release releases any resources associated with the Process p.
func (p *Process) Release() error {
	if p == nil {
		return &errno{"invalid argument", 0}
	}
	p.Pid = -1
	return nil
}

// ProcessState stores information about a process, as reported by Wait.
type ProcessState struct {
	pid, status, code, sig    int
	exited, signaled, core    bool
	utime, stime              int64
}

// Pid returns the process id of the exited process.
func (p *ProcessState) Pid() int { return p.pid }

// Exited reports whether the program has exited.
func (p *ProcessState) Exited() bool { return p.exited }

// Success reports whether the program exited successfully.
func (p *ProcessState) Success() bool { return p.exited && p.code == 0 }

// ExitCode returns the exit code of the exited process, or -1 if the
// process hasn't exited or was terminated by a signal.
func (p *ProcessState) ExitCode() int {
	if p == nil {
		return -1
	}
	return p.code
}

// Sys returns the process's wait status (an int here).
func (p *ProcessState) Sys() any { return p.status }

// SysUsage returns nil: the usage is in UserTime and SystemTime.
func (p *ProcessState) SysUsage() any { return nil }

// UserTime returns the user CPU time of the exited process and its children.
func (p *ProcessState) UserTime() time.Duration { return time.Duration(p.utime) }

// SystemTime returns the system CPU time of the exited process and its children.
func (p *ProcessState) SystemTime() time.Duration { return time.Duration(p.stime) }

func (p *ProcessState) String() string {
	if p == nil {
		return "<nil>"
	}
	res := ""
	switch {
	case p.exited:
		res = "exit status " + itoa.Itoa(p.code)
	case p.signaled:
		res = "signal: " + signalName(p.sig)
	}
	if p.core {
		res += " (core dumped)"
	}
	return res
}
