#!/usr/bin/env python3
"""Writes the seed corpus of ingest_reader_fuzz: one well-formed input per
target, and a few whole ingester sessions for the entry reader.

The first byte of each seed selects the target (see ingest_reader_fuzz.cpp);
the rest is what the peer sends.
"""
import json
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "ingest_reader_fuzz")

NEW, DITTO, FORCE_ACK, TAG = 0xC7C95ACB, 0xDDCCBBAA, 0x1ADF7350, 0x18675300
API_VER, ID, INGEST_OK, STATE, PING = 0x22334400, 0x22793400, 0x33445500, 0x44556600, 0x88770001
ACKS = [(0x18675301, 5), (0x18675302, None), (0x22334401, None), (0x22793401, None), (0x33445501, 1),
        (0x44556601, None), (0x55667788, 0), (0x88770008, None), (0xBDEACC1E, 10**9), (0xF6E0307E, 7),
        (FORCE_ACK, None)]


def u32(v):
    return struct.pack("<I", v)


def s32(b):
    return u32(len(b)) + b


def ev(name, evtype, data):
    return struct.pack("<HHHBB", 8 + len(name) + len(data), len(name), len(data), evtype, 0) + name + data


def evblock(values):
    body = b"".join(values)
    return struct.pack("<IHH", 8 + len(body), len(values), 0) + body


def new(eid, data, src=bytes([10, 1, 2, 3]), values=None, tag=3):
    word = len(data) | ((1 << 30) if values else 0) | ((1 << 31) if len(src) == 4 else 0)
    hdr = struct.pack("<IqIH", word, 63840000000, 5, tag) + src.ljust(16, b"\0")
    return u32(NEW) + hdr + struct.pack("<Q", eid) + data + (evblock(values) if values else b"")


def preamble(version=9, compression=None):
    out = u32(FORCE_ACK) + u32(API_VER) + struct.pack("<H", version) + u32(ID)
    out += s32(b"fuzz-ingester") + s32(b"1.0.0") + s32(b"0c9d5a1e-1111-4222-8333-444455556666")
    out += u32(INGEST_OK)
    if compression is not None:
        out += u32(1) + bytes([compression])
    return out


def snappy_uncompressed(payload):
    # Framing format: stream identifier, then uncompressed chunks (type 0x01)
    # with a masked CRC-32C of the data.
    def crc32c(b):
        crc = 0xFFFFFFFF
        for x in b:
            crc ^= x
            for _ in range(8):
                crc = (crc >> 1) ^ (0x82F63B78 if crc & 1 else 0)
        return crc ^ 0xFFFFFFFF

    def masked(b):
        c = crc32c(b)
        return (((c >> 15) | (c << 17)) + 0xA282EAD8) & 0xFFFFFFFF

    out = b"\xff\x06\x00\x00sNaPpY"
    for i in range(0, len(payload), 65536):
        chunk = payload[i:i + 65536]
        body = u32(masked(chunk)) + chunk
        out += bytes([0x01]) + struct.pack("<I", len(body))[:3] + body
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    state = json.dumps({"UUID": "u-1", "Name": "relay", "Entries": 3, "Tags": ["a", "b"]}).encode()
    entries = new(1, b"hello", values=[ev(b"host", 13, b"a")]) + u32(PING) + new(2, b"x" * 40, src=bytes(range(16)))
    ditto = u32(DITTO) + struct.pack("<Q", 2) + new(3, b"d1") + new(4, b"d2")
    session = entries + u32(TAG) + s32(b"syslog") + u32(STATE) + s32(state) + ditto + new(5, b"after")
    acks = b"".join(u32(c) + (struct.pack("<Q", v) if v is not None else b"") for c, v in ACKS)
    seeds = {
        "challenge": b"\x00" + struct.pack("<H", 10000) + bytes(range(32)) + struct.pack("<H", 9),
        "challenge_response": b"\x01" + bytes(range(32)),
        "challenge_response_tenant": b"\x01" + b"\xaa" * 32 + bytes(range(32)) + struct.pack("<HH", 9, 4) + b"acme",
        "state_response": b"\x02" + struct.pack("<H", 21) + b'{"ID":1,"Info":"hot"}',
        "tag_request": b"\x03" + s32(b'{"Count":2,"Tags":["a","b"]}'),
        "tag_response": b"\x04" + s32(b'{"Count":2,"Tags":{"a":1,"b":2}}'),
        "ingester_state": b"\x05" + s32(state),
        "stream_config": b"\x06" + u32(1) + b"\x10",
        "acks": b"\x07" + acks,
        "snappy": b"\x08" + snappy_uncompressed(b"snappy framed payload " * 10),
        "reader_plain": b"\x09" + preamble(9, 0) + session,
        "reader_v4": b"\x09" + preamble(4) + session,
        "reader_snappy": b"\x09" + preamble(9, 0x10) + snappy_uncompressed(session),
    }
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
