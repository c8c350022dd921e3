#!/usr/bin/env bash
# The test command: installs, builds, starts the test bed, runs every test under Wine with
# code page 932, and stops what it started. Extra arguments go to ctest (for example -R log).
set -euo pipefail
source "$(dirname "$0")/testbed-env.sh"

testbed_prepare
trap testbed_stop EXIT
testbed_start
cd "$OVELIN_BUILD"

# Unit and dialog tests run once: a failure there is a failure.
status=0
ctest --output-on-failure -LE e2e "$@" || status=$?

# Under load Wine has once failed a shell start of a whole program: an end-to-end test program
# that fails gets one more run, and the output names it.
if ! ctest --output-on-failure -L e2e "$@"; then
  failed=$(cut -d: -f2 Testing/Temporary/LastTestsFailed.log 2>/dev/null | tr '\n' ' ')
  echo "[test] second run of the end-to-end tests that failed: $failed"
  ctest --output-on-failure --rerun-failed || status=1
fi
exit "$status"
