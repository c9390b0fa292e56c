package dns

import "net"

// The engine's sockets take no socket options before the bind, so a server
// cannot share its port with others (SO_REUSEPORT): ReusePort is ignored.
const supportsReusePort = false

func listenTCP(network, addr string, reuseport bool) (net.Listener, error) {
	return net.Listen(network, addr)
}

func listenUDP(network, addr string, reuseport bool) (net.PacketConn, error) {
	return net.ListenPacket(network, addr)
}
