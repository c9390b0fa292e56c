// Command tgformatsgolden prints the expected results of the timestamp
// finder's 31 built-in formats, computed with Go's own regexp and time
// packages, for the C++ tests of package timegrinder.
//
// Each format is searched the way its processor searches: the leftmost match
// of its expression (RE2 syntax), the exclusion expression on the text right
// after it, a parse with time.ParseInLocation and the format's layout (the
// numeric formats computed with time.Unix and friends), and a year taken from
// a fixed current time for texts without one. No window is applied, so the
// results depend only on the input, the location and that fixed time.
//
// Output: lines starting with '#' are comments; the line "now<TAB>SECONDS"
// gives the fixed current time (Unix seconds, UTC); every other line is one
// case, tab-separated:
//
//	format  location  input  hit  offset  unix  nanos  zoneoffset  rfc3339nano  tostring
//
// The input is escaped: \\ \t \n \r, and \xNN for other control bytes and
// every byte from 0x80 up. On a miss the columns after offset (-1) are empty.
// tostring is the processor's own text form of the time: the layout for layout
// formats; "02/01/2006 15:04:05" with a comma and three-digit milliseconds for
// UK; for UnixMilli the seconds, a period and nine-digit nanoseconds; decimal
// integers for the other numeric formats.
//
//	go run . > ../../tests/timegrinder/testdata/formats.tsv
package main

import (
	"bufio"
	"fmt"
	"os"
	"regexp"
	"runtime"
	"strconv"
	"strings"
	"time"
)

type kind int

const (
	kLayout kind = iota
	kSyslog
	kUK
	kUnixMilli
	kSeconds
	kMs
	kNano
	kLDAP
)

type format struct {
	name   string
	kind   kind
	min    int
	re     string
	ex     string
	layout string
}

