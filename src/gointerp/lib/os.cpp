// Package os: the standard files write to the program's output sink
// (`Program::output`), or to its print sink when it has none.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/bytes.h"
#include "core/error.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

constexpr std::string_view kOsSource = R"(package os

import (
	"errors"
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
)";

void Write(Task* t, Slot* args, Slot* res, const void*) {
  int64_t fd = args[0].i;
  if (fd != 1 && fd != 2) return;
  if (t->prog.output) {
    t->prog.output(static_cast<int>(fd), Str(args + 1));
  } else if (t->prog.print) {
    t->prog.print(Str(args + 1));
  }
  res[0].u = 1;
}

// Exit ends the program at once: deferred calls do not run; the host
// reads the status from Program::exitCode.
void Exit(Task* t, Slot* args, Slot*, const void*) {
  int code = static_cast<int>(args[0].i);
  t->prog.exitCode = code;
  (void)t->Fatal("exit status " + std::to_string(code));
}

void SetErrno(Task* t, Slot* res, int e);

// A path holding a NUL byte names no file (the system would read it only
// up to that byte): true, with errno EINVAL, as Go's system calls refuse it.
bool BadPath(const std::string& path) {
  if (path.find('\0') == std::string::npos) return false;
  errno = EINVAL;
  return true;
}

// The flags of OpenFile, the host's own values (as Go's are).
std::string FlagDecls() {
  std::string s = "\nconst (\n";
  for (auto [name, v] : {std::pair{"O_RDONLY", O_RDONLY},
                         {"O_WRONLY", O_WRONLY},
                         {"O_RDWR", O_RDWR},
                         {"O_APPEND", O_APPEND},
                         {"O_CREATE", O_CREAT},
                         {"O_EXCL", O_EXCL},
                         {"O_SYNC", O_SYNC},
                         {"O_TRUNC", O_TRUNC}})
    s += std::string("\t") + name + " int = " + std::to_string(v) + "\n";
  s += ")\n";
  return s;
}

void Args(Task* t, Slot*, Slot* res, const void*) { SetStrs(t, res, t->prog.args); }

void Getenv(Task* t, Slot* args, Slot* res, const void*) {
  std::string key(Str(args));
  const char* v = std::getenv(key.c_str());
  SetStr(t, res, v != nullptr ? v : "");
  res[3].u = v != nullptr;
}

// The owner of an open descriptor, kept by a File's handle: closes it when
// the handle's last reference goes, unless Close took it first.
struct FdOwner {
  mutable std::atomic<int> fd;
  explicit FdOwner(int f) : fd(f) {}
  FdOwner(const FdOwner&) = delete;
  FdOwner& operator=(const FdOwner&) = delete;
  ~FdOwner() {
    if (int f = fd.exchange(-1); f >= 0) ::close(f);
  }
};

// openFile(name string, flag int, perm uint32) (fd int, h []byte, msg string, kind int)
void OpenFileNative(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  int flag = static_cast<int>(args[3].i);
  auto perm = static_cast<mode_t>(args[4].u & 0777);
  int fd, err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    do {
      fd = BadPath(name) ? -1 : ::open(name.c_str(), flag | O_CLOEXEC, perm);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) err = errno;
  }
  if (fd < 0) {
    SetErrno(t, res + 5, err);
    return;
  }
  res[0].i = fd;
  core::Bytes b = core::Bytes::View(std::make_shared<FdOwner>(fd), nullptr, 0);
  res[1].p = nullptr;
  res[2].u = 0;
  res[3].u = 0;
  res[4].p = t->heap.Adopt(b);
}

// fileRead(fd int, b []byte, off int64) (n int, msg string, kind int): at
// the file's offset when off < 0. Read into a buffer of its own while the
// program lock is free (other goroutines may change the slice), copied in
// after.
void FileRead(Task* t, Slot* args, Slot* res, const void*) {
  int fd = static_cast<int>(args[0].i);
  size_t len = static_cast<size_t>(args[2].u);
  int64_t off = args[5].i;
  std::string buf(std::min<size_t>(len, size_t{1} << 20), '\0');
  ssize_t n;
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    do {
      n = off < 0 ? ::read(fd, buf.data(), buf.size()) : ::pread(fd, buf.data(), buf.size(), off);
    } while (n < 0 && errno == EINTR);
    if (n < 0) err = errno;
  }
  if (n < 0) {
    SetErrno(t, res + 1, err);
    return;
  }
  std::memcpy(args[0 + 1].p, buf.data(), static_cast<size_t>(n));
  res[0].i = n;
}

