#!/usr/bin/env bash
# Checks the include graph of the project's own files: no include from a
# lower layer into a higher one, and no include cycle.
#
#   bash scripts/include-layers.sh [--list] [root]
#
# A quoted include is resolved as the compiler does: first beside the file
# that includes it, then through the include folders (those of CMakeLists.txt;
# tests/ first for the tests). Angle-bracket includes are the system's and
# are not followed. A header and the source file of the same name are one
# unit; the checks are between units, so `a.cpp` including `b.h` while
# `b.cpp` includes `a.h` is a cycle too. --list prints every edge between
# files, `includer -> included`, before the checks.
set -euo pipefail

list=0
if [ "${1:-}" = --list ]; then
  list=1
  shift
fi
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# The layers from the bottom: rank, name, folder. A file belongs to the
# layer of the longest folder that holds it; equal ranks may include each
# other. Build support sits on the standard library and under the compiler.
# Tests and benchmarks stand above everything.
layers='
1 机器 src/运行时支持库/机器
2 工具 src/运行时支持库/工具
3 服务 src/运行时支持库/服务
4 库 src/拓展库
4 库 src/标准库
5 构建基础 src/构建基础
6 编译数据 src/编译器核心/编译数据
7 编译步骤 src/编译器核心/编译步骤
8 排版 src/源码排版
9 命令 src/源码格式化
10 测试 tests
10 测试 bench
'
incdirs='src src/运行时支持库/机器 src/运行时支持库/工具 src/运行时支持库/服务'

tops=()
for d in src tests bench; do [ -d "$d" ] && tops+=("$d"); done
files=
if [ ${#tops[@]} -gt 0 ]; then
  files=$(find "${tops[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort)
fi
if [ -z "$files" ]; then
  echo "include-layers: no source files under $(pwd)" >&2
  exit 2
fi

# shellcheck disable=SC2086
LC_ALL=C awk -v list="$list" -v layers="$layers" -v incdirs="$incdirs" -v files="$files" '
function dirof(p) { return p ~ /\// ? substr(p, 1, match(p, /\/[^\/]*$/) - 1) : "." }
# Folds "." and ".." out of a relative path.
function norm(p,    n, i, k, part, out, o) {
  n = split(p, part, "/")
  k = 0
  for (i = 1; i <= n; i++) {
    if (part[i] == "." || part[i] == "") continue
    if (part[i] == ".." && k > 0 && out[k] != "..") { k--; continue }
    out[++k] = part[i]
  }
  o = ""
  for (i = 1; i <= k; i++) o = o (i > 1 ? "/" : "") out[i]
  return o
}
function resolve(from, name,    c, i) {
  c = norm(dirof(from) "/" name)
  if (c in exists) return c
  if (from ~ /^tests\//) {
    c = norm("tests/" name)
    if (c in exists) return c
  }
  for (i = 1; i <= ndirs; i++) {
    c = norm(dir[i] "/" name)
    if (c in exists) return c
  }
  return ""
}
function unitof(p) { sub(/\.(h|cpp)$/, "", p); return p }
function layerof(u,    i, best, bl) {
  best = 0
  for (i = 1; i <= nlay; i++)
    if ((u == lfold[i] || index(u, lfold[i] "/") == 1) && length(lfold[i]) > bl) { best = i; bl = length(lfold[i]) }
  return best
}
# Tarjan: the strongly connected components of the unit graph.
function visit(v,    i, w) {
  idx[v] = low[v] = ++counter
  stack[++sp] = v
  onst[v] = 1
  for (i = 1; i <= nout[v]; i++) {
    w = out[v, i]
    if (!(w in idx)) { visit(w); if (low[w] < low[v]) low[v] = low[w] }
    else if (onst[w] && idx[w] < low[v]) low[v] = idx[w]
  }
  if (low[v] == idx[v]) {
    ++ncomp
    do { w = stack[sp--]; onst[w] = 0; comp[w] = ncomp; csize[ncomp]++ } while (w != v)
  }
}
# One cycle through v inside its component, by a search for a way back.
function cycle(v,    q, h, t, x, i, w, seen, prev, path) {
  h = 1; t = 0
  for (i = 1; i <= nout[v]; i++) {
    w = out[v, i]
    if (comp[w] == comp[v] && !(w in seen)) { seen[w] = 1; prev[w] = v; q[++t] = w }
  }
  while (h <= t) {
    x = q[h++]
    if (x == v) break
    for (i = 1; i <= nout[x]; i++) {
      w = out[x, i]
      if (comp[w] == comp[v] && !(w in seen)) { seen[w] = 1; prev[w] = x; q[++t] = w }
    }
  }
  path = v
  for (x = prev[v]; x != v; x = prev[x]) path = x " -> " path
  return v " -> " path
}
BEGIN {
  nf = split(files, file, "\n")
  for (i = 1; i <= nf; i++) exists[file[i]] = 1
  ndirs = split(incdirs, dir, " ")
  n = split(layers, line, "\n")
  for (i = 1; i <= n; i++) {
    if (split(line[i], f, " ") != 3) continue
    ++nlay; lrank[nlay] = f[1]; lname[nlay] = f[2]; lfold[nlay] = f[3]
  }
  bad = 0
  for (i = 1; i <= nf; i++)
    if (!layerof(unitof(file[i]))) {
      print "include-layers: " file[i] " lies in no layer (add its folder to the table in scripts/include-layers.sh)" > "/dev/stderr"
      bad = 1
    }
  for (i = 1; i <= nf; i++) {
    p = file[i]
    while ((getline l < p) > 0) {
      if (l !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
      sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", l)
      sub(/".*/, "", l)
      r = resolve(p, l)
      if (r == "") continue
      if (list) print p " -> " r
      a = unitof(p); b = unitof(r)
      if (a == b) continue
      la = layerof(a); lb = layerof(b)
      if (la && lb && lrank[la] < lrank[lb])
        { print "include-layers: " p " (" lname[la] ") includes " r " (" lname[lb] "), a higher layer" > "/dev/stderr"; bad = 1 }
      if (!(a in units)) { units[a] = 1; ulist[++nu] = a }
      if (!(b in units)) { units[b] = 1; ulist[++nu] = b }
      if (!((a, b) in edge)) { edge[a, b] = 1; out[a, ++nout[a]] = b }
    }
    close(p)
  }
  for (i = 1; i <= nu; i++) if (!(ulist[i] in idx)) visit(ulist[i])
  for (i = 1; i <= nu; i++) {
    u = ulist[i]; c = comp[u]
    if (csize[c] > 1 && !(c in told)) {
      told[c] = 1
      print "include-layers: include cycle: " cycle(u) > "/dev/stderr"
      bad = 1
    }
  }
  if (bad) { print "include-layers: the include graph breaks the layering (see above)" > "/dev/stderr"; exit 1 }
}'
