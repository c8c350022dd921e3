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
# that fails gets one more run. The last line names every program that passed only on its
# second run, so a flake is never taken for a pass.
failed_list() { cut -d: -f2 Testing/Temporary/LastTestsFailed.log 2>/dev/null | sort || true; }
second_pass=none
if ! ctest --output-on-failure -L e2e "$@"; then
  first=$(failed_list)
  if [[ -z "$first" ]]; then
    status=1
    echo "[test] the end-to-end run failed without naming a failed test"
  else
    echo "[test] second run of the end-to-end tests that failed:" $first
    again=""
    if ! ctest --output-on-failure --rerun-failed; then
      again=$(failed_list)
      status=1
      echo "[test] failed on both runs:" $again
    fi
    passed=$(comm -23 <(echo "$first") <(echo "$again") | xargs)
    if [[ -n "$passed" ]]; then second_pass=$passed; fi
  fi
fi
echo "[test] passed on a second run: $second_pass"
exit "$status"
