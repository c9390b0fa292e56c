package ipmi

import (
	"encoding/binary"
	"fmt"
)

// NetFn is a command's network function: the group of commands it belongs
// to. Requests have even values, their answers the value plus one.
type NetFn uint8

// The network functions of the commands this package sends.
const (
	NetFnChassis     NetFn = 0x00
	NetFnSensorEvent NetFn = 0x04
	NetFnApp         NetFn = 0x06
	NetFnStorage     NetFn = 0x0a
)

// Command names an IPMI command: its network function, its code in that
// function, and its name as errors show it.
type Command struct {
	NetFn NetFn
	Code  uint8
	Name  string
}

// String returns the command's name, or its function and code when it has
// none.
func (c Command) String() string {
	if c.Name != "" {
		return c.Name
	}
	return fmt.Sprintf("command %#02x of NetFn %#02x", c.Code, uint8(c.NetFn))
}

// The commands this package sends.
var (
	CmdGetDeviceID      = Command{NetFnApp, 0x01, "Get Device ID"}
	CmdGetChassisStatus = Command{NetFnChassis, 0x01, "Get Chassis Status"}
	CmdChassisControl   = Command{NetFnChassis, 0x02, "Chassis Control"}
	CmdGetSensorReading = Command{NetFnSensorEvent, 0x2d, "Get Sensor Reading"}
	CmdGetSELInfo       = Command{NetFnStorage, 0x40, "Get SEL Info"}
	CmdGetSELEntry      = Command{NetFnStorage, 0x43, "Get SEL Entry"}
	CmdCloseSession     = Command{NetFnApp, 0x3c, "Close Session"}

	CmdGetChannelAuthCapabilities = Command{NetFnApp, 0x38, "Get Channel Authentication Capabilities"}
	CmdGetSessionChallenge        = Command{NetFnApp, 0x39, "Get Session Challenge"}
	CmdActivateSession            = Command{NetFnApp, 0x3a, "Activate Session"}
	CmdSetSessionPrivilegeLevel   = Command{NetFnApp, 0x3b, "Set Session Privilege Level"}
)

// CompletionCode is the first byte of every answer: 0 when the command
// completed normally, what went wrong otherwise.
type CompletionCode uint8

// The completion codes every command may return.
const (
	CompletionOK                  CompletionCode = 0x00
	CompletionNodeBusy            CompletionCode = 0xc0
	CompletionInvalidCommand      CompletionCode = 0xc1
	CompletionTimeout             CompletionCode = 0xc3
	CompletionReservationCanceled CompletionCode = 0xc5
	CompletionInvalidDataField    CompletionCode = 0xcc
	CompletionNotPresent          CompletionCode = 0xcb
	CompletionInsufficientPriv    CompletionCode = 0xd4
	CompletionUnspecified         CompletionCode = 0xff
)

var completionNames = map[CompletionCode]string{
	0x00: "Command Completed Normally",
	0xc0: "Node Busy",
	0xc1: "Invalid Command",
	0xc2: "Command invalid for given LUN",
	0xc3: "Timeout while processing command",
	0xc4: "Out of space",
	0xc5: "Reservation Canceled or Invalid Reservation ID",
	0xc6: "Request data truncated",
	0xc7: "Request data length invalid",
	0xc8: "Request data field length limit exceeded",
	0xc9: "Parameter out of range",
	0xca: "Cannot return number of requested data bytes",
	0xcb: "Requested Sensor, data, or record not present",
	0xcc: "Invalid data field in Request",
	0xcd: "Command illegal for specified sensor or record type",
	0xce: "Command response could not be provided",
	0xcf: "Cannot execute duplicated request",
	0xd0: "Command response could not be provided. SDR Repository in update mode",
	0xd1: "Command response could not be provided. Device in firmware update mode",
	0xd2: "Command response could not be provided. BMC initialization or initialization agent in progress",
	0xd3: "Destination unavailable",
	0xd4: "Cannot execute command due to insufficient privilege level or other security-based restriction",
	0xd5: "Cannot execute command. Command, or request parameter(s), not supported in present state",
	0xd6: "Cannot execute command. Parameter is illegal because command sub-function has been disabled or is unavailable",
	0xff: "Unspecified error",
}

