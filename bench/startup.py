#!/usr/bin/env python3
"""Start-up and scene-switch times and peak memory of the game.

Runs build/makeover with MAKEOVER_TIMING=1 on a short play script (splash,
then the next screen), headless and in a window under Xvfb, with a cold and a
warm raster cache, and prints medians.  Headless frames are drawn only when
read, so a headless switch is measured twice: as it runs (not drawn) and with
--draw-every-frame (the first frame of the new scene drawn, as a screenshot
right after the switch would).  The window plays at the real pace
(--real-time), drawing every frame as a player's window does.  Usage: bench/startup.py [RUNS]
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BINARY = os.path.join(ROOT, "build", "makeover")
SCRIPT = "wait 3.5\nexpect-scene 03_CountrySelection\nwait 0.5\nquit\n"


def run(args, data_dir, windowed):
    with tempfile.NamedTemporaryFile("w", suffix=".play", delete=False) as f:
        f.write(SCRIPT)
        script = f.name
    cmd = ["/usr/bin/time", "-f", "maxrss_kb=%M", BINARY, "--data-dir", data_dir, "--script", script] + args
    if windowed:
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"] + cmd
    # Offline: start-up is measured without promotion downloads, and reaches no server.
    env = dict(os.environ, MAKEOVER_TIMING="1", SDL_AUDIODRIVER="dummy", MAKEOVER_OFFLINE="1")
    out = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=120)
    os.unlink(script)
    text = out.stdout + out.stderr
    first = re.search(r"first frame at ([0-9.]+) ms", text)
    switch = re.search(r"switch to \S+ took ([0-9.]+) ms", text)
    rss = re.search(r"maxrss_kb=(\d+)", text)
    if out.returncode != 0 or not first:
        sys.exit("run failed:\n" + text)
    return float(first.group(1)), float(switch.group(1)) if switch else None, int(rss.group(1)) / 1024


def series(label, args, windowed, runs, warm):
    firsts, switches, rss = [], [], []
    with tempfile.TemporaryDirectory() as shared:
        for i in range(runs):
            data = shared if warm else tempfile.mkdtemp()
            if warm and i == 0:
                # A headless run keeps rasters only in a cache folder that is there (one a window made).
                os.makedirs(os.path.join(data, "cache"), exist_ok=True)
                run(args, data, windowed)  # fills the raster cache
            f, s, r = run(args, data, windowed)
            firsts.append(f)
            if s is not None:
                switches.append(s)
            rss.append(r)
    print(f"{label:28s} first frame {statistics.median(firsts):7.1f} ms   "
          f"switch {statistics.median(switches) if switches else float('nan'):7.1f} ms   "
          f"peak RSS {max(rss):6.1f} MB   ({runs} runs, medians)")


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    series("headless, cold cache", ["--headless"], False, runs, False)
    series("headless, warm cache", ["--headless"], False, runs, True)
    series("headless drawn, cold cache", ["--headless", "--draw-every-frame"], False, runs, False)
    series("headless drawn, warm cache", ["--headless", "--draw-every-frame"], False, runs, True)
    # At the real pace, so the window draws its frames as a player's does (unpaced it draws only those read).
    series("window (Xvfb), cold cache", ["--real-time"], True, runs, False)
    series("window (Xvfb), warm cache", ["--real-time"], True, runs, True)


if __name__ == "__main__":
    main()
