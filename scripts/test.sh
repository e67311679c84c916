#!/usr/bin/env bash
# Checks the include layers, then builds and runs every test: the unit
# suite, again under the collector stress switch, and once more in a build
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== include layers"
bash scripts/include-layers-test.sh
bash scripts/include-layers.sh
jobs=$(nproc)
bash scripts/build.sh build
echo "== unit tests"
build/qk_tests
echo "== unit tests, collector stress"
QK_TEST_GC_STRESS=1 build/qk_tests
bash scripts/build.sh build-asan -DQK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
echo "== unit tests, sanitizers"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 build-asan/qk_tests
echo "all tests passed"
