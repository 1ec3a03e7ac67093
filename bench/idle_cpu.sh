#!/usr/bin/env bash
# The CPU a game window costs when the player is not looking: shown and focused, shown behind
# another window (unfocused), and hidden (minimised). Runs the game in a real window under Xvfb
# and reads its CPU time from /proc/PID/stat over each period.
# Usage: bench/idle_cpu.sh [path/to/wumple] [seconds per period] [game options, e.g. --fps 15]
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/release/app/wumple}"
period="${2:-10}"
shift $(( $# < 2 ? $# : 2 ))
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$exe" "$period" "$@"; fi
save="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$save"' EXIT
"$exe" --save-dir "$save" "$@" >/dev/null 2>&1 &
pid=$!
win=""
for _ in $(seq 100); do
  win="$(xdotool search --pid "$pid" 2>/dev/null | head -1 || true)"
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "idle_cpu: no window" >&2; exit 1; }
sleep 2  # past the start-up
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz="$(getconf CLK_TCK)"
measure() {
  local a b
  a="$(ticks)"
  sleep "$period"
  b="$(ticks)"
  awk -v d="$((b - a))" -v hz="$hz" -v s="$period" -v what="$1" 'BEGIN { printf "%-22s %5.1f %% of a core\n", what, 100 * d / hz / s }'
}
xdotool windowfocus --sync "$win" 2>/dev/null || true
measure "shown, focused"
# Another window takes the focus (xmessage, from x11-utils, when it is there).
other=""
if command -v xmessage >/dev/null; then
  xmessage -geometry +0+0 "another window" 2>/dev/null &
  other=$!
  sleep 0.5
  owin="$(xdotool search --class Xmessage 2>/dev/null | head -1 || true)"
  if [ -n "$owin" ]; then
    xdotool windowfocus --sync "$owin" 2>/dev/null || true
    measure "shown, unfocused"
  fi
fi
xdotool windowunmap --sync "$win"
measure "hidden (minimised)"
xdotool windowmap --sync "$win"
[ -n "$other" ] && kill "$other" 2>/dev/null || true
