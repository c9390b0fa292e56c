#!/usr/bin/env python3
"""Runs clang's thread-safety analysis (and, with --tidy, clang-tidy) over
the library sources that use the annotated locks of core/mutex.h.

The compile commands come from a configured tree (build/asan by default):
each source gets the flags of its target, compiled by clang with
-fsyntax-only, so the check costs one parse per file and builds nothing.
A source is checked when it includes core/mutex.h or a header that does
(directly), since those are the files whose functions touch guarded members.

  scripts/clangcheck.py [--tree build/asan] [--jobs N] [--tidy] [--all] [files...]

--all checks every library source instead (slower); files given on the
command line are checked alone. Exit status 1 when a check reports anything.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
CLANG = "clang++-16"
TIDY = "clang-tidy-16"
# clang with libstdc++ 12 hides <expected> behind a concepts level that
# clang implements but does not announce yet (as in CMakeLists.txt).
EXTRA = ["-U__cpp_concepts", "-D__cpp_concepts=202002L", "-Wno-builtin-macro-redefined"]
CHECK = ["-Wthread-safety", "-Werror=thread-safety"]


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def source_flags(tree):
    """Maps each source file to the compiler arguments of its target."""
    db = json.load(open(os.path.join(tree, "compile_commands.json")))
    flags = {}
    for e in db:
        args = shlex.split(e["command"]) if "command" in e else list(e["arguments"])
        keep, skip = [], False
        for a in args[1:]:
            if skip:
                skip = False
                continue
            if a in ("-o", "-c"):
                skip = a == "-o"
                continue
            if a.startswith(("-W", "-fsanitize", "-O", "-g", "-fno-sanitize")) or a == e["file"]:
                continue
            keep.append("-std=c++2b" if a == "-std=c++23" else a)
        f = e["file"]
        if "/Unity/unity_" in f:
            for inc in INCLUDE.findall(read(f)):
                flags[os.path.realpath(inc)] = keep
        else:
            flags[os.path.realpath(f)] = keep
    return flags


def annotated_sources(flags, everything):
    src = os.path.join(ROOT, "src")
    lib = [f for f in flags if f.startswith(src + os.sep)]
    if everything:
        return sorted(lib)
    headers = set()
    for dirpath, _, names in os.walk(src):
        for n in names:
            if n.endswith(".h") and '"core/mutex.h"' in read(os.path.join(dirpath, n)):
                headers.add(os.path.relpath(os.path.join(dirpath, n), src))
    headers.add("core/mutex.h")
    return sorted(f for f in lib if any(i in headers for i in INCLUDE.findall(read(f))))


# A guarded member read without its lock: the check must refuse it, or the
# analysis is not running at all (a missing attribute, another compiler) and
# every clean result would mean nothing.
PROBE = """#include "core/mutex.h"
struct Probe { core::Mutex mu; int v GUARDED_BY(mu) = 0; };
int probe(Probe& p) { return p.v; }
"""


def analysis_active():
    cmd = [CLANG, "-fsyntax-only", "-std=c++2b"] + EXTRA + CHECK + ["-I", os.path.join(ROOT, "src"), "-x", "c++", "-"]
    p = subprocess.run(cmd, input=PROBE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return p.returncode != 0 and "requires holding mutex" in p.stdout


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tree", default=os.path.join(ROOT, "build", "asan"))
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--tidy", action="store_true", help="run clang-tidy (.clang-tidy) in the same parse")
    ap.add_argument("--all", action="store_true", help="every library source, not only the annotated ones")
    ap.add_argument("files", nargs="*")
    opt = ap.parse_args()

    if not analysis_active():
        print("thread-safety check: clang does not report an unguarded read; core/mutex.h or the flags are broken")
        return 1
    flags = source_flags(opt.tree)
    if opt.files:
        files = [os.path.realpath(f) for f in opt.files]
        missing = [f for f in files if f not in flags]
        if missing:
            sys.exit("no compile command for " + " ".join(missing))
    else:
        files = annotated_sources(flags, opt.all)

    def run(f):
        if opt.tidy:
            cmd = [TIDY, "--quiet", "--warnings-as-errors=*", f, "--"] + [CLANG] + EXTRA + CHECK + flags[f]
        else:
            cmd = [CLANG, "-fsyntax-only"] + EXTRA + CHECK + flags[f] + [f]
        p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, cwd=ROOT)
        out = p.stdout
        if opt.tidy:  # clang-tidy's count of suppressed warnings is noise
            out = "\n".join(l for l in out.splitlines() if not re.match(r"^\d+ warnings? (generated|and)", l)
                            and not l.startswith("Suppressed ") and not l.startswith("Use -header-filter"))
        return f, p.returncode, out.strip()

    failed = []
    with ThreadPoolExecutor(max_workers=max(1, opt.jobs)) as pool:
        for f, rc, out in pool.map(run, files):
            if out:
                print(out)
            if rc != 0:
                failed.append(os.path.relpath(f, ROOT))
    what = "clang-tidy" if opt.tidy else "thread-safety check"
    if failed:
        print(f"{what} failed in: {' '.join(failed)}")
        return 1
    print(f"{what}: {len(files)} files clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
