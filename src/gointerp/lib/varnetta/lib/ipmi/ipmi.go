// Package ipmi is a client of the Intelligent Platform Management Interface
// over a LAN: it opens a session with a host's baseboard management
// controller (BMC) on UDP port 623 and sends it commands, among them those a
// log agent needs to read the controller's system event log (SEL).
//
// Two kinds of session are offered, chosen by Connection.Interface:
//
//   - "lanplus", IPMI v2.0 RMCP+: Open Session, then the RAKP 1 to 4
//     exchange authenticated with RAKP-HMAC-SHA1; every message of the
//     session is then signed with HMAC-SHA1-96 and encrypted with
//     AES-CBC-128 (cipher suite 3).
//   - "lan", IPMI v1.5: Get Channel Authentication Capabilities, Get Session
//     Challenge and Activate Session; messages carry an MD5 authentication
//     code, or none when the BMC offers no MD5.
//
// Both then raise the session to the privilege level asked for (Set Session
// Privilege Level). A request whose answer does not come within
// Connection.Timeout is sent again, up to Attempts times in all, each time
// with the session's next sequence number; answers to earlier requests and
// datagrams that fail their checks are ignored. A completion code other
// than 0 comes back as a *CompletionError naming it.
//
// A Client is safe for use by several goroutines at once: its requests are
// sent one after another.
//
// Reading a host's event log:
//
//	c, err := ipmi.NewClient(&ipmi.Connection{Hostname: "bmc1.example", Username: "admin", Password: "secret"})
//	if err != nil {
//		return err
//	}
//	if err := c.Open(); err != nil {
//		return err
//	}
//	defer c.Close()
//	records, err := c.SELEntries()
package ipmi

import (
	"crypto/rand"
	"errors"
	"fmt"
	"net"
	"strconv"
	"sync"
	"time"
)

// DefaultPort is the UDP port of RMCP, the BMC's LAN interface.
const DefaultPort = 623

// DefaultTimeout is how long a request waits for its answer before it is
// sent again, when Connection.Timeout is 0.
const DefaultTimeout = 2 * time.Second

// Attempts is how many times a request is sent in all before the client
// gives up with ErrTimeout.
const Attempts = 3

// Connection says where a BMC is and how to open a session with it.
type Connection struct {
	// Hostname is the BMC's host name or IP address.
	Hostname string
	// Port is the BMC's UDP port; DefaultPort (623) when 0.
	Port int
	// Username is the BMC user's name, at most 16 bytes; empty for the
	// anonymous user.
	Username string
	// Password is the user's password: at most 20 bytes for "lanplus", 16
	// for "lan".
	Password string
	// Interface is "lanplus" (IPMI v2.0 RMCP+; the default when empty) or
	// "lan" (IPMI v1.5).
	Interface string
	// Timeout is how long each attempt of a request waits for its answer;
	// DefaultTimeout when 0.
	Timeout time.Duration
	// Privilege is the privilege level the session asks for;
	// PrivilegeAdministrator when 0 (chassis control needs Operator).
	Privilege PrivilegeLevel
}

// PrivilegeLevel is a session's privilege level.
type PrivilegeLevel uint8

// The privilege levels a session may ask for.
const (
	PrivilegeCallback      PrivilegeLevel = 1
	PrivilegeUser          PrivilegeLevel = 2
	PrivilegeOperator      PrivilegeLevel = 3
	PrivilegeAdministrator PrivilegeLevel = 4
)

// String returns the level's name ("ADMINISTRATOR", ...).
func (p PrivilegeLevel) String() string {
	switch p {
	case PrivilegeCallback:
		return "CALLBACK"
	case PrivilegeUser:
		return "USER"
	case PrivilegeOperator:
		return "OPERATOR"
	case PrivilegeAdministrator:
		return "ADMINISTRATOR"
	case 5:
		return "OEM"
	}
	return fmt.Sprintf("PrivilegeLevel(%d)", uint8(p))
}

// Errors of the client. Compare with errors.Is: the errors returned wrap
// them with what was being done.
var (
	// ErrTimeout: no valid answer came after Attempts attempts.
	ErrTimeout = errors.New("ipmi: no answer from the BMC")
	// ErrAuthentication: the BMC and the client do not share the user's
	// password, or the BMC refused the user.
	ErrAuthentication = errors.New("ipmi: authentication failed")
	// ErrNotOpen: the client has no open session (Open was not called, or
	// Close was).
	ErrNotOpen = errors.New("ipmi: no open session")
	// ErrMalformed: an answer that passed the session's checks is too short
	// or otherwise not what its command returns.
	ErrMalformed = errors.New("ipmi: malformed answer")
	// ErrUnsupported: the BMC offers none of the authentication or cipher
	// algorithms the client has.
	ErrUnsupported = errors.New("ipmi: unsupported by the BMC")
)

