#!/usr/bin/env bash
# Configures and builds one build tree: build.sh BUILD_DIR [CMAKE_OPTION ...]. Runs inside the
# prepared environment (see environment.sh).
set -euo pipefail
dir=$1; shift
options=(-G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@")
# The options of the last configuration: other options configure the tree afresh, so that an
# option left out does not linger in the cache either.
stamp=$dir/.vexlo-options
if [ ! -f "$dir/build.ninja" ] || [ "$(printf '%s\n' "${options[@]}")" != "$(cat "$stamp" 2>/dev/null)" ]; then
    cmake --fresh -S . -B "$dir" "${options[@]}" >/dev/null
    printf '%s\n' "${options[@]}" >"$stamp"
fi
cmake --build "$dir"
