package ipmi

import (
	"bytes"
	"crypto/aes"
	"crypto/cipher"
	"crypto/hmac"
	"crypto/sha1"
	"fmt"
)

// StatusCode is the status an RMCP+ session setup message (Open Session
// Response, RAKP 2 and RAKP 4) carries: 0 when the BMC accepted the
// request, why it refused it otherwise.
type StatusCode uint8

var statusNames = [...]string{
	0x00: "No errors",
	0x01: "Insufficient resources to create a session",
	0x02: "Invalid Session ID",
	0x03: "Invalid payload type",
	0x04: "Invalid authentication algorithm",
	0x05: "Invalid integrity algorithm",
	0x06: "No matching authentication payload",
	0x07: "No matching integrity payload",
	0x08: "Inactive Session ID",
	0x09: "Invalid role",
	0x0a: "Unauthorized role or privilege level requested",
	0x0b: "Insufficient resources to create a session at the requested role",
	0x0c: "Invalid name length",
	0x0d: "Unauthorized name",
	0x0e: "Unauthorized GUID",
	0x0f: "Invalid integrity check value",
	0x10: "Invalid confidentiality algorithm",
	0x11: "No Cipher Suite match with proposed security algorithms",
	0x12: "Illegal or unrecognized parameter",
}

// String returns the status's name ("Unauthorized name", ...), or "unknown".
func (s StatusCode) String() string {
	if int(s) < len(statusNames) {
		return statusNames[s]
	}
	return "unknown"
}

// StatusError is a session setup message that the BMC refused. It matches
// ErrAuthentication (errors.Is) for "Unauthorized name" and "Invalid
// integrity check value", and ErrUnsupported for the statuses of algorithms
// the BMC does not offer.
type StatusError struct {
	// Message is the BMC's answer that carried the status: "Open Session",
	// "RAKP 2" or "RAKP 4".
	Message string
	Status  StatusCode
}

// Error names the message and the status: "ipmi: RAKP 2: status 0x0d:
// Unauthorized name".
func (e *StatusError) Error() string {
	return fmt.Sprintf("ipmi: %s: status %#02x: %s", e.Message, uint8(e.Status), e.Status)
}

// Is reports whether the status is one of those target stands for.
func (e *StatusError) Is(target error) bool {
	switch target {
	case ErrAuthentication:
		return e.Status == 0x0d || e.Status == 0x0f
	case ErrUnsupported:
		return e.Status == 0x04 || e.Status == 0x05 || e.Status == 0x10 || e.Status == 0x11
	}
	return false
}

// RMCP+ payload types, and the flags of the payload type byte.
const (
	payloadIPMI        = 0x00
	payloadOpenRequest = 0x10
	payloadOpenReply   = 0x11
	payloadRAKP1       = 0x12
	payloadRAKP2       = 0x13
	payloadRAKP3       = 0x14
	payloadRAKP4       = 0x15
	payloadEncrypted   = 0x80
	payloadSigned      = 0x40
	authTypeRMCPPlus   = 0x06
)

// The algorithms of cipher suite 3, the only one the client proposes.
const (
	algRAKPHMACSHA1  = 0x01
	algHMACSHA196    = 0x01
	algAESCBC128     = 0x01
	integrityCodeLen = 12
)

// lanplus is an IPMI v2.0 RMCP+ session.
type lanplus struct {
	consoleID uint32 // the session ID the BMC addresses us by
	bmcID     uint32 // the session ID we address the BMC by
	seq       uint32 // the sequence number of our last datagram
	k1        []byte // integrity key
	k2        []byte // confidentiality key (its first 16 bytes)
	block     cipher.Block
	active    bool
	tag       uint8
	inbound   window
}

// window keeps the sequence numbers of the BMC's datagrams seen lately, to
// ignore replays: the newest, and a bit for each of the 32 before it.
type window struct {
	top  uint32
	seen uint32
	any  bool
}

// accept records seq, or returns false when it was seen or is too old.
func (w *window) accept(seq uint32) bool {
	if !w.any {
		w.top, w.seen, w.any = seq, 0, true
		return true
	}
	d := int32(seq - w.top)
	switch {
	case d > 0:
		if d > 32 {
			w.seen = 0
		} else {
			w.seen = w.seen<<uint(d) | 1<<uint(d-1)
		}
		w.top = seq
		return true
	case d == 0 || d < -32:
		return false
	}
	bit := uint32(1) << uint(-d-1)
	if w.seen&bit != 0 {
		return false
	}
	w.seen |= bit
	return true
}

func (s *lanplus) closeID() uint32 { return s.bmcID }

