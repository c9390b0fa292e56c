#!/bin/sh
# Runs gotest on the fixture package (this folder stands for Go's source
# tree) and compares its report with expected.txt: passing, failing,
# skipped and panicking tests, a subtest's failure, a test left out for a
# declaration that does not compile, a deadlock that ends the program (the
# tests after it still run), examples with ordered and unordered output.
#   check.sh GOTEST
dir=$(cd "$(dirname "$0")" && pwd)
out=$(VARNETTA_GOROOT="$dir" "$1" gotestfixture)
status=$?
if [ "$status" -ne 1 ]; then
  echo "gotest exited with status $status, want 1 (failed tests)"
  exit 1
fi
printf '%s\n' "$out" | diff "$dir/expected.txt" -
