package ipmi

import (
	"fmt"
	"time"
)

// Request is a command to send with Client.Send.
type Request interface {
	// Command names the command.
	Command() Command
	// Data returns the request's data bytes.
	Data() []byte
}

// Response decodes the answer of a command sent with Client.Send.
type Response interface {
	// Unmarshal decodes the answer's data, those after the completion code.
	// It fails when they are too short for the command.
	Unmarshal(data []byte) error
}

// shortData is the error of answer data shorter than a command returns.
func shortData(got, want int) error {
	return fmt.Errorf("%d data bytes, want at least %d", got, want)
}

// RawRequest is any command, with its data as bytes.
type RawRequest struct {
	Cmd     Command // the network function and code; the name shows in errors
	Payload []byte  // the request's data bytes
}

// Command returns r.Cmd.
func (r *RawRequest) Command() Command { return r.Cmd }

// Data returns r.Payload.
func (r *RawRequest) Data() []byte { return r.Payload }

// RawResponse keeps an answer's data as bytes.
type RawResponse struct {
	Payload []byte // the answer's data after the completion code
}

// Unmarshal keeps a copy of data.
func (r *RawResponse) Unmarshal(data []byte) error {
	r.Payload = append([]byte{}, data...)
	return nil
}

// GetDeviceIDRequest asks the BMC who it is (Get Device ID).
type GetDeviceIDRequest struct{}

// Command returns CmdGetDeviceID.
func (*GetDeviceIDRequest) Command() Command { return CmdGetDeviceID }

// Data returns no bytes.
func (*GetDeviceIDRequest) Data() []byte { return nil }

// GetDeviceIDResponse is the answer to Get Device ID.
type GetDeviceIDResponse struct {
	DeviceID       uint8 // the maker's number for the kind of controller
	DeviceRevision uint8 // 0 to 15
	ProvidesSDRs   bool  // the device has sensor data records
	// UpdateInProgress: the device's firmware or SDR repository is being
	// updated.
	UpdateInProgress bool
	FirmwareMajor    uint8 // 0 to 127
	FirmwareMinor    uint8 // decoded from its two BCD digits, 0 to 99
	IPMIMajor        uint8 // 2 for IPMI 2.0
	IPMIMinor        uint8 // 0 for IPMI 2.0
	// AdditionalSupport has a bit for each kind of device the BMC also is
	// (bit 0 sensor device, 1 SDR repository, 2 SEL device, ...).
	AdditionalSupport uint8
	ManufacturerID    uint32 // IANA enterprise number, 20 bits
	ProductID         uint16 // the maker's number for the product
	AuxFirmware       []byte // 4 bytes, or none when the BMC sends none
}

// Unmarshal decodes the 11 bytes of the answer and the optional 4 of the
// auxiliary firmware revision.
func (r *GetDeviceIDResponse) Unmarshal(d []byte) error {
	if len(d) < 11 {
		return shortData(len(d), 11)
	}
	*r = GetDeviceIDResponse{
		DeviceID:          d[0],
		DeviceRevision:    d[1] & 0x0f,
		ProvidesSDRs:      d[1]&0x80 != 0,
		UpdateInProgress:  d[2]&0x80 != 0,
		FirmwareMajor:     d[2] & 0x7f,
		FirmwareMinor:     (d[3]>>4)*10 + d[3]&0x0f,
		IPMIMajor:         d[4] & 0x0f,
		IPMIMinor:         d[4] >> 4,
		AdditionalSupport: d[5],
		ManufacturerID:    uint32(d[6]) | uint32(d[7])<<8 | uint32(d[8]&0x0f)<<16,
		ProductID:         le16(d[9:11]),
	}
	if len(d) >= 15 {
		r.AuxFirmware = append([]byte{}, d[11:15]...)
	}
	return nil
}

// FirmwareRevision returns the firmware revision as the BMC's makers write
// it: "1.05".
func (r *GetDeviceIDResponse) FirmwareRevision() string {
	return fmt.Sprintf("%d.%02d", r.FirmwareMajor, r.FirmwareMinor)
}

