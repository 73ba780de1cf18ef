#!/usr/bin/env bash
# Plays a full match on the practice pitch with all 22 players built with
# sanitizers, and says whether any of them reported something.
#
#   scripts/sanitizer_match.sh address|thread [STEP_MS [SEED]]
#
# "address" takes the players of build-asan (AddressSanitizer with leak
# detection and UndefinedBehaviorSanitizer), "thread" those of build-tsan
# (ThreadSanitizer); ./test.sh builds both trees. The pitch is the plain
# tree's. The cycle is long (100 ms for address, 150 ms for thread by
# default) because the sanitized players think several times slower. The
# game log, the pitch's output and every player's log (standard error
# included) go to matches/sanitizer-KIND-DATE-TIME. HALF_CYCLES shortens
# the halves (3000 by default) for a quick look. Exit status 0 only when
# the match ran to the end, all 22 players printed their shutdown statistics
# and no log holds a sanitizer report.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
kind="${1:-}"
case "${kind}" in
  address) tree=build-asan; step="${2:-100}" ;;
  thread) tree=build-tsan; step="${2:-150}" ;;
  *) echo "usage: scripts/sanitizer_match.sh address|thread [STEP_MS [SEED]]" >&2; exit 2 ;;
esac
seed="${3:-$(date +%s)}"
player="${root}/${tree}/player"
pitch="${root}/build/pitch/pitch"
for program in "${player}" "${pitch}"; do
  [ -x "${program}" ] || { echo "(sanitizer_match.sh) no program ${program}: run ./test.sh first" >&2; exit 2; }
done

dir="${root}/matches/sanitizer-${kind}-$(date +%Y%m%d-%H%M%S)"
mkdir -p "${dir}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

"${pitch}" --port 0 --half-cycles "${HALF_CYCLES:-3000}" --step-ms "${step}" --seed "${seed}" --extra-halves 0 --no-shoot-out \
  --log "${dir}/match.rcg" > "${dir}/pitch.out" 2>&1 &
pitch_pid=$!
port=""
for _ in $(seq 1 50); do
  port="$(sed -n 's/.*serving on [0-9.]*:\([0-9]*\).*/\1/p' "${dir}/pitch.out")"
  [ -n "${port}" ] && break
  sleep 0.1
done
if [ -z "${port}" ]; then
  echo "(sanitizer_match.sh) the pitch did not start; see ${dir}/pitch.out" >&2
  kill "${pitch_pid}" 2>/dev/null
  exit 1
fi
echo "${kind} sanitizer match on port ${port}, ${step} ms per cycle, seed ${seed}; logs in ${dir}"
cd "${root}"
./start.sh -b "${player}" -p "${port}" -t Home -o "${dir}/Home" > /dev/null &
sleep 3
./start.sh -b "${player}" -p "${port}" -t Away -o "${dir}/Away" > /dev/null &
wait "${pitch_pid}"
wait

tail -n 1 "${dir}/pitch.out"
grep '^(team ' "${dir}/match.rcg" | tail -n 1
reports="$(grep -l 'Sanitizer\|runtime error' "${dir}"/Home/*.log "${dir}"/Away/*.log 2>/dev/null | wc -l)"
finished="$(grep -l 'Think time per cycle' "${dir}"/Home/*.log "${dir}"/Away/*.log 2>/dev/null | wc -l)"
echo "players with a sanitizer report: ${reports}; players that printed their statistics: ${finished} of 22"
[ "${reports}" -eq 0 ] && [ "${finished}" -eq 22 ]