// fileWrite(fd int, b []byte, off int64) (n int, msg string, kind int)
void FileWrite(Task* t, Slot* args, Slot* res, const void*) {
  int fd = static_cast<int>(args[0].i);
  std::string data(ByteSlice(args + 1));
  int64_t off = args[5].i;
  size_t done = 0;
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    while (done < data.size()) {
      ssize_t n = off < 0 ? ::write(fd, data.data() + done, data.size() - done)
                          : ::pwrite(fd, data.data() + done, data.size() - done, off + static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        err = errno;
        break;
      }
      done += static_cast<size_t>(n);
    }
  }
  res[0].i = static_cast<int64_t>(done);
  if (err != 0) SetErrno(t, res + 1, err);
}

// fileSeek(fd int, offset int64, whence int) (ret int64, msg string, kind int)
void FileSeek(Task* t, Slot* args, Slot* res, const void*) {
  off_t r = ::lseek(static_cast<int>(args[0].i), static_cast<off_t>(args[1].i), static_cast<int>(args[2].i));
  if (r < 0) {
    SetErrno(t, res + 1, errno);
    return;
  }
  res[0].i = r;
}

// fileClose(h []byte) (msg string, kind int): the descriptor is taken from
// its owner, which then closes nothing.
void FileClose(Task* t, Slot* args, Slot* res, const void*) {
  auto* o = static_cast<runtime::Object*>(args[3].p);
  if (o == nullptr || o->okind != runtime::ObjKind::Adopted) return;
  auto* owner = static_cast<const FdOwner*>(reinterpret_cast<const core::Bytes*>(o->slots())->owner().get());
  int fd = owner->fd.exchange(-1);
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) SetErrno(t, res, errno);
}

// fileSync (fd int) and fileTruncate (fd int, size int64): (msg string, kind int)
void FileSync(Task* t, Slot* args, Slot* res, const void*) {
  int r, err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    r = ::fsync(static_cast<int>(args[0].i));
    if (r != 0) err = errno;
  }
  if (r != 0) SetErrno(t, res, err);
}
void FileTruncate(Task* t, Slot* args, Slot* res, const void*) {
  if (::ftruncate(static_cast<int>(args[0].i), static_cast<off_t>(args[1].i)) != 0) SetErrno(t, res, errno);
}

// The random part of a temporary file's name.
void TempSuffix(Task* t, Slot*, Slot* res, const void*) {
  static std::atomic<uint64_t> seq{0};
  uint64_t x = static_cast<uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ULL ^
               static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (seq.fetch_add(1) * 0xBF58476D1CE4E5B9ULL);
  x ^= x >> 31;
  SetStr(t, res, std::to_string(static_cast<uint32_t>(x)));
}

void Getpid(Task*, Slot*, Slot* res, const void*) { res[0].i = ::getpid(); }
void Getuid(Task*, Slot*, Slot* res, const void*) { res[0].i = ::getuid(); }
void Getgid(Task*, Slot*, Slot* res, const void*) { res[0].i = ::getgid(); }

// Which of os's errors (ErrNotExist 1, ErrExist 2, ErrPermission 3) an
// errno stands for.
int ErrnoKind(int e) {
  switch (e) {
    case ENOENT:
      return 1;
    case EEXIST:
    case ENOTEMPTY:
      return 2;
    case EACCES:
    case EPERM:
      return 3;
    default:
      return 0;
  }
}

// Sets the (msg string, kind int) pair at res for errno e.
void SetErrno(Task* t, Slot* res, int e) {
  SetStr(t, res, core::ErrnoText(e));
  res[3].i = ErrnoKind(e);
}

void Hostname(Task* t, Slot*, Slot* res, const void*) {
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) {
    SetErrno(t, res + 3, errno);
    return;
  }
  SetStr(t, res, buf);
}

void Getwd(Task* t, Slot*, Slot* res, const void*) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::current_path(ec);
  if (ec) {
    SetErrno(t, res + 3, ec.value());
    return;
  }
  SetStr(t, res, p.string());
}

// readFile(name string) (data []byte, op string, msg string, kind int).
// The file is read without the program lock: a slow disk or a FIFO stalls
// only the calling goroutine.
void ReadFile(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  std::string data;
  int err = 0;
  const char* op = nullptr;
  {
    runtime::Sched::Blocking unlocked(t);
    int fd = BadPath(name) ? -1 : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      err = errno, op = "open";
    } else {
      char buf[65536];
      for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          err = errno, op = "read";
          break;
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
      }
      ::close(fd);
    }
  }
  if (op != nullptr) {
    SetStr(t, res + 4, op);
    SetErrno(t, res + 7, err);
    return;
  }
  SetBytes(t, res, data);
}