// setup sends a session setup payload (named sent) and waits for the answer
// (named got) of type want carrying the same message tag (the first byte),
// a new tag for each attempt. It returns the answer's payload.
func (s *lanplus) setup(c *Client, sent, got string, typ byte, body []byte, want byte) ([]byte, error) {
	var out []byte
	err := c.exchange(sent, func() ([]byte, error) {
		s.tag++
		body[0] = s.tag
		pkt := append([]byte{}, rmcpHeader...)
		pkt = append(pkt, authTypeRMCPPlus, typ)
		pkt = put32(pkt, 0)
		pkt = put32(pkt, 0)
		pkt = put16(pkt, uint16(len(body)))
		return append(pkt, body...), nil
	}, func(pkt []byte) bool {
		if len(pkt) < 16 || !bytes.Equal(pkt[:4], rmcpHeader) || pkt[4] != authTypeRMCPPlus || pkt[5] != want {
			return false
		}
		n := int(le16(pkt[14:16]))
		if n < 8 || len(pkt) < 16+n || pkt[16] != s.tag {
			return false
		}
		out = pkt[16 : 16+n]
		return true
	})
	if err != nil {
		return nil, err
	}
	if out[1] != 0 {
		return nil, &StatusError{Message: got, Status: StatusCode(out[1])}
	}
	return append([]byte{}, out...), nil
}

func (s *lanplus) open(c *Client) error {
	var err error
	if s.consoleID, err = randomID(); err != nil {
		return err
	}

	// Open Session: propose cipher suite 3 at the privilege asked for.
	req := []byte{0, byte(c.conn.Privilege), 0, 0}
	req = put32(req, s.consoleID)
	req = append(req, 0x00, 0, 0, 8, algRAKPHMACSHA1, 0, 0, 0)
	req = append(req, 0x01, 0, 0, 8, algHMACSHA196, 0, 0, 0)
	req = append(req, 0x02, 0, 0, 8, algAESCBC128, 0, 0, 0)
	rsp, err := s.setup(c, "Open Session Request", "Open Session", payloadOpenRequest, req, payloadOpenReply)
	if err != nil {
		return err
	}
	if len(rsp) < 36 || le32(rsp[4:8]) != s.consoleID {
		return fmt.Errorf("%w to Open Session", ErrMalformed)
	}
	if rsp[16] != algRAKPHMACSHA1 || rsp[24] != algHMACSHA196 || rsp[32] != algAESCBC128 {
		return fmt.Errorf("%w: Open Session chose algorithms %d, %d, %d (want cipher suite 3: 1, 1, 1)",
			ErrUnsupported, rsp[16], rsp[24], rsp[32])
	}
	s.bmcID = le32(rsp[8:12])

	// RAKP 1: our random number, the role asked for by name only, the user.
	rm := make([]byte, 16)
	if err := randomBytes(rm); err != nil {
		return err
	}
	role := 0x10 | byte(c.conn.Privilege)
	user := []byte(c.conn.Username)
	key := []byte(c.conn.Password)
	r1 := []byte{0, 0, 0, 0}
	r1 = put32(r1, s.bmcID)
	r1 = append(r1, rm...)
	r1 = append(r1, role, 0, 0, byte(len(user)))
	r1 = append(r1, user...)
	r2, err := s.setup(c, "RAKP 1", "RAKP 2", payloadRAKP1, r1, payloadRAKP2)
	if err != nil {
		return err
	}
	if len(r2) < 40+sha1.Size || le32(r2[4:8]) != s.consoleID {
		return fmt.Errorf("%w to RAKP 1", ErrMalformed)
	}
	rc, guid := r2[8:24], r2[24:40]

	// The BMC proves it knows the password.
	var m []byte
	m = put32(m, s.consoleID)
	m = put32(m, s.bmcID)
	m = append(m, rm...)
	m = append(m, rc...)
	m = append(m, guid...)
	m = append(m, role, byte(len(user)))
	m = append(m, user...)
	if !hmac.Equal(mac(key, m), r2[40:40+sha1.Size]) {
		return fmt.Errorf("%w: the BMC's RAKP 2 code does not match the password of user %q", ErrAuthentication, c.conn.Username)
	}

	// The session keys.
	m = append(append(append([]byte{}, rm...), rc...), role, byte(len(user)))
	sik := mac(key, append(m, user...))
	s.k1 = mac(sik, bytes.Repeat([]byte{1}, 20))
	s.k2 = mac(sik, bytes.Repeat([]byte{2}, 20))
	if s.block, err = aes.NewCipher(s.k2[:16]); err != nil {
		return fmt.Errorf("ipmi: %w", err)
	}

	// RAKP 3: we prove we know it; RAKP 4 proves the BMC has the same keys.
	m = append([]byte{}, rc...)
	m = put32(m, s.consoleID)
	m = append(m, role, byte(len(user)))
	m = append(m, user...)
	r3 := []byte{0, 0, 0, 0}
	r3 = put32(r3, s.bmcID)
	r3 = append(r3, mac(key, m)...)
	r4, err := s.setup(c, "RAKP 3", "RAKP 4", payloadRAKP3, r3, payloadRAKP4)
	if err != nil {
		return err
	}
	if len(r4) < 8+integrityCodeLen || le32(r4[4:8]) != s.consoleID {
		return fmt.Errorf("%w to RAKP 3", ErrMalformed)
	}
	m = append([]byte{}, rm...)
	m = put32(m, s.bmcID)
	m = append(m, guid...)
	if !hmac.Equal(mac(sik, m)[:integrityCodeLen], r4[8:8+integrityCodeLen]) {
		return fmt.Errorf("%w: the BMC's RAKP 4 check value does not match the session's key", ErrAuthentication)
	}
	s.active = true
	return nil
}

