#!/usr/bin/env bash
# Pictures of the real window under a virtual X server (Xvfb): one PNG per page and one with the
# pop-up menu open. Needs a build with the tests (make build) and the xvfb package.
# Usage: scripts/screenshot-window.sh [build folder] [output folder] [destimer's arguments]
# (scripts/screenshot-window.sh build/release /tmp/official --coefficients official: the official
# window with its further pages)
set -euo pipefail

build=${1:-build/release}
out=${2:-$build/screenshots}
snapshot="$build/tests/window/window_snapshot"

if [ ! -x "$snapshot" ]; then
  echo "No $snapshot: build first (make build)." >&2
  exit 1
fi
# The platform is the X server here, whatever the calling shell says.
unset QT_QPA_PLATFORM
xvfb-run -a -s '-screen 0 800x600x24' "$snapshot" "$out" "${@:3}"
