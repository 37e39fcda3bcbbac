#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/, then runs each over its seeds in
# fuzz/corpus/<Name>/ and on for the given time, at most four at once. A finding (a crash, a
# sanitizer report, a failed check, a hang or a runaway allocation) fails the run; its input
# is kept in build-fuzz/findings/.
#   scripts/fuzz.sh [seconds per target, default 60] [Name…, default every target]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
build=build-fuzz
jobs=${FUZZ_JOBS:-4}

# The program's packages and clang; the fuzz build has no tests or benchmarks.
scripts/packages.sh program fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DNUBITO_FUZZ=ON -DNUBITO_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"

if (($#)); then
  names=("$@")
else
  names=()
  for target in "$build"/fuzz/*Fuzz; do
    name=$(basename "$target")
    names+=("${name%Fuzz}")
  done
fi

symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=$symbolizer
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings" "$build/logs"

# One target: its seeds first, then new inputs for the rest of the time. What it finds on the
# way goes to a working corpus of its own, so the seeds in the source tree stay as they are.
run() {
  local name=$1
  local work="$build/corpus/$name"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                 -artifact_prefix="$build/findings/$name-")
  local seeds=()
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  mkdir -p "$work"
  "$build/fuzz/${name}Fuzz" "${options[@]}" "$work" "${seeds[@]}" >"$build/logs/$name.log" 2>&1
}

failed=()
pids=()
started=()
finish() {
  local pid=$1 name=$2
  if wait "$pid"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$name.log" | grep -o '[0-9]*$' || true)
    echo "fuzz: $name: no finding in ${runs:-?} runs"
  else
    echo "fuzz: $name: FINDING (log: $build/logs/$name.log)"
    tail -n 60 "$build/logs/$name.log"
    failed+=("$name")
  fi
}
for name in "${names[@]}"; do
  if [ ! -x "$build/fuzz/${name}Fuzz" ]; then
    echo "fuzz: no target ${name}Fuzz" >&2
    failed+=("$name")
    continue
  fi
  while ((${#pids[@]} >= jobs)); do
    finish "${pids[0]}" "${started[0]}"
    pids=("${pids[@]:1}")
    started=("${started[@]:1}")
  done
  run "$name" &
  pids+=("$!")
  started+=("$name")
done
for i in "${!pids[@]}"; do
  finish "${pids[$i]}" "${started[$i]}"
done

if ((${#failed[@]})); then
  echo "fuzz: findings in ${failed[*]}"
  exit 1
fi
echo "fuzz: ${#names[@]} targets, no finding"
