#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# in build/fuzz and runs each for a given time, from seed inputs made from the shipped data, the
# inputs kept in fuzz/regressions/<target>/ (every crash found so far) and the corpus the earlier
# runs grew in build/fuzz/corpus/<target>/.
#
#   scripts/fuzz.sh [--seconds N] [--parallel P] [--jobs J] [--seed S] [target ...]
#
#   --seconds N   fuzzing time per target (default 600)
#   --parallel P  targets run at once (default 1)
#   --jobs J      compile jobs (default 3)
#   --seed S      the fuzzer's random seed, for a run that replays (default: a new one each run)
#   target        big_numbers, save_file, ... (default: all)
#
# A crash, leak or hang stops that target; its input is written to build/fuzz/crashes/ and the
# script ends non-zero. Copy that input into fuzz/regressions/<target>/ with the fix, so it stays found.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
parallel=1
jobs=3
seed=0
targets=()
while (($#)); do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --parallel) parallel="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done

build=build/fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DKELVARAN_FUZZ=ON \
  -DKELVARAN_TESTS=OFF -DKELVARAN_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets

if ((${#targets[@]} == 0)); then
  for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

rm -rf "$build/seeds"
python3 fuzz/make_seeds.py "$build/seeds"
mkdir -p "$build/logs" "$build/crashes"

run() {
  local target="$1"
  local corpus="$build/corpus/$target"
  local folders=("$corpus")
  mkdir -p "$corpus"
  [[ -d "$build/seeds/$target" ]] && folders+=("$build/seeds/$target")
  [[ -d "fuzz/regressions/$target" ]] && folders+=("fuzz/regressions/$target")
  local log="$build/logs/$target.log"
  if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -seed="$seed" \
      -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" "${folders[@]}" >"$log" 2>&1; then
    local runs speed
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz $target: ok, ${runs:-0} runs in ${seconds} s, ${speed:-0} per second"
  else
    echo "fuzz $target: FAILED (see $log)"
    grep -m 5 -E "ERROR|SUMMARY|fuzz property failed|Test unit written" "$log" | sed 's/^/  /'
    return 1
  fi
}

passed=0
failed=0
pids=()
names=()
wait_one() {
  if wait "${pids[0]}"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
}
for target in "${targets[@]}"; do
  ((${#pids[@]} >= parallel)) && wait_one
  run "$target" &
  pids+=("$!")
  names+=("$target")
done
while ((${#pids[@]})); do wait_one; done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
