package net

import (
	"context"
	"errors"
	"internal/itoa"
	"io"
	"os"
	"sync"
	"time"
)

const (
	IPv4len = 4
	IPv6len = 16
)

// An IP is 4 or 16 bytes; an IPv4 address may be in either form.
type IP []byte

type IPMask []byte

type IPNet struct {
	IP   IP
	Mask IPMask
}

type HardwareAddr []byte

var v4InV6Prefix = []byte{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff}

func IPv4(a, b, c, d byte) IP {
	p := make(IP, IPv6len)
	copy(p, v4InV6Prefix)
	p[12] = a
	p[13] = b
	p[14] = c
	p[15] = d
	return p
}

var (
	IPv4bcast     = IPv4(255, 255, 255, 255)
	IPv4allsys    = IPv4(224, 0, 0, 1)
	IPv4allrouter = IPv4(224, 0, 0, 2)
	IPv4zero      = IPv4(0, 0, 0, 0)
)

var (
	IPv6zero                   = IP{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
	IPv6unspecified            = IP{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
	IPv6loopback               = IP{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}
	IPv6interfacelocalallnodes = IP{0xff, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01}
	IPv6linklocalallnodes      = IP{0xff, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01}
	IPv6linklocalallrouters    = IP{0xff, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02}
)

func IPv4Mask(a, b, c, d byte) IPMask {
	return IPMask{a, b, c, d}
}

// CIDRMask: ones leading 1 bits of a bits-long mask; nil for a length that
// is not 32 or 128 or ones outside 0..bits.
func CIDRMask(ones, bits int) IPMask {
	if bits != 8*IPv4len && bits != 8*IPv6len {
		return nil
	}
	if ones < 0 || ones > bits {
		return nil
	}
	l := bits / 8
	m := make(IPMask, l)
	n := uint(ones)
	for i := 0; i < l; i++ {
		if n >= 8 {
			m[i] = 0xff
			n -= 8
			continue
		}
		m[i] = ^byte(0xff >> n)
		n = 0
	}
	return m
}

var (
	classAMask = IPv4Mask(0xff, 0, 0, 0)
	classBMask = IPv4Mask(0xff, 0xff, 0, 0)
	classCMask = IPv4Mask(0xff, 0xff, 0xff, 0)
)

func isZeros(p []byte) bool {
	for _, b := range p {
		if b != 0 {
			return false
		}
	}
	return true
}

func allFF(b []byte) bool {
	for _, c := range b {
		if c != 0xff {
			return false
		}
	}
	return true
}

func bytesEqual(a, b []byte) bool {
	return string(a) == string(b)
}

func (ip IP) To4() IP {
	if len(ip) == IPv4len {
		return ip
	}
	if len(ip) == IPv6len && isZeros(ip[0:10]) && ip[10] == 0xff && ip[11] == 0xff {
		return ip[12:16]
	}
	return nil
}

func (ip IP) To16() IP {
	if len(ip) == IPv4len {
		return IPv4(ip[0], ip[1], ip[2], ip[3])
	}
	if len(ip) == IPv6len {
		return ip
	}
	return nil
}

func (ip IP) IsUnspecified() bool {
	return ip.Equal(IPv4zero) || ip.Equal(IPv6unspecified)
}

func (ip IP) IsLoopback() bool {
	if ip4 := ip.To4(); ip4 != nil {
		return ip4[0] == 127
	}
	return ip.Equal(IPv6loopback)
}

func (ip IP) IsPrivate() bool {
	if ip4 := ip.To4(); ip4 != nil {
		return ip4[0] == 10 || (ip4[0] == 172 && ip4[1]&0xf0 == 16) || (ip4[0] == 192 && ip4[1] == 168)
	}
	return len(ip) == IPv6len && ip[0]&0xfe == 0xfc
}

func (ip IP) IsMulticast() bool {
	if ip4 := ip.To4(); ip4 != nil {
		return ip4[0]&0xf0 == 0xe0
	}
	return len(ip) == IPv6len && ip[0] == 0xff
}

func (ip IP) IsInterfaceLocalMulticast() bool {
	return len(ip) == IPv6len && ip[0] == 0xff && ip[1]&0x0f == 0x01
}

func (ip IP) IsLinkLocalMulticast() bool {
	if ip4 := ip.To4(); ip4 != nil {
		return ip4[0] == 224 && ip4[1] == 0 && ip4[2] == 0
	}
	return len(ip) == IPv6len && ip[0] == 0xff && ip[1]&0x0f == 0x02
}

func (ip IP) IsLinkLocalUnicast() bool {
	if ip4 := ip.To4(); ip4 != nil {
		return ip4[0] == 169 && ip4[1] == 254
	}
	return len(ip) == IPv6len && ip[0] == 0xfe && ip[1]&0xc0 == 0x80
}

func (ip IP) IsGlobalUnicast() bool {
	return (len(ip) == IPv4len || len(ip) == IPv6len) &&
		!ip.Equal(IPv4bcast) &&
		!ip.IsUnspecified() &&
		!ip.IsLoopback() &&
		!ip.IsMulticast() &&
		!ip.IsLinkLocalUnicast()
}

func (ip IP) DefaultMask() IPMask {
	if ip = ip.To4(); ip == nil {
		return nil
	}
	switch {
	case ip[0] < 0x80:
		return classAMask
	case ip[0] < 0xC0:
		return classBMask
	default:
		return classCMask
	}
}

func (ip IP) Mask(mask IPMask) IP {
	if len(mask) == IPv6len && len(ip) == IPv4len && allFF(mask[:12]) {
		mask = mask[12:]
	}
	if len(mask) == IPv4len && len(ip) == IPv6len && bytesEqual(ip[:12], v4InV6Prefix) {
		ip = ip[12:]
	}
	n := len(ip)
	if n != len(mask) {
		return nil
	}
	out := make(IP, n)
	for i := 0; i < n; i++ {
		out[i] = ip[i] & mask[i]
	}
	return out
}

func (ip IP) Equal(x IP) bool {
	if len(ip) == len(x) {
		return bytesEqual(ip, x)
	}
	if len(ip) == IPv4len && len(x) == IPv6len {
		return bytesEqual(x[0:12], v4InV6Prefix) && bytesEqual(ip, x[12:])
	}
	if len(ip) == IPv6len && len(x) == IPv4len {
		return bytesEqual(ip[0:12], v4InV6Prefix) && bytesEqual(ip[12:], x)
	}
	return false
}

// ipString and parseIP are the host's address text and parser; parseCIDR
// gives the address, the network number and the mask.
func ipString(ip []byte) string
func parseIP(s string) []byte
func parseCIDR(s string) (ip, network, mask []byte, ok bool)

func (ip IP) String() string {
	return ipString(ip)
}

func (ip IP) MarshalText() ([]byte, error) {
	if len(ip) == 0 {
		return []byte(""), nil
	}
	if len(ip) != IPv4len && len(ip) != IPv6len {
		return nil, &AddrError{Err: "invalid IP address", Addr: hexString(ip)}
	}
	return []byte(ip.String()), nil
}

func (ip *IP) UnmarshalText(text []byte) error {
	if len(text) == 0 {
		*ip = nil
		return nil
	}
	s := string(text)
	x := ParseIP(s)
	if x == nil {
		return &ParseError{Type: "IP address", Text: s}
	}
	*ip = x
	return nil
}

// ParseIP reads a dotted IPv4 or an IPv6 address; IPv4 addresses come in
// their 16-byte form. Nil for any other text.
func ParseIP(s string) IP {
	return IP(parseIP(s))
}

func ParseCIDR(s string) (IP, *IPNet, error) {
	ip, network, mask, ok := parseCIDR(s)
	if !ok {
		return nil, nil, &ParseError{Type: "CIDR address", Text: s}
	}
	return IP(ip), &IPNet{IP: IP(network), Mask: IPMask(mask)}, nil
}

const hexDigit = "0123456789abcdef"

func hexString(b []byte) string {
	s := make([]byte, len(b)*2)
	for i, tn := range b {
		s[i*2], s[i*2+1] = hexDigit[tn>>4], hexDigit[tn&0xf]
	}
	return string(s)
}

// simpleMaskLength: the mask's leading ones, or -1 when it is not of the
// form 1*0*.
func simpleMaskLength(mask IPMask) int {
	var n int
	for i, v := range mask {
		if v == 0xff {
			n += 8
			continue
		}
		for v&0x80 != 0 {
			n++
			v <<= 1
		}
		if v != 0 {
			return -1
		}
		for i++; i < len(mask); i++ {
			if mask[i] != 0 {
				return -1
			}
		}
		break
	}
	return n
}

func (m IPMask) Size() (ones, bits int) {
	ones, bits = simpleMaskLength(m), len(m)*8
	if ones == -1 {
		return 0, 0
	}
	return
}

func (m IPMask) String() string {
	if len(m) == 0 {
		return "<nil>"
	}
	return hexString(m)
}

func networkNumberAndMask(n *IPNet) (ip IP, m IPMask) {
	if ip = n.IP.To4(); ip == nil {
		ip = n.IP
		if len(ip) != IPv6len {
			return nil, nil
		}
	}
	m = n.Mask
	switch len(m) {
	case IPv4len:
		if len(ip) != IPv4len {
			return nil, nil
		}
	case IPv6len:
		if len(ip) == IPv4len {
			m = m[12:]
		}
	default:
		return nil, nil
	}
	return
}

func (n *IPNet) Contains(ip IP) bool {
	nn, m := networkNumberAndMask(n)
	if x := ip.To4(); x != nil {
		ip = x
	}
	l := len(ip)
	if l != len(nn) {
		return false
	}
	for i := 0; i < l; i++ {
		if nn[i]&m[i] != ip[i]&m[i] {
			return false
		}
	}
	return true
}

func (n *IPNet) Network() string { return "ip+net" }

func (n *IPNet) String() string {
	if n == nil {
		return "<nil>"
	}
	nn, m := networkNumberAndMask(n)
	if nn == nil || m == nil {
		return "<nil>"
	}
	l := simpleMaskLength(m)
	if l == -1 {
		return nn.String() + "/" + m.String()
	}
	return nn.String() + "/" + itoa.Itoa(l)
}

func (a HardwareAddr) String() string {
	if len(a) == 0 {
		return ""
	}
	buf := make([]byte, 0, len(a)*3-1)
	for i, b := range a {
		if i > 0 {
			buf = append(buf, ':')
		}
		buf = append(buf, hexDigit[b>>4])
		buf = append(buf, hexDigit[b&0xF])
	}
	return string(buf)
}

// ParseMAC reads an IEEE 802 MAC-48, EUI-48, EUI-64 or 20-octet
// IP-over-InfiniBand address: xx:xx:..., xx-xx-... or xxxx.xxxx.... .
func ParseMAC(s string) (hw HardwareAddr, err error) {
	if len(s) < 14 {
		goto error
	}
	if s[2] == ':' || s[2] == '-' {
		if (len(s)+1)%3 != 0 {
			goto error
		}
		n := (len(s) + 1) / 3
		if n != 6 && n != 8 && n != 20 {
			goto error
		}
		hw = make(HardwareAddr, n)
		for x, i := 0, 0; i < n; i++ {
			var ok bool
			if hw[i], ok = xtoi2(s[x:], s[2]); !ok {
				goto error
			}
			x += 3
		}
	} else if s[4] == '.' {
		if (len(s)+1)%5 != 0 {
			goto error
		}
		n := 2 * (len(s) + 1) / 5
		if n != 6 && n != 8 && n != 20 {
			goto error
		}
		hw = make(HardwareAddr, n)
		for x, i := 0, 0; i < n; i += 2 {
			var ok bool
			if hw[i], ok = xtoi2(s[x:x+2], 0); !ok {
				goto error
			}
			if hw[i+1], ok = xtoi2(s[x+2:], s[4]); !ok {
				goto error
			}
			x += 5
		}
	} else {
		goto error
	}
	return hw, nil

error:
	return nil, &AddrError{Err: "invalid MAC address", Addr: s}
}

// xtoi2 reads the two hexadecimal digits at the front of s, which must be
// followed by e unless e is 0 or s ends there.
func xtoi2(s string, e byte) (byte, bool) {
	if len(s) > 2 && s[2] != e {
		return 0, false
	}
	if len(s) < 2 {
		return 0, false
	}
	hi, ok1 := xdigit(s[0])
	lo, ok2 := xdigit(s[1])
	return hi<<4 | lo, ok1 && ok2
}

func xdigit(c byte) (byte, bool) {
	switch {
	case '0' <= c && c <= '9':
		return c - '0', true
	case 'a' <= c && c <= 'f':
		return c - 'a' + 10, true
	case 'A' <= c && c <= 'F':
		return c - 'A' + 10, true
	}
	return 0, false
}

type ParseError struct {
	Type string
	Text string
}

func (e *ParseError) Error() string   { return "invalid " + e.Type + ": " + e.Text }
func (e *ParseError) Timeout() bool   { return false }
func (e *ParseError) Temporary() bool { return false }

type AddrError struct {
	Err  string
	Addr string
}

func (e *AddrError) Error() string {
	if e == nil {
		return "<nil>"
	}
	s := e.Err
	if e.Addr != "" {
		s = "address " + e.Addr + ": " + s
	}
	return s
}

func (e *AddrError) Timeout() bool   { return false }
func (e *AddrError) Temporary() bool { return false }

type Addr interface {
	Network() string
	String() string
}

type UnknownNetworkError string

func (e UnknownNetworkError) Error() string   { return "unknown network " + string(e) }
func (e UnknownNetworkError) Timeout() bool   { return false }
func (e UnknownNetworkError) Temporary() bool { return false }

func indexByte(s string, c byte) int {
	for i := 0; i < len(s); i++ {
		if s[i] == c {
			return i
		}
	}
	return -1
}

func lastByte(s string, c byte) int {
	for i := len(s) - 1; i >= 0; i-- {
		if s[i] == c {
			return i
		}
	}
	return -1
}

func SplitHostPort(hostport string) (host, port string, err error) {
	const (
		missingPort   = "missing port in address"
		tooManyColons = "too many colons in address"
	)
	fail := func(why string) (string, string, error) { return "", "", &AddrError{Err: why, Addr: hostport} }
	j, k := 0, 0
	i := lastByte(hostport, ':')
	if i < 0 {
		return fail(missingPort)
	}
	if hostport[0] == '[' {
		end := indexByte(hostport, ']')
		if end < 0 {
			return fail("missing ']' in address")
		}
		switch end + 1 {
		case len(hostport):
			return fail(missingPort)
		case i:
		default:
			if hostport[end+1] == ':' {
				return fail(tooManyColons)
			}
			return fail(missingPort)
		}
		host = hostport[1:end]
		j, k = 1, end+1
	} else {
		host = hostport[:i]
		if indexByte(host, ':') >= 0 {
			return fail(tooManyColons)
		}
	}
	if indexByte(hostport[j:], '[') >= 0 {
		return fail("unexpected '[' in address")
	}
	if indexByte(hostport[k:], ']') >= 0 {
		return fail("unexpected ']' in address")
	}
	return host, hostport[i+1:], nil
}

func JoinHostPort(host, port string) string {
	if indexByte(host, ':') >= 0 {
		return "[" + host + "]:" + port
	}
	return host + ":" + port
}

func ipEmptyString(ip IP) string {
	if len(ip) == 0 {
		return ""
	}
	return ip.String()
}

type TCPAddr struct {
	IP   IP
	Port int
	Zone string
}

func (a *TCPAddr) Network() string { return "tcp" }

func (a *TCPAddr) String() string {
	if a == nil {
		return "<nil>"
	}
	ip := ipEmptyString(a.IP)
	if a.Zone != "" {
		return JoinHostPort(ip+"%"+a.Zone, itoa.Itoa(a.Port))
	}
	return JoinHostPort(ip, itoa.Itoa(a.Port))
}

type UDPAddr struct {
	IP   IP
	Port int
	Zone string
}

func (a *UDPAddr) Network() string { return "udp" }

func (a *UDPAddr) String() string {
	if a == nil {
		return "<nil>"
	}
	ip := ipEmptyString(a.IP)
	if a.Zone != "" {
		return JoinHostPort(ip+"%"+a.Zone, itoa.Itoa(a.Port))
	}
	return JoinHostPort(ip, itoa.Itoa(a.Port))
}

// resolveLiteral splits address into an IP (nil for an empty host; a name
// is looked up), its zone and a numeric port, for network ("tcp", "tcp4",
// "tcp6" or the udp ones).
func resolveLiteral(network, address string) (IP, string, int, error) {
	host, service, err := SplitHostPort(address)
	if err != nil {
		return nil, "", 0, err
	}
	port, neg, digits := 0, false, 0
	for i := 0; i < len(service); i++ {
		c := service[i]
		switch {
		case i == 0 && (c == '+' || c == '-'):
			neg = c == '-'
		case '0' <= c && c <= '9':
			if port < 1<<30 {
				port = port*10 + int(c-'0')
			}
			digits++
		default:
			return nil, "", 0, &AddrError{Err: "unknown port", Addr: network[:3] + "/" + service}
		}
	}
	if len(service) > 0 && digits == 0 {
		return nil, "", 0, &AddrError{Err: "unknown port", Addr: network[:3] + "/" + service}
	}
	if neg {
		port = -port
	}
	if port < 0 || port > 0xFFFF {
		return nil, "", 0, &AddrError{Err: "invalid port", Addr: service}
	}
	if host == "" {
		return nil, "", port, nil
	}
	zone := ""
	if i := lastByte(host, '%'); i > 0 {
		host, zone = host[:i], host[i+1:]
	}
	ips, err := lookupIPs(context.Background(), host)
	if err != nil {
		return nil, "", 0, err
	}
	ip := pickIP(network, ips)
	if ip == nil {
		return nil, "", 0, &AddrError{Err: "no suitable address found", Addr: host}
	}
	return ip, zone, port, nil
}

func ResolveTCPAddr(network, address string) (*TCPAddr, error) {
	switch network {
	case "tcp", "tcp4", "tcp6":
	case "":
		network = "tcp"
	default:
		return nil, UnknownNetworkError(network)
	}
	ip, zone, port, err := resolveLiteral(network, address)
	if err != nil {
		return nil, err
	}
	return &TCPAddr{IP: ip, Port: port, Zone: zone}, nil
}

func ResolveUDPAddr(network, address string) (*UDPAddr, error) {
	switch network {
	case "udp", "udp4", "udp6":
	case "":
		network = "udp"
	default:
		return nil, UnknownNetworkError(network)
	}
	ip, zone, port, err := resolveLiteral(network, address)
	if err != nil {
		return nil, err
	}
	return &UDPAddr{IP: ip, Port: port, Zone: zone}, nil
}

// Buffers is a list of byte slices written or read in turn.
type Buffers [][]byte

func (v *Buffers) WriteTo(w io.Writer) (n int64, err error) {
	for _, b := range *v {
		nb, err := w.Write(b)
		n += int64(nb)
		if err != nil {
			v.consume(n)
			return n, err
		}
	}
	v.consume(n)
	return n, nil
}

func (v *Buffers) Read(p []byte) (n int, err error) {
	for len(p) > 0 && len(*v) > 0 {
		n0 := copy(p, (*v)[0])
		v.consume(int64(n0))
		p = p[n0:]
		n += n0
	}
	if len(*v) == 0 {
		err = io.EOF
	}
	return
}

func (v *Buffers) consume(n int64) {
	for len(*v) > 0 {
		ln0 := int64(len((*v)[0]))
		if ln0 > n {
			(*v)[0] = (*v)[0][n:]
			return
		}
		n -= ln0
		(*v)[0] = nil
		*v = (*v)[1:]
	}
}

// ---- errors ----

// Error is a network error.
type Error interface {
	error
	Timeout() bool
	Temporary() bool
}

type errNetClosing struct{}

func (errNetClosing) Error() string   { return "use of closed network connection" }
func (errNetClosing) Timeout() bool   { return false }
func (errNetClosing) Temporary() bool { return false }

// ErrClosed is the error of a call on a closed connection or listener.
var ErrClosed error = errNetClosing{}

var (
	errMissingAddress = errors.New("missing address")
	errCanceled       = errors.New("operation was canceled")
	errNoSuchHost     = errors.New("no such host")
	errInvalid        = errors.New("invalid argument")
	errTimeout error  = &timeoutError{}
)

type timeoutError struct{}

func (e *timeoutError) Error() string   { return "i/o timeout" }
func (e *timeoutError) Timeout() bool   { return true }
func (e *timeoutError) Temporary() bool { return true }

type timeout interface{ Timeout() bool }
type temporary interface{ Temporary() bool }

// OpError is the error of an operation on a connection, listener or
// address.
type OpError struct {
	Op     string
	Net    string
	Source Addr
	Addr   Addr
	Err    error
}

func (e *OpError) Unwrap() error { return e.Err }

func (e *OpError) Error() string {
	if e == nil {
		return "<nil>"
	}
	s := e.Op
	if e.Net != "" {
		s += " " + e.Net
	}
	if e.Source != nil {
		s += " " + e.Source.String()
	}
	if e.Addr != nil {
		if e.Source != nil {
			s += "->"
		} else {
			s += " "
		}
		s += e.Addr.String()
	}
	return s + ": " + e.Err.Error()
}

func (e *OpError) Timeout() bool {
	if ne, ok := e.Err.(*os.SyscallError); ok {
		t, ok := ne.Err.(timeout)
		return ok && t.Timeout()
	}
	t, ok := e.Err.(timeout)
	return ok && t.Timeout()
}

func (e *OpError) Temporary() bool {
	if e.Op == "accept" && isConnError(e.Err) {
		return true
	}
	if ne, ok := e.Err.(*os.SyscallError); ok {
		t, ok := ne.Err.(temporary)
		return ok && t.Temporary()
	}
	t, ok := e.Err.(temporary)
	return ok && t.Temporary()
}

func isConnError(err error) bool {
	se, ok := err.(*os.SyscallError)
	if !ok {
		return false
	}
	s := se.Err.Error()
	return s == "connection reset by peer" || s == "software caused connection abort"
}

// DNSError is the error of a look-up.
type DNSError struct {
	Err         string
	Name        string
	Server      string
	IsTimeout   bool
	IsTemporary bool
	IsNotFound  bool
}

func (e *DNSError) Error() string {
	if e == nil {
		return "<nil>"
	}
	s := "lookup " + e.Name
	if e.Server != "" {
		s += " on " + e.Server
	}
	return s + ": " + e.Err
}

func (e *DNSError) Timeout() bool   { return e.IsTimeout }
func (e *DNSError) Temporary() bool { return e.IsTimeout || e.IsTemporary }

type InvalidAddrError string

func (e InvalidAddrError) Error() string   { return string(e) }
func (e InvalidAddrError) Timeout() bool   { return false }
func (e InvalidAddrError) Temporary() bool { return false }

// sysErr is a failed system call's reason, in the system's words.
type sysErr string

func (e sysErr) Error() string   { return string(e) }
func (e sysErr) Timeout() bool   { return string(e) == "connection timed out" }
func (e sysErr) Temporary() bool { return string(e) == "connection timed out" || string(e) == "resource temporarily unavailable" }

// The kinds of failure the natives report.
const (
	kOK = iota
	kEOF
	kClosed
	kTimeout
	kCanceled
	kSys
	kOther
	kDNS
	kAddr
	kUnknownPort
)

// reason is the error a native's kind and text stand for; ioTimeout is
// the error of a passed deadline (os.ErrDeadlineExceeded on connections,
// the dialer's own on dials).
func reason(kind int, msg string, ioTimeout error) error {
	switch kind {
	case kEOF:
		return io.EOF
	case kClosed:
		return ErrClosed
	case kTimeout:
		return ioTimeout
	case kCanceled:
		return errCanceled
	case kSys:
		if i := indexByte(msg, ':'); i > 0 && i+2 <= len(msg) {
			return &os.SyscallError{Syscall: msg[:i], Err: sysErr(msg[i+2:])}
		}
	case kDNS:
		// "lookup NAME: why"
		if len(msg) > 7 && msg[:7] == "lookup " {
			rest := msg[7:]
			if i := lastIndex(rest, ": "); i >= 0 {
				why := rest[i+2:]
				return &DNSError{Err: why, Name: rest[:i], IsNotFound: why == "no such host", IsTimeout: why == "i/o timeout"}
			}
		}
	case kAddr:
		// "address ADDR: why"
		if len(msg) > 8 && msg[:8] == "address " {
			rest := msg[8:]
			if i := lastIndex(rest, ": "); i >= 0 {
				return &AddrError{Err: rest[i+2:], Addr: rest[:i]}
			}
		}
	}
	return errors.New(msg)
}

func lastIndex(s, sep string) int {
	for i := len(s) - len(sep); i >= 0; i-- {
		if s[i:i+len(sep)] == sep {
			return i
		}
	}
	return -1
}

// ---- sockets from files ----

// A program's files are no sockets it could take over: FileConn,
// FileListener and FilePacketConn fail as Go's do on systems without
// them ("protocol not available").

type fileAddr string

func (fileAddr) Network() string  { return "file+net" }
func (f fileAddr) String() string { return string(f) }

func fileOpError(f *os.File) error {
	return &OpError{Op: "file", Net: "file+net", Source: nil, Addr: fileAddr(f.Name()), Err: sysErr("protocol not available")}
}

func FileConn(f *os.File) (c Conn, err error)             { return nil, fileOpError(f) }
func FileListener(f *os.File) (ln Listener, err error)    { return nil, fileOpError(f) }
func FilePacketConn(f *os.File) (c PacketConn, err error) { return nil, fileOpError(f) }

// ---- addresses ----

// UnixAddr is the address of a Unix domain socket.
type UnixAddr struct {
	Name string
	Net  string
}

func (a *UnixAddr) Network() string { return a.Net }

func (a *UnixAddr) String() string {
	if a == nil {
		return "<nil>"
	}
	return a.Name
}

func ResolveUnixAddr(network, address string) (*UnixAddr, error) {
	switch network {
	case "unix", "unixgram", "unixpacket":
		return &UnixAddr{Name: address, Net: network}, nil
	default:
		return nil, UnknownNetworkError(network)
	}
}

// IPAddr is the address of an IP end point.
type IPAddr struct {
	IP   IP
	Zone string
}

func (a *IPAddr) Network() string { return "ip" }

func (a *IPAddr) String() string {
	if a == nil {
		return "<nil>"
	}
	ip := ipEmptyString(a.IP)
	if a.Zone != "" {
		return ip + "%" + a.Zone
	}
	return ip
}

func ResolveIPAddr(network, address string) (*IPAddr, error) {
	if network == "" {
		network = "ip"
	}
	afnet, _, err := parseNetwork(network)
	if err != nil {
		return nil, err
	}
	switch afnet {
	case "ip", "ip4", "ip6":
	default:
		return nil, UnknownNetworkError(network)
	}
	if address == "" {
		return &IPAddr{}, nil
	}
	host, zone := address, ""
	if i := lastByte(host, '%'); i > 0 {
		host, zone = host[:i], host[i+1:]
	}
	ips, err := lookupIPs(context.Background(), host)
	if err != nil {
		return nil, err
	}
	ip := pickIP(afnet, ips)
	if ip == nil {
		return nil, &AddrError{Err: "no suitable address found", Addr: host}
	}
	return &IPAddr{IP: ip, Zone: zone}, nil
}

// parseNetwork splits "ip4:icmp" into its network and protocol.
func parseNetwork(network string) (afnet string, proto string, err error) {
	i := lastByte(network, ':')
	if i < 0 {
		switch network {
		case "tcp", "tcp4", "tcp6", "udp", "udp4", "udp6", "ip", "ip4", "ip6", "unix", "unixgram", "unixpacket":
			return network, "", nil
		}
		return "", "", UnknownNetworkError(network)
	}
	afnet, proto = network[:i], network[i+1:]
	switch afnet {
	case "ip", "ip4", "ip6":
		return afnet, proto, nil
	}
	return "", "", UnknownNetworkError(network)
}

// pickIP: the first address suiting the network's family ("...4" IPv4,
// "...6" IPv6, else IPv4 first as Go's resolver orders them).
func pickIP(network string, ips []IP) IP {
	switch network[len(network)-1] {
	case '4':
		for _, ip := range ips {
			if ip.To4() != nil {
				return ip
			}
		}
		return nil
	case '6':
		for _, ip := range ips {
			if len(ip) == IPv6len && ip.To4() == nil {
				return ip
			}
		}
		return nil
	}
	for _, ip := range ips {
		if ip.To4() != nil {
			return ip
		}
	}
	if len(ips) > 0 {
		return ips[0]
	}
	return nil
}

// addrOf makes the Addr of a native's address text (nil for none).
func addrOf(network, s string) Addr {
	switch network {
	case "unix", "unixgram", "unixpacket":
		if s == "" {
			return nil
		}
		return &UnixAddr{Name: s, Net: network}
	}
	if s == "" {
		return nil
	}
	host, port, err := SplitHostPort(s)
	if err != nil {
		return nil
	}
	ip := ParseIP(host)
	if ip4 := ip.To4(); ip4 != nil {
		ip = ip4
	}
	p := 0
	for i := 0; i < len(port); i++ {
		p = p*10 + int(port[i]-'0')
	}
	if network[:3] == "udp" {
		return &UDPAddr{IP: ip, Port: p}
	}
	return &TCPAddr{IP: ip, Port: p}
}

// whereAddr: the Addr of a native's "NET ADDR" or "NET" text.
func whereAddr(network, where string) Addr {
	if i := indexByte(where, ' '); i >= 0 {
		return addrOf(network, where[i+1:])
	}
	return nil
}

// ---- connections ----

// Conn is a generic stream-oriented network connection.
type Conn interface {
	Read(b []byte) (n int, err error)
	Write(b []byte) (n int, err error)
	Close() error
	LocalAddr() Addr
	RemoteAddr() Addr
	SetDeadline(t time.Time) error
	SetReadDeadline(t time.Time) error
	SetWriteDeadline(t time.Time) error
}

// PacketConn is a generic packet-oriented network connection.
type PacketConn interface {
	ReadFrom(p []byte) (n int, addr Addr, err error)
	WriteTo(p []byte, addr Addr) (n int, err error)
	Close() error
	LocalAddr() Addr
	SetDeadline(t time.Time) error
	SetReadDeadline(t time.Time) error
	SetWriteDeadline(t time.Time) error
}

// Listener is a generic network listener for stream-oriented protocols.
type Listener interface {
	Accept() (Conn, error)
	Close() error
	Addr() Addr
}

// netFD is one socket: a stream (TCP or Unix) or a datagram socket (UDP or
// "unixgram").
type netFD struct {
	h      []byte
	dgram  bool
	net    string
	laddr  Addr
	raddr  Addr
	closed bool
}

func newDialCtl() []byte
func cancelDial(ctl []byte)
func sDial(network, address string, timeoutNs int64, ctl []byte) (h []byte, laddr, raddr string, kind int, where, msg string)
func sDialFrom(network, laddr, address string, timeoutNs int64, ctl []byte) (h []byte, la, ra string, kind int, where, msg string)
func sRead(h, p []byte) (n int, kind int, msg string)
func sWrite(h, p []byte) (n int, kind int, msg string)
func sClose(h []byte) (kind int, msg string)
func sSetDeadline(h []byte, which int, ns int64) (kind int, msg string)
func sSetOpt(h []byte, opt int, v int64) (kind int, msg string)
func sListen(network, address string) (h []byte, addr string, kind int, where, msg string)
func lAccept(h []byte) (c []byte, laddr, raddr string, kind int, msg string)
func lClose(h []byte) (kind int, msg string)
func lSetDeadline(h []byte, ns int64) (kind int, msg string)
func uOpen(network, laddr, raddr string) (h []byte, la, ra string, kind int, where, msg string)
func uRead(h, p []byte) (n int, from string, kind int, msg string)
func uWrite(h, p []byte, to string) (n int, kind int, msg string)
func uClose(h []byte) (kind int, msg string)
func uSetDeadline(h []byte, which int, ns int64) (kind int, msg string)
func uSetOpt(h []byte, opt int, v int64) (kind int, msg string)
func lookupHost(host string, ctl []byte) (addrs []string, kind int, msg string)
func lookupCNAME(host string, ctl []byte) (cname string, kind int, msg string)
func lookupAddr(addr string) (names []string, kind int, msg string)
func lookupPort(network, service string, ctl []byte) (port int, kind int, msg string)

const (
	optKeepAlive = 1 + iota
	optKeepAlivePeriod
	optNoDelay
	optReadBuffer
	optWriteBuffer
	optCloseRead
	optCloseWrite
	optLinger
)

// deadlineNs: 0 for none, -1 for a time passed, else the nanoseconds left.
func deadlineNs(t time.Time) int64 {
	if t.IsZero() {
		return 0
	}
	d := time.Until(t)
	if d <= 0 {
		return -1
	}
	return int64(d)
}

func (fd *netFD) opErr(op string, kind int, msg string) error {
	return &OpError{Op: op, Net: fd.net, Source: fd.laddr, Addr: fd.raddr, Err: reason(kind, msg, os.ErrDeadlineExceeded)}
}

func (fd *netFD) setErr(kind int, msg string) error {
	if kind == kOK {
		return nil
	}
	return &OpError{Op: "set", Net: fd.net, Source: nil, Addr: fd.laddr, Err: reason(kind, msg, os.ErrDeadlineExceeded)}
}

func (fd *netFD) setDeadline(which int, t time.Time) error {
	if fd.closed {
		return fd.setErr(kClosed, "")
	}
	if fd.dgram {
		return fd.setErr(uSetDeadline(fd.h, which, deadlineNs(t)))
	}
	return fd.setErr(sSetDeadline(fd.h, which, deadlineNs(t)))
}

func (fd *netFD) setOpt(opt int, v int64) error {
	if fd.closed {
		return fd.setErr(kClosed, "")
	}
	if fd.dgram {
		return fd.setErr(uSetOpt(fd.h, opt, v))
	}
	return fd.setErr(sSetOpt(fd.h, opt, v))
}

type conn struct {
	fd *netFD
}

func (c *conn) ok() bool { return c != nil && c.fd != nil }

func (c *conn) Read(b []byte) (int, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	if c.fd.dgram {
		n, _, kind, msg := uRead(c.fd.h, b)
		if kind != kOK {
			return n, c.fd.opErr("read", kind, msg)
		}
		return n, nil
	}
	n, kind, msg := sRead(c.fd.h, b)
	if kind == kEOF {
		return n, io.EOF
	}
	if kind != kOK {
		return n, c.fd.opErr("read", kind, msg)
	}
	return n, nil
}

func (c *conn) Write(b []byte) (int, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	var n, kind int
	var msg string
	if c.fd.dgram {
		n, kind, msg = uWrite(c.fd.h, b, "")
	} else {
		n, kind, msg = sWrite(c.fd.h, b)
	}
	if kind != kOK {
		return n, c.fd.opErr("write", kind, msg)
	}
	return n, nil
}

func (c *conn) Close() error {
	if !c.ok() {
		return errInvalid
	}
	if c.fd.closed {
		return c.fd.opErr("close", kClosed, "")
	}
	c.fd.closed = true
	var kind int
	var msg string
	if c.fd.dgram {
		kind, msg = uClose(c.fd.h)
	} else {
		kind, msg = sClose(c.fd.h)
	}
	if kind != kOK {
		return c.fd.opErr("close", kind, msg)
	}
	return nil
}

func (c *conn) LocalAddr() Addr {
	if !c.ok() {
		return nil
	}
	return c.fd.laddr
}

func (c *conn) RemoteAddr() Addr {
	if !c.ok() {
		return nil
	}
	return c.fd.raddr
}

func (c *conn) SetDeadline(t time.Time) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setDeadline(0, t)
}

func (c *conn) SetReadDeadline(t time.Time) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setDeadline(1, t)
}

