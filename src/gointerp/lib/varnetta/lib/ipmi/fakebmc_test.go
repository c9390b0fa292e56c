package ipmi_test

// A BMC of the tests' own on loopback UDP: the server side of RMCP+ (Open
// Session, RAKP 1 to 4, signed and encrypted messages) and of IPMI v1.5
// sessions (challenge, activation, MD5 codes), and the commands the client
// sends. Its framing is written here from the message layouts, apart from
// the client's, so that a mistake in one does not hide in both.

import (
	"bytes"
	"crypto/aes"
	"crypto/cipher"
	"crypto/hmac"
	"crypto/md5"
	"crypto/sha1"
	"encoding/binary"
	"net"
	"sync"
	"testing"
)

var le = binary.LittleEndian

// Names of what the fake receives, as drop rules and counts name them.
const (
	msgOpenSession = "Open Session Request"
	msgRAKP1       = "RAKP 1"
	msgRAKP3       = "RAKP 3"
)

type fakeSession struct {
	consoleID, bmcID uint32
	plus             bool
	user             string
	password         []byte
	maxPriv, priv    byte
	role             byte
	rm, rc           []byte
	k1, k2           []byte
	active           bool
	outSeq           uint32 // the BMC's last sequence number
	lastIn           uint32
	challenge        []byte // v1.5, before activation
	authType         byte   // v1.5: 0 none, 2 MD5
}

type selEntry struct {
	id   uint16
	data [14]byte // the record after its ID: type, timestamp, ...
}

type fakeBMC struct {
	t    *testing.T
	conn net.PacketConn

	mu sync.Mutex
	// users: name -> password.
	users map[string]string
	// userPriv: the highest privilege of each user (Administrator when
	// absent).
	userPriv map[string]byte
	// dropRequests: how many more datagrams of the named message or
	// command to drop unanswered; dropAnswers: how many more answers to
	// drop after acting on the request.
	dropRequests map[string]int
	dropAnswers  map[string]int
	// forge: how many more answers of the named command to precede with a
	// copy whose authentication code is wrong.
	forge map[string]int
	// completion: a completion code to answer the named command with.
	completion map[string]byte
	// v15Types: the v1.5 authentication types offered, a bit each (0 none,
	// 2 MD5, 4 straight password).
	v15Types byte
	// v15Chosen: the type the last Get Session Challenge asked for.
	v15Chosen byte
	// reply: data to answer the named command with, completion code 0.
	reply map[string][]byte
	// replay: before each answer to Get Sensor Reading, send again the
	// last answer with the same request sequence number (rqSeq), signed
	// and valid but old.
	replay   bool
	replayed map[byte][]byte
	// seen: datagrams received, by message or command name.
	seen     map[string]int
	sessions map[uint32]*fakeSession // by the BMC's session ID
	nextID   uint32
	powerOn  bool
	sel      []selEntry
	closed   []uint32
	guid     []byte
}

func newFakeBMC(t *testing.T) *fakeBMC {
	pc, err := net.ListenPacket("udp", "127.0.0.1:0")
	if err != nil {
		t.Fatal(err)
	}
	f := &fakeBMC{
		t: t, conn: pc,
		users:        map[string]string{"admin": "s3cret", "": ""},
		userPriv:     map[string]byte{},
		dropRequests: map[string]int{}, dropAnswers: map[string]int{}, forge: map[string]int{},
		completion: map[string]byte{},
		v15Types:   0x05,
		reply:      map[string][]byte{},
		seen:       map[string]int{},
		replayed:   map[byte][]byte{},
		sessions:   map[uint32]*fakeSession{},
		nextID:     0x1000,
		powerOn:    true,
		guid:       []byte("GUID-of-the-fake"),
		sel: []selEntry{
			{0x0010, [14]byte{0x02, 0x10, 0x32, 0x54, 0x76, 0x20, 0x00, 0x04, 0x01, 0x30, 0x01, 0x57, 0x5a, 0xff}},
			{0x0020, [14]byte{0x02, 0x05, 0x00, 0x00, 0x00, 0x41, 0x00, 0x04, 0x0c, 0x09, 0xef, 0xa0, 0xff, 0x00}},
			{0x0030, [14]byte{0xc1, 0x00, 0x00, 0x00, 0x60, 0x57, 0x01, 0x00, 0xde, 0xad, 0xbe, 0xef, 0x01, 0x02}},
		},
	}
	go f.serve()
	t.Cleanup(func() { pc.Close() })
	return f
}

