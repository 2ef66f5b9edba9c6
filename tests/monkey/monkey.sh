#!/usr/bin/env bash
# A monkey at the real window: the program runs under a virtual X display on a throw-away copy
# of a ProgramDir while random clicks, double clicks, drags, moves, keys and typed text rain on
# it for a given time. Afterwards it must still be alive and answering, have said nothing about
# null pointers or failed assertions, close on SIGTERM with status 0 leaving a sane lesson index
# in SETTING/set.dat, and every lesson script must still read to the same sentence table (only
# the learner's notes may have changed).
#
# The events come from a seeded generator, so a seed replays the same sequence (the timing of
# the program itself still varies). The work directory is kept when the run fails, with the
# program's stderr, the events sent and the memory samples.
set -euo pipefail

self=$(readlink -f "${BASH_SOURCE[0]}")
repo=$(cd "$(dirname "$self")/../.." && pwd)

usage() {
    cat >&2 <<EOF
usage: $(basename "$0") [options] SECONDS [SEED]
  --program-dir DIR   the ProgramDir to copy (default: build/ProgramDir of the repository)
  --exe FILE          the program to run in the copy (default: the copy's own lumeport)
  --course-tool FILE  lumeport-course (default: build/bin/lumeport-course of the repository)
  --drag-source FILE  lumeport-drag-source, the hand that drops files on the window (default:
                      build/tests/monkey/lumeport-drag-source of the repository)
  --keep              keep the work directory even when the run passes
  --replay FILE       send the events of FILE (an events.sent or events.plan of an earlier run,
                      perhaps cut down by hand) instead of the seed's
  --no-paste          leave out the events that paste (ctrl+v, a middle click): pasting an
                      empty clipboard into a text box crashes programs built on Qt 6.4; this
                      lets a run look past that crash. The other events stay as the seed made them.
SEED defaults to 1; the same seed sends the same events.
EOF
    exit 2
}

# The screen the click areas below are measured on; the program fills it.
readonly SCREEN_W=1600 SCREEN_H=900
readonly XVFB_ARGS="-screen 0 ${SCREEN_W}x${SCREEN_H}x24"
# The close button's corner: the monkey must not end the run by closing the window.
readonly CLOSE_X_FROM=1560 CLOSE_Y_TO=25
# Titles of the program's message boxes, its import dialog (and the import's own box), and its
# main window's title.
readonly BOX_TITLES='提示|中文' DIALOG_TITLES='导入课程' MAIN_TITLE='Lumeport'
# Where the drag source waits for the monkey's hand, off the window's busy parts.
readonly DRAG_X=1548 DRAG_Y=600
# Tabs used by the final "does it still answer" check.
readonly TRANSLATION_TAB=231 FULL_TEXT_TAB=166 TAB_Y=47
# Harmless noise on a machine without sound or a session: not the program's faults.
readonly NOISE='^ALSA lib|XDG_RUNTIME_DIR|PulseAudio|pulseaudio|^No audio device detected|^Home directory not accessible'
# What a fault of the program looks like on its stderr: Qt's warnings about misuse (null
# receivers and parents, bad connections, painters, timers in the wrong thread), failed
# assertions, crashes, and the sanitizers' reports when a sanitized build is run.
readonly FAULTS='ASSERT|Q_ASSERT|[Nn]ull pointer|nullptr|null (receiver|parameter|object|widget)|QObject::|QObject:|QWidget::|QPainter::|QBasicTimer|QLayout|Segmentation|SIGSEGV|Aborted|core dumped|terminate called|[Ff]atal|FATAL|index out of range|runtime error:|AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|double free|free\(\): invalid|corrupted|stack smashing'

log() { printf '%s\n' "$*" >&2; }

# ---------------------------------------------------------------------------------------------
# Outside the virtual display: arguments, tools, the copy, the record of the scripts, the events.
# ---------------------------------------------------------------------------------------------

parse_arguments() {
    program_dir=$repo/build/ProgramDir
    exe=
    course_tool=$repo/build/bin/lumeport-course
    drag_source=$repo/build/tests/monkey/lumeport-drag-source
    keep=0
    no_paste=0
    replay=
    local positional=()
    while [ $# -gt 0 ]; do
        case $1 in
        --program-dir) [ $# -ge 2 ] || usage; program_dir=$2; shift 2 ;;
        --exe) [ $# -ge 2 ] || usage; exe=$2; shift 2 ;;
        --course-tool) [ $# -ge 2 ] || usage; course_tool=$2; shift 2 ;;
        --drag-source) [ $# -ge 2 ] || usage; drag_source=$2; shift 2 ;;
        --keep) keep=1; shift ;;
        --no-paste) no_paste=1; shift ;;
        --replay) [ $# -ge 2 ] || usage; replay=$(readlink -f "$2"); shift 2 ;;
        -h | --help) usage ;;
        -*) log "unknown option $1"; usage ;;
        *) positional+=("$1"); shift ;;
        esac
    done
    [ ${#positional[@]} -ge 1 ] && [ ${#positional[@]} -le 2 ] || usage
    seconds=${positional[0]}
    seed=${positional[1]:-1}
    [[ $seconds =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || { log "SECONDS must be a whole number above 0"; usage; }
    [[ $seed =~ ^[0-9]+$ ]] || { log "SEED must be a whole number"; usage; }
    program_dir=$(readlink -f "$program_dir")
    course_tool=$(readlink -f "$course_tool")
    [ -z "$exe" ] || exe=$(readlink -f "$exe")
    [ -d "$program_dir" ] || { log "no ProgramDir at $program_dir"; exit 2; }
    [ -x "$course_tool" ] || { log "no lumeport-course at $course_tool"; exit 2; }
    drag_source=$(readlink -f "$drag_source")
    [ -x "$drag_source" ] || { log "no lumeport-drag-source at $drag_source"; exit 2; }
    [ -z "$exe" ] || [ -x "$exe" ] || { log "no program at $exe"; exit 2; }
    [ -z "$replay" ] || [ -r "$replay" ] || { log "no events file at $replay"; exit 2; }
    [ -n "$exe" ] || [ -x "$program_dir/lumeport" ] || { log "no lumeport in $program_dir"; exit 2; }
}

# The install script does nothing when everything is there; it is only called when a tool is
# missing so that a normal run never needs sudo.
ensure_tools() {
    local tool
    for tool in xvfb-run xauth xdotool /usr/bin/import /usr/bin/convert /usr/bin/compare awk; do
        command -v "$tool" >/dev/null 2>&1 && continue
        log "$tool is missing; installing the project's packages"
        "$repo/scripts/install-debian-packages.sh"
        return
    done
}

make_work_copy() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/lumeport-monkey.XXXXXX")
    mkdir "$work/ProgramDir" "$work/before" "$work/after"
    cp -r "$program_dir"/. "$work/ProgramDir"/
    [ -z "$exe" ] || cp "$exe" "$work/ProgramDir/lumeport"
    make_drop_files
}

# A learner's film and its subtitles, to drop on the window: a sample lesson's media under a
# name of its own, an English and a Chinese SubRip file beside it, and a bilingual LRC.
make_drop_files() {
    local media
    mkdir "$work/drops"
    media=$(find "$work/ProgramDir/Sound" -type f | LC_ALL=C sort | head -n1)
    [ -n "$media" ] && cp "$media" "$work/drops/film.${media##*.}"
    printf '1\n00:00:00,500 --> 00:00:02,000\nGood morning!\n\n2\n00:00:02,500 --> 00:00:04,000\nSee you later.\n' \
        >"$work/drops/film.en.srt"
    printf '1\n00:00:00,500 --> 00:00:02,000\n早上好！\n\n2\n00:00:02,500 --> 00:00:04,000\n回头见。\n' \
        >"$work/drops/film.zh.srt"
    printf '[ti:A talk]\n[00:00.50]Good morning!\n[00:00.50]早上好！\n[00:02.50]See you.\n' \
        >"$work/drops/talk.lrc"
}

# Every file below Book/ that reads as a lesson script; the rest (if any) is not ours to judge.
lesson_scripts() {
    (cd "$work/ProgramDir" && find Book -type f | LC_ALL=C sort)
}

# The sentence table with each sentence's note and times removed: the learner's notes may
# change, and so may the times a sentence is moved to by ear (Alt+arrows); nothing else.
# Each member is a JSON string; wherever the tool puts it in the object, it goes with one comma.
table_without_notes() {
    "$course_tool" script "$1" |
        sed -E 's/,"(note|start|end)":"([^"\\]|\\.)*"//g; s/"(note|start|end)":"([^"\\]|\\.)*",?//g'
}

# Times moved by ear must stay times: a number for each, the start before the end.
check_times() {
    "$course_tool" script "$1" | awk -v f="$2" '
        { s = $0; sub(/.*"start":"/, "", s); sub(/".*/, "", s)
          e = $0; sub(/.*"end":"/, "", e); sub(/".*/, "", e)
          if (s !~ /^[0-9]+(\.[0-9]+)?$/ || e !~ /^[0-9]+(\.[0-9]+)?$/ || s + 0 >= e + 0) {
              printf "%s: sentence %d has the times \"%s\" and \"%s\"\n", f, NR, s, e; exit 1 } }'
}

record_scripts() {
    local f name
    : >"$work/scripts.list"
    while IFS= read -r f; do
        name=${f//\//_}
        "$course_tool" script "$work/ProgramDir/$f" >"$work/before/$name.full" 2>/dev/null || continue
        table_without_notes "$work/ProgramDir/$f" >"$work/before/$name"
        printf '%s\n' "$f" >>"$work/scripts.list"
    done < <(lesson_scripts)
    [ -s "$work/scripts.list" ] || { log "no lesson script found below $program_dir/Book"; exit 2; }
}

# Writes one event a line: "DELAY_MS KIND ARGS". Park–Miller's generator in plain integer
# arithmetic, not awk's rand(), so a seed gives the same events with mawk and gawk alike.
generate_events() {
    local count=$((seconds * 1000 / 50 + 100))
    awk -v seed="$seed" -v count="$count" -v W="$SCREEN_W" -v H="$SCREEN_H" \
        -v cx="$CLOSE_X_FROM" -v cy="$CLOSE_Y_TO" '
    function rnd() { state = (state * 16807) % 2147483647; return state / 2147483647 }
    function ri(lo, hi) { return lo + int(rnd() * (hi - lo + 1)) }
    function pick(list,    n, a) { n = split(list, a, " "); return a[ri(1, n)] }
    # Clamps a point to the screen and keeps it off the close button.
    function point(x, y) {
        if (x < 0) x = 0; if (x > W - 1) x = W - 1
        if (y < 0) y = 0; if (y > H - 1) y = H - 1
        if (x > cx && y < cy) y = cy + ri(0, 30)
        px = x; py = y
    }
    function anywhere() { point(ri(0, W - 1), ri(0, H - 1)) }
    # The places that do something, weighted so that every view is visited often and its
    # content is clicked once there.
    function hotspot(    w) {
        w = ri(1, 100)
        if (w <= 30) { point(pick("37 102 166 231 295 360 424") + ri(-14, 14), ri(30, 62)); return } # tabs
        if (w <= 37) { point(ri(12, 245), ri(84, 98)); return }                      # view toolbar
        if (w <= 47) { point(ri(15, 180), ri(115, 415)); return }                    # lesson tree
        if (w <= 55) { point(pick("29 60 102 130 175") + ri(-8, 8), ri(862, 884)); return } # transport
        if (w <= 60) { point(ri(36, 1540), ri(842, 850)); return }                   # progress bar
        if (w <= 62) { point(ri(222, 284), ri(872, 884)); return }                   # volume
        if (w <= 78) { point(ri(190, 720), ri(105, 680)); return }                   # words and lines
        if (w <= 85) { point(ri(185, 1590), ri(100, 830)); return }                  # whole content
        if (w <= 89) { point(ri(1325, 1590), ri(115, 300)); return }                 # sentence list
        if (w <= 91) { point(ri(22, 40), ri(790, 830)); return }                     # subtitle boxes
        if (w <= 95) { point(ri(200, 900), ri(150, 240)); return }                   # dictation rows
        if (w <= 97) { point(ri(230, 1590), ri(560, 830)); return }                  # the card foot, review
        if (w <= 98) { point(ri(8, 180), ri(826, 842)); return }                     # tree scroll bar
        point(ri(1540, 1599), ri(860, 899))                                          # corner buttons
    }
    function button() { b = ri(1, 100); return b <= 85 ? 1 : (b <= 97 ? 3 : 2) }
    function text(    n, s, i, c) {
        n = ri(1, 12); s = pick("a b c d e f g h i j k l m n o p q r s t u v w y")
        for (i = 2; i <= n; i++) {
            c = ri(1, 100)
            if (c <= 70) s = s substr("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", ri(1, 52), 1)
            else if (c <= 85) s = s " "
            else s = s substr(punct, ri(1, length(punct)), 1)
        }
        return s
    }
    BEGIN {
        punct = ".,;:!?'\''\"-()[]/&0123456789"
        state = seed % 2147483646 + 1
        for (i = 0; i < 20; i++) rnd()   # small seeds start with small numbers
        keys = "F1 F2 F3 F4 F5 F6 F7 F7 F8 F8 F9 F9 F10 F11 F12 Up Up Down Down Left Right " \
               "Return Return KP_Enter BackSpace BackSpace Tab Escape space space Delete Home End Prior Next " \
               "1 2 3 4 r"
        chords = "ctrl+a ctrl+c ctrl+v ctrl+x ctrl+z shift+Left shift+Right shift+Home shift+End " \
                 "alt+Left alt+Right alt+shift+Left alt+shift+Right alt+BackSpace ctrl+f"
        drops = "film film+subtitles subtitles talk"
        for (e = 0; e < count; e++) {
            delay = ri(50, 200); k = ri(1, 100)
            if (k <= 30)      { hotspot(); printf "%d click %d %d %d\n", delay, px, py, (ri(1, 10) == 1 ? 3 : 1) }
            else if (k <= 40) { anywhere(); printf "%d click %d %d %d\n", delay, px, py, button() }
            else if (k <= 47) { if (ri(1, 10) <= 7) hotspot(); else anywhere()
                                printf "%d dclick %d %d %d\n", delay, px, py, (ri(1, 10) == 1 ? 3 : 1) }
            else if (k <= 53) { hotspot(); x0 = px; y0 = py
                                point(x0 + ri(-400, 400), y0 + ri(-200, 200))
                                printf "%d drag %d %d %d %d %d\n", delay, x0, y0, px, py, ri(1, 4) }
            else if (k <= 61) { anywhere(); printf "%d move %d %d\n", delay, px, py }
            else if (k <= 62) { anywhere(); printf "%d drop %d %d %s\n", delay, px, py, pick(drops) }
            else if (k <= 81) { printf "%d key %s\n", delay, pick(keys) }
            else if (k <= 86) { printf "%d key %s\n", delay, pick(chords) }
            else              { printf "%d type %s\n", delay, text() }
        }
    }' >"$work/events.plan"
}

# ---------------------------------------------------------------------------------------------
# Inside the virtual display: the program, the monkey, the checks.
# ---------------------------------------------------------------------------------------------

failures=()
fail() { failures+=("$*"); log "FAIL: $*"; }

x() { xdotool "$@" >/dev/null 2>>"$work/xdotool.log" || true; }

# kill -0 also succeeds on a zombie, and a program that crashed stays one until it is waited
# for; its state letter tells the truth, and reading it costs no process.
alive() {
    local _pid _comm state
    { read -r _pid _comm state _ <"/proc/$pid/stat"; } 2>/dev/null && [ "$state" != Z ]
}

# Collects the ended program's status into $ending, as a phrase. Not to be called in $(...):
# only this shell can wait for its child.
reap() {
    local status=0
    wait "$pid" || status=$?
    ending="status $status"
    [ "$status" -le 128 ] || ending="signal $((status - 128)) (status $status)"
}

# Two virtual displays started at the same moment may both take the same number, and then one
# of them is not ours. Status 3 asks the outer half to try again on another number.
readonly DISPLAY_LOST=3

check_display() {
    local _
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return
        sleep 0.1
    done
    log "the virtual display $DISPLAY does not answer"
    exit "$DISPLAY_LOST"
}

start_program() {
    (cd "$work/ProgramDir" && QT_QPA_PLATFORM=xcb exec ./lumeport) 2>"$work/stderr.log" &
    pid=$!
    local _
    main_window=
    for _ in $(seq 300); do
        main_window=$(xdotool search --onlyvisible --name "^${MAIN_TITLE}\$" 2>/dev/null | head -n1) || true
        [ -n "$main_window" ] && break
        alive || break
        sleep 0.1
    done
    if [ -z "$main_window" ]; then
        if alive; then kill "$pid"; else reap; log "the program ended with $ending"; fi
        grep -q "could not connect to display" "$work/stderr.log" && exit "$DISPLAY_LOST"
        log "the program's window did not open; its stderr:"
        grep -Ev "$NOISE" "$work/stderr.log" >&2 || true
        exit 1
    fi
    # A window manager would give the new window the keyboard; there is none under Xvfb.
    x windowfocus "$main_window"
    sleep 2 # let the first lesson load and start playing before the rain
}

rss_kb() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$pid/status" 2>/dev/null || true; }
mib() { if [ -n "${1:-}" ]; then awk -v kb="$1" 'BEGIN { printf "%.1f MiB", kb / 1024 }'; else echo "-"; fi; }
now_ms() { local t=${EPOCHREALTIME//[.,]/}; echo $((10#$t / 1000)); }

# A sample every few seconds shows a leak as a rising line, not only as a peak. The samples
# and the events carry the same clock, so a step in memory can be laid beside what caused it.
# Each line: time, VmRSS, RssAnon (the heap's share), RssFile (libraries, mapped files), threads;
# a step in RssFile or in threads is something loaded or started, one in RssAnon may be a leak.
start_sampler() {
    (
        local s
        while s=$(awk '$1 == "VmRSS:" { r = $2 } $1 == "RssAnon:" { a = $2 } $1 == "RssFile:" { f = $2 }
                       $1 == "Threads:" { t = $2 } END { if (r != "") print r, a, f, t }' \
                      "/proc/$pid/status" 2>/dev/null) && [ -n "$s" ]; do
            printf '%d %s\n' "$(now_ms)" "$s"
            sleep 3
        done
    ) >"$work/rss.log" &
    sampler=$!
}

# The import dialog is walked as a learner would: a few clicks on its fields and buttons, some
# typing, then it is put away with Escape (which also cancels an import under way).
walk_dialog() {
    local id=$1 geometry wx wy ww wh i
    geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || return 0
    eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=' <<<"$geometry")"
    wx=$X wy=$Y ww=$WIDTH wh=$HEIGHT
    x windowfocus "$id"
    for ((i = RANDOM % 5; i > 0; i--)); do
        case $((RANDOM % 4)) in
        0 | 1) x mousemove $((wx + RANDOM % ww)) $((wy + RANDOM % wh)) mousedown 1 mouseup 1 ;;
        2) x type --delay 15 -- "$(printf 'lesson %d/x' $((RANDOM % 9)))" ;;
        3) x key --delay 15 "$( ((RANDOM % 2)) && echo Tab || echo BackSpace)" ;;
        esac
        sleep 0.1
    done
    x key --clearmodifiers Escape
    dialogs=$((dialogs + 1))
}

# A file dropped from outside, through the desktop's drag and drop, at a point of the window.
send_drop() {
    local at_x=$1 at_y=$2 what=$3 files=() source i
    case $what in
    film) files=("$work"/drops/film.*[!t]) ;;
    film+subtitles) files=("$work"/drops/film.*) ;;
    subtitles) files=("$work"/drops/film.en.srt "$work"/drops/film.zh.srt) ;;
    talk) files=("$work"/drops/talk.lrc "$work"/drops/film.*[!t]) ;;
    esac
    "$drag_source" "$DRAG_X" "$DRAG_Y" "${files[@]}" 2>/dev/null &
    source=$!
    for i in $(seq 30); do
        xdotool search --onlyvisible --name '^lumeport-drag-source$' >/dev/null 2>&1 && break
        sleep 0.05
    done
    x mousemove $((DRAG_X + 20)) $((DRAG_Y + 20)) mousedown 1
    for i in 1 2 3 4 5 6; do
        x mousemove $((DRAG_X + 20 + (at_x - DRAG_X - 20) * i / 6)) $((DRAG_Y + 20 + (at_y - DRAG_Y - 20) * i / 6))
        sleep 0.04
    done
    x mouseup 1
    for i in $(seq 40); do kill -0 "$source" 2>/dev/null || break; sleep 0.05; done
    kill "$source" 2>/dev/null || true
    wait "$source" 2>/dev/null || true
    drops_sent=$((drops_sent + 1))
}

