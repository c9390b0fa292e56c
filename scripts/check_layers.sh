#!/usr/bin/env bash
# Checks that the layer table of docs/ARCHITECTURE.md and the libraries of
# the CMake build agree: every library made with varnetta_library has one
# layer in the table, and every library it links (DEPS) stands in the same
# layer or a lower one. A row names its libraries in its packages column: a
# package path in backticks names the library of the same name with "/" made
# "_" (`ingest/log` is ingest_log), and a library may also be named as it is
# (`ingest_muxer`). The same holds for the headers a library's files include,
# and no file includes a header of a library that links its own (directly
# or through others), whatever their layers: a header belongs to the library that
# compiles the .cpp file of its name beside it, else to the library of the
# nearest folder above it that makes one (the "plugin" preprocessor's files
# sit in ingest/processors/plugin beside the plugin host's yet belong to
# ingest_processors, which links the host's library, so the host's files
# never include them).
# Prints every fault and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

python3 - <<'EOF'
import pathlib
import re
import sys

libs = {}  # library -> the libraries it links, as named in CMake
sources = {}  # library -> its .cpp files, paths from src/
dir_lib = {}  # folder (from src/) -> the library its CMakeLists.txt makes, when one
for f in sorted(pathlib.Path("src").rglob("CMakeLists.txt")):
    text = re.sub(r"#[^\n]*", "", f.read_text())
    folder = f.parent.relative_to("src")
    made = []
    for m in re.finditer(r"varnetta_library\(\s*(\w+)(.*?)\)", text, re.S):
        d = re.search(r"\bDEPS\b(.*)", m.group(2), re.S)
        words = d.group(1).split() if d else []
        libs[m.group(1)] = [w for w in words if re.fullmatch(r"\w+", w)]
        s = re.search(r"\bSOURCES\b(.*?)(?:\bDEPS\b|$)", m.group(2), re.S)
        sources[m.group(1)] = [str(folder / w) for w in (s.group(1).split() if s else []) if w.endswith(".cpp")]
        made.append(m.group(1))
    if len(made) == 1:
        dir_lib[str(folder)] = made[0]

file_lib = {}  # source or header (from src/) -> its library
for lib, cpps in sources.items():
    for c in cpps:
        file_lib[c] = lib
        file_lib[c[: -len(".cpp")] + ".h"] = lib


def library_of(path):
    if path in file_lib:
        return file_lib[path]
    d = pathlib.PurePosixPath(path).parent
    while True:
        if str(d) in dir_lib:
            return dir_lib[str(d)]
        if str(d) in (".", ""):
            return None
        d = d.parent

layer = {}
faults = []
in_table = False
for line in pathlib.Path("docs/ARCHITECTURE.md").read_text().splitlines():
    if line.startswith("| layer |"):
        in_table = True
        continue
    if not in_table:
        continue
    if not line.startswith("|"):
        break
    cells = [c.strip() for c in line.strip("|").split("|")]
    if not cells[0].isdigit():
        continue
    n = int(cells[0])
    for name in re.findall(r"`([^`]+)`", cells[1]):
        lib = name.replace("/", "_")
        if lib not in libs:
            continue
        if layer.setdefault(lib, n) != n:
            faults.append(f"{lib}: in layer {layer[lib]} and in layer {n}")

for lib in sorted(libs):
    if lib not in layer:
        faults.append(f"{lib}: in no row of the layer table")
        continue
    for dep in libs[lib]:
        if dep in layer and layer[dep] > layer[lib]:
            faults.append(f"{lib} (layer {layer[lib]}) links {dep} (layer {layer[dep]})")

reached = {}


def reach(lib):
    # The libraries `lib` links, directly or through others.
    if lib not in reached:
        seen, todo = set(), list(libs.get(lib, []))
        while todo:
            d = todo.pop()
            if d in seen:
                continue
            seen.add(d)
            todo.extend(libs.get(d, []))
        reached[lib] = seen
    return reached[lib]


src = pathlib.Path("src")
for path in sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp")):
    rel = str(path.relative_to(src))
    lib = library_of(rel)
    if lib not in layer:
        continue
    for inc in re.findall(r'^#include "([^"]+)"', path.read_text(errors="replace"), re.M):
        if not (src / inc).exists():
            continue
        other = library_of(inc)
        if other is None or other == lib or other not in layer:
            continue
        if layer[other] > layer[lib]:
            faults.append(f"{rel} ({lib}, layer {layer[lib]}) includes {inc} ({other}, layer {layer[other]})")
        elif lib in reach(other):
            faults.append(f"{rel} ({lib}) includes {inc} of {other}, which links {lib}")

for f in faults:
    print("layers:", f)
sys.exit(1 if faults else 0)
EOF
