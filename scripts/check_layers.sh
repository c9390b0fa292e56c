#!/usr/bin/env bash
# Checks that the layer table of docs/ARCHITECTURE.md and the libraries of
# the CMake build agree: every library made with varnetta_library has one
# layer in the table, and every library it links (DEPS) stands in the same
# layer or a lower one. A row names its libraries in its packages column: a
# package path in backticks names the library of the same name with "/" made
# "_" (`ingest/log` is ingest_log), and a library may also be named as it is
# (`ingest_muxer`). Prints every fault and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

python3 - <<'EOF'
import pathlib
import re
import sys

libs = {}  # library -> the libraries it links, as named in CMake
for f in sorted(pathlib.Path("src").rglob("CMakeLists.txt")):
    text = re.sub(r"#[^\n]*", "", f.read_text())
    for m in re.finditer(r"varnetta_library\(\s*(\w+)(.*?)\)", text, re.S):
        d = re.search(r"\bDEPS\b(.*)", m.group(2), re.S)
        words = d.group(1).split() if d else []
        libs[m.group(1)] = [w for w in words if re.fullmatch(r"\w+", w)]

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

for f in faults:
    print("layers:", f)
sys.exit(1 if faults else 0)
EOF