// writeFile(name string, data []byte, perm uint32) (op string, msg string, kind int)
void WriteFile(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  // A copy: other goroutines may change the slice while the lock is free.
  std::string data(ByteSlice(args + 3));
  auto perm = static_cast<mode_t>(args[7].u & 0777);
  int err = 0;
  const char* op = nullptr;
  {
    runtime::Sched::Blocking unlocked(t);
    int fd = BadPath(name) ? -1 : ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, perm);
    if (fd < 0) {
      err = errno, op = "open";
    } else {
      size_t off = 0;
      while (off < data.size()) {
        ssize_t n = ::write(fd, data.data() + off, data.size() - off);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          err = errno, op = "write";
          break;
        }
        off += static_cast<size_t>(n);
      }
      if (::close(fd) != 0 && op == nullptr) err = errno, op = "close";
    }
  }
  if (op != nullptr) {
    SetStr(t, res, op);
    SetErrno(t, res + 3, err);
  }
}

// remove(name string) (msg string, kind int): a file or an empty folder.
void Remove(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (BadPath(name)) {
      err = EINVAL;
    } else if (::unlink(name.c_str()) != 0) {
      err = errno;
      // Then as a folder; rmdir's error is the real one unless it says
      // the name is not a folder.
      if (::rmdir(name.c_str()) == 0) {
        err = 0;
      } else if (errno != ENOTDIR) {
        err = errno;
      }
    }
  }
  if (err != 0) SetErrno(t, res, err);
}

// Go's mode bits from a stat mode.
uint32_t GoMode(mode_t m) {
  uint32_t mode = m & 0777;
  switch (m & S_IFMT) {
    case S_IFBLK:
      mode |= 1u << 26;  // ModeDevice
      break;
    case S_IFCHR:
      mode |= (1u << 26) | (1u << 21);  // ModeDevice | ModeCharDevice
      break;
    case S_IFDIR:
      mode |= 1u << 31;  // ModeDir
      break;
    case S_IFIFO:
      mode |= 1u << 25;  // ModeNamedPipe
      break;
    case S_IFLNK:
      mode |= 1u << 27;  // ModeSymlink
      break;
    case S_IFSOCK:
      mode |= 1u << 24;  // ModeSocket
      break;
    default:
      break;
  }
  if (m & S_ISGID) mode |= 1u << 22;  // ModeSetgid
  if (m & S_ISUID) mode |= 1u << 23;  // ModeSetuid
  if (m & S_ISVTX) mode |= 1u << 20;  // ModeSticky
  return mode;
}

// statNative(name string, fd int, follow bool) (size int64, mode uint32,
// sec, nsec int64, dev, ino uint64, msg string, kind int)
void StatNative(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  const int64_t fd = args[3].i;
  const bool follow = args[4].u != 0;
  struct stat st {};
  int rc, err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (fd >= 0) {
      rc = ::fstat(static_cast<int>(fd), &st);
    } else {
      rc = BadPath(name) ? -1 : follow ? ::stat(name.c_str(), &st) : ::lstat(name.c_str(), &st);
    }
    if (rc != 0) err = errno;
  }
  if (err != 0) {
    SetErrno(t, res + 6, err);
    return;
  }
  res[0].i = st.st_size;
  res[1].u = GoMode(st.st_mode);
#ifdef __APPLE__
  res[2].i = st.st_mtimespec.tv_sec;
  res[3].i = st.st_mtimespec.tv_nsec;
#else
  res[2].i = st.st_mtim.tv_sec;
  res[3].i = st.st_mtim.tv_nsec;
#endif
  res[4].u = static_cast<uint64_t>(st.st_dev);
  res[5].u = static_cast<uint64_t>(st.st_ino);
}

void Getpagesize(Task*, Slot*, Slot* r, const void*) { r[0].i = ::sysconf(_SC_PAGESIZE); }

// mkdir(name string, perm uint32) (msg string, kind int)
// The mode bits of a Go FileMode's permissions and setuid (bit 23), setgid
// (22) and sticky (20) bits.
mode_t SysMode(uint32_t perm) {
  mode_t m = perm & 0777;
  if (perm & (1u << 23)) m |= S_ISUID;
  if (perm & (1u << 22)) m |= S_ISGID;
  if (perm & (1u << 20)) m |= S_ISVTX;
  return m;
}

// rename, symlink: (a, b string) (msg string, kind int).
template <int (*Call)(const char*, const char*)>
void TwoPaths(Task* t, Slot* args, Slot* res, const void*) {
  std::string a(Str(args)), b(Str(args + 3));
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (BadPath(a) || BadPath(b) || Call(a.c_str(), b.c_str()) != 0) err = errno;
  }
  if (err != 0) SetErrno(t, res, err);
}

