#!/usr/bin/env bash
# The stand-in and scripts/demo on ports: a port another program holds stops both at once with one
# line naming the port and the system's reason (the demo adds how to choose other ports and never
# opens the console); free ports reach the console, whose screenshots go into the build folder.
#   tests/scripts/test_demo_ports.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
root="$(cd "$1" && pwd)"
build="$(cd "$2" && pwd)"
work="$(mktemp -d)"
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# A build folder of its own: the real stand-in and a console that only records how it was started.
fake="$work/build"
mkdir -p "$fake"
ln -s "$build/veskar-standin" "$fake/veskar-standin"
cat >"$fake/veskar-console" <<'CONSOLE'
#!/usr/bin/env bash
printf '%s\n' "$@" >"$(dirname "$0")/console-args"
CONSOLE
chmod +x "$fake/veskar-console"

# Another stand-in holds two free ports.
"$build/veskar-standin" --developer-port 0 --agent-port 0 >"$work/holder.out" &
holder=$!
for _ in $(seq 200); do
  grep -q '^agent service:' "$work/holder.out" && break
  sleep 0.05
done
port="$(sed -n 's|^developer service: http://127\.0\.0\.1:\([0-9]*\)/$|\1|p' "$work/holder.out")"
if [ -z "$port" ]; then
  echo "FAILED: the stand-in holding the ports did not start" >&2
  exit 1
fi
expected="veskar-standin: cannot listen on 127.0.0.1:$port for the developer service: Address already in use"

# The stand-in alone.
status=0
timeout 30 "$build/veskar-standin" --developer-port "$port" --agent-port 0 >/dev/null 2>"$work/standin.err" ||
  status=$?
[ "$status" = 1 ] || fail "veskar-standin on a port in use ended with status $status"
[ "$(cat "$work/standin.err")" = "$expected" ] ||
  fail "veskar-standin on a port in use said: $(cat "$work/standin.err")"

# The demo on the taken port.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY VESKAR_DEV_PORT="$port" VESKAR_AGENT_PORT=0 \
  timeout 60 "$root/scripts/demo" "$fake" >"$work/demo.out" 2>&1 || status=$?
[ "$status" != 0 ] || fail "the demo on a port in use ended with status 0"
[ "$status" != 124 ] || fail "the demo on a port in use did not end"
grep -qxF "$expected" "$work/demo.out" || fail "the demo did not pass on the stand-in's reason"
grep -q 'VESKAR_DEV_PORT=[0-9]* VESKAR_AGENT_PORT=[0-9]* make demo' "$work/demo.out" ||
  fail "the demo did not say how to choose other ports"
[ ! -e "$fake/console-args" ] || fail "the demo opened the console without a service"
[ "$failures" = 0 ] || cat "$work/demo.out" >&2

# The demo on free ports: the console gets the stand-in's addresses and writes into the build folder.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY VESKAR_DEV_PORT=0 VESKAR_AGENT_PORT=0 \
  timeout 60 "$root/scripts/demo" "$fake" >"$work/demo.out" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the demo on free ports ended with status $status: $(cat "$work/demo.out")"
developer_url="$(sed -n 's/^developer service: *//p' "$work/demo.out")"
agent_url="$(sed -n 's/^agent service: *//p' "$work/demo.out")"
case "$developer_url $agent_url" in
  http://127.0.0.1:[1-9]*/\ http://127.0.0.1:[1-9]*/) ;;
  *) fail "the demo did not print the stand-in's addresses: $(cat "$work/demo.out")" ;;
esac
expected_args="--developer-url
$developer_url
--agent-url
$agent_url
--version-page
${developer_url}zdvaou2wo23zxoy1
--demo-screenshots
$fake/demo/screenshots"
[ "$(cat "$fake/console-args" 2>/dev/null)" = "$expected_args" ] ||
  fail "the console was started with: $(cat "$fake/console-args" 2>/dev/null)"
grep -qx stopped "$fake/demo/standin.out" || fail "the demo did not stop its stand-in"

exit $((failures == 0 ? 0 : 1))
