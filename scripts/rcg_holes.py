#!/usr/bin/env python3
"""The cycles in which a player's team sent the server no command it performed.

    scripts/rcg_holes.py GAME_LOG...

Reads game logs of text format version 5. Every "show" line carries, for each
player, the server's counts of the commands it performed ("(c kick dash turn
catch move turn_neck change_view say tackle pointto attentionto)"). A cycle
in which none of a player's primary commands (kick, dash, turn, catch, move,
tackle) was counted is a hole: the player stood; a cycle with no command
counted at all (not even a neck turn) is a silent one. Counted per team and
cycle of the log (the clock stopped counts too), and apart for play_on
alone, for the field players: a goalkeeper stands in his goal by choice.
The first line of a log has no line before it to compare with.
"""
import re
import sys

PRIMARY = (0, 1, 2, 3, 4, 8)
PLAYER = re.compile(r"\(\((l|r) (\d+)\)[^(]*(?:\([^()]*\)\s*)*?\(c ([\d ]+)\)")


def main():
    total = {}
    for path in sys.argv[1:]:
        teams = {}
        mode = "before_kick_off"
        last = {}
        with open(path, errors="replace") as f:
            for line in f:
                if line.startswith("(team "):
                    parts = line.split()
                    teams["l"], teams["r"] = parts[2], parts[3]
                elif line.startswith("(playmode "):
                    mode = line.split()[2].rstrip(")")
                elif line.startswith("(show "):
                    for side, unum, counts in PLAYER.findall(line):
                        c = [int(x) for x in counts.split()]
                        key = (side, unum)
                        primary = sum(c[i] for i in PRIMARY if i < len(c))
                        every = sum(c)
                        if key in last and unum != "1":
                            team = teams.get(side, side)
                            t = total.setdefault(team, [0, 0, 0, 0, 0, 0])
                            hole = primary == last[key][0]
                            silent = every == last[key][1]
                            t[0] += 1
                            t[1] += hole
                            t[2] += silent
                            if mode == "play_on":
                                t[3] += 1
                                t[4] += hole
                                t[5] += silent
                        last[key] = (primary, every)
    def pct(k, n):
        return f"{k:6d} ({100.0 * k / max(n, 1):.2f} %)"
    print("field players: cycles, holes (no primary command), silent (no command)")
    for team, (n, holes, silent, n_on, holes_on, silent_on) in sorted(total.items()):
        print(f"{team:12s} all {n:7d} holes {pct(holes, n)} silent {pct(silent, n)}"
              f"   play_on {n_on:7d} holes {pct(holes_on, n_on)} silent {pct(silent_on, n_on)}")


if __name__ == "__main__":
    main()
