#!/usr/bin/env bash
# Measures every operation of house-bench beside its floor (and the text
# operations beside their stream forms as well) and prints a Markdown table
# of the ratios: at each N given for the operations that depend on N, and
# once for the text operations of the value classes. A second table sets
# the two forms of each pair side by side, each against the other: ForEachDo
# with a function pointer and with a lambda, and the walk of Rooms() beside
# the walk of a std::list<CRoom>.
#
#   bench/ratios.sh [build dir, default build/bench] [N..., default 1024 10000]
#
# HOUSE_BENCH_OPERATIONS=<regex> measures only the operations whose whole
# names it matches (`ForEachDo|RoomsWalk` for the pairs alone); HOUSE_BENCH_REPETITIONS
# sets the number of repetitions (9; at least 2, for a median).
#
# Two measures, side by side:
# - CPU time: the median of the repetitions, interleaved at random so that a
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
operations=${HOUSE_BENCH_OPERATIONS:-[A-Za-z]+}
repetitions=${HOUSE_BENCH_REPETITIONS:-9}
if ((repetitions < 2)); then
    echo "ratios.sh: HOUSE_BENCH_REPETITIONS must be 2 or more" >&2
    exit 2
fi
filter="^($operations)/(ours|floor|stream|pointer|lambda)(/($alternatives))?\$"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench" --benchmark_list_tests --benchmark_filter="$filter" >"$work/names"

"$bench" --benchmark_filter="$filter" \
    --benchmark_repetitions="$repetitions" \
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
# The pairs: each operation with a first and a second form.
awk -v pairs="ForEachDo:pointer:lambda RoomsWalk:ours:floor" '
    FILENAME ~ /times$/        { time[$1] = $2; next }
    FILENAME ~ /instructions$/ { instr[$1] = $2; next }
    {
        n = split($1, part, "/")
        key = part[1]; if (n == 3) key = part[1] " (N = " part[3] ")"
        if (!(key in seen)) {
            seen[key] = 1; order[++count] = key; op[key] = part[1]
        }
        name[key, part[2]] = $1
    }
    function ratio(a, b) { return sprintf("%.2f", a / b) }
    function cell(v) { return v == "" ? "-" : v }
    function pairtable(   np, p, i, k, f, a, b, line, rows) {
        np = split(pairs, p, " ")
        for (i = 1; i <= np; ++i) {
            split(p[i], f, ":"); first[f[1]] = f[2]; second[f[1]] = f[3]
        }
        rows = 0
        for (i = 1; i <= count; ++i) {
            k = order[i]
            if (!(op[k] in first)) continue
            a = name[k, first[op[k]]]; b = name[k, second[op[k]]]
            if (a == "" || b == "") continue
            line = sprintf("| %s | %s | %s | %.0f | %.0f | %s | %s", k,
                           first[op[k]], second[op[k]], time[a], time[b],
                           ratio(time[a], time[b]), ratio(time[b], time[a]))
            if (a in instr && b in instr && instr[a] > 0 && instr[b] > 0) {
                line = line sprintf(" | %d | %d | %s | %s |", instr[a],
                                    instr[b], ratio(instr[a], instr[b]),
                                    ratio(instr[b], instr[a]))
            } else {
                line = line " | - | - | - | - |"
            }
            if (!rows++) {
                print ""
                print "| pair | first | second | time first (ns) | second" \
                      " | first / second | second / first" \
                      " | instructions first | second" \
                      " | first / second | second / first |"
                print "|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|"
            }
            print line
        }
    }
    END {
        print "| operation | time ours (ns) | floor | stream" \
              " | ours / floor | ours / stream" \
              " | instructions ours | floor | stream" \
              " | ours / floor | ours / stream |"
        print "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
        for (i = 1; i <= count; ++i) {
            k = order[i]
            o = name[k, "ours"]; f = name[k, "floor"]; s = name[k, "stream"]
            if (o == "" || f == "") continue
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
        pairtable()
    }' "$work/times" "$work/instructions" "$work/names"
