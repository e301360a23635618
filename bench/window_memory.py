#!/usr/bin/env python3
"""Peak memory of a window played through the menu, the spa and the dress-up.

Plays tests/e2e/whole_game_offline.play up to the end of the competition's
scores in a window under Xvfb (540 x 960) at the real pace (--real-time,
every frame drawn as a player's window draws it), on a fresh data folder, and
prints the peak resident memory with what the renderer held at its most
(MAKEOVER_TIMING=1's closing line: rasters with their faded copies, open font
sizes). About 100 s a run; MAKEOVER_BINARY names another build to compare,
run alternately with this one.  Usage: bench/window_memory.py [RUNS]
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BINARY = os.path.join(ROOT, "build", "makeover")
OTHER = os.environ.get("MAKEOVER_BINARY")
SCRIPT = os.path.join(ROOT, "tests", "e2e", "whole_game_offline.play")
END = "# --- whole/scores.play"  # the scores have counted: menu, spa and dress-up are behind


def script(folder):
    lines = []
    for line in open(SCRIPT):
        if line.startswith(END):
            break
        lines.append(line)
    path = os.path.join(folder, "to_scores.play")
    with open(path, "w") as f:
        f.write("".join(lines) + "quit\n")
    return path


def run(binary, folder):
    data = tempfile.mkdtemp(dir=folder)
    cmd = ["/usr/bin/time", "-f", "maxrss_kb=%M", "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", binary,
           "--real-time", "--size", "540x960", "--seed", "1", "--data-dir", data, "--gallery-dir",
           os.path.join(data, "pictures"), "--script", script(folder)]
    env = dict(os.environ, MAKEOVER_TIMING="1", SDL_AUDIODRIVER="dummy", MAKEOVER_OFFLINE="1")
    out = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=600)
    text = out.stdout + out.stderr
    rss = re.search(r"maxrss_kb=(\d+)", text)
    held = re.search(r"timing: renderer held at most (.*)", text)
    if out.returncode != 0 or not rss:
        sys.exit("run failed:\n" + text[-3000:])
    return int(rss.group(1)) / 1024, held.group(1) if held else "(not told)"


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    binaries = [BINARY] + ([OTHER] if OTHER else [])
    peaks = {b: [] for b in binaries}
    with tempfile.TemporaryDirectory() as folder:
        for _ in range(runs):
            for b in binaries:  # alternately, so a change in the machine's load falls on both
                peak, held = run(b, folder)
                peaks[b].append(peak)
                print(f"{b}: peak RSS {peak:6.1f} MB; renderer held at most {held}", flush=True)
    with open("/proc/loadavg") as f:
        load = f.read().split()[0]
    for b in binaries:
        print(f"{b}: peak RSS median {statistics.median(peaks[b]):6.1f} MB, "
              f"range {min(peaks[b]):.1f}-{max(peaks[b]):.1f} ({runs} runs; load {load})")


if __name__ == "__main__":
    main()
