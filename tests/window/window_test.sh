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

# At a point of the logical screen, wherever the letterbox puts that.
click() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  local high=$((WIDTH * 16 / 9 < HEIGHT ? WIDTH * 16 / 9 : HEIGHT))
  xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 360) * high / 1280)) \
    $((HEIGHT / 2 + ($2 - 640) * high / 1280)) click 1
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
