#!/usr/bin/env python3
"""Writes the seed corpus of chancacher_fuzz: one input per layout and codec.

Byte 0 picks the layout, byte 1 the codec (bit 0: entry list) and the split
point (the other bits), as chancacher_fuzz.cpp reads them; the material is
made of whole stored entries, so the fuzzer starts from values that decode.
"""
import os
import struct

from make_seeds import entry, ev

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "chancacher_fuzz")


def stored(data: bytes, src: bytes = b"", values=None) -> bytes:
    """One entry as the cache stores it: source length, source, nanoseconds, entry."""
    return bytes([len(src)]) + src + struct.pack("<q", 5) + entry(data, src, values)


def stored_list(items) -> bytes:
    return struct.pack("<I", len(items)) + b"".join(struct.pack("<I", len(i)) + i for i in items)


def records(payloads) -> bytes:
    """The material of layouts 1 and 2: each payload after its length byte."""
    return b"".join(bytes([len(p)]) + p for p in payloads)


def main() -> None:
    os.makedirs(OUT, exist_ok=True)
    a = stored(b"first entry")
    b = stored(b"second", bytes([10, 0, 0, 1]), [ev(b"host", 2, b"mac")])
    c = stored(b"", bytes(range(16)))
    lst = stored_list([a, b])
    seeds = {
        "entry_codec": bytes([0, 0]) + b,
        "list_codec": bytes([0, 1]) + lst,
        "entry_records_merged": bytes([1, (len(records([a])) << 1) & 0xFE]) + records([a, b, c]),
        "list_records_merged": bytes([1, 1 | ((len(records([lst])) << 1) & 0xFE)]) + records([lst, stored_list([c])]),
        "entry_records_damaged": bytes([2, 40]) + records([a, c]),
        "raw_file": bytes([3, 0]) + records([a]),
    }
    for name, body in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(body)


if __name__ == "__main__":
    main()
