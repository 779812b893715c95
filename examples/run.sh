#!/usr/bin/env bash
# Starts the most complete program of the system on the bundled example.
set -euo pipefail
bin="$(cd "$1" && pwd)"
echo "Nothing to run yet: the programs of the environment are not built."
