#!/usr/bin/env python3
"""Writes the seed corpus of entry_fuzz: one valid input per decoder mode.

The first byte of each seed selects the decoder (see entry_fuzz.cpp); the rest
is a well-formed encoding, so the fuzzer starts from inputs that reach deep.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "entry_fuzz")


def ev(name: bytes, evtype: int, data: bytes) -> bytes:
    return struct.pack("<HHHBB", 8 + len(name) + len(data), len(name), len(data), evtype, 0) + name + data


def block(values) -> bytes:
    body = b"".join(values)
    return struct.pack("<IHH", 8 + len(body), len(values), 0) + body


def entry(data: bytes, src: bytes, values=None, sec=63840000000, nsec=5, tag=3) -> bytes:
    word = len(data)
    if values:
        word |= 1 << 30
    if len(src) == 4:
        word |= 1 << 31
    hdr = struct.pack("<IqIH", word, sec, nsec, tag) + src.ljust(16, b"\0")
    return hdr + data + (block(values) if values else b"")


def main() -> None:
    os.makedirs(OUT, exist_ok=True)
    vals = [ev(b"host", 13, b"a"), ev(b"n", 9, struct.pack("<q", -7)), ev(b"ip", 15, bytes([10, 0, 0, 1]))]
    e1 = entry(b"hello", bytes([10, 1, 2, 3]), vals)
    e2 = entry(b"x" * 40, bytes(range(16)))
    blk = block(vals)
    entries = e1 + e2
    seeds = {
        "decode": b"\x00" + e1,
        "decode_alt": b"\x01" + e2,
        "decode_reader": b"\x02" + e1,
        "slice": b"\x03" + struct.pack("<II", 2, 8 + len(entries)) + entries,
        "evblock": b"\x04" + blk,
        "evblock_reader": b"\x05" + blk,
        "entryblock": b"\x06" + struct.pack("<IIq", len(entries), 2, 63840000000) + entries,
        "entrysize": b"\x07" + e1,
    }
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
