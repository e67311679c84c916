#!/usr/bin/env bash
# Builds the formatter and runs it with the arguments given. Without
# arguments it formats a copy of a sample file in a temporary folder and
# shows the text before and after.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" build >/dev/null
if [ $# -gt 0 ]; then
  exec "$root/build/qk格式化" "$@"
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
sample="$dir/问候。翊"
cp "$root/示例/问候。翊" "$sample"
echo "== before: 示例/问候。翊"
cat "$sample"
"$root/build/qk格式化" 80 "$sample"
echo "== after: qk格式化 80 问候。翊"
cat "$sample"
