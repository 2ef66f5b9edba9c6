#!/usr/bin/env bash
# One start of the installed program on a virtual X display, as the learner that installed.sh
# made: run with DISPLAY naming a 1600x900 screen. The window must open and show the lesson's
# video. With a NOTE, the note is typed into the lesson's notes, another tab is clicked so it is
# saved, and the next-lesson button is pressed. The close button then closes the window, and
# the script ends with the program's status.
#   session.sh COMMAND LOG [NOTE]
set -euo pipefail
command=$1 log=$2 note=${3:-}
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT
fail() { echo "$1" >&2; kill "$pid" 2>/dev/null || true; exit 1; }

$command 2>"$log" & pid=$!
for _ in $(seq 300); do xdotool search --name "^Lumeport$" >/dev/null 2>&1 && break; sleep 0.1; done
kill -0 $pid 2>/dev/null || fail "the program ended before its window opened"

# The sample videos are a title card on a plain blue ground: the media area shows it.
shows_video() {
  import -window root "$shot"
  pixel=$(convert "$shot" -format \
    "%[fx:int(255*p{110,170}.r)],%[fx:int(255*p{110,170}.g)],%[fx:int(255*p{110,170}.b)]" info:)
  IFS=, read -r r g b <<< "$pixel"
  ((r >= 30 && r <= 65 && g >= 80 && g <= 110 && b >= 125 && b <= 160))
}
for _ in $(seq 60); do shows_video && break; sleep 0.25; done
shows_video || fail "the media area shows rgb($pixel), not the video"

if [ -n "$note" ]; then
  xdotool mousemove 360 47 click 1 # the notes tab: the editor takes the keys, at the end
  sleep 0.7
  xdotool type --delay 15 " $note"
  sleep 0.3
  xdotool mousemove 37 47 click 1 # the play tab; leaving the notes saves them
  sleep 0.7
  xdotool mousemove 66 92 click 1 # the next-lesson button
  sleep 1
  for _ in $(seq 60); do shows_video && break; sleep 0.25; done
  shows_video || fail "the next lesson shows rgb($pixel), not its video"
fi

xdotool mousemove 1586 12 click 1 # the close button
for _ in $(seq 200); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the window did not close"
wait $pid
