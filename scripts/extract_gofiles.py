#!/usr/bin/env python3
"""Moves the Go source held in C++ raw strings of src/gointerp/lib into .go files.

    scripts/extract_gofiles.py [--check] [--lib DIR] [--name CONST=path/file.go ...] FILE.cpp ...

Each raw string of a package's Go source (R"go(...)go", or any raw string
that opens with a package clause or initializes a constant named k...Source)
is written byte for byte to src/gointerp/lib/<import path>/<package>.go and
replaced in the C++ by the library's lookup, GoFile("<import path>/<package>.go")
(gointerp/lib/gofiles.h), which the build fills from the files:

  - `constexpr std::string_view kXSource = R"go(...)go";` is removed and each
    use of kXSource in the file becomes the lookup;
  - a raw string written in place (`return {"net/url", R"go(...)go", ...}`)
    becomes std::string(GoFile(...)), or GoFile(...) inside std::string(...).

The import path is the string literal in front of the raw string or of the
constant's use (`{"sync/atomic", std::string(kAtomicSource), ...}`);
--name CONST=path/file.go gives the file where that is missing. A raw string
without a package clause is a piece of a package's source that C++ joins to
others: the script names it and leaves it, to be joined by hand. A .go file
that exists already is left as it is when it holds the same bytes and is an
error otherwise. A raw string with Go's copyright line is refused: Go's own
source is read from the installed Go tree, never kept in the repository.
Run scripts/format.sh on the changed files afterwards.
--check only reports what would be done. Exit status: 0, all moved; 2,
pieces left to join by hand; 1, a file refused (named, and left as it was).
"""

import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LIB = os.path.join(ROOT, "src", "gointerp", "lib")
INCLUDE = '#include "gointerp/lib/gofiles.h"'

RAW = re.compile(r'R"([^()\\\s"]{0,16})\(')
CONST = re.compile(r'(?:static\s+|inline\s+)*constexpr\s+std::string_view\s+(\w+)\s*=\s*$')
PATH_BEFORE = re.compile(r'"([A-Za-z0-9_./-]+)"\s*,\s*(?:std::string\(\s*)?$')


class Failure(Exception):
    pass


def package_clause(src):
    """The package name of Go source `src`, or None when it has no clause."""
    i, n = 0, len(src)
    while i < n:
        if src[i] in " \t\r\n":
            i += 1
        elif src.startswith("//", i):
            j = src.find("\n", i)
            i = n if j < 0 else j + 1
        elif src.startswith("/*", i):
            j = src.find("*/", i + 2)
            if j < 0:
                return None
            i = j + 2
        else:
            m = re.compile(r"package\s+(\w+)").match(src, i)
            return m.group(1) if m else None
    return None


def raw_strings(text):
    """(start, end, delimiter, content) of each raw string literal of `text`."""
    out = []
    pos = 0
    while True:
        m = RAW.search(text, pos)
        if not m:
            return out
        # Not the tail of an identifier (fooR"(...)") or of a string.
        if m.start() > 0 and (text[m.start() - 1].isalnum() or text[m.start() - 1] == "_"):
            pos = m.end()
            continue
        delim = m.group(1)
        close = ")" + delim + '"'
        end = text.find(close, m.end())
        if end < 0:
            raise Failure("raw string without its end at offset %d" % m.start())
        out.append((m.start(), end + len(close), delim, text[m.end():end]))
        pos = end + len(close)


def line_of(text, at):
    return text.count("\n", 0, at) + 1


def lookup(dest, text):
    fn = "GoFile" if "namespace gointerp::lib" in text else "gointerp::lib::GoFile"
    return '%s("%s")' % (fn, dest)


def add_include(text):
    """`text` with gofiles.h included after its last #include "..." ahead of
    the first namespace (in the same block, which clang-format sorts)."""
    if INCLUDE in text:
        return text
    lines = text.split("\n")
    top = next((i for i, l in enumerate(lines) if l.startswith("namespace")), len(lines))
    ours = [i for i, l in enumerate(lines[:top]) if l.startswith('#include "')]
    if not ours:
        raise Failure('no #include "..." line to put gofiles.h beside')
    lines.insert(ours[-1] + 1, INCLUDE)
    return "\n".join(lines)