// IPMIVersion returns the IPMI version the BMC implements: "2.0".
func (r *GetDeviceIDResponse) IPMIVersion() string {
	return fmt.Sprintf("%d.%d", r.IPMIMajor, r.IPMIMinor)
}

// GetChassisStatusRequest asks for the chassis's power state (Get Chassis
// Status).
type GetChassisStatusRequest struct{}

// Command returns CmdGetChassisStatus.
func (*GetChassisStatusRequest) Command() Command { return CmdGetChassisStatus }

// Data returns no bytes.
func (*GetChassisStatusRequest) Data() []byte { return nil }

// PowerRestorePolicy is what the chassis does when power comes back.
type PowerRestorePolicy uint8

// The power restore policies.
const (
	PowerRestoreAlwaysOff PowerRestorePolicy = 0
	PowerRestorePrevious  PowerRestorePolicy = 1
	PowerRestoreAlwaysOn  PowerRestorePolicy = 2
	PowerRestoreUnknown   PowerRestorePolicy = 3
)

// String returns the policy's name: "always-off", "previous", "always-on"
// or "unknown".
func (p PowerRestorePolicy) String() string {
	switch p {
	case PowerRestoreAlwaysOff:
		return "always-off"
	case PowerRestorePrevious:
		return "previous"
	case PowerRestoreAlwaysOn:
		return "always-on"
	}
	return "unknown"
}

// GetChassisStatusResponse is the answer to Get Chassis Status.
type GetChassisStatusResponse struct {
	// The power state: on, and which faults the power system has.
	PowerOn            bool
	PowerOverload      bool
	PowerInterlock     bool
	PowerFault         bool
	PowerControlFault  bool
	PowerRestorePolicy PowerRestorePolicy
	// LastPowerEvent has a bit for each cause of the last power change
	// (bit 0 AC failed, 1 overload, 2 interlock, 3 fault, 4 command).
	LastPowerEvent uint8
	// The chassis's other states: its cover opened, its front panel's
	// buttons locked, a drive or a fan failed.
	Intrusion         bool
	FrontPanelLockout bool
	DriveFault        bool
	CoolingFault      bool
	// FrontPanelButtons is the optional fourth byte (which buttons may be
	// disabled, which are); 0 when the BMC sends none.
	FrontPanelButtons uint8
}

// Unmarshal decodes the 3 bytes of the answer and the optional fourth.
func (r *GetChassisStatusResponse) Unmarshal(d []byte) error {
	if len(d) < 3 {
		return shortData(len(d), 3)
	}
	*r = GetChassisStatusResponse{
		PowerOn:            d[0]&0x01 != 0,
		PowerOverload:      d[0]&0x02 != 0,
		PowerInterlock:     d[0]&0x04 != 0,
		PowerFault:         d[0]&0x08 != 0,
		PowerControlFault:  d[0]&0x10 != 0,
		PowerRestorePolicy: PowerRestorePolicy(d[0] >> 5 & 0x03),
		LastPowerEvent:     d[1] & 0x1f,
		Intrusion:          d[2]&0x01 != 0,
		FrontPanelLockout:  d[2]&0x02 != 0,
		DriveFault:         d[2]&0x04 != 0,
		CoolingFault:       d[2]&0x08 != 0,
	}
	if len(d) >= 4 {
		r.FrontPanelButtons = d[3]
	}
	return nil
}

// ChassisAction is what Chassis Control does.
type ChassisAction uint8

// The chassis actions.
const (
	ChassisPowerDown           ChassisAction = 0
	ChassisPowerUp             ChassisAction = 1
	ChassisPowerCycle          ChassisAction = 2
	ChassisHardReset           ChassisAction = 3
	ChassisDiagnosticInterrupt ChassisAction = 4
	ChassisSoftShutdown        ChassisAction = 5
)

// ChassisControlRequest powers the chassis on or off, cycles or resets it
// (Chassis Control; needs the Operator privilege).
type ChassisControlRequest struct {
	Action ChassisAction // what to do
}

// Command returns CmdChassisControl.
func (*ChassisControlRequest) Command() Command { return CmdChassisControl }

