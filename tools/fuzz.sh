#!/usr/bin/env bash
# Builds the effect-language fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it on the seed corpus for SECONDS. Inputs that crash land in the corpus itself as crash-*, so the
# corpus replay of the normal test run fails until they are fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
    echo "usage: tools/fuzz.sh SECONDS" >&2
    exit 2
fi
seconds=$1

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang libclang-rt-14-dev
fi

out=build-fuzz
corpus=tests/effects/corpus
mkdir -p "$out/found"
# Only the language's own files: the target must not pull in the battle or the engine.
sources=(fuzz/effects_fuzz.cpp effects/effect_text.cpp effects/effect_comparator.cpp effects/effect_value.cpp
         effects/effect_condition.cpp effects/effect_action.cpp effects/effect_parser.cpp
         effects/effect_validator.cpp core/text_tools.cpp)
clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer -finput-charset=UTF-8 -I. \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "${sources[@]}" -o "$out/effects_fuzz"

# New inputs that reach new code go to $out/found; the seed corpus is only read (and gets the crashes).
"$out/effects_fuzz" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=8192 \
    -dict=fuzz/effects.dict -artifact_prefix="$corpus/" -print_final_stats=1 \
    "$out/found" "$corpus"
