#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: a plain tree, a tree
# with AddressSanitizer and UndefinedBehaviorSanitizer, a tree with
# ThreadSanitizer for the tests that exercise threads, and a tree built with
# clang whose fuzz targets each get a short run (FUZZ_SECONDS, 15 by default).
set -euo pipefail
cd "$(dirname "$0")"
SETUP_FUZZ=1
source ./scripts/setup.sh

jobs="${JOBS:-$(nproc)}"

run_tree() {
  local dir="$1" label="$2"; shift 2
  echo "== ${label}: configuring ${dir}"
  cmake -S . -B "${dir}" -DPLAYER_WERROR=ON "$@" >/dev/null
  echo "== ${label}: building"
  cmake --build "${dir}" -j "${jobs}"
}

run_tests() {
  local dir="$1" label="$2"; shift 2
  echo "== ${label}: testing"
  ctest --test-dir "${dir}" --output-on-failure -j "${jobs}" "$@"
}

# The real server and the sparring teams, built once per machine outside
# the clone (about 10 minutes the first time); a test plays one short match
# against helios-base on them.
if [ -x ../shared/sparring/build.sh ]; then
  echo "== sparring: the real server and the sparring teams"
  ../shared/sparring/build.sh
fi

run_tree build "plain"
run_tests build "plain"

# The behaviour signature: the commands decided on the recordings must be
# the ones recorded in tools/tracebench/signature; a commit that changes
# behaviour updates it and says so. Without the recordings it cannot be
# checked, and the run says so rather than passing quietly (the tests that
# read them are counted as skipped by CTest for the same reason).
traces="${SOCCER_TRACES_DIR:-../shared/traces}"
if [ -d "${traces}" ]; then
  echo "== tracebench: behaviour signature"
  ./build/tools/tracebench --check "$(cat tools/tracebench/signature)"
else
  echo "== tracebench: behaviour signature NOT checked: no recordings in ${traces} (set SOCCER_TRACES_DIR)"
fi

# The shipped rating networks are what today's trainer makes (half a minute).
echo "== networks: reproduced by the trainer"
./scripts/check_networks.sh

run_tree build-asan "address+undefined" -DPLAYER_SANITIZE=address -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests build-asan "address+undefined"

run_tree build-tsan "thread" -DPLAYER_SANITIZE=thread -DPLAYER_THREADED_TESTS_ONLY=ON \
  -DPLAYER_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  run_tests build-tsan "thread" -L threaded --no-tests=ignore

run_tree build-fuzz "fuzz" -DPLAYER_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DPLAYER_FUZZ_SECONDS="${FUZZ_SECONDS:-15}"
run_tests build-fuzz "fuzz" -L fuzz --no-tests=error

echo "== all trees passed"
