package os

import (
	"errors"
	"internal/itoa"
	"io"
	"io/fs"
	"time"
)

type File struct {
	name   string
	fd     int
	std    bool // Stdin, Stdout or Stderr: writes go to the program's output
	closed bool
	append bool
	// The descriptor's owner: it closes the descriptor when the last
	// reference goes (the File dropped unclosed, or the program's heap
	// freed when it ends), as Go's finalizer on a File does.
	h []byte
	// A folder's entries not given yet by ReadDir (nil before the first).
	dirRest *[]DirEntry
}

func (f *File) Name() string {
	return f.name
}

// Fd is the file's descriptor.
func (f *File) Fd() uintptr {
	if f == nil {
		return ^uintptr(0)
	}
	return uintptr(f.fd)
}

// write sends s to the program's output when fd is 1 or 2.
func write(fd int, s string) bool

// The natives on an open file's descriptor report a failure as the
// errno's text and kind (msg "" when none).
func openFile(name string, flag int, perm uint32) (fd int, h []byte, msg string, kind int)
func fileRead(fd int, b []byte, off int64) (n int, msg string, kind int)
func fileWrite(fd int, b []byte, off int64) (n int, msg string, kind int)
func fileSeek(fd int, offset int64, whence int) (ret int64, msg string, kind int)
func fileClose(h []byte) (msg string, kind int)
func fileSync(fd int) (msg string, kind int)
func fileTruncate(fd int, size int64) (msg string, kind int)

func (f *File) check(op string) error {
	if f == nil {
		return ErrInvalid
	}
	if f.closed {
		return &PathError{op, f.name, ErrClosed}
	}
	return nil
}

func (f *File) Write(b []byte) (n int, err error) {
	if f != nil && f.std && !f.closed {
		return f.WriteString(string(b))
	}
	if err := f.check("write"); err != nil {
		return 0, err
	}
	n, msg, kind := fileWrite(f.fd, b, -1)
	if msg != "" {
		return n, &PathError{"write", f.name, &errno{msg, kind}}
	}
	if n != len(b) {
		return n, io.ErrShortWrite
	}
	return n, nil
}

func (f *File) WriteString(s string) (n int, err error) {
	if f != nil && !f.std {
		return f.Write([]byte(s))
	}
	if err := f.check("write"); err != nil {
		return 0, err
	}
	if !write(f.fd, s) {
		return 0, &PathError{"write", f.name, ErrPermission}
	}
	return len(s), nil
}

func (f *File) WriteAt(b []byte, off int64) (n int, err error) {
	if err := f.check("write"); err != nil {
		return 0, err
	}
	if f.append {
		return 0, errWriteAtInAppendMode
	}
	if off < 0 {
		return 0, &PathError{"writeat", f.name, errNegativeOffset}
	}
	for len(b) > 0 {
		m, msg, kind := fileWrite(f.fd, b, off)
		if msg != "" {
			return n, &PathError{"write", f.name, &errno{msg, kind}}
		}
		n += m
		b = b[m:]
		off += int64(m)
	}
	return n, nil
}

func (f *File) Read(b []byte) (n int, err error) {
	if err := f.check("read"); err != nil {
		return 0, err
	}
	if f.std {
		return 0, &PathError{"read", f.name, ErrPermission}
	}
	if len(b) == 0 {
		return 0, nil
	}
	n, msg, kind := fileRead(f.fd, b, -1)
	if msg != "" {
		return n, &PathError{"read", f.name, &errno{msg, kind}}
	}
	if n == 0 {
		return 0, io.EOF
	}
	return n, nil
}

func (f *File) ReadAt(b []byte, off int64) (n int, err error) {
	if err := f.check("read"); err != nil {
		return 0, err
	}
	if off < 0 {
		return 0, &PathError{"readat", f.name, errNegativeOffset}
	}
	for len(b) > 0 {
		m, msg, kind := fileRead(f.fd, b, off)
		if msg != "" {
			return n, &PathError{"read", f.name, &errno{msg, kind}}
		}
		if m == 0 {
			return n, io.EOF
		}
		n += m
		b = b[m:]
		off += int64(m)
	}
	return n, nil
}

func (f *File) Seek(offset int64, whence int) (ret int64, err error) {
	if err := f.check("seek"); err != nil {
		return 0, err
	}
	ret, msg, kind := fileSeek(f.fd, offset, whence)
	if msg != "" {
		return 0, &PathError{"seek", f.name, &errno{msg, kind}}
	}
	return ret, nil
}

