package ipmi_test

import (
	"bytes"
	"errors"
	"net"
	"strings"
	"testing"
	"time"

	"varnetta/lib/ipmi"
)

var interfaces = []string{"lanplus", "lan"}

// dial opens a client of the fake BMC as user admin; with the timeout
// given, or a generous one.
func dial(t *testing.T, f *fakeBMC, iface string, mod func(*ipmi.Connection)) (*ipmi.Client, error) {
	t.Helper()
	conn := &ipmi.Connection{Hostname: "127.0.0.1", Port: f.port(), Username: "admin", Password: "s3cret",
		Interface: iface, Timeout: 5 * time.Second}
	if mod != nil {
		mod(conn)
	}
	c, err := ipmi.NewClient(conn)
	if err != nil {
		t.Fatal(err)
	}
	return c, c.Open()
}

func mustOpen(t *testing.T, f *fakeBMC, iface string, mod func(*ipmi.Connection)) *ipmi.Client {
	t.Helper()
	c, err := dial(t, f, iface, mod)
	if err != nil {
		t.Fatalf("Open: %v", err)
	}
	return c
}

func TestSessionRunsTheCommands(t *testing.T) {
	for _, iface := range interfaces {
		t.Run(iface, func(t *testing.T) {
			f := newFakeBMC(t)
			c := mustOpen(t, f, iface, nil)

			id, err := c.DeviceID()
			if err != nil {
				t.Fatal(err)
			}
			if id.DeviceID != 0x20 || id.DeviceRevision != 1 || !id.ProvidesSDRs || id.UpdateInProgress ||
				id.FirmwareRevision() != "2.05" || id.IPMIVersion() != "2.0" || id.AdditionalSupport != 0xbf ||
				id.ManufacturerID != 0x157 || id.ProductID != 0x1234 || !bytes.Equal(id.AuxFirmware, []byte{1, 2, 3, 4}) {
				t.Errorf("DeviceID = %+v", id)
			}

			st, err := c.ChassisStatus()
			if err != nil {
				t.Fatal(err)
			}
			if !st.PowerOn || st.PowerFault || st.PowerRestorePolicy != ipmi.PowerRestorePrevious ||
				st.LastPowerEvent != 0x10 || !st.Intrusion || st.CoolingFault {
				t.Errorf("ChassisStatus = %+v", st)
			}
			if err := c.ChassisControl(ipmi.ChassisPowerDown); err != nil {
				t.Fatal(err)
			}
			if st, err := c.ChassisStatus(); err != nil || st.PowerOn {
				t.Errorf("after power down: %+v, %v", st, err)
			}

			info, err := c.SELInfo()
			if err != nil {
				t.Fatal(err)
			}
			if info.Version != 0x51 || info.Entries != 3 || info.FreeBytes != 0x2000 ||
				info.LastAddition != 0x76543210 || info.LastAddition.String() != "2032-11-28T04:35:28Z" ||
				info.LastErase != ipmi.Unspecified || info.Overflow || info.Operations != 2 {
				t.Errorf("SELInfo = %+v", info)
			}

			recs, err := c.SELEntries()
			if err != nil {
				t.Fatal(err)
			}
			if len(recs) != 3 {
				t.Fatalf("SELEntries gave %d records: %+v", len(recs), recs)
			}
			r := recs[0]
			if r.ID != 0x10 || r.Type != 2 || r.Timestamp != 0x76543210 || r.GeneratorID != 0x20 || r.EvMRev != 4 ||
				r.SensorType != 1 || r.SensorNumber != 0x30 || r.Deassertion || r.EventType != 1 ||
				r.EventData != [3]byte{0x57, 0x5a, 0xff} {
				t.Errorf("record 0 = %+v", r)
			}
			r = recs[1]
			if r.ID != 0x20 || r.SensorType != 0x0c || !r.Deassertion || r.EventType != 0x6f ||
				r.EventData != [3]byte{0xa0, 0xff, 0x00} || r.Timestamp.String() != "+5s" {
				t.Errorf("record 1 = %+v", r)
			}
			r = recs[2]
			if r.ID != 0x30 || r.Type != 0xc1 || r.Timestamp.Time() != time.Unix(0x60000000, 0).UTC() ||
				r.ManufacturerID != 0x157 || r.SensorType != 0 || r.Data[10] != 0xde {
				t.Errorf("record 2 = %+v", r)
			}
			last, next, err := c.SELEntry(ipmi.SELLast)
			if err != nil || last.ID != 0x30 || next != ipmi.SELLast {
				t.Errorf("SELEntry(SELLast) = %+v, %#x, %v", last, next, err)
			}

			for _, s := range []struct {
				sensor uint8
				want   ipmi.GetSensorReadingResponse
			}{
				{0x30, ipmi.GetSensorReadingResponse{Reading: 0x2e, EventMessagesEnabled: true, ScanningEnabled: true, States: 0}},
				{0x31, ipmi.GetSensorReadingResponse{Unavailable: true}},
			} {
				got, err := c.SensorReading(s.sensor)
				if err != nil || *got != s.want {
					t.Errorf("SensorReading(%#x) = %+v, %v; want %+v", s.sensor, got, err, s.want)
				}
			}

			raw, err := c.Raw(ipmi.NetFnApp, 0x01, nil)
			if err != nil || len(raw) != 15 || raw[0] != 0x20 {
				t.Errorf("Raw Get Device ID = % x, %v", raw, err)
			}

			if err := c.Close(); err != nil {
				t.Fatal(err)
			}
			if closed := f.closedSessions(); len(closed) == 0 {
				t.Errorf("Close Session sent %d times, no session closed", f.count("Close Session"))
			}
			if _, err := c.DeviceID(); !errors.Is(err, ipmi.ErrNotOpen) {
				t.Errorf("DeviceID after Close: %v, want ErrNotOpen", err)
			}
			if err := c.Close(); !errors.Is(err, ipmi.ErrNotOpen) {
				t.Errorf("second Close: %v, want ErrNotOpen", err)
			}
		})
	}
}