// The command-specific completion codes (0x80 to 0xbe) of the commands this
// package sends, by command.
var specificCompletionNames = map[Command]map[CompletionCode]string{
	CmdGetSessionChallenge: {
		0x81: "invalid user name",
		0x82: "null user name (User 1) not enabled",
	},
	CmdActivateSession: {
		0x81: "No session slot available",
		0x82: "No slot available for given user",
		0x83: "No slot available to support user due to maximum privilege capability",
		0x84: "session sequence number out-of-range",
		0x85: "invalid session ID in request",
		0x86: "requested maximum privilege level exceeds user and/or channel privilege limit",
	},
	CmdSetSessionPrivilegeLevel: {
		0x80: "Requested level not available for this user",
		0x81: "Requested level exceeds Channel and/or User Privilege Limit",
		0x82: "Cannot disable User Level authentication",
	},
	CmdCloseSession: {
		0x87: "invalid Session ID in request",
		0x88: "invalid session handle in request",
	},
	CmdGetSELEntry: {
		0x81: "cannot execute command, SEL erase in progress",
	},
}

// String returns the code's name, "Command Completed Normally" for 0,
// "command-specific" for an unnamed code of 0x80 to 0xbe.
func (c CompletionCode) String() string {
	if n, ok := completionNames[c]; ok {
		return n
	}
	if c >= 0x80 && c <= 0xbe {
		return "command-specific"
	}
	return "unknown"
}

// CompletionError is the answer of a command that did not complete
// normally.
type CompletionError struct {
	Command Command
	Code    CompletionCode
}

// Error names the command and the code, with the command's own name of a
// command-specific code where the package knows it:
// "ipmi: Get SEL Entry: completion code 0xcb: Requested Sensor, data, or
// record not present".
func (e *CompletionError) Error() string {
	name := e.Code.String()
	if n, ok := specificCompletionNames[e.Command][e.Code]; ok {
		name = n
	}
	return fmt.Sprintf("ipmi: %s: completion code %#02x: %s", e.Command, uint8(e.Code), name)
}

// Addresses of the two ends of a LAN message: the BMC's slave address and
// the remote console's software ID.
const (
	bmcAddr     = 0x20
	consoleAddr = 0x81
)

// checksum is the two's complement of the sum of b: the byte that makes the
// sum of b and itself 0.
func checksum(b []byte) byte {
	var s byte
	for _, x := range b {
		s += x
	}
	return -s
}

// encodeRequest returns an IPMI request message to the BMC (LUN 0).
func encodeRequest(netFn NetFn, cmd, seq uint8, data []byte) []byte {
	m := make([]byte, 0, 7+len(data))
	m = append(m, bmcAddr, byte(netFn)<<2)
	m = append(m, checksum(m[:2]), consoleAddr, seq<<2, cmd)
	m = append(m, data...)
	return append(m, checksum(m[3:]))
}

// response is a decoded IPMI response message.
type response struct {
	netFn NetFn
	seq   uint8
	cmd   uint8
	data  []byte // from the completion code on
}

// decodeResponse decodes an IPMI response message addressed to the
// console, checking both checksums.
func decodeResponse(m []byte) (response, bool) {
	if len(m) < 8 || m[0] != consoleAddr || checksum(m[:2]) != m[2] || checksum(m[3:len(m)-1]) != m[len(m)-1] {
		return response{}, false
	}
	return response{netFn: NetFn(m[1] >> 2), seq: m[4] >> 2, cmd: m[5], data: m[6 : len(m)-1]}, true
}

// The RMCP header of IPMI datagrams: version 6, no RMCP acknowledgement,
// class IPMI.
var rmcpHeader = []byte{0x06, 0x00, 0xff, 0x07}

func le16(b []byte) uint16 { return binary.LittleEndian.Uint16(b) }
func le32(b []byte) uint32 { return binary.LittleEndian.Uint32(b) }

func put16(b []byte, v uint16) []byte { return binary.LittleEndian.AppendUint16(b, v) }
func put32(b []byte, v uint32) []byte { return binary.LittleEndian.AppendUint32(b, v) }
