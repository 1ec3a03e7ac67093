#!/usr/bin/env bash
# Frame rate of the game's own drawing path, as a player gets it: a real 1280x720 window under
# Xvfb, a stage-5 pet, two pinned cores (llvmpipe told to use two threads; WUMPLE_CPUS picks
# others), each room shown for a few seconds with the frame cap out of the way (--fps 240). The
# game prints what its frames cost when it closes (WUMPLE_FRAME_REPORT); this takes the median
# of several runs for each room and 3D scale, and prints the host's load beside them.
# Usage: bench/fps.sh [path/to/wumple] [runs] [seconds] [scales, e.g. "1 0.6"]
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/release/app/wumple}"
runs="${2:-3}"
seconds="${3:-4}"
scales="${4:-1 0.6}"
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$exe" "$runs" "$seconds" "$scales"; fi
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%.1f", (NR % 2 ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2) }'; }
echo "host load average before: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores)"
for room in "living room:3" "kitchen:0"; do
  name="${room%%:*}"
  index="${room##*:}"
  cat >"$dir/script" <<SCRIPT
set AgePlayer.age 5
set TutorialWumple.FINISH_tutoial 1
restart
call ChangeRoom.ChangeRoomObj $index
wait 3.5
SCRIPT
  for scale in $scales; do
    : >"$dir/report"
    for _ in $(seq "$runs"); do
      rm -rf "$dir/save"
      WUMPLE_FRAME_REPORT=1 LP_NUM_THREADS=2 taskset -c "${WUMPLE_CPUS:-2,3}" "$exe" --save-dir "$dir/save" \
        --script "$dir/script" --fps 240 --render-scale "$scale" >/dev/null 2>"$dir/err" &
      pid=$!
      sleep "$((seconds + 2))"
      kill -TERM "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      grep '^frames:' "$dir/err" >>"$dir/report" || true
    done
    if [ ! -s "$dir/report" ]; then echo "$name at $scale: not measured"; continue; fi
    draw="$(sed -E 's/.*drawing median ([0-9.]+) ms.*/\1/' "$dir/report" | median)"
    p90="$(sed -E 's/.*p90 ([0-9.]+) ms.*/\1/' "$dir/report" | median)"
    gap="$(sed -E 's/.*between frames median ([0-9.]+) ms.*/\1/' "$dir/report" | median)"
    awk -v n="$name" -v s="$scale" -v d="$draw" -v p="$p90" -v g="$gap" -v r="$runs" 'BEGIN {
      printf "%-12s scale %-4s drawing %5.1f ms (%3.0f fps), p90 %5.1f ms; shown every %5.1f ms (%3.0f fps); median of %d runs\n",
        n, s, d, 1000 / d, p, g, 1000 / g, r }'
  done
done
echo "host load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
