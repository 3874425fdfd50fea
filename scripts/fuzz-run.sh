#!/bin/sh
# One fuzz run of a target built by the fuzz build (see "Fuzzing" in
# docs/architecture.md), one job, its seeds kept as they are:
#   scripts/fuzz-run.sh TARGET SECONDS [BUILD-FOLDER]
# New inputs collect in BUILD-FOLDER/corpus-TARGET; a finding stops the run
# and stays as crash-*, timeout-* or oom-* in BUILD-FOLDER/findings-TARGET.
set -eu
target=$1
seconds=$2
build=${3:-build-fuzz}
here=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build/corpus-$target" "$build/findings-$target"
exec "$build/fuzz/$target/${target}_fuzz" "$build/corpus-$target" "$here/fuzz/$target/corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings-$target/"
