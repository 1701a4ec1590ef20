#!/usr/bin/env bash
# The play runner with the real server and a stand-in game: it exits with the game's status, leaves no
# process of its own behind, refuses a second game on the same data folder and a bad "serverPort".
#   play_test.sh SERVER PLAY_SCRIPT
set -uo pipefail
server=$1 play=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for platform in Desktop Android iOS; do
  mkdir -p "$work/bundles/$platform"
  echo bundle >"$work/bundles/$platform/data"
  echo 1 >"$work/bundles/$platform/data.manifest"
done

# The stand-in game asks the server for its time, writes the reply's status line, waits for $GAME_GO
# (when set) and exits with $GAME_STATUS.
cat >"$work/game" <<'GAME'
#!/usr/bin/env bash
while [ $# -gt 0 ]; do
  [ "$1" = --gameServer ] && address=${2#http://}
  shift
done
exec 5<>"/dev/tcp/${address%:*}/${address##*:}"
printf 'GET /ringside/time_get.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n' >&5
read -r reply <&5
echo "$reply" >"$GAME_REPLY"
exec 5<&-
for _ in $(seq 200); do
  [ -z "${GAME_GO:-}" ] || [ -e "$GAME_GO" ] && break
  sleep 0.05
done
exit "${GAME_STATUS:-0}"
GAME
chmod +x "$work/game"

# Runs the runner in a session of its own and echoes the session id; its status is in $work/status.
run_play() { # name, args...
  local name=$1
  shift
  setsid --wait bash -c 'echo $$ >"$0.sid"; exec "$@"' "$work/$name" "$play" "$work/game" "$server" \
    "$work/bundles" "$@" >"$work/$name.out" 2>&1
  echo $? >"$work/$name.status"
}
# No process of the named run's session is left (allowing a second for the kernel to tidy).
expect_nothing_left() {
  local sid left i
  sid=$(cat "$work/$1.sid")
  for i in $(seq 20); do
    left=$(awk -v sid="$sid" '$6 == sid {print $1}' /proc/[0-9]*/stat 2>/dev/null)
    [ -z "$left" ] && return 0
    sleep 0.05
  done
  fail "$1 left processes behind: $left ($(cat /proc/$left/cmdline 2>/dev/null | tr '\0' ' '))"
}

for status in 0 3; do
  GAME_STATUS=$status GAME_REPLY="$work/reply$status" run_play "quit$status"
  [ "$(cat "$work/quit$status.status")" = "$status" ] ||
    fail "game status $status came out as $(cat "$work/quit$status.status"): $(cat "$work/quit$status.out")"
  grep -q '200' "$work/reply$status" 2>/dev/null || fail "the game did not reach the server (status $status)"
  expect_nothing_left "quit$status"
done

# A second game on the same data folder is refused while the first runs.
GAME_GO="$work/go" GAME_REPLY="$work/reply-first" run_play first &
first=$!
for _ in $(seq 200); do
  [ -s "$work/reply-first" ] && break
  sleep 0.05
done
[ -s "$work/reply-first" ] || fail "the first game did not start"
GAME_REPLY="$work/reply-second" run_play second
[ "$(cat "$work/second.status")" = 1 ] || fail "a second game on the same folder was not refused"
grep -q 'already running' "$work/second.out" || fail "no message for the second game: $(cat "$work/second.out")"
[ -e "$work/reply-second" ] && fail "the second game ran"
expect_nothing_left second
touch "$work/go"
wait "$first"
[ "$(cat "$work/first.status")" = 0 ] || fail "the first game ended with $(cat "$work/first.status")"
expect_nothing_left first

# A "serverPort" that is no port is refused by name before anything starts.
mkdir -p "$XDG_DATA_HOME/ringside"
for bad in '"abc"' '70000' '"-1"'; do
  echo "{\"serverPort\": $bad}" >"$XDG_DATA_HOME/ringside/settings.json"
  GAME_REPLY="$work/reply-bad" run_play bad
  [ "$(cat "$work/bad.status")" = 2 ] || fail "serverPort $bad was accepted"
  grep -q '"serverPort"' "$work/bad.out" || fail "serverPort $bad: no message naming it: $(cat "$work/bad.out")"
  expect_nothing_left bad
done
[ -e "$work/reply-bad" ] && fail "a game ran with a bad serverPort"

[ "$failures" = 0 ] && echo "play runner: all cases passed"
exit $((failures > 0))
