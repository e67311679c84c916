#!/usr/bin/env bash
# Builds the formatter and runs it with the arguments given.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" build >/dev/null
exec "$root/build/qk格式化" "$@"
