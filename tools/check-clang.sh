#!/usr/bin/env bash
# Builds every target (the game, the tests and the benchmarks) with clang++ in build-clang, runs nothing.
# g++ and clang++ accept different corners of C++20, so a tree that only ever met one of them drifts; run
# this before handing in a change. Each file is compiled on its own here, without the precompiled header
# and the batches of tools/compile_speed.cmake, so a missing #include shows too. ccache, when present,
# keeps the second run to seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
. ./scripts_common.sh
pd_install_packages

if ! command -v clang++ >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DPAPERDUEL_TESTS=ON \
    -DPAPERDUEL_BENCH=ON -DPAPERDUEL_PCH=OFF -DPAPERDUEL_UNITY=OFF "${launcher[@]}" >/dev/null
cmake --build build-clang -j"${PD_JOBS:-$(pd_jobs)}"
echo "clang++ builds every target."
