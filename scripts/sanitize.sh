#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# every test there. Any sanitizer report fails the test that caused it (the tests that start the
# web engine run without the new/delete size check, for the engine's own library: see
# tests/CMakeLists.txt). Extra arguments go to ctest (for example `-R unit.` or `-j 2`).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh

BUILD_DIR=build-asan

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLEKORA_SANITIZE=ON
fi
# Test discovery runs the test programs while building: they run under the sanitizers too.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:strict_string_checks=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
cmake --build "$BUILD_DIR"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "${LEKORA_TEST_JOBS:-$(nproc)}" "$@"