// The built-in formats, in the finder's order.
var formats = []format{
	{"AnsiC", kLayout, 20, `[JFMASOND][anebriyunlgpctov]+\s+\d{1,2}\s+\d\d:\d\d:\d\d\s+\d{4}`, "", "Jan _2 15:04:05 2006"},
	{"Unix", kLayout, 22, `[JFMASOND][anebriyunlgpctov]+\s+\d{1,2}\s+\d\d:\d\d:\d\d\s+[A-Z]{3}\s+\d{4}`, "", "Jan _2 15:04:05 MST 2006"},
	{"Ruby", kLayout, 17, `[JFMASOND][anebriyunlgpctov]+\s+\d{1,2}\s+\d\d:\d\d:\d\d\s+[\-|\+]\d{4}\s+\d{4}`, "", "Jan _2 15:04:05 -0700 2006"},
	{"RFC822", kLayout, 17, `\d{2}\s[JFMASOND][anebriyunlgpctov]+\s+\d{2}\s\d\d:\d\d\s[A-Z]{3}`, "", "02 Jan 06 15:04 MST"},
	{"RFC822Z", kLayout, 16, `\d{2}\s[JFMASOND][anebriyunlgpctov]+\s+\d{2}\s\d\d:\d\d\s[\-|\+]\d{4}`, "", "02 Jan 06 15:04 -0700"},
	{"RFC850", kLayout, 21, `\d{2}\-[JFMASOND][anebriyunlgpctov]+\-\d{2}\s\d\d:\d\d:\d\d\s[A-Z]{3}`, "", "02-Jan-06 15:04:05 MST"},
	{"RFC1123", kLayout, 22, `\d{2} [JFMASOND][anebriyunlgpctov]+ \d{4}\s\d\d:\d\d:\d\d\s[A-Z]{3}`, "", "02 Jan 2006 15:04:05 MST"},
	{"RFC1123Z", kLayout, 20, `\d{2} [JFMASOND][anebriyunlgpctov]+ \d{4}\s\d\d:\d\d:\d\d\s[\-|\+]\d{4}`, "", "02 Jan 2006 15:04:05 -0700"},
	{"RFC3339", kLayout, 20, `\d{4}-\d{2}-\d{2}T\d\d:\d\d:\d\d[Z\-+]`, "", "2006-01-02T15:04:05Z07:00"},
	{"RFC3339Nano", kLayout, 22, `\d{4}-\d{2}-\d{2}T\d\d:\d\d:\d\d.\d+[Z\-+]`, "", "2006-01-02T15:04:05.999999999Z07:00"},
	{"Apache", kLayout, 20, `\d{1,2}/[JFMASOND][anebriyunlgpctov]+/\d{4}:\d\d:\d\d:\d\d\s[\-|\+]\d{4}`, "", "_2/Jan/2006:15:04:05 -0700"},
	{"ApacheNoTz", kLayout, 15, `\d{1,2}/[JFMASOND][anebriyunlgpctov]+/\d{4}:\d\d:\d\d:\d\d`, `^\s?[-+]{1}\d{4}`, "_2/Jan/2006:15:04:05"},
	{"Syslog", kSyslog, 15, `[JFMASOND][anebriyunlgpctov]+\s+\d+\s+\d\d:\d\d:\d\d`, "", "Jan _2 15:04:05"},
	{"SyslogFile", kLayout, 22, `\d{4}-\d{2}-\d{2}T\d\d:\d\d:\d+\.?\d*[-+]\d\d:\d\d`, "", "2006-01-02T15:04:05.999999999-07:00"},
	{"SyslogFileTZ", kLayout, 19, `\d{4}-\d{2}-\d{2}T\d\d:\d\d:\d+\.?\d*[-+]\d\d\d\d`, "", "2006-01-02T15:04:05.999999999-0700"},
	{"DPKG", kLayout, 19, `\d\d\d\d-\d\d-\d\d\s\d\d:\d\d:\d\d`, "", "2006-01-02 15:04:05"},
	{"NGINX", kLayout, 19, `\d{4}\/\d{2}\/\d{2}\s+\d{2}:\d{2}:\d{2}`, "", "2006/01/02 15:04:05"},
	{"UnixMilli", kUnixMilli, 10, `\A\s*(\d{9,10}\.\d+)(?:\D|$)`, "", ""},
	{"ZonelessRFC3339", kLayout, 16, `\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.*\d*`, `^((Z)|([+\-]))(\d\d:\d\d)?`, "2006-01-02T15:04:05.999999999"},
	{"SyslogVariant", kLayout, 17, `[JFMASOND][anebriyunlgpctov]+\s+\d{2}\s+\d\d\d\d\s+\d\d:\d\d:\d\d`, "", "Jan 02 2006 15:04:05"},
	{"UnpaddedDateTime", kLayout, 17, `\d\d\d\d-\d+-\d+\s+\d+:\d\d:\d\d`, "", "2006-1-2 15:04:05"},
	{"UnpaddedMilliDateTime", kLayout, 19, `\d\d\d\d-\d+-\d+\s+\d+:\d\d:\d\d\.\d{1,9}`, "", "2006-1-2 15:04:05.999999999"},
	{"UK", kUK, 20, `\d\d/\d\d/\d\d\d\d\s\d\d\:\d\d\:\d\d,\d{1,5}`, "", "02/01/2006 15:04:05,99999"},
	{"Ostrelix", kLayout, 19, `\d{1,2}\-\d{1,2}\-\d{4}\s+\d{1,2}\:\d{2}\:\d{2}(\.\d{1,6})?`, "", "1-2-2006 15:04:05.99999"},
	{"Bind", kLayout, 20, `\d{2}\-(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Sept|Oct|Nov|Dec)\-\d{4} \d{2}:\d{2}:\d{2}(\.\d{1,3})?`, "", "02-Jan-2006 15:04:05.999"},
	{"LDAP", kLDAP, 18, `\A\s*(\d{18})(?:\D|$)`, "", ""},
	{"UnixSeconds", kSeconds, 9, `\A\s*(\d{9,10})(?:\D|$)`, "", ""},
	{"UnixMs", kMs, 12, `\A\s*(\d{12,13})(?:\D|$)`, "", ""},
	{"UnixNano", kNano, 18, `\A\s*(\d{18,19})(?:\D|$)`, "", ""},
	{"DirectAdmin", kLayout, 17, `\d{4}:\d{2}:\d{2}-\d{2}:\d{2}:\d{2}`, "", "2006:01:02-15:04:05"},
	{"OstrelixTimePicker", kLayout, 21, `\d{2}/\d{2}/\d{4} \d{1,2}:\d{2}:\d{2} (AM|PM)`, "", "01/02/2006 3:04:05 PM"},
}

