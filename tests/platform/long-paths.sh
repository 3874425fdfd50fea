#!/bin/sh
# The program and a test program run from a folder whose path is longer than
# most (a clone under a deep folder): the settings, data and temporary
# folders, the working folder and the outputs all lie below it. Each run must
# end with 0, which in a sanitizer build means no leak report either.
#   long-paths.sh PELLWICK TEST_PROGRAM EXAMPLE.zev WORK_DIR
set -u
pellwick=$1 tests=$2 example=$3 work=$4
deep=$work
while [ ${#deep} -lt 160 ]; do deep=$deep/folder-of-a-deep-tree; done
rm -rf "$work"
mkdir -p "$deep/config" "$deep/data" "$deep/tmp" || exit 1
cd "$deep" || exit 1
export XDG_CONFIG_HOME="$deep/config" XDG_DATA_HOME="$deep/data" TMPDIR="$deep/tmp"
status=0
run() {
    if ! "$@" >"$deep/out.txt" 2>&1; then
        echo "failed from a path of ${#deep} characters: $*"
        tail -40 "$deep/out.txt"
        status=1
    fi
}
run "$pellwick" fonts
run "$pellwick" render "$example" -o "$deep/frame.png"
run "$pellwick" export "$example" --swf -o "$deep/movie.swf"
run "$pellwick" export "$example" --frames "$deep/frames"
run "$tests" --gtest_filter='Fonts*' --gtest_brief=1
rm -rf "$work"
exit $status
