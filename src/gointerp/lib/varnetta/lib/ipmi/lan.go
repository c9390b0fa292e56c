package ipmi

import (
	"bytes"
	"crypto/md5"
	"crypto/subtle"
	"errors"
	"fmt"
)

// IPMI v1.5 authentication types.
const (
	authNone = 0x00
	authMD5  = 0x02
)

// lan is an IPMI v1.5 session.
type lan struct {
	password   [16]byte
	authType   byte
	sessionID  uint32 // 0 before the session, the temporary ID while activating
	seq        uint32 // the sequence number of our last datagram
	active     bool
	activating bool
	// unsignedOK: the BMC answers without an authentication code in this
	// session (its per-message authentication is off, or the type is none).
	unsignedOK bool
	inbound    window
}

func (s *lan) closeID() uint32 { return s.sessionID }

func (s *lan) open(c *Client) error {
	copy(s.password[:], c.conn.Password)
	s.unsignedOK = true

	var caps channelAuthCapabilitiesResponse
	if err := c.send(&channelAuthCapabilitiesRequest{level: c.conn.Privilege}, &caps); err != nil {
		return err
	}
	switch {
	case caps.authTypes&(1<<authMD5) != 0:
		s.authType = authMD5
	case caps.authTypes&(1<<authNone) != 0:
		s.authType = authNone
	default:
		return fmt.Errorf("%w: the BMC offers neither MD5 nor no authentication (types %#02x)", ErrUnsupported, caps.authTypes)
	}

	var ch sessionChallengeResponse
	if err := c.send(&sessionChallengeRequest{authType: s.authType, user: c.conn.Username}, &ch); err != nil {
		return err
	}

	outbound, err := randomID()
	if err != nil {
		return err
	}
	s.sessionID = ch.tempID
	s.activating = true
	s.unsignedOK = s.authType == authNone
	var act activateSessionResponse
	err = c.send(&activateSessionRequest{authType: s.authType, level: c.conn.Privilege, challenge: ch.challenge, outbound: outbound}, &act)
	s.activating = false
	if err != nil {
		if s.authType == authMD5 && errors.Is(err, ErrTimeout) {
			// A BMC drops an activation whose code does not match the
			// password, without an answer.
			return fmt.Errorf("%w: no answer to Activate Session for user %q (wrong password?): %v",
				ErrAuthentication, c.conn.Username, err)
		}
		return err
	}
	if act.authType != s.authType {
		return fmt.Errorf("%w: Activate Session answered authentication type %d, asked for %d", ErrMalformed, act.authType, s.authType)
	}
	s.sessionID = act.sessionID
	s.seq = act.inboundSeq - 1
	s.unsignedOK = s.authType == authNone || caps.perMessageOff
	s.active = true
	return nil
}

// authCode is the MD5 authentication code of a message in the session
// with ID id and sequence number seq.
func (s *lan) authCode(id, seq uint32, msg []byte) []byte {
	h := md5.New()
	h.Write(s.password[:])
	h.Write(put32(nil, id))
	h.Write(msg)
	h.Write(put32(nil, seq))
	h.Write(s.password[:])
	return h.Sum(nil)
}

func (s *lan) wrap(msg []byte) ([]byte, error) {
	if s.active {
		s.seq++
		if s.seq == 0 {
			s.seq = 1
		}
	}
	typ := byte(authNone)
	if s.active || s.activating {
		typ = s.authType
	}
	pkt := append([]byte{}, rmcpHeader...)
	pkt = append(pkt, typ)
	pkt = put32(pkt, s.seq)
	pkt = put32(pkt, s.sessionID)
	if typ == authMD5 {
		pkt = append(pkt, s.authCode(s.sessionID, s.seq, msg)...)
	}
	pkt = append(pkt, byte(len(msg)))
	return append(pkt, msg...), nil
}

