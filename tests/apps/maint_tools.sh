#!/usr/bin/env bash
# usage: maint_tools.sh BIN_DIR
# Starts each maintenance tool that has a screen through the real maint under Xvfb, in a sample plant, works it
# from the keyboard to its end, and checks what it leaves behind and that maint then ends cleanly.
set -euo pipefail
bin=$(realpath "$1")
root=$(mktemp -d /tmp/remicon-maint.XXXXXX)
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

"$bin/station-setup" "$root" --station console --sample >/dev/null
cd "$root"

fail() { echo "FAILED: $*" >&2; exit 1; }

# start TOOL [ARG...]: starts maint in the background.
start() {
    "$bin/maint" "$@" >"$root/maint.log" 2>&1 &
    pid=$!
}

# window TITLE: waits until a window of that title shows.
window() {
    local found=
    for _ in {1..150}; do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [[ -n $found ]] && break
        kill -0 "$pid" 2>/dev/null || fail "maint ended before \"$1\" showed: $(cat "$root/maint.log")"
        sleep 0.1
    done
    [[ -n $found ]] || fail "no window titled \"$1\""
    sleep 0.5 # Until it has taken the focus.
}

keys() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}

# ended TOOL: maint must end by itself, successfully.
ended() {
    for _ in {1..100}; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "$1 did not end"
    wait "$pid" || fail "$1 ended with status $?: $(cat "$root/maint.log")"
    pid=
    echo "$1 started and ended"
}

# The table tool opens with its file dialog; cancelled, only 종료 is left to reach.
start DBF_확인
window "열기"
keys Escape
window "DBF_확인"
keys Tab
keys space
ended DBF_확인

# Without a kind the chooser comes first, and the launcher opens what was chosen there: tables, the third.
start edit0
window "Program Edit."
keys Right Right space Tab space
window "열기"
keys Escape
window "DBF_확인"
keys Tab
keys space
ended "edit0 through its chooser"

# 수정 without a kind closes the chooser, and there is nothing to launch.
start edit0
window "Program Edit."
keys Tab space
ended "edit0 without a kind"

# The launcher hands a layout to the layout editor, which moves the first object by half a millimetre and saves.
cp print/yejung.json yejung.before
start edit0 JSON
window "열기"
xdotool type --delay 20 "print/yejung.json"
keys Escape Return
window "양식 수정 - yejung"
keys Right ctrl+s Escape
ended "edit0 JSON"
changes=$(diff yejung.before print/yejung.json || true)
[[ $changes == *'"x": 0.5,'* ]] || fail "the editor did not save the move: $changes"

# With no editor in station.ini a program file goes to the desktop's own.
mkdir bin
printf '#!/bin/sh\ncp "${1#file://}" "%s/temp/desktop.PRG"\n' "$root" >bin/xdg-open
chmod +x bin/xdg-open
echo program >REPORT2.PRG
PATH="$root/bin:$PATH" start edit0 PRG
window "열기"
xdotool type --delay 20 "REPORT2.PRG"
keys Escape Return
ended "edit0 PRG"
for _ in {1..50}; do [[ -e temp/desktop.PRG ]] && break; sleep 0.1; done
cmp -s REPORT2.PRG temp/desktop.PRG || fail "the desktop's editor did not get REPORT2.PRG"

# Any file of a kind not listed goes to the outside editor of station.ini, and the launcher says so.
sed -i 's|^editor=.*|editor=cp -t temp|' station.ini
start edit0 ETC
window "열기"
xdotool type --delay 20 "config.chu"
keys Escape Return
window "레미콘 출하관리"
keys Return
ended "edit0 ETC"
cmp -s config.chu temp/config.chu || fail "the outside editor did not get config.chu"

# The copy forms copy on opening; the button rewrites the buffer's name for the unit.
cmp -s print/song30.json print/song10.json && fail "set-up installed song10 as a copy of song30"
start 양식복사_1호기
window "Form1"
cmp -s print/song30.json print/song10.json || fail "song10 is not a copy of song30"
keys Escape
ended 양식복사_1호기
cmp -s print/song30.json print/song10.json || fail "song10 changed without 파일정리"

start 양식복사_2호기
window "Form1"
keys Return
keys Escape
ended 양식복사_2호기
grep -q 'song2_prt\.SAHO' print/song20.json || fail "song20 does not print from song2_prt"

# The button dialog, and then its result.
start bp_test
window "선택"
keys Return
window "레미콘 출하관리"
keys Return
ended bp_test
