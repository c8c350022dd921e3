#!/usr/bin/env bash
# The benchmark command: installs, builds, starts the test bed, runs the tray monitor's
# benchmark under Wine and prints its figures (about two minutes). Extra arguments go to the
# benchmark (for example --idle-seconds 10 for a quick look).
set -euo pipefail
source "$(dirname "$0")/testbed-env.sh"

testbed_prepare
trap testbed_stop EXIT
testbed_start

figures="$OVELIN_BUILD/bench/figures.txt"
testbed_log "benchmark running; $(nproc) CPUs, $(wine --version)"
# Wine's output goes to files: its helper processes would hold a pipe open.
status=0
wine "$OVELIN_BUILD/bench/ovelin_bench.exe" "$@" >"$figures" 2>"$OVELIN_BUILD/bench/wine.log" ||
  status=$?
cat "$figures"
((status == 0)) || { grep -a 'benchmark failed' "$OVELIN_BUILD/bench/wine.log" >&2 || true; }
exit "$status"
