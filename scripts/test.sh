#!/usr/bin/env bash
# Sets up Nubito on Debian 12, builds it with warnings as errors and runs the whole test suite.
#   scripts/test.sh                      the normal build, in build/
#   scripts/test.sh --sanitize           built with AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/
#   scripts/test.sh [--sanitize] --clang the same built with clang, in build-clang/ or build-asan-clang/
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=false
clang=false
for argument in "$@"; do
  case $argument in
    --sanitize) sanitize=true ;;
    --clang) clang=true ;;
    *) echo "usage: scripts/test.sh [--sanitize] [--clang]" >&2; exit 2 ;;
  esac
done

build=build
options=(-DNUBITO_WERROR=ON)
if $sanitize; then
  build=build-asan
  options+=(-DNUBITO_SANITIZE=ON -DNUBITO_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
if $clang; then
  build+=-clang
  options+=(-DCMAKE_CXX_COMPILER=clang++)
fi
scripts/setup.sh "$build" "${options[@]}"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
