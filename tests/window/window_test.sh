#!/bin/bash
# Works the installed game, and then the probe, through a real X server. Usage: window_test.sh BUILD_DIR
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
running=
trap '[[ -z $running ]] || kill "$running"; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/home ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
  echo "FAILED: $*"
  cat "$work/out"
  exit 1
}

await() {
  for _ in {1..300}; do
    "$@" &>/dev/null && return
    sleep 0.1
  done
  fail "waiting for: $*"
}

start() {
  "$@" &>"$work/out" &
  running=$!
  await xdotool search --onlyvisible --name '^Plumbreeze$'
  window=$(xdotool search --onlyvisible --name '^Plumbreeze$')
}

stop() {
  kill -TERM "$running"
  wait "$running" || fail "exit status $?"
  running=
}

printed() { grep -qx "$1" "$work/out"; }

# The window's pixel at a point of the logical screen, wherever the letterbox puts that.
at() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  local high=$((WIDTH * 16 / 9 < HEIGHT ? WIDTH * 16 / 9 : HEIGHT))
  echo $((WIDTH / 2 + ($1 - 360) * high / 1280)) $((HEIGHT / 2 + ($2 - 640) * high / 1280))
}

click() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(at "$1" "$2") click 1
}

# Holds the button down at the first point and moves through the others, a tenth of a second apart, and
# lets go as soon as it reaches the last: the last stretch is the speed of a flick.
swipe() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(at "$1" "$2") mousedown 1
  shift 2
  while (($# > 0)); do
    sleep 0.1
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(at "$1" "$2")
    shift 2
  done
  xdotool mouseup 1
}

refuses() {
  local reason=$1
  shift
  timeout 20 "$@" 2>"$work/out" && fail "accepted: $*"
  grep -q "^plumbreeze: .*$reason" "$work/out" || fail "no word of '$reason' from: $*"
}

cmake --install "$build" --prefix "$work/installed" >"$work/out"
mv "$work/installed" "$work/moved elsewhere"
game="$work/moved elsewhere/plumbreeze"
saved=$XDG_DATA_HOME/plumbreeze/PB.ini
cd /

echo "The test build keeps out of the player's folder"
start "$game" --platform desktop
await test -s "$XDG_DATA_HOME/plumbreeze-test/PB.ini"
stop
[[ ! -e $saved ]] || fail "the test build wrote $saved"

echo "The player's game starts, answers clicks, saves and quits"
start "$game" --seed 1
await grep -qx 'GotoFirstRoom=0' "$saved"
# The tutorial's "Ok" and then the spin button, until the first move has counted as an attempt.
spins() {
  click 360 850
  sleep 0.4
  click 360 1210
  grep -qx 'lvPassingAttempts1=1' "$saved"
}
await spins
stop

echo "The level row follows a drag, and glides on after a flick"
# A player at level 9 who has seen every pop-up up to it: the map opens on levels 6 to 10, 9 in the middle.
cat >"$saved" <<'EOF'
[PB]
GotoFirstRoom=0
lv_passed=9
ChapterLvShow=11
PassLvsTutorial=0
casinoTowerTutorial=0
CherryTutorial1=0
firstTryTutorial=0
PiggyBankTutorial=0
InGameBoosterFree1=0
boosterTutorialShown=1
EOF
log=$XDG_DATA_HOME/plumbreeze/analytics.log
# Play in the level pop-up, until the level that it starts is logged.
starts() {
  click 360 690
  grep -q "Lv Start:$1\$" "$log"
}
# A moment for the row to settle, and the level button.
choose() {
  sleep 1
  click 360 895
}
start "$game" --seed 1
sleep 3
# Two boxes to the right, a little at a time, and a rest before the finger lifts.
swipe 360 1200 420 1200 500 1200 600 1200 680 1200 680 1200 680 1200 680 1200 680 1200
choose
await starts 7
stop
start "$game" --seed 1
sleep 3
# Less than a box by hand: only the glide can carry the row to its end, where level 6 stands.
swipe 360 1200 400 1200 460 1200
choose
await starts 6
stop

echo "What cannot work is refused"
refuses platform "$game" --platform toaster
refuses display env -u DISPLAY "$game"
rm "$work/moved elsewhere/data/pictures.pack"
refuses pictures.pack "$game"

echo "Clicks land where they should at any size, and the prompt takes a number"
start "$build/window-probe"
await printed ready
click 600 1100
await printed "click 1"
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 900 500
click 600 1100
await printed "click 2"
xdotool windowfocus --sync "$window" key 7
await printed "key 7"
xdotool key minus 4 9 BackSpace 2 Return
await printed "number -42"
stop
