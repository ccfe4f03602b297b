#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config
  libgmp-dev           # big integers
  nlohmann-json3-dev   # JSON tables and backend values
  libssl-dev           # save-file encryption
  libbox2d-dev         # 2D physics
  libsqlite3-dev       # the local game backend
  libcpp-httplib-dev   # publisher service and log server
  libfmt-dev           # text formatting
  libicu-dev           # Unicode letter classes for nicknames
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev   # the window: drawing, text, pictures
  libsdl2-mixer-dev    # the window's sound
  fonts-noto-core fonts-noto-cjk fonts-thai-tlwg  # Latin, Korean/Japanese/Chinese, Thai
  xvfb xauth           # a display for the window's tests
  clang libclang-rt-dev  # the fuzz targets (libFuzzer with its sanitizers)
  python3              # the fuzz seeds
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
