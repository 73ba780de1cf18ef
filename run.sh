#!/usr/bin/env bash
# The main job: installs what is missing, builds, and plays a match.
#   ./run.sh             a fast match on the built-in practice pitch: the team
#                        against itself, with progress, the score, the game log
#                        and the match viewer page made from it
#   ./run.sh HOST [PORT] the team against itself on a real soccer server
# HALF_CYCLES and STEP_MS change the length of a half and of a cycle on the pitch.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target player pitch replay series crude_team viewer matchstats

stamp="$(date +%Y%m%d-%H%M%S)"
dir="matches/$stamp"
mkdir -p "$dir"

if [ $# -ge 1 ]; then
  host="$1"
  port="${2:-6000}"
  echo "Playing Home against Away on the soccer server at $host:$port; logs in $dir"
  ./start.sh -H "$host" -p "$port" -t Home -o "$dir/Home" &
  sleep 2
  ./start.sh -H "$host" -p "$port" -t Away -o "$dir/Away" &
  wait
  exit 0
fi

# Two halves of the league's length at 20 ms a cycle, about two and a half
# minutes: the team scores a goal about every 1500 cycles against itself, so
# a much shorter match would usually end without one.
half="${HALF_CYCLES:-3000}"
step="${STEP_MS:-20}"
log="$dir/match.rcg"
page="$dir/match.html"
# The viewer page beside the game log; the viewer itself says why when a log
# cannot be shown.
write_viewer() {
  if [ -s "$log" ] && ./build/tools/viewer -o "$page" "$log" > /dev/null; then
    echo "Match viewer: $page (open it in a web browser)"
  fi
}
# A draw stays a draw here: no extra time, no shoot-out.
./build/pitch/pitch --port 0 --half-cycles "$half" --step-ms "$step" --log "$log" \
  --extra-halves 0 --no-shoot-out > "$dir/pitch.out" 2>&1 &
pitch_pid=$!
trap 'kill $pitch_pid 2>/dev/null; wait; echo; write_viewer; exit 130' INT TERM

port=""
for _ in $(seq 1 50); do
  port="$(sed -n 's/.*serving on [0-9.]*:\([0-9]*\).*/\1/p' "$dir/pitch.out")"
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "The practice pitch did not start; see $dir/pitch.out" >&2
  exit 1
fi

echo "Practice pitch on port $port: Home against Away, two halves of $half cycles ($step ms each)"
./start.sh -p "$port" -t Home -o "$dir/Home" > /dev/null &
sleep 1.5
./start.sh -p "$port" -t Away -o "$dir/Away" > /dev/null &

total=$((2 * half))
while kill -0 "$pitch_pid" 2>/dev/null; do
  cycle="$(grep -o '^(show [0-9]*' "$log" 2>/dev/null | tail -n 1 | cut -d' ' -f2 || true)"
  printf '\r  cycle %s of %s ' "${cycle:-0}" "$total"
  sleep 1
done
echo
wait "$pitch_pid" || true
echo "Waiting for the players to notice the end of the match..."
wait

score="$(grep '^(team ' "$log" | tail -n 1 || true)"
if [ -n "$score" ]; then
  set -- $score
  echo "Final score: $3 ${5%)} - ${6%)} $4"
fi
if [ -s "$log" ]; then
  ./build/tools/matchstats "$log" | tail -n +2
fi
echo "Game log: $log"
write_viewer
echo "Player logs: $dir/Home and $dir/Away"