// The fixed current time: 2026-03-15 12:00:00 UTC.
var now = time.Date(2026, 3, 15, 12, 0, 0, 0, time.UTC)

// ldapEpoch is 1601-01-01 00:00:00 UTC in Unix seconds.
const ldapEpoch = -11644473600

func tweakYear(t time.Time) time.Time {
	if t.Year() != 0 {
		return t
	}
	y := now.Year()
	r := t.AddDate(y, 0, 0)
	if r.Sub(now) > 25*time.Hour {
		return t.AddDate(y-1, 0, 0)
	}
	return r
}

type result struct {
	t   time.Time
	ok  bool
	off int
}

var miss = result{off: -1}

func extract(f *format, rx, ex *regexp.Regexp, data []byte, loc *time.Location) result {
	switch f.kind {
	case kLayout, kSyslog, kUK:
	default:
		return extractNumeric(f, rx, data, loc)
	}
	if len(data) < f.min {
		return miss
	}
	base := 0
	for base < len(data) {
		m := rx.FindIndex(data[base:])
		if m == nil {
			return miss
		}
		start, end := base+m[0], base+m[1]
		if ex != nil && end < len(data) && ex.Match(data[end:]) {
			return miss
		}
		s := string(data[start:end])
		var t time.Time
		var err error
		if f.kind == kUK {
			if strings.Contains(s, ",") {
				t, err = time.ParseInLocation(f.layout, strings.Replace(s, ",", ".", 1), loc)
			}
			if err != nil || !strings.Contains(s, ",") {
				t, err = time.ParseInLocation(f.layout, s, loc)
			}
			if err != nil {
				return miss
			}
			return result{tweakYear(t), true, start}
		}
		t, err = time.ParseInLocation(f.layout, s, loc)
		if err != nil {
			return miss
		}
		if !t.IsZero() {
			return result{tweakYear(t), true, start}
		}
		if end == start {
			end++
		}
		base = end
	}
	return miss
}

func extractNumeric(f *format, rx *regexp.Regexp, data []byte, loc *time.Location) result {
	if len(data) < f.min {
		return miss
	}
	m := rx.FindSubmatchIndex(data)
	if m == nil {
		return miss
	}
	s := string(data[m[2]:m[3]])
	var t time.Time
	switch f.kind {
	case kUnixMilli:
		v, err := strconv.ParseFloat(s, 64)
		if err != nil {
			return miss
		}
		sec := int64(v)
		frac := v - float64(sec)
		t = time.Unix(sec, int64(frac*1e9))
	default:
		v, err := strconv.ParseInt(s, 10, 64)
		if err != nil {
			return miss
		}
		switch f.kind {
		case kSeconds:
			t = time.Unix(v, 0)
		case kMs:
			t = time.UnixMilli(v)
		case kNano:
			t = time.Unix(0, v)
		case kLDAP:
			t = time.Unix(ldapEpoch+v/10000000, 0)
		}
	}
	return result{t.In(loc), true, m[2]}
}

func toString(f *format, t time.Time) string {
	switch f.kind {
	case kUK:
		return t.Format("02/01/2006 15:04:05") + fmt.Sprintf(",%03d", t.Nanosecond()/1000000)
	case kUnixMilli:
		sec, nsec := t.Unix(), t.Nanosecond()
		if sec < 0 && nsec > 0 {
			return fmt.Sprintf("-%d.%09d", -(sec + 1), 1000000000-nsec)
		}
		return fmt.Sprintf("%d.%09d", sec, nsec)
	case kSeconds:
		return strconv.FormatInt(t.Unix(), 10)
	case kMs:
		return strconv.FormatInt(t.UnixMilli(), 10)
	case kNano:
		return strconv.FormatInt(t.UnixNano(), 10)
	case kLDAP:
		return strconv.FormatInt((t.Unix()-ldapEpoch)*10000000, 10)
	}
	return t.Format(f.layout)
}

func escape(s string) string {
	var b strings.Builder
	for i := 0; i < len(s); i++ {
		c := s[i]
		switch {
		case c == '\\':
			b.WriteString(`\\`)
		case c == '\t':
			b.WriteString(`\t`)
		case c == '\n':
			b.WriteString(`\n`)
		case c == '\r':
			b.WriteString(`\r`)
		case c < 0x20 || c >= 0x7f:
			fmt.Fprintf(&b, `\x%02x`, c)
		default:
			b.WriteByte(c)
		}
	}
	return b.String()
}