func (c *conn) SetWriteDeadline(t time.Time) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setDeadline(2, t)
}

// readFrom reads one datagram into b: its length and its sender's address
// text ("" for none).
func (c *conn) readFrom(b []byte) (int, string, error) {
	if !c.ok() {
		return 0, "", errInvalid
	}
	n, from, kind, msg := uRead(c.fd.h, b)
	if kind != kOK {
		return n, "", c.fd.opErr("read", kind, msg)
	}
	return n, from, nil
}

// writeTo sends b as one datagram to addr, whose address text is to, from
// a socket that is not connected; bad is what is wrong with addr, if
// anything.
func (c *conn) writeTo(b []byte, addr Addr, to string, bad error) (int, error) {
	err := bad
	switch {
	case !c.fd.dgram || c.fd.raddr != nil:
		err = ErrWriteToConnected
	case addr == nil:
		err = errMissingAddress
	}
	if err == nil {
		n, kind, msg := uWrite(c.fd.h, b, to)
		if kind == kOK {
			return n, nil
		}
		return n, &OpError{Op: "write", Net: c.fd.net, Source: c.fd.laddr, Addr: addr, Err: reason(kind, msg, os.ErrDeadlineExceeded)}
	}
	return 0, &OpError{Op: "write", Net: c.fd.net, Source: c.fd.laddr, Addr: addr, Err: err}
}

