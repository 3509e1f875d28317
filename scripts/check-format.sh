#!/usr/bin/env bash
# `make format-check`: fails when a C++ source is not laid out as .clang-format says.
# `make format` lays them out.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run --Werror)
[ "${1:-}" = fix ] && mode=(-i)
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format "${mode[@]}"