// Data returns the action.
func (r *ChassisControlRequest) Data() []byte { return []byte{byte(r.Action)} }

// ChassisControlResponse is the answer to Chassis Control: no data.
type ChassisControlResponse struct{}

// Unmarshal accepts any data.
func (*ChassisControlResponse) Unmarshal([]byte) error { return nil }

// Timestamp is a time as the BMC keeps it: seconds since 1970-01-01 UTC,
// or, up to 0x20000000, seconds since the BMC started, before its clock was
// set.
type Timestamp uint32

// Unspecified is the timestamp of an event whose time the BMC does not know.
const Unspecified Timestamp = 0xffffffff

// Relative reports whether t counts from the BMC's start, not 1970.
func (t Timestamp) Relative() bool { return t <= 0x20000000 }

// Time returns t as a time in UTC, the zero time when it is Unspecified.
// A relative t gives a time in 1970.
func (t Timestamp) Time() time.Time {
	if t == Unspecified {
		return time.Time{}
	}
	return time.Unix(int64(t), 0).UTC()
}

// String returns t in RFC 3339 form, "unspecified", or "+Ns" for a relative
// t.
func (t Timestamp) String() string {
	switch {
	case t == Unspecified:
		return "unspecified"
	case t.Relative():
		return fmt.Sprintf("+%ds", uint32(t))
	}
	return t.Time().Format(time.RFC3339)
}

// GetSELInfoRequest asks how many entries the system event log holds (Get
// SEL Info).
type GetSELInfoRequest struct{}

// Command returns CmdGetSELInfo.
func (*GetSELInfoRequest) Command() Command { return CmdGetSELInfo }

// Data returns no bytes.
func (*GetSELInfoRequest) Data() []byte { return nil }

// GetSELInfoResponse is the answer to Get SEL Info.
type GetSELInfoResponse struct {
	Version      uint8     // BCD, 0x51 for 1.5 (the version of IPMI 2.0 too)
	Entries      uint16    // how many entries the log holds
	FreeBytes    uint16    // 0xffff: 65535 or more
	LastAddition Timestamp // when the last entry was added
	LastErase    Timestamp // when the log was last cleared
	// Overflow: events were dropped because the log was full.
	Overflow bool
	// Operations has a bit for each optional command the log supports
	// (bit 0 Get SEL Allocation Info, 1 Reserve SEL, 2 partial add,
	// 3 Delete SEL Entry).
	Operations uint8
}

// Unmarshal decodes the 14 bytes of the answer.
func (r *GetSELInfoResponse) Unmarshal(d []byte) error {
	if len(d) < 14 {
		return shortData(len(d), 14)
	}
	*r = GetSELInfoResponse{
		Version:      d[0],
		Entries:      le16(d[1:3]),
		FreeBytes:    le16(d[3:5]),
		LastAddition: Timestamp(le32(d[5:9])),
		LastErase:    Timestamp(le32(d[9:13])),
		Overflow:     d[13]&0x80 != 0,
		Operations:   d[13] & 0x0f,
	}
	return nil
}

// The record IDs of Get SEL Entry that stand for the first and the last
// entry, and the next ID after the last.
const (
	SELFirst uint16 = 0x0000
	SELLast  uint16 = 0xffff
)

// GetSELEntryRequest reads one whole entry of the system event log (Get SEL
// Entry, with no reservation).
type GetSELEntryRequest struct {
	// RecordID is the entry's ID, SELFirst or SELLast.
	RecordID uint16
}

// Command returns CmdGetSELEntry.
func (*GetSELEntryRequest) Command() Command { return CmdGetSELEntry }

// Data asks for the whole record from offset 0, with reservation ID 0.
func (r *GetSELEntryRequest) Data() []byte {
	return append(put16(put16(nil, 0), r.RecordID), 0, 0xff)
}

// GetSELEntryResponse is the answer to Get SEL Entry.
type GetSELEntryResponse struct {
	// Next is the ID of the next entry, SELLast after the last one.
	Next   uint16
	Record SELRecord // the entry read
}

