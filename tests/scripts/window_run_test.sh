#!/usr/bin/env bash
# The game in a real window (a virtual X display) runs a few seconds and quits
# normally with status 0; in the sanitizer build that includes the leak check,
# with the repository's suppressions for system libraries.
#   usage: window_run_test.sh BRASSMOOR   (skips, status 77, without Xvfb)
set -u
game=$1
here="$(cd "$(dirname "$0")" && pwd)"
command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: no Xvfb"; exit 77; }
work=$(mktemp -d)
xpid=""
trap '[ -n "$xpid" ] && kill "$xpid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export LSAN_OPTIONS="suppressions=$here/../../scripts/sanitizer/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
SDL_AUDIODRIVER=dummy timeout 300 "$game" --data-dir "$work/data" --size 1280x720 --frames 90 \
  >"$work/out" 2>"$work/err"
status=$?
if [ $status -ne 0 ]; then
  echo "FAIL: the windowed run exited $status"
  grep -E "ERROR|SUMMARY|leak of|#[0-9] " "$work/err" | head -40
  exit 1
fi
[ -s "$work/err" ] && { echo "FAIL: a normal windowed run printed:"; head -n 5 "$work/err"; exit 1; }
echo "windowed run: quits cleanly"
