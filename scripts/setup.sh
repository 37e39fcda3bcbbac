#!/usr/bin/env bash
# Sets up Nubito's development on Debian 12: installs what the program and its tests need (only
# what is missing), then configures and builds everything: the program, the tests and the
# benchmarks.
#   scripts/setup.sh [build-dir] [extra CMake arguments…]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/packages.sh program tests

build=${1:-build}
shift || true
# Tests and benchmarks on even in a build folder that scripts/run.sh made without them; the
# extra arguments come last and may still turn them off.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUBITO_TESTS=ON \
  -DNUBITO_BENCHMARKS=ON "$@"
cmake --build "$build"
