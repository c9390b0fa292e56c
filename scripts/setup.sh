#!/usr/bin/env bash
# Installs the Debian packages that building and testing Varnetta needs.
# Safe to run again: it installs only what is missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev nlohmann-json3-dev libutf8proc-dev libre2-dev
  libabsl-dev tzdata uuid-dev
  clang-16 libclang-rt-16-dev
  zlib1g-dev libssl-dev openssl libsnappy-dev
  libcurl4-openssl-dev
  rsyslog
  python3
  python3-cbor2
  python3-wcmatch
  # Real exporters and collectors whose output the flow tests were made
  # from (the tests read the committed captures; the generators need these).
  softflowd tshark nfdump pmacct python3-scapy
  libgmp-dev
  libhighwayhash-dev
  # The linker of the test builds (the default one takes several times as
  # long for the large test programs).
  lld
  # The program's allocator (linked into the varnetta binary in builds
  # without sanitizers).
  libjemalloc-dev
  # The Go interpreter's goroutine context switches (fcontext).
  libboost-context-dev
  # Go 1.19's own source tree: the standard packages the Go interpreter
  # compiles from source are packed from it at build time (its `go` gives
  # the tree's place).
  golang-1.19-go golang-1.19-src
  # The published libraries offered to plugin programs: Debian's packaged Go
  # source, packed at build time (src/gointerp/stdsrc/libraries.txt).
  golang-github-google-uuid-dev golang-github-gofrs-flock-dev golang-github-dchest-safefile-dev
  golang-github-google-renameio-dev golang-gopkg-h2non-filetype.v1-dev
  golang-golang-x-text-dev golang-github-influxdata-go-syslog-dev golang-github-miekg-dns-dev
  golang-github-tealeg-xlsx-dev golang-github-google-gopacket-dev
  # gopkg.in/check.v1, which the spreadsheet library's own tests are written with.
  golang-gopkg-check.v1-dev
  # The thread-safety analysis and clang-tidy run of the test command
  # (scripts/clangcheck.py), and the formatter (scripts/format.sh).
  clang-tidy-16 clang-format-16
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
