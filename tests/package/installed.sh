#!/usr/bin/env bash
# Lumeport as a learner gets it. Builds the Debian package from a build directory and checks it
# (the desktop entry, the AppStream metainfo, lintian). Then, as root, installs it with apt, and
# an ordinary user with an empty home starts the installed program from its menu entry under
# Xvfb: it plays the sample lesson, the user's ~/.local/share/lumeport is filled from the
# sample, and a note typed and a lesson chosen outlive a restart, a reinstall and the package's
# removal. The package is purged and the user removed at the end.
#   tests/package/installed.sh [BUILD_DIR]   (default: build/ of the repository)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
id=net.lumeport.Lumeport
learner=lumeport-learner
work=$(mktemp -d)
chmod 755 "$work"
installed_here=0

say() { echo "installed package: [$SECONDS s] $*"; }
fail() {
  echo "installed package: FAIL: $*" >&2
  exit 1
}
xvfb=
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  if ((installed_here)); then
    dpkg --purge lumeport >/dev/null 2>&1 || true
  fi
  if id "$learner" >/dev/null 2>&1; then userdel "$learner" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

say "building the package"
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/package/lumeport_*_amd64.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "cpack made no lumeport_<version>_amd64.deb"
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "lumeport_${version}_amd64.deb" ] || fail "the package is named $deb"

say "checking lumeport_${version}_amd64.deb"
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" ||
  fail "the desktop entry is not valid"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >"$work/as.log" ||
  { cat "$work/as.log" >&2; fail "the AppStream metainfo is not valid"; }
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || {
  grep -v "^running with root" "$work/lintian.log" >&2
  fail "lintian reports an error, or a warning that is not overridden"
}
changelog=$(zcat "$work/root/usr/share/doc/lumeport/changelog.gz" | head -1)
[[ $changelog == "lumeport ($version) "* ]] ||
  fail "the changelog's latest entry is not $version: $changelog"
for exe in lumeport lumeport-course; do
  file "$work/root/usr/bin/$exe" | grep -q ", stripped" || fail "$exe is not stripped"
done

if [ "$(id -u)" -ne 0 ]; then
  say "skipped installing it: that needs root"
  exit 0
fi
if dpkg-query -W -f='${Status}' lumeport 2>/dev/null | grep -q "install ok installed"; then
  say "skipped installing it: lumeport is installed on this machine already"
  exit 0
fi

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get $* failed"; }; }
say "installing it with apt"
installed_here=1
apt_get install "$deb"

home=$work/home
pd=$home/.local/share/lumeport
sample=/usr/share/lumeport/ProgramDir
userdel "$learner" 2>/dev/null || true
useradd --no-create-home --home-dir "$home" --shell /bin/bash "$learner"
mkdir -m 700 "$home" "$work/run"
chown "$learner": "$home" "$work/run"
cp "$here/session.sh" "$work/session.sh"
# A login of the learner's own: nothing of this shell's environment comes along.
as_learner() {
  runuser -u "$learner" -- env -i HOME="$home" USER="$learner" LOGNAME="$learner" \
    XDG_RUNTIME_DIR="$work/run" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 "$@"
}
# One virtual screen for every start, on a display number the server picks itself, so no other
# virtual display on the machine can take it in between.
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
display=:$(cat "$work/display")
# The program as its menu entry starts it.
menu_command=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
start() {
  local failure=$1
  shift
  as_learner DISPLAY="$display" "$work/session.sh" "$menu_command" "$work/run/stderr.log" "$@" ||
    { grep -v "^ALSA lib" "$work/run/stderr.log" >&2; fail "$failure"; }
}
stored() { as_learner /usr/bin/lumeport-course text "$pd/$1" 2>/dev/null; }
note="A note typed by the installed-package test"
note_file=Note/Wandervale/1.rtf
keeps_the_learners_files() {
  stored "$note_file" | grep -qF "$note" || fail "$1: the note is gone from $note_file"
  local lesson runs
  lesson=$(stored SETTING/set.dat) runs=$(stored SETTING/num.dat)
  [ "$lesson" = 3 ] || fail "$1: set.dat holds '$lesson', not 3 (lesson 2)"
  [ "$runs" = "$2" ] || fail "$1: num.dat holds '$runs', not $2 runs"
}

say "first start: the sample lesson plays, a note, the next lesson"
start "the first start failed" "$note"
[ "$(stat -c %U "$pd")" = "$learner" ] || fail "no ProgramDir of the learner's at $pd"
missing=$(cd "$sample" && find . -type f | while read -r f; do [ -f "$pd/$f" ] || echo "$f"; done)
[ -z "$missing" ] || fail "not copied from the sample: $missing"
cmp -s "$sample/lib.dll" "$pd/lib.dll" || fail "the dictionary was not copied whole"
keeps_the_learners_files "after the first start" 1
tool_says=$(as_learner lumeport-course check 2>&1) || fail "lumeport-course check: $tool_says"
[[ $tool_says == *"using the ProgramDir $pd"* ]] || fail "lumeport-course check said: $tool_says"

say "a restart"
start "the restart failed"
keeps_the_learners_files "after a restart" 2

say "a reinstall"
apt_get install --reinstall "$deb"
start "the start after a reinstall failed"
keeps_the_learners_files "after a reinstall" 3

say "removed, then purged"
snapshot() { (cd "$pd" && find . -type f -print0 | sort -z | xargs -0 md5sum); }
snapshot >"$work/before-removal"
apt_get remove lumeport
[ ! -e /usr/bin/lumeport ] || fail "the program is still installed after apt-get remove"
# Without conffiles, nothing is left for a purge after the removal; dpkg says so and goes on.
dpkg --purge lumeport >/dev/null 2>&1 || fail "dpkg --purge lumeport failed"
installed_here=0
[ ! -e "$sample" ] || fail "the sample is still installed after apt-get purge"
snapshot | cmp -s - "$work/before-removal" || fail "removing the package changed the learner's files"
say "ok"
