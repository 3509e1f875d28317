#!/usr/bin/env bash
# `make windows`: cross-builds the core, destimer-calc and the window destimer.exe for 64-bit
# Windows (preset `windows`), runs their tests under wine (the window's on a virtual X server),
# checks that destimer-calc.exe prints byte for byte what the build machine's destimer-calc
# prints, and packs build/windows/destimer-calc-VERSION-win64.zip.
# Extra CMake arguments come in CMAKE_ARGS (as .ci/run passes -DDESTIMER_WARNINGS_AS_ERRORS=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
read -r -a extra <<< "${CMAKE_ARGS:-}"

# The build machine's own alcoholmeter table generator (so the table is the same bytes as in the
# Linux build) and its destimer-calc, the reference for the comparison below.
host=build/windows-host
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDESTIMER_WINDOW=OFF \
  -DDESTIMER_TESTS=OFF -DDESTIMER_BENCH=OFF "${extra[@]}"
cmake --build "$host" --target make_alcohol_table destimer-calc

cmake --preset windows -DDESTIMER_TABLE_GENERATOR="$PWD/$host/calc/make_alcohol_table" "${extra[@]}"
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
for run in "table" "batch tests/cli/golden/batch.txt" "--help"; do
  # shellcheck disable=SC2086  # the words of $run are the arguments
  cmp <("$wine" "$exe" $run || true) <("$host/cli/destimer-calc" $run || true)
done

cmake --build --preset windows --target windows_zip
ls -l build/windows/destimer-calc-*-win64.zip