# Message boxes are modal: the monkey would only knock on a locked door until one is answered.
# A window manager would also map the window again after a minimise.
tend_windows() {
    local ids id
    for id in $(xdotool search --onlyvisible --name "^(${DIALOG_TITLES})\$" 2>/dev/null); do
        walk_dialog "$id"
    done
    ids=$(xdotool search --onlyvisible --name "^(${BOX_TITLES}|${MAIN_TITLE})\$" 2>/dev/null) || true
    if ! grep -qx "$main_window" <<<"$ids"; then
        x windowmap "$main_window"
        x windowraise "$main_window"
        x windowfocus "$main_window"
        remaps=$((remaps + 1))
    fi
    for id in $ids; do
        [ "$id" = "$main_window" ] && continue
        x windowfocus "$id"
        x key --clearmodifiers "$( ((boxes % 2)) && echo Escape || echo Return)"
        boxes=$((boxes + 1))
        x windowfocus "$main_window"
    done
}

# A click is a press and a release rather than xdotool's "click", which waits about 100 ms
# between the two and would slow the rain down to a drizzle.
send_event() {
    local kind=$1
    shift
    case $kind in
    click) x mousemove "$1" "$2" mousedown "$3" mouseup "$3" ;;
    dclick) x mousemove "$1" "$2" mousedown "$3" mouseup "$3" sleep 0.06 mousedown "$3" mouseup "$3" ;;
    move) x mousemove "$1" "$2" ;;
    key) x key --delay 15 "$1" ;;
    type) x type --delay 15 -- "$*" ;;
    drop) send_drop "$@" ;;
    drag)
        local x0=$1 y0=$2 x1=$3 y1=$4 steps=$5 i chain=()
        for ((i = 1; i <= steps; i++)); do
            chain+=(sleep 0.03 mousemove $((x0 + (x1 - x0) * i / steps)) $((y0 + (y1 - y0) * i / steps)))
        done
        x mousemove "$x0" "$y0" mousedown 1 "${chain[@]}" sleep 0.03 mouseup 1
        ;;
    esac
}