func (c *conn) SetReadBuffer(bytes int) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optReadBuffer, int64(bytes))
}

func (c *conn) SetWriteBuffer(bytes int) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optWriteBuffer, int64(bytes))
}

// TCPConn is a TCP connection.
type TCPConn struct {
	conn
}

func (c *TCPConn) ReadFrom(r io.Reader) (int64, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	return io.Copy(writerOnly{c}, r)
}

// writerOnly hides a writer's ReadFrom from io.Copy.
type writerOnly struct {
	io.Writer
}

func (c *TCPConn) CloseRead() error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optCloseRead, 0)
}

func (c *TCPConn) CloseWrite() error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optCloseWrite, 0)
}

func (c *TCPConn) SetLinger(sec int) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optLinger, int64(sec))
}

func (c *TCPConn) SetKeepAlive(keepalive bool) error {
	if !c.ok() {
		return errInvalid
	}
	v := int64(0)
	if keepalive {
		v = 1
	}
	return c.fd.setOpt(optKeepAlive, v)
}

func (c *TCPConn) SetKeepAlivePeriod(d time.Duration) error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optKeepAlivePeriod, int64(d))
}

func (c *TCPConn) SetNoDelay(noDelay bool) error {
	if !c.ok() {
		return errInvalid
	}
	v := int64(0)
	if noDelay {
		v = 1
	}
	return c.fd.setOpt(optNoDelay, v)
}

