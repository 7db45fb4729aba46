#!/usr/bin/env bash
# Builds the editor and its tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test. Arguments go to ctest, e.g. "scripts/test.sh -L canvas" runs the canvas tests only.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/environment.sh
vexlo_setup
# The set-up is idempotent: straight after it, a second one must find nothing to do.
vexlo_setup_is_current || { vexlo_log "set-up is not idempotent: a second run would change the environment"; exit 1; }
vexlo_run scripts/build.sh build/test -DCMAKE_BUILD_TYPE=Debug -DVEXLO_SANITIZE=ON
vexlo_run ctest --test-dir build/test --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
