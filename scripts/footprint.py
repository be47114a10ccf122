#!/usr/bin/env python3
"""Start-up time and memory of the real app at rest, from outside.

Runs build/src/vantel under its own Xvfb with a private home, either with no history or with
ten years of busy days written into its data folder, waits until it is idle and prints the
time from launch to idle and the processor time it took to get there, the proportional set size
at rest (past the first save) and the wake-ups a second at rest (ended waits of all its threads),
all read from /proc. With --activity it then moves the pointer at 120 Hz and types 20 characters a
second through XTest (xdotool) and prints the wake-ups a second and the share of one core for each.

    scripts/footprint.py [--years 10] [--binary build/src/vantel] [--activity] [--silent-typing]

--silent-typing turns the typing sounds off in the app's settings: with them on (the default), the
capture hands over every key the moment it is pressed.
"""
import argparse, json, os, random, subprocess, tempfile, time
from datetime import date, timedelta

APPS = ["org.mozilla.firefox", "code", "org.gnome.Ptyxis", "org.telegram.desktop", "slack", "org.gnome.Nautilus"]


def busy_day(rng):
    def hours(f):
        return [f() if 8 <= h < 19 else 0 for h in range(24)]
    app_hours = {}
    for app in sorted(APPS):
        app_hours[app] = {"presses": hours(lambda: rng.randrange(500)), "clicks": hours(lambda: rng.randrange(50)),
                          "seconds": hours(lambda: rng.randrange(600))}
    return {
        "hours": hours(lambda: 800 + rng.randrange(1500)), "activeMinutes": 300 + rng.randrange(200),
        "peakKPM": 200 + rng.randrange(200), "keys": {str(k): rng.randrange(2000) for k in range(70)},
        "usage": [{"start": 28800 + s * 5400, "end": 28800 + s * 5400 + 4000} for s in range(6)],
        "leftClicks": hours(lambda: rng.randrange(300)), "rightClicks": hours(lambda: rng.randrange(30)),
        "pointerSeconds": hours(lambda: rng.randrange(900)),
        "shortcuts": {str(k): rng.randrange(100) for k in sorted([2056, 2057, 2061, 2054, 3093, 2099, 2083, 2060, 2048, 2065])},
        "appPresses": {a: sum(app_hours[a]["presses"]) for a in sorted(APPS)},
        "appSeconds": {a: sum(app_hours[a]["seconds"]) for a in sorted(APPS)},
        "appHours": app_hours, "brightness": hours(lambda: 216000), "brightnessSeconds": hours(lambda: 3600),
        "brightSeconds": hours(lambda: rng.randrange(600)), "typedChars": hours(lambda: rng.randrange(4000)),
        "typedMillis": hours(lambda: rng.randrange(900000)), "typedFixes": rng.randrange(1000),
        "fastestWPM": 50 + rng.randrange(60), "madeUp": rng.randrange(10), "robotic": rng.randrange(100),
    }


def write_history(folder, years):
    rng = random.Random(11)
    today = date.today()
    days = {}
    for d in range(int(years * 365), 0, -1):
        days[(today - timedelta(days=d)).isoformat()] = busy_day(rng)
    os.makedirs(os.path.join(folder, "hours"), mode=0o700, exist_ok=True)
    with open(os.path.join(folder, "days.json"), "w") as f:
        json.dump(days, f, separators=(",", ":"))


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def pss_kib(pid):
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1])
    return 0


