#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each briefly from its committed seed corpus, with its
# dictionary of the words its input is made of when it has one (fuzz/dictionaries/).
#   fuzz/smoke.sh [SECONDS_PER_TARGET]     (default 20)
# New inputs go to a scratch folder, so the committed corpus changes only when someone merges
# into it on purpose (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
targets=(number_text_fuzz calculators_fuzz)
[ -f cli/CMakeLists.txt ] && targets+=(batch_fuzz oiml_table_fuzz)

cmake --preset fuzz > /dev/null
cmake --build --preset fuzz --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
  corpus=fuzz/corpus/${target%_fuzz}
  mkdir -p "$scratch/$target"
  echo "== $target: ${seconds}s from $corpus"
  log="$scratch/$target.log"
  dictionary=fuzz/dictionaries/${target%_fuzz}.dict
  words=()
  [ -f "$dictionary" ] && words=(-dict="$dictionary")
  status=0
  "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 "${words[@]}" "$scratch/$target" "$corpus" > "$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|Done|==[0-9]+==ERROR|SUMMARY|property violated)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "$target failed (exit status $status)"
    exit 1
  fi
done