func TestAuthenticationIsRefused(t *testing.T) {
	for _, c := range []struct {
		name, iface, user, password string
		timeout                     time.Duration
		want                        string
		code                        int // the StatusError's or CompletionError's, -1 for neither
	}{
		{"lanplus wrong password", "lanplus", "admin", "guess", 0,
			`ipmi: authentication failed: the BMC's RAKP 2 code does not match the password of user "admin"`, -1},
		{"lanplus unknown user", "lanplus", "nobody", "s3cret", 0, "ipmi: RAKP 2: status 0x0d: Unauthorized name", 0x0d},
		{"lan wrong password", "lan", "admin", "guess", time.Second,
			`ipmi: authentication failed: no answer to Activate Session for user "admin" (wrong password?): ipmi: no answer from the BMC to Activate Session after 3 attempts of 1s`, -1},
		{"lan unknown user", "lan", "nobody", "s3cret", 0, "ipmi: Get Session Challenge: completion code 0x81: invalid user name", 0x81},
	} {
		t.Run(c.name, func(t *testing.T) {
			f := newFakeBMC(t)
			_, err := dial(t, f, c.iface, func(conn *ipmi.Connection) {
				conn.Username, conn.Password = c.user, c.password
				if c.timeout != 0 {
					conn.Timeout = c.timeout
				}
			})
			if err == nil || err.Error() != c.want {
				t.Fatalf("Open: %v\nwant %s", err, c.want)
			}
			var se *ipmi.StatusError
			var ce *ipmi.CompletionError
			switch {
			case errors.As(err, &se):
				if int(se.Status) != c.code || !errors.Is(err, ipmi.ErrAuthentication) {
					t.Errorf("status %#x, want %#x and ErrAuthentication", se.Status, c.code)
				}
			case errors.As(err, &ce):
				if int(ce.Code) != c.code {
					t.Errorf("completion code %#x, want %#x", ce.Code, c.code)
				}
			default:
				if c.code != -1 || !errors.Is(err, ipmi.ErrAuthentication) {
					t.Errorf("%v is not ErrAuthentication", err)
				}
			}
			if f.count("Get Device ID") != 0 || f.count("Set Session Privilege Level") != 0 {
				t.Errorf("the session went on after the refusal")
			}
		})
	}
}