// UnixConn is a connection over a Unix domain socket.
type UnixConn struct {
	conn
}

func (c *UnixConn) CloseRead() error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optCloseRead, 0)
}

func (c *UnixConn) CloseWrite() error {
	if !c.ok() {
		return errInvalid
	}
	return c.fd.setOpt(optCloseWrite, 0)
}

func (c *UnixConn) ReadFromUnix(b []byte) (int, *UnixAddr, error) {
	if c.ok() && !c.fd.dgram {
		// A stream's peer has no address of its own to report.
		n, err := c.Read(b)
		if err == io.EOF {
			err = nil
		}
		return n, nil, err
	}
	n, from, err := c.readFrom(b)
	a, _ := addrOf("unixgram", from).(*UnixAddr)
	return n, a, err
}

func (c *UnixConn) ReadFrom(b []byte) (int, Addr, error) {
	n, addr, err := c.ReadFromUnix(b)
	if addr == nil {
		return n, nil, err
	}
	return n, addr, err
}

func (c *UnixConn) WriteToUnix(b []byte, addr *UnixAddr) (int, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	var bad error
	if addr != nil && addr.Net != c.fd.net {
		bad = sysErr("address family not supported by protocol")
	}
	to := ""
	if addr != nil {
		to = addr.Name
	}
	return c.writeTo(b, addr.opAddr(), to, bad)
}