func (f *File) Sync() error {
	if err := f.check("sync"); err != nil {
		return err
	}
	if msg, kind := fileSync(f.fd); msg != "" {
		return &PathError{"sync", f.name, &errno{msg, kind}}
	}
	return nil
}

func (f *File) Truncate(size int64) error {
	if err := f.check("truncate"); err != nil {
		return err
	}
	if msg, kind := fileTruncate(f.fd, size); msg != "" {
		return &PathError{"truncate", f.name, &errno{msg, kind}}
	}
	return nil
}

func (f *File) Close() error {
	if f == nil {
		return ErrInvalid
	}
	if f.closed {
		return &PathError{"close", f.name, ErrClosed}
	}
	f.closed = true
	if f.std {
		return nil
	}
	if msg, kind := fileClose(f.h); msg != "" {
		return &PathError{"close", f.name, &errno{msg, kind}}
	}
	return nil
}

func OpenFile(name string, flag int, perm FileMode) (*File, error) {
	fd, h, msg, kind := openFile(name, flag, uint32(perm))
	if msg != "" {
		return nil, &PathError{"open", name, &errno{msg, kind}}
	}
	return &File{name: name, fd: fd, append: flag&O_APPEND != 0, h: h}, nil
}

func Open(name string) (*File, error) { return OpenFile(name, O_RDONLY, 0) }

func Create(name string) (*File, error) {
	return OpenFile(name, O_RDWR|O_CREATE|O_TRUNC, 0666)
}

func TempDir() string {
	dir := Getenv("TMPDIR")
	if dir == "" {
		dir = "/tmp"
	}
	return dir
}

func tempSuffix() string

var errPatternHasSeparator = errors.New("pattern contains path separator")

// tempPattern splits a CreateTemp or MkdirTemp pattern at its last "*"
// and puts dir (TempDir when empty) before the prefix.
func tempPattern(op, dir, pattern string) (prefix, suffix string, err error) {
	if dir == "" {
		dir = TempDir()
	}
	for i := 0; i < len(pattern); i++ {
		if pattern[i] == '/' {
			return "", "", &PathError{op, pattern, errPatternHasSeparator}
		}
	}
	prefix = pattern
	for i := len(pattern) - 1; i >= 0; i-- {
		if pattern[i] == '*' {
			prefix, suffix = pattern[:i], pattern[i+1:]
			break
		}
	}
	if dir != "" && dir[len(dir)-1] != '/' {
		return dir + "/" + prefix, suffix, nil
	}
	return dir + prefix, suffix, nil
}

func CreateTemp(dir, pattern string) (*File, error) {
	prefix, suffix, err := tempPattern("createtemp", dir, pattern)
	if err != nil {
		return nil, err
	}
	for try := 0; ; try++ {
		name := prefix + tempSuffix() + suffix
		f, err := OpenFile(name, O_RDWR|O_CREATE|O_EXCL, 0600)
		if IsExist(err) && try < 10000 {
			continue
		}
		return f, err
	}
}

// MkdirTemp makes a new folder in dir (TempDir when empty) named after
// pattern, its last "*" replaced by a random string, and returns its name.
func MkdirTemp(dir, pattern string) (string, error) {
	if dir == "" {
		dir = TempDir() // for the check below
	}
	prefix, suffix, err := tempPattern("mkdirtemp", dir, pattern)
	if err != nil {
		return "", err
	}
	for try := 0; ; try++ {
		name := prefix + tempSuffix() + suffix
		err := Mkdir(name, 0700)
		if err == nil {
			return name, nil
		}
		if IsExist(err) && try < 10000 {
			continue
		}
		if IsNotExist(err) {
			if _, err := Stat(dir); IsNotExist(err) {
				return "", err
			}
		}
		return "", err
	}
}

type PathError = fs.PathError

type errorString struct {
	s string
}

func (e *errorString) Error() string {
	return e.s
}

// The program's name, then its arguments.
var Args []string = args()

func args() []string
var Stdin = &File{name: "/dev/stdin", fd: 0, std: true}
var Stdout = &File{name: "/dev/stdout", fd: 1, std: true}
var Stderr = &File{name: "/dev/stderr", fd: 2, std: true}

var (
	ErrInvalid    = fs.ErrInvalid
	ErrNotExist   = fs.ErrNotExist
	ErrExist      = fs.ErrExist
	ErrPermission = fs.ErrPermission
	ErrClosed     = fs.ErrClosed

	// ErrDeadlineExceeded is the error of an I/O call whose deadline passed.
	ErrDeadlineExceeded error = &deadlineExceededError{}
)

