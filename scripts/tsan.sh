#!/usr/bin/env bash
# Builds with ThreadSanitizer and runs the tests of the threads that meet in the platform plugin
# (the SDL thread and the GUI thread). Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/environment.sh
vexlo_setup
vexlo_run scripts/build.sh build/tsan -DCMAKE_BUILD_TYPE=Debug -DVEXLO_SANITIZE_THREAD=ON
vexlo_run env TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/tsan.supp" \
    ctest --test-dir build/tsan --output-on-failure -R tst_threads "$@"
