#!/usr/bin/env bash
# Installs what building and running Nubito needs on Debian 12 (only what is missing), builds
# the program alone and starts it. The tests and the benchmarks are scripts/test.sh's.
#   scripts/run.sh [nubito's arguments…]
set -euo pipefail
# Files named on the command line are the caller's: the program starts where run.sh was started.
caller=$PWD
cd "$(dirname "$0")/.."
source=$PWD
scripts/packages.sh program

build=build
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUBITO_TESTS=OFF \
    -DNUBITO_BENCHMARKS=OFF
fi
cmake --build "$build" --target nubito
cd "$caller"
exec "$source/$build/nubito" "$@"
