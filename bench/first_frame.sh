#!/usr/bin/env bash
# Cold start of the window: when the loading screen shows and when the room's first frame is
# presented, counted from the launch of the process, as the median of several starts, on two
# pinned cores (llvmpipe told to use two threads; WUMPLE_CPUS picks others) under Xvfb. Prints
# the host's load average too: other work on the machine slows every figure.
# Usage: bench/first_frame.sh [path/to/wumple] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/release/app/wumple}"
runs="${2:-10}"
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$exe" "$runs"; fi
save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
out="$save/timings"
for _ in $(seq "$runs"); do
  WUMPLE_TIMINGS="$(date +%s%N)" LP_NUM_THREADS=2 taskset -c "${WUMPLE_CPUS:-2,3}" "$exe" --save-dir "$save/s" --screenshot "$save/shot.png" --frames 1 \
    2>&1 >/dev/null | grep '^timing:' >>"$out" || true
done
for what in "window open" "loading screen shown" "scene built" "first room frame's logic done" "first frame of the room"; do
  vals="$(grep "timing: $what " "$out" | awk '{ print $(NF-1) }' | sort -n || true)"
  if [ -z "$vals" ]; then echo "$what: not measured"; continue; fi
  echo "$vals" | awk -v what="$what" '{ v[NR] = $1 } END {
    printf "%-26s median %6.1f ms  (min %.1f, max %.1f, %d runs)\n", what, (NR % 2 ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2), v[1], v[NR], NR }'
done
echo "host load average: $(cut -d" " -f1-3 /proc/loadavg) ($(nproc) cores)"
