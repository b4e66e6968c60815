#!/usr/bin/env bash
# Plays random battles with fresh seeds for SECONDS under AddressSanitizer and UndefinedBehaviorSanitizer:
# the suite's random-battle test (tests/battle/random_battle_test.cpp), its six cases side by side, round
# after round with the seeds that follow. It stops at the first failing round and prints how to play the
# failing battle again.
#   tools/random-battles.sh SECONDS [FIRST_SEED]
# BATTLES (battles per case and round, default 10) and FRAMES (frames per battle, default 6000) may be set
# in the environment.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ $# -gt 2 ] || ! [[ $1 =~ ^[0-9]+$ ]] || { [ $# -eq 2 ] && ! [[ $2 =~ ^[0-9]+$ ]]; }; then
    echo "usage: tools/random-battles.sh SECONDS [FIRST_SEED]" >&2
    exit 2
fi
seconds=$1
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
battles=${BATTLES:-10}
frames=${FRAMES:-6000}
if ! [[ $battles =~ ^[0-9]+$ && $frames =~ ^[0-9]+$ ]]; then
    echo "BATTLES and FRAMES must be whole numbers" >&2
    exit 2
fi
cases=6

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DPAPERDUEL_SANITIZE=ON -DPAPERDUEL_TESTS=ON >/dev/null
cmake --build build-test -j"$cases" --target battle_tests
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export PD_RANDOM_BATTLES=$battles PD_RANDOM_FRAMES=$frames
logs=$(mktemp -d)
end=$((SECONDS + seconds))
played=0
while [ "$SECONDS" -lt "$end" ]; do
    echo "seeds $seed to $((seed + cases * battles - 1)), $frames frames each"
    pids=()
    for ((k = 0; k < cases; ++k)); do
        PD_RANDOM_SEED=$seed build-test/battle_tests --gtest_filter="*随机对战*/$k" >"$logs/$k.log" 2>&1 &
        pids+=($!)
    done
    failed=0
    for ((k = 0; k < cases; ++k)); do
        if ! wait "${pids[$k]}"; then
            failed=1
            echo "--- case $k failed:"
            grep -E -A2 "seed [0-9]+, frame|Failure|ERROR|runtime error" "$logs/$k.log" | head -30 || tail -20 "$logs/$k.log"
        fi
    done
    if [ "$failed" -ne 0 ]; then
        echo "logs in $logs; to play one failing battle again:"
        echo "  PD_RANDOM_SEED=<its seed> PD_RANDOM_BATTLES=1 PD_RANDOM_FRAMES=$frames build-test/battle_tests --gtest_filter='*随机对战*/0'"
        exit 1
    fi
    played=$((played + cases * battles))
    seed=$((seed + cases * battles))
done
rm -rf "$logs"
echo "$played battles, no fault"
