package uuid

// getHardwareInterface finds no interface: the engine does not list the
// host's network interfaces, so the node of version 1 and 2 UUIDs is made
// of random bytes, as on a host without a hardware address.
func getHardwareInterface(name string) (string, []byte) { return "", nil }
