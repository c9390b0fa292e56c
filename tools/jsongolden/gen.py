#!/usr/bin/env python3
"""Writes random JSON documents, key paths into them and what Python's json
module finds there, for the JSON byte parser's differential test.

Usage: python3 tools/jsongolden/gen.py > tests/jsonparser/testdata/python_golden.tsv

Each document is written by this script (random blanks, escapes, surrogate
pairs, big numbers, nesting, no duplicate member names), so the raw text of
every value is known; Python's json.loads then reads the whole document and
decides, for every path, whether it exists and what it holds. A document is the line
    D TAB hex(document)
followed by its rows
    P TAB path TAB type TAB hex(raw value) TAB hex(decoded string)
where path is the keys, each as "k" and its hex, joined by ",",
type is the parser's type name ("non-existent" for a missing path), raw is
the value's bytes as the document holds them (a string without its quotes)
and the decoded string is the UTF-8 of Python's str ("-" for non-strings).
"""
import json
import random
import sys

SEED = 20261215
DOCS = 250

rng = random.Random(SEED)

BLANKS = ["", "", "", " ", "\n", "\t", " \r\n "]


def blank():
    return rng.choice(BLANKS)


def enc_char(ch):
    """One character of a string as the document writes it."""
    cp = ord(ch)
    r = rng.random()
    if ch == '"':
        return '\\"' if r < 0.7 else "\\u0022"
    if ch == "\\":
        return "\\\\"
    if ch == "/" and r < 0.5:
        return "\\/"
    short = {"\b": "\\b", "\f": "\\f", "\n": "\\n", "\r": "\\r", "\t": "\\t"}
    if ch in short:
        return short[ch] if r < 0.6 else "\\u%04x" % cp
    if cp < 0x20:
        return "\\u%04X" % cp
    if cp > 0xFFFF:
        if r < 0.5:
            v = cp - 0x10000
            hi, lo = 0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF)
            fmt = "\\u%04x\\u%04X" if r < 0.25 else "\\u%04X\\u%04x"
            return fmt % (hi, lo)
        return ch
    if cp >= 0x80 and r < 0.3:
        return "\\u%04x" % cp
    if r < 0.05:
        return "\\u%04x" % cp
    return ch


ALPHABET = "abcxyz_-.:, {}[]" + '"\\/' + "\b\f\n\r\t\x01\x1f" + "é中\u2028" + "\U0001F600\U00010400"


def rand_text(maxlen=8):
    n = rng.randint(0, maxlen)
    return "".join(rng.choice(ALPHABET) if rng.random() < 0.3 else rng.choice("abcdefghijk") for _ in range(n))


def rand_name():
    while True:
        s = rand_text(6)
        if not s.startswith("["):
            return s


def enc_string(s):
    return '"' + "".join(enc_char(c) for c in s) + '"'


def rand_number():
    k = rng.randint(0, 6)
    if k == 0:
        return str(rng.randint(-1000, 1000))
    if k == 1:
        return str(rng.randint(-10**30, 10**30))
    if k == 2:
        return "%d.%d" % (rng.randint(-99, 99), rng.randint(0, 9999))
    if k == 3:
        return "%de%d" % (rng.randint(1, 9), rng.randint(-400, 400))
    if k == 4:
        return "-0.%dE+%d" % (rng.randint(0, 99), rng.randint(0, 30))
    if k == 5:
        return "9223372036854775808"
    return "-9223372036854775809"


def gen(depth):
    """(raw text, python-independent kind, children) of a random value."""
    r = rng.random()
    if depth > 3 or r < 0.45:
        k = rng.randint(0, 5)
        if k <= 1:
            return enc_string(rand_text()), "string"
        if k == 2:
            return rand_number(), "number"
        if k == 3:
            return rng.choice(["true", "false"]), "boolean"
        if k == 4:
            return "null", "null"
        return rand_number(), "number"
    if r < 0.75:
        names = []
        while len(names) < rng.randint(0, 5):
            nm = rand_name()
            if nm not in names:
                names.append(nm)
        parts = []
        for nm in names:
            v, _ = gen(depth + 1)
            parts.append(blank() + enc_string(nm) + blank() + ":" + blank() + v + blank())
        return "{" + ",".join(parts) + blank() + "}", "object"
    items = [gen(depth + 1)[0] for _ in range(rng.randint(0, 5))]
    return "[" + ",".join(blank() + v + blank() for v in items) + blank() + "]", "array"


