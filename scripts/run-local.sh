#!/usr/bin/env bash
# Runs the main job locally for a few seconds and shows what arrived:
#
#   1. installs what is missing (scripts/setup.sh, which uses apt);
#   2. builds varnetta, the stand-in log command and the test indexer
#      (Release, in build/local);
#   3. starts the test indexer on a Unix socket (or loopback TCP) in a
#      temporary folder;
#   4. starts varnetta with a configuration made from
#      config/varnetta.conf.example (its secret and backend target replaced,
#      its log file moved into the temporary folder);
#   5. after a few seconds stops varnetta with SIGTERM and waits for it,
#      then stops the indexer;
#   6. shows the indexer's summary (entries per tag), a few entries of each
#      tag and a few of varnetta's own log lines.
# While varnetta runs, a status line each second tells how many entries the
# indexer has received so far.
#
# Usage: scripts/run-local.sh [SECONDS]
#
# Settings (environment):
#   VARNETTA_RUN_SECONDS=N    how long varnetta runs (default 5; the argument wins)
#   VARNETTA_RUN_TARGET=unix  how varnetta reaches the indexer: unix or tcp
#   VARNETTA_RUN_SHOW=N       entries shown per tag (default 3)
#   VARNETTA_RUN_KEEP=1       keep the temporary folder (configuration, logs,
#                             every entry received) and print its path
#   VARNETTA_SKIP_SETUP=1     do not run scripts/setup.sh
#   VARNETTA_BUILD_DIR=DIR    build folder (default build/local)
# The stand-in log command reads its own knobs from varnetta's environment
# (see tools/standin-log/main.cpp); VARNETTA_LOG_RATE defaults to 200 events
# per second per stream here.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

say() { printf 'run-local: %s\n' "$*"; }
die() {
  printf 'run-local: error: %s\n' "$*" >&2
  exit 1
}

SECONDS_TO_RUN=${1:-${VARNETTA_RUN_SECONDS:-5}}
TARGET_KIND=${VARNETTA_RUN_TARGET:-unix}
SHOW=${VARNETTA_RUN_SHOW:-3}
BUILD_DIR=${VARNETTA_BUILD_DIR:-build/local}
EXAMPLE=config/varnetta.conf.example
export VARNETTA_LOG_RATE=${VARNETTA_LOG_RATE:-200}

[[ $SECONDS_TO_RUN =~ ^[1-9][0-9]*$ ]] || die "the run time must be a whole number of seconds above 0, not '$SECONDS_TO_RUN'"
[[ $SHOW =~ ^[0-9]+$ ]] || die "VARNETTA_RUN_SHOW must be a number, not '$SHOW'"
[[ $TARGET_KIND == unix || $TARGET_KIND == tcp ]] || die "VARNETTA_RUN_TARGET must be unix or tcp, not '$TARGET_KIND'"
[[ -f $EXAMPLE ]] || die "$EXAMPLE is missing"

# ---- children and clean-up ----------------------------------------------------------------

TMP=""
INDEXER_PID=""
VARNETTA_PID=""

