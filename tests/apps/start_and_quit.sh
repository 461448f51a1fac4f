#!/usr/bin/env bash
# usage: start_and_quit.sh BIN_DIR
# Starts the real zarvo and zezuv on a sample plant under Xvfb, waits for each main window, answers the quit
# question from the keyboard, and checks that each program ends by itself and cleanly.
set -euo pipefail
bin=$(realpath "$1")
root=$(mktemp -d /tmp/remicon-stations.XXXXXX)
pids=()
cleanup() {
    ((${#pids[@]})) && kill "${pids[@]}" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

"$bin/station-setup" "$root/console" --station console --sample >/dev/null
"$bin/station-setup" "$root/status" --station status --shipping "sqlite:$root/console/shipping.db" \
    --sales "sqlite:$root/console/sales.db" --truck "sqlite:$root/console/truck.db" >/dev/null

fail() { echo "FAILED: $*" >&2; exit 1; }

# start_and_quit FOLDER PROGRAM TITLE: TITLE matches what the window shows once start-up is over. On the office
# station the trip table, rebuilt while the main form is made, has the last word.
start_and_quit() {
    local folder=$1 program=$2 title=$3
    (cd "$folder" && exec "$bin/$program") >"$root/$program.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    local window=
    for _ in {1..150}; do
        window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
        [[ -n $window ]] && break
        kill -0 "$pid" 2>/dev/null || fail "$program ended during start-up: $(cat "$root/$program.log")"
        sleep 0.1
    done
    [[ -n $window ]] || fail "$program showed no window titled $title"
    [[ $program != zarvo || -e $folder/CHUL.\$\$\$ ]] || fail "the console keeps no marker while it runs"

    sleep 0.5
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers Escape
    sleep 0.5
    xdotool key --clearmodifiers Return
    for _ in {1..100}; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "$program did not end after Esc and Yes"
    wait "$pid" || fail "$program ended with status $?: $(cat "$root/$program.log")"
    [[ ! -e $folder/CHUL.\$\$\$ ]] || fail "$program left its marker behind"
    echo "$program started and quit"
}

cd "$root/console"
"$bin/panel-sim" --link panel1 >/dev/null &
pids+=($!)
"$bin/panel-sim" --unit 2 --link panel2 >/dev/null &
pids+=($!)
for _ in {1..50}; do [[ -e panel1 && -e panel2 ]] && break; sleep 0.1; done

start_and_quit "$root/console" zarvo "레미콘 출하관리 시스템"
start_and_quit "$root/status" zezuv "레미콘 출하(현황 시스템|관리\\.)"
