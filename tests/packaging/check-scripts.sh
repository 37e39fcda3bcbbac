#!/usr/bin/env bash
# What the three scripts install and build, with apt-get, dpkg-query, cmake and ctest replaced
# by stand-ins that record their calls: scripts/run.sh installs only what building and running
# the program needs and builds the program alone; scripts/test.sh installs and builds the rest;
# scripts/fuzz.sh installs its compiler.
#   check-scripts.sh <source-dir>
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

tree=$work/tree
mkdir -p "$tree" "$work/bin"
cp -r "$source/scripts" "$tree/"
log=$work/calls
# Nothing is installed yet, and every tool writes down how it was called.
for tool in dpkg-query apt-get sudo ctest; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 0\n' "$tool" "$log" >"$work/bin/$tool"
done
printf '#!/bin/sh\necho "dpkg-query $*" >>"%s"\nexit 1\n' "$log" >"$work/bin/dpkg-query"
# Configuring leaves a cache; cmake --build leaves a program that says what it was given.
cat >"$work/bin/cmake" <<STUB
#!/bin/sh
echo "cmake \$*" >>"$log"
if [ "\$1" = -S ]; then
  mkdir -p "\$4"
  : >"\$4/CMakeCache.txt"
fi
if [ "\$1" = --build ]; then
  mkdir -p "\$2"
  printf '#!/bin/sh\necho "nubito \$*" >>"$log"\necho "nubito in \$(pwd)" >>"$log"\n' >"\$2/nubito"
  chmod +x "\$2/nubito"
  mkdir -p "\$2/fuzz"
  printf '#!/bin/sh\nexit 0\n' >"\$2/fuzz/NothingFuzz"
  chmod +x "\$2/fuzz/NothingFuzz"
fi
STUB
chmod +x "$work/bin"/*
export PATH=$work/bin:$PATH

run() {
  : >"$log"
  (cd "$tree" && "$@" >/dev/null 2>&1) || fail "$* failed: $(cat "$log")"
}
installed() { grep '^apt-get .*install' "$log" | tr ' ' '\n' | sort -u; }
has() { installed | grep -qx "$1"; }

program=(cmake ninja-build qt6-base-dev qcoro-qt6-dev libssl-dev libsimdjson-dev qt6-l10n-tools
         qt6-translations-l10n yt-dlp ffmpeg qt6-wayland)
rest=(googletest libgtest-dev libbenchmark-dev desktop-file-utils appstream dpkg-dev sway
      wayland-protocols)
compiler=(clang libclang-rt-14-dev)

run scripts/run.sh 'https://example.com/v?a=1'
for package in "${program[@]}"; do has "$package" || fail "run.sh does not install $package"; done
for package in "${rest[@]}" "${compiler[@]}"; do
  has "$package" && fail "run.sh installs $package, which only the tests or fuzzing need"
done
grep -q -- '-DNUBITO_TESTS=OFF' "$log" || fail "run.sh configures the tests: $(grep '^cmake' "$log")"
grep -q -- '-DNUBITO_BENCHMARKS=OFF' "$log" || fail "run.sh configures the benchmarks"
grep -qx 'cmake --build build --target nubito' "$log" || fail "run.sh builds more than the program: $(grep '^cmake --build' "$log")"
grep -qx 'nubito https://example.com/v?a=1' "$log" || fail "run.sh does not start nubito with its arguments"

# A build folder that exists already keeps its settings; only the program is built.
run scripts/run.sh
grep -q '^cmake -S' "$log" && fail "run.sh configured an existing build folder again"
# A file named relative to the caller's folder is found there.
elsewhere=$work/elsewhere
mkdir -p "$elsewhere"
: >"$log"
(cd "$elsewhere" && "$tree/scripts/run.sh" song.m4a >/dev/null 2>&1) || fail "run.sh failed from another folder"
grep -qx "nubito in $elsewhere" "$log" || fail "run.sh starts nubito outside the caller's folder: $(grep '^nubito in' "$log")"
grep -qx 'cmake --build build --target nubito' "$log" || fail "run.sh rebuilt more than the program"

run scripts/test.sh
for package in "${program[@]}" "${rest[@]}"; do has "$package" || fail "test.sh does not install $package"; done
for package in "${compiler[@]}"; do has "$package" && fail "test.sh installs $package"; done
grep -q -- '-DNUBITO_TESTS=ON' "$log" || fail "test.sh leaves the tests off in a folder run.sh made"
grep -qx 'cmake --build build' "$log" || fail "test.sh does not build everything"
grep -q '^ctest ' "$log" || fail "test.sh runs no tests"

run scripts/fuzz.sh 1
for package in "${compiler[@]}"; do has "$package" || fail "fuzz.sh does not install $package"; done
for package in "${rest[@]}"; do has "$package" && fail "fuzz.sh installs $package"; done
echo "scripts: run.sh, test.sh and fuzz.sh install and build what each needs"