# Ends a child that is still running: SIGTERM, then SIGKILL after 5 s.
stop_child() {
  local pid=$1 i
  [[ -n $pid ]] || return 0
  kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for ((i = 0; i < 50; i++)); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

cleanup() {
  local status=$?
  trap - EXIT INT TERM
  if ((status == 130 || status == 143)); then say "interrupted: stopping the children"; fi
  stop_child "$VARNETTA_PID"
  stop_child "$INDEXER_PID"
  wait 2>/dev/null || true
  if [[ -n $TMP && -d $TMP ]]; then
    if [[ ${VARNETTA_RUN_KEEP:-} == 1 ]]; then
      say "kept the temporary folder $TMP"
    else
      rm -rf "$TMP"
      if ((status != 0)); then say "(run with VARNETTA_RUN_KEEP=1 to keep the configuration and the logs)"; fi
    fi
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to $2 seconds for process $1 to end; sets STATUS to its exit
# status (128 + N when a signal N ended it). Returns 1 when it is still
# running.
STATUS=0
wait_child() {
  local pid=$1 limit=$2 i
  for ((i = 0; i < limit * 10; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      STATUS=0
      wait "$pid" || STATUS=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Runs for $2 whole seconds while process $1 lives, printing once a second
# how many entries the indexer has received. Each second ends at its own
# mark from the start (start + n s), so the run stops on time however long
# a status line takes. Sets STATUS like wait_child and returns 0 when the
# process ended before the time was up, 1 when it is still running.
run_for() {
  local pid=$1 secs=$2 start now mark n got
  start=$(date +%s%N)
  for ((n = 1; n <= secs; n++)); do
    mark=$((start + n * 1000000000))
    while :; do
      if ! kill -0 "$pid" 2>/dev/null; then
        STATUS=0
        wait "$pid" || STATUS=$?
        return 0
      fi
      now=$(date +%s%N)
      ((now < mark)) || break
      # At most a tenth of a second at a time, so an early end is seen.
      local left=$(((mark - now) / 1000000))
      ((left > 100)) && left=100
      sleep "$(printf '0.%03d' "$left")"
    done
    got=$(wc -l <"$TMP/entries.txt" 2>/dev/null || echo 0)
    say "$n/${secs}s: $((got)) entries received"
  done
  return 1
}

# Describes an exit status as set by wait_child.
describe_status() {
  local s=$1
  if ((s > 128)); then
    printf 'ended by signal %d (%s)' "$((s - 128))" "$(kill -l "$((s - 128))" 2>/dev/null || echo '?')"
  else
    printf 'exit status %d' "$s"
  fi
}

# ---- 1. set-up and build ------------------------------------------------------------------

if [[ ${VARNETTA_SKIP_SETUP:-} == 1 ]]; then
  say "skipping scripts/setup.sh (VARNETTA_SKIP_SETUP=1)"
elif command -v dpkg-query >/dev/null && command -v apt-get >/dev/null; then
  say "checking the build dependencies (scripts/setup.sh)"
  scripts/setup.sh
else
  say "no apt on this machine: skipping scripts/setup.sh (install CMake, Ninja and the libraries it lists yourself)"
fi

say "building in $BUILD_DIR (Release)"
# Let ccache share objects with the other builds of this tree.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=true
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETTA_TESTS=OFF -DVARNETTA_BENCH=OFF >/dev/null
ninja -C "$BUILD_DIR" varnetta varnetta-log varnetta-testindexer

VARNETTA="$BUILD_DIR/src/ingesters/varnetta/varnetta"
INDEXER="$BUILD_DIR/tools/testindexer/varnetta-testindexer"
for b in "$VARNETTA" "$INDEXER"; do
  [[ -x $b ]] || die "the build did not produce $b"
done

# ---- 2. the test indexer ------------------------------------------------------------------

TMP=$(mktemp -d "${TMPDIR:-/tmp}/varnetta-run.XXXXXX")
# The path goes into the configuration as a quoted value and, for the
# socket, must fit a socket address (about 100 bytes).
[[ $TMP =~ ^[A-Za-z0-9/._-]+$ ]] || die "the temporary folder $TMP has characters this script does not quote; set TMPDIR to a plain path"
SECRET=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')

case $TARGET_KIND in
  unix)
    SOCKET="$TMP/indexer.sock"
    ((${#SOCKET} < 100)) || die "the socket path $SOCKET is too long; set TMPDIR to a shorter folder or use VARNETTA_RUN_TARGET=tcp"
    LISTEN=(-unix "$SOCKET")
    ;;
  tcp) LISTEN=(-tcp 127.0.0.1:0) ;;
esac

say "starting the test indexer"
# -print writes every entry to standard output, the listening address and
# the summary go to standard error.
"$INDEXER" "${LISTEN[@]}" -secret "$SECRET" -print >"$TMP/entries.txt" 2>"$TMP/indexer.err" &
INDEXER_PID=$!

TARGET_LINE=""
for ((i = 0; i < 100; i++)); do
  if ! kill -0 "$INDEXER_PID" 2>/dev/null; then
    cat "$TMP/indexer.err" >&2
    die "the test indexer did not start"
  fi
  addr=$(sed -n 's/^varnetta-testindexer: listening on //p' "$TMP/indexer.err" | head -n 1)
  if [[ -n $addr ]]; then
    case $addr in
      pipe://*) TARGET_LINE="Pipe-Backend-Target = \"${addr#pipe://}\"" ;;
      tcp://*) TARGET_LINE="Cleartext-Backend-Target = \"${addr#tcp://}\"" ;;
      *) die "unexpected listening address $addr" ;;
    esac
    break
  fi
  sleep 0.1
done
[[ -n $TARGET_LINE ]] || die "the test indexer did not report its address within 10 s"
say "test indexer listening on $addr"

# ---- 3. the configuration -----------------------------------------------------------------

# The example with the secret, the first backend target (others are
# dropped) and the log file replaced; everything else as documented there.
CONFIG="$TMP/varnetta.conf"
awk -v secret="Ingest-Secret = \"$SECRET\"" -v target="$TARGET_LINE" \
  -v logfile="Log-File = \"$TMP/varnetta.log\"" '
  /^[ \t]*Ingest-Secret[ \t]*=/ { print secret; s++; next }
  /^[ \t]*(Cleartext|Encrypted|Pipe)-Backend-Target[ \t]*=/ { if (!t++) print target; next }
  /^[#;]?[ \t]*Log-File[ \t]*=/ { if (!l++) print logfile; next }
  { print }
  END { if (!s || !t || !l) exit 1 }
' "$EXAMPLE" >"$CONFIG" ||
  die "$EXAMPLE needs an Ingest-Secret line, a backend target line and a (commented) Log-File line for this script"

# An empty overlay folder, so that a local /opt/ostrelix/etc/varnetta.conf.d
# is not read.
OVERLAYS="$TMP/conf.d"
mkdir "$OVERLAYS"

if ! "$VARNETTA" -validate -config-file "$CONFIG" -config-overlays "$OVERLAYS" >"$TMP/validate.out" 2>&1; then
  cat "$TMP/validate.out" >&2
  die "the generated configuration is refused"
fi

streams=$(sed -n 's/^[ \t]*\[[ \t]*Stream[ \t]*"\(.*\)"[ \t]*\].*/\1/p' "$CONFIG" | paste -sd ' ' -)
say "streams: $streams"

# ---- 4. varnetta --------------------------------------------------------------------------

say "starting varnetta for ${SECONDS_TO_RUN}s (VARNETTA_LOG_RATE=$VARNETTA_LOG_RATE)"
"$VARNETTA" -config-file "$CONFIG" -config-overlays "$OVERLAYS" >"$TMP/varnetta.out" 2>"$TMP/varnetta.err" &
VARNETTA_PID=$!

if run_for "$VARNETTA_PID" "$SECONDS_TO_RUN"; then
  VARNETTA_PID=""
  say "varnetta ended by itself before the time was up: $(describe_status "$STATUS")"
  cat "$TMP/varnetta.out" "$TMP/varnetta.err" >&2
  [[ -f $TMP/varnetta.log ]] && tail -n 20 "$TMP/varnetta.log" >&2
  die "varnetta did not keep running"
fi

# ---- 5. stop both -------------------------------------------------------------------------

say "stopping varnetta (SIGTERM)"
kill -TERM "$VARNETTA_PID"
# The streams get 30 s to stop and the muxer 10 s to deliver what is
# queued; past that the run has failed.
if ! wait_child "$VARNETTA_PID" 60; then
  kill -KILL "$VARNETTA_PID" 2>/dev/null || true
  die "varnetta did not stop within 60 s of SIGTERM; killed it"
fi
VARNETTA_PID=""
VARNETTA_STATUS=$STATUS
say "varnetta stopped: $(describe_status "$VARNETTA_STATUS")"
if [[ -s $TMP/varnetta.out || -s $TMP/varnetta.err ]]; then
  say "varnetta's output:"
  cat "$TMP/varnetta.out" "$TMP/varnetta.err"
fi

say "stopping the test indexer (SIGTERM)"
kill -TERM "$INDEXER_PID"
if ! wait_child "$INDEXER_PID" 30; then
  die "the test indexer did not stop within 30 s of SIGTERM"
fi
INDEXER_PID=""

# ---- 6. what arrived ----------------------------------------------------------------------

echo
say "what the indexer received (entries per tag; \"\" is varnetta's own log lines, sent under the reserved tag):"
grep -v '^varnetta-testindexer: listening on' "$TMP/indexer.err" || true

if ((SHOW > 0)); then
  # The tags of the summary lines ('  "name": count'), the self-ingest one
  # aside. Tag names hold no blanks or quotes.
  tags=$(sed -n 's/^  "\([^"]\{1,\}\)": [0-9]*$/\1/p' "$TMP/indexer.err")
  # Entry lines: time, source, tag, data (quoted); the self-ingest lines
  # have an empty tag. The data is an event's JSON of about 1 kB, so each
  # line is cut, and the event's message is shown below it.
  for tag in $tags; do
    echo
    say "the first $SHOW entries tagged $tag:"
    awk -v tag="$tag" -v n="$SHOW" '
      $3 == tag && c++ < n {
        line = $0
        at = index(line, "\\\"eventMessage\\\":")
        if (length(line) > 200) line = substr(line, 1, 200) "..."
        print line
        if (at) print "    ... " substr($0, at, 100) "..."
      }' "$TMP/entries.txt"
  done
  # varnetta's own log lines: the entries with the empty tag (time, source,
  # then two blanks around the missing name).
  echo
  say "the first $SHOW of varnetta's own log lines (tag \"\"):"
  awk -v n="$SHOW" '/^[^ ]+ [^ ]+  "/ && c++ < n {
      line = $0
      if (length(line) > 300) line = substr(line, 1, 300) "..."
      print line
    }' "$TMP/entries.txt"
fi

echo
if [[ ${VARNETTA_RUN_KEEP:-} == 1 ]]; then
  say "every entry: $TMP/entries.txt; varnetta's log: $TMP/varnetta.log; configuration: $CONFIG"
fi
if ((VARNETTA_STATUS != 0)); then
  if [[ -f $TMP/varnetta.log ]]; then
    say "the end of varnetta's log:"
    tail -n 20 "$TMP/varnetta.log"
  fi
  if ((VARNETTA_STATUS == 143)); then
    die "varnetta had not finished starting (it takes SIGTERM as an orderly stop only once connected to an indexer)"
  fi
  die "varnetta did not stop cleanly: $(describe_status "$VARNETTA_STATUS")"
fi
say "done"
