#!/usr/bin/env python3
"""What a friend's visit on the desktop costs the processor: the visit panel with the X11 backend
(the probe program of tests/games) on a private Xvfb, each visit from show to its end on the system
clock, its process's time counted from /proc.

  visit_cost.py PROBE [--rounds 3]

PROBE is build/tests/games/visitor_probe. Each kind of visit runs --rounds times; for each kind the
share of one core the probe used while the visit was up is printed with the frames it painted a
second and the processor time of one frame, then the share over all visits,
the probe's share while no visit is up (for comparison), and the X server's share over the visits.
Every figure is printed with the load average of the machine at that moment."""

import argparse
import os
import select
import subprocess
import sys
import time

HZ = os.sysconf("SC_CLK_TCK")

# The ways a visit comes in and how long each stays: beam + wink, a fall from the top, the back
# entrance, a peek from the bottom edge.
VISITS = ["bottomRight wink", "top wink", "left fallIn", "bottomRight backIn", "bottom peekIn"]


def load():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        stat = f.read()
    fields = stat[stat.rindex(")") + 2:].split()
    return int(fields[11]) + int(fields[12])


class Xvfb:
    def __init__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1440x875x24",
                                      "-nolisten", "tcp", "-noreset"],
                                     pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                sys.exit("visit_cost: Xvfb did not start")
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()

    def close(self):
        self.proc.terminate()
        self.proc.wait()


class Probe:
    def __init__(self, binary, display):
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        self.proc = subprocess.Popen([binary, "--live"], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.buffer = b""

    def send(self, line):
        self.proc.stdin.write(line.encode() + b"\n")
        self.proc.stdin.flush()

    def line(self, timeout=30):
        deadline = time.monotonic() + timeout
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.proc.stdout], [], [], left)[0]:
                sys.exit("visit_cost: the probe stopped answering")
            chunk = os.read(self.proc.stdout.fileno(), 4096)
            if not chunk:
                sys.exit("visit_cost: the probe ended")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode().strip()

    def wait_for(self, word):
        line = self.line()
        while not line.startswith(word):
            line = self.line()
        return line

    def frames(self):
        self.send("frames")
        return int(self.wait_for("frames").split()[1])

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(5)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("probe")
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()

    server = Xvfb()
    probe = Probe(args.probe, server.display)
    try:
        time.sleep(2)  # past the probe's start
        before, at = ticks(probe.proc.pid), time.monotonic()
        time.sleep(5)
        idle = (ticks(probe.proc.pid) - before) / HZ / (time.monotonic() - at) * 100
        print(f"no visit up     {idle:5.2f} % of a core   (load {load()})")

        total_ticks = total_wall = 0.0
        server_before = ticks(server.proc.pid)
        for visit in VISITS:
            used = wall = 0.0
            frames = 0
            for _ in range(args.rounds):
                painted = probe.frames()
                before, at = ticks(probe.proc.pid), time.monotonic()
                probe.send("show " + visit)
                probe.wait_for("done")
                used += ticks(probe.proc.pid) - before
                wall += time.monotonic() - at
                frames += probe.frames() - painted
            total_ticks += used
            total_wall += wall
            share = used / HZ / wall * 100
            print(f"{visit:<20} {wall / args.rounds:5.2f} s   {share:5.2f} % of a core   {frames / wall:6.1f} frames/s"
                  f"   {used / HZ / max(frames, 1) * 1000:5.2f} ms a frame   (load {load()})")
        server_share = (ticks(server.proc.pid) - server_before) / HZ / total_wall * 100
        print(f"all visits      {total_ticks / HZ / total_wall * 100:5.2f} % of a core (target under 5 %)"
              f"   X server {server_share:5.2f} %   (load {load()})")
    finally:
        probe.close()
        server.close()


if __name__ == "__main__":
    main()
