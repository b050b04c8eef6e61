#!/usr/bin/env bash
# Measures the whole demonstration process, house-demo, beside demo-floor,
# the least program that writes the same 291 bytes through std::cout with the
# same four flushes, and prints the ratios house-demo / demo-floor:
# - instructions over the whole process, start-up and exit included, counted
#   by callgrind: the same on every run in the same environment, however
#   busy the machine;
# - wall time: each round runs the two programs many times, alternating,
#   and the medians over the rounds are compared.
#
#   bench/demo-cost.sh [build dir, default build/bench]
#                      [runs a round, default 200] [rounds, default 11]
set -euo pipefail

build=${1:-build/bench}
runs=${2:-200}
rounds=${3:-11}
demo="$build/app/house-demo"
floor="$build/bench/demo-floor"

if ! cmp -s <("$demo") <("$floor"); then
    echo "demo-floor does not write what house-demo writes" >&2
    exit 1
fi

instructions() { # <program>
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" \
        2>&1 >/dev/null | awk '/Collected :/ { print $NF }'
}

# One round: $runs runs of each program, alternating run by run, so that a
# slow spell of the machine falls on both alike; prints the microseconds
# that one run of each took on average.
round() {
    local i t0 t1 t2 demo_us=0 floor_us=0
    for ((i = 0; i < runs; ++i)); do
        t0=${EPOCHREALTIME//[!0-9]/}
        "$demo" >/dev/null
        t1=${EPOCHREALTIME//[!0-9]/}
        "$floor" >/dev/null
        t2=${EPOCHREALTIME//[!0-9]/}
        demo_us=$((demo_us + t1 - t0))
        floor_us=$((floor_us + t2 - t1))
    done
    echo "$((demo_us / runs)) $((floor_us / runs))"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

demo_instructions=$(instructions "$demo")
floor_instructions=$(instructions "$floor")

demo_times=()
floor_times=()
for ((r = 0; r < rounds; ++r)); do
    read -r demo_time floor_time < <(round)
    demo_times+=("$demo_time")
    floor_times+=("$floor_time")
done
demo_time=$(printf '%s\n' "${demo_times[@]}" | median)
floor_time=$(printf '%s\n' "${floor_times[@]}" | median)

printf '%-13s %14s %14s %8s\n' "" house-demo demo-floor ratio
printf '%-13s %14s %14s %8s\n' instructions "$demo_instructions" \
    "$floor_instructions" "$(ratio "$demo_instructions" "$floor_instructions")"
printf '%-13s %14s %14s %8s\n' "wall time us" "$demo_time" "$floor_time" \
    "$(ratio "$demo_time" "$floor_time")"
echo "(wall time: median over $rounds rounds of $runs runs of each, alternating)"
