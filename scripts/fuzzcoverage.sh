#!/usr/bin/env bash
# How much of its reader a fuzz harness's corpus reaches: scripts/fuzzcoverage.sh TARGET SOURCE...
# Replays the seed corpus and what fuzzing runs collected (build/fuzz/corpus/TARGET) once through the
# libFuzzer executable that scripts/fuzz.sh builds, and prints, for each source file named (paths
# from the repository's root, e.g. projects/tilesetproject.cpp), the share of its code edges that
# the inputs reached, in all and in the functions whose names match VEXLO_COVERAGE_FUNCTIONS (a
# regular expression, e.g. 'doLoad|read'), with the functions one by one.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzzcoverage.sh TARGET SOURCE...}
shift
[ $# -gt 0 ] || { echo "name at least one source file of the reader" >&2; exit 2; }
executable=build/fuzz/tests/fuzz/fuzz_$target
[ -x "$executable" ] || { echo "no $executable: run scripts/fuzz.sh $target first" >&2; exit 2; }
source scripts/environment.sh
vexlo_setup
mkdir -p "build/fuzz/corpus/$target"
report=build/fuzz/coverage-$target.txt
# Without llvm-symbolizer in the build root, the sanitizers' addr2line support names the code.
vexlo_run env QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=0:external_symbolizer_path=/usr/bin/addr2line \
    "$PWD/$executable" -runs=0 -print_coverage=1 -timeout=60 -rss_limit_mb=4096 \
    "$PWD/build/fuzz/corpus/$target" "$PWD/tests/fuzz/corpus/$target" > "$report" 2>&1 || true
functions=${VEXLO_COVERAGE_FUNCTIONS:-.}
for source in "$@"; do
    # Lines look like "COVERED_FUNC: hits: 3 edges: 5/9 Name(args) /path/to/file.cpp:12".
    awk -v source="$source" -v functions="$functions" '
        /^(UN)?COVERED_FUNC:/ {
            location = $NF
            sub(/:[0-9]+$/, "", location)
            if (substr(location, length(location) - length(source) + 1) != source)
                next
            split($5, edges, "/")
            name = $0
            sub(/^.* edges: [0-9]+\/[0-9]+ /, "", name)
            sub(/ [^ ]+$/, "", name)
            covered += edges[1]; total += edges[2]
            if (name ~ functions) {
                chosenCovered += edges[1]; chosenTotal += edges[2]
                lines = lines sprintf("    %5d/%-5d %s\n", edges[1], edges[2], name)
            }
        }
        END {
            if (total == 0) { printf "%s: no code of it in the harness\n", source; exit }
            printf "%s: %d of %d edges (%.0f%%)", source, covered, total, 100 * covered / total
            if (chosenTotal > 0)
                printf "; functions matching /%s/: %d of %d (%.0f%%)", functions, chosenCovered, chosenTotal, 100 * chosenCovered / chosenTotal
            printf "\n%s", lines
        }' "$report"
done
