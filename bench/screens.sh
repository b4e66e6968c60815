#!/usr/bin/env bash
# The list screens, the gallery, a battle and the title as whole headless processes: the median wall time
# and peak memory of RUNS runs each (default 7), on data folders of 200 and 2,000 player-made cards made by
# bench/make_diy_folder.py. "warm" runs on a folder whose picture cache an earlier run filled, "cold" on a
# new folder each run.
#   bench/screens.sh [BINARY] [RUNS]      (BINARY defaults to build/paperduel)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:-$here/../build/paperduel}")
runs=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

for n in 0 200 2000; do
    "$here/make_diy_folder.py" "$work/prefs$n" "$n"
done
{
    echo "wait 30"
    for _ in $(seq 60); do printf 'key Space\nwait 2\n'; done
    echo "quit"
} >"$work/gallery.txt"
printf 'wait 120\nshot %s\nmove -3 -3.7\nwait 30\nkey Space\nwait 400\nshot %s\nkey Space\nwait 600\nquit\n' \
    "$work/shot.png" "$work/shot.png" >"$work/battle.txt"

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# measure NAME MODE PREFS ARGS…: one line of medians, seconds and MiB.
measure() {
    local name=$1 mode=$2 prefs=$3
    shift 3
    local times=() peaks=() data="$work/data-$name"
    rm -rf "$data" && mkdir -p "$data" && cp "$work/prefs$prefs/prefs.json" "$data/"
    if [ "$mode" = warm ]; then "$bin" --headless --data-dir "$data" "$@" >/dev/null 2>&1 || true; fi
    for _ in $(seq "$runs"); do
        if [ "$mode" = cold ]; then
            rm -rf "$data" && mkdir -p "$data" && cp "$work/prefs$prefs/prefs.json" "$data/"
        fi
        local out
        /usr/bin/time -o "$work/time" -f '%e %M' "$bin" --headless --data-dir "$data" "$@" >/dev/null 2>&1 || true
        out=$(tail -1 "$work/time")
        times+=("${out% *}")
        peaks+=("${out#* }")
    done
    printf '%-28s %-5s %7.3f s %7.0f MiB\n' "$name" "$mode" \
        "$(printf '%s\n' "${times[@]}" | median)" "$(( $(printf '%s\n' "${peaks[@]}" | median) / 1024 ))"
}

measure codex-439 warm 200 --scene 图鉴 --frames 10
measure codex-2239 warm 2000 --scene 图鉴 --frames 10
measure codex-2239-cold cold 2000 --scene 图鉴 --frames 10
measure diy-list-200 warm 200 --scene DIY卡牌 --frames 10
measure deck-builder-240 warm 0 --scene 自选卡 --frames 10
measure online-deck-builder warm 0 --host --port 47731 --frames 10
measure gallery-60-pages warm 0 --scene 画廊 --script "$work/gallery.txt"
measure battle warm 0 --scene 战斗 --seed 7 --script "$work/battle.txt" --screenshot "$work/last.png"
measure battle-cold cold 0 --scene 战斗 --seed 7 --script "$work/battle.txt" --screenshot "$work/last.png"
measure title warm 0 --frames 3 --screenshot "$work/last.png"
measure title-cold cold 0 --frames 3 --screenshot "$work/last.png"