func TestV15AuthenticationTypes(t *testing.T) {
	for _, c := range []struct {
		name    string
		offered byte
		chosen  byte
		want    error
	}{
		{"MD5 and none", 0x05, 2, nil},
		{"none only", 0x01, 0, nil},
		{"straight password only", 0x10, 0, ipmi.ErrUnsupported},
	} {
		t.Run(c.name, func(t *testing.T) {
			f := newFakeBMC(t)
			f.set(func(f *fakeBMC) { f.v15Types = c.offered })
			cl, err := dial(t, f, "lan", nil)
			if c.want != nil {
				if !errors.Is(err, c.want) || err.Error() != "ipmi: unsupported by the BMC: the BMC offers neither MD5 nor no authentication (types 0x10)" {
					t.Fatalf("Open: %v, want %v", err, c.want)
				}
				return
			}
			if err != nil {
				t.Fatal(err)
			}
			f.set(func(f *fakeBMC) {
				if f.v15Chosen != c.chosen {
					t.Errorf("the session has authentication type %d, want %d", f.v15Chosen, c.chosen)
				}
			})
			if _, err := cl.DeviceID(); err != nil {
				t.Error(err)
			}
			if err := cl.Close(); err != nil {
				t.Error(err)
			}
		})
	}
}

func TestLostOrForgedDatagrams(t *testing.T) {
	for _, c := range []struct {
		name, iface string
		set         func(f *fakeBMC)
		counted     string // a name the fake counts, and at least how many times
		atLeast     int
	}{
		{"lanplus request lost", "lanplus", func(f *fakeBMC) { f.dropRequests["Get Device ID"] = 1 }, "Get Device ID", 2},
		{"lanplus answer lost", "lanplus", func(f *fakeBMC) { f.dropAnswers["Get Device ID"] = 1 }, "Get Device ID", 2},
		{"lanplus RAKP 1 lost", "lanplus", func(f *fakeBMC) { f.dropRequests[msgRAKP1] = 1 }, msgRAKP1, 2},
		{"lanplus open session lost", "lanplus", func(f *fakeBMC) { f.dropRequests[msgOpenSession] = 1 }, msgOpenSession, 2},
		{"lanplus forged answer", "lanplus", func(f *fakeBMC) { f.forge["Get Device ID"] = 1 }, "Get Device ID", 1},
		{"lan request lost", "lan", func(f *fakeBMC) { f.dropRequests["Get Device ID"] = 1 }, "Get Device ID", 2},
		{"lan answer lost", "lan", func(f *fakeBMC) { f.dropAnswers["Get Device ID"] = 1 }, "Get Device ID", 2},
		{"lan activation lost", "lan", func(f *fakeBMC) { f.dropRequests["Activate Session"] = 1 }, "Activate Session", 2},
		{"lan forged answer", "lan", func(f *fakeBMC) { f.forge["Get Device ID"] = 1 }, "Get Device ID", 1},
	} {
		t.Run(c.name, func(t *testing.T) {
			f := newFakeBMC(t)
			f.set(c.set)
			cl := mustOpen(t, f, c.iface, func(conn *ipmi.Connection) { conn.Timeout = 2 * time.Second })
			defer cl.Close()
			id, err := cl.DeviceID()
			if err != nil {
				t.Fatal(err)
			}
			if id.ProductID != 0x1234 {
				t.Errorf("DeviceID = %+v", id)
			}
			if n := f.count(c.counted); n < c.atLeast {
				t.Errorf("the fake got %s %d times, want at least %d", c.counted, n, c.atLeast)
			}
			// The session goes on with the sequence numbers after the lost ones.
			if _, err := cl.ChassisStatus(); err != nil {
				t.Error(err)
			}
		})
	}
}

// Request sequence numbers come round every 64 requests: an old answer
// sent again, with a valid code and the same rqSeq, must be told from the
// new one by its session sequence number.
func TestReplayedAnswersAreIgnored(t *testing.T) {
	for _, iface := range interfaces {
		t.Run(iface, func(t *testing.T) {
			f := newFakeBMC(t)
			f.set(func(f *fakeBMC) { f.replay = true })
			c := mustOpen(t, f, iface, nil)
			defer c.Close()
			for i := 1; i <= 80; i++ {
				r, err := c.SensorReading(0x32)
				if err != nil {
					t.Fatal(err)
				}
				if int(r.Reading) != i {
					t.Fatalf("reading %d gave the answer to reading %d", i, r.Reading)
				}
			}
		})
	}
}