func (s *lan) unwrap(pkt []byte) ([]byte, bool) {
	if len(pkt) < 14 || !bytes.Equal(pkt[:4], rmcpHeader) {
		return nil, false
	}
	typ, seq, id := pkt[4], le32(pkt[5:9]), le32(pkt[9:13])
	at := 13
	switch typ {
	case authNone:
		if !s.unsignedOK {
			return nil, false
		}
	case authMD5:
		if s.authType != authMD5 || len(pkt) < at+17 {
			return nil, false
		}
		at += 16
	default:
		return nil, false
	}
	n := int(pkt[at])
	if len(pkt) != at+1+n {
		return nil, false
	}
	msg := pkt[at+1:]
	if typ == authMD5 && subtle.ConstantTimeCompare(s.authCode(id, seq, msg), pkt[13:29]) != 1 {
		return nil, false
	}
	// While activating, the answer may carry the temporary or the new
	// session's ID; its code, checked above, covers it.
	if !s.activating && id != s.sessionID {
		return nil, false
	}
	// A signed answer of the session is taken once: a copy sent again by
	// someone else is ignored.
	if s.active && typ == authMD5 && !s.inbound.accept(seq) {
		return nil, false
	}
	return msg, true
}

// The commands that set up a v1.5 session, and the privilege level of
// both kinds.

type channelAuthCapabilitiesRequest struct{ level PrivilegeLevel }

func (r *channelAuthCapabilitiesRequest) Command() Command { return CmdGetChannelAuthCapabilities }

// Data asks about the channel the request comes in on.
func (r *channelAuthCapabilitiesRequest) Data() []byte { return []byte{0x0e, byte(r.level)} }

type channelAuthCapabilitiesResponse struct {
	authTypes     byte
	perMessageOff bool
}

func (r *channelAuthCapabilitiesResponse) Unmarshal(d []byte) error {
	if len(d) < 8 {
		return shortData(len(d), 8)
	}
	r.authTypes = d[1] & 0x3f
	r.perMessageOff = d[2]&0x10 != 0
	return nil
}

type sessionChallengeRequest struct {
	authType byte
	user     string
}

func (r *sessionChallengeRequest) Command() Command { return CmdGetSessionChallenge }
func (r *sessionChallengeRequest) Data() []byte {
	d := make([]byte, 17)
	d[0] = r.authType
	copy(d[1:], r.user)
	return d
}

type sessionChallengeResponse struct {
	tempID    uint32
	challenge [16]byte
}

func (r *sessionChallengeResponse) Unmarshal(d []byte) error {
	if len(d) < 20 {
		return shortData(len(d), 20)
	}
	r.tempID = le32(d)
	copy(r.challenge[:], d[4:20])
	return nil
}

type activateSessionRequest struct {
	authType  byte
	level     PrivilegeLevel
	challenge [16]byte
	outbound  uint32
}

func (r *activateSessionRequest) Command() Command { return CmdActivateSession }
func (r *activateSessionRequest) Data() []byte {
	d := append([]byte{r.authType, byte(r.level)}, r.challenge[:]...)
	return put32(d, r.outbound)
}

type activateSessionResponse struct {
	authType   byte
	sessionID  uint32
	inboundSeq uint32
}

func (r *activateSessionResponse) Unmarshal(d []byte) error {
	if len(d) < 10 {
		return shortData(len(d), 10)
	}
	r.authType = d[0] & 0x0f
	r.sessionID = le32(d[1:5])
	r.inboundSeq = le32(d[5:9])
	return nil
}

type setSessionPrivilegeRequest struct{ level PrivilegeLevel }

func (r *setSessionPrivilegeRequest) Command() Command { return CmdSetSessionPrivilegeLevel }
func (r *setSessionPrivilegeRequest) Data() []byte     { return []byte{byte(r.level)} }

type setSessionPrivilegeResponse struct{ level PrivilegeLevel }

func (r *setSessionPrivilegeResponse) Unmarshal(d []byte) error {
	if len(d) < 1 {
		return shortData(len(d), 1)
	}
	r.level = PrivilegeLevel(d[0] & 0x0f)
	return nil
}