// Client is a session with one BMC. Make one with NewClient, then Open it.
type Client struct {
	conn    Connection
	mu      sync.Mutex
	udp     net.Conn
	sess    session
	rqSeq   uint8
	isOpen  bool
	scratch []byte
}

// session is the framing of IPMI messages in one kind of session.
type session interface {
	// open runs the session's activation over c's socket.
	open(c *Client) error
	// wrap returns the datagram that carries the IPMI message msg, with the
	// session's next sequence number.
	wrap(msg []byte) ([]byte, error)
	// unwrap returns the IPMI message a datagram carries, or false when the
	// datagram is not a valid message of this session.
	unwrap(pkt []byte) ([]byte, bool)
	// closeID is the session ID Close Session names.
	closeID() uint32
}

// NewClient checks a connection's settings and returns a client for it,
// not yet open. The errors name the setting at fault.
func NewClient(c *Connection) (*Client, error) {
	if c == nil {
		return nil, errors.New("ipmi: nil connection")
	}
	conn := *c
	if conn.Hostname == "" {
		return nil, errors.New("ipmi: no hostname")
	}
	if conn.Port == 0 {
		conn.Port = DefaultPort
	}
	if conn.Port < 0 || conn.Port > 65535 {
		return nil, fmt.Errorf("ipmi: port %d out of range", conn.Port)
	}
	if conn.Timeout == 0 {
		conn.Timeout = DefaultTimeout
	}
	if conn.Timeout < 0 {
		return nil, fmt.Errorf("ipmi: negative timeout %v", conn.Timeout)
	}
	if conn.Privilege == 0 {
		conn.Privilege = PrivilegeAdministrator
	}
	if conn.Privilege > PrivilegeAdministrator {
		return nil, fmt.Errorf("ipmi: privilege level %d out of range", conn.Privilege)
	}
	if len(conn.Username) > 16 {
		return nil, fmt.Errorf("ipmi: user name of %d bytes, at most 16", len(conn.Username))
	}
	switch conn.Interface {
	case "", "lanplus":
		conn.Interface = "lanplus"
		if len(conn.Password) > 20 {
			return nil, fmt.Errorf("ipmi: password of %d bytes, at most 20 for lanplus", len(conn.Password))
		}
	case "lan":
		if len(conn.Password) > 16 {
			return nil, fmt.Errorf("ipmi: password of %d bytes, at most 16 for lan", len(conn.Password))
		}
	default:
		return nil, fmt.Errorf("ipmi: unknown interface %q (want \"lan\" or \"lanplus\")", conn.Interface)
	}
	return &Client{conn: conn}, nil
}

// Open opens the socket and the session, at the privilege level asked for.
// It fails with ErrAuthentication (or a *StatusError that matches it) when
// the BMC refuses the user or the password, ErrTimeout when the BMC does not
// answer, ErrUnsupported when it offers none of the client's algorithms. A
// client that failed to open may be opened again; one already open fails.
func (c *Client) Open() error {
	c.mu.Lock()
	defer c.mu.Unlock()
	if c.isOpen {
		return errors.New("ipmi: session already open")
	}
	addr := net.JoinHostPort(c.conn.Hostname, strconv.Itoa(c.conn.Port))
	udp, err := net.Dial("udp", addr)
	if err != nil {
		return fmt.Errorf("ipmi: %w", err)
	}
	c.udp = udp
	c.rqSeq = 0
	if c.conn.Interface == "lan" {
		c.sess = &lan{}
	} else {
		c.sess = &lanplus{}
	}
	if err := c.sess.open(c); err != nil {
		udp.Close()
		c.udp = nil
		return err
	}
	req := setSessionPrivilegeRequest{level: c.conn.Privilege}
	var resp setSessionPrivilegeResponse
	if err := c.send(&req, &resp); err != nil {
		// The BMC keeps an active session until it times out: end it, so
		// that failed attempts do not use up its few session slots.
		_ = c.send(&CloseSessionRequest{SessionID: c.sess.closeID()}, &CloseSessionResponse{}) // the first error is the one to report
		udp.Close()
		c.udp = nil
		return err
	}
	c.isOpen = true
	return nil
}