// Unmarshal decodes the next ID and the 16 bytes of the record.
func (r *GetSELEntryResponse) Unmarshal(d []byte) error {
	if len(d) < 18 {
		return shortData(len(d), 18)
	}
	r.Next = le16(d)
	r.Record = decodeSELRecord(d[2:18])
	return nil
}

// SELRecord is one entry of the system event log.
type SELRecord struct {
	ID uint16 // the entry's record ID
	// Type is 0x02 for a system event, 0xc0 to 0xdf for an OEM record with
	// a timestamp, 0xe0 to 0xff for one without.
	Type uint8
	// Timestamp of a system event or a timestamped OEM record; Unspecified
	// for an OEM record without one.
	Timestamp Timestamp
	// The fields of a system event (Type 0x02); zero for others.
	GeneratorID  uint16  // the software ID or IPMB address that sent the event, and its LUN and channel
	EvMRev       uint8   // 0x04 for IPMI 1.5 and 2.0 events
	SensorType   uint8   // 0x01 temperature, 0x04 fan, 0x07 processor, 0x0c memory, ...
	SensorNumber uint8   // the sensor's number on its controller
	Deassertion  bool    // the event ends a condition rather than starts it
	EventType    uint8   // 0x01 threshold, 0x02 to 0x0c generic, 0x6f sensor-specific
	EventData    [3]byte // what happened, by the sensor and event types (the offset of the state in the low bits of the first byte)
	// ManufacturerID of a timestamped OEM record.
	ManufacturerID uint32
	// Data is the whole 16-byte record as the BMC keeps it.
	Data [16]byte
}

// decodeSELRecord decodes a 16-byte SEL record.
func decodeSELRecord(d []byte) SELRecord {
	r := SELRecord{ID: le16(d[0:2]), Type: d[2], Timestamp: Unspecified}
	copy(r.Data[:], d)
	switch {
	case r.Type < 0xc0:
		r.Timestamp = Timestamp(le32(d[3:7]))
		r.GeneratorID = le16(d[7:9])
		r.EvMRev = d[9]
		r.SensorType = d[10]
		r.SensorNumber = d[11]
		r.Deassertion = d[12]&0x80 != 0
		r.EventType = d[12] & 0x7f
		copy(r.EventData[:], d[13:16])
	case r.Type < 0xe0:
		r.Timestamp = Timestamp(le32(d[3:7]))
		r.ManufacturerID = uint32(d[7]) | uint32(d[8])<<8 | uint32(d[9])<<16
	}
	return r
}

// GetSensorReadingRequest reads a sensor's present value (Get Sensor
// Reading).
type GetSensorReadingRequest struct {
	Sensor uint8 // the sensor's number
}

// Command returns CmdGetSensorReading.
func (*GetSensorReadingRequest) Command() Command { return CmdGetSensorReading }

// Data returns the sensor number.
func (r *GetSensorReadingRequest) Data() []byte { return []byte{r.Sensor} }

// GetSensorReadingResponse is the answer to Get Sensor Reading. The raw
// reading converts to units by the sensor's record in the SDR repository,
// which this package does not read.
type GetSensorReadingResponse struct {
	Reading uint8 // the raw reading (threshold sensors)
	// EventMessagesEnabled, ScanningEnabled: the sensor sends events, and
	// is being read.
	EventMessagesEnabled bool
	ScanningEnabled      bool
	// Unavailable: the reading or state is not valid now.
	Unavailable bool
	// States has the bits of a threshold sensor's crossed thresholds (bit 0
	// lower non-critical ... bit 5 upper non-recoverable), or of a discrete
	// sensor's asserted states (0 to 14), from the optional bytes 3 and 4.
	States uint16
}

// Unmarshal decodes the 2 bytes of the answer and the optional 2 of states.
func (r *GetSensorReadingResponse) Unmarshal(d []byte) error {
	if len(d) < 2 {
		return shortData(len(d), 2)
	}
	*r = GetSensorReadingResponse{
		Reading:              d[0],
		EventMessagesEnabled: d[1]&0x80 != 0,
		ScanningEnabled:      d[1]&0x40 != 0,
		Unavailable:          d[1]&0x20 != 0,
	}
	if len(d) >= 3 {
		r.States = uint16(d[2])
	}
	if len(d) >= 4 {
		r.States |= uint16(d[3]&0x7f) << 8
	}
	return nil
}

