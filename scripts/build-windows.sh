#!/usr/bin/env bash
# `make windows`: cross-builds the core, destimer-calc and the window destimer.exe for 64-bit
# Windows (preset `windows`), runs their tests under wine (the window's on a virtual X server),
# checks that destimer-calc.exe prints byte for byte what the build machine's destimer-calc
# prints, packs build/windows/destimer-VERSION-win64.zip and destimer-VERSION-x64.msi, and
# installs and removes the MSI silently under wine.
# Extra CMake arguments come in CMAKE_ARGS (as .ci/run passes -DDESTIMER_WARNINGS_AS_ERRORS=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
read -r -a extra <<< "${CMAKE_ARGS:-}"

# The build machine's own table generators (so the alcoholmeter table is the same bytes as in the
# Linux build, and the US gauging tables need no emulator) and its destimer-calc, the reference for
# the comparison below.
host=build/windows-host
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDESTIMER_WINDOW=OFF \
  -DDESTIMER_TESTS=OFF -DDESTIMER_BENCH=OFF "${extra[@]}"
cmake --build "$host" --target make_alcohol_table make_ttb_tables make_texts destimer-calc

cmake --preset windows -DDESTIMER_TABLE_GENERATOR="$PWD/$host/calc/make_alcohol_table" \
  -DDESTIMER_TTB_GENERATOR="$PWD/$host/calc/make_ttb_tables" \
  -DDESTIMER_TEXTS_GENERATOR="$PWD/$host/form/make_texts" "${extra[@]}"
cmake --build --preset windows

export WINEDEBUG=-all WINEPREFIX="$PWD/build/windows/wine"
wine=$(sed -n 's/^DESTIMER_WINE:FILEPATH=//p' build/windows/CMakeCache.txt)
if [ ! -d "$WINEPREFIX" ]; then
  echo "Preparing the wine prefix (the first start takes a while)"
  "$wine" wineboot --init
fi
# The window's tests create windows: wine needs an X server, a virtual one here.
xvfb-run -a ctest --preset windows

echo "Comparing destimer-calc.exe with the build machine's destimer-calc"
exe=build/windows/cli/destimer-calc.exe
# The inverse tables solve a row's cells side by side: VI and VIIIb at six decimals show each root.
for run in "table" "batch tests/cli/golden/batch.txt" "--help" "ttb-table 1" "ttb-table 2" \
  "ttb-table 7" "--decimals 6 oiml-table VI" \
  "--decimals 6 --rows 0:100:2.5 --columns -20:40:0.5 oiml-table VIIIb"; do
  # shellcheck disable=SC2086  # the words of $run are the arguments
  cmp <("$wine" "$exe" $run || true) <("$host/cli/destimer-calc" $run || true)
done

cmake --build --preset windows --target windows_zip windows_msi
ls -l build/windows/destimer-*-win64.zip build/windows/destimer-*-x64.msi

echo "Installing the MSI silently into a wine prefix of its own, then removing it"
msi=$(ls build/windows/destimer-*-x64.msi)
export WINEPREFIX="$PWD/build/windows/wine-msi"
rm -rf "$WINEPREFIX"
"$wine" wineboot --init
"$wine" msiexec /i "$msi" /qn
installed="$WINEPREFIX/drive_c/Program Files/Destimer"
for file in "$installed/destimer.exe" "$installed/destimer-calc.exe"; do
  [ -f "$file" ] || { echo "The MSI did not install $file" >&2; exit 1; }
done
# Wine puts a per-machine package's shortcuts in the user's Start menu; Windows in all users'.
for shortcut in "Destimer.lnk" "Destimer (OIML R 22).lnk" "Destimer (English).lnk"; do
  find "$WINEPREFIX/drive_c" -path "*Start Menu/Programs/Destimer/$shortcut" | grep -q . ||
    { echo "The MSI did not make the shortcut $shortcut" >&2; exit 1; }
done
"$wine" reg query 'HKLM\System\CurrentControlSet\Control\Session Manager\Environment' /v PATH |
  grep -q 'Program Files\\Destimer' || { echo "The MSI did not put destimer-calc on PATH" >&2; exit 1; }
"$wine" msiexec /x "$msi" /qn
[ ! -e "$installed/destimer.exe" ] || { echo "The MSI did not uninstall" >&2; exit 1; }
"$(dirname "$wine")/wineserver" -k || true
