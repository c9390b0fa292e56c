#!/usr/bin/env python3
"""Runs every program of compile_test.cpp's and compile_threads_test.cpp's
tables under Debian's Go 1.19 (`go run`) and compares what it writes to standard error (the print
builtins, then a panic without its goroutine trace) with the table's
expectations. Prints OK or DIFF per case. Needs golang-go."""
import os
import re
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
src = ''.join(open(os.path.join(HERE, f)).read() for f in ('compile_test.cpp', 'compile_threads_test.cpp'))
# {"name", R"(body)", "printed"[, "failure"]}
pat = re.compile(r'\{"([^"]+)", R"\((.*?)\)",\s*"((?:[^"\\]|\\.)*)"(?:,\s*"((?:[^"\\]|\\.)*)")?\}', re.S)
tmp = tempfile.mkdtemp()
env = dict(os.environ, GOPATH=os.path.join(tmp, "gp"), GOCACHE=os.path.join(tmp, "cache"), GO111MODULE="off")
prog = os.path.join(tmp, "p.go")
for m in pat.finditer(src):
    name, body, printed, failure = m.group(1), m.group(2), m.group(3), m.group(4) or ""
    dec = lambda s: s.encode().decode('unicode_escape').encode('latin-1').decode('utf-8')
    printed, failure = dec(printed), dec(failure)
    open(prog, 'w').write("package main\n"+body+"\n")
    r = subprocess.run(["go", "run", prog],capture_output=True,env=env)
    err = r.stderr.decode()
    cut = [i for i in (err.find("\ngoroutine "), err.find("\nruntime stack:")) if i>=0]
    if cut: err = err[:min(cut)+1]
    err = re.sub(r"(?m)^exit status \d+\n","",err)
    err = re.sub(r"(?m)^\[signal .*\]\n","",err)
    err = re.sub(r"(?m)^runtime: sp=.*\n","",err)
    want = printed + (failure + "\n" if failure else "")
    print("OK  " if err == want else "DIFF", name, "" if err == want else repr(err) + " vs " + repr(want))