// Close ends the session (Close Session) and closes the socket. The socket
// is closed even when the BMC does not answer; the error says so. Closing a
// client that is not open returns ErrNotOpen.
func (c *Client) Close() error {
	c.mu.Lock()
	defer c.mu.Unlock()
	if !c.isOpen {
		return ErrNotOpen
	}
	c.isOpen = false
	var resp CloseSessionResponse
	err := c.send(&CloseSessionRequest{SessionID: c.sess.closeID()}, &resp)
	if cerr := c.udp.Close(); err == nil && cerr != nil {
		err = fmt.Errorf("ipmi: %w", cerr)
	}
	c.udp = nil
	return err
}

// Send sends a request in the open session and decodes its answer into
// resp. It returns a *CompletionError when the BMC answers with a
// completion code other than 0, ErrTimeout when it does not answer,
// ErrMalformed when the answer's data do not decode.
func (c *Client) Send(req Request, resp Response) error {
	c.mu.Lock()
	defer c.mu.Unlock()
	if !c.isOpen {
		return ErrNotOpen
	}
	return c.send(req, resp)
}

// send is Send with the lock held and the session in any state.
func (c *Client) send(req Request, resp Response) error {
	cmd := req.Command()
	data, err := c.exchangeMessage(cmd, req.Data())
	if err != nil {
		return err
	}
	if len(data) == 0 {
		return fmt.Errorf("%w to %s: no completion code", ErrMalformed, cmd.Name)
	}
	if data[0] != 0 {
		return &CompletionError{Command: cmd, Code: CompletionCode(data[0])}
	}
	if err := resp.Unmarshal(data[1:]); err != nil {
		return fmt.Errorf("%w to %s: %v", ErrMalformed, cmd.Name, err)
	}
	return nil
}

// exchangeMessage sends an IPMI request message and returns its answer's
// data, the completion code first.
func (c *Client) exchangeMessage(cmd Command, data []byte) ([]byte, error) {
	c.rqSeq = (c.rqSeq + 1) & 0x3f
	seq := c.rqSeq
	msg := encodeRequest(cmd.NetFn, cmd.Code, seq, data)
	var out []byte
	err := c.exchange(cmd.Name, func() ([]byte, error) { return c.sess.wrap(msg) }, func(pkt []byte) bool {
		m, ok := c.sess.unwrap(pkt)
		if !ok {
			return false
		}
		r, ok := decodeResponse(m)
		if !ok || r.netFn != cmd.NetFn|1 || r.cmd != cmd.Code || r.seq != seq {
			return false
		}
		out = r.data
		return true
	})
	return out, err
}

// exchange sends the datagram build makes and waits for one that accept
// takes, up to Attempts times, building the datagram anew for each attempt.
// Datagrams accept does not take are ignored.
func (c *Client) exchange(what string, build func() ([]byte, error), accept func([]byte) bool) error {
	if c.scratch == nil {
		c.scratch = make([]byte, 1024)
	}
	for attempt := 0; attempt < Attempts; attempt++ {
		pkt, err := build()
		if err != nil {
			return err
		}
		if _, err := c.udp.Write(pkt); err != nil {
			return fmt.Errorf("ipmi: %s: %w", what, err)
		}
		deadline := time.Now().Add(c.conn.Timeout)
		if err := c.udp.SetReadDeadline(deadline); err != nil {
			return fmt.Errorf("ipmi: %s: %w", what, err)
		}
		for {
			n, err := c.udp.Read(c.scratch)
			if err != nil {
				var ne net.Error
				if errors.As(err, &ne) && ne.Timeout() {
					break
				}
				// Nothing listens on the port (a refused read, from the
				// host's ICMP answer), or the socket was closed.
				return fmt.Errorf("ipmi: %s: %w", what, err)
			}
			if accept(c.scratch[:n]) {
				return nil
			}
		}
	}
	return fmt.Errorf("%w to %s after %d attempts of %v", ErrTimeout, what, Attempts, c.conn.Timeout)
}

// randomBytes fills b from the system's secure random source.
func randomBytes(b []byte) error {
	if _, err := rand.Read(b); err != nil {
		return fmt.Errorf("ipmi: random numbers: %w", err)
	}
	return nil
}

// randomID returns a random session ID or sequence number other than 0.
func randomID() (uint32, error) {
	var b [4]byte
	for {
		if err := randomBytes(b[:]); err != nil {
			return 0, err
		}
		if v := le32(b[:]); v != 0 {
			return v, nil
		}
	}
}
