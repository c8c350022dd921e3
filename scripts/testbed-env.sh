# Sourced by the test command and the run command: installs what the programs need, builds
# them, and starts (or reuses) the Wine prefix, a persistent wineserver, Xvfb and cupsd with
# the test printers. OVELIN_STARTED lists what this shell started, for testbed_stop.
# shellcheck shell=bash

OVELIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OVELIN_BUILD=${OVELIN_BUILD:-$OVELIN_ROOT/build}
OVELIN_STARTED=()

# Test printers: a cups-pdf queue and two raw queues to /dev/null; the first raw one is the
# CUPS default, which Wine shows as the Windows default printer.
OVELIN_PDF_PRINTER=TestPDF
OVELIN_RAW_PRINTER_A=TestRawA
OVELIN_RAW_PRINTER_B=TestRawB

OVELIN_PACKAGES=(wine wine64 libcups2 g++-mingw-w64-x86-64-posix mingw-w64-tools cmake
  googletest xvfb xauth x11-utils xdotool imagemagick poppler-utils cups cups-client
  cups-bsd printer-driver-cups-pdf fonts-ipafont-gothic fonts-wine locales make procps)

testbed_log() { printf '[testbed] %s\n' "$*" >&2; }

testbed_install() {
  local missing=()
  for package in "${OVELIN_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  if ((${#missing[@]})); then
    testbed_log "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
  if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
    testbed_log "generating ja_JP.UTF-8"
    localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
  fi
}

testbed_build() {
  cmake -S "$OVELIN_ROOT" -B "$OVELIN_BUILD" \
    -DCMAKE_TOOLCHAIN_FILE="$OVELIN_ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >"$OVELIN_BUILD/configure.log" 2>&1 ||
    { cat "$OVELIN_BUILD/configure.log"; return 1; }
  cmake --build "$OVELIN_BUILD" -j"$(nproc)"
}

# One command at a time uses a build folder and its Wine prefix: two runs in one prefix share
# the settings file, the daily log, the processing mutex and the windows found by title, and
# fail each other's tests. A second command waits until the first has stopped; a lock left by
# a command that has gone is taken over.
testbed_lock() {
  local lock="$OVELIN_BUILD/testbed.lock" owner told=""
  [[ "${OVELIN_LOCKED:-}" == "$lock" ]] && return 0
  mkdir -p "$OVELIN_BUILD"
  until mkdir "$lock" 2>/dev/null; do
    owner=$(cat "$lock/pid" 2>/dev/null || true)
    if [[ -n "$owner" ]] && ! kill -0 "$owner" 2>/dev/null; then
      rm -rf "$lock"
      continue
    fi
    [[ -n "$told" ]] || testbed_log "waiting for the command (pid ${owner:-?}) that uses $OVELIN_BUILD"
    told=1
    sleep 1
  done
  echo $$ >"$lock/pid"
  OVELIN_LOCKED=$lock
}

# Everything before the programs run: packages, locale, build.
testbed_prepare() {
  testbed_install
  testbed_lock
  testbed_build
}

testbed_env() {
  export LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8
  export WINEPREFIX="$OVELIN_BUILD/wineprefix"
  export WINEDEBUG=-all
  export WINEARCH=win64
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
  export OVELIN_BUILD OVELIN_PDF_PRINTER OVELIN_RAW_PRINTER_A OVELIN_RAW_PRINTER_B
}

testbed_start_xvfb() {
  if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then return 0; fi
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 9 -screen 0 1280x800x24 -nolisten tcp 9>"$fd_file" >/dev/null 2>&1 &
  local pid=$!
  OVELIN_STARTED+=("pid:$pid")
  for _ in $(seq 100); do [[ -s "$fd_file" ]] && break; sleep 0.1; done
  if [[ ! -s "$fd_file" ]]; then
    rm -f "$fd_file"
    testbed_log "Xvfb did not start within 10 s"
    return 1
  fi
  export DISPLAY=":$(tr -d '\n' <"$fd_file")"
  rm -f "$fd_file"
  testbed_log "Xvfb on $DISPLAY"
}

