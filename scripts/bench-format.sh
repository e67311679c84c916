#!/usr/bin/env bash
# Times the whole command in a Release build, each figure the median of
# several runs ($RUNS, default 5):
# - sources of 10 KB, 100 KB and 1 MiB made of the samples at width 80
#   (MB/s and the 1 MiB / 100 KB ratio);
# - the shared corpus's mixed sources (1 MiB and 100 KB), not yet
#   formatted and once formatted, in MB/s at width 80;
# - shapes at n and 2n whose time ratio shows a hidden super-linear cost
#   (linear is 2), n doubled from a start until a run takes 0.2 s, so that
#   the median at n stays above 0.1 s; the runs at n and 2n alternate and
#   the ratio is the median of their ratios.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
exe="$root/build-release/qk格式化"
corpus="$root/../shared/corpus"
runs=${RUNS:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# Seconds for one run of the command on a fresh copy of $1.
once() {
  cp "$1" "$dir/run.翊"
  local t0 t1
  t0=$(date +%s.%N)
  "$exe" 80 "$dir/run.翊" 2>/dev/null || true
  t1=$(date +%s.%N)
  echo "$t1 - $t0" | bc -l
}
# The median of $runs runs on $1.
run() {
  local i
  for ((i = 0; i < runs; i++)); do once "$1"; done | sort -g | sed -n "$(((runs + 1) / 2))p"
}
mbs() { echo "$(stat -c %s "$1") / $2 / 1000000" | bc -l; }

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
  printf '%8d bytes  %.3f s  %.2f MB/s\n' "$(stat -c %s "$f")" "${t[$size]}" "$(mbs "$f" "${t[$size]}")"
done
printf 'ratio 1 MiB / 100 KB: %.2f (linear: <= 11)\n' "$(echo "${t[1048576]} / ${t[102400]}" | bc -l)"

for name in 混合。翊 混合小。翊; do
  f="$corpus/$name"
  [ -f "$f" ] || { echo "$name: not found in $corpus"; continue; }
  a=$(run "$f")
  cp "$f" "$dir/formatted.翊"
  "$exe" 80 "$dir/formatted.翊" 2>/dev/null || true
  b=$(run "$dir/formatted.翊")
  printf '%-10s not yet formatted %.3f s  %.2f MB/s; formatted %.3f s  %.2f MB/s\n' "$name" "$a" \
    "$(mbs "$f" "$a")" "$b" "$(mbs "$dir/formatted.翊" "$b")"
done

shape() {  # $1 name, $2 n: writes the file and prints its path
  local out="$dir/$1$2.翊" n=$2 i
  case $1 in
    declarations) for ((i = 0; i < n; i++)); do echo "「名$i」即『值』也。"; done >"$out" ;;
    sequence)
      { printf '「主程序」者'; for ((i = 1; i < n; i++)); do printf '「打印」于『a』；'; done
        echo '「打印」于『a』也。'; } >"$out" ;;
    nesting)
      { printf '「深」即'; for ((i = 0; i < n; i++)); do printf '（'; done; printf '「a」'
        for ((i = 0; i < n; i++)); do printf '）'; done; echo '也。'; } >"$out" ;;
    concat) { printf '「长」即「a」'; for ((i = 1; i < n; i++)); do printf '附「a」'; done; echo '也。'; } >"$out" ;;
    let) { echo '「主」即'; for ((i = 0; i < n; i++)); do echo "虑「x$i」者「a」而"; done; echo '「a」也。'; } >"$out" ;;
    call) { printf '「打印」'; for ((i = 0; i < n; i++)); do printf '于「a」'; done; echo '。'; } >"$out" ;;
    list) { printf '「表」即「列」【「a」'; for ((i = 1; i < n; i++)); do printf '，「a」'; done; echo '】也。'; } >"$out" ;;
    elseif) { printf '「f」即'; for ((i = 0; i < n; i++)); do printf '若「c」则「a」否则'; done; echo '「a」也。'; } >"$out" ;;
    match)
      { printf '「f」即鉴「x」而'; for ((i = 1; i < n; i++)); do printf '有「a」则「b」或'; done
        echo '有「a」则「b」也。'; } >"$out" ;;
  esac
  echo "$out"
}
# Start values of n; each is doubled until one run takes 0.2 s.
for s in "declarations 5000" "sequence 1000" "nesting 1000" "concat 500" "let 500" "call 500" \
  "list 1000" "elseif 500" "match 500"; do
  set -- $s
  n=$2
  while a=$(once "$(shape "$1" "$n")"); [ "$(echo "$a < 0.2" | bc -l)" = 1 ] && [ "$n" -lt 1000000 ]; do
    n=$((n * 2))
  done
  # The runs at n and at 2n alternate, so that a change of the machine's
  # load between them weighs on both alike; the ratio is the median of the
  # runs' ratios.
  fa=$(shape "$1" "$n")
  fb=$(shape "$1" $((n * 2)))
  : >"$dir/a" && : >"$dir/b" && : >"$dir/r"
  for ((i = 0; i < runs; i++)); do
    x=$(once "$fa")
    y=$(once "$fb")
    echo "$x" >>"$dir/a" && echo "$y" >>"$dir/b" && echo "$y / $x" | bc -l >>"$dir/r"
  done
  med() { sort -g "$1" | sed -n "$(((runs + 1) / 2))p"; }
  printf '%-12s n=%-7d %.3f s, 2n %.3f s, doubling ratio %.2f (aim <= 2.3)\n' "$1" "$n" "$(med "$dir/a")" \
    "$(med "$dir/b")" "$(med "$dir/r")"
done
