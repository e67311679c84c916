#!/usr/bin/env bash
# Builds the formatter (a Release build in build-release/) and runs it with
# the arguments given. Without arguments it formats a copy of a sample file
# in a temporary folder and shows the text before and after. The build's
# progress goes to standard error, so that standard output is the
# formatter's own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
echo "== building build-release/qk格式化 (the first build takes a few minutes)" >&2
bash "$root/scripts/build.sh" build-release -DCMAKE_BUILD_TYPE=Release >&2
exe="$root/build-release/qk格式化"
if [ $# -gt 0 ]; then
  exec "$exe" "$@"
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
sample="$dir/问候。翊"
cp "$root/示例/问候。翊" "$sample"
echo "== before: 示例/问候。翊"
cat "$sample"
"$exe" 80 "$sample"
echo "== after: qk格式化 80 问候。翊"
cat "$sample"