testbed_cups_running() { LC_ALL=C lpstat -r 2>/dev/null | grep -q 'is running'; }

testbed_start_cups() {
  unset CUPS_SERVER
  if ! testbed_cups_running; then
    grep -q '^FileDevice Yes' /etc/cups/cups-files.conf 2>/dev/null ||
      echo 'FileDevice Yes' >>/etc/cups/cups-files.conf
    if grep -q '^Browsing' /etc/cups/cupsd.conf; then
      sed -i 's/^Browsing.*/Browsing No/' /etc/cups/cupsd.conf
    else
      echo 'Browsing No' >>/etc/cups/cupsd.conf
    fi
    mkdir -p /var/spool/cups/tmp /run/cups
    chown root:lp /var/spool/cups/tmp
    chmod 1770 /var/spool/cups/tmp
    # In the foreground of a background job, so its pid is ours and only it is stopped later.
    /usr/sbin/cupsd -f >/dev/null 2>&1 &
    OVELIN_STARTED+=("pid:$!")
    for _ in $(seq 100); do testbed_cups_running && break; sleep 0.1; done
    if ! testbed_cups_running; then
      testbed_log "cupsd did not answer within 10 s"
      return 1
    fi
    testbed_log "cupsd started"
  fi
  lpstat -p "$OVELIN_PDF_PRINTER" >/dev/null 2>&1 ||
    lpadmin -p "$OVELIN_PDF_PRINTER" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd -E
  lpstat -p "$OVELIN_RAW_PRINTER_A" >/dev/null 2>&1 ||
    lpadmin -p "$OVELIN_RAW_PRINTER_A" -v file:///dev/null -E
  lpstat -p "$OVELIN_RAW_PRINTER_B" >/dev/null 2>&1 ||
    lpadmin -p "$OVELIN_RAW_PRINTER_B" -v file:///dev/null -E
  lpadmin -d "$OVELIN_RAW_PRINTER_A"
}

# The dialogs ask for "MS UI Gothic", "游ゴシック" and "MS Shell Dlg"; all three are drawn with the
# installed IPA font, so Japanese text never shows as empty boxes.
testbed_wine_fonts() {
  grep -q 'IPAPGothic' "$WINEPREFIX/user.reg" 2>/dev/null && return 0
  local face
  for face in 'MS UI Gothic' '游ゴシック' 'MS Shell Dlg' 'MS Shell Dlg 2'; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d IPAPGothic /f \
      >/dev/null 2>&1
  done
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v 'MS Shell Dlg' /d IPAPGothic /f >/dev/null 2>&1
  # Lets the server write the registry and end; a persistent one left running is waited for
  # no longer than this.
  timeout 20 wineserver -w || true
}

testbed_start_wine() {
  testbed_lock
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    testbed_log "creating Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot -i >"$OVELIN_BUILD/wineboot.log" 2>&1
    wineserver -w
    # Without a window manager every closing box would cost two seconds.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
  fi
  testbed_wine_fonts
  # Persistent, so each program starts in milliseconds. One already running for the prefix is
  # reused, and left running: it is not ours to stop.
  if wineserver -p 2>/dev/null; then OVELIN_STARTED+=("wineserver"); fi
}

testbed_start() {
  testbed_env
  testbed_start_xvfb
  testbed_start_cups
  testbed_start_wine
}

testbed_stop() {
  local item
  for item in "${OVELIN_STARTED[@]}"; do
    case "$item" in
      wineserver) wineserver -k >/dev/null 2>&1 || true ;;
      pid:*) kill "${item#pid:}" >/dev/null 2>&1 || true ;;
    esac
  done
  OVELIN_STARTED=()
  if [[ -n "${OVELIN_LOCKED:-}" ]]; then
    rm -rf "$OVELIN_LOCKED"
    OVELIN_LOCKED=
  fi
}
