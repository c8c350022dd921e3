#!/usr/bin/env bash
# Runs one Windows program under Wine for ctest. The test bed exports WINEPREFIX, DISPLAY,
# LC_ALL and CUPS_SERVER; Wine's own output goes to a file so no helper process holds ctest's pipe.
set -u
: "${WINEDEBUG:=-all}"
export WINEDEBUG
log="${WINEPREFIX:-/tmp}/wine-exec.log"
exec wine "$@" 2>>"$log"
