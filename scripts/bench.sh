#!/usr/bin/env bash
# Builds an optimised tree without sanitizers and runs every benchmark (executables named bench_*),
# or only those whose names contain one of the arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/environment.sh
vexlo_setup
vexlo_run scripts/build.sh build/bench -DCMAKE_BUILD_TYPE=Release
for bench in $(find build/bench/tests -type f -name 'bench_*' -perm -u+x | sort); do
    name=$(basename "$bench")
    if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qF -e "$name" -e "${name#bench_}"; then
        continue
    fi
    echo "== $name"
    vexlo_run "$bench"
done