def wakeups(pid):
    """Context switches of all the process's threads: each wait that ends is one."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches"):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total


def xdotool(display, *arguments):
    return subprocess.Popen(["xdotool", *arguments], env=dict(os.environ, DISPLAY=display),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def under_load(pid, display, arguments, seconds):
    """Wake-ups a second and the share of one core while xdotool runs `arguments` for `seconds`."""
    tick = os.sysconf("SC_CLK_TCK")
    driver = xdotool(display, *arguments)
    time.sleep(1.0)  # past the driver's own start
    wakes, ticks, began = wakeups(pid), cpu_ticks(pid), time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - began
    rate = (wakeups(pid) - wakes) / elapsed
    share = (cpu_ticks(pid) - ticks) / tick / elapsed * 100.0
    driver.kill()
    driver.wait(10)
    return rate, share


def pointer_moves(seconds, hertz=120):
    # One xdotool, one step a tick: the pointer goes right and back by a pixel.
    steps = []
    for i in range(int((seconds + 2) * hertz)):
        steps += ["mousemove_relative", "--", "1" if i % 2 == 0 else "-1", "0", "sleep", f"{1.0 / hertz:.4f}"]
    return steps


def typing(seconds, per_second=20):
    text = ("the quick brown fox jumps over the lazy dog " * 40)[: int((seconds + 2) * per_second)]
    return ["type", "--delay", str(1000 // per_second), text]


def measure(binary, years, activity=False, silent_typing=False):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
                   XDG_CACHE_HOME=home + "/cache", QT_QPA_PLATFORM="xcb")
        # A session bus of its own, as a desktop has: without one, libdbus would start one itself.
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        if years:
            write_history(os.path.join(home, "data", "Vantel"), years)
        if silent_typing:
            os.makedirs(os.path.join(home, "config", "Vantel"), mode=0o700)
            with open(os.path.join(home, "config", "Vantel", "defaults.json"), "w") as f:
                json.dump({"typingSounds": {"bool": False}}, f)
        display = ":%d" % (90 + os.getpid() % 100)
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        env["DISPLAY"] = display
        start = time.monotonic()
        app = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            # Idle: no CPU time spent for half a second; the start ends with the last busy sample.
            last, last_busy, quiet_since = -1, start, None
            while time.monotonic() - start < 20:
                ticks = cpu_ticks(app.pid)
                now = time.monotonic()
                if ticks != last:
                    last, last_busy, quiet_since = ticks, now, now
                elif now - quiet_since >= 0.5:
                    break
                time.sleep(0.01)
            startup = last_busy - start
            startup_cpu = last / os.sysconf("SC_CLK_TCK")
            # At rest means past the first save (15 s after launch), which writes the history whole
            # once: what that leaves in memory stays for the whole run.
            time.sleep(max(5.0, 20.0 - (time.monotonic() - start)))
            before = wakeups(app.pid)
            time.sleep(10)
            rate = (wakeups(app.pid) - before) / 10.0
            pss = pss_kib(app.pid) / 1024.0
            busy = None
            if activity:
                # The input goes to the desktop, not to the app's own window, as when the user works.
                xdotool(display, "search", "--name", "^Vantel$", "windowunmap", "%@").wait(10)
                busy = (under_load(app.pid, display, pointer_moves(10), 10),
                        under_load(app.pid, display, typing(10), 10))
            return startup, pss, rate, startup_cpu, busy
        finally:
            app.terminate()
            app.wait(10)
            xvfb.terminate()
            xvfb.wait(10)
            bus.terminate()
            bus.wait(10)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--years", type=float, default=10)
    parser.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build", "src", "vantel"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--activity", action="store_true")
    parser.add_argument("--silent-typing", action="store_true")
    args = parser.parse_args()
    for years in ([0, args.years] if args.years else [0]):
        results = [measure(args.binary, years, args.activity, args.silent_typing) for _ in range(args.runs)]
        best = min(r[0] for r in results)
        cpu = min(r[3] for r in results)
        pss = min(r[1] for r in results)
        rate = min(r[2] for r in results)
        print(f"{years:g} years: start-up to idle {best:.3f} s ({cpu:.2f} s of processor time), "
              f"PSS at rest {pss:.1f} MiB, {rate:.1f} wake-ups a second at rest "
              f"(runs: {', '.join(f'{s:.3f} s/{p:.1f} MiB/{w:.1f}' for s, p, w, _, _ in results)})")
        if args.activity:
            for name, index in (("pointer at 120 Hz", 0), ("typing 20 characters a second", 1)):
                wakes = min(r[4][index][0] for r in results)
                share = min(r[4][index][1] for r in results)
                print(f"  {name}: {wakes:.1f} wake-ups a second, {share:.2f} % of a core")