func TestCompletionCodesAreErrors(t *testing.T) {
	for _, c := range []struct {
		name  string
		iface string
		set   func(f *fakeBMC)
		priv  ipmi.PrivilegeLevel
		call  func(c *ipmi.Client) error
		want  string
		code  ipmi.CompletionCode
	}{
		{"missing SEL entry", "lanplus", nil, 0,
			func(c *ipmi.Client) error { _, _, err := c.SELEntry(0x4444); return err },
			"ipmi: Get SEL Entry: completion code 0xcb: Requested Sensor, data, or record not present", 0xcb},
		{"missing sensor", "lan", nil, 0,
			func(c *ipmi.Client) error { _, err := c.SensorReading(0x99); return err },
			"ipmi: Get Sensor Reading: completion code 0xcb: Requested Sensor, data, or record not present", 0xcb},
		{"busy", "lanplus", func(f *fakeBMC) { f.completion["Get Chassis Status"] = 0xc0 }, 0,
			func(c *ipmi.Client) error { _, err := c.ChassisStatus(); return err },
			"ipmi: Get Chassis Status: completion code 0xc0: Node Busy", 0xc0},
		{"chassis control as user", "lanplus", nil, ipmi.PrivilegeUser,
			func(c *ipmi.Client) error { return c.ChassisControl(ipmi.ChassisPowerCycle) },
			"ipmi: Chassis Control: completion code 0xd4: Cannot execute command due to insufficient privilege level or other security-based restriction", 0xd4},
		{"bad chassis action", "lan", nil, 0,
			func(c *ipmi.Client) error { return c.ChassisControl(9) },
			"ipmi: Chassis Control: completion code 0xcc: Invalid data field in Request", 0xcc},
		{"raw unknown command", "lanplus", nil, 0,
			func(c *ipmi.Client) error { _, err := c.Raw(ipmi.NetFnApp, 0x77, []byte{1}); return err },
			"ipmi: command 0x77 of NetFn 0x06: completion code 0xc1: Invalid Command", 0xc1},
		{"command-specific code", "lanplus", func(f *fakeBMC) { f.completion["Get SEL Entry"] = 0x81 }, 0,
			func(c *ipmi.Client) error { _, err := c.SELEntries(); return err },
			"ipmi: Get SEL Entry: completion code 0x81: cannot execute command, SEL erase in progress", 0x81},
		{"unnamed code", "lanplus", func(f *fakeBMC) { f.completion["Get SEL Info"] = 0x90 }, 0,
			func(c *ipmi.Client) error { _, err := c.SELInfo(); return err },
			"ipmi: Get SEL Info: completion code 0x90: command-specific", 0x90},
	} {
		t.Run(c.name, func(t *testing.T) {
			f := newFakeBMC(t)
			if c.set != nil {
				f.set(c.set)
			}
			cl := mustOpen(t, f, c.iface, func(conn *ipmi.Connection) { conn.Privilege = c.priv })
			defer cl.Close()
			err := c.call(cl)
			var ce *ipmi.CompletionError
			if !errors.As(err, &ce) || ce.Code != c.code || err.Error() != c.want {
				t.Fatalf("got %v\nwant %s", err, c.want)
			}
			// The session is still usable.
			if _, err := cl.DeviceID(); err != nil {
				t.Error(err)
			}
		})
	}
}

func TestShortAnswersAreMalformed(t *testing.T) {
	for _, c := range []struct {
		name string
		data []byte
		call func(c *ipmi.Client) error
		want string
	}{
		{"Get SEL Info", []byte{0x51, 3, 0},
			func(c *ipmi.Client) error { _, err := c.SELInfo(); return err },
			"ipmi: malformed answer to Get SEL Info: 3 data bytes, want at least 14"},
		{"Get SEL Entry", []byte{0xff, 0xff, 1, 0, 2},
			func(c *ipmi.Client) error { _, err := c.SELEntries(); return err },
			"ipmi: malformed answer to Get SEL Entry: 5 data bytes, want at least 18"},
		{"Get Device ID", nil,
			func(c *ipmi.Client) error { _, err := c.DeviceID(); return err },
			"ipmi: malformed answer to Get Device ID: 0 data bytes, want at least 11"},
	} {
		t.Run(c.name, func(t *testing.T) {
			f := newFakeBMC(t)
			f.set(func(f *fakeBMC) { f.reply[c.name] = c.data })
			cl := mustOpen(t, f, "lanplus", nil)
			defer cl.Close()
			err := c.call(cl)
			if !errors.Is(err, ipmi.ErrMalformed) || err.Error() != c.want {
				t.Fatalf("got %v\nwant %s", err, c.want)
			}
		})
	}
}

