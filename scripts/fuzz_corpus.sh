#!/usr/bin/env bash
# Makes the seeds of the fuzz targets: TRACES is the folder of the recorded
# server traffic, ROOT the repository, OUT the folder to fill (one subfolder
# per target, emptied first). Server messages, visual messages and client
# commands come from the recordings, parameter files are made from their
# parameter messages, the formation seeds from the repository's own
# formations.conf, and the network files from the repository's own networks
# and small hand-made examples of the formats.
#
#   scripts/fuzz_corpus.sh TRACES ROOT OUT
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 TRACES ROOT OUT" >&2; exit 2; }
traces="$1"; root="$2"; out="$3"

for target in sense_dispatch see parameters formation mlp counterpropagation vectors team_talk \
              command_parser; do
  rm -rf "${out:?}/${target}"
  mkdir -p "${out}/${target}"
done

# The recorded clients, one datagram per line: "MILLISECONDS recv|send TEXT".
mapfile -t recordings < <(find "${traces}" -name '*.txt' ! -name 'README*' 2>/dev/null | sort)
if [ "${#recordings[@]}" -eq 0 ]; then
  echo "(fuzz_corpus.sh) no recordings under ${traces}; the seeds are the hand-made ones only" >&2
fi

# Step 1: server messages. From each recording the start (registration,
# parameters, player types), every 150th datagram and, every 400 datagrams,
# a run of ten in a row after the registration, separated by NUL bytes as
# the target reads them.
n=0
for file in "${recordings[@]}"; do
  n=$((n + 1))
  awk -v dir="${out}/sense_dispatch" -v tag="r${n}" '
    $2 != "recv" { next }
    { text = substr($0, index($0, "recv ") + 5); if (++i == 1) init = text }
    i <= 30 || i % 150 == 0 { f = dir "/" tag "-single-" i; printf "%s", text > f; close(f) }
    i % 400 == 1 { run = i; g = dir "/" tag "-run-" run; if (i > 1) printf "%s%c", init, 0 > g }
    run > 0 && i < run + 10 { printf "%s%c", text, 0 > g; if (i == run + 9) close(g) }
  ' "${file}"
done
# The kinds the recordings lack, each after a registration.
i=0
while IFS= read -r message; do
  i=$((i + 1))
  printf '(init l 3 before_kick_off)\0%s' "${message}" >"${out}/sense_dispatch/kind-${i}"
done <<'MESSAGES'
(ok check_ball 120 in_field)
(ok team_names (team l Alpha) (team r Bravo))
(ok team_graphic 3 5)
(see_global 120 ((g l) -52.5 0) ((b) 1.2 -3.4 0.1 0.2) ((p "Alpha" 3) 10 5 0.3 0.1 45 10))
(hear 120 referee kick_off_l)
(hear 120 referee goal_l_1)
(hear 120 referee yellow_card_r_7)
(hear 120 -30 our 5 "b526834272")
(hear 120 -30 our 5 "vaacc")
(hear 120 12 opp "hello")
(hear 120 self "b526834272")
(error unknown_command)
(reconnect l play_on)
(init r 11 play_on)
MESSAGES