func (f *fakeBMC) port() int { return f.conn.LocalAddr().(*net.UDPAddr).Port }

// set changes the fake's rules under its lock.
func (f *fakeBMC) set(change func(f *fakeBMC)) {
	f.mu.Lock()
	defer f.mu.Unlock()
	change(f)
}

// closedSessions returns the IDs of the sessions Close Session closed.
func (f *fakeBMC) closedSessions() []uint32 {
	f.mu.Lock()
	defer f.mu.Unlock()
	return append([]uint32{}, f.closed...)
}

func (f *fakeBMC) count(name string) int {
	f.mu.Lock()
	defer f.mu.Unlock()
	return f.seen[name]
}

func (f *fakeBMC) serve() {
	buf := make([]byte, 2048)
	for {
		n, addr, err := f.conn.ReadFrom(buf)
		if err != nil {
			return
		}
		pkt := append([]byte{}, buf[:n]...)
		f.mu.Lock()
		answers := f.handle(pkt)
		f.mu.Unlock()
		for _, a := range answers {
			f.conn.WriteTo(a, addr)
		}
	}
}

// take reports whether a rule of m for name applies once more, using it.
func take(m map[string]int, name string) bool {
	if m[name] > 0 {
		m[name]--
		return true
	}
	return false
}

var rmcp = []byte{0x06, 0x00, 0xff, 0x07}

func (f *fakeBMC) handle(pkt []byte) [][]byte {
	if len(pkt) < 14 || !bytes.Equal(pkt[:4], rmcp) {
		f.t.Errorf("fake BMC: not an RMCP datagram: % x", pkt)
		return nil
	}
	if pkt[4] == 0x06 {
		return f.handlePlus(pkt)
	}
	return f.handleV15(pkt)
}

func hmacSHA1(key []byte, parts ...[]byte) []byte {
	h := hmac.New(sha1.New, key)
	for _, p := range parts {
		h.Write(p)
	}
	return h.Sum(nil)
}

func u32(v uint32) []byte { return le.AppendUint32(nil, v) }

// plusPacket frames an RMCP+ session setup payload.
func plusPacket(typ byte, payload []byte) []byte {
	p := append(append([]byte{}, rmcp...), 0x06, typ)
	p = append(p, u32(0)...)
	p = append(p, u32(0)...)
	p = le.AppendUint16(p, uint16(len(payload)))
	return append(p, payload...)
}

