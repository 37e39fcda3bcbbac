#!/usr/bin/env bash
# Installs what Nubito needs on Debian 12 (only what is missing), then configures and builds.
#   scripts/setup.sh [build-dir] [extra CMake arguments…]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6 libgl-dev qcoro-qt6-dev libssl-dev openssl libsimdjson-dev
  googletest libgtest-dev libbenchmark-dev xvfb xdotool
  yt-dlp ffmpeg unzip xdg-utils dbus-daemon
  desktop-file-utils appstream dpkg-dev
  clang libclang-rt-14-dev llvm-14
)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build=${1:-build}
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build"
