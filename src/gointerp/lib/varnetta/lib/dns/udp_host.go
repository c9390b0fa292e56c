package dns

import "net"

// The engine's UDP sockets carry no control messages, so a UDP session is
// its peer's address alone: an answer leaves by the route the host picks
// for the peer, not necessarily from the address the question came to.

// SessionUDP holds the peer of a question received over UDP.
type SessionUDP struct {
	raddr *net.UDPAddr
}

// RemoteAddr returns the peer's address.
func (s *SessionUDP) RemoteAddr() net.Addr { return s.raddr }

// ReadFromSessionUDP reads a datagram like net.UDPConn.ReadFrom, and returns
// its session in place of the peer's address.
func ReadFromSessionUDP(conn *net.UDPConn, b []byte) (int, *SessionUDP, error) {
	n, peer, err := conn.ReadFromUDP(b)
	if err != nil {
		return n, nil, err
	}
	return n, &SessionUDP{raddr: peer}, nil
}

// WriteToSessionUDP writes a datagram to the session's peer, like
// net.UDPConn.WriteTo.
func WriteToSessionUDP(conn *net.UDPConn, b []byte, session *SessionUDP) (int, error) {
	return conn.WriteToUDP(b, session.raddr)
}

func setUDPSocketOptions(*net.UDPConn) error { return nil }
