#!/usr/bin/env bash
# Runs one fuzz target of the fuzz tree (see fuzz/CMakeLists.txt) on its
# seeds and on the inputs earlier runs kept, for a time or a number of runs.
#
#   scripts/fuzz.sh [--binary-dir DIR] [--work WORK] [--seconds N | --runs N] NAME
#                   [libFuzzer options...]
#
# DIR is the fuzz tree (build-fuzz by default), WORK the run's folder
# (DIR/fuzz-work/NAME by default; the short runs of the tests have their own,
# so a long campaign can go on beside them). Inputs that reach new code are
# kept in WORK/corpus, a crashing input is written to WORK/crash-*, the
# fuzzer's output to WORK/last-run.log, and its last lines (the number of
# runs and the time) are printed. A run also starts from what the long
# campaigns kept in DIR/fuzz-work/NAME/corpus. The exit status is the
# fuzzer's: not 0 when it found a crash or a sanitizer report.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${root}/build-fuzz"
work=""
limit=(-max_total_time=15)
while [ $# -gt 0 ]; do
  case "$1" in
    --binary-dir) dir="$2"; shift 2 ;;
    --work) work="$2"; shift 2 ;;
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || { echo "(fuzz.sh) no target named; see --help" >&2; exit 2; }
name="$1"; shift
binary="${dir}/fuzz/fuzz_${name}"
[ -x "${binary}" ] || { echo "(fuzz.sh) no program ${binary}: build the fuzz tree first" >&2; exit 2; }

kept="${dir}/fuzz-work/${name}/corpus"
[ -n "${work}" ] || work="${dir}/fuzz-work/${name}"
mkdir -p "${work}/corpus" "${kept}"
inputs=("${work}/corpus")
[ "${kept}" -ef "${work}/corpus" ] || inputs+=("${kept}")
# The timeout is wall time: at the lowest priority on a busy machine an input
# of a few milliseconds can wait seconds for the processor, so only a real
# hang (a minute) counts.
options=(-timeout=60 -close_fd_mask=3 "-artifact_prefix=${work}/" "${limit[@]}")
case "${name}" in
  sense_dispatch|see) options+=("-dict=${root}/fuzz/protocol.dict") ;;
  command_parser) options+=("-dict=${root}/fuzz/commands.dict") ;;
  # Files: every line costs a search by name, so the inputs stay short (the
  # longer seeds are cut, which keeps their first lines and blocks).
  parameters) options+=(-max_len=1024) ;;
  formation) options+=(-max_len=2048) ;;
esac

# The fuzzer's scratch files (the targets that hand a file name to the code
# write one per input) go to a folder of this run, in memory when possible.
shm=/dev/shm
[ -d "${shm}" ] && [ -w "${shm}" ] || shm="${TMPDIR:-/tmp}"
scratch="$(mktemp -d -p "${shm}")"
trap 'rm -rf "${scratch}"' EXIT
log="${work}/last-run.log"
status=0
TMPDIR="${scratch}" "${binary}" "${options[@]}" "$@" "${inputs[@]}" "${dir}/fuzz-seeds/${name}" \
  >"${log}" 2>&1 || status=$?
if [ "${status}" -ne 0 ]; then
  cat "${log}"
  echo "(fuzz.sh) ${name}: the fuzzer stopped with status ${status}; the input is under ${work}" >&2
else
  grep -E '^(Done|#[0-9]+.*(DONE|pulse))' "${log}" | tail -n 2
fi
exit "${status}"