type tcase struct {
	format string
	loc    string
	input  string
}

// Per format: texts that must be found (most inside a realistic line), and
// targeted texts that must not.
var cases = []tcase{
	{"AnsiC", "UTC", "sshd[4242]: session opened at Mon Jan  2 15:04:05 2006 for user root"},
	{"AnsiC", "America/New_York", "Thu Jul  4 09:30:00 2024"},
	{"AnsiC", "UTC", "Mon Jan  2 15:04:05 06"},         // two-digit year: no match
	{"AnsiC", "UTC", "cron: Feb 30 10:00:00 2021 job"}, // matches, but day 30 does not parse

	{"Unix", "UTC", "last login: Mon Jan  2 15:04:05 MST 2006 from 10.0.0.1"},
	{"Unix", "America/Los_Angeles", "Tue Nov 11 08:15:00 PST 2025"},
	{"Unix", "America/New_York", "Fri Jul  4 12:00:00 EST 2025"}, // abbreviation known to the zone, not in effect
	{"Unix", "UTC", "Mon Jan  2 15:04:05 UTC 2006"},
	{"Unix", "UTC", "Mon Jan  2 15:04:05 Mst 2006"}, // zone must be three capitals

	{"Ruby", "UTC", "Mon Jan 02 15:04:05 -0700 2006 Started GET \"/\""},
	{"Ruby", "UTC", "Sat Mar 14 01:02:03 +0530 2026"},
	{"Ruby", "UTC", "Mon Jan 02 15:04:05 0700 2006"}, // offset without sign

	{"RFC822", "UTC", "Date: 02 Jan 06 15:04 UTC"},
	{"RFC822", "Europe/London", "posted 14 Jul 25 09:00 BST by admin"},
	{"RFC822", "UTC", "2 Jan 06 15:04 MST"}, // day needs two digits

	{"RFC822Z", "UTC", "Date: 02 Jan 06 15:04 -0700"},
	{"RFC822Z", "UTC", "02 Jan 06 15:04 +07:00"}, // colon offset

	{"RFC850", "UTC", "Expires: Monday, 02-Jan-06 15:04:05 GMT"},
	{"RFC850", "UTC", "02-Jan-2006 15:04:05 MST"}, // four-digit year

	{"RFC1123", "UTC", "Last-Modified: Mon, 02 Jan 2006 15:04:05 GMT"},
	{"RFC1123", "America/Chicago", "Wed, 15 Jan 2025 10:00:00 CST"},
	{"RFC1123", "UTC", "Mon, 02 Jan 2006 15:04 GMT"}, // no seconds

	{"RFC1123Z", "UTC", "Date: Mon, 02 Jan 2006 15:04:05 +0100"},
	{"RFC1123Z", "UTC", "Mon, 02 Jan 2006 15:04:05 GMT"}, // zone name instead of offset

	{"RFC3339", "UTC", "level=info ts=2021-01-02T03:04:05Z msg=\"started\""},
	{"RFC3339", "UTC", "2021-01-02T03:04:05+01:00"}, // match ends at the sign: no parse
	{"RFC3339", "UTC", "2021-01-02T03:04:05.123Z"},  // fraction: no match
	{"RFC3339", "UTC", "2021-13-02T03:04:05Z"},      // month out of range

	{"RFC3339Nano", "UTC", "{\"time\":\"2021-01-02T03:04:05.123456789Z\",\"level\":\"info\"}"},
	{"RFC3339Nano", "UTC", "2026-12-14T13:16:51.5Z"},
	{"RFC3339Nano", "UTC", "2021-01-02T03:04:05.123-05:00"}, // match ends at the sign: no parse
	{"RFC3339Nano", "UTC", "2021-01-02T03:04:05Z"},          // no fraction

	{"Apache", "UTC", "127.0.0.1 - frank [10/Oct/2000:13:55:36 -0700] \"GET /apache_pb.gif HTTP/1.0\" 200 2326"},
	{"Apache", "UTC", "[ 1/Feb/2026:00:00:01 +0000]"},
	{"Apache", "UTC", "[10/Oct/2000:13:55:36]"}, // no offset

	{"ApacheNoTz", "UTC", "[10/Oct/2000:13:55:36] \"GET / HTTP/1.1\" 200"},
	{"ApacheNoTz", "Europe/Berlin", "10/Oct/2000:13:55:36"},
	{"ApacheNoTz", "UTC", "10.0.0.1 - - [10/Oct/2000:13:55:36 -0700] \"GET /\""}, // excluded: offset follows
	{"ApacheNoTz", "UTC", "10/Oct/2000:13:55:36+0000"},                           // excluded without the space

	{"Syslog", "UTC", "Dec 14 13:16:51 host app[12]: connection from 10.1.2.3"},
	{"Syslog", "UTC", "Jan  2 15:04:05 host kernel: eth0 up"},
	{"Syslog", "America/New_York", "Mar 16 10:00:00 host cron[1]: run"},
	{"Syslog", "UTC", "Mar 16 12:00:00 tomorrow, within 25 hours"},
	{"Syslog", "UTC", "Dec 14 13:16 host app: no seconds"},

	{"SyslogFile", "UTC", "2021-01-02T03:04:05.123456+01:00 host app[1]: message"},
	{"SyslogFile", "UTC", "<34>1 2026-12-14T13:16:51-08:00 host app - - msg"},
	{"SyslogFile", "UTC", "2021-01-02T03:04:05Z"},     // no colon offset
	{"SyslogFile", "UTC", "2021-01-02T03:04:05+0100"}, // offset without colon

	{"SyslogFileTZ", "UTC", "2021-01-02T03:04:05.123456+0100 host app: message"},
	{"SyslogFileTZ", "UTC", "2026-12-14T13:16:51-0800"},
	{"SyslogFileTZ", "UTC", "2021-01-02T03:04:05+01:00"}, // colon offset

	{"DPKG", "UTC", "2021-01-02 03:04:05 status installed libc6:amd64 2.36-9"},
	{"DPKG", "Asia/Kolkata", "2026-12-14 13:16:51.123456-0800 localhost kernel[0]: (AppleACPIPlatform) message"},
	{"DPKG", "UTC", "2021-01-02T03:04:05"}, // "T" instead of a space

	{"NGINX", "UTC", "2021/01/02 03:04:05 [error] 1234#0: *1 open() failed"},
	{"NGINX", "UTC", "2021/1/02 03:04:05 [error]"}, // unpadded month

	{"UnixMilli", "UTC", "1600000000.123456 GET /index.html"},
	{"UnixMilli", "America/New_York", "  1600000000.5"},
	{"UnixMilli", "UTC", "x 1600000000.123"}, // not at the start
	{"UnixMilli", "UTC", "1600000000 text"},  // no fraction

	{"ZonelessRFC3339", "America/New_York", "ts=2021-01-02T03:04:05.123 msg=hello"},
	{"ZonelessRFC3339", "UTC", "2021-07-02T03:04:05"},
	{"ZonelessRFC3339", "UTC", "2021-01-02T03:04:05Z"},      // excluded: zone follows
	{"ZonelessRFC3339", "UTC", "2021-01-02T03:04:05+01:00"}, // excluded: offset follows

	{"SyslogVariant", "UTC", "Jan 02 2006 15:04:05 host sshd[22]: accepted"},
	{"SyslogVariant", "UTC", "Jan 2 2006 15:04:05 host"}, // day needs two digits

	{"UnpaddedDateTime", "UTC", "2021-1-2 3:04:05 worker started"},
	{"UnpaddedDateTime", "UTC", "21-1-2 3:04:05"}, // two-digit year

	{"UnpaddedMilliDateTime", "UTC", "2021-1-2 3:04:05.123 worker started"},
	{"UnpaddedMilliDateTime", "UTC", "2021-1-2 3:04:05 worker"}, // no fraction

	{"UK", "UTC", "02/01/2006 15:04:05,123 INFO [main] started"},
	{"UK", "Europe/London", "14/07/2025 09:00:00,5"},
	{"UK", "UTC", "02/01/2006 15:04:05.123"}, // period instead of comma

	{"Ostrelix", "UTC", "1-2-2006 15:04:05.12345 event"},
	{"Ostrelix", "UTC", "12-31-2025 23:59:59"},
	{"Ostrelix", "UTC", "1-2-06 15:04:05"}, // two-digit year

	{"Bind", "UTC", "02-Jan-2006 15:04:05.123 client @0x7f 10.0.0.1#53: query"},
	{"Bind", "UTC", "14-Dec-2026 13:16:51 general: info"},
	{"Bind", "UTC", "02-Sept-2006 15:04:05"}, // "Sept" matches but does not parse

	{"LDAP", "UTC", "132000000000000000"},
	{"LDAP", "UTC", "132000000000009999 lastLogon"},
	{"LDAP", "UTC", "13200000000000000"}, // 17 digits

	{"UnixSeconds", "UTC", "1600000000 GET /"},
	{"UnixSeconds", "UTC", "\t1600000000"},
	{"UnixSeconds", "America/New_York", "1600000000a"},
	{"UnixSeconds", "UTC", "msg 1600000000"}, // not at the start
	{"UnixSeconds", "UTC", "16000000001"},    // eleven digits
	{"UnixSeconds", "UTC", "16000000"},       // shorter than the minimum

	{"UnixMs", "UTC", "1600000000123 GET /"},
	{"UnixMs", "UTC", "16000000001234"}, // fourteen digits

	{"UnixNano", "UTC", "1600000000123456789 GET /"},
	{"UnixNano", "UTC", "9999999999999999999"}, // beyond 64 bits
	{"UnixNano", "UTC", "x1600000000123456789"},

	{"DirectAdmin", "UTC", "2021:01:02-03:04:05: 10.0.0.1 login ok"},
	{"DirectAdmin", "UTC", "2021-01-02-03:04:05"},

	{"OstrelixTimePicker", "UTC", "event at 01/02/2006 3:04:05 PM done"},
	{"OstrelixTimePicker", "UTC", "12/31/2025 12:00:00 AM"},
	{"OstrelixTimePicker", "UTC", "01/02/2006 3:04:05 pm"}, // lower-case meridiem
}