is_paste() {
    case "$1 $2" in
    "key ctrl+v" | "click "*" 2" | "dclick "*" 2") return 0 ;;
    esac
    return 1
}

# A message box follows a double click or a right click on a line, or a key; looking for one
# after every event would cost more than the events themselves.
may_open_a_box() {
    case "$1 $2" in
    dclick* | "click "*" 3" | "key Return" | "key KP_Enter" | "key space" | drop*) return 0 ;;
    esac
    return 1
}

run_monkey() {
    events=0 boxes=0 remaps=0 skipped=0 dialogs=0 drops_sent=0
    local deadline delay kind args started spare
    rss_start=$(rss_kb VmRSS)
    deadline=$(($(now_ms) + seconds * 1000))
    : >"$work/events.sent"
    : >"$work/events.times"
    while read -r delay kind args; do
        started=$(now_ms)
        [ "$started" -lt "$deadline" ] || break
        if ((no_paste)) && is_paste "$kind" "$args"; then
            skipped=$((skipped + 1))
            continue
        fi
        # shellcheck disable=SC2086 # the arguments are words, except typed text
        if [ "$kind" = type ]; then send_event type "$args"; else send_event "$kind" $args; fi
        events=$((events + 1))
        printf '%s %s %s\n' "$delay" "$kind" "$args" >>"$work/events.sent"
        printf '%s %s\n' "$started" "$events" >>"$work/events.times"
        if ! alive; then
            reap
            local how=
            # Status 0 is the way out through its own close path, which a termination signal
            # from another process takes too.
            [ "$ending" != "status 0" ] || how=" (a clean close: the close button's way, or SIGTERM/SIGINT/SIGHUP from another process)"
            fail "the program ended during the monkey phase with $ending$how, after event $events: $kind $args"
            return
        fi
        if may_open_a_box "$kind" "$args" || ((events % 4 == 0)); then tend_windows; fi
        # The delay is the gap between two events, the time spent sending included.
        spare=$((delay - ($(now_ms) - started)))
        ((spare <= 0)) || sleep "$((spare / 1000)).$(printf '%03d' $((spare % 1000)))"
    done <"$work/events.plan"
    rss_end=$(rss_kb VmRSS)
    kill "$sampler" 2>/dev/null || true # the trend is the monkey phase's, not the shut-down's
    /usr/bin/import -window root "$work/after-monkey.png" 2>/dev/null || true
}

