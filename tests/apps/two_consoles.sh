#!/usr/bin/env bash
# usage: two_consoles.sh BIN_DIR [SCREENS_DIR]
# Starts the real zarvo in a folder where another zarvo runs, under Xvfb: the second must say so and end before it has
# written anything, and the first must go on. A console killed outright must not keep the next one out.
set -euo pipefail
bin=$(realpath "$1")
screens=${2:-}
root=$(mktemp -d /tmp/remicon-two-consoles.XXXXXX)
pids=()
cleanup() {
    ((${#pids[@]})) && kill -9 "${pids[@]}" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

"$bin/station-setup" "$root/console" --station console --sample >/dev/null
cd "$root/console"
"$bin/panel-sim" --link panel1 >/dev/null &
pids+=($!)
for _ in {1..50}; do [[ -e panel1 ]] && break; sleep 0.1; done

# start_console LOG: starts zarvo in the folder and sets `pid`.
start_console() {
    "$bin/zarvo" >"$root/$1" 2>&1 &
    pid=$!
    pids+=("$pid")
}
# window_of PID TITLE: waits for a visible window of that title, while the program runs.
window_of() {
    local window=
    for _ in {1..150}; do
        window=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1) || true
        [[ -n $window ]] && { echo "$window"; return; }
        kill -0 "$1" 2>/dev/null || fail "zarvo ended without showing \"$2\""
        sleep 0.1
    done
    fail "zarvo showed no window titled \"$2\""
}
# ends PID: waits for the program to end, and returns its status.
ends() {
    for _ in {1..100}; do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && fail "zarvo did not end"
    local status=0
    wait "$1" || status=$?
    return "$status"
}

start_console first.log
first=$pid
window_of "$first" "레미콘 출하관리 시스템" >/dev/null
sleep 1
touch "$root/before"
sleep 1

start_console second.log
second=$pid
refusal=$(window_of "$second" "출하관리 실행 중")
sleep 0.5
if [[ -n $screens ]] && command -v import >/dev/null; then
    mkdir -p "$screens"
    import -window root "$screens/two_consoles_refused.png"
fi
changed=$(find . -newer "$root/before" -type f)
[[ -z $changed ]] || fail "the second console wrote before it was refused: $changed"
xdotool windowactivate --sync "$refusal" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return
status=0
ends "$second" || status=$?
((status != 0)) || fail "the refused console ended as if it had run"
kill -0 "$first" 2>/dev/null || fail "the first console has ended"
[[ -z $(find . -newer "$root/before" -type f) ]] || fail "the refused console wrote as it ended"
echo "a second console in the folder was refused"

# The first dies without a word; its lock dies with it, though its marker stays.
kill -9 "$first"
wait "$first" 2>/dev/null || true
start_console third.log
third=$pid
window=$(window_of "$third" "레미콘 출하관리 시스템")
sleep 0.5
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Escape
sleep 0.5
xdotool key --clearmodifiers Return
ends "$third" || fail "the console after a killed one ended with status $?: $(cat "$root/third.log")"
echo "a console killed outright keeps no other out"
