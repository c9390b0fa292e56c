#!/usr/bin/env python3
"""Differential fuzzing of gointerp against Go 1.19 with gen.py's programs.

  python3 run.py --gointerp PATH [--seed S] [-n N] [-j J] [--batch B]
                 [--out DIR] [--no-FEATURE ...] [--no-reduce]

Generates the programs of seeds S .. S+N-1, builds them with `go build` in
batches of B (each program's package-level names carry its own prefix and it
registers itself in the batch's `progs`), runs each one alone under the Go
binary and under `gointerp run main.go pSEED.go`, and compares standard
output, standard error (without the goroutine trace of a panic, as the
corpus does) and exit status. J batches run at once (at most 4).

A mismatch is written to DIR/<class>/<seed>.go (the program alone, with
plain names), its two results beside it, and, unless --no-reduce, reduced by
deleting lines while Go still builds it and the two still differ the same
way (DIR/<class>/<seed>.min.go). A gointerp that ends by a signal, or whose
sanitizer reports an error, is a class of its own ("signal"), listed first.

  python3 run.py --ci DIR --count N [--per-file K]

writes the fixed seed set the CI test runs: DIR/batchNN.go programs of K
generated programs each, run one after another in one process, and
DIR/batchNN.out with what Go 1.19 gives for each (gen_golden.py's format).

The switches --no-FEATURE turn a family of constructs off (see gen.py's
FEATURES); DEFAULT_OFF lists those off by default while the interpreter
gets them wrong.
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen  # noqa: E402

# Families of constructs that the interpreter does not run as Go does yet;
# turn one back on with --on FEATURE.
DEFAULT_OFF = []

DRIVER = """package main

import (
	"os"
	"sort"
)

var progs = map[string]func(){}

