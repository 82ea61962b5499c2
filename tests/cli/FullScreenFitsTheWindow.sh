#!/bin/bash
# F11 on a display where no window manager runs (a bare virtual display): the window really
# covers the display, and the picture drawn is the window's size; F11 again brings back the
# 1280 x 720 window. Run under xvfb-run with the program, a data folder and the display's size.
set -u
program=$1 work=$2 display=$3
rm -rf "$work" && mkdir -p "$work"
ASAN_OPTIONS=detect_leaks=0 "$program" --frames 100000 --data-dir "$work" \
  --screenshot "$work/last.png" >"$work/out.txt" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null' EXIT
# The window's size and place as the X server has it, once it shows the given geometry.
await() {
  for _ in $(seq 100); do
    geometry=$(xwininfo -root -tree | grep '"Relic Yard"' | grep -o '[0-9]*x[0-9]*+[0-9-]*+[0-9-]*' | head -1)
    [ "$geometry" = "$1" ] && return 0
    sleep 0.2
  done
  echo "the window is ${geometry:-missing}, not $1" >&2
  return 1
}
await "1280x720+$(( (${display%x*} - 1280) / 2 ))+$(( (${display#*x} - 720) / 2 ))" || exit 1
xdotool key F11
await "${display}+0+0" || exit 1
xdotool key F11
await "1280x720+$(( (${display%x*} - 1280) / 2 ))+$(( (${display#*x} - 720) / 2 ))" || exit 1
xdotool key F11
await "${display}+0+0" || exit 1
sleep 1
kill -TERM "$game"
wait "$game"
trap - EXIT
size=$(file "$work/last.png" | grep -o '[0-9]* x [0-9]*' | tr -d ' ')
if [ "$size" != "$display" ]; then
  echo "the last picture is ${size:-missing}, drawn for another size than the ${display} window" >&2
  exit 1
fi
