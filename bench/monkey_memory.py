#!/usr/bin/env python3
"""Memory of a long play by the random player: does it grow with time played?

Runs build/makeover --monkey for each seed for SECONDS of game time (default
an hour) and prints, per seed, the resident memory at its first progress line
(60 s of game time), at the half way line and at the end, then the median
growth from the half way line to the end; once every screen has been drawn the
caches are full and the figure should stay near 0 %. Exits 1 when the median
growth in the second half passes 10 %.  Usage: bench/monkey_memory.py [SECONDS] [SEEDS...]
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BINARY = os.environ.get("MAKEOVER_BINARY", os.path.join(ROOT, "build", "makeover"))
LINE = re.compile(r"monkey: (?:played|done:) (\d+) s of game time.*peak memory (\d+) MB, now (\d+) MB")


def play(seconds, seed):
    with tempfile.TemporaryDirectory() as data:
        cmd = [BINARY, "--headless", "--monkey", str(seconds), "--seed", str(seed), "--data-dir", data,
               "--gallery-dir", os.path.join(data, "pictures")]
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=3600)
    if out.returncode != 0:
        sys.exit("seed %d failed (%d):\n%s" % (seed, out.returncode, (out.stdout + out.stderr)[-3000:]))
    return [(int(t), int(peak), int(now)) for t, peak, now in LINE.findall(out.stdout)]


def main():
    seconds = int(sys.argv[1]) if len(sys.argv) > 1 else 3600
    seeds = [int(s) for s in sys.argv[2:]] or [1, 2, 3]
    growth = []
    print("seed  game s   peak@60s  peak@half  peak@end  now@end  (MB)")
    for seed in seeds:
        lines = play(seconds, seed)
        first, end = lines[0], lines[-1]
        half = min(lines, key=lambda l: abs(l[0] - seconds / 2))
        growth.append((end[1] - half[1]) / half[1] * 100)
        print("%4d  %6d   %8d  %9d  %8d  %7d" % (seed, end[0], first[1], half[1], end[1], end[2]))
    median = statistics.median(growth)
    print("median peak growth over the second half: %.1f %%" % median)
    return 1 if median > 10 else 0


if __name__ == "__main__":
    sys.exit(main())