func TestPrivilegeAboveTheUsersIsRefusedAndClosed(t *testing.T) {
	f := newFakeBMC(t)
	f.set(func(f *fakeBMC) { f.userPriv["admin"] = 2 })
	_, err := dial(t, f, "lanplus", nil)
	var ce *ipmi.CompletionError
	if !errors.As(err, &ce) || ce.Code != 0x81 ||
		err.Error() != "ipmi: Set Session Privilege Level: completion code 0x81: Requested level exceeds Channel and/or User Privilege Limit" {
		t.Fatalf("Open: %v", err)
	}
	if len(f.closedSessions()) == 0 {
		t.Errorf("the session refused its privilege was not closed")
	}
}

func TestEmptySELGivesNoEntries(t *testing.T) {
	f := newFakeBMC(t)
	f.set(func(f *fakeBMC) { f.sel = nil })
	c := mustOpen(t, f, "lanplus", nil)
	defer c.Close()
	recs, err := c.SELEntries()
	if err != nil || len(recs) != 0 {
		t.Fatalf("SELEntries = %v, %v", recs, err)
	}
}

func TestSilentPeerTimesOut(t *testing.T) {
	pc, err := net.ListenPacket("udp", "127.0.0.1:0")
	if err != nil {
		t.Fatal(err)
	}
	defer pc.Close()
	for _, iface := range interfaces {
		c, err := ipmi.NewClient(&ipmi.Connection{Hostname: "127.0.0.1", Port: pc.LocalAddr().(*net.UDPAddr).Port,
			Interface: iface, Timeout: 100 * time.Millisecond})
		if err != nil {
			t.Fatal(err)
		}
		err = c.Open()
		if !errors.Is(err, ipmi.ErrTimeout) || !strings.HasSuffix(err.Error(), "after 3 attempts of 100ms") {
			t.Errorf("%s: Open: %v, want ErrTimeout", iface, err)
		}
		if _, err := c.DeviceID(); !errors.Is(err, ipmi.ErrNotOpen) {
			t.Errorf("%s: DeviceID: %v, want ErrNotOpen", iface, err)
		}
	}
}

func TestClosedPortIsRefused(t *testing.T) {
	pc, err := net.ListenPacket("udp", "127.0.0.1:0")
	if err != nil {
		t.Fatal(err)
	}
	port := pc.LocalAddr().(*net.UDPAddr).Port
	pc.Close()
	for _, iface := range interfaces {
		c, err := ipmi.NewClient(&ipmi.Connection{Hostname: "127.0.0.1", Port: port, Interface: iface, Timeout: time.Minute})
		if err != nil {
			t.Fatal(err)
		}
		err = c.Open()
		if err == nil || errors.Is(err, ipmi.ErrTimeout) || !strings.Contains(err.Error(), "connection refused") {
			t.Errorf("%s: Open: %v, want connection refused", iface, err)
		}
	}
}

func TestNewClientChecksTheConnection(t *testing.T) {
	for _, c := range []struct {
		conn ipmi.Connection
		want string
	}{
		{ipmi.Connection{}, "ipmi: no hostname"},
		{ipmi.Connection{Hostname: "bmc", Port: 70000}, "ipmi: port 70000 out of range"},
		{ipmi.Connection{Hostname: "bmc", Interface: "serial"}, `ipmi: unknown interface "serial" (want "lan" or "lanplus")`},
		{ipmi.Connection{Hostname: "bmc", Username: strings.Repeat("u", 17)}, "ipmi: user name of 17 bytes, at most 16"},
		{ipmi.Connection{Hostname: "bmc", Password: strings.Repeat("p", 21)}, "ipmi: password of 21 bytes, at most 20 for lanplus"},
		{ipmi.Connection{Hostname: "bmc", Interface: "lan", Password: strings.Repeat("p", 17)}, "ipmi: password of 17 bytes, at most 16 for lan"},
		{ipmi.Connection{Hostname: "bmc", Timeout: -time.Second}, "ipmi: negative timeout -1s"},
		{ipmi.Connection{Hostname: "bmc", Privilege: 5}, "ipmi: privilege level 5 out of range"},
		{ipmi.Connection{Hostname: "bmc", Username: strings.Repeat("u", 16), Password: strings.Repeat("p", 20)}, ""},
	} {
		_, err := ipmi.NewClient(&c.conn)
		if got := ""; err != nil {
			got = err.Error()
			if got != c.want {
				t.Errorf("NewClient(%+v) = %v, want %q", c.conn, err, c.want)
			}
		} else if c.want != "" {
			t.Errorf("NewClient(%+v) accepted, want %q", c.conn, c.want)
		}
	}
}
