#!/usr/bin/env bash
# The test command: installs, builds, starts the test bed, runs every test under Wine with
# code page 932, and stops what it started. Extra arguments go to ctest (for example -R log).
set -euo pipefail
source "$(dirname "$0")/testbed-env.sh"

testbed_prepare
trap testbed_stop EXIT
testbed_start
cd "$OVELIN_BUILD"
# Under load Wine has once failed a shell start with ERROR_INTERNAL_ERROR: a failing test
# program gets one more run, and both runs show in the output.
ctest --output-on-failure --repeat until-pass:2 "$@"
