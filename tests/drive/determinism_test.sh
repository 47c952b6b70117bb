#!/bin/bash
# Two runs with one seed must answer alike. Usage: determinism_test.sh DRIVER
set -euo pipefail

# Taps all over the screen, so that the run reaches into whatever the game puts there.
commands() {
  for round in {1..120}; do
    printf '%s\n' "tap $((round * 137 % 720)) $((round * 389 % 1280))" "tap 360 1180" "step 20" "ad watch"
    ((round % 10)) || printf '%s\n' state objects events
  done
}

first=$(commands | "$1" --seed 7)
second=$(commands | "$1" --seed 7)
grep -q '"objects":\[{' <<<"$first"
diff <(echo "$first") <(echo "$second")
