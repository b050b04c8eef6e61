#!/usr/bin/python3
"""Draws how the house's operations grow with N, from a house-bench run.

    bench/plot.py <house-bench JSON> <SVG to write>

Reads the JSON that house-bench writes with --benchmark_out, and draws one
log-log panel per house operation: the CPU time of one call against the
number of rooms N, ours beside its floor, and for the texts beside the
stream form as well. Needs matplotlib (Debian: python3-matplotlib).
bench/costs.sh runs the benchmarks and then this script.
"""

import json
import re
import sys

import matplotlib

matplotlib.use("svg")
import matplotlib.pyplot as plt  # noqa: E402 (the back end comes first)

OPERATIONS = [
    ("Insert", "Insert of N rooms into a new house"),
    ("FindMiss", "Find of a room not there"),
    ("EqualReversed", "== of houses in reverse order"),
    ("CopyConstruct", "copy construction"),
    ("CopyAssign", "copy assignment"),
    ("HouseToString", "ToString"),
    ("HouseDebugInfo", "DebugInfo"),
    ("ForEachDoToString", "ForEachDoToString"),
]
FORMS = [("ours", "-", "o"), ("floor", "--", "s"), ("stream", ":", "^")]
NAME = re.compile(r"^([A-Za-z]+)/(ours|floor|stream)/([0-9]+)$")


def read_times(path):
    """Answers {(operation, form): [(N, ns), ...]} from the benchmark JSON."""
    with open(path, encoding="utf-8") as file:
        run = json.load(file)
    times = {}
    for benchmark in run["benchmarks"]:
        if benchmark.get("run_type") == "aggregate" and \
                benchmark.get("aggregate_name") != "median":
            continue
        match = NAME.match(benchmark["run_name"])
        if not match:
            continue
        operation, form, rooms = match.groups()
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[benchmark["time_unit"]]
        times.setdefault((operation, form), []).append(
            (int(rooms), benchmark["cpu_time"] * scale))
    return times, run["context"]["date"]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    times, date = read_times(sys.argv[1])
    plt.rcParams["svg.hashsalt"] = "house-bench"
    # Text as text, not as outlines: a smaller file, and searchable.
    plt.rcParams["svg.fonttype"] = "none"
    figure, axes = plt.subplots(2, 4, figsize=(14, 7), constrained_layout=True)
    for axis, (operation, title) in zip(axes.flat, OPERATIONS):
        for form, style, marker in FORMS:
            points = sorted(times.get((operation, form), []))
            if points:
                axis.loglog([n for n, _ in points], [t for _, t in points],
                            linestyle=style, marker=marker, markersize=3,
                            label=form)
        axis.set_title(title, fontsize=10)
        axis.set_xlabel("rooms N")
        axis.set_ylabel("ns a call")
        axis.grid(True, which="major", linewidth=0.4)
        axis.legend(fontsize=8)
    figure.suptitle("house-bench: time of one call against N "
                    f"(CPU time; run of {date})", fontsize=11)
    figure.savefig(sys.argv[2], metadata={"Date": None})


if __name__ == "__main__":
    main()
