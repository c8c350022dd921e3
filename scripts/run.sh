#!/usr/bin/env bash
# The run command: installs and builds what is needed, starts CUPS with the test printers,
# prepares a demo watched folder and Ovelin.ini in a demo Wine prefix, and runs the tray
# monitor Ovelin.exe on a Wine virtual desktop (under Xvfb when there is no display).
# Ctrl+C stops it.
set -euo pipefail
source "$(dirname "$0")/testbed-env.sh"

DEMO_HOME=${OVELIN_DEMO_HOME:-$HOME/ovelin-demo}
WATCH_DIR="$DEMO_HOME/watch"

testbed_prepare
testbed_env
export WINEPREFIX="$OVELIN_BUILD/demo-prefix"
trap testbed_stop EXIT
trap "exit 130" INT TERM
testbed_start_xvfb
testbed_start_cups
testbed_start_wine

mkdir -p "$WATCH_DIR"
watch_windows="Z:$(printf '%s' "$WATCH_DIR" | tr '/' '\\')"
appdata="$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/Ovelin"
mkdir -p "$appdata"
# A demo settings file only for the first run: what the settings window saves stays.
# The file is Shift-JIS with CR LF, as the programs write it.
[ -e "$appdata/Ovelin.ini" ] || iconv -f UTF-8 -t CP932 <<INI | sed 's/$/\r/' >"$appdata/Ovelin.ini"
[監視フォルダー]
path=$watch_windows
[プリンター]
name=$OVELIN_PDF_PRINTER
[PDF印刷Prog]
path=内蔵PDF印刷機能
[Image印刷Prog]
path=内蔵画像印刷機能
[印刷済みファイル]
todo=フォルダーに移動
Log=1
[その他の設定]
DisableSplash=0
StartupDelay=1
INI

pdf_out=$(sed -n 's/^Out[[:space:]]*//p' /etc/cups/cups-pdf.conf | head -n1)
pdf_out=${pdf_out:-\$\{HOME\}/PDF}
cat <<MSG
Ovelin is running on display $DISPLAY (Wine virtual desktop "Ovelin").
  Drop files to print into:  $WATCH_DIR
  Printed PDFs appear in:    ${pdf_out//\$\{HOME\}/$HOME} (cups-pdf queue $OVELIN_PDF_PRINTER)
  Printed files are moved to: $WATCH_DIR/印刷済み   (failures: $WATCH_DIR/Error)
  Daily log:                 $WINEPREFIX/drive_c/ProgramData/Ovelin/Log/$(date +%Y%m%d).log
  Stop with Ctrl+C.
MSG
wine explorer /desktop=Ovelin,1024x768 "$OVELIN_BUILD/bin/Ovelin.exe" >"$OVELIN_BUILD/run.log" 2>&1 &
wait $!