func main() {
	var names []string
	if len(os.Args) > 1 {
		names = os.Args[1:]
	} else {
		for k := range progs {
			names = append(names, k)
		}
		sort.Strings(names)
	}
	for _, k := range names {
		progs[k]()
	}
}
"""


def go_env(tmp):
    env = dict(os.environ)
    env.update(GOCACHE=os.environ.get("GOCACHE") or os.path.join(os.path.expanduser("~"), ".cache", "go-build"),
               GOPATH=os.path.join(tmp, "gopath"), GO111MODULE="off", GOFLAGS="", GOTOOLCHAIN="local",
               CGO_ENABLED="0")
    return env


def strip_trace(stderr):
    cuts = [i for i in (stderr.find("\ngoroutine "), stderr.find("\nruntime stack:")) if i >= 0]
    if cuts:
        stderr = stderr[: min(cuts) + 1]
    stderr = re.sub(r"(?m)^runtime: sp=.*\n", "", stderr)
    stderr = re.sub(r"(?m)^\[signal .*\]\n", "", stderr)
    return re.sub(r"(?m)^exit status \d+\n", "", stderr)


def run(cmd, cwd, env=None, timeout=30):
    try:
        r = subprocess.run(cmd, cwd=cwd, capture_output=True, env=env, timeout=timeout)
        return (r.stdout.decode("utf-8", "surrogateescape"), r.stderr.decode("utf-8", "surrogateescape"),
                r.returncode)
    except subprocess.TimeoutExpired as e:
        return ((e.stdout or b"").decode("utf-8", "surrogateescape"),
                (e.stderr or b"").decode("utf-8", "surrogateescape"), "timeout")


def interp_result(gointerp, files, cwd, timeout=30):
    out, err, rc = run([gointerp, "run"] + files, cwd, timeout=timeout)
    # As the corpus test: the signal line of a nil dereference is left out.
    err = re.sub(r"(?m)^\[signal .*\]\n", "", err)
    return out, err, rc


def classify(want, got):
    """A short name for how the results differ."""
    gout, gerr, grc = got
    if grc == "timeout":
        return "timeout"
    if isinstance(grc, int) and grc < 0:
        return "signal"
    if "AddressSanitizer" in gerr or "runtime error:" in gerr and "UndefinedBehavior" in gerr \
            or "Sanitizer" in gerr:
        return "signal"
    if grc == 1 and not gout and re.match(r"^\S+\.go:(\d+:\d+:)? ", gerr):
        return "refused"
    if grc != want[2]:
        return "exit"
    if gout != want[0]:
        return "stdout"
    return "stderr"


def differ(want, got):
    return want != got


class Stats:
    def __init__(self):
        self.lock = threading.Lock()
        self.ran = 0
        self.classes = collections.Counter()
        self.skipped = collections.Counter()


def build(workdir, files, env):
    b = subprocess.run(["go", "build", "-o", "prog"] + files, cwd=workdir, capture_output=True, env=env)
    return b.returncode == 0, b.stderr.decode("utf-8", "surrogateescape")


def save_mismatch(args, seed, cls, env):
    d = os.path.join(args.out, cls)
    os.makedirs(d, exist_ok=True)
    src = gen.generate(seed, "", args.off)
    path = os.path.join(d, "%d.go" % seed)
    with open(path, "w") as f:
        f.write(src)
    with tempfile.TemporaryDirectory() as tmp:
        want, got = standalone(args, src, tmp, env)
    if want is None or not differ(want, got):
        # Only the batch showed it (names, another program's init): keep it
        # as it is for a look by hand.
        with open(path[:-3] + ".note", "w") as f:
            f.write("the program alone does not differ\n")
        return
    write_results(path[:-3], want, got)
    if not args.no_reduce:
        small = reduce(args, src, classify(want, got), env)
        with open(path[:-3] + ".min.go", "w") as f:
            f.write(small)
        with tempfile.TemporaryDirectory() as tmp:
            want, got = standalone(args, small, tmp, env)
        if want is not None:
            write_results(path[:-3] + ".min", want, got)


def write_results(base, want, got):
    with open(base + ".go.out", "w", errors="surrogateescape") as f:
        f.write("-- stdout --\n%s-- stderr --\n%s-- exit --\n%s\n" % want)
    with open(base + ".interp.out", "w", errors="surrogateescape") as f:
        f.write("-- stdout --\n%s-- stderr --\n%s-- exit --\n%s\n" % got)


def standalone(args, src, tmp, env):
    """Go's and gointerp's results for one program (None when Go refuses it)."""
    with open(os.path.join(tmp, "prog.go"), "w") as f:
        f.write(src)
    ok, _ = build(tmp, ["prog.go"], env)
    if not ok:
        return None, None
    out, err, rc = run([os.path.join(tmp, "prog")], tmp, timeout=30)
    want = (out, strip_trace(err), rc)
    got = interp_result(args.gointerp, ["prog.go"], tmp)
    return want, got


def reduce(args, src, cls, env):
    """Deletes chunks of lines, then single lines, while Go still builds the
    program and gointerp still differs from it in the same class."""
    lines = src.split("\n")

    def still(cand):
        with tempfile.TemporaryDirectory() as tmp:
            want, got = standalone(args, "\n".join(cand), tmp, env)
        return want is not None and differ(want, got) and classify(want, got) == cls

    chunk = max(1, len(lines) // 4)
    while chunk >= 1:
        i = 0
        changed = False
        while i < len(lines):
            cand = lines[:i] + lines[i + chunk:]
            if still(cand):
                lines = cand
                changed = True
            else:
                i += chunk
        if not changed or chunk > 1:
            chunk //= 2
        if chunk == 0:
            break
    return "\n".join(lines)


def check_one(args, work, s, name, stats, env):
    """Runs one program alone under both; True when they agree."""
    out, err, rc = run([os.path.join(work, "prog"), "p%d_" % s], work, env=env, timeout=30)
    if rc == "timeout":
        with stats.lock:
            stats.skipped["go timeout"] += 1
        return True
    want = (out, strip_trace(err), rc)
    got = interp_result(args.gointerp, ["main.go", name], work)
    if not differ(want, got):
        return True
    cls = classify(want, got)
    with stats.lock:
        stats.classes[cls] += 1
    print("mismatch seed %d: %s" % (s, cls), flush=True)
    try:
        save_mismatch(args, s, cls, env)
    except Exception as e:  # keep fuzzing
        print("saving seed %d failed: %s" % (s, e), flush=True)
    return False


def do_batch(args, seeds, stats, env):
    """Builds the batch's programs into one Go binary. The programs that end
    the process (os.Exit, an uncaught panic) run one by one; the others run
    one after another in one process under each, and one by one only when
    the two differ."""
    work = tempfile.mkdtemp(prefix="fuzz-", dir=args.tmp)
    try:
        with open(os.path.join(work, "main.go"), "w") as f:
            f.write(DRIVER)
        files, exits = {}, set()
        for s in seeds:
            name = "p%d.go" % s
            src, has_exit = gen.generate_info(s, "p%d_" % s, args.off)
            with open(os.path.join(work, name), "w") as f:
                f.write(src)
            files[s] = name
            if has_exit:
                exits.add(s)
        ok, err = build(work, ["main.go"] + sorted(files.values()), env)
        while not ok:
            bad = set(int(m) for m in re.findall(r"\bp(\d+)\.go:\d+", err))
            if not bad:
                print("batch build failed:\n" + err[:2000], flush=True)
                return
            for s in bad:
                shutil.copy(os.path.join(work, files[s]), os.path.join(args.out, "gen-error-%d.go" % s))
                with open(os.path.join(args.out, "gen-error-%d.txt" % s), "w") as f:
                    f.write(err)
                del files[s]
                exits.discard(s)
                with stats.lock:
                    stats.skipped["go refused (generator fault)"] += 1
            ok, err = build(work, ["main.go"] + sorted(files.values()), env)
        for s in sorted(exits):
            check_one(args, work, s, files[s], stats, env)
            with stats.lock:
                stats.ran += 1
        together = sorted((s for s in files if s not in exits), key=lambda s: "p%d_" % s)
        if not together:
            return
        keys = ["p%d_" % s for s in together]
        out, err, rc = run([os.path.join(work, "prog")] + keys, work, env=env, timeout=120)
        if rc == "timeout":
            with stats.lock:
                stats.skipped["go timeout (batch)"] += len(together)
            return
        want = (out, strip_trace(err), rc)
        got = interp_result(args.gointerp, ["main.go"] + [files[s] for s in together], work, timeout=300)
        with stats.lock:
            stats.ran += len(together)
        if differ(want, got):
            found = False
            for s in together:
                found |= not check_one(args, work, s, files[s], stats, env)
            if not found:
                # Only together: keep the batch for a look by hand.
                d = os.path.join(args.out, "batch-only", "%d" % together[0])
                shutil.copytree(work, d, dirs_exist_ok=True)
                write_results(os.path.join(d, "batch"), want, got)
                with stats.lock:
                    stats.classes["batch-only"] += 1
                print("mismatch only in batch from seed %d" % together[0], flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def ci_write(args, env):
    """The CI seed set: files of K programs each, run in order by one main."""
    os.makedirs(args.ci, exist_ok=True)
    off = list(args.off) + ["exit"]
    nfiles = (args.count + args.per_file - 1) // args.per_file
    with tempfile.TemporaryDirectory() as tmp:
        for b in range(nfiles):
            seeds = range(args.seed + b * args.per_file, min(args.seed + args.count, args.seed + (b + 1) * args.per_file))
            parts = []
            for s in seeds:
                src = gen.generate(s, "p%d_" % s, off)
                # One file: the imports once, each program's declarations.
                body = src.split("\n)\n", 1)[1]
                body = body.replace("func init() { progs[\"p%d_\"] = p%d_main }\n" % (s, s), "")
                parts.append("// seed %d\n%s" % (s, body))
            head = gen.generate(0, "").split("\n)\n", 1)[0] + "\n)\n"
            head = ("// Programs made by tests/gointerp/fuzzgen/gen.py (seeds %d to %d), run one after another.\n"
                    % (seeds[0], seeds[-1])) + head
            main = "func main() {\n%s}\n" % "".join("\tp%d_main()\n" % s for s in seeds)
            src = head + "\nvar _ = errors.New\nvar _ = os.Exit\nvar _ = sort.Ints\nvar _ = strconv.Itoa\n" \
                "var _ = strings.Repeat\nvar _ sync.Mutex\n\n" + "\n".join(parts) + "\n" + main
            path = os.path.join(args.ci, "batch%02d.go" % b)
            with open(path, "w") as f:
                f.write(src)
            work = os.path.join(tmp, "b%d" % b)
            os.makedirs(work)
            shutil.copy(path, work)
            ok, err = build(work, [os.path.basename(path)], env)
            if not ok:
                sys.exit("ci: %s does not build:\n%s" % (path, err[:3000]))
            out, err, rc = run([os.path.join(work, "prog")], work, timeout=60)
            with open(path[:-3] + ".out", "w", errors="surrogateescape") as f:
                f.write("-- stdout --\n%s-- stderr --\n%s-- exit --\n%d\n" % (out, strip_trace(err), rc))
            print("wrote", path, flush=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--gointerp")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("-n", type=int, default=100)
    ap.add_argument("-j", type=int, default=2)
    ap.add_argument("--batch", type=int, default=40)
    ap.add_argument("--out", default="fuzz-out")
    ap.add_argument("--tmp", default=None)
    ap.add_argument("--no-reduce", action="store_true")
    ap.add_argument("--on", action="append", default=[])
    ap.add_argument("--ci")
    ap.add_argument("--count", type=int, default=300)
    ap.add_argument("--per-file", type=int, default=10)
    args, rest = ap.parse_known_args()
    off = [f for f in DEFAULT_OFF if f not in args.on]
    for a in rest:
        if a.startswith("--no-") and a[5:] in gen.FEATURES:
            off.append(a[5:])
        else:
            ap.error("unknown argument " + a)
    args.off = off
    args.j = max(1, min(args.j, 4))
    os.makedirs(args.out, exist_ok=True)
    args.out = os.path.abspath(args.out)
    with tempfile.TemporaryDirectory() as tmp:
        env = go_env(tmp)
        if "go1.19" not in subprocess.run(["go", "version"], capture_output=True, text=True, env=env).stdout:
            sys.exit("run.py: needs Go 1.19")
        if args.ci:
            ci_write(args, env)
            return
        if not args.gointerp:
            ap.error("--gointerp is needed")
        args.gointerp = os.path.abspath(args.gointerp)
        stats = Stats()
        seeds = list(range(args.seed, args.seed + args.n))
        batches = [seeds[i:i + args.batch] for i in range(0, len(seeds), args.batch)]
        t0 = time.time()
        done = [0]

        def one(b):
            do_batch(args, b, stats, env)
            with stats.lock:
                done[0] += 1
                if done[0] % 10 == 0 or done[0] == len(batches):
                    print("%d programs run, %.0f s, mismatches %s, skipped %s" % (
                        stats.ran, time.time() - t0, dict(stats.classes), dict(stats.skipped)), flush=True)

        with ThreadPoolExecutor(max_workers=args.j) as pool:
            list(pool.map(one, batches))
        print("programs run: %d; off: %s; mismatches by class: %s; skipped: %s" % (
            stats.ran, ",".join(off) or "-", dict(stats.classes), dict(stats.skipped)))
        sys.exit(1 if stats.classes else 0)


if __name__ == "__main__":
    main()
