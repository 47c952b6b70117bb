#!/bin/bash
# The game and the driver refuse a data folder that they cannot use, in one line each, before anything else.
# Usage: unusable_folder_test.sh GAME DRIVER
set -euo pipefail
game=$1
driver=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/file"
# With no display, a game that got past its data folder would stop at the window, and say so.
unset DISPLAY WAYLAND_DISPLAY

# refuses PATTERN COMMAND...: the command exits with 1, and says one line that matches PATTERN.
refuses() {
  local pattern=$1
  shift
  local status=0
  "$@" </dev/null >"$work/out" 2>"$work/err" || status=$?
  # shellcheck disable=SC2053
  if ((status != 1)) || [[ -s $work/out || $(wc -l <"$work/err") != 1 || $(cat "$work/err") != $pattern ]]; then
    echo "FAILED: $*"
    echo "exit status $status, standard output:"
    cat "$work/out"
    echo "standard error:"
    cat "$work/err"
    exit 1
  fi
}

for program in "$game" "$driver"; do
  name=$(basename "$program")
  refuses "$name: the data folder $work/file cannot be used: it is a file, not a folder" \
    "$program" --data-dir "$work/file"
  refuses "$name: the data folder $work/file/saves cannot be used: part of its path is a file" \
    "$program" --data-dir "$work/file/saves"
done

# The player's folder and the test build's, where the platform keeps them: it gives its own reason.
for platform in android desktop; do
  refuses "plumbreeze: the data folder cannot be used: *$work/file/plumbreeze*" \
    env XDG_DATA_HOME="$work/file" "$game" --platform "$platform"
done
refuses "plumbreeze-drive: the data folder cannot be used: no temporary one can be made" \
  env TMPDIR="$work/file" "$driver"
