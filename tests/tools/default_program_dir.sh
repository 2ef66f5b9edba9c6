#!/usr/bin/env bash
# The course tool installed beside its sample, with the ProgramDir left out: check and import
# work on $XDG_DATA_HOME/lumeport, filled from the sample first, and name it on stderr; an
# existing folder given first is the ProgramDir; without HOME and XDG_DATA_HOME it refuses.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# An installed layout: <prefix>/bin/lumeport-course and <prefix>/share/lumeport/ProgramDir.
mkdir -p "$work/usr/bin" "$work/other/SETTING/BookList"
cp "$1" "$work/usr/bin/lumeport-course"
tool=$work/usr/bin/lumeport-course
sample=$work/usr/share/lumeport/ProgramDir
mkdir -p "$sample/SETTING/BookList" "$sample/Book/Wandervale" "$sample/Sound/Wandervale"
printf '^Hi^' > "$sample/SETTING/BookList/Wandervale.dat"
printf '*^Hi^#嗨#1#2######*' > "$sample/Book/Wandervale/1.dat"
printf 'video' > "$sample/Sound/Wandervale/1.wmv"
printf 'video' > "$work/film.mkv"
printf '1\n00:00:01,000 --> 00:00:02,000\nHello there.\n你好。\n' > "$work/film.srt"
export HOME=$work/home XDG_DATA_HOME=$work/data
pd=$work/data/lumeport
cd "$work" || exit 1

err=$("$tool" check 2>&1 >/dev/null) || fail "check without a ProgramDir exited $?: $err"
[[ $err == *"using the ProgramDir $pd"* ]] || fail "check did not name its ProgramDir: $err"
cmp -s "$sample/Book/Wandervale/1.dat" "$pd/Book/Wandervale/1.dat" || fail "the sample was not copied"

err=$("$tool" check "$sample" 2>&1 >/dev/null) || fail "check of the sample exited $?: $err"
[ -z "$err" ] || fail "check of a given ProgramDir said: $err"

"$tool" import "My Films" film.mkv film.srt >/dev/null 2>&1 || fail "import into the default exited $?"
"$tool" import "My Films" film.mkv film.srt film.srt >/dev/null 2>&1 ||
  fail "import of two subtitle files into the default exited $?"
[ -f "$pd/Book/My Films/2.dat" ] || fail "the imports did not land in $pd"
"$tool" import other "My Films" film.mkv film.srt >/dev/null 2>&1 || fail "import into other exited $?"
[ -f "other/Book/My Films/1.dat" ] || fail "an existing folder first was not taken for the ProgramDir"
[ ! -f "$pd/Book/My Films/3.dat" ] || fail "the import into other went to the default"

err=$(env -u HOME -u XDG_DATA_HOME "$tool" check 2>&1)
[ $? -eq 2 ] || fail "check without HOME should exit 2"
[[ $err == *HOME* ]] || fail "the message does not say what is missing: $err"
echo ok
