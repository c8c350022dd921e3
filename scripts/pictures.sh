#!/usr/bin/env bash
# Remakes the README's pictures from the real programs: installs and builds like the test
# command, starts them under Wine on a private Xvfb display with the CUPS test printers and a
# demo Ovelin.ini, and captures each window alone into docs/pictures/.
set -euo pipefail
source "$(dirname "$0")/testbed-env.sh"

PICTURES="$OVELIN_ROOT/docs/pictures"

testbed_prepare
testbed_env
export WINEPREFIX="$OVELIN_BUILD/pictures-prefix"
trap testbed_stop EXIT
unset DISPLAY
testbed_start_xvfb
testbed_start_cups
testbed_start_wine
mkdir -p "$PICTURES"

bin="$OVELIN_BUILD/bin"
driver="$OVELIN_BUILD/tests/pictures/picture_driver.exe"
watch="$OVELIN_BUILD/pictures-watch"
mkdir -p "$watch"
appdata="$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/Ovelin"
mkdir -p "$appdata"

# Writes the settings the pictures show; $1 is the PDF program.
write_settings() {
  local watch_windows
  watch_windows="Z:$(printf '%s' "$watch" | tr '/' '\\')"
  iconv -f UTF-8 -t CP932 <<INI | sed 's/$/\r/' >"$appdata/Ovelin.ini"
[監視フォルダー]
path=$watch_windows
path1=$watch_windows\\row1
path3=$watch_windows\\row3
[プリンター]
name=$OVELIN_PDF_PRINTER
name1=$OVELIN_PDF_PRINTER
name3=$OVELIN_RAW_PRINTER_B
DefaultPrinter=$OVELIN_RAW_PRINTER_A
PrintOpt=paper=A4,2x,1-3,duplexlong,fit,monochrome
[PDF印刷Prog]
path=$1
[Image印刷Prog]
path=内蔵画像印刷機能
[印刷済みファイル]
todo=フォルダーに移動
Log=1
INI
}

# Runs the driver; its output goes to a file first (Wine's helpers would hold a pipe open).
drive() {
  local out="$OVELIN_BUILD/picture_driver.out"
  wine "$driver" "$@" >"$out" 2>/dev/null
  cat "$out"
}

# Captures the window titled $1 into $2.
capture() {
  local x y width height
  sleep 1  # the window finishes painting
  read -r x y width height < <(drive rect "$1" | tr -d '\r')
  import -window root -crop "${width}x${height}+${x}+${y}" +repage "$PICTURES/$2"
  testbed_log "picture $2 (${width}x${height})"
}

start_program() {
  (cd "$bin" && wine "$bin/$1" >/dev/null 2>&1 &)
}

write_settings 内蔵PDF印刷機能
start_program OvelinUI.exe
capture 'オヴェリンの設定' settings-tab-folder.png
drive tab 'オヴェリンの設定' 1 >/dev/null
capture 'オヴェリンの設定' settings-tab-programs.png
drive tab 'オヴェリンの設定' 2 >/dev/null
capture 'オヴェリンの設定' settings-tab-other.png
drive tab 'オヴェリンの設定' 0 >/dev/null
drive press 'オヴェリンの設定' 1034 >/dev/null
capture '詳細' settings-detail-built-in.png
drive close '詳細' >/dev/null
drive press 'オヴェリンの設定' 1029 >/dev/null
capture 'オヴェリンの設定' settings-small-drop-window.png
drive press 'オヴェリンの設定' 1029 >/dev/null
drive close 'オヴェリンの設定' >/dev/null
sleep 1

write_settings 'C:\Program Files\SumatraPDF\SumatraPDF.exe'
start_program OvelinUI.exe
drive press 'オヴェリンの設定' 1034 >/dev/null
capture '印刷の詳細設定' settings-detail-sumatra.png
drive close '印刷の詳細設定' >/dev/null
drive close 'オヴェリンの設定' >/dev/null
sleep 1

write_settings 内蔵PDF印刷機能
start_program OvelinMFW.exe
capture '複数の監視フォルダーの設定' multifolder.png
drive close '複数の監視フォルダーの設定' >/dev/null
wineserver -k >/dev/null 2>&1 || true
