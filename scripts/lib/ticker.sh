# Shared by the scripts: a line a minute beside a long step. Source it.

# with_ticker WHAT COMMAND...: runs COMMAND, and says every minute that WHAT
# goes on, so that a long step is never silent. COMMAND sees the caller's
# variables (its own names start with ticker_, so that they hide none).
with_ticker() {
  local ticker_what=$1 ticker_pid ticker_status=0
  shift
  (
    trap 'kill "$nap" 2>/dev/null; exit 0' TERM
    minutes=0
    while :; do
      sleep 60 &
      nap=$!
      wait "$nap"
      minutes=$((minutes + 1))
      echo "   still $ticker_what ($minutes min)"
    done
  ) &
  ticker_pid=$!
  "$@" || ticker_status=$?
  kill "$ticker_pid" 2>/dev/null
  wait "$ticker_pid" 2>/dev/null
  return "$ticker_status"
}
