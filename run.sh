#!/usr/bin/env bash
# Sets up the machine, builds the game in Release and runs it headless.
# Arguments go to the program; with none it plays one simulated minute.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build build/release --target kelvaran
if (($# == 0)); then set -- --headless --seconds 60; fi
exec build/release/app/kelvaran "$@"
