#!/usr/bin/python3
"""Prints the tables of bench/README.md, which says what they measure and how.
Usage: bench/ratios.py [build dir, default build/bench] [N..., default 1024 10000]
HOUSE_BENCH_OPERATIONS=<regex> picks the operations. HOUSE_BENCH_REPETITIONS
sets the repetitions, 9 by default."""

import json
import os
import re
import subprocess
import sys

build, *sizes = sys.argv[1:] or ["build/bench"]
bench = f"{build}/bench/house-bench"
operations = os.environ.get("HOUSE_BENCH_OPERATIONS", "[A-Za-z]+")
repetitions = os.environ.get("HOUSE_BENCH_REPETITIONS", "9")
PAIRS = {"ForEachDo": ("pointer", "lambda"), "RoomsWalk": ("ours", "floor")}

runs = json.loads(subprocess.check_output(
    [bench, f"--benchmark_filter=^({operations})/(ours|floor|stream|pointer|lambda)"
     f"(/({'|'.join(sizes or ['1024', '10000'])}))?$",
     f"--benchmark_repetitions={repetitions}", "--benchmark_format=json",
     "--benchmark_enable_random_interleaving=true",
     "--benchmark_report_aggregates_only=true"]))["benchmarks"]
if errors := {f"{b['name']}: {b['error_message']}"
              for b in runs if "error_message" in b}:
    sys.exit("\n".join(sorted(errors)))
runs.sort(key=lambda b: (b["family_index"], b["per_family_instance_index"]))
# With one repetition, Google Benchmark reports the run alone, as its own median.
time = {b["run_name"]: b["cpu_time"]
        for b in runs if b.get("aggregate_name", "median") == "median"}


def instructions(name, iterations):
    # Count inside the benchmark functions (*Ours, *Floor, *Stream), not the framework.
    report = subprocess.check_output(
        ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
         "--collect-atstart=no", *(f"--toggle-collect=*{f}*(benchmark::State&)"
                                   for f in ("Ours", "Floor", "Stream")),
         bench, f"--benchmark_filter=^{name}/"],
        env={**os.environ, "HOUSE_BENCH_ITERATIONS": str(iterations)},
        stderr=subprocess.STDOUT, text=True)
    return int(re.search(r"Collected : (\d+)", report)[1])


# Subtract a run of 1 iteration: it holds the set-up inside the benchmark functions.
counts = {n: (instructions(n, 11) - instructions(n, 1)) // 10 for n in time}
rows = {}  # "<operation>/<form>[/N]" by operation and N, as registered
for name in time:
    op, form, *n = name.split("/")
    rows.setdefault((op, f"{op} (N = {n[0]})" if n else op), {})[form] = name


def row(key, labels, names, ratios):
    cells = [key, *labels]
    for measure, form in (time, "%.0f"), (counts, "%d"):
        v = [measure.get(name) for name in names]
        cells += [form % x if x else "-" for x in v]
        cells += [f"{v[i] / v[j]:.2f}" if v[j] else "-" for i, j in ratios]
    print("|", " | ".join(cells), "|")


print("| operation | time ours (ns) | floor | stream | ours / floor | ours / stream"
      " | instructions ours | floor | stream | ours / floor | ours / stream |\n"
      "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
for (op, key), forms in rows.items():
    if "ours" in forms and "floor" in forms:
        names = forms["ours"], forms["floor"], forms.get("stream")
        row(key, [], names, [(0, 1), (0, 2)])
pairs = [(key, forms, *PAIRS[op]) for (op, key), forms in rows.items()
         if op in PAIRS and set(PAIRS[op]) <= forms.keys()]
if pairs:
    print("\n| pair | first | second | time first (ns) | second | first / second"
          " | second / first | instructions first | second | first / second"
          " | second / first |\n|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|")
for key, forms, a, b in pairs:
    row(key, [a, b], [forms[a], forms[b]], [(0, 1), (1, 0)])
