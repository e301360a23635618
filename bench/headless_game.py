#!/usr/bin/env python3
"""The whole game headless, as the tests play it: CPU, wall and real-time multiple.

Plays tests/e2e/whole_game_ads.play with build/makeover --headless on a fresh
--data-dir and --gallery-dir each run, as ctest does, and prints the medians of
the process's CPU time (user + system, all threads) and wall time, the game
time it played (MAKEOVER_TIMING's count) divided by the wall time, and the
peak memory.  Given a
second binary (OTHER, the build before a change) the two run in turn, A B A B,
and the ratios A/B are printed pair by pair, so a comparison holds while the
machine's load drifts.  The load average is printed before and after.
Usage: bench/headless_game.py [RUNS] [OTHER]
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BINARY = os.path.join(ROOT, "build", "makeover")
SCRIPT = os.path.join(ROOT, "tests", "e2e", "whole_game_ads.play")


GAME_TIME = re.compile(r"timing: played \d+ frames, ([0-9.]+) s of game time")


def run(binary):
    """One run: its CPU seconds (all threads), wall seconds, peak memory in MB and game seconds."""
    data, gallery = tempfile.mkdtemp(), tempfile.mkdtemp()
    out = tempfile.TemporaryFile()
    start = time.monotonic()
    proc = subprocess.Popen([binary, "--headless", "--data-dir", data, "--gallery-dir", gallery, "--script", SCRIPT],
                            stdout=out, stderr=subprocess.STDOUT, env=dict(os.environ, MAKEOVER_TIMING="1"))
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.monotonic() - start
    shutil.rmtree(data, ignore_errors=True)
    shutil.rmtree(gallery, ignore_errors=True)
    out.seek(0)
    text = out.read().decode(errors="replace")
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{binary} failed ({os.waitstatus_to_exitcode(status)}):\n{text}")
    game = GAME_TIME.search(text)  # a build from before the count says nothing: the first binary's count serves
    return usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss / 1024, float(game.group(1)) if game else None


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 7
    binaries = [BINARY] + sys.argv[2:3]
    results = {b: [] for b in binaries}
    game = run(BINARY)[3]  # also the warm-up: the files in the page cache
    if game is None:
        sys.exit(f"{BINARY} does not count the game time it played (MAKEOVER_TIMING)")
    print(f"load average {os.getloadavg()[0]:.1f}; {game:.1f} s of game time a run; {runs} runs each")
    for _ in range(runs):
        for b in binaries:
            results[b].append(run(b))
    for label, b in zip("AB", binaries):
        cpu = statistics.median(r[0] for r in results[b])
        wall = statistics.median(r[1] for r in results[b])
        print(f"{label} {b}: cpu {cpu:.3f} s, wall {wall:.3f} s, {game / wall:.0f}x real time "
              f"({game / cpu:.0f}x by CPU), peak RSS {statistics.median(r[2] for r in results[b]):.0f} MB")
    if len(binaries) == 2:
        a, b = results[binaries[0]], results[binaries[1]]
        for i, what in ((0, "cpu"), (1, "wall")):
            ratios = sorted(x[i] / y[i] for x, y in zip(a, b))
            print(f"A/B {what}: median {statistics.median(ratios):.2f} ({ratios[0]:.2f}-{ratios[-1]:.2f})")
    print(f"load average {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
