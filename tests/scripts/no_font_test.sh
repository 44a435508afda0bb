#!/usr/bin/env bash
# Without any usable font the game says which package provides one and exits 1,
# instead of running with no text.   usage: no_font_test.sh BRASSMOOR
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A fontconfig set-up that knows no font folder.
cat >"$work/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>CACHE</cachedir></fontconfig>
CONF
sed -i "s|CACHE|$work/cache|" "$work/fonts.conf"
FONTCONFIG_FILE="$work/fonts.conf" timeout 60 "$game" --headless --frames 5 --data-dir "$work/data" \
  >/dev/null 2>"$work/err"
status=$?
failures=0
[ $status -eq 1 ] || { echo "FAIL: without fonts the game exited $status, not 1"; failures=1; }
grep -q "fonts-dejavu-core" "$work/err" || { echo "FAIL: the message names no package: $(cat "$work/err")"; failures=1; }
[ $failures -eq 0 ] && echo "no font: the game says so and stops"
exit $failures
