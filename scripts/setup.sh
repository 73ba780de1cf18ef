# Sourced by test.sh and run.sh: installs the build tools that are missing.
# apt-get update runs only when something has to be installed.
setup_missing=()
command -v cmake >/dev/null 2>&1 || setup_missing+=(cmake)
command -v g++ >/dev/null 2>&1 || setup_missing+=(g++)
command -v make >/dev/null 2>&1 || setup_missing+=(make)
[ -f /usr/include/gtest/gtest.h ] || setup_missing+=(libgtest-dev)
[ -f /usr/include/benchmark/benchmark.h ] || setup_missing+=(libbenchmark-dev)
# Headless Chromium opens the match viewer's pages in the tests.
command -v chromium >/dev/null 2>&1 || setup_missing+=(chromium)
# The series tool's test spreads matches as jobs with GNU parallel.
command -v parallel >/dev/null 2>&1 || setup_missing+=(parallel)
# The real server in ../shared/sparring needs flex's C++ header, which its
# build script does not install.
if [ -d ../shared/sparring ] && [ ! -f /usr/include/FlexLexer.h ]; then
  setup_missing+=(libfl-dev)
fi
# The fuzz tree of test.sh (not run.sh) builds with clang and its libFuzzer.
if [ "${SETUP_FUZZ:-0}" = 1 ]; then
  command -v clang++ >/dev/null 2>&1 || setup_missing+=(clang)
  compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a' >/dev/null ||
    setup_missing+=(libclang-rt-dev)
fi
if [ "${#setup_missing[@]}" -gt 0 ]; then
  echo "== installing: ${setup_missing[*]}"
  setup_sudo=""
  [ "$(id -u)" -eq 0 ] || setup_sudo="sudo"
  ${setup_sudo} apt-get update
  DEBIAN_FRONTEND=noninteractive ${setup_sudo} apt-get install -y --no-install-recommends "${setup_missing[@]}"
fi
unset setup_missing setup_sudo
