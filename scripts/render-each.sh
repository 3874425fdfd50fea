#!/bin/sh
# Draws the first two frames of every document of a folder through
# `pellwick render`: each must be drawn, or refused with a message and exit
# code 1 (a document whose first frame is refused, mostly one that does not
# open, is not asked for its second). A crash or a sanitizer report (their
# exit codes are set apart from 1 here) fails the check. Each is read under
# a .zev name, as the fuzzer's corpus names its findings by their hash.
#   scripts/render-each.sh PELLWICK FOLDER
set -u
program=$1
corpus=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}exitcode=98"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}exitcode=99"
failed=0
drawn=0
refused=0
for doc in "$corpus"/*; do
    [ -f "$doc" ] || continue
    cp "$doc" "$work/input.zev"
    for frame in 1 2; do
        rm -f "$work/out.png"
        "$program" render "$work/input.zev" --frame $frame -o "$work/out.png" >/dev/null 2>"$work/err"
        status=$?
        if [ $status -eq 0 ] && [ -s "$work/out.png" ]; then
            drawn=$((drawn + 1))
        elif [ $status -eq 1 ] && grep -q '^pellwick: ' "$work/err"; then
            refused=$((refused + 1))
            break
        else
            echo "$doc: frame $frame ended with $status:"
            cat "$work/err"
            failed=1
        fi
    done
done
echo "$drawn frames drawn, $refused refused"
exit $failed
