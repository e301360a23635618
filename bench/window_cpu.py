#!/usr/bin/env python3
"""CPU a window costs while the player does nothing, as a share of one core.

Runs build/makeover in a window under Xvfb at 540 x 960 on an idle screen (the
main menu, the dress-up), nobody touching it, for a long and a short stretch
(then closed with SIGTERM), alternately, and takes
the difference of their CPU time (user + system) over the difference of their
lengths, so start-up and shut-down cancel out.  Prints the median of the pairs
and the machine's load average, which on a shared machine says how far to
trust the figure.  $MAKEOVER_BINARY names another build of the game.  Usage: bench/window_cpu.py [PAIRS] [SCENE ...]
"""
import os
import resource
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BINARY = os.environ.get("MAKEOVER_BINARY", os.path.join(ROOT, "build", "makeover"))
SHORT, LONG = 2.0, 12.0
SCENES = ["02_MainMenu", "06_Dressup"]


def start_display():
    for n in range(90, 140):
        if os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        x = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        if x.poll() is None:
            return x, f":{n}"
    sys.exit("no free X display for Xvfb")


def cpu_seconds(display, data_dir, scene, seconds):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", MAKEOVER_OFFLINE="1")
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    game = subprocess.Popen([BINARY, "--data-dir", data_dir, "--scene", scene, "--size", "540x960"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    time.sleep(seconds)
    game.send_signal(signal.SIGTERM)  # the game closes as when its window is closed
    _, err = game.communicate(timeout=60)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if game.returncode not in (0, 128 + signal.SIGTERM):
        sys.exit(f"{scene}: the game failed:\n{err.decode(errors='replace')}")
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    pairs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    scenes = sys.argv[2:] or SCENES
    x, display = start_display()
    try:
        with tempfile.TemporaryDirectory() as data:
            for scene in scenes:
                cpu_seconds(display, data, scene, SHORT)  # warms the raster cache
                shares = []
                for _ in range(pairs):
                    long_cpu = cpu_seconds(display, data, scene, LONG)
                    short_cpu = cpu_seconds(display, data, scene, SHORT)
                    shares.append(100 * (long_cpu - short_cpu) / (LONG - SHORT))
                load = os.getloadavg()[0]
                print(f"{scene:16s} idle window at 540x960: {statistics.median(shares):5.1f} % of a core "
                      f"(median of {pairs} pairs, range {min(shares):.1f}-{max(shares):.1f}; load {load:.1f} "
                      f"on {os.cpu_count()} cores)")
    finally:
        x.terminate()
        x.wait()


if __name__ == "__main__":
    main()
