#!/usr/bin/env python3
"""Writes the seed corpus of ipfix_fuzz: well-formed IPFIX and NetFlow v9
messages behind each mode byte (see ipfix_fuzz.cpp)."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "ipfix_fuzz")


def fset(sid, body):
    return struct.pack(">HH", sid, 4 + len(body)) + body


def tmpl(tid, fields):
    out = struct.pack(">HH", tid, len(fields))
    for eid, fid, length in fields:
        if eid:
            out += struct.pack(">HHI", fid | 0x8000, length, eid)
        else:
            out += struct.pack(">HH", fid, length)
    return out


FIELDS = [(0, 8, 4), (0, 12, 4), (0, 7, 2), (29305, 1, 8), (0, 82, 65535)]
REC = bytes([10, 0, 0, 1, 10, 0, 0, 2, 0, 80]) + struct.pack(">Q", 1234) + bytes([4]) + b"eth0"


def ipfix(sets):
    return struct.pack(">HHIII", 10, 16 + len(sets), 1700000000, 1, 5) + sets


def v9(sets, count):
    return struct.pack(">HHIIII", 9, count, 5000, 1700000000, 1, 5) + sets


def main():
    os.makedirs(OUT, exist_ok=True)
    msg10 = ipfix(fset(2, tmpl(256, FIELDS)) + fset(256, REC + REC))
    msg9 = v9(fset(0, tmpl(300, FIELDS)) + fset(300, REC), 2)
    seeds = {
        "parse_plain": b"\x00" + msg10,
        "parse_v9": b"\x00" + msg9,
        "parse_aliased": b"\x01" + msg10,
        "parse_all": b"\x02" + msg10 + msg10,
        "read": b"\x03" + msg10 + msg10,
        "walk": b"\x04" + msg10,
        "walk_v9": b"\x04" + msg9,
        "roundtrip": b"\x05" + msg10,
        "roundtrip_v9": b"\x05" + msg9,
    }
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
