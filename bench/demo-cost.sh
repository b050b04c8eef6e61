#!/usr/bin/env bash
# Measures the whole house-demo process beside demo-floor (bench/README.md):
#   bench/demo-cost.sh [build dir, default build/bench]
#                      [runs a round, default 200] [rounds, default 11]
set -euo pipefail
build=${1:-build/bench} runs=${2:-200} rounds=${3:-11}
demo=$build/app/house-demo floor=$build/bench/demo-floor
cmp -s <("$demo") <("$floor") ||
    { echo "demo-floor does not write what house-demo writes" >&2; exit 1; }
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
row() {
    awk -v l="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%-13s %14s %14s %8.3f\n", l, a, b, a / b }'
}

printf '%-13s %14s %14s %8s\n' "" house-demo demo-floor ratio
row instructions "$(instructions "$demo")" "$(instructions "$floor")"
# Alternating run by run, so that a slow spell of the machine falls on both alike.
demo_us=() floor_us=()
for ((r = 0; r < rounds; ++r)); do
    d=0 f=0
    for ((i = 0; i < runs; ++i)); do
        t0=${EPOCHREALTIME//[!0-9]/}; "$demo" >/dev/null
        t1=${EPOCHREALTIME//[!0-9]/}; "$floor" >/dev/null
        t2=${EPOCHREALTIME//[!0-9]/}; d=$((d + t1 - t0)) f=$((f + t2 - t1))
    done
    demo_us+=($((d / runs))) floor_us+=($((f / runs)))
done
row "wall time us" "$(median "${demo_us[@]}")" "$(median "${floor_us[@]}")"
echo "(wall time: median over $rounds rounds of $runs runs of each, alternating)"
