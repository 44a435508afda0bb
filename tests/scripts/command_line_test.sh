#!/usr/bin/env bash
# The game's command line: help, bad values and unknown flags, clashing flags,
# and no display without --headless.   usage: command_line_test.sh BRASSMOOR
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect STATUS TEXT -- ARGS...: the exit status, and TEXT on the first line of standard error.
expect() {
  local status=$1 text=$2; shift 3
  timeout 120 "$game" --headless --data-dir "$work/data" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$status" ] || fail "$* exited $got, not $status"
  if [ -n "$text" ]; then
    head -n 1 "$work/err" | grep -qF -- "$text" || fail "$*: first error line '$(head -n 1 "$work/err")' lacks '$text'"
    grep -q "Usage: brassmoor" "$work/err" || fail "$*: no usage after the error"
  fi
}

expect 2 "--frames: Value -5"            -- --frames -5
expect 2 "--frames: Value abc"           -- --frames abc
expect 2 "--frames: Value 10abc"         -- --frames 10abc
expect 2 "--frames: Value 99999999999"   -- --frames 99999999999
expect 2 "--frames: Value 10000001"      -- --frames 10000001
expect 2 "--size: Value 0x0"             -- --size 0x0
expect 2 "--size: Value banana"          -- --size banana
expect 2 "--size: Value 640x"            -- --size 640x
expect 2 "--size: Value 23200x23200"     -- --size 23200x23200
expect 2 "--size: Value 4294967297x480"  -- --size 4294967297x480
expect 2 "--bogus"                       -- --bogus
expect 2 "stray"                         -- stray
expect 2 "--portrait excludes --landscape" -- --portrait --landscape

# Good values run, and a normal start prints nothing.
expect 0 "" -- --frames 0
expect 0 "" -- --frames 30 --size 640x360 --landscape
[ -s "$work/err" ] && fail "a normal start printed: $(head -n 3 "$work/err")"
# --verbose shows the info lines.
expect 0 "" -- --frames 30 --verbose
grep -q "^\[info\]" "$work/err" || fail "--verbose printed no info line"

# --help: usage on standard output, status 0.
"$game" --help >"$work/out" 2>"$work/err"
[ $? -eq 0 ] || fail "--help did not exit 0"
grep -q "Usage: brassmoor" "$work/out" || fail "--help printed no usage on standard output"
grep -q -- "--headless" "$work/out" || fail "--help does not list --headless"

# No display and no --headless: a clear message and status 1, not a blind run.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  timeout 120 "$game" --data-dir "$work/data" --frames 5 >"$work/out" 2>"$work/err"
status=$?
[ $status -eq 1 ] || fail "without a display the game exited $status, not 1"
grep -q "no display" "$work/err" || fail "without a display the game did not say so: $(tail -n 2 "$work/err")"

[ $failures -eq 0 ] && echo "command line: all cases pass"
exit $((failures > 0))