func (f *fakeBMC) handlePlus(pkt []byte) [][]byte {
	typ := pkt[5]
	id := le.Uint32(pkt[6:10])
	seq := le.Uint32(pkt[10:14])
	n := int(le.Uint16(pkt[14:16]))
	if len(pkt) < 16+n {
		f.t.Errorf("fake BMC: payload of %d bytes in %d", n, len(pkt))
		return nil
	}
	body := pkt[16 : 16+n]
	switch typ {
	case 0x10:
		f.seen[msgOpenSession]++
		if take(f.dropRequests, msgOpenSession) {
			return nil
		}
		if len(body) != 32 {
			f.t.Errorf("fake BMC: Open Session Request of %d bytes", len(body))
			return nil
		}
		console := le.Uint32(body[4:8])
		if body[12] != 1 || body[20] != 1 || body[28] != 1 || body[8] != 0 || body[16] != 1 || body[24] != 2 {
			return [][]byte{plusPacket(0x11, append([]byte{body[0], 0x11, 0, 0}, u32(console)...))}
		}
		f.nextID++
		s := &fakeSession{plus: true, consoleID: console, bmcID: f.nextID, maxPriv: body[1] & 0x0f}
		f.sessions[s.bmcID] = s
		a := append([]byte{body[0], 0, 4, 0}, u32(console)...)
		a = append(a, u32(s.bmcID)...)
		a = append(a, 0, 0, 0, 8, 1, 0, 0, 0, 1, 0, 0, 8, 1, 0, 0, 0, 2, 0, 0, 8, 1, 0, 0, 0)
		return [][]byte{plusPacket(0x11, a)}
	case 0x12:
		f.seen[msgRAKP1]++
		if take(f.dropRequests, msgRAKP1) {
			return nil
		}
		s := f.sessions[le.Uint32(body[4:8])]
		if s == nil || len(body) < 28 || len(body) != 28+int(body[27]) {
			f.t.Errorf("fake BMC: bad RAKP 1 % x", body)
			return nil
		}
		refuse := func(status byte) [][]byte {
			return [][]byte{plusPacket(0x13, append([]byte{body[0], status, 0, 0}, u32(s.consoleID)...))}
		}
		s.rm = append([]byte{}, body[8:24]...)
		s.role = body[24]
		s.user = string(body[28:])
		pw, ok := f.users[s.user]
		if !ok {
			return refuse(0x0d)
		}
		s.password = []byte(pw)
		s.rc = []byte("random-of-BMC-16")
		code := hmacSHA1(s.password, u32(s.consoleID), u32(s.bmcID), s.rm, s.rc, f.guid, []byte{s.role, body[27]}, body[28:])
		a := append([]byte{body[0], 0, 0, 0}, u32(s.consoleID)...)
		a = append(append(append(a, s.rc...), f.guid...), code...)
		return [][]byte{plusPacket(0x13, a)}
	case 0x14:
		f.seen[msgRAKP3]++
		if take(f.dropRequests, msgRAKP3) {
			return nil
		}
		s := f.sessions[le.Uint32(body[4:8])]
		if s == nil || len(body) != 8+20 {
			f.t.Errorf("fake BMC: bad RAKP 3 % x", body)
			return nil
		}
		user := []byte(s.user)
		want := hmacSHA1(s.password, s.rc, u32(s.consoleID), []byte{s.role, byte(len(user))}, user)
		if !hmac.Equal(want, body[8:]) {
			return [][]byte{plusPacket(0x15, append([]byte{body[0], 0x0f, 0, 0}, u32(s.consoleID)...))}
		}
		sik := hmacSHA1(s.password, s.rm, s.rc, []byte{s.role, byte(len(user))}, user)
		s.k1 = hmacSHA1(sik, bytes.Repeat([]byte{1}, 20))
		s.k2 = hmacSHA1(sik, bytes.Repeat([]byte{2}, 20))[:16]
		s.active = true
		s.priv = 2 // sessions start at User
		a := append([]byte{body[0], 0, 0, 0}, u32(s.consoleID)...)
		a = append(a, hmacSHA1(sik, s.rm, u32(s.bmcID), f.guid)[:12]...)
		return [][]byte{plusPacket(0x15, a)}
	case 0xc0:
		s := f.sessions[id]
		if s == nil || !s.active {
			f.t.Errorf("fake BMC: message to session %#x, which is not active", id)
			return nil
		}
		// Signed part: authentication type to next header; then 12 bytes.
		if len(pkt) < 16+n+2+12 || (len(pkt)-4-12)%4 != 0 {
			f.t.Errorf("fake BMC: signed part of %d bytes", len(pkt)-4-12)
			return nil
		}
		if !hmac.Equal(hmacSHA1(s.k1, pkt[4:len(pkt)-12])[:12], pkt[len(pkt)-12:]) {
			f.t.Errorf("fake BMC: integrity code does not match")
			return nil
		}
		if pkt[len(pkt)-13] != 0x07 || int(pkt[len(pkt)-14]) != len(pkt)-12-2-16-n {
			f.t.Errorf("fake BMC: pad length %d, next header %#x", pkt[len(pkt)-14], pkt[len(pkt)-13])
		}
		if seq <= s.lastIn {
			f.t.Errorf("fake BMC: sequence number %d after %d", seq, s.lastIn)
		}
		s.lastIn = seq
		if len(body) < 32 || len(body)%16 != 0 {
			f.t.Errorf("fake BMC: encrypted payload of %d bytes", len(body))
			return nil
		}
		blk, _ := aes.NewCipher(s.k2)
		plain := make([]byte, len(body)-16)
		cipher.NewCBCDecrypter(blk, body[:16]).CryptBlocks(plain, body[16:])
		pad := int(plain[len(plain)-1])
		for i := 0; i < pad; i++ {
			if plain[len(plain)-1-pad+i] != byte(i+1) {
				f.t.Errorf("fake BMC: confidentiality pad % x", plain)
			}
		}
		msg := plain[:len(plain)-1-pad]
		answer, name := f.command(s, msg)
		if answer == nil {
			return nil
		}
		return f.withReplay(name, answer, f.finish(name, func(forged bool) []byte { return f.plusAnswer(s, answer, forged) }))
	}
	f.t.Errorf("fake BMC: RMCP+ payload type %#x", typ)
	return nil
}

