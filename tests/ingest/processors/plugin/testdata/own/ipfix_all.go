package main

import (
	"bytes"
	"errors"
	"fmt"
	"io"

	"varnetta/ipfix"
)

func main() {
	spec := []ipfix.TemplateFieldSpecifier{{FieldID: 8, Length: 4}, {FieldID: 7, Length: 2},
		{FieldID: 82, Length: 65535}, {EnterpriseID: 99, FieldID: 5, Length: 1}}
	m := ipfix.Message{
		Header:          ipfix.MessageHeader{Version: 10, ExportTime: 1700000000, SequenceNumber: 7, DomainID: 3},
		TemplateRecords: []ipfix.TemplateRecord{{TemplateID: 300, FieldSpecifiers: spec}},
		DataRecords: []ipfix.DataRecord{{TemplateID: 300,
			Fields: [][]byte{{10, 0, 0, 1}, {0x1f, 0x90}, []byte("eth0"), {9}}}},
	}
	buf, err := m.Marshal()
	fmt.Println("marshal", len(buf), err)

	var opt ipfix.Option = ipfix.WithIDAliasing(false)
	var s *ipfix.Session = ipfix.NewSession(opt)
	pm, err := s.ParseBuffer(buf)
	var h ipfix.MessageHeader = pm.Header
	var dr ipfix.DataRecord = pm.DataRecords[0]
	var tr ipfix.TemplateRecord = pm.TemplateRecords[0]
	fmt.Println("parse", err, s.Version(), h, dr.TemplateID, string(dr.Fields[2]), tr.TemplateID, len(tr.FieldSpecifiers))

	var in *ipfix.Interpreter = ipfix.NewInterpreter(s)
	var fields []ipfix.InterpretedField = in.Interpret(&dr)
	for _, f := range fields {
		fmt.Printf("field %q %d/%d %v %T %v\n", f.Name, f.EnterpriseID, f.FieldID, f.Value, f.Value, f.RawValue)
	}
	var its []ipfix.InterpretedTemplateFieldSpecifier = in.InterpretTemplate(&tr)
	fmt.Println("template", its[0].Name, its[0].Length, its[2].Name, its[2].Length, its[3].Name == "", its[3].EnterpriseID)
	in.AddDictionaryEntry(ipfix.DictionaryEntry{Name: "vendorFlag", FieldID: 5, EnterpriseID: 99, Type: ipfix.Uint8})
	fields = in.InterpretInto(&dr, fields)
	fmt.Printf("added %s %v %T\n", fields[3].Name, fields[3].Value, fields[3].Value)
	_, err = ipfix.NewInterpreterVersion(s, 8)
	fmt.Println("version 8:", err)
	in9, err := ipfix.NewInterpreterVersion(s, 9)
	fmt.Println("version 9:", err, in9.Interpret(&dr)[0].Name)

	fmt.Println(ipfix.IpfixNameLookup("octetDeltaCount"))
	fmt.Println(ipfix.IpfixIDLookup(29305, 1))
	fmt.Println(ipfix.IPfixIDTypeLookup(0, 8))
	fmt.Println(ipfix.NetflowV9NameLookup("IPV4_SRC_ADDR"))
	fmt.Println(ipfix.NetflowV9IDLookup(7))
	fmt.Println(ipfix.NetflowV9IDTypeLookup(8))
	fmt.Println(ipfix.LookupAndIdentify("IN_BYTES"))
	fmt.Println(ipfix.LookupAndIdentify("octetDeltaCount"))

	var ft ipfix.FieldType
	fmt.Println(ft.UnmarshalText([]byte("dateTimeMilliseconds")), ft == ipfix.DateTimeMilliseconds, len(ipfix.FieldTypes),
		ipfix.FieldTypes["varint"] == ipfix.VarInt)
	fmt.Println([]ipfix.FieldType{ipfix.Unknown, ipfix.Uint8, ipfix.Uint16, ipfix.Uint32, ipfix.Uint24, ipfix.Uint64,
		ipfix.Int8, ipfix.Int16, ipfix.Int32, ipfix.Int64, ipfix.Float32, ipfix.Float64, ipfix.Boolean,
		ipfix.MacAddress, ipfix.OctetArray, ipfix.String, ipfix.DateTimeSeconds, ipfix.DateTimeMilliseconds,
		ipfix.DateTimeMicroseconds, ipfix.DateTimeNanoseconds, ipfix.Ipv4Address, ipfix.Ipv6Address, ipfix.VarInt})

	exp := s.ExportTemplateRecords()
	fmt.Println("export", len(exp), exp[0].TemplateID, len(exp[0].FieldSpecifiers))
	bare := ipfix.Message{Header: h, DataRecords: pm.DataRecords}
	trs, err := s.LookupTemplateRecords(&bare)
	fmt.Println("lookup", len(trs), trs[0].TemplateID, err)
	s2 := ipfix.NewSession(ipfix.WithIDAliasing(true))
	_, err = s2.LookupTemplateRecords(&bare)
	fmt.Println("lookup unknown", errors.Is(err, ipfix.ErrUnknownTemplate))
	s2.LoadTemplateRecords(exp)
	fmt.Println("loaded", s2.ExportTemplateRecords()[0].FieldSpecifiers[2].FieldID)
	out, err := s.Marshal(&bare)
	fmt.Println("session marshal", len(out), err)

	b2, hdr, err := ipfix.Read(bytes.NewReader(buf), nil)
	fmt.Println("read", len(b2), hdr.Length, err)
	_, _, err = ipfix.Read(bytes.NewReader(buf[:10]), nil)
	fmt.Println("read short", err == io.ErrUnexpectedEOF)
	pm2, err := ipfix.NewSession().ParseReader(bytes.NewReader(buf))
	fmt.Println("parse reader", len(pm2.DataRecords), err)
	msgs, err := s.ParseBufferAll(append(append([]byte{}, buf...), buf...))
	fmt.Println("parse all", len(msgs), err)

	_, err = s.ParseBuffer([]byte{0, 10, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 8, 1, 2, 3, 4})
	fmt.Println("ErrProtocol", err == ipfix.ErrProtocol)
	_, err = s.ParseBuffer(buf[:len(buf)-3])
	fmt.Println("ErrRead", err == ipfix.ErrRead)
	bad := m
	bad.DataRecords = []ipfix.DataRecord{{TemplateID: 300, Fields: make([][]byte, 5)}}
	_, err = bad.Marshal()
	fmt.Println("ErrTooManyTemplates", err == ipfix.ErrTooManyTemplates)
	_, err = s.Marshal(&bad)
	fmt.Println("session: another value", err != ipfix.ErrTooManyTemplates, err)
	bad.DataRecords = []ipfix.DataRecord{{TemplateID: 300, Fields: [][]byte{{1, 2, 3}, {0, 0}, nil, {1}}}}
	_, err = bad.Marshal()
	fmt.Println("ErrFieldOverflow", err == ipfix.ErrFieldOverflow)
	bad.DataRecords = []ipfix.DataRecord{{TemplateID: 301}}
	_, err = bad.Marshal()
	fmt.Println("ErrUnknownTemplate", err == ipfix.ErrUnknownTemplate)
	bad.Header.Version = 5
	_, err = bad.Marshal()
	fmt.Println("ErrVersion", err == ipfix.ErrVersion)

	var f ipfix.Filter
	fmt.Println("zero filter", f.IsSet(0, 7))
	f.Set(0, 8)
	f.Set(0, 82)
	fmt.Println("filter", f.IsSet(0, 8), f.IsSet(0, 7), f.IsSet(0, 82), f.IsSet(99, 5))
	f.Clear(0, 82)
	var hf *ipfix.HeaderFilter = &f.HeaderFilter
	hf.SetDomainID(3)
	hf.SetVersion(10)
	fmt.Println("header filter", hf.FilterHeader(3, 10), hf.FilterHeader(4, 10), hf.FilterHeader(3, 9))
	var w *ipfix.Walker
	w, err = ipfix.NewWalker(&f, 0, 0)
	fmt.Println("walker", err)
	var cb ipfix.RecordCallback = func(r *ipfix.Record, eid uint32, fid uint16, v []byte) error {
		fmt.Println("walk", r.DomainID, r.SetID, r.DataRecordID, r.EndOfRecord, r.Err, eid, fid, v)
		return nil
	}
	fmt.Println("walked", w.WalkBuffer(buf, cb))
	f.SetDomainID(4)
	fmt.Println("skipped", w.WalkBuffer(buf, cb))
	f.ClearDomainID()
	f.ClearVersion()
	w.SetHeaderOnly(true)
	fmt.Println("header only", w.WalkBuffer(buf, func(r *ipfix.Record, eid uint32, fid uint16, v []byte) error {
		var rec ipfix.Record = *r
		fmt.Println("header", rec.Version, rec.Length, rec.SysUptime, rec.ExportTime, rec.SequenceNumber, rec.DomainID, rec.EndOfRecord)
		return nil
	}))
	all, _ := ipfix.NewWalker(nil, 4, 16)
	stop := errors.New("stop")
	n := 0
	err = all.WalkBuffer(buf, func(r *ipfix.Record, eid uint32, fid uint16, v []byte) error {
		n++
		return stop
	})
	fmt.Println("stopped", n, err == stop)
	fmt.Println("ErrNilCallback", all.WalkBuffer(buf, nil) == ipfix.ErrNilCallback)
	fmt.Println("walk ErrVersion", all.WalkBuffer(buf[2:], func(*ipfix.Record, uint32, uint16, []byte) error { return nil }) == ipfix.ErrVersion)
}
