#!/usr/bin/env bash
# Installs what is missing, configures once and builds. Extra arguments go to `cmake --build`
# (for example `--target lekora`). The build folder is build/ unless LEKORA_BUILD_DIR says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh

BUILD_DIR="${LEKORA_BUILD_DIR:-build}"

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$BUILD_DIR" "$@"
