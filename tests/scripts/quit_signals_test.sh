#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the game through its normal quit, so what is
# saved at quit reaches the store; and while one game runs on a data folder a
# second copy on the same folder says so and stops.   usage: quit_signals_test.sh BRASSMOOR
set -u
game=$1
work=$(mktemp -d)
failures=0
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Starts a long headless game on $1 and waits (up to two minutes: a sanitizer build
# on a busy machine starts slowly) until its stage is up.
start() {
  "$game" --headless --verbose --frames 10000000 --data-dir "$1" >/dev/null 2>"$1.log" &
  pid=$!
  for _ in $(seq 1200); do
    grep -q "GameSelector INIT" "$1.log" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits up to two minutes for the game to end; its exit status goes to $ended.
finish() {
  for _ in $(seq 1200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; wait "$pid"; ended=killed; else wait "$pid"; ended=$?; fi
  pid=""
}

for sig in TERM INT HUP; do
  data="$work/$sig"
  start "$data" || { fail "SIG$sig: the game did not start"; finish; continue; }
  if [ "$sig" = TERM ]; then
    # A second copy on the same folder stops with a clear message; another folder is free.
    timeout 60 "$game" --headless --frames 1 --data-dir "$data" >/dev/null 2>"$work/second.log"
    status=$?
    [ $status -eq 1 ] || fail "a second copy on the same folder exited $status, not 1"
    grep -q "already running" "$work/second.log" || fail "the second copy did not say the game is running there"
    timeout 60 "$game" --headless --frames 1 --data-dir "$work/other" >/dev/null 2>&1 \
      || fail "a copy on another folder did not run"
  fi
  kill -"$sig" "$pid"
  finish
  [ "$ended" = 0 ] || fail "SIG$sig: the game exited $ended, not 0 through its quit"
  # The orientation manager stores the window size only at quit.
  grep -a -q "screenWidth" "$data"/settings.db* 2>/dev/null || fail "SIG$sig: the quit's values were not saved"
done

[ $failures -eq 0 ] && echo "quit signals and the folder lock: all cases pass"
exit $((failures > 0))
