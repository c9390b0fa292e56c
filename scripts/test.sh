#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer, runs the whole test suite, and builds the fuzz
# targets with clang (running each once over its seed corpus).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

JOBS=$(nproc)
# Let ccache share objects between clones in different folders (CI builds a
# fresh clone beside the work tree).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B build/asan -G Ninja -DVARNETTA_SANITIZE=ON -DVARNETTA_BENCH=ON >/dev/null
ninja -C build/asan
ctest --test-dir build/asan --output-on-failure -j "$JOBS"

cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF >/dev/null
ninja -C build/fuzz
for f in build/fuzz/fuzz/*_fuzz; do
  corpus="fuzz/corpus/$(basename "$f")"
  "$f" -runs=0 "$corpus" >/dev/null 2>&1 || { echo "fuzz seed corpus failed: $f"; "$f" -runs=0 "$corpus"; exit 1; }
done
echo "fuzz targets built and their seed corpora pass"
