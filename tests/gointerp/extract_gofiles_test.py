#!/usr/bin/env python3
"""Tests of scripts/extract_gofiles.py on small package files (testdata/extract_gofiles)."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "extract_gofiles.py")
DATA = os.path.join(HERE, "testdata", "extract_gofiles")


def read(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def raw_after(text, marker):
    """The bytes of the raw string R"go(...)go" that follows `marker`."""
    at = text.index(marker)
    start = text.index('R"go(', at) + len('R"go(')
    return text[start:text.index(')go"', start)]


class ExtractGoFiles(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.lib = os.path.join(self.tmp, "lib")
        self.cpp = os.path.join(self.tmp, "pkg.cc")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def run_script(self, *args):
        return subprocess.run([sys.executable, SCRIPT, "--lib", self.lib, *args, self.cpp],
                              capture_output=True, text=True)

    def write_cpp(self, text):
        with open(self.cpp, "w", encoding="utf-8", newline="") as f:
            f.write(text)

    def test_moves_each_package_and_leaves_the_pieces(self):
        source = read(os.path.join(DATA, "pkg.cc.in"))
        self.write_cpp(source)
        r = self.run_script()
        # A piece without a package clause is left, named: status 2.
        self.assertEqual(r.returncode, 2, r.stderr)
        self.assertIn("kPieceSource is a piece", r.stderr)
        self.assertEqual(read(self.cpp), read(os.path.join(DATA, "pkg.cc.want")))
        cases = [
            ("x/alpha/alpha.go", "kAlphaSource ="),
            ("y/beta/beta.go", '"y/beta",'),
            ("z/gamma/gamma.go", '"z/gamma",'),
        ]
        for name, marker in cases:
            with self.subTest(name=name):
                self.assertEqual(read(os.path.join(self.lib, name)), raw_after(source, marker))
        self.assertEqual(sorted(os.listdir(self.lib)), ["x", "y", "z"])
        # A second run finds only the piece and changes nothing.
        r = self.run_script()
        self.assertEqual(r.returncode, 2, r.stderr)
        self.assertEqual(read(self.cpp), read(os.path.join(DATA, "pkg.cc.want")))

    def test_check_writes_nothing(self):
        source = read(os.path.join(DATA, "pkg.cc.in"))
        self.write_cpp(source)
        r = self.run_script("--check")
        self.assertEqual(r.returncode, 2, r.stderr)
        self.assertIn("x/alpha/alpha.go", r.stdout)
        self.assertEqual(read(self.cpp), source)
        self.assertFalse(os.path.exists(self.lib))

    def test_refusals_leave_the_file_as_it_was(self):
        # Go's copyright line, put together here so that no file of the
        # repository carries it.
        go_own = "// Copy" + "right 2009 The Go Auth" + "ors. All rights reserved.\npackage hex\n"
        cases = [
            ("Go's own source", 'return {"encoding/hex", R"go(' + go_own + ')go", {}};', None, "Go's own source"),
            ("a .go file with other bytes", 'return {"x/alpha", R"go(package alpha\n)go", {}};',
             ("x/alpha/alpha.go", "package alpha // other\n"), "exists with other bytes"),
            ("no import path", 'return Make(R"go(package alpha\n)go");', None, "no import path"),
            ("package and path disagree", 'return {"x/alpha", R"go(package beta\n)go", {}};', None,
             "package beta at import path x/alpha"),
        ]
        for what, body, existing, message in cases:
            with self.subTest(what=what):
                shutil.rmtree(self.lib, ignore_errors=True)
                if existing:
                    os.makedirs(os.path.join(self.lib, os.path.dirname(existing[0])))
                    with open(os.path.join(self.lib, existing[0]), "w", encoding="utf-8") as f:
                        f.write(existing[1])
                text = ('#include "gointerp/lib/std.h"\n\nnamespace gointerp::lib {\n\n'
                        "native::Package P() {\n  " + body + "\n}\n\n}  // namespace gointerp::lib\n")
                self.write_cpp(text)
                r = self.run_script()
                self.assertEqual(r.returncode, 1, r.stderr)
                self.assertIn(message, r.stderr)
                self.assertEqual(read(self.cpp), text)
                if existing:
                    self.assertEqual(read(os.path.join(self.lib, existing[0])), existing[1])
                else:
                    self.assertFalse(os.path.exists(self.lib))


if __name__ == "__main__":
    unittest.main()