// mac is HMAC-SHA1 of m under key.
func mac(key, m []byte) []byte {
	h := hmac.New(sha1.New, key)
	h.Write(m)
	return h.Sum(nil)
}

func (s *lanplus) wrap(msg []byte) ([]byte, error) {
	if !s.active {
		return nil, ErrNotOpen
	}
	s.seq++
	if s.seq == 0 {
		s.seq = 1
	}
	// The payload: a random IV, then the message and its confidentiality
	// pad (1, 2, ... and the pad's length) encrypted with AES-CBC.
	padLen := (16 - (len(msg)+1)%16) % 16
	plain := append([]byte{}, msg...)
	for i := 1; i <= padLen; i++ {
		plain = append(plain, byte(i))
	}
	plain = append(plain, byte(padLen))
	payload := make([]byte, 16+len(plain))
	if err := randomBytes(payload[:16]); err != nil {
		return nil, err
	}
	cipher.NewCBCEncrypter(s.block, payload[:16]).CryptBlocks(payload[16:], plain)

	pkt := append([]byte{}, rmcpHeader...)
	pkt = append(pkt, authTypeRMCPPlus, payloadIPMI|payloadEncrypted|payloadSigned)
	pkt = put32(pkt, s.bmcID)
	pkt = put32(pkt, s.seq)
	pkt = put16(pkt, uint16(len(payload)))
	pkt = append(pkt, payload...)
	// The integrity pad makes the signed part (from the authentication
	// type to the next header byte) a multiple of 4 bytes.
	for (len(pkt)-4+2)%4 != 0 {
		pkt = append(pkt, 0xff)
	}
	pkt = append(pkt, byte((len(pkt) - 4 - 12 - len(payload))), 0x07)
	return append(pkt, mac(s.k1, pkt[4:])[:integrityCodeLen]...), nil
}

func (s *lanplus) unwrap(pkt []byte) ([]byte, bool) {
	if !s.active || len(pkt) < 16 || !bytes.Equal(pkt[:4], rmcpHeader) || pkt[4] != authTypeRMCPPlus {
		return nil, false
	}
	typ := pkt[5]
	if typ&0x3f != payloadIPMI || typ&payloadSigned == 0 || le32(pkt[6:10]) != s.consoleID {
		return nil, false
	}
	seq := le32(pkt[10:14])
	n := int(le16(pkt[14:16]))
	end := 16 + n
	if len(pkt) < end+2+integrityCodeLen {
		return nil, false
	}
	signed := pkt[4 : len(pkt)-integrityCodeLen]
	if len(signed)%4 != 0 || pkt[len(pkt)-integrityCodeLen-1] != 0x07 ||
		!hmac.Equal(mac(s.k1, signed)[:integrityCodeLen], pkt[len(pkt)-integrityCodeLen:]) {
		return nil, false
	}
	if padLen := int(pkt[len(pkt)-integrityCodeLen-2]); end+padLen+2+integrityCodeLen != len(pkt) {
		return nil, false
	}
	payload := pkt[16:end]
	if typ&payloadEncrypted != 0 {
		if len(payload) < 32 || len(payload)%16 != 0 {
			return nil, false
		}
		plain := make([]byte, len(payload)-16)
		cipher.NewCBCDecrypter(s.block, payload[:16]).CryptBlocks(plain, payload[16:])
		padLen := int(plain[len(plain)-1])
		if padLen > 15 || padLen+1 > len(plain) {
			return nil, false
		}
		for i := 0; i < padLen; i++ {
			if plain[len(plain)-1-padLen+i] != byte(i+1) {
				return nil, false
			}
		}
		payload = plain[:len(plain)-1-padLen]
	}
	if seq == 0 || !s.inbound.accept(seq) {
		return nil, false
	}
	return payload, true
}