type deadlineExceededError struct{}

func (e *deadlineExceededError) Error() string   { return "i/o timeout" }
func (e *deadlineExceededError) Timeout() bool   { return true }
func (e *deadlineExceededError) Temporary() bool { return true }

var errWriteAtInAppendMode = errors.New("os: invalid use of WriteAt on file opened with O_APPEND")
var errNegativeOffset = errors.New("negative offset")

func Exit(code int)
// The environment as the program changed it: a key set (or, nil, unset)
// here hides the host's; the host's own environment is only read.
var env map[string]*string

func getenv(key string) (string, bool)

func LookupEnv(key string) (string, bool) {
	if v, ok := env[key]; ok {
		if v == nil {
			return "", false
		}
		return *v, true
	}
	return getenv(key)
}

func Getenv(key string) string {
	v, _ := LookupEnv(key)
	return v
}

func validEnv(s string, key bool) bool {
	for i := 0; i < len(s); i++ {
		if s[i] == 0 || key && s[i] == '=' {
			return false
		}
	}
	return !key || len(s) > 0
}

func Setenv(key, value string) error {
	if !validEnv(key, true) || !validEnv(value, false) {
		return &SyscallError{"setenv", &errno{"invalid argument", 0}}
	}
	if env == nil {
		env = map[string]*string{}
	}
	env[key] = &value
	return nil
}

func Unsetenv(key string) error {
	if env == nil {
		env = map[string]*string{}
	}
	env[key] = nil
	return nil
}
func Getpid() int
func Getuid() int
func Getgid() int

type (
	FileMode = fs.FileMode
	FileInfo = fs.FileInfo
	DirEntry = fs.DirEntry
)

const (
	ModeDir        = fs.ModeDir
	ModeAppend     = fs.ModeAppend
	ModeExclusive  = fs.ModeExclusive
	ModeTemporary  = fs.ModeTemporary
	ModeSymlink    = fs.ModeSymlink
	ModeDevice     = fs.ModeDevice
	ModeNamedPipe  = fs.ModeNamedPipe
	ModeSocket     = fs.ModeSocket
	ModeSetuid     = fs.ModeSetuid
	ModeSetgid     = fs.ModeSetgid
	ModeCharDevice = fs.ModeCharDevice
	ModeSticky     = fs.ModeSticky
	ModeIrregular  = fs.ModeIrregular
	ModeType       = fs.ModeType
	ModePerm       = fs.ModePerm
)

// Deprecated: io.SeekStart, io.SeekCurrent and io.SeekEnd.
const (
	SEEK_SET int = 0
	SEEK_CUR int = 1
	SEEK_END int = 2
)

const (
	PathSeparator     = '/'
	PathListSeparator = ':'
	DevNull           = "/dev/null"
)

func IsPathSeparator(c uint8) bool { return c == PathSeparator }

// fileStat is what Stat, Lstat and File.Stat give.
type fileStat struct {
	name    string
	size    int64
	mode    FileMode
	modTime time.Time
	dev     uint64
	ino     uint64
}

func (fs *fileStat) Name() string       { return fs.name }
func (fs *fileStat) Size() int64        { return fs.size }
func (fs *fileStat) Mode() FileMode     { return fs.mode }
func (fs *fileStat) ModTime() time.Time { return fs.modTime }
func (fs *fileStat) IsDir() bool        { return fs.mode.IsDir() }
func (fs *fileStat) Sys() any           { return nil }

// statNative stats name (lstat when !follow), or the open descriptor fd
// when fd >= 0: the size, Go's mode bits, the modification time and the
// device and inode numbers.
func statNative(name string, fd int, follow bool) (size int64, mode uint32, sec int64, nsec int64, dev uint64, ino uint64, msg string, kind int)

// SameFile reports whether fi1 and fi2 describe the same file (the same
// device and inode). Only what Stat, Lstat and File.Stat give is compared.
func SameFile(fi1, fi2 FileInfo) bool {
	fs1, ok1 := fi1.(*fileStat)
	fs2, ok2 := fi2.(*fileStat)
	if !ok1 || !ok2 {
		return false
	}
	return fs1.dev == fs2.dev && fs1.ino == fs2.ino
}

// Getpagesize returns the underlying system's memory page size.
func Getpagesize() int

