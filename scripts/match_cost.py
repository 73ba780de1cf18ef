#!/usr/bin/env python3
"""The processor time both teams spend in real-server matches, from /proc.

    scripts/match_cost.py DIR [--cycles N]

Watches every rcssserver whose working folder lies under DIR (the --out
folder of a series, which starts one server per match in the match's folder)
and every process whose command line names that server's player or coach
port. The user and system time of each process and of each of its threads
(fields 14 and 15 of stat) are sampled twice a second, so the last sample of
a player that ends on its own is at most half a second old. When a server is
gone it prints one line per team: processes, processor seconds and
milliseconds per player and cycle (N cycles, by default 2000: two halves of
1000), the coach apart; for our players also the share of each thread (in
the order they were started: main, then the others) and the holes they
counted themselves. It ends when no server under DIR has been seen for 60 s.
"""
import argparse
import os
import re
import sys
import time

HZ = os.sysconf("SC_CLK_TCK")


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def cpu_ticks(stat):
    # The command name may hold spaces and brackets: count from the last ')'.
    fields = stat[stat.rfind(b")") + 2:].split()
    return int(fields[11]) + int(fields[12])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("dir")
    ap.add_argument("--cycles", type=int, default=2000)
    ap.add_argument("--interval", type=float, default=0.5)
    a = ap.parse_args()
    root = os.path.realpath(a.dir)
    servers = {}  # server pid -> (player port, coach port, folder)
    procs = {}  # pid -> {server, team, kind, ticks, threads{tid: ticks}}
    skip = set()
    idle_since = time.monotonic()
    while time.monotonic() - idle_since < 60:
        pids = [int(p) for p in os.listdir("/proc") if p.isdigit()]
        for pid in pids:
            if pid in servers or pid in procs or pid in skip:
                continue
            raw = read(f"/proc/{pid}/cmdline")
            if raw is None:
                continue
            args = raw.split(b"\0")
            text = b" ".join(args).decode(errors="replace") + " "
            if "rcssserver" in args[0].decode(errors="replace") and "server::port=" in text:
                try:
                    cwd = os.readlink(f"/proc/{pid}/cwd")
                except OSError:
                    continue
                if cwd != root and not cwd.startswith(root + "/"):
                    skip.add(pid)
                    continue
                port = re.search(r"server::port=(\d+)", text).group(1)
                coach = re.search(r"server::olcoach_port=(\d+)", text).group(1)
                servers[pid] = (port, coach, cwd)
                continue
            if args[0].endswith(b"sh") or b"start.sh" in raw:
                skip.add(pid)
                continue
            for spid, (port, coach, _) in servers.items():
                kind = None
                if f" -port {port} " in text or f" -p {port} " in text:
                    kind = "player"
                elif f" -p {coach} " in text:
                    kind = "coach"
                if kind:
                    m = re.search(r" -t (\S+)", text)
                    procs[pid] = {"server": spid, "team": m.group(1) if m else "?",
                                  "kind": kind, "ticks": 0, "threads": {}}
                    break
        for pid, p in procs.items():
            stat = read(f"/proc/{pid}/stat")
            if stat is None:
                continue
            p["ticks"] = cpu_ticks(stat)
            try:
                tids = os.listdir(f"/proc/{pid}/task")
            except OSError:
                continue
            for tid in tids:
                st = read(f"/proc/{pid}/task/{tid}/stat")
                if st is not None:
                    p["threads"][int(tid)] = cpu_ticks(st)
        for spid in list(servers):
            if os.path.exists(f"/proc/{spid}"):
                continue
            port, _, folder = servers.pop(spid)
            report(spid, port, folder, root, procs, a.cycles)
            for pid in [k for k, v in procs.items() if v["server"] == spid]:
                del procs[pid]
        if servers:
            idle_since = time.monotonic()
        time.sleep(a.interval)


def report(spid, port, folder, root, procs, cycles):
    with open("/proc/loadavg") as f:
        load = " ".join(f.read().split()[:3])
    print(f"match {os.path.relpath(folder, root)} (port {port}), {cycles} cycles, load {load}")
    teams = {}
    for p in procs.values():
        if p["server"] == spid:
            teams.setdefault((p["team"], p["kind"]), []).append(p)
    for (team, kind), ps in sorted(teams.items()):
        total = sum(p["ticks"] for p in ps) / HZ
        per = 1000.0 * total / len(ps) / cycles
        line = f"  {team:10s} {kind:6s} {len(ps):2d} processes {total:8.2f} s {per:6.3f} ms per process and cycle"
        nthreads = {len(p["threads"]) for p in ps}
        if kind == "player" and len(nthreads) == 1 and nthreads.pop() > 1:
            shares = []
            for p in ps:
                ordered = [p["threads"][t] for t in sorted(p["threads"])]
                shares.append(ordered)
            sums = [sum(col) for col in zip(*shares)]
            whole = sum(sums) or 1
            line += "  threads " + " ".join(f"{100.0 * s / whole:.0f}%" for s in sums)
        print(line)
    holes = []
    for dirpath, _, files in os.walk(folder):
        for name in files:
            if not name.endswith(".log"):
                continue
            text = read(os.path.join(dirpath, name)) or b""
            m = re.search(rb"Number of holes: (\d+)", text)
            if m:
                holes.append(int(m.group(1)))
    if holes:
        print(f"  our holes: {sum(holes)} in {len(holes)} players, "
              f"{100.0 * sum(holes) / len(holes) / cycles:.2f} % of the player-cycles")
    sys.stdout.flush()


if __name__ == "__main__":
    main()
