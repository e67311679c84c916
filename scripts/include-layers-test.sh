#!/usr/bin/env bash
# Tests scripts/include-layers.sh on small trees built in a temporary folder:
# a clean one, one with a cycle, one with an include into a higher layer.
set -euo pipefail
check=$(cd "$(dirname "$0")" && pwd)/include-layers.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# put TREE FILE LINE...: writes FILE of TREE with the lines given.
put() {
  local tree=$1 file=$2
  shift 2
  mkdir -p "$tmp/$tree/$(dirname "$file")"
  printf '%s\n' "$@" >"$tmp/$tree/$file"
}

# expect TREE STATUS TEXT [--list]: the check of TREE ends with STATUS and
# its output holds TEXT.
expect() {
  local tree=$1 status=$2 text=$3 out rc=0
  shift 3
  out=$(bash "$check" "$@" "$tmp/$tree" 2>&1) || rc=$?
  if [ "$rc" != "$status" ] || [[ "$out" != *"$text"* ]]; then
    echo "FAIL $tree $*: status $rc (want $status), output:"
    echo "$out"
    echo "(want it to hold: $text)"
    failed=1
  else
    echo "ok   $tree $*"
  fi
}

# Clean: bare names resolve beside the file first, then through the include
# folders; a source file may include a lower layer and its own header.
put 好 src/运行时支持库/机器/值.h '#pragma once'
put 好 src/运行时支持库/工具/工具.h '#include "值.h"'
put 好 src/运行时支持库/工具/工具.cpp '#include "工具.h"' '#include <cstdio>'
put 好 src/标准库/甲/值.h '#pragma once'
put 好 src/标准库/甲/乙.cpp '#include "值.h"' '#include "工具.h"'
put 好 tests/标准库/乙测试.cpp '#include "标准库/甲/值.h"' '#include "缺.h"'
expect 好 0 ""
expect 好 0 "src/运行时支持库/工具/工具.h -> src/运行时支持库/机器/值.h" --list
expect 好 0 "src/标准库/甲/乙.cpp -> src/标准库/甲/值.h" --list
expect 好 0 "tests/标准库/乙测试.cpp -> src/标准库/甲/值.h" --list

# A cycle between units: each source file includes the other's header.
put 环 src/标准库/甲.h '#pragma once'
put 环 src/标准库/甲.cpp '#include "标准库/甲.h"' '#include "标准库/乙.h"'
put 环 src/标准库/乙.h '#pragma once'
put 环 src/标准库/乙.cpp '#include "标准库/甲.h"'
expect 环 1 "include cycle: src/标准库/乙 -> src/标准库/甲 -> src/标准库/乙"

# A back-edge: the machine includes the toolkit, a higher layer.
put 逆 src/运行时支持库/机器/栈.cpp '#include "工具.h"'
put 逆 src/运行时支持库/工具/工具.h '#pragma once'
expect 逆 1 "src/运行时支持库/机器/栈.cpp (机器) includes src/运行时支持库/工具/工具.h (工具), a higher layer"

# A folder outside the table has no layer.
put 外 src/新/甲.cpp '#include "新/甲.h"'
put 外 src/新/甲.h '#pragma once'
expect 外 1 "src/新/甲.cpp lies in no layer"

if [ "$failed" != 0 ]; then
  echo "include-layers tests failed" >&2
  exit 1
fi
echo "include-layers tests passed"
