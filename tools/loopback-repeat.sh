#!/usr/bin/env bash
# Plays the loopback match of the online test (tests/online/fixtures) RUNS times in a row between two real
# programs, both pinned to the given CPUs, and counts the runs that did not end as the scripts expect (a
# stall shows as an "until" that timed out, exit status 3). With BUSY=N, N busy loops share those CPUs for
# the whole series. Meant for a Release or a ThreadSanitizer build; the default test suite plays it once.
#   tools/loopback-repeat.sh BUILD_DIR [RUNS] [CPUS]      e.g. BUSY=4 tools/loopback-repeat.sh build 50 0,1
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
    echo "usage: [BUSY=N] tools/loopback-repeat.sh BUILD_DIR [RUNS] [CPUS]" >&2
    exit 2
fi
binary=$(realpath "$1")/paperduel
runs=${2:-50}
cpus=${3:-0,1}
[ -x "$binary" ] || { echo "no program at $binary" >&2; exit 2; }
fixtures=$PWD/tests/online/fixtures

busy=()
stop_busy() {
    for pid in "${busy[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap stop_busy EXIT
for _ in $(seq 1 "${BUSY:-0}"); do
    taskset -c "$cpus" bash -c 'while :; do :; done' &
    busy+=($!)
done

# A port nothing listens on: the kernel's pick for a throwaway listener.
free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

fill() { # template, port, ready, out, dump
    sed -e "s|\${PORT}|$2|g" -e "s|\${READY}|$3|g" -e "s|\${OUT}|$4|g" -e "s|\${DUMP}|$5|g" "$1"
}

value() { # file, python expression over the dump d
    python3 -c "import json,sys; d = json.load(open(sys.argv[1])); print($2)" "$1" 2>/dev/null || echo "?"
}

failed=0
start=$(date +%s)
for run in $(seq 1 "$runs"); do
    dir=$(mktemp -d)
    port=$(free_port)
    for side in host join; do
        fill "$fixtures/loopback_$side.txt" "$port" "$dir/ready.json" "$dir" "$dir/$side.json" >"$dir/$side.txt"
    done
    run_side() { # side, options…
        local side=$1
        shift
        SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy taskset -c "$cpus" "$binary" --headless "$@" --port "$port" \
            --seed 3 --data-dir "$dir/$side-data" --script "$dir/$side.txt" >"$dir/$side.out" 2>&1
    }
    t0=$(date +%s%N)
    run_side host --host --deck "普通僵尸*20,不死法老*20" &
    host_pid=$!
    for _ in $(seq 1 600); do
        [ -e "$dir/ready.json" ] && break
        sleep 0.1
    done
    mkdir -p "$dir/join-data"
    ln -s "$dir/host-data/picture-cache" "$dir/join-data/picture-cache"
    join_rc=0
    run_side join --join 127.0.0.1 --deck "普通僵尸*20,癫狂公爵西塔尔*20" || join_rc=$?
    host_rc=0
    wait "$host_pid" || host_rc=$?
    ms=$((($(date +%s%N) - t0) / 1000000))
    host_result=$(value "$dir/host-over.json" 'd["联机"]["胜负结果"]')
    join_result=$(value "$dir/join-over.json" 'd["联机"]["胜负结果"]')
    mismatches=$(value "$dir/host.json" 'd["联机"]["校验不一致"] + 0')+$(value "$dir/join.json" 'd["联机"]["校验不一致"] + 0')
    if [ "$host_rc" = 0 ] && [ "$join_rc" = 0 ] && [ "$host_result" = "你输了……" ] && [ "$join_result" = "胜利！" ] &&
        [ "$mismatches" = "0+0" ]; then
        printf 'run %d: ok in %d ms\n' "$run" "$ms"
        rm -rf "$dir"
    else
        failed=$((failed + 1))
        printf 'run %d: FAILED (host %s, joiner %s, results %s / %s, digest mismatches %s), kept in %s\n' \
            "$run" "$host_rc" "$join_rc" "$host_result" "$join_result" "$mismatches" "$dir"
        grep -h "until\|ThreadSanitizer\|校验" "$dir"/*.out | head -5 || true
    fi
done
echo "$((runs - failed)) of $runs runs ok, $failed failed, $(($(date +%s) - start)) s in all (CPUs $cpus, ${BUSY:-0} busy loops)"
[ "$failed" = 0 ]
