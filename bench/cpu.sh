#!/usr/bin/env bash
# Whole-process figures of the real program beside mpv alone, in one run under Xvfb 1600x900 on
# the same file (lesson 1 of the sample course): CPU cores while playing, while paused and while
# a practice silence runs (the learner speaking after a sentence), read from /proc as CPU seconds
# over a measured span, and peak memory (VmHWM).
#   bench/cpu.sh [SECONDS]     span of each measurement, 10 by default
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-debian-packages.sh
if ! command -v mpv >/dev/null; then
  as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mpv
fi
scripts/build.sh >/dev/null
span=${1:-10}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -r build/ProgramDir/. "$dir"/
printf '2' > "$dir/SETTING/set.dat" # lesson 1
media="$dir/Sound/Wandervale/1.wmv"

xvfb-run -a -s "-screen 0 1600x900x24" bash -s "$dir" "$media" "$span" <<'INNER'
set -euo pipefail
dir=$1 media=$2 span=$3
tick=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# CPU cores the process used over the span.
cores() {
  local pid=$1 a b
  a=$(cpu_ticks "$pid"); sleep "$span"; b=$(cpu_ticks "$pid")
  awk -v d=$((b - a)) -v t="$tick" -v s="$span" 'BEGIN { printf "%.3f", d / t / s }'
}
peak_mb() { awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }
wait_window() {
  for _ in $(seq 100); do xdotool search --name "$1" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

# mpv alone, in a 1600x900 window: once with its own choice of video output, once with the
# outputs the program gives it (the graphics card's, else plain X11), like for like.
mpv_alone() {
  mpv --no-config --no-terminal --title=mpv-alone --geometry=1600x900+0+0 --loop-file=inf \
      --ao=pulse,alsa,null "$@" "$media" 2>/dev/null & mpv_pid=$!
  wait_window mpv-alone; sleep 2
  mpv_playing=$(cores $mpv_pid)
  mpv_peak=$(peak_mb $mpv_pid)
  kill $mpv_pid; wait $mpv_pid 2>/dev/null || true
}
mpv_alone --vo=gpu,x11
same_playing=$mpv_playing same_peak=$mpv_peak
mpv_alone

QT_QPA_PLATFORM=xcb "$dir/lumeport" 2>/dev/null & pid=$!
wait_window "^Lumeport$"; sleep 2
playing=$(cores $pid)
# The pause button at the bottom left of the window (its design place at 96 dpi).
xdotool mousemove 29 874 click 1; sleep 1
paused=$(cores $pid)
peak=$(peak_mb $pid)
kill $pid; wait $pid 2>/dev/null || true

# Practice: every sentence again and again, with a silence of twice its length and 5 s after
# each play. The event log says when the first silence begins; it is measured inside.
printf '{"repeatCount":0,"gapFactor":2,"gapSeconds":5}' > "$dir/SETTING/practice.json"
log="$dir/events.log"
LUMEPORT_LOG="$log" QT_QPA_PLATFORM=xcb "$dir/lumeport" 2>/dev/null & pid=$!
wait_window "^Lumeport$"
for _ in $(seq 200); do grep -q '"event":"gap"' "$log" 2>/dev/null && break; sleep 0.05; done
gap_seconds=$(grep -m1 '"event":"gap"' "$log" | sed -E 's/.*"seconds":([0-9.]+).*/\1/')
sleep 0.3
gap_span=$(awk -v g="$gap_seconds" -v s="$span" 'BEGIN { v = g - 1.5; printf "%d", (v < s ? v : s) }')
span=$gap_span gapping=$(cores $pid)
kill $pid; wait $pid 2>/dev/null || true
rm -f "$dir/SETTING/practice.json"

echo "mpv alone, its own output:       playing $mpv_playing cores, peak memory $mpv_peak MB"
echo "mpv alone, the program's outputs: playing $same_playing cores, peak memory $same_peak MB"
echo "Lumeport playing:    $playing cores ($(ratio "$playing" "$mpv_playing") x mpv, $(ratio "$playing" "$same_playing") x mpv on the same output)"
echo "Lumeport paused:     $paused cores"
echo "Lumeport in a practice silence: $gapping cores (measured over ${gap_span} s of a ${gap_seconds} s silence)"
echo "Lumeport peak memory $peak MB ($(ratio "$peak" "$mpv_peak") x mpv, $(ratio "$peak" "$same_peak") x mpv on the same output)"
INNER
