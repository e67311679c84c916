#!/usr/bin/env bash
# Times the whole command in a Release build: sources of 10 KB, 100 KB and
# 1 MiB made of the samples at width 80 (MB/s and the 1 MiB / 100 KB ratio),
# and three shapes at n and 2n whose time ratio shows a hidden quadratic
# cost: one-line declarations, one statement of many sequence items, and
# deep bracket nesting.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
exe="$root/build-release/qk格式化"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# Seconds for one run of the command on a fresh copy of $1.
run() {
  cp "$1" "$dir/run.翊"
  local t0 t1
  t0=$(date +%s.%N)
  "$exe" 80 "$dir/run.翊"
  t1=$(date +%s.%N)
  echo "$t1 - $t0" | bc -l
}

# The samples repeated to at least $1 bytes.
samples() {
  local out="$dir/s$1.翊"
  : >"$out"
  while [ "$(stat -c %s "$out")" -lt "$1" ]; do cat "$root"/示例/*翊 >>"$out"; done
  echo "$out"
}

declare -A t
for size in 10240 102400 1048576; do
  f=$(samples "$size")
  t[$size]=$(run "$f")
  printf '%8d bytes  %.3f s  %.2f MB/s\n' "$(stat -c %s "$f")" "${t[$size]}" \
    "$(echo "$(stat -c %s "$f") / ${t[$size]} / 1000000" | bc -l)"
done
printf 'ratio 1 MiB / 100 KB: %.2f (linear: <= 11)\n' "$(echo "${t[1048576]} / ${t[102400]}" | bc -l)"

shape() {  # $1 name, $2 n: writes the file and prints its path
  local out="$dir/$1$2.翊"
  case $1 in
    declarations) for ((i = 0; i < $2; i++)); do echo "「名$i」即『值』也。"; done >"$out" ;;
    sequence)
      { printf '「主程序」者'; for ((i = 1; i < $2; i++)); do printf '「打印」于『a』；'; done
        echo '「打印」于『a』也。'; } >"$out" ;;
    nesting)
      { printf '「深」即'; for ((i = 0; i < $2; i++)); do printf '（'; done; printf '「a」'
        for ((i = 0; i < $2; i++)); do printf '）'; done; echo '也。'; } >"$out" ;;
  esac
  echo "$out"
}
for s in "declarations 25000" "sequence 5000" "nesting 5000"; do
  set -- $s
  a=$(run "$(shape "$1" "$2")")
  b=$(run "$(shape "$1" $(($2 * 2)))")
  printf '%-12s n=%-6d %.3f s, 2n %.3f s, doubling ratio %.2f (aim <= 2.3)\n' "$1" "$2" "$a" "$b" \
    "$(echo "$b / $a" | bc -l)"
done
