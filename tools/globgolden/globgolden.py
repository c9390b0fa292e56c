#!/usr/bin/python3
"""Writes match tables for the glob library from outside matchers.

Three sources, each on forms of patterns where its language and ours agree:

  fnmatch      wcmatch.fnmatch.fnmatch with BRACE | DOTMATCH | CASE; the glob
               is compiled without separators.
  globmatch    wcmatch.glob.globmatch with GLOBSTAR | BRACE | DOTGLOB | CASE;
               the glob is compiled with the separator '/'.
  fnmatchcase  Python's fnmatch.fnmatchcase, for patterns without braces and
               backslashes; compiled without separators.

Patterns are generated as trees, rendered to text, and matched against texts
that follow the tree (so that many match) and random texts. See
tests/glob/testdata/SOURCES.md for the forms left out and why.

Output: one line per case, tab-separated: source, pattern, text, 1 or 0.
The alphabet holds no tab, newline or carriage return, so no escaping.

    /usr/bin/python3 tools/globgolden/globgolden.py > tests/glob/testdata/oracle.tsv
"""

import fnmatch
import random
import sys

from wcmatch import fnmatch as wcfnmatch
from wcmatch import glob as wcglob

FN_FLAGS = wcfnmatch.BRACE | wcfnmatch.DOTMATCH | wcfnmatch.CASE
GLOB_FLAGS = wcglob.GLOBSTAR | wcglob.BRACE | wcglob.DOTGLOB | wcglob.CASE

# Characters of texts and literals. The glob source has no '.', so no path
# segment is ever "." or "..", which globmatch treats apart.
ALPHA_FN = "abc./-\u00e9\u65e5"
ALPHA_GLOB = "abc-\u00e9\u65e5"
ESCAPABLE = "*?[]{}"


class Gen:
    def __init__(self, rng, mode):
        self.rng = rng
        self.mode = mode
        self.alpha = ALPHA_GLOB if mode == "globmatch" else ALPHA_FN

    # A tree is a list of items: ("lit", ch), ("esc", ch), ("any",),
    # ("single",), ("list", not, chars), ("range", not, lo, hi),
    # ("alt", [seq, ...]), ("sep",) for a '/' between path segments.
    def seq(self, depth, n_items):
        items = []
        for _ in range(n_items):
            r = self.rng.random()
            prev = items[-1][0] if items else None
            if r < 0.18 and prev != "any":
                items.append(("any",))
            elif r < 0.30:
                items.append(("single",))
            elif r < 0.42:
                items.append(self.bracket())
            elif r < 0.52 and depth < 2 and self.mode != "fnmatchcase":
                alts = [self.seq(depth + 1, self.rng.randint(0, 3)) for _ in range(self.rng.randint(2, 3))]
                items.append(("alt", alts))
            elif r < 0.57 and self.mode != "fnmatchcase" and depth == 0:
                items.append(("esc", self.rng.choice(ESCAPABLE)))
            else:
                items.append(("lit", self.rng.choice(self.alpha)))
        return items

    def bracket(self):
        neg = self.mode != "globmatch" and self.rng.random() < 0.4
        chars = [c for c in self.alpha if c not in "-/"]
        if self.rng.random() < 0.5:
            lo, hi = sorted(self.rng.sample(chars, 2)) if self.rng.random() < 0.8 else [self.rng.choice(chars)] * 2
            if self.mode == "globmatch" and lo <= "/" <= hi:
                lo, hi = "a", "c"
            return ("range", neg, lo, hi)
        picked = self.rng.sample(chars, self.rng.randint(1, 3))
        return ("list", neg, "".join(picked))

    def path(self):
        # Path segments joined by '/', each a non-empty sequence; "**" may
        # only stand as the whole last segment.
        segs = [self.seq(0, self.rng.randint(1, 3)) for _ in range(self.rng.randint(1, 3))]
        items = []
        for i, s in enumerate(segs):
            if i > 0:
                items.append(("sep",))
            items.extend(s)
        if self.rng.random() < 0.15:
            items.append(("sep",))
            items.append(("super",))
        return items


def render(items):
    out = []
    for it in items:
        k = it[0]
        if k == "lit":
            out.append(it[1])
        elif k == "esc":
            out.append("\\" + it[1])
        elif k == "any":
            out.append("*")
        elif k == "super":
            out.append("**")
        elif k == "single":
            out.append("?")
        elif k == "sep":
            out.append("/")
        elif k == "list":
            out.append("[" + ("!" if it[1] else "") + it[2] + "]")
        elif k == "range":
            out.append("[" + ("!" if it[1] else "") + it[2] + "-" + it[3] + "]")
        elif k == "alt":
            out.append("{" + ",".join(render(a) for a in it[1]) + "}")
    return "".join(out)


def instance(rng, items, alpha):
    out = []
    for it in items:
        k = it[0]
        if k in ("lit", "esc"):
            out.append(it[1])
        elif k == "sep":
            out.append("/")
        elif k in ("any", "super"):
            out.append("".join(rng.choice(alpha) for _ in range(rng.randint(0, 3))))
        elif k == "single":
            out.append(rng.choice(alpha))
        elif k == "list":
            out.append(rng.choice(it[2]) if not it[1] else rng.choice(alpha))
        elif k == "range":
            out.append(chr(rng.randint(ord(it[2]), ord(it[3]))) if not it[1] else rng.choice(alpha))
        elif k == "alt":
            out.append(instance(rng, rng.choice(it[1]), alpha))
    return "".join(out)


def valid_glob_text(t):
    segs = t.split("/")
    return t != "" and all(s not in ("", ".", "..") for s in segs)


def main():
    rng = random.Random(20261215)
    w = sys.stdout
    for mode, count in (("fnmatch", 700), ("globmatch", 700), ("fnmatchcase", 500)):
        g = Gen(rng, mode)
        text_alpha = g.alpha + ("/" if mode == "globmatch" else "")
        for _ in range(count):
            tree = g.path() if mode == "globmatch" else g.seq(0, rng.randint(0, 5))
            pattern = render(tree)
            texts = set()
            for _ in range(4):
                texts.add(instance(rng, tree, g.alpha))
            for _ in range(2):
                texts.add("".join(rng.choice(text_alpha) for _ in range(rng.randint(0, 6))))
            for text in sorted(texts):
                if mode == "globmatch":
                    if not valid_glob_text(text):
                        continue
                    got = wcglob.globmatch(text, pattern, flags=GLOB_FLAGS)
                elif mode == "fnmatch":
                    if text == "":
                        continue  # wcmatch matches nothing against an empty name
                    got = wcfnmatch.fnmatch(text, pattern, flags=FN_FLAGS)
                else:
                    got = fnmatch.fnmatchcase(text, pattern)
                w.write("%s\t%s\t%s\t%d\n" % (mode, pattern, text, 1 if got else 0))


if __name__ == "__main__":
    main()
