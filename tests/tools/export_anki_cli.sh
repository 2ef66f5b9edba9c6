#!/usr/bin/env bash
# lumeport-course export-anki --all as an author scripts it: one JSON line and exit 0 with a
# deck of every sentence, clips where the lesson has media and times; exit 2 with a message
# naming what cannot be read or written, and no deck left behind.
set -u
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

pd=$work/pd
mkdir -p "$pd/SETTING/BookList" "$pd/Book/Talks" "$pd/Sound/Talks"
printf '^One^Two^' > "$pd/SETTING/BookList/Talks.dat"
printf '*^Hi^#嗨#0.5#1.5######*^Bye^ ^now^#再见#2#later######*' > "$pd/Book/Talks/1.dat"
printf '*^Again^#又#0#1######*' > "$pd/Book/Talks/2.dat"
sox -n -r 22050 -c 1 "$pd/Sound/Talks/1.wav" synth 3 sine 440 vol 0.3 || fail "sox"

# Lesson 2 has no media and the second sentence of lesson 1 no end time: one clip.
out=$("$tool" export-anki "$pd" "$work/deck.apkg" --all 2>"$work/err") || fail "exited $?"
expected="{\"sentences\":3,\"words\":0,\"clips\":1,\"file\":\"$work/deck.apkg\"}"
[ "$out" = "$expected" ] || fail "printed $out"
grep -q "Talks/2" "$work/err" || fail "no warning names the missing media: $(cat "$work/err")"
mkdir "$work/unpacked" && unzip -q "$work/deck.apkg" -d "$work/unpacked" || fail "unzip"
notes=$(sqlite3 "$work/unpacked/collection.anki2" "select count(*) from notes")
[ "$notes" = 3 ] || fail "$notes notes"
decks=$(sqlite3 "$work/unpacked/collection.anki2" "select decks from col")
case $decks in *'"name":"Lumeport"'*) ;; *) fail "no deck Lumeport: $decks" ;; esac

out=$("$tool" export-anki "$pd" "$work/talks.apkg" --course Talks --all 2>/dev/null) ||
  fail "--course Talks exited $?"
case $out in *'"sentences":3'*) ;; *) fail "--course Talks printed $out" ;; esac

err=$("$tool" export-anki "$pd" "$work/x.apkg" --course Nowhere --all 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "an unknown course should exit 2"
case $err in *Nowhere*) ;; *) fail "the message names no course: $err" ;; esac
rm "$pd/Book/Talks/2.dat"
err=$("$tool" export-anki "$pd" "$work/x.apkg" --all 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "a missing script should exit 2"
case $err in *2.dat*) ;; *) fail "the message names no script: $err" ;; esac
"$tool" export-anki "$pd" "$work/no/such/folder/x.apkg" --all 2>/dev/null
[ $? -eq 2 ] || fail "an output that cannot be written should exit 2"
"$tool" export-anki "$pd" 2>/dev/null
[ $? -eq 2 ] || fail "too few arguments should exit 2"
[ ! -e "$work/x.apkg" ] || fail "a refused export left a deck"
[ -z "$(find "$work" -maxdepth 1 -name '.*apkg-*')" ] || fail "a work folder was left behind"
echo ok