def process(path, names, check, written, lib):
    """Moves the Go raw strings of `path`; true when pieces are left."""
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    rel = os.path.relpath(path, ROOT) if os.path.abspath(path).startswith(ROOT + os.sep) else path
    edits = []  # (start, end, replacement)
    consts = {}  # constant name -> lookup
    left = []
    for start, end, delim, content in raw_strings(text):
        before = text[:start]
        cm = CONST.search(before)
        name = cm.group(1) if cm else None
        pkg = package_clause(content)
        is_go = delim == "go" or pkg is not None or (name is not None and name.endswith("Source"))
        if not is_go:
            continue
        where = "%s:%d" % (rel, line_of(text, start))
        if re.search(r"Copyright .* The Go Authors", content):
            raise Failure("%s: Go's own source (its copyright line): it is read from Go's tree, never kept here" %
                          where)
        if name is not None and not re.match(r"\s*;", text[end:]):
            raise Failure("%s: constant %s is more than the raw string" % (where, name))
        if pkg is None:
            left.append("%s: %s is a piece of a package's source (no package clause): join it by hand" %
                        (where, name or "the raw string"))
            continue
        if name in names:
            dest = names[name]
        else:
            if name is not None:
                um = re.search(r'"([A-Za-z0-9_./-]+)"\s*,\s*(?:std::string\(\s*)?' + re.escape(name) + r"\b", text)
                imp = um.group(1) if um else None
            else:
                pm = PATH_BEFORE.search(before)
                imp = pm.group(1) if pm else None
            if imp is None:
                raise Failure("%s: no import path found for %s: give it with --name" % (where, name or "the raw string"))
            if imp.rsplit("/", 1)[-1] != pkg:
                raise Failure("%s: package %s at import path %s: give the file with --name" % (where, pkg, imp))
            dest = "%s/%s.go" % (imp, pkg)
        if dest in written and written[dest] != content:
            raise Failure("%s: a second source for %s" % (where, dest))
        full = os.path.join(lib, dest)
        if os.path.exists(full):
            with open(full, encoding="utf-8", newline="") as f:
                if f.read() != content:
                    raise Failure("%s: %s exists with other bytes" % (where, os.path.relpath(full, ROOT)))
        written[dest] = content
        if name is not None:
            # The whole declaration, with its line.
            decl_start = cm.start()
            decl_end = text.index(";", end) + 1
            if text[decl_end:decl_end + 1] == "\n":
                decl_end += 1
            edits.append((decl_start, decl_end, ""))
            consts[name] = lookup(dest, text)
        else:
            call = lookup(dest, text)
            edits.append((start, end, call if before.rstrip().endswith("std::string(") else "std::string(%s)" % call))
        print("%s -> %s (%d lines)" % (where, os.path.relpath(full, ROOT) if full.startswith(ROOT + os.sep) else full,
                                       content.count("\n")))
    for msg in left:
        print(msg, file=sys.stderr)
    if not edits:
        return bool(left)
    for start, end, repl in sorted(edits, reverse=True):
        text = text[:start] + repl + text[end:]
    for name, call in consts.items():
        text = re.sub(r"\b%s\b" % re.escape(name), lambda _: call, text)
    # A namespace the removed declarations leave empty, and runs of blank lines.
    text = re.sub(r"namespace \{\n\s*\}  // namespace\n\n?", "", text)
    text = re.sub(r"\n{3,}", "\n\n", text)
    text = add_include(text)
    if not check:
        for dest, content in written.items():
            full = os.path.join(lib, dest)
            if not os.path.exists(full):
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8", newline="") as f:
                    f.write(content)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
    return bool(left)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true", help="only report what would be done")
    ap.add_argument("--name", action="append", default=[], metavar="CONST=path/file.go",
                    help="the file of the raw string held by constant CONST")
    ap.add_argument("--lib", default=LIB, help="the folder of the .go files (default: src/gointerp/lib)")
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()
    names = {}
    for n in args.name:
        k, _, v = n.partition("=")
        if not v.endswith(".go"):
            ap.error("--name wants CONST=path/file.go")
        names[k] = v
    left = failed = False
    for path in args.files:
        try:
            left |= process(path, names, args.check, {}, args.lib)
        except Failure as e:
            # The file is left as it was; the others go on.
            print("error: %s" % e, file=sys.stderr)
            failed = True
    return 1 if failed else 2 if left else 0


if __name__ == "__main__":
    sys.exit(main())
