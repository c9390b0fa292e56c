// Command gotimegolden prints a table of Go's own time-layout behaviour
// (time.Parse and time.ParseInLocation, Time.Format, time.Date, AddDate,
// the calendar accessors, Add/Sub and time.LoadLocation) for the C++ date
// module's tests to compare against.
//
// Output: one row per case, tab-separated, the first field naming the kind
// of row. Every field is escaped so that any byte can travel: a backslash is
// written as \\, a tab as \t, a newline as \n, a carriage return as \r and
// every other byte below 0x20 or from 0x7f on as \xNN. Lines starting with
// '#' are comments.
//
//	P   loc layout value      ok unix nsec abbr offset kind locname | err text
//	F   loc unix nsec layout  text
//	D   loc y mon d h min s nsec          unix nsec abbr offset
//	A   loc unix nsec years months days   unix nsec abbr offset
//	C   loc unix nsec   year month day hour min sec weekday yday abbr offset dst unixnano
//	ADD unix nsec d     unix nsec
//	SUB unix1 nsec1 unix2 nsec2   d
//	L   name            ok locname | err text
//
// loc is a time-zone name given to time.LoadLocation, "Local" (time.Local,
// with TZ=America/New_York), "Fixed:NAME:OFFSET" (time.FixedZone) or, for P
// rows, "Parse" (time.Parse rather than time.ParseInLocation). kind tells
// which location the parsed time carries: "utc" (time.UTC), "local"
// (time.Local), "in" (the location passed in) or "fixed" (a zone made by
// the parser).
//
// The zones come from the system's tzdata (/usr/share/zoneinfo), so run it on
// the machine whose tzdata the tests use:
//
//	go run . > ../../tests/core/testdata/go_time_golden.tsv
package main

import (
	"bufio"
	"fmt"
	"os"
	"runtime"
	"strconv"
	"strings"
	"time"
)

var out = bufio.NewWriter(os.Stdout)

