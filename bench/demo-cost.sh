#!/usr/bin/env bash
# Measures the whole demonstration process, house-demo, beside demo-floor,
# the least program that writes the same 291 bytes through std::cout with the
# same four flushes, and prints the ratios house-demo / demo-floor:
# - instructions over the whole process, start-up and exit included, counted
#   by callgrind: the same on every run, however busy the machine;
# - wall time: each round runs each program many times, one after the
#   other, and the medians over the rounds are compared.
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

# Microseconds that one run of <program> takes, on average over $runs runs.
one_run() { # <program>
    local start end i
    start=$(date +%s%N)
    for ((i = 0; i < runs; ++i)); do
        "$1" >/dev/null
    done
    end=$(date +%s%N)
    echo $(((end - start) / runs / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

demo_instructions=$(instructions "$demo")
floor_instructions=$(instructions "$floor")

demo_times=()
floor_times=()
for ((round = 0; round < rounds; ++round)); do
    demo_times+=("$(one_run "$demo")")
    floor_times+=("$(one_run "$floor")")
done
demo_time=$(printf '%s\n' "${demo_times[@]}" | median)
floor_time=$(printf '%s\n' "${floor_times[@]}" | median)

printf '%-13s %14s %14s %8s\n' "" house-demo demo-floor ratio
printf '%-13s %14s %14s %8s\n' instructions "$demo_instructions" \
    "$floor_instructions" "$(ratio "$demo_instructions" "$floor_instructions")"
printf '%-13s %14s %14s %8s\n' "wall time us" "$demo_time" "$floor_time" \
    "$(ratio "$demo_time" "$floor_time")"
echo "(wall time: median over $rounds rounds of $runs runs each)"