# The content area of the study views, below the tabs and right of the lesson tree: the video
# never shows there, so two different pictures of it mean the program itself drew them.
content_of() {
    /usr/bin/import -window root "$work/$1.png" 2>>"$work/imagemagick.log" &&
        /usr/bin/convert "$work/$1.png" -crop 1390x720+200+105 +repage "$work/$1-content.png" \
            2>>"$work/imagemagick.log" || true
}

pixels_differing() {
    # compare ends with status 1 when the pictures differ, which is the answer hoped for.
    { /usr/bin/compare -metric AE "$work/$1-content.png" "$work/$2-content.png" null: 2>&1 || true; } |
        awk '{ print $1 + 0 }'
}

check_answers() {
    local _ differ=0
    tend_windows
    x mousemove "$TRANSLATION_TAB" "$TAB_Y" click 1
    sleep 1.5
    content_of translation
    x mousemove "$FULL_TEXT_TAB" "$TAB_Y" click 1
    # A busy machine may take a while to draw; a hung program never will.
    for _ in $(seq 10); do
        sleep 1
        content_of full-text
        differ=$(pixels_differing translation full-text)
        awk -v n="$differ" 'BEGIN { exit !(n > 0) }' && break
    done
    awk -v n="$differ" 'BEGIN { exit !(n > 0) }' ||
        fail "the program no longer answers: after clicks on the translation and then the full-text tab the content area did not change (see translation.png, full-text.png)"
}

