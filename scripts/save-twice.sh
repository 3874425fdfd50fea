#!/bin/sh
# Saves every document of a folder through `pellwick save`, then saves the
# saved file again: the second save must open and give the first one's bytes.
# Documents that do not open are passed over; each is read under a .zev name,
# as the fuzzer's corpus names its findings by their hash.
#   scripts/save-twice.sh PELLWICK FOLDER
set -u
program=$1
corpus=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
checked=0
for doc in "$corpus"/*; do
    [ -f "$doc" ] || continue
    rm -f "$work"/*.zev "$work"/~backup.zev
    cp "$doc" "$work/input.zev"
    "$program" save "$work/input.zev" -o "$work/first.zev" >/dev/null 2>&1 || continue
    checked=$((checked + 1))
    if ! "$program" save "$work/first.zev" -o "$work/second.zev" >"$work/err" 2>&1; then
        echo "$doc: the saved document does not open again:"
        cat "$work/err"
        failed=1
    elif ! cmp -s "$work/first.zev" "$work/second.zev"; then
        echo "$doc: the second save differs from the first"
        failed=1
    fi
done
echo "$checked documents saved twice"
exit $failed
