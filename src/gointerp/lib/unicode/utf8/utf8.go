package utf8

const (
	RuneError = '\uFFFD'
	RuneSelf  = 0x80
	MaxRune   = '\U0010FFFF'
	UTFMax    = 4
)

func DecodeRuneInString(s string) (r rune, size int)
func DecodeLastRuneInString(s string) (r rune, size int)
func RuneCountInString(s string) (n int)
func ValidString(s string) bool

func DecodeRune(p []byte) (r rune, size int)         { return DecodeRuneInString(string(p)) }
func DecodeLastRune(p []byte) (r rune, size int)     { return DecodeLastRuneInString(string(p)) }
func RuneCount(p []byte) int                         { return RuneCountInString(string(p)) }
func Valid(p []byte) bool                            { return ValidString(string(p)) }
func FullRune(p []byte) bool                         { return FullRuneInString(string(p)) }
func RuneStart(b byte) bool                          { return b&0xC0 != 0x80 }

func ValidRune(r rune) bool {
	return 0 <= r && r < 0xD800 || 0xDFFF < r && r <= MaxRune
}

func RuneLen(r rune) int {
	switch {
	case r < 0:
		return -1
	case r < 0x80:
		return 1
	case r < 0x800:
		return 2
	case 0xD800 <= r && r <= 0xDFFF:
		return -1
	case r < 0x10000:
		return 3
	case r <= MaxRune:
		return 4
	}
	return -1
}

func AppendRune(p []byte, r rune) []byte {
	return append(p, string(r)...)
}

func EncodeRune(p []byte, r rune) int {
	if !ValidRune(r) {
		r = RuneError
	}
	return copy(p, string(r))
}

func FullRuneInString(s string) bool {
	if len(s) == 0 {
		return false
	}
	r, size := DecodeRuneInString(s)
	if r != RuneError || size != 1 {
		return true
	}
	// A valid start of a longer sequence cut short is not full.
	c := s[0]
	need := 0
	switch {
	case c >= 0xF0 && c < 0xF5:
		need = 4
	case c >= 0xE0:
		need = 3
	case c >= 0xC2:
		need = 2
	default:
		return true
	}
	if need > len(s) && c < 0xF5 {
		for i := 1; i < len(s); i++ {
			if s[i]&0xC0 != 0x80 {
				return true
			}
		}
		return false
	}
	return true
}