// withReplay puts before the datagrams out answering msg the last answer
// to the same rqSeq, when the replay rule applies to the named command.
func (f *fakeBMC) withReplay(name string, msg []byte, out [][]byte) [][]byte {
	if !f.replay || name != "Get Sensor Reading" || len(out) == 0 {
		return out
	}
	key := msg[4] >> 2
	old := f.replayed[key]
	f.replayed[key] = out[len(out)-1]
	if old == nil {
		return out
	}
	return append([][]byte{old}, out...)
}

// finish applies the drop and forge rules of the named command to its
// answer, made by mk (forged: with a wrong code).
func (f *fakeBMC) finish(name string, mk func(forged bool) []byte) [][]byte {
	if take(f.dropAnswers, name) {
		mk(false) // the sequence number is used all the same
		return nil
	}
	var out [][]byte
	if take(f.forge, name) {
		out = append(out, mk(true))
	}
	return append(out, mk(false))
}

// tampered returns msg with its sixth byte from the end changed (the high
// byte of Get Device ID's product ID) and its checksum mended: only the
// authentication code tells it from the real one.
func tampered(msg []byte) []byte {
	m := append([]byte{}, msg...)
	m[len(m)-6] ^= 0x40
	var sum byte
	for _, b := range m[3 : len(m)-1] {
		sum += b
	}
	m[len(m)-1] = -sum
	return m
}

func (f *fakeBMC) plusAnswer(s *fakeSession, msg []byte, forged bool) []byte {
	if forged {
		msg = tampered(msg)
	}
	s.outSeq++
	pad := (16 - (len(msg)+1)%16) % 16
	plain := append([]byte{}, msg...)
	for i := 1; i <= pad; i++ {
		plain = append(plain, byte(i))
	}
	plain = append(plain, byte(pad))
	iv := []byte("iv-of-the-fake-!")
	enc := make([]byte, len(plain))
	blk, _ := aes.NewCipher(s.k2)
	cipher.NewCBCEncrypter(blk, iv).CryptBlocks(enc, plain)
	payload := append(iv, enc...)
	p := append(append([]byte{}, rmcp...), 0x06, 0xc0)
	p = append(append(p, u32(s.consoleID)...), u32(s.outSeq)...)
	p = le.AppendUint16(p, uint16(len(payload)))
	p = append(p, payload...)
	ipad := 0
	for (len(p)-4+2)%4 != 0 {
		p = append(p, 0xff)
		ipad++
	}
	p = append(p, byte(ipad), 0x07)
	code := hmacSHA1(s.k1, p[4:])[:12]
	if forged {
		code[0] ^= 1
	}
	return append(p, code...)
}

// v1.5 sessions.

func md5Code(pw []byte, id uint32, msg []byte, seq uint32) []byte {
	var p [16]byte
	copy(p[:], pw)
	h := md5.New()
	h.Write(p[:])
	h.Write(u32(id))
	h.Write(msg)
	h.Write(u32(seq))
	h.Write(p[:])
	return h.Sum(nil)
}

func (f *fakeBMC) v15Answer(s *fakeSession, id uint32, msg []byte, forged bool) []byte {
	if forged {
		msg = tampered(msg)
	}
	p := append(append([]byte{}, rmcp...), 0x00)
	if s == nil {
		p = append(append(p, u32(0)...), u32(0)...)
	} else {
		s.outSeq++
		p[4] = s.authType
		p = append(append(p, u32(s.outSeq)...), u32(id)...)
		if s.authType == 0x02 {
			code := md5Code(s.password, id, msg, s.outSeq)
			if forged {
				code[0] ^= 1
			}
			p = append(p, code...)
		}
	}
	return append(append(p, byte(len(msg))), msg...)
}

