#!/usr/bin/env bash
# Makes the rating networks again the way the shipped ones were made
# (train_networks --seed 17 with its defaults) and compares every file with
# weights/ byte for byte. A change to the trainer, or to the player's kick,
# feature or physics code that the trainer uses, that would make other
# networks fails here: then either the change is wrong, or the networks are
# made again, played in a series against the shipped ones and replaced only
# if they are not worse.
#
#   scripts/check_networks.sh [TRAINER]
#
# TRAINER is build/tools/train_networks by default; about half a minute of
# one core. Exit status 0 only when the same nine files come out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
trainer="$(realpath "${1:-${root}/build/tools/train_networks}")"
work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT

# From a folder of its own with weights/ in it, as from the project's: the
# descriptions name their weight files by that relative path.
mkdir "${work}/weights"
if ! (cd "${work}" && "${trainer}" --seed 17 > train.log 2>&1); then
  echo "check_networks: ${trainer} failed:" >&2
  tail -n 20 "${work}/train.log" >&2
  exit 1
fi
if ! diff -rq "${root}/weights" "${work}/weights" >&2; then
  echo "check_networks: train_networks --seed 17 no longer makes the shipped weights/" >&2
  exit 1
fi
echo "check_networks: train_networks --seed 17 makes weights/ byte for byte" \
  "($(ls "${work}/weights" | wc -l) files)"
