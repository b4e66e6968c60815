#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
pd_install_packages
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPAPERDUEL_TESTS=OFF >/dev/null
cmake --build build -j"$(pd_jobs)"
exec ./build/paperduel "$@"