close_by_sigterm() {
    local _
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
        alive || break
        sleep 0.1
    done
    if alive; then
        fail "the program did not end within 10 s of SIGTERM"
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        return
    fi
    reap
    closed=1
    [ "$ending" = "status 0" ] || fail "the program ended with $ending after SIGTERM"
}

check_stderr() {
    local faults other
    faults=$(grep -Ev "$NOISE" "$work/stderr.log" | grep -E "$FAULTS" | head -n 20) || true
    [ -z "$faults" ] || fail "the program's stderr reports faults:
$faults"
    # Anything else it said is shown, not judged: a new kind of warning deserves a look.
    other=$(grep -Ev "$NOISE" "$work/stderr.log" | grep -Ev "$FAULTS" | sort | uniq -c | sort -rn | head -n 8) || true
    [ -z "$other" ] || log "other lines on the program's stderr (not counted as faults):
$other"
}

check_state_files() {
    local lesson runs
    # A program that crashed never got to write its state; one it wrote before must still read.
    if ((!closed)) && [ ! -e "$work/ProgramDir/SETTING/set.dat" ]; then return; fi
    if ! lesson=$("$course_tool" text "$work/ProgramDir/SETTING/set.dat" 2>&1); then
        fail "SETTING/set.dat does not read back: $lesson"
    else
        lesson=$(tr -d '[:space:]' <<<"$lesson")
        [[ $lesson =~ ^[0-9]+$ ]] && [ "$lesson" -ge 2 ] && [ "$lesson" -le 79 ] ||
            fail "SETTING/set.dat reads '$lesson', not a lesson index from 2 to 79"
    fi
    # The study record is SQLite's: whatever the monkey graded, it must still answer a query.
    if [ -e "$work/ProgramDir/SETTING/study.db" ]; then
        local due
        due=$("$course_tool" due "$work/ProgramDir" 2>&1) || fail "SETTING/study.db does not answer: $(head -c 300 <<<"$due")"
    fi
    # The run count is the program's own business, but a file it wrote must read as a number.
    if [ -e "$work/ProgramDir/SETTING/num.dat" ]; then
        runs=$("$course_tool" text "$work/ProgramDir/SETTING/num.dat" 2>&1 | tr -d '[:space:]') || true
        [[ $runs =~ ^[0-9]+$ ]] || fail "SETTING/num.dat reads '$runs', not a run count"
    fi
}