func (f *fakeBMC) handleV15(pkt []byte) [][]byte {
	auth := pkt[4]
	seq := le.Uint32(pkt[5:9])
	id := le.Uint32(pkt[9:13])
	at := 13
	if auth == 0x02 {
		at += 16
	} else if auth != 0 {
		f.t.Errorf("fake BMC: authentication type %d", auth)
		return nil
	}
	if len(pkt) != at+1+int(pkt[at]) {
		f.t.Errorf("fake BMC: v1.5 message length %d in %d bytes", pkt[at], len(pkt))
		return nil
	}
	msg := pkt[at+1:]
	if len(msg) < 7 {
		f.t.Errorf("fake BMC: message % x", msg)
		return nil
	}
	cmd := msg[5]
	if id == 0 {
		if auth != 0 {
			f.t.Errorf("fake BMC: pre-session message with authentication type %d", auth)
		}
		answer, name := f.command(nil, msg)
		if answer == nil {
			return nil
		}
		return f.finish(name, func(bool) []byte { return f.v15Answer(nil, 0, answer, false) })
	}
	// The temporary session ID until activation, the session's own after.
	var s *fakeSession
	for _, c := range f.sessions {
		if !c.plus && (c.consoleID == id && (!c.active || cmd == 0x3a) || c.active && c.bmcID == id) {
			s = c
		}
	}
	if s == nil || auth != s.authType {
		f.t.Errorf("fake BMC: v1.5 message to unknown session %#x or of another authentication type (%d)", id, auth)
		return nil
	}
	if auth == 0x02 && !bytes.Equal(md5Code(s.password, id, msg, seq), pkt[13:29]) {
		// A wrong code is dropped without an answer.
		f.seen["bad code"]++
		return nil
	}
	if cmd == 0x3a { // Activate Session, in the temporary session
		f.seen["Activate Session"]++
		if take(f.dropRequests, "Activate Session") {
			return nil
		}
		d := msg[6 : len(msg)-1]
		if len(d) != 22 || d[0] != s.authType || !bytes.Equal(d[2:18], s.challenge) || seq != 0 {
			f.t.Errorf("fake BMC: Activate Session % x, sequence %d", d, seq)
			return nil
		}
		if !s.active {
			s.active = true
			s.maxPriv = d[1]
			s.priv = 2
			s.outSeq = le.Uint32(d[18:22]) - 1
			s.lastIn = 0x5000 - 1
		}
		a := append([]byte{s.authType}, u32(s.bmcID)...)
		a = append(append(a, u32(0x5000)...), s.maxPriv)
		resp := f.answer(msg, 0, a)
		return [][]byte{f.v15Answer(s, s.bmcID, resp, false)}
	}
	if !s.active {
		f.t.Errorf("fake BMC: temporary session %#x used for command %#x", id, cmd)
		return nil
	}
	if seq <= s.lastIn {
		f.t.Errorf("fake BMC: sequence number %d after %d", seq, s.lastIn)
	}
	s.lastIn = seq
	answer, name := f.command(s, msg)
	if answer == nil {
		return nil
	}
	return f.withReplay(name, answer, f.finish(name, func(forged bool) []byte { return f.v15Answer(s, s.bmcID, answer, forged) }))
}

// answer builds the response message to the request message req.
func (f *fakeBMC) answer(req []byte, cc byte, data []byte) []byte {
	m := []byte{req[3], (req[1]>>2 + 1) << 2, 0, req[0], req[4]&0xfc | req[1]&3, req[5], cc}
	m[2] = -(m[0] + m[1])
	m = append(m, data...)
	var sum byte
	for _, b := range m[3:] {
		sum += b
	}
	return append(m, -sum)
}

var commandNames = map[[2]byte]string{
	{0x06, 0x01}: "Get Device ID",
	{0x00, 0x01}: "Get Chassis Status",
	{0x00, 0x02}: "Chassis Control",
	{0x04, 0x2d}: "Get Sensor Reading",
	{0x0a, 0x40}: "Get SEL Info",
	{0x0a, 0x43}: "Get SEL Entry",
	{0x06, 0x3c}: "Close Session",
	{0x06, 0x38}: "Get Channel Authentication Capabilities",
	{0x06, 0x39}: "Get Session Challenge",
	{0x06, 0x3b}: "Set Session Privilege Level",
}

