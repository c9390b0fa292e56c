#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer, runs the whole test suite (with each fuzz
# target once over its seed corpus), and runs the threaded parts again under
# ThreadSanitizer. The libFuzzer build of the fuzz targets (clang) is for
# fuzzing; see README.md.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

JOBS=$(nproc)
# A stamp per step, so that a slow run shows where its time went.
step() { echo "== $* ($(date -u +%T))"; }
# Let ccache share objects between clones in different folders (CI builds a
# fresh clone beside the work tree).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
step "layers: every library links only its own layer and those below"
scripts/check_layers.sh
step "format: every C++ source as clang-format has it (scripts/format.sh formats)"
scripts/format.sh --check
step "build: AddressSanitizer and UndefinedBehaviorSanitizer"
# The benchmarks are left out: they give figures only in a Release tree
# (build/rel, README "Other builds"), and compiling them here cost about a
# tenth of this tree's CPU time.
cmake -S . -B build/asan -G Ninja -DVARNETTA_SANITIZE=ON -DVARNETTA_BENCH=OFF >/dev/null
# clang's thread-safety analysis (GUARDED_BY and friends) and the .clang-tidy
# checks, in one parse per source that uses the annotated locks; it needs
# only the configured tree's compile commands, so it runs before the build.
step "thread-safety analysis and clang-tidy (clang)"
scripts/clangcheck.py --tidy --jobs "$JOBS"
step "build: AddressSanitizer and UndefinedBehaviorSanitizer (continued)"
ninja -C build/asan
# Test names (Suite.Name) are unique across the project, so that a name in a
# report leads to one test. The programs list their tests side by side, each
# from its own folder.
lists=build/asan/test_lists
rm -rf "$lists" && mkdir -p "$lists"
pids=()
while IFS=$'\t' read -r bin dir; do
  (cd "$dir" && "$bin" --gtest_list_tests >"$OLDPWD/$lists/${bin##*/}") &
  pids+=($!)
done <build/asan/test_programs.txt
for p in "${pids[@]}"; do wait "$p"; done
dups=$(awk '/^[^ ]/ { s = $1; next } { print s $1 }' "$lists"/* | sort | uniq -d)
if [ -n "$dups" ]; then echo "test names used by more than one test program: $dups"; exit 1; fi
# The threaded parts (contexts, channels, sockets, the transport) again under
# ThreadSanitizer. Where most of a package's tests run in one thread, the
# tree has a program of its threaded tests only (`<package>_threads_test`,
# defined only with VARNETTA_TSAN), so that it compiles no more than those.
# Longest first (ThreadSanitizer run times), so that the programs that run
# side by side end at about the same time.
TSAN_TESTS=(
  ingest_processors_goengine_test
  ingest_muxer_e2e_test
  ingest_processors_threads_test
  ingest_muxer_test
  testindexer_threads_test
  ingest_io_test
  core_net_test
  varnetta_stream_test
  ingest_processors_muxer_test
  gointerp_threads_test
  core_sync_test
  chancacher_threads_test
  ingest_entry_threads_test
  debug_test
  ipfix_threads_test
  ingest_processors_goengine_ingest_test
  buffer_threads_test
  glob_threads_test
)
# Tests of a program above that take long under ThreadSanitizer and add no
# thread of their own to what the program's other tests run, left out of its
# run here (a GoogleTest negative filter; the ASan tree runs them): the
# plugin engine's tests of what the packages give, the package table's
# (one program over every package offered, in one thread), the standard
# packages' cases and the published libraries' corpus (programs run through
# the same engine calls as the tests kept). Together they were half of the
# program's run under ThreadSanitizer.
declare -A TSAN_SKIP=(
  [ingest_processors_goengine_test]="GoEnginePackages.EveryPathOffersWhatTheTableLists:GoEngineRun.StandardPackagesFromGoSource:GoEngineCorpus.LibrariesProgramsBehaveAsUnderGo"
)
# The ThreadSanitizer tree builds while the tests above run, at the lowest
# priority: the tests wait on sockets, timers and children for part of their
# time, and the build takes what CPU they leave.
step "tests, and the ThreadSanitizer build beside them"
cmake -S . -B build/tsan -G Ninja -DVARNETTA_TSAN=ON -DVARNETTA_BENCH=OFF >/dev/null
nice -n 19 ninja -C build/tsan "${TSAN_TESTS[@]}" >build/tsan-build.log 2>&1 &
tsan_build=$!
trap 'kill "$tsan_build" 2>/dev/null || true' EXIT
ctest --test-dir build/asan --output-on-failure -j "$JOBS"
step "build: ThreadSanitizer (what is left of it)"
if ! wait "$tsan_build"; then
  tail -n 100 build/tsan-build.log
  echo "ThreadSanitizer build failed (build/tsan-build.log)"
  exit 1
fi
trap - EXIT

# The programs run side by side, two per core (they wait on sockets, timers
# and each other's threads for about a third of their time: on two cores
# the runs took 3 min 15 s so against 4 min 3 s one per core), each into its
# own log; the logs are shown in order once all have ended.
step "tests under ThreadSanitizer"
runs=build/tsan/runs
rm -rf "$runs" && mkdir -p "$runs"
for t in "${TSAN_TESTS[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge $((2 * JOBS)) ]; do wait -n || true; done
  bin=$(find build/tsan/tests -type f -name "$t" | head -n 1)
  # Run from the test's source folder, as ctest does, so testdata/ is found.
  src=$(dirname "${bin#build/tsan/}")
  filter=${TSAN_SKIP[$t]:+--gtest_filter=-${TSAN_SKIP[$t]}}
  (cd "$src" && TSAN_OPTIONS="halt_on_error=1" "$OLDPWD/$bin" --gtest_brief=1 $filter) >"$runs/$t.log" 2>&1 \
    || touch "$runs/$t.failed" &
done
wait
failed=()
for t in "${TSAN_TESTS[@]}"; do
  cat "$runs/$t.log"
  if [ -e "$runs/$t.failed" ]; then failed+=("$t"); fi
done
if [ ${#failed[@]} -gt 0 ]; then echo "ThreadSanitizer run failed: ${failed[*]}"; exit 1; fi
step "done"
