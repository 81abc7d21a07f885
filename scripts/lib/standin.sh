# shellcheck shell=bash
# Starts the stand-in service for a script and waits until it listens. Source this file, then
#   start_standin BUILD_DIR WORK_DIR [veskar-standin options ...]
# On success it sets standin_pid and console_args (the options that point the console at the
# stand-in: both base addresses and the upgrade check's version page) and stops the stand-in when
# the script exits (it takes the EXIT trap). When the stand-in cannot start, it has said why on
# stderr; start_standin then returns non-zero and leaves nothing running.
# The stand-in's own output goes to WORK_DIR/standin.out.

start_standin() {
  local build="$1" work="$2"
  shift 2
  local out="$work/standin.out"
  mkdir -p "$work"
  : >"$out"
  "$build/veskar-standin" "$@" >"$out" &
  standin_pid=$!
  trap stop_standin EXIT
  # The stand-in prints both addresses once both listeners run, or ends at once when one cannot.
  for _ in $(seq 200); do
    if grep -q '^agent service:' "$out"; then
      local developer_url agent_url
      developer_url="$(sed -n 's/^developer service: *//p' "$out")"
      agent_url="$(sed -n 's/^agent service: *//p' "$out")"
      # shellcheck disable=SC2034  # read by the script that sourced this file
      console_args=(--developer-url "$developer_url" --agent-url "$agent_url"
                    --version-page "${developer_url}zdvaou2wo23zxoy1")
      return 0
    fi
    if ! kill -0 "$standin_pid" 2>/dev/null; then
      local status=0
      wait "$standin_pid" || status=$?
      standin_pid=
      return $((status == 0 ? 1 : status))
    fi
    sleep 0.05
  done
  echo "the stand-in service did not start listening within 10 seconds" >&2
  stop_standin
  return 1
}

stop_standin() {
  if [ -n "${standin_pid:-}" ]; then
    kill "$standin_pid" 2>/dev/null || true
    wait "$standin_pid" 2>/dev/null || true
    standin_pid=
  fi
}
