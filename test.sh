#!/usr/bin/env bash
# Installs what is missing, builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs them all.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
pd_install_packages
# A build folder made earlier keeps the generator it has.
export CMAKE_GENERATOR=Ninja
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DPAPERDUEL_SANITIZE=ON -DPAPERDUEL_TESTS=ON >/dev/null
cmake --build build-test -j"$(pd_jobs)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-test
ctest --output-on-failure -j"$(pd_jobs)"