func basename(name string) string {
	i := len(name) - 1
	for i > 0 && name[i] == '/' {
		name = name[:i]
		i--
	}
	for i--; i >= 0; i-- {
		if name[i] == '/' {
			name = name[i+1:]
			break
		}
	}
	return name
}

func stat(op, name string, fd int, follow bool) (FileInfo, error) {
	size, mode, sec, nsec, dev, ino, msg, kind := statNative(name, fd, follow)
	if msg != "" {
		return nil, &PathError{op, name, &errno{msg, kind}}
	}
	return &fileStat{basename(name), size, FileMode(mode), time.Unix(sec, nsec), dev, ino}, nil
}

func Stat(name string) (FileInfo, error)  { return stat("stat", name, -1, true) }
func Lstat(name string) (FileInfo, error) { return stat("lstat", name, -1, false) }

func (f *File) Stat() (FileInfo, error) {
	if f == nil {
		return nil, ErrInvalid
	}
	if f.closed {
		return nil, &PathError{"stat", f.name, ErrClosed}
	}
	return stat("stat", f.name, f.fd, true)
}

func mkdir(name string, perm uint32) (msg string, kind int)

func Mkdir(name string, perm FileMode) error {
	if msg, kind := mkdir(name, uint32(perm.Perm()|perm&(ModeSetuid|ModeSetgid|ModeSticky))); msg != "" {
		return &PathError{"mkdir", name, &errno{msg, kind}}
	}
	return nil
}

// MkdirAll makes path and the folders above it that are missing; nil when
// path is a folder already.
func MkdirAll(path string, perm FileMode) error {
	if dir, err := Stat(path); err == nil {
		if dir.IsDir() {
			return nil
		}
		return &PathError{"mkdir", path, &errno{"not a directory", 0}}
	}
	i := len(path)
	for i > 0 && path[i-1] == '/' {
		i--
	}
	j := i
	for j > 0 && path[j-1] != '/' {
		j--
	}
	if j > 1 {
		if err := MkdirAll(path[:j-1], perm); err != nil {
			return err
		}
	}
	err := Mkdir(path, perm)
	if err != nil {
		if dir, err1 := Lstat(path); err1 == nil && dir.IsDir() {
			return nil
		}
		return err
	}
	return nil
}

// readDirNames gives the names in folder name (without "." and ".."),
// unsorted.
func readDirNames(name string) (names []string, msg string, kind int)

// dirEntry is a ReadDir entry: the folder's name and the entry's, its
// information read when first asked for.
type dirEntry struct {
	dir, name string
	info      FileInfo
	err       error
	typ       FileMode
}

func (d *dirEntry) Name() string               { return d.name }
func (d *dirEntry) IsDir() bool                { return d.typ.IsDir() }
func (d *dirEntry) Type() FileMode             { return d.typ }
func (d *dirEntry) Info() (FileInfo, error)    { return Lstat(d.dir + "/" + d.name) }

func sortNames(a []string) {
	for i := 1; i < len(a); i++ {
		for j := i; j > 0 && a[j] < a[j-1]; j-- {
			a[j], a[j-1] = a[j-1], a[j]
		}
	}
}

func readDir(op, name string) ([]DirEntry, error) {
	names, msg, kind := readDirNames(name)
	if msg != "" {
		return nil, &PathError{op, name, &errno{msg, kind}}
	}
	sortNames(names)
	out := make([]DirEntry, 0, len(names))
	for _, n := range names {
		info, err := Lstat(name + "/" + n)
		if err != nil {
			continue // gone meanwhile
		}
		out = append(out, &dirEntry{dir: name, name: n, typ: info.Mode().Type()})
	}
	return out, nil
}

// ReadDir gives the entries of the folder, sorted by name.
func ReadDir(name string) ([]DirEntry, error) { return readDir("open", name) }

// ReadDir gives the folder's entries after those given before, sorted by
// name: at most n of them when n > 0 (io.EOF at the end), else all.
func (f *File) ReadDir(n int) ([]DirEntry, error) {
	if err := f.check("readdirent"); err != nil {
		return nil, err
	}
	if f.dirRest == nil {
		all, err := readDir("readdirent", f.name)
		if err != nil {
			return nil, err
		}
		f.dirRest = &all
	}
	rest := *f.dirRest
	if n <= 0 {
		*f.dirRest = nil
		if rest == nil {
			rest = []DirEntry{}
		}
		return rest, nil
	}
	if len(rest) == 0 {
		return nil, io.EOF
	}
	if n > len(rest) {
		n = len(rest)
	}
	*f.dirRest = rest[n:]
	return rest[:n:n], nil
}

