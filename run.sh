#!/usr/bin/env bash
# Sets up the machine, builds the game in Release and runs it: in a window when a display is
# available, headless otherwise (with no arguments one simulated minute). Arguments go to the
# program: --window or --headless choose, --screenshot FILE --seconds N saves the window.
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
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build build/release --target kelvaran -j "$build_jobs"
exec build/release/app/kelvaran "$@"