func (c *UnixConn) WriteTo(b []byte, addr Addr) (int, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	a, ok := addr.(*UnixAddr)
	if !ok {
		return 0, &OpError{Op: "write", Net: c.fd.net, Source: c.fd.laddr, Addr: addr, Err: errInvalid}
	}
	return c.WriteToUnix(b, a)
}

// UDPConn is a UDP socket.
type UDPConn struct {
	conn
}

func (c *UDPConn) ReadFromUDP(b []byte) (n int, addr *UDPAddr, err error) {
	n, from, err := c.readFrom(b)
	a, _ := addrOf("udp", from).(*UDPAddr)
	return n, a, err
}

func (c *UDPConn) ReadFrom(b []byte) (int, Addr, error) {
	n, addr, err := c.ReadFromUDP(b)
	if addr == nil {
		return n, nil, err
	}
	return n, addr, err
}

func (c *UDPConn) WriteToUDP(b []byte, addr *UDPAddr) (int, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	to := ""
	if addr != nil {
		to = JoinHostPort(ipEmptyString(addr.IP), itoa.Itoa(addr.Port))
	}
	return c.writeTo(b, addr.opAddr(), to, nil)
}

func (c *UDPConn) WriteTo(b []byte, addr Addr) (int, error) {
	if !c.ok() {
		return 0, errInvalid
	}
	a, ok := addr.(*UDPAddr)
	if !ok {
		return 0, &OpError{Op: "write", Net: c.fd.net, Source: c.fd.laddr, Addr: addr, Err: errInvalid}
	}
	return c.WriteToUDP(b, a)
}

// ErrWriteToConnected is the error of WriteTo on a connected socket.
var ErrWriteToConnected = errors.New("use of WriteTo with pre-connected connection")

func (a *TCPAddr) opAddr() Addr {
	if a == nil {
		return nil
	}
	return a
}

func (a *UDPAddr) opAddr() Addr {
	if a == nil {
		return nil
	}
	return a
}

func (a *UnixAddr) opAddr() Addr {
	if a == nil {
		return nil
	}
	return a
}

func newStreamConn(network string, h []byte, laddr, raddr string) Conn {
	fd := &netFD{h: h, net: network, laddr: addrOf(network, laddr), raddr: addrOf(network, raddr)}
	if network == "unix" {
		return &UnixConn{conn{fd}}
	}
	return &TCPConn{conn{fd}}
}

// ---- dialing ----

// Dialer holds the options of a dial.
type Dialer struct {
	Timeout       time.Duration
	Deadline      time.Time
	LocalAddr     Addr
	DualStack     bool
	FallbackDelay time.Duration
	KeepAlive     time.Duration
	Resolver      *Resolver
	Cancel        <-chan struct{}
}

func minNonzeroTime(a, b time.Time) time.Time {
	if a.IsZero() {
		return b
	}
	if b.IsZero() || a.Before(b) {
		return a
	}
	return b
}

func (d *Dialer) deadline(ctx context.Context, now time.Time) (earliest time.Time) {
	if d.Timeout != 0 {
		earliest = now.Add(d.Timeout)
	}
	if dl, ok := ctx.Deadline(); ok {
		earliest = minNonzeroTime(earliest, dl)
	}
	return minNonzeroTime(earliest, d.Deadline)
}

func Dial(network, address string) (Conn, error) {
	var d Dialer
	return d.Dial(network, address)
}

func DialTimeout(network, address string, timeout time.Duration) (Conn, error) {
	d := Dialer{Timeout: timeout}
	return d.Dial(network, address)
}

func (d *Dialer) Dial(network, address string) (Conn, error) {
	return d.DialContext(context.Background(), network, address)
}

func (d *Dialer) DialContext(ctx context.Context, network, address string) (Conn, error) {
	if ctx == nil {
		panic("nil context")
	}
	afnet, _, err := parseNetwork(network)
	if err != nil {
		return nil, &OpError{Op: "dial", Net: network, Source: nil, Addr: nil, Err: err}
	}
	switch afnet {
	case "tcp", "tcp4", "tcp6", "udp", "udp4", "udp6", "unix", "unixgram":
	default:
		return nil, &OpError{Op: "dial", Net: network, Source: nil, Addr: nil, Err: UnknownNetworkError(network)}
	}
	if afnet[:3] != "uni" {
		if _, _, err := SplitHostPort(address); err != nil {
			return nil, &OpError{Op: "dial", Net: network, Source: nil, Addr: nil, Err: err}
		}
	}
	var timeoutNs int64
	if dl := d.deadline(ctx, time.Now()); !dl.IsZero() {
		left := time.Until(dl)
		if left <= 0 {
			return nil, &OpError{Op: "dial", Net: network, Source: nil, Addr: literalAddr(afnet, address), Err: errTimeout}
		}
		timeoutNs = int64(left)
	}
	if err := ctx.Err(); err != nil {
		return nil, &OpError{Op: "dial", Net: network, Source: nil, Addr: literalAddr(afnet, address), Err: mapErr(err)}
	}
	if afnet[:3] == "udp" || afnet == "unixgram" {
		la := ""
		if d.LocalAddr != nil {
			la = d.LocalAddr.String()
		}
		fd, err := openDgram("dial", afnet, la, address, d.LocalAddr)
		if err != nil {
			return nil, err
		}
		return dgramConn(fd), nil
	}
	var local string
	if d.LocalAddr != nil {
		la, ok := d.LocalAddr.(*TCPAddr)
		if afnet == "unix" || !ok {
			return nil, &OpError{Op: "dial", Net: network, Source: nil, Addr: nil, Err: &AddrError{Err: "mismatched local address type", Addr: d.LocalAddr.String()}}
		}
		local = la.String()
	}
	var ctl []byte
	if ctx.Done() != nil || d.Cancel != nil {
		ctl = newDialCtl()
		done := make(chan struct{})
		defer close(done)
		go func() {
			select {
			case <-ctx.Done():
				cancelDial(ctl)
			case <-d.Cancel:
				cancelDial(ctl)
			case <-done:
			}
		}()
	}
	var h []byte
	var laddr, raddr, where, msg string
	var kind int
	if local != "" {
		h, laddr, raddr, kind, where, msg = sDialFrom(afnet, local, address, timeoutNs, ctl)
	} else {
		h, laddr, raddr, kind, where, msg = sDial(afnet, address, timeoutNs, ctl)
	}
	if kind != kOK {
		base := afnet
		if base != "unix" {
			base = afnet[:3]
		}
		var addr Addr
		if afnet == "unix" {
			addr = &UnixAddr{Name: address, Net: "unix"}
		} else {
			addr = whereAddr(base, where)
			if host, _, _ := SplitHostPort(address); host == "" && addr != nil {
				// The local system, dialed under the name of no host.
				addr = addrOf(base, address)
			}
		}
		return nil, &OpError{Op: "dial", Net: network, Source: d.LocalAddr, Addr: addr, Err: reason(kind, msg, errTimeout)}
	}
	base := "unix"
	if afnet != "unix" {
		base = "tcp"
	}
	c := newStreamConn(base, h, laddr, raddr)
	if tc, ok := c.(*TCPConn); ok && d.KeepAlive >= 0 {
		ka := d.KeepAlive
		if ka == 0 {
			ka = 15 * time.Second
		}
		tc.SetKeepAlive(true)
		tc.SetKeepAlivePeriod(ka)
	}
	return c, nil
}

