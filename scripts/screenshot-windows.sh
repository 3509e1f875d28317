#!/usr/bin/env bash
# Pictures of destimer.exe under wine on a virtual X server: docs/windows-window.png at 96 dpi and
# docs/windows-window-144dpi.png at 144 dpi (wine's LogPixels). Needs `make windows` first (or
# build/windows/win32/destimer.exe) and the packages xvfb, imagemagick and x11-utils.
# Usage: scripts/screenshot-windows.sh [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
exe=build/windows/win32/destimer.exe
[ -f "$exe" ] || { echo "No $exe: run make windows first." >&2; exit 1; }
wine=$(sed -n 's/^DESTIMER_WINE:FILEPATH=//p' build/windows/CMakeCache.txt)
server=$(dirname "$wine")/wineserver
export WINEDEBUG=-all WINEPREFIX="$PWD/build/windows/wine-screenshots"
[ -d "$WINEPREFIX" ] || "$wine" wineboot --init

shoot() {  # dpi, file
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
  "$server" -w
  xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
    "$0" "$1" & program=$!
    for _ in $(seq 60); do
      id=$(xwininfo -root -tree | sed -n "s/^ *\(0x[0-9a-f]*\) \"Destimer\": .*/\1/p" | head -1)
      [ -n "$id" ] && break
      sleep 0.5
    done
    [ -n "$id" ] || { echo "no window titled Destimer" >&2; exit 1; }
    sleep 2  # the first paint
    import -window "$id" "$2"
    kill "$program"' "$wine" "$exe" "$2"
  "$server" -k || true
}
mkdir -p "$out"
shoot 96 "$out/windows-window.png"
shoot 144 "$out/windows-window-144dpi.png"
ls -l "$out"/windows-window*.png