// Readdir is ReadDir with each entry's information (as Lstat gives it); the
// slice is never nil, even with an error.
func (f *File) Readdir(n int) ([]FileInfo, error) {
	entries, err := f.ReadDir(n)
	infos := make([]FileInfo, 0, len(entries))
	for _, e := range entries {
		info, ierr := e.Info()
		if ierr != nil {
			continue // gone meanwhile
		}
		infos = append(infos, info)
	}
	return infos, err
}

func (f *File) Readdirnames(n int) (names []string, err error) {
	entries, err := f.ReadDir(n)
	for _, e := range entries {
		names = append(names, e.Name())
	}
	if names == nil && n <= 0 {
		names = []string{}
	}
	return names, err
}

// DirFS is the file system of the files under dir.
func DirFS(dir string) fs.FS { return dirFS(dir) }

type dirFS string

func (dir dirFS) join(name string) (string, error) {
	if dir == "" {
		return "", errors.New("os: DirFS with empty root")
	}
	if !fs.ValidPath(name) {
		return "", ErrInvalid
	}
	return string(dir) + "/" + name, nil
}

func (dir dirFS) Open(name string) (fs.File, error) {
	full, err := dir.join(name)
	if err != nil {
		return nil, &PathError{Op: "stat", Path: name, Err: err}
	}
	f, err := Open(full)
	if err != nil {
		return nil, err
	}
	return f, nil
}

func (dir dirFS) Stat(name string) (fs.FileInfo, error) {
	full, err := dir.join(name)
	if err != nil {
		return nil, &PathError{Op: "stat", Path: name, Err: err}
	}
	return Stat(full)
}

// errno is a failed system call's error number, worded as Go words it;
// kind says which of the errors above it stands for (0 none).
type errno struct {
	s    string
	kind int
}

func (e *errno) Error() string { return e.s }

func (e *errno) Is(target error) bool {
	switch target {
	case ErrNotExist:
		return e.kind == 1
	case ErrExist:
		return e.kind == 2
	case ErrPermission:
		return e.kind == 3
	}
	return false
}

// The natives report a failure as the operation, the errno's text and kind.
func hostname() (name string, msg string, kind int)
func getwd() (dir string, msg string, kind int)
func readFile(name string) (data []byte, op string, msg string, kind int)
func writeFile(name string, data []byte, perm uint32) (op string, msg string, kind int)

type SyscallError struct {
	Syscall string
	Err     error
}

func (e *SyscallError) Error() string { return e.Syscall + ": " + e.Err.Error() }
func (e *SyscallError) Unwrap() error { return e.Err }

// NewSyscallError wraps err as a SyscallError of syscall; nil stays nil.
func NewSyscallError(syscall string, err error) error {
	if err == nil {
		return nil
	}
	return &SyscallError{syscall, err}
}

// Timeout reports whether the wrapped error is a timeout.
func (e *SyscallError) Timeout() bool {
	t, ok := e.Err.(interface{ Timeout() bool })
	return ok && t.Timeout()
}

func Hostname() (name string, err error) {
	name, msg, kind := hostname()
	if msg != "" {
		return "", &SyscallError{"uname", &errno{msg, kind}}
	}
	return name, nil
}

func Getwd() (dir string, err error) {
	dir, msg, kind := getwd()
	if msg != "" {
		return "", &SyscallError{"getwd", &errno{msg, kind}}
	}
	return dir, nil
}

func ReadFile(name string) ([]byte, error) {
	data, op, msg, kind := readFile(name)
	if op != "" {
		return nil, &PathError{op, name, &errno{msg, kind}}
	}
	return data, nil
}

func WriteFile(name string, data []byte, perm FileMode) error {
	op, msg, kind := writeFile(name, data, uint32(perm))
	if op != "" {
		return &PathError{op, name, &errno{msg, kind}}
	}
	return nil
}

func remove(name string) (msg string, kind int)

func Remove(name string) error {
	msg, kind := remove(name)
	if msg != "" {
		return &PathError{"remove", name, &errno{msg, kind}}
	}
	return nil
}

// LinkError records an error during a symlink or rename of a file
// and the paths that caused it.
type LinkError struct {
	Op  string
	Old string
	New string
	Err error
}

func (e *LinkError) Error() string { return e.Op + " " + e.Old + " " + e.New + ": " + e.Err.Error() }
func (e *LinkError) Unwrap() error { return e.Err }