func esc(s string) string {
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

func row(fields ...string) {
	for i, f := range fields {
		if i > 0 {
			out.WriteByte('\t')
		}
		out.WriteString(esc(f))
	}
	out.WriteByte('\n')
}

func itoa(v int64) string { return strconv.FormatInt(v, 10) }

var locCache = map[string]*time.Location{}

func loc(spec string) *time.Location {
	if l, ok := locCache[spec]; ok {
		return l
	}
	var l *time.Location
	switch {
	case spec == "Local":
		l = time.Local
	case strings.HasPrefix(spec, "Fixed:"):
		parts := strings.Split(spec, ":")
		off, err := strconv.Atoi(parts[2])
		if err != nil {
			panic(spec)
		}
		l = time.FixedZone(parts[1], off)
	default:
		var err error
		l, err = time.LoadLocation(spec)
		if err != nil {
			panic(err)
		}
	}
	locCache[spec] = l
	return l
}

func zoneFields(t time.Time) []string {
	name, off := t.Zone()
	return []string{itoa(t.Unix()), itoa(int64(t.Nanosecond())), name, itoa(int64(off))}
}

// ---- Parse -----------------------------------------------------------------

var (
	allLocs = []string{"UTC", "America/New_York", "Europe/London", "Australia/Lord_Howe", "Asia/Kolkata",
		"Europe/Dublin", "Europe/Istanbul", "Fixed:MST:-25200", "Fixed::19800", "Local", "Parse"}
	fewLocs  = []string{"UTC", "America/New_York", "Parse"}
	zoneLocs = []string{"UTC", "America/New_York", "Europe/London", "Australia/Lord_Howe", "Asia/Kolkata",
		"Europe/Dublin", "Europe/Istanbul", "Fixed:MST:-25200", "Fixed::19800", "Fixed::-17762", "Local", "Parse"}
)

type parseCase struct {
	layout string
	values []string
	locs   []string
}

func parseRow(spec, layout, value string) {
	var t time.Time
	var err error
	var l *time.Location
	if spec == "Parse" {
		t, err = time.Parse(layout, value)
	} else {
		l = loc(spec)
		t, err = time.ParseInLocation(layout, value, l)
	}
	if err != nil {
		row("P", spec, layout, value, "err", err.Error())
		return
	}
	kind := "fixed"
	switch t.Location() {
	case time.UTC:
		kind = "utc"
	case time.Local:
		kind = "local"
	case l:
		kind = "in"
	}
	f := append([]string{"P", spec, layout, value, "ok"}, zoneFields(t)...)
	f = append(f, kind, t.Location().String())
	row(f...)
}

func parseCases() []parseCase {
	return []parseCase{
		// The predefined layouts.
		{time.Layout, []string{"01/02 03:04:05PM '06 -0700", "12/31 11:59:59AM '99 +0530", "1/2 3:4:5PM '06 -0700"}, fewLocs},
		{time.ANSIC, []string{"Mon Jan  2 15:04:05 2006", "Mon Jan 2 15:04:05 2006", "Thu Feb 29 00:00:00 2024",
			"mon jan 02 15:04:05 2006", "Mon Jan   2 15:04:05 2006", "Mon Jan\t2 15:04:05 2006", "Mon Jan 2 15:04:05 2006 "}, fewLocs},
		{time.UnixDate, []string{"Mon Jan  2 15:04:05 MST 2006", "Tue Jul  9 12:00:00 EDT 2024", "Tue Jan  9 12:00:00 EDT 2024",
			"Tue Jan  9 12:00:00 EST 2024", "Tue Jul  9 12:00:00 BST 2024", "Tue Jan  9 12:00:00 GMT 2024",
			"Tue Jan  9 12:00:00 IST 2024", "Tue Jul  9 12:00:00 IST 2024", "Tue Jan  9 12:00:00 UTC 2024",
			"Tue Jan  9 12:00:00 PST 2024", "Tue Jan  9 12:00:00 LMT 1800", "Tue Jan  9 12:00:00 +03 2024",
			"Tue Jan  9 12:00:00 +0530 2024", "Tue Jan  9 12:00:00 -05 2024", "Tue Jan  9 12:00:00 +11 2024",
			"Tue Jan  9 12:00:00 +1030 2024", "Tue Jan  9 12:00:00 +24 2024", "Tue Jan  9 12:00:00 GMT+3 2024",
			"Tue Jan  9 12:00:00 GMT-11 2024", "Tue Jan  9 12:00:00 GMT+23 2024", "Tue Jan  9 12:00:00 GMT+24 2024",
			"Tue Jan  9 12:00:00 GMT+0 2024", "Tue Jan  9 12:00:00 GMT+003 2024", "Tue Jan  9 12:00:00 ChST 2024",
			"Tue Jan  9 12:00:00 MeST 2024", "Tue Jan  9 12:00:00 WITA 2024", "Tue Jan  9 12:00:00 AEST 2024",
			"Tue Jan  9 12:00:00 ACWST 2024", "Tue Jan  9 12:00:00 ABCD 2024", "Tue Jan  9 12:00:00 ABCDE 2024",
			"Tue Jan  9 12:00:00 ABCDEF 2024", "Tue Jan  9 12:00:00 AB 2024", "Tue Jan  9 12:00:00 est 2024",
			"Tue Jan  9 12:00:00 UTCX 2024", "Tue Jan  9 12:00:00 Z 2024", "Tue Jan  9 12:00:00 +00 2024"}, zoneLocs},
		{time.RubyDate, []string{"Mon Jan 02 15:04:05 -0700 2006", "Tue Jul 09 12:00:00 -0400 2024", "Tue Jul 09 12:00:00 -0500 2024",
			"Tue Jul 09 12:00:00 +0000 2024", "Tue Jul 09 12:00:00 +0100 2024", "Tue Jul 09 12:00:00 +0530 2024"}, zoneLocs},
		{time.RFC822, []string{"02 Jan 06 15:04 MST", "09 Jul 24 12:00 EDT", "09 Jul 24 12:00 BST", "31 Dec 68 23:59 UTC", "01 Jan 69 00:00 UTC"}, allLocs},
		{time.RFC822Z, []string{"02 Jan 06 15:04 -0700", "09 Jul 24 12:00 -0400", "9 Jul 24 12:00 -0400"}, allLocs},
		{time.RFC850, []string{"Monday, 02-Jan-06 15:04:05 MST", "tuesday, 09-jul-24 12:00:00 EDT", "Tue, 09-Jul-24 12:00:00 EDT"}, fewLocs},
		{time.RFC1123, []string{"Mon, 02 Jan 2006 15:04:05 MST", "Tue, 09 Jul 2024 12:00:00 GMT", "Tue, 09 Jul 2024 12:00:00 EDT"}, allLocs},
		{time.RFC1123Z, []string{"Mon, 02 Jan 2006 15:04:05 -0700", "Tue, 09 Jul 2024 12:00:00 +0100"}, allLocs},
		{time.RFC3339, []string{"2006-01-02T15:04:05Z", "2006-01-02T15:04:05+07:00", "2006-01-02T15:04:05.123456789-05:00",
			"2006-01-02T15:04:05,5Z", "2024-07-01T12:00:00-04:00", "2024-07-01T12:00:00-05:00", "2024-01-01T12:00:00-05:00",
			"2024-07-01T12:00:00+01:00", "2024-07-01T12:00:00+00:00", "2024-01-01T12:00:00+00:00", "2024-07-01T12:00:00+05:30",
			"2024-07-01T12:00:00+11:00", "2024-07-01T12:00:00+10:30", "1800-01-01T00:00:00-04:56",
			"2006-01-02T15:04:05+0700", "2006-01-02T15:04:05+07:0", "2006-01-02T15:04:05x07:00", "2006-01-02T15:04:05+-1:00",
			"2006-01-02T15:04:05+99:99", "2006-01-02T15:04:05+1a:00", "2006-01-02T15:04:05z", "2006-01-02T15:04:05",
			"2006-01-02T15:04:05Zjunk", "2006-01-02 15:04:05Z", "2006-1-02T15:04:05Z", "2006-01-02T1:04:05Z",
			"2006-01-02T24:00:00Z", "2006-13-02T15:04:05Z", "2006-00-02T15:04:05Z", "2006-02-30T15:04:05Z",
			"2006-01-02T15:60:05Z", "2006-01-02T15:04:60Z", "0000-01-01T00:00:00Z", "9999-12-31T23:59:59.999999999Z",
			"2006-01-02T15:04:05.Z", "2006-01-02T15:04:05.x", "", "2006"}, fewLocs},
		{time.RFC3339Nano, []string{"2006-01-02T15:04:05.1Z", "2006-01-02T15:04:05Z", "2006-01-02T15:04:05.123456789+01:00",
			"2006-01-02T15:04:05.1234567891Z", "2006-01-02T15:04:05,25Z", "2006-01-02T15:04:05.Z"}, fewLocs},
		{time.Kitchen, []string{"3:04PM", "12:00AM", "12:00PM", "0:30PM", "11:59pm", "13:00PM", "3:04P", "3:04XM", "03:04AM"}, fewLocs},
		{time.Stamp, []string{"Jan  2 15:04:05", "Feb 29 12:00:00", "Mar 10 02:30:00", "Nov  3 01:30:00", "Dec 31 23:59:59.5"}, allLocs},
		{time.StampMilli, []string{"Jan  2 15:04:05.000", "Jan  2 15:04:05.123", "Jan  2 15:04:05.12", "Jan  2 15:04:05.1234", "Jan  2 15:04:05,123"}, fewLocs},
		{time.StampMicro, []string{"Jan  2 15:04:05.000001", "Jan  2 15:04:05.123456"}, fewLocs},
		{time.StampNano, []string{"Jan  2 15:04:05.000000001", "Jan  2 15:04:05.123456789", "Jan  2 15:04:05.12345678"}, fewLocs},

		// Month and weekday names, any case.
		{"Jan 2 2006", []string{"jan 2 2006", "JAN 2 2006", "jAn 2 2006", "Janu 2 2006", "Jun 2 2006", "Sep 30 2006", "Sept 30 2006", "Xyz 2 2006", "Ja 2 2006", "J\xc3\xa4n 2 2006", "dec 31 1999"}, fewLocs},
		{"January 2 2006", []string{"january 2 2006", "JANUARY 2 2006", "Jan 2 2006", "September 30 2006", "MaY 5 2006", "Janua 2 2006"}, fewLocs},
		{"Mon Jan 2 2006", []string{"mon Jan 2 2006", "MONDAY Jan 2 2006", "Sun Jan 2 2006", "Sat Jan 2 2006", "Xyz Jan 2 2006", "Mo Jan 2 2006"}, fewLocs},
		{"Monday Jan 2 2006", []string{"monday Jan 2 2006", "WEDNESDAY Jan 2 2006", "Mon Jan 2 2006", "Thursday Jan 2 2006"}, fewLocs},
		{"Month Jan", []string{"Month Jan", "Month jan", "month Jan"}, fewLocs},
		{"Janx 2006", []string{"Janx 2006", "Jan 2006"}, fewLocs},

		// Numbers: months, days, year days.
		{"1/2/2006", []string{"1/2/2006", "12/31/2006", "13/1/2006", "0/1/2006", "01/02/2006", "012/1/2006", "1/32/2006", "1/0/2006", "2/29/2023", "2/29/2024", "4/31/2024", "/2/2006", "a/2/2006"}, fewLocs},
		{"01/02/2006", []string{"01/02/2006", "1/02/2006", "01/2/2006", "00/02/2006", "12/31/2006", "001/02/2006"}, fewLocs},
		{"_2 Jan 2006", []string{" 2 Jan 2006", "2 Jan 2006", "12 Jan 2006", "  2 Jan 2006", "02 Jan 2006", "_2 Jan 2006"}, fewLocs},
		{"Jan _2 2006", []string{"Jan  2 2006", "Jan 2 2006", "Jan 12 2006", "Jan      2 2006", "Jan 2  2006"}, fewLocs},
		{"2006 002", []string{"2024 001", "2024 060", "2024 061", "2024 366", "2023 365", "2023 366", "2023 060", "2024 000", "2024 01", "2024 1", "2024 0100"}, fewLocs},
		{"2006 __2", []string{"2024   1", "2024  60", "2024 366", "2024 1", "2024 060", "2024    1", "2024  1a"}, fewLocs},
		{"__2 2006", []string{"  1 2024", " 45 2024", "365 2024", "1 2024", "    1 2024"}, fewLocs},
		{"2006-01 002", []string{"2024-02 032", "2024-03 032", "2024-02 060", "2024-03 061"}, fewLocs},
		{"2006-01-02 002", []string{"2024-02-01 032", "2024-02-02 032", "2024-12-31 366"}, fewLocs},
		{"002", []string{"060", "366", "367", "001"}, fewLocs},
		{"Jan 002", []string{"Feb 032", "Mar 032"}, fewLocs},

		// Years.
		{"06-01-02", []string{"69-01-02", "68-01-02", "00-01-02", "99-12-31", "-1-01-02", "+5-01-02", "7-01-02", "ab-01-02", "6a-01-02"}, fewLocs},
		{"2006-01-02", []string{"0000-01-01", "0000-02-29", "9999-12-31", "12345-01-02", "-001-01-02", "999-01-02", "12a4-01-02", "+123-01-02", "2024-02-30", "2023-02-29", "1900-02-29", "2000-02-29"}, fewLocs},
		{"_2006", []string{"_2024", "2024", "_ 2024"}, fewLocs},
		{"__2006", []string{"__2024", " 12006", "  1006"}, fewLocs},

		// Clock.
		{"15:04:05", []string{"0:0:0", "23:59:59", "24:00:00", "7:04:05", "07:4:05", "07:04:5", "123:45:00", "12:60:00", "12:00:60", "12:34:56.789", "12:34:56,789", "12:34:56.", "12:34:56.x", "12:34:56.1234567891234", "12:34:56.-5", "12:34:56 .5", "12:34:.5", "12:34:,5x", "12:34:x"}, allLocs},
		{"3:04:05 PM", []string{"12:00:00 AM", "12:00:00 PM", "1:00:00 PM", "0:00:00 PM", "11:59:59 AM", "13:00:00 PM", "12:00:00 am", "12:00:00 XM", "12:00:00 P", "3:04:05.5 PM"}, fewLocs},
		{"03:04 pm", []string{"03:04 pm", "03:04 am", "03:04 PM", "3:04 pm", "12:30 am"}, fewLocs},
		{"3PM", []string{"3PM", "12AM", "3pm"}, fewLocs},
		{"15h04m05s", []string{"15h04m05s", "15h04m05.25s", "15h4m5s"}, fewLocs},
		{"4:5", []string{"59:59", "60:00", "1:1"}, fewLocs},

		// Fractions.
		{"15:04:05.000", []string{"12:34:56.789", "12:34:56.78", "12:34:56.7891", "12:34:56,789", "12:34:56.-12", "12:34:56.+12", "12:34:56.1 2", "12:34:56", "12:34:56x789"}, fewLocs},
		{"15:04:05,000", []string{"12:34:56,789", "12:34:56.789"}, fewLocs},
		{"15:04:05.999", []string{"12:34:56.7", "12:34:56", "12:34:56.123456789", "12:34:56.1234567891", "12:34:56,5", "12:34:56.", "12:34:56.x"}, fewLocs},
		{"15:04:05,999999", []string{"12:34:56,123456", "12:34:56.5", "12:34:56"}, fewLocs},
		{"15:04:05.0000000000", []string{"12:34:56.1234567891", "12:34:56.123456789"}, fewLocs},
		{"15:04:05 .000", []string{"12:34:56.789 .123", "12:34:56 .123"}, fewLocs},
		{"15:04.000", []string{"12:34.567", "12:34.5678"}, fewLocs},
		{"2006.000", []string{"2024.5", "2024.500"}, fewLocs},
		{"05.9", []string{"07.5", "07.55", "07"}, fewLocs},

		// Numeric zones.
		{"2006-01-02 15:04:05 -0700", []string{"2024-07-01 12:00:00 -0400", "2024-07-01 12:00:00 -0500", "2024-07-01 12:00:00 +0530", "2024-07-01 12:00:00 Z", "2024-07-01 12:00:00 -04", "2024-07-01 12:00:00 +05:30", "1800-01-01 00:00:00 -0456"}, zoneLocs},
		{"2006-01-02 15:04:05 Z0700", []string{"2024-07-01 12:00:00 Z", "2024-07-01 12:00:00 +0100", "2024-07-01 12:00:00 z"}, zoneLocs},
		{"2006-01-02 15:04:05 -07", []string{"2024-07-01 12:00:00 +05", "2024-07-01 12:00:00 -04", "2024-07-01 12:00:00 +1"}, zoneLocs},
		{"2006-01-02 15:04:05 Z07", []string{"2024-07-01 12:00:00 Z", "2024-07-01 12:00:00 +01"}, zoneLocs},
		{"2006-01-02 15:04:05 -070000", []string{"2024-07-01 12:00:00 +053015", "1800-01-01 00:00:00 -045602", "2024-07-01 12:00:00 Z"}, zoneLocs},
		{"2006-01-02 15:04:05 Z070000", []string{"2024-07-01 12:00:00 Z", "2024-07-01 12:00:00 -040000"}, zoneLocs},
		{"2006-01-02 15:04:05 -07:00:00", []string{"2024-07-01 12:00:00 +05:30:15", "1800-01-01 00:00:00 -04:56:02", "2024-07-01 12:00:00 +05:30:1", "2024-07-01 12:00:00 +05-30:15"}, zoneLocs},
		{"2006-01-02 15:04:05 Z07:00:00", []string{"2024-07-01 12:00:00 Z", "2024-07-01 12:00:00 +01:00:00"}, zoneLocs},
		{"2006-01-02 15:04:05 -07:00", []string{"2024-07-01 12:00:00 Z", "2024-07-01 12:00:00 +01:00"}, fewLocs},
		{"2006-01-02 15:04:05 -0700 MST", []string{"2024-07-01 12:00:00 -0400 EDT", "2024-07-01 12:00:00 -0400 XYZ", "2024-07-01 12:00:00 -0500 EST", "2024-01-01 12:00:00 -0500 EST", "2024-07-01 12:00:00 +0100 BST", "2024-07-01 12:00:00 +0000 UTC"}, zoneLocs},
		{"2006-01-02 15:04:05 MST -0700", []string{"2024-07-01 12:00:00 EDT -0400", "2024-07-01 12:00:00 UTC +0100"}, zoneLocs},
		{"2006-01-02 15:04:05 MST", []string{"2024-07-01 12:00:00 EDT", "2024-07-01 12:00:00 EST", "2024-01-01 12:00:00 EDT", "2024-07-01 12:00:00 MST", "2024-07-01 12:00:00 IST", "2024-01-01 12:00:00 IST", "2024-07-01 12:00:00 GMT", "2024-07-01 12:00:00 +1030", "2024-07-01 12:00:00 +11", "2024-07-01 12:00:00 +03", "1800-01-01 00:00:00 LMT", "2024-07-01 12:00:00 EEST"}, zoneLocs},

		// Wall times in gaps and overlaps.
		{"2006-01-02 15:04:05", []string{"2024-03-10 02:30:00", "2024-03-10 01:59:59", "2024-03-10 03:00:00", "2024-11-03 01:30:00", "2024-11-03 00:59:59", "2024-11-03 02:00:00",
			"2024-03-31 01:30:00", "2024-10-27 01:30:00", "2024-10-06 02:15:00", "2024-04-07 01:45:00", "2024-04-07 01:15:00",
			"1800-01-01 00:00:00", "1883-11-18 12:00:00", "2100-07-01 12:00:00", "2100-01-01 12:00:00", "3000-07-01 12:00:00", "0001-01-01 00:00:00", "1969-12-31 23:59:59"}, zoneLocs},

		// Spaces, literals and the end of the text.
		{"Jan 2", []string{"Jan    2", "Jan2", "Jan\t2", "Jan 2 "}, fewLocs},
		{"Jan  2", []string{"Jan 2", "Jan     2"}, fewLocs},
		{"2006 ", []string{"2024", "2024 ", "2024  ", "2024x"}, fewLocs},
		{" 2006", []string{"2024", " 2024", "   2024"}, fewLocs},
		{"2006 x", []string{"2024 x", "2024x", "2024   x", "2024 y"}, fewLocs},
		{"", []string{"", "x", " "}, fewLocs},
		{"literal", []string{"literal", "literally", "litera", "LITERAL"}, fewLocs},
		{"2006", []string{"2024\xff", "J\xc3\xa4nner", "\"quoted\\\"", "2024\t", "2024\n", "\xe2\x82\xac", "\xef\xbf\xbd", "\x7f"}, fewLocs},
		{"2006 \xc3\xa4", []string{"2024 \xc3\xa4", "2024 a"}, fewLocs},
	}
}

func parseRows() {
	for _, c := range parseCases() {
		for _, v := range c.values {
			for _, l := range c.locs {
				parseRow(l, c.layout, v)
			}
		}
	}
}

// ---- Format ----------------------------------------------------------------

type unixTime struct{ sec, nsec int64 }

func formatTimes() []unixTime {
	return []unixTime{
		{0, 0}, {1136239445, 0}, {1136239445, 123456789}, {1700000000, 5}, {1700000000, 100000000},
		{1136203200, 0}, {1136160000, 0}, {1136246400 + 43200, 0}, // noon, midnight, 2006-01-03 12:00
		{1704412800, 0}, {1709251200, 0}, {1735603200, 999999999}, // 2024-01-05, 2024-03-01, 2024-12-31
		{951782400, 0}, {-2203891200, 0}, // 2000-02-29, 1900-03-01
		{-1, 0}, {-1, 999999999}, {-62135596800, 0}, {-62135596801, 0}, {-62167219200, 0}, {-62198755200, 0}, {-65322000000, 0},
		{253402300799, 0}, {253402300800, 0}, {1e15, 0},
		{1710053999, 0}, {1710054000, 0}, {1730611800, 0}, {1730615400, 0}, // New York DST
		{1711846799, 0}, {1711846800, 0}, {1729990800, 0}, // London
		{1712415599, 0}, {1712415600, 0}, {1728142200, 0}, {1728142199, 0}, // Lord Howe
		{4118054400, 0}, {32519304000, 0}, // 2100-07-01, 3000-07-01
		{-5364662400, 0}, {-2717650800, 0}, // 1800-01-01, 1883-11-18
		{1 << 40, 0}, {-(1 << 40), 0}, {1 << 50, 0}, {-(1 << 50), 0},
	}
}

var fullLayouts = []string{
	"2006-01-02 15:04:05.999999999 -0700 MST",
	"January Jan 1 01 Monday Mon 2 _2 02 __2 002 2006 06",
	"15 3 03 4 04 5 05 PM pm",
	"MST|Z0700|Z070000|Z07|Z07:00|Z07:00:00|-0700|-070000|-07|-07:00|-07:00:00",
}

var moreLayouts = []string{
	time.Layout, time.ANSIC, time.UnixDate, time.RubyDate, time.RFC822, time.RFC822Z, time.RFC850, time.RFC1123,
	time.RFC1123Z, time.RFC3339, time.RFC3339Nano, time.Kitchen, time.Stamp, time.StampMilli, time.StampMicro, time.StampNano,
	".0 .00 .000 .000000 .000000000 .0000000000",
	".9 .99 .999 .999999 .999999999 .9999999999",
	",000 ,999 ,000000000 ,9",
	"05.000 05,999 5.9",
	"Janx Monx Month Mon. Jan. January",
	"_2006 __2006 __2 _2 2006",
	"1 2 3 4 5",
	"2006-1-2 3:4:5",
	"",
	"no elements here: xyz",
	"2006.999",
	"15:04:05.00000000000",
	"Z07:00 Z07 -07 Z",
	"0 00 000 01 1 10 11 12 13 14 15 16 20 21 22 23 24 25 26 27 7 8 9",
	"J M P p Ju Ma Mo Pm PMx pmx",
	"-0 -07x -07:0 Z0 Z07:0 .x ,x .",
}

func formatRows() {
	locs := []string{"UTC", "America/New_York", "Europe/London", "Australia/Lord_Howe", "Asia/Kolkata",
		"Fixed:MST:-25200", "Fixed::-17762", "Fixed::0", "Local"}
	for _, ut := range formatTimes() {
		for _, spec := range locs {
			t := time.Unix(ut.sec, ut.nsec).In(loc(spec))
			for _, layout := range fullLayouts {
				row("F", spec, itoa(ut.sec), itoa(ut.nsec), layout, t.Format(layout))
			}
		}
		for _, spec := range []string{"UTC", "America/New_York"} {
			t := time.Unix(ut.sec, ut.nsec).In(loc(spec))
			for _, layout := range moreLayouts {
				row("F", spec, itoa(ut.sec), itoa(ut.nsec), layout, t.Format(layout))
			}
		}
	}
}

// ---- Date, AddDate, accessors, Add/Sub ---------------------------------------

var dateLocs = []string{"UTC", "America/New_York", "Europe/London", "Australia/Lord_Howe", "Asia/Kolkata", "Fixed:MST:-25200", "Local"}

func dateRows() {
	type dc struct {
		y, mon, d, h, min, s, ns int
	}
	cases := []dc{
		{2024, 2, 29, 12, 0, 0, 0}, {2023, 2, 29, 12, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},
		{2024, -1, 1, 0, 0, 0, 0}, {2024, -12, 1, 0, 0, 0, 0}, {2024, -13, 1, 0, 0, 0, 0}, {2024, 25, 1, 0, 0, 0, 0},
		{2024, 1, 0, 0, 0, 0, 0}, {2024, 1, 32, 0, 0, 0, 0}, {2024, 3, -1, 0, 0, 0, 0}, {2024, 1, 400, 0, 0, 0, 0},
		{2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, -1, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, -1, 0, 0},
		{2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, -1, 0}, {2024, 1, 1, 0, 0, 0, 1000000000}, {2024, 1, 1, 0, 0, 0, -1},
		{2024, 1, 1, 0, 0, 0, -1000000001}, {2024, 1, 1, 1000, 100000, 10000000, 5000000000000},
		{0, 1, 1, 0, 0, 0, 0}, {-1, 12, 31, 23, 59, 59, 999999999}, {1, 1, 1, 0, 0, 0, 0}, {-1000, 6, 15, 12, 0, 0, 0},
		{1970, 1, 1, 0, 0, 0, 0}, {9999, 12, 31, 23, 59, 59, 0}, {100000, 1, 1, 0, 0, 0, 0}, {1800, 1, 1, 0, 0, 0, 0},
		{2024, 3, 10, 2, 30, 0, 0}, {2024, 3, 10, 2, 0, 0, 0}, {2024, 3, 10, 3, 0, 0, 0}, {2024, 11, 3, 1, 0, 0, 0},
		{2024, 11, 3, 1, 30, 0, 0}, {2024, 11, 3, 2, 0, 0, 0}, {2024, 3, 31, 1, 30, 0, 0}, {2024, 10, 27, 1, 30, 0, 0},
		{2024, 10, 27, 0, 30, 0, 0}, {2024, 10, 6, 2, 15, 0, 0}, {2024, 10, 6, 2, 0, 0, 0}, {2024, 4, 7, 1, 45, 0, 0},
		{2024, 4, 7, 1, 30, 0, 0}, {2024, 4, 7, 2, 0, 0, 0}, {2100, 3, 14, 2, 30, 0, 0}, {2100, 11, 7, 1, 30, 0, 0},
		{2500, 3, 10, 2, 30, 0, 0}, {1883, 11, 18, 12, 0, 0, 0},
		{1 << 40, 1, 1, 0, 0, 0, 0}, {-(1 << 40), 1, 1, 0, 0, 0, 0}, {1 << 62, 1, 1, 0, 0, 0, 0}, {2024, 1, 1, 0, 0, 0, -(1 << 62)},
		{2024, 1 << 30, 1, 0, 0, 0, 0}, {2024, 1, 1 << 30, 0, 0, 0, 0}, {2024, -(1 << 30), 1, 0, 0, 0, 0}, {2024, 1, -(1 << 30), 0, 0, 0, 0},
		{2024, 1, 1, 1 << 30, 1 << 30, 1 << 30, 1 << 62}, {2024, 1, 1, -(1 << 30), -(1 << 30), -(1 << 30), -(1 << 62)},
	}
	for _, c := range cases {
		for _, spec := range dateLocs {
			t := time.Date(c.y, time.Month(c.mon), c.d, c.h, c.min, c.s, c.ns, loc(spec))
			f := []string{"D", spec, itoa(int64(c.y)), itoa(int64(c.mon)), itoa(int64(c.d)), itoa(int64(c.h)), itoa(int64(c.min)), itoa(int64(c.s)), itoa(int64(c.ns))}
			row(append(f, zoneFields(t)...)...)
		}
	}
}

func addDateRows() {
	type ac struct {
		y, mon, d, h, min   int
		years, months, days int
	}
	cases := []ac{
		{2024, 2, 29, 12, 0, 1, 0, 0}, {2024, 2, 29, 12, 0, -1, 0, 0}, {2024, 2, 29, 12, 0, 4, 0, 0}, {2024, 1, 31, 12, 0, 0, 1, 0},
		{2023, 1, 31, 12, 0, 0, 1, 0}, {2024, 10, 31, 12, 0, 0, 1, 0}, {2024, 3, 31, 12, 0, 0, -1, 0}, {2024, 1, 15, 12, 0, 0, 12, 0},
		{2024, 1, 15, 12, 0, 0, -13, 0}, {2024, 1, 15, 12, 0, 0, 0, 365}, {2024, 1, 15, 12, 0, 0, 0, -400}, {2024, 1, 15, 12, 0, -1, 2, 3},
		{2024, 3, 9, 2, 30, 0, 0, 1}, {2024, 11, 2, 1, 30, 0, 0, 1}, {2024, 3, 30, 1, 30, 0, 0, 1}, {2024, 10, 26, 1, 30, 0, 0, 1},
		{2024, 10, 5, 2, 15, 0, 0, 1}, {2024, 4, 6, 1, 45, 0, 0, 1}, {2024, 7, 1, 12, 0, 0, 6, 0}, {2024, 7, 1, 12, 0, -2024, 0, 0},
		{2024, 7, 1, 12, 0, -2025, 0, 0}, {0, 2, 29, 12, 0, 2024, 0, 0}, {0, 2, 29, 12, 0, 2023, 0, 0}, {0, 3, 10, 2, 30, 2024, 0, 0},
		{0, 11, 3, 1, 30, 2024, 0, 0}, {0, 1, 1, 0, 0, 1, 0, 0}, {2024, 12, 31, 23, 59, 0, 0, 1},
	}
	for _, c := range cases {
		for _, spec := range dateLocs {
			base := time.Date(c.y, time.Month(c.mon), c.d, c.h, c.min, 0, 123, loc(spec))
			t := base.AddDate(c.years, c.months, c.days)
			f := []string{"A", spec, itoa(base.Unix()), itoa(int64(base.Nanosecond())), itoa(int64(c.years)), itoa(int64(c.months)), itoa(int64(c.days))}
			row(append(f, zoneFields(t)...)...)
		}
	}
}

func accessorRows() {
	locs := []string{"UTC", "America/New_York", "Australia/Lord_Howe", "Fixed:MST:-25200", "Local"}
	for _, ut := range formatTimes() {
		for _, spec := range locs {
			t := time.Unix(ut.sec, ut.nsec).In(loc(spec))
			name, off := t.Zone()
			row("C", spec, itoa(ut.sec), itoa(ut.nsec), itoa(int64(t.Year())), itoa(int64(t.Month())), itoa(int64(t.Day())),
				itoa(int64(t.Hour())), itoa(int64(t.Minute())), itoa(int64(t.Second())), itoa(int64(t.Weekday())),
				itoa(int64(t.YearDay())), name, itoa(int64(off)), strconv.FormatBool(t.IsDST()), itoa(t.UnixNano()))
		}
	}
}

func addSubRows() {
	const maxI, minI = int64(1<<63 - 1), int64(-1 << 63)
	type ad struct{ sec, nsec, d int64 }
	for _, c := range []ad{
		{0, 0, 1}, {0, 0, -1}, {5, 999999999, 1}, {5, 0, -1500000000}, {1700000000, 5, maxI}, {1700000000, 5, minI},
		{maxI - 62135596800, 0, 1e9}, {maxI - 62135596800, 999999999, 1}, {minI + 100, 0, -1e12}, {-62135596800, 0, -1},
	} {
		t := time.Unix(c.sec, c.nsec).Add(time.Duration(c.d))
		row("ADD", itoa(c.sec), itoa(c.nsec), itoa(c.d), itoa(t.Unix()), itoa(int64(t.Nanosecond())))
	}
	type sb struct{ s1, n1, s2, n2 int64 }
	for _, c := range []sb{
		{10, 0, 5, 0}, {5, 0, 10, 0}, {5, 1, 5, 2}, {1700000000, 0, 0, 0}, {1e10, 0, 0, 0}, {-1e10, 0, 0, 0},
		{9223372036, 854775807, 0, 0}, {9223372036, 854775808, 0, 0}, {-9223372036, 854775808, 0, 0}, {-9223372036, 854775807, 0, 0},
		{maxI - 62135596800, 0, minI + 62135596800, 0}, {minI + 62135596800, 0, maxI - 62135596800, 0},
	} {
		d := time.Unix(c.s1, c.n1).Sub(time.Unix(c.s2, c.n2))
		row("SUB", itoa(c.s1), itoa(c.n1), itoa(c.s2), itoa(c.n2), itoa(int64(d)))
	}
}

func loadRows() {
	for _, name := range []string{"", "UTC", "Local", "America/New_York", "Europe/London", "Etc/GMT+5", "EST5EDT",
		"Nowhere/Zone", "utc", "../etc/passwd", "America/..", "/etc/localtime", "\\foo", "a.b", "America", "zone.tab",
		"America/New_York/", "Asia/Kolkata"} {
		l, err := time.LoadLocation(name)
		if err != nil {
			row("L", name, "err", err.Error())
			continue
		}
		row("L", name, "ok", l.String())
	}
}

func main() {
	// Local follows TZ, read when time.Local is first used.
	os.Setenv("TZ", "America/New_York")
	if time.Local.String() != "America/New_York" {
		fmt.Fprintln(os.Stderr, "gotimegolden: time.Local did not take TZ=America/New_York")
		os.Exit(1)
	}
	fmt.Fprintf(out, "# Go's own time-layout outputs, generated by tools/gotimegolden with %s and the system tzdata; Local is TZ=America/New_York.\n", runtime.Version())
	parseRows()
	formatRows()
	dateRows()
	addDateRows()
	accessorRows()
	addSubRows()
	loadRows()
	out.Flush()
}
