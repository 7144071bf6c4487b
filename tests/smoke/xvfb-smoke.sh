#!/bin/bash
# Starts the real program from a copy of its program folder under a virtual X server,
# checks on a screenshot that the window is drawn with its shaped outline and that its title
# is its caption, closes it the way a desktop asks a program to close (SIGTERM) and finds
# qvx.ini written with its seven keys.
#
#   xvfb-smoke.sh <program folder> [<folder to keep the screenshot in>]
set -euo pipefail

if [[ "${1:-}" == --inside ]]; then
    work=$2
    export QT_QPA_PLATFORM=xcb
    "$work/Quorvex/quorvex" 2>"$work/stderr.txt" &
    pid=$!
    # The window is up once the screen is no longer all black.
    for _ in $(seq 1 120); do
        sleep 0.5
        kill -0 "$pid" 2>/dev/null || { echo "the program ended by itself"; cat "$work/stderr.txt"; exit 1; }
        import -window root "$work/screen.png"
        if [[ "$(/usr/bin/convert "$work/screen.png" -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)" != 0 ]]; then
            break
        fi
    done
    sleep 1
    import -window root "$work/screen.png"
    xwininfo -root -tree >"$work/windows.txt"
    kill -TERM "$pid"
    wait "$pid" || { echo "the program ended with status $?"; cat "$work/stderr.txt"; exit 1; }
    exit 0
fi

program_folder=$1
keep=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$program_folder" "$work/Quorvex"
rm -f "$work/Quorvex/qvx.ini"
# The folder lists start in the home folder; give them a small one.
mkdir -p "$work/home"
HOME="$work/home" xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$work"
[[ -n "$keep" ]] && cp "$work/screen.png" "$keep/"

pixel() { /usr/bin/convert "$work/screen.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
fail() { echo "FAIL: $*"; exit 1; }

# Whatever is not black is the window: its bounding box is the window's 750 x 549.
read -r width height left top <<<"$(/usr/bin/convert "$work/screen.png" -trim -format '%w %h %X %Y' info:)"
left=${left#+}
top=${top#+}
[[ "$width" == 750 && "$height" == 549 ]] || fail "the window's drawn area is ${width}x${height}, not 750x549"
# The title the desktop shows is the window's caption, nothing added.
grep -q '"Quorvex v. 4.0": ' "$work/windows.txt" || fail "no window titled \"Quorvex v. 4.0\": $(grep -o '"Quorvex[^"]*"' "$work/windows.txt" | sort -u)"
# The rounded corners lie outside the outline: the screen behind shows there, while the
# window is drawn along the edges between them.
for corner in "1 1" "748 1" "1 547" "748 547"; do
    read -r x y <<<"$corner"
    [[ "$(pixel $((left + x)) $((top + y)))" == 0,0,0 ]] || fail "the corner pixel ($x, $y) is drawn"
done
for edge in "375 1" "1 274" "748 274" "375 547"; do
    read -r x y <<<"$edge"
    [[ "$(pixel $((left + x)) $((top + y)))" != 0,0,0 ]] || fail "the edge pixel ($x, $y) is not drawn"
done

settings="$work/Quorvex/qvx.ini"
[[ -f "$settings" ]] || fail "no qvx.ini after closing"
grep -qx '\[GENERAL\]' "$settings" || fail "qvx.ini has no section GENERAL"
for key in Language Skin Path1 Path2 Firma Model Preview; do
    grep -q "^$key=" "$settings" || fail "qvx.ini lacks $key"
done
grep -qx 'Preview=1' "$settings" || fail "Preview is not written as 1"
echo "the shaped window was drawn and closed; qvx.ini holds its seven keys"
