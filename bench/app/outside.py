#!/usr/bin/env python3
"""What the running program costs, seen from outside: the real app under a private Xvfb and D-Bus
session with a throwaway home, every thread of the process counted from /proc over a window.

  outside.py cost BINARY [--window 20] [--settle 50] [--states shown,acting,covered,unmapped]
  outside.py start BINARY [--runs 5] [--history HOME] [--first] [--mappings 20] [--network-manager PATH]
  outside.py open BINARY [--runs 5] [--history HOME] [--via launch|tray] [--tray-host PATH]

`cost` starts the app (which opens the dashboard), focuses the dashboard, lets the start's entrance
and showing off pass, then measures each state in turn: shown while acts run (the entrance and the
showing off of the first 40 s after the dashboard is focused), shown at rest, covered by another
window, and unmapped. With --clicks it first clicks its way to another screen (the your-mascot
card, its darts) once the start has settled, lets that screen's own mascot show off and settle
(--opened-settle), and measures the states there. The mascots doze off after a minute without
input and then act far less often; --present N keeps the user present with a one-pixel nudge of the
parked pointer every N seconds, as a user reading the screen would be. A click is input too (the
pointer's moves are warps, which are not): without --present, a state measures a user away only from
a minute after the start or the last click (the spin's included) on: --settle 60 or more, or as
much --opened-settle.
With --server the app runs joined to a friends and wallet server of its own (bench_social_server,
by default the one of the binary's build: the tests' server with --friends friends and points enough
to spin, its wheel dealing common prizes or --prize at every spin), trusted from a certificate folder bound over the system's in a mount namespace (which needs
root) and with its token in a Secret Service (gnome-keyring) on the app's session bus. --app-args
passes arguments to the app ("--tab friends" opens the friends tab). --events FILE has the app's main
thread count the events it delivers, by kind and receiver (the timers that fire, the widgets that
repaint and how much of themselves), a table for each window of --window seconds. The state "spin" clicks at
--spin (the wheel's spin button) and measures the next --spin-window seconds: the turn, then the
prize, each also shown apart (the first --spin-turn seconds, and the rest); a "shown" after it
measures the prize card at rest. --perf FOLDER records perf samples of every thread with their
call chains over each measured window (STATE.data), to read with perf report.
`start` times a start at login (tray only) from exec to the first idle of the event loop, seen as
the moment the process stops using processor time, for an empty home and, with --history, a home
holding that history (bench_ten_year_home makes one), alternating the two in one run. As at a
login, the session bus is up before the clock starts, and the home is one the app has started in
before: each home is first started in once, untimed, to its first idle and quit, and every timed
run starts from a copy of what that left (the login item, the settings); with --first each timed
run is a first start instead, from the bare home, in a bus of its own (dbus-run-session's start
counted). At that first idle it also takes
the processor time the process used, its memory (PSS; RSS; the written pages, which alone do not
depend on how many other programs share the libraries), its threads by name and the shared
objects mapped. With --mappings N it also breaks that memory down by file (the last run's), the N
largest by PSS, and the anonymous memory (heap, stacks, arenas) as one line. With --network-manager
(bench_network_manager, by default the one of the binary's build) the app finds NetworkManager on a
stand-in system bus, as on most desktops; without it there is no system bus.
`open` starts the app at login (tray only), waits for its first idle, then asks for the dashboard
the way a second launch does and times the request until the dashboard's window is mapped (its
widgets built and laid out; the first paint follows the map): from the second launch's exec, and
beyond the hand-off's own time (a second launch timed to its exit once the dashboard shows). Empty and history homes
alternate in one run, as for `start`. With --via tray the request is a click on the tray item instead, sent over
the session bus by bench_tray_host (which serves as the desktop's tray host), timed from the click to the map.
Every figure is printed with the load average of the machine at that moment."""

import argparse
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HZ = os.sysconf("SC_CLK_TCK")


