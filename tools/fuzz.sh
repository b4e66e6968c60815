#!/usr/bin/env bash
# Builds a fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs it on
# its seed corpus for SECONDS. Inputs that crash land in the corpus itself as crash-*, so the corpus replay
# of the normal test run fails until they are fixed.
#   effects: the effect language alone, compiled from its own files
#   online:  the online line handler, over the game's layers built with the fuzz instrumentation
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ $# -gt 2 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
    echo "usage: tools/fuzz.sh SECONDS [effects|online]" >&2
    exit 2
fi
seconds=$1
target=${2:-effects}

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang libclang-rt-14-dev
fi

case $target in
effects)
    out=build-fuzz
    corpus=tests/effects/corpus
    mkdir -p "$out/found"
    # Only the language's own files and the UTF-8 helper: the target must not pull in the battle or the rest
    # of the engine.
    sources=(fuzz/effects_fuzz.cpp effects/effect_text.cpp effects/effect_comparator.cpp effects/effect_value.cpp
             effects/effect_condition.cpp effects/effect_action.cpp effects/effect_parser.cpp
             effects/effect_validator.cpp core/text_tools.cpp engine/utf8.cpp)
    clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer -finput-charset=UTF-8 -I. \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        "${sources[@]}" -o "$out/effects_fuzz"
    binary=$out/effects_fuzz
    flags=(-max_len=8192 -dict=fuzz/effects.dict)
    ;;
online)
    out=build-fuzz-online
    corpus=tests/online/corpus
    mkdir -p "$out/found"
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Only the online layer carries the fuzzer's coverage flag, and a precompiled header shared between the
    # layers cannot match it: this build compiles each file on its own.
    cmake -S . -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAPERDUEL_TESTS=OFF \
        -DPAPERDUEL_FUZZ=ON -DPAPERDUEL_PCH=OFF "${launcher[@]}" >/dev/null
    cmake --build "$out" -j"${PD_JOBS:-4}" --target online_fuzz
    binary=$out/online_fuzz
    flags=(-max_len=4096 -dict=fuzz/online.dict)
    ;;
*)
    echo "unknown fuzz target $target (effects or online)" >&2
    exit 2
    ;;
esac

# New inputs that reach new code go to $out/found; the seed corpus is only read (and gets the crashes).
"$binary" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 "${flags[@]}" \
    -artifact_prefix="$corpus/" -print_final_stats=1 "$out/found" "$corpus"