// literalAddr: the Addr of a dial's address when its host is an IP
// address (nil when it is a name, which would need a look-up).
func literalAddr(network, address string) Addr {
	if network == "unix" || network == "unixgram" {
		return &UnixAddr{Name: address, Net: network}
	}
	host, _, err := SplitHostPort(address)
	if err != nil || ParseIP(host) == nil {
		return nil
	}
	return addrOf(network[:3], address)
}

func mapErr(err error) error {
	switch err {
	case context.Canceled:
		return errCanceled
	case context.DeadlineExceeded:
		return errTimeout
	}
	return err
}

func DialTCP(network string, laddr, raddr *TCPAddr) (*TCPConn, error) {
	switch network {
	case "tcp", "tcp4", "tcp6":
	default:
		return nil, &OpError{Op: "dial", Net: network, Source: laddr.opAddr(), Addr: raddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if raddr == nil {
		return nil, &OpError{Op: "dial", Net: network, Source: laddr.opAddr(), Addr: nil, Err: errMissingAddress}
	}
	d := Dialer{}
	if laddr != nil {
		d.LocalAddr = laddr
	}
	c, err := d.Dial(network, raddr.String())
	if err != nil {
		return nil, err
	}
	return c.(*TCPConn), nil
}

func DialUnix(network string, laddr, raddr *UnixAddr) (*UnixConn, error) {
	switch network {
	case "unix", "unixgram":
	default:
		return nil, &OpError{Op: "dial", Net: network, Source: laddr.opAddr(), Addr: raddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if raddr == nil {
		return nil, &OpError{Op: "dial", Net: network, Source: laddr.opAddr(), Addr: nil, Err: errMissingAddress}
	}
	if network == "unixgram" {
		la := ""
		if laddr != nil {
			la = laddr.Name
		}
		fd, err := openDgram("dial", network, la, raddr.Name, laddr.opAddr())
		if err != nil {
			return nil, err
		}
		return &UnixConn{conn{fd}}, nil
	}
	c, err := Dial(network, raddr.Name)
	if err != nil {
		return nil, err
	}
	return c.(*UnixConn), nil
}

func DialUDP(network string, laddr, raddr *UDPAddr) (*UDPConn, error) {
	switch network {
	case "udp", "udp4", "udp6":
	default:
		return nil, &OpError{Op: "dial", Net: network, Source: laddr.opAddr(), Addr: raddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if raddr == nil {
		return nil, &OpError{Op: "dial", Net: network, Source: laddr.opAddr(), Addr: nil, Err: errMissingAddress}
	}
	la := ""
	if laddr != nil {
		la = laddr.String()
	}
	return openUDP("dial", network, la, raddr.String(), laddr.opAddr())
}

// openDgram opens a datagram socket ("udp..." or "unixgram") bound to
// laddr, connected to raddr when given; src is the local address its
// errors name.
func openDgram(op, network, laddr, raddr string, src Addr) (*netFD, error) {
	base := network
	if base[:3] == "udp" {
		base = "udp"
	}
	h, la, ra, kind, where, msg := uOpen(network, laddr, raddr)
	if kind != kOK {
		return nil, &OpError{Op: op, Net: network, Source: src, Addr: whereAddr(base, where), Err: reason(kind, msg, errTimeout)}
	}
	return &netFD{h: h, dgram: true, net: base, laddr: addrOf(base, la), raddr: addrOf(base, ra)}, nil
}

// dgramConn is the connection over a datagram socket: a *UnixConn or a
// *UDPConn.
func dgramConn(fd *netFD) Conn {
	if fd.net == "unixgram" {
		return &UnixConn{conn{fd}}
	}
	return &UDPConn{conn{fd}}
}

// openUDP opens a UDP socket bound to laddr, connected to raddr when given.
func openUDP(op, network, laddr, raddr string, src Addr) (*UDPConn, error) {
	fd, err := openDgram(op, network, laddr, raddr, src)
	if err != nil {
		return nil, err
	}
	return &UDPConn{conn{fd}}, nil
}

// ---- listening ----

// ListenConfig holds the options of a listen.
type ListenConfig struct {
	KeepAlive time.Duration
}

func (lc *ListenConfig) Listen(ctx context.Context, network, address string) (Listener, error) {
	afnet, _, err := parseNetwork(network)
	if err != nil {
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: err}
	}
	switch afnet {
	case "tcp", "tcp4", "tcp6", "unix":
	case "udp", "udp4", "udp6":
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: addrOf("udp", address), Err: &AddrError{Err: "unexpected address type", Addr: address}}
	default:
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: UnknownNetworkError(network)}
	}
	h, addr, kind, where, msg := sListen(afnet, address)
	if kind != kOK {
		var a Addr
		if afnet == "unix" {
			a = &UnixAddr{Name: address, Net: "unix"}
		} else {
			a = whereAddr("tcp", where)
		}
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: a, Err: reason(kind, msg, errTimeout)}
	}
	if afnet == "unix" {
		return &UnixListener{fd: &netFD{h: h, net: "unix", laddr: &UnixAddr{Name: addr, Net: "unix"}}}, nil
	}
	return &TCPListener{fd: &netFD{h: h, net: "tcp", laddr: addrOf("tcp", addr)}, keepAlive: lc.KeepAlive}, nil
}

func (lc *ListenConfig) ListenPacket(ctx context.Context, network, address string) (PacketConn, error) {
	afnet, _, err := parseNetwork(network)
	if err != nil {
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: err}
	}
	switch afnet {
	case "udp", "udp4", "udp6":
		if _, _, err := SplitHostPort(address); err != nil {
			return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: err}
		}
	case "unixgram":
	default:
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: UnknownNetworkError(network)}
	}
	fd, err := openDgram("listen", afnet, address, "", nil)
	if err != nil {
		return nil, err
	}
	return dgramConn(fd).(PacketConn), nil
}

func Listen(network, address string) (Listener, error) {
	var lc ListenConfig
	return lc.Listen(context.Background(), network, address)
}

func ListenPacket(network, address string) (PacketConn, error) {
	var lc ListenConfig
	return lc.ListenPacket(context.Background(), network, address)
}