// CloseSessionRequest ends a session (Close Session). Client.Close sends it
// for its own session.
type CloseSessionRequest struct {
	SessionID uint32
}

// Command returns CmdCloseSession.
func (*CloseSessionRequest) Command() Command { return CmdCloseSession }

// Data returns the session ID.
func (r *CloseSessionRequest) Data() []byte { return put32(nil, r.SessionID) }

// CloseSessionResponse is the answer to Close Session: no data.
type CloseSessionResponse struct{}

// Unmarshal accepts any data.
func (*CloseSessionResponse) Unmarshal([]byte) error { return nil }

// DeviceID sends Get Device ID.
func (c *Client) DeviceID() (*GetDeviceIDResponse, error) {
	var r GetDeviceIDResponse
	if err := c.Send(&GetDeviceIDRequest{}, &r); err != nil {
		return nil, err
	}
	return &r, nil
}

// ChassisStatus sends Get Chassis Status.
func (c *Client) ChassisStatus() (*GetChassisStatusResponse, error) {
	var r GetChassisStatusResponse
	if err := c.Send(&GetChassisStatusRequest{}, &r); err != nil {
		return nil, err
	}
	return &r, nil
}

// ChassisControl sends Chassis Control with the action.
func (c *Client) ChassisControl(a ChassisAction) error {
	return c.Send(&ChassisControlRequest{Action: a}, &ChassisControlResponse{})
}

// SELInfo sends Get SEL Info.
func (c *Client) SELInfo() (*GetSELInfoResponse, error) {
	var r GetSELInfoResponse
	if err := c.Send(&GetSELInfoRequest{}, &r); err != nil {
		return nil, err
	}
	return &r, nil
}

// SELEntry reads the entry with the ID (or SELFirst, SELLast) and returns
// it with the ID of the next entry (SELLast after the last).
func (c *Client) SELEntry(id uint16) (SELRecord, uint16, error) {
	var r GetSELEntryResponse
	if err := c.Send(&GetSELEntryRequest{RecordID: id}, &r); err != nil {
		return SELRecord{}, 0, err
	}
	return r.Record, r.Next, nil
}

// SELEntries reads the system event log from the first entry to the last.
// An empty log gives no entries and no error (the BMC answers
// "Requested Sensor, data, or record not present" for its first entry). On
// an error it returns the entries read before it.
func (c *Client) SELEntries() ([]SELRecord, error) {
	var out []SELRecord
	seen := map[uint16]bool{}
	for id := SELFirst; ; {
		rec, next, err := c.SELEntry(id)
		if err != nil {
			if ce, ok := err.(*CompletionError); ok && ce.Code == CompletionNotPresent && id == SELFirst {
				return nil, nil
			}
			return out, err
		}
		out = append(out, rec)
		if next == SELLast {
			return out, nil
		}
		if seen[next] {
			return out, fmt.Errorf("%w to Get SEL Entry: the log links back to entry %#04x", ErrMalformed, next)
		}
		seen[next] = true
		id = next
	}
}

// SensorReading sends Get Sensor Reading for the sensor number.
func (c *Client) SensorReading(sensor uint8) (*GetSensorReadingResponse, error) {
	var r GetSensorReadingResponse
	if err := c.Send(&GetSensorReadingRequest{Sensor: sensor}, &r); err != nil {
		return nil, err
	}
	return &r, nil
}

// Raw sends any command with its data and returns the answer's data after
// the completion code (a *CompletionError for a code other than 0).
func (c *Client) Raw(netFn NetFn, code uint8, data []byte) ([]byte, error) {
	var r RawResponse
	if err := c.Send(&RawRequest{Cmd: Command{NetFn: netFn, Code: code}, Payload: data}, &r); err != nil {
		return nil, err
	}
	return r.Payload, nil
}
