// The RFC 5424 library: building messages (with the checks of each field
// and the escapes of parameter values) and parsing them back.
package main

import (
	"fmt"

	"varnetta/lib/rfc5424"
)

func str(p *string) string {
	if p == nil {
		return "<nil>"
	}
	return *p
}

func u8(p *uint8) string {
	if p == nil {
		return "<nil>"
	}
	return fmt.Sprint(*p)
}

func main() {
	m := &rfc5424.SyslogMessage{}
	m.SetPriority(165).SetVersion(1).SetTimestamp("2003-10-11T22:14:15.003Z").SetHostname("mymachine.example.com")
	m.SetAppname("evntslog").SetMsgID("ID47").SetProcID("-")
	m.SetParameter("exampleSDID@32473", "iut", "3").SetParameter("exampleSDID@32473", "eventSource", "Application")
	m.SetParameter("exampleSDID@32473", "eventID", "1011").SetParameter("examplePriority@32473", "class", `high "]\`)
	m.SetMessage("An application event log entry...")
	s, err := m.String()
	fmt.Printf("%q %v %v\n", s, err, m.Valid())

	empty := &rfc5424.SyslogMessage{}
	s, err = empty.String()
	fmt.Printf("%q %v %v\n", s, err, empty.Valid())
	minimal := (&rfc5424.SyslogMessage{}).SetPriority(0).SetVersion(1)
	s, err = minimal.String()
	fmt.Printf("%q %v\n", s, err)
	// Out of range and malformed fields are not set.
	bad := (&rfc5424.SyslogMessage{}).SetPriority(192).SetVersion(1000).SetHostname("bad host").SetTimestamp("yesterday")
	s, err = bad.String()
	fmt.Printf("%q %v %s %s\n", s, err, u8(bad.Priority()), str(bad.Hostname()))
	long := (&rfc5424.SyslogMessage{}).SetPriority(1).SetVersion(1).SetAppname("appname-that-is-much-longer-than-forty-eight-characters-allowed")
	s, _ = long.String()
	fmt.Printf("%q\n", s)

	p := rfc5424.NewParser()
	for _, in := range []string{
		`<165>4 2018-10-11T22:14:15.003Z mymach.it e - 1 [ex@32473 iut="3"] An application event log entry...`,
		`<34>1 2003-10-11T22:14:15.003Z mymachine.example.com su - ID47 - 'su root' failed for lonvick on /dev/pts/8`,
		`<165>1 2003-08-24T05:14:15.000003-07:00 192.0.2.1 myproc 8710 - - %% It's time to make the do-nuts.`,
		`<78>1 2016-01-15T00:04:01+00:00 host1 CROND 10391 - [meta sequenceId="29" escaped="a\"b\]c"] some_event`,
		`<1>1 - - - - - -`,
		`<1>1 A - - - - - -`,
		`<192>1 - - - - - -`,
		`<12>1 2003-10-11T22:14:15.003Z host app - - [bad`,
		``,
	} {
		msg, err := p.Parse([]byte(in))
		if err != nil {
			fmt.Println("error:", err)
		}
		if msg == nil {
			fmt.Println("  no message")
			continue
		}
		sm := msg.(*rfc5424.SyslogMessage)
		ts := "<nil>"
		if t := sm.Timestamp(); t != nil {
			ts = t.UTC().String()
		}
		sd := sm.StructuredData()
		sdText := "<nil>"
		if sd != nil {
			sdText = fmt.Sprint(*sd)
		}
		fmt.Printf("  pri=%s fac=%s sev=%s ver=%d ts=%s host=%s app=%s proc=%s msgid=%s sd=%s msg=%q\n",
			u8(sm.Priority()), u8(sm.Facility()), u8(sm.Severity()), sm.Version(), ts, str(sm.Hostname()),
			str(sm.Appname()), str(sm.ProcID()), str(sm.MsgID()), sdText, str(sm.Message()))
		fmt.Printf("  %s %s %s %s %s\n", str(sm.FacilityMessage()), str(sm.FacilityLevel()), str(sm.SeverityMessage()),
			str(sm.SeverityLevel()), str(sm.SeverityShortLevel()))
	}
	be := rfc5424.NewParser(rfc5424.WithBestEffort())
	msg, err := be.Parse([]byte(`<1>1 A - - - - - -`))
	fmt.Println(msg != nil, err)
	if msg != nil {
		fmt.Println(u8(msg.(*rfc5424.SyslogMessage).Priority()))
	}
}