def kind(v):
    if isinstance(v, bool):
        return "boolean"
    if v is None:
        return "null"
    if isinstance(v, str):
        return "string"
    if isinstance(v, (int, float)):
        return "number"
    if isinstance(v, list):
        return "array"
    return "object"


def locate(doc, path):
    """The raw text of the value at `path` in `doc` (found by a small
    scanner of this script that follows Python's parse), or None."""
    dec = json.JSONDecoder()

    def value_end(s, i):
        _, end = dec.raw_decode(s, i)
        return end

    def skip(s, i):
        while i < len(s) and s[i] in " \t\n\r":
            i += 1
        return i

    s = doc
    i = skip(s, 0)
    for key in path:
        if key.startswith("["):
            if s[i] != "[":
                return None
            idx = int(key[1:-1])
            i = skip(s, i + 1)
            n = 0
            while s[i] != "]":
                if n == idx:
                    break
                i = skip(s, value_end(s, i))
                if s[i] == ",":
                    i = skip(s, i + 1)
                n += 1
            else:
                return None
        else:
            if s[i] != "{":
                return None
            i = skip(s, i + 1)
            found = False
            while s[i] != "}":
                name, j = dec.raw_decode(s, i)
                j = skip(s, j)
                j = skip(s, j + 1)  # ':'
                if name == key:
                    i = j
                    found = True
                    break
                i = skip(s, value_end(s, j))
                if s[i] == ",":
                    i = skip(s, i + 1)
            if not found:
                return None
    return s[i:value_end(s, i)]


def paths_of(v, prefix, out):
    if isinstance(v, dict):
        for k, c in v.items():
            out.append(prefix + [k])
            paths_of(c, prefix + [k], out)
    elif isinstance(v, list):
        for n, c in enumerate(v):
            out.append(prefix + ["[%d]" % n])
            paths_of(c, prefix + ["[%d]" % n], out)


def py_get(v, path):
    for key in path:
        if key.startswith("["):
            if not isinstance(v, list):
                return False, None
            idx = int(key[1:-1])
            if idx >= len(v):
                return False, None
            v = v[idx]
        else:
            if not isinstance(v, dict) or key not in v:
                return False, None
            v = v[key]
    return True, v


def hx(s):
    return s.encode("utf-8", "surrogatepass").hex()


def main():
    w = sys.stdout
    rows = 0
    for _ in range(DOCS):
        raw = "{}"
        while True:
            raw, k = gen(0)
            if k == "object" and len(raw) > 2:
                break
        raw = blank() + raw + blank()
        doc = json.loads(raw)
        w.write("D\t%s\n" % hx(raw))
        present = []
        paths_of(doc, [], present)
        chosen = rng.sample(present, min(len(present), 6))
        # Absent paths: a missing name, an index past the end, a name below a scalar.
        for p in list(chosen[:3]):
            chosen.append(p[:-1] + [rand_name() + "~"])
            chosen.append(p + ["[%d]" % rng.randint(5, 9)])
        for p in chosen:
            found, v = py_get(doc, p)
            if not found:
                w.write("P\t%s\tnon-existent\t-\t-\n" % (",".join("k" + hx(k) for k in p)))
                rows += 1
                continue
            text = locate(raw, p)
            assert json.loads(text) == v or (v != v), (text, v)
            t = kind(v)
            if t == "string":
                text = text[1:-1]
                dec = hx(v)
            else:
                dec = "-"
            w.write("P\t%s\t%s\t%s\t%s\n" % (",".join("k" + hx(k) for k in p), t, hx(text), dec))
            rows += 1
    sys.stderr.write("%d rows\n" % rows)


if __name__ == "__main__":
    main()
