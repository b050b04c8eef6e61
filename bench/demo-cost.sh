#!/usr/bin/env bash
# Measures the whole house-demo process beside demo-floor (bench/README.md).
# Usage: bench/demo-cost.sh [build dir, default build/bench] [runs, default 2000]
set -euo pipefail
build=${1:-build/bench} runs=${2:-2000}
demo=$build/app/house-demo floor=$build/bench/demo-floor
cmp -s <("$demo") <("$floor") ||
    { echo "demo-floor does not write what house-demo writes" >&2; exit 1; }
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
}
awk -v a="$(instructions "$demo")" -v b="$(instructions "$floor")" \
    'BEGIN { printf "instructions: house-demo %d, demo-floor %d, ratio %.3f\n", a, b, a / b }'
hyperfine --shell=none --style=basic --warmup 20 --runs "$runs" "$demo" "$floor"
