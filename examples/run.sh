#!/usr/bin/env bash
# Checks the bundled example program with KRLCHECK in a scratch copy (the checker rewrites
# its source and writes hello.KOD beside it), then shows what it wrote.
set -euo pipefail
bin="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$here/hello.krl" "$work/"
cd "$work"
status=0
"$bin/KRLCHECK" hello </dev/null || status=$?
echo "KRLCHECK ended with exit code $status; files written:"
ls -l "$work"
exit "$status"
