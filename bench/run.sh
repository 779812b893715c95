#!/usr/bin/env bash
# Runs every benchmark program that the build made.
set -euo pipefail
bin="$(cd "$1" && pwd)"
for b in "$bin"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