// readlink(name string) (target string, msg string, kind int).
void Readlink(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  std::string target;
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (BadPath(name)) {
      err = EINVAL;
    } else {
      std::vector<char> buf(256);
      for (;;) {
        const ssize_t n = ::readlink(name.c_str(), buf.data(), buf.size());
        if (n < 0) {
          err = errno;
          break;
        }
        if (static_cast<size_t>(n) < buf.size()) {
          target.assign(buf.data(), static_cast<size_t>(n));
          break;
        }
        buf.resize(buf.size() * 2);  // the link may be longer than the buffer
      }
    }
  }
  if (err != 0) {
    SetErrno(t, res + 3, err);
    return;
  }
  SetStr(t, res, target);
}

void Chmod(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  const mode_t m = SysMode(static_cast<uint32_t>(args[3].u));
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (BadPath(name) || ::chmod(name.c_str(), m) != 0) err = errno;
  }
  if (err != 0) SetErrno(t, res, err);
}

void Fchmod(Task* t, Slot* args, Slot* res, const void*) {
  if (::fchmod(static_cast<int>(args[0].i), SysMode(static_cast<uint32_t>(args[1].u))) != 0) SetErrno(t, res, errno);
}

void Mkdir(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  const uint32_t perm = static_cast<uint32_t>(args[3].u);
  mode_t m = perm & 0777;
  if (perm & (1u << 23)) m |= S_ISUID;
  if (perm & (1u << 22)) m |= S_ISGID;
  if (perm & (1u << 20)) m |= S_ISVTX;
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (BadPath(name) || ::mkdir(name.c_str(), m) != 0) err = errno;
  }
  if (err != 0) SetErrno(t, res, err);
}

// readDirNames(name string) (names []string, msg string, kind int)
void ReadDirNames(Task* t, Slot* args, Slot* res, const void*) {
  std::string name(Str(args));
  std::vector<std::string> names;
  int err = 0;
  {
    runtime::Sched::Blocking unlocked(t);
    if (DIR* d = BadPath(name) ? nullptr : ::opendir(name.c_str())) {
      errno = 0;
      while (const dirent* e = ::readdir(d)) {
        std::string_view n(e->d_name);
        if (n != "." && n != "..") names.emplace_back(n);
      }
      err = errno;
      ::closedir(d);
    } else {
      err = errno;
    }
  }
  if (err != 0) {
    SetErrno(t, res + 4, err);
    return;
  }
  SetStrs(t, res, names);
}

}  // namespace

void SetOsErrno(Task* t, Slot* res, int e) { SetErrno(t, res, e); }
void OsExit(Task* t, Slot* args, Slot* res, const void* data) { Exit(t, args, res, data); }

native::Package OsPackage() {
  native::Package p{"os",
                    std::string(kOsSource) + FlagDecls() + OsProcessSource(),
                    {{"write", Write, 4, 1},
                     {"Exit", Exit, 1, 0},
                     {"getenv", Getenv, 3, 4},
                     {"args", Args, 0, 4},
                     {"openFile", OpenFileNative, 5, 9},
                     {"fileRead", FileRead, 6, 5},
                     {"fileWrite", FileWrite, 6, 5},
                     {"fileSeek", FileSeek, 3, 5},
                     {"fileClose", FileClose, 4, 4},
                     {"fileSync", FileSync, 1, 4},
                     {"fileTruncate", FileTruncate, 2, 4},
                     {"tempSuffix", TempSuffix, 0, 3},
                     {"Getpid", Getpid, 0, 1},
                     {"Getuid", Getuid, 0, 1},
                     {"Getgid", Getgid, 0, 1},
                     {"hostname", Hostname, 0, 7},
                     {"getwd", Getwd, 0, 7},
                     {"readFile", ReadFile, 3, 11},
                     {"writeFile", WriteFile, 8, 7},
                     {"remove", Remove, 3, 4},
                     {"statNative", StatNative, 5, 10},
                     {"Getpagesize", Getpagesize, 0, 1},
                     {"mkdir", Mkdir, 4, 4},
                     {"rename", TwoPaths<::rename>, 6, 4},
                     {"symlink", TwoPaths<::symlink>, 6, 4},
                     {"readlink", Readlink, 3, 7},
                     {"chmod", Chmod, 4, 4},
                     {"fchmod", Fchmod, 2, 4},
                     {"readDirNames", ReadDirNames, 3, 8}}};
  for (native::Fn& f : OsProcessFns()) p.fns.push_back(std::move(f));
  return p;
}

}  // namespace gointerp::lib
