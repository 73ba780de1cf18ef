#!/usr/bin/env bash
# Starts a whole team against a soccer server: the goalkeeper first, then
# players 2 to 11 in order (each player waits 100 ms per number before it
# registers, so they join in number order). Every player writes its output
# to a log file of its own. Ctrl-C ends them all; so does the server falling
# silent at the end of a match (each player stops after its time-out).
set -u

usage() {
  cat <<'USAGE'
usage: start.sh [-H host] [-p port] [-t team] [-b player] [-f formations]
                [-c params] [-o logdir] [-n count] [-h]
  -H host        host of the soccer server (default localhost)
  -p port        port of the soccer server (default 6000)
  -t team        team name (default vorn)
  -b player      the player program (default build/player beside this script)
  -f formations  formation file (default formations.conf beside this script)
  -c params      the players' parameter file ("name : value" lines, see the
                 README); default: none, the built-in values
  -o logdir      folder for the players' log files (default logs/TEAM)
  -n count       start players 1 to count only (default 11)
  -h             this help
USAGE
}

here="$(cd "$(dirname "$0")" && pwd)"
host=localhost
port=6000
team=vorn
player="$here/build/player"
formations="$here/formations.conf"
params=""
logdir=""
count=11

while getopts ":H:p:t:b:f:c:o:n:h" opt; do
  case "$opt" in
    H) host="$OPTARG" ;;
    p) port="$OPTARG" ;;
    t) team="$OPTARG" ;;
    b) player="$OPTARG" ;;
    f) formations="$OPTARG" ;;
    c) params="$OPTARG" ;;
    o) logdir="$OPTARG" ;;
    n) count="$OPTARG" ;;
    h) usage; exit 0 ;;
    :) echo "start.sh: option -$OPTARG needs a value" >&2; usage >&2; exit 1 ;;
    *) echo "start.sh: unknown option -$OPTARG" >&2; usage >&2; exit 1 ;;
  esac
done

case "$count" in
  ''|*[!0-9]*) echo "start.sh: count must be a number from 1 to 11" >&2; exit 1 ;;
esac
if [ "$count" -lt 1 ] || [ "$count" -gt 11 ]; then
  echo "start.sh: count must be a number from 1 to 11" >&2
  exit 1
fi
if [ ! -x "$player" ]; then
  echo "start.sh: no player program at $player (build it with ./run.sh)" >&2
  exit 1
fi
if [ -n "$params" ] && [ ! -r "$params" ]; then
  echo "start.sh: cannot read the parameter file $params" >&2
  exit 1
fi
[ -n "$logdir" ] || logdir="logs/$team"
mkdir -p "$logdir" || exit 1

pids=()
stop_all() {
  trap - INT TERM
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait
  exit 130
}
trap stop_all INT TERM

for number in $(seq 1 "$count"); do
  if [ -n "$params" ]; then
    "$player" -h "$host" -port "$port" -t "$team" -n "$number" -f "$formations" -p "$params" \
      > "$logdir/player$number.log" 2>&1 &
  else
    "$player" -h "$host" -port "$port" -t "$team" -n "$number" -f "$formations" \
      > "$logdir/player$number.log" 2>&1 &
  fi
  pids+=("$!")
done
echo "start.sh: team $team started ($count players) against $host:$port; logs in $logdir"
wait