// command acts on a request message of session s (nil before a session)
// and returns the response message and the command's name; nil to answer
// nothing.
func (f *fakeBMC) command(s *fakeSession, msg []byte) ([]byte, string) {
	var sum1, sum2 byte
	for _, b := range msg[:3] {
		sum1 += b
	}
	for _, b := range msg[3:] {
		sum2 += b
	}
	if len(msg) < 7 || sum1 != 0 || sum2 != 0 || msg[0] != 0x20 || msg[3] != 0x81 {
		f.t.Errorf("fake BMC: bad request message % x", msg)
		return nil, ""
	}
	netFn, cmd, data := msg[1]>>2, msg[5], msg[6:len(msg)-1]
	name := commandNames[[2]byte{netFn, cmd}]
	if name == "" {
		name = "unknown"
	}
	f.seen[name]++
	if take(f.dropRequests, name) {
		return nil, ""
	}
	ok := func(d ...byte) ([]byte, string) { return f.answer(msg, 0, d), name }
	fail := func(cc byte) ([]byte, string) { return f.answer(msg, cc, nil), name }
	if cc, set := f.completion[name]; set {
		return fail(cc)
	}
	if d, set := f.reply[name]; set {
		return ok(d...)
	}
	if s == nil && netFn == 0x06 && cmd == 0x38 {
		if len(data) != 2 || data[0] != 0x0e {
			return fail(0xcc)
		}
		return ok(0x01, f.v15Types, 0x00, 0x00, 0, 0, 0, 0)
	}
	if s == nil && netFn == 0x06 && cmd == 0x39 {
		if len(data) != 17 || data[0] > 5 || f.v15Types&(1<<data[0]) == 0 {
			return fail(0xcc)
		}
		user := string(bytes.TrimRight(data[1:], "\x00"))
		pw, known := f.users[user]
		if !known {
			return fail(0x81)
		}
		f.v15Chosen = data[0]
		f.nextID++
		ns := &fakeSession{consoleID: f.nextID, bmcID: f.nextID + 0x100, user: user, password: []byte(pw),
			challenge: []byte("challenge-string"), authType: data[0]}
		f.sessions[ns.bmcID] = ns
		return ok(append(u32(ns.consoleID), ns.challenge...)...)
	}
	if s == nil {
		f.t.Errorf("fake BMC: command %s outside a session", name)
		return nil, ""
	}
	switch name {
	case "Get Device ID":
		return ok(0x20, 0x81, 0x02, 0x05, 0x02, 0xbf, 0x57, 0x01, 0x00, 0x34, 0x12, 1, 2, 3, 4)
	case "Get Chassis Status":
		st := byte(0x20) // restore to the previous state
		if f.powerOn {
			st |= 0x01
		}
		return ok(st, 0x10, 0x01)
	case "Chassis Control":
		if s.priv < 3 {
			return fail(0xd4)
		}
		if len(data) != 1 || data[0] > 5 {
			return fail(0xcc)
		}
		f.powerOn = data[0] != 0 && data[0] != 5
		return ok()
	case "Get SEL Info":
		return ok(0x51, byte(len(f.sel)), 0, 0x00, 0x20, 0x10, 0x32, 0x54, 0x76, 0xff, 0xff, 0xff, 0xff, 0x02)
	case "Get SEL Entry":
		if len(data) != 6 || data[4] != 0 || data[5] != 0xff {
			return fail(0xcc)
		}
		id := le.Uint16(data[2:4])
		for i, e := range f.sel {
			if id == e.id || (id == 0 && i == 0) || (id == 0xffff && i == len(f.sel)-1) {
				next := uint16(0xffff)
				if i+1 < len(f.sel) {
					next = f.sel[i+1].id
				}
				a := le.AppendUint16(nil, next)
				a = le.AppendUint16(a, e.id)
				return ok(append(a, e.data[:]...)...)
			}
		}
		return fail(0xcb)
	case "Get Sensor Reading":
		if len(data) != 1 {
			return fail(0xc7)
		}
		switch data[0] {
		case 0x30:
			return ok(0x2e, 0xc0, 0x00, 0x80)
		case 0x31:
			return ok(0x00, 0x20)
		case 0x32: // counts its readings
			return ok(byte(f.seen[name]), 0xc0)
		}
		return fail(0xcb)
	case "Set Session Privilege Level":
		if len(data) != 1 {
			return fail(0xc7)
		}
		limit := s.maxPriv
		if u, set := f.userPriv[s.user]; set && u < limit {
			limit = u
		}
		if data[0] > limit {
			return fail(0x81)
		}
		s.priv = data[0]
		return ok(s.priv)
	case "Close Session":
		want := s.bmcID
		if len(data) != 4 || le.Uint32(data) != want {
			return fail(0x87)
		}
		f.closed = append(f.closed, want)
		return ok()
	}
	return fail(0xc1)
}