check_scripts() {
    local f name
    notes_changed=0
    while IFS= read -r f; do
        name=${f//\//_}
        if ! "$course_tool" script "$work/ProgramDir/$f" >"$work/after/$name.full" 2>"$work/after/$name.err"; then
            fail "$f no longer reads as a lesson script: $(head -c 300 "$work/after/$name.err")"
            continue
        fi
        table_without_notes "$work/ProgramDir/$f" >"$work/after/$name"
        local bad
        bad=$(check_times "$work/ProgramDir/$f" "$f") || fail "$bad"
        if ! cmp -s "$work/before/$name" "$work/after/$name"; then
            fail "$f reads to a different sentence table (notes aside):
$(diff "$work/before/$name" "$work/after/$name" | head -n 12 | cut -c 1-300)"
        fi
        cmp -s "$work/before/$name.full" "$work/after/$name.full" || notes_changed=$((notes_changed + 1))
    done <"$work/scripts.list"
}

# Notes the program wrote must read back as documents.
check_notes() {
    local f
    [ -d "$work/ProgramDir/Note" ] || return 0
    while IFS= read -r f; do
        "$course_tool" text "$f" >/dev/null 2>&1 || fail "the note ${f#"$work/ProgramDir/"} no longer reads as a document"
    done < <(find "$work/ProgramDir/Note" -type f)
}

# Where the monkey clicked, by tab: every view should have had its turn.
tab_visits() {
    awk '$2 == "click" && $4 >= 30 && $4 <= 62 {
             for (i = 1; i <= 7; i++) if ($3 >= t[i] - 25 && $3 <= t[i] + 25) n[i]++
         }
         BEGIN { split("37 102 166 231 295 360 424", t, " "); split("play card text translation dictation notes review", name, " ") }
         END { for (i = 1; i <= 7; i++) printf "%s%s %d", (i > 1 ? ", " : ""), name[i], n[i] + 0; print "" }' \
        "$work/events.sent"
}

