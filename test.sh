#!/usr/bin/env bash
# Sets up the machine, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
# One compile job per core, but no more than memory allows (a sanitized test file can take 2 GB).
cores=$(nproc)
memory_gb=$(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo)
build_jobs=$(( memory_gb / 2 < cores ? memory_gb / 2 : cores ))
(( build_jobs >= 1 )) || build_jobs=1
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Shared libraries: linked statically, the sanitizers' checks of the whole game would be copied into
# every test program (about 330 MB each, 17 GB in all); shared, the folder stays under 3 GB.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVARAN_SANITIZE=ON -DBUILD_SHARED_LIBS=ON \
  "${launcher[@]}" >/dev/null
cmake --build build/sanitize -j "$build_jobs"
# Every fuzz target a few seconds over its seeds and every crash it ever found (fuzz/regressions/),
# two at a time; scripts/fuzz.sh --seconds N runs them longer.
bash scripts/fuzz.sh --seconds 3 --parallel 2 --jobs "$build_jobs" --seed 1
ctest --test-dir build/sanitize --output-on-failure -j "$cores" "$@"
