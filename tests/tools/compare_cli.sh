#!/usr/bin/env bash
# lumeport-course compare as an author scripts it: two voices saying one sentence score higher
# than two different sentences; a file that cannot be read exits 2 naming it, other arguments
# than two files exit 1; a silent take has no scores. Skipped (77) without espeak-ng and sox.
set -u
tool=$(realpath "$1")
command -v espeak-ng >/dev/null && command -v sox >/dev/null ||
  { echo "skipped: no espeak-ng or sox"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

say() { espeak-ng -v "$1" -s 150 -w "$work/$2" "$3" || fail "espeak-ng $1"; }
say en-us original.wav "Where did you put the keys I gave you yesterday?"
say en-gb+m3 same.wav "Where did you put the keys I gave you yesterday?"
say en-gb+m3 other.wav "No, thank you. I am quite happy with the old one."

line=$("$tool" compare "$work/original.wav" "$work/same.wav") || fail "compare exited $?"
[[ $line =~ ^\{\"intonation\":([0-9]+),\"rhythm\":([0-9]+),\"voiced_original\":[0-9.]+,\"voiced_take\":[0-9.]+\}$ ]] ||
  fail "printed $line"
same=("${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}")
line=$("$tool" compare "$work/original.wav" "$work/other.wav") || fail "compare exited $?"
[[ $line =~ ^\{\"intonation\":([0-9]+|null),\"rhythm\":([0-9]+|null), ]] || fail "printed $line"
other=("${BASH_REMATCH[1]/null/0}" "${BASH_REMATCH[2]/null/0}")
((same[0] > other[0] && same[1] > other[1])) ||
  fail "one sentence scored ${same[*]}, two sentences ${other[*]}"

sox -n -r 16000 -b 16 -c 1 "$work/silence.wav" trim 0 2 || fail "sox"
line=$("$tool" compare "$work/original.wav" "$work/silence.wav") || fail "silence exited $?"
[[ $line == '{"intonation":null,"rhythm":null,'* ]] || fail "silence was scored: $line"

err=$("$tool" compare "$work/original.wav" "$work/missing.wav" 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "a missing take should exit 2"
case $err in *missing.wav*) ;; *) fail "the message names no file: $err" ;; esac
"$tool" compare "$work/original.wav" 2>/dev/null
[ $? -eq 1 ] || fail "one file should exit 1"
"$tool" compare "$work/original.wav" "$work/same.wav" extra.wav 2>/dev/null
[ $? -eq 1 ] || fail "three files should exit 1"
echo ok
