#!/usr/bin/env python3
"""Regenerates the expected results of the gointerp tests with the Go 1.19
toolchain (Debian's golang-go):

  corpus/<group>/<name>.go  ->  corpus/<group>/<name>.out
      the program's standard output, standard error without the goroutine
      trace that follows a panic, and its exit status (`go build`, then the
      program run; `varnetta/ingest/entry` is the stand-in in plugins/host,
      and `varnetta/lib/X` the published library X of
      src/gointerp/stdsrc/libraries.txt, from Debian's packaged Go source);
  errors/<name>.go          ->  errors/errors.golden
      one line per program: the first error `go build` reports for it.
  plugins/cases/<plugin>_<case>.txt  ->  plugins/cases/<plugin>_<case>.out
      plugins/<plugin>.go built against the stand-ins of the host's packages
      in plugins/host/src and run with the case on standard input; the same
      three parts as a corpus result.

Run from anywhere: python3 tests/gointerp/gen_golden.py [--check] [--group NAME]
With --check nothing is written; the script fails when a result differs.
With --group only the corpus programs of that group are run.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))


def go_env(tmp):
    env = dict(os.environ)
    env.update(GOCACHE=os.path.join(tmp, "cache"), GOPATH=os.path.join(tmp, "gopath"),
               GO111MODULE="off", GOFLAGS="", GOTOOLCHAIN="local", CGO_ENABLED="0",
               HOME=tmp)
    return env


def check_version(env):
    out = subprocess.run(["go", "version"], capture_output=True, text=True, env=env).stdout
    if "go1.19" not in out:
        sys.exit("gen_golden: needs Go 1.19, found: " + out.strip())


def strip_trace(stderr):
    # A panic's report ends with a goroutine trace whose addresses differ
    # from run to run; keep what comes before it.
    # A fatal error (stack overflow) prints the runtime's stack and its stack
    # addresses first; keep only its message lines.
    cuts = [i for i in (stderr.find("\ngoroutine "), stderr.find("\nruntime stack:")) if i >= 0]
    if cuts:
        stderr = stderr[: min(cuts) + 1]
    stderr = re.sub(r"(?m)^runtime: sp=.*\n", "", stderr)
    # A nil dereference adds the signal's line with a program counter that
    # depends on the build; an interpreter raises no signal, so it is left out.
    stderr = re.sub(r"(?m)^\[signal .*\]\n", "", stderr)
    # `go run` adds its own line for a non-zero exit.
    return re.sub(r"(?m)^exit status \d+\n", "", stderr)


def fresh_copy(path, tmp, sub):
    """Copies path alone into a fresh folder tmp/sub; returns (folder, name)."""
    name = os.path.basename(path)
    work = os.path.join(tmp, sub)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    shutil.copy(path, os.path.join(work, name))
    return work, name


LIBRARY_IMPORTS = {}  # "varnetta/lib/X" -> the library's own import path


def library_gopath(tmp):
    """A GOPATH folder in tmp where our own published libraries of
    src/gointerp/stdsrc/libraries.txt are at the path programs import them
    by, and a module's "/vN" path stands for its folder as Debian installs
    it; the others are imported by their own path from Debian's packaged Go
    source (LIBRARY_IMPORTS, filled here; programs are rewritten to use it).
    Returns the GOPATH list to use."""
    gocode = os.environ.get("VARNETTA_GOCODE", "/usr/share/gocode")
    src = os.path.normpath(os.path.join(HERE, "..", "..", "src"))
    root = os.path.join(tmp, "libpath")
    def link(target, path):
        dest = os.path.join(root, "src", path)
        if os.path.lexists(dest):
            return
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        os.symlink(target, dest)
    with open(os.path.join(src, "gointerp", "stdsrc", "libraries.txt")) as f:
        for line in f:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            path, source = fields[0], fields[1]
            if source == "-":
                link(os.path.join(src, "gointerp", "lib", path), path)
            else:
                LIBRARY_IMPORTS[path] = source
    # Module paths with a major version that Debian installs without it.
    for dirpath, _, files in os.walk(os.path.join(gocode, "src")):
        if "go.mod" in files:
            with open(os.path.join(dirpath, "go.mod")) as f:
                m = re.match(r"module\s+(\S+)", f.readline())
            rel = os.path.relpath(dirpath, os.path.join(gocode, "src"))
            if m and re.search(r"/v\d+$", m.group(1)) and m.group(1) != rel:
                link(dirpath, m.group(1))
    # The module links after Debian's tree, whose folders they would hide.
    return os.pathsep.join([os.path.join(HERE, "plugins", "host"), gocode, root])


def corpus_result(path, tmp, env):
    work, name = fresh_copy(path, tmp, "run-" + os.path.relpath(path, HERE).replace(os.sep, "-"))
    # The entries group imports the stand-in of the host's entry package; the
    # libraries group imports the published libraries.
    env = dict(env, GOPATH=env["VARNETTA_LIBPATH"])
    prog = os.path.join(work, name)
    with open(prog, encoding="utf-8") as f:
        text = f.read()
    for lib, source in LIBRARY_IMPORTS.items():
        text = text.replace('"%s"' % lib, '"%s"' % source)
    with open(prog, "w", encoding="utf-8") as f:
        f.write(text)
    exe = os.path.join(work, "prog")
    b = subprocess.run(["go", "build", "-o", exe, name], cwd=work, capture_output=True, env=env)
    if b.returncode != 0:
        sys.exit("gen_golden: %s does not build:\n%s" % (path, b.stderr.decode()))
    r = subprocess.run([exe], cwd=work, capture_output=True, env=env, timeout=60)
    out = r.stdout.decode("utf-8", "surrogateescape")
    err = strip_trace(r.stderr.decode("utf-8", "surrogateescape"))
    for what, text in (("stdout", out), ("stderr", err)):
        if text and not text.endswith("\n"):
            sys.exit("gen_golden: %s: %s must end with a newline" % (path, what))
    return "-- stdout --\n%s-- stderr --\n%s-- exit --\n%d\n" % (out, err, r.returncode)


def plugin_result(case, tmp, env):
    name = os.path.basename(case)[:-4]
    prog = os.path.join(HERE, "plugins", name.split("_")[0] + ".go")
    work, src = fresh_copy(prog, tmp, "plugin-" + name)
    penv = dict(env, GOPATH=os.path.join(HERE, "plugins", "host"))
    exe = os.path.join(work, "prog")
    b = subprocess.run(["go", "build", "-o", exe, src], cwd=work, capture_output=True, env=penv)
    if b.returncode != 0:
        sys.exit("gen_golden: %s does not build:\n%s" % (prog, b.stderr.decode()))
    with open(case, "rb") as stdin:
        r = subprocess.run([exe], cwd=work, stdin=stdin, capture_output=True, env=penv, timeout=60)
    out = r.stdout.decode("utf-8", "surrogateescape")
    err = strip_trace(r.stderr.decode("utf-8", "surrogateescape"))
    return "-- stdout --\n%s-- stderr --\n%s-- exit --\n%d\n" % (out, err, r.returncode)


def first_error(path, tmp, env):
    work, name = fresh_copy(path, tmp, "err-" + os.path.basename(path))
    b = subprocess.run(["go", "build", "-o", os.devnull, name], cwd=work, capture_output=True, env=env)
    if b.returncode == 0:
        sys.exit("gen_golden: %s builds without error" % path)
    for line in b.stderr.decode("utf-8", "surrogateescape").splitlines():
        if line.startswith("#"):
            continue
        return line[2:] if line.startswith("./") else line
    sys.exit("gen_golden: %s: no error line" % path)


def main():
    check = "--check" in sys.argv[1:]
    # --group NAME: only the corpus programs of group NAME.
    only = sys.argv[sys.argv.index("--group") + 1] if "--group" in sys.argv[1:-1] else None
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        env = go_env(tmp)
        check_version(env)
        env["VARNETTA_LIBPATH"] = library_gopath(tmp)
        results = {}
        corpus = os.path.join(HERE, "corpus")
        programs = []
        for group in sorted(os.listdir(corpus)) if os.path.isdir(corpus) else []:
            gdir = os.path.join(corpus, group)
            if not os.path.isdir(gdir) or only not in (None, group):
                continue
            programs += [os.path.join(gdir, f) for f in sorted(os.listdir(gdir)) if f.endswith(".go")]
        errdir = os.path.join(HERE, "errors")
        broken = [os.path.join(errdir, f) for f in sorted(os.listdir(errdir)) if f.endswith(".go")]
        casedir = os.path.join(HERE, "plugins", "cases")
        cases = [os.path.join(casedir, f) for f in sorted(os.listdir(casedir)) if f.endswith(".txt")]
        if only is not None:
            broken, cases = [], []
        # Each program builds in a folder of its own, so a few build at once
        # (GEN_JOBS, 3 by default); the results are the same in any order.
        with ThreadPoolExecutor(max_workers=int(os.environ.get("GEN_JOBS", "3"))) as pool:
            outs = list(pool.map(lambda p: corpus_result(p, tmp, env), programs))
            lines = list(pool.map(lambda p: first_error(p, tmp, env) + "\n", broken))
            plugin_outs = list(pool.map(lambda c: plugin_result(c, tmp, env), cases))
        for c, text in zip(cases, plugin_outs):
            results[c[:-4] + ".out"] = text
        for p, text in zip(programs, outs):
            results[p[:-3] + ".out"] = text
        if only is None:
            results[os.path.join(errdir, "errors.golden")] = "".join(lines)
        for path, text in results.items():
            old = open(path, encoding="utf-8", errors="surrogateescape").read() if os.path.exists(path) else None
            if old == text:
                continue
            if check:
                print("gen_golden: differs: " + os.path.relpath(path, HERE))
                failed = True
            else:
                with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
                    f.write(text)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
