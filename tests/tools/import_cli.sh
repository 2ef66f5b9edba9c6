#!/usr/bin/env bash
# lumeport-course import as an author scripts it: one JSON line and exit 0 for a lesson, exit 1
# when the subtitles hold no usable cue, exit 2 with a message naming the file otherwise.
set -u
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/pd/SETTING/BookList"
mkdir -p "$work/pd/Book/Wandervale" "$work/pd/Sound/Wandervale"
printf '^Hi^' > "$work/pd/SETTING/BookList/Wandervale.dat"
printf '*^Hi^#嗨#1#2######*' > "$work/pd/Book/Wandervale/1.dat"
printf 'video' > "$work/pd/Sound/Wandervale/1.wmv"
printf 'video' > "$work/film.mkv"
printf '1\n00:00:01,000 --> 00:00:02,000\nHello there.\n你好。\n' > "$work/film.srt"
printf '1\n00:00:01,000 --> 00:00:02,000\n<b></b>\n' > "$work/empty.srt"

cd "$work" || exit 1
out=$("$tool" import pd "My Films" film.mkv film.srt --title "First" 2>/dev/null) ||
  fail "import exited $?"
expected='{"course":"My Films","lesson":1,"sentences":1,"script":"Book/My Films/1.dat","media":"Sound/My Films/1.mkv","warnings":[]}'
[ "$out" = "$expected" ] || fail "printed $out"
"$tool" check pd || fail "the imported course does not check clean"

"$tool" import "$work/pd" "My Films" "$work/film.mkv" "$work/empty.srt" 2>/dev/null
[ $? -eq 1 ] || fail "no usable cue should exit 1"
err=$("$tool" import "$work/pd" "My Films" "$work/film.mkv" "$work/missing.srt" 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "a missing subtitle file should exit 2"
case $err in *missing.srt*) ;; *) fail "the message names no file: $err" ;; esac
"$tool" import "$work/pd" "../x" "$work/film.mkv" "$work/film.srt" 2>/dev/null
[ $? -eq 2 ] || fail "an unsafe course name should exit 2"
"$tool" import "$work/pd" "My Films" "$work/film.mkv" 2>/dev/null
[ $? -eq 2 ] || fail "too few arguments should exit 2"
[ ! -e "$work/pd/Book/My Films/2.dat" ] || fail "a refused import left a script"
echo ok
