#!/usr/bin/env bash
# Remakes the picture of the costs, bench/costs.svg: runs every house
# operation of house-bench at every N (ours, floor and stream form; the
# median of 3 repetitions), keeps the run's JSON as costs.json in the build
# folder, and draws it with bench/plot.py.
#
#   bench/costs.sh [build dir, default build/bench]
#
# Pin it for steadier figures: `taskset -c 2 bench/costs.sh`. Needs
# matplotlib for Debian's python3 (python3-matplotlib); PYTHON names
# another interpreter.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/bench}
python=${PYTHON:-/usr/bin/python3}
json="$build/costs.json"

"$build/bench/house-bench" \
    --benchmark_filter='^[A-Za-z]+/(ours|floor|stream)/[0-9]+$' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$json" --benchmark_out_format=json >/dev/null
"$python" bench/plot.py "$json" bench/costs.svg
echo "bench/costs.svg from the run in $json"
