#!/usr/bin/env bash
# Runs the game in a virtual X display and takes a screenshot of it.
#   scripts/run-xvfb.sh [--size WxH] [--seconds N] [--out FILE] [-- game arguments]
# Without game arguments the game runs for N seconds (default 4), then the whole display is
# captured with ImageMagick's `import` into FILE (default build/xvfb-screenshot.png).
# With `--screenshot F --frames N` among the game arguments the game saves its own picture.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
size="1280x800"
seconds=4
out="$here/build/xvfb-screenshot.png"
bin="${TIANXIA_BIN:-$here/build/tianxia}"
game_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --) shift; game_args=("$@"); break ;;
    *) game_args+=("$1"); shift ;;
  esac
done

# A free display number: the first without a lock file.
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
  display=$((display + 1))
done

Xvfb ":${display}" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display}" ] && break
  sleep 0.1
done

export DISPLAY=":${display}"
export SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
mkdir -p "$(dirname "$out")"

own_shot=0
for a in "${game_args[@]}"; do [ "$a" = "--screenshot" ] && own_shot=1; done
if [ "$own_shot" = 1 ]; then
  "$bin" "${game_args[@]}"
  exit $?
fi

"$bin" "${game_args[@]}" &
game_pid=$!
sleep "$seconds"
if ! kill -0 "$game_pid" 2>/dev/null; then
  echo "run-xvfb: the game ended early" >&2
  wait "$game_pid" || true
  exit 1
fi
import -window root "$out"
echo "run-xvfb: screenshot in $out"
