#!/usr/bin/env bash
# usage: credential_store.sh BIN_DIR, beside the test server (scripts/with-postgres), in a D-Bus session of its own
# and under Xvfb.
# Stores the database password in the desktop's credential store with the README's command, then checks that
# set-up and the office station, started without PLANT_DB_PASSWORD, reach the server with it.
set -euo pipefail
bin=$(realpath "$1")
root=$(mktemp -d /tmp/remicon-keyring.XXXXXX)
password=$PLANT_DB_PASSWORD
unset PLANT_DB_PASSWORD
port=$(sed -E 's/.*Port=([0-9]+).*/\1/' <<<"$PLANT_TEST_POSTGRES")
schema=keyring_$$
server() { PGPASSWORD=$password PGOPTIONS='-c client_min_messages=warning' psql -q -h 127.0.0.1 -p "$port" -U factory -d plant -c "$1"; }
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    server "DROP SCHEMA IF EXISTS $schema CASCADE" || true
    rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

server "CREATE SCHEMA $schema"
shipping="$PLANT_TEST_POSTGRES;ConnSettings=set search_path to $schema"
setup() { "$bin/station-setup" "$root/office" --station status --shipping "$shipping" >"$root/setup.log" 2>&1; }

# The store keeps its keyrings under HOME. A desktop unlocks the login keyring with the user's password.
export HOME=$root/home
mkdir -p "$HOME"
eval "$(printf 'login password\n' | gnome-keyring-daemon --unlock --components=secrets)"

setup && fail "set-up reached the server with no password anywhere"
grep -q "no password supplied" "$root/setup.log" || fail "set-up failed otherwise: $(cat "$root/setup.log")"

printf '%s' "$password" | secret-tool store --label='remicon factory' server remicon user factory type plaintext
setup || fail "set-up did not find the stored password: $(cat "$root/setup.log")"
echo "set-up read the password from the store"

cd "$root/office"
"$bin/zezuv" >"$root/zezuv.log" 2>&1 &
pid=$!
# The title passes through the trip table's progress on its way, so a second look may miss what the first saw.
started=
for _ in {1..150}; do
    xdotool search --onlyvisible --name '^레미콘 출하(현황 시스템|관리\.)$' >/dev/null 2>&1 && started=1 && break
    kill -0 "$pid" 2>/dev/null || fail "the office station ended during start-up: $(cat "$root/zezuv.log")"
    sleep 0.1
done
[[ -n $started ]] || fail "the office station did not start"
echo "the office station started on the stored password"
