#!/usr/bin/env bash
# Configures and builds one build tree: build.sh BUILD_DIR [CMAKE_OPTION ...]. Runs inside the
# prepared environment (see environment.sh).
set -euo pipefail
dir=$1; shift
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
fi
cmake --build "$dir"
