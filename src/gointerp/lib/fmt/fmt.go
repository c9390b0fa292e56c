package fmt

import (
	"errors"
	"io"
	"os"
)

type Stringer interface {
	String() string
}

type GoStringer interface {
	GoString() string
}

type State interface {
	Write(b []byte) (n int, err error)
	Width() (wid int, ok bool)
	Precision() (prec int, ok bool)
	Flag(c int) bool
}

type Formatter interface {
	Format(f State, verb rune)
}

// pp is the State a Format method is given: a handle on the printer that
// called it, good for that call only.
type pp uintptr

func (p pp) Write(b []byte) (ret int, err error)
func (p pp) WriteString(s string) (ret int, err error)
func (p pp) Width() (wid int, ok bool)
func (p pp) Precision() (prec int, ok bool)
func (p pp) Flag(b int) bool

// The printers take the State's type from their last operand.
func sprint(a []any, s State) string
func sprintln(a []any, s State) string
func sprintf(format string, a []any, s State) string

func Sprint(a ...any) string {
	return sprint(a, pp(0))
}

func Sprintln(a ...any) string {
	return sprintln(a, pp(0))
}

func Sprintf(format string, a ...any) string {
	return sprintf(format, a, pp(0))
}

func Print(a ...any) (n int, err error) {
	return os.Stdout.WriteString(sprint(a, pp(0)))
}

func Println(a ...any) (n int, err error) {
	return os.Stdout.WriteString(sprintln(a, pp(0)))
}

func Printf(format string, a ...any) (n int, err error) {
	return os.Stdout.WriteString(sprintf(format, a, pp(0)))
}

func Fprint(w io.Writer, a ...any) (n int, err error) {
	return w.Write([]byte(sprint(a, pp(0))))
}

func Fprintln(w io.Writer, a ...any) (n int, err error) {
	return w.Write([]byte(sprintln(a, pp(0))))
}

func Fprintf(w io.Writer, format string, a ...any) (n int, err error) {
	return w.Write([]byte(sprintf(format, a, pp(0))))
}

func Append(b []byte, a ...any) []byte {
	return append(b, sprint(a, pp(0))...)
}

func Appendf(b []byte, format string, a ...any) []byte {
	return append(b, sprintf(format, a, pp(0))...)
}

func Appendln(b []byte, a ...any) []byte {
	return append(b, sprintln(a, pp(0))...)
}

type wrapError struct {
	msg string
	err error
}

func (e *wrapError) Error() string {
	return e.msg
}

func (e *wrapError) Unwrap() error {
	return e.err
}

// errorf formats as Sprintf and gives the operand of a valid %w.
func errorf(format string, a []any, s State) (string, error)

func Errorf(format string, a ...any) error {
	s, wrapped := errorf(format, a, pp(0))
	if wrapped == nil {
		return errors.New(s)
	}
	return &wrapError{s, wrapped}
}


// ScanState is what a Scanner's Scan method reads its input through.
type ScanState interface {
	ReadRune() (r rune, size int, err error)
	UnreadRune() error
	SkipSpace()
	Token(skipSpace bool, f func(rune) bool) (token []byte, err error)
	Width() (wid int, ok bool)
	Read(buf []byte) (n int, err error)
}

// Scanner is a value that scans its own representation.
type Scanner interface {
	Scan(state ScanState, verb rune) error
}

// The natives report an error as a code: 0 none, 1 io.EOF,
// 2 io.ErrUnexpectedEOF, 3 a new error with the text, 4 the error given.
func scanErr(code int, text string, err error) error {
	switch code {
	case 0:
		return nil
	case 1:
		return io.EOF
	case 2:
		return io.ErrUnexpectedEOF
	case 3:
		return errors.New(text)
	}
	return err
}

// scanFailure carries a ScanState's failure out of the Scanner that met it
// to the scan that called the Scanner.
type scanFailure struct{ err error }

// scanState is the ScanState of the scan under way: a handle that is void
// once the Scan method it was given to returns.
type scanState uintptr

func (s scanState) readRune() (r rune, size int, code int, text string, err error)
func (s scanState) unreadRune()
func (s scanState) skipSpace() (code int, text string, err error)
func (s scanState) Width() (wid int, ok bool)

func (s scanState) ReadRune() (r rune, size int, err error) {
	r, size, code, text, e := s.readRune()
	return r, size, scanErr(code, text, e)
}

func (s scanState) UnreadRune() error {
	s.unreadRune()
	return nil
}

func (s scanState) SkipSpace() {
	if code, text, e := s.skipSpace(); code != 0 {
		panic(scanFailure{scanErr(code, text, e)})
	}
}

func (s scanState) Token(skipSpace bool, f func(rune) bool) (token []byte, err error) {
	if skipSpace {
		if code, text, e := s.skipSpace(); code != 0 {
			return nil, scanErr(code, text, e)
		}
	}
	for {
		r, _, code, text, e := s.readRune()
		if code == 1 {
			break
		}
		if code != 0 {
			return nil, scanErr(code, text, e)
		}
		var ok bool
		if f == nil {
			ok = r != '\n' && !isScanSpace(r)
		} else {
			ok = f(r)
		}
		if !ok {
			s.unreadRune()
			break
		}
		token = append(token, string(r)...)
	}
	return token, nil
}

func (s scanState) Read(buf []byte) (n int, err error) {
	return 0, errors.New("ScanState's Read should not be called. Use ReadRune")
}

func isScanSpace(r rune) bool

// doScan: mode 1 reads str instead of r, 2 stops at a newline (ln), 4 reads
// by format. The ScanState operand gives the handle's type.
func doScan(r io.Reader, str string, mode int, format string, a []any, s ScanState, eof error) (n int, code int, text string, err error)

func scanWith(r io.Reader, str string, mode int, format string, a []any) (int, error) {
	n, code, text, err := doScan(r, str, mode, format, a, scanState(0), io.EOF)
	return n, scanErr(code, text, err)
}

func Fscan(r io.Reader, a ...any) (n int, err error) { return scanWith(r, "", 0, "", a) }

func Fscanln(r io.Reader, a ...any) (n int, err error) { return scanWith(r, "", 2, "", a) }

func Fscanf(r io.Reader, format string, a ...any) (n int, err error) {
	return scanWith(r, "", 4, format, a)
}

func Sscan(str string, a ...any) (n int, err error) { return scanWith(nil, str, 1, "", a) }

func Sscanln(str string, a ...any) (n int, err error) { return scanWith(nil, str, 3, "", a) }

func Sscanf(str string, format string, a ...any) (n int, err error) {
	return scanWith(nil, str, 5, format, a)
}

func Scan(a ...any) (n int, err error) { return scanWith(os.Stdin, "", 0, "", a) }

func Scanln(a ...any) (n int, err error) { return scanWith(os.Stdin, "", 2, "", a) }

func Scanf(format string, a ...any) (n int, err error) { return scanWith(os.Stdin, "", 4, format, a) }
