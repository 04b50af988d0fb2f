#!/usr/bin/env python3
"""Turns the results of bench/run.sh into the markdown table of RESULTS.md."""
import glob
import json
import os
import statistics
import subprocess
import sys

out, data = sys.argv[1], sys.argv[2]


def medians(name):
    with open(os.path.join(out, name + ".json")) as f:
        results = json.load(f)["results"]
    return {r["command"]: statistics.median(r["times"]) for r in results}


def size(name):
    return os.path.getsize(os.path.join(data, name + ".txt"))


rows = []


def check(what, value, limit, unit="x"):
    ok = value <= limit
    rows.append("| %s | %.3f%s | %.2f%s | %s |" % (what, value, unit, limit, unit, "met" if ok else "**not met**"))


small = medians("small")
for mode in ("inspect",):
    check("1 KB %s / floor" % mode, small[mode] / small["floor"], 1.05)
for mode in ("sanitize", "detect-credentials", "capabilities"):
    check("1 KB %s / trivial" % mode, small[mode] / small["trivial"], 2.0)

big = medians("realistic-100m")
ten = medians("realistic-10m")
for mode in ("sanitize", "detect-credentials"):
    check("100 MB %s / ripgrep" % mode, big[mode] / big["ripgrep"], 0.5)
check("100 MB inspect / floor", big["inspect"] / big["floor"], 1.25)
for mode in ("inspect", "sanitize", "detect-credentials", "capabilities"):
    check("growth %s 100 MB / 10 MB" % mode, big[mode] / ten[mode], 11.0)

worst = {}
for path in sorted(glob.glob(os.path.join(out, "hostile-*.json"))):
    piece = os.path.basename(path)[len("hostile-"):-len(".json")]
    hostile = medians("hostile-" + piece)
    for mode, t in hostile.items():
        ratio = t / ten[mode]
        if mode not in worst or ratio > worst[mode][0]:
            worst[mode] = (ratio, piece)
        check("hostile %s, %s / realistic 10 MB" % (piece, mode), ratio, 2.0)

rss = {}
with open(os.path.join(out, "rss.tsv")) as f:
    for line in f:
        parts = line.split()
        if len(parts) == 3:
            rss[(parts[0], parts[1])] = int(parts[2]) / 1024.0  # MB
mb100 = size("realistic-100m") / 1e6 * (1e6 / 2**20)
check("peak RSS sanitize 100 MB (MiB) / (3 x input + 16)", rss[("sanitize", "100m")] / (3 * mb100 + 16), 1.0)
check("peak RSS inspect 100 MB (MiB) / (floor + 6 x input)", rss[("inspect", "100m")] / (rss[("floor", "100m")] + 6 * mb100), 1.0)

print("# Benchmark results")
print()
print("Produced by `bash bench/run.sh` (hyperfine medians, all commands of one table measured")
print("side by side in one run; peak memory from `/usr/bin/time -f %%M`), with RUNS_SMALL=%s"
      " RUNS_BIG=%s RUNS_HOSTILE=%s WARMUP=%s." % tuple(os.environ.get(k, "default") for k in (
          "RUNS_SMALL", "RUNS_BIG", "RUNS_HOSTILE", "WARMUP")))
print()
print("Machine: nproc = %d, %s." % (os.cpu_count(), subprocess.run(
    ["sh", "-c", "grep -m1 'model name' /proc/cpuinfo | cut -d: -f2"], capture_output=True,
    text=True).stdout.strip()))
print("Load average when the table was written: %.1f %.1f %.1f (other work on the machine" % os.getloadavg())
print("widens the spread; every ratio compares commands timed in the same run).")
print()
print("| target | measured | limit | |")
print("|---|---|---|---|")
for row in rows:
    print(row)
print()
print("## Median times (seconds)")
print()
print("| input | " + " | ".join(["inspect", "floor", "sanitize", "detect-credentials", "capabilities", "trivial / ripgrep"]) + " |")
print("|---|---|---|---|---|---|---|")
for label, table in (("realistic 1 KB", small), ("realistic 10 MB", ten), ("realistic 100 MB", big)):
    other = table.get("trivial", table.get("ripgrep"))
    print("| %s | %s |" % (label, " | ".join("%.4f" % v for v in (
        table["inspect"], table["floor"], table["sanitize"], table["detect-credentials"], table["capabilities"], other))))
print()
print("## Peak memory (MiB)")
print()
print("| input | inspect | sanitize | detect-credentials | floor |")
print("|---|---|---|---|---|")
for s in ("1k", "100m"):
    print("| realistic %s | %s |" % (s, " | ".join("%.1f" % rss.get((m, s), 0) for m in ("inspect", "sanitize", "detect-credentials", "floor"))))
lanes = os.path.join(out, "lanes.json")
if os.path.exists(lanes):
    print()
    print("## Lanes (Google Benchmark, real time per call)")
    print()
    print("| benchmark | time | throughput |")
    print("|---|---|---|")
    with open(lanes) as f:
        for b in json.load(f)["benchmarks"]:
            rate = b.get("bytes_per_second", 0) / 2**20
            print("| %s | %.3f %s | %.0f MiB/s |" % (b["name"], b["real_time"], b["time_unit"], rate))