rss_trend() {
    awk '{ t[NR] = $2 } END {
             if (NR == 0) exit
             for (q = 0; q <= 4; q++) { i = int(1 + (NR - 1) * q / 4); printf "%s%.1f", (q ? " " : ""), t[i] / 1024 }
             print " MiB" }' "$work/rss.log"
}

# Where the growth went, first sample against the last.
rss_split() {
    awk 'NR == 1 { a = $3; f = $4; t = $5 } END {
             if (NR) printf "anon %.1f -> %.1f MiB, file %.1f -> %.1f MiB, threads %d -> %d\n",
                            a / 1024, $3 / 1024, f / 1024, $4 / 1024, t, $5 }' "$work/rss.log"
}

# Whatever way the run ends, nothing it started may outlive the virtual display.
stop_leftovers() {
    if [ -n "${sampler:-}" ]; then kill "$sampler" 2>/dev/null || true; fi
    if [ -n "${pid:-}" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
}

inside() {
    trap stop_leftovers EXIT
    check_display
    start_program
    start_sampler
    run_monkey
    local peak='' result
    closed=0
    if alive; then
        check_answers
        peak=$(rss_kb VmHWM)
        close_by_sigterm
    elif [ ${#failures[@]} -eq 0 ]; then
        reap
        fail "the program ended right after the monkey phase with $ending"
    fi
    kill "$sampler" 2>/dev/null || true
    check_stderr
    check_state_files
    check_scripts
    check_notes

    log "events sent: $events (left out as pastes: $skipped, message boxes answered: $boxes, window mapped again: $remaps, files dropped: $drops_sent, import dialogs walked: $dialogs)"
    log "tab clicks: $(tab_visits)"
    log "RSS at the start of the monkey phase: $(mib "${rss_start:-}"), at its end: $(mib "${rss_end:-}"), peak (VmHWM): $(mib "$peak")"
    log "RSS samples (start, quarters, end): $(rss_trend); $(rss_split)"
    log "lesson scripts whose notes changed: $notes_changed"
    result=PASS
    [ ${#failures[@]} -eq 0 ] || result=FAIL
    echo "monkey: seed=$seed seconds=$seconds$( ((no_paste)) && echo " no-paste") events=$events rss_start=$(mib "${rss_start:-}") rss_end=$(mib "${rss_end:-}") peak=$(mib "$peak") result=$result"
    [ "$result" = PASS ]
}

main() {
    if [ "${1:-}" = --inside ]; then
        # Everything the outer half decided comes through the environment.
        work=$MONKEY_WORK seconds=$MONKEY_SECONDS seed=$MONKEY_SEED course_tool=$MONKEY_COURSE_TOOL
        drag_source=$MONKEY_DRAG_SOURCE
        no_paste=$MONKEY_NO_PASTE
        inside
        return
    fi
    parse_arguments "$@"
    ensure_tools
    make_work_copy
    record_scripts
    if [ -n "$replay" ]; then
        cp "$replay" "$work/events.plan"
        seed="(replay of $replay)"
    else
        generate_events
    fi
    log "monkey: seed $seed for $seconds s on a copy of $program_dir in $work"
    local status attempt
    # xvfb-run -a takes the first free number from the one given; starting each try somewhere
    # else keeps clear of other runs starting at the same moment.
    for attempt in 1 2 3; do
        status=0
        MONKEY_WORK=$work MONKEY_SECONDS=$seconds MONKEY_SEED=$seed MONKEY_COURSE_TOOL=$course_tool \
            MONKEY_DRAG_SOURCE=$drag_source \
            MONKEY_NO_PASTE=$no_paste \
            xvfb-run -a -n $((100 + RANDOM % 800)) -s "$XVFB_ARGS" "$self" --inside || status=$?
        [ "$status" -eq "$DISPLAY_LOST" ] || break
        log "the virtual display was lost before the program started (try $attempt of 3)"
    done
    if [ "$status" -eq 0 ] && [ "$keep" -eq 0 ]; then
        rm -rf "$work"
    else
        log "the work directory is kept: $work (stderr.log, events.sent, events.times, rss.log, screenshots)"
        if [ "$status" -ne 0 ] && [ -s "$work/events.sent" ]; then
            log "the last events sent (the same SECONDS and SEED send them again; so does --replay $work/events.sent):"
            tail -n 10 "$work/events.sent" >&2
        fi
    fi
    return "$status"
}

main "$@"
