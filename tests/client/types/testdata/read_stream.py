#!/usr/bin/python3
"""Reads record streams with cbor2, independently of Varnetta's own reader.

Usage: read_stream.py FILE...  Each FILE holds one record stream. Prints, per
stream, "stream <n entries>" and then one line per entry:
  <unix seconds> <nanoseconds> <offset> <tag> <source hex> <data hex> <enumerated count>
with "-" for an absent time or an empty text. Fails (status 1) when the type
descriptions are not the documented ones.
"""
import io
import sys

import cbor2

WANT_TYPES = {
    "StringTagEntry": [["TS", "Time"], ["Tag", "string"], ["SRC", "bytes"], ["Data", "bytes"],
                       ["Enumerated", "[]EnumeratedPair"]],
    "Time": [["Sec", "int"], ["Nsec", "uint"], ["Offset", "int"]],
    "EnumeratedPair": [["Name", "string"], ["Value", "string"], ["RawValue", "RawEnumeratedValue"]],
    "RawEnumeratedValue": [["Type", "uint"], ["Data", "bytes"]],
}


def main():
    for path in sys.argv[1:]:
        with open(path, "rb") as f:
            data = f.read()
        fp = io.BytesIO(data)
        dec = cbor2.CBORDecoder(fp)
        desc = dec.decode()
        value = dec.decode()
        if fp.tell() != len(data):
            sys.exit("bytes after the value")
        if desc.get("type") != "[]StringTagEntry":
            sys.exit("value type %r" % desc.get("type"))
        types = {t["name"]: t["fields"] for t in desc["types"]}
        if types != WANT_TYPES:
            sys.exit("type descriptions %r" % types)
        print("stream %d" % len(value))
        for e in value:
            ts = e.get("TS")
            when = "%d %d %d" % (ts["Sec"], ts["Nsec"], ts["Offset"]) if ts else "- - -"
            print("%s %s %s %s %d" % (when, e.get("Tag") or "-", e.get("SRC", b"").hex() or "-",
                                      e.get("Data", b"").hex() or "-", len(e.get("Enumerated", []))))


if __name__ == "__main__":
    main()
