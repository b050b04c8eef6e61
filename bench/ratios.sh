#!/usr/bin/env bash
# Measures every operation of house-bench beside its floor and prints a
# Markdown table of the ratios ours / floor: at N rooms for the operations
# that depend on N, and for the six text operations.
#
#   bench/ratios.sh [build dir, default build/bench] [N, default 1024]
#
# Two measures, side by side:
# - CPU time: the median of 9 repetitions, interleaved at random so that a
#   slow spell of the machine falls on ours and on the floors alike (pin the
#   run with `taskset -c 2 bench/ratios.sh` for steadier figures);
# - instructions of one iteration, counted by callgrind as the difference
#   between a run of 11 iterations and a run of 1 (HOUSE_BENCH_ITERATIONS),
#   counting only inside the benchmark functions: the same on every run.
#   Skipped when valgrind is not installed.
set -euo pipefail

build=${1:-build/bench}
n=${2:-1024}
bench="$build/bench/house-bench"
filter="^[A-Za-z]+/(ours|floor)(/$n)?\$"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench" --benchmark_list_tests --benchmark_filter="$filter" >"$work/names"

"$bench" --benchmark_filter="$filter" \
    --benchmark_repetitions=9 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/times.json" --benchmark_out_format=json \
    >/dev/null 2>"$work/stderr" || { cat "$work/stderr" >&2; exit 1; }

# The JSON has one key a line: keep each run's median CPU time.
awk '
    /"run_name":/       { split($0, q, "\""); run = q[4] }
    /"aggregate_name":/ { split($0, q, "\""); agg = q[4] }
    /"cpu_time":/ && agg == "median" {
        t = $2; sub(/,$/, "", t); print run, t; agg = ""
    }' "$work/times.json" >"$work/times"

# Count only inside the benchmark functions, all named *Ours or *Floor.
collect=(--collect-atstart=no
    '--toggle-collect=*Ours*(benchmark::State&)'
    '--toggle-collect=*Floor*(benchmark::State&)')
instructions() { # <benchmark name> <iterations>
    HOUSE_BENCH_ITERATIONS=$2 valgrind --tool=callgrind \
        --callgrind-out-file=/dev/null "${collect[@]}" \
        "$bench" --benchmark_filter="^$1/" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
}
: >"$work/instructions"
if command -v valgrind >/dev/null; then
    while read -r name; do
        one=$(instructions "$name" 1)
        eleven=$(instructions "$name" 11)
        echo "$name $(((eleven - one) / 10))" >>"$work/instructions"
    done <"$work/names"
fi

# Pair "<op>/ours[/N]" with "<op>/floor[/N]", in the order of registration.
awk -v n="$n" '
    FILENAME ~ /times$/        { time[$1] = $2; next }
    FILENAME ~ /instructions$/ { instr[$1] = $2; next }
    {
        key = $1; sub("/" n "$", "", key)
        side = key; sub(/.*\//, "", side)
        op = key; sub(/\/[^\/]*$/, "", op)
        if (!(op in seen)) { seen[op] = 1; order[++count] = op }
        name[op, side] = $1
    }
    END {
        print "| operation | ours (ns) | floor (ns) | time ours / floor" \
              " | ours (instructions) | floor (instructions)" \
              " | instructions ours / floor |"
        print "|---|---:|---:|---:|---:|---:|---:|"
        for (i = 1; i <= count; ++i) {
            op = order[i]
            o = name[op, "ours"]; f = name[op, "floor"]
            label = op
            if (op !~ /^(Date|Room|CashOffice)/) label = op " (N = " n ")"
            line = sprintf("| %s | %.0f | %.0f | %.2f", label, time[o],
                           time[f], time[o] / time[f])
            if (o in instr && instr[f] > 0) {
                line = line sprintf(" | %d | %d | %.2f |", instr[o],
                                    instr[f], instr[o] / instr[f])
            } else {
                line = line " | - | - | - |"
            }
            print line
        }
    }' "$work/times" "$work/instructions" "$work/names"