func rename(oldpath, newpath string) (msg string, kind int)
func symlink(oldname, newname string) (msg string, kind int)
func readlink(name string) (target string, msg string, kind int)
func chmod(name string, mode uint32) (msg string, kind int)
func fchmod(fd int, mode uint32) (msg string, kind int)

// Rename moves oldpath to newpath, replacing a file at newpath.
func Rename(oldpath, newpath string) error {
	if fi, err := Lstat(newpath); err == nil && fi.IsDir() {
		// rename(2) would replace an empty folder; Go refuses it, naming a
		// fault of oldpath first.
		if _, err := Lstat(oldpath); err != nil {
			if pe, ok := err.(*PathError); ok {
				err = pe.Err
			}
			return &LinkError{"rename", oldpath, newpath, err}
		}
		return &LinkError{"rename", oldpath, newpath, &errno{"file exists", 2}}
	}
	if msg, kind := rename(oldpath, newpath); msg != "" {
		return &LinkError{"rename", oldpath, newpath, &errno{msg, kind}}
	}
	return nil
}

// Symlink makes newname a symbolic link to oldname.
func Symlink(oldname, newname string) error {
	if msg, kind := symlink(oldname, newname); msg != "" {
		return &LinkError{"symlink", oldname, newname, &errno{msg, kind}}
	}
	return nil
}

// Readlink returns the destination of the symbolic link name.
func Readlink(name string) (string, error) {
	target, msg, kind := readlink(name)
	if msg != "" {
		return "", &PathError{"readlink", name, &errno{msg, kind}}
	}
	return target, nil
}

func syscallMode(mode FileMode) uint32 {
	return uint32(mode.Perm() | mode&(ModeSetuid|ModeSetgid|ModeSticky))
}

// Chmod changes the mode of the file name (following a link).
func Chmod(name string, mode FileMode) error {
	if msg, kind := chmod(name, syscallMode(mode)); msg != "" {
		return &PathError{"chmod", name, &errno{msg, kind}}
	}
	return nil
}

// Chmod changes the mode of the file.
func (f *File) Chmod(mode FileMode) error {
	if err := f.check("chmod"); err != nil {
		return err
	}
	if msg, kind := fchmod(f.fd, syscallMode(mode)); msg != "" {
		return &PathError{"chmod", f.name, &errno{msg, kind}}
	}
	return nil
}

// RemoveAll removes path and everything it holds. It removes what it can
// and returns the first error it meets; nil when path does not exist.
func RemoveAll(path string) error {
	if path == "" {
		return nil
	}
	if path == "." || len(path) >= 2 && path[len(path)-2:] == "/." {
		return &PathError{"RemoveAll", path, &errno{"invalid argument", 0}}
	}
	err := Remove(path)
	if err == nil || IsNotExist(err) {
		return nil
	}
	fi, serr := Lstat(path)
	if serr != nil {
		if IsNotExist(serr) {
			return nil
		}
		return serr
	}
	if !fi.IsDir() {
		return err
	}
	names, msg, kind := readDirNames(path)
	if msg != "" {
		return &PathError{"open", path, &errno{msg, kind}}
	}
	var first error
	for _, n := range names {
		if err := RemoveAll(path + "/" + n); err != nil && first == nil {
			first = err
		}
	}
	if err := Remove(path); err != nil && !IsNotExist(err) && first == nil {
		first = err
	}
	return first
}

func IsNotExist(err error) bool   { return underlyingIs(err, ErrNotExist) }
func IsExist(err error) bool      { return underlyingIs(err, ErrExist) }
func IsPermission(err error) bool { return underlyingIs(err, ErrPermission) }

// IsTimeout reports whether err (or the error a PathError, LinkError or
// SyscallError wraps) is a timeout.
func IsTimeout(err error) bool {
	switch pe := err.(type) {
	case *PathError:
		err = pe.Err
	case *SyscallError:
		err = pe.Err
	case *LinkError:
		err = pe.Err
	}
	t, ok := err.(interface{ Timeout() bool })
	return ok && t.Timeout()
}

func underlyingIs(err, target error) bool {
	switch pe := err.(type) {
	case *PathError:
		err = pe.Err
	case *SyscallError:
		err = pe.Err
	case *LinkError:
		err = pe.Err
	}
	if err == target {
		return true
	}
	e, ok := err.(*errno)
	return ok && e.Is(target)
}