def load():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def threads(pid):
    out = {}
    base = f"/proc/{pid}/task"
    if not os.path.isdir(base):
        raise RuntimeError(f"the app (pid {pid}) ended while it was measured")
    for tid in os.listdir(base):
        try:
            with open(f"{base}/{tid}/stat") as f:
                stat = f.read()
            name = stat[stat.index("(") + 1:stat.rindex(")")]
            fields = stat[stat.rindex(")") + 2:].split()
            ticks = int(fields[11]) + int(fields[12])
            vol = nonvol = 0
            with open(f"{base}/{tid}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches"):
                        vol = int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches"):
                        nonvol = int(line.split()[1])
            out[tid] = (name, ticks, vol, nonvol)
        except (FileNotFoundError, ProcessLookupError, ValueError):
            pass
    return out


def window(pid, seconds):
    before, start = threads(pid), time.monotonic()
    time.sleep(seconds)
    after, wall = threads(pid), time.monotonic() - start
    total_ticks = total_wakes = 0
    rows = []
    for tid, (name, ticks, vol, nonvol) in after.items():
        b = before.get(tid, (name, 0, 0, 0))
        dt, dv, dn = ticks - b[1], vol - b[2], nonvol - b[3]
        total_ticks += dt
        total_wakes += dv + dn
        rows.append((name, tid, dt / HZ / wall * 100, (dv + dn) / wall))
    rows.sort(key=lambda r: -r[3])
    return total_ticks / HZ / wall * 100, total_wakes / wall, rows, len(after)


def joined(parts):
    """The figures of windows measured one after the other, [(seconds, window(...)), ...], as one."""
    wall = sum(seconds for seconds, _ in parts)
    share = sum(seconds * figures[0] for seconds, figures in parts) / wall
    wakes = sum(seconds * figures[1] for seconds, figures in parts) / wall
    byTid = {}
    for seconds, (_, _, rows, _) in parts:
        for name, tid, s, w in rows:
            n, cs, cw = byTid.get(tid, (name, 0.0, 0.0))
            byTid[tid] = (name, cs + s * seconds / wall, cw + w * seconds / wall)
    rows = sorted(((name, tid, s, w) for tid, (name, s, w) in byTid.items()), key=lambda r: -r[3])
    return share, wakes, rows, max(figures[3] for _, figures in parts)


def environment(home):
    env = dict(os.environ)
    for key in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
        env.pop(key, None)
    env["HOME"] = home
    env["XDG_RUNTIME_DIR"] = os.path.join(home, ".run")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    env.pop("QT_QPA_PLATFORM", None)
    return env


class Xvfb:
    def __init__(self):
        # -displayfd picks a free display and writes its number once the server listens, so two
        # measurements started at once never share one. -noreset: when its last client leaves, the
        # server otherwise resets, and the next run's first connection waits for that (about 130 ms
        # of a timed start here).
        read, write = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1000x24",
                                      "-nolisten", "tcp", "-noreset"],
                                     pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                sys.exit("outside: Xvfb did not start")
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()

    def close(self):
        self.proc.terminate()
        self.proc.wait()


POINTER = threading.Lock()  # one xdotool at a time, so a nudge never lands between a move and its click
PARKED = (1590, 990)  # where the pointer rests while the states are measured, clear of the window


def xdotool(display, *args):
    env = dict(os.environ, DISPLAY=display)
    with POINTER:
        return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout.split()


