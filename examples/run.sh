#!/usr/bin/env bash
# Starts the environment (krl_env from the build's bin folder, given as $1) on the bundled
# example program, in the user's terminal. It works in a directory of its own under the
# build folder, "example": the program is copied there the first time, so the repository is
# never written, and the user's edits, the record KROLTCFG.CFG and the checker's hello.KOD
# stay there from one run to the next (delete the directory to start again from the example).
set -euo pipefail
bin="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(dirname "$bin")/example"
mkdir -p "$work"
[ -e "$work/hello.krl" ] || cp "$here/hello.krl" "$work/"
cd "$work"
echo "Work directory: $work"
exec "$bin/krl_env" hello.krl
