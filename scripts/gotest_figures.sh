#!/usr/bin/env bash
# Runs Go's own tests of the standard packages below, and the published
# libraries' own, with gointerp (the gotest tool) and prints each package's
# figures, why tests failed or were not compiled, and a total. Go's source
# tree with its test files must be installed (golang-1.19-src), and the
# libraries' Debian packages (scripts/setup.sh).
#
#   scripts/gotest_figures.sh [BUILD_DIR] [-- GOTEST_FLAGS...]
#
# BUILD_DIR defaults to build/asan; the gotest target is built first.
# Packages run one after the other (each may take minutes under the
# sanitizer build); set JOBS to run that many at once.
set -u
cd "$(dirname "$0")/.."
build=build/asan
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
  build=$1
  shift
fi
[ "${1:-}" = "--" ] && shift
ninja -C "$build" gotest >/dev/null || exit 2
gotest="$build/tools/gotest/gotest"
packages=(
  strings strconv bytes sort unicode/utf8 unicode/utf16 math math/bits math/rand bufio
  container/heap container/list container/ring
  encoding/base32 encoding/base64 encoding/hex encoding/pem encoding/ascii85 encoding/csv encoding/binary
  compress/bzip2 compress/flate compress/gzip compress/lzw compress/zlib hash hash/crc32 hash/fnv
  archive/tar archive/zip
  text/tabwriter text/scanner text/template html/template
  encoding/xml encoding/gob flag log regexp/syntax path io/fs mime
  crypto/aes crypto/cipher crypto/des crypto/rc4 crypto/hmac crypto/md5 crypto/sha1 crypto/sha256 crypto/sha512
  crypto/subtle math/big crypto/rsa crypto/elliptic crypto/dsa crypto/ecdsa crypto/ed25519
  reflect encoding/asn1 net net/textproto net/mail net/url net/smtp log/syslog expvar net/rpc net/rpc/jsonrpc path/filepath
  go/token go/scanner go/constant go/ast go/build/constraint go/parser go/printer go/format
  go/doc go/doc/comment go/build go/importer go/types
  # The published libraries' own tests (Debian's packaged Go source).
  varnetta/lib/uuid varnetta/lib/flock varnetta/lib/safefile varnetta/lib/atomicfile varnetta/lib/filetype
  varnetta/lib/japanese varnetta/lib/rfc5424 varnetta/lib/dns varnetta/lib/spreadsheet varnetta/lib/packet
  # Our own libraries' tests.
  varnetta/lib/ipmi
)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
jobs=${JOBS:-1}
i=0
for p in "${packages[@]}"; do
  ( "$gotest" "$@" "$p" >"$out/$i.txt" 2>/dev/null
    [ -s "$out/$i.txt" ] || echo "$p: gotest ended without a report" >"$out/$i.txt" ) &
  i=$((i + 1))
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
done
wait
for ((k = 0; k < i; k++)); do cat "$out/$k.txt"; done
cat "$out"/*.txt | awk '
  / run [0-9]+, passed/ {
    for (f = 1; f <= NF; f++) {
      gsub(",", "", $(f + 1))
      if ($f == "run") run += $(f + 1)
      if ($f == "passed") passed += $(f + 1)
      if ($f == "failed") failed += $(f + 1)
      if ($f == "skipped") skipped += $(f + 1)
      if ($f == "compiled") nc += $(f + 1)
    }
  }
  END { printf "TOTAL: run %d, passed %d, failed %d, skipped %d, not compiled %d\n", run, passed, failed, skipped, nc }'