func main() {
	out := bufio.NewWriter(os.Stdout)
	defer out.Flush()
	byName := map[string]*format{}
	rxs := map[string][2]*regexp.Regexp{}
	for i := range formats {
		f := &formats[i]
		byName[f.name] = f
		var ex *regexp.Regexp
		if f.ex != "" {
			ex = regexp.MustCompile(f.ex)
		}
		rxs[f.name] = [2]*regexp.Regexp{regexp.MustCompile(f.re), ex}
	}
	fmt.Fprintf(out, "# Built-in timestamp formats as Go's regexp and time packages find them; generated by tools/tgformatsgolden with %s.\n", runtime.Version())
	fmt.Fprintf(out, "# Columns: format, location, input, hit, offset, unix, nanos, zoneoffset, rfc3339nano, tostring.\n")
	fmt.Fprintf(out, "now\t%d\n", now.Unix())
	seen := map[string][2]int{}
	for _, c := range cases {
		f, ok := byName[c.format]
		if !ok {
			fmt.Fprintf(os.Stderr, "unknown format %s\n", c.format)
			os.Exit(1)
		}
		loc, err := time.LoadLocation(c.loc)
		if err != nil {
			fmt.Fprintln(os.Stderr, err)
			os.Exit(1)
		}
		r := extract(f, rxs[f.name][0], rxs[f.name][1], []byte(c.input), loc)
		s := seen[f.name]
		if r.ok {
			s[0]++
			_, zoff := r.t.Zone()
			fmt.Fprintf(out, "%s\t%s\t%s\ttrue\t%d\t%d\t%d\t%d\t%s\t%s\n", f.name, c.loc, escape(c.input), r.off,
				r.t.Unix(), r.t.Nanosecond(), zoff, r.t.Format(time.RFC3339Nano), escape(toString(f, r.t)))
		} else {
			s[1]++
			fmt.Fprintf(out, "%s\t%s\t%s\tfalse\t-1\t\t\t\t\t\n", f.name, c.loc, escape(c.input))
		}
		seen[f.name] = s
	}
	for _, f := range formats {
		if s := seen[f.name]; s[0] == 0 || s[1] == 0 {
			fmt.Fprintf(os.Stderr, "format %s needs a hit and a miss (has %d, %d)\n", f.name, s[0], s[1])
			os.Exit(1)
		}
	}
}