func ListenTCP(network string, laddr *TCPAddr) (*TCPListener, error) {
	switch network {
	case "tcp", "tcp4", "tcp6":
	default:
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: laddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if laddr == nil {
		laddr = &TCPAddr{}
	}
	l, err := Listen(network, laddr.String())
	if err != nil {
		return nil, err
	}
	return l.(*TCPListener), nil
}

func ListenUnix(network string, laddr *UnixAddr) (*UnixListener, error) {
	switch network {
	case "unix":
	default:
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: laddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if laddr == nil {
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: errMissingAddress}
	}
	l, err := Listen(network, laddr.Name)
	if err != nil {
		return nil, err
	}
	return l.(*UnixListener), nil
}

func ListenUDP(network string, laddr *UDPAddr) (*UDPConn, error) {
	switch network {
	case "udp", "udp4", "udp6":
	default:
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: laddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if laddr == nil {
		laddr = &UDPAddr{}
	}
	return openUDP("listen", network, laddr.String(), "", nil)
}

func ListenUnixgram(network string, laddr *UnixAddr) (*UnixConn, error) {
	switch network {
	case "unixgram":
	default:
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: laddr.opAddr(), Err: UnknownNetworkError(network)}
	}
	if laddr == nil {
		return nil, &OpError{Op: "listen", Net: network, Source: nil, Addr: nil, Err: errMissingAddress}
	}
	fd, err := openDgram("listen", network, laddr.Name, "", nil)
	if err != nil {
		return nil, err
	}
	return &UnixConn{conn{fd}}, nil
}

// TCPListener is a TCP network listener.
type TCPListener struct {
	fd        *netFD
	keepAlive time.Duration
}

func (l *TCPListener) ok() bool { return l != nil && l.fd != nil }

func (l *TCPListener) AcceptTCP() (*TCPConn, error) {
	if !l.ok() {
		return nil, errInvalid
	}
	c, err := l.fd.accept()
	if err != nil {
		return nil, err
	}
	tc := c.(*TCPConn)
	if l.keepAlive >= 0 {
		ka := l.keepAlive
		if ka == 0 {
			ka = 15 * time.Second
		}
		tc.SetKeepAlive(true)
		tc.SetKeepAlivePeriod(ka)
	}
	return tc, nil
}

func (l *TCPListener) Accept() (Conn, error) {
	c, err := l.AcceptTCP()
	if err != nil {
		return nil, err
	}
	return c, nil
}

func (l *TCPListener) Close() error {
	if !l.ok() {
		return errInvalid
	}
	return l.fd.closeListener()
}

func (l *TCPListener) Addr() Addr { return l.fd.laddr }

func (l *TCPListener) SetDeadline(t time.Time) error {
	if !l.ok() {
		return errInvalid
	}
	return l.fd.setListenDeadline(t)
}

// UnixListener is a Unix domain socket listener.
type UnixListener struct {
	fd *netFD
}

func (l *UnixListener) ok() bool { return l != nil && l.fd != nil }

func (l *UnixListener) AcceptUnix() (*UnixConn, error) {
	if !l.ok() {
		return nil, errInvalid
	}
	c, err := l.fd.accept()
	if err != nil {
		return nil, err
	}
	return c.(*UnixConn), nil
}

func (l *UnixListener) Accept() (Conn, error) {
	c, err := l.AcceptUnix()
	if err != nil {
		return nil, err
	}
	return c, nil
}

func (l *UnixListener) Close() error {
	if !l.ok() {
		return errInvalid
	}
	return l.fd.closeListener()
}

func (l *UnixListener) Addr() Addr { return l.fd.laddr }

func (l *UnixListener) SetDeadline(t time.Time) error {
	if !l.ok() {
		return errInvalid
	}
	return l.fd.setListenDeadline(t)
}

func (fd *netFD) accept() (Conn, error) {
	h, laddr, raddr, kind, msg := lAccept(fd.h)
	if kind != kOK {
		return nil, &OpError{Op: "accept", Net: fd.net, Source: nil, Addr: fd.laddr, Err: reason(kind, msg, os.ErrDeadlineExceeded)}
	}
	return newStreamConn(fd.net, h, laddr, raddr), nil
}

func (fd *netFD) closeListener() error {
	if fd.closed {
		return &OpError{Op: "close", Net: fd.net, Source: nil, Addr: fd.laddr, Err: ErrClosed}
	}
	fd.closed = true
	if kind, msg := lClose(fd.h); kind != kOK {
		return &OpError{Op: "close", Net: fd.net, Source: nil, Addr: fd.laddr, Err: reason(kind, msg, os.ErrDeadlineExceeded)}
	}
	return nil
}

func (fd *netFD) setListenDeadline(t time.Time) error {
	if fd.closed {
		return &OpError{Op: "set", Net: fd.net, Source: nil, Addr: fd.laddr, Err: ErrClosed}
	}
	if kind, msg := lSetDeadline(fd.h, deadlineNs(t)); kind != kOK {
		return &OpError{Op: "set", Net: fd.net, Source: nil, Addr: fd.laddr, Err: reason(kind, msg, os.ErrDeadlineExceeded)}
	}
	return nil
}

// ---- the resolver ----

// Resolver looks names up through the host's resolver.
type Resolver struct {
	PreferGo     bool
	StrictErrors bool
	Dial         func(ctx context.Context, network, address string) (Conn, error)
}

// DefaultResolver is the resolver of the package-level Lookup functions.
var DefaultResolver = &Resolver{}

func lookupIPs(ctx context.Context, host string) ([]IP, error) {
	if ip := ParseIP(host); ip != nil {
		return []IP{ip}, nil
	}
	addrs, err := DefaultResolver.lookupHost(ctx, host)
	if err != nil {
		return nil, err
	}
	ips := make([]IP, 0, len(addrs))
	for _, a := range addrs {
		if ip := ParseIP(a); ip != nil {
			ips = append(ips, ip)
		}
	}
	return ips, nil
}

// lookupCtl is the control of a native's look-up that the end of ctx
// calls off (nil when ctx cannot end), and the function that stops
// watching ctx once the look-up is over.
func lookupCtl(ctx context.Context) ([]byte, func()) {
	if ctx.Done() == nil {
		return nil, func() {}
	}
	ctl := newDialCtl()
	done := make(chan struct{})
	go func() {
		select {
		case <-ctx.Done():
			cancelDial(ctl)
		case <-done:
		}
	}()
	return ctl, func() { close(done) }
}

// lookupEnd is the reason a look-up under ctx failed with msg: ctx's own
// when it ended the look-up.
func lookupEnd(ctx context.Context, msg string) string {
	if err := ctx.Err(); err != nil && msg == errCanceled.Error() {
		return mapErr(err).Error()
	}
	return msg
}

// lookupErr is the DNSError of a look-up of name that failed with msg.
func lookupErr(name, msg string) error {
	return &DNSError{Err: msg, Name: name, IsNotFound: msg == "no such host", IsTemporary: msg == "server misbehaving", IsTimeout: msg == "i/o timeout"}
}

func (r *Resolver) LookupHost(ctx context.Context, host string) (addrs []string, err error) {
	return r.lookupHost(ctx, host)
}

func (r *Resolver) lookupHost(ctx context.Context, host string) (addrs []string, err error) {
	if host == "" {
		return nil, &DNSError{Err: errNoSuchHost.Error(), Name: host, IsNotFound: true}
	}
	if ip := ParseIP(host); ip != nil {
		return []string{host}, nil
	}
	if err := ctx.Err(); err != nil {
		return nil, lookupErr(host, mapErr(err).Error())
	}
	ctl, stop := lookupCtl(ctx)
	addrs, kind, msg := lookupHost(host, ctl)
	stop()
	if kind != kOK {
		return nil, lookupErr(host, lookupEnd(ctx, msg))
	}
	return addrs, nil
}

func (r *Resolver) LookupIPAddr(ctx context.Context, host string) ([]IPAddr, error) {
	if host == "" {
		return nil, &DNSError{Err: errNoSuchHost.Error(), Name: host, IsNotFound: true}
	}
	ips, err := lookupIPs(ctx, host)
	if err != nil {
		return nil, err
	}
	out := make([]IPAddr, len(ips))
	for i, ip := range ips {
		out[i] = IPAddr{IP: ip}
	}
	return out, nil
}

func (r *Resolver) LookupIP(ctx context.Context, network, host string) ([]IP, error) {
	switch network {
	case "ip", "ip4", "ip6":
	default:
		return nil, UnknownNetworkError(network)
	}
	if host == "" {
		return nil, &DNSError{Err: errNoSuchHost.Error(), Name: host, IsNotFound: true}
	}
	ips, err := lookupIPs(ctx, host)
	if err != nil {
		return nil, err
	}
	var out []IP
	for _, ip := range ips {
		is4 := ip.To4() != nil
		if network == "ip4" && !is4 || network == "ip6" && is4 {
			continue
		}
		out = append(out, ip)
	}
	if len(out) == 0 {
		return nil, &AddrError{Err: "no suitable address found", Addr: host}
	}
	return out, nil
}

func (r *Resolver) LookupAddr(ctx context.Context, addr string) ([]string, error) {
	names, kind, msg := lookupAddr(addr)
	if kind != kOK {
		return nil, &DNSError{Err: msg, Name: addr, IsNotFound: msg == "no such host"}
	}
	return names, nil
}

func (r *Resolver) LookupCNAME(ctx context.Context, host string) (string, error) {
	if err := ctx.Err(); err != nil {
		return "", lookupErr(host, mapErr(err).Error())
	}
	ctl, stop := lookupCtl(ctx)
	cname, kind, msg := lookupCNAME(host, ctl)
	stop()
	if kind != kOK {
		return "", lookupErr(host, lookupEnd(ctx, msg))
	}
	return cname, nil
}

func (r *Resolver) LookupPort(ctx context.Context, network, service string) (port int, err error) {
	port, needsLookup := parsePort(service)
	if needsLookup {
		switch network {
		case "", "ip":
			network = "tcp"
		case "tcp", "tcp4", "tcp6", "udp", "udp4", "udp6":
		default:
			return 0, &AddrError{Err: "unknown network", Addr: network}
		}
		ctl, stop := lookupCtl(ctx)
		p, kind, msg := lookupPort(network, service, ctl)
		stop()
		if kind == kDNS {
			// Called off by ctx.
			return 0, lookupErr(network+"/"+service, lookupEnd(ctx, msg))
		}
		if kind != kOK {
			// A host without a services file still knows the usual ports.
			var ok bool
			if p, ok = wellKnownPorts[network[:3]+"/"+lowerASCII(service)]; !ok {
				return 0, &DNSError{Err: "unknown port", Name: network + "/" + service, IsNotFound: true}
			}
		}
		port = p
	}
	if port < 0 || port > 0xFFFF {
		return 0, &AddrError{Err: "invalid port", Addr: service}
	}
	return port, nil
}

// The IANA ports of the common services, for hosts without a services
// file.
var wellKnownPorts = map[string]int{
	"udp/domain": 53, "tcp/domain": 53, "tcp/ftp": 21, "tcp/ftps": 990, "tcp/gopher": 70,
	"tcp/http": 80, "tcp/https": 443, "tcp/imap2": 143, "tcp/imap3": 220, "tcp/imaps": 993,
	"tcp/pop3": 110, "tcp/pop3s": 995, "tcp/smtp": 25, "tcp/ssh": 22, "tcp/telnet": 23,
}

func lowerASCII(s string) string {
	b := []byte(s)
	for i, c := range b {
		if 'A' <= c && c <= 'Z' {
			b[i] = c + 'a' - 'A'
		}
	}
	return string(b)
}

// parsePort reads a decimal port (a sign allowed); needsLookup for
// anything else, a service name.
func parsePort(service string) (port int, needsLookup bool) {
	s, neg := service, false
	if s != "" && (s[0] == '+' || s[0] == '-') {
		neg = s[0] == '-'
		s = s[1:]
	}
	n := 0
	for i := 0; i < len(s); i++ {
		c := s[i]
		if c < '0' || c > '9' {
			return 0, true
		}
		if n < 1<<30 {
			n = n*10 + int(c-'0')
		}
	}
	if neg {
		n = -n
	}
	return n, false
}

func LookupHost(host string) (addrs []string, err error) {
	return DefaultResolver.LookupHost(context.Background(), host)
}

func LookupIP(host string) ([]IP, error) {
	addrs, err := DefaultResolver.LookupIPAddr(context.Background(), host)
	if err != nil {
		return nil, err
	}
	ips := make([]IP, len(addrs))
	for i, ia := range addrs {
		ips[i] = ia.IP
	}
	return ips, nil
}

func LookupAddr(addr string) (names []string, err error) {
	return DefaultResolver.LookupAddr(context.Background(), addr)
}

func LookupCNAME(host string) (cname string, err error) {
	return DefaultResolver.LookupCNAME(context.Background(), host)
}

func LookupPort(network, service string) (port int, err error) {
	return DefaultResolver.LookupPort(context.Background(), network, service)
}

// ---- Pipe ----

type pipeAddr struct{}

func (pipeAddr) Network() string { return "pipe" }
func (pipeAddr) String() string  { return "pipe" }

// pipeTimer is one end's deadline for one direction: its channel is closed
// once the deadline passes (and made anew when the deadline moves later).
type pipeTimer struct {
	mu     sync.Mutex
	t      *time.Timer
	passed chan struct{}
}

func newPipeTimer() *pipeTimer { return &pipeTimer{passed: make(chan struct{})} }

func (d *pipeTimer) set(at time.Time) {
	d.mu.Lock()
	defer d.mu.Unlock()
	if d.t != nil {
		d.t.Stop()
		d.t = nil
	}
	select {
	case <-d.passed:
		d.passed = make(chan struct{})
	default:
	}
	if at.IsZero() {
		return
	}
	left := time.Until(at)
	if left <= 0 {
		close(d.passed)
		return
	}
	ch := d.passed
	d.t = time.AfterFunc(left, func() {
		d.mu.Lock()
		defer d.mu.Unlock()
		if d.passed == ch {
			select {
			case <-ch:
			default:
				close(ch)
			}
		}
	})
}

func (d *pipeTimer) wait() chan struct{} {
	d.mu.Lock()
	defer d.mu.Unlock()
	return d.passed
}

// pipeEnd is one end of a Pipe: it reads what the other end writes, byte
// for byte, with no buffer between (a Write returns once the other end has
// read all of it).
type pipeEnd struct {
	wmu      sync.Mutex
	in       chan []byte // offers from the other end
	inTook   chan int    // how much of an offer this end took
	out      chan []byte
	outTook  chan int
	closing  sync.Once
	closed   chan struct{} // this end closed
	peerGone chan struct{} // the other end closed
	rdl, wdl *pipeTimer
}

// Pipe makes a synchronous, in-memory, full duplex connection: each end
// reads exactly what the other writes.
func Pipe() (Conn, Conn) {
	ab, ba := make(chan []byte), make(chan []byte)
	abTook, baTook := make(chan int), make(chan int)
	aDone, bDone := make(chan struct{}), make(chan struct{})
	a := &pipeEnd{in: ba, inTook: baTook, out: ab, outTook: abTook, closed: aDone, peerGone: bDone, rdl: newPipeTimer(), wdl: newPipeTimer()}
	b := &pipeEnd{in: ab, inTook: abTook, out: ba, outTook: baTook, closed: bDone, peerGone: aDone, rdl: newPipeTimer(), wdl: newPipeTimer()}
	return a, b
}

func (p *pipeEnd) LocalAddr() Addr  { return pipeAddr{} }
func (p *pipeEnd) RemoteAddr() Addr { return pipeAddr{} }

func (p *pipeEnd) pipeErr(op string, err error) error {
	return &OpError{Op: op, Net: "pipe", Err: err}
}

func (p *pipeEnd) Read(b []byte) (int, error) {
	select {
	case <-p.closed:
		return 0, io.ErrClosedPipe
	case <-p.peerGone:
		return 0, io.EOF
	case <-p.rdl.wait():
		return 0, p.pipeErr("read", os.ErrDeadlineExceeded)
	default:
	}
	select {
	case data := <-p.in:
		n := copy(b, data)
		p.inTook <- n
		return n, nil
	case <-p.closed:
		return 0, io.ErrClosedPipe
	case <-p.peerGone:
		return 0, io.EOF
	case <-p.rdl.wait():
		return 0, p.pipeErr("read", os.ErrDeadlineExceeded)
	}
}

func (p *pipeEnd) Write(b []byte) (int, error) {
	p.wmu.Lock()
	defer p.wmu.Unlock()
	select {
	case <-p.closed:
		return 0, io.ErrClosedPipe
	case <-p.peerGone:
		return 0, io.ErrClosedPipe
	case <-p.wdl.wait():
		return 0, p.pipeErr("write", os.ErrDeadlineExceeded)
	default:
	}
	n := 0
	for first := true; first || n < len(b); first = false {
		select {
		case p.out <- b[n:]:
			n += <-p.outTook
		case <-p.closed:
			return n, io.ErrClosedPipe
		case <-p.peerGone:
			return n, io.ErrClosedPipe
		case <-p.wdl.wait():
			return n, p.pipeErr("write", os.ErrDeadlineExceeded)
		}
	}
	return n, nil
}

func (p *pipeEnd) SetDeadline(t time.Time) error {
	if p.isClosed() {
		return io.ErrClosedPipe
	}
	p.rdl.set(t)
	p.wdl.set(t)
	return nil
}

func (p *pipeEnd) SetReadDeadline(t time.Time) error {
	if p.isClosed() {
		return io.ErrClosedPipe
	}
	p.rdl.set(t)
	return nil
}

func (p *pipeEnd) SetWriteDeadline(t time.Time) error {
	if p.isClosed() {
		return io.ErrClosedPipe
	}
	p.wdl.set(t)
	return nil
}

func (p *pipeEnd) isClosed() bool {
	select {
	case <-p.closed:
		return true
	case <-p.peerGone:
		return true
	default:
		return false
	}
}

func (p *pipeEnd) Close() error {
	p.closing.Do(func() { close(p.closed) })
	return nil
}

// ---- interfaces ----

// Interface is one of the host's network interfaces.
type Interface struct {
	Index        int
	MTU          int
	Name         string
	HardwareAddr HardwareAddr
	Flags        Flags
}

type Flags uint

const (
	FlagUp Flags = 1 << iota
	FlagBroadcast
	FlagLoopback
	FlagPointToPoint
	FlagMulticast
)

var flagNames = []string{"up", "broadcast", "loopback", "pointtopoint", "multicast"}

func (f Flags) String() string {
	s := ""
	for i, name := range flagNames {
		if f&(1<<uint(i)) != 0 {
			if s != "" {
				s += "|"
			}
			s += name
		}
	}
	if s == "" {
		s = "0"
	}
	return s
}

var (
	errInvalidInterface      = errors.New("invalid network interface")
	errInvalidInterfaceIndex = errors.New("invalid network interface index")
	errInvalidInterfaceName  = errors.New("invalid network interface name")
	errNoSuchInterface       = errors.New("no such network interface")
)

func ifaces() (text string, kind int, msg string)

// ifaceTable reads the host's interfaces and the addresses of each.
func ifaceTable() ([]Interface, map[int][]Addr, error) {
	text, kind, msg := ifaces()
	if kind != kOK {
		return nil, nil, &OpError{Op: "route", Net: "ip+net", Err: reason(kind, msg, errTimeout)}
	}
	var list []Interface
	addrs := map[int][]Addr{}
	for len(text) > 0 {
		i := indexByte(text, '\n')
		line := text[:i]
		text = text[i+1:]
		var f []string
		for {
			j := indexByte(line, '\t')
			if j < 0 {
				f = append(f, line)
				break
			}
			f = append(f, line[:j])
			line = line[j+1:]
		}
		idx, _ := parsePort(f[1])
		switch f[0] {
		case "I":
			flags, _ := parsePort(f[3])
			mtu, _ := parsePort(f[4])
			var hw HardwareAddr
			for k := 0; k+1 < len(f[5]); k += 2 {
				hi, _ := xdigit(f[5][k])
				lo, _ := xdigit(f[5][k+1])
				hw = append(hw, hi<<4|lo)
			}
			list = append(list, Interface{Index: idx, MTU: mtu, Name: f[2], HardwareAddr: hw, Flags: Flags(flags)})
		case "A":
			ip, ipnet, err := ParseCIDR(f[2])
			if err == nil {
				if ip4 := ip.To4(); ip4 != nil {
					ip = ip4
				}
				addrs[idx] = append(addrs[idx], &IPNet{IP: ip, Mask: ipnet.Mask})
			}
		}
	}
	return list, addrs, nil
}

func Interfaces() ([]Interface, error) {
	list, _, err := ifaceTable()
	return list, err
}

func InterfaceAddrs() ([]Addr, error) {
	list, addrs, err := ifaceTable()
	if err != nil {
		return nil, err
	}
	var out []Addr
	for _, ifi := range list {
		out = append(out, addrs[ifi.Index]...)
	}
	return out, nil
}

func (ifi *Interface) Addrs() ([]Addr, error) {
	if ifi == nil {
		return nil, &OpError{Op: "route", Net: "ip+net", Source: nil, Addr: nil, Err: errInvalidInterface}
	}
	_, addrs, err := ifaceTable()
	if err != nil {
		return nil, err
	}
	return addrs[ifi.Index], nil
}

func InterfaceByIndex(index int) (*Interface, error) {
	if index <= 0 {
		return nil, &OpError{Op: "route", Net: "ip+net", Source: nil, Addr: nil, Err: errInvalidInterfaceIndex}
	}
	list, _, err := ifaceTable()
	if err != nil {
		return nil, err
	}
	for i := range list {
		if list[i].Index == index {
			return &list[i], nil
		}
	}
	return nil, &OpError{Op: "route", Net: "ip+net", Source: nil, Addr: nil, Err: errNoSuchInterface}
}

func InterfaceByName(name string) (*Interface, error) {
	if name == "" {
		return nil, &OpError{Op: "route", Net: "ip+net", Source: nil, Addr: nil, Err: errInvalidInterfaceName}
	}
	list, _, err := ifaceTable()
	if err != nil {
		return nil, err
	}
	for i := range list {
		if list[i].Name == name {
			return &list[i], nil
		}
	}
	return nil, &OpError{Op: "route", Net: "ip+net", Source: nil, Addr: nil, Err: errNoSuchInterface}
}
