#!/usr/bin/env bash
# Formats the C++ sources with clang-format (.clang-format at the top of the
# tree), or with --check lists the files that would change and exits 1.
#
#   scripts/format.sh [--check] [paths...]   (default: every tracked source)
set -euo pipefail
cd "$(dirname "$0")/.."

FORMAT=clang-format-16
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
if [ $# -gt 0 ]; then
  mapfile -t files < <(git ls-files -- "$@" | grep -E '\.(h|cpp)$' || true)
else
  mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
fi
if [ ${#files[@]} -eq 0 ]; then exit 0; fi

if [ $check -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 16 "$FORMAT" -i
  exit 0
fi
# One clang-format per batch of files, side by side; a file that would change
# is named once in its "code should be clang-formatted" reports.
bad=$(printf '%s\0' "${files[@]}" \
  | xargs -0 -P "$(nproc)" -n 16 "$FORMAT" --dry-run -Werror 2>&1 >/dev/null \
  | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u || true)
if [ -n "$bad" ]; then
  printf 'not formatted: %s\n' $bad
  exit 1
fi
