#!/bin/sh
# Starts (start DIR [WIDTHxHEIGHT]) or stops (stop DIR) the X server of the
# window tests; the screen is 1280x1024 unless a size is given.
# Xvfb picks a free display number itself (-displayfd), so parallel runs do
# not collide; DIR/display names it for the tests. Without Xvfb nothing is
# started and the tests skip.
set -u
action=$1
dir=$2
size=${3:-1280x1024}
mkdir -p "$dir"
case $action in
start)
    rm -f "$dir/display" "$dir/displayfd"
    if ! command -v Xvfb >/dev/null 2>&1; then
        echo "Xvfb is not installed (Debian package xvfb): the window tests will skip"
        exit 0
    fi
    : >"$dir/displayfd"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset \
        3>"$dir/displayfd" </dev/null >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/pid"
    n=0
    while [ $n -lt 100 ]; do
        number=$(tr -d '\n' <"$dir/displayfd")
        if [ -n "$number" ]; then
            # No key repeats: on a loaded machine a typed key can stay down
            # past the repeat delay between its press and its release, and
            # F10 pressed twice opens and closes the menu it was to open.
            if ! xset -display ":$number" r off; then
                echo "xset (Debian package x11-xserver-utils) could not turn key repeat off"
                kill "$(cat "$dir/pid")" 2>/dev/null
                exit 1
            fi
            echo ":$number" >"$dir/display"
            echo "Xvfb on :$number"
            exit 0
        fi
        n=$((n + 1))
        sleep 0.1
    done
    echo "Xvfb did not start:"
    cat "$dir/xvfb.log"
    exit 1
    ;;
stop)
    if [ -f "$dir/pid" ]; then
        kill "$(cat "$dir/pid")" 2>/dev/null
        rm -f "$dir/pid" "$dir/display"
    fi
    exit 0
    ;;
esac
exit 2
