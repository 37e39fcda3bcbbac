#!/usr/bin/env bash
# Sets up Nubito on Debian 12 and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec ./build/nubito "$@"
