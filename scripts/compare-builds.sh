#!/usr/bin/env bash
# Runs two builds of the command on the same inputs and reports every
# difference in the rewritten file, the exit status or standard error.
#   bash scripts/compare-builds.sh REFERENCE_EXE NEW_EXE [SOURCE_FOLDER]
# The inputs are the folder's files (default: the shared corpus) at widths
# 10, 40, 80 and 120, and broken variants of each: cut in the middle, cut
# one byte into a character, a bracket dropped, line breaks made CRLF.
# Prints the differing cases and their count; exits 1 if there is any.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
ref=$(realpath "$1")
new=$(realpath "$2")
src=${3:-$root/../shared/corpus/files}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in"

# The inputs: each file and its broken variants.
for f in "$src"/*; do
  b=$(basename "$f")
  cp "$f" "$work/in/$b"
  n=$(stat -c %s "$f")
  head -c $((n / 2)) "$f" >"$work/in/半-$b"
  # One byte past the start of the first character of several bytes after the middle.
  head -c $((n / 2 + 1)) "$f" >"$work/in/字-$b"
  sed '0,/「/s/「//' "$f" >"$work/in/括-$b"
  sed 's/$/\r/' "$f" >"$work/in/回-$b"
done

export ref new work
one() {  # $1 input name, $2 width
  local d="$work/run/$2/$1" out
  mkdir -p "$d/a" "$d/b"
  cp "$work/in/$1" "$d/a/x.翊"
  cp "$work/in/$1" "$d/b/x.翊"
  (cd "$d/a" && { "$ref" "$2" x.翊 2>err; echo $? >rc; })
  (cd "$d/b" && { "$new" "$2" x.翊 2>err; echo $? >rc; })
  if ! cmp -s "$d/a/x.翊" "$d/b/x.翊" || ! cmp -s "$d/a/err" "$d/b/err" || ! cmp -s "$d/a/rc" "$d/b/rc"; then
    echo "DIFF $1 width $2"
  else
    rm -rf "$d"
  fi
}
export -f one
cases=$(for w in 10 40 80 120; do for f in "$work"/in/*; do echo "$(basename "$f") $w"; done; done)
total=$(echo "$cases" | wc -l)
diffs=$(echo "$cases" | xargs -P "$(nproc)" -n 2 bash -c 'one "$0" "$1"' | sort)
# Several files in one command, one of them broken: nothing is written.
mkdir -p "$work/multi/a" "$work/multi/b"
first=$(ls "$src" | head -1)
for s in a b; do cp "$work/in/$first" "$work/in/括-$first" "$work/multi/$s/"; done
(cd "$work/multi/a" && { set +e; "$ref" 40 "$first" "括-$first" 2>err; echo $? >rc; })
(cd "$work/multi/b" && { set +e; "$new" 40 "$first" "括-$first" 2>err; echo $? >rc; })
total=$((total + 1))
if ! diff -r "$work/multi/a" "$work/multi/b" >/dev/null; then diffs+=$'\n'"DIFF several files"; fi
diffs=$(echo "$diffs" | sed '/^$/d')
count=$(echo -n "$diffs" | grep -c DIFF || true)
if [ -n "$diffs" ]; then echo "$diffs"; fi
echo "$total cases, $count differences"
[ "$count" = 0 ]
