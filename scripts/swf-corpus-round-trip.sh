#!/bin/sh
# Imports every SWF movie of a folder, saves it twice, exports it again and
# plays the original and the copy in the Ruffle player, through the import's
# client test (OutsideMovies.*): prints a line per movie (exported, second
# save, traces, picture) and the totals, and fails when a movie not listed
# in the test's table of known differences differs.
#   scripts/swf-corpus-round-trip.sh [FOLDER] [BUILD] [REPORT]
# FOLDER defaults to the shared corpus (../shared/corpus/swf-movies beside
# the main checkout), BUILD to build-test (configured with tests on), REPORT
# to BUILD/swf-corpus-round-trip.tsv. The whole corpus of 834 movies takes
# about an hour on a loaded machine; the suite plays a sample only.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/../shared/corpus/swf-movies}
build=${2:-$root/build-test}
[ -d "$folder" ] || { echo "no folder of movies at $folder" >&2; exit 2; }
[ -d "$build" ] || { echo "no build at $build" >&2; exit 2; }
build=$(cd "$build" && pwd)
test=$build/tests/import_swf/clients/import_swf_client_tests
[ -x "$test" ] || { echo "build $test first (cmake --build $build --target import_swf_client_tests)" >&2; exit 2; }
report=${3:-$build/swf-corpus-round-trip.tsv}
PELLWICK_SWF_MOVIES=$(cd "$folder" && pwd) PELLWICK_SWF_MOVIES_REPORT=$report PELLWICK_HOME=$build/resources \
    "$test" --gtest_filter='OutsideMovies.*' --gtest_brief=1
