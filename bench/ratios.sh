#!/usr/bin/env bash
# Measures every operation of house-bench beside its floor (and the text
# operations beside their stream forms as well) and prints a Markdown table
# of the ratios: at each N given for the operations that depend on N, and
# once for the text operations of the value classes.
#
#   bench/ratios.sh [build dir, default build/bench] [N..., default 1024 10000]
#
# Two measures, side by side:
# - CPU time: the median of 9 repetitions, interleaved at random so that a
#   slow spell of the machine falls on every form alike (pin the run with
#   `taskset -c 2 bench/ratios.sh` for steadier figures);
# - instructions of one iteration, counted by callgrind as the difference
#   between a run of 11 iterations and a run of 1 (HOUSE_BENCH_ITERATIONS),
#   counting only inside the benchmark functions: the same on every run.
#   Skipped when valgrind is not installed.
# HOUSE_BENCH_JSON=<file> keeps the timing run's JSON.
set -euo pipefail

build=${1:-build/bench}
shift || true
sizes=("$@")
((${#sizes[@]})) || sizes=(1024 10000)
bench="$build/bench/house-bench"
alternatives=$(IFS='|'; echo "${sizes[*]}")
filter="^[A-Za-z]+/(ours|floor|stream)(/($alternatives))?\$"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench" --benchmark_list_tests --benchmark_filter="$filter" >"$work/names"

"$bench" --benchmark_filter="$filter" \
    --benchmark_repetitions=9 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/times.json" --benchmark_out_format=json \
    >/dev/null 2>"$work/stderr" || { cat "$work/stderr" >&2; exit 1; }
if [[ -n "${HOUSE_BENCH_JSON:-}" ]]; then
    cp "$work/times.json" "$HOUSE_BENCH_JSON"
fi

# The JSON has one key a line: keep each run's median CPU time.
awk '
    /"run_name":/       { split($0, q, "\""); run = q[4] }
    /"aggregate_name":/ { split($0, q, "\""); agg = q[4] }
    /"cpu_time":/ && agg == "median" {
        t = $2; sub(/,$/, "", t); print run, t; agg = ""
    }' "$work/times.json" >"$work/times"

# Count only inside the benchmark functions, all named *Ours, *Floor or
# *Stream.
collect=(--collect-atstart=no
    '--toggle-collect=*Ours*(benchmark::State&)'
    '--toggle-collect=*Floor*(benchmark::State&)'
    '--toggle-collect=*Stream*(benchmark::State&)')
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

# Group "<op>/<form>[/N]" by operation and N, in the order of registration.
awk '
    FILENAME ~ /times$/        { time[$1] = $2; next }
    FILENAME ~ /instructions$/ { instr[$1] = $2; next }
    {
        n = split($1, part, "/")
        key = part[1]; if (n == 3) key = part[1] " (N = " part[3] ")"
        if (!(key in seen)) { seen[key] = 1; order[++count] = key }
        name[key, part[2]] = $1
    }
    function ratio(a, b) { return sprintf("%.2f", a / b) }
    function cell(v) { return v == "" ? "-" : v }
    END {
        print "| operation | time ours (ns) | floor | stream" \
              " | ours / floor | ours / stream" \
              " | instructions ours | floor | stream" \
              " | ours / floor | ours / stream |"
        print "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
        for (i = 1; i <= count; ++i) {
            k = order[i]
            o = name[k, "ours"]; f = name[k, "floor"]; s = name[k, "stream"]
            ts = s == "" ? "" : sprintf("%.0f", time[s])
            tr = s == "" ? "" : ratio(time[o], time[s])
            line = sprintf("| %s | %.0f | %.0f | %s | %s | %s", k, time[o],
                           time[f], cell(ts), ratio(time[o], time[f]), cell(tr))
            if (o in instr && instr[f] > 0) {
                is = s == "" ? "" : instr[s]
                ir = s == "" ? "" : ratio(instr[o], instr[s])
                line = line sprintf(" | %d | %d | %s | %s | %s |", instr[o],
                                    instr[f], cell(is),
                                    ratio(instr[o], instr[f]), cell(ir))
            } else {
                line = line " | - | - | - | - | - |"
            }
            print line
        }
    }' "$work/times" "$work/instructions" "$work/names"
