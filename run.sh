#!/usr/bin/env bash
# The main job. For now it installs what is missing and builds the project;
# the player program and the team start come with the runtime frame.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)"
echo "Built the project in build/ (the player program is not there yet)."
