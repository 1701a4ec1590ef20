#!/usr/bin/env bash
# Runs the game against a local game server whose data live in the user's data folder:
#   scripts/play.sh GAME SERVER BUNDLES [--serverPort N] [--key value]...
# Publishes BUNDLES/<platform>/data and data.manifest to the server's folder, starts the server on a
# loopback port ("serverPort" of <data>/settings.json or --serverPort; 0 = a free one), runs the game and
# exits with the game's status. The server and its log reader are stopped however the game ends, and a
# second game on the same data folder is refused while the first one runs.
set -euo pipefail
game=$1 server=$2 bundles=$3
shift 3
data="${XDG_DATA_HOME:-$HOME/.local/share}/ringside"
settings="$data/settings.json"
mkdir -p "$data/server"

server_pid="" reader_pid="" fifo=""

# Waits up to five seconds for a child to end after SIGTERM, then kills it.
stop_child() {
  local pid=$1 i
  kill "$pid" 2>/dev/null || true
  for i in $(seq 50); do
    [ -r "/proc/$pid/stat" ] && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ] || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
stop_all() {
  [ -z "$server_pid" ] || stop_child "$server_pid"
  [ -z "$reader_pid" ] || stop_child "$reader_pid"
  [ -z "$fifo" ] || rm -f "$fifo"
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# One game per data folder: the lock is held as long as this runner or the game lives.
exec 9>>"$data/play.lock"
if ! flock -n 9; then
  echo "ringside: another game is already running on $data; close it first" >&2
  exit 1
fi

# The server's port: "serverPort" from the settings file, then --serverPort.
port=0
if [ -f "$settings" ]; then
  raw=$(grep -o '"serverPort"[[:space:]]*:[[:space:]]*[^,}]*' "$settings" | head -n 1 |
    sed 's/^[^:]*:[[:space:]]*//; s/[[:space:]]*$//' || true)
  raw=${raw#\"}
  port=${raw%\"}
  port=${port:-0}
fi
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --serverPort) port="${2:?--serverPort needs a value}"; shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
if ! [[ $port =~ ^[0-9]{1,5}$ ]] || ((10#$port > 65535)); then
  echo "ringside: the setting \"serverPort\" must be a port number from 0 to 65535" >&2
  exit 2
fi

for platform in Desktop Android iOS; do
  mkdir -p "$data/server/$platform"
  cp "$bundles/$platform/data" "$data/server/$platform/data.tmp"
  mv "$data/server/$platform/data.tmp" "$data/server/$platform/data"
  cp "$bundles/$platform/data.manifest" "$data/server/$platform/data.manifest"
done

server_args=(--host 127.0.0.1 --port "$((10#$port))" --data "$data/server")
[ -f "$data/server-settings.json" ] && server_args+=(--settings "$data/server-settings.json")
fifo=$(mktemp -u)
mkfifo "$fifo"
"$server" "${server_args[@]}" >"$fifo" 2>>"$data/server.log" &
server_pid=$!
exec 3<"$fifo"
line=""
read -r -t 20 line <&3 || true
case "$line" in
  "listening on "*) ;;
  *) echo "ringside: ringside-server did not start (see $data/server.log)" >&2; exit 1 ;;
esac
# The rest of the server's output goes to its log.
cat <&3 >>"$data/server.log" &
reader_pid=$!
exec 3<&-

address=${line#listening on }
game_args=(--gameServer "http://$address" --storePath "$data/ringside.db" --cache "$data/cache")
[ -f "$settings" ] && game_args=(--settings "$settings" "${game_args[@]}")
status=0
"$game" "${game_args[@]}" ${args[@]+"${args[@]}"} || status=$?
exit "$status"
