#!/usr/bin/env bash
# Builds an optimised tree without sanitizers and runs every benchmark (executables named bench_*),
# or only those whose names contain one of the arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/environment.sh
vexlo_setup
vexlo_run scripts/build.sh build/bench -DCMAKE_BUILD_TYPE=Release
# True when no parts are given or the name contains one of them.
selected() {
    local name=$1 part
    shift
    [ $# -eq 0 ] && return 0
    for part; do
        [[ $name == *"$part"* ]] && return 0
    done
    return 1
}

ran=0
for bench in $(find build/bench/tests -type f -name 'bench_*' -perm -u+x | sort); do
    name=$(basename "$bench")
    selected "$name" "$@" || continue
    echo "== $name"
    vexlo_run "$bench"
    ran=$((ran + 1))
done
if [ "$ran" = 0 ]; then
    vexlo_log "no benchmark's name contains any of: $*"
    exit 1
fi