class Presence:
    """Keeps the user present for the app: a pointer nudge of one pixel at the parking point every
    `every` seconds, so the idle time never reaches the minute after which the mascot dozes off.
    The nudge is a device's motion (XTest): xdotool's mousemove warps the pointer, which the app's
    capture never hears, as it hears no warp a program makes."""

    def __init__(self, display, every):
        self.display, self.every = display, every
        self.stopped = threading.Event()
        self.thread = None

    def start(self):
        if self.every and not self.thread:
            self.thread = threading.Thread(target=self.run, daemon=True)
            self.thread.start()

    def run(self):
        x11 = ctypes.CDLL("libX11.so.6")
        xtst = ctypes.CDLL("libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                              ctypes.c_ulong]
        dpy = x11.XOpenDisplay(self.display.encode())
        if not dpy:
            return
        x, y = PARKED
        while not self.stopped.wait(self.every):
            x = 2 * PARKED[0] + 1 - x  # one pixel over and back
            with POINTER:
                xtst.XTestFakeMotionEvent(dpy, -1, x, y, 0)
                x11.XFlush(dpy)
        x11.XCloseDisplay(dpy)

    def stop(self):
        self.stopped.set()


def child_pid(parent):
    # The app runs inside dbus-run-session: find it among the children.
    for _ in range(100):
        out = subprocess.run(["pgrep", "-P", str(parent)], capture_output=True, text=True).stdout.split()
        for pid in out:
            with open(f"/proc/{pid}/comm") as f:
                if f.read().strip() not in ("dbus-daemon",):
                    return int(pid)
        time.sleep(0.1)
    raise RuntimeError("the app did not start")


class SocialServer:
    """bench_social_server serving a member with friends and points, its authority in a folder of
    its own and the app's defaults written into the home."""

    def __init__(self, program, home, friends, points, prize=None):
        self.trust = tempfile.mkdtemp(prefix="vantel-trust-")
        self.proc = subprocess.Popen([program, "serve", "--home", home, "--trust", self.trust,
                                      "--friends", str(friends), "--points", str(points),
                                      *(["--prize", prize] if prize else [])],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline().split()
        if len(line) != 2 or line[0] != "ready":
            raise RuntimeError("the social server could not serve")
        self.token = line[1]

    def command(self, program, binary, app_args):
        """The app's command line: in a mount namespace where the system's certificate folder holds only
        the server's authority, in a session bus with a keyring that holds the token."""
        inner = ("(printf vantel-bench | exec gnome-keyring-daemon --foreground --unlock --components=secrets "
                 ">/dev/null 2>&1 &) && \"$1\" store-token \"$2\" && shift 2 && exec \"$@\"")
        return ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                "mount --bind \"$0\" /etc/ssl/certs && exec dbus-run-session -- sh -c '" + inner + "' sh \"$@\"",
                self.trust, program, self.token, binary, *app_args]

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()
        shutil.rmtree(self.trust, ignore_errors=True)


def app_pid(runner):
    """The app, under dbus-run-session (and the shells and unshare of a --server run)."""
    for _ in range(200):
        seen = [runner.pid]
        for _ in range(6):
            children = []
            for parent in seen:
                children += subprocess.run(["pgrep", "-P", str(parent)], capture_output=True, text=True).stdout.split()
            for pid in children:
                try:
                    with open(f"/proc/{pid}/comm") as f:
                        name = f.read().strip()
                except FileNotFoundError:
                    continue
                if name.startswith("vantel"):
                    return int(pid)
            seen = children
        time.sleep(0.1)
    raise RuntimeError("the app did not start")


def perf_record(folder, pid, state, events=None):
    """perf samples of every thread of the app over a measured window, with their call chains, into
    FOLDER/STATE.data (a second window of the same state gets a numbered name); with `events`
    (sched:sched_wakeup) each such event is recorded instead, with the chain of the thread that
    caused it."""
    if not folder:
        return None
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, f"{state}.data")
    n = 1
    while os.path.exists(path):
        n += 1
        path = os.path.join(folder, f"{state}-{n}.data")
    what = ["-e", events] if events else ["-F", "999"]
    return subprocess.Popen(["perf", "record", "-q", *what, "--call-graph", "dwarf,65528", "-p", str(pid),
                             "-o", path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def perf_stop(recorder):
    if recorder:
        recorder.send_signal(signal.SIGINT)
        recorder.wait()


def shot(folder, display, state):
    """The screen as a state's window starts (STATE.png in the folder), to see what was measured."""
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["import", "-window", "root", os.path.join(folder, state + ".png")],
                   env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def cost(args):
    if args.shots and not shutil.which("import"):
        raise SystemExit("outside.py: --shots takes its screenshots with ImageMagick's import (apt-get install imagemagick)")
    server = Xvfb()
    home = tempfile.mkdtemp(prefix="vantel-home-")
    env = environment(home)
    env["DISPLAY"] = server.display
    social = None
    app_args = args.app_args.split() if args.app_args else []
    if args.server is not None:
        program = args.server or os.path.join(os.path.dirname(os.path.abspath(args.binary)), "..", "bench", "app",
                                              "bench_social_server")
        social = SocialServer(program, home, args.friends, args.points, args.prize)
        command = social.command(program, args.binary, app_args)
    else:
        command = ["dbus-run-session", "--", args.binary, *app_args]
    if args.events:
        # The app's main thread counts its events into the file (bench_event_count, preloaded).
        library = os.path.join(os.path.dirname(os.path.abspath(args.binary)), "..", "bench", "app",
                               "libbench_event_count.so")
        env["LD_PRELOAD"] = args.event_count or library
        env["VANTEL_EVENTS_FILE"] = os.path.abspath(args.events)
        env["VANTEL_EVENTS_EVERY"] = str(int(args.window))
    runner = subprocess.Popen(command, env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    presence = None
    try:
        pid = app_pid(runner)
        time.sleep(3)
        wins = xdotool(server.display, "search", "--onlyvisible", "--name", "Vantel")
        if not wins:
            wins = xdotool(server.display, "search", "--onlyvisible", "--class", "vantel")
        dash = wins[-1] if wins else None
        presence = Presence(server.display, args.present)
        if dash:
            xdotool(server.display, "windowfocus", "--sync", dash)
        focused = time.monotonic()
        if args.clicks:
            # Opens another screen first, the way a user does: clicks at screen points, each given
            # time for what it opens to come in; the states are then measured on that screen.
            time.sleep(max(0.0, focused + args.settle - time.monotonic()))
            for click in args.clicks:
                x, y = click.split(",")
                xdotool(server.display, "mousemove", x, y, "click", "1")
                time.sleep(3)
            xdotool(server.display, "mousemove", *map(str, PARKED))
            presence.start()
            time.sleep(args.opened_settle)
        elif args.present:
            xdotool(server.display, "mousemove", *map(str, PARKED))
            presence.start()
        for state in args.states.split(","):
            if state == "spin":
                x, y = args.spin.split(",")
                xdotool(server.display, "mousemove", x, y, "click", "1")
                xdotool(server.display, "mousemove", *map(str, PARKED))
                l = load()
                recorder = perf_record(args.perf, pid, "spin", args.perf_events)
                # The wheel's turn, then the prize (its burst): measured one after the other, and whole.
                turn = min(args.spin_turn, args.spin_window)
                parts = [(turn, window(pid, turn))]
                if args.spin_window > turn:
                    parts.append((args.spin_window - turn, window(pid, args.spin_window - turn)))
                perf_stop(recorder)
                share, wakes, rows, count = joined(parts)
                print(f"spin: {share:.2f} % of a core, {wakes:.0f} wake-ups/s over {args.spin_window:.0f} s, "
                      f"{count} threads, load {l}")
                for name, tid, s, w in rows[:8]:
                    print(f"    {name:<18} {s:6.2f} %  {w:7.1f}/s")
                for what, (seconds, (s, w, _, _)) in zip(["the turn", "the prize"], parts):
                    print(f"  {what}: {s:.2f} % of a core, {w:.0f} wake-ups/s over {seconds:.1f} s")
                sys.stdout.flush()
                time.sleep(args.after_spin)
                continue
            if state != "acting":
                time.sleep(max(0.0, focused + args.settle - time.monotonic()))
            other = None
            if state == "covered" and dash:
                other = subprocess.Popen(["xmessage", "-geometry", "1600x1000+0+0", "cover"],
                                         env=dict(os.environ, DISPLAY=server.display),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(2)
                xdotool(server.display, "windowfocus", dash)
                time.sleep(1)
            if state == "unmapped" and dash:
                xdotool(server.display, "windowunmap", "--sync", dash)
                time.sleep(1)
            l = load()
            shot(args.shots, server.display, state)
            recorder = perf_record(args.perf, pid, state, args.perf_events)
            share, wakes, rows, count = window(pid, args.window)
            perf_stop(recorder)
            print(f"{state}: {share:.2f} % of a core, {wakes:.0f} wake-ups/s, {count} threads, load {l}")
            for name, tid, s, w in rows[:8]:
                print(f"    {name:<18} {s:6.2f} %  {w:7.1f}/s")
            if other:
                other.terminate()
                other.wait()
            if state == "unmapped" and dash:
                xdotool(server.display, "windowmap", "--sync", dash)
                xdotool(server.display, "windowfocus", dash)
                time.sleep(1)
            sys.stdout.flush()
    finally:
        if presence:
            presence.stop()
        os.killpg(runner.pid, signal.SIGTERM)
        runner.wait()
        if social:
            social.close()
        server.close()
        shutil.rmtree(home, ignore_errors=True)


def login_home(template, display):
    """A throwaway home, a copy of `template` when one is given, and the app's environment in it."""
    home = tempfile.mkdtemp(prefix="vantel-home-")
    if template:
        shutil.copytree(template, home, dirs_exist_ok=True, symlinks=True)
    env = environment(home)
    env["DISPLAY"] = display
    return home, env


def mappings(pid):
    """PSS, RSS, written (Private_Dirty) and anonymous memory per mapped file, in KiB, from
    /proc/PID/smaps: what each library, the binary and the heap cost at this moment."""
    out = {}
    name = None
    try:
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                head = line.split(None, 5)
                if head and "-" in head[0] and not head[0].endswith(":"):
                    path = head[5].strip() if len(head) > 5 else ""
                    name = path if path.startswith("/") else "[anonymous]" if not path or path == "[heap]" \
                        or path.startswith("[anon") or path.startswith("[stack") else path
                    if name.startswith("/memfd:") or " (deleted)" in name:
                        name = "[anonymous]"
                    out.setdefault(name, {"Pss": 0, "Rss": 0, "Private_Dirty": 0, "Anonymous": 0})
                    continue
                key, _, rest = line.partition(":")
                if name and key in ("Pss", "Rss", "Private_Dirty", "Anonymous"):
                    out[name][key] += int(rest.split()[0])
    except FileNotFoundError:
        pass
    return out


class StandInSystemBus:
    """A bus the app takes for the system bus, with NetworkManager served on it."""

    def __init__(self, network_manager):
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.bus.stdout.readline().strip()
        self.manager = subprocess.Popen([network_manager], env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address),
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if self.manager.stdout.readline().strip() != "ready":
            raise RuntimeError("the NetworkManager stand-in could not serve")

    def close(self):
        for p in (self.manager, self.bus):
            p.terminate()
            p.wait()


class SessionBus:
    """A private session bus, up before the app is."""

    def __init__(self, env):
        self.proc = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.proc.stdout.readline().strip()

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def seasoned(binary, home_template, display, system_bus=None):
    """A copy of `home_template` (or an empty home) the app has started in once, to its first idle."""
    _, _, _, _, _, home = start_once(binary, home_template, display, system_bus, keep=True)
    return home


def start_once(binary, home_template, display, system_bus=None, first=True, keep=False):
    home, env = login_home(home_template, display)
    if system_bus:
        env["DBUS_SYSTEM_BUS_ADDRESS"] = system_bus
    bus = None
    if first:
        command = ["dbus-run-session", "--", binary, "--login"]
    else:
        bus = SessionBus(env)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.address
        command = [binary, "--login"]
    began = time.monotonic()
    runner = subprocess.Popen(command, env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    pid = child_pid(runner.pid) if first else runner.pid
    # The first idle: processor time stands still for 150 ms once the app's own threads run (a
    # pause while the process is still loading or waiting on the bus does not count).
    last, still_since = None, None
    while True:
        now = time.monotonic()
        running = threads(pid)
        t = sum(v[1] for v in running.values())
        if t != last or len(running) < 4:
            last, still_since = t, now
        elif now - still_since >= 0.15:
            break
        if now - began > 20:
            break
        time.sleep(0.01)
    elapsed = still_since - began
    figures = memory(pid)
    figures["mappings"] = mappings(pid)
    names = sorted(v[0] for v in running.values())
    with open(f"/proc/{pid}/maps") as f:
        libs = {line.split()[-1] for line in f if ".so" in line}
    os.killpg(runner.pid, signal.SIGTERM)
    runner.wait()
    if bus:
        bus.close()
    if keep:
        shutil.rmtree(os.path.join(home, ".run"), ignore_errors=True)
        return elapsed, figures, names, len(libs), t / HZ, home
    shutil.rmtree(home, ignore_errors=True)
    return elapsed, figures, names, len(libs), t / HZ


def memory(pid):
    """PSS, RSS and the written part (Private_Dirty: the heap, the stacks, the relocated data; what
    the process alone costs, which unlike PSS does not move as other programs share the same
    libraries), in MiB."""
    out = {"Pss": 0.0, "Rss": 0.0, "Private": 0.0}
    try:
        with open(f"/proc/{pid}/smaps_rollup") as f:
            for line in f:
                key, _, rest = line.partition(":")
                if key in ("Pss", "Rss"):
                    out[key] = int(rest.split()[0]) / 1024
                elif key == "Private_Dirty":
                    out["Private"] += int(rest.split()[0]) / 1024
    except FileNotFoundError:
        pass
    return out


def visible_dashboard(display):
    return bool(xdotool(display, "search", "--onlyvisible", "--name", "^Vantel$"))


def open_once(binary, home_template, display):
    home, env = login_home(home_template, display)
    runner = subprocess.Popen(["dbus-run-session", "--", binary, "--login"], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        pid = child_pid(runner.pid)
        last, still_since, began = None, time.monotonic(), time.monotonic()
        while time.monotonic() - still_since < 0.5 and time.monotonic() - began < 30:
            t = sum(v[1] for v in threads(pid).values())
            if t != last:
                last, still_since = t, time.monotonic()
            time.sleep(0.01)
        # The second launch finds the running instance through the runtime folder and hands over.
        with open(f"/proc/{pid}/environ", "rb") as f:
            running = dict(e.decode().split("=", 1) for e in f.read().split(b"\0") if b"=" in e)
        env_second = dict(env, DBUS_SESSION_BUS_ADDRESS=running.get("DBUS_SESSION_BUS_ADDRESS", ""))
        asked = time.monotonic()
        second = subprocess.Popen([binary], env=env_second, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        while time.monotonic() - asked < 20:
            if visible_dashboard(display):
                break
            time.sleep(0.002)
        mapped = time.monotonic()
        second.wait(timeout=20)
        # What the hand-off alone takes (a launch, its finding the running instance, its exit), timed
        # on a second request once the dashboard shows: the opening is what lies beyond it.
        time.sleep(1)
        again = time.monotonic()
        subprocess.run([binary], env=env_second, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)
        hand_off = time.monotonic() - again
        return mapped - asked, mapped - asked - hand_off
    finally:
        os.killpg(runner.pid, signal.SIGTERM)
        runner.wait()
        shutil.rmtree(home, ignore_errors=True)


def open_from_tray(binary, home_template, display, host_binary):
    """The opening the way a user asks for it without a second process: a click on the tray item,
    sent over the session bus by a tray host (bench_tray_host), timed from the click until the
    dashboard's window is mapped."""
    home, env = login_home(home_template, display)
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    host = app = None
    try:
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        host = subprocess.Popen([host_binary], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if host.stdout.readline().strip() != "ready":
            raise RuntimeError("the tray host could not serve")
        app = subprocess.Popen([binary, "--login"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not host.stdout.readline().startswith("item "):
            raise RuntimeError("the app showed no tray item")
        last, still_since, began = None, time.monotonic(), time.monotonic()
        while time.monotonic() - still_since < 0.5 and time.monotonic() - began < 30:
            t = sum(v[1] for v in threads(app.pid).values())
            if t != last:
                last, still_since = t, time.monotonic()
            time.sleep(0.01)
        asked = time.monotonic()
        host.stdin.write("activate\n")
        host.stdin.flush()
        while time.monotonic() - asked < 20:
            if visible_dashboard(display):
                break
            time.sleep(0.002)
        mapped = time.monotonic()
        if host.stdout.readline().strip() != "asked":
            raise RuntimeError("the tray host did not click")
        return mapped - asked, mapped - asked
    finally:
        for p in (app, host, bus):
            if p:
                p.terminate()
                p.wait()
        shutil.rmtree(home, ignore_errors=True)


def side_by_side(args, once, display):
    """Runs `once` for an empty home and the history home in turn, each figure with the load."""
    homes = [None] + ([args.history] if args.history else [])
    results = {h: [] for h in homes}
    for _ in range(args.runs):
        for h in homes:
            results[h].append((once(args.binary, h, display), load()))
    return homes, results


def opening(args):
    server = Xvfb()
    try:
        if args.via == "tray":
            host = args.tray_host or os.path.join(os.path.dirname(os.path.abspath(args.binary)), "..", "bench", "app",
                                                  "bench_tray_host")
            homes, results = side_by_side(args, lambda b, h, d: open_from_tray(b, h, d, host), server.display)
            for h in homes:
                whole = sorted(r[0][0] for r in results[h])
                loads = " ".join(x[1] for x in results[h])
                print(f"{'history ' + h if h else 'empty'}: dashboard mapped {whole[len(whole) // 2] * 1000:.0f} ms after "
                      f"the tray click (median of {len(whole)}: {', '.join(f'{t * 1000:.0f}' for t in whole)}); load {loads}")
            return
        homes, results = side_by_side(args, open_once, server.display)
        for h in homes:
            whole = sorted(r[0][0] for r in results[h])
            after = sorted(r[0][1] for r in results[h])
            loads = " ".join(x[1] for x in results[h])
            print(f"{'history ' + h if h else 'empty'}: dashboard mapped {whole[len(whole) // 2] * 1000:.0f} ms after the "
                  f"second launch (median of {len(whole)}: {', '.join(f'{t * 1000:.0f}' for t in whole)}), "
                  f"{after[len(after) // 2] * 1000:.0f} ms beyond the hand-off's own time ({', '.join(f'{t * 1000:.0f}' for t in after)}); "
                  f"load {loads}")
    finally:
        server.close()


def settled(binary):
    """A binary linked moments ago still has dirty pages in the page cache, which /proc would count
    as the process's own written memory: they go to disk first."""
    fd = os.open(binary, os.O_RDONLY)
    try:
        os.fsync(fd)
    finally:
        os.close(fd)


def start(args):
    settled(args.binary)
    server = Xvfb()
    system = None
    try:
        if args.network_manager is not None:
            system = StandInSystemBus(args.network_manager or os.path.join(
                os.path.dirname(os.path.abspath(args.binary)), "..", "bench", "app", "bench_network_manager"))
        address = system.address if system else None
        if args.first:
            def once(b, h, d):
                return start_once(b, h, d, address)
        else:
            ready = {h: seasoned(args.binary, h, server.display, address)
                     for h in [None] + ([args.history] if args.history else [])}

            def once(b, h, d):
                return start_once(b, ready[h], d, address, first=False)
        try:
            homes, results = side_by_side(args, once, server.display)
        finally:
            if not args.first:
                for home in ready.values():
                    shutil.rmtree(home, ignore_errors=True)
        for h in homes:
            times = sorted(r[0][0] for r in results[h])
            median = times[len(times) // 2]

            def mid(pick):
                values = sorted(pick(r[0]) for r in results[h])
                return values[len(values) // 2]
            r = results[h][-1][0]
            loads = " ".join(x[1] for x in results[h])
            print(f"{'history ' + h if h else 'empty'}: start {median:.3f} s (median of {len(times)}: "
                  f"{', '.join(f'{t:.3f}' for t in times)}), processor {mid(lambda x: x[4]) * 1000:.0f} ms, "
                  f"PSS {mid(lambda x: x[1]['Pss']):.1f} MiB, RSS {mid(lambda x: x[1]['Rss']):.1f} MiB, "
                  f"written {mid(lambda x: x[1]['Private']):.1f} MiB, {len(r[2])} threads, "
                  f"{r[3]} shared objects; load {loads}")
            print(f"    threads: {' '.join(r[2])}")
            if args.mappings:
                rows = sorted(r[1]["mappings"].items(), key=lambda kv: -kv[1]["Pss"])
                print(f"    {'PSS KiB':>9} {'RSS KiB':>9} {'written':>9} {'anon':>7}  mapping (the last run)")
                anonymous = r[1]["mappings"].get("[anonymous]")
                for path, v in [kv for kv in rows if kv[0] != "[anonymous]"][:args.mappings] + \
                        ([("[anonymous]", anonymous)] if anonymous else []):
                    print(f"    {v['Pss']:9d} {v['Rss']:9d} {v['Private_Dirty']:9d} {v['Anonymous']:7d}  {path}")
    finally:
        if system:
            system.close()
        server.close()


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="what", required=True)
    c = sub.add_parser("cost")
    c.add_argument("binary")
    c.add_argument("--window", type=float, default=20)
    c.add_argument("--settle", type=float, default=50)
    c.add_argument("--states", default="acting,shown,covered,unmapped")
    c.add_argument("--clicks", nargs="*", default=[],
                   help="X,Y screen points clicked in turn after the settle, before the states are measured "
                        "(on the 1600x1000 screen: 1068,121 opens the your-mascot card, then 515,208 its darts)")
    c.add_argument("--opened-settle", type=float, default=45,
                   help="seconds after the clicks before the states are measured: a live mascot the screen "
                        "made shows off for its first 40 s; without --present, 60 s or more measure a user away")
    c.add_argument("--server", nargs="?", const="", default=None,
                   help="run the app joined to bench_social_server (by default the one of the binary's build)")
    c.add_argument("--friends", type=int, default=50, help="the member's friends on --server")
    c.add_argument("--points", type=int, default=5000, help="the member's points on --server")
    c.add_argument("--prize", help="the prize the wheel deals at every spin on --server (costume.halo: a legendary "
                                   "burst); common ones in turn without it")
    c.add_argument("--app-args", default="", help="arguments for the app, as one string: \"--tab friends\"")
    c.add_argument("--spin", default="574,661",
                   help="X,Y of the wheel's spin button, clicked by the state spin (the your-mascot card open)")
    c.add_argument("--spin-window", type=float, default=8, help="seconds a spin is measured over")
    c.add_argument("--spin-turn", type=float, default=3.6,
                   help="seconds of the spin's window shown apart as the turn (the wheel turns 3.6 s from the "
                        "server's answer and shows its prize at 3.7 s, so a longer turn takes in the burst's "
                        "start); the rest as the prize, whose burst then plays")
    c.add_argument("--events", help="a file the app's main thread writes its events into, by kind and receiver, "
                                     "a table each window (bench_event_count preloaded; it costs a little)")
    c.add_argument("--perf", help="a folder for perf samples of each measured window (STATE.data), with call chains; "
                   "they weigh on what is measured")
    c.add_argument("--perf-events", help="with --perf, the events recorded instead of samples, each with its call "
                   "chain: sched:sched_wakeup tells what wakes a thread (perf script shows the waker and the woken)")
    c.add_argument("--shots", help="a folder for a screenshot of each measured state as its window starts (STATE.png)")
    c.add_argument("--event-count", help="libbench_event_count.so (by default the one of the binary's build)")
    c.add_argument("--present", type=float, default=0,
                   help="nudge the parked pointer one pixel every so many seconds, from the clicks on (or the first "
                        "state), so the user stays present: after a minute without input the mascots doze off, "
                        "and their pauses grow")
    c.add_argument("--after-spin", type=float, default=10,
                   help="seconds after a spin's window before the next state: the prize card comes in (the spin's "
                        "click is input: without --present, over 52 s make the next state one of a user away)")
    s = sub.add_parser("start")
    s.add_argument("binary")
    s.add_argument("--runs", type=int, default=5)
    s.add_argument("--history")
    s.add_argument("--first", action="store_true",
                   help="time a first start in a bare home and a bus of its own, not a login's")
    s.add_argument("--mappings", type=int, default=0, help="break the memory down by file: the N largest")
    s.add_argument("--network-manager", nargs="?", const="", default=None,
                   help="serve NetworkManager on a stand-in system bus (bench_network_manager)")
    o = sub.add_parser("open")
    o.add_argument("binary")
    o.add_argument("--runs", type=int, default=5)
    o.add_argument("--history")
    o.add_argument("--via", choices=["launch", "tray"], default="launch")
    o.add_argument("--tray-host", help="bench_tray_host (by default the one of the binary's build)")
    args = parser.parse_args()
    {"cost": cost, "start": start, "open": opening}[args.what](args)


if __name__ == "__main__":
    main()