# Step 2: visual messages, every 25th of each recording.
n=0
for file in "${recordings[@]}"; do
  n=$((n + 1))
  awk -v dir="${out}/see" -v tag="r${n}" '
    $2 == "recv" && $3 ~ /^\(see$/ && ++i % 25 == 1 {
      f = dir "/" tag "-" i; printf "%s", substr($0, index($0, "recv ") + 5) > f; close(f) }
  ' "${file}"
done

# Step 3: client commands as the recordings sent them, plus the rest of the
# command set by hand.
n=0
for file in "${recordings[@]}"; do
  n=$((n + 1))
  awk -v dir="${out}/command_parser" -v tag="r${n}" '
    $2 == "send" && ++i % 50 == 1 {
      f = dir "/" tag "-" i; printf "%s", substr($0, index($0, "send ") + 5) > f; close(f) }
  ' "${file}"
done
i=0
while IFS= read -r command; do
  i=$((i + 1))
  printf '%s' "${command}" >"${out}/command_parser/hand-${i}"
done <<'COMMANDS'
(init Alpha (version 9.35) (goalie))
(reconnect Alpha 3)
(dash 100 -45.5)(turn_neck 30)(say "b526834272")
(kick 1.5e+02 -3e1)
(tackle 50 on)
(catch -20)
(move -10.5 3)
(change_view wide high)
(say hello)
(pointto 10 20)
(pointto off)
(attentionto our 5)
(attentionto off)
(sense_body)(score)(bye)
(ear on our)
(synch_see)
(gaussian_see)
(compression 0)
(clang (ver 7 15))
(done)
COMMANDS

# Step 4: parameter files made from the recordings' parameter messages, in
# the "name : value" form of the player's files.
n=0
for file in "${recordings[@]}"; do
  n=$((n + 1))
  for kind in server_param player_param; do
    awk -v kind="(${kind} " '
      $2 == "recv" && index($0, kind) {
        text = substr($0, index($0, kind) + length(kind))
        sub(/\)$/, "", text)
        count = split(text, parts, /\)[ ]*\(/)
        for (k = 1; k <= count; ++k) {
          p = parts[k]; gsub(/^\(|\)$/, "", p)
          sp = index(p, " ")
          if (sp > 0) printf "%s : %s\n", substr(p, 1, sp - 1), substr(p, sp + 1)
        }
        exit
      }' "${file}" >"${out}/parameters/r${n}-${kind}"
  done
done
printf '# comment\n\nsimulator_step : 100\n  visible_distance:3.0\nteam_name : "Alpha"\n' \
  >"${out}/parameters/hand-1"

# Step 5: the repository's formation file, whole and its first blocks.
cp "${root}/formations.conf" "${out}/formation/formations.conf"
head -n 40 "${root}/formations.conf" >"${out}/formation/formations-head.conf"

# Step 6: network files: a description, a NUL byte, the weight file "w" it
# names (the targets write the second part there).
printf '# inputs\n2\n# outputs\n1\n# hidden layers, then one size per line\n1\n3\n# weight file\nw\n# normalisation factors\n10\n0.5\n\0# Perceptron layer\n1 2 3\n4 5 6\n-7 8 9e-1\n\n# Perceptron layer\n0.5 0.5 0.5 1\n' \
  >"${out}/mlp/two-layers"
printf '3\n2\n0\nw\n1\n2\n3\n\0# Perceptron layer\n1 2 3 4\n5 6 7 8\n' >"${out}/mlp/one-layer"
printf '# inputs\n2\n# horizontal\n3\n# vertical\n2\n# outputs\n1\n# weights\nw\n# factors\n100\n0.5\n\0# SOM layer\n0 0\n1 1\n2 2\n3 3\n4 4\n5 5\n\n# Outstar layer\n# Neuron 1\n1 0 1 0 1 0\n' \
  >"${out}/counterpropagation/three-by-two"
printf '2\n1\n1\n2\nw\n100\n0.5\n\0# SOM layer\n0 0\n10 10\n\n# Outstar layer\n# Neuron 1\n1 0\n# Neuron 2\n0 1\n' \
  >"${out}/counterpropagation/one-by-two"
printf '# training\n2\n\n# test\n1\n1 2 3\n  \n# two\n4.5 -5 6e+01\r\n7 8 9\n' >"${out}/vectors/small"
printf '0\n0\n' >"${out}/vectors/empty"
# The repository's own networks, each description with its weight file
# renamed to "w" and that file after it.
for description in "${root}"/weights/*.data; do
  [ -f "${description}" ] || continue
  weights="$(awk '/\.wgt[ \t]*$/ { print $1; exit }' "${description}")"
  [ -n "${weights}" ] && [ -f "${root}/${weights}" ] || continue
  { sed 's/^[^#[:space:]]*\.wgt[ \t]*$/w/' "${description}"; printf '\0'; cat "${root}/${weights}"; } \
    >"${out}/mlp/$(basename "${description}" .data)"
done

# Step 7: team talk, each form and a heard message's tail.
printf 'b526834272' >"${out}/team_talk/ball"
printf 'vaacc' >"${out}/team_talk/position"
printf 'obc' >"${out}/team_talk/object"
printf 'b0000000000"' >"${out}/team_talk/ball-quoted"
printf 'vpeef)' >"${out}/team_talk/position-closed"
