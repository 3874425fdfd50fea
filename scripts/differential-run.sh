#!/usr/bin/env bash
# The long run of the differential check: generated documents of every kind
# exported to SWF and to HTML5 on both runtimes, played in Ruffle and
# Chromium against `render`, in shards that run side by side (each its own
# seed and browsers), then the counts per kind and runtime of them all:
#   scripts/differential-run.sh [DOCUMENTS] [SHARDS] [BUILD-FOLDER] [SEED]
# Defaults: 2000 documents, 3 shards, build-test, seed 1. Each shard's output
# is BUILD-FOLDER/differential-run/shard-N.log; a shard fails when it met a
# difference the known ones do not explain (its smallest form is in the log).
set -euo pipefail
documents=${1:-2000}
shards=${2:-3}
build=${3:-build-test}
seed=${4:-1}
here=$(cd "$(dirname "$0")/.." && pwd)
binary="$build/tests/differential/differential_tests"
[[ -x "$binary" ]] || { echo "differential-run: build $binary first" >&2; exit 2; }
out="$(cd "$build" && pwd)/differential-run"
rm -rf "$out"
mkdir -p "$out"
# The run plays copies: a rebuild meanwhile changes neither.
cp "$binary" "$out/differential_tests"
cp "$build/src/cli/pellwick" "$out/pellwick"
export PELLWICK_DIFFERENTIAL_PROGRAM="$out/pellwick"
export PELLWICK_HOME="${PELLWICK_HOME:-$(cd "$build" && pwd)/resources}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export XDG_CONFIG_HOME="$(cd "$build" && pwd)/differential-run/config" XDG_DATA_HOME="$(cd "$build" && pwd)/differential-run/data"
pids=()
for ((s = 0; s < shards; s++)); do
    count=$(( documents / shards + (s < documents % shards ? 1 : 0) ))
    PELLWICK_DIFFERENTIAL_COUNT=$count PELLWICK_DIFFERENTIAL_SEED=$((seed + s)) PELLWICK_DIFFERENTIAL_JOBS=2 PELLWICK_DIFFERENTIAL_SHRINK_DOCUMENTS=${SHRINK_DOCUMENTS:-1} PELLWICK_DIFFERENTIAL_SHRINK_ROUNDS=${SHRINK_ROUNDS:-12} \
    PELLWICK_DIFFERENTIAL_TALLY="$out/tally-$s.json" PELLWICK_DIFFERENTIAL_OUT="$out/shard-$s" \
        nice "$out/differential_tests" --gtest_filter='Differential.*' >"$out/shard-$s.log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
python3 - "$out" "$shards" <<'PY'
import json, sys
out, shards = sys.argv[1], int(sys.argv[2])
rows = {}
for s in range(shards):
    try:
        part = json.load(open(f"{out}/tally-{s}.json"))
    except (OSError, ValueError):
        print(f"shard {s} left no counts (see {out}/shard-{s}.log)")
        continue
    for kind, by in part.items():
        for runtime, counts in by.items():
            row = rows.setdefault(kind, {}).setdefault(runtime, [0, 0, 0])
            for i in range(3):
                row[i] += counts[i]
runtimes = ["swf", "createjs", "own"]
print(f"{'documents with':22}" + "".join(f" | {r:8} held known other" for r in runtimes))
for kind in sorted(rows):
    print(f"{kind:22}" + "".join(" | {:8} {:4} {:5} {:5}".format("", *rows[kind].get(r, [0, 0, 0])) for r in runtimes))
PY
# The known differences: documents they named and of those the ones that differed.
grep -h "^known on" "$out"/shard-*.log | sed -E 's/: named ([0-9]+) documents, ([0-9]+) differed$/\t\1\t\2/' |
    awk -F'\t' '{n[$1] += $2; d[$1] += $3} END {for (k in n) printf "%s: named %d, differed %d\n", k, n[k], d[k]}' | sort
exit $status
